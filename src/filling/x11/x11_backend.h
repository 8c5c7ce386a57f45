#pragma once

// Input backend for X11: XTest clicks and keys on a connection of its own.
// Characters the active layout cannot type are bound to spare keycodes for
// the time of one delivery, in batches when there are more of them than keys.

#include <QByteArray>
#include <memory>

#include "delivery.h"
#include "input_backend.h"
#include "keymap_journal.h"
#include "settle.h"

class X11Backend : public InputBackend {
public:
    struct Options {
        TypingSpeed speed = TypingSpeed::Fastest;
        QByteArray display;          // empty: $DISPLAY
        int focusTimeoutMs = 1500;   // clicked window must take the focus within this
        int activateTimeoutMs = 2000; // a window brought back (maybe from minimised) within this
        int idleTimeoutMs = 3000;    // user's modifiers and buttons must be up within this
        // After a keymap change, before the next key and before Tab or Return (a
        // margin: zenity took Tab at 0 ms in every measured run).
        SettleTimes settle;
        // A round trip after every key; off only to measure what it cures.
        bool roundTripPerKey = true;
        int readDelayMs = 150;       // after the last rebound key, before changing it again,
                                     // plus 1 ms a key (600 at most); 30 ms once the program answered a ping
    };

    X11Backend();
    explicit X11Backend(const Options &options);
    ~X11Backend() override;

    bool isConnected() const;

    void setStopFlag(const std::atomic_bool *flag) override;
    Target findTarget(QPoint screenPoint) override;
    bool waitUntilInputIdle() override;
    void click(QPoint screenPoint) override;
    bool waitForFocus(const Target &target) override;
    Activation activateWindow(std::uint32_t window) override;
    bool bindAhead(const QString &allText) override;
    bool prepare(const QString &allText) override;
    bool typeText(const QString &text) override;
    bool pressKey(Key key) override;
    void finish() override;
    QString errorString() const override;
    KeyboardLayout keyboardLayout() override;
    void waitUntilTargetCaughtUp() override;

    // For tests and the benchmark.
    int spareKeycodeCount() const;
    int keymapChangeCount() const; // batches bound during this backend's life

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Deliveries through X11 (also XWayland), each with a backend of its own.
FillingJob::BackendFactory x11BackendFactory();

// The XKB device id of the keyboard that XTest keys come from, or -1.
int xtestKeyboardId(const QByteArray &display = {});

// True when the desktop session is Wayland (X programs then run under XWayland).
bool isWaylandSession();

// Puts back keys that a delivery had rebound when the program died before it
// could restore them. Call once at start; display empty means $DISPLAY.
// Returns the number of keycodes put back, or -1 when the display could not be opened.
int restoreLeftoverKeymap(const QByteArray &display = {});
