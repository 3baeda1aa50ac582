/*
 * CCropViewLayers keeps two view-sized RGB32 images filled by the engine, plus the picture pointer
 * and size they were made from. Update must succeed before Inside and Paint do anything, since
 * both return an empty result or draw nothing while the colour layer is null. Inside turns crop
 * fractions into the view rectangle that Paint then shows in colour.
 */
#include "batch/crop/CropView.h"

#include <QPainter>
#include <QRegion>

#include "engine/imaging/CropViewLayers.h"

bool CCropViewLayers::Update(const uint16_t* pixels, int width, int height, int viewWidth, int viewHeight) {
    if (!pixels || width <= 0 || height <= 0 || viewWidth <= 0 || viewHeight <= 0) {
        Clear();
        return false;
    }
    // Cache hit: the picture is judged only by its pointer and sizes, not by its pixel contents,
    // so new data at the same address keeps the old layers.
    if (pixels == m_pixels && width == m_width && height == m_height && m_colour.width() == viewWidth &&
        m_colour.height() == viewHeight)
        return true;
    // Clearing first means any failure below leaves both layers empty, so IsEmpty is true
    // afterwards.
    Clear();
    QImage colour(viewWidth, viewHeight, QImage::Format_RGB32), grey(viewWidth, viewHeight, QImage::Format_RGB32);
    // The engine gets raw row pointers and only the view width, so the images must have no row
    // padding. A stride other than 4 bytes per pixel is treated as a failure.
    if (colour.isNull() || grey.isNull() || colour.bytesPerLine() != 4 * viewWidth ||
        !MP_UI_CalcCropViewLayers(viewWidth, viewHeight, reinterpret_cast<uint32_t*>(colour.bits()),
                                  reinterpret_cast<uint32_t*>(grey.bits()), width, height, pixels))
        return false;
    m_colour = colour;
    m_grey = grey;
    m_pixels = pixels;
    m_width = width;
    m_height = height;
    return true;
}

QRect CCropViewLayers::Inside(float x0, float y0, float x1, float y1) const {
    if (IsEmpty()) return QRect();
    int32_t c[4];
    if (!MP_UI_CropViewInside(m_colour.width(), m_colour.height(), m_width, m_height, x0, y0, x1, y1, c))
        return QRect();
    // Colour where c[0] < x < c[2] and c[1] < y < c[3], within the view.
    const QRect inside(QPoint(c[0] + 1, c[1] + 1), QPoint(c[2] - 1, c[3] - 1));
    return inside.intersected(m_colour.rect());
}

void CCropViewLayers::Paint(QPainter& painter, QPoint origin, const QRect& inside) const {
    if (IsEmpty()) return;
    const QRect view = m_colour.rect();
    const QRect in = inside.intersected(view);
    // Grey goes on the view minus the inside region and colour goes on the inside, so each view
    // pixel is drawn from exactly one layer.
    for (const QRect& r : QRegion(view).subtracted(QRegion(in))) painter.drawImage(origin + r.topLeft(), m_grey, r);
    if (!in.isEmpty()) painter.drawImage(origin + in.topLeft(), m_colour, in);
}

void CCropViewLayers::Clear() {
    m_colour = QImage();
    m_grey = QImage();
    m_pixels = nullptr;
    m_width = m_height = 0;
}
