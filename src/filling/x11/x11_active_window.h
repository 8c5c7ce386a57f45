#pragma once

// Remembers the last window of another program that the window manager made
// active, so that typing can go back to it without a drag. It watches the root's
// _NET_ACTIVE_WINDOW on a connection of its own, from the thread it lives on.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>

#include "x11_queries.h"

class QSocketNotifier;

class X11ActiveWindowWatch : public QObject {
    Q_OBJECT
public:
    // display empty means $DISPLAY; ownPid: windows of this process are never remembered.
    explicit X11ActiveWindowWatch(const QByteArray &display = {}, qint64 ownPid = -1, QObject *parent = nullptr);
    ~X11ActiveWindowWatch() override;

    // False when there is no display. Without a window manager that names the active
    // window, previousWindow() stays 0.
    bool isWatching() const { return m_watching; }
    // The client window last active that is not one of this process's; 0 before there was one.
    std::uint32_t previousWindow() const { return m_previous; }
    // Its title now; empty once it is gone.
    QString title(std::uint32_t window);

    // Reads what arrived; also done whenever the connection's socket has something.
    void update();

signals:
    void previousWindowChanged(std::uint32_t window);

private:
    void noteActive();
    qint64 pidOf(std::uint32_t window);
    QByteArray property(std::uint32_t window, std::uint32_t atom, std::uint32_t type);

    XConnection m_conn;
    std::uint32_t m_root = 0;
    std::uint32_t m_atomActive = 0;
    std::uint32_t m_atomPid = 0;
    std::uint32_t m_atomName = 0;
    std::uint32_t m_atomUtf8 = 0;
    qint64 m_ownPid;
    bool m_watching = false;
    std::uint32_t m_previous = 0;
    QSocketNotifier *m_notifier = nullptr;
};
