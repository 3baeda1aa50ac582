#include "mainwindow/PresetsPart.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "app/DialogBases.h"
#include "app/StartupFiles.h"
#include "info/Statistic.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OnlinePart.h"
#include "mainwindow/ProcessingCommands.h"
#include "mainwindow/BuiltInChain.h"
#include "mainwindow/SeriesAccess.h"
#include "mainwindow/ViewParts.h"
#include "mainwindow/WorkerJobs.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/Prompts.h"
#include "presets/catalogue/PresetsDock.h"

namespace PresetsPart {

namespace {

bool g_endStartUp = false;

QString Tr(const char* text) { return QCoreApplication::translate("ZyrPresetsDockWidget", text); }

// The add-on records of the main window's start check.
class CWindowAddons : public PresetCatalogue::IAddonRecords {
public:
    explicit CWindowAddons(std::vector<SAddonInformation> addons) : m_addons(std::move(addons)) {}
    int Count() const override { return static_cast<int>(m_addons.size()); }
    PresetCatalogue::SAddonRecord Record(int i) const override {
        const SAddonInformation& a = m_addons[size_t(i)];
        return {a.active, a.presets, a.ppXml};
    }

private:
    std::vector<SAddonInformation> m_addons;
};

}  // namespace

void SetEndStartUpWithoutPresets(bool on) { g_endStartUp = on; }

IPresetsDock* CreatePresetsDock(const QString& title, QWidget* parent, const QString& homePath,
                                ZyrStatistic* statistic, const QString& programDir) {
    ZyrPresetsDockWidget::SSetup setup;
    setup.systemFolder = PresetCatalogue::SystemFolder(
        programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir);
    setup.userFolder = homePath.isEmpty() ? Startup::ProgramHomePath() : homePath;
    auto* window = dynamic_cast<ZyrMainWindow*>(parent);
    // The records live as long as the program (the dock reads them once, while it is built).
    static CWindowAddons* addons = nullptr;
    delete addons;
    addons = new CWindowAddons(window ? window->Addons() : std::vector<SAddonInformation>());
    setup.addons = addons;
    setup.noPresets = [parent] {
        std::printf("No post-processing presets found in the program's settings folder\n");
        if (!g_endStartUp) return;
        ZyrPresetsDockWidget::ShowNoPresetsMessage(parent);
        std::exit(-1);
    };
    ZyrPresetsDockWidget::SHooks hooks;
    hooks.countUsage = [statistic](const char* counter) {
        if (statistic) statistic->AddValue(QString::fromLatin1(counter), 1);
    };
    // Until the window wires its prompts: the plain dialogs.
    hooks.askText = [](QWidget* p, const QString& t, const QString& label, QString& text) {
        ZyrInputDialog dialog(p, t, label, text, Tr("OK"), Tr("Abbrechen"));
        dialog.setStyleSheet("QPushButton{min-width:80px; min-height: 25px}");
        if (dialog.exec() != 1) return false;
        text = dialog.textValue();
        return true;
    };
    return new ZyrPresetsDockWidget(title, parent, setup, hooks);
}

void WirePresetsDock(ZyrMainWindow* window, IPresetsDock* part, IPrompts* prompts,
                     std::function<bool()> safetyQuestions) {
    auto* dock = dynamic_cast<ZyrPresetsDockWidget*>(part);
    if (!dock || !window) return;
    dock->Hooks().confirmationsOn = std::move(safetyQuestions);
    dock->Hooks().confirm = [prompts](QWidget*, const QString& title, const QString& text) {
        return prompts && prompts->Ask(IPrompts::eQuestion, title, text, {Tr("Ja"), Tr("Nein")}, 0) == 0;
    };
    dock->Hooks().reportFailure = [prompts](const QString& text) {
        if (prompts) prompts->Tell(IPrompts::eWarning, Tr("Voreinstellungen"), text);
    };
    // A chosen tile's chain becomes the expert dock's chain and the window's denoising runs it.
    QObject::connect(dock, &ZyrPresetsDockWidget::presetChosen, window,
                     [window](CPostProcessing* chain, ZyrPresetGroupBox* tile) {
                         ZyrPostProcessingDockWidget* post = window->PostDock();
                         if (!post || !chain) return;
                         post->SetPostProcessing(chain);
                         tile->m_bCalculated = true;
                         if (IProcessingChain* run = window->Commands().CurrentChain())
                             window->Commands().updatePostProcessing(run);
                     });
    // A deleted tile's chain must not stay with the expert dock: the first other tile's takes
    // its place.
    QObject::connect(dock, &ZyrPresetsDockWidget::presetRemoving, window, [window, dock](CPostProcessing* chain) {
        ZyrPostProcessingDockWidget* post = window->PostDock();
        if (!post || post->PostProcessing() != chain) return;
        for (int i = 0; i < dock->PresetCount(); ++i)
            if (&dock->GetPresetAt(i)->Chain() != chain) {
                post->SetPostProcessing(&dock->GetPresetAt(i)->Chain());
                return;
            }
    });
    // Thumbnails: the chain over the picture reduced once to the tile's size, on the GUI thread
    // between the window's own jobs (the chain work buffers are the program's one set, so a
    // thumbnail never runs while a job may use them).
    struct SThumbnailSource {
        RgbImagePtr master;
        RgbImagePtr small;
        std::shared_ptr<IKernelRunner> runner = MakeChainRunner(false);
    };
    auto source = std::make_shared<SThumbnailSource>();
    dock->Hooks().renderThumbnail = [window, source](const CPostProcessing& chain,
                                                     QSize size) -> std::optional<QPixmap> {
        if (window->Jobs().IsBusy() || window->IsBusy()) return std::nullopt;
        ISeriesAccess* series = window->Series();
        const RgbImagePtr master = series ? series->Master() : nullptr;
        if (!master) return std::nullopt;
        QString error;
        if (source->master != master) {
            source->small = ScaleIntoBox(*master, size.width(), size.height(), &error);
            source->master = master;
        }
        if (!source->small) return QPixmap();
        const ZyrMainWindow::SChainJob job = window->TakeChainJob(true);
        const RgbImagePtr out = RunChain(*source->small, chain, &job.settings, source->small->width,
                                         source->small->height, true, *source->runner, &error,
                                         master->width, master->height);
        return out ? QPixmap::fromImage(DisplayImageOf(*out)) : QPixmap();
    };
    dock->SetShopPage(window ? window->HomepageUrl() : QString());
    dock->Hooks().openPage = [window](const QString&) {
        if (window && window->Online()) window->Online()->OpenHomepage();
    };
}

}  // namespace PresetsPart
