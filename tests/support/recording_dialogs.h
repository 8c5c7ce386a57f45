#pragma once

// Message boxes that only write down what they were asked to show.

#include <QStringList>

#include "dialogs.h"

class TRecordingDialogs : public TDialogs {
public:
    TRecordingDialogs() { TDialogs::install(this); }
    ~TRecordingDialogs() override { TDialogs::install(nullptr); }
    void showError(QWidget *, const QString &text) override { errors.append(text); }

    QStringList errors;
};
