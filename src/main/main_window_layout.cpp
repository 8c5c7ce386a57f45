// The controls of the main window, its menus, toolbars and status bar.

#include "main_window.h"

#include "banner_menu.h"
#include "caption_panel.h"
#include "data_list.h"
#include "dock.h"
#include "dockable_toolbar.h"
#include "groups_tree.h"
#include "icons.h"
#include "status_bar.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kLightBlue(16, 132, 208);

QAction *makeAction(QObject *parent, const char *name, const QString &caption, const QString &hint, int tag)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(hint);
    action->setProperty("tag", tag);
    action->setIcon(Icons::menuImage(tag));
    return action;
}

QMenu *makeMenu(QWidget *parent, const char *name, const QString &caption, const QString &hint = QString())
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

QAction *addSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

QAction *makeCheckable(QAction *action, bool checked)
{
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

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

QWidget *makePanel(QWidget *parent, const char *name, bool lowered)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    if (lowered)
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return panel;
}

} // namespace

void TfrmMain::CreateControls()
{
    auto *central = new QWidget(this);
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
    dataRow->addWidget(ltvData, 1);
    data->addLayout(dataRow, 1);

    splGroupsData->addWidget(pnlGroupsAndCaption);
    splGroupsData->addWidget(pnlListViewWithEdit);
    splGroupsData->setStretchFactor(0, 0);
    splGroupsData->setStretchFactor(1, 1);
    splGroupsData->setSizes({160, 346});

    setCentralWidget(central);
}

void TfrmMain::CreateMenus()
{
    QMenuBar *mnmMain = menuBar();
    mnmMain->setObjectName(QStringLiteral("mnmMain"));

    mitFile = makeMenu(this, "mitFile", tr("&File"));
    mitExit = makeAction(this, "mitExit", tr("E&xit"), tr("Closes the window."), -1);
    mitFile->addAction(mitExit);

    mitGroups = makeMenu(this, "mitGroups", tr("&Group"));
    mitNewGroup = makeAction(this, "mitNewGroup", tr("&New Group..."), tr("Adds a new group to collection."), 0);
    mitNewSubGroup =
        makeAction(this, "mitNewSubGroup", tr("New &SubGroup..."), tr("Adds a new subgroup to collection."), 7);
    mitNewSubGroup->setEnabled(false);
    mitRenameGroup = makeAction(this, "mitRenameGroup", tr("&Rename Group..."), tr("Renames group."), 1);
    mitDeleteGroup = makeAction(this, "mitDeleteGroup", tr("&Delete Group"), tr("Removes group and all it's data."), 2);
    mitRefreshGroup = makeAction(this, "mitRefreshGroup", tr("Refresh Group"), tr("Reloads all data for group."), -1);
    mitGroups->addActions({mitNewGroup, mitNewSubGroup, mitRenameGroup, mitDeleteGroup});
    addSeparator(mitGroups, "N1");
    mitGroups->addAction(mitRefreshGroup);

    mitData = makeMenu(this, "mitData", tr("&Data"));
    mitNewData = makeAction(this, "mitNewData", tr("&New Data..."), tr("Adds new data to group."), 5);
    mitNewData->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    mitEditData = makeAction(this, "mitEditData", tr("&Edit Data..."), tr("Edits selected data."), 1);
    mitEditData->setShortcut(QKeySequence(Qt::Key_F2));
    mitDeleteData = makeAction(this, "mitDeleteData", tr("&Delete Data"), tr("Deletes data from group."), 6);
    mitDeleteData->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    mitSelectAllData = makeAction(this, "mitSelectAllData", tr("Select &All"), tr("Selects all data in group."), -1);
    mitData->addActions({mitNewData, mitEditData, mitDeleteData});
    addSeparator(mitData, "N11");
    mitData->addAction(mitSelectAllData);

    mitView = makeMenu(this, "mitView", tr("&View"));
    mitViewGroupsTree =
        makeCheckable(makeAction(this, "mitViewGroupsTree", tr("&Groups Tree"), tr("Shows Groups Tree."), 26), true);
    mitMinimizeTray =
        makeAction(this, "mitMinimizeTray", tr("&Minimize to Tray"), tr("Minimizes window into the Traybar."), 25);
    mitViewToolbars = makeMenu(this, "mitViewToolbars", tr("&Toolbars"), tr("Shows or hides Toolbars."));
    mitViewGroupToolbar = makeAction(this, "mitViewGroupToolbar", tr("Group Toolbar"), tr("Shows Group toolbar."), -1);
    mitViewGroupToolbar->setVisible(false);
    mitViewEditToolbar =
        makeCheckable(makeAction(this, "mitViewEditToolbar", tr("Data Toolbar"), tr("Shows Data toolbar."), -1), true);
    mitViewOptionsToolbar = makeCheckable(
        makeAction(this, "mitViewOptionsToolbar", tr("Options Toolbar"), tr("Shows Options toolbar."), -1), true);
    mitViewToolbars->addActions({mitViewGroupToolbar, mitViewEditToolbar, mitViewOptionsToolbar});
    mitViewStatusbar =
        makeCheckable(makeAction(this, "mitViewStatusbar", tr("&Status Bar"), tr("Shows Status Bar."), -1), true);
    mitView->addActions({mitViewGroupsTree, mitMinimizeTray});
    addSeparator(mitView, "N3");
    mitView->addMenu(mitViewToolbars);
    mitView->addAction(mitViewStatusbar);

    mitOptions = makeMenu(this, "mitOptions", tr("&Options"));
    mitSeparator = makeMenu(this, "mitSeparator", tr("&Separator"), tr("Selects seperator between datas."));
    mitSeparatorTab =
        makeCheckable(makeAction(this, "mitSeparatorTab", tr("&Tab"), tr("Separates data with Tab."), 21), true);
    mitSeparatorReturn =
        makeCheckable(makeAction(this, "mitSeparatorReturn", tr("&Return"), tr("Separates data with Return."), 22), false);
    mitSeparatorSpace =
        makeCheckable(makeAction(this, "mitSeparatorSpace", tr("&Space"), tr("Separates data with Space."), 23), false);
    mitSeparatorCustom = makeCheckable(makeAction(this, "mitSeparatorCustom", tr("Use &Custom Char [ ; ]"),
                                                  tr("Separates data with a Custom character."), 28),
                                       false);
    separatorGroup = new QActionGroup(this);
    separatorGroup->setObjectName(QStringLiteral("separatorGroup"));
    for (QAction *item : {mitSeparatorTab, mitSeparatorReturn, mitSeparatorSpace, mitSeparatorCustom})
        separatorGroup->addAction(item);
    mitSeparatorChangeCustom = makeAction(this, "mitSeparatorChangeCustom", tr("Select Custom Char..."),
                                          tr("Selects custom character to use as separator."), -1);
    mitSeparator->addActions(separatorGroup->actions());
    addSeparator(mitSeparator, "N9");
    mitSeparator->addAction(mitSeparatorChangeCustom);
    mitLaunchURL = makeCheckable(makeAction(this, "mitLaunchURL", tr("Browse on &URLs"),
                                            tr("Opens browser when DblClicked on Data with 'http://'."), 27),
                                 true);
    mitConfirmDelete = makeCheckable(
        makeAction(this, "mitConfirmDelete", tr("&Confirm Delete"), tr("Confirms a Group- or Data delete."), -1), true);
    mitStayOnTop = makeCheckable(
        makeAction(this, "mitStayOnTop", tr("Stay On &Top"), tr("Keeps on top of other windows."), 9), false);
    // How fast keys are typed, for targets that lose keys coming back to back.
    mitTypingSpeed = makeMenu(this, "mitTypingSpeed", tr("Typing S&peed"), tr("Selects how fast data are typed."));
    mitTypingSpeedFastest = makeCheckable(
        makeAction(this, "mitTypingSpeedFastest", tr("&Fastest"), tr("Types data as fast as the target takes them."), -1),
        true);
    mitTypingSpeedSlow = makeCheckable(makeAction(this, "mitTypingSpeedSlow", tr("&Slow"),
                                                  tr("Types about 60 characters a second, for remote desktops."), -1),
                                       false);
    mitTypingSpeedSlower = makeCheckable(
        makeAction(this, "mitTypingSpeedSlower", tr("S&lower"),
                   tr("Types about 20 characters a second, for slow virtual machines."), -1),
        false);
    auto *speedGroup = new QActionGroup(this);
    for (QAction *item : {mitTypingSpeedFastest, mitTypingSpeedSlow, mitTypingSpeedSlower}) {
        speedGroup->addAction(item);
        mitTypingSpeed->addAction(item);
    }
    mitOptions->addMenu(mitSeparator);
    mitOptions->addMenu(mitTypingSpeed);
    mitOptions->addActions({mitLaunchURL, mitConfirmDelete});
    addSeparator(mitOptions, "N5");
    mitOptions->addAction(mitStayOnTop);

    mitTools = makeMenu(this, "mitTools", tr("&Tools"));
    mitOpenBrowser =
        makeAction(this, "mitOpenBrowser", tr("Internet Browser"), tr("Opens a copy of your default browser."), 15);
    mitOpenBrowser->setVisible(false);
    mitOpenNotepad = makeAction(this, "mitOpenNotepad", tr("&Nodepad"), tr("Opens a session of Notepad."), 16);
    mitTools->addActions({mitOpenBrowser, mitOpenNotepad});

    mitHelp = makeMenu(this, "mitHelp", tr("&Help"));
    mitContents = makeAction(this, "mitContents", tr("&Contents"), tr("Opens helpfile."), 29);
    mitHomepage = makeAction(this, "mitHomepage", tr("Visit home&page"),
                             tr("Visits the Vellora Manager homepage on the .net."), 17);
    mitEmail = makeAction(this, "mitEmail", tr("Send &email"), tr("Sends an email to me."), 8);
    mitAbout = makeAction(this, "mitAbout", tr("&About..."), tr("Shows information about Vellora Manager"), -1);
    mitHelp->addAction(mitContents);
    addSeparator(mitHelp, "N12");
    mitHelp->addActions({mitHomepage, mitEmail});
    addSeparator(mitHelp, "N4");
    mitHelp->addAction(mitAbout);

    for (QMenu *menu : {mitFile, mitGroups, mitData, mitView, mitOptions, mitTools, mitHelp})
        mnmMain->addMenu(menu);
    // The menu shows the shortcuts; the window's own shortcuts act on them, so that
    // the Data menu's enabling runs first (see ConnectDataCommands).
    for (QAction *item : {mitNewData, mitEditData, mitDeleteData})
        item->setShortcutContext(Qt::WidgetShortcut);
}

void TfrmMain::CreatePopupMenus()
{
    pomGroups = new QMenu(this);
    pomGroups->setObjectName(QStringLiteral("pomGroups"));
    pitNewGroup = makeAction(this, "pitNewGroup", tr("&New Group..."), tr("Adds a new group to collection."), 0);
    pitNewSubGroup = makeAction(this, "pitNewSubGroup", tr("New SubGroup..."), tr("Adds a new subgroup to collection."), 7);
    pitNewSubGroup->setEnabled(false);
    pitRenameGroup = makeAction(this, "pitRenameGroup", tr("&Rename Group..."), tr("Renames group."), 1);
    pitDeleteGroup = makeAction(this, "pitDeleteGroup", tr("&Delete Group"), tr("Removes group and all it's data."), 2);
    pitRefreshGroup = makeAction(this, "pitRefreshGroup", tr("Refresh Group"), tr("Reloads all data for group."), -1);
    pomGroups->addActions({pitNewGroup, pitNewSubGroup, pitRenameGroup, pitDeleteGroup});
    addSeparator(pomGroups, "N2");
    pomGroups->addAction(pitRefreshGroup);

    pomData = new QMenu(this);
    pomData->setObjectName(QStringLiteral("pomData"));
    pitNewData = makeAction(this, "pitNewData", tr("New Data"), tr("Adds new data to group."), 5);
    pitEditData = makeAction(this, "pitEditData", tr("Edit Data"), tr("Edits selected data."), 1);
    pitDeleteData = makeAction(this, "pitDeleteData", tr("Delete Data"), tr("Deletes data from group."), 6);
    pitSelectAllData = makeAction(this, "pitSelectAllData", tr("Select All"), tr("Selects all data in Group."), -1);
    pomData->addActions({pitNewData, pitEditData, pitDeleteData});
    addSeparator(pomData, "N10");
    pomData->addAction(pitSelectAllData);

    pomTray = new TBannerMenu(tr("Vellora Manager"), Qt::Vertical, kNavy, kLightBlue, this);
    pomTray->setObjectName(QStringLiteral("pomTray"));
    pitOpen = makeAction(this, "pitOpen", tr("&Open"), QString(), -1);
    pitRunNotepad = makeAction(this, "pitRunNotepad", tr("&Notepad"), QString(), 16);
    pitHomepage = makeAction(this, "pitHomepage", tr("Visit home&page"), QString(), 17);
    pitEMail = makeAction(this, "pitEMail", tr("Send &email"), QString(), 8);
    pitExit = makeAction(this, "pitExit", tr("E&xit"), QString(), -1);
    pomTray->addAction(pitOpen);
    pomTray->setDefaultAction(pitOpen);
    addSeparator(pomTray, "N6");
    pomTray->addAction(pitRunNotepad);
    addSeparator(pomTray, "N8");
    pomTray->addActions({pitHomepage, pitEMail});
    addSeparator(pomTray, "N7");
    pomTray->addAction(pitExit);

    pomToolbars = new TBannerMenu(tr("Toolbars"), Qt::Horizontal, kLightBlue, kNavy, this);
    pomToolbars->setObjectName(QStringLiteral("pomToolbars"));
    pitDataToolbar = makeCheckable(makeAction(this, "pitDataToolbar", tr("Data"), tr("Shows Data toolbar."), -1), true);
    pitOptionsToolbar =
        makeCheckable(makeAction(this, "pitOptionsToolbar", tr("Options"), tr("Shows Options toolbar."), -1), true);
    pitGroupToolbar = makeAction(this, "pitGroupToolbar", tr("Group"), QString(), -1);
    pitGroupToolbar->setVisible(false);
    pomToolbars->addActions({pitDataToolbar, pitOptionsToolbar, pitGroupToolbar});

    tevGroups->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tevGroups, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { pomGroups->popup(tevGroups->viewport()->mapToGlobal(at)); });
    ltvData->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ltvData, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { pomData->popup(ltvData->viewport()->mapToGlobal(at)); });

    RxTrayIcon = new QSystemTrayIcon(Icons::programIcon(), this);
    RxTrayIcon->setObjectName(QStringLiteral("RxTrayIcon"));
    RxTrayIcon->setToolTip(tr("Vellora Manager"));
    RxTrayIcon->setContextMenu(pomTray);
}

void TfrmMain::CreateToolbars()
{
    tbrOptions = new TDockableToolbar(QStringLiteral("tbrOptions"), tr("Options"), this);
    tbrOptions->setHideWhenInactive(true);
    tbrOptions->setIconSize(QSize(16, 16));
    tbbSeparatorTab = makeButton(this, "tbbSeparatorTab", tr("Separates data with Tab."), Icons::TGlyph::SeparatorTab);
    tbbSeparatorReturn =
        makeButton(this, "tbbSeparatorReturn", tr("Separates data with Return."), Icons::TGlyph::SeparatorReturn);
    tbbSeparatorSpace =
        makeButton(this, "tbbSeparatorSpace", tr("Separates data with Space."), Icons::TGlyph::SeparatorSpace);
    tbbSeparatorCustom = makeButton(this, "tbbSeparatorCustom", tr("Separates data with a Custom character."),
                                    Icons::TGlyph::SeparatorCustom);
    // The custom character is the button's caption; the button shows only its image.
    tbbSeparatorCustom->setText(QStringLiteral(";"));
    separatorButtonGroup = new QActionGroup(this);
    separatorButtonGroup->setObjectName(QStringLiteral("separatorButtonGroup"));
    for (QAction *button : {tbbSeparatorTab, tbbSeparatorReturn, tbbSeparatorSpace, tbbSeparatorCustom}) {
        button->setCheckable(true);
        separatorButtonGroup->addAction(button);
        tbrOptions->addAction(button);
    }
    tbbSeparatorTab->setChecked(true);
    tbrOptions->addSeparator()->setObjectName(QStringLiteral("ToolbarSep971"));
    tbbOpenNotepad = makeButton(this, "tbbOpenNotepad", tr("Opens a session of Notepad."), Icons::TGlyph::OpenNotepad);
    tbbMinimizeTray =
        makeButton(this, "tbbMinimizeTray", tr("Minimizes window into the Traybar."), Icons::TGlyph::MinimizeTray);
    tbrOptions->addActions({tbbOpenNotepad, tbbMinimizeTray});
    for (QAction *button : tbrOptions->actions())
        if (QWidget *w = tbrOptions->widgetForAction(button); w && !button->isSeparator() && qobject_cast<QToolButton *>(w))
            w->setFixedSize(23, 22);

    tbrEditData = new TDockableToolbar(QStringLiteral("tbrEditData"), tr("Data"), this);
    tbrEditData->setIconSize(QSize(10, 10));
    tbbNewData = makeButton(this, "tbbNewData", tr("Add data"), Icons::TGlyph::NewData);
    tbbDeleteData = makeButton(this, "tbbDeleteData", tr("Remove data"), Icons::TGlyph::DeleteData);
    tbbDeleteData->setEnabled(false);
    tbbEditData = makeButton(this, "tbbEditData", tr("Edit data"), Icons::TGlyph::EditData);
    tbbEditData->setEnabled(false);
    tbbSelectAllData = makeButton(this, "tbbSelectAllData", tr("Select All"), Icons::TGlyph::SelectAllData);
    tbrEditData->addActions({tbbNewData, tbbDeleteData, tbbEditData, tbbSelectAllData});
    for (QAction *button : tbrEditData->actions()) {
        if (auto *w = qobject_cast<QToolButton *>(tbrEditData->widgetForAction(button))) {
            w->setFixedSize(12, 12);
            // These buttons show no tooltips; their hints still reach the status bar.
            w->installEventFilter(this);
        }
    }

    const QList<TDock *> docks = Docks();
    for (TDockableToolbar *toolbar : {tbrOptions, tbrEditData}) {
        toolbar->setDocks(docks);
        connect(toolbar, &TDockableToolbar::dockChanged, this, [this] { ltvData->doItemsLayout(); });
    }
    for (TDock *dock : docks)
        connect(dock, &TDock::contextMenuRequested, this, [this](const QPoint &at) { pomToolbars->popup(at); });
    tbrOptions->dockTo(dckTopMost, 0);
    tbrEditData->dockTo(dckListViewLeft, 0);
}

void TfrmMain::CreateStatusBar()
{
    stbManager = new TUStatusBar(this);
    stbManager->setObjectName(QStringLiteral("stbManager"));
    tbbStayOnTop = new QToolButton;
    tbbStayOnTop->setObjectName(QStringLiteral("tbbStayOnTop"));
    tbbStayOnTop->setCheckable(true);
    tbbStayOnTop->setAutoRaise(true);
    tbbStayOnTop->setFixedSize(18, 17);
    tbbStayOnTop->setIconSize(QSize(15, 14));
    tbbStayOnTop->setIcon(Icons::glyph(Icons::TGlyph::PinOut));
    tbbStayOnTop->setToolTip(tr("Keeps on top of other windows."));
    tbbStayOnTop->setStatusTip(tr("Keeps on top of other windows."));
    stbManager->setPanel1Control(tbbStayOnTop);
    stbManager->setPanel2Picture(Icons::crosshair(devicePixelRatioF()));
    setStatusBar(stbManager);
}

QList<TDock *> TfrmMain::Docks() const
{
    return {dckTopMost, dckGroupsTop, dckGroupsLeft, dckListViewTop, dckListViewLeft};
}
