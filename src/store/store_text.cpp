/*
 * Decodes stored bytes and reads numbers out of text without ever letting a value wrap. The number
 * readers build on each other: digitValue() judges one character, scanDigits() collects a run of
 * them under a limit, and scanInt() adds sign and radix. The parse functions then insist that the
 * scan used up the whole text.
 */
#include "store_text.h"

#include <QStringDecoder>

#include <limits>

namespace StoreText {

QString fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin).toString();
}

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= '0' && u <= '9')
        digit = u - '0';
    else if (u >= 'a' && u <= 'z')
        digit = u - 'a' + 10;
    else if (u >= 'A' && u <= 'Z')
        digit = u - 'A' + 10;
    return digit < base ? digit : -1;
}

std::optional<quint64> scanDigits(QStringView text, qsizetype &pos, int base, quint64 limit)
{
    qsizetype at = pos;
    quint64 value = 0;
    // The check is value * base + digit > limit, turned round so that nothing overflows. With
    // limit 2147483647, 214748364 may be followed by 7 but not by 8. The limit must be at least
    // base - 1, or the subtraction wraps.
    for (int digit; at < text.size() && (digit = digitValue(text[at], base)) >= 0; ++at) {
        // Stops before the value can wrap, however many digits follow.
        if (value > (limit - quint64(digit)) / quint64(base))
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
    }
    if (at == pos)
        return std::nullopt;
    pos = at;
    return value;
}

std::optional<int> scanInt(QStringView text, qsizetype &pos, Radix radix)
{
    qsizetype at = pos;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+')))
        negative = text[at++] == QLatin1Char('-');
    int base = 10;
    // Once the prefix is taken, digits must follow: "0x" alone is a failure, not 0. "-0x10" gives
    // -16.
    if (radix == Radix::DecimalOrHex && text.mid(at, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        base = 16;
        at += 2;
    }
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is not.
    constexpr quint64 Largest = quint64(std::numeric_limits<int>::max());
    const std::optional<quint64> magnitude = scanDigits(text, at, base, negative ? Largest + 1 : Largest);
    if (!magnitude)
        return std::nullopt;
    pos = at;
    // Negated in 64 bits, because 2147483648 itself doesn't fit an int.
    return negative ? int(-qint64(*magnitude)) : int(*magnitude);
}

std::optional<int> parseInt(QStringView text, Radix radix)
{
    const QString number = trimBlanks(text);
    qsizetype pos = 0;
    const std::optional<int> value = scanInt(number, pos, radix);
    // Anything left over spoils the number: in "12 px" the scan ends at 2 of 5 characters.
    if (!value || pos != number.size())
        return std::nullopt;
    return value;
}

std::optional<quint32> parseHex32(QStringView digits)
{
    // Counts digits, not size: nine are refused even when leading zeros would keep the value in
    // range.
    if (digits.size() > 8)
        return std::nullopt;
    qsizetype pos = 0;
    const std::optional<quint64> value = scanDigits(digits, pos, 16, 0xFFFFFFFFu);
    if (!value || pos != digits.size())
        return std::nullopt;
    return quint32(*value);
}

} // namespace StoreText
