// The desktop's layouts as the portal backend reads them: from the keymap that
// a Wayland display hands its clients, here a display with nothing but a seat.

#include <QTest>

#include "fake_wayland_seat.h"
#include "portal/portal_keymap.h"

// Starts a fake display for each row, lets desktopLayouts() connect to it by socket name, and
// checks the keysym sets it returns, one for each layout. ß marks the German layout and П the
// Russian one. Where no keymap can be had, the answer is an empty optional, not an empty list. The
// declarations here let the display's two types serve as columns of test data.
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
        // Per layout of the keymap, in order: has it ß, has it П?
        QTest::addColumn<QList<bool>>("sharpS");
        QTest::addColumn<QList<bool>>("cyrillic");
        using K = TFakeWaylandSeat::TKeyboard;
        using S = TFakeWaylandSeat::TSeat;
        QTest::newRow("German") << QByteArray("de") << K::WithKeymap << S::Present << true << QList<bool>{true}
                                << QList<bool>{false};
        QTest::newRow("US") << QByteArray("us") << K::WithKeymap << S::Present << true << QList<bool>{false}
                            << QList<bool>{false};
        // Set 0 must hold ß but not П, and set 1 the reverse, so one set merged from both layouts
        // would fail.
        QTest::newRow("German and Russian: each layout on its own")
            << QByteArray("de,ru") << K::WithKeymap << S::Present << true << QList<bool>{true, false}
            << QList<bool>{false, true};
        // The lists stay empty in the rows that expect nothing known, as the test returns before
        // it reads them.
        QTest::newRow("a seat without a keyboard") << QByteArray("de") << K::None << S::Present << false
                                                   << QList<bool>{} << QList<bool>{};
        QTest::newRow("a keyboard that never sends its keymap")
            << QByteArray("de") << K::SilentKeymap << S::Present << false << QList<bool>{} << QList<bool>{};
        QTest::newRow("no seat at all") << QByteArray("de") << K::None << S::Absent << false << QList<bool>{}
                                        << QList<bool>{};
    }

    void readsTheKeymapOfTheSeatsKeyboard()
    {
        QFETCH(QByteArray, layouts);
        QFETCH(TFakeWaylandSeat::TKeyboard, keyboard);
        QFETCH(TFakeWaylandSeat::TSeat, seat);
        QFETCH(bool, known);
        QFETCH(QList<bool>, sharpS);
        QFETCH(QList<bool>, cyrillic);
        TFakeWaylandSeat display(layouts, keyboard, seat);
        QVERIFY(display.isRunning());
        // Asked in every row: if the display had no keymap to give, the rows that expect nothing
        // would pass for the wrong reason.
        QVERIFY(!display.keymapText().isEmpty());
        const std::optional<DesktopLayouts> read = desktopLayouts(display.socketName(), 300);
        QCOMPARE(read.has_value(), known);
        if (!known)
            return;
        // A missing layout is caught here, before the loop, where at() would throw beyond the end.
        QCOMPARE(qsizetype(read->size()), sharpS.size());
        for (qsizetype i = 0; i < sharpS.size(); ++i) {
            const KeysymSet &syms = read->at(std::size_t(i));
            // Keys that only the first layout names (Tab, the digits) count for every layout.
            QVERIFY(syms.count(XKB_KEY_Tab));
            QVERIFY(syms.count(XKB_KEY_1));
            QCOMPARE(bool(syms.count(XKB_KEY_ssharp)), sharpS.at(i));
            QCOMPARE(bool(syms.count(XKB_KEY_Cyrillic_PE)), cyrillic.at(i));
            // In the row "de,ru", a is expected in set 0 and not in set 1: letters of the first
            // layout must not spill into the second as Tab and the digits do.
            QCOMPARE(bool(syms.count(XKB_KEY_a)), !cyrillic.at(i));
        }
    }

    void noDisplayMeansNothingIsKnown()
    {
        QTemporaryDir empty;
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        // libwayland looks up a plain socket name in this directory, so an empty one makes sure
        // that nothing answers to the name. The variable belongs to the whole process and is put
        // back afterwards.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(empty.path()));
        QVERIFY(!desktopLayouts("wayland-none", 300).has_value());
        qputenv("XDG_RUNTIME_DIR", saved);
    }
};

QTEST_GUILESS_MAIN(TstPortalKeymap)
#include "tst_portal_keymap.moc"
