// Exposure kernels: black and white points, re-exposure, synthetic exposure, colour-space
// conversion and the constant fusion weight. Built after MP_calc.cl (record, fetches, curve,
// blend, footprint helpers).
//
// Every kernel here is a point operator: one pixel in, one pixel out, no window. None of the
// CPU routines has a layer row, so they always take the plain worker (the dispatcher keeps runs
// with a selective geometry on the CPU): the kernels end with the plain store, not with the
// layer blend. Where the CPU fills a 65536-entry table first, the kernel evaluates the table's
// formula for the one entry a sample needs, with the same single-precision steps; the powers
// and the final trunc(v x 65535) are taken in double as the CPU takes them (where the device has
// double precision).
//
// The CPU routines are built without contracting a x b + c into one rounding; the same holds in
// this file (the default is restored at its end).
#pragma OPENCL FP_CONTRACT OFF

#ifdef cl_khr_fp64
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
#define MP_EX_WIDE double
#else
#define MP_EX_WIDE float
#endif

// --- Shared pieces of the exposure kernels ------------------------------------------------

// v limited to 0..1; NaN gives 0.
float MP_exUnit(float v) {
    if (!(v > 0.0f)) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

// Table index of a unit value: trunc(v x 65535) limited to 0..65535; NaN gives 0.
int MP_exUnitIndex(float v) {
    const float x = v * 65535.0f;
    if (!(x > 0.0f)) return 0;
    if (x >= 65535.0f) return 65535;
    return (int)x;
}

// a / b correctly rounded (the device's single-precision division may be off by an ulp; the
// double quotient rounded to float is the IEEE quotient).
float MP_exDivide(float a, float b) { return (float)((MP_EX_WIDE)a / (MP_EX_WIDE)b); }

// x^y in single precision as the CPU's powf gives it: the double power rounded to float.
float MP_exPowf(float x, float y) { return (float)pow((MP_EX_WIDE)x, (MP_EX_WIDE)y); }

// --- Black and white points ---------------------------------------------------------------

#ifndef CL_DISABLE_Pixelbwpoint
// Every sample s maps to trunc(clamp((s x (1/65535) - lummin) / (lummax - lummin), 0, 1) x
// 65535); a range that is not positive (or NaN) leaves the sample as it is.
__kernel void MP_calcPixelbwpoint(uint sizex, uint sizey, __global const ushort* source,
                                  __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const size_t i = MP_pixelIndex(sizex, x, y);
    const float black = params->lummin, white = params->lummax;
    const float r = white - black;
    if (!(r > 0.0f)) {
        dest[i] = source[i];
        dest[i + 1] = source[i + 1];
        dest[i + 2] = source[i + 2];
        return;
    }
    const float f = MP_exDivide(1.0f, r);
    for (int c = 0; c < 3; ++c) {
        const float v = ((float)source[i + c] * MP_INV65535 - black) * f;
        dest[i + c] = MP_unitToSample(MP_exUnit(v));
    }
}
#endif

// --- Re-exposure ----------------------------------------------------------------------------

#ifndef CL_DISABLE_PixelReExposePicture
// Rows: 0 exposure value of the source, 1 exposure value wanted. With r = (1.5 - p0)^1.3 and
// t = (1.5 - p1)^1.3 (single precision) and e = (1/r) x t (the product in double), every
// sample s becomes trunc(float((s x (1/65535))^e) x 65535).
__kernel void MP_calcPixelReExposePicture(uint sizex, uint sizey, __global const ushort* source,
                                          __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const size_t i = MP_pixelIndex(sizex, x, y);
    const float r = MP_exPowf(1.5f - params->p[0][0], 1.3f);
    const float t = MP_exPowf(1.5f - params->p[1][0], 1.3f);
    const float invR = MP_exDivide(1.0f, r);
    const MP_EX_WIDE e = (MP_EX_WIDE)invR * (MP_EX_WIDE)t;
    for (int c = 0; c < 3; ++c) {
        const float v = (float)source[i + c] * MP_INV65535;
        dest[i + c] = MP_unitToSample((float)pow((MP_EX_WIDE)v, e));
    }
}
#endif

// --- Synthetic exposure ---------------------------------------------------------------------

#ifndef CL_DISABLE_PixelSyntheticExposePicture
// Row 0: exposure p, 0.5 neutral. Above 0.5, d = 2 (p - 0.5), e = 1 / (2d + 1), a = d / 2 and
// every channel becomes min(c f + a, 1); otherwise d = 2 (0.5 - p), e = 2d + 1, a = d / 8 and
// max(c f - a, 0), where f = (trunc((L + 0.001) x 65535) / 65535)^(e - 1) and L the pixel's
// luminance with the record's weights.
__kernel void MP_calcPixelSyntheticExposePicture(uint sizex, uint sizey, __global const ushort* source,
                                                 __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const size_t i = MP_pixelIndex(sizex, x, y);
    const float p = params->p[0][0];
    const bool brighten = p > 0.5f;
    float d, e, a;
    if (brighten) {
        d = (p - 0.5f) * 2.0f;
        e = MP_exDivide(1.0f, 2.0f * d + 1.0f);
        a = d * 0.5f;
    } else {
        d = (0.5f - p) * 2.0f;
        e = 2.0f * d + 1.0f;
        a = d * 0.125f;
    }
    const float3 s = MP_tex2D16intNoClip(source, sizex, x, y);
    const float lum = params->lumr * s.x + params->lumg * s.y + params->lumb * s.z + 0.001f;
    const float f = MP_exPowf((float)MP_exUnitIndex(lum) * MP_INV65535, e - 1.0f);
    float3 o;
    if (brighten) {
        o.x = s.x * f + a;
        o.y = s.y * f + a;
        o.z = s.z * f + a;
        // min(v, 1) as the CPU takes it: NaN stays NaN (and is stored as 0).
        o.x = 1.0f < o.x ? 1.0f : o.x;
        o.y = 1.0f < o.y ? 1.0f : o.y;
        o.z = 1.0f < o.z ? 1.0f : o.z;
    } else {
        o.x = s.x * f - a;
        o.y = s.y * f - a;
        o.z = s.z * f - a;
        o.x = 0.0f > o.x ? 0.0f : o.x;
        o.y = 0.0f > o.y ? 0.0f : o.y;
        o.z = 0.0f > o.z ? 0.0f : o.z;
    }
    dest[i] = MP_unitToSample(o.x);
    dest[i + 1] = MP_unitToSample(o.y);
    dest[i + 2] = MP_unitToSample(o.z);
}
#endif

// --- Colour-space conversion ----------------------------------------------------------------

#ifndef CL_DISABLE_PixelColorSpaceConversion
// trunc(c x 1024), limited to +-1048576; a value that is not finite counts as 0.
long MP_exCoefficient(float c) {
    if (!isfinite(c)) return 0;
    const float v = c * 1024.0f;
    if (v >= 1048576.0f) return 1048576;
    if (v <= -1048576.0f) return -1048576;
    return (long)v;
}

ushort MP_exClampSampleInt(long v) { return v <= 0 ? (ushort)0 : (v >= 65535 ? (ushort)65535 : (ushort)v); }

// Rows 3 and 4: the two 3 x 3 matrices (row by row) in units of 1/1024. In integers:
// X = (A s) >> 8, then out = (B X) >> 12 (arithmetic shifts), each limited to 0..65535.
__kernel void MP_calcPixelColorSpaceConversion(uint sizex, uint sizey, __global const ushort* source,
                                               __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    const size_t i = MP_pixelIndex(sizex, x, y);
    long a[9], b[9];
    for (int j = 0; j < 9; ++j) {
        a[j] = MP_exCoefficient(params->p[3][j]);
        b[j] = MP_exCoefficient(params->p[4][j]);
    }
    const long R = source[i], G = source[i + 1], B = source[i + 2];
    const long X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
    const long Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
    const long Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
    dest[i] = MP_exClampSampleInt((b[0] * X + b[1] * Y + b[2] * Z) >> 12);
    dest[i + 1] = MP_exClampSampleInt((b[3] * X + b[4] * Y + b[5] * Z) >> 12);
    dest[i + 2] = MP_exClampSampleInt((b[6] * X + b[7] * Y + b[8] * Z) >> 12);
}
#endif

// --- Constant fusion weight ---------------------------------------------------------------

#ifndef CL_DISABLE_PixelZyraverage
// The weight map (one 16-bit sample per pixel, the destination's layout) of the averaging
// fusion member: everywhere trunc(w x 65534 + 1) with w the exposure weight of row 2 limited to
// 0..1 (NaN 0, so 1; from 1 on 65535).
__kernel void MP_calcPixelZyraverage(uint sizex, uint sizey, __global const ushort* source,
                                     __global ushort* dest, STRUCTTYPE params) {
    const int x = (int)get_global_id(0), y = (int)get_global_id(1);
    if (x >= (int)sizex || y >= (int)sizey) return;
    (void)source;
    const float w = MP_sliderValue(params->p[2][0], 0.0f, 1.0f, 0.0f);
    ushort v;
    if (!(w > 0.0f)) v = 1;
    else if (w >= 1.0f) v = 65535;
    else v = (ushort)(w * 65534.0f + 1.0f);
    dest[(size_t)y * sizex + (size_t)x] = v;
}
#endif

#pragma OPENCL FP_CONTRACT ON
