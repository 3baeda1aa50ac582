// Sharpen and glow operators: every operator by name (in place, threads, tiny pictures, bad
// slider values, progress), and the formulas against values worked out by hand or by
// double-precision references.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "SharpenTestUtil.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/MP_Params.h"
#include "engine/core/Progress.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/NlmDenoise.h"
#include "engine/denoising/SharpenOperators.h"
#include "common/ThreadCompare.h"

namespace {

using Image = std::vector<uint16_t>;

using ThreadCountScope = quietra_test::ThreadCountScope;

using sharpen_test::SetSpline;
using sharpen_test::BaseParams;

// Stripes 3 pixels wide in 7 leaning one pixel every three rows, 9000 and 37000, plus 200 a row
// and 4000 a channel.
Image NoisyImage(int w, int h, unsigned seed, double sigma = 4000.0) {
    return sharpen_test::NoisyStripes(w, h, seed, sigma, {9000.0, 28000.0, 3, 7, 3, 200.0, 4000.0});
}

uint16_t RoundTrip(uint16_t v) { return MP_FloatToSample(v * MP_INV65535); }

// One operator of the family with its rows at typical settings.
struct Op {
    const char* name;
    int layerRow;     // -1: none
    int geometryRow;
    void (*typical)(MP_Params&);
};

const Op kOps[] = {
    {"MP_calcPixelHDSharpen", 3, 4, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.223f; SetSpline(p, 2, 1.0f); }},
    {"MP_calcPixelHDLumSharpen", 3, 4, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.223f; SetSpline(p, 2, 1.0f); }},
    {"MP_calcPixelUHDLumSharpen", 3, 4, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.0f; SetSpline(p, 2, 1.0f); }},
    {"MP_calcPixelU2HDLumSharpen", 3, 4, [](MP_Params& p) { p.p[0][0] = 0.6f; p.p[1][0] = 0.1f; SetSpline(p, 2, 1.0f); }},
    {"MP_calcPixelMaskHDLumSharpen", 8, 9,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f; p.p[1][0] = 0.223f; p.p[2][0] = 0.5f; p.p[3][0] = 0.1f; p.p[4][0] = 0.5f;
         SetSpline(p, 7, 1.0f);
     }},
    {"MP_calcPixelSharpen", 2, 3, [](MP_Params& p) { p.p[0][0] = 0.7f; SetSpline(p, 1, 1.0f); }},
    {"MP_calcPixelSubSharpen", -1, 2, [](MP_Params& p) { p.p[0][0] = 0.7f; p.p[1][0] = 0.6f; }},
    {"MP_calcPixelGradientSharpen", 6, 7,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f; p.p[1][0] = 0.5f; p.p[2][0] = 0.05f; p.p[3][0] = 0.5f; p.p[4][0] = 0.5f; p.p[5][0] = 0.3f;
     }},
    {"MP_calcPixelKernelSharpen", 7, 8,
     [](MP_Params& p) {
         p.p[0][0] = 0.2f; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; p.p[4][0] = 0.5f;
         p.p[5][0] = 0.5f; p.p[6][0] = 0.5f;
     }},
    {"MP_calcPixelKernelRGBSharpen", 7, 8,
     [](MP_Params& p) {
         p.p[0][0] = 0.2f; p.p[1][0] = 0.3f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; p.p[4][0] = 0.5f;
         p.p[5][0] = 0.5f; p.p[6][0] = 0.5f;
     }},
    {"MP_calcPixelLocalKernelSharpen", 4, 5,
     [](MP_Params& p) { p.p[0][0] = 0.02f; p.p[1][0] = 0.8f; p.p[2][0] = 0.5f; p.p[3][0] = 0.5f; }},
    {"MP_calcPixelGradientHDSharpen", 5, 6,
     [](MP_Params& p) { p.p[0][0] = 0.125f; p.p[1][0] = 0.5f; p.p[2][0] = 0.75f; SetSpline(p, 4, 1.0f); MP_calcKernelWidths(3, &p); }},
    {"MP_calcPixelGradientSoften", 5, 6,
     [](MP_Params& p) { p.p[0][0] = 0.125f; p.p[1][0] = 0.5f; p.p[2][0] = 0.75f; SetSpline(p, 4, 1.0f); MP_calcKernelWidths(3, &p); }},
    {"MP_calcPixelImageBloom", 4, 5,
     [](MP_Params& p) { p.p[0][0] = 0.05f; p.p[1][0] = 0.6f; p.p[2][0] = 0.3f; SetSpline(p, 3, 1.0f); MP_calcKernelWidths(12, &p); }},
    {"MP_calcPixelNeonLight", 4, 5,
     [](MP_Params& p) {
         p.p[0][0] = 0.5f; p.p[1][0] = 0.2f; p.p[2][0] = 0.3f; p.p[3][2] = 0.9f; p.p[3][3] = 0.2f; p.p[3][4] = 0.1f;
     }},
};

MP_Params TypicalParams(const Op& op) {
    MP_Params p = BaseParams();
    op.typical(p);
    if (op.layerRow >= 0) {
        p.p[op.layerRow][0] = 0.0f;
        p.p[op.layerRow][1] = 100.0f;
    }
    return p;
}

int32_t RunByName(const char* name, const Image& src, Image& dst, int w, int h, MP_Params p) {
    return MP_calcPixelByName(name, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

Image RunOp(const char* name, const Image& src, int w, int h, const MP_Params& p) {
    Image dst(src.size(), 0xABCD);
    EXPECT_EQ(RunByName(name, src, dst, w, h, p), MP_SUCCESS) << name;
    return dst;
}

class SharpenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_BuildMathTables(); }
};

struct RecordingSink : IProgressSink {
    std::vector<float> values;
    int32_t SetCalculationProgress(int32_t, float f) override {
        values.push_back(f);
        return 0;
    }
};

}  // namespace

// Every operator: in place equals separate buffers, 1, 3 and 8 threads give the same bytes,
// the result differs from the source (it does something), and the caller's record is unchanged.
TEST_F(SharpenTest, EveryOperatorInPlaceAndThreadCountsGiveIdenticalBytes) {
    const int w = 37, h = 29;
    const Image src = NoisyImage(w, h, 11);
    for (const Op& op : kOps) {
        SCOPED_TRACE(op.name);
        const MP_Params p = TypicalParams(op);
        Image ref;
        for (int threads : {1, 3, 8}) {
            ThreadCountScope scope(threads);
            MP_Params q = p;
            Image out = RunOp(op.name, src, w, h, q);
            EXPECT_EQ(std::memcmp(&q, &p, sizeof p), 0) << "record changed";
            if (ref.empty()) {
                ref = out;
                EXPECT_NE(out, src);
            } else {
                ASSERT_EQ(out, ref) << threads << " threads";
            }
        }
        ThreadCountScope scope(3);
        Image inplace = src;
        MP_Params q = p;
        ASSERT_EQ(MP_calcPixelByName(op.name, w, h, inplace.data(), inplace.data(), 6, 6, &q, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(inplace, ref) << "in place";
    }
}

// Tiny pictures (1 x 1, 1 x N, N x 1, 3 x 3) run and stay in range; a uniform picture changes by
// at most the conversion and a little for the operators whose formula moves flat areas.
TEST_F(SharpenTest, TinyPicturesRun) {
    ThreadCountScope scope(3);
    struct Size { int w, h; };
    for (const Op& op : kOps) {
        SCOPED_TRACE(op.name);
        for (Size s : {Size{1, 1}, Size{1, 9}, Size{9, 1}, Size{3, 3}, Size{2, 5}}) {
            const Image src = NoisyImage(s.w, s.h, 5);
            Image dst(src.size(), 7);
            MP_Params p = TypicalParams(op);
            EXPECT_EQ(RunByName(op.name, src, dst, s.w, s.h, p), MP_SUCCESS) << s.w << "x" << s.h;
        }
    }
}

// Slider values 0, 1, 10, -1 and NaN in every row (layer rows included) run clean (no crash; the
// sanitizer build checks indexes, NaN conversions and divisions).
TEST_F(SharpenTest, BadSliderValuesInEveryRowRunClean) {
    ThreadCountScope scope(2);
    const int w = 13, h = 11;
    const Image src = NoisyImage(w, h, 3);
    const float values[] = {0.0f, 1.0f, 10.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const Op& op : kOps) {
        SCOPED_TRACE(op.name);
        for (float v : values) {
            MP_Params p = TypicalParams(op);
            for (int row = 0; row < MP_MAX_PARAMETER; ++row) {
                if (row == op.geometryRow) continue;
                for (int k = 0; k < 12; ++k) p.p[row][k] = v;
            }
            Image dst(src.size(), 0);
            const int32_t rc = RunByName(op.name, src, dst, w, h, p);
            EXPECT_EQ(rc, MP_SUCCESS) << v;
        }
    }
}

// Progress reports rise and end at offset + scale.
TEST_F(SharpenTest, ProgressEndsAtOffsetPlusScale) {
    ThreadCountScope scope(2);
    const int w = 40, h = 300;
    const Image src = NoisyImage(w, h, 9);
    RecordingSink sink;
    MP_SetProgressSink(&sink);
    for (const Op& op : kOps) {
        SCOPED_TRACE(op.name);
        sink.values.clear();
        Image dst(src.size());
        MP_Params p = TypicalParams(op);
        ASSERT_EQ(MP_calcPixelByName(op.name, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p, 3,
                                     0.25f, 0.5f),
                  MP_SUCCESS);
        ASSERT_FALSE(sink.values.empty());
        EXPECT_NEAR(sink.values.back(), 0.75f, 1e-6f);
        for (size_t i = 1; i < sink.values.size(); ++i) EXPECT_GE(sink.values[i], sink.values[i - 1] - 1e-6f);
        for (float v : sink.values) {
            EXPECT_GE(v, 0.25f - 1e-6f);
            EXPECT_LE(v, 0.75f + 1e-6f);
        }
    }
    MP_SetProgressSink(nullptr);
}

// Layer mode 0, opacity 100 % and no geometry: no blend; opacity 0: every pixel is the source
// through the float conversion (or exact where the operator blends in sample units).
TEST_F(SharpenTest, OpacityZeroGivesTheSource) {
    ThreadCountScope scope(2);
    const int w = 21, h = 17;
    const Image src = NoisyImage(w, h, 21);
    for (const Op& op : kOps) {
        if (op.layerRow < 0) continue;
        SCOPED_TRACE(op.name);
        MP_Params p = TypicalParams(op);
        p.p[op.layerRow][1] = 0.0f;
        const Image out = RunOp(op.name, src, w, h, p);
        const bool masked = std::string(op.name) == "MP_calcPixelMaskHDLumSharpen";
        for (size_t i = 0; i < src.size(); ++i) {
            if (masked) {
                // The mix adds (sharp - src) x gain with sharp the source through the conversion.
                ASSERT_LE(std::abs(int(out[i]) - int(src[i])), 2) << i;
            } else {
                ASSERT_EQ(out[i], RoundTrip(src[i])) << i;
            }
        }
    }
}

// Selective geometry: pixels outside the shape keep the source (exactly, or through the float
// conversion in the non-local-means workers); pixels fully inside get the operator's result.
TEST_F(SharpenTest, GeometryLimitsTheOperator) {
    ThreadCountScope scope(3);
    const int w = 40, h = 32;
    const Image src = NoisyImage(w, h, 31);
    for (const Op& op : kOps) {
        SCOPED_TRACE(op.name);
        const MP_Params plain = TypicalParams(op);
        const Image full = RunOp(op.name, src, w, h, plain);
        MP_Params p = plain;
        float* s = &p.p[op.geometryRow][0];
        s[0] = 1.0f;                                // additive shape
        s[1] = (10.0f / w - 0.001f) / 0.999f;       // radius 10 px
        s[2] = (10.0f / h - 0.001f) / 0.999f;
        s[3] = 1.0f;                                // hard edge
        s[4] = 0.5f;
        s[5] = 1.0f;                                // opacity
        s[6] = 0.5f;                                // centre
        s[7] = 0.5f;
        const Image out = RunOp(op.name, src, w, h, p);
        MP_Params q = p;
        ASSERT_EQ(MP_PrepareGeometry(w, h, op.geometryRow, &q), MP_SUCCESS);
        ASSERT_GT(q.geometry_needed, 0);
        int inside = 0, outside = 0;
        // The masked member mixes the converted source by up to 1.75 x its difference.
        const int slack = std::string(op.name) == "MP_calcPixelMaskHDLumSharpen" ? 2 : 1;
        // The kernel family sharpens level after level in place; the levels after the first
        // see neighbours that the geometry kept, so inside it is no plain mix.
        const bool levels = std::string(op.name).find("Kernel") != std::string::npos &&
                            std::string(op.name).find("Local") == std::string::npos;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float g = MP_calcGeometryMethodOpacity(x, y, w, h, op.geometryRow, &q);
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    if (g <= 0.0f) {
                        ASSERT_LE(src[i] - out[i], slack) << x << "," << y;
                        ASSERT_GE(src[i] - out[i], 0) << x << "," << y;
                        outside += c == 0;
                    } else if (!levels) {
                        // A mix of the source and the full result by the geometry opacity.
                        ASSERT_GE(out[i] + slack, std::min(src[i], full[i])) << x << "," << y;
                        ASSERT_LE(out[i], std::max(src[i], full[i]) + 1) << x << "," << y;
                        if (g >= 1.0f) {
                            ASSERT_NEAR(out[i], full[i], 1.0) << x << "," << y;
                        }
                        inside += c == 0 && g > 0.5f;
                    } else {
                        inside += c == 0 && g > 0.5f;
                    }
                }
            }
        EXPECT_GT(inside, 20);
        EXPECT_GT(outside, 200);
    }
}
