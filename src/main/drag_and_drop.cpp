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
#include <QTimer>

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
class TEscapeWatcher : public QObject {
public:
    TEscapeWatcher()
    {
        QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
    }
    ~TEscapeWatcher() override { qApp->removeEventFilter(this); }

    bool pressed() const { return m_pressed; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            m_pressed = true;
        return false;
    }

private:
    bool m_pressed = false;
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
            m_ui.stbManager->setPanelText(0, result.message);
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
    AppEventMessage();
    m_pointerReadout->start();
    // The keys the texts need are bound while the pointer moves, to be settled by the drop.
    m_filling->prepare(DraggedTexts(sender), CurrentSeparator(), CurrentTypingSpeed());

    // Only a type of the program's own: no other program inserts the text itself,
    // the program types it.
    auto *mime = new QMimeData;
    mime->setData(TDataList::MimeType, QByteArray::number(QCoreApplication::applicationPid()));
    auto *drag = new QDrag(sender);
    drag->setMimeData(mime);
    drag->setDragCursor(dragMovePixmap(), Qt::IgnoreAction);
    TEscapeWatcher escape;
    drag->exec(Qt::MoveAction);
    ltvDataEndDrag(sender, QCursor::pos(), escape.pressed());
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
    Dragging = false;
    m_pointerReadout->stop();
    m_ui.stbManager->setPanelText(2, QString());
    // Any widget here is one of the program's own windows: typed into, its menus'
    // letters would run their commands.
    const QWidget *under = QApplication::widgetAt(at);
    if (cancelled || under) {
        m_filling->abandon();
        if (cancelled)
            m_ui.stbManager->setPanelText(0, FillingTexts::dragCancelled());
        else if (!isWithin(under, m_ui.tevGroups) && !isWithin(under, m_ui.ltvData) && !isWithin(under, m_ui.lvwFound))
            m_ui.stbManager->setPanelText(0, tr("Dropped on the program's own window; nothing was typed."));
        return;
    }
    const TDeliveryRequest request{DraggedTexts(sender), CurrentSeparator(), at, CurrentTypingSpeed()};
    if (!m_filling->start(request))
        m_ui.stbManager->setPanelText(0, tr("Still typing the last drop; nothing more was typed."));
}

void TfrmMain::tevGroupsDragDrop(QTreeWidgetItem *target)
{
    if (!target || target == m_ui.tevGroups->currentItem() || !GroupMayChange() || !MayMoveInto(target))
        return;
    // The items arrive at the end of the target from the last to the first; a store
    // error ends the walk with the items before it still in the list.
    RunReportingErrors(this, [&] {
        qsizetype moved = 0;
        try {
            GroupStore::AppendDataToGroup(GroupPath(target), m_ui.ltvData->selectedTextsBackwards(), moved);
        } catch (const ERegistryException &) {
            m_ui.ltvData->deleteSelected(moved);
            throw;
        }
        m_ui.ltvData->deleteSelected(moved);
    });
}
