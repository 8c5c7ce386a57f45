#pragma once

// The maker's own web pages: the home-page command opens the first, and the
// first-run sample links both.

#include <QString>

namespace ProductPages {
inline const QString HomePage = QStringLiteral("http://www.halvernsoft.com/vellora/");
inline const QString OtherProgramPage = QStringLiteral("http://www.halvernsoft.com/notekeeper/");
}
