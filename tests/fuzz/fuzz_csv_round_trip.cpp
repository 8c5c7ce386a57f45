// Any bytes read as a CSV file are refused at a line of the file, or give records
// that are written and read back unchanged; any texts written are read back as they were.

#include "fuzz_store.h"

#include "csv_file.h"
#include "import_file_error.h"
#include "store_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

QList<QStringList> fieldsOf(const QList<CsvRecord> &records)
{
    QList<QStringList> fields;
    for (const CsvRecord &record : records)
        fields.append(record.fields);
    return fields;
}

QList<QStringList> readBack(const QByteArray &written)
{
    try {
        return fieldsOf(CsvFile::parse(written));
    } catch (const ImportFileError &e) {
        FuzzStore::Fail(QStringLiteral("what was written was refused: ") + e.message());
    }
}

void readAnything(const QByteArray &file)
{
    QList<CsvRecord> records;
    try {
        records = CsvFile::parse(file);
    } catch (const ImportFileError &e) {
        // Every line break of any encoding has a CR or LF byte.
        FUZZ_CHECK(e.line() >= 1 && e.line() <= file.count('\n') + file.count('\r') + 1,
                   QStringLiteral("an error outside the file: ") + e.message());
        return;
    }
    for (qsizetype i = 1; i < records.size(); ++i)
        FUZZ_CHECK(records.at(i).line > records.at(i - 1).line, QStringLiteral("records out of line order"));
    const QByteArray written = CsvFile::write(fieldsOf(records));
    const QList<QStringList> again = readBack(written);
    FUZZ_CHECK(again == fieldsOf(records), QStringLiteral("the records read came back otherwise"));
    FUZZ_CHECK(CsvFile::write(again) == written, QStringLiteral("the same records were written otherwise"));
}

// Rows of texts as the store holds them: a leading U+FEFF kept.
void writeAnything(FuzzedDataProvider &in)
{
    const int columns = in.ConsumeIntegralInRange(1, 4);
    QList<QStringList> rows;
    while (in.remaining_bytes() > 0 && rows.size() < 64) {
        QStringList row;
        for (int c = 0; c < columns; ++c) {
            const std::string bytes = in.ConsumeRandomLengthString(48);
            row << StoreText::fromUtf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        }
        rows.append(row);
    }
    FUZZ_CHECK(readBack(CsvFile::write(rows)) == rows, QStringLiteral("written texts came back otherwise"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    readAnything(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    FuzzedDataProvider in(data, size);
    writeAnything(in);
    return 0;
}
