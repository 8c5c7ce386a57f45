// Groups with any names the window can give them (U+FEFF alone or first, a lone CR,
// NUL, letters that fold alike) are saved, loaded, renamed and deleted through the
// group store; a model of what was done says what the store must hold afterwards,
// name for name and text for text.

#include "fuzz_store.h"

#include "group_store.h"
#include "registry.h"
#include "store_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>

namespace {

// Characters that earlier went wrong somewhere, and ones whose case folding is no
// plain lower case (capital ß folds to ß, the Kelvin sign to "k").
constexpr char32_t Interesting[] = {0xFEFF, U'\r', U'\n', 0, U' ', U'\t', U'a', U'A', U'.', U'"', U'=', U'[', U']',
                                    0xDF,   0x1E9E, 0x212A, U'k', U's', 0x130, 0x131, 0xFFFD, 0x1F600, 0x7F, 0xFFFF};

QString consumeName(FuzzedDataProvider &in, bool allowBackslash)
{
    QString name;
    const int length = in.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < length; ++i) {
        char32_t c = in.ConsumeBool() ? Interesting[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Interesting) - 1)]
                                      : in.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
        // Halves of a pair aren't text: UTF-8 can't hold them.
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFEFF;
        if (c == U'\\' && !allowBackslash)
            c = U'/';
        name += QString::fromUcs4(&c, 1);
    }
    return name;
}

struct TNode {
    QString name;
    QStringList items;
    std::map<QString, TNode> children;  // by folded name
};

QString fold(const QString &name)
{
    return name.toCaseFolded();
}

class TModel {
public:
    // The node of the path, made with these names where missing.
    TNode &make(const GroupPath &path)
    {
        TNode *at = &m_root;
        for (const QString &name : path) {
            TNode &child = at->children[fold(name)];
            if (child.name.isEmpty())
                child.name = name;
            at = &child;
        }
        return *at;
    }
    TNode *find(const GroupPath &path)
    {
        TNode *at = &m_root;
        for (const QString &name : path) {
            const auto it = at->children.find(fold(name));
            if (it == at->children.end())
                return nullptr;
            at = &it->second;
        }
        return at;
    }
    std::map<QString, TNode> &siblingsOf(const GroupPath &path)
    {
        return find(path.mid(0, path.size() - 1))->children;
    }
    const TNode &root() const { return m_root; }
    // Names used so far, so later operations meet them again, in other cases too.
    QStringList names;

private:
    TNode m_root;
};

QString consumeGroupName(FuzzedDataProvider &in, TModel &model)
{
    if (!model.names.isEmpty() && in.ConsumeBool()) {
        const QString &known = model.names.at(in.ConsumeIntegralInRange<qsizetype>(0, model.names.size() - 1));
        // Another case of the same name, when folding takes it as the same.
        const QString other = in.ConsumeBool() ? known.toUpper() : known.toLower();
        return fold(other) == fold(known) ? other : known;
    }
    QString name = consumeName(in, false);
    if (name.isEmpty())
        name = QStringLiteral("\uFEFF");
    model.names.append(name);
    return name;
}

GroupPath consumePath(FuzzedDataProvider &in, TModel &model)
{
    GroupPath path{consumeGroupName(in, model)};
    if (in.ConsumeBool())
        path.append(consumeGroupName(in, model));
    return path;
}

QStringList consumeItems(FuzzedDataProvider &in)
{
    QStringList items;
    const int count = in.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < count; ++i)
        items.append(consumeName(in, true));
    return items;
}

QString exactPath(const GroupPath &names)
{
    return GroupStore::GroupsRoot.mid(1) + names.join(QLatin1Char('\\'));
}

// The store's tree of groups, its names exactly as created, against the model's.
void compareTree(const TModel &model)
{
    const QList<GroupTreeNode> tree = GroupStore::LoadGroupTree();
    FUZZ_CHECK(std::size_t(tree.size()) == model.root().children.size(),
               QStringLiteral("%1 groups in the store, %2 made").arg(tree.size()).arg(model.root().children.size()));
    for (const GroupTreeNode &group : tree) {
        const auto it = model.root().children.find(fold(group.name));
        FUZZ_CHECK(it != model.root().children.end() && it->second.name == group.name,
                   QStringLiteral("a group nobody made: ") + group.name.toUtf8().toHex());
        const TNode &expected = it->second;
        FUZZ_CHECK(std::size_t(group.subgroups.size()) == expected.children.size(),
                   QStringLiteral("another number of subgroups in ") + group.name.toUtf8().toHex());
        for (const QString &sub : group.subgroups) {
            const auto child = expected.children.find(fold(sub));
            FUZZ_CHECK(child != expected.children.end() && child->second.name == sub,
                       QStringLiteral("a subgroup nobody made: ") + sub.toUtf8().toHex());
        }
    }
}

// `path` is spelt as the model keeps the names.
void compareNode(const GroupPath &path, const TNode &expected)
{
    QStringList items;
    GroupStore::LoadGroupData(path, items);
    FUZZ_CHECK(items == expected.items, QStringLiteral("the items of %1 changed on the way")
                                            .arg(QString::fromLatin1(path.join(u'\\').toUtf8().toHex())));
    TRegistry reg;
    FUZZ_CHECK(reg.OpenKey(GroupStore::groupKeyPath(path), false), QStringLiteral("a saved group can't be opened"));
    const QString want = exactPath(path);
    FUZZ_CHECK(reg.currentPath() == want, QStringLiteral("the key's path reads back as another"));
    reg.commit();
}

void compareAll(const TModel &model)
{
    compareTree(model);
    for (const auto &[groupFold, group] : model.root().children) {
        compareNode({group.name}, group);
        for (const auto &[subFold, sub] : group.children)
            compareNode({group.name, sub.name}, sub);
    }
}

// Texts and value names in one key, exactly as written.
void valueRoundTrip(FuzzedDataProvider &in)
{
    const QString name = consumeName(in, true);
    const QString text = consumeName(in, true) + consumeName(in, true);
    FUZZ_CHECK(StoreText::fromUtf8(text.toUtf8()) == text, QStringLiteral("a text decodes as another"));
    TRegistry reg;
    reg.OpenKey(QStringLiteral("\\Software\\Values"), true);
    reg.WriteString(name, text);
    FUZZ_CHECK(reg.ReadString(name) == text && reg.readText(name) == text, QStringLiteral("a text read back as another"));
    // A name written before in another case keeps that case; otherwise this one.
    bool found = false;
    for (const RegValue &value : reg.getValues())
        found = found || (fold(value.name) == fold(name) && value.data == text.toUtf8());
    FUZZ_CHECK(found, QStringLiteral("a value name read back as another: ") + name.toUtf8().toHex());
    const std::optional<RegValue> read = reg.readValue(name);
    FUZZ_CHECK(read && fold(read->name) == fold(name) && read->data == text.toUtf8(),
               QStringLiteral("a value read by its name in another case came back otherwise"));
    reg.commit();
}

// Keys at any depth below one key, by paths as callers write them: segments apart by
// one "\" or more, perhaps one at the end, from the root or from the current key.
const QString PathsKey = QStringLiteral("\\Software\\Paths");

void rawPath(FuzzedDataProvider &in, TModel &model)
{
    GroupPath names;
    QString written;
    const int depth = in.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < depth; ++i) {
        QString name = consumeName(in, false);
        if (!model.names.isEmpty() && in.ConsumeBool())
            name = model.names.at(in.ConsumeIntegralInRange<qsizetype>(0, model.names.size() - 1));
        else if (!name.isEmpty())
            model.names.append(name);
        // A path that begins with "\" is from the root, whatever the current key.
        if (i == 0 && name.isEmpty())
            name = QStringLiteral("\uFEFF");
        written += name + QString(in.ConsumeIntegralInRange(i + 1 < depth ? 1 : 0, 2), QLatin1Char('\\'));
        if (!name.isEmpty())
            names.append(name);
    }
    TRegistry reg;
    const bool fromRoot = in.ConsumeBool();
    if (!fromRoot)
        reg.OpenKey(PathsKey, true);
    const QString path = fromRoot ? PathsKey + QLatin1Char('\\') + written : written;
    if (in.ConsumeBool()) {
        const bool existed = model.find(names) != nullptr;
        FUZZ_CHECK(reg.KeyExists(path) == existed, QStringLiteral("KeyExists doesn't know what was made"));
        FUZZ_CHECK(reg.DeleteKey(path) == existed, QStringLiteral("DeleteKey said otherwise"));
        if (existed)
            model.siblingsOf(names).erase(fold(names.last()));
        FUZZ_CHECK(!reg.KeyExists(PathsKey + QLatin1Char('\\') + written), QStringLiteral("a deleted key is still there"));
    } else {
        FUZZ_CHECK(reg.OpenKey(path, true), QStringLiteral("a key can't be made"));
        const TNode &node = model.make(names);
        GroupPath exact;
        for (qsizetype i = 1; i <= names.size(); ++i)
            exact.append(model.find(names.mid(0, i))->name);
        const QString want = PathsKey.mid(1) + QLatin1Char('\\') + exact.join(QLatin1Char('\\'));
        FUZZ_CHECK(reg.currentPath() == want && exact.last() == node.name,
                   QStringLiteral("the key's path reads back as another: ") + reg.currentPath().toUtf8().toHex());
    }
    reg.commit();
}

// The keys below PathsKey, each name as it was first made, against the model.
void compareKeys(TRegistry &reg, const QString &path, const TNode &expected)
{
    FUZZ_CHECK(reg.OpenKey(path, false), QStringLiteral("a key that was made can't be opened"));
    QStringList names;
    reg.GetKeyNames(names);
    FUZZ_CHECK(std::size_t(names.size()) == expected.children.size(),
               QStringLiteral("%1 keys, %2 made").arg(names.size()).arg(expected.children.size()));
    for (const QString &name : names) {
        const auto child = expected.children.find(fold(name));
        FUZZ_CHECK(child != expected.children.end() && child->second.name == name,
                   QStringLiteral("a key nobody made: ") + name.toUtf8().toHex());
        compareKeys(reg, path + QLatin1Char('\\') + name, child->second);
    }
}

void save(TModel &model, const GroupPath &path, const QStringList &items)
{
    GroupStore::SaveGroupData(path, items);
    model.make(path).items = items;
}

void remove(TModel &model, const GroupPath &path)
{
    GroupStore::DeleteGroupKey(path);
    if (model.find(path))
        model.siblingsOf(path).erase(fold(path.last()));
}

void rename(TModel &model, const GroupPath &path, const QString &newName)
{
    GroupStore::RenameGroupKey(path, newName);
    // A rename onto a name that is taken, in any case, is no rename.
    if (!model.find(path) || newName.isEmpty() || model.siblingsOf(path).count(fold(newName)))
        return;
    auto &siblings = model.siblingsOf(path);
    TNode moved = std::move(siblings.at(fold(path.last())));
    siblings.erase(fold(path.last()));
    moved.name = newName;
    siblings.emplace(fold(newName), std::move(moved));
    model.names.append(newName);
}

void startEmpty()
{
    FuzzStore::Wipe();
    // An empty groups key: no first-run sample.
    TRegistry reg;
    reg.CreateKey(GroupStore::GroupsRoot);
    reg.commit();
}

// The names and texts that once went wrong, every run, whatever the corpus holds.
void knownShapes()
{
    startEmpty();
    TModel model;
    QString big;
    while (big.size() < 1024 * 1024)
        big += QStringLiteral("\uFEFFStreet 1\r\nTown\n");
    const QString bom = QStringLiteral("\uFEFF");
    save(model, {bom}, {bom, bom + QStringLiteral("first"), big});
    save(model, {bom + QStringLiteral("Group"), QStringLiteral("a\rb")}, {QStringLiteral("x\ry"), QString(QChar(0))});
    save(model, {QStringLiteral("Other")}, {QStringLiteral("kept")});
    save(model, {QStringLiteral("Stra\u00dfe"), bom}, {});
    save(model, {QStringLiteral("STRASSE"), bom}, {QStringLiteral("same key")});
    compareAll(model);
    rename(model, {QStringLiteral("Other")}, bom + QStringLiteral("Other"));
    remove(model, {bom});
    compareAll(model);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzStore::UseScratchStore();
    knownShapes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    startEmpty();
    TModel model;
    TModel paths;
    for (int step = 0; step < 12 && in.remaining_bytes() > 0; ++step) {
        switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0: {
            const GroupPath path = consumePath(in, model);
            save(model, path, consumeItems(in));
            break;
        }
        case 1:
            remove(model, consumePath(in, model));
            break;
        case 2: {
            const GroupPath path = consumePath(in, model);
            rename(model, path, consumeName(in, false));
            break;
        }
        case 3:
            valueRoundTrip(in);
            break;
        case 4:
            rawPath(in, paths);
            break;
        }
    }
    compareAll(model);
    TRegistry reg;
    if (reg.KeyExists(PathsKey))
        compareKeys(reg, PathsKey, paths.root());
    else
        FUZZ_CHECK(paths.root().children.empty(), QStringLiteral("the keys that were made are gone"));
    reg.commit();
    return 0;
}
