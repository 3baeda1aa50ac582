#include "mainwindow/BatchPart.h"

#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"

CBatchWindowPart::CBatchWindowPart(QWidget* parent, const QString& homePath)
    : CBatchWindow(parent, [parent, homePath] {
          SBatchWindowHost host;
          host.programFolder = homePath;
          host.freeAllTextures = [] { MP_UI_FreeAllTextures(); };
          host.mainWindowHeight = [parent] { return parent ? parent->height() : 800; };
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
