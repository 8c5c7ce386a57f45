#include "help_book.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QStringList g_installed;
QString g_language;
}

QStringList HelpBook::Places()
{
    if (!g_installed.isEmpty())
        return g_installed;
    const QStringList english{QDir::cleanPath(QCoreApplication::applicationDirPath()
                                              + QStringLiteral("/../share/vellora-manager/help/index.html")),
                              QStringLiteral(VELLORA_SOURCE_HELP_BOOK)};
    QStringList places;
    for (const QString &contents : english) {
        if (!g_language.isEmpty()) {
            const QFileInfo page(contents);
            places << page.path() + QLatin1Char('/') + g_language + QLatin1Char('/') + page.fileName();
        }
        places << contents;
    }
    return places;
}

void HelpBook::setLanguage(const QString &language)
{
    g_language = language;
}

void HelpBook::install(const QStringList &places)
{
    g_installed = places;
}

QString HelpBook::Find()
{
    for (const QString &place : Places())
        if (QFileInfo(place).isFile())
            return place;
    return {};
}
