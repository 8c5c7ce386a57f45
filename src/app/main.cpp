#include "application.h"
#include "backend_choice.h"
#include "input_method_switch.h"
#include "main_window.h"
#include "platform_fallback.h"
#include "single_instance.h"
#include "stored_restore_token.h"
#include "store_database.h"
#include "termination_signals.h"
#include "translations.h"
#include "x11/x11_backend.h"

#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char Usage[] =
    "Usage: vellora-manager [OPTION]...\n"
    "Keeps a personal library of short texts in a tree of named groups and types\n"
    "them into other programs: drag data out of the window onto a field of another\n"
    "program.\n"
    "\n"
    "      --pick     show the picker of the running program (starting it if none\n"
    "                 runs): find data, Enter types them where you were\n"
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n"
    "Qt's own options, such as -platform NAME or -display DISPLAY, are understood too.\n"
    "\n"
    "The window needs a display (DISPLAY or WAYLAND_DISPLAY); without a desktop,\n"
    "run it under xvfb-run.\n"
    "\n"
    "Files:\n"
    "  $XDG_CONFIG_HOME/Halvernsoft/Vellora Manager/store.sqlite\n"
    "                 the groups, data and settings (XDG_CONFIG_HOME is ~/.config\n"
    "                 when unset); vellora-reg exports and imports them\n"
    "  $XDG_CONFIG_HOME/Halvernsoft/Vellora Manager/store.sqlite.lock\n"
    "                 held by the running program: one window per store\n"
    "  $XDG_RUNTIME_DIR/vellora-manager/\n"
    "                 keys and input methods switched while typing, put back at the\n"
    "                 next start; the socket through which a second start of the\n"
    "                 program brings the running window of the same store to the front\n";

// Answered before anything needs a display. Qt's options come after; "--" ends ours.
bool answeredCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(Usage, stdout);
            return true;
        }
        if (!std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-V")) {
            std::fputs("vellora-manager " VELLORA_VERSION "\n", stdout);
            return true;
        }
    }
    return false;
}

// Ours, before "--"; Qt leaves what it does not know alone.
bool hasOption(int argc, char **argv, const char *option)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (!std::strcmp(argv[i], option))
            return true;
    return false;
}

bool hasDisplay()
{
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char **argv)
{
    if (answeredCommandLine(argc, argv))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    if (!hasDisplay()) {
        std::fprintf(stderr, "vellora-manager: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "to run it without a desktop, use: xvfb-run -a vellora-manager\n");
        return 1;
    }
    if (!PlatformFallback::prepare(argc, argv))
        return 1;
    TApplication app(argc, argv);
    // The user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), before anything is shown.
    Translations::load();
    // Before anything else touches the store or the keyboard: a second window would
    // write the store over the first's edits, and a second start would put back
    // keys the first is typing with.
    TSingleInstance instance(StoreDatabase::defaultPath());
    const bool pick = hasOption(argc, argv, "--pick");
    switch (instance.claim(10000, pick)) {
    case TSingleInstance::TClaim::First:
        // Guarded, but what did not work is the user's to know and to fix.
        if (!instance.error().isEmpty())
            std::fprintf(stderr, "vellora-manager: %s\n", qPrintable(instance.error()));
        break;
    case TSingleInstance::TClaim::Raised:
        return 0;
    case TSingleInstance::TClaim::Unanswered:
        std::fprintf(stderr, "vellora-manager: %s\n", qPrintable(instance.error()));
        return 1;
    case TSingleInstance::TClaim::Unguarded:
        std::fprintf(stderr, "vellora-manager: %s; starting without the guard against a second window\n",
                     qPrintable(instance.error()));
        break;
    }
    // A delivery cut short by a crash may have left keys rebound: put them back
    // before the user types anything.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        restoreLeftoverKeymap();
    restoreLeftoverInputMethod();
    // A signal ends the program without a question, also while a box opened during
    // the window's making is up: exit() ends every event loop, that box's too, and
    // keeps later ones from starting.
    TfrmMain *window = nullptr;
    bool ended = false;
    auto endProgram = [&] {
        if (window)
            window->EndProgram();
        ended = true;
        QCoreApplication::exit(0);
    };
    TTerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TTerminationSignals::terminationRequested, &app, endProgram);
    // The end of the session saves and leaves the ending to the session manager,
    // which may yet cancel the logout.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&](QSessionManager &) {
        if (window)
            window->SaveForSessionEnd();
    });
    // The one place that knows the platform's input backends (backend_choice.h).
    TfrmMain frmMain(programBackendFactory(QGuiApplication::platformName(), storedRestoreToken()));
    window = &frmMain;
    if (ended) {
        frmMain.EndProgram();
        return 0;
    }
    QObject::connect(&instance, &TSingleInstance::raiseRequested, &frmMain, &TfrmMain::BringToFront);
    QObject::connect(&instance, &TSingleInstance::pickRequested, &frmMain, &TfrmMain::ShowPicker);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &instance, &TSingleInstance::retire);
    frmMain.show();
    if (pick)
        QTimer::singleShot(0, &frmMain, &TfrmMain::ShowPicker);
    return app.exec();
}
