// Stand-ins for routines of other subsystems that engine start-up and shut-down call but that
// are not part of the engine core. Each one is replaced by the real routine when its subsystem
// lands (the name of the real routine is given with each stand-in); the names here never
// collide with the real ones.
#pragma once

#include <cstdint>

#include "MP_Params.h"



// For MP_UI_ReleaseCreateMaskBuffer (mask engine): frees the create-mask buffer, records its
// width as 0 and its height as -1 and, with log output on, prints
// "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n". Nothing builds the buffer yet.
void MP_StandIn_ReleaseCreateMaskBuffer();
void MP_StandIn_GetCreateMaskBufferSize(int* width, int* height);
