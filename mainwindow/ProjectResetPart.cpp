// The window's side of the project reset: each step of the fixed sequence (mainwindow/project/
// ProjectReset.h) on the window's docks, dialogs and document. Docks that keep no such state
// yet leave their step empty.
#include "mainwindow/ProjectResetPart.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QThreadPool>
#include <QToolBar>
#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "mainwindow/ActionIcons.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TexturePart.h"
#include "mainwindow/MainWindowProcessing.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/SeriesAccess.h"
#include "mainwindow/StartArgumentsPart.h"
#include "mainwindow/ViewParts.h"
#include "model/Series.h"
#include "mainwindow/project/ProjectReset.h"
#include "presets/catalogue/PresetsDock.h"
#include "presets/options/OptionsWindow.h"
#include "views/InfoDock.h"
#include "views/PreviewWidget.h"

namespace {

// Rejects a dialog (hides any other window) when it is shown.
void CloseIfVisible(IWindowPart* part) {
    // A null part, a part without a widget, or a hidden widget is left alone, so only windows the
    // user can see are closed.
    QWidget* widget = part ? part->Widget() : nullptr;
    if (!widget || !widget->isVisible()) return;
    // A dialog is rejected, so a running exec returns with Rejected; any other widget is simply
    // closed.
    if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
    else widget->close();
}

// What the reset takes from the old series to be freed on a worker: malloc'd blocks and the
// last references the series held to its master and result pictures.
struct SOldPictures {
    // Blocks allocated with malloc, released one by one with std::free in Free.
    std::vector<void*> blocks;
    std::array<RgbImagePtr, 2> images;
    // Free can run more than once: the vector is cleared and the image references reset, so the
    // destructor after a pool job frees nothing twice.
    void Free() {
        for (void* block : blocks) std::free(block);
        blocks.clear();
        images = {};
    }
    ~SOldPictures() { Free(); }
};

}  // namespace

// Implements each step of the reset interface on the window; Project::RunReset decides the order
// and calls them. The object only holds a reference to the window and lives just for the duration
// of Run.
class CWindowResetSteps final : public Project::IResetSteps {
public:
    explicit CWindowResetSteps(ZyrMainWindow& w) : m_w(w) {}

    // The algorithm browser and, in CloseControlled, the geometry painter are not closed like the
    // others; each gets its own CloseForReset call.
    void CloseSmallWindows() override {
        const auto& p = m_w.m_parts;
        for (IWindowPart* part : std::initializer_list<IWindowPart*>{
                 p.aboutWindow, p.shortcutWindow, p.rawformatWindow, p.tmStyleWindow,
                 p.grainDefaultWindow, p.gradientWindow, p.historyView, p.benchmarkWindow,
                 p.optionsWindow})
            CloseIfVisible(part);
        if (p.algorithmBrowser) p.algorithmBrowser->CloseForReset();
    }
    void CloseControlled() override {
        const auto& p = m_w.m_parts;
        for (IWindowPart* part : std::initializer_list<IWindowPart*>{
                 p.rawModule, p.sequencePlayer, p.selectivePainter, p.cropWindow, p.stencilPainter})
            CloseIfVisible(part);
        if (p.geometryPainter) p.geometryPainter->CloseForReset();
    }
    void ShowInterface() override {
        // Acts only while the interface is hidden: the fullscreen action is unchecked and then the
        // window's handler is run.
        if (!m_w.m_bInterfaceHidden) return;
        m_w.m_actions.value("showFullscreenAct")->setChecked(false);
        m_w.showFullscreenClicked();
    }
    // A picture counts as loaded exactly while the window holds an exposure series.
    bool PictureLoaded() const override { return m_w.m_pExposureSeries != nullptr; }
    void EndPaintMode() override {
        m_w.ApplyLuminanceWeights();
        MP_UI_SetExposureEditMode(0);
    }
    void TakeDeGhostValues() override {}  // the fusion dock keeps no de-ghosting values yet
    bool OffersToSave() const override { return m_w.OffersToSave(); }
    int AskToSave() override { return m_w.AskToSaveProject(); }
    void StopPreviewCreation() override {
        if (m_w.m_actions.value("postProcessingAct")->isChecked() && m_w.m_parts.presetsDock)
            m_w.m_parts.presetsDock->StopPreviewCreation();
    }
    // Forgets where the current work came from: the example flag and every document path are
    // cleared.
    void EndHandOver() override {
        m_w.m_pProjectPart->ClearExample();
        SDocument& d = m_w.m_document;
        d.sourcePath.clear();
        d.pluginType.clear();
        d.exportImage.clear();
        d.importPath.clear();
        d.exportPath.clear();
        // The import application is reset only when it is not already "none", which avoids a
        // needless call.
        if (d.importApplication != QLatin1String("none"))
            m_w.m_pStartArguments->SetImportApplication(QStringLiteral("none"), QString());
    }
    void ResetAreas() override {
        ZyrPostProcessingDockWidget* dock = m_w.m_pPostDock.data();
        if (!dock) return;
        // The options window's current state is used, or the defaults when there is none (see
        // CurrentOptions).
        const Options::SProgramOptions o = CurrentOptions();
        // Grain is reset only when resetGrainEngine is on, and the de-noise prime only with
        // denoiseQualityReset; the other de-noise settings are always reset, and auto search
        // follows autoDenoise.
        if (o.resetGrainEngine) {
            dock->ResetGrainAnalog();
            dock->ResetFractalGrain();
        }
        // The grain controls are refreshed whether or not the grain was reset, so they show its
        // current state.
        dock->UpdateGrainControls();
        dock->ResetDeNoiseModes();
        dock->ResetDeNoiseChannelMode();
        dock->ResetDeNoiseArea();
        dock->ResetDeNoiseAutoLevel();
        dock->ResetDeNoiseColorSpace();
        dock->SetDeNoiseAutoSearch(o.autoDenoise);
        if (o.denoiseQualityReset) dock->ResetDeNoisePrime();
    }
    void SetFitPending() override { m_w.m_document.fitPending = true; }
    void FreeAllTextures() override { m_w.Textures().FreeAllTexturesLater(); }
    void ClearPresetSearch() override {
        if (auto* dock = Presets()) dock->ClearSearchFilter();
    }
    void ClearExposureDockStates() override {}  // the exposure dock keeps its states per series
    void DeleteSeries() override {
        // The old series' picture memory is freed on a pool thread: the blocks are taken out of
        // the series here (it then deletes cheaply), and nothing on this thread touches them
        // after. The window does not turn busy for it.
        auto old = std::make_shared<SOldPictures>();
        // Without a series nothing is taken and old stays empty.
        if (ISeriesAccess* series = m_w.m_pExposureSeries.get()) {
            if (CExposureSeries* s = series->ExposureSeries()) old->blocks = s->TakeBuffers();
            // The images are captured before the series' references are cleared, so old then holds
            // the series' last references to them.
            old->images = {series->Master(), series->Result()};
            series->SetMaster(nullptr);
            series->SetResult(nullptr);
        }
        // With the buffers and images taken out, deleting the series frees little on this thread.
        m_w.DeleteSeries();
        m_w.m_pPreviewHost->Clear();
        // When nothing was taken, no pool job is started.
        if (old->blocks.empty() && !old->images[0] && !old->images[1]) return;
        // The lambda owns a shared_ptr copy, so the pictures live until the job frees them; if the
        // job never runs, the destructor frees them anyway.
        QThreadPool::globalInstance()->start([old] { old->Free(); });
    }
    void EditExposureLatitude() override { m_w.editExposureLatitude(); }
    void HideAllSubWindows() override {
        m_w.HideWorkspace();
        for (IWindowPart* part : std::initializer_list<IWindowPart*>{
                 m_w.m_parts.exifDock, m_w.m_parts.histogramDock, m_w.m_parts.compareDock,
                 m_w.m_parts.timelineDock})
            if (part && part->Widget()) part->Widget()->hide();
        m_w.m_pImagePreview->hide();
        m_w.m_pToolBarImage->hide();
        if (QAction* action = m_w.Action("showHistogramMenuAct")) action->setIcon(ActionIcon("histogramm"));
    }
    void ClearScratchBuffer() override { MP_FreeScratchBuffer(); }
    void FreeColourMaps() override {}  // the tone mapping keeps no colour maps between runs
    void ReloadLanguage() override { m_w.m_pImagePreview->ResetModeButtons(); }
    void DisableFrameColour() override {
        if (QAction* action = m_w.Action("frameColorAct")) action->setEnabled(false);
    }
    void ResetAllPresets() override {}  // the tiles are enabled by the next load
    void ResetPresetStates() override {
        if (auto* dock = Presets()) dock->ResetScrollPosition();
        if (ZyrPostProcessingDockWidget* dock = m_w.m_pPostDock.data()) dock->ResetDarkFlatFrames();
    }
    void ClearAllPreviews() override {
        if (auto* dock = Presets()) dock->StopAndClearThumbnails();
    }
    void ResetRadarPoiPainter() override {
        ZyrPostProcessingDockWidget* dock = m_w.m_pPostDock.data();
        if (!dock) return;
        dock->ResetAllFilterButtons();
        dock->ResetRadar();
        dock->ClearRadar();
    }
    void ResetOperatorPreset() override {
        if (m_w.m_parts.operatorDock) m_w.m_parts.operatorDock->ResetPreset();
    }
    void ResetDepthMap() override {}  // no depth map controls yet
    void ResetExposurePreset() override {
        if (m_w.m_parts.exposureDock) m_w.m_parts.exposureDock->ResetPreset(1);
    }
    void ResetSubWindows() override {
        const auto& p = m_w.m_parts;
        if (p.exifDock) p.exifDock->Reset();
        if (p.panoramaView) p.panoramaView->Reset();
        if (p.compareDock) p.compareDock->ResetView();
        // ClearTimeline keeps the entries once when they are marked to be kept, and clears that
        // mark either way.
        m_w.m_pProjectPart->ClearTimeline();
        if (p.stencilPainter) p.stencilPainter->Reset();
        if (p.sequencePlayer) p.sequencePlayer->Reset();
        if (p.selectivePainter) p.selectivePainter->Clear();
        m_w.ApplyDocument();  // the timeline dock shows the emptied entries
    }
    void ClearProjectPath() override {
        m_w.m_document.projectPath.clear();
        m_w.ApplyDocument();  // no series: both save actions off
    }
    void SyncTimelineAction() override { m_w.SyncTimelineAction(); }
    void ResetUndo() override {
        // Undo level -1 and a zero change count leave the document with no undo points and no
        // unsaved changes; ApplyDocument then updates the actions.
        m_w.SetUndoLevel(-1);
        m_w.m_document.changeCount = 0;
        m_w.ApplyDocument();
    }
    void FillStartToolBar() override { m_w.FillMainToolBar(false); }
    void HideWorkingDocks() override { m_w.HideWorkspace(); }
    void ShowStartPage() override {
        m_w.m_pInfoDockWidget->SetSizeConstrained(false);
        m_w.m_pInfoDockWidget->hide();
        m_w.m_pInfoDockWidget->SetInfoText(m_w.m_strStartPageText);
        m_w.m_pInfoDockWidgetStart->SetInfoText(m_w.m_strStartPageText);
        m_w.m_pInfoDockWidgetStart->show();
        m_w.FitStartPage();
        m_w.ApplyDocument();
    }
    void UpdateWindowTitle() override { m_w.UpdateWindowTitle(); }
    // Pending events, such as repaints, are handled while user input is held back, so clicks
    // cannot reach the window halfway through the reset.
    void LetWindowPaint() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

    // Builds the steps on the stack and hands them to RunReset together with the window's trace
    // and whether log output is on. It returns RunReset's answer, which is false when the user
    // cancelled at the save question.
    static bool Run(ZyrMainWindow& w) {
        CWindowResetSteps steps(w);
        return Project::RunReset(steps, *w.m_trace, MP_UI_GetLogOutput() != 0);
    }

private:
    // Reads the options window's state when that part is a ZyrOptionsWindow, otherwise
    // DefaultOptions(0).
    Options::SProgramOptions CurrentOptions() const {
        auto* options = dynamic_cast<ZyrOptionsWindow*>(m_w.m_parts.optionsWindow);
        return options ? options->State().Current() : Options::DefaultOptions(0);
    }
    // Null when there is no presets dock or it is not a ZyrPresetsDockWidget, so the calling steps
    // skip their work.
    ZyrPresetsDockWidget* Presets() const { return dynamic_cast<ZyrPresetsDockWidget*>(m_w.m_parts.presetsDock); }

    ZyrMainWindow& m_w;
};

// The free function keeps CWindowResetSteps local to this file.
bool RunProjectReset(ZyrMainWindow& window) { return CWindowResetSteps::Run(window); }
