// The standard record of a stand-alone operator run (a check, a demonstration or an engine
// routine that runs an operator outside a chain).
#pragma once

#include "MP_Params.h"

// Every byte 0, the engine's luminance weights, kernel exponent and loop step, lummin 0.1,
// lummax 0.9, preview scaling factor 1. Writes the whole record, so a caller's heap record
// keeps its address.
void MP_FillDefaultRunParams(MP_Params* params);

inline MP_Params MP_DefaultRunParams() {
    MP_Params p;
    MP_FillDefaultRunParams(&p);
    return p;
}
