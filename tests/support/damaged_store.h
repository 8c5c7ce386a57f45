#pragma once

// Stores with damaged pages, as a failing disk leaves them.

#include <QFile>
#include <QString>
#include <QTest>

#include "registry.h"
#include "store_database.h"

namespace DamagedStore {

// `keys` keys named prefix + number with `values` values of 300 characters each:
// some hundred pages of b-tree and no overflow pages, whose damage would read as
// data. Checkpointed into the file and closed.
inline void writeManyPages(const QString &prefix, int keys, int values)
{
    TRegistry reg;
    for (int k = 0; k < keys; ++k) {
        reg.OpenKey(prefix + QString::number(k), true);
        for (int i = 0; i < values; ++i)
            reg.WriteString(QStringLiteral("Data%1").arg(i), QString(300, QLatin1Char(char('a' + k % 26))));
    }
    reg.commit();
    StoreDatabase::closeAll();
}

// Overwrites a page in the middle of the file.
inline void damageMiddlePage()
{
    QFile file(StoreDatabase::defaultPath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 pages = file.size() / 4096;
    QVERIFY(pages > 20);
    QVERIFY(file.seek(pages / 2 * 4096));
    file.write(QByteArray(4096, '\x5A'));
}

inline QByteArray fileBytes()
{
    QFile file(StoreDatabase::defaultPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace DamagedStore
