#pragma once

// The program's modal message boxes, behind an interface so that tests can answer
// them without a person at the screen.

#include <QDebug>
#include <QList>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "registry.h"

class QWidget;

// Which column of a CSV file becomes the group's items, and whether the file's first
// row names the columns rather than holding an item.
struct TCsvColumnChoice {
    qsizetype column = 0;
    bool firstRowNamesColumns = false;
};

// The progress of a long task, with a Cancel button.
class TProgressBox {
public:
    virtual ~TProgressBox() = default;
    // False once the user cancelled.
    virtual bool advance(qsizetype done, qsizetype total) = 0;
};

class TDialogs {
public:
    virtual ~TDialogs() = default;
    // An error box titled "Error", with OK.
    virtual void showError(QWidget *parent, const QString &text) = 0;
    // A store error, under the program's own title; by default an error box like the others.
    virtual void showStoreError(QWidget *parent, const QString &text) { showError(parent, text); }
    // A note with OK, for input the program can't take.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // The confirmation box: title "Confirm", Yes and No, Yes the default, Escape
    // answers No. True only for Yes.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // A question between two named answers; Escape gives the first. True only for the first.
    virtual bool choose(QWidget *parent, const QString &text, const QString &first, const QString &second)
    {
        Q_UNUSED(first);
        Q_UNUSED(second);
        return confirm(parent, text);
    }
    // The custom separator dialog, opened on `current`: the text accepted, or
    // nothing when it was cancelled.
    virtual std::optional<QString> askCustomCharacter(QWidget *parent, const QString &current) = 0;
    // File choosers opened in folder: the path chosen, or nothing when cancelled.
    // filter is as a file dialog takes it; a name chosen to save under gets its
    // suffix if it has none.
    virtual std::optional<QString> askOpenFile(QWidget *parent, const QString &caption, const QString &folder,
                                               const QString &filter) = 0;
    virtual std::optional<QString> askSaveFile(QWidget *parent, const QString &caption, const QString &folder,
                                               const QString &suggested, const QString &filter) = 0;
    // Asked for a CSV file of `columns` columns, shown by its first rows (which may
    // have fewer fields): nothing when it was cancelled.
    virtual std::optional<TCsvColumnChoice> askCsvColumn(QWidget *parent, const QString &fileName, qsizetype columns,
                                                         const QList<QStringList> &firstRows) = 0;
    // The picker's shortcut, opened on `current`: the keys pressed (none for no
    // shortcut), or nothing when cancelled. By default a small dialog of its own.
    virtual std::optional<QKeySequence> askShortcut(QWidget *parent, const QKeySequence &current);
    // Window-modal, it shows only once the task lasts long enough to need it. By
    // default the program's progress dialog, for boxes that only answer the others.
    virtual std::unique_ptr<TProgressBox> openProgress(QWidget *parent, const QString &text);
    // The editor of a long item, or one with line breaks: the text accepted, or
    // nothing when it was cancelled.
    virtual std::optional<QString> editLongText(QWidget *parent, const QString &text) = 0;

    // The boxes in use: the real ones unless a test put its own in place.
    static TDialogs &current();
    // Puts `dialogs` in place (not owned); nullptr brings the real ones back.
    static void install(TDialogs *dialogs);
};

// The one place where store failures end up: their text in an error box. A store
// that can't be opened at all is reported once, not by every operation after.
void ReportError(QWidget *parent, const QString &text);
void ReportUnavailableStore(QWidget *parent, const QString &text);

// Runs `action`; a store error it raises is reported and ends only the action.
template <typename Action>
bool RunReportingErrors(QWidget *parent, Action &&action)
{
    try {
        action();
        return true;
    } catch (const StoreUnavailable &e) {
        ReportUnavailableStore(parent, e.message());
    } catch (const ERegistryException &e) {
        ReportError(parent, e.message());
    }
    return false;
}

// Runs `action` where no box may open, as while the window is being destroyed: a
// store error it raises goes to stderr and ends only the action.
template <typename Action>
bool RunWarningOfErrors(Action &&action)
{
    try {
        action();
        return true;
    } catch (const ERegistryException &e) {
        qWarning().noquote() << e.message();
    }
    return false;
}
