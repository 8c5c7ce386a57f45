#pragma once

// The program's own drawings, compiled in as SVG (src/resources/icons/) and handed out
// scaled for the target size and device pixel ratio. Call from the GUI thread only,
// after the QGuiApplication exists.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace Icons {

// Glyphs of the main window's small buttons.
enum class TGlyph {
    SeparatorTab,
    SeparatorReturn,
    SeparatorSpace,
    SeparatorCustom,
    OpenNotepad,
    MinimizeTray,
    NewData,       // 12x12
    DeleteData,    // 12x12
    EditData,      // 12x12
    SelectAllData, // 12x12
    FindData,      // 12x12
    CloseGroups,   // 16x15
    PinIn,         // 15x14, pinned, seen from above
    PinOut         // 15x14, seen from the side
};

constexpr int MenuImageCount = 30;
constexpr int GroupImageCount = 4;

// Menu image by its tag, 0..MenuImageCount-1; a null QIcon for any other tag (-1 = none).
QIcon menuImage(int tag);
// Tree node image: 0 group, 1 subgroup, 2 open folder (spare), 3 Recycle Bin; null otherwise.
QIcon groupImage(int index);
QIcon glyph(TGlyph glyph);

// The status bar's crosshair, 16x16 logical pixels: black on transparent, centre at (8,8).
QPixmap crosshair(qreal devicePixelRatio = 1.0);

// The program icon; QIcon::availableSizes() lists 16 up to 256 px.
QIcon programIcon();

// The cursor shown while data are dragged out of the window: 32x32 logical pixels,
// hot spot (4,1) at the arrow's tip; drawn at the primary screen's device pixel ratio.
QCursor dragMoveCursor();

// The About box's artwork, 253x234 logical pixels, and the pencil in its page
// corner, 40x40; both on transparent ground.
QPixmap aboutArtwork(qreal devicePixelRatio = 1.0);
QPixmap aboutPageCorner(qreal devicePixelRatio = 1.0);

} // namespace Icons
