/*
 * Runs the selected ISO preset's chain over a measured preview as jobs whose work runs off the
 * interface thread and whose end comes back on it. SetPictureShared first scales the picture into
 * the engine's post-processing buffer and measures its noise (Measure), then Measured publishes
 * the preview and starts any run queued meanwhile. A preset selection builds an SRun with copied
 * settings and its own chain, and Launch starts it or queues it behind a run or a measuring job
 * under way. Ended takes the result, reports its noise and launches the queued run. Whether a
 * finished job still counts is decided by comparing it with m_live or m_measure, and dropped flags
 * let work not yet started skip.
 */
#include "docks/postprocessing/PresetRunHost.h"

#include <QImage>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "engine/denoising/NoiseEstimate.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/WorkBuffers.h"

namespace {

// Keeps the run's result noise (written on the worker, read after the wait).
class CNoiseObserver : public IChainRunObserver {
public:
    // Keeps only the value; the text and flag the chain passes are ignored.
    void SetResultNoise(float value, const QString&, bool) override { noise = value; }
    // NaN means the chain reported nothing; NoiseText then shows 0.00 %.
    float noise = std::nanf("");
};

// Runs work on a thread of its own and waits for it (joined, so its writes are seen here); on
// this thread when no thread is to be had.
void RunJoined(const std::function<void()>& work) {
    try {
        std::thread worker(work);
        worker.join();
    } catch (const std::system_error&) {
        work();
    }
}

QString NoiseText(float noise) {
    // A non-finite noise shows as 0; otherwise it is scaled by 100 * 0.666 and clamped to [0,
    // 99.9], e.g. 0.01 gives 0.666, printed as " 0.67%".
    const float shown = std::isfinite(noise) ? std::clamp(noise * 100.0f * 0.666f, 0.0f, 99.9f) : 0.0f;
    return QString::asprintf("%5.2f%%", static_cast<double>(shown));
}

}  // namespace

// Converting to RGBX64 gives four 16-bit channels per pixel whatever the source format; the fourth
// is dropped into a packed RGB48 buffer, e.g. a 2×1 image gives 6 values.
SPicture48 PictureFromImage(const QImage& source) {
    SPicture48 p;
    if (source.isNull()) return p;
    const QImage image = source.convertToFormat(QImage::Format_RGBX64);
    p.width = image.width();
    p.height = image.height();
    p.pixels.resize(size_t(p.width) * size_t(p.height) * 3);
    for (int y = 0; y < p.height; ++y) {
        // Reading row by row through constScanLine and writing at y * width * 3 keeps the output
        // packed whatever the image's row stride.
        const auto* row = reinterpret_cast<const uint16_t*>(image.constScanLine(y));
        uint16_t* out = &p.pixels[size_t(y) * size_t(p.width) * 3];
        for (int x = 0; x < p.width; ++x)
            for (int c = 0; c < 3; ++c) out[3 * x + c] = row[4 * x + c];
    }
    return p;
}

void AddGaussianNoise(SPicture48& picture, double sigma, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    // Each channel value gets its own draw, rounded and clamped to 0..65535, e.g. 65530 plus a
    // draw of 12.4 becomes 65535.
    for (uint16_t& v : picture.pixels) v = uint16_t(std::clamp(std::lround(v + noise(random)), 0L, 65535L));
}

// One run's inputs and outputs, held by the work and done lambdas and by m_live or m_queued, so it
// lives until the last of them lets go.
struct CPresetRunHost::SRun {
    // Copied on the interface thread when the run is asked for.
    std::shared_ptr<const SPicture48> in;
    // Built for this run in PrepareRun, apart from m_chain, so a later selection rebuilding
    // m_chain does not touch a run under way.
    CPostProcessing chain;
    SChainRunSettings settings;
    std::shared_ptr<IKernelRunner> runner;
    // A preview run measures the result on the preview's own noise grid and leaves the engine's
    // preview buffer (the window's shown result) as it found it.
    bool preview = true;
    // Written by the work.
    SChainRunResult result;
    SPicture48 out;
    float noise = std::nanf("");
    // Told on the interface thread: true with the figure, false when dropped.
    std::function<void(bool)> figure;
    // Set when dropped: a job not started yet skips its work.
    std::atomic<bool> dropped{false};
};

// Every run shares one CCpuKernelRunner; m_starter stays null, so until SetJobStarter is called
// the work runs on a joined thread.
CPresetRunHost::CPresetRunHost(std::vector<SIsoPreset> presets)
    : m_presets(std::move(presets)), m_runner(std::make_shared<CCpuKernelRunner>()) {}

CPresetRunHost::~CPresetRunHost() = default;

void CPresetRunHost::SetJobStarter(JobStarter starter) { m_starter = std::move(starter); }

// Kept so PrepareRun copies them into each run's settings, and pushed into the engine at once as
// well.
void CPresetRunHost::SetLuminanceWeights(float r, float g, float b) {
    m_weights[0] = r;
    m_weights[1] = g;
    m_weights[2] = b;
    MP_UI_SetLuminanceWeights(r, g, b);
}

// The measuring job of one picture: owner keeps the pixels alive until Measured resets it;
// preview, source and ok are written on the worker and read in Measured after done.
struct CPresetRunHost::SMeasure {
    // Set on the interface thread.
    std::shared_ptr<const void> owner;
    const uint16_t* pixels = nullptr;
    int32_t width = 0, height = 0, boxWidth = 0, boxHeight = 0;
    int iso = -1;
    std::function<void()> measured;
    // Written by the work.
    bool ok = false;
    SPicture48 preview;
    float source = 0.0f;
    std::atomic<bool> dropped{false};
};

namespace {
// A function-local static, so one hook serves every host; Measure calls it on the thread that does
// the measuring.
std::function<void()>& MeasureHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

// A static empty picture, so Preview and Result can return a reference when nothing is held.
const SPicture48& CPresetRunHost::NoPicture() {
    static const SPicture48 none;
    return none;
}

void CPresetRunHost::SetMeasureHook(std::function<void()> hook) { MeasureHook() = std::move(hook); }

void CPresetRunHost::SetPicture(SPicture48 picture, int boxWidth, int boxHeight, int iso) {
    auto owner = std::make_shared<const SPicture48>(std::move(picture));
    // wait is true, so the picture is measured before this returns whatever the job starter; the
    // shared_ptr owns the pixels handed on.
    SetPictureShared(owner, owner->pixels.data(), owner->width, owner->height, boxWidth, boxHeight, iso, {}, true);
}

void CPresetRunHost::SetPictureShared(std::shared_ptr<const void> owner, const uint16_t* pixels, int width,
                                      int height, int boxWidth, int boxHeight, int iso,
                                      std::function<void()> measured, bool wait) {
    // Earlier jobs are dropped and the preview, result flag and title cleared first, so no late
    // result of the old picture is shown and the next selection rebuilds the chain and runs again.
    DropRuns();
    m_previewShared.reset();
    m_resultValid = false;
    m_current.clear();
    // With no usable picture the callback still runs, m_measure stays null and Preview stays
    // empty.
    if (width < 1 || height < 1 || !pixels) {
        if (measured) measured();
        return;
    }
    auto job = std::make_shared<SMeasure>();
    job->owner = std::move(owner);
    job->pixels = pixels;
    job->width = width;
    job->height = height;
    job->boxWidth = boxWidth;
    job->boxHeight = boxHeight;
    job->iso = iso;
    job->measured = std::move(measured);
    m_measure = job;
    // Counted until Measured, so IsRunning stays true while measuring even after m_measure is
    // dropped.
    ++m_measuresUnderWay;
    // done holds a weak_ptr to m_alive: once the host is destroyed the int is gone and a late done
    // does nothing.
    std::weak_ptr<int> alive = m_alive;
    auto work = [job] { Measure(*job); };
    auto done = [this, alive, job] {
        if (!alive.expired()) Measured(job);
    };
    // The measure starter takes precedence; with wait set or no starter the work runs on a joined
    // thread and done follows at once on this thread.
    const JobStarter& starter = m_measureStarter ? m_measureStarter : m_starter;
    if (starter && !wait) {
        starter(std::move(work), std::move(done));
    } else {
        RunJoined(work);
        done();
    }
}

void CPresetRunHost::Measure(SMeasure& job) {
    // A job dropped before it starts skips the engine work and leaves ok false.
    if (job.dropped) return;
    if (const std::function<void()>& hook = MeasureHook()) hook();
    int32_t bw = job.boxWidth, bh = job.boxHeight;
    FitIntoBox(bw, bh, job.width, job.height);
    // The engine's post-processing buffer is shared, so scaling, copying and releasing happen
    // under the engine lock; a failed scale returns with ok false.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (ScaleToPostProcessingBuffer(job.pixels, job.width, job.height, bw, bh, true) != 0) return;
    int32_t w = 0, h = 0;
    const uint16_t* buffer = GetPostProcessingBuffer(true, &w, &h);
    job.preview.width = w;
    job.preview.height = h;
    // The preview is copied into the job's own vector before the buffers are released.
    job.preview.pixels.assign(buffer, buffer + size_t(w) * size_t(h) * 3);
    ReleasePostProcessingBuffers();
    // The measuring areas of the preview serve the source and every result.
    MP_UI_CalcNoiseGrid(w, h, job.preview.pixels.data());
    job.source = MP_UI_EstimateDeNoiseAll(w, h, job.preview.pixels.data(), 1);
    job.ok = true;
}

// Only the job still held in m_measure publishes its preview; an older one just lowers the counter
// and may report idle.
void CPresetRunHost::Measured(const std::shared_ptr<SMeasure>& job) {
    --m_measuresUnderWay;
    // The pixels are no longer read: the window may let the picture go.
    job->owner.reset();
    if (job != m_measure) {
        // A newer picture replaced this one; its result is dropped.
        if (!IsRunning()) OnIdle();
        return;
    }
    m_measure.reset();
    if (job->ok) {
        m_previewShared = std::make_shared<const SPicture48>(std::move(job->preview));
        m_result = m_previewShared;
        m_resultNoise = job->source;
        if (m_pDock) {
            SNoiseFigures f;
            // A non-finite source noise is passed as NaN while its text shows 0.00 %.
            f.source = std::isfinite(job->source) ? job->source : std::nanf("");
            f.sourceText = NoiseText(job->source);
            f.iso = job->iso;
            m_pDock->ShowNoiseFigures(f);
        }
    }
    // Moved out so it runs once; it runs even when ok is false.
    if (auto measured = std::move(job->measured)) measured();
    // A run asked for while the picture was measured starts on its preview now.
    if (!m_running && m_queued) {
        std::shared_ptr<SRun> next = std::move(m_queued);
        m_queued.reset();
        // A preview run queued before any preview existed got a null input and takes the fresh
        // preview here; non-preview runs keep their own input.
        if (!next->in && next->preview) next->in = m_previewShared;
        Launch(std::move(next));
    }
    if (!IsRunning()) OnIdle();
}

// Copies the dock's settings (defaults with no dock) and forces the luminance-weight option on
// with the host's weights; the chain is built from the preset with an empty title.
std::shared_ptr<CPresetRunHost::SRun> CPresetRunHost::PrepareRun(const SIsoPreset& preset,
                                                                 std::shared_ptr<const SPicture48> in,
                                                                 bool preview) {
    auto run = std::make_shared<SRun>();
    run->in = std::move(in);
    run->preview = preview;
    run->settings = m_pDock ? m_pDock->CaptureRunSettings() : SChainRunSettings();
    run->settings.dockExists = true;
    run->settings.hasOptionLuminanceWeights = true;
    run->settings.optionLumR = m_weights[0];
    run->settings.optionLumG = m_weights[1];
    run->settings.optionLumB = m_weights[2];
    run->chain = MakeIsoPresetChain(preset, QString());
    run->runner = m_runner;
    return run;
}

// Runs on the worker; its outputs are read by Ended on the interface thread after done.
void CPresetRunHost::Work(SRun& run) {
    const SPicture48* in = run.in.get();
    if (run.dropped) return;
    // A missing or empty input gives a failed result, so Ended marks the result invalid and the
    // figure still hears true.
    if (!in || in->width < 1 || in->height < 1) {
        run.result = SChainRunResult{false, -1, QStringLiteral("no picture"), 0.0};
        return;
    }
    CNoiseObserver observer;
    SChainRunContext context;
    context.settings = &run.settings;
    context.runner = run.runner.get();
    context.observer = &observer;
    // Everything below uses the engine's shared buffer and noise grid, so the lock is held to the
    // end.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    std::vector<uint16_t> shown;
    int32_t shownW = 0, shownH = 0;
    if (run.preview) {
        // Whatever the engine measured meanwhile, the figure is taken on this preview's grid.
        MP_UI_CalcNoiseGrid(in->width, in->height, in->pixels.data());
        // The buffer the window shows is saved before the run overwrites it and written back at
        // the end.
        if (const uint16_t* b = GetPostProcessingBuffer(false, &shownW, &shownH))
            shown.assign(b, b + size_t(shownW) * size_t(shownH) * 3);
    }
    // The input is loaded at its own size, so nothing is scaled; a failure gives the out-of-memory
    // result.
    if (ScaleToPostProcessingBuffer(in->pixels.data(), in->width, in->height, in->width, in->height, false) != 0) {
        run.result = SChainRunResult{false, -1, ChainOutOfMemoryMessage(), 0.0};
        return;
    }
    run.result = run.chain.Process(in->width, in->height, false, context);
    int32_t w = 0, h = 0;
    const uint16_t* buffer = GetPostProcessingBuffer(false, &w, &h);
    // Only a successful run copies the output and noise; on failure out stays empty and noise NaN.
    if (run.result.ok) {
        run.out.width = w;
        run.out.height = h;
        run.out.pixels.assign(buffer, buffer + size_t(w) * size_t(h) * 3);
        run.noise = observer.noise;
    }
    // The saved buffer is written back only when reloading it succeeds and the buffer has the
    // saved size.
    if (!shown.empty() &&
        ScaleToPostProcessingBuffer(shown.data(), shownW, shownH, shownW, shownH, false) == 0) {
        uint16_t* back = GetPostProcessingBuffer(false, &w, &h);
        if (back && w == shownW && h == shownH) std::copy(shown.begin(), shown.end(), back);
    }
}

// A queued run is replaced: it is marked dropped and its figure hears false before the new run is
// placed.
void CPresetRunHost::Launch(std::shared_ptr<SRun> run) {
    if (m_queued) {
        auto figure = std::move(m_queued->figure);
        m_queued->dropped = true;
        m_queued.reset();
        if (figure) figure(false);
    }
    if (m_measure && !m_running) {
        // The picture's preview is still being made: the run starts on it afterwards.
        m_queued = std::move(run);
        return;
    }
    // e.g. A under way and B asked: A's figure hears false, m_running stays true and B waits;
    // Ended(A) finds A is not m_live and launches B.
    if (m_running) {
        // The run under way is not stopped; its result no longer counts.
        if (m_live) {
            auto figure = std::move(m_live->figure);
            m_live->dropped = true;
            m_live.reset();
            if (figure) figure(false);
        }
        m_queued = std::move(run);
        return;
    }
    // m_running stays true until Ended, even when m_live is dropped meanwhile.
    m_live = run;
    m_running = true;
    std::weak_ptr<int> alive = m_alive;
    auto work = [run] { Work(*run); };
    auto done = [this, alive, run] {
        if (!alive.expired()) Ended(run);
    };
    // Without a starter Ended runs before Launch returns, so a selection's figure arrives before
    // the call ends.
    if (m_starter) {
        m_starter(std::move(work), std::move(done));
    } else {
        RunJoined(work);
        done();
    }
}

// Only the run still held in m_live counts: it bumps Runs, sets m_resultValid and, on success,
// replaces the result and tells the dock its noise.
void CPresetRunHost::Ended(const std::shared_ptr<SRun>& run) {
    m_running = false;
    if (run == m_live) {
        m_live.reset();
        ++m_runs;
        m_resultValid = run->result.ok;
        if (run->result.ok) {
            m_result = std::make_shared<const SPicture48>(std::move(run->out));
            m_resultNoise = run->noise;
            if (m_pDock) m_pDock->SetResultNoise(run->noise, NoiseText(run->noise), true);
        }
        auto figure = std::move(run->figure);
        if (figure) figure(true);
    }
    // The queued run starts only now, so the work of at most one run is under way at a time.
    if (!m_running && m_queued) {
        std::shared_ptr<SRun> next = std::move(m_queued);
        m_queued.reset();
        Launch(std::move(next));
    }
    if (!IsRunning()) OnIdle();
}

// Runs under way are not stopped: their pointers are cleared so their ends change nothing, and
// dropped makes work not yet started skip; m_running stays true until the live job's end.
void CPresetRunHost::DropRuns() {
    if (m_measure) {
        m_measure->dropped = true;
        m_measure.reset();
    }
    // Both are moved out before any figure is called, so a figure that launches a new run finds
    // the host already cleared.
    std::shared_ptr<SRun> queued = std::move(m_queued), live = std::move(m_live);
    m_queued.reset();
    m_live.reset();
    for (const auto& run : {queued, live}) {
        if (!run) continue;
        run->dropped = true;
        if (auto figure = std::move(run->figure)) figure(false);
    }
}

bool CPresetRunHost::SelectPresetByTitle(const QString& title, int category) {
    return SelectPresetByTitleLater(title, category, {});
}

// The category argument is ignored; the preset is looked up by title with CategoryText(2) and
// CategoryText(3).
bool CPresetRunHost::SelectPresetByTitleLater(const QString& title, int, std::function<void(bool)> figure) {
    const SIsoPreset* preset = m_presets.Find(title, CategoryText(2), CategoryText(3));
    if (!preset) return false;
    // The figure must belong to the preset just selected: run unless it already does.
    if (title == m_current && m_resultValid) {
        if (figure) figure(true);
        return true;
    }
    // The same title with an invalid result runs again without rebuilding m_chain; a new title
    // rebuilds the chain and hands it to the dock first.
    if (title != m_current) {
        m_current = title;
        m_chain = MakeIsoPresetChain(*preset, title);
        if (m_pDock) m_pDock->SetPostProcessing(&m_chain);
    }
    m_resultValid = false;
    // m_previewShared is null while a picture is measured; Measured fills it in for the queued
    // run.
    std::shared_ptr<SRun> run = PrepareRun(*preset, m_previewShared, true);
    run->figure = std::move(figure);
    Launch(std::move(run));
    return true;
}

void CPresetRunHost::UpdateCurrentPostProcessing() {
    // A control changed the settings: the shown result is out of date; run the current preset.
    m_resultValid = false;
    // With no title selected yet nothing runs.
    if (!m_current.isEmpty()) SelectPresetByTitle(m_current, 0);
}

// Runs synchronously whatever the job starter and bypasses m_live and m_queued, so it neither
// drops preview runs nor is dropped by them; the engine lock in Work keeps it apart from them.
bool CPresetRunHost::RunCurrent(const SPicture48& in, SPicture48* out, QString* error) {
    const SIsoPreset* preset = m_presets.Find(m_current, CategoryText(2), CategoryText(3));
    if (!preset) {
        if (error) *error = QStringLiteral("no preset selected");
        return false;
    }
    // Waited for here: the caller needs the picture (the full-size save).
    std::shared_ptr<SRun> run = PrepareRun(*preset, std::shared_ptr<const SPicture48>(&in, [](const SPicture48*) {}), false);
    RunJoined([&run] { Work(*run); });
    if (!run->result.ok) {
        if (error) *error = run->result.message;
        return false;
    }
    // The output is moved out; out may be null to discard it.
    if (out) *out = std::move(run->out);
    return true;
}
