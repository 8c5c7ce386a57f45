#include "long_text_dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBoundaryFinder>

#include <algorithm>


namespace {

constexpr QChar kParagraph(0x2029);

// Qt's word wrap looks ahead to the end of the word at every line it fills, so a
// run this long without a place to break costs seconds a key; such a text is
// wrapped anywhere instead, as that run would be anyway.
constexpr qsizetype kLongestWordWrapped = 10000;

qsizetype longestRunWithoutBreak(QStringView text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.data(), int(text.size()));
    qsizetype longest = 0, last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        longest = std::max(longest, at - last);
        last = at;
    }
    return longest;
}

void wrapFor(QPlainTextEdit *editor, QStringView text)
{
    const bool anywhere = longestRunWithoutBreak(text) > kLongestWordWrapped;
    editor->setWordWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Every line break typed or pasted is one paragraph, whatever kind it was.
class TLongTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool lineBreak = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
        if (!lineBreak) {
            QPlainTextEdit::keyPressEvent(event);
            return;
        }
        insertLines(QStringLiteral("\n"));
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        if (source->hasText())
            insertLines(source->text());
    }

private:
    void insertLines(const QString &text)
    {
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n|") + kParagraph));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                cursor.insertBlock();
            cursor.insertText(lines.at(i));
        }
        cursor.endEditBlock();
        if (wordWrapMode() != QTextOption::WrapAnywhere && text.size() > kLongestWordWrapped)
            wrapFor(this, cursor.block().text());
        setTextCursor(cursor);
        ensureCursorVisible();
    }
};

// The one kind of line break the text holds ("" for none); nullopt when it holds
// several kinds, or a paragraph separator, which the editor's own breaks would
// swallow.
std::optional<QString> lineBreakOf(const QString &text)
{
    QString kind;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString here;
        if (text.at(i) == QLatin1Char('\r'))
            here = i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n') ? QStringLiteral("\r\n")
                                                                                : QStringLiteral("\r");
        else if (text.at(i) == QLatin1Char('\n'))
            here = QStringLiteral("\n");
        else if (text.at(i) == kParagraph)
            return std::nullopt;
        else
            continue;
        if (!kind.isEmpty() && kind != here)
            return std::nullopt;
        kind = here;
        i += here.size() - 1;
    }
    return kind;
}

} // namespace

TLongTextDialog::TLongTextDialog(QWidget *parent) : QDialog(parent), m_editor(new TLongTextEdit(this))
{
    setObjectName(QStringLiteral("dlgLongText"));
    setWindowTitle(tr("Edit Data"));
    m_editor->setObjectName(QStringLiteral("edtLongText"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Return and Tab belong to the text; Ctrl+Return takes it from the keyboard.
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Takes the text (Ctrl+Return)"));
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QDialog::accept);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_editor, 1);
    column->addWidget(buttons);
    resize(560, 380);
}

bool TLongTextDialog::Takes(const QString &text)
{
    const std::optional<QString> lineBreak = lineBreakOf(text);
    return lineBreak && (!lineBreak->isEmpty() || text.size() > LongItem);
}

void TLongTextDialog::setText(const QString &text)
{
    m_original = text;
    m_lineBreak = lineBreakOf(text).value_or(QString());
    if (m_lineBreak.isEmpty())
        m_lineBreak = QStringLiteral("\n");
    wrapFor(m_editor, text);
    // One paragraph a line: the editor's own breaks stand for the item's.
    QString shown = text;
    if (m_lineBreak != QLatin1String("\n"))
        shown.replace(m_lineBreak, QLatin1String("\n"));
    m_editor->setPlainText(shown);
    m_editor->document()->clearUndoRedoStacks();
    m_editor->document()->setModified(false);
    m_editor->moveCursor(QTextCursor::Start);
}

QString TLongTextDialog::text() const
{
    if (!m_editor->document()->isModified())
        return m_original;
    // The raw text keeps what the plain one changes (no-break spaces); its
    // paragraph breaks are the lines, written back as the item wrote them.
    QString text = m_editor->document()->toRawText();
    return text.replace(kParagraph, m_lineBreak);
}
