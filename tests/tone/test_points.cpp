// Black/white points, exposure simulation and the import pre-pass.
#include "ToneTestUtil.h"

using namespace tone_test;

namespace {

// The black/white table of the reference: trunc(clamp((i x k - b) x f, 0, 1) x 65535) with
// k = 65537 / 2^32 and f = 1 / (w - b), every step rounded to single precision as the table
// is defined.
int RefPoint(int i, float b, float w) {
    // k = 65537 / 2^32 is exact in single precision. 65535 x k rounds to 1.0f, so value 65535 maps
    // to 65535 when b = 0 and w = 1, while 1 x k x 65535 is just below 1 and truncates to 0.
    const float k = float(65537.0 / 4294967296.0);
    const float f = 1.0f / (w - b);
    float v = (float(i) * k - b) * f;
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    // The result is truncated, not rounded: with b = 0 and w = 1, about half of the values land
    // just below their own integer and drop by one.
    return int(double(v) * 65535.0);
}

}  // namespace

TEST(BwPoint, FullRangeLowersAboutHalfOfAllValuesByOne) {
    // The 256 x 256 ramp gives each of the 65536 values one pixel, with pixel i holding value i,
    // and the checks below index it that way.
    Image src = Ramp(), dst(src.size());
    MP_Params p = Params();
    p.lummin = 0.0f;
    p.lummax = 1.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelbwpoint", 256, 256, src, dst, p), MP_SUCCESS);
    int lowered = 0;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_EQ(dst[3 * i], dst[3 * i + 1]);
        const int t = dst[3 * i];
        ASSERT_TRUE(t == i || t == i - 1) << i;
        ASSERT_EQ(t, RefPoint(i, 0.0f, 1.0f)) << i;
        lowered += (t == i - 1);
    }
    // This count pins the truncation of the table exactly; rounding would lower none.
    EXPECT_EQ(lowered, 33407);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[3], 0);  // t[1] = 0
    EXPECT_EQ(dst[3 * 65535], 65535);
}

TEST(BwPoint, StretchMatchesTheReferenceAndWorksInPlace) {
    Image src = Ramp(), dst(src.size());
    MP_Params p = Params();
    p.lummin = 0.1f;
    p.lummax = 0.7f;
    ASSERT_EQ(RunKernel("MP_calcPixelbwpoint", 256, 256, src, dst, p), MP_SUCCESS);
    // Every seventh value is checked against the single-precision reference within 1. The same
    // buffer used as source and destination must then match the separate run byte for byte.
    for (int i = 0; i < 65536; i += 7) EXPECT_NEAR(dst[3 * i], RefPoint(i, 0.1f, 0.7f), 1) << i;
    Image inplace = Ramp();
    ASSERT_EQ(RunKernel("MP_calcPixelbwpoint", 256, 256, inplace, inplace, p), MP_SUCCESS);
    EXPECT_EQ(inplace, dst);
}

TEST(BwPoint, EmptyOrReversedRangeCopiesTheImage) {
    const Image src = RandomImage(31, 17, 3);
    // An equal range (0.4, 0.4), a reversed range (0.4, 0.3) and a NaN white point must each copy
    // the source. The destination starts as 7s, so an unwritten pixel would show.
    for (float hi : {0.4f, 0.3f, NAN}) {
        Image s = src, dst(src.size(), 7);
        MP_Params p = Params();
        p.lummin = 0.4f;
        p.lummax = hi;
        ASSERT_EQ(RunKernel("MP_calcPixelbwpoint", 31, 17, s, dst, p), MP_SUCCESS);
        EXPECT_EQ(dst, src) << hi;
    }
}

TEST(BwPoint, HalfMovesHalfwayTowardTheStretchedValue) {
    Image src = Ramp(), dst(src.size());
    MP_Params p = Params();
    p.lummin = 0.0f;
    p.lummax = 0.5f;
    ASSERT_EQ(MP_calcPixelbwpointHalf(256, 256, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    // Worked: 16384 x k x 2 = 65537 / 131072, and x 65535 that gives 32767.99999, which truncates
    // to 32767. Then (16384 + 32767) >> 1 = 24575, the mean of the source and the stretched value,
    // rounded down by the shift.
    EXPECT_EQ(dst[3 * 16384], 24575);
    EXPECT_EQ(dst[3 * 65535], 65535);
    for (int i = 0; i < 65536; i += 13) EXPECT_EQ(dst[3 * i], (i + RefPoint(i, 0.0f, 0.5f)) >> 1) << i;
}

TEST(BwPoint, ManualAtItsExtremesIsANarrowRamp) {
    Image src = Ramp(), dst(src.size());
    MP_Params p = Params();
    p.p[0][0] = 1.0f;  // black point 0.499
    p.p[1][0] = 0.0f;  // white point 0.501
    PlainLayer(p, 2);
    ASSERT_EQ(MP_calcPixelmanualbwpoint(256, 256, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
    // The ramp runs from 32702 to 32833: 32833 - 32702 + 1 = 132 values lie strictly between 0 and
    // 65535, as counted below.
    EXPECT_EQ(dst[3 * 32701], 0);
    EXPECT_GT(dst[3 * 32702], 0);
    EXPECT_LT(dst[3 * 32833], 65535);
    EXPECT_EQ(dst[3 * 32834], 65535);
    int ramp = 0;
    for (int i = 0; i < 65536; ++i) ramp += dst[3 * i] > 0 && dst[3 * i] < 65535;
    EXPECT_EQ(ramp, 132);
    // The points are left in the caller's record.
    EXPECT_FLOAT_EQ(p.lummin, 0.499f);
    EXPECT_FLOAT_EQ(p.lummax, 0.501f);
}

TEST(BwPoint, ManualRGBUsesOneTablePerChannelAndKeepsTheBluePair) {
    Image src = Ramp(), dst(src.size());
    MP_Params p = Params();
    p.p[0][0] = 0.5f;  // red black 0.2495
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.0f;  // green: defaults
    p.p[3][0] = 1.0f;
    p.p[4][0] = 0.0f;  // blue white 0.501
    p.p[5][0] = 0.0f;
    PlainLayer(p, 6);
    ASSERT_EQ(RunKernel("MP_calcPixelManualRGBpoint", 256, 256, src, dst, p), MP_SUCCESS);
    for (int i = 0; i < 65536; i += 11) {
        // A red slider of 0.5 gives black 0.499 x 0.5 = 0.2495, the same scale that puts slider 1
        // at 0.499 in the test above. A blue white slider of 0 gives 0.501.
        EXPECT_EQ(dst[3 * i], RefPoint(i, 0.499f * 0.5f, 1.0f)) << i;
        EXPECT_EQ(dst[3 * i + 1], RefPoint(i, 0.0f, 1.0f)) << i;
        EXPECT_EQ(dst[3 * i + 2], RefPoint(i, 0.0f, 0.501f)) << i;
    }
    // lummin/lummax are not read by the caller here, but the record was handed by value to
    // Run; call directly to see them.
    MP_Params q = Params();
    q.p[1][0] = q.p[3][0] = q.p[5][0] = 1.0f;
    PlainLayer(q, 6);
    // Called directly so the points the operator writes back into q are visible. With every black
    // slider at 0 and every white slider at 1, the blue table is the full-range one again.
    ASSERT_EQ(MP_calcPixelManualRGBpoint(256, 256, src.data(), dst.data(), 6, 6, &q), MP_SUCCESS);
    EXPECT_EQ(q.lummin, 0.0f);
    EXPECT_FLOAT_EQ(q.lummax, 1.0f);
    for (int i = 0; i < 65536; i += 5) EXPECT_EQ(dst[3 * i + 2], RefPoint(i, 0.0f, 1.0f));
}

TEST(BwPoint, AutomaticBlendsThroughItsLayerRowAndKeepsPixelsOutsideTheGeometry) {
    const int w = 100, h = 80;
    const Image src = RandomImage(w, h, 9);
    MP_Params p = Params();
    // The automatic operator takes its points from lummin and lummax here, and the first row is
    // its layer row.
    p.lummin = 0.2f;
    p.lummax = 0.8f;
    p.p[0][0] = 0.0f;
    p.p[0][1] = 50.0f;  // opacity 50 %
    Image s = src, half(src.size());
    ASSERT_EQ(RunKernel("MP_calcPixelautomaticbwpoint", w, h, s, half, p), MP_SUCCESS);
    // Every 17th sample is checked; because 17 is not a multiple of 3, the check walks through all
    // three channels.
    for (size_t i = 0; i < src.size(); i += 17) {
        const double mapped = RefPoint(src[i], 0.2f, 0.8f) / 65535.0;
        const double expect = 0.5 * mapped + 0.5 * Unit(src[i]);
        EXPECT_NEAR(half[i], expect * 65535.0, 1.5) << i;
    }
    // One additive geometry set around the centre: corners keep their exact samples.
    p.p[0][1] = 100.0f;
    float* g = &p.p[1][0];
    g[0] = 1.0f;
    // g[1] and g[2] are solved from 0.001 + 0.999 g = 10 / w and 10 / h. For w = 100, g[1] = 0.099
    // / 0.999 = 0.0991.
    g[1] = (10.0f / w - 0.001f) / 0.999f;
    g[2] = (10.0f / h - 0.001f) / 0.999f;
    g[3] = 1.0f;
    g[4] = 0.5f;
    g[5] = 1.0f;
    g[6] = 0.5f;
    g[7] = 0.5f;
    Image geo(src.size());
    ASSERT_EQ(RunKernel("MP_calcPixelautomaticbwpoint", w, h, s, geo, p), MP_SUCCESS);
    // With opacity back at 100, the first pixel lies outside the set and keeps its exact source,
    // while the centre gets the full mapping.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(geo[c], src[c]);
    const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_NEAR(geo[centre], RefPoint(src[centre], 0.2f, 0.8f), 1);
}

TEST(Exposure, SyntheticExtremesAndNeutral) {
    Image white = Uniform(8, 5, 65535, 65535, 65535), out(white.size());
    MP_Params p = Params();
    p.p[0][0] = 0.0f;  // darken: e = 3, a = 0.125
    ASSERT_EQ(RunKernel("MP_calcPixelSyntheticExposePicture", 8, 5, white, out, p), MP_SUCCESS);
    // White maps to 1 - a: 0.875 x 65535 = 57343.1, which truncates to 57343.
    EXPECT_EQ(out, Uniform(8, 5, 57343, 57343, 57343));
    Image black = Uniform(8, 5, 0, 0, 0);
    p.p[0][0] = 1.0f;  // brighten: e = 1/3, a = 0.5
    ASSERT_EQ(RunKernel("MP_calcPixelSyntheticExposePicture", 8, 5, black, out, p), MP_SUCCESS);
    // Black rises to a: 0.5 x 65535 = 32767.5, which truncates to 32767.
    EXPECT_EQ(out, Uniform(8, 5, 32767, 32767, 32767));
    Image src = RandomImage(21, 13, 4), n(src.size());
    p.p[0][0] = 0.5f;
    ASSERT_EQ(RunKernel("MP_calcPixelSyntheticExposePicture", 21, 13, src, n, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, n), 1);
}

TEST(Exposure, SyntheticKeepsChannelRatios) {
    // lum^e with the ratios kept: a colour pixel darkened at p = 0.25 (e = 2, a = 0.0625).
    Image src = Uniform(4, 4, 40000, 20000, 10000), out(src.size());
    MP_Params p = Params();
    p.p[0][0] = 0.25f;
    ASSERT_EQ(RunKernel("MP_calcPixelSyntheticExposePicture", 4, 4, src, out, p), MP_SUCCESS);
    const double r = Unit(40000), g = Unit(20000), b = Unit(10000);
    const double lum = 0.3333 * r + 0.3334 * g + 0.3333 * b + 0.001;
    // Each channel is scaled by lum^(e - 1), so the luminance becomes lum^e while R:G:B keep their
    // ratios; with e = 2 the power is 1. Worked: lum = 0.3570 after the 0.001 offset, and b x f =
    // 0.0545, which is below a = 0.0625.
    const double f = std::pow(std::floor(lum * 65535.0) / 65535.0, 1.0);
    EXPECT_NEAR(out[0], (r * f - 0.0625) * 65535.0, 2.0);
    EXPECT_NEAR(out[1], (g * f - 0.0625) * 65535.0, 2.0);
    EXPECT_EQ(out[2], 0);  // b x f - a is below 0: limited to 0
}

TEST(Exposure, ReExposeFollowsThePowerCurve) {
    Image src = Ramp(), out(src.size());
    MP_Params p = Params();
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.3f;
    ASSERT_EQ(RunKernel("MP_calcPixelReExposePicture", 256, 256, src, out, p), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, out), 1);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 1.0f;  // exponent 0.5^1.3
    ASSERT_EQ(RunKernel("MP_calcPixelReExposePicture", 256, 256, src, out, p), MP_SUCCESS);
    EXPECT_EQ(out[0], 0);
    // 0.5^1.3 is about 0.406, below 1, so mid values rise. For example, 0.25^0.406 is about 0.57.
    const double e = std::pow(0.5, 1.3);
    for (int i = 1; i < 65536; i += 97) EXPECT_NEAR(out[3 * i], std::pow(i / 65535.0, e) * 65535.0, 1.5) << i;
    Image inplace = Ramp();
    ASSERT_EQ(RunKernel("MP_calcPixelReExposePicture", 256, 256, inplace, inplace, p), MP_SUCCESS);
    EXPECT_EQ(inplace, out);
}

namespace {

MP_Params PrePassParams(float s, float d) {
    MP_Params p = Params();
    p.p[0][0] = s;
    p.p[1][0] = d;
    // Equal white values of 1 give unit gains, as worked in ShadowCurveWhiteBalanceAndClamping.
    // Rows 3 and 4 each take nine matrix cells, and the identity used later sets cells 0, 4 and 8.
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
    const float m1[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                         0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
    const float m2[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                         0.0334540f, 0.0719453f, -0.2289914f, 1.4052427f};
    for (int i = 0; i < 9; ++i) {
        p.p[3][i] = m1[i];
        p.p[4][i] = m2[i];
    }
    return p;
}

// Step 1 of the pre-pass for pixel (x, y) in double precision (matrices identity, no shadow
// curve, white 1): returns the smoothed red, green and blue.
void RefSmooth(const Image& img, int w, int h, int x, int y, double s, bool panorama, double out[3]) {
    const double k = 65537.0 / 4294967296.0;
    const uint16_t* px = &img[(size_t(y) * w + x) * 3];
    const double L = 0.3333 * px[0] + 0.3334 * px[1] + 0.3333 * px[2];
    const double O = std::floor(65535.0 * (L * k));
    // The neighbour luminance uses integer weights scaled by 16383 and a shift by 14, matching the
    // operator's fixed-point path, while L above stays in double.
    const int64_t iR = int64_t(0.3333f * 16383.0f), iG = int64_t(0.3334f * 16383.0f), iB = int64_t(0.3333f * 16383.0f);
    int64_t sum = 0, mn = 65535, mx = 0, n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int yy = y + dy, xx = x + dx;
            if (yy < 0 || yy >= h) continue;
            // Rows never wrap. Columns wrap only in panorama mode; otherwise cells off the picture
            // are dropped, so a corner window holds 4 pixels and an edge window 6.
            if (xx < 0 || xx >= w) {
                if (!panorama) continue;
                xx = (xx + w) % w;
            }
            const uint16_t* q = &img[(size_t(yy) * w + xx) * 3];
            const int64_t Ln = (iR * q[0] + iG * q[1] + iB * q[2]) >> 14;
            sum += Ln;
            ++n;
            mn = std::min(mn, Ln);
            mx = std::max(mx, Ln);
        }
    for (int c = 0; c < 3; ++c) out[c] = px[c];
    // In a window with no luminance spread the pixel is returned as it is.
    if (mx - mn <= 0) return;
    // H grows with the window's luminance range and is capped at 1. At s = 0.6, s^4 = 0.1296, so
    // the range is multiplied by 1 + 10 x 0.8704 = 9.704.
    const double H = std::min((1 + 10 * (1 - std::pow(s, 4))) * (mx - mn) * k, 1.0);
    // J is the window mean over the centre luminance; the 0.001 keeps a black centre from dividing
    // by zero.
    const double J = (double(sum) / n * k) / (O * k + 0.001);
    // At s = 0.6, a = 0.6^0.25 = 0.880; at s = 0, a = 0 and nothing is blended in.
    const double a = std::pow(s, 0.25);
    for (int c = 0; c < 3; ++c) out[c] = px[c] * (1 - a) + a * (px[c] * H + px[c] * J * (1 - H));
}

}  // namespace

TEST(PrePass, NeutralSettingsReturnTheInputWithinOne) {
    Image src = RandomImage(40, 30, 5), dst(src.size());
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", 40, 30, src, dst, PrePassParams(-1.0f, 0.0f)), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, dst), 1);
    // s = 0 runs the window statistics but blends nothing in.
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", 40, 30, src, dst, PrePassParams(0.0f, 0.0f)), MP_SUCCESS);
    EXPECT_LE(MaxDiff(src, dst), 1);
}

TEST(PrePass, SmoothingMatchesTheReferenceAndWrapsThreeColumnsInPanoramaMode) {
    const int w = 12, h = 9;
    Image src = RandomImage(w, h, 6);
    MP_Params p = PrePassParams(0.6f, 0.0f);
    for (int i = 0; i < 9; ++i) p.p[3][i] = p.p[4][i] = (i % 4 == 0) ? 1.0f : 0.0f;  // identity matrices
    for (int pano = 0; pano <= 1; ++pano) {
        PanoramaScope scope(pano);
        Image s = src, dst(src.size());
        ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", w, h, s, dst, p), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x : {0, 1, w / 2, w - 1}) {
                double ref[3];
                RefSmooth(src, w, h, x, y, 0.6, pano != 0, ref);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(dst[(size_t(y) * w + x) * 3 + c], ref[c], 2.0) << pano << " " << x << "," << y;
            }
    }
    // In place gives the same as separate buffers although the window reads neighbours.
    Image a = src, b(src.size());
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", w, h, a, b, p), MP_SUCCESS);
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", w, h, a, a, p), MP_SUCCESS);
    EXPECT_EQ(a, b);
}

TEST(PrePass, ShadowCurveWhiteBalanceAndClamping) {
    // s = -1 leaves out smoothing, as the neutral test shows, and d = 1 switches the shadow curve
    // fully on.
    MP_Params p = PrePassParams(-1.0f, 1.0f);
    for (int i = 0; i < 9; ++i) p.p[3][i] = p.p[4][i] = (i % 4 == 0) ? 1.0f : 0.0f;
    Image black = Uniform(3, 3, 0, 0, 0), out(27);
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", 3, 3, black, out, p), MP_SUCCESS);
    EXPECT_EQ(out, black);
    // I >= 0.5: untouched by the curve; the gains of equal white values are 1 + 3 x 0.33333 - 1.
    Image bright = Uniform(3, 3, 40000, 40000, 40000);
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", 3, 3, bright, out, p), MP_SUCCESS);
    // 40000 x 0.99999 = 39999.6, which truncates to 39999.
    EXPECT_EQ(out, Uniform(3, 3, 39999, 39999, 39999));
    // Dark pixel: scaled by 1 - K plus I K (I on the 0..1 scale).
    Image dark = Uniform(3, 3, 10000, 10000, 10000);
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", 3, 3, dark, out, p), MP_SUCCESS);
    // Worked: I = 0.1526 and K = (1 - 0.3052)^2 = 0.4828, so 10000 becomes about 5172.
    const double I = 10000 * (65537.0 / 4294967296.0), K = (1 - 2 * I) * (1 - 2 * I);
    EXPECT_NEAR(out[0], 10000 * (1 - K) + I * K, 1.0);
    // White balance: gains m - w with m = 1 + (wR + wG + wB) x 0.33333; results above 65535 clamp.
    p.p[1][0] = 0.0f;
    // The curve is off (d = 0) and the white values are unequal: 0.5, 1 and 1.5.
    p.p[2][0] = 0.5f;
    p.p[2][1] = 1.0f;
    p.p[2][2] = 1.5f;
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", 3, 3, bright, out, p), MP_SUCCESS);
    // m = 1.99999, so the gains are 1.49999, 0.99999 and 0.49999; 40000 x 1.49999 = 59999.6 stays
    // in range.
    const double m = 1 + 3.0f * 0.33333f;
    EXPECT_NEAR(out[0], 40000 * (m - 0.5), 1.0);
    Image brighter = Uniform(3, 3, 50000, 50000, 50000);
    Image out2(27);
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", 3, 3, brighter, out2, p), MP_SUCCESS);
    EXPECT_EQ(out2[0], 65535);  // 50000 x 1.49999 is clamped
    EXPECT_NEAR(out[1], 40000 * (m - 1.0), 1.0);
    EXPECT_NEAR(out[2], 40000 * (m - 1.5), 1.0);
    // A matrix that drives a channel negative is clamped to 0, never wrapped.
    p.p[2][0] = p.p[2][2] = 1.0f;
    // The first cell of the second matrix becomes -1 with the whites equal again, so red comes out
    // as minus the input red. A 0 shows clamping rather than a wrap to a large value.
    p.p[4][0] = -1.0f;
    ASSERT_EQ(RunKernel("MP_calcPixelCombinedPrePass", 3, 3, bright, out, p), MP_SUCCESS);
    EXPECT_EQ(out[0], 0);
}
