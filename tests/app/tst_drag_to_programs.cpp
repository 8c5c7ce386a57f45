// The program as a user meets it: its own window on a private X server, real
// pointer drags out of the tree and the list, and real programs that receive the
// typing (xterm, a zenity form).

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

#include "data_list.h"
#include "delivery.h"
#include "delivery_watch.h"
#include "find_bar.h"
#include "groups_tree.h"
#include "main_window.h"
#include "registry.h"
#include "status_bar.h"
#include "window_fixture.h"
#include "x11/x11_backend.h"
#include "x_session.h"

#include <xkbcommon/xkbcommon-keysyms.h>

using namespace GroupStore;

namespace {

// Set by main before the tests run. It points to a local of main, which outlives them all.
TXSession *session = nullptr;

// Screen position of a node's middle, for the real pointer. visualItemRect counts from the
// viewport, so the viewport does the mapping and not the tree, whose frame would shift the point.
QPoint nodeCentre(QTreeWidget *tree, QTreeWidgetItem *node)
{
    return tree->viewport()->mapToGlobal(tree->visualItemRect(node).center());
}

// The same for a list row, which must exist and be scrolled into view for the pointer to hit it.
QPoint rowCentre(QListWidget *list, int row)
{
    return list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).center());
}

} // namespace

// A test first writes any groups of its own, opens the window, starts the program that is to
// receive the typing, drags with the X pointer, and then compares what arrived there with the
// window and the store.
class TstDragToPrograms : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupFillsForm_data();
    void groupFillsForm();
    void selectedItemsIntoTerminal_data();
    void selectedItemsIntoTerminal();
    void foundMatchesIntoTerminal();
    void dropOnGroupMovesData();
    void dropOnBareDesktopTypesNothing();
    void dragOverGroupHighlightsIt();
    void dropInsideTheViewsDoesNothing_data();
    void dropInsideTheViewsDoesNothing();
    void dropOnTheMenuBarRunsNothing_data();
    void dropOnTheMenuBarRunsNothing();
    void escapeCancelsTheDrag_data();
    void escapeCancelsTheDrag();

private:
    // Drags with the real pointer from a thread of its own while this thread runs
    // the event loop that the drag needs, then waits for the drop and the typing to end.
    bool dragAndWait(QPoint from, QPoint to);
    bool selectGroup(const QString &name);
    // After the store holds the test's groups: the window saves the list it shows.
    bool openWindow();

    // Usable only after openWindow, which creates the window that current() returns.
    const TfrmMainUi &ui() const { return m_fixture->current().ui(); }

    std::optional<TWindowFixture> m_fixture;
    // Declared after the fixture, so it is also destroyed before the window it watches.
    std::optional<TDragWatch> m_drags;
};

// Prepares the store but opens no window, so that a test can still write groups of its own first.
void TstDragToPrograms::init()
{
    QVERIFY2(session && session->isRunning(), session ? qPrintable(session->error()) : "no X session");
    // An earlier row may have left another layout behind.
    QVERIFY(session->setLayout(QStringLiteral("us")));
    m_fixture.emplace();
    TWindowFixture::emptyStore();
    writeGroup({"Contact"}, {});
    // The ë in Zoë is not on the us layout, so typing this item needs a key bound for it.
    writeGroup({"Letters"}, {"Alpha", "Bravo", "Charlie", "Zoë"});
    writeGroup({"Target"}, {"x"});
}

bool TstDragToPrograms::openWindow()
{
    // The X11 backend: real typing into real programs.
    TfrmMain &window = m_fixture->window(x11BackendFactory(), TWindowFixture::TShown::No);
    // The watch is attached while the window is still hidden, so it is in place before any drag
    // can begin.
    m_drags.emplace(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // Clear of the other programs: xterm at the top left, zenity in the middle.
    window.setGeometry(820, 60, 420, 520);
    // Drag points are worked out from where the window stands, so no test goes on until it reports
    // the new position.
    return QTest::qWaitFor([&window] { return window.geometry().topLeft() == QPoint(820, 60); });
}

void TstDragToPrograms::cleanup()
{
    m_drags.reset();
    m_fixture.reset();
}

bool TstDragToPrograms::dragAndWait(QPoint from, QPoint to)
{
    // Read before the pointer starts. A quick drag could otherwise end before the count is taken,
    // and the wait below would be for a second drag that never comes.
    const int before = m_drags->dragsEnded();
    std::thread hand([&] {
        // The pointer is created and used on this thread only. The points are captured by
        // reference, which holds because the thread is joined before the function returns.
        TXPointer pointer(session->display());
        pointer.drag(from, to);
    });
    const bool ended = m_drags->waitForDrop(before, 60000);
    // Joined even when the wait has timed out: destroying a std::thread that is still joinable
    // ends the process.
    hand.join();
    return ended;
}

bool TstDragToPrograms::selectGroup(const QString &name)
{
    QTreeWidgetItem *node = findNode(ui().tevGroups, {name});
    // A missing group makes the calling test fail, where a null current item would merely clear
    // the current group.
    if (!node)
        return false;
    ui().tevGroups->setCurrentItem(node);
    return true;
}

void TstDragToPrograms::groupFillsForm_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("ASCII") << "us" << QStringList{"Jane", "Acme Ltd", "jane@example.org"};
    // The Tab right after a character the layout lacks must still reach the next field.
    QTest::newRow("non-ASCII first") << "us" << QStringList{"Zoë Müller", "Acme Ltd", "zoe@example.org"};
    // Cyrillic, Chinese and an emoji have no keys on the German layout. The emoji also takes two
    // QChars, so it must not be split while typing.
    QTest::newRow("non-ASCII first, de") << "de" << QStringList{"Čecha Řeka", "Привет", "天地玄黄 😀"};
}

void TstDragToPrograms::groupFillsForm()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, items);
    // Switched before the window and the form are opened, so both start under the layout of this
    // row.
    QVERIFY(session->setLayout(layout));
    writeGroup({"Contact"}, items);
    QVERIFY(openWindow());
    TZenityForm form(*session, QStringLiteral("vellora-drag-form"), {"Name", "Company", "Mail"});
    QVERIFY2(form.isReady(), "zenity did not show its form");
    // The form must lie clear of the window, or the drop could land on the program itself, which
    // types nothing.
    QVERIFY2(!form.rect().intersects(m_fixture->current().frameGeometry()),
             qPrintable(QStringLiteral("form %1,%2 %3x%4 under the window").arg(form.rect().x()).arg(form.rect().y())
                            .arg(form.rect().width()).arg(form.rect().height())));

    // The dragged node becomes the selected group as the press lands on it.
    QTreeWidgetItem *contact = findNode(ui().tevGroups, {"Contact"});
    // The drop clicks into the first entry, and the separators between the items carry the typing
    // on to the next two.
    QVERIFY(dragAndWait(nodeCentre(ui().tevGroups, contact), form.firstEntry()));
    QCOMPARE(ui().tevGroups->currentItem(), contact);
    QVERIFY2(ui().stbManager->panelText(0).isEmpty(), qPrintable(ui().stbManager->panelText(0)));
    QVERIFY(ui().stbManager->panelText(2).isEmpty());

    TXPointer(session->display()).click(form.okButton());
    QCOMPARE(form.result(), items.join(QLatin1Char('|')));
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
}

void TstDragToPrograms::selectedItemsIntoTerminal_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QByteArray>("typed");
    // Only the selected items, in list order; xterm in raw mode hands on every byte.
    QTest::newRow("Tab") << "mitSeparatorTab" << "" << QByteArray("Alpha\tCharlie\tZo\xc3\xab");
    // Return arrives as a carriage return, since a terminal in raw mode does not turn it into a
    // newline.
    QTest::newRow("Return") << "mitSeparatorReturn" << "" << QByteArray("Alpha\rCharlie\rZo\xc3\xab");
    QTest::newRow("Space") << "mitSeparatorSpace" << "" << QByteArray("Alpha Charlie Zo\xc3\xab");
    // The euro sign is three bytes in UTF-8. The literal is broken up after each of them because
    // the C of Charlie is a hex digit too and would be read as part of the escape before it.
    QTest::newRow("custom off the layout") << "mitSeparatorCustom" << "€"
                                           << QByteArray("Alpha\xe2\x82\xac" "Charlie\xe2\x82\xac" "Zo\xc3\xab");
}

void TstDragToPrograms::selectedItemsIntoTerminal()
{
    QFETCH(QString, separator);
    QFETCH(QString, custom);
    QFETCH(QByteArray, typed);
    QVERIFY(openWindow());
    if (!custom.isEmpty()) {
        // The fixture's dialogs answer in place of a user, so the answer has to be ready before
        // the command asks for it.
        m_fixture->dialogs.customAnswer = custom;
        ui().mitSeparatorChangeCustom->trigger();
    }
    m_fixture->current().findChild<QAction *>(separator)->trigger();
    // The capture is told how many bytes to expect, not characters: the Tab row is 5 + 1 + 7 + 1 +
    // 4 = 18, with ë counted twice.
    TXtermCapture xterm(*session, typed.size());
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));

    QVERIFY(selectGroup(QStringLiteral("Letters")));
    QListWidget *list = ui().ltvData;
    list->clearSelection();
    // Selected out of order on purpose, while the expected bytes follow the list.
    for (int row : {3, 0, 2})
        list->item(row)->setSelected(true);
    // The press lands on Charlie, which is already selected, so the drag can start with the
    // selection as it stands.
    QVERIFY(dragAndWait(rowCentre(list, 2), xterm.center()));
    QCOMPARE(xterm.read(), typed);
    // Typing moves nothing: the list and the store keep every item.
    QCOMPARE(m_fixture->current().DataItems(), (QStringList{"Alpha", "Bravo", "Charlie", "Zoë"}));
}

// Matches of the find bar drag out as list items do, typed in the order shown.
void TstDragToPrograms::foundMatchesIntoTerminal()
{
    QVERIFY(openWindow());
    // Only an active window passes the keys typed below on to the find bar.
    m_fixture->current().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture->current()));
    const QByteArray typed("Bravo\tZo\xc3\xab");
    TXtermCapture xterm(*session, typed.size());
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    ui().mitSeparatorTab->trigger();
    ui().mitFindData->trigger();
    QTest::keyClicks(ui().pnlFind->edit(), QStringLiteral("o"));
    QTreeView *found = ui().lvwFound;
    QAbstractItemModel *model = found->model();
    // Retries while events are processed, since the matches need not be there as soon as the key
    // is typed.
    QTRY_COMPARE(model->rowCount(), 3); // Contact, Bravo, Zoë
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("Zoë"));
    // Picked from the bottom up, to show that the typing follows the order shown and not the order
    // of picking.
    for (int row : {2, 1})
        found->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QPoint from = found->viewport()->mapToGlobal(found->visualRect(model->index(1, 0)).center());
    QVERIFY(dragAndWait(from, xterm.center()));
    QCOMPARE(xterm.read(), typed);
    // Dragging the matches out must not close the list of results.
    QVERIFY(found->isVisible());
}

void TstDragToPrograms::dropOnGroupMovesData()
{
    QVERIFY(openWindow());
    QVERIFY(selectGroup(QStringLiteral("Letters")));
    QListWidget *list = ui().ltvData;
    list->clearSelection();
    list->item(1)->setSelected(true);
    list->item(3)->setSelected(true);
    QTreeWidgetItem *target = findNode(ui().tevGroups, {"Target"});
    // The drag starts on Zoë, the lower of the two selected rows, yet Bravo has to arrive first.
    QVERIFY(dragAndWait(rowCentre(list, 3), nodeCentre(ui().tevGroups, target)));
    QCOMPARE(m_fixture->current().DataItems(), (QStringList{"Alpha", "Charlie"}));
    // In their order in the list.
    QCOMPARE(storedItems({"Target"}), (QStringList{"x", "Bravo", "Zoë"}));
    // The drop only passes items to Target; Letters stays the group shown.
    QCOMPARE(ui().tevGroups->currentItem()->text(0), QStringLiteral("Letters"));
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
}

void TstDragToPrograms::dropOnBareDesktopTypesNothing()
{
    QVERIFY(openWindow());
    QVERIFY(selectGroup(QStringLiteral("Letters")));
    ui().ltvData->item(0)->setSelected(true);
    const QPoint bare(1270, 1010);
    // Checks the ground the test stands on: 0 means that no program's window lies at this point.
    QCOMPARE(session->topLevelAt(bare), quint32(0));
    QVERIFY(dragAndWait(rowCentre(ui().ltvData, 0), bare));
    QCOMPARE(m_fixture->dialogs.messages, QStringList{FillingTexts::noWindow()});
    QVERIFY(ui().stbManager->panelText(0).isEmpty());
}

void TstDragToPrograms::dragOverGroupHighlightsIt()
{
    QVERIFY(openWindow());
    QVERIFY(selectGroup(QStringLiteral("Letters")));
    QListWidget *list = ui().ltvData;
    TGroupsTree *tree = ui().tevGroups;
    list->item(0)->setSelected(true);
    QTreeWidgetItem *target = findNode(tree, {"Target"});
    QTreeWidgetItem *other = findNode(tree, {"Contact"});
    const QPoint row = rowCentre(list, 0);

    const int before = m_drags->dragsEnded();
    // The two flags tie the threads together: looked tells the pointer that the picture is taken,
    // released tells this thread that the button is up.
    std::atomic_bool looked{false}, released{false};
    std::thread hand([&] {
        TXPointer pointer(session->display());
        pointer.moveTo(row);
        QThread::msleep(100);
        pointer.button(true);
        pointer.glide(row, nodeCentre(tree, target));
        // Holds the pointer still over the node for up to 500 × 10 ms = 5 seconds. The limit sees
        // to it that the button comes up, and the drag ends, even if the highlight never shows.
        for (int i = 0; i < 500 && !looked; ++i)
            QThread::msleep(10);
        // Back onto the list, where a drop does nothing.
        pointer.glide(nodeCentre(tree, target), row);
        pointer.button(false);
        released = true;
    });
    // The drag runs its own event loop: only a timer gets to look in the meantime.
    QImage seen;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        if (tree->dropTarget() != target)
            return;
        // The picture is taken while the pointer rests on the node, because the highlight is gone
        // once the drag is over.
        seen = tree->viewport()->grab().toImage();
        looked = true;
        look.stop();
    });
    look.start(20);
    // Waiting this way keeps the event loop running, which both the drag and the timer depend on.
    QVERIFY(QTest::qWaitFor([&] { return released.load(); }, 20000));
    hand.join();
    QVERIFY(m_drags->waitForDrop(before, 20000));

    QVERIFY2(looked, "the drop target never became the node under the pointer");
    const QColor highlight = tree->palette().color(QPalette::Highlight);
    // Reads one pixel at the node's left edge, at half its height, from the picture taken during
    // the drag and not from the tree as it is now.
    const auto leftEdge = [&](QTreeWidgetItem *node) {
        const QRect r = tree->visualItemRect(node);
        return QColor(seen.pixel(r.left(), r.center().y()));
    };
    QCOMPARE(leftEdge(target), highlight);
    // Only the node under the pointer may be highlighted, not the whole tree.
    QVERIFY(leftEdge(other) != highlight);
    QCOMPARE(tree->dropTarget(), nullptr);
    QCOMPARE(storedItems({"Target"}), QStringList{"x"});
    QCOMPARE(m_fixture->current().DataItems(), (QStringList{"Alpha", "Bravo", "Charlie", "Zoë"}));
}

void TstDragToPrograms::dropInsideTheViewsDoesNothing_data()
{
    QTest::addColumn<QString>("from"); // a group, or "row" for the first item of Letters
    QTest::addColumn<QString>("to");   // a group, or "list"
    QTest::newRow("group onto another group") << "Letters" << "Target";
    QTest::newRow("group onto the list") << "Letters" << "list";
    QTest::newRow("data onto the list") << "row" << "list";
}

void TstDragToPrograms::dropInsideTheViewsDoesNothing()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QVERIFY(openWindow());
    QVERIFY(selectGroup(QStringLiteral("Letters")));
    TGroupsTree *tree = ui().tevGroups;
    QListWidget *list = ui().ltvData;
    list->item(0)->setSelected(true);
    const QPoint start = from == QLatin1String("row") ? rowCentre(list, 0) : nodeCentre(tree, findNode(tree, {from}));
    // Into the list's empty space below the items.
    const QWidget *listArea = list->viewport();
    // Ten pixels above the lower edge of the list, which the four items of Letters leave free.
    const QPoint end = to == QLatin1String("list")
                           ? listArea->mapToGlobal(QPoint(listArea->width() / 2, listArea->height() - 10))
                           : nodeCentre(tree, findNode(tree, {to}));
    // A delivery reports its status from the moment it starts, so a count of zero shows that none
    // began.
    QSignalSpy typing(m_fixture->current().findChild<FillingJob *>(), &FillingJob::statusChanged);
    QVERIFY(dragAndWait(start, end));
    QCOMPARE(typing.count(), 0);
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Letters"));
    QCOMPARE(m_fixture->current().DataItems(), (QStringList{"Alpha", "Bravo", "Charlie", "Zoë"}));
    QCOMPARE(storedItems({"Target"}), QStringList{"x"});
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
    QVERIFY(ui().stbManager->panelText(2).isEmpty());
}

void TstDragToPrograms::escapeCancelsTheDrag_data()
{
    QTest::addColumn<QString>("from"); // a group, or "row" for Zoë in Letters
    QTest::addColumn<QString>("over"); // where Escape is pressed and the button comes up
    QTest::newRow("data over the terminal") << "row" << "terminal";
    QTest::newRow("group over the terminal") << "Letters" << "terminal";
    QTest::newRow("data over the list") << "row" << "list";
    QTest::newRow("data over another group") << "row" << "Target";
}

void TstDragToPrograms::escapeCancelsTheDrag()
{
    QFETCH(QString, from);
    QFETCH(QString, over);
    QVERIFY(openWindow());
    // Room for the drag after the cancelled one only: whatever the cancelled one
    // typed would arrive first.
    TXtermCapture xterm(*session, 5);
    // The terminal has to be up before the end point is worked out, as its centre may be where
    // Escape is pressed.
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    QVERIFY(selectGroup(QStringLiteral("Letters")));
    TGroupsTree *tree = ui().tevGroups;
    QListWidget *list = ui().ltvData;
    list->clearSelection();
    // The layout lacks ë: a key is bound for it while the pointer moves.
    list->item(3)->setSelected(true);
    const QPoint start = from == QLatin1String("row") ? rowCentre(list, 3) : nodeCentre(tree, findNode(tree, {from}));
    const QWidget *listArea = list->viewport();
    const QPoint end = over == QLatin1String("terminal") ? xterm.center()
                       : over == QLatin1String("list")
                           ? listArea->mapToGlobal(QPoint(listArea->width() / 2, listArea->height() - 10))
                           : nodeCentre(tree, findNode(tree, {over}));
    const quint8 escape = session->keycodeOf(XKB_KEY_Escape);
    // A keycode of 0 would mean that no key of this layout gives Escape.
    QVERIFY(escape);
    // The reference for two checks: a difference during the drag means a key has been bound, and
    // equality afterwards means it has been given back.
    const std::vector<quint32> keymapBefore = session->coreKeymap();
    const auto *job = m_fixture->current().findChild<FillingJob *>();
    QSignalSpy typing(job, &FillingJob::statusChanged);
    QSignalSpy finished(job, &FillingJob::finished);

    const int before = m_drags->dragsEnded();
    std::atomic_bool bound{false}, released{false};
    std::thread hand([&] {
        TXPointer pointer(session->display());
        pointer.moveTo(start);
        QThread::msleep(100);
        pointer.button(true);
        QThread::msleep(100);
        pointer.glide(start, end);
        // Escape waits until a key is bound, up to 5 seconds, so that the cancelling has something
        // to undo.
        for (int i = 0; i < 500 && !bound; ++i)
            QThread::msleep(10);
        pointer.key(escape, true);
        pointer.key(escape, false);
        // The button stays down a little longer, so the cancelling is dealt with before the
        // release, which must not count as a drop.
        QThread::msleep(200);
        pointer.button(false);
        released = true;
    });
    // The drag runs its own event loop: only a timer gets to look in the meantime.
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        // The same keymap as before means nothing is bound yet, so the timer looks again 20 ms
        // later.
        if (session->coreKeymap() == keymapBefore)
            return;
        bound = true;
        look.stop();
    });
    look.start(20);
    // The result is kept and not verified at once: a failing QVERIFY returns immediately, and the
    // thread has to be joined first.
    const bool ended = QTest::qWaitFor([&] { return released.load(); }, 30000) && m_drags->waitForDrop(before, 30000);
    hand.join();
    QVERIFY(ended);

    QVERIFY2(bound, "no key was bound while the pointer moved");
    // The cancelled drag has to give back each key it bound and leave the keymap exactly as it
    // was.
    QVERIFY(session->coreKeymap() == keymapBefore);
    QCOMPARE(typing.count(), 0);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!m_fixture->current().Dragging());
    // Over the program's own views the pointer's hints take panel 0 back at once.
    if (over == QLatin1String("terminal"))
        QCOMPARE(ui().stbManager->panelText(0), FillingTexts::dragCancelled());
    QCOMPARE(ui().stbManager->panelText(2), QString());
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Letters"));
    QCOMPARE(m_fixture->current().DataItems(), (QStringList{"Alpha", "Bravo", "Charlie", "Zoë"}));
    QCOMPARE(storedItems({"Target"}), QStringList{"x"});
    QVERIFY(m_fixture->dialogs.messages.isEmpty());

    // The next drag types again.
    list->clearSelection();
    list->item(0)->setSelected(true);
    QVERIFY(dragAndWait(rowCentre(list, 0), xterm.center()));
    // These five bytes fill the capture. Had the cancelled drag typed Zoë, its bytes would have
    // come first and the comparison would fail.
    QCOMPARE(xterm.read(), QByteArray("Alpha"));
}

void TstDragToPrograms::dropOnTheMenuBarRunsNothing_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    // Typed into the menu, "d" would run Delete Group and "x" Exit.
    QTest::newRow("dog on Group") << "mitGroups" << "dog";
    QTest::newRow("x marks on File") << "mitFile" << "x marks";
}

void TstDragToPrograms::dropOnTheMenuBarRunsNothing()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    // Added to the three groups from init before the window opens, so it appears in the tree.
    writeGroup({"Words"}, {item});
    QVERIFY(openWindow());
    // Without the confirmation, a Delete Group set off by the typing would act at once and show up
    // in the group lists compared below.
    ui().mitConfirmDelete->setChecked(false);
    QVERIFY(selectGroup(QStringLiteral("Words")));
    QListWidget *list = ui().ltvData;
    list->item(0)->setSelected(true);
    auto *title = m_fixture->current().findChild<QMenu *>(menu);
    QVERIFY(title);
    QMenuBar *bar = m_fixture->current().menuBar();
    // The geometry of a menu's title is given in the menu bar's coordinates, so the bar maps it to
    // the screen.
    const QPoint end = bar->mapToGlobal(bar->actionGeometry(title->menuAction()).center());
    // Taken before the drop, to compare with the store afterwards.
    const QStringList groups = storedGroups();
    QSignalSpy typing(m_fixture->current().findChild<FillingJob *>(), &FillingJob::statusChanged);
    QVERIFY(dragAndWait(rowCentre(list, 0), end));
    QCOMPARE(typing.count(), 0);
    // Had the x run Exit, the window would be gone.
    QVERIFY(m_fixture->current().isVisible());
    // No menu may be left open either, as further typing would go to it.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(storedGroups(), groups);
    QCOMPARE(nodeTexts(ui().tevGroups), (QStringList{"Contact", "Letters", "Target", "Words"}));
    QCOMPARE(m_fixture->current().DataItems(), QStringList{item});
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
}

// Written out in place of QTEST_MAIN, which would create the application before there is a session
// to connect to.
int main(int argc, char *argv[])
{
    // The session comes first: the application connects to its display.
    TXSession x;
    session = &x;
    // Has to precede the QApplication, which picks its display when it is constructed. The locals
    // are destroyed in reverse order, so the session also outlasts the application.
    x.hostThisProcess();
    QApplication app(argc, argv);
    TstDragToPrograms test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drag_to_programs.moc"
