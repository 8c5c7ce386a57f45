#pragma once

// A drag of data out of the window that types them where it is dropped: the
// filling job that types, what the drag shows while it runs (the pointer's place)
// and what it says at its end.

#include <QList>
#include <QObject>

#include "delivery.h"

class QPoint;
class QTimer;
class QWidget;

class TypingDrag : public QObject {
    Q_OBJECT

public:
    // What a drag needs of the window it starts from.
    class Host {
    public:
        virtual ~Host() = default;
        // The texts a drag from `source` types now, with the separator, speed and pause chosen.
        virtual DeliveryRequest dragRequest(const QWidget *source) const = 0;
        virtual void showStatus(const QString &text) = 0;
        // A reason why nothing (more) was typed, which stays a while.
        virtual void showReason(const QString &text) = 0;
        // The pointer's place while dragging; empty when the drag is over.
        virtual void showPointer(const QString &at) = 0;
        // A failure the user has to acknowledge.
        virtual void showMessage(const QString &text) = 0;
    };

    // `views` are the ones data are dragged out of and onto: a drop there types
    // nothing and needs no word.
    TypingDrag(FillingJob::BackendFactory factory, Host &host, QList<const QWidget *> views,
               QObject *parent = nullptr);

    // Every delivery of the window, dragged or not, runs on this one.
    FillingJob *fillingJob() const { return m_filling; }
    bool dragging() const { return m_dragging; }

    // Runs a drag out of `source` until it ends, and types at its end.
    void run(QWidget *source);
    // The end of a drag at `at`, with what lies under it found there.
    void endAt(QWidget *source, const QPoint &at, bool cancelled);
    // The end of a drag: `under` is the program's widget there, if any;
    // `onOwnWindow` says the drop reached one of the program's windows.
    void end(QWidget *source, const QPoint &at, bool cancelled, const QWidget *under, bool onOwnWindow);
    // Shows where the pointer is, while dragging.
    void showPointer();
    // Cuts a delivery under way short and waits until its keys are put back.
    void cancelDelivery();

signals:
    // While a drag runs, the pointer's place is due again.
    void pointerReadoutDue();

private:
    bool isDataView(const QWidget *widget) const;

    Host &m_host;
    QList<const QWidget *> m_views;
    FillingJob *m_filling;
    QTimer *m_pointerReadout;
    bool m_dragging = false;
};
