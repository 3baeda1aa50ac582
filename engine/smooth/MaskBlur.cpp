#include "MaskMono16.h"
#include "engine/core/EngineState.h"

// The engine's grey16 box blurs (engine/imaging/Blur).
int32_t MP_MT_BlurUnsignedShortBufferKernelSize(int32_t size, int32_t passes, int32_t width,
                                                int32_t height, uint16_t* src, uint16_t* dst,
                                                int32_t srcBytes, int32_t dstBytes);
int32_t MP_MT_BlurUnsignedShortBufferKernelSizeWork(int32_t size, int32_t passes, int32_t width,
                                                    int32_t height, uint16_t* src, uint16_t* dst,
                                                    int32_t srcBytes, int32_t dstBytes,
                                                    uint16_t* work);
int32_t MP_BlurUnsignedShortBufferParams(int32_t width, int32_t height, uint16_t* src,
                                         uint16_t* dst, int32_t ignored, int32_t bytes,
                                         MP_Params* params);

namespace {

void BlurMask(uint16_t* mask, int32_t width, int32_t height, float radius, uint16_t* work) {
    if (mask == nullptr || width <= 0 || height <= 0 || !(radius >= 1.0f)) return;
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
