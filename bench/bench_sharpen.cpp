// Sharpen and glow operators on a 24 MP RGB48 picture at typical settings, one thread and all
// threads (the argument is the thread count, 0 = all). With OpenCV installed, kernel sharpen
// runs side by side with OpenCV's unsharp mask (Gaussian blur + weighted add on the same 16-bit
// three-channel picture, sigma = kernel radius / 3 so that 3 sigma spans the radius).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"

#if defined(QUIETRA_HAVE_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

// 6000 x 4000 with three 16-bit channels per pixel is 72,000,000 samples.
constexpr int kW = 6000, kH = 4000;  // 24 MP

// A photograph-like picture: smooth gradients, edges of blocks and stripes, and sensor noise.
const std::vector<uint16_t>& Picture() {
    // Built once on first use and shared by every benchmark. The fixed seed 1 makes the picture
    // the same on every run.
    static const std::vector<uint16_t> img = [] {
        std::vector<uint16_t> v(size_t(kW) * kH * 3);
        std::mt19937 rng(1);
        std::normal_distribution<float> noise(0.0f, 900.0f);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Blocks of 97 x 61 pixels alternate a base of 12000 or 32000, and a sine-cosine
                // wave of amplitude 8000 is added. For example, (0, 0) gives 12000, while (97, 0)
                // falls in the next block and gives 32000 plus the wave.
                const float base = 12000.0f + 20000.0f * float(((x / 97) + (y / 61)) % 2) +
                                   8000.0f * std::sin(float(x) * 0.013f) * std::cos(float(y) * 0.021f);
                for (int c = 0; c < 3; ++c) {
                    // The channel scales are 0.8, 0.95 and 1.1, so pixel (0, 0) in channel 2 is
                    // 13200 plus noise of sigma 900. The clamp keeps outliers inside 0 to 65535.
                    const float s = base * (0.8f + 0.15f * float(c)) + noise(rng);
                    v[(size_t(y) * kW + x) * 3 + c] = uint16_t(std::fmin(65535.0f, std::fmax(0.0f, s)));
                }
            }
        return v;
    }();
    return img;
}

// Writes six pairs into one parameter row: positions 0, 0.2, 0.4, 0.6, 0.8 and 1.0, each paired
// with 1.0, in columns 0 to 11.
void Spline(MP_Params& p, int row) {
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = 1.0f;
    }
}

MP_Params Typical(const char* name) {
    MP_Params p;
    // Zeroing first leaves every parameter not set below at 0. A name that matches no branch gets
    // only the shared fields.
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.cpu_loopstep_mulitplier = 11.375f;
    p.unit_kernel_multiplier = 0.5f;
    p.kernel_exponent = 2.0f;
    const std::string n = name;
    if (n == "MP_calcPixelHDSharpen" || n == "MP_calcPixelHDLumSharpen") {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.223f;  // default quality: K 2, L 3
        Spline(p, 2);
        p.p[3][1] = 100.0f;
    } else if (n == "MP_calcPixelUHDLumSharpen") {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.0f;  // L 11
        Spline(p, 2);
        p.p[3][1] = 100.0f;
    } else if (n == "MP_calcPixelU2HDLumSharpen") {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.195f;  // default: L 10
        Spline(p, 2);
        p.p[3][1] = 100.0f;
    } else if (n == "MP_calcPixelMaskHDLumSharpen") {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.223f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.1f;
        p.p[4][0] = 0.5f;
        Spline(p, 7);
        p.p[8][1] = 100.0f;
    } else if (n == "MP_calcPixelSharpen") {
        p.p[0][0] = 0.5f;
        Spline(p, 1);
        p.p[2][1] = 100.0f;
    } else if (n == "MP_calcPixelSubSharpen") {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
    } else if (n == "MP_calcPixelGradientSharpen") {
        p.p[0][0] = 0.3f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.02f;
        p.p[3][0] = 0.5f;
        p.p[4][0] = 0.5f;
        p.p[5][0] = 0.3f;
        p.p[6][1] = 100.0f;
    } else if (n == "MP_calcPixelKernelSharpen" || n == "MP_calcPixelKernelRGBSharpen") {
        p.p[0][0] = 0.1f;  // r0 5.9: levels of radius 5, 2, 1
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.3f;
        p.p[3][0] = 0.5f;
        p.p[4][0] = 0.5f;
        p.p[5][0] = 0.5f;
        p.p[6][0] = 0.5f;
        p.p[7][1] = 100.0f;
    } else if (n == "MP_calcPixelLocalKernelSharpen") {
        p.p[0][0] = 0.0f;  // r 1
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.5f;
        p.p[4][1] = 100.0f;
    } else if (n == "MP_calcPixelGradientHDSharpen" || n == "MP_calcPixelGradientSoften") {
        p.p[0][0] = 0.125f;  // the definition's defaults
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.75f;
        Spline(p, 4);
        p.p[5][1] = 100.0f;
    } else if (n == "MP_calcPixelImageBloom") {
        p.p[0][0] = 0.1f;  // r 25, step 3
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.3f;
        Spline(p, 3);
        p.p[4][1] = 100.0f;
    } else if (n == "MP_calcPixelNeonLight") {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.3f;
        p.p[2][0] = 0.3f;
        p.p[3][2] = 0.9f;
        p.p[3][3] = 0.2f;
        p.p[3][4] = 0.1f;
        p.p[4][1] = 100.0f;
    }
    // The kernel footprint is worked out from the finished parameters, so this call must come
    // after every field is set.
    MP_calcKernelFootprintForRun(name, &p);
    return p;
}

void RunOperator(benchmark::State& state, const char* name) {
    MP_BuildMathTables();
    const int saved = MP_UI_GetThreadCount();
    // Argument 0 means all threads of the task pool; any other value is used as the thread count.
    const int threads = state.range(0) == 0 ? MP_MT_PoolThreadCount() : int(state.range(0));
    MP_SetThreadCount(threads);
    const std::vector<uint16_t>& src = Picture();
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        // Parameters are rebuilt inside the loop, so their setup and footprint calculation count
        // toward the timed run.
        MP_Params p = Typical(name);
        // The const_cast only adapts to the engine's non-const signature; src is passed as the
        // input picture.
        const int32_t rc = MP_calcPixelByName(name, kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p,
                                              -1, 0.0f, 1.0f);
        // A failing operator marks the benchmark as an error instead of reporting a time for no
        // work.
        if (rc != MP_SUCCESS) state.SkipWithError("operator failed");
        benchmark::DoNotOptimize(dst.data());
    }
    // kIsRate divides by elapsed time, so one iteration that takes 0.5 s reports 24 / 0.5 = 48
    // MP/s.
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6 * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.counters["threads"] = threads;
    // Restores the thread count the engine had before, not the all-threads value.
    MP_SetThreadCount(saved);
}

// Pastes the short name onto both the function and the operator string. For example,
// SHARPEN_BENCH(Sharpen) defines BM_Sharpen, which runs "MP_calcPixelSharpen" once at 1 thread and
// once at all threads.
#define SHARPEN_BENCH(name)                                                                    \
    void BM_##name(benchmark::State& s) { RunOperator(s, "MP_calcPixel" #name); }             \
    BENCHMARK(BM_##name)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)

SHARPEN_BENCH(KernelSharpen);
SHARPEN_BENCH(KernelRGBSharpen);
SHARPEN_BENCH(LocalKernelSharpen);
SHARPEN_BENCH(GradientSharpen);
SHARPEN_BENCH(Sharpen);
SHARPEN_BENCH(SubSharpen);
SHARPEN_BENCH(HDSharpen);
SHARPEN_BENCH(HDLumSharpen);
SHARPEN_BENCH(UHDLumSharpen);
SHARPEN_BENCH(U2HDLumSharpen);
SHARPEN_BENCH(MaskHDLumSharpen);
SHARPEN_BENCH(GradientHDSharpen);
SHARPEN_BENCH(GradientSoften);
SHARPEN_BENCH(ImageBloom);
SHARPEN_BENCH(NeonLight);

#if defined(QUIETRA_HAVE_OPENCV)
// OpenCV's unsharp mask on the same 16-bit picture: sigma = 5.9 / 3 (the first level's radius
// of the kernel sharpen above), amount 0.5.
void BM_OpenCVUnsharpMask(benchmark::State& state) {
    const int threads = state.range(0) == 0 ? MP_MT_PoolThreadCount() : int(state.range(0));
    cv::setNumThreads(threads);
    const std::vector<uint16_t>& src = Picture();
    // This Mat wraps the shared picture without copying it. It is only read, because both results
    // go to other Mats.
    cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data()));
    cv::Mat blurred, out;
    for (auto _ : state) {
        // Size(0, 0) lets OpenCV derive the kernel size from the sigma.
        cv::GaussianBlur(in, blurred, cv::Size(0, 0), 5.9 / 3.0);
        // 1.5 * in - 0.5 * blurred equals in + 0.5 * (in - blurred), the amount of 0.5, saturated
        // to the 16-bit range.
        cv::addWeighted(in, 1.5, blurred, -0.5, 0.0, out);
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6 * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_OpenCVUnsharpMask)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#endif

}  // namespace
