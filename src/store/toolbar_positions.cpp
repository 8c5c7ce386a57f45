/*
 * Writes and reads toolbar placements as text values, one key per toolbar, through a registry
 * accessor. save() stamps each key with the layout revision and commits once after the last
 * toolbar. load() checks that stamp before it reads anything else, then turns each value back on
 * its own, so one unreadable number doesn't cost the others.
 */
#include "toolbar_positions.h"

#include "registry.h"
#include "store_text.h"

#include <QCoreApplication>
#include <limits>

namespace ToolbarPositions {

namespace {

const QString RevName = QStringLiteral("Rev");
const QString VisibleName = QStringLiteral("Visible");
const QString DockedToName = QStringLiteral("DockedTo");
const QString DockRowName = QStringLiteral("DockRow");
const QString DockPosName = QStringLiteral("DockPos");
const QString FloatLeftName = QStringLiteral("FloatLeft");
const QString FloatTopName = QStringLiteral("FloatTop");
const QString FloatRightXName = QStringLiteral("FloatRightX");

// A missing value and a text that is no number both give nullopt. In load() that makes a key
// without a readable "Rev" differ from Revision, so it is refused like one of another layout.
std::optional<int> readInteger(TRegistry &reg, const QString &name)
{
    const std::optional<QString> text = reg.readText(name);
    return text ? parseInteger(*text) : std::nullopt;
}

} // namespace

std::optional<int> parseInteger(const QString &text)
{
    return StoreText::parseInt(text, StoreText::Radix::DecimalOrHex);
}

void save(const QList<std::pair<QString, ToolbarPosition>> &toolbars)
{
    TRegistry reg;
    // Names are checked as their turn comes, so a bad one may follow toolbars already written; the
    // throw then leaves before the commit.
    for (const auto &[name, position] : toolbars) {
        // Either would write into the wrong key: Toolbars itself, or one below another.
        if (name.isEmpty() || name.contains(QLatin1Char('\\')))
            throw ERegistryException(QStringLiteral("Invalid toolbar name '%1'").arg(name));
        if (!reg.OpenKey(ToolbarsKey + QLatin1Char('\\') + name, true))
            throw ERegistryException(
                QCoreApplication::translate("TRegistry", "Failed to open the key of toolbar %1").arg(name));
        reg.WriteString(RevName, QString::number(Revision));
        reg.WriteString(VisibleName, position.visible ? QStringLiteral("1") : QStringLiteral("0"));
        reg.WriteString(DockedToName, position.dockedTo);
        reg.WriteString(DockRowName, QString::number(position.dockRow));
        reg.WriteString(DockPosName, QString::number(position.dockPos));
        reg.WriteString(FloatLeftName, QString::number(position.floatLeft));
        reg.WriteString(FloatTopName, QString::number(position.floatTop));
        reg.WriteString(FloatRightXName, QString::number(position.floatRightX));
    }
    // One commit for the whole list, so the toolbars are saved together.
    reg.commit();
}

std::optional<SavedToolbarPosition> load(const QString &toolbarName)
{
    if (toolbarName.isEmpty() || toolbarName.contains(QLatin1Char('\\')))
        return std::nullopt;
    TRegistry reg;
    if (!reg.OpenKey(ToolbarsKey + QLatin1Char('\\') + toolbarName, false))
        return std::nullopt;
    // Another layout of the values would be misread: leave the toolbar alone.
    if (readInteger(reg, RevName) != Revision)
        return std::nullopt;
    SavedToolbarPosition saved;
    // Any number but 0 counts as visible. Without a number the field stays nullopt, which is not
    // the same as hidden.
    if (const std::optional<int> visible = readInteger(reg, VisibleName))
        saved.visible = *visible != 0;
    // A missing value reads like a stored empty text.
    saved.dockedTo = reg.readText(DockedToName).value_or(QString());
    saved.dockRow = readInteger(reg, DockRowName);
    saved.dockPos = readInteger(reg, DockPosName);
    saved.floatLeft = readInteger(reg, FloatLeftName).value_or(0);
    saved.floatTop = readInteger(reg, FloatTopName).value_or(0);
    saved.floatRightX = readInteger(reg, FloatRightXName).value_or(0);
    // The window takes the floating width from these; one beyond an int is no width.
    const qint64 width = qint64(saved.floatRightX) - saved.floatLeft;
    // With left -2000000000 and right 2000000000 the width is 4000000000, too big for an int,
    // hence the 64-bit subtraction. The top goes to 0 as well, so no half of a rectangle is left.
    // A negative width within range is kept.
    if (width < std::numeric_limits<int>::min() || width > std::numeric_limits<int>::max())
        saved.floatLeft = saved.floatTop = saved.floatRightX = 0;
    return saved;
}

} // namespace ToolbarPositions
