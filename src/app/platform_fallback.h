#pragma once

#include <QString>
#include <QStringList>

// Qt aborts when the platform plugin it is asked for is missing, as the Wayland one
// is on a machine without qt6-wayland. Decided before QApplication exists: with an
// X display at hand the program starts on X11 instead, and says so.
namespace PlatformFallback {

struct TEnvironment {
    QString qpaPlatform;    // QT_QPA_PLATFORM
    QString sessionType;    // XDG_SESSION_TYPE
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString display;        // DISPLAY
    bool platformArgument = false; // -platform on the command line: the user's choice
};

struct TDecision {
    QString useInstead; // the platform to set in QT_QPA_PLATFORM; empty: leave it
    QString message;    // for stderr; empty when nothing is wrong
    bool canStart = true;
};

// The folders Qt looks for platform plugins in, from the environment and Qt's own.
QStringList platformPluginDirs();

// True when one of the plugins in the folders provides the platform `name`.
bool hasPlatformPlugin(const QString &name, const QStringList &dirs);

TDecision decide(const TEnvironment &env, const QStringList &pluginDirs);

// Reads the environment and the command line, sets QT_QPA_PLATFORM when falling back
// and prints the message; false when the program cannot start at all.
bool prepare(int argc, char **argv);

} // namespace PlatformFallback
