#include "mainwindow/output/DialogMemory.h"
#include "mainwindow/output/ResultTags.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PresetsPart.h"
#include "mainwindow/HistoryPart.h"
#include "mainwindow/stacking/StackingWizard.h"
#include "mainwindow/OnlinePart.h"
#include "mainwindow/assets/AddonStore.h"
#include "mainwindow/TexturePart.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/ProjectResetPart.h"
#include "mainwindow/StartArgumentsPart.h"

#include <FreeImage.h>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <atomic>
#include <cmath>
#include <iostream>
#include <limits>

#include "app/AppIcons.h"
#include "app/LanguageManager.h"
#include "app/Progress.h"
#include "app/Shortcuts.h"
#include "app/StartupFiles.h"
#include "app/Style.h"
#include "app/Version.h"
#include "info/Statistic.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/ActionIcons.h"
#include "mainwindow/ActionTable.h"
#include "mainwindow/Cursors.h"
#include "mainwindow/MainWindowProcessing.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/StandIns.h"
#include "mainwindow/ViewParts.h"
#include "mainwindow/WorkerJobs.h"
#include "model/Exposure.h"
#include "model/ImageImport.h"
#include "model/PostProcessingPixmaps.h"
#include "pipeline/chain/KeptOutputs.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/ResultNoiseChoice.h"
#include "pipeline/chain/RunSettings.h"
#include "pipeline/chain/WorkBuffers.h"
#include "presets/options/LuminanceWeights.h"
#include "presets/options/OptionsWindow.h"
#include "mainwindow/export/ResultWriter.h"
#include "mainwindow/export/SaveCommand.h"
#include "views/InfoDock.h"
#include "views/PreviewWidget.h"
#include "mainwindow/BatchPart.h"
#include "mainwindow/ExportPart.h"

namespace {

constexpr int kCheckStep = 1;    // progress step of the picture check
constexpr int kLoadStep = 2;     // progress step of reading the pictures
constexpr int kChainStep = 4;    // progress step of a chain run

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

double MsSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// The chain run's counts (its run time) go straight to the usage counters, from the job's
// thread: the counters take their own lock.
class CStatisticChainObserver : public IChainRunObserver, public IResultNoiseChoice {
public:
    explicit CStatisticChainObserver(std::shared_ptr<ZyrStatistic> statistic)
        : m_statistic(std::move(statistic)) {}
    void AddStatistic(const QString& counter, int64_t amount) override {
        if (m_statistic)
            m_statistic->AddValue(counter, int(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)));
    }
    // The result noise the run measured, handed to the dock on the GUI thread afterwards.
    void SetResultNoise(float value, const QString& text, bool showIso) override {
        noise = SChainNoise{true, value, text, showIso};
    }
    // Only a figure with its ISO icon reaches the dock (ShowChainResult); in preview mode the
    // dock keeps the one its preset run measured on the same preview.
    bool WantsResultNoise(bool showIso) const override { return showIso; }
    SChainNoise noise;

private:
    std::shared_ptr<ZyrStatistic> m_statistic;
};

// Runs the chain's kernels on the window's runner, telling the progress window how far the
// chain has come.
class CProgressRunner : public IKernelRunner, public IKeptRoutines {
public:
    // times: each kernel call's ms is appended (null: not timed).
    CProgressRunner(IKernelRunner& inner, int stepId, int kernels, std::vector<double>* times = nullptr)
        : m_inner(inner), m_step(stepId), m_kernels(std::max(kernels, 1)), m_times(times) {}
    int32_t RunKernel(const char* name, int32_t width, int32_t height, uint16_t* src,
                      uint16_t* dst, int32_t srcBpp, int32_t dstBpp, MP_Params* params,
                      int32_t stepId, float start, float span, bool upload,
                      bool download) override {
        const auto begin = std::chrono::steady_clock::now();
        const int32_t rc = m_inner.RunKernel(name, width, height, src, dst, srcBpp, dstBpp, params,
                                             stepId, start, span, upload, download);
        if (m_times) m_times->push_back(MsSince(begin));
        ++m_done;
        ZyrProgressThread::SendProgress(m_step, float(m_done) / float(m_kernels));
        return rc;
    }
    bool IsAvailable(const char* name) const override { return m_inner.IsAvailable(name); }
    const void* RoutinesIdentity() const override { return KeptRoutinesOf(m_inner); }

private:
    IKernelRunner& m_inner;
    int m_step;
    int m_kernels;
    int m_done = 0;
    std::vector<double>* m_times;
};


}  // namespace

// ---------------------------------------------------------------------------------------------
// Small pure steps

int ZyrMainWindow::ScreenSizeLevelFor(int width) {
    int level = 4;
    if (width >= 1440) level = 5;
    if (width >= 2160) level = 6;
    return level;
}

uint32_t ZyrMainWindow::UpdateStartTime(const QString& homePath, uint32_t now,
                                        std::ostream& trace) {
    QSettings settings(homePath + "starttime.ini", QSettings::IniFormat);
    bool ok = false;
    uint32_t last = now;
    if (settings.contains("StartTime")) {
        const uint32_t stored = settings.value("StartTime").toUInt(&ok);
        if (ok) last = stored;
    }
    const uint32_t difference = last < now ? now - last : 0;
    trace << "Start at Current Time: " << now << "\n";
    trace << "Start at Last Time   : " << last << "\n";
    trace << "Start at Difference  : " << difference << std::endl;
    settings.setValue("StartTime", now);
    settings.sync();
    return difference;
}

bool ZyrMainWindow::StartExternalProgram(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, arguments);
}

void ZyrMainWindow::TimedLine(double stamp, const char* name) {
    *m_trace << int(MP_GetElapsedMs(stamp)) << " ms - " << name << std::endl;
}

// ---------------------------------------------------------------------------------------------
// Construction

ZyrMainWindow::ZyrMainWindow(int openClFlag, const QStringList& arguments,
                             const QString& operatingSystem, SMainWindowOptions options)
    : QMainWindow(nullptr), m_options(std::move(options)) {
    // The chain runs through the OpenCL manager when start-up found a device (flag 0); the
    // manager falls back to the CPU routine on any device error. Otherwise the CPU runs it.
    m_pKernelRunner = MakeChainRunner(openClFlag == 0);
    // 1. Members.
    m_trace = m_options.trace ? m_options.trace : &std::cout;
    m_strOperatingSystem = operatingSystem;
    m_uiStartTime = m_options.nowUtc ? m_options.nowUtc
                                     : uint32_t(QDateTime::currentSecsSinceEpoch());
    const double wholeStamp = MP_GetTimeStamp();
    m_strHomePath = QDir::homePath();
    m_strProgramHomePath =
        m_options.homePath.isEmpty() ? Startup::ProgramHomePath() : m_options.homePath;
    if (!m_strProgramHomePath.endsWith('/')) m_strProgramHomePath += '/';
    QDir().mkpath(m_strProgramHomePath);
    if (m_options.programFolder.isEmpty())
        m_options.programFolder = QCoreApplication::applicationDirPath();
    if (!m_options.seriesFactory)
        m_options.seriesFactory = [] { return std::make_unique<CExposureSeriesAccess>(); };
    // The image model reports to this window's progress window and asks this window.
    Model::SetProgress(&m_modelProgress);
    SeriesServices::SetMainWindow(this);
    if (m_options.prompts) {
        m_prompts = m_options.prompts;
    } else {
        m_ownPrompts = std::make_unique<CWidgetPrompts>(this);
        m_prompts = m_ownPrompts.get();
    }
    m_pWindowFactory = std::make_unique<CWindowFactory>();
    m_pJobs = new CWorkerJobs(this);
    connect(m_pJobs, &CWorkerJobs::busyChanged, this, [this](bool busy) {
        m_document.busy = busy;
        if (!busy) m_retiredDocuments.clear();
        ApplyDocument();
    });
    // The processing commands over the window's docks, series and built-in chain.
    m_pProcessingView = std::make_unique<CWindowProcessingView>(*this);
    m_pBuiltInChain = std::make_unique<CBuiltInChainRun>(*this);
    m_pCommands = std::make_unique<CProcessingCommands>(*m_pProcessingView, *m_pJobs);
    if (const CLanguageManager* modes = CLanguageManager::instance())
        m_pCommands->SetModes(modes->m_bPreviewMode, modes->m_bRealTimeMode);
    m_pCommands->megapixelBudget = MP_UI_GetPreviewMegapixels();

    // 2.-4. Sibling applications, link file, add-ons: none are installed with this program.
    double t = MP_GetTimeStamp();
    TimedLine(t, "LoadAllVantixSeriesIniInformation");
    t = MP_GetTimeStamp();
    m_pOnline = new COnlinePart({m_strProgramHomePath, m_options.programFolder, m_prompts,
                                 [this](const QString& line) { *m_trace << line.toStdString() << std::endl; },
                                 [this] { CountStatistic("m_iHomepageOpened", 1); }}, this);
    menuBar()->setCornerWidget(m_pOnline->NewsButton());
    TimedLine(t, "LoadAllLinkIniInformation");
    t = MP_GetTimeStamp();
    Assets::RemoveUnusedAddonFiles(m_strProgramHomePath, [this](const QString& line) { *m_trace << line.toStdString() << std::endl; });
    m_addons = Assets::LoadAllAddonInformation(m_strProgramHomePath, [this](const QString& line) { *m_trace << line.toStdString() << std::endl; });
    TimedLine(t, "AddonLoadAllInformation");

    // 7. Start time.
    t = MP_GetTimeStamp();
    m_pZyrStatistic = std::make_shared<ZyrStatistic>(m_strProgramHomePath);
    m_pWindowFactory->SetInfoContext(m_strProgramHomePath, m_pZyrStatistic.get());
    CountStatistic("m_iProgramStarted", 1);
    UpdateStartTime(m_strProgramHomePath, m_uiStartTime, *m_trace);
    TimedLine(t, "Create m_pZyrStatistic");

    // 8. Style.
    t = MP_GetTimeStamp();
    setStyleSheet(ActiveStyle().ResolvedApplicationStyleSheet());
    TimedLine(t, "setStyleSheetFromCSS");

    // 9. Options window.
    m_parts.optionsWindow = AddDialog("m_pOptionsWindow", "options_window", "createOptionsWindow", &CWindowFactory::CreateOptionsWindow);

    // 10. Actions, menus, tool bars.
    t = MP_GetTimeStamp();
    LoadCursors();
    CreateActions();
    CreateMenus();
    CreateToolBars();
    TimedLine(t, "createToolBars");
    setContextMenuPolicy(Qt::NoContextMenu);
    // Wheel turns over combo boxes scroll the page instead of changing the choice by accident.
    qApp->installEventFilter(this);

    // 11.-16. Docks.
    m_parts.exposureDock = AddDock("m_pExposureSeriesDock", "Belichtungsreihe", "m_pExposureSeriesDock", "createExposureDock", &CWindowFactory::CreateExposureDock);
    m_parts.operatorDock = AddDock("m_pZyrOperatorDock", "Zyr Algorithmen", "m_pZyrOperatorDock", "createZyrOperatorDock", &CWindowFactory::CreateOperatorDock);
    if (auto* dock = dynamic_cast<ZyrOperatorDockWidget*>(m_parts.operatorDock)) WireOperatorDock(this, dock, m_prompts, [this] { return m_pProjectPart->SafetyQuestions(); });
    m_parts.exifDock = AddDock("m_pExifDock", "Exif-Informationen", "m_pExifDock", "createExifDock", &CWindowFactory::CreateExifDock);
    m_parts.histogramDock = AddDock("m_pHistogramDock", "Zyr-Histogramm", "m_pHistogramDock", "createHistogramDock", &CWindowFactory::CreateHistogramDock);
    m_parts.postProcessingDock = AddDock("m_pPostProcessingDockWidget", "Expertenmodus", "m_pPostProcessingDockWidget", "createPostProcessingDock", &CWindowFactory::CreatePostProcessingDock);
    if (auto* dock = dynamic_cast<ZyrPostProcessingDockWidget*>(m_parts.postProcessingDock)) {
        // The dock serves the system ISO presets over the picture's preview; a merge job carries
        // the dock's correction-frame values in its own record.
        m_pPostDock = dock;
        m_pDockHost = std::make_unique<CWindowDockHost>(SystemIsoPresets(), [this] { updateCurrentPostProcessing(); }, [this] { ApplySelectedPreset(*this); });
        m_pDockHost->SetDock(dock);
        m_pDockHost->SetWindow(this);
        // The dock's questions follow the options' confirmation check box.
        m_pDockHost->SetSafetyQuestions([this] { return !m_pProjectPart || m_pProjectPart->SafetyQuestions(); });
        m_pDockHost->SetPrompts(m_prompts);
        // Queued once the event loop is back, behind the window's own jobs (the load's preview goes first).
        m_pDockHost->SetJobStarter([jobs = m_pJobs](std::function<void()> work, std::function<void()> done) { QTimer::singleShot(0, jobs, [jobs, work = std::move(work), done = std::move(done)] { jobs->StartYielding(work, done); }); });
        // A new picture's preview for the dock's figures: at once, the first preview waits for it.
        m_pDockHost->SetMeasureStarter([jobs = m_pJobs](std::function<void()> work, std::function<void()> done) { jobs->Start(QString(), 0, 0, std::move(work), std::move(done)); });
        dock->SetHost(m_pDockHost.get());
        // The film types ship in the program folder the window was given (the program's own by default).
        if (m_options.programFolder != QCoreApplication::applicationDirPath()) dock->ReadFilmTypes(m_options.programFolder);
        m_pSeriesDock = std::make_unique<CSeriesDockService>(dock);
        WireChainEditing(this, dock, m_strProgramHomePath, m_prompts);
        SeriesServices::SetPostProcessingDock(m_pSeriesDock.get());
    }
    m_parts.presetsDock = AddDock("m_pPresetsDockWidget", "Voreinstellungen", "m_pPresetsDockWidget", "createPresetDock", &CWindowFactory::CreatePresetsDock);
    PresetsPart::WirePresetsDock(this, m_parts.presetsDock, m_prompts, [this] { return m_pProjectPart->SafetyQuestions(); });
    // A working dock that comes on screen chooses its dock mode.
    for (IDockPart* part : {static_cast<IDockPart*>(m_parts.exposureDock), static_cast<IDockPart*>(m_parts.operatorDock),
                            static_cast<IDockPart*>(m_parts.postProcessingDock), static_cast<IDockPart*>(m_parts.presetsDock)})
        if (auto* dock = part ? qobject_cast<QDockWidget*>(part->Widget()) : nullptr)
            connect(dock, &QDockWidget::visibilityChanged, this, &ZyrMainWindow::dockVisibilityChanged);

    // 17. Start screen.
    t = MP_GetTimeStamp();
    m_strStartPageText = StartPageHtml();
    m_parts.welcomeWindow =
        AddDialog("m_pWelcomeWindow", "m_pWelcomeWindow", nullptr, &CWindowFactory::CreateWelcomeWindow);
    TimedLine(t, "createStartScreen");

    // 18. First information dock.
    t = MP_GetTimeStamp();
    m_pInfoDockWidget = new ZyrInfoDockWidget(Tr("Informationen"), this);
    m_pInfoDockWidget->setObjectName("m_pInfoDockWidget");
    m_pInfoDockWidget->hide();
    m_pInfoDockWidget->SetSizeConstrained(true);
    connect(m_pInfoDockWidget, &ZyrInfoDockWidget::closeClicked, this,
            [this] { m_actions.value("showInfoAct")->setChecked(false); });
    TimedLine(t, "createInfoDock");

    // 19. Second information dock: the start page.
    t = MP_GetTimeStamp();
    m_pInfoDockWidgetStart = new ZyrInfoDockWidget(QString(), this);
    m_pInfoDockWidgetStart->setObjectName("m_pInfoDockWidgetStart");
    m_pInfoDockWidgetStart->SetStartPageMode(true);
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget());
    m_pInfoDockWidgetStart->SetSizeConstrained(false);
    TimedLine(t, "createInfoDockStart");

    // 20. Import options.
    m_parts.rawDevelopmentWindow = AddDialog("m_pRAWDevelopmentWindow", QString(), "createRAWDevelopmentWindow", &CWindowFactory::CreateRawDevelopmentWindow);
    WireDeghostSharing(m_parts.operatorDock, m_parts.rawDevelopmentWindow);

    // 21. Dialogs.
    m_parts.aboutWindow = AddDialog("m_pAboutWindow", "about_window", "createAboutWindow", &CWindowFactory::CreateAboutWindow);
    m_parts.shortcutWindow = AddDialog("m_pShortcutWindow", "shortcut_window", "createShortcutWindow", &CWindowFactory::CreateShortcutWindow);
    m_parts.rawformatWindow = AddDialog("m_pRawformatWindow", "Rawformat window", "createRawformatWindow", &CWindowFactory::CreateRawformatWindow);
    m_parts.tmStyleWindow = AddDialog("m_pTMStyleWindow", "tmstyle_window", "createTMStyleWindow", &CWindowFactory::CreateTMStyleWindow);
    m_parts.grainDefaultWindow = AddDialog("m_pGrainDefaultWindow", "graindefault_window", "createGrainDefaulWindow", &CWindowFactory::CreateGrainDefaultWindow);
    m_parts.gradientWindow = AddDialog("m_pGradientWindow", "gradient_window", "createGradientWindow", &CWindowFactory::CreateGradientWindow);
    m_parts.styleSelectWindow = AddDialog("m_pStyleSelectWindow", "styleseelect_window", "createStyleSelectWindow", &CWindowFactory::CreateStyleSelectWindow);
    m_parts.panoramaView = AddDialog("m_pPanoramaView", "panorama_window", "createPanoramaWindow", &CWindowFactory::CreatePanoramaView);
    m_parts.historyView = AddDialog("m_pHistoryView", "history_window", "createHistoryWindow", &CWindowFactory::CreateHistoryView);
    m_parts.algorithmBrowser = AddDialog("m_pAlgorithmBrowser", "Zyralgorithmbrowser", "createAlgorithmBrowserWindow", &CWindowFactory::CreateAlgorithmBrowser);
    m_parts.geometryPainter = AddDialog("m_pGeometryPainter", "geometry_painter_window", "createGeometyPainterWindow", &CWindowFactory::CreateGeometryPainter);
    m_parts.stencilPainter = AddDialog("m_pStencilPainter", "stencil_painter_window", "createStencilPainterWindow", &CWindowFactory::CreateStencilPainter);
    if (m_pDockHost) m_pDockHost->SetStencilPainter(m_parts.stencilPainter);
    m_parts.sequencePlayer = AddDialog("m_pSequencePlayer", "sequence_player_window", "createSequencePlayerWindow", &CWindowFactory::CreateSequencePlayer);

    // 22.-23. Compare and timeline docks.
    t = MP_GetTimeStamp();
    m_parts.compareDock =
        AddDock("m_pCompareDock", nullptr, "compare_window", nullptr, &CWindowFactory::CreateCompareDock);
    TimedLine(t, "createCompareDock");
    m_parts.timelineDock = AddDock("m_pTimelineDock", "Timeline Window", "timeline_window", "createTimelineDock", &CWindowFactory::CreateTimelineDock);

    // 24.-28.
    m_parts.rawModule = AddDialog("m_pRawModule", "raw_adjust_window", "createRAWModule", &CWindowFactory::CreateRawModule);
    m_parts.selectivePainter = AddDialog("m_pSelectivePainter", "selective_painter_window", "createSelectivePainter", &CWindowFactory::CreateSelectivePainter);
    m_parts.srCompareWindow = AddDialog("m_pSRCompareWindow", "super_resolution_compare_window",
                                        nullptr, &CWindowFactory::CreateSRCompareWindow);
    m_parts.textureSelector = AddDialog("m_pTextureSelector", "texture_selector_window", "createTextureSelector", &CWindowFactory::CreateTextureSelector);
    m_parts.statisticWindow = AddDialog("m_pStatisticWindow", "statistic_window", "createStatisticWindow", &CWindowFactory::CreateStatisticWindow);
    m_parts.benchmarkWindow = AddDialog("m_pBenchmarkWindow", "benchmark_window", "createBenchmarkWindow", &CWindowFactory::CreateBenchmarkWindow);
    m_parts.cropWindow = AddDialog("m_pCropWindow", "crop_window", "createCropWindow", &CWindowFactory::CreateCropWindow);
    m_parts.batchWindow = AddDialog("m_pBatchWindow", "batch_window", "createBatchWindow", &CWindowFactory::CreateBatchWindow);
    m_parts.presetCombineWindow = AddDialog("m_pPresetCombineWindow", "preset_combine_window", "createPresetCombineWindow", &CWindowFactory::CreatePresetCombineWindow);
    m_parts.colorModule = AddDialog("m_pColorModule", "color_module_window", nullptr, &CWindowFactory::CreateColorModule);

    // 29. Preview.
    t = MP_GetTimeStamp();
    m_pPreviewHost = std::make_unique<CPreviewHost>(*this);
    m_pImagePreview = new ZyrImagePreview(m_pPreviewHost.get(), m_pToolBarImage, this);
    m_pImagePreview->setObjectName("m_pImagePreview");
    WireMagnifier(this);
    connect(m_actions.value("frameColorAct"), &QAction::toggled, m_pImagePreview,
            &ZyrImagePreview::updateFrameColor);
    m_pImagePreview->updateFrameColor(m_actions.value("frameColorAct")->isChecked());
    insertToolBarBreak(m_pToolBarImage);  // the preview's controls get a row of their own
    setCentralWidget(m_pImagePreview);
    m_pImagePreview->hide();
    m_pToolBarImage->hide();
    TimedLine(t, "createImagePreview");

    // 30. Shortcuts.
    t = MP_GetTimeStamp();
    CreateShortCuts();
    TimedLine(t, "createShortCuts");

    // 31. File-dialog filters.
    m_strOpenImageFilter = OpenImageFilter(Tr("Alle Dateien"), Tr("Alle Bilder"));
    // The texture dialogs start in the options' single-image (2) and presets (4) folders.
    auto optionsFolder = [this](int index) {
        return m_parts.optionsWindow ? m_parts.optionsWindow->GetDefaultPath(index) : QString();
    };
    m_pTextures = std::make_unique<CTexturePart>(CTexturePart::SContext{
        m_strProgramHomePath, m_options.programFolder, m_prompts, m_pJobs, m_pKernelRunner, m_strOpenImageFilter,
        [optionsFolder] { return optionsFolder(2); }, [optionsFolder] { return optionsFolder(4); }, {}});
    m_strSaveImageFilter = SaveImageFilter();
    m_strSaveHdrImageFilter = SaveHdrImageFilter();
    m_strOpenProjectFilter = ProjectFilter(Tr("Quietra Projektdatei"));
    m_strSaveProjectFilter = m_strOpenProjectFilter;

    // 32. Window state: default places, hidden working docks, screen-size level.
    UpdateWindowTitle();
    setAcceptDrops(true);
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    for (const char* left : {"m_pZyrOperatorDock", "m_pExposureSeriesDock", "m_pPresetsDockWidget"})
        if (auto* dock = qobject_cast<QDockWidget*>(m_standIns.value(left)->Widget()))
            addDockWidget(Qt::LeftDockWidgetArea, dock);
    if (auto* dock = qobject_cast<QDockWidget*>(m_standIns.value("m_pPostProcessingDockWidget")->Widget()))
        addDockWidget(Qt::RightDockWidgetArea, dock);
    if (auto* dock = qobject_cast<QDockWidget*>(m_standIns.value("m_pTimelineDock")->Widget())) {
        addDockWidget(Qt::BottomDockWidgetArea, dock);
        tabifyDockWidget(m_pInfoDockWidget, dock);
    }
    // The EXIF, histogram and compare docks float beside the window; their stand-ins stay
    // docked at the right.
    for (const char* floating : {"m_pExifDock", "m_pHistogramDock", "m_pCompareDock"}) {
        IWindowPart* part = m_standIns.value(floating);
        if (auto* dock = qobject_cast<QDockWidget*>(part->Widget())) {
            addDockWidget(Qt::RightDockWidgetArea, dock);
            dock->setFloating(part->IsBuilt());
        }
    }
    for (IWindowPart* w : m_standIns)
        if (qobject_cast<QDockWidget*>(w->Widget())) w->Widget()->hide();
    m_pInfoDockWidget->hide();
    m_pInfoDockWidgetStart->show();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = m_options.screenWidth >= 0 ? m_options.screenWidth
                            : screen                   ? screen->geometry().width()
                                                       : 0;
    if (screen) {
        const QRect area = screen->availableGeometry();
        resize(area.width() * 8 / 10, area.height() * 8 / 10);
        move(area.center() - rect().center());
        // A floating dock opens inside the window's right edge, below the tool bars, one under
        // the other, rather than over the menu bar at the screen's corner.
        int top = y() + height() / 8;
        for (const char* floating : {"m_pExifDock", "m_pHistogramDock", "m_pCompareDock"}) {
            QWidget* dock = m_standIns.value(floating)->Widget();
            if (!qobject_cast<QDockWidget*>(dock) || !static_cast<QDockWidget*>(dock)->isFloating()) continue;
            const QSize size = dock->sizeHint().boundedTo(QSize(width() / 3, height() / 3));
            dock->resize(size);
            dock->move(x() + width() - size.width() - 24, top);
            top += size.height() + 24;
        }
    }
    MP_UI_SetScreenSizeLevel(ScreenSizeLevelFor(screenWidth));
    // The default layout, then the one the user left ("window.ini"), without the working docks.
    restoreDefaultWindowState();
    SaveWindowState(false);
    HideWorkspace();
    LoadGrainDefaultMode();
    if (g_pPostProcessingDock) g_pPostProcessingDock->ResetGrainAnalog(), g_pPostProcessingDock->UpdateGrainControls();

    // 33. Start page.
    const QPixmap startImage = SplashPixmap(m_options.programFolder);
    for (ZyrInfoDockWidget* dock : {m_pInfoDockWidget, m_pInfoDockWidgetStart}) {
        dock->Browser()->document()->addResource(QTextDocument::ImageResource,
                                                 QUrl("startup.png"), startImage);
        dock->SetInfoText(m_strStartPageText);
    }
    ApplyDocument();
    TimedLine(wholeStamp, "MainWindow Init");
    m_dInitDoneStamp = MP_GetTimeStamp();

    // 34. Recovery project and start arguments.
    const QString recoverProject = m_strProgramHomePath + "Recover" + ".quietraProject";
    const QStringList startArguments = arguments;
    bool asked = false, yes = false;
    m_pProjectPart = new CProjectPart(*this);
    m_pStartArguments = new CStartArgumentsPart(*this);
    m_pExportPart = new CExportPart(*this);  // send-to, family programs, print, series out
    if (startArguments.isEmpty() && QFileInfo::exists(recoverProject)) {
        asked = true;
        yes = m_prompts->Ask(IPrompts::eQuestion, Tr("Automatisch gespeichertes Projekt"),
                             Tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen "
                                "Sie dieses einladen?"),
                             {Tr("Ja"), Tr("Nein")}, 0) == 0;
    }
    InterpretReceivedMessage(startArguments, true);
    auto* grainTimer = new QTimer(this);
    grainTimer->setSingleShot(true);
    connect(grainTimer, &QTimer::timeout, this, [this] {
        showInitialGrainEngineModeWindow();
    });
    grainTimer->start(1000);
    if (asked) m_pProjectPart->RecoverAtStart(recoverProject, yes);
    SetMainWindowServices(this);
    // 35. Downloads: the server setting is empty by default, and then no request is made.
    m_pOnline->Start();
}

ZyrMainWindow::~ZyrMainWindow() {
    if (MainWindowServices() == this) SetMainWindowServices(nullptr);
    m_pJobs->WaitIdle();
    History::WaitForThumbnails();  // the history entries get their thumbnails before the window goes
    delete m_pImagePreview;  // before its host
    m_pImagePreview = nullptr;
    m_pExposureSeries.reset();
    if (SeriesServices::MainWindow() == this) SeriesServices::SetMainWindow(nullptr);
    if (m_pSeriesDock && SeriesServices::PostProcessingDock() == m_pSeriesDock.get())
        SeriesServices::SetPostProcessingDock(nullptr);
    if (m_pPostDock) m_pPostDock->SetHost(nullptr);  // the host goes before the dock
    if (&Model::Progress() == &m_modelProgress) Model::SetProgress(nullptr);
    ReleasePostProcessingBuffers();
}

template <class Part>
Part* ZyrMainWindow::AddDock(const QString& member, const char* title, const QString& objectName,
                             const char* timing,
                             Part* (CWindowFactory::*make)(const QString&, QWidget*)) {
    const double t = MP_GetTimeStamp();
    Part* part = (m_pWindowFactory.get()->*make)(title ? Tr(title) : QString(), this);
    AddPart(member, part, objectName);
    if (timing) TimedLine(t, timing);
    return part;
}

template <class Part>
Part* ZyrMainWindow::AddDialog(const QString& member, const QString& objectName,
                               const char* timing, Part* (CWindowFactory::*make)(QWidget*)) {
    const double t = MP_GetTimeStamp();
    Part* part = (m_pWindowFactory.get()->*make)(this);
    AddPart(member, part, objectName);
    if (timing) TimedLine(t, timing);
    return part;
}

void ZyrMainWindow::AddPart(const QString& member, IWindowPart* part, const QString& objectName) {
    if (!objectName.isEmpty()) part->Widget()->setObjectName(objectName);
    part->Widget()->hide();
    m_standIns.insert(member, part);
}

QString ZyrMainWindow::StartPageHtml() const {
    // The translated start text is HTML; without a translation the start page is the
    // style's background with the program's start picture in the middle.
    QString text = Tr("Quietra Start");
    if (!text.contains('<')) {
        const QString background = ActiveStyle().ReplaceStylePlaceholders("#STYLE_BACKGROUND");
        text = "<html><body style=\"background-color:" + background +
               "\"><table width=\"100%\" height=\"100%\"><tr><td align=\"center\" "
               "valign=\"middle\"><img src=\"startup.png\"></td></tr></table></body></html>";
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Actions, menus, tool bars, shortcuts

QAction* ZyrMainWindow::MakeAction(const SActionDescriptor& row) {
    QString text = Tr(row.text);
    if (QLatin1String(row.member) == QLatin1String("sendResultImageToVantixAct"))
        text = "<H4><p>" + text + "</p></H4><p></p>";
    auto* action = new QAction(ActionIcon(QLatin1String(row.icon)), text, this);
    action->setEnabled(row.enabled);
    action->setCheckable(row.checkable);
    if (row.checkable) action->setChecked(row.checked);
    m_actions.insert(QLatin1String(row.member), action);
    m_actionOrder << QLatin1String(row.member);
    return action;
}

void ZyrMainWindow::CreateActions() {
    for (const SActionDescriptor& row : ActionDescriptors()) {
        QAction* action = MakeAction(row);
        ConnectAction(action, QLatin1String(row.slot));
    }
    m_actions.value("sendResultImageToVantixAct")->setVisible(true);
    m_actions.value("sendResultImageToAct")->setVisible(true);
    // The editor menu of "Ergebnisbild extern öffnen".
    auto* sendMenu = new QMenu(this);
    // An entry without a configured program has no name to show: it stays hidden.
    for (int i = 0; i < 12; ++i) {
        QAction* entry = m_actions.value(QStringLiteral("sendResultImageToActs[%1]").arg(i));
        entry->setVisible(!entry->text().isEmpty());
        sendMenu->addAction(entry);
    }
    m_actions.value("sendResultImageToAct")->setMenu(sendMenu);
    UpdateSendToActionTexts();
    // The frame colour's text follows its check state.
    QAction* frame = m_actions.value("frameColorAct");
    connect(frame, &QAction::toggled, this, [frame](bool checked) {
        frame->setText(checked ? Tr("Rahmenfarbe: Ambient") : Tr("Rahmenfarbe: Graukarte"));
    });
}

void ZyrMainWindow::ConnectAction(QAction* action, const QString& slot) {
    if (slot == QLatin1String("loadImageFromAction")) {
        connect(action, &QAction::triggered, this, [this] { loadImageFromAction(); });
    } else if (slot == QLatin1String("loadAndStackImages")) {
        connect(action, &QAction::triggered, this, [this] { loadAndStackImages(); });
    } else if (slot == QLatin1String("newProjectFromAction")) {
        connect(action, &QAction::triggered, this, [this] { newProjectFromAction(); });
    } else if (slot == QLatin1String("saveResultImage")) {
        connect(action, &QAction::triggered, this, [this] { saveResultImage(); });
    } else if (slot == QLatin1String("homepage")) {
        connect(action, &QAction::triggered, this, [this] { m_pOnline->OpenHomepage(); });
    } else if (slot == QLatin1String("importAddonClicked")) {
        connect(action, &QAction::triggered, this, [this] { importAddonClicked(); });
    } else if (slot == QLatin1String("removeAddonClicked")) {
        connect(action, &QAction::triggered, this, &ZyrMainWindow::removeAddonClicked);
    } else if (slot == QLatin1String("infoAddonClicked")) {
        connect(action, &QAction::triggered, this, &ZyrMainWindow::infoAddonClicked);
    } else if (CExportPart::Handles(slot)) {
        // The result to other programs and to paper (ExportPart.cpp).
        connect(action, &QAction::triggered, this, [this, slot] { m_pExportPart->Run(slot); });
    } else if (slot == QLatin1String("clipboardResultImage")) {
        connect(action, &QAction::triggered, this, &ZyrMainWindow::clipboardResultImage);
    } else if (auto viewSlot = ViewSlot(slot)) {
        // The window-state and view commands (MainWindowViews.cpp).
        connect(action, &QAction::triggered, this, viewSlot);
    } else if (slot == QLatin1String("styleSheetActClicked")) {
        connect(action, &QAction::triggered, this, [this, action] { styleSheetActClicked(action); });
    } else if (slot == QLatin1String("postProcessing")) {
        connect(action, &QAction::triggered, this, &ZyrMainWindow::postProcessing);
    } else if (slot == QLatin1String("exit")) {
        connect(action, &QAction::triggered, this, [this] { close(); });
    } else if (slot == QLatin1String("exposureSeriesBrowse") || slot == QLatin1String("batchProcessing")) {
        connect(action, &QAction::triggered, this, [this, slot] { CBatchPart::Run(*this, slot == QLatin1String("exposureSeriesBrowse"), false); });
    } else if (slot == QLatin1String("batchProcessingZyr32")) {
        // The batch fusion of exposure series to 32-bit files.
        connect(action, &QAction::triggered, this, [this] { CBatchPart::Run(*this, false, true); });
    } else if (slot == QLatin1String("frameColorClicked")) {
        // Reached through toggled(bool): the preview connects its frame colour to it when it is
        // made.
    } else if (!slot.isEmpty()) {
        // The docks and dialogs are made after the actions: the slot finds its window when it
        // runs.
        connect(action, &QAction::triggered, this, [this, slot, action] {
            if (IDialogPart* dialog = DialogOfSlot(slot)) {
                if (dialog->IsBuilt()) CountDialogOpened(slot);
                dialog->Open();
                if (!dialog->IsBuilt()) TellNotAvailable(action);
            } else if (IDockPart* dock = DockOfSlot(slot)) {
                // A checkable dock action shows its dock while checked.
                if (!action->isCheckable() || action->isChecked()) dock->Show();
                else dock->Widget()->hide();
            } else {
                // The command changes nothing, not even its own check mark.
                if (action->isCheckable()) {
                    const QSignalBlocker block(action);
                    action->setChecked(!action->isChecked());
                }
                Unbuilt(slot, action);
            }
        });
    }
}

IDialogPart* ZyrMainWindow::DialogOfSlot(const QString& slot) const {
    const std::pair<const char*, IDialogPart*> table[] = {
        {"about", m_parts.aboutWindow},
        {"benchmark", m_parts.benchmarkWindow},
        {"batchProcessing", m_parts.batchWindow},
        {"properties", m_parts.optionsWindow},
        {"rawDevelopmentActionClicked", m_parts.rawDevelopmentWindow},
        {"historyShow", m_parts.historyView},
        {"rawModule", m_parts.rawModule},
        {"colorModule", m_parts.colorModule},
    };
    for (const auto& [name, dialog] : table)
        if (slot == QLatin1String(name)) return dialog;
    return nullptr;
}

IDockPart* ZyrMainWindow::DockOfSlot(const QString& slot) const {
    const std::pair<const char*, IDockPart*> table[] = {
        {"postProcessing", m_parts.postProcessingDock},
        {"showExifClicked", m_parts.exifDock},
        {"showHistogramClicked", m_parts.histogramDock},
        {"OnTimelineWindowAct", m_parts.timelineDock},
        {"OnCompareWindowAct", m_parts.compareDock},
    };
    for (const auto& [name, dock] : table)
        if (slot == QLatin1String(name)) return dock;
    return nullptr;
}

void ZyrMainWindow::Unbuilt(const QString& call, const QAction* action) {
    m_unbuiltCalls << call;
    *m_trace << "Not built yet: " << call.toStdString() << std::endl;
    TellNotAvailable(action);
}

void ZyrMainWindow::TellNotAvailable(const QAction* action) {
    QString name = action ? QTextDocumentFragment::fromHtml(action->text()).toPlainText().trimmed()
                          : QString();
    while (name.endsWith('.')) name.chop(1);
    const QString text = name.isEmpty()
                             ? Tr("Dieser Befehl ist noch nicht verfügbar.")
                             : Tr("„%1“ ist noch nicht verfügbar.").arg(name);
    m_prompts->Tell(IPrompts::eInformation, Tr("Hinweis"), text);
}

void ZyrMainWindow::CreateMenus() {
    for (const SMenuDescriptor& d : MenuLayout()) {
        QMenu* menu = nullptr;
        const QString title = Tr(d.title);
        const QIcon icon = *d.icon ? ActionIcon(QLatin1String(d.icon)) : QIcon();
        if (*d.parent) {
            menu = m_menus.value(QLatin1String(d.parent))->addMenu(icon, title);
        } else {
            menu = new QMenu(title, this);
        }
        menu->setObjectName(QLatin1String(d.member));
        m_menus.insert(QLatin1String(d.member), menu);
    }
    // Fill in layout order; a submenu entry places the submenu made above.
    for (const SMenuDescriptor& d : MenuLayout()) {
        QMenu* menu = m_menus.value(QLatin1String(d.member));
        for (const char* entry : d.entries) {
            const QString e = QLatin1String(entry);
            if (e == QLatin1String("---")) {
                menu->addSeparator();
            } else if (e.startsWith('>')) {
                menu->addMenu(m_menus.value(e.mid(1)));
            } else if (e == QLatin1String("#fonts")) {
                const QStringList families = FilterFontFamilies(
                    m_options.fontFamilies ? *m_options.fontFamilies : QFontDatabase::families());
                for (int i = 0; i < families.size(); ++i) {
                    auto* action = new QAction(ActionIcon("FontFamilyMenu_Entry"), families[i], this);
                    connect(action, &QAction::triggered, this, [this, action] {
                        styleSheetActClicked(action);
                    });
                    m_fontFamilyActs[size_t(i + 1)] = action;
                    m_fontFamilyNames[size_t(i + 1)] = families[i];
                    menu->addAction(action);
                }
            } else if (e == QLatin1String("fontFamilyActs[0]")) {
                auto* action = new QAction(ActionIcon("FontFamilyMenu_Reset"), Tr("Defaultfont"), this);
                connect(action, &QAction::triggered, this, [this, action] {
                    styleSheetActClicked(action);
                });
                m_fontFamilyActs[0] = action;
                m_fontFamilyNames[0].clear();
                menu->addAction(action);
            } else if (QAction* action = m_actions.value(e)) {
                menu->addAction(action);
            }
        }
    }
    // A submenu was appended to its parent when made; placing it again above moved it to its
    // entry's position.
    for (const char* member : MenuBarOrder()) menuBar()->addMenu(m_menus.value(QLatin1String(member)));
    // The chosen style and font size (the style code's menu title waits for the style choice).
    m_actions.value("fontSizeActs[0]")->setChecked(true);
    m_actions.value("styleSheetActs[0]")->setChecked(true);
}

void ZyrMainWindow::CreateToolBars() {
    m_pToolBar = addToolBar(Tr("Werkzeugleiste"));
    m_pToolBar->setObjectName("toolBar");
    m_pToolBar->setIconSize(QSize(38, 38));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_pToolBarImage = addToolBar(Tr("Bildfunktionen"));
    m_pToolBarImage->setObjectName("toolBarImage");
    // Both bars stay: horizontal, at the top or the bottom, not hidden by the context menu.
    for (QToolBar* bar : {m_pToolBar, m_pToolBarImage}) {
        bar->setOrientation(Qt::Horizontal);
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        bar->toggleViewAction()->setEnabled(false);
    }
    FillMainToolBar(false);
}

void ZyrMainWindow::CreateShortCuts() {
    CShortcutRegistry registry(CShortcutRegistry::DefaultFile(m_options.programFolder));
    registry.SetGroup("Menu");
    for (const SActionDescriptor& row : ActionDescriptors()) {
        if (!*row.key) continue;
        const QKeySequence sequence =
            registry.ReadShortcut(QLatin1String(row.key), CShortcutRegistry::eAsWritten);
        if (sequence.isEmpty()) continue;
        m_actions.value(QLatin1String(row.member))->setShortcut(sequence);
        registry.RegisterSequence(QLatin1String(row.key), sequence);
    }
    registry.SetGroup("Other");
    if (QShortcut* lock = registry.CreateShortcut(this, "magnifierLock", CShortcutRegistry::eAsWritten)) {
        lock->setObjectName("m_pMagnifierLockShortcut");
        connect(lock, &QShortcut::activated, this, [this] {
            m_parts.postProcessingDock->OnRadarLock();
        });
    }
    m_parts.stencilPainter->CreateShortcuts(registry);
    m_parts.geometryPainter->CreateShortcuts(registry);
    m_parts.historyView->CreateShortcuts(registry), m_parts.algorithmBrowser->CreateShortcuts(registry);
    // The shortcut list shows what was set up here.
    m_parts.shortcutWindow->BuildShortcutList(&registry);
}

void ZyrMainWindow::ApplyDocument() {
    for (const auto& [member, enabled] : ActionStates(m_document))
        if (QAction* a = m_actions.value(QLatin1String(member))) a->setEnabled(enabled);
    // The main tool bar shows the start set while no picture is loaded, the working set while
    // one is.
    if (m_iToolBarLayout != int(m_document.seriesLoaded)) FillMainToolBar(m_document.seriesLoaded);
    // The hidden interface keeps its view commands off until it comes back.
    if (m_bInterfaceHidden)
        for (QAction* a : {m_actions.value("postProcessingAct"), m_actions.value("showInfoAct"),
                           m_actions.value("showExifAct"), m_actions.value("showHistogramAct"),
                           m_actions.value("showHistogramMenuAct"),
                           m_actions.value("restoreDefaultWindowStateAct")})
            a->setEnabled(false);
    if (m_pProjectPart && m_parts.timelineDock) m_parts.timelineDock->ShowEntries(m_pProjectPart->TimelineEntries());
    UpdateWindowTitle();
}

void ZyrMainWindow::UpdateWindowTitle() {
    if (MP_UI_GetBatchMode() != 0) return;
    STitleParts p;
    p.versionName = QCoreApplication::translate("Program", "VERSION_NAME QUIETRA");
    p.editionName = QCoreApplication::translate("Program", "EDITION_NAME QUIETRA");
    p.bits = Tr("64-Bit");
    p.version = QStringLiteral("V3.32.03498");
    if (m_pOnline) p.captionSuffix = m_pOnline->CaptionSuffix();
    p.filterMode = m_document.IsFilterMode();
    p.projectPath = m_document.projectPath;
    const QAction* save = m_actions.value("saveProjectAct");
    p.projectUnsaved = save && save->isEnabled();
    p.haveSeries = m_pExposureSeries != nullptr;
    if (m_pExposureSeries) {
        p.pictureCount = m_pExposureSeries->Count();
        const CExposureSeries* series = m_pExposureSeries->ExposureSeries();
        if (series && series->Master()) p.masterPath = series->Master()->GetFilePath();
        else if (p.pictureCount > 0) p.masterPath = m_pExposureSeries->PicturePath(0);
        p.masterPath = QDir::toNativeSeparators(p.masterPath);
    }
    setWindowTitle(Processing::BuildWindowTitle(p));
    // The mark is the same icon each time: set again, it would be sent to the window system anew.
    const QIcon mark = AppIcon("Quietra");
    if (windowIcon().cacheKey() != mark.cacheKey()) setWindowIcon(mark);
}

// ---------------------------------------------------------------------------------------------
// Start arguments and messages

void ZyrMainWindow::ReceiveMessage(const QStringList& arguments) {
    *m_trace << "Message received: " << arguments.join(' ').toStdString() << std::endl;
    InterpretReceivedMessage(arguments, false);
}

void ZyrMainWindow::InterpretReceivedMessage(const QStringList& arguments, bool freshStart) {
    m_pStartArguments->Dispatch(arguments, freshStart);
}

void ZyrMainWindow::dropEvent(QDropEvent* event) { m_pStartArguments->Drop(event); }

// ---------------------------------------------------------------------------------------------
// Loading

bool ZyrMainWindow::IsBusy() const { return m_pJobs->IsBusy() || (m_pDockHost && m_pDockHost->IsRunning()); }

int ZyrMainWindow::ShowFilterPluginModeInfo(int code) { return m_pCommands->ShowFilterPluginModeInfo(code); }

QString ZyrMainWindow::LastDialogPath() const {
    return Output::GetLastSaveFormatValue(m_strProgramHomePath, "lastDialogPath");
}

void ZyrMainWindow::StoreLastDialogPath(const QString& filePath) {
    Output::SetLastSaveFormatValue(m_strProgramHomePath, QFileInfo(filePath).absoluteFilePath(), "lastDialogPath", true);
}

QString ZyrMainWindow::LastFileFilter() const { return LoadLastFileFilter(); }

void ZyrMainWindow::StoreLastFileFilter(const QString& filter) { SaveLastFileFilter(filter); }

void ZyrMainWindow::loadImageFromAction(const QString& filePath, bool forceNewProject) {
    if (m_document.IsFilterMode()) {
        ShowFilterPluginModeInfo(1);
        return;
    }
    loadImage(filePath, forceNewProject);
}

void ZyrMainWindow::loadImage(const QString& filePath, bool forceNewProject) {
    if (m_document.IsFilterMode()) {
        ShowFilterPluginModeInfo(1);
        return;
    }
    // The picture is asked for first: a cancelled dialog leaves the open project as it was.
    QString path = filePath;
    if (path.isEmpty()) {
        QString folder = LastDialogPath();
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QString selected = LastFileFilter();
        path = m_prompts->OpenFile(Tr("Quietra Einzelbild laden"), folder, m_strOpenImageFilter,
                                   &selected);
        StoreLastFileFilter(selected);
        if (!path.isEmpty()) StoreLastDialogPath(path);
    }
    if (path.isEmpty()) return;
    if (forceNewProject && m_pExposureSeries && !newProject()) return;
    CountStatistic("m_iSingleImagesLoaded", 1);
    loadExposureLatitude(QStringList{path}, forceNewProject);
}

void ZyrMainWindow::loadExposureLatitudeFromAction(const QStringList& filePaths,
                                                   bool forceNewProject) {
    if (m_document.IsFilterMode()) {
        ShowFilterPluginModeInfo(1);
        return;
    }
    loadExposureLatitude(filePaths, forceNewProject);
}

void ZyrMainWindow::loadExposureLatitude(QStringList filePaths, bool forceNewProject) {
    // The pictures are asked for first: a cancelled dialog leaves the open project as it was.
    if (filePaths.isEmpty()) {
        QString folder = LastDialogPath();
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QString selected = LastFileFilter();
        filePaths = m_prompts->OpenFiles(Tr("Bildsequenz laden"), folder, m_strOpenImageFilter,
                                         &selected);
        StoreLastFileFilter(selected);
        if (!filePaths.isEmpty()) {
            StoreLastDialogPath(filePaths.first());
            CountStatistic("m_iExposureSeriesLoaded", 1);
            CountStatistic("m_iExposureSeriesImagesLoaded", filePaths.size());
            CountStatistic("m_iSeriesHighestImageAmount", filePaths.size());
        }
    }
    if (filePaths.isEmpty()) return;
    if (forceNewProject && m_pExposureSeries && !GuardedReset()) return;
    if (filePaths.size() > ISeriesAccess::kMaxPictures) {
        m_prompts->Ask(IPrompts::eWarning, Tr("Hinweis"),
                       Tr("Es können maximal %1 Bilder geladen werden.").arg(ISeriesAccess::kMaxPictures),
                       {Tr("Ok")}, 0);
        filePaths = filePaths.mid(0, ISeriesAccess::kMaxPictures);
    }
    if (!m_pExposureSeries && !AskImportOptionsForNewSeries()) return;
    m_lastCheckedPaths = filePaths;
    // The check identifies each file's type on a worker; no pixels are decoded.
    if (!EnsureExposureSeries()) return;
    const std::shared_ptr<ISeriesAccess> checker = m_pExposureSeries;
    auto accepted = std::make_shared<QStringList>();
    const QStringList paths = filePaths;
    m_pJobs->Start(
        QFileInfo(paths.first()).fileName(), 1, 1000,
        [checker, accepted, paths] {
            ZyrProgressThread::AddStep(kCheckStep, false);
            for (int i = 0; i < paths.size(); ++i) {
                QString why;
                if (checker->CheckPicture(paths[i], &why))
                    *accepted << paths[i];
                else
                    ZyrProgressThread::SendText(kCheckStep,
                                                QFileInfo(paths[i]).fileName() + ": " + why, 1);
                ZyrProgressThread::SendProgress(kCheckStep, float(i + 1) / float(paths.size()));
            }
        },
        [this, checker, accepted, forceNewProject] {
            if (checker != m_pExposureSeries) return;  // the series was replaced meanwhile
            if (!accepted->isEmpty()) {
                loadExposureLatitudeVecSExp(*accepted, forceNewProject);
                return;
            }
            // Nothing to load: a series made for this load is not kept.
            const bool loaded = m_pExposureSeries->Count() > 0;
            if (!loaded) {
                DeleteSeries();
                ApplyDocument();
            }
            emit loadFinished(loaded);
        });
}

namespace {
// The import options with every value the model reads brought into its range.
SRawImportOptions CheckedImportOptions(SRawImportOptions raw) {
    auto unit = [](float v, float fallback) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : fallback; };
    raw.scalePercent = std::clamp(raw.scalePercent, 10, 900);
    raw.scaleMethod = std::clamp(raw.scaleMethod, 0, 5);
    raw.colorSpaceIndex = std::clamp(raw.colorSpaceIndex, 0, 23);
    raw.denoiseStrength = unit(raw.denoiseStrength, 0.0f);
    if (!std::isfinite(raw.temperature)) raw.temperature = 6500.0f;
    raw.alignSearchRadius = unit(raw.alignSearchRadius, 0.5f);
    raw.alignPrecision = unit(raw.alignPrecision, 0.5f);
    raw.alignInterpolation = std::clamp(raw.alignInterpolation, 0, 6);
    raw.deGhostStrength = unit(raw.deGhostStrength, 0.5f);
    raw.deGhostBlend = unit(raw.deGhostBlend, 0.5f);
    raw.alignQuality = std::clamp(raw.alignQuality, 0, 4);
    raw.alignMtbIndex = std::clamp(raw.alignMtbIndex, 0, 2);
    raw.deGhostLocalMethod = std::clamp(raw.deGhostLocalMethod, 0, 3);
    return raw;
}
}  // namespace

bool ZyrMainWindow::EnsureExposureSeries() {
    if (!m_pExposureSeries) m_pExposureSeries = m_options.seriesFactory();
    if (!m_pExposureSeries) return false;
    // The fusion-operator dock's kernel and parameters go into the series before every load.
    if (CExposureSeries* series = m_pExposureSeries->ExposureSeries())
        m_parts.operatorDock->CopyFusionSettings(*series);
    return true;
}

void ZyrMainWindow::DeleteSeries() {
    m_pExposureSeries.reset();
    SetCommandDocument();  // no series: the commands do nothing
    m_document.seriesLoaded = false;
    m_document.pictureShown = false;
}

void ZyrMainWindow::loadExposureLatitudeVecSExp(const QStringList& paths, bool forceNewProject) {
    if (!EnsureExposureSeries()) {
        GuardedReset();
        return;
    }
    // The values the series may ask for on the worker are copied now: the import options'
    // controls into the model's record, the save mode and the hand-over's application.
    const SRawImportOptions raw = CheckedImportOptions(m_parts.rawDevelopmentWindow->ImportOptions());
    // A load never aligns: the series reads "Ausrichtung" off while it loads, and the record
    // gets the dialog's state back when the job ends, however it ends.
    SRawImportOptions loading = raw;
    loading.alignment = false;
    const int steps = 3 + (raw.optimizeExposure ? 1 : 0) + (raw.deGhost ? 1 : 0);
    m_seriesSaveMode = m_document.saveMode;
    {
        const std::lock_guard<std::mutex> lock(m_handOverMutex);
        m_sourceApplication = m_document.importApplication;
    }
    const std::shared_ptr<ISeriesAccess> series = m_pExposureSeries;
    auto refused = std::make_shared<QStringList>();
    auto fileSizes = std::make_shared<std::vector<QSize>>();
    // The merge that ends the load takes the dock's correction frames of now.
    const SCorrectionFrameSettings frames = m_pSeriesDock ? m_pSeriesDock->CorrectionFrames() : SCorrectionFrameSettings();
    m_pJobs->Start(
        QFileInfo(paths.first()).fileName(), steps, 0,
        [series, refused, fileSizes, paths, loading, frames] {
            Model::DefaultSettings().SetRawImport(loading);
            ZyrProgressThread::AddStep(kLoadStep, false);
            if (CExposureSeries* s = series->ExposureSeries()) s->StoreChangeState();
            *refused = series->LoadPictures(paths, frames);
            // The sizes the files declare, to tell the user of a picture scaled on load.
            for (const QString& path : paths) {
                int32_t w = 0, h = 0;
                MP_ReadPictureSize(path.toLocal8Bit().toStdString(), &w, &h);
                fileSizes->push_back(QSize(w, h));
            }
            ZyrProgressThread::SendProgress(kLoadStep, 1.0f);
        },
        [this, series, refused, fileSizes, paths, forceNewProject, raw] {
            Model::DefaultSettings().SetRawImport(raw);
            if (series != m_pExposureSeries) return;  // the series was replaced meanwhile
            if (!refused->isEmpty())
                m_prompts->Tell(IPrompts::eWarning, Tr("Hinweis"), refused->join('\n'));
            TellScaledOnLoad(paths, *fileSizes);
            if (m_pExposureSeries->Count() == 0) {
                DeleteSeries();
                ApplyDocument();
                emit loadFinished(false);
                return;
            }
            // The image type's usage counter; a type outside 0..9 counts as none.
            int type = m_parts.rawDevelopmentWindow->GetImageType();
            if (type < 0 || type > 9) type = 0;
            CountStatistic(QString("m_iRawDevMotiv%1").arg(type), 1.0);
            // The history entry and the signal follow the first chain run, as they did when
            // the figures were measured on this thread.
            QPointer<ZyrMainWindow> self(this);
            SetupAfterLoad(forceNewProject, true, [self, paths] {
                if (!self) return;
                self->m_history << paths.join(';');
                History::AddEntry(*self, false);
                emit self->loadFinished(true);
            });
        });
}

// ---------------------------------------------------------------------------------------------
// What the series asks of the window

void CWindowModelProgress::AddStep(int stepId, bool freeze) { ZyrProgressThread::AddStep(stepId, freeze); }
void CWindowModelProgress::SendText(int stepId, const QString& text, int level) {
    ZyrProgressThread::SendText(stepId, text, level);
}
void CWindowModelProgress::SendProgress(int stepId, float fraction) {
    ZyrProgressThread::SendProgress(stepId, fraction);
}
void CWindowModelProgress::SetTitle(const QString& text) { ZyrProgressThread::SetTitle(text); }
bool CWindowModelProgress::CancelRequested() { return ZyrProgressThread::CancelRequested(); }

void ZyrMainWindow::OnCalculationStarted() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            ++m_calculationCount;
            // From the third calculation on, the timeline's highlights belong to older results.
            if (m_calculationCount >= 3) m_parts.timelineDock->ClearHighlights();
            ++m_document.changeCount;
            ApplyDocument();
        },
        Qt::QueuedConnection);
}

void ZyrMainWindow::RefreshCompareDock() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_parts.compareDock->Refresh();
        },
        Qt::QueuedConnection);
}

void ZyrMainWindow::ApplyLuminanceWeights() {
    Options::LuminanceWeights().Apply();  // a locked copy; any thread
}

QString ZyrMainWindow::SourceApplication() const {
    const std::lock_guard<std::mutex> lock(m_handOverMutex);
    return m_sourceApplication;
}

void ZyrMainWindow::AddStatistic(const QString& name, double value) {
    if (!std::isfinite(value)) return;
    QMetaObject::invokeMethod(this, [this, name, value] { CountStatistic(name, value); },
                              Qt::QueuedConnection);
}

void ZyrMainWindow::CountStatistic(const QString& name, double value) {
    if (!std::isfinite(value) || !m_pZyrStatistic) return;
    // The counters are 32-bit: a larger amount counts as the limit.
    const double limited = std::clamp(value, double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max()));
    m_pZyrStatistic->AddValue(name, int(limited));
}

double ZyrMainWindow::Statistic(const QString& name) const {
    return m_pZyrStatistic ? double(m_pZyrStatistic->Value(name)) : 0.0;
}

void ZyrMainWindow::ShowCriticalMessage(const QString& title, const QString& text) {
    QMetaObject::invokeMethod(
        this, [this, title, text] { m_prompts->Tell(IPrompts::eCritical, title, text); },
        Qt::QueuedConnection);
}

void ZyrMainWindow::TellScaledOnLoad(const QStringList& paths, const std::vector<QSize>& fileSizes) {
    const RgbImagePtr master = m_pExposureSeries ? m_pExposureSeries->Master() : nullptr;
    if (!master) return;
    const QSize loaded(master->width, master->height);
    QStringList scaled;
    for (int i = 0; i < paths.size() && i < int(fileSizes.size()); ++i) {
        const QSize file = fileSizes[size_t(i)];
        // A picture turned upright by its EXIF orientation keeps its size.
        if (file.isEmpty() || file == loaded || file.transposed() == loaded) continue;
        bool inSeries = false;  // refused pictures were reported already
        for (int k = 0; k < m_pExposureSeries->Count(); ++k)
            inSeries |= QFileInfo(m_pExposureSeries->PicturePath(k)) == QFileInfo(paths[i]);
        if (!inSeries) continue;
        const QString name = QFileInfo(paths[i]).fileName();
        const double limit = MaxLoadMegapixels();
        if (double(file.width()) * double(file.height()) / 1000000.0 > limit)
            scaled << Tr("„%1“ ist größer als die größte Bildgröße von %2 Megapixel und wurde beim "
                         "Laden von %3 x %4 auf %5 x %6 Pixel verkleinert.")
                          .arg(name)
                          .arg(std::floor(limit * 10.0) / 10.0, 0, 'f', 1)
                          .arg(file.width())
                          .arg(file.height())
                          .arg(loaded.width())
                          .arg(loaded.height());
        else
            scaled << Tr("„%1“ wurde beim Laden von %2 x %3 auf %4 x %5 Pixel skaliert.")
                          .arg(name)
                          .arg(file.width())
                          .arg(file.height())
                          .arg(loaded.width())
                          .arg(loaded.height());
    }
    if (!scaled.isEmpty())
        m_prompts->Tell(IPrompts::eInformation, Tr("Hinweis"), scaled.join('\n'));
}

void ZyrMainWindow::SetupAfterLoad(bool forceNewProject, bool figuresInJob, std::function<void()> afterwards) {
    m_document.seriesLoaded = true;
    // Textures freed by a project reset come back before the first chain run.
    m_pTextures->LoadAllTextures(m_addons);
    SetCommandDocument();
    MP_UI_SetExposureEditMode(0);
    m_parts.exposureDock->RefreshExposureWidgets();
    m_parts.exifDock->RefreshExif();
    const RgbImagePtr master = m_pExposureSeries ? m_pExposureSeries->Master() : nullptr;
    if (m_pDockHost && master) {
        // The presets' figures are measured on the preview the window shows. Scaling and
        // measuring run as a job over the master's pixels (or on a thread waited for); the
        // search starts from the figures, so the rest follows when they are in (not for a
        // picture a newer load replaced).
        QPointer<ZyrMainWindow> self(this);
        m_pDockHost->SetPictureShared(master, master->pixels.data(), master->width, master->height,
                                      m_chainSettings.previewBoxWidth, m_chainSettings.previewBoxHeight, -1,
                                      [self, master, forceNewProject, afterwards] {
                                          const ISeriesAccess* series = self ? self->m_pExposureSeries.get() : nullptr;
                                          if (!series || series->Master() != master) return;
                                          self->FinishSetupAfterLoad(forceNewProject);
                                          if (afterwards) afterwards();
                                      },
                                      !figuresInJob);
        return;
    }
    FinishSetupAfterLoad(forceNewProject);
    if (afterwards) afterwards();
}

void ZyrMainWindow::FinishSetupAfterLoad(bool forceNewProject) {
    // The automatic search selects its preset here; the chain runs once, below.
    if (m_pDockHost) m_pDockHost->SetQuiet(true);
    m_parts.postProcessingDock->SetupAfterLoad(forceNewProject);
    if (forceNewProject) m_parts.postProcessingDock->ClickDeNoiseAutoButton();
    if (m_pDockHost) m_pDockHost->SetQuiet(false);
    m_pCommands->SetCurrentChain(nullptr);
    const bool fromStartPage = m_pImagePreview->isHidden();
    m_pInfoDockWidgetStart->hide();
    m_pImagePreview->show();
    m_pToolBarImage->show();
    m_pImagePreview->HidePreviewModeButton(true);
    ApplyDocument();
    // Pictures open in finishing.
    postProcessing();
    if (fromStartPage) FitSideDocks();
}

void ZyrMainWindow::FitSideDocks() {
    // While the start page showed, the docks beside it took the room of the hidden preview;
    // the first picture gives the side docks a fifth of the window each and the rest to it.
    QList<QDockWidget*> docks;
    QList<int> widths;
    const int width = std::max(260, this->width() / 5);
    for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        const Qt::DockWidgetArea area = dockWidgetArea(dock);
        if (dock->isHidden() || dock->isFloating() ||
            (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea))
            continue;
        docks << dock;
        widths << width;
    }
    if (!docks.isEmpty()) resizeDocks(docks, widths, Qt::Horizontal);
}

void ZyrMainWindow::SetCommandDocument() {
    if (m_pSeriesDocument) m_retiredDocuments.push_back(std::move(m_pSeriesDocument));
    if (m_pExposureSeries)
        m_pSeriesDocument = std::make_unique<CSeriesDocument>(m_pExposureSeries, *this);
    m_pCommands->SetDocument(m_pSeriesDocument.get());
    if (!m_pJobs->IsBusy()) m_retiredDocuments.clear();
}

void ZyrMainWindow::HideWorkspace() {
    using Processing::EDock;
    for (EDock dock : {EDock::Exposure, EDock::Operator, EDock::Presets, EDock::PostProcessing})
        m_pProcessingView->SetDockVisible(dock, false);
    m_pProcessingView->SetPostProcessingChecked(false);
    m_pCommands->SetCurrentChain(nullptr);
}

int ZyrMainWindow::ExposureIndex(const CExposure* exposure) const {
    const CExposureSeries* series = m_pExposureSeries ? m_pExposureSeries->ExposureSeries() : nullptr;
    if (!series || !exposure) return -1;
    for (int i = 0; i < series->Count(); ++i)
        if (series->Exposure(i) == exposure) return i;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Processing commands: the slots forward to the controller.

void ZyrMainWindow::updateCurrentPostProcessing() {
    // An edit in the expert dock marks the preset tile holding the chain (PresetsPart.cpp).
    PresetsPart::NoteCurrentChainEdited(this);
    // Until the post-processing dock marks its chain's changes, every call is a change.
    if (IProcessingChain* chain = m_pCommands->CurrentChain()) chain->changed = chain->pending = true;
    m_pCommands->updateCurrentPostProcessing();
}

void ZyrMainWindow::previewModeToggled(bool enabled) {
    CLanguageManager::instance()->m_bPreviewMode = enabled;
    m_pCommands->previewModeToggled(enabled);
}

void ZyrMainWindow::realTimeModeToggled(bool enabled) {
    CLanguageManager::instance()->m_bRealTimeMode = enabled;
    m_pCommands->realTimeModeToggled(enabled);
}

void ZyrMainWindow::refreshClicked() { m_pCommands->refreshClicked(); }
void ZyrMainWindow::operatorUpdated() { m_pCommands->operatorUpdated(); }
void ZyrMainWindow::operatorUpdatedForced() { m_pCommands->operatorUpdatedForced(); }

void ZyrMainWindow::postProcessing() {
    const QAction* action = m_actions.value("postProcessingAct");
    const bool unchecked = action && sender() == action && !action->isChecked();
    m_pCommands->postProcessing(unchecked);
    // Until the presets dock hands out its chains, the built-in chain is the chosen tile's.
    if (!unchecked && !m_pCommands->CurrentChain() && m_pCommands->Document())
        m_pCommands->updatePostProcessing(m_pBuiltInChain.get());
}

void ZyrMainWindow::dockVisibilityChanged(bool visible) {
    const QObject* from = sender();
    const std::pair<IDockPart*, Processing::EDock> docks[] = {
        {m_parts.exposureDock, Processing::EDock::Exposure},
        {m_parts.operatorDock, Processing::EDock::Operator},
        {m_parts.presetsDock, Processing::EDock::Presets},
        {m_parts.postProcessingDock, Processing::EDock::PostProcessing}};
    for (const auto& [part, dock] : docks)
        if (part && from && part->Widget() == from) m_pCommands->dockVisibilityChanged(dock, visible);
}

void ZyrMainWindow::Mirror() { m_pCommands->Mirror(); }
void ZyrMainWindow::Flip() { m_pCommands->Flip(); }
void ZyrMainWindow::RotateLeft() {
    m_pCommands->SetFilterMode(IsFilterMode());
    m_pCommands->RotateLeft();
}
void ZyrMainWindow::RotateRight() {
    m_pCommands->SetFilterMode(IsFilterMode());
    m_pCommands->RotateRight();
}
void ZyrMainWindow::geometryClicked() { m_pCommands->geometryClicked(); }
void ZyrMainWindow::OnImageCrop() {
    m_pCommands->SetFilterMode(IsFilterMode());
    m_pCommands->OnImageCrop();
}
void ZyrMainWindow::activateExposure(CExposure* e, bool active) {
    m_pCommands->activateExposure(ExposureIndex(e), active);
}
void ZyrMainWindow::globalWeightChanged(CExposure* e, float weight, bool fromPreset) {
    m_pCommands->globalWeightChanged(ExposureIndex(e), weight, fromPreset);
}
void ZyrMainWindow::syntheticExposure(CExposure* e) { m_pCommands->syntheticExposure(ExposureIndex(e)); }
void ZyrMainWindow::deleteExposure(CExposure* e) { m_pCommands->deleteExposure(ExposureIndex(e)); }
void ZyrMainWindow::displayExposureColour(CExposure* e) {
    m_pCommands->displayExposureColour(ExposureIndex(e));
}
void ZyrMainWindow::displayExposureWeightmap(CExposure* e) {
    m_pCommands->displayExposureWeightmap(ExposureIndex(e));
}
void ZyrMainWindow::showResultImage() { m_pCommands->showResultImage(); }
void ZyrMainWindow::editExposureLatitude() { m_pCommands->editExposureLatitude(); }

ZyrMainWindow::SChainJob ZyrMainWindow::TakeChainJob(bool previewMode) const {
    SChainJob job;
    ZyrPostProcessingDockWidget* dock = m_pPostDock.data();
    if (dock && dock->PostProcessing())
        job.chain = std::make_shared<const CPostProcessing>(*dock->PostProcessing());
    const CWindowChainState state(m_parts.stencilPainter, previewMode, ChainSeriesImage(*this));
    job.settings = CaptureChainRunSettings(dock, &state, nullptr);
    // The luminance weights of the dock's colour space travel with the run, as with the dock's
    // own preset runs: the engine's weights are whatever the last run before left.
    if (m_pDockHost) {
        job.settings.hasOptionLuminanceWeights = true;
        m_pDockHost->LuminanceWeights(&job.settings.optionLumR, &job.settings.optionLumG, &job.settings.optionLumB);
    }
    return job;
}

std::function<bool()> CBuiltInChainRun::PrepareRun(int, bool previewMode) {
    changed = false;
    const RgbImagePtr master =
        m_window.m_pExposureSeries ? m_window.m_pExposureSeries->Master() : nullptr;
    if (!master) return nullptr;
    auto out = std::make_shared<SOut>();
    m_last = out;
    SBuiltInChainSettings base = m_window.m_chainSettings;
    if (!previewMode) {
        // Full size: the box is the picture itself, so the result stays in the preview buffer.
        base.previewBoxWidth = master->width;
        base.previewBoxHeight = master->height;
    }
    const ZyrMainWindow::SChainJob job = m_window.TakeChainJob(previewMode);
    const bool gamma = ResultDisplayGamma();
    const auto prepared = std::chrono::steady_clock::now();
    return [master, out, base, job, gamma, prepared, kernelRunner = m_window.m_pKernelRunner,
            statistic = m_window.m_pZyrStatistic, runs = m_runs, cache = m_scaled] {
        out->split.start = MsSince(prepared);
        auto stamp = std::chrono::steady_clock::now();
        ++*runs;
        // The strengths follow the picture's noise only for the built-in chain; a chain the dock
        // handed over brings its own, so the full picture is not measured for it (a second
        // of a 24 MP open).
        out->settingsMeasured = !job.chain;
        SBuiltInChainSettings s = job.chain ? base : BuiltInChainSettingsFor(MeasureNoiseLevel(*master));
        s.previewBoxWidth = base.previewBoxWidth;
        s.previewBoxHeight = base.previewBoxHeight;
        out->settings = s;
        // The picture is reduced once per picture and box (every change of a setting runs the
        // chain again on the same reduced copy); the chain runs on the reduced copy.
        RgbImagePtr original;
        {
            const std::lock_guard<std::mutex> lock(cache->lock);
            if (cache->picture && cache->master.lock() == master && cache->boxWidth == s.previewBoxWidth &&
                cache->boxHeight == s.previewBoxHeight) {
                original = cache->picture;
                out->original = cache->display;
            }
        }
        if (!original) {
            original = ScaleIntoBox(*master, s.previewBoxWidth, s.previewBoxHeight, &out->error);
            if (!original) return true;
            out->original = DisplayImageOf(*original);
            // Only a reduced copy is kept: a full-size one would hold a second picture's memory.
            const bool reduced = original->width < master->width || original->height < master->height;
            const std::lock_guard<std::mutex> lock(cache->lock);
            cache->master = master;
            cache->boxWidth = s.previewBoxWidth;
            cache->boxHeight = s.previewBoxHeight;
            cache->picture = reduced ? original : nullptr;
            cache->display = reduced ? out->original : QImage();
        }
        out->split.reduce = MsSince(stamp);
        stamp = std::chrono::steady_clock::now();
        CProgressRunner runner(*kernelRunner, Processing::kChainStep, 2, &out->split.kernels);
        // The reduced copy fits the box: the run leaves its result in the preview work buffer,
        // which the display draws.
        CStatisticChainObserver observer(statistic);
        out->result = RunChain(*original, job.chain ? *job.chain : MakeBuiltInChain(s), &job.settings,
                               s.previewBoxWidth, s.previewBoxHeight, false, runner, &out->error,
                               master->width, master->height, &observer);
        out->noise = observer.noise;
        out->split.chainRest = MsSince(stamp);
        for (const double k : out->split.kernels) out->split.chainRest -= k;
        stamp = std::chrono::steady_clock::now();
        // The shown picture is drawn here, not on the GUI thread (at full size a 24 MP
        // conversion): the display only swaps it in.
        if (out->result) out->shown = CreatePostProcessingDisplay(false, gamma);
        out->split.display = MsSince(stamp);
        return true;  // the display tells a failure
    };
}

int ZyrMainWindow::PreviewChainRuns() const { return m_pBuiltInChain ? m_pBuiltInChain->Runs() : 0; }

SPreviewRunSplit CBuiltInChainRun::LastSplit(const ZyrMainWindow& window) {
    const CBuiltInChainRun* chain = window.m_pBuiltInChain.get();
    return chain && chain->m_last ? chain->m_last->split : SPreviewRunSplit();
}

void CWindowProcessingView::ShowChainResult() {
    ZyrMainWindow& w = m_window;
    const std::shared_ptr<const CBuiltInChainRun::SOut> out = w.m_pBuiltInChain->Last();
    if (!out || !w.m_pExposureSeries) return;
    const auto swapStart = std::chrono::steady_clock::now();
    if (!out->result) {
        // A cancelled run leaves the picture shown before; only a failure is told.
        if (!w.m_pJobs->Cancelled()) w.m_prompts->Tell(IPrompts::eCritical, Tr("Fehler"), out->error);
        return;
    }
    // The measured strengths are kept for the next full-size run.
    const int boxWidth = w.m_chainSettings.previewBoxWidth, boxHeight = w.m_chainSettings.previewBoxHeight;
    w.m_chainSettings = out->settings;
    w.m_chainSettings.previewBoxWidth = boxWidth;
    w.m_chainSettings.previewBoxHeight = boxHeight;
    w.m_pExposureSeries->SetResult(out->result);
    // In preview mode the run reports no figure ("---"): the dock keeps the one its preset run
    // measured on the same preview.
    if (w.m_pPostDock && out->noise.measured && out->noise.showIso)
        w.m_pPostDock->SetResultNoise(out->noise.value, out->noise.text, out->noise.showIso);
    // The result was drawn on the worker (its border colour becomes the ambient colour); the
    // histogram is drawn from the preview work buffer the run left.
    w.m_pPreviewHost->ShowPictures(out->original, TakeResultDisplay(out->shown), !w.m_document.pictureShown);
    w.DrawPostProcessingHistogram();
    w.m_document.pictureShown = true;
    ++w.m_document.changeCount;
    w.ApplyDocument();
    w.m_pBuiltInChain->NoteSwap(MsSince(swapStart));
    emit w.resultShown();
    if (!out->settingsMeasured) MeasureChainStrengths();
}

void CWindowProcessingView::MeasureChainStrengths() {
    // The built-in chain's strengths are measured after the preview is shown (a full-size run
    // without the dock's chain uses them).
    ZyrMainWindow* window = &m_window;
    const RgbImagePtr master = window->m_pExposureSeries ? window->m_pExposureSeries->Master() : nullptr;
    if (!master || m_measuredMaster.lock() == master) return;  // measured once per picture
    m_measuredMaster = master;
    auto level = std::make_shared<float>(0.0f);
    window->Jobs().Start(
        QString(), 0, 0, [master, level] { *level = MeasureNoiseLevel(*master); },
        [window, master, level] {
            const ISeriesAccess* now = window->Series();
            if (!now || now->Master() != master) return;  // another picture meanwhile
            SBuiltInChainSettings s = BuiltInChainSettingsFor(*level);
            s.quality = window->m_chainSettings.quality;
            s.previewBoxWidth = window->m_chainSettings.previewBoxWidth;
            s.previewBoxHeight = window->m_chainSettings.previewBoxHeight;
            window->m_chainSettings = s;
        });
}

void ZyrMainWindow::DrawPostProcessingHistogram() {
    IHistogramDock* dock = m_parts.histogramDock;
    const bool l = dock->IsLuminanceChecked(), r = dock->IsRedChecked(), g = dock->IsGreenChecked(),
               b = dock->IsBlueChecked(), c = dock->IsCumulativeChecked();
    const QSize size = dock->HistogramLabelSize();
    const QPixmap histogram = CreatePostProcessingHistogramPixmap(size.width(), size.height(), l, r, g, b, c);
    const QPixmap icon = CreatePostProcessingHistogramPixmap(32, 28, l, r, g, b, c);
    if (!histogram.isNull()) dock->SetHistogramPixmap(histogram);
    if (!icon.isNull())
        if (QAction* action = Action("showHistogramMenuAct")) action->setIcon(QIcon(icon));
}

void ZyrMainWindow::loadAndStackImages() {
    if (m_document.IsFilterMode()) {
        ShowFilterPluginModeInfo(1);
        return;
    }
    // The wizard neither reads nor changes the loaded picture, so it stays (no reset first). The
    // alignment size is restored at every end of the wizard.
    const int mtb = MP_UI_GetAlignMTBSize();
    stacking::SWizardEnvironment env;
    env.homePath = m_strProgramHomePath;
    env.openFilter = m_strOpenImageFilter;
    env.saveFilter = m_strSaveImageFilter;
    const SRawImportOptions raw = CheckedImportOptions(m_parts.rawDevelopmentWindow->ImportOptions());
    env.searchRadius = raw.alignSearchRadius;
    env.precision = raw.alignPrecision;
    env.interpolation = raw.alignInterpolation;
    env.alignQuality = raw.alignQuality;
    env.cameraDisplayMatch = raw.cameraDisplayMatch;
    // The option folders (series, single images, results) and the writer's settings, copied
    // from the applied options.
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(m_parts.optionsWindow)) {
        const Options::SProgramOptions applied = options->State().Current();
        env.seriesFolder = applied.folders[1];
        env.singleImageFolder = applied.folders[2];
        env.resultFolder = applied.folders[3];
        env.writerOptions = Export::WriterOptionsFrom(applied, -1);  // the reference keeps its resolution
    }
    stacking::RunStackingWizard(*m_prompts, Jobs(), env, [mtb] { stacking::SetAlignSizeLocked(mtb); });
}

// ---------------------------------------------------------------------------------------------
// Project lifecycle (the smallest form: no project files yet)

bool ZyrMainWindow::GuardedReset() {
    m_parts.compareDock->SetUpdateLocked(true, false);
    const bool ok = resetProject();
    m_parts.compareDock->SetUpdateLocked(false, false);
    return ok;
}

bool ZyrMainWindow::newProject() { return GuardedReset(); }

bool ZyrMainWindow::newProjectFromAction() {
    if (m_document.IsFilterMode()) {
        ShowFilterPluginModeInfo(1);
        return false;
    }
    return newProject();
}

bool ZyrMainWindow::OffersToSave() const {
    return m_options.saveProject && MP_UI_GetSavePromptEnabled() && !m_document.IsFilterMode() &&
           m_actions.value("saveProjectAct")->isEnabled();
}

int ZyrMainWindow::AskToSaveProject() {
    if (m_pProjectPart->IsExample() || !m_pProjectPart->SafetyQuestions()) return 0;
    const int answer =
        m_prompts->Ask(IPrompts::eQuestion, Tr("Warnung"), Tr("Projekt nicht gespeichert. Speichern?"),
                       {Tr("Ja"), Tr("Nein"), Tr("Abbrechen")}, 0);
    if (answer == 2) return -1;
    if (answer != 0) return 0;
    // "Ja": a save that fails keeps the project open, as "Abbrechen" does.
    return m_options.saveProject() ? 1 : -1;
}

bool ZyrMainWindow::resetProject() { return RunProjectReset(*this); }

bool ZyrMainWindow::InfoToggleChecked() const { return m_actions.value("showInfoAct")->isChecked(); }
bool ZyrMainWindow::InfoToggleEnabled() const { return m_actions.value("showInfoAct")->isEnabled(); }

void ZyrMainWindow::ShowInfoClickedExternal(bool show) {
    QAction* toggle = m_actions.value("showInfoAct");
    toggle->setChecked(show);  // its toggled signal runs
    m_pInfoDockWidget->setVisible(toggle->isEnabled() && show);
}

void ZyrMainWindow::RestoreInfoToggle(bool checked) {
    QAction* toggle = m_actions.value("showInfoAct");
    const QSignalBlocker block(toggle);
    toggle->setChecked(checked);
    m_pInfoDockWidget->setVisible(toggle->isEnabled() && checked);
}

QString ZyrMainWindow::InfoText() const { return m_pInfoDockWidget->GetInfoText(); }
void ZyrMainWindow::SetInfoText(const QString& html) { m_pInfoDockWidget->SetInfoText(html); }
void ZyrMainWindow::HideInfoDock() { m_pInfoDockWidget->hide(); }

bool ZyrMainWindow::SaveRecoveryProject(const QString& path) {
    return m_pProjectPart && m_pProjectPart->SaveRecoveryProject(path);
}

// ---------------------------------------------------------------------------------------------
// The result

bool ZyrMainWindow::CropWindowOnSave() const {
    auto* options = dynamic_cast<ZyrOptionsWindow*>(m_parts.optionsWindow);
    return !options || options->State().Current().cropWindowOnSave;
}

void ZyrMainWindow::saveResultImage() { saveResultImage(QString(), false); }
void ZyrMainWindow::saveResultImage(const QString& filePath) { saveResultImage(filePath, false); }

void ZyrMainWindow::saveResultImage(const QString& filePath, bool sendTo) {
    const RgbImagePtr master = m_pExposureSeries ? m_pExposureSeries->Master() : nullptr;
    if (!master || !m_document.pictureShown) return;
    // The options as applied now, read here on the GUI thread: the results folder (the dialog
    // then always starts there and remembers no folder) and the writer's compression; the
    // resolution is the series' master picture's, as the series read it with its metadata.
    Export::SWriterOptions writerOptions;
    QString resultsFolder;
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(m_parts.optionsWindow)) {
        const Options::SProgramOptions applied = options->State().Current();
        writerOptions = Export::WriterOptionsFrom(applied, -1);
        resultsFolder = applied.folders[3];
    }
    writerOptions.seriesMasterDpi = ExportPart().MasterDpi();
    auto crop = std::make_shared<SCropResult>();
    QString path = filePath;
    const bool asked = path.isEmpty();
    if (asked) {
        // The crop window first when the options ask for it and the post-processing dock is
        // shown: its crop, caption and size go to the writer; cancelling it saves nothing.
        if (m_parts.cropWindow && m_parts.cropWindow->IsBuilt() && m_parts.postProcessingDock &&
            m_parts.postProcessingDock->Widget()->isVisible() && CropWindowOnSave()) {
            *crop = m_parts.cropWindow->ShowCrop(0);
            if (crop->m_bRejected) return;
        }
        QString folder = resultsFolder.isEmpty() ? LastDialogPath() : resultsFolder;
        if (folder.isEmpty()) folder = QFileInfo(master->sourcePath).absolutePath();
        // The dialog preselects the format saved last and suggests the series' combined name
        // ("MyImage" without one) with the preselected ending.
        QString selected = Export::SaveFormatFilter(Export::ReadLastSavedFormat(m_strProgramHomePath));
        const QString defaultFilter = selected.isEmpty() ? QStringLiteral("Jpeg 8-Bit (*.jpg)") : selected;
        const QString suggestion =
            folder + '/' + ExportPart().CombinedName() + '.' + FilterExtensions(defaultFilter).first();
        const QString answer = m_prompts->SaveFile(Tr("Ergebnisbild speichern"), suggestion,
                                                   m_strSaveImageFilter, &selected);
        if (answer.isEmpty()) return;
        path = Export::ResultPathForFilter(answer, selected.isEmpty() ? defaultFilter : selected);
    }
    if (!CheckResultTarget(path)) return;
    if (!sendTo) Export::StoreLastSavedFormat(m_strProgramHomePath, path);
    if (m_pZyrStatistic) m_pZyrStatistic->AddValue("m_iImagesSaved", 1);
    const bool rememberFolder = asked && !sendTo && resultsFolder.isEmpty();
    WriteResultFile(
        path, writerOptions, crop,
        [this, path, rememberFolder](const QString& error) {
            if (error.isEmpty() && rememberFolder) StoreLastDialogPath(path);
        },
        sendTo);
}

bool ZyrMainWindow::CheckResultTarget(const QString& path) {
    const RgbImagePtr master = m_pExposureSeries ? m_pExposureSeries->Master() : nullptr;
    if (!master) return false;
    const Export::SResultFormat* format = Export::ResultFormatOf(path);
    MP_PictureSaveOptions saveOptions;
    saveOptions.sourcePath = master->sourcePath.toLocal8Bit().toStdString();
    saveOptions.format = format ? format->format : -1;
    const std::string target = Export::ResultTargetFile(path).toLocal8Bit().toStdString();
    MP_PictureResult check = format ? MP_CheckPictureTarget(target, saveOptions)
                                    : MP_PictureResult{MP_PictureStatus::UnsupportedFormat, "unknown ending"};
    // The result of a series is computed (no file of its own): it must not replace any of the
    // series' pictures either.
    for (int i = 0; check.ok() && i < m_pExposureSeries->Count(); ++i) {
        MP_PictureSaveOptions picture = saveOptions;
        picture.sourcePath = m_pExposureSeries->PicturePath(i).toLocal8Bit().toStdString();
        check = MP_CheckPictureTarget(target, picture);
    }
    if (!check.ok()) {
        *m_trace << check.message << std::endl;
        m_prompts->Tell(IPrompts::eCritical, Tr("Fehler"), PictureProblemText(check, path));
        emit resultSaved(path, false);
        return false;
    }
    return true;
}

void ZyrMainWindow::WithFullSizeResult(const QString& title,
                                       std::function<void(const SRgb48Image& result, QString* error)> use,
                                       std::function<void(const QString& error)> done) {
    const RgbImagePtr master = m_pExposureSeries ? m_pExposureSeries->Master() : nullptr;
    if (!master) {
        if (done) done(Tr("Das Ergebnisbild konnte nicht berechnet werden."));
        return;
    }
    const SBuiltInChainSettings settings = m_chainSettings;
    const SChainJob job = TakeChainJob(false);
    auto error = std::make_shared<QString>();
    m_pJobs->Start(
        title, 1, 500,
        [master, settings, job, error, use, kernelRunner = m_pKernelRunner, statistic = m_pZyrStatistic] {
            ZyrProgressThread::AddStep(kChainStep, false);
            CProgressRunner runner(*kernelRunner, kChainStep, 2);
            CStatisticChainObserver observer(statistic);
            RgbImagePtr result =
                RunChain(*master, job.chain ? *job.chain : MakeBuiltInChain(settings), &job.settings,
                         master->width, master->height, true, runner, error.get(), 0, 0, &observer);
            if (!result) {
                if (error->isEmpty()) *error = Tr("Das Ergebnisbild konnte nicht berechnet werden.");
                return;
            }
            use(*result, error.get());
        },
        [error, done] {
            if (done) done(*error);
        });
}

void ZyrMainWindow::WriteResultFile(const QString& path, const Export::SWriterOptions& writerOptions,
                                    std::shared_ptr<SCropResult> crop, std::function<void(const QString&)> after,
                                    bool sendTo) {
    const RgbImagePtr master = m_pExposureSeries ? m_pExposureSeries->Master() : nullptr;
    const QString masterPath = master ? master->sourcePath : QString();
    if (!crop) crop = std::make_shared<SCropResult>();
    const bool cropUsed = crop->m_Data.bCropUsed || !crop->m_Data.strText.isEmpty() || crop->m_Data.bScaleUsed;
    // In preview mode the result shown is computed on a reduced copy: saved as it is only when
    // the user says so; a target size from the crop window needs the full size anyway.
    RgbImagePtr previewResult;
    const std::shared_ptr<const CBuiltInChainRun::SOut> shown = m_pBuiltInChain ? m_pBuiltInChain->Last() : nullptr;
    if (master && shown && shown->result &&
        Export::AsksPreviewQuestion(m_pCommands->PreviewMode(), shown->result->width, master->width,
                                    crop->m_Data.bScaleUsed)) {
        const int answer = m_prompts->Ask(IPrompts::eQuestion, Tr("Warnung"), Tr(Export::PreviewQuestionText(sendTo)),
                                          {Tr("Ja"), Tr("Nein")}, 0);
        if (answer == 1) previewResult = shown->result;
    }
    // A 32-bit save while the exposure-series dock is shown fuses the series anew.
    std::function<bool(FIBITMAP*)> fuse = sendTo ? nullptr : ExportPart().FloatFusion();
    auto write = [path, writerOptions, crop, cropUsed, masterPath, fuse](const SRgb48Image& result, QString* error) {
        ZyrProgressThread::SendText(Export::kSaveStep, QCoreApplication::translate("ZyrMainWindow", "Speichern wird vorbereitet."), 0);
        Export::CErrorKeepingReport report;
        Export::SaveImageToFile(path, {result.pixels.data(), result.width, result.height, nullptr, fuse}, {},
                                writerOptions, cropUsed ? &crop->m_Data : nullptr, masterPath, report);
        if (!report.error.isEmpty()) *error = report.error;
    };
    auto done = [this, path, after](const QString& error) {
        if (!error.isEmpty() && !m_pJobs->Cancelled()) m_prompts->Tell(IPrompts::eCritical, Tr("Fehler"), error);
        if (after) after(error);
        emit resultSaved(Export::ResultTargetFile(path), error.isEmpty());
    };
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "Bild speichern");
    if (!previewResult) {
        WithFullSizeResult(title, write, done);
        return;
    }
    auto error = std::make_shared<QString>();
    m_pJobs->Start(
        title, 1, 500,
        [previewResult, write, error] {
            ZyrProgressThread::AddStep(Export::kSaveStep, false);
            write(*previewResult, error.get());
        },
        [error, done] { done(*error); });
}

void ZyrMainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FitStartPage();
    if (!m_pendingStartProblems.isEmpty()) {
        const QString text = m_pendingStartProblems.join('\n');
        m_pendingStartProblems.clear();
        QTimer::singleShot(0, this, [this, text] {
            m_prompts->Tell(IPrompts::eWarning, Tr("Hinweis"), text);
        });
    }
    m_pStartArguments->RunPending();
}

void ZyrMainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitStartPage();
}

void ZyrMainWindow::FitStartPage() {
    // With the preview hidden, the start page takes the whole height below the tool bars.
    if (m_pInfoDockWidgetStart && m_pInfoDockWidgetStart->isVisible() && !m_pImagePreview->isVisible())
        resizeDocks({m_pInfoDockWidgetStart}, {height()}, Qt::Vertical);
}

void ZyrMainWindow::closeEvent(QCloseEvent* event) {
    if (IsBusy()) {
        event->ignore();
        return;
    }
    // The same question as a new load asks, by the same rule.
    if (OffersToSave() && AskToSaveProject() < 0) {
        event->ignore();
        return;
    }
    // The layout is stored as the user sees it with the interface shown.
    if (m_bInterfaceHidden) {
        m_actions.value("showFullscreenAct")->setChecked(false);
        showFullscreenClicked();
    }
    SaveWindowState(true);
    m_pProjectPart->ClearUndo();
    QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<IMainWindow> CZyrMainWindowFactory::Create(int openClFlag,
                                                           const QStringList& arguments,
                                                           const QString& operatingSystem) {
    return std::make_unique<ZyrMainWindow>(openClFlag, arguments, operatingSystem);
}
