// The central preview: shows the processed result fitted into the widget, the original picture
// while the right mouse button is held. The display images arrive ready converted (a worker
// makes them with the engine's display conversion); the widget only draws them.
#pragma once

#include <QImage>
#include <QWidget>

#include "mainwindow/SeriesAccess.h"

class CImagePreview : public QWidget {
    Q_OBJECT
public:
    explicit CImagePreview(QWidget* parent = nullptr);

    void SetImages(const QImage& original, const QImage& result);
    // The colour around the picture (the ambient colour of the result pixmap); an invalid
    // colour paints the window's own shade.
    void SetAmbientColor(const QColor& colour);
    const QColor& AmbientColor() const { return m_ambient; }
    void Clear();
    bool ShowsOriginal() const { return m_showOriginal; }
    const QImage& ResultImage() const { return m_result; }
    const QImage& OriginalImage() const { return m_original; }
    // The rectangle the shown image is drawn into (fitted, centred).
    QRect ImageRect() const;

    // An RGB48 image as a display image (engine display conversion, any thread).
    static QImage DisplayImage(const SRgb48Image& image);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_original;
    QImage m_result;
    bool m_showOriginal = false;
    QColor m_ambient;
};
