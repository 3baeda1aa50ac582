/*
 * Adapts the current exposure series to the labels' pipeline interface. Each call asks the series
 * getter anew. Exposure copies one exposure's picture pointers and flags into an info value, and
 * Develop hands a request to the series' own buffer development on the worker thread.
 */
#include "raw/module/RawModulePipeline.h"

#include "model/Exposure.h"
#include "model/Series.h"

int CRawModuleSeriesPipeline::ExposureCount() const {
    const CExposureSeries* s = Series();
    return s ? s->Count() : 0;
}

std::optional<SRawModuleExposureInfo> CRawModuleSeriesPipeline::Exposure(int index) const {
    const CExposureSeries* s = Series();
    if (!s || index < 0 || index >= s->Count()) return std::nullopt;
    const CExposure* e = s->Exposures()[size_t(index)];
    if (!e) return std::nullopt;
    SRawModuleExposureInfo info;
    info.full = SRawModuleImageRef{e->m_pImage, e->m_iWidth, e->m_iHeight};
    info.preview = SRawModuleImageRef{e->m_pPreviewImage, e->m_iPreviewWidth, e->m_iPreviewHeight};
    // Without a preview image the thumbnail is made from the full-size picture.
    if (!info.preview.IsValid()) info.preview = info.full;
    info.fileName = e->GetFileName();
    info.master = e->m_bMaster;
    info.dark = e->m_bDark;
    info.flat = e->m_bFlat;
    info.synthetic = e->m_bSynthetic;
    return info;
}

// Reports success whenever a series is given; the sizes come from source, which Matching has
// already tied to target.
bool CRawModuleSeriesPipeline::Develop(const SRawModuleCalcRequest& r) {
    if (!r.series) return false;
    r.series->CalcRAWAdjustOnBuffer(r.values, r.source.width, r.source.height, r.source.pixels, r.target.pixels, -1,
                                    0.0f, 1.0f, 1.0f);
    return true;
}
