/*
 * Keeps a window's placement and a list of named properties as text values under one settings key.
 * Each writer opens the key, writes through a single TRegistry and commits last, so an exception
 * on the way leaves before the commit. The readers give an empty result when the key can't be
 * opened. Placement numbers are written under a plain name and under one that carries the screen
 * size; reading prefers the latter.
 */
#include "form_storage.h"

#include "registry.h"

#include <QCoreApplication>
#include <array>
#include <limits>

namespace FormStorage {

namespace {

const QString FlagsName = QStringLiteral("Flags");
const QString ShowCmdName = QStringLiteral("ShowCmd");
const QString MinMaxPosName = QStringLiteral("MinMaxPos");
const QString NormPosName = QStringLiteral("NormPos");
const QString VisibleName = QStringLiteral("Visible");

// Reads "%d,%d,..." the way scanf would: leading white space before each number is
// skipped, and the first number that can't be read leaves it and all after it at
// their defaults.
template <std::size_t N>
std::array<int, N> scanNumbers(const QString &text, std::array<int, N> numbers)
{
    // With defaults of -1, "10, 20,x,40" gives 10, 20, -1, -1. White space is skipped before a
    // number but not before a comma, so "10 ,20" yields only the 10. Text after the last wanted
    // number is ignored.
    qsizetype pos = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != QLatin1Char(','))
                break;
            ++pos;
        }
        // The range from tab to carriage return also takes in line feed, vertical tab and form
        // feed.
        while (pos < text.size() && (text[pos] == QLatin1Char(' ') || (text[pos] >= QLatin1Char('\t') && text[pos] <= QLatin1Char('\r'))))
            ++pos;
        // scanInt has to move pos past the number, as the next turn expects the comma there.
        const std::optional<int> number = StoreText::scanInt(text, pos);
        if (!number)
            break;
        numbers[i] = *number;
    }
    return numbers;
}

QString joinNumbers(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts.append(QString::number(n));
    return texts.join(QLatin1Char(','));
}

// The value for this resolution, else the plain one.
std::optional<QString> readForResolution(TRegistry &reg, const QString &name, const QSize &screen)
{
    // A text found here wins even if its numbers are broken; the scan's defaults then fill in, not
    // the plain value.
    if (std::optional<QString> text = reg.readText(resolutionValueName(name, screen)))
        return text;
    return reg.readText(name);
}

void openSettings(TRegistry &reg)
{
    if (!reg.OpenKey(SettingsKey, true))
        throw ERegistryException(QCoreApplication::translate("TRegistry", "Failed to open key %1").arg(SettingsKey));
}

void writePlacement(TRegistry &reg, const Placement &p, const QSize &screen)
{
    // The order of the numbers in both texts must match the indexes that readPlacement takes them
    // from.
    const QString minMax = joinNumbers({p.minPosition.x(), p.minPosition.y(), p.maxPosition.x(), p.maxPosition.y()});
    const QString norm = joinNumbers({p.left, p.top, p.right, p.bottom});
    reg.WriteString(FlagsName, QString::number(p.flags));
    reg.WriteString(ShowCmdName, QString::number(p.showCmd));
    // Written twice: a later read at a screen size without a value of its own falls back to the
    // plain name, which holds the last save at any size.
    reg.WriteString(MinMaxPosName, minMax);
    reg.WriteString(resolutionValueName(MinMaxPosName, screen), minMax);
    reg.WriteString(NormPosName, norm);
    reg.WriteString(resolutionValueName(NormPosName, screen), norm);
    reg.WriteString(VisibleName, p.visible ? QStringLiteral("1") : QStringLiteral("0"));
}

void writeProperties(TRegistry &reg, const QList<Property> &properties)
{
    for (const Property &property : properties)
        reg.WriteString(propertyValueName(property.entry), trimBlanks(property.text));
}

} // namespace

// Entries that differ only in a dot and an underscore share one value: "a.b" and "a_b" both become
// "a_b".
QString propertyValueName(const QString &entry)
{
    QString name = entry;
    return name.replace(QLatin1Char('.'), QLatin1Char('_'));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Any other word, "1" and an empty text included, gives nullopt, so that the caller can tell an
// unreadable value from a stored False.
std::optional<bool> parseBool(const QString &text)
{
    const QString word = trimBlanks(text);
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// An unreadable text gives 0, which the caller can't tell from a stored 0.
int parseInt(const QString &text)
{
    return StoreText::parseInt(text).value_or(0);
}

void writeProperties(const QList<Property> &properties)
{
    TRegistry reg;
    openSettings(reg);
    writeProperties(reg, properties);
    reg.commit();
}

QHash<QString, QString> readProperties(const QStringList &entries)
{
    QHash<QString, QString> texts;
    TRegistry reg;
    if (!reg.OpenKey(SettingsKey, false))
        return texts;
    // The result is keyed by the entry as passed in, not by its value name; an entry without a
    // value is left out, not given an empty text.
    for (const QString &entry : entries)
        if (const std::optional<QString> text = reg.readText(propertyValueName(entry)))
            texts.insert(entry, trimBlanks(*text));
    return texts;
}

QString resolutionValueName(const QString &name, const QSize &screen)
{
    // "NormPos" at 1920 by 1080 becomes "NormPos(1920x1080)". The name is filled in first, so it
    // must not hold a place marker such as %2 itself.
    return QStringLiteral("%1(%2x%3)").arg(name).arg(screen.width()).arg(screen.height());
}

void writePlacement(const Placement &placement, const QSize &screen)
{
    TRegistry reg;
    openSettings(reg);
    writePlacement(reg, placement, screen);
    reg.commit();
}

std::optional<Placement> readPlacement(const QSize &screen, const Placement &current)
{
    TRegistry reg;
    if (!reg.OpenKey(SettingsKey, false))
        return std::nullopt;
    const std::optional<QString> minMax = readForResolution(reg, MinMaxPosName, screen);
    const std::optional<QString> norm = readForResolution(reg, NormPosName, screen);
    // Either text is enough to go on; the missing one is scanned as empty and so yields its
    // defaults.
    if (!minMax && !norm)
        return std::nullopt;

    // Fields not set below, such as showCmd and visible, stay as they are in `current`.
    Placement placement = current;
    if (const std::optional<QString> flags = reg.readText(FlagsName))
        placement.flags = scanNumbers<1>(*flags, {current.flags})[0];
    // Unread positions become -1, not those of `current`, unlike the rectangle below.
    const auto mm = scanNumbers<4>(minMax.value_or(QString()), {-1, -1, -1, -1});
    placement.minPosition = QPoint(mm[0], mm[1]);
    placement.maxPosition = QPoint(mm[2], mm[3]);
    const auto rect = scanNumbers<4>(norm.value_or(QString()), {current.left, current.top, current.right, current.bottom});
    placement.left = rect[0];
    placement.top = rect[1];
    placement.right = rect[2];
    placement.bottom = rect[3];
    // The window makes a rectangle of it, whose width and height must be ints.
    const auto fitsInt = [](qint64 n) { return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max(); };
    // The differences are taken in 64 bits because they can overflow an int: from -2000000000 to
    // 2000000000 is 4000000000. A refused rectangle drops the whole placement, flags included.
    if (placement.left >= placement.right || !fitsInt(qint64(placement.right) - placement.left)
        || !fitsInt(qint64(placement.bottom) - placement.top))
        return std::nullopt;
    return placement;
}

void writeSettings(const Placement &placement, const QSize &screen, const QList<Property> &properties)
{
    // Placement and properties share one accessor and one commit, which is reached only when both
    // have been written.
    TRegistry reg;
    openSettings(reg);
    writePlacement(reg, placement, screen);
    writeProperties(reg, properties);
    reg.commit();
}

} // namespace FormStorage
