// The selective painter's model at 24 MP (6000 x 4000), 1 thread against the pool: a right
// turn, a mirror and a crop of 11 painted masks and 4 composite pictures, beside OpenCV's
// cv::rotate and cv::flip of the same planes (bench only); one undo step beside a memcpy of the
// mask; one dab with its overlay patch (brush built at the cursor, dab, overlay square) at
// brush sizes 40, 400 and 1414 pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BenchCommon.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "painter/model/PainterModel.h"

#ifdef QUIETRA_HAVE_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

constexpr int kW = 6000, kH = 4000;
const int kStandardIds[11] = {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14};

struct Host : ISePa_Host {
    std::vector<uint16_t> picture = std::vector<uint16_t>(size_t(kW) * kH * 3, 20000);
    SSePa_HostImage GetSeriesImage() override { return {picture.data(), kW, kH}; }
    SSePa_HostImage GetResultImage() override { return {picture.data(), kW, kH}; }
};

// A model with 11 painted standard masks and 4 composite pictures at 24 MP.
struct Scene {
    Host host;
    std::unique_ptr<CSePa_PainterModel> model;
    Scene() {
        MP_UI_InitEngine(nullptr, MP_MT_PoolThreadCount());
        MP_UI_SetLogOutput(0);
        model = std::make_unique<CSePa_PainterModel>(&host);
        SSePa_PainterState& st = model->State();
        model->Masks().tCreateMasks(QSize(kW, kH));
        model->Images().tCreateImages(QSize(kW, kH));
        for (int id : kStandardIds) {
            const int s = CSePa_MaskDescription::sSlotNumber(eMK_Standard, id);
            for (size_t i = 0; i < st.masks[s].size(); ++i) st.masks[s][i] = uint16_t(i * 7 + id);
            st.maskParams[s].bOccupied = true;
        }
        for (int k = 0; k < 4; ++k) {
            for (size_t i = 0; i < st.images[k].size(); ++i) st.images[k][i] = uint16_t(i + k);
            st.imageParams[k].bOccupied = true;
        }
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_ModelGeometry(benchmark::State& state) {
    Scene& s = TheScene();
    bench::Threads threads(state.range(1));
    const int task = int(state.range(0));
    for (auto _ : state) {
        bool ok = false;
        if (task == 0) {
            // One pixel off each side: the size shrinks by two per run.
            const QSize z = s.model->State().maskSize;
            ok = s.model->Crop(1, 1, z.width() - 1, z.height() - 1);
        } else if (task == 1) {
            ok = s.model->Mirror();
        } else {
            ok = s.model->RotateRight();
        }
        benchmark::DoNotOptimize(ok);
    }
    static const char* const kNames[3] = {"crop", "mirror", "turn right"};
    state.SetLabel(std::string(kNames[task]) + ", 11 masks + 4 pictures, 24 MP");
}
BENCHMARK(BM_ModelGeometry)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->ArgNames({"task", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4);

#ifdef QUIETRA_HAVE_OPENCV
// The same planes through cv::flip (mirror) and cv::rotate (right turn) into fresh Mats.
void BM_OpenCvGeometry(benchmark::State& state) {
    cv::setNumThreads(state.range(1) > 0 ? 1 : -1);
    std::vector<cv::Mat> planes;
    for (int i = 0; i < 11; ++i) planes.emplace_back(kH, kW, CV_16UC1, cv::Scalar(i * 100));
    for (int i = 0; i < 4; ++i) planes.emplace_back(kH, kW, CV_16UC3, cv::Scalar(i, i, i));
    const bool turn = state.range(0) == 2;
    for (auto _ : state) {
        for (cv::Mat& p : planes) {
            cv::Mat out;
            if (turn) cv::rotate(p, out, cv::ROTATE_90_CLOCKWISE);
            else cv::flip(p, out, 1);
            p = out;
        }
    }
    state.SetLabel(std::string(turn ? "cv::rotate" : "cv::flip") + ", 11 grey16 + 4 RGB48 planes");
    cv::setNumThreads(-1);
}
BENCHMARK(BM_OpenCvGeometry)
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->ArgNames({"task", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4);
#endif

// One undo step of a 24 MP mask (a copy into a free store) beside a memcpy of the same bytes.
void BM_UndoStep(benchmark::State& state) {
    Host host;
    MP_UI_InitEngine(nullptr, MP_MT_PoolThreadCount());
    MP_UI_SetLogOutput(0);
    CSePa_PainterModel model(&host);
    model.Masks().tCreateMasks(QSize(kW, kH));
    model.Masks().Activate();
    model.Masks().OnSelectMask({eMK_Standard, 2});
    std::vector<uint16_t> to(size_t(kW) * kH);
    uint16_t* from = model.Masks().SelectedMask();
    std::memset(from, 1, to.size() * 2);
    const bool plain = state.range(0) == 1;
    // The five stores' first touch (page faults) once, untimed, as after the first strokes.
    for (int i = 0; i < 6; ++i) model.Masks().StoreUndo(true);
    for (auto _ : state) {
        if (plain) std::memcpy(to.data(), from, to.size() * 2);
        else model.Masks().StoreUndo(true);
        benchmark::ClobberMemory();
    }
    state.SetLabel(plain ? "memcpy 48 MB" : "undo step 48 MB");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(to.size()) * 2);
}
BENCHMARK(BM_UndoStep)->Arg(0)->Arg(1)->ArgName("memcpy")->Unit(benchmark::kMillisecond)->UseRealTime();

// One dab as a cursor move makes it: the brush at the cursor, the dab, the overlay square.
void BM_Dab(benchmark::State& state) {
    static Host host;
    MP_UI_InitEngine(nullptr, MP_MT_PoolThreadCount());
    MP_UI_SetLogOutput(0);
    bench::Threads threads(state.range(1));
    CSePa_PainterModel model(&host);
    if (!model.Open()) {
        state.SkipWithError("the model did not open");
        return;
    }
    model.Masks().OnSelectMask({eMK_Standard, 2});
    CSePa_PaintParam& brush = model.SelectedPaintParam();
    brush.ranges.iMinSizePx = brush.ranges.iMaxSizePx = int(state.range(0));
    CSePa_Painter& painter = model.Painter();
    painter.SetActive(CSePa_Painter::eAdd);
    painter.BeginDrawBlock();
    int x = 1000;
    for (auto _ : state) {
        x = x == 1000 ? 1010 : 1000;  // 10 px apart: every dab is due
        painter.UpdateBrush(QPoint(x, 2000), QPoint(x, 2000));
        benchmark::DoNotOptimize(painter.Draw());
    }
    painter.EndDrawBlock();
    state.SetLabel("brush " + std::to_string(state.range(0)) + " px, 24 MP");
}
BENCHMARK(BM_Dab)
    ->ArgsProduct({{40, 400, 1414}, {1, 0}})
    ->ArgNames({"px", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
