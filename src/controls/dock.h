#pragma once

// A named place along an edge where dockable toolbars sit in one row. Empty docks
// take no room; a toolbar dragged near one docks there.

#include <QFrame>

class QBoxLayout;
class TDockableToolbar;

class TDock : public QFrame {
    Q_OBJECT

public:
    TDock(const QString &name, Qt::Orientation orientation, QWidget *parent);

    Qt::Orientation orientation() const { return m_orientation; }
    bool allowsDragging() const { return true; }

    void insertToolbar(TDockableToolbar *toolbar, int position);
    void removeToolbar(TDockableToolbar *toolbar);
    int toolbarPosition(const TDockableToolbar *toolbar) const;
    int toolbarCount() const;
    // Where a toolbar dropped at the global point would go along the row.
    int positionAt(const QPoint &globalPos) const;
    // The area, in global coordinates, in which a dragged toolbar docks here.
    QRect dockingZone() const;

signals:
    void contextMenuRequested(const QPoint &globalPos);
    void toolbarsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void updateVisibility();

    Qt::Orientation m_orientation;
    QBoxLayout *m_layout;
};
