// The kernel table: every operator routine of the engine under its kernel name, in dispatch
// order. The names are the routines' own names; a routine that is not built yet has a null entry
// and the dispatcher answers MP_NOTAVAILABLE for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "MP_Params.h"

struct MP_KernelEntry {
    const char* name;
    MP_KernelFunc routine;  // null while the operator is not built
};

constexpr size_t MP_KERNEL_COUNT = 313;

// The whole table in dispatch order.
std::span<const MP_KernelEntry> MP_GetKernelTable();

// Index of the entry whose name equals name exactly (case-sensitive), -1 for a null, empty,
// truncated, extended or unknown name. The index is built once, on first use (thread-safe).
int32_t MP_FindKernel(const char* name);

// Test hook: replaces the routine of the named kernel and returns the old one (null, and nothing
// changed, for a name that is not in the table). Takes the engine lock.
MP_KernelFunc MP_SetKernelRoutineForTest(const char* name, MP_KernelFunc routine);
