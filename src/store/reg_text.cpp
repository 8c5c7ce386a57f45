/*
 * Converts between the encodings of .reg files and Qt's strings, and makes excerpts and key lines.
 * The functions share no state and report no errors: a caller checks for unpaired surrogates or
 * odd sizes itself.
 */
#include "reg_text.h"

#include <QtEndian>

namespace RegText {

namespace {

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes map to the C1 controls
// of the same number, as Windows does.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString fromCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        // Only 0x80 to 0x9F need the table; other bytes equal their code points.
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray toUtf16Le(QStringView text)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        qToLittleEndian<quint16>(c.unicode(), out);
        out += 2;
    }
    return bytes;
}

QString fromUtf16Le(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar *out = text.data();
    // An odd last byte is ignored, in the size above and here.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        *out++ = QChar(qFromLittleEndian<quint16>(bytes.data() + i));
    return text;
}

bool hasUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is a pair, and both are passed over; any other
        // surrogate is unpaired.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

QString excerpt(QStringView text)
{
    constexpr qsizetype Max = 40;
    QString shown = text.left(Max).toString();
    // Control characters become "?", so that a message stays on one line.
    for (QChar &c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    if (text.size() > Max)
        shown += QStringLiteral("...");
    return shown;
}

QString keyHeader(const QString &path)
{
    // The root has no path, and so no backslash.
    return path.isEmpty() ? Hive : Hive + QLatin1Char('\\') + path;
}

} // namespace RegText
