#pragma once

// Where the help book is: installed with the program, or in the source tree when
// the program runs from its build tree.

#include <QStringList>

namespace HelpBook {

// The places the book is looked for, in order: "<bin>/../share/vellora-manager/
// help/index.html" beside the executable, then the source tree's copy.
QStringList Places();
// Puts `places` in place of the program's own; an empty list brings them back.
void install(const QStringList &places);

// The first of the places that exists; empty when none does.
QString Find();

} // namespace HelpBook
