// Drags out of the list or the tree: onto a group they move data, anywhere else
// they type the data into the window under the pointer.

#include "main_window.h"

#include "data_list.h"
#include "dialogs.h"
#include "find_bar.h"
#include "groups_tree.h"
#include "shown_group.h"
#include "status_bar.h"
#include "typing_drag.h"

#include <QDropEvent>
#include <QMimeData>

void TfrmMain::ConnectDragAndDrop(FillingJob::BackendFactory factory)
{
    m_ui.ltvData->onStartDrag = [this] { ltvDataStartDrag(m_ui.ltvData); };
    m_ui.tevGroups->onStartDrag = [this] { ltvDataStartDrag(m_ui.tevGroups); };
    // The tree takes data from the list, not groups from itself.
    m_ui.tevGroups->acceptsDrag = [this](const QDropEvent *event) {
        return event->source() == m_ui.ltvData && event->mimeData()->hasFormat(TDataList::MimeType);
    };
    m_ui.tevGroups->onDrop = [this](QTreeWidgetItem *target) { tevGroupsDragDrop(target); };

    m_typingDrag = new TypingDrag(std::move(factory), *this, {m_ui.tevGroups, m_ui.ltvData, m_ui.lvwFound}, this);
    connect(m_typingDrag, &TypingDrag::pointerReadoutDue, this, &TfrmMain::AppEventMessage);
}

void TfrmMain::AppEventMessage()
{
    m_typingDrag->showPointer();
}

void TfrmMain::ltvDataStartDrag(QWidget *sender)
{
    if (sender == m_ui.tevGroups)
        mitSelectAllDataClick();
    m_typingDrag->run(sender);
}

DeliveryRequest TfrmMain::dragRequest(const QWidget *source) const
{
    DeliveryRequest request{DraggedTexts(source), CurrentSeparator(), {}, CurrentTypingSpeed()};
    request.pauseAfterSeparatorMs = CurrentPauseBetweenFieldsMs();
    return request;
}

void TfrmMain::showStatus(const QString &text)
{
    m_ui.stbManager->setPanelText(0, text);
}

void TfrmMain::showReason(const QString &text)
{
    m_ui.stbManager->showReason(text);
}

void TfrmMain::showPointer(const QString &at)
{
    m_ui.stbManager->setPanelText(2, at);
}

void TfrmMain::showMessage(const QString &text)
{
    TDialogs::current().showMessage(this, text);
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
    m_typingDrag->endAt(sender, at, cancelled);
}

void TfrmMain::tevGroupsDragDrop(QTreeWidgetItem *target)
{
    if (!target || target == m_ui.tevGroups->currentItem() || !m_shownGroup->mayChange()
        || !m_shownGroup->mayMoveInto(target))
        return;
    // The items arrive at the end of the target in their order; a store error ends
    // the walk with the refused item and those after it still in the list.
    RunReportingErrors(this, [&] {
        qsizetype moved = 0;
        try {
            GroupStore::AppendDataToGroup(groupPath(target), m_ui.ltvData->selectedTexts(), moved);
        } catch (const ERegistryException &) {
            m_ui.ltvData->deleteSelected(moved);
            throw;
        }
        m_ui.ltvData->deleteSelected(moved);
    });
}
