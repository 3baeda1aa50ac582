// The program's OpenCL kernels: one kernel per operator, named like the operator's CPU routine.
// The host puts "#define" lines in front of this text: the feature switches
// (FEATURE_FILTERLIST_*) and one CL_DISABLE_Pixel<Name> line per kernel the program leaves out.
//
// Argument convention of every operator kernel: sizex, sizey (the device buffer in pixels),
// source and dest (RGB48, rows of sizex pixels), params (the record below). A work item handles
// the pixel (get_global_id(0), get_global_id(1)) of the buffer and writes only that pixel.

// --- The parameter record: field for field the host's MP_Params (13760 bytes) -------------

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_BL_KERNELSIZE 500
#define MP_EPSILON 0.001f
#define MP_PI 3.14159265358979f
#define DN_K1 1
#define DN_K2 2
#define DN_K3 2

typedef struct {
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    uint depthmap;
} Params;

#define STRUCTTYPE __global const Params*

// The operator kernels' arguments (see the convention above), for kernels that only pass them on
// to a shared worker.
#define MP_KERNEL_ARGS uint sizex, uint sizey, __global const ushort* source, __global ushort* dest, STRUCTTYPE params
#define MP_KERNEL_PASS sizex, sizey, source, dest, params

// --- Fetches: RGB48 as float 0..1 ---------------------------------------------------------

#define MP_INV65535 (1.0f / 65535.0f)

// Offset of pixel (x, y) in an RGB48 buffer of rows of sizex pixels.
size_t MP_pixelIndex(uint sizex, int x, int y) { return ((size_t)y * sizex + (size_t)x) * 3; }

void MP_copyPixel(__global const ushort* s, __global ushort* d, size_t i) {
    d[i] = s[i], d[i + 1] = s[i + 1], d[i + 2] = s[i + 2];
}

float3 MP_tex2D16intNoClip(__global const ushort* s, uint sizex, int x, int y) {
    const size_t i = MP_pixelIndex(sizex, x, y);
    return (float3)((float)s[i], (float)s[i + 1], (float)s[i + 2]) * MP_INV65535;
}

float3 MP_tex2D16intClip(__global const ushort* s, uint sizex, uint sizey, int x, int y) {
    x = clamp(x, 0, (int)sizex - 1);
    y = clamp(y, 0, (int)sizey - 1);
    return MP_tex2D16intNoClip(s, sizex, x, y);
}

// Columns wrap around (a panorama's left and right edges meet); rows are clamped.
float3 MP_tex2D16intSeemless(__global const ushort* s, uint sizex, uint sizey, int x, int y) {
    const int w = (int)sizex;
    x = ((x % w) + w) % w;
    y = clamp(y, 0, (int)sizey - 1);
    return MP_tex2D16intNoClip(s, sizex, x, y);
}

float3 MP_fetch(__global const ushort* s, uint sizex, uint sizey, int x, int y, int pano) {
    return pano ? MP_tex2D16intSeemless(s, sizex, sizey, x, y)
                : MP_tex2D16intClip(s, sizex, sizey, x, y);
}

// Clamp to 0..1 (NaN gives 0), x 65535, truncated.
void MP_writePixel(__global ushort* d, uint sizex, int x, int y, float3 v) {
    const size_t i = MP_pixelIndex(sizex, x, y);
    v = select(v, (float3)(0.0f), isnan(v));
    v = clamp(v, 0.0f, 1.0f) * 65535.0f;
    d[i] = (ushort)v.x;
    d[i + 1] = (ushort)v.y;
    d[i + 2] = (ushort)v.z;
}

// --- Slider values and exact samples (shared by the operator families) ---------------------

// A slider value limited to lo..hi; NaN gives the fallback.
float MP_sliderValue(float v, float lo, float hi, float fallback) {
    if (isnan(v)) return fallback;
    if (!(v > lo)) return lo;
    return v > hi ? hi : v;
}

// trunc(a x b) of the exact product of two floats, for products below 2^24: the rounded product
// can reach the next integer where the exact one stays just below it; fma gives the sign of
// the exact difference. The CPU takes such products in double precision, which is exact here.
int MP_truncProduct(float a, float b) {
    const float p = a * b;
    int i = (int)p;
    if (fma(a, b, -(float)i) < 0.0f) --i;
    return i;
}

// A unit colour channel as a 16-bit sample: clamped to 0..1 (NaN gives 0), trunc(v x 65535) of
// the exact product, as the CPU's sample helper.
ushort MP_unitToSample(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 65535;
    return (ushort)MP_truncProduct(v, 65535.0f);
}

// --- The gradation curve from the host's spline coefficients -----------------------------

float MP_cubicSplineFromCoefficients(float x, STRUCTTYPE params) {
    int k = 1;
    if (x >= params->xp[2]) k = 2;
    if (x >= params->xp[3]) k = 3;
    if (x >= params->xp[4]) k = 4;
    if (x >= params->xp[5]) k = 5;
    if (x >= params->xp[6]) k = 6;
    const float t = x - params->xp[k];
    const float v = ((params->d[k] * t + params->c[k]) * t + params->b[k]) * t + params->a[k];
    return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v);
}
#define SPLINECALL(lum0) MP_cubicSplineFromCoefficients(lum0, params)

// --- Layer blend (types 1..31; the host keeps other types on the CPU routine) ------------

float MP_vividLight(float a, float b) {
    return a <= 0.5f ? 1.0f - (1.0f - b) / (2.0f * a + 0.001f) : b / (2.0f * (1.0f - a) + 0.001f);
}

float MP_blendChannel(float a, float b, int type, float q) {
    switch (type) {
    case 1: return fmax(a, b);
    case 2: return fmin(a, b);
    case 3: return a * b;
    case 4: return (a + b) * 0.5f;
    case 5: return sqrt(b * a * (b + a) * 0.5f);
    case 6: return a + 2.0f * (b - a);
    case 7: return fabs(b - a);
    case 8: return 1.0f - fabs(1.0f - b - a);
    case 9: return 1.0f - (1.0f - b) * (1.0f - a);
    case 10: return b + a - 2.0f * b * a;
    case 11: return a < b ? a * a / (b + 0.001f) : b * b / (a + 0.001f);
    case 12:
        if (b < 0.0f) b = 0.0f;
        return a <= 0.5f ? b + (2.0f * a - 1.0f) * (b - b * b) : b + (2.0f * a - 1.0f) * (sqrt(b) - b);
    case 13: return a <= 0.5f ? 2.0f * a * b : 1.0f - 2.0f * (1.0f - a) * (1.0f - b);
    case 14: return b / (1.0f - a + 0.001f);
    case 15: return 1.0f - (1.0f - b) / (a + 0.001f);
    case 16: return b + a;
    case 17: return b + a - 1.0f;
    case 18: return 2.0f * a + b - 1.0f;
    case 19: return MP_vividLight(a, b);
    case 20: {
        const float lo = 2.0f * a - 1.0f, hi = 2.0f * a;
        return b < lo ? lo : (b > hi ? hi : b);
    }
    case 21: return MP_vividLight(a, b) < 0.5f ? 0.0f : 1.0f;
    case 22: return b * b / (1.0f - a + 0.001f);
    case 23: return a * a / (fmax(0.0f, 1.0f - b) + 0.001f);
    case 24: return fmin(b, a) - fmax(b, a) + 1.0f;
    case 25: return b / (a + 0.001f);
    case 26: return sqrt(b * b * b + a * a * a);
    case 27: return sqrt((b * b + a * a) * 0.5f);
    case 28: return b - 0.5f * (q - a);
    case 29: return b + 0.5f * (q - a);
    case 30: return q < 0.5f ? 2.0f * a * b : 1.0f - 2.0f * (1.0f - a) * (1.0f - b);
    case 31: return b * (1.0f - b) + a;
    default: return b;
    }
}

// o: the input colour, e: the operator's result. The blend of the type, then the mix with o by
// the opacity (0..1), clamped to 0..1.
float3 MP_calcLayerMethodOpacity(float3 o, float3 e, int type, float opacity) {
#ifdef FEATURE_FILTERLIST_LAYEREFFECT
    if (type > 0 && type < 32) {
        float q = (e.x + e.y + e.z) * 0.333f;
        if (type == 30) q = (e.x + e.y + e.z) * 0.33333f;
        e = (float3)(MP_blendChannel(o.x, e.x, type, q), MP_blendChannel(o.y, e.y, type, q),
                     MP_blendChannel(o.z, e.z, type, q));
    }
#endif
    if (opacity < 1.0f) e = opacity * e + (1.0f - opacity) * o;
    e = select(e, (float3)(0.0f), isnan(e));
    return clamp(e, 0.0f, 1.0f);
}


// --- The footprint family: the CPU routines' footprint walk ------------------------
//
// The footprint: rows -r..r every step-th row, row ky from -lx(ky) to lx(ky) every step-th
// column, cut at the buffer on the grid (normal mode) or with wrapped columns and the first
// rows off the grid (panorama mode), exactly as the CPU walk, in the same order (rows, then
// columns). Weights the CPU reads from tables are computed here from the same formulas.

typedef struct {
    int r, step, lxLimit;
} MP_Footprint;

MP_Footprint MP_footprintOf(float slider, float scale, STRUCTTYPE params) {
    MP_Footprint f;
    const float v = slider * scale * params->previewscalingfactor * params->unit_kernel_multiplier;
    int r = clamp((int)v, 0, MP_MAX_KERNEL_HEIGHT);
    const int divisor = max(1, (int)params->cpu_loopstep_mulitplier);
    f.step = max(1, r / divisor + params->loopstep);
    r -= r % f.step;
    f.r = clamp(r, 1, MP_MAX_KERNEL_HEIGHT);
    f.lxLimit = min(MP_MAX_KERNEL_HEIGHT, f.r + f.step);
    return f;
}

// Half width of footprint row ky: the runner's lx entry, limited to 0..limit.
int MP_rowHalfWidth(int ky, int limit, STRUCTTYPE params) {
    return clamp((int)params->lx[ky + MP_MAX_KERNEL_HEIGHT], 0, limit);
}

int MP_halfWidth(MP_Footprint f, int ky, STRUCTTYPE params) { return MP_rowHalfWidth(ky, f.lxLimit, params); }

// The 16-bit luminance of the CPU's luminance plane: weights truncated to 14-bit fixed point.
uint MP_planeLum(__global const ushort* s, size_t i, STRUCTTYPE params) {
    const ulong cr = (ulong)clamp(params->lumr * 16384.0f, 0.0f, 16384.0f);
    const ulong cg = (ulong)clamp(params->lumg * 16384.0f, 0.0f, 16384.0f);
    const ulong cb = (ulong)clamp(params->lumb * 16384.0f, 0.0f, 16384.0f);
    return (uint)min((cr * s[i] + cg * s[i + 1] + cb * s[i + 2]) >> 14, (ulong)65535);
}

int MP_tableIndex(float v) { return !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : (int)v); }

// The walk's bounds for the pixel (x, y) of a w x h buffer, as offsets from it. Rows: from -r,
// raised in whole steps into the buffer (in panorama mode the first buffer row itself), to r,
// lowered to the last buffer row.
int MP_firstRow(int y, int r, int step, int pano) {
    if (y - r >= 0) return -r;
    return pano ? -y : -r + ((r - y + step - 1) / step) * step;
}
int MP_lastRow(int y, int r, int h) { return y + r >= h - 1 ? h - 1 - y : r; }

// Columns of a row of half width hw: from -hw, raised in whole steps into the buffer, to hw,
// lowered to the last column; in panorama mode all of -hw..hw (wrapped by MP_wrapColumn).
int MP_firstColumn(int x, int hw, int step, int pano) {
    if (pano || x - hw >= 0) return -hw;
    return -hw + ((hw - x + step - 1) / step) * step;
}
int MP_lastColumn(int x, int hw, int w, int pano) { return pano || x + hw < w - 1 ? hw : w - 1 - x; }

// Buffer column of walk column c: panorama columns wrap around (left and right edges meet).
int MP_wrapColumn(int c, int w, int pano) { return pano && (c < 0 || c >= w) ? ((c % w) + w) % w : c; }

// --- Weighted sums of the bilateral footprint operators ---------------------------------
//
// Products and sums kept apart (no fused multiply-add), as the CPU routines compute them; the
// families that use these helpers do the same in their own code.
#pragma OPENCL FP_CONTRACT OFF

#ifdef cl_khr_fp64
#pragma OPENCL EXTENSION cl_khr_fp64 : enable
#define MP_WIDE double
#else
#define MP_WIDE float
#endif

// 1 / (|d| / 65535 + c) as the CPU's range weight tables hold it (the quotient in double where
// the device has it, rounded to float).
float MP_rangeWeight(int d, float c) {
    return (float)((MP_WIDE)1 / ((MP_WIDE)abs(d) / (MP_WIDE)65535 + (MP_WIDE)c));
}

// Sum of weights and weighted sample sums of the three channels, in the CPU's order.
typedef struct {
    float w, r, g, b;
} MP_ColourSum;

void MP_addWeighted(MP_ColourSum* s, float wgt, __global const ushort* src, size_t i) {
    s->w += wgt;
    s->r += wgt * (float)src[i];
    s->g += wgt * (float)src[i + 1];
    s->b += wgt * (float)src[i + 2];
}

// The other parts keep the language default.
#pragma OPENCL FP_CONTRACT ON


// --- Parameter layout check (built only when the host asks for it) -----------------------

#ifdef MP_PARAMS_LAYOUT_CHECK
// Writes every field of the record, in declaration order, as 32-bit words (16-bit fields
// sign-extended), preceded by the record's size: the host compares them with its own record.
__kernel void MP_ParamsLayout(STRUCTTYPE params, __global uint* out) {
    if (get_global_id(0) != 0) return;
    int n = 0;
    out[n++] = (uint)sizeof(Params);
    out[n++] = (uint)params->loopstep;
    out[n++] = as_uint(params->lumr);
    out[n++] = as_uint(params->lumg);
    out[n++] = as_uint(params->lumb);
    out[n++] = as_uint(params->lummin);
    out[n++] = as_uint(params->lummax);
    out[n++] = as_uint(params->previewscalingfactor);
    out[n++] = as_uint(params->kernel_exponent);
    out[n++] = as_uint(params->anim_count);
    out[n++] = as_uint(params->gpu_loopstep_mulitplier);
    out[n++] = as_uint(params->cpu_loopstep_mulitplier);
    out[n++] = as_uint(params->unit_kernel_multiplier);
    out[n++] = as_uint(params->tmedgeprotectexp);
    out[n++] = as_uint(params->tmedgeprotectmul);
    out[n++] = (uint)params->panoramamode;
    out[n++] = (uint)params->geometry_needed;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i) out[n++] = (uint)params->geometry_addidx[i];
    out[n++] = (uint)params->geometry_addam;
    for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i) out[n++] = (uint)params->geometry_subidx[i];
    out[n++] = (uint)params->geometry_subam;
    out[n++] = (uint)params->width;
    out[n++] = (uint)params->height;
    out[n++] = (uint)params->y_offset;
    for (int i = 0; i < 7; ++i) out[n++] = as_uint(params->a[i]);
    for (int i = 0; i < 7; ++i) out[n++] = as_uint(params->b[i]);
    for (int i = 0; i < 7; ++i) out[n++] = as_uint(params->c[i]);
    for (int i = 0; i < 7; ++i) out[n++] = as_uint(params->d[i]);
    for (int i = 0; i < 7; ++i) out[n++] = as_uint(params->xp[i]);
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) out[n++] = as_uint(params->p[r][i]);
    for (int i = 0; i < 2 * MP_MAX_KERNEL_HEIGHT + 1; ++i) out[n++] = (uint)(int)params->lx[i];
    out[n++] = (uint)(int)params->lx_max;
    out[n++] = (uint)params->depthmapwidth;
    out[n++] = (uint)params->depthmapheight;
    out[n++] = params->depthmap;
}
#endif
