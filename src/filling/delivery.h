#pragma once

// Clicks the field at the drop point and types the texts one after another.

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "filling_types.h"
#include "input_backend.h"

using StatusSink = std::function<void(const QString &)>;

// Runs one delivery on the calling thread. Status texts go to status as they happen.
// Once stop is raised nothing more is clicked, bound or typed.
DeliveryResult runDelivery(InputBackend &backend, const DeliveryRequest &request,
                           const StatusSink &status, const std::atomic_bool *stop = nullptr);

// Everything typed by one delivery, in order (texts and separators), used to plan key bindings.
QString plannedText(const DeliveryRequest &request);

// Runs deliveries on a worker thread with a backend of its own, so the GUI stays responsive.
//
// A drag knows its texts when it starts: prepare() starts the worker then, and it
// binds the characters the layout lacks while the pointer still moves, so that
// they have settled by the drop. start() then delivers at the drop point, and
// abandon() ends a drag that types nothing. start() alone does both at once.
class FillingJob : public QObject {
    Q_OBJECT
public:
    // Called on the worker thread; the request has no drop point when called by prepare().
    using BackendFactory = std::function<std::unique_ptr<InputBackend>(const DeliveryRequest &)>;

    explicit FillingJob(BackendFactory factory, QObject *parent = nullptr);
    ~FillingJob() override;

    // At the start of a drag. False (and nothing done) while a delivery is still running.
    bool prepare(const QStringList &texts, const Separator &separator, TypingSpeed speed);
    // At the drop: hands the request to the prepared worker, or starts one. False
    // while a delivery is still running.
    bool start(const DeliveryRequest &request);
    // The drag ended where nothing is typed: the keymap is put back, the worker
    // ends, and neither status nor finished is signalled.
    void abandon();
    // Stops whatever runs, prepared or typing.
    void cancel();
    // True from prepare() or start() until the worker has put everything back.
    bool isRunning() const { return m_running.load(); }
    // Blocks until the worker ended; for tests and shutdown.
    void join();

signals:
    void statusChanged(const QString &text);
    void finished(const DeliveryResult &result);

private:
    void launch(const DeliveryRequest &plan, std::optional<DeliveryRequest> drop);
    void work(const DeliveryRequest &plan);
    // Waits for the drop; empty when the drag was abandoned or stopped.
    std::optional<DeliveryRequest> waitForDrop();

    BackendFactory m_factory;
    std::thread m_thread;
    std::atomic_bool m_stop{false};
    std::atomic_bool m_running{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_armed = false; // prepared, no drop yet
    bool m_abandoned = false;
    std::optional<DeliveryRequest> m_drop;
};
