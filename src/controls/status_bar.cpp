#include "status_bar.h"

#include <QLabel>
#include <QPainter>

TUStatusBar::TUStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setFixedHeight(19);
    // The panels are placed by hand in resizeEvent, not by the status bar's layout.
    m_panel0 = new QLabel(this);
    m_panel0->setObjectName(QStringLiteral("panel0"));
    m_panel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel0->setIndent(2);
    m_panel0->setTextFormat(Qt::PlainText);
    layoutPanels();
}

void TUStatusBar::setPanelText(int panel, const QString &text)
{
    switch (panel) {
    case 0:
        m_reason.clear();
        showInPanel0(text);
        break;
    case 1:
        m_panel1Text = text;
        break;
    case 2:
        m_panel2Text = text;
        update(panelRect(2));
        break;
    default:
        break;
    }
}

QString TUStatusBar::panelText(int panel) const
{
    switch (panel) {
    case 0:
        return m_panel0Text;
    case 1:
        return m_panel1Text;
    case 2:
        return m_panel2Text;
    default:
        return QString();
    }
}

QRect TUStatusBar::panelRect(int panel) const
{
    // At a width of 400 panel 0 gets 295, panel 1 starts at 295 and panel 2 at 315. Below 105
    // panel 0 stays at zero and panel 2 runs past the right edge.
    const int panel0Width = std::max(0, width() - Panel1Width - Panel2Width);
    switch (panel) {
    case 0:
        return QRect(0, 0, panel0Width, height());
    case 1:
        return QRect(panel0Width, 0, Panel1Width, height());
    case 2:
        return QRect(panel0Width + Panel1Width, 0, Panel2Width, height());
    default:
        return QRect();
    }
}

void TUStatusBar::setPanel1Control(QWidget *control)
{
    m_panel1Control = control;
    // The bar becomes the control's owner. Qt hides a widget whose parent changes, so showing it
    // is left to the caller.
    control->setParent(this);
    layoutPanels();
}

void TUStatusBar::setPanel2Picture(const QPixmap &picture)
{
    m_panel2Picture = picture;
    update(panelRect(2));
}

void TUStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    layoutPanels();
}

void TUStatusBar::showReason(const QString &reason)
{
    m_reason = reason;
    m_reasonAge.start();
    showInPanel0(reason);
    emit reasonShown(reason);
}

void TUStatusBar::releaseReason()
{
    m_reason.clear();
}

void TUStatusBar::showHint(const QString &hint, const QString &rest)
{
    if (hint.isEmpty()) {
        showInPanel0(m_reason.isEmpty() ? rest : m_reason);
        return;
    }
    // Passing over the controls must not wipe a reason before it could be read.
    if (!m_reason.isEmpty() && m_reasonAge.elapsed() < m_hintHold)
        return;
    showInPanel0(hint);
}

void TUStatusBar::showInPanel0(const QString &text)
{
    m_panel0Text = text;
    updatePanel0();
}

void TUStatusBar::updatePanel0()
{
    const int room = m_panel0->contentsRect().width() - m_panel0->indent();
    const QString shown = m_panel0->fontMetrics().horizontalAdvance(m_panel0Text) > room
                              ? m_panel0->fontMetrics().elidedText(m_panel0Text, Qt::ElideMiddle, std::max(0, room))
                              : m_panel0Text;
    m_panel0->setText(shown);
    m_panel0->setToolTip(shown != m_panel0Text ? m_panel0Text : QString());
}

void TUStatusBar::layoutPanels()
{
    m_panel0->setGeometry(panelRect(0));
    updatePanel0();
    if (m_panel1Control)
        m_panel1Control->move(panelRect(0).width() + 2, std::max(0, (height() - m_panel1Control->height()) / 2));
}

void TUStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect rect = panelRect(2);
    painter.fillRect(rect, palette().color(QPalette::Button));
    QFont font = this->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(7);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const int textHeight = painter.fontMetrics().height();
    const int y = rect.top() + (rect.height() - textHeight) / 2 + 1;
    // The text starts 19 pixels in, clear of a picture 16 pixels wide drawn from one pixel left of
    // the panel.
    painter.drawText(QRect(rect.left() + 19, y, rect.width() - 19, textHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     m_panel2Text);
    if (!m_panel2Picture.isNull())
        painter.drawPixmap(rect.left() - 1, rect.top() + (rect.height() - 16) / 2, m_panel2Picture);
}
