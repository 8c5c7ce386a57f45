#pragma once

// Many items and selections of several shapes, for the tests of commands that act
// on runs of selected rows.

#include <QList>
#include <QStringList>
#include <QTest>

#include <functional>

namespace SelectionShapes {

// Few hundred items, so that a selection makes several runs of adjacent rows.
constexpr int ManyCount = 300;

inline QStringList manyItems()
{
    QStringList items;
    for (int i = 0; i < ManyCount; ++i)
        items << QStringLiteral("item %1").arg(i);
    return items;
}

// Selections of several shapes, as the rows they hold.
inline void addSelectionShapes(const std::function<QTestData &(const char *, const QList<int> &)> &row)
{
    QList<int> all, everyOther, runs, first, last, middle;
    for (int i = 0; i < ManyCount; ++i) {
        all << i;
        if (i % 2 == 1)
            everyOther << i;
        if (i < 40 || (i >= 100 && i < 170) || i >= 260)
            runs << i;
        if (i >= 120 && i < 180)
            middle << i;
    }
    first << 0;
    last << ManyCount - 1;
    row("all", all);
    row("every other", everyOther);
    row("runs at both ends and between", runs);
    row("a run in the middle", middle);
    row("the first", first);
    row("the last", last);
}

inline QStringList withoutRows(const QStringList &items, const QList<int> &rows)
{
    QStringList left;
    for (int i = 0; i < items.size(); ++i)
        if (!rows.contains(i))
            left << items.at(i);
    return left;
}

} // namespace SelectionShapes
