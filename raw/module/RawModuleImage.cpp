/*
 * Shows the RAW dialog's preview inside a framed inner area: the developed picture, or the source
 * while the right button is held. It adds zoom, panning, a brightness lookup applied only at
 * display time, an optional grid, the colour under the mouse, and two pick modes (a colour pipette
 * and a rotate line). Geometry comes from RawModuleView, while the widget keeps the zoom, the
 * relative centre and the last image rectangle; UpdateImageRect must refresh that rectangle before
 * widget points are mapped to picture coordinates. m_eMode holds one state at a time (NONE, MOVE,
 * PICK_COLOR or PICK_ROTATE), and a pick can start only from NONE. A pick finishes by emitting
 * SigPickColor(false) or SigPickRotate(false); the mode itself ends only when OnPickColor or
 * OnPickRotate is called with false.
 */
#include "raw/module/RawModuleImage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <cmath>

#include "app/Shortcuts.h"
#include "app/widgets/Common.h"
#include "raw/module/RawModuleAreas.h"
#include "raw/module/RawModuleControls.h"
#include "raw/module/RawModuleCustomControls.h"
#include "engine/core/Helper.h"
#include "raw/module/RawModuleView.h"

namespace {
// Shared by every CRawModuleImage through GetCalcBuffer and kept for the program's lifetime.
std::vector<uint16_t> s_PreviewBuffer;  // the preview's calculation buffer
const QColor kBackground(0x2E, 0x2E, 0x2E);
}  // namespace

CRawModuleImage::CRawModuleImage(QWidget* dialog, IRawModulePipeline* pipeline, IRawModuleBusy* busy)
    : CRawModuleLabel(dialog, false, pipeline, busy), m_pDialog(dialog) {
    setObjectName(QStringLiteral("raw_preview"));
    setAttribute(Qt::WA_MouseTracking, true);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

std::vector<uint16_t>& CRawModuleImage::GetCalcBuffer() { return s_PreviewBuffer; }

void CRawModuleImage::Reset() {
    ClearImages();
    ResetCalculation();
    m_eMode = eMODE_NONE;
    m_fZoom = 1.0f;
    m_fBrightness = 1.0f;
    m_dCenterX = m_dCenterY = 0.5;
    m_dFitRatioX = m_dFitRatioY = 1.0;
    m_bMouseOnImage = m_bResetZoom = m_bGridDrawn = false;
    m_dLastMouseX = m_dLastMouseY = 0.0;
    m_rectImage = QRectF();
    // A table brightness of 0 never matches a real brightness, so the first ApplyBrightness with a
    // brightness other than 1 rebuilds the zeroed table.
    m_fTableBrightness = 0.0f;
    m_aBrightnessTable.fill(0);
}

void CRawModuleImage::ClearImages() {
    m_imgView = QImage();
    m_imgLayer = QImage();
    setPixmap(QPixmap());
}

// The cursor is set first, then the picture is recalculated or shown, and only then is the colour
// under the mouse reported, so it comes from the new picture.
void CRawModuleImage::Update(bool recalculate, int exposure, const SRawModuleData& values) {
    UpdatePickCursor();
    UpdateSteps(recalculate, exposure, values, false);
    EmitMouseColor();
}

QRectF CRawModuleImage::InnerRect() const {
    // The kFrame margin on every side holds the frame that paintEvent draws.
    return QRectF(contentsRect()).adjusted(kFrame, kFrame, -kFrame, -kFrame);
}

float CRawModuleImage::GetMaxZoom() const { return RawModuleView::MaxZoom(InnerRect().size(), pixmap().size()); }

void CRawModuleImage::SetZoom(float z) {
    // Does nothing while the maximum zoom is 0 or less, for example with no pixmap, so the zoom
    // keeps its old value.
    if (GetMaxZoom() > 0.0f) m_fZoom = RawModuleView::ClampZoom(z, InnerRect().size(), pixmap().size());
}

void CRawModuleImage::ZoomBy(float factor) { SetZoom(m_fZoom * factor); }

void CRawModuleImage::ZoomToPoint(const QPointF& relative, float factor) {
    if (GetMaxZoom() <= 0.0f) return;
    SetZoom(RawModuleView::ZoomForFactor(InnerRect().size(), pixmap().size(), factor));
    m_dCenterX = relative.x();
    // The picture's relative point becomes the new view centre.
    m_dCenterY = relative.y();
}

float CRawModuleImage::GetZoomRel() const { return RawModuleView::ZoomRel(m_fZoom, GetMaxZoom()); }

void CRawModuleImage::SetZoomRel(float rel) { SetZoom(RawModuleView::ZoomFromRel(rel, GetMaxZoom())); }

bool CRawModuleImage::IsZoomable() const { return RawModuleView::IsZoomable(InnerRect().size(), pixmap().size()); }

void CRawModuleImage::SetBrightnessRel(float rel) { m_fBrightness = RawModuleView::BrightnessFromRel(rel); }

QRectF CRawModuleImage::UpdateImageRect() {
    const RawModuleView::SImageRect r =
        RawModuleView::ImageRect(InnerRect(), pixmap().size(), m_fZoom, m_dCenterX, m_dCenterY);
    m_rectImage = r.rect;
    // Fit ratios are taken only from a non-empty rectangle, so after an empty layout panning uses
    // the previous ones.
    if (!r.rect.isEmpty()) {
        m_dFitRatioX = r.fitRatioX;
        m_dFitRatioY = r.fitRatioY;
    }
    return m_rectImage;
}

QPointF CRawModuleImage::MapToImageRelative(const QPointF& point) {
    return RawModuleView::MapToImageRelative(point, QRectF(contentsRect()), InnerRect(), m_rectImage);
}

bool CRawModuleImage::IsOnImage(const QPointF& point) {
    // Refreshes m_rectImage first; MapToImageRelative does not, so callers run this or
    // UpdateImageRect before mapping.
    UpdateImageRect();
    return RawModuleView::IsOnImage(point, QRectF(contentsRect()), InnerRect(), m_rectImage);
}

QPointF CRawModuleImage::ToRelative(const QPointF& point) const {
    const QRectF c(contentsRect());
    // A contents rect of zero size gives (0, 0). Otherwise the point is clamped to 0..1: with a
    // width of 200 starting at x 0, a point at x 250 gives 1.0.
    if (c.width() <= 0 || c.height() <= 0) return QPointF();
    return QPointF(std::clamp((point.x() - c.x()) / c.width(), 0.0, 1.0),
                   std::clamp((point.y() - c.y()) / c.height(), 0.0, 1.0));
}

QColor CRawModuleImage::GetPixelColor(const QPointF& relative) const {
    // Read from the picture the pixmap was made of (its high bytes, as the display shows them),
    // not from the pixmap: no conversion of the whole picture per mouse move.
    const SRawModuleImageRef& shown = m_iShown == 1 ? m_Source : m_Target;
    // m_iShown is 1 for the source, 2 for the result and 0 when nothing is shown, which gives
    // black. The size check makes sure relative coordinates index the same pixel the pixmap shows.
    if (pixmap().isNull() || m_iShown == 0 || !shown.IsValid() || pixmap().size() != QSize(shown.width, shown.height) ||
        !(relative.x() >= 0 && relative.x() < 1 && relative.y() >= 0 && relative.y() < 1))
        return QColor(Qt::black);
    // The upper bound guards rounding at the edge. With a width of 400, relative 0.9999 gives 399.
    const int x = std::min(int(relative.x() * shown.width), shown.width - 1);
    const int y = std::min(int(relative.y() * shown.height), shown.height - 1);
    // Three 16-bit channels per pixel, row by row. Shifting right by 8 keeps the high byte, so
    // 65535 becomes 255.
    const uint16_t* p = shown.pixels + (size_t(y) * size_t(shown.width) + size_t(x)) * 3;
    return QColor(p[0] >> 8, p[1] >> 8, p[2] >> 8);
}

void CRawModuleImage::EmitMouseColor() {
    QColor colour(Qt::black);
    bool visible = false;
    // Only without a mode or in pipette mode, and with the mouse over the picture; otherwise an
    // invisible black is emitted.
    if ((m_eMode == eMODE_NONE || m_eMode == eMODE_PICK_COLOR) && m_bMouseOnImage) {
        visible = true;
        UpdateImageRect();
        colour = GetPixelColor(MapToImageRelative(mapFromGlobal(QCursor::pos())));
    }
    emit SigMouseColor(visible, colour);
}

void CRawModuleImage::OnImageShown(const SRawModuleImageRef& image) {
    if (m_pHistogramm) m_pHistogramm->SetImage(image);
    // A pending zoom reset is applied once, after the next picture has been shown.
    if (m_bResetZoom) {
        ZoomToPoint(QPointF(0.5, 0.5), 1.0f);
        m_bResetZoom = false;
    }
}

void CRawModuleImage::OnZoomIn() { OnWheel(1); }
void CRawModuleImage::OnZoomOut() { OnWheel(-1); }

void CRawModuleImage::OnWheel(int iDelta) {
    if (m_eMode != eMODE_NONE) return;
    // Only the sign of the delta is used: any delta of 0 or more zooms in by 1.1, and a negative
    // one zooms out by 1/1.1.
    ZoomBy(iDelta >= 0 ? 1.1f : float(1.0 / 1.1));
    emit SigUpdate(4);
}

void CRawModuleImage::wheelEvent(QWheelEvent* event) {
    if (m_eMode == eMODE_NONE) OnWheel(event->angleDelta().y());
    QWidget::wheelEvent(event);
}

void CRawModuleImage::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    // Each press does one of four things: picks a colour, steps the rotate line, starts a pan, or
    // (right button) shows the source for comparison.
    if (m_eMode == eMODE_PICK_COLOR) {
        if (event->button() == Qt::LeftButton && IsOnImage(p)) PickColorAt(MapToImageRelative(p));
    } else if (m_eMode == eMODE_PICK_ROTATE) {
        if (event->button() == Qt::LeftButton && IsOnImage(p)) PickRotate(p);
        else if (event->button() == Qt::RightButton) emit SigPickRotate(false);
    } else if (event->button() == Qt::LeftButton && IsOnImage(p) && m_eMode == eMODE_NONE) {
        m_eMode = eMODE_MOVE;
        // The pan keeps the last mouse position relative to the contents rect, not to the picture.
        const QPointF r = ToRelative(p);
        m_dLastMouseX = r.x();
        m_dLastMouseY = r.y();
    } else if (event->button() == Qt::RightButton && m_eMode == eMODE_NONE) {
        ShowImage(m_Source);
        // From here GetPixelColor reads the source, so the reported colour matches what is on
        // screen.
        m_iShown = 1;
    }
    emit SigUpdate(4);
    QLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event) {
    if (m_eMode == eMODE_PICK_ROTATE && event->button() == Qt::LeftButton) {
        if (IsOnImage(event->position())) PickRotate(event->position());
        else emit SigPickRotate(false);
    } else if (event->button() == Qt::LeftButton && m_eMode == eMODE_MOVE) {
        m_eMode = eMODE_NONE;
    } else if (event->button() == Qt::RightButton && m_eMode == eMODE_NONE && !m_bUpdate && !m_bCalculating) {
        ShowImage(m_Target);
        m_iShown = 2;
    }
    emit SigUpdate(4);
    QLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    m_bMouseOnImage = IsOnImage(p);
    if (m_eMode == eMODE_MOVE && m_fZoom > 0.0f) {
        const QPointF r = ToRelative(p);
        const double dx = r.x() - m_dLastMouseX, dy = r.y() - m_dLastMouseY;
        m_dLastMouseX = r.x();
        m_dLastMouseY = r.y();
        if (m_bMouseOnImage) {
            // The centre moves against the mouse, scaled by fit ratio and zoom. For example, dx
            // 0.1 with fit ratio 1 and zoom 2 moves the centre 0.05 to the left. The last position
            // is updated even off the picture, so the view does not jump when the mouse comes
            // back.
            m_dCenterX -= dx * m_dFitRatioX / m_fZoom;
            m_dCenterY -= dy * m_dFitRatioY / m_fZoom;
        }
    } else if (m_eMode == eMODE_PICK_ROTATE && m_iRotateStage == 2) {
        // In stage 2 the line's end follows the mouse. The angle is valid only within
        // ±m_iRotateMax of the slider.
        m_lineRotate.setP2(p);
        m_iRotateNew = CalcRotateFromLine();
        m_bRotateValid = std::abs(m_iRotateNew) <= m_iRotateMax;
    }
    emit SigUpdate(0);
    QLabel::mouseMoveEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Toggles the zoom: any zoom other than 1 returns to 1, and at zoom 1 a double click on
        // the picture zooms to the clicked point through RawModuleView::ZoomForFactor with factor
        // 1.
        if (std::fabs(m_fZoom - 1.0f) > 1e-6f) {
            SetZoom(1.0f);
        } else if (IsOnImage(event->position())) {
            ZoomToPoint(MapToImageRelative(event->position()), 1.0f);
        }
        emit SigUpdate(4);
    }
    QWidget::mouseDoubleClickEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent* event) {
    m_bMouseOnImage = false;
    emit SigUpdate(0);
    QWidget::leaveEvent(event);
}

void CRawModuleImage::ApplyBrightness() {
    // A brightness of exactly 1 skips the lookup. The table is rebuilt only when the brightness
    // has changed by more than 1e-6, then mapped onto each pixel's red, green and blue while alpha
    // is kept.
    if (m_fBrightness == 1.0f) return;
    if (std::fabs(m_fBrightness - m_fTableBrightness) > 1e-6f) {
        m_aBrightnessTable = RawModuleView::BrightnessTable(m_fBrightness);
        m_fTableBrightness = m_fBrightness;
    }
    for (int y = 0; y < m_imgLayer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_imgLayer.scanLine(y));
        for (int x = 0; x < m_imgLayer.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(m_aBrightnessTable[size_t(qRed(p))], m_aBrightnessTable[size_t(qGreen(p))],
                            m_aBrightnessTable[size_t(qBlue(p))], qAlpha(p));
        }
    }
}

void CRawModuleImage::paintEvent(QPaintEvent*) {
    UpdateImageRect();
    const QRect c = contentsRect();
    // Both buffers are rebuilt only when their size changes.
    if (m_imgView.isNull() || m_imgView.size() != c.size()) {
        m_imgView = QImage(c.size(), QImage::Format_RGB32);
        m_imgView.fill(kBackground);
    }
    const QRectF inner = InnerRect();
    const QSize innerSize = inner.size().toSize();
    if (m_imgLayer.isNull() || m_imgLayer.size() != innerSize) {
        m_imgLayer = QImage(innerSize, QImage::Format_ARGB32);
        m_imgLayer.fill(kBackground);
    }
    m_bGridDrawn = false;
    if (!m_imgView.isNull()) {
        QPainter view(&m_imgView);
        view.setCompositionMode(QPainter::CompositionMode_Source);
        // While m_bUpdate is set, the view buffer keeps its last frame, and only the rotate
        // overlay is drawn over it.
        if (!m_bUpdate) {
            view.fillRect(m_imgView.rect(), kBackground);
            view.setPen(QPen(QColor(0x50, 0x50, 0x50), kFrame));
            view.drawRect(QRectF(m_imgView.rect()).adjusted(1.5, 1.5, -1.5, -1.5));
            if (!inner.isEmpty() && !pixmap().isNull() && !m_imgLayer.isNull()) {
                // The pixmap goes into a cleared layer at the image rectangle (shifted into
                // inner-area coordinates). Brightness changes only that layer, which is then put
                // onto the view at the inner area's offset.
                m_imgLayer.fill(Qt::transparent);
                {
                    QPainter layer(&m_imgLayer);
                    layer.setCompositionMode(QPainter::CompositionMode_Source);
                    // Without smoothing, Qt scales by nearest neighbour, so zoomed pixels stay
                    // sharp-edged.
                    layer.setRenderHint(QPainter::SmoothPixmapTransform, false);
                    layer.drawPixmap(m_rectImage.translated(-inner.x(), -inner.y()), pixmap(), QRectF(pixmap().rect()));
                }
                ApplyBrightness();
                view.setCompositionMode(QPainter::CompositionMode_SourceAtop);
                view.drawImage(inner.topLeft() - QPointF(c.topLeft()), m_imgLayer);
            }
            m_bGridDrawn = DrawGrid(view);
        }
        if (m_eMode == eMODE_PICK_ROTATE) {
            // Clips the overlay to the picture in view-buffer coordinates.
            view.setClipRect(m_rectImage.translated(-QPointF(c.topLeft())));
            if (m_iRotateStage == 2 && m_bMouseOnImage && !m_lineRotate.isNull()) {
                view.setCompositionMode(QPainter::CompositionMode_Source);
                view.setRenderHint(QPainter::Antialiasing, true);
                const QLineF line = m_lineRotate;
                // m_lineRotate is in widget coordinates. It is shifted into view-buffer
                // coordinates for the two draw helpers and restored afterwards.
                m_lineRotate.translate(-QPointF(c.topLeft()));
                DrawRotateArc(view);
                DrawRotateLine(view);
                m_lineRotate = line;
            }
        }
    }
    QPainter painter(this);
    if (!m_imgView.isNull()) painter.drawImage(c.topLeft(), m_imgView);
    // The spinner is painted straight onto the widget on every paint, including while updating.
    DrawSpinner(painter);
}

void CRawModuleImage::CreateShortcuts(CShortcutRegistry& registry) {
    // Each shortcut is connected only when the registry actually created it.
    if (QShortcut* in = registry.CreateShortcut(this, QStringLiteral("zoomIn"), CShortcutRegistry::eAsWritten))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* out = registry.CreateShortcut(this, QStringLiteral("zoomOut"), CShortcutRegistry::eAsWritten))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

// ---- pick modes ----

bool CRawModuleImage::GetPixelColor(QColor& color, const QPointF& relative) const {
    color = QColor(0, 0, 0, 255);
    const QPixmap pm = pixmap();
    // This overload reads the shown pixmap through a one-pixel copy, not the 16-bit picture; the
    // pipette uses it. With no pixmap it returns false and black.
    if (pm.isNull() || pm.width() < 1 || pm.height() < 1) return false;
    // Clamping makes relative 1.0 land on the last column or row.
    const int x = std::clamp(int(pm.width() * relative.x()), 0, pm.width() - 1);
    const int y = std::clamp(int(pm.height() * relative.y()), 0, pm.height() - 1);
    const QImage pixel = pm.copy(x, y, 1, 1).toImage();
    if (pixel.size() != QSize(1, 1)) return false;
    color = pixel.pixelColor(0, 0);
    color.setAlpha(255);
    return true;
}

void CRawModuleImage::PickColorAt(const QPointF& relative) {
    QColor color;
    if (!GetPixelColor(color, relative)) return;
    // The pick is announced as finished before the colour is delivered.
    emit SigPickColor(false);
    emit SigSetColor(color);
}

void CRawModuleImage::UpdateWidgetUnderCursor() {
    if (QWidget* w = QApplication::widgetAt(QCursor::pos())) w->update();
}

void CRawModuleImage::OnPickColor(bool bState) {
    GUI::Trace(QStringLiteral("CRawModuleImage::OnPickColor: %1").arg(bState ? 1 : 0));
    if (bState) {
        if (m_eMode != eMODE_NONE) return;
        m_eMode = eMODE_PICK_COLOR;
        // BeginBusy is paired with EndBusy in EndPickingColor. Because a request is ignored while
        // another mode is active, BeginBusy is not called twice.
        if (m_pBusy) m_pBusy->BeginBusy(this);
    } else if (m_eMode == eMODE_PICK_COLOR) {
        EndPickingColor();
        UpdateWidgetUnderCursor();
    }
}

void CRawModuleImage::EndPickingColor() {
    m_eMode = eMODE_NONE;
    if (m_pBusy) m_pBusy->EndBusy();
}

void CRawModuleImage::OnPickRotate(bool bState) {
    GUI::Trace(QStringLiteral("CRawModuleImage::OnPickRotate: %1").arg(bState ? 1 : 0));
    if (bState) {
        if (m_eMode == eMODE_NONE) StartPickingRotate();
    } else if (m_eMode == eMODE_PICK_ROTATE) {
        EndPickingRotate();
        UpdateWidgetUnderCursor();
    }
}

void CRawModuleImage::StartPickingRotate() {
    m_lineRotate = QLineF();
    // Stage 1 waits for the first press on the picture; stage 2 draws the line.
    m_iRotateStage = 1;
    m_iRotateStart = m_iRotateNew = m_iRotateMax = m_iRotateAxis = 0;
    m_bRotateValid = false;
    m_eMode = eMODE_PICK_ROTATE;
    if (m_pBusy) m_pBusy->BeginBusy(this);
    if (auto* slider = m_pControls ? dynamic_cast<GUI::CSlider*>(m_pControls->GetControl(CRawModuleRotatePicker::kSliderItem)) : nullptr) {
        m_iRotateStart = slider->GetValue();
        // The smaller absolute bound is used: a slider of -45..30 gives ±30. Without controls or
        // the slider, the start and the maximum stay 0, so only an angle of 0 is valid.
        m_iRotateMax = std::min(std::abs(slider->Maximum()), std::abs(slider->Minimum()));
        GUI::Trace(QStringLiteral("CRawModuleImage::StartPickingRotate() -> Max rotate: +-%1").arg(m_iRotateMax));
    }
}

void CRawModuleImage::EndPickingRotate() {
    m_iRotateStage = 0;
    m_eMode = eMODE_NONE;
    if (m_pBusy) m_pBusy->EndBusy();
}

void CRawModuleImage::OnAbort() {
    GUI::Trace(QStringLiteral("CRawModuleImage::OnAbort - m_eMode: %1").arg(m_eMode));
    // Only emits the signal; the mode ends when OnPickColor or OnPickRotate receives false.
    if (m_eMode == eMODE_PICK_COLOR) emit SigPickColor(false);
    else if (m_eMode == eMODE_PICK_ROTATE) emit SigPickRotate(false);
}

int CRawModuleImage::CalcRotateFromLine() {
    // Also sets m_iRotateAxis, which DrawRotateArc uses.
    return RawModuleView::CalcRotateFromLine(m_lineRotate, m_iRotateStart, &m_iRotateAxis);
}

void CRawModuleImage::PickRotate(const QPointF& point) {
    const QPixmap pm = pixmap();
    if (!pm.isNull() && pm.width() > 0 && pm.height() > 0) {
        // mouseReleaseEvent calls here too: a press anchors both ends of the line (stage 1 to 2),
        // and the release of that drag finishes the pick.
        if (m_iRotateStage == 1) {
            m_iRotateStage = 2;
            m_lineRotate = QLineF(point, point);
            return;
        }
        if (m_iRotateStage == 2) {
            m_iRotateStage = 0;
            if (!m_bRotateValid)
                GUI::Trace(QStringLiteral("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds."));
            else
                emit SigSetRotate(m_iRotateNew);
        }
    }
    // Reached on every path except the stage 1 to 2 step, including when there is no pixmap.
    emit SigPickRotate(false);
}

void CRawModuleImage::UpdatePickCursor() {
    if (m_bUpdate) return;
    // Skipped while updating. Over the picture the pipette or cross cursor is shown, elsewhere the
    // forbidden cursor.
    if (m_eMode == eMODE_PICK_COLOR)
        QGuiApplication::changeOverrideCursor(m_bMouseOnImage ? m_PipetteCursor : QCursor(Qt::ForbiddenCursor));
    else if (m_eMode == eMODE_PICK_ROTATE)
        QGuiApplication::changeOverrideCursor(m_bMouseOnImage ? m_CrossCursor : QCursor(Qt::ForbiddenCursor));
}

void CRawModuleImage::DrawRotateArc(QPainter& painter) {
    if (!m_pControls) return;
    const auto* picker = dynamic_cast<CRawModuleRotatePicker*>(m_pControls->GetControl(CRawModuleRotatePicker::kItem));
    // Hidden only when a picker exists with its circle turned off; without a picker the arc is
    // drawn.
    if (picker && !picker->m_bShowAngleCircle) return;
    const RawModuleView::SRotateArc arc = RawModuleView::RotateArc(m_lineRotate, m_iRotateAxis, m_iRotateStart);
    if (!arc.visible) return;
    painter.setBrush(Qt::NoBrush);
    // A 3 px dark pie with a 1 px white one on top keeps the arc visible on both light and dark
    // pictures. Angles are in sixteenths of a degree.
    painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), 3, Qt::SolidLine));
    painter.drawPie(arc.rect, arc.startDegrees * 16, arc.spanDegrees * 16);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawPie(arc.rect, arc.startDegrees * 16, arc.spanDegrees * 16);
}

void CRawModuleImage::DrawRotateLine(QPainter& painter) {
    if (!m_pControls) return;
    const auto* picker = dynamic_cast<CRawModuleRotatePicker*>(m_pControls->GetControl(CRawModuleRotatePicker::kItem));
    // The width comes from the picker, or 1 without one. The dark outline is 2 px wider, and the
    // line turns red when the angle is out of range.
    const int w = picker ? picker->m_iLineWidth : 1;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), w + 2, Qt::SolidLine));
    painter.drawLine(m_lineRotate);
    painter.setPen(QPen(m_bRotateValid ? QColor(Qt::white) : QColor(Qt::red), w, Qt::SolidLine));
    painter.drawLine(m_lineRotate);
}

// ---- grid ----

bool CRawModuleImage::DrawGrid(QPainter& painter) {
    const QRect c = contentsRect();
    // The result becomes m_bGridDrawn. Without a grid control, size and opacity are 0, yet the
    // grid is still drawn, invisibly, and true is returned.
    if (c.isEmpty() || !m_pControls || !m_pControls->IsGridVisible()) return false;
    const auto* grid = dynamic_cast<CRawModuleGridControl*>(m_pControls->GetControl(CRawModuleGridControl::kItem));
    const float size = grid ? grid->m_fGridSize : 0.0f;
    const float opacity = grid ? grid->m_fGridOpacity : 0.0f;
    const int step = RawModuleView::GridStep(c.size(), size);
    painter.save();
    painter.setClipRect(InnerRect().translated(-c.topLeft()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(opacity);
    DrawCenterLines(painter, Qt::white);
    // A dark copy shifted by one pixel lies under each white line as a shadow.
    DrawGridLines(painter, QColor(0x2E, 0x2E, 0x2E), QPointF(1, 1), step);
    DrawGridLines(painter, Qt::white, QPointF(0, 0), step);
    painter.restore();
    return true;
}

void CRawModuleImage::DrawCenterLines(QPainter& painter, const QColor& color) {
    // The centre lines appear only at a zoom of exactly 1.
    if (m_fZoom != 1.0f) return;
    const QRectF r(QPointF(0, 0), QSizeF(contentsRect().size()));
    painter.setPen(QPen(color, 1, Qt::DotLine));
    const QPointF mid = r.center();
    Helper::DrawLinesWithShadow(&painter, QLineF(r.left(), mid.y(), r.right(), mid.y()), 1.0f);
    Helper::DrawLinesWithShadow(&painter, QLineF(mid.x(), r.top(), mid.x(), r.bottom()), 1.0f);
}

void CRawModuleImage::DrawGridLines(QPainter& painter, const QColor& color, const QPointF& shift, int step) {
    const QRect r(QPoint(0, 0), contentsRect().size());
    painter.setPen(QPen(color, 1, Qt::SolidLine));
    // The lines span the whole contents size; the clip set in DrawGrid keeps them inside the inner
    // area.
    for (const QLineF& line : RawModuleView::GridLines(r, step)) painter.drawLine(line.translated(shift));
}
