#include "sample_content.h"

#include "group_store.h"
#include "product_pages.h"
#include "registry.h"

#include <initializer_list>

namespace {

struct SampleKey {
    const char *path;
    std::initializer_list<QString> values;
};

} // namespace

void SampleContent::write(TRegistry &reg)
{
    const QString groups = GroupStore::GroupsRoot;
    const SampleKey table[] = {
        {"", {}},
        {"Sample\\",
         {QStringLiteral("<Your name>"), QStringLiteral("<Your company>"), QStringLiteral("<Your address>"),
          QStringLiteral("<Your country>"), QStringLiteral("<Your email>"), QStringLiteral("<Your homepage>"),
          QStringLiteral("<Your second email>"), QStringLiteral("<ect.>")}},
        {"Sample\\Useful URLs\\",
         {ProductPages::HomePage, QStringLiteral("http://www.debian.org/"), QStringLiteral("ftp://ftp.debian.org/"),
          QStringLiteral("http://www.jetbrains.com/"), QStringLiteral("http://www.intel.com/"),
          QStringLiteral("http://www.amd.com/"), QStringLiteral("http://www.nvidia.com/")}},
        {"Programs\\URLs\\",
         {ProductPages::HomePage, ProductPages::OtherProgramPage, QStringLiteral("http://wiki.debian.org/WebBrowsers"),
          QStringLiteral("http://www.gimp.org/")}},
        {"Bookmarks\\", {QStringLiteral("<Add your own bookmarks>")}},
        {"Bookmarks\\Search",
         {QStringLiteral("http://www.google.com/"), QStringLiteral("http://www.bing.com/"),
          QStringLiteral("http://duckduckgo.com/"), QStringLiteral("http://search.yahoo.com/"),
          QStringLiteral("http://www.ecosia.org/"), QStringLiteral("http://curlie.org/")}},
        {"Bookmarks\\Software",
         {QStringLiteral("http://sourceforge.net/"), QStringLiteral("http://www.softpedia.com/"),
          QStringLiteral("http://www.filehippo.com/"), QStringLiteral("http://download.cnet.com/"),
          QStringLiteral("http://www.majorgeeks.com/")}},
        {"Bookmarks\\News",
         {QStringLiteral("http://www.bbc.com/"), QStringLiteral("http://www.cnn.com/"),
          QStringLiteral("http://www.reuters.com/"), QStringLiteral("http://www.theguardian.com/"),
          QStringLiteral("http://www.aljazeera.com/")}},
        {"Bookmarks\\Sports",
         {QStringLiteral("http://www.espn.com/"), QStringLiteral("http://www.eurosport.com/"),
          QStringLiteral("http://www.skysports.com/"), QStringLiteral("http://www.fifa.com/")}},
        {"Bookmarks\\Entertainment",
         {QStringLiteral("http://www.aol.com/"), QStringLiteral("http://www.disney.com/"),
          QStringLiteral("http://www.tvguide.com/"), QStringLiteral("http://www.warnerbros.com/")}},
    };
    for (const SampleKey &key : table) {
        reg.OpenKey(groups + QLatin1String(key.path), true);
        qsizetype index = 0;
        for (const QString &text : key.values)
            reg.WriteString(GroupStore::dataValueName(index++), text);
    }
}
