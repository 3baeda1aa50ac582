/*
 * Connects the presets dock to the main window. It creates the dock with its folders, add-on
 * records and fallback hooks, then wires its confirmations, file dialogs, thumbnails and chosen or
 * removed presets, and runs the preset browser and the HTML gallery. Both runs read the shown
 * tiles' chains, the master picture and the chain settings on the GUI thread, run each chain in a
 * worker job through PresetGallery::RunGallery, and take the results on the GUI thread in the
 * job's done callback. Stopping a run goes through shared hooks that put the question on the GUI
 * thread while the worker blocks. Thumbnails share one source that caches the master picture
 * reduced per tile size and drops the cache when the picture changes.
 */
#include "mainwindow/PresetsPart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>
#include <climits>
#include <map>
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
#include "app/Progress.h"
#include "engine/core/EngineState.h"
#include "mainwindow/export/ResultWriter.h"
#include "mainwindow/export/SaveCommand.h"
#include "mainwindow/output/DialogMemory.h"
#include "model/Exposure.h"
#include "presets/catalogue/PresetCombineWindow.h"
#include "presets/catalogue/PresetExchange.h"
#include "presets/catalogue/PresetGallery.h"
#include "presets/options/OptionsWindow.h"
#include "views/AlgorithmBrowser.h"

namespace PresetsPart {

namespace {

// When set, the dock's no-presets hook shows its message and ends the program; otherwise it only
// prints a line.
bool g_endStartUp = false;
// While empty, the gallery uses QFileDialog to pick its folder, QDesktopServices to open the
// finished page and the browser's own exec for its run.
std::function<QString(QWidget*, const QString&)> g_chooseFolder;
std::function<void(const QUrl&)> g_openPage;
std::function<int(ZyrAlgorithmBrowser&)> g_runBrowser;

QString Tr(const char* text) { return QCoreApplication::translate("ZyrPresetsDockWidget", text); }

// The add-on records of the main window's start check.
class CWindowAddons : public PresetCatalogue::IAddonRecords {
public:
    // The records are taken by value, so later changes to the window's list do not reach the dock.
    explicit CWindowAddons(std::vector<SAddonInformation> addons) : m_addons(std::move(addons)) {}
    int Count() const override { return static_cast<int>(m_addons.size()); }
    PresetCatalogue::SAddonRecord Record(int i) const override {
        // i must lie in 0..Count()-1, since the vector is indexed without a check.
        const SAddonInformation& a = m_addons[size_t(i)];
        return {a.active, a.presets, a.ppXml};
    }

private:
    std::vector<SAddonInformation> m_addons;
};

// The progress step of the browser's and the gallery's pictures.
constexpr int kPresetRunStep = 5;

// The shown tiles' chains (copies, so the job never reads a tile) in list order.
struct SShownPresets {
    std::vector<std::shared_ptr<const CPostProcessing>> chains;
    QStringList names;
    std::vector<int> tiles;
    int selectedTile = -1;  // the last highlighted tile, -1 none
};

// Every tile is visited in order, and the highlighted one is recorded even when it is hidden or
// past max. Only shown tiles are taken, up to max. Example: max 2, tile 0 hidden, tiles 1 to 3
// shown, tile 3 highlighted gives tiles {1,2} and selectedTile 3, so no collected tile matches and
// the browser's reference stays 0.
SShownPresets CollectShown(const ZyrPresetsDockWidget& dock, int max) {
    SShownPresets out;
    for (int i = 0; i < dock.PresetCount(); ++i) {
        const ZyrPresetGroupBox* t = dock.GetPresetAt(i);
        if (t->IsHighlighted()) out.selectedTile = i;
        if (!t->m_bShown || int(out.tiles.size()) >= max) continue;
        out.chains.push_back(std::make_shared<const CPostProcessing>(t->Chain()));
        out.names << t->Chain().GetTranslatedCategoryAndName();
        out.tiles.push_back(i);
    }
    return out;
}

// Escape (or the progress window's cancel) during a run: the question on the GUI thread, the
// worker waiting for the answer. The clock of the run is held meanwhile (RunGallery).
struct SStopState {
    // Set once a cancel from the progress window has been handled by clearEscape. After that,
    // escapePressed stops treating the still-pending cancel request as a new press, so a "No"
    // answer lets the run go on.
    std::atomic<bool> cancelAnswered{false};
};

PresetGallery::SGalleryRun StopHooks(ZyrMainWindow* window, IPrompts* prompts, int mode,
                                     std::shared_ptr<SStopState> state) {
    PresetGallery::SGalleryRun run;
    run.escapePressed = [state] {
        return MP_UI_GetEscapePressed() != 0 || (ZyrProgressThread::CancelRequested() && !state->cancelAnswered);
    };
    run.clearEscape = [state] {
        MP_UI_SetEscapePressed(0);
        if (ZyrProgressThread::CancelRequested()) {
            state->cancelAnswered = true;
            MP_UI_SetAbort(0);
        }
    };
    // The question runs on the window's thread through a BlockingQueuedConnection, so the worker
    // waits for the answer. The captured reference to stop stays valid because the call does not
    // return until the lambda has run. This hook must only be called from a worker thread, since a
    // blocking queued call on the window's own thread deadlocks.
    run.askStop = [window, prompts, mode] {
        bool stop = false;
        QMetaObject::invokeMethod(
            window,
            [&stop, prompts, mode] {
                MP_UI_SetGalleryMode(0);
                // With no prompts the answer counts as stop. Button 1 ("Nein") is the default, and
                // only answer 0 stops; on "No" the gallery mode cleared above is set back to mode.
                stop = !prompts || prompts->Ask(IPrompts::eQuestion, Tr("Berechnung abbrechen?"),
                                                Tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?"),
                                                {Tr("Ja"), Tr("Nein")}, 1) == 0;
                if (!stop) MP_UI_SetGalleryMode(mode);
            },
            Qt::BlockingQueuedConnection);
        return stop;
    };
    // The same fraction goes to the UI's gallery progress and to the progress window's step, and
    // the elapsed milliseconds are narrowed to float.
    run.progress = [](float p, double ms) {
        MP_UI_SetGalleryProgress(p);
        MP_UI_SetGalleryElapsedTime(float(ms));
        ZyrProgressThread::SendProgress(kPresetRunStep, p);
    };
    return run;
}

// What both runs take on the GUI thread before the job starts.
struct SRunSource {
    RgbImagePtr master;
    bool preview = true;
    int boxWidth = 0, boxHeight = 0;
    SChainRunSettings settings;
};

// Everything the worker needs is read here on the GUI thread, so the job never touches the window.
// Without a series the master is null and both runs end before starting a job.
SRunSource TakeRunSource(ZyrMainWindow* window, bool preview) {
    SRunSource s;
    ISeriesAccess* series = window->Series();
    s.master = series ? series->Master() : nullptr;
    s.preview = preview;
    s.boxWidth = window->ChainSettings().previewBoxWidth;
    s.boxHeight = window->ChainSettings().previewBoxHeight;
    s.settings = window->TakeChainJob(preview).settings;
    return s;
}

// The picture the presets run over (worker): reduced into the preview box, or the full picture.
RgbImagePtr RunImage(const SRunSource& s, QString* error) {
    if (!s.master) return nullptr;
    // When preview is off, the master pointer itself is returned, not a copy. ScaleIntoBox returns
    // null and fills error on failure.
    return s.preview ? ScaleIntoBox(*s.master, s.boxWidth, s.boxHeight, error) : s.master;
}

RgbImagePtr RunPreset(const SRunSource& s, const SRgb48Image& image, const CPostProcessing& chain,
                      IKernelRunner& runner, QString* error) {
    // s.master is dereferenced for its size, so it must be non-null. Both callers reach this only
    // after RunImage returned a picture, which requires a master.
    return RunChain(image, chain, &s.settings, image.width, image.height, true, runner, error, s.master->width,
                    s.master->height);
}

void ResumeThumbnails(ZyrPresetsDockWidget* dock) {
    // A hidden dock keeps its thumbnail timer stopped.
    if (dock->isVisible()) dock->SetThumbnailTimerRunning(true);
}

void RunPresetBrowser(ZyrMainWindow* window, ZyrPresetsDockWidget* dock, IPrompts* prompts,
                      const std::function<bool()>& safety) {
    // Nothing runs without prompts or while the window's job list is busy.
    if (!prompts || window->Jobs().IsBusy()) return;
    auto shown = std::make_shared<SShownPresets>(CollectShown(*dock, PresetGallery::kMaxBrowserPresets));
    const int n = int(shown->tiles.size());
    if (n == 0) {
        prompts->Tell(IPrompts::eInformation, Tr("Leere Auswahl"), Tr("Aktuell sind keine Voreinstellungen ausgewählt"));
        return;
    }
    // The many-presets question is asked only when safety questions are on and more than
    // kAskAbovePresets tiles are shown. "Ja" is the default, and any other answer cancels.
    if (safety && safety() && n > PresetGallery::kAskAbovePresets &&
        prompts->Ask(IPrompts::eQuestion, Tr("Viele Bilder zur Berechnung"),
                     Tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich "
                        "berechnen lassen?"),
                     {Tr("Ja"), Tr("Nein")}, 0) != 0)
        return;
    const SRunSource source = TakeRunSource(window, true);
    if (!source.master) return;
    // Thumbnail creation stops before the run, and each exit of the done callback except a project
    // reset restarts it through ResumeThumbnails.
    dock->StopPreviewCreation();
    // The browser runs in gallery mode 1 and the gallery in mode 2. The same value goes to
    // StopHooks so that a declined stop question restores it.
    MP_UI_SetGalleryMode(1);
    MP_UI_SetGalleryElapsedTime(0);
    MP_UI_SetEscapePressed(0);
    const bool half = PresetGallery::BrowserHalfSize(n);
    struct SPicture {
        std::vector<uint8_t> rgb;
        int width = 0, height = 0;
    };
    // There is one slot per shown tile, written by index on the worker. The GUI reads the slots
    // only in the done callback, after the job ended.
    auto pictures = std::make_shared<std::vector<SPicture>>(size_t(n));
    auto result = std::make_shared<PresetGallery::SGalleryResult>();
    PresetGallery::SGalleryRun run = StopHooks(window, prompts, 1, std::make_shared<SStopState>());
    run.withOriginal = false;
    run.names = shown->names;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // The window's runner: the OpenCL device when start-up found one.
    const std::shared_ptr<IKernelRunner> runner = window->SharedKernelRunner();
    window->Jobs().Start(
        Tr("Voreinstellungs-Browser"), 1, 0,
        [run, source, shown, pictures, result, half, runner]() mutable {
            ZyrProgressThread::AddStep(kPresetRunStep, false);
            QString error;
            const RgbImagePtr image = RunImage(source, &error);
            if (!image) return;
            // The lambda captures image and error by reference; both live until RunGallery returns
            // inside this job. k indexes the shown chains.
            run.writePicture = [&](int k, const QString&) {
                const RgbImagePtr out = RunPreset(source, *image, *shown->chains[size_t(k)], *runner, &error);
                if (!out) return false;
                SPicture& p = (*pictures)[size_t(k)];
                p.rgb = PresetGallery::BrowserPicture(out->pixels.data(), out->width, out->height, half, &p.width,
                                                      &p.height);
                return true;  // a picture without memory stays an empty tile
            };
            *result = PresetGallery::RunGallery(run);
        },
        [window, dock, shown, pictures, result, started] {
            MP_UI_SetGalleryMode(0);
            MP_UI_SetEscapePressed(0);
            std::printf("Create Images: %lld ms\n", static_cast<long long>(started->elapsed()));
            std::fflush(stdout);
            auto* browser = dynamic_cast<ZyrAlgorithmBrowser*>(window->Parts().algorithmBrowser);
            // Only the pictures RunGallery finished are shown. Example: stopped after 7 of 20
            // gives 7 tiles with names mid(0, 7).
            const int count = result->done;
            if (!browser || count == 0) {
                ResumeThumbnails(dock);
                return;
            }
            int reference = 0;
            for (int i = 0; i < count; ++i) {
                const SPicture& p = (*pictures)[size_t(i)];
                if (!p.rgb.empty()) browser->SetTileImage(p.rgb.data(), i, p.width, p.height);
                // The reference is the browser position of the last highlighted tile, or 0 when
                // that tile was not among the first count.
                if (shown->tiles[size_t(i)] == shown->selectedTile) reference = i;
            }
            pictures->clear();
            browser->SetTileCount(count);
            browser->SetTileNames(shown->names.mid(0, count));
            browser->SetReferenceTile(reference);
            int chosen = -1;
            if (g_runBrowser) {
                chosen = g_runBrowser(*browser);
            } else {
                browser->exec();
                chosen = browser->ChosenTile();
            }
            if (chosen == -2) return;  // a project reset closed it
            if (chosen >= 0 && chosen < count) {
                // The chosen browser position maps back through tiles to the dock's own index.
                dock->SelectPreset(dock->GetPresetAt(shown->tiles[size_t(chosen)]));
                dock->ScrollToSelectedPreset();
            }
            // Closed without a choice: the selected preset was never changed and stays applied.
            ResumeThumbnails(dock);
        });
}

void RunPresetGallery(ZyrMainWindow* window, ZyrPresetsDockWidget* dock, IPrompts* prompts,
                      const std::function<bool()>& safety) {
    // The counter grows on each click, even when the run then does not start.
    if (ZyrStatistic* statistic = window->StatisticCounters()) statistic->AddValue("m_iPresetGalleryCreated", 1);
    if (!prompts || window->Jobs().IsBusy()) return;
    ISeriesAccess* series = window->Series();
    if (!series || !series->Master()) {
        prompts->Tell(IPrompts::eInformation, Tr("Leere Auswahl"), Tr("Es ist kein Bild geladen."));
        return;
    }
    bool preview = window->Commands().PreviewMode();
    // The user is asked only when safety questions are on and the commands are not already in
    // preview mode; "Ja", the default, means preview size.
    if (safety && safety() && !preview)
        preview = prompts->Ask(IPrompts::eQuestion, Tr("Vorschaumodus?"),
                               Tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?"), {Tr("Ja"), Tr("Nein")},
                               0) == 0;
    const QString start = Output::GetLastSaveFormatValue(window->GetProgramHomePath(), "lastDialogPath");
    const QString folder = g_chooseFolder ? g_chooseFolder(dock, start)
                                          : QFileDialog::getExistingDirectory(dock, Tr("Speicherpfad auswählen"), start,
                                                                              QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) return;

    const QString product = QCoreApplication::translate("Program", "VERSION_NAME QUIETRA");
    // The gallery folder is named from the product name and the current time. The pictures go to
    // images/<category>/ under it, and the page lies beside them as <category>.html.
    const QString name = PresetGallery::GalleryName(product, QDateTime::currentDateTime());
    const QString category = PresetGallery::GalleryCategory(dock->GetCheckedCategoryText());
    const QString galleryFolder = QDir(folder).filePath(name);
    const QString imageFolder = galleryFolder + QStringLiteral("/images/") + category + '/';
    // mkpath creates every missing parent folder as well.
    if (!QDir().mkpath(imageFolder)) {
        prompts->Tell(IPrompts::eWarning, Tr("Fehler"),
                      Tr("Der Ordner konnte nicht angelegt werden: %1").arg(QDir::toNativeSeparators(imageFolder)));
        return;
    }
    // INT_MAX lets the gallery take every shown tile, unlike the browser's cap.
    auto shown = std::make_shared<SShownPresets>(CollectShown(*dock, INT_MAX));
    const SRunSource source = TakeRunSource(window, preview);
    Export::SWriterOptions writerOptions;
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(window->Parts().optionsWindow))
        writerOptions = Export::WriterOptionsFrom(options->State().Current(), -1);
    // This is set after the options, so it holds whatever the options gave.
    writerOptions.seriesMasterDpi = -1;
    PresetGallery::SGalleryPage page;
    page.title = QStringLiteral("%1 %2").arg(product, QCoreApplication::translate("Program", "EDITION_NAME QUIETRA"));
    page.galleryWord = Tr("Gallery");
    page.category = category;
    page.cameraWord = Tr("Kamera");
    page.isoWord = Tr("ISO");
    page.createdWith = Tr("created with");
    page.homePage = window->HomepageUrl();
    if (const CExposureSeries* model = series->ExposureSeries())
        if (const CExposure* master = model->Master()) {
            page.cameraModel = master->m_sModel.trimmed();
            // A negative ISO from the exposure is shown as 0.
            page.iso = std::max(0, int(master->m_iIso));
        }

    dock->StopPreviewCreation();
    MP_UI_SetGalleryMode(2);
    MP_UI_SetEscapePressed(0);
    MP_UI_SetGalleryElapsedTime(0);
    auto result = std::make_shared<PresetGallery::SGalleryResult>();
    auto errors = std::make_shared<QStringList>();
    PresetGallery::SGalleryRun run = StopHooks(window, prompts, 2, std::make_shared<SStopState>());
    run.names = shown->names;
    // The gallery keeps the run's default for withOriginal, unlike the browser. A writePicture
    // call with k below zero stands for the unprocessed run picture, which is written like the
    // presets' results.
    run.originalWord = Tr("Originalbild");
    const std::shared_ptr<IKernelRunner> runner = window->SharedKernelRunner();
    window->Jobs().Start(
        Tr("HTML-Galerie"), 1, 0,
        [run, source, shown, result, errors, imageFolder, writerOptions, runner]() mutable {
            ZyrProgressThread::AddStep(kPresetRunStep, false);
            QString error;
            const RgbImagePtr image = RunImage(source, &error);
            if (!image) {
                *errors << error;
                return;
            }
            run.writePicture = [&](int k, const QString& file) {
                const RgbImagePtr out =
                    k < 0 ? image : RunPreset(source, *image, *shown->chains[size_t(k)], *runner, &error);
                if (!out) return false;
                Export::CErrorKeepingReport report;
                const Export::EWriteStatus status = Export::SaveImageToFile(
                    imageFolder + file, {out->pixels.data(), out->width, out->height, nullptr}, std::nullopt,
                    writerOptions, nullptr, source.master->sourcePath, report);
                // Every failed write adds its error text, and the done callback shows at most the
                // first five.
                if (status != Export::EWriteStatus::Ok) *errors << report.error;
                return status == Export::EWriteStatus::Ok;
            };
            *result = PresetGallery::RunGallery(run);
        },
        [window, dock, prompts, page, result, errors, galleryFolder, category]() mutable {
            MP_UI_SetGalleryMode(0);
            MP_UI_SetEscapePressed(0);
            ResumeThumbnails(dock);
            page.date = QDate::currentDate();
            page.entries = result->entries;
            const QString pagePath = QDir(galleryFolder).filePath(category + QStringLiteral(".html"));
            if (!errors->isEmpty())
                prompts->Tell(IPrompts::eWarning, Tr("Fehler"), errors->mid(0, 5).join('\n'));
            // The page is written even after picture errors. A failed write ends before the page
            // is opened.
            if (!PresetGallery::WritePage(pagePath, PresetGallery::PageText(page))) {
                prompts->Tell(IPrompts::eWarning, Tr("Fehler"),
                              Tr("Die Galerie-Seite konnte nicht geschrieben werden: %1")
                                  .arg(QDir::toNativeSeparators(pagePath)));
                return;
            }
            const QUrl url = QUrl::fromLocalFile(pagePath);
            if (g_openPage)
                g_openPage(url);
            else
                QDesktopServices::openUrl(url);
        });
}

}  // namespace

// An empty function restores the default for each of these three hooks.
void SetGalleryFolderChooser(std::function<QString(QWidget*, const QString&)> choose) {
    g_chooseFolder = std::move(choose);
}
void SetPageOpener(std::function<void(const QUrl&)> open) { g_openPage = std::move(open); }
void SetBrowserRunner(std::function<int(ZyrAlgorithmBrowser&)> run) { g_runBrowser = std::move(run); }

IPresetCombineWindow* CreatePresetCombineWindow(QWidget* parent) {
    // Without a main window or presets dock, the combination window is built with a null dock.
    auto* window = qobject_cast<ZyrMainWindow*>(parent);
    auto* dock = window ? dynamic_cast<ZyrPresetsDockWidget*>(window->Parts().presetsDock) : nullptr;
    return new ZyrPresetCombineWindow(parent, dock);
}

void SetEndStartUpWithoutPresets(bool on) { g_endStartUp = on; }

void NoteCurrentChainEdited(ZyrMainWindow* window) {
    auto* dock = window ? dynamic_cast<ZyrPresetsDockWidget*>(window->Parts().presetsDock) : nullptr;
    ZyrPostProcessingDockWidget* post = window ? window->PostDock() : nullptr;
    CPostProcessing* chain = post ? post->PostProcessing() : nullptr;
    // The expert dock marks each edit of its chain's operators or denoising this way.
    if (!dock || !chain || !chain->m_bThumbnailOutdated) return;
    // The flag is cleared before the dock is told, so each edit reaches the dock once until the
    // expert dock sets the flag again.
    chain->m_bThumbnailOutdated = false;
    dock->NoteChainEdited(chain);
}

IPresetsDock* CreatePresetsDock(const QString& title, QWidget* parent, const QString& homePath,
                                ZyrStatistic* statistic, const QString& programDir) {
    ZyrPresetsDockWidget::SSetup setup;
    setup.systemFolder = PresetCatalogue::SystemFolder(
        programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir);
    setup.userFolder = homePath.isEmpty() ? Startup::ProgramHomePath() : homePath;
    auto* window = dynamic_cast<ZyrMainWindow*>(parent);
    // The records live as long as the program (the dock reads them once, while it is built).
    static CWindowAddons* addons = nullptr;
    // Each call replaces the previous record set with the window's current list, or an empty list
    // when the parent is not the main window.
    delete addons;
    addons = new CWindowAddons(window ? window->Addons() : std::vector<SAddonInformation>());
    setup.addons = addons;
    setup.noPresets = [parent] {
        std::printf("No post-processing presets found in the program's settings folder\n");
        if (!g_endStartUp) return;
        // Only with SetEndStartUpWithoutPresets(true) does a missing preset set show the message
        // and end the program with -1; otherwise the dock is built empty.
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
        // Only an accepted dialog (result 1) writes the text back; otherwise text stays as it was.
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
    dock->Hooks().confirmationsOn = safetyQuestions;
    // Without prompts every confirmation is refused. "Ja" is the default, and only answer 0
    // confirms.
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
                         // The denoising runs again only when the commands have a current chain.
                         if (IProcessingChain* run = window->Commands().CurrentChain())
                             window->Commands().updatePostProcessing(run);
                     });
    // A deleted tile's chain must not stay with the expert dock: the first other tile's takes
    // its place.
    QObject::connect(dock, &ZyrPresetsDockWidget::presetRemoving, window, [window, dock](CPostProcessing* chain) {
        ZyrPostProcessingDockWidget* post = window->PostDock();
        // Nothing happens unless the removed chain is the one the expert dock holds. The first
        // tile holding a different chain replaces it.
        if (!post || post->PostProcessing() != chain) return;
        for (int i = 0; i < dock->PresetCount(); ++i)
            if (&dock->GetPresetAt(i)->Chain() != chain) {
                post->SetPostProcessing(&dock->GetPresetAt(i)->Chain());
                return;
            }
    });
    // Thumbnails: the chain over the picture reduced once to the tile's size. The dock's tick
    // makes them as the job runner's background work, one at a time and only while the window
    // has no job of the user's (the chain's work buffers are the program's one set, so no other
    // thread may run a chain meanwhile); the chain and the settings are copied here. The
    // combination window's tiles and the selected tile after a recalculation are made at once
    // on the GUI thread, after a background thumbnail under way has finished.
    struct SThumbnailSource {
        RgbImagePtr master;
        // The picture reduced once per thumbnail size (the dock's tiles, the combination
        // window's larger result tile).
        std::map<std::pair<int, int>, RgbImagePtr> small;
        // The thumbnails use their own runner, made once per wiring, not the window's shared
        // kernel runner used by the browser and the gallery.
        std::shared_ptr<IKernelRunner> runner = MakeChainRunner(false);
        // The current picture; a new one empties the reduced pictures.
        RgbImagePtr Current(ZyrMainWindow* window) {
            ISeriesAccess* series = window->Series();
            const RgbImagePtr m = series ? series->Master() : nullptr;
            // Pointers are compared, so any new picture object empties the cache, even one with
            // the same content.
            if (m != master) {
                small.clear();
                master = m;
            }
            return m;
        }
    };
    auto source = std::make_shared<SThumbnailSource>();
    dock->Hooks().renderThumbnail = [window, source](const CPostProcessing& chain,
                                                     QSize size) -> std::optional<QPixmap> {
        // std::nullopt means no thumbnail for now, because a job or the window is busy or there is
        // no picture. An empty pixmap means the reduction or the chain failed. Pending background
        // work is awaited first, so only one chain runs at a time.
        if (window->Jobs().IsBusy() || window->IsBusy()) return std::nullopt;
        const RgbImagePtr master = source->Current(window);
        if (!master) return std::nullopt;
        window->Jobs().WaitBackgroundWork();
        QString error;
        // operator[] inserts an empty entry that the first use fills. A failed reduction leaves it
        // empty, and it is tried again on the next call.
        RgbImagePtr& small = source->small[{size.width(), size.height()}];
        if (!small) small = ScaleIntoBox(*master, size.width(), size.height(), &error);
        if (!small) return QPixmap();
        const ZyrMainWindow::SChainJob job = window->TakeChainJob(true);
        const RgbImagePtr out = RunChain(*small, chain, &job.settings, small->width, small->height, true,
                                         *source->runner, &error, master->width, master->height);
        return out ? QPixmap::fromImage(DisplayImageOf(*out)) : QPixmap();
    };
    dock->Hooks().startThumbnail = [window, source](const CPostProcessing& chain, QSize size,
                                                    ZyrPresetsDockWidget::SHooks::ThumbnailDelivery deliver) {
        // The user's jobs first: nothing starts while one runs or waits.
        if (window->Jobs().IsBusy() || window->IsBusy()) return false;
        const RgbImagePtr master = source->Current(window);
        if (!master) return false;
        struct SThumbnailJob {
            CPostProcessing chain;
            SChainRunSettings settings;
            RgbImagePtr master, small;
            std::shared_ptr<IKernelRunner> runner;
            QSize size;
            QImage shown;  // the result as a display image, made on the worker
        };
        auto job = std::make_shared<SThumbnailJob>();
        job->chain = chain;
        job->settings = window->TakeChainJob(true).settings;
        job->master = master;
        // This may still be empty; the worker then reduces the picture itself, and the done
        // callback stores the result in the cache only if the picture is still current.
        job->small = source->small[{size.width(), size.height()}];
        job->runner = source->runner;
        job->size = size;
        // The result tells the dock whether the background job was started.
        return window->Jobs().StartBackground(
            [job] {
                QString error;
                if (!job->small) job->small = ScaleIntoBox(*job->master, job->size.width(), job->size.height(), &error);
                if (!job->small) return;
                const RgbImagePtr out = RunChain(*job->small, job->chain, &job->settings, job->small->width,
                                                 job->small->height, true, *job->runner, &error, job->master->width,
                                                 job->master->height);
                // The display conversion too: on the GUI thread it would wait for the engine's
                // task pool, busy with the user's work.
                if (out) job->shown = DisplayImageOf(*out);
            },
            [window, source, job, deliver] {
                // Another picture meanwhile: this thumbnail belongs to none of its tiles.
                if (source->Current(window) != job->master) {
                    deliver(std::nullopt);
                    return;
                }
                if (job->small) source->small[{job->size.width(), job->size.height()}] = job->small;
                deliver(job->shown.isNull() ? QPixmap() : QPixmap::fromImage(std::move(job->shown)));
            });
    };
    // Import and export: the window's file dialogs and boxes; the dialogs start in the options'
    // presets folder, else in the folder of the last dialog.
    dock->Hooks().openFiles = [prompts](QWidget*, const QString& caption, const QString& folder, const QString& filter) {
        // The selected filter starts as the whole filter string. Without prompts the dialog yields
        // no files.
        QString selected = filter;
        return prompts ? prompts->OpenFiles(caption, folder, filter, &selected) : QStringList();
    };
    dock->Hooks().saveFile = [prompts](QWidget*, const QString& caption, const QString& path, const QString& filter) {
        QString selected = filter;
        return prompts ? prompts->SaveFile(caption, path, filter, &selected) : QString();
    };
    dock->Hooks().dialogStartFolder = [window] {
        QString presets;
        if (auto* options = dynamic_cast<ZyrOptionsWindow*>(window->Parts().optionsWindow)) {
            presets = options->State().Current().folders[4];
            // A folder set in the options that is not an existing folder falls back to the current
            // working directory.
            if (!presets.isEmpty() && !QFileInfo(presets).isDir()) presets = QDir::currentPath();
        }
        return PresetExchange::DialogStartFolder(
            Output::GetLastSaveFormatValue(window->GetProgramHomePath(), "lastDialogPath"), presets);
    };
    dock->Hooks().showReport = [prompts](QWidget*, const QString& title, const QString& html) {
        if (prompts) prompts->Tell(IPrompts::eInformation, title, html);
    };
    // The combination window, the browser and the gallery; the thumbnails wait meanwhile.
    QObject::connect(dock, &ZyrPresetsDockWidget::combineClicked, window, [window, dock] {
        IPresetCombineWindow* combine = window->Parts().presetCombineWindow;
        // The combination window opens only while no job runs, and the dock's previews stop before
        // it opens.
        if (!combine || window->Jobs().IsBusy()) return;
        dock->StopPreviewCreation();
        combine->Open();
        ResumeThumbnails(dock);
    });
    QObject::connect(dock, &ZyrPresetsDockWidget::presetBrowserClicked, window,
                     [window, dock, prompts, safetyQuestions] { RunPresetBrowser(window, dock, prompts, safetyQuestions); });
    QObject::connect(dock, &ZyrPresetsDockWidget::galleryClicked, window,
                     [window, dock, prompts, safetyQuestions] { RunPresetGallery(window, dock, prompts, safetyQuestions); });
    dock->SetShopPage(window ? window->HomepageUrl() : QString());
    dock->Hooks().openPage = [window](const QString&) {
        // The page text passed in is ignored, and the window's homepage opens only when the window
        // has an online part.
        if (window && window->Online()) window->Online()->OpenHomepage();
    };
}

}  // namespace PresetsPart
