#pragma once

// One remote input session with the desktop portal: asked for at the first
// delivery, kept for the program's lifetime, asked for again after the user
// refused, the desktop closed it or the portal went away.
//
// The object lives on the application's thread, where the portal's signals
// arrive; deliveries on their worker threads call acquire() and the notify
// calls, which block.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <optional>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "restore_token_store.h"

class QDBusMessage;
class QDBusServiceWatcher;

namespace PortalNames {
inline const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
inline const QString RemoteDesktop = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
inline const QString GlobalShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
inline const QString Request = QStringLiteral("org.freedesktop.portal.Request");
inline const QString Session = QStringLiteral("org.freedesktop.portal.Session");
constexpr unsigned DeviceKeyboard = 1;
constexpr unsigned DevicePointer = 2;
constexpr unsigned PersistUntilRevoked = 2;
} // namespace PortalNames

namespace PortalTexts {
QString refused();
QString notGranted();
QString noPortal(const QString &why);
QString noDevices();
QString closedByDesktop();
QString portalGone();
QString noAnswer();
QString allowedDropAgain();
} // namespace PortalTexts

class PortalSession : public QObject {
    Q_OBJECT
public:
    struct Options {
        int callTimeoutMs = 2000;
        // The user may take a while in the desktop's dialog.
        int approvalTimeoutMs = 180000;
        // A start quicker than this was not a person answering a dialog.
        int unattendedStartMs = 400;
    };

    PortalSession(const QString &busAddress, RestoreTokenStore tokens, Options options);
    ~PortalSession() override;

    using Clock = std::chrono::steady_clock;
    // True once the session runs, asking for it when there is none; else *error says why.
    // From any thread; on the session's own thread it runs its events while it waits.
    // *approvedSince: the session started at or after since, and took longer than
    // a start without a dialog, so the user may have answered one since.
    bool acquire(const std::atomic_bool *stop, QString *error, bool *approvedSince = nullptr,
                 Clock::time_point since = Clock::now());
    // Asks for the session without waiting, when there is none and none is asked for.
    void requestEarly();
    bool isRunning() const;

    // One input event each, from any thread; false with *error once the session is gone.
    bool notifyKeysym(quint32 keysym, bool pressed, QString *error);
    bool notifyKeycode(int keycode, bool pressed, QString *error);
    bool notifyButton(int button, bool pressed, QString *error);
    bool notifyMotion(double dx, double dy, QString *error);

private slots:
    void sessionClosed(const QDBusMessage &signal);
    void portalUnregistered();

private:
    enum class State { Idle, Starting, Running, Failed };
    void startLocked(); // m_mutex held
    using Response = void (PortalSession::*)(quint64 generation, uint code, const QVariantMap &results);

    void startSession(quint64 generation);
    void created(quint64 generation, uint code, const QVariantMap &results);
    void devicesSelected(quint64 generation, uint code, const QVariantMap &results);
    void started(quint64 generation, uint code, const QVariantMap &results);
    // Calls a portal method that answers through a Request object's Response signal.
    void request(quint64 generation, const QString &method, QVariantList args, QVariantMap options,
                 Response onResponse);
    void fail(quint64 generation, const QString &why);
    // handle empty: whatever session there is.
    void lose(const QString &why, const QString &handle = {});
    void closeSessionObject(const QString &handle);
    QString newToken();
    bool notify(const QString &method, const QVariantList &args, QString *error);

    QString m_connectionName;
    QDBusConnection m_bus;
    RestoreTokenStore m_tokens;
    Options m_options;
    QDBusServiceWatcher *m_watcher = nullptr;
    unsigned m_version = 1;
    quint64 m_tokenCounter = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Idle;
    quint64 m_generation = 0;
    QString m_handle;     // the session object's path, once created
    QString m_error;      // why the last start failed
    QString m_lostReason; // why the running session ended
    Clock::time_point m_askedAt;                 // when the last start began
    std::optional<Clock::time_point> m_approvedAt; // when a start that took a person's time ended
};
