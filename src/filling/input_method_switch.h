#pragma once

// Input method frameworks (IBus, fcitx5) see our keys as they see the user's: an
// engine that composes would turn them into candidates and preedit text. A
// delivery switches such an engine to plain keyboard input for its time.
// The frameworks themselves are in input_methods/.

#include <QByteArray>
#include <QString>

// The active keyboard layout, as XKB names it ("us", "de" with variant "nodeadkeys").
struct KeyboardLayout {
    QString layout;
    QString variant;
};

class InputMethodSwitch {
public:
    enum class Result {
        Direct,   // keys arrive as typed, now or after the switch
        Refused,  // a framework composes and its state cannot be read or changed
    };
    virtual ~InputMethodSwitch() = default;
    // Before the first key.
    virtual Result switchToDirect(const KeyboardLayout &layout) = 0;
    // Puts back the engine switchToDirect() switched away from; safe to call twice.
    virtual void switchBack() = 0;
};

// The frameworks of this session, shared by every delivery of the process; null
// in a build without input methods, where keys are typed as they are.
InputMethodSwitch *sessionInputMethodSwitch();

// Puts back an engine that a delivery had switched away from when the program
// died before it could, when its journal may be obeyed (journal_guard.h). Call
// once at start. True when one was put back.
bool restoreLeftoverInputMethod(const QByteArray &display = {});
