// What the colour module dialog asks of its layer list, and what the list may ask of the
// dialog. The list itself (`CColorControls` with its layer widgets and colour wheels) lives in
// colormodule/layers and implements CColorLayerList; the dialog, its image view and side
// sections use only this header, so tests drive them with a fake list.
//
// Threads: everything here runs on the GUI thread.
#pragma once

#include "colormodule/LayerData.h"
#include "colormodule/UpdateFlags.h"

#include "app/widgets/Buttons.h"

#include <QColor>
#include <QPointF>
#include <functional>
#include <vector>

namespace ColorModule {

// The list can hold at most this many layers (one per element of the engine record).
constexpr int kMaxLayers = 6;

// What the layer list and its layers may ask of the dialog.
class IColorModuleHost {
public:
    virtual ~IColorModuleHost() = default;
    // The dialog's pick shortcut (Escape, ends a pick): enabled exactly while a layer picks.
    virtual void SetPickShortcutEnabled(bool on) = 0;
    // The image view picks a destination colour (it then shows its colour wheel at zoom 1).
    virtual void SetViewPicksDestination(bool on) = 0;
    // The display section's real-time switch: dragging on a wheel recalculates the result.
    virtual bool IsRealtime() const = 0;
};

// A scroll area that keeps its vertical position while it is disabled: the list saves the
// position before it disables itself and restores it afterwards; a change of the scroll
// range in between discards the saved position.
class CScrollArea : public GUI::CScrollArea {
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* parent = nullptr) : GUI::CScrollArea(parent) {}

    int SavedScrollPosition() const { return m_iSavedScrollPos; }
    void SetSavedScrollPosition(int position) { m_iSavedScrollPos = position; }

public slots:
    void VerticalRangeChanged(int iMin, int iMax) { m_iSavedScrollPos = -1; }

protected:
    int m_iSavedScrollPos = -1;
};

// The layer list as the dialog sees it. Layer indices are list positions 0..count-1.
class CColorLayerList : public CScrollArea {
    Q_OBJECT
public:
    explicit CColorLayerList(QWidget* parent = nullptr) : CScrollArea(parent) {}

    virtual int GetLayerCount() const = 0;
    // The records of all layers in list order.
    virtual std::vector<SLayerData> CollectLayerData() const = 0;
    // A copy of one layer's record; a default record for an invalid index.
    virtual SLayerData GetLayerData(int index) const = 0;
    // The first open layer, the first layer picking a source, the first picking a
    // destination: -1 when none.
    virtual int GetOpenLayer() const = 0;
    virtual int GetSrcPickingLayer() const = 0;
    virtual int GetDstPickingLayer() const = 0;
    // The first open layer exists, is active and shows its modified mask.
    virtual bool IsOpenLayerShowingMask() const = 0;
    // The list's part of the dialog's update cycle: wheels, layer widgets from their records,
    // the new-layer button, disabled while a layer picks (when its switch says so).
    virtual void Update(unsigned uiUpdateFlags) = 0;
    // Every layer stops picking / every layer closes.
    virtual void StopAllPicking() = 0;
    virtual void CloseAllLayers() = 0;

    bool IsPicking() const { return GetSrcPickingLayer() >= 0 || GetDstPickingLayer() >= 0; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    // A layer asks for its modified mask to be saved (the image view's OnSaveModifiedMask).
    void SigSaveModifiedMask();

public slots:
    // Forwards the flags of the list's children.
    virtual void OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }
    // A colour picked in the image view while a layer picks a source / destination colour
    // (relative image position).
    virtual void OnSetSrcColor(QColor Color, QPointF fPntImagePosRel) = 0;
    virtual void OnSetDstColor(QColor Color, QPointF fPntImagePosRel) = 0;
};

// Makes the dialog's layer list. disableWhilePicking: the list disables itself while a layer
// picks a colour.
using LayerListMaker =
    std::function<CColorLayerList*(IColorModuleHost& host, bool disableWhilePicking, QWidget* parent)>;

// The real list's maker, defined by colormodule/layers (`CColorControls`). Until that folder
// holds sources, the dialog shows an empty layer section.
CColorLayerList* CreateColorControls(IColorModuleHost& host, bool disableWhilePicking,
                                     QWidget* parent);

}  // namespace ColorModule
