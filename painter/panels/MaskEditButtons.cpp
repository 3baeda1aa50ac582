// The mask column's edit buttons (undo, redo, invert, clear, erode, dilate, smooth, copy, paste,
// save, load, remove, defaults) and the slots behind them.
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>
#include <new>

#include "MaskControls.h"
#include "app/Shortcuts.h"
#include "app/widgets/Dialog.h"
#include "engine/core/EngineState.h"
#include "painter/model/ImageContainer.h"
#include "painter/model/PainterModel.h"
#include "painter/panels/MaskRules.h"
#include "painter/panels/PainterIcons.h"

// Every edit button is 26 x 26 with a 20 x 20 icon. The tooltip key is translated at creation, so
// the table entries below are plain keys.
void CSePa_MaskControls::CreateEditButtons(QVBoxLayout* layout) {
    auto button = [this](const char* icon, const char* tooltip) {
        auto* b = new QPushButton(this);
        b->setFixedSize(26, 26);
        b->setIcon(SePa_Icon(icon));
        b->setIconSize(QSize(20, 20));
        b->setToolTip(SePa_Tip(tr(tooltip)));
        return b;
    };
    layout->addSpacing(10);
    auto* rows = new QVBoxLayout();
    layout->addLayout(rows);

    auto* row1 = new QHBoxLayout();
    rows->addLayout(row1);
    m_undo = button("SP_Undo", "tooltip Selective Painter Window Undo");
    m_redo = button("SP_Redo", "tooltip Selective Painter Window Redo");
    m_invert = button("SP_MaskInvert", "tooltip Selective Painter Window Invert Mask");
    m_clear = button("SP_MaskClear", "tooltip Selective Painter Window Clear Mask");
    row1->addWidget(m_undo);
    row1->addWidget(m_redo);
    row1->addStretch();
    row1->addWidget(m_invert);
    row1->addWidget(m_clear);
    connect(m_undo, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_redo, &QPushButton::clicked, this, &CSePa_MaskControls::OnRedo);
    connect(m_invert, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_clear, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);

    // Three pairs: erode, dilate, smooth, each light and strong.
    static const char* const kOps[6][2] = {
        {"SP_ErodeSmall", "tooltip Selective Painter Window Erode Mask Light"},
        {"SP_ErodeLarge", "tooltip Selective Painter Window Erode Mask Strong"},
        {"SP_DilateSmall", "tooltip Selective Painter Window Dilate Mask Light"},
        {"SP_DilateLarge", "tooltip Selective Painter Window Dilate Mask Strong"},
        {"SP_SmoothLight", "tooltip Selective Painter Window Smooth Mask Light"},
        {"SP_SmoothStrong", "tooltip Selective Painter Window Smooth Mask Strong"},
    };
    auto* row2 = new QHBoxLayout();
    rows->addLayout(row2);
    for (int id = 0; id < 6; ++id) {
        QPushButton* b = button(kOps[id][0], kOps[id][1]);
        m_operations[size_t(id)] = b;
        row2->addWidget(b);
        // Stretches after ids 1 and 3 split the six buttons into their three light/strong pairs.
        if (id == 1 || id == 3) row2->addStretch();
        // The lambda captures id by value, so each button calls OnOperation with its own index
        // 0..5.
        connect(b, &QPushButton::clicked, this, [this, id] { OnOperation(id); });
    }

    static const char* const kPaste[4][2] = {
        {"SP_MaskPaste", "tooltip Selective Painter Window Paste Mask"},
        {"SP_MaskPaste_Max", "tooltip Selective Painter Window Paste Mask Max"},
        {"SP_MaskPaste_Min", "tooltip Selective Painter Window Paste Mask Min"},
        {"SP_MaskPaste_MaxSubMin", "tooltip Selective Painter Window Paste Mask MaxSubMin"},
    };
    auto* row3 = new QHBoxLayout();
    rows->addLayout(row3);
    m_copy = button("SP_MaskCopy", "tooltip Selective Painter Window Copy Mask");
    row3->addWidget(m_copy);
    connect(m_copy, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    for (int mode = 0; mode < 4; ++mode) {
        QPushButton* b = button(kPaste[mode][0], kPaste[mode][1]);
        m_paste[size_t(mode)] = b;
        row3->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, mode] { OnPaste(mode); });
    }
    row3->addStretch();
    m_save = button("SP_save_mask", "tooltip Selective Painter Window Save Mask");
    m_load = button("SP_load_mask", "tooltip Selective Painter Window Load Mask");
    row3->addWidget(m_save);
    row3->addWidget(m_load);
    connect(m_save, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_load, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

void CSePa_MaskControls::RegisterShortcuts(CShortcutRegistry& registry) {
    // CreateShortcut may return null, in which case no shortcut is wired. The shortcuts click the
    // buttons rather than calling the slots, and QPushButton::click does nothing on a disabled
    // button, so the keys follow the enable state set by UpdateEditButtons. CreateEditButtons must
    // already have run, because m_undo and m_redo are used here.
    if (QShortcut* sc = registry.CreateShortcut(this, "undo", CShortcutRegistry::eAsWritten))
        connect(sc, &QShortcut::activated, m_undo, &QPushButton::click);
    if (QShortcut* sc = registry.CreateShortcut(this, "redo", CShortcutRegistry::eAsWritten))
        connect(sc, &QShortcut::activated, m_redo, &QPushButton::click);
}

// Collects the container's state into SSePa_MaskFacts and applies the decisions of
// SePa_MaskEnable. Each fact that concerns the slot is forced false without a valid selection.
// m_remove is created outside this function and must exist before this runs.
void CSePa_MaskControls::UpdateEditButtons() {
    CSePa_MaskContainer& masks = m_model.Masks();
    const bool valid = masks.HasValidSelection();
    const SSePa_MaskBufferParam& p = SelectedParam();
    SSePa_MaskFacts f;
    f.active = valid && p.bActive;
    f.occupied = valid && p.bOccupied;
    f.mainActive = f.active;  // every slot carries its own settings
    f.copied = masks.HasCopy();
    f.copyOfSelected = masks.IsCopyOfSelected();
    f.canUndo = masks.CanUndoRedo(0);
    f.canRedo = masks.CanUndoRedo(1);
    const SSePa_MaskEnable e = SePa_MaskEnable(f);
    m_copy->setEnabled(e.copy);
    m_paste[0]->setEnabled(e.paste);
    // The three combining paste modes (maximum, minimum, maximum minus minimum) share one rule.
    for (int mode = 1; mode < 4; ++mode) m_paste[size_t(mode)]->setEnabled(e.pasteCombine);
    m_undo->setEnabled(e.undo);
    m_redo->setEnabled(e.redo);
    for (QPushButton* b : m_operations) b->setEnabled(e.operations);
    m_invert->setEnabled(e.invert);
    m_clear->setEnabled(e.clear);
    m_save->setEnabled(e.save);
    m_load->setEnabled(e.load);
    m_remove->setEnabled(e.remove);
}

// The container runs the edit and reports whether it changed the mask and was kept for undo. On
// std::bad_alloc the error goes to the host if there is one, and `changed` stays false. Example: a
// clear that changes nothing emits SigUpdate(0), while an unchanged erode (unchanged = -1) emits
// nothing.
void CSePa_MaskControls::EditWithUndo(const std::function<bool()>& edit, int unchanged) {
    bool changed = false;
    try {
        changed = m_model.Masks().EditSelectedWithUndo(edit);
    } catch (const std::bad_alloc& e) {
        if (ISePa_Host* host = m_model.Host()) host->ShowError(e);
    }
    if (changed) {
        Recalculate();
        emit SigUpdate(1);
    } else if (unchanged >= 0) {
        emit SigUpdate(quint32(unchanged));
    }
}

void CSePa_MaskControls::OnOperation(int id) {
    if (id < 0 || id > 5) return;
    CSePa_MaskContainer& masks = m_model.Masks();
    // id / 2 picks the operation pair and id % 2 picks the strong variant. For example, id 3 gives
    // (1, true), which is the strong dilate.
    EditWithUndo([&masks, id] { return masks.PerformOnSelectedMask(id / 2, id % 2 == 1); }, -1);
}

void CSePa_MaskControls::OnInvert() {
    CSePa_MaskContainer& masks = m_model.Masks();
    EditWithUndo([&masks] { return masks.InvertSelectedMask(); }, 0);
}

void CSePa_MaskControls::OnClear() {
    CSePa_MaskContainer& masks = m_model.Masks();
    EditWithUndo([&masks] { return masks.ClearSelectedMask(); }, 0);
}

void CSePa_MaskControls::OnCopy() {
    // Copying leaves the mask as it is, so there is no undo entry and no recalculation, only
    // SigUpdate(0).
    m_model.Masks().CopySelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste(int mode) {
    CSePa_MaskContainer& masks = m_model.Masks();
    // An unknown mode pastes nothing (and keeps the history as it was).
    if (mode < 0 || mode > 3) {
        emit SigUpdate(0);
        return;
    }
    EditWithUndo([&masks, mode] { return masks.PasteToSelectedMask(mode); }, 0);
}

void CSePa_MaskControls::OnSave() {
    m_model.Masks().SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad() {
    CSePa_MaskContainer& masks = m_model.Masks();
    EditWithUndo([&masks] { return masks.LoadToSelectedMask(); }, 0);
}

// Mode 0 is undo and 1 is redo. The picture is recalculated and SigUpdate(1) emitted only when the
// container reports that a step was taken.
void CSePa_MaskControls::UndoRedo(int mode) {
    qInfo(mode == 0 ? "CSePa_MaskControls::OnUndo()" : "CSePa_MaskControls::OnRedo()");
    if (m_model.Masks().UndoRedo(mode)) {
        Recalculate();
        emit SigUpdate(1);
    } else {
        emit SigUpdate(0);
    }
}

void CSePa_MaskControls::OnUndo() { UndoRedo(0); }
void CSePa_MaskControls::OnRedo() { UndoRedo(1); }

// Only composite slots 0..3 have a picture. The checkerboard is copied only when its length equals
// width x height x 3 values. The copy runs under the engine lock so the engine never reads a
// half-written buffer.
void CSePa_MaskControls::RemoveImage() {
    const CSePa_MaskDescription d = m_model.Masks().Selected();
    if (d.kind != eMK_Composite || d.index < 0 || d.index > 3) return;
    CSePa_ImageContainer& images = m_model.Images();
    uint16_t* image = images.GetImage(d.index);
    const std::vector<uint16_t>& board = images.Background();
    const QSize size = images.Size();
    if (!image || size.isEmpty() || board.size() != size_t(size.width()) * size.height() * 3) return;
    qInfo("CSePa_MaskControls::RemoveImage()");
    const std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    std::copy(board.begin(), board.end(), image);
}

void CSePa_MaskControls::OnRemove() {
    CSePa_MaskContainer& masks = m_model.Masks();
    // Nothing happens without a created container and a valid selection, and nothing happens if
    // the user declines the query.
    if (!masks.IsCreated() || !masks.HasValidSelection()) return;
    // Every slot of this program carries its own settings, so the whole slot goes.
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?"),
                            tr("Ja"), tr("Nein")))
        return;
    // The description is taken before anything is cleared. The picture is replaced, then the
    // history is dropped before the mask is cleared, so no earlier step can bring back the removed
    // slot's content. After that the switch, intensity (1.0), layer effect (0) and type parameters
    // return to their start values.
    const CSePa_MaskDescription d = masks.Selected();
    RemoveImage();
    masks.ClearUndoRedo();
    masks.ClearSelectedMask();
    SSePa_MaskBufferParam& p = masks.GetBufferParam(d);
    p.bOccupied = p.bActive = false;
    p.fIntensityRel = 1.0f;
    p.iLayerFX = 0;
    masks.GetParam(d).Clear();
    masks.RefreshOverlay();
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::Common_OnDefaults() {
    qInfo("CSePa_MaskControls::Common_OnDefaults()");
    CSePa_MaskContainer& masks = m_model.Masks();
    if (!masks.IsCreated() || !masks.HasValidSelection()) return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein")))
        return;
    // Only the type parameters are reset. The mask itself and the slot's switch, intensity and
    // layer effect stay as they are.
    masks.GetParam(masks.Selected()).Reset();
    Recalculate();
    emit SigUpdate(1);
}
