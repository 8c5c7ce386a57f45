/*
 * Keeps a strip free along one edge of a popup menu by means of its contents margins, then paints
 * a gradient and a bold caption there once the menu has drawn itself. The size hint and the
 * painting take the same font, so the caption is drawn as wide as it was measured.
 */
#include "banner_menu.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int kBannerThickness = 20;
// Room before and after the caption along the banner.
constexpr int kCaptionPadding = 6;
}

TBannerMenu::TBannerMenu(const QString &caption, Qt::Orientation orientation, const QColor &from, const QColor &to,
                         QWidget *parent)
    : QMenu(parent), m_caption(caption), m_orientation(orientation), m_from(from), m_to(to)
{
    if (orientation == Qt::Vertical)
        setContentsMargins(kBannerThickness, 0, 0, 0);
    else
        setContentsMargins(0, kBannerThickness, 0, 0);
}

QRect TBannerMenu::bannerRect() const
{
    // One pixel is left for the frame. A vertical strip covers x 1 to 19, ending just short of the
    // margin at 20.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (m_orientation == Qt::Vertical)
        return QRect(inner.left(), inner.top(), kBannerThickness - 1, inner.height());
    return QRect(inner.left(), inner.top(), inner.width(), kBannerThickness - 1);
}

QFont TBannerMenu::bannerFont() const
{
    QFont font = this->font();
    font.setBold(true);
    return font;
}

QSize TBannerMenu::sizeHint() const
{
    QSize size = QMenu::sizeHint();
    // The banner runs along the menu, one pixel of frame short of each end.
    const int caption = QFontMetrics(bannerFont()).horizontalAdvance(m_caption) + 2 * kCaptionPadding + 2;
    // A caption 100 pixels long asks for 100 + 12 + 2 = 114 along the banner; a menu that is
    // longer already keeps its length.
    if (m_orientation == Qt::Vertical)
        size.setHeight(std::max(size.height(), caption));
    else
        size.setWidth(std::max(size.width(), caption));
    return size;
}

void TBannerMenu::paintEvent(QPaintEvent *event)
{
    QMenu::paintEvent(event);
    QPainter painter(this);
    const QRect banner = bannerRect();
    QLinearGradient gradient = m_orientation == Qt::Vertical ? QLinearGradient(banner.topLeft(), banner.bottomLeft())
                                                             : QLinearGradient(banner.topLeft(), banner.topRight());
    gradient.setColorAt(0, m_from);
    gradient.setColorAt(1, m_to);
    painter.fillRect(banner, gradient);
    painter.setFont(bannerFont());
    painter.setPen(Qt::white);
    if (m_orientation == Qt::Vertical) {
        // With the origin at the strip's bottom left and a turn of -90 degrees, x runs up the
        // strip and y runs across it to the right. That is why the text rectangle takes the
        // banner's height as its width.
        painter.translate(banner.left(), banner.bottom());
        painter.rotate(-90);
        painter.drawText(QRect(kCaptionPadding, 0, banner.height() - 2 * kCaptionPadding, banner.width()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    } else {
        painter.drawText(banner.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    }
}
