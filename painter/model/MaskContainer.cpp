/*
 * Edits the painter state's slot masks for the window: a selected slot, a copy buffer, a pick
 * preview mask, an ARGB overlay of the selected mask, and undo and redo steps held in five
 * whole-mask stores. tCreateMasks sizes the masks and helpers. Activate must then succeed before
 * selection, the operations on the selected mask or the overlay do anything, since they check
 * m_ready. A step is a store index plus the rectangle it holds, newest first, and belongs to the
 * slot in m_undoOwner.
 */
#include "MaskContainer.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "PainterGeometry.h"
#include "PainterHost.h"
#include "engine/core/EngineState.h"
#include "engine/core/HelperBuffers.h"
#include "painter/engine/PainterMasks.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Slot index of a description in the state's arrays; a negative result marks a description that
// IsValid rejects.
int Slot(const CSePa_MaskDescription& d) { return CSePa_MaskDescription::sSlotNumber(d.kind, d.index); }

// Turns an engine return code into its name for the log; any code not listed logs a placeholder.
const char* CodeName(int code) {
    switch (code) {
        case MP_SUCCESS: return "MP_SUCCESS";
        case MP_NOPATH: return "MP_NOPATH";
        case MP_NORESOLUTION: return "MP_NORESOLUTION";
        case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
        case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
        default: return "___UNKNOWN___";
    }
}

}  // namespace

CSePa_MaskContainer::CSePa_MaskContainer(SSePa_PainterState& state, ISePa_Host* host,
                                         QObject* parent)
    : QObject(parent), m_state(state), m_host(host) {
    m_fallbackParam.Reset();
    ResetSelection();
}

CSePa_MaskContainer::~CSePa_MaskContainer() = default;

size_t CSePa_MaskContainer::PixelCount() const {
    // Negative sides count as zero, so after DestroyMasks (size 0×0) the count is 0 and any
    // non-empty buffer fails a length check against it.
    return size_t(std::max(0, m_state.maskSize.width())) * size_t(std::max(0, m_state.maskSize.height()));
}

void CSePa_MaskContainer::Changed() {
    Lock lock(MP_EngineLock());
    m_state.Republish();
}

// ---- lifecycle ----

void CSePa_MaskContainer::tCreateMasks(const QSize& size) {
    if (size.width() < 1 || size.height() < 1) throw Helper::CExceptionInvalidParameter();
    // The same size keeps the masks. The helper buffers are remade, which also empties them, only
    // when their length disagrees with the mask size.
    if (IsCreated() && m_state.maskSize == size) {  // the masks and their content stay
        if (m_copy.size() != PixelCount()) ResizeHelpers();
        return;
    }
    if (IsCreated()) DestroyMasks();
    if (!m_state.CreateMasks(size)) throw std::bad_alloc();
    ResizeHelpers();
    // Example: 1000×1000 pixels × 2 bytes × 5 stores = 10,000,000 bytes ≈ 9.54 MB, logged as 9.5
    // after rounding to one decimal.
    qInfo("CSePa_MaskContainer::tCreateMasks() -> Memory needed for UNDO/REDO: %.1f MB.",
          std::round(double(PixelCount()) * 2 * kUndoStores / 1048576.0 * 10.0) / 10.0);
}

// Replacing the stores empties their content. A store not at the mask size is refused by Push and
// Top.
void CSePa_MaskContainer::ResizeHelpers() {
    // Fresh zero storage at the mask size (calloc: untouched until used).
    const size_t n = PixelCount();
    m_copy = SePa_Buffer16(n);
    m_overlayMask = SePa_Buffer16(n);
    m_overlayMaskOccupied = false;
    for (auto& s : m_store) s = SePa_Buffer16(n);
}

void CSePa_MaskContainer::DestroyMasks() {
    // The helper buffers and history go first, outside the lock. Only the state's masks, which a
    // worker chain may read, change under it.
    m_copy = SePa_Buffer16();
    m_overlayMask = SePa_Buffer16();
    m_overlayMaskOccupied = false;
    m_copySource = CSePa_MaskDescription();
    ClearUndoRedo();
    for (auto& s : m_store) s = SePa_Buffer16();
    Lock lock(MP_EngineLock());
    for (int s = 0; s < SEPA_MASK_SLOTS; ++s) {
        m_state.masks[s] = SePa_Buffer16();
        m_state.maskParams[s].Reset();
        m_state.typeParams[s].Clear();
    }
    m_state.maskSize = QSize(0, 0);
    m_state.Republish();
}

void CSePa_MaskContainer::ResetSelection() {
    // The history stacks empty but the stores keep their bytes; since no step names them, all five
    // are free for StoreBuffer.
    m_ready = m_overlayRendered = m_pickRendered = false;
    m_undoEnabled = true;
    m_selected = m_copySource = m_undoOwner = CSePa_MaskDescription();
    m_undo.clear();
    m_redo.clear();
    m_areaOpen = false;
}

void CSePa_MaskContainer::Activate() {
    // ReleaseDisplay clears m_ready first, so a throw for missing masks leaves the container not
    // ready with its display freed.
    ReleaseDisplay();
    ResetSelection();
    if (!IsCreated()) throw CSePa_ExceptionMasksNotAvailable();
    // The overlay and the pick preview (four bytes a pixel each) are made when first shown.
    m_ready = true;
}

void CSePa_MaskContainer::ReleaseDisplay() {
    m_overlay = SePa_Buffer32();
    m_overlaySpare = SePa_Buffer32();
    m_pickPreview = std::vector<uint32_t>();
    m_patch = std::vector<uint32_t>();
    m_overlayImage = QImage();
    m_pickImage = QImage();
    m_ready = false;
}

// ---- access ----

bool CSePa_MaskContainer::IsValid(const CSePa_MaskDescription& d) {
    return d.kind != -1 && d.index != -1 && Slot(d) >= 0;
}

uint16_t* CSePa_MaskContainer::GetBuffer(const CSePa_MaskDescription& d) {
    if (!IsCreated() || !IsValid(d)) return nullptr;
    SePa_Buffer16& m = m_state.masks[Slot(d)];
    // A slot whose storage is missing or not at the mask size gives null, which SelectedUsable
    // turns into a refused operation.
    return m.size() == PixelCount() && !m.empty() ? m.data() : nullptr;
}

SSePa_MaskBufferParam& CSePa_MaskContainer::GetBufferParam(const CSePa_MaskDescription& d) {
    if (IsCreated() && IsValid(d)) return m_state.maskParams[Slot(d)];
    // The fallback is reset on each call, so anything a caller wrote through it never carries over
    // to the next invalid lookup.
    m_fallbackParam.Reset();
    return m_fallbackParam;
}

SSePa_TypeParam& CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& d) {
    if (IsCreated() && IsValid(d)) return m_state.typeParams[Slot(d)];
    qInfo("CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using fallback.");
    m_fallbackType = SSePa_TypeParam(0, -1);
    return m_fallbackType;
}

bool CSePa_MaskContainer::IsSelectedMaskActive() {
    return HasValidSelection() && GetBufferParam(m_selected).bActive;
}

void CSePa_MaskContainer::OnSelectMask(const CSePa_MaskDescription& d) {
    if (!m_ready) return;
    m_selected = d;
    RefreshOverlay();
    emit SigUpdate(17);
}

bool CSePa_MaskContainer::SelectedUsable() { return HasValidSelection() && SelectedMask() != nullptr; }

// ---- operations ----

bool CSePa_MaskContainer::CopySelectedMask() {
    // Needs a copy buffer at mask size, as made by ResizeHelpers. The recorded source feeds
    // HasCopy and IsCopyOfSelected.
    if (!SelectedUsable() || m_copy.size() != PixelCount()) return false;
    std::memcpy(m_copy.data(), SelectedMask(), PixelCount() * sizeof(uint16_t));
    m_copySource = m_selected;
    return true;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int mode) {
    if (!SelectedUsable() || !HasCopy() || m_copy.size() != PixelCount()) return false;
    // Modes outside 1..3 fall back to 0, the plain copy; for example, mode 7 pastes as mode 0.
    const int engineMode = mode >= 1 && mode <= 3 ? mode : 0;
    const int rc = MP_MT_CalcSPGrey16PasteBoolean(engineMode, m_state.maskSize.width(),
                                                  m_state.maskSize.height(), m_copy.data(),
                                                  SelectedMask());
    // The record is marked occupied and active whatever the engine returns; rc only decides the
    // result.
    SSePa_MaskBufferParam& p = GetBufferParam(m_selected);
    p.bOccupied = p.bActive = true;
    Changed();
    RefreshOverlay();
    return rc == 0;
}

bool CSePa_MaskContainer::InvertSelectedMask() {
    if (!SelectedUsable()) return false;
    {
        Lock lock(MP_EngineLock());
        uint16_t* m = SelectedMask();
        // Each sample becomes its complement: 0 → 65535, 1000 → 64535.
        for (size_t i = 0, n = PixelCount(); i < n; ++i) m[i] = uint16_t(65535 - m[i]);
        GetBufferParam(m_selected).bOccupied = true;
    }
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask() {
    if (!SelectedUsable()) return false;
    {
        Lock lock(MP_EngineLock());
        std::memset(SelectedMask(), 0, PixelCount() * sizeof(uint16_t));
        // Cleared means unoccupied; bActive is left as it was.
        GetBufferParam(m_selected).bOccupied = false;
    }
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::PerformOnSelectedMask(int operation, bool strong) {
    if (!SelectedUsable()) return false;
    qInfo("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %d   Strong: %d", operation,
          strong ? 1 : 0);
    const int w = m_state.maskSize.width(), h = m_state.maskSize.height();
    int rc = 0;
    // Erode and dilate get 5 passes when strong, else 1; the blur gets 1 or 0. An operation
    // outside 0..2 leaves rc at 0, so it reports success.
    if (operation == 0) rc = MP_MT_CalcSPGrey16Erode(strong ? 5 : 1, w, h, SelectedMask());
    else if (operation == 1) rc = MP_MT_CalcSPGrey16Dilate(strong ? 5 : 1, w, h, SelectedMask());
    else if (operation == 2) rc = MP_UI_CalcSPGrey16Blur(strong ? 1 : 0, w, h, SelectedMask());
    RefreshOverlay();
    return rc == 0;
}

bool CSePa_MaskContainer::MarkSelectedMaskPainted(const SSePa_BrushArea& stamp) {
    if (!SelectedUsable()) return false;
    SSePa_MaskBufferParam& p = GetBufferParam(m_selected);
    // Only the dab that first activates the slot republishes. Later dabs change pixels only, and
    // the overlay updates around the stamp.
    const bool wasActive = p.bActive;
    p.bOccupied = p.bActive = true;
    if (!wasActive) Changed();
    UpdateOverlay(stamp);
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask() {
    if (!SelectedUsable() || !m_host) return false;
    const QString path = m_host->SelectImageFile();
    // An empty path returns false with the mask untouched.
    if (path.isEmpty()) return false;
    int rc;
    {
        Lock lock(MP_EngineLock());
        rc = SePa_LoadImageToMask(path, m_state.maskSize.width(), m_state.maskSize.height(),
                                  SelectedMask());
    }
    // Flags, republish and overlay follow only a successful load; the log line names the code
    // either way.
    bool ok = rc == MP_SUCCESS;
    if (ok) {
        SSePa_MaskBufferParam& p = GetBufferParam(m_selected);
        p.bOccupied = p.bActive = true;
        Changed();
        RefreshOverlay();
    }
    qInfo("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %d/%d    Result: %s",
          m_state.maskSize.width(), m_state.maskSize.height(), CodeName(rc));
    return ok;
}

bool CSePa_MaskContainer::SaveSelectedMask() {
    if (!SelectedUsable() || !m_host) return false;
    qInfo("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %d/%d", m_state.maskSize.width(),
          m_state.maskSize.height());
    const QString path = m_host->SelectMaskSaveFile();
    if (path.isEmpty()) return false;
    QString error;
    if (SePa_SaveMaskToFile(path, m_state.maskSize.width(), m_state.maskSize.height(),
                            SelectedMask(), &error))
        return true;
    // A failed write is told, never silent.
    struct Failure : std::exception {
        QByteArray text;
        const char* what() const noexcept override { return text.constData(); }
    } failure;
    // A local std::exception carries the error text, so the host's ShowError can read it through
    // what(). The bytes live as long as failure, which outlasts the call.
    failure.text = error.toUtf8();
    m_host->ShowError(failure);
    return false;
}

// ---- undo and redo ----

namespace {

// Copies the rectangle between two masks of the given width.
void CopyArea(uint16_t* dst, const uint16_t* src, int width, const QRect& r) {
    // QRect's bottom is inclusive, hence <=. Both masks share the width, so a row starts at the
    // same offset in each: with width 100, a rectangle from (10,5) of width 3 copies samples
    // 510..512.
    if (r.isEmpty()) return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const size_t at = size_t(y) * size_t(width) + size_t(r.left());
        std::memcpy(dst + at, src + at, size_t(r.width()) * sizeof(uint16_t));
    }
}

}  // namespace

void CSePa_MaskContainer::ClearUndoRedo() {
    m_undoOwner = CSePa_MaskDescription();
    m_undo.clear();
    m_redo.clear();
    m_areaOpen = false;
    qInfo("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done.");
}

QRect CSePa_MaskContainer::UndoArea(int mode) const {
    // Any non-zero mode reads the redo stack; the front is the newest step.
    const std::vector<Step>& stack = mode != 0 ? m_redo : m_undo;
    return stack.empty() ? QRect() : stack.front().area;
}

int CSePa_MaskContainer::StoreBuffer(int mode, const QRect& area) {
    // A store is free when no undo or redo step names it, and the lowest free index wins. Example:
    // undo holds 0 and 2, redo holds 1 → store 3. With every store named, the result is -1 and
    // nothing is pushed.
    const auto holds = [](const std::vector<Step>& stack, int i) {
        return std::any_of(stack.begin(), stack.end(), [i](const Step& s) { return s.store == i; });
    };
    for (int i = 0; i < kUndoStores; ++i) {
        if (holds(m_undo, i) || holds(m_redo, i)) continue;
        qInfo("CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: %d", i);
        return Push(mode, i, area) ? i : -1;
    }
    return -1;
}

bool CSePa_MaskContainer::Push(int mode, int store, const QRect& area) {
    if (m_store[store].empty() || m_store[store].size() != PixelCount()) return false;
    std::vector<Step>& stack = mode == 1 ? m_redo : m_undo;
    // The newest step goes to the front. A step beyond kUndoDepth falls off the back, and its
    // store is free again since nothing names it.
    stack.insert(stack.begin(), Step{store, area});
    if (stack.size() > size_t(kUndoDepth)) stack.resize(kUndoDepth);
    return true;
}

CSePa_MaskContainer::Step CSePa_MaskContainer::Top(int mode, bool remove) {
    std::vector<Step>& stack = mode != 0 ? m_redo : m_undo;
    if (stack.empty()) return Step();
    const Step step = stack.front();
    // With remove set, the step leaves the stack even when its store proves unusable; the caller
    // then gets a Step with store -1.
    if (remove) stack.erase(stack.begin());
    if (m_store[step.store].size() != PixelCount() || m_store[step.store].empty()) return Step();
    return step;
}

bool CSePa_MaskContainer::CopySelectedToUndoRedo(int mode, const QRect& area) {
    // Any new copy closes an open stroke step, so ExtendUndoArea stops growing it.
    m_areaOpen = false;
    const int store = StoreBuffer(mode, area);
    if (store < 0 || !SelectedMask()) return false;
    CopyArea(m_store[store].data(), SelectedMask(), m_state.maskSize.width(), area);
    qInfo("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: %d -> Done.", mode);
    return true;
}

void CSePa_MaskContainer::BeginUndoStep(bool clearRedo) {
    // The history belongs to one slot; a step for another slot discards all of it, redo included.
    if (!(m_selected == m_undoOwner)) {
        ClearUndoRedo();
    } else if (clearRedo) {
        m_redo.clear();
        qInfo("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 1 -> Done.");
    }
}

void CSePa_MaskContainer::StoreUndo(bool clearRedo) {
    if (!m_undoEnabled || !HasValidSelection()) return;
    BeginUndoStep(clearRedo);
    if (CopySelectedToUndoRedo(0, Whole())) m_undoOwner = m_selected;
}

void CSePa_MaskContainer::StoreUndoArea() {
    if (!m_undoEnabled || !HasValidSelection()) return;
    BeginUndoStep(true);
    if (CopySelectedToUndoRedo(0, QRect())) {
        m_undoOwner = m_selected;
        m_areaOpen = true;
    }
}

void CSePa_MaskContainer::ExtendUndoArea(const QRect& area) {
    if (!m_areaOpen || m_undo.empty() || !HasValidSelection() || !(m_selected == m_undoOwner))
        return;
    const uint16_t* mask = SelectedMask();
    Step& step = m_undo.front();
    // The requested rectangle is clipped to the mask; nothing is saved when it already lies inside
    // the step's box.
    const QRect add = area & Whole();
    if (!mask || add.isEmpty() || step.area.contains(add)) return;
    // Example: saved box (10,10)-(19,19) and dab (15,15)-(24,24) → grown (10,10)-(24,24). Rows
    // 10..19 copy columns 20..24, and rows 20..24 copy columns 10..24.
    const QRect old = step.area, grown = old.isEmpty() ? add : old | add;
    // Only pixels outside the saved box are copied: inside it the stroke may have painted.
    uint16_t* store = m_store[step.store].data();
    const int w = m_state.maskSize.width();
    for (int y = grown.top(); y <= grown.bottom(); ++y) {
        if (old.isEmpty() || y < old.top() || y > old.bottom()) {
            CopyArea(store, mask, w, QRect(grown.left(), y, grown.width(), 1));
            continue;
        }
        if (grown.left() < old.left())
            CopyArea(store, mask, w, QRect(grown.left(), y, old.left() - grown.left(), 1));
        if (grown.right() > old.right())
            CopyArea(store, mask, w, QRect(old.right() + 1, y, grown.right() - old.right(), 1));
    }
    step.area = grown;
}

bool CSePa_MaskContainer::EditSelectedWithUndo(const std::function<bool()>& edit) {
    if (!SelectedUsable()) return false;
    const size_t n = PixelCount();
    // The snapshot is taken before the edit, because a store can only be filled once the edit has
    // reported a change.
    const SePa_Buffer16 before(SelectedMask(), SelectedMask() + n);
    const SSePa_MaskBufferParam record = GetBufferParam(m_selected);
    // A failed edit restores pixels and record. Changed runs only if the active or occupied flag
    // differs from the snapshot.
    if (!edit()) {
        {
            Lock lock(MP_EngineLock());
            if (uint16_t* m = SelectedMask()) std::memcpy(m, before.data(), n * sizeof(uint16_t));
            SSePa_MaskBufferParam& p = GetBufferParam(m_selected);
            const bool flagsChanged = p.bActive != record.bActive || p.bOccupied != record.bOccupied;
            p = record;
            if (flagsChanged) Changed();
        }
        RefreshOverlay();
        return false;
    }
    m_areaOpen = false;
    if (!m_undoEnabled) return true;
    BeginUndoStep(true);
    const int store = StoreBuffer(0, Whole());
    // With no free store the edit stands without an undo step.
    if (store >= 0) {
        std::memcpy(m_store[store].data(), before.data(), n * sizeof(uint16_t));
        m_undoOwner = m_selected;
    }
    return true;
}

void CSePa_MaskContainer::StoreRedo() {
    // The redo step covers the newest undo step's rectangle, copied from the mask before undo
    // overwrites it.
    if (m_undoEnabled && HasValidSelection() && m_selected == m_undoOwner)
        CopySelectedToUndoRedo(1, UndoArea(0));
}

bool CSePa_MaskContainer::CanUndoRedo(int mode) {
    // Only the owner slot may undo or redo, and only when the top step's store still fits the
    // mask.
    return m_undoEnabled && HasValidSelection() && IsValid(m_undoOwner) &&
           m_undoOwner == m_selected && Top(mode, false).store >= 0;
}

bool CSePa_MaskContainer::UndoRedo(int mode) {
    if (!CanUndoRedo(mode) || !SelectedMask()) return false;
    // The opposite step keeps what the restore overwrites: the same rectangle.
    if (mode == 0) {
        // The opposite step is saved before popping, while the top step's store is still named, so
        // StoreBuffer cannot pick and overwrite the pixels about to be restored.
        StoreRedo();
    } else if (CopySelectedToUndoRedo(0, UndoArea(1))) {
        m_undoOwner = m_selected;
    }
    const Step step = Top(mode, true);
    if (step.store < 0) return false;
    {
        Lock lock(MP_EngineLock());
        // Only the step's rectangle is written back; the rest of the mask stays as it is now.
        CopyArea(SelectedMask(), m_store[step.store].data(), m_state.maskSize.width(), step.area);
        GetBufferParam(m_selected).bOccupied = true;
    }
    RefreshOverlay();
    return true;
}

// ---- display ----

std::function<void()> CSePa_MaskContainer::PrefaultWork() {
    // Ranges are gathered here on the GUI thread. The returned closure holds only raw addresses,
    // so those buffers must stay in place until it has run.
    const size_t n = PixelCount();
    if (!m_ready || n == 0) return {};
    std::vector<std::pair<void*, size_t>> ranges;
    if (m_overlay.size() != n) {
        // The spare is made only while no overlay of the mask size exists; UpdateOverlay later
        // adopts it instead of allocating.
        if (m_overlaySpare.size() != n) m_overlaySpare = SePa_Buffer32(n);  // address space only
        ranges.emplace_back(m_overlaySpare.data(), n * sizeof(uint32_t));
    }
    // The store the next undo step takes.
    const auto free = [this](int i) {
        const auto holds = [i](const Step& s) { return s.store == i; };
        return std::none_of(m_undo.begin(), m_undo.end(), holds) &&
               std::none_of(m_redo.begin(), m_redo.end(), holds);
    };
    // This takes the lowest free index, the same store StoreBuffer picks next if the stacks do not
    // change first.
    for (int i = 0; i < kUndoStores; ++i)
        if (free(i)) {
            if (m_store[i].size() == n) ranges.emplace_back(m_store[i].data(), n * sizeof(uint16_t));
            break;
        }
    // The selected slot's mask, whose untouched pages the first dabs would fault in.
    if (uint16_t* m = HasValidSelection() ? SelectedMask() : nullptr)
        ranges.emplace_back(m, n * sizeof(uint16_t));
    if (ranges.empty()) return {};
    return [ranges] {
        for (const auto& [p, bytes] : ranges) SePa_Prefault(p, bytes);
    };
}

void CSePa_MaskContainer::UpdateOverlayImage() {
    const int w = m_state.maskSize.width(), h = m_state.maskSize.height();
    // The QImage wraps m_overlay's memory without copying, at 4 bytes a pixel per row. It must
    // therefore be rebuilt whenever m_overlay is reallocated.
    if (!m_overlay.empty() && w > 0 && h > 0 && m_overlay.size() == PixelCount())
        m_overlayImage = QImage(reinterpret_cast<uchar*>(m_overlay.data()), w, h, w * 4,
                                QImage::Format_ARGB32);
}

void CSePa_MaskContainer::UpdateOverlay(const SSePa_BrushArea& stamp) {
    if (!m_ready) return;
    const int w = m_state.maskSize.width(), h = m_state.maskSize.height();
    // Zero fill is fully transparent in ARGB32.
    if (!HasValidSelection() || !IsSelectedMaskActive()) {
        // Nothing to show: an overlay not made yet stays unmade (the view draws none).
        std::fill(m_overlay.begin(), m_overlay.end(), 0u);
        UpdateOverlayImage();
        return;
    }
    const QColor tint = m_host ? m_host->MaskColour() : QColor(255, 64, 64);
    // 3D masks render with translucent 0, every other kind with 1.
    const int translucent = m_selected.kind == eMK_3D ? 0 : 1;
    const uint16_t* mask = SelectedMask();
    if (mask && m_overlay.size() != PixelCount()) {
        // The spare made at the opening (still zero) saves the first touch here.
        if (m_overlaySpare.size() == PixelCount()) m_overlay = std::move(m_overlaySpare);
        else m_overlay.assign(PixelCount(), 0u);
        m_overlaySpare = SePa_Buffer32();
        m_overlayRendered = false;
    }
    // A default stamp, as RefreshOverlay passes, or an overlay not drawn yet takes the full
    // render, because the partial path needs a drawn overlay to patch.
    if (!m_overlayRendered || !stamp.IsValid()) {
        m_overlayRendered = false;
        if (mask) {
            MP_UI_RenderMaskToARGB32(w, h, 0, 0, w, h, w, h, mask, m_overlay.data(), translucent,
                                     1.0f, tint.red(), tint.green(), tint.blue());
            UpdateOverlayImage();
            m_overlayRendered = true;
        }
        return;
    }
    // Only the stamp's square and a margin of 2 pixels.
    const int d = stamp.iSize;
    // Example: size 9 at (50,40) gives half = lround(4.5) = 5 and square (45,35)-(53,43). With the
    // margin it becomes (43,33)-(55,45), 13×13, then clipped to the mask.
    const int half = int(std::lround(d * 0.5));
    const QRect square = QRect(stamp.ptImage.x() - half, stamp.ptImage.y() - half, d, d)
                             .adjusted(-2, -2, 2, 2)
                             .intersected(QRect(0, 0, w, h));
    if (square.isEmpty() || !mask) return;
    m_patch.assign(size_t(square.width()) * square.height(), 0u);
    // The renderer draws only the square into m_patch, which is then copied row by row into the
    // overlay, whose rows are w pixels apart.
    MP_UI_RenderMaskToARGB32(w, h, square.left(), square.top(), square.right() + 1,
                             square.bottom() + 1, square.width(), square.height(), mask,
                             m_patch.data(), translucent, 1.0f, tint.red(), tint.green(),
                             tint.blue());
    for (int y = 0; y < square.height(); ++y)
        std::memcpy(m_overlay.data() + size_t(square.top() + y) * w + square.left(),
                    m_patch.data() + size_t(y) * square.width(), size_t(square.width()) * 4);
}

void CSePa_MaskContainer::UpdatePickOverlay() {
    m_pickRendered = false;
    const int w = m_state.maskSize.width(), h = m_state.maskSize.height();
    if (!m_ready || m_overlayMask.size() != PixelCount() || m_overlayMask.empty()) return;
    if (m_pickPreview.size() != PixelCount()) m_pickPreview.assign(PixelCount(), 0u);
    const QColor tint = m_host ? m_host->MaskColour() : QColor(255, 64, 64);
    MP_UI_RenderMaskToARGB32(w, h, 0, 0, w, h, w, h, m_overlayMask.data(), m_pickPreview.data(), 1,
                             1.0f, tint.red(), tint.green(), tint.blue());
    m_pickImage = QImage(reinterpret_cast<uchar*>(m_pickPreview.data()), w, h, w * 4,
                         QImage::Format_ARGB32);
    m_pickRendered = true;
}

void CSePa_MaskContainer::ShowOverlayMask() {
    if (m_overlayMask.empty()) return;
    m_overlayMaskOccupied = true;
    UpdatePickOverlay();
}

void CSePa_MaskContainer::ClearOverlayMask() {
    if (m_overlayMask.empty() || !m_overlayMaskOccupied) return;
    m_overlayMaskOccupied = false;
    std::fill(m_overlayMask.begin(), m_overlayMask.end(), uint16_t(0));
    UpdatePickOverlay();
    qInfo("CSePa_MaskContainer::ClearOverlayMask() -> Done.");
}

// ---- geometry ----

void CSePa_MaskContainer::PerformTask(int task, const QRect& rect) {
    if (!IsCreated()) return;
    const QSize size = m_state.maskSize;
    if (task == eGT_Crop) {
        qInfo("CSePa_BufferContainer::Crop() -> TL = %d/%d   BR = %d/%d", rect.left(), rect.top(),
              rect.right(), rect.bottom());
        // Checked before any buffer is touched.
        if (!SePa_CropInside(rect, size)) throw Helper::CExceptionInvalidParameter();
    }
    static const char* const kNames[5] = {"tPerformCrop", "tPerformMirror", "tPerformFlip",
                                          "tPerformRotateLeft", "tPerformRotateRight"};
    // Task numbers outside 0..4 return silently, after the crop check has had its chance to throw.
    if (task < 0 || task > 4) return;
    qInfo("CSePa_MaskContainer::%s()", kNames[task]);
    const QSize out = SePa_GeometryResultSize(task, size, rect);
    const size_t n = size_t(out.width()) * size_t(out.height());
    std::vector<SSePa_PlaneRef> planes;
    for (int s = 0; s < SEPA_MASK_SLOTS; ++s)
        planes.push_back({&m_state.masks[s], m_state.maskParams[s].bOccupied});
    {
        // Memory is had before any mask changes; no memory leaves the masks as they were.
        Lock lock(MP_EngineLock());
        SePa_TransformPlanes(task, planes, size, 1, rect);
        m_state.maskSize = out;
        // The composite slots remember the picture's original size the other way round.
        if (task == eGT_RotateLeft || task == eGT_RotateRight)
            for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
                // Example: an original size recorded as 4000×3000 becomes 3000×4000 after either
                // turn.
                const int s = CSePa_MaskDescription::sSlotNumber(eMK_Composite, k);
                if (m_state.enabled[s])
                    std::swap(m_state.typeParams[s].iOriginalWidth, m_state.typeParams[s].iOriginalHeight);
            }
        m_state.Republish();
    }
    // History, copy source and helpers belonged to the old size, so all are dropped and the
    // helpers are remade at the new one.
    ClearUndoRedo();
    m_copySource = CSePa_MaskDescription();
    ResizeHelpers();
    if (m_ready) {
        // Display buffers already made follow the new size; the others stay unmade.
        if (!m_overlay.empty()) m_overlay.assign(n, 0u);
        if (!m_pickPreview.empty()) m_pickPreview.assign(n, 0u);
        m_overlayImage = QImage();
        m_pickImage = QImage();
        m_overlayRendered = false;
        RefreshOverlay();
    }
}
