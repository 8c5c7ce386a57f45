#include "dialogs.h"

#include "custom_dialog.h"
#include "long_text_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSet>

namespace {

class TMessageBoxes : public TDialogs {
public:
    void showError(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, QStringLiteral("Error"), text, QMessageBox::Ok);
    }
    void showStoreError(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, QApplication::applicationName(), text, QMessageBox::Ok);
    }
    void showMessage(QWidget *parent, const QString &text) override
    {
        QMessageBox::information(parent, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    }
    bool confirm(QWidget *parent, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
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
