#include "group_store.h"

#include "registry.h"
#include "store_database.h"
#include "sample_content.h"
#include "special_groups.h"
#include "store_text.h"

#include <QCoreApplication>
#include <algorithm>

QString GroupStore::dataValueName(qsizetype index)
{
    return QStringLiteral("Data") + QString::number(index);
}

qsizetype GroupStore::dataValueIndex(QStringView name)
{
    // "Data" in any case, then a decimal number without leading zeros.
    if (name.size() < 5 || name.size() > 22 || name.left(4).compare(u"data", Qt::CaseInsensitive) != 0)
        return -1;
    const QStringView digits = name.mid(4);
    if (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        return -1;
    qsizetype pos = 0;
    const std::optional<quint64> index = StoreText::scanDigits(digits, pos, 10, quint64(1) << 40);
    return index && pos == digits.size() ? qsizetype(*index) : -1;
}

QString GroupStore::groupKeyPath(const GroupPath &node)
{
    if (node.size() >= 2)
        return GroupsRoot + node.at(0) + QLatin1Char('\\') + node.at(1);
    return GroupsRoot + node.value(0);
}

namespace {

QList<GroupTreeNode> readGroupTree(TRegistry &reg)
{
    QList<GroupTreeNode> tree;
    if (!reg.OpenKey(GroupStore::GroupsRoot, false))
        return tree;
    QStringList groups;
    reg.GetKeyNames(groups);
    for (const QString &name : groups) {
        GroupTreeNode node;
        node.name = name;
        // Only the first special group has an image of its own.
        node.imageIndex =
            name == QLatin1String(SpecialGroups[0].Name) ? SpecialGroups[0].ImageIndex : GroupStore::GroupImage;
        if (reg.OpenKey(GroupStore::GroupsRoot + name, false))
            reg.GetKeyNames(node.subgroups);
        tree.append(std::move(node));
    }
    return tree;
}

// The "Data" values by number. One read of the whole key instead of one per index;
// the list still ends at the first missing number, as reading value by value would.
std::vector<const RegValue *> dataValues(const std::vector<RegValue> &values)
{
    std::vector<const RegValue *> byIndex(values.size(), nullptr);
    for (const RegValue &value : values)
        if (const qsizetype index = GroupStore::dataValueIndex(value.name);
            index >= 0 && size_t(index) < byIndex.size())
            byIndex[size_t(index)] = &value;
    const auto end = std::find(byIndex.begin(), byIndex.end(), nullptr);
    byIndex.erase(end, byIndex.end());
    return byIndex;
}

} // namespace

QList<GroupTreeNode> GroupStore::LoadGroupTree()
{
    TRegistry reg;
    if (!reg.OpenKey(GroupsRoot, false))
        SampleContent::write(reg);
    QList<GroupTreeNode> tree = readGroupTree(reg);
    reg.commit();
    return tree;
}

void GroupStore::LoadGroupData(const GroupPath &node, QStringList &items)
{
    TRegistry reg;
    if (!reg.OpenKey(groupKeyPath(node), false))
        return;
    const std::vector<RegValue> values = reg.getValues();
    const std::vector<const RegValue *> byIndex = dataValues(values);
    for (size_t i = 0; i < byIndex.size(); ++i) {
        if (byIndex[i]->type != RegType::String) {
            // Keep what was read, as the item-by-item load would have.
            items.append(QString());
            throw ERegistryException(QCoreApplication::translate("TRegistry", "Invalid data type for '%1'")
                                         .arg(dataValueName(qsizetype(i))));
        }
        items.append(StoreText::fromUtf8(byIndex[i]->data));
    }
}

GroupStore::GroupContent GroupStore::readGroupData(const GroupPath &node)
{
    GroupContent content;
    try {
        LoadGroupData(node, content.items);
    } catch (const ERegistryException &e) {
        content.failure = e.message();
    }
    return content;
}

qsizetype GroupStore::loadReadableGroupData(const GroupPath &node, QStringList &items)
{
    TRegistry reg;
    if (!reg.OpenKey(groupKeyPath(node), false))
        return 0;
    const std::vector<RegValue> values = reg.getValues();
    const std::vector<const RegValue *> byIndex = dataValues(values);
    qsizetype passed = 0;
    for (size_t i = 0; i < byIndex.size(); ++i) {
        if (byIndex[i]->type == RegType::String)
            items.append(StoreText::fromUtf8(byIndex[i]->data));
        else
            ++passed;
    }
    return passed;
}

qint64 GroupStore::storeVersion()
{
    return StoreDatabase::forCurrentUser().dataVersion();
}

bool GroupStore::storeTakesWrites()
{
    try {
        return !StoreDatabase::forCurrentUser().damaged();
    } catch (const ERegistryException &) {
        return false;
    }
}

void GroupStore::SaveGroupData(const GroupPath &node, const QStringList &items)
{
    if (node.isEmpty())
        return;
    TRegistry reg;
    reg.OpenKey(groupKeyPath(node), true);
    QStringList names;
    reg.GetValueNames(names);
    // Values that the writes below replace under the same name need no delete.
    for (const QString &name : names) {
        const qsizetype index = dataValueIndex(name);
        if (index < 0 || index >= items.size() || name != dataValueName(index))
            reg.DeleteValue(name);
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        reg.WriteString(dataValueName(i), items.at(i));
    reg.commit();
}

bool GroupStore::AppendDataToGroup(const GroupPath &node, const QString &item)
{
    TRegistry reg;
    reg.OpenKey(groupKeyPath(node), false);
    RegKeyInfo info;
    if (!reg.GetKeyInfo(info))
        return false;
    reg.WriteString(dataValueName(info.NumValues), item);
    reg.commit();
    return true;
}

bool GroupStore::AppendDataToGroup(const GroupPath &node, const QStringList &items, qsizetype &appended)
{
    appended = 0;
    TRegistry reg;
    reg.OpenKey(groupKeyPath(node), false);
    RegKeyInfo info;
    if (!reg.GetKeyInfo(info))
        return false;
    qsizetype written = 0;
    try {
        for (; written < items.size(); ++written)
            reg.WriteString(dataValueName(info.NumValues + written), items.at(written));
    } catch (const ERegistryException &) {
        // As with one transaction per item, those before the refused one stay stored.
        try {
            reg.commit();
            appended = written;
        } catch (const ERegistryException &) {
        }
        throw;
    }
    reg.commit();
    appended = written;
    return true;
}

void GroupStore::DeleteGroupKey(const GroupPath &node)
{
    TRegistry reg;
    reg.DeleteKey(groupKeyPath(node));
    reg.commit();
}

void GroupStore::RenameGroupKey(const GroupPath &node, const QString &newName)
{
    if (node.isEmpty())
        return;
    TRegistry reg;
    const QString parent = node.size() >= 2 ? GroupsRoot + node.at(0) : GroupsRoot;
    if (!reg.OpenKey(parent, false))
        return;
    reg.MoveKey(node.last(), newName, true);
    reg.commit();
}
