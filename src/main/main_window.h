#pragma once

// The main window: the groups tree beside the data list of the selected group,
// with its menus, docks and toolbars, status bar and tray icon.

#include <QMainWindow>

#include <variant>

#include "delivery.h"
#include "filling_types.h"
#include "group_store.h"
#include "main_window_ui.h"

class QTimer;
class QTreeWidgetItem;

// Image and selected image of a node, as an index into the groups images; a node
// gets it when it is made, and is sorted among its siblings when its text changes.
void SetNodeImage(QTreeWidgetItem *node, int image);

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    // The factory makes the input backend of every delivery, chosen by the program's entry.
    explicit TfrmMain(TFillingJob::TBackendFactory factory, QWidget *parent = nullptr);
    ~TfrmMain() override;

    const TfrmMainUi &ui() const { return m_ui; }

    static TGroupPath GroupPath(const QTreeWidgetItem *node);
    QStringList DataItems() const;
    TSeparator CurrentSeparator() const;
    TTypingSpeed CurrentTypingSpeed() const;
    TFillingJob *FillingJob() const { return m_filling; }

    // The close request's work: saves the selected group's list. False when the
    // save failed, which keeps the window open so that nothing is lost.
    bool FormCloseQuery();

    // The ends of drags out of the list and the tree. The views run them; they are
    // open so that a drop can be played without a display server that drags.
    // A drag cancelled by Escape types nothing, wherever the pointer is.
    void ltvDataEndDrag(QWidget *sender, const QPoint &at, bool cancelled = false);
    void tevGroupsDragDrop(QTreeWidgetItem *target);
    // Raised while data are dragged out of the list or the tree.
    bool Dragging = false;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One row of the command table: every control of one command and its handler.
    // A handler that takes the sender learns which control ran it.
    struct TCommand {
        std::variant<void (TfrmMain::*)(), void (TfrmMain::*)(QObject *sender)> handler;
        QList<QObject *> controls;
    };
    QList<TCommand> Commands() const;
    void BindCommands();
    void Bind(const TCommand &command, QObject *control);
    void RunCommand(const TCommand &command, QObject *sender);

    // Life cycle and the groups tree's selection (main_window.cpp).
    void FormCreate();
    void FormShow();
    void LoadTree(const QList<TGroupTreeNode> &tree);
    void SortSiblings(QTreeWidgetItem *node);
    void tevGroupsChanging(QTreeWidgetItem *previous);
    void tevGroupsChange(QTreeWidgetItem *current, QTreeWidgetItem *previous);

    // Group commands (group_commands.cpp).
    void ConnectGroupsTree();
    void UpdateGroupCaptions(const QString &name);
    bool tevGroupsEditing(QTreeWidgetItem *node);
    bool tevGroupsEdited(QTreeWidgetItem *node, QString &text);
    void mitGroupsClick(QObject *sender);
    void mitNewGroupClick();
    void mitNewSubGroupClick();
    void mitRenameGroupClick();
    void mitDeleteGroupClick();
    void mitRefreshGroupClick();
    void AddNewGroup(QTreeWidgetItem *parent, int image);
    QString FreeGroupName(QTreeWidgetItem *parent, const QString &name) const;

    // Data commands (data_commands.cpp).
    void ConnectDataList();
    void mitDataClick(QObject *sender);
    void mitNewDataClick();
    void mitEditDataClick();
    void mitDeleteDataClick();
    void mitSelectAllDataClick();
    void ltvDataChange();
    void ltvDataInsert();
    void ltvDataDeletion(int departing);

    // Separators (separator_commands.cpp).
    void mitSeparatorTabClick(QObject *sender);
    void mitSeparatorChangeCustomClick();

    // Drags out of the list and the tree (drag_and_drop.cpp).
    void ConnectDragAndDrop(TFillingJob::TBackendFactory factory);
    void ltvDataStartDrag(QWidget *sender);
    QStringList DraggedTexts(const QWidget *sender) const;
    void EndDrag(QWidget *sender, const QPoint &at, bool cancelled, const QWidget *under, bool onOwnWindow);
    void AppEventMessage();

    // Launches of other programs (launch_commands.cpp).
    void ConnectLaunches();
    void ltvDataDblClick();
    void mitHomepageClick();
    void mitEmailClick();
    void mitOpenNotepadClick();
    void mitContentsClick();

    // The About box (about_commands.cpp).
    void mitAboutClick();

    // View states and their mirrors (main_window_chrome.cpp).
    void ConnectChrome();
    void StayOnTop();
    void mitStayOnTopClick(QObject *sender);
    void mitViewStatusbarClick();
    void mitViewGroupsTreeClick(QObject *sender);
    void mitViewEditToolbarClick(QObject *sender);
    void mitViewOptionsToolbarClick(QObject *sender);
    void mitMinimizeTrayClick();
    void pitOpenClick();
    void mitExitClick();
    void SetSplitterShown(bool shown);
    void AppEventHint(const QString &hint);

    // Window settings: placement, listed properties, toolbar positions (window_settings.cpp).
    void RestoreSettings();
    void SaveSettings(bool destroying);
    void LoadToolbarPositions();
    void SaveToolbarPositions();

    TfrmMainUi m_ui;
    // Set while the tree's selection is put back after a failed save.
    bool m_revertingSelection = false;
    // The node Delete is removing: it is not saved on the way out.
    QTreeWidgetItem *m_deletingNode = nullptr;
    bool m_shownOnce = false;
    bool m_showPending = false;
    bool m_settingsSaved = false;
    QTimer *m_pointerReadout = nullptr;
    TFillingJob *m_filling = nullptr;
    // The frame around the window in its normal state, for the place it is saved at
    // while maximised.
    QMargins m_normalFrameMargins;
    // The groups panel's width, kept while the panel is hidden.
    int m_groupsPanelWidth = 160;
};
