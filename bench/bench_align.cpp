// Speed of the exposure alignment on a 24 MP pair: threshold bitmap, shift, rotation, zoom and
// detail search, at 1 thread and at all threads; beside them OpenCV's MTB shift
// (AlignMTB::calculateShift) and its ECC affine registration (findTransformECC) on the same pair.
//
// The searches change the picture in place, so every iteration starts from a fresh copy (the
// copy is outside the timed region). Argument: threads (0 = the pool size).
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "engine/merge/Align.h"
#include "tests/merge/AlignTestUtil.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#ifdef QUIETRA_HAVE_OPENCV_VIDEO
#include <opencv2/video.hpp>
#endif
#endif

#include "bench/BenchCommon.h"

namespace {

// The 24 MP frame, 6000 x 4000; every bitmap below holds W * H bytes and the search work area W *
// H * 8 bytes (192,000,000).
constexpr int W = 6000, H = 4000;
constexpr double kPi = 3.14159265358979323846;
const int kOwner = 1;

// The scene is drawn at about 23 times the test scale so that a 24 MP picture has detail at
// every scale the searches use.
constexpr double kScale = 1.0 / 23.0;

// Selects what Pair renders: kMaster is the unmoved scene that Ref is built from, the other kinds
// are moved copies of it.
enum Kind { kMaster, kShift, kRotate, kZoom };

// Renders each kind once and keeps it in a function-static map, so later benchmarks reuse the same
// picture. The references handed out stay valid because std::map never moves its nodes on insert.
const std::vector<uint16_t>& Pair(Kind k) {
    static std::map<int, std::vector<uint16_t>> cache;
    auto it = cache.find(k);
    if (it != cache.end()) return it->second;
    const double cx = W / 2.0, cy = H / 2.0;
    auto map = [k, cx, cy](double x, double y, double* sx, double* sy) {
        double px = x, py = y;
        // The lambda maps a destination pixel back to its scene point: pixel x shows what the
        // master has at x - 3, so the content moves 3 pixels right, and with y + 2 it moves 2
        // pixels up.
        if (k == kShift) {
            px = x - 3;
            py = y + 2;
        } else if (k == kRotate) {
            // t is minus one degree in radians (about -0.01745), applied as a rotation about the
            // picture centre.
            const double t = -kPi / 180.0;
            px = cx + (x - cx) * std::cos(t) - (y - cy) * std::sin(t);
            py = cy + (x - cx) * std::sin(t) + (y - cy) * std::cos(t);
        } else if (k == kZoom) {
            // Dividing the offset from the centre by 1.03 magnifies the content: x = cx + 103
            // samples the scene at cx + 100.
            px = cx + (x - cx) / 1.03;
            py = cy + (y - cy) / 1.03;
        }
        // Fine detail on top of the scaled scene: a texture at a few pixels.
        *sx = px * kScale + 0.02 * std::sin(px * 0.9) ;
        *sy = py * kScale + 0.02 * std::sin(py * 0.7);
    };
    // The assignment both stores the rendering in the cache and returns a reference to the stored
    // vector.
    return cache[k] = aligntest::Render(W, H, map, k == kMaster ? 1.0 : 0.8);
}

// Built once from the master picture; every search compares its moved copy against this one
// bitmap.
const std::vector<uint8_t>& Ref() {
    static const std::vector<uint8_t> ref = aligntest::Reference(Pair(kMaster), W, H);
    return ref;
}

using bench::Threads;

void Setup() {
    MP_UI_SetLogOutput(0);
    MP_UI_CalcZoomTable(1);
}

// Times bitmap creation followed by its blur, both on the shifted picture; the buffers are
// allocated once outside the loop. The items rate counts 24,000,000 pixels per iteration.
void BM_CreateMTB(benchmark::State& state) {
    Setup();
    Threads t(state.range(0));
    const auto& img = Pair(kShift);
    std::vector<uint8_t> bmp(size_t(W) * H), s(bmp.size());
    for (auto _ : state) {
        MP_UI_CreateMTB(1, img.data(), bmp.data(), W, H, nullptr, nullptr, nullptr);
        MP_UI_BlurMTB(1, 2, W, H, bmp.data(), s.data());
        benchmark::DoNotOptimize(bmp.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
// Real time is reported because the work runs on pool threads, so the calling thread's CPU time
// would leave most of it out.
BENCHMARK(BM_CreateMTB)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

template <Kind K>
void BM_Search(benchmark::State& state) {
    Setup();
    Threads t(state.range(0));
    const auto& ref = Ref();
    const auto& src = Pair(K);
    std::vector<uint16_t> pic;
    std::vector<uint8_t> work(size_t(W) * H * 8);
    int code = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pic = src;
        state.ResumeTiming();
        float before = 0, after = 0;
        // These start as the full frame (0, 0, W, H) and are passed by pointer; the left and top
        // counters show what they hold after the call.
        int32_t l = 0, tp = 0, r = W, b = H;
        // K is a template constant, so each instantiation keeps only one branch; kMaster would
        // fall through to AlignMikro.
        if (K == kShift)
            code = AlignScroll(1, work.data(), &kOwner, pic.data(), W, H, 0, 1, &before, &after, &l, &tp, &r, &b,
                               ref.data());
        else if (K == kRotate)
            code = AlignRotate(1, 1, work.data(), &kOwner, pic.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &tp,
                               &r, &b, ref.data());
        else if (K == kZoom)
            code = AlignZoom(1, 1, work.data(), &kOwner, pic.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &tp, &r,
                             &b, ref.data());
        else
            code = AlignMikro(1, work.data(), &kOwner, pic.data(), W, H, 1, &before, &after, ref.data());
        // The counters are overwritten on each iteration, so only the last run's values are
        // reported.
        state.counters["before"] = before;
        state.counters["after"] = after;
        state.counters["left"] = l;
        state.counters["top"] = tp;
    }
    state.counters["code"] = code;
}
BENCHMARK(BM_Search<kShift>)->Name("BM_AlignScroll")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Search<kRotate>)->Name("BM_AlignRotate")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Search<kZoom>)->Name("BM_AlignZoom")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Detail search on the shifted pair (AlignMikro: about one grid point per 10 x 10 pixels).

void BM_AlignDetail(benchmark::State& state) {
    Setup();
    Threads t(state.range(0));
    const auto& ref = Ref();
    const auto& src = Pair(kShift);
    std::vector<uint16_t> pic;
    std::vector<uint8_t> work(size_t(W) * H * 8);
    for (auto _ : state) {
        state.PauseTiming();
        pic = src;
        state.ResumeTiming();
        float before = 0, after = 0;
        const int code = AlignMikro(1, work.data(), &kOwner, pic.data(), W, H, 1, &before, &after, ref.data());
        state.counters["code"] = code;
        state.counters["before"] = before;
        state.counters["after"] = after;
    }
}
BENCHMARK(BM_AlignDetail)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef QUIETRA_HAVE_OPENCV
// Keeps the middle sample of each interleaved three-sample pixel and drops its low byte: 0xABCD
// becomes 0xAB.
cv::Mat Grey8(const std::vector<uint16_t>& img) {
    cv::Mat m(H, W, CV_8UC1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) m.at<uint8_t>(y, x) = uint8_t(img[(size_t(y) * W + x) * 3 + 1] >> 8);
    return m;
}

void BM_OpenCV_AlignMTB_Shift(benchmark::State& state) {
    // OpenCV takes a negative count as a reset to its default thread count, so argument 0 maps to
    // -1 here.
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : -1);
    const cv::Mat a = Grey8(Pair(kMaster)), b = Grey8(Pair(kShift));
    auto mtb = cv::createAlignMTB(6);  // max_bits 6: shifts up to 64 px, as the search radius here
    cv::Point shift;
    for (auto _ : state) {
        shift = mtb->calculateShift(a, b);
        benchmark::DoNotOptimize(shift);
    }
    // Only the shift of the last iteration is reported.
    state.counters["dx"] = shift.x;
    state.counters["dy"] = shift.y;
}
BENCHMARK(BM_OpenCV_AlignMTB_Shift)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef QUIETRA_HAVE_OPENCV_VIDEO
template <Kind K>
void BM_OpenCV_ECC(benchmark::State& state) {
    cv::setNumThreads(state.range(0) > 0 ? int(state.range(0)) : -1);
    const cv::Mat a = Grey8(Pair(kMaster)), b = Grey8(Pair(K));
    cv::Mat warp;
    for (auto _ : state) {
        // findTransformECC starts from the matrix it is given and overwrites it, so the identity
        // is restored each time. Without this, every later iteration would start from the previous
        // result.
        warp = cv::Mat::eye(2, 3, CV_32F);
        cv::findTransformECC(a, b, warp, cv::MOTION_AFFINE,
                             cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 1e-5), cv::noArray(), 5);
    }
    // For a rotation by a with scale s, the first column of the matrix is (s cos a, s sin a), so
    // atan2 gives a in degrees and hypot gives s.
    state.counters["angle_deg"] = std::atan2(warp.at<float>(1, 0), warp.at<float>(0, 0)) * 180.0 / kPi;
    state.counters["scale"] = std::hypot(warp.at<float>(0, 0), warp.at<float>(1, 0));
}
// Only the pool-size argument is registered for ECC, and each case runs once.
BENCHMARK(BM_OpenCV_ECC<kRotate>)->Name("BM_OpenCV_ECC_Rotate")->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_OpenCV_ECC<kZoom>)->Name("BM_OpenCV_ECC_Zoom")->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif
#endif

}  // namespace
