#pragma once

// Where the main window's toolbars were: one key per toolbar below ToolbarsKey,
// named after the toolbar. Widget-free; the window maps dock names onto its docks.

#include <QList>
#include <QString>

#include <optional>
#include <utility>

#include "store_paths.h"

struct ToolbarPosition {
    bool visible = true;
    QString dockedTo;  // dock name, "+" floating, "" on a dock that doesn't allow dragging
    int dockRow = 0, dockPos = 0;
    int floatLeft = 0, floatTop = 0, floatRightX = 0;
};

// What Load found. Values without a usable number are nullopt, so the toolbar keeps
// its own; the floating rectangle's numbers read as 0 instead, all three of them when
// the width they give is beyond the range of int.
struct SavedToolbarPosition {
    std::optional<bool> visible;
    QString dockedTo;
    std::optional<int> dockRow, dockPos;
    int floatLeft = 0, floatTop = 0, floatRightX = 0;
};

namespace ToolbarPositions {

// The key whose subkeys are the toolbars.
inline const QString &ToolbarsKey = StorePaths::ToolbarsKey;
constexpr int Revision = 2;

// Decimal, or hexadecimal after "0x", either with an optional sign and surrounding
// blanks; nullopt when unreadable or out of the range of int.
std::optional<int> parseInteger(const QString &text);

// Saves each toolbar in its key (created when missing), all in one accessor. A name
// that is empty or holds a "\" throws ERegistryException and nothing is saved.
void save(const QList<std::pair<QString, ToolbarPosition>> &toolbars);
// nullopt when the toolbar has no key or its "Rev" isn't Revision.
std::optional<SavedToolbarPosition> load(const QString &toolbarName);

} // namespace ToolbarPositions
