// The batch run over one 24 MP real photograph with noise (astronaut.png of python3-skimage,
// scaled to 6000 x 4000, Gaussian noise of sigma 2500, saved as a 16-bit PNG): one tile's job
// with a fixed preset (ISO 800) and with the ISO preset search ("ausgewogen"), all threads;
// counters: pictures per minute and chain runs per picture. Beside it the chain runs the search
// needs on a noise model against a bisection over the 51 steps.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "batch/run/BatchJob.h"
#include "batch/run/BatchRunRules.h"
#include "docks/postprocessing/IsoSteps.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"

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
        MP_UI_InitEngine("", 0);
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

}  // namespace
