// The command table: which controls run which handler. Every handler runs inside
// the one boundary that shows a store error in a box and ends only the command.
// A new command is one row here and one handler in the file of its subject.

#include "main_window.h"

#include "dialogs.h"
#include "dockable_toolbar.h"
#include "status_bar.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QToolButton>

namespace {

// A menu closed with Escape leaves the menu bar holding the focus, and there an
// item's own shortcut matches as well as the window's: Qt then runs neither. A key
// of the window's ends that state first, as a second Escape does.
class TMenuBarShortcuts : public QObject {
public:
    explicit TMenuBarShortcuts(QMenuBar *bar) : QObject(bar), m_bar(bar)
    {
        setObjectName(QStringLiteral("mnmMainShortcuts"));
        bar->installEventFilter(this);
    }
    static TMenuBarShortcuts *of(QMenuBar *bar)
    {
        if (QObject *made = bar->findChild<QObject *>(QStringLiteral("mnmMainShortcuts"), Qt::FindDirectChildrenOnly))
            return static_cast<TMenuBarShortcuts *>(made);
        return new TMenuBarShortcuts(bar);
    }
    void add(const QKeySequence &keys) { m_keys.append(keys); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_bar || event->type() != QEvent::ShortcutOverride || !m_bar->hasFocus())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!m_keys.contains(QKeySequence(key->keyCombination())))
            return false;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_bar, &escape);
        // With no widget to give the focus back to, the bar keeps it.
        if (m_bar->hasFocus())
            m_bar->clearFocus();
        return false;
    }

private:
    QMenuBar *m_bar;
    QList<QKeySequence> m_keys;
};

} // namespace

QList<TfrmMain::TCommand> TfrmMain::Commands() const
{
    const TfrmMainUi &u = m_ui;
    return {
        // Opening a menu computes its enabling.
        {&TfrmMain::mitGroupsClick, {u.mitGroups, u.pomGroups}},
        {&TfrmMain::mitDataClick, {u.mitData, u.pomData}},

        {&TfrmMain::mitFileClick, {u.mitFile}},
        {&TfrmMain::mitExitClick, {u.mitExit, u.pitExit}},
        {&TfrmMain::mitExportLibraryClick, {u.mitExportLibrary}},
        {&TfrmMain::mitExportGroupClick, {u.mitExportGroup}},
        {&TfrmMain::mitExportGroupCsvClick, {u.mitExportGroupCsv}},
        {&TfrmMain::mitImportClick, {u.mitImport}},

        {&TfrmMain::mitNewGroupClick, {u.mitNewGroup, u.pitNewGroup}},
        {&TfrmMain::mitNewSubGroupClick, {u.mitNewSubGroup, u.pitNewSubGroup}},
        {&TfrmMain::mitRenameGroupClick, {u.mitRenameGroup, u.pitRenameGroup}},
        {&TfrmMain::mitDeleteGroupClick, {u.mitDeleteGroup, u.pitDeleteGroup}},
        {&TfrmMain::mitRefreshGroupClick, {u.mitRefreshGroup, u.pitRefreshGroup}},

        {&TfrmMain::mitNewDataClick, {u.mitNewData, u.pitNewData, u.tbbNewData}},
        {&TfrmMain::mitEditDataClick, {u.mitEditData, u.pitEditData, u.tbbEditData}},
        {&TfrmMain::mitDeleteDataClick, {u.mitDeleteData, u.pitDeleteData, u.tbbDeleteData}},
        {&TfrmMain::mitSelectAllDataClick, {u.mitSelectAllData, u.pitSelectAllData, u.tbbSelectAllData}},
        {&TfrmMain::mitTypeIntoPreviousClick, {u.mitTypeIntoPrevious, u.pitTypeIntoPrevious}},
        {&TfrmMain::mitCopyDataClick, {u.mitCopyData, u.pitCopyData}},
        {&TfrmMain::mitPasteDataClick, {u.mitPasteData, u.pitPasteData}},
        {&TfrmMain::mitFindDataClick, {u.mitFindData, u.pitFindData, u.tbbFindData}},

        {&TfrmMain::mitViewGroupsTreeClick, {u.mitViewGroupsTree, u.tbbCloseGroups}},
        {&TfrmMain::mitMinimizeTrayClick, {u.mitMinimizeTray, u.tbbMinimizeTray}},
        {&TfrmMain::mitViewEditToolbarClick, {u.mitViewEditToolbar, u.pitDataToolbar, u.tbrEditData}},
        {&TfrmMain::mitViewOptionsToolbarClick, {u.mitViewOptionsToolbar, u.pitOptionsToolbar, u.tbrOptions}},
        {&TfrmMain::mitViewStatusbarClick, {u.mitViewStatusbar}},
        {&TfrmMain::mitStayOnTopClick, {u.mitStayOnTop, u.tbbStayOnTop}},
        {&TfrmMain::mitPickerShortcutClick, {u.mitPickerShortcut}},
        {&TfrmMain::pitOpenClick, {u.pitOpen, u.RxTrayIcon}},

        {&TfrmMain::mitSeparatorTabClick,
         {u.mitSeparatorTab, u.mitSeparatorReturn, u.mitSeparatorSpace, u.mitSeparatorCustom, u.tbbSeparatorTab,
          u.tbbSeparatorReturn, u.tbbSeparatorSpace, u.tbbSeparatorCustom}},
        {&TfrmMain::mitSeparatorChangeCustomClick, {u.mitSeparatorChangeCustom}},

        {&TfrmMain::mitHomepageClick, {u.mitHomepage, u.pitHomepage}},
        {&TfrmMain::mitEmailClick, {u.mitEmail, u.pitEMail}},
        {&TfrmMain::mitOpenNotepadClick, {u.mitOpenNotepad, u.pitRunNotepad, u.tbbOpenNotepad}},
        {&TfrmMain::mitContentsClick, {u.mitContents}},
        {&TfrmMain::mitAboutClick, {u.mitAbout}},
    };
}

// Must run once only: a second pass would connect everything again, and a stay-on-top button click
// would then toggle the item twice and end where it began.
void TfrmMain::BindCommands()
{
    for (const TCommand &command : Commands())
        for (QObject *control : command.controls)
            Bind(command, control);
}

void TfrmMain::Bind(const TCommand &command, QObject *control)
{
    auto run = [this, command, control] { RunCommand(command, control); };
    if (auto *action = qobject_cast<QAction *>(control)) {
        connect(action, &QAction::triggered, this, run);
        // An item whose own shortcut is held back acts through the window's: as
        // opening its menu and choosing it, so that the menu's enabling runs first
        // and a disabled item does nothing.
        if (action->shortcut().isEmpty() || action->shortcutContext() != Qt::WidgetShortcut)
            return;
        auto *shortcut = new QShortcut(action->shortcut(), this);
        shortcut->setObjectName(action->objectName() + QStringLiteral("Shortcut"));
        TMenuBarShortcuts::of(menuBar())->add(action->shortcut());
        connect(shortcut, &QShortcut::activated, this, [this, action] {
            // The enabling the item's menu runs when it opens, run as its command.
            for (QObject *holder : action->associatedObjects())
                if (auto *menu = qobject_cast<QMenu *>(holder))
                    for (const TCommand &enabling : Commands())
                        if (enabling.controls.contains(menu))
                            RunCommand(enabling, menu);
            if (action->isEnabled())
                action->trigger();
        });
    } else if (auto *menu = qobject_cast<QMenu *>(control)) {
        connect(menu, &QMenu::aboutToShow, this, run);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        connect(button, &QAbstractButton::clicked, this, run);
    } else if (auto *toolbar = qobject_cast<TDockableToolbar *>(control)) {
        connect(toolbar, &TDockableToolbar::closeClicked, this, run);
    } else if (auto *tray = qobject_cast<QSystemTrayIcon *>(control)) {
        connect(tray, &QSystemTrayIcon::activated, this, [run](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::DoubleClick)
                run();
        });
    } else {
        qFatal("no way to run a command from %s", qPrintable(control->objectName()));
    }
}

void TfrmMain::RunCommand(const TCommand &command, QObject *sender)
{
    // A command ends what the last delivery left to read; a menu opening does not.
    if (!qobject_cast<QMenu *>(sender))
        m_ui.stbManager->releaseReason();
    RunReportingErrors(this, [&] {
        if (const auto *plain = std::get_if<void (TfrmMain::*)()>(&command.handler))
            (this->*(*plain))();
        else
            (this->*std::get<void (TfrmMain::*)(QObject *)>(command.handler))(sender);
    });
}
