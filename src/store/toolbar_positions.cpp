#include "toolbar_positions.h"

#include "form_storage.h"
#include "registry.h"

#include <limits>

namespace ToolbarPositions {

const QString ToolbarsKey = QStringLiteral("\\Software\\Halvernsoft\\Vellora Manager\\Toolbars");

namespace {

const QString RevName = QStringLiteral("Rev");
const QString VisibleName = QStringLiteral("Visible");
const QString DockedToName = QStringLiteral("DockedTo");
const QString DockRowName = QStringLiteral("DockRow");
const QString DockPosName = QStringLiteral("DockPos");
const QString FloatLeftName = QStringLiteral("FloatLeft");
const QString FloatTopName = QStringLiteral("FloatTop");
const QString FloatRightXName = QStringLiteral("FloatRightX");

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= '0' && u <= '9')
        digit = u - '0';
    else if (u >= 'a' && u <= 'f')
        digit = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        digit = u - 'A' + 10;
    return digit < base ? digit : -1;
}

// Values of another type (say, from an imported .reg file) count as missing rather
// than failing the whole load.
std::optional<QString> readText(TRegistry &reg, const QString &name)
{
    const std::optional<TRegValue> value = reg.ReadValue(name);
    if (!value || value->type != RegType::String)
        return std::nullopt;
    return QString::fromUtf8(value->data);
}

std::optional<int> readInteger(TRegistry &reg, const QString &name)
{
    const std::optional<QString> text = readText(reg, name);
    return text ? ParseInteger(*text) : std::nullopt;
}

} // namespace

std::optional<int> ParseInteger(const QString &text)
{
    const QString number = FormStorage::TrimBlanks(text);
    qsizetype at = 0;
    bool negative = false;
    if (at < number.size() && (number[at] == QLatin1Char('-') || number[at] == QLatin1Char('+')))
        negative = number[at++] == QLatin1Char('-');
    int base = 10;
    if (number.mid(at, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        base = 16;
        at += 2;
    }
    if (at == number.size())
        return std::nullopt;
    qint64 magnitude = 0;
    for (; at < number.size(); ++at) {
        const int digit = digitValue(number[at], base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

void Save(const QList<std::pair<QString, TToolbarPosition>> &toolbars)
{
    TRegistry reg;
    for (const auto &[name, position] : toolbars) {
        // Either would write into the wrong key: Toolbars itself, or one below another.
        if (name.isEmpty() || name.contains(QLatin1Char('\\')))
            throw ERegistryException(QStringLiteral("Invalid toolbar name '%1'").arg(name));
        if (!reg.OpenKey(ToolbarsKey + QLatin1Char('\\') + name, true))
            throw ERegistryException(QStringLiteral("Failed to open the key of toolbar %1").arg(name));
        reg.WriteString(RevName, QString::number(Revision));
        reg.WriteString(VisibleName, position.visible ? QStringLiteral("1") : QStringLiteral("0"));
        reg.WriteString(DockedToName, position.dockedTo);
        reg.WriteString(DockRowName, QString::number(position.dockRow));
        reg.WriteString(DockPosName, QString::number(position.dockPos));
        reg.WriteString(FloatLeftName, QString::number(position.floatLeft));
        reg.WriteString(FloatTopName, QString::number(position.floatTop));
        reg.WriteString(FloatRightXName, QString::number(position.floatRightX));
    }
    reg.Commit();
}

std::optional<TSavedToolbarPosition> Load(const QString &toolbarName)
{
    if (toolbarName.isEmpty() || toolbarName.contains(QLatin1Char('\\')))
        return std::nullopt;
    TRegistry reg;
    if (!reg.OpenKey(ToolbarsKey + QLatin1Char('\\') + toolbarName, false))
        return std::nullopt;
    // Another layout of the values would be misread: leave the toolbar alone.
    if (readInteger(reg, RevName) != Revision)
        return std::nullopt;
    TSavedToolbarPosition saved;
    if (const std::optional<int> visible = readInteger(reg, VisibleName))
        saved.visible = *visible != 0;
    saved.dockedTo = readText(reg, DockedToName).value_or(QString());
    saved.dockRow = readInteger(reg, DockRowName);
    saved.dockPos = readInteger(reg, DockPosName);
    saved.floatLeft = readInteger(reg, FloatLeftName).value_or(0);
    saved.floatTop = readInteger(reg, FloatTopName).value_or(0);
    saved.floatRightX = readInteger(reg, FloatRightXName).value_or(0);
    return saved;
}

} // namespace ToolbarPositions
