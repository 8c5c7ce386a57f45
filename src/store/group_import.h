#pragma once

// A group made from a file of texts (CSV, snippets): one top-level group per file,
// named after it, its items the file's texts.

#include "reg_file.h"

#include <QList>
#include <QString>

// A text for the group and the line of the file it begins on, to name in an error.
struct ImportItem {
    int line = 0;
    QString text;
    friend bool operator==(const ImportItem &, const ImportItem &) = default;
};

namespace GroupImport {

// The file's name without its last suffix ("phones.csv" is "phones"), with "\",
// which no group name can carry, as "_".
QString groupName(const QString &filePath);

// Makes the texts the items of the top-level group `name`, in one transaction. As a
// .reg file does, it goes into a group of that name (in any letter case) when there
// is one, which keeps its place and subgroups; its items are then the file's. Throws
// ImportFileError, before anything is written, for a text longer than the store
// takes; RegImportCancelled when progress said stop, and then nothing is written.
// Returns the group's name as the store holds it.
QString write(const QString &name, const QList<ImportItem> &items, const RegFile::ImportProgress &progress = {});

} // namespace GroupImport
