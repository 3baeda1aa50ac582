// Shared by the tests that hold an operator against its former routine: one call on a copy of
// the source into a fresh destination, expected to succeed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/MP_Params.h"

namespace smooth_test {

using Image = std::vector<uint16_t>;
using Operator = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, MP_Params*);

inline Image RunOperator(Operator op, const Image& src, int w, int h, MP_Params p) {
    Image in = src, out(src.size(), 0x3C3C);
    EXPECT_EQ(op(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

}  // namespace smooth_test
