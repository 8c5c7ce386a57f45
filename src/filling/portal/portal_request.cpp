#include "portal_request.h"

#include "portal_session.h"

TPortalRequest::TPortalRequest(QDBusConnection bus, THandler handler, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)), m_handler(std::move(handler))
{
}

TPortalRequest::~TPortalRequest()
{
    for (const QString &path : std::as_const(m_paths))
        m_bus.disconnect(PortalNames::Service, path, PortalNames::Request, QStringLiteral("Response"), this,
                         SLOT(response(uint, QVariantMap)));
}

bool TPortalRequest::listen(const QString &path)
{
    if (m_paths.contains(path))
        return true;
    if (!m_bus.connect(PortalNames::Service, path, PortalNames::Request, QStringLiteral("Response"), this,
                       SLOT(response(uint, QVariantMap))))
        return false;
    m_paths << path;
    return true;
}

void TPortalRequest::response(uint code, const QVariantMap &results)
{
    if (m_answered)
        return;
    m_answered = true;
    if (m_handler)
        m_handler(code, results);
    deleteLater();
}
