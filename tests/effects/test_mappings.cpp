// The inverse mappings against independent double-precision references of their formulas.
// On the ramp picture red rises linearly along x and green along y, so a bilinear sample at
// (sx, sy) has red = ramp(sx) and green = ramp(sy) up to rounding: every output pixel tells
// where the kernel sampled. Tolerances: the reference position may differ from the kernel's
// single-precision one by `tolPx` pixels (plus 1e-4 rad x radius for kernels that read the
// 65536-entry sine table), plus 3 units for the 16-bit rounding of the ramp and the 14-bit
// weights.
#include <functional>

#include "EffectsTestUtil.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Reference answer for one destination pixel: the source position the kernel should sample, and
// whether that position lies inside the picture (ramp value expected) or outside (black expected).
struct Ref {
    double sx, sy;
    bool inside;
};
using MapFn = std::function<Ref(double x, double y)>;

// Half-open test: a position between w - 1 and w still counts as inside. CheckMapping clamps such
// positions to the last column when it computes the expected value.
bool StdInside(double sx, double sy, int w, int h) { return sx >= 0 && sx < w && sy >= 0 && sy < h; }

// Checks every pixel of `dst` against the reference mapping; pixels whose reference position
// lies within `margin` of the inside test's border are skipped (either answer is right there).
void CheckMapping(const char* what, const fx::Image& dst, int w, int h, const MapFn& map, double tolPx,
                  double margin = 0.02) {
    // Red units per pixel of sample position, used to turn a position tolerance into a value
    // tolerance. For w = 73, slopeR = 60000 / 72 ≈ 833, so tolPx = 0.01 allows about 8.3 + 3
    // units.
    const double slopeR = 60000.0 / (w - 1), slopeG = 58000.0 / (h - 1);
    int checked = 0, black = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Ref r = map(x, y);
            const uint16_t* d = fx::Px(dst, w, x, y);
            // Both the picture edge (0, w, h) and the last sample (w - 1, h - 1) are treated as
            // borders. A kernel may decide inside or outside by either, so positions this close to
            // either one are not judged.
            const bool nearBorder = std::fabs(r.sx) < margin || std::fabs(r.sy) < margin ||
                                    std::fabs(r.sx - w) < margin || std::fabs(r.sy - h) < margin ||
                                    std::fabs(r.sx - (w - 1)) < margin || std::fabs(r.sy - (h - 1)) < margin;
            if (nearBorder) continue;
            // Apply pre-fills dst with 1, so a pixel the kernel skipped fails here as well as one
            // it sampled wrongly.
            if (!r.inside) {
                ++black;
                ASSERT_EQ(d[0] + d[1] + d[2], 0) << what << " expected black at " << x << "," << y;
                continue;
            }
            ++checked;
            // The ramp runs from 2000 at column 0 to 62000 at column w - 1, and positions past w -
            // 1 read the last column. For example, sx = 36 on w = 73 gives 2000 + 60000 × 36 / 72
            // = 32000.
            const double er = 2000.0 + 60000.0 * std::min(r.sx, double(w - 1)) / (w - 1);
            const double eg = 3000.0 + 58000.0 * std::min(r.sy, double(h - 1)) / (h - 1);
            ASSERT_NEAR(d[0], er, slopeR * tolPx + 3.0) << what << " red at " << x << "," << y << " ref sx " << r.sx;
            ASSERT_NEAR(d[1], eg, slopeG * tolPx + 3.0) << what << " green at " << x << "," << y << " ref sy " << r.sy;
        }
    }
    // Guards against a mapping that sends almost everything outside and so passes with few checks.
    // For 73 × 55 at least 803 pixels must be compared.
    EXPECT_GT(checked, w * h / 5) << what;
    (void)black;
}

class Mappings : public ::testing::Test {
protected:
    void SetUp() override { fx::EnsureEngine(); }
    static constexpr int w = 73, h = 55;
    fx::Image src = fx::Ramp(w, h);
    // The fill value 1 is neither black nor a ramp value, so any pixel the kernel leaves unwritten
    // shows up in CheckMapping.
    fx::Image Apply(const char* kernel, MP_Params& p) {
        fx::Image dst(src.size(), 1);
        EXPECT_EQ(fx::Run(kernel, w, h, src, dst, p), MP_SUCCESS) << kernel;
        return dst;
    }
};

// The inverse turn works in polar form about (cx, cy). The radius is shrunk by 0.9995 and divided
// by zoom, and the angle gains alpha plus r × twist. With alpha = 1.5π and no twist, sin(φ + 1.5π)
// = -cos φ gives sx = cx + r cos φ and sy = cy + r sin φ: the identity, apart from the shrink.
MapFn TurnRef(double alpha, double twist, double zoom, double cx, double cy, int w, int h) {
    return [=](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double r = std::sqrt(dx * dx + dy * dy) * 0.9995 / zoom;
        const double th = std::atan2(dy, dx) + alpha + r * twist;
        const double sx = cx - r * std::sin(th), sy = cy + r * std::cos(th);
        return Ref{sx, sy, StdInside(sx, sy, w, h)};
    };
}

TEST_F(Mappings, HorizonAndRotation) {
    struct Case {
        const char* kernel;
        float angle, twist, zoom, cx, cy, factor;
    };
    const Case cases[] = {
        {"MP_calcPixelHorizon", 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 1.0f},
        {"MP_calcPixelHorizon", 1.0f, 0.5f, 0.2f, 0.3f, 0.6f, 1.0f},   // 10 degrees
        {"MP_calcPixelHorizon", 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 1.0f},   // -10 degrees
        {"MP_calcPixelRotate", 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 1.0f},
        {"MP_calcPixelRotate", 0.62f, 0.5f, 0.3f, 0.4f, 0.5f, 1.0f},
        {"MP_calcPixelRotate", 0.5f, 0.3f, 0.0f, 0.5f, 0.5f, 1.0f},    // twist
        {"MP_calcPixelRotate", 0.5f, 0.45f, 0.0f, 0.5f, 0.5f, 0.25f},  // twist / preview factor
        {"MP_calcPixelRotate", 0.1f, 0.6f, 0.5f, 0.6f, 0.4f, 1.0f},
    };
    for (const Case& c : cases) {
        // "MP_calcPixel" has twelve characters, so index 12 is the first letter of the kernel's
        // own name: 'H' for Horizon, 'R' for Rotate.
        const bool horizon = c.kernel[12] == 'H';
        auto p = fx::TurnRecord(horizon, c.angle, c.twist, c.zoom, c.cx, c.cy);
        p->previewscalingfactor = c.factor;
        double alpha, twist = 0.0;
        if (horizon) {
            // Horizon slider 0.5 gives alpha = 1.5π, the identity. Slider 1.0 gives (0.75 - 1/36)
            // × 2π = 1.5π - π/18, a 10 degree turn. The horizon reference has no twist.
            alpha = (0.75 - (c.angle - 0.5) / 18.0) * 2.0 * kPi;
        } else {
            // Rotate slider 0.5 gives alpha = -π/2, the same identity as 1.5π modulo 2π. Twist per
            // pixel is divided by the preview factor: slider 0.45 at factor 0.25 gives 0.05 × 0.01
            // / 0.25 = 0.002 rad per pixel.
            alpha = ((1.0 - c.angle) - 0.75) * 2.0 * kPi;
            twist = ((1.0 - c.twist) - 0.5) * 0.01 / c.factor;
        }
        const fx::Image dst = Apply(c.kernel, *p);
        // Sine-table steps: about 1e-4 rad at up to 60 px from the centre.
        CheckMapping(c.kernel, dst, w, h, TurnRef(alpha, twist, c.zoom + 1.0, c.cx * w, c.cy * h, w, h), 0.01);
    }
}

TEST_F(Mappings, DefaultTurnEnlargesSlightlyWithoutABlackBorder) {
    // A wide picture makes the 1 / 0.9995 enlargement visible at the left and right ends: the
    // edge column samples 0.1 pixel inside (about 15 units of red), and no pixel is black.
    const int W = 401, H = 301;
    const fx::Image ramp = fx::Ramp(W, H);
    for (const char* kernel : {"MP_calcPixelHorizon", "MP_calcPixelRotate"}) {
        const bool horizon = kernel[12] == 'H';
        auto p = fx::Record(horizon ? 3 : 4);
        p->p[0][0] = 0.5f;
        p->p[1][0] = horizon ? 0.0f : 0.5f;
        p->p[horizon ? 2 : 3][0] = 0.5f;
        p->p[horizon ? 2 : 3][1] = 0.5f;
        fx::Image dst(ramp.size());
        ASSERT_EQ(fx::Run(kernel, W, H, ramp, dst, *p), MP_SUCCESS);
        // Red is positive everywhere on the ramp, so any zero means the kernel left a black
        // border.
        for (size_t i = 0; i < dst.size(); i += 3) ASSERT_GT(dst[i], 0) << kernel;
        const double cx = 200.5;
        for (int x : {0, 1, 399, 400}) {
            // The reference position for a straight row is the column scaled toward the centre by
            // 0.9995. Column 0 gives 200.5 × 0.0005 ≈ 0.10, so red ≈ 2015. Column 400 gives ≈
            // 399.90, so red ≈ 61985.
            const double sx = cx + (x - cx) * 0.9995;
            const double expected = 2000.0 + 60000.0 * std::min(sx, 400.0) / 400.0;
            EXPECT_NEAR(fx::Px(dst, W, x, 150)[0], expected, 4.0) << kernel << " column " << x;
        }
        // Without the enlargement column 0 would read the ramp's first value.
        EXPECT_GT(fx::Px(dst, W, 0, 150)[0], 2000 + 10);
    }
}

TEST_F(Mappings, QuarterTurnOfALandscapePictureLeavesBlackBands) {
    // 64 x 48 turned by 90 degrees about (32, 24): destination column x reads source row
    // 24 - 0.9995 (x - 32), which lies inside for x = 8 ... 56 only; every destination row
    // reads a source column 32 + 0.9995 (y - 24) = 8.01 ... 54.98, always inside.
    const int W = 64, H = 48;
    // A constant picture makes every inside pixel exactly 30000 whatever the bilinear weights, so
    // only the inside/outside split is under test.
    const fx::Image grey(size_t(W) * H * 3, 30000);
    auto p = fx::Record(4);
    // With the Rotate formula, slider 0.75 gives alpha = (0.25 - 0.75) × 2π = -π, a quarter turn
    // away from the -π/2 identity.
    p->p[0][0] = 0.75f;
    p->p[1][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    // The fill value 1 makes the black bands count only if the kernel writes zeros there.
    fx::Image dst(grey.size(), 1);
    ASSERT_EQ(fx::Run("MP_calcPixelRotate", W, H, grey, dst, *p), MP_SUCCESS);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const uint16_t* d = fx::Px(dst, W, x, y);
            if (x < 8 || x > 56) {
                ASSERT_EQ(d[0] + d[1] + d[2], 0) << x << "," << y;
            } else {
                for (int c = 0; c < 3; ++c) ASSERT_EQ(d[c], 30000) << x << "," << y;
            }
        }
    }
}

TEST_F(Mappings, Perspective) {
    struct Case {
        float v, hz, zoom, cx, cy;
    };
    for (const Case& c : {Case{0.2f, 0.5f, 0.0f, 0.5f, 0.5f}, Case{0.5f, 0.8f, 0.1f, 0.5f, 0.5f},
                          Case{0.9f, 0.1f, 0.3f, 0.3f, 0.7f}, Case{0.0f, 1.0f, 0.0f, 0.0f, 1.0f}}) {
        auto p = fx::Record(4);
        p->p[0][0] = c.v;
        p->p[1][0] = c.hz;
        p->p[2][0] = c.zoom;
        p->p[3][0] = c.cx;
        p->p[3][1] = c.cy;
        // Slider 0.5 gives V = H = 0 and no keystone. The zoom slider becomes a shrink factor z =
        // 1 / (zoom + 1) toward (cx, cy).
        const double V = 0.5 - c.v, H = 0.5 - c.hz, z = 1.0 / (c.zoom + 1.0), cx = c.cx * w, cy = c.cy * h;
        const fx::Image dst = Apply("MP_calcPixelPerspective", *p);
        CheckMapping("Perspective", dst, w, h, [=](double x, double y) {
            const double y1 = cy + z * (y - cy);
            // The logarithm factor is 0 on the centre row and grows with distance from it. For
            // example, v = 0.2 gives V = 0.3; at y1 - cy = 27.5, kv = log(1.15) ≈ 0.14, so the
            // sample moves about 3.8 rows toward the centre.
            const double kv = std::log(1.0 + V / h * (y1 - cy));
            const double sy0 = y1 - kv * (y1 - cy);
            const double x1 = cx + z * (x - cx);
            // The vertical factor kv also pulls x toward the centre before the horizontal keystone
            // is applied. The horizontal keystone then also bends sy through kh.
            const double x2 = x1 - (x1 - cx) * kv;
            const double kh = std::log(1.0 + H / w * (x2 - cx));
            const double sx = x2 - kh * (x2 - cx), sy = sy0 - kh * (sy0 - cy);
            return Ref{sx, sy, StdInside(sx, sy, w, h)};
        }, 0.01);
    }
}

TEST_F(Mappings, Keystone) {
    struct Case {
        float a, b, c, d;
    };
    for (const Case& k : {Case{0.2f, 0.5f, 0.5f, 0.5f}, Case{0.8f, 0.5f, 0.5f, 0.5f}, Case{0.5f, 0.1f, 0.5f, 0.5f},
                          Case{0.5f, 0.9f, 0.5f, 0.5f}, Case{0.5f, 0.5f, 0.2f, 0.7f}, Case{0.5f, 0.5f, 0.9f, 0.1f},
                          Case{0.3f, 0.6f, 0.4f, 0.8f}}) {
        auto p = fx::Record(4);
        p->p[0][0] = k.a;
        p->p[1][0] = k.b;
        p->p[2][0] = k.c;
        p->p[3][0] = k.d;
        // Each slider maps to -1 … 1, with 0.5 as no correction.
        const double a = (k.a - 0.5) * 2, b = (k.b - 0.5) * 2, c = (k.c - 0.5) * 2, d = (k.d - 0.5) * 2;
        const double W = w, Hh = h;
        const fx::Image dst = Apply("MP_calcPixelTrapez", *p);
        CheckMapping("Trapez", dst, w, h, [=](double x, double y) {
            double sx = x, sy = y;
            // a bends rows and narrows the sampled width at one end. For a = -0.6 (slider 0.2),
            // the top row keeps sy = 0 and m = 73 × 0.25 × 0.6 ≈ 10.95, so columns 0 … 73 sample
            // 10.95 … 62.05.
            if (a < 0) {
                const double s = -a;
                sy = (1 - s) * sy + Hh * s * (2 / (2 - sy / Hh) - 1);
                const double m = W * 0.25 * s * (1 - sy / Hh);
                sx = m + sx / W * (W - 2 * m);
            } else if (a > 0) {
                sy = (1 - a) * sy + a * Hh * (1 - (2 / (sy / Hh + 1) - 1));
                const double m = W * 0.25 * a * (sy / Hh);
                sx = m + sx / W * (W - 2 * m);
            }
            // b does the same as a with the axes swapped: it bends columns and narrows rows toward
            // the left or right.
            if (b < 0) {
                const double s = -b;
                sx = (1 - s) * sx + W * s * (2 / (2 - sx / W) - 1);
                const double m = Hh * 0.25 * s * (1 - sx / W);
                sy = m + sy / Hh * (Hh - 2 * m);
            } else if (b > 0) {
                sx = (1 - b) * sx + b * W * (1 - (2 / (sx / W + 1) - 1));
                const double m = Hh * 0.25 * b * (sx / W);
                sy = m + sy / Hh * (Hh - 2 * m);
            }
            // c and d are linear scales, anchored at the bottom or right edge when negative and at
            // the top or left edge when positive. c = -0.6 gives sy = 55 - 0.7 (55 - sy).
            if (c < 0) sy = Hh - (1 + c * 0.5) * (Hh - sy);
            else if (c > 0) sy = (1 - c * 0.5) * sy;
            if (d < 0) sx = W - (1 + d * 0.5) * (W - sx);
            else if (d > 0) sx = (1 - d * 0.5) * sx;
            return Ref{sx, sy, StdInside(sx, sy, w, h)};
        }, 0.01);
    }
}

TEST_F(Mappings, FrameShearStretchAndMagnet) {
    const double W = w, H = h;
    {
        auto p = fx::Record(2);
        p->p[0][0] = 0.0f;  // half size
        p->p[1][0] = 0.4f;
        p->p[1][1] = 0.6f;
        // Slider 0 samples twice as far from (0.4 W, 0.6 H), with the 0.9995 shrink, so the
        // picture appears at half size with black around it.
        const double t = 2.0 * 0.9995, cx = 0.4 * W, cy = 0.6 * H;
        CheckMapping("AddFrame", Apply("MP_calcPixelAddFrame", *p), w, h, [=](double x, double y) {
            const double sx = cx + t * (x - cx), sy = cy + t * (y - cy);
            return Ref{sx, sy, StdInside(sx, sy, w, h)};
        }, 0.01);
    }
    {
        auto p = fx::Record(4);
        p->p[0][0] = 0.7f;
        p->p[1][0] = 0.2f;
        p->p[2][0] = 0.25f;
        p->p[3][0] = 0.5f;
        p->p[3][1] = 0.4f;
        // These are the shear and zoom the reference takes for the sliders above. The shear is
        // scaled by the aspect ratio so it acts alike in both directions.
        const double A = 0.2, B = 0.3, z = 1 / 1.25, cx = 0.5 * W, cy = 0.4 * H;
        CheckMapping("Scissor", Apply("MP_calcPixelScissor", *p), w, h, [=](double x, double y) {
            const double dx = x - cx, dy = y - cy;
            const double sx = cx + z * (dx + dy * (W * A / H)), sy = cy + z * (dy + dx * (H * B / W));
            return Ref{sx, sy, StdInside(sx, sy, w, h)};
        }, 0.01);
    }
    {
        auto p = fx::Record(4);
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.8f;
        p->p[2][0] = 0.0f;
        p->p[3][0] = 0.6f;
        p->p[3][1] = 0.5f;
        // Stretch factors for sliders 0.1 and 0.8. Sampling at 1.4 dx squeezes the picture
        // horizontally, and 0.7 dy widens it vertically.
        const double X = 0.4, Y = -0.3, cx = 0.6 * W, cy = 0.5 * H;
        CheckMapping("Stretch", Apply("MP_calcPixelStretch", *p), w, h, [=](double x, double y) {
            const double dx = x - cx, dy = y - cy;
            const double sx = cx + (dx + X * dx), sy = cy + (dy + Y * dy);
            return Ref{sx, sy, StdInside(sx, sy, w, h)};
        }, 0.01);
    }
    for (float strength : {0.0f, 1.0f}) {
        auto p = fx::Record(4);
        p->p[0][0] = strength;
        p->p[1][0] = 0.6f;
        p->p[2][0] = 0.1f;
        p->p[3][0] = 0.45f;
        p->p[3][1] = 0.55f;
        // Strength 0 or 1 gives a displacement scale of ∓0.05. The radius of effect is 0.6 × 55 =
        // 33 pixels, and the zoom is 1.1.
        const double S = (strength * 2.0 - 1.0) * 0.05, rad = std::min(W, H) * 0.6, zoom = 1.1;
        const double cx = 0.45 * W, cy = 0.55 * H;
        CheckMapping("Magnet", Apply("MP_calcPixelMagnet", *p), w, h, [=](double x, double y) {
            const double ex = cx - x, ey = cy - y, d2 = ex * ex + ey * ey;
            double px = x, py = y;
            if (d2 <= rad * rad) {
                const double d = std::sqrt(d2);
                // At the magnet centre the direction falls back to (0, 0), so the pixel is not
                // displaced.
                const double ux = d > 0 ? ex / d : ex, uy = d > 0 ? ey / d : ey;
                // k is 1 at the centre and at the rim and 0 halfway out, so the displacement 1 -
                // k^8 peaks at d = rad / 2. At strength 1 that is 33 × 0.05 = 1.65 pixels toward
                // the centre.
                const double k = std::fabs((d / rad - 0.5) * 2);
                const double m = (1 - std::pow(k, 8)) * rad * S;
                px = x + m * ux;
                py = y + m * uy;
            }
            const double sx = cx + (px - cx) / zoom, sy = cy + (py - cy) / zoom;
            return Ref{sx, sy, StdInside(sx, sy, w, h)};
        }, 0.01);
    }
}

TEST_F(Mappings, LensCorrectionAirbagAndTwirl) {
    const double W = w, H = h, mn = std::min(W, H);
    for (float s : {0.0f, 0.2f, 0.7f, 1.0f}) {
        auto p = fx::Record(2);
        p->p[0][0] = s;
        p->p[1][0] = 0.4f;
        p->p[1][1] = 0.6f;
        const double a = s - 0.5, sg = a > 0 ? 1 : -1;
        // L falls from 10 toward 0.5 as |a| grows. s = 0.2 gives 0.6^0.125 ≈ 0.938 and L ≈ 1.09. m
        // = 1 / (0.6^4 × 0.4 + 1) ≈ 0.951.
        const double L = 10 - 9.5 * std::pow(2 * std::fabs(a), 0.125);
        double m = 1 / (std::pow(2 * std::fabs(a), 4) * 0.4 + 1);
        if (s > 0.5) m = 1 / m;
        CheckMapping("LensCorrection", Apply("MP_calcPixelLensCorrection", *p), w, h, [=](double x, double y) {
            // Distance is measured from the optical centre (0.4, 0.6) in units of the shorter
            // side. The scaling at 734 is about the picture centre.
            const double dx = (x / W - 0.4) * (W / mn), dy = (y / H - 0.6) * (H / mn);
            const double r = std::sqrt(dx * dx + dy * dy + L * L);
            // Above 0.5, L / r ≤ 1 moves samples toward the centre. Below it, r / L ≥ 1 moves them
            // outward.
            const double z = (sg > 0 ? L / r : r / L) * m;
            const double sx = W / 2 + (x - W / 2) * z, sy = H / 2 + (y - H / 2) * z;
            // This kernel counts a position inside only up to the last sample, not the half-open
            // range of StdInside.
            return Ref{sx, sy, sx >= 0 && sx <= W - 1 && sy >= 0 && sy <= H - 1};
        }, 0.01);
    }
    for (auto [pu, pv] : {std::pair{0.0f, 0.0f}, {1.0f, 0.5f}, {0.4f, 1.0f}}) {
        auto p = fx::Record(3);
        p->p[0][0] = pu;
        p->p[1][0] = pv;
        p->p[2][0] = 0.5f;
        p->p[2][1] = 0.45f;
        // The exponent runs from 1 to 1.5, and the divisor from 1 to 2.
        const double u = pu * 0.5 + 1, v = pv + 1, cx = 0.5 * W, cy = 0.45 * H;
        CheckMapping("Airbag", Apply("MP_calcPixelAirbag", *p), w, h, [=](double x, double y) {
            const double dx = (x - cx) / W, dy = (y - cy) / H, r = std::sqrt(dx * dx + dy * dy);
            // The table holds the power at trunc(r x 32767) / 32767.5: at most 3e-5 lower in r.
            const double rq = std::trunc(r * 32767.0) * 2.0 / 65535.0;
            // s ≈ r^(u - 1) / v. At u = v = 1 this is about 1 (identity); v = 2 samples at half
            // the offset and so magnifies.
            const double s = std::pow(rq, u) / v / (r + 0.0001);
            const double sx = cx + dx * s * W, sy = cy + dy * s * H;
            return Ref{sx, sy, StdInside(sx, sy, w, h)};
        }, 0.01);
    }
    for (auto [radius, twist, zoom] : {std::tuple{0.5f, 0.5f, 0.0f}, {0.8f, 0.1f, 0.2f}, {1.0f, 0.9f, 0.0f}}) {
        auto p = fx::Record(4);
        p->p[0][0] = radius;
        p->p[1][0] = twist;
        p->p[2][0] = zoom;
        p->p[3][0] = 0.5f;
        p->p[3][1] = 0.5f;
        const double A = radius + 0.001, B = (1 - twist - 0.5) * 0.01, C = zoom + 1;
        // Radius slider 0.5 gives R = 55 × 0.501 × 0.5 ≈ 13.8 pixels. Twist slider 0.1 gives B =
        // 0.004.
        const double R = mn * A * 0.5, s = 0.9995 / C, cx = W / 2, cy = H / 2;
        CheckMapping("Twirl", Apply("MP_calcPixelTwirl", *p), w, h, [=](double x, double y) {
            const double dx = x - cx, dy = y - cy, r = std::sqrt(dx * dx + dy * dy);
            // The -π/2 offset makes the sin/cos form the identity when nothing is turned: sx = cx
            // + r cos φ × s.
            double th = std::atan2(dy, dx) - kPi / 2;
            // The weight r (1 - r / R)² is 0 at the centre and at R, so the twirl fades into the
            // unturned outside.
            if (r < R) th += r * B * (1 - r / R) * (1 - r / R);
            const double sx = cx - std::sin(th) * r * s, sy = cy + r * std::cos(th) * s;
            return Ref{sx, sy, StdInside(sx, sy, w, h)};
        }, 0.01);
    }
}

TEST_F(Mappings, ChromaticMoveShiftsEachChannelByItsOwnFactor) {
    const double W = w, H = h, mn = std::min(W, H);
    auto p = fx::Record(5);
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.9f;  // red
    p->p[2][0] = 0.0f;  // green
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.3f;
    p->p[4][1] = 0.6f;
    const fx::Image dst = Apply("MP_calcPixelChromaticMove", *p);
    // Slider 0.3 gives l = 8 × 0.301^0.125 ≈ 6.89. Green (k = 0) then has L ≈ 3.11, and red (k =
    // 0.9) has L ≈ 3.38, so the two channels sample different positions.
    const double l = 8 * std::pow(0.301, 0.125);
    auto pos = [&](double k, double x, double y) {
        const double L = (10 + k * 0.25 / (l * 0.125)) - l;
        const double dx = (x / W - 0.3) * (W / mn), dy = (y / H - 0.6) * (H / mn);
        const double f = L / std::sqrt(dx * dx + dy * dy + L * L);
        return std::pair{W / 2 + (x - W / 2) * f, H / 2 + (y - H / 2) * f};
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // On the ramp only red encodes x and only green encodes y, so just those two
            // coordinates can be checked.
            const auto [rx, ry] = pos(0.9, x, y);
            const auto [gx, gy] = pos(0.0, x, y);
            (void)ry;
            (void)gx;
            const uint16_t* d = fx::Px(dst, w, x, y);
            // Every channel's position lies between the image centre and the pixel: never 0.
            ASSERT_NEAR(d[0], 2000.0 + 60000.0 * std::min(rx, W - 1) / (W - 1), 60000.0 / (W - 1) * 0.01 + 3);
            ASSERT_NEAR(d[1], 3000.0 + 58000.0 * std::min(gy, H - 1) / (H - 1), 58000.0 / (H - 1) * 0.01 + 3);
        }
    // Equal extra strengths give one factor for all channels: a grey picture stays grey.
    const fx::Image grey = [&] {
        fx::Image g(src.size());
        for (size_t i = 0; i < g.size(); i += 3) g[i] = g[i + 1] = g[i + 2] = src[i];
        return g;
    }();
    p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.6f;
    fx::Image out(grey.size());
    ASSERT_EQ(fx::Run("MP_calcPixelChromaticMove", w, h, grey, out, *p), MP_SUCCESS);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
        // Every channel's position lies between the centre and the pixel, so nothing falls outside
        // and no channel may be zero.
        ASSERT_GT(out[i], 0);
    }
}

TEST_F(Mappings, WaveDisplacementWithoutCaustics) {
    // A curve of 0 everywhere leaves only the displacement.
    auto p = fx::Record(6);
    p->p[0][0] = 0.4f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.3f;
    p->p[3][0] = 0.2f;
    p->p[4][0] = 0.1f;
    p->anim_count = 1.5f;
    fx::FlatCurve(*p, 5, 0.0f);
    // T is the 1 / 1.1 zoom, and n is the animation counter acting as a phase. The frequencies are
    // slider × 6π, and the amplitudes are 0.03 W and 0.02 H for sliders 0.3 and 0.2.
    const double W = w, H = h, T = 1 / 1.1, n = 1.5;
    const double WX = 0.4 * 6 * kPi, WY = 0.7 * 6 * kPi, ax = 0.03 * W, ay = 0.02 * H;
    CheckMapping("WaveDistort", Apply("MP_calcPixelWaveDistort", *p), w, h, [=](double x, double y) {
        const double u = x + ax * std::sin(((x + y) + 5 * n) * WX / W);
        const double v = y + ay * std::cos(((y - x) - 6.7 * n) * WY / H);
        const double sx = ((u / W - 0.5) * T + 0.5) * W, sy = (T * (v / H - 0.5) + 0.5) * H;
        return Ref{sx, sy, StdInside(sx, sy, w, h)};
    }, 0.02);
}

TEST_F(Mappings, NeutralSettingsAreTheExactSource) {
    // Integer sample positions: the plain worker returns the source samples themselves.
    const fx::Image noise = fx::Noise(w, h, 21);
    struct Case {
        const char* kernel;
        int layerRow;
        void (*set)(MP_Params&);
    };
    const Case cases[] = {
        {"MP_calcPixelTrapez", 4, [](MP_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f; }},
        {"MP_calcPixelPerspective", 4, [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; }},
        {"MP_calcPixelPerspective", 4, [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f; p.p[3][0] = 0.2f; p.p[3][1] = 0.9f; }},
        {"MP_calcPixelScissor", 4, [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; }},
        {"MP_calcPixelStretch", 4, [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; }},
        {"MP_calcPixelMagnet", 4, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.7f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; }},
        {"MP_calcPixelMagnet", 4, [](MP_Params& p) { p.p[0][0] = 0.9f; p.p[1][0] = 0.0f; p.p[3][0] = 0.5f; p.p[3][1] = 0.5f; }},
        {"MP_calcPixelLensCorrection", 2, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.3f; p.p[1][1] = 0.8f; }},
        {"MP_calcPixelOffset", 2, [](MP_Params& p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.5f; }},
    };
    for (const Case& c : cases) {
        auto p = fx::Record(c.layerRow);
        c.set(*p);
        // The fill value 1 makes an unwritten last row or column fail the equality.
        fx::Image dst(noise.size(), 1);
        ASSERT_EQ(fx::Run(c.kernel, w, h, noise, dst, *p), MP_SUCCESS);
        EXPECT_EQ(dst, noise) << c.kernel;  // last row and column included
    }
}

TEST_F(Mappings, OffsetByHalfThePictureWrapsAround) {
    const fx::Image noise = fx::Noise(w, h, 23);
    auto p = fx::Record(2);
    p->p[0][0] = 0.0f;  // ox = width / 2 (36.5: between two columns)
    p->p[1][0] = 1.0f;  // oy = -height / 2 (-27.5)
    fx::Image dst(noise.size());
    ASSERT_EQ(fx::Run("MP_calcPixelOffset", w, h, noise, dst, *p), MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The bilinear mean of the four wrapped neighbours at (x + 36.5, y - 27.5).
            const int x0 = (x + 36) % w, x1 = (x + 37) % w;
            // C++ % keeps the sign, so h is added back. y = 0 gives -28 % 55 = -28, then 27, so
            // source row -27.5 wraps to 27.5.
            const int y0 = ((y - 28) % h + h) % h, y1 = (y0 + 1) % h;
            for (int c = 0; c < 3; ++c) {
                // Both fractions are 0.5, so the four neighbours weigh a quarter each.
                const double e = (double(fx::Px(noise, w, x0, y0)[c]) + fx::Px(noise, w, x1, y0)[c] +
                                  fx::Px(noise, w, x0, y1)[c] + fx::Px(noise, w, x1, y1)[c]) / 4.0;
                ASSERT_NEAR(fx::Px(dst, w, x, y)[c], e, 1.5) << x << "," << y;
            }
        }
}

TEST_F(Mappings, MirrorsBlendOneSideWithTheOther) {
    const fx::Image noise = fx::Noise(w, h, 25);
    auto conv = [](uint16_t v) { return MP_FloatToSample(float(v) * MP_INV65535); };
    // g = 1 with the axis in the middle: the right half is the mirror image of the left.
    {
        auto p = fx::Record(2);
        p->p[0][0] = 1.0f;
        p->p[1][0] = 0.5f;  // f = 36
        fx::Image dst(noise.size());
        ASSERT_EQ(fx::Run("MP_calcPixelHorMirror", w, h, noise, dst, *p), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Columns past the axis at 36 read their mirror 72 - x. For example, column 72
                    // reads column 0.
                    const int sx = x > 36 ? 72 - x : x;
                    ASSERT_NEAR(fx::Px(dst, w, x, y)[c], conv(fx::Px(noise, w, sx, y)[c]), 1) << x;
                }
    }
    // g = -0.5 with the axis at row 20: rows above take half of the rows below.
    {
        auto p = fx::Record(2);
        p->p[0][0] = 0.25f;
        p->p[1][1] = 20.0f / h + 0.001f;
        fx::Image dst(noise.size());
        ASSERT_EQ(fx::Run("MP_calcPixelVerMirror", w, h, noise, dst, *p), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double own = fx::Px(noise, w, x, y)[c];
                    // Above the axis, row y reads row 40 - y: row 5 mixes half and half with row
                    // 35. Rows from 20 down keep their own value.
                    const double e = y < 20 ? 0.5 * own + 0.5 * fx::Px(noise, w, x, 40 - y)[c] : own;
                    ASSERT_NEAR(fx::Px(dst, w, x, y)[c], e, 1.5) << x << "," << y;
                }
    }
    // The axis at column 0 with g > 0: no mirror column lies inside, nothing changes but the
    // float conversion.
    {
        auto p = fx::Record(2);
        p->p[0][0] = 1.0f;
        p->p[1][0] = 0.0f;
        fx::Image dst(noise.size());
        ASSERT_EQ(fx::Run("MP_calcPixelHorMirror", w, h, noise, dst, *p), MP_SUCCESS);
        // No mirror column lies inside, so the only change left is the round trip through float,
        // compared exactly.
        for (size_t i = 0; i < dst.size(); ++i) ASSERT_EQ(dst[i], conv(noise[i]));
    }
}

}  // namespace
