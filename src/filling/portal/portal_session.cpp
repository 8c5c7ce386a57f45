/*
 * Holds one remote desktop session with the portal and sends key and pointer events through it. A
 * start runs as a chain on the object's own thread, startSession, created, devicesSelected,
 * started, each step launched by the answer to the one before, while acquire waits for the outcome
 * on that thread or another. Both sides share m_state, m_handle and the failure texts under
 * m_mutex, and m_generation tells which start an answer belongs to, so late ones are dropped. The
 * notify methods need a running session and fail once it is lost, until a new start succeeds.
 */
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
// For response code 1, the user's own refusal; other failure codes give notGranted.
QString refused()
{
    return QCoreApplication::translate("PortalSession",
                                       "The permission to type was refused on the desktop; nothing was typed. "
                                       "The next drop asks again.");
}
QString notGranted()
{
    return QCoreApplication::translate("PortalSession",
                                       "The desktop did not grant the permission to type; nothing was typed. "
                                       "The next drop asks again.");
}
QString noPortal(const QString &why)
{
    return QCoreApplication::translate("PortalSession",
                                       "The desktop offers no remote input portal (%1); nothing was typed.")
        .arg(why);
}
QString noDevices()
{
    return QCoreApplication::translate("PortalSession",
                                       "The desktop allowed no keyboard and pointer input; nothing was typed. "
                                       "The next drop asks again.");
}
QString closedByDesktop()
{
    return QCoreApplication::translate("PortalSession", "The desktop ended the permission to type.");
}
QString portalGone() { return QCoreApplication::translate("PortalSession", "The desktop portal went away."); }
QString allowedDropAgain()
{
    return QCoreApplication::translate(
        "PortalSession", "Typing is allowed now; nothing was typed, as the pointer has moved since: drop again.");
}
QString noAnswer()
{
    return QCoreApplication::translate("PortalSession",
                                       "The desktop did not answer the request to type; nothing was typed.");
}
} // namespace PortalTexts

namespace {

using namespace std::chrono_literals;

// Gives each session its own connection name, since connectToBus hands back the existing
// connection for a name already in use. Atomic, so sessions may be made on different threads.
std::atomic<quint64> g_connectionCount{0};

} // namespace

PortalSession::PortalSession(const QString &busAddress, RestoreTokenStore tokens, Options options)
    : m_connectionName(QStringLiteral("vellora-portal-%1").arg(++g_connectionCount)),
      m_bus(QDBusConnection::connectToBus(busAddress, m_connectionName)),
      m_tokens(std::move(tokens)),
      m_options(options)
{
    // Covers a portal that exits or crashes without sending Closed for the session.
    m_watcher = new QDBusServiceWatcher(PortalNames::Service, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &PortalSession::portalUnregistered);
}

PortalSession::~PortalSession()
{
    closeSessionObject(m_handle);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool PortalSession::isRunning() const
{
    const std::lock_guard lock(m_mutex);
    return m_state == State::Running;
}

// The caller must hold m_mutex. The start is queued and not called directly, since startSession
// takes that mutex itself and belongs on this object's thread. The new generation makes answers to
// earlier starts count as stale.
void PortalSession::startLocked()
{
    m_askedAt = Clock::now();
    m_state = State::Starting;
    m_error.clear();
    const quint64 generation = ++m_generation;
    QMetaObject::invokeMethod(this, [this, generation] { startSession(generation); }, Qt::QueuedConnection);
}

// Does nothing while a start is under way or a session runs, so repeated calls ask the desktop
// once. It returns without waiting; a later acquire joins the same start.
void PortalSession::requestEarly()
{
    const std::lock_guard lock(m_mutex);
    if (m_state == State::Idle || m_state == State::Failed)
        startLocked();
}

// Returns true with a session running, starting one if needed, or false with *error set; error
// must not be null, while stop and approvedSince may be. *approvedSince tells whether a recorded
// approval fell at or after since: with since at 10 s, an approval at 12 s gives true, one at 8 s
// false. The stop flag ends only this wait; the start goes on, and a later call can join it.
bool PortalSession::acquire(const std::atomic_bool *stop, QString *error, bool *approvedSince,
                            Clock::time_point since)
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
    if (m_state == State::Running)
        return running();
    // An early request that failed with nobody waiting is asked again now.
    if (m_state != State::Starting)
        startLocked();
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_options.approvalTimeoutMs);
    while (m_state == State::Starting) {
        if (stop && stop->load()) {
            *error = FillingTexts::cancelled();
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // Answers still on their way belong to a generation nobody waits for.
            ++m_generation;
            m_state = State::Idle;
            *error = PortalTexts::noAnswer();
            return false;
        }
        // On the object's own thread the queued start and the D-Bus answers are delivered by this
        // very loop, so it has to process events. It does so unlocked, because the handlers take
        // m_mutex.
        if (ownThread) {
            lock.unlock();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            lock.lock();
            m_changed.wait_for(lock, 2ms);
        } else {
            // Short slices, as nothing signals m_changed when stop is set or the deadline passes.
            m_changed.wait_for(lock, 20ms);
        }
    }
    if (m_state == State::Running)
        return running();
    *error = m_error;
    m_state = State::Idle; // the next delivery asks again
    return false;
}

void PortalSession::startSession(quint64 generation)
{
    {
        // A start given up between queueing and running ends here, before it has asked the desktop
        // anything.
        const std::lock_guard lock(m_mutex);
        if (generation != m_generation)
            return;
    }
    if (!m_bus.isConnected()) {
        fail(generation, PortalTexts::noPortal(QCoreApplication::translate("PortalSession", "no session bus")));
        return;
    }
    // Reading the version first also shows whether the interface is there at all: an error here is
    // reported as noPortal. created() needs the number later.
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
        request(generation, QStringLiteral("CreateSession"), {}, options, &PortalSession::created);
    });
}

void PortalSession::created(quint64 generation, uint code, const QVariantMap &results)
{
    const QString handle = portalPathText(results.value(QStringLiteral("session_handle")));
    if (code != 0 || handle.isEmpty()) {
        fail(generation, PortalTexts::notGranted());
        return;
    }
    {
        // Stored before the next step, so that fail() can close this session if a later step is
        // refused.
        const std::lock_guard lock(m_mutex);
        m_handle = handle;
    }
    // The signal arrives with the handle as its path, which lose() compares with m_handle to tell
    // this session from an earlier one.
    m_bus.connect(PortalNames::Service, handle, PortalNames::Session, QStringLiteral("Closed"), this,
                  SLOT(sessionClosed(QDBusMessage)));
    QVariantMap options{{QStringLiteral("types"), PortalNames::DeviceKeyboard | PortalNames::DevicePointer}};
    // Persistence came with the portal's second version; older ones reject the options.
    if (m_version >= 2) {
        options.insert(QStringLiteral("persist_mode"), PortalNames::PersistUntilRevoked);
        // A saved token lets the desktop restore an earlier permission without asking. With no
        // load function or no token the option is left out.
        const QString token = m_tokens.load ? m_tokens.load() : QString();
        if (!token.isEmpty())
            options.insert(QStringLiteral("restore_token"), token);
    }
    request(generation, QStringLiteral("SelectDevices"), {QVariant::fromValue(QDBusObjectPath(handle))}, options,
            &PortalSession::devicesSelected);
}

// Only the code matters here; the session is named by the stored handle. Start, sent next, is the
// step at which the desktop may ask the user.
void PortalSession::devicesSelected(quint64 generation, uint code, const QVariantMap &)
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
            &PortalSession::started);
}

void PortalSession::started(quint64 generation, uint code, const QVariantMap &results)
{
    if (code != 0) {
        fail(generation, code == 1 ? PortalTexts::refused() : PortalTexts::notGranted());
        return;
    }
    const uint wanted = PortalNames::DeviceKeyboard | PortalNames::DevicePointer;
    // Both bits must be set: a grant of the keyboard alone fails, while further devices are masked
    // out and do no harm.
    if ((results.value(QStringLiteral("devices")).toUInt() & wanted) != wanted) {
        fail(generation, PortalTexts::noDevices());
        return;
    }
    // A token is good for one restore: each start hands out the next one.
    const QString token = results.value(QStringLiteral("restore_token")).toString();
    if (!token.isEmpty() && m_tokens.save)
        m_tokens.save(token);
    const std::lock_guard lock(m_mutex);
    // request() checked the generation, but the lock has been free since, and acquire may have
    // timed out on another thread. Without this second check a start already given up would become
    // Running.
    if (generation != m_generation)
        return;
    const auto now = Clock::now();
    // Only a start slower than unattendedStartMs counts as one the user had to approve. With a
    // limit of 1000, an answer after 4000 ms records the time; one after 200 ms, as from a
    // restored token, clears it, and acquire then reports no fresh approval.
    if (now - m_askedAt > std::chrono::milliseconds(m_options.unattendedStartMs))
        m_approvedAt = now;
    else
        m_approvedAt.reset();
    m_state = State::Running;
    m_lostReason.clear();
    m_changed.notify_all();
}

// Runs onResponse only while its start is the current one and still under way. The lock for that
// check is released before the step runs, because the steps lock m_mutex themselves.
void PortalSession::request(quint64 generation, const QString &method, QVariantList args, QVariantMap options,
                            Response onResponse)
{
    portalRequest(
        m_bus, PortalNames::RemoteDesktop, method, std::move(args), std::move(options), newToken(),
        m_options.callTimeoutMs, this,
        [this, generation, onResponse](uint code, const QVariantMap &results) {
            {
                const std::lock_guard lock(m_mutex);
                if (generation != m_generation || m_state != State::Starting)
                    return;
            }
            (this->*onResponse)(generation, code, results);
        },
        [this, generation](const QString &error) { fail(generation, PortalTexts::noPortal(error)); });
}

// Only the first failure of the current start counts; later ones find the state changed. The
// handle is taken out under the lock, so it is closed once, and the bus call follows after
// unlocking.
void PortalSession::fail(quint64 generation, const QString &why)
{
    QString handle;
    {
        const std::lock_guard lock(m_mutex);
        if (generation != m_generation || m_state != State::Starting)
            return;
        m_state = State::Failed;
        m_error = why;
        handle = std::exchange(m_handle, QString());
        m_changed.notify_all();
    }
    closeSessionObject(handle);
}

// An empty handle stands for whatever session there is, as when the portal itself has gone. A
// running session leaves its reason in m_lostReason for the next notify(), a starting one in
// m_error for acquire(). The handle is cleared without a Close, as the desktop's side has already
// ended.
void PortalSession::lose(const QString &why, const QString &handle)
{
    const std::lock_guard lock(m_mutex);
    if (!handle.isEmpty() && handle != m_handle)
        return; // a session given up before
    if (m_state == State::Running) {
        m_state = State::Idle;
        m_lostReason = why;
        m_handle.clear();
    } else if (m_state == State::Starting) {
        m_state = State::Failed;
        m_error = QCoreApplication::translate("PortalSession", "%1 Nothing was typed; the next drop asks again.")
                      .arg(why);
        m_handle.clear();
    }
    m_changed.notify_all();
}

void PortalSession::sessionClosed(const QDBusMessage &signal)
{
    lose(PortalTexts::closedByDesktop(), signal.path());
}

void PortalSession::portalUnregistered()
{
    lose(PortalTexts::portalGone());
}

// Sent without waiting for an answer, so neither fail() nor the destructor is held up. An empty
// handle, as when a start failed before its session was created, is simply skipped.
void PortalSession::closeSessionObject(const QString &handle)
{
    if (handle.isEmpty() || !m_bus.isConnected())
        return;
    m_bus.call(QDBusMessage::createMethodCall(PortalNames::Service, handle, PortalNames::Session,
                                              QStringLiteral("Close")),
               QDBus::NoBlock);
}

// The counter keeps tokens apart within this object, the random part between objects and runs.
// Tokens become part of object paths, so they may hold only letters, digits and underscores.
QString PortalSession::newToken()
{
    return QStringLiteral("vellora%1_%2").arg(++m_tokenCounter).arg(QRandomGenerator::global()->generate());
}

// Blocks the calling thread until the portal answers or callTimeoutMs runs out, so events sent
// from one thread keep their order. error must not be null, as it is written on failure.
bool PortalSession::notify(const QString &method, const QVariantList &args, QString *error)
{
    QString handle;
    {
        const std::lock_guard lock(m_mutex);
        if (m_state != State::Running) {
            *error = m_lostReason.isEmpty() ? PortalTexts::closedByDesktop() : m_lostReason;
            return false;
        }
        // Copied so that the blocking call runs without the lock; lose() can then take it
        // meanwhile.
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
    // With these errors nobody answered on the bus, so the reason given is that the portal went
    // away; others count as the desktop ending the session.
    const bool gone = name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
                      || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
                      || name == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                      || name == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
    const std::lock_guard lock(m_mutex);
    // During the call the session may have been lost and another started; comparing handles leaves
    // the newer one alone. If lose() came first, its reason is the one reported.
    if (m_state == State::Running && m_handle == handle) {
        m_state = State::Idle;
        m_lostReason = gone ? PortalTexts::portalGone() : PortalTexts::closedByDesktop();
        m_handle.clear();
    }
    *error = m_lostReason.isEmpty() ? PortalTexts::closedByDesktop() : m_lostReason;
    return false;
}

// D-Bus matches argument types exactly: the portal takes the keysym as a signed integer and the
// state as an unsigned one, 1 for pressed and 0 for released.
bool PortalSession::notifyKeysym(quint32 keysym, bool pressed, QString *error)
{
    return notify(QStringLiteral("NotifyKeyboardKeysym"), {int(keysym), uint(pressed)}, error);
}

bool PortalSession::notifyKeycode(int keycode, bool pressed, QString *error)
{
    return notify(QStringLiteral("NotifyKeyboardKeycode"), {keycode, uint(pressed)}, error);
}

bool PortalSession::notifyButton(int button, bool pressed, QString *error)
{
    return notify(QStringLiteral("NotifyPointerButton"), {button, uint(pressed)}, error);
}

// dx and dy are relative to where the pointer is now, not screen coordinates.
bool PortalSession::notifyMotion(double dx, double dy, QString *error)
{
    return notify(QStringLiteral("NotifyPointerMotion"), {dx, dy}, error);
}
