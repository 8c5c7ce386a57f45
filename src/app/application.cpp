#include "application.h"

#include "dialogs.h"
#include "registry.h"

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
    } catch (const EStoreUnavailable &e) {
        ReportUnavailableStore(activeWindow(), e.message());
    } catch (const ERegistryException &e) {
        ReportError(activeWindow(), e.message());
    }
    return false;
}
