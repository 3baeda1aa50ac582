// The post-processing dock ZyrPostProcessingDockWidget: the frame with its two editing modes
// ("Finalisieren", "Experte"), the denoise group box "Rauschverhalten" over the plain check-state
// record SDeNoiseState, noise shown as ISO and the automatic denoise mode. The areas that are
// not built yet are timed steps that build nothing; in the expert mode the operator lists are
// shown plainly. Interface thread only; a chain run reads CaptureRunSettings(), taken here.
#pragma once

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>

#include "app/Collapsible.h"
#include "app/DialogBases.h"
#include "docks/postprocessing/DeNoiseState.h"
#include "docks/postprocessing/DockProjectTable.h"
#include "docks/postprocessing/ExpertFilmTypes.h"
#include "docks/postprocessing/ExpertState.h"
#include "docks/postprocessing/GreyTones.h"
#include "docks/postprocessing/FinishingState.h"
#include "docks/postprocessing/DockHost.h"
#include "docks/postprocessing/IsoSearch.h"
#include "docks/postprocessing/OptimizerTrends.h"
#include "docks/postprocessing/Magnifier.h"
#include "mainwindow/StandIns.h"
#include "model/Series.h"
#include "pipeline/chain/Project.h"
#include "pipeline/chain/RunSettings.h"

class CPostProcessing;
class COperatorListsPanel;
class CChainEditorPanel;
class CChainEditorCallbacks;
class QCheckBox;
class QComboBox;
class QGroupBox;
class CExportArea;
class CExpertInfoArea;
class QLineEdit;
class QHBoxLayout;
class QVBoxLayout;
class ZyrSlider;

class ZyrPostProcessingDockWidget : public ZyrDockWidget,
                                    public IPostProcessingDock,
                                    public IPostProcessingDockState,
                                    public ISeriesPostProcessingDock,
                                    public IProject,
                                    private IIsoSearchProgress {
    Q_OBJECT
public:
    // host: the windows around the dock (not owned; null: the defaults of
    // IPostProcessingDockHost); home: the per-user folder ("/" at the end) that holds
    // "collapsibles.ini".
    ZyrPostProcessingDockWidget(const QString& title, QWidget* parent,
                                IPostProcessingDockHost* host = nullptr, const QString& home = QString());
    ~ZyrPostProcessingDockWidget() override;

    // The host answering the dock (null: the built-in defaults).
    void SetHost(IPostProcessingDockHost* host) { m_pHost = host ? host : &m_defaultHost; }

    // --- IPostProcessingDock --------------------------------------------------------------------
    QWidget* Widget() override { return this; }
    void Show() override { show(); }
    void SetupAfterLoad(bool newProject) override;
    void ClickDeNoiseAutoButton() override;
    void OnRadarLock() override;

    // --- frame ----------------------------------------------------------------------------------
    QString GetDockInfoText() override;
    void SetPostProcessing(CPostProcessing* chain);
    CPostProcessing* PostProcessing() const { return m_pPostProcessing; }
    void SetupDockWidgetByMode();
    void SetDynamicStyleSheets();
    // After a style change: the dynamic styles, then the export buttons' green and red ones.
    void ApplyStyleSheets();
    void LoadCollapsibleStates();
    void SaveCollapsibleStates();
    void RefreshChainAndPresets();
    void ResetAllFilterButtons() {}
    void ResetDeNoiseModes();
    void ResetDeNoiseColorSpace();
    void ResetDarkFlatFrames() {}
    // Grain: the resets neither recalculate nor update the controls (callers call
    // UpdateGrainControls afterwards).
    void ResetGrainAnalog();
    void ResetFractalGrain();
    void UpdateGrainControls();

    // --- project (group "PostProcessingDock") ---------------------------------------------------
    void SaveProject(QSettings& settings, const QString& folder) override;
    // Restores the controls; starts no recalculation and no automatic denoise run.
    void LoadProject(QSettings& settings, const QString& folder) override;
    SDockProjectState ProjectState() const;
    void SetProjectState(const SDockProjectState& state);

    // --- finishing tools ------------------------------------------------------------------------
    const SGrainState& GrainState() const { return m_grain; }
    const SDarkFlatSliders& DarkFlatSliders() const { return m_darkFlat; }
    const SMagnifierState& MagnifierState() const { return m_radar.State(); }
    // The magnifier: (x, y) relative to the picture; (-1, -1) redraws only.
    void UpdateRadar(float x, float y);
    void ResetRadar() { m_radar.Reset(); }
    void ClearRadar();
    void SetRadarToolTip(const QString& text);
    CMagnifier& Radar() { return m_radar; }
    const SPainterSwitches& PainterSwitches() const { return m_painters; }
    // The export buttons in the title area and the information area (built by the constructor).
    CExportArea* ExportArea() const { return m_pExportArea; }
    CExpertInfoArea* ExpertInfoArea() const { return m_pExpertInfoArea; }
    // The hand-over's application and plug-in type: which export buttons show.
    void SetImportApplication(const QString& application, const QString& pluginType);
    // The information area follows the grains' reset buttons.
    void RecalcExpertInfoArea();
    // The expert areas' record (hidden areas included); the widgets show it.
    const SExpertState& ExpertState() const;

    // --- denoise control set --------------------------------------------------------------------
    float GetDeNoisePrimeFactor() const { return m_state.PrimeFactor(); }
    bool IsDeNoiseColorSpaceAuto() const { return m_state.IsColorSpaceAuto(); }
    int GetDeNoiseChannelMode() const { return m_state.ChannelMode(); }
    int GetDeNoiseAreaIndex() const { return m_state.AreaIndex(); }
    const SDeNoiseState& DeNoiseState() const { return m_state; }
    void UpdateDeNoiseAnalyticSection() { ApplyState(); }
    void UpdateDeNoiseAutomaticSection() { ApplyState(); }
    void UpdateDeNoiseRGBSection() { ApplyState(); }
    void UpdateDeNoiseShowSection() { ApplyState(); }
    void UpdateDeNoiseAreaSection() { ApplyState(); }
    void UpdateDeNoiseDarkFlatSection() { ApplyState(); }
    void UpdateDeNoiseAutoLevelVisibility() { ApplyState(); }
    void UpdateDeNoiseModeEnabled() { ApplyState(); }
    void ApplyDeNoiseColorSpace();
    void ResetDeNoisePrime();
    void ResetDeNoiseAutoLevel();
    void ResetDeNoiseChannelMode();
    void ResetDeNoiseArea();
    void ClearDeNoiseIsoIcon(bool source);
    void SetDeNoiseSourceText(const QString& text);
    void SetDeNoiseResultText(const QString& text);
    void SetDeNoiseColorNoiseText(const QString& text);
    // Noise as ISO (a NaN or negative estimate: no step, no icon but "unbekannt", ISO -1).
    void ShowNoiseAsIso(bool source, float noise);
    void SetDeNoiseIsoText(int iso);
    // The result noise of a chain run (value, label text, whether the icon is shown).
    void SetResultNoise(float value, const QString& text, bool showIso);
    // The automatic denoise sets the grain ISO defaults from the picture's noise.
    void SetDeNoiseAutoGrainValues(bool update);
    // The automatic search runs on the next automatic mode run.
    void SetDeNoiseAutoSearch(bool on) { m_bDeNoiseAutoSearch = on; }
    bool IsDeNoiseAutoSearch() const { return m_bDeNoiseAutoSearch; }
    float SourceNoiseValue() const { return m_fDeNoiseSourceValue; }
    float ResultNoiseValue() const { return m_fDeNoiseResultValue; }
    float SourceIso() const { return m_fDeNoiseSourceIso; }
    float ResultIso() const { return m_fDeNoiseResultIso; }
    void SetSourceIso(float iso) { m_fDeNoiseSourceIso = iso; }
    const SIsoSearchOutcome& LastSearch() const { return m_lastSearch; }
    // The automatic mode waits for a preset's figure.
    bool IsoSearchRunning() const { return m_isoSearch != nullptr; }

    // --- the record a chain run reads -----------------------------------------------------------
    SChainRunSettings CaptureRunSettings() const { return CaptureChainRunSettings(this, nullptr, nullptr); }

    // --- IPostProcessingDockState (answers from the check-state record) -------------------------
    int32_t GetFilmTypeIndex() const override { return m_expert.filmType; }
    float FilmTypeIntensity() const override { return m_expert.filmIntensity.rel; }
    float FilmTypeGrain() const override { return m_expert.filmGraining.rel; }
    std::vector<SFilmTypeRow> FilmTypeTable() const override { return m_filmTypes.values; }
    bool IsAutoLuminanceWeights() const override { return m_state.IsColorSpaceAuto(); }
    float GetPrimeFactor() const override { return m_state.PrimeFactor(); }
    int32_t GetAreaMode() const override { return m_state.AreaIndex(); }
    float AreaSize() const override { return m_state.areaSizeRel; }
    bool IsAreaOutline() const override { return m_state.showAreaOutline; }
    int32_t GetChannelView() const override { return m_state.ChannelMode(); }
    float DifferenceValue() const override { return m_state.differenceRel; }
    bool IsDarkFrameView() const override { return m_state.darkShow; }
    bool IsFlatFrameView() const override { return m_state.flatShow; }
    bool IsDarkFrameActive() const override { return m_state.dark; }
    float DarkFlatIterations() const override { return m_darkFlat.iteration.rel; }
    float DarkFlatSigma() const override { return m_darkFlat.sigma.rel; }
    float DarkFlatMatrix() const override { return m_darkFlat.matrix.rel; }
    bool IsAnalogGrain() const override { return m_grain.analogOn; }
    int32_t GetAnalogGrainForm() const override { return m_grain.Form(); }
    float AnalogGrainIso() const override { return m_grain.analogIso.rel; }
    float AnalogGrainSize() const override { return m_grain.analogSize.rel; }
    float AnalogGrainRandom() const override { return m_grain.analogRandom; }
    int32_t GetAnalogGrainMask() const override { return m_grain.Mask(); }
    bool IsFractalGrain() const override { return m_grain.fractalOn; }
    float FractalGrainIso() const override { return m_grain.fractalIso.rel; }
    float FractalGrainRandom() const override { return m_grain.fractalRandom; }
    float FractalGrainIteration() const override { return m_grain.fractalIteration.rel; }
    float SourceNoise() const override { return m_fDeNoiseSourceValue; }

    // --- ISeriesPostProcessingDock ------------------------------------------------------------
    SCorrectionFrameSettings CorrectionFrames() const override;
    bool IsVisible() const override { return isVisible(); }
    void UpdateDarkFlatButtons() override;
    void UpdateDarkFlatLoadButton() override;
    void UpdateDarkFlatSliderVisibility() { ApplyState(); }
    bool IsFlatFrameActive() const { return m_state.flat; }
    void ShowNoiseFigures(const SNoiseFigures& figures) override;

    // --- widgets (tests drive them) -------------------------------------------------------------
    QPushButton* m_pFinishModeButton = nullptr;
    QPushButton* m_pExpertModeButton = nullptr;
    ZyrCollapsible* m_pPostProcessCollapsible = nullptr;
    COperatorListsPanel* m_pOperatorLists = nullptr;
    CChainEditorPanel* m_pChainEditor = nullptr;  // chosen list and parameter pages (expert mode)
    QGroupBox* m_pChosenGroupBox = nullptr;       // "gewählte Filter (on/all)"
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;  // hidden
    QPushButton* m_pRadiusDisplayButton = nullptr;  // hidden
    QPushButton* m_pCopyToOriginalButton = nullptr;
    QGroupBox* m_pWebAnimGroupBox = nullptr;  // hidden in both modes
    // grey conversion and colour tones (hidden areas): reset, white .. purple; presets 0..7
    QGroupBox* m_pGreyScaleGroupBox = nullptr;
    std::array<QPushButton*, 9> m_pColorFilterButton{};
    ZyrSlider* m_pGreyScaleColorSlider = nullptr;
    ZyrSlider* m_pGreyScaleIntensitySlider = nullptr;
    QGroupBox* m_pColorTonesGroupBox = nullptr;
    QPushButton* m_pColorTonesResetButton = nullptr;
    std::array<QPushButton*, 8> m_pColorTonesButtons{};
    ZyrSlider* m_pColorTonesOpacitySlider = nullptr;
    ZyrSlider* m_pColorTonesSaturationSlider = nullptr;
    ZyrSlider* m_pColorTonesHueSlider = nullptr;
    const SColorTonesState& ColorTonesState() const { return m_colorTones; }
    // structure assistant (hidden area): type buttons 0..10, class sliders, smoothing
    QGroupBox* m_pStructureGroupBox = nullptr;
    std::array<QPushButton*, 11> m_pStructureTypButtons{};
    QPushButton* m_pStructureShowButton = nullptr;
    QPushButton* m_pStructureTypToZeroButton = nullptr;
    QPushButton* m_pStructureTypToFullButton = nullptr;
    std::array<ZyrSlider*, 4> m_pStructureSliders{};
    ZyrSlider* m_pStructureSmoothSlider = nullptr;
    QLineEdit* m_pWebAnimTitleEdit = nullptr;
    QLineEdit* m_pWebAnimAuthorEdit = nullptr;
    ZyrSlider* m_pWebAnimQualitySlider = nullptr;
    QPushButton* m_pWebAnimSaveButton = nullptr;
    // What the web-animation writer gets from the area.
    SWebAnimationRequest WebAnimRequest(bool video) const;
    // The windows the chain editing reaches (the gradient preset window, the geometry painter).
    CChainEditorCallbacks* ChainEditorHost() const { return m_pChainEditorHost.get(); }
    // --- film types and light effects (hidden areas, ExpertAreas.cpp) --------------------------
    QGroupBox* m_pFilmTypGroupBox = nullptr;
    QPushButton* m_pFilmTypResetButton = nullptr;
    QPushButton* m_pFilmTypBrowserButton = nullptr;
    QComboBox* m_pFilmTypComboBox = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    ZyrSlider* m_pFilmTypIntensitySlider = nullptr;
    ZyrSlider* m_pFilmTypGrainingSlider = nullptr;
    const SFilmTypeFile& FilmTypes() const { return m_filmTypes; }
    // The film types of the program folder's "settings/filmtypes_quietra.xml" into the combo
    // (first row chosen, signals blocked); the constructor reads the host's program folder.
    void ReadFilmTypes(const QString& programFolder);
    // The user data of the combo's current entry; 0 when the combo is empty or on a separator.
    int GetFilmTypeId() const;
    // The combo's current entry into the record, the presets and the current chain (no
    // recalculation).
    void handleFilmTypIndexChanged();
    QGroupBox* m_pLightEffectGroupBox = nullptr;
    std::array<QPushButton*, 3> m_pTonemappingMultipleButtons{};  // Tageslicht, Dämmerung, Nacht
    ZyrSlider* m_pTonemappingEdgeProtectSlider = nullptr;
    // The optimizer assistant (built hidden; ExpertOptimizer.cpp). Controls in the order
    // denoising, tonal value, clarity, colour dynamics, sharpening.
    QGroupBox* m_pOptimizerGroupBox = nullptr;
    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    QComboBox* m_pOptimizeTypComboBox = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    ZyrSlider* m_pOptimizeOpacitySlider = nullptr;
    std::array<QPushButton*, 5> m_pOptimizeButtons{};
    std::array<ZyrSlider*, 5> m_pOptimizeSliders{};
    const SOptimizerTrends& OptimizerTrends() const { return m_optimizerTrends; }
    // A new trend for control i: the slider shows trend + offset, its default the trend.
    void SetOptimizeTrend(int control, float trend);
    // The reset after its question: the trend file removed, every offset 0.
    void ResetOptimizerTrends();
    void SetToneMappingMultipleFromButtons();
    void SetButtonsFromToneMappingMultiple();
    QGroupBox* m_pDeNoiseGroupBox = nullptr;
    QPushButton* m_pDeNoiseAnalyticPlusButton = nullptr;
    QPushButton* m_pDeNoiseAutomaticPlusButton = nullptr;
    QPushButton* m_pDeNoiseRGBPlusButton = nullptr;
    QPushButton* m_pDeNoiseShowPlusButton = nullptr;
    QPushButton* m_pDeNoiseAreaPlusButton = nullptr;
    QPushButton* m_pDeNoiseDarkFlatPlusButton = nullptr;
    QLabel* m_pDeNoiseIsoCaptionLabel = nullptr;
    QLabel* m_pDeNoiseIsoValueLabel = nullptr;
    QLabel* m_pDeNoiseAnalyticSpacer = nullptr;
    QLabel* m_pDeNoiseBeforeLabel = nullptr;
    QLabel* m_pDeNoiseBeforeValueLabel = nullptr;
    QLabel* m_pDeNoiseBeforeIsoLabel = nullptr;
    QLabel* m_pDeNoiseAfterLabel = nullptr;
    QLabel* m_pDeNoiseAfterValueLabel = nullptr;
    QLabel* m_pDeNoiseAfterIsoLabel = nullptr;
    std::array<QPushButton*, 3> m_pDeNoisePrimeButton{};
    QLabel* m_pDeNoiseAutomaticSpacer = nullptr;
    QPushButton* m_pDeNoiseShowButton = nullptr;
    QPushButton* m_pDeNoiseAutoButton = nullptr;
    QPushButton* m_pDeNoiseSharpenAutoButton = nullptr;
    QPushButton* m_pDeNoiseOriginalButton = nullptr;
    std::array<QPushButton*, 5> m_pDeNoiseAutoLevelButton{};
    QLabel* m_pDeNoiseColorNoiseLabel = nullptr;
    QLabel* m_pDeNoiseColorNoiseValueLabel = nullptr;
    std::array<QPushButton*, 10> m_pDeNoiseRGBButton{};
    std::array<QPushButton*, 7> m_pDeNoiseChannelButton{};
    ZyrSlider* m_pDeNoiseChannelDifferenceSlider = nullptr;
    std::array<QPushButton*, 8> m_pDeNoiseAreaButton{};
    QPushButton* m_pDeNoiseShowAreaButton = nullptr;
    ZyrSlider* m_pDeNoiseAreaSlider = nullptr;
    ZyrCollapsible* m_pRadarCollapsible = nullptr;
    QPushButton* m_pRadarWindowButton = nullptr;
    QLabel* m_pRadarLabel = nullptr;
    QGroupBox* m_pStencilGroupBox = nullptr;
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
    QGroupBox* m_pSelectivePainterGroupBox = nullptr;
    QPushButton* m_pSelectivePainterOpenButton = nullptr;
    QPushButton* m_pSelectivePainterActiveButton = nullptr;
    QPushButton* m_pDeNoiseDarkDeleteButton = nullptr;
    QPushButton* m_pDeNoiseDarkButton = nullptr;
    QPushButton* m_pDeNoiseDarkShowButton = nullptr;
    QPushButton* m_pDeNoiseDarkFlatLoadButton = nullptr;
    QPushButton* m_pDeNoiseFlatShowButton = nullptr;
    QPushButton* m_pDeNoiseFlatButton = nullptr;
    QPushButton* m_pDeNoiseFlatDeleteButton = nullptr;
    ZyrSlider* m_pDeNoiseDarkFlatIterationSlider = nullptr;
    ZyrSlider* m_pDeNoiseDarkFlatSigmaSlider = nullptr;
    ZyrSlider* m_pDeNoiseDarkFlatMatrixSlider = nullptr;
    ZyrSlider* m_pDeNoiseDarkFlatCloudSlider = nullptr;
    ZyrSlider* m_pDeNoiseDarkFlatIntensitySlider = nullptr;
    QGroupBox* m_pGrainGroupBox = nullptr;
    QPushButton* m_pGrainAnalogResetButton = nullptr;
    QPushButton* m_pGrainAnalogButton = nullptr;
    QPushButton* m_pGrainAnalogRandomButton = nullptr;
    QLabel* m_pGrainAnalogFormLabel = nullptr;
    std::array<QPushButton*, 6> m_pGrainAnalogFormButton{};
    ZyrSlider* m_pGrainAnalogISOSlider = nullptr;
    ZyrSlider* m_pGrainAnalogSizeSlider = nullptr;
    QLabel* m_pGrainAnalogMaskLabel = nullptr;
    std::array<QPushButton*, 4> m_pGrainAnalogMaskButton{};
    QPushButton* m_pGrainFraktalResetButton = nullptr;
    QPushButton* m_pGrainFraktalButton = nullptr;
    QPushButton* m_pGrainFraktalRandomButton = nullptr;
    ZyrSlider* m_pGrainFraktalISOSlider = nullptr;
    ZyrSlider* m_pGrainFraktalIterationSlider = nullptr;

signals:
    void updateCurrentPostProcessing();

public slots:
    void modeButtonClicked();
    // The area titles with their counts and the chosen list's height.
    void updateListHeader();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void copyToOriginalClicked();
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    void farbfilterButtonClicked();
    void GreyScaleChanged();
    void colortonesButtonClicked();
    void ColorTonesChanged();
    void structureTypButtonClicked();
    void structureShowButtonClicked();
    void structureSliderChanged();
    void finishModeButtonClicked();
    void filmTypResetButtonClicked();
    void filmTypIndexChanged();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void SetFilmTypPrePost();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypeTypBrowserButtonClicked();
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    // The layer-mode browser of the current chosen row's first layer row.
    void layermodeTypBrowserButtonClicked();
    void optimizeTypBrowserButtonClicked();
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    void optimizeOpacitySliderChanged();
    // A control's button (checked: its stored offset back) and slider (offset = value - trend).
    void optimizeButtonClicked(int control);
    void optimizeSliderChanged(int control);
    void deNoisePrimeButtonClicked();
    void deNoiseAutoButtonClicked();
    void deNoiseSharpenAutoButtonClicked();
    void deNoiseOriginalButtonClicked();
    void deNoiseAutoLevelButtonClicked();
    void denoiseRGBButtonClicked();
    void deNoiseShowButtonClicked();
    void denoiseChannelModeButtonClicked();
    void denoiseAreaButtonClicked();
    void denoiseShowAreaButtonClicked();
    void deNoiseAreaSliderChanged();
    void deNoiseChannelDifferenceSliderChanged();
    void deNoiseSectionPlusButtonClicked();
    void RadarLabelClicked();
    void RadarWindowButtonClicked();
    void stencilActiveButtonClicked();
    void stencilOpenButtonClicked();
    void selectivePainterActiveButtonClicked();
    void selectivePainterOpenButtonClicked();
    void selectivePainterOptimizerButtonClicked();
    // Declared for entries the dock does not build (no connection): the RAW module's window, and
    // the information box of the RAW, selective-painter and stencil information buttons.
    void rawOpenButtonClicked();
    void combinedRAWSelectiveStencilInfoButtonClicked();
    void denoiseDarkFlatLoadButtonClicked();
    void denoiseDarkButtonClicked();
    void denoiseFlatButtonClicked();
    void denoiseDarkShowButtonClicked();
    void denoiseFlatShowButtonClicked();
    void denoiseDarkDeleteButtonClicked();
    void denoiseFlatDeleteButtonClicked();
    void deNoiseDarkFlatSliderChanged();
    void GrainAnalogResetButtonClicked();
    void GrainAnalogButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogMaskButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();

private:
    // The automatic mode's selections, one at a time: each goes on when its figure is back; a
    // newer run of the mode drops the figures of the one before.
    void StepIsoSearch(std::shared_ptr<CIsoSearchSteps> search);
    void FinishAutoDenoise(const SIsoSearchOutcome& outcome, bool searched);
    void SetSearchProgress(int steps) override;
    int SearchProgress() const override;

    void Timed(const char* step, const std::function<void()>& build);
    void InitializeEditingMode();
    void InitializeDeNoiseArea();
    void InitializeTonemappingPostprocessList();
    void InitializeFilterStack();
    void InitializeWebAnimArea();
    void InitializeGreyConversion();
    void InitializeColorTones();
    void InitializeStructureDetection();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeOptimizerArea();
    // The film-type combo back to its first row after a project load (signals blocked).
    void ShowFilmTypeState();
    // Stops the preset previews, runs the current chain again and renews the previews.
    void RefreshChainAndPresetPreviews();
    // Runs a variant gallery over `combo`'s rows (the preset previews stopped meanwhile); the
    // chosen row is set on the combo without its change signal, `chosen` follows (may be null),
    // and the chain and previews run again only when the row changed (the tiles ran aside).
    void RunComboGallery(const SVariantGalleryRequest& request, int rowBefore, QComboBox* combo,
                         void (ZyrPostProcessingDockWidget::*chosen)());
    // The structure record into its widgets (signals blocked); the hand-over to chain and presets.
    void ShowStructureState();
    void StructureChanged(bool slidersMoved);
    void UpdateColorFilterResetButton();
    void UpdateColorTonesControls();
    ZyrSlider* MakeHiddenAreaSlider(QWidget* parent, const char* caption, const char* left, const char* right,
                                    const char* unit, int maximum, const QString& stops, const char* tooltip);
    // Marks the current chain changed and asks the host to run it.
    void RefreshChain();
    void InitializeGrainEngine();
    void InitializeRadarLabel();
    void InitializeExportArea();
    void InitializeExpertInfoArea();
    void InitializeStencilPainter();
    void InitializeSelectivePainter();
    // The painter switches into the engine (the stencil circles and the selective painter's
    // effects in the chain run).
    void PushPainterSwitches();
    // Runs a local-correction window between the host's preparation and finish.
    void RunLocalWindow(ELocalWindow which);
    void ShowRadarView();
    void InitializeDarkFlatRow(QVBoxLayout* box);
    void RemoveFrame(bool dark);
    void ShowDarkFlatSliders();
    // The grain record into the widgets (signals blocked) and back.
    void ShowGrainState();
    // The expert record into the list area's widgets (filters re-run) and the engine switches.
    void ShowExpertState();
    void TakeGrainSliders();
    static int GrainMode();
    QPushButton* MakeHeader(QVBoxLayout* box, QPushButton*& header, QLabel*& caption,
                            const char* text, const char* tooltip);
    QPushButton* MakeButton(const QString& icon, const char* tooltip, QSize size, bool fixedWidth);
    // Mirrors the record into the widgets (check states, visibility, enabling).
    void ApplyState();
    void RefreshDeNoise();
    IPostProcessingDockHost& Host() const { return *m_pHost; }
    QString Tr(const char* text) const;
    static QString Tooltip(const QString& text);

    IPostProcessingDockHost m_defaultHost;
    IPostProcessingDockHost* m_pHost = nullptr;
    QString m_strHome;
    QString m_strInfoText;
    QWidget* m_pTitleBarWidget = nullptr;
    QVBoxLayout* m_pTitleLayout = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
    std::unique_ptr<CChainEditorCallbacks> m_pChainEditorHost;
    std::array<float, 256> m_GeometrySetTable{};
    SDeNoiseState m_state;
    SGrainState m_grain;
    SDarkFlatSliders m_darkFlat;
    CMagnifier m_radar;
    SPainterSwitches m_painters;
    CExportArea* m_pExportArea = nullptr;
    CExpertInfoArea* m_pExpertInfoArea = nullptr;
    mutable SExpertState m_expert;
    SColorTonesState m_colorTones;
    SFilmTypeFile m_filmTypes;
    SOptimizerTrends m_optimizerTrends;
    std::array<QLabel*, eSectionCount> m_pSectionLabel{};
    std::array<QPushButton*, eSectionCount> m_pSectionButton{};
    float m_fDeNoiseSourceValue = 0.0f;
    float m_fDeNoiseResultValue = 0.0f;
    float m_fDeNoiseSourceIso = -1.0f;
    float m_fDeNoiseResultIso = -1.0f;
    bool m_bDeNoiseAutoSearch = true;
    bool m_bApplying = false;
    SIsoSearchOutcome m_lastSearch;
    std::shared_ptr<CIsoSearchSteps> m_isoSearch;  // the automatic mode's run under way
};

// The dock's project group and the global pointer the series and the chain run reach it by.
extern ZyrPostProcessingDockWidget* g_pPostProcessingDock;
