#pragma once

// The texts that both directions of .reg files share: the hive and header lines, and
// the encodings that .reg files come in.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace RegText {

inline const QString Hive = QStringLiteral("HKEY_CURRENT_USER");
inline const QString HiveShort = QStringLiteral("HKCU");
inline const QString Header5 = QStringLiteral("Windows Registry Editor Version 5.00");
inline const QString Header4 = QStringLiteral("REGEDIT4");

// Windows-1252, as REGEDIT4 files are written.
QString fromCp1252(QByteArrayView bytes);
QByteArray toUtf16Le(QStringView text);
// Assumes an even byte count.
QString fromUtf16Le(QByteArrayView bytes);
bool hasUnpairedSurrogate(QStringView text);
// A piece of the input for an error message: short, and on one line.
QString excerpt(QStringView text);
// The key's line without its brackets: the hive, then the path from the root.
QString keyHeader(const QString &path);

} // namespace RegText
