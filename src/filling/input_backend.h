#pragma once

// What a delivery needs from the system that carries its clicks and keys.

#include <QPoint>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>

#include "filling_types.h"
#include "input_method_switch.h"

// NoTyping: the desktop lets no program type into other windows.
enum class TargetKind { None, Window, NativeWayland, NoTyping };

struct Target {
    TargetKind kind = TargetKind::None;
    std::uint32_t window = 0;   // deepest window at the point
    std::uint32_t topLevel = 0; // its ancestor just below the root
};

enum class Key { Tab, Return, Space };

enum class Activation { Activated, Gone, NoFocus, Unsupported };

class InputBackend {
public:
    virtual ~InputBackend() = default;

    virtual Target findTarget(QPoint screenPoint) = 0;
    // Bounded wait until no modifier key and no mouse button is held.
    virtual bool waitUntilInputIdle() = 0;
    virtual void click(QPoint screenPoint) = 0;
    // Bounded wait until the keyboard focus is inside the target's top level.
    virtual bool waitForFocus(const Target &target) = 0;
    // Brings back a top-level window of another program (as the window manager
    // knows it) and waits, bounded, until it holds the keyboard focus; the keys
    // that follow must stay inside it as after waitForFocus(). A backend that
    // can't raise windows says so.
    virtual Activation activateWindow(std::uint32_t window)
    {
        (void)window;
        return Activation::Unsupported;
    }
    // Before the target is known (while the pointer still moves): may bind what
    // allText needs, so that prepare() finds it in place and settled. finish()
    // undoes it.
    virtual bool bindAhead(const QString &) { return true; }
    // Everything the delivery is going to type, in order, before the first key.
    virtual bool prepare(const QString &allText) = 0;
    virtual bool typeText(const QString &text) = 0;
    virtual bool pressKey(Key key) = 0;
    // Releases every key still down and puts back anything changed; safe to call twice.
    virtual void finish() = 0;
    virtual QString errorString() const { return {}; }
    // The input methods that see this backend's keys, switched for a delivery.
    virtual InputMethodSwitch *inputMethods() { return sessionInputMethodSwitch(); }
    // The layout keys are typed with, to pick the keyboard engine; empty when unknown.
    virtual KeyboardLayout keyboardLayout() { return {}; }
    // Bounded wait until the target has handled every key sent so far. A backend
    // that cannot ask the target waits what an input method's round trips took
    // under load here (100 ms was enough, none was not).
    virtual void waitUntilTargetCaughtUp() { QThread::msleep(300); }

    // Every step and every wait ends early once the flag is raised.
    virtual void setStopFlag(const std::atomic_bool *flag) { m_stop = flag; }

protected:
    bool stopRequested() const { return m_stop && m_stop->load(); }

private:
    const std::atomic_bool *m_stop = nullptr;
};
