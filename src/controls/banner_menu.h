#pragma once

// A popup menu with a gradient banner: a vertical strip at the left with its
// caption written upwards, or a horizontal strip at the top.

#include <QColor>
#include <QMenu>

class TBannerMenu : public QMenu {
    Q_OBJECT

public:
    TBannerMenu(const QString &caption, Qt::Orientation orientation, const QColor &from, const QColor &to,
                QWidget *parent = nullptr);

    QString bannerCaption() const { return m_caption; }
    Qt::Orientation bannerOrientation() const { return m_orientation; }
    QColor bannerFrom() const { return m_from; }
    QColor bannerTo() const { return m_to; }
    QRect bannerRect() const;
    QFont bannerFont() const;
    // Long enough along the banner for the whole caption.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    Qt::Orientation m_orientation;
    QColor m_from;
    QColor m_to;
};
