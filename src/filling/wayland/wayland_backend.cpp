/*
 * Types through a virtual keyboard and pointer on a Wayland connection of its own, sending keymaps
 * built from the text instead of relying on the user's layout. The constructor connects and binds
 * the globals; prepare() must come before typeText() and pressKey(), and finish() ends that and
 * gives the devices back. prepare() stores the whole text as a plan, and typing binds the next
 * keymap from the plan once a symbol is missing from the current one. Failures run through
 * Impl::fail(), which keeps the first reason for errorString().
 */
#include "wayland_backend.h"

#include "layout_strokes.h"
#include "settle.h"
#include "wayland_keymap.h"

#include "virtual_input_globals.h"

#include <QCoreApplication>
#include <wayland-client.h>

#include <cerrno>
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint32_t KeyReleased = 0; // wl_keyboard key_state
constexpr std::uint32_t KeyPressed = 1;

std::uint32_t nowMs()
{
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// An anonymous memory file holding text, or -1. The caller owns the descriptor and must close it.
// The loop is there because write() may take only part of the bytes.
int keymapFd(const QByteArray &text)
{
    const int fd = memfd_create("vellora-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.constData() + done, std::size_t(text.size() - done));
        if (n <= 0) {
            close(fd);
            return -1;
        }
        done += n;
    }
    return fd;
}

// One entry per code point, so a surrogate pair counts once; the plan and the typed text both come
// from here and can be compared entry by entry.
std::vector<xkb_keysym_t> keysyms(const QString &text)
{
    std::vector<xkb_keysym_t> out;
    out.reserve(std::size_t(text.size()));
    for (char32_t cp : text.toUcs4())
        out.push_back(keysymFor(cp));
    return out;
}

} // namespace

struct WaylandBackend::Impl : VirtualInputGlobals {
    Options options;
    const std::atomic_bool *stop = nullptr;
    QString error;

    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    zwp_virtual_keyboard_v1 *keyboard = nullptr;
    zwlr_virtual_pointer_v1 *pointer = nullptr;

    std::vector<xkb_keysym_t> plan;
    std::size_t cursor = 0;      // next plan index to be typed
    std::size_t batchEnd = 0;    // plan index past the current keymap's run
    TypingKeymap keymap;
    int keymapCount = 0;
    int keysSinceRoundTrip = 0;
    // Keys pressed but not yet released; a tap cut short leaves its key here for finish() to
    // release.
    std::vector<std::uint32_t> held;
    bool buttonHeld = false;
    bool prepared = false;


    bool fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }

    bool alive() const { return display && wl_display_get_error(display) == 0; }

    // Sends what is queued and blocks until the compositor has handled it, so the count of
    // unconfirmed keys starts again at zero.
    bool roundTrip()
    {
        keysSinceRoundTrip = 0;
        return (alive() && wl_display_roundtrip(display) >= 0)
            || fail(QCoreApplication::translate("WaylandBackend",
                                                "The connection to the Wayland compositor was lost."));
    }

    bool sendKeymap()
    {
        const int fd = keymapFd(keymap.text());
        if (fd < 0)
            return fail(QCoreApplication::translate("WaylandBackend", "Could not hand the keymap to the compositor."));
        zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, std::uint32_t(keymap.text().size()));
        // libwayland duplicated the descriptor when the request was queued, so ours can go at
        // once.
        close(fd);
        zwp_virtual_keyboard_v1_modifiers(keyboard, 0, 0, 0, 0);
        ++keymapCount;
        // The round trip makes sure the compositor has the keymap before the first key that relies
        // on it.
        return roundTrip();
    }

    // The keymap for the run of text starting at index.
    bool bindFrom(const std::vector<xkb_keysym_t> &text, std::size_t index)
    {
        batchEnd = keymap.build(text, index);
        return sendKeymap();
    }

    // With ms at 0 or less this returns true without looking at stop; a wait that is cut short
    // fails as cancelled.
    bool pause(int ms) { return ms <= 0 || sleepFor(Milliseconds(ms), stop) || fail(FillingTexts::cancelled()); }

    int pauseMs() const
    {
        switch (options.speed) {
        case TypingSpeed::Fastest: return 0;
        case TypingSpeed::Slow: return 8;
        case TypingSpeed::Slower: return 25;
        }
        return 0;
    }

    // Presses and releases one key of the current keymap. The pause comes twice, so Slow takes at
    // least 16 ms a key and Slower 50 ms. At Fastest neither pause looks at the stop flag, which
    // leaves the check at the top to catch a cancel.
    bool tap(std::uint32_t key)
    {
        if (stopped(stop))
            return fail(FillingTexts::cancelled());
        zwp_virtual_keyboard_v1_key(keyboard, nowMs(), key, KeyPressed);
        held.push_back(key);
        if (!pause(pauseMs()))
            return false;
        zwp_virtual_keyboard_v1_key(keyboard, nowMs(), key, KeyReleased);
        held.pop_back();
        // At the slower speeds each key waits for the compositor. At Fastest only every
        // keysPerRoundTrip-th does, which bounds how many keys can be on their way: with 10, nine
        // are flushed and the tenth waits. EAGAIN on a flush means the socket is full; the data
        // stays queued for a later one.
        if (options.speed != TypingSpeed::Fastest || ++keysSinceRoundTrip >= options.keysPerRoundTrip) {
            if (!roundTrip())
                return false;
        } else if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            return fail(
                QCoreApplication::translate("WaylandBackend", "The connection to the Wayland compositor was lost."));
        }
        return pause(pauseMs());
    }

    bool typeSym(xkb_keysym_t sym, const std::vector<xkb_keysym_t> &text, std::size_t index)
    {
        if (sym == XKB_KEY_NoSymbol)
            return true; // not a character (a lone surrogate): nothing to type
        std::optional<std::uint32_t> key = keymap.keyFor(sym);
        if (!key) {
            // Follow the plan when it matches, else bind from what is being typed now.
            const bool onPlan = cursor < plan.size() && plan[cursor] == sym;
            if (!bindFrom(onPlan ? plan : text, onPlan ? cursor : index))
                return false;
            key = keymap.keyFor(sym);
        }
        return tap(*key);
    }

    void pointerFrame() { zwlr_virtual_pointer_v1_frame(pointer); }
};

WaylandBackend::WaylandBackend() : WaylandBackend(Options{}) {}

WaylandBackend::WaylandBackend(const Options &options) : d(std::make_unique<Impl>())
{
    d->options = options;
    d->display = wl_display_connect(options.display.isEmpty() ? nullptr : options.display.constData());
    if (!d->display) {
        d->fail(QCoreApplication::translate("WaylandBackend", "Could not connect to the Wayland compositor."));
        return;
    }
    d->registry = wl_display_get_registry(d->display);
    d->listenTo(d->registry);
    // The registry announces its globals during this round trip, so the seat and managers are
    // bound, or known to be absent, when the constructor returns.
    d->roundTrip();
}

WaylandBackend::~WaylandBackend()
{
    // The virtual devices go first, while the display is still connected; without a display there
    // is nothing more to release.
    finish();
    if (!d->display)
        return;
    if (d->pointerManager)
        zwlr_virtual_pointer_manager_v1_destroy(d->pointerManager);
    if (d->keyboardManager)
        zwp_virtual_keyboard_manager_v1_destroy(d->keyboardManager);
    if (d->seat)
        wl_seat_destroy(d->seat);
    wl_registry_destroy(d->registry);
    wl_display_flush(d->display);
    wl_display_disconnect(d->display);
}

bool WaylandBackend::offersVirtualInput() const
{
    return d->alive() && d->seat && d->keyboardManager && d->pointerManager;
}

void WaylandBackend::setStopFlag(const std::atomic_bool *flag)
{
    InputBackend::setStopFlag(flag);
    d->stop = flag;
}

QString WaylandBackend::errorString() const
{
    return d->error;
}

int WaylandBackend::keymapCount() const
{
    return d->keymapCount;
}

Target WaylandBackend::findTarget(QPoint)
{
    // The compositor keeps the window under the pointer to itself; the click goes
    // where the pointer is, and the compositor gives that window the focus.
    Target target;
    target.kind = offersVirtualInput() ? TargetKind::Window : TargetKind::NoTyping;
    return target;
}

bool WaylandBackend::waitUntilInputIdle()
{
    // Wayland shows no client the keys and buttons of other devices. Our own
    // keyboard starts with no modifier, whatever the user's keyboard holds.
    return offersVirtualInput() || d->fail(QCoreApplication::translate("WaylandBackend", "No Wayland virtual input."));
}

void WaylandBackend::click(QPoint)
{
    if (!offersVirtualInput() || stopped(d->stop))
        return;
    if (!d->pointer)
        d->pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(d->pointerManager, d->seat);
    // Right after a drop no surface has the pointer focus until the pointer moves.
    zwlr_virtual_pointer_v1_motion(d->pointer, nowMs(), wl_fixed_from_int(1), 0);
    d->pointerFrame();
    zwlr_virtual_pointer_v1_motion(d->pointer, nowMs(), wl_fixed_from_int(-1), 0);
    d->pointerFrame();
    if (!d->roundTrip() || !d->pause(d->options.clickSettleMs))
        return;
    zwlr_virtual_pointer_v1_button(d->pointer, nowMs(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    d->pointerFrame();
    d->buttonHeld = true;
    zwlr_virtual_pointer_v1_button(d->pointer, nowMs(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    d->pointerFrame();
    d->buttonHeld = false;
    d->roundTrip();
}

bool WaylandBackend::waitForFocus(const Target &)
{
    // The compositor moved the focus while it handled the click, before the
    // round trip returned; keys sent after it go to the clicked window.
    return d->alive() && d->pause(d->options.clickSettleMs);
}

bool WaylandBackend::prepare(const QString &allText)
{
    if (!offersVirtualInput())
        return d->fail(d->error.isEmpty() ? QCoreApplication::translate("WaylandBackend", "No Wayland virtual input.")
                                          : d->error);
    if (stopped(d->stop))
        return d->fail(FillingTexts::cancelled());
    d->plan = keysyms(allText);
    d->cursor = 0;
    if (!d->keyboard)
        d->keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(d->keyboardManager, d->seat);
    // Bound even for an empty text, because pressKey() looks up its keys in the current keymap.
    if (!d->bindFrom(d->plan, 0))
        return false;
    d->prepared = true;
    return true;
}

bool WaylandBackend::typeText(const QString &text)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    const std::vector<xkb_keysym_t> syms = keysyms(text);
    for (std::size_t i = 0; i < syms.size(); ++i) {
        if (!d->typeSym(syms[i], syms, i))
            return false;
        // Moves on only on a match, so text that strays from the plan leaves the cursor waiting at
        // the next planned symbol. With a plan of abc, typing ab takes it from 0 to 2, and a c
        // that needs a keymap then binds from 2.
        if (d->cursor < d->plan.size() && d->plan[d->cursor] == syms[i])
            ++d->cursor;
    }
    return true;
}

bool WaylandBackend::pressKey(Key key)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    const xkb_keysym_t sym = key == Key::Tab ? XKB_KEY_Tab : key == Key::Return ? XKB_KEY_Return : XKB_KEY_space;
    return d->tap(*d->keymap.keyFor(sym));
}

// Lets go of whatever a cancelled or failed delivery left pressed, then destroys the devices. The
// pointers are set to null, so a second call, such as the destructor's, finds nothing to release,
// and the next prepare() makes a new keyboard.
void WaylandBackend::finish()
{
    d->prepared = false;
    if (!d->alive())
        return;
    if (d->keyboard) {
        for (std::uint32_t key : d->held)
            zwp_virtual_keyboard_v1_key(d->keyboard, nowMs(), key, KeyReleased);
        d->held.clear();
        zwp_virtual_keyboard_v1_destroy(d->keyboard);
        d->keyboard = nullptr;
    }
    if (d->pointer) {
        if (d->buttonHeld) {
            zwlr_virtual_pointer_v1_button(d->pointer, nowMs(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
            d->pointerFrame();
            d->buttonHeld = false;
        }
        zwlr_virtual_pointer_v1_destroy(d->pointer);
        d->pointer = nullptr;
    }
    // Waits for the compositor to handle the releases before returning.
    wl_display_roundtrip(d->display);
}
