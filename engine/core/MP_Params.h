// The operator parameter record, the operator entry point and the engine result codes.
// The record's layout is a device format: the OpenCL twin of every operator receives the
// same 13,760 bytes, so every field sits at a fixed offset (checked at compile time below).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MP_MAX_PARAMETER = 11;       // parameter rows
constexpr int MP_MAX_PARAMETERSETS = 256;  // values per row
constexpr int MP_MAX_GEOMETRYSETS = 32;    // entries of each geometry index table
constexpr int MP_MAX_KERNEL_HEIGHT = 500;  // half height of the largest kernel footprint

// Engine result codes.
constexpr int32_t MP_SUCCESS = 0;
constexpr int32_t MP_OUTOFMEMORY = -1;
constexpr int32_t MP_ZEROPOINTER = -2;
constexpr int32_t MP_NORESOLUTION = -7;
constexpr int32_t MP_NOPATH = -8;
// -9 (MP_NOTAVAILABLE) and -10 (MP_UNKNOWNKERNEL) are the dispatcher's, see Dispatcher.h.
constexpr int32_t MP_ABORTED = -11;         // the user stopped the run; the destination was not replaced
constexpr int32_t MP_MISSINGTEXTURE = -12;  // a texture slot the operator reads is empty or of another form

// Name of a result code ("MP_SUCCESS", ...), or "" for a code without a name.
const char* MP_ResultName(int32_t code);

#pragma pack(push, 4)
struct MP_Params {
    int32_t loopstep;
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
    int32_t panoramamode;
    int32_t geometry_needed;
    int32_t geometry_addidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_addam;
    int32_t geometry_subidx[MP_MAX_GEOMETRYSETS];
    int32_t geometry_subam;
    int32_t width;
    int32_t height;
    int32_t y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    int16_t lx_max;
    int32_t depthmapwidth;
    int32_t depthmapheight;
    uint32_t depthmap;  // a 32-bit word on the device; never read or written by the engine
};
#pragma pack(pop)

static_assert(sizeof(MP_Params) == 13760, "MP_Params is a fixed device layout");
static_assert(offsetof(MP_Params, panoramamode) == 56);
static_assert(offsetof(MP_Params, geometry_needed) == 60);
static_assert(offsetof(MP_Params, geometry_addidx) == 64);
static_assert(offsetof(MP_Params, geometry_addam) == 192);
static_assert(offsetof(MP_Params, geometry_subidx) == 196);
static_assert(offsetof(MP_Params, geometry_subam) == 324);
static_assert(offsetof(MP_Params, width) == 328);
static_assert(offsetof(MP_Params, y_offset) == 336);
static_assert(offsetof(MP_Params, a) == 340);
static_assert(offsetof(MP_Params, xp) == 452);
static_assert(offsetof(MP_Params, p) == 480);
static_assert(offsetof(MP_Params, lx) == 11744);
static_assert(offsetof(MP_Params, lx_max) == 13746);
static_assert(offsetof(MP_Params, depthmapwidth) == 13748);
static_assert(offsetof(MP_Params, depthmap) == 13756);

// Every operator routine (MP_calcPixel...) has this signature. Images are RGB48; callers pass
// 6 and 6 bytes per pixel. Source and destination may be the same buffer.
using MP_KernelFunc = int32_t (*)(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                                  MP_Params* params);
