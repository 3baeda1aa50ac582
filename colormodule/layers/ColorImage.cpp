/*
 * Draws and edits one layer's hue and saturation wheel, sharing its large pictures among all wheel
 * instances through a counted static store. Each wheel's image wraps the shared pixel buffer
 * without copying it, so a wheel checks that its image still points at that buffer before reusing
 * or drawing it. Range edits from drags and double-clicks go through Wheel rules on a copy, are
 * written back to the layer record, and are followed by update flags. Inactive or disabled wheels
 * are shown as a greyscale copy.
 */
#include "colormodule/layers/ColorImage.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <new>

#include "app/widgets/Common.h"
#include "colormodule/LayerData.h"
#include "colormodule/UpdateFlags.h"
#include "colormodule/layers/ColorControls.h"
#include "colormodule/layers/ColorLayer.h"
#include "colormodule/layers/WheelRender.h"
#include "engine/core/Helper.h"
#include "engine/core/HelperBuffers.h"

namespace ColorModule {

namespace {

// The pictures shared by all wheels.
struct SShared {
    QImage baseRing;
    QImage background;
    QImage greyPicture;
    // The pixels that all wheel images view; reallocated when the wheel side changes.
    Helper::CARGB32Buffer wheelPixels;
    // The number of live wheels; the shared pictures are freed only when it falls to zero.
    int initCount = 0;
};

SShared& Shared() {
    // Created on first use and kept for the rest of the program's run.
    static SShared shared;
    return shared;
}

bool PixelsValid(Helper::CARGB32Buffer& pixels) {
    return pixels.GetElementCount() > 0 && pixels.GetWidth() > 0 && pixels.GetHeight() > 0 &&
           pixels.GetData() != nullptr;
}

// A view of the shared wheel pixels, or a null image when they are not side x side.
QImage PixelView(int side) {
    Helper::CARGB32Buffer& pixels = Shared().wheelPixels;
    // A size mismatch yields a null image so that callers reallocate the buffer.
    if (side <= 0 || pixels.GetSize() != QSize(side, side) || !PixelsValid(pixels)) return QImage();
    // The image wraps the buffer without copying; a 100-pixel side gives 400 bytes per ARGB32 row.
    return QImage(reinterpret_cast<uchar*>(pixels.GetData()), side, side, 4 * side,
                  QImage::Format_ARGB32);
}

}  // namespace

CColorImage::CColorImage(CColorLayer* layer) : GUI::CBaseLabel(layer), m_pLayer(layer) {
    setMouseTracking(true);
    SShared& shared = Shared();
    ++shared.initCount;
    GUI::Trace(QString("ColorModule::CColorImage::CColorImage() - Init count: %1").arg(shared.initCount));
    // Marks that the counter was incremented, so the destructor decrements it once.
    m_bInitialised = true;
}

CColorImage::~CColorImage() {
    if (!m_bInitialised) return;
    SShared& shared = Shared();
    // Never goes below zero.
    shared.initCount = std::max(shared.initCount - 1, 0);
    GUI::Trace(QString("ColorModule::CColorImage::~CColorImage() - Init count: %1").arg(shared.initCount));
    CleanUp();
    m_bInitialised = false;
}

void CColorImage::CleanUp() {
    GUI::Trace("ColorModule::CColorImage::CleanUp()");
    // This wheel's view of the shared buffer is dropped before the buffer may be destroyed.
    m_WheelImage = QImage();
    SShared& shared = Shared();
    // Other wheels still use the shared pictures.
    if (shared.initCount > 0) return;
    if (PixelsValid(shared.wheelPixels) || !shared.baseRing.isNull() ||
        !shared.background.isNull() || !shared.greyPicture.isNull()) {
        shared.wheelPixels.Destroy();
        shared.baseRing = QImage();
        shared.background = QImage();
        shared.greyPicture = QImage();
        GUI::Trace("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed.");
    } else {
        GUI::Trace("ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources.");
    }
}

int CColorImage::InitCount() { return Shared().initCount; }

bool CColorImage::HasSharedResources() {
    SShared& shared = Shared();
    return PixelsValid(shared.wheelPixels) || !shared.baseRing.isNull() ||
           !shared.background.isNull() || !shared.greyPicture.isNull();
}

const QImage& CColorImage::SharedBackground() { return Shared().background; }
const QImage& CColorImage::SharedBaseRing() { return Shared().baseRing; }
const QImage& CColorImage::SharedGreyPicture() { return Shared().greyPicture; }

SLayerData& CColorImage::Data() const { return m_pLayer->Data(); }

Wheel::SGeometry CColorImage::Geometry() const { return Wheel::SGeometry::ForSize(rect().size()); }

Wheel::SRange CColorImage::Range() const {
    const SLayerData& d = Data();
    return Wheel::SRange{d.hueStart, d.hueEnd, d.satMin, d.satMax};
}

void CColorImage::StoreRange(const Wheel::SRange& range) {
    SLayerData& d = Data();
    d.hueStart = range.hueStart;
    d.hueEnd = range.hueEnd;
    d.satMin = range.satMin;
    d.satMax = range.satMax;
    d.UpdateCenters();
}

// The rule works on a copy; the record changes only when the rule reports a change, and that
// result is returned.
bool CColorImage::Edit(bool (*rule)(Wheel::SRange&, float), float x) {
    Wheel::SRange r = Range();
    if (!rule(r, x)) return false;
    StoreRange(r);
    return true;
}

bool CColorImage::SetHueStart(float x) { return Edit(Wheel::SetHueStart, x); }
bool CColorImage::SetHueEnd(float x) { return Edit(Wheel::SetHueEnd, x); }
bool CColorImage::SetSatMin(float x) { return Edit(Wheel::SetSatMin, x); }
bool CColorImage::SetSatMax(float x) { return Edit(Wheel::SetSatMax, x); }

void CColorImage::MoveSelection(float hue, float saturation) {
    Wheel::SRange r = Range();
    Wheel::MoveSelection(r, hue, saturation);
    StoreRange(r);
}

bool CColorImage::UpdateHover() {
    // While dragging, the hover stays on the dragged part; with no drag it follows the pointer, or
    // becomes eNONE when the pointer is outside. True tells Update to repaint.
    const int old = m_iHoverPart;
    m_iHoverPart = m_Drag.part;
    if (m_Drag.part == Wheel::eNONE && m_bMouseInside)
        m_iHoverPart = Wheel::PartAt(Geometry(), Range(), m_MousePos);
    return m_iHoverPart != old;
}

bool CColorImage::ApplyDrag() {
    Wheel::SRange r = Range();
    // The drag rule works from the stored mouse position; false leaves the record untouched.
    if (!Wheel::ApplyDrag(Geometry(), r, m_Drag, m_MousePos)) return false;
    StoreRange(r);
    return true;
}

bool CColorImage::CreateBackground() {
    const int side = std::min(width(), height());
    SShared& shared = Shared();
    // Rebuilt only when the side changed; true only after a successful rebuild.
    if (!shared.background.isNull() && shared.background.size() == QSize(side, side)) return false;
    const Wheel::SGeometry g = Geometry();
    // The background extends to the distance from the wheel centre to the contents' top-left
    // corner.
    const float corner = Helper::Distance(g.centre, QPointF(contentsRect().topLeft()));
    shared.background = Wheel::CreateBackground(side, g, corner, GetBackgroundColor2());
    return !shared.background.isNull();
}

bool CColorImage::UpdateWheelImage() {
    const int side = std::min(width(), height());
    if (side <= 0) return false;
    SShared& shared = Shared();
    // The base ring depends only on the side, so it is shared and rebuilt only on a size change.
    if (shared.baseRing.isNull() || shared.baseRing.size() != QSize(side, side)) {
        shared.baseRing = Wheel::CreateBaseRing(side);
        if (shared.baseRing.isNull()) return false;
        GUI::Trace("ColorModule::CColorImage(): Base color circle image generated.");
    }
    QImage view = PixelView(side);
    if (view.isNull() || m_WheelImage.size() != QSize(side, side) ||
        m_WheelImage.constBits() != view.constBits()) {
        if (view.isNull()) {
            try {
                shared.wheelPixels.Create(QSize(side, side), Helper::eCP_ON_CREATE);
            } catch (const std::bad_alloc&) {
                // On allocation failure no wheel image is produced and false is returned.
                return false;
            }
            GUI::Trace("ColorModule::CColorImage(): Image buffer created.");
            view = PixelView(side);
            if (view.isNull()) return false;
        }
        // The only holder of the view, so that filling it writes the shared pixels.
        view = QImage();
        m_WheelImage = PixelView(side);
        // Clears the shared pixels before shading.
        m_WheelImage.fill(Qt::transparent);
        GUI::Trace("ColorModule::CColorImage(): image object created.");
    }
    const SLayerData& d = Data();
    Wheel::SShade shade;
    shade.range = Range();
    shade.sourceValue = d.srcVal;
    shade.softness = d.softness;
    shade.invert = d.invert;
    // Shaded through a fresh view so that the wheel image never detaches from the pixels.
    QImage target = PixelView(side);
    // Shading takes the source value, softness and inversion from the record; its result is
    // returned as is and decides in Update whether the wheel repaints.
    return Wheel::ShadeWheel(shared.baseRing, target, Geometry().radius, shade);
}

// A disabled layer shows the grey look even when active.
bool CColorImage::IsShownActive() const { return Data().active && m_pLayer->isEnabled(); }

void CColorImage::PaintWheel(QPainter& painter, bool activeLook) {
    const QRect target(QPoint(0, 0), contentsRect().size());
    const int side = std::min(width(), height());
    SShared& shared = Shared();
    // Source mode replaces the target's pixels: black plus background for the active look, full
    // transparency for the grey copy so that only the wheel and the selection end up in it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (activeLook) {
        painter.fillRect(target, QColor(0, 0, 0, 255));
        if (shared.background.size() == QSize(side, side)) painter.drawImage(target, shared.background);
    } else {
        painter.fillRect(target, Qt::transparent);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QImage view = PixelView(side);
    // The wheel image is drawn only while it still views the current shared buffer.
    if (!view.isNull() && m_WheelImage.size() == QSize(side, side) &&
        m_WheelImage.constBits() == view.constBits())
        painter.drawImage(target, m_WheelImage);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The selection outline uses the hover part and the pointer position.
    Wheel::PaintSelection(painter, Geometry(), Range(), m_iHoverPart, m_MousePos);
}

void CColorImage::paintEvent(QPaintEvent*) {
    const QRect contents = contentsRect();
    if (contents.isEmpty()) return;
    SShared& shared = Shared();
    const int side = std::min(width(), height());
    if (IsShownActive()) {
        // The grey copy is marked stale so that it is regenerated when the wheel turns inactive.
        m_bGreyPictureValid = false;
        QPainter painter(this);
        painter.translate(contents.topLeft());
        PaintWheel(painter, true);
        return;
    }
    // The grey picture is shared and sized to the contents; a new size reallocates it and forces
    // regeneration.
    if (shared.greyPicture.isNull() || shared.greyPicture.size() != contents.size()) {
        shared.greyPicture = QImage(contents.size(), QImage::Format_ARGB32);
        m_bGreyPictureValid = false;
    }
    if (!m_bGreyPictureValid && !shared.greyPicture.isNull()) {
        {
            QPainter painter(&shared.greyPicture);
            PaintWheel(painter, false);
        }
        // Painted in colour first, then converted in place.
        Helper::ConvertImageToGrey(&shared.greyPicture);
        m_bGreyPictureValid = true;
        GUI::Trace("ColorModule::CColorImage::paintEvent(): Greyscale image generated.");
    }
    if (m_bGreyPictureValid && shared.greyPicture.size() == contents.size()) {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The grey copy is composited over black and the shared background, as for the active
        // look.
        painter.fillRect(contents, QColor(0, 0, 0, 255));
        if (shared.background.size() == QSize(side, side)) painter.drawImage(contents, shared.background);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(contents, shared.greyPicture);
    }
}

void CColorImage::mousePressEvent(QMouseEvent* event) {
    // The drag starts on the hovered part; no flag bits are sent since only the drag state
    // changed.
    m_Drag = Wheel::StartDrag(Geometry(), Range(), m_iHoverPart, m_MousePos);
    emit SigUpdate(0);
    GUI::CBaseLabel::mousePressEvent(event);
}

void CColorImage::mouseMoveEvent(QMouseEvent* event) {
    m_bMouseInside = true;
    m_MousePos = event->position();
    unsigned flags = 0;
    // During a drag a realtime host gets the full 115 set on each move; otherwise only the wheel
    // is rebuilt, and the release sends the full set.
    if (m_Drag.part != Wheel::eNONE)
        flags = m_pLayer->List()->Host().IsRealtime() ? kUpdateResultWheelMask : unsigned(eUF_WHEEL);
    emit SigUpdate(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CColorImage::mouseReleaseEvent(QMouseEvent* event) {
    // Any release ends the drag.
    m_Drag = Wheel::SDrag();
    emit SigUpdate(kUpdateResultWheelMask);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent* event) {
    bool changed = false;
    // On the selection both bounds reset; SetSatMin stands before || so it is always called, and
    // SetSatMax likewise.
    if (m_iHoverPart == Wheel::eSAT_MIN || m_iHoverPart == Wheel::eSELECTION)
        changed = SetSatMin(0.1f) || changed;
    if (m_iHoverPart == Wheel::eSAT_MAX || m_iHoverPart == Wheel::eSELECTION)
        changed = SetSatMax(1.0f) || changed;
    if (changed) emit SigUpdate(kUpdateResultWheelMask);
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CColorImage::leaveEvent(QEvent* event) {
    // Position and inside flag are reset so that UpdateHover drops the hover.
    m_MousePos = QPointF(0, 0);
    m_bMouseInside = false;
    emit SigUpdate(0);
    GUI::CBaseLabel::leaveEvent(event);
}

void CColorImage::RefreshMouse() {
    // Hidden wheels keep their state; a visible one takes its hover position from where the cursor
    // is now.
    if (!isVisible()) return;
    const QPoint p = mapFromGlobal(QCursor::pos());
    m_bMouseInside = rect().contains(p);
    m_MousePos = m_bMouseInside ? QPointF(p) : QPointF(0, 0);
}

void CColorImage::showEvent(QShowEvent* event) {
    // The grey copy may be stale after hiding, so it is regenerated on the next paint.
    m_bGreyPictureValid = false;
    GUI::CBaseLabel::showEvent(event);
}

}  // namespace ColorModule
