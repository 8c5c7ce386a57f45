/*
 * Turns a Qt key combination into a portal trigger string in two steps: the key becomes a keysym,
 * and xkbcommon's name for it follows the modifiers.
 */
#include "shortcut_keys.h"

#include <QStringList>

#include <xkbcommon/xkbcommon.h>

std::optional<std::uint32_t> shortcutKeysym(Qt::Key key)
{
    if (key == Qt::Key_Space)
        return XKB_KEY_space;
    // Letters map to the lower-case keysyms, as the key is unshifted: Key_C is 2 past Key_A and
    // gives XKB_KEY_c.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return XKB_KEY_a + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return XKB_KEY_0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return XKB_KEY_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Insert: return XKB_KEY_Insert;
    case Qt::Key_Home: return XKB_KEY_Home;
    case Qt::Key_End: return XKB_KEY_End;
    case Qt::Key_PageUp: return XKB_KEY_Prior;
    case Qt::Key_PageDown: return XKB_KEY_Next;
    case Qt::Key_Return: return XKB_KEY_Return;
    default: return std::nullopt;
    }
}

QString shortcutTrigger(QKeyCombination keys)
{
    // Keys outside the table give an empty string whatever the modifiers. Ctrl+Shift+Home gives
    // SHIFT+CTRL+Home, since the order of the modifiers is fixed here.
    const std::optional<std::uint32_t> keysym = shortcutKeysym(keys.key());
    char name[64];
    if (!keysym || xkb_keysym_get_name(*keysym, name, sizeof name) <= 0)
        return {};
    QStringList parts;
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
    if (modifiers & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (modifiers & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (modifiers & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (modifiers & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    parts << QString::fromLatin1(name);
    return parts.join(QLatin1Char('+'));
}
