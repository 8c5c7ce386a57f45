#include "portal_session.h"

#include "filling_types.h"
#include "portal_request.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QRandomGenerator>
#include <QThread>

#include <chrono>

namespace PortalTexts {
QString refused()
{
    return QCoreApplication::translate("TPortalSession",
                                       "The permission to type was refused on the desktop; nothing was typed. "
                                       "The next drop asks again.");
}
QString notGranted()
{
    return QCoreApplication::translate("TPortalSession",
                                       "The desktop did not grant the permission to type; nothing was typed. "
                                       "The next drop asks again.");
}
QString noPortal(const QString &why)
{
    return QCoreApplication::translate("TPortalSession",
                                       "The desktop offers no remote input portal (%1); nothing was typed.")
        .arg(why);
}
QString noDevices()
{
    return QCoreApplication::translate("TPortalSession",
                                       "The desktop allowed no keyboard and pointer input; nothing was typed. "
                                       "The next drop asks again.");
}
QString closedByDesktop()
{
    return QCoreApplication::translate("TPortalSession", "The desktop ended the permission to type.");
}
QString portalGone() { return QCoreApplication::translate("TPortalSession", "The desktop portal went away."); }
QString allowedDropAgain()
{
    return QCoreApplication::translate(
        "TPortalSession", "Typing is allowed now; nothing was typed, as the pointer has moved since: drop again.");
}
QString noAnswer()
{
    return QCoreApplication::translate("TPortalSession",
                                       "The desktop did not answer the request to type; nothing was typed.");
}
} // namespace PortalTexts

namespace {

using namespace std::chrono_literals;

std::atomic<quint64> g_connectionCount{0};

} // namespace

TPortalSession::TPortalSession(const QString &busAddress, TRestoreTokenStore tokens, TOptions options)
    : m_connectionName(QStringLiteral("vellora-portal-%1").arg(++g_connectionCount)),
      m_bus(QDBusConnection::connectToBus(busAddress, m_connectionName)),
      m_tokens(std::move(tokens)),
      m_options(options)
{
    m_watcher = new QDBusServiceWatcher(PortalNames::Service, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &TPortalSession::portalUnregistered);
}

TPortalSession::~TPortalSession()
{
    closeSessionObject(m_handle);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool TPortalSession::isRunning() const
{
    const std::lock_guard lock(m_mutex);
    return m_state == TState::Running;
}

void TPortalSession::startLocked()
{
    m_askedAt = TClock::now();
    m_state = TState::Starting;
    m_error.clear();
    const quint64 generation = ++m_generation;
    QMetaObject::invokeMethod(this, [this, generation] { startSession(generation); }, Qt::QueuedConnection);
}

void TPortalSession::requestEarly()
{
    const std::lock_guard lock(m_mutex);
    if (m_state == TState::Idle || m_state == TState::Failed)
        startLocked();
}

bool TPortalSession::acquire(const std::atomic_bool *stop, QString *error, bool *approvedSince,
                             TClock::time_point since)
{
    const bool ownThread = QThread::currentThread() == thread();
    std::unique_lock lock(m_mutex);
    const auto running = [&] {
        if (approvedSince)
            *approvedSince = m_approvedAt && *m_approvedAt >= since;
        return true;
    };
    if (approvedSince)
        *approvedSince = false;
    if (m_state == TState::Running)
        return running();
    // An early request that failed with nobody waiting is asked again now.
    if (m_state != TState::Starting)
        startLocked();
    const auto deadline = TClock::now() + std::chrono::milliseconds(m_options.approvalTimeoutMs);
    while (m_state == TState::Starting) {
        if (stop && stop->load()) {
            *error = FillingTexts::cancelled();
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // Answers still on their way belong to a generation nobody waits for.
            ++m_generation;
            m_state = TState::Idle;
            *error = PortalTexts::noAnswer();
            return false;
        }
        if (ownThread) {
            lock.unlock();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            lock.lock();
            m_changed.wait_for(lock, 2ms);
        } else {
            m_changed.wait_for(lock, 20ms);
        }
    }
    if (m_state == TState::Running)
        return running();
    *error = m_error;
    m_state = TState::Idle; // the next delivery asks again
    return false;
}

void TPortalSession::startSession(quint64 generation)
{
    {
        const std::lock_guard lock(m_mutex);
        if (generation != m_generation)
            return;
    }
    if (!m_bus.isConnected()) {
        fail(generation, PortalTexts::noPortal(QCoreApplication::translate("TPortalSession", "no session bus")));
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(PortalNames::Service, PortalNames::Path,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << PortalNames::RemoteDesktop << QStringLiteral("version");
    whenPortalAnswered(m_bus.asyncCall(get, m_options.callTimeoutMs), this, [this, generation](const QDBusMessage &reply) {
        if (!portalReplyError(reply).isEmpty()) {
            fail(generation, PortalTexts::noPortal(portalReplyError(reply)));
            return;
        }
        m_version = reply.arguments().value(0).value<QDBusVariant>().variant().toUInt();
        QVariantMap options{{QStringLiteral("session_handle_token"), newToken()}};
        request(generation, QStringLiteral("CreateSession"), {}, options, &TPortalSession::created);
    });
}

void TPortalSession::created(quint64 generation, uint code, const QVariantMap &results)
{
    const QString handle = portalPathText(results.value(QStringLiteral("session_handle")));
    if (code != 0 || handle.isEmpty()) {
        fail(generation, PortalTexts::notGranted());
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_handle = handle;
    }
    m_bus.connect(PortalNames::Service, handle, PortalNames::Session, QStringLiteral("Closed"), this,
                  SLOT(sessionClosed(QDBusMessage)));
    QVariantMap options{{QStringLiteral("types"), PortalNames::DeviceKeyboard | PortalNames::DevicePointer}};
    // Persistence came with the portal's second version; older ones reject the options.
    if (m_version >= 2) {
        options.insert(QStringLiteral("persist_mode"), PortalNames::PersistUntilRevoked);
        const QString token = m_tokens.load ? m_tokens.load() : QString();
        if (!token.isEmpty())
            options.insert(QStringLiteral("restore_token"), token);
    }
    request(generation, QStringLiteral("SelectDevices"), {QVariant::fromValue(QDBusObjectPath(handle))}, options,
            &TPortalSession::devicesSelected);
}

void TPortalSession::devicesSelected(quint64 generation, uint code, const QVariantMap &)
{
    if (code != 0) {
        fail(generation, code == 1 ? PortalTexts::refused() : PortalTexts::notGranted());
        return;
    }
    QString handle;
    {
        const std::lock_guard lock(m_mutex);
        handle = m_handle;
    }
    request(generation, QStringLiteral("Start"), {QVariant::fromValue(QDBusObjectPath(handle)), QString()}, {},
            &TPortalSession::started);
}

void TPortalSession::started(quint64 generation, uint code, const QVariantMap &results)
{
    if (code != 0) {
        fail(generation, code == 1 ? PortalTexts::refused() : PortalTexts::notGranted());
        return;
    }
    const uint wanted = PortalNames::DeviceKeyboard | PortalNames::DevicePointer;
    if ((results.value(QStringLiteral("devices")).toUInt() & wanted) != wanted) {
        fail(generation, PortalTexts::noDevices());
        return;
    }
    // A token is good for one restore: each start hands out the next one.
    const QString token = results.value(QStringLiteral("restore_token")).toString();
    if (!token.isEmpty() && m_tokens.save)
        m_tokens.save(token);
    const std::lock_guard lock(m_mutex);
    if (generation != m_generation)
        return;
    const auto now = TClock::now();
    if (now - m_askedAt > std::chrono::milliseconds(m_options.unattendedStartMs))
        m_approvedAt = now;
    else
        m_approvedAt.reset();
    m_state = TState::Running;
    m_lostReason.clear();
    m_changed.notify_all();
}

void TPortalSession::request(quint64 generation, const QString &method, QVariantList args, QVariantMap options,
                             TResponse onResponse)
{
    portalRequest(
        m_bus, PortalNames::RemoteDesktop, method, std::move(args), std::move(options), newToken(),
        m_options.callTimeoutMs, this,
        [this, generation, onResponse](uint code, const QVariantMap &results) {
            {
                const std::lock_guard lock(m_mutex);
                if (generation != m_generation || m_state != TState::Starting)
                    return;
            }
            (this->*onResponse)(generation, code, results);
        },
        [this, generation](const QString &error) { fail(generation, PortalTexts::noPortal(error)); });
}

void TPortalSession::fail(quint64 generation, const QString &why)
{
    QString handle;
    {
        const std::lock_guard lock(m_mutex);
        if (generation != m_generation || m_state != TState::Starting)
            return;
        m_state = TState::Failed;
        m_error = why;
        handle = std::exchange(m_handle, QString());
        m_changed.notify_all();
    }
    closeSessionObject(handle);
}

void TPortalSession::lose(const QString &why, const QString &handle)
{
    const std::lock_guard lock(m_mutex);
    if (!handle.isEmpty() && handle != m_handle)
        return; // a session given up before
    if (m_state == TState::Running) {
        m_state = TState::Idle;
        m_lostReason = why;
        m_handle.clear();
    } else if (m_state == TState::Starting) {
        m_state = TState::Failed;
        m_error = QCoreApplication::translate("TPortalSession", "%1 Nothing was typed; the next drop asks again.")
                      .arg(why);
        m_handle.clear();
    }
    m_changed.notify_all();
}

void TPortalSession::sessionClosed(const QDBusMessage &signal)
{
    lose(PortalTexts::closedByDesktop(), signal.path());
}

void TPortalSession::portalUnregistered()
{
    lose(PortalTexts::portalGone());
}

void TPortalSession::closeSessionObject(const QString &handle)
{
    if (handle.isEmpty() || !m_bus.isConnected())
        return;
    m_bus.call(QDBusMessage::createMethodCall(PortalNames::Service, handle, PortalNames::Session,
                                              QStringLiteral("Close")),
               QDBus::NoBlock);
}

QString TPortalSession::newToken()
{
    return QStringLiteral("vellora%1_%2").arg(++m_tokenCounter).arg(QRandomGenerator::global()->generate());
}

bool TPortalSession::notify(const QString &method, const QVariantList &args, QString *error)
{
    QString handle;
    {
        const std::lock_guard lock(m_mutex);
        if (m_state != TState::Running) {
            *error = m_lostReason.isEmpty() ? PortalTexts::closedByDesktop() : m_lostReason;
            return false;
        }
        handle = m_handle;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalNames::Service, PortalNames::Path, PortalNames::RemoteDesktop, method);
    QVariantList all{QVariant::fromValue(QDBusObjectPath(handle)), QVariantMap()};
    all << args;
    call.setArguments(all);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, m_options.callTimeoutMs);
    const QString why = portalReplyError(reply);
    if (why.isEmpty())
        return true;
    // A portal that refuses one event has ended the session, whether or not its
    // Closed signal (or the bus's word that it left) has come yet.
    const QString name = reply.errorName();
    const bool gone = name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
                      || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
                      || name == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                      || name == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
    const std::lock_guard lock(m_mutex);
    if (m_state == TState::Running && m_handle == handle) {
        m_state = TState::Idle;
        m_lostReason = gone ? PortalTexts::portalGone() : PortalTexts::closedByDesktop();
        m_handle.clear();
    }
    *error = m_lostReason.isEmpty() ? PortalTexts::closedByDesktop() : m_lostReason;
    return false;
}

bool TPortalSession::notifyKeysym(quint32 keysym, bool pressed, QString *error)
{
    return notify(QStringLiteral("NotifyKeyboardKeysym"), {int(keysym), uint(pressed)}, error);
}

bool TPortalSession::notifyKeycode(int keycode, bool pressed, QString *error)
{
    return notify(QStringLiteral("NotifyKeyboardKeycode"), {keycode, uint(pressed)}, error);
}

bool TPortalSession::notifyButton(int button, bool pressed, QString *error)
{
    return notify(QStringLiteral("NotifyPointerButton"), {button, uint(pressed)}, error);
}

bool TPortalSession::notifyMotion(double dx, double dy, QString *error)
{
    return notify(QStringLiteral("NotifyPointerMotion"), {dx, dy}, error);
}
