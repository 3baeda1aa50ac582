// Speed of the tone-curve, measured-point and composite operators on a 24 MP RGB48 picture,
// 1 thread against all threads (argument: threads, 0 = the pool size). items/s is pixels per
// second. The serial share of the measuring operators is the level scan / histogram count on
// the driver's thread (see the figures in bench/README.md).
// With OpenCV (bench only): cv::LUT and cv::equalizeHist on an 8-bit copy (both take 8-bit
// input only), as a yardstick for the curve and equaliser paths.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "engine/core/TaskPool.h"
#include "engine/tone/ToneComposites.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include "bench/BenchCommon.h"

namespace {

using bench::kW;
using bench::kH;

const std::vector<uint16_t>& Picture() {
    static const std::vector<uint16_t> px = bench::NoisyGradient(kW, kH, 8000.0f, 40000.0f);
    return px;
}

MP_Params BaseParams() {
    MP_Params p = bench::EqualThirdsRecord();
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = 0.65f;
    p.loopstep = 1;
    return p;
}

void Curve(MP_Params& p, int row) {
    const float pts[12] = {0, 0, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.72f, 0.8f, 0.88f, 1, 1};
    std::memcpy(p.p[row], pts, sizeof pts);
}

void RunOperator(benchmark::State& state, MP_KernelFunc fn, MP_Params params) {
    bench::TimeOperator(state, fn, params, Picture(), kW, kH, false);
}

void BM_GradationLagrange(benchmark::State& s) {
    MP_Params p = BaseParams();
    Curve(p, 0);
    p.p[1][1] = 100.0f;
    RunOperator(s, MP_calcPixelGradationLagrange, p);
}

void BM_ColorGradation(benchmark::State& s) {
    MP_Params p = BaseParams();
    for (int k = 0; k < 3; ++k) Curve(p, k);
    p.p[3][1] = 100.0f;
    RunOperator(s, MP_calcPixelColorGradation, p);
}

void BM_LightShadow(benchmark::State& s) {
    MP_Params p = BaseParams();
    bench::SetSliders(p, {0.8f, 0.1f, 0.4f, 0.6f});
    p.p[4][1] = 100.0f;
    RunOperator(s, MP_calcPixelLightShadow, p);
}

void BM_WeighedBW(benchmark::State& s) {
    MP_Params p = BaseParams();
    p.p[0][0] = 0.3f;
    p.p[1][1] = 100.0f;
    RunOperator(s, MP_calcPixelWeighedBW, p);
}

void BM_percentbwpoint(benchmark::State& s) {
    MP_Params p = BaseParams();
    bench::SetSliders(p, {0.2f, 0.5f, 0.9f});
    p.p[3][1] = 100.0f;
    RunOperator(s, MP_calcPixelpercentbwpoint, p);
}

void BM_ExposureValue(benchmark::State& s) {
    MP_Params p = BaseParams();
    p.p[0][0] = 0.3f;  // darkening: includes the min/max scan of the re-stretch
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
    RunOperator(s, MP_calcPixelExposureValue, p);
}

void BM_ReduceFog(benchmark::State& s) {
    MP_Params p = BaseParams();
    p.p[0][0] = 0.5f;
    p.p[1][1] = 100.0f;
    RunOperator(s, MP_calcPixelReduceFog, p);
}

#ifdef QUIETRA_HAVE_OPENCV
cv::Mat Picture8() {
    static cv::Mat m = [] {
        cv::Mat m16(kH, kW, CV_16UC3, const_cast<uint16_t*>(Picture().data())), m8;
        m16.convertTo(m8, CV_8UC3, 1.0 / 257.0);
        return m8;
    }();
    return m;
}

void BM_OpenCV_LUT8(benchmark::State& s) {
    cv::setNumThreads(s.range(0) > 0 ? int(s.range(0)) : -1);
    cv::Mat src = Picture8(), dst, lut(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) lut.at<uint8_t>(i) = uint8_t(255.0 * std::pow(i / 255.0, 0.8));
    for (auto _ : s) cv::LUT(src, lut, dst);
    s.SetItemsProcessed(int64_t(s.iterations()) * kW * kH);
}

void BM_OpenCV_EqualizeHist8(benchmark::State& s) {
    cv::setNumThreads(s.range(0) > 0 ? int(s.range(0)) : -1);
    cv::Mat grey, dst;
    cv::cvtColor(Picture8(), grey, cv::COLOR_BGR2GRAY);
    for (auto _ : s) cv::equalizeHist(grey, dst);
    s.SetItemsProcessed(int64_t(s.iterations()) * kW * kH);
}
#endif

}  // namespace

#define QUIETRA_BENCH(fn) BENCHMARK(fn)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()
QUIETRA_BENCH(BM_GradationLagrange);
QUIETRA_BENCH(BM_ColorGradation);
QUIETRA_BENCH(BM_LightShadow);
QUIETRA_BENCH(BM_WeighedBW);
QUIETRA_BENCH(BM_percentbwpoint);
QUIETRA_BENCH(BM_ExposureValue);
QUIETRA_BENCH(BM_ReduceFog);
#ifdef QUIETRA_HAVE_OPENCV
QUIETRA_BENCH(BM_OpenCV_LUT8);
QUIETRA_BENCH(BM_OpenCV_EqualizeHist8);
#endif
