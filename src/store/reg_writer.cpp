/*
 * Appends keys and their values as .reg text to a string the caller owns. Each value takes the
 * plainest form that holds it exactly: a quoted string, a dword, or else a list of hex bytes with
 * its type. The forms match what the reader takes, so strings with line breaks survive as hex
 * data.
 */
#include "reg_writer.h"

#include "reg_text.h"
#include "store_text.h"

#include <QCoreApplication>
#include <QtEndian>

namespace {

// Column after which a hex list goes on on the next line, keeping lines under 80.
constexpr qsizetype HexWrapColumn = 77;

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    // Escapes just the two characters that the reader unescapes.
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

void appendHexList(QString &out, qsizetype column, const QByteArray &data)
{
    static const char Digits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out += QLatin1Char(Digits[b >> 4]);
        out += QLatin1Char(Digits[b & 0xF]);
        // The last byte gets no comma and no line break, so no "\" is left without a following
        // line.
        if (i + 1 == data.size())
            break;
        out += QLatin1Char(',');
        // Each byte takes three columns with its comma. After "a"=hex: the column is 8, so 23
        // bytes reach 77 and the line ends in "\"; a continued line starts at 2 and holds 25.
        column += 3;
        if (column >= HexWrapColumn) {
            out += QLatin1String("\\\r\n  ");
            column = 2;
        }
    }
}

void appendValue(QString &out, const RegValue &value, const QString &keyPath)
{
    if (!RegWriter::fitsOnOneLine(value.name))
        throw ERegistryException(
            QCoreApplication::translate(
                "TRegistry", "The name of a value in \"%1\" holds a line break or NUL, which a .reg file can't carry")
                .arg(keyPath));
    // `out` may already hold other lines, so the column is measured from here.
    const qsizetype lineStart = out.size();
    out += value.name.isEmpty() ? QStringLiteral("@") : quoted(value.name);
    out += QLatin1Char('=');

    QString hexType;
    QByteArray bytes = value.data;
    switch (value.type) {
    case RegType::String: {
        const QString text = StoreText::fromUtf8(value.data);
        if (RegWriter::fitsOnOneLine(text)) {
            out += quoted(text);
            return;
        }
        hexType = QStringLiteral("hex(1):");
        // The two zero bytes are the end mark, which the reader takes off again.
        bytes = RegText::toUtf16Le(text) + QByteArray(2, '\0');
        break;
    }
    case RegType::DWord:
        if (value.data.size() == 4) {
            out += QStringLiteral("dword:%1").arg(qFromLittleEndian<quint32>(value.data.constData()), 8, 16,
                                                  QLatin1Char('0'));
            return;
        }
        // Data of another size doesn't fit the dword form; as hex its bytes are kept.
        hexType = QStringLiteral("hex(4):");
        break;
    case RegType::Binary:
        hexType = QStringLiteral("hex:");
        break;
    default:
        hexType = QStringLiteral("hex(%1):").arg(value.type, 0, 16);
        break;
    }
    out += hexType;
    appendHexList(out, out.size() - lineStart, bytes);
}

} // namespace

bool RegWriter::fitsOnOneLine(const QString &text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    return true;
}

void RegWriter::appendKey(QString &out, const QString &header, const std::vector<RegValue> &values)
{
    out += QLatin1Char('[') + header + QLatin1String("]\r\n");
    for (const RegValue &value : values) {
        appendValue(out, value, header);
        out += QLatin1String("\r\n");
    }
    out += QLatin1String("\r\n");
}
