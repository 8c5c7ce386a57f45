#pragma once

// The desktop's permission to type, kept between runs: the restore token that
// the desktop handed out when the user last approved, under the settings key.

#include <QString>

namespace RemoteInputSettings {

inline const QString TokenValueName = QStringLiteral("RemoteDesktopRestoreToken");

// Empty when none was kept.
QString readRestoreToken();
// An empty token removes the value.
void writeRestoreToken(const QString &token);

} // namespace RemoteInputSettings
