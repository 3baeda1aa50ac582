// Speed of the blur, lens and relief operators on a 24 MP RGB48 picture, 1 thread against all
// threads (wall time, one run each). With OpenCV (bench only): cv::GaussianBlur of matching
// sigma against GaussSmooth, and cv::filter2D with an aperture kernel on the shrunk picture
// against the bokeh gather; a 1000 x 1 cv::blur against the 1000-pixel directional blur; 60
// zoomed copies (cv::warpAffine) summed by cv::accumulate against the radial blur's 60 samples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchCommon.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/smooth/LensBlur.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using bench::kH;
using bench::kW;

const std::vector<uint16_t>& Picture() { return bench::TexturedRamps24MP(); }

// The GaussSmooth slider whose radius on the 24 MP picture is 8 (0.0149^1.3 x 4000 x 0.48 = 8.1).
constexpr float kSmallGaussSlider = 0.0149f;

struct Case {
    const char* label;
    const char* kernel;
    std::vector<std::pair<std::pair<int, int>, float>> values;  // (row, column) = value
};

const Case kCases[] = {
    {"GaussSmooth 10 %", "MP_calcPixelGaussSmooth", {{{0, 0}, 0.1f}, {{1, 1}, 100.0f}}},
    {"GaussSmooth 48 %", "MP_calcPixelGaussSmooth", {{{0, 0}, 1.0f}, {{1, 1}, 100.0f}}},
    {"GaussAura", "MP_calcPixelGaussAura", {{{0, 0}, 0.2f}, {{1, 0}, 0.5f}, {{2, 0}, 0.3f}, {{3, 1}, 100.0f}}},
    {"BokehBlur size 0.2 scale 0.3", "MP_calcPixelBokehBlur", {{{1, 0}, 0.2f}, {{3, 0}, 0.5f}, {{4, 0}, 0.5f}, {{6, 1}, 100.0f}}},
    {"BokehBlur size 0.5 scale 0.3", "MP_calcPixelBokehBlur", {{{1, 0}, 0.5f}, {{3, 0}, 0.5f}, {{4, 0}, 0.5f}, {{6, 1}, 100.0f}}},
    {"BokehBlur size 1 scale 0.3", "MP_calcPixelBokehBlur", {{{1, 0}, 1.0f}, {{3, 0}, 0.5f}, {{4, 0}, 0.5f}, {{6, 1}, 100.0f}}},
    {"BokehBlur size 0.5 scale 0.5", "MP_calcPixelBokehBlur",
     {{{1, 0}, 0.5f}, {{3, 0}, 0.5f}, {{4, 0}, 0.5f}, {{5, 0}, 1.0f}, {{6, 1}, 100.0f}}},
    {"BokehLight size 0.5", "MP_calcPixelBokehLight", {{{1, 0}, 0.5f}, {{3, 0}, 0.6f}, {{4, 0}, 0.5f}, {{6, 1}, 100.0f}}},
    {"DirBlur 1000 px line", "MP_calcPixelDirBlur",
     {{{0, 0}, 0.3f}, {{1, 0}, 0.3f}, {{1, 1}, 0.5f}, {{1, 2}, 0.3f + 1000.0f / kW}, {{1, 3}, 0.5f}, {{3, 1}, 100.0f}}},
    {"HorBlur", "MP_calcPixelHorBlur", {{{0, 0}, 0.3f}, {{1, 0}, 0.2f}, {{1, 2}, 0.4f}, {{3, 1}, 100.0f}}},
    {"DirSharpen", "MP_calcPixelDirSharpen",
     {{{0, 0}, 0.5f}, {{1, 0}, 0.3f}, {{1, 1}, 0.5f}, {{1, 2}, 0.35f}, {{1, 3}, 0.52f}, {{3, 1}, 100.0f}}},
    {"RadialBlur K 60", "MP_calcPixelRadialBlur", {{{0, 0}, 0.3f}, {{1, 0}, 0.45f}, {{2, 1}, 100.0f}}},
    {"AddReflector", "MP_calcPixelAddReflector", {{{0, 0}, 0.2f}, {{0, 1}, 0.3f}, {{1, 2}, 1.0f}, {{2, 1}, 100.0f}}},
    {"LightTuner reach 25", "MP_calcPixelLightTuner", {{{0, 0}, 0.5f}, {{1, 0}, 0.5f}, {{2, 0}, 0.2f}, {{3, 1}, 100.0f}}},
    {"SoftRelief reach 25", "MP_calcPixelSoftRelief",
     {{{0, 0}, 0.5f}, {{1, 0}, 0.5f}, {{2, 0}, 0.3f}, {{3, 0}, 0.5f}, {{4, 0}, 0.2f}, {{5, 2}, 0.9f}, {{6, 1}, 100.0f}}},
    // Radius 8: four box passes of radius 2, sigma sqrt(8) = 2.83.
    {"GaussSmooth sigma 2.8", "MP_calcPixelGaussSmooth", {{{0, 0}, kSmallGaussSlider}, {{1, 1}, 100.0f}}},
};

void Curve(MP_Params& p, int row) {
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 1.0f;
    }
}

// Args: case index, threads (1 or 0 = all).
void BM_Lens24MP(benchmark::State& state) {
    bench::InitEngineWithTextures();
    const Case& c = kCases[state.range(0)];
    MP_SetThreadCount(state.range(1) > 0 ? int(state.range(1)) : MP_MT_PoolThreadCount());
    const std::vector<uint16_t>& src = Picture();
    std::vector<uint16_t> dst(src.size());
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    if (std::strstr(c.kernel, "Dir") || std::strstr(c.kernel, "HorBlur")) Curve(p, 2);
    for (const auto& v : c.values) p.p[v.first.first][v.first.second] = v.second;
    MP_calcKernelFootprintForRun(c.kernel, &p);
    for (auto _ : state) {
        const int32_t rc = MP_calcPixelByName(c.kernel, kW, kH, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                              &p, -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(rc);
    }
    state.SetLabel(std::string(c.label) + (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
}
void LensArgs(benchmark::internal::Benchmark* b) { bench::SettingThreadArgs(b, int(std::size(kCases))); }
BENCHMARK(BM_Lens24MP)->Apply(LensArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef QUIETRA_HAVE_OPENCV
// cv::GaussianBlur with the sigma of four box passes of radius b: variance 4 (b(b + 1) / 3);
// GaussSmooth at 10 %, 100 % and radius 8.
void BM_OpenCVGaussianBlur(benchmark::State& state) {
    cv::setNumThreads(state.range(1) > 0 ? 1 : -1);
    const std::vector<uint16_t>& src = Picture();
    cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data())), out;
    const float slider[] = {0.1f, 1.0f, kSmallGaussSlider};
    const int r = MP_GaussBlurRadius(slider[state.range(0)], kW, kH);
    const double b = double(r / 4);
    const double sigma = std::sqrt(4.0 * b * (b + 1.0) / 3.0);
    for (auto _ : state) cv::GaussianBlur(in, out, cv::Size(0, 0), sigma);
    state.SetLabel(std::string("cv::GaussianBlur sigma ") + std::to_string(sigma) +
                   (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
}
BENCHMARK(BM_OpenCVGaussianBlur)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Args({2, 1})->Args({2, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// cv::filter2D with a disc kernel of the bokeh's shrunk diameter on the 30 % picture.
void BM_OpenCVApertureFilter(benchmark::State& state) {
    cv::setNumThreads(state.range(1) > 0 ? 1 : -1);
    const std::vector<uint16_t>& src = Picture();
    cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data())), small, f, out;
    cv::resize(in, small, cv::Size(int(kW * 0.3f), int(kH * 0.3f)), 0, 0, cv::INTER_AREA);
    small.convertTo(f, CV_32FC3);
    const int d = std::max(3, int(0.3f * 0.5f * 5.0f * 64.0f) | 1);  // size 0.5: f x 64 texels
    cv::Mat k = cv::Mat::zeros(d, d, CV_32F);
    cv::circle(k, cv::Point(d / 2, d / 2), d / 2, cv::Scalar(1.0), -1);
    k /= cv::sum(k)[0];
    for (auto _ : state) cv::filter2D(f, out, -1, k);
    state.SetLabel(std::string("cv::filter2D disc ") + std::to_string(d) + (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
}
BENCHMARK(BM_OpenCVApertureFilter)->Args({0, 1})->Args({0, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The nearest OpenCV forms of the two streak blurs. Directional: the 1000-pixel horizontal line of
// the DirBlur case as a 1000 x 1 box average (running sums). Radial: 60 copies zoomed about the
// centre by 1 - 0.1 k / 60 (bilinear), added in float and scaled by 1 / 60.
void BM_OpenCVStreakBlur(benchmark::State& state) {
    const bool radial = state.range(0) == 1;
    cv::setNumThreads(state.range(1) > 0 ? 1 : -1);
    const std::vector<uint16_t>& src = Picture();
    cv::Mat in(kH, kW, CV_16UC3, const_cast<uint16_t*>(src.data())), out;
    for (auto _ : state) {
        if (!radial) {
            cv::blur(in, out, cv::Size(1000, 1));
        } else {
            cv::Mat sum = cv::Mat::zeros(kH, kW, CV_32FC3), zoomed;
            for (int k = 0; k < 60; ++k) {
                const double z = 1.0 - 0.1 * k / 60.0, cx = kW * 0.5, cy = kH * 0.5;
                const cv::Matx23d m(z, 0, cx - z * cx, 0, z, cy - z * cy);
                cv::warpAffine(in, zoomed, m, in.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
                cv::accumulate(zoomed, sum);
            }
            sum.convertTo(out, CV_16UC3, 1.0 / 60.0);
        }
        benchmark::DoNotOptimize(out.data);
    }
    state.SetLabel(std::string(radial ? "60 x cv::warpAffine + cv::accumulate" : "cv::blur 1000 x 1") +
                   (state.range(1) > 0 ? ", 1 thread" : ", all threads"));
}
BENCHMARK(BM_OpenCVStreakBlur)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace

