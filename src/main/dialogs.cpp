/*
 * Puts questions and messages to the user through modal Qt dialogs. Callers go through
 * TDialogs::current(), which gives the installed replacement or else the one static set of real
 * boxes. Dialogs that ask for a value return nothing on a cancel, which keeps an accepted empty
 * text or shortcut distinct from it. Store errors pass through ReportError() to whichever boxes
 * are current, and those of an unavailable store are first checked against the texts already
 * reported.
 */
#include "dialogs.h"

#include "custom_dialog.h"
#include "long_text_dialog.h"
#include "reg_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QProgressDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>

namespace {

class TProgressDialog : public TProgressBox {
public:
    TProgressDialog(QWidget *parent, const QString &text) : m_dialog(text, QCoreApplication::translate("TDialogs", "Cancel"), 0, 100, parent)
    {
        m_dialog.setWindowTitle(QApplication::applicationDisplayName());
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(400);
        // On reaching the maximum the dialog would otherwise reset and hide itself, forgetting a
        // cancel, while the task may still call advance().
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
    }
    bool advance(qsizetype done, qsizetype total) override
    {
        // In thousandths: a count past int would not fit the dialog's range.
        m_dialog.setMaximum(1000);
        // Multiplied before dividing: 3 of 8 gives 375, where 3 / 8 would give 0. A total of 0
        // shows no progress instead of dividing by it. For a modal dialog setValue() also
        // processes events, which is how a click on Cancel arrives before wasCanceled() is read.
        m_dialog.setValue(total > 0 ? int(done * 1000 / total) : 0);
        return !m_dialog.wasCanceled();
    }

private:
    // A member, not a heap object, though it has a Qt parent: this box must go before the parent
    // does, since a parent deletes its children.
    QProgressDialog m_dialog;
};

// The real boxes. They keep no state between calls, so one static object serves the whole program.
class TMessageBoxes : public TDialogs {
public:
    void showError(QWidget *parent, const QString &text) override
    {
        QMessageBox::critical(parent, QCoreApplication::translate("TDialogs", "Error"), text, QMessageBox::Ok);
    }
    // The warning is written first because the box blocks until it is closed.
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
        // Closing the box from its title bar counts as the escape button too, so only an explicit
        // Yes confirms.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    bool choose(QWidget *parent, const QString &text, const QString &first, const QString &second) override
    {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton, parent);
        QPushButton *firstButton = box.addButton(first, QMessageBox::AcceptRole);
        box.addButton(second, QMessageBox::RejectRole);
        box.setDefaultButton(firstButton);
        // Set explicitly, because Qt would otherwise take the only button with RejectRole, the
        // second, for Escape.
        box.setEscapeButton(firstButton);
        // A box ended from outside (the program being ended) chose neither.
        box.exec();
        // The buttons are compared because exec() gives no meaningful value for custom ones. False
        // covers both the second answer and a box ended without one.
        return box.clickedButton() == firstButton;
    }
    std::optional<QString> askCustomCharacter(QWidget *parent, const QString &current) override
    {
        TfrmCustom dialog(parent);
        dialog.ediCustomChar->setText(current);
        dialog.ediCustomChar->selectAll();
        // Without a parent the primary screen is used, and with no screen the dialog isn't moved.
        // On a free area of 1920 by 1040 at the origin, a 300 by 100 dialog goes to 959 - 149 =
        // 810 and 519 - 49 = 470.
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
        // The file dialog reports a cancel as an empty path.
        return path.isEmpty() ? std::nullopt : std::optional(path);
    }
    std::optional<QString> askSaveFile(QWidget *parent, const QString &caption, const QString &folder,
                                       const QString &suggested, const QString &filter) override
    {
        QFileDialog dialog(parent, caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Needs a dialog object, as the static chooser has no default suffix to set. With
        // "items.csv" suggested, a typed "list" comes back as "list.csv".
        dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
        dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
    std::optional<TCsvColumnChoice> askCsvColumn(QWidget *parent, const QString &fileName, qsizetype columns,
                                                 const QList<QStringList> &firstRows) override
    {
        QDialog dialog(parent);
        dialog.setWindowTitle(QApplication::applicationDisplayName());
        auto *layout = new QVBoxLayout(&dialog);
        auto *label = new QLabel(
            QCoreApplication::translate("TDialogs", "\"%1\" has %n columns. Each row gives one item, from the column:",
                                        nullptr, int(columns))
                .arg(fileName),
            &dialog);
        label->setWordWrap(true);
        auto *column = new QComboBox(&dialog);
        // A column is shown by what its first rows hold, on one line each.
        for (qsizetype i = 0; i < columns; ++i) {
            QStringList shown;
            // A row with too few fields adds nothing to the columns it lacks.
            for (const QStringList &row : firstRows)
                if (i < row.size())
                    shown << RegText::excerpt(row.at(i));
            // The number goes in before the fields' text, so a "%2" within a field isn't taken for
            // a placeholder.
            column->addItem(QStringLiteral("%1: %2").arg(i + 1).arg(shown.join(QStringLiteral(" | "))));
        }
        label->setBuddy(column);
        // Spreadsheets and address books write the names of their columns first.
        auto *header = new QCheckBox(
            QCoreApplication::translate("TDialogs", "The first row names the columns: no item for it"), &dialog);
        header->setChecked(true);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(label);
        layout->addWidget(column);
        layout->addWidget(header);
        layout->addWidget(buttons);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // The index counts from 0 though the entries are numbered from 1: "2: ..." gives 1. At
        // least one column is needed, as an empty combo box gives -1.
        return TCsvColumnChoice{column->currentIndex(), header->isChecked()};
    }
    std::optional<QString> editLongText(QWidget *parent, const QString &text) override
    {
        TLongTextDialog dialog(parent);
        dialog.setText(text);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // Returned even when unchanged; the data list's callback compares it with the item before
        // it sets anything.
        return dialog.text();
    }
};

TMessageBoxes g_messageBoxes;
// Null means that the real boxes are in use.
TDialogs *g_installed = nullptr;

} // namespace

// An empty sequence means the user wants no shortcut, while nullopt means the old one stays.
std::optional<QKeySequence> TDialogs::askShortcut(QWidget *parent, const QKeySequence &current)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("TDialogs", "Picker Shortcut"));
    auto *label = new QLabel(QCoreApplication::translate(
        "TDialogs", "Press the keys that open the picker from any program; Backspace for none."));
    label->setWordWrap(true);
    auto *keys = new QKeySequenceEdit(current);
    keys->setObjectName(QStringLiteral("edtPickerShortcut"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // One combination is a shortcut; the edit would go on taking a second.
    QObject::connect(keys, &QKeySequenceEdit::editingFinished, keys, [keys] {
        if (keys->keySequence().count() > 1)
            keys->setKeySequence(QKeySequence(keys->keySequence()[0]));
    });
    // The label, the edit and the buttons were made without parents; adding them to this layout
    // makes them children of the dialog, which then deletes them.
    auto *column = new QVBoxLayout(&dialog);
    column->addWidget(label);
    column->addWidget(keys);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QKeySequence chosen = keys->keySequence();
    // Cut to the first combination here as well, since OK may come before the edit has signalled
    // that it finished: Ctrl+K, Ctrl+V gives Ctrl+K. The test for empty comes first because there
    // is no element 0 then.
    return chosen.isEmpty() ? QKeySequence() : QKeySequence(chosen[0]);
}

// The dialog stays until the caller lets go of the returned pointer, as it doesn't close by itself
// at the end.
std::unique_ptr<TProgressBox> TDialogs::openProgress(QWidget *parent, const QString &text)
{
    return std::make_unique<TProgressDialog>(parent, text);
}

TDialogs &TDialogs::current()
{
    // Looked up at each call, so a replacement counts from the next call on; a reference kept
    // across install() would still lead to the former boxes.
    return g_installed ? *g_installed : g_messageBoxes;
}

void TDialogs::install(TDialogs *dialogs)
{
    // Only the pointer is kept, so the object must live until another, or nullptr, is installed.
    g_installed = dialogs;
}

void ReportError(QWidget *parent, const QString &text)
{
    TDialogs::current().showStoreError(parent, text);
}

void ReportUnavailableStore(QWidget *parent, const QString &text)
{
    // Kept for the life of the process and keyed by the text, so a store failing with a different
    // message is still reported.
    static QSet<QString> reported;
    if (!reported.contains(text)) {
        // Remembered before the box opens: its event loop can run operations that fail in the same
        // way, and they would open a second box.
        reported.insert(text);
        ReportError(parent, text);
    }
}
