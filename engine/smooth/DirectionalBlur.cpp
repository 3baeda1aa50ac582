// Directional blurs and directional sharpen along a line the user draws over the picture.
// DirBlur and DirSharpen average the source along a segment through each pixel, parallel to the
// line and a quarter of its length; HorBlur and VerBlur use a horizontal or vertical box blur
// whose radius follows the line's extent. A luminance curve decides how much each pixel takes.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/blocks/Spline.h"
#include "engine/imaging/Blur.h"
#include "engine/smooth/LensBlur.h"

namespace {

constexpr float kGlow = 0.707f;

// A pixel coordinate from a float position, truncated toward zero; positions far outside any
// picture are held where the conversion is defined.
int32_t Trunc(float v) {
    if (!(v > -1.0e9f)) return -1000000000;
    if (!(v < 1.0e9f)) return 1000000000;
    return int32_t(v);
}

// The luminance curve of row 2 at the pixel's luminance.
struct Curve {
    std::vector<float> table;
    float lumr, lumg, lumb;
    float operator()(MP_Color s) const {
        const float lum = lumr * s.r + lumg * s.g + lumb * s.b;
        return table[size_t(MP_SampleIndex(lum * 65535.0f))];
    }
};

bool MakeCurve(Curve& c, const MP_Params* params) {
    try {
        c.table.assign(65536, 0.0f);
    } catch (const std::bad_alloc&) {
        return false;
    }
    c.lumr = params->lumr;
    c.lumg = params->lumg;
    c.lumb = params->lumb;
    MP_MT_FillGradationTable(c.table.data(), params, 2);
    return true;
}

// Glow and curve of the blurs: m = a (1 - G) + min(1, (a^2 + s^2) 0.707) G, e = v m + (1 - v) s.
inline float GlowMix(float a, float s, float G, float v) {
    const float g = std::min(1.0f, (a * a + s * s) * kGlow);
    const float m = a * (1.0f - G) + g * G;
    return v * m + (1.0f - v) * s;
}

// The samples of a line that stays on one picture row (no vertical step) without stepping
// sample by sample. The float position grows by the same float step as in the one-by-one walk;
// while the position and its next sum stay inside one binade [2^(e-1), 2^e), every addition
// rounds to the binade's grid of spacing u, so each step adds the same d = the step rounded to a
// multiple of u (no tie can occur unless the step is an odd multiple of u / 2, which takes the
// one-by-one addition). Such a stretch of positions is a + j d exactly (a double holds it), and
// its truncated columns are a run of neighbouring columns with a column skipped or repeated
// wherever a + j (d - 1) passes a whole number. The positions depend on the pixel's column only,
// so each worker finds a column's runs once and adds them on every row from the row's running
// sums. The sums are integers, so they do not depend on the order of the additions: the same
// bytes as the one-by-one walk.
inline double Pow2(int e) { return std::bit_cast<double>(uint64_t(1023 + e) << 52); }

// Columns c0 .. c1 - 1, each taken `times` times.
struct ColumnRun {
    int32_t c0, c1;
    uint32_t times;
};

// Columns floor(a + j d), j = 0 .. count - 1 (a >= 1), handed to emit as runs.
template <class Emit>
void StretchRuns(double a, double d, int32_t count, Emit&& emit) {
    const double s = std::floor(d + 0.5);
    const double eps = d - s;
    if ((s != 1.0 && s != -1.0) || std::fabs(eps) >= 0.5 || count < 4) {
        for (int32_t j = 0; j < count; ++j) {
            const int32_t c = int32_t(a + double(j) * d);
            emit(ColumnRun{c, c + 1, 1});
        }
        return;
    }
    // Column j = s j + h_j with h_j = floor(a + j eps): runs of equal h are neighbouring columns.
    const double inv = eps != 0.0 ? 1.0 / eps : 0.0;  // candidates only: checked below
    int32_t j = 0;
    while (j < count) {
        const double h = std::floor(a + double(j) * eps);
        int32_t jb = count;
        if (eps != 0.0) {
            const double c = eps > 0.0 ? (h + 1.0 - a) * inv : (h - a) * inv + 1.0;
            jb = int32_t(std::clamp(c, double(j + 1), double(count)));
            while (jb > j + 1 && std::floor(a + double(jb - 1) * eps) != h) --jb;
            while (jb < count && std::floor(a + double(jb) * eps) == h) ++jb;
        }
        const int32_t H = int32_t(h);
        if (s > 0.0)
            emit(ColumnRun{j + H, jb + H, 1});
        else
            emit(ColumnRun{H - jb + 1, H - j + 1, 1});
        j = jb;
    }
}

// The columns of the n samples from position p0 on, step inc (in float, as the one-by-one walk),
// on a row `width` wide: positions left of column 1 read column 0, those at or beyond the row's
// end its last column. `clamped` tells whether any position lay outside 0 .. width.
template <class Emit>
void LineRuns(float p0, float inc, int32_t n, int32_t width, Emit&& emit, bool& clamped) {
    float p = p0;
    int32_t k = 0;
    uint32_t first = 0, last = 0;
    clamped = false;
    const float end = float(width);
    while (k < n) {
        if (!(p >= 1.0f && p < end)) {
            clamped = clamped || !(p >= 0.0f && p < end);
            ++(p < 1.0f ? first : last);
            p += inc;
            ++k;
            continue;
        }
        // p in [2^(e-1), 2^e): binade bounds and grid step from the float's exponent bits.
        const int e = int((std::bit_cast<uint32_t>(p) >> 23) & 0xFF) - 126;
        const double A = Pow2(e - 1), B = Pow2(e), u = Pow2(e - 24);
        const double t = double(inc) * Pow2(24 - e);  // inc / u, exact
        int32_t count = 1;
        double d = 0.0;
        if (t - std::floor(t) != 0.5) {
            d = std::floor(t + 0.5) * u;  // not a tie: the nearest multiple
            // Step j (from position p + j d) stays in the binade, with a margin of one grid
            // step against the double rounding of the sum.
            const double lo = A + u, hi = B - u, p1 = double(p) + double(inc);
            auto inside = [&](int32_t j) {
                const double v = p1 + double(j) * d;
                return v >= lo && v < hi;
            };
            const int32_t steps = n - 1 - k;
            if (steps > 0 && inside(0)) {
                // The first step that leaves, from the bound it moves to.
                int32_t J = steps;
                if (d > 0.0)
                    J = int32_t(std::clamp((hi - p1) / d + 1.0, 1.0, double(steps)));
                else if (d < 0.0)
                    J = int32_t(std::clamp((lo - p1) / d + 1.0, 1.0, double(steps)));
                while (J > 1 && !inside(J - 1)) --J;
                while (J < steps && inside(J)) ++J;
                count = J + 1;
            }
        }
        if (d > 0.0 && double(p) + double(count - 1) * d >= double(end)) {
            // Only the positions before the row's end; the rest are counted one by one.
            int32_t J = int32_t(std::clamp((double(end) - double(p)) / d + 1.0, 1.0, double(count)));
            while (J > 1 && double(p) + double(J - 1) * d >= double(end)) --J;
            while (J < count && double(p) + double(J) * d < double(end)) ++J;
            count = J;
        }
        StretchRuns(double(p), d, count, emit);
        k += count;
        if (k < n) p = float(double(p) + double(count - 1) * d) + inc;
    }
    if (first) emit(ColumnRun{0, 1, first});
    if (last) emit(ColumnRun{width - 1, width, last});
}

// A worker's runs per column of one pass, found when a column is first asked for; columns with
// more runs than kMaxRuns are found anew each time (a step far from one column).
class ColumnRunCache {
public:
    static constexpr int32_t kMaxRuns = 24;
    struct Entry {
        int32_t at = -1, count = 0;  // runs[at .. at + count - 1]; at = -1 not yet found, -2 too many
        bool clamped = false;
    };
    static ColumnRunCache* For(uint64_t pass, int32_t width) {
        thread_local ColumnRunCache cache;
        if (cache.m_pass != pass) {
            cache.m_pass = 0;
            try {
                cache.m_entries.assign(size_t(width), Entry{});
                cache.m_runs.clear();
            } catch (const std::bad_alloc&) {
                return nullptr;
            }
            cache.m_pass = pass;
        }
        return &cache;
    }
    Entry& At(int32_t x) { return m_entries[size_t(x)]; }
    const ColumnRun* Runs(const Entry& e) const { return m_runs.data() + e.at; }
    // Appends the column's runs; false (entry marked) when there are too many or no memory.
    template <class Find>
    bool Fill(Entry& e, Find&& find) {
        const size_t at = m_runs.size();
        bool fits = true;
        try {
            find([&](const ColumnRun& r) {
                if (m_runs.size() - at >= size_t(kMaxRuns)) fits = false;
                else m_runs.push_back(r);
            }, e.clamped);
        } catch (const std::bad_alloc&) {
            fits = false;
        }
        if (!fits) {
            m_runs.resize(at);
            e.at = -2;
            return false;
        }
        e.at = int32_t(at);
        e.count = int32_t(m_runs.size() - at);
        return true;
    }

private:
    uint64_t m_pass = 0;
    std::vector<Entry> m_entries;
    std::vector<ColumnRun> m_runs;
};

// Reads the source along the segment through (x, y); a = the channel means x 1/65535.
struct LineSampler {
    MP_LineSampling line;
    const uint16_t* src;
    int32_t width, height;
    bool panorama;
    // Lines on one row, long enough to gain: the columns' runs and the rows' running sums, made
    // once per worker.
    bool rowRuns = false;
    uint64_t pass = MP_NextRowPassId();

    LineSampler(const MP_LineSampling& l, const uint16_t* s, int32_t w, int32_t h, bool pano)
        : line(l), src(s), width(w), height(h), panorama(pano),
          rowRuns(l.incY == 0.0f && l.samples >= 16 && l.incX != 0.0f) {}

    const uint32_t* RowPrefix(int32_t sy) const {
        return MP_ThreadRow<uint32_t>::Row(pass, sy, size_t(width + 1) * 3, [&](uint32_t* out) {
            const uint16_t* q = src + size_t(sy) * size_t(width) * 3;
            uint32_t acc[3] = {0, 0, 0};
            for (size_t i = 0; i <= size_t(width); ++i) {
                for (int c = 0; c < 3; ++c) out[3 * i + c] = acc[c];
                if (i < size_t(width))
                    for (int c = 0; c < 3; ++c) acc[c] += q[3 * i + c];  // modulo 2^32 like the sums
            }
        });
    }

    // The sums of the pixel's samples from the row's running sums; false when the pixel walks.
    bool RunSums(int32_t x, int32_t y, float px, float py, bool interior, uint32_t sum[3]) const {
        if (!rowRuns || (!interior && panorama)) return false;
        const int32_t sy = interior ? Trunc(py) : std::clamp(Trunc(py), 0, height - 1);
        const uint32_t* P = RowPrefix(sy);
        ColumnRunCache* cache = P ? ColumnRunCache::For(pass, width) : nullptr;
        if (!cache) return false;
        auto add = [&](const ColumnRun& r) {
            for (int c = 0; c < 3; ++c)
                sum[c] += r.times * (P[3 * size_t(r.c1) + size_t(c)] - P[3 * size_t(r.c0) + size_t(c)]);
        };
        auto find = [&](auto&& emit, bool& clamped) { LineRuns(px, line.incX, line.samples, width, emit, clamped); };
        ColumnRunCache::Entry& e = cache->At(x);
        if (e.at == -1) cache->Fill(e, find);
        // Inside the picture the walk reads without a border test: a position outside the row
        // (not expected) is left to it.
        if (interior && e.clamped) return false;
        if (e.at >= 0) {
            const ColumnRun* r = cache->Runs(e);
            for (int32_t i = 0; i < e.count; ++i) add(r[i]);
            return true;
        }
        uint32_t own[3] = {0, 0, 0};
        bool clamped = false;
        LineRuns(px, line.incX, line.samples, width, [&](const ColumnRun& r) {
            for (int c = 0; c < 3; ++c)
                own[c] += r.times * (P[3 * size_t(r.c1) + size_t(c)] - P[3 * size_t(r.c0) + size_t(c)]);
        }, clamped);
        if (interior && clamped) return false;
        for (int c = 0; c < 3; ++c) sum[c] += own[c];
        return true;
    }

    MP_Color Mean(int32_t x, int32_t y) const {
        float px = float(x) - line.halfX, py = float(y) - line.halfY;
        // Whole segment at least two pixels inside: no border test (same samples).
        const float ex = float(x) + line.halfX, ey = float(y) + line.halfY;
        const bool interior = Trunc(px) >= 2 && Trunc(px) <= width - 3 && Trunc(ex) >= 2 && Trunc(ex) <= width - 3 &&
                              Trunc(py) >= 2 && Trunc(py) <= height - 3 && Trunc(ey) >= 2 && Trunc(ey) <= height - 3;
        uint32_t sum[3] = {0, 0, 0};
        const bool done = RunSums(x, y, px, py, interior, sum);
        for (int32_t k = 0; k < line.samples && !done; ++k) {
            int32_t sx = Trunc(px), sy = Trunc(py);
            px += line.incX;
            py += line.incY;
            if (!interior) {
                if (sx < 0 || sx >= width) {
                    if (panorama) {
                        sx %= width;  // one width for every segment the line can draw, by modulo beyond
                        if (sx < 0) sx += width;
                    } else {
                        sx = std::clamp(sx, 0, width - 1);
                    }
                }
                sy = std::clamp(sy, 0, height - 1);
            }
            const uint16_t* p = src + (size_t(sy) * size_t(width) + size_t(sx)) * 3;
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
        return MP_Color{float(sum[0]) * line.add / 65535.0f, float(sum[1]) * line.add / 65535.0f,
                        float(sum[2]) * line.add / 65535.0f};
    }
};

float Slider(float v) { return MP_SliderValue(v, 0.0f, 1.0f, 0.0f); }

// DirBlur and DirSharpen: rows 0 amount, 1 line, 2 curve, 3 layer, 4 geometry.
int32_t LineOperator(bool sharpen, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                     int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float amount = Slider(params->p[0][0]);
    Curve curve;
    std::vector<float> power;
    try {
        if (sharpen) power.resize(65536);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 1;
    rows.outputBlock = true;  // samples come from around the pixel; the source may be dst
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    if (!MakeCurve(curve, frame.Params())) return MP_OUTOFMEMORY;
    if (sharpen)
        MP_ForTable([&](int32_t i0, int32_t i1) {
            for (int32_t i = i0; i < i1; ++i) power[size_t(i)] = float(std::pow(double(i) / 65535.0, 0.65));
        });

    const LineSampler sampler{MP_ReadLineSampling(params, width, height), src, width, height,
                              MP_UI_GetPanoramaMode() != 0};
    const float* C = power.data();
    auto blur = [&](int32_t x, int32_t y, MP_Color s) {
        const MP_Color a = sampler.Mean(x, y);
        const float v = curve(s);
        return MP_Color{GlowMix(a.r, s.r, amount, v), GlowMix(a.g, s.g, amount, v), GlowMix(a.b, s.b, amount, v)};
    };
    auto push = [&](float a, float s, float v) {
        const float q = C[size_t(std::min(65535, MP_SampleIndex(std::fabs(a - s) * 65535.0f)))];
        const float h = s <= a ? s - q : s + q;
        const float m = amount * h + (1.0f - amount) * s;
        return v * m + (1.0f - v) * s;
    };
    auto sharp = [&](int32_t x, int32_t y, MP_Color s) {
        const MP_Color a = sampler.Mean(x, y);
        const float v = curve(s);
        return MP_Color{push(a.r, s.r, v), push(a.g, s.g, v), push(a.b, s.b, v)};
    };
    if (!sharpen) {
        if (int32_t rc = frame.RunPixelPass(blur); rc != MP_SUCCESS) return rc;
        return frame.Finish();
    }
    // One worker for the sharpen: the layer and geometry path for every pixel.
    const MP_BlendSettings blend = frame.BlendSettings();
    uint16_t* out = frame.Output();
    const size_t row = size_t(width) * 3;
    MP_ForBlocks(height, 1, [&](int32_t y0, int32_t y1) {
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = 0; x < width; ++x)
                MP_BlendPixel(blend, x, y, src + size_t(y) * row + 3 * size_t(x), out + size_t(y) * row + 3 * size_t(x),
                              sharp);
    });
    return frame.Finish();
}

// HorBlur and VerBlur: the blurred copy is made first; the workers write the destination.
int32_t BoxOperator(bool horizontal, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                    int32_t dstBytesPerPixel, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float G = Slider(params->p[0][0]);
    const int32_t r = MP_DirectionalBoxRadius(params, horizontal, width, height);
    MP_LargeBuffer<uint16_t> blurred;
    if (r >= 1) {
        blurred = MP_AllocateLargeBuffer<uint16_t>(size_t(width) * size_t(height) * 3);
        if (!blurred) return MP_OUTOFMEMORY;
    }
    Curve curve;
    MP_OperatorRows rows;
    rows.layerRow = 3;
    rows.geometryRow = 4;
    rows.progressStep = 1;
    MP_DriverFrame frame(width, height, src, dst, dstBytesPerPixel, params, rows);
    if (int32_t rc = frame.Begin(); rc != MP_SUCCESS) return rc;
    if (!MakeCurve(curve, frame.Params())) return MP_OUTOFMEMORY;
    if (blurred) {
        const int rc = horizontal ? MP_MT_BlurRGB48BufferHorizontal(r, width, height, src, blurred.get())
                                  : MP_MT_BlurRGB48BufferVertical(r, width, height, src, blurred.get());
        if (rc != MP_SUCCESS) return MP_OUTOFMEMORY;
    }
    const uint16_t* B = blurred ? blurred.get() : src;
    auto effect = [&](int32_t x, int32_t y, MP_Color s) {
        const MP_Color a = MP_SourceColor(B + (size_t(y) * size_t(width) + size_t(x)) * 3);
        const float v = curve(s);
        return MP_Color{GlowMix(a.r, s.r, G, v), GlowMix(a.g, s.g, G, v), GlowMix(a.b, s.b, G, v)};
    };
    if (int32_t rc = frame.RunPixelPass(effect); rc != MP_SUCCESS) return rc;
    return frame.Finish();
}

}  // namespace

MP_LineSampling MP_ReadLineSampling(const MP_Params* params, int32_t width, int32_t height) {
    auto coord = [](float v, int32_t size) {
        const float c = v * float(size);
        return std::isfinite(c) ? std::clamp(c, -1.0e7f, 1.0e7f) : 0.0f;
    };
    const float x1 = coord(params->p[1][0], width), y1 = coord(params->p[1][1], height);
    const float x2 = coord(params->p[1][2], width), y2 = coord(params->p[1][3], height);
    const float dx = x2 - x1, dy = y2 - y1;
    MP_LineSampling s;
    const float qx = dx / 4.0f, qy = dy / 4.0f;
    const int32_t L0 = int32_t(std::sqrt(qx * qx + qy * qy));
    int32_t step = int32_t(std::pow(std::max(float(L0) - 1000.0f, 0.0f), 0.125f));
    step = std::max(step, 1);
    float ps = params->previewscalingfactor;
    if (!(ps > 0.0f)) ps = 0.0f;
    ps = std::min(ps, 1.0f);
    const int32_t maxlen = int32_t(ps * 500.0f);
    const int32_t L = std::max(std::min(L0, maxlen), 1);
    s.samples = (L + step - 1) / step;
    s.add = float(step) / float(L);
    s.incX = qx * s.add;
    s.incY = qy * s.add;
    s.halfX = dx / 8.0f;
    s.halfY = dy / 8.0f;
    return s;
}

int32_t MP_DirectionalBoxRadius(const MP_Params* params, bool horizontal, int32_t width, int32_t height) {
    const float a = horizontal ? params->p[1][0] * float(width) : params->p[1][1] * float(height);
    const float b = horizontal ? params->p[1][2] * float(width) : params->p[1][3] * float(height);
    const float r = std::fabs(b - a) * 0.125f;
    if (!(r >= 0.0f)) return 0;
    // The box pass limits the radius to the picture side.
    return int32_t(std::min(r, float(horizontal ? width : height)));
}

int32_t MP_calcPixelDirBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                            int32_t dstBytesPerPixel, MP_Params* params) {
    return LineOperator(false, width, height, src, dst, dstBytesPerPixel, params);
}

int32_t MP_calcPixelDirSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                               int32_t dstBytesPerPixel, MP_Params* params) {
    return LineOperator(true, width, height, src, dst, dstBytesPerPixel, params);
}

int32_t MP_calcPixelHorBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                            int32_t dstBytesPerPixel, MP_Params* params) {
    return BoxOperator(true, width, height, src, dst, dstBytesPerPixel, params);
}

int32_t MP_calcPixelVerBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                            int32_t dstBytesPerPixel, MP_Params* params) {
    return BoxOperator(false, width, height, src, dst, dstBytesPerPixel, params);
}
