/*
 * Maps engine result codes to their names and fills a parameter record with run defaults: the
 * whole record is zeroed, then luminance weights, kernel exponent and loopstep come from the UI
 * settings, with fixed luminance bounds and full preview scale.
 */
#include "MP_Params.h"

#include <cstring>

#include "DefaultRunParams.h"
#include "EngineState.h"

const char* MP_ResultName(int32_t code) {
    switch (code) {
        case MP_SUCCESS: return "MP_SUCCESS";
        case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
        case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
        case MP_NORESOLUTION: return "MP_NORESOLUTION";
        case MP_NOPATH: return "MP_NOPATH";
        // -9 and -10 are written as numbers because their constants are declared in Dispatcher.h.
        case -9: return "MP_NOTAVAILABLE";
        case -10: return "MP_UNKNOWNKERNEL";
        case MP_ABORTED: return "MP_ABORTED";
        case MP_MISSINGTEXTURE: return "MP_MISSINGTEXTURE";
        default: return "";
    }
}

void MP_FillDefaultRunParams(MP_Params* params) {
    // Zeroing first leaves every row, table and field not set below at 0.
    std::memset(params, 0, sizeof(MP_Params));
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->lummin = 0.1f;
    params->lummax = 0.9f;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
}
