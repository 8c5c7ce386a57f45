#pragma once

// Waits for the Response signal of one portal Request object and hands it on
// once; it is subscribed before the call, so a quick answer is not missed.
// Below it, what every caller of the portal's Request/Response methods shares.

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QDBusMessage;

class PortalRequest : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(uint code, const QVariantMap &results)>;

    PortalRequest(QDBusConnection bus, Handler handler, QObject *parent);
    ~PortalRequest() override;

    // May be called for more than one path: the one expected and the one the call returned.
    bool listen(const QString &path);

public slots:
    void response(uint code, const QVariantMap &results);

private:
    QDBusConnection m_bus;
    Handler m_handler;
    QStringList m_paths;
    bool m_answered = false;
};

// The error's text, empty for a reply that is none.
QString portalReplyError(const QDBusMessage &reply);
// Results carry a session handle as a string, some portals as an object path.
QString portalPathText(const QVariant &value);

// then gets the reply on context's thread, unless context has gone; the caller's
// thread goes on meanwhile.
void whenPortalAnswered(const QDBusPendingCall &call, QObject *context, std::function<void(const QDBusMessage &)> then);

// Calls method of the portal's interface with options (plus handle_token = token)
// after args; its Response goes to onResponse, or the call's own error to onError.
void portalRequest(QDBusConnection bus, const QString &interface, const QString &method, QVariantList args,
                   QVariantMap options, const QString &token, int timeoutMs, QObject *context,
                   PortalRequest::Handler onResponse, std::function<void(const QString &error)> onError);
