/*
 * Opens targets through GIO and GLib and turns their errors into LaunchCode numbers. ShellLaunch
 * and LaunchTextEditor go through TShellLauncher::current(), which is the installed launcher or,
 * without one, the static desktop launcher here. The desktop launcher picks one of three routes by
 * the target's form: URI, application ID or program name. GLib's strings, objects and errors are
 * released within the call that obtained them.
 */
#include "shell_launch.h"

#include <QByteArray>

// GLib names a struct member "signals", which Qt's keyword would rewrite.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace {

int codeFor(const GError *error)
{
    // Error codes are plain numbers that repeat between domains, so the domain has to be checked
    // before the code means anything. A null error, or one from another domain, ends as Refused.
    if (error && error->domain == G_IO_ERROR) {
        switch (error->code) {
        case G_IO_ERROR_NOT_FOUND:
            return LaunchCode::NotFound;
        // What GIO says when neither the scheme nor the file's type has a program.
        case G_IO_ERROR_NOT_SUPPORTED:
            return LaunchCode::NoAssociation;
        case G_IO_ERROR_PERMISSION_DENIED:
            return LaunchCode::AccessDenied;
        default:
            return LaunchCode::Refused;
        }
    }
    if (error && error->domain == G_SPAWN_ERROR) {
        switch (error->code) {
        case G_SPAWN_ERROR_NOENT:
            return LaunchCode::NotFound;
        case G_SPAWN_ERROR_ACCES:
        case G_SPAWN_ERROR_PERM:
            return LaunchCode::AccessDenied;
        case G_SPAWN_ERROR_NOEXEC:
            return LaunchCode::BadFormat;
        case G_SPAWN_ERROR_NOMEM:
            return LaunchCode::OutOfMemory;
        default:
            return LaunchCode::Refused;
        }
    }
    return LaunchCode::Refused;
}

bool isApplicationId(const QString &target)
{
    // The slash test sends a path such as "/tmp/a.desktop" to the program route instead;
    // "editor.desktop" counts as an ID.
    return target.endsWith(QLatin1String(".desktop")) && !target.contains(QLatin1Char('/'));
}

class TDesktopLauncher : public TShellLauncher {
public:
    int open(const QString &target) override
    {
        if (target.isEmpty())
            return LaunchCode::NotFound;
        const QByteArray utf8 = target.toUtf8();
        GError *error = nullptr;
        bool launched = false;
        // Only the presence of a scheme matters, so the string is freed at once. "mailto:someone"
        // has one; "editor" and "editor.desktop" have none and go on to the next tests.
        if (char *scheme = g_uri_parse_scheme(utf8.constData())) {
            g_free(scheme);
            launched = g_app_info_launch_default_for_uri(utf8.constData(), nullptr, &error);
        } else if (isApplicationId(target)) {
            GDesktopAppInfo *application = g_desktop_app_info_new(utf8.constData());
            // GIO leaves out entries whose program is not installed.
            if (!application)
                return LaunchCode::NotFound;
            launched = g_app_info_launch(G_APP_INFO(application), nullptr, nullptr, &error);
            g_object_unref(application);
        } else {
            // Looked up here: a program that is not there is a refusal, not a child
            // that fails after the launch was reported as done.
            gchar *path = g_find_program_in_path(utf8.constData());
            if (!path)
                return LaunchCode::NotFound;
            // The argument vector ends with a null pointer, and its first entry is the program
            // itself. With no shell in between, spaces or quotes in the target have no special
            // meaning.
            gchar *argv[] = {path, nullptr};
            launched = g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &error);
            g_free(path);
        }
        // The error has to be read before it is freed just below; GLib sets it only when a launch
        // fails.
        const int code = launched ? LaunchCode::Launched : codeFor(error);
        if (error)
            g_error_free(error);
        return code;
    }

    TLaunchProgram textEditor() override
    {
        GAppInfo *application = g_app_info_get_default_for_type("text/plain", FALSE);
        if (!application)
            return {};
        // fromUtf8 copies both strings, so they outlive the unref. An application without an ID
        // gives a null pointer and thus an empty target, which LaunchTextEditor reports as
        // NoAssociation.
        TLaunchProgram editor{QString::fromUtf8(g_app_info_get_id(application)),
                              QString::fromUtf8(g_app_info_get_executable(application))};
        g_object_unref(application);
        return editor;
    }
};

TDesktopLauncher g_desktopLauncher;
TShellLauncher *g_installed = nullptr;

} // namespace

TShellLauncher &TShellLauncher::current()
{
    return g_installed ? *g_installed : g_desktopLauncher;
}

void TShellLauncher::install(TShellLauncher *launcher)
{
    g_installed = launcher;
}

int ShellLaunch(const QString &target)
{
    return TShellLauncher::current().open(target);
}

TEditorLaunch LaunchTextEditor()
{
    // Fetched once, so that the launcher that named the editor also starts it. The desktop
    // launcher's target is an application ID, which takes the ID route in open().
    TShellLauncher &launcher = TShellLauncher::current();
    const TLaunchProgram editor = launcher.textEditor();
    if (editor.target.isEmpty())
        return {LaunchCode::NoAssociation, QStringLiteral("text editor")};
    return {launcher.open(editor.target), editor.name.isEmpty() ? editor.target : editor.name};
}
