#pragma once

// Writing .reg files: one key with its values in the 5.00 text form, CRLF line ends.

#include "registry.h"

#include <QString>

#include <vector>

namespace RegWriter {

// False for a text with CR, LF or NUL, which no .reg line can carry as it is.
bool fitsOnOneLine(const QString &text);

// "[header]", a line per value and an empty line. Throws ERegistryException for a
// value name that doesn't fit on one line.
void appendKey(QString &out, const QString &header, const std::vector<RegValue> &values);

} // namespace RegWriter
