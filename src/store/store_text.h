#pragma once

// How the store's texts are read back: the blanks around them, and the numbers that
// settings, toolbar positions and .reg files write as text.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace StoreText {

// UTF-8 to text with a leading U+FEFF kept: stored names and texts are decoded with
// this, never with QString::fromUtf8, which takes it for a byte order mark and drops it.
QString fromUtf8(QByteArrayView bytes);

// Removes characters with codes 0..32 from both ends.
QString trimBlanks(QStringView text);

// The value of `c` as a digit of `base` (2 to 16, either letter case); -1 if it is none.
int digitValue(QChar c, int base);

// The digits of `base` from `pos`, at least one, while their value stays within
// `limit`; `pos` ends after them. Left alone on failure.
std::optional<quint64> scanDigits(QStringView text, qsizetype &pos, int base, quint64 limit);

enum class Radix {
    Decimal,
    DecimalOrHex  // hexadecimal after "0x" or "0X", which follows the sign
};

// An optional sign and digits from `pos`, within the range of int; `pos` ends after
// them. Left alone on failure.
std::optional<int> scanInt(QStringView text, qsizetype &pos, Radix radix = Radix::Decimal);

// The whole text, blanks around it trimmed, as one scanInt.
std::optional<int> parseInt(QStringView text, Radix radix = Radix::Decimal);

// 1 to 8 hexadecimal digits and nothing else, as .reg files write DWORDs and bytes.
std::optional<quint32> parseHex32(QStringView digits);

} // namespace StoreText
