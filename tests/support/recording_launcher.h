#pragma once

// A launcher that only writes down what it was asked to open and answers with the
// code the test chose.

#include <QStringList>

#include "shell_launch.h"

class TRecordingLauncher : public TShellLauncher {
public:
    TRecordingLauncher() { TShellLauncher::install(this); }
    ~TRecordingLauncher() override { TShellLauncher::install(nullptr); }
    int open(const QString &target) override
    {
        opened.append(target);
        return answer;
    }
    TLaunchProgram textEditor() override { return editor; }

    QStringList opened;
    int answer = LaunchCode::Launched;
    TLaunchProgram editor{QStringLiteral("org.example.Editor.desktop"), QStringLiteral("example-editor")};
};
