/*
 * Fills the 65536-entry sine table, computing each entry for the index ranges that MP_ForTable
 * hands to the lambda.
 */
#include "EffectsCommon.h"

namespace mp_effects {

void FillSineTable(float* table) {
    MP_ForTable([table](int32_t first, int32_t end) {
        for (int32_t i = first; i < end; ++i)
            {
            // Dividing by 65535 rather than 65536 makes index 65535 the angle kTwoPi.
            const float a = static_cast<float>(i) * (1.0f / 65535.0f) * kTwoPi;  // single precision
            table[i] = static_cast<float>(std::sin(static_cast<double>(a)));
        }
    });
}

}  // namespace mp_effects
