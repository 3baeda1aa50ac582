// The crop window's picture: the view of the picture drawn once per picture and view size in two
// layers (colour, and grey for outside the crop); a drag step only paints each view pixel from
// one layer, which is what the engine's crop view draws for that crop, without going back to the
// full-size picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

class QPainter;

class CCropViewLayers {
public:
    // Draws the layers anew when the picture (pixels, size) or the view size changed. False when
    // there is no picture area or the memory cannot be had (the layers are then empty).
    bool Update(const uint16_t* pixels, int width, int height, int viewWidth, int viewHeight);
    // The view pixels shown in colour for the crop (picture fractions): empty when none.
    QRect Inside(float x0, float y0, float x1, float y1) const;
    // Paints the view at origin: the colour layer inside, the grey one around it.
    void Paint(QPainter& painter, QPoint origin, const QRect& inside) const;
    void Clear();
    bool IsEmpty() const { return m_colour.isNull(); }
    const QImage& Colour() const { return m_colour; }

private:
    const uint16_t* m_pixels = nullptr;
    int m_width = 0, m_height = 0;
    QImage m_colour, m_grey;
};
