#pragma once

// Menus whose checkable items carry images: Qt's styles mark such an item only by
// a faint frame around its image when it is checked. This style draws the style's
// own check or radio mark in the image's place while the item is checked.

#include <QProxyStyle>

class TCheckedMenuStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
