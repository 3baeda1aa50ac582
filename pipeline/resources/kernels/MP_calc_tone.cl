// Tone kernels: chromatic aberration, local white balance and enhance. Built after MP_calc.cl
// (record, fetches, curve, blend, footprint helpers).
//
// Each kernel computes its CPU routine's formulas in the CPU routine's order, so that the two
// paths give the same picture: the window walk (rows on the step grid, columns clipped or
// wrapped in panorama mode), the 16-bit luminance plane, the spatial weight
// exp(-trunc(x (kx^2 + ky^2)) / 65535), the luminance-difference weights, the index
// truncations and the final conversion trunc(v x 65535) of the exact product. Where the CPU
// reads a table the kernel evaluates the table's formula for the one entry it needs.
//
// The CPU routines are built without contracting a x b + c into one rounding; the same holds in
// this file (the default is restored at its end).
#pragma OPENCL FP_CONTRACT OFF

// Largest reach of the chromatic aberration's radius slider, and of the white balance and
// enhance windows.
#ifndef MP_MAX_CA_KERNELSIZE
#define MP_MAX_CA_KERNELSIZE 30
#endif
#ifndef MP_MAX_WH_KERNELSIZE
#define MP_MAX_WH_KERNELSIZE 500
#endif
#ifndef MP_MAX_EH_KERNELSIZE
#define MP_MAX_EH_KERNELSIZE 500
#endif

// --- Shared pieces of the tone kernels ----------------------------------------------------

// trunc(v) limited to lo..hi (NaN gives lo), without an out-of-range conversion.
int MP_tnTrunc(float v, int lo, int hi) {
    if (!(v > (float)lo)) return lo;
    if (v >= (float)hi) return hi;
    return (int)v;
}

// A value already in sample units: clamped to 0..65535 (NaN gives 0), truncated.
ushort MP_tnClampSample(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return (ushort)v;
}

void MP_tnWriteUnit(__global ushort* d, size_t i, float3 c) {
    d[i] = MP_unitToSample(c.x);
    d[i + 1] = MP_unitToSample(c.y);
    d[i + 2] = MP_unitToSample(c.z);
}

// The radius and step of a window operator: r = trunc(slider x scale x previewscalingfactor x
// unit_kernel_multiplier) within 0..500, step = r / trunc(cpu_loopstep_mulitplier) + loopstep
// (at least 1), r lowered to a multiple of the step and raised to at least 1.
typedef struct {
    int r, step, lxLimit;
} MP_tnReach;

// The widest row a window may reach: the runner's lx_max, at least the radius, at most 500.
int MP_tnLxLimit(int r, STRUCTTYPE params) {
    return clamp(max(r, (int)params->lx_max), 1, MP_MAX_KERNEL_HEIGHT);
}

MP_tnReach MP_tnReachOf(float slider, float scale, STRUCTTYPE params) {
    MP_tnReach k;
    const float v = slider * scale * params->previewscalingfactor * params->unit_kernel_multiplier;
    int r = !(v > 0.0f) ? 0 : (v >= (float)MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : (int)v);
    const float m = params->cpu_loopstep_mulitplier;
    const int divisor = !(m > 1.0f) ? 1 : (m >= 2147483520.0f ? 2147483647 : (int)m);
    const long step = (long)(r / divisor) + (long)params->loopstep;
    k.step = (int)clamp(step, 1L, 2147483647L);
    if (r % k.step != 0) r -= r % k.step;
    k.r = max(1, r);
    k.lxLimit = MP_tnLxLimit(k.r, params);
    return k;
}

// The spatial weight of tap (ky, kx): exp(-i / 65535) with i = min(65535, trunc(xs (kx^2 +
// ky^2))), the product taken exactly.
float MP_tnDistanceWeight(float xs, int ky, int kx) {
    const float n = (float)(kx * kx + ky * ky);
    const float p = xs * n;
    const int i = p >= 65536.0f ? 65535 : min(65535, MP_truncProduct(xs, n));
    return exp(-((float)i / 65535.0f));
}

// The weight of a luminance difference d (16-bit units): 1 / (|d| / 65535 + floor).
float MP_tnLumWeight(int d, float floorValue) {
    return 1.0f / ((float)abs(d) * MP_INV65535 + floorValue);
}

// Whether the record asks for the blending worker (no selective geometry reaches a kernel).
bool MP_tnBlending(int mode, float opacity) { return mode > 0 || opacity < 1.0f; }

// --- Chromatic aberration -----------------------------------------------------------------

#ifndef CL_DISABLE_PixelChromaticAberration
// Rows: 0 radius (x 30), 1 strength (power = 20 p), 2 layer. Every neighbour weighs by its flat
// spatial weight and by 1 / (|dL| / 65535 + 0.05); the weighted mean colour difference m gives
// s = clamp((m - 0.02) power, 0, 1), and the pixel is mixed by s toward the grey of its
// luminance.
__kernel void MP_calcPixelChromaticAberration(uint sizex, uint sizey, __global const ushort* source,
                                              __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[2][0];
    const float opacity = params->p[2][1] * 0.01f;
    const int pano = params->panoramamode == 1;

    const float radius = MP_sliderValue(params->p[0][0], 0.0f, 1.0f, 0.0f) * (float)MP_MAX_CA_KERNELSIZE *
                         MP_sliderValue(params->previewscalingfactor, 0.0f, 1.0f, 1.0f) *
                         MP_sliderValue(params->unit_kernel_multiplier, 0.0f, 16.0f, 0.5f);
    MP_tnReach k;
    k.r = clamp(MP_tnTrunc(radius, 0, MP_MAX_KERNEL_HEIGHT), 1, MP_MAX_KERNEL_HEIGHT);
    k.step = 1;
    k.lxLimit = MP_tnLxLimit(k.r, params);
    const float xs = 1.0f / (float)(k.r * k.r);
    const float power = 20.0f * MP_sliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f);

    const int R0 = source[self], G0 = source[self + 1], B0 = source[self + 2];
    const int Lp = (int)MP_planeLum(source, self, params);
    float sw = 0.0f, sd = 0.0f;
    const int y2 = MP_lastRow(y, k.r, h);
    for (int ky = MP_firstRow(y, k.r, k.step, pano); ky <= y2; ky += k.step) {
        const int lx = MP_rowHalfWidth(ky, k.lxLimit, params);
        const int x2 = MP_lastColumn(x, lx, w, pano);
        for (int kx = MP_firstColumn(x, lx, k.step, pano); kx <= x2; kx += k.step) {
            const size_t i = MP_pixelIndex(sizex, MP_wrapColumn(x + kx, w, pano), y + ky);
            const float wt = MP_tnLumWeight((int)MP_planeLum(source, i, params) - Lp, 0.05f) *
                             MP_tnDistanceWeight(xs, ky, kx);
            sw += wt;
            sd += wt * (float)(abs(R0 - (int)source[i]) + abs(G0 - (int)source[i + 1]) +
                               abs(B0 - (int)source[i + 2]));
        }
    }
    float s = 0.0f;
    if (sw > 0.0f) {
        const float m = sd * (0.3333f / 65535.0f) / sw;
        s = clamp((m - 0.02f) * power, 0.0f, 1.0f);
    }
    const float keep = 1.0f - s;
    if (!MP_tnBlending(mode, opacity)) {
        // In sample units, as the CPU's plain worker.
        const float l = (float)Lp * s;
        dest[self] = MP_tnClampSample((float)R0 * keep + l);
        dest[self + 1] = MP_tnClampSample((float)G0 * keep + l);
        dest[self + 2] = MP_tnClampSample((float)B0 * keep + l);
        return;
    }
    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    const float l = (float)Lp * s * MP_INV65535;
    const float3 e = (float3)(c.x * keep + l, c.y * keep + l, c.z * keep + l);
    MP_tnWriteUnit(dest, self, MP_calcLayerMethodOpacity(c, e, mode, opacity));
}
#endif

// --- Local white balance ------------------------------------------------------------------

#ifndef CL_DISABLE_PixelLocalWhitebalance
// Rows: 0 radius (x 500), 1 strength F = 0.45 p, 2 layer. The edge-preserving mean colour of the
// window (weight exp(-trunc(65535 d^2 / 2K^2) / 65535) / (|dL| / 65535 + 0.001)) is squared per
// channel and normalised to its largest channel a; with v = mean(a) + 1 each channel is scaled
// by F (v - a)^2 + 1 - F.
__kernel void MP_calcPixelLocalWhitebalance(uint sizex, uint sizey, __global const ushort* source,
                                            __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[2][0];
    const float opacity = params->p[2][1] * 0.01f;
    const int pano = params->panoramamode == 1;

    const MP_tnReach k =
        MP_tnReachOf(MP_sliderValue(params->p[0][0], 0.0f, 1.0f, 0.0f), (float)MP_MAX_WH_KERNELSIZE, params);
    const float F = MP_sliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f) * 0.45f;
    const float xs = 65535.0f / (2.0f * (float)k.r * (float)k.r);

    const int l0 = (int)MP_planeLum(source, self, params);
    MP_ColourSum sum = {0.0f, 0.0f, 0.0f, 0.0f};
    const int y2 = MP_lastRow(y, k.r, h);
    for (int ky = MP_firstRow(y, k.r, k.step, pano); ky <= y2; ky += k.step) {
        const int lx = MP_rowHalfWidth(ky, k.lxLimit, params);
        const int x2 = MP_lastColumn(x, lx, w, pano);
        for (int kx = MP_firstColumn(x, lx, k.step, pano); kx <= x2; kx += k.step) {
            const size_t i = MP_pixelIndex(sizex, MP_wrapColumn(x + kx, w, pano), y + ky);
            const float wt = MP_tnDistanceWeight(xs, ky, kx) *
                             MP_tnLumWeight((int)MP_planeLum(source, i, params) - l0, 0.001f);
            MP_addWeighted(&sum, wt, source, i);
        }
    }
    // Mean sample per channel (an empty window: the pixel itself), squared on the unit scale.
    int ir = source[self], ig = source[self + 1], ib = source[self + 2];
    if (sum.w > 0.0f) {
        const float inv = 1.0f / sum.w;
        ir = MP_tnTrunc(sum.r * inv, 0, 65535);
        ig = MP_tnTrunc(sum.g * inv, 0, 65535);
        ib = MP_tnTrunc(sum.b * inv, 0, 65535);
    }
    const float vr = (float)ir * MP_INV65535, vg = (float)ig * MP_INV65535, vb = (float)ib * MP_INV65535;
    float a0 = vr * vr, a1 = vg * vg, a2 = vb * vb;
    const float mx = fmax(a0, fmax(a1, a2));
    if (mx > 0.0f) {
        a0 /= mx;
        a1 /= mx;
        a2 /= mx;
    }
    const float v = (a0 + a1 + a2) * 0.33333f + 1.0f;
    const float G = 1.0f - F;
    const float dr = v - a0, dg = v - a1, db = v - a2;
    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    const float3 e = (float3)(c.x * (F * dr * dr + G), c.y * (F * dg * dg + G), c.z * (F * db * db + G));
    MP_tnWriteUnit(dest, self, MP_calcLayerMethodOpacity(c, e, mode, opacity));
}
#endif

// --- Enhance --------------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelEnhance
// Rows: 0 kernel size (x 500), 1 detail d, 2 micro detail m, 3 mask curve, 4 layer. Over the
// window every neighbour weighs by exp(-trunc(65535 d^2 / 2u^2) / 65535) / (|dL| / 65535 +
// 0.001); the weighted mean e of -sign(dL) sqrt(|dL| / 65535) gives the gain d (m (1 + 5e /
// (|c| + 0.001)) + (1 - m)(1 + 1.3e)) + 1 - d, faded in by the mask curve at the pixel's
// luminance.
__kernel void MP_calcPixelEnhance(uint sizex, uint sizey, __global const ushort* source,
                                  __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[4][0];
    const float opacity = params->p[4][1] * 0.01f;
    const int pano = params->panoramamode == 1;

    const MP_tnReach k =
        MP_tnReachOf(MP_sliderValue(params->p[0][0], 0.0f, 1.0f, 0.0f), (float)MP_MAX_EH_KERNELSIZE, params);
    const float uf = (float)k.r;
    const float xs = 65535.0f / (2.0f * uf * uf);
    const float dd = MP_sliderValue(params->p[1][0], 0.0f, 1.0f, 0.0f);
    const float m = MP_sliderValue(params->p[2][0], 0.0f, 1.0f, 0.0f);

    const int L0 = (int)MP_planeLum(source, self, params);
    float sw = 0.0f, sv = 0.0f;
    const int y2 = MP_lastRow(y, k.r, h);
    for (int ky = MP_firstRow(y, k.r, k.step, pano); ky <= y2; ky += k.step) {
        const int lx = MP_rowHalfWidth(ky, k.lxLimit, params);
        const int x2 = MP_lastColumn(x, lx, w, pano);
        for (int kx = MP_firstColumn(x, lx, k.step, pano); kx <= x2; kx += k.step) {
            const size_t i = MP_pixelIndex(sizex, MP_wrapColumn(x + kx, w, pano), y + ky);
            const int d = (int)MP_planeLum(source, i, params) - L0;
            const float wt = MP_tnDistanceWeight(xs, ky, kx) * MP_tnLumWeight(d, 0.001f);
            const float root = sqrt((float)abs(d) * MP_INV65535);
            sw += wt;
            sv += wt * (d > 0 ? -root : root);
        }
    }
    const float e = sw > 0.0f ? (1.0f / sw) * sv : 0.0f;
    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    const float n = sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
    const float gm = 1.0f + 5.0f * e / (n + 0.001f);
    const float gM = 1.0f + 1.3f * e;
    const float gain = dd * (m * gm + (1.0f - m) * gM) + (1.0f - dd);
    if (!MP_tnBlending(mode, opacity)) {
        const float F = MP_cubicSplineFromCoefficients((float)L0 * (1.0f / 65535.0f), params);
        const float f = (1.0f - F) + F * gain;
        MP_tnWriteUnit(dest, self, (float3)(f * c.x, f * c.y, f * c.z));
        return;
    }
    // The blending worker reads the mask at trunc(65535 x (L0 / 65535)) (one index lower where
    // the float round trip falls short).
    const int idx = MP_tnTrunc(65535.0f * ((float)L0 * MP_INV65535), 0, 65535);
    const float F = MP_cubicSplineFromCoefficients((float)idx * (1.0f / 65535.0f), params);
    const float3 e3 = (float3)((1.0f - F) * c.x + F * (gain * c.x), (1.0f - F) * c.y + F * (gain * c.y),
                               (1.0f - F) * c.z + F * (gain * c.z));
    MP_tnWriteUnit(dest, self, MP_calcLayerMethodOpacity(c, e3, mode, opacity));
}
#endif

#pragma OPENCL FP_CONTRACT ON
