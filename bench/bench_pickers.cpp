// The choosers' drawing: the style window's spectrum search (400 x 100 positions, at every
// showing) and spectrum drawing (350 x 150, at every click or drag step), and the texture
// selector's fill of 50 thumbnails on a 1920 x 1080 screen (124 x 124 each) at every showing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "engine/imaging/View.h"
#include "engine/textures/TextureGenerator.h"
#include "presets/pickers/TextureSelector.h"

static void BM_StyleSpectrumSearch(benchmark::State& state) {
    float x = 0, y = 0;
    for (auto _ : state) {
        MP_UI_FindStyleSpectrumPosition(400, 100, 0x5F5F67, 0, &x, &y);
        benchmark::DoNotOptimize(x + y);
    }
}
BENCHMARK(BM_StyleSpectrumSearch)->Unit(benchmark::kMillisecond);

static void BM_StyleSpectrumDraw(benchmark::State& state) {
    std::vector<uint32_t> pixels(350 * 150);
    for (auto _ : state) benchmark::DoNotOptimize(MP_UI_DrawStyleSpectrum(pixels.data(), 350, 150, 350, 0.3f, 0.4f, 0));
}
BENCHMARK(BM_StyleSpectrumDraw)->Unit(benchmark::kMillisecond);

static void BM_TextureSelectorFill(benchmark::State& state) {
    static int argc = 3;
    static char a0[] = "bench_pickers", a1[] = "-platform", a2[] = "offscreen";
    static char* argv[] = {a0, a1, a2, nullptr};
    static QApplication app(argc, argv);
    static const bool filled = (MP_FillSystemTextures(), true);
    (void)filled;
    CTextureSelector selector(nullptr);
    selector.SetScreenSize(QSize(1920, 1080));
    for (auto _ : state) {
        selector.Prepare(1, 50, 7);  // 50 textures: the 10 x 5 grid
        selector.show();             // fills the buttons
        selector.hide();
    }
}
BENCHMARK(BM_TextureSelectorFill)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
