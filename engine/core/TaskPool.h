// The engine's task pool: every multithreaded routine cuts its rows (or table entries) into
// stripes, starts one task per stripe and waits for all of them before it goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "MP_Params.h"

// The record every task receives, by value (each task gets its own copy).
struct TaskFuncParams {
    int32_t x0 = 0;      // first column, for drivers that split columns too
    int32_t x1 = 0;      // end column (exclusive)
    int32_t y0 = 0;      // first row (or table entry) of the stripe
    int32_t y1 = 0;      // end row (exclusive)
    int32_t index = 0;   // stripe or worker index
    int32_t count = 0;   // number of workers, for per-worker jobs
    intptr_t aux1 = 0;   // driver-defined value or pointer
    intptr_t aux2 = 0;   // driver-defined value or pointer
    MP_Params* params = nullptr;  // the operator's parameter record, or null
    void* data = nullptr;         // the driver's job data
};

using MP_TaskFunc = void (*)(TaskFuncParams);

constexpr int MP_TASK_GROUPS = 32;
constexpr int MP_TASK_GROUP_INLINE = 256;

// Starts the worker with a copy of the record and appends its future to group 0 (or the given
// group, 0..31). Does nothing while the engine's abort flag is set.
void MP_MT_StartTask(MP_TaskFunc worker, const TaskFuncParams& task);
void MP_MT_StartGroupTask(MP_TaskFunc worker, const TaskFuncParams& task, int group);

// Waits for every future of the group in start order, then clears the group. An exception
// thrown by a worker (std::bad_alloc, say) is rethrown here after all tasks have finished.
void MP_MT_WaitForTasks();
void MP_MT_WaitForGroupTasks(int group);

// Introspection of a group (for diagnostics and tests): number of futures held and capacity.
size_t MP_MT_GroupLength(int group);
size_t MP_MT_GroupCapacity(int group);

// Number of threads in the process-wide pool (one per logical processor, never resized).
int MP_MT_PoolThreadCount();

// The stripe rule: H rows into N stripes, stripe i ending at floor(i * H / N); empty
// stripes are skipped. Returns the [y0, y1) pairs in order.
std::vector<std::pair<int32_t, int32_t>> MP_MT_Stripes(int64_t rows, int64_t stripes);

// Cuts rows 0..H into N stripes by the stripe rule, starts the worker on each (y0/y1 set in a
// copy of `task`, index = stripe number) in the given group and waits for the group.
void MP_MT_RunStripes(MP_TaskFunc worker, TaskFuncParams task, int64_t rows, int64_t stripes,
                      int group = 0);

// The same cut, but every stripe is started, empty ones included, with index = stripe number
// 0..N-1 (for drivers that gather one partial result per stripe slot).
void MP_MT_RunAllStripes(MP_TaskFunc worker, TaskFuncParams task, int64_t rows, int64_t stripes,
                         int group = 0);

// The usual row pass: N = stripe multiplier x engine thread count.
void MP_MT_RunRowStripes(MP_TaskFunc worker, const TaskFuncParams& task, int64_t rows);

// A pass over a 65,536-entry table: N = engine thread count.
void MP_MT_RunTableStripes(MP_TaskFunc worker, const TaskFuncParams& task);

// Starts `count` per-worker jobs with index 0..count-1 (rows left to the worker) and waits.
void MP_MT_RunWorkers(MP_TaskFunc worker, TaskFuncParams task, int count, int group = 0);
