#include "Dispatcher.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <new>

#include "EngineState.h"
#include "KernelTable.h"
#include "ParamSanitize.h"
#include "Progress.h"

int32_t MP_calcPixelByName(const char* name, int32_t width, int32_t height, uint16_t* src,
                           uint16_t* dst, int32_t srcBytesPerPixel, int32_t dstBytesPerPixel,
                           MP_Params* params, int32_t progressHandle, float progressOffset,
                           float progressScale) {
    // The channel is stored before any test, so even a rejected call updates it.
    MP_SetProgressChannel(progressHandle, progressOffset, progressScale);

    if (!src || !dst || !params) return MP_ZEROPOINTER;

    // Exact match only: a truncated, empty or extended name runs nothing.
    int32_t index = MP_FindKernel(name);
    if (index < 0) {
        if (name)
            std::fprintf(stderr, "MP_calcPixelByName: unknown kernel \"%s\"\n", name);
        else
            std::fprintf(stderr, "MP_calcPixelByName: unknown kernel (null name)\n");
        return MP_UNKNOWNKERNEL;
    }

    // Operators use the process-wide shared tables, the scratch block and their modules' job
    // records, so one operator runs at a time: the engine lock is held around the call
    // (recursive, so operators may run other operators through the dispatcher).
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    const MP_KernelEntry& entry = MP_GetKernelTable()[static_cast<size_t>(index)];
    if (!entry.routine) {
        std::fprintf(stderr, "MP_calcPixelByName: kernel %s is not available\n", entry.name);
        return MP_NOTAVAILABLE;
    }
    // Slider values are made safe here, once for every operator (ParamSanitize.h). A sound
    // record is handed on as it is; otherwise the operator gets a sanitised copy and the
    // caller's record stays as given.
    MP_Params* run = params;
    std::unique_ptr<MP_Params> safe;
    if (MP_CountUnsafeParams(entry.name, params) > 0) {
        safe.reset(new (std::nothrow) MP_Params(*params));
        if (!safe) return MP_OUTOFMEMORY;
        MP_SanitizeParams(entry.name, safe.get());
        run = safe.get();
    }
    return entry.routine(width, height, src, dst, srcBytesPerPixel, dstBytesPerPixel, run);
}
