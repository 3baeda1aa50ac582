// The program's fourteen cursors (preview, painters, browsers): each a 32 x 32 picture drawn
// for this program with its hot spot. They are made once by LoadCursors, which the main window
// runs when it is built: a pixmap needs the application object, so none exists before it.
#pragma once

#include <QCursor>
#include <array>

enum class ECursor {
    Arrow,
    Pipette,
    ClosedHand,
    OpenHand,
    Cross,
    Paint,
    PaintStamp,
    Smooth,
    SmoothStamp,
    DeGhost,
    Clear,
    ClearStamp,
    DragDirection,
    Fill,
};
constexpr int kCursorCount = 14;

struct SCursorSpec {
    const char* resource;  // the picture's resource name, ":/cursor/Cursor_Arrow.png"
    int hotX, hotY;
};
const std::array<SCursorSpec, kCursorCount>& CursorTable();

// Makes the cursors (a second call keeps the first ones). Needs the application object.
void LoadCursors();
// The cursor (the default arrow until LoadCursors ran).
const QCursor& AppCursor(ECursor cursor);
