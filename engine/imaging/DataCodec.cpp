/*
 * Rearranges an interleaved RGB48 buffer in place, using one scratch buffer of the same size.
 * Prepare checks the arguments and allocates the scratch buffer before anything is changed. The
 * encoder then runs the flagged steps: prediction, byte planes, DCT and zigzag regrouping. The
 * decoder runs their inverses in the reverse order. Both DCT steps split the image into channel
 * planes and transform each whole 8x8 block through the cosine tables. Strips that do not fill a
 * whole block are kept as plain samples.
 */
#include "DataCodec.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "ImagingCommon.h"
#include "engine/blocks/Sample.h"

namespace {

constexpr float kR = 0.70710677f;  // 1 / sqrt(2) at single precision

// The 8x8 transform tables, indexed by the product n = c f of an odd c = 1 .. 15 and
// f = 0 .. 7 (0 .. 105).
struct DctTables {
    static constexpr int kCount = 106;
    int32_t I[kCount];  // trunc(2048 h(n))
    float E[kCount];    // forward weight h(n) 2^-19
    float D[kCount];    // inverse weight h(n) 2^-7, D(0) = 2^-7 / sqrt(2)

    DctTables() {
        for (int n = 0; n < kCount; ++n) {
            // Entry n is cos(n π / 16), the cosine of (2x + 1) u for x, u in 0..7, with π taken at
            // single precision.
            const double angle = double(n) * double(3.1415927f) / 16.0;
            const float h = float(std::cos(angle));
            I[n] = int32_t(2048.0f * h);
            E[n] = h * 0x1p-19f;
            D[n] = h * 0x1p-7f;
        }
        // The DC weight carries the extra 1 / sqrt(2), so InverseBlock needs no separate multiply
        // for v = 0.
        D[0] = 0x1p-7f * kR;
    }
};

// Natural positions (row v x 8 + column u) in the zigzag order of the JPEG standard.
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

void ForwardBlock(const DctTables& t, const uint16_t* src, uint16_t* dst, size_t stride) {
    float T[8][8];  // T[u][y]
    for (int y = 0; y < 8; ++y) {
        const uint16_t* row = src + size_t(y) * stride;
        for (int u = 0; u < 8; ++u) {
            int32_t s = 0;
            // The row pass is integer, with weights scaled by 2048. Its magnitude is at most 8 ×
            // 2048 × 65535 = 1,073,725,440, which fits int32.
            for (int x = 0; x < 8; ++x) s += t.I[(2 * x + 1) * u] * int32_t(row[x]);
            T[u][y] = float(s);
        }
    }
    for (int v = 0; v < 8; ++v) {
        for (int u = 0; u < 8; ++u) {
            double A = 0.0;
            // E carries 2^-19, so the two passes scale by 2^-8 together. With the 1 / sqrt(2) for
            // v = 0 and for u = 0, a flat block of 1000 gives DC 1000 × 64 / 256 / 2 = 125.
            for (int y = 0; y < 8; ++y) A += double(T[u][y]) * double(t.E[(2 * y + 1) * v]);
            if (v == 0) A *= double(kR);
            float a = float(A);
            if (u == 0) a = a * kR;
            if (a < -32767.0f) a = -32767.0f;
            if (a > 32767.0f) a = 32767.0f;
            // After the clamp, adding 32767.5 and truncating rounds to nearest, so the word lies
            // in 0..65534. A DC of 125 is stored as 32892.
            dst[size_t(v) * stride + size_t(u)] = uint16_t(int32_t(double(a) + 32767.5) & 0xFFFF);
        }
    }
}

void InverseBlock(const DctTables& t, const uint16_t* src, uint16_t* dst, size_t stride) {
    float T[8][8];  // T[x][v]
    for (int v = 0; v < 8; ++v) {
        const uint16_t* row = src + size_t(v) * stride;
        int32_t d[8];
        for (int u = 0; u < 8; ++u) d[u] = int32_t(row[u]) - 32767;
        // The DC term uses 2048 / sqrt(2) directly. The AC sum over u = 1..7 stays within 7 × 2048
        // × 32768, which fits int32.
        const double B = double(d[0]) * 2048.0 * double(kR);
        for (int x = 0; x < 8; ++x) {
            int32_t s = 0;
            for (int u = 1; u < 8; ++u) s += t.I[(2 * x + 1) * u] * d[u];
            T[x][v] = float(double(s) + B);
        }
    }
    for (int y = 0; y < 8; ++y) {
        uint16_t* row = dst + size_t(y) * stride;
        for (int x = 0; x < 8; ++x) {
            double S = double(T[x][0]) * double(t.D[0]);
            // D carries 2^-7, and D[0] also carries 1 / sqrt(2). A DC of 125 therefore gives 125 ×
            // 2048 × 0.5 × 2^-7 = 1000 in every sample, restoring the flat block.
            for (int v = 1; v < 8; ++v) S += double(T[x][v]) * double(t.D[(2 * y + 1) * v]);
            row[x] = MP_ClampSample(float(S));
        }
    }
}

struct Image {
    uint16_t* buf;
    // N = W × H pixels, so buf holds 3N interleaved words.
    size_t W, H, N;
};

// Step 2: horizontal difference prediction.
void PredictEncode(const Image& im) {
    if (im.W < 2) return;
    for (size_t y = 0; y < im.H; ++y) {
        uint16_t* row = im.buf + y * im.W * 3;
        for (int c = 0; c < 3; ++c) {
            uint32_t prev = row[c];
            for (size_t i = 1; i < im.W; ++i) {
                const uint32_t cur = row[3 * i + c];
                // The difference of halved samples lies in -32767..32767, so with the 32768 offset
                // it fits a word. prev is the original sample, so errors never accumulate along a
                // row. Example: 5 followed by 10 stores 32771.
                row[3 * i + c] = uint16_t((cur >> 1) - (prev >> 1) + 32768u);
                prev = cur;
            }
        }
    }
}

void PredictDecode(const Image& im) {
    if (im.W < 2) return;
    for (size_t y = 0; y < im.H; ++y) {
        uint16_t* row = im.buf + y * im.W * 3;
        for (int c = 0; c < 3; ++c) {
            uint32_t r = row[c];
            for (size_t i = 1; i < im.W; ++i) {
                // 2 × word - 65536 is the doubled halved difference, and the mask absorbs the
                // uint32 wrap. Each sample comes back as its own top 15 bits plus the low bit of
                // the row's first sample, which is stored unchanged. Example: 5 then 32771 decodes
                // to 11.
                r = (r + 2u * row[3 * i + c] - 65536u) & 0xFFFFu;
                row[3 * i + c] = uint16_t(r);
            }
        }
    }
}

// Step 1: six byte planes (low R, low G, low B, high R, high G, high B), each in pixel order.
void BytePlanesEncode(const Image& im, uint16_t* work) {
    // work holds 3N words, exactly the 6N bytes the six planes need.
    auto* out = reinterpret_cast<unsigned char*>(work);
    const size_t N = im.N;
    for (size_t i = 0; i < N; ++i) {
        for (int c = 0; c < 3; ++c) {
            const uint16_t v = im.buf[3 * i + c];
            out[size_t(c) * N + i] = static_cast<unsigned char>(v & 0xFF);
            out[size_t(3 + c) * N + i] = static_cast<unsigned char>(v >> 8);
        }
    }
    std::memcpy(im.buf, work, N * 6);
}

void BytePlanesDecode(const Image& im, uint16_t* work) {
    const auto* in = reinterpret_cast<const unsigned char*>(im.buf);
    const size_t N = im.N;
    for (size_t i = 0; i < N; ++i)
        for (int c = 0; c < 3; ++c)
            work[3 * i + c] =
                uint16_t(in[size_t(c) * N + i] | (unsigned(in[size_t(3 + c) * N + i]) << 8));
    std::memcpy(im.buf, work, N * 6);
}

// Step 4, encoder: planar copy (strips included), then each plane transformed in place.
void DctEncode(const Image& im, uint16_t* work) {
    const size_t N = im.N;
    for (size_t i = 0; i < N; ++i)
        for (int c = 0; c < 3; ++c) work[size_t(c) * N + i] = im.buf[3 * i + c];
    // The planar copy is written back into buf first, so strip positions, which MP_ForwardDCT8x8
    // never writes, keep their samples. Below 8 pixels in either dimension the whole image stays
    // as plain planar samples.
    std::memcpy(im.buf, work, N * 6);
    for (int c = 0; c < 3; ++c)
        MP_ForwardDCT8x8(work + size_t(c) * N, im.buf + size_t(c) * N, int(im.W), int(im.H));
}

// Step 4, decoder: the image holds the planar layout with coefficient words at block positions.
void DctDecode(const Image& im, uint16_t* work) {
    const size_t N = im.N;
    // work starts as a copy so that strip positions, which the inverse transform leaves alone,
    // come through unchanged.
    std::memcpy(work, im.buf, N * 6);
    for (int c = 0; c < 3; ++c)
        MP_InverseDCT8x8(im.buf + size_t(c) * N, work + size_t(c) * N, int(im.W), int(im.H));
    for (size_t i = 0; i < N; ++i)
        for (int c = 0; c < 3; ++c) im.buf[3 * i + c] = work[size_t(c) * N + i];
}

// Step 8 regrouping: visits every position of a plane in the stored order (64 zigzag runs of
// block coefficients, the right strip row by row, the bottom strip), calling f(stored index,
// plane position).
template <class F>
void ForEachStoredPosition(const Image& im, F f) {
    // The three parts cover the plane exactly once: 64 BX BY + H8 (W - W8) + (H - H8) W = W H. For
    // 10 x 9 that is 64 + 16 + 10 = 90, so idx runs over 0..N-1 and the gather in ZigzagDecode
    // inverts the scatter.
    const size_t W8 = im.W / 8 * 8, H8 = im.H / 8 * 8;
    const size_t BX = W8 / 8, BY = H8 / 8;
    size_t idx = 0;
    for (int k = 0; k < 64; ++k) {
        const size_t v = size_t(kZigzag[k] / 8), u = size_t(kZigzag[k] % 8);
        for (size_t by = 0; by < BY; ++by)
            for (size_t bx = 0; bx < BX; ++bx) f(idx++, (8 * by + v) * im.W + 8 * bx + u);
    }
    for (size_t y = 0; y < H8; ++y)
        for (size_t x = W8; x < im.W; ++x) f(idx++, y * im.W + x);
    for (size_t y = H8; y < im.H; ++y)
        for (size_t x = 0; x < im.W; ++x) f(idx++, y * im.W + x);
}

void ZigzagEncode(const Image& im, uint16_t* work) {
    // This step runs the DCT itself, so it does not need flag 4.
    DctEncode(im, work);
    const size_t N = im.N;
    // The coefficients are copied into work because the regrouped words overwrite buf.
    std::memcpy(work, im.buf, N * 6);
    for (int c = 0; c < 3; ++c) {
        uint16_t* region = im.buf + size_t(c) * N;
        const uint16_t* plane = work + size_t(c) * N;
        ForEachStoredPosition(im, [&](size_t idx, size_t pos) { region[idx] = plane[pos]; });
    }
}

void ZigzagDecode(const Image& im, uint16_t* work) {
    const size_t N = im.N;
    for (int c = 0; c < 3; ++c) {
        const uint16_t* region = im.buf + size_t(c) * N;
        uint16_t* plane = work + size_t(c) * N;
        ForEachStoredPosition(im, [&](size_t idx, size_t pos) { plane[pos] = region[idx]; });
    }
    // Planes are back in natural order before DctDecode, which expects coefficient words at block
    // positions.
    std::memcpy(im.buf, work, N * 6);
    DctDecode(im, work);
}

// Checks the arguments and takes the one working buffer before any step runs, so that a
// failure leaves the buffer as it was.
int Prepare(uint16_t* buffer, int width, int height, int flags, size_t bufferBytes, Image* im,
            std::unique_ptr<uint16_t[]>* work) {
    if (!buffer) return MP_ZEROPOINTER;
    if (width < 0 || height < 0) return MP_NORESOLUTION;
    size_t N, bytes;
    // N = width × height and bytes = 6N. If either CheckedSize call fails, the result is
    // MP_NORESOLUTION.
    if (!imaging::CheckedSize(size_t(width), size_t(height), 1, &N) ||
        !imaging::CheckedSize(N, 6, 1, &bytes))
        return MP_NORESOLUTION;
    if (bufferBytes < bytes) return MP_NORESOLUTION;
    *im = Image{buffer, size_t(width), size_t(height), N};
    // Only byte planes and the DCT steps need scratch; prediction works in place, and an empty
    // image allocates nothing.
    if (N > 0 && (flags & (MP_DATABUFFER_BYTEPLANES | MP_DATABUFFER_DCT | MP_DATABUFFER_DCT_ZIGZAG))) {
        work->reset(new (std::nothrow) uint16_t[N * 3]);
        if (!*work) return MP_OUTOFMEMORY;
    }
    return MP_SUCCESS;
}

}  // namespace

void MP_ForwardDCT8x8(const uint16_t* src, uint16_t* dst, int width, int height) {
    if (!src || !dst || width < 8 || height < 8) return;
    // The tables are rebuilt on the stack on every call.
    const DctTables t;
    const size_t stride = size_t(width);
    for (size_t by = 0; by < size_t(height) / 8; ++by)
        for (size_t bx = 0; bx < size_t(width) / 8; ++bx) {
            const size_t off = 8 * by * stride + 8 * bx;
            ForwardBlock(t, src + off, dst + off, stride);
        }
}

void MP_InverseDCT8x8(const uint16_t* src, uint16_t* dst, int width, int height) {
    if (!src || !dst || width < 8 || height < 8) return;
    const DctTables t;
    const size_t stride = size_t(width);
    for (size_t by = 0; by < size_t(height) / 8; ++by)
        for (size_t bx = 0; bx < size_t(width) / 8; ++bx) {
            const size_t off = 8 * by * stride + 8 * bx;
            InverseBlock(t, src + off, dst + off, stride);
        }
}

int MP_EncodeDataBuffer(uint16_t* buffer, int width, int height, int flags, size_t bufferBytes) {
    Image im{};
    std::unique_ptr<uint16_t[]> work;
    const int rc = Prepare(buffer, width, height, flags, bufferBytes, &im, &work);
    // An empty image returns MP_SUCCESS without running any step.
    if (rc != MP_SUCCESS || im.N == 0) return rc;
    if (flags & MP_DATABUFFER_PREDICT) PredictEncode(im);
    if (flags & MP_DATABUFFER_BYTEPLANES) BytePlanesEncode(im, work.get());
    if (flags & MP_DATABUFFER_DCT) DctEncode(im, work.get());
    if (flags & MP_DATABUFFER_DCT_ZIGZAG) ZigzagEncode(im, work.get());
    return MP_SUCCESS;
}

int MP_DecodeDataBuffer(uint16_t* buffer, int width, int height, int flags, size_t bufferBytes) {
    Image im{};
    std::unique_ptr<uint16_t[]> work;
    const int rc = Prepare(buffer, width, height, flags, bufferBytes, &im, &work);
    if (rc != MP_SUCCESS || im.N == 0) return rc;
    if (flags & MP_DATABUFFER_DCT_ZIGZAG) ZigzagDecode(im, work.get());
    if (flags & MP_DATABUFFER_DCT) DctDecode(im, work.get());
    if (flags & MP_DATABUFFER_BYTEPLANES) BytePlanesDecode(im, work.get());
    if (flags & MP_DATABUFFER_PREDICT) PredictDecode(im);
    return MP_SUCCESS;
}
