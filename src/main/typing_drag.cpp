#include "typing_drag.h"

#include "data_list.h"
#include "icons.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// A drag cursor's hot spot is the middle of its picture, so the move cursor is
// drawn with its own hot spot there.
QPixmap dragMovePixmap()
{
    const QCursor cursor = Icons::dragMoveCursor();
    const QPixmap picture = cursor.pixmap();
    const qreal ratio = picture.devicePixelRatio();
    const QSize logical = (QSizeF(picture.size()) / ratio).toSize();
    QPixmap centred(QSize(logical.width() * 2, logical.height() * 2) * ratio);
    centred.setDevicePixelRatio(ratio);
    centred.fill(Qt::transparent);
    QPainter painter(&centred);
    painter.drawPixmap(QPoint(logical.width() - cursor.hotSpot().x(), logical.height() - cursor.hotSpot().y()), picture);
    return centred;
}

// Escape cancels a drag, and QDrag::exec returns the same then as for a drop on
// another program. Qt's drag installs an application filter that eats the key as
// its loop starts; this one goes in after it, from the first turn of that loop,
// so it is asked first. It only takes note and lets the key pass.
//
// On Wayland the program learns neither where the pointer is on the screen nor
// what lies under it; only the drag itself tells whether it ended over one of
// the program's windows. So there every top level takes the drag for the time
// of it, and a drop that reaches any of them is one on the program itself.
class DragWatcher : public QObject {
public:
    explicit DragWatcher(std::function<void(const QString &)> showPosition)
        : m_wayland(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))),
          m_showPosition(std::move(showPosition))
    {
        QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
        if (!m_wayland)
            return;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!w->acceptDrops()) {
                w->setAcceptDrops(true);
                m_opened.append(w);
            }
    }
    ~DragWatcher() override
    {
        qApp->removeEventFilter(this);
        for (QWidget *w : std::as_const(m_opened))
            if (w)
                w->setAcceptDrops(false);
    }

    bool wayland() const { return m_wayland; }
    bool escaped() const { return m_escaped; }
    // Wayland: the drag ended over none of the program's windows.
    bool endedOutside(Qt::DropAction result) const { return !m_escaped && result == Qt::IgnoreAction && !m_droppedOn; }
    // Wayland: the widget the drop reached, or null.
    const QWidget *droppedOn() const { return m_droppedOn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                m_escaped = true;
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            return m_wayland && onWaylandDrag(watched, event);
        default:
            return false;
        }
    }

private:
    bool onWaylandDrag(QObject *watched, QEvent *event)
    {
        if (auto *window = qobject_cast<QWindow *>(watched)) {
            // The pointer is over one of the program's windows exactly while the drag is.
            if (event->type() == QEvent::DragLeave || event->type() == QEvent::Drop)
                m_showPosition(QString());
            else {
                const QPoint at = window->mapToGlobal(static_cast<QDropEvent *>(event)->position().toPoint());
                m_showPosition(QStringLiteral("%1, %2").arg(at.x()).arg(at.y()));
            }
            return false;
        }
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || event->type() == QEvent::DragLeave)
            return false;
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData()->hasFormat(TDataList::MimeType))
            return false;
        if (event->type() == QEvent::Drop) {
            const QWidget *child = widget->childAt(drop->position().toPoint());
            m_droppedOn = child ? child : widget;
        }
        // A top level that the views passed the drag on to takes it, so that the
        // drop comes back here instead of ending as if outside.
        if (!widget->isWindow() || !m_opened.contains(widget))
            return false;
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
    }

    const bool m_wayland;
    std::function<void(const QString &)> m_showPosition;
    QList<QPointer<QWidget>> m_opened;
    bool m_escaped = false;
    QPointer<const QWidget> m_droppedOn;
};

} // namespace

TypingDrag::TypingDrag(FillingJob::BackendFactory factory, Host &host, QList<const QWidget *> views,
                       QObject *parent)
    : QObject(parent),
      m_host(host),
      m_views(std::move(views)),
      m_filling(new FillingJob(std::move(factory), this)),
      m_pointerReadout(new QTimer(this))
{
    m_pointerReadout->setInterval(30);
    connect(m_pointerReadout, &QTimer::timeout, this, &TypingDrag::pointerReadoutDue);
    connect(m_filling, &FillingJob::statusChanged, this, [this](const QString &text) { m_host.showStatus(text); });
    connect(m_filling, &FillingJob::finished, this, [this](const DeliveryResult &result) {
        if (result.outcome == DeliveryOutcome::NoWindow)
            m_host.showMessage(result.message);
        else if (!result.ok())
            m_host.showReason(result.message);
    });
}

void TypingDrag::showPointer()
{
    if (!m_dragging)
        return;
    const QPoint at = QCursor::pos();
    m_host.showPointer(QStringLiteral("%1, %2").arg(at.x()).arg(at.y()));
}

void TypingDrag::run(QWidget *source)
{
    DragWatcher watcher([this](const QString &at) { m_host.showPointer(at); });
    m_dragging = true;
    if (!watcher.wayland()) {
        emit pointerReadoutDue();
        m_pointerReadout->start();
    }
    // The keys the texts need are bound while the pointer moves, to be settled by the drop.
    const DeliveryRequest request = m_host.dragRequest(source);
    m_filling->prepare(request.texts, request.separator, request.speed);

    // Only a type of the program's own: no other program inserts the text itself,
    // the program types it.
    auto *mime = new QMimeData;
    mime->setData(TDataList::MimeType, QByteArray::number(QCoreApplication::applicationPid()));
    auto *drag = new QDrag(source);
    drag->setMimeData(mime);
    drag->setDragCursor(dragMovePixmap(), Qt::IgnoreAction);
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    if (!watcher.wayland())
        endAt(source, QCursor::pos(), watcher.escaped());
    else if (watcher.endedOutside(result))
        end(source, QCursor::pos(), false, nullptr, false);
    else
        end(source, QCursor::pos(), watcher.escaped(), watcher.droppedOn(), true);
}

void TypingDrag::endAt(QWidget *source, const QPoint &at, bool cancelled)
{
    // Any widget here is one of the program's own windows: typed into, its menus'
    // letters would run their commands.
    const QWidget *under = QApplication::widgetAt(at);
    end(source, at, cancelled, under, under != nullptr);
}

bool TypingDrag::isDataView(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (m_views.contains(w))
            return true;
    return false;
}

void TypingDrag::end(QWidget *source, const QPoint &at, bool cancelled, const QWidget *under, bool onOwnWindow)
{
    m_dragging = false;
    m_pointerReadout->stop();
    m_host.showPointer(QString());
    if (cancelled || onOwnWindow) {
        m_filling->abandon();
        if (cancelled)
            m_host.showReason(FillingTexts::dragCancelled());
        else if (!isDataView(under))
            m_host.showReason(tr("Dropped on the program's own window; nothing was typed."));
        return;
    }
    DeliveryRequest request = m_host.dragRequest(source);
    request.dropPoint = at;
    if (!m_filling->start(request))
        m_host.showReason(tr("Still typing the last drop; nothing more was typed."));
}

void TypingDrag::cancelDelivery()
{
    m_filling->cancel();
    m_filling->join();
}
