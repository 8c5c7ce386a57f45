#pragma once

// Input backend for Wayland desktops that offer the RemoteDesktop portal (GNOME,
// KDE Plasma): the click where the pointer is, the text as keysyms, Tab and
// Return as keys, through one session that the user approves once.

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "delivery.h"
#include "input_backend.h"
#include "portal_keymap.h"
#include "restore_token_store.h"
#include "text_input_method.h"

class PortalSession;

// What the desktop of this session (XDG_CURRENT_DESKTOP) needs of the keys.
int desktopMinimumPauseMs();
bool desktopKeysymsExact();

// Whether the session bus has the portal with keyboard and pointer devices.
// Asked once per bus address, with a short timeout; a portal still starting
// when the time is up is asked again next time.
bool remoteDesktopPortalOffered();

enum class PortalProbe { Offered, NotOffered, NoAnswer };
// The same, asked every time, for the bus at busAddress.
PortalProbe probeRemoteDesktopPortal(const QString &busAddress, int timeoutMs);

// Deliveries through the program's one portal session on the session bus, made
// at the first delivery with tokens (the application's thread calls them).
FillingJob::BackendFactory portalBackendFactory(RestoreTokenStore tokens);

class PortalBackend : public InputBackend {
public:
    struct Options {
        TypingSpeed speed = TypingSpeed::Fastest;
        // No one can ask the desktop who has the focus: the click is given this long.
        int focusSettleMs = 50;
        // The least pause after each press and each release, whatever the speed.
        int minimumPauseMs = desktopMinimumPauseMs();
        // False where the desktop mixes up the Shift level of keysyms at any pace:
        // text then goes through the input method only.
        bool keysymsExact = desktopKeysymsExact();
        // The keysyms of each layout of the desktop's keymap; nullopt when it can't
        // be read. By default the compositor's keymap on $WAYLAND_DISPLAY.
        std::function<std::optional<DesktopLayouts>()> layouts = [] { return desktopLayouts(); };
        // Which of them is in use, where the desktop says, and a switch to
        // another, where the desktop allows it.
        std::function<std::optional<int>()> layoutInUse = [] { return desktopLayoutInUse(); };
        std::function<bool(int)> selectLayout = [](int index) { return desktopSelectLayout(index); };
        // How long the last keys are given to arrive before the user's layout is back.
        int layoutRestoreMs = 90;
        // Commits the text that the layout in use cannot type; null: there is none.
        std::function<std::unique_ptr<TextInputMethod>()> textInputMethod = [] { return ibusTextInputMethod(); };
        // Between a commit and the next key, and a key and the next commit: the
        // two reach the field by different roads.
        int inputMethodSettleMs = 30;
        // How long a Tab is given to move the input method's focus to the next field.
        int focusMoveMs = 1000;
    };

    PortalBackend(PortalSession &session, const Options &options);
    ~PortalBackend() override;

    // The session is asked for here, so that a refusal is known before the click.
    void setStopFlag(const std::atomic_bool *flag) override;
    // At the drag's start: the desktop may ask the user while the pointer still moves.
    bool bindAhead(const QString &allText) override;
    Target findTarget(QPoint screenPoint) override;
    bool waitUntilInputIdle() override;
    void click(QPoint screenPoint) override;
    bool waitForFocus(const Target &target) override;
    bool prepare(const QString &allText) override;
    bool typeText(const QString &text) override;
    bool pressKey(Key key) override;
    void finish() override;
    QString errorString() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Deliveries through the given session, which must outlive the factory; the
// request's speed replaces the one in options.
FillingJob::BackendFactory portalBackendFactory(PortalSession &session, const PortalBackend::Options &options);
