/*
 * Turns pointer input into edits of the selected mask and recomputes the painted result. Init
 * checks the masks and host pictures and resets all stroke state. A Begin*Block call for the
 * active mode stores one undo step, UpdateBrush, Draw, Pick and Fill change the mask inside the
 * block, and each End*Block call recalculates. Recalculation goes to the handler when one is set,
 * otherwise to MP_UI_CalcSPEffects on m_data, which PrepareData(true) points at the host pictures
 * and at m_result. Steps that alter the result record the changed area through Changed for
 * TakeChanged to hand out.
 */
#include "Painter.h"

#include <QColor>
#include <cmath>
#include <cstring>

#include "PainterModel.h"
#include "engine/core/HelperBuffers.h"
#include "painter/engine/PainterMasks.h"

namespace {

// Names the compositor's return codes for the log lines; any other code logs as the unknown
// placeholder.
const char* CalcName(int rc) {
    switch (rc) {
        case MP_SUCCESS: return "MP_SUCCESS";
        case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
        case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
        default: return "___UNKNOWN___";
    }
}

// Fails for any negative coordinate, so the (-1, -1) used for no position is never inside.
bool Inside(const QPoint& p, const SSePa_HostImage& image) {
    return p.x() >= 0 && p.y() >= 0 && p.x() < image.width && p.y() < image.height;
}

}  // namespace

CSePa_Painter::CSePa_Painter(CSePa_PainterModel& owner, QObject* parent)
    : QObject(parent), m_owner(owner) {
    SePa_ResetEffectData(&m_data);
}

// Maps 0..1 to 0..65535, rounded and clamped, with NaN giving 0: 0.5 gives 32767.5, rounded to
// 32768; 1.2 gives 78642, clamped to 65535.
int CSePa_Painter::sTarget16(float opacity) {
    if (std::isnan(opacity)) return 0;
    const long v = std::lround(double(opacity) * 65535.0);
    return v < 0 ? 0 : (v > 65535 ? 65535 : int(v));
}

SSePa_BrushData CSePa_Painter::Brush() const {
    // Read anew on each call, so a change of slot or brush takes effect at the next dab.
    return const_cast<CSePa_PainterModel&>(m_owner).SelectedPaintParam().GetBrushData();
}

const SSePa_BrushArea& CSePa_Painter::GetBrush() const {
    return IsDrawMode(m_mode) ? m_stampA : m_stampB;
}

void CSePa_Painter::Init(int flags) {
    // Everything is reset before the checks below, so a throwing Init leaves mode eNone, no block
    // and a zero result size, for which ResultPixels returns null.
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    m_result = SePa_Buffer16();
    m_resultFresh = false;
    m_resultWidth = m_resultHeight = 0;
    Changed();
    m_lastDab = QPoint(-1, -1);
    m_mode = eNone;
    m_block = eNoBlock;
    m_maskWasInactive = false;
    m_dabs = 0;
    m_stampA.Reset();
    m_stampB.Reset();
    m_stampReusable = false;
    SePa_ResetEffectData(&m_data);
    m_flags = flags;
    if (!m_owner.Masks().IsCreated()) throw CSePa_ExceptionMasksNotAvailable();
    ISePa_Host* host = m_owner.Host();
    const SSePa_HostImage series = host ? host->GetSeriesImage() : SSePa_HostImage();
    const SSePa_HostImage result = host ? host->GetResultImage() : SSePa_HostImage();
    if (!series.IsValid() || !result.IsValid() || series.width != result.width ||
        series.height != result.height)
        throw Helper::CExceptionInvalidImageMetric();
    // The chain's result stands in until something is composited.
    m_resultWidth = result.width;
    m_resultHeight = result.height;
    // A new input picture: cached pick analyses of the last one are not reused.
    ++m_generation;
}

void CSePa_Painter::PrepareData(bool internal) {
    // The internal record is refilled from the state on each call; its picture pointers and size
    // are set only while both host pictures match each other and the size taken at Init.
    if (!internal) {
        // The pictures may be turned or replaced in place from here on.
        m_stampReusable = false;
        m_owner.State().Publish();
        qInfo("CSePa_Painter::PrepareData() -> Prepared for external use.");
        return;
    }
    m_owner.State().EnsureBackground();
    SePa_FillEffectData(m_owner.State(), &m_data);
    ISePa_Host* host = m_owner.Host();
    const SSePa_HostImage series = host ? host->GetSeriesImage() : SSePa_HostImage();
    const SSePa_HostImage result = host ? host->GetResultImage() : SSePa_HostImage();
    if (series.IsValid() && result.IsValid() && series.width == result.width &&
        series.height == result.height && m_resultWidth == result.width &&
        m_resultHeight == result.height) {
        // Allocates the own buffer on first use without copying, so pOutput can point at it while
        // pInput reads the chain's result.
        EnsureOwnResult(false);
        m_data.pSource = series.pixels;
        m_data.pInput = result.pixels;
        m_data.pOutput = m_result.data();
        m_data.iWidth = m_resultWidth;
        m_data.iHeight = m_resultHeight;
    }
    qInfo("CSePa_Painter::PrepareData() -> Prepared for internal use.");
}

bool CSePa_Painter::BeginBlock(int block, const char* name, const char* inactiveText) {
    qInfo("CSePa_Painter::%s()", name);
    emit SigRestoreEditFocus();
    m_block = block;
    CSePa_MaskContainer& masks = m_owner.Masks();
    // Remembers whether the selected slot was off at the press; EndDrawBlock then recalculates the
    // whole picture.
    m_maskWasInactive = !masks.GetBufferParam(masks.Selected()).bActive;
    if (m_maskWasInactive) qInfo("CSePa_Painter::%s() -> %s", name, inactiveText);
    // A stroke saves only what its dabs reach; a pick or a fill may change any pixel.
    if (block == eDrawBlock) masks.StoreUndoArea();
    else masks.StoreUndo(true);
    return true;
}

bool CSePa_Painter::BeginDrawBlock() {
    if (!IsDrawMode(m_mode)) return false;
    m_lastDab = QPoint(-1, -1);
    m_dabs = 0;
    m_strokeArea = QRect();
    return BeginBlock(eDrawBlock, "BeginDrawBlock", "Mask needs to be enabled.");
}

bool CSePa_Painter::BeginPickBlock() {
    if (m_mode != ePick) return false;
    return BeginBlock(ePickBlock, "BeginPickBlock", "Mask needs to be anabled.");
}

bool CSePa_Painter::BeginFillBlock() {
    if (m_mode != eFill) return false;
    return BeginBlock(eFillBlock, "BeginFillBlock", "Mask needs to be anabled.");
}

void CSePa_Painter::UpdateBrush(const QPoint& widget, const QPoint& image) {
    // Moving the old preview out keeps its storage for reuse or resizing; after the reset the
    // stamp is invalid, so Draw refuses until one is set again.
    std::vector<uint32_t> preview = std::move(m_stampA.footprint);
    m_stampA.Reset();
    if (!IsDrawMode(m_mode)) return;
    ISePa_Host* host = m_owner.Host();
    const SSePa_HostImage result = host ? host->GetResultImage() : SSePa_HostImage();
    if (!result.IsValid() || !Inside(image, result)) return;
    const SSePa_BrushData b = Brush();
    const QColor tint = host->MaskColour();
    SStampSource source{b.iBrushMode, image.x(), image.y(), result.width, result.height, result.pixels,
                        b.fSizeRel, b.fOpacity, b.fEdgeDetect, b.fSoftness, tint.rgb(), MP_UI_GetBrushStampSerial()};
    const size_t previewSize = size_t(MP_BRUSH_SIZE) * MP_BRUSH_SIZE;
    // Reuse needs a full-size preview and a source equal in every field, the engine's stamp serial
    // included.
    if (m_stampReusable && preview.size() == previewSize && source == m_stampSource) {
        m_stampA.Set(widget, image, b.iSizePx, b.fSizeRel, std::move(preview));
        return;
    }
    m_stampReusable = false;
    // Example: serial 7 before and 8 after marks the stamp as this call's; 9 means another stamp
    // was made in between, and the next call rebuilds.
    const uint64_t before = source.serial;
    MP_UI_CalcBrushStamp(b.iBrushMode, image.x(), image.y(), result.width, result.height,
                         result.pixels, b.fSizeRel, b.fOpacity, b.fEdgeDetect, b.fSoftness);
    source.serial = MP_UI_GetBrushStampSerial();
    preview.resize(previewSize);
    MP_UI_RenderMaskToARGB32(MP_BRUSH_SIZE, MP_BRUSH_SIZE, 0, 0, MP_BRUSH_SIZE, MP_BRUSH_SIZE,
                             MP_BRUSH_SIZE, MP_BRUSH_SIZE, MP_UI_GetBrushStamp(), preview.data(),
                             1, 0.25f, tint.red(), tint.green(), tint.blue());
    m_stampA.Set(widget, image, b.iSizePx, b.fSizeRel, std::move(preview));
    // Made by this call alone: the next call with the same source may use it again.
    m_stampReusable = source.serial == before + 1;
    m_stampSource = source;
}

int CSePa_Painter::GetBrushSpacing() const { return sSpacing(Brush().iSizePx); }

bool CSePa_Painter::IsDrawDue(const QPoint& image) const {
    if (m_lastDab.x() < 0 || m_lastDab.y() < 0) return true;
    // Squared distances in 64 bits against the squared spacing: with spacing 3, an offset of (2,
    // 2) gives 8 < 9 and waits, while (3, 0) gives 9 and is due.
    const int64_t dx = image.x() - m_lastDab.x(), dy = image.y() - m_lastDab.y();
    const int64_t s = GetBrushSpacing();
    return dx * dx + dy * dy >= s * s;
}

bool CSePa_Painter::Draw() {
    CSePa_MaskContainer& masks = m_owner.Masks();
    uint16_t* mask = masks.HasValidSelection() ? masks.SelectedMask() : nullptr;
    if (!IsDrawMode(m_mode) || m_block != eDrawBlock || !mask || !m_stampA.IsValid() ||
        !IsDrawDue(m_stampA.ptImage))
        return false;
    const SSePa_BrushData b = Brush();
    const int target = sTarget16(b.fOpacity);
    const int w = masks.Size().width(), h = masks.Size().height();
    const int x = m_stampA.ptImage.x(), y = m_stampA.ptImage.y();
    int x0, y0, x1, y1;
    // The engine's reach is half open, so the inclusive QRect ends at x1 - 1. The undo area grows
    // before the dab writes; without a reach the dab is still laid, but neither rectangle grows.
    if (MP_UI_GetBrushReach(x, y, w, h, &x0, &y0, &x1, &y1)) {
        const QRect reach(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
        masks.ExtendUndoArea(reach);
        m_strokeArea = m_strokeArea.isEmpty() ? reach : m_strokeArea | reach;
    }
    switch (m_mode) {
        // Only the clip modes take the 16-bit target.
        case eAdd: MP_UI_BrushAdd(x, y, w, h, mask); break;
        case eAddClip: MP_UI_BrushAddClipped(x, y, w, h, mask, target); break;
        case eSubtract: MP_UI_BrushSubtract(x, y, w, h, mask); break;
        case eSubtractClip: MP_UI_BrushSubtractClipped(x, y, w, h, mask, target); break;
        case eSmooth: MP_UI_BrushSmooth(x, y, w, h, mask); break;
    }
    masks.MarkSelectedMaskPainted(m_stampA);
    ++m_dabs;
    // The dab position becomes the origin of the next spacing test.
    m_lastDab = m_stampA.ptImage;
    return true;
}

bool CSePa_Painter::EndDrawBlock() {
    // Closes the block either way and reports whether a dab was laid. Example: one dab
    // recalculates m_stampA's area, while three recalculate the union of their reaches.
    if (!IsDrawMode(m_mode) || m_block != eDrawBlock) return false;
    qInfo("CSePa_Painter::EndDrawBlock() -> %d Brush(es) has/have been committed.", m_dabs);
    const bool painted = m_dabs > 0;
    if (painted) {
        m_owner.Masks().RefreshOverlay();
        // Without its own result yet the painter makes it in a whole-picture run; a slot
        // switched on by the stroke changes the picture wherever its mask holds anything. A
        // stroke of several dabs changed only its bounding box.
        if (m_maskWasInactive || !HasOwnResult()) RecalcWhole();
        else if (m_dabs > 1) Recalc(m_strokeArea);
        else CalcResult(m_stampA);
    }
    m_block = eNoBlock;
    return painted;
}

bool CSePa_Painter::Pick(const QPoint& image, bool preview) {
    // A preview writes the overlay and needs no block; a final pick needs the open pick block and
    // a selection. The input must have the mask's size.
    if (m_mode != ePick) return false;
    CSePa_MaskContainer& masks = m_owner.Masks();
    uint16_t* target = nullptr;
    if (preview) target = masks.OverlayMask();
    else if (m_block == ePickBlock && masks.HasValidSelection()) target = masks.SelectedMask();
    ISePa_Host* host = m_owner.Host();
    const SSePa_HostImage input = host ? host->GetResultImage() : SSePa_HostImage();
    const QSize size = masks.Size();
    if (!target || !input.IsValid() || input.width != size.width() || input.height != size.height())
        return false;
    if (!Inside(image, input)) {
        // Leaving the picture clears the preview overlay.
        if (preview) masks.ClearOverlayMask();
        return false;
    }
    const SSePa_BrushData b = Brush();
    // A final pick adds to the mask, a preview replaces the preview mask.
    const int rc = MP_UI_CreateMaskAtPos(b.iPickMode == 1 ? 1 : 0, preview ? 0 : 1, image.x(),
                                         image.y(), size.width(), size.height(), target,
                                         input.pixels, b.fTolerance, m_generation);
    if (rc != 0) return false;
    if (preview) masks.ShowOverlayMask();
    else masks.MarkSelectedMaskPainted(SSePa_BrushArea());
    return true;
}

bool CSePa_Painter::EndPickBlock() {
    if (m_mode != ePick || m_block != ePickBlock) return false;
    qInfo("CSePa_Painter::EndPickBlock()");
    // Recalculates the whole picture even when no pick in the block succeeded.
    RecalcWhole();
    m_block = eNoBlock;
    return true;
}

bool CSePa_Painter::Fill(const QPoint& image) {
    CSePa_MaskContainer& masks = m_owner.Masks();
    uint16_t* mask = masks.HasValidSelection() ? masks.SelectedMask() : nullptr;
    ISePa_Host* host = m_owner.Host();
    const SSePa_HostImage input = host ? host->GetResultImage() : SSePa_HostImage();
    if (m_mode != eFill || m_block != eFillBlock || !mask || !input.IsValid()) return false;
    // The point must lie inside both the picture and the mask's size.
    if (!Inside(image, input) || image.x() >= masks.Size().width() ||
        image.y() >= masks.Size().height()) {
        qInfo("CSePa_Painter::Fill() -> Position isn't within image.");
        return false;
    }
    MP_UI_FillMaskAtPos(image.x(), image.y(), masks.Size().width(), masks.Size().height(), mask,
                        uint32_t(sTarget16(Brush().fOpacity)));
    masks.MarkSelectedMaskPainted(SSePa_BrushArea());
    return true;
}

bool CSePa_Painter::EndFillBlock() {
    if (m_mode != eFill || m_block != eFillBlock) return false;
    qInfo("CSePa_Painter::EndFillBlock()");
    RecalcWhole();
    m_block = eNoBlock;
    return true;
}

int CSePa_Painter::CalcResult(const SSePa_BrushArea& stamp) {
    // A valid stamp limits the run to the brush; an invalid one sets brush -1, -1 with radius 0
    // for the whole picture.
    const bool area = stamp.IsValid();
    if (IsDrawMode(m_mode))
        qInfo("CSePa_Painter::CalcResult() -> Brush area only: %s", area ? "Yes" : "No");
    PrepareData(true);  // makes the own result buffer (fresh when new)
    // A run over the brush box keeps the rest of the result: it must be there first.
    if (area) EnsureOwnResult(true);
    // Read before the run: a whole run on a buffer just made may need the input copied in after
    // it.
    const bool fresh = m_resultFresh;
    m_data.iBrushX = area ? stamp.ptImage.x() : -1;
    m_data.iBrushY = area ? stamp.ptImage.y() : -1;
    m_data.fBrushRadius = area ? stamp.fRadius : 0.0f;
    m_data.iAreaX0 = m_data.iAreaY0 = m_data.iAreaX1 = m_data.iAreaY1 = 0;
    Changed();
    const int rc = MP_UI_CalcSPEffects(&m_data, m_flags);
    if (fresh) {
        // A whole run writes every pixel; one that failed leaves the chain's result.
        if (rc != MP_SUCCESS && m_data.pOutput == m_result.data() && m_data.pInput)
            std::memcpy(m_result.data(), m_data.pInput, m_result.size() * sizeof(uint16_t));
        m_resultFresh = false;
    }
    qInfo("CSePa_Painter::CalcResult() -> Calculation: %s", CalcName(rc));
    return rc;
}

void CSePa_Painter::Recalc(const QRect& area) {
    // A handler takes every recalculation with the area unchanged (empty for the whole picture),
    // and nothing runs here.
    if (m_recalc) {
        m_recalc(area);
        return;
    }
    if (area.isEmpty()) {
        CalcResult(SSePa_BrushArea());
        return;
    }
    qInfo("CSePa_Painter::CalcResult() -> Stroke area only: %d,%d %dx%d", area.x(), area.y(),
          area.width(), area.height());
    // When PrepareData wired the pictures, the record's output pointer is m_result's storage, so
    // the run writes the own buffer.
    const SSePa_EffectData record = PrepareRecord(area);
    const int rc = MP_UI_CalcSPEffects(&record, m_flags);
    qInfo("CSePa_Painter::CalcResult() -> Calculation: %s", CalcName(rc));
}

SSePa_EffectData CSePa_Painter::PrepareRecord(const QRect& area, bool* freshOutput) {
    PrepareData(true);
    // Keeps the rest only for a non-empty area over an own buffer that holds the result; otherwise
    // the area fields are 0 and the run covers the whole picture.
    const bool keep = !area.isEmpty() && HasOwnResult();
    if (freshOutput) *freshOutput = m_resultFresh;
    // The job writes every pixel (or the input, should it fail) before anyone reads them.
    m_resultFresh = false;
    m_data.iBrushX = m_data.iBrushY = -1;
    m_data.fBrushRadius = 0.0f;
    // The QRect is inclusive and the record half open: left 10, top 20, size 5 x 4 gives X0 10, Y0
    // 20, X1 15, Y1 24.
    m_data.iAreaX0 = keep ? area.left() : 0;
    m_data.iAreaY0 = keep ? area.top() : 0;
    m_data.iAreaX1 = keep ? area.right() + 1 : 0;
    m_data.iAreaY1 = keep ? area.bottom() + 1 : 0;
    // Picture pixels where the masks have the picture's size.
    if (keep && m_owner.Masks().Size() == QSize(m_resultWidth, m_resultHeight)) Changed(area);
    else Changed();
    return m_data;
}

void CSePa_Painter::EnsureOwnResult(bool withContent) {
    // Three channels per pixel: 4000 x 3000 gives 36,000,000 elements; before Init sets a size, n
    // is 0.
    const size_t n = size_t(m_resultWidth) * size_t(m_resultHeight) * 3;
    if (n == 0) return;
    if (m_result.size() != n) {
        // Zero pages from the system: nothing is touched until written.
        m_result = SePa_Buffer16(n);
        m_resultFresh = true;
        Changed();
    }
    if (!withContent || !m_resultFresh) return;
    ISePa_Host* host = m_owner.Host();
    const SSePa_HostImage result = host ? host->GetResultImage() : SSePa_HostImage();
    if (result.IsValid() && size_t(result.width) * result.height * 3 == n)
        std::memcpy(m_result.data(), result.pixels, n * sizeof(uint16_t));
    m_resultFresh = false;
}

const uint16_t* CSePa_Painter::ResultPixels() const {
    // Null before Init sets a size; the chain's result is returned in place only while its size
    // matches.
    if (m_resultWidth < 1 || m_resultHeight < 1) return nullptr;
    if (HasOwnResult()) return m_result.data();
    ISePa_Host* host = m_owner.Host();
    const SSePa_HostImage result = host ? host->GetResultImage() : SSePa_HostImage();
    if (!result.IsValid() || result.width != m_resultWidth || result.height != m_resultHeight) return nullptr;
    return result.pixels;
}

// m_changedAnywhere starts true, so the first call reports the whole result.
void CSePa_Painter::TakeChanged(QRect* area, bool* anywhere) {
    *area = m_changedArea;
    *anywhere = m_changedAnywhere;
    m_changedArea = QRect();
    m_changedAnywhere = false;
}

std::vector<uint16_t> CSePa_Painter::Result() const {
    const uint16_t* p = ResultPixels();
    if (!p) return {};
    return std::vector<uint16_t>(p, p + size_t(m_resultWidth) * m_resultHeight * 3);
}

bool CSePa_Painter::HasEffects() {
    // Prepares the internal record first so the check sees the state's current settings.
    PrepareData(true);
    return SePa_HasEffects(m_data, m_flags);
}
