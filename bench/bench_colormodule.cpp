// Colour module: selection weight table, selection mask, layer pass and 3D LUT application on a
// 24 MP RGB48 picture, one thread and all threads. Built with OpenCV (and OpenColorIO) when
// they are installed, the same run measures their nearest routines on the same picture:
// cvtColor to HSV + inRange against the hard-edged selection mask, and OpenColorIO's CPU
// processor applying the same 17^3 LUT trilinearly against MP_calcLUTtoImage.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "engine/colormodule/ColorModule.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef QUIETRA_HAVE_OCIO
#include <OpenColorIO/OpenColorIO.h>
namespace OCIO = OCIO_NAMESPACE;
#endif

namespace {

// 6000 x 4000 is 24,000,000 pixels; N is the LUT edge, so the LUT has 17^3 = 4913 entries.
constexpr int W = 6000, H = 4000, N = 17;

// Built on the first call and shared by every benchmark, and the RGB-to-HSV table is initialised
// and log output set here, so each benchmark calls Picture before any engine call. The buffer
// holds 72,000,000 samples (144 MB).
const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> v = [] {
        MP_InitRGBtoHSVTable();
        MP_UI_SetLogOutput(0);
        std::vector<uint16_t> p(size_t(W) * H * 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint16_t* q = &p[(size_t(y) * W + x) * 3];
                // Red ramps with x and green with y; x * 65535 stays within int (5999 * 65535 is
                // about 393 million). Blue wraps at 16 bits, e.g. x + y = 2000 gives 74000 &
                // 0xffff = 8464.
                q[0] = uint16_t(x * 65535 / W);
                q[1] = uint16_t(y * 65535 / H);
                q[2] = uint16_t(((x + y) * 37) & 0xffff);
            }
        return p;
    }();
    return v;
}

// Argument 0 selects one thread; any other value selects the hardware thread count.
int Threads(const benchmark::State& state) {
    return state.range(0) ? int(std::thread::hardware_concurrency()) : 1;
}

void BM_WeightTable(benchmark::State& state) {
    // Called only for the table setup it performs; the weight tables take no picture.
    Picture();
    // The thread count is engine-wide state, so each benchmark sets its own before timing.
    MP_SetThreadCount(Threads(state));
    for (auto _ : state) {
        MP_CM_CreateValueTable(0.3f);
        MP_CM_CreateRGBTable(0.9f, 0.1f, 0.2f, 0.8f, 0.3f, 0.2f, 0);
    }
}

void BM_SelectionMask(benchmark::State& state) {
    const auto& src = Picture();
    MP_SetThreadCount(Threads(state));
    // One 16-bit mask value per pixel.
    std::vector<uint16_t> mask(size_t(W) * H);
    for (auto _ : state)
        MP_CM_CreateGrey16MaskBySelection(0.2f, 0.4f, 0.2f, 0.8f, 0.0f, 0.0f, 0, src.data(), mask.data(), W, H);
    // Items are pixels, so items/s reads as pixels per second.
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

void BM_LayerPass(benchmark::State& state) {
    const auto& src = Picture();
    MP_SetThreadCount(Threads(state));
    std::vector<uint16_t> dst(src.size());
    SBaseData d;
    d.width = W;
    d.height = H;
    d.source = const_cast<uint16_t*>(src.data());
    d.destination = dst.data();
    // Range(1) layers are filled; layer i selects hues from i/6 to i/6 + 0.12, e.g. i = 2 gives
    // 0.333 to 0.453, with target hue 0.433.
    for (int i = 0; i < int(state.range(1)); ++i) {
        d.active[i] = 1;
        d.hueStart[i] = float(i) / 6.0f;
        d.hueEnd[i] = float(i) / 6.0f + 0.12f;
        d.saturationMin[i] = 0.2f;
        d.saturationMax[i] = 0.9f;
        d.softness[i] = 0.2f;
        d.targetHue[i] = float(i) / 6.0f + 0.1f;
        d.targetSaturation[i] = 0.6f;
        d.targetValue[i] = 0.1f;
        d.saturationGain[i] = 0.6f;
        d.contrast[i] = 0.5f;
    }
    for (auto _ : state) MP_UI_CalcCMEffects(&d);
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

// Starts from an identity lattice with r varying fastest at index 3 * (r + N g + N^2 b); e.g. r =
// 1, g = b = 0 lands at offset 3 with red 1/16 = 0.0625. MP_calcLUTtoLUTCalc then writes the
// adjusted LUT into lut.
std::vector<float> Lut() {
    std::vector<float> id(size_t(N) * N * N * 3), lut(id.size());
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                float* e = &id[3 * (size_t(r) + size_t(N) * g + size_t(N) * N * b)];
                e[0] = float(r) / (N - 1);
                e[1] = float(g) / (N - 1);
                e[2] = float(b) / (N - 1);
            }
    MP_calcLUTtoLUTCalc(N, id.data(), lut.data(), 1.0f, 0.6f, 0.6f, 0.7f, 0.5f, 0.5f, 0.55f, 0.5f, 0.5f, 0, 0, 0,
                        0.3f, 0.5f);
    return lut;
}

void BM_LutToImage(benchmark::State& state) {
    const auto& src = Picture();
    MP_SetThreadCount(Threads(state));
    const auto lut = Lut();
    std::vector<uint16_t> img = src;
    for (auto _ : state) {
        // MP_calcLUTtoImage writes into img, so the copy back from src is untimed and each run
        // starts from the same pixels.
        state.PauseTiming();
        img = src;
        state.ResumeTiming();
        MP_calcLUTtoImage(W, H, N, lut.data(), 0, img.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}

#ifdef QUIETRA_HAVE_OPENCV
// The nearest OpenCV pair for a hard-edged selection: 16-bit RGB -> 32-bit float HSV, inRange.
void BM_OpenCV_HsvInRange(benchmark::State& state) {
    const auto& src = Picture();
    cv::setNumThreads(Threads(state));
    // The Mat wraps the picture's memory without copying it.
    cv::Mat in(H, W, CV_16UC3, const_cast<uint16_t*>(src.data())), f, hsv, mask;
    for (auto _ : state) {
        // For float input cvtColor gives hue in degrees (0 to 360) and saturation and value in 0
        // to 1, so 72 to 144 degrees matches the 0.2 to 0.4 hue range of BM_SelectionMask, and 0.2
        // to 0.8 its saturation range.
        in.convertTo(f, CV_32FC3, 1.0 / 65535.0);
        cv::cvtColor(f, hsv, cv::COLOR_RGB2HSV);
        cv::inRange(hsv, cv::Scalar(72, 0.2, 0.0), cv::Scalar(144, 0.8, 1.0), mask);
        benchmark::DoNotOptimize(mask.data);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
BENCHMARK(BM_OpenCV_HsvInRange)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

#ifdef QUIETRA_HAVE_OCIO
// OpenColorIO's CPU processor applying the same 17^3 LUT (trilinear) to the same 16-bit picture.
void BM_OCIO_Lut3D(benchmark::State& state) {
    const auto& src = Picture();
    const auto lut = Lut();
    auto t = OCIO::Lut3DTransform::Create(N);
    t->setInterpolation(OCIO::INTERP_LINEAR);
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                // Same lattice indexing as Lut, so OpenColorIO receives the identical table.
                const float* e = &lut[3 * (size_t(r) + size_t(N) * g + size_t(N) * N * b)];
                t->setValue(r, g, b, e[0], e[1], e[2]);
            }
    auto config = OCIO::Config::CreateRaw();
    auto cpu = config->getProcessor(t)->getOptimizedCPUProcessor(OCIO::BIT_DEPTH_UINT16, OCIO::BIT_DEPTH_UINT16,
                                                                  OCIO::OPTIMIZATION_DEFAULT);
    std::vector<uint16_t> img = src;
    for (auto _ : state) {
        state.PauseTiming();
        img = src;
        state.ResumeTiming();
        // Three 2-byte channels per pixel: channel stride 2, pixel stride 6 and row stride 6000 *
        // 6 = 36000 bytes.
        OCIO::PackedImageDesc desc(img.data(), W, H, 3, OCIO::BIT_DEPTH_UINT16, 2, 6, size_t(W) * 6);
        cpu->apply(desc);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
BENCHMARK(BM_OCIO_Lut3D)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

// Real time is reported because the worker threads' CPU time is not counted on the benchmark
// thread.
BENCHMARK(BM_WeightTable)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SelectionMask)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Each thread setting is run with one and with six layers.
BENCHMARK(BM_LayerPass)->ArgNames({"all", "layers"})->Args({0, 1})->Args({1, 1})->Args({0, 6})->Args({1, 6})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LutToImage)->ArgNames({"all"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
