#pragma once

// The program's catalogues and Qt's own, for the user's language.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace Translations {

// The languages the program speaks besides English, as its catalogues name them.
QStringList Languages();

// The folders the program's catalogues are looked for in, in order: installed
// beside the program ("<bin>/../share/vellora-manager/translations"), then the
// build tree's, where a program that is not installed finds them.
QStringList Folders();

// Puts the catalogues of the first of `languages` (as QLocale::uiLanguages()
// gives them: "de-DE", "zh-Hans-CN", "en") that is English or has a catalogue in
// place of any loaded before; with none, the program speaks English. Returns
// the catalogue's language ("de", "zh_CN"), empty for English.
QString load(const QStringList &languages = QLocale::system().uiLanguages());

} // namespace Translations
