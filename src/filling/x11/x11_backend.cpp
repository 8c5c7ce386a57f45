/*
 * Types into windows of an X display with faked key events. prepare() reads the layout, binds
 * missing characters to spare keys and turns Caps Lock off; typeText() and pressKey() refuse to
 * work before it, and finish() undoes it all. bindAhead() may do the slow part earlier. Window,
 * key and binding helpers share one connection and one stop flag, and Impl keeps the first error,
 * which errorString() reports. A character the layout has goes out as its stroke, any other
 * through a bound key.
 */
#include "x11_backend.h"

#include "key_binder.h"
#include "key_injector.h"
#include "x11_layout.h"
#include "x11_queries.h"
#include "x11_windows.h"

#include <QCoreApplication>
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <QThread>

#include <vector>

namespace {

// Whole code points, not UTF-16 units: U+1F600 takes two units in the QString but is one entry
// here, so indexes into the result count characters to type.
std::vector<char32_t> codePoints(const QString &text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (char32_t cp : text.toUcs4())
        out.push_back(cp);
    return out;
}

// Space is not among them, although pressKey() types it as a separator too.
bool isControlKey(xkb_keysym_t sym)
{
    return sym == XKB_KEY_Tab || sym == XKB_KEY_Return;
}

} // namespace

// The helpers hold plain pointers to conn. It is declared before them and so destroyed after them;
// keep that order.
struct X11Backend::Impl {
    Options options;
    QByteArray display;
    XConnection conn;
    xcb_window_t root = 0;
    // Stays -1 until the constructor has passed all its checks. isConnected() relies on this: a
    // server without XTEST counts as not connected although conn is open.
    std::int32_t deviceId = -1;
    QString error;

    std::unique_ptr<X11Windows> windows;
    std::unique_ptr<KeyInjector> keys;
    std::unique_ptr<KeyBinder> binder;
    X11Layout layout;
    const std::atomic_bool *stop = nullptr;

    std::vector<char32_t> plan;
    // Index in plan of the next character expected. typeText() moves it on; pressKey() leaves it
    // alone.
    std::size_t cursor = 0;
    bool capsTurnedOff = false;
    bool boundAhead = false;
    bool prepared = false;
    // Lets finish() do its work once per delivery; bindAhead() and prepare() reset it.
    bool finished = false;

    bool ok() const { return conn && !xcb_connection_has_error(conn.get()); }

    // Returns false so that callers can report and leave in one statement.
    bool fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }

    // Picks the most telling reason: a stop first, then what the binder reported, then the layout,
    // and the fallback when neither said anything. Needs binder to exist.
    bool failed(const QString &fallback)
    {
        if (stopped(stop))
            return fail(FillingTexts::cancelled());
        const QString why = !binder->errorString().isEmpty() ? binder->errorString() : layout.errorString();
        return fail(why.isEmpty() ? fallback : why);
    }

    // Layout, spare keys and the first batch of what plan needs.
    bool loadAndBind(const QString &allText)
    {
        plan = codePoints(allText);
        cursor = 0;
        // The order matters: a key counts as spare only if the loaded layout does not use it
        // either.
        if (!layout.load(conn.get(), deviceId) || !binder->findSpareKeys(layout))
            return failed(QCoreApplication::translate("X11Backend", "The keyboard layout could not be read."));
        return binder->bindBatch(plan, 0, layout) || failed({});
    }

    // Checked before every key: when another window takes the focus, stop rather than type there.
    bool tap(const Stroke &stroke)
    {
        // Asked before the focus, so a cancelled delivery reports the cancelling and not a window
        // change.
        if (stopped(stop))
            return fail(FillingTexts::cancelled());
        if (!windows->focusStillInTarget())
            return fail(
                QCoreApplication::translate("X11Backend", "Typing stopped: the keyboard focus left the window."));
        keys->tap(stroke, layout.strokes());
        return ok() || fail(QCoreApplication::translate("X11Backend", "The connection to the X server was lost."));
    }

    bool tapSettled(const Stroke &stroke, bool controlKey)
    {
        // The wait comes before tap(), so the focus is checked right before the key goes out and
        // not before a pause in which it could move. A wait that returns false is reported as a
        // stop.
        return (waitForSettledKeymap(options.settle, controlKey, stop) || fail(FillingTexts::cancelled())) && tap(stroke);
    }

    bool typeCodePoint(char32_t cp, const std::vector<char32_t> &text, std::size_t index)
    {
        const xkb_keysym_t sym = keysymFor(cp);
        if (const Stroke *stroke = layout.strokes().find(cp))
            return tapSettled(*stroke, isControlKey(sym));
        if (sym == XKB_KEY_NoSymbol)
            return true; // not a character (a lone surrogate): nothing to type
        if (!binder->keyFor(sym)) {
            // Follow the plan when it matches, else bind from what is being typed now.
            const bool onPlan = cursor < plan.size() && plan[cursor] == cp;
            // The plan covers the whole delivery, so binding from it takes in characters of later
            // texts and saves keymap changes. From text, the batch reaches no further than the end
            // of this call.
            if (!binder->bindBatch(onPlan ? plan : text, onPlan ? cursor : index, layout))
                return failed({});
        }
        // No modifiers: bindBatch() puts the symbol on the key's plain level.
        const bool typed = tapSettled({*binder->keyFor(sym), 0}, false);
        // Counted even if the tap was refused; that costs no more than a wait before the next
        // keymap change.
        binder->noteTyped();
        return typed;
    }
};

X11Backend::X11Backend() : X11Backend(Options{}) {}

X11Backend::X11Backend(const Options &options) : d(std::make_unique<Impl>())
{
    d->options = options;
    d->display = displayName(options.display);
    int screen = 0;
    d->conn = connectDisplay(d->display, &screen);
    // On this path windows, keys and binder stay null, which is why setStopFlag(), finish() and
    // the two counters test for them.
    if (xcb_connection_has_error(d->conn.get())) {
        d->fail(QCoreApplication::translate("X11Backend", "Could not open the X display \"%1\".")
                    .arg(QString::fromLocal8Bit(d->display)));
        return;
    }
    d->root = rootWindow(d->conn.get(), screen);
    d->windows = std::make_unique<X11Windows>(d->conn.get(), d->root);
    d->keys = std::make_unique<KeyInjector>(d->conn.get(), d->root);
    d->keys->speed = options.speed;
    d->keys->roundTripPerKey = options.roundTripPerKey;
    d->binder = std::make_unique<KeyBinder>(d->conn.get(), d->display);
    d->binder->readDelayMs = options.readDelayMs;
    // Capturing this is fine because the binder belongs to d and goes with it.
    d->binder->targetCaughtUp = [this] { return d->windows->pingTarget(1000); };

    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(d->conn.get(), &xcb_test_id);
    if (!xtest || !xtest->present) {
        d->fail(QCoreApplication::translate("X11Backend", "The X server has no XTEST extension."));
        return;
    }
    if (!xkb_x11_setup_xkb_extension(d->conn.get(), XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        d->fail(QCoreApplication::translate("X11Backend", "The X server has no usable XKEYBOARD extension."));
        return;
    }
    // Gives -1 on failure, which isConnected() reads as not connected.
    d->deviceId = xkb_x11_get_core_keyboard_device_id(d->conn.get());
}

X11Backend::~X11Backend()
{
    // Covers a caller that bound keys and never finished: they must not stay rebound once the
    // backend is gone.
    finish();
}

void X11Backend::setStopFlag(const std::atomic_bool *flag)
{
    InputBackend::setStopFlag(flag);
    d->stop = flag;
    // The three helpers are created together, so testing one is enough. A flag set before a
    // delivery reaches their waits as well.
    if (d->windows) {
        d->windows->setStopFlag(flag);
        d->keys->setStopFlag(flag);
        d->binder->setStopFlag(flag);
    }
}

bool X11Backend::isConnected() const
{
    return d->ok() && d->deviceId >= 0;
}

QString X11Backend::errorString() const
{
    return d->error;
}

int X11Backend::spareKeycodeCount() const
{
    return d->binder ? d->binder->spareCount() : 0;
}

int X11Backend::keymapChangeCount() const
{
    return d->binder ? d->binder->changeCount() : 0;
}

KeyboardLayout X11Backend::keyboardLayout()
{
    if (!isConnected())
        return {};
    const auto [layout, variant] = activeLayoutName(d->conn.get(), d->root);
    return {layout, variant};
}

void X11Backend::waitUntilTargetCaughtUp()
{
    if (!isConnected() || !d->windows)
        return;
    // An answered ping: the program has read our keys; the margin covers its
    // input method's round trips for the last of them, which a loaded machine
    // stretches (30 ms lost the end of a field there). Without an answer, a time.
    const bool answered = d->windows->pingTarget(1000);
    QThread::msleep(answered ? 250 : 300);
}

Target X11Backend::findTarget(QPoint p)
{
    if (isConnected())
        return d->windows->findTarget(p);
    // A Wayland session without XWayland: every window is a native one.
    Target target;
    if (isWaylandSession())
        target.kind = TargetKind::NativeWayland;
    return target;
}

bool X11Backend::waitUntilInputIdle()
{
    if (!isConnected())
        return d->fail(QCoreApplication::translate("X11Backend", "No X display."));
    return d->windows->waitUntilInputIdle(d->options.idleTimeoutMs);
}

void X11Backend::click(QPoint p)
{
    if (isConnected() && !stopped(d->stop))
        d->keys->click(p);
}

bool X11Backend::waitForFocus(const Target &target)
{
    return isConnected() && d->windows->waitForFocus(target, d->options.focusTimeoutMs);
}

Activation X11Backend::activateWindow(std::uint32_t window)
{
    // Under Wayland the window manager of X windows is not the one that gives the focus.
    if (!isConnected() || isWaylandSession())
        return Activation::Unsupported;
    return d->windows->activate(window, d->options.activateTimeoutMs);
}

bool X11Backend::bindAhead(const QString &allText)
{
    if (!isConnected() || stopped(d->stop))
        return false;
    // From here on keys may be rebound, so finish() has work to do even if prepare() is never
    // called.
    d->finished = false;
    d->boundAhead = d->loadAndBind(allText);
    return d->boundAhead;
}

bool X11Backend::prepare(const QString &allText)
{
    if (!isConnected())
        return d->fail(d->error.isEmpty() ? QCoreApplication::translate("X11Backend", "No X display.") : d->error);
    // A binding ahead that failed is tried again here and speaks for itself.
    d->error.clear();
    if (stopped(d->stop))
        return d->fail(FillingTexts::cancelled());
    d->finished = false;
    if (d->boundAhead && d->layout.stillCurrent(d->conn.get())) {
        // Bound while the pointer moved; binds again only what the drop brought new.
        d->plan = codePoints(allText);
        d->cursor = 0;
        if (!d->binder->bindBatch(d->plan, 0, d->layout))
            return d->failed({});
    } else {
        // Keys still bound hold symbols and would not be found as spare, so they go back before
        // the keymap is read again. Does nothing when no key was rebound.
        d->binder->restore();
        if (!d->loadAndBind(allText))
            return false;
    }
    if (d->layout.capsLocked() && d->layout.strokes().capsLockKey()) {
        // Caps Lock would change the case of what arrives: off while typing, back on after.
        d->keys->tapPlain(d->layout.strokes().capsLockKey());
        // finish() taps the key again only if this is set; the key toggles, so an extra tap would
        // switch Caps Lock on.
        d->capsTurnedOff = true;
    }
    d->prepared = true;
    return true;
}

bool X11Backend::typeText(const QString &text)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    const std::vector<char32_t> cps = codePoints(text);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (!d->typeCodePoint(cps[i], cps, i))
            return false;
        // Moved after the character is typed, since typeCodePoint() compares it with the same
        // position. With the plan "ab" and the text "xab", x leaves the cursor at 0, a moves it to
        // 1 and b to 2.
        if (d->cursor < d->plan.size() && d->plan[d->cursor] == cps[i])
            ++d->cursor;
    }
    return true;
}

bool X11Backend::pressKey(Key key)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    // Separators come from the layout alone; unlike characters in typeText(), they are not bound
    // to a spare key.
    const char32_t cp = key == Key::Tab ? U'\t' : key == Key::Return ? U'\r' : U' ';
    const Stroke *stroke = d->layout.strokes().find(cp);
    if (!stroke)
        return d->fail(QCoreApplication::translate("X11Backend", "The keyboard layout has no key for the separator."));
    return d->tapSettled(*stroke, isControlKey(keysymFor(cp)));
}

void X11Backend::finish()
{
    if (!d->conn || d->finished || !d->keys)
        return;
    d->finished = true;
    d->prepared = false;
    d->boundAhead = false;
    // Nothing can be sent any more. The keymap journal, if one was written, stays on disk for
    // restoreLeftoverKeymap().
    if (!d->ok())
        return;
    // Held keys come up first, while the map they were pressed under is still in place.
    d->keys->releaseAll();
    d->binder->restore();
    if (d->capsTurnedOff) {
        d->keys->tapPlain(d->layout.strokes().capsLockKey());
        d->capsTurnedOff = false;
    }
    roundTrip(d->conn.get());
}

FillingJob::BackendFactory x11BackendFactory()
{
    // Only the speed comes from the request; timeouts and delays keep the defaults of Options.
    return [](const DeliveryRequest &request) -> std::unique_ptr<InputBackend> {
        X11Backend::Options options;
        options.speed = request.speed;
        return std::make_unique<X11Backend>(options);
    };
}

int xtestKeyboardId(const QByteArray &display)
{
    const XConnection c = connectDisplay(display);
    // -1 stands for a display that cannot be opened.
    return xcb_connection_has_error(c.get()) ? -1 : xtestKeyboardDevice(c.get());
}

bool isWaylandSession()
{
    // Either variable is enough: with WAYLAND_DISPLAY set, the session type is not looked at.
    return !qgetenv("WAYLAND_DISPLAY").isEmpty()
           || qgetenv("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
}

int restoreLeftoverKeymap(const QByteArray &display)
{
    return KeyBinder::restoreLeftovers(display);
}
