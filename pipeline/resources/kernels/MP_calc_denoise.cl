// Denoise kernels: median and banding. Built after MP_calc.cl (record, fetches, curve, blend,
// footprint helpers).

// --- Median denoise ------------------------------------------------------------------------

#define MP_SORT(a, b) { const float3 _t = fmin(a, b); b = fmax(a, b); a = _t; }

#ifndef CL_DISABLE_PixelDeNoiseMedian
// Each channel becomes a mix of itself and the median of its 3 x 3 block, by the strength
// p[0][0] and the curve of row 1 over the pixel's luminance; layer row 2.
__kernel void MP_calcPixelDeNoiseMedian(uint sizex, uint sizey, __global const ushort* source,
                                        __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const float t = params->p[0][0];
    const int mode = (int)params->p[2][0];
    const float opacity = params->p[2][1] * 0.01f;
    const int pano = params->panoramamode;
    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    float3 p0 = MP_fetch(source, sizex, sizey, x - 1, y - 1, pano);
    float3 p1 = MP_fetch(source, sizex, sizey, x, y - 1, pano);
    float3 p2 = MP_fetch(source, sizex, sizey, x + 1, y - 1, pano);
    float3 p3 = MP_fetch(source, sizex, sizey, x - 1, y, pano);
    float3 p4 = c;
    float3 p5 = MP_fetch(source, sizex, sizey, x + 1, y, pano);
    float3 p6 = MP_fetch(source, sizex, sizey, x - 1, y + 1, pano);
    float3 p7 = MP_fetch(source, sizex, sizey, x, y + 1, pano);
    float3 p8 = MP_fetch(source, sizex, sizey, x + 1, y + 1, pano);
    // The 19-step exchange network; per channel, p4 ends as the median of the nine.
    MP_SORT(p1, p2); MP_SORT(p4, p5); MP_SORT(p7, p8); MP_SORT(p0, p1); MP_SORT(p3, p4);
    MP_SORT(p6, p7); MP_SORT(p1, p2); MP_SORT(p4, p5); MP_SORT(p7, p8); MP_SORT(p0, p3);
    MP_SORT(p5, p8); MP_SORT(p4, p7); MP_SORT(p3, p6); MP_SORT(p1, p4); MP_SORT(p2, p5);
    MP_SORT(p4, p7); MP_SORT(p4, p2); MP_SORT(p6, p4); MP_SORT(p4, p2);
    const float3 a = p4 * t + c * (1.0f - t);
    const float lum0 = dot(c, (float3)(params->lumr, params->lumg, params->lumb));
    const float k = SPLINECALL(lum0);
    const float3 v = c + k * (a - c);
    MP_writePixel(dest, sizex, x, y, MP_calcLayerMethodOpacity(c, v, mode, opacity));
}
#endif

// --- Banding --------------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelDeNoiseBanding
// Rows: 0 radius (x 500), 1 strength s, 2 curve, 3 layer, 4 geometry. e = m (1 - d) + c0 d with m
// the weighted mean (weight D(kx, ky) / (|dl| + 0.01)) and d = min(1, 32 x mean |dl|)^(0.05 +
// 1.45 s); the curve at the pixel's luminance mixes e in.
__kernel void MP_calcPixelDeNoiseBanding(uint sizex, uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    if (opacity <= 0.0f) {
        MP_copyPixel(source, dest, self);
        return;
    }
    const bool blend = mode > 0 || opacity < 1.0f;
    const MP_Footprint f = MP_footprintOf(clamp(params->p[0][0], 0.0f, 1.0f), 500.0f, params);
    const float sigma = 65535.0f / (2.0f * (float)f.r * (float)f.r);
    const float s = clamp(params->p[1][0], 0.0f, 1.0f);
    const float exponent = 0.05f + 1.45f * s;
    const float3 c0 = MP_tex2D16intNoClip(source, sizex, x, y);
    const int l0 = blend ? MP_tableIndex(65535.0f * (params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z))
                         : (int)MP_planeLum(source, self, params);
    const int pano = params->panoramamode;

    float Sw = 0.0f, Sr = 0.0f, Sg = 0.0f, Sb = 0.0f, Sa = 0.0f;
    const int y2 = MP_lastRow(y, f.r, h);
    for (int ky = MP_firstRow(y, f.r, f.step, pano); ky <= y2; ky += f.step) {
        const int hw = MP_halfWidth(f, ky, params);
        const int x2 = MP_lastColumn(x, hw, w, pano);
        for (int kx = MP_firstColumn(x, hw, f.step, pano); kx <= x2; kx += f.step) {
            const size_t i = MP_pixelIndex(sizex, MP_wrapColumn(x + kx, w, pano), y + ky);
            const int a = abs(l0 - (int)MP_planeLum(source, i, params));
            const float di = sigma * (float)(kx * kx + ky * ky);
            const int de = di >= 65535.0f ? 65535 : (di > 0.0f ? (int)di : 0);
            const float D = exp(-((float)de / 65535.0f));
            const float wgt = D * (1.0f / ((float)a / 65535.0f + 0.01f));
            Sw += wgt;
            Sr += wgt * (float)source[i];
            Sg += wgt * (float)source[i + 1];
            Sb += wgt * (float)source[i + 2];
            Sa += wgt * (float)a;
        }
    }
    if (!(Sw > 0.0f)) {
        MP_copyPixel(source, dest, self);
        return;
    }
    const float v = MP_cubicSplineFromCoefficients((float)l0 * (1.0f / 65535.0f), params);
    if (!blend) {
        // In 16-bit units, as the CPU's plain worker.
        const float K = 1.0f / Sw;
        const float delta = fmin(65535.0f, 32.0f * K * Sa);
        const float dd = pow((float)MP_tableIndex(delta) / 65535.0f, exponent);
        const float keep = dd * v + 1.0f - v;
        const float mixv = (1.0f - dd) * v;
        const float3 out = (float3)(K * Sr * mixv + (float)source[self] * keep,
                                    K * Sg * mixv + (float)source[self + 1] * keep,
                                    K * Sb * mixv + (float)source[self + 2] * keep);
        const float3 o = clamp(select(out, (float3)(0.0f), isnan(out)), 0.0f, 65535.0f);
        dest[self] = (ushort)o.x, dest[self + 1] = (ushort)o.y, dest[self + 2] = (ushort)o.z;
        return;
    }
    const float norm = 65535.0f * Sw;
    const float delta = fmin(65535.0f, 32.0f * Sa / Sw);
    const float d = pow((float)MP_tableIndex(delta) / 65535.0f, exponent);
    const float3 m = (float3)(Sr / norm, Sg / norm, Sb / norm);
    const float3 e = m * (1.0f - d) + c0 * d;
    const float3 t = c0 * (1.0f - v) + e * v;
    MP_writePixel(dest, sizex, x, y, MP_calcLayerMethodOpacity(c0, t, mode, opacity));
}
#endif

// --- Shared parts of the colour noise, flatten and colour smoothing kernels ----------------
//
// Where the device has double precision, the products the CPU routines take in double (or long
// double) precision are taken in double here too: the distance weight index, the per-pixel
// powers of the CPU's tables and the final x 65535 give the CPU's values exactly. Without it
// they fall back to single precision. Transcendentals evaluated for every sample of a footprint
// are single precision (within an ulp of the CPU's table entries).

// Products and sums are kept apart (no fused multiply-add), as the CPU routines compute them: a
// hue weight index or a truncated sample must not move by an ulp of a sum.
#pragma OPENCL FP_CONTRACT OFF

// A slider value limited to 0..1; NaN counts as 0.
float MP_dnSlider(float v) { return isnan(v) ? 0.0f : clamp(v, 0.0f, 1.0f); }

// The CPU's distance weight table entry: exp(-min(65535, trunc(sigma (kx^2 + ky^2))) / 65535).
// The index is exact (the product in double); the exponential is single precision: it runs for
// every sample, and a double one costs the device more than the rest of the walk together.
float MP_dnDistanceWeight(float sigma, int kx, int ky) {
    const MP_WIDE v = (MP_WIDE)sigma * (MP_WIDE)(kx * kx + ky * ky);
    const int i = v >= (MP_WIDE)65535 ? 65535 : (v > (MP_WIDE)0 ? (int)v : 0);
    return exp(-((float)i / 65535.0f));
}

// (i / 65535)^e as the CPU's power tables hold it (double precision where possible): for
// values taken once per pixel.
float MP_dnPower(int i, float e) {
    return (float)pow((MP_WIDE)i / (MP_WIDE)65535, (MP_WIDE)e);
}

// The same power in single precision, for every sample of a footprint.
float MP_dnPowerFast(int i, float e) { return i == 0 ? 0.0f : pow((float)i / 65535.0f, e); }

// A colour 0..1 (NaN gives 0) stored as trunc(v x 65535), the product in double where possible.
void MP_dnWritePixel(__global ushort* d, uint sizex, int x, int y, float3 v) {
    const size_t i = MP_pixelIndex(sizex, x, y);
    v = clamp(select(v, (float3)(0.0f), isnan(v)), 0.0f, 1.0f);
    d[i] = (ushort)((MP_WIDE)v.x * (MP_WIDE)65535);
    d[i + 1] = (ushort)((MP_WIDE)v.y * (MP_WIDE)65535);
    d[i + 2] = (ushort)((MP_WIDE)v.z * (MP_WIDE)65535);
}

// A value in sample units (NaN and negatives 0, at most 65535) truncated.
ushort MP_dnSample(float v) { return !(v > 0.0f) ? (ushort)0 : (v >= 65535.0f ? (ushort)65535 : (ushort)v); }

// --- Colour noise --------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelDeNoiseColor
// Rows: 0 radius (x 50 / 3, on a grid of 4), 1 strength s, 2 curve, 3 layer. The pixel keeps its
// luminance and takes the colour of the weighted mean (weight D(kx, ky) / (|dl| + 0.001)),
// brought to its luminance and mixed in by s.
__kernel void MP_calcPixelDeNoiseColor(uint sizex, uint sizey, __global const ushort* source,
                                       __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    const float s = MP_dnSlider(params->p[1][0]);
    if (!(opacity > 0.0f) || (s <= 0.0f && mode <= 0)) {
        MP_copyPixel(source, dest, self);
        return;
    }
    const bool blend = mode > 0 || opacity < 1.0f;
    // The radius: trunc(slider x 50 / 3 x scale) on a grid of 4 samples, or every neighbour at
    // radius 1; the product in double as on the CPU.
    const MP_WIDE rv = (MP_WIDE)MP_dnSlider(params->p[0][0]) * (MP_WIDE)50 / (MP_WIDE)3 *
                          (MP_WIDE)params->previewscalingfactor * (MP_WIDE)params->unit_kernel_multiplier;
    int r = !(rv > (MP_WIDE)0) ? 0 : (rv >= (MP_WIDE)MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : (int)rv);
    r -= r % 4;
    MP_Footprint f;
    f.r = r < 1 ? 1 : r;
    f.step = r < 1 ? 1 : 4;
    f.lxLimit = min(MP_MAX_KERNEL_HEIGHT, f.r + f.step);
    const float sigma = 65535.0f / (2.0f * (float)f.r * (float)f.r);
    const int pano = params->panoramamode;
    const int l0 = (int)MP_planeLum(source, self, params);

    const int y2 = MP_lastRow(y, f.r, h);
    MP_ColourSum sum = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int ky = MP_firstRow(y, f.r, f.step, pano); ky <= y2; ky += f.step) {
        const int hw = MP_halfWidth(f, ky, params);
        const int x2 = MP_lastColumn(x, hw, w, pano);
        for (int kx = MP_firstColumn(x, hw, f.step, pano); kx <= x2; kx += f.step) {
            const size_t i = MP_pixelIndex(sizex, MP_wrapColumn(x + kx, w, pano), y + ky);
            const int a = abs((int)MP_planeLum(source, i, params) - l0);
            MP_addWeighted(&sum, MP_dnDistanceWeight(sigma, kx, ky) * MP_rangeWeight(a, 0.001f), source, i);
        }
    }
    if (!(sum.w > 0.0f)) {
        MP_copyPixel(source, dest, self);
        return;
    }
    float3 m = (float3)(sum.r / sum.w, sum.g / sum.w, sum.b / sum.w);
    const float v = MP_cubicSplineFromCoefficients((float)l0 * (1.0f / 65535.0f), params);
    if (!blend) {
        // In 16-bit units, as the CPU's plain worker.
        const float L = params->lumr * m.x + params->lumg * m.y + params->lumb * m.z;
        const float q = s * (float)l0 / (L + 0.001f);
        const float keep = v * (1.0f - s) + 1.0f - v;
        dest[self] = MP_dnSample(fmin(65535.0f, (float)source[self] * keep + m.x * v * q));
        dest[self + 1] = MP_dnSample(fmin(65535.0f, (float)source[self + 1] * keep + m.y * v * q));
        dest[self + 2] = MP_dnSample(fmin(65535.0f, (float)source[self + 2] * keep + m.z * v * q));
        return;
    }
    m *= MP_INV65535;
    const float3 c = MP_tex2D16intNoClip(source, sizex, x, y);
    const float L = params->lumr * m.x + params->lumg * m.y + params->lumb * m.z;
    const float q = s * ((float)l0 * MP_INV65535) / (L + 0.001f);
    float3 t = fmin((float3)(1.0f), c * (1.0f - s) + q * m);
    if (v < 1.0f) t = c * (1.0f - v) + t * v;
    MP_dnWritePixel(dest, sizex, x, y, MP_calcLayerMethodOpacity(c, t, mode, opacity));
}
#endif

// --- Flatten -------------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelDeNoiseFlatten
// Rows: 0 radius (x 50), 1 strength s, 2 curve, 3 layer. Each pixel's colour is scaled so that its
// luminance moves to the plain mean luminance of its footprint; d = min(1, 16 x mean |dl|)^(0.01
// + 1.49 s) holds the move back near structure. Integer sums: exact on both paths.
__kernel void MP_calcPixelDeNoiseFlatten(uint sizex, uint sizey, __global const ushort* source,
                                         __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    if (!(opacity > 0.0f)) {
        MP_copyPixel(source, dest, self);
        return;
    }
    const bool blend = mode > 0 || opacity < 1.0f;
    const MP_Footprint f = MP_footprintOf(MP_dnSlider(params->p[0][0]), 50.0f, params);
    const float exponent = 0.01f + 1.49f * MP_dnSlider(params->p[1][0]);
    const int pano = params->panoramamode;
    const float3 c0 = MP_tex2D16intNoClip(source, sizex, x, y);
    float lambda;
    int l0;
    if (blend) {
        lambda = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
        l0 = MP_tableIndex(65535.0f * lambda);
    } else {
        l0 = (int)MP_planeLum(source, self, params);
        lambda = (float)l0 / 65535.0f;
    }

    const int y2 = MP_lastRow(y, f.r, h);
    long n = 0, sl = 0, sa = 0;
    for (int ky = MP_firstRow(y, f.r, f.step, pano); ky <= y2; ky += f.step) {
        const int hw = MP_halfWidth(f, ky, params);
        const int x2 = MP_lastColumn(x, hw, w, pano);
        for (int kx = MP_firstColumn(x, hw, f.step, pano); kx <= x2; kx += f.step) {
            const size_t i = MP_pixelIndex(sizex, MP_wrapColumn(x + kx, w, pano), y + ky);
            const int l1 = (int)MP_planeLum(source, i, params);
            ++n;
            sl += l1;
            sa += abs(l0 - l1);
        }
    }
    float fac = 1.0f;
    if (n > 0) {
        const float delta = fmin(65535.0f, (float)sa * (MP_INV65535 / (float)n) * 1048560.0f);
        const float d = MP_dnPower(MP_tableIndex(delta), exponent);
        const float mu = (float)sl / (65535.0f * (float)n);
        const float C = MP_cubicSplineFromCoefficients((float)l0 * (1.0f / 65535.0f), params);
        fac = C * (d + (1.0f - d) * mu / (lambda + 0.001f)) + (1.0f - C);
    }
    if (!blend) {
        dest[self] = MP_dnSample(fmin(65535.0f, (float)source[self] * fac));
        dest[self + 1] = MP_dnSample(fmin(65535.0f, (float)source[self + 1] * fac));
        dest[self + 2] = MP_dnSample(fmin(65535.0f, (float)source[self + 2] * fac));
        return;
    }
    const float3 e = fmin((float3)(1.0f), c0 * fac);
    MP_dnWritePixel(dest, sizex, x, y, MP_calcLayerMethodOpacity(c0, e, mode, opacity));
}
#endif

// --- Colour smoothing ----------------------------------------------------------------------

#ifndef CL_DISABLE_PixelColorSmooth
// Rows: 0 radius (x 500), 1 smoothness h1, 2 chosen colour (red, green, blue in values 2..4),
// 3 layer. e = m (1 - beta) + c0 beta with beta the weighted mean of (|dl| / 65535)^eta (weight
// D(kx, ky) / (|dl| / 65535 + 0.05)), faded in by hw = (1 - |tau - n|_1 / 3)^24, n the direction
// of the weighted mean colour and tau that of the chosen colour.
__kernel void MP_calcPixelColorSmooth(uint sizex, uint sizey, __global const ushort* source,
                                      __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int w = (int)sizex, h = (int)sizey;
    if (x >= w || y >= h) return;
    const size_t self = MP_pixelIndex(sizex, x, y);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    if (!(opacity > 0.0f)) {
        MP_copyPixel(source, dest, self);
        return;
    }
    const MP_Footprint f = MP_footprintOf(MP_dnSlider(params->p[0][0]), 500.0f, params);
    const float sigma = 65535.0f / (2.0f * (float)f.r * (float)f.r);
    const float eta = (MP_dnSlider(params->p[1][0]) * 0.999f + 0.001f) * 2.0f;
    const float3 tauRaw = (float3)(MP_dnSlider(params->p[2][2]) + 0.001f, MP_dnSlider(params->p[2][3]) + 0.001f,
                                   MP_dnSlider(params->p[2][4]) + 0.001f);
    const float tauLen = sqrt(tauRaw.x * tauRaw.x + tauRaw.y * tauRaw.y + tauRaw.z * tauRaw.z);
    const float3 tau = tauRaw / tauLen;
    const int pano = params->panoramamode;
    const int l0 = (int)MP_planeLum(source, self, params);

    const int y2 = MP_lastRow(y, f.r, h);
    MP_ColourSum sum = {0.0f, 0.0f, 0.0f, 0.0f};
    float sp = 0.0f;
    for (int ky = MP_firstRow(y, f.r, f.step, pano); ky <= y2; ky += f.step) {
        const int hw = MP_halfWidth(f, ky, params);
        const int x2 = MP_lastColumn(x, hw, w, pano);
        for (int kx = MP_firstColumn(x, hw, f.step, pano); kx <= x2; kx += f.step) {
            const size_t i = MP_pixelIndex(sizex, MP_wrapColumn(x + kx, w, pano), y + ky);
            const int a = abs((int)MP_planeLum(source, i, params) - l0);
            const float wgt = MP_dnDistanceWeight(sigma, kx, ky) * MP_rangeWeight(a, 0.05f);
            MP_addWeighted(&sum, wgt, source, i);
            sp += wgt * MP_dnPowerFast(a, eta);
        }
    }
    const float3 c0 = MP_tex2D16intNoClip(source, sizex, x, y);
    float3 t = c0;
    if (sum.w > 0.0f) {
        const float beta = sp / sum.w;
        const float norm = 65535.0f * sum.w;
        const float3 nRaw = (float3)(sum.r + 0.001f, sum.g + 0.001f, sum.b + 0.001f);
        const float nLen = sqrt(nRaw.x * nRaw.x + nRaw.y * nRaw.y + nRaw.z * nRaw.z);
        const float3 n = nLen > 0.0f ? nRaw / nLen : (float3)(0.57735f);
        const float delta = fabs(tau.x - n.x) + fabs(tau.y - n.y) + fabs(tau.z - n.z);
        const float hw = MP_dnPower(MP_tableIndex((1.0f - 0.33333f * delta) * 65535.0f), 24.0f);
        const float3 m = (float3)(sum.r / norm, sum.g / norm, sum.b / norm);
        const float3 e = m * (1.0f - beta) + c0 * beta;
        t = e * hw + c0 * (1.0f - hw);
    }
    MP_dnWritePixel(dest, sizex, x, y, MP_calcLayerMethodOpacity(c0, t, mode, opacity));
}
#endif

// The other families keep the language default.
#pragma OPENCL FP_CONTRACT ON
