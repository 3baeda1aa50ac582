// The batch window and image-data browser: a source folder becomes series tiles (scanned,
// loaded on worker threads in waves, grouped into exposure series); a tile's preview opens its
// series as a project. The processing run is not built yet: start says so and changes nothing.
//
// While shown, the engine's batch mode is on and the log output, panorama mode and tone-mapping
// multiple are switched off; leaving restores them once and frees the textures through the
// host. Load threads read only their own path and flags; their finished() reaches the GUI
// thread queued. Stopping waits for running threads, never terminates them.
#pragma once

#include <QDialog>
#include <QRecursiveMutex>
#include <QStringList>

#include <functional>
#include <vector>

#include "batch/window/BatchRules.h"

class CBatchLoadThread;
class CBatchSeriesTile;
class CExposure;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// What the window asks of the program around it.
struct SBatchWindowHost {
    std::function<void()> freeAllTextures;   // on leaving
    std::function<void()> ensureTextures;    // on showing
    std::function<int()> mainWindowHeight;   // the tile area's height follows it
    QString programFolder;                   // batchsaveformat.ini lives here (ends with "/")
    bool addExtensionToTitle = true;         // options: "m_pBatchAutoAddExtensionCheckBox"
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

public slots:
    void pathChanged();
    void reloadClicked();
    void stopClicked();
    void startClicked();
    void loadThreadFinished();
    void contextMenuOpenSeriesAsProject();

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
    void PlaceExposure(CExposure* exposure);
    CBatchSeriesTile* AddSeriesTile(CExposure* exposure);
    void UpdateImagesTitle();
    void AdjustSeriesAreaHeight(bool compact);
    void MakeTileReady(CBatchSeriesTile* tile);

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

    QString m_ScannedSource;
    QString m_PendingSource;
    QString m_ImagesTitle;
    std::vector<CBatchLoadThread*> m_LoadThreads;
    std::vector<CBatchSeriesTile*> m_Tiles;
    QStringList m_SeriesFiles;
    int m_iFinishedLoads = 0;
    int m_iRunningLoads = 0;
    bool m_bLoading = false;
    // Engine settings saved on showing, restored once on leaving.
    bool m_bShown = false;
    int m_iSavedLog = 0, m_iSavedPanorama = 0, m_iSavedToneMapping = 0;
    bool m_bSavedPreviewMode = false;
};
