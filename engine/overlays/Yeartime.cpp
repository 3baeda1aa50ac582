// Yeartime: the colours of a season from three engine operators.
//
// One slider walks the season axis (winter, spring, summer, autumn, winter); ten interpolated
// values feed the colour palette, colour temperature and light-and-shadow operators, which run
// one after the other on a private picture. The private picture then replaces the destination
// or is blended in by this operator's own layer effect and geometry.
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "LightLook.h"
#include "OverlayCommon.h"
#include "engine/core/Dispatcher.h"
#include "engine/blocks/Geometry.h"
#include "engine/core/KernelTable.h"

using namespace mp_overlays;

namespace {

// Season rows, columns winter, spring, summer, autumn, winter again.
constexpr float kSeason[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f},   // palette red
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f},   // palette purple
    {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, // palette orange
    {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      // palette magenta
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},   // palette green
    {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},   // colour temperature
    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},     // palette royal blue
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},    // light and shadow: highlights
    {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    // palette sky blue
    {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},     // palette yellow
};

// The routine of a kernel as the table holds it now (tests may have put in a fake).
MP_KernelFunc Routine(const char* name) {
    const int32_t i = MP_FindKernel(name);
    if (i < 0) return nullptr;
    return MP_GetKernelTable()[size_t(i)].routine;
}

void SetRow(MP_Params& p, int row, float v) {
    for (int c = 0; c < MP_MAX_PARAMETERSETS; ++c) p.p[row][c] = 0.0f;
    p.p[row][0] = v;
}
void SetCombo(MP_Params& p, int row) {
    SetRow(p, row, 0.0f);
    p.p[row][1] = 100.0f;
}

}  // namespace

namespace mp_lightlook {

void SeasonColumn(float p0, float out[10]) {
    const float s = Slider(p0) * 4.0f * 0.9999f;
    int32_t k = static_cast<int32_t>(s);
    if (k < 0) k = 0;
    if (k > 3) k = 3;
    const float f = s - float(k);
    for (int r = 0; r < 10; ++r) out[r] = kSeason[r][k] * (1.0f - f) + kSeason[r][k + 1] * f;
}

}  // namespace mp_lightlook

MP_LIGHTLOOK_ROUTINE(MP_calcPixelYeartime) {
    if (int32_t rc = CheckArguments(src, dst, params); rc != MP_SUCCESS) return rc;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    float v[10];
    mp_lightlook::SeasonColumn(params->p[0][0], v);
    const MP_LayerSettings layer = MP_ReadLayerRow(params, 1);

    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const MP_KernelFunc palette = Routine("MP_calcPixelColorPalette");
    const MP_KernelFunc temperature = Routine("MP_calcPixelColorTemperature");
    const MP_KernelFunc lightShadow = Routine("MP_calcPixelLightShadow");
    if (!palette || !temperature || !lightShadow) return MP_NOTAVAILABLE;

    std::vector<uint16_t> image;
    std::unique_ptr<MP_Params> priv, prepared;
    try {
        priv = std::make_unique<MP_Params>(*params);
        prepared = std::make_unique<MP_Params>(*params);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    if (!Allocate(image, size_t(width) * size_t(height) * 3)) return MP_OUTOFMEMORY;
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[2], sizeof(geometry));
    // The caller's record is never written: the geometry is prepared on a copy.
    if (int32_t rc = MP_PrepareGeometry(width, height, 2, prepared.get()); rc != MP_SUCCESS) return rc;

    // Colour palette: rows 0..7 red, orange, yellow, green, sky blue, royal blue, purple, magenta.
    const int paletteRows[8] = {0, 2, 9, 4, 8, 6, 1, 3};
    for (int r = 0; r < 8; ++r) SetRow(*priv, r, v[paletteRows[r]]);
    SetCombo(*priv, 8);
    std::memcpy(priv->p[9], geometry, sizeof(geometry));
    int32_t rc = palette(width, height, src, image.data(), srcBytesPerPixel, dstBytesPerPixel, priv.get());
    if (rc != MP_SUCCESS) return rc;

    // Colour temperature with full effect at every luminance.
    SetRow(*priv, 0, v[5]);
    SetRow(*priv, 1, 0.0f);
    for (int i = 0; i < 6; ++i) {
        priv->p[1][2 * i] = 0.2f * float(i);
        priv->p[1][2 * i + 1] = 1.0f;
    }
    SetCombo(*priv, 2);
    std::memcpy(priv->p[3], geometry, sizeof(geometry));
    rc = temperature(width, height, image.data(), image.data(), srcBytesPerPixel, dstBytesPerPixel, priv.get());
    if (rc != MP_SUCCESS) return rc;

    // Light and shadow: only the highlights follow the season.
    SetRow(*priv, 0, 1.0f);
    SetRow(*priv, 1, 0.0f);
    SetRow(*priv, 2, v[7]);
    SetRow(*priv, 3, 0.5f);
    SetCombo(*priv, 4);
    std::memcpy(priv->p[5], geometry, sizeof(geometry));
    rc = lightShadow(width, height, image.data(), image.data(), srcBytesPerPixel, dstBytesPerPixel, priv.get());
    if (rc != MP_SUCCESS) return rc;

    if (MP_UseBlendWorker(prepared->geometry_needed, layer.mode, layer.opacity)) {
        MP_BlendPassJob job;
        job.base = src;
        job.effect = image.data();
        job.output = dst;
        job.width = width;
        job.height = height;
        job.layerMode = layer.mode;
        job.opacity = layer.opacity;
        job.geometryRow = 2;
        return MP_RunBlendPass(job, prepared.get(), 0);
    }
    std::memcpy(dst, image.data(), image.size() * sizeof(uint16_t));
    return MP_SUCCESS;
}
