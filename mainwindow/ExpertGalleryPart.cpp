/*
 * Runs a variant gallery as one worker job of the window. On the GUI thread it copies the master
 * picture, the built-in chain settings with their preview box and the window's chain job into a
 * shared record. The worker then scales the master into that box and runs the chain once per plan
 * row, each time on its own copy of the settings and chain as changed by the request's vary
 * callback, and keeps each result's reduced pixels as a tile. Back on the GUI thread, the finish
 * handler fills the window's algorithm browser and runs it, then hands the choice to done.
 */
#include "mainwindow/ExpertGalleryPart.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/Progress.h"
#include "docks/postprocessing/ExpertGallery.h"
#include "engine/core/EngineState.h"
#include "mainwindow/BuiltInChain.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProcessingCommands.h"
#include "mainwindow/SeriesAccess.h"
#include "mainwindow/WorkerJobs.h"
#include "views/AlgorithmBrowser.h"

namespace ExpertGalleryPart {
namespace {

// Set by SetBrowserRunner; while it is empty, the browser runs its own modal loop.
std::function<int(ZyrAlgorithmBrowser&)> g_runBrowser;

// A tile whose run gave no pixels keeps an empty rgb and a size of zero, and no image is set for
// it.
struct STile {
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
};

// What the job takes on the GUI thread before it starts.
struct SSource {
    RgbImagePtr master;
    int boxWidth = 0, boxHeight = 0;
    SBuiltInChainSettings builtIn;
    ZyrMainWindow::SChainJob job;
};

}  // namespace

void SetBrowserRunner(std::function<int(ZyrAlgorithmBrowser&)> run) { g_runBrowser = std::move(run); }

void Run(ZyrMainWindow* window, const SVariantGalleryRequest& request, std::function<void(int)> done) {
    // Every exit of Run reports through this, so a caller without a done callback is never called
    // back.
    auto finish = [done](int result) {
        if (done) done(result);
    };
    ISeriesAccess* series = window ? window->Series() : nullptr;
    // While the window calculates, the gallery is not started (nothing changes).
    if (!window || !series || !series->Master() || window->Jobs().IsBusy() || request.plan.rows.empty()) {
        finish(ExpertGallery::kClosedByReset);
        return;
    }
    auto source = std::make_shared<SSource>();
    source->master = series->Master();
    source->builtIn = window->ChainSettings();
    source->boxWidth = source->builtIn.previewBoxWidth;
    source->boxHeight = source->builtIn.previewBoxHeight;
    source->job = window->TakeChainJob(true);
    // A copy for the lambdas, so the job does not depend on the caller's request staying alive.
    const SVariantGalleryRequest plan = request;
    const int n = int(plan.plan.rows.size());
    // Sized to n before the job starts, so the worker writes tile k by index and never resizes the
    // vector.
    auto tiles = std::make_shared<std::vector<STile>>(size_t(n));
    auto failed = std::make_shared<QString>();
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    MP_UI_SetGalleryMode(1);
    MP_UI_SetGalleryElapsedTime(0);
    // The window may be gone when the finish handler runs; guard.data() then gives null and the
    // gallery ends as reset.
    QPointer<ZyrMainWindow> guard(window);
    window->Jobs().Start(
        plan.title, 1, 0,
        [source, plan, tiles, failed, started, n] {
            ZyrProgressThread::AddStep(Processing::kChainStep, false);
            QString error;
            const RgbImagePtr image = ScaleIntoBox(*source->master, source->boxWidth, source->boxHeight, &error);
            // A failed scale leaves the error in the shared string, and the finish handler treats
            // any non-empty error as a reset.
            if (!image) {
                *failed = error;
                return;
            }
            const std::shared_ptr<IKernelRunner> runner = MakeChainRunner(false);
            // The window's own chain job wins when it carries a chain; otherwise the chain is
            // built from the built-in settings.
            const CPostProcessing base = source->job.chain ? *source->job.chain : MakeBuiltInChain(source->builtIn);
            const int step = ExpertGallery::TileStep(n, image->width, image->height, plan.plan.half);
            for (int k = 0; k < n; ++k) {
                // A cancel leaves the remaining tiles empty; the finish handler sees
                // Jobs().Cancelled() and does not open the browser.
                if (ZyrProgressThread::CancelRequested()) return;
                // Each tile is its own run: a copy of the settings and the chain, changed for it.
                SChainRunSettings settings = source->job.settings;
                CPostProcessing chain = base;
                if (plan.vary) plan.vary(k, settings, chain);
                const RgbImagePtr out = RunChain(*image, chain, &settings, image->width, image->height, true, *runner,
                                                 &error, source->master->width, source->master->height);
                STile& tile = (*tiles)[size_t(k)];
                if (out)  // a tile without pixels stays empty in the browser
                    tile.rgb = ExpertGallery::TilePixels(out->pixels.data(), out->width, out->height, step, &tile.width,
                                                         &tile.height);
                // For example, with n = 4 the value after tile k = 1 is 2/4 = 0.5, and after the
                // last tile it is 1.
                const float progress = float(k + 1) / float(n);
                MP_UI_SetGalleryProgress(progress);
                MP_UI_SetGalleryElapsedTime(float(started->elapsed()));
                ZyrProgressThread::SendProgress(Processing::kChainStep, progress);
            }
        },
        [guard, plan, tiles, failed, started, finish, n] {
            MP_UI_SetGalleryMode(0);
            std::printf("Create Images: %lld ms\n", static_cast<long long>(started->elapsed()));
            std::fflush(stdout);
            ZyrMainWindow* window = guard.data();
            auto* browser = window ? dynamic_cast<ZyrAlgorithmBrowser*>(window->Parts().algorithmBrowser) : nullptr;
            if (!browser || window->Jobs().Cancelled() || !failed->isEmpty()) {
                finish(ExpertGallery::kClosedByReset);
                return;
            }
            for (int k = 0; k < n; ++k) {
                const STile& t = (*tiles)[size_t(k)];
                if (!t.rgb.empty()) browser->SetTileImage(t.rgb.data(), k, t.width, t.height);
            }
            // The pixels have been handed to the browser, so the shared copy is dropped before the
            // modal loop starts.
            tiles->clear();
            browser->SetTileCount(n);
            browser->SetTileNames(plan.plan.names);
            // A negative reference index is shown as tile 0.
            browser->SetReferenceTile(std::max(plan.plan.reference, 0));
            int chosen = ExpertGallery::kNoChoice;
            if (g_runBrowser) {
                chosen = g_runBrowser(*browser);
            } else {
                browser->exec();
                chosen = browser->ChosenTile();
            }
            finish(chosen);
        });
}

}  // namespace ExpertGalleryPart
