// The batch window and image-data browser: a source folder becomes series tiles (scanned,
// loaded on worker threads in waves, grouped into exposure series); a tile's preview opens its
// series as a project. After loading, every tile gets a denoised preview (worker jobs, one chain
// at a time); start turns every checked tile into a result file in the target folder on a worker
// under the progress window (or copies the files under new names), from the last tile to the
// first; the progress window's cancel ends the run after the tile under way.
//
// While shown, the engine's batch mode is on and the log output, panorama mode and tone-mapping
// multiple are switched off; leaving restores them once and frees the textures through the
// host. Load threads read only their own path and flags; their finished() reaches the GUI
// thread queued. Stopping waits for running threads, never terminates them.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QRecursiveMutex>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "batch/run/BatchJob.h"
#include "batch/window/BatchRules.h"

class CBatchProcessThread;
class ZyrProgressThread;

class CBatchLoadThread;
class CBatchSeriesTile;
class CBatchThumbnail;
class CExposure;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

// What the window asks of the program around it.
struct SBatchWindowHost {
    std::function<void()> freeAllTextures;   // on leaving
    std::function<void()> ensureTextures;    // on showing
    std::function<int()> mainWindowHeight;   // the tile area's height follows it
    QString programFolder;                   // batchsaveformat.ini lives here (ends with "/")
    bool addExtensionToTitle = true;         // options: "m_pBatchAutoAddExtensionCheckBox"
    // The presets dock's presets in list order (title, chain); unset: the denoise ISO presets.
    struct SPreset {
        QString title;
        std::shared_ptr<const CPostProcessing> chain;
    };
    std::function<std::vector<SPreset>()> presets;
    // Fills what a job takes from the program on the GUI thread: luminance weights, the writer's
    // options, the operator dock's fusion kernel and parameters.
    std::function<void(SBatchJob&)> fillJob;
    // The operator dock's operators (texts in list order), its current one and its selection
    // (made with the dock's signals blocked): the fusion operator combo mirrors them.
    std::function<QStringList()> operatorTexts;
    std::function<QString()> currentOperator;
    std::function<void(const QString&)> selectOperator;
    // Opens the RAW development window, whose options the run's RAW files are developed with.
    std::function<void()> prepareRaw;
};

class CBatchWindow : public QDialog {
    Q_OBJECT
public:
    explicit CBatchWindow(QWidget* parent, SBatchWindowHost host = {});
    ~CBatchWindow() override;

    void SetBrowserMode(bool on);
    void SetFusionMode(bool on);
    // The folder the next showing opens (a folder dropped on the main window).
    void SetPendingSourcePath(const QString& path) { m_PendingSource = path; }
    // The files of the tile opened as a project (empty when none was).
    QStringList SeriesFiles() const { return m_SeriesFiles; }

    // Test and wiring access.
    QLineEdit* SourceEdit() const { return m_pSourceEdit; }
    QComboBox* GroupingCombo() const { return m_pGroupingCombo; }
    QComboBox* FormatCombo() const { return m_pFormatCombo; }
    QLineEdit* TargetEdit() const { return m_pTargetEdit; }
    QCheckBox* AutomaticCheck() const { return m_pAutomaticCheck; }
    QComboBox* FusionCombo() const { return m_pFusionCombo; }
    QCheckBox* PanoramaCheck() const { return m_pPanoramaCheck; }
    QPushButton* PrepareButton() const { return m_pPrepareButton; }
    CBatchSeriesTile* CutSourceTile() const { return m_pCutSourceTile; }
    CBatchThumbnail* CutLabel() const { return m_pCutLabel; }
    QComboBox* StrengthCombo() const { return m_pStrengthCombo; }
    QComboBox* PresetCombo() const { return m_pPresetCombo; }
    QCheckBox* RenameCheck() const { return m_pRenameCheck; }
    QLineEdit* MaskEdit() const { return m_pMaskEdit; }
    QCheckBox* DeleteOriginalsCheck() const { return m_pDeleteCheck; }
    QCheckBox* SubfolderCheck() const { return m_pSubfolderCheck; }
    QPushButton* StartButton() const { return m_pStartButton; }
    QProgressBar* ProgressBar() const { return m_pProgress; }
    QGroupBox* ProcessingGroup() const { return m_pProcessingGroup; }
    bool PreviewsDone() const { return m_bPreviewsDone; }
    // The previews' jobs are being made or their thread runs.
    bool PreviewsRunning() const { return m_pPreviewsThread != nullptr || m_iNextPreviewJob >= 0; }
    bool IsProcessing() const { return m_pProcessThread != nullptr; }
    ZyrProgressThread* RunProgress() const { return m_pProgressThread; }
    // Files the last run wrote, and its failed tiles.
    const QStringList& LastRunFiles() const { return m_LastRunFiles; }
    // Previews computed since the last scan (tests).
    int PreviewsComputed() const { return m_iPreviewsComputed; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    QGroupBox* ImagesGroup() const { return m_pImagesGroup; }
    QLabel* HoverPopup() const { return m_pHoverPopup; }
    const std::vector<CBatchSeriesTile*>& Tiles() const { return m_Tiles; }
    int CountVisibleTiles() const;
    bool IsLoading() const { return m_bLoading; }
    bool BrowserMode() const { return m_state.browserMode; }
    void RemoveTile(int index);  // leaves an empty entry

signals:
    void loadingFinished();  // every picture of the scan is placed
    void previewsFinished();
    void runFinished();      // a run or rename-only run has ended and the window is reset

public slots:
    void pathChanged();
    void reloadClicked();
    void stopClicked();
    void startClicked();
    void loadThreadFinished();
    void contextMenuOpenSeriesAsProject();
    void selectTarget();
    void denoiseAutomatikClicked();
    void deNoiseAutoComboBoxChanged(int index);
    void presetSelected(int index);
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskDefaultButtonClicked();
    void previewReady(quint32 index, const QImage& picture);
    void previewsThreadFinished();
    void disableBatchExposure(quint32 index);
    void batchProcessFinished();
    void progressCancelRequested();
    void operatorSelected(int index);
    void panoramaModeClicked();
    void prepare();
    // The tile list: the tiles' context menu and the bulk operations.
    void removeBatchExposure(quint32 index);
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(CBatchThumbnail* label);
    void contextMenuCutExposure(CBatchThumbnail* label);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(CBatchThumbnail* label);
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void done(int r) override;

private:
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    void DefaultClicked();
    void FillOutputFormats();
    void ScanSourceFolder();
    bool StartLoadWave();
    void StopLoadThreads();
    void ClearSeriesTiles();
    // thumbnail: drawn on the load thread (null: none); taken over by the tile that takes the
    // picture.
    void PlaceExposure(CExposure* exposure, QImage&& thumbnail = QImage());
    CBatchSeriesTile* AddSeriesTile(CExposure* exposure, QImage&& thumbnail = QImage());
    void UpdateImagesTitle();
    void ShowTileCount();  // "Bilder: n" with every entry of the list counted
    void AdjustSeriesAreaHeight(bool compact);
    void MakeTileReady(CBatchSeriesTile* tile);
    int TileIndexOf(const QObject* tile) const;  // -1 when not in the list
    void ClearCut();
    void HidePopup();
    void UpdateDenoiseControls();
    void UpdateRenameControls();
    void FillPresets();
    void StartPreviews(int first, int second);
    void StopPreviewsThread();
    // Makes the next previews' jobs for at most kPreviewJobSliceMs, then comes back on the next
    // turn of the event loop; starts the previews' thread after the last.
    void MakePreviewJobs();
    void StartProcessing();
    void RunRenameOnly();
    void SetRunControlsEnabled(bool on);
    // The job of a tile as the GUI thread sees it now (settings copied, files or pictures).
    SBatchJob MakeJob(int index, bool preview) const;

    SBatchWindowHost m_host;
    SBatchWindowState m_state;
    QRecursiveMutex m_mutex;
    QLineEdit* m_pSourceEdit = nullptr;
    QLineEdit* m_pTargetEdit = nullptr;
    QLineEdit* m_pFilterEdit = nullptr;
    QCheckBox* m_pRecursiveCheck = nullptr;
    QComboBox* m_pTypeCombo = nullptr;
    QComboBox* m_pGroupingCombo = nullptr;
    QComboBox* m_pFormatCombo = nullptr;
    QGroupBox* m_pOutputGroup = nullptr;
    QGroupBox* m_pImagesGroup = nullptr;
    QScrollArea* m_pSeriesArea = nullptr;
    QVBoxLayout* m_pTileLayout = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pStopButton = nullptr;
    QPushButton* m_pBrowserCloseButton = nullptr;
    QLabel* m_pHoverPopup = nullptr;
    QGroupBox* m_pSourceGroup = nullptr;
    QGroupBox* m_pProcessingGroup = nullptr;
    QCheckBox* m_pAutomaticCheck = nullptr;
    QComboBox* m_pFusionCombo = nullptr;
    QCheckBox* m_pPanoramaCheck = nullptr;
    QLabel* m_pPrepareLabel = nullptr;
    QPushButton* m_pPrepareButton = nullptr;
    // The cut state of the tile operations: the tile a picture was cut from and its thumbnail.
    CBatchSeriesTile* m_pCutSourceTile = nullptr;
    CBatchThumbnail* m_pCutLabel = nullptr;
    QLabel* m_pStrengthLabel = nullptr;
    QComboBox* m_pStrengthCombo = nullptr;
    QLabel* m_pPresetLabel = nullptr;
    QComboBox* m_pPresetCombo = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    QCheckBox* m_pRenameCheck = nullptr;
    QLabel* m_pMaskLabel = nullptr;
    QLineEdit* m_pMaskEdit = nullptr;
    QPushButton* m_pMaskDefaultButton = nullptr;
    QCheckBox* m_pDeleteCheck = nullptr;
    QCheckBox* m_pSubfolderCheck = nullptr;
    std::vector<SBatchWindowHost::SPreset> m_Presets;
    std::shared_ptr<const std::vector<SIsoPreset>> m_IsoPresets;

    QString m_ScannedSource;
    QString m_PendingSource;
    QString m_ImagesTitle;
    std::vector<CBatchLoadThread*> m_LoadThreads;
    std::vector<CBatchSeriesTile*> m_Tiles;
    QStringList m_SeriesFiles;
    int m_iFinishedLoads = 0;
    int m_iRunningLoads = 0;
    bool m_bLoading = false;
    static constexpr qint64 kTitleIntervalMs = 250;
    QElapsedTimer m_TitleClock;  // since the title's count was last shown
    // Previews and the run.
    CBatchProcessThread* m_pPreviewsThread = nullptr;
    CBatchProcessThread* m_pProcessThread = nullptr;
    ZyrProgressThread* m_pProgressThread = nullptr;
    int m_iPreviewFirst = -1, m_iPreviewSecond = -1;
    static constexpr qint64 kPreviewJobSliceMs = 8;
    QTimer* m_pPreviewJobTimer = nullptr;   // single shot, 0 ms: the next slice of MakePreviewJobs
    std::vector<SBatchJob> m_PreviewJobs;   // one per tile, made so far
    int m_iNextPreviewJob = -1;             // the next to make; -1: none under way
    int m_iPreviewsComputed = 0;
    bool m_bPreviewsDone = false;
    bool m_bStartRequested = false;
    bool m_bCancelRequested = false;
    QStringList m_LastRunFiles;
    // Engine settings saved on showing, restored once on leaving.
    bool m_bShown = false;
    int m_iSavedLog = 0, m_iSavedPanorama = 0, m_iSavedToneMapping = 0;
    bool m_bSavedPreviewMode = false;
};
