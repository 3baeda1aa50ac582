#include "ParamSanitize.h"

#include <cmath>

#include "engine/blocks/Blend.h"
#include "KernelActivity.h"
#include "KernelCatalogue.h"

namespace {

// NaN -> fallback, otherwise clamped to lo..hi (infinities included).
inline float Safe(float v, float fallback, float lo, float hi) {
    if (std::isnan(v)) return fallback;
    return v < lo ? lo : (v > hi ? hi : v);
}

// Visits every entry with its safe value; `write` stores it. Returns the number of changes.
int32_t Apply(const char* name, MP_Params* params, bool write) {
    if (!params) return 0;
    const int32_t splineRow = MP_GetKernelSplineIndex(name);
    const int32_t geometryRow = MP_GetKernelGeometryIndex(name);
    const int32_t layerRow = geometryRow >= 1 && geometryRow - 1 != splineRow ? geometryRow - 1 : -1;
    const bool hasControls = geometryRow >= 0;
    const bool identityCurve = MP_IsKernelNeutralCurveIdentity(name) != 0;
    const float L = MP_PARAM_LIMIT;

    int32_t changes = 0;
    auto set = [&](float& slot, float safe) {
        // Compare bit patterns: a NaN slot must count as changed.
        if (std::isnan(slot) || slot != safe) {
            ++changes;
            if (write) slot = safe;
        }
    };

    // The scale of the processed picture relative to the full-size picture: 0..1, NaN is full
    // size. Radii and footprints grow with it, so a larger factor reaches beyond their tables.
    set(params->previewscalingfactor, Safe(params->previewscalingfactor, 1.0f, 0.0f, 1.0f));

    for (int32_t k = 0; k < MP_MAX_PARAMETER; ++k) {
        float* row = params->p[k];
        int32_t first = 0;  // entries from here on follow the "every other entry" rule
        if (k == splineRow) {
            for (int i = 0; i < 6; ++i) {
                float& x = row[2 * i];
                float& y = row[2 * i + 1];
                const float defaultX = float(i) / 5.0f;
                const float safeX = Safe(x, defaultX, -0.01f, 1.01f);
                set(x, safeX);
                const float curveX = write ? x : safeX;
                set(y, Safe(y, identityCurve ? Safe(curveX, defaultX, 0.0f, 1.0f) : 1.0f, 0.0f, 1.0f));
            }
            first = 12;
        } else if (k == layerRow) {
            set(row[0], Safe(row[0], 0.0f, 0.0f, float(MP_LAYER_MODE_COUNT)));
            set(row[1], Safe(row[1], 100.0f, 0.0f, 100.0f));
            first = 2;
        } else if (k == geometryRow) {
            for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s) {
                float* g = row + 8 * s;
                set(g[0], Safe(g[0], 0.0f, -L, L));
                set(g[1], Safe(g[1], 0.0f, 0.0f, 16.0f));
                set(g[2], Safe(g[2], 0.0f, 0.0f, 16.0f));
                set(g[3], Safe(g[3], 0.0f, 0.0f, 1.0f));
                set(g[4], Safe(g[4], 0.0f, 0.0f, 1.0f));
                set(g[5], Safe(g[5], 0.0f, 0.0f, 1.0f));
                set(g[6], Safe(g[6], 0.5f, -16.0f, 16.0f));
                set(g[7], Safe(g[7], 0.5f, -16.0f, 16.0f));
            }
            first = 8 * MP_MAX_GEOMETRYSETS;
        } else {
            const float neutral = MP_GetKernelNeutralValue(name, k);
            set(row[0], hasControls ? Safe(row[0], neutral, 0.0f, 1.0f) : Safe(row[0], neutral, -L, L));
            first = 1;
        }
        for (int32_t i = first; i < MP_MAX_PARAMETERSETS; ++i) set(row[i], Safe(row[i], 0.0f, -L, L));
    }
    return changes;
}

}  // namespace

int32_t MP_CountUnsafeParams(const char* name, const MP_Params* params) {
    return Apply(name, const_cast<MP_Params*>(params), false);
}

int32_t MP_SanitizeParams(const char* name, MP_Params* params) { return Apply(name, params, true); }
