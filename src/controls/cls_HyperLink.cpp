#include "cls_HyperLink.h"

#include "shell_launch.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// One custom prefix for every label of the program.
QString g_customPrefix;

// Serves while nothing is installed. An installed clipboard is only pointed to, so it must outlive
// its use here or be replaced with nullptr first.
TLinkClipboard g_systemClipboard;
TLinkClipboard *g_installedClipboard = nullptr;

} // namespace

bool TLinkClipboard::setText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    // Qt says nothing of a refusal; what the clipboard then holds does.
    return clipboard->text() == text;
}

void TLinkClipboard::showFailure(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

TLinkClipboard &TLinkClipboard::current()
{
    return g_installedClipboard ? *g_installedClipboard : g_systemClipboard;
}

void TLinkClipboard::install(TLinkClipboard *clipboard)
{
    g_installedClipboard = clipboard;
}

THyperLink::THyperLink(QWidget *parent) : QWidget(parent)
{
    // Sized to its text when it is first painted, not before.
    setGeometry(20, 20, 100, 13);
    m_transparent = true;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_linkType = TLinkType::ltEmail;
    m_visited = false;
    m_linkColor = QColor(0, 0, 255);
    m_visitedColor = QColor(128, 0, 128);
    m_autoSize = true;
    m_showHint = true;
    // The prefix is shared, so making a label clears it for the others too; set it once the labels
    // exist.
    g_customPrefix.clear();
    m_popupMenu = new QMenu(this);
    m_savedHint = QStringLiteral(" ");
    setCursor(Qt::PointingHandCursor);
}

QString THyperLink::LinkPrefixes(TLinkType type)
{
    // There is no default case, so a compiler can point out a link type added without a prefix.
    // The custom type leaves the switch for the shared prefix.
    switch (type) {
    case TLinkType::ltEmail:
        return QStringLiteral("mailto:");
    case TLinkType::ltFile:
        return QStringLiteral("file://");
    case TLinkType::ltGopher:
        return QStringLiteral("gopher://");
    case TLinkType::ltHttp:
        return QStringLiteral("http://");
    case TLinkType::ltNews:
        return QStringLiteral("news:");
    case TLinkType::ltWais:
        return QStringLiteral("wais:");
    case TLinkType::ltTelnet:
        return QStringLiteral("telnet:");
    case TLinkType::ltCustom:
        break;
    }
    return g_customPrefix;
}

// While loading, setters only store their values; Loaded then calls this once for all of them.
void THyperLink::Changed()
{
    if (m_loading)
        return;
    ApplyAutoSize();
    update();
}

void THyperLink::SetAlias(const QString &alias)
{
    if (alias == m_alias)
        return;
    m_alias = alias;
    Changed();
}

void THyperLink::SetAutoSize(bool autoSize)
{
    if (autoSize == m_autoSize)
        return;
    m_autoSize = autoSize;
    Changed();
}

void THyperLink::SetLinkType(TLinkType type)
{
    if (type == m_linkType)
        return;
    m_linkType = type;
    // Another type makes another link, so the earlier visit no longer counts.
    m_visited = false;
    Changed();
}

void THyperLink::SetTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    // A label that fills its own rectangle spares the parent painting beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    Changed();
}

void THyperLink::SetLinkColor(const QColor &color)
{
    if (color == m_linkColor)
        return;
    m_linkColor = color;
    Changed();
}

void THyperLink::SetVisitedColor(const QColor &color)
{
    if (color == m_visitedColor)
        return;
    m_visitedColor = color;
    Changed();
}

void THyperLink::SetVisited(bool visited)
{
    if (visited == m_visited)
        return;
    m_visited = visited;
    Changed();
}

QString THyperLink::CustomPrefix() const
{
    return g_customPrefix;
}

void THyperLink::SetCustomPrefix(const QString &prefix)
{
    if (prefix == g_customPrefix)
        return;
    // A prefix of 25 characters keeps its first 20. Only this label is refreshed; others of the
    // custom type show the new prefix when they next refit or paint.
    g_customPrefix = prefix.left(CustomPrefixLimit);
    if (m_linkType == TLinkType::ltCustom)
        Changed();
}

void THyperLink::SetCaption(const QString &caption)
{
    // Unlike the other setters this one does not compare first: setting the same caption again
    // also forgets the visit.
    m_caption = caption;
    m_visited = false;
    Changed();
}

void THyperLink::SetAlign(TAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    Changed();
}

QColor THyperLink::Color() const
{
    // An invalid colour means unset, so passing one to SetColor brings the palette's background
    // back.
    return m_color.isValid() ? m_color : palette().color(QPalette::Window);
}

void THyperLink::SetColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void THyperLink::Loaded()
{
    m_loading = false;
    auto *copy = new QAction(tr("Copy URL to Clipboard"), this);
    connect(copy, &QAction::triggered, this, &THyperLink::CopyURLToClipboard);
    m_popupMenu->addAction(copy);
    m_rightButtonPopup = true;
    if (m_savedHint.isEmpty())
        m_savedHint = m_hint;
    Changed();
}

// The height comes from a fixed sample, so a label without text still has one. The 8 added to an
// alias is 4 on each side; the 10 for a link also holds the gap of 2 between prefix and caption. A
// prefix of 40 and a caption of 120 ask for 170: the text starts at 4 and ends at 166.
QSize THyperLink::TextSize() const
{
    QFont underlined = font();
    underlined.setUnderline(true);
    const QFontMetrics metrics(underlined);
    const int height = metrics.size(Qt::TextSingleLine, QStringLiteral("xY")).height() + 4;
    if (!m_alias.isEmpty())
        return {metrics.horizontalAdvance(m_alias) + 8, height};
    return {metrics.horizontalAdvance(Link()) + 10, height};
}

void THyperLink::ApplyAutoSize()
{
    if (!m_autoSize)
        return;
    const QSize text = TextSize();
    QSize size = this->size();
    // Left and right alignment fit only the width, top and bottom only the height, and alClient
    // neither, so the size across stays with whoever lays out the parent.
    if (m_align == TAlign::alNone || m_align == TAlign::alLeft || m_align == TAlign::alRight)
        size.setWidth(text.width());
    if (m_align == TAlign::alNone || m_align == TAlign::alTop || m_align == TAlign::alBottom)
        size.setHeight(text.height());
    resize(size);
}

void THyperLink::paintEvent(QPaintEvent *)
{
    if (m_loading)
        return;
    // Once the size fits, resize changes nothing, so calling it while painting does not lead to
    // endless repaints.
    ApplyAutoSize();
    QFont underlined = font();
    underlined.setUnderline(true);
    const QFontMetrics metrics(underlined);
    QPainter painter(this);
    painter.setFont(underlined);
    painter.setPen(m_visited ? m_visitedColor : m_linkColor);
    if (!m_transparent)
        painter.fillRect(rect(), Color());
    QRect area = rect().adjusted(4, 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const QString prefix = LinkPrefixes(m_linkType);
    if (!m_alias.isEmpty()) {
        painter.drawText(area, flags, m_alias);
    } else {
        painter.drawText(area, flags, prefix);
        // The prefix is drawn whole; only the caption is shortened, to the room left behind the
        // prefix and its gap.
        area.setLeft(area.left() + metrics.horizontalAdvance(prefix) + 2);
        painter.drawText(area, flags, metrics.elidedText(m_caption, Qt::ElideRight, std::max(0, area.width())));
    }
    // The full link as the hint when the text is cut.
    if (TextSize().width() > width())
        m_hint = Link();
    else
        m_hint = m_savedHint.isEmpty() ? Link() : m_savedHint;
}

void THyperLink::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    else if (event->button() == Qt::RightButton && m_rightButtonPopup)
        m_popupMenu->popup(mapToGlobal(event->position().toPoint()));
    event->accept();
}

void THyperLink::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs both the press and the release on the label, so dragging off before letting go
    // cancels it. Click comes last, so its callbacks find the press already settled.
    const bool click = event->button() == Qt::LeftButton && m_pressed && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    event->accept();
    if (click)
        Click();
}

bool THyperLink::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        if (m_showHint && !m_hint.isEmpty())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_hint, this);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::FontChange)
        Changed();
    return QWidget::event(event);
}

// OnBeforeExecuted can veto by clearing the flag, which also skips OnAfterExecuted. OnExecute
// clears it to say that it has opened the link itself; the result then stays 33 and counts as a
// visit. Results above 32 mean success: a launch that returns 2 leaves the label unvisited, yet
// OnAfterExecuted still receives the 2.
void THyperLink::Click()
{
    if (m_loading)
        return;
    bool executeIt = true;
    int result = 33;
    if (OnBeforeExecuted) {
        OnBeforeExecuted(this, executeIt);
        if (!executeIt)
            return;
    }
    if (OnExecute)
        OnExecute(this, executeIt);
    if (executeIt)
        result = ShellLaunch(Link());
    // 33 stands for a launch that OnExecute took over.
    if (result > 32)
        SetVisited(true);
    if (OnAfterExecuted)
        OnAfterExecuted(this, result);
}

void THyperLink::CopyURLToClipboard()
{
    TLinkClipboard &clipboard = TLinkClipboard::current();
    if (!clipboard.setText(Link()))
        clipboard.showFailure(window(), tr("Could not write to clipboard"));
}
