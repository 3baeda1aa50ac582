// Exposure series at 24 MP (6000 x 4000, preview about 1 MP): the result calculation in full
// and in preview mode, with and without a 40-pass dark frame; the colour-noise estimate; the
// project save and load of three pictures. Argument: thread count (1 or all cores).
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "model/ModelServices.h"
#include "model/Series.h"

namespace {

constexpr int kW = 6000, kH = 4000;
constexpr int kPW = 1224, kPH = 816;

int AllThreads() { return int(std::max(1u, std::thread::hardware_concurrency())); }

void Init() {
    static bool done = [] {
        FreeImage_Initialise();
        MP_UI_InitEngine(nullptr, AllThreads());
        MP_UI_SetLogOutput(0);
        return true;
    }();
    (void)done;
}

// Quiet progress: the benchmark measures the work, not the console.
class SilentProgress : public IModelProgress {
public:
    void AddStep(int, bool) override {}
    void SendText(int, const QString&, int) override {}
    void SendProgress(int, float) override {}
    void SetTitle(const QString&) override {}
};

class BenchDock : public ISeriesPostProcessingDock {
public:
    SCorrectionFrameSettings CorrectionFrames() const override { return frames; }
    bool IsVisible() const override { return true; }
    void UpdateDarkFlatButtons() override {}
    void UpdateDarkFlatLoadButton() override {}
    void ShowNoiseFigures(const SNoiseFigures&) override {}
    SCorrectionFrameSettings frames;
};

CExposure* Picture(float luminance, uint16_t seed) {
    auto* e = new CExposure();
    e->m_iWidth = kW;
    e->m_iHeight = kH;
    e->m_iPreviewWidth = kPW;
    e->m_iPreviewHeight = kPH;
    e->AllocateBuffers();
    for (size_t i = 0; i < size_t(kW) * kH * 3; ++i)
        e->m_pImage[i] = uint16_t(seed + ((i / 3) % kW) * 9 + (i / 3 / kW) * 5 + (i % 3) * 300);
    for (size_t i = 0; i < size_t(kPW) * kPH * 3; ++i) e->m_pPreviewImage[i] = uint16_t(seed + i * 7);
    for (size_t i = 0; i < size_t(kW) * kH; ++i) e->m_pWeightAdjustMap[i] = int16_t(i % 64);
    e->m_fAverageLuminance = luminance;
    e->m_sFileName = QString("IMG_%1.jpg").arg(seed);
    return e;
}

struct Series {
    SilentProgress progress;
    CModelSettings settings;
    BenchDock dock;
    std::unique_ptr<CExposureSeries> series;
    explicit Series(bool preview) {
        Init();
        Model::SetProgress(&progress);
        SModelOptions o;
        o.previewMode = preview;
        settings.SetOptions(o);
        Model::SetSettings(&settings);
        SeriesServices::SetPostProcessingDock(&dock);
        series = std::make_unique<CExposureSeries>();
        series->InsertExposure(Picture(0.02f, 10));
        series->InsertExposure(Picture(0.3f, 2000));
        series->InsertExposure(Picture(0.6f, 9000));
        series->Exposure(0)->m_bDark = true;
        series->Exposure(1)->m_bMaster = true;
    }
    ~Series() {
        series.reset();
        SeriesServices::SetPostProcessingDock(nullptr);
        Model::SetSettings(nullptr);
        Model::SetProgress(nullptr);
    }
};

void BM_CalcMerge(benchmark::State& state, bool preview, bool dark) {
    Series s(preview);
    s.dock.frames.darkActive = dark;
    s.dock.frames.iteration = 1.0f;  // 40 passes
    s.dock.frames.cloud = 0.5f;
    MP_SetThreadCount(int(state.range(0)));
    s.series->CalcMerge(true);  // the result images exist before the measured calls
    for (auto _ : state) benchmark::DoNotOptimize(s.series->CalcMerge(true));
    MP_SetThreadCount(AllThreads());
}
void BM_CalcMergeFull(benchmark::State& s) { BM_CalcMerge(s, false, false); }
void BM_CalcMergeFullDark40(benchmark::State& s) { BM_CalcMerge(s, false, true); }
void BM_CalcMergePreview(benchmark::State& s) { BM_CalcMerge(s, true, false); }
void BM_CalcMergePreviewDark40(benchmark::State& s) { BM_CalcMerge(s, true, true); }
BENCHMARK(BM_CalcMergeFull)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CalcMergeFullDark40)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CalcMergePreview)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CalcMergePreviewDark40)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EstimateColorNoise(benchmark::State& state) {
    Init();
    SilentProgress progress;
    Model::SetProgress(&progress);
    std::unique_ptr<CExposure> e(Picture(0.3f, 100));
    MP_SetThreadCount(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CExposureSeries::EstimateColorNoise(e->m_pImage, kW, kH));
    MP_SetThreadCount(AllThreads());
    Model::SetProgress(nullptr);
}
BENCHMARK(BM_EstimateColorNoise)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();

// Save and load of three 24 MP pictures, data compression on (level 1) with the projects' save
// mode 8; 1 thread = no parallel file work and one compression part.
void BM_Project(benchmark::State& state, bool load) {
    Series s(false);
    QTemporaryDir dir;
    const QString data = dir.path() + "/data";
    QDir().mkpath(data);
    const bool all = state.range(0) > 1;
    MP_SetThreadCount(int(state.range(0)));
    const int parallel = MP_UI_GetParallelFileIO();
    MP_UI_SetParallelFileIO(all ? 1 : 0);
    SModelOptions o = s.settings.Options();
    o.multithreadCompression = all;
    s.settings.SetOptions(o);
    {
        QSettings settings(dir.path() + "/p.ini", QSettings::IniFormat);
        s.series->SaveProject(settings, data);
    }
    for (auto _ : state) {
        QSettings settings(dir.path() + "/p.ini", QSettings::IniFormat);
        if (load) {
            CExposureSeries loaded;
            loaded.LoadProject(settings, data);
            benchmark::DoNotOptimize(loaded.Count());
        } else {
            s.series->SaveProject(settings, data);
        }
    }
    MP_UI_SetParallelFileIO(parallel);
    MP_SetThreadCount(AllThreads());
}
void BM_ProjectSave(benchmark::State& s) { BM_Project(s, false); }
void BM_ProjectLoad(benchmark::State& s) { BM_Project(s, true); }
BENCHMARK(BM_ProjectSave)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ProjectLoad)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
