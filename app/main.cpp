#include <cstdio>
#include <thread>

#include "engine/core/EngineState.h"

int main(int argc, char** argv) {
    MP_SetThreadCount(int(std::thread::hardware_concurrency()));
    std::printf("Quietra: engine ready with %d threads\n", MP_UI_GetThreadCount());
    return 0;
}
