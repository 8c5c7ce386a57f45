#pragma once

// The main window: the groups tree beside the data list of the selected group,
// with its menus, docks and toolbars, status bar and tray icon.

#include <QMainWindow>

#include <memory>
#include <optional>
#include <variant>

#include "delivery.h"
#include "filling_types.h"
#include "group_store.h"
#include "finder.h"
#include "main_window_ui.h"
#include "shown_group.h"
#include "typing_drag.h"

class QListWidgetItem;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class X11ActiveWindowWatch;
class TFindMatchesModel;
class TPicker;
class GlobalShortcut;
class WindowSettings;

// Image and selected image of a node, as an index into the groups images; a node
// gets it when it is made, and is sorted among its siblings when its text changes.
void SetNodeImage(QTreeWidgetItem *node, int image);

class TfrmMain : public QMainWindow, private TypingDrag::Host, private ShownGroup::Host,
                 private Finder::Host {
    Q_OBJECT

public:
    // The factory makes the input backend of every delivery, chosen by the program's entry.
    explicit TfrmMain(FillingJob::BackendFactory factory, QWidget *parent = nullptr);
    ~TfrmMain() override;

    const TfrmMainUi &ui() const { return m_ui; }

    static GroupPath groupPath(const QTreeWidgetItem *node);
    // The node of a group or subgroup by its path; null when the tree has none.
    static QTreeWidgetItem *GroupNode(const QTreeWidget *tree, const GroupPath &path);
    QStringList DataItems() const;
    Separator CurrentSeparator() const;
    // The custom separator's menu caption as the store keeps it: in English
    // whatever the language shown, so that a store reads the same in every one.
    QString StoredCustomCaption() const;
    TypingSpeed CurrentTypingSpeed() const;
    int CurrentPauseBetweenFieldsMs() const;
    FillingJob *fillingJob() const { return m_typingDrag->fillingJob(); }

    // The close request's work: saves the selected group's list unless it is read-only
    // or another program changed the group (then it may ask whose to keep). When the
    // save fails it asks whether to quit unsaved; false when the user chose to stay.
    bool FormCloseQuery();
    // A termination signal: saves what can be saved without asking anything; what
    // can't is lost, and stderr says why.
    void EndProgram();
    // The desktop session is ending: saves as EndProgram does, but the window stays
    // until the session manager ends the program, and a cancelled logout goes on.
    void SaveForSessionEnd();
    // A second start of the program asks for this window: out of the tray as the
    // tray's Open brings it, else out of the minimised state, and to the front.
    void BringToFront();
    // The small window that types from the library without this one: opened by the
    // one-instance channel (vellora-manager --pick).
    void ShowPicker();
    TPicker *picker() const { return m_picker; }
    QKeySequence PickerShortcut() const { return m_pickerKeys; }
    // Takes the keys for the picker on the whole desktop; false, saying why in the
    // status bar, when they cannot be had.
    bool SetPickerShortcut(const QKeySequence &keys);
    // Brings the window back and types the texts there, as Type into Previous Window does.
    void TypeIntoWindow(const QStringList &texts, std::uint32_t window);

    // The ends of drags out of the list and the tree. The views run them; they are
    // open so that a drop can be played without a display server that drags.
    // A drag cancelled by Escape types nothing, wherever the pointer is.
    void ltvDataEndDrag(QWidget *sender, const QPoint &at, bool cancelled = false);
    void tevGroupsDragDrop(QTreeWidgetItem *target);
    // True while data are dragged out of the list or the tree.
    bool Dragging() const { return m_typingDrag->dragging(); }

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
    void LoadTree(const QList<GroupTreeNode> &tree);
    void SortSiblings(QTreeWidgetItem *node);
    void tevGroupsChanging(QTreeWidgetItem *previous);
    void tevGroupsChange(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void SaveWithoutQuestions();
    QTreeWidgetItem *currentNode() const override;
    bool dragging() const override;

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
    // Adds items at the end of the list, selected, as New Data does; the last one,
    // or null when nothing was added.
    QListWidgetItem *AppendDataItems(const QStringList &texts);
    void mitEditDataClick();
    void mitDeleteDataClick();
    void mitSelectAllDataClick();
    void ltvDataChange();
    void ltvDataInsert();
    void ltvDataDeletion(int departing);

    // Finding data and groups (find_commands.cpp).
    void ConnectFind();
    bool Finding() const;
    void mitFindDataClick();
    // Saves the shown group as leaving it does, and into this index of the library.
    void SaveShownGroupInto(TFindMatchesModel *index);
    void CloseFind();
    QStringList FoundTexts() const;
    void saveListInto(TFindMatchesModel *index) override;
    void findingChanged(bool finding) override;
    void goTo(const GroupPath &path, int item, const QString &text) override;
    void focusList() override;
    void foundSelectionChanged() override;

    // The clipboard (clipboard_commands.cpp).
    void mitCopyDataClick();
    void mitPasteDataClick();

    // Separators (separator_commands.cpp).
    void mitSeparatorTabClick(QObject *sender);
    void mitSeparatorChangeCustomClick();
    void ShowCustomCharacter(const QString &c);
    void RestoreCustomCharacter();

    // Drags out of the list and the tree (drag_and_drop.cpp).
    void ConnectDragAndDrop(FillingJob::BackendFactory factory);
    void ltvDataStartDrag(QWidget *sender);
    QStringList DraggedTexts(const QWidget *sender) const;
    void AppEventMessage();
    DeliveryRequest dragRequest(const QWidget *source) const override;
    void showStatus(const QString &text) override;
    void showReason(const QString &text) override;
    void showPointer(const QString &at) override;
    void showMessage(const QString &text) override;

    // Typing into the window active before this one (previous_window_commands.cpp).
    void ConnectPreviousWindow();
    void mitTypeIntoPreviousClick();
    void mitPickerShortcutClick();
    void ConnectPickerShortcut();
    // The picker's Enter: into the window the user was in when they asked for it.
    void TypePicked(const QStringList &texts, const QString &what);
    // On Wayland: into whatever holds the keyboard focus once the picker is gone.
    void TypeWhereFocusIs(const QStringList &texts);

    // Export and import of .reg files, CSV and snippet files (import_export_commands.cpp).
    void mitFileClick();
    void SaveShownGroup();
    void mitExportLibraryClick();
    void mitExportGroupClick();
    void mitExportGroupCsvClick();
    void ExportKey(const QString &key, const QString &caption, const QString &suggested);
    // The folder the file dialogs open in.
    QString FileFolder() const;
    void mitImportClick();
    void ReloadTree();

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

    // Window settings: placement, listed properties, toolbar positions (stored_properties.cpp).
    void MakeSettings();
    void RestoreSettings();
    void SaveSettings(bool destroying);
    void LoadToolbarPositions();
    void SaveToolbarPositions();

    TfrmMainUi m_ui;
    std::unique_ptr<ShownGroup> m_shownGroup;
    // Set while the tree's selection is put back after a failed save.
    bool m_revertingSelection = false;
    // The node Delete is removing: it is not saved on the way out.
    QTreeWidgetItem *m_deletingNode = nullptr;
    bool m_shownOnce = false;
    bool m_showPending = false;
    // The user chose to quit although the list could not be saved.
    bool m_quitUnsaved = false;
    TypingDrag *m_typingDrag = nullptr;
    X11ActiveWindowWatch *m_previousWindow = nullptr; // none where no X display says
    TPicker *m_picker = nullptr; // a window of its own, made when first asked for
    GlobalShortcut *m_pickerHotkey = nullptr; // none where the desktop alone binds --pick
    QKeySequence m_pickerKeys;
    std::uint32_t m_pickTarget = 0; // on X11, the window active when it was asked for
    Finder *m_finder = nullptr;
    std::unique_ptr<WindowSettings> m_settings;
    // The groups panel's width, kept while the panel is hidden.
    int m_groupsPanelWidth = 160;
    QString m_fileFolder; // of the last file imported or exported
};
