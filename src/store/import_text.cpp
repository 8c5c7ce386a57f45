#include "import_text.h"

#include "import_file_error.h"
#include "reg_text.h"
#include "store_text.h"

#include <QCoreApplication>

namespace {

// Line breaks are the same in every encoding: CR LF, LF or CR, so a line number
// here is the one the CSV reader gives and an editor shows.
qsizetype breakAt(QByteArrayView bytes, qsizetype pos)
{
    if (bytes[pos] == '\n')
        return 1;
    if (bytes[pos] == '\r')
        return pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? 2 : 1;
    return 0;
}

QString fromUtf8(QByteArrayView body)
{
    // CR and LF never occur inside a multi-byte sequence: checking line by line finds
    // the first wrong line exactly.
    int line = 1;
    qsizetype start = 0;
    for (qsizetype pos = 0; pos <= body.size(); ++pos) {
        const qsizetype length = pos < body.size() ? breakAt(body, pos) : 1;
        if (length == 0)
            continue;
        if (!body.sliced(start, pos - start).isValidUtf8())
            throw ImportFileError(line, QCoreApplication::translate("ImportFileError", "invalid UTF-8 text"));
        ++line;
        pos += length - 1;
        start = pos + 1;
    }
    return StoreText::fromUtf8(body);
}

QString fromUtf16(QByteArrayView body, bool bigEndian)
{
    QString text;
    if (!bigEndian) {
        text = RegText::fromUtf16Le(body);
    } else {
        text.resize(body.size() / 2);
        for (qsizetype i = 0; i + 1 < body.size(); i += 2)
            text[i / 2] = QChar(char16_t((uchar(body[i]) << 8) | uchar(body[i + 1])));
    }
    int line = 1;
    qsizetype start = 0;
    for (qsizetype pos = 0; pos <= text.size(); ++pos) {
        const qsizetype length = pos < text.size() ? ImportText::lineBreakAt(text, pos) : 1;
        if (length == 0)
            continue;
        if (RegText::hasUnpairedSurrogate(QStringView(text).sliced(start, pos - start)))
            throw ImportFileError(line, QCoreApplication::translate("ImportFileError", "invalid UTF-16 text"));
        if (pos < text.size())
            ++line;
        pos += length - 1;
        start = pos + 1;
    }
    if (body.size() % 2 != 0)
        throw ImportFileError(
            line, QCoreApplication::translate("ImportFileError", "the file ends in the middle of a UTF-16 character"));
    return text;
}

} // namespace

namespace ImportText {

qsizetype lineBreakAt(QStringView text, qsizetype pos)
{
    if (text[pos] == QLatin1Char('\n'))
        return 1;
    if (text[pos] == QLatin1Char('\r'))
        return pos + 1 < text.size() && text[pos + 1] == QLatin1Char('\n') ? 2 : 1;
    return 0;
}

QString decode(const QByteArray &file)
{
    const QByteArrayView bytes = file;
    if (bytes.startsWith("\xFF\xFE"))
        return fromUtf16(bytes.sliced(2), false);
    if (bytes.startsWith("\xFE\xFF"))
        return fromUtf16(bytes.sliced(2), true);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return fromUtf8(bytes.sliced(3));
    return fromUtf8(bytes);
}

} // namespace ImportText
