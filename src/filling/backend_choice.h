#pragma once

// Which input backend carries a delivery, decided for each delivery when it
// starts, so nothing is probed before the first drag:
//   the program on X11 (also under XWayland): XTest;
//   the program on Wayland: the compositor's virtual keyboard and pointer when it
//   offers both, else the next candidate that is offered (the desktop portal),
//   else none, and the delivery says what the desktop lacks.
// A backend the build leaves out (VELLORA_WITH_WAYLAND, VELLORA_WITH_PORTAL) is
// never a candidate; this is the one place that asks. The picker's shortcut is
// chosen here too.

#include <QString>
#include <functional>
#include <vector>

#include "delivery.h"
#include "global_shortcut.h"
#include "restore_token_store.h"

struct BackendCandidate {
    std::function<bool()> offered; // asked on the delivery's worker thread
    FillingJob::BackendFactory factory;
};

// platformName: QGuiApplication::platformName() of the program.
FillingJob::BackendFactory platformBackendFactory(const QString &platformName,
                                                  std::vector<BackendCandidate> waylandFallbacks = {});

// The program's choice: the desktop portal is the fallback on Wayland, and tokens
// keep the user's approval of it between runs.
FillingJob::BackendFactory programBackendFactory(const QString &platformName, RestoreTokenStore tokens);

// A backend for a Wayland desktop that offers no way to type: every delivery
// says so and types nothing.
std::unique_ptr<InputBackend> unavailableBackend();

// The picker's shortcut for the whole desktop: a key grab on X11, the desktop
// portal on Wayland; null where the build has no way (the portal left out).
GlobalShortcut *programGlobalShortcut(const QString &platformName, QObject *parent);
