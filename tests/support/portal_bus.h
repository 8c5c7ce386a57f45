#pragma once

// A private D-Bus session bus for one test, and the stand-in portal on it
// (remote_desktop_portal_mock.py), started and stopped by the test itself.

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

class TPrivateBus {
public:
    TPrivateBus();
    ~TPrivateBus();
    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};

class TPortalMock {
public:
    explicit TPortalMock(const TPrivateBus &bus) : m_bus(bus) {}
    ~TPortalMock();

    // Waits until the portal's name is on the bus; false when it never came.
    bool start(const QJsonObject &parameters = {});
    // Holds the portal's name and answers nothing, as a portal still starting.
    bool startUnanswering();
    // Gone at once, as a crashed portal would be.
    void kill();
    // Every call the portal took, in order ("CreateSession", "keysym 0x61 down", ...).
    QStringList journal() const;
    // The calls that ask for or end a session, without the input events.
    QStringList sessionCalls() const;
    // The input events only.
    QStringList inputEvents() const;
    // A method of the mock's own (CloseSessions, SetApproval).
    bool call(const QString &method, const QVariantList &args = {}) const;

private:
    bool launch(const QStringList &arguments);

    const TPrivateBus &m_bus;
    QProcess m_process;
};
