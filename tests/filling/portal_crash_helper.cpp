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
    TPortalSession session(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                           TRestoreTokenStore{[] { return QString(); }, [](const QString &) {}}, {});
    QString error;
    if (!session.acquire(nullptr, &error))
        return 2;
    TFillingJob job(portalBackendFactory(session, TPortalBackend::TOptions{}));
    QObject::connect(&job, &TFillingJob::finished, &app, [](const TDeliveryResult &result) {
        QCoreApplication::exit(result.ok() ? 0 : 1);
    });
    TDeliveryRequest request;
    for (int i = 0; i < 4; ++i)
        request.texts << QStringLiteral("Привет %1").arg(i);
    job.start(request);
    return app.exec();
}
