// Printing the result on one page: the layout as a plain function of the picture's size and the
// page's printable area, and the painting (any thread: it draws a QImage, never a pixmap).
#pragma once

#include <QRectF>
#include <cstdint>
#include <functional>

class QPrinter;

namespace Export {

// Wide pictures (height below width) print on a landscape page.
bool PrintsLandscape(int width, int height);

// Where a width x height picture goes on a printable area (device units): fitted into the area
// keeping its aspect ratio, then 90 % of that, centred. Empty for an empty picture or area.
QRectF PrintTarget(int width, int height, const QRectF& area);

enum class EPrintStatus { Ok, NoPicture, NoMemory, PrinterFailed };

// Paints an RGB48 picture (rows top to bottom) on the printer's page by PrintTarget and ends
// the page. progress gets 0.05 after the conversion, 0.15 once the layout stands, 0.95 when
// drawn and 1 at the end (null: none).
EPrintStatus PrintPicture(QPrinter& printer, const uint16_t* rgb48, int width, int height,
                          const std::function<void(float)>& progress = {});

}  // namespace Export
