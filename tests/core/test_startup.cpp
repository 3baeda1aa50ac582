/*
 * Checks what MP_UI_InitEngine sets up and what MP_UI_ReleaseEngine frees. Start-up stores the
 * thread count, prints its console lines and clears abort and texture state. It also builds lookup
 * tables: math, clamp, zoom, RGB to HSV, stencil match and the colour wheel. StartEngine sets the
 * log switch and captures standard output around each start-up, so a test can read the lines and
 * keep the console quiet. The engine is global state shared by every test in the run. Several
 * tests therefore end by starting it again after changing or releasing it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "painter/engine/PainterMasks.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Tables.h"
#include "engine/imaging/View.h"

namespace {

// The returned text is everything start-up printed.
std::string StartEngine(int threads, int logOutput = 1) {
    MP_UI_SetLogOutput(logOutput);
    testing::internal::CaptureStdout();
    MP_UI_InitEngine("textures/", threads);
    return testing::internal::GetCapturedStdout();
}

TEST(EngineStartup, ThreadCountIsAtLeastOne) {
    struct Case { int given, stored; };
    // Zero and negative counts are stored as 1.
    for (Case c : {Case{0, 1}, {-4, 1}, {1, 1}, {6, 6}}) {
        StartEngine(c.given);
        EXPECT_EQ(MP_UI_GetThreadCount(), c.stored) << c.given;
    }
    // Start again so the count left for later tests is 4, not 6.
    StartEngine(4);
}

TEST(EngineStartup, PrintsItsLinesWithLogOutputOn) {
    const std::string out = StartEngine(2, 1);
    // rfind(text, 0) == 0 tests that the output begins with the text: start-up sets the MTB size
    // to 4 and then to 2.
    EXPECT_EQ(out.rfind("MP_UI_SetAlignMTBSize: 4\r\nMP_UI_SetAlignMTBSize: 2\r\n", 0), 0u) << out;
    EXPECT_NE(out.find("Align Quality: 1\r\n"), std::string::npos);
    EXPECT_NE(out.find("MP_align_mtb_size              : 2\r\n"), std::string::npos);
    EXPECT_NE(out.find("MP_UI_SetGrainEngineActiveMode: 1 \r\n"), std::string::npos);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    // 450 is the scroll sample rate that align quality 1 selects.
    EXPECT_EQ(MP_align_scroll_abtastrate, 450);  // quality 1
    EXPECT_EQ(MP_UI_GetGrainEngineActiveMode(), 1);
}

TEST(EngineStartup, LogOutputSwitchIsSetOnAtStartUp) {
    // Start-up sets log output to 1 before its first line, so the lines appear even when the
    // switch was off before.
    const std::string out = StartEngine(2, 0);
    EXPECT_EQ(out.rfind("MP_UI_SetAlignMTBSize: 4\r\n", 0), 0u);
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);
}

// Restarting clears abort and empties the texture slot filled in between, including its width and
// required flag.
TEST(EngineStartup, ClearsAbortAndEmptiesTheTextureTable) {
    StartEngine(2);
    MP_UI_SetAbort(1);
    MP_UI_SetTextureRequired(7, 1);
    MP_UI_AllocTexture(7, 2, 2, 6, 1);
    StartEngine(2);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    EXPECT_EQ(MP_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(7), -1);
    EXPECT_EQ(MP_UI_GetTextureRequired(7), 0);
}

// Index i stands for x = i / 65535: exp(-x), sqrt(x), the fourth root and log2(1 + x), with the
// log table's entry 0 at 0.001 instead of log2(1) = 0.
TEST(EngineStartup, MathTablesEdgeEntries) {
    StartEngine(2);
    const float* ex = MP_GetExpTable();
    const float* sq = MP_GetSqrtTable();
    const float* q4 = MP_GetFourthRootTable();
    const float* lg = MP_GetLogTable();
    EXPECT_EQ(ex[0], 1.0f);
    EXPECT_EQ(ex[65535], float(std::exp(-1.0)));
    EXPECT_NEAR(ex[32768], std::exp(-32768.0 / 65535.0), 1e-7);
    EXPECT_EQ(sq[0], 0.0f);
    EXPECT_EQ(sq[65535], 1.0f);
    EXPECT_NEAR(sq[16384], 0.5, 1e-5);  // sqrt(16384 / 65535)
    EXPECT_EQ(q4[0], 0.0f);
    EXPECT_EQ(q4[65535], 1.0f);
    // The fourth-root entry equals the square root of the square-root entry exactly.
    EXPECT_EQ(q4[16384], std::sqrt(sq[16384]));
    EXPECT_EQ(lg[0], 0.001f);
    EXPECT_EQ(lg[65535], 1.0f);
    EXPECT_NEAR(lg[32768], std::log2(1.0 + 32768.0 / 65535.0), 1e-6);
    for (int i = 1; i < MP_TABLE_SIZE; ++i) ASSERT_GT(lg[i], 0.0f) << i;
}

// c points into the middle of the table, so negative indices are valid; entries saturate at -32767
// and 32767, and -32768 also maps to -32767.
TEST(EngineStartup, ClampTable) {
    StartEngine(2);
    const int16_t* c = MP_GetClampTable();
    struct Case { int v, entry; };
    for (Case k : {Case{-65536, -32767}, {-32768, -32767}, {-32767, -32767}, {-5, -5}, {0, 0},
                   {32767, 32767}, {40000, 32767}, {65535, 32767}})
        EXPECT_EQ(c[k.v], k.entry) << k.v;
}

// Entry i is about i * 16384 / 255: 128 gives 8224.
TEST(EngineStartup, ZoomTableIsLinear) {
    StartEngine(2);
    EXPECT_EQ(MP_GetZoomTable()[0], 0);
    EXPECT_EQ(MP_GetZoomTable()[128], 8224);
    EXPECT_EQ(MP_GetZoomTable()[255], 16384);
}

// 128 levels per channel at index (r * 128 + g) * 128 + b, three uint16 values h, s, v per entry
// scaled to 0..65535.
TEST(EngineStartup, RGBtoHSVTable) {
    StartEngine(2);
    const uint16_t* t = MP_GetRGBtoHSVTable();
    struct Case { int r, g, b; uint16_t h, s, v; };
    // Grey 64: v = 64 / 127 * 65535 = 33025.5, stored as 33025.
    for (Case c : {Case{0, 0, 0, 0, 0, 0},
                   {127, 0, 0, 0, 65535, 65535},           // red
                   {0, 127, 0, 21845, 65535, 65535},       // green: hue 1/3
                   {127, 127, 0, 10922, 65535, 65535},     // yellow: hue 1/6
                   {0, 127, 127, 32767, 65535, 65535},     // cyan: hue 1/2
                   {64, 64, 64, 0, 0, 33025},              // grey 64/127
                   {127, 127, 127, 0, 0, 65535}}) {
        const uint16_t* e = t + size_t((c.r * 128 + c.g) * 128 + c.b) * 3;
        EXPECT_EQ(e[0], c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(e[1], c.s) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(e[2], c.v) << c.r << "," << c.g << "," << c.b;
    }
}

// The table is built on first use: threads that ask at the same moment all get the finished
// table (the build runs once; a reader never sees a half-built one).
TEST(EngineStartup, RGBtoHSVTableAskedByManyThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<uint16_t> red(4), cyan(4);
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            const uint16_t* t = MP_GetRGBtoHSVTable();
            // Saturation of pure red and hue of cyan, each thread writing only its own slot.
            red[size_t(i)] = t[size_t((127 * 128 + 0) * 128 + 0) * 3 + 1];
            cyan[size_t(i)] = t[size_t((0 * 128 + 127) * 128 + 127) * 3];
        });
    for (auto& t : threads) t.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(red[size_t(i)], 65535);
        EXPECT_EQ(cyan[size_t(i)], 32767);
    }
}

// 32 levels per channel at index (r * 32 + g) * 32 + b, packed as 0xRRGGBB in an int32.
TEST(EngineStartup, StencilMatchTable) {
    StartEngine(2);
    const int32_t* t = MP_GetStencilMatchTable();
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[(31 * 32 + 0) * 32 + 0], 254 << 16);  // 255 * 0.96875 / 0.96975
    EXPECT_EQ(t[(0 * 32 + 31) * 32 + 0], 254 << 8);
    EXPECT_EQ(t[(0 * 32 + 0) * 32 + 31], 254);
    EXPECT_EQ(t[(1 * 32 + 1) * 32 + 1], (144 << 16) | (144 << 8) | 144);
}

// MP_COLORWHEEL_SIZE square of RGB48 pixels; the disc is centred at (40, 40), with black outside
// it and on its rim.
TEST(EngineStartup, ColorWheelImage) {
    StartEngine(2);
    const uint16_t* w = MP_GetColorWheelImage();
    auto px = [&](int x, int y) { return w + size_t(y * MP_COLORWHEEL_SIZE + x) * 3; };
    struct Case { int x, y; uint16_t r, g, b; };
    for (Case c : {Case{40, 40, 65535, 65535, 65535},  // centre: white
                   {0, 0, 0, 0, 0},                    // outside the disc
                   {40, 0, 0, 0, 0},                   // on the rim
                   {60, 40, 24575, 32767, 16383}}) {   // f = 0.5, hue 90: (0.375, 0.5, 0.25)
        const uint16_t* p = px(c.x, c.y);
        EXPECT_EQ(p[0], c.r) << c.x << "," << c.y;
        EXPECT_EQ(p[1], c.g) << c.x << "," << c.y;
        EXPECT_EQ(p[2], c.b) << c.x << "," << c.y;
    }
    EXPECT_NE(MP_GetStartImage(), nullptr);
}

// Release frees the scratch block, the texture slots and the mask buffers.
TEST(EngineStartup, ReleaseFreesTheEngineMemory) {
    StartEngine(2);
    ASSERT_NE(MP_GetScratchBuffer(1000), nullptr);
    MP_UI_AllocTexture(12, 4, 4, 6, 1);
    MP_UI_AllocMaskBuffers(8, 8);
    // Release prints lines of its own; they are captured and dropped.
    testing::internal::CaptureStdout();
    MP_UI_ReleaseEngine();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_GetScratchBufferSize(), 0u);
    EXPECT_EQ(MP_GetTextureData(12), nullptr);
    EXPECT_EQ(MP_GetTextureWidth(12), -1);
    EXPECT_EQ(MP_UI_GetMaskSourceBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
    // The tables stay.
    EXPECT_EQ(MP_GetLogTable()[65535], 1.0f);
}

// Values start-up leaves for the align, exposure view, weight map and brush code.
TEST(EngineStartup, FixedValuesForOtherSubsystems) {
    StartEngine(2);
    EXPECT_EQ(MP_GetAlignDetailSmoothing(), 1);
    EXPECT_EQ(MP_GetExposureViewSwitch(), 0);
    EXPECT_EQ(MP_GetWeightMapNormalizeSwitch(), 0);
    EXPECT_EQ(MP_GetWeightMapBuilderValue(), 0.0f);
    EXPECT_EQ(MP_GetBrushShapeMode(), 0);
}

// Runs once with log output on and once off: the release line is printed only with the switch on,
// while the recorded size is reset to 0 x -1 in both runs.
TEST(EngineStartup, ReleaseLogsTheCreateMaskBufferAndRecordsItsSize) {
    const std::vector<uint16_t> picture(size_t(8) * 6 * 3, 20000);
    for (int log : {1, 0}) {
        StartEngine(2);
        // The painter's pick cache holds an analysis image of the picture until the release.
        ASSERT_NE(MP_UI_AllocCreateMaskBuffer(8, 6, picture.data(), 0, 1), nullptr);
        int cw = 0, ch = 0;
        MP_UI_GetCreateMaskBufferSize(&cw, &ch);
        EXPECT_EQ(cw, 8);
        EXPECT_EQ(ch, 6);
        MP_UI_SetLogOutput(log);
        testing::internal::CaptureStdout();
        MP_UI_ReleaseEngine();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n") != std::string::npos,
                  log == 1)
            << out;
        // Outputs start at 7 so that an unwritten one fails.
        int w = 7, h = 7;
        MP_UI_GetCreateMaskBufferSize(&w, &h);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, -1);
        EXPECT_EQ(MP_UI_GetPreviewOverlay(), nullptr);
    }
    // Leave a started engine for the tests that follow.
    StartEngine(2);
}

}  // namespace
