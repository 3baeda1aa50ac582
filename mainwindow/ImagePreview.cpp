/*
 * Turns engine RGB48 images into ARGB32 display images and draws either the result or the
 * original, fitted into the widget over an ambient fill. Holding the right mouse button sets
 * m_showOriginal, which both ImageRect and paintEvent read to pick the image.
 */
#include "mainwindow/ImagePreview.h"

#include <QMouseEvent>
#include <QPainter>

#include "engine/imaging/View.h"

CImagePreview::CImagePreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 150);
    // paintEvent fills the whole rectangle every time, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CImagePreview::SetImages(const QImage& original, const QImage& result) {
    m_original = original;
    m_result = result;
    update();
}

void CImagePreview::SetAmbientColor(const QColor& colour) {
    m_ambient = colour;
    update();
}

void CImagePreview::Clear() {
    m_original = QImage();
    m_result = QImage();
    m_ambient = QColor();
    m_showOriginal = false;
    update();
}

QImage CImagePreview::DisplayImage(const SRgb48Image& image) {
    if (image.width < 1 || image.height < 1) return QImage();
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    if (out.isNull()) return out;
    // Without row padding the whole image converts in one call; otherwise each row converts on its
    // own, reading from y * width * 3 samples into the source.
    if (out.bytesPerLine() == image.width * 4) {
        MP_MT_ConvertRGB48ToARGB32(image.width, image.height, image.pixels.data(),
                                   reinterpret_cast<uint32_t*>(out.bits()));
    } else {
        for (int y = 0; y < image.height; ++y)
            MP_MT_ConvertRGB48ToARGB32(image.width, 1,
                                       image.pixels.data() + size_t(y) * image.width * 3,
                                       reinterpret_cast<uint32_t*>(out.scanLine(y)));
    }
    return out;
}

QRect CImagePreview::ImageRect() const {
    // The same choice as paintEvent, so the rectangle always matches the image being drawn.
    const QImage& img = m_showOriginal ? m_original : m_result;
    if (img.isNull()) return QRect();
    const MP_LetterboxRect r = MP_CalcLetterboxRect(width(), height(), img.width(), img.height());
    // A letterbox with no area, such as in a zero-sized widget, gives a null rectangle.
    if (r.Empty()) return QRect();
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void CImagePreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An invalid ambient colour, as Clear leaves it, paints the window colour darkened to 130%.
    p.fillRect(rect(), m_ambient.isValid() ? m_ambient : palette().color(QPalette::Window).darker(130));
    const QImage& img = m_showOriginal ? m_original : m_result;
    if (img.isNull()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(ImageRect(), img);
}

void CImagePreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        m_showOriginal = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void CImagePreview::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        m_showOriginal = false;
        update();
    }
    QWidget::mouseReleaseEvent(event);
}
