// The colour-noise estimate: the colour noise reduction at full strength runs on a copy of the
// picture, and the mean of the largest channel change per pixel, m (0..1), is mapped to 0..1 by
// 1 / max(1, 1 + 8e-7 x m^-5): small changes give almost 0 (m = 0.02 -> 0.004), m = 0.05 gives
// 0.28 and m = 0.1 gives 0.93.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/EngineState.h"
#include "model/ModelServices.h"
#include "model/Series.h"

float CExposureSeries::ColorNoiseFromDeviation(double m) {
    // m = 0 (and anything not positive) means no colour noise; m^-5 would be infinite there.
    if (!(m > 0.0)) return 0.0f;
    const double r = 1.0 / std::max(1.0, 1.0 + 8e-7 * std::pow(m, -5.0));
    return float(std::clamp(r, 0.0, 1.0));
}

float CExposureSeries::EstimateColorNoise(const uint16_t* image, int width, int height) {
    if (ISeriesMainWindow* window = SeriesServices::MainWindow()) window->ApplyLuminanceWeights();
    if (!image || width <= 0 || height <= 0) return 0.0f;
    const size_t pixels = size_t(width) * size_t(height);
    auto* work = static_cast<uint16_t*>(std::malloc(pixels * 6));
    if (!work) return 0.0f;
    // Starts as the picture: an operator that writes nothing (not built) measures no change.
    std::memcpy(work, image, pixels * 6);

    MP_Params p{};
    p.previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 1.0f;
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = 1.0f;
    }
    p.p[3][0] = 0.0f;
    p.p[3][1] = 100.0f;
    // The operator reads the source only; a copy keeps the caller's picture safe from any
    // operator that works in place.
    Model::RunKernel("MP_calcPixelDeNoiseColor", width, height, const_cast<uint16_t*>(image), work, &p);

    // Sum of the largest channel difference per pixel, in whole sample steps: an integer sum is
    // exact, so the figure does not depend on how the rows are split over the threads.
    const int threads = std::clamp(MP_UI_GetThreadCount(), 1, 32);
    std::vector<uint64_t> sums(size_t(threads), 0);
    auto task = [&](int t) {
        const size_t begin = pixels * size_t(t) / size_t(threads);
        const size_t end = pixels * size_t(t + 1) / size_t(threads);
        uint64_t s = 0;
        for (size_t i = begin; i < end; ++i) {
            const uint16_t* a = image + i * 3;
            const uint16_t* b = work + i * 3;
            const int d0 = std::abs(int(a[0]) - int(b[0]));
            const int d1 = std::abs(int(a[1]) - int(b[1]));
            const int d2 = std::abs(int(a[2]) - int(b[2]));
            s += uint64_t(std::max(d0, std::max(d1, d2)));
        }
        sums[size_t(t)] = s;
    };
    if (threads == 1 || pixels < 65536) {
        for (int t = 0; t < threads; ++t) task(t);
    } else {
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(task, t);
        task(0);
        for (auto& th : pool) th.join();
    }
    std::free(work);
    uint64_t total = 0;
    for (uint64_t s : sums) total += s;
    const double m = double(total) / 65535.0 / double(pixels);
    const float result = ColorNoiseFromDeviation(m);
    std::printf("ColorNoise: %f -> %f\n", m, double(result));
    return result;
}
