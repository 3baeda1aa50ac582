// Colour-space conversion: every pixel through two 3 x 3 matrices in turn (to an intermediate
// space such as XYZ, then to the target RGB), in integer fixed point with coefficients in units
// of 1/1024. Identity matrices return the picture unchanged: 1024 s >> 8 = 4s, 1024 x 4s >> 12 = s.
#include <cmath>

#include "ColorOperators.h"
#include "engine/core/DriverFrame.h"
#include "engine/blocks/Sample.h"

namespace {

// trunc(c x 1024). Coefficients beyond +-1024 (far outside any colour matrix) are limited there
// and a value that is not finite counts as 0, so the 64-bit sums below cannot overflow.
int64_t Coefficient(float c) {
    if (!std::isfinite(c)) return 0;
    const float v = c * 1024.0f;
    if (v >= 1048576.0f) return 1048576;
    if (v <= -1048576.0f) return -1048576;
    return int64_t(v);
}

}  // namespace

int32_t MP_calcPixelColorSpaceConversion(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                         int32_t dstBpp, MP_Params* params) {
    if (!params) return MP_ZEROPOINTER;
    int64_t a[9], b[9];
    for (int j = 0; j < 9; ++j) {
        a[j] = Coefficient(params->p[3][j]);
        b[j] = Coefficient(params->p[4][j]);
    }
    auto convert = [a, b](int64_t R, int64_t G, int64_t B, int64_t out[3]) {
        const int64_t X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
        const int64_t Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
        const int64_t Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
        out[0] = (b[0] * X + b[1] * Y + b[2] * Z) >> 12;
        out[1] = (b[3] * X + b[4] * Y + b[5] * Z) >> 12;
        out[2] = (b[6] * X + b[7] * Y + b[8] * Z) >> 12;
    };
    MP_OperatorRows rows;  // no layer row, no geometry, no progress
    rows.progressStep = 0;
    return MP_RunPixelOperator(
        width, height, src, dst, dstBpp, params, rows,
        [convert](int32_t, int32_t, MP_Color s) {
            int64_t o[3];
            convert(MP_FloatToSample(s.r), MP_FloatToSample(s.g), MP_FloatToSample(s.b), o);
            return MP_Color{float(MP_ClampSampleInt(o[0])) * MP_INV65535, float(MP_ClampSampleInt(o[1])) * MP_INV65535,
                            float(MP_ClampSampleInt(o[2])) * MP_INV65535};
        },
        [convert, width](int32_t, const uint16_t* s, uint16_t* d) {
            for (int32_t x = 0; x < width; ++x, s += 3, d += 3) {
                int64_t o[3];
                convert(s[0], s[1], s[2], o);
                d[0] = MP_ClampSampleInt(o[0]);
                d[1] = MP_ClampSampleInt(o[1]);
                d[2] = MP_ClampSampleInt(o[2]);
            }
        });
}
