// ZyrMainWindow: the program's one main window. The constructor builds the whole interface in
// one fixed, timed sequence (every dock and dialog once, the actions from the descriptor table,
// the menus, the file-dialog filters, the start page), then hands the start arguments to the
// load dispatcher. Loading and the built-in denoise chain run as worker jobs; the preview shows
// the result; "Ergebnisbild speichern..." runs the chain at full size into the picture writer.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <array>
#include <functional>
#include <atomic>
#include <mutex>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

#include "app/MainWindowFactory.h"
#include "app/MainWindowServices.h"
#include "mainwindow/BuiltInChain.h"
#include "docks/postprocessing/Significance.h"
#include "mainwindow/Document.h"
#include "mainwindow/DockWiring.h"
#include "mainwindow/ProcessingCommands.h"
#include "mainwindow/SeriesAccess.h"
#include "mainwindow/StandIns.h"
#include "mainwindow/WindowLayout.h"
#include "mainwindow/assets/AddonInformation.h"
#include "model/ModelServices.h"
#include "model/Series.h"

class QAction;
class QMenu;
class QToolBar;
class CPreviewHost;
class ZyrImagePreview;
class ZyrInfoDockWidget;
class CProjectPart;
class CStartArgumentsPart;
class COnlinePart;
class CTexturePart;
class CWindowFactory;
class CWorkerJobs;
class CBuiltInChainRun;
class CSeriesDocument;
class CWindowProcessingView;
class IPrompts;
class IWindowPart;
class ZyrStatistic;
class CExposure;
class CExportPart;
namespace Export {
struct SWriterOptions;
}

// What the program and the tests hand to the constructor; empty members take the program's
// defaults.
struct SMainWindowOptions {
    QString programFolder;  // holds settings/shortcuts.ini; default: the program's folder
    QString homePath;       // the per-user folder with a trailing "/"; default HOME/Quietra/
    IPrompts* prompts = nullptr;  // default: real boxes and file dialogs
    SeriesFactory seriesFactory;  // default: CExposureSeriesAccess
    std::optional<QStringList> fontFamilies;  // default: the system font database
    int screenWidth = -1;    // default: the primary screen's width
    std::ostream* trace = nullptr;  // timing and trace lines; default std::cout
    uint32_t nowUtc = 0;     // the start's UTC seconds; 0: the clock
    // Saves the current project; answers whether it was saved. Empty while the program cannot
    // save projects: then no question offers to save.
    std::function<bool()> saveProject;
};

// Forwards the image model's progress reports (any thread) to the progress window.
class CWindowModelProgress : public IModelProgress {
public:
    void AddStep(int stepId, bool freeze) override;
    void SendText(int stepId, const QString& text, int level) override;
    void SendProgress(int stepId, float fraction) override;
    void SetTitle(const QString& text) override;
    bool CancelRequested() override;
};

class ZyrMainWindow : public QMainWindow,
                      public IMainWindow,
                      public IMainWindowServices,
                      public ISeriesMainWindow {
    Q_OBJECT
    friend class CWindowProcessingView;
    friend class CBuiltInChainRun;
    friend class CSeriesDocument;
    friend class CProjectPart;
    friend class CStartArgumentsPart;
    friend class CBatchPart;
    friend class CWindowTimelineHost;
    friend class CViewerWindowHost;
    friend class CExportPart;
    friend class CAnimationPart;  // the comparison animation (AnimationPart.*)
    friend class CWindowResetSteps;  // the project reset's steps (ProjectResetPart.cpp)

public:
    // The docks and dialogs, each through its own interface (owned by the window as children).
    struct SWindowParts {
        IExposureDock* exposureDock = nullptr;
        IOperatorDock* operatorDock = nullptr;
        IExifDock* exifDock = nullptr;
        IHistogramDock* histogramDock = nullptr;
        IPostProcessingDock* postProcessingDock = nullptr;
        IPresetsDock* presetsDock = nullptr;
        ICompareDock* compareDock = nullptr;
        ITimelineDock* timelineDock = nullptr;
        IOptionsWindow* optionsWindow = nullptr;
        IWelcomeWindow* welcomeWindow = nullptr;
        IRawDevelopmentWindow* rawDevelopmentWindow = nullptr;
        IAboutWindow* aboutWindow = nullptr;
        IShortcutWindow* shortcutWindow = nullptr;
        IRawformatWindow* rawformatWindow = nullptr;
        ITMStyleWindow* tmStyleWindow = nullptr;
        IGrainDefaultWindow* grainDefaultWindow = nullptr;
        IGradientWindow* gradientWindow = nullptr;
        IStyleSelectWindow* styleSelectWindow = nullptr;
        IPanoramaView* panoramaView = nullptr;
        IHistoryView* historyView = nullptr;
        IAlgorithmBrowser* algorithmBrowser = nullptr;
        IGeometryPainter* geometryPainter = nullptr;
        IStencilPainter* stencilPainter = nullptr;
        ISequencePlayer* sequencePlayer = nullptr;
        IRawModule* rawModule = nullptr;
        ISelectivePainter* selectivePainter = nullptr;
        ISRCompareWindow* srCompareWindow = nullptr;
        ITextureSelector* textureSelector = nullptr;
        IStatisticWindow* statisticWindow = nullptr;
        IBenchmarkWindow* benchmarkWindow = nullptr;
        ICropWindow* cropWindow = nullptr;
        IBatchWindow* batchWindow = nullptr;
        IPresetCombineWindow* presetCombineWindow = nullptr;
        IDialogPart* colorModule = nullptr;
    };

    ZyrMainWindow(int openClFlag, const QStringList& arguments, const QString& operatingSystem,
                  SMainWindowOptions options = {});
    // One start argument (none when empty).
    ZyrMainWindow(int openClFlag, const QString& argument, const QString& operatingSystem,
                  SMainWindowOptions options = {})
        : ZyrMainWindow(openClFlag, argument.isEmpty() ? QStringList() : QStringList{argument},
                        operatingSystem, std::move(options)) {}
    ~ZyrMainWindow() override;

    // --- IMainWindow ---
    QWidget* Widget() override { return this; }
    void ReceiveMessage(const QStringList& arguments) override;
    QString GetProgramHomePath() const override { return m_strProgramHomePath; }
    bool SaveRecoveryProject(const QString& path) override;
    std::function<int()> TextureSlotFiller() override;  // TexturePart.cpp
    CTexturePart& Textures() const { return *m_pTextures; }

    // --- IMainWindowServices (installed while the window exists) ---
    QRect WindowRect() const override { return frameGeometry(); }
    bool InfoToggleChecked() const override;
    bool InfoToggleEnabled() const override;
    void ShowInfoClickedExternal(bool show) override;
    void RestoreInfoToggle(bool checked) override;
    QString InfoText() const override;
    void SetInfoText(const QString& html) override;
    void HideInfoDock() override;
    QString HomepageUrl() const override;

    // --- ISeriesMainWindow: called by the series, also from the load job's worker thread.
    // Everything that touches the window is posted to the GUI thread; the values asked for are
    // copies taken before the job started. ---
    void OnCalculationStarted() override;
    void RefreshCompareDock() override;
    void ApplyLuminanceWeights() override;
    QString SourceApplication() const override;
    int SaveMode() const override { return m_seriesSaveMode.load(); }
    void AddStatistic(const QString& name, double value) override;
    void ShowCriticalMessage(const QString& title, const QString& text) override;

    // --- read access for the start-up, the tests and later docks ---
    QAction* Action(const QString& member) const { return m_actions.value(member); }
    QMenu* Menu(const QString& member) const { return m_menus.value(member); }
    QList<QString> ActionMembers() const { return m_actionOrder; }
    const SDocument& Document() const { return m_document; }
    ISeriesAccess* Series() const { return m_pExposureSeries.get(); }
    // The usage counters (0 for a counter never given).
    double Statistic(const QString& name) const;
    ZyrStatistic* StatisticCounters() const { return m_pZyrStatistic.get(); }
    int CalculationCount() const { return m_calculationCount; }
    ZyrImagePreview* Preview() const { return m_pImagePreview; }
    // The preview's pictures (the shown result and the unprocessed one).
    const CPreviewHost& PreviewHost() const { return *m_pPreviewHost; }
    // The runner of the window's jobs (one at a time, each under a progress window); windows
    // that calculate start their jobs here so they queue behind the window's own.
    CWorkerJobs& Jobs() const { return *m_pJobs; }
    // The processing commands (the slots below forward to them).
    CProcessingCommands& Commands() const { return *m_pCommands; }
    // The image buffers to display, compare or process (GUI thread; never freed by callers, not
    // kept across a load, a reset or a job; null and 0 x 0 without a series or while a job
    // writes them).
    SImageRef GetSeriesImage() const { return m_pCommands->GetSeriesImage(); }
    SImageRef GetCurrentImage() const { return m_pCommands->GetCurrentImage(); }
    SImageRef GetResultImage() const { return m_pCommands->GetResultImage(); }
    SImageRef GetFirstExposureImage() const { return m_pCommands->GetFirstExposureImage(); }
    // Develops every picture of the series with a copy of the RAW module's values (a job;
    // nothing without a series), then re-prepares and redisplays.
    void StartRawDevelopment(const SRawModuleData& values) { m_pCommands->StartRawDevelopment(values); }
    // The information box of a filter-mode refusal 0..5; answers the code (others show nothing).
    int ShowFilterPluginModeInfo(int code);
    bool IsFilterMode() const { return m_document.IsFilterMode(); }
    void UpdateWindowTitle();
    // The welcome window's done mark: set once the window was shown or the load dispatcher opened
    // pictures, a series, a hand-over list or a project; it never goes back.
    bool WelcomeDone() const { return m_welcomeDone; }
    // A dock or dialog by its member name; the typed ones in Parts().
    IWindowPart* StandIn(const QString& member) const { return m_standIns.value(member); }
    const SWindowParts& Parts() const { return m_parts; }
    ZyrInfoDockWidget* StartDock() const { return m_pInfoDockWidgetStart; }
    ZyrInfoDockWidget* InfoDock() const { return m_pInfoDockWidget; }
    QToolBar* MainToolBar() const { return m_pToolBar; }
    const QStringList& UnbuiltCalls() const { return m_unbuiltCalls; }
    // The histogram of the post-processing preview buffer into the histogram dock (at its
    // label's size) and, at 32 x 28, as the icon of the menu's histogram action.
    void DrawPostProcessingHistogram();
    // A call whose slot is not built yet (recorded and traced).
    void RecordUnbuilt(const QString& call) { Unbuilt(call); }
    const QStringList& History() const { return m_history; }
    const std::array<QString, 100>& FontFamilyNames() const { return m_fontFamilyNames; }
    const QString& OpenImageFilterText() const { return m_strOpenImageFilter; }
    const QString& SaveImageFilterText() const { return m_strSaveImageFilter; }
    const SBuiltInChainSettings& ChainSettings() const { return m_chainSettings; }
    // The post-processing dock (null when a stand-in took its place) and its host.
    ZyrPostProcessingDockWidget* PostDock() const { return m_pPostDock.data(); }
    CWindowDockHost* DockHost() const { return m_pDockHost.get(); }
    int PreviewChainRuns() const;  // the window's own chain runs so far
    // What a chain job runs, taken on the GUI thread before it starts: the dock's current
    // preset chain (null: the built-in chain) and the settings record (stencil circles too).
    struct SChainJob {
        std::shared_ptr<const CPostProcessing> chain;
        SChainRunSettings settings;
    };
    SChainJob TakeChainJob(bool previewMode) const;
    // The runner the chain jobs use (the OpenCL runner when start-up found a device).
    const IKernelRunner& KernelRunner() const { return *m_pKernelRunner; }
    // The same runner for jobs of other parts (the preset browser and gallery).
    std::shared_ptr<IKernelRunner> SharedKernelRunner() const { return m_pKernelRunner; }
    // The paths that reached the picture check of the last list load (in order).
    const QStringList& LastCheckedPaths() const { return m_lastCheckedPaths; }
    bool IsBusy() const;
    // The application-wide filter: swallows wheel events over combo boxes.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The engine's screen-size level for a screen width: 4, 5 from 1440, 6 from 2160 pixels.
    static int ScreenSizeLevelFor(int width);
    // Reads and renews "starttime.ini" in the folder; writes the three trace lines; answers the
    // seconds since the last start (0 on a first start and when the clock went back).
    // Starts a program detached, with exactly these arguments and without a shell; answers
    // whether it started (callers report a failure).
    static bool StartExternalProgram(const QString& program, const QStringList& arguments);
    static uint32_t UpdateStartTime(const QString& homePath, uint32_t now, std::ostream& trace);

    // --- window state, views and small services (MainWindowViews.cpp) ---
    // "window.ini": true writes the layout, false reads it over the current one.
    void SaveWindowState(bool save);
    void SaveCollapsibleState(const QString& key, bool open);
    bool LoadCollapsibleState(const QString& key) const;
    bool HasCollapsibleState(const QString& key) const;
    void SaveLastFileFilter(const QString& filter);
    QString LoadLastFileFilter() const;
    void SyncTimelineAction();
    // The docks, tool bars and view actions the layout functions work on.
    Layout::SLayoutParts LayoutParts() const;
    bool IsInterfaceHidden() const { return m_bInterfaceHidden; }
    // Undo: the newest level (-1 none) sets "Undopunkt holen" and its icon; the storage check
    // removes surplus undo points (asking first when ask and confirmations are on).
    void SetUndoLevel(int level);
    int UndoLevel() const { return m_document.undoLevel; }
    int HighestUndoLevel() const { return m_iHighestUndoLevel; }
    QString UndoIconName() const { return m_strUndoIcon; }
    int CheckUndoStorage(bool ask);
    void GetUndoThumbnailSize(int* width, int* height) const;
    // "graindefaultmode.ini" and the first-start grain window.
    QString GrainDefaultModeFile() const { return m_strProgramHomePath + "graindefaultmode.ini"; }
    void LoadGrainDefaultMode();
    void SaveGrainDefaultMode();
    void DeleteGrainDefaultModeFile();
    void ShowGrainEngineModeWindow(bool initial);
    // The histogram of a picture (or, with none, of the post-processing work buffer when
    // usePostProcessing) into the dock (toDock) or the preview, and as the menu action's icon.
    void DrawHistogram(CExposure* source, bool usePostProcessing, int width, int height, bool toDock);
    // In series work: the histogram of the picture the exposure dock shows, else of the series'
    // result (-1, -1: the picture's own size).
    void DrawSeriesHistogram(int width, int height, bool toDock);
    // The preview's before/after pixmaps.
    QPixmap GetSourcePixmap() const;
    QPixmap GetResultPixmap() const;
    // A pixmap of an RGB48 buffer at its own size; nothing for a null buffer or an empty size.
    static void MakePixmap(QPixmap& pixmap, const uint16_t* image, int width, int height);
    // The add-on records of the start check (index 0..127; false or empty outside).
    bool IsAddonActive(int index) const;
    QString GetAddonPPXmlFile(int index) const;
    QString GetAddonPresetsFolder(int index) const;
    // The help file of the interface language, beside the program.
    QString HelpFilePath() const;
    // Fills the main tool bar with the start set or the working set.
    void FillMainToolBar(bool working);
    // The window-state or view slot of an action's slot name (null for another).
    using ViewSlotPointer = void (ZyrMainWindow::*)();
    static ViewSlotPointer ViewSlot(const QString& slot);
    // The usage counter of a dialog's slot ("about", "benchmark"; none for others).
    void CountDialogOpened(const QString& slot);
    // Runs a dialog; a stand-in tells the action's command is not available yet.
    void RunDialogPart(IDialogPart* dialog, const char* actionMember);
    // The picture the preview shows onto the clipboard (nothing without one); the first result
    // after a reset fitted once (never in batch mode); the window activated and raised.
    void clipboardResultImage();
    void FitPreviewToScreenIfPending();
    void BringToFront();
    COnlinePart* Online() const { return m_pOnline; }
    // "Addon importieren": asks for a package's description (an empty path asks) and imports
    // it; the add-on is used from the next start on.
    void importAddonClicked(const QString& path = QString());
    // "Addon entfernen" and "Addon Informationen" (AddonPart.cpp); both act from the next start.
    void removeAddonClicked();
    void infoAddonClicked();
    // The exposure dock's check for pictures that add nothing to the series (SignificancePart.cpp).
    Significance::SResult CheckSeriesSignificance();
    // The exposure dock's series analysis: dark, bright and blurred pictures found and, as the
    // user answers, switched off (SeriesAnalysisPart.cpp).
    void AnalyseExposureSeries();
    // Paths from outside, filter mode and the hand-over's export (StartArgumentsPart.*).
    CStartArgumentsPart& StartArgumentsPart() const { return *m_pStartArguments; }
    const std::vector<SAddonInformation>& Addons() const { return m_addons; }
    // --- the result to other programs and to paper (ExportPart.*) ---
    CExportPart& ExportPart() const { return *m_pExportPart; }
    // The writer's target check (a folder that exists, no picture of the series replaced); a
    // refusal is told and signalled through resultSaved.
    bool CheckResultTarget(const QString& path);
    // Runs the current chain at full size in a job and hands the result to use on the worker
    // (an error it sets goes to done); done on the GUI thread with the error, empty when fine.
    void WithFullSizeResult(const QString& title, std::function<void(const SRgb48Image& result, QString* error)> use,
                            std::function<void(const QString& error)> done);
    // The full-size result through the writer into path (a job titled "Bild speichern"); errors
    // are shown; after(error) then resultSaved. In preview mode with a reduced preview it asks
    // first whether to compute the full size ("Nein" writes the preview-size result; a scale
    // from the crop window computes the full size without asking); sendTo words the question
    // for the send-to.
    void WriteResultFile(const QString& path, const Export::SWriterOptions& options, std::shared_ptr<SCropResult> crop,
                         std::function<void(const QString& error)> after, bool sendTo = false);

public slots:
    // Shows the welcome window (not modal) once, unless something was opened before.
    void showWelcomeWindow();
    // Loading pictures.
    void loadImageFromAction(const QString& filePath = QString(), bool forceNewProject = true);
    void loadImage(const QString& filePath = QString(), bool forceNewProject = true);
    void loadExposureLatitudeFromAction(const QStringList& filePaths = QStringList(),
                                        bool forceNewProject = true);
    void loadExposureLatitude(QStringList filePaths = QStringList(), bool forceNewProject = true);
    void loadExposureLatitudeVecSExp(const QStringList& paths, bool forceNewProject = true);
    void loadAndStackImages();
    // Project lifecycle (smallest form until projects are built).
    bool newProject();
    bool newProjectFromAction();
    bool resetProject();
    // The result: without a path the dialog asks for one; with sendTo (the send-to's prepared
    // path) neither the format nor the folder is remembered.
    void saveResultImage();
    void saveResultImage(const QString& filePath);
    void saveResultImage(const QString& filePath, bool sendTo);
    // A style, font or font-size entry was chosen (StylePart.cpp).
    void styleSheetActClicked(QAction* action);
    bool CropWindowOnSave() const;  // the options' switch for the crop window before saving
    // Processing commands (each forwards to Commands()).
    void updateCurrentPostProcessing();
    void previewModeToggled(bool enabled);
    void realTimeModeToggled(bool enabled);
    void refreshClicked();
    void operatorUpdated();
    void operatorUpdatedForced();
    void postProcessing();
    void dockVisibilityChanged(bool visible);
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    void geometryClicked();
    // The preview's crop button: the source pictures cut (ProcessingCommands).
    void OnImageCrop();
    void activateExposure(CExposure* exposure, bool active);
    // fromPreset: the weight comes from the exposure dock's weight preset.
    void globalWeightChanged(CExposure* exposure, float weight, bool fromPreset);
    void syntheticExposure(CExposure* exposure);
    void deleteExposure(CExposure* exposure);
    void displayExposureColour(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    void showResultImage();
    void editExposureLatitude();
    // Window state and views (MainWindowViews.cpp).
    void restoreDefaultWindowState();
    void resetWindowState();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();
    void showFullscreenClicked();
    void showInfoClicked();
    void showExifClicked();
    void exifDockClosed();
    void showHistogramClicked();
    void histogramDockClosed();
    void OnCompareWindowAct();
    void OnCompareWindowClosed();
    void OnTimelineWindowAct();
    void OnTimelineWindowClosed();
    void help();
    void showHistogram();
    void updateHistogram();
    void setDefaultGrainEngineMode();
    void showInitialGrainEngineModeWindow();
    void showInitialGrainEngineModeWindowFromMenu();
    void resetGrainEngineModeSettings();
    void properties();
    // The information and viewer windows (MainWindowViews.cpp).
    void statistic();
    void updateCheckOnMenu();
    void shortcut();
    void rawformat();
    void sequencePlayer();
    void panoramaView();

signals:
    // A load finished: true when the series holds pictures.
    void loadFinished(bool loaded);
    // A preview result is shown.
    void resultShown();
    // A save ended (ok false: nothing was written, or the write failed).
    void resultSaved(const QString& path, bool ok);
    // A hand-over list named the application to send the result back to (the docks' export
    // buttons follow it).
    void importApplicationChanged(const QString& application, const QString& pluginType);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void TimedLine(double stamp, const char* name);
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreateShortCuts();
    // Makes a dock or dialog through the factory, names and hides it, keeps it under its
    // member name and writes the timing line (none for a null timing).
    template <class Part>
    Part* AddDock(const QString& member, const char* title, const QString& objectName,
                  const char* timing, Part* (CWindowFactory::*make)(const QString&, QWidget*));
    template <class Part>
    Part* AddDialog(const QString& member, const QString& objectName, const char* timing,
                    Part* (CWindowFactory::*make)(QWidget*));
    void AddPart(const QString& member, IWindowPart* part, const QString& objectName);
    QAction* MakeAction(const struct SActionDescriptor& row);
    void ConnectAction(QAction* action, const QString& slot);
    // A command that is not built yet: records the call and tells the user so (naming the
    // action's text when an action was used). Nothing else changes.
    void Unbuilt(const QString& call, const QAction* action = nullptr);
    // Whether a reset or the close offers to save the project first (the same rule for both).
    bool OffersToSave() const;
    void TellNotAvailable(const QAction* action);
    // Adds to a usage counter on the GUI thread (the maxima keep their largest value).
    void CountStatistic(const QString& name, double value);
    // The dialog an action's slot opens, the dock it shows (null: neither).
    IDialogPart* DialogOfSlot(const QString& slot) const;
    IDockPart* DockOfSlot(const QString& slot) const;
    void ApplyDocument();
    bool EnsureExposureSeries();
    // Before a new series is made: with RAW development on load requested and the import
    // options' "Fenster immer anzeigen" checked, the import options are shown and the load goes
    // on only when they were confirmed; the operator dock then takes their de-ghost values.
    bool AskImportOptionsForNewSeries();
    // The twelve send-to entries take the options' editor names; an entry without a program
    // stays hidden.
    void UpdateSendToActionTexts();
    void DeleteSeries();
    // figuresInJob: the preview's noise figures are measured as a job and the rest follows
    // afterwards (the load command); otherwise before this returns (a project opened).
    // afterwards: called at the end (not for a picture a newer load replaced).
    void SetupAfterLoad(bool forceNewProject, bool figuresInJob = false, std::function<void()> afterwards = {});
    // What follows the preview's noise figures after a load (the search, the first chain run).
    void FinishSetupAfterLoad(bool forceNewProject);
    // Tells the user which of the loaded pictures the load scaled (the import options' scale,
    // the common size of a series), from the sizes their files declare.
    void TellScaledOnLoad(const QStringList& paths, const std::vector<QSize>& fileSizes);
    // The series behind the commands after a load (null: none).
    void SetCommandDocument();
    void FitSideDocks();
    // The start state of the working docks (after a project reset).
    void HideWorkspace();
    int ExposureIndex(const CExposure* exposure) const;
    bool GuardedReset();
    int AskToSaveProject();
    QString LastDialogPath() const;
    // The product's display name the add-on boxes name ("VERSION_NAME QUIETRA" and the edition).
    QString AddonProductName() const;
    void StoreLastDialogPath(const QString& filePath);
    QString LastFileFilter() const;
    void StoreLastFileFilter(const QString& filter);
    void InterpretReceivedMessage(const QStringList& arguments, bool freshStart);
    QString StartPageHtml() const;
    void FitStartPage();

    SMainWindowOptions m_options;
    std::ostream* m_trace;
    std::unique_ptr<IPrompts> m_ownPrompts;
    IPrompts* m_prompts = nullptr;
    std::unique_ptr<CWindowFactory> m_pWindowFactory;
    CWorkerJobs* m_pJobs = nullptr;

    SDocument m_document;
    std::shared_ptr<ISeriesAccess> m_pExposureSeries;  // shared with a running load job
    CWindowModelProgress m_modelProgress;
    std::shared_ptr<ZyrStatistic> m_pZyrStatistic;  // shared with the chain jobs  // "statistic.ini" in the per-user folder
    int m_calculationCount = 0;
    std::atomic<int> m_seriesSaveMode{8};
    mutable std::mutex m_handOverMutex;
    bool m_welcomeDone = false;  // the welcome window's done mark (WelcomeDone)
    QString m_sourceApplication;  // copy of the hand-over's application for the series
    SBuiltInChainSettings m_chainSettings;
    std::shared_ptr<IKernelRunner> m_pKernelRunner;  // shared with the chain jobs
    std::unique_ptr<CWindowProcessingView> m_pProcessingView;
    std::unique_ptr<CBuiltInChainRun> m_pBuiltInChain;
    // The post-processing dock's host (ISO presets) and the series' view of the dock.
    QPointer<ZyrPostProcessingDockWidget> m_pPostDock;
    std::unique_ptr<CWindowDockHost> m_pDockHost;
    std::unique_ptr<CSeriesDockService> m_pSeriesDock;
    std::unique_ptr<CSeriesDocument> m_pSeriesDocument;
    // Documents replaced while jobs still held them; dropped once the runner is idle.
    std::vector<std::unique_ptr<CSeriesDocument>> m_retiredDocuments;
    std::unique_ptr<CProcessingCommands> m_pCommands;

    QHash<QString, QAction*> m_actions;
    QList<QString> m_actionOrder;
    QHash<QString, QMenu*> m_menus;
    QHash<QString, IWindowPart*> m_standIns;
    SWindowParts m_parts;
    std::array<QAction*, 100> m_fontFamilyActs{};
    std::array<QString, 100> m_fontFamilyNames;
    QToolBar* m_pToolBar = nullptr;
    QToolBar* m_pToolBarImage = nullptr;
    std::unique_ptr<CPreviewHost> m_pPreviewHost;
    ZyrImagePreview* m_pImagePreview = nullptr;
    ZyrInfoDockWidget* m_pInfoDockWidget = nullptr;
    ZyrInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    QStringList m_unbuiltCalls;
    QStringList m_history;
    CProjectPart* m_pProjectPart = nullptr;  // projects and undo points
    CStartArgumentsPart* m_pStartArguments = nullptr;  // arguments, drops, hand-over lists
    COnlinePart* m_pOnline = nullptr;        // downloads, update box, news and home page
    std::vector<SAddonInformation> m_addons;  // the start check's 128 add-on records
    QStringList m_importedAddons, m_removedAddons;  // package file names of this run
    std::unique_ptr<CTexturePart> m_pTextures;  // user textures, texture databases
    CExportPart* m_pExportPart = nullptr;        // send-to, family programs, print, series out
    QStringList m_lastCheckedPaths;
    QStringList m_pendingStartPictures;  // start arguments waiting for the first show
    QStringList m_pendingStartProblems;  // start arguments that name no picture, told once shown

    QString m_strProgramHomePath;
    QString m_strHomePath;
    QString m_strOperatingSystem;
    uint32_t m_uiStartTime = 0;
    double m_dInitDoneStamp = 0.0;
    QString m_strOpenImageFilter, m_strSaveImageFilter, m_strSaveHdrImageFilter;
    QString m_strOpenProjectFilter, m_strSaveProjectFilter;
    QString m_strStartPageText;
    // Window state and views.
    Layout::SFullScreenMemory m_fullScreenMemory;
    bool m_bInterfaceHidden = false;
    int m_iHighestUndoLevel = -1;
    QString m_strUndoIcon = QStringLiteral("UndoLaden");
    bool m_bPreviewShowsHistogram = false;
    int m_iToolBarLayout = -1;  // the main tool bar's set: 0 start, 1 working, -1 none yet
};

// The factory the start-up calls: builds the ZyrMainWindow.
class CZyrMainWindowFactory : public IMainWindowFactory {
public:
    std::unique_ptr<IMainWindow> Create(int openClFlag, const QStringList& arguments,
                                        const QString& operatingSystem) override;
};
