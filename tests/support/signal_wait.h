#pragma once

// Waiting for signals that a worker thread emits.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

// True once `spy` has seen `count` signals in all. Unlike QSignalSpy::wait, which
// waits for one more, it also sees signals that came before the wait began, as a
// fast worker's do. Queued receivers in this thread have run when it returns.
inline bool waitForSignals(QSignalSpy &spy, int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (spy.count() < count && !deadline.hasExpired())
        QTest::qWait(5);
    QCoreApplication::processEvents();
    return spy.count() >= count;
}
