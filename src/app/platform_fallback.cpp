#include "platform_fallback.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <cstdio>
#include <cstring>

namespace PlatformFallback {

namespace {

QString environment(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// The platforms Qt will try, in its order: QT_QPA_PLATFORM's list ("a;b", each name
// before its ":options"), else the session's Wayland. Empty when Qt's default (xcb,
// which comes with Qt's GUI library itself) is what it will take.
QStringList requestedPlatforms(const TEnvironment &env)
{
    QStringList names;
    if (!env.qpaPlatform.isEmpty()) {
        for (const QString &entry : env.qpaPlatform.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            names << entry.section(QLatin1Char(':'), 0, 0).trimmed();
    } else if (env.sessionType == QLatin1String("wayland") || !env.waylandDisplay.isEmpty()) {
        names << QStringLiteral("wayland");
    }
    names.removeAll(QString());
    return names;
}

} // namespace

QStringList platformPluginDirs()
{
    QStringList dirs;
    for (const QString &dir : environment("QT_QPA_PLATFORM_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs << dir;
    for (const QString &dir : environment("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        dirs << dir + QStringLiteral("/platforms");
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    // Qt also looks beside the program.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        dirs << QFileInfo(self.canonicalFilePath()).path() + QStringLiteral("/platforms");
    return dirs;
}

bool hasPlatformPlugin(const QString &name, const QStringList &dirs)
{
    for (const QString &path : dirs) {
        const QDir dir(path);
        for (const QFileInfo &file : dir.entryInfoList({QStringLiteral("*.so")}, QDir::Files)) {
            // Read from the file's metadata; the plugin is not loaded.
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            const QJsonArray keys = meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const QJsonValue &key : keys)
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return true;
        }
    }
    return false;
}

TDecision decide(const TEnvironment &env, const QStringList &pluginDirs)
{
    TDecision decision;
    if (env.platformArgument)
        return decision;
    const QStringList requested = requestedPlatforms(env);
    if (requested.isEmpty())
        return decision;
    for (const QString &name : requested)
        if (hasPlatformPlugin(name, pluginDirs))
            return decision;
    const bool wayland = requested.first().startsWith(QLatin1String("wayland"));
    const QString missing = QStringLiteral("the Qt platform plugin \"%1\" is missing%2")
                                .arg(requested.join(QStringLiteral("\", \"")),
                                     wayland ? QStringLiteral(" (Debian package qt6-wayland)") : QString());
    if (env.display.isEmpty()) {
        decision.canStart = false;
        decision.message = QStringLiteral("%1, and there is no X display (DISPLAY) to start on instead").arg(missing);
        return decision;
    }
    if (!hasPlatformPlugin(QStringLiteral("xcb"), pluginDirs)) {
        decision.canStart = false;
        decision.message = QStringLiteral("%1, and so is the one for X11 (\"xcb\")").arg(missing);
        return decision;
    }
    decision.useInstead = QStringLiteral("xcb");
    decision.message = QStringLiteral("%1: starting on X11 (DISPLAY=%2) instead%3")
                           .arg(missing, env.display,
                                wayland ? QStringLiteral(", where only X11 programs can be typed into") : QString());
    return decision;
}

bool prepare(int argc, char **argv)
{
    TEnvironment env;
    env.qpaPlatform = environment("QT_QPA_PLATFORM");
    env.sessionType = environment("XDG_SESSION_TYPE");
    env.waylandDisplay = environment("WAYLAND_DISPLAY");
    env.display = environment("DISPLAY");
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (!std::strcmp(argv[i], "-platform") || !std::strcmp(argv[i], "--platform"))
            env.platformArgument = true;
    const TDecision decision = decide(env, platformPluginDirs());
    if (!decision.message.isEmpty())
        std::fprintf(stderr, "vellora-manager: %s\n", qPrintable(decision.message));
    if (!decision.useInstead.isEmpty())
        qputenv("QT_QPA_PLATFORM", decision.useInstead.toLocal8Bit());
    return decision.canStart;
}

} // namespace PlatformFallback
