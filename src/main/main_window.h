#pragma once

// The main window: the groups tree beside the data list of the selected group,
// with its menus, docks and toolbars, status bar and tray icon.

#include <QMainWindow>

#include "delivery.h"
#include "filling_types.h"
#include "group_store.h"

class QAction;
class QActionGroup;
class QListWidget;
class QMenu;
class QSplitter;
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TBannerMenu;
class TCaptionPanel;
class TDock;
class TDataList;
class TDockableToolbar;
class TGroupsTree;
class TUStatusBar;

// Image and selected image of a node, as an index into the groups images; a node
// gets it when it is made, and is sorted among its siblings when its text changes.
void SetNodeImage(QTreeWidgetItem *node, int image);

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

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
    TGroupsTree *tevGroups = nullptr;
    QSplitter *splGroupsData = nullptr;
    QWidget *pnlListViewWithEdit = nullptr;
    TCaptionPanel *pnlDataView = nullptr;
    TDataList *ltvData = nullptr;
    TUStatusBar *stbManager = nullptr;
    QToolButton *tbbStayOnTop = nullptr;
    QSystemTrayIcon *RxTrayIcon = nullptr;

    // Menus
    QMenu *mitFile = nullptr, *mitGroups = nullptr, *mitData = nullptr, *mitView = nullptr,
          *mitViewToolbars = nullptr, *mitOptions = nullptr, *mitSeparator = nullptr, *mitTools = nullptr,
          *mitHelp = nullptr;
    QAction *mitExit = nullptr;
    QAction *mitNewGroup = nullptr, *mitNewSubGroup = nullptr, *mitRenameGroup = nullptr, *mitDeleteGroup = nullptr,
            *mitRefreshGroup = nullptr;
    QAction *mitNewData = nullptr, *mitEditData = nullptr, *mitDeleteData = nullptr, *mitSelectAllData = nullptr;
    QAction *mitViewGroupsTree = nullptr, *mitMinimizeTray = nullptr, *mitViewGroupToolbar = nullptr,
            *mitViewEditToolbar = nullptr, *mitViewOptionsToolbar = nullptr, *mitViewStatusbar = nullptr;
    QAction *mitSeparatorTab = nullptr, *mitSeparatorReturn = nullptr, *mitSeparatorSpace = nullptr,
            *mitSeparatorCustom = nullptr, *mitSeparatorChangeCustom = nullptr;
    QAction *mitLaunchURL = nullptr, *mitConfirmDelete = nullptr, *mitStayOnTop = nullptr;
    QMenu *mitTypingSpeed = nullptr;
    QAction *mitTypingSpeedFastest = nullptr, *mitTypingSpeedSlow = nullptr, *mitTypingSpeedSlower = nullptr;
    QAction *mitOpenBrowser = nullptr, *mitOpenNotepad = nullptr;
    QAction *mitContents = nullptr, *mitHomepage = nullptr, *mitEmail = nullptr, *mitAbout = nullptr;
    QActionGroup *separatorGroup = nullptr;

    // Popup menus
    QMenu *pomGroups = nullptr, *pomData = nullptr;
    TBannerMenu *pomTray = nullptr, *pomToolbars = nullptr;
    QAction *pitNewGroup = nullptr, *pitNewSubGroup = nullptr, *pitRenameGroup = nullptr, *pitDeleteGroup = nullptr,
            *pitRefreshGroup = nullptr;
    QAction *pitNewData = nullptr, *pitEditData = nullptr, *pitDeleteData = nullptr, *pitSelectAllData = nullptr;
    QAction *pitOpen = nullptr, *pitRunNotepad = nullptr, *pitHomepage = nullptr, *pitEMail = nullptr,
            *pitExit = nullptr;
    QAction *pitDataToolbar = nullptr, *pitOptionsToolbar = nullptr, *pitGroupToolbar = nullptr;

    // Toolbar buttons
    QAction *tbbSeparatorTab = nullptr, *tbbSeparatorReturn = nullptr, *tbbSeparatorSpace = nullptr,
            *tbbSeparatorCustom = nullptr, *tbbOpenNotepad = nullptr, *tbbMinimizeTray = nullptr;
    QAction *tbbNewData = nullptr, *tbbDeleteData = nullptr, *tbbEditData = nullptr, *tbbSelectAllData = nullptr;
    QActionGroup *separatorButtonGroup = nullptr;

    // Raised while data are dragged out of the list or the tree.
    bool Dragging = false;

    static TGroupPath GroupPath(const QTreeWidgetItem *node);
    QStringList DataItems() const;
    QList<TDock *> Docks() const;

    // The close request's work: saves the selected group's list. False when the
    // save failed, which keeps the window open so that nothing is lost.
    bool FormCloseQuery();

    // Group commands.
    void UpdateGroupCaptions(const QString &name);
    bool tevGroupsEditing(QTreeWidgetItem *node);
    bool tevGroupsEdited(QTreeWidgetItem *node, QString &text);
    void mitGroupsClick(QObject *sender);
    void mitNewGroupClick();
    void mitNewSubGroupClick();
    void mitRenameGroupClick();
    void mitDeleteGroupClick();
    void mitRefreshGroupClick();

    // Data commands.
    void mitDataClick(QObject *sender);
    void mitNewDataClick();
    void mitEditDataClick();
    void mitDeleteDataClick();
    void mitSelectAllDataClick();
    void mitConfirmDeleteClick();

    // Separators and typing.
    void mitSeparatorTabClick(QObject *sender);
    void mitSeparatorChangeCustomClick();
    TSeparator CurrentSeparator() const;
    TTypingSpeed CurrentTypingSpeed() const;

    // Drags out of the list and the tree.
    void ltvDataStartDrag(QWidget *sender);
    void ltvDataEndDrag(QWidget *sender, const QPoint &at);
    void tevGroupsDragDrop(QTreeWidgetItem *target);
    void AppEventMessage();
    TFillingJob *FillingJob() const { return m_filling; }
    // The input backend of later windows' deliveries, chosen by the program's entry.
    static void SetInputBackendFactory(TFillingJob::TBackendFactory factory);

    // Chrome (view states and their mirrors).
    void StayOnTop();
    void mitStayOnTopClick();
    void mitViewStatusbarClick();
    void mitViewGroupsTreeClick();
    void mitViewEditToolbarClick();
    void mitViewOptionsToolbarClick();
    void mitMinimizeTrayClick();
    void pitOpenClick();
    void mitExitClick();
    void SetSplitterShown(bool shown);

    // Window settings: placement, listed properties, toolbar positions.
    void RestoreSettings();
    void SaveSettings(bool destroying);
    void LoadToolbarPositions();
    void SaveToolbarPositions();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    void CreatePopupMenus();
    void CreateToolbars();
    void CreateStatusBar();
    void ConnectChrome();
    void ConnectGroupCommands();
    void ConnectDataCommands();
    void ConnectSeparatorCommands();
    void ConnectDragAndDrop();
    void AddNewGroup(QTreeWidgetItem *parent, int image);
    QString FreeGroupName(QTreeWidgetItem *parent, const QString &name) const;
    void ltvDataChange();
    void ltvDataInsert();
    void ltvDataDeletion(int departing);

    void FormCreate();
    void FormShow();
    void tevGroupsChanging(QTreeWidgetItem *previous);
    void tevGroupsChange(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void LoadTree(const QList<TGroupTreeNode> &tree);
    void SortSiblings(QTreeWidgetItem *node);
    void AppEventHint(const QString &hint);

    // Set while the tree's selection is put back after a failed save.
    bool m_revertingSelection = false;
    // The node Delete is removing: it is not saved on the way out.
    QTreeWidgetItem *m_deletingNode = nullptr;
    bool m_shownOnce = false;
    bool m_settingsSaved = false;
    QTimer *m_pointerReadout = nullptr;
    TFillingJob *m_filling = nullptr;
    // The groups panel's width, kept while the panel is hidden.
    int m_groupsPanelWidth = 160;
};
