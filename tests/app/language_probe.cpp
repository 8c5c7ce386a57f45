// Prints the language the program's loading picks from this process's
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); an empty line for English.

#include "translations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%s\n", qPrintable(Translations::load()));
    return 0;
}
