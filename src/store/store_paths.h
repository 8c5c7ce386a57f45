#pragma once

// Where the product keeps what it keeps: its key in the store, the keys below it, and
// the folder of the store file below the user's configuration folder.

#include <QString>

namespace StorePaths {

// "\Software\Halvernsoft\Vellora Manager": the settings live in the key itself.
inline const QString ProductKey = QStringLiteral("\\Software\\Halvernsoft\\Vellora Manager");
// With the trailing "\", so a group's name is appended as it is.
inline const QString GroupsKey = ProductKey + QStringLiteral("\\Groups\\");
inline const QString ToolbarsKey = ProductKey + QStringLiteral("\\Toolbars");

inline const QString StoreFolder = QStringLiteral("Halvernsoft/Vellora Manager");

} // namespace StorePaths
