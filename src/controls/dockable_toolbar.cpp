#include "dockable_toolbar.h"

#include "dock.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace {

// The dotted handle at the start of a docked toolbar.
class TToolbarGrip : public QWidget {
public:
    explicit TToolbarGrip(TDockableToolbar *toolbar) : QWidget(toolbar), m_toolbar(toolbar)
    {
        setObjectName(QStringLiteral("grip"));
        setCursor(Qt::SizeAllCursor);
        setFixedSize(6, 6);
    }
    void setOrientation(Qt::Orientation orientation)
    {
        // Replaces the fixed size from the constructor: the grip stays 6 pixels thick along the
        // row but may stretch across the toolbar's whole depth.
        if (orientation == Qt::Horizontal) {
            setMinimumSize(6, 6);
            setMaximumSize(6, QWIDGETSIZE_MAX);
        } else {
            setMinimumSize(6, 6);
            setMaximumSize(QWIDGETSIZE_MAX, 6);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor dot = palette().color(QPalette::Mid);
        // A grip taller than wide belongs to a horizontal toolbar and gets its dots in a column.
        // Dots are 2 pixels with 1 between, so a height of 24 puts them at 2, 5 and so on up to
        // 20, seven in all.
        const bool horizontal = height() > width();
        for (int i = 2; i < (horizontal ? height() : width()) - 2; i += 3) {
            const QPoint at = horizontal ? QPoint(2, i) : QPoint(i, 2);
            p.fillRect(QRect(at, QSize(2, 2)), dot);
        }
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            m_toolbar->beginDrag(e->globalPosition().toPoint(), this);
    }
    void mouseMoveEvent(QMouseEvent *e) override { m_toolbar->continueDrag(e->globalPosition().toPoint()); }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            m_toolbar->endDrag(e->globalPosition().toPoint());
    }

private:
    TDockableToolbar *m_toolbar;
};

constexpr int kDragThreshold = 4;

} // namespace

TDockableToolbar::TDockableToolbar(const QString &name, const QString &caption, QWidget *parent) : QToolBar(caption, parent)
{
    setObjectName(name);
    // QToolBar's own dragging stays off, because the grip does the moving.
    setMovable(false);
    setFloatable(false);
    auto *grip = new TToolbarGrip(this);
    addWidget(grip);
    connect(this, &QToolBar::orientationChanged, grip, [grip](Qt::Orientation o) { grip->setOrientation(o); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { applyInactiveHiding(); });
}

TDock *TDockableToolbar::dockNamed(const QString &name) const
{
    // Gives nullptr for an unknown name, which dockTo ignores, so the two can be chained.
    for (TDock *dock : m_docks)
        if (dock->objectName() == name)
            return dock;
    return nullptr;
}

void TDockableToolbar::leaveDock()
{
    if (m_dock)
        m_dock->removeToolbar(this);
    m_dock = nullptr;
}

void TDockableToolbar::dockTo(TDock *dock, int position)
{
    if (!dock)
        return;
    // Must be read before leaveDock, which clears m_dock and so makes isFloating() true in every
    // case.
    const bool wasFloating = isFloating();
    if (m_frame && wasFloating)
        m_floatingGeometry = m_frame->geometry();
    // Leaving comes first even when the target is the current dock, so `position` counts the row
    // without this toolbar.
    leaveDock();
    dock->insertToolbar(this, position);
    m_dock = dock;
    setVisible(m_shown);
    if (m_frame)
        m_frame->hide();
    emit dockChanged();
}

void TDockableToolbar::floatAt(const QPoint &topLeft, int width)
{
    leaveDock();
    if (!m_frame)
        m_frame = new TFloatingToolbarFrame(this);
    m_frame->setToolbar(this);
    setOrientation(Qt::Horizontal);
    m_frame->adjustSize();
    QSize size = m_frame->sizeHint();
    if (width > 0)
        size.setWidth(std::max(width, m_frame->minimumSizeHint().width()));
    m_frame->setGeometry(QRect(topLeft, size));
    m_floatingGeometry = m_frame->geometry();
    setVisible(true);
    showFrame(m_shown);
    applyInactiveHiding();
    emit dockChanged();
}

QRect TDockableToolbar::floatingGeometry() const
{
    if (m_frame && isFloating())
        return m_frame->geometry();
    return m_floatingGeometry;
}

void TDockableToolbar::setShown(bool shown)
{
    m_shown = shown;
    if (isFloating() && m_frame) {
        showFrame(shown);
        applyInactiveHiding();
    } else {
        setVisible(shown);
    }
    if (m_dock)
        emit m_dock->toolbarsChanged();
}

bool TDockableToolbar::isShown() const
{
    return m_shown;
}

void TDockableToolbar::applyInactiveHiding()
{
    if (!m_hideWhenInactive || !isFloating() || !m_frame || !m_shown)
        return;
    showFrame(QGuiApplication::applicationState() == Qt::ApplicationActive);
}

// The frame's window is a transient of the main window's: shown before that one
// is made, it would make it early, and the main window's saved place would then
// be taken for its client's, not its frame's. It waits for the main window.
void TDockableToolbar::showFrame(bool visible)
{
    QWidget *owner = m_frame->parentWidget();
    m_frameWaits = visible && owner && !owner->testAttribute(Qt::WA_WState_Created);
    if (m_frameWaits) {
        owner->installEventFilter(this);
        return;
    }
    m_frame->setVisible(visible);
}

bool TDockableToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && m_frameWaits && m_frame && watched == m_frame->parentWidget()) {
        // After the main window has been mapped.
        QMetaObject::invokeMethod(this, [this] {
            if (m_frameWaits && isFloating() && m_frame && m_shown) {
                showFrame(true);
                applyInactiveHiding();
            }
        }, Qt::QueuedConnection);
    }
    return QToolBar::eventFilter(watched, event);
}

TDock *TDockableToolbar::dockUnder(const QPoint &globalPos) const
{
    // Where docking zones overlap, the first dock in the order given to setDocks wins.
    for (TDock *dock : m_docks)
        if (dock->isVisibleTo(dock->window()) && dock->window()->isVisible() && dock->dockingZone().contains(globalPos))
            return dock;
    return nullptr;
}

void TDockableToolbar::beginDrag(const QPoint &globalPos, QWidget *grabber)
{
    m_dragging = true;
    m_dragStart = globalPos;
    const QWidget *moved = isFloating() && m_frame ? static_cast<QWidget *>(m_frame) : this;
    // The pointer's distance from the top left corner of what is dragged. A press at (110, 205) on
    // a toolbar at (100, 200) stores (10, 5), and a pointer at (150, 240) then puts the frame at
    // (140, 235).
    m_dragOffset = globalPos - moved->mapToGlobal(QPoint(0, 0));
    m_grabber = grabber;
}

void TDockableToolbar::continueDrag(const QPoint &globalPos)
{
    if (!m_dragging)
        return;
    if (!isFloating()) {
        // Keeps a plain click on the grip from undocking. A move of (2, 1) measures 3 and is
        // ignored, while (2, 2) measures 4 and floats the toolbar.
        if ((globalPos - m_dragStart).manhattanLength() < kDragThreshold)
            return;
        floatAt(globalPos - m_dragOffset);
        // The press began in the dock; the frame now follows the pointer.
        if (m_grabber)
            m_grabber->grabMouse();
        return;
    }
    if (m_frame)
        m_frame->move(globalPos - m_dragOffset);
}

void TDockableToolbar::endDrag(const QPoint &globalPos)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    if (m_grabber)
        m_grabber->releaseMouse();
    if (!isFloating())
        return;
    // Docking also stores the frame's geometry at the drop as the floating place; the other branch
    // stores it for a toolbar that stays afloat.
    if (TDock *dock = dockUnder(globalPos))
        dockTo(dock, dock->positionAt(globalPos));
    else
        m_floatingGeometry = m_frame->geometry();
}

TFloatingToolbarFrame::TFloatingToolbarFrame(TDockableToolbar *toolbar)
    : QFrame(toolbar->window(), Qt::Tool | Qt::FramelessWindowHint), m_toolbar(toolbar)
{
    setObjectName(toolbar->objectName() + QStringLiteral("Floating"));
    // Closing the window only hides it, so the toolbar's m_frame pointer stays valid for the next
    // float.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);

    m_caption = new QWidget(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAutoFillBackground(true);
    QPalette captionPalette = m_caption->palette();
    captionPalette.setColor(QPalette::Window, captionPalette.color(QPalette::Highlight));
    captionPalette.setColor(QPalette::WindowText, captionPalette.color(QPalette::HighlightedText));
    m_caption->setPalette(captionPalette);
    auto *captionLayout = new QHBoxLayout(m_caption);
    captionLayout->setContentsMargins(4, 0, 0, 0);
    captionLayout->setSpacing(2);
    auto *title = new QLabel(toolbar->windowTitle(), m_caption);
    QFont small = title->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setBold(true);
    title->setFont(small);
    captionLayout->addWidget(title, 1);
    auto *close = new QToolButton(m_caption);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoRaise(true);
    close->setText(QStringLiteral("×"));
    close->setToolTip(tr("Close"));
    close->setFixedSize(16, 14);
    captionLayout->addWidget(close);
    layout->addWidget(m_caption);

    // The title label covers most of the caption and receives the mouse there, so both are
    // watched. The close button is not, and keeps its clicks.
    m_caption->installEventFilter(this);
    title->installEventFilter(this);
    connect(close, &QToolButton::clicked, this, [this] {
        // Hidden before the signal, so a receiver already sees isShown() as false.
        m_toolbar->setShown(false);
        emit m_toolbar->closeClicked();
    });
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TFloatingToolbarFrame::setToolbar(TDockableToolbar *toolbar)
{
    m_toolbar = toolbar;
    toolbar->setParent(this);
    // The cast relies on the constructor having installed a QVBoxLayout; the toolbar lands below
    // the caption.
    static_cast<QVBoxLayout *>(layout())->addWidget(toolbar);
}

bool TFloatingToolbarFrame::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            m_toolbar->beginDrag(e->globalPosition().toPoint(), m_caption);
        return true;
    }
    case QEvent::MouseMove:
        m_toolbar->continueDrag(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() == Qt::LeftButton)
            m_toolbar->endDrag(e->globalPosition().toPoint());
        return true;
    }
    default:
        return false;
    }
}
