// What every tone operator shares: reached by name, thread-count independent, in place where
// it is a point operator, and clean for any slider value.
#include <string>

#include "ToneTestUtil.h"

using namespace tone_test;

namespace {

// One row of the kernel table: the name the dispatcher looks up and the parameter rows that hold
// the layer, geometry and masking spline. ActiveParams hands these rows to SetTypicalRows, so a
// wrong row number puts the typical settings where the operator does not read them.
struct KernelCase {
    const char* name;
    int layerRow;     // -1: none
    int geometryRow;  // -1: none
    int splineRow;    // -1: none
    // Only entries marked true go through PointOperatorsGiveTheSameResultInPlace; the false ones
    // (OriginalBlend, both highlight kernels, LuminanceContrast and the soft kernels) are exempt
    // from the in-place equality check.
    bool pointOp;     // in place equals separate buffers
};

// Every test below walks this whole table, so an entry added here is checked for lookup by name,
// thread-count independence, bad values, refused sizes and abort.
const KernelCase kKernels[] = {
    {"MP_calcPixelbwpoint", -1, -1, -1, true},
    {"MP_calcPixelautomaticbwpoint", 0, 1, -1, true},
    {"MP_calcPixelmanualbwpoint", 2, 3, -1, true},
    {"MP_calcPixelManualRGBpoint", 6, 7, -1, true},
    {"MP_calcPixelCombinedPrePass", -1, -1, -1, true},
    {"MP_calcPixelReExposePicture", -1, -1, -1, true},
    {"MP_calcPixelSyntheticExposePicture", -1, -1, -1, true},
    {"MP_calcPixelColorFilter", 3, 4, -1, true},
    {"MP_calcPixelColorIntensity", 2, 3, 1, true},
    {"MP_calcPixelColorVibrance", 2, 3, 1, true},
    {"MP_calcPixelOriginalBlend", 2, 3, 1, false},
    {"MP_calcPixelColorMix", 2, 3, -1, true},
    {"MP_calcPixelBasicTools", 4, 5, 3, true},
    {"MP_calcPixelHighlightRecover", 3, 4, -1, false},
    {"MP_calcPixelHighlightProtect", 3, 4, -1, false},
    {"MP_calcPixelHSL", 4, 5, 3, true},
    {"MP_calcPixelAdjustHSL", 5, 6, -1, true},
    {"MP_calcPixelHueShift", 6, 7, -1, true},
    {"MP_calcPixelHueExpose", 6, 7, -1, true},
    {"MP_calcPixelVignette", 5, 6, -1, true},
    {"MP_calcPixelCenterLight", 4, 5, -1, true},
    {"MP_calcPixelLuminanceContrast", 4, 5, 3, false},
    {"MP_calcPixelSoftContrast", 3, 4, 2, false},
    {"MP_calcPixelSoftDetail", 3, 4, 2, false},
    {"MP_calcPixelSoftContour", 3, 4, 2, false},
    {"MP_calcPixelSoftRGBContrast", 3, 4, 2, false},
    {"MP_calcPixelSoftBorderlight", 7, 8, 6, false},
};

// Settings that change the picture: sliders off their middle, a rising masking curve, a layer
// row at 70 % and, when asked, one geometry set.
MP_Params ActiveParams(const KernelCase& k, bool geometry, int w, int h) {
    MP_Params p = Params();
    p.lummin = 0.1f;
    p.lummax = 0.85f;
    // Each row gets its own first slider 0.3 + 0.06 r (row 0: 0.3, row 3: 0.48, row 10: 0.9), so
    // the rows do not all sit at one value.
    for (int r = 0; r < MP_MAX_PARAMETER; ++r) {
        p.p[r][0] = 0.3f + 0.06f * float(r);
        p.p[r][1] = 0.65f;
        p.p[r][2] = 0.9f;
        p.p[r][3] = 0.4f;
        p.p[r][4] = 0.2f;
    }
    // The pre-pass gets its own rows 2 to 4: rows 3 and 4 hold nine values with 1 at indices 0, 4
    // and 8 and 0.05 elsewhere, and row 2 holds 0.9, 1.0 and 1.1.
    if (std::string(k.name) == "MP_calcPixelCombinedPrePass") {
        for (int i = 0; i < 9; ++i) p.p[3][i] = p.p[4][i] = (i % 4 == 0) ? 1.0f : 0.05f;
        p.p[2][0] = 0.9f;
        p.p[2][1] = 1.0f;
        p.p[2][2] = 1.1f;
    }
    // Called last so the spline, layer and geometry rows replace the slider values written by the
    // loop above.
    SetTypicalRows(p, k.splineRow, k.layerRow, k.geometryRow, geometry);
    (void)w;
    (void)h;
    return p;
}

}  // namespace

TEST(ToneKernels, EveryKernelRunsByName) {
    for (const auto& k : kKernels) {
        Image src = RandomImage(11, 7, 51), dst(src.size());
        EXPECT_EQ(RunKernel(k.name, 11, 7, src, dst, ActiveParams(k, false, 11, 7)), MP_SUCCESS) << k.name;
    }
}

// 29 rows divide evenly by neither 3 nor 8. The first thread count's output becomes the reference
// for the other two.
TEST(ToneKernels, OneThreeAndEightThreadsGiveTheSameBytes) {
    const int w = 37, h = 29;
    const Image src = RandomImage(w, h, 52);
    for (const auto& k : kKernels)
        for (bool geometry : {false, true}) {
            Image ref;
            for (int threads : {1, 3, 8}) {
                ThreadScope scope(threads);
                // The destination starts as a copy of the source, so a kernel that writes nothing
                // still matches across thread counts and is caught only by the EXPECT_NE below.
                Image s = src, d = src;
                ASSERT_EQ(RunKernel(k.name, w, h, s, d, ActiveParams(k, geometry, w, h)), MP_SUCCESS) << k.name;
                if (ref.empty())
                    ref = d;
                else
                    EXPECT_EQ(d, ref) << k.name << " threads " << threads << " geometry " << geometry;
            }
            // The settings must change the picture; otherwise equal bytes across thread counts
            // would say nothing about the work split.
            EXPECT_NE(ref, src) << k.name << " geometry " << geometry;
        }
}

TEST(ToneKernels, PointOperatorsGiveTheSameResultInPlace) {
    const int w = 23, h = 17;
    const Image src = RandomImage(w, h, 53);
    for (const auto& k : kKernels) {
        if (!k.pointOp) continue;
        for (bool geometry : {false, true}) {
            Image s = src, d(src.size()), inplace = src;
            ASSERT_EQ(RunKernel(k.name, w, h, s, d, ActiveParams(k, geometry, w, h)), MP_SUCCESS);
            ASSERT_EQ(RunKernel(k.name, w, h, inplace, inplace, ActiveParams(k, geometry, w, h)), MP_SUCCESS);
            EXPECT_EQ(inplace, d) << k.name << " geometry " << geometry;
            EXPECT_EQ(s, src) << k.name;  // the source is not written
        }
    }
}

// One value fills every row entry, lummin and lummax: the ends of the range, out-of-range 10 and
// -1, and NaN. Only success or out-of-memory counts as a pass; any other code or a crash fails.
TEST(ToneKernels, AnyValueInEveryRowIsSafe) {
    const int w = 3, h = 2;
    for (const auto& k : kKernels)
        for (float v : {0.0f, 1.0f, 10.0f, -1.0f, NAN}) {
            MP_Params p = Params();
            for (auto& row : p.p)
                for (float& x : row) x = v;
            p.lummin = v;
            p.lummax = v;
            Image src = RandomImage(w, h, 54), dst(src.size());
            const int32_t rc = RunKernel(k.name, w, h, src, dst, p);
            EXPECT_TRUE(rc == MP_SUCCESS || rc == MP_OUTOFMEMORY) << k.name << " " << v << " " << rc;
        }
}

// Width 0 and height -1 must be refused before the buffer is touched; img is passed as source and
// destination, so the comparison with copy shows that nothing was written.
TEST(ToneKernels, NoResolutionIsRefused) {
    Image img = RandomImage(4, 4, 55), copy = img;
    for (const auto& k : kKernels) {
        EXPECT_EQ(RunKernel(k.name, 0, 4, img, img, ActiveParams(k, false, 4, 4)), MP_NORESOLUTION) << k.name;
        EXPECT_EQ(RunKernel(k.name, 4, -1, img, img, ActiveParams(k, false, 4, 4)), MP_NORESOLUTION) << k.name;
    }
    EXPECT_EQ(img, copy);
    MP_Params p = Params();
    EXPECT_EQ(MP_calcPixelbwpointHalf(0, 0, img.data(), img.data(), 6, 6, &p), MP_NORESOLUTION);
}

TEST(ToneKernels, AStoppedRunLeavesTheDestination) {
    const int w = 15, h = 10;
    for (const auto& k : kKernels) {
        Image src = RandomImage(w, h, 56), dst = RandomImage(w, h, 57), before = dst;
        // The abort flag is set before the call and cleared right after, so later runs in this
        // loop and later tests are not stopped.
        MP_UI_SetAbort(1);
        const int32_t rc = RunKernel(k.name, w, h, src, dst, ActiveParams(k, false, w, h));
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, MP_ABORTED) << k.name;
        EXPECT_EQ(dst, before) << k.name;
    }
}

TEST(ToneKernels, WorkBuffersThatCannotBeHadLeaveTheDestination) {
    // 2^40 pixels: no plane, work image or output block of that size can be had. The
    // destination buffer is tiny and must not be touched.
    const int w = 1 << 30, h = 1 << 10;
    const std::vector<const char*> names = {"MP_calcPixelCombinedPrePass", "MP_calcPixelLuminanceContrast",
                                            "MP_calcPixelSoftContrast", "MP_calcPixelSoftDetail",
                                            "MP_calcPixelSoftContour", "MP_calcPixelSoftRGBContrast",
                                            "MP_calcPixelSoftBorderlight"};
    for (const char* name : names) {
        Image src = RandomImage(2, 2, 58), dst = RandomImage(2, 2, 59), before = dst;
        MP_Params p = Params();
        p.p[1][0] = 0.8f;
        EXPECT_EQ(RunKernel(name, w, h, src, dst, p), MP_OUTOFMEMORY) << name;
        EXPECT_EQ(dst, before) << name;
    }
    // A failed growth of the scratch block does not leave it unusable for the next operator.
    Image src = Ramp(), dst(src.size());
    MP_Params p = Params();
    p.lummin = 0.0f;
    p.lummax = 0.5f;
    EXPECT_EQ(RunKernel("MP_calcPixelbwpoint", 256, 256, src, dst, p), MP_SUCCESS);
    EXPECT_EQ(dst[3 * 16384], 32767);
}
