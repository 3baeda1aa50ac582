/*
 * Manages the stack of colour layer widgets: creates them on request up to kMaxLayers, renumbers
 * them and rebuilds the layout after each add, removal or swap so that an index matches its list
 * position, and turns their signals into list-level updates. Colours picked in the image view go
 * to whichever layer is picking, after which all picking stops. Keyboard shortcuts from a registry
 * file act on the first open layer. Update() drives the open layers' wheels and brings every
 * layer's widgets in line with its record.
 */
#include "colormodule/layers/ColorControls.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Shortcuts.h"
#include "app/widgets/Buttons.h"
#include "app/widgets/Dialog.h"
#include "colormodule/layers/ColorImage.h"
#include "colormodule/layers/ColorLayer.h"
#include "engine/core/Helper.h"

namespace ColorModule {

namespace {

// Keeps copied hue, saturation and value inside 0..1.
float Clamp01(float x) { return Helper::Clamp(0.0f, x, 1.0f); }

}  // namespace

CColorLayerList* CreateColorControls(IColorModuleHost& host, bool disableWhilePicking,
                                     QWidget* parent) {
    // Uses the default shortcut file.
    return new CColorControls(host, disableWhilePicking, parent);
}

CColorControls::CColorControls(IColorModuleHost& host, bool disableWhilePicking, QWidget* parent,
                               const QString& shortcutFile)
    : CColorLayerList(parent), m_Host(host), m_bDisableWhilePicking(disableWhilePicking) {
    setWidgetResizable(true);
    // Layers have a fixed width, so only vertical scrolling is offered.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pContent = new QWidget(this);
    auto* column = new QVBoxLayout(m_pContent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_pNewLayer = new GUI::CPushButton(tr("Neuer Layer"), m_pContent);
    m_pNewLayer->setFixedWidth(348);
    connect(m_pNewLayer, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
    column->addWidget(m_pNewLayer, 0, Qt::AlignLeft);
    m_pLayerLayout = new QVBoxLayout();
    m_pLayerLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayerLayout->setSpacing(4);
    column->addLayout(m_pLayerLayout);
    // The stretch keeps the button and the layers packed at the top.
    column->addStretch(1);
    setWidget(m_pContent);
    // The layers are 348 pixels wide: room for them and the scroll bar.
    setMinimumWidth(348 + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth() + 2);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
    CreateShortcuts(shortcutFile);
}

CColorControls::~CColorControls() = default;

void CColorControls::CreateShortcuts(const QString& shortcutFile) {
    // An empty argument selects the default file under the application directory.
    const QString file = shortcutFile.isEmpty()
                             ? CShortcutRegistry::DefaultFile(QCoreApplication::applicationDirPath())
                             : shortcutFile;
    CShortcutRegistry registry(file);
    registry.SetGroup("ColorModule");
    // An action for which the registry yields no shortcut is neither connected nor recorded, so
    // Shortcut() returns null for it.
    auto add = [&](const QString& action, auto slot) {
        if (QShortcut* shortcut = registry.CreateShortcut(this, action, CShortcutRegistry::eAsWritten)) {
            connect(shortcut, &QShortcut::activated, this, slot);
            m_Shortcuts.append({action, shortcut});
        }
    };
    // Actions openLayer1, openLayer2 and so on map to zero-based indices; i is captured by value
    // so each lambda keeps its own index.
    for (int i = 0; i < kMaxLayers; ++i) {
        const QString action = QString("openLayer%1").arg(i + 1);
        if (QShortcut* shortcut = registry.CreateShortcut(this, action, CShortcutRegistry::eAsWritten)) {
            connect(shortcut, &QShortcut::activated, this, [this, i] { OnSCOpenLayer(i); });
            m_Shortcuts.append({action, shortcut});
        }
    }
    add("newLayer", &CColorControls::OnSCNewLayer);
    add("deleteLayer", &CColorControls::OnSCDeleteLayer);
    add("pickSourceColor", &CColorControls::OnSCPickSourceColor);
    add("pickDestinationColor", &CColorControls::OnSCPickDestinationColor);
    add("invertSelection", &CColorControls::OnSCInvertSelection);
    add("copyLayer", &CColorControls::OnSCCopy);
    add("pasteLayer", &CColorControls::OnSCPaste);
    add("showMask", &CColorControls::OnSCShowMask);
    add("saveMask", &CColorControls::OnSCSaveMask);
    add("resetLayer", &CColorControls::OnSCResetLayer);
    add("moveLayerUp", &CColorControls::OnSCMoveLayerUp);
    add("moveLayerDown", &CColorControls::OnSCMoveLayerDown);
}

QShortcut* CColorControls::Shortcut(const QString& action) const {
    // Linear search; the first recorded entry with that name wins.
    for (const auto& entry : m_Shortcuts)
        if (entry.first == action) return entry.second;
    return nullptr;
}

CColorLayer* CColorControls::Layer(int index) const {
    // The -1 that the Get*Layer functions return for none maps to null here, which the shortcut
    // slots rely on.
    return index >= 0 && index < m_Layers.size() ? m_Layers[index] : nullptr;
}

std::vector<SLayerData> CColorControls::CollectLayerData() const {
    std::vector<SLayerData> records;
    records.reserve(size_t(m_Layers.size()));
    for (const CColorLayer* layer : m_Layers) records.push_back(layer->Data());
    return records;
}

SLayerData CColorControls::GetLayerData(int index) const {
    const CColorLayer* layer = Layer(index);
    return layer ? layer->Data() : SLayerData();
}

int CColorControls::GetOpenLayer() const {
    // The first open layer in list order, or -1.
    for (int i = 0; i < m_Layers.size(); ++i)
        if (m_Layers[i]->IsOpen()) return i;
    return -1;
}

int CColorControls::GetSrcPickingLayer() const {
    for (int i = 0; i < m_Layers.size(); ++i)
        if (m_Layers[i]->IsPickingSrc()) return i;
    return -1;
}

int CColorControls::GetDstPickingLayer() const {
    for (int i = 0; i < m_Layers.size(); ++i)
        if (m_Layers[i]->IsPickingDst()) return i;
    return -1;
}

bool CColorControls::IsOpenLayerShowingMask() const {
    const CColorLayer* layer = Layer(GetOpenLayer());
    // False when no layer is open.
    return layer && layer->Data().active && layer->Data().showModifiedMask;
}

void CColorControls::SetClipboard(const SLayerData& data) {
    m_Clipboard = data;
    m_bClipboardValid = true;
}

void CColorControls::Renumber() {
    // Runs after every change of order so that the index a layer holds equals its position.
    for (int i = 0; i < m_Layers.size(); ++i) m_Layers[i]->SetIndex(i);
}

void CColorControls::Relayout() {
    // Rebuilds the layout in m_Layers order: deleting the taken items frees only the layout
    // wrappers, not the layer widgets.
    m_pLayerLayout->invalidate();
    while (QLayoutItem* item = m_pLayerLayout->takeAt(0)) delete item;
    for (CColorLayer* layer : m_Layers) m_pLayerLayout->addWidget(layer, 0, Qt::AlignLeft);
    m_pLayerLayout->update();
}

bool CColorControls::AddLayer() {
    // At the limit nothing is created and the caller gets false.
    if (m_Layers.size() >= kMaxLayers) return false;
    auto* layer = new CColorLayer(this);
    // The layer's signals feed the list's update, removal and move slots, and the mask-save
    // request is forwarded unchanged.
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    connect(layer, &CColorLayer::SigSaveModifiedMask, this, &CColorLayerList::SigSaveModifiedMask);
    m_Layers.append(layer);
    Renumber();
    Relayout();
    layer->show();
    return true;
}

void CColorControls::OnAddLayer() {
    // A new layer opens at once; at the limit nothing happens.
    if (AddLayer()) m_Layers.last()->Open();
}

void CColorControls::OnSCNewLayer() { OnAddLayer(); }

void CColorControls::OnRemoveLayer(int iIdx) {
    // Nothing changes unless the user confirms.
    if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The index comes from a signal or a shortcut: it must name a layer.
    if (iIdx < 0 || iIdx >= m_Layers.size()) return;
    CColorLayer* layer = m_Layers[iIdx];
    // All of the layer's connections to this list go first, so nothing it emits while being
    // stopped or removed reaches these slots.
    disconnect(layer, nullptr, this, nullptr);
    // A layer that picks gives the pick shortcut and the view's destination mode back.
    const bool picking = layer->IsPickingSrc() || layer->IsPickingDst();
    layer->StopPicking();
    m_Layers.remove(iIdx);
    Renumber();
    Relayout();
    // The layer may be the sender of this call (its remove button): it goes once the call
    // has returned.
    layer->hide();
    layer->deleteLater();
    // The mask bit is added only when a pick was cancelled: 99 instead of 35.
    emit SigUpdate(picking ? kUpdateResultMask : kUpdateResult);
}

void CColorControls::SwapLayers(int a, int b) {
    // Both indices are checked by the callers.
    std::swap(m_Layers[a], m_Layers[b]);
    Renumber();
    Relayout();
    // The wheels moved under the pointer: their hover is taken from where the pointer is now.
    for (CColorLayer* layer : m_Layers)
        if (CColorImage* wheel = layer->Wheel()) wheel->RefreshMouse();
    emit SigUpdate(kUpdateResult);
}

void CColorControls::OnMoveLayerUp(int iIdx) {
    // Index 0 has nothing above it and an index past the end is ignored; index 2 swaps positions 1
    // and 2.
    if (iIdx - 1 < 0 || iIdx >= m_Layers.size()) return;
    SwapLayers(iIdx - 1, iIdx);
}

void CColorControls::OnMoveLayerDown(int iIdx) {
    if (iIdx < 0 || iIdx + 1 >= m_Layers.size()) return;
    SwapLayers(iIdx, iIdx + 1);
}

void CColorControls::OnSetSrcColor(QColor Color, QPointF fPntImagePosRel) {
    if (CColorLayer* layer = Layer(GetSrcPickingLayer())) {
        SLayerData& d = layer->Data();
        // First pick into a layer: the colour is stored, the layer activated, and an unset
        // destination starts as the source's HSV clamped to 0..1, so both not-set flags end up
        // cleared.
        if (d.srcNotSet) {
            d.SetSrcColor(Color, fPntImagePosRel);
            layer->SetSrcResetValues();
            d.active = true;
            if (d.dstNotSet) {
                d.dstHue = Clamp01(d.srcHue);
                d.dstSat = Clamp01(d.srcSat);
                d.dstVal = Clamp01(d.srcVal);
                layer->SetDstResetValues();
                d.dstNotSet = false;
            }
            d.srcNotSet = false;
        } else {
            // Unlike the first pick, the reset values are taken before the new colour is stored.
            layer->SetSrcResetValues();
            d.SetSrcColor(Color, fPntImagePosRel);
        }
    }
    // Picking ends even when no layer was picking, and 115 asks for result, wheel and mask.
    StopAllPicking();
    emit SigUpdate(kUpdateResultWheelMask);
}

void CColorControls::OnSetDstColor(QColor Color, QPointF fPntImagePosRel) {
    if (CColorLayer* layer = Layer(GetDstPickingLayer())) {
        SLayerData& d = layer->Data();
        // The destination branches mirror the source ones without touching activation.
        if (d.dstNotSet) {
            d.SetDstColor(Color, fPntImagePosRel);
            layer->SetDstResetValues();
            d.dstNotSet = false;
        } else {
            layer->SetDstResetValues();
            d.SetDstColor(Color, fPntImagePosRel);
        }
    }
    StopAllPicking();
    emit SigUpdate(kUpdateResultWheelMask);
}

void CColorControls::Update(unsigned uiUpdateFlags) {
    // Hover and drag are refreshed on every call; the costlier background and wheel images are
    // rebuilt only when eUF_WHEEL is set. A wheel repaints only if one of the steps reported a
    // change.
    for (CColorLayer* layer : m_Layers) {
        if (!layer->IsOpen()) continue;
        CColorImage* wheel = layer->Wheel();
        bool changed = wheel->UpdateHover();
        if (wheel->ApplyDrag()) changed = true;
        if (uiUpdateFlags & eUF_WHEEL) {
            if (wheel->CreateBackground()) changed = true;
            if (wheel->UpdateWheelImage()) changed = true;
        }
        if (changed) wheel->repaint();
    }
    // Every layer, open or not, takes its widgets' state from its record.
    for (CColorLayer* layer : m_Layers) layer->UpdateFromData();
    m_pNewLayer->setEnabled(m_Layers.size() < kMaxLayers);

    const bool picking = m_bDisableWhilePicking && IsPicking();
    // Nothing to do when the enabled state already matches; otherwise the scroll value is saved on
    // disabling and, in both directions, written back when it lies within the bar's range and
    // differs from the current value.
    if (isEnabled() == !picking) return;
    QScrollBar* bar = verticalScrollBar();
    if (picking) {
        m_iSavedScrollPos = bar->value();
        setEnabled(false);
    } else {
        setEnabled(true);
    }
    if (m_iSavedScrollPos >= 0 && m_iSavedScrollPos >= bar->minimum() &&
        m_iSavedScrollPos <= bar->maximum() && m_iSavedScrollPos != bar->value())
        bar->setValue(m_iSavedScrollPos);
}

void CColorControls::StopAllPicking() {
    for (CColorLayer* layer : m_Layers) layer->StopPicking();
}

void CColorControls::CloseAllLayers() {
    for (CColorLayer* layer : m_Layers) layer->OnOpen(false);
}

CColorLayer* CColorControls::OpenActiveLayer() const {
    CColorLayer* layer = Layer(GetOpenLayer());
    // Layer() returns null for -1, so having no open layer also gives null.
    return layer && layer->Data().active ? layer : nullptr;
}

void CColorControls::OnSCOpenLayer(int iIdx) {
    // Toggles the layer's open state; an index without a layer does nothing.
    if (CColorLayer* layer = Layer(iIdx)) layer->OnOpen(!layer->IsOpen());
}

void CColorControls::OnSCDeleteLayer() {
    // Goes through OnRemoveLayer, so the confirmation and the index check apply.
    if (CColorLayer* layer = Layer(GetOpenLayer())) OnRemoveLayer(layer->Index());
}

void CColorControls::OnSCPickSourceColor() {
    CColorLayer* layer = Layer(GetOpenLayer());
    // Source picking needs only an open layer, while destination picking and the shortcuts below
    // need it active.
    if (layer && !layer->IsPickingSrc()) layer->OnPickSrcColor(true);
}

void CColorControls::OnSCPickDestinationColor() {
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnPickDstColor(true);
}

void CColorControls::OnSCInvertSelection() {
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnInvert(!layer->Data().invert);
}

void CColorControls::OnSCCopy() {
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnCopy();
}

void CColorControls::OnSCPaste() {
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnPaste();
}

void CColorControls::OnSCShowMask() {
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnShowModifiedMask(!layer->Data().showModifiedMask);
}

void CColorControls::OnSCSaveMask() {
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnSaveModifiedMask();
}

void CColorControls::OnSCResetLayer() {
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnReset();
}

void CColorControls::OnSCMoveLayerUp() {
    if (CColorLayer* layer = Layer(GetOpenLayer())) layer->OnMoveUp();
}

void CColorControls::OnSCMoveLayerDown() {
    if (CColorLayer* layer = Layer(GetOpenLayer())) layer->OnMoveDown();
}

}  // namespace ColorModule
