// Style composites: recording fakes stand in for the called operators to check the rows each
// step receives (values worked out by hand from the style tables); the real operators check the
// whole run by kernel name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EffectsTestUtil.h"
#include "KernelSuite.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/KernelTable.h"
#include "engine/core/Progress.h"
#include "engine/effects/Styles.h"

namespace {

using fx::Image;

// Names of the operators that the fakes replace. The index of a name is also the template argument
// of its fake, so Fake<I> always records kOps[I], and the Fakes destructor restores the routines
// in this same order.
constexpr const char* kOps[] = {
    "MP_calcPixelFractalGrain",      "MP_calcPixelColorIntensity",  "MP_calcPixelSepia",
    "MP_calcPixelBasicTools",        "MP_calcPixelLightShadow",     "MP_calcPixelColorMix",
    "MP_calcPixelLocalContrast",     "MP_calcPixelDynamicLuminance", "MP_calcPixelAddGrain",
    "MP_calcPixelChromaticMove",     "MP_calcPixelFocus",           "MP_calcPixelCenterLight",
    "MP_calcPixelImageSmooth",       "MP_calcPixelSoftRGBContrast", "MP_calcPixelGammaColor",
    "MP_calcPixelGradationLagrange", "MP_calcPixelBleachBypass",    "MP_calcPixelEnhance",
    "MP_calcPixelSharpen",           "MP_calcPixelDeNoiseAverage",  "MP_calcPixelImageBloom",
    "MP_calcPixelColorFilter",       "MP_calcPixelWeighedBW",       "MP_calcPixelColorTint",
    "MP_calcPixelColorGradation",    "MP_calcPixelSoftBorderlight",
};
// Number of replaced operators. It sets how many Fake<I> instances are made and how many saved
// routines are restored.
constexpr size_t kOpCount = sizeof(kOps) / sizeof(kOps[0]);

// One entry per fake call, in call order: the operator's name, a copy of the record it got,
// whether it worked in place, its input pointer and the progress channel active during the call.
struct Call {
    std::string op;
    // A copy, because the composite may change or free its own record once the step returns, and
    // the test reads the row values afterwards.
    std::unique_ptr<MP_Params> rec;
    bool inPlace;
    const uint16_t* in;
    MP_ProgressChannel progress;
};
// Shared by every fake and every test. The Fakes constructor and destructor clear it, so a test
// only sees calls made while its Fakes guard is alive.
std::vector<Call> g_calls;
// Index into g_calls of the call that fails; -1 means no call fails. With a value of 3, the fourth
// recorded call returns MP_OUTOFMEMORY.
int g_failAt = -1;

// Each fake records its call and adds 1 to every sample, so the chain's result shows the
// number of steps that ran on it.
template <size_t I>
int32_t Fake(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t, MP_Params* p) {
    // The record is copied before any output is written, so it shows exactly what the composite
    // passed in.
    g_calls.push_back({kOps[I], std::make_unique<MP_Params>(*p), src == dst, src, MP_GetProgressChannel()});
    // The entry is pushed first, so size() - 1 is the 0-based number of this call.
    if (int(g_calls.size()) - 1 == g_failAt) {
        dst[0] = 12345;  // a failing operator may have written part of its output
        return MP_OUTOFMEMORY;
    }
    // Works on all w*h*3 samples. If src == dst, each sample is read before it is written, so the
    // in-place result is the same. After n steps, every sample is n above the source.
    for (size_t i = 0; i < size_t(w) * h * 3; ++i) dst[i] = uint16_t(src[i] + 1);
    return MP_SUCCESS;
}

// Makes one MP_SetKernelRoutineForTest call per index and returns the routines it replaced, in
// kOps order. Fakes later uses that order to put them back.
template <size_t... I>
std::vector<MP_KernelFunc> InstallFakes(std::index_sequence<I...>) {
    return {MP_SetKernelRoutineForTest(kOps[I], &Fake<I>)...};
}

// Scoped guard: installs all fakes and resets the shared globals. Only one should be alive at a
// time, because g_calls and g_failAt are global.
struct Fakes {
    std::vector<MP_KernelFunc> saved;
    Fakes() {
        fx::EnsureEngine();
        saved = InstallFakes(std::make_index_sequence<kOpCount>());
        g_calls.clear();
        g_failAt = -1;
    }
    ~Fakes() {
        // saved[i] belongs to kOps[i] because InstallFakes kept the index order.
        for (size_t i = 0; i < kOpCount; ++i) MP_SetKernelRoutineForTest(kOps[i], saved[i]);
        g_calls.clear();
    }
};

// Caller's sliders: s0..s5 = 0.6, 0.3, 0.7, 0.2, 0.8, 0.4; every slider row's second entry 0.75
// (the position's y), entries 2..4 the colour (0.1, 0.5, 0.9); a distinctive kernel table (r 7).
constexpr float kS[6] = {0.6f, 0.3f, 0.7f, 0.2f, 0.8f, 0.4f};
// Fills only the slider rows 0..layerRow-1: entry 0 the strength kS[r], entry 1 the y 0.75,
// entries 2..4 the colour. The layer row and the rows after it keep what fx::Record gave. The
// radius 7 table lets a step that reuses the caller's widths be told apart from one that
// recomputes them.
std::unique_ptr<MP_Params> CallerRecord(int layerRow) {
    auto p = fx::Record(layerRow);
    p->unit_kernel_multiplier = 1.0f;
    for (int r = 0; r < layerRow; ++r) {
        p->p[r][0] = kS[r];
        p->p[r][1] = 0.75f;
        p->p[r][2] = 0.1f;
        p->p[r][3] = 0.5f;
        p->p[r][4] = 0.9f;
    }
    MP_calcKernelWidths(7, p.get());
    return p;
}

// One expected entry: the value v at p[row][col] of the record a step receives.
struct V {
    int row, col;
    float v;
};
// The expected call for one step: operator name, the row holding mode and opacity, and the rows
// checked by value.
struct ExpStep {
    const char* op;
    int layerRow, mode;
    float opacity;
    int widths;  // radius of the kernel table: > 0 that table, 0 the caller's, -1 not checked
    std::vector<V> rows;
};
// One style: its kernel name, its caller layer row, the number of progress shares and the steps it
// must call in order.
struct StyleCase {
    const char* name;
    int layerRow;
    int parts;                    // N
    std::vector<int> noAdvance;   // steps (0-based) after which the offset stays
    std::vector<ExpStep> steps;
};

// Short names for the operators that appear in many styles.
const char* LC = "MP_calcPixelLocalContrast";
const char* DL = "MP_calcPixelDynamicLuminance";
const char* AG = "MP_calcPixelAddGrain";
const char* GL = "MP_calcPixelGradationLagrange";

// Values worked by hand from the style tables with the sliders above (ps 1, multiplier 1, so
// a radius slider r gives kernel radius 500 r).
const std::vector<StyleCase>& Cases() {
    // Built once on first use. The cases must stay in the same order as kStyleLayer. For example,
    // Dragan's second step has row 0 at 0.1 and widths 50, because 500 × 0.1 = 50. Its fourth step
    // has 0.3 and 150, and its fifth has 1 and 500.
    static const std::vector<StyleCase> cases = {
        {"MP_calcPixelAging", 3, 5, {}, {
            {"MP_calcPixelFractalGrain", 4, 0, 100, 0, {{0, 0, 0.078f}, {1, 0, 0.3771101f}, {2, 0, 0.8f}, {3, 3, 0.8f}, {3, 1, 0}}},
            {"MP_calcPixelColorIntensity", 2, 0, 100, 0, {{0, 0, 0.35f}, {1, 1, 1}, {1, 10, 1.0f}}},
            {"MP_calcPixelSepia", 2, 0, 100, 0, {{0, 1, 0.6f}, {0, 3, 0.54f}, {0, 9, 0.06f}, {0, 11, 0}, {1, 2, 0.1f}, {1, 4, 0.9f}}},
            {"MP_calcPixelBasicTools", 4, 0, 100, 0, {{0, 0, 0.5f}, {1, 0, 0.38f}, {2, 0, 0.5f}, {3, 1, 1}}},
            {"MP_calcPixelFractalGrain", 4, 0, 100, 0, {{0, 0, 0.066f}, {1, 0, 0.7652856f}, {2, 0, 0.8f}}},
        }},
        {"MP_calcPixelStyleButtercream", 4, 7, {}, {
            {"MP_calcPixelLightShadow", 4, 0, 100, 0, {{0, 0, 1}, {1, 0, 0}, {2, 0, 0.35f}, {3, 0, 0.65f}}},
            {"MP_calcPixelColorMix", 2, 0, 100, 0, {{0, 0, 0.48f}, {1, 2, 0.1f}, {1, 3, 0.5f}, {1, 4, 0.9f}}},
            {"MP_calcPixelSepia", 2, 0, 60, 0, {{0, 5, 0.2f}, {0, 7, 0.04f}, {1, 2, 0.1f}, {1, 4, 0.8f}}},
            {LC, 3, 0, 100, 0, {{0, 0, 0.1f}, {1, 0, 0.1f}, {2, 3, 0.8f}, {2, 1, 0}}},
            {"MP_calcPixelBasicTools", 4, 0, 100, 0, {{2, 0, 0.65f}, {3, 1, 1}}},
            {DL, 2, 0, 100, 0, {{0, 0, 0.3f}, {1, 0, 0}}},
            {AG, 3, 0, 100, 0, {{0, 0, 0.7f}, {1, 0, 0.1f}, {2, 5, 1}}},
        }},
        {"MP_calcPixelStyleHolga", 4, 6, {}, {
            {"MP_calcPixelChromaticMove", 5, 1, 60, 0, {{0, 0, 1}, {1, 0, 1}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0.2f}, {4, 1, 0.75f}}},
            {"MP_calcPixelFocus", 3, 6, 60, 0, {{0, 0, 0.16f}, {1, 0, 0.7f}, {2, 0, 0.2f}, {2, 1, 0.75f}}},
            {"MP_calcPixelLightShadow", 4, 0, 100, 0, {{2, 0, 0.32f}, {3, 0, 0.65f}}},
            {"MP_calcPixelCenterLight", 4, 0, 100, 0, {{0, 0, 0.65f}, {1, 0, 0.26f}, {2, 0, 1}, {3, 0, 0.2f}, {3, 1, 0.75f}}},
            {DL, 2, 0, 100, 0, {{0, 0, 0.3f}}},
            {AG, 3, 0, 100, 0, {{0, 0, 0.7f}}},
        }},
        {"MP_calcPixelStyleOrton", 3, 6, {}, {
            {"MP_calcPixelBasicTools", 4, 0, 100, 0, {{0, 0, 0.5f}, {2, 0, 0.56f}, {3, 3, 0.8f}}},
            {"MP_calcPixelImageSmooth", 3, 0, 60, 0, {{0, 0, 0.2f}, {1, 0, 0.5f}}},
            {LC, 3, 0, 100, 0, {{0, 0, 0.2f}, {1, 0, 0.55f}}},
            {"MP_calcPixelSoftRGBContrast", 3, 0, 100, 0, {{0, 0, 0.5f}, {1, 0, 0.6f}, {2, 7, 0.9f}, {2, 9, 0.5f}}},
            {DL, 2, 0, 100, 0, {{0, 0, 0.3f}}},
            {AG, 3, 0, 100, 0, {{0, 0, 0.7f}}},
        }},
        {"MP_calcPixelStyleLomo", 4, 7, {}, {
            {"MP_calcPixelCenterLight", 4, 0, 100, 0, {{0, 0, 0.59f}, {1, 0, 0.2f}, {2, 0, 1}, {3, 0, 0.2f}, {3, 1, 0.75f}}},
            {"MP_calcPixelBasicTools", 4, 0, 100, 0, {{0, 0, 0.47f}, {1, 0, 0.65f}, {2, 0, 0.5f}}},
            {"MP_calcPixelFocus", 3, 6, 60, 0, {{0, 0, 0.2f}, {1, 0, 0.7f}, {2, 0, 0.2f}}},
            {"MP_calcPixelGammaColor", 3, 0, 100, 0, {{0, 0, 0.59f}, {1, 0, 0.56f}, {2, 0, 0.455f}}},
            {GL, 1, 0, 100, 0, {{0, 3, 0.224f}, {0, 5, 0.418f}, {0, 7, 0.6f}, {0, 11, 1}}},
            {DL, 2, 0, 100, 0, {{0, 0, 0.3f}}},
            {AG, 3, 0, 100, 0, {{0, 0, 0.7f}}},
        }},
        {"MP_calcPixelStyleDragan", 4, 9, {6}, {
            {"MP_calcPixelBleachBypass", 3, 0, 100, 0, {{0, 0, 0.18f}, {1, 0, 0.8f}}},
            {LC, 3, 0, 100, 50, {{0, 0, 0.1f}, {1, 0, 0.175f}, {2, 3, 1}}},
            {"MP_calcPixelEnhance", 4, 0, 100, 50, {{0, 0, 0.1f}, {1, 0, 0.41f}, {2, 0, 0.6f}, {3, 1, 1}}},
            {LC, 3, 0, 100, 150, {{0, 0, 0.3f}, {1, 0, 0.55f}}},
            {LC, 3, 0, 100, 500, {{0, 0, 1}, {1, 0, 0.55f}}},
            {"MP_calcPixelSharpen", 2, 0, 100, 500, {{0, 0, 0.6f}}},
            {"MP_calcPixelDeNoiseAverage", 2, 0, 100, -1, {{0, 0, 0.6f}, {1, 1, 1}}},
            {"MP_calcPixelSharpen", 2, 0, 100, -1, {{0, 0, 0.6f}}},
            {DL, 2, 0, 100, -1, {{0, 0, 0.3f}}},
        }},
        {"MP_calcPixelStyleLithPrint", 4, 7, {4}, {
            {GL, 1, 0, 100, 0, {{0, 3, 0.092f}, {0, 5, 0.328f}, {0, 7, 0.63f}, {0, 9, 0.86f}}},
            {LC, 3, 0, 100, 50, {{0, 0, 0.1f}, {1, 0, 0.1f}}},
            {LC, 3, 0, 100, 500, {{0, 0, 1}, {1, 0, 0.55f}}},
            {"MP_calcPixelSepia", 2, 0, 100, -1, {{0, 1, 1}, {1, 2, 0.1f}, {1, 3, 0.5f}}},
            {"MP_calcPixelImageBloom", 4, 0, 100, 75, {{0, 0, 0.15f}, {1, 0, 0.6f}, {2, 0, 0.353851855f}, {3, 3, 0.04f}}},
            {DL, 2, 0, 100, -1, {{0, 0, 0.3f}}},
            {AG, 3, 0, 100, -1, {{0, 0, 0.7f}}},
        }},
        {"MP_calcPixelStyleInfrared", 3, 6, {4}, {
            {LC, 3, 0, 100, 50, {{0, 0, 0.1f}, {1, 0, 0.1f}, {2, 1, 1}}},
            {DL, 2, 0, 100, -1, {{0, 0, 0.3f}}},
            {"MP_calcPixelColorFilter", 3, 0, 100, -1, {{0, 0, 0}, {1, 0, 0.3f}, {2, 0, 0}}},
            {"MP_calcPixelColorFilter", 3, 0, 100, -1, {{0, 0, 0.291f}, {1, 0, 0.57f}, {2, 0, 1}}},
            {"MP_calcPixelImageBloom", 4, 0, 100, 50, {{0, 0, 0.1f}, {1, 0, 0.18f}, {2, 0, 0.348147988f}, {3, 3, 0.6f}}},
            {AG, 3, 0, 100, -1, {{0, 0, 0.7f}}},
        }},
        {"MP_calcPixelStyleHighKey", 5, 11, {}, {
            {"MP_calcPixelColorIntensity", 2, 0, 100, 0, {{0, 0, 0.35f}}},
            {LC, 3, 0, 100, 25, {{0, 0, 0.05f}, {1, 0, 0.21f}, {2, 3, 1}}},
            {LC, 3, 0, 100, 50, {{0, 0, 0.1f}, {1, 0, 0.4f}, {2, 7, 0.65f}, {2, 11, 0}}},
            {GL, 1, 0, 100, -1, {{0, 3, 0.248f}, {0, 5, 0.544f}, {0, 7, 0.732f}, {0, 9, 0.878f}}},
            {LC, 3, 0, 100, 100, {{0, 0, 0.2f}, {1, 0, 0.4f}}},
            {GL, 1, 0, 100, -1, {{0, 3, 0.248f}}},
            {LC, 3, 0, 100, 150, {{0, 0, 0.3f}}},
            {GL, 1, 0, 100, -1, {{0, 9, 0.878f}}},
            {LC, 3, 0, 100, 50, {{0, 0, 0.1f}, {1, 0, 0.21f}, {2, 5, 1}}},
            {"MP_calcPixelWeighedBW", 1, 0, 100, -1, {{0, 0, 0}}},
            {"MP_calcPixelColorTint", 2, 0, 100, -1, {{0, 0, 0.4f}, {1, 1, 1}}},
        }},
        {"MP_calcPixelStyleLowKey", 4, 10, {}, {
            {"MP_calcPixelColorIntensity", 2, 0, 100, 0, {{0, 0, 0.35f}}},
            {LC, 3, 0, 100, 25, {{1, 0, 0.21f}}},
            {LC, 3, 0, 100, 50, {{1, 0, 0.4f}, {2, 3, 1}, {2, 5, 0.35f}, {2, 9, 0.05f}}},
            {GL, 1, 0, 100, -1, {{0, 3, 0.122f}, {0, 5, 0.268f}, {0, 7, 0.456f}, {0, 9, 0.752f}}},
            {LC, 3, 0, 100, 100, {{2, 3, 1}}},
            {GL, 1, 0, 100, -1, {{0, 5, 0.268f}}},
            {LC, 3, 0, 100, 150, {{2, 7, 0.1f}}},
            {GL, 1, 0, 100, -1, {{0, 7, 0.456f}}},
            {LC, 3, 0, 100, 50, {{1, 0, 0.21f}}},
            {"MP_calcPixelWeighedBW", 1, 0, 100, -1, {{0, 0, 0}}},
        }},
        {"MP_calcPixelStyleCross", 6, 4, {}, {
            {"MP_calcPixelColorGradation", 3, 0, 100, 0, {{0, 1, 0}, {0, 3, 0.2195f}, {0, 9, 0.7805f}, {1, 3, 0.146375f},
                                                           {1, 5, 0.373875f}, {2, 5, 0.421375f}, {2, 11, 1}}},
            {DL, 2, 0, 100, 0, {{0, 0, 0.2f}, {1, 0, 0}}},
            {AG, 3, 0, 100, 0, {{0, 0, 0.8f}, {1, 0, 0.1f}}},
            {"MP_calcPixelSoftBorderlight", 7, 0, 100, 0, {{0, 0, 0.75f}, {1, 0, 0.05f}, {2, 0, 0.4f}, {5, 0, 0.4f}, {6, 1, 1}}},
        }},
        {"MP_calcPixelStyleIndianSummer", 5, 3, {}, {
            {"MP_calcPixelImageBloom", 4, 0, 100, 25, {{0, 0, 0.05f}, {1, 0, 0.6f}, {2, 0, 0.348147988f}, {3, 3, 0.6f}}},
            {AG, 3, 0, 100, -1, {{0, 0, 0.2f}, {1, 0, 0.1f}, {2, 1, 0.3f}, {2, 11, 0.3f}}},
        }},
    };
    return cases;
}

// A picture without grey pixels whose largest channel is never blue: the autumn pass changes
// it, the other styles' fakes only add.
Image Picture(int w, int h) {
    // Each pixel has three channels.
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        // For i up to 62 (a 9×7 picture), red goes up to 3294 and blue up to 810, while green is
        // at least 20000. So green is always largest, no pixel is grey, and adding up to 11 for
        // the steps cannot wrap.
        img[3 * i] = uint16_t(1000 + 37 * i);
        img[3 * i + 1] = uint16_t(20000 + 11 * i);
        img[3 * i + 2] = uint16_t(500 + 5 * i);
    }
    return img;
}

TEST(StyleComposites, EachStepReceivesTheRowsOfItsStyleTable) {
    const int w = 9, h = 7;
    const Image src = Picture(w, h);
    for (const StyleCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Fakes fakes;
        auto rec = CallerRecord(c.layerRow);
        const MP_Params before = *rec;
        // Filled with 7, so samples left unwritten would show.
        Image dst(src.size(), 7);
        // Offset 0.2 and scale 0.5. Each step's share is worked out from these.
        MP_SetProgressChannel(-1, 0.2f, 0.5f);
        // Calls the style through the kernel table, looked up by name, so the composite's own
        // routine runs.
        const int32_t rc = MP_GetKernelTable()[size_t(MP_FindKernel(c.name))].routine(
            w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, rec.get());
        ASSERT_EQ(rc, MP_SUCCESS);
        // The caller's record and progress range are as they were.
        EXPECT_EQ(std::memcmp(&before, rec.get(), sizeof(MP_Params)), 0);
        EXPECT_FLOAT_EQ(MP_GetProgressChannel().offset, 0.2f);
        EXPECT_FLOAT_EQ(MP_GetProgressChannel().scale, 0.5f);
        ASSERT_EQ(g_calls.size(), c.steps.size());
        // IndianSummer's colour pass runs before its first fake and takes the first share. So its
        // first fake has offset 0.2 + 0.5/3 and reads a buffer that was already written.
        int advanced = std::string(c.name) == "MP_calcPixelStyleIndianSummer" ? 1 : 0;  // the colour pass
        for (size_t k = 0; k < c.steps.size(); ++k) {
            const ExpStep& e = c.steps[k];
            const Call& got = g_calls[k];
            SCOPED_TRACE("step " + std::to_string(k + 1) + " " + e.op);
            ASSERT_EQ(got.op, e.op);
            // First step reads the caller's source, later ones work in place.
            if (k == 0 && advanced == 0) {
                EXPECT_EQ(got.in, src.data());
            } else {
                EXPECT_TRUE(got.inPlace);
            }
            // Tolerance 2e-6 covers float rounding in the hand-worked table values.
            for (const V& v : e.rows) EXPECT_NEAR(got.rec->p[v.row][v.col], v.v, 2e-6f) << v.row << "," << v.col;
            const float* layer = got.rec->p[e.layerRow];
            // The mode and opacity of each step sit in the row given by the step, not the caller's
            // layer row.
            EXPECT_EQ(layer[0], float(e.mode));
            EXPECT_NEAR(layer[1], e.opacity, 1e-4f);
            // The row after a step's layer row must be all zero; the check stops at the first
            // entry that is not.
            for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) ASSERT_EQ(got.rec->p[e.layerRow + 1][i], 0.0f) << i;
            // widths > 0: the composite must have rebuilt the caller's table with that radius,
            // compared through lx and lx_max. widths 0: the caller's radius 7 table passes through
            // unchanged.
            if (e.widths >= 0) {
                MP_Params ref = before;
                if (e.widths > 0) MP_calcKernelWidths(e.widths, &ref);
                EXPECT_EQ(std::memcmp(ref.lx, got.rec->lx, sizeof(ref.lx)), 0);
                EXPECT_EQ(ref.lx_max, got.rec->lx_max);
            }
            // Untouched fields keep the caller's values.
            EXPECT_EQ(got.rec->lumr, before.lumr);
            EXPECT_EQ(got.rec->previewscalingfactor, before.previewscalingfactor);
            // Progress: the range split into N shares, the offset one share on per marked step.
            EXPECT_NEAR(got.progress.scale, 0.5f / float(c.parts), 1e-6f);
            // Dragan (N 9, noAdvance {6}): steps 0..6 have offsets 0.2 + k × 0.5/9. Step 7 repeats
            // step 6's offset because step 6 did not advance, and step 8 gets 0.2 + 7 × 0.5/9.
            EXPECT_NEAR(got.progress.offset, 0.2f + float(advanced) * 0.5f / float(c.parts), 1e-6f);
            bool stays = false;
            for (int n : c.noAdvance) stays = stays || n == int(k);
            if (!stays) ++advanced;
        }
        // Skipped for IndianSummer, because its colour pass changes the pixels and the result is
        // no longer the source plus the number of steps.
        if (std::string(c.name) != "MP_calcPixelStyleIndianSummer") {
            // No blend: the destination is the last step's result (each fake added one).
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_EQ(dst[i], uint16_t(src[i] + c.steps.size())) << i;
        }
    }
}

// The destination must keep its sentinel even though earlier steps added to the samples and the
// failing fake wrote 12345.
TEST(StyleComposites, FailingOrMissingStepLeavesTheDestination) {
    const int w = 6, h = 5;
    const Image src = Picture(w, h);
    for (const StyleCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        {
            Fakes fakes;
            // The last step fails, so every earlier step has already run.
            g_failAt = int(c.steps.size()) - 1;  // the last step fails
            auto rec = CallerRecord(c.layerRow);
            Image dst(src.size(), 7);
            EXPECT_EQ(fx::Run(c.name, w, h, src, dst, *rec), MP_OUTOFMEMORY);
            EXPECT_EQ(dst, Image(src.size(), 7));
            Image inPlace = src;
            // Restarts the call count so the in-place run fails at the same step; without this,
            // g_failAt would never be reached again.
            g_calls.clear();
            EXPECT_EQ(fx::RunInPlace(c.name, w, h, inPlace, *rec), MP_OUTOFMEMORY);
            // A failed in-place run must leave the caller's buffer as it was.
            EXPECT_EQ(inPlace, src);
        }
        {
            Fakes fakes;
            const char* missing = c.steps.back().op;
            // A null routine makes the style's last operator unavailable. The return value is the
            // previous routine, which is the fake.
            const MP_KernelFunc saved = MP_SetKernelRoutineForTest(missing, nullptr);
            auto rec = CallerRecord(c.layerRow);
            Image dst(src.size(), 7);
            const int32_t rc = MP_GetKernelTable()[size_t(MP_FindKernel(c.name))].routine(
                w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, rec.get());
            EXPECT_EQ(rc, MP_NOTAVAILABLE);
            // No step may run at all: the composite finds the missing routine before the first
            // call.
            EXPECT_TRUE(g_calls.empty());
            EXPECT_EQ(dst, Image(src.size(), 7));
            // Puts the fake back before the guard restores the original routines.
            MP_SetKernelRoutineForTest(missing, saved);
        }
    }
}

// With the first three sliders at 0.5, each of the three curve rows of the first step has six
// points (0.2 i, 0.2 i) for i from 0 to 5: the line from (0, 0) to (1, 1).
TEST(StyleComposites, CrossAtHalfGivesIdentityCurves) {
    Fakes fakes;
    auto rec = CallerRecord(6);
    for (int r = 0; r < 3; ++r) rec->p[r][0] = 0.5f;
    const Image src = Picture(4, 3);
    Image dst(src.size());
    ASSERT_EQ(fx::Run("MP_calcPixelStyleCross", 4, 3, src, dst, *rec), MP_SUCCESS);
    ASSERT_FALSE(g_calls.empty());
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(g_calls[0].rec->p[r][2 * i], 0.2f * float(i));
            EXPECT_FLOAT_EQ(g_calls[0].rec->p[r][2 * i + 1], 0.2f * float(i));
        }
}

TEST(StyleComposites, IndianSummerWithoutBloomAndGrainRunsOnlyItsColourPass) {
    Fakes fakes;
    auto rec = CallerRecord(5);
    // A bloom strength of 0.001 and a grain strength of 0 leave only the colour pass: no fake may
    // be called.
    rec->p[3][0] = 0.001f;
    rec->p[4][0] = 0.0f;
    // Grey pixels (differences below 0.05) and blue-maximum pixels are kept exactly.
    const Image src = {30000, 31000, 32000, 100, 200, 2000, 40000, 10000, 40000, 0, 0, 0};
    Image dst(src.size());
    // Offset 0 and scale 1: a full progress range for this run.
    MP_SetProgressChannel(-1, 0.0f, 1.0f);
    ASSERT_EQ(fx::Run("MP_calcPixelStyleIndianSummer", 2, 2, src, dst, *rec), MP_SUCCESS);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(dst, src);
}

TEST(StyleComposites, AutumnPassShiftsYellowGreenTowardsRed) {
    // (0.5, 0.6, 0.1): V 0.6, delta 0.5, S 0.8333, H = 60 ((0.1 - 0.5) / 0.5 + 2) = 72.
    // Shift 1: f = 22 / 25, H' = 72 - 72 sqrt(0.4) 0.88 = 31.928; offsets 0.1 (value) and -0.1
    // (saturation): V' 0.7, S' 0.7333. i = 0, f = 0.53214: r = V', g = V'(1 - S'(1 - f)) =
    // 0.45984, b = V'(1 - S') = 0.18668 (double-precision reference, tolerance 2 units).
    const uint16_t in[3] = {uint16_t(std::lround(0.5 * 65535)), uint16_t(std::lround(0.6 * 65535)),
                            uint16_t(std::lround(0.1 * 65535))};
    // Mirrors the pixel pass in double precision on the inputs after 16-bit rounding, not on the
    // exact 0.5, 0.6 and 0.1.
    const double r = in[0] / 65535.0, g = in[1] / 65535.0, b = in[2] / 65535.0;
    const double V = g, d = g - b, S = d / V, H = 60.0 * ((b - r) / d + 2.0);
    // H lies inside 50..130, so the shift term applies: (72 - 50) / 25 gives the 0.88 of the
    // comment above.
    const double H2 = H - 1.0 * H * std::sqrt(1.0 - V) * ((H - 50.0) / 25.0);
    const double V2 = V + 0.1, S2 = S - 0.1, f = H2 / 60.0;
    uint16_t out[3];
    // Arguments follow the comment above: shift 1, value offset 0.1, saturation offset -0.1.
    MP_StyleAutumnPixel(in, out, 1.0f, 0.1f, -0.1f);
    EXPECT_NEAR(out[0], V2 * 65535.0, 2.0);
    EXPECT_NEAR(out[1], V2 * (1.0 - S2 * (1.0 - f)) * 65535.0, 2.0);
    EXPECT_NEAR(out[2], V2 * (1.0 - S2) * 65535.0, 2.0);
    // Checks the hand-worked figure against the computed one, with a looser tolerance.
    EXPECT_NEAR(out[1], 0.45984 * 65535.0, 8.0);
    // Outside 50..130 (orange, H 30) only the round trip: within one unit.
    const uint16_t orange[3] = {60000, 40000, 20000};
    MP_StyleAutumnPixel(orange, out, 1.0f, 0.1f, -0.1f);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[k], orange[k], 1.0);
}

// With the real operators.
const int kStyleLayer[] = {3, 4, 4, 3, 4, 4, 4, 3, 5, 4, 6, 5};

// The real-operator cases need no extra settings; the sliders are set in typical.
void NoSettings(MP_Params&) {}

// Builds the shared suite from the same style list, using noise pictures and a record that fills
// every slider row.
fx::KernelSuite RealSuite() {
    fx::KernelSuite s;
    size_t i = 0;
    for (const StyleCase& c : Cases()) s.cases.push_back({c.name, kStyleLayer[i++], NoSettings});
    s.changePicture = [](int w, int h) { return fx::Noise(w, h, 4); };
    s.picture = [](int w, int h, uint32_t seed) { return fx::Noise(w, h, seed); };
    s.typical = [](const fx::KernelCase& k, bool blend, int w, int h) {
        auto p = fx::TypicalRecord(k, blend, w, h);
        // Every slider row: strength 0.7, position (0.4, 0.6), colour (0.8, 0.4, 0.2).
        for (int r = 0; r < k.layerRow; ++r) {
            const float row[5] = {0.7f, 0.6f, 0.8f, 0.4f, 0.2f};
            for (int i = 0; i < 5; ++i) p->p[r][i] = row[i];
        }
        // A kernel table of radius 3 for the real operators.
        MP_calcKernelWidths(3, p.get());
        return p;
    };
    return s;
}

// Runs each of the suite's checks on every style: by name, in place, at 1, 3 and 8 threads, and
// with masked-out pixels.
TEST(StyleComposites, RealOperatorsRunByNameInPlaceAndOnAnyThreadCount) {
    fx::EnsureEngine();
    const fx::KernelSuite s = RealSuite();
    fx::ExpectRunByNameAndChange(s);
    fx::ExpectInPlaceEqualsSeparateBuffers(s);
    fx::ExpectSameBytesForOneThreeAndEightThreads(s);
    fx::ExpectMaskedOutPixelsKeepTheirExactSamples(s);
}

// Each value from the list is put in every entry of the slider rows and the layer row, so mode and
// opacity get the same value. Each style must still return MP_SUCCESS.
TEST(StyleComposites, BadSliderValuesRunClean) {
    fx::EnsureEngine();
    const int w = 12, h = 9;
    const Image src = fx::Noise(w, h, 2);
    const float bad[] = {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    size_t i = 0;
    for (const StyleCase& c : Cases()) {
        const int layer = kStyleLayer[i++];
        for (float v : bad) {
            auto p = fx::Record(layer);
            // Includes the layer row itself (r == layer), not only the slider rows.
            for (int r = 0; r <= layer; ++r)
                for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k) p->p[r][k] = v;
            // A radius 2 table so the run does not depend on widths computed from the values being
            // tested.
            MP_calcKernelWidths(2, p.get());
            Image dst(src.size());
            EXPECT_EQ(fx::Run(c.name, w, h, src, dst, *p), MP_SUCCESS) << c.name << " " << v;
        }
    }
}

}  // namespace
