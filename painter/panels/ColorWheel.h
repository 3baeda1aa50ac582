// The colour wheel page of the selective painter: a square label with a hue wheel (red at the
// top, blue lower left, green lower right, white in the centre), either smooth or stepped into
// 30 hues and 6 rings ("grating"), a marker ring on the current colour, the grating toggle and
// a close button. A click on the wheel sends the colour under the pointer with the opener's
// colour id and closes the page. The wheel's pixels, its size and the marker are plain code.
#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <optional>

#include "app/widgets/BaseLabel.h"

class QPushButton;

// Radius of the wheel in a square image of that side: side / 2 - 16 (no wheel when <= 0).
int SePa_WheelRadius(int side);
// The label's side on a page of that size: trunc(0.75 x min(width, height)).
int SePa_WheelLabelSide(const QSize& page);
// The colour of the pixel (x, y) of a wheel with that centre and radius; transparent black
// outside the disc (or without a wheel).
QColor SePa_WheelColor(int x, int y, int centreX, int centreY, int radius, bool grating);
// The wheel image for a label of that size (min side squared, centre at half the label size);
// a null image for a size without area.
QImage SePa_WheelImage(const QSize& label, bool grating);
// The marker for a colour: the mean position (rounded) of the wheel pixels nearest to it by the
// sum of channel differences (brightened first for the grating); none for black or an image
// without wheel pixels. *distance gets the smallest distance.
std::optional<QPoint> SePa_WheelMarker(const QImage& image, const QColor& colour, bool grating, int* distance = nullptr);

class CSePa_ColorWheel;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel);

    // Builds both images for the current size (nothing for a size without area) and sets the
    // marker.
    void CreateImage();
    void SetImageIndex(int index) { m_imageIndex = index; }
    int ImageIndex() const { return m_imageIndex; }
    const QImage& Image(int index) const { return m_images[index & 1]; }
    int Radius() const { return m_radius; }
    // (0, 0): no marker.
    QPoint Marker() const { return m_marker; }
    QColor GetPixelColor(const QPoint& p) const;
    bool OverWheel() const { return m_overWheel; }
    void SetCurrentColorPos();
    void SetPipetteCursor(const QCursor& cursor) { m_pipette = cursor; }
    // Builds, for tests and benchmarks, without a show.
    int Builds() const { return m_builds; }

signals:
    void SigColorSelect(QColor colour);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void UpdateCursor(const QCursor& cursor);
    void RestoreCursor();

    CSePa_ColorWheel* m_wheel;
    QPoint m_marker;
    int m_radius = 0;
    int m_imageIndex = 0;
    bool m_overWheel = false;
    QImage m_images[2];
    QPoint m_centre;
    QCursor m_pipette{Qt::CrossCursor};
    bool m_cursorSet = false;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
    int m_builds = 0;
};

class CSePa_ColorWheel : public QWidget {
    Q_OBJECT
public:
    explicit CSePa_ColorWheel(QWidget* parent);
    ~CSePa_ColorWheel() override;

    void SetColor(int id, const QColor& colour);
    int ColorId() const { return m_colorId; }
    QColor CurrentColor() const { return m_current; }
    CSePa_ColorWheelLabel* Label() const { return m_label; }
    QPushButton* GratingButton() const { return m_grating; }
    QPushButton* CloseButton() const { return m_close; }
    void UpdateWheelSize();

signals:
    void SigColorSelect(int id, QColor colour);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor colour);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateButtons(class QVBoxLayout* layout);

    int m_colorId = 0;
    QColor m_current{0, 0, 0, 0};
    CSePa_ColorWheelLabel* m_label;
    QPushButton* m_grating = nullptr;
    QPushButton* m_close = nullptr;
};
