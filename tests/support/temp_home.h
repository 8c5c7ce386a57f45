#pragma once

// Points the XDG folders of this process at a fresh temporary folder, so a test
// works on a store of its own.

#include <QTemporaryDir>
#include <QtGlobal>

#include "store_database.h"

class TTempHome {
public:
    TTempHome()
    {
        StoreDatabase::closeAll();
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (m_dir.path() + QStringLiteral("/cache")).toLocal8Bit());
    }
    ~TTempHome() { StoreDatabase::closeAll(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
