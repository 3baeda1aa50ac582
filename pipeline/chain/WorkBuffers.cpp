/*
 * Owns the two process-wide RGB48 work buffers, one slot per thumbnail flag, each recording its
 * pixels and size. ScaleToPostProcessingBuffer fits the requested box to the source's aspect
 * ratio, reallocates the slot only when that size changes, and rescales the source into it. The
 * getters read a slot back, and the release functions free it and reset its size to zero.
 */
#include "pipeline/chain/WorkBuffers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/imaging/Rescale.h"

namespace {

struct Slot {
    uint16_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

// A slot's width and height describe its pixels; both are zero while pixels is null.
Slot g_slots[2];  // [0] preview, [1] thumbnail

Slot& SlotOf(bool thumbnail) { return g_slots[thumbnail ? 1 : 0]; }

}  // namespace

bool FitIntoBox(int32_t& boxWidth, int32_t& boxHeight, int32_t imageWidth, int32_t imageHeight) {
    if (boxWidth > 0 && boxHeight > 0 && boxWidth <= imageWidth && boxHeight <= imageHeight &&
        imageWidth > 0 && imageHeight > 0) {
        // Compare the aspect ratios without division: the wider box loses width.
        const double boxAspect = static_cast<double>(boxWidth) * imageHeight;
        const double imageAspect = static_cast<double>(imageWidth) * boxHeight;
        // Example: box 800 x 300, image 1000 x 500 gives 400000 > 300000, so width = round(300 *
        // 1000 / 500) = 600, giving 600 x 300; box 400 x 400 gives 200000 <= 400000, so height =
        // round(400 * 500 / 1000) = 200.
        if (boxAspect > imageAspect)
            boxWidth = static_cast<int32_t>(std::lround(static_cast<double>(boxHeight) * imageWidth / imageHeight));
        else
            boxHeight = static_cast<int32_t>(std::lround(static_cast<double>(boxWidth) * imageHeight / imageWidth));
        // Rounding can reach 0 for a very thin image: box 1 x 1, image 1000 x 1 gives height
        // round(0.001) = 0, raised to 1.
        if (boxWidth < 1) boxWidth = 1;
        if (boxHeight < 1) boxHeight = 1;
        return true;
    }
    // A non-positive box, a box larger than the image or an empty image falls back to the full
    // image size.
    boxWidth = imageWidth;
    boxHeight = imageHeight;
    return false;
}

int32_t ScaleToPostProcessingBuffer(const uint16_t* source, int32_t sourceWidth,
                                    int32_t sourceHeight, int32_t boxWidth, int32_t boxHeight,
                                    bool thumbnail) {
    if (!source || sourceWidth < 1 || sourceHeight < 1) return MP_ZEROPOINTER;
    // Works on copies so the caller's box is left as asked; the fitted size is what the slot
    // receives.
    int32_t tw = boxWidth, th = boxHeight;
    FitIntoBox(tw, th, sourceWidth, sourceHeight);
    Slot& slot = SlotOf(thumbnail);
    // An empty slot or a size different from the fitted box means a new buffer; an equal size
    // reuses the buffer as it is.
    if (!slot.pixels || slot.width != tw || slot.height != th) {
        // Six bytes per pixel (three 16-bit channels), computed in 64 bits so width times height
        // cannot overflow.
        const uint64_t bytes = static_cast<uint64_t>(tw) * static_cast<uint64_t>(th) * 6u;
        if (bytes > std::numeric_limits<size_t>::max() / 2) return MP_OUTOFMEMORY;
        auto* fresh = static_cast<uint16_t*>(MP_AllocateLarge(static_cast<size_t>(bytes)));
        if (!fresh) return MP_OUTOFMEMORY;  // the old buffer stays as it was
        std::free(slot.pixels);
        slot.pixels = fresh;
    }
    MP_MT_RescaleRegion(static_cast<float>(tw), static_cast<float>(th), static_cast<float>(tw),
                        static_cast<float>(sourceWidth), static_cast<float>(sourceHeight), 0.0f,
                        0.0f, static_cast<float>(sourceWidth), static_cast<float>(sourceHeight),
                        source, slot.pixels);
    // The size is recorded after the rescale, together with the buffer it describes.
    slot.width = tw;
    slot.height = th;
    return MP_SUCCESS;
}

void ReleasePostProcessingBuffers() {
    for (Slot& s : g_slots) {
        std::free(s.pixels);
        // Resetting to an empty Slot zeroes the size too, so the getters report 0 x 0 with a null
        // buffer.
        s = Slot{};
    }
}

void ReleasePostProcessingBuffer(bool thumbnail) {
    Slot& s = SlotOf(thumbnail);
    std::free(s.pixels);
    s = Slot{};
}

// Always the preview slot, whatever the last run's thumbnail flag.
uint16_t* GetPostProcessingPreviewBuffer() { return g_slots[0].pixels; }

void GetPostProcessingPreviewSize(int32_t* width, int32_t* height) {
    if (width) *width = g_slots[0].width;
    if (height) *height = g_slots[0].height;
}

// Null size pointers are skipped; the returned pixels are null while the slot is unfilled or
// released.
uint16_t* GetPostProcessingBuffer(bool thumbnail, int32_t* width, int32_t* height) {
    const Slot& s = SlotOf(thumbnail);
    if (width) *width = s.width;
    if (height) *height = s.height;
    return s.pixels;
}
