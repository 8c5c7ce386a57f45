#pragma once

// The maker's own web pages: the home-page command opens the first, and the
// first-run sample links both.

#include <QString>

namespace ProductPages {
inline const QString HomePage = QStringLiteral("http://www.halvernsoft.com/vellora/");
inline const QString OtherProgramPage = QStringLiteral("http://www.halvernsoft.com/notekeeper/");

// Where the mail command writes to, and the link it opens: the author's address
// with a subject ready to be filled in.
inline const QString AuthorEmail = QStringLiteral("vellora@halvernsoft.com");
inline const QString MailLink = QStringLiteral("mailto:") + AuthorEmail + QStringLiteral("?subject=[VLR] <Write subject here>");
}
