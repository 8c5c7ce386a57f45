#pragma once

// The store's file on disk before SQLite sees it: its folder and the file made or
// brought to modes 0700 and 0600, and a link followed only to the user's own file.

#include <QString>

namespace StoreFile {

// Makes whatever is missing of the folder and the file at `path` and makes both
// private. Returns the file SQLite is to open: `path` itself or, when `path` is a
// link, the existing regular file of the user's own that it points at. Throws
// StoreUnavailable naming the path and the cause; a link that points nowhere, at
// somebody else's file or at anything but a regular file is refused, and nothing is
// made at its target.
QString prepare(const QString &path);

} // namespace StoreFile
