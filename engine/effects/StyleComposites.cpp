// Style composites: fixed sequences of other engine operators that together give a look.
//
// Each style copies the caller's record once into a work record, and before every step writes
// the rows the called operator reads: its sliders (derived from the style's own sliders), its
// layer row (mode 0 and full opacity unless the step blends with its own input) and an all-zero
// geometry row, so the called operator prepares no geometry of its own. The first step reads the
// source and writes a private work image; every later step works in place on it. Only when all
// steps have succeeded is the work image copied or blended (style's layer row and geometry) into
// the destination, so a failing step leaves the destination as it was.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "PaintCommon.h"
#include "StreakCommon.h"
#include "Styles.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/DriverFrame.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"
#include "engine/core/KernelFootprint.h"
#include "engine/core/KernelTable.h"
#include "engine/blocks/Sample.h"
#include "engine/blocks/Scalar.h"

namespace {

using Row = float[MP_MAX_PARAMETERSETS];

// Six curve heights; Step::C pairs them with the x positions 0, 0.2, 0.4, 0.6, 0.8 and 1.0 when it
// writes a curve row.
struct Curve {
    float y[6];
};
// Unit height at every position, so a step given this curve applies its effect evenly across the
// range.
constexpr Curve kFlat{{1, 1, 1, 1, 1, 1}};
// Zero at both ends and full in the middle, so the effect of a step given this curve fades out
// towards x = 0 and x = 1.
constexpr Curve kMidTone{{0, 0.8f, 1, 1, 0.8f, 0}};

// One step: the operator, its layer row (geometry row = layer row + 1), the blend it keeps with
// its own input, the radius slider whose kernel widths it needs (0: keep the record's table) and
// whether the progress offset moves on after it.
struct Step {
    // Kernel name looked up in the kernel table by Resolve; a name the table lacks stops the whole
    // style with MP_NOTAVAILABLE.
    const char* op = nullptr;
    // Row that Prepare clears and fills with mode and opacity; the row after it is cleared as the
    // geometry row.
    int layerRow = 0;
    // Blend mode written as a float into column 0 of the layer row; 0 unless the step blends with
    // its own input.
    int mode = 0;
    // Written into column 1 of the layer row; several tables scale it by a style slider, e.g. 100
    // x s0.
    float opacity = 100.0f;
    // Radius slider passed to SetWidths; 0 skips it, so the kernel widths set by an earlier step
    // of the same style stay in the work record.
    float widths = 0.0f;
    // When false, RunSteps does not move the progress on after this step.
    bool advance = true;
    // Slider writes: p[row][col] = v.
    struct Write {
        int row, col;
        float v;
    };
    // Applied in order by Prepare, so a later write to the same cell wins.
    std::vector<Write> writes;

    // Shorthand for column 0, where each operator reads its plain slider values.
    Step& S(int row, float v) { return At(row, 0, v); }
    // Returns the step itself so the tables can chain writes onto one expression.
    Step& At(int row, int col, float v) {
        writes.push_back({row, col, v});
        return *this;
    }
    // Writes a curve row as six (x, y) pairs in columns 0 to 11: even columns get 0.2 x i, odd
    // columns the curve height.
    Step& C(int row, const Curve& c) {
        for (int i = 0; i < 6; ++i) {
            At(row, 2 * i, 0.2f * float(i));
            At(row, 2 * i + 1, c.y[i]);
        }
        return *this;
    }
    // Colour rows keep red, green and blue in columns 2, 3 and 4, the same columns the styles read
    // their own colour rows from.
    Step& Colour(int row, const float c[3]) { return At(row, 2, c[0]).At(row, 3, c[1]).At(row, 4, c[2]); }
    // Only records the layer settings; Prepare turns them into the layer row and the cleared
    // geometry row.
    Step& Layer(int row, int m = 0, float o = 100.0f) {
        layerRow = row;
        mode = m;
        opacity = o;
        return *this;
    }
    Step& Widths(float r) {
        widths = r;
        return *this;
    }
    Step& NoAdvance() {
        advance = false;
        return *this;
    }
};

// Starts a step with the default layer settings (row 0, mode 0, opacity 100) and no writes.
Step Op(const char* name) {
    Step s;
    s.op = name;
    return s;
}

// The routine the kernel table holds now (tests may have put in a fake).
MP_KernelFunc Routine(const char* name) {
    // A negative index means the name is not in the table, so no routine is returned.
    const int32_t i = MP_FindKernel(name);
    if (i < 0) return nullptr;
    return MP_GetKernelTable()[size_t(i)].routine;
}

// Column 0 is the plain slider value; other columns hold positions and colours.
float S(const MP_Params* p, int row, int col = 0) { return MP_SliderValue(p->p[row][col]); }

// Kernel widths for radius slider r: trunc(r x 500 x previewscalingfactor x unit_kernel_multiplier).
void SetWidths(MP_Params& w, float r) {
    // Widths scale with the preview factor and unit multiplier of the work record, so previews get
    // proportionally narrower kernels.
    const float ps = mp_paint::PreviewScale(&w);
    const float ukm = mp_paint::Factor(w.unit_kernel_multiplier);
    MP_calcKernelWidths(mp_paint::Reach(double(r * 500.0f * ps * ukm), 0), &w);
}

// Writes the step's rows into the work record.
void Prepare(const Step& s, MP_Params& w) {
    // The work record is copied once per run, so rows written here stay in place for the later
    // steps that do not overwrite them.
    for (const Step::Write& x : s.writes) w.p[x.row][x.col] = x.v;
    float* layer = w.p[s.layerRow];
    // The whole row is zeroed first, so columns other than mode and opacity never keep values from
    // an earlier step.
    std::memset(layer, 0, sizeof(Row));
    layer[0] = float(s.mode);
    layer[1] = s.opacity;
    // An all-zero geometry row, so the called operator prepares no geometry of its own.
    std::memset(w.p[s.layerRow + 1], 0, sizeof(Row));
    // Runs after the writes, so the widths see the record as this step left it.
    if (s.widths > 0.0f) SetWidths(w, s.widths);
}

// Copies or blends the finished work image into the destination by the caller's layer row and
// geometry row (prepared on a copy, so the caller's record stays as it was).
int32_t Finish(int32_t width, int32_t height, const uint16_t* src, const uint16_t* work, uint16_t* dst,
               const MP_Params* params, int layerRow) {
    // Geometry is prepared on this copy; the layer settings are read from the untouched caller's
    // record.
    std::unique_ptr<MP_Params> prepared;
    try {
        prepared = std::make_unique<MP_Params>(*params);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // The geometry row is the one after the style's own layer row, the same pairing Prepare uses
    // for steps.
    if (int32_t rc = MP_PrepareGeometry(width, height, layerRow + 1, prepared.get()); rc != MP_SUCCESS) return rc;
    const MP_LayerSettings layer = MP_ReadLayerRow(params, layerRow);
    // When the blend worker is declined, the work image is copied unchanged; otherwise the blend
    // pass mixes source and work by mode, opacity and geometry.
    if (MP_UseBlendWorker(prepared->geometry_needed, layer.mode, layer.opacity)) {
        MP_BlendPassJob job;
        job.base = src;
        job.effect = work;
        job.output = dst;
        job.width = width;
        job.height = height;
        job.layerMode = layer.mode;
        job.opacity = layer.opacity;
        job.geometryRow = layerRow + 1;
        return MP_RunBlendPass(job, prepared.get(), 0);
    }
    // Three 16-bit samples per pixel.
    std::memcpy(dst, work, mp_paint::Pixels(width, height) * 3 * sizeof(uint16_t));
    return MP_SUCCESS;
}

// Runs the steps on `work` (first step reads src) with a work record copied from params. The
// progress range is split into `parts` shares.
int32_t RunSteps(int32_t width, int32_t height, const uint16_t* src, uint16_t* work, const MP_Params* params,
                 const std::vector<Step>& steps, const std::vector<MP_KernelFunc>& routines, bool firstFromSrc,
                 mp_streak::ProgressGuard& progress, int parts) {
    // One work record per run; every step edits this copy and the caller's record is never
    // written.
    std::unique_ptr<MP_Params> w;
    try {
        w = std::make_unique<MP_Params>(*params);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // Example: Aging runs five steps with five parts, so each advancing step moves the progress on
    // by one fifth.
    const float share = 1.0f / float(parts);
    progress.Share(share);
    for (size_t i = 0; i < steps.size(); ++i) {
        Prepare(steps[i], *w);
        // Only the first step reads the source (when asked); every later step has input and output
        // both pointing at the work image.
        const uint16_t* in = (i == 0 && firstFromSrc) ? src : work;
        // The routine signature takes a non-const input, hence the cast; a failing step returns at
        // once, leaving the work image partly done and the destination untouched.
        const int32_t rc = routines[i](width, height, const_cast<uint16_t*>(in), work, 6, 6, w.get());
        if (rc != MP_SUCCESS) return rc;
        if (steps[i].advance) progress.Advance(1.0f);
    }
    return MP_SUCCESS;
}

// Looks up every routine before any step runs, so a missing operator fails before the work image
// is allocated or any pixel is written.
int32_t Resolve(const std::vector<Step>& steps, std::vector<MP_KernelFunc>& routines) {
    try {
        routines.resize(steps.size());
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        routines[i] = Routine(steps[i].op);
        if (!routines[i]) return MP_NOTAVAILABLE;
    }
    return MP_SUCCESS;
}

// The common sequence of every style but IndianSummer.
template <class BuildFn>
int32_t RunStyle(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, MP_Params* params, int layerRow,
                 int parts, BuildFn&& build) {
    // Null pointers are rejected before an empty picture, which counts as done without touching
    // anything.
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    std::vector<Step> steps;
    try {
        // Builds the table outside the engine lock; only its vectors can throw, reported as out of
        // memory.
        steps = build(params);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // A recursive mutex, because called operators such as the smoke streaks take the same engine
    // lock again.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    std::vector<MP_KernelFunc> routines;
    if (int32_t rc = Resolve(steps, routines); rc != MP_SUCCESS) return rc;
    MP_LargeBuffer<uint16_t> work = MP_AllocateLargeBuffer<uint16_t>(mp_paint::Pixels(width, height) * 3);
    if (!work) return MP_OUTOFMEMORY;
    mp_streak::ProgressGuard progress;
    if (int32_t rc = RunSteps(width, height, src, work.get(), params, steps, routines, true, progress, parts);
        rc != MP_SUCCESS)
        return rc;
    // Reached only after every step succeeded, so the destination changes all at once or not at
    // all.
    return Finish(width, height, src, work.get(), dst, params, layerRow);
}

// ---------------------------------------------------------------------------------------------
// The step tables.

std::vector<Step> AgingSteps(const MP_Params* p) {
    // Rows 0 and 1 are this style's sliders, row 2 its colour, and row 3 its layer row as given to
    // MP_STYLE.
    const float s0 = S(p, 0), s1 = S(p, 1);
    const float colour[3] = {S(p, 2, 2), S(p, 2, 3), S(p, 2, 4)};
    // Sepia curve falling from s0 to 0; at s0 = 0 it is flat zero.
    const Curve sepia{{s0, 0.9f * s0, 0.6f * s0, 0.4f * s0, 0.1f * s0, 0}};
    return {
        Op("MP_calcPixelFractalGrain").S(0, 0.13f * s0).S(1, std::pow(s1, 0.81f)).S(2, 0.5f * s0 + 0.5f)
            .C(3, kMidTone).Layer(4),
        Op("MP_calcPixelColorIntensity").S(0, 0.5f - 0.25f * s0).C(1, kFlat).Layer(2),
        Op("MP_calcPixelSepia").C(0, sepia).Colour(1, colour).Layer(2),
        Op("MP_calcPixelBasicTools").S(0, 0.5f).S(1, 0.5f - 0.2f * s0).S(2, 0.5f).C(3, kFlat).Layer(4),
        Op("MP_calcPixelFractalGrain").S(0, 0.11f * s0).S(1, std::pow(1.0f - s1, 0.75f)).S(2, 0.5f * s0 + 0.5f)
            .C(3, kMidTone).Layer(4),
    };
}

// Row 1 is fixed at 0; the layer row follows the two sliders.
Step DynamicLuminance(float v) { return Op("MP_calcPixelDynamicLuminance").S(0, v).S(1, 0).Layer(2); }
// Grain uses the mid-tone curve, so it weakens towards the darkest and brightest values.
Step AddGrain(float v) { return Op("MP_calcPixelAddGrain").S(0, v).S(1, 0.1f).C(2, kMidTone).Layer(3); }

std::vector<Step> ButtercreamSteps(const MP_Params* p) {
    const float s0 = S(p, 0), s1 = S(p, 1), s2 = S(p, 2);
    const float colour[3] = {S(p, 3, 2), S(p, 3, 3), S(p, 3, 4)};
    const float blue[3] = {0.1f, 0.1f, 0.8f};
    return {
        Op("MP_calcPixelLightShadow").S(0, 1).S(1, 0).S(2, 0.5f - 0.25f * s0).S(3, 0.25f * s0 + 0.5f).Layer(4),
        Op("MP_calcPixelColorMix").S(0, 0.8f * s0).Colour(1, colour).Layer(2),
        Op("MP_calcPixelSepia").C(0, Curve{{1, 0.8f, 0.2f, 0.04f, 0.02f, 0}}).Colour(1, blue).Layer(2, 0, 100.0f * s0),
        Op("MP_calcPixelLocalContrast").S(0, 0.1f).S(1, 0.25f - 0.25f * s0).C(2, kMidTone).Layer(3),
        Op("MP_calcPixelBasicTools").S(0, 0.5f).S(1, 0.5f).S(2, 0.25f * s0 + 0.5f).C(3, kFlat).Layer(4),
        DynamicLuminance(s1),
        AddGrain(s2),
    };
}

// Rows 0 to 2 are sliders and row 3 holds the shared centre position (px, py), passed on to the
// chromatic move, the focus and the centre light.
std::vector<Step> HolgaSteps(const MP_Params* p) {
    const float s0 = S(p, 0), s1 = S(p, 1), s2 = S(p, 2);
    const float px = S(p, 3, 0), py = S(p, 3, 1);
    return {
        Op("MP_calcPixelChromaticMove").S(0, 1).S(1, 1).S(2, 0).S(3, 0).At(4, 0, px).At(4, 1, py)
            .Layer(5, 1, 100.0f * s0),
        Op("MP_calcPixelFocus").S(0, 0.16f).S(1, 0.7f).At(2, 0, px).At(2, 1, py).Layer(3, 6, 100.0f * s0),
        Op("MP_calcPixelLightShadow").S(0, 1).S(1, 0).S(2, 0.5f - 0.3f * s0).S(3, 0.5f + 0.25f * s0).Layer(4),
        Op("MP_calcPixelCenterLight").S(0, 0.5f + 0.25f * s0).S(1, 0.5f - 0.4f * s0).S(2, 1).At(3, 0, px)
            .At(3, 1, py).Layer(4),
        DynamicLuminance(s1),
        AddGrain(s2),
    };
}

std::vector<Step> OrtonSteps(const MP_Params* p) {
    const float s0 = S(p, 0), s1 = S(p, 1), s2 = S(p, 2);
    return {
        Op("MP_calcPixelBasicTools").S(0, 0.5f).S(1, 0.5f).S(2, 0.1f * s0 + 0.5f).C(3, kMidTone).Layer(4),
        Op("MP_calcPixelImageSmooth").S(0, 0.2f).S(1, 0.5f).C(2, kMidTone).Layer(3, 0, 100.0f * s0),
        Op("MP_calcPixelLocalContrast").S(0, 0.2f).S(1, 0.5f * s0 + 0.25f).C(2, kMidTone).Layer(3),
        Op("MP_calcPixelSoftRGBContrast").S(0, 0.5f).S(1, s0).C(2, Curve{{0, 0.8f, 1, 0.9f, 0.5f, 0}}).Layer(3),
        DynamicLuminance(s1),
        AddGrain(s2),
    };
}

std::vector<Step> LomoSteps(const MP_Params* p) {
    const float s0 = S(p, 0), s1 = S(p, 1), s2 = S(p, 2);
    const float px = S(p, 3, 0), py = S(p, 3, 1);
    return {
        Op("MP_calcPixelCenterLight").S(0, 0.15f * s0 + 0.5f).S(1, 0.5f - 0.5f * s0).S(2, 1).At(3, 0, px)
            .At(3, 1, py).Layer(4),
        Op("MP_calcPixelBasicTools").S(0, 0.5f - 0.05f * s0).S(1, 0.5f + 0.25f * s0).S(2, 0.5f).C(3, kMidTone)
            .Layer(4),
        Op("MP_calcPixelFocus").S(0, 0.2f).S(1, 0.7f).At(2, 0, px).At(2, 1, py).Layer(3, 6, 100.0f * s0),
        Op("MP_calcPixelGammaColor").S(0, 0.15f * s0 + 0.5f).S(1, 0.1f * s0 + 0.5f).S(2, 0.5f - 0.075f * s0)
            .Layer(3),
        Op("MP_calcPixelGradationLagrange").C(0, Curve{{0, 0.04f * s0 + 0.2f, 0.03f * s0 + 0.4f, 0.6f, 0.8f, 1}})
            .Layer(1),
        DynamicLuminance(s1),
        AddGrain(s2),
    };
}

// Radius doubles as the width slider, so each local contrast step sets kernel widths for its own
// radius.
Step LocalContrast(float r, float strength, const Curve& c) {
    return Op("MP_calcPixelLocalContrast").S(0, r).S(1, strength).C(2, c).Layer(3).Widths(r);
}

std::vector<Step> DraganSteps(const MP_Params* p) {
    const float s0 = S(p, 0), s1 = S(p, 1), s2 = S(p, 2), s3 = S(p, 3);
    return {
        Op("MP_calcPixelBleachBypass").S(0, 0.3f * s0).S(1, 1.0f - s3).C(2, kMidTone).Layer(3),
        LocalContrast(0.1f, 0.25f - 0.125f * s0, kFlat),
        Op("MP_calcPixelEnhance").S(0, 0.1f).S(1, 0.5f * s2 + 0.1f * s0).S(2, s0).C(3, kFlat).Layer(4).Widths(0.1f),
        LocalContrast(0.3f, 0.5f * s0 + 0.25f, kMidTone),
        LocalContrast(1.0f, 0.5f * s0 + 0.25f, kMidTone),
        Op("MP_calcPixelSharpen").S(0, s0).C(1, kFlat).Layer(2),
        Op("MP_calcPixelDeNoiseAverage").S(0, s0).C(1, kFlat).Layer(2).NoAdvance(),
        Op("MP_calcPixelSharpen").S(0, s0).C(1, kFlat).Layer(2),
        DynamicLuminance(s1),
    };
}

// Reinterprets the bit pattern as a float by copying its bytes, avoiding pointer casts between the
// types.
float FromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    return f;
}

std::vector<Step> LithPrintSteps(const MP_Params* p) {
    const float s0 = S(p, 0), s1 = S(p, 1), s2 = S(p, 2);
    const float colour[3] = {S(p, 3, 2), S(p, 3, 3), S(p, 3, 4)};
    return {
        Op("MP_calcPixelGradationLagrange")
            .C(0, Curve{{0, 0.2f - 0.18f * s0, 0.4f - 0.12f * s0, 0.6f + 0.05f * s0, 0.8f + 0.1f * s0, 1}})
            .Layer(1),
        LocalContrast(0.1f, 0.25f - 0.25f * s0, kMidTone),
        LocalContrast(1.0f, 0.5f * s0 + 0.25f, kMidTone),
        Op("MP_calcPixelSepia").C(0, kFlat).Colour(1, colour).Layer(2),
        Op("MP_calcPixelImageBloom").S(0, 0.15f).S(1, s0).S(2, FromBits(0x3EB52C12u))
            .C(3, Curve{{0, 0.04f, 0.1f, 0.6f, 0.8f, 1}}).Layer(4).Widths(0.15f).NoAdvance(),
        DynamicLuminance(s1),
        AddGrain(s2),
    };
}

std::vector<Step> InfraredSteps(const MP_Params* p) {
    const float s0 = S(p, 0), s1 = S(p, 1), s2 = S(p, 2);
    return {
        LocalContrast(0.1f, 0.25f - 0.25f * s0, kFlat),
        DynamicLuminance(s1),
        Op("MP_calcPixelColorFilter").S(0, 0).S(1, 0.5f * s0).S(2, 0).Layer(3),
        Op("MP_calcPixelColorFilter").S(0, 0.291f).S(1, 0.95f * s0).S(2, 1).Layer(3),
        Op("MP_calcPixelImageBloom").S(0, 0.1f).S(1, 0.3f * s0).S(2, FromBits(0x3EB24074u))
            .C(3, Curve{{0, 0.6f, 1, 1, 0.6f, 0}}).Layer(4).Widths(0.1f).NoAdvance(),
        AddGrain(s2),
    };
}

// High key and low key share ten steps; only the contrast curve and the gradation differ.
std::vector<Step> KeySteps(const MP_Params* p, bool high) {
    const float s0 = S(p, 0), s1 = S(p, 1), s2 = S(p, 2), s3 = S(p, 3);
    // High key lifts the upper values, low key the lower; both curves end at 0.
    const Curve contrast = high ? Curve{{0, 0.1f, 0.25f, 0.65f, 1, 0}} : Curve{{0, 1, 0.35f, 0.1f, 0.05f, 0}};
    const Curve gradation =
        high ? Curve{{0, 0.08f * s0 + 0.2f, 0.24f * s0 + 0.4f, 0.22f * s0 + 0.6f, 0.13f * s0 + 0.8f, 1}}
             : Curve{{0, 0.2f - 0.13f * s0, 0.4f - 0.22f * s0, 0.6f - 0.24f * s0, 0.8f - 0.08f * s0, 1}};
    // The same gradation step follows each of the three contrast radii.
    const Step grade = Op("MP_calcPixelGradationLagrange").C(0, gradation).Layer(1);
    std::vector<Step> steps = {
        Op("MP_calcPixelColorIntensity").S(0, 0.5f * s2).C(1, kFlat).Layer(2),
        LocalContrast(0.05f, 0.25f - 0.2f * s3, kFlat),
        LocalContrast(0.1f, 0.5f * s1 + 0.25f, contrast),
        grade,
        LocalContrast(0.2f, 0.5f * s1 + 0.25f, contrast),
        grade,
        LocalContrast(0.3f, 0.5f * s1 + 0.25f, contrast),
        grade,
        LocalContrast(0.1f, 0.25f - 0.2f * s3, kFlat),
        Op("MP_calcPixelWeighedBW").S(0, 0).Layer(1),
    };
    // High key adds an eleventh step reading slider 4, so its layer row is 5 and its progress has
    // eleven parts, against 4 and 10 for low key.
    if (high) steps.push_back(Op("MP_calcPixelColorTint").S(0, 0.5f * S(p, 4)).C(1, kFlat).Layer(2));
    return steps;
}

std::vector<Step> CrossSteps(const MP_Params* p) {
    // Sliders centred on 0.5, so a slider at 0.5 leaves its channel curve straight.
    const float t[3] = {S(p, 0) - 0.5f, S(p, 1) - 0.5f, S(p, 2) - 0.5f};
    Step grade = Op("MP_calcPixelColorGradation").Layer(3);
    for (int k = 0; k < 3; ++k) {
        // Each channel's offset less a quarter of the other two; e.g. t = (0.3, 0, 0) gives d =
        // 0.3 for red and -0.075 for green and blue.
        const float d = t[k] - (t[(k + 1) % 3] + t[(k + 2) % 3]) * 0.25f;
        // A positive d lifts the lower curve points and lowers the upper ones: d = 0.3 gives
        // 0.2585, 0.4285, 0.5715 and 0.7415.
        grade.C(k, Curve{{0, 0.2f + 0.195f * d, 0.4f + 0.095f * d, 0.6f - 0.095f * d, 0.8f - 0.195f * d, 1}});
    }
    // One slider feeds all four border values of the last step.
    const float s5 = S(p, 5);
    return {
        grade,
        DynamicLuminance(S(p, 3)),
        AddGrain(S(p, 4)),
        Op("MP_calcPixelSoftBorderlight").S(0, 0.75f).S(1, 0.05f).S(2, s5).S(3, s5).S(4, s5).S(5, s5).C(6, kFlat)
            .Layer(7),
    };
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The autumn colour pass: yellow to green hues turn towards orange and red (the darker, the
// further), with brightness and saturation offsets; grey, near-black and blue-dominated pixels
// keep their exact samples.
void MP_StyleAutumnPixel(const uint16_t* in, uint16_t* out, float hueShift, float valueOffset,
                         float saturationOffset) {
    // Samples scaled to 0..1; v is the HSV value, the largest channel.
    const float r = float(in[0]) * MP_INV65535, g = float(in[1]) * MP_INV65535, b = float(in[2]) * MP_INV65535;
    const float v = MP_Maxf(r, MP_Maxf(g, b));
    // Grey means every channel pair within 0.05; these pixels skip the conversion, so their
    // samples come back unchanged.
    if (v == b || v < 0.001f ||
        (std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f)) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
        return;
    }
    // Keeps the later divisions by delta finite.
    float delta = v - MP_Minf(r, MP_Minf(g, b));
    if (!(delta > 0.0f)) delta = 0.001f;
    float s = delta / v;
    float h;
    // Standard HSV hue from whichever channel is largest; blue cannot be largest here, as those
    // pixels already returned.
    if (v == r)
        h = 60.0f * ((g - b) / delta);
    else if (v == g)
        h = 60.0f * ((b - r) / delta + 2.0f);
    else
        h = 60.0f * ((r - g) / delta + 4.0f);
    if (h < 0.0f) h += 360.0f;
    float val = v;
    // Only saturated pixels with hue in [50, 130) are changed; the rest are rebuilt from their own
    // hue, saturation and value.
    if (s > 0.1f && h >= 50.0f && h < 130.0f) {
        // Ramps the shift from 0 at hue 50 to full at 75 and above, avoiding a step at the lower
        // edge.
        const float f = h < 75.0f ? (h - 50.0f) / 25.0f : 1.0f;
        // Example: h = 100, v = 0.75, hueShift = 0.5 gives 100 - 0.5 x 100 x 0.5 = 75; brighter
        // pixels shift less, and v = 1 not at all.
        h = h - hueShift * h * std::sqrt(1.0f - v) * f;
        if (h < 0.0f) h += 360.0f;
        if (h >= 360.0f) h -= 360.0f;
        // Value clamped to 0..1; saturation below is clamped to 0.001..1.
        val = MP_Minf(MP_Maxf(v + valueOffset, 0.0f), 1.0f);
        s = s + saturationOffset;
        if (s > 1.0f) s = 1.0f;
        if (s < 0.001f) s = 0.001f;
    }
    // Hue in sixths of the circle; e.g. h = 30 gives sector 0 and fraction 0.5.
    const float h6 = h * 0.016666666f;
    int i = int(std::floor(h6));
    const float f = h6 - float(i);
    // Clamps the sector against rounding at the ends of the hue range.
    if (i < 0) i = 0;
    if (i > 5) i = 5;
    const float pp = val * (1.0f - s), q = val * (1.0f - s * f), t = val * (1.0f - s * (1.0f - f));
    float c[3];
    switch (i) {
        case 0: c[0] = val, c[1] = t, c[2] = pp; break;
        case 1: c[0] = q, c[1] = val, c[2] = pp; break;
        case 2: c[0] = pp, c[1] = val, c[2] = t; break;
        case 3: c[0] = pp, c[1] = q, c[2] = val; break;
        case 4: c[0] = t, c[1] = pp, c[2] = val; break;
        default: c[0] = val, c[1] = pp, c[2] = q; break;
    }
    // Each channel goes back to a 16-bit sample through MP_FloatToSample.
    for (int k = 0; k < 3; ++k) out[k] = MP_FloatToSample(c[k]);
}

// Defines an exported operator that ignores the two integer arguments; LAYER is the style's own
// layer row in the caller's record and PARTS its number of progress shares.
#define MP_STYLE(NAME, LAYER, PARTS, BUILD)                                                                    \
    int32_t NAME(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t, MP_Params* params) { \
        return RunStyle(width, height, src, dst, params, LAYER, PARTS, BUILD);                               \
    }

MP_STYLE(MP_calcPixelAging, 3, 5, AgingSteps)
MP_STYLE(MP_calcPixelStyleButtercream, 4, 7, ButtercreamSteps)
MP_STYLE(MP_calcPixelStyleHolga, 4, 6, HolgaSteps)
MP_STYLE(MP_calcPixelStyleOrton, 3, 6, OrtonSteps)
MP_STYLE(MP_calcPixelStyleLomo, 4, 7, LomoSteps)
MP_STYLE(MP_calcPixelStyleDragan, 4, 9, DraganSteps)
MP_STYLE(MP_calcPixelStyleLithPrint, 4, 7, LithPrintSteps)
MP_STYLE(MP_calcPixelStyleInfrared, 3, 6, InfraredSteps)
MP_STYLE(MP_calcPixelStyleHighKey, 5, 11, [](const MP_Params* p) { return KeySteps(p, true); })
MP_STYLE(MP_calcPixelStyleLowKey, 4, 10, [](const MP_Params* p) { return KeySteps(p, false); })
MP_STYLE(MP_calcPixelStyleCross, 6, 4, CrossSteps)

// IndianSummer: its own colour pass, then an optional bloom and an optional grain.
int32_t MP_calcPixelStyleIndianSummer(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                      int32_t, MP_Params* params) {
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // s0 sets the hue shift, s3 the grain, s4 the bloom.
    const float s0 = S(params, 0), s3 = S(params, 3), s4 = S(params, 4);
    // A slider at 0.5 gives no offset, 1 gives +0.2 and 0 gives -0.2.
    const float valueOffset = (S(params, 1) - 0.5f) * 2.0f * 0.2f;
    const float saturationOffset = (S(params, 2) - 0.5f) * 2.0f * 0.2f;
    std::vector<Step> steps;
    try {
        // A step is added only when its slider is above 0.001, so the list may hold zero, one or
        // two steps.
        if (s4 > 0.001f)
            steps.push_back(Op("MP_calcPixelImageBloom").S(0, 0.05f).S(1, 0.75f * s4).S(2, FromBits(0x3EB24074u))
                                .C(3, Curve{{0, 0.6f, 1, 1, 0.6f, 0}}).Layer(4).Widths(0.05f));
        if (s3 > 0.001f)
            steps.push_back(Op("MP_calcPixelAddGrain").S(0, s3).S(1, 0.1f)
                                .C(2, Curve{{0.3f, 0.8f, 1, 1, 0.8f, 0.3f}}).Layer(3));
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    std::vector<MP_KernelFunc> routines;
    if (int32_t rc = Resolve(steps, routines); rc != MP_SUCCESS) return rc;
    // A private work image even without blending: a failing step must leave the destination.
    MP_LargeBuffer<uint16_t> work = MP_AllocateLargeBuffer<uint16_t>(mp_paint::Pixels(width, height) * 3);
    if (!work) return MP_OUTOFMEMORY;
    mp_streak::ProgressGuard progress;
    // Three shares: the colour pass, the bloom and the grain.
    progress.Share(1.0f / 3.0f);

    uint16_t* out = work.get();
    // Row blocks of the colour pass write straight into the work image, three samples per pixel.
    MP_ForBlocks(height, 0, [&](int64_t y0, int64_t y1) {
        for (int64_t i = y0 * width; i < y1 * width; ++i)
            MP_StyleAutumnPixel(src + 3 * i, out + 3 * i, s0, valueOffset, saturationOffset);
    });
    progress.Advance(1.0f);
    // Bloom and grain each take one share whether they run or not.
    if (!(s4 > 0.001f)) progress.Advance(1.0f);
    // First step reads the work image, so bloom and grain act on the colour pass's result.
    if (int32_t rc = RunSteps(width, height, src, out, params, steps, routines, false, progress, 1); rc != MP_SUCCESS)
        return rc;
    if (!(s3 > 0.001f)) progress.Advance(1.0f);
    // Layer row 5 follows the five sliders.
    return Finish(width, height, src, out, dst, params, 5);
}
