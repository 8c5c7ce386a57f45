// The Wayland typing keyboard's keymaps, read back as a compositor and a
// client read them.

#include <QTest>

#include "layout_strokes.h"
#include "wayland/wayland_keymap.h"

#include <memory>
#include <set>

namespace {

// Has TypingKeymap build keymaps for lists of characters, compiles their text with libxkbcommon
// and checks that each key gives the keysym it was made for. TCompiled is the reading side; its
// state stays null when the text does not compile, so the tests check that before they call
// typed(). typed() adds 8, the distance from evdev codes to XKB keycodes: evdev 30 is keycode 38.
// One test fits each text into a single keymap, the other walks a long text, starting every
// build() where the last one ended.
struct TCompiled {
    // Without include paths the keymap text must be complete in itself and cannot lean on XKB
    // files installed on the machine.
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context{xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES), xkb_context_unref};
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap{nullptr, xkb_keymap_unref};
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state{nullptr, xkb_state_unref};

    explicit TCompiled(const QByteArray &text)
    {
        keymap.reset(xkb_keymap_new_from_string(context.get(), text.constData(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                XKB_KEYMAP_COMPILE_NO_FLAGS));
        // xkb_state_new() must not be given a null keymap.
        if (keymap)
            state.reset(xkb_state_new(keymap.get()));
    }
    // What a client decodes from the evdev key code.
    xkb_keysym_t typed(std::uint32_t evdev) const { return xkb_state_key_get_one_sym(state.get(), evdev + 8); }
};

// Goes by code points, not UTF-16 units: 😀 is two units in the QString but becomes one keysym.
std::vector<xkb_keysym_t> keysyms(const QString &text)
{
    std::vector<xkb_keysym_t> out;
    for (char32_t cp : text.toUcs4())
        out.push_back(keysymFor(cp));
    return out;
}

// Many distinct characters: more than one keymap holds.
QString manyCharacters(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(0x4E00 + i);
    return text;
}

} // namespace

class TstTypingKeymap : public QObject {
    Q_OBJECT

private slots:
    void everyCharacterTypesItself_data();
    void everyCharacterTypesItself();
    void longTextsComeInBatches();
};

void TstTypingKeymap::everyCharacterTypesItself_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QStringLiteral("ASCII with Space");
    QTest::newRow("Latin") << QStringLiteral("Spaß äöüß øØ àáâãäç Čecha Řeka");
    QTest::newRow("Cyrillic and CJK") << QStringLiteral("Привет 天地玄黄");
    QTest::newRow("beyond the BMP") << QStringLiteral("😀𝄞");
    QTest::newRow("line breaks and Tab") << QStringLiteral("a\tb\nc\rd");
}

void TstTypingKeymap::everyCharacterTypesItself()
{
    QFETCH(QString, text);
    const std::vector<xkb_keysym_t> syms = keysyms(text);
    TypingKeymap keymap;
    // build() returns the index after the last character it found room for, so the full size means
    // that one keymap was enough.
    QCOMPARE(keymap.build(syms, 0), syms.size());
    // The zero has to be counted in the text itself, because Wayland clients read the keymap as a
    // null-terminated string.
    QVERIFY(keymap.text().endsWith('\0'));
    const TCompiled compiled(keymap.text());
    QVERIFY2(compiled.state, keymap.text().constData());
    // Kept as an evdev code. With a highest code of 20, the keycode is 28, and the extra key
    // looked for at the end is K29.
    std::uint32_t highest = 0;
    for (xkb_keysym_t sym : syms) {
        QVERIFY(keymap.keyFor(sym));
        QCOMPARE(compiled.typed(*keymap.keyFor(sym)), sym);
        highest = std::max(highest, *keymap.keyFor(sym));
    }
    // These have keys even when the text lacks them, as the Latin row has no Tab, because
    // separators are typed between texts.
    for (xkb_keysym_t separator : {XKB_KEY_Tab, XKB_KEY_Return, XKB_KEY_space}) {
        QVERIFY(keymap.keyFor(separator));
        QCOMPARE(compiled.typed(*keymap.keyFor(separator)), separator);
    }
    // GTK ignores the highest keycode of a keymap: a key above every one that types.
    QVERIFY(xkb_keymap_key_by_name(compiled.keymap.get(), QByteArray("K" + QByteArray::number(highest + 8 + 1)).constData())
            != XKB_KEYCODE_INVALID);
}

void TstTypingKeymap::longTextsComeInBatches()
{
    // Two full keymaps and 7 characters more, then the first three again. The third batch no
    // longer has keys for those from the first, so it takes 7 + 3 = 10 characters, while the set
    // of covered keysyms counts the repeats once.
    const QString text = manyCharacters(TypingKeymap::CharacterKeys * 2 + 7) + manyCharacters(3);
    const std::vector<xkb_keysym_t> syms = keysyms(text);
    TypingKeymap keymap;
    std::size_t index = 0;
    int batches = 0;
    std::set<xkb_keysym_t> covered;
    while (index < syms.size()) {
        const std::size_t end = keymap.build(syms, index);
        // A build() that took no character would keep this loop running for ever.
        QVERIFY(end > index);
        const TCompiled compiled(keymap.text());
        QVERIFY(compiled.state);
        // Every keycode fits X11 clients under XWayland too.
        QVERIFY(xkb_keymap_max_keycode(compiled.keymap.get()) <= 255);
        for (std::size_t i = index; i < end; ++i) {
            QVERIFY(keymap.keyFor(syms[i]));
            QCOMPARE(compiled.typed(*keymap.keyFor(syms[i])), syms[i]);
            covered.insert(syms[i]);
        }
        // A separator may follow the last character of any batch, so every keymap needs its own
        // Tab.
        QVERIFY(keymap.keyFor(XKB_KEY_Tab));
        index = end;
        ++batches;
    }
    QCOMPARE(batches, 3);
    QCOMPARE(covered.size(), std::size_t(TypingKeymap::CharacterKeys * 2 + 7));
}

QTEST_APPLESS_MAIN(TstTypingKeymap)
#include "tst_typing_keymap.moc"
