#pragma once

// Values passed between the caller, the delivery and the input backends.

#include <QCoreApplication>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>

// Per-key pauses (press to release and release to next press):
//   Fastest  0 ms, only a round trip to the X server after every key
//   Slow     8 ms + 8 ms  (about 60 characters a second)
//   Slower  25 ms + 25 ms (about 20 characters a second)
// The slower steps are for remote desktops and virtual machines that drop
// keys arriving back to back.
enum class TypingSpeed { Fastest, Slow, Slower };

// The first character of text as one code point: a surrogate pair stays whole, a
// lone surrogate stands as it is. Empty for empty text.
inline QString firstCodePoint(const QString &text)
{
    if (text.isEmpty())
        return {};
    const bool pair = text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
    return text.left(pair ? 2 : 1);
}

struct Separator {
    enum class Kind { Tab, Return, Space, Custom, None };
    Kind kind = Kind::Tab;
    // Only for Custom: the first character (one code point) is typed; empty types nothing.
    QString custom;

    static Separator tab() { return {Kind::Tab, {}}; }
    static Separator returnKey() { return {Kind::Return, {}}; }
    static Separator space() { return {Kind::Space, {}}; }
    static Separator none() { return {Kind::None, {}}; }
    static Separator customChar(const QString &c) { return {Kind::Custom, c}; }
};

struct DeliveryRequest {
    QStringList texts; // in list order
    Separator separator;
    QPoint dropPoint; // screen coordinates
    TypingSpeed speed = TypingSpeed::Fastest;
    // Set: no click; this window is brought back and typed into where its focus is.
    std::uint32_t window = 0;
    // Set (and no window): no click either; typed into whatever holds the keyboard
    // focus, which the caller has made sure is not the program's own window.
    bool atFocus = false;
    QString windowTitle = {}; // for the status text
    // After each separator, before the next text: for forms whose scripts move or
    // rebuild the next field after Tab.
    int pauseAfterSeparatorMs = 0;
};

enum class DeliveryOutcome {
    Done,
    NoWindow,      // nothing under the pointer; the caller shows message() in a box
    NativeWayland, // pointer over a window we cannot reach, or no way to type on this desktop; said in the status text
    InputBusy,     // keys or buttons still held by the user
    NoFocus,       // the clicked window did not take the keyboard focus
    WindowGone,    // the window to bring back no longer exists
    Unsupported,   // the backend can't bring a window back
    InputMethodComposing, // an input method composes and could not be switched off
    Cancelled,
    BackendError,
};

struct DeliveryResult {
    DeliveryOutcome outcome = DeliveryOutcome::Done;
    QString message; // empty when Done
    bool ok() const { return outcome == DeliveryOutcome::Done; }
};

Q_DECLARE_METATYPE(DeliveryResult)

namespace FillingTexts {
// In the user's language; most are built on the delivery's worker thread, where
// translate() is safe too.
inline QString initializing() { return QCoreApplication::translate("FillingTexts", "Initializing..."); }
inline QString sending(const QString &text)
{
    return QCoreApplication::translate("FillingTexts", "Sending \"%1\" to window.").arg(text);
}
inline QString sendingTo(const QString &text, const QString &title)
{
    return QCoreApplication::translate("FillingTexts", "Sending \"%1\" to \"%2\".").arg(text, title);
}
inline QString noWindow() { return QCoreApplication::translate("FillingTexts", "Failed to get handle of window."); }
inline QString noFocus()
{
    return QCoreApplication::translate(
        "FillingTexts", "Nothing was typed: the window under the pointer did not take the keyboard focus.");
}
inline QString inputBusy()
{
    return QCoreApplication::translate("FillingTexts",
                                       "Nothing was typed: keys or mouse buttons were still held down.");
}
inline QString nativeWayland()
{
    return QCoreApplication::translate("FillingTexts",
                                       "Typing into native Wayland windows is not supported yet; nothing was typed.");
}
inline QString typingInto(const QString &title)
{
    return QCoreApplication::translate("FillingTexts", "Typing into \"%1\"...").arg(title);
}
inline QString windowGone()
{
    return QCoreApplication::translate("FillingTexts", "Nothing was typed: the previous window is gone.");
}
inline QString windowRefusedFocus(const QString &title)
{
    return QCoreApplication::translate("FillingTexts", "Nothing was typed: \"%1\" did not take the keyboard focus.")
        .arg(title);
}
inline QString cannotActivate()
{
    return QCoreApplication::translate(
        "FillingTexts", "Typing into the previous window is not supported on this desktop; nothing was typed.");
}
inline QString noPreviousWindow()
{
    return QCoreApplication::translate("FillingTexts",
                                       "Nothing was typed: no window of another program was active before this one.");
}
// The program on Wayland, and the desktop offers neither virtual input nor the portal.
inline QString noWaylandTyping()
{
    // One literal: the help book quotes it.
    return QCoreApplication::translate(
        "FillingTexts",
        "Nothing was typed: this Wayland desktop offers programs no way to type into other windows; the help page Wayland and X11 says what it needs.");
}
inline QString inputMethodComposing()
{
    return QCoreApplication::translate(
        "FillingTexts", "An input method is composing in the target; switch it to direct input and drop again.");
}
inline QString cancelled() { return QCoreApplication::translate("FillingTexts", "Typing was stopped."); }
inline QString dragCancelled()
{
    return QCoreApplication::translate("FillingTexts", "The drag was cancelled; nothing was typed.");
}
} // namespace FillingTexts
