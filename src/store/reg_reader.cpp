/*
 * Turns the bytes of a .reg file into a flat list of operations, without touching the store. The
 * first bytes choose the encoding in which decodeLines() makes physical lines; the header line
 * then chooses the version, which decides how the texts in hex data are read. Parser goes through
 * the lines below the header with one shared line index, which a hex list moves forward when it
 * runs over several lines. Operations pass through add(), which drops those below a deleted key.
 * Errors are thrown with a line number counted from 1, so a caller gets either the complete list
 * or none.
 */
#include "reg_reader.h"

#include "reg_text.h"
#include "store_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtEndian>

namespace {

// A carriage return counts as blank because decodeLines() takes off just one at the end of a line;
// others at the ends of a line are ignored like spaces.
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

enum class Version { Regedit4, V5 };

// What a quoted text is, for the errors in it.
enum class Quoted { ValueName, String };

// `line` counts from 1, while Parser::m_line counts from 0; Parser::error() does the conversion.
[[noreturn]] void fail(qsizetype line, const QString &reason)
{
    throw RegFileError(int(line), reason);
}

QString tooLong()
{
    // A plain name as the count: lupdate hangs on "::" there.
    constexpr int limit = int(TRegistry::MaxValueSize);
    return QCoreApplication::translate("ImportFileError", "value longer than the store's limit of %n bytes", nullptr,
                                       limit);
}

// Splits the file into its physical lines, decoded, without their line ends.
QStringList decodeLines(const QByteArray &file, bool &cp1252)
{
    // The list has at least one line even for an empty file, and parse() relies on that when it
    // takes the first line as the header.
    QStringList lines;
    cp1252 = false;
    const auto checkLine = [&lines](const QString &line) {
        // `lines` holds just the lines before this one, so its size plus one is this line's
        // number.
        if (line.contains(QChar(0)))
            fail(lines.size() + 1, QCoreApplication::translate("ImportFileError", "NUL character in the text"));
    };
    const auto add = [&](QString line) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        checkLine(line);
        lines.append(line);
    };

    // This byte order mark means UTF-16 little-endian, the form of 5.00 files. It is cut off so
    // that it doesn't become part of the header line.
    if (file.startsWith("\xFF\xFE")) {
        const QByteArrayView body = QByteArrayView(file).sliced(2);
        const QString text = RegText::fromUtf16Le(body);
        qsizetype start = 0;
        // "a\nb\n" gives the lines "a" and "b": after the second line feed `start` is at the end
        // of the text, the rest is empty and the loop stops. A text without a line feed still
        // gives its one line.
        for (;;) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            const QStringView line = QStringView(text).mid(start, end < 0 ? -1 : end - start);
            // The line end of the last line opens no line of its own.
            if (end < 0 && start > 0 && line.isEmpty())
                break;
            // Checked line by line rather than for the whole text, so that the error can name the
            // line.
            if (RegText::hasUnpairedSurrogate(line))
                fail(lines.size() + 1, QCoreApplication::translate("ImportFileError", "invalid UTF-16 text"));
            add(line.toString());
            if (end < 0)
                break;
            start = end + 1;
        }
        // fromUtf16Le() leaves out an odd last byte, so it has to be noticed here. By now each
        // line has been added, and the size is the number of the last one.
        if (body.size() % 2 != 0)
            fail(lines.size(),
                 QCoreApplication::translate("ImportFileError", "the file ends in the middle of a UTF-16 character"));
        return lines;
    }

    // Without the UTF-16 mark the text is UTF-8, unless it begins directly with "REGEDIT4". A
    // REGEDIT4 file that begins with the UTF-8 mark is therefore decoded as UTF-8, though its
    // version is still the old one.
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
            add(RegText::fromCp1252(line));
        } else {
            // Checked before the conversion, while the raw bytes can still be tied to a line.
            // Windows-1252 needs no such check, since each byte has a character there.
            if (!line.isValidUtf8())
                fail(lines.size() + 1, QCoreApplication::translate("ImportFileError", "invalid UTF-8 text"));
            add(StoreText::fromUtf8(line));
        }
        if (end < 0)
            break;
        start = end + 1;
    }
    return lines;
}

// Reads the lines of one file once: run() hands its list of operations away, so a second file
// needs a new Parser. The line index is a member because parseHexList() moves it and error() reads
// it.
class Parser {
public:
    Parser(const QStringList &lines, Version version) : m_lines(lines), m_version(version) {}
    std::vector<RegOperation> run();

private:
    void parseKey(QStringView text);
    void parseValue(QStringView text);
    QString parseQuoted(QStringView text, qsizetype &pos, Quoted what);
    QByteArray parseHexList(QStringView first);
    RegOperation convertHex(QString name, quint32 type, QByteArray data);
    void add(RegOperation op);
    [[noreturn]] void error(const QString &reason) const { fail(m_line + 1, reason); }

    // A reference, so the caller's list has to outlive the parser.
    const QStringList &m_lines;
    const Version m_version;
    qsizetype m_line = 0; // index into m_lines
    // Set by the first key line and not cleared again; a value line before that has no key to
    // belong to.
    bool m_haveKey = false;
    bool m_skipping = false; // inside a deleted key
    std::vector<RegOperation> m_operations;
};

std::vector<RegOperation> Parser::run()
{
    for (m_line = 1; m_line < m_lines.size(); ++m_line) {
        const QStringView text = trimmedLeft(m_lines[m_line]);
        // A semicolon starts a comment only at the beginning of a line; after a quoted string it
        // is an error like other text there.
        if (text.isEmpty() || text.startsWith(QLatin1Char(';')))
            continue;
        if (text.startsWith(QLatin1Char('[')))
            parseKey(text);
        else if (text.startsWith(QLatin1Char('"')) || text.startsWith(QLatin1Char('@')))
            parseValue(text);
        else
            error(
                QCoreApplication::translate("ImportFileError", "unexpected text \"%1\"").arg(RegText::excerpt(text)));
    }
    // A member isn't moved by a plain return, so the move is spelled out to avoid copying the
    // list.
    return std::move(m_operations);
}

void Parser::add(RegOperation op)
{
    // Lines below a deleted key are still parsed in full, so a malformed one is reported even
    // though its operation is dropped.
    if (!m_skipping)
        m_operations.push_back(std::move(op));
}

void Parser::parseKey(QStringView text)
{
    text = trimmedRight(text);
    // Just the last "]" of the line closes the key, so a name may hold one itself: "[HKCU\a]b]" is
    // the key "a]b".
    if (!text.endsWith(QLatin1Char(']'))) {
        if (text.contains(QLatin1Char(']')))
            error(QCoreApplication::translate("ImportFileError", "text after the closing \"]\" of the key"));
        error(QCoreApplication::translate("ImportFileError", "key name without closing \"]\""));
    }
    QStringView inner = text.mid(1, text.size() - 2);
    const bool remove = inner.startsWith(QLatin1Char('-'));
    if (remove)
        inner = inner.mid(1);
    const qsizetype slash = inner.indexOf(QLatin1Char('\\'));
    const QStringView hive = slash < 0 ? inner : inner.left(slash);
    if (hive.compare(RegText::Hive, Qt::CaseInsensitive) != 0
        && hive.compare(RegText::HiveShort, Qt::CaseInsensitive) != 0)
        error(QCoreApplication::translate("ImportFileError",
                                          "unknown hive \"%1\" (only HKEY_CURRENT_USER can be imported)")
                  .arg(RegText::excerpt(hive)));
    // Empty parts are skipped, so doubled or trailing backslashes vanish: "HKCU\\A\" gives the
    // path "A". The hive isn't part of the path, nor of the depth checked below.
    const QStringList names =
        slash < 0 ? QStringList() : inner.mid(slash + 1).toString().split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // Imported, such a name would make every later export fail.
    if (inner.contains(QLatin1Char('\r')))
        error(QCoreApplication::translate("ImportFileError",
                                          "key name with a carriage return, which a .reg file can't carry"));
    if (constexpr int depth = RegFile::MaxKeyDepth; names.size() > depth)
        error(QCoreApplication::translate("ImportFileError", "key path deeper than %n levels", nullptr, depth));
    const QString path = names.join(QLatin1Char('\\'));
    m_haveKey = true;
    if (remove) {
        if (path.isEmpty())
            error(QCoreApplication::translate("ImportFileError", "HKEY_CURRENT_USER itself can't be deleted"));
        // Switched off for the deletion itself, which add() would drop if the key before it was
        // deleted too. It is on again afterwards, so that the values below are left out until the
        // next key line.
        m_skipping = false;
        add({RegOperation::DeleteKey, path, RegType::None, {}});
        m_skipping = true;
    } else {
        m_skipping = false;
        // The path is empty when the line names just the hive; the values that follow then belong
        // to the root.
        add({RegOperation::OpenKey, path, RegType::None, {}});
    }
}

// `pos` is at the opening quote; leaves it after the closing one.
QString Parser::parseQuoted(QStringView text, qsizetype &pos, Quoted what)
{
    // Only the backslash and the quote can be escaped: "a\"b" in quotes gives a"b. `pos` ends
    // behind the closing quote so that the caller can check what follows.
    QString out;
    for (++pos; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        if (c == QLatin1Char('\\')) {
            // A backslash as the last character has nothing to escape, so the text is reported as
            // unterminated.
            if (++pos == text.size())
                break;
            const QChar escaped = text[pos];
            if (escaped != QLatin1Char('\\') && escaped != QLatin1Char('"'))
                error((what == Quoted::ValueName
                           ? QCoreApplication::translate("ImportFileError", "bad escape \"\\%1\" in value name")
                           : QCoreApplication::translate("ImportFileError", "bad escape \"\\%1\" in string"))
                          .arg(RegText::excerpt(text.mid(pos, 1))));
            out += escaped;
        } else {
            out += c;
        }
    }
    error(what == Quoted::ValueName ? QCoreApplication::translate("ImportFileError", "unterminated value name")
                                     : QCoreApplication::translate("ImportFileError", "unterminated string"));
}

void Parser::parseValue(QStringView text)
{
    if (!m_haveKey)
        error(QCoreApplication::translate("ImportFileError", "value before any key"));
    // "@" stands for the value with the empty name; a quoted empty name leads to the same
    // operation.
    qsizetype pos = 0;
    QString name;
    if (text[0] == QLatin1Char('@'))
        pos = 1;
    else
        name = parseQuoted(text, pos, Quoted::ValueName);
    if (name.contains(QLatin1Char('\r')))
        error(QCoreApplication::translate("ImportFileError",
                                          "value name with a carriage return, which a .reg file can't carry"));
    QStringView rest = trimmedLeft(text.mid(pos));
    if (!rest.startsWith(QLatin1Char('=')))
        error(QCoreApplication::translate("ImportFileError", "missing \"=\" after the value name"));
    rest = trimmedLeft(rest.mid(1));

    if (rest.startsWith(QLatin1Char('"'))) {
        qsizetype at = 0;
        const QString data = parseQuoted(rest, at, Quoted::String);
        // Only blanks may follow the closing quote, since anything else would be lost without
        // notice.
        if (!trimmed(rest.mid(at)).isEmpty())
            error(QCoreApplication::translate("ImportFileError", "text after the closing quote: \"%1\"")
                      .arg(RegText::excerpt(trimmed(rest.mid(at)))));
        // The limit applies to the UTF-8 form, in which strings are stored, not to the number of
        // characters.
        QByteArray utf8 = data.toUtf8();
        if (utf8.size() > TRegistry::MaxValueSize)
            error(tooLong());
        add({RegOperation::SetValue, name, RegType::String, std::move(utf8)});
        return;
    }
    // A lone "-" in place of the data asks for the value to be deleted.
    if (rest.startsWith(QLatin1Char('-'))) {
        if (!trimmed(rest.mid(1)).isEmpty())
            error(QCoreApplication::translate("ImportFileError", "text after \"-\": \"%1\"")
                      .arg(RegText::excerpt(trimmed(rest.mid(1)))));
        add({RegOperation::DeleteValue, name, RegType::None, {}});
        return;
    }
    if (rest.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QStringView digits = trimmed(rest.mid(6));
        const std::optional<quint32> value = StoreText::parseHex32(digits);
        if (!value)
            error(QCoreApplication::translate("ImportFileError", "bad dword value \"%1\"")
                      .arg(RegText::excerpt(digits)));
        // The number is stored as four bytes, lowest first, whatever the machine's own order:
        // dword:0000000a becomes 0a 00 00 00.
        QByteArray data(4, Qt::Uninitialized);
        qToLittleEndian<quint32>(*value, data.data());
        add({RegOperation::SetValue, name, RegType::DWord, data});
        return;
    }
    if (rest.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
        QStringView after = rest.mid(3);
        // Plain "hex:" is binary data; a number in brackets names another type. The number is
        // hexadecimal, as the writer puts it out, so hex(10) is type 16.
        quint32 type = RegType::Binary;
        if (after.startsWith(QLatin1Char('('))) {
            const qsizetype close = after.indexOf(QLatin1Char(')'));
            const std::optional<quint32> number =
                close < 0 ? std::nullopt : StoreText::parseHex32(after.mid(1, close - 1));
            if (!number)
                error(QCoreApplication::translate("ImportFileError", "bad value type \"%1\"")
                          .arg(RegText::excerpt(rest)));
            type = *number;
            after = after.mid(close + 1);
        }
        if (!after.startsWith(QLatin1Char(':')))
            error(QCoreApplication::translate("ImportFileError", "bad value type \"%1\"").arg(RegText::excerpt(rest)));
        const qsizetype startLine = m_line;
        QByteArray data = parseHexList(after.mid(1));
        // Errors in the conversion are the value's, reported where it begins.
        const qsizetype endLine = m_line;
        m_line = startLine;
        RegOperation op = convertHex(name, type, std::move(data));
        // Parsing goes on behind the whole list; left at its first line, run() would read the
        // continuation lines as new entries.
        m_line = endLine;
        add(std::move(op));
        return;
    }
    error(QCoreApplication::translate("ImportFileError", "unknown value type \"%1\"").arg(RegText::excerpt(rest)));
}

// Reads comma-separated bytes, going on to the next line after a trailing "\".
// Leaves m_line on the last line read.
QByteArray Parser::parseHexList(QStringView first)
{
    QByteArray data;
    QStringView segment = first;
    const qsizetype startLine = m_line;
    for (;;) {
        // Blanks go first, so that a backslash followed by spaces still counts as a continuation.
        segment = trimmed(segment);
        const bool continues = segment.endsWith(QLatin1Char('\\'));
        if (continues)
            segment.chop(1);
        qsizetype start = 0;
        // With "<=" the empty rest behind a last comma is seen as well. In "01,02," the tokens
        // start at 0, 3 and 6; the third is empty and is skipped by the test below. An empty list,
        // as in "hex:", is skipped the same way and gives no bytes.
        while (start <= segment.size()) {
            qsizetype comma = segment.indexOf(QLatin1Char(','), start);
            if (comma < 0)
                comma = segment.size();
            const QStringView token = trimmed(segment.mid(start, comma - start));
            // Nothing after the last comma of a line is fine: "01,02,\".
            const bool last = comma >= segment.size();
            if (!(last && token.isEmpty() && (start > 0 || segment.isEmpty()))) {
                // At most two digits keep the number within 0xFF, so the cast to char loses
                // nothing.
                const std::optional<quint32> byte = token.size() <= 2 ? StoreText::parseHex32(token) : std::nullopt;
                if (!byte)
                    error(QCoreApplication::translate("ImportFileError", "bad hex byte \"%1\"")
                              .arg(RegText::excerpt(token)));
                data.append(char(*byte));
            }
            start = comma + 1;
        }
        if (!continues)
            return data;
        if (m_line + 1 >= m_lines.size())
            error(
                QCoreApplication::translate("ImportFileError", "\"\\\" continues the value past the end of the file"));
        // A text is written as UTF-16, up to twice its stored size and its end mark.
        if (data.size() > 2 * TRegistry::MaxValueSize + 2)
            fail(startLine + 1, tooLong());
        // The next line is taken as bytes whatever it holds: a comment there is a bad byte, and an
        // empty line ends the list.
        ++m_line;
        segment = m_lines[m_line];
    }
}

RegOperation Parser::convertHex(QString name, quint32 type, QByteArray data)
{
    // Strings are stored as UTF-8 without an end mark. In a 5.00 file 41,00,00,00 is "A" with its
    // mark and is stored as the single byte 41; in a REGEDIT4 file 41,00 gives the same.
    if (type == RegType::String) {
        QString text;
        if (m_version == Version::V5) {
            if (data.size() % 2 != 0)
                error(QCoreApplication::translate("ImportFileError", "hex(1) data has an odd number of bytes"));
            text = RegText::fromUtf16Le(data);
            if (RegText::hasUnpairedSurrogate(text))
                error(QCoreApplication::translate("ImportFileError", "hex(1) data is not valid UTF-16"));
        } else {
            text = RegText::fromCp1252(data);
        }
        // Just one NUL is the end mark; further ones before it belong to the text and stay.
        if (text.endsWith(QChar(0)))
            text.chop(1);
        data = text.toUtf8();
    } else if (m_version == Version::Regedit4 && (type == RegType::ExpandString || type == RegType::MultiString)) {
        // The store keeps these as UTF-16LE, the form 5.00 files carry.
        data = RegText::toUtf16Le(RegText::fromCp1252(data));
    }
    // Checked after the conversion, because that changes the size: the two bytes 41,00 of a
    // REGEDIT4 hex(2) become four.
    if (data.size() > TRegistry::MaxValueSize)
        error(tooLong());
    return {RegOperation::SetValue, std::move(name), type, std::move(data)};
}

} // namespace

std::vector<RegOperation> RegReader::parse(const QByteArray &file)
{
    bool cp1252 = false;
    const QStringList lines = decodeLines(file, cp1252);
    // Blanks behind the header are accepted, blanks before it aren't, and its case has to match.
    const QStringView header = trimmedRight(lines.first());
    Version version;
    if (header == RegText::Header5)
        version = Version::V5;
    else if (header == RegText::Header4)
        version = Version::Regedit4;
    else
        fail(1,
             QCoreApplication::translate("ImportFileError", "missing header line \"%1\" or \"%2\"")
                 .arg(RegText::Header5, RegText::Header4));
    // The parser refers to `lines`, which stays alive until run() has returned.
    return Parser(lines, version).run();
}
