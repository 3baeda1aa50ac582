/*
 * Prints one picture on one page. PrintTarget places the picture: it fits the picture into the
 * printable area without distortion, shrinks it to 90 % and centres it. PrintPicture converts the
 * RGB48 data into a 32-bit QImage, paints it into that rectangle on the printer and ends the page,
 * reporting progress at fixed points along the way.
 */
#include "mainwindow/export/PrintPage.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "engine/imaging/View.h"

namespace Export {

bool PrintsLandscape(int width, int height) { return height < width; }

// Example: a 4000 x 3000 picture on an 8000 x 5000 area gives scale min(2, 1.667) = 1.667 and a
// fit of 6667 x 5000. At 90 % that is 6000 x 4500, placed at 1000, 250.
QRectF PrintTarget(int width, int height, const QRectF& area) {
    if (width <= 0 || height <= 0 || area.width() <= 0.0 || area.height() <= 0.0) return {};
    const double scale = std::min(area.width() / width, area.height() / height);
    const double fw = width * scale, fh = height * scale;
    const double tw = 0.9 * fw, th = 0.9 * fh;
    return QRectF(area.left() + (area.width() - tw) / 2.0, area.top() + (area.height() - th) / 2.0, tw, th);
}

EPrintStatus PrintPicture(QPrinter& printer, const uint16_t* rgb48, int width, int height,
                          const std::function<void(float)>& progress) {
    auto tell = [&](float value) {
        if (progress) progress(value);
    };
    if (!rgb48 || width <= 0 || height <= 0) return EPrintStatus::NoPicture;
    tell(0.0f);
    QImage image(width, height, QImage::Format_RGB32);
    // A null image means the pixel buffer could not be allocated.
    if (image.isNull()) return EPrintStatus::NoMemory;
    // The display copy: 0xFFRRGGBB a pixel, the high bytes of the 16-bit samples.
    MP_MT_ConvertRGB48ToARGB32(width, height, rgb48, reinterpret_cast<uint32_t*>(image.bits()));
    tell(0.05f);
    QPainter painter;
    // When the painter cannot start on the printer, progress stops at 0.05.
    if (!painter.begin(&printer)) return EPrintStatus::PrinterFailed;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The printable area in the printer's own device units (its full resolution).
    const QRectF target = PrintTarget(width, height, QRectF(painter.viewport()));
    tell(0.15f);
    painter.drawImage(target, image);
    tell(0.95f);
    // The page counts as printed only when end() succeeds.
    const bool ok = painter.end();
    tell(1.0f);
    return ok ? EPrintStatus::Ok : EPrintStatus::PrinterFailed;
}

}  // namespace Export
