// Colour module window: one update cycle with the flags of a layer change (99: layer pass,
// display conversion, histogram, mask) on 2 MP and 24 MP pictures with 1 and 6 active layers,
// one thread and all threads, through the offscreen dialog with its jobs inline (each run
// counts as a new picture, so the caches never skip it); and the display conversion of RGB48
// into 32-bit pixels beside QImage::convertToFormat from 16-bit RGBX.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <thread>
#include <vector>

#include "app/Style.h"
#include "colormodule/ColorModuleDialog.h"
#include "colormodule/StaticLayerList.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "engine/imaging/View.h"

namespace {

using namespace ColorModule;

QApplication* App() {
    static QApplication* app = [] {
        static int argc = 1;
        static char name[] = "bench_colormodule_window";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        static CStyle style;
        SetActiveStyle(&style);
        MP_InitRGBtoHSVTable();
        MP_UI_SetLogOutput(0);
        return a;
    }();
    return app;
}

std::vector<uint16_t> Picture(int w, int h) {
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[(size_t(y) * w + x) * 3];
            q[0] = uint16_t(x * 65535 / w);
            q[1] = uint16_t(y * 65535 / h);
            q[2] = uint16_t(((x + y) * 37) & 0xffff);
        }
    return p;
}

class CServices : public IColorModuleServices {
public:
    std::vector<uint16_t> picture;
    int w = 0, h = 0;
    Helper::SImageData GetResultImage() override { return Helper::SImageData(picture.data(), QSize(w, h)); }
    void SaveMask(int, int, const uint16_t*) override {}
};

int Threads(const benchmark::State& s) {
    return s.range(2) ? int(std::max(1u, std::thread::hardware_concurrency())) : 1;
}

// Args: megapixels (2 or 24), layers (1 or 6), all threads (1) or one (0).
void BM_Cycle99(benchmark::State& state) {
    App();
    const int w = state.range(0) == 2 ? 1732 : 6000, h = state.range(0) == 2 ? 1155 : 4000;
    CServices services;
    services.picture = Picture(w, h);
    services.w = w;
    services.h = h;
    CStaticLayerList* list = nullptr;
    CColorModule dialog(&services, nullptr, [&](IColorModuleHost&, bool, QWidget* parent) {
        return list = new CStaticLayerList(parent);
    });
    dialog.Worker().SetInline(true);
    for (int i = 0; i < state.range(1); ++i) {
        SLayerData d;
        d.active = true;
        d.SetSrcHsv(float(i) / 6.0f, 0.6f, 0.6f, -0.08f, 0.08f, -0.3f, 0.3f);
        d.dstHue = float(i) / 6.0f + 0.3f;
        d.satGain = 0.7f;
        list->layers.push_back(d);
    }
    dialog.resize(1280, 800);
    dialog.Prepare();
    MP_SetThreadCount(Threads(state));
    // Trace lines of the cycle go nowhere while it is measured.
    std::fflush(stdout);
    const int saved = dup(1), sink = open("/dev/null", O_WRONLY);
    if (sink >= 0) dup2(sink, 1);
    for (auto _ : state) {
        ++dialog.Data().baseGeneration;  // a new picture: nothing is skipped
        dialog.OnUpdate(kUpdateResultMask);
    }
    std::fflush(stdout);
    if (saved >= 0) dup2(saved, 1);
    if (sink >= 0) close(sink);
    if (saved >= 0) close(saved);
    MP_SetThreadCount(int(std::max(1u, std::thread::hardware_concurrency())));
    state.SetItemsProcessed(state.iterations() * int64_t(w) * h);
}

void BM_ViewConversion(benchmark::State& state) {
    const int w = 1732, h = 1155;
    const std::vector<uint16_t> p = Picture(w, h);
    std::vector<uint32_t> out(size_t(w) * h);
    MP_SetThreadCount(Threads(state));
    for (auto _ : state) {
        MP_MT_ConvertRGB48ToARGB32(w, h, p.data(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    MP_SetThreadCount(int(std::max(1u, std::thread::hardware_concurrency())));
}

void BM_QImageConvertToFormat(benchmark::State& state) {
    const int w = 1732, h = 1155;
    QImage source(w, h, QImage::Format_RGBX64);
    for (int y = 0; y < h; ++y) {
        auto* q = reinterpret_cast<uint16_t*>(source.scanLine(y));
        for (int x = 0; x < w; ++x) {
            q[4 * x] = uint16_t(x * 65535 / w);
            q[4 * x + 1] = uint16_t(y * 65535 / h);
            q[4 * x + 2] = uint16_t(((x + y) * 37) & 0xffff);
            q[4 * x + 3] = 65535;
        }
    }
    for (auto _ : state) {
        QImage converted = source.convertToFormat(QImage::Format_ARGB32);
        benchmark::DoNotOptimize(converted.constBits());
    }
}

}  // namespace

BENCHMARK(BM_Cycle99)
    ->ArgNames({"MP", "layers", "all"})
    ->Args({2, 1, 1})->Args({2, 6, 1})->Args({2, 1, 0})->Args({2, 6, 0})
    ->Args({24, 1, 1})->Args({24, 6, 1})->Args({24, 1, 0})->Args({24, 6, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewConversion)->ArgNames({"MP", "layers", "all"})->Args({2, 0, 1})->Args({2, 0, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QImageConvertToFormat)->Unit(benchmark::kMillisecond)->UseRealTime();
