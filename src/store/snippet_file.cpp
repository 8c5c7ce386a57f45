#include "snippet_file.h"

#include "import_file_error.h"
#include "import_text.h"
#include "store_text.h"

#include <QCoreApplication>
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
    return QCoreApplication::translate("ImportFileError", "bad YAML: %1").arg(QString::fromStdString(e.msg));
}

// YAML reads every line break as a line feed; the parser only knows LF and CR LF,
// and would take a file with CR line ends for one line.
std::string withLineFeeds(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const qsizetype length = ImportText::lineBreakAt(text, i)) {
            out += QLatin1Char('\n');
            i += length - 1;
        } else {
            out += text[i];
        }
    }
    return out.toStdString();
}

Snippets readMatches(const YAML::Node &root)
{
    if (!root.IsMap() || !root["matches"])
        throw ImportFileError(
            lineOf(root.Mark()),
            QCoreApplication::translate("ImportFileError", "no \"matches:\" list, as a match file has"));
    const YAML::Node matches = root["matches"];
    Snippets snippets;
    if (matches.IsNull())
        return snippets;
    if (!matches.IsSequence())
        throw ImportFileError(lineOf(matches.Mark()),
                              QCoreApplication::translate("ImportFileError", "\"matches:\" is not a list"));
    for (const YAML::Node &entry : matches) {
        if (!entry.IsMap())
            throw ImportFileError(
                lineOf(entry.Mark()),
                QCoreApplication::translate("ImportFileError", "an entry of \"matches:\" is not a map"));
        const YAML::Node replace = entry["replace"];
        if (!replace || replace.IsNull()) {
            ++snippets.leftOut;
            continue;
        }
        if (!replace.IsScalar())
            throw ImportFileError(lineOf(replace.Mark()),
                                  QCoreApplication::translate("ImportFileError", "\"replace:\" holds no text"));
        snippets.items.append({lineOf(replace.Mark()), StoreText::fromUtf8(replace.Scalar())});
    }
    return snippets;
}

} // namespace

namespace SnippetFile {

Snippets parse(const QByteArray &file)
{
    const std::string text = withLineFeeds(ImportText::decode(file));
    try {
        const YAML::Node root = YAML::Load(text);
        // The parser takes a quote left open at the end of a file that ends in a line
        // break for closed there; without the break it sees the open quote.
        const std::size_t end = text.find_last_not_of('\n');
        if (end != std::string::npos && end + 1 < text.size()) {
            try {
                YAML::Load(text.substr(0, end + 1));
            } catch (const YAML::Exception &e) {
                if (e.msg == YAML::ErrorMsg::EOF_IN_SCALAR)
                    throw;
            }
        }
        return readMatches(root);
    } catch (const YAML::Exception &e) {
        throw ImportFileError(lineOf(e.mark), reasonOf(e));
    }
}

} // namespace SnippetFile
