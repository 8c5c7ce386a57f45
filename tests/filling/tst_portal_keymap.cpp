// The desktop's layouts as the portal backend reads them: from the keymap that
// a Wayland display hands its clients, here a display with nothing but a seat.

#include <QTest>

#include "fake_wayland_seat.h"
#include "portal_keymap.h"

// Each row starts a fake display with a chosen seat and keyboard, hands its socket name to
// desktopLayoutKeysyms and checks the set of keysyms that comes back, or that none does. Another
// test points the lookup at an empty runtime directory, where there is no display to connect to.
// The two declarations here let QTest carry the seat and keyboard values in data columns and
// QFETCH read them back.
Q_DECLARE_METATYPE(TFakeWaylandSeat::TKeyboard)
Q_DECLARE_METATYPE(TFakeWaylandSeat::TSeat)

class TstPortalKeymap : public QObject {
    Q_OBJECT

private slots:
    void readsTheKeymapOfTheSeatsKeyboard_data()
    {
        QTest::addColumn<QByteArray>("layouts");
        QTest::addColumn<TFakeWaylandSeat::TKeyboard>("keyboard");
        QTest::addColumn<TFakeWaylandSeat::TSeat>("seat");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("hasSharpS");
        QTest::addColumn<bool>("hasCyrillic");
        using K = TFakeWaylandSeat::TKeyboard;
        using S = TFakeWaylandSeat::TSeat;
        QTest::newRow("German") << QByteArray("de") << K::WithKeymap << S::Present << true << true << false;
        QTest::newRow("US") << QByteArray("us") << K::WithKeymap << S::Present << true << false << false;
        // Sharp s comes from de and the Cyrillic letter from ru, so both flags hold only if the
        // set joins the layouts instead of taking the first.
        QTest::newRow("German and Russian: every layout counts")
            << QByteArray("de,ru") << K::WithKeymap << S::Present << true << true << true;
        QTest::newRow("a seat without a keyboard") << QByteArray("de") << K::None << S::Present << false << false << false;
        QTest::newRow("a keyboard that never sends its keymap")
            << QByteArray("de") << K::SilentKeymap << S::Present << false << false << false;
        QTest::newRow("no seat at all") << QByteArray("de") << K::None << S::Absent << false << false << false;
    }

    void readsTheKeymapOfTheSeatsKeyboard()
    {
        QFETCH(QByteArray, layouts);
        QFETCH(TFakeWaylandSeat::TKeyboard, keyboard);
        QFETCH(TFakeWaylandSeat::TSeat, seat);
        QFETCH(bool, known);
        QFETCH(bool, hasSharpS);
        QFETCH(bool, hasCyrillic);
        TFakeWaylandSeat display(layouts, keyboard, seat);
        QVERIFY(display.isRunning());
        // Checked in every row, so a missing result can't be put down to layouts that gave no
        // keymap text.
        QVERIFY(!display.keymapText().isEmpty());
        const std::optional<TKeysymSet> syms = desktopLayoutKeysyms(display.socketName(), 300);
        QCOMPARE(syms.has_value(), known);
        if (!known)
            return;
        QVERIFY(syms->count(XKB_KEY_a));
        QVERIFY(syms->count(XKB_KEY_Tab));
        QCOMPARE(bool(syms->count(XKB_KEY_ssharp)), hasSharpS);
        // The capital letter sits on a shifted level of the Russian layout, so the set must reach
        // beyond the unshifted keys.
        QCOMPARE(bool(syms->count(XKB_KEY_Cyrillic_PE)), hasCyrillic);
    }

    void noDisplayMeansNothingIsKnown()
    {
        QTemporaryDir empty;
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        // A Wayland client looks up a relative display name in this directory, so a real session's
        // socket can't be found by chance.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(empty.path()));
        QVERIFY(!desktopLayoutKeysyms("wayland-none", 300).has_value());
        qputenv("XDG_RUNTIME_DIR", saved);
    }
};

QTEST_GUILESS_MAIN(TstPortalKeymap)
#include "tst_portal_keymap.moc"
