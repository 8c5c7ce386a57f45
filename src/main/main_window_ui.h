/*
 * Keeps pointers to the main window's widgets, menus and actions. Each pointer is null until
 * setupUi has run, so nothing may be reached through one before that. The controls also hold
 * settings: the window's commands read the separator, typing speed and pause from whichever action
 * is checked, and the custom character from a button's text. A separator has both a menu item and
 * a toolbar button, so a change to one has to be carried to the other.
 */
#pragma once

// The main window's controls, menus and actions, made by setupUi in the window's
// layout file, as a form's generated class is. The window runs them; the tests
// reach them through the window's ui().

#include <QCoreApplication>
#include <QList>

// Forward declarations are enough for a struct of pointers; code that calls into a control needs
// that control's own header.
class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;
class QSplitter;
class QSystemTrayIcon;
class QToolButton;
class QWidget;
class TBannerMenu;
class TCaptionPanel;
class TDataList;
class TDock;
class TDockableToolbar;
class TFindBar;
class TFindMatches;
class TGroupsTree;
class TUStatusBar;

struct TfrmMainUi {
    // Gives the struct a tr() that looks texts up under TfrmMain, so they share the window's
    // translations. The macro ends in a private section, which is why public follows it.
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // Makes every control as a child of `frmMain`, which also gets the hints of the
    // data toolbar's buttons through its event filter.
    void setupUi(QMainWindow *frmMain);
    QList<TDock *> Docks() const;

    // Docks
    TDock *dckTopMost = nullptr;
    TDock *dckGroupsTop = nullptr;
    TDock *dckGroupsLeft = nullptr;
    TDock *dckListViewTop = nullptr;
    TDock *dckListViewLeft = nullptr;
    // Toolbars
    TDockableToolbar *tbrOptions = nullptr;
    TDockableToolbar *tbrEditData = nullptr;
    // Panels and views
    QWidget *pnlBothControls = nullptr;
    QWidget *pnlGroupsAndCaption = nullptr;
    TCaptionPanel *pnlGroupsView = nullptr;
    QToolButton *tbbCloseGroups = nullptr;
    // When this tree has the keyboard focus and no find is open, typing into the previous window
    // sends the group's data instead of the list's.
    TGroupsTree *tevGroups = nullptr;
    QSplitter *splGroupsData = nullptr;
    QWidget *pnlListViewWithEdit = nullptr;
    TCaptionPanel *pnlDataView = nullptr;
    // An open edit here is ended before its texts are collected for typing, so that they go out as
    // they read now.
    TDataList *ltvData = nullptr;
    // Shown above the list, and in its place, while finding.
    TFindBar *pnlFind = nullptr;
    TFindMatches *lvwFound = nullptr;
    // Its reasonShown signal also feeds the desktop notification when something is picked while
    // the window is hidden or minimized.
    TUStatusBar *stbManager = nullptr;
    QToolButton *tbbStayOnTop = nullptr;
    QSystemTrayIcon *RxTrayIcon = nullptr;

    // Menus
    QMenu *mitFile = nullptr, *mitGroups = nullptr, *mitData = nullptr, *mitView = nullptr,
          *mitViewToolbars = nullptr, *mitOptions = nullptr, *mitSeparator = nullptr, *mitTools = nullptr,
          *mitHelp = nullptr;
    QAction *mitExit = nullptr;
    QAction *mitImport = nullptr, *mitExportLibrary = nullptr, *mitExportGroup = nullptr, *mitExportGroupCsv = nullptr;
    QAction *mitNewGroup = nullptr, *mitNewSubGroup = nullptr, *mitRenameGroup = nullptr, *mitDeleteGroup = nullptr,
            *mitRefreshGroup = nullptr;
    QAction *mitNewData = nullptr, *mitEditData = nullptr, *mitDeleteData = nullptr, *mitSelectAllData = nullptr;
    QAction *mitTypeIntoPrevious = nullptr;
    QAction *mitCopyData = nullptr, *mitPasteData = nullptr, *mitFindData = nullptr;
    QAction *mitViewGroupsTree = nullptr, *mitMinimizeTray = nullptr, *mitViewGroupToolbar = nullptr,
            *mitViewEditToolbar = nullptr, *mitViewOptionsToolbar = nullptr, *mitViewStatusbar = nullptr;
    // CurrentSeparator tests Tab, Return, Space and Custom in turn; with none checked there is no
    // separator. The custom item's caption shows the character with "&" doubled, and a restore
    // falls back on that caption when the button's text is empty.
    QAction *mitSeparatorTab = nullptr, *mitSeparatorReturn = nullptr, *mitSeparatorSpace = nullptr,
            *mitSeparatorCustom = nullptr, *mitSeparatorChangeCustom = nullptr;
    QAction *mitLaunchURL = nullptr, *mitConfirmDelete = nullptr, *mitStayOnTop = nullptr;
    // Its status tip is replaced by advice on binding the command by hand when the desktop gives
    // the program no shortcut.
    QAction *mitPickerShortcut = nullptr;
    QMenu *mitTypingSpeed = nullptr;
    // Slower is tested first, then Slow; with neither checked the speed is Fastest.
    QAction *mitTypingSpeedFastest = nullptr, *mitTypingSpeedSlow = nullptr, *mitTypingSpeedSlower = nullptr;
    // Its items carry their pause in milliseconds as data.
    QMenu *mitPauseBetweenFields = nullptr;
    QAction *mitOpenBrowser = nullptr, *mitOpenNotepad = nullptr;
    QAction *mitContents = nullptr, *mitHomepage = nullptr, *mitEmail = nullptr, *mitAbout = nullptr;
    // Matched by position with separatorButtonGroup: checking the item at index 2 checks the
    // button at index 2. Both groups need the same number of actions in the same order.
    QActionGroup *separatorGroup = nullptr;

    // Popup menus
    QMenu *pomGroups = nullptr, *pomData = nullptr;
    TBannerMenu *pomTray = nullptr, *pomToolbars = nullptr;
    QAction *pitNewGroup = nullptr, *pitNewSubGroup = nullptr, *pitRenameGroup = nullptr, *pitDeleteGroup = nullptr,
            *pitRefreshGroup = nullptr;
    QAction *pitNewData = nullptr, *pitEditData = nullptr, *pitDeleteData = nullptr, *pitSelectAllData = nullptr;
    QAction *pitTypeIntoPrevious = nullptr;
    QAction *pitCopyData = nullptr, *pitPasteData = nullptr, *pitFindData = nullptr;
    QAction *pitOpen = nullptr, *pitRunNotepad = nullptr, *pitHomepage = nullptr, *pitEMail = nullptr,
            *pitExit = nullptr;
    QAction *pitDataToolbar = nullptr, *pitOptionsToolbar = nullptr, *pitGroupToolbar = nullptr;

    // Toolbar buttons
    QAction *tbbSeparatorTab = nullptr, *tbbSeparatorReturn = nullptr, *tbbSeparatorSpace = nullptr,
            *tbbSeparatorCustom = nullptr, *tbbOpenNotepad = nullptr, *tbbMinimizeTray = nullptr;
    QAction *tbbNewData = nullptr, *tbbDeleteData = nullptr, *tbbEditData = nullptr, *tbbSelectAllData = nullptr,
            *tbbFindData = nullptr;
    // The button half of the pair with separatorGroup; an action added to one group needs its
    // partner at the same index in the other.
    QActionGroup *separatorButtonGroup = nullptr;

private:
    void createControls(QMainWindow *frmMain);
    void createMenus(QMainWindow *frmMain);
    void createPopupMenus(QMainWindow *frmMain);
    void createToolbars(QMainWindow *frmMain);
    void createStatusBar(QMainWindow *frmMain);
};
