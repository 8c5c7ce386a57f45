#pragma once

// Waits for the Response signal of one portal Request object and hands it on
// once; it is subscribed before the call, so a quick answer is not missed.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class TPortalRequest : public QObject {
    Q_OBJECT
public:
    using THandler = std::function<void(uint code, const QVariantMap &results)>;

    TPortalRequest(QDBusConnection bus, THandler handler, QObject *parent);
    ~TPortalRequest() override;

    // May be called for more than one path: the one expected and the one the call returned.
    bool listen(const QString &path);

public slots:
    void response(uint code, const QVariantMap &results);

private:
    QDBusConnection m_bus;
    THandler m_handler;
    QStringList m_paths;
    bool m_answered = false;
};
