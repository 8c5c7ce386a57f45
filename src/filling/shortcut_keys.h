#pragma once

// The keys a desktop-wide shortcut may be made of, in the names the desktops know.

#include <QKeyCombination>
#include <QString>

#include <cstdint>
#include <optional>

// The keysym of an unshifted key; none for keys a shortcut does not use.
std::optional<std::uint32_t> shortcutKeysym(Qt::Key key);

// As a desktop portal takes a preferred trigger: "CTRL+ALT+space". Empty for keys
// with no such name.
QString shortcutTrigger(QKeyCombination keys);
