// The key table of a layout, from keymaps compiled by xkbcommon alone (no X server).

#include <QTest>

#include "layout_strokes.h"

namespace {

// evdev keycodes, as the X server numbers them.
constexpr std::uint8_t kLeftShift = 50, kRightShift = 62, kRightAlt = 108, kLevel3 = 92, kCapsLock = 66;
// Masks whose bit number is the row in modifierMap(): 0x01 is bit 0 and row 0, 0x80 is bit 7 and
// row 7.
constexpr std::uint8_t kShiftBit = 0x01, kMod5Bit = 0x80;

// The server's modifier map: Shift on bit 0, the third level on Mod5.
std::vector<std::vector<std::uint8_t>> modifierMap()
{
    // Eight rows, one for each modifier bit; a row left empty is a modifier that no key sets.
    std::vector<std::vector<std::uint8_t>> map(8);
    map[0] = {kLeftShift, kRightShift};
    map[7] = {kLevel3, kRightAlt};
    return map;
}

// Owns an xkbcommon context and the keymap compiled in it, and releases both when it goes, so
// strokes must be built while it is alive.
struct TKeymap {
    explicit TKeymap(const char *layouts)
    {
        context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names names{"evdev", "pc105", layouts, "", ""};
        // Gives null if the layouts do not compile. The constructor does not report that, so the
        // test checks keymap before using it; unref accepts null.
        keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    }
    ~TKeymap()
    {
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }
    xkb_context *context = nullptr;
    xkb_keymap *keymap = nullptr;
};

} // namespace

// Compiles a keymap for each row, lets LayoutStrokes build its table for one group of it, and
// compares the key and modifiers found for a character with known ones.
class TstLayoutStrokes : public QObject {
    Q_OBJECT

private slots:
    void strokes_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<int>("group");
        QTest::addColumn<uint>("character");
        QTest::addColumn<int>("keycode"); // 0: no key types it
        QTest::addColumn<int>("mods");
        QTest::newRow("us: plain letter") << "us" << 0 << uint('a') << 38 << 0;
        // The same key 38 as the plain letter, told apart by the modifier bit alone.
        QTest::newRow("us: capital takes Shift") << "us" << 0 << uint('A') << 38 << int(kShiftBit);
        QTest::newRow("us: digit from the top row, not the keypad") << "us" << 0 << uint('1') << 10 << 0;
        QTest::newRow("us: Tab is a key") << "us" << 0 << uint('\t') << 23 << 0;
        QTest::newRow("us: line feed types Return") << "us" << 0 << uint('\n') << 36 << 0;
        QTest::newRow("us: no key for ä") << "us" << 0 << uint(U'ä') << 0 << 0;
        // Right Alt stands in the Mod5 row of the modifier map here too, but that must not be
        // enough: the us layout itself has no third level with this character.
        QTest::newRow("us: Right Alt is no third level") << "us" << 0 << uint(U'€') << 0 << 0;
        QTest::newRow("de: ä has a key") << "de" << 0 << uint(U'ä') << 48 << 0;
        QTest::newRow("de: z and y swap") << "de" << 0 << uint('z') << 29 << 0;
        QTest::newRow("de: @ on the third level") << "de" << 0 << uint('@') << 24 << int(kMod5Bit);
        QTest::newRow("de: € on the third level") << "de" << 0 << uint(U'€') << 26 << int(kMod5Bit);
        // This row and the next look for the same ß in the same keymap. Group 1 has it on key 20
        // and group 0 has no key for it, so characters of another group must not be offered.
        QTest::newRow("second group active") << "us,de" << 1 << uint(U'ß') << 20 << 0;
        QTest::newRow("first group of two") << "us,de" << 0 << uint(U'ß') << 0 << 0;
    }
    void strokes()
    {
        QFETCH(QString, layouts);
        QFETCH(int, group);
        QFETCH(uint, character);
        QFETCH(int, keycode);
        QFETCH(int, mods);
        const TKeymap compiled(layouts.toLatin1().constData());
        QVERIFY(compiled.keymap);
        LayoutStrokes strokes;
        strokes.build(compiled.keymap, xkb_layout_index_t(group), 0, modifierMap());
        const Stroke *stroke = strokes.find(char32_t(character));
        if (keycode == 0) {
            // A null stroke is the expected outcome here, so the message must not read through it
            // unchecked.
            QVERIFY2(!stroke, qPrintable(QStringLiteral("key %1").arg(stroke ? stroke->keycode : 0)));
            return;
        }
        QVERIFY(stroke);
        QCOMPARE(int(stroke->keycode), keycode);
        QCOMPARE(int(stroke->mods), mods);
        // Each modifier a stroke needs must have a key that can be pressed for it. The bit goes
        // from 0x01 to 0x80, and the next shift no longer fits in eight bits, leaving 0 and ending
        // the loop.
        for (std::uint8_t bit = 1; bit; bit <<= 1)
            if (stroke->mods & bit)
                QVERIFY(strokes.modifierKey(bit) != 0);
    }

    void capsLockKeyIsFound()
    {
        const TKeymap compiled("us");
        LayoutStrokes strokes;
        strokes.build(compiled.keymap, 0, 0, modifierMap());
        // Key 66 is in no row of modifierMap(), so the answer cannot have come from there.
        QCOMPARE(int(strokes.capsLockKey()), int(kCapsLock));
        // Two keys set Shift, 50 and 62; the one listed first is expected.
        QCOMPARE(int(strokes.modifierKey(kShiftBit)), int(kLeftShift));
    }
};

QTEST_GUILESS_MAIN(TstLayoutStrokes)
#include "tst_layout_strokes.moc"
