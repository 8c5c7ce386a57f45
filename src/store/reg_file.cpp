#include "reg_file.h"

#include "store_text.h"

#include <QByteArrayView>
#include <QList>
#include <QtEndian>

#include <optional>
#include <vector>

namespace {

const QString Hive = QStringLiteral("HKEY_CURRENT_USER");
const QString HiveShort = QStringLiteral("HKCU");
const QString Header5 = QStringLiteral("Windows Registry Editor Version 5.00");
const QString Header4 = QStringLiteral("REGEDIT4");

// Column after which a hex list goes on on the next line, keeping lines under 80.
constexpr qsizetype HexWrapColumn = 77;

// ---------------------------------------------------------------------------
// Text encodings

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes map to the C1 controls
// of the same number, as Windows does.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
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

// Assumes an even byte count.
QString fromUtf16Le(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        *out++ = QChar(qFromLittleEndian<quint16>(bytes.data() + i));
    return text;
}

bool hasUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// A piece of the input for an error message: short, and on one line.
QString excerpt(QStringView text)
{
    constexpr qsizetype Max = 40;
    QString shown = text.left(Max).toString();
    for (QChar &c : shown)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('?');
    if (text.size() > Max)
        shown += QStringLiteral("...");
    return shown;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

QStringView trimmedLeft(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return s.mid(i);
}

QStringView trimmedRight(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return s.left(n);
}

QStringView trimmed(QStringView s)
{
    return trimmedRight(trimmedLeft(s));
}

// ---------------------------------------------------------------------------
// Reading

enum class Version { Regedit4, V5 };

struct TOperation {
    enum Kind { OpenKey, DeleteKey, SetValue, DeleteValue } kind;
    QString name; // the key's path for key operations
    quint32 type = RegType::None;
    QByteArray data;
};

[[noreturn]] void fail(qsizetype line, const QString &reason)
{
    throw ERegFileError(int(line), reason);
}

// Splits the file into its physical lines, decoded, without their line ends.
QStringList decodeLines(const QByteArray &file, bool &cp1252)
{
    QStringList lines;
    cp1252 = false;
    const auto checkLine = [&lines](const QString &line) {
        const qsizetype number = lines.size() + 1;
        if (line.size() > RegFile::MaxLineLength)
            fail(number, QStringLiteral("line longer than %1 characters (the limit is 4 MiB)")
                             .arg(RegFile::MaxLineLength));
        if (line.contains(QChar(0)))
            fail(number, QStringLiteral("NUL character in the text"));
    };
    const auto add = [&](QString line) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        checkLine(line);
        lines.append(line);
    };

    if (file.startsWith("\xFF\xFE")) {
        const QByteArrayView body = QByteArrayView(file).sliced(2);
        const QString text = fromUtf16Le(body);
        qsizetype start = 0;
        for (;;) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            const QStringView line = QStringView(text).mid(start, end < 0 ? -1 : end - start);
            // The line end of the last line opens no line of its own.
            if (end < 0 && start > 0 && line.isEmpty())
                break;
            if (hasUnpairedSurrogate(line))
                fail(lines.size() + 1, QStringLiteral("invalid UTF-16 text"));
            add(line.toString());
            if (end < 0)
                break;
            start = end + 1;
        }
        if (body.size() % 2 != 0)
            fail(lines.size(), QStringLiteral("the file ends in the middle of a UTF-16 character"));
        return lines;
    }

    QByteArrayView body = file;
    if (file.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    else if (file.startsWith("REGEDIT4"))
        cp1252 = true;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = body.indexOf('\n', start);
        const QByteArrayView line = body.sliced(start, (end < 0 ? body.size() : end) - start);
        if (end < 0 && start > 0 && line.isEmpty())
            break;
        if (cp1252) {
            add(fromCp1252(line));
        } else {
            if (!line.isValidUtf8())
                fail(lines.size() + 1, QStringLiteral("invalid UTF-8 text"));
            add(QString::fromUtf8(line));
        }
        if (end < 0)
            break;
        start = end + 1;
    }
    return lines;
}

class TParser {
public:
    TParser(const QStringList &lines, Version version) : m_lines(lines), m_version(version) {}
    std::vector<TOperation> run();

private:
    void parseKey(QStringView text);
    void parseValue(QStringView text);
    QString parseQuoted(QStringView text, qsizetype &pos, const QString &what);
    QByteArray parseHexList(QStringView first);
    TOperation convertHex(QString name, quint32 type, QByteArray data);
    void add(TOperation op);
    [[noreturn]] void error(const QString &reason) const { fail(m_line + 1, reason); }

    const QStringList &m_lines;
    const Version m_version;
    qsizetype m_line = 0; // index into m_lines
    bool m_haveKey = false;
    bool m_skipping = false; // inside a deleted key
    std::vector<TOperation> m_operations;
};

std::vector<TOperation> TParser::run()
{
    for (m_line = 1; m_line < m_lines.size(); ++m_line) {
        const QStringView text = trimmedLeft(m_lines[m_line]);
        if (text.isEmpty() || text.startsWith(QLatin1Char(';')))
            continue;
        if (text.startsWith(QLatin1Char('[')))
            parseKey(text);
        else if (text.startsWith(QLatin1Char('"')) || text.startsWith(QLatin1Char('@')))
            parseValue(text);
        else
            error(QStringLiteral("unexpected text \"%1\"").arg(excerpt(text)));
    }
    return std::move(m_operations);
}

void TParser::add(TOperation op)
{
    if (!m_skipping)
        m_operations.push_back(std::move(op));
}

void TParser::parseKey(QStringView text)
{
    text = trimmedRight(text);
    if (!text.endsWith(QLatin1Char(']'))) {
        if (text.contains(QLatin1Char(']')))
            error(QStringLiteral("text after the closing \"]\" of the key"));
        error(QStringLiteral("key name without closing \"]\""));
    }
    QStringView inner = text.mid(1, text.size() - 2);
    const bool remove = inner.startsWith(QLatin1Char('-'));
    if (remove)
        inner = inner.mid(1);
    const qsizetype slash = inner.indexOf(QLatin1Char('\\'));
    const QStringView hive = slash < 0 ? inner : inner.left(slash);
    if (hive.compare(Hive, Qt::CaseInsensitive) != 0 && hive.compare(HiveShort, Qt::CaseInsensitive) != 0)
        error(QStringLiteral("unknown hive \"%1\" (only HKEY_CURRENT_USER can be imported)").arg(excerpt(hive)));
    const QStringList names =
        slash < 0 ? QStringList() : inner.mid(slash + 1).toString().split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (names.size() > RegFile::MaxKeyDepth)
        error(QStringLiteral("key path deeper than %1 levels").arg(RegFile::MaxKeyDepth));
    const QString path = names.join(QLatin1Char('\\'));
    m_haveKey = true;
    if (remove) {
        if (path.isEmpty())
            error(QStringLiteral("HKEY_CURRENT_USER itself can't be deleted"));
        m_skipping = false;
        add({TOperation::DeleteKey, path, RegType::None, {}});
        m_skipping = true;
    } else {
        m_skipping = false;
        add({TOperation::OpenKey, path, RegType::None, {}});
    }
}

// `pos` is at the opening quote; leaves it after the closing one.
QString TParser::parseQuoted(QStringView text, qsizetype &pos, const QString &what)
{
    QString out;
    for (++pos; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        if (c == QLatin1Char('\\')) {
            if (++pos == text.size())
                break;
            const QChar escaped = text[pos];
            if (escaped != QLatin1Char('\\') && escaped != QLatin1Char('"'))
                error(QStringLiteral("bad escape \"\\%1\" in %2").arg(excerpt(text.mid(pos, 1)), what));
            out += escaped;
        } else {
            out += c;
        }
    }
    error(QStringLiteral("unterminated %1").arg(what));
}

void TParser::parseValue(QStringView text)
{
    if (!m_haveKey)
        error(QStringLiteral("value before any key"));
    qsizetype pos = 0;
    QString name;
    if (text[0] == QLatin1Char('@'))
        pos = 1;
    else
        name = parseQuoted(text, pos, QStringLiteral("value name"));
    QStringView rest = trimmedLeft(text.mid(pos));
    if (!rest.startsWith(QLatin1Char('=')))
        error(QStringLiteral("missing \"=\" after the value name"));
    rest = trimmedLeft(rest.mid(1));

    if (rest.startsWith(QLatin1Char('"'))) {
        qsizetype at = 0;
        const QString data = parseQuoted(rest, at, QStringLiteral("string"));
        if (!trimmed(rest.mid(at)).isEmpty())
            error(QStringLiteral("text after the closing quote: \"%1\"").arg(excerpt(trimmed(rest.mid(at)))));
        add({TOperation::SetValue, name, RegType::String, data.toUtf8()});
        return;
    }
    if (rest.startsWith(QLatin1Char('-'))) {
        if (!trimmed(rest.mid(1)).isEmpty())
            error(QStringLiteral("text after \"-\": \"%1\"").arg(excerpt(trimmed(rest.mid(1)))));
        add({TOperation::DeleteValue, name, RegType::None, {}});
        return;
    }
    if (rest.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QStringView digits = trimmed(rest.mid(6));
        const std::optional<quint32> value = StoreText::ParseHex32(digits);
        if (!value)
            error(QStringLiteral("bad dword value \"%1\"").arg(excerpt(digits)));
        QByteArray data(4, Qt::Uninitialized);
        qToLittleEndian<quint32>(*value, data.data());
        add({TOperation::SetValue, name, RegType::DWord, data});
        return;
    }
    if (rest.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
        QStringView after = rest.mid(3);
        quint32 type = RegType::Binary;
        if (after.startsWith(QLatin1Char('('))) {
            const qsizetype close = after.indexOf(QLatin1Char(')'));
            const std::optional<quint32> number =
                close < 0 ? std::nullopt : StoreText::ParseHex32(after.mid(1, close - 1));
            if (!number)
                error(QStringLiteral("bad value type \"%1\"").arg(excerpt(rest)));
            type = *number;
            after = after.mid(close + 1);
        }
        if (!after.startsWith(QLatin1Char(':')))
            error(QStringLiteral("bad value type \"%1\"").arg(excerpt(rest)));
        const qsizetype startLine = m_line;
        QByteArray data = parseHexList(after.mid(1));
        // Errors in the conversion are the value's, reported where it begins.
        const qsizetype endLine = m_line;
        m_line = startLine;
        TOperation op = convertHex(name, type, std::move(data));
        m_line = endLine;
        add(std::move(op));
        return;
    }
    error(QStringLiteral("unknown value type \"%1\"").arg(excerpt(rest)));
}

// Reads comma-separated bytes, going on to the next line after a trailing "\".
// Leaves m_line on the last line read.
QByteArray TParser::parseHexList(QStringView first)
{
    QByteArray data;
    QStringView segment = first;
    const qsizetype startLine = m_line;
    qsizetype logicalLength = m_lines[m_line].size();
    for (;;) {
        segment = trimmed(segment);
        const bool continues = segment.endsWith(QLatin1Char('\\'));
        if (continues)
            segment.chop(1);
        qsizetype start = 0;
        while (start <= segment.size()) {
            qsizetype comma = segment.indexOf(QLatin1Char(','), start);
            if (comma < 0)
                comma = segment.size();
            const QStringView token = trimmed(segment.mid(start, comma - start));
            // Nothing after the last comma of a line is fine: "01,02,\".
            const bool last = comma >= segment.size();
            if (!(last && token.isEmpty() && (start > 0 || segment.isEmpty()))) {
                const std::optional<quint32> byte = token.size() <= 2 ? StoreText::ParseHex32(token) : std::nullopt;
                if (!byte)
                    error(QStringLiteral("bad hex byte \"%1\"").arg(excerpt(token)));
                data.append(char(*byte));
            }
            start = comma + 1;
        }
        if (!continues)
            return data;
        if (m_line + 1 >= m_lines.size())
            error(QStringLiteral("\"\\\" continues the value past the end of the file"));
        ++m_line;
        segment = m_lines[m_line];
        logicalLength += segment.size();
        if (logicalLength > RegFile::MaxLineLength)
            fail(startLine + 1, QStringLiteral("value longer than %1 characters (the limit for a line with "
                                               "its continuations is 4 MiB)")
                                    .arg(RegFile::MaxLineLength));
    }
}

TOperation TParser::convertHex(QString name, quint32 type, QByteArray data)
{
    if (type == RegType::String) {
        QString text;
        if (m_version == Version::V5) {
            if (data.size() % 2 != 0)
                error(QStringLiteral("hex(1) data has an odd number of bytes"));
            text = fromUtf16Le(data);
            if (hasUnpairedSurrogate(text))
                error(QStringLiteral("hex(1) data is not valid UTF-16"));
        } else {
            text = fromCp1252(data);
        }
        if (text.endsWith(QChar(0)))
            text.chop(1);
        return {TOperation::SetValue, std::move(name), type, text.toUtf8()};
    }
    // The store keeps these as UTF-16LE, the form 5.00 files carry.
    if (m_version == Version::Regedit4 && (type == RegType::ExpandString || type == RegType::MultiString))
        data = toUtf16Le(fromCp1252(data));
    return {TOperation::SetValue, std::move(name), type, std::move(data)};
}

// ---------------------------------------------------------------------------
// Writing

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

bool fitsOnOneLine(const QString &text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    return true;
}

void appendHexList(QString &out, qsizetype column, const QByteArray &data)
{
    static const char Digits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out += QLatin1Char(Digits[b >> 4]);
        out += QLatin1Char(Digits[b & 0xF]);
        if (i + 1 == data.size())
            break;
        out += QLatin1Char(',');
        column += 3;
        if (column >= HexWrapColumn) {
            out += QLatin1String("\\\r\n  ");
            column = 2;
        }
    }
}

void appendValue(QString &out, const TRegValue &value, const QString &keyPath)
{
    if (!fitsOnOneLine(value.name))
        throw ERegistryException(
            QStringLiteral("The name of a value in \"%1\" holds a line break or NUL, which a .reg file can't carry")
                .arg(keyPath));
    const qsizetype lineStart = out.size();
    out += value.name.isEmpty() ? QStringLiteral("@") : quoted(value.name);
    out += QLatin1Char('=');

    QString hexType;
    QByteArray bytes = value.data;
    switch (value.type) {
    case RegType::String: {
        const QString text = QString::fromUtf8(value.data);
        if (fitsOnOneLine(text)) {
            out += quoted(text);
            return;
        }
        hexType = QStringLiteral("hex(1):");
        bytes = toUtf16Le(text) + QByteArray(2, '\0');
        break;
    }
    case RegType::DWord:
        if (value.data.size() == 4) {
            out += QStringLiteral("dword:%1").arg(qFromLittleEndian<quint32>(value.data.constData()), 8, 16,
                                                  QLatin1Char('0'));
            return;
        }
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

QString keyHeader(const QString &path)
{
    return path.isEmpty() ? Hive : Hive + QLatin1Char('\\') + path;
}

// "HKCU\Software\X" and the like to a path from the root.
QString pathFromRoot(const QString &key)
{
    for (const QString &prefix : {Hive, HiveShort}) {
        if (key.startsWith(prefix, Qt::CaseInsensitive)
            && (key.size() == prefix.size() || key[prefix.size()] == QLatin1Char('\\')))
            return QLatin1Char('\\') + key.mid(prefix.size());
    }
    return QLatin1Char('\\') + key;
}

} // namespace

ERegFileError::ERegFileError(int line, const QString &reason)
    : ERegistryException(QStringLiteral("line %1: %2").arg(line).arg(reason)), m_line(line), m_reason(reason)
{
}

namespace RegFile {

QByteArray Export(const QString &key, Encoding encoding)
{
    QString out = Header5 + QLatin1String("\r\n\r\n");
    {
        TRegistry reg;
        const QString from = pathFromRoot(key);
        if (!reg.OpenKey(from, false))
            throw ERegistryException(QStringLiteral("The key \"%1\" does not exist")
                                         .arg(keyHeader(from.split(QLatin1Char('\\'), Qt::SkipEmptyParts)
                                                            .join(QLatin1Char('\\')))));
        // Depth first without recursion, so a deep store can't exhaust the stack.
        std::vector<QString> pending{reg.CurrentPath()};
        while (!pending.empty()) {
            const QString path = std::move(pending.back());
            pending.pop_back();
            if (!reg.OpenKey(QLatin1Char('\\') + path, false))
                throw ERegistryException(QStringLiteral("The key \"%1\" vanished during the export").arg(path));
            const QString header = keyHeader(path);
            if (!fitsOnOneLine(header))
                throw ERegistryException(
                    QStringLiteral("A key below \"%1\" has a name with a line break or NUL, which a .reg file "
                                   "can't carry")
                        .arg(excerpt(header)));
            out += QLatin1Char('[') + header + QLatin1String("]\r\n");
            for (const TRegValue &value : reg.GetValues()) {
                appendValue(out, value, header);
                out += QLatin1String("\r\n");
            }
            out += QLatin1String("\r\n");
            QStringList children;
            reg.GetKeyNames(children);
            for (qsizetype i = children.size() - 1; i >= 0; --i)
                pending.push_back(path.isEmpty() ? children[i] : path + QLatin1Char('\\') + children[i]);
        }
    }
    if (encoding == Encoding::Utf8)
        return out.toUtf8();
    return QByteArray("\xFF\xFE", 2) + toUtf16Le(out);
}

void Import(const QByteArray &file)
{
    bool cp1252 = false;
    const QStringList lines = decodeLines(file, cp1252);
    const QStringView header = trimmedRight(lines.first());
    Version version;
    if (header == Header5)
        version = Version::V5;
    else if (header == Header4)
        version = Version::Regedit4;
    else
        fail(1, QStringLiteral("missing header line \"%1\" or \"%2\"").arg(Header5, Header4));

    const std::vector<TOperation> operations = TParser(lines, version).run();

    TRegistry reg;
    for (const TOperation &op : operations) {
        switch (op.kind) {
        case TOperation::OpenKey:
            if (!reg.OpenKey(QLatin1Char('\\') + op.name, true))
                throw ERegistryException(QStringLiteral("Failed to create key %1").arg(keyHeader(op.name)));
            break;
        case TOperation::DeleteKey:
            reg.CloseKey();
            reg.DeleteKey(QLatin1Char('\\') + op.name);
            break;
        case TOperation::SetValue:
            reg.WriteValue(op.name, op.type, op.data);
            break;
        case TOperation::DeleteValue:
            reg.DeleteValue(op.name);
            break;
        }
    }
    reg.Commit();
}

} // namespace RegFile
