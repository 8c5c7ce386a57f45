#pragma once

// The data list, with what the commands need of its in-place editor.

#include <QKeySequence>
#include <QListWidget>

#include <functional>

class TDataList : public QListWidget {
    Q_OBJECT

public:
    explicit TDataList(QWidget *parent = nullptr);

    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Ends an open edit so that the typed text becomes the item's caption.
    void endEdit();
    void editAt(QListWidgetItem *item);
    // Deletes the first atMost selected items (all if negative), each run of adjacent
    // ones in one model removal: one by one, the selection bookkeeping is quadratic.
    void deleteSelected(qsizetype atMost = -1);
    // What a row shows of an item: its first line, and a mark when more follows.
    static QString rowText(const QString &text);
    // The selected items' texts in list order.
    QStringList selectedTexts() const;
    // Keys the in-place editor leaves to the window's shortcuts, which would
    // otherwise be taken by the editor's own (Ctrl+Ins is its Copy).
    void setWindowKeys(const QList<QKeySequence> &keys) { m_windowKeys = keys; }

    // The window runs drags out of the list; the list takes every drag of the
    // program's own kind and does nothing with a drop.
    std::function<void()> onStartDrag;
    // Asked before the in-place editor opens on an item; true when it edited the
    // item some other way, and the line editor stays closed.
    std::function<bool(QListWidgetItem *item)> onEditElsewhere;
    // A double click with the left button, on an item or beside the items, after
    // the list has taken it.
    std::function<void()> onDoubleClick;
    // Asked before an in-place edit opens on an editable item; false keeps it closed.
    std::function<bool()> onEditing;
    static const QString MimeType;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // A click inside the selection settles it on the release, so that a press and a
    // move still drag it whole.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    // Tab in an item's editor ends the edit and moves the focus on.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPersistentModelIndex m_editing;
    QPersistentModelIndex m_pressed;
    bool m_pressedInSelection = false;
    bool m_pressedAlone = false;
    bool m_dragged = false;
    QList<QKeySequence> m_windowKeys;
};
