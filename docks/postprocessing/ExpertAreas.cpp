// The post-processing dock's film-type and light-effect areas: both are built hidden, their
// values still reach the chain run, the presets and the project. The film-type browser renders
// one tile per film type through the host's variant gallery.
#include <QComboBox>
#include <QPointer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "docks/postprocessing/ExpertGallery.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/ParameterPageWidget.h"

// ---- film types -----------------------------------------------------------------------------

void ZyrPostProcessingDockWidget::InitializeFilmtypes() {
    // Builds the film-type group box: a row of browser, reset, combo, pre and post buttons, then
    // the intensity and graining sliders. The combo is filled before its change signal is
    // connected, so the first fill runs neither the chain nor the preset update.
    m_pFilmTypGroupBox = new QGroupBox(Tr("Filmtyp"), this);
    m_pFilmTypGroupBox->setFixedWidth(254);
    auto* box = new QVBoxLayout(m_pFilmTypGroupBox);
    box->setContentsMargins(11, 5, 11, 11);
    // Makes one button in the group box with a themed icon, a tooltip passed through Tr and
    // Tooltip, a fixed size and the given checkability; the caller connects and places it.
    auto button = [this](const char* icon, const char* tooltip, QSize size, bool checkable) {
        auto* b = new QPushButton(m_pFilmTypGroupBox);
        b->setIcon(QIcon::fromTheme(QLatin1String(icon)));
        b->setToolTip(Tooltip(Tr(tooltip)));
        b->setFixedSize(size);
        b->setCheckable(checkable);
        return b;
    };
    m_pFilmTypResetButton = button("FilmTypeToDefault", "Tooltip Filmtyp ResetButton", {17, 20}, false);
    // Reset starts disabled; ReadFilmTypes and handleFilmTypIndexChanged enable it whenever the
    // chosen id is not 0.
    m_pFilmTypResetButton->setEnabled(false);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::filmTypResetButtonClicked);
    m_pFilmTypBrowserButton = button("ZyrBrowser", "Tooltip FilmType Browser Button", {32, 26}, false);
    m_pFilmTypBrowserButton->setFlat(false);
    connect(m_pFilmTypBrowserButton, &QPushButton::clicked, this,
            &ZyrPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    m_pFilmTypBrowserButton->hide();
    auto* combo = new GUI::CComboBox(m_pFilmTypGroupBox);
    m_pFilmTypComboBox = combo;
    combo->setToolTip(Tooltip(Tr("Tooltip Filmtyp")));

    // Must come after the combo is created, since ReadFilmTypes fills m_pFilmTypComboBox and sets
    // m_expert.filmType from its first row.
    ReadFilmTypes(Host().ProgramFolder());
    combo->setMaxVisibleItems(70);
    combo->setFixedHeight(26);
    connect(combo, &QComboBox::currentIndexChanged, this, &ZyrPostProcessingDockWidget::filmTypIndexChanged);

    m_pFilmTypPreButton = button("FilmTypPre", "Tooltip Filmtyp PreButton", {17, 20}, true);
    m_pFilmTypPostButton = button("FilmTypPost", "Tooltip Filmtyp PostButton", {17, 20}, true);
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::filmTypPostButtonClicked);
    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pFilmTypBrowserButton, m_pFilmTypResetButton, combo,
                                                       m_pFilmTypPreButton, m_pFilmTypPostButton})
        row->addWidget(w);
    box->addLayout(row);
    // A placement of 0 checks pre and 1 checks post; any other value leaves both unchecked until a
    // button is clicked.
    m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
    m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() == 1);
    m_pFilmTypPostButton->hide();

    m_pFilmTypIntensitySlider = MakeHiddenAreaSlider(m_pFilmTypGroupBox, "Intensität", "schwach", "stark", "%", 100,
                                                     QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"),
                                                     "tooltip Filmtype Intensity Slider");
    m_pFilmTypGrainingSlider = MakeHiddenAreaSlider(
        m_pFilmTypGroupBox, "Körnung", "gering", "hoch", "%", 100,
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        "tooltip Filmtype Graining Slider");
    // Each slider and its record start from the same default relative position. The valueUpdated
    // connections come after this loop, so resetToDefault here fires no handler.
    const std::pair<ZyrSlider*, SRelSlider*> sliders[2] = {{m_pFilmTypIntensitySlider, &m_expert.filmIntensity},
                                                            {m_pFilmTypGrainingSlider, &m_expert.filmGraining}};
    for (const auto& [slider, value] : sliders) {
        slider->setDefaultValueRel(value->defaultRel);
        slider->resetToDefault();
        value->Reset();
        box->addWidget(slider);
        slider->hide();
    }
    connect(m_pFilmTypIntensitySlider, &ZyrSlider::valueUpdated, this,
            &ZyrPostProcessingDockWidget::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &ZyrSlider::valueUpdated, this,
            &ZyrPostProcessingDockWidget::filmTypGrainingSliderChanged);
    // The record takes the same placement the buttons were checked from, so widgets and m_expert
    // agree from the start.
    m_expert.filmTypePrePost = MP_UI_GetFilmTypPrePost();
    m_pContentLayout->addWidget(m_pFilmTypGroupBox);
    m_pFilmTypGroupBox->hide();
}

// Replaces the whole table and refills the combo. Rows with an id below 0 become combo separators;
// the others carry their id as user data. The parse error, when there is one, and the listing go
// to stdout.
void ZyrPostProcessingDockWidget::ReadFilmTypes(const QString& programFolder) {
    m_filmTypes = FilmTypes::Read(FilmTypes::FilePath(programFolder));
    if (!m_filmTypes.error.isEmpty()) std::printf("%s\n", qPrintable(m_filmTypes.error));
    {
        // The blocker keeps the clear, the refill and the first-row selection from emitting
        // currentIndexChanged, so reading the file neither runs the chain nor touches the presets.
        QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->clear();
        for (const SFilmTypeEntry& row : m_filmTypes.rows) {
            if (row.id < 0)
                m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
            else
                m_pFilmTypComboBox->addItem(row.name, row.id);
        }
        // An empty file gives a count of 0 and index -1, and GetFilmTypeId then answers 0.
        m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
    }
    std::printf("%s\n", qPrintable(m_filmTypes.listing));
    std::fflush(stdout);
    // The null test lets this run without the reset button. The button is enabled only for an id
    // other than 0, and id 0 is the "no film type" entry.
    if (m_pFilmTypResetButton) m_pFilmTypResetButton->setEnabled(GetFilmTypeId() != 0);
    m_expert.filmType = GetFilmTypeId();
}

// Answers the current row's user data as the id. It falls back to 0 when there is no combo, the
// combo is empty, the data is not an int, or the id lies outside the values table. Example: id 7
// with 5 table rows answers 0.
int ZyrPostProcessingDockWidget::GetFilmTypeId() const {
    if (!m_pFilmTypComboBox || m_pFilmTypComboBox->count() == 0) return 0;
    bool ok = false;
    const int id = m_pFilmTypComboBox->currentData(Qt::UserRole).toInt(&ok);
    return ok && id >= 0 && id < int(m_filmTypes.values.size()) ? id : 0;
}

// Takes on a new film type: intensity back to full, and the graining default and value from the
// type's grain strength. The record, all presets and the post-processing object then get the id.
// The blockers stop both sliders' handlers, so no chain refresh happens here; the callers decide
// about refreshing.
void ZyrPostProcessingDockWidget::handleFilmTypIndexChanged() {
    const int id = GetFilmTypeId();
    m_pFilmTypResetButton->setEnabled(id != 0);
    {
        QSignalBlocker block(m_pFilmTypIntensitySlider);
        m_pFilmTypIntensitySlider->setValueRel(1.0f);
    }
    m_expert.filmIntensity.rel = 1.0f;
    // The grain strength is clamped to 0..1: a stored 1.4 gives 1.0, and -0.2 gives 0.0. An id
    // past the table keeps the record's default.
    const float grain = id < int(m_filmTypes.values.size())
                            ? std::clamp(m_filmTypes.values[size_t(id)][FilmTypes::kGrainStrength], 0.0f, 1.0f)
                            : m_expert.filmGraining.defaultRel;
    {
        QSignalBlocker block(m_pFilmTypGrainingSlider);
        m_pFilmTypGrainingSlider->setDefaultValueRel(grain);
        m_pFilmTypGrainingSlider->resetToDefault();
    }
    // The value is read back from the slider rather than taken from grain, so the record holds the
    // position the slider shows, with grain as its default.
    m_expert.filmGraining = {m_pFilmTypGrainingSlider->valueRel(), grain};
    m_expert.filmType = id;
    Host().SetFilmTypOnAllPresets(id);
    if (m_pPostProcessing) m_pPostProcessing->SetFilmType(id);
}

// Stops preview creation before the chain is refreshed, then recalculates the previews so they are
// made from the new settings.
void ZyrPostProcessingDockWidget::RefreshChainAndPresetPreviews() {
    Host().StopPreviewCreation();
    RefreshChain();
    Host().RecalculatePreviews(true);
}

// Shows the record's film-type state without refreshing anything: the combo goes to its first row
// with signals blocked, then the sliders and the record follow that row.
void ZyrPostProcessingDockWidget::ShowFilmTypeState() {
    if (!m_pFilmTypComboBox) return;
    {
        QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
    }
    // The first entry with its grain strength as the graining default; placement from the record.
    handleFilmTypIndexChanged();
    m_pFilmTypPreButton->setChecked(m_expert.filmTypePrePost == 0);
    m_pFilmTypPostButton->setChecked(m_expert.filmTypePrePost == 1);
}

// Selecting row 0 emits currentIndexChanged, which runs filmTypIndexChanged and with it the
// refresh.
void ZyrPostProcessingDockWidget::filmTypResetButtonClicked() { m_pFilmTypComboBox->setCurrentIndex(0); }

// The user's combo change: the new film type is taken, then the chain and the preset previews are
// refreshed.
void ZyrPostProcessingDockWidget::filmTypIndexChanged() {
    handleFilmTypIndexChanged();
    RefreshChainAndPresetPreviews();
}

// The two placement buttons act as a pair: clicking one sets the other to its opposite, so
// unchecking pre checks post. The placement is then read from pre.
void ZyrPostProcessingDockWidget::filmTypPreButtonClicked() {
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void ZyrPostProcessingDockWidget::filmTypPostButtonClicked() {
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

// Pre checked gives 0 and anything else gives 1. The value goes to both the record and
// MP_UI_SetFilmTypPrePost.
void ZyrPostProcessingDockWidget::SetFilmTypPrePost() {
    m_expert.filmTypePrePost = m_pFilmTypPreButton->isChecked() ? 0 : 1;
    MP_UI_SetFilmTypPrePost(m_expert.filmTypePrePost);
    // Without a film type the placement changes nothing in the result.
    if (GetFilmTypeId() > 0) RefreshChainAndPresetPreviews();
}

// Only the record's relative position changes; its default stays the one the film type set.
void ZyrPostProcessingDockWidget::filmTypIntensitySliderChanged() {
    m_expert.filmIntensity.rel = m_pFilmTypIntensitySlider->valueRel();
    RefreshChainAndPresetPreviews();
}

// Same as intensity: only the record's relative graining position follows the slider before the
// refresh.
void ZyrPostProcessingDockWidget::filmTypGrainingSliderChanged() {
    m_expert.filmGraining.rel = m_pFilmTypGrainingSlider->valueRel();
    RefreshChainAndPresetPreviews();
}

// Opens the film-type gallery with one tile per combo row that has text; separator rows have none
// and get no tile. Nothing happens when no row qualifies.
void ZyrPostProcessingDockWidget::filmTypeTypBrowserButtonClicked() {
    SVariantGalleryRequest request;
    int rowBefore = -1;
    if (!ExpertGallery::StartRequest(*m_pFilmTypComboBox, Tr("Filmtyp"), request, rowBefore)) return;
    // Per tile the film type of its row at full intensity with its own grain strength, as
    // choosing it would set them; the dock's widgets stay as they are while the tiles render.
    struct SVariant {
        int id;
        float grain;
    };
    std::vector<SVariant> variants;
    for (int row : request.plan.rows) {
        bool ok = false;
        const int id = m_pFilmTypComboBox->itemData(row, Qt::UserRole).toInt(&ok);
        // A row whose data is not a valid id renders as film type 0, matching what GetFilmTypeId
        // would answer for it.
        const int safeId = ok && id >= 0 && id < int(m_filmTypes.values.size()) ? id : 0;
        // The graining slider's whole-number position for the grain strength, as choosing it gives.
        const float strength = std::clamp(m_filmTypes.values[size_t(safeId)][FilmTypes::kGrainStrength], 0.0f, 1.0f);
        const int max = m_pFilmTypGrainingSlider->maximum();
        // Example: a maximum of 100 and a strength of 0.347 give trunc(34.7) = 34, so the tile
        // uses 0.34.
        const float grain = float(std::trunc(double(max) * double(strength))) / float(max);
        variants.push_back({safeId, grain});
    }
    // The lambda captures the prepared variants by value, so the worker reads no widget or dock
    // member. A tile index outside the list leaves the settings unchanged.
    request.vary = [variants](int tile, SChainRunSettings& settings, CPostProcessing&) {
        if (tile < 0 || tile >= int(variants.size())) return;
        settings.filmTypeIndex = variants[size_t(tile)].id;
        settings.filmTypeIntensity = 1.0f;
        settings.filmTypeGrain = variants[size_t(tile)].grain;
    };
    // handleFilmTypIndexChanged is passed as the chosen step, so a tile choice sets the sliders,
    // the record, the presets and the chain exactly as a combo choice does.
    RunComboGallery(request, rowBefore, m_pFilmTypComboBox, &ZyrPostProcessingDockWidget::handleFilmTypIndexChanged);
}

// Opens a gallery for a combo and applies the browser's answer later in a callback. The combo is
// set with signals blocked, then the chosen handler runs, and the chain refreshes only when the
// row actually moved.
void ZyrPostProcessingDockWidget::RunComboGallery(const SVariantGalleryRequest& request, int rowBefore,
                                                  QComboBox* combo, void (ZyrPostProcessingDockWidget::*chosen)()) {
    Host().StopPreviewCreation();
    const SGalleryPlan plan = request.plan;
    // QPointers let the callback return quietly when the dock or the combo is gone before the
    // browser answers.
    QPointer<ZyrPostProcessingDockWidget> self(this);
    QPointer<QComboBox> target(combo);
    Host().RunVariantGallery(request, [self, target, chosen, plan, rowBefore](int result) {
        if (!self || !target) return;
        const int row = ExpertGallery::ChosenRow(plan, result, rowBefore);
        if (row == ExpertGallery::kClosedByReset) return;  // the reset replaces everything
        // Computed before setCurrentIndex. A browser closed without a choice maps to rowBefore,
        // which gives false unless the combo moved in the meantime.
        const bool changed = row != target->currentIndex();
        {
            QSignalBlocker block(target);
            target->setCurrentIndex(row);
        }
        // This runs even when the row did not change. For film types that resets intensity to full
        // and graining to its default again, without a refresh.
        if (chosen) (self->*chosen)();
        // The tiles were rendered aside: the shown result changes only with the choice.
        if (changed) self->RefreshChainAndPresetPreviews();
    });
}

// ---- light effects ----------------------------------------------------------------------------

void ZyrPostProcessingDockWidget::InitializeMultipleTonemapping() {
    // Builds the light-effect group: three checkable buttons, of which the first starts checked,
    // and an edge-protection slider. Both the group and the slider end up hidden.
    m_pLightEffectGroupBox = new QGroupBox(Tr("Lichtwirkung"), this);
    m_pLightEffectGroupBox->setFixedWidth(254);
    m_pContentLayout->addWidget(m_pLightEffectGroupBox);
    m_pLightEffectGroupBox->setToolTip(Tooltip(Tr("tooltip Lichtwirkung im Tonemapping")));
    auto* box = new QVBoxLayout(m_pLightEffectGroupBox);
    auto* row = new QHBoxLayout;
    box->addLayout(row);
    static const char* const texts[3] = {"Tageslicht", "Dämmerung", "Nacht"};
    static const char* const tips[3] = {"tooltip Lichtwirkung Tageslicht", "tooltip Lichtwirkung Dämmerung",
                                        "tooltip Lichtwirkung Nacht"};
    // The buttons are stored by index, and that index is the mode passed to
    // MP_UI_SetToneMappingMultiple.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(Tr(texts[i]), m_pLightEffectGroupBox);
        b->setToolTip(Tooltip(Tr(tips[i])));
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setChecked(i == 0);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &ZyrPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        m_pTonemappingMultipleButtons[size_t(i)] = b;
    }
    m_pTonemappingEdgeProtectSlider = new ZyrSlider(m_pLightEffectGroupBox, Tr("Detailschutz"), QStringLiteral("-"),
                                                    QStringLiteral("+"), QStringLiteral("%"), 0, 100, 10, 1, false,
                                                    QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), false);
    box->addWidget(m_pTonemappingEdgeProtectSlider);
    m_pTonemappingEdgeProtectSlider->setToolTip(Tooltip(Tr("tooltip TM Detailschutz Slider")));
    m_pTonemappingEdgeProtectSlider->setDefaultValueRel(0.0f);
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    m_pTonemappingEdgeProtectSlider->Slider()->m_dKeyInterval = 400.0;
    connect(m_pTonemappingEdgeProtectSlider, &ZyrSlider::valueUpdated, this,
            &ZyrPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);
    // With only button 0 checked this writes mode 0. The edge-protection record then takes the
    // slider's default position 0 and passes it on to MP_UI_SetTMEdgeProtect.
    SetToneMappingMultipleFromButtons();
    m_expert.edgeProtect = {m_pTonemappingEdgeProtectSlider->valueRel(), 0.0f};
    MP_UI_SetTMEdgeProtect(m_expert.edgeProtect.rel);
    m_pTonemappingEdgeProtectSlider->hide();
    m_pLightEffectGroupBox->hide();
}

// Each checked button writes its index to the mode and the record. If several were checked, the
// highest index wins; if none is checked, nothing changes.
void ZyrPostProcessingDockWidget::SetToneMappingMultipleFromButtons() {
    for (int i = 0; i < 3; ++i)
        if (m_pTonemappingMultipleButtons[size_t(i)] && m_pTonemappingMultipleButtons[size_t(i)]->isChecked()) {
            MP_UI_SetToneMappingMultiple(i);
            m_expert.toneMappingMultiple = i;
        }
}

// Shows the stored mode: any mode other than 1 or 2 checks button 0, so a mode of 5 shows as the
// first button. The slider follows the record with signals blocked, so its handler neither writes
// the value back nor refreshes.
void ZyrPostProcessingDockWidget::SetButtonsFromToneMappingMultiple() {
    if (!m_pTonemappingMultipleButtons[0]) return;
    const int mode = MP_UI_GetToneMappingMultiple();
    const int shown = mode == 1 || mode == 2 ? mode : 0;
    for (int i = 0; i < 3; ++i) m_pTonemappingMultipleButtons[size_t(i)]->setChecked(i == shown);
    if (m_pTonemappingEdgeProtectSlider) {
        QSignalBlocker block(m_pTonemappingEdgeProtectSlider);
        m_pTonemappingEdgeProtectSlider->setValueRel(m_expert.edgeProtect.rel);
    }
}

// Checks only the clicked button, which re-checks it when the user tried to uncheck it, so exactly
// one stays checked. Clicking the button already in effect leaves the mode unchanged and refreshes
// nothing.
void ZyrPostProcessingDockWidget::tonemappingMultipleButtonClicked() {
    const int before = MP_UI_GetToneMappingMultiple();
    auto* sender = qobject_cast<QPushButton*>(QObject::sender());
    for (QPushButton* b : m_pTonemappingMultipleButtons) b->setChecked(b == sender);
    SetToneMappingMultipleFromButtons();
    if (MP_UI_GetToneMappingMultiple() == before) return;
    RefreshChainAndPresetPreviews();
}

// Refreshes only the chain; unlike the film-type sliders, the preset previews are not recalculated
// here.
void ZyrPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked() {
    m_expert.edgeProtect.rel = m_pTonemappingEdgeProtectSlider->valueRel();
    MP_UI_SetTMEdgeProtect(m_expert.edgeProtect.rel);
    RefreshChain();
}

// ---- copy to original -------------------------------------------------------------------------

void ZyrPostProcessingDockWidget::copyToOriginalClicked() {
    // When copying is not available, nothing happens. A refused copy skips every reset below but
    // still goes to FinishCopyToOriginal.
    SCopyToOriginal copy = Host().CopyToOriginal();
    if (copy.outcome == SCopyToOriginal::eNotAvailable) return;
    if (copy.outcome != SCopyToOriginal::eRefused) {
        // The pictures now hold the result: what made it is switched off so it is not applied twice.
        if (m_pChainEditor)
            QMetaObject::invokeMethod(m_pChainEditor, "groupSwitch", Qt::DirectConnection, Q_ARG(int, int(eGroupAllInactive)));
        // ApplyState runs only when a dark or flat frame was switched on.
        if (m_state.dark || m_state.flat) {
            m_state.dark = m_state.flat = false;
            ApplyState();
        }
        // Each painter is cleared or reset afterwards only when its active button exists and is
        // checked.
        copy.clearSelectivePainter = m_pSelectivePainterActiveButton && m_pSelectivePainterActiveButton->isChecked();
        copy.resetStencilPainter = m_pStencilActiveButton && m_pStencilActiveButton->isChecked();
        if (m_grain.analogOn || m_grain.fractalOn) {
            m_grain.analogOn = m_grain.fractalOn = false;
            UpdateGrainControls();
        }
        // Updates the info area after the switches above have changed.
        RecalcExpertInfoArea();
    }
    Host().FinishCopyToOriginal(copy);
}

// ---- layer-mode browser -----------------------------------------------------------------------

void ZyrPostProcessingDockWidget::layermodeTypBrowserButtonClicked() {
    // Opens a layer-mode gallery for the chain editor's current entry. It needs the editor, the
    // post-processing object, a current operator and entry, a first combo control with codes, and
    // the page widget's first layer combo; without any of these it returns quietly.
    if (!m_pChainEditor || !m_pPostProcessing) return;
    CChainEditor& editor = m_pChainEditor->Editor();
    const int op = editor.CurrentOperator();
    const int entry = editor.CurrentRow();
    if (op < 0 || !editor.CurrentEntry()) return;
    const SPageControl* control = editor.Page(op).Control(eCOMBO, 0);
    CParameterPageWidget* page = m_pChainEditor->CurrentPageWidget();
    if (!control || control->comboCodes.empty() || !page || page->Page().Count(eCOMBO) < 1) return;
    QComboBox* combo = page->LayerCombo(0);
    if (!combo) return;
    SVariantGalleryRequest request;
    int rowBefore = -1;
    if (!ExpertGallery::StartRequest(*combo, Tr("Ebenenmodus"), request, rowBefore)) return;
    // Per tile the current entry's layer row with that mode, written into the tile's copy of the chain.
    const SPageControl base = *control;
    const std::vector<int> rows = request.plan.rows;
    request.vary = [base, rows, entry](int tile, SChainRunSettings&, CPostProcessing& chain) {
        if (tile < 0 || tile >= int(rows.size()) || entry < 0 || entry >= int(chain.Operators().size())) return;
        SPageControl c = base;
        c.comboIndex = rows[size_t(tile)];
        if (SPPParameter* block = CParameterPage::BlockOf(chain.Operators()[size_t(entry)], eCOMBO, 0))
            CParameterPage::WriteBlock(c, *block);
    };
    // Unlike RunComboGallery, the combo is set without a blocker so its handlers apply the mode.
    // Choosing the row already shown emits no change and so does nothing.
    Host().StopPreviewCreation();
    const SGalleryPlan plan = request.plan;
    QPointer<QComboBox> target(combo);
    Host().RunVariantGallery(request, [target, plan, rowBefore](int result) {
        const int row = ExpertGallery::ChosenRow(plan, result, rowBefore);
        if (row == ExpertGallery::kClosedByReset || !target) return;
        // The combo's own change handling writes the mode into the entry and runs the chain.
        target->setCurrentIndex(row);
    });
}
