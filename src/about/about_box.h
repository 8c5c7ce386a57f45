#pragma once

// The About box: the program's artwork with three pages of text over it, turned
// by a press on the pencil in the corner or on the page number, or by Space.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class THyperLink;

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *owner);

    // The page shown, 1 to 3, kept in the pencil's tag.
    int Page() const;

    // Turns to the next page, from the third back to the first; whatever pressed
    // it, with whichever button.
    void imgShiftCaptionsMouseDown();
    // Space turns the page as a press on the pencil would.
    void FormKeyPress(QChar key);

    QLabel *imgAbout = nullptr;
    QLabel *imgShiftCaptions = nullptr;
    QLabel *lblProgramAuthor = nullptr;
    QLabel *lblReleaseVersionAndDate = nullptr;
    QLabel *lblProgramNameCaption = nullptr;
    QLabel *lblReleaseDateCaption = nullptr;
    THyperLink *hrlEmail = nullptr;
    THyperLink *hrlURL = nullptr;
    QLabel *lblPage = nullptr;
    QWidget *pnlThanks = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetPage(int page);
};
