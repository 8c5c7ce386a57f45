#pragma once

// Reading .reg files: the text of a whole file into the operations it asks for.

#include "reg_file.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct RegOperation {
    enum Kind { OpenKey, DeleteKey, SetValue, DeleteValue } kind;
    QString name; // the key's path from the root for key operations
    quint32 type = RegType::None;
    QByteArray data;
};

namespace RegReader {

// The operations in file order, the values of deleted keys left out. Nothing is
// returned from a malformed file: RegFileError names its line.
std::vector<RegOperation> parse(const QByteArray &file);

} // namespace RegReader
