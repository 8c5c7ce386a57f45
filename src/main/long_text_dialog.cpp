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

#include <vector>

namespace {

constexpr QChar kParagraph(0x2029);
// Marks a paragraph that only continues the line before it: shown apart, not
// a line break of the item.
constexpr int kContinues = QTextFormat::UserProperty + 1;

bool continues(const QTextBlock &block)
{
    return block.blockFormat().boolProperty(kContinues);
}

// Whatever breaks a line here breaks it for real: a continuation's mark, which a
// new paragraph would inherit, is not passed on.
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
            if (i > 0) {
                QTextBlockFormat format = cursor.blockFormat();
                format.clearProperty(kContinues);
                cursor.insertBlock(format);
            }
            cursor.insertText(lines.at(i));
        }
        cursor.endEditBlock();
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
    // Wrapping at words costs seconds a key in a long line without spaces.
    m_editor->setWordWrapMode(QTextOption::WrapAnywhere);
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
    // Long lines go in pieces of their own, marked as continuing the line.
    QString shown;
    std::vector<bool> continuing;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r');
        if (!end && i - lineStart < LongTextPiece)
            continue;
        if (!end && (text.at(i).isLowSurrogate()))
            continue; // never between the halves of a character
        if (!end) {
            shown += QStringView(text).sliced(lineStart, i - lineStart);
            shown += QLatin1Char('\n');
            continuing.push_back(true);
            lineStart = i;
            continue;
        }
        shown += QStringView(text).sliced(lineStart, i - lineStart);
        if (i == text.size())
            break;
        const qsizetype breakLength = text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n') ? 2 : 1;
        shown += QLatin1Char('\n');
        continuing.push_back(false);
        i += breakLength - 1;
        lineStart = i + 1;
    }
    m_editor->setPlainText(shown);
    QTextBlock block = m_editor->document()->begin().next();
    QTextBlockFormat mark;
    mark.setProperty(kContinues, true);
    for (bool piece : continuing) {
        if (piece)
            QTextCursor(block).mergeBlockFormat(mark);
        block = block.next();
    }
    m_editor->document()->clearUndoRedoStacks();
    m_editor->document()->setModified(false);
    m_editor->moveCursor(QTextCursor::Start);
}

QString TLongTextDialog::text() const
{
    if (!m_editor->document()->isModified())
        return m_original;
    // The raw text keeps what the plain one changes (no-break spaces); its
    // paragraph breaks are the lines, written back as the item wrote them, but
    // for those that only continue a long line.
    const QString raw = m_editor->document()->toRawText();
    QString text;
    text.reserve(raw.size());
    QTextBlock block = m_editor->document()->begin();
    qsizetype from = 0;
    for (;;) {
        const qsizetype to = raw.indexOf(kParagraph, from);
        text += QStringView(raw).sliced(from, (to < 0 ? raw.size() : to) - from);
        if (to < 0)
            break;
        block = block.next();
        if (!continues(block))
            text += m_lineBreak;
        from = to + 1;
    }
    return text;
}
