#pragma once

// The text of a file to import, as CSV and snippet files come: UTF-8 with or without
// a byte order mark, or UTF-16 (little or big endian) after one.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace ImportText {

// The decoded text, its byte order mark removed and a U+FEFF after it kept. Throws
// ImportFileError naming the first line that isn't valid in its encoding.
QString decode(const QByteArray &file);

// The length of the line break at `pos` (CR LF, LF or a lone CR), 0 when none is.
qsizetype lineBreakAt(QStringView text, qsizetype pos);

} // namespace ImportText
