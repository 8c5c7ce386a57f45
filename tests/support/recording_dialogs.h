#pragma once

// Message boxes that only write down what they were asked to show.

#include <QStringList>

#include "dialogs.h"

class TRecordingDialogs : public TDialogs {
public:
    TRecordingDialogs() { TDialogs::install(this); }
    ~TRecordingDialogs() override { TDialogs::install(nullptr); }
    void showError(QWidget *, const QString &text) override { errors.append(text); }
    void showMessage(QWidget *, const QString &text) override { messages.append(text); }
    bool confirm(QWidget *, const QString &text) override
    {
        questions.append(text);
        return answerYes;
    }

    std::optional<QString> askCustomCharacter(QWidget *, const QString &current) override
    {
        customShown.append(current);
        return customAnswer;
    }

    std::optional<QString> editLongText(QWidget *, const QString &text) override
    {
        longTextsShown.append(text);
        return longTextAnswer;
    }

    QStringList errors;
    QStringList longTextsShown;
    std::optional<QString> longTextAnswer;
    QStringList customShown;
    std::optional<QString> customAnswer;
    QStringList messages;
    QStringList questions;
    bool answerYes = true;
};
