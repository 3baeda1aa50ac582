// Effect kernels: chroma balance, image smoothing, colour clouds, pencil painting and warp. Built after MP_calc.cl (record, fetches,
// curve, blend, footprint helpers).
//
// Each kernel computes its CPU routine's formulas in the CPU routine's order so that the two
// paths give the same picture. Where the CPU reads a table the kernel evaluates the table's
// formula for the one entry it needs, at the same truncated index.
//
// The CPU routines are built without contracting a x b + c into one rounding; the same holds in
// this file (the default is restored at its end).
#pragma OPENCL FP_CONTRACT OFF

// --- Shared pieces of the effect kernels --------------------------------------------------

// Index of a 65,536-entry table for a value in sample units: trunc(v) within 0..65535 (NaN 0).
int MP_fxIndex(float v) {
    if (!(v > 0.0f)) return 0;
    return v >= 65535.0f ? 65535 : (int)v;
}

// The pixel's result: the layer blend with the source colour (a plain copy of the clamped
// effect when the mode is 0 and the opacity full, as the CPU's plain worker), then the sample.
void MP_fxWrite(__global ushort* d, size_t i, float3 src, float3 e, int mode, float opacity) {
    const float3 c = MP_calcLayerMethodOpacity(src, e, mode, opacity);
    d[i] = MP_unitToSample(c.x);
    d[i + 1] = MP_unitToSample(c.y);
    d[i + 2] = MP_unitToSample(c.z);
}

// --- Chroma balance -----------------------------------------------------------------------

#ifndef CL_DISABLE_PixelBalanceChroma
// Rows: 0 strength s = 0.1 p (NaN 0.5), 1 iterations 1 + trunc(19 p + 0.1), 2 gradation curve,
// 3 layer. Each iteration pulls the colour x toward grey along w = x^2 + 0.001 by
// s sqrt(max(0, (1 - L) / |w|^2)), floors the channels at 0.001, rescales them to the luminance
// (mixed with the colour by v = min(1, 15 L0)) and caps them at 1. The channels then pass the
// curve norm log(1 + x)^t (t = 10 (0.075 s iterations + 0.125), norm = 1 / log(2)^t) at the
// truncated sample index, rescaled to the channel sum, and fade in by the gradation curve at the
// pixel's truncated luminance index.
__kernel void MP_calcPixelBalanceChroma(uint sizex, uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;

    const float s = MP_sliderValue(params->p[0][0], 0.0f, 1.0f, 0.5f) * 0.1f;
    const int iterations = (int)(MP_sliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f) * 19.0f + 0.1f) + 1;
    float t = s * 1.5f * (float)iterations / 20.0f + 0.5f;
    t = t - 0.375f;
    t = t * 10.0f;
    const float norm = 1.0f / pow(log(2.0f), t);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;

    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    const float l0 = lr * c.x + lg * c.y + lb * c.z;
    const int gi = MP_fxIndex(l0 * 65535.0f);
    const float v = fmin(1.0f, 15.0f * l0);
    float x0 = c.x, x1 = c.y, x2 = c.z;
    for (int it = 0; it < iterations; ++it) {
        const float lx = lr * x0 + lg * x1 + lb * x2;
        const float w0 = x0 * x0 + 0.001f, w1 = x1 * x1 + 0.001f, w2 = x2 * x2 + 0.001f;
        const float n = (1.0f - lx) / (w0 * w0 + w1 * w1 + w2 * w2);
        const float k = s * sqrt(n > 0.0f ? n : 0.0f);
        float e0 = x0 - k * w0, e1 = x1 - k * w1, e2 = x2 - k * w2;
        e0 = 0.001f > e0 ? 0.001f : e0;
        e1 = 0.001f > e1 ? 0.001f : e1;
        e2 = 0.001f > e2 ? 0.001f : e2;
        const float le = lr * e0 + lg * e1 + lb * e2;
        const float q = le > 0.0f ? lx * v / le : 0.0f;
        const float y0 = e0 * q + x0 * (1.0f - v), y1 = e1 * q + x1 * (1.0f - v), y2 = e2 * q + x2 * (1.0f - v);
        x0 = 1.0f < y0 ? 1.0f : y0;
        x1 = 1.0f < y1 ? 1.0f : y1;
        x2 = 1.0f < y2 ? 1.0f : y2;
    }
    const float L0 = norm * pow(log(1.0f + (float)MP_fxIndex(x0 * 65535.0f) / 65535.0f), t);
    const float L1 = norm * pow(log(1.0f + (float)MP_fxIndex(x1 * 65535.0f) / 65535.0f), t);
    const float L2 = norm * pow(log(1.0f + (float)MP_fxIndex(x2 * 65535.0f) / 65535.0f), t);
    const float sum = L0 + L1 + L2;
    float3 o = (float3)(0.0f);
    if (sum > 0.0f) {
        const float r = (x0 + x1 + x2) / sum;
        o = (float3)(fmin(1.0f, L0 * r), fmin(1.0f, L1 * r), fmin(1.0f, L2 * r));
    }
    // The CPU's gradation table holds the curve at i x (1 / 65535).
    const float g = MP_cubicSplineFromCoefficients((float)gi * (1.0f / 65535.0f), params);
    const float3 e = (float3)(o.x * g + c.x * (1.0f - g), o.y * g + c.y * (1.0f - g), o.z * g + c.z * (1.0f - g));
    MP_fxWrite(dest, self, c, e, mode, opacity);
}
#endif

// --- The bilateral window of the smoothing effects ------------------------------------------
//
// Rows dy = -r..r, in row dy columns dx = -lx[dy]..lx[dy] (lx limited to 0..500), both on the
// loop step's grid, cut at the buffer exactly as the CPU walk cuts them (rows raised in whole
// steps to the first buffer row, in panorama mode the first buffer row itself; columns raised
// in whole steps, or all of them wrapped around in panorama mode), rows then columns. A
// neighbour weighs exp(-trunc(f (dx^2 + dy^2)) / 65535) with f = 65535 / (2 r^2) (the CPU's
// distance table) times 1 / (|dL| / 65535 + c) (its range table).

typedef struct {
    int r, step;
} MP_fxWindow;

// r = trunc(slider x 500 x previewscalingfactor x unit_kernel_multiplier) within 0..500 (the
// slider not limited to 0..1, NaN 0), step = r / trunc(cpu_loopstep_mulitplier) + loopstep (at
// least 1), r lowered to a multiple of the step and raised to at least 1.
MP_fxWindow MP_fxWindowOf(float slider, STRUCTTYPE params) {
    MP_fxWindow k;
    if (isnan(slider)) slider = 0.0f;
    const float v = slider * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    int r = !(v > 0.0f) ? 0 : (v >= 500.0f ? 500 : (int)v);
    const float m = params->cpu_loopstep_mulitplier;
    const int divisor = !(m > 1.0f) ? 1 : (m >= 2147483520.0f ? 2147483647 : (int)m);
    const long step = (long)(r / divisor) + (long)params->loopstep;
    k.step = (int)clamp(step, 1L, 2147483647L);
    if (r % k.step != 0) r -= r % k.step;
    k.r = clamp(r, 1, 500);
    return k;
}

// The CPU's distance table entry, its index taken in single precision as the CPU takes it.
float MP_fxGauss(float f, int dy, int dx) {
    const float v = f * (float)(dx * dx + dy * dy);
    const int i = v >= 65535.0f ? 65535 : (v > 0.0f ? (int)v : 0);
    return exp(-((float)i / 65535.0f));
}

// --- Image smoothing ----------------------------------------------------------------------

#ifndef CL_DISABLE_PixelImageSmooth
// Rows: 0 radius (x 500), 1 edge power k = 2 (0.999 p + 0.001), 2 gradation curve, 3 layer.
// Over the bilateral window (range constant 0.05) the weighted mean colour A and the weighted
// mean I of (|dL| / 65535)^k give per channel v = A (1 - I) + c I, faded in by the curve K at
// the pixel's luminance: v K + c (1 - K). A window that weighs nothing leaves the pixel.
__kernel void MP_calcPixelImageSmooth(uint sizex, uint sizey, __global const ushort* source,
                                      __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    const int pano = params->panoramamode != 0;

    const MP_fxWindow k = MP_fxWindowOf(params->p[0][0], params);
    const float f = 65535.0f / (2.0f * (float)k.r * (float)k.r);
    const float power = (MP_sliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f) * 0.999f + 0.001f) * 2.0f;

    const int L0 = (int)MP_planeLum(source, self, params);
    MP_ColourSum sum = {0.0f, 0.0f, 0.0f, 0.0f};
    float sp = 0.0f;
    const int y2 = MP_lastRow(y, k.r, h);
    for (int dy = MP_firstRow(y, k.r, k.step, pano); dy <= y2; dy += k.step) {
        const int lx = MP_rowHalfWidth(dy, MP_MAX_KERNEL_HEIGHT, params);
        const int x2 = MP_lastColumn(x, lx, w, pano);
        for (int dx = MP_firstColumn(x, lx, k.step, pano); dx <= x2; dx += k.step) {
            const size_t i = MP_pixelIndex(sizex, MP_wrapColumn(x + dx, w, pano), y + dy);
            const int d = (int)MP_planeLum(source, i, params) - L0;
            const float wt = MP_rangeWeight(d, 0.05f) * MP_fxGauss(f, dy, dx);
            MP_addWeighted(&sum, wt, source, i);
            // The CPU's power table entry (|d| / 65535)^k, here in single precision.
            const int a = abs(d);
            sp += wt * (a == 0 ? 0.0f : pow((float)a / 65535.0f, power));
        }
    }
    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    float3 e = c;
    if (sum.w > 0.0f) {
        const float inv = 1.0f / sum.w;
        const float3 A = (float3)(sum.r * inv * MP_INV65535, sum.g * inv * MP_INV65535, sum.b * inv * MP_INV65535);
        const float I = sp / sum.w;
        const float K = MP_cubicSplineFromCoefficients((float)L0 * (1.0f / 65535.0f), params);
        const float3 v = (float3)(A.x * (1.0f - I) + c.x * I, A.y * (1.0f - I) + c.y * I, A.z * (1.0f - I) + c.z * I);
        e = (float3)(v.x * K + c.x * (1.0f - K), v.y * K + c.y * (1.0f - K), v.z * K + c.z * (1.0f - K));
    }
    MP_fxWrite(dest, self, c, e, mode, opacity);
}
#endif

// --- Colour clouds --------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelColorClouds
// Rows: 0 radius (x 500), 1 detail exponent e = 0.05 + 1.95 p, 2 gradation curve, 3 layer. The
// pixel's float luminance l0 gives the index i0 = trunc(65535 l0); over the bilateral window
// (range 1 / (|L - i0| / 65535 + 0.01)) the weighted mean colour m and the weighted mean |L - i0|
// (as a fraction of 65535, x 32) give the detail D = ((mean)^e)^2 at its truncated index; the
// colour m (1 - D) + c D is rescaled to l0 (k = l0 / (L(e) + 0.001)), capped at 1 and faded in
// by the curve at i0.
__kernel void MP_calcPixelColorClouds(uint sizex, uint sizey, __global const ushort* source,
                                      __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    const int pano = params->panoramamode != 0;

    const MP_fxWindow k = MP_fxWindowOf(params->p[0][0], params);
    const float f = 65535.0f / (2.0f * (float)k.r * (float)k.r);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;

    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    const float l0 = lr * c.x + lg * c.y + lb * c.z;
    const int i0 = MP_fxIndex(l0 * 65535.0f);
    MP_ColourSum sum = {0.0f, 0.0f, 0.0f, 0.0f};
    float sd = 0.0f;
    const int y2 = MP_lastRow(y, k.r, h);
    for (int dy = MP_firstRow(y, k.r, k.step, pano); dy <= y2; dy += k.step) {
        const int lx = MP_rowHalfWidth(dy, MP_MAX_KERNEL_HEIGHT, params);
        const int x2 = MP_lastColumn(x, lx, w, pano);
        for (int dx = MP_firstColumn(x, lx, k.step, pano); dx <= x2; dx += k.step) {
            const size_t i = MP_pixelIndex(sizex, MP_wrapColumn(x + dx, w, pano), y + dy);
            const int d = (int)MP_planeLum(source, i, params) - i0;
            const float wt = MP_rangeWeight(d, 0.01f) * MP_fxGauss(f, dy, dx);
            MP_addWeighted(&sum, wt, source, i);
            sd += wt * (float)abs(d);
        }
    }
    float3 m = c;
    if (sum.w > 0.0f) {
        const float inv = 1.0f / sum.w;
        m = (float3)(sum.r * inv * MP_INV65535, sum.g * inv * MP_INV65535, sum.b * inv * MP_INV65535);
    }
    const float mean = sum.w > 0.0f ? sd / sum.w / 65535.0f : 0.0f;
    const int di = MP_fxIndex(fmin(65535.0f, mean * 32.0f * 65535.0f));
    // The CPU's detail table entry (pow in double where the device has it).
#ifdef cl_khr_fp64
    const double t = pow((double)di / 65535.0, 0.05 + 1.95 * (double)MP_sliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f));
    const float D = (float)(t * t);
#else
    const float t = pow((float)di / 65535.0f, 0.05f + 1.95f * MP_sliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f));
    const float D = t * t;
#endif
    const float3 ec = (float3)(m.x * (1.0f - D) + c.x * D, m.y * (1.0f - D) + c.y * D, m.z * (1.0f - D) + c.z * D);
    const float kl = l0 / (lr * ec.x + lg * ec.y + lb * ec.z + 0.001f);
    const float g = MP_cubicSplineFromCoefficients((float)i0 * (1.0f / 65535.0f), params);
    const float3 e = (float3)(fmin(1.0f, ec.x * kl) * g + c.x * (1.0f - g), fmin(1.0f, ec.y * kl) * g + c.y * (1.0f - g),
                              fmin(1.0f, ec.z * kl) * g + c.z * (1.0f - g));
    MP_fxWrite(dest, self, c, e, mode, opacity);
}
#endif

// --- Pencil painting ----------------------------------------------------------------------

#ifndef CL_DISABLE_PixelPencilPaint
// Rows: 0 edge exponent (x = 1 - (0.16 p + 0.74) + 0.001), 1 stroke exponent (s = 0.5 (1 - p) +
// 0.4), 2 gradation curve, 3 layer. Reach r = trunc(25 x previewscalingfactor x
// unit_kernel_multiplier) within 2..500 (both factors limited to 0..16); rows -r..r cut at the
// buffer, row j spanning lx[j] columns (cut at the edges or wrapped in panorama mode), every
// sample. m = mean of (|g - g0| / 65535)^x over the grey map, t = 1.66666 (m - 0.4), u = t^s at
// its truncated index (0 for t < 0), A = curve at g0: each channel becomes c (1 - A) + (1 - u) A.
__kernel void MP_calcPixelPencilPaint(uint sizex, uint sizey, __global const ushort* source,
                                      __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    const int pano = params->panoramamode != 0;

    const float psf = MP_sliderValue(params->previewscalingfactor, 0.0f, 16.0f, 0.0f);
    const float ukm = MP_sliderValue(params->unit_kernel_multiplier, 0.0f, 16.0f, 0.0f);
    const float rv = psf * 25.0f * ukm;
    const int r = !(rv > 2.0f) ? 2 : (rv >= 500.0f ? 500 : (int)rv);
    const float ex = 1.0f - (MP_sliderValue(params->p[0][0], 0.0f, 1.0f, 0.0f) * 0.16f + 0.74f) + 0.001f;
    const float st = (1.0f - MP_sliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f)) * 0.5f + 0.4f;

    const int g0 = (int)MP_planeLum(source, self, params);
    float sum = 0.0f;
    int n = 0;
    const int j0 = max(-r, -y), j1 = min(r, h - 1 - y);
    for (int j = j0; j <= j1; ++j) {
        const int hw = MP_rowHalfWidth(j, MP_MAX_KERNEL_HEIGHT, params);
        const size_t row = (size_t)(y + j) * sizex;
        const int i0 = pano ? -hw : max(-hw, -x), i1 = pano ? hw : min(hw, w - 1 - x);
        for (int i = i0; i <= i1; ++i) {
            const size_t q = (row + (size_t)MP_wrapColumn(x + i, w, pano)) * 3;
            const int a = abs((int)MP_planeLum(source, q, params) - g0);
            // The CPU's power table entry (|d| / 65535)^x as the table holds it (double where the
            // device has it): u = t^s at the truncated mean is steep near 0, so the mean must
            // keep the CPU's bits for the index not to move.
#ifdef cl_khr_fp64
            sum += a == 0 ? 0.0f : (float)pow((double)a / 65535.0, (double)ex);
#else
            sum += a == 0 ? 0.0f : pow((float)a / 65535.0f, ex);
#endif
        }
        n += i1 - i0 + 1;
    }
    const float m = sum / (float)n;
    const float t = (m - 0.4f) * 1.66666f;
    float u = 0.0f;
    if (!(t < 0.0f)) {
        const int qi = MP_fxIndex(t * 65535.0f);
#ifdef cl_khr_fp64
        u = (float)pow((double)qi / 65535.0, (double)st);
#else
        u = pow((float)qi / 65535.0f, st);
#endif
    }
    const float A = MP_cubicSplineFromCoefficients((float)g0 * (1.0f / 65535.0f), params);
    if (!(mode > 0 || opacity < 1.0f)) {
        // The plain worker works in sample units.
        const float k = (1.0f - u) * 65535.0f * A;
        for (int c = 0; c < 3; ++c) {
            const float v = (float)source[self + c] * (1.0f - A) + k;
            dest[self + c] = !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : (ushort)v);
        }
        return;
    }
    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    const float k = (1.0f - u) * A;
    const float3 e = (float3)(c.x * (1.0f - A) + k, c.y * (1.0f - A) + k, c.z * (1.0f - A) + k);
    MP_fxWrite(dest, self, c, e, mode, opacity);
}
#endif

// --- Warp ---------------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelWarp
// sqrt as the CPU takes it (in double, rounded to float: the correctly rounded root).
float MP_fxSqrt(float v) {
#ifdef cl_khr_fp64
    return (float)sqrt((double)v);
#else
    return sqrt(v);
#endif
}

// trunc(v) of a float, NaN 0, limited to the int range.
int MP_fxTruncInt(float v) {
    if (isnan(v)) return 0;
    if (v >= 2147483520.0f) return 2147483647;
    if (v <= -2147483648.0f) return (int)0x80000000;
    return (int)v;
}

// Rows: 0 ray length t = max(1, trunc(500 p + 1)), 1 glow, 2 centre (columns 0, 1, as parts of
// the width and height, inside the picture), 3 effect curve over luminance, 4 layer. A whole
// picture run (the ray reaches anywhere): pixel (x, y) at distance d from the centre averages
// P = max(1, trunc(d t / diagonal)) samples, itself and P - 1 points each moving 0.003 t / P of
// the remaining way to the centre (truncated, clamped to the picture); with the mean ca the
// channel becomes v (glow min(1, 0.707 (c^2 + ca^2)) + (1 - glow) ca) + (1 - v) c, v the curve
// at the pixel's truncated luminance index.
__kernel void MP_calcPixelWarp(uint sizex, uint sizey, __global const ushort* source, __global ushort* dest,
                               STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[4][0];
    const float opacity = params->p[4][1] * 0.01f;

    const float L = MP_sliderValue(params->p[0][0], 0.0f, 1.0f, 0.0f) * 500.0f + 1.0f;
    const int t = max(1, MP_fxTruncInt(L));
    const float glow = MP_sliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f);
    const float cx = fmin(MP_sliderValue(params->p[2][0], 0.0f, 1.0f, 0.0f) * (float)w, (float)(w - 1));
    const float cy = fmin(MP_sliderValue(params->p[2][1], 0.0f, 1.0f, 0.0f) * (float)h, (float)(h - 1));
    const float D = MP_fxSqrt((float)w * (float)w + (float)h * (float)h);
    const float ratio = (float)t / D;

    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    const float lum = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
    const float ex = cx - (float)x, ey = cy - (float)y;
    const float dist = MP_fxSqrt(ex * ex + ey * ey);
    const int P = max(1, MP_fxTruncInt(dist * ratio));
    const float step = 0.003f * (float)t / (float)P;
    int sr = source[self], sg = source[self + 1], sb = source[self + 2];
    float px = (float)x, py = (float)y;
    for (int i = 1; i < P; ++i) {
        px = px + step * (cx - px);
        py = py + step * (cy - py);
        const int ix = clamp(MP_fxTruncInt(px), 0, w - 1), iy = clamp(MP_fxTruncInt(py), 0, h - 1);
        const size_t q = ((size_t)iy * sizex + (size_t)ix) * 3;
        sr += source[q];
        sg += source[q + 1];
        sb += source[q + 2];
    }
    const float n = 65535.0f * (float)P;
    const float3 ca = (float3)((float)sr / n, (float)sg / n, (float)sb / n);
    const int vi = clamp(MP_fxTruncInt(lum * 65535.0f), 0, 65535);
    const float v = MP_cubicSplineFromCoefficients((float)vi * (1.0f / 65535.0f), params);
    const float3 cg = (float3)(fmin(1.0f, 0.707f * (c.x * c.x + ca.x * ca.x)), fmin(1.0f, 0.707f * (c.y * c.y + ca.y * ca.y)),
                               fmin(1.0f, 0.707f * (c.z * c.z + ca.z * ca.z)));
    const float3 cm = (float3)(glow * cg.x + (1.0f - glow) * ca.x, glow * cg.y + (1.0f - glow) * ca.y,
                               glow * cg.z + (1.0f - glow) * ca.z);
    const float3 e = (float3)(v * cm.x + (1.0f - v) * c.x, v * cm.y + (1.0f - v) * c.y, v * cm.z + (1.0f - v) * c.z);
    MP_fxWrite(dest, self, c, e, mode, opacity);
}
#endif

#pragma OPENCL FP_CONTRACT ON
