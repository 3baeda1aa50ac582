/*
 * Connects the batch window to the main window. Static helpers read the presets, the luminance
 * weights, the writer options and the operator list from the window's docks. The batch window
 * part's constructor builds an SBatchWindowHost out of lambdas over those helpers. Each lambda
 * casts the parent to ZyrMainWindow again on every call and gives an empty or neutral answer when
 * the cast fails. The release and ensure lambdas share one refill flag, so textures are refilled
 * only after a release that found texture memory in use. Run refuses in filter mode, runs the
 * window modally and loads the series it returns.
 */
#include "mainwindow/BatchPart.h"

#include <QListWidget>
#include <memory>
#include <QSignalBlocker>

#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TexturePart.h"
#include "mainwindow/export/SaveCommand.h"
#include "presets/catalogue/PresetTile.h"
#include "presets/catalogue/PresetsDock.h"
#include "presets/operators/OperatorDock.h"
#include "presets/options/LuminanceWeights.h"
#include "presets/options/OptionsWindow.h"

// Each tile's chain is copied into a new shared const CPostProcessing, so a batch run keeps its
// own snapshot even if the dock changes later. Null tiles are skipped. Without a presets dock the
// list is empty.
std::vector<SBatchWindowHost::SPreset> CBatchPart::Presets(ZyrMainWindow& w) {
    std::vector<SBatchWindowHost::SPreset> out;
    auto* dock = dynamic_cast<ZyrPresetsDockWidget*>(w.m_parts.presetsDock);
    if (!dock) return out;
    for (int i = 0; i < dock->PresetCount(); ++i)
        if (const ZyrPresetGroupBox* tile = dock->GetPresetAt(i))
            out.push_back({tile->Title(), std::make_shared<const CPostProcessing>(tile->Chain())});
    return out;
}

// The luminance weights are always written. The writer options are written only when the options
// window exists; otherwise job.writer keeps whatever it already held.
void CBatchPart::FillJob(ZyrMainWindow& w, SBatchJob& job) {
    Options::LuminanceWeights().Weights(&job.luminanceWeights[0], &job.luminanceWeights[1], &job.luminanceWeights[2]);
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(w.m_parts.optionsWindow))
        job.writer = Export::WriterOptionsFrom(options->State().Current(), 0);
}

QListWidget* CBatchPart::OperatorList(ZyrMainWindow& w) {
    auto* dock = dynamic_cast<ZyrOperatorDockWidget*>(w.m_parts.operatorDock);
    return dock ? dock->OperatorList() : nullptr;
}

void CBatchPart::OpenRawDevelopment(ZyrMainWindow& w) {
    if (w.m_parts.rawDevelopmentWindow) w.m_parts.rawDevelopmentWindow->Open();
}

// The host is built by a lambda that is called at once, so the base class receives it in the
// initializer. parent and homePath are captured by value.
CBatchWindowPart::CBatchWindowPart(QWidget* parent, const QString& homePath)
    : CBatchWindow(parent, [parent, homePath] {
          SBatchWindowHost host;
          host.programFolder = homePath;
          // Leaving frees the textures; the next showing fills again what a leaving freed.
          auto refill = std::make_shared<bool>(false);
          // The flag is OR-ed. Once a release finds texture memory above 0, the flag stays true
          // even if a later release reads 0, until ensureTextures clears it.
          host.freeAllTextures = [parent, refill] {
              *refill = *refill || MP_UI_GetTextureMemory() > 0.0;
              // The window's release: under the engine lock, and the next picture load fills the
              // slots again if this window's next showing has not.
              if (auto* w = qobject_cast<ZyrMainWindow*>(parent)) {
                  w->Textures().FreeAllTextures();
              } else {
                  // Without a main window, the engine's own release runs directly under the
                  // recursive engine lock.
                  const std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
                  MP_UI_FreeAllTextures();
              }
          };
          // 800 is returned when the part has no parent.
          host.mainWindowHeight = [parent] { return parent ? parent->height() : 800; };
          host.presets = [parent] {
              auto* w = qobject_cast<ZyrMainWindow*>(parent);
              return w ? CBatchPart::Presets(*w) : std::vector<SBatchWindowHost::SPreset>();
          };
          host.fillJob = [parent](SBatchJob& job) {
              if (auto* w = qobject_cast<ZyrMainWindow*>(parent)) CBatchPart::FillJob(*w, job);
          };
          // Textures for the chains of the previews and the run; leaving frees them again.
          host.ensureTextures = [parent, refill] {
              auto* w = qobject_cast<ZyrMainWindow*>(parent);
              // The slots are refilled only when a release noted memory in use and memory now
              // reads 0 or less. The flag is cleared in every case, so a second call does nothing
              // until another release sets it.
              if (w && *refill && MP_UI_GetTextureMemory() <= 0.0) w->TextureSlotFiller()();
              *refill = false;
          };
          // Shared by the three operator lambdas. It is null when the parent is not a main window
          // or the window has no operator dock.
          const auto operators = [parent]() -> QListWidget* {
              auto* w = qobject_cast<ZyrMainWindow*>(parent);
              return w ? CBatchPart::OperatorList(*w) : nullptr;
          };
          host.operatorTexts = [operators] {
              QStringList texts;
              if (QListWidget* list = operators())
                  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
              return texts;
          };
          host.currentOperator = [operators] {
              QListWidget* list = operators();
              return list && list->currentItem() ? list->currentItem()->text() : QString();
          };
          host.selectOperator = [operators](const QString& text) {
              QListWidget* list = operators();
              if (!list) return;
              // The dock itself stays quiet: its list row changes, its own signals are blocked.
              QObject* dock = list;
              while (dock && !qobject_cast<ZyrOperatorDockWidget*>(dock)) dock = dock->parent();
              // dock is null when no ancestor is an operator dock; QSignalBlocker then blocks
              // nothing, and the list's own signals still fire.
              const QSignalBlocker block(dock);
              // Every row with matching text is made current in turn, so when two rows share a
              // text the last of them ends up selected.
              for (int i = 0; i < list->count(); ++i)
                  if (list->item(i)->text() == text) list->setCurrentRow(i);
          };
          host.prepareRaw = [parent] {
              if (auto* w = qobject_cast<ZyrMainWindow*>(parent)) CBatchPart::OpenRawDevelopment(*w);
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
    // In filter mode only the info is shown, with 3 for the browser slot and 2 otherwise, and the
    // statistic is not counted.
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
    // This check runs after the modal window has returned. An unbuilt window reports the slot's
    // name to Unbuilt, and nothing is loaded.
    if (!window->IsBuilt()) {
        w.Unbuilt(browserMode ? "exposureSeriesBrowse" : "batchProcessing");
        return;
    }
    // Closing without a choice gives an empty list, so nothing is loaded.
    if (files.isEmpty()) return;
    w.loadExposureLatitude(files, true);
}
