/*
 * Bakes a full-size RGB48 result into a series' regular exposures. All sizes are checked before
 * any pixel is written, so one mismatch leaves the series untouched. Each target then gets the
 * pixels and a preview rescaled from them, and the synthetic exposures are rebuilt and switched
 * inactive.
 */
#include "docks/postprocessing/ExpertCopyToOriginal.h"

#include <algorithm>
#include <vector>

#include "engine/imaging/Rescale.h"
#include "model/Exposure.h"
#include "model/Series.h"

namespace CopyToOriginal {
namespace {

// Regular means both picture buffers exist and the exposure is neither synthetic nor a dark or
// flat frame.
bool Regular(const CExposure* e) {
    return e && e->m_pImage && e->m_pPreviewImage && !e->m_bSynthetic && !e->m_bDark && !e->m_bFlat;
}

}  // namespace

int CopyIntoExposures(CExposureSeries& series, const uint16_t* rgb48, int width, int height) {
    if (!rgb48 || width <= 0 || height <= 0) return -1;
    std::vector<CExposure*> targets;
    for (CExposure* e : series.Exposures()) {
        if (!Regular(e)) continue;
        // A result of another size than the pictures (a preview-size result) is never written.
        if (e->m_iWidth != width || e->m_iHeight != height) return -1;
        targets.push_back(e);
    }
    // Three samples per pixel: a 6000 x 4000 picture copies 72,000,000 uint16 values into each
    // target.
    const size_t samples = size_t(width) * size_t(height) * 3;
    for (CExposure* e : targets) {
        std::copy(rgb48, rgb48 + samples, e->m_pImage);
        MP_MT_RescaleRegion(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth),
                            float(width), float(height), 0.0f, 0.0f, float(width), float(height), e->m_pImage,
                            e->m_pPreviewImage);
    }
    if (!targets.empty()) {
        series.UpdateSyntheticExposures();
        for (CExposure* e : series.Exposures())
            if (e->m_bSynthetic && e->m_pImage) e->m_bActive = false;
    }
    return int(targets.size());
}

}  // namespace CopyToOriginal
