// A driver that waits for its own group's tasks while holding the engine lock must never run
// another group's work on its stack.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"

namespace {

std::atomic<int> g_started{0};
std::atomic<bool> g_release{false};
std::atomic<std::thread::id> g_foreignThread{};
std::atomic<int> g_ownRuns{0};

void Blocker(TaskFuncParams) {
    ++g_started;
    while (!g_release.load()) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void Foreign(TaskFuncParams) { g_foreignThread = std::this_thread::get_id(); }

void Own(TaskFuncParams) { ++g_ownRuns; }

}  // namespace

TEST(AlignGroups, WaiterRunsOnlyItsOwnGroup) {
    const int pool = MP_MT_PoolThreadCount();
    g_started = 0;
    g_release = false;
    g_ownRuns = 0;
    // Occupy every pool thread, so queued tasks can only run on a waiting driver's thread.
    for (int i = 0; i < pool; ++i) MP_MT_StartGroupTask(Blocker, TaskFuncParams{}, 3);
    while (g_started.load() < pool) std::this_thread::sleep_for(std::chrono::microseconds(100));
    // Another job's work (group 2) is queued first, then the driver's own (group 1).
    MP_MT_StartGroupTask(Foreign, TaskFuncParams{}, 2);

    std::thread::id driverId;
    std::thread driver([&] {
        driverId = std::this_thread::get_id();
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        for (int i = 0; i < 4; ++i) MP_MT_StartGroupTask(Own, TaskFuncParams{}, 1);
        MP_MT_WaitForGroupTasks(1);  // runs its own four tasks itself
    });
    driver.join();
    EXPECT_EQ(g_ownRuns.load(), 4);
    EXPECT_EQ(g_foreignThread.load(), std::thread::id{});  // group 2 still waits for a worker

    g_release = true;
    MP_MT_WaitForGroupTasks(3);
    MP_MT_WaitForGroupTasks(2);
    EXPECT_NE(g_foreignThread.load(), std::thread::id{});
    EXPECT_NE(g_foreignThread.load(), driverId);
}
