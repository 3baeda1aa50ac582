// The shift, rotation, zoom and detail searches on an analytic scene rendered moved, turned,
// scaled and re-exposed, and their result codes on bad input.
#include <gtest/gtest.h>

#include <limits>

#include "AlignTestUtil.h"

using namespace aligntest;

namespace {
const int kOwner = 1;
constexpr double kPi = 3.14159265358979323846;
constexpr int W = 256, H = 192;
}  // namespace

TEST(AlignScroll, RecoversAShiftAcrossExposuresAndReportsTheFrame) {
    AlignSettingsScope scope;
    const auto master = Plain(W, H);
    const auto ref = Reference(master, W, H);
    // Content moved by (+3, -2) and exposed darker: picture(x, y) = master(x - 3, y + 2).
    auto pic = Render(W, H, [](double x, double y, double* sx, double* sy) { *sx = x - 3; *sy = y + 2; }, 0.8);
    const auto darkMaster = Plain(W, H, 0.8);
    for (int threads : {1, 3, 8}) {
        ThreadCountScope tc(threads);
        auto p = pic;
        float before = -1, after = -1;
        int32_t l = -9, t = -9, r = -9, b = -9;
        // At three threads the default group -1 is used; otherwise group 2 is. The result must not
        // depend on either choice.
        const int code = AlignScroll(threads == 3 ? -1 : 2, nullptr, &kOwner, p.data(), W, H, 0.0f, 1.0f,
                                     &before, &after, &l, &t, &r, &b, ref.data());
        ASSERT_EQ(code, MP_ALIGN_APPLIED);
        EXPECT_GT(after, before);
        // The search found dx = +3, dy = -2: the picture's frame lies at -3, +2 in aligned
        // coordinates.
        EXPECT_EQ(l, -3);
        EXPECT_EQ(t, 2);
        EXPECT_EQ(r, W - 3);
        EXPECT_EQ(b, H + 2);
        // Away from the repeated border the shifted picture is the darker master exactly.
        EXPECT_EQ(MeanDiff(p, darkMaster, W, 5, 5, W - 5, H - 5), 0.0);
    }
}

TEST(AlignScroll, ResultCodes) {
    AlignSettingsScope scope;
    const auto master = Plain(W, H);
    const auto ref = Reference(master, W, H);
    float before = -1, after = -1;
    int32_t l, t, r, b;
    auto same = master;
    // The unmoved master scores 1.0 at once and keeps the full frame.
    EXPECT_EQ(AlignScroll(0, nullptr, &kOwner, same.data(), W, H, 0, 1, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_ALREADY);
    EXPECT_EQ(before, 1.0f);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, W);
    std::vector<uint16_t> grey(size_t(W) * H * 3, 30000);
    // A constant picture has no structure to match.
    EXPECT_EQ(AlignScroll(0, nullptr, &kOwner, grey.data(), W, H, 0, 1, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_FLAT);
    auto moved = Render(W, H, [](double x, double y, double* sx, double* sy) { *sx = x - 3; *sy = y; });
    const auto keep = moved;
    // With a radius factor of 0, nothing can beat the start, and the picture must stay as it was.
    EXPECT_EQ(AlignScroll(0, nullptr, &kOwner, moved.data(), W, H, 0, 0.0f, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_NOTBETTER);  // radius factor 0: only (0, 0) is scored
    EXPECT_EQ(moved, keep);
    // A null owner and a null after pointer each give MP_ALIGN_NOPICTURE, while a null reference
    // gives MP_ALIGN_NOBUFFER.
    EXPECT_EQ(AlignScroll(0, nullptr, nullptr, moved.data(), W, H, 0, 1, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_NOPICTURE);
    EXPECT_EQ(AlignScroll(0, nullptr, &kOwner, moved.data(), W, H, 0, 1, &before, nullptr, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_NOPICTURE);
    EXPECT_EQ(AlignScroll(0, nullptr, &kOwner, moved.data(), W, H, 0, 1, &before, &after, &l, &t, &r, &b, nullptr),
              MP_ALIGN_NOBUFFER);
    EXPECT_EQ(moved, keep);
}

TEST(AlignScroll, ShiftRepeatsTheEdge) {
    const int w = 5, h = 2;
    std::vector<uint16_t> src(size_t(w) * h * 3), dst(src.size());
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i);
    // Shifting by w - 1 with edge repeat: dst(0) reads src(4), and dst(1) would read src(5), which
    // clamps to 4. So every pixel takes the last column of its row.
    MP_MT_ShiftRGB48(-1, w - 1, 0, w, h, dst.data(), src.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(dst[(size_t(y) * w + x) * 3 + c], src[(size_t(y) * w + w - 1) * 3 + c]);
}

TEST(AlignRotate, RecoversOneDegreeWithinOneStep) {
    AlignSettingsScope scope;
    const auto master = Plain(W, H);
    const auto ref = Reference(master, W, H);
    const double cx = W / 2.0, cy = H / 2.0, th = -kPi / 180.0;
    // picture(q) = master(rotation by -1 degree of q about the centre): turning by +1 degree
    // aligns it.
    auto pic = Render(W, H, [&](double x, double y, double* sx, double* sy) {
        *sx = cx + (x - cx) * std::cos(th) - (y - cy) * std::sin(th);
        *sy = cy + (x - cx) * std::sin(th) + (y - cy) * std::cos(th);
    });
    // The 30-pixel margin keeps the rotated-in corners out of the measure.
    const double diffBefore = MeanDiff(pic, master, W, 30, 30, W - 30, H - 30);
    float before = -1, after = -1;
    int32_t l = 0, t = 0, r = W, b = H;
    MP_UI_CalcZoomTable(1);
    ASSERT_EQ(AlignRotate(1, 1, nullptr, &kOwner, pic.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b,
                          ref.data()),
              MP_ALIGN_APPLIED);
    EXPECT_GT(after, before);
    // The turn must remove at least 65 % of the mean difference in the interior.
    EXPECT_LT(MeanDiff(pic, master, W, 30, 30, W - 30, H - 30), diffBefore * 0.35);
    // Frame of a 1-degree turn about the centre; the next angle steps (k = 34, 35 of 60 at
    // 3 degrees) move the corners by less than a pixel and a half.
    MP_AlignPoint q[4];
    MP_AlignRotationQuad(W, H, float(kPi / 180.0), float(cx), float(cy), q);
    // The expected frame is the inner rectangle of the +1 degree quad, clamped to the picture,
    // with 2 pixels of slack.
    EXPECT_NEAR(l, std::max(0, int(std::max(q[0].x, q[2].x))), 2);
    EXPECT_NEAR(t, std::max(0, int(std::max(q[0].y, q[1].y))), 2);
    EXPECT_NEAR(r, std::min(W, int(std::min(q[1].x, q[3].x))), 2);
    EXPECT_NEAR(b, std::min(H, int(std::min(q[2].y, q[3].y))), 2);
}

TEST(AlignZoom, RecoversThreePercentWithinOneStep) {
    AlignSettingsScope scope;
    const auto master = Plain(W, H);
    const auto ref = Reference(master, W, H);
    // The picture is the master magnified 1.03 times about the centre: each output pixel reads
    // closer to the centre.
    const double cx = W / 2.0, cy = H / 2.0, s = 1.03;
    auto pic = Render(W, H, [&](double x, double y, double* sx, double* sy) {
        *sx = cx + (x - cx) / s;
        *sy = cy + (y - cy) / s;
    });
    const double diffBefore = MeanDiff(pic, master, W, 20, 20, W - 20, H - 20);
    float before = -1, after = -1;
    int32_t l = 0, t = 0, r = W, b = H;
    MP_UI_CalcZoomTable(1);
    ASSERT_EQ(AlignZoom(1, 1, nullptr, &kOwner, pic.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b,
                        ref.data()),
              MP_ALIGN_APPLIED);
    EXPECT_GT(after, before);
    EXPECT_LT(MeanDiff(pic, master, W, 20, 20, W - 20, H - 20), diffBefore * 0.35);
    // Scale 1.03 about the centre: left = trunc(0.03 * 128) = 3, top = trunc(0.03 * 96) = 2.
    EXPECT_NEAR(l, 3, 1);
    EXPECT_NEAR(t, 2, 1);
    EXPECT_NEAR(r, W - 3, 1);
    EXPECT_NEAR(b, H - 2, 1);
}

TEST(AlignRotateZoom, ResultCodesAndQuads) {
    AlignSettingsScope scope;
    const auto master = Plain(W, H);
    const auto ref = Reference(master, W, H);
    float before, after;
    int32_t l = 0, t = 0, r = W, b = H;
    auto same = master;
    // The unchanged master is reported already aligned by both searches.
    EXPECT_EQ(AlignRotate(1, 0, nullptr, &kOwner, same.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_ALREADY);
    EXPECT_EQ(AlignZoom(1, 0, nullptr, &kOwner, same.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_ALREADY);
    // A grey picture has one band only: the turn and scale searches (no middle-fraction test)
    // find nothing better and leave it alone; black is flat.
    std::vector<uint16_t> grey(size_t(W) * H * 3, 30000);
    const auto keep = grey;
    EXPECT_EQ(AlignRotate(1, 0, nullptr, &kOwner, grey.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_NOTBETTER);
    EXPECT_EQ(AlignZoom(1, 0, nullptr, &kOwner, grey.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_NOTBETTER);
    EXPECT_EQ(grey, keep);
    // An all-black picture is reported flat before any search is scored.
    std::vector<uint16_t> black(size_t(W) * H * 3, 0);
    EXPECT_EQ(AlignRotate(1, 0, nullptr, &kOwner, black.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_FLAT);
    EXPECT_EQ(AlignZoom(1, 0, nullptr, &kOwner, black.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b, ref.data()),
              MP_ALIGN_FLAT);
    // Quads: scale 1.05 about the centre of a 1000-wide picture spans -25..1025.
    MP_AlignPoint q[4];
    // 500 ± 500 * 1.05 gives -25 and 1025 across, and 400 + 400 * 1.05 = 820 at the bottom.
    MP_AlignZoomQuad(1000, 800, 1.05f, 500.0f, 400.0f, q);
    EXPECT_FLOAT_EQ(q[0].x, -25.0f);
    EXPECT_FLOAT_EQ(q[3].x, 1025.0f);
    EXPECT_FLOAT_EQ(q[3].y, 820.0f);
    // Quarter-turn check: (0, 0) goes to (100, 0).
    MP_AlignRotationQuad(100, 100, float(kPi / 2), 50.0f, 50.0f, q);
    EXPECT_NEAR(q[0].x, 100.0f, 1e-3);  // (0, 0) turned a quarter about the centre
    EXPECT_NEAR(q[0].y, 0.0f, 1e-3);
}

TEST(AlignDetail, GridLayout) {
    struct Case {
        int w, h;
        float d, e, f, g;
        int v, P, L;
        float gOut;
    };
    // The rows' square-root notes give the point counts for 1000 x 800 and 100 x 100. The 20 x 20
    // row reports acceptance raised from 0.5 to 0.8. The 4000 x 3000 row reports 2.0 as the
    // largest float below one.
    const Case cases[] = {
        {1000, 1000, 0, 0, 10, 0.9f, 100, 10, 4, 0.9f},
        {1000, 1000, 0, 0, 200, 0.9f, 5, 10, 4, 0.9f},
        {20, 20, 0, 0, 200, 0.5f, 2, 10, 4, 0.8f},
        {1000, 800, 0, 0, 10, 0.9f, 89, 10, 4, 0.9f},       // sqrt(8001) = 89.4
        {4000, 3000, 1.0f, 1.0f, 10, 2.0f, 101, 64, 39, std::nextafter(1.0f, 0.0f)},
        {100, 100, 0.5f, 0, 10, 0.95f, 10, 37, 4, 0.95f},  // sqrt(101) = 10.04
    };
    for (const Case& c : cases) {
        const MP_AlignDetailLayout l = MP_AlignDetailGetLayout(c.w, c.h, c.d, c.e, c.f, c.g);
        EXPECT_EQ(l.points, c.v) << c.w << "x" << c.h << " f " << c.f;
        EXPECT_EQ(l.patchRadius, c.P);
        EXPECT_EQ(l.searchLimit, c.L);
        // Compared exactly: the acceptance value must come back bit for bit.
        EXPECT_EQ(l.acceptance, c.gOut);
    }
}

TEST(AlignDetail, FindsABlockMovedLocally) {
    AlignSettingsScope scope;
    MP_align_mtb_size = 6;  // six bands tell the 1- and 2-pixel offsets apart on this scene
    const int w = 200, h = 200;
    const auto master = Plain(w, h);
    const auto ref = Reference(master, w, h);
    // A 120 x 120 block in the middle moved right by 2 pixels.
    auto pic = master;
    // A copy moved 2 pixels right, from which only the central block is taken.
    const auto moved = Render(w, h, [](double x, double y, double* sx, double* sy) { *sx = x - 2; *sy = y; });
    // Rows and columns 40..159 replace the master there, so only that block is out of place.
    for (int y = 40; y < 160; ++y)
        for (int x = 40; x < 160; ++x)
            for (int c = 0; c < 3; ++c) pic[(size_t(y) * w + x) * 3 + c] = moved[(size_t(y) * w + x) * 3 + c];
    // The 50 x 50 centre lies wholly inside the moved block.
    const double diffBefore = MeanDiff(pic, master, w, 75, 75, 125, 125);
    float before = -1, after = -1;
    const int code = AlignDetail(1, nullptr, &kOwner, pic.data(), w, h, 0, 0.0f, 0.0f, 20.0f, 0.8f, &before,
                                 &after, ref.data());
    ASSERT_EQ(code, MP_ALIGN_APPLIED) << before << " " << after;
    EXPECT_GT(after, before);
    EXPECT_LT(MeanDiff(pic, master, w, 75, 75, 125, 125), diffBefore * 0.5);

    auto same = master;
    // The unmoved master is reported already aligned and left byte for byte as it was.
    EXPECT_EQ(AlignMikro(1, nullptr, &kOwner, same.data(), w, h, 0, &before, &after, ref.data()), MP_ALIGN_ALREADY);
    EXPECT_EQ(same, master);
}

TEST(AlignSearches, BadInputReturnsItsCode) {
    AlignSettingsScope scope;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN, zero and negative settings are set all together, so every search meets them at once.
    MP_align_scroll_radius = nan;
    MP_align_rotate_maxangle = nan;
    MP_align_zoom_percent = nan;
    MP_align_scroll_abtastrate = 0;
    MP_align_rotate_abtastrate = 0;
    MP_align_rotate_abtastrate_copy = -1;
    MP_align_rotate_anglesteps = -1;
    MP_align_zoom_steps = 0;
    MP_align_zoom_abtastrate = 0;
    MP_align_sample_count = 0;
    MP_align_rotate_centerspan = nan;
    struct Size {
        int w, h;
    };
    // These sizes are below or near one pixel on an axis, so the searches have almost nothing to
    // sample.
    for (Size s : {Size{1, 1}, Size{40, 2}, Size{2, 40}, Size{3, 3}}) {
        // Coordinates scaled by 17 and 13 scramble the scene, so the picture does not resemble its
        // reference.
        auto pic = Render(s.w, s.h, [](double x, double y, double* sx, double* sy) { *sx = x * 17; *sy = y * 13; });
        const auto ref = Reference(Plain(s.w, s.h), s.w, s.h);
        const auto keep = pic;
        float before = -1, after = -1;
        int32_t l = 0, t = 0, r = s.w, b = s.h;
        // Every factor, including NaN and 1e30, must yield a code of zero or below, and before
        // must never become NaN.
        for (float factor : {0.0f, 1.0f, nan, 1e30f}) {
            const int c = AlignScroll(0, nullptr, &kOwner, pic.data(), s.w, s.h, 0, factor, &before, &after, &l, &t,
                                      &r, &b, ref.data());
            EXPECT_LE(c, 0);
            EXPECT_FALSE(std::isnan(before));
        }
        const int cr = AlignRotate(1, 0, nullptr, &kOwner, pic.data(), s.w, s.h, 1, 0, 0, 0, &before, &after, &l, &t,
                                   &r, &b, ref.data());
        const int cz = AlignZoom(1, 0, nullptr, &kOwner, pic.data(), s.w, s.h, 1, 0, 0, 0, &before, &after, &l, &t,
                                 &r, &b, ref.data());
        const int cd = AlignDetail(1, nullptr, &kOwner, pic.data(), s.w, s.h, 1, nan, nan, nan, nan, &before, &after,
                                   ref.data());
        EXPECT_LT(cr, 0);
        EXPECT_LT(cz, 0);
        EXPECT_LE(cd, 0);
        // Only the one-pixel picture is required to survive all searches unchanged.
        if (s.w * s.h == 1) EXPECT_EQ(pic, keep);
    }
    // A zero or negative size is reported as no picture, even though the frame pointers and the
    // reference are null. So the size fault outranks the missing buffer.
    for (int32_t bad : {0, -5}) {
        std::vector<uint16_t> p(12);
        float before, after;
        EXPECT_EQ(AlignScroll(0, nullptr, &kOwner, p.data(), bad, 2, 0, 1, &before, &after, nullptr, nullptr, nullptr,
                              nullptr, nullptr),
                  MP_ALIGN_NOPICTURE);
        EXPECT_EQ(AlignDetail(0, nullptr, &kOwner, p.data(), 2, bad, 0, 0, 0, 10, 0.9f, &before, &after, nullptr),
                  MP_ALIGN_NOPICTURE);
    }
}

// With the engine's stop flag up every search ends with MP_ALIGN_STOPPED and leaves the picture
// byte for byte as it was (the striped work it would need is not started); once the flag is
// down the shift and detail searches align the same picture.
TEST(AlignSearches, StopFlagLeavesThePictureUnchanged) {
    AlignSettingsScope scope;
    const auto master = Plain(W, H);
    const auto ref = Reference(master, W, H);
    // A 1 degree turn about the centre combined with a (-3, +2) offset, so every search has
    // something to find.
    const auto moved = Render(W, H, [](double x, double y, double* sx, double* sy) {
        const double a = 1.0 * kPi / 180.0, u = x - W / 2.0, v = y - H / 2.0;
        *sx = W / 2.0 + u * std::cos(a) + v * std::sin(a) - 3.0;
        *sy = H / 2.0 - u * std::sin(a) + v * std::cos(a) + 2.0;
    });
    enum Search { eScroll, eRotate, eZoom, eDetail };
    for (Search search : {eScroll, eRotate, eZoom, eDetail}) {
        for (int stop : {1, 0}) {
            auto pic = moved;
            float before = -1, after = -1;
            int32_t l = 0, t = 0, r = W, b = H;
            // The flag is set just before the call and cleared right after, before any check, so a
            // failed expectation cannot leave it up for later iterations.
            MP_UI_SetAbort(stop);
            int code = 0;
            switch (search) {
                case eScroll:
                    code = AlignScroll(2, nullptr, &kOwner, pic.data(), W, H, 0, 1, &before, &after, &l, &t, &r,
                                       &b, ref.data());
                    break;
                case eRotate:
                    code = AlignRotate(1, 2, nullptr, &kOwner, pic.data(), W, H, 1, 0, 0, 0, &before, &after, &l,
                                       &t, &r, &b, ref.data());
                    break;
                case eZoom:
                    code = AlignZoom(1, 2, nullptr, &kOwner, pic.data(), W, H, 1, 0, 0, 0, &before, &after, &l,
                                     &t, &r, &b, ref.data());
                    break;
                case eDetail:
                    code = AlignDetail(2, nullptr, &kOwner, pic.data(), W, H, 0, 0.0f, 0.0f, 20.0f, 0.8f,
                                       &before, &after, ref.data());
                    break;
            }
            MP_UI_SetAbort(0);
            if (stop) {
                EXPECT_EQ(code, MP_ALIGN_STOPPED) << search;
                EXPECT_TRUE(pic == moved) << search;
            } else {
                // The shift and the detail search align it; the turn and scale searches may
                // find nothing better, and then leave it alone.
                EXPECT_NE(code, MP_ALIGN_STOPPED) << search;
                if (search == eScroll || search == eDetail) EXPECT_EQ(code, MP_ALIGN_APPLIED) << search;
                // A search changes the picture exactly when it reports MP_ALIGN_APPLIED.
                EXPECT_EQ(code == MP_ALIGN_APPLIED, !(pic == moved)) << search;
            }
        }
    }
}
