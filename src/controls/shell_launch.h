#pragma once

// Opening a target with the desktop's default program: a URL in the browser, a
// mailto: link in the mail program, a program by its name. The result is a number
// above 32 when the desktop took the launch, else one of the failure codes below.

#include <QString>

namespace LaunchCode {
// Any number above 32 means success; this is the one the desktop's launcher gives.
constexpr int Launched = 42;
constexpr int NotFound = 2;      // the program or file is not there
constexpr int AccessDenied = 5;  // it is there but may not be run or read
constexpr int OutOfMemory = 8;
constexpr int BadFormat = 11;    // it is not a program that can be run
constexpr int NoAssociation = 31; // no program takes the target's type
constexpr int Refused = 32;      // any other refusal
} // namespace LaunchCode

// A program as the launcher starts it, with the name a message shows for it.
struct TLaunchProgram {
    QString target;
    QString name;
};

// What opens targets: the desktop's default programs unless a test put its own
// in place (as TDialogs is replaced).
class TShellLauncher {
public:
    virtual ~TShellLauncher() = default;
    // A target with a URI scheme goes to the program the desktop associates with
    // it; the ID of an installed application ("name.desktop") starts that
    // application as its menu entry would; any other target is a program, looked
    // for on PATH and started with no arguments. Never through a shell.
    virtual int open(const QString &target) = 0;
    // The application the desktop opens plain text with, by its ID, named by its
    // executable; an empty target when there is none.
    virtual TLaunchProgram textEditor() = 0;

    static TShellLauncher &current();
    // Puts `launcher` in place (not owned); nullptr brings the desktop's back.
    static void install(TShellLauncher *launcher);
};

int ShellLaunch(const QString &target);

// Starts the desktop's default text editor with no file. `program` names what
// was tried, for a failure text: the editor's executable, or "text editor" when
// the desktop has none.
struct TEditorLaunch {
    int code = LaunchCode::Refused;
    QString program;
};
TEditorLaunch LaunchTextEditor();
