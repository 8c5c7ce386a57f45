#pragma once

// Tab or Backtab in a view's in-place editor: the delegate has committed the text,
// and the focus moves on, out of the view. The view's own way would open the
// editor on the next row, where the next keys would replace another text.

#include <QAbstractItemDelegate>

#include <optional>

// Whether the editor's end moves the focus on, and whether forwards.
inline std::optional<bool> tabMovesFocusOn(QAbstractItemDelegate::EndEditHint hint)
{
    if (hint == QAbstractItemDelegate::EditNextItem)
        return true;
    if (hint == QAbstractItemDelegate::EditPreviousItem)
        return false;
    return std::nullopt;
}
