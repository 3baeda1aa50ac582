// The blend pass of the driver frame: a saved source and a drawn image finished into an output.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OverlayTestUtil.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Geometry.h"

namespace {

using ov::Image;

TEST(BlendPass, OpacityMixesTheDrawnImageIntoTheSource) {
    ov::EnsureEngine();
    const int w = 23, h = 17;
    const Image base = ov::Noise(w, h, 41), effect = ov::Noise(w, h, 43);
    auto p = ov::Record(-1);
    for (float opacity : {1.0f, 0.25f}) {
        MP_BlendPassJob job;
        job.base = base.data();
        job.effect = effect.data();
        Image out(base.size());
        job.output = out.data();
        job.width = w;
        job.height = h;
        job.opacity = opacity;
        // The last argument is passed as 1 here and 0 in the geometry test; the opacity check
        // below must hold with it set to 1.
        ASSERT_EQ(MP_RunBlendPass(job, p.get(), 1), MP_SUCCESS);
        for (size_t i = 0; i < out.size(); ++i) {
            // Expected output is a linear mix of the two samples scaled to 0..1, then floored. For
            // example, opacity 0.25, effect 40000 and base 20000 give 0.25·40000 + 0.75·20000 =
            // 25000; the tolerance of 1 covers float rounding.
            const double e = opacity * (effect[i] / 65535.0) + (1.0 - opacity) * (base[i] / 65535.0);
            ASSERT_NEAR(out[i], std::floor(e * 65535.0), 1.0) << i;
        }
    }
    MP_BlendPassJob bad;
    // A job left at its defaults must be refused with MP_ZEROPOINTER.
    EXPECT_EQ(MP_RunBlendPass(bad, p.get(), 1), MP_ZEROPOINTER);
}

// Geometry rows 4, 7 and 8: pixels in a subtractive hole keep the base samples exactly; the
// output may be the drawn image itself; threads do not change the bytes.
TEST(BlendPass, GeometryRowsKeepTheBaseInTheirHoles) {
    ov::EnsureEngine();
    const int w = 40, h = 30;
    const Image base = ov::Noise(w, h, 47), effect = ov::Noise(w, h, 53);
    for (int row : {4, 7, 8}) {
        auto p = ov::Record(-1);
        p->geometry_needed = 1;
        ov::CentreHole(*p, row, w, h, 6.0f);
        // The geometry for this row is prepared after the hole is placed and before the pass that
        // reads it.
        ASSERT_EQ(MP_PrepareGeometry(w, h, row, p.get()), MP_SUCCESS);
        Image separate(base.size());
        MP_BlendPassJob job;
        job.base = base.data();
        job.effect = effect.data();
        job.output = separate.data();
        job.width = w;
        job.height = h;
        job.layerMode = 3;
        job.geometryRow = row;
        {
            // One thread gives the reference bytes; the scope ends before the in-place run sets
            // eight.
            ov::ThreadCount t(1);
            ASSERT_EQ(MP_RunBlendPass(job, p.get(), 0), MP_SUCCESS);
        }
        // For 40 x 30 this is (15·40 + 20)·3 = 1860, a pixel inside the hole.
        const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
        for (int c = 0; c < 3; ++c) EXPECT_EQ(separate[centre + c], base[centre + c]) << row;
        const size_t corner = 0;
        // The corner lies outside the hole, so it must differ from the base.
        EXPECT_NE(std::vector<uint16_t>(separate.begin(), separate.begin() + 3),
                  std::vector<uint16_t>(base.begin() + corner, base.begin() + corner + 3));
        // The effect buffer is also the output, so the pass reads and writes the same samples.
        Image inPlace = effect;
        job.effect = inPlace.data();
        job.output = inPlace.data();
        ov::ThreadCount t(8);
        ASSERT_EQ(MP_RunBlendPass(job, p.get(), 0), MP_SUCCESS);
        EXPECT_EQ(inPlace, separate) << row;
    }
}

}  // namespace
