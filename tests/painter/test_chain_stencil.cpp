// The chain's stencil step: the default service applies the circles in place.
#include <gtest/gtest.h>

#include <vector>

#include "pipeline/chain/RunSettings.h"

TEST(ChainStencil, DefaultServiceAppliesTheCirclesInPlace) {
    const int w = 40, h = 30;
    std::vector<uint16_t> image(size_t(w) * h * 3);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(i * 7);
    const std::vector<uint16_t> before = image;
    SStencilCircles c;
    c.count = 2;
    // Circle 0 copies (30, 15) onto (10, 15); circle 1 has a NaN target and is skipped.
    c.dstx[0] = 10.5f / w;
    c.dsty[0] = 0.5f;
    c.srcx[0] = 30.5f / w;
    c.srcy[0] = 0.5f;
    c.radius[0] = 0.05f;
    c.dstx[1] = std::nanf("");
    IChainServices services;
    services.ApplyStencilCircles(c, w, h, image.data());
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(image[(size_t(15) * w + 10) * 3 + ch], before[(size_t(15) * w + 30) * 3 + ch]);
    EXPECT_EQ(image[(size_t(15) * w + 12) * 3], before[(size_t(15) * w + 12) * 3]);  // R = 1.5
    // A hostile count is held to the 200 slots.
    c.count = 100000;
    services.ApplyStencilCircles(c, w, h, image.data());
}
