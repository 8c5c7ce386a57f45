#include "x11_test_case.h"

#include <QTest>

void TX11TestCase::initTestCase()
{
    if (!TXSession::xvfbInstalled())
        QSKIP("Xvfb is not installed");
    m_session = std::make_unique<TXSession>();
    QVERIFY2(m_session->isRunning(), qPrintable(m_session->error()));
    // The journal of rebound keys goes to the session's folder, not the user's.
    qputenv("XDG_RUNTIME_DIR", m_session->tempPath().toLocal8Bit());
    // Deliveries look for input methods: the session's, never the user's.
    m_session->useSessionBus();
}

void TX11TestCase::cleanupTestCase()
{
    m_session.reset();
}

DeliveryResult TX11TestCase::deliver(QPoint point, const QStringList &texts, const Separator &separator,
                                     X11Backend::Options options, int pauseAfterSeparatorMs)
{
    options.display = m_session->display();
    X11Backend backend(options);
    DeliveryRequest request;
    request.texts = texts;
    request.separator = separator;
    request.dropPoint = point;
    request.speed = options.speed;
    request.pauseAfterSeparatorMs = pauseAfterSeparatorMs;
    return runDelivery(backend, request, {});
}
