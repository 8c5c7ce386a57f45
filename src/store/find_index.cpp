#include "find_index.h"

#include "registry.h"

#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>

namespace {

bool isMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Decomposed, marks dropped, case-folded, as one: the reference that the fold by
// units below must agree with.
QString foldWhole(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        char32_t code = c.unicode();
        const bool pair = c.isHighSurrogate() && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate();
        if (pair)
            code = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
        if (!isMark(code)) {
            kept.append(c);
            if (pair)
                kept.append(decomposed.at(i + 1));
        }
        if (pair)
            ++i;
    }
    return kept.toCaseFolded();
}

// What one UTF-16 unit (not a surrogate) folds to, worked out once per unit:
// normalizing every text whole was most of the time a reading of the library took.
struct UnitFold {
    static constexpr std::uint8_t Unknown = 0xFF;
    // The unit's fold depends on its neighbours, or is long: fold the text whole.
    static constexpr std::uint8_t WholeText = 0xFE;
    std::uint8_t size = Unknown;
    char16_t units[3] = {};
};

const UnitFold &unitFold(char16_t unit)
{
    // Per thread, so that folds on two threads never race on it.
    thread_local std::unique_ptr<UnitFold[]> table(new UnitFold[0x10000]);
    UnitFold &one = table[unit];
    if (one.size != UnitFold::Unknown)
        return one;
    one.size = UnitFold::WholeText;
    // Unit by unit equals the text whole unless canonical reordering could move a
    // kept character: every non-starter the unit decomposes to must be a dropped mark.
    const QChar c(unit);
    for (const QChar part : QString(c).normalized(QString::NormalizationForm_KD))
        if (part.combiningClass() != 0 && !isMark(part.unicode()))
            return one;
    const QString folded = foldWhole(QStringView(&c, 1));
    if (folded.size() > qsizetype(std::size(one.units)))
        return one;
    std::copy(folded.utf16(), folded.utf16() + folded.size(), one.units);
    one.size = std::uint8_t(folded.size());
    return one;
}

// A group whose items are as they were keeps its texts and their folds, shared
// with the reading before: folding is the larger part of reading the library
// again, and a reading still held elsewhere then costs no second copy.
FindIndex::Group readGroup(const GroupPath &path, const FindIndex::Group *before)
{
    FindIndex::Group group;
    group.path = path;
    group.foldedName = FindIndex::fold(path.last());
    try {
        GroupStore::LoadGroupData(path, group.items);
    } catch (const ERegistryException &) {
        // A value of another type ends the group where the list would end it.
    }
    if (before && before->items == group.items) {
        group.items = before->items;
        group.foldedItems = before->foldedItems;
        return group;
    }
    group.foldedItems.reserve(group.items.size());
    for (const QString &item : group.items)
        group.foldedItems.append(FindIndex::fold(item));
    return group;
}

} // namespace

QString FindIndex::fold(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            folded.append(unit >= u'A' && unit <= u'Z' ? QChar(unit + (u'a' - u'A')) : c);
            continue;
        }
        if (c.isSurrogate())
            return foldWhole(text);
        const UnitFold &one = unitFold(unit);
        if (one.size == UnitFold::WholeText)
            return foldWhole(text);
        folded.append(reinterpret_cast<const QChar *>(one.units), one.size);
    }
    return folded;
}

void FindIndex::load()
{
    beginLoad();
    while (!loadSome(std::numeric_limits<qint64>::max())) {
    }
}

void FindIndex::beginLoad()
{
    m_loading = Loading{};
    m_loaded = false;
    // Taken before the first read: a write after it makes the index stale again.
    m_loading->stamp = StoreDatabase::forCurrentUser().changeStamp();
    TRegistry reg;
    if (reg.OpenKey(GroupStore::GroupsRoot, false)) {
        QStringList names;
        reg.GetKeyNames(names);
        for (const QString &name : names) {
            m_loading->paths.append({name});
            QStringList subgroups;
            if (reg.OpenKey(GroupStore::GroupsRoot + name, false))
                reg.GetKeyNames(subgroups);
            for (const QString &sub : subgroups)
                m_loading->paths.append({name, sub});
        }
    }
    reg.commit();
    m_loading->groups.reserve(size_t(m_loading->paths.size()));
}

void FindIndex::abandonLoad()
{
    m_loading.reset();
    m_loaded = false;
}

bool FindIndex::loadSome(qint64 budgetMs)
{
    if (!m_loading)
        return true;
    Loading &loading = *m_loading;
    QHash<GroupPath, const Group *> before;
    before.reserve(qsizetype(m_groups.size()));
    for (const Group &group : m_groups)
        before.insert(group.path, &group);
    QElapsedTimer clock;
    clock.start();
    {
        // One accessor a slice: its groups' reads nest in it.
        TRegistry reg;
        // At least one group a call, so that any budget makes headway.
        while (loading.groups.size() < size_t(loading.paths.size())) {
            const GroupPath &path = loading.paths.at(qsizetype(loading.groups.size()));
            loading.groups.push_back(readGroup(path, before.value(path)));
            if (clock.elapsed() >= budgetMs)
                break;
        }
        reg.commit();
    }
    if (loading.groups.size() < size_t(loading.paths.size()))
        return false;
    m_groups = std::move(loading.groups);
    m_stamp = loading.stamp;
    m_loading.reset();
    m_loaded = true;
    rebuildEntries();
    return true;
}

bool FindIndex::isCurrent() const
{
    return m_loaded && StoreDatabase::forCurrentUser().changeStamp() == m_stamp;
}

void FindIndex::updateGroup(const GroupPath &path, const QStringList &items, bool wasCurrent)
{
    if (!wasCurrent || m_loading) {
        m_loading.reset();
        m_loaded = false;
        return;
    }
    for (Group &group : m_groups) {
        if (group.path != path)
            continue;
        group.items = items;
        group.foldedItems.clear();
        group.foldedItems.reserve(items.size());
        for (const QString &item : items)
            group.foldedItems.append(fold(item));
        m_stamp = StoreDatabase::forCurrentUser().changeStamp();
        rebuildEntries();
        return;
    }
    // A group the index doesn't know (new in the tree): read everything again.
    m_loaded = false;
}

bool FindIndex::matches(const Entry &entry, const QString &foldedQuery) const
{
    if (foldedQuery.isEmpty())
        return false;
    const Group &group = m_groups[size_t(entry.group)];
    const QString &text = entry.item < 0 ? group.foldedName : group.foldedItems.at(entry.item);
    return text.contains(foldedQuery);
}

void FindIndex::rebuildEntries()
{
    m_entries.clear();
    size_t total = m_groups.size();
    for (const Group &group : m_groups)
        total += size_t(group.items.size());
    m_entries.reserve(total);
    for (size_t g = 0; g < m_groups.size(); ++g) {
        m_entries.push_back({int(g), -1});
        for (qsizetype i = 0; i < m_groups[g].items.size(); ++i)
            m_entries.push_back({int(g), int(i)});
    }
}
