#pragma once

#include <QString>

// Top-level groups that can't be renamed or deleted.
struct TSpecialGroupRecord {
    const char *Name;
    int ImageIndex;
};

inline constexpr TSpecialGroupRecord SpecialGroups[2] = {{"Recycle Bin", 3}, {"Favorites", 1}};

// Exact comparison: letter case and blanks count.
inline bool IsSpecialGroup(const TSpecialGroupRecord (&table)[2], const QString &name)
{
    for (const TSpecialGroupRecord &entry : table)
        if (name == QLatin1String(entry.Name))
            return true;
    return false;
}
