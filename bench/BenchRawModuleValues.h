// The RAW development values the RAW module benchmarks hand onward: typical ("EV" +1) and
// heavy (denoise, clarity, micro details, colour, vignette and grain as well).
#pragma once

#include "raw/module/RawModule.h"

namespace quietra_bench {

inline SRawModuleData RawModuleValues(bool heavy) {
    CRawModuleValueContainer container;
    SRawModuleData v = container.DefaultData();
    v.Set(SRawModuleData::eEXPOSE_EV, 0.55f);
    if (heavy) {
        v.Set(SRawModuleData::eDENOISE_NOISE, 0.3f);
        v.Set(SRawModuleData::eDETAIL_CLARITY, 0.4f);
        v.Set(SRawModuleData::eDETAIL_MICRODETAIL, 0.4f);
        v.Set(SRawModuleData::eCOLOR_INTENSITY, 0.6f);
        v.Set(SRawModuleData::eDISTORTION_VIGNETTE, 0.4f);
        v.Set(SRawModuleData::eFX_GRAIN, 0.2f);
    }
    return v;
}

}  // namespace quietra_bench
