// Whatever the settings keys hold (any text, any type, another writer's doing), the
// readers the window relies on neither crash nor hand it numbers it can't use.

#include "fuzz_store.h"

#include "form_storage.h"
#include "registry.h"
#include "toolbar_positions.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>

namespace {

// The entries asked of readProperties and also the ones whose values get written, so
// checkProperties can demand that each key that comes back is on this list.
const QStringList PropertyEntries{
    QStringLiteral("pnlGroupsAndCaption.Width"), QStringLiteral("TypingSpeed"),
    QStringLiteral("mitSeparatorCustom.Caption"), QStringLiteral("mitStayOnTop.Checked"),
    QStringLiteral("tbrEditData.Visible"),
};
const QStringList ToolbarNames{QStringLiteral("tbrEditData"), QStringLiteral("tbrOptions")};
// "Rev" has to stay first: knownShapes writes a valid revision itself and fills the others through
// mid(1).
const QStringList ToolbarValues{QStringLiteral("Rev"),     QStringLiteral("Visible"),   QStringLiteral("DockedTo"),
                                QStringLiteral("DockRow"), QStringLiteral("DockPos"),   QStringLiteral("FloatLeft"),
                                QStringLiteral("FloatTop"), QStringLiteral("FloatRightX")};

// Takes 64 bits because the callers subtract two ints that may lie at opposite ends. 2147483647
// minus -2147483648 is 4294967295, which fails here but would overflow if subtracted as int; hence
// the cast on the first operand at each call.
bool fitsInt(qint64 n)
{
    return n >= INT_MIN && n <= INT_MAX;
}

// Mostly texts of digits, signs, commas and blanks, as the numbers are written.
QString consumeText(FuzzedDataProvider &in)
{
    const std::string bytes = in.ConsumeRandomLengthString(48);
    // One flag decides how the same bytes are read. A lone byte E9 is invalid UTF-8 and becomes a
    // replacement character, while as Latin-1 it is é, so both damaged and intact odd characters
    // come up.
    if (in.ConsumeBool())
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

// Writes into the key reg has open, so the caller opens it first. Of the eight draws, 0 leaves the
// value out, 1 gives another type, 2 a well-formed int, and 3 to 7 free text, which is thus the
// commonest.
void writeValue(FuzzedDataProvider &in, TRegistry &reg, const QString &name)
{
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return;  // missing
    case 1: {
        // Another type under the same name, as an import may leave it.
        const std::string bytes = in.ConsumeRandomLengthString(8);
        // The length is drawn apart from the type, so a DWord may hold anything from 0 to 8 bytes
        // instead of its usual 4.
        reg.writeValue(name, in.ConsumeBool() ? RegType::DWord : RegType::Binary,
                       QByteArray(bytes.data(), qsizetype(bytes.size())));
        return;
    }
    case 2:
        reg.WriteString(name, QString::number(in.ConsumeIntegral<int>()));
        return;
    default:
        reg.WriteString(name, consumeText(in));
        return;
    }
}

// Getting no placement is a valid answer to unusable values; only a placement that is handed back
// has to keep the rules.
void checkPlacement(const QSize &screen, const FormStorage::Placement &current)
{
    const std::optional<FormStorage::Placement> placement = FormStorage::readPlacement(screen, current);
    if (!placement)
        return;
    FUZZ_CHECK(placement->left < placement->right, QStringLiteral("a placement less than one unit wide"));
    // The window makes a rectangle of it: its width and height must be numbers.
    FUZZ_CHECK(fitsInt(qint64(placement->right) - placement->left),
               QStringLiteral("placement %1..%2 is wider than an int").arg(placement->left).arg(placement->right));
    // Only the range is checked here, not the order: top 10 and bottom 5 give -5 and pass, whereas
    // left must lie strictly before right.
    FUZZ_CHECK(fitsInt(qint64(placement->bottom) - placement->top),
               QStringLiteral("placement %1..%2 is taller than an int").arg(placement->top).arg(placement->bottom));
    FUZZ_CHECK(placement->showCmd == current.showCmd && placement->visible == current.visible,
               QStringLiteral("ShowCmd or Visible was read back"));
}

void checkProperties()
{
    // Entries may be absent from the result; the loop judges just those that were returned.
    const QHash<QString, QString> texts = FormStorage::readProperties(PropertyEntries);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        FUZZ_CHECK(PropertyEntries.contains(it.key()), QStringLiteral("an entry nobody asked for: ") + it.key());
        FUZZ_CHECK(FormStorage::trimBlanks(*it) == *it, QStringLiteral("an untrimmed text for ") + it.key());
        // The results are dropped on purpose: the text may be no number at all, and the call only
        // has to return.
        FormStorage::parseInt(*it);
        FormStorage::parseBool(*it);
    }
}

// A toolbar that doesn't load is skipped. For one that does, a right edge before the left is
// accepted as long as the difference fits: 100 and 50 give -50.
void checkToolbars()
{
    for (const QString &name : ToolbarNames) {
        const std::optional<SavedToolbarPosition> saved = ToolbarPositions::load(name);
        if (!saved)
            continue;
        // The window takes the floating width from these two.
        FUZZ_CHECK(fitsInt(qint64(saved->floatRightX) - saved->floatLeft),
                   QStringLiteral("toolbar %1 floats %2..%3, wider than an int")
                       .arg(name)
                       .arg(saved->floatLeft)
                       .arg(saved->floatRightX));
    }
}

// Numbers as the program writes them read back as themselves.
void checkNumbers(FuzzedDataProvider &in)
{
    // Any int, the lowest included, must survive decimal text in both parsers. The hexadecimal
    // form is tried from 0 upwards, so 255 goes in as 0xff and has to come back as 255.
    const int n = in.ConsumeIntegral<int>();
    FUZZ_CHECK(FormStorage::parseInt(QString::number(n)) == n, QStringLiteral("%1 read back otherwise").arg(n));
    FUZZ_CHECK(ToolbarPositions::parseInteger(QString::number(n)) == n, QStringLiteral("%1 read back otherwise").arg(n));
    if (n >= 0)
        FUZZ_CHECK(ToolbarPositions::parseInteger(QStringLiteral("0x") + QString::number(n, 16)) == n,
                   QStringLiteral("0x%1 read back otherwise").arg(n, 0, 16));
}

// Reads what is in the store now, so the caller must have committed its writes.
void checkAll(const QSize &screen, const FormStorage::Placement &current)
{
    checkPlacement(screen, current);
    checkProperties();
    checkToolbars();
}

// The texts that once went wrong elsewhere, every run, whatever the corpus holds.
void knownShapes()
{
    const QString bom = QStringLiteral("\uFEFF");
    QString big;
    // Each round adds 6 characters, so the text ends at 1048578, just past the limit of 1048576.
    while (big.size() < 1024 * 1024)
        big += QStringLiteral("\uFEFF12,\r\n");
    // A lone mark, a mark before numbers, a line break inside a list, a leading NUL, great length,
    // and the ends of the int range, whose distance of 4294967295 fits no int.
    const QStringList texts{bom,           bom + QStringLiteral("10,20,300,400"), QStringLiteral("10,\r20,300,400"),
                            QString(QChar(0)) + QStringLiteral("5"), big,
                            QStringLiteral("-2147483648,-2147483648,2147483647,2147483647"),
                            QStringLiteral("0x7FFFFFFF"), QStringLiteral("-0x80000000")};
    const FormStorage::Placement current;
    for (const QString &text : texts) {
        // Every text is tried both as a string and as the raw bytes of a DWord, each time in an
        // emptied store.
        for (const bool asDword : {false, true}) {
            FuzzStore::Wipe();
            TRegistry reg;
            reg.OpenKey(FormStorage::SettingsKey, true);
            // Writes to whichever key reg has open at the time of the call, which is why the
            // toolbar loop opens its key before using it.
            const auto write = [&](const QString &name) {
                // Cut to the size of a DWord, though a short text stays shorter: the lone mark is
                // the three bytes EF BB BF.
                if (asDword)
                    reg.writeValue(name, RegType::DWord, text.toUtf8().left(4));
                else
                    reg.WriteString(name, text);
            };
            for (const QString &name : {QStringLiteral("Flags"), QStringLiteral("MinMaxPos"), QStringLiteral("NormPos")})
                write(name);
            for (const QString &entry : PropertyEntries)
                write(FormStorage::propertyValueName(entry));
            for (const QString &toolbar : ToolbarNames) {
                reg.OpenKey(ToolbarPositions::ToolbarsKey + QLatin1Char('\\') + toolbar, true);
                // Written as a proper string even in the DWord round, so that the bad values after
                // it are reached.
                reg.WriteString(QStringLiteral("Rev"), QString::number(ToolbarPositions::Revision));
                for (const QString &name : ToolbarValues.mid(1))
                    write(name);
            }
            // reg is still in scope while the checks run, so its writes are committed before them.
            reg.commit();
            checkAll(QSize(1280, 1024), current);
        }
    }
}

} // namespace

// The scratch store must come first, since knownShapes wipes the store it finds.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzStore::UseScratchStore();
    knownShapes();
    return 0;
}

// The input is consumed in a fixed order; moving or adding a read gives the inputs of an existing
// corpus another meaning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    FuzzStore::Wipe();
    const QSize screen(in.ConsumeIntegralInRange(0, 8192), in.ConsumeIntegralInRange(0, 8192));
    FormStorage::Placement current;
    current.left = in.ConsumeIntegral<int>();
    current.top = in.ConsumeIntegral<int>();
    current.right = in.ConsumeIntegral<int>();
    current.bottom = in.ConsumeIntegral<int>();
    current.flags = in.ConsumeIntegral<int>();
    {
        TRegistry reg;
        reg.OpenKey(FormStorage::SettingsKey, true);
        for (const QString &name : {QStringLiteral("Flags"), QStringLiteral("MinMaxPos"), QStringLiteral("NormPos")}) {
            writeValue(in, reg, name);
            // Drawn separately from the plain name, so either of the two may be missing or broken
            // while the other is good.
            writeValue(in, reg, FormStorage::resolutionValueName(name, screen));
        }
        for (const QString &entry : PropertyEntries)
            writeValue(in, reg, FormStorage::propertyValueName(entry));
        for (const QString &toolbar : ToolbarNames) {
            reg.OpenKey(ToolbarPositions::ToolbarsKey + QLatin1Char('\\') + toolbar, true);
            for (const QString &name : ToolbarValues) {
                // Without the right revision nothing else is read.
                if (name == QLatin1String("Rev") && in.ConsumeBool())
                    reg.WriteString(name, QString::number(ToolbarPositions::Revision));
                else
                    writeValue(in, reg, name);
            }
        }
        reg.commit();
    }
    checkAll(screen, current);
    // Uses what is left of the input. With nothing left the provider returns the lowest int, so
    // the decimal checks run and the hexadecimal one is skipped.
    checkNumbers(in);
    return 0;
}
