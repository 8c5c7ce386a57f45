#include "application.h"
#include "main_window.h"
#include "termination_signals.h"
#include "x11_backend.h"

#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

namespace {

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
    if (!hasDisplay()) {
        std::fprintf(stderr, "vellora-manager: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                             "to run it without a desktop, use: xvfb-run -a vellora-manager\n");
        return 1;
    }
    TApplication app(argc, argv);
    // A delivery cut short by a crash may have left keys rebound: put them back
    // before the user types anything.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        restoreLeftoverKeymap();
    // Before the window, so that a signal that comes while it is being made waits
    // for the close request instead of ending the program on the spot.
    TTerminationSignals terminationSignals;
    // The one place that knows the platform's input backend; Wayland ones join it here.
    TfrmMain frmMain(x11BackendFactory());
    QObject::connect(&terminationSignals, &TTerminationSignals::terminationRequested, &frmMain, &QWidget::close);
    // The end of the desktop session asks the same question as the close box.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frmMain, [&](QSessionManager &) {
        frmMain.close();
    });

    frmMain.show();
    return app.exec();
}
