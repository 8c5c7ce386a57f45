// The program as a native Wayland window under a headless sway: drags done
// with a virtual pointer of the test's own, typing through the compositor's
// virtual keyboard into a zenity form that is a native Wayland window too.
// No Escape here: sway sends no key to any client while a drag runs, so Escape
// never reaches the program (the X11 drags test that the drag watcher takes it).

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <linux/input-event-codes.h>
#include <thread>

#include "backend_choice.h"
#include "data_list.h"
#include "delivery.h"
#include "delivery_watch.h"
#include "groups_tree.h"
#include "main_window.h"
#include "picker.h"
#include "find_bar.h"
#include "status_bar.h"
#include "wayland/wayland_keymap.h"
#include "wayland_session.h"
#include "window_fixture.h"

using namespace GroupStore;

namespace {

TWaylandSession *session = nullptr;
TWaylandHand *hand = nullptr;

} // namespace

class TstWaylandDrag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void groupFillsForm_data();
    void groupFillsForm();
    void dropOnTheProgramTypesNothing_data();
    void dropOnTheProgramTypesNothing();
    void manyDistinctCharactersAcrossKeymaps_data();
    void manyDistinctCharactersAcrossKeymaps();
    void pickerTypesWhereTheFocusGoesBack_data();
    void pickerTypesWhereTheFocusGoesBack();

private:
    bool openWindow();
    // Where a point of one of the window's widgets is on the screen.
    QPoint onScreen(const QWidget *widget, QPoint p) const { return m_origin + widget->mapTo(widget->window(), p); }
    QPoint rowCentre(int row) const
    {
        QListWidget *list = ui().ltvData;
        return onScreen(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    QPoint nodeCentre(const QString &name) const
    {
        QTreeWidget *tree = ui().tevGroups;
        return onScreen(tree->viewport(), tree->visualItemRect(findNode(tree, {name})).center());
    }
    // Runs the hand's moves on a thread of its own while this thread runs the
    // drag's event loop, then waits for the drop and the typing to end.
    bool dragAndWait(const std::function<void(TWaylandHand &)> &moves);
    const TfrmMainUi &ui() const { return m_fixture->current().ui(); }

    std::optional<TWindowFixture> m_fixture;
    std::optional<TDragWatch> m_drags;
    QPoint m_origin;
};

void TstWaylandDrag::initTestCase()
{
    if (!TWaylandSession::installed(TWaylandSession::TCompositor::Sway))
        QSKIP("sway is not installed");
    QVERIFY2(session->isRunning(), qPrintable(session->error()));
    QVERIFY2(hand->isReady(), "sway gave the test no virtual pointer and keyboard");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

void TstWaylandDrag::init()
{
    m_fixture.emplace();
    TWindowFixture::emptyStore();
    writeGroup({"Contact"}, {});
    writeGroup({"Letters"}, {"Alpha", "Bravo", "Zoë"});
}

void TstWaylandDrag::cleanup()
{
    m_drags.reset();
    m_fixture.reset();
}

bool TstWaylandDrag::openWindow()
{
    TfrmMain &window = m_fixture->window(platformBackendFactory(QGuiApplication::platformName()), TWindowFixture::TShown::No);
    m_drags.emplace(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // sway gives a program no shortcut of its own: the window says so as it starts,
    // in the panel the drops speak in.
    if (!QTest::qWaitFor([&] { return !ui().stbManager->reason().isEmpty(); }, 15000))
        return false;
    ui().stbManager->releaseReason();
    const QString me = QStringLiteral("[pid=%1] ").arg(QCoreApplication::applicationPid());
    if (session->waitForWindow(QCoreApplication::applicationPid()).isNull())
        return false;
    if (!session->command(me + QStringLiteral("resize set 560 700")) || !session->command(me + QStringLiteral("move position 40 120")))
        return false;
    // Clear of the form, which stands at x 700.
    return QTest::qWaitFor([&] {
        const QRect r = session->waitForWindow(QCoreApplication::applicationPid(), 500);
        m_origin = r.topLeft();
        return r.size() == QSize(560, 700) && window.size() == r.size() && r.topLeft() == QPoint(40, 120);
    }, 10000);
}

bool TstWaylandDrag::dragAndWait(const std::function<void(TWaylandHand &)> &moves)
{
    const int before = m_drags->dragsEnded();
    std::thread thread([&] { moves(*hand); });
    const bool ended = m_drags->waitForDrop(before, 60000);
    thread.join();
    return ended;
}

void TstWaylandDrag::groupFillsForm_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("Latin") << QStringList{"ASCII", "Spaß äöüß øØ àáâãäç", "Čecha Řeka"};
    QTest::newRow("Cyrillic, CJK, emoji") << QStringList{"Привет", "天地玄黄", "😀"};
}

void TstWaylandDrag::groupFillsForm()
{
    QFETCH(QStringList, items);
    writeGroup({"Contact"}, items);
    QVERIFY(openWindow());
    TWaylandForm form(*session, {"Name", "Company", "Mail"});
    QVERIFY2(form.isReady(), "zenity did not show its form");

    // Panel 2 while the pointer is over the window, and over the form.
    std::atomic_bool overForm{false};
    QStringList readoutInside, readoutOutside;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        if (!m_fixture->current().Dragging())
            return;
        (overForm ? readoutOutside : readoutInside).append(ui().stbManager->panelText(2));
    });
    look.start(10);
    const QPoint from = nodeCentre(QStringLiteral("Contact"));
    QVERIFY(dragAndWait([&](TWaylandHand &h) {
        h.moveTo(from);
        QThread::msleep(100);
        h.button(true);
        QThread::msleep(100);
        h.glide(from, from + QPoint(0, 200));
        QThread::msleep(100);
        h.glide(from + QPoint(0, 200), form.firstEntry());
        QThread::msleep(150);
        overForm = true;
        QThread::msleep(150);
        h.button(false);
    }));
    look.stop();
    QVERIFY2(ui().stbManager->panelText(0).isEmpty(), qPrintable(ui().stbManager->panelText(0)));
    QVERIFY(ui().stbManager->panelText(2).isEmpty());
    QVERIFY(!readoutInside.filter(QLatin1String(", ")).isEmpty());
    QVERIFY2(readoutOutside.filter(QLatin1String(", ")).isEmpty(), qPrintable(readoutOutside.join(QLatin1Char('/'))));

    // A key of another keyboard afterwards types what its own keymap says.
    hand->tap(KEY_X);
    hand->click(form.okButton());
    QCOMPARE(form.result(), items.join(QLatin1Char('|')) + QLatin1Char('x'));
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
}

void TstWaylandDrag::dropOnTheProgramTypesNothing_data()
{
    QTest::addColumn<QString>("onto");
    QTest::addColumn<QString>("said"); // in panel 0
    QTest::newRow("the list") << "list" << "";
    QTest::newRow("another group") << "Contact" << "";
    // Typed into the menu, letters would run its commands.
    QTest::newRow("the menu bar") << "menu" << "Dropped on the program's own window; nothing was typed.";
}

void TstWaylandDrag::dropOnTheProgramTypesNothing()
{
    QFETCH(QString, onto);
    QFETCH(QString, said);
    QVERIFY(openWindow());
    ui().tevGroups->setCurrentItem(findNode(ui().tevGroups, {"Letters"}));
    QListWidget *list = ui().ltvData;
    list->item(0)->setSelected(true);
    QMenuBar *bar = m_fixture->current().menuBar();
    const QPoint to = onto == QLatin1String("list")   ? onScreen(list->viewport(), {list->viewport()->width() / 2, list->viewport()->height() - 10})
                      : onto == QLatin1String("menu") ? onScreen(bar, {bar->width() - 20, bar->height() / 2})
                                                      : nodeCentre(onto);
    QSignalSpy typing(m_fixture->current().findChild<FillingJob *>(), &FillingJob::statusChanged);
    const QPoint from = rowCentre(0);
    QVERIFY(dragAndWait([&](TWaylandHand &h) { h.drag(from, to); }));
    QCOMPARE(typing.count(), 0);
    QCOMPARE(ui().stbManager->panelText(0), said);
    QVERIFY(ui().stbManager->panelText(2).isEmpty());
    // Onto a group the data move there, as on X11.
    const bool moved = onto == QLatin1String("Contact");
    const QStringList left = moved ? QStringList{"Bravo", "Zoë"} : QStringList{"Alpha", "Bravo", "Zoë"};
    QCOMPARE(m_fixture->current().DataItems(), left);
    QCOMPARE(storedItems({"Contact"}), moved ? QStringList{"Alpha"} : QStringList());
}

// The picker, opened while the form holds the focus: Enter types into the window
// sway gives the focus back to, with no click; when that is the program's own
// window nothing is typed, there or anywhere.
void TstWaylandDrag::pickerTypesWhereTheFocusGoesBack_data()
{
    QTest::addColumn<bool>("fromForm");
    QTest::newRow("from the form") << true;
    QTest::newRow("from the program's window") << false;
}

void TstWaylandDrag::pickerTypesWhereTheFocusGoesBack()
{
    QFETCH(bool, fromForm);
    writeGroup({"Signup"}, {"Jane", "Zoë", "jane@example.org"});
    QVERIFY(openWindow());
    TWaylandForm form(*session, {"Name", "Company", "Mail"});
    QVERIFY2(form.isReady(), "zenity did not show its form");
    TfrmMain &window = m_fixture->current();
    hand->click(fromForm ? form.firstEntry() : onScreen(ui().tevGroups->viewport(), {20, 20}));
    if (fromForm)
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::applicationState() != Qt::ApplicationActive, 10000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), 10000);
    window.ShowPicker();
    TPicker *picker = window.picker();
    QTRY_VERIFY_WITH_TIMEOUT(picker->isActiveWindow(), 10000);
    for (std::uint32_t key : {KEY_S, KEY_I, KEY_G, KEY_N, KEY_U, KEY_P})
        hand->tap(key);
    QTRY_COMPARE_WITH_TIMEOUT(picker->query()->text(), QStringLiteral("signup"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->model()->isFilling() && picker->model()->rowCount() > 0, 10000);
    QSignalSpy finished(window.findChild<FillingJob *>(), &FillingJob::finished);
    const QStringList shownBefore = window.DataItems();
    hand->tap(KEY_ENTER);
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isVisible(), 10000);
    if (fromForm) {
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<FillingJob *>()->isRunning(), 10000);
        QVERIFY2(ui().stbManager->panelText(0).isEmpty(), qPrintable(ui().stbManager->panelText(0)));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(ui().stbManager->reason().contains(QStringLiteral("came back to Vellora Manager")), 10000);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(window.DataItems(), shownBefore);
    }
    hand->click(form.okButton());
    QCOMPARE(form.result(), fromForm ? QStringLiteral("Jane|Zoë|jane@example.org") : QStringLiteral("||"));
}

void TstWaylandDrag::manyDistinctCharactersAcrossKeymaps_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("Fastest") << int(TypingSpeed::Fastest);
    QTest::newRow("Slow") << int(TypingSpeed::Slow);
}

// More characters than one keymap holds: the keymap changes in the middle of an
// item, and the Tab right after the change must still move to the next field.
void TstWaylandDrag::manyDistinctCharactersAcrossKeymaps()
{
    QFETCH(int, speed);
    // The last of them takes a keymap of its own, and the Tab follows at once.
    QString many;
    for (int i = 0; i <= TypingKeymap::CharacterKeys; ++i)
        many += QChar(0x4E00 + i * 3);
    const QStringList texts{many, QStringLiteral("Zoë")};
    TWaylandForm form(*session, {"First", "Second"});
    QVERIFY2(form.isReady(), "zenity did not show its form");
    hand->moveTo(form.firstEntry());

    FillingJob job(platformBackendFactory(QGuiApplication::platformName()));
    QSignalSpy finished(&job, &FillingJob::finished);
    DeliveryRequest request;
    request.texts = texts;
    request.separator = Separator::tab();
    request.speed = TypingSpeed(speed);
    QVERIFY(job.start(request));
    QVERIFY(QTest::qWaitFor([&] { return finished.count() == 1; }, 60000));
    const DeliveryResult result = finished.first().first().value<DeliveryResult>();
    QVERIFY2(result.ok(), qPrintable(result.message));
    hand->click(form.okButton());
    QCOMPARE(form.result(), texts.join(QLatin1Char('|')));
}

int main(int argc, char *argv[])
{
    // The compositor comes first: the application connects to it.
    std::optional<TWaylandSession> sway;
    std::optional<TWaylandHand> seatHand;
    if (TWaylandSession::installed(TWaylandSession::TCompositor::Sway)) {
        sway.emplace(TWaylandSession::TCompositor::Sway);
        sway->hostThisProcess();
        seatHand.emplace(sway->socket());
        session = &*sway;
        hand = &*seatHand;
    }
    QApplication app(argc, argv);
    TstWaylandDrag test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland_drag.moc"
