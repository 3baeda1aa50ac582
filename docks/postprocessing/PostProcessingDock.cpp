/*
 * Builds the post-processing dock and turns clicks and slider moves into state changes. The
 * constructor creates each area in a fixed, timed order, and the slots then update the dock's
 * state records: m_state for denoising, m_grain, m_darkFlat, m_expert, m_colorTones and
 * m_painters. The work mostly goes through helper namespaces such as DeNoiseClicks, Grain,
 * Structure and ColorTones, after which ApplyState, ShowGrainState or ShowStructureState copy the
 * records back onto the widgets. Results reach the engine through the host, MP_UI_ switches and
 * two refresh paths, RefreshChain and RefreshDeNoise. Widget pointers of areas not built stay
 * null, so many methods check them first.
 */
#include "docks/postprocessing/PostProcessingDock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QHBoxLayout>
#include <QSettings>
#include <QSignalBlocker>
#include <algorithm>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "app/StartupFiles.h"
#include "app/widgets/ZyrSlider.h"
#include "docks/postprocessing/DeNoiseIcons.h"
#include "docks/postprocessing/ExportArea.h"
#include "docks/postprocessing/GreyTones.h"
#include "docks/postprocessing/StructureAssistant.h"
#include "docks/postprocessing/IsoSteps.h"
#include "docks/postprocessing/RadarLabel.h"
#include "engine/core/EngineState.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/OperatorListsPanel.h"

// Set by the constructor and cleared by the destructor only while it still points at this dock.
// Destroying an older dock therefore does not clear a newer one.
ZyrPostProcessingDockWidget* g_pPostProcessingDock = nullptr;

namespace {

// Appended directly to m_strHome with no separator added, so the home path has to end with one.
constexpr const char* kCollapsibleFile = "collapsibles.ini";
// Keys of the stored open states of the denoise sections, in section order.
constexpr const char* kSectionKeys[eSectionCount] = {
    "PostProcessingDock/DeNoiseAnalytic", "PostProcessingDock/DeNoiseAutomatic",
    "PostProcessingDock/DeNoiseRGB",      "PostProcessingDock/DeNoiseShow",
    "PostProcessingDock/DeNoiseArea",     "PostProcessingDock/DeNoiseDarkFlat"};
// Stored in the same ini file as the section keys. It holds the open state of the "Post-Processing
// Filter" collapsible.
constexpr const char* kPostProcessKey = "PostProcessingDock/PostProcess";

// Splits 0xRRGGBB into a CSS colour. For example, 0x3c5a78 gives "rgb(60, 90, 120)".
QString Rgb(uint32_t c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg((c >> 16) & 0xFF).arg((c >> 8) & 0xFF).arg(c & 0xFF);
}

// Maps a slot's sender back to its index in a button array. It returns -1 when the sender is none
// of them, for example a button of another array connected to the same slot or a direct call.
// Callers either return on -1 or pass it to helpers that get the raw index.
template <size_t N>
int IndexOf(const std::array<QPushButton*, N>& buttons, QObject* sender) {
    for (size_t i = 0; i < N; ++i)
        if (buttons[i] == sender) return int(i);
    return -1;
}

}  // namespace

// With no host given, the dock uses its own m_defaultHost, so Host() always has an object behind
// it.
ZyrPostProcessingDockWidget::ZyrPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         IPostProcessingDockHost* host, const QString& home)
    : ZyrDockWidget(title, parent), m_pHost(host ? host : &m_defaultHost), m_strHome(home) {
    setObjectName(QStringLiteral("ZyrPostProcessingDockWidget"));
    // The title row holds the mode buttons instead of a standard title bar.
    m_pTitleBarWidget = new QWidget();
    // The title widget is fixed to ten pixels less than the dock width. The mode-button row and
    // the export area are laid out inside that width.
    m_pTitleBarWidget->setFixedWidth(kDockWidth - 10);
    m_pTitleLayout = new QVBoxLayout(m_pTitleBarWidget);
    m_pTitleLayout->setContentsMargins(4, 2, 4, 2);
    setTitleBarWidget(m_pTitleBarWidget);
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // SetFixedSize makes the content widget exactly as large as its visible areas. Hiding an area
    // therefore shrinks the dock instead of leaving a gap.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    // Set before any area is built, so code that reaches the dock through this global during
    // construction finds it.
    g_pPostProcessingDock = this;
    // An empty step that only prints its timing line.
    Timed("Clear Data", [] {});
    // The expert record starts from the stored optimizer offsets before any area reads it.
    Timed("SetupOptimizerTrends", [this] { m_expert.optimizeOffset = m_optimizerTrends.storedOffset; });
    // The areas from top to bottom; those of later work are timed steps that build nothing yet.
    Timed("InitializeEditingMode", [this] { InitializeEditingMode(); });
    // The export area is created inside the title bar, below the mode buttons that
    // InitializeEditingMode just added.
    Timed("InitializeExportArea", [this] { InitializeExportArea(); });
    Timed("InitializeRadarLabel", [this] { InitializeRadarLabel(); });
    Timed("InitializeExpertInfoArea", [this] { InitializeExpertInfoArea(); });
    // The denoise area must exist before the grain engine and the dark/flat row. ApplyState and
    // the grain code read its widgets.
    Timed("InitializeDeNoiseArea", [this] { InitializeDeNoiseArea(); });
    // Must come before InitializeFilterStack. The chain editor takes m_pOperatorLists->Register()
    // and connects to both lists, and its box is inserted right after this collapsible.
    Timed("InitializeTonemappingPostprocessList", [this] { InitializeTonemappingPostprocessList(); });
    Timed("InitializeGreyConversion", [this] { InitializeGreyConversion(); });
    Timed("InitializeFilmtypes", [this] { InitializeFilmtypes(); });
    Timed("InitializeMultipleTonemapping", [this] { InitializeMultipleTonemapping(); });
    // The structure, grey and colour-tone boxes are added to the content layout but hidden. No
    // mode in SetupDockWidgetByMode ever shows them.
    Timed("InitializeStructureDetection", [this] { InitializeStructureDetection(); });
    Timed("InitializeOptimizerArea", [this] { InitializeOptimizerArea(); });
    Timed("InitializeColorTones", [this] { InitializeColorTones(); });
    Timed("InitializeGrainEngine", [this] { InitializeGrainEngine(); });
    // The expert info area was built before the grain area with null reset buttons. The grain
    // reset buttons exist only now, so they are handed over here.
    if (m_pExpertInfoArea) m_pExpertInfoArea->SetGrainResetButtons(m_pGrainAnalogResetButton, m_pGrainFraktalResetButton);
    Timed("InitializeSelectivePainter", [this] { InitializeSelectivePainter(); });
    Timed("InitializeStencilPainter", [this] { InitializeStencilPainter(); });
    Timed("InitializeWebAnimArea", [this] { InitializeWebAnimArea(); });
    // Comes last among the builders, because it moves its box up next to the operator lists that
    // were built earlier.
    Timed("InitializeFilterStack", [this] { InitializeFilterStack(); });
    // The operator definitions (embedded and add-on files) and the lists they fill are read by
    // the operator-list panel (built above); parameter pages are built when first shown.
    for (const char* step : {"AddEffectsToStackedWidget", "Addons AddEffectsToStackedWidget",
                             "AddEffectsToListWidgets"})
        Timed(step, [] {});
    // These final steps read widgets from several areas, so they run only after every area exists.
    Timed("RecalcExpertInfoArea", [this] { RecalcExpertInfoArea(); });
    Timed("updateListHeader", [this] { updateListHeader(); });
    Timed("SetDynamicStyleSheets", [this] { SetDynamicStyleSheets(); });
    Timed("ResetAllFilterButtons", [this] { ResetAllFilterButtons(); });
    // Shows the columns of the checked mode. At start that is the finish mode, which
    // InitializeEditingMode checked.
    Timed("SetupDockWidgetByMode", [this] { SetupDockWidgetByMode(); });
}

ZyrPostProcessingDockWidget::~ZyrPostProcessingDockWidget() {
    // Only clears the global while it still names this dock.
    if (g_pPostProcessingDock == this) g_pPostProcessingDock = nullptr;
}

QString ZyrPostProcessingDockWidget::Tr(const char* text) const {
    // Uses the class name as a fixed translation context, so every Tr() key of the dock is looked
    // up in one context.
    return QCoreApplication::translate("ZyrPostProcessingDockWidget", text);
}

QString ZyrPostProcessingDockWidget::Tooltip(const QString& text) {
    // Puts text in an H4 paragraph followed by an empty paragraph. The dock's tooltips are wrapped
    // this way.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// Runs the step and prints its wall time and name to standard output, for example " 12 ms -
// InitializeDeNoiseArea". The timer starts right before the call, so only the step itself is
// measured.
void ZyrPostProcessingDockWidget::Timed(const char* step, const std::function<void()>& build) {
    QElapsedTimer timer;
    timer.start();
    build();
    std::printf(" %lld ms - %s\n", static_cast<long long>(timer.elapsed()), step);
}

// ---------------------------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------------------------

void ZyrPostProcessingDockWidget::InitializeEditingMode() {
    // The mode row goes into the title layout, not the content layout, so it stays in the title
    // bar above all areas.
    auto* row = new QHBoxLayout();
    m_pTitleLayout->addLayout(row);
    m_pFinishModeButton = new QPushButton(Tr("Finalisieren"), this);
    m_pExpertModeButton = new QPushButton(Tr("Experte"), this);
    // No button group is used. modeButtonClicked keeps the two buttons exclusive by hand, because
    // a click on a checkable button first toggles it.
    for (QPushButton* b : {m_pFinishModeButton, m_pExpertModeButton}) {
        b->setCheckable(true);
        b->setFixedHeight(24);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::modeButtonClicked);
    }
    // The dock starts in finish mode.
    m_pFinishModeButton->setChecked(true);
    m_pFinishModeButton->setToolTip(Tooltip(Tr("tooltip Finalisieren Button")));
    m_pExpertModeButton->setToolTip(Tooltip(Tr("tooltip Expertenmodus Button")));
}

void ZyrPostProcessingDockWidget::InitializeTonemappingPostprocessList() {
    // The area "Post-Processing Filter": search line, filter buttons and the operator lists.
    m_pPostProcessCollapsible = new ZyrCollapsible(this);
    m_pPostProcessCollapsible->SetTitle(Tr("Post-Processing Filter"));
    m_pPostProcessCollapsible->setToolTip(Tooltip(Tr("tooltip Post-Processing Filter groupBox")));
    m_pPostProcessCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    // An empty m_strHome falls back to the program home path for the operator definition files.
    m_pOperatorLists = new COperatorListsPanel(m_strHome.isEmpty() ? Startup::ProgramHomePath() : m_strHome, {},
                                               m_pPostProcessCollapsible);
    // The collapsible is 254 wide and the panel is at most 240 wide, which leaves room for the
    // collapsible's frame.
    m_pPostProcessCollapsible->setFixedWidth(254);
    m_pOperatorLists->setMaximumWidth(240);
    m_pPostProcessCollapsible->AddWidget(m_pOperatorLists, true, true);
    // Recounts the header whenever the search text or filter buttons change which items are
    // hidden.
    connect(m_pOperatorLists, &COperatorListsPanel::filtered, this, [this] { updateListHeader(); });
    m_pContentLayout->addWidget(m_pPostProcessCollapsible);
}

void ZyrPostProcessingDockWidget::InitializeFilterStack() {
    // The area "gewählte Filter": the chosen list mirrors the current chain, the parameter page
    // of its current row below it; every change runs the chain again.
    m_pChosenGroupBox = new QGroupBox(Tr("gewählte Filter"), this);
    m_pChosenGroupBox->setFixedWidth(254);
    m_pChosenGroupBox->setToolTip(Tooltip(Tr("tooltip gewählte Filter groupBox")));
    auto* box = new QVBoxLayout(m_pChosenGroupBox);
    box->setContentsMargins(11, 5, 11, 11);
    box->setSpacing(3);
    // The callbacks object lives in a unique_ptr member because the editor panel receives it by
    // reference. It must outlive the panel.
    m_pChainEditorHost = std::make_unique<CChainEditorCallbacks>();
    m_pChainEditorHost->confirm = [this](const QString& title, const QString& text) {
        // Returns true without asking when the host's safety questions are off. Otherwise the
        // user's answer decides.
        return !Host().SafetyQuestions() || Host().Ask(title, text);
    };
    // Any chain edit in the panel marks the thumbnail outdated and makes the host recompute,
    // through RefreshChain.
    m_pChainEditorHost->runChain = [this] { RefreshChain(); };
    m_pChainEditor = new CChainEditorPanel(m_pOperatorLists->Register(), *m_pChainEditorHost, m_pChosenGroupBox);
    box->addWidget(m_pChainEditor);
    // Both operator lists add the clicked operator to the chain, on double-click and from their
    // context menu.
    for (ZyrTonemappingListWidget* list : {static_cast<ZyrTonemappingListWidget*>(m_pOperatorLists->ToneMappingList()),
                                           static_cast<ZyrTonemappingListWidget*>(m_pOperatorLists->PostProcessList())}) {
        connect(list, &QListWidget::itemDoubleClicked, m_pChainEditor, &CChainEditorPanel::addNewOperator);
        connect(list, &ZyrTonemappingListWidget::contextItemAdd, m_pChainEditor, &CChainEditorPanel::addNewOperator);
    }
    // Keeps the "gewählte Filter" header count up to date after the chain's list changes.
    connect(m_pChainEditor, &CChainEditorPanel::chosenChanged, this, [this] { updateListHeader(); });
    connect(m_pChainEditor, &CChainEditorPanel::layerModeBrowserPressed, this,
            &ZyrPostProcessingDockWidget::layermodeTypBrowserButtonClicked);

    // The panorama mode and the radius display: kept, stored with the project, never shown.
    auto* row = new QHBoxLayout;
    // These widgets are created and connected but hidden right away. Their slots still keep
    // m_expert in step for the project file.
    m_pPanoramaModeCheckBox = new QCheckBox(Tr("360 Grad Panorama mode"), m_pChosenGroupBox);
    m_pPanoramaModeCheckBox->setToolTip(Tooltip(Tr("tooltip 360 Grad Panorama mode")));
    m_pRadiusDisplayButton = new QPushButton(m_pChosenGroupBox);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme(QStringLiteral("RadiusDisplay")));
    m_pRadiusDisplayButton->setToolTip(Tooltip(Tr("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    row->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    box->addLayout(row);
    // Hidden after being added to the layout, so the row takes no space.
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton->hide();
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &ZyrPostProcessingDockWidget::panoramaModeClicked);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::radiusDisplayClicked);
    box->addSpacing(4);
    // The two spaces separate the icon from the translated text.
    m_pCopyToOriginalButton = new QPushButton(QIcon::fromTheme(QStringLiteral("Copy2Original")),
                                              QStringLiteral("  ") + Tr("copy2original"), m_pChosenGroupBox);
    m_pCopyToOriginalButton->setToolTip(Tooltip(Tr("Tooltip CopyToOriginalButton")));
    m_pCopyToOriginalButton->setFlat(true);
    m_pCopyToOriginalButton->setFixedHeight(26);
    connect(m_pCopyToOriginalButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::copyToOriginalClicked);
    box->addWidget(m_pCopyToOriginalButton);
    // Right below the operator lists, so the chain sits next to what is added to it.
    const int lists = m_pPostProcessCollapsible ? m_pContentLayout->indexOf(m_pPostProcessCollapsible) : -1;
    // indexOf gives -1 when the collapsible is missing. insertWidget with a negative index appends
    // at the end, so the box still appears.
    m_pContentLayout->insertWidget(lists >= 0 ? lists + 1 : -1, m_pChosenGroupBox);
}

void ZyrPostProcessingDockWidget::InitializeWebAnimArea() {
    // Built hidden: no editing mode shows it, its slots exist all the same.
    m_pWebAnimGroupBox = new QGroupBox(Tr("Web-Animationen"), this);
    m_pWebAnimGroupBox->setFixedWidth(254);
    m_pWebAnimGroupBox->setToolTip(Tooltip(Tr("tooltip Web-Animationen")));
    auto* box = new QVBoxLayout(m_pWebAnimGroupBox);
    // Each call adds a row with a 50-pixel caption and a line edit, and returns the line edit.
    auto edit = [this, box](const char* label, const char* tooltip) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(Tr(label), m_pWebAnimGroupBox);
        caption->setFixedWidth(50);
        auto* line = new QLineEdit(m_pWebAnimGroupBox);
        line->setFixedHeight(22);
        line->setToolTip(Tooltip(Tr(tooltip)));
        row->addWidget(caption);
        row->addWidget(line);
        box->addLayout(row);
        return line;
    };
    m_pWebAnimTitleEdit = edit("Titel:", "Tooltip WebAnim Title");
    m_pWebAnimAuthorEdit = edit("Autor:", "Tooltip WebAnim Autor");
    auto* separator = new QWidget(m_pWebAnimGroupBox);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("border: 1px solid #3c3c3c;"));
    box->addWidget(separator);
    m_pWebAnimQualitySlider = new ZyrSlider(
        m_pWebAnimGroupBox, Tr("Jpg-Qualität"), Tr("gering"), Tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, true,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, stop:0.75 #3faf3f, "
                       "stop:1 #3faf3f"),
        false);
    m_pWebAnimQualitySlider->setToolTip(Tooltip(Tr("tooltip Jpg-Qualität")));
    // 0.778 is also the fallback in WebAnimRequest when the slider is missing, so both paths give
    // the same quality.
    m_pWebAnimQualitySlider->setDefaultValueRel(0.778f);
    m_pWebAnimQualitySlider->setValueRel(0.778f);
    box->addWidget(m_pWebAnimQualitySlider);
    m_pWebAnimSaveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("AnimWeb")), Tr("Web-Animation speichern"),
                                           m_pWebAnimGroupBox);
    m_pWebAnimSaveButton->setToolTip(Tooltip(Tr("tooltip Web-Animation speichern")));
    m_pWebAnimSaveButton->setFixedHeight(40);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::webAnimSaveButtonClicked);
    box->addWidget(m_pWebAnimSaveButton);
    m_pContentLayout->addWidget(m_pWebAnimGroupBox);
    m_pWebAnimGroupBox->hide();
}

// Common builder for the hidden areas' sliders. The range runs from 0 to maximum with translated
// texts, and the key interval is set to 400. Callers set defaults and connections themselves.
ZyrSlider* ZyrPostProcessingDockWidget::MakeHiddenAreaSlider(QWidget* parent, const char* caption, const char* left,
                                                              const char* right, const char* unit, int maximum,
                                                              const QString& stops, const char* tooltip) {
    auto* slider = new ZyrSlider(parent, Tr(caption), Tr(left), Tr(right), QString::fromUtf8(unit), 0, maximum, 10, 1,
                                 false, stops, false);
    slider->setToolTip(Tooltip(Tr(tooltip)));
    slider->Slider()->m_dKeyInterval = 400.0;
    return slider;
}

void ZyrPostProcessingDockWidget::InitializeGreyConversion() {
    // Built hidden: no mode shows it; its values travel with the chain, the presets and the project.
    m_pGreyScaleGroupBox = new QGroupBox(Tr("Grauwandlung"), this);
    m_pGreyScaleGroupBox->setFixedWidth(254);
    auto* box = new QVBoxLayout(m_pGreyScaleGroupBox);
    auto* row = new QHBoxLayout;
    static const char* const icons[GreyConversion::kFilterButtons] = {
        "FarbfilterToDefault", "Farbfilter_weiss", "Farbfilter_rot",  "Farbfilter_orange", "Farbfilter_gelb",
        "Farbfilter_grun",     "Farbfilter_cyan",  "Farbfilter_blau", "Farbfilter_violett"};
    static const char* const tips[GreyConversion::kFilterButtons] = {
        "Tooltip Farbfilter Reset", "Tooltip Farbfilter weiss", "Tooltip Farbfilter rot",
        "Tooltip Farbfilter orange", "Tooltip Farbfilter gelb",  "Tooltip Farbfilter grun",
        "Tooltip Farbfilter cyan",  "Tooltip Farbfilter blau",  "Tooltip Farbfilter violett"};
    // Button i stands for GreyConversion::Filter(i). Index 0 is the reset entry.
    for (int i = 0; i < GreyConversion::kFilterButtons; ++i) {
        auto* b = new QPushButton(m_pGreyScaleGroupBox);
        b->setIcon(QIcon::fromTheme(QLatin1String(icons[i])));
        b->setToolTip(Tooltip(Tr(tips[i])));
        b->setFixedSize(18, 18);
        // All nine buttons share one slot, which finds its filter with IndexOf.
        connect(b, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::farbfilterButtonClicked);
        m_pColorFilterButton[size_t(i)] = b;
        row->addWidget(b);
    }
    // The reset button starts disabled. UpdateColorFilterResetButton later enables it from
    // GreyConversion::ResetEnabled.
    m_pColorFilterButton[0]->setEnabled(false);
    box->addLayout(row);
    const QString hue = QStringLiteral(
        "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, stop:0.83 "
        "#ff00ff, stop:1.0 #ff0000");
    m_pGreyScaleColorSlider = MakeHiddenAreaSlider(m_pGreyScaleGroupBox, "Farbton", "-180°", "180°", "°", 360, hue,
                                                   "tooltip Greyscale Farbton Slider");
    // Relative 0.5 is the middle of the hue range, the point between the "-180°" and "180°" ends.
    m_pGreyScaleColorSlider->setDefaultValueRel(0.5f);
    m_pGreyScaleColorSlider->setValueRel(0.5f);
    m_pGreyScaleIntensitySlider =
        MakeHiddenAreaSlider(m_pGreyScaleGroupBox, "Intensität", "schwach", "stark", "%", 300,
                             QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), "tooltip Greyscale Intensity Slider");
    // resetToDefault applies the default of 0 just set, so the intensity starts at the left end.
    m_pGreyScaleIntensitySlider->setDefaultValueRel(0.0f);
    m_pGreyScaleIntensitySlider->resetToDefault();
    box->addWidget(m_pGreyScaleColorSlider);
    box->addWidget(m_pGreyScaleIntensitySlider);
    // Both sliders share GreyScaleChanged, which rereads both of them every time.
    connect(m_pGreyScaleColorSlider, &ZyrSlider::valueUpdated, this, &ZyrPostProcessingDockWidget::GreyScaleChanged);
    connect(m_pGreyScaleIntensitySlider, &ZyrSlider::valueUpdated, this, &ZyrPostProcessingDockWidget::GreyScaleChanged);
    m_pContentLayout->addWidget(m_pGreyScaleGroupBox);
    m_pGreyScaleGroupBox->hide();
}

void ZyrPostProcessingDockWidget::UpdateColorFilterResetButton() {
    // The button exists only once InitializeGreyConversion has run. Before that the call does
    // nothing.
    if (m_pColorFilterButton[0])
        m_pColorFilterButton[0]->setEnabled(GreyConversion::ResetEnabled(m_expert.greyColor.rel, m_expert.greySaturation.rel));
}

void ZyrPostProcessingDockWidget::farbfilterButtonClicked() {
    // A sender outside the nine colour-filter buttons changes nothing.
    const int i = IndexOf(m_pColorFilterButton, sender());
    if (i < 0) return;
    const GreyConversion::SFilter f = GreyConversion::Filter(i);
    // The filter's values go into the sliders first, because GreyScaleChanged reads its values
    // back from the sliders, not from the filter.
    m_pGreyScaleColorSlider->setValueRel(f.hue);
    m_pGreyScaleIntensitySlider->setValueRel(f.intensity);
    GreyScaleChanged();
}

// The sliders are the source of truth here. The values reach m_expert, the reset button and all
// host presets whether or not a chain is set.
void ZyrPostProcessingDockWidget::GreyScaleChanged() {
    m_expert.greyColor.rel = m_pGreyScaleColorSlider->valueRel();
    m_expert.greySaturation.rel = m_pGreyScaleIntensitySlider->valueRel();
    UpdateColorFilterResetButton();
    Host().SetGreyScaleOnAllPresets(m_expert.greyColor.rel, m_expert.greySaturation.rel);
    // Without a current chain, only the presets are updated.
    if (!m_pPostProcessing) return;
    m_pPostProcessing->SetGreyScaleColor(m_expert.greyColor.rel);
    m_pPostProcessing->SetGreyScaleIntensity(m_expert.greySaturation.rel);
    RefreshChain();
}

void ZyrPostProcessingDockWidget::InitializeStructureDetection() {
    // Built hidden; the type and strengths travel with every chain and the project.
    m_pStructureGroupBox = new QGroupBox(Tr("Struktur-Assistent"), this);
    m_pStructureGroupBox->setFixedWidth(254);
    m_pStructureGroupBox->setToolTip(Tooltip(Tr("tooltip Struktur-Assistent")));
    auto* box = new QVBoxLayout(m_pStructureGroupBox);
    // Index 0 has no icon. It is the "none" type and gets the text "-" instead.
    static const char* const icons[Expert::kStructureTypes] = {
        nullptr, "StrukturTyp_01_Wiese", "StrukturTyp_02_Altstadt", "StrukturTyp_03_Strand", "StrukturTyp_04_Blume",
        "StrukturTyp_05_Wald", "StrukturTyp_06_Wuste", "StrukturTyp_07_Schneeberg", "StrukturTyp_08_Sharpness",
        "StrukturTyp_09_Luminanz", "StrukturTyp_10_Saturation"};
    static const char* const tips[Expert::kStructureTypes] = {
        "tooltip Struktur Typ keiner", "tooltip Struktur Typ Landschaft", "tooltip Struktur Typ Altstadt",
        "tooltip Struktur Typ Strand", "tooltip Struktur Typ Blumen", "tooltip Struktur Typ Wald",
        "tooltip Struktur Typ Wüste", "tooltip Struktur Typ Schneeberge", "tooltip Struktur Typ Schärfe",
        "tooltip Struktur Typ Helligkeit", "tooltip Struktur Typ Farbe"};
    auto button = [this](const char* icon, const char* tip, QSize size) {
        auto* b = new QPushButton(m_pStructureGroupBox);
        if (icon) b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        b->setToolTip(Tooltip(Tr(tip)));
        b->setFixedSize(size);
        return b;
    };
    for (int t = 0; t < Expert::kStructureTypes; ++t) {
        // The "none" button is narrower, 20 instead of 32 pixels.
        QPushButton* b = button(icons[t], tips[t], t == 0 ? QSize(20, 22) : QSize(32, 22));
        if (t == 0) b->setText(QStringLiteral("-"));
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::structureTypButtonClicked);
        m_pStructureTypButtons[size_t(t)] = b;
    }
    m_pStructureShowButton = button("StructureShowDetection", "tooltip Struktur anzeigen", QSize(20, 22));
    m_pStructureShowButton->setCheckable(true);
    connect(m_pStructureShowButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::structureShowButtonClicked);
    m_pStructureTypToZeroButton = button("StrukturSetValue", "tooltip Struktur Typ Zero", QSize(20, 18));
    m_pStructureTypToFullButton = button("StrukturSetValue", "tooltip Struktur Typ Full", QSize(20, 18));
    // Structure::ToZero and ToFull report whether they changed m_expert. Only a real change reruns
    // the chain.
    connect(m_pStructureTypToZeroButton, &QPushButton::clicked, this, [this] {
        if (Structure::ToZero(m_expert)) StructureChanged(true);
    });
    connect(m_pStructureTypToFullButton, &QPushButton::clicked, this, [this] {
        if (Structure::ToFull(m_expert)) StructureChanged(true);
    });
    auto* first = new QHBoxLayout;
    first->setSpacing(5);
    // Row one holds types 0..5 and the show button. Row two holds the zero button, types 6..10 and
    // the full button.
    for (int t = 0; t <= 5; ++t) first->addWidget(m_pStructureTypButtons[size_t(t)]);
    first->addWidget(m_pStructureShowButton);
    auto* second = new QHBoxLayout;
    second->setSpacing(5);
    second->addWidget(m_pStructureTypToZeroButton);
    for (int t = 6; t <= 10; ++t) second->addWidget(m_pStructureTypButtons[size_t(t)]);
    second->addWidget(m_pStructureTypToFullButton);
    box->addLayout(first);
    box->addLayout(second);
    // Four strength sliders with a placeholder caption. ShowStructureState gives them the current
    // type's captions and grooves.
    for (ZyrSlider*& slider : m_pStructureSliders) {
        slider = MakeHiddenAreaSlider(m_pStructureGroupBox, " ", "0%", "100%", "%", 100,
                                      QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), "tooltip Struktur Slider");
        box->addWidget(slider);
        connect(slider, &ZyrSlider::valueUpdated, this, &ZyrPostProcessingDockWidget::structureSliderChanged);
    }
    m_pStructureSmoothSlider = MakeHiddenAreaSlider(
        m_pStructureGroupBox, "Glättung", "0%", "100%", "%", 100,
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
                       "stop:1 #3f3f3f"),
        "tooltip Struktur Glättung Slider");
    // Only the default is set here. The shown value comes from m_expert in ShowStructureState.
    m_pStructureSmoothSlider->setDefaultValueRel(0.25f);
    box->addWidget(m_pStructureSmoothSlider);
    connect(m_pStructureSmoothSlider, &ZyrSlider::valueUpdated, this, &ZyrPostProcessingDockWidget::structureSliderChanged);
    m_pContentLayout->addWidget(m_pStructureGroupBox);
    // Fills the widgets from m_expert while the box is still being built, before it is hidden.
    ShowStructureState();
    m_pStructureGroupBox->hide();
}

void ZyrPostProcessingDockWidget::ShowStructureState() {
    // Copies m_expert's structure fields onto the widgets. Slider signals are blocked during the
    // copy, so structureSliderChanged cannot read half-updated sliders and write them back into
    // m_expert.
    if (!m_pStructureGroupBox) return;
    const int type = m_expert.structureType;
    // Structure::Type supplies the per-type captions, grooves, colours and whether a fourth slider
    // is shown.
    const Structure::SType& t = Structure::Type(type);
    for (int i = 0; i < Expert::kStructureTypes; ++i) m_pStructureTypButtons[size_t(i)]->setChecked(i == type);
    const bool any = type > 0;
    // Type 0 clears the show switch. The next line then makes m_expert.structureShow follow the
    // button, so the record and the button always agree.
    if (!any) m_pStructureShowButton->setChecked(false);
    m_expert.structureShow = m_pStructureShowButton->isChecked();
    // The show, zero and full buttons only work once a type other than "none" is chosen.
    m_pStructureShowButton->setEnabled(any);
    m_pStructureTypToZeroButton->setEnabled(any);
    m_pStructureTypToFullButton->setEnabled(any);
    for (int i = 0; i < 4; ++i) {
        ZyrSlider* slider = m_pStructureSliders[size_t(i)];
        QSignalBlocker block(slider);
        slider->setValueRel(m_expert.structureValues[size_t(i)]);
        slider->setCaption(Tr(t.captions[size_t(i)]));
        // A null groove name keeps whatever gradient the slider had before.
        if (t.grooves[size_t(i)])
            slider->setGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #") + QLatin1String(t.grooves[size_t(i)]));
        // Sliders 0..2 show for any type above 0. The fourth shows only where the type sets
        // fourthShown.
        slider->setVisible(any && (i < 3 || t.fourthShown));
    }
    QSignalBlocker block(m_pStructureSmoothSlider);
    m_pStructureSmoothSlider->setValueRel(m_expert.structureSmooth.rel);
    m_pStructureSmoothSlider->setVisible(any);
}

void ZyrPostProcessingDockWidget::StructureChanged(bool slidersMoved) {
    ShowStructureState();
    // The colours come from the type's table and are passed along with the values.
    const Structure::SType& t = Structure::Type(m_expert.structureType);
    const auto& v = m_expert.structureValues;
    // All host presets receive the structure setting even when no chain is set, so switching
    // presets keeps it.
    Host().SetStructureDetectionOnAllPresets(m_expert.structureType, m_expert.structureSmooth.rel, v, m_expert.structureShow,
                                             t.colors);
    if (m_pPostProcessing) {
        // The show switch is passed as 1/0 and the four colours one by one, in the order of
        // t.colors.
        m_pPostProcessing->SetStructureDetection(m_expert.structureType, m_expert.structureSmooth.rel, v[0], v[1], v[2], v[3],
                                                 m_expert.structureShow ? 1 : 0, t.colors[0], t.colors[1], t.colors[2],
                                                 t.colors[3]);
        RefreshChain();
    }
    (void)slidersMoved;
}

void ZyrPostProcessingDockWidget::structureTypButtonClicked() {
    // Senders outside the type buttons are ignored.
    const int type = IndexOf(m_pStructureTypButtons, sender());
    if (type < 0) return;
    // Structure::ClickType decides the new type in m_expert. StructureChanged then shows it and
    // distributes it.
    Structure::ClickType(m_expert, type);
    StructureChanged(false);
}

void ZyrPostProcessingDockWidget::structureShowButtonClicked() {
    // Reads the button directly, because a click has already toggled it.
    m_expert.structureShow = m_pStructureShowButton->isChecked();
    StructureChanged(false);
}

void ZyrPostProcessingDockWidget::structureSliderChanged() {
    // All four strength sliders are read, hidden ones included, so values of hidden sliders are
    // kept as they stand.
    for (int i = 0; i < 4; ++i) m_expert.structureValues[size_t(i)] = m_pStructureSliders[size_t(i)]->valueRel();
    m_expert.structureSmooth.rel = m_pStructureSmoothSlider->valueRel();
    // Structure::SliderMoved works on the raw values before they are shown and distributed.
    Structure::SliderMoved(m_expert);
    StructureChanged(true);
}

void ZyrPostProcessingDockWidget::InitializeColorTones() {
    // Built hidden; the tone values live in the three sliders only.
    m_pColorTonesGroupBox = new QGroupBox(Tr("Farbtonungen"), this);
    m_pColorTonesGroupBox->setFixedWidth(254);
    m_pColorTonesGroupBox->setToolTip(Tooltip(Tr("tooltip Farbtonungen Groupbox")));
    auto* box = new QVBoxLayout(m_pColorTonesGroupBox);
    auto* row = new QHBoxLayout;
    m_pColorTonesResetButton = new QPushButton(m_pColorTonesGroupBox);
    m_pColorTonesResetButton->setIcon(QIcon::fromTheme(QStringLiteral("FarbfilterToDefault")));
    m_pColorTonesResetButton->setToolTip(Tooltip(Tr("Tooltip ColorTones Reset")));
    m_pColorTonesResetButton->setFixedSize(18, 18);
    // Starts disabled. UpdateColorTonesControls enables it whenever the sliders are shown.
    m_pColorTonesResetButton->setEnabled(false);
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::colortonesButtonClicked);
    row->addWidget(m_pColorTonesResetButton);
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(m_pColorTonesGroupBox);
        // Icon names are built from the index, "Farbtonung1" to "Farbtonung8".
        b->setIcon(QIcon::fromTheme(QStringLiteral("Farbtonung%1").arg(i + 1)));
        // The translation key is built at run time, for example "Tooltip Colortones 3" for the
        // third button. It is passed as UTF-8 bytes to Tr.
        b->setToolTip(Tooltip(Tr(QStringLiteral("Tooltip Colortones %1").arg(i + 1).toUtf8().constData())));
        b->setCheckable(true);
        b->setFixedSize(18, 18);
        // The reset button above shares this slot.
        connect(b, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::colortonesButtonClicked);
        m_pColorTonesButtons[size_t(i)] = b;
        row->addWidget(b);
    }
    box->addLayout(row);
    const QString grey = QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf");
    m_pColorTonesHueSlider = MakeHiddenAreaSlider(
        m_pColorTonesGroupBox, "Farbton", "-180°", "180°", "°", 360,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff00ff"),
        "tooltip ColorTones Angle Slider");
    m_pColorTonesSaturationSlider = MakeHiddenAreaSlider(m_pColorTonesGroupBox, "Sättigung", "gering", "hoch", "%", 100,
                                                         grey, "tooltip ColorTones Saturation Slider");
    m_pColorTonesOpacitySlider = MakeHiddenAreaSlider(m_pColorTonesGroupBox, "Deckkraft", "gering", "hoch", "%", 100,
                                                      grey, "tooltip ColorTones Deckkraft Slider");
    // All three sliders start at 0 and hidden. Each move goes to ColorTonesChanged.
    for (ZyrSlider* slider : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider}) {
        slider->setValueRel(0.0f);
        slider->hide();
        box->addWidget(slider);
        connect(slider, &ZyrSlider::valueUpdated, this, &ZyrPostProcessingDockWidget::ColorTonesChanged);
    }
    m_pContentLayout->addWidget(m_pColorTonesGroupBox);
    m_pColorTonesGroupBox->hide();
}

void ZyrPostProcessingDockWidget::colortonesButtonClicked() {
    // The reset button is not in m_pColorTonesButtons, so for it IndexOf gives -1 and
    // ColorTones::Click receives -1.
    ColorTones::Click(m_colorTones, IndexOf(m_pColorTonesButtons, sender()));
    // Sliders are updated from m_colorTones after the click, value first, then default.
    const std::pair<ZyrSlider*, const SRelSlider*> sliders[] = {{m_pColorTonesOpacitySlider, &m_colorTones.opacity},
                                                                {m_pColorTonesSaturationSlider, &m_colorTones.saturation},
                                                                {m_pColorTonesHueSlider, &m_colorTones.hue}};
    for (const auto& [slider, value] : sliders) {
        slider->setValueRel(value->rel);
        slider->setDefaultValueRel(value->defaultRel);
    }
    // Mirrors the checked flags and slider visibility from m_colorTones, then reruns the chain if
    // one is set.
    UpdateColorTonesControls();
    if (m_pPostProcessing) RefreshChain();
}

void ZyrPostProcessingDockWidget::ColorTonesChanged() {
    // All three sliders are read on every move, whichever one changed.
    m_colorTones.opacity.rel = m_pColorTonesOpacitySlider->valueRel();
    m_colorTones.saturation.rel = m_pColorTonesSaturationSlider->valueRel();
    m_colorTones.hue.rel = m_pColorTonesHueSlider->valueRel();
    UpdateColorTonesControls();
    if (m_pPostProcessing) RefreshChain();
}

void ZyrPostProcessingDockWidget::UpdateColorTonesControls() {
    // Sets the checked state from m_colorTones, which undoes Qt's own toggle where the click
    // changed nothing.
    for (size_t i = 0; i < m_pColorTonesButtons.size(); ++i) m_pColorTonesButtons[i]->setChecked(m_colorTones.checked[i]);
    const bool shown = m_colorTones.SlidersShown();
    for (ZyrSlider* slider : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider})
        slider->setVisible(shown);
    m_pColorTonesResetButton->setEnabled(shown);
    // The saturation groove is redrawn for the current hue.
    m_pColorTonesSaturationSlider->setGradient(ColorTones::SaturationGradient(m_colorTones.hue.rel));
}

SWebAnimationRequest ZyrPostProcessingDockWidget::WebAnimRequest(bool video) const {
    SWebAnimationRequest r;
    // Without the slider, the same 0.778 it starts with is used.
    r.quality = Expert::WebAnimQuality(m_pWebAnimQualitySlider ? float(m_pWebAnimQualitySlider->valueRel()) : 0.778f);
    // Missing edits give empty author and title strings.
    r.author = m_pWebAnimAuthorEdit ? m_pWebAnimAuthorEdit->text() : QString();
    r.title = m_pWebAnimTitleEdit ? m_pWebAnimTitleEdit->text() : QString();
    r.video = video;
    return r;
}

// The still picture and the video variant differ only in request.video.
void ZyrPostProcessingDockWidget::webAnimSaveButtonClicked() { Host().SaveWebAnimation(WebAnimRequest(false)); }

void ZyrPostProcessingDockWidget::webAnimVideoSaveButtonClicked() { Host().SaveWebAnimation(WebAnimRequest(true)); }

// Recounts the two list headers: shown items for the filter list, checked items for the chosen
// list.
void ZyrPostProcessingDockWidget::updateListHeader() {
    if (m_pPostProcessCollapsible && m_pOperatorLists) {
        // Only the post-process list is counted, not the tone-mapping list.
        QListWidget* list = m_pOperatorLists->PostProcessList();
        int shown = 0;
        // For example, 40 items with 12 hidden by the search give 28 shown of 40.
        for (int i = 0; i < list->count(); ++i) shown += list->item(i)->isHidden() ? 0 : 1;
        m_pPostProcessCollapsible->SetTitle(ListHeaderTitle(Tr("Post-Processing Filter"), shown, list->count()));
    }
    if (m_pChosenGroupBox && m_pChainEditor) {
        QListWidget* list = m_pChainEditor->ChosenList();
        int checked = 0;
        // Only rows whose check box is fully checked count as active.
        for (int r = 0; r < list->count(); ++r) checked += list->item(r)->checkState() == Qt::Checked ? 1 : 0;
        m_pChosenGroupBox->setTitle(ListHeaderTitle(Tr("gewählte Filter"), checked, list->count()));
    }
}

// The outdated flag needs a chain. The host is asked to recompute even without one, unlike
// RefreshDeNoise.
void ZyrPostProcessingDockWidget::RefreshChain() {
    if (m_pPostProcessing) m_pPostProcessing->m_bThumbnailOutdated = true;
    Host().UpdateCurrentPostProcessing();
}

void ZyrPostProcessingDockWidget::panoramaModeClicked() {
    // Read from the check box, which the click has already toggled.
    m_expert.panoramaMode = m_pPanoramaModeCheckBox->isChecked();
    // The engine's switch is global and is set as 1/0.
    MP_UI_SetPanoramaMode(m_expert.panoramaMode ? 1 : 0);
    // A series is recalculated fully (true) before the chain reruns.
    if (Host().HasSeries()) Host().RecalculateSeries(true);
    RefreshChain();
}

void ZyrPostProcessingDockWidget::radiusDisplayClicked() {
    // Only the dock's record and a chain rerun change.
    m_expert.radiusDisplay = m_pRadiusDisplayButton->isChecked();
    RefreshChain();
}


// Re-checks the clicked button even when the click unchecked it, so clicking the active mode keeps
// it active. A call without a matching sender only reapplies the layout.
void ZyrPostProcessingDockWidget::modeButtonClicked() {
    if (sender() == m_pExpertModeButton) {
        m_pExpertModeButton->setChecked(true);
        m_pFinishModeButton->setChecked(false);
    } else if (sender() == m_pFinishModeButton) {
        m_pExpertModeButton->setChecked(false);
        m_pFinishModeButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

// Connected to the expert info area's finishModeRequested signal. It switches to finish mode
// without any sender check.
void ZyrPostProcessingDockWidget::finishModeButtonClicked() {
    m_pExpertModeButton->setChecked(false);
    m_pFinishModeButton->setChecked(true);
    SetupDockWidgetByMode();
}

void ZyrPostProcessingDockWidget::SetupDockWidgetByMode() {
    // Areas that are not built yet have no widget and are skipped.
    auto column = [this](bool expert) {
        if (m_pPostProcessCollapsible) m_pPostProcessCollapsible->setVisible(expert);
        if (m_pChosenGroupBox) m_pChosenGroupBox->setVisible(expert);
        if (m_pDeNoiseGroupBox) m_pDeNoiseGroupBox->setVisible(!expert);
        if (m_pStencilGroupBox) m_pStencilGroupBox->setVisible(!expert);
        if (m_pSelectivePainterGroupBox) m_pSelectivePainterGroupBox->setVisible(!expert);
    };
    // Does nothing before the mode buttons exist.
    if (!m_pExpertModeButton || !m_pFinishModeButton) return;
    // Neither button checked (a project that stored neither): the finish mode applies.
    if (!m_pExpertModeButton->isChecked() && !m_pFinishModeButton->isChecked()) m_pFinishModeButton->setChecked(true);
    // If both buttons are checked, which a loaded project can cause, both branches run. The finish
    // layout wins because it is applied last.
    if (m_pExpertModeButton->isChecked()) column(true);
    if (m_pFinishModeButton->isChecked()) column(false);
    // The info area is recomputed after each layout change.
    RecalcExpertInfoArea();
}

void ZyrPostProcessingDockWidget::SetPostProcessing(CPostProcessing* chain) {
    // Without a chain (no series) the dock keeps what it shows.
    if (!chain) return;
    // The title combines the mode caption with the chain's translated name.
    m_strTitle = Tr("Expertenmodus") + QStringLiteral(": ") + chain->GetTranslatedName();
    SetHighlighted(false);
    // The dock does not own the chain. It keeps the pointer until another chain replaces it.
    m_pPostProcessing = chain;
    // The chain gets the dock's film type before the editor shows it.
    chain->SetFilmType(GetFilmTypeIndex());
    if (m_pChainEditor) m_pChainEditor->SetChain(chain);
}

// Only marks thumbnail and result outdated and refreshes through RefreshDeNoise. Presets are not
// touched here.
void ZyrPostProcessingDockWidget::RefreshChainAndPresets() { RefreshDeNoise(); }

QString ZyrPostProcessingDockWidget::GetDockInfoText() {
    // Cached in m_strInfoText and returned.
    m_strInfoText = Tr("DockInfo PostProcessingDock") + QStringLiteral("</br>");
    return m_strInfoText;
}

void ZyrPostProcessingDockWidget::ApplyStyleSheets() {
    SetDynamicStyleSheets();
    if (m_pExportArea) m_pExportArea->ApplyStyleSheets();
}

void ZyrPostProcessingDockWidget::SetDynamicStyleSheets() {
    // Button colours are derived from the host's background colour, so the sheet follows the
    // theme.
    const DeNoiseIso::SButtonColors c = DeNoiseIso::ButtonColors(Host().BackgroundColor());
    const QString sheet =
        QStringLiteral("QPushButton { background-color: %1; border: none; border-radius: 3px; padding: 0px 2px; }"
                       "QPushButton:hover { background-color: %2; }"
                       "QPushButton:hover:checked { background-color: %3; }"
                       "QPushButton:checked { background-color: %4; }")
            .arg(Rgb(c.normal), Rgb(c.hover), Rgb(c.hoverChecked), Rgb(c.checked));
    // The auto and sharpen-auto buttons, the three prime buttons and the six section buttons get
    // the sheet. Null entries are skipped, so calls before the denoise area exists change nothing.
    QList<QPushButton*> buttons = {m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton};
    for (QPushButton* b : m_pDeNoisePrimeButton) buttons << b;
    for (QPushButton* b : m_pSectionButton) buttons << b;
    for (QPushButton* b : buttons)
        if (b) b->setStyleSheet(sheet);
}

namespace {
// A stored open state: "true"/"false" (or 1/0); anything else counts as not stored.
bool ReadOpenState(const QSettings& ini, const char* key, bool* open) {
    // Returns false and leaves *open unchanged when the key is missing or unreadable.
    if (!ini.contains(key)) return false;
    // Case and surrounding spaces are ignored, so " TRUE " reads as open. "yes" counts as not
    // stored.
    const QString v = ini.value(key).toString().trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1")) *open = true;
    else if (v == QLatin1String("false") || v == QLatin1String("0")) *open = false;
    else return false;
    return true;
}
}  // namespace

void ZyrPostProcessingDockWidget::LoadCollapsibleStates() {
    // No home path means no ini file, and the defaults stay.
    if (m_strHome.isEmpty()) return;
    // The same file and keys as SaveCollapsibleStates.
    QSettings ini(m_strHome + kCollapsibleFile, QSettings::IniFormat);
    bool open = false;
    if (m_pPostProcessCollapsible && ReadOpenState(ini, kPostProcessKey, &open)) m_pPostProcessCollapsible->SetOpened(open);
    // Only sections with a readable stored value change. The others keep their open state.
    for (int i = 0; i < eSectionCount; ++i)
        if (ReadOpenState(ini, kSectionKeys[i], &open)) m_state.sectionOpen[size_t(i)] = open;
    // Shows the loaded section states on the header buttons and rows.
    ApplyState();
}

void ZyrPostProcessingDockWidget::SaveCollapsibleStates() {
    if (m_strHome.isEmpty()) return;
    QSettings ini(m_strHome + kCollapsibleFile, QSettings::IniFormat);
    // Skipped when the collapsible is missing, so the stored value stays.
    if (m_pPostProcessCollapsible) ini.setValue(kPostProcessKey, m_pPostProcessCollapsible->IsOpened());
    for (int i = 0; i < eSectionCount; ++i) ini.setValue(kSectionKeys[i], m_state.sectionOpen[size_t(i)]);
    // Writes to disk now instead of when the QSettings object is destroyed.
    ini.sync();
}

void ZyrPostProcessingDockWidget::ResetDeNoiseModes() {
    // Also switches off the engine's measuring-area display that deNoiseShowButtonClicked switches
    // on.
    DeNoiseClicks::ResetModes(m_state);
    MP_UI_SetDeNoiseShow(0);
    ApplyState();
}

void ZyrPostProcessingDockWidget::ResetDeNoiseColorSpace() {
    // The reset is shown, then its luminance weights go to the host.
    DeNoiseClicks::ResetColorSpace(m_state);
    ApplyState();
    ApplyDeNoiseColorSpace();
}

// ---------------------------------------------------------------------------------------------
// Denoise group box
// ---------------------------------------------------------------------------------------------

QPushButton* ZyrPostProcessingDockWidget::MakeHeader(QVBoxLayout* box, QPushButton*& header, QLabel*& caption,
                                                     const char* text, const char* tooltip) {
    // Each section header is a checkable "+" button. ApplyState changes its text to "-" while the
    // section is open.
    auto* row = new QHBoxLayout();
    header = new QPushButton(QStringLiteral("+"), this);
    header->setFixedSize(20, 20);
    header->setCheckable(true);
    header->setFlat(true);
    header->setToolTip(Tooltip(Tr(tooltip)));
    caption = new QLabel(Tr(text), this);
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(header);
    row->addWidget(caption, 1);
    box->addLayout(row);
    // Every header shares one slot, which finds its section by IndexOf on m_pSectionButton.
    connect(header, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::deNoiseSectionPlusButtonClicked);
    return header;
}

// Every denoise button is checkable and flat, with a DeNoiseIcon. The icon is 2 pixels smaller
// than the button, so a 34 x 34 button shows a 32 x 32 icon.
QPushButton* ZyrPostProcessingDockWidget::MakeButton(const QString& icon, const char* tooltip, QSize size,
                                                     bool fixedWidth) {
    auto* b = new QPushButton(this);
    b->setIcon(DeNoiseIcon(icon));
    b->setIconSize(size - QSize(2, 2));
    // When fixedWidth is false only the height is fixed, and the layout decides the width.
    if (fixedWidth)
        b->setFixedSize(size);
    else
        b->setFixedHeight(size.height());
    b->setCheckable(true);
    b->setFlat(true);
    b->setToolTip(Tooltip(Tr(tooltip)));
    return b;
}

void ZyrPostProcessingDockWidget::InitializeDeNoiseArea() {
    // Whether the next automatic run searches is taken from the host option when the area is
    // built.
    m_bDeNoiseAutoSearch = Host().AutoDenoiseOption();
    m_pDeNoiseGroupBox = new QGroupBox(Tr("Rauschverhalten"), this);
    m_pDeNoiseGroupBox->setFixedWidth(254);
    m_pDeNoiseGroupBox->setToolTip(Tooltip(Tr("tooltip Rauschverhalten")));
    m_pContentLayout->addWidget(m_pDeNoiseGroupBox);
    auto* box = new QVBoxLayout(m_pDeNoiseGroupBox);
    box->setContentsMargins(5, 8, 5, 6);
    // Without a valid size the label keeps its natural size.
    auto label = [this](const QString& text, Qt::Alignment align, QSize size = QSize()) {
        auto* l = new QLabel(text, this);
        l->setAlignment(align | Qt::AlignVCenter);
        if (size.isValid()) l->setFixedSize(size);
        return l;
    };
    // A 10-pixel label used as a spacer, so ApplyState can hide it with its section.
    auto spacer = [this] {
        auto* l = new QLabel(this);
        l->setFixedHeight(10);
        return l;
    };

    // Section 1: analysis.
    MakeHeader(box, m_pSectionButton[eSectionAnalytic], m_pSectionLabel[eSectionAnalytic], "Analyse",
               "tooltip Denoise Analytic PlusButton");
    // A section alias: both names point at the same button.
    m_pDeNoiseAnalyticPlusButton = m_pSectionButton[eSectionAnalytic];
    auto* isoRow = new QHBoxLayout();
    m_pDeNoiseIsoCaptionLabel = label(Tr("ISO-Wert der Aufnahme") + QStringLiteral(": "), Qt::AlignLeft);
    m_pDeNoiseIsoValueLabel = label(QString(), Qt::AlignRight);
    isoRow->addWidget(m_pDeNoiseIsoCaptionLabel, 1);
    isoRow->addWidget(m_pDeNoiseIsoValueLabel, 1);
    box->addLayout(isoRow);
    m_pDeNoiseAnalyticSpacer = spacer();
    box->addWidget(m_pDeNoiseAnalyticSpacer);
    // Caption, value and ISO badge share one row with stretch 1:2:2. The value is fixed at 40 x 20
    // and the badge at 64 x 20.
    auto noiseRow = [&](const char* caption, const char* tip, QLabel*& c, QLabel*& v, QLabel*& icon) {
        auto* row = new QHBoxLayout();
        // The ISO badge is 64 x 20; caption and value share the rest of the row.
        c = label(Tr(caption), Qt::AlignLeft);
        c->setFixedHeight(20);
        QFont small = c->font();
        // pointSizeF is -1 for a font set in pixels. Such fonts keep their size, and others shrink
        // to 92 %.
        if (small.pointSizeF() > 0) small.setPointSizeF(small.pointSizeF() * 0.92);
        c->setFont(small);
        v = label(QStringLiteral("---"), Qt::AlignRight, QSize(40, 20));
        icon = label(QString(), Qt::AlignRight | Qt::AlignVCenter, QSize(64, 20));
        for (QLabel* l : {c, v, icon}) l->setToolTip(Tooltip(Tr(tip)));
        row->setSpacing(3);
        row->addWidget(c, 1);
        row->addWidget(v, 2);
        row->addWidget(icon, 2);
        box->addLayout(row);
    };
    // Source and result rows both start with "---" until ShowNoiseFigures fills them.
    noiseRow("Quellbild-Rauschen:", "tooltip DenoiseBefore Label", m_pDeNoiseBeforeLabel,
             m_pDeNoiseBeforeValueLabel, m_pDeNoiseBeforeIsoLabel);
    noiseRow("Ergebnisbild-Rauschen:", "tooltip DenoiseAfter Label", m_pDeNoiseAfterLabel,
             m_pDeNoiseAfterValueLabel, m_pDeNoiseAfterIsoLabel);
    box->addSpacing(8);

    // Section 2: automatic.
    MakeHeader(box, m_pSectionButton[eSectionAutomatic], m_pSectionLabel[eSectionAutomatic], "Automatik",
               "tooltip Denoise Automatic PlusButton");
    m_pDeNoiseAutomaticPlusButton = m_pSectionButton[eSectionAutomatic];
    auto* primeRow = new QHBoxLayout();
    static const char* kPrimeText[3] = {"Denoise Prime 0", "Denoise Prime 1", "Denoise Prime 2"};
    static const char* kPrimeTip[3] = {"tooltip Denoise Prime0 Button", "tooltip Denoise Prime1 Button",
                                       "tooltip Denoise Prime2 Button"};
    // The three prime buttons are checkable. ApplyState sets their checked state from
    // m_state.prime.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(Tr(kPrimeText[i]), this);
        b->setCheckable(true);
        b->setFlat(true);
        b->setFixedHeight(24);
        b->setToolTip(Tooltip(Tr(kPrimeTip[i])));
        primeRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::deNoisePrimeButtonClicked);
        m_pDeNoisePrimeButton[size_t(i)] = b;
    }
    box->addLayout(primeRow);
    m_pDeNoiseAutomaticSpacer = spacer();
    box->addWidget(m_pDeNoiseAutomaticSpacer);
    auto* modeRow = new QHBoxLayout();
    m_pDeNoiseShowButton = MakeButton("NoiseShowAreas", "tooltip Messbereiche anzeigen", QSize(34, 34), true);
    // The auto and sharpen-auto buttons only fix their height and share the width left by the
    // fixed 34-pixel buttons.
    m_pDeNoiseAutoButton = MakeButton("NoisePresetSelect_Green", "tooltip optimales Preset auswählen", QSize(34, 34), false);
    m_pDeNoiseSharpenAutoButton = MakeButton("NoisePresetSelectSharpen", "tooltip schärfen Preset auswählen", QSize(34, 34), false);
    m_pDeNoiseOriginalButton = MakeButton("NoiseCustomSelect", "tooltip Customize auswählen", QSize(34, 34), true);
    for (QPushButton* b : {m_pDeNoiseShowButton, m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton, m_pDeNoiseOriginalButton})
        modeRow->addWidget(b);
    box->addLayout(modeRow);
    connect(m_pDeNoiseShowButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::deNoiseShowButtonClicked);
    connect(m_pDeNoiseAutoButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::deNoiseAutoButtonClicked);
    connect(m_pDeNoiseSharpenAutoButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::deNoiseSharpenAutoButtonClicked);
    connect(m_pDeNoiseOriginalButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::deNoiseOriginalButtonClicked);
    auto* levelRow = new QHBoxLayout();
    // Icon and tooltip keys carry the index, for example "DenoiseAutoLevel3".
    for (int i = 0; i < 5; ++i) {
        const QByteArray icon = "DenoiseAutoLevel" + QByteArray::number(i);
        const QByteArray tip = "tooltip DeNoise AutoLevel" + QByteArray::number(i);
        QPushButton* b = MakeButton(QString::fromLatin1(icon), tip.constData(), QSize(44, 30), false);
        m_pDeNoiseAutoLevelButton[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::deNoiseAutoLevelButtonClicked);
    }
    // Added in reverse order, so level 4 is leftmost and level 0 rightmost.
    for (int i = 4; i >= 0; --i) levelRow->addWidget(m_pDeNoiseAutoLevelButton[size_t(i)]);
    box->addLayout(levelRow);
    auto* colorRow = new QHBoxLayout();
    m_pDeNoiseColorNoiseLabel = label(Tr("Quellbild-Farbrauschen:"), Qt::AlignLeft, QSize(190, 22));
    m_pDeNoiseColorNoiseValueLabel = label(QStringLiteral("---"), Qt::AlignRight, QSize(34, 22));
    for (QLabel* l : {m_pDeNoiseColorNoiseLabel, m_pDeNoiseColorNoiseValueLabel})
        l->setToolTip(Tooltip(Tr("tooltip Quellbid-Farbrauschen")));
    colorRow->addWidget(m_pDeNoiseColorNoiseLabel, 1);
    colorRow->addWidget(m_pDeNoiseColorNoiseValueLabel, 2);
    box->addLayout(colorRow);
    box->addSpacing(8);

    // Section 3: denoise colour space.
    MakeHeader(box, m_pSectionButton[eSectionRGB], m_pSectionLabel[eSectionRGB], "Entrauschungs-Farbraum",
               "tooltip Denoise Colorspace PlusButton");
    m_pDeNoiseRGBPlusButton = m_pSectionButton[eSectionRGB];
    // Index 0 is the automatic average and index 9 is the eye-weighted space.
    // DeNoiseIso::ColorSpaceWeights uses the same indices.
    static const char* kSpace[10] = {"Auto", "weiss", "rot", "orange", "gelb", "grun", "cyan", "blau", "violett", "Eye"};
    static const char* kSpaceTip[10] = {"Tooltip DeNoiseRGB Mittelwert", "Tooltip DeNoiseRGB weiss",
                                        "Tooltip DeNoiseRGB rot",         "Tooltip DeNoiseRGB orange",
                                        "Tooltip DeNoiseRGB gelb",        "Tooltip DeNoiseRGB grun",
                                        "Tooltip DeNoiseRGB cyan",        "Tooltip DeNoiseRGB blau",
                                        "Tooltip DeNoiseRGB violett",     "Tooltip DeNoiseRGB Auge"};
    for (int i = 0; i < 10; ++i) {
        m_pDeNoiseRGBButton[size_t(i)] =
            MakeButton(QStringLiteral("DeNoiseRGB_") + kSpace[i], kSpaceTip[i], QSize(16, 16), true);
        // MakeButton set a 14 x 14 icon. These buttons show the full 16 x 16.
        m_pDeNoiseRGBButton[size_t(i)]->setIconSize(QSize(16, 16));
        connect(m_pDeNoiseRGBButton[size_t(i)], &QPushButton::clicked, this,
                &ZyrPostProcessingDockWidget::denoiseRGBButtonClicked);
    }
    auto* spaceRow = new QHBoxLayout();
    // Auto and Eye come first, then a gap, then the eight colours in index order.
    spaceRow->addWidget(m_pDeNoiseRGBButton[0]);
    spaceRow->addWidget(m_pDeNoiseRGBButton[9]);
    spaceRow->addSpacing(6);
    for (int i = 1; i <= 8; ++i) spaceRow->addWidget(m_pDeNoiseRGBButton[size_t(i)]);
    box->addLayout(spaceRow);
    box->addSpacing(8);

    // Section 4: display channels.
    MakeHeader(box, m_pSectionButton[eSectionShow], m_pSectionLabel[eSectionShow], "Darstellung",
               "tooltip Denoise ShowChannels PlusButton");
    m_pDeNoiseShowPlusButton = m_pSectionButton[eSectionShow];
    static const char* kChannel[7] = {"01ShowRGB", "02ShowLum", "03ShowCol", "04ShowRed",
                                      "05ShowGreen", "06ShowBlue", "07ShowDifference"};
    static const char* kChannelTip[7] = {"Tooltip DeNoiseShowRGB",   "Tooltip DeNoiseShowLum",
                                         "Tooltip DeNoiseShowColormap", "Tooltip DeNoiseShowRed",
                                         "Tooltip DeNoiseShowGreen", "Tooltip DeNoiseShowBlue",
                                         "Tooltip DeNoiseShowDifference"};
    auto* channelRow = new QHBoxLayout();
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = MakeButton(QStringLiteral("DeNoiseRGB_") + kChannel[i], kChannelTip[i], QSize(24, 20), true);
        m_pDeNoiseChannelButton[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::denoiseChannelModeButtonClicked);
        // Gaps before buttons 1, 3 and 6 split the row into groups: RGB, luminance and colour, the
        // three channels, and difference.
        if (i == 1 || i == 3 || i == 6) channelRow->addSpacing(10);
        channelRow->addWidget(b);
    }
    box->addLayout(channelRow);
    m_pDeNoiseChannelDifferenceSlider =
        new ZyrSlider(this, Tr("Differenz-Kontrast"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
                      100, 200, 1, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1.00 #efefef"), false);
    // Starts at the left end of the slider.
    m_pDeNoiseChannelDifferenceSlider->setDefaultValueRel(0.0f);
    m_pDeNoiseChannelDifferenceSlider->resetToDefault();
    m_pDeNoiseChannelDifferenceSlider->setToolTip(Tooltip(Tr("tooltip DeNoiseChannelDifference Slider")));
    box->addWidget(m_pDeNoiseChannelDifferenceSlider);
    connect(m_pDeNoiseChannelDifferenceSlider, &ZyrSlider::valueUpdated, this,
            &ZyrPostProcessingDockWidget::deNoiseChannelDifferenceSliderChanged);
    box->addSpacing(8);

    // Section 5: area.
    MakeHeader(box, m_pSectionButton[eSectionArea], m_pSectionLabel[eSectionArea], "Bereich reduzieren",
               "tooltip Denoise ShowAreas PlusButton");
    m_pDeNoiseAreaPlusButton = m_pSectionButton[eSectionArea];
    auto* areaRow = new QHBoxLayout();
    areaRow->setSpacing(3);
    for (int i = 0; i < 8; ++i) {
        // Only the last area button is larger, 26 instead of 24 pixels.
        const int side = i == 7 ? 26 : 24;
        // Zero-padded names: index 0 gives "DeNoise_Area01" and index 7 gives "DeNoise_Area08".
        QPushButton* b = MakeButton(QStringLiteral("DeNoise_Area%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                    i == 0 ? "Tooltip DeNoiseArea Button 1" : "Tooltip DeNoiseArea Button 2-8",
                                    QSize(side, side), true);
        m_pDeNoiseAreaButton[size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::denoiseAreaButtonClicked);
        // Gaps before the second and fifth area buttons.
        if (i == 1 || i == 4) areaRow->addSpacing(10);
        areaRow->addWidget(b);
    }
    box->addLayout(areaRow);
    auto* areaSizeRow = new QHBoxLayout();
    m_pDeNoiseShowAreaButton = MakeButton("DeNoise_ShowArea", "Tooltip DeNoiseShowArea Button", QSize(20, 20), true);
    connect(m_pDeNoiseShowAreaButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::denoiseShowAreaButtonClicked);
    m_pDeNoiseAreaSlider = new ZyrSlider(this, Tr("Bereichsgröße"), QStringLiteral("-"), QStringLiteral("+"),
                                         QStringLiteral("%"), 50, 150, 10, 1, false,
                                         QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    // Starts in the middle of its range.
    m_pDeNoiseAreaSlider->setDefaultValueRel(0.5f);
    m_pDeNoiseAreaSlider->resetToDefault();
    m_pDeNoiseAreaSlider->setToolTip(Tooltip(Tr("tooltip DeNoiseArea Slider")));
    connect(m_pDeNoiseAreaSlider, &ZyrSlider::valueUpdated, this, &ZyrPostProcessingDockWidget::deNoiseAreaSliderChanged);
    areaSizeRow->addWidget(m_pDeNoiseShowAreaButton);
    areaSizeRow->addWidget(m_pDeNoiseAreaSlider, 1);
    box->addLayout(areaSizeRow);
    box->addSpacing(8);

    // Section 6: correction frames (their row arrives with the dark and flat frames).
    MakeHeader(box, m_pSectionButton[eSectionDarkFlat], m_pSectionLabel[eSectionDarkFlat], "Korrekturbilder",
               "tooltip Denoise DarkFlat PlusButton");
    m_pDeNoiseDarkFlatPlusButton = m_pSectionButton[eSectionDarkFlat];
    // The row and its five sliders go right below the header, at the end of the box.
    InitializeDarkFlatRow(box);

    // Start state.
    ResetDeNoiseColorSpace();
    // The colour space is reset first, which also sends its weights to the host. Then the modes
    // are reset, which turns the engine's area display off.
    ResetDeNoiseModes();
    // Covers both resets once the dark/flat row exists, so every denoise widget starts from
    // m_state.
    ApplyState();
}

void ZyrPostProcessingDockWidget::ApplyState() {
    // The one place that copies m_state onto the denoise widgets. Checked states come from m_state
    // and visibility from DeNoiseVisibility(m_state). Slots call it after each change, which also
    // undoes Qt's own toggle when a click changed no state.
    if (!m_pDeNoiseGroupBox) return;
    const SDeNoiseState& s = m_state;
    const SDeNoiseVisibility v = DeNoiseVisibility(s);
    for (int i = 0; i < eSectionCount; ++i) {
        m_pSectionButton[size_t(i)]->setChecked(s.sectionOpen[size_t(i)]);
        // "-" marks an open section and "+" a closed one.
        m_pSectionButton[size_t(i)]->setText(s.sectionOpen[size_t(i)] ? QStringLiteral("-") : QStringLiteral("+"));
    }
    const bool analytic = v.sectionRows[eSectionAnalytic];
    // Every widget of the analysis section follows its one visibility flag.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_pDeNoiseIsoCaptionLabel, m_pDeNoiseIsoValueLabel, m_pDeNoiseAnalyticSpacer, m_pDeNoiseBeforeLabel,
             m_pDeNoiseBeforeValueLabel, m_pDeNoiseBeforeIsoLabel, m_pDeNoiseAfterLabel, m_pDeNoiseAfterValueLabel,
             m_pDeNoiseAfterIsoLabel})
        w->setVisible(analytic);
    const bool automatic = v.sectionRows[eSectionAutomatic];
    for (size_t i = 0; i < 3; ++i) {
        m_pDeNoisePrimeButton[i]->setChecked(s.prime[i]);
        m_pDeNoisePrimeButton[i]->setVisible(automatic);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeNoiseAutomaticSpacer, m_pDeNoiseShowButton, m_pDeNoiseAutoButton,
                                                      m_pDeNoiseSharpenAutoButton, m_pDeNoiseOriginalButton})
        w->setVisible(automatic);
    m_pDeNoiseShowButton->setChecked(s.showAreas);
    m_pDeNoiseAutoButton->setChecked(s.modeAuto);
    m_pDeNoiseSharpenAutoButton->setChecked(s.modeSharpenAuto);
    m_pDeNoiseOriginalButton->setChecked(s.modeOriginal);
    // ModeButtonsEnabled covers the three mode buttons and the five level buttons. The show button
    // stays enabled.
    const bool enabled = s.ModeButtonsEnabled();
    for (QPushButton* b : {m_pDeNoiseAutoButton, m_pDeNoiseSharpenAutoButton, m_pDeNoiseOriginalButton}) b->setEnabled(enabled);
    for (size_t i = 0; i < 5; ++i) {
        m_pDeNoiseAutoLevelButton[i]->setChecked(s.level[i]);
        m_pDeNoiseAutoLevelButton[i]->setVisible(v.levelButtons);
        m_pDeNoiseAutoLevelButton[i]->setEnabled(enabled);
    }
    // The colour-noise row has its own visibility flag, apart from its section.
    m_pDeNoiseColorNoiseLabel->setVisible(v.colorNoise);
    m_pDeNoiseColorNoiseValueLabel->setVisible(v.colorNoise);
    for (size_t i = 0; i < 10; ++i) {
        m_pDeNoiseRGBButton[i]->setChecked(s.colorSpace[i]);
        m_pDeNoiseRGBButton[i]->setVisible(v.sectionRows[eSectionRGB]);
    }
    for (size_t i = 0; i < 7; ++i) {
        m_pDeNoiseChannelButton[i]->setChecked(s.channel[i]);
        m_pDeNoiseChannelButton[i]->setVisible(v.sectionRows[eSectionShow]);
    }
    m_pDeNoiseChannelDifferenceSlider->setVisible(v.differenceSlider);
    for (size_t i = 0; i < 8; ++i) {
        m_pDeNoiseAreaButton[i]->setChecked(s.area[i]);
        m_pDeNoiseAreaButton[i]->setVisible(v.sectionRows[eSectionArea]);
    }
    m_pDeNoiseShowAreaButton->setChecked(s.showAreaOutline);
    m_pDeNoiseShowAreaButton->setVisible(v.areaSliderAndOutline);
    m_pDeNoiseAreaSlider->setVisible(v.areaSliderAndOutline);
    // Ends here until InitializeDarkFlatRow has built the correction-frame widgets.
    if (!m_pDeNoiseDarkButton) return;
    const bool rows = v.sectionRows[eSectionDarkFlat];
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeNoiseDarkDeleteButton, m_pDeNoiseDarkButton, m_pDeNoiseDarkShowButton,
                                                      m_pDeNoiseDarkFlatLoadButton, m_pDeNoiseFlatShowButton,
                                                      m_pDeNoiseFlatButton, m_pDeNoiseFlatDeleteButton})
        w->setVisible(rows);
    m_pDeNoiseDarkButton->setChecked(s.dark);
    m_pDeNoiseFlatButton->setChecked(s.flat);
    m_pDeNoiseDarkShowButton->setChecked(s.darkShow);
    m_pDeNoiseFlatShowButton->setChecked(s.flatShow);
    for (ZyrSlider* sl : {m_pDeNoiseDarkFlatIterationSlider, m_pDeNoiseDarkFlatSigmaSlider, m_pDeNoiseDarkFlatCloudSlider,
                          m_pDeNoiseDarkFlatMatrixSlider})
        sl->setVisible(v.darkSliders);
    // Only the flat-frame strength slider uses flatSlider. The other four follow darkSliders.
    m_pDeNoiseDarkFlatIntensitySlider->setVisible(v.flatSlider);
}

void ZyrPostProcessingDockWidget::ShowDarkFlatSliders() {
    // Does nothing before the dark/flat sliders exist.
    if (!m_pDeNoiseDarkFlatIterationSlider) return;
    // Signals are blocked so setting five sliders does not call deNoiseDarkFlatSliderChanged five
    // times. Each call would recalculate the series with partly loaded values.
    const QSignalBlocker b1(m_pDeNoiseDarkFlatIterationSlider), b2(m_pDeNoiseDarkFlatSigmaSlider),
        b3(m_pDeNoiseDarkFlatCloudSlider), b4(m_pDeNoiseDarkFlatMatrixSlider), b5(m_pDeNoiseDarkFlatIntensitySlider);
    m_pDeNoiseDarkFlatIterationSlider->setValueRel(m_darkFlat.iteration.rel);
    m_pDeNoiseDarkFlatSigmaSlider->setValueRel(m_darkFlat.sigma.rel);
    m_pDeNoiseDarkFlatCloudSlider->setValueRel(m_darkFlat.cloud.rel);
    m_pDeNoiseDarkFlatMatrixSlider->setValueRel(m_darkFlat.matrix.rel);
    m_pDeNoiseDarkFlatIntensitySlider->setValueRel(m_darkFlat.intensity.rel);
}

void ZyrPostProcessingDockWidget::RefreshDeNoise() {
    // Without a chain nothing happens, not even the host update that RefreshChain still sends.
    if (!m_pPostProcessing) return;
    m_pPostProcessing->m_bThumbnailOutdated = true;
    // Marks the full result outdated as well as the thumbnail, because denoise changes affect the
    // whole picture.
    m_pPostProcessing->m_bResultOutdated = true;
    Host().UpdateCurrentPostProcessing();
    // Listeners of the dock's signal hear about the change after the host does.
    emit updateCurrentPostProcessing();
}

void ZyrPostProcessingDockWidget::deNoiseSectionPlusButtonClicked() {
    // Senders other than the six headers are ignored.
    const int i = IndexOf(m_pSectionButton, sender());
    if (i < 0) return;
    DeNoiseClicks::Section(m_state, EDeNoiseSection(i));
    ApplyState();
}

void ZyrPostProcessingDockWidget::deNoisePrimeButtonClicked() {
    const int i = IndexOf(m_pDeNoisePrimeButton, sender());
    // Prime gets whether the host wants safety questions and a callback that asks. It returns
    // whether m_state changed, and only a change reruns the denoising.
    const bool changed = DeNoiseClicks::Prime(m_state, i, Host().SafetyQuestions(), [this] {
        return Host().Ask(Tr("Denoise Prime Plus aktivieren"), Tr("Wollen Sie den Denoise Prime Plus Modus aktivieren?"));
    });
    // Runs even without a change, so a refused click has its button set back.
    ApplyState();
    if (changed) RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::denoiseRGBButtonClicked() {
    const int i = IndexOf(m_pDeNoiseRGBButton, sender());
    // The raw index goes to ColorSpace, including -1 for an unknown sender.
    const bool changed = DeNoiseClicks::ColorSpace(m_state, i);
    ApplyState();
    // The weights are sent again even when nothing changed.
    ApplyDeNoiseColorSpace();
    if (changed) {
        // A changed space recalculates the series partly (false) before the denoising reruns.
        Host().RecalculateSeries(false);
        RefreshDeNoise();
    }
}

void ZyrPostProcessingDockWidget::ApplyDeNoiseColorSpace() {
    // Sends the weights of every checked space in index order. If more than one were checked, the
    // highest index would be the last one sent.
    for (int i = 0; i < 10; ++i)
        if (m_state.colorSpace[size_t(i)]) {
            const DeNoiseIso::SWeights w = DeNoiseIso::ColorSpaceWeights(i);
            Host().SetLuminanceWeights(w.r, w.g, w.b);
        }
}

void ZyrPostProcessingDockWidget::deNoiseShowButtonClicked() {
    // ShowAreas toggles m_state.showAreas. The engine's display switch then follows it.
    DeNoiseClicks::ShowAreas(m_state);
    MP_UI_SetDeNoiseShow(m_state.showAreas ? 1 : 0);
    ApplyState();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::denoiseChannelModeButtonClicked() {
    // Channel returns whether the display channel changed. Only then does the denoising rerun.
    const bool changed = DeNoiseClicks::Channel(m_state, IndexOf(m_pDeNoiseChannelButton, sender()));
    ApplyState();
    if (changed) RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::denoiseAreaButtonClicked() {
    // The same pattern for the area buttons: state first, widgets second, refresh only on change.
    const bool changed = DeNoiseClicks::Area(m_state, IndexOf(m_pDeNoiseAreaButton, sender()));
    ApplyState();
    if (changed) RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::denoiseShowAreaButtonClicked() {
    // The button is its own source, so ApplyState is not needed.
    m_state.showAreaOutline = m_pDeNoiseShowAreaButton->isChecked();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::deNoiseAreaSliderChanged() {
    // Stored in m_state so the project keeps it.
    m_state.areaSizeRel = m_pDeNoiseAreaSlider->valueRel();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::deNoiseChannelDifferenceSliderChanged() {
    // The difference contrast is kept as a relative value as well.
    m_state.differenceRel = m_pDeNoiseChannelDifferenceSlider->valueRel();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::ResetDeNoisePrime() {
    // Each of these resets clears one group in m_state and shows it. None of them reruns the
    // denoising.
    DeNoiseClicks::ResetPrime(m_state);
    ApplyState();
}

void ZyrPostProcessingDockWidget::ResetDeNoiseAutoLevel() {
    DeNoiseClicks::ResetLevel(m_state);
    ApplyState();
}

void ZyrPostProcessingDockWidget::ResetDeNoiseChannelMode() {
    DeNoiseClicks::ResetChannel(m_state);
    ApplyState();
}

void ZyrPostProcessingDockWidget::ResetDeNoiseArea() {
    DeNoiseClicks::ResetArea(m_state);
    ApplyState();
}

void ZyrPostProcessingDockWidget::deNoiseSharpenAutoButtonClicked() {
    // The mode is shown even when no preset is chosen afterwards.
    DeNoiseClicks::SharpenAuto(m_state);
    ApplyState();
    // Maps the stored source ISO to the ISO of a preset.
    const int iso = DeNoiseIso::PresetIso(m_fDeNoiseSourceIso);
    if (iso < 0) return;  // unknown source ISO: nothing to look up
    // The title is built from category 3's text and that ISO, then selected within category 3.
    Host().SelectPresetByTitle(DeNoiseIso::PresetTitle(Host().CategoryText(3), iso), 3);
}

void ZyrPostProcessingDockWidget::deNoiseOriginalButtonClicked() {
    // Switches to the "original" mode and then hands the choice back to preset category 2.
    DeNoiseClicks::Original(m_state);
    ApplyState();
    // If category 2 is already checked, the last preset is applied again. Otherwise clicking the
    // category makes the host choose.
    if (Host().IsCategoryChecked(2))
        Host().ReapplyLastPreset();
    else
        Host().ClickCategory(2);
    // Scrolls the host's preset list to whatever ended up selected.
    Host().ScrollToSelectedPreset();
}

void ZyrPostProcessingDockWidget::deNoiseAutoLevelButtonClicked() {
    const int i = IndexOf(m_pDeNoiseAutoLevelButton, sender());
    // Level returns whether the level change should start an automatic run, given the host's
    // auto-denoise option.
    const bool runs = DeNoiseClicks::Level(m_state, i, Host().AutoDenoiseOption());
    ApplyState();
    if (runs) {
        // Forces a search, then runs the auto handler directly, not through the button.
        m_bDeNoiseAutoSearch = true;
        deNoiseAutoButtonClicked();
    }
}

void ZyrPostProcessingDockWidget::ClickDeNoiseAutoButton() {
    // Goes through click(), so the button toggles and deNoiseAutoButtonClicked runs as for a user
    // click.
    if (m_pDeNoiseAutoButton) m_pDeNoiseAutoButton->click();
}

void ZyrPostProcessingDockWidget::deNoiseAutoButtonClicked() {
    // Switches m_state to the auto mode before the search starts.
    DeNoiseClicks::Auto(m_state);
    ApplyState();
    // With the host's grain option on, the grain values are derived from the source noise first.
    if (Host().ResetGrainOption()) SetDeNoiseAutoGrainValues(true);
    IIsoSearchProgress& progress = *this;
    // A fresh search replaces m_isoSearch. A search still waiting for an answer sees it is no
    // longer current and stops. The dock itself serves as the search's progress interface.
    m_isoSearch = std::make_shared<CIsoSearchSteps>(m_fDeNoiseSourceIso, m_state.LevelTarget(), m_bDeNoiseAutoSearch,
                                                    m_fDeNoiseResultValue, progress);
    // Starts stepping at once. The search may finish synchronously when no matching preset exists.
    StepIsoSearch(m_isoSearch);
}

void ZyrPostProcessingDockWidget::StepIsoSearch(std::shared_ptr<CIsoSearchSteps> search) {
    // Asks the host to select the preset for each pending ISO. A found preset makes this call
    // return while the host's callback continues the search later. A missing preset is answered at
    // once and the loop goes on.
    while (search == m_isoSearch && !search->Done()) {
        const QString title = DeNoiseIso::PresetTitle(Host().CategoryText(2), search->Pending());
        // A weak pointer and a QPointer let the callback neither keep the search alive nor touch a
        // destroyed dock.
        std::weak_ptr<CIsoSearchSteps> weak = search;
        QPointer<ZyrPostProcessingDockWidget> self(this);
        const bool found = Host().SelectPresetByTitleLater(title, 2, [self, weak](bool measured) {
            const std::shared_ptr<CIsoSearchSteps> s = weak.lock();
            // Compared with the current search, so answers for a replaced search are ignored.
            if (!self || !s || s != self->m_isoSearch) return;  // a newer run took over
            if (!measured) {
                // Dropped (a new picture or request): the mode stays armed for its next run.
                self->m_isoSearch.reset();
                // Resets the progress shown for a dropped search to 0.
                self->SetSearchProgress(0);
                return;
            }
            // The measured result noise becomes the dock's figure before it answers the search.
            self->m_fDeNoiseResultValue = self->Host().ResultNoise();
            s->Answer(self->m_fDeNoiseResultValue);
            // Continues with the next pending ISO from inside the callback.
            self->StepIsoSearch(s);
        });
        // A found preset ends this call. The callback, possibly already run inside
        // SelectPresetByTitleLater, carries on.
        if (found) return;  // the answer (perhaps given already) goes on
        // No preset of that title: the figure shown so far stands for it.
        search->Answer(search->LastFigure());
    }
    // A callback run inside the loop may already have finished or replaced the search. This level
    // then stops, so FinishAutoDenoise runs only once.
    if (search != m_isoSearch) return;
    m_isoSearch.reset();
    FinishAutoDenoise(search->Outcome(), search->Searches());
}

void ZyrPostProcessingDockWidget::FinishAutoDenoise(const SIsoSearchOutcome& outcome, bool searched) {
    // The outcome is stored even when the search did not run.
    m_lastSearch = outcome;
    if (!m_lastSearch.ran) return;  // unknown source noise: no preset, no search
    // The source ISO the search worked with replaces the dock's value.
    m_fDeNoiseSourceIso = m_lastSearch.sourceIso;
    // After a real search, later runs reuse presets without searching until the option or a level
    // click turns the search on again.
    if (searched) m_bDeNoiseAutoSearch = false;
    if (!MP_UI_GetBatchMode() && Host().AutoInfoBoxOption()) {
        // The factor compares the source and result noise figures. It appears in the message only
        // outside batch mode and with the host's info-box option.
        const int64_t factor = DeNoiseIso::SuccessFactor(m_fDeNoiseSourceValue, m_fDeNoiseResultValue);
        Host().Inform(Tr("Entrauschen erfolgreich"),
                      QStringLiteral("<font size=\"5\">") +
                          Tr("Ihr Bild ist jetzt fertig entrauscht.<br/><br/>Es enthält jetzt %1-mal weniger Bildrauschen.")
                              .arg(factor) +
                          QStringLiteral("</font>"));
    }
}

// The progress lives in the engine, not in the dock.
void ZyrPostProcessingDockWidget::SetSearchProgress(int steps) { MP_UI_SetDeNoiseAutoProgress(steps); }
int ZyrPostProcessingDockWidget::SearchProgress() const { return MP_UI_GetDeNoiseAutoProgress(); }

// ---------------------------------------------------------------------------------------------
// Noise figures
// ---------------------------------------------------------------------------------------------

void ZyrPostProcessingDockWidget::ShowNoiseAsIso(bool source, float noise) {
    // Picks the source or result badge.
    QLabel* label = source ? m_pDeNoiseBeforeIsoLabel : m_pDeNoiseAfterIsoLabel;
    if (!label) return;
    // A negative step means the noise estimate maps to no ISO step.
    const int step = DeNoiseIso::StepOfNoise(noise);
    // In batch mode the labels are left alone, but the ISO value is still stored below.
    if (!MP_UI_GetBatchMode()) {
        // No step (an estimate that is not a number or below zero): the ISO is unknown.
        if (step >= 0)
            label->setPixmap(IsoStepPixmap(step));
        else
            label->setText(Tr("unbekannt"));
    }
    // -1 marks an unknown ISO. DeNoiseIso::PresetIso later receives it from
    // deNoiseSharpenAutoButtonClicked.
    const float iso = step < 0 ? -1.0f : float(DeNoiseIso::IsoOfStep(step));
    (source ? m_fDeNoiseSourceIso : m_fDeNoiseResultIso) = iso;
}

void ZyrPostProcessingDockWidget::SetDeNoiseIsoText(int iso) {
    // DeNoiseIso::IsoValueText formats the camera ISO for the label.
    if (m_pDeNoiseIsoValueLabel) m_pDeNoiseIsoValueLabel->setText(DeNoiseIso::IsoValueText(iso));
}

void ZyrPostProcessingDockWidget::ClearDeNoiseIsoIcon(bool source) {
    // Badges stay untouched in batch mode, as in ShowNoiseAsIso.
    if (MP_UI_GetBatchMode()) return;
    if (QLabel* label = source ? m_pDeNoiseBeforeIsoLabel : m_pDeNoiseAfterIsoLabel) label->setPixmap(QPixmap());
}

void ZyrPostProcessingDockWidget::SetDeNoiseSourceText(const QString& text) {
    // These setters only change text and do nothing while the area is not built.
    if (m_pDeNoiseBeforeValueLabel) m_pDeNoiseBeforeValueLabel->setText(text);
}

void ZyrPostProcessingDockWidget::SetDeNoiseResultText(const QString& text) {
    if (m_pDeNoiseAfterValueLabel) m_pDeNoiseAfterValueLabel->setText(text);
}

void ZyrPostProcessingDockWidget::SetDeNoiseColorNoiseText(const QString& text) {
    if (m_pDeNoiseColorNoiseValueLabel) m_pDeNoiseColorNoiseValueLabel->setText(text);
}

void ZyrPostProcessingDockWidget::SetResultNoise(float value, const QString& text, bool showIso) {
    // The value is stored even when no label exists, so the success factor can use it.
    m_fDeNoiseResultValue = value;
    SetDeNoiseResultText(text);
    // showIso decides between an ISO badge and an empty badge for the result.
    if (showIso)
        ShowNoiseAsIso(false, value);
    else
        ClearDeNoiseIsoIcon(false);
}

void ZyrPostProcessingDockWidget::ShowNoiseFigures(const SNoiseFigures& f) {
    // Before any denoising the result equals the source. Both figures, texts and badges start from
    // the source value.
    m_fDeNoiseSourceValue = f.source;
    m_fDeNoiseResultValue = f.source;
    SetDeNoiseSourceText(f.sourceText);
    SetDeNoiseResultText(f.sourceText);
    // An unknown colour noise leaves the previous text in place.
    if (f.colorKnown) SetDeNoiseColorNoiseText(f.colorText);
    ShowNoiseAsIso(true, f.source);
    ShowNoiseAsIso(false, f.source);
    // The camera's ISO text is set last, from f.iso.
    SetDeNoiseIsoText(f.iso);
}

SCorrectionFrameSettings ZyrPostProcessingDockWidget::CorrectionFrames() const {
    // Active flags come from m_state and strengths from m_darkFlat, all as relative values.
    SCorrectionFrameSettings c;
    c.darkActive = m_state.dark;
    c.flatActive = m_state.flat;
    c.iteration = m_darkFlat.iteration.rel;
    c.matrix = m_darkFlat.matrix.rel;
    c.sigma = m_darkFlat.sigma.rel;
    c.cloud = m_darkFlat.cloud.rel;
    c.intensity = m_darkFlat.intensity.rel;
    return c;
}

void ZyrPostProcessingDockWidget::SetupAfterLoad(bool newProject) {
    show();
    // Only a new project takes the host's auto-denoise option again. A loaded project keeps the
    // current flag.
    if (newProject) m_bDeNoiseAutoSearch = Host().AutoDenoiseOption();
}

SDockProjectState ZyrPostProcessingDockWidget::ProjectState() const {
    // Gathers every record the project file stores.
    SDockProjectState p;
    p.denoise = m_state;
    p.grain = m_grain;
    p.darkFlat = m_darkFlat;
    p.magnifier = m_radar.State();
    // The magnifier's open flag follows the collapsible, not the magnifier's own state.
    if (m_pRadarCollapsible) p.magnifier.open = m_pRadarCollapsible->IsOpened();
    p.painters = m_painters;
    p.sourceIso = m_fDeNoiseSourceIso;
    // ExpertState first copies the widget switches into m_expert.
    p.expert = ExpertState();
    return p;
}

// Although const, it copies the widgets' current switches into m_expert before returning it.
const SExpertState& ZyrPostProcessingDockWidget::ExpertState() const {
    // The list area's widgets hold the switches the user changes; the rest lives in the record.
    if (m_pPostProcessCollapsible) m_expert.postProcessOpen = m_pPostProcessCollapsible->IsOpened();
    // Categories run from eOP_ENHANCE to eOP_MASK inclusive. A missing button leaves its stored
    // value unchanged.
    if (m_pOperatorLists) {
        for (int t = eOP_ENHANCE; t <= eOP_MASK; ++t)
            if (QPushButton* b = m_pOperatorLists->CategoryButton(EPPOperatorType(t))) m_expert.category[size_t(t)] = b->isChecked();
        if (QPushButton* b = m_pOperatorLists->PanoramaButton()) m_expert.panorama = b->isChecked();
    }
    return m_expert;
}

// The reverse of ExpertState: copies m_expert onto the structure, film-type, grey and list
// widgets, then sets the engine's switches.
void ZyrPostProcessingDockWidget::ShowExpertState() {
    ShowStructureState();
    ShowFilmTypeState();
    if (m_pGreyScaleColorSlider) {
        // Blocked so that setting the sliders does not trigger GreyScaleChanged and a chain rerun.
        QSignalBlocker blockColor(m_pGreyScaleColorSlider), blockIntensity(m_pGreyScaleIntensitySlider);
        m_pGreyScaleColorSlider->setValueRel(m_expert.greyColor.rel);
        m_pGreyScaleIntensitySlider->setValueRel(m_expert.greySaturation.rel);
        UpdateColorFilterResetButton();
        // The presets get the grey values here because the blocked sliders do not forward them.
        Host().SetGreyScaleOnAllPresets(m_expert.greyColor.rel, m_expert.greySaturation.rel);
    }
    if (m_pPostProcessCollapsible) m_pPostProcessCollapsible->SetOpened(m_expert.postProcessOpen);
    if (m_pOperatorLists) {
        // setChecked emits no clicked signal, so the lists are refiltered explicitly afterwards.
        for (int t = eOP_ENHANCE; t <= eOP_MASK; ++t)
            if (QPushButton* b = m_pOperatorLists->CategoryButton(EPPOperatorType(t))) b->setChecked(m_expert.category[size_t(t)]);
        if (QPushButton* b = m_pOperatorLists->PanoramaButton()) b->setChecked(m_expert.panorama);
        m_pOperatorLists->updateFilterList();
    }
    // Engine switches follow the record directly, without going through any slot.
    MP_UI_SetPanoramaMode(m_expert.panoramaMode ? 1 : 0);
    MP_UI_SetFilmTypPrePost(m_expert.filmTypePrePost);
    MP_UI_SetToneMappingMultiple(m_expert.toneMappingMultiple);
    MP_UI_SetTMEdgeProtect(m_expert.edgeProtect.rel);
    // Shows the tone-mapping-multiple buttons from the record.
    SetButtonsFromToneMappingMultiple();
}

void ZyrPostProcessingDockWidget::SetProjectState(const SDockProjectState& p) {
    // Records are replaced whole. Only the expert part is shown here, and LoadProject shows the
    // rest.
    m_state = p.denoise;
    m_grain = p.grain;
    m_darkFlat = p.darkFlat;
    // Writes through the magnifier's mutable state accessor.
    m_radar.State() = p.magnifier;
    m_painters = p.painters;
    m_fDeNoiseSourceIso = p.sourceIso;
    m_expert = p.expert;
    ShowExpertState();
}

void ZyrPostProcessingDockWidget::SaveProject(QSettings& settings, const QString&) {
    // DockProject::Save writes ProjectState and the host's stencil painter.
    DockProject::Save(settings, ProjectState(), Host().StencilPainter());
}

void ZyrPostProcessingDockWidget::LoadProject(QSettings& settings, const QString&) {
    // Load fills p, which starts as the current state.
    SDockProjectState p = ProjectState();
    DockProject::Load(settings, p, Host().StencilPainter());
    SetProjectState(p);
    // The two editing-mode keys are read, never written.
    const QString expert = DockProject::kGroup + QStringLiteral("/SplittedModeExpertChecked");
    const QString finish = DockProject::kGroup + QStringLiteral("/SplittedModeFinishChecked");
    if (settings.contains(expert) && m_pExpertModeButton) m_pExpertModeButton->setChecked(settings.value(expert).toBool());
    if (settings.contains(finish) && m_pFinishModeButton) m_pFinishModeButton->setChecked(settings.value(finish).toBool());
    // If both keys read false, SetupDockWidgetByMode checks the finish mode.
    SetupDockWidgetByMode();
    // Both painter switches follow their buttons.
    PushPainterSwitches();
    // The engine's area display follows the loaded switch.
    MP_UI_SetDeNoiseShow(m_state.showAreas ? 1 : 0);
    ShowDarkFlatSliders();
    // With a series, loading stays possible while at least one frame is missing.
    if (Host().HasSeries() && m_pDeNoiseDarkFlatLoadButton)
        m_pDeNoiseDarkFlatLoadButton->setEnabled(!(Host().HasDarkFrame() && Host().HasFlatFrame()));
    // Shows the loaded denoise state, and the grain state after it.
    ApplyState();
    UpdateGrainControls();
}

// ---- film grain ---------------------------------------------------------------------------------

int ZyrPostProcessingDockWidget::GrainMode() { return MP_UI_GetGrainEngineActiveMode(); }

void ZyrPostProcessingDockWidget::InitializeGrainEngine() {
    // The title is a translation key and is shown as Tr returns it.
    m_pGrainGroupBox = new QGroupBox(Tr("Filmkorn FAMILY_QUIETRA"), this);
    m_pGrainGroupBox->setFixedWidth(254);
    m_pGrainGroupBox->setToolTip(Tooltip(Tr("tooltip Natural Grain Engine")));
    auto* box = new QVBoxLayout(m_pGrainGroupBox);
    // Plain buttons are MakeButton icons made neither checkable nor flat: reset and random.
    auto plain = [this](const QString& icon, const char* tooltip, QSize size) {
        QPushButton* b = MakeButton(icon, tooltip, size, true);
        b->setCheckable(false);
        b->setFlat(false);
        return b;
    };
    // The engine on/off buttons are checkable, with two spaces before their text.
    auto engineButton = [this](const QString& icon, const char* text, const char* tooltip) {
        auto* b = new QPushButton(QStringLiteral("  ") + Tr(text), this);
        b->setIcon(DeNoiseIcon(icon));
        b->setFixedHeight(24);
        b->setCheckable(true);
        b->setToolTip(Tooltip(Tr(tooltip)));
        return b;
    };
    QString gradientA;
    // Each band adds two stops of the same grey, a hard-edged step. For example, grey 64 from 0.1
    // to 0.2 gives "stop:0.1 #404040, stop:0.2 #404040". The first band has no leading comma.
    for (const Grain::SBand& b : Grain::GradientA()) {
        const QString c = QStringLiteral("#%1%1%1").arg(b.grey, 2, 16, QLatin1Char('0'));
        gradientA += QStringLiteral("%1stop:%2 %3, stop:%4 %3").arg(gradientA.isEmpty() ? "" : ", ").arg(b.from).arg(c).arg(b.to);
    }
    // Each slider starts at its record's default and uses the grain key interval.
    auto slider = [&](const char* caption, const char* unit, int maximum, float defaultRel, const QString& gradient,
                      const char* tooltip) {
        auto* sl = new ZyrSlider(this, Tr(caption), QStringLiteral("-"), QStringLiteral("+"), QString::fromUtf8(unit), 0,
                                 maximum, 10, 1, false, gradient, false);
        sl->setDefaultValueRel(defaultRel);
        sl->resetToDefault();
        sl->Slider()->m_dKeyInterval = Grain::kKeyIntervalMs;
        sl->setToolTip(Tooltip(Tr(tooltip)));
        return sl;
    };

    auto* row = new QHBoxLayout();
    m_pGrainAnalogResetButton = plain("FarbfilterToDefault", "Tooltip AnalogGrain Reset", QSize(18, 18));
    m_pGrainAnalogButton = engineButton("InfoArea_Grain", "Natürliches Filmkorn", "Tooltip AnalogGrain");
    m_pGrainAnalogRandomButton = plain("GrainRandom", "Tooltip AnalogGrain Random", QSize(24, 24));
    row->addWidget(m_pGrainAnalogResetButton);
    row->addWidget(m_pGrainAnalogButton, 1);
    row->addWidget(m_pGrainAnalogRandomButton);
    box->addLayout(row);
    m_pGrainAnalogFormLabel = new QLabel(Tr("Form"), this);
    box->addWidget(m_pGrainAnalogFormLabel);
    row = new QHBoxLayout();
    // The six form buttons are named GrainForm1..6, and the first is one pixel taller.
    for (int i = 0; i < 6; ++i) {
        m_pGrainAnalogFormButton[size_t(i)] = MakeButton(QStringLiteral("GrainForm%1").arg(i + 1),
                                                         "Tooltip AnalogGrain Formbutton", QSize(36, i == 0 ? 25 : 24), false);
        row->addWidget(m_pGrainAnalogFormButton[size_t(i)]);
        connect(m_pGrainAnalogFormButton[size_t(i)], &QPushButton::clicked, this,
                &ZyrPostProcessingDockWidget::GrainAnalogFormButtonClicked);
    }
    box->addLayout(row);
    // Default positions come from m_grain, so the sliders start where ResetGrainAnalog puts the
    // record.
    m_pGrainAnalogISOSlider = slider("ISO", " ", Grain::kIsoMax, m_grain.analogIso.defaultRel, gradientA,
                                     "tooltip AnalogGrain Iso Slider");
    m_pGrainAnalogSizeSlider = slider("Größe", "%", 100, m_grain.analogSize.defaultRel,
                                      QStringLiteral("stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, "
                                                     "stop:0.26 #575757, stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, "
                                                     "stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, stop:1 #5b5b5b"),
                                      "tooltip AnalogGrain Size Slider");
    box->addWidget(m_pGrainAnalogISOSlider);
    box->addWidget(m_pGrainAnalogSizeSlider);
    m_pGrainAnalogMaskLabel = new QLabel(Tr("Wirkungsbereich"), this);
    box->addWidget(m_pGrainAnalogMaskLabel);
    row = new QHBoxLayout();
    static const char* kMaskTips[4] = {"Tooltip AnalogGrain maskbutton vollständig", "Tooltip AnalogGrain maskbutton lichter",
                                       "Tooltip AnalogGrain maskbutton schatten",
                                       "Tooltip AnalogGrain maskbutton lichter+schatten"};
    for (int i = 0; i < 4; ++i) {
        // Mask buttons are named GrainMask1..4 in the order of kMaskTips.
        m_pGrainAnalogMaskButton[size_t(i)] =
            MakeButton(QStringLiteral("GrainMask%1").arg(i + 1), kMaskTips[i], QSize(54, 25), false);
        row->addWidget(m_pGrainAnalogMaskButton[size_t(i)]);
        connect(m_pGrainAnalogMaskButton[size_t(i)], &QPushButton::clicked, this,
                &ZyrPostProcessingDockWidget::GrainAnalogMaskButtonClicked);
    }
    box->addLayout(row);
    box->addSpacing(8);
    row = new QHBoxLayout();
    m_pGrainFraktalResetButton = plain("FarbfilterToDefault", "Tooltip FraktalGrain Reset", QSize(18, 18));
    m_pGrainFraktalButton = engineButton("InfoArea_GrainFraktal", "Fraktales Filmkorn", "Tooltip FraktalGrain");
    m_pGrainFraktalRandomButton = plain("GrainRandom", "Tooltip AnalogGrain Random", QSize(24, 24));
    row->addWidget(m_pGrainFraktalResetButton);
    row->addWidget(m_pGrainFraktalButton, 1);
    row->addWidget(m_pGrainFraktalRandomButton);
    box->addLayout(row);
    m_pGrainFraktalISOSlider = slider("ISO", " ", Grain::kIsoMax, m_grain.fractalIso.defaultRel, gradientA,
                                      "tooltip FraktalGrain Iso Slider");
    m_pGrainFraktalIterationSlider = slider("Qualität", "%", 100, m_grain.fractalIteration.defaultRel,
                                            QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"),
                                            "tooltip FraktalGrain Iteration Slider");
    box->addWidget(m_pGrainFraktalISOSlider);
    box->addWidget(m_pGrainFraktalIterationSlider);
    // The grain box goes after the colour-tone box in the content layout.
    m_pContentLayout->addWidget(m_pGrainGroupBox);

    using D = ZyrPostProcessingDockWidget;
    connect(m_pGrainAnalogResetButton, &QPushButton::clicked, this, &D::GrainAnalogResetButtonClicked);
    connect(m_pGrainAnalogButton, &QPushButton::clicked, this, &D::GrainAnalogButtonClicked);
    connect(m_pGrainAnalogRandomButton, &QPushButton::clicked, this, &D::GrainAnalogRandomButtonClicked);
    // The four grain sliders end in GrainAnalogISOSliderChanged, which reads all of them.
    connect(m_pGrainAnalogISOSlider, &ZyrSlider::valueUpdated, this, &D::GrainAnalogISOSliderChanged);
    connect(m_pGrainAnalogSizeSlider, &ZyrSlider::valueUpdated, this, &D::GrainAnalogSizeSliderChanged);
    connect(m_pGrainFraktalResetButton, &QPushButton::clicked, this, &D::GrainFraktalResetButtonClicked);
    connect(m_pGrainFraktalButton, &QPushButton::clicked, this, &D::GrainFraktalButtonClicked);
    connect(m_pGrainFraktalRandomButton, &QPushButton::clicked, this, &D::GrainFraktalRandomButtonClicked);
    connect(m_pGrainFraktalISOSlider, &ZyrSlider::valueUpdated, this, &D::GrainFraktalISOSliderChanged);
    connect(m_pGrainFraktalIterationSlider, &ZyrSlider::valueUpdated, this, &D::GrainFraktalIterationSliderChanged);

    // Both records are reset, then UpdateGrainControls shows them.
    ResetGrainAnalog();
    ResetFractalGrain();
    UpdateGrainControls();
}

// The analog defaults depend on the engine's active grain mode.
void ZyrPostProcessingDockWidget::ResetGrainAnalog() { Grain::ResetAnalog(m_grain, GrainMode()); }
void ZyrPostProcessingDockWidget::ResetFractalGrain() { Grain::ResetFractal(m_grain); }

void ZyrPostProcessingDockWidget::ShowGrainState() {
    // Does nothing before the grain box exists.
    if (!m_pGrainGroupBox) return;
    // Blocked so that loading the four sliders does not run the slider slots and a refresh for
    // each.
    const QSignalBlocker b1(m_pGrainAnalogISOSlider), b2(m_pGrainAnalogSizeSlider), b3(m_pGrainFraktalISOSlider),
        b4(m_pGrainFraktalIterationSlider);
    auto put = [](ZyrSlider* sl, const SRelSlider& v) {
        // The default is set before the value for each slider.
        sl->setDefaultValueRel(v.defaultRel);
        sl->setValueRel(v.rel);
    };
    put(m_pGrainAnalogISOSlider, m_grain.analogIso);
    put(m_pGrainAnalogSizeSlider, m_grain.analogSize);
    put(m_pGrainFraktalISOSlider, m_grain.fractalIso);
    put(m_pGrainFraktalIterationSlider, m_grain.fractalIteration);
    m_pGrainAnalogButton->setChecked(m_grain.analogOn);
    m_pGrainFraktalButton->setChecked(m_grain.fractalOn);
    // The form and mask buttons take their checked state from the record.
    for (size_t i = 0; i < 6; ++i) m_pGrainAnalogFormButton[i]->setChecked(m_grain.form[i]);
    for (size_t i = 0; i < 4; ++i) m_pGrainAnalogMaskButton[i]->setChecked(m_grain.mask[i]);
}

void ZyrPostProcessingDockWidget::TakeGrainSliders() {
    // All four sliders are read whichever one moved. That is why every slider slot can share one
    // handler.
    if (!m_pGrainGroupBox) return;
    m_grain.analogIso.rel = m_pGrainAnalogISOSlider->valueRel();
    m_grain.analogSize.rel = m_pGrainAnalogSizeSlider->valueRel();
    m_grain.fractalIso.rel = m_pGrainFraktalISOSlider->valueRel();
    m_grain.fractalIteration.rel = m_pGrainFraktalIterationSlider->valueRel();
}

void ZyrPostProcessingDockWidget::UpdateGrainControls() {
    if (!m_pGrainGroupBox) return;
    // Fills the widgets first, then decides visibility and enabled state.
    ShowGrainState();
    const bool analog = m_grain.analogOn, fractal = m_grain.fractalOn;
    m_pGrainAnalogRandomButton->setEnabled(analog);
    // The form and mask captions are always hidden, while their buttons follow the analog switch.
    m_pGrainAnalogFormLabel->setVisible(false);
    m_pGrainAnalogMaskLabel->setVisible(false);
    for (QPushButton* b : m_pGrainAnalogFormButton) b->setVisible(analog);
    for (QPushButton* b : m_pGrainAnalogMaskButton) b->setVisible(analog);
    m_pGrainAnalogISOSlider->setVisible(analog);
    m_pGrainAnalogSizeSlider->setVisible(analog);
    // Grain::AnalogResetEnabled decides, given the active engine mode.
    m_pGrainAnalogResetButton->setEnabled(Grain::AnalogResetEnabled(m_grain, GrainMode()));
    m_pGrainFraktalRandomButton->setEnabled(fractal);
    m_pGrainFraktalISOSlider->setVisible(fractal);
    m_pGrainFraktalIterationSlider->setVisible(fractal);
    m_pGrainFraktalResetButton->setEnabled(Grain::FractalResetEnabled(m_grain));
}

void ZyrPostProcessingDockWidget::SetDeNoiseAutoGrainValues(bool update) {
    // Grain::SetAutoValues derives the grain from the measured source noise.
    Grain::SetAutoValues(m_grain, m_fDeNoiseSourceValue);
    if (update) UpdateGrainControls();
    // Prints the resulting relative analog ISO to standard output.
    std::printf("SetDeNoiseAutoGrainValues - ISO: %f\n", static_cast<double>(m_grain.analogIso.rel));
}

void ZyrPostProcessingDockWidget::GrainAnalogResetButtonClicked() {
    // Reset, show, then refresh, in that order for every grain slot.
    ResetGrainAnalog();
    UpdateGrainControls();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::GrainAnalogButtonClicked() {
    // The engine button's state after the click becomes the record's switch.
    m_grain.analogOn = m_pGrainAnalogButton->isChecked();
    UpdateGrainControls();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::GrainAnalogRandomButtonClicked() {
    // Grain::NextRandom advances the analog random value from its previous one.
    m_grain.analogRandom = Grain::NextRandom(m_grain.analogRandom);
    UpdateGrainControls();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::GrainAnalogFormButtonClicked() {
    const int i = IndexOf(m_pGrainAnalogFormButton, sender());
    // ChooseForm returns whether the form is new. The widgets are redrawn either way, to undo the
    // click's toggle, but only a new form refreshes.
    const bool newly = Grain::ChooseForm(m_grain, i);
    UpdateGrainControls();
    if (newly) RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::GrainAnalogMaskButtonClicked() {
    const int i = IndexOf(m_pGrainAnalogMaskButton, sender());
    // The mask buttons follow the same pattern as the form buttons.
    const bool newly = Grain::ChooseMask(m_grain, i);
    UpdateGrainControls();
    if (newly) RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::GrainAnalogISOSliderChanged() {
    // Takes all four sliders into m_grain, shows them and reruns the denoising.
    TakeGrainSliders();
    UpdateGrainControls();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::GrainAnalogSizeSliderChanged() { GrainAnalogISOSliderChanged(); }

void ZyrPostProcessingDockWidget::GrainFraktalResetButtonClicked() {
    // FractalResetClicked returns whether the fractal grain was on. Only then does the picture
    // change.
    const bool wasOn = Grain::FractalResetClicked(m_grain);
    UpdateGrainControls();
    if (wasOn) RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::GrainFraktalButtonClicked() {
    // The fractal switch follows its button like the analog one.
    m_grain.fractalOn = m_pGrainFraktalButton->isChecked();
    UpdateGrainControls();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::GrainFraktalRandomButtonClicked() {
    // Each engine keeps its own random value.
    m_grain.fractalRandom = Grain::NextRandom(m_grain.fractalRandom);
    UpdateGrainControls();
    RefreshDeNoise();
}

// Both fractal sliders go through the same shared handler.
void ZyrPostProcessingDockWidget::GrainFraktalISOSliderChanged() { GrainAnalogISOSliderChanged(); }
void ZyrPostProcessingDockWidget::GrainFraktalIterationSliderChanged() { GrainAnalogISOSliderChanged(); }

// ---- dark and flat frames -----------------------------------------------------------------------

void ZyrPostProcessingDockWidget::InitializeDarkFlatRow(QVBoxLayout* box) {
    // Icon buttons have a fixed size, and their checkable flag is set per button.
    auto icon = [this](const char* name, const char* tooltip, QSize size, bool checkable) {
        QPushButton* b = MakeButton(QString::fromLatin1(name), tooltip, size, true);
        b->setCheckable(checkable);
        return b;
    };
    // Text buttons start disabled. UpdateDarkFlatButtons enables them once the host has the frame.
    auto text = [this](const char* caption, const char* tooltip) {
        auto* b = new QPushButton(Tr(caption), this);
        b->setFlat(true);
        b->setFixedHeight(22);
        b->setCheckable(true);
        b->setEnabled(false);
        b->setToolTip(Tooltip(Tr(tooltip)));
        return b;
    };
    m_pDeNoiseDarkDeleteButton = icon("DeNoise_delete", "Tooltip DeNoiseDarkDelete Button", QSize(16, 16), false);
    m_pDeNoiseDarkButton = text("Darkframe", "Tooltip DeNoiseDarkFrame Button");
    m_pDeNoiseDarkShowButton = icon("DeNoiseRGB_Eye", "Tooltip DarkShowButton", QSize(16, 16), true);
    m_pDeNoiseDarkFlatLoadButton = icon("loadImage", "Tooltip DarkFlatFrameLoad Button", QSize(30, 30), false);
    m_pDeNoiseFlatShowButton = icon("DeNoiseRGB_Eye", "Tooltip FlatShowButton", QSize(16, 16), true);
    m_pDeNoiseFlatButton = text("Flatframe", "Tooltip DeNoiseFlatFrame Button");
    m_pDeNoiseFlatDeleteButton = icon("DeNoise_delete", "Tooltip DeNoiseFlatDelete Button", QSize(16, 16), false);
    // The delete buttons stay disabled until a frame exists.
    m_pDeNoiseDarkDeleteButton->setEnabled(false);
    m_pDeNoiseFlatDeleteButton->setEnabled(false);
    auto* row = new QHBoxLayout();
    row->setSpacing(3);
    for (QPushButton* b : {m_pDeNoiseDarkDeleteButton, m_pDeNoiseDarkButton, m_pDeNoiseDarkShowButton,
                           m_pDeNoiseDarkFlatLoadButton, m_pDeNoiseFlatShowButton, m_pDeNoiseFlatButton,
                           m_pDeNoiseFlatDeleteButton})
        row->addWidget(b);
    box->addLayout(row);
    // Each slider is added to the box, starts at its record's default and shares
    // deNoiseDarkFlatSliderChanged.
    auto slider = [&](const char* caption, const char* left, const char* right, const char* unit, int minimum,
                      int maximum, int step, const SRelSlider& value, const char* gradient, const char* tooltip) {
        auto* sl = new ZyrSlider(this, Tr(caption), QString::fromUtf8(left), QString::fromUtf8(right),
                                 QString::fromUtf8(unit), minimum, maximum, step, 1, false, QString::fromLatin1(gradient),
                                 false);
        sl->setDefaultValueRel(value.defaultRel);
        sl->resetToDefault();
        sl->setToolTip(Tooltip(Tr(tooltip)));
        box->addWidget(sl);
        connect(sl, &ZyrSlider::valueUpdated, this, &ZyrPostProcessingDockWidget::deNoiseDarkFlatSliderChanged);
        return sl;
    };
    // Five sliders in layout order: iteration, threshold, correction radius, colour correction and
    // flat strength.
    m_pDeNoiseDarkFlatIterationSlider = slider("Iterationen", "1", "40", " ", 1, 40, 1, m_darkFlat.iteration,
                                               "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip DeNoiseIteration Slider");
    m_pDeNoiseDarkFlatSigmaSlider = slider("Schwellwert", "-", "+", "%", 1, 100, 10, m_darkFlat.sigma,
                                           "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip DeNoiseSigma Slider");
    m_pDeNoiseDarkFlatMatrixSlider =
        slider("Korrekturradius", "1", "3", "px", 1, 3, 1, m_darkFlat.matrix,
               "stop:0 #bfbfbf, stop:0.04 #2f2f2f, stop:0.47 #2f2f2f, stop:0.50 #bfbfbf, stop:0.53 #2f2f2f, "
               "stop:0.96 #2f2f2f, stop:1.00 #bfbfbf",
               "tooltip DeNoiseMatrix Slider");
    m_pDeNoiseDarkFlatCloudSlider = slider("Farbkorrektur", "-", "+", "%", 0, 100, 10, m_darkFlat.cloud,
                                           "stop:0 #9f7f7f, stop:0.33 #7f9f7f, stop:1 #7f7f7f", "tooltip DeNoiseCloud Slider");
    m_pDeNoiseDarkFlatIntensitySlider = slider("Flatframe Stärke", "-", "+", "%", 1, 100, 10, m_darkFlat.intensity,
                                               "stop:0 #5f5f5f, stop:1 #efefef", "tooltip DeNoiseFlatIntensity Slider");
    using D = ZyrPostProcessingDockWidget;
    connect(m_pDeNoiseDarkFlatLoadButton, &QPushButton::clicked, this, &D::denoiseDarkFlatLoadButtonClicked);
    connect(m_pDeNoiseDarkButton, &QPushButton::clicked, this, &D::denoiseDarkButtonClicked);
    connect(m_pDeNoiseFlatButton, &QPushButton::clicked, this, &D::denoiseFlatButtonClicked);
    connect(m_pDeNoiseDarkShowButton, &QPushButton::clicked, this, &D::denoiseDarkShowButtonClicked);
    connect(m_pDeNoiseFlatShowButton, &QPushButton::clicked, this, &D::denoiseFlatShowButtonClicked);
    connect(m_pDeNoiseDarkDeleteButton, &QPushButton::clicked, this, &D::denoiseDarkDeleteButtonClicked);
    connect(m_pDeNoiseFlatDeleteButton, &QPushButton::clicked, this, &D::denoiseFlatDeleteButtonClicked);
    // Enables the buttons from the host's frames, if a series exists.
    UpdateDarkFlatButtons();
}

void ZyrPostProcessingDockWidget::UpdateDarkFlatButtons() {
    // Without a series the buttons keep their current state.
    if (!m_pDeNoiseDarkButton || !Host().HasSeries()) return;
    const bool dark = Host().HasDarkFrame(), flat = Host().HasFlatFrame();
    // Each frame's toggle, delete and show buttons follow whether the host has that frame.
    for (QPushButton* b : {m_pDeNoiseDarkButton, m_pDeNoiseDarkDeleteButton, m_pDeNoiseDarkShowButton}) b->setEnabled(dark);
    for (QPushButton* b : {m_pDeNoiseFlatButton, m_pDeNoiseFlatDeleteButton, m_pDeNoiseFlatShowButton}) b->setEnabled(flat);
}

void ZyrPostProcessingDockWidget::UpdateDarkFlatLoadButton() {
    if (!m_pDeNoiseDarkFlatLoadButton || !Host().HasSeries()) return;
    // For example, a dark frame without a flat frame leaves loading enabled. With both frames it
    // is disabled.
    m_pDeNoiseDarkFlatLoadButton->setEnabled(!(Host().HasDarkFrame() && Host().HasFlatFrame()));
}

// The host loads the image and decides whether it becomes a dark or a flat frame.
void ZyrPostProcessingDockWidget::denoiseDarkFlatLoadButtonClicked() { Host().LoadImageIntoSeries(); }

void ZyrPostProcessingDockWidget::denoiseDarkButtonClicked() {
    // The toggle's state after the click becomes the active flag. A partial series recalculation
    // and a rerun follow.
    m_state.dark = m_pDeNoiseDarkButton->isChecked();
    ApplyState();
    Host().RecalculateSeries(false);
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::denoiseFlatButtonClicked() {
    m_state.flat = m_pDeNoiseFlatButton->isChecked();
    ApplyState();
    Host().RecalculateSeries(false);
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::denoiseDarkShowButtonClicked() {
    // DarkFlatClicks::Show sets the show flag of the dark frame (true) or flat frame (false) in
    // m_state.
    DarkFlatClicks::Show(m_state, true, m_pDeNoiseDarkShowButton->isChecked());
    ApplyState();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::denoiseFlatShowButtonClicked() {
    DarkFlatClicks::Show(m_state, false, m_pDeNoiseFlatShowButton->isChecked());
    ApplyState();
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::RemoveFrame(bool dark) {
    // With safety questions on, a refusal ends the call with nothing changed.
    if (Host().SafetyQuestions() &&
        !Host().Ask(Tr(dark ? "Darkframe entfernen?" : "Flatframe entfernen?"),
                    Tr(dark ? "Soll das Darkframe wirklich entfernt werden?" : "Soll das Flatframe wirklich entfernt werden?")))
        return;
    // Frames are removed only when a series exists, but m_state is cleared either way.
    if (Host().HasSeries()) dark ? Host().RemoveDarkFrames() : Host().RemoveFlatFrames();
    DarkFlatClicks::Removed(m_state, dark);
    ApplyState();
    // The buttons follow the host's frames after removal.
    UpdateDarkFlatButtons();
    Host().RecalculateSeries(false);
    RefreshDeNoise();
}

void ZyrPostProcessingDockWidget::denoiseDarkDeleteButtonClicked() { RemoveFrame(true); }
void ZyrPostProcessingDockWidget::denoiseFlatDeleteButtonClicked() { RemoveFrame(false); }

void ZyrPostProcessingDockWidget::deNoiseDarkFlatSliderChanged() {
    // All five values are reread whichever slider moved. Each move recalculates the series partly
    // and reruns the denoising.
    m_darkFlat.iteration.rel = m_pDeNoiseDarkFlatIterationSlider->valueRel();
    m_darkFlat.sigma.rel = m_pDeNoiseDarkFlatSigmaSlider->valueRel();
    m_darkFlat.cloud.rel = m_pDeNoiseDarkFlatCloudSlider->valueRel();
    m_darkFlat.matrix.rel = m_pDeNoiseDarkFlatMatrixSlider->valueRel();
    m_darkFlat.intensity.rel = m_pDeNoiseDarkFlatIntensitySlider->valueRel();
    Host().RecalculateSeries(false);
    RefreshDeNoise();
}

// ---- magnifier ----------------------------------------------------------------------------------

void ZyrPostProcessingDockWidget::InitializeRadarLabel() {
    // The magnifier area holds the compare-window button and a label showing m_radar's view.
    m_pRadarCollapsible = new ZyrCollapsible(this);
    m_pContentLayout->addWidget(m_pRadarCollapsible);
    m_pRadarCollapsible->SetTitle(Tr("Lupe"));
    m_pRadarCollapsible->setFixedWidth(254);
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    // Starts with an empty insertion in the tooltip text.
    SetRadarToolTip(QString());
    m_pRadarWindowButton = new QPushButton(QStringLiteral(" ") + Tr("RadarWindow Button"), this);
    m_pRadarWindowButton->setToolTip(Tooltip(Tr("Tooltip RadarWindow Button")));
    m_pRadarWindowButton->setIcon(QIcon::fromTheme(QStringLiteral("RadarCompareWindow")));
    m_pRadarWindowButton->setFixedHeight(24);
    m_pRadarCollapsible->AddWidget(m_pRadarWindowButton, true, false);
    m_pRadarCollapsible->AddSpacer(5, true, false);
    auto* label = new _QRadarLabel(this);
    // The label is exactly the magnifier's 230 x 172 view.
    label->setFixedSize(CMagnifier::kWidth, CMagnifier::kHeight);
    m_pRadarLabel = label;
    m_pRadarCollapsible->AddWidget(m_pRadarLabel, true, true);
    connect(label, &_QRadarLabel::clicked, this, &ZyrPostProcessingDockWidget::RadarLabelClicked);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::RadarWindowButtonClicked);
}

void ZyrPostProcessingDockWidget::SetRadarToolTip(const QString& text) {
    if (!m_pRadarCollapsible) return;
    // A field width of 0 inserts text without padding.
    m_pRadarCollapsible->setToolTip(Tooltip(Tr("tooltip Radar groupBox").arg(text, 0, QLatin1Char(' '))));
    m_pRadarCollapsible->MoveToolTipToTitle();
}

void ZyrPostProcessingDockWidget::ShowRadarView() {
    // Before the first drawing the view is a null image, which gives an empty pixmap.
    if (m_pRadarLabel) m_pRadarLabel->setPixmap(QPixmap::fromImage(m_radar.View()));
}

void ZyrPostProcessingDockWidget::UpdateRadar(float x, float y) {
    // Redraws the label only when the magnifier reports that it drew.
    if (m_radar.Update(x, y, Host().MagnifierPictures())) ShowRadarView();
}

void ZyrPostProcessingDockWidget::ClearRadar() {
    // Shows the cleared view at once.
    m_radar.Clear();
    ShowRadarView();
}

void ZyrPostProcessingDockWidget::RadarLabelClicked() {
    // A click switches the layout. Its redraw is shown only if one happened.
    if (m_radar.Click(Host().MagnifierPictures())) ShowRadarView();
}

void ZyrPostProcessingDockWidget::OnRadarLock() {
    // The lock shortcut works only while the dock is visible and the mouse is over the preview.
    if (!isVisible() || !Host().MouseOverPreview()) return;
    if (m_radar.Lock(Host().MagnifierPictures())) ShowRadarView();
}

void ZyrPostProcessingDockWidget::RadarWindowButtonClicked() {
    ICompareWindow* window = Host().CompareWindow();
    // Does nothing without a host compare window.
    if (!window) return;
    // The compare window opens at the centre of the picture.
    window->Show(Tr("Vergleichsansicht").toStdWString(), Host().ComparePictures(), 0.5f, 0.5f);
}

// --- export, information and local-correction areas ------------------------------------------

void ZyrPostProcessingDockWidget::InitializeExportArea() {
    // Below the mode buttons in the title area; hidden until a hand-over names its application.
    m_pExportArea = new CExportArea(m_pTitleBarWidget, m_pTitleLayout);
}

// The export area exists only after InitializeExportArea. Earlier calls do nothing.
void ZyrPostProcessingDockWidget::SetImportApplication(const QString& application, const QString& pluginType) {
    if (m_pExportArea) m_pExportArea->SetImportApplication(application, pluginType);
}

void ZyrPostProcessingDockWidget::InitializeExpertInfoArea() {
    // The grain controls come later; their reset buttons are handed in once built.
    m_pExpertInfoArea = new CExpertInfoArea(this, nullptr, nullptr);
    m_pContentLayout->addWidget(m_pExpertInfoArea->Box());
    // The info area can ask for finish mode through finishModeButtonClicked.
    connect(m_pExpertInfoArea, &CExpertInfoArea::finishModeRequested, this,
            &ZyrPostProcessingDockWidget::finishModeButtonClicked);
}

void ZyrPostProcessingDockWidget::RecalcExpertInfoArea() {
    // Recomputes the info area's figures.
    if (m_pExpertInfoArea) m_pExpertInfoArea->Recalc();
}

namespace {

// A local-correction area: group box with the open button and the switch in one row.
QGroupBox* MakeLocalArea(QWidget* parent, const QString& title, const QString& tooltip, QPushButton*& open,
                         const QString& openText, const QString& openTooltip, const QString& openIcon,
                         QPushButton*& active, const QString& activeTooltip) {
    // The open and switch buttons are returned through the reference parameters. The switch starts
    // checked.
    auto* box = new QGroupBox(title, parent);
    box->setToolTip(tooltip);
    box->setFixedWidth(254);
    auto* column = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    open = new QPushButton(openText, box);
    // The theme's pictures where it has them, else those drawn here.
    auto icon = [](const QString& name) {
        // Falls back to DeNoiseIcon when the theme has no icon by that name.
        const QIcon theme = QIcon::fromTheme(name);
        return theme.isNull() ? DeNoiseIcon(name) : theme;
    };
    // An empty icon name leaves the open button without an icon.
    if (!openIcon.isEmpty()) open->setIcon(icon(openIcon));
    open->setToolTip(openTooltip);
    open->setFixedHeight(32);
    row->addWidget(open);
    active = new QPushButton(box);
    active->setIcon(icon(QStringLiteral("StencilView")));
    active->setToolTip(activeTooltip);
    active->setFixedSize(22, 22);
    active->setCheckable(true);
    active->setChecked(true);
    row->addWidget(active);
    return box;
}

}  // namespace

void ZyrPostProcessingDockWidget::InitializeStencilPainter() {
    // The stencil box passes no open icon.
    m_pStencilGroupBox = MakeLocalArea(this, Tr("Kratzer/Sensorverunreinigungen"), Tooltip(Tr("tooltip Kratzer & Sensorfehler")),
                                       m_pStencilOpenButton, Tr("Korrekturfenster Öffnen"),
                                       Tooltip(Tr("tooltip Korrekturfenster Öffnen")), QString(),
                                       m_pStencilActiveButton, Tooltip(Tr("tooltip Stencil an/aus")));
    m_pContentLayout->addWidget(m_pStencilGroupBox);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::stencilActiveButtonClicked);
    // Record, button and engine switch all start on.
    m_painters.stencilActive = true;
    MP_UI_SetSelectivePainterActive(1);
}

void ZyrPostProcessingDockWidget::InitializeSelectivePainter() {
    // The selective-painter box uses the "SP_open" icon.
    m_pSelectivePainterGroupBox = MakeLocalArea(
        this, Tr("lokale Anpassungen"), Tooltip(Tr("tooltip SelectivePainter")), m_pSelectivePainterOpenButton,
        Tr("Lokale Anpassungen öffnen QUIETRA"), Tooltip(Tr("tooltip SelectivePainter Öffnen QUIETRA")),
        QStringLiteral("SP_open"), m_pSelectivePainterActiveButton, Tooltip(Tr("tooltip SelectivePainter an/aus")));
    m_pContentLayout->addWidget(m_pSelectivePainterGroupBox);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
            &ZyrPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this,
            &ZyrPostProcessingDockWidget::selectivePainterActiveButtonClicked);
    m_painters.selectivePainterActive = true;
    // The engine's optimizer switch carries the selective painter.
    MP_UI_SetSelectivePainterOptimizer(1);
}

// The buttons are set first and the engine switches second. setChecked emits no clicked, so the
// slots and chain reruns do not happen here.
void ZyrPostProcessingDockWidget::PushPainterSwitches() {
    // The engine's "active" switch carries the stencil circles, its "optimizer" switch the
    // selective painter's effects.
    if (m_pStencilActiveButton) m_pStencilActiveButton->setChecked(m_painters.stencilActive);
    if (m_pSelectivePainterActiveButton) m_pSelectivePainterActiveButton->setChecked(m_painters.selectivePainterActive);
    MP_UI_SetSelectivePainterActive(m_painters.stencilActive ? 1 : 0);
    MP_UI_SetSelectivePainterOptimizer(m_painters.selectivePainterActive ? 1 : 0);
}

void ZyrPostProcessingDockWidget::stencilActiveButtonClicked() {
    // The stencil circles follow the engine's "active" switch, then the chain reruns.
    m_painters.stencilActive = m_pStencilActiveButton->isChecked();
    MP_UI_SetSelectivePainterActive(m_painters.stencilActive ? 1 : 0);
    RefreshChain();
}

void ZyrPostProcessingDockWidget::selectivePainterActiveButtonClicked() {
    // The selective painter follows the engine's "optimizer" switch.
    m_painters.selectivePainterActive = m_pSelectivePainterActiveButton->isChecked();
    MP_UI_SetSelectivePainterOptimizer(m_painters.selectivePainterActive ? 1 : 0);
    RefreshChain();
}

void ZyrPostProcessingDockWidget::selectivePainterOptimizerButtonClicked() {
    // Forces the painter on, then goes through the normal switch handler.
    m_pSelectivePainterActiveButton->setChecked(true);
    selectivePainterActiveButtonClicked();
}

// Hands the raw module over to the host.
void ZyrPostProcessingDockWidget::rawOpenButtonClicked() { Host().OpenRawModule(); }

void ZyrPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked() {
    // The box's text depends on which of the three information buttons was pressed; the dock
    // builds none of them, so no sender chooses a text and nothing is shown.
}

// Both open buttons share RunLocalWindow.
void ZyrPostProcessingDockWidget::stencilOpenButtonClicked() { RunLocalWindow(ELocalWindow::eStencil); }

void ZyrPostProcessingDockWidget::selectivePainterOpenButtonClicked() { RunLocalWindow(ELocalWindow::eSelectivePainter); }

void ZyrPostProcessingDockWidget::RunLocalWindow(ELocalWindow which) {
    const bool painter = which == ELocalWindow::eSelectivePainter;
    // The window works on the result without its own corrections: its switch is off while the
    // host recalculates the result for it and stays off until the window closes (a run started
    // meanwhile would otherwise bake the corrections into the picture the window corrects
    // again). The selective painter also works without the stencil circles.
    const int stencil = MP_UI_GetSelectivePainterActive();
    const int flag = MP_UI_GetSelectivePainterFlag();
    const int open = MP_UI_GetSelectivePainterOpen();
    if (painter) {
        // For the painter, the optimizer and stencil are off, the flag is cleared and the open
        // marker is set.
        MP_UI_SetSelectivePainterOptimizer(0);
        MP_UI_SetSelectivePainterActive(0);
        MP_UI_SetSelectivePainterFlag(0);
        MP_UI_SetSelectivePainterOpen(1);
    } else {
        MP_UI_SetSelectivePainterActive(0);
    }
    // PrepareLocalWindow returns the preview mode before the window. FinishLocalWindow gets it
    // back at the end.
    const bool previewModeBefore = Host().PrepareLocalWindow(which);
    // Blocks until the window closes. A result of 1 counts as accepted.
    const int result = Host().RunLocalWindow(which);
    if (painter) {
        MP_UI_SetSelectivePainterOpen(open);
        MP_UI_SetSelectivePainterFlag(flag);
        MP_UI_SetSelectivePainterActive(stencil);
        // After the window, its own switch is on and its button checked, whatever they were
        // before.
        m_painters.selectivePainterActive = true;
        m_pSelectivePainterActiveButton->setChecked(true);
        MP_UI_SetSelectivePainterOptimizer(1);
    } else {
        m_painters.stencilActive = true;
        m_pStencilActiveButton->setChecked(true);
        MP_UI_SetSelectivePainterActive(1);
    }
    // An accepted window marks the chain's thumbnail outdated.
    if (result == 1 && m_pPostProcessing) m_pPostProcessing->m_bThumbnailOutdated = true;
    // The host restores the preview mode and learns whether the window was accepted.
    Host().FinishLocalWindow(which, previewModeBefore, result == 1);
}
