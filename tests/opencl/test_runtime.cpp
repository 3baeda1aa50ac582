// The OpenCL runtime without a device: loading (missing library, missing entry point), the
// instance, the composed kernel source, and the pure planning of stripes, packs and verdicts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Dispatcher.h"
#include "OpenClTestUtil.h"

using namespace opencl_test;

namespace {

int CountLines(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

}  // namespace

TEST(OpenClRuntime, MissingLibraryLeavesEverythingOnTheCpu) {
    ModeScope scope;
    OpenCLManager m;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m.loadLibrary("libQuietraNoSuchOpenCL.so.1", nullptr));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("OpenCL.dll could not be loaded"), std::string::npos);
    EXPECT_EQ(m.setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_EQ(m.init(MP_CALCMODE_OPENCL_GPU), -1);

    // The manager still computes every operator, on the CPU, with the CPU routine's bytes.
    const Image src = RandomImage(9, 7, 3);
    Image viaManager = src, viaCpu = src;
    auto p = Record();
    p->p[0][0] = 1.0f;
    Curve(*p, 1, {1, 1, 1, 1, 1, 1});
    p->p[2][1] = 100.0f;
    auto q = std::make_unique<MP_Params>(*p);
    EXPECT_EQ(m.runKernel("MP_calcPixelDeNoiseMedian", 9, 7, viaManager.data(), viaManager.data(),
                          6, 6, p.get(), -1, 0, 0, true, true), 0);
    EXPECT_EQ(MP_calcPixelByName("MP_calcPixelDeNoiseMedian", 9, 7, viaCpu.data(), viaCpu.data(), 6,
                                 6, q.get(), -1, 0, 0), 0);
    EXPECT_EQ(viaManager, viaCpu);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
}

TEST(OpenClRuntime, MissingEntryPointStopsLoadingAfterTheOnesBeforeIt) {
    ModeScope scope;  // the failed load clears the device's allocation limit: later tests need it
    OpenCLManager m;
    if (!ocl::COpenClLibrary().Load("libOpenCL.so.1")) GTEST_SKIP() << "no OpenCL runtime here";
    testing::internal::CaptureStdout();
    // clCreateKernel is the 17th entry point.
    EXPECT_FALSE(m.loadLibrary("libOpenCL.so.1", "clCreateKernel"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountLines(log, "SUCCESS checkFuncPtr: "), 16);
    EXPECT_EQ(CountLines(log, "ERROR checkFuncPtr: clCreateKernel"), 1);
    EXPECT_NE(m.api().clReleaseMemObject, nullptr);
    EXPECT_EQ(m.api().clCreateKernel, nullptr);
    EXPECT_EQ(m.api().clSetKernelArg, nullptr);
    EXPECT_EQ(m.setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), -1);
}

TEST(OpenClRuntime, OneInstanceUntilReleased) {
    OpenCLManager* a = OpenCLManager::GetInstance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(OpenCLManager::GetInstance(), a);
    // The device tests of this program share the instance: release only when none is built.
    if (!Device()) {
        OpenCLManager::ReleaseInstance();
        OpenCLManager* b = OpenCLManager::GetInstance();
        EXPECT_NE(b, nullptr);
    }
}

TEST(OpenClRuntime, ComposedSourceStartsWithTheDefinesInReverseOrder) {
    OpenCLManager m;
    bool found = false;
    const std::string s = m.ComposeSource(&found);
    EXPECT_TRUE(found);
    EXPECT_EQ(s.rfind("#define CL_DISABLE_PixelEnhance \r\n", 0), 0u);
    std::istringstream in(s);
    std::string line;
    for (int i = 0; i < 42; ++i) std::getline(in, line);
    EXPECT_EQ(line, "#define FEATURE_FILTERLIST_LAYEREFFECT \r");
    std::getline(in, line);
    EXPECT_EQ(line.rfind("#define", 0), std::string::npos);  // the resource text follows
    EXPECT_NE(s.find("#define CL_DISABLE_PixelSharpen \r\n"), std::string::npos);
    EXPECT_NE(s.find("__kernel void MP_calcPixelDeNoiseMedian"), std::string::npos);
}

TEST(OpenClPlanning, StripesOverlapByTheReach) {
    // 1200 rows, reach 20: three stripes.
    const auto s = MP_PlanStripes(1200, 20);
    ASSERT_EQ(s.size(), 3u);
    const int expect[3][5] = {{0, 520, 0, 500, 0}, {480, 540, 20, 500, 500}, {980, 220, 20, 200, 1000}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].uploadFirstRow, expect[i][0]);
        EXPECT_EQ(s[i].uploadRows, expect[i][1]);
        EXPECT_EQ(s[i].computeFirstRow, expect[i][2]);
        EXPECT_EQ(s[i].computeRows, expect[i][3]);
        EXPECT_EQ(s[i].imageRow, expect[i][4]);
    }
    // Every picture row is computed exactly once, and every upload stays inside the picture and
    // inside the stripe buffer of 2 x reach + 500 rows, for a table of heights and reaches.
    for (int h : {520, 521, 999, 1000, 1001, 1519, 1520, 2345}) {
        for (int r : {1, 7, 20, 250}) {
            if (h < r + 500) continue;  // such pictures run whole
            SCOPED_TRACE(testing::Message() << h << " " << r);
            int next = 0;
            for (const SKernelStripe& st : MP_PlanStripes(h, r)) {
                EXPECT_EQ(st.imageRow, next);
                EXPECT_EQ(st.uploadFirstRow + st.computeFirstRow, st.imageRow);
                EXPECT_GE(st.uploadFirstRow, 0);
                EXPECT_LE(st.uploadFirstRow + st.uploadRows, h);
                EXPECT_LE(st.uploadRows, 2 * r + 500);
                EXPECT_LE(st.computeFirstRow + st.computeRows, st.uploadRows);
                // reach rows of context above and below, where the picture has them
                EXPECT_GE(st.imageRow - st.uploadFirstRow, std::min(r, st.imageRow));
                EXPECT_GE(st.uploadFirstRow + st.uploadRows - (st.imageRow + st.computeRows),
                          std::min(r, h - (st.imageRow + st.computeRows)));
                next += st.computeRows;
            }
            EXPECT_EQ(next, h);
        }
    }
}

TEST(OpenClPlanning, PackGeometry) {
    // Width 1000, work-item size 1024, group 256, budget 262144 pixels.
    SKernelPackPlan p = MP_PlanKernelPacks(1000, 5000, 262144, 1024, 256);
    EXPECT_EQ(p.full.localWidth, 256);
    EXPECT_EQ(p.full.columns, 768);
    EXPECT_EQ(p.full.rowsPerPack, 341);
    EXPECT_EQ(p.remainder.firstColumn, 768);
    EXPECT_EQ(p.remainder.columns, 232);
    EXPECT_EQ(p.remainder.localWidth, 232);
    EXPECT_EQ(p.remainder.rowsPerPack, 1129);
    // At most the row count; a group size above 256 counts as 256.
    p = MP_PlanKernelPacks(1000, 300, 262144, 1024, 4096);
    EXPECT_EQ(p.full.rowsPerPack, 300);
    EXPECT_EQ(p.full.localWidth, 256);
    // A budget below the usable width still gives one row per pack (never an empty pack).
    p = MP_PlanKernelPacks(1000, 10, 100, 1024, 256);
    EXPECT_EQ(p.full.rowsPerPack, 1);
    EXPECT_EQ(p.remainder.rowsPerPack, 1);
    // A narrow picture: one group as wide as the picture, no remainder.
    p = MP_PlanKernelPacks(5, 10, 8192, 4096, 4096);
    EXPECT_EQ(p.full.localWidth, 5);
    EXPECT_EQ(p.full.columns, 5);
    EXPECT_EQ(p.remainder.columns, 0);
}

TEST(OpenClPlanning, SpeedVerdict) {
    struct Case {
        double cpu, copy, device;
        bool cpuWins;
    } cases[] = {
        {9, 1, 11, true},    // (9 + 1) / 11 = 0.909
        {9, 1, 10, false},   // ratio 1.0
        {9.7, 0, 10, true},  // 0.97
        {9.8, 0, 10, false}, // 0.98 is not below
        {5, 0, 0, false},    // zero device time: infinite ratio, stays on OpenCL
        {0, 0, 0, false},    // undefined ratio
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cpu << " " << c.copy << " " << c.device);
        EXPECT_EQ(MP_SpeedCheckPrefersCpu(c.cpu, c.copy, c.device), c.cpuWins);
    }
}

// Figures at two sizes give each path a fixed cost plus a cost per pixel. Worked from the median
// twin's figures on this machine's PoCL device: CPU 35 ms at 700 x 700 and 40 ms at 1400 x 1400
// (the routine's fixed cost dominates), device 15 and 60 ms. Per pixel: CPU 5 / 1,470,000 =
// 3.40e-6 ms, device 45 / 1,470,000 = 3.06e-5 ms. At 24 MP: CPU 35 + 3.40e-6 x 23,510,000 =
// 114.9 ms, device 15 + 3.06e-5 x 23,510,000 = 734.7 ms: the CPU. At the preview (1224 x 816,
// 998,784 pixels): CPU 36.7 ms, device 30.6 ms, ratio 1.20: the device. The paths cross where
// 35 + 3.40e-6 n' = 0.98 (15 + 3.06e-5 n'), n' = 763,000 past the first size (1.25 MP).
TEST(OpenClPlanning, SpeedFiguresChooseThePathPerPictureSize) {
    SKernelSpeedFigures f;
    f.pixels[0] = 700.0 * 700.0;
    f.pixels[1] = 1400.0 * 1400.0;
    f.cpuMs[0] = 35.0, f.cpuMs[1] = 40.0;
    f.deviceMs[0] = 15.0, f.deviceMs[1] = 60.0;
    EXPECT_NEAR(MP_SpeedFigureAt(f.pixels, f.cpuMs, MP_SPEEDCHECK_FULL_PIXELS), 114.97, 0.05);
    EXPECT_NEAR(MP_SpeedFigureAt(f.pixels, f.deviceMs, MP_SPEEDCHECK_FULL_PIXELS), 734.69, 0.05);
    struct Case {
        double pixels;
        bool cpuWins;
    } cases[] = {{700.0 * 700.0, false},   {1224.0 * 816.0, false}, {1.24e6, false},
                 {1.27e6, true},            {6000.0 * 4000.0, true}, {12000.0 * 8000.0, true}};
    for (const Case& c : cases) EXPECT_EQ(MP_SpeedFiguresPreferCpu(f, c.pixels), c.cpuWins) << c.pixels;

    // The copy time counts per pixel on the CPU side, as the single-size rule has it: at the
    // first size (9 + 1) / 11 < 0.98, at four times the pixels (9 + 4) / 11 is not.
    SKernelSpeedFigures flat;
    flat.pixels[0] = 1e6, flat.pixels[1] = 4e6;
    flat.cpuMs[0] = flat.cpuMs[1] = 9.0;
    flat.deviceMs[0] = flat.deviceMs[1] = 11.0;
    flat.copyMsPerPixel = 1e-6;
    EXPECT_TRUE(MP_SpeedFiguresPreferCpu(flat, 1e6));
    EXPECT_FALSE(MP_SpeedFiguresPreferCpu(flat, 4e6));

    // A noisy pair whose larger picture took less time: no negative cost per pixel, the first
    // figure holds at every size; one size only: the same; never below zero.
    const double px[2] = {1e6, 4e6}, falling[2] = {40.0, 35.0}, rising[2] = {10.0, 40.0};
    EXPECT_DOUBLE_EQ(MP_SpeedFigureAt(px, falling, 24e6), 40.0);
    EXPECT_DOUBLE_EQ(MP_SpeedFigureAt(px, rising, 2e6), 20.0);
    EXPECT_DOUBLE_EQ(MP_SpeedFigureAt(px, rising, 0.0), 0.0);
    const double same[2] = {1e6, 1e6};
    EXPECT_DOUBLE_EQ(MP_SpeedFigureAt(same, rising, 24e6), 10.0);
}
