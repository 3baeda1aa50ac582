// Layer blend and geometry fade of the blending non-local-means workers.
#include <algorithm>

#include "engine/denoising/NlmInternal.h"
#include "engine/denoising/PendingDeps.h"

namespace nlm {

float GeometryOpacity(int x, int y, int width, int height, int row, MP_Params* params) {
    return MP_calcGeometryMethodOpacity(x, y, width, height, row, params);
}

void LayerAndGeometry(const float c0[3], float c[3], int layermode, float opacity, float g) {
    // TEMPORARY until the blend modes are in the tree: mode 0 semantics only.
    (void)layermode;
    for (int i = 0; i < 3; ++i) {
        float e = c[i];
        if (opacity < 1.0f) e = opacity * e + (1.0f - opacity) * c0[i];
        e = std::clamp(e, 0.0f, 1.0f);
        c[i] = g * e + (1.0f - g) * c0[i];
    }
}

}  // namespace nlm
