#pragma once

// A toolbar that sits in one of the window's docks or floats in a small window of
// its own with a caption and a close button. It is dragged by its grip (docked) or
// its caption (floating); released near a dock, it docks there.

#include <QFrame>
#include <QPointer>
#include <QToolBar>

class TDock;
class TFloatingToolbarFrame;

class TDockableToolbar : public QToolBar {
    Q_OBJECT

public:
    TDockableToolbar(const QString &name, const QString &caption, QWidget *parent = nullptr);

    void setDocks(const QList<TDock *> &docks) { m_docks = docks; }
    const QList<TDock *> &docks() const { return m_docks; }
    TDock *dockNamed(const QString &name) const;

    TDock *currentDock() const { return m_dock; }
    bool isFloating() const { return !m_dock; }
    void dockTo(TDock *dock, int position);
    // Floats with the frame's top left at `topLeft`; a width > 0 sets the frame's width.
    void floatAt(const QPoint &topLeft, int width = 0);
    // The floating frame's place, also remembered while docked.
    QRect floatingGeometry() const;
    TFloatingToolbarFrame *floatingFrame() const { return m_frame; }

    // Shown or hidden in whichever place it is, docked or floating.
    void setShown(bool shown);
    bool isShown() const;

    // Floating, it hides while another application is active.
    void setHideWhenInactive(bool hide) { m_hideWhenInactive = hide; }

    // Drag handling shared by the grip and the floating caption.
    void beginDrag(const QPoint &globalPos, QWidget *grabber);
    void continueDrag(const QPoint &globalPos);
    void endDrag(const QPoint &globalPos);

signals:
    // The floating frame's close button hid the toolbar.
    void closeClicked();
    // Docked elsewhere or floated.
    void dockChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFrame(bool visible);
    void leaveDock();
    TDock *dockUnder(const QPoint &globalPos) const;
    void applyInactiveHiding();

    QList<TDock *> m_docks;
    TDock *m_dock = nullptr;
    TFloatingToolbarFrame *m_frame = nullptr;
    QRect m_floatingGeometry;
    bool m_hideWhenInactive = false;
    bool m_shown = true;
    bool m_frameWaits = false;

    bool m_dragging = false;
    QPoint m_dragStart;
    QPoint m_dragOffset;
    QPointer<QWidget> m_grabber;
};

// The small window of a floating toolbar.
class TFloatingToolbarFrame : public QFrame {
    Q_OBJECT

public:
    explicit TFloatingToolbarFrame(TDockableToolbar *toolbar);
    void setToolbar(TDockableToolbar *toolbar);
    QWidget *captionBar() const { return m_caption; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TDockableToolbar *m_toolbar;
    QWidget *m_caption;
};
