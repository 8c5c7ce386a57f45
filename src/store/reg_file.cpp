#include "reg_file.h"

#include "reg_reader.h"
#include "reg_text.h"
#include "reg_writer.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace {

// "HKCU\Software\X" and the like to a path from the root.
QString pathFromRoot(const QString &key)
{
    for (const QString &prefix : {RegText::Hive, RegText::HiveShort}) {
        if (key.startsWith(prefix, Qt::CaseInsensitive)
            && (key.size() == prefix.size() || key[prefix.size()] == QLatin1Char('\\')))
            return QLatin1Char('\\') + key.mid(prefix.size());
    }
    return QLatin1Char('\\') + key;
}

} // namespace

namespace RegFile {

QByteArray exportReg(const QString &key, Encoding encoding)
{
    QString out = RegText::Header5 + QLatin1String("\r\n\r\n");
    {
        TRegistry reg;
        const QString from = pathFromRoot(key);
        if (!reg.OpenKey(from, false)) {
            const QString path = from.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
            throw ERegistryException(QCoreApplication::translate("TRegistry", "The key \"%1\" does not exist")
                                         .arg(RegText::keyHeader(path)));
        }
        // Depth first without recursion, so a deep store can't exhaust the stack.
        std::vector<QString> pending{reg.currentPath()};
        while (!pending.empty()) {
            const QString path = std::move(pending.back());
            pending.pop_back();
            if (!reg.OpenKey(QLatin1Char('\\') + path, false))
                throw ERegistryException(
                    QCoreApplication::translate("TRegistry", "The key \"%1\" vanished during the export").arg(path));
            const QString header = RegText::keyHeader(path);
            if (!RegWriter::fitsOnOneLine(header))
                throw ERegistryException(
                    QCoreApplication::translate(
                        "TRegistry",
                        "A key below \"%1\" has a name with a line break or NUL, which a .reg file "
                        "can't carry")
                        .arg(RegText::excerpt(header)));
            RegWriter::appendKey(out, header, reg.getValues());
            QStringList children;
            reg.GetKeyNames(children);
            for (qsizetype i = children.size() - 1; i >= 0; --i) {
                // Such a name (left by another writer) makes the path name another key,
                // and the walk would come back to this one for ever.
                if (children[i].isEmpty() || children[i].contains(QLatin1Char('\\')))
                    throw ERegistryException(
                        QCoreApplication::translate(
                            "TRegistry",
                            "A key below \"%1\" has a name that is empty or holds \"\\\", which no "
                            "key path can carry")
                            .arg(RegText::excerpt(header)));
                pending.push_back(path.isEmpty() ? children[i] : path + QLatin1Char('\\') + children[i]);
            }
        }
    }
    if (encoding == Encoding::Utf8)
        return out.toUtf8();
    return QByteArray("\xFF\xFE", 2) + RegText::toUtf16Le(out);
}

void importReg(const QByteArray &file, const ImportProgress &progress)
{
    // All of it is read before anything is written.
    const std::vector<RegOperation> operations = RegReader::parse(file);

    TRegistry reg;
    // Readers refuse a damaged file; a writer must not go on filling it.
    reg.checkIntegrity();
    const auto total = qsizetype(operations.size());
    // Often enough for a dialog to move smoothly, rarely enough to cost nothing.
    constexpr qsizetype ProgressStep = 1000;
    const auto goOn = [&](qsizetype done) {
        if (progress && !progress(done, total)) {
            reg.rollback();
            throw RegImportCancelled();
        }
    };
    goOn(0);
    qsizetype done = 0;
    for (const RegOperation &op : operations) {
        if (++done % ProgressStep == 0)
            goOn(done);
        switch (op.kind) {
        case RegOperation::OpenKey:
            if (!reg.OpenKey(QLatin1Char('\\') + op.name, true))
                throw ERegistryException(QCoreApplication::translate("TRegistry", "Failed to create key %1")
                                             .arg(RegText::keyHeader(op.name)));
            break;
        case RegOperation::DeleteKey:
            reg.CloseKey();
            reg.DeleteKey(QLatin1Char('\\') + op.name);
            break;
        case RegOperation::SetValue:
            reg.writeValue(op.name, op.type, op.data);
            break;
        case RegOperation::DeleteValue:
            reg.DeleteValue(op.name);
            break;
        }
    }
    goOn(total);
    reg.commit();
}

} // namespace RegFile
