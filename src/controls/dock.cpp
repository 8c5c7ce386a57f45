/*
 * Keeps toolbars in a row or column, pushed to the start by a stretch behind them, and takes no
 * thickness while none is shown. Inserting, removing and the show or hide events caught by the
 * filter all lead to updateVisibility. For a drag, dockingZone gives the target area in global
 * coordinates and positionAt the index to hand to insertToolbar.
 */
#include "dock.h"

#include "dockable_toolbar.h"

#include <QBoxLayout>
#include <QContextMenuEvent>

namespace {
// How far inside its parent a dragged toolbar still docks on an empty dock.
constexpr int kDockingReach = 14;
}

TDock::TDock(const QString &name, Qt::Orientation orientation, QWidget *parent)
    : QFrame(parent), m_orientation(orientation)
{
    setObjectName(name);
    m_layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    // The stretch must stay the last item: toolbarCount subtracts it, and insertToolbar clamps
    // positions to come before it.
    m_layout->addStretch(1);
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    updateVisibility();
}

void TDock::insertToolbar(TDockableToolbar *toolbar, int position)
{
    // With three toolbars a position of 9 becomes 3, just before the stretch.
    position = std::clamp(position, 0, toolbarCount());
    toolbar->setParent(this);
    toolbar->setOrientation(m_orientation);
    // The dock takes room only while a toolbar in it is shown.
    toolbar->installEventFilter(this);
    m_layout->insertWidget(position, toolbar);
    updateVisibility();
    emit toolbarsChanged();
}

void TDock::removeToolbar(TDockableToolbar *toolbar)
{
    // The toolbar remains a child of the dock, so the caller has to give it its next parent.
    // Without the filter, its later shows and hides no longer reach this dock.
    toolbar->removeEventFilter(this);
    m_layout->removeWidget(toolbar);
    updateVisibility();
    emit toolbarsChanged();
}

int TDock::toolbarPosition(const TDockableToolbar *toolbar) const
{
    return m_layout->indexOf(toolbar);
}

int TDock::toolbarCount() const
{
    return m_layout->count() - 1; // the trailing stretch
}

int TDock::positionAt(const QPoint &globalPos) const
{
    const QPoint local = mapFromGlobal(globalPos);
    int position = 0;
    for (int i = 0; i < toolbarCount(); ++i) {
        const QWidget *w = m_layout->itemAt(i)->widget();
        if (!w || !w->isVisible())
            continue;
        // With centres at 50 and 150, a point at 120 gives position 1 and one at 200 gives 2.
        // Hidden toolbars are passed over but still count in the index.
        const int middle = m_orientation == Qt::Horizontal ? w->geometry().center().x() : w->geometry().center().y();
        if ((m_orientation == Qt::Horizontal ? local.x() : local.y()) > middle)
            position = i + 1;
    }
    return position;
}

QRect TDock::dockingZone() const
{
    QRect zone(mapToGlobal(QPoint(0, 0)), size());
    if (m_orientation == Qt::Horizontal)
        zone.setHeight(std::max(zone.height(), kDockingReach));
    else
        zone.setWidth(std::max(zone.width(), kDockingReach));
    return zone;
}

bool TDock::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        updateVisibility();
    return QFrame::eventFilter(watched, event);
}

void TDock::contextMenuEvent(QContextMenuEvent *event)
{
    emit contextMenuRequested(event->globalPos());
    event->accept();
}

void TDock::updateVisibility()
{
    // An empty dock stays in the layout with no thickness, so that it keeps its
    // place for a toolbar dragged onto it.
    bool occupied = false;
    // This asks isHidden, not isVisible: before the window is shown no toolbar is visible, yet the
    // dock must already make room.
    for (int i = 0; i < toolbarCount(); ++i)
        if (QWidget *w = m_layout->itemAt(i)->widget(); w && !w->isHidden())
            occupied = true;
    const int thickness = occupied ? QWIDGETSIZE_MAX : 0;
    if (m_orientation == Qt::Horizontal)
        setMaximumHeight(thickness);
    else
        setMaximumWidth(thickness);
}
