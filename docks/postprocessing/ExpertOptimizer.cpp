// The post-processing dock's optimizer assistant: built hidden like the other expert areas, its
// five controls keep the user's deviation from each trend as an offset, the reset clears the
// offsets and the trend file, and the browser renders one tile per optimisation type through the
// host's variant gallery.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "docks/postprocessing/ExpertGallery.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "pipeline/widgets/ChainEditorIcons.h"

namespace {

// The texts of one optimizer control. The icon name goes to ChainEditorIcon, and the other five go
// through Tr before use: the button caption and tooltip, the slider's left and right end labels,
// and the slider tooltip.
struct SOptimizeControl {
    const char* icon;
    const char* text;
    const char* tooltip;
    const char* left;
    const char* right;
    const char* sliderTooltip;
};

// Denoising, tonal value, clarity, colour dynamics, sharpening.
constexpr SOptimizeControl kControls[5] = {
    {"OptimizerEntrauschen", "optimale Entrauschung", "tooltip Entrauschen Optimal", "schwächer", "stärker",
     "tooltip Entrauschen Slider"},
    {"OptimizerTonwert", "optimaler Tonwert", "tooltip Gamma Optimal", "dunkel", "hell", "tooltip Gamma Slider"},
    {"OptimizerKlarheity", "optimale Klarheit", "tooltip Klarheit Optimal", "schwach", "stark", "tooltip Klarheit Slider"},
    {"OptimizerColor", "optimale Dynamik", "tooltip Farbdynamik Optimal", "gering", "hoch", "tooltip Farbdynamik Slider"},
    {"OptimizerScharf", "optimale Schärfe", "tooltip Schärfen Optimal", "gering", "hoch", "tooltip Schärfen Slider"},
};
// These are indexes into kControls and m_pOptimizeButtons: tonal value is the second entry and
// clarity the third. They must follow the order of kControls, or the browser checks the wrong
// buttons.
constexpr int kTonalValue = 1, kClarity = 2;

// The type combo box's eight captions, added in this order. The combo row of each type is
// therefore its position here.
constexpr const char* kTypes[8] = {"Optimierungstyp: natürlich",       "Optimierungstyp: brillant",
                                   "Optimierungstyp: fein",            "Optimierungstyp: weich",
                                   "Optimierungstyp: intensiv",        "Optimierungstyp: gedeckte Farben",
                                   "Optimierungstyp: High Key",        "Optimierungstyp: Low Key"};

}  // namespace

// Builds the optimizer area top to bottom. First comes a row with the browser button and the type
// combo. Next come the reset button and the two flat buttons, then the opacity slider. Last come
// five button-and-slider pairs, one per kControls entry. The group box, the browser button, the
// combo, the opacity slider and the five sliders all end up hidden.
void ZyrPostProcessingDockWidget::InitializeOptimizerArea() {
    m_pOptimizerGroupBox = new QGroupBox(Tr("Optimierungs-Assistent"), this);
    m_pOptimizerGroupBox->setToolTip(Tooltip(Tr("tooltip Optimierungs-Assistent")));
    m_pOptimizerGroupBox->setFixedWidth(254);
    m_pContentLayout->addWidget(m_pOptimizerGroupBox);
    auto* box = new QVBoxLayout(m_pOptimizerGroupBox);

    m_pOptimizeTypBrowserButton = new QPushButton(m_pOptimizerGroupBox);
    m_pOptimizeTypBrowserButton->setIcon(ChainEditorIcon(QStringLiteral("ZyrBrowser")));
    m_pOptimizeTypBrowserButton->setToolTip(Tooltip(Tr("Tooltip OptimizerVarianten Browser Button")));
    m_pOptimizeTypBrowserButton->setFixedSize(32, 26);
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &ZyrPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    auto* combo = new GUI::CComboBox(m_pOptimizerGroupBox);
    m_pOptimizeTypComboBox = combo;
    combo->setToolTip(Tooltip(Tr("Tooltip OptimizeType Combobox")));
    combo->setFixedHeight(26);
    // With twenty visible items, all eight types show without scrolling.
    combo->setMaxVisibleItems(20);
    for (const char* type : kTypes) combo->addItem(Tr(type));
    combo->setCurrentIndex(0);
    // The handler is connected only after the items are added. Adding the first item to an empty
    // combo already changes the current index, and that must not reach RefreshChain during
    // construction.
    connect(combo, &QComboBox::currentIndexChanged, this, &ZyrPostProcessingDockWidget::optimizeTypComboBoxChanged);
    auto* first = new QHBoxLayout;
    first->addWidget(m_pOptimizeTypBrowserButton);
    first->addWidget(combo);
    box->addLayout(first);

    m_pOptimizeResetButton = new QPushButton(m_pOptimizerGroupBox);
    m_pOptimizeResetButton->setIcon(ChainEditorIcon(QStringLiteral("ResetOptimizer")));
    m_pOptimizeResetButton->setToolTip(Tooltip(Tr("Tooltip Optimizer Reset")));
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setFlat(true);
    // The reset button starts disabled.
    m_pOptimizeResetButton->setEnabled(false);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::optimizeResetButtonClicked);
    // Makes the two small checkable buttons: flat, 20 pixels high, with the narrow padding
    // described below.
    auto flatButton = [this](const char* text, const char* tooltip) {
        auto* b = new QPushButton(Tr(text), m_pOptimizerGroupBox);
        b->setToolTip(Tooltip(Tr(tooltip)));
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setFlat(true);
        // The application sheet pads buttons by 12 pixels a side: two such buttons beside the
        // reset button are wider than the area, and the layout would cut their texts. With a
        // narrow padding the button's own size hint (its text, so a longer translation widens
        // it) fits the area.
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 3px; }"));
        return b;
    };
    m_pOptimizeAllActiveButton = flatButton("Alle aktivieren", "tooltip Optimize Alle aktivieren");
    m_pOptimizeAllInActiveButton = flatButton("Alle abschalten", "tooltip Optimize Alles abschalten");
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &ZyrPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &ZyrPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    auto* second = new QHBoxLayout;
    second->addWidget(m_pOptimizeResetButton);
    second->addWidget(m_pOptimizeAllActiveButton);
    second->addWidget(m_pOptimizeAllInActiveButton);
    box->addLayout(second);

    // The opacity slider's changes are written straight into m_expert.optimizeOpacity.rel by
    // optimizeOpacitySliderChanged.
    m_pOptimizeOpacitySlider = new ZyrSlider(m_pOptimizerGroupBox, Tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"),
                                             QStringLiteral("%"), 0, 100, 10, 1, false,
                                             QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pOptimizeOpacitySlider->setToolTip(Tooltip(Tr("tooltip OptimizerOpacity Slider")));
    // The default mark is set before the position, and both are the far end 1.0. A reset to the
    // default therefore returns the slider to full opacity.
    m_pOptimizeOpacitySlider->setDefaultValueRel(1.0f);
    m_pOptimizeOpacitySlider->setValueRel(1.0f);
    connect(m_pOptimizeOpacitySlider, &ZyrSlider::valueUpdated, this,
            &ZyrPostProcessingDockWidget::optimizeOpacitySliderChanged);
    box->addWidget(m_pOptimizeOpacitySlider);
    m_pOptimizeOpacitySlider->hide();
    box->addSpacing(10);

    // Each control gets a checkable button and a slider that are stored at the same index i.
    // optimizeButtonClicked, optimizeSliderChanged and SetOptimizeTrend all look them up by that
    // shared index.
    for (int i = 0; i < 5; ++i) {
        const SOptimizeControl& c = kControls[i];
        auto* button = new QPushButton(ChainEditorIcon(QLatin1String(c.icon)), Tr(c.text), m_pOptimizerGroupBox);
        button->setToolTip(Tooltip(Tr(c.tooltip)));
        button->setFixedHeight(32);
        button->setCheckable(true);
        // The lambda captures i by value, so one member handler serves all five buttons and is
        // told which control was clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { optimizeButtonClicked(i); });
        auto* slider = new ZyrSlider(m_pOptimizerGroupBox, Tr(c.left), Tr(c.right));
        slider->setToolTip(Tooltip(Tr(c.sliderTooltip)));
        // The groove starts as one flat grey. SetOptimizeTrend replaces it with a trend gradient.
        slider->setGradient(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        // Both the position and the default mark start in the middle (0.5) until a trend is set.
        slider->setDefaultValueRel(0.5f);
        slider->setValueRel(0.5f);
        connect(slider, &ZyrSlider::valueUpdated, this, [this, i] { optimizeSliderChanged(i); });
        box->addWidget(button);
        box->addWidget(slider);
        slider->hide();
        m_pOptimizeButtons[size_t(i)] = button;
        m_pOptimizeSliders[size_t(i)] = slider;
    }
    // These widgets are hidden explicitly, so they stay hidden when the group box itself is shown
    // later. Qt keeps explicitly hidden children hidden when their parent appears.
    m_pOptimizeTypBrowserButton->hide();
    combo->hide();
    m_pOptimizerGroupBox->hide();
}

// Stores a trend for one control. It then places the slider at Optimizer::SliderValue, computed
// from the stored trends and m_expert, moves the default mark to the trend and redraws the groove
// gradient from trend and position.
void ZyrPostProcessingDockWidget::SetOptimizeTrend(int control, float trend) {
    // An index outside 0..4 does nothing.
    if (control < 0 || control >= 5) return;
    ZyrSlider* slider = m_pOptimizeSliders[size_t(control)];
    // Before the sliders exist, the call returns without storing the trend either.
    if (!slider) return;
    m_optimizerTrends.trend[size_t(control)] = trend;
    {
        // The block covers only the position change. Moving the slider here therefore does not
        // call optimizeSliderChanged, and no RefreshChain follows.
        QSignalBlocker block(slider);
        slider->setValueRel(Optimizer::SliderValue(m_optimizerTrends, m_expert, control));
    }
    slider->setDefaultValueRel(trend);
    // The slider's position is read back after the move, so the gradient uses the new position.
    // Both values are held inside 0.01..0.99; a trend of 1.0 goes in as 0.99, and 0.0 goes in as
    // 0.01.
    slider->setGradient(Optimizer::MakeTrendGradient(std::clamp(trend, 0.01f, 0.99f),
                                                     std::clamp(slider->valueRel(), 0.01f, 0.99f)));
}

// The clicked signal arrives after the checkable button has toggled, so isChecked is the new
// state. control must be 0..4, because it is not checked here.
void ZyrPostProcessingDockWidget::optimizeButtonClicked(int control) {
    QPushButton* button = m_pOptimizeButtons[size_t(control)];
    Optimizer::ButtonClicked(m_optimizerTrends, m_expert, control, button->isChecked());
    // The chain runs again after every toggle.
    RefreshChain();
}

void ZyrPostProcessingDockWidget::optimizeSliderChanged(int control) {
    // Passes the slider's new relative position to Optimizer::SliderMoved, then runs the chain.
    Optimizer::SliderMoved(m_optimizerTrends, m_expert, control, m_pOptimizeSliders[size_t(control)]->valueRel());
    RefreshChain();
}

void ZyrPostProcessingDockWidget::optimizeOpacitySliderChanged() {
    m_expert.optimizeOpacity.rel = m_pOptimizeOpacitySlider->valueRel();
    RefreshChain();
}

// The new index is not passed on. Only RefreshChain runs.
void ZyrPostProcessingDockWidget::optimizeTypComboBoxChanged(int) { RefreshChain(); }

void ZyrPostProcessingDockWidget::optimizeAllActiveButtonClicked() {
    // The box is resized to its contents only while it is shown; a hidden box keeps its size.
    if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
    RefreshChain();
}

void ZyrPostProcessingDockWidget::optimizeAllInActiveButtonClicked() {
    // Same handling as optimizeAllActiveButtonClicked.
    if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
    RefreshChain();
}

void ZyrPostProcessingDockWidget::optimizeResetButtonClicked() {
    // The question is asked only when the host's safety questions are on. Without them, the reset
    // runs at once; a declined question leaves everything as it was.
    if (Host().SafetyQuestions() && !Host().Ask(Tr("Alle Trends löschen?"), Tr("Sollen alle Trends gelöscht werden?")))
        return;
    ResetOptimizerTrends();
}

// Resets all five trends. The trend file is removed first, then Optimizer::Reset clears the trends
// and offsets.
void ZyrPostProcessingDockWidget::ResetOptimizerTrends() {
    // The trend file in the per-user folder goes (nothing is said when it cannot).
    if (!m_strHome.isEmpty() && QFile::exists(m_strHome + QStringLiteral("optimizer.ini")))
        QFile::remove(m_strHome + QStringLiteral("optimizer.ini"));
    Optimizer::Reset(m_optimizerTrends, m_expert);
    // Runs only after Optimizer::Reset, so each slider receives its reset trend as both position
    // source and default mark.
    for (int i = 0; i < 5; ++i) SetOptimizeTrend(i, m_optimizerTrends.trend[size_t(i)]);
    // The preset previews are refreshed too, not only the chain.
    RefreshChainAndPresetPreviews();
}

void ZyrPostProcessingDockWidget::optimizeTypBrowserButtonClicked() {
    // Types compare well only with tonal value and clarity on: the user may switch them on.
    const bool bothOn = m_pOptimizeButtons[kTonalValue]->isChecked() && m_pOptimizeButtons[kClarity]->isChecked();
    if (!bothOn) {
        // This question is asked whether or not safety questions are on. A declined question ends
        // the handler without opening the gallery.
        if (!Host().Ask(Tr("Optimierungen einschalten?"),
                        Tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die "
                           "Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen "
                           "aktivieren?")))
            return;
        // setChecked does not emit clicked. optimizeButtonClicked is therefore called by hand for
        // each button switched on here, so Optimizer::ButtonClicked sees it and the chain runs.
        for (int control : {kTonalValue, kClarity})
            if (!m_pOptimizeButtons[size_t(control)]->isChecked()) {
                m_pOptimizeButtons[size_t(control)]->setChecked(true);
                optimizeButtonClicked(control);
            }
    }
    SVariantGalleryRequest request;
    int rowBefore = -1;
    // If the request cannot be started, the handler returns. Buttons switched on above stay on.
    if (!ExpertGallery::StartRequest(*m_pOptimizeTypComboBox, Tr("Optimierungs-Assistent"), request, rowBefore))
        return;
    // Every tile is its own run of the chain as it stands: the type reaches no setting of the run.
    request.vary = [](int, SChainRunSettings&, CPostProcessing&) {};
    RunComboGallery(request, rowBefore, m_pOptimizeTypComboBox, nullptr);
}
