// A .reg file is imported; a refused one must leave the store as it was, and an
// accepted one must export and import again to exactly the same store.

#include "fuzz_store.h"

#include "reg_file.h"
#include "registry.h"

#include <cstddef>
#include <cstdint>

namespace {

// Present before every import, so that a refused import that wrote anyway shows.
void writeBaseline()
{
    TRegistry reg;
    reg.OpenKey(QStringLiteral("\\Software\\Baseline"), true);
    reg.WriteString(QStringLiteral("Kept"), QStringLiteral("\uFEFFbefore"));
    reg.writeValue(QStringLiteral("Number"), RegType::DWord, QByteArray("\x01\x02\x03\x04", 4));
    reg.commit();
}

void roundTrip(const QByteArray &file, RegFile::Encoding encoding)
{
    FuzzStore::Wipe();
    writeBaseline();
    const FuzzStore::TSnapshot before = FuzzStore::Snapshot();
    try {
        RegFile::importReg(file);
    } catch (const ERegistryException &) {
        const FuzzStore::TSnapshot after = FuzzStore::Snapshot();
        FUZZ_CHECK(after == before, QStringLiteral("a refused import changed the store: ")
                                        + FuzzStore::Difference(before, after));
        return;
    }
    const FuzzStore::TSnapshot imported = FuzzStore::Snapshot();
    QByteArray exported;
    try {
        exported = RegFile::exportReg(QString(), encoding);
    } catch (const ERegistryException &e) {
        FuzzStore::Fail(QStringLiteral("the export of an accepted import failed: ") + e.message());
    }
    FuzzStore::Wipe();
    try {
        RegFile::importReg(exported);
    } catch (const ERegistryException &e) {
        FuzzStore::Fail(QStringLiteral("the export of an accepted import was refused: ") + e.message());
    }
    const FuzzStore::TSnapshot again = FuzzStore::Snapshot();
    FUZZ_CHECK(again == imported,
               QStringLiteral("export and import changed the store: ") + FuzzStore::Difference(imported, again));
    FUZZ_CHECK(RegFile::exportReg(QString(), encoding) == exported, QStringLiteral("the same store exported otherwise"));
}

// Too big for the committed corpus: a text of 1 MB with line breaks in both encodings.
void bigTextWithLineBreaks()
{
    QString text;
    while (text.size() < 1024 * 1024)
        text += QStringLiteral("\uFEFFline of an address, \u00e9\u20ac\r\n");
    QByteArray hex;
    const QByteArray utf16 = QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2) + QByteArray(2, '\0');
    hex.reserve(utf16.size() * 3);
    for (qsizetype i = 0; i < utf16.size(); ++i) {
        hex += utf16.mid(i, 1).toHex();
        hex += i % 25 == 24 ? ",\\\r\n  " : ",";
    }
    hex.chop(1);
    const QByteArray file = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Big]\r\n\"Data0\"=hex(1):" + hex + "\r\n";
    for (const RegFile::Encoding encoding : {RegFile::Encoding::Utf8, RegFile::Encoding::Utf16}) {
        roundTrip(file, encoding);
        TRegistry reg;
        FUZZ_CHECK(reg.OpenKey(QStringLiteral("\\Big"), false) && reg.ReadString(QStringLiteral("Data0")) == text,
                   QStringLiteral("the 1 MB text did not come back whole"));
        reg.commit();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzStore::UseScratchStore();
    bigTextWithLineBreaks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    // Both encodings of the export, chosen by the input so that each gets its share.
    roundTrip(file, size % 2 ? RegFile::Encoding::Utf16 : RegFile::Encoding::Utf8);
    return 0;
}
