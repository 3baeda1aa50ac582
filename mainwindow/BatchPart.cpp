#include "mainwindow/BatchPart.h"

#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/export/SaveCommand.h"
#include "presets/catalogue/PresetTile.h"
#include "presets/catalogue/PresetsDock.h"
#include "presets/options/LuminanceWeights.h"
#include "presets/options/OptionsWindow.h"

std::vector<SBatchWindowHost::SPreset> CBatchPart::Presets(ZyrMainWindow& w) {
    std::vector<SBatchWindowHost::SPreset> out;
    auto* dock = dynamic_cast<ZyrPresetsDockWidget*>(w.m_parts.presetsDock);
    if (!dock) return out;
    for (int i = 0; i < dock->PresetCount(); ++i)
        if (const ZyrPresetGroupBox* tile = dock->GetPresetAt(i))
            out.push_back({tile->Title(), std::make_shared<const CPostProcessing>(tile->Chain())});
    return out;
}

void CBatchPart::FillJob(ZyrMainWindow& w, SBatchJob& job) {
    Options::LuminanceWeights().Weights(&job.luminanceWeights[0], &job.luminanceWeights[1], &job.luminanceWeights[2]);
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(w.m_parts.optionsWindow))
        job.writer = Export::WriterOptionsFrom(options->State().Current(), 0);
}

CBatchWindowPart::CBatchWindowPart(QWidget* parent, const QString& homePath)
    : CBatchWindow(parent, [parent, homePath] {
          SBatchWindowHost host;
          host.programFolder = homePath;
          host.freeAllTextures = [] { MP_UI_FreeAllTextures(); };
          host.mainWindowHeight = [parent] { return parent ? parent->height() : 800; };
          host.presets = [parent] {
              auto* w = qobject_cast<ZyrMainWindow*>(parent);
              return w ? CBatchPart::Presets(*w) : std::vector<SBatchWindowHost::SPreset>();
          };
          host.fillJob = [parent](SBatchJob& job) {
              if (auto* w = qobject_cast<ZyrMainWindow*>(parent)) CBatchPart::FillJob(*w, job);
          };
          return host;
      }()) {}

QStringList CBatchWindowPart::RunModal(bool browserMode, bool fusionMode, const QString& folder) {
    SetBrowserMode(browserMode);
    SetFusionMode(fusionMode);
    if (!folder.isEmpty()) SetPendingSourcePath(folder);
    exec();
    return SeriesFiles();
}

void CBatchPart::Run(ZyrMainWindow& w, bool browserMode, bool fusionMode, const QString& folder) {
    if (w.IsFilterMode()) {
        w.ShowFilterPluginModeInfo(browserMode ? 3 : 2);
        return;
    }
    IBatchWindow* window = w.m_parts.batchWindow;
    if (!window) return;
    // A loaded picture stays until a chosen series replaces it (the load asks about saving):
    // closing the window without a choice loses nothing.
    w.CountStatistic(browserMode ? "m_iImageBrowserOpened" : "m_iBatchProcessingOpened", 1);
    const QStringList files = window->RunModal(browserMode, fusionMode, folder);
    if (!window->IsBuilt()) {
        w.Unbuilt(browserMode ? "exposureSeriesBrowse" : "batchProcessing");
        return;
    }
    if (files.isEmpty()) return;
    w.loadExposureLatitude(files, true);
}
