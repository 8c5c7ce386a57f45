#pragma once

// Export and import of the store as Windows Registry Editor files (.reg). The whole
// store stands for HKEY_CURRENT_USER.

#include "import_file_error.h"
#include "registry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

// A .reg file that can't be imported.
class RegFileError : public ImportFileError {
public:
    using ImportFileError::ImportFileError;
};

// An import stopped by its progress callback; nothing of it was written.
class RegImportCancelled : public ERegistryException {
public:
    RegImportCancelled()
        : ERegistryException(QCoreApplication::translate("TRegistry", "The import was cancelled; nothing was changed."))
    {
    }
};

namespace RegFile {

// Told how many of the file's operations are written, now and then; false stops the
// import, which then writes nothing.
using ImportProgress = std::function<bool(qsizetype done, qsizetype total)>;

// Deepest key path that Import creates.
constexpr int MaxKeyDepth = 512;

enum class Encoding {
    Utf8,   // no byte order mark
    Utf16   // UTF-16LE with byte order mark, as Windows writes
};

// `key` and everything below it as a "Windows Registry Editor Version 5.00" file with
// CRLF line ends. `key` may be "Software\X", "\Software\X", "HKEY_CURRENT_USER\Software\X"
// or "HKCU\Software\X"; empty means the whole store. Throws ERegistryException when the
// key doesn't exist or holds a name that no .reg line can carry (CR, LF or NUL).
QByteArray exportReg(const QString &key = QString(), Encoding encoding = Encoding::Utf8);

// A value's data is limited to what the store takes (TRegistry::MaxValueSize), lines
// to nothing but the file: whatever Export writes, Import reads back.
//
// Merges a .reg file (version 5.00 in UTF-16LE or UTF-8, or REGEDIT4 in Windows-1252)
// into the store. The whole file is read before anything is written, and everything
// is written in one transaction: a file with an error changes nothing. Throws
// RegFileError for a malformed file, ERegistryException when the store fails.
// With progress, RegImportCancelled when it said stop.
void importReg(const QByteArray &file, const ImportProgress &progress = {});

} // namespace RegFile
