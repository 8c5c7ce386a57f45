#pragma once

// Base of the test cases that type into programs of a private X session: starts
// the session once for the case, and delivers with an X11 backend on it.

#include <QObject>
#include <memory>

#include "delivery.h"
#include "x11/x11_backend.h"
#include "x_session.h"

class TX11TestCase : public QObject {
    Q_OBJECT

protected:
    DeliveryResult deliver(QPoint point, const QStringList &texts, const Separator &separator,
                           X11Backend::Options options = {}, int pauseAfterSeparatorMs = 0);

    std::unique_ptr<TXSession> m_session;

private slots:
    void initTestCase();
    void cleanupTestCase();
};
