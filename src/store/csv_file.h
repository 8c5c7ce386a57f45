#pragma once

// CSV files as RFC 4180 lays them out: records of comma-separated fields, a field
// in double quotes when it holds commas, quotes ("" for one) or line breaks.

#include "group_import.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

struct CsvRecord {
    int line = 0; // where it begins
    QStringList fields;
    friend bool operator==(const CsvRecord &, const CsvRecord &) = default;
};

namespace CsvFile {

// The records in file order, in any encoding ImportText takes. Records end at CR LF,
// LF or a lone CR; a line with nothing on it is no record (an empty text is written
// as ""), and spaces belong to the field. Throws ImportFileError naming the first
// wrong line: an unterminated quote (the line it opens on), a quote inside a field
// that doesn't begin with one, text after a closing quote, an invalid encoding.
QList<CsvRecord> parse(const QByteArray &file);

// UTF-8 without a byte order mark, CR LF after every record; a field is quoted when
// it must be, and also when it begins with U+FEFF (which would pass for a byte order
// mark) or with or after blanks (which other readers trim). Parse reads it back as it was.
QByteArray write(const QList<QStringList> &records);

// The most fields that a record has.
qsizetype columnCount(const QList<CsvRecord> &records);

// One item per record: its field in `column`, an empty text for a record too short
// to have one; without the first record when it names the columns.
QList<ImportItem> column(const QList<CsvRecord> &records, qsizetype column, bool firstRecordNamesColumns);

} // namespace CsvFile
