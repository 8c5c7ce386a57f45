/*
 * Places a label and an optional button by hand in a strip of fixed height, again on each resize:
 * the label gets the width that the button leaves.
 */
#include "caption_panel.h"

#include <QLabel>
#include <QToolButton>

TCaptionPanel::TCaptionPanel(const QString &name, const QString &caption, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    setFixedHeight(19);
    // A header strip a shade apart from the view below it.
    setAutoFillBackground(true);
    QPalette strip = palette();
    strip.setColor(QPalette::Window, strip.color(QPalette::Window).darker(106));
    setPalette(strip);
    setFrameShape(QFrame::NoFrame);
    m_label = new QLabel(caption, this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setIndent(4);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TCaptionPanel::setCaption(const QString &caption)
{
    m_label->setText(caption);
}

QString TCaptionPanel::caption() const
{
    return m_label->text();
}

// The panel becomes the button's parent and so its owner. The layout runs at once, since no resize
// need follow; resizeEvent ignores its argument, so null will do.
void TCaptionPanel::setButton(QToolButton *button)
{
    m_button = button;
    button->setParent(this);
    resizeEvent(nullptr);
}

void TCaptionPanel::resizeEvent(QResizeEvent *)
{
    // In a strip of 200 a button of 15 leaves the label 181 and starts at 183.
    const int buttonWidth = m_button ? m_button->width() + 4 : 0;
    m_label->setGeometry(0, 0, std::max(0, width() - buttonWidth), height());
    if (m_button)
        m_button->move(width() - m_button->width() - 2, 2);
}
