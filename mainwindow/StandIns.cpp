#include "mainwindow/StandIns.h"
#include "mainwindow/ExposureDockPart.h"
#include "mainwindow/ViewerParts.h"
#include "mainwindow/TimelineDockPart.h"

#include <QCoreApplication>
#include "mainwindow/InfoParts.h"
#include "mainwindow/CropWindowPart.h"
#include "mainwindow/ComparePart.h"

#include <QLabel>

#include "mainwindow/ViewParts.h"
#include "mainwindow/MainWindow.h"
#include "raw/module/RawModule.h"
#include "app/Shortcuts.h"
#include "colormodule/ImageView.h"
#include "mainwindow/PainterPart.h"
#include "mainwindow/GeometryPart.h"
#include "mainwindow/PresetsPart.h"
#include "raw/module/RawModulePipeline.h"

#include "app/StartupFiles.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "painter/stencil/StencilPainter.h"
#include "pipeline/widgets/OperatorListsPanel.h"
#include "presets/options/OptionsWindow.h"
#include "presets/operators/OperatorDock.h"
#include "presets/pickers/PictureButtonPicker.h"
#include "presets/pickers/StyleSelectWindow.h"
#include "presets/pickers/TextureSelector.h"
#include "raw/importoptions/RawDevelopmentWindow.h"
#include "mainwindow/BatchPart.h"
#include "mainwindow/BenchmarkPart.h"

IExposureDock* CWindowFactory::CreateExposureDock(const QString& title, QWidget* parent) {
    return new CExposureDockPart(title, parent);
}

IOperatorDock* CWindowFactory::CreateOperatorDock(const QString& title, QWidget* parent) {
    return new ZyrOperatorDockWidget(title, parent);
}

IExifDock* CWindowFactory::CreateExifDock(const QString& title, QWidget* parent) {
    return new CExifDockPart(title, parent);
}

IHistogramDock* CWindowFactory::CreateHistogramDock(const QString& title, QWidget* parent) {
    return new CHistogramDockPart(title, parent);
}

IPostProcessingDock* CWindowFactory::CreatePostProcessingDock(const QString& title, QWidget* parent) {
    // Gets the program's home path from Startup, not the per-user folder in m_strHomePath, and a
    // null third argument.
    return new ZyrPostProcessingDockWidget(title, parent, nullptr, Startup::ProgramHomePath());
}

IPresetsDock* CWindowFactory::CreatePresetsDock(const QString& title, QWidget* parent) {
    // Built by PresetsPart with the per-user folder and the usage counters, both empty or null if
    // SetInfoContext has not run yet.
    return PresetsPart::CreatePresetsDock(title, parent, m_strHomePath, m_pStatistic);
}

ICompareDock* CWindowFactory::CreateCompareDock(const QString& title, QWidget* parent) {
    return new CCompareDockPart(title, parent);
}

ITimelineDock* CWindowFactory::CreateTimelineDock(const QString& title, QWidget* parent) {
    return new CTimelineDockPart(title, parent);
}

IOptionsWindow* CWindowFactory::CreateOptionsWindow(QWidget* parent) {
    return new ZyrOptionsWindow(parent);
}

IWelcomeWindow* CWindowFactory::CreateWelcomeWindow(QWidget* parent) {
    // The welcome text arrives later (download); until then the page is empty.
    return new CWelcomePart(QString(), m_strHomePath, parent);
}

IRawDevelopmentWindow* CWindowFactory::CreateRawDevelopmentWindow(QWidget* parent) {
    return new ZyrRAWDevelopmentWindow(parent, m_strHomePath);
}

IAboutWindow* CWindowFactory::CreateAboutWindow(QWidget* parent) {
    return new TStandInDialog<IAboutWindow>(parent);
}

IShortcutWindow* CWindowFactory::CreateShortcutWindow(QWidget* parent) {
    return new CShortcutPart(parent, m_strHomePath);
}

IRawformatWindow* CWindowFactory::CreateRawformatWindow(QWidget* parent) {
    return new CRawformatPart(parent, m_strHomePath);
}

ITMStyleWindow* CWindowFactory::CreateTMStyleWindow(QWidget* parent) {
    return new ZyrTMStyleWindow(parent);
}

IGrainDefaultWindow* CWindowFactory::CreateGrainDefaultWindow(QWidget* parent) {
    return new CGrainDefaultPart(parent);
}

IGradientWindow* CWindowFactory::CreateGradientWindow(QWidget* parent) {
    return new ZyrGradientWindow(parent);
}

IStyleSelectWindow* CWindowFactory::CreateStyleSelectWindow(QWidget* parent) {
    return new ZyrStyleSelectWindow(parent);
}

IPanoramaView* CWindowFactory::CreatePanoramaView(QWidget* parent) {
    return new CPanoramaViewPart(parent);
}

IHistoryView* CWindowFactory::CreateHistoryView(QWidget* parent) {
    return new CHistoryViewPart(parent);
}

IAlgorithmBrowser* CWindowFactory::CreateAlgorithmBrowser(QWidget* parent) {
    return new CAlgorithmBrowserPart(parent);
}

IGeometryPainter* CWindowFactory::CreateGeometryPainter(QWidget* parent) {
    return CreateGeometryPainterPart(parent);
}

IStencilPainter* CWindowFactory::CreateStencilPainter(QWidget* parent) {
    return new CStencilPainter(parent);
}

ISequencePlayer* CWindowFactory::CreateSequencePlayer(QWidget* parent) {
    return new CSequencePlayerPart(parent);
}

// The RAW adjust window on the main window's current series (its master picture's size).
class CRawModulePart : public CRawModule, public IRawModule {
public:
    using CRawModule::CRawModule;
    QWidget* Widget() override { return this; }
    // The interface's Open maps onto the module's own Show.
    void Open() override { Show(); }
};

IRawModule* CWindowFactory::CreateRawModule(QWidget* parent) {
    // qobject_cast gives null when the parent is not the main window; then the facts lambda
    // answers nullopt, the pipeline sees no series, and no apply connection is made.
    auto* window = qobject_cast<ZyrMainWindow*>(parent);
    // Evaluated on every call, so the module always sees the window's current series. It answers
    // nullopt when there is no series, the series is empty, or there is no master; for example,
    // three pictures with a 6000×4000 master give {3, QSize(6000, 4000)}.
    auto* part = new CRawModulePart(parent, [window]() -> std::optional<SRawModuleSeriesFacts> {
        ISeriesAccess* series = window ? window->Series() : nullptr;
        const RgbImagePtr master = series && series->Count() > 0 ? series->Master() : nullptr;
        if (!master) return std::nullopt;
        return SRawModuleSeriesFacts{series->Count(), QSize(master->width, master->height)};
    });
    // "Anwenden" develops the series as a job of the window on the copied values.
    if (window) QObject::connect(part, &CRawModule::SigApply, window, &ZyrMainWindow::StartRawDevelopment);
    // The pipeline reaches the series only through this lambda, which answers null when the window
    // has no series or its series is not an exposure series.
    part->SetPipeline(std::make_unique<CRawModuleSeriesPipeline>([window]() -> CExposureSeries* {
        ISeriesAccess* series = window ? window->Series() : nullptr;
        return series ? series->ExposureSeries() : nullptr;
    }));
    // The program's pipette over the preview; the preview's keys of the group "RawModule".
    part->m_pImage->SetPickCursors(ColorModule::PipetteCursor(), QCursor(Qt::CrossCursor));
    // A registry read from the default shortcut file in the executable's folder, used only for
    // this registration.
    CShortcutRegistry shortcuts(CShortcutRegistry::DefaultFile(QCoreApplication::applicationDirPath()));
    part->RegisterShortcuts(&shortcuts);
    return part;
}

ISelectivePainter* CWindowFactory::CreateSelectivePainter(QWidget* parent) {
    return CreateSelectivePainterWindow(parent);
}

ISRCompareWindow* CWindowFactory::CreateSRCompareWindow(QWidget* parent) {
    return new CCompareWindowPart(parent);
}

ITextureSelector* CWindowFactory::CreateTextureSelector(QWidget* parent) {
    return new CTextureSelector(parent);
}

IStatisticWindow* CWindowFactory::CreateStatisticWindow(QWidget* parent) {
    // Receives the usage counters, which stay null until SetInfoContext has set them.
    return new CStatisticPart(parent, m_pStatistic);
}

IBenchmarkWindow* CWindowFactory::CreateBenchmarkWindow(QWidget* parent) {
    // The parent is passed twice: once as the dialog's parent and once as the main window, which
    // is null when the parent is not a ZyrMainWindow.
    return new CBenchmarkPart(parent, qobject_cast<ZyrMainWindow*>(parent));
}

ICropWindow* CWindowFactory::CreateCropWindow(QWidget* parent) {
    return new CCropWindowPart(parent);
}

IBatchWindow* CWindowFactory::CreateBatchWindow(QWidget* parent) {
    // The batch window works from the per-user folder set by SetInfoContext.
    return new CBatchWindowPart(parent, m_strHomePath);
}

IPresetCombineWindow* CWindowFactory::CreatePresetCombineWindow(QWidget* parent) {
    return PresetsPart::CreatePresetCombineWindow(parent);
}
