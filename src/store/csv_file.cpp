/*
 * Turns the bytes of a CSV file into records and back, and picks one column of them as import
 * items. parse decodes the bytes and then runs a one-pass parser, whose position and line number
 * advance together; each field reader leaves the position at a comma, a line break or the end, and
 * run decides there what follows. The first error throws ImportFileError, so a caller gets either
 * the whole list or none.
 */
#include "csv_file.h"

#include "import_file_error.h"
#include "import_text.h"
#include "reg_text.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// `alone` says that the field is its record's only one. Left bare, an empty one would make an
// empty line, which run() skips; beside other fields the commas show it, as in ",a" for "" and
// "a".
bool needsQuotes(const QString &field, bool alone)
{
    if (field.isEmpty())
        return alone;
    if (field.front() == QChar(0xFEFF) || isBlank(field.front()) || isBlank(field.back()))
        return true;
    return std::any_of(field.begin(), field.end(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
}

class CsvParser {
public:
    explicit CsvParser(const QString &text) : m_text(text) {}
    QList<CsvRecord> run();

private:
    bool atFieldEnd() const
    {
        // The size test must come first, as it keeps the index below in range.
        return m_pos == m_text.size() || m_text[m_pos] == QLatin1Char(',') || ImportText::lineBreakAt(m_text, m_pos);
    }
    QString quotedField();
    QString plainField();
    [[noreturn]] void fail(int line, const QString &reason) const { throw ImportFileError(line, reason); }

    // Held by reference, so the text must outlive the parser.
    const QString &m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};

QList<CsvRecord> CsvParser::run()
{
    QList<CsvRecord> records;
    while (m_pos < m_text.size()) {
        // lineBreakAt gives the length of the break, 0 for none, so CR LF moves the position by
        // two but the line number by one.
        if (const qsizetype blank = ImportText::lineBreakAt(m_text, m_pos)) {
            m_pos += blank;
            ++m_line;
            continue;
        }
        // The line is taken before the fields are read, since a quoted field may move m_line on.
        CsvRecord record{m_line, {}};
        for (;;) {
            // After a trailing comma the position may be at the end of the text; plainField then
            // gives the empty last field, so "a," has two.
            record.fields.append(m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"') ? quotedField()
                                                                                             : plainField());
            if (m_pos == m_text.size() || m_text[m_pos] != QLatin1Char(','))
                break;
            ++m_pos;
        }
        records.append(std::move(record));
        if (m_pos < m_text.size()) {
            m_pos += ImportText::lineBreakAt(m_text, m_pos);
            ++m_line;
        }
    }
    return records;
}

// From the opening quote to just after the closing one.
QString CsvParser::quotedField()
{
    // Kept because m_line moves on inside the field, while an unclosed quote is reported where it
    // opened.
    const int opened = m_line;
    QString field;
    for (++m_pos;;) {
        const qsizetype quote = m_text.indexOf(QLatin1Char('"'), m_pos);
        const qsizetype end = quote < 0 ? m_text.size() : quote;
        for (qsizetype i = m_pos; i < end; ++i)
            if (const qsizetype length = ImportText::lineBreakAt(m_text, i)) {
                ++m_line;
                i += length - 1;
            }
        field += QStringView(m_text).sliced(m_pos, end - m_pos);
        if (quote < 0)
            fail(opened,
                 QCoreApplication::translate("ImportFileError", "the quote opened on this line is never closed"));
        m_pos = quote + 1;
        // A second quote directly after the first stands for one in the text: "a""b" adds a, then
        // a quote, then goes round again for b.
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('"')) {
            field += QLatin1Char('"');
            ++m_pos;
            continue;
        }
        break;
    }
    if (!atFieldEnd()) {
        // The excerpt stops at the line's end, so that the message doesn't take in later records.
        qsizetype end = m_pos;
        while (end < m_text.size() && !ImportText::lineBreakAt(m_text, end))
            ++end;
        fail(m_line,
             QCoreApplication::translate("ImportFileError", "text after the closing quote: \"%1\"")
                 .arg(RegText::excerpt(QStringView(m_text).sliced(m_pos, end - m_pos))));
    }
    return field;
}

QString CsvParser::plainField()
{
    // A field that begins with a quote goes to quotedField, so a quote met here comes after other
    // text, be it only a blank.
    const qsizetype start = m_pos;
    for (; !atFieldEnd(); ++m_pos)
        if (m_text[m_pos] == QLatin1Char('"'))
            fail(m_line,
                 QCoreApplication::translate("ImportFileError",
                                             "a quote inside a field that doesn't begin with one: \"%1\"")
                     .arg(RegText::excerpt(QStringView(m_text).sliced(start, m_pos + 1 - start))));
    return m_text.sliced(start, m_pos - start);
}

} // namespace

namespace CsvFile {

QList<CsvRecord> parse(const QByteArray &file)
{
    const QString text = ImportText::decode(file);
    return CsvParser(text).run();
}

QByteArray write(const QList<QStringList> &records)
{
    QString out;
    for (const QStringList &record : records) {
        for (qsizetype i = 0; i < record.size(); ++i) {
            if (i > 0)
                out += QLatin1Char(',');
            const QString &field = record.at(i);
            if (!needsQuotes(field, record.size() == 1)) {
                out += field;
                continue;
            }
            out += QLatin1Char('"');
            for (const QChar c : field) {
                if (c == QLatin1Char('"'))
                    out += QLatin1Char('"');
                out += c;
            }
            out += QLatin1Char('"');
        }
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

qsizetype columnCount(const QList<CsvRecord> &records)
{
    qsizetype columns = 0;
    for (const CsvRecord &record : records)
        columns = std::max(columns, record.fields.size());
    return columns;
}

QList<ImportItem> column(const QList<CsvRecord> &records, qsizetype column, bool firstRecordNamesColumns)
{
    QList<ImportItem> items;
    items.reserve(records.size());
    // value() gives an empty text past the record's end, so short records keep their place and
    // line number.
    for (qsizetype i = firstRecordNamesColumns ? 1 : 0; i < records.size(); ++i)
        items.append({records.at(i).line, records.at(i).fields.value(column)});
    return items;
}

} // namespace CsvFile
