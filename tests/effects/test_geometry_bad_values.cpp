// The four geometry corrections with values a slider cannot hold: a NaN slider is its neutral
// position (no turn, no keystone, the picture's centre), so the picture comes out as with the
// neutral record; a value far outside 0..1 is limited to the slider's end and never gives a
// black picture.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/KernelRun.h"

namespace {

using quietra_test::Image;

struct Geometry {
    const char* kernel;
    int layerRow;
    std::vector<int> neutralRows;  // rows whose first value is 0.5 at rest
};

const Geometry kGeometry[] = {
    {"MP_calcPixelRotate", 4, {0, 1, 3}},
    {"MP_calcPixelHorizon", 3, {0, 2}},
    {"MP_calcPixelTrapez", 4, {0, 1, 2, 3}},
    {"MP_calcPixelPerspective", 4, {0, 1, 3}},
};

std::unique_ptr<MP_Params> Neutral(const Geometry& g) {
    auto p = quietra_test::ChainRecord(g.layerRow);
    for (int row : g.neutralRows) p->p[row][0] = 0.5f;
    // The second value of the centre position.
    const int centreRow = g.neutralRows.back();
    if (std::string(g.kernel) != "MP_calcPixelTrapez") p->p[centreRow][1] = 0.5f;
    return p;
}

// Share of pixels that are not black.
double Lit(const Image& img) {
    size_t lit = 0;
    for (size_t i = 0; i < img.size(); i += 3) lit += (img[i] | img[i + 1] | img[i + 2]) != 0;
    return double(lit) / double(img.size() / 3);
}

}  // namespace

TEST(GeometryBadValues, NaNSlidersAreNeutralAndHugeValuesNeverBlackThePicture) {
    const int w = 40, h = 30;
    Image src = quietra_test::Noise(w, h, 5);
    for (Image::value_type& v : src) v |= 0x0100;  // no black pixel in the source
    const float inf = std::numeric_limits<float>::infinity();
    for (const Geometry& g : kGeometry) {
        SCOPED_TRACE(g.kernel);
        auto neutral = Neutral(g);
        Image reference(src.size());
        ASSERT_EQ(quietra_test::RunWithCopy(g.kernel, w, h, src, reference, *neutral), MP_SUCCESS);
        ASSERT_GT(Lit(reference), 0.99);
        for (int row : g.neutralRows) {
            SCOPED_TRACE(row);
            MP_Params p = *neutral;
            p.p[row][0] = std::nanf("");
            Image out(src.size());
            ASSERT_EQ(quietra_test::RunWithCopy(g.kernel, w, h, src, out, p), MP_SUCCESS);
            EXPECT_EQ(out, reference);
            for (float bad : {inf, -inf, 1e30f, -1e30f}) {
                p.p[row][0] = bad;
                ASSERT_EQ(quietra_test::RunWithCopy(g.kernel, w, h, src, out, p), MP_SUCCESS);
                // A slider at its end: the strongest turn, keystone or centre at an edge. At
                // least a quarter of the picture stays inside the source.
                EXPECT_GT(Lit(out), 0.25) << bad;
            }
        }
    }
}
