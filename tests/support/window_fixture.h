#pragma once

// Helpers for tests that drive the main window: the window on a store of its own
// with boxes that only record, finding nodes, answering in-place editors.

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "group_store.h"
#include "main_window.h"
#include "recording_backend.h"
#include "recording_dialogs.h"
#include "recording_launcher.h"
#include "registry.h"
#include "store_fixture.h"
#include "temp_home.h"

// What the recording backend of a fixture's windows was asked to do.
struct TRecording {
    QStringList log;
    TargetKind target = TargetKind::Window;
};

// One per test function: made in init(), dropped in cleanup(). The store starts
// empty of everything; the first window writes the sample unless the test made
// the groups root first (emptyStore()).
class TWindowFixture {
public:
    enum class TShown { No, Exposed, Active };

    TWindowFixture() = default;
    ~TWindowFixture() { closeWindow(); }

    // A store with the groups root and no groups, so that no sample is written.
    static void emptyStore() { StoreFixture::makeKeys({GroupStore::GroupsRoot}); }

    // A new window in place of the last one, which goes first (saving as it goes).
    TfrmMain &window(TShown shown = TShown::Active) { return window(recordingFactory(), shown); }
    TfrmMain &window(FillingJob::BackendFactory factory, TShown shown)
    {
        closeWindow();
        m_window = std::make_unique<TfrmMain>(std::move(factory));
        if (shown != TShown::No)
            m_window->show();
        if (shown == TShown::Exposed && !QTest::qWaitForWindowExposed(m_window.get()))
            qWarning("the window was not exposed");
        if (shown == TShown::Active) {
            m_window->activateWindow();
            if (!QTest::qWaitForWindowActive(m_window.get()))
                qWarning("the window did not become active");
        }
        return *m_window;
    }
    void closeWindow() { m_window.reset(); }
    // The window last made.
    TfrmMain &current() const { return *m_window; }

    FillingJob::BackendFactory recordingFactory() const
    {
        std::shared_ptr<TRecording> shared = recording;
        return [shared](const DeliveryRequest &) {
            auto backend = std::make_unique<TRecordingBackend>(&shared->log);
            backend->targetKind = shared->target;
            return backend;
        };
    }

    TTempHome home;
    TRecordingDialogs dialogs;
    // No window test starts a real program.
    TRecordingLauncher launcher;
    std::shared_ptr<TRecording> recording = std::make_shared<TRecording>();

private:
    std::unique_ptr<TfrmMain> m_window;
};

inline QTreeWidgetItem *findNode(QTreeWidget *tree, const GroupPath &path)
{
    return TfrmMain::GroupNode(tree, path);
}

// The texts of a node's children, or of the top-level nodes, in tree order.
inline QStringList nodeTexts(QTreeWidget *tree, QTreeWidgetItem *parent = nullptr)
{
    QStringList texts;
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i)
        texts << (parent ? parent->child(i) : tree->topLevelItem(i))->text(0);
    return texts;
}

// The in-place editor open in a view, if any.
inline QLineEdit *openEditor(QAbstractItemView *view)
{
    for (QLineEdit *edit : view->findChildren<QLineEdit *>())
        if (edit->isVisible())
            return edit;
    return nullptr;
}

// Types into the open editor and ends it with Return or Escape.
inline bool answerEditor(QAbstractItemView *view, const QString &text, Qt::Key key = Qt::Key_Return)
{
    QLineEdit *edit = openEditor(view);
    if (!edit)
        return false;
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, key);
    // The delegate commits on Return through a queued call.
    QCoreApplication::processEvents();
    return true;
}

inline QStringList storedItems(const GroupPath &node)
{
    QStringList items;
    GroupStore::LoadGroupData(node, items);
    return items;
}

inline QStringList storedGroups(const GroupPath &parent = {})
{
    return StoreFixture::keyNames(GroupStore::GroupsRoot + parent.join(QLatin1Char('\\')));
}

inline void writeGroup(const GroupPath &node, const QStringList &items)
{
    GroupStore::SaveGroupData(node, items);
}

// The first menu that holds an item, if any.
inline QMenu *menuOf(const QAction *item)
{
    for (QObject *holder : item->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(holder))
            return menu;
    return nullptr;
}

// Opens a menu as a click on it does: its enabling runs before it shows.
inline bool openMenu(QMenu *menu)
{
    menu->popup(QPoint(0, 0));
    return QTest::qWaitForWindowExposed(menu);
}

// Chooses an item as a user does: a menu's item with the keyboard in its opened
// menu, a toolbar button with a click. False when the item could not be chosen.
inline bool choose(QAction *item)
{
    if (QMenu *menu = menuOf(item)) {
        if (!openMenu(menu))
            return false;
        menu->setActiveAction(item);
        const bool active = menu->activeAction() == item;
        QTest::keyClick(menu, Qt::Key_Return);
        menu->close();
        return active;
    }
    for (QObject *holder : item->associatedObjects())
        if (auto *button = qobject_cast<QAbstractButton *>(holder); button && button->isVisible()) {
            const bool enabled = button->isEnabled();
            QTest::mouseClick(button, Qt::LeftButton);
            return enabled;
        }
    return false;
}

// A right click on a view's viewport as the desktop gives it: press, release and
// the context menu request. The popup it opens, if any; still open.
inline QMenu *rightClick(QAbstractItemView *view, const QPoint &at)
{
    QWidget *viewport = view->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &request);
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return popup && QTest::qWaitForWindowExposed(popup) ? popup : nullptr;
}

// A row of a table over the controls of commands: named after the control
// (kind "mit", "pit" or "tbb" and the command), whose name is the first column.
inline QTestData &controlRow(const char *kind, const char *command)
{
    const QString name = QLatin1String(kind) + QLatin1String(command);
    return QTest::newRow(qPrintable(name)) << name;
}

// The application's font at a point size while it lives (0 keeps the desktop's),
// for layouts that must fit their texts; rows of such a table name the sizes.
class TApplicationFont {
public:
    explicit TApplicationFont(int points) : m_desktop(QApplication::font())
    {
        QFont font = m_desktop;
        if (points)
            font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~TApplicationFont() { QApplication::setFont(m_desktop); }
    TApplicationFont(const TApplicationFont &) = delete;
    TApplicationFont &operator=(const TApplicationFont &) = delete;

    static void addRows(std::initializer_list<int> points)
    {
        QTest::addColumn<int>("points");
        for (int size : points)
            QTest::newRow(size ? qPrintable(QStringLiteral("%1 points").arg(size)) : "desktop font") << size;
    }

private:
    QFont m_desktop;
};
