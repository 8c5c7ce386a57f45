#pragma once

// The editor for items the in-place line editor serves badly: long ones, and those
// holding line breaks. A plain text editor in a dialog; what it hands back is the
// item exactly as it was unless the user changed it.

#include <QDialog>

#include <optional>

class QPlainTextEdit;

class TLongTextDialog : public QDialog {
    Q_OBJECT

public:
    explicit TLongTextDialog(QWidget *parent = nullptr);

    // Longer than this, an item is edited here rather than in place.
    static constexpr qsizetype LongItem = 2000;
    // True for items this dialog edits: long ones or those with line breaks, as long
    // as every line break in them is of one kind, which an edit can then keep.
    static bool Takes(const QString &text);

    void setText(const QString &text);
    QString text() const;
    QPlainTextEdit *editor() const { return m_editor; }

private:
    QPlainTextEdit *m_editor;
    QString m_original;
    QString m_lineBreak = QStringLiteral("\n");
};
