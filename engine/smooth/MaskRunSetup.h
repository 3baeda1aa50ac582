// Running mask kernels outside a chain (the kernel_run tool): the same set-up and clean-up of
// the mask work buffers that a chain run does around its entries.
//
//   MP_MaskRunBegin(name, w, h, src);         // before the kernel: buffers + CPU mode
//   MP_calcPixelByName(name, ...);            // the mask kernel (in place or src -> dst)
//   ... any further operator on dst, then MP_MaskRunAfterOperator(w, h, dst);
//   MP_MaskRunEnd(dst, w, h, writeMask);      // optionally the mask as grey; frees, restores
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/smooth/MaskMono16.h"

struct SMaskRunState {
    bool active = false;
    int savedForceMode = 0;
};

// For a mask kernel: allocates the buffers (accumulated mask 65535), stores the source as the
// image from before, forces the CPU mode. Returns the state MP_MaskRunEnd needs.
inline SMaskRunState MP_MaskRunBegin(const char* kernel, int32_t w, int32_t h, const uint16_t* src) {
    SMaskRunState s;
    s.savedForceMode = MP_UI_GetCalcForceMode();
    if (kernel == nullptr || MP_IsMaskKernel(kernel) == 0 || src == nullptr) return s;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_UI_AllocMaskBuffers(w, h);
    uint16_t* before = MP_UI_GetMaskSourceBuffer();
    if (before == nullptr) return s;
    std::memcpy(before, src, size_t(w) * size_t(h) * 6u);
    MP_UI_SetCalcForceMode(1);
    s.active = true;
    return s;
}

// After a non-mask operator: blends its result with the image from before it through the
// accumulated mask, then keeps the result as the next image from before.
inline void MP_MaskRunAfterOperator(int32_t w, int32_t h, uint16_t* image) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    uint16_t* before = MP_UI_GetMaskSourceBuffer();
    if (before == nullptr || MP_UI_GetMaskBufferWidth() != w || MP_UI_GetMaskBufferHeight() != h)
        return;
    MP_MT_CalcMaskBlendRGB48(w, h, before, image, MP_UI_GetAccumulatedMask());
    std::memcpy(before, image, size_t(w) * size_t(h) * 6u);
}

// Ends the run: with writeMask the accumulated mask replaces the image as grey (R = G = B);
// the buffers are freed and the forced mode restored.
inline void MP_MaskRunEnd(const SMaskRunState& s, uint16_t* image, int32_t w, int32_t h, bool writeMask) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const uint16_t* acc = MP_UI_GetAccumulatedMask();
    if (writeMask && image && acc && MP_UI_GetMaskBufferWidth() == w && MP_UI_GetMaskBufferHeight() == h)
        for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i)
            std::fill(image + 3 * i, image + 3 * i + 3, acc[i]);
    MP_UI_FreeMaskBuffers();
    if (s.active) MP_UI_SetCalcForceMode(s.savedForceMode);
}
