#include "group_import.h"

#include "group_store.h"
#include "registry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace GroupImport {

QString groupName(const QString &filePath)
{
    const QFileInfo file(filePath);
    QString name = file.completeBaseName();
    // ".csv" has no base name: the whole name stands for it.
    if (name.isEmpty())
        name = file.fileName();
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

QString write(const QString &name, const QList<ImportItem> &items, const RegFile::ImportProgress &progress)
{
    // A UTF-16 unit is at most three bytes of UTF-8: most texts need no conversion.
    constexpr int limit = int(TRegistry::MaxValueSize);
    for (const ImportItem &item : items)
        if (item.text.size() > limit / 3 && item.text.toUtf8().size() > limit)
            throw ImportFileError(item.line,
                                  QCoreApplication::translate("ImportFileError",
                                                               "text longer than the store's limit of %n bytes",
                                                               nullptr, limit));
    TRegistry reg;
    // Readers refuse a damaged file; a writer must not go on filling it.
    reg.checkIntegrity();
    const auto total = items.size();
    // As often as the .reg import asks.
    constexpr qsizetype ProgressStep = 1000;
    const auto goOn = [&](qsizetype done) {
        if (progress && !progress(done, total)) {
            reg.rollback();
            throw RegImportCancelled();
        }
    };
    goOn(0);
    const QString key = GroupStore::groupKeyPath({name});
    if (!reg.OpenKey(key, true))
        throw ERegistryException(
            QCoreApplication::translate("TRegistry", "Failed to create the group \"%1\"").arg(name));
    QStringList names;
    reg.GetValueNames(names);
    // Data values past the file's items, or written otherwise than the writes below
    // name them, would show up among its items.
    for (const QString &value : names) {
        const qsizetype index = GroupStore::dataValueIndex(value);
        if (index >= 0 && (index >= items.size() || value != GroupStore::dataValueName(index)))
            reg.DeleteValue(value);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if ((i + 1) % ProgressStep == 0)
            goOn(i + 1);
        reg.WriteString(GroupStore::dataValueName(i), items.at(i).text);
    }
    goOn(total);
    const QString stored = reg.currentPath().section(QLatin1Char('\\'), -1);
    reg.commit();
    return stored;
}

} // namespace GroupImport
