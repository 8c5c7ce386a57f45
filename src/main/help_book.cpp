/*
 * Finds the help book by taking the first listed place that is a file, not a directory;
 * g_installed, unless empty, replaces the default list of places.
 */
#include "help_book.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QStringList g_installed;
}

QStringList HelpBook::Places()
{
    if (!g_installed.isEmpty())
        return g_installed;
    return {QDir::cleanPath(QCoreApplication::applicationDirPath()
                            + QStringLiteral("/../share/vellora-manager/help/index.html")),
            QStringLiteral(VELLORA_SOURCE_HELP_BOOK)};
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
