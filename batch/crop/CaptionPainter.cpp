/*
 * Lays out and paints a crop caption into an area given as left and top plus exclusive right and
 * bottom bounds. CaptionLayout derives the point size, margin, text box and alignment from the
 * area, the device size and the record. PaintSubtitle applies that layout and can draw a padded
 * translucent box behind the text. PaintSubtitleOnDevice builds the area from the painter's whole
 * device and never draws the box.
 */
#include "batch/crop/CaptionPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <algorithm>

#include "engine/core/Helper.h"

SCaptionLayout CaptionLayout(const QRect& area, const QSize& device, const SCropData& data) {
    SCaptionLayout layout;
    // The area's bounds: right and bottom are exclusive, so its width is right - left.
    const int left = area.left(), top = area.top();
    // Taking right - left as the width relies on callers that set right and bottom as exclusive
    // bounds. With setCoords(0, 0, 800, 600), for example, the width is 800.
    const int width = area.right() - area.left(), height = area.bottom() - area.top();
    if (width < 1 || height < 1) return layout;
    static const int kDivisor[3] = {40, 30, 20};
    // A size class outside 0 to 2 gives an invalid layout and nothing is drawn.
    if (data.iSubtitleSize < 0 || data.iSubtitleSize > 2) return layout;
    layout.valid = true;
    // For an 800 × 600 area at size class 1, the point size is 600 / 30 = 20 and the margin is 600
    // / 20 = 30. The text box then starts 30 pixels down and is 540 pixels high, unless the device
    // is smaller.
    layout.pointSize = std::max(float(std::min(width, height)) / float(kDivisor[data.iSubtitleSize]), 0.01f);
    layout.margin = std::max(height / 20, 1);
    layout.textBox = QRect(left, top + layout.margin, std::min(width, device.width()),
                           std::min(height - 2 * layout.margin, device.height()));
    layout.alignment = Qt::AlignHCenter | (data.bSubtitleBottom ? Qt::AlignBottom : Qt::AlignTop);
    return layout;
}

void PaintSubtitle(QPainter& painter, const QRect& area, const SCropData& data, bool withBackground) {
    const QPaintDevice* device = painter.device();
    const QSize deviceSize = device ? QSize(device->width(), device->height()) : QSize();
    const SCaptionLayout layout = CaptionLayout(area, deviceSize, data);
    if (!layout.valid) return;
    painter.save();
    QFont font(data.strFontFamily);
    font.setPointSizeF(layout.pointSize);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (withBackground && !data.strText.isEmpty() && data.bSubtitleBackground) {
        const float ps = layout.pointSize;
        // Measures the text with the device's font metrics, so the box matches the text at the
        // device's resolution.
        QRect box = QFontMetrics(font, device).boundingRect(layout.textBox, int(layout.alignment), data.strText);
        // The box's edges as bounds (right and bottom exclusive), kept within the area.
        int l = box.left() - Helper::RoundToInt(0.35f * ps);
        int r = box.left() + box.width() + Helper::RoundToInt(0.25f * ps);
        int t = box.top() - Helper::RoundToInt(0.2f * ps);
        int b = box.top() + box.height() + Helper::RoundToInt(0.15f * ps);
        l = std::max(l, area.left());
        t = std::max(t, area.top());
        r = std::min(r, area.right());
        b = std::min(b, area.bottom());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(Qt::NoPen);
        // A half-transparent grey blended over the picture with SourceOver.
        painter.fillRect(QRect(l, t, r - l, b - t), QColor(64, 64, 64, 128));
    }
    // Source composition makes the white glyph pixels replace the target's pixels, box included,
    // instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(layout.textBox, int(layout.alignment), data.strText);
    painter.restore();
}

void PaintSubtitleOnDevice(QPainter& painter, const SCropData& data) {
    const QPaintDevice* device = painter.device();
    if (!device || device->width() <= 0 || device->height() <= 0) return;
    // A QRect holds its bounds as right = left + width - 1: build it from the bounds instead.
    QRect area;
    // setCoords gives right() == width, so CaptionLayout sees the full device width and height.
    area.setCoords(0, 0, device->width(), device->height());
    PaintSubtitle(painter, area, data, false);
}
