// Typing into xterm under a private Xvfb: the exact bytes must arrive, under
// several layouts, and the keymap must be as it was afterwards.

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <thread>

#include "signal_wait.h"
#include "x11_test_case.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-keysyms.h>

// Delivers texts to xterm windows on a test X server and compares the bytes the terminal received
// with the bytes the texts should give. The helpers build the texts and expected bytes; simple
// cases go through deliver(), while those that must cancel, move the focus or bind keys early run
// a FillingJob and watch its signals. The tests share m_session, so held keys, locks and a locked
// group have to be undone by the test that set them; init() puts back only the layout. Several
// tests snapshot the keymap before typing and require the same map, with no journal file left,
// afterwards.
Q_DECLARE_METATYPE(Separator)

namespace {

// What xterm in raw mode hands on for the keys: line breaks are typed as Return.
QByteArray terminalBytes(const QString &typed)
{
    // Replacing after the conversion is sound because no multi-byte UTF-8 character contains a
    // byte below 0x80. "a\tb\nc" becomes "a\tb\rc", with the Tab untouched. A CR LF pair would
    // come out as two CRs here, which is why the line break test spells out its bytes itself.
    QByteArray bytes = typed.toUtf8();
    bytes.replace('\n', '\r');
    return bytes;
}

QString separatorText(const Separator &s)
{
    // Return gives CR already, so terminalBytes() leaves it alone. A custom separator counts with
    // its first UTF-16 unit only, which is a whole character for the "§" and "ж" used below.
    switch (s.kind) {
    case Separator::Kind::Tab: return QStringLiteral("\t");
    case Separator::Kind::Return: return QStringLiteral("\r");
    case Separator::Kind::Space: return QStringLiteral(" ");
    case Separator::Kind::Custom: return s.custom.left(1);
    case Separator::Kind::None: return {};
    }
    return {};
}

QString printableAscii()
{
    QString s;
    // Runs from the space up to '~' (0x7e), 95 characters; 0x7f is DEL, a control character, and
    // stays out.
    for (char c = 0x20; c < 0x7f; ++c)
        s += QLatin1Char(c);
    return s;
}

// 40 distinct characters no Latin layout has, twice over: more than Xvfb's 19 spare keys.
QString manyDistinct()
{
    // The second pass runs backwards, so reuse distances differ: θ returns right after the space,
    // while А, typed first, returns as the 81st and last character. Reversing by UTF-16 unit is
    // fine because none of these letters needs a surrogate pair.
    const QString cyrillic = QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    const QString greek = QStringLiteral("αβγδεζηθ");
    QString reversed = cyrillic + greek;
    std::reverse(reversed.begin(), reversed.end());
    return cyrillic + greek + QStringLiteral(" ") + reversed;
}

QString longMixed()
{
    // A chunk has 38 characters, so the loop stops after 132 of them (5016) and the cut leaves
    // 5000. In UTF-8 that is 5262 bytes, since ü and ß take two each in 131 whole chunks; captures
    // must be sized by bytes, not by characters.
    const QString chunk = QStringLiteral("Lorem ipsum dolor sit amet, Grüße 42; ");
    QString s;
    while (s.size() < 5000)
        s += chunk;
    s.truncate(5000);
    return s;
}

} // namespace

class TstX11Typing : public TX11TestCase {
    Q_OBJECT

private slots:
    void init();

    void exactText_data();
    void exactText();
    void eachLineBreakIsOneReturn_data();
    void eachLineBreakIsOneReturn();
    void capsAndNumLockDoNotChangeText();
    void waitsForHeldShift();
    void heldKeyTypesNothing();
    void unfocusableWindowGetsNothing();
    void noWindowUnderPointer_data();
    void noWindowUnderPointer();
    void keymapRestoredAfterCrash();
    void xtestKeyboardWithOwnLayout();
    void cancelMidTextReleasesAndRestores();
    void stopsWhenFocusLeavesTarget();
    void cancelDuringWaitReturnsAndRestores_data();
    void cancelDuringWaitReturnsAndRestores();
    void keysBoundWhileDragging_data();
    void keysBoundWhileDragging();
};

void TstX11Typing::init()
{
    // Qt Test runs this before every data row too, and does not run the row if it fails. A layout
    // set by one row therefore never reaches the next.
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
}

void TstX11Typing::exactText_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("group"); // locked layout group, 0 = first
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Separator>("separator");

    // The list in each case holds the items of one delivery, joined by the separator. Most have a
    // single item, so no separator is typed at all; the last one puts a Tab directly behind text
    // that needs keys the layouts lack.
    const QList<QPair<QString, QStringList>> cases{
        {QStringLiteral("printable ASCII"), {printableAscii()}},
        {QStringLiteral("German and Nordic"), {QStringLiteral("Spaß äöüß øØ àáâãäç")}},
        {QStringLiteral("Czech"), {QStringLiteral("Čecha Řeka")}},
        {QStringLiteral("Cyrillic"), {QStringLiteral("Привет")}},
        {QStringLiteral("CJK"), {QStringLiteral("天地玄黄")}},
        {QStringLiteral("emoji"), {QStringLiteral("😀")}},
        {QStringLiteral("more distinct than spare keys"), {manyDistinct()}},
        {QStringLiteral("tab and line break inside"), {QStringLiteral("a\tb\nc")}},
        {QStringLiteral("items with Tab after rebound"), {QStringLiteral("Zoë"), QStringLiteral("Müller"), QStringLiteral("東京")}},
    };
    // The same text needs other keys on the two layouts: y and z trade places, and @ moves from
    // Shift+2 on us to AltGr+Q on de.
    for (const QString &layout : {QStringLiteral("us"), QStringLiteral("de")}) {
        for (const auto &[name, texts] : cases)
            QTest::newRow(qPrintable(layout + QStringLiteral(": ") + name))
                << layout << QString() << 0 << texts << Separator::tab();
        QTest::newRow(qPrintable(layout + QStringLiteral(": 5000 characters")))
            << layout << QString() << 0 << QStringList{longMixed()} << Separator::tab();
    }
    // "yz@" is there for characters that change their key between layouts, "€" and "ß" for ones
    // that some of these layouts lack.
    const QStringList sample{printableAscii(), QStringLiteral("Spaß €"), QStringLiteral("yz@")};
    QTest::newRow("fr") << QStringLiteral("fr") << QString() << 0 << sample << Separator::returnKey();
    QTest::newRow("dvorak") << QStringLiteral("us") << QStringLiteral("dvorak") << 0 << sample << Separator::space();
    // Group 1 is the de half of "us,de". Keys looked up in the us half would turn "yz@" into zy"
    // here, so the row shows that the active group counts.
    QTest::newRow("second group (de) active") << QStringLiteral("us,de") << QString() << 1 << sample
                                              << Separator::customChar(QStringLiteral("§"));
    // Neither item needs a rebound key, but the separator does: the terminal must get "aжb", four
    // bytes.
    QTest::newRow("custom separator off the layout") << QStringLiteral("us") << QString() << 0
                                                     << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                                     << Separator::customChar(QStringLiteral("ж"));
}

void TstX11Typing::exactText()
{
    QFETCH(QString, layout);
    QFETCH(QString, variant);
    QFETCH(int, group);
    QFETCH(QStringList, texts);
    QFETCH(Separator, separator);

    QVERIFY(m_session->setLayout(layout, variant));
    if (group)
        QVERIFY(m_session->lockGroup(group));
    // Taken once layout and group are set, so a difference at the end can only come from what
    // happened after this point.
    const std::vector<quint32> coreBefore = m_session->coreKeymap();
    const QString xkbBefore = m_session->keymapText();

    // The length passed to the capture is in bytes: "Zoë", "Müller" and "東京" with two Tabs make 4
    // + 1 + 7 + 1 + 6 = 19.
    const QByteArray expected = terminalBytes(texts.join(separatorText(separator)));
    TXtermCapture xterm(*m_session, expected.size());
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));

    const DeliveryResult result = deliver(xterm.center(), texts, separator);
    QVERIFY2(result.ok(), qPrintable(result.message));
    const QByteArray got = xterm.read();
    // Compared as text first, so that a failure prints readable characters; the byte comparison
    // after it catches malformed UTF-8 that would decode to the same replacement characters.
    QCOMPARE(QString::fromUtf8(got), QString::fromUtf8(expected));
    QCOMPARE(got, expected);

    QCOMPARE(m_session->group(), group);
    QCOMPARE(m_session->keysDown(), std::vector<quint8>{}); // every key let go
    QVERIFY(m_session->coreKeymap() == coreBefore);
    QCOMPARE(m_session->keymapText(), xkbBefore);
    // The journal exists while keys are rebound, as keysBoundWhileDragging() checks. One left here
    // would mean that the delivery did not finish its own cleanup.
    QVERIFY(!QFileInfo::exists(keymapJournalPath(m_session->display())));
    // The locked group belongs to the session, not to this row.
    if (group)
        QVERIFY(m_session->lockGroup(0));
}

void TstX11Typing::eachLineBreakIsOneReturn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("arrives"); // Return reaches the raw terminal as CR
    QTest::newRow("CR LF") << QStringLiteral("Dear Sir,\r\nthank you.") << QByteArray("Dear Sir,\rthank you.");
    QTest::newRow("LF") << QStringLiteral("Dear Sir,\nthank you.") << QByteArray("Dear Sir,\rthank you.");
    QTest::newRow("lone CR") << QStringLiteral("Dear Sir,\rthank you.") << QByteArray("Dear Sir,\rthank you.");
    // Four breaks of three kinds give four Returns. The text also ends in a break, so between the
    // two items the terminal must see two Returns, one from the text and one from the separator.
    QTest::newRow("mixed") << QStringLiteral("a\r\nb\nc\rd\r\n") << QByteArray("a\rb\rc\rd\r");
    // Only a CR directly before an LF joins with it: the first CR stands alone and the pair counts
    // once, which makes two Returns.
    QTest::newRow("CR CR LF") << QStringLiteral("a\r\r\nb") << QByteArray("a\r\rb");
}

void TstX11Typing::eachLineBreakIsOneReturn()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, arrives);
    // Two items with Return between them: the separator stays one Return too.
    const QByteArray expected = arrives + '\r' + arrives;
    // For the "CR LF" row this is 20 bytes, the separator's Return, and 20 bytes again: 41. A pair
    // typed as two Returns would show as an extra CR.
    TXtermCapture xterm(*m_session, expected.size());
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    const DeliveryResult result = deliver(xterm.center(), {text, text}, Separator::returnKey());
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(xterm.read(), expected);
}

void TstX11Typing::capsAndNumLockDoNotChangeText()
{
    // A press and release toggles a lock, so the same loop at the end of the test switches both
    // off again.
    for (quint32 key : {quint32(XKB_KEY_Caps_Lock), quint32(XKB_KEY_Num_Lock)}) {
        QVERIFY(m_session->fakeKey(key, true));
        QVERIFY(m_session->fakeKey(key, false));
    }
    const quint8 locked = m_session->lockedMods();
    // Without this check the test would pass even if the locks had never been switched on.
    QVERIFY(locked & XCB_MOD_MASK_LOCK);
    QVERIFY(locked & XCB_MOD_MASK_2);

    // Caps Lock would swap the case of the letters, giving "Ab" for "aB". The digits and operators
    // also exist on the keypad, which Num Lock affects, and ä and Ä are not on the us layout.
    const QString text = QStringLiteral("aB 0123456789 xY+-*/ äÄ");
    TXtermCapture xterm(*m_session, terminalBytes(text).size());
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    const DeliveryResult result = deliver(xterm.center(), {text}, Separator::tab());
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(QString::fromUtf8(xterm.read()), text);
    QCOMPARE(m_session->lockedMods(), locked); // both locks as the user left them

    for (quint32 key : {quint32(XKB_KEY_Caps_Lock), quint32(XKB_KEY_Num_Lock)}) {
        QVERIFY(m_session->fakeKey(key, true));
        QVERIFY(m_session->fakeKey(key, false));
    }
    // init() does not touch locks, so they must be off before the next test types.
    QCOMPARE(m_session->lockedMods() & (XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2), 0);
}

void TstX11Typing::waitsForHeldShift()
{
    TXtermCapture xterm(*m_session, 3);
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    QVERIFY(m_session->fakeKey(XKB_KEY_Shift_L, true));
    // The server must already count Shift as held, or the delivery could start with nothing to
    // wait for.
    QVERIFY(m_session->baseMods() & XCB_MOD_MASK_SHIFT);
    // The user lets go while the delivery waits; typed under Shift it would be "ABC".
    std::thread release([this] {
        QThread::msleep(400);
        m_session->fakeKey(XKB_KEY_Shift_L, false);
    });
    const DeliveryResult result = deliver(xterm.center(), {QStringLiteral("abc")}, Separator::tab());
    // Joined before any check: a failing QVERIFY returns from the function, and destroying a
    // thread that is still joinable ends the whole process.
    release.join();
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(xterm.read(), QByteArray("abc"));
}

void TstX11Typing::heldKeyTypesNothing()
{
    TXtermCapture xterm(*m_session, 1);
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    QVERIFY(m_session->fakeKey(XKB_KEY_Control_L, true));
    // Control stays down for the whole attempt, so the delivery has to run into this limit; 300 ms
    // keeps the refusal quick.
    X11Backend::Options quick;
    quick.idleTimeoutMs = 300;
    const DeliveryResult busy = deliver(xterm.center(), {QStringLiteral("leak")}, Separator::tab(), quick);
    QVERIFY(m_session->fakeKey(XKB_KEY_Control_L, false));
    // Checked only after Control is up again, so a mismatch does not leave the key held for later
    // tests.
    QCOMPARE(busy.outcome, DeliveryOutcome::InputBusy);
    // Whatever arrives first shows whether the refused delivery typed anything.
    QVERIFY(deliver(xterm.center(), {QStringLiteral("x")}, Separator::tab()).ok());
    // Had "leak" gone out, the first byte would be 'l', or 0x0c with Control held, and not 'x'.
    QCOMPARE(xterm.read(), QByteArray("x"));
    QCOMPARE(m_session->baseMods(), 0);
}

void TstX11Typing::unfocusableWindowGetsNothing()
{
    TXtermCapture xterm(*m_session, 1);
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    // The focus has to rest on xterm first. Keys typed in spite of the refusal would then land in
    // the terminal, where the last read would show them.
    QVERIFY(deliver(xterm.center(), {}, Separator::tab()).ok()); // xterm now has the focus
    const QRect other(700, 600, 200, 200);
    m_session->createUnmanagedWindow(other);
    X11Backend::Options quick;
    quick.focusTimeoutMs = 500;
    const DeliveryResult refused = deliver(other.center(), {QStringLiteral("leak")}, Separator::tab(), quick);
    QCOMPARE(refused.outcome, DeliveryOutcome::NoFocus);
    QCOMPARE(refused.message, FillingTexts::noFocus());
    QVERIFY(deliver(xterm.center(), {QStringLiteral("x")}, Separator::tab()).ok());
    QCOMPARE(xterm.read(), QByteArray("x"));
}

void TstX11Typing::noWindowUnderPointer_data()
{
    // Both rows drop on the same bare spot; only the environment differs, and with it the outcome
    // and the message.
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::newRow("X11 session") << false << int(DeliveryOutcome::NoWindow)
                                 << QStringLiteral("Failed to get handle of window.");
    QTest::newRow("Wayland session") << true << int(DeliveryOutcome::NativeWayland)
                                     << QStringLiteral("Typing into native Wayland windows is not supported yet; nothing was typed.");
}

void TstX11Typing::noWindowUnderPointer()
{
    QFETCH(bool, wayland);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    const QPoint bare(1275, 1020);
    // Makes sure that no window lies under the point, so the outcome cannot come from a stray one.
    QCOMPARE(m_session->topLevelAt(bare), 0u);
    if (wayland)
        qputenv("WAYLAND_DISPLAY", "wayland-test");
    const DeliveryResult result = deliver(bare, {QStringLiteral("x")}, Separator::tab());
    // Unset before the comparisons, which return on failure; the variable lives in this process
    // and would make later deliveries look like a Wayland session.
    qunsetenv("WAYLAND_DISPLAY");
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.message, message);
}

void TstX11Typing::keymapRestoredAfterCrash()
{
    // A separate program does the typing because it has to be killed outright, which the test
    // cannot do to its own process.
    const QString helper = QStringLiteral(FILLING_CRASH_HELPER);
    QVERIFY2(QFileInfo(helper).isExecutable(), qPrintable(helper + QStringLiteral(" is missing")));
    const std::vector<quint32> coreBefore = m_session->coreKeymap();
    const QString xkbBefore = m_session->keymapText();
    const QString journal = keymapJournalPath(m_session->display());

    // Far more than the 161 bytes of the text given to the helper, so the capture never reaches
    // its expected size.
    TXtermCapture xterm(*m_session, 100000);
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    QProcess child;
    QProcessEnvironment env = m_session->environment();
    // The wait below looks for the journal at the path this process worked out, so the helper has
    // to write it there.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_session->tempPath());
    child.setProcessEnvironment(env);
    child.start(helper, {QString::number(xterm.center().x()), QString::number(xterm.center().y()), manyDistinct()});
    QVERIFY(child.waitForStarted());
    // The three waits together put the kill at a moment when the journal is written, keys are
    // rebound and typing has begun.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(journal), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->coreKeymap() != coreBefore, 5000);
    // Mid-way through typing: the first characters have arrived, far from all.
    QTRY_VERIFY_WITH_TIMEOUT(xterm.received() > 0, 10000);
    // On Unix this sends SIGKILL, which cannot be caught, so the helper gets no chance to put the
    // keymap back.
    child.kill();
    QVERIFY(child.waitForFinished(5000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QVERIFY(m_session->coreKeymap() != coreBefore); // left rebound by the dead process
    // Read before the restore, which removes the file; the list tells which keycodes had been
    // rebound.
    const std::vector<JournalEntry> rebound = readKeymapJournal(journal);
    QVERIFY(restoreLeftoverKeymap(m_session->display()) > 0);
    // A rebound key it held down is let go, or it would repeat when next bound.
    for (quint8 kc : m_session->keysDown())
        QVERIFY2(std::none_of(rebound.begin(), rebound.end(), [&](const JournalEntry &e) { return e.keycode == kc; }),
                 qPrintable(QString::number(kc)));
    QVERIFY(m_session->coreKeymap() == coreBefore);
    QCOMPARE(m_session->keymapText(), xkbBefore);
    QVERIFY(!QFileInfo::exists(journal));
    // A second call finds no journal and must report nothing to restore.
    QCOMPARE(restoreLeftoverKeymap(m_session->display()), 0);
    // A key of the layout (Space) may still be down: the later tests need it up.
    for (quint8 kc : m_session->keysDown())
        m_session->releaseKeycode(kc);
}

void TstX11Typing::xtestKeyboardWithOwnLayout()
{
    // The programs decode fake keys with the XTEST device's keymap, here de under a us core keyboard.
    const int xtest = m_session->xtestKeyboardId();
    QVERIFY(xtest > 0);
    QVERIFY(m_session->setLayout(QStringLiteral("de"), {}, xtest));
    // Looked up in the us core keymap, "yz@" would arrive as zy" because the device decodes as de.
    // The brackets need AltGr on de, and ë is not on that layout.
    const QString text = QStringLiteral("yz@ Zoë [ä]");
    TXtermCapture xterm(*m_session, text.toUtf8().size());
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    const DeliveryResult result = deliver(xterm.center(), {text}, Separator::tab());
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(QString::fromUtf8(xterm.read()), text);
    // init() names no device when it sets the layout, so the XTEST keyboard is put back here.
    QVERIFY(m_session->setLayout(QStringLiteral("us"), {}, xtest));
}

void TstX11Typing::cancelMidTextReleasesAndRestores()
{
    const std::vector<quint32> coreBefore = m_session->coreKeymap();
    const QString text = QStringLiteral("ÄÖÜ Spaß ") + longMixed();
    TXtermCapture xterm(*m_session, text.toUtf8().size());
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));

    FillingJob job(x11BackendFactory()); // on $DISPLAY, on a worker thread
    QSignalSpy finished(&job, &FillingJob::finished);
    // The cancel is timed from the "Sending" status, not from start(), so that it falls within the
    // typing. At slow speed 5009 characters take far longer than the 500 ms.
    connect(&job, &FillingJob::statusChanged, this, [&](const QString &s) {
        if (s.startsWith(QLatin1String("Sending")))
            QTimer::singleShot(500, &job, &FillingJob::cancel);
    });
    DeliveryRequest request;
    // The second item must never be reached; any of it in the terminal would break the prefix
    // check below.
    request.texts = {text, QStringLiteral("never")};
    request.dropPoint = xterm.center();
    request.speed = TypingSpeed::Slow;
    QVERIFY(job.start(request));
    QVERIFY(waitForSignals(finished, 1, 20000));
    QCOMPARE(finished.first().first().value<DeliveryResult>().outcome, DeliveryOutcome::Cancelled);

    const QByteArray got = xterm.read(1000);
    // Some bytes but not all proves that the cancel came mid-text; the prefix check then shows
    // that what did arrive was in order and without gaps.
    QVERIFY2(!got.isEmpty() && got.size() < text.toUtf8().size(), qPrintable(QString::number(got.size())));
    QVERIFY(text.toUtf8().startsWith(got));
    QCOMPARE(m_session->baseMods(), 0); // no Shift or AltGr left down
    QVERIFY(m_session->coreKeymap() == coreBefore);
    QVERIFY(!QFileInfo::exists(keymapJournalPath(m_session->display())));
}

void TstX11Typing::stopsWhenFocusLeavesTarget()
{
    const QString text = longMixed();
    TXtermCapture target(*m_session, text.toUtf8().size(), QStringLiteral("vellora-target"), {40, 40});
    QVERIFY2(target.isReady(), qPrintable(target.error()));
    TXtermCapture other(*m_session, 1, QStringLiteral("vellora-other"), {700, 560});
    QVERIFY2(other.isReady(), qPrintable(other.error()));
    // If one terminal covered the other's center, the drop could hit the wrong window.
    QVERIFY(m_session->topLevelAt(target.center()) != m_session->topLevelAt(other.center()));

    FillingJob job(x11BackendFactory());
    QSignalSpy finished(&job, &FillingJob::finished);
    DeliveryRequest request;
    request.texts = {text};
    request.dropPoint = target.center();
    request.speed = TypingSpeed::Slow;
    // Set from a timer that fires while the wait below runs the event loop. It is checked before
    // the result, so a focus change that failed is not mistaken for a delivery that missed it.
    bool moved = false;
    connect(&job, &FillingJob::statusChanged, this, [&](const QString &s) {
        if (!s.startsWith(QLatin1String("Sending")))
            return;
        // Another program takes the focus while the text is being typed.
        QTimer::singleShot(400, this, [&] { moved = m_session->focusWindow(QStringLiteral("vellora-other")); });
    });
    QVERIFY(job.start(request));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 30000);
    QVERIFY(moved);
    const DeliveryResult result = finished.first().first().value<DeliveryResult>();
    QCOMPARE(result.outcome, DeliveryOutcome::BackendError);
    QCOMPARE(result.message, QStringLiteral("Typing stopped: the keyboard focus left the window."));

    const QByteArray got = target.read(1000);
    // A true prefix of the text: typing had begun, and it stopped before the end.
    QVERIFY(!got.isEmpty() && text.toUtf8().startsWith(got) && got.size() < text.toUtf8().size());
    QCOMPARE(other.read(1000), QByteArray()); // not one key went to the other window
}

void TstX11Typing::cancelDuringWaitReturnsAndRestores_data()
{
    QTest::addColumn<QString>("wait");
    QTest::newRow("input-idle wait") << "idle";
    QTest::newRow("focus wait") << "focus";
}

void TstX11Typing::cancelDuringWaitReturnsAndRestores()
{
    QFETCH(QString, wait);
    const std::vector<quint32> coreBefore = m_session->coreKeymap();
    TXtermCapture xterm(*m_session, 1);
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    QVERIFY(deliver(xterm.center(), {}, Separator::tab()).ok()); // xterm has the focus
    // The held Control keeps the delivery waiting for idle input; in the other row the unmanaged
    // window never takes the focus, so the wait for it does not end by itself.
    const bool idle = wait == QLatin1String("idle");
    const QRect unfocusable(700, 600, 200, 200);
    if (idle)
        QVERIFY(m_session->fakeKey(XKB_KEY_Control_L, true));
    else
        m_session->createUnmanagedWindow(unfocusable);

    // Waits far longer than the test waits for the end: only the cancel can end them.
    FillingJob job([this](const DeliveryRequest &) {
        X11Backend::Options options;
        options.display = m_session->display();
        options.idleTimeoutMs = 60000;
        options.focusTimeoutMs = 60000;
        return std::make_unique<X11Backend>(options);
    });
    QSignalSpy finished(&job, &FillingJob::finished);
    connect(&job, &FillingJob::statusChanged, this, [&](const QString &s) {
        if (s == FillingTexts::initializing())
            QTimer::singleShot(300, &job, &FillingJob::cancel);
    });
    const QStringList texts{QStringLiteral("Zoë 東京")};
    QVERIFY(job.prepare(texts, Separator::tab(), TypingSpeed::Fastest));
    // ë, 東 and 京 are not on us, so preparing must rebind keys. Waiting for that makes the later
    // keymap check prove a real restore and not an untouched map.
    QTRY_VERIFY(m_session->coreKeymap() != coreBefore); // bound while the pointer moves
    DeliveryRequest request;
    request.texts = texts;
    request.dropPoint = idle ? xterm.center() : unfocusable.center();
    QVERIFY(job.start(request));
    // The idle row starts its own timer and so does not depend on the status message to be
    // cancelled.
    if (idle)
        QTimer::singleShot(300, &job, &FillingJob::cancel);
    QVERIFY(waitForSignals(finished, 1, 10000));
    QCOMPARE(finished.first().first().value<DeliveryResult>().outcome, DeliveryOutcome::Cancelled);
    // The finished signal can come before the job has stopped, so the keymap is looked at only
    // once it no longer runs.
    QTRY_VERIFY(!job.isRunning());
    QVERIFY(m_session->coreKeymap() == coreBefore);
    QVERIFY(!QFileInfo::exists(keymapJournalPath(m_session->display())));
    // Released before the last delivery, which would otherwise wait for the held key itself.
    if (idle)
        QVERIFY(m_session->fakeKey(XKB_KEY_Control_L, false));
    // Whatever arrives first shows whether the cancelled delivery typed anything.
    QVERIFY(deliver(xterm.center(), {QStringLiteral("x")}, Separator::tab()).ok());
    QCOMPARE(xterm.read(), QByteArray("x"));
}

void TstX11Typing::keysBoundWhileDragging_data()
{
    QTest::addColumn<bool>("dropped"); // else the drag ends on the program's own views
    QTest::newRow("dropped on the terminal") << true;
    QTest::newRow("abandoned") << false;
}

void TstX11Typing::keysBoundWhileDragging()
{
    QFETCH(bool, dropped);
    const std::vector<quint32> coreBefore = m_session->coreKeymap();
    const QStringList texts{QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("Привет 😀")};
    const QByteArray expected = terminalBytes(texts.join(QLatin1Char('\t')));
    // The abandoned row types nothing from the drag; its single byte is for the "x" sent at the
    // end.
    TXtermCapture xterm(*m_session, dropped ? expected.size() : 1);
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));

    FillingJob job(x11BackendFactory());
    QSignalSpy finished(&job, &FillingJob::finished);
    // Preparing comes before any drop point is known: keys are bound during the drag, and start()
    // later adds the target, or abandon() drops the work.
    QVERIFY(job.prepare(texts, Separator::tab(), TypingSpeed::Fastest));
    QTRY_VERIFY(m_session->coreKeymap() != coreBefore);
    QVERIFY(QFileInfo::exists(keymapJournalPath(m_session->display())));
    if (dropped) {
        DeliveryRequest request;
        request.texts = texts;
        request.dropPoint = xterm.center();
        QVERIFY(job.start(request));
        QVERIFY(waitForSignals(finished, 1, 20000));
        QVERIFY(finished.first().first().value<DeliveryResult>().ok());
        QCOMPARE(QString::fromUtf8(xterm.read()), QString::fromUtf8(expected));
    } else {
        job.abandon();
    }
    QTRY_VERIFY(!job.isRunning());
    QVERIFY(m_session->coreKeymap() == coreBefore);
    QVERIFY(!QFileInfo::exists(keymapJournalPath(m_session->display())));
    if (!dropped) {
        // An abandoned job ends without a finished signal, so waiting for one would only time out;
        // isRunning() is what shows its end.
        QCOMPARE(finished.count(), 0);
        QVERIFY(deliver(xterm.center(), {QStringLiteral("x")}, Separator::tab()).ok());
        QCOMPARE(xterm.read(), QByteArray("x"));
    }
}

// Creates a QCoreApplication and no GUI application: the timers and signals get their event loop,
// and the test itself needs no display for Qt.
QTEST_GUILESS_MAIN(TstX11Typing)
#include "tst_x11_typing.moc"
