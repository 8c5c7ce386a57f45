#pragma once

// How a text becomes the desktop portal's keyboard events: each character as
// its keysym, line breaks and Tab as keys. Characters that have no keysym, and
// control characters that would act as command keys in the target (Escape,
// Backspace, Delete), are not typed; they are known before the first key.

#include <QString>
#include <cstdint>
#include <vector>

#include "portal_keymap.h"

namespace PortalTyping {

// Linux input event codes, as the portal takes them.
constexpr int KeyTab = 15;
constexpr int KeyEnter = 28;
constexpr int KeySpace = 57;
constexpr int ButtonLeft = 0x110;

struct Stroke {
    enum class Kind { Keysym, Keycode };
    Kind kind = Kind::Keysym;
    std::uint32_t code = 0;
    bool operator==(const Stroke &) const = default;
};

struct PlannedChar {
    QString text;      // one code point (a lone surrogate stays alone)
    bool typeable = false;
    Stroke stroke;
};

// The text split into code points, each with its stroke or marked untypeable.
std::vector<PlannedChar> plan(const QString &text);

// The distinct characters of text that cannot be typed, in order of first appearance.
std::vector<QString> untypeable(const QString &text);

// Whether any character of text goes as a keysym (not every one is a key such as Tab).
bool needsKeysyms(const QString &text);

// The distinct characters that are typed as keysyms the layouts do not have.
std::vector<QString> missingFromLayout(const QString &text, const KeysymSet &layoutKeysyms);

// For the user: “ß” (U+00DF), with the code so that invisible ones show too;
// the first three, then how many more, so that it fits the status bar.
QString describe(const std::vector<QString> &chars);

} // namespace PortalTyping
