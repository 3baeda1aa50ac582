// The selective painter's masks as the window edits them: the slot masks of the painter state
// (no second copy), the selected slot, a copy buffer for copy and paste, the pick preview mask,
// four undo and four redo steps of the selected slot in five store buffers, the overlay display
// of the selected mask, and the geometry changes that keep every mask at the picture's size.
// GUI thread; every change of a mask or its pointers happens under MP_EngineLock(), so a chain
// run on a worker never composites a freed or half-changed mask.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <array>
#include <functional>
#include <vector>

#include "painter/engine/PainterProject.h"

class ISePa_Host;

class CSePa_MaskContainer : public QObject {
    Q_OBJECT
public:
    static constexpr int kUndoStores = 5;
    static constexpr int kUndoDepth = 4;

    CSePa_MaskContainer(SSePa_PainterState& state, ISePa_Host* host, QObject* parent = nullptr);
    ~CSePa_MaskContainer() override;
    void SetHost(ISePa_Host* host) { m_host = host; }

    // ---- lifecycle ----
    // Masks at the size: kept with their content when they exist at that size, else every
    // mask of another size is dropped and all are made anew (zero). A size below 1 throws
    // Helper::CExceptionInvalidParameter; no memory throws std::bad_alloc.
    void tCreateMasks(const QSize& size);
    void DestroyMasks();
    bool IsCreated() const { return m_state.HasMasks(); }
    QSize Size() const { return m_state.maskSize; }
    // Window opening: display buffers at the mask size, selection reset, ready. Throws
    // CSePa_ExceptionMasksNotAvailable without masks.
    void Activate();
    void ReleaseDisplay();
    void ResetSelection();
    bool IsReady() const { return m_ready; }

    // ---- access ----
    // The slot's mask (null without storage) and records; fallbacks for an invalid slot.
    uint16_t* GetBuffer(const CSePa_MaskDescription& d);
    SSePa_MaskBufferParam& GetBufferParam(const CSePa_MaskDescription& d);
    SSePa_TypeParam& GetParam(const CSePa_MaskDescription& d);
    static bool IsValid(const CSePa_MaskDescription& d);
    CSePa_MaskDescription Selected() const { return m_selected; }
    uint16_t* SelectedMask() { return GetBuffer(m_selected); }
    bool HasValidSelection() const { return m_ready && IsValid(m_selected); }
    bool HasCopy() const { return HasValidSelection() && IsValid(m_copySource); }
    bool IsCopyOfSelected() const { return HasCopy() && m_copySource == m_selected; }
    bool IsSelectedMaskActive();
    // Selects the slot (nothing unless ready); SigUpdate(17).
    void OnSelectMask(const CSePa_MaskDescription& d);

    // ---- operations on the selected mask (false, nothing changed, without a selected mask) ----
    bool CopySelectedMask();
    // Mode 0 copy, 1 maximum, 2 minimum, 3 maximum minus minimum (other modes copy).
    bool PasteToSelectedMask(int mode);
    bool InvertSelectedMask();
    bool ClearSelectedMask();
    // 0 erode, 1 dilate (5 passes when strong, else 1), 2 smooth.
    bool PerformOnSelectedMask(int operation, bool strong);
    // After a dab or a pick: occupied and active; the overlay follows around the stamp.
    bool MarkSelectedMaskPainted(const SSePa_BrushArea& stamp);
    bool LoadToSelectedMask();
    bool SaveSelectedMask();
    // Runs an edit of the selected mask that reports whether it changed it. Only then does the
    // mask as it was become an undo step (and the redo steps go); an edit that cannot run
    // leaves the mask, its record and the history as they were. No memory for the snapshot
    // throws std::bad_alloc before anything changes.
    bool EditSelectedWithUndo(const std::function<bool()>& edit);

    // ---- undo and redo (mode 0 undo, 1 redo) ----
    // An undo step of the whole selected mask.
    void StoreUndo(bool clearRedo);
    // An undo step of a stroke whose area is not known yet: it starts empty and each
    // ExtendUndoArea, called before the mask changes there, saves the part of the rectangle
    // (picture pixels) not saved yet. The step keeps the bounding box of the stroke, so that
    // the first press of a slot copies no more than its first dab and undo, redo restore only
    // that box.
    void StoreUndoArea();
    void ExtendUndoArea(const QRect& area);
    void StoreRedo();
    bool CanUndoRedo(int mode);
    bool UndoRedo(int mode);
    void ClearUndoRedo();
    void SetUndoEnabled(bool enabled) { m_undoEnabled = enabled; }
    int UndoDepth(int mode) const { return int(mode ? m_redo.size() : m_undo.size()); }
    // The rectangle the newest step of the mode restores (empty without a step).
    QRect UndoArea(int mode) const;

    // ---- display ----
    void UpdateOverlay(const SSePa_BrushArea& stamp);
    void RefreshOverlay() { UpdateOverlay(SSePa_BrushArea()); }
    const QImage& GetOverlayImage() const { return m_overlayImage; }
    const QImage& GetPickPreviewImage() const { return m_pickImage; }
    SePa_Buffer32& OverlayPixels() { return m_overlay; }
    // Work for any thread after the opening, a slot choice or a stroke: faults in the memory
    // the next stroke writes (the overlay, the undo store the next step takes, the selected
    // mask), so that the press finds it ready. It changes no byte and may run while the GUI
    // thread paints; empty when there is nothing.
    std::function<void()> PrefaultWork();
    // The pick preview mask the painter fills.
    uint16_t* OverlayMask() { return m_overlayMask.empty() ? nullptr : m_overlayMask.data(); }
    bool IsOverlayMaskShown() const { return m_overlayMaskOccupied; }
    void ShowOverlayMask();
    void ClearOverlayMask();

    // ---- geometry (every mask with content follows; the history is emptied) ----
    // rect: inclusive corners. Throws Helper::CExceptionInvalidParameter, before anything
    // changes, for an empty rectangle or one not inside the masks; std::bad_alloc, nothing
    // changed, when the new masks cannot be had. Nothing without masks.
    void PerformTask(int task, const QRect& rect = QRect());

signals:
    void SigUpdate(quint32 flags);

private:
    bool SelectedUsable();
    size_t PixelCount() const;
    void Changed();  // record flags changed: the published record follows
    int StoreBuffer(int mode, const QRect& area);
    struct Step {
        int store = -1;
        QRect area;  // the part of the mask the store holds
    };
    bool Push(int mode, int store, const QRect& area);
    Step Top(int mode, bool remove);
    bool CopySelectedToUndoRedo(int mode, const QRect& area);
    void BeginUndoStep(bool clearRedo);
    QRect Whole() const { return QRect(QPoint(0, 0), m_state.maskSize); }
    void UpdateOverlayImage();
    void UpdatePickOverlay();
    void ResizeHelpers();

    SSePa_PainterState& m_state;
    ISePa_Host* m_host;
    bool m_ready = false;
    bool m_overlayRendered = false;
    bool m_pickRendered = false;
    bool m_undoEnabled = true;
    bool m_areaOpen = false;  // the newest undo step grows with the stroke
    CSePa_MaskDescription m_selected, m_copySource, m_undoOwner;
    QImage m_overlayImage, m_pickImage;
    SePa_Buffer32 m_overlay, m_overlaySpare;  // the spare: made at the opening, untouched
    std::vector<uint32_t> m_pickPreview, m_patch;
    SePa_Buffer16 m_copy, m_overlayMask;
    bool m_overlayMaskOccupied = false;
    std::array<SePa_Buffer16, kUndoStores> m_store;
    std::vector<Step> m_undo, m_redo;  // newest first
    SSePa_MaskBufferParam m_fallbackParam;
    SSePa_TypeParam m_fallbackType;
};
