#pragma once

// A key combination grabbed on the root window for the whole desktop, on a
// connection of its own: the picker's shortcut on X11. Only one program can hold a
// combination; grab() says when another one does.

#include <QKeyCombination>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

#include "x11_queries.h"

class QSocketNotifier;

class TX11Hotkey : public QObject {
    Q_OBJECT
public:
    // display empty means $DISPLAY.
    explicit TX11Hotkey(const QByteArray &display = {}, QObject *parent = nullptr);
    ~TX11Hotkey() override;

    // Lets go of the one held, then takes keys; an empty combination takes none.
    // False, with error(), when the key cannot be had.
    bool grab(QKeyCombination keys);
    QString error() const { return m_error; }

signals:
    void activated();

private:
    void ungrab();
    void read();
    std::uint8_t keycodeOf(std::uint32_t keysym);

    TXConnection m_conn;
    xcb_window_t m_root = 0;
    QSocketNotifier *m_notifier = nullptr;
    std::uint8_t m_keycode = 0;
    std::uint16_t m_modifiers = 0;
    QString m_error;
};
