#pragma once

// The main window's settings in the store: its placement and the listed properties
// of its components, as texts under one key. Widget-free, so the window decides how
// the values map onto its controls.

#include <QHash>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

#include "store_paths.h"
#include "store_text.h"

namespace FormStorage {

// The key that holds the settings: the product key itself.
inline const QString &SettingsKey = StorePaths::ProductKey;

// "mitStayOnTop.Checked" -> "mitStayOnTop_Checked"
QString propertyValueName(const QString &entry);
// Removes characters with codes 0..32 from both ends.
using StoreText::trimBlanks;
// "True" / "False"
QString boolText(bool value);
// "true"/"false" in any case, after trimBlanks; any other word gives nullopt.
std::optional<bool> parseBool(const QString &text);
// Decimal, after trimBlanks; anything that isn't a number (an empty text too) gives 0.
int parseInt(const QString &text);

struct Property {
    QString entry;  // "component.Property"
    QString text;   // in its text form: boolText, decimal or the string itself
};

// Writes every property (text trimmed) to SettingsKey in one accessor.
void writeProperties(const QList<Property> &properties);
// The trimmed texts of those entries that have a string value; the others are absent.
QHash<QString, QString> readProperties(const QStringList &entries);

struct Placement {
    int flags = 0;
    int showCmd = 1;
    QPoint minPosition{-1, -1};
    QPoint maxPosition{-1, -1};
    int left = 0, top = 0, right = 0, bottom = 0;  // the normal rectangle, right/bottom exclusive
    bool visible = false;
};

// "NormPos" -> "NormPos(1280x1024)"
QString resolutionValueName(const QString &name, const QSize &screen);

// Writes the placement under the plain names and the names for this resolution.
void writePlacement(const Placement &placement, const QSize &screen);
// The placement to apply, or nullopt when nothing is to be restored: neither position
// value exists, or the normal rectangle isn't at least one unit wide or has a width or
// height beyond the range of int. Values for this resolution win over the plain ones.
// Numbers that are missing take their defaults: from `current` for Flags and NormPos,
// -1 for MinMaxPos. ShowCmd and Visible are never read back; they come from `current`.
std::optional<Placement> readPlacement(const QSize &screen, const Placement &current);

// The placement, then the properties, in one accessor: a save is all or nothing.
void writeSettings(const Placement &placement, const QSize &screen, const QList<Property> &properties);

} // namespace FormStorage
