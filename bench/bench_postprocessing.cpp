// The post-processing dock's automatic denoise on the system ISO presets: a photograph with
// added noise (four noise levels) from load to automatic mode finished, the dock's walk over the
// neighbouring ISO presets beside a bisection over the same presets in the same run (time,
// chain runs, passes, final deviation from the level's target); and a prime-factor or
// colour-space click to the updated preview of a 24 MP picture.
// Usage: bench_postprocessing [google benchmark flags]; QUIETRA_SAMPLE_PHOTOS names the folder
// of coffee.png (default: python3-skimage's data folder).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "docks/postprocessing/Magnifier.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"

namespace {

QString PhotoPath() {
    const char* env = std::getenv("QUIETRA_SAMPLE_PHOTOS");
    return QString::fromLocal8Bit(env && *env ? env : "/usr/lib/python3/dist-packages/skimage/data") + "/coffee.png";
}

SPicture48 Noisy(int width, int height, double sigma) {
    QImage image(PhotoPath());
    if (!image.isNull() && width > 0) image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    SPicture48 p = PictureFromImage(image);
    AddGaussianNoise(p, sigma, 11);
    return p;
}

constexpr int kBox = 640;  // preview box of the automatic-mode rows

// The dock's automatic mode: load (preview and noise measurement), then the armed search.
void BM_AutoModeWalk(benchmark::State& state) {
    const SPicture48 photo = Noisy(0, 0, double(state.range(0)));
    if (photo.pixels.empty()) return state.SkipWithError("coffee.png not found");
    CPresetRunHost host(SystemIsoPresets());
    ZyrPostProcessingDockWidget dock("Expertenmodus", nullptr, &host, QDir::tempPath() + "/");
    host.SetDock(&dock);
    int runs = 0, passes = 0;
    float deviation = 0.0f;
    for (auto _ : state) {
        const int before = host.Runs();
        host.SetPicture(photo, kBox, kBox);
        dock.SetDeNoiseAutoSearch(true);
        dock.deNoiseAutoButtonClicked();
        runs = host.Runs() - before;
        passes = dock.LastSearch().passes;
        deviation = std::fabs(dock.ResultNoiseValue() - 0.011f) / 0.011f;
    }
    state.counters["chain runs"] = runs;
    state.counters["passes"] = passes;
    state.counters["deviation %"] = 100.0 * deviation;
}

// The same presets searched by bisection over the 51 steps (the result noise falls with the
// step): the first step at or below the target and its predecessor, the closer one kept.
void BM_AutoModeBisection(benchmark::State& state) {
    const SPicture48 photo = Noisy(0, 0, double(state.range(0)));
    if (photo.pixels.empty()) return state.SkipWithError("coffee.png not found");
    CPresetRunHost host(SystemIsoPresets());
    const QString caption = host.CategoryText(2);
    const float target = 0.011f;
    int runs = 0, probes = 0;
    float deviation = 0.0f;
    for (auto _ : state) {
        const int before = host.Runs();
        host.SetPicture(photo, kBox, kBox);
        auto noiseOf = [&](int step) {
            host.SelectPresetByTitle(DeNoiseIso::PresetTitle(caption, DeNoiseIso::IsoOfStep(step)), 2);
            return host.ResultNoise();
        };
        int lo = 0, hi = DeNoiseIso::kLastStep;
        probes = 0;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            ++probes;
            if (noiseOf(mid) <= target) hi = mid;
            else lo = mid + 1;
        }
        float best = noiseOf(lo);
        if (lo > 0) {
            const float previous = noiseOf(lo - 1);
            if (std::fabs(previous - target) < std::fabs(best - target)) best = noiseOf(lo - 1);
        }
        runs = host.Runs() - before;
        deviation = std::fabs(best - target) / target;
    }
    state.counters["chain runs"] = runs;
    state.counters["passes"] = probes;
    state.counters["deviation %"] = 100.0 * deviation;
}

// A click on a prime-factor (arg 0) or colour-space (arg 1) button to the updated preview of a
// 24 MP picture (preview box 1280 x 960, the chosen ISO preset).
void BM_ClickToPreview24MP(benchmark::State& state) {
    static const SPicture48 photo = Noisy(6000, 4000, 2500.0);
    if (photo.pixels.empty()) return state.SkipWithError("coffee.png not found");
    CPresetRunHost host(SystemIsoPresets());
    ZyrPostProcessingDockWidget dock("Expertenmodus", nullptr, &host, QDir::tempPath() + "/");
    host.SetDock(&dock);
    host.SetPicture(photo, 1280, 960);
    dock.SetDeNoiseAutoSearch(false);
    dock.deNoiseAutoButtonClicked();
    int k = 0;
    for (auto _ : state) {
        const int before = host.Runs();
        if (state.range(0) == 0)
            dock.m_pDeNoisePrimeButton[size_t(++k % 2)]->click();
        else
            dock.m_pDeNoiseRGBButton[size_t(++k % 2 ? 2 : 9)]->click();
        if (host.Runs() != before + 1) state.SkipWithError("the click did not recalculate");
    }
    state.counters["preview pixels"] = double(host.Result().width) * double(host.Result().height);
}

}  // namespace

BENCHMARK(BM_AutoModeWalk)->Arg(800)->Arg(1600)->Arg(3200)->Arg(6400)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AutoModeBisection)->Arg(800)->Arg(1600)->Arg(3200)->Arg(6400)->Unit(benchmark::kMillisecond)->Iterations(3);
// One magnifier update: the 230 x 172 split view from a 24 MP source and result, the view's
// buffer reused between updates (arg: layout 0 or 1).
static void BM_MagnifierUpdate24MP(benchmark::State& state) {
    const int w = 6000, h = 4000;
    std::vector<uint16_t> source(size_t(w) * h * 3), result(size_t(w) * h * 3);
    for (size_t i = 0; i < source.size(); ++i) {
        source[i] = uint16_t((i * 2654435761u) >> 16);
        result[i] = uint16_t(source[i] / 2);
    }
    CMagnifier m;
    const SComparePictures p{source.data(), w, h, result.data(), w, h};
    if (state.range(0) == 1) m.State().mode = 1;
    float x = 0.3f;
    for (auto _ : state) {
        m.Update(x, 0.6f, p);
        x = x > 0.7f ? 0.3f : x + 0.01f;
    }
}
BENCHMARK(BM_MagnifierUpdate24MP)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickToPreview24MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(6);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
