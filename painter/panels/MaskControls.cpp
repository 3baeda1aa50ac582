/*
 * Builds the mask column: six type buttons, which Init shows according to flags, a combo listing
 * the chosen type's slots, activate and remove buttons, an intensity slider, a layer effect combo,
 * and three pages (composite, texture, colour). Picking a type refills the combo, and picking a
 * row emits SigSelected rather than changing the model's selection here. Update pulls the selected
 * slot's buffer settings back into the widgets. Edits write into the selected slot's buffer
 * parameters, recalculate, and emit SigUpdate(1); the pages' SigUpdate is forwarded unchanged.
 */
#include "MaskControls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/widgets/Sliders.h"
#include "engine/blocks/Blend.h"
#include "painter/model/PainterModel.h"
#include "painter/panels/CompositePage.h"
#include "painter/panels/PageBackground.h"
#include "painter/panels/PainterIcons.h"
#include "painter/panels/SlotRules.h"
#include "painter/panels/TexturePage.h"

// page may be empty. When given, Update enables the whole column only while it returns 0.
CSePa_MaskControls::CSePa_MaskControls(CSePa_PainterModel& model, QWidget* parent, std::function<void()> recalc,
                                       std::function<int()> page)
    : QFrame(parent), m_model(model), m_recalc(std::move(recalc)), m_page(std::move(page)) {
    setObjectName("CSePa_MaskControls");
    auto* layout = new QVBoxLayout(this);
    auto* types = new QHBoxLayout();
    layout->addLayout(types);
    m_typeGroup = new QButtonGroup(this);
    // All six buttons start hidden until Init. Their group ids are the type numbers OnTypeSelected
    // receives.
    for (int t = 0; t < 6; ++t) {
        const SSePa_TypeInfo& info = SePa_TypeInfo(t);
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        b->setFixedSize(32, 32);
        b->setIcon(SePa_Icon(info.icon));
        b->setIconSize(QSize(24, 24));
        b->setToolTip("<H4><p>" + tr(info.tooltip) + "</p></H4><p></p>");
        b->hide();
        m_typeGroup->addButton(b, t);
        types->addWidget(b);
        m_typeButtons[size_t(t)] = b;
    }
    types->addStretch();
    // Not forced, so clicking the type already chosen does nothing.
    connect(m_typeGroup, &QButtonGroup::idClicked, this, [this](int t) { OnTypeSelected(t, false); });

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_subType = new QComboBox(this);
    m_subType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_subType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(m_subType, 1);
    // FillSubTypeSelector blocks this signal while refilling and calls the handler itself for the
    // first row.
    connect(m_subType, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
    m_activate = new QPushButton(this);
    m_activate->setCheckable(true);
    m_activate->setFixedSize(26, 26);
    m_activate->setToolTip("<H4><p>" + tr("tooltip Selective Painter Window Mask Activate") + "</p></H4><p></p>");
    row->addWidget(m_activate);
    connect(m_activate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    m_remove = new QPushButton(this);
    m_remove->setFixedSize(26, 26);
    m_remove->setIcon(SePa_Icon("SP_RemoveMask"));
    m_remove->setToolTip("<H4><p>" + tr("tooltip Selective Painter Window Remove Mask") + "</p></H4><p></p>");
    row->addWidget(m_remove);
    connect(m_remove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);

    // Edits a relative value that OnIntensity stores as fIntensityRel, shown on a 0 to 100 percent
    // scale.
    m_intensity = new GUI::CSlider(this, tr("Intensität"), "-", "+", "%", 0, 100, 0);
    m_intensity->SetGrooveGradient("stop:0 #3f3f3f, stop:1 #bfbfbf");
    layout->addWidget(m_intensity);
    connect(m_intensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);

    // The layer effects in the engine's list order, separators between the groups.
    m_layerFX = new QComboBox(this);
    // Separator entries carry no item data; OnLayerFXSelected relies on that to skip them.
    for (int32_t mode : MP_LayerModeListOrder()) {
        if (mode == MP_LAYER_MODE_SEPARATOR) {
            m_layerFX->insertSeparator(m_layerFX->count());
            continue;
        }
        m_layerFX->addItem(QCoreApplication::translate("ZyrPostProcessingDockWidget", MP_LayerModeLabel(mode)), mode);
    }
    m_layerFX->setMaxVisibleItems(28);
    layout->addWidget(m_layerFX);
    connect(m_layerFX, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);
    CreateEditButtons(layout);
    layout->addSpacing(10);
    // Both pages share Recalculate and the column's defaults question, so their edits recompute
    // the same way as the column's own.
    m_composite = new CSePa_CompositePage(m_model, this, [this] { Recalculate(); }, [this] { Common_OnDefaults(); });
    m_composite->hide();
    layout->addWidget(m_composite);
    connect(m_composite, &CSePa_CompositePage::SigUpdate, this, &CSePa_MaskControls::SigUpdate);
    m_texture = new CSePa_TexturePage(m_model, this, [this] { Recalculate(); }, [this] { Common_OnDefaults(); });
    m_texture->hide();
    layout->addWidget(m_texture);
    connect(m_texture, &CSePa_TexturePage::SigUpdate, this, &CSePa_MaskControls::SigUpdate);
    connect(m_texture, &CSePa_TexturePage::SigSelectTexture, this, &CSePa_MaskControls::SigSelectTexture);
    // Colour filter and colourize slots: the colour of the slot, picked on the colour wheel.
    m_colorPage = new QFrame(this);
    m_colorPage->setObjectName("TypeControl");
    auto* colorRow = new QHBoxLayout(m_colorPage);
    m_colorButton = new QPushButton(tr("Farbe"), m_colorPage);
    m_colorButton->setFixedSize(152, 34);
    m_colorButton->setToolTip("<H4><p>" + tr("tooltip Selective Painter Window Open Color Wheel") + "</p></H4><p></p>");
    colorRow->addWidget(m_colorButton, 0, Qt::AlignHCenter);
    m_colorPage->hide();
    layout->addWidget(m_colorPage);
    connect(m_colorButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnOpenColorWheel);
    // Each page shows its stretch of one gradient over the whole column.
    for (QWidget* page : {static_cast<QWidget*>(m_composite), static_cast<QWidget*>(m_texture), static_cast<QWidget*>(m_colorPage)})
        new CSePa_PageBackground(page, this);
    layout->addStretch();
}

// Counts are reset and buttons hidden before SePa_ShownTypes runs. If it throws, the column is
// left with no buttons and m_firstShown at -1, so InitTypeSelector does nothing.
void CSePa_MaskControls::Init(int typeFlags) {
    m_shownCount = 0;
    m_firstShown = -1;
    for (QPushButton* b : m_typeButtons) b->hide();
    const SSePa_ShownTypes shown = SePa_ShownTypes(typeFlags);  // throws when none
    m_shownCount = shown.count;
    m_firstShown = shown.first;
    for (int t = 0; t < 6; ++t) m_typeButtons[size_t(t)]->setVisible(shown.button[t]);
}

// Each show selects the first shown type again, forced, even if it is already current.
void CSePa_MaskControls::showEvent(QShowEvent* e) {
    QFrame::showEvent(e);
    InitTypeSelector();
}

void CSePa_MaskControls::InitTypeSelector() {
    qInfo("CSePa_MaskControls::InitTypeSelector() -> First enabled index: %d", m_firstShown);
    if (m_firstShown < 0) return;
    // setChecked does not emit idClicked, so the selection is run directly.
    m_typeButtons[size_t(m_firstShown)]->setChecked(true);
    OnTypeSelected(m_firstShown, true);
}

void CSePa_MaskControls::OnTypeSelected(int type, bool force) {
    // force re-runs the selection for the current type. Types outside 0 to 5 are ignored.
    if (type < 0 || type > 5 || (!force && type == m_type)) return;
    qInfo("CSePa_MaskControls::OnTypeSelected() -> %d - Forced: %s", type, force ? "Yes" : "No");
    m_type = type;
    // The texture thumbnail is cleared and the combo refilled, which announces the first row,
    // before SigUpdate(16) goes out.
    m_texture->ClearThumbnail();
    FillSubTypeSelector();
    emit SigUpdate(16);
}

void CSePa_MaskControls::FillSubTypeSelector() {
    // The blocker keeps clear and addItem from reporting passing rows; the first row is announced
    // once, explicitly.
    const QSignalBlocker block(m_subType);
    m_subType->clear();
    if (m_type < 0) return;
    m_subType->setMaxVisibleItems(SePa_TypeInfo(m_type).slotCount);
    for (int s : SePa_SubTypeRows(m_type))
        m_subType->addItem(SePa_RowIcon(false), tr(SePa_SubTypeCaption(m_type, s).toLatin1().constData()), s);
    if (m_subType->count() > 0) {
        m_subType->setCurrentIndex(0);
        OnSubTypeSelected(0);
    }
}

void CSePa_MaskControls::OnSubTypeSelected(int row) {
    if (m_type < 0 || row < 0 || row >= m_subType->count()) return;
    const int s = m_subType->itemData(row).toInt();
    const CSePa_MaskDescription d{m_type, s};
    qInfo("CSePa_MaskControls::OnSubTypeSelected() -> Type: %d   Index: %d", d.kind, d.index);
    // A slot change also stops any painting in progress.
    emit SigSelected(d);
    emit SigStopPainting();
}

// A reference into the model's buffer parameters for the current selection; edits through it
// change the model at once.
SSePa_MaskBufferParam& CSePa_MaskControls::SelectedParam() {
    return m_model.Masks().GetBufferParam(m_model.Masks().Selected());
}

// With no callback, the painter recomputes with a default-constructed brush area.
void CSePa_MaskControls::Recalculate() {
    if (m_recalc) m_recalc();
    else m_model.Painter().CalcResult(SSePa_BrushArea());
}

void CSePa_MaskControls::OnActivate() {
    if (!m_model.Masks().HasValidSelection()) return;
    SelectedParam().bActive = m_activate->isChecked();
    Recalculate();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnIntensity() {
    if (!m_model.Masks().HasValidSelection()) return;
    SelectedParam().fIntensityRel = m_intensity->GetValueRel();
    Recalculate();
    emit SigUpdate(1);
}

// Rows are the combo's rows, separators included. The stored value is the effect id from item
// data, not the row.
void CSePa_MaskControls::OnLayerFXSelected(int row) {
    if (m_type < 0 || row < 0 || row >= m_layerFX->count() || !m_model.Masks().HasValidSelection()) return;
    const QVariant fx = m_layerFX->itemData(row);
    if (!fx.isValid()) return;  // a separator
    qInfo("CSePa_MaskControls::OnLayerFXSelected() -> Index: %d   FX: %d", row, fx.toInt());
    SelectedParam().iLayerFX = fx.toInt();
    Recalculate();
    emit SigUpdate(1);
}

// Bit 16 refreshes the composite thumbnail and the texture settings. Row icons show each slot's
// active state, and all show inactive until the masks are created.
void CSePa_MaskControls::Update(quint32 flags) {
    if (flags & 16) {
        m_composite->UpdateThumbnail();
        m_texture->UpdateTextureParam();
    }
    CSePa_MaskContainer& masks = m_model.Masks();
    if (m_type >= 0)
        for (int i = 0; i < m_subType->count(); ++i) {
            const CSePa_MaskDescription d{m_type, m_subType->itemData(i).toInt()};
            m_subType->setItemIcon(i, SePa_RowIcon(masks.IsCreated() && masks.GetBufferParam(d).bActive));
        }
    UpdateControls();
    setEnabled(!m_page || m_page() == 0);
}

// The intensity slider and layer effect combo are enabled only when the slot is active. If the
// stored effect has no row, the combo keeps its current row.
void CSePa_MaskControls::UpdateControls() {
    CSePa_MaskContainer& masks = m_model.Masks();
    const bool valid = masks.HasValidSelection();
    const SSePa_MaskBufferParam& p = SelectedParam();
    const bool active = valid && p.bActive;
    {
        const QSignalBlocker b(m_activate);
        m_activate->setChecked(active);
        m_activate->setIcon(SePa_Icon(active ? "SP_MaskActive" : "SP_MaskInActive"));
    }
    m_intensity->SetValueRel(p.fIntensityRel, true);
    m_intensity->SetEnabled(active);
    {
        const QSignalBlocker b(m_layerFX);
        const int row = m_layerFX->findData(p.iLayerFX);
        if (row >= 0) m_layerFX->setCurrentIndex(row);
    }
    m_layerFX->setEnabled(active);
    // Intensity is hidden for type 3, and the layer effect combo shows only for types 1, 2 and 5.
    m_intensity->setVisible(m_type != 3);
    m_layerFX->setVisible(m_type == 1 || m_type == 2 || m_type == 5);
    UpdateEditButtons();
    // The type's page while its settings apply, else none.
    m_composite->setVisible(m_type == 1 && active);
    if (m_type == 1) m_composite->UpdateControls(active);
    m_texture->setVisible(m_type == eMK_Texture && active);
    if (m_type == eMK_Texture) m_texture->UpdateControls(active);
    const bool colourType = m_type == eMK_Colorfilter || m_type == eMK_Colorize;
    m_colorPage->setVisible(colourType && active);
    if (colourType) {
        // A negative wheel colour means none, shown as a transparent swatch.
        const int rgb = masks.GetParam(masks.Selected()).iWheelColor;
        QPixmap swatch(24, 24);
        swatch.fill(rgb >= 0 ? QColor(QRgb(rgb)) : QColor(Qt::transparent));
        m_colorButton->setIcon(QIcon(swatch));
    }
}

void CSePa_MaskControls::TXT_OnSelect(int textureId) { m_texture->TXT_OnSelect(textureId); }

// The stored colour goes out with the slot index. A negative value is sent as fully transparent
// black.
void CSePa_MaskControls::OnOpenColorWheel() {
    CSePa_MaskContainer& masks = m_model.Masks();
    const CSePa_MaskDescription d = masks.Selected();
    if (!masks.HasValidSelection() || (d.kind != eMK_Colorfilter && d.kind != eMK_Colorize)) return;
    const int rgb = masks.GetParam(d).iWheelColor;
    emit SigOpenColorWheel(d.index, rgb >= 0 ? QColor(QRgb(rgb)) : QColor(0, 0, 0, 0));
}

// Colours for another slot, an invalid colour, or a non-colour slot are ignored after logging. The
// colour is stored as 24-bit RGB with alpha masked off, so it is never negative; for example,
// 0xFFFF0000 becomes 0xFF0000. The state is republished and SigUpdate(0) emitted without a
// recalculation.
void CSePa_MaskControls::OnColorSelected(int colorId, QColor colour) {
    CSePa_MaskContainer& masks = m_model.Masks();
    const CSePa_MaskDescription d = masks.Selected();
    qInfo("CSePa_MaskControls::OnColorSelected() -> Id: %d   Color: %s", colorId, qPrintable(colour.name()));
    if (!masks.HasValidSelection() || (d.kind != eMK_Colorfilter && d.kind != eMK_Colorize) || d.index != colorId ||
        !colour.isValid())
        return;
    masks.GetParam(d).iWheelColor = int(colour.rgb() & 0xFFFFFFu);
    m_model.State().Republish();
    emit SigUpdate(0);
}
