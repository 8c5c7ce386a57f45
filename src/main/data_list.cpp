/*
 * Shows items of any length as single rows, edits them in place and turns mouse presses into
 * clicks or drags. A delegate paints the rows and builds the line editors, while edit() decides
 * whether an editor may open and remembers the index for endEdit(). Each press records what lay
 * under the mouse and how much was selected; edit() and the release read that record, and
 * startDrag() marks it as used up by a drag. The callbacks are optional and are tested before each
 * call.
 */
#include "data_list.h"

#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>

#include "in_place_editing.h"

#include "registry.h"

const QString TDataList::MimeType = QStringLiteral("application/x-vellora-manager-data");

namespace {

// The line editor cuts at 32,767 characters by default; an item may be as long as
// a stored value, which never has more characters than bytes. Rows show one line.
class TDataDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option from the model first; only this copy of the text is
        // shortened, so the item, its editor and selectedTexts() keep the whole text.
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = TDataList::rowText(option->text);
    }
    // One line high; no wider than the list, so one long item makes no scroll bar.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base class measures the text that initStyleOption() leaves, already cut to its first
        // line, so the height stays that of one row.
        return {0, QStyledItemDelegate::sizeHint(option, index).height()};
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The minimum is taken in qsizetype, before the cast to int, so a larger limit can't wrap
        // to a negative length.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(int(std::min<qsizetype>(TRegistry::MaxValueSize, std::numeric_limits<int>::max())));
        return editor;
    }
};

} // namespace

// "one\ntwo" stops at 3 of 7 characters and becomes "one" with the mark; "one" stops at its full
// size and comes back as it is, as does an empty text.
QString TDataList::rowText(const QString &text)
{
    // More than any row can show; the style elides the rest to the list's width.
    constexpr qsizetype MostShown = 1000;
    const QStringView head = QStringView(text).left(MostShown);
    qsizetype end = 0;
    while (end < head.size() && head[end] != u'\n' && head[end] != u'\r' && head[end] != QChar::LineSeparator
           && head[end] != QChar::ParagraphSeparator)
        ++end;
    // Compared with the whole text, not with head: 1200 characters without a break stop at 1000
    // and still get the mark.
    if (end == text.size())
        return text;
    return head.left(end).toString() + QStringLiteral(" \u2026");
}

TDataList::TDataList(QWidget *parent) : QListWidget(parent)
{
    setEditTriggers(QAbstractItemView::SelectedClicked);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    setItemDelegate(new TDataDelegate(this));
}

void TDataList::startDrag(Qt::DropActions)
{
    // Set before the callback, so that a release arriving during or after the drag isn't taken for
    // a click. The base class isn't called: the drag itself is the callback's work.
    m_dragged = true;
    if (onStartDrag)
        onStartDrag();
}

void TDataList::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(MimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDataList::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(MimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDataList::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasFormat(MimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

// With rows 1, 2 and 4 selected and atMost 2, the count stops at end = 3, so row 4 stays and rows
// 1 and 2 go in one removal. An atMost of 0 removes nothing.
void TDataList::deleteSelected(qsizetype atMost)
{
    const QItemSelectionModel *selection = selectionModel();
    // The rows past the atMost-th selected one stay.
    int end = count();
    if (atMost >= 0) {
        qsizetype seen = 0;
        for (end = 0; end < count() && seen < atMost; ++end)
            if (selection->isRowSelected(end, rootIndex()))
                ++seen;
    }
    // From the end, so the rows still to visit keep their numbers.
    while (end > 0) {
        if (!selection->isRowSelected(end - 1, rootIndex())) {
            --end;
            continue;
        }
        int start = end - 1;
        while (start > 0 && selection->isRowSelected(start - 1, rootIndex()))
            --start;
        model()->removeRows(start, end - start, rootIndex());
        end = start;
    }
}

QStringList TDataList::selectedTexts() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            texts.append(item(i)->text());
    return texts;
}

// A null item, as the current item of an empty list, is passed over. editItem() comes back through
// edit() with AllEditTriggers, so the callbacks are asked on this path too.
void TDataList::editAt(QListWidgetItem *item)
{
    if (item)
        editItem(item);
}

void TDataList::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A value means the focus moves on, true for forwards. The base class then gets NoHint, or it
    // would open the next item's editor; the focus moves only after the editor has closed.
    const std::optional<bool> forwards = tabMovesFocusOn(hint);
    QListWidget::closeEditor(editor, forwards ? QAbstractItemDelegate::NoHint : hint);
    if (forwards)
        focusNextPrevChild(*forwards);
}

bool TDataList::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A click edits only the item that was selected alone; one among several
    // selects it alone instead.
    if (trigger == SelectedClicked && !m_pressedAlone)
        return false;
    // Repeats the base class's own conditions, because edit() is also called for events that open
    // nothing, and those must not set off the callbacks, which may show a dialog.
    const bool wouldOpen = index.isValid() && state() != EditingState && (model()->flags(index) & Qt::ItemIsEditable)
        && (trigger == AllEditTriggers || (editTriggers() & trigger));
    if (wouldOpen && onEditing && !onEditing())
        return false;
    // Asked after onEditing, so an item is never edited elsewhere when a change has been refused.
    if (wouldOpen && onEditElsewhere) {
        if (QListWidgetItem *target = itemFromIndex(index); target && onEditElsewhere(target))
            return false;
    }
    const bool opened = QListWidget::edit(index, trigger, event);
    // For a click on a selected item the base class returns true but waits out the double-click
    // time before it opens the editor through edit() again, hence the check of the state.
    if (opened && state() == EditingState) {
        m_editing = index;
        if (QWidget *editor = indexWidget(index))
            editor->installEventFilter(this);
    }
    return opened;
}

bool TDataList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QKeySequence &windowKey : m_windowKeys)
            if (pressed.matches(windowKey) == QKeySequence::ExactMatch) {
                // Not taken here, so the window's shortcut runs.
                event->ignore();
                // True keeps the event from the line editor, which would otherwise accept the key
                // as its own.
                return true;
            }
    }
    return QListWidget::eventFilter(watched, event);
}

void TDataList::endEdit()
{
    if (!isEditing() || !m_editing.isValid())
        return;
    if (QWidget *editor = indexWidget(m_editing)) {
        // Committed before closing, since closing alone would drop the typed text.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TDataList::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && onDoubleClick)
        onDoubleClick();
}

void TDataList::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    m_pressed = index;
    m_dragged = false;
    // Recorded before the base class runs, as its handling of the press may change the selection.
    m_pressedInSelection = event->button() == Qt::LeftButton && index.isValid() && selectionModel()->isSelected(index);
    m_pressedAlone = false;
    if (m_pressedInSelection) {
        qsizetype selected = 0;
        // Adding up range heights avoids a list of every selected index: rows 2 to 4 and row 7
        // give 3 + 1 = 4, so the pressed item isn't alone.
        for (const QItemSelectionRange &range : selectionModel()->selection())
            selected += range.height();
        m_pressedAlone = selected == 1;
    }
    QListWidget::mousePressEvent(event);
}

void TDataList::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only a click that began and ended on the same selected item, without a drag, is settled
    // here; one the base class has already deselected needs nothing more.
    if (event->button() != Qt::LeftButton || !m_pressedInSelection || m_dragged || !index.isValid()
        || index != m_pressed || !selectionModel()->isSelected(index))
        return;
    // With three items selected, Ctrl takes the clicked one out and a plain click leaves it alone
    // selected. Shift is left to the base class, and an item already alone needs no change.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers & Qt::ControlModifier)
        selectionModel()->select(index, QItemSelectionModel::Deselect);
    else if (!(modifiers & Qt::ShiftModifier) && !m_pressedAlone)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}
