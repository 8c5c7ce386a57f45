#pragma once

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the GUI thread, so that a
// `kill` or a closed terminal runs the window's close request like the close box.

#include <QObject>

class QSocketNotifier;

class TTerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TTerminationSignals(QObject *parent = nullptr);
    ~TTerminationSignals() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
