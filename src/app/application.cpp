#include "application.h"

#include "dialogs.h"
#include "registry.h"

#include <cstdlib>
#include <exception>

namespace {

// An exception no handler caught is a fault of the program: said where it came
// from, then the program ends at once, so that a test sees it.
[[noreturn]] void abortOn(const QObject *receiver, const QEvent *event, const char *what)
{
    qCritical("vellora-manager: an exception escaped the handler of event %d sent to %s \"%s\": %s",
              event ? int(event->type()) : -1, receiver ? receiver->metaObject()->className() : "nothing",
              receiver ? qPrintable(receiver->objectName()) : "", what);
    std::abort();
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Halvernsoft"));
    // The name only, no display name: Qt puts a display name behind every window's
    // title ("Confirm — Vellora Manager"), and the boxes' titles are their own.
    setApplicationName(QStringLiteral("Vellora Manager"));
    // The id of the menu entry, so that docks and task switchers show its icon.
    setDesktopFileName(QStringLiteral("net.halvernsoft.VelloraManager"));
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ERegistryException &e) {
        // Handlers report store errors themselves; one that reaches here escaped
        // a handler, which a debug build stops at.
        if (abortsOnEscapedStoreErrors())
            abortOn(receiver, event, e.what());
        if (dynamic_cast<const StoreUnavailable *>(&e))
            ReportUnavailableStore(activeWindow(), e.message());
        else
            ReportError(activeWindow(), e.message());
    } catch (const std::exception &e) {
        abortOn(receiver, event, e.what());
    } catch (...) {
        abortOn(receiver, event, "an exception of an unknown type");
    }
    return false;
}

bool TApplication::abortsOnEscapedStoreErrors()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
