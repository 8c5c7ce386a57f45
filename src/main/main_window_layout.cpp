// The controls of the main window, its menus, toolbars and status bar.

#include "main_window_ui.h"

#include "banner_menu.h"
#include "caption_panel.h"
#include "checked_menu_style.h"
#include "data_list.h"
#include "dock.h"
#include "dockable_toolbar.h"
#include "find_bar.h"
#include "groups_tree.h"
#include "icons.h"
#include "status_bar.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QTreeWidget>

#include <tuple>

namespace {

// Both banner menus take this pair in opposite order: the tray menu passes navy first, the
// toolbars menu light blue first.
const QColor kNavy(0, 0, 128);
const QColor kLightBlue(16, 132, 208);

// The style draws no focus on a flat tool button; the keyboard must see it.
void markFocus(QToolButton *button)
{
    button->setStyleSheet(QStringLiteral("QToolButton:focus { border: 2px solid palette(highlight); border-radius: 3px; }"));
}

// The action is a child of `parent`, not of a menu, and stays invisible until a caller adds it to
// one. The tag is stored on the action and also picks its image, so two entries made with the same
// tag, such as mitNewGroup and pitNewGroup with 0, ask for the same picture.
QAction *makeAction(QObject *parent, const char *name, const QString &caption, const QString &hint, int tag)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(hint);
    // QAction has no property of this name, so Qt keeps it as a dynamic one; code that reads it
    // back has to use property("tag") with the same spelling.
    action->setProperty("tag", tag);
    action->setIcon(Icons::menuImage(tag));
    return action;
}

// The menu and its menuAction share one object name, so a lookup by name must also give the type,
// QMenu or QAction. The hint goes on the menuAction because that is the entry a menu bar or parent
// menu highlights. Without a hint the status tip is empty.
QMenu *makeMenu(QWidget *parent, const char *name, const QString &caption, const QString &hint = QString())
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

// Unlike the actions from makeAction, a separator is created by the menu and belongs to it, so it
// goes when that menu goes.
QAction *addSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

// Being checkable comes first, since a checked state has a meaning only for a checkable action.
// The same pointer is returned so that the call can wrap makeAction; at that point nothing is
// connected yet, so setting the starting state runs no command.
QAction *makeCheckable(QAction *action, bool checked)
{
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// Makes an action, not a widget: the toolbar creates the button itself when the action is added,
// and widgetForAction finds it from then on. The one hint serves as text, tooltip and status tip.
// No tag is set, and the image comes from the glyphs instead of the menu images.
QAction *makeButton(QObject *parent, const char *name, const QString &hint, Icons::TGlyph glyph)
{
    auto *action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    action->setText(hint);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setIcon(Icons::glyph(glyph));
    return action;
}

// A QFrame has no border by default, so a panel that isn't lowered is a bare container. Callers
// get it as a QWidget and would have to cast it to change the frame later.
QWidget *makePanel(QWidget *parent, const char *name, bool lowered)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    if (lowered)
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return panel;
}

} // namespace

// Runs once per window, in a fixed order. The popup menus connect to the tree and both lists, and
// the toolbars dock into the docks, so createControls must come before both. Calling it again
// would overwrite the pointers while the first set of controls still belonged to the window.
void TfrmMainUi::setupUi(QMainWindow *frmMain)
{
    frmMain->setObjectName(QStringLiteral("frmMain"));
    frmMain->setWindowTitle(QStringLiteral("Vellora Manager"));
    frmMain->setWindowIcon(Icons::programIcon());
    frmMain->setMinimumSize(157, 234);
    frmMain->resize(511, 391);
    createControls(frmMain);
    createMenus(frmMain);
    createPopupMenus(frmMain);
    createToolbars(frmMain);
    createStatusBar(frmMain);
    // Made after the menus, so that it outlives them when the window goes.
    auto *menuStyle = new TCheckedMenuStyle;
    // QWidget::setStyle doesn't take ownership, so the window has to own the style. A QObject
    // deletes its children in the order they were added, which is why the style's place after the
    // menus matters.
    menuStyle->setParent(frmMain);
    // The search is recursive and also finds subclasses, so submenus, popup menus and banner menus
    // all get the style. A menu created after this loop would keep the default one.
    for (QMenu *menu : frmMain->findChildren<QMenu *>())
        menu->setStyle(menuStyle);
}

void TfrmMainUi::createControls(QMainWindow *frmMain)
{
    auto *central = new QWidget(frmMain);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    dckTopMost = new TDock(QStringLiteral("dckTopMost"), Qt::Horizontal, central);
    outer->addWidget(dckTopMost);

    pnlBothControls = makePanel(central, "pnlBothControls", false);
    outer->addWidget(pnlBothControls, 1);
    auto *both = new QHBoxLayout(pnlBothControls);
    both->setContentsMargins(0, 0, 0, 0);
    splGroupsData = new QSplitter(Qt::Horizontal, pnlBothControls);
    splGroupsData->setObjectName(QStringLiteral("splGroupsData"));
    splGroupsData->setChildrenCollapsible(false);
    splGroupsData->setHandleWidth(5);
    both->addWidget(splGroupsData);

    // Groups side: caption, two docks, the tree.
    pnlGroupsAndCaption = makePanel(splGroupsData, "pnlGroupsAndCaption", true);
    pnlGroupsAndCaption->setMinimumWidth(60);
    auto *groups = new QVBoxLayout(pnlGroupsAndCaption);
    groups->setContentsMargins(1, 1, 1, 1);
    groups->setSpacing(0);
    pnlGroupsView = new TCaptionPanel(QStringLiteral("pnlGroupsView"), tr("Groups"), pnlGroupsAndCaption);
    tbbCloseGroups = new QToolButton;
    tbbCloseGroups->setObjectName(QStringLiteral("tbbCloseGroups"));
    tbbCloseGroups->setAutoRaise(true);
    markFocus(tbbCloseGroups);
    tbbCloseGroups->setFixedSize(16, 15);
    tbbCloseGroups->setIcon(Icons::glyph(Icons::TGlyph::CloseGroups));
    tbbCloseGroups->setIconSize(QSize(12, 12));
    tbbCloseGroups->setToolTip(tr("Closes Groups"));
    tbbCloseGroups->setStatusTip(tr("Closes Groups"));
    pnlGroupsView->setButton(tbbCloseGroups);
    groups->addWidget(pnlGroupsView);
    dckGroupsTop = new TDock(QStringLiteral("dckGroupsTop"), Qt::Horizontal, pnlGroupsAndCaption);
    groups->addWidget(dckGroupsTop);
    auto *groupsRow = new QHBoxLayout;
    groupsRow->setSpacing(0);
    dckGroupsLeft = new TDock(QStringLiteral("dckGroupsLeft"), Qt::Vertical, pnlGroupsAndCaption);
    groupsRow->addWidget(dckGroupsLeft);
    tevGroups = new TGroupsTree(pnlGroupsAndCaption);
    tevGroups->setObjectName(QStringLiteral("tevGroups"));
    tevGroups->setHeaderHidden(true);
    tevGroups->setColumnCount(1);
    tevGroups->setSelectionMode(QAbstractItemView::SingleSelection);
    tevGroups->setIndentation(19);
    tevGroups->setFrameShape(QFrame::NoFrame);
    tevGroups->setIconSize(QSize(16, 16));
    groupsRow->addWidget(tevGroups, 1);
    groups->addLayout(groupsRow, 1);

    // Data side: caption, two docks, the list.
    pnlListViewWithEdit = makePanel(splGroupsData, "pnlListViewWithEdit", true);
    pnlListViewWithEdit->setMinimumWidth(60);
    auto *data = new QVBoxLayout(pnlListViewWithEdit);
    data->setContentsMargins(1, 1, 1, 1);
    data->setSpacing(0);
    pnlDataView = new TCaptionPanel(QStringLiteral("pnlDataView"), tr("Data"), pnlListViewWithEdit);
    data->addWidget(pnlDataView);
    dckListViewTop = new TDock(QStringLiteral("dckListViewTop"), Qt::Horizontal, pnlListViewWithEdit);
    data->addWidget(dckListViewTop);
    auto *dataRow = new QHBoxLayout;
    dataRow->setSpacing(0);
    dckListViewLeft = new TDock(QStringLiteral("dckListViewLeft"), Qt::Vertical, pnlListViewWithEdit);
    dataRow->addWidget(dckListViewLeft);
    ltvData = new TDataList(pnlListViewWithEdit);
    ltvData->setObjectName(QStringLiteral("ltvData"));
    ltvData->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ltvData->setFrameShape(QFrame::NoFrame);
    ltvData->setUniformItemSizes(true);
    auto *dataColumn = new QVBoxLayout;
    dataColumn->setSpacing(0);
    pnlFind = new TFindBar(pnlListViewWithEdit);
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    pnlFind->hide();
    dataColumn->addWidget(pnlFind);
    dataColumn->addWidget(ltvData, 1);
    lvwFound = new TFindMatches(pnlListViewWithEdit);
    lvwFound->setObjectName(QStringLiteral("lvwFound"));
    lvwFound->setFrameShape(QFrame::NoFrame);
    lvwFound->hide();
    dataColumn->addWidget(lvwFound, 1);
    dataRow->addLayout(dataColumn, 1);
    data->addLayout(dataRow, 1);

    splGroupsData->addWidget(pnlGroupsAndCaption);
    splGroupsData->addWidget(pnlListViewWithEdit);
    splGroupsData->setStretchFactor(0, 0);
    splGroupsData->setStretchFactor(1, 1);
    splGroupsData->setSizes({160, 346});

    frmMain->setCentralWidget(central);
}

void TfrmMainUi::createMenus(QMainWindow *frmMain)
{
    QMenuBar *mnmMain = frmMain->menuBar();
    mnmMain->setObjectName(QStringLiteral("mnmMain"));

    mitFile = makeMenu(frmMain, "mitFile", tr("&File"));
    mitImport = makeAction(frmMain, "mitImport", tr("&Import..."),
                           tr("Merges the groups and data of a .reg file into the library, or makes a group of a "
                              "CSV or snippet file."), -1);
    mitExportLibrary = makeAction(frmMain, "mitExportLibrary", tr("&Export Library..."),
                                  tr("Writes every group and its data to a .reg file."), -1);
    mitExportGroup = makeAction(frmMain, "mitExportGroup", tr("Export &Group..."),
                                tr("Writes the selected group, its subgroups and their data to a .reg file."), -1);
    mitExportGroupCsv = makeAction(frmMain, "mitExportGroupCsv", tr("Export Group as &CSV..."),
                                   tr("Writes the data of the selected group to a CSV file, one item per row."), -1);
    mitExit = makeAction(frmMain, "mitExit", tr("E&xit"), tr("Closes the window."), -1);
    mitExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mitFile->addActions({mitImport, mitExportLibrary, mitExportGroup, mitExportGroupCsv});
    addSeparator(mitFile, "N13");
    mitFile->addAction(mitExit);

    mitGroups = makeMenu(frmMain, "mitGroups", tr("&Group"));
    mitNewGroup = makeAction(frmMain, "mitNewGroup", tr("&New Group..."), tr("Adds a new group to collection."), 0);
    mitNewSubGroup =
        makeAction(frmMain, "mitNewSubGroup", tr("New &SubGroup..."), tr("Adds a new subgroup to collection."), 7);
    mitNewSubGroup->setEnabled(false);
    mitRenameGroup = makeAction(frmMain, "mitRenameGroup", tr("&Rename Group..."), tr("Renames group."), 1);
    mitDeleteGroup = makeAction(frmMain, "mitDeleteGroup", tr("&Delete Group"), tr("Removes group and all its data."), 2);
    mitRefreshGroup = makeAction(frmMain, "mitRefreshGroup", tr("Refresh Group"), tr("Reloads all data for group."), -1);
    mitGroups->addActions({mitNewGroup, mitNewSubGroup, mitRenameGroup, mitDeleteGroup});
    addSeparator(mitGroups, "N1");
    mitGroups->addAction(mitRefreshGroup);

    mitData = makeMenu(frmMain, "mitData", tr("&Data"));
    mitNewData = makeAction(frmMain, "mitNewData", tr("&New Data..."), tr("Adds new data to group."), 5);
    mitNewData->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    mitEditData = makeAction(frmMain, "mitEditData", tr("&Edit Data..."), tr("Edits selected data."), 1);
    mitEditData->setShortcut(QKeySequence(Qt::Key_F2));
    mitDeleteData = makeAction(frmMain, "mitDeleteData", tr("&Delete Data"), tr("Deletes data from group."), 6);
    mitDeleteData->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mitSelectAllData = makeAction(frmMain, "mitSelectAllData", tr("Select &All"), tr("Selects all data in group."), -1);
    mitCopyData = makeAction(frmMain, "mitCopyData", tr("&Copy"), tr("Copies the selected data to the clipboard."), -1);
    mitCopyData->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mitPasteData =
        makeAction(frmMain, "mitPasteData", tr("&Paste"), tr("Adds each line of the clipboard as new data."), -1);
    mitPasteData->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mitFindData =
        makeAction(frmMain, "mitFindData", tr("&Find..."), tr("Finds data and groups in the whole collection."), -1);
    mitFindData->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mitData->addActions({mitNewData, mitEditData, mitDeleteData});
    addSeparator(mitData, "N11");
    mitData->addAction(mitSelectAllData);
    mitTypeIntoPrevious = makeAction(frmMain, "mitTypeIntoPrevious", tr("&Type into Previous Window"),
                                     tr("Types the selected data into the window that was active before this one."), -1);
    mitTypeIntoPrevious->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return));
    mitData->addAction(mitTypeIntoPrevious);
    addSeparator(mitData, "N13");
    mitData->addActions({mitCopyData, mitPasteData});
    addSeparator(mitData, "N14");
    mitData->addAction(mitFindData);

    mitView = makeMenu(frmMain, "mitView", tr("&View"));
    mitViewGroupsTree =
        makeCheckable(makeAction(frmMain, "mitViewGroupsTree", tr("&Groups Tree"), tr("Shows Groups Tree."), 26), true);
    mitMinimizeTray =
        makeAction(frmMain, "mitMinimizeTray", tr("&Minimize to Tray"), tr("Minimizes window into the Traybar."), 25);
    mitViewToolbars = makeMenu(frmMain, "mitViewToolbars", tr("&Toolbars"), tr("Shows or hides Toolbars."));
    mitViewGroupToolbar = makeAction(frmMain, "mitViewGroupToolbar", tr("Group Toolbar"), tr("Shows Group toolbar."), -1);
    mitViewGroupToolbar->setVisible(false);
    mitViewEditToolbar =
        makeCheckable(makeAction(frmMain, "mitViewEditToolbar", tr("Data Toolbar"), tr("Shows Data toolbar."), -1), true);
    mitViewOptionsToolbar = makeCheckable(
        makeAction(frmMain, "mitViewOptionsToolbar", tr("Options Toolbar"), tr("Shows Options toolbar."), -1), true);
    mitViewToolbars->addActions({mitViewGroupToolbar, mitViewEditToolbar, mitViewOptionsToolbar});
    mitViewStatusbar =
        makeCheckable(makeAction(frmMain, "mitViewStatusbar", tr("&Status Bar"), tr("Shows Status Bar."), -1), true);
    mitView->addActions({mitViewGroupsTree, mitMinimizeTray});
    addSeparator(mitView, "N3");
    mitView->addMenu(mitViewToolbars);
    mitView->addAction(mitViewStatusbar);

    mitOptions = makeMenu(frmMain, "mitOptions", tr("&Options"));
    mitSeparator = makeMenu(frmMain, "mitSeparator", tr("&Separator"), tr("Selects the separator between data."));
    mitSeparatorTab =
        makeCheckable(makeAction(frmMain, "mitSeparatorTab", tr("&Tab"), tr("Separates data with Tab."), 21), true);
    //: The Return key, typed between the texts.
    mitSeparatorReturn =
        makeCheckable(makeAction(frmMain, "mitSeparatorReturn", tr("&Return"), tr("Separates data with Return."), 22), false);
    mitSeparatorSpace =
        makeCheckable(makeAction(frmMain, "mitSeparatorSpace", tr("&Space"), tr("Separates data with Space."), 23), false);
    mitSeparatorCustom = makeCheckable(makeAction(frmMain, "mitSeparatorCustom", tr("Use &Custom Char [ %1 ]").arg(QStringLiteral(";")),
                                                  tr("Separates data with a Custom character."), 28),
                                       false);
    separatorGroup = new QActionGroup(frmMain);
    separatorGroup->setObjectName(QStringLiteral("separatorGroup"));
    for (QAction *item : {mitSeparatorTab, mitSeparatorReturn, mitSeparatorSpace, mitSeparatorCustom})
        separatorGroup->addAction(item);
    mitSeparatorChangeCustom = makeAction(frmMain, "mitSeparatorChangeCustom", tr("Select Custom Char..."),
                                          tr("Selects custom character to use as separator."), -1);
    mitSeparator->addActions(separatorGroup->actions());
    addSeparator(mitSeparator, "N9");
    mitSeparator->addAction(mitSeparatorChangeCustom);
    mitLaunchURL = makeCheckable(makeAction(frmMain, "mitLaunchURL", tr("Browse on &URLs"),
                                            tr("Opens browser when DblClicked on Data with 'http://' or 'https://'."), 27),
                                 true);
    mitConfirmDelete = makeCheckable(
        makeAction(frmMain, "mitConfirmDelete", tr("&Confirm Delete"), tr("Confirms a Group- or Data delete."), -1), true);
    mitStayOnTop = makeCheckable(
        makeAction(frmMain, "mitStayOnTop", tr("Stay On &Top"), tr("Keeps on top of other windows."), 9), false);
    // How fast keys are typed, for targets that lose keys coming back to back.
    mitTypingSpeed = makeMenu(frmMain, "mitTypingSpeed", tr("Typing S&peed"), tr("Selects how fast data are typed."));
    mitTypingSpeedFastest = makeCheckable(
        makeAction(frmMain, "mitTypingSpeedFastest", tr("&Fastest"), tr("Types data as fast as the target takes them."), -1),
        true);
    mitTypingSpeedSlow = makeCheckable(makeAction(frmMain, "mitTypingSpeedSlow", tr("&Slow"),
                                                  tr("Types about 60 characters a second, for remote desktops."), -1),
                                       false);
    mitTypingSpeedSlower = makeCheckable(
        makeAction(frmMain, "mitTypingSpeedSlower", tr("S&lower"),
                   tr("Types about 20 characters a second, for slow virtual machines."), -1),
        false);
    auto *speedGroup = new QActionGroup(frmMain);
    for (QAction *item : {mitTypingSpeedFastest, mitTypingSpeedSlow, mitTypingSpeedSlower}) {
        speedGroup->addAction(item);
        mitTypingSpeed->addAction(item);
    }
    // A wait after each separator, for web forms that rebuild the next field.
    mitPauseBetweenFields = makeMenu(frmMain, "mitPauseBetweenFields", tr("Pause &Between Fields"),
                                     tr("Selects how long to wait after each separator."));
    auto *pauseGroup = new QActionGroup(frmMain);
    for (const auto &[name, caption, ms] : {std::tuple{"mitPauseNone", tr("&None"), 0},
                                            std::tuple{"mitPause100ms", tr("&0.1 s"), 100},
                                            std::tuple{"mitPause300ms", tr("0.&3 s"), 300},
                                            std::tuple{"mitPause1s", tr("&1 s"), 1000}}) {
        QAction *item = makeCheckable(makeAction(frmMain, name, caption,
                                                 ms ? tr("Waits %1 s after each separator before the next data.")
                                                          .arg(QLocale().toString(ms / 1000.0))
                                                    : tr("Types the next data right after the separator."),
                                                 -1),
                                      ms == 0);
        item->setData(ms);
        pauseGroup->addAction(item);
        mitPauseBetweenFields->addAction(item);
    }
    mitOptions->addMenu(mitSeparator);
    mitOptions->addMenu(mitTypingSpeed);
    mitOptions->addMenu(mitPauseBetweenFields);
    mitOptions->addActions({mitLaunchURL, mitConfirmDelete});
    addSeparator(mitOptions, "N5");
    mitOptions->addAction(mitStayOnTop);
    mitPickerShortcut = makeAction(frmMain, "mitPickerShortcut", tr("Pic&ker Shortcut..."),
                                   tr("Selects the keys that open the picker from any program."), -1);
    mitOptions->addAction(mitPickerShortcut);

    mitTools = makeMenu(frmMain, "mitTools", tr("&Tools"));
    mitOpenBrowser =
        makeAction(frmMain, "mitOpenBrowser", tr("Internet Browser"), tr("Opens a copy of your default browser."), 15);
    mitOpenBrowser->setVisible(false);
    //: The desktop's text editor, under the name of the original program's command.
    mitOpenNotepad = makeAction(frmMain, "mitOpenNotepad", tr("&Notepad"), tr("Opens a session of Notepad."), 16);
    mitTools->addActions({mitOpenBrowser, mitOpenNotepad});

    mitHelp = makeMenu(frmMain, "mitHelp", tr("&Help"));
    mitContents = makeAction(frmMain, "mitContents", tr("&Contents"), tr("Opens helpfile."), 29);
    mitHomepage = makeAction(frmMain, "mitHomepage", tr("Visit home&page"),
                             tr("Visits the Vellora Manager homepage on the .net."), 17);
    mitEmail = makeAction(frmMain, "mitEmail", tr("Send &email"), tr("Sends an email to me."), 8);
    mitAbout = makeAction(frmMain, "mitAbout", tr("&About..."), tr("Shows information about Vellora Manager"), -1);
    mitHelp->addAction(mitContents);
    addSeparator(mitHelp, "N12");
    mitHelp->addActions({mitHomepage, mitEmail});
    addSeparator(mitHelp, "N4");
    mitHelp->addAction(mitAbout);

    for (QMenu *menu : {mitFile, mitGroups, mitData, mitView, mitOptions, mitTools, mitHelp})
        mnmMain->addMenu(menu);
    // The menu shows the shortcuts; the window's own shortcuts act on them, so that
    // the Data menu's enabling runs first (see the command table).
    for (QAction *item : {mitNewData, mitEditData, mitDeleteData, mitTypeIntoPrevious, mitCopyData, mitPasteData,
                          mitFindData})
        item->setShortcutContext(Qt::WidgetShortcut);
}

void TfrmMainUi::createPopupMenus(QMainWindow *frmMain)
{
    pomGroups = new QMenu(frmMain);
    pomGroups->setObjectName(QStringLiteral("pomGroups"));
    pitNewGroup = makeAction(frmMain, "pitNewGroup", tr("&New Group..."), tr("Adds a new group to collection."), 0);
    pitNewSubGroup = makeAction(frmMain, "pitNewSubGroup", tr("New SubGroup..."), tr("Adds a new subgroup to collection."), 7);
    pitNewSubGroup->setEnabled(false);
    pitRenameGroup = makeAction(frmMain, "pitRenameGroup", tr("&Rename Group..."), tr("Renames group."), 1);
    pitDeleteGroup = makeAction(frmMain, "pitDeleteGroup", tr("&Delete Group"), tr("Removes group and all its data."), 2);
    pitRefreshGroup = makeAction(frmMain, "pitRefreshGroup", tr("Refresh Group"), tr("Reloads all data for group."), -1);
    pomGroups->addActions({pitNewGroup, pitNewSubGroup, pitRenameGroup, pitDeleteGroup});
    addSeparator(pomGroups, "N2");
    pomGroups->addAction(pitRefreshGroup);

    pomData = new QMenu(frmMain);
    pomData->setObjectName(QStringLiteral("pomData"));
    pitNewData = makeAction(frmMain, "pitNewData", tr("New Data"), tr("Adds new data to group."), 5);
    pitEditData = makeAction(frmMain, "pitEditData", tr("Edit Data"), tr("Edits selected data."), 1);
    pitDeleteData = makeAction(frmMain, "pitDeleteData", tr("Delete Data"), tr("Deletes data from group."), 6);
    pitSelectAllData = makeAction(frmMain, "pitSelectAllData", tr("Select All"), tr("Selects all data in Group."), -1);
    pitCopyData = makeAction(frmMain, "pitCopyData", tr("Copy"), tr("Copies the selected data to the clipboard."), -1);
    pitPasteData = makeAction(frmMain, "pitPasteData", tr("Paste"), tr("Adds each line of the clipboard as new data."), -1);
    pitFindData = makeAction(frmMain, "pitFindData", tr("Find..."), tr("Finds data and groups in the whole collection."), -1);
    pomData->addActions({pitNewData, pitEditData, pitDeleteData});
    addSeparator(pomData, "N10");
    pomData->addAction(pitSelectAllData);
    pitTypeIntoPrevious = makeAction(frmMain, "pitTypeIntoPrevious", tr("Type into Previous Window"),
                                     tr("Types the selected data into the window that was active before this one."), -1);
    pomData->addAction(pitTypeIntoPrevious);
    addSeparator(pomData, "N15");
    pomData->addActions({pitCopyData, pitPasteData});
    addSeparator(pomData, "N16");
    pomData->addAction(pitFindData);

    pomTray = new TBannerMenu(tr("Vellora Manager"), Qt::Vertical, kNavy, kLightBlue, frmMain);
    pomTray->setObjectName(QStringLiteral("pomTray"));
    pitOpen = makeAction(frmMain, "pitOpen", tr("&Open"), QString(), -1);
    pitRunNotepad = makeAction(frmMain, "pitRunNotepad", tr("&Notepad"), QString(), 16);
    pitHomepage = makeAction(frmMain, "pitHomepage", tr("Visit home&page"), QString(), 17);
    pitEMail = makeAction(frmMain, "pitEMail", tr("Send &email"), QString(), 8);
    pitExit = makeAction(frmMain, "pitExit", tr("E&xit"), QString(), -1);
    pomTray->addAction(pitOpen);
    pomTray->setDefaultAction(pitOpen);
    addSeparator(pomTray, "N6");
    pomTray->addAction(pitRunNotepad);
    addSeparator(pomTray, "N8");
    pomTray->addActions({pitHomepage, pitEMail});
    addSeparator(pomTray, "N7");
    pomTray->addAction(pitExit);

    pomToolbars = new TBannerMenu(tr("Toolbars"), Qt::Horizontal, kLightBlue, kNavy, frmMain);
    pomToolbars->setObjectName(QStringLiteral("pomToolbars"));
    pitDataToolbar = makeCheckable(makeAction(frmMain, "pitDataToolbar", tr("Data"), tr("Shows Data toolbar."), -1), true);
    pitOptionsToolbar =
        makeCheckable(makeAction(frmMain, "pitOptionsToolbar", tr("Options"), tr("Shows Options toolbar."), -1), true);
    pitGroupToolbar = makeAction(frmMain, "pitGroupToolbar", tr("Group"), QString(), -1);
    pitGroupToolbar->setVisible(false);
    pomToolbars->addActions({pitDataToolbar, pitOptionsToolbar, pitGroupToolbar});

    tevGroups->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tevGroups, &QWidget::customContextMenuRequested, frmMain,
            [this](const QPoint &at) { pomGroups->popup(tevGroups->viewport()->mapToGlobal(at)); });
    ltvData->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(ltvData, &QWidget::customContextMenuRequested, frmMain,
            [this](const QPoint &at) { pomData->popup(ltvData->viewport()->mapToGlobal(at)); });
    lvwFound->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(lvwFound, &QWidget::customContextMenuRequested, frmMain,
            [this](const QPoint &at) { pomData->popup(lvwFound->viewport()->mapToGlobal(at)); });

    RxTrayIcon = new QSystemTrayIcon(Icons::programIcon(), frmMain);
    RxTrayIcon->setObjectName(QStringLiteral("RxTrayIcon"));
    RxTrayIcon->setToolTip(tr("Vellora Manager"));
    RxTrayIcon->setContextMenu(pomTray);
}

// Fills both toolbars, sizes their buttons and then docks them. It uses the docks and the data
// list from createControls and the pomToolbars menu from createPopupMenus.
void TfrmMainUi::createToolbars(QMainWindow *frmMain)
{
    tbrOptions = new TDockableToolbar(QStringLiteral("tbrOptions"), tr("Options"), frmMain);
    tbrOptions->setHideWhenInactive(true);
    tbrOptions->setIconSize(QSize(16, 16));
    tbbSeparatorTab = makeButton(frmMain, "tbbSeparatorTab", tr("Separates data with Tab."), Icons::TGlyph::SeparatorTab);
    tbbSeparatorReturn =
        makeButton(frmMain, "tbbSeparatorReturn", tr("Separates data with Return."), Icons::TGlyph::SeparatorReturn);
    tbbSeparatorSpace =
        makeButton(frmMain, "tbbSeparatorSpace", tr("Separates data with Space."), Icons::TGlyph::SeparatorSpace);
    tbbSeparatorCustom = makeButton(frmMain, "tbbSeparatorCustom", tr("Separates data with a Custom character."),
                                    Icons::TGlyph::SeparatorCustom);
    // The custom character is the button's caption; the button shows only its image.
    tbbSeparatorCustom->setText(QStringLiteral(";"));
    // A second exclusive group, independent of separatorGroup. Checking a button unchecks the
    // other three buttons but not the menu's choice, so whoever handles a change must carry it
    // over to the other group.
    separatorButtonGroup = new QActionGroup(frmMain);
    separatorButtonGroup->setObjectName(QStringLiteral("separatorButtonGroup"));
    for (QAction *button : {tbbSeparatorTab, tbbSeparatorReturn, tbbSeparatorSpace, tbbSeparatorCustom}) {
        button->setCheckable(true);
        separatorButtonGroup->addAction(button);
        tbrOptions->addAction(button);
    }
    // Comes after the loop, since the button is made checkable there.
    tbbSeparatorTab->setChecked(true);
    tbrOptions->addSeparator()->setObjectName(QStringLiteral("ToolbarSep971"));
    tbbOpenNotepad = makeButton(frmMain, "tbbOpenNotepad", tr("Opens a session of Notepad."), Icons::TGlyph::OpenNotepad);
    tbbMinimizeTray =
        makeButton(frmMain, "tbbMinimizeTray", tr("Minimizes window into the Traybar."), Icons::TGlyph::MinimizeTray);
    tbrOptions->addActions({tbbOpenNotepad, tbbMinimizeTray});
    // The button widgets exist only once the actions have been added, so sizing waits until the
    // toolbar is full. A separator has a widget too, but not a tool button, and keeps its own
    // width.
    for (QAction *button : tbrOptions->actions())
        if (QWidget *w = tbrOptions->widgetForAction(button); w && !button->isSeparator() && qobject_cast<QToolButton *>(w))
            w->setFixedSize(23, 22);

    tbrEditData = new TDockableToolbar(QStringLiteral("tbrEditData"), tr("Data"), frmMain);
    // These buttons are much smaller than the options ones: a 10-pixel icon in a 12 by 12 button,
    // against 16 pixels in 23 by 22.
    tbrEditData->setIconSize(QSize(10, 10));
    tbbNewData = makeButton(frmMain, "tbbNewData", tr("Add data"), Icons::TGlyph::NewData);
    tbbDeleteData = makeButton(frmMain, "tbbDeleteData", tr("Remove data"), Icons::TGlyph::DeleteData);
    // Delete and Edit start disabled and nothing during setup enables them; New, Select All and
    // Find can be used from the start.
    tbbDeleteData->setEnabled(false);
    tbbEditData = makeButton(frmMain, "tbbEditData", tr("Edit data"), Icons::TGlyph::EditData);
    tbbEditData->setEnabled(false);
    tbbSelectAllData = makeButton(frmMain, "tbbSelectAllData", tr("Select All"), Icons::TGlyph::SelectAllData);
    tbbFindData = makeButton(frmMain, "tbbFindData", tr("Find data"), Icons::TGlyph::FindData);
    tbrEditData->addActions({tbbNewData, tbbDeleteData, tbbEditData, tbbSelectAllData, tbbFindData});
    for (QAction *button : tbrEditData->actions()) {
        // The size and the event filter sit on the widget, not on the action. If an action is
        // taken out of the toolbar and added again, Qt makes a new button and both must be set
        // again.
        if (auto *w = qobject_cast<QToolButton *>(tbrEditData->widgetForAction(button))) {
            w->setFixedSize(12, 12);
            // These buttons show no tooltips; their hints still reach the status bar.
            w->installEventFilter(frmMain);
        }
    }

    const QList<TDock *> docks = Docks();
    // The docks are handed over and the signal connected before either toolbar is docked, so a
    // dockChanged from the first docking is heard as well. A toolbar beside or above the list
    // changes the room it has, hence the new layout of its items.
    for (TDockableToolbar *toolbar : {tbrOptions, tbrEditData}) {
        toolbar->setDocks(docks);
        QObject::connect(toolbar, &TDockableToolbar::dockChanged, frmMain, [this] { ltvData->doItemsLayout(); });
    }
    // All five docks open the same menu. The position goes to popup() as it comes, so the signal
    // has to carry screen coordinates, unlike the views' signals, which are mapped first.
    for (TDock *dock : docks)
        QObject::connect(dock, &TDock::contextMenuRequested, frmMain, [this](const QPoint &at) { pomToolbars->popup(at); });
    // Starting places: the options toolbar above the whole window content, the data toolbar in the
    // vertical dock beside the list.
    tbrOptions->dockTo(dckTopMost, 0);
    tbrEditData->dockTo(dckListViewLeft, 0);
}

void TfrmMainUi::createStatusBar(QMainWindow *frmMain)
{
    stbManager = new TUStatusBar(frmMain);
    stbManager->setObjectName(QStringLiteral("stbManager"));
    tbbStayOnTop = new QToolButton;
    tbbStayOnTop->setObjectName(QStringLiteral("tbbStayOnTop"));
    tbbStayOnTop->setCheckable(true);
    tbbStayOnTop->setAutoRaise(true);
    tbbStayOnTop->setFixedSize(18, 17);
    tbbStayOnTop->setIconSize(QSize(15, 14));
    tbbStayOnTop->setIcon(Icons::glyph(Icons::TGlyph::PinOut));
    markFocus(tbbStayOnTop);
    tbbStayOnTop->setToolTip(tr("Keeps on top of other windows."));
    tbbStayOnTop->setStatusTip(tr("Keeps on top of other windows."));
    stbManager->setPanel1Control(tbbStayOnTop);
    stbManager->setPanel2Picture(Icons::crosshair(frmMain->devicePixelRatioF()));
    frmMain->setStatusBar(stbManager);
}

// The one list that createToolbars works from: a dock missing here would neither be offered to the
// toolbars nor open the toolbars menu. The pointers are null before createControls has run.
QList<TDock *> TfrmMainUi::Docks() const
{
    return {dckTopMost, dckGroupsTop, dckGroupsLeft, dckListViewTop, dckListViewLeft};
}
