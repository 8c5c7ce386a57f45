#include "dialogs.h"

#include "custom_dialog.h"
#include "long_text_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QProgressDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>

namespace {

class TProgressDialog : public TProgressBox {
public:
    TProgressDialog(QWidget *parent, const QString &text) : m_dialog(text, QCoreApplication::translate("TDialogs", "Cancel"), 0, 100, parent)
    {
        m_dialog.setWindowTitle(QApplication::applicationDisplayName());
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(400);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
    }
    bool advance(qsizetype done, qsizetype total) override
    {
        // In thousandths: a count past int would not fit the dialog's range.
        m_dialog.setMaximum(1000);
        m_dialog.setValue(total > 0 ? int(done * 1000 / total) : 0);
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

class TMessageBoxes : public TDialogs {
public:
    void showError(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, QCoreApplication::translate("TDialogs", "Error"), text, QMessageBox::Ok);
    }
    void showStoreError(QWidget *parent, const QString &text) override
    {
        // Also where no one sees the screen, as in the journal of a session.
        qWarning().noquote() << text;
        QMessageBox::critical(parent, QApplication::applicationName(), text, QMessageBox::Ok);
    }
    void showMessage(QWidget *parent, const QString &text) override
    {
        QMessageBox::information(parent, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    }
    bool confirm(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TDialogs", "Confirm"), text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    bool choose(QWidget *parent, const QString &text, const QString &first, const QString &second) override
    {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton, parent);
        QPushButton *firstButton = box.addButton(first, QMessageBox::AcceptRole);
        box.addButton(second, QMessageBox::RejectRole);
        box.setDefaultButton(firstButton);
        box.setEscapeButton(firstButton);
        // A box ended from outside (the program being ended) chose neither.
        box.exec();
        return box.clickedButton() == firstButton;
    }
    std::optional<QString> askCustomCharacter(QWidget *parent, const QString &current) override
    {
        TfrmCustom dialog(parent);
        dialog.ediCustomChar->setText(current);
        dialog.ediCustomChar->selectAll();
        if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
            dialog.move(screen->availableGeometry().center() - dialog.rect().center());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.ediCustomChar->text();
    }
    std::optional<QString> askOpenFile(QWidget *parent, const QString &caption, const QString &folder,
                                       const QString &filter) override
    {
        const QString path = QFileDialog::getOpenFileName(parent, caption, folder, filter);
        return path.isEmpty() ? std::nullopt : std::optional(path);
    }
    std::optional<QString> askSaveFile(QWidget *parent, const QString &caption, const QString &folder,
                                       const QString &suggested, const QString &filter) override
    {
        QFileDialog dialog(parent, caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("reg"));
        dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
    std::optional<QString> editLongText(QWidget *parent, const QString &text) override
    {
        TLongTextDialog dialog(parent);
        dialog.setText(text);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.text();
    }
};

TMessageBoxes g_messageBoxes;
TDialogs *g_installed = nullptr;

} // namespace

std::unique_ptr<TProgressBox> TDialogs::openProgress(QWidget *parent, const QString &text)
{
    return std::make_unique<TProgressDialog>(parent, text);
}

TDialogs &TDialogs::current()
{
    return g_installed ? *g_installed : g_messageBoxes;
}

void TDialogs::install(TDialogs *dialogs)
{
    g_installed = dialogs;
}

void ReportError(QWidget *parent, const QString &text)
{
    TDialogs::current().showStoreError(parent, text);
}

void ReportUnavailableStore(QWidget *parent, const QString &text)
{
    static QSet<QString> reported;
    if (!reported.contains(text)) {
        reported.insert(text);
        ReportError(parent, text);
    }
}
