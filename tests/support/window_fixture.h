#pragma once

// Helpers for tests that drive the main window: find nodes, answer in-place editors.

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include "group_store.h"
#include "main_window.h"

inline QTreeWidgetItem *findNode(QTreeWidget *tree, const TGroupPath &path)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        if (top->text(0) != path.value(0))
            continue;
        if (path.size() == 1)
            return top;
        for (int j = 0; j < top->childCount(); ++j)
            if (top->child(j)->text(0) == path.value(1))
                return top->child(j);
    }
    return nullptr;
}

inline QStringList nodeTexts(QTreeWidget *tree, QTreeWidgetItem *parent = nullptr)
{
    QStringList texts;
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i)
        texts << (parent ? parent->child(i) : tree->topLevelItem(i))->text(0);
    return texts;
}

// The in-place editor open in a view, if any.
inline QLineEdit *openEditor(QAbstractItemView *view)
{
    for (QLineEdit *edit : view->findChildren<QLineEdit *>())
        if (edit->isVisible())
            return edit;
    return nullptr;
}

// Types into the open editor and ends it with Return or Escape.
inline bool answerEditor(QAbstractItemView *view, const QString &text, Qt::Key key = Qt::Key_Return)
{
    QLineEdit *edit = openEditor(view);
    if (!edit)
        return false;
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, key);
    // The delegate commits on Return through a queued call.
    QCoreApplication::processEvents();
    return true;
}

inline QStringList storedItems(const TGroupPath &node)
{
    QStringList items;
    GroupStore::LoadGroupData(node, items);
    return items;
}

inline QStringList storedGroups(const TGroupPath &parent = {})
{
    QStringList names;
    TRegistry reg;
    if (reg.OpenKey(GroupStore::GroupsRoot + parent.join(QLatin1Char('\\')), false))
        reg.GetKeyNames(names);
    return names;
}

inline void writeGroup(const TGroupPath &node, const QStringList &items)
{
    GroupStore::SaveGroupData(node, items);
}
