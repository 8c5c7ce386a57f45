#pragma once

// The match files of text expanders, in YAML: a "matches:" list whose entries carry a
// trigger and the text it expands to under "replace:".

#include "group_import.h"

#include <QByteArray>
#include <QList>

struct Snippets {
    // Each "replace:" text, in file order.
    QList<ImportItem> items;
    // Entries without one (forms, images, rich text), which no item can stand for.
    qsizetype leftOut = 0;
};

namespace SnippetFile {

// Triggers, variables and every other key are not carried. Throws ImportFileError
// naming the first wrong line: YAML the parser refuses, an invalid encoding, a file
// without a "matches:" list, an entry that isn't a map or a "replace:" that isn't a text.
Snippets parse(const QByteArray &file);

} // namespace SnippetFile
