#include "portal_backend.h"

#include "portal_session.h"
#include "portal_typing.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace {

using PortalTyping::Stroke;

struct Held {
    Stroke::Kind kind;
    std::uint32_t code;
    bool button;
};

constexpr int KeyLeftShift = 42;

int pauseMs(TypingSpeed speed)
{
    switch (speed) {
    case TypingSpeed::Fastest: return 0;
    case TypingSpeed::Slow: return 8;
    case TypingSpeed::Slower: return 25;
    }
    return 0;
}

// The start of what was not typed, short enough for the status bar.
QString shortened(const QString &text)
{
    constexpr qsizetype Shown = 40;
    if (text.size() <= Shown)
        return text;
    QString head = text.left(Shown);
    if (head.back().isHighSurrogate())
        head.chop(1);
    return head + QStringLiteral("\u2026");
}

// Where typing stopped: before the text not typed, or at a separator; whole
// sentences, as each language places the two its own way.
QString notTypedFrom(const QString &why, const QString &rest)
{
    if (rest.isEmpty())
        return QCoreApplication::translate(
                   "PortalBackend", "%1 Typing stopped at a separator; the next drop asks for the permission again.")
            .arg(why);
    return QCoreApplication::translate(
               "PortalBackend",
               "%1 Typing stopped before \u201c%2\u201d; the next drop asks for the permission again.")
        .arg(why, shortened(rest));
}

QString inputMethodStopped(const QString &why, const QString &rest)
{
    if (rest.isEmpty())
        return QCoreApplication::translate("PortalBackend", "Typing stopped at a separator: %1.").arg(why);
    return QCoreApplication::translate("PortalBackend", "Typing stopped before \u201c%1\u201d: %2.")
        .arg(shortened(rest), why);
}

bool sessionIsGnome()
{
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").split(':');
    return std::any_of(desktops.begin(), desktops.end(),
                       [](const QByteArray &d) { return d.compare("GNOME", Qt::CaseInsensitive) == 0; });
}

} // namespace

int desktopMinimumPauseMs()
{
    // GNOME lost the first keys of a fresh session's keyboard when they came back to back.
    return sessionIsGnome() ? 3 : 0;
}

bool desktopKeysymsExact()
{
    // GNOME's compositor puts a keysym's Shift level on a key of its own, and
    // the two race: at 0 ms every run of 64 characters had capitals or symbols
    // wrong, and even 8 ms around every key left one run in 20 wrong.
    return !sessionIsGnome();
}

struct PortalBackend::Impl {
    enum class Road { Keys, InputMethod };
    enum class Last { Nothing, Commit, Tab, Key };

    PortalSession &session;
    Options options;
    const std::atomic_bool *stop = nullptr;
    bool sessionOk = false;
    bool prepared = false;
    QString error;
    std::vector<Held> held;
    Road road = Road::Keys;
    std::unique_ptr<TextInputMethod> inputMethod;
    Last last = Last::Nothing;
    quint64 focusMark = 0;
    std::optional<int> layoutToRestore;
    std::optional<PortalSession::Clock::time_point> dragStart;

    Impl(PortalSession &s, const Options &o) : session(s), options(o) {}

    bool fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }

    bool stopped() const { return stop && stop->load(); }

    void pause(int ms) const
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stopped() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 5)));
    }

    bool send(const Held &what, bool pressed, QString *why)
    {
        if (what.button)
            return session.notifyButton(int(what.code), pressed, why);
        if (what.kind == Stroke::Kind::Keycode)
            return session.notifyKeycode(int(what.code), pressed, why);
        return session.notifyKeysym(what.code, pressed, why);
    }

    // Press and release; what stays down after a failed release is let go in finish().
    bool tap(const Held &what, QString *why)
    {
        const int ms = std::max(pauseMs(options.speed), options.minimumPauseMs);
        if (!send(what, true, why))
            return false;
        held.push_back(what);
        pause(ms);
        if (!send(what, false, why))
            return false;
        held.pop_back();
        pause(ms);
        return true;
    }

    bool tapKey(int code)
    {
        if (stopped())
            return fail(FillingTexts::cancelled());
        if (road == Road::InputMethod && last == Last::Commit)
            pause(options.inputMethodSettleMs);
        if (road == Road::InputMethod && code == PortalTyping::KeyTab)
            focusMark = inputMethod->focusMark();
        QString why;
        if (!tap({Stroke::Kind::Keycode, std::uint32_t(code), false}, &why))
            return fail(notTypedFrom(why, {}));
        last = code == PortalTyping::KeyTab ? Last::Tab : Last::Key;
        return true;
    }

    bool commit(const QString &text, const QString &rest)
    {
        if (stopped())
            return fail(FillingTexts::cancelled());
        // After Tab the next field takes the input method's focus, and only then the text.
        if (last == Last::Tab)
            inputMethod->waitForFocusMove(focusMark, options.focusMoveMs);
        else if (last == Last::Key)
            pause(options.inputMethodSettleMs);
        QString why;
        if (!inputMethod->commit(text, &why))
            return fail(inputMethodStopped(why, rest));
        last = Last::Commit;
        return true;
    }

    bool typeStrokes(const QString &text)
    {
        const std::vector<PortalTyping::PlannedChar> chars = PortalTyping::plan(text);
        qsizetype offset = 0;
        QString run; // text for the input method, up to the next key
        const auto flush = [&] {
            const bool ok = run.isEmpty() || commit(run, text.mid(offset - run.size()));
            run.clear();
            return ok;
        };
        for (const PortalTyping::PlannedChar &c : chars) {
            if (stopped())
                return fail(FillingTexts::cancelled());
            if (road == Road::InputMethod && c.typeable && c.stroke.kind == Stroke::Kind::Keysym) {
                run += c.text;
                offset += c.text.size();
                continue;
            }
            if (!flush())
                return false;
            QString why;
            if (c.typeable && c.stroke.kind == Stroke::Kind::Keycode) {
                if (!tapKey(int(c.stroke.code)))
                    return false;
            } else if (c.typeable && !tap({c.stroke.kind, c.stroke.code, false}, &why)) {
                return fail(notTypedFrom(why, text.mid(offset)));
            }
            offset += c.text.size();
        }
        return flush();
    }

    // The keymap of a fresh desktop session may have no keyboard until the
    // session's first key: one Shift makes it.
    std::optional<DesktopLayouts> readLayouts()
    {
        if (!options.layouts)
            return std::nullopt;
        std::optional<DesktopLayouts> layouts = options.layouts();
        if (!layouts) {
            QString why;
            tap({Stroke::Kind::Keycode, KeyLeftShift, false}, &why);
            layouts = options.layouts();
        }
        return layouts;
    }

    // For the time of the delivery; finish() puts the user's layout back.
    bool selectFirstLayout(int inUse)
    {
        if (!options.selectLayout || !options.selectLayout(0))
            return false;
        layoutToRestore = inUse;
        return true;
    }

    // The input method that commits what the keys cannot type; empty when it
    // is joined, else why not.
    QString joinInputMethod()
    {
        inputMethod = options.textInputMethod ? options.textInputMethod() : nullptr;
        if (!inputMethod)
            return noInputMethodRuns();
        QString why;
        if (!inputMethod->begin(stop, &why)) {
            inputMethod.reset();
            return why;
        }
        // A field that was just clicked may have the input method's focus only
        // after a key, and a fresh session loses its keyboard's first key: one
        // Shift serves both, before any key that counts.
        tap({Stroke::Kind::Keycode, KeyLeftShift, false}, &why);
        if (!inputMethod->waitForFocus(500)) {
            inputMethod->end();
            inputMethod.reset();
            return QCoreApplication::translate("PortalBackend", "the field does not take text from the input method");
        }
        road = Road::InputMethod;
        last = Last::Nothing;
        return {};
    }
};

PortalBackend::PortalBackend(PortalSession &session, const Options &options)
    : d(std::make_unique<Impl>(session, options))
{
}

PortalBackend::~PortalBackend()
{
    finish();
}

void PortalBackend::setStopFlag(const std::atomic_bool *flag)
{
    InputBackend::setStopFlag(flag);
    d->stop = flag;
}

bool PortalBackend::bindAhead(const QString &)
{
    d->dragStart = PortalSession::Clock::now();
    d->session.requestEarly();
    return true;
}

Target PortalBackend::findTarget(QPoint)
{
    QString why;
    bool approvedMeanwhile = false;
    d->sessionOk = d->session.acquire(d->stop, &why, &approvedMeanwhile,
                                      d->dragStart.value_or(PortalSession::Clock::now()));
    if (!d->sessionOk) {
        d->fail(why);
    } else if (approvedMeanwhile) {
        // The user answered the desktop's dialog during this drag: the pointer and
        // the focus are where the dialog was, not where the data was dropped; and
        // a desktop may hold the drop back until the dialog is answered.
        d->sessionOk = false;
        d->fail(PortalTexts::allowedDropAgain());
    }
    // The window under the pointer is the desktop's to know: it gets the click.
    return {TargetKind::Window, 0, 0};
}

bool PortalBackend::waitUntilInputIdle()
{
    // The portal tells nothing of the user's own keys and buttons.
    return true;
}

void PortalBackend::click(QPoint)
{
    if (!d->sessionOk || d->stopped())
        return;
    QString why;
    // Right after a drop no surface has the pointer focus until the pointer moves.
    const bool ok = d->session.notifyMotion(1, 0, &why) && d->session.notifyMotion(-1, 0, &why)
                    && d->tap({Stroke::Kind::Keycode, PortalTyping::ButtonLeft, true}, &why);
    if (!ok)
        d->fail(QCoreApplication::translate("PortalBackend",
                                            "%1 Nothing was typed; the next drop asks for the permission again.")
                    .arg(why));
}

bool PortalBackend::waitForFocus(const Target &)
{
    // Nothing to wait for once the session failed: prepare() says why.
    if (d->sessionOk && d->error.isEmpty())
        d->pause(d->options.focusSettleMs);
    return true;
}

bool PortalBackend::prepare(const QString &allText)
{
    if (!d->error.isEmpty())
        return false;
    if (!d->sessionOk)
        return d->fail(PortalTexts::notGranted());
    // Said before the first key, all at once, so that the user can mend the texts.
    const std::vector<QString> untypeable = PortalTyping::untypeable(allText);
    if (!untypeable.empty())
        return d->fail(QCoreApplication::translate(
                           "PortalBackend", "Nothing was typed: these characters cannot be typed on this desktop: %1.")
                           .arg(PortalTyping::describe(untypeable)));
    d->road = Impl::Road::Keys;
    if (!PortalTyping::needsKeysyms(allText)) {
        d->prepared = true;
        return true;
    }
    // The desktop types a keysym only from its first layout, and only while that is in use.
    QString layoutProblem;
    std::vector<QString> missing;
    if (!d->options.keysymsExact) {
        layoutProblem = QCoreApplication::translate("PortalBackend",
                                                    "this desktop's remote keyboard mixes up capitals and symbols");
    } else if (const std::optional<DesktopLayouts> layouts = d->readLayouts(); !layouts || layouts->empty()) {
        layoutProblem = QCoreApplication::translate("PortalBackend",
                                                    "the desktop's keyboard layout could not be read");
    } else {
        std::optional<int> inUse = layouts->size() == 1 ? std::optional<int>(0) : std::nullopt;
        if (!inUse && d->options.layoutInUse)
            inUse = d->options.layoutInUse();
        // The portal turns a keysym into a key of the first layout, and the
        // desktop reads that key with the layout in use: only the first counts,
        // and only while it is in use.
        missing = PortalTyping::missingFromLayout(allText, layouts->front());
        if (!inUse || *inUse < 0 || std::size_t(*inUse) >= layouts->size()) {
            layoutProblem = QCoreApplication::translate(
                "PortalBackend", "the desktop does not tell which of its keyboard layouts is in use");
        } else if (missing.empty() && *inUse != 0 && !d->selectFirstLayout(*inUse)) {
            layoutProblem = QCoreApplication::translate(
                "PortalBackend", "the desktop types from its first keyboard layout only and did not switch to it");
        } else if (missing.empty()) {
            d->prepared = true;
            return true;
        }
        if (!layoutProblem.isEmpty())
            missing.clear();
        else
            layoutProblem = layouts->size() == 1
                ? QCoreApplication::translate("PortalBackend", "the keyboard layout has no key for %1")
                : QCoreApplication::translate("PortalBackend",
                                              "the desktop's first keyboard layout, the one it "
                                              "types with, has no key for %1");
    }
    // What the keys can't type safely, the input method commits: all of it, so
    // that keys and commits don't overtake each other inside a text.
    const QString noInputMethod = d->joinInputMethod();
    if (noInputMethod.isEmpty()) {
        d->prepared = true;
        return true;
    }
    if (!missing.empty())
        layoutProblem = layoutProblem.arg(PortalTyping::describe(missing));
    // Where IBus runs but the field takes nothing from it, starting it helps nothing.
    const bool startIBus = noInputMethod == noInputMethodRuns() && (!missing.empty() || !d->options.keysymsExact);
    return d->fail(
        QCoreApplication::translate("PortalBackend", "Nothing was typed: %1, and %2.")
            .arg(layoutProblem, noInputMethod)
        + (startIBus ? QLatin1Char(' ') + QCoreApplication::translate("PortalBackend", "Start IBus and drop again.")
                     : QString()));
}

bool PortalBackend::typeText(const QString &text)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    return d->typeStrokes(text);
}

bool PortalBackend::pressKey(Key key)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    const int code = key == Key::Tab ? PortalTyping::KeyTab
                     : key == Key::Return ? PortalTyping::KeyEnter
                                           : PortalTyping::KeySpace;
    return d->tapKey(code);
}

void PortalBackend::finish()
{
    d->prepared = false;
    while (!d->held.empty()) {
        QString why;
        d->send(d->held.back(), false, &why);
        d->held.pop_back();
    }
    if (d->inputMethod) {
        // The last commit reaches the field before the user's input method is back.
        if (d->last == Impl::Last::Commit)
            d->pause(d->options.inputMethodSettleMs);
        d->inputMethod->end();
        d->inputMethod.reset();
    }
    d->road = Impl::Road::Keys;
    if (d->layoutToRestore) {
        // The keys went through the portal, the switch goes to the desktop
        // directly: the keys are given time to arrive first.
        d->pause(d->options.layoutRestoreMs);
        d->options.selectLayout(*std::exchange(d->layoutToRestore, std::nullopt));
    }
}

QString PortalBackend::errorString() const
{
    return d->error;
}

namespace {

std::mutex g_offeredMutex;
std::mutex g_sessionsMutex;
std::map<QString, PortalSession *> g_sessions;

QString sessionBusAddress()
{
    return QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
}

void deleteProcessSessions()
{
    const std::lock_guard lock(g_sessionsMutex);
    for (auto &[address, session] : g_sessions)
        delete session;
    g_sessions.clear();
}

// Made on whichever thread asks first, then handed to the application's thread,
// where it stays until the application ends; the first caller's tokens are its.
PortalSession *processSession(const RestoreTokenStore &tokens)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    const QString address = sessionBusAddress();
    const std::lock_guard lock(g_sessionsMutex);
    if (auto found = g_sessions.find(address); found != g_sessions.end())
        return found->second;
    if (g_sessions.empty())
        qAddPostRoutine(deleteProcessSessions);
    auto *session = new PortalSession(address, tokens, {});
    session->moveToThread(app->thread());
    g_sessions.emplace(address, session);
    return session;
}

} // namespace

PortalProbe probeRemoteDesktopPortal(const QString &busAddress, int timeoutMs)
{
    if (busAddress.isEmpty())
        return PortalProbe::NotOffered;
    static std::atomic<int> probes{0};
    const QString name = QStringLiteral("vellora-portal-probe-%1").arg(++probes);
    PortalProbe answer = PortalProbe::NotOffered;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress, name);
        if (bus.isConnected()) {
            QDBusMessage get = QDBusMessage::createMethodCall(PortalNames::Service, PortalNames::Path,
                                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("Get"));
            get << PortalNames::RemoteDesktop << QStringLiteral("AvailableDeviceTypes");
            const QDBusMessage reply = bus.call(get, QDBus::Block, timeoutMs);
            const uint wanted = PortalNames::DeviceKeyboard | PortalNames::DevicePointer;
            if (reply.type() == QDBusMessage::ReplyMessage)
                answer = (reply.arguments().value(0).value<QDBusVariant>().variant().toUInt() & wanted) == wanted
                             ? PortalProbe::Offered : PortalProbe::NotOffered;
            else if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                     || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
                answer = PortalProbe::NoAnswer; // the bus may still be starting the portal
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
    const PortalProbe answer = probeRemoteDesktopPortal(address, 500);
    if (answer != PortalProbe::NoAnswer)
        known.insert(address, answer == PortalProbe::Offered);
    return answer == PortalProbe::Offered;
}

FillingJob::BackendFactory portalBackendFactory(PortalSession &session, const PortalBackend::Options &base)
{
    return [&session, base](const DeliveryRequest &request) -> std::unique_ptr<InputBackend> {
        PortalBackend::Options options = base;
        options.speed = request.speed;
        return std::make_unique<PortalBackend>(session, options);
    };
}

FillingJob::BackendFactory portalBackendFactory(RestoreTokenStore tokens)
{
    return [tokens = std::move(tokens)](const DeliveryRequest &request) -> std::unique_ptr<InputBackend> {
        PortalSession *session = processSession(tokens);
        if (!session)
            return nullptr;
        PortalBackend::Options options;
        options.speed = request.speed;
        return std::make_unique<PortalBackend>(*session, options);
    };
}
