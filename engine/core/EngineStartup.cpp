/*
 * Brings the engine up and down under the engine lock. Initialisation sets the thread count,
 * starts the timer and resets the settings, then applies alignment and grain defaults, rebuilds
 * the shared lookup tables and renders the start image with the fractal operator. Release frees
 * the scratch block, textures, geometry buffers, preview overlay and mask buffers in turn.
 */
#include "EngineStartup.h"

#include <cstring>

#include "engine/blocks/Geometry.h"
#include "EngineState.h"
#include "engine/blocks/Tables.h"
#include "engine/effects/PatternEffects.h"
#include "engine/imaging/View.h"
#include "painter/engine/PainterMasks.h"

void MP_UI_InitEngine(const char* /*texturesFolder*/, int threadCount) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_SetThreadCount(threadCount);
    MP_StartTimer();
    MP_ResetEngineValues();
    MP_UI_SetAlignMTBSize(4);
    // The later call wins, so the MTB size ends at 2.
    MP_UI_SetAlignMTBSize(2);
    MP_UI_SetAlignQuality(1);
    // MP_ResetEngineValues does not reset the grain mode, so this call is what gives it its start
    // value.
    MP_UI_SetGrainEngineActiveMode(1);
    MP_ReleaseGeometryTables();
    MP_ResetTextureTable();
    MP_BuildMathTables();
    MP_BuildClampTable();
    MP_InitStencilMatchTable();
    MP_UI_CalcZoomTable(1);
    MP_DrawColorWheelImage();

    // The start image: the fractal operator on a record of its own.
    static MP_Params params;  // 13,760 bytes: kept off the stack
    // The static record keeps the fields of an earlier call, so it is cleared before the few
    // fields below are set.
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = 0.0241f;
    params.p[1][0] = 0.0f;
    params.p[2][0] = 0.25f;
    params.p[3][0] = 0.5f;
    params.p[3][1] = 0.5f;
    params.p[4][2] = 0.5f;
    params.p[4][3] = 0.7f;
    params.p[4][4] = 0.7f;
    params.p[5][0] = 0.0f;
    params.p[5][1] = 100.0f;
    uint16_t* image = MP_GetStartImage();
    MP_calcPixelMandelbrot(MP_STARTIMAGE_SIZE, MP_STARTIMAGE_SIZE, image, image, 6, 6, &params);
}

void MP_UI_ReleaseEngine() {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_FreeScratchBuffer();
    MP_UI_FreeAllTextures();
    MP_ReleaseGeometryTables();
    MP_UI_ReleasePreviewOverlay();
    MP_UI_ReleaseCreateMaskBuffer();
    MP_UI_FreeMaskBuffers();
}
