// The batch run over one 24 MP real photograph with noise (astronaut.png of python3-skimage,
// scaled to 6000 x 4000, Gaussian noise of sigma 2500, saved as a 16-bit PNG): one tile's job
// with a fixed preset (ISO 800) and with the ISO preset search ("ausgewogen"), all threads;
// counters: pictures per minute and chain runs per picture. Beside it the same preset through a
// loop of the chain_run tool over the same file (one process per picture, started without a
// shell), and the chain runs the search needs on a noise model against a bisection over the 51
// steps. RAW: a 24 MP camera DNG made from the same photograph (an RGGB mosaic) developed for a
// run (FreeImage's LibRaw, full size), read for a tile (LibRaw at half size, no embedded
// preview) and by LibRaw's dcraw_emu (full size and -h half size), all on the same file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "batch/run/BatchJob.h"
#include "batch/run/BatchRunRules.h"
#include "batch/window/BatchLoadJob.h"
#include "docks/postprocessing/IsoSteps.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/PictureFile.h"
#include "tests/common/TestDng.h"

namespace {

struct SSetup {
    QTemporaryDir dir;
    QString photo;
    std::shared_ptr<const std::vector<SIsoPreset>> presets;
    SSetup() {
        static int argc = 1;
        static char name[] = "bench_batch";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        // All threads, as chain_run takes them.
        MP_UI_InitEngine("", MP_MT_PoolThreadCount());
        presets = std::make_shared<const std::vector<SIsoPreset>>(SystemIsoPresets());
        const QImage source("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
        if (source.isNull()) return;
        SPicture48 p = PictureFromImage(source.scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        AddGaussianNoise(p, 2500.0, 7);
        photo = dir.path() + "/photo.png";
        if (!MP_SavePicture(photo.toStdString(), p.pixels.data(), p.width, p.height).ok()) photo.clear();
    }
};

SSetup& Setup() {
    static SSetup s;
    return s;
}

class CSilentReport : public IBatchReport, public Output::ISaveReport {
public:
    void Text(const QString&, int) override {}
    Output::ISaveReport& SaveReport() override { return *this; }
    void Message(int, const QString&, int, float) override {}
    void Text(int, const QString&, int) override {}
};

void RunJob(benchmark::State& state, bool automatic) {
    SSetup& s = Setup();
    if (s.photo.isEmpty()) {
        state.SkipWithError("no photograph");
        return;
    }
    SBatchJob job;
    job.tileIndex = 0;
    job.title = "result";
    job.files = {s.photo};
    job.folder = s.dir.path() + "/out/";
    QDir().mkpath(job.folder);
    job.extension = ".jpg";
    job.isoPresets = s.presets;
    job.automatic = automatic;
    for (const SIsoPreset& p : *s.presets)
        if (p.category == 2 && p.iso == 800) job.preset = std::make_shared<const CPostProcessing>(MakeIsoPresetChain(p, "ISO 800"));
    CSilentReport report;
    int runs = 0, pictures = 0;
    for (auto _ : state) {
        const SBatchJobResult r = RunBatchJob(job, report);
        if (!r.ok) state.SkipWithError(r.error.toStdString().c_str());
        runs += r.chainRuns;
        ++pictures;
        QFile::remove(r.path);
    }
    state.counters["pictures_per_min"] = benchmark::Counter(double(pictures) * 60.0, benchmark::Counter::kIsRate);
    state.counters["chain_runs_per_picture"] = double(runs) / std::max(1, pictures);
}

void BM_BatchFixedPreset(benchmark::State& state) { RunJob(state, false); }
void BM_BatchIsoSearch(benchmark::State& state) { RunJob(state, true); }
BENCHMARK(BM_BatchFixedPreset)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BatchIsoSearch)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Runs per search on a model whose result noise falls with the step (0.05 x 0.9^step), for
// every start step and strength, beside a bisection for the step nearest the target.
void BM_SearchRunsBesideBisection(benchmark::State& state) {
    auto noise = [](int step) { return 0.05f * std::pow(0.9f, float(step)); };
    double searchRuns = 0, bisectRuns = 0, cases = 0;
    for (auto _ : state) {
        searchRuns = bisectRuns = cases = 0;
        for (int strength = 0; strength < 5; ++strength)
            for (int start = 0; start < DeNoiseIso::kStepCount; ++start) {
                const BatchRun::SIsoSearchRun r = BatchRun::SearchIsoPreset(
                    float(DeNoiseIso::IsoOfStep(start)), strength,
                    [&](int iso) -> std::optional<float> { return noise(DeNoiseIso::StepOfIso(float(iso))); });
                searchRuns += double(r.isos.size());
                const float T = BatchRun::StrengthTarget(strength);
                int lo = 0, hi = DeNoiseIso::kLastStep, runs = 0;
                while (lo < hi) {
                    const int mid = (lo + hi) / 2;
                    ++runs;
                    if (noise(mid) > T) lo = mid + 1; else hi = mid;
                }
                bisectRuns += runs + 1;  // and the run of the step found
                ++cases;
            }
    }
    state.counters["search_runs_per_picture"] = searchRuns / cases;
    state.counters["bisection_runs_per_picture"] = bisectRuns / cases;
}
BENCHMARK(BM_SearchRunsBesideBisection)->Iterations(1);

// The ISO 800 preset as a chain file, for chain_run.
QString IsoPresetFile(SSetup& s) {
    const QString path = s.dir.path() + "/iso800.ini";
    if (QFileInfo::exists(path)) return path;
    for (const SIsoPreset& p : *s.presets)
        if (p.category == 2 && p.iso == 800) {
            CPostProcessing chain = MakeIsoPresetChain(p, "ISO 800");
            if (chain.SaveAs(path, true)) return path;
        }
    return QString();
}

// One chain_run process per picture over the same photograph and preset, as a shell loop
// would start them (--preview: the program's run with its noise passes, as the batch job).
void BM_ChainRunLoop(benchmark::State& state) {
    SSetup& s = Setup();
    const QString tool = QCoreApplication::applicationDirPath() + "/../chain_run";
    const QString preset = IsoPresetFile(s);
    if (s.photo.isEmpty() || preset.isEmpty() || !QFileInfo(tool).isExecutable()) {
        state.SkipWithError("no photograph, preset or chain_run");
        return;
    }
    int pictures = 0;
    for (auto _ : state) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(tool, {"--preset", preset, "--preview", s.photo, s.dir.path() + "/loop.jpg"});
        if (!p.waitForFinished(-1) || p.exitCode() != 0) state.SkipWithError("chain_run failed");
        ++pictures;
    }
    state.counters["pictures_per_min"] = benchmark::Counter(double(pictures) * 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChainRunLoop)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The 24 MP photograph as a camera DNG: an RGGB mosaic of its 16-bit samples.
QString RawPhoto() {
    static QString path = [] {
        SSetup& s = Setup();
        const QImage source("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
        if (source.isNull()) return QString();
        const QImage big = source.scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB888);
        const QString out = s.dir.path() + "/photo.dng";
        const bool ok = WriteMosaicDng(out.toStdString(), 6000, 4000, "Kamerawerk", "Testkamera", [&big](int x, int y) {
            const uchar* px = big.constScanLine(y) + x * 3;
            const int c = (y % 2 == 0) ? (x % 2 == 0 ? 0 : 1) : (x % 2 == 0 ? 1 : 2);
            return uint16_t(px[c] * 257);
        });
        return ok ? out : QString();
    }();
    return path;
}

void BM_RawForRun(benchmark::State& state) {
    const QString dng = RawPhoto();
    if (dng.isEmpty()) {
        state.SkipWithError("no DNG");
        return;
    }
    for (auto _ : state) {
        SBatchPicture p;
        if (!LoadRawForJob(dng, SRawImportOptions{}, &p)) state.SkipWithError("not developed");
    }
}
BENCHMARK(BM_RawForRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_RawForTile(benchmark::State& state) {
    const QString dng = RawPhoto();
    if (dng.isEmpty()) {
        state.SkipWithError("no DNG");
        return;
    }
    for (auto _ : state) {
        FIBITMAP* b = LoadRawPreviewBitmap(dng);
        if (!b) state.SkipWithError("not read");
        FreeImage_Unload(b);
    }
}
BENCHMARK(BM_RawForTile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// dcraw_emu on the same file: 0 full size (AHD), 1 half size (-h); output to a temporary PPM.
void BM_DcrawEmu(benchmark::State& state) {
    const QString dng = RawPhoto();
    if (dng.isEmpty() || !QFileInfo("/usr/bin/dcraw_emu").isExecutable()) {
        state.SkipWithError("no DNG or no dcraw_emu");
        return;
    }
    QStringList args;
    args << "-6";
    if (state.range(0) == 1) args << "-h";
    args << "-Z" << (Setup().dir.path() + "/dcraw.ppm") << dng;
    for (auto _ : state) {
        QProcess p;
        p.start("/usr/bin/dcraw_emu", args);
        if (!p.waitForFinished(-1) || p.exitCode() != 0) state.SkipWithError("dcraw_emu failed");
    }
}
BENCHMARK(BM_DcrawEmu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
