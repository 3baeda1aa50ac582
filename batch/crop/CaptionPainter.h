// Paints a crop record's caption into a rectangle of a painter: the crop view's preview (with
// its grey box) and the result writer's caption mask (white on black, no box). Reads only its
// arguments; any thread that owns the painter's device (a QImage off the GUI thread).
#pragma once

#include <QPainter>
#include <QRect>

#include "batch/crop/CropData.h"

// The layout of a caption in an area: point size, margin, text box and alignment.
struct SCaptionLayout {
    bool valid = false;   // false: nothing is drawn (empty area, unknown size class)
    float pointSize = 0;  // the smaller side / 40, 30 or 20 (size class 0, 1, 2), at least 0.01
    int margin = 0;       // the area's height / 20, at least 1
    QRect textBox;
    Qt::Alignment alignment;
};

// area: left, top, right, bottom as bounds (width = right - left); device: the painter's device
// size, which limits the text box.
SCaptionLayout CaptionLayout(const QRect& area, const QSize& device, const SCropData& data);

// Draws data.strText into area (left, top, right - left wide, bottom - top high) with the
// font's point size in device pixels at the device's resolution; the grey box only
// withBackground and data.bSubtitleBackground.
void PaintSubtitle(QPainter& painter, const QRect& area, const SCropData& data, bool withBackground);

// The writer's entry: the whole device as area, never the box; nothing on a device of no size.
void PaintSubtitleOnDevice(QPainter& painter, const SCropData& data);
