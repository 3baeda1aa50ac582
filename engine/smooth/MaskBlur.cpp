/*
 * Blurs a grey16 mask in place for the mask operators. One internal routine rejects unusable
 * input, chooses one or two passes, and then picks a path: the parameter-record blur in panorama
 * mode, otherwise the multithreaded kernel-size blur with or without the caller's work buffer. The
 * two exported functions differ only in whether they pass that buffer.
 */
#include "MaskMono16.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/Blur.h"


namespace {

void BlurMask(uint16_t* mask, int32_t width, int32_t height, float radius, uint16_t* work) {
    // The negated comparison also rejects a NaN radius, so NaN leaves the mask untouched.
    if (mask == nullptr || width <= 0 || height <= 0 || !(radius >= 1.0f)) return;
    // A radius of exactly 1 gives one pass; 1.5 gives two passes, each with kernel size trunc(1.5)
    // = 1.
    const int32_t passes = radius > 1.0f ? 2 : 1;
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_Params record{};
        record.p[0][0] = radius;
        record.p[1][0] = static_cast<float>(passes);
        MP_BlurUnsignedShortBufferParams(width, height, mask, mask, 2, 2, &record);
        return;
    }
    // Kernel sizes beyond any image width are all the same blur.
    const int32_t size = radius >= 1.0e9f ? 1000000000 : static_cast<int32_t>(radius);
    if (work != nullptr)
        MP_MT_BlurUnsignedShortBufferKernelSizeWork(size, passes, width, height, mask, mask, 2, 2,
                                                    work);
    else
        MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, mask, mask, 2, 2);
}

}  // namespace

void MP_BlurMaskMono16(uint16_t* mask, int32_t width, int32_t height, float radius) {
    BlurMask(mask, width, height, radius, nullptr);
}

void MP_BlurMaskMono16WithBuffer(uint16_t* mask, int32_t width, int32_t height, float radius,
                                 uint16_t* work) {
    BlurMask(mask, width, height, radius, work);
}
