/*
 * Carries out the portal's two-step calls, where the method's reply only names a request object
 * and the outcome comes later as that object's Response signal. portalRequest works out the
 * object's path beforehand, subscribes a PortalRequest to it, sends the call without blocking and
 * looks at the reply for an error or a different path. The PortalRequest runs its handler for the
 * first Response and then deletes itself; a failed call deletes it early and reports to onError.
 */
#include "portal_request.h"

#include "portal_session.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QPointer>

PortalRequest::PortalRequest(QDBusConnection bus, Handler handler, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)), m_handler(std::move(handler))
{
}

PortalRequest::~PortalRequest()
{
    for (const QString &path : std::as_const(m_paths))
        m_bus.disconnect(PortalNames::Service, path, PortalNames::Request, QStringLiteral("Response"), this,
                         SLOT(response(uint, QVariantMap)));
}

// A path is recorded only once its subscription worked, so the destructor undoes just those.
// Asking for the same path again succeeds without a second connection.
bool PortalRequest::listen(const QString &path)
{
    if (m_paths.contains(path))
        return true;
    if (!m_bus.connect(PortalNames::Service, path, PortalNames::Request, QStringLiteral("Response"), this,
                       SLOT(response(uint, QVariantMap))))
        return false;
    m_paths << path;
    return true;
}

void PortalRequest::response(uint code, const QVariantMap &results)
{
    if (m_answered)
        return;
    // Set before the handler runs: should that run an event loop, a second signal could arrive
    // before the deferred delete.
    m_answered = true;
    if (m_handler)
        m_handler(code, results);
    deleteLater();
}

QString portalReplyError(const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ErrorMessage)
        return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return {};
}

QString portalPathText(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

void whenPortalAnswered(const QDBusPendingCall &call, QObject *context, std::function<void(const QDBusMessage &)> then)
{
    auto *watcher = new QDBusPendingCallWatcher(call, context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, then = std::move(then)] {
        // Deferred, so the watcher still exists when its reply is read below.
        watcher->deleteLater();
        then(watcher->reply());
    });
}

void portalRequest(QDBusConnection bus, const QString &interface, const QString &method, QVariantList args,
                   QVariantMap options, const QString &token, int timeoutMs, QObject *context,
                   PortalRequest::Handler onResponse, std::function<void(const QString &error)> onError)
{
    // With the unique bus name :1.42 and token t7, sender becomes 1_42 and expected ends in
    // request/1_42/t7.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString expected = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    auto *pending = new PortalRequest(bus, std::move(onResponse), context);
    pending->listen(expected);

    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage call = QDBusMessage::createMethodCall(PortalNames::Service, PortalNames::Path, interface, method);
    args << options;
    call.setArguments(args);
    const QPointer<PortalRequest> waiting(pending);
    whenPortalAnswered(bus.asyncCall(call, timeoutMs), context,
                       [waiting, expected, onError = std::move(onError)](const QDBusMessage &reply) {
                           if (const QString error = portalReplyError(reply); !error.isEmpty()) {
                               // Dropped before onError, so a late Response cannot reach
                               // onResponse after the error was reported. The guarded pointer is
                               // null if the request has already answered and gone, and deleting
                               // null does nothing.
                               delete waiting.data();
                               onError(error);
                               return;
                           }
                           // Older portals chose the path themselves; an answer already in is not waited for.
                           const QString returned = reply.arguments().value(0).value<QDBusObjectPath>().path();
                           if (waiting && !returned.isEmpty() && returned != expected)
                               waiting->listen(returned);
                       });
}
