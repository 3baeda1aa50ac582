// Non-local-means kernels: the colour denoise of three search sizes (HD, UHD, U2HD), the
// luminance denoise of four (HD, iterative HD, UHD, U2HD), and the workers the sharpen kernels
// share. Built after MP_calc.cl and
// MP_calc_denoise.cl, whose MP_dn* helpers it uses (the program's files follow each other in
// name order).
//
// Each pixel averages R, G and B of the candidates of a diamond search window of radius L, each
// weighted by exp(-(D / 65535)^2 / h^2) with D the weighted squared luminance distance of the
// diamond patches (radius K) around candidate and pixel, h = 1e-6 + 0.09 s^2 ps (1 - sqrt(1 -
// ps)) from the strength s. In the interior (patch and window inside the picture) the patch
// weights are the fixed factors wp x 65535 / sum(wp); at the border the patch is cut at the
// picture and the distance is 65535 x sum(wp dY^2) / sum(wp) over the remaining offsets.

// Products and sums are kept apart, as the CPU routine computes them: the weight of a candidate
// is read at a truncated distance, which must not move by an ulp.
#pragma OPENCL FP_CONTRACT OFF

// The luminance of the float picture: each sample x 1/65535, then the weighted sum.
float MP_nlmLum(__global const ushort* s, uint sizex, int x, int y, STRUCTTYPE params) {
    const float3 c = MP_tex2D16intNoClip(s, sizex, x, y);
    const float a = params->lumr * c.x;
    const float b = params->lumg * c.y;
    const float d = params->lumb * c.z;
    return (a + b) + d;
}

// Patch weight exp(-(ox^2 + oy^2)) (patch sigma 1), the exponential in double where possible.
float MP_nlmPatchWeight(int ox, int oy) {
    const float arg = -(float)(ox * ox + oy * oy);
    return (float)exp((MP_WIDE)arg);
}

// The candidate weight at distance index i (0..65535): exp(-(i / 65535)^2 / h^2), the argument
// as the CPU forms it, the exponential in single precision (it runs for every candidate).
float MP_nlmWeight(int i, float invh2) {
    const float fi = (float)i;
    const float t = ((fi * MP_INV65535) * fi) * MP_INV65535;
    return exp(-t * invh2);
}

int MP_nlmIndex(float v) { return !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : (int)v); }

#define MP_NLM_MAXPATCH 13  // 2K(K + 1) + 1 for K = 2

// Patch radius K and search radius L of a luminance member from its quality slider: member 0
// HD (K 1 for the two lowest qualities, else 2; L = q + 1), 1 the iterative HD (K 1, L = q + 1),
// 2 UHD (K 2, L = q + 11), 3 U2HD (K 2, L from 1 to 50); q = trunc(9 quality + 0.1) in 0..9.
void MP_nlmRadii(int member, float quality, int* K, int* L) {
    const float q9 = quality * 9.0f + 0.1f;
    const int q = !(q9 > 0.0f) ? 0 : (q9 >= 9.0f ? 9 : (int)q9);
    *K = 2;
    if (member == 0) {
        *K = q < 2 ? 1 : 2;
        *L = q + 1;
    } else if (member == 1) {
        *K = 1;
        *L = q + 1;
    } else if (member == 2) {
        *L = q + 11;
    } else {
        const float q49 = quality * 49.0f + 1.0f + 0.001f;
        *L = !(q49 > 1.0f) ? 1 : (q49 >= 50.0f ? 50 : (int)q49);
    }
    *L = clamp(*L, 0, 100);
}

// The luminance non-local-means pixel: rows 0 strength, 1 quality, the curve of the operator's
// spline row (from the host's coefficients), layer row `layerRow`. Denoise: the curve mixes the
// estimate e into the pixel; sharpen: the pixel moves away from e (t = 2 o - e, S = t + 0.2
// (t - o)) and the curve mixes S in.
void MP_nlmLuminance(int member, int sharpen, int layerRow, uint sizex, uint sizey,
                     __global const ushort* source, __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int W = (int)sizex, H = (int)sizey;
    if (x >= W || y >= H) return;
    int K, L;
    MP_nlmRadii(member, params->p[1][0], &K, &L);
    // The filter parameter h of the strength: 1e-6 + 0.09 s^2 ps (1 - sqrt(1 - ps)).
    const float ps = params->previewscalingfactor;
    const float s = params->p[0][0];
    const float noisefactor = (s * s) * ps;
    const float h = 1e-6f + (0.09f * noisefactor) * (1.0f - sqrt(1.0f - ps));
    const float invh2 = 1.0f / (h * h);
    const int mode = (int)params->p[layerRow][0];
    const float opacity = params->p[layerRow][1] * 0.01f;

    // The patch: the diamond of radius K in patch order, its weights and the interior factors
    // wp x 65535 / sum(wp), the sum in patch order.
    int pox[MP_NLM_MAXPATCH], poy[MP_NLM_MAXPATCH];
    float pwt[MP_NLM_MAXPATCH], fac[MP_NLM_MAXPATCH];
    int np = 0;
    float fullSum = 0.0f;
    for (int oy = -K; oy <= K; ++oy) {
        const int r = K - abs(oy);
        for (int ox = -r; ox <= r; ++ox) {
            pox[np] = ox, poy[np] = oy;
            pwt[np] = MP_nlmPatchWeight(ox, oy);
            fullSum += pwt[np];
            ++np;
        }
    }
    for (int i = 0; i < np; ++i) fac[i] = pwt[i] * 65535.0f / fullSum;

    const bool interior = x - L - K >= 0 && x + L + K < W && y - L - K >= 0 && y + L + K < H;
    // The pixel's patch, cut at the picture away from the interior.
    const int kxs = max(-K, -x), kxe = min(K, W - 1 - x);
    const int kys = max(-K, -y), kye = min(K, H - 1 - y);
    int cox[MP_NLM_MAXPATCH], coy[MP_NLM_MAXPATCH];
    float cw[MP_NLM_MAXPATCH], cy[MP_NLM_MAXPATCH];
    int n = 0;
    float wsum = 0.0f;
    if (interior) {
        for (int o = 0; o < np; ++o) {
            cox[o] = pox[o], coy[o] = poy[o], cw[o] = fac[o];
            cy[o] = MP_nlmLum(source, sizex, x + pox[o], y + poy[o], params);
        }
        n = np;
    } else {
        for (int oy = kys; oy <= kye; ++oy) {
            const int r = K - abs(oy);
            for (int ox = max(kxs, -r); ox <= min(kxe, r); ++ox) {
                cox[n] = ox, coy[n] = oy;
                cw[n] = MP_nlmPatchWeight(ox, oy);
                cy[n] = MP_nlmLum(source, sizex, x + ox, y + oy, params);
                wsum += cw[n];
                ++n;
            }
        }
    }

    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    const int dys = -min(L, y + kys), dye = min(L, H - 1 - y - kye);
    for (int dy = dys; dy <= dye; ++dy) {
        const int lr = L - abs(dy);
        const int dxs = -min(lr, x + kxs), dxe = min(lr, W - 1 - x - kxe);
        for (int dx = dxs; dx <= dxe; ++dx) {
            const int ux = x + dx, uy = y + dy;
            float d = 0.0f;
            for (int o = 0; o < n; ++o) {
                const float t = MP_nlmLum(source, sizex, ux + cox[o], uy + coy[o], params) - cy[o];
                const float tt = t * t;
                d += cw[o] * tt;
            }
            const int index = interior ? MP_nlmIndex(d) : MP_nlmIndex(65535.0f * (d / wsum));
            const float w = MP_nlmWeight(index, invh2);
            const float3 c = MP_tex2D16intNoClip(source, sizex, ux, uy);
            sw += w;
            sr += w * c.x;
            sg += w * c.y;
            sb += w * c.z;
        }
    }
    const float3 c0 = MP_tex2D16intNoClip(source, sizex, x, y);
    const float y0 = MP_nlmLum(source, sizex, x, y, params);
    const float gv = y0 * 65535.0f;
    const int gi = !(gv > 0.0f) ? 0 : (gv >= 2147483520.0f ? 0xFFFF : ((int)gv & 0xFFFF));
    const float v = MP_cubicSplineFromCoefficients((float)gi * (1.0f / 65535.0f), params);
    const float iv = 1.0f - v;
    float3 res;
    if (sharpen) {
        const float3 e = (float3)(sr / sw, sg / sw, sb / sw);
        const float3 t = 2.0f * c0 - e;
        const float3 S = t + 0.2f * (t - c0);
        res = v * S + iv * c0;
    } else {
        const float k = v / sw;
        res = (float3)(c0.x * iv + k * sr, c0.y * iv + k * sg, c0.z * iv + k * sb);
    }
    MP_dnWritePixel(dest, sizex, x, y, MP_calcLayerMethodOpacity(c0, res, mode, opacity));
}

// The colour non-local-means pixel: each of R, G and B has its own patch distance (over the
// channel's values), weight exp(-(D / 65535)^2 / h^2) with h = 1e-6 + 0.27 s^2 ps (1 - sqrt(1 -
// ps)), and mean m; radii as the luminance members', the search radius at most 20. Rows: 0
// strength, 1 quality, 2 curve, 3 layer. Denoise: o (1 - v) + m v; sharpen: o (1 - v) + (2 o -
// m) v, v the curve at the pixel's luminance.
void MP_nlmColor(int member, int sharpen, uint sizex, uint sizey, __global const ushort* source,
                 __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    const int W = (int)sizex, H = (int)sizey;
    if (x >= W || y >= H) return;
    int K, L;
    MP_nlmRadii(member, params->p[1][0], &K, &L);
    L = min(L, 20);
    const float ps = params->previewscalingfactor;
    const float s = params->p[0][0];
    const float noisefactor = (s * s) * ps;
    const float h = 1e-6f + (0.27f * noisefactor) * (1.0f - sqrt(1.0f - ps));
    const float invh2 = 1.0f / (h * h);
    const int mode = (int)params->p[3][0];
    const float opacity = params->p[3][1] * 0.01f;

    // The full diamond's weights and interior factors wp x 65535 / sum(wp), in patch order.
    float fac[MP_NLM_MAXPATCH];
    int np = 0;
    float fullSum = 0.0f;
    for (int oy = -K; oy <= K; ++oy) {
        const int r = K - abs(oy);
        for (int ox = -r; ox <= r; ++ox) {
            fac[np] = MP_nlmPatchWeight(ox, oy);
            fullSum += fac[np];
            ++np;
        }
    }
    for (int i = 0; i < np; ++i) fac[i] = fac[i] * 65535.0f / fullSum;

    const bool interior = x - L - K >= 0 && x + L + K < W && y - L - K >= 0 && y + L + K < H;
    const int kxs = max(-K, -x), kxe = min(K, W - 1 - x);
    const int kys = max(-K, -y), kye = min(K, H - 1 - y);
    int cox[MP_NLM_MAXPATCH], coy[MP_NLM_MAXPATCH];
    float cw[MP_NLM_MAXPATCH];
    float3 cv[MP_NLM_MAXPATCH];
    int n = 0;
    float wsum = 0.0f;
    for (int oy = kys; oy <= kye; ++oy) {
        const int r = K - abs(oy);
        for (int ox = max(kxs, -r); ox <= min(kxe, r); ++ox) {
            cox[n] = ox, coy[n] = oy;
            cw[n] = MP_nlmPatchWeight(ox, oy);
            cv[n] = MP_tex2D16intNoClip(source, sizex, x + ox, y + oy);
            wsum += cw[n];
            ++n;
        }
    }
    // In the interior the cut patch is the full diamond: its factors replace the weights.
    if (interior)
        for (int o = 0; o < n; ++o) cw[o] = fac[o];
    const float factor = 65535.0f / wsum;

    float3 sw = (float3)(0.0f), sc = (float3)(0.0f);
    const int dys = -min(L, y + kys), dye = min(L, H - 1 - y - kye);
    for (int dy = dys; dy <= dye; ++dy) {
        const int lr = L - abs(dy);
        const int dxs = -min(lr, x + kxs), dxe = min(lr, W - 1 - x - kxe);
        for (int dx = dxs; dx <= dxe; ++dx) {
            const int ux = x + dx, uy = y + dy;
            float3 d = (float3)(0.0f);
            for (int o = 0; o < n; ++o) {
                const float3 t = MP_tex2D16intNoClip(source, sizex, ux + cox[o], uy + coy[o]) - cv[o];
                const float3 tt = t * t;
                d += cw[o] * tt;
            }
            if (!interior) d *= factor;
            const float3 w = (float3)(MP_nlmWeight(MP_nlmIndex(d.x), invh2), MP_nlmWeight(MP_nlmIndex(d.y), invh2),
                                      MP_nlmWeight(MP_nlmIndex(d.z), invh2));
            sw += w;
            sc += w * MP_tex2D16intNoClip(source, sizex, ux, uy);
        }
    }
    const float3 c0 = MP_tex2D16intNoClip(source, sizex, x, y);
    const float y0 = MP_nlmLum(source, sizex, x, y, params);
    const float gv = y0 * 65535.0f;
    const int gi = !(gv > 0.0f) ? 0 : (gv >= 2147483520.0f ? 0xFFFF : ((int)gv & 0xFFFF));
    const float v = MP_cubicSplineFromCoefficients((float)gi * (1.0f / 65535.0f), params);
    const float iv = 1.0f - v;
    const float3 m = sc / sw;
    const float3 res = sharpen ? c0 * iv + (2.0f * c0 - m) * v : c0 * iv + m * v;
    MP_dnWritePixel(dest, sizex, x, y, MP_calcLayerMethodOpacity(c0, res, mode, opacity));
}

#ifndef CL_DISABLE_PixelDeNoiseHD
__kernel void MP_calcPixelDeNoiseHD(MP_KERNEL_ARGS) { MP_nlmColor(0, 0, MP_KERNEL_PASS); }
#endif

#ifndef CL_DISABLE_PixelDeNoiseUHD
__kernel void MP_calcPixelDeNoiseUHD(MP_KERNEL_ARGS) { MP_nlmColor(2, 0, MP_KERNEL_PASS); }
#endif

#ifndef CL_DISABLE_PixelDeNoiseU2HD
__kernel void MP_calcPixelDeNoiseU2HD(MP_KERNEL_ARGS) { MP_nlmColor(3, 0, MP_KERNEL_PASS); }
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(MP_KERNEL_ARGS) { MP_nlmLuminance(0, 0, 3, MP_KERNEL_PASS); }
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumIterHD
// Rows: 0 strength, 1 quality, 3 curve, 4 layer.
__kernel void MP_calcPixelDeNoiseLumIterHD(MP_KERNEL_ARGS) { MP_nlmLuminance(1, 0, 4, MP_KERNEL_PASS); }
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumUHD
__kernel void MP_calcPixelDeNoiseLumUHD(MP_KERNEL_ARGS) { MP_nlmLuminance(2, 0, 3, MP_KERNEL_PASS); }
#endif

#ifndef CL_DISABLE_PixelDeNoiseLumU2HD
__kernel void MP_calcPixelDeNoiseLumU2HD(MP_KERNEL_ARGS) { MP_nlmLuminance(3, 0, 3, MP_KERNEL_PASS); }
#endif

// The other families keep the language default.
#pragma OPENCL FP_CONTRACT ON
