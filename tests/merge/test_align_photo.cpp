// The searches on a real photograph (the astronaut of the sample photographs): shifted, turned
// and scaled copies are registered back. Skipped when the file is absent; the analytic-scene
// tests cover the same paths everywhere.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <fstream>

#include "AlignTestUtil.h"
#include "common/SamplePhotos.h"

using namespace aligntest;

namespace {

// The photograph must exceed this window by at least 40 pixels on each axis, so shifted, turned
// and scaled windows stay inside it.
constexpr int W = 320, H = 240;
const int kOwner = 1;
constexpr double kPi = 3.14159265358979323846;

struct Photo {
    int w = 0, h = 0;
    std::vector<double> rgb;  // 0..1, three per pixel
    // Clamps the coordinates first, so outside points take the edge value. On the last column or
    // row x1 equals x0, and the blend repeats that pixel. For example, x = 2.25 mixes columns 2
    // and 3 as 0.75 and 0.25.
    double At(double x, double y, int c) const {  // bilinear, clamped
        x = std::clamp(x, 0.0, double(w - 1));
        y = std::clamp(y, 0.0, double(h - 1));
        const int x0 = int(x), y0 = int(y), x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        const double fx = x - x0, fy = y - y0;
        auto p = [&](int xx, int yy) { return rgb[(size_t(yy) * w + xx) * 3 + c]; };
        return (p(x0, y0) * (1 - fx) + p(x1, y0) * fx) * (1 - fy) + (p(x0, y1) * (1 - fx) + p(x1, y1) * fx) * fy;
    }
};

// Returns false when no sample path is known, when the load or the 24-bit conversion fails, or
// when the picture is too small for the window.
bool LoadPhoto(Photo* out) {
    const std::string photo = quietra_test::SamplePhoto("astronaut.png");
    if (photo.empty()) return false;
    FIBITMAP* src = FreeImage_Load(FIF_PNG, photo.c_str(), 0);
    if (!src) return false;
    FIBITMAP* bmp = FreeImage_ConvertTo24Bits(src);
    FreeImage_Unload(src);
    if (!bmp) return false;
    out->w = int(FreeImage_GetWidth(bmp));
    out->h = int(FreeImage_GetHeight(bmp));
    out->rgb.resize(size_t(out->w) * out->h * 3);
    for (int y = 0; y < out->h; ++y) {
        // FreeImage stores scanlines bottom-up, so output row y comes from scanline h - 1 - y.
        // Each pixel's three bytes are taken in reverse order.
        const BYTE* row = FreeImage_GetScanLine(bmp, out->h - 1 - y);
        for (int x = 0; x < out->w; ++x)
            for (int c = 0; c < 3; ++c)
                out->rgb[(size_t(y) * out->w + x) * 3 + c] = row[x * 3 + (2 - c)] / 255.0;
    }
    FreeImage_Unload(bmp);
    return out->w >= W + 40 && out->h >= H + 40;
}

// A W x H window from the photo's centre, seen through a map of window coordinates.
template <class Map>
std::vector<uint16_t> Window(const Photo& p, Map map, double gain) {
    std::vector<uint16_t> img(size_t(W) * H * 3);
    // The window is centred: a 400-wide photo gives ox = 40.
    const double ox = (p.w - W) / 2.0, oy = (p.h - H) / 2.0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double sx, sy;
            map(double(x), double(y), &sx, &sy);
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * W + x) * 3 + c] = uint16_t(std::min(1.0, p.At(sx + ox, sy + oy, c) * gain) * 65535.0);
        }
    return img;
}

}  // namespace

TEST(AlignPhoto, ShiftTurnAndScaleAreRecovered) {
    Photo photo;
    // Without the photograph the test is reported as skipped, not as passed.
    if (!LoadPhoto(&photo)) GTEST_SKIP() << "photograph not installed";
    AlignSettingsScope scope;
    // Prepared before the turn and scale searches, as in the analytic-scene tests.
    MP_UI_CalcZoomTable(1);
    auto id = [](double x, double y, double* sx, double* sy) { *sx = x; *sy = y; };
    const auto master = Window(photo, id, 1.0);
    const auto ref = Reference(master, W, H);
    float before, after;
    {
        // Content is moved by (+3, -2) and darkened to 0.85, so the search must see through the
        // exposure difference.
        auto pic = Window(photo, [](double x, double y, double* sx, double* sy) { *sx = x - 3; *sy = y + 2; }, 0.85);
        int32_t l, t, r, b;
        ASSERT_EQ(AlignScroll(1, nullptr, &kOwner, pic.data(), W, H, 0, 1, &before, &after, &l, &t, &r, &b, ref.data()),
                  MP_ALIGN_APPLIED);
        EXPECT_EQ(l, -3);
        EXPECT_EQ(t, 2);
        EXPECT_EQ(r, W - 3);
        EXPECT_EQ(b, H + 2);
    }
    const double cx = W / 2.0, cy = H / 2.0;
    {
        // The window is rendered turned by -1 degree, so the expected frame is that of a +1 degree
        // turn.
        const double th = -kPi / 180.0;
        auto pic = Window(photo, [&](double x, double y, double* sx, double* sy) {
            *sx = cx + (x - cx) * std::cos(th) - (y - cy) * std::sin(th);
            *sy = cy + (x - cx) * std::sin(th) + (y - cy) * std::cos(th);
        }, 0.85);
        int32_t l = 0, t = 0, r = W, b = H;
        ASSERT_EQ(AlignRotate(1, 1, nullptr, &kOwner, pic.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b,
                              ref.data()),
                  MP_ALIGN_APPLIED);
        EXPECT_GT(after, before);
        MP_AlignPoint q[4];
        MP_AlignRotationQuad(W, H, float(kPi / 180.0), float(cx), float(cy), q);
        // Each side of the frame is the innermost of its two corners, clamped to the picture, with
        // two pixels of slack for the angle step.
        EXPECT_NEAR(l, std::max(0, int(std::max(q[0].x, q[2].x))), 2);
        EXPECT_NEAR(t, std::max(0, int(std::max(q[0].y, q[1].y))), 2);
        EXPECT_NEAR(r, std::min(W, int(std::min(q[1].x, q[3].x))), 2);
        EXPECT_NEAR(b, std::min(H, int(std::min(q[2].y, q[3].y))), 2);
    }
    {
        auto pic = Window(photo, [&](double x, double y, double* sx, double* sy) {
            *sx = cx + (x - cx) / 1.03;
            *sy = cy + (y - cy) / 1.03;
        }, 0.85);
        int32_t l = 0, t = 0, r = W, b = H;
        ASSERT_EQ(AlignZoom(1, 1, nullptr, &kOwner, pic.data(), W, H, 1, 0, 0, 0, &before, &after, &l, &t, &r, &b,
                            ref.data()),
                  MP_ALIGN_APPLIED);
        EXPECT_GT(after, before);
        // 0.03 * 160 = 4.8 truncates to 4.
        EXPECT_NEAR(l, int(0.03 * cx), 1);  // 4
        // 0.03 * 120 = 3.6 truncates to 3.
        EXPECT_NEAR(t, int(0.03 * cy), 1);  // 3
    }
}
