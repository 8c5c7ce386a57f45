// Drags out of the list or the tree: onto a group they move data, anywhere else
// they type the data into the window under the pointer.

#include "main_window.h"

#include "data_list.h"
#include "dialogs.h"
#include "find_bar.h"
#include "groups_tree.h"
#include "icons.h"
#include "status_bar.h"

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

bool isWithin(const QWidget *widget, const QWidget *view)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w == view)
            return true;
    return false;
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
class TDragWatcher : public QObject {
public:
    explicit TDragWatcher(std::function<void(const QString &)> showPosition)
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
    ~TDragWatcher() override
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

void TfrmMain::ConnectDragAndDrop(TFillingJob::TBackendFactory factory)
{
    m_ui.ltvData->onStartDrag = [this] { ltvDataStartDrag(m_ui.ltvData); };
    m_ui.tevGroups->onStartDrag = [this] { ltvDataStartDrag(m_ui.tevGroups); };
    // The tree takes data from the list, not groups from itself.
    m_ui.tevGroups->acceptsDrag = [this](const QDropEvent *event) {
        return event->source() == m_ui.ltvData && event->mimeData()->hasFormat(TDataList::MimeType);
    };
    m_ui.tevGroups->onDrop = [this](QTreeWidgetItem *target) { tevGroupsDragDrop(target); };

    m_pointerReadout = new QTimer(this);
    m_pointerReadout->setInterval(30);
    connect(m_pointerReadout, &QTimer::timeout, this, &TfrmMain::AppEventMessage);

    m_filling = new TFillingJob(std::move(factory), this);
    connect(m_filling, &TFillingJob::statusChanged, this, [this](const QString &text) { m_ui.stbManager->setPanelText(0, text); });
    connect(m_filling, &TFillingJob::finished, this, [this](const TDeliveryResult &result) {
        if (result.outcome == TDeliveryOutcome::NoWindow)
            TDialogs::current().showMessage(this, result.message);
        else if (!result.ok())
            m_ui.stbManager->showReason(result.message);
    });
}

void TfrmMain::AppEventMessage()
{
    if (!Dragging)
        return;
    const QPoint at = QCursor::pos();
    m_ui.stbManager->setPanelText(2, QStringLiteral("%1, %2").arg(at.x()).arg(at.y()));
}

void TfrmMain::ltvDataStartDrag(QWidget *sender)
{
    if (sender == m_ui.tevGroups)
        mitSelectAllDataClick();
    Dragging = true;
    TDragWatcher watcher([this](const QString &at) { m_ui.stbManager->setPanelText(2, at); });
    if (!watcher.wayland()) {
        AppEventMessage();
        m_pointerReadout->start();
    }
    // The keys the texts need are bound while the pointer moves, to be settled by the drop.
    m_filling->prepare(DraggedTexts(sender), CurrentSeparator(), CurrentTypingSpeed());

    // Only a type of the program's own: no other program inserts the text itself,
    // the program types it.
    auto *mime = new QMimeData;
    mime->setData(TDataList::MimeType, QByteArray::number(QCoreApplication::applicationPid()));
    auto *drag = new QDrag(sender);
    drag->setMimeData(mime);
    drag->setDragCursor(dragMovePixmap(), Qt::IgnoreAction);
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    if (!watcher.wayland())
        ltvDataEndDrag(sender, QCursor::pos(), watcher.escaped());
    else if (watcher.endedOutside(result))
        EndDrag(sender, QCursor::pos(), false, nullptr, false);
    else
        EndDrag(sender, QCursor::pos(), watcher.escaped(), watcher.droppedOn(), true);
}

QStringList TfrmMain::DraggedTexts(const QWidget *sender) const
{
    if (sender == m_ui.lvwFound)
        return FoundTexts();
    // A group dragged from the tree sends all of its data, whatever the selection.
    QStringList texts;
    for (int i = 0; i < m_ui.ltvData->count(); ++i)
        if (sender == m_ui.tevGroups || m_ui.ltvData->item(i)->isSelected())
            texts.append(m_ui.ltvData->item(i)->text());
    return texts;
}

void TfrmMain::ltvDataEndDrag(QWidget *sender, const QPoint &at, bool cancelled)
{
    // Any widget here is one of the program's own windows: typed into, its menus'
    // letters would run their commands.
    const QWidget *under = QApplication::widgetAt(at);
    EndDrag(sender, at, cancelled, under, under != nullptr);
}

void TfrmMain::EndDrag(QWidget *sender, const QPoint &at, bool cancelled, const QWidget *under, bool onOwnWindow)
{
    Dragging = false;
    m_pointerReadout->stop();
    m_ui.stbManager->setPanelText(2, QString());
    if (cancelled || onOwnWindow) {
        m_filling->abandon();
        if (cancelled)
            m_ui.stbManager->showReason(FillingTexts::dragCancelled());
        else if (!under
                 || (!isWithin(under, m_ui.tevGroups) && !isWithin(under, m_ui.ltvData) && !isWithin(under, m_ui.lvwFound)))
            m_ui.stbManager->showReason(tr("Dropped on the program's own window; nothing was typed."));
        return;
    }
    TDeliveryRequest request{DraggedTexts(sender), CurrentSeparator(), at, CurrentTypingSpeed()};
    request.pauseAfterSeparatorMs = CurrentPauseBetweenFieldsMs();
    if (!m_filling->start(request))
        m_ui.stbManager->showReason(tr("Still typing the last drop; nothing more was typed."));
}

void TfrmMain::tevGroupsDragDrop(QTreeWidgetItem *target)
{
    if (!target || target == m_ui.tevGroups->currentItem() || !GroupMayChange() || !MayMoveInto(target))
        return;
    // The items arrive at the end of the target in their order; a store error ends
    // the walk with the refused item and those after it still in the list.
    RunReportingErrors(this, [&] {
        qsizetype moved = 0;
        try {
            GroupStore::AppendDataToGroup(GroupPath(target), m_ui.ltvData->selectedTexts(), moved);
        } catch (const ERegistryException &) {
            m_ui.ltvData->deleteSelected(moved);
            throw;
        }
        m_ui.ltvData->deleteSelected(moved);
    });
}
