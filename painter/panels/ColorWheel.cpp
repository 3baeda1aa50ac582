/*
 * Draws the hue wheel pixel by pixel, finds where a colour sits on it, and runs the wheel page.
 * The free functions compute pixels, sizes and the marker. The label builds a smooth and a stepped
 * image on every resize or show, paints the selected one with the marker, holds a pipette override
 * cursor while over the disc, and emits the pressed colour. The page sizes the label from its own
 * size, keeps the opener's colour id and current colour, and forwards a pressed colour with that
 * id before emitting SigClose.
 */
#include "ColorWheel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdint>

#include "app/widgets/HelperDraw.h"
#include "engine/core/Helper.h"
#include "painter/panels/PainterIcons.h"

namespace {

double Wrap360(double a) {
    // fmod keeps the sign, so -30 stays -30 here and becomes 330.
    a = std::fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

// The hue colour of an angle: the channel-wise mix of two primaries, brightened so its largest
// channel is full. The brightening is looked up: a mix of two primaries has at most 768 values.
QRgb HueColour(double angle) {
    // Red, blue, green and red again sit at 0, 120, 240 and 360 degrees; the repeated red lets the
    // last segment blend green back to red.
    static const QRgb primaries[4] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 0)};
    const float h = float(angle / 120.0);
    // Example: 60 degrees gives h = 0.5, segment 0 and t = 0.5, a halfway mix of red and blue that
    // is then brightened. Angles from 240 up, including exactly 360, fall into segment 2, and 360
    // gives t = 1, which is red.
    const int segment = h < 1.0f ? 0 : (h < 2.0f ? 1 : 2);
    const float t = h - float(segment);
    const QRgb a = primaries[segment], b = primaries[segment + 1];
    const QRgb mixed = qRgba(Helper::InterpolateInt(qRed(a), qRed(b), t), Helper::InterpolateInt(qGreen(a), qGreen(b), t),
                             Helper::InterpolateInt(qBlue(a), qBlue(b), t), 255);
    // The cache is per thread, so threads share no map; each distinct mix is brightened once per
    // thread.
    static thread_local QHash<QRgb, QRgb> brightened;
    auto it = brightened.constFind(mixed);
    if (it != brightened.constEnd()) return *it;
    const QRgb full = Helper::MaximizeColor(QColor::fromRgba(mixed)).rgba();
    brightened.insert(mixed, full);
    return full;
}

// The pixel's colour as a 0xAARRGGBB word (0 outside the disc).
QRgb WheelPixel(int x, int y, int cx, int cy, int radius, bool grating) {
    if (radius <= 0) return 0;
    const double dx = x - cx, dy = y - cy;
    // s is 1 at the centre and 0 on the rim; pixels outside the rim go negative and return
    // transparent.
    float s = 1.0f - float(std::sqrt(dx * dx + dy * dy) / radius);
    if (s < 0.0f) return 0;
    // Six steps from 0 to 1: s = 0.5 gives floor(2.75) / 5 = 0.4, and s near 1 gives floor(5.5) /
    // 5 = 1.
    if (grating) s = std::floor(s * 5.5f) / 5.0f;
    // -dy because widget y grows downwards, so the angle runs counter-clockwise from the right.
    // Subtracting 90 then puts angle 0, red, at the top.
    double a = Wrap360(std::atan2(-dy, dx) * 180.0 / M_PI);
    a = Wrap360(a - 90.0);
    // Truncated, then moved to the nearest multiple of 12: 17.9 becomes 17, then 12. Angles from
    // 354 up round to 360, the same red as 0, which leaves 30 hues.
    if (grating) a = std::round(std::trunc(a) / 12.0) * 12.0;
    const QRgb hue = HueColour(a);
    // Towards opaque white in the centre (InterpolateColor channel by channel, alpha included).
    return qRgba(Helper::InterpolateInt(qRed(hue), 255, s), Helper::InterpolateInt(qGreen(hue), 255, s),
                 Helper::InterpolateInt(qBlue(hue), 255, s), Helper::InterpolateInt(qAlpha(hue), 255, s));
}

}  // namespace

// Leaves a 16-pixel margin: side 400 gives 184, and sides of 33 or less give no wheel.
int SePa_WheelRadius(int side) { return side / 2 - 16; }

// Example: an 800x600 page gives a 450-pixel label.
int SePa_WheelLabelSide(const QSize& page) { return int(std::min(page.width(), page.height()) * 0.75); }

QColor SePa_WheelColor(int x, int y, int cx, int cy, int radius, bool grating) {
    return QColor::fromRgba(WheelPixel(x, y, cx, cy, radius, grating));
}

QImage SePa_WheelImage(const QSize& label, bool grating) {
    const int c = std::min(label.width(), label.height());
    if (c <= 0) return QImage();
    QImage image(c, c, QImage::Format_ARGB32);
    // The transparent fill gives every pixel outside the disc alpha 0, which the label uses to
    // tell whether the pointer is off the wheel.
    image.fill(0);
    const int radius = SePa_WheelRadius(c);
    if (radius <= 0) return image;
    // The centre comes from the label's size, not from c; the two agree for the square label the
    // page sets.
    const int cx = label.width() / 2, cy = label.height() / 2;
    for (int y = 0; y < c; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Only the rows' part within the disc is worked out.
        const int dy = y - cy;
        if (std::abs(dy) > radius) continue;
        // Half the chord at this row plus one covers the truncation. The span is then clamped to
        // the image, and WheelPixel still drops the pixels just outside the rim.
        const int half = int(std::sqrt(double(radius) * radius - double(dy) * dy)) + 1;
        for (int x = std::max(0, cx - half); x <= std::min(c - 1, cx + half); ++x) {
            const QRgb colour = WheelPixel(x, y, cx, cy, radius, grating);
            if (qAlpha(colour) > 0) line[x] = colour;
        }
    }
    return image;
}

std::optional<QPoint> SePa_WheelMarker(const QImage& image, const QColor& colour, bool grating, int* distance) {
    // Black has no place on the wheel, so no marker is returned.
    if (image.isNull() || (colour.red() <= 0 && colour.green() <= 0 && colour.blue() <= 0)) return std::nullopt;
    const QColor target = grating ? Helper::MaximizeColor(colour) : colour;
    const int tr = target.red(), tg = target.green(), tb = target.blue();
    int best = INT32_MAX;
    int64_t sumX = 0, sumY = 0, count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) == 0) continue;
            // Distance is the sum of absolute channel differences. Transparent pixels, outside the
            // disc, are skipped.
            const int d = std::abs(qRed(p) - tr) + std::abs(qGreen(p) - tg) + std::abs(qBlue(p) - tb);
            if (d < best) {
                best = d;
                sumX = x, sumY = y, count = 1;
            } else if (d == best) {
                sumX += x, sumY += y, ++count;
            }
        }
    }
    if (count == 0) return std::nullopt;
    if (distance) *distance = best;
    return QPoint(int(std::lround(double(sumX) / double(count))), int(std::lround(double(sumY) / double(count))));
}

// ---- label ----

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel) : GUI::iCBaseLabel(wheel), m_wheel(wheel) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse tracking lets moves without a pressed button reach mouseMoveEvent, which switches the
    // cursor.
    setMouseTracking(true);
}

void CSePa_ColorWheelLabel::CreateImage() {
    qInfo("CSePa_ColorWheelLabel::CreateImage()");
    // A label without area keeps both images as they are.
    if (std::min(width(), height()) <= 0) return;
    // Both images are rebuilt each time, so either index is ready for painting and picking.
    for (int k = 0; k < 2; ++k) m_images[k] = SePa_WheelImage(size(), k == 1);
    m_radius = SePa_WheelRadius(std::min(width(), height()));
    m_centre = QPoint(width() / 2, height() / 2);
    ++m_builds;
    // The marker depends on the image just built, so it is searched again.
    SetCurrentColorPos();
}

QColor CSePa_ColorWheelLabel::GetPixelColor(const QPoint& p) const {
    if (m_imageIndex != 0 && m_imageIndex != 1) return QColor(0, 0, 0, 0);
    const QImage& image = m_images[m_imageIndex];
    // Positions outside the image give transparent black, which callers read as off the wheel.
    if (p.x() < 0 || p.y() < 0 || p.x() >= image.width() || p.y() >= image.height()) return QColor(0, 0, 0, 0);
    const QRgb v = image.pixel(p);
    return QColor(qRed(v), qGreen(v), qBlue(v), qAlpha(v));
}

void CSePa_ColorWheelLabel::SetCurrentColorPos() {
    // (0, 0) means no marker, so a failed search leaves none drawn.
    m_marker = QPoint(0, 0);
    if (m_imageIndex != 0 && m_imageIndex != 1) return;
    int distance = 0;
    const std::optional<QPoint> at = SePa_WheelMarker(m_images[m_imageIndex], m_wheel->CurrentColor(), m_imageIndex == 1, &distance);
    if (!at) return;
    m_marker = *at;
    qInfo("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %d", distance);
}

void CSePa_ColorWheelLabel::UpdateCursor(const QCursor& cursor) {
    // The override is pushed again if the flag is set but no override exists any more. Otherwise
    // only a shape change replaces it, so this label holds at most one push.
    if (!m_cursorSet || !QApplication::overrideCursor()) {
        QApplication::setOverrideCursor(cursor);
        m_cursorSet = true;
        m_cursorShape = cursor.shape();
        qInfo("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set.");
    } else if (m_cursorShape != cursor.shape()) {
        QApplication::changeOverrideCursor(cursor);
        m_cursorShape = cursor.shape();
        qInfo("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed.");
    }
}

void CSePa_ColorWheelLabel::RestoreCursor() {
    if (!m_cursorSet) return;
    // Pops only when an override exists, then clears the flag either way.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    m_cursorSet = false;
    qInfo("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored.");
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent* e) {
    m_overWheel = GetPixelColor(e->position().toPoint()).alpha() > 0;
    if (m_overWheel) UpdateCursor(m_pipette);
    else RestoreCursor();
    GUI::iCBaseLabel::mouseMoveEvent(e);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent* e) {
    qInfo("CSePa_ColorWheelLabel::leaveEvent()");
    m_overWheel = false;
    RestoreCursor();
    GUI::iCBaseLabel::leaveEvent(e);
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* e) {
    qInfo("CSePa_ColorWheelLabel::mousePressEvent()");
    const QColor colour = GetPixelColor(e->position().toPoint());
    // The pixel under the press decides, also without a move before it.
    m_overWheel = colour.alpha() > 0;
    if (m_overWheel) {
        // The cursor is restored before emitting because the page emits SigClose for a selection,
        // so the pipette override is not left standing.
        RestoreCursor();
        emit SigColorSelect(colour);
    }
    GUI::iCBaseLabel::mousePressEvent(e);
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_imageIndex == 0 || m_imageIndex == 1) p.drawImage(0, 0, m_images[m_imageIndex]);
    if (m_marker != QPoint(0, 0)) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::white, 1));
        Helper::DrawCircleWithShadow(p, m_marker, 16, 0);
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* e) {
    qInfo("CSePa_ColorWheelLabel::resizeEvent()");
    GUI::iCBaseLabel::resizeEvent(e);
    // Rebuilt after the base handler, with the new width and height.
    CreateImage();
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent* e) {
    qInfo("CSePa_ColorWheelLabel::showEvent()");
    GUI::iCBaseLabel::showEvent(e);
    CreateImage();
}

// ---- page ----

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretches above and below centre the label row vertically, with the buttons at the
    // bottom.
    layout->addStretch();
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_label = new CSePa_ColorWheelLabel(this);
    row->addWidget(m_label, 0, Qt::AlignHCenter);
    layout->addLayout(row);
    connect(m_label, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
    layout->addStretch();
    CreateButtons(layout);
}

CSePa_ColorWheel::~CSePa_ColorWheel() { delete m_label; }

void CSePa_ColorWheel::CreateButtons(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    m_grating = new QPushButton(this);
    m_grating->setFixedSize(34, 34);
    m_grating->setCheckable(true);
    m_grating->setChecked(false);
    m_grating->setIcon(SePa_Icon("SP_3D_ColorCircle"));
    m_grating->setIconSize(QSize(26, 26));
    m_grating->setToolTip(SePa_Tip(tr("tooltip Selective Painter Window Color Wheel Grating")));
    row->addWidget(m_grating, 0, Qt::AlignLeft);
    connect(m_grating, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    row->addStretch();
    m_close = new QPushButton(tr("Schließen"), this);
    m_close->setFixedSize(152, 34);
    m_close->setToolTip(SePa_Tip(tr("tooltip Selective Painter Window Close Color Wheel")));
    row->addWidget(m_close, 0, Qt::AlignRight);
    connect(m_close, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
}

void CSePa_ColorWheel::SetColor(int id, const QColor& colour) {
    m_colorId = id;
    m_current = colour;
    // The marker is searched again for the new colour, then the label repaints.
    m_label->SetCurrentColorPos();
    m_label->update();
}

void CSePa_ColorWheel::UpdateWheelSize() {
    const int t = SePa_WheelLabelSide(size());
    // A page without area leaves the label's size. A changed size reaches the label's resizeEvent,
    // which rebuilds the images.
    if (t > 0) m_label->setFixedSize(t, t);
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent* e) {
    UpdateWheelSize();
    QWidget::resizeEvent(e);
}

void CSePa_ColorWheel::showEvent(QShowEvent* e) {
    UpdateWheelSize();
    QWidget::showEvent(e);
}

void CSePa_ColorWheel::OnClose() { emit SigClose(); }

void CSePa_ColorWheel::OnGrating() {
    const int index = m_grating->isChecked() ? 1 : 0;
    // An unchanged index returns without rebuilding.
    if (index == m_label->ImageIndex()) return;
    m_label->SetImageIndex(index);
    m_label->CreateImage();
    m_label->update();
}

void CSePa_ColorWheel::OnColorSelect(QColor colour) {
    // The id lets the opener tell which colour was chosen; SigClose then returns the centre to
    // painting.
    emit SigColorSelect(m_colorId, colour);
    emit SigClose();
}
