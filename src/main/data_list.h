#pragma once

// The data list, with what the commands need of its in-place editor.

#include <QListWidget>

class TDataList : public QListWidget {
    Q_OBJECT

public:
    explicit TDataList(QWidget *parent = nullptr);

    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Ends an open edit so that the typed text becomes the item's caption.
    void endEdit();
    void editAt(QListWidgetItem *item);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    QPersistentModelIndex m_editing;
};
