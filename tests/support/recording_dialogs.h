/*
 * Stands in for the program's dialogs: each request is appended to a list and answered at once
 * from a field the test set beforehand, so nothing blocks on a user. The object installs itself on
 * construction and uninstalls on destruction, so it must live as long as the code under test may
 * open a dialog. Optional answers are empty until a test fills them, and an answer stays in force
 * for later calls too.
 */
#pragma once

// Message boxes that only write down what they were asked to show.

#include <QList>
#include <QStringList>

#include <memory>
#include <utility>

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

    std::optional<QKeySequence> askShortcut(QWidget *, const QKeySequence &current) override
    {
        shortcutShown.append(current);
        return shortcutAnswer;
    }
    std::optional<QString> askCustomCharacter(QWidget *, const QString &current) override
    {
        customShown.append(current);
        return customAnswer;
    }

    std::optional<QString> askOpenFile(QWidget *, const QString &caption, const QString &folder,
                                       const QString &filter) override
    {
        fileCaptions.append(caption);
        fileFolders.append(folder);
        fileFilters.append(filter);
        return openAnswer;
    }
    std::optional<QString> askSaveFile(QWidget *, const QString &caption, const QString &folder,
                                       const QString &suggested, const QString &filter) override
    {
        // Open and save requests share the caption, folder and filter lists in call order, while
        // suggestedNames grows for saves only. After one open and one save, the save's caption is
        // at index 1 but its suggested name at index 0.
        fileCaptions.append(caption);
        fileFolders.append(folder);
        fileFilters.append(filter);
        suggestedNames.append(suggested);
        return saveAnswer;
    }
    std::optional<TCsvColumnChoice> askCsvColumn(QWidget *, const QString &fileName, qsizetype columns,
                                                 const QList<QStringList> &firstRows) override
    {
        csvColumnsAsked.append({fileName, columns, firstRows});
        return csvColumnAnswer;
    }

    // Answers Cancel once done reaches cancelAt (never when negative).
    class TRecordingProgress : public TProgressBox {
    public:
        explicit TRecordingProgress(TRecordingDialogs &owner) : m_owner(owner) {}
        bool advance(qsizetype done, qsizetype total) override
        {
            m_owner.progressSteps.append({done, total});
            // The step is recorded before the answer, so the refused one is in the list as well.
            // With cancelProgressAt = 50, steps at 0 and 49 go on and 50 is refused; with 0 the
            // very first step is.
            return m_owner.cancelProgressAt < 0 || done < m_owner.cancelProgressAt;
        }

    private:
        TRecordingDialogs &m_owner;
    };
    std::unique_ptr<TProgressBox> openProgress(QWidget *, const QString &text) override
    {
        progressTexts.append(text);
        // The caller owns the box, but the box writes into this object's progressSteps through a
        // reference, so it must be gone before this object is.
        return std::make_unique<TRecordingProgress>(*this);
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
    QList<QKeySequence> shortcutShown;
    std::optional<QKeySequence> shortcutAnswer;
    QStringList messages;
    QStringList questions;
    bool answerYes = true;
    QStringList fileCaptions;
    QStringList fileFolders;
    QStringList suggestedNames;
    QStringList fileFilters;
    struct TCsvColumnQuestion {
        QString fileName;
        qsizetype columns;
        QList<QStringList> firstRows;
    };
    QList<TCsvColumnQuestion> csvColumnsAsked;
    std::optional<TCsvColumnChoice> csvColumnAnswer;
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    QStringList progressTexts;
    QList<std::pair<qsizetype, qsizetype>> progressSteps;
    qsizetype cancelProgressAt = -1;
};
