/*
 * Builds one group box of widgets over a CParameterPage and keeps the two in step. The constructor
 * walks the page's controls in block order and makes one widget group per control kind. A layer
 * row gets a combo and an opacity box, a geometry gets a hidden picker with its buttons, a slider
 * may get a texture button, and the remaining kinds get a position picker. Each per-kind widget
 * vector gets one entry per control of its kind, null where that control lacks the widget, so
 * index k matches the page's k-th control of that kind. User edits arrive in the On handlers,
 * which copy the widget's value into the page (pickers edit the page's models directly) and emit
 * controlChanged. ShowState goes the other way with signals blocked.
 */
#include "pipeline/widgets/ParameterPageWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pipeline/widgets/ChainEditorIcons.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/PositionPicker.h"

namespace {

// Texts are looked up under the dock widget's translation context, so the page shares the dock's
// translations.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrPostProcessingDockWidget", text); }
// Wraps a tooltip in a heading block followed by an empty paragraph, the form every tooltip of the
// page takes.
QString Tooltip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }
// Operator names and tooltips are translated under their own context; the text is passed as UTF-8.
QString OperatorText(const QString& text) { return QCoreApplication::translate("PPOperators.xml", text.toUtf8().constData()); }

}  // namespace

CParameterPageWidget::CParameterPageWidget(CParameterPage& page, QWidget* parent) : QGroupBox(parent), m_page(page) {
    setTitle(page.Definition().name);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // SetFixedSize makes the box take exactly its layout's size hint, so hiding or showing rows
    // resizes the page.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    layout->addSpacing(5);
    // Per-kind counters indexed by a kind's position in kPageKindOrder; k is the control's rank
    // among controls of its kind, the same k that CParameterPage::Control takes. Example: controls
    // slider, slider, colour get k 0, 1, 0.
    int counter[7] = {};
    // The pickers below keep the address of each control's picker model and the handlers write
    // into the controls, so the controls are reached mutably; the page's control vector must not
    // reallocate while this widget lives.
    for (SPageControl& c : const_cast<std::vector<SPageControl>&>(page.Controls())) {
        const SOperatorParameter& p = *c.parameter;
        const int k = counter[std::find(std::begin(kPageKindOrder), std::end(kPageKindOrder), c.kind) - std::begin(kPageKindOrder)]++;
        const QString tip = Tooltip(OperatorText(p.tooltip));
        switch (c.kind) {
        case eCOMBO: {
            auto* row = new QHBoxLayout;
            layout->addLayout(row);
            QPushButton* browser = nullptr;
            // Only a shown row gets a browser button; a null is still pushed so m_layerModeButtons
            // stays indexed by k.
            if (c.shown) {
                browser = new QPushButton(this);
                browser->setIcon(ChainEditorIcon(QStringLiteral("ZyrBrowser")));
                browser->setToolTip(Tooltip(Tr("Tooltip LayerMode Browser Button")));
                browser->setFixedSize(32, 26);
                browser->setFlat(true);
                row->addWidget(browser);
                browser->hide();
                connect(browser, &QPushButton::clicked, this, &CParameterPageWidget::layerModeBrowserPressed);
            }
            m_layerModeButtons.push_back(browser);
            auto* combo = new QComboBox(this);
            row->addWidget(combo);
            // A hidden row's combo stays empty, so ShowState leaves its index alone.
            if (c.shown) {
                FillBlendModeCombo(combo);
                combo->setToolTip(tip);
                // Lets the drop-down list every blend mode without scrolling.
                combo->setMaxVisibleItems(combo->count());
                combo->setFixedWidth(126);
                combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
                auto* label = new QLabel(Tr("Deckkraft"), this);
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                label->setStyleSheet(QStringLiteral("font: 9px;"));
                row->addWidget(label);
            } else {
                combo->hide();
            }
            auto* spin = new QDoubleSpinBox(this);
            row->addWidget(spin);
            // Zero decimals, range 0..100 and the value 100 hold for hidden rows too, so every
            // row's opacity starts as a whole 100 percent.
            spin->setDecimals(0);
            spin->setRange(0, 100);
            spin->setValue(100);
            if (c.shown) {
                spin->setToolTip(Tooltip(Tr("Tooltip LayerEffekt SpinBox")));
                spin->setFixedSize(55, 22);
                spin->setSingleStep(10);
                spin->setAccelerated(true);
                spin->setSuffix(QStringLiteral("%"));
                spin->setContextMenuPolicy(Qt::NoContextMenu);
                // With keyboard tracking off, typed digits emit valueChanged only when committed,
                // not per keystroke.
                spin->setKeyboardTracking(false);
            } else {
                spin->hide();
            }
            // Connected for hidden rows as well; k, captured by value, ties each row to its own
            // control.
            connect(combo, &QComboBox::currentIndexChanged, this, [this, k] { OnCombo(k); });
            connect(spin, &QDoubleSpinBox::valueChanged, this, [this, k] { OnOpacity(k); });
            m_combos.push_back(combo);
            m_opacity.push_back(spin);
            break;
        }
        case eGEO: {
            // A geometry picker is always created hidden; only its enabled state follows whether
            // the control is shown.
            auto* picker = new ZyrPositionPicker(&c.picker, p.name, this);
            picker->setFixedWidth(230);
            picker->setToolTip(tip);
            layout->addWidget(picker);
            picker->hide();
            picker->setEnabled(c.shown);
            connect(picker, &ZyrPositionPicker::valueUpdated, this, [this, k] { OnPicker(eGEO, k); });
            // Stored with its kind so Picker(eGEO, k) finds it among the other pickers.
            m_pickers.emplace_back(eGEO, picker);
            // Stays all null for a hidden geometry, so GeometryButton answers null for it.
            std::array<QPushButton*, 5> buttons{};
            if (c.shown) {
                auto* row = new QHBoxLayout;
                layout->addLayout(row);
                // The entries follow EGeometryButton's order, so button index b equals the enum
                // value that geometryButtonPressed reports.
                const struct { const char* icon; const char* tip; QSize size; Qt::Alignment align; } spec[5] = {
                    {"GeometryEdit", "Tooltip GeometryButton Select", {52, 32}, Qt::AlignLeft | Qt::AlignVCenter},
                    {"GeometryCopy", "Tooltip GeometryButtonCopy Select", {32, 32}, Qt::AlignRight | Qt::AlignVCenter},
                    {"GeometryPaste", "Tooltip GeometryButtonPaste Select", {32, 32}, Qt::AlignLeft | Qt::AlignVCenter},
                    {"GeometryPreset", "Tooltip GeometryButtonPreset Select", {32, 32}, Qt::AlignCenter},
                    {"GeometryDelete", "Tooltip GeometryButtonClear Select", {40, 32}, Qt::AlignRight | Qt::AlignVCenter},
                };
                for (int b = 0; b < 5; ++b) {
                    buttons[size_t(b)] = new QPushButton(this);
                    buttons[size_t(b)]->setIcon(ChainEditorIcon(QString::fromLatin1(spec[b].icon)));
                    buttons[size_t(b)]->setToolTip(Tooltip(Tr(spec[b].tip)));
                    buttons[size_t(b)]->setFixedSize(spec[b].size);
                    row->addWidget(buttons[size_t(b)], 0, spec[b].align);
                    connect(buttons[size_t(b)], &QPushButton::clicked, this, [this, b, k] { emit geometryButtonPressed(b, k); });
                }
                // Paste starts disabled until SetPasteEnabled switches it on.
                buttons[eGeoPaste]->setEnabled(false);
            }
            m_geoButtons.push_back(buttons);
            break;
        }
        case eSLIDER: {
            auto* row = new QHBoxLayout;
            layout->addLayout(row);
            QPushButton* texture = nullptr;
            if (c.hasTexture) {
                // Marks every texture number in the slider's range as required, with both ends
                // clamped to 0..1279; example: min 3, max 5 marks 3, 4 and 5.
                for (int t = std::clamp(p.min, 0, 1279); t <= std::clamp(p.max, 0, 1279); ++t) MP_UI_SetTextureRequired(t, 1);
                texture = new QPushButton(this);
                texture->setToolTip(Tooltip(Tr("Tooltip SliderButton Texture Select")));
                texture->setIcon(ChainEditorIcon(QStringLiteral("TextureSelect")));
                texture->setText(OperatorText(p.name));
                texture->setFixedHeight(51);
                texture->setVisible(c.shown);
                row->addWidget(texture);
                connect(texture, &QPushButton::clicked, this, [this, k] { emit textureButtonPressed(k); });
            }
            auto* slider = new ZyrSlider(this, OperatorText(p.name), p.low, p.high, p.unit, c.slider.min, c.slider.max, 1,
                                         std::max(1, p.grating), false, p.style, false);
            slider->setFixedWidth(230);
            slider->setToolTip(tip);
            row->addWidget(slider);
            if (!c.shown) slider->hide();
            slider->setEnabledSilent(c.shown);
            // Value and default come from the definition's relative default; ShowState at the end
            // of the constructor then replaces the value with the page's state.
            slider->setValueRel(p.defaultRel);
            slider->setDefaultValueRel(p.defaultRel);
            // A textured slider is hidden even when shown, since its texture button stands in for
            // it.
            if (c.hasTexture) slider->hide();
            slider->setIsRadius(p.isRadius);
            connect(slider, &ZyrSlider::valueUpdated, this, [this, k] { OnSlider(k); });
            m_sliders.push_back(slider);
            // Pushed also when null, keeping m_textureButtons aligned with m_sliders.
            m_textureButtons.push_back(texture);
            break;
        }
        default: {
            // Positions, lines, curves and colours share this branch; a hidden one is also
            // disabled.
            auto* picker = new ZyrPositionPicker(&c.picker, OperatorText(p.name), this);
            picker->setFixedWidth(230);
            picker->setToolTip(tip);
            layout->addWidget(picker);
            if (!c.shown) {
                picker->hide();
                picker->setEnabled(false);
            }
            const EPPParamType kind = c.kind;
            connect(picker, &ZyrPositionPicker::valueUpdated, this, [this, kind, k] { OnPicker(kind, k); });
            m_pickers.emplace_back(kind, picker);
            break;
        }
        }
    }
    if (page.ShowsNotice()) {
        auto* notice = new QLabel(Tr("keine Parameter verfügbar"), this);
        notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        notice->setStyleSheet(QStringLiteral("font: italic"));
        notice->setFixedSize(233, 15);
        layout->addWidget(notice);
        m_notice = notice;
    }
    // Brings every widget to the page's current state.
    ShowState();
}

ZyrPositionPicker* CParameterPageWidget::Picker(EPPParamType kind, int k) const {
    // Counts only pickers of the asked kind, in block order; example: pickers position, line,
    // position give Picker(ePOS, 1) the third.
    for (const auto& [t, picker] : m_pickers)
        if (t == kind && k-- == 0) return picker;
    return nullptr;
}

void CParameterPageWidget::ShowState() {
    for (size_t k = 0; k < m_sliders.size(); ++k) {
        const SPageControl* c = m_page.Control(eSLIDER, int(k));
        m_sliders[k]->initValueRel(c->slider.ValueRel());
    }
    for (size_t k = 0; k < m_combos.size(); ++k) {
        const SPageControl* c = m_page.Control(eCOMBO, int(k));
        {
            QSignalBlocker b(m_combos[k]);
            // The blocker keeps OnCombo from writing back what is only being shown; an empty combo
            // (hidden row) is skipped and the index is clamped to the last entry.
            if (m_combos[k]->count() > 0) m_combos[k]->setCurrentIndex(std::min(c->comboIndex, m_combos[k]->count() - 1));
        }
        QSignalBlocker b(m_opacity[k]);
        // Also blocked, so showing an opacity neither writes the page nor emits.
        m_opacity[k]->setValue(c->opacity);
    }
    for (const auto& [kind, picker] : m_pickers) picker->UpdateView();
}

void CParameterPageWidget::AdaptToImage(int w, int h) {
    for (const auto& [kind, picker] : m_pickers) picker->AdaptToImage(w, h);
}

void CParameterPageWidget::SetPasteEnabled(bool on) {
    for (auto& buttons : m_geoButtons)
        if (buttons[eGeoPaste]) buttons[eGeoPaste]->setEnabled(on);
}

void CParameterPageWidget::OnSlider(int k) {
    SPageControl* c = m_page.Control(eSLIDER, k);
    // The slider's whole-number value goes into the page before the signal, so a listener reading
    // the page sees it.
    c->slider.value = m_sliders[size_t(k)]->value();
    emit controlChanged(eSLIDER, k);
}

void CParameterPageWidget::OnCombo(int k) {
    // The combo index goes into the page before the signal, as with sliders.
    m_page.Control(eCOMBO, k)->comboIndex = m_combos[size_t(k)]->currentIndex();
    emit controlChanged(eCOMBO, k);
}

void CParameterPageWidget::OnOpacity(int k) {
    // The engine is busy with a calculation: the opacity waits for the next change.
    if (MP_UI_GetCalculationRunning() == 1) return;
    // When skipped, the spin box shows a value the page does not hold until ShowState runs.
    m_page.Control(eCOMBO, k)->opacity = m_opacity[size_t(k)]->value();
    emit controlChanged(eCOMBO, k);
}

// The picker has already changed its model in the page, so only the signal is left.
void CParameterPageWidget::OnPicker(EPPParamType kind, int k) { emit controlChanged(kind, k); }
