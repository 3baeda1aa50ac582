// Exposure series at 24 MP (6000 x 4000, preview about 1 MP): the result calculation in full
// and in preview mode, with and without a 40-pass dark frame; the colour-noise estimate; the
// project save and load of three pictures; the de-ghost map blur beside OpenCV's box filter, the
// series rotation beside cv::rotate, the RAW development of one picture (neutral, typical and
// every call) at 24 MP and at the 1 MP preview, and the 19 painter masks through the geometry.
// Argument: thread count (1 or all cores).
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "model/ModelServices.h"
#include "model/RawAdjust.h"
#include "model/Series.h"
#include "model/SeriesAlign.h"

namespace {

// Full picture size, 6000 x 4000 = 24,000,000 pixels, used for every 24 MP buffer in these
// benchmarks.
constexpr int kW = 6000, kH = 4000;
// Preview size, 1224 x 816 = 998,784 pixels, with the same 3:2 ratio as the full picture (1224 /
// 816 = 1.5).
constexpr int kPW = 1224, kPH = 816;

// hardware_concurrency may return 0 when the count is unknown, so the max with 1 keeps the result
// at least 1. The same value is used as the "all threads" argument and to restore the engine after
// each benchmark.
int AllThreads() { return int(std::max(1u, std::thread::hardware_concurrency())); }

void Init() {
    // The static lambda runs once per process, so FreeImage and the engine start only once,
    // however many benchmarks call Init. The engine starts with all threads, and each benchmark
    // then lowers the count for itself.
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

// Gives the series the correction frame settings held in frames, reports itself as visible, and
// discards every other call.
class BenchDock : public ISeriesPostProcessingDock {
public:
    SCorrectionFrameSettings CorrectionFrames() const override { return frames; }
    bool IsVisible() const override { return true; }
    void UpdateDarkFlatButtons() override {}
    void UpdateDarkFlatLoadButton() override {}
    void ShowNoiseFigures(const SNoiseFigures&) override {}
    // CorrectionFrames returns a copy on each call, so changes a benchmark makes here before
    // CalcMerge take effect.
    SCorrectionFrameSettings frames;
};

// Returns a new exposure that the caller owns. Every buffer is filled with a repeatable pattern
// set by seed, so the three pictures of a series differ.
CExposure* Picture(float luminance, uint16_t seed) {
    auto* e = new CExposure();
    e->m_iWidth = kW;
    e->m_iHeight = kH;
    e->m_iPreviewWidth = kPW;
    e->m_iPreviewHeight = kPH;
    e->AllocateBuffers();
    for (size_t i = 0; i < size_t(kW) * kH * 3; ++i)
        e->m_pImage[i] = uint16_t(seed + ((i / 3) % kW) * 9 + (i / 3 / kW) * 5 + (i % 3) * 300);
    // The preview buffer is a plain ramp of step 7 per sample, truncated to 16 bits.
    for (size_t i = 0; i < size_t(kPW) * kPH * 3; ++i) e->m_pPreviewImage[i] = uint16_t(seed + i * 7);
    // The weight map repeats the values 0 to 63 along the flat pixel index.
    for (size_t i = 0; i < size_t(kW) * kH; ++i) e->m_pWeightAdjustMap[i] = int16_t(i % 64);
    e->m_fAverageLuminance = luminance;
    e->m_sFileName = QString("IMG_%1.jpg").arg(seed);
    return e;
}

// Owns the progress sink, settings and dock that the series uses, and registers them globally for
// the life of the object. Only one of these should exist at a time.
struct Series {
    SilentProgress progress;
    CModelSettings settings;
    BenchDock dock;
    std::unique_ptr<CExposureSeries> series;
    // The engine must be initialised and the settings and services registered before the series is
    // built, because the preview option must be in the settings that the series and its pictures
    // see.
    explicit Series(bool preview) {
        Init();
        Model::SetProgress(&progress);
        SModelOptions o;
        o.previewMode = preview;
        settings.SetOptions(o);
        Model::SetSettings(&settings);
        SeriesServices::SetPostProcessingDock(&dock);
        series = std::make_unique<CExposureSeries>();
        // InsertExposure receives raw pointers to new exposures, and the series keeps them.
        // Luminances rise from 0.02 to 0.6, giving a dark, a middle and a bright picture.
        series->InsertExposure(Picture(0.02f, 10));
        series->InsertExposure(Picture(0.3f, 2000));
        series->InsertExposure(Picture(0.6f, 9000));
        series->Exposure(0)->m_bDark = true;
        series->Exposure(1)->m_bMaster = true;
    }
    // The series is released first, while the services it was built with are still registered, and
    // only then are the global pointers cleared.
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
    // iteration 1.0 is the setting that yields the 40 dark-frame passes in the benchmark names.
    s.dock.frames.iteration = 1.0f;  // 40 passes
    s.dock.frames.cloud = 0.5f;
    MP_SetThreadCount(int(state.range(0)));
    // This warm-up call is made at the benchmark's thread count but outside the timing, so
    // allocation of the result buffers is not measured.
    s.series->CalcMerge(true);  // the result images exist before the measured calls
    for (auto _ : state) benchmark::DoNotOptimize(s.series->CalcMerge(true));
    // Restores the all-threads count so the next benchmark starts from the same engine state.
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
    // The unique_ptr takes ownership of the exposure that Picture allocates with new.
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
    // Any thread count above 1 turns on both parallel file work and multithreaded compression; 1
    // turns both off.
    const bool all = state.range(0) > 1;
    MP_SetThreadCount(int(state.range(0)));
    // The global parallel file setting is saved here and restored after the loop, so later
    // benchmarks are not affected.
    const int parallel = MP_UI_GetParallelFileIO();
    MP_UI_SetParallelFileIO(all ? 1 : 0);
    SModelOptions o = s.settings.Options();
    o.multithreadCompression = all;
    s.settings.SetOptions(o);
    {
        // The scope destroys this QSettings, which writes the ini file, before the loop opens it
        // again. Load iterations therefore always find a saved project.
        QSettings settings(dir.path() + "/p.ini", QSettings::IniFormat);
        s.series->SaveProject(settings, data);
    }
    for (auto _ : state) {
        QSettings settings(dir.path() + "/p.ini", QSettings::IniFormat);
        if (load) {
            // Each load iteration builds a new empty series, so loaded pictures never pile up
            // across iterations.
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
// Two iterations only, because each one writes or reads three 24 MP pictures on disk.
BENCHMARK(BM_ProjectSave)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ProjectLoad)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// ---- de-ghost map blur, rotation, RAW development --------------------------------------------

// The map blur of a marked picture (job 9's engine call) at total radius 10 and 1400 over two
// passes: running sums, so the cost does not depend on the radius.
void BM_DeGhostMapBlur(benchmark::State& state) {
    Init();
    // Argument 1 is the total radius and argument 0 is the thread count, as in the Args pairs
    // below.
    const float radius = float(state.range(1));
    std::vector<int16_t> map(size_t(kW) * kH);
    // The multiply and modulo scatter the map values over 0 to 19999.
    for (size_t i = 0; i < map.size(); ++i) map[i] = int16_t((i * 2654435761u) % 20000);
    MP_Params p{};
    p.p[0][0] = radius;
    p.p[1][0] = 2.0f;
    CDefaultSeriesAlignEngine engine;
    MP_SetThreadCount(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine.BlurMap(kW, kH, map.data(), p));
    MP_SetThreadCount(AllThreads());
}
// Each pair is {threads, radius}: 1 thread and all threads, each at radius 10 and 1400.
BENCHMARK(BM_DeGhostMapBlur)->Args({1, 10})->Args({AllThreads(), 10})->Args({1, 1400})
    ->Args({AllThreads(), 1400})->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUIETRA_HAVE_OPENCV
// OpenCV: two box filters of the same per-pass radius on a signed 16-bit plane, replicated edges.
void BM_OpenCvBoxFilter(benchmark::State& state) {
    // The total radius is split evenly over the two passes. Radius 10 gives r = 5 and an 11 x 11
    // window; radius 1400 gives r = 700 and a 1401 x 1401 window.
    const int r = int(state.range(1)) / 2;
    cv::setNumThreads(int(state.range(0)));
    cv::Mat map(kH, kW, CV_16S);
    // randu draws from 0 up to but not including 20000, like the engine's map.
    cv::randu(map, 0, 20000);
    cv::Mat out;
    for (auto _ : state) {
        // The first pass blurs map into out and the second writes back into map, so each iteration
        // runs two filters without allocating.
        cv::boxFilter(map, out, -1, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), true,
                      cv::BORDER_REPLICATE);
        cv::boxFilter(out, map, -1, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), true,
                      cv::BORDER_REPLICATE);
    }
    // -1 returns OpenCV to its default thread count.
    cv::setNumThreads(-1);
}
BENCHMARK(BM_OpenCvBoxFilter)->Args({1, 10})->Args({AllThreads(), 10})->Args({1, 1400})
    ->Args({AllThreads(), 1400})->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// The series turned left and back right (two turns per iteration) of three 24 MP pictures.
void BM_SeriesRotate(benchmark::State& state) {
    Series s(false);
    // The series' own size is set to the 24 MP pictures that the rotations turn.
    s.series->m_iWidth = kW;
    s.series->m_iHeight = kH;
    MP_SetThreadCount(int(state.range(0)));
    for (auto _ : state) {
        // A left turn followed by a right turn brings the series back to its first orientation, so
        // every iteration starts from the same layout.
        s.series->RotateLeft();
        s.series->RotateRight();
    }
    MP_SetThreadCount(AllThreads());
}
BENCHMARK(BM_SeriesRotate)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

#ifdef QUIETRA_HAVE_OPENCV
// OpenCV: one 24 MP RGB48 picture turned left and back right.
void BM_OpenCvRotate(benchmark::State& state) {
    cv::setNumThreads(int(state.range(0)));
    cv::Mat image(kH, kW, CV_16UC3);
    cv::randu(image, 0, 65535);
    cv::Mat turned;
    for (auto _ : state) {
        // The turned image is 4000 wide and 6000 high; the second turn writes back into image at
        // 6000 x 4000.
        cv::rotate(image, turned, cv::ROTATE_90_COUNTERCLOCKWISE);
        cv::rotate(turned, image, cv::ROTATE_90_CLOCKWISE);
    }
    cv::setNumThreads(-1);
}
BENCHMARK(BM_OpenCvRotate)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

using V = SRawModuleData;

// 0 neutral (one copy), 1 a typical development (white balance, exposure, clarity, colour,
// noise at quality 0, sharpening), 2 every call of the table.
V RawSet(int which) {
    // Any value other than 1 or 2 returns the neutral set unchanged.
    V v = V::Neutral();
    if (which == 1) {
        v.Set(V::eWHITEBALANCE_TEMPERATURE, 0.4f);
        v.Set(V::eEXPOSE_EV_FINE, 0.55f);
        v.Set(V::eEXPOSE_SHADOWS, 0.6f);
        v.Set(V::eDETAIL_CLARITY, 0.35f);
        v.Set(V::eCOLOR_DYNAMIC, 0.6f);
        v.Set(V::eDENOISE_NOISE, 0.3f);
        v.Set(V::eDENOISE_SHARPEN, 0.3f);
    } else if (which == 2) {
        // Every float entry is set to 0.3, and quality is then set back to 0.
        for (int e = 0; e < V::eFLOAT_COUNT; ++e) v.Set(e, 0.3f);
        v.Set(V::eDENOISE_QUALITY, 0.0f);
    }
    return v;
}

void BM_RawAdjust(benchmark::State& state, int which, bool preview) {
    Init();
    SilentProgress progress;
    Model::SetProgress(&progress);
    CExposureSeries series;
    series.m_iWidth = kW;
    series.m_iHeight = kH;
    // The preview runs read the preview buffer and write a 1224 x 816 result; the full runs use
    // the 24 MP buffers.
    const int w = preview ? kPW : kW, h = preview ? kPH : kH;
    std::unique_ptr<CExposure> e(Picture(0.3f, 100));
    std::vector<uint16_t> out(size_t(w) * h * 3);
    const uint16_t* src = preview ? e->m_pPreviewImage : e->m_pImage;
    const V values = RawSet(which);
    MP_SetThreadCount(int(state.range(0)));
    for (auto _ : state)
        series.CalcRAWAdjustOnBuffer(values, w, h, src, out.data(), -1, 0.0f, 1.0f, 1.0f);
    MP_SetThreadCount(AllThreads());
    Model::SetProgress(nullptr);
}
void BM_RawAdjustNeutral(benchmark::State& s) { BM_RawAdjust(s, 0, false); }
void BM_RawAdjustTypical(benchmark::State& s) { BM_RawAdjust(s, 1, false); }
void BM_RawAdjustAllCalls(benchmark::State& s) { BM_RawAdjust(s, 2, false); }
void BM_RawAdjustNeutralPreview(benchmark::State& s) { BM_RawAdjust(s, 0, true); }
void BM_RawAdjustTypicalPreview(benchmark::State& s) { BM_RawAdjust(s, 1, true); }
void BM_RawAdjustAllCallsPreview(benchmark::State& s) { BM_RawAdjust(s, 2, true); }
BENCHMARK(BM_RawAdjustNeutral)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();
// The typical and all-calls runs at 24 MP are timed once each because each one is long.
BENCHMARK(BM_RawAdjustTypical)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RawAdjustAllCalls)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RawAdjustNeutralPreview)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawAdjustTypicalPreview)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_RawAdjustAllCallsPreview)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The painter's 15 standard masks and 4 composite masks and images (24 MP) through the geometry.
class BenchPainter : public IRawPainterMasks {
public:
    // The painter data is copied on each request, and success is always reported.
    bool GetPainterData(SSePa_EffectData& copy) override {
        copy = data;
        return true;
    }
    // Holds only pointers into the buffers owned by BM_RawGeometryMasks, so the painter must be
    // unregistered before those vectors are destroyed.
    SSePa_EffectData data{};
};

void BM_RawGeometryMasks(benchmark::State& state) {
    Init();
    SilentProgress progress;
    Model::SetProgress(&progress);
    CExposureSeries series;
    series.m_iWidth = kW;
    series.m_iHeight = kH;
    // Standard masks come first, and composite masks follow at offset SEPA_STD_SLOTS. All masks
    // are single-channel and filled with 20000; the composite images are three-channel and filled
    // with 30000.
    std::vector<std::vector<uint16_t>> masks(SEPA_STD_SLOTS + SEPA_COM_SLOTS,
                                             std::vector<uint16_t>(size_t(kW) * kH, 20000));
    std::vector<std::vector<uint16_t>> images(SEPA_COM_SLOTS,
                                              std::vector<uint16_t>(size_t(kW) * kH * 3, 30000));
    BenchPainter painter;
    painter.data.iMaskWidth = kW;
    painter.data.iMaskHeight = kH;
    for (int i = 0; i < SEPA_STD_SLOTS; ++i) painter.data.apStdMask[i] = masks[size_t(i)].data();
    for (int j = 0; j < SEPA_COM_SLOTS; ++j) {
        painter.data.apComMask[j] = masks[size_t(SEPA_STD_SLOTS + j)].data();
        painter.data.apComImage[j] = images[size_t(j)].data();
    }
    RawAdjustServices::SetPainter(&painter);
    V v = V::Neutral();
    // Only these two geometry values are changed from the neutral set.
    v.Set(V::eDISTORTION_ROTATE, 0.52f);
    v.Set(V::eDISTORTION_LENS, 0.45f);
    MP_SetThreadCount(int(state.range(0)));
    for (auto _ : state) series.CalcRAWAdjustSelectivePainterMasks(v);
    MP_SetThreadCount(AllThreads());
    // Unregistered before masks and images go out of scope, so no pointer into freed buffers stays
    // registered.
    RawAdjustServices::SetPainter(nullptr);
    Model::SetProgress(nullptr);
}
BENCHMARK(BM_RawGeometryMasks)->Arg(1)->Arg(AllThreads())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
