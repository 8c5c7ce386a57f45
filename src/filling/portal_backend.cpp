/*
 * Types a delivery into the window under the pointer by sending single presses and releases
 * through a portal session that outlives the delivery. findTarget() obtains the session, click()
 * aims at the window, prepare() checks the whole text and alone unlocks typeText() and pressKey(),
 * and finish() releases what is still down. A refusal in findTarget() or click() does not break
 * the sequence: the first error is kept and prepare() returns false. The rest finds out whether
 * the session bus offers the portal and keeps one session per bus address for the factories.
 */
#include "portal_backend.h"

#include "portal_session.h"
#include "portal_typing.h"
#include "remote_input_settings.h"
#include "registry.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QStringList>

#include <chrono>
#include <map>
#include <thread>

namespace {

using PortalTyping::TStroke;

// Something pressed that may still need its release. With button set, code is a pointer button and
// kind is not looked at.
struct THeld {
    TStroke::TKind kind;
    std::uint32_t code;
    bool button;
};

// tap() waits this long twice, after the press and after the release, so Slow adds about 16 ms to
// a character and Slower about 50.
int pauseMs(TTypingSpeed speed)
{
    switch (speed) {
    case TTypingSpeed::Fastest: return 0;
    case TTypingSpeed::Slow: return 8;
    case TTypingSpeed::Slower: return 25;
    }
    return 0;
}

// The start of what was not typed, short enough for the status bar.
QString shortened(const QString &text)
{
    constexpr qsizetype Shown = 40;
    if (text.size() <= Shown)
        return text;
    // The cut can fall inside a surrogate pair; then the lone first half goes too, leaving 39
    // UTF-16 units and the ellipsis.
    QString head = text.left(Shown);
    if (head.back().isHighSurrogate())
        head.chop(1);
    return head + QStringLiteral("\u2026");
}

QString notTypedFrom(const QString &why, const QString &rest)
{
    const QString where = rest.isEmpty() ? QStringLiteral("at a separator")
                                         : QStringLiteral("before \u201c%1\u201d").arg(shortened(rest));
    return QStringLiteral("%1 Typing stopped %2; the next drop asks for the permission again.").arg(why, where);
}

} // namespace

struct TPortalBackend::TImpl {
    TPortalSession &session;
    TOptions options;
    const std::atomic_bool *stop = nullptr;
    bool sessionOk = false;
    bool prepared = false;
    QString error;
    // Presses the portal accepted without a successful release so far, oldest first.
    std::vector<THeld> held;

    TImpl(TPortalSession &s, const TOptions &o) : session(s), options(o) {}

    // Keeps the first reason only, as later failures tend to follow from it. The constant false
    // lets callers return the call itself.
    bool fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }

    bool stopped() const { return stop && stop->load(); }

    // Sleeps in slices of at most 5 ms, so that a stop request cuts a long pause short. With 0 ms
    // the end is already reached and nothing sleeps.
    void pause(int ms) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stopped() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 5)));
    }

    bool send(const THeld &what, bool pressed, QString *why)
    {
        if (what.button)
            return session.notifyButton(int(what.code), pressed, why);
        if (what.kind == TStroke::TKind::Keycode)
            return session.notifyKeycode(int(what.code), pressed, why);
        return session.notifyKeysym(what.code, pressed, why);
    }

    // Press and release; what stays down after a failed release is let go in finish().
    bool tap(const THeld &what, QString *why)
    {
        if (!send(what, true, why))
            return false;
        // Recorded once the press went through and removed once the release did, so finish() finds
        // what still lacks one. A stop request in between shortens the pause, but the release is
        // still sent.
        held.push_back(what);
        pause(pauseMs(options.speed));
        if (!send(what, false, why))
            return false;
        held.pop_back();
        pause(pauseMs(options.speed));
        return true;
    }

    // Taps one planned stroke after another and looks at the stop flag before each. The offset
    // grows by the length of the pieces passed, skipped ones included: a failure at the c of "abc"
    // has offset 2, and the message names "c" as the start of the rest.
    bool typeStrokes(const QString &text)
    {
        const std::vector<PortalTyping::TPlannedChar> chars = PortalTyping::plan(text);
        qsizetype offset = 0;
        for (const PortalTyping::TPlannedChar &c : chars) {
            if (stopped())
                return fail(FillingTexts::cancelled());
            QString why;
            if (c.typeable && !tap({c.stroke.kind, c.stroke.code, false}, &why))
                return fail(notTypedFrom(why, text.mid(offset)));
            offset += c.text.size();
        }
        return true;
    }
};

TPortalBackend::TPortalBackend(TPortalSession &session, const TOptions &options)
    : d(std::make_unique<TImpl>(session, options))
{
}

TPortalBackend::~TPortalBackend()
{
    finish();
}

// To be called before findTarget(), which hands the pointer on for the wait for approval. The flag
// itself is not copied and has to stay alive.
void TPortalBackend::setStopFlag(const std::atomic_bool *flag)
{
    TInputBackend::setStopFlag(flag);
    d->stop = flag;
}

// Blocks until the session runs or could not be had. The same target comes back either way; a
// failure shows only in sessionOk and the recorded error.
TTarget TPortalBackend::findTarget(QPoint)
{
    QString why;
    d->sessionOk = d->session.acquire(d->stop, &why);
    if (!d->sessionOk)
        d->fail(why);
    // The window under the pointer is the desktop's to know: it gets the click.
    return {TTargetKind::Window, 0, 0};
}

bool TPortalBackend::waitUntilInputIdle()
{
    // The portal tells nothing of the user's own keys and buttons.
    return true;
}

void TPortalBackend::click(QPoint)
{
    if (!d->sessionOk || d->stopped())
        return;
    // One step right and one back leave the pointer where it was. The chain ends at the first
    // refusal, so no button is pressed after a failed motion.
    QString why;
    // Right after a drop no surface has the pointer focus until the pointer moves.
    const bool ok = d->session.notifyMotion(1, 0, &why) && d->session.notifyMotion(-1, 0, &why)
                    && d->tap({TStroke::TKind::Keycode, PortalTyping::ButtonLeft, true}, &why);
    if (!ok)
        d->fail(why + QStringLiteral(" Nothing was typed; the next drop asks for the permission again."));
}

bool TPortalBackend::waitForFocus(const TTarget &)
{
    // Nothing to wait for once the session failed: prepare() says why.
    if (d->sessionOk && d->error.isEmpty())
        d->pause(d->options.focusSettleMs);
    return true;
}

bool TPortalBackend::prepare(const QString &allText)
{
    if (!d->error.isEmpty())
        return false;
    // Gives a reason even when findTarget() was not called and so recorded none.
    if (!d->sessionOk)
        return d->fail(PortalTexts::notGranted());
    // Said before the first key, all at once, so that the user can mend the texts.
    QStringList why;
    const std::vector<QString> untypeable = PortalTyping::untypeable(allText);
    if (!untypeable.empty())
        why << QStringLiteral("these characters cannot be typed on this desktop: %1.")
                   .arg(PortalTyping::describe(untypeable));
    // An unset function or nullopt means that the layouts are unknown: the check is skipped, not
    // failed.
    if (const std::optional<TKeysymSet> layout = d->options.layoutKeysyms ? d->options.layoutKeysyms() : std::nullopt) {
        // Alone, this problem continues the sentence after "Nothing was typed:". After the first
        // problem, which ends in a full stop, it starts a sentence and needs the capital.
        const std::vector<QString> missing = PortalTyping::missingFromLayout(allText, *layout);
        if (!missing.empty())
            why << QStringLiteral("%1 desktop's keyboard layouts have no key for %2.")
                       .arg(why.isEmpty() ? QStringLiteral("the") : QStringLiteral("The"),
                            PortalTyping::describe(missing));
    }
    if (!why.isEmpty())
        return d->fail(QStringLiteral("Nothing was typed: ") + why.join(QLatin1Char(' ')));
    d->prepared = true;
    return true;
}

bool TPortalBackend::typeText(const QString &text)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    return d->typeStrokes(text);
}

bool TPortalBackend::pressKey(TKey key)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    // Any key but Tab and Return is typed as a space.
    const int code = key == TKey::Tab ? PortalTyping::KeyTab
                     : key == TKey::Return ? PortalTyping::KeyEnter
                                           : PortalTyping::KeySpace;
    QString why;
    if (d->stopped())
        return d->fail(FillingTexts::cancelled());
    return d->tap({TStroke::TKind::Keycode, std::uint32_t(code), false}, &why) || d->fail(notTypedFrom(why, {}));
}

// Releases newest first. Each entry is dropped even if its release fails, or the loop would never
// end on a lost session. The session stays open for the next delivery; typing again needs another
// prepare().
void TPortalBackend::finish()
{
    d->prepared = false;
    while (!d->held.empty()) {
        QString why;
        d->send(d->held.back(), false, &why);
        d->held.pop_back();
    }
}

QString TPortalBackend::errorString() const
{
    return d->error;
}

namespace {

// Guards the remembered answers in remoteDesktopPortalOffered() and is held during the probe, so
// two callers do not probe at once.
std::mutex g_offeredMutex;
std::mutex g_sessionsMutex;
std::map<QString, TPortalSession *> g_sessions;

QString sessionBusAddress()
{
    return QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
}

} // namespace

// The store is the application thread's, as is the session object that calls these.
TRestoreTokenStore storedRestoreToken()
{
    TRestoreTokenStore tokens;
    tokens.load = [] {
        try {
            return RemoteInputSettings::ReadRestoreToken();
        } catch (const ERegistryException &e) {
            // With an empty token the session sends none, so an unreadable store does not stop the
            // delivery.
            qWarning("The kept permission to type could not be read: %s", e.what());
            return QString();
        }
    };
    tokens.save = [](const QString &token) {
        try {
            RemoteInputSettings::WriteRestoreToken(token);
        } catch (const ERegistryException &e) {
            // The user approves again next time; typing goes on.
            qWarning("The permission to type could not be kept: %s", e.what());
        }
    };
    return tokens;
}

namespace {

// Run by the QCoreApplication destructor. The emptied map makes processSession() register it again
// for a later application object.
void deleteProcessSessions()
{
    const std::lock_guard lock(g_sessionsMutex);
    for (auto &[address, session] : g_sessions)
        delete session;
    g_sessions.clear();
}

// Made on whichever thread asks first, then handed to the application's thread,
// where it stays until the application ends.
TPortalSession *processSession()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    const QString address = sessionBusAddress();
    const std::lock_guard lock(g_sessionsMutex);
    // The lock stays held until a new session is in the map, or two threads could each make one.
    if (auto found = g_sessions.find(address); found != g_sessions.end())
        return found->second;
    if (g_sessions.empty())
        qAddPostRoutine(deleteProcessSessions);
    auto *session = new TPortalSession(address, storedRestoreToken(), {});
    // A QObject can only be pushed away from the thread it lives in, so the making thread does it,
    // before anyone else gets the pointer.
    session->moveToThread(app->thread());
    g_sessions.emplace(address, session);
    return session;
}

} // namespace

TPortalProbe probeRemoteDesktopPortal(const QString &busAddress, int timeoutMs)
{
    if (busAddress.isEmpty())
        return TPortalProbe::NotOffered;
    static std::atomic<int> probes{0};
    // connectToBus() returns the existing connection for a known name, so each probe takes a new
    // number; the counter is atomic for probes on several threads.
    const QString name = QStringLiteral("vellora-portal-probe-%1").arg(++probes);
    TPortalProbe answer = TPortalProbe::NotOffered;
    {
        // In a block of its own: a connection closes only when no QDBusConnection refers to it, so
        // bus has to be gone before disconnectFromBus().
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress, name);
        if (bus.isConnected()) {
            QDBusMessage get = QDBusMessage::createMethodCall(PortalNames::Service, PortalNames::Path,
                                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("Get"));
            get << PortalNames::RemoteDesktop << QStringLiteral("AvailableDeviceTypes");
            const QDBusMessage reply = bus.call(get, QDBus::Block, timeoutMs);
            // Both bits have to be there: a portal with a keyboard but no pointer is NotOffered.
            // So is an error other than the two below, such as an unknown service.
            const uint wanted = PortalNames::DeviceKeyboard | PortalNames::DevicePointer;
            if (reply.type() == QDBusMessage::ReplyMessage)
                answer = (reply.arguments().value(0).value<QDBusVariant>().variant().toUInt() & wanted) == wanted
                             ? TPortalProbe::Offered : TPortalProbe::NotOffered;
            else if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                     || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
                answer = TPortalProbe::NoAnswer; // the bus may still be starting the portal
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return answer;
}

bool remoteDesktopPortalOffered()
{
    static QHash<QString, bool> known;
    const QString address = sessionBusAddress();
    const std::lock_guard lock(g_offeredMutex);
    if (auto found = known.constFind(address); found != known.constEnd())
        return *found;
    const TPortalProbe answer = probeRemoteDesktopPortal(address, 500);
    if (answer != TPortalProbe::NoAnswer)
        known.insert(address, answer == TPortalProbe::Offered);
    return answer == TPortalProbe::Offered;
}

TFillingJob::TBackendFactory portalBackendFactory(TPortalSession &session, const TPortalBackend::TOptions &base)
{
    return [&session, base](const TDeliveryRequest &request) -> std::unique_ptr<TInputBackend> {
        TPortalBackend::TOptions options = base;
        options.speed = request.speed;
        return std::make_unique<TPortalBackend>(session, options);
    };
}

TFillingJob::TBackendFactory portalBackendFactory()
{
    // The session is looked up at each request, not when the factory is made, so a changed bus
    // address counts from the next delivery. Without an application object the result is null.
    return [](const TDeliveryRequest &request) -> std::unique_ptr<TInputBackend> {
        TPortalSession *session = processSession();
        if (!session)
            return nullptr;
        TPortalBackend::TOptions options;
        options.speed = request.speed;
        return std::make_unique<TPortalBackend>(*session, options);
    };
}
