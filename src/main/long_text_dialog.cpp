#include "long_text_dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>

namespace {

constexpr QChar kParagraph(0x2029);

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

TLongTextDialog::TLongTextDialog(QWidget *parent) : QDialog(parent), m_editor(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("dlgLongText"));
    setWindowTitle(tr("Edit Data"));
    m_editor->setObjectName(QStringLiteral("edtLongText"));
    // Wrapping a line of a megabyte costs seconds a key; long lines scroll instead.
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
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
    m_editor->setPlainText(text);
    m_editor->document()->setModified(false);
    m_editor->moveCursor(QTextCursor::Start);
}

QString TLongTextDialog::text() const
{
    if (!m_editor->document()->isModified())
        return m_original;
    // The raw text keeps what the plain one changes (no-break spaces); its
    // paragraph breaks are the lines, written back as the item wrote them.
    QString raw = m_editor->document()->toRawText();
    raw.replace(kParagraph, m_lineBreak);
    return raw;
}
