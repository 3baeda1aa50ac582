// Layer blend and geometry fade of the blending non-local-means workers.
#include <algorithm>

#include "engine/denoising/NlmInternal.h"
#include "engine/blocks/Blend.h"
#include "engine/blocks/Geometry.h"
#include "engine/blocks/Spline.h"

namespace nlm {

float GeometryOpacity(int x, int y, int width, int height, int row, const MP_Params* params) {
    return MP_calcGeometryMethodOpacity(x, y, width, height, row, params);
}

// Blends the filtered colour c over the original c0 by the layer mode and opacity, then mixes that
// result with c0 by the geometry opacity g and writes it back into c; c0 is left unchanged.
void LayerAndGeometry(const float c0[3], float c[3], int layermode, float opacity, float g) {
    const MP_Color o{c0[0], c0[1], c0[2]};
    MP_Color r = MP_calcLayerMethodOpacity(o, MP_Color{c[0], c[1], c[2]}, layermode, opacity);
    r = MP_MixColor(o, r, g);
    c[0] = r.r;
    c[1] = r.g;
    c[2] = r.b;
}

}  // namespace nlm
