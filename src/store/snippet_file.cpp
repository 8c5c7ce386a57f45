#include "snippet_file.h"

#include "import_file_error.h"
#include "import_text.h"
#include "store_text.h"

#include <yaml-cpp/yaml.h>

#include <string>

namespace {

// Marks count lines from 0; a node made by the library itself has none.
int lineOf(const YAML::Mark &mark)
{
    return mark.is_null() ? 1 : mark.line + 1;
}

QString reasonOf(const YAML::Exception &e)
{
    return QStringLiteral("bad YAML: %1").arg(QString::fromStdString(e.msg));
}

TSnippets readMatches(const YAML::Node &root)
{
    if (!root.IsMap() || !root["matches"])
        throw EImportFileError(lineOf(root.Mark()), QStringLiteral("no \"matches:\" list, as a match file has"));
    const YAML::Node matches = root["matches"];
    TSnippets snippets;
    if (matches.IsNull())
        return snippets;
    if (!matches.IsSequence())
        throw EImportFileError(lineOf(matches.Mark()), QStringLiteral("\"matches:\" is not a list"));
    for (const YAML::Node &entry : matches) {
        if (!entry.IsMap())
            throw EImportFileError(lineOf(entry.Mark()), QStringLiteral("an entry of \"matches:\" is not a map"));
        const YAML::Node replace = entry["replace"];
        if (!replace || replace.IsNull()) {
            ++snippets.leftOut;
            continue;
        }
        if (!replace.IsScalar())
            throw EImportFileError(lineOf(replace.Mark()), QStringLiteral("\"replace:\" holds no text"));
        snippets.items.append({lineOf(replace.Mark()), StoreText::FromUtf8(replace.Scalar())});
    }
    return snippets;
}

} // namespace

namespace SnippetFile {

TSnippets Parse(const QByteArray &file)
{
    const QByteArray text = ImportText::Decode(file).toUtf8();
    try {
        const YAML::Node root = YAML::Load(std::string(text.constData(), size_t(text.size())));
        return readMatches(root);
    } catch (const YAML::Exception &e) {
        throw EImportFileError(lineOf(e.mark), reasonOf(e));
    }
}

} // namespace SnippetFile
