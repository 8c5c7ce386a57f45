// Typing into the window that was active before the program's own, on a private
// X server with a window manager: the shortcut pressed on the real keyboard, real
// programs that receive the typing (xterm, a zenity form), and the windows that
// go away or don't take the focus.

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "caption_panel.h"
#include "data_list.h"
#include "delivery.h"
#include "delivery_watch.h"
#include "groups_tree.h"
#include "main_window.h"
#include "status_bar.h"
#include "window_fixture.h"
#include "x11/x11_active_window.h"
#include "x11/x11_backend.h"
#include "x_session.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

TXSession *session = nullptr;

} // namespace

class TstPreviousWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // First: no other program has been active in the session yet.
    void ownWindowIsNeverThePrevious();
    void selectedItemsIntoTerminal_data();
    void selectedItemsIntoTerminal();
    void groupFromTheTreeFillsForm();
    void escapeBeforeTheKeysComeUpStops();
    void goneWindowGetsNothing();
    void windowThatRefusesFocusGetsNothing();

private:
    // The window on the right, clear of the other programs, then made active the
    // way a user does it: a click on it.
    bool openWindow();
    bool activateWithClick();
    // A click into another program, as the user was working there before; true
    // once the program has noticed that window become active.
    bool clickInto(QPoint p);
    // Ctrl+Shift+Return on the session's keyboard; the keys come up while the
    // command waits for them. Then waits for the typing to end.
    bool pressShortcutAndWait();
    bool pressShortcut(bool down);
    bool waitForTyping();
    bool selectGroup(const QString &name);

    TfrmMain &window() const { return m_fixture->current(); }
    const TfrmMainUi &ui() const { return window().ui(); }
    QString panel0() const { return ui().stbManager->panelText(0); }

    std::optional<TWindowFixture> m_fixture;
    std::optional<TDeliveryWatch> m_delivery;
};

void TstPreviousWindow::init()
{
    QVERIFY2(session && session->isRunning(), session ? qPrintable(session->error()) : "no X session");
    QVERIFY(session->setLayout(QStringLiteral("us")));
    m_fixture.emplace();
    TWindowFixture::emptyStore();
    writeGroup({"Contact"}, {"Zoë Müller", "Acme Ltd", "zoe@example.org"});
    writeGroup({"Letters"}, {"Alpha", "Bravo", "Charlie", "Zoë"});
}

void TstPreviousWindow::cleanup()
{
    m_delivery.reset();
    m_fixture.reset();
}

bool TstPreviousWindow::openWindow()
{
    TfrmMain &w = m_fixture->window(x11BackendFactory(), TWindowFixture::TShown::No);
    m_delivery.emplace(w.fillingJob());
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    w.setGeometry(820, 60, 420, 520);
    return QTest::qWaitFor([&w] { return w.geometry().topLeft() == QPoint(820, 60); });
}

bool TstPreviousWindow::activateWithClick()
{
    const QWidget *caption = ui().pnlDataView;
    TXPointer(session->display()).click(caption->mapToGlobal(caption->rect().center()));
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == &window(); }, 5000);
}

bool TstPreviousWindow::clickInto(QPoint p)
{
    const quint32 topLevel = session->topLevelAt(p);
    TXPointer(session->display()).click(p);
    const auto *watch = window().findChild<X11ActiveWindowWatch *>();
    return topLevel && watch && QTest::qWaitFor([topLevel, watch] {
        return session->focusedTopLevel() == topLevel && session->topLevelOf(watch->previousWindow()) == topLevel;
    }, 5000);
}

bool TstPreviousWindow::waitForTyping()
{
    return m_delivery->waitUntilSettled(30000);
}

bool TstPreviousWindow::pressShortcut(bool down)
{
    const QList<quint32> keys{XKB_KEY_Control_L, XKB_KEY_Shift_L, XKB_KEY_Return};
    bool ok = true;
    for (qsizetype i = 0; i < keys.size(); ++i)
        ok = session->fakeKey(keys.at(down ? i : keys.size() - 1 - i), down) && ok;
    return ok;
}

bool TstPreviousWindow::pressShortcutAndWait()
{
    if (!pressShortcut(true))
        return false;
    const auto *job = window().findChild<FillingJob *>();
    QSignalSpy said(job, &FillingJob::statusChanged);
    const bool started = QTest::qWaitFor([job] { return job->isRunning(); }, 3000);
    // Held a little longer than the command takes to start, as a hand does: all
    // that time the delivery waits for them, and nothing reaches the other window.
    const bool waited = !QTest::qWaitFor([&] { return !said.isEmpty(); }, 150);
    pressShortcut(false);
    if (!waited)
        qWarning("the delivery went on while the shortcut's keys were down");
    return started && waitForTyping() && waited;
}

bool TstPreviousWindow::selectGroup(const QString &name)
{
    QTreeWidgetItem *node = findNode(ui().tevGroups, {name});
    if (!node)
        return false;
    ui().tevGroups->setCurrentItem(node);
    return true;
}

void TstPreviousWindow::selectedItemsIntoTerminal_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QByteArray>("typed");
    // Only the selected items, in list order; xterm in raw mode hands on every byte.
    QTest::newRow("Tab") << "mitSeparatorTab" << QByteArray("Alpha\tCharlie\tZo\xc3\xab");
    QTest::newRow("Return") << "mitSeparatorReturn" << QByteArray("Alpha\rCharlie\rZo\xc3\xab");
}

void TstPreviousWindow::selectedItemsIntoTerminal()
{
    QFETCH(QString, separator);
    QFETCH(QByteArray, typed);
    QVERIFY(openWindow());
    window().findChild<QAction *>(separator)->trigger();
    TXtermCapture xterm(*session, typed.size(), QStringLiteral("vellora-previous"));
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    // The terminal made active as a user does it, then the program.
    QVERIFY(clickInto(xterm.center()));
    QVERIFY(activateWithClick());

    QVERIFY(selectGroup(QStringLiteral("Letters")));
    QListWidget *list = ui().ltvData;
    list->setFocus();
    list->clearSelection();
    for (int row : {3, 0, 2})
        list->item(row)->setSelected(true);
    const std::vector<quint32> keymapBefore = session->coreKeymap();
    QSignalSpy status(window().findChild<FillingJob *>(), &FillingJob::statusChanged);
    QVERIFY2(pressShortcutAndWait(), qPrintable(panel0()));

    QCOMPARE(xterm.read(), typed);
    // The window is named before the first key, and the texts as they go.
    QStringList said;
    for (const QList<QVariant> &args : status)
        said << args.at(0).toString();
    QCOMPARE(said.value(1), FillingTexts::typingInto(QStringLiteral("vellora-previous")));
    QCOMPARE(said.value(2), FillingTexts::sendingTo(QStringLiteral("Alpha"), QStringLiteral("vellora-previous")));
    QVERIFY2(panel0().isEmpty(), qPrintable(panel0()));
    // Everything put back: the keymap, and no key left down.
    QVERIFY(session->coreKeymap() == keymapBefore);
    QVERIFY(session->keysDown().empty());
    QCOMPARE(session->baseMods(), quint8(0));
    QCOMPARE(window().DataItems(), (QStringList{"Alpha", "Bravo", "Charlie", "Zoë"}));
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
}

void TstPreviousWindow::groupFromTheTreeFillsForm()
{
    QVERIFY(openWindow());
    TZenityForm form(*session, QStringLiteral("vellora-previous-form"), {"Name", "Company", "Mail"});
    QVERIFY2(form.isReady(), "zenity did not show its form");
    QVERIFY(!form.rect().intersects(window().frameGeometry()));
    QVERIFY(clickInto(form.firstEntry()));
    QVERIFY(activateWithClick());
    // From the tree, the whole group goes, whatever is selected in the list.
    QVERIFY(selectGroup(QStringLiteral("Contact")));
    ui().ltvData->clearSelection();
    ui().tevGroups->setFocus();
    QVERIFY2(pressShortcutAndWait(), qPrintable(panel0()));
    QVERIFY2(panel0().isEmpty(), qPrintable(panel0()));

    TXPointer(session->display()).click(form.okButton());
    QCOMPARE(form.result(), QStringLiteral("Zoë Müller|Acme Ltd|zoe@example.org"));
}

void TstPreviousWindow::escapeBeforeTheKeysComeUpStops()
{
    QVERIFY(openWindow());
    // Room for what the second try types only: anything of the first would come first.
    TXtermCapture xterm(*session, 5, QStringLiteral("vellora-escape"));
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    QVERIFY(clickInto(xterm.center()));
    QVERIFY(activateWithClick());
    QVERIFY(selectGroup(QStringLiteral("Letters")));
    ui().ltvData->setFocus();
    ui().ltvData->item(3)->setSelected(true);
    const std::vector<quint32> keymapBefore = session->coreKeymap();
    const auto *job = window().findChild<FillingJob *>();

    // Ctrl stays down, so the typing waits; Escape in the program's window stops it.
    QVERIFY(pressShortcut(true));
    QVERIFY(QTest::qWaitFor([job] { return job->isRunning(); }, 3000));
    QVERIFY(session->fakeKey(XKB_KEY_Return, false));
    QVERIFY(session->fakeKey(XKB_KEY_Shift_L, false));
    QVERIFY(session->fakeKey(XKB_KEY_Escape, true));
    QVERIFY(session->fakeKey(XKB_KEY_Escape, false));
    QVERIFY(waitForTyping());
    QVERIFY(session->fakeKey(XKB_KEY_Control_L, false));
    QCOMPARE(panel0(), FillingTexts::cancelled());
    QVERIFY(session->coreKeymap() == keymapBefore);
    QCOMPARE(QApplication::activeWindow(), &window());

    // The next try types again.
    ui().ltvData->clearSelection();
    ui().ltvData->item(0)->setSelected(true);
    QVERIFY2(pressShortcutAndWait(), qPrintable(panel0()));
    QCOMPARE(xterm.read(), QByteArray("Alpha"));
}

void TstPreviousWindow::goneWindowGetsNothing()
{
    QVERIFY(openWindow());
    std::optional<TXtermCapture> xterm;
    xterm.emplace(*session, 1, QStringLiteral("vellora-gone"));
    QVERIFY2(xterm->isReady(), qPrintable(xterm->error()));
    QVERIFY(clickInto(xterm->center()));
    QVERIFY(activateWithClick());
    xterm.reset();
    QVERIFY(QTest::qWaitFor([] { return !session->isClient(QStringLiteral("vellora-gone")); }));

    QVERIFY(selectGroup(QStringLiteral("Letters")));
    ui().ltvData->item(0)->setSelected(true);
    ui().ltvData->setFocus();
    const std::vector<quint32> keymapBefore = session->coreKeymap();
    // Through the menu this time.
    QVERIFY(choose(ui().mitTypeIntoPrevious));
    QVERIFY(waitForTyping());
    QCOMPARE(panel0(), FillingTexts::windowGone());
    QVERIFY(session->coreKeymap() == keymapBefore);
    QCOMPARE(QApplication::activeWindow(), &window());
    QVERIFY(m_fixture->dialogs.messages.isEmpty());
}

void TstPreviousWindow::windowThatRefusesFocusGetsNothing()
{
    QVERIFY(openWindow());
    QVERIFY(activateWithClick());
    // A window the window manager names as active but will not give the focus to.
    const quint32 stubborn = session->createUnmanagedWindow(QRect(20, 600, 200, 100));
    session->announceActive(stubborn);
    const auto *watch = window().findChild<X11ActiveWindowWatch *>();
    QVERIFY(watch);
    QTRY_COMPARE_WITH_TIMEOUT(watch->previousWindow(), stubborn, 5000);
    QVERIFY(selectGroup(QStringLiteral("Letters")));
    ui().ltvData->item(1)->setSelected(true);
    ui().ltvData->setFocus();
    const quint32 focusBefore = session->focusedTopLevel();
    QVERIFY(choose(ui().pitTypeIntoPrevious));
    QVERIFY(waitForTyping());
    QCOMPARE(panel0(), FillingTexts::windowRefusedFocus(QStringLiteral("untitled window")));
    // The focus stayed in the program, and none of the letters reached it.
    QCOMPARE(session->focusedTopLevel(), focusBefore);
    QCOMPARE(window().DataItems(), (QStringList{"Alpha", "Bravo", "Charlie", "Zoë"}));
    QVERIFY(session->keysDown().empty());
}

void TstPreviousWindow::ownWindowIsNeverThePrevious()
{
    // Only the program's own window was ever active: there is nothing to go back to.
    QVERIFY(openWindow());
    QVERIFY(activateWithClick());
    QVERIFY(selectGroup(QStringLiteral("Letters")));
    ui().ltvData->item(0)->setSelected(true);
    ui().ltvData->setFocus();
    QVERIFY(pressShortcut(true));
    QVERIFY(QTest::qWaitFor([this] { return panel0() == FillingTexts::noPreviousWindow(); }, 3000));
    QVERIFY(pressShortcut(false));
    QVERIFY(!window().findChild<FillingJob *>()->isRunning());
    QCOMPARE(window().DataItems(), (QStringList{"Alpha", "Bravo", "Charlie", "Zoë"}));
}

int main(int argc, char *argv[])
{
    // The session comes first: the application connects to its display.
    TXSession x;
    session = &x;
    x.hostThisProcess();
    QApplication app(argc, argv);
    TstPreviousWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_previous_window.moc"
