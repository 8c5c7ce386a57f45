#include "translations.h"

#include "help_book.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString CataloguePrefix = QStringLiteral("vellora_manager_");

// Made once and kept installed; a new language replaces their contents.
QTranslator *translator(const char *name)
{
    QCoreApplication *app = QCoreApplication::instance();
    auto *found = app->findChild<QTranslator *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!found) {
        found = new QTranslator(app);
        found->setObjectName(QLatin1String(name));
    }
    return found;
}

// "zh-Hans-CN" names the catalogue "zh_CN", "de-AT" the catalogue "de". A
// Traditional Chinese locale has none, rather than the Simplified one.
QStringList catalogueNames(const QLocale &locale)
{
    const QString language = QLocale::languageToCode(locale.language());
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalChineseScript)
        return {};
    return {language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory()), language};
}

QString catalogueFile(const QString &name)
{
    for (const QString &folder : Translations::Folders()) {
        const QString file = folder + QLatin1Char('/') + CataloguePrefix + name + QStringLiteral(".qm");
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

} // namespace

QStringList Translations::Languages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
            QStringLiteral("ru"), QStringLiteral("zh_CN"), QStringLiteral("ja")};
}

QStringList Translations::Folders()
{
    return {QDir::cleanPath(QCoreApplication::applicationDirPath()
                            + QStringLiteral("/../share/vellora-manager/translations")),
            QStringLiteral(VELLORA_BUILD_TRANSLATIONS)};
}

QString Translations::load(const QStringList &languages)
{
    QTranslator *program = translator("velloraTranslator");
    QTranslator *qt = translator("qtTranslator");
    QCoreApplication::removeTranslator(program);
    QCoreApplication::removeTranslator(qt);
    for (const QString &language : languages) {
        const QLocale locale(language);
        // English ends the search, "C" too: English is the program's own. A name
        // QLocale does not know is passed over.
        if (locale.language() == QLocale::English || language == QLatin1String("C")
            || language == QLatin1String("POSIX"))
            break;
        if (locale.language() == QLocale::C)
            continue;
        for (const QString &name : catalogueNames(locale)) {
            const QString file = catalogueFile(name);
            if (file.isEmpty() || !program->load(file))
                continue;
            QCoreApplication::installTranslator(program);
            // Qt's own words in its standard boxes and dialogs; missing, they stay English.
            if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(qt);
            HelpBook::setLanguage(name);
            return name;
        }
    }
    HelpBook::setLanguage(QString());
    return {};
}
