// Sets the engine's memory budget of every calculation mode for the scope (the largest
// picture a load takes follows it) and restores the old budgets at its end.
#pragma once

#include "engine/core/EngineState.h"

struct SEngineBudgetScope {
    double old[4];
    explicit SEngineBudgetScope(double bytes) {
        for (int m = 0; m < 4; ++m) {
            old[m] = MP_UI_GetMaxMemAllocSize(m);
            MP_UI_SetMaxMemAllocSize(m, bytes);
        }
    }
    ~SEngineBudgetScope() {
        for (int m = 0; m < 4; ++m) MP_UI_SetMaxMemAllocSize(m, old[m]);
    }
    SEngineBudgetScope(const SEngineBudgetScope&) = delete;
    SEngineBudgetScope& operator=(const SEngineBudgetScope&) = delete;
};
