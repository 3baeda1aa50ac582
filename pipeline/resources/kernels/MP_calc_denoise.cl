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
    const size_t self = ((size_t)y * sizex + (size_t)x) * 3;
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;
    if (opacity <= 0.0f) {
        dest[self] = source[self], dest[self + 1] = source[self + 1], dest[self + 2] = source[self + 2];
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

    int y1 = -f.r;
    if (pano) {
        if (y - f.r < 0) y1 = -y;
    } else if (y + y1 < 0) {
        y1 += ((-(y + y1) + f.step - 1) / f.step) * f.step;
    }
    int y2 = f.r;
    if (y + f.r >= h - 1) y2 = h - 1 - y;
    float Sw = 0.0f, Sr = 0.0f, Sg = 0.0f, Sb = 0.0f, Sa = 0.0f;
    for (int ky = y1; ky <= y2; ky += f.step) {
        const int hw = MP_halfWidth(f, ky, params);
        int x1 = -hw, x2 = hw;
        if (!pano) {
            if (x + x1 < 0) x1 += ((-(x + x1) + f.step - 1) / f.step) * f.step;
            if (x + x2 >= w - 1) x2 = w - 1 - x;
        }
        for (int kx = x1; kx <= x2; kx += f.step) {
            int sx = x + kx;
            if (pano) sx = ((sx % w) + w) % w;
            const size_t i = ((size_t)(y + ky) * sizex + (size_t)sx) * 3;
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
        dest[self] = source[self], dest[self + 1] = source[self + 1], dest[self + 2] = source[self + 2];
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
