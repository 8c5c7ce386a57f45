#pragma once

// Where the help book is: installed with the program, or in the source tree when
// the program runs from its build tree.

#include <QStringList>

namespace HelpBook {

// The places the book is looked for, in order: "<bin>/../share/vellora-manager/
// help/index.html" beside the executable, then the source tree's copy; with a
// language set, each folder's contents in that language ("de/index.html", which
// links the English pages) comes before its English one.
QStringList Places();
// The language of the contents page looked for first, as the catalogues name it
// ("de", "zh_CN"); empty for English only.
void setLanguage(const QString &language);
// Puts `places` in place of the program's own; an empty list brings them back.
void install(const QStringList &places);

// The first of the places that exists; empty when none does.
QString Find();

} // namespace HelpBook
