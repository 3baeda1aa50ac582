// The local kernel sharpen against the straightforward per-pixel routine it replaced: for every
// pixel, channel and offset the patch distance added term by term in float, then the weighted
// sums and the ratio gain. The fast routine sums the same distances exactly by box sums, so the
// two differ only through the float rounding of the distance sums: at most one unit of the
// 16-bit result. 1, 3 and 8 threads give the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SharpenTestUtil.h"
#include "common/ThreadCompare.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Tables.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SharpenOperators.h"
#include "engine/smooth/MaskMono16.h"

namespace {

using Image = std::vector<uint16_t>;
constexpr double kInv = 1.5259021893143654e-5;  // 1 / 65535

Image Apply(const Image& src, int w, int h, MP_Params p) {
    Image dst(src.size(), 0x5A5A);
    EXPECT_EQ(MP_calcPixelLocalKernelSharpen(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p),
              MP_SUCCESS);
    return dst;
}

// The former routine, clipped general path, float sums in window and patch order. `table` is the
// detail-weight table of the call (the shared curve table the operator fills).
Image LocalKernelSharpenReference(const Image& src, int W, int H, const MP_Params& p, const float* table) {
    const float f = float(double(p.previewscalingfactor) * double(p.p[0][0] * 49.0f) + 1.0 + double(0.05f));
    const int r = std::clamp(int(f), 1, 50), P = std::max(1, r);
    // Detail map: fixed-point luminance, detail mask, stretched.
    std::vector<uint16_t> lum(size_t(W) * H), detail(lum.size());
    const int64_t cr = int64_t(double(p.lumr) * 16384.0), cg = int64_t(double(p.lumg) * 16384.0),
                  cb = int64_t(double(p.lumb) * 16384.0);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = uint16_t((cr * src[3 * i] + cg * src[3 * i + 1] + cb * src[3 * i + 2]) >> 14);
    MP_Params q = p;
    MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, 1, 2, W, H, lum.data(), detail.data(), &q);
    MP_MT_NormalizeMaskMono16(detail.data(), W, H, &q);
    const float M = p.p[1][0], c = p.p[2][0];
    Image out(src.size());
    const int side = 2 * r + 1;
    std::vector<float> window(size_t(side) * side);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                auto S = [&](int yy, int xx) { return int(src[(size_t(yy) * W + xx) * 3 + ch]); };
                const int ny0 = std::max(-r, -y), ny1 = std::min(r, H - 1 - y);
                const int nx0 = std::max(-r, -x), nx1 = std::min(r, W - 1 - x);
                for (int dy = ny0; dy <= ny1; ++dy)
                    for (int dx = nx0; dx <= nx1; ++dx) {
                        const int kmin = std::max({-P, -x, -x - dx}), kmax = std::min({P, W - 1 - x, W - 1 - x - dx});
                        float sum = 0.0f;
                        int count = 0;
                        for (int l = -P; l <= P; ++l) {
                            const int ya = y + l, yb = y + dy + l;
                            if (ya < 0 || ya >= H || yb < 0 || yb >= H) continue;
                            for (int k = kmin; k <= kmax; ++k) {
                                const float t = float(S(yb, x + dx + k) - S(ya, x + k));
                                sum += t * t;
                            }
                            count += kmax - kmin + 1;
                        }
                        const float mean = float(double(sum) * kInv * kInv / double(std::max(1, count)));
                        window[size_t(dy + r) * side + (dx + r)] = 1.0f - float(std::sqrt(double(mean)));
                    }
                window[size_t(r) * side + r] = 1.0f;
                float Sw = 0.0f, Wt = 0.0f;
                for (int dy = ny0; dy <= ny1; ++dy)
                    for (int dx = nx0; dx <= nx1; ++dx) {
                        const float w = window[size_t(dy + r) * side + (dx + r)];
                        Sw = Sw + w * float(S(y + dy, x + dx));
                        Wt = Wt + w;
                    }
                const int v = S(y, x);
                const float a = table[detail[size_t(y) * W + x]];
                const float ratio = float(double(Sw) / ((double(v) + 1.0) * double(Wt)));
                const float G = float((1.0 - double(a)) + double(a) * (1.0 - double(M) * (double(ratio) - 1.0)));
                const float qq = float(std::fabs((double(G) - 1.0) * (double(v) * kInv)));
                float u = 1.0f - qq;
                for (int s = 0; s < 4; ++s) u = u * u;
                const float Pp = float(double(c) * double(u) + (1.0 - double(c)));
                float I = float(double(G) * double(Pp) + (1.0 - double(Pp)));
                if (!(I >= 0.0f)) I = 0.0f;
                const float o = std::min(65535.0f, float(v) * I);
                out[(size_t(y) * W + x) * 3 + ch] = uint16_t(o);
            }
    return out;
}

class LocalKernelSharpenFast : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_BuildMathTables(); }
};

}  // namespace

// Radii 1, 4 and 9 on 97 x 61 and 33 x 21 pictures, radius 20 on 24 x 18 and 5 x 3 pictures
// (windows and patches wider than the picture), a one-column picture; strength, protection and detail dependence at their edges.
TEST_F(LocalKernelSharpenFast, WithinOneUnitOfThePerPixelRoutineAndSameAtAnyThreadCount) {
    struct Case {
        int W, H;
        float radius, strength, protect, detail;
    };
    const Case cases[] = {
        {97, 61, 0.0f, 0.9f, 0.5f, 0.7f},          // r 1
        {97, 61, 3.0f / 49.0f, 1.0f, 0.0f, 1.0f},  // r 4
        {33, 21, 8.0f / 49.0f, 0.4f, 1.0f, 0.0f},  // r 9
        {24, 18, 19.0f / 49.0f, 1.0f, 0.3f, 0.5f}, // r 20
        {5, 3, 19.0f / 49.0f, 1.0f, 0.3f, 0.5f},   // offsets reaching past a tiny picture
        {1, 7, 3.0f / 49.0f, 0.8f, 0.0f, 1.0f},
    };
    for (const Case& k : cases) {
        const Image src = sharpen_test::NoisyStripes(k.W, k.H, 31, 5000.0, {9000.0, 26000.0, 2, 6, 2, 300.0, 3000.0});
        MP_Params p = sharpen_test::BaseParams();
        p.p[0][0] = k.radius;
        p.p[1][0] = k.strength;
        p.p[2][0] = k.protect;
        p.p[3][0] = k.detail;
        p.p[4][1] = 100.0f;
        const Image fast = quietra_test::ExpectSameBytesAtThreadCounts([&] { return Apply(src, k.W, k.H, p); });
        const Image ref = LocalKernelSharpenReference(src, k.W, k.H, p, MP_CurveTable);
        int worst = 0;
        size_t differing = 0;
        for (size_t i = 0; i < ref.size(); ++i) {
            const int d = std::abs(int(fast[i]) - int(ref[i]));
            worst = std::max(worst, d);
            differing += d != 0;
        }
        EXPECT_LE(worst, 1) << k.W << "x" << k.H << " radius slider " << k.radius;
        EXPECT_LE(differing, ref.size() / 50) << k.W << "x" << k.H << " radius slider " << k.radius;
        if (k.W > 1) EXPECT_NE(fast, src);
    }
}
