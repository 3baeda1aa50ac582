// Brush painting.
//  - Oelbild: regions of similar brightness grow from seeds that spiral out from the centre
//    (each step compared with its parent pixel, the allowed step shrinking with the depth);
//    every region is painted in its mean colour, then the wax relief is laid over it.
//  - Paintbrush: a brush texture is stamped in jittered grids of strokes, large to small, each
//    stroke coloured with the mean source colour under it; optionally the wax relief follows.
//  - AquaPaintbrush: watercolour blots on white paper; each pass paints only where the detail
//    mask lies inside the pass's band, so large strokes fill flat areas and small ones detail.
// Every random number is drawn on the calling thread (fixed seed), and every stripe task
// walks the whole stroke grid, computing stroke colours from the source itself, so the result
// does not depend on the worker count.
#include <algorithm>
#include <cmath>

#include "PaintCommon.h"
#include "Painting.h"
#include "engine/blocks/Geometry.h"
#include "engine/smooth/MaskMono16.h"

using namespace mp_paint;

namespace {

// Row r of the caller's record copied into row `to` of another record.
void CopyRow(MP_Params& dst, int to, const MP_Params& from, int r) {
    std::memcpy(dst.p[to], from.p[r], sizeof(dst.p[to]));
}

// Wax relief in place on the painted picture, with the record copy the caller prepared. It
// runs before the destination is written, so a relief that fails (its luminance map cannot be
// had) leaves the destination untouched: MP_OUTOFMEMORY (or MP_ABORTED when stopped).
int32_t Relief(int32_t w, int32_t h, uint16_t* img, int32_t srcBpp, int32_t dstBpp, MP_Params& copy) {
    const int32_t rc = MP_calcPixelWaxPaint(w, h, img, img, srcBpp, dstBpp, &copy);
    if (rc == MP_SUCCESS || rc == MP_ABORTED) return rc;
    return MP_OUTOFMEMORY;
}

struct OelFrame {
    int32_t x, y, depth;
    int32_t count, next;
    int32_t nx[8], ny[8];
};

}  // namespace

// Rows: 0 relief reach (WaxPaint's p[0][0]), 1 fill depth (D = ps^2 x 1000 x p^1.2 + 1),
// 2 tolerance (T = p x 0.04 x 3 x 65535), 3 relief light direction, 4 layer row, 5 geometry row.
int32_t MP_calcPixelOelbild(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, MP_Params* params) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const float ps = PreviewScale(params);
    const float ps2 = ps * ps;
    const float pw = std::pow(Slider(params->p[1][0]), 1.2f);
    const int32_t D = TruncClamp(double(ps2) * 1000.0 * double(pw) + 1.0, 1, 1001);
    const int32_t T = TruncClamp(double(float(Slider(params->p[2][0]) * 0.04f)) * 3.0 * 65535.0, 0, 65535);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;

    const size_t n = Pixels(width, height);
    if (n == 0) return MP_SUCCESS;
    Buffer<int32_t> label = Allocate<int32_t>(n);
    Buffer<uint16_t> grey = Allocate<uint16_t>(n);
    Buffer<uint16_t> painted = Allocate<uint16_t>(n * 3);  // regions, then relief; then copied
    std::vector<OelFrame> stack;
    if (!label || !grey || !painted || !TryAssign(stack, size_t(D) + 2, OelFrame{})) return MP_OUTOFMEMORY;
    stack.clear();
    auto copy = std::make_unique<MP_Params>(*params);

    const int32_t w = width, h = height;
    uint16_t* g = grey.get();
    MP_ForStripes(height, [=](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
            const uint16_t* s = src + i * 3;
            g[i] = uint16_t((int32_t(s[0]) + 2 * int32_t(s[1]) + int32_t(s[2])) >> 2);
        }
    });
    int32_t* L = label.get();
    std::fill(L, L + n, -1);
    int32_t region = 0;
    // Enters (x, y) at depth d from a parent of grey `ref`; labels it and lists its unlabelled
    // neighbours sorted by grey (stable).
    auto enter = [&](int32_t x, int32_t y, int32_t d, int32_t ref) {
        if (wrap) {
            if (x < 0) x += w;
            else if (x >= w) x -= w;
        }
        if (x < 0 || x >= w || y < 0 || y >= h || d >= D) return;
        const size_t i = size_t(y) * w + x;
        if (L[i] >= 0 || std::abs(ref - int32_t(g[i])) > T - d) return;
        L[i] = region;
        OelFrame f;
        f.x = x, f.y = y, f.depth = d, f.count = 0, f.next = 0;
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                int32_t xx = x + dx;
                const int32_t yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                if (wrap) xx = WrapColumn(xx, w);
                else if (xx < 0 || xx >= w) continue;
                if (L[size_t(yy) * w + xx] >= 0) continue;
                f.nx[f.count] = xx;
                f.ny[f.count] = yy;
                ++f.count;
            }
        // Stable insertion sort of the list by grey value.
        for (int32_t a = 1; a < f.count; ++a) {
            const int32_t kx = f.nx[a], ky = f.ny[a];
            const int32_t kg = g[size_t(ky) * w + kx];
            int32_t b = a - 1;
            while (b >= 0 && int32_t(g[size_t(f.ny[b]) * w + f.nx[b]]) > kg) {
                f.nx[b + 1] = f.nx[b];
                f.ny[b + 1] = f.ny[b];
                --b;
            }
            f.nx[b + 1] = kx;
            f.ny[b + 1] = ky;
        }
        stack.push_back(f);
    };
    const int32_t cx = w >> 1, cy = h >> 1, R = (MP_Max(w, h) >> 1) + 1;
    for (int32_t r = 0; r < R; ++r) {
        for (int32_t y = cy - r; y <= cy + r; ++y) {
            if (y < 0 || y >= h) continue;
            const bool full = y == cy - r || y == cy + r;
            for (int32_t x = full ? MP_Max(0, cx - r) : cx - r; x <= (full ? MP_Min(w - 1, cx + r) : cx + r);
                 x += full ? 1 : (r > 0 ? 2 * r : 1)) {
                if (x < 0 || x >= w) continue;
                if (L[size_t(y) * w + x] >= 0) continue;
                enter(x, y, 0, g[size_t(y) * w + x]);
                while (!stack.empty()) {
                    OelFrame& f = stack.back();
                    if (f.next >= f.count) {
                        stack.pop_back();
                        continue;
                    }
                    const int32_t k = f.next++;
                    const int32_t px = f.x, py = f.y, d = f.depth + 1;
                    enter(f.nx[k], f.ny[k], d, g[size_t(py) * w + px]);
                }
                ++region;
            }
        }
        if (r % 511 == 0) MP_ReportProgress(0.5 * double(r), double(R));
    }

    std::vector<int64_t> sums;
    if (!TryAssign(sums, size_t(region) * 4, int64_t(0))) return MP_OUTOFMEMORY;
    for (size_t i = 0; i < n; ++i) {
        int64_t* s = &sums[size_t(L[i]) * 4];
        s[0] += src[i * 3];
        s[1] += src[i * 3 + 1];
        s[2] += src[i * 3 + 2];
        s[3] += 1;
    }
    const int64_t* S = sums.data();
    MP_OperatorRows rows;
    rows.layerRow = 4;
    rows.geometryRow = 5;
    rows.progressStep = 0;
    auto effect = [=](int32_t x, int32_t y, MP_Color) {
        const int64_t* s = S + size_t(L[size_t(y) * w + x]) * 4;
        const float f = 1.0f / (65535.0f * float(s[3]));
        return MP_Color{float(s[0]) * f, float(s[1]) * f, float(s[2]) * f};
    };
    auto plainRow = [=](int32_t y, const uint16_t*, uint16_t* d) {
        for (int32_t x = 0; x < w; ++x, d += 3) {
            const int64_t* s = S + size_t(L[size_t(y) * w + x]) * 4;
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(s[c] / s[3]);
        }
    };
    int32_t rc = MP_RunPixelOperator(width, height, src, painted.get(), 6, params, rows, effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    MP_ReportProgress(0.75, 1.0);

    MP_Params& c = *copy;
    const MP_LayerSettings layer = MP_ReadLayerRow(params, 4);
    c.p[1][0] = 0.5f;
    c.p[2][0] = 0.35f + 0.3f * Slider(params->p[3][0]);
    c.p[2][1] = 0.35f + 0.3f * Slider(params->p[3][1]);
    c.p[3][0] = float(layer.mode);
    c.p[3][1] = layer.opacity * 100.0f;
    CopyRow(c, 4, *params, 5);
    rc = Relief(width, height, painted.get(), srcBpp, dstBpp, c);
    if (rc != MP_SUCCESS) return rc;
    std::memcpy(dst, painted.get(), n * 6);
    return MP_SUCCESS;
}

namespace {

// One stroke pass: a grid of strokes of half size C with grid step g and jitter table J.
struct StrokePass {
    int32_t width, height;
    int32_t C, step;
    int32_t k;                       // colour strength, 14-bit
    const int32_t* J;                // 65536 jitter offsets
    const uint16_t* src;             // stroke colours come from here
    uint16_t* canvas;
    const uint16_t* tex;             // RGB48 brush, coverage in the high byte of green
    int32_t tw, th;
    const uint16_t* mask = nullptr;  // detail mask (watercolour), null for none
    int32_t lo = 0, hi = 0;          // band of the mask
};

void StrokeStripe(const StrokePass& p, int32_t y0, int32_t y1, int32_t* colTable, int32_t* rowTable) {
    const int32_t w = p.width, h = p.height, C = p.C;
    const float sx = float(p.tw) / float(2 * C), sy = float(p.th) / float(2 * C);
    for (int32_t Y = -C; Y < h + C; Y += p.step)
        for (int32_t X = -C; X < w + C; X += p.step) {
            const double rv = double(X) * double(0.1415926f) * 17.0 + double(Y) * double(0.71281826f) * 31.0;
            const int32_t r = int32_t(int64_t(rv) & 0xFFFF);
            const int32_t tx = X + p.J[r], ty = Y + p.J[65535 - r];
            const int32_t fy0 = MP_Max(ty - C, 0), fy1 = MP_Min(ty + C, h);
            const int32_t fx0 = MP_Max(tx - C, 0), fx1 = MP_Min(tx + C, w);
            if (fy1 <= y0 || fy0 >= y1 || fx0 >= fx1 || fy0 >= fy1) continue;
            if (p.mask) {
                const int32_t mx = MP_Clamp(X, 0, w - 1), my = MP_Clamp(Y, 0, h - 1);
                const int32_t mv = p.mask[size_t(my) * w + mx];
                if (!(p.lo <= mv && mv < p.hi)) continue;
            }
            for (int32_t x = fx0; x < fx1; ++x) colTable[x - fx0] = MP_Clamp(int32_t(float(x - tx + C) * sx), 0, p.tw - 1);
            for (int32_t y = fy0; y < fy1; ++y) rowTable[y - fy0] = MP_Clamp(int32_t(float(y - ty + C) * sy), 0, p.th - 1);
            auto coverage = [&](int32_t x, int32_t y) {
                return int32_t(p.tex[(size_t(rowTable[y - fy0]) * p.tw + colTable[x - fx0]) * 3 + 1] >> 8);
            };
            int64_t s[3] = {0, 0, 0}, cnt = 0;
            for (int32_t y = fy0; y < fy1; ++y)
                for (int32_t x = fx0; x < fx1; ++x) {
                    if (coverage(x, y) < 4) continue;
                    const uint16_t* q = p.src + (size_t(y) * w + x) * 3;
                    s[0] += q[0] >> 3;
                    s[1] += q[1] >> 3;
                    s[2] += q[2] >> 3;
                    ++cnt;
                }
            if (cnt < 1) continue;
            const int32_t m[3] = {int32_t(s[0] / cnt), int32_t(s[1] / cnt), int32_t(s[2] / cnt)};
            for (int32_t y = MP_Max(fy0, y0); y < MP_Min(fy1, y1); ++y)
                for (int32_t x = fx0; x < fx1; ++x) {
                    const int32_t a = coverage(x, y);
                    if (a < 4) continue;
                    uint16_t* c = p.canvas + (size_t(y) * w + x) * 3;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int32_t cv = c[ch];
                        const int32_t mixed = (cv * (16384 - p.k) + 8 * m[ch] * p.k) >> 14;
                        c[ch] = uint16_t(MP_Clamp((mixed * a + cv * (256 - a)) >> 8, 0, 65535));
                    }
                }
        }
}

// Runs one pass in one stripe per worker; per-worker column and row tables are allocated
// first (MP_OUTOFMEMORY when they cannot be had, before anything is painted).
int32_t RunStrokePass(const StrokePass& p, std::vector<int32_t>& tables, int32_t workers) {
    const size_t per = size_t(2 * p.C + 2) * 2;
    if (tables.size() < per * size_t(workers) && !TryAssign(tables, per * size_t(workers), 0)) return MP_OUTOFMEMORY;
    int32_t* base = tables.data();
    const StrokePass* pp = &p;
    auto fn = [pp, base, per](int32_t index, int32_t y0, int32_t y1) {
        int32_t* t = base + per * size_t(index);
        StrokeStripe(*pp, y0, y1, t, t + per / 2);
    };
    struct Job {
        decltype(fn)* f;
    } job{&fn};
    TaskFuncParams task;
    task.data = &job;
    int32_t start = 0;
    for (int32_t j = 1; j <= workers; ++j) {
        const int32_t end = int32_t(int64_t(j) * p.height / workers);
        if (end <= start) continue;
        task.y0 = start;
        task.y1 = end;
        task.index = j - 1;
        MP_MT_StartTask([](TaskFuncParams t) { (*static_cast<Job*>(t.data)->f)(t.index, t.y0, t.y1); }, task);
        start = end;
    }
    MP_MT_WaitForTasks();
    return MP_SUCCESS;
}

void Reseed(int32_t rounds) {
    MP_SetRandomSeed(0x12345678u);
    for (int32_t i = 0; i < rounds; ++i) {
        const uint32_t a = uint32_t(MP_Random()), b = uint32_t(MP_Random());
        MP_SetRandomSeed(((a & 0x7FFFu) << 16) + (b & 0x7FFFu));
    }
}

int32_t Workers() { return MP_Max(1, MP_UI_GetThreadCount()); }

}  // namespace

// Rows: 0 brush (slots 440..471), 1 passes (5..100), 2 stroke size, 3 colour strength,
// 4 variation (reseeding rounds), 5 relief opacity, 6 relief light direction, 7 layer row,
// 8 geometry row.
int32_t MP_calcPixelPaintbrush(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, MP_Params* params) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const int32_t slot = MP_BRUSH_SLOT_FIRST + TruncClamp(double(Slider(params->p[0][0]) * 31.0f + 0.05f), 0, 31);
    const int32_t P = TruncClamp(double(Slider(params->p[1][0]) * 95.0f + 5.0f), 5, 100);
    const float ps = PreviewScale(params);
    const int32_t k = TruncClamp(double(Slider(params->p[3][0]) * 16384.0f), 0, 16384);
    const int32_t rounds = TruncClamp(double(Slider(params->p[4][0]) * 1000.0f), 0, 1000);
    const float reliefOpacity = Slider(params->p[5][0]);
    const Texture tex = FetchTexture(slot, 6);
    if (!tex.data) return MP_OUTOFMEMORY;
    const float B = float(tex.width) * float(Slider(params->p[2][0]) * ps) * 3.0f;
    const size_t n = Pixels(width, height);
    if (n == 0) return MP_SUCCESS;
    Buffer<uint16_t> canvas = Allocate<uint16_t>(n * 3);
    std::vector<int32_t> J, tables;
    if (!canvas || !TryAssign(J, 65536, 0)) return MP_OUTOFMEMORY;
    auto copy = std::make_unique<MP_Params>(*params);
    std::memcpy(canvas.get(), src, n * 6);

    Reseed(rounds);
    const int32_t workers = Workers();
    for (int32_t i = 0; i < P; ++i) {
        const int32_t C = MP_Max(1, TruncClamp(double((1.0f - 0.8f * float(i) / float(P)) * B), 0, 1 << 20));
        for (int32_t j = 0; j < 65536; ++j) J[size_t(j)] = MP_Random() % (2 * C) - C;
        StrokePass sp{width, height, C, 2 * C, k, J.data(), src, canvas.get(),
                      static_cast<const uint16_t*>(tex.data), tex.width, tex.height};
        if (RunStrokePass(sp, tables, workers) != MP_SUCCESS) return MP_OUTOFMEMORY;
        if (i % 4 == 0) MP_ReportProgress(0.9 * double(i + 1), double(P));
    }
    // The blend with the source goes into the canvas itself; the relief follows there.
    int32_t rc = BlendOutput(width, height, src, canvas.get(), params, 7, 0, canvas.get());
    if (rc != MP_SUCCESS) return rc;
    if (reliefOpacity > 0.01f) {
        MP_Params& c = *copy;
        c.p[0][0] = 0.1f;
        c.p[1][0] = 0.5f;
        c.p[2][0] = Slider(params->p[6][0]);
        c.p[2][1] = Slider(params->p[6][1]);
        c.p[3][0] = 0.0f;
        c.p[3][1] = reliefOpacity * 100.0f;
        CopyRow(c, 4, *params, 8);
        rc = Relief(width, height, canvas.get(), srcBpp, dstBpp, c);
        if (rc != MP_SUCCESS) return rc;
    }
    std::memcpy(dst, canvas.get(), n * 6);
    return MP_SUCCESS;
}

// Rows: 0 blot (slots 770..785), 1 passes (2..21), 2 colour strength, 3 detail strength,
// 4 stroke size fall-off, 5 band overlap, 6 variation, 7 layer row, 8 geometry row.
int32_t MP_calcPixelAquaPaintbrush(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   MP_Params* params) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const int32_t slot = MP_AQUA_SLOT_FIRST + TruncClamp(double(Slider(params->p[0][0]) * 15.0f + 0.05f), 0, 15);
    const int32_t P = TruncClamp(double(Slider(params->p[1][0]) * 19.0f + 2.0f), 2, 21);
    const int32_t k = TruncClamp(double((0.99f * Slider(params->p[2][0]) + 0.01f) * 16384.0f), 1, 16384);
    const float detail = Slider(params->p[3][0]);
    const float e = Slider(params->p[4][0]) + 1.0f;
    const float s = 0.25f * float(P) * (1.0f - 0.9f * Slider(params->p[5][0]));
    const int32_t rounds = TruncClamp(double(Slider(params->p[6][0]) * 1000.0f), 0, 1000);
    const float ps = PreviewScale(params);
    const Texture tex = FetchTexture(slot, 6);
    if (!tex.data) return MP_OUTOFMEMORY;
    const size_t n = Pixels(width, height);
    if (n == 0) return MP_SUCCESS;
    Buffer<uint16_t> canvas = Allocate<uint16_t>(n * 3), lum = Allocate<uint16_t>(n), mask = Allocate<uint16_t>(n);
    std::vector<int32_t> J, tables;
    if (!canvas || !lum || !mask || !TryAssign(J, 65536, 0)) return MP_OUTOFMEMORY;
    auto record = std::make_unique<MP_Params>(*params);

    const LumWeights lw = Weights(params);
    uint16_t* l = lum.get();
    const int32_t w = width;
    MP_ForStripes(height, [=](int32_t y0, int32_t y1) {
        for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) l[i] = uint16_t(Grey16(lw, src + i * 3));
    });
    MP_MT_CalcDetailMask(detail, 0.0f, 1.0f, 1, Workers(), width, height, l, mask.get(), record.get());
    MP_MT_NormalizeMaskMono16(mask.get(), width, height, record.get());
    std::memset(canvas.get(), 0xFF, n * 6);

    Reseed(rounds);
    const int32_t workers = Workers();
    for (int32_t i = 0; i < P; ++i) {
        const float size = float(std::pow(1.0f - 0.99f * float(i) / float(P), e));
        const int32_t C = MP_Max(2, TruncClamp(double(size * float(tex.width) * ps), 0, 1 << 20));
        const int32_t half = C / 2, quarter = C / 4;
        for (int32_t j = 0; j < 65536; ++j) J[size_t(j)] = MP_Random() % half - quarter;
        StrokePass sp{width, height, C, half, k, J.data(), src, canvas.get(),
                      static_cast<const uint16_t*>(tex.data), tex.width, tex.height};
        sp.mask = mask.get();
        sp.lo = int32_t((float(i) - s) / float(P) * 65535.0f);
        sp.hi = int32_t((float(i + 1) + s) / float(P) * 65535.0f);
        if (RunStrokePass(sp, tables, workers) != MP_SUCCESS) return MP_OUTOFMEMORY;
        if (i % 4 == 0) MP_ReportProgress(0.9 * double(i + 1), double(P));
    }
    return BlendOutput(width, height, src, dst, params, 7, 0, canvas.get());
}
