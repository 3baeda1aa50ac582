// Shared passes of the smoothing denoise operators: luminance plane, distance weights, curve
// table and the checked footprint.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/EngineState.h"

#include "engine/core/DriverFrame.h"
#include "engine/blocks/Spline.h"
#include "engine/denoising/DenoiseTables.h"
#include "engine/denoising/SmoothDenoise.h"

namespace sdn {

// Any nonzero value makes HaveSums8 report false, so every pixel of the variance pass goes through
// the scalar footprint loop instead of the eight-lane sums.
int g_checkedOnly = 0;

// Returns room for a three-channel 16-bit picture from the engine's scratch buffer; a zero sample
// count gives null, which ScratchFrame::Begin reports as MP_OUTOFMEMORY just like a failed
// allocation.
uint16_t* ScratchPicture(int32_t width, int32_t height) {
    const size_t samples = PlaneCount(width, height, 3);
    if (samples == 0) return nullptr;
    return static_cast<uint16_t*>(MP_GetScratchBuffer(uint64_t(samples) * sizeof(uint16_t)));
}

// The frame is not built here: its destination is the scratch picture, which only exists after
// Begin, so m_frame stays empty until then and Frame() and Out() must not be used before a
// successful Begin.
ScratchFrame::ScratchFrame(int32_t width, int32_t height, const uint16_t* base, int32_t dstBytesPerPixel,
                           MP_Params* params, int32_t layerRow, int32_t geometryRow, int32_t progressStep)
    : m_lock(MP_EngineLock()), m_width(width), m_height(height), m_dstBytesPerPixel(dstBytesPerPixel),
      m_base(base), m_params(params) {
    m_rows.layerRow = layerRow;
    m_rows.geometryRow = geometryRow;
    m_rows.progressStep = progressStep;
    m_rows.balancedRows = true;
}

int32_t ScratchFrame::Begin() {
    m_block = ScratchPicture(m_width, m_height);
    if (!m_block) return MP_OUTOFMEMORY;
    m_frame.emplace(m_width, m_height, m_base, m_block, m_dstBytesPerPixel, m_params, m_rows);
    return m_frame->Begin();
}

// Finishes the frame before copying, so a failing Finish leaves dst untouched; when the frame
// already wrote into dst there is nothing to move.
int32_t CopyOut(MP_DriverFrame& frame, const uint16_t* out, uint16_t* dst, int32_t width, int32_t height) {
    if (int32_t rc = frame.Finish(); rc != MP_SUCCESS) return rc;
    if (out == dst) return MP_SUCCESS;
    const size_t row = PlaneCount(width, 1, 3);
    // One flag per row records what the striped copy covered; if even this vector cannot be
    // allocated, the whole picture is copied with a single memcpy instead.
    std::vector<char> done;
    try {
        done.assign(size_t(height), 0);
    } catch (const std::bad_alloc&) {
        std::memcpy(dst, out, row * size_t(height) * sizeof(uint16_t));
        return MP_SUCCESS;
    }
    char* mark = done.data();
    auto copy = [=](int32_t y0, int32_t y1) {
        std::memcpy(dst + size_t(y0) * row, out + size_t(y0) * row, size_t(y1 - y0) * row * sizeof(uint16_t));
        std::memset(mark + y0, 1, size_t(y1 - y0));
    };
    MP_ForStripes(height, copy);
    // Rows the stripe pass did not mark are copied one at a time, e.g. with height 5 and stripes
    // covering rows 0 to 3, copy(4, 5) moves the last row.
    for (int32_t y = 0; y < height; ++y)
        if (!done[size_t(y)]) copy(y, y + 1);
    return MP_SUCCESS;
}

void LuminancePlane(const uint16_t* src, uint16_t* plane, int32_t width, int32_t height,
                    MP_Params* params) {
    // The job and task live on this stack frame and are handed over by address; the stripe pass
    // splits the work over height rows, writing one luminance value per pixel of src into plane.
    SDeNoiseWorkerJob job;
    job.width = width;
    job.src = src;
    job.lumplane = plane;
    TaskFuncParams task;
    task.params = params;
    task.data = &job;
    MP_FrameStripePass(&MP_calcLuminancePlane, task, height);
}

void DistanceWeights(int32_t radius, float scale) {
    SDeNoiseWorkerJob job;
    // The radius is clamped to 0..MP_DISTANCE_WEIGHTS_RADIUS; the variance pass calls this with
    // fp.reach and a scale of 65535 / (2 r^2).
    job.radius = std::clamp(radius, 0, MP_DISTANCE_WEIGHTS_RADIUS);
    job.distancescale = scale;
    TaskFuncParams task;
    task.data = &job;
    MP_FrameKernelRowPass(&MP_calcDistanceWeightTable, task, job.radius);
}

void CurveTable(const MP_Params* params, int32_t row) {
    const float* s = params->p[row];
    // The row's even-indexed values 0..10 go first and its odd-indexed values 1..11 after;
    // MP_ForTable fills MP_CurveTable range by range.
    MP_ForTable([s](int32_t first, int32_t end) {
        MP_cubicSplineTable(first, end, MP_CurveTable, s[0], s[2], s[4], s[6], s[8], s[10], s[1],
                            s[3], s[5], s[7], s[9], s[11]);
    });
}

// r is kept in 1..MP_MAX_KERNEL_HEIGHT and step at least 1; row ky's half width sits at index ky +
// MP_MAX_KERNEL_HEIGHT. reach is the larger of r and the widest half width, so the distance table
// covers the widest row: with r 5 and step 1, limit is 6, a stored half width of 40 becomes 6, and
// lxmax and reach are both 6.
Footprint MakeFootprint(const MP_Params* params, int32_t r, int32_t step, bool panorama) {
    Footprint fp;
    fp.r = std::clamp(r, 1, MP_MAX_KERNEL_HEIGHT);
    fp.step = std::max(1, step);
    fp.panorama = panorama;
    // The record's half widths belong to the reach e the runner saw, which lies below r + step
    // (r is e lowered to the step) and is raised by 1 when even; anything wider comes from a
    // record filled for other settings (an unclamped slider, say) and is cut to r + step.
    const int32_t limit = std::min(MP_MAX_KERNEL_HEIGHT, fp.r + fp.step);
    int32_t m = 0;
    for (int32_t ky = -fp.r; ky <= fp.r; ++ky) {
        const int32_t v = std::clamp<int32_t>(params->lx[ky + MP_MAX_KERNEL_HEIGHT], 0, limit);
        fp.lx[ky + MP_MAX_KERNEL_HEIGHT] = static_cast<int16_t>(v);
        m = std::max(m, v);
    }
    fp.lxmax = m;
    fp.reach = std::max(fp.r, m);
    return fp;
}

// Offsets assume a row stride of width with no edge handling, so they are valid only while the
// whole footprint lies inside the picture. Samples are listed row by row and left to right, the
// order in which both the scalar loop and the eight-lane sums add them. Both lists are cleared
// first; on a failed allocation false is returned and out may hold a partial list.
bool BuildFlatFootprint(const Footprint& fp, int32_t width, bool distances, FlatFootprint& out) {
    try {
        out.offset.clear();
        out.weight.clear();
        for (int32_t ky = -fp.r; ky <= fp.r; ky += fp.step) {
            const int32_t h = fp.HalfWidth(ky);
            for (int32_t kx = -h; kx <= h; kx += fp.step) {
                out.offset.push_back(ptrdiff_t(ky) * width + kx);
                out.weight.push_back(distances ? MP_DistanceWeight(ky, kx) : 0.0f);
            }
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace sdn
