// Types into the focused form through the desktop portal, a field after another,
// and is killed by the test on the way. Asks for the session first, so that the
// test can answer the desktop's dialog before the delivery starts.

#include <QCoreApplication>

#include "delivery.h"
#include "portal/portal_backend.h"
#include "portal/portal_session.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PortalSession session(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                          RestoreTokenStore{[] { return QString(); }, [](const QString &) {}}, {});
    QString error;
    if (!session.acquire(nullptr, &error))
        return 2;
    FillingJob job(portalBackendFactory(session, PortalBackend::Options{}));
    QObject::connect(&job, &FillingJob::finished, &app, [](const DeliveryResult &result) {
        QCoreApplication::exit(result.ok() ? 0 : 1);
    });
    DeliveryRequest request;
    for (int i = 0; i < 4; ++i)
        request.texts << QStringLiteral("Привет %1").arg(i);
    job.start(request);
    return app.exec();
}
