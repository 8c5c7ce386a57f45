#pragma once

// Clicks the field at the drop point and types the texts one after another.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "filling_types.h"
#include "input_backend.h"

using TStatusSink = std::function<void(const QString &)>;

// Runs one delivery on the calling thread. Status texts go to status as they happen.
TDeliveryResult runDelivery(TInputBackend &backend, const TDeliveryRequest &request,
                            const TStatusSink &status, const std::atomic_bool *stop = nullptr);

// Everything typed by one delivery, in order (texts and separators), used to plan key bindings.
QString plannedText(const TDeliveryRequest &request);

// Runs deliveries on a worker thread with a backend of its own, so the GUI stays responsive.
class TFillingJob : public QObject {
    Q_OBJECT
public:
    using TBackendFactory = std::function<std::unique_ptr<TInputBackend>(const TDeliveryRequest &)>;

    // Without a factory the X11 backend on $DISPLAY is used.
    explicit TFillingJob(TBackendFactory factory = {}, QObject *parent = nullptr);
    ~TFillingJob() override;

    // False while a delivery is still running.
    bool start(const TDeliveryRequest &request);
    void cancel();
    bool isRunning() const { return m_running.load(); }
    // Blocks until the worker ended; for tests and shutdown.
    void join();

signals:
    void statusChanged(const QString &text);
    void finished(const TDeliveryResult &result);

private:
    TBackendFactory m_factory;
    std::thread m_thread;
    std::atomic_bool m_stop{false};
    std::atomic_bool m_running{false};
};
