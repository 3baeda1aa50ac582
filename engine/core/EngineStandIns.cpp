/*
 * Holds the create-mask buffer's pointer and its recorded size. The release call frees the buffer
 * and records 0 by -1, and the size query reports whatever was last recorded.
 */
#include "EngineStandIns.h"

#include <cstdio>
#include <cstdlib>

#include "EngineState.h"

namespace {
uint16_t* g_createMask = nullptr;
int g_createMaskWidth = 0;
int g_createMaskHeight = 0;
}  // namespace

void MP_StandIn_ReleaseCreateMaskBuffer() {
    std::free(g_createMask);
    g_createMask = nullptr;
    g_createMaskWidth = 0;
    g_createMaskHeight = -1;
    if (MP_UI_GetLogOutput()) std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

void MP_StandIn_GetCreateMaskBufferSize(int* width, int* height) {
    if (width) *width = g_createMaskWidth;
    if (height) *height = g_createMaskHeight;
}
