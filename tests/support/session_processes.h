#pragma once

// What the tests' private sessions (X, Wayland, GNOME, KDE) do with the
// programs they start: each ends with the test, also when the test aborts, and
// waits are bounded while the test's own event loop runs.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/prctl.h>

// A test that aborts (a failed sanitizer check) runs no destructor: the
// session's programs then end with it instead of living on.
inline std::unique_ptr<QProcess> sessionProcess()
{
    auto p = std::make_unique<QProcess>();
    p->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    return p;
}

inline void endProcess(QProcess *p)
{
    if (!p || p->state() == QProcess::NotRunning)
        return;
    p->terminate();
    if (!p->waitForFinished(3000)) {
        p->kill();
        p->waitForFinished(3000);
    }
}

inline bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return true;
}
