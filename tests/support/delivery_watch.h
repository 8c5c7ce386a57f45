#pragma once

// Waiting for the end of a delivery, and of the drag that started it, on state
// rather than on time: a fixed pause after the job went idle could still lose
// the status texts and the result, which reach the window queued.

#include <QObject>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

#include "data_list.h"
#include "delivery.h"
#include "find_bar.h"
#include "groups_tree.h"
#include "main_window.h"

// Whether a job's deliveries have ended and the window has taken in all they said.
// The window connected to the job when it was made, before this watch: for every
// result its receiver runs before the watch's, and the status texts before both.
class TDeliveryWatch : public QObject {
public:
    explicit TDeliveryWatch(FillingJob *job) : m_job(job)
    {
        connect(job, &FillingJob::finished, this, [this] { ++m_sent; }, Qt::DirectConnection);
        connect(job, &FillingJob::finished, this, [this] { ++m_handled; }, Qt::QueuedConnection);
    }

    // The job posts its result before it counts as idle, so once it is idle m_sent is final.
    bool settled() const { return !m_job->isRunning() && m_handled == m_sent.load(); }
    bool waitUntilSettled(int timeoutMs) { return QTest::qWaitFor([this] { return settled(); }, timeoutMs); }

private:
    FillingJob *m_job;
    std::atomic_int m_sent{0};
    int m_handled = 0;
};

// Drags out of a window's views, counted from the hooks the window gave them: a
// drag has ended once the window's handler returned, the drop handled (data
// moved, typing started or abandoned).
class TDragWatch {
public:
    explicit TDragWatch(const TfrmMain &window) : m_delivery(window.fillingJob())
    {
        wrap(window.ui().ltvData->onStartDrag);
        wrap(window.ui().tevGroups->onStartDrag);
        wrap(window.ui().lvwFound->onStartDrag);
    }

    int dragsEnded() const { return *m_ended; }
    // True once more than `ended` drags have ended and the typing they started has settled.
    bool waitForDrop(int ended, int timeoutMs)
    {
        return QTest::qWaitFor([&] { return *m_ended > ended && m_delivery.settled(); }, timeoutMs);
    }

private:
    void wrap(std::function<void()> &hook)
    {
        // Shared with the hooks, which the window keeps.
        hook = [ended = m_ended, inner = hook] {
            inner();
            ++*ended;
        };
    }

    std::shared_ptr<int> m_ended = std::make_shared<int>(0);
    TDeliveryWatch m_delivery;
};
