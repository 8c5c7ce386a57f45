#pragma once

// What the About box says of the program: its author, its release, and the people
// it thanks. The home page and the author's address are the product's pages.

#include <QString>
#include <QStringList>

namespace AboutTexts {
inline const QString ProgramAuthor = QStringLiteral("Tomas Halvern");
// "Version " + the package's version (CMake's PROJECT_VERSION) + " - " + the release date in English.
inline const QString ReleaseVersionAndDate = QStringLiteral("Version " VELLORA_VERSION " - December 22, 2026");
inline const QStringList Thanked{QStringLiteral("Mira Ostrand"), QStringLiteral("Jonas Pell"),
                                 QStringLiteral("Aiko Tanabe")};
// The subject the About box's mail link fills in.
inline const QString MailSubject = QStringLiteral("?subject=[VLR] <write subject here>");
} // namespace AboutTexts
