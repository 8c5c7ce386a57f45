#pragma once

// The groups that the kill test has saved over and over, and the two lists each of
// them holds in turn; another length and other texts, so that a mix of both shows.

#include <QString>
#include <QStringList>

#include "group_store.h"

namespace KillLists {

constexpr int GroupCount = 6;

inline GroupPath Path(int group)
{
    // Top-level groups and subgroups both, with names that once went wrong.
    const QString name = QStringLiteral("\uFEFFGroup %1").arg(group);
    if (group % 2)
        return {QStringLiteral("Parent"), name};
    return {name};
}

inline QStringList List(int group, bool isNew)
{
    QStringList items;
    const int count = isNew ? 80 + group : 50 + group;
    for (int i = 0; i < count; ++i)
        items.append(QStringLiteral("%1 item %2 of group %3\r\nsecond line %4")
                         .arg(isNew ? QStringLiteral("\uFEFFnew") : QStringLiteral("old"))
                         .arg(i)
                         .arg(group)
                         .arg(QString(i % 7 * 40, QLatin1Char(isNew ? 'n' : 'o'))));
    return items;
}

} // namespace KillLists
