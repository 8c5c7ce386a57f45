#pragma once

// Input backend for wlroots compositors (sway, Hyprland, river, labwc ...): a
// virtual keyboard with a keymap of its own and a virtual pointer, on a Wayland
// connection of its own so that the program's own connection is left alone.
// Wayland tells no client which window is under the pointer: a delivery gets
// here only once the program decided the drop landed outside its own windows.

#include <QByteArray>
#include <memory>

#include "input_backend.h"

class WaylandBackend : public InputBackend {
public:
    struct Options {
        TypingSpeed speed = TypingSpeed::Fastest;
        QByteArray display;       // empty: $WAYLAND_DISPLAY
        int clickSettleMs = 40;   // after the click, before the first key
        int keysPerRoundTrip = 16; // at the fastest speed
    };

    WaylandBackend();
    explicit WaylandBackend(const Options &options);
    ~WaylandBackend() override;

    // Connected, and the compositor offers both the virtual keyboard and the virtual pointer.
    bool offersVirtualInput() const;

    void setStopFlag(const std::atomic_bool *flag) override;
    Target findTarget(QPoint screenPoint) override;
    bool waitUntilInputIdle() override;
    void click(QPoint screenPoint) override;
    bool waitForFocus(const Target &target) override;
    bool prepare(const QString &allText) override;
    bool typeText(const QString &text) override;
    bool pressKey(Key key) override;
    void finish() override;
    QString errorString() const override;

    // For tests and the benchmark.
    int keymapCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
