#pragma once

// A Wayland display with nothing but a seat, on a thread of its own: its
// keyboard hands out a keymap of the test's choosing, or none.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

struct wl_display;

class TFakeWaylandSeat {
public:
    enum class TKeyboard { WithKeymap, SilentKeymap, None };
    enum class TSeat { Present, Absent };

    // layouts as in "de" or "us,ru"; the socket lives in XDG_RUNTIME_DIR, which
    // is pointed at a folder of this object's own.
    TFakeWaylandSeat(const QByteArray &layouts, TKeyboard keyboard, TSeat seat = TSeat::Present);
    ~TFakeWaylandSeat();

    bool isRunning() const { return m_display && !m_socket.isEmpty(); }
    QByteArray socketName() const { return m_socket; }

    // For the server's callbacks.
    TKeyboard keyboard() const { return m_keyboard; }
    const QByteArray &keymapText() const { return m_keymap; }

private:
    QTemporaryDir m_runtimeDir;
    QByteArray m_savedRuntimeDir;
    QByteArray m_keymap;
    TKeyboard m_keyboard;
    wl_display *m_display = nullptr;
    QByteArray m_socket;
    std::atomic_bool m_stop{false};
    std::thread m_thread;
};
