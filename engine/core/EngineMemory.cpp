// The engine's shared memory: the grow-only scratch block, the three mask work buffers and the
// texture table. All sizes are computed in size_t with checked multiplication; a size that
// cannot be represented counts as a failed allocation.
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#include "EngineState.h"

namespace {

// a * b * c in size_t; false when a factor is negative or the product does not fit.
bool CheckedBytes(int64_t a, int64_t b, int64_t c, size_t* out) {
    if (a < 0 || b < 0 || c < 0) return false;
    size_t r;
    if (__builtin_mul_overflow(size_t(a), size_t(b), &r)) return false;
    if (__builtin_mul_overflow(r, size_t(c), &r)) return false;
    *out = r;
    return true;
}

// --- Scratch block ---
void* g_scratch = nullptr;
uint64_t g_scratchSize = 0;

// --- Mask work buffers ---
uint16_t* g_maskSource = nullptr;
uint16_t* g_maskAccumulated = nullptr;
uint16_t* g_maskWorking = nullptr;
int g_maskWidth = 0;
int g_maskHeight = 0;

// --- Texture table ---
struct TextureSlot {
    uint16_t* data = nullptr;
    int width = -1;
    int height = -1;
    int bytesPerPixel = 0;
    int kind = -1;
    int required = 0;
};
TextureSlot g_textures[MP_TEXTURE_SLOTS];

bool ValidSlot(int slot) { return slot >= 0 && slot < MP_TEXTURE_SLOTS; }

}  // namespace

// --- Scratch block ---------------------------------------------------------------------------

void* MP_GetScratchBuffer(uint64_t size) {
    if (size <= g_scratchSize) return g_scratch;
    std::free(g_scratch);
    // In whole 2 MB pages where the system allows: the workers that write a picture-sized block
    // first fault in a few dozen pages instead of thousands (MP_AllocateLarge; freed by free).
    g_scratch = MP_AllocateLarge(size_t(size));
    // A failed allocation records size 0, so that one impossible request does not make every
    // later (smaller) request fail until the engine is released: the next call tries again.
    g_scratchSize = g_scratch ? size : 0;
    return g_scratch;
}

void MP_FreeScratchBuffer() {
    std::free(g_scratch);
    g_scratch = nullptr;
    g_scratchSize = 0;
}

uint64_t MP_GetScratchBufferSize() { return g_scratchSize; }

void* MP_AllocateLarge(size_t bytes) {
    constexpr size_t kHuge = size_t(2) << 20;
    if (bytes < 2 * kHuge) return std::malloc(bytes);
    if (bytes > SIZE_MAX - kHuge) return nullptr;
    const size_t rounded = (bytes + kHuge - 1) / kHuge * kHuge;
    void* p = std::aligned_alloc(kHuge, rounded);
#if defined(MADV_HUGEPAGE)
    if (p) madvise(p, rounded, MADV_HUGEPAGE);  // a hint only: failure changes nothing
#endif
    return p;
}

void MP_AdviseHugePages(void* p, size_t bytes) {
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    if (!p || bytes < 2 * kHuge) return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(kHuge - 1);
#if defined(MADV_HUGEPAGE)
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// --- Mask work buffers -----------------------------------------------------------------------

void MP_UI_FreeMaskBuffers() {
    std::free(g_maskSource);
    std::free(g_maskAccumulated);
    std::free(g_maskWorking);
    g_maskSource = g_maskAccumulated = g_maskWorking = nullptr;
    g_maskWidth = g_maskHeight = 0;
}

void MP_UI_AllocMaskBuffers(int width, int height) {
    // While all three exist for this very size nothing happens (the chain calls this before
    // every mask operator and the accumulated mask must survive). Buffers made for another
    // size are replaced: the chain indexes them with the image's size, so buffers kept from a
    // smaller image would be overrun and buffers of another shape would be misread.
    if (g_maskSource && g_maskAccumulated && g_maskWorking && width == g_maskWidth &&
        height == g_maskHeight)
        return;
    MP_UI_FreeMaskBuffers();
    size_t rgbBytes = 0, maskBytes = 0;
    if (width <= 0 || height <= 0 || !CheckedBytes(width, height, 6, &rgbBytes) ||
        !CheckedBytes(width, height, 2, &maskBytes))
        return;  // no usable size: the buffers stay null
    g_maskSource = static_cast<uint16_t*>(std::malloc(rgbBytes));
    g_maskAccumulated = static_cast<uint16_t*>(std::malloc(maskBytes));
    g_maskWorking = static_cast<uint16_t*>(std::malloc(maskBytes));
    if (!g_maskSource || !g_maskAccumulated || !g_maskWorking) {
        MP_UI_FreeMaskBuffers();
        return;
    }
    g_maskWidth = width;
    g_maskHeight = height;
    std::memset(g_maskAccumulated, 0xFF, maskBytes);
}

uint16_t* MP_UI_GetMaskSourceBuffer() { return g_maskSource; }
uint16_t* MP_UI_GetAccumulatedMask() { return g_maskAccumulated; }
uint16_t* MP_UI_GetWorkingMask() { return g_maskWorking; }
int MP_UI_GetMaskBufferWidth() { return g_maskWidth; }
int MP_UI_GetMaskBufferHeight() { return g_maskHeight; }

// --- Texture table ---------------------------------------------------------------------------

void MP_UI_SetTexture(int slot, int width, int height, uint16_t* pixels, int bytesPerPixel) {
    if (!ValidSlot(slot)) return;
    TextureSlot& t = g_textures[slot];
    // The table owns its blocks: a block replaced by another one is released here, or nobody
    // would ever free it.
    if (t.data && t.data != pixels) std::free(t.data);
    t.data = pixels;
    t.width = width;
    t.height = height;
    t.bytesPerPixel = bytesPerPixel;
}

void MP_UI_AllocTexture(int slot, int width, int height, int bytesPerPixel, int kind) {
    if (!ValidSlot(slot)) return;
    MP_UI_FreeTexture(slot);
    size_t bytes = 0;
    if (!CheckedBytes(width, height, bytesPerPixel, &bytes) || bytes == 0) return;
    auto* block = static_cast<uint16_t*>(std::malloc(bytes));
    if (!block) return;
    TextureSlot& t = g_textures[slot];
    t.data = block;
    t.width = width;
    t.height = height;
    t.kind = kind;
    t.bytesPerPixel = bytesPerPixel;
}

void MP_UI_FreeTexture(int slot) {
    if (!ValidSlot(slot)) return;
    TextureSlot& t = g_textures[slot];
    if (!t.data) return;
    std::free(t.data);
    t.data = nullptr;
    t.width = t.height = t.kind = -1;
    t.bytesPerPixel = 0;
}

void MP_UI_FreeAllTextures() {
    for (TextureSlot& t : g_textures) {
        std::free(t.data);
        t.data = nullptr;
        t.width = t.height = -1;
    }
}

uint16_t* MP_GetTextureData(int slot) { return ValidSlot(slot) ? g_textures[slot].data : nullptr; }
int MP_GetTextureWidth(int slot) { return ValidSlot(slot) ? g_textures[slot].width : -1; }
int MP_GetTextureHeight(int slot) { return ValidSlot(slot) ? g_textures[slot].height : -1; }
int MP_GetTextureKind(int slot) { return ValidSlot(slot) ? g_textures[slot].kind : -1; }
int MP_GetTextureBytesPerPixel(int slot) {
    return ValidSlot(slot) ? g_textures[slot].bytesPerPixel : 0;
}

void MP_UI_SetTextureRequired(int slot, int flag) {
    if (ValidSlot(slot)) g_textures[slot].required = flag;
}
int MP_UI_GetTextureRequired(int slot) { return ValidSlot(slot) ? g_textures[slot].required : 0; }

double MP_UI_GetTextureMemory() {
    double sum = 0.0;
    for (const TextureSlot& t : g_textures)
        if (t.data) sum += double(t.width) * double(t.height) * double(t.bytesPerPixel);
    return sum;
}

void MP_ResetTextureTable() {
    // Empty at the first start-up; a block left from an earlier run is freed, not leaked.
    for (TextureSlot& t : g_textures) {
        std::free(t.data);
        t.data = nullptr;
        t.width = t.height = -1;
        t.required = 0;
    }
}
