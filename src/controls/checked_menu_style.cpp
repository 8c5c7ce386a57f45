/*
 * Steps in only for a checked, checkable menu item with an icon and passes every other element to
 * the base style unchanged.
 */
#include "checked_menu_style.h"

#include <QStyleOptionMenuItem>

void TCheckedMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element == CE_MenuItem)
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
            item && item->checked && item->checkType != QStyleOptionMenuItem::NotCheckable && !item->icon.isNull()) {
            // Without its image the item gets the mark.
            QStyleOptionMenuItem marked(*item);
            // The caller's option is const, so the icon is taken from a copy, which lives until
            // the drawing returns.
            marked.icon = QIcon();
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
    QProxyStyle::drawControl(element, option, painter, widget);
}
