// Stars and moon: a star field drawn into the scratch image and laid into the sky above a
// horizon where the picture matches a sky colour and is dark; a moon disc textured from slot 1,
// lit by its phase, with a coloured glow, added to the picture with a gain.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "DrawnOverlays.h"
#include "OverlayCommon.h"

using namespace mp_overlays;

namespace {

// ---- stars ----------------------------------------------------------------------------------

struct Star {
    // Integer centre, from 0 to width and 0 to height inclusive; StampStar wraps both with a
    // modulo, so a centre equal to the width lands on column 0.
    int32_t x, y;
    // ox and oy are sub-pixel offsets in 0..1 added to every pixel distance. s is the radius in
    // pixels, at least 0.001 so the division in StampStar never divides by zero.
    float ox, oy, s;
    // Per-channel brightness at the star's centre, capped at 65535.
    float peak[3];
};

// Seven draws per star, in order; the fifth is drawn and not used.
Star DrawStar(int32_t width, int32_t height, float z) {
    Star st;
    const int32_t r1 = MP_Random(), r2 = MP_Random(), r3 = MP_Random(), r4 = MP_Random();
    (void)MP_Random();
    const int32_t r6 = MP_Random(), r7 = MP_Random();
    st.x = int32_t(float(width) * float(r1 & 0x7FFF) / 32767.0f);
    st.y = int32_t(float(height) * float(r2 & 0x7FFF) / 32767.0f);
    st.ox = float(r3 & 0x7FFF) / 32767.0f;
    st.oy = float(r4 & 0x7FFF) / 32767.0f;
    // Example: z = 0.5 and r6 & 0x3FFF = 8192 give 0.5 x 0.5 x 40 + 0.001 = 10.001 pixels.
    st.s = float(r6 & 0x3FFF) / 16384.0f * z * 40.0f + 0.001f;
    // t lies in 0..2. Values below 1 blend from bluish toward white, values above 1 from reddish
    // toward white, and D is the white share.
    const float t = float(r7 & 0x3FFF) / 16383.0f * 2.0f;
    float D, a, c;
    if (t < 1.0f) {
        D = t, a = 0.2f, c = 0.5f;  // bluish
    } else {
        D = 2.0f - t, a = 0.5f, c = 0.2f;  // reddish
    }
    // At t = 0 (D = 0) the peaks are 0.2, 0.3 and 0.5 of 131070, that is 26214, 39321 and 65535:
    // blue. At t = 1 (D = 1) all three cap at 65535: white.
    st.peak[0] = std::min(65535.0f, (a * (1.0f - D) + D) * 131070.0f);
    st.peak[1] = std::min(65535.0f, (0.3f * (1.0f - D) + D) * 131070.0f);
    st.peak[2] = std::min(65535.0f, (D + c * (1.0f - D)) * 131070.0f);
    return st;
}

// Stamps the star's rows that fall in [rowFirst, rowEnd) (wrapped rows included): w = 1 -
// r / s, value trunc(w^3 x peak), each channel keeping the larger value. Stamping is a maximum,
// so the order of stars and of row bands does not change the bytes.
void StampStar(const Star& st, uint16_t* img, int32_t width, int32_t height, int32_t rowFirst, int32_t rowEnd) {
    // The square of side 2e around the centre covers the whole disc even with the 0..1 offsets
    // added.
    const int32_t e = int32_t(1.0f + st.s);
    const float s2 = st.s * st.s;
    for (int32_t j = -e; j < e; ++j) {
        // C++ % keeps the sign of the dividend, hence the fix-up. Example: y = 0, j = -2, height
        // 100 gives -2, then 98, so stars near the top edge reach the bottom rows.
        int32_t py = (st.y + j) % height;
        if (py < 0) py += height;
        if (py < rowFirst || py >= rowEnd) continue;
        const float fy = float(j) + st.oy;
        uint16_t* row = img + size_t(py) * size_t(width) * 3;
        for (int32_t i = -e; i < e; ++i) {
            const float fx = float(i) + st.ox;
            const float r2 = fx * fx + fy * fy;
            // Points on or beyond the radius would give w <= 0 and are skipped.
            if (!(r2 < s2)) continue;
            int32_t px = (st.x + i) % width;
            if (px < 0) px += width;
            // Example: r = s / 2 gives w = 0.5 and w^3 = 0.125, so a 65535 peak stamps about 8191.
            const float w = 1.0f - SqrtF(r2) / st.s;
            const float w3 = w * w * w;
            uint16_t* d = row + size_t(px) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const uint16_t v = MP_ClampSample(w3 * st.peak[ch]);
                if (v > d[ch]) d[ch] = v;
            }
        }
    }
}

// ---- moon -----------------------------------------------------------------------------------

// Column of a moon pixel: in panorama mode a column outside the picture wraps once by the
// width; columns still outside (a moon wider than the picture) are skipped, as they are
// without panorama mode. -1 for a skipped column.
inline int32_t MoonColumn(int32_t x, int32_t width, bool panorama) {
    if (panorama) {
        // One wrap only. Example: width 100, x = -3 gives 97, but x = -150 gives -50, which the
        // next line rejects.
        if (x < 0) x += width;
        else if (x >= width) x -= width;
    }
    return (x >= 0 && x < width) ? x : -1;
}

}  // namespace

MP_OVERLAY_ROUTINE(MP_calcPixelStars) {
    (void)srcBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float density = Slider(params->p[0][0]);
    // The density slider is squared: 0.5 gives ceil(2500) = 2500 stars, and 0 gives none.
    const int32_t count = int32_t(std::ceil(10000.0f * density * density));
    const float z = Slider(params->p[1][0]) * PreviewScale(params);
    // Exponent of the colour-match curve. A slider of 0 gives k = 1, a linear match; larger values
    // keep only close sky colours.
    const float k = 46.0f * Slider(params->p[2][0]) + 1.0f;
    // The horizon height is read from column 1 of row 3.
    const float h = Slider(params->p[3][1]);
    const float sky[3] = {Slider(params->p[4][2]), Slider(params->p[4][3]), Slider(params->p[4][4])};

    size_t bytes = 0;
    // Six bytes per pixel: three 16-bit channels.
    if (__builtin_mul_overflow(size_t(width) * size_t(height), size_t(6), &bytes)) return MP_OUTOFMEMORY;
    auto* stars = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
    if (!stars) return MP_OUTOFMEMORY;
    std::vector<float> match;
    // 65536 entries, one per 16-bit match value, filled once and then only looked up in the pixel
    // pass.
    if (!Allocate(match, 65536)) return MP_OUTOFMEMORY;

    MP_OperatorRows rows;
    rows.layerRow = 5;
    rows.geometryRow = 6;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;

    MP_ForTable([&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i)
            match[size_t(i)] = float(std::pow(double(float(i) / 65535.0f), double(k)));
    });

    // Horizon row. Example: height 1000, h = 0.4 gives V = 400, so rows 0..399 get stars. With h =
    // 0, V = 0 and no row passes y < V, so the division by V in effect is never reached.
    const float V = float(height) * h;
    // Rows above the horizon (y < V): at least one, at most all.
    int32_t above = int32_t(std::ceil(V));
    above = std::clamp(above, 1, height);
    // Only the rows above the horizon are cleared. Rows below are never read, because effect and
    // plainRow return before touching the star image for them.
    std::memset(stars, 0, size_t(above) * size_t(width) * 6);

    // A fixed seed makes the same picture size and sliders always give the same star field.
    MP_SetRandomSeed(0x12345678u);
    std::vector<Star> field;
    if (!Allocate(field, size_t(count))) return MP_OUTOFMEMORY;
    // Stars are placed over the full height, but only rows above the horizon are stamped, so stars
    // low in the picture show only where their disc wraps into the top rows.
    for (int32_t n = 0; n < count; ++n) field[size_t(n)] = DrawStar(width, height, z);
    // Stamped in row bands on the pool: each band takes the star rows inside it only.
    MP_ForStripes(above, [&](int32_t y0, int32_t y1) {
        for (const Star& st : field) StampStar(st, stars, width, height, y0, y1);
    });

    float nx = 0, ny = 0, nz = 0;
    // The +0.001 keeps a black sky colour from normalising a zero vector. The same is done for
    // each pixel below.
    MP_Normalize3(sky[0] + 0.001f, sky[1] + 0.001f, sky[2] + 0.001f, &nx, &ny, &nz);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    auto effect = [&](int32_t x, int32_t y, MP_Color s) -> MP_Color {
        if (!(float(y) < V)) return s;
        // Fade toward the horizon: 1 at row 0, falling to 1/V on the last row above it.
        const float f = (V - float(y)) / V;
        float ur = 0, ug = 0, ub = 0;
        MP_Normalize3(s.r + 0.001f, s.g + 0.001f, s.b + 0.001f, &ur, &ug, &ub);
        // Mean absolute difference of the normalised colours. A pixel with the sky's hue gives d =
        // 0, index 65535 and match 1.
        const float d = (std::fabs(ny - ug) + std::fabs(nx - ur) + std::fabs(nz - ub)) * 0.33333f;
        // Brightness uses the weights from the parameters. Through 1 - L^2, a pixel of L = 1 takes
        // no stars.
        const float L = s.r * lr + s.g * lg + s.b * lb;
        // Example: d = 0, f = 0.5, L = 0.2 give m = 1 x 0.5 x 0.96 = 0.48.
        const float m = match[size_t(TableIndex((1.0f - d) * 65535.0f))] * f * (1.0f - L * L);
        const uint16_t* st = stars + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return MP_Color{m * (float(st[0]) / 65535.0f) + s.r * (1.0f - m),
                        m * (float(st[1]) / 65535.0f) + s.g * (1.0f - m),
                        m * (float(st[2]) / 65535.0f) + s.b * (1.0f - m)};
    };
    // Row form of the same effect. Rows at or below the horizon are copied unchanged, or left
    // alone when working in place.
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        if (!(float(y) < V)) {
            if (s != d) std::memcpy(d, s, size_t(width) * 6);
            return;
        }
        for (int32_t x = 0; x < width; ++x) MP_WriteColor(d + 3 * x, effect(x, y, MP_SourceColor(s + 3 * x)));
    };
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

MP_OVERLAY_ROUTINE(MP_calcPixelMoon) {
    (void)srcBytesPerPixel;
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float psf = PreviewScale(params);
    const float size = Slider(params->p[0][0]);
    const float side = float(std::min(width, height));
    // min x (p x psf) / psf x 0.5 + 1; a preview factor of 0 reads as the plain size.
    const float M = (psf > 0.0f ? side * (size * psf) / psf : side * size) * 0.5f + 1.0f;
    const float phase = Slider(params->p[1][0]);
    // Light angle from the phase. At phase 0, lz = 2 and lx = 0, so t >= 0 on every disc point and
    // nothing is drawn. At phase 0.5 the light comes from behind (lz = -2), so the whole face is
    // lit.
    const float a = 2.0f * 3.1415927f * phase;
    const float k = Slider(params->p[2][0]);
    const float dcol = 2.0f * Slider(params->p[3][0]);
    const float m = 3.0f * Slider(params->p[4][0]);
    // Glow radius: m = 0 makes it equal to the disc radius.
    const float G = (2.0f * m + 1.0f) * M;
    const int32_t cx = int32_t(Slider(params->p[5][0]) * float(width));
    const int32_t cy = int32_t(Slider(params->p[5][1]) * float(height));
    float col[3];
    // The colour slider runs from white (dcol 0) through (255, 240, 96) at 1 to (255, 96, 32) at
    // 2. Example: dcol 0.5 gives (255, 247.5, 175.5).
    if (dcol < 1.0f) {
        col[0] = 255.0f, col[1] = 255.0f * (1.0f - dcol) + 240.0f * dcol, col[2] = 255.0f * (1.0f - dcol) + 96.0f * dcol;
    } else {
        const float e = dcol - 1.0f;
        col[0] = 255.0f, col[1] = 240.0f * (1.0f - e) + 96.0f * e, col[2] = 96.0f * (1.0f - e) + 32.0f * e;
    }
    for (float& c : col) c /= 255.0f;
    // ly tilts the light slightly in y, against the x term.
    const float lx = 2.0f * std::sin(a), ly = -0.4f * std::sin(a), lz = 2.0f * std::cos(a);
    const float lightLen = SqrtF(lx * lx + ly * ly + lz * lz);

    Texture8 tex;
    // The moon surface comes from texture slot 1.
    if (!FetchTexture8(1, tex)) return MP_OUTOFMEMORY;  // empty or not 8-bit RGB
    size_t bytes = 0;
    if (__builtin_mul_overflow(size_t(width) * size_t(height), size_t(6), &bytes)) return MP_OUTOFMEMORY;
    auto* layer = static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(bytes)));
    if (!layer) return MP_OUTOFMEMORY;

    MP_OperatorRows rows;
    rows.layerRow = 6;
    rows.geometryRow = 7;
    rows.progressStep = 8;
    MP_DriverFrame frame(width, height, src, dst, 6, params, rows);
    int32_t rc = frame.Begin();
    if (rc != MP_SUCCESS) return rc;
    // Cleared after Begin succeeds. The disc and glow passes write only inside their own squares,
    // so everything else stays zero.
    std::memset(layer, 0, bytes);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;

    // Disc: rows cy - Q .. cy + Q - 1, each task its own rows.
    const int32_t Q = int32_t(M + 1.0f);
    // Example: M = 101 gives Q = 102, so 204 rows are split among the tasks. Rows outside the
    // picture are skipped.
    MP_ForStripes(int64_t(2) * Q, [&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const int32_t ry = i - Q, y = cy + ry;
            if (y < 0 || y >= height) continue;
            uint16_t* row = layer + size_t(y) * size_t(width) * 3;
            for (int32_t rx = -Q; rx < Q; ++rx) {
                const int32_t x = MoonColumn(cx + rx, width, panorama);
                if (x < 0) continue;
                // r is the radius normalised to the disc, 0 at the centre and 1 at the rim.
                const float r = SqrtF(float(rx * rx + ry * ry)) / M;
                if (!(r < 1.0f)) continue;
                const float z = SqrtF(1.0f - r);
                const float nx = float(rx) / M, ny = float(ry) / M;
                const float t = nx * lx + ny * ly + z * lz;
                // Only points facing away from the light vector are drawn: that is the lit part of
                // the phase.
                if (!(t < 0.0f)) continue;
                const float nlen = SqrtF(nx * nx + ny * ny + z * z);
                // Shade from 0.01 at grazing light up to 1.0 when the light is fully aligned and z
                // = 1.
                const float s = -(t / (nlen * lightLen)) * z * 0.99f + 0.01f;
                // The texture spans the 2Q square, so its centre sits on the disc centre.
                const MP_Float3 c = MP_tex2D8intBilinear(float(tex.width) * (0.5f + 0.5f * float(rx) / float(Q)),
                                                         float(tex.height) * (0.5f + 0.5f * float(ry) / float(Q)),
                                                         tex.width, tex.height, tex.data);
                uint16_t* d = row + size_t(x) * 3;
                // Disc pixels are written, not added.
                d[0] = MP_ClampSample(c.x * col[0] * 65535.0f * s);
                d[1] = MP_ClampSample(c.y * col[1] * 65535.0f * s);
                d[2] = MP_ClampSample(c.z * col[2] * 65535.0f * s);
            }
        }
    });

    // Glow on top of the disc: rows cy - V .. cy + V - 1.
    const int32_t Vr = int32_t(G + 1.0f);
    // The glow is strongest at phase 0.5 (weight 1.5) and gone at phases 0 and 1.
    const float phaseWeight = (1.0f - 2.0f * std::fabs(phase - 0.5f)) * 1.5f;
    MP_ForStripes(int64_t(2) * Vr, [&](int32_t i0, int32_t i1) {
        for (int32_t i = i0; i < i1; ++i) {
            const int32_t ry = i - Vr, y = cy + ry;
            if (y < 0 || y >= height) continue;
            uint16_t* row = layer + size_t(y) * size_t(width) * 3;
            for (int32_t rx = -Vr; rx < Vr; ++rx) {
                const int32_t x = MoonColumn(cx + rx, width, panorama);
                if (x < 0) continue;
                const float q = SqrtF(float(rx) * float(rx) + float(ry) * float(ry)) / G;
                if (!(q < 1.0f)) continue;
                const float z = SqrtF(1.0f - q);
                const float nx = float(rx) / G, ny = float(ry) / G;
                const float t = nx * lx + ny * ly + z * lz;
                if (!(t < 0.0f)) continue;
                const float nlen = SqrtF(nx * nx + ny * ny + z * z);
                // The glow weight falls linearly to zero at its edge (q = 1), using the same
                // lighting term as the disc.
                const float w = phaseWeight * (1.0f - q) * (-(t / (nlen * lightLen)) * z * 0.99f + 0.01f);
                uint16_t* d = row + size_t(x) * 3;
                for (int ch = 0; ch < 3; ++ch) {
                    const float add = m * col[ch] * 65535.0f * 0.25f * w;
                    // Negative contributions are dropped and the sum saturates at 65535, so the
                    // glow only brightens the disc beneath it.
                    d[ch] = MP_ClampSample(float(d[ch]) + std::trunc(std::max(0.0f, add)));
                }
            }
        }
    });

    // The gain in 2.14 fixed point: k = 1 gives 16384.
    const int64_t k16 = int64_t(k * 16384.0f);
    auto effect = [&](int32_t x, int32_t y, MP_Color s) -> MP_Color {
        const uint16_t* l = layer + (size_t(y) * size_t(width) + size_t(x)) * 3;
        // Float form: the layer scaled by k is added and each channel capped at 1.
        return MP_Color{std::min(1.0f, s.r + k * float(l[0]) / 65535.0f),
                        std::min(1.0f, s.g + k * float(l[1]) / 65535.0f),
                        std::min(1.0f, s.b + k * float(l[2]) / 65535.0f)};
    };
    auto plainRow = [&](int32_t y, const uint16_t* s, uint16_t* d) {
        const uint16_t* l = layer + size_t(y) * size_t(width) * 3;
        for (size_t i = 0; i < size_t(width) * 3; ++i) {
            // Example: s = 40000, l = 30000, k = 1 give 16384 x 70000 >= 2^30, so the output
            // saturates at 65535. Below that, v >> 14 equals s + k x l.
            const int64_t v = 16384 * int64_t(s[i]) + k16 * int64_t(l[i]);
            d[i] = v >= (int64_t(1) << 30) ? 65535 : uint16_t(v >> 14);
        }
    };
    rc = frame.RunPixelPass(effect, plainRow);
    if (rc != MP_SUCCESS) return rc;
    return frame.Finish();
}
