#include "application.h"

#include "dialogs.h"
#include "registry.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Halvernsoft"));
    setApplicationName(QStringLiteral("Vellora Manager"));
    setApplicationDisplayName(QStringLiteral("Vellora Manager"));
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
