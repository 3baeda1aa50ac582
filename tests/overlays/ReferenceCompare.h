// Comparing an overlay drawn over a black picture with a double-precision evaluation of its
// definition.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/KernelRun.h"

namespace overlay_reference {

using quietra_test::Image;

// Runs `kernel` over a black w x h picture with record p; the drawn picture.
inline Image DrawOnBlack(const char* kernel, int w, int h, MP_Params& p) {
    const Image black(size_t(w) * h * 3, 0);
    Image dst(black.size());
    EXPECT_EQ(quietra_test::Run(kernel, w, h, black, dst, p), MP_SUCCESS);
    return dst;
}

// Single precision against double: a unit or two per sample; a sample next to an edge of a ring,
// a disc or a column range may fall on the other side, so at most `farShare` of the samples may
// differ by more than 3 units, and the summed light by `sumShare`. The reference must show light.
inline void ExpectCloseToReference(const Image& got, const Image& want, double farShare, double sumShare,
                                   double minMeanLight) {
    ASSERT_EQ(got.size(), want.size());
    size_t far = 0;
    double sumGot = 0, sumWant = 0;
    for (size_t i = 0; i < got.size(); ++i) {
        if (std::abs(int(got[i]) - int(want[i])) > 3) ++far;
        sumGot += got[i];
        sumWant += want[i];
    }
    EXPECT_LE(double(far), farShare * double(got.size()));
    EXPECT_NEAR(sumGot, sumWant, sumShare * sumWant);
    EXPECT_GT(sumWant, minMeanLight * 65535.0 * double(got.size()));
}

}  // namespace overlay_reference
