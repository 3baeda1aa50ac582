#include "TaskPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "EngineState.h"

namespace {

struct Task {
    const void* owner = nullptr;  // the group (of the starting thread) that waits for it
    MP_TaskFunc fn;
    TaskFuncParams params;
    std::atomic<bool> done{false};
    std::exception_ptr error;
};

// The process-wide pool. A thread that waits for a group runs queued tasks of that same group
// itself, so a task may start and wait for tasks of its own without starving the pool. It never
// runs another group's task (nor another thread's group of the same number): the waiter may hold
// the engine lock (recursive), and a foreign task run on its stack would pass that lock
// unhindered and hold up the waiter for work not its own.
class Pool {
public:
    Pool() {
        unsigned n = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i) m_threads.emplace_back([this] { Loop(); });
    }
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_workCv.notify_all();
        for (auto& t : m_threads) t.join();
    }
    int Size() const { return static_cast<int>(m_threads.size()); }

    void Push(Task* task) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(task);
        }
        m_workCv.notify_one();
    }

    void Wait(Task* task) {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!task->done.load(std::memory_order_acquire)) {
            auto own = std::find_if(m_queue.begin(), m_queue.end(),
                                    [task](const Task* t) { return t->owner == task->owner; });
            if (own != m_queue.end()) {
                Task* other = *own;
                m_queue.erase(own);
                lock.unlock();
                Run(other);
                lock.lock();
                continue;
            }
            m_doneCv.wait(lock);
        }
    }

private:
    void Loop() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_workCv.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty()) return;  // stopping
            Task* task = m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            Run(task);
            lock.lock();
        }
    }

    void Run(Task* task) {
        try {
            task->fn(task->params);
        } catch (...) {
            task->error = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            task->done.store(true, std::memory_order_release);
        }
        m_doneCv.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_workCv;
    std::condition_variable m_doneCv;
    std::deque<Task*> m_queue;
    std::vector<std::thread> m_threads;
    bool m_stop = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// A group keeps up to 256 futures inline and moves to a heap array of doubling capacity
// beyond that; clearing keeps the capacity.
class TaskGroup {
public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    // A thread ending with tasks it never waited for: they finish before their records go.
    ~TaskGroup() {
        for (size_t i = 0; i < m_length; ++i) ThePool().Wait(Slot(i).get());
    }
    void Append(std::unique_ptr<Task> task) {
        if (m_length == Capacity()) {
            size_t cap = Capacity() * 2;
            auto grown = std::make_unique<std::unique_ptr<Task>[]>(cap);
            for (size_t i = 0; i < m_length; ++i) grown[i] = std::move(Slot(i));
            m_heap = std::move(grown);
            m_heapCapacity = cap;
        }
        Slot(m_length++) = std::move(task);
    }
    void WaitAndClear() {
        std::exception_ptr first;
        for (size_t i = 0; i < m_length; ++i) {
            ThePool().Wait(Slot(i).get());
            if (!first && Slot(i)->error) first = Slot(i)->error;
        }
        for (size_t i = 0; i < m_length; ++i) Slot(i).reset();
        m_length = 0;
        if (first) std::rethrow_exception(first);
    }
    size_t Length() const { return m_length; }
    size_t Capacity() const { return m_heap ? m_heapCapacity : MP_TASK_GROUP_INLINE; }

private:
    std::unique_ptr<Task>& Slot(size_t i) { return m_heap ? m_heap[i] : m_inline[i]; }

    std::unique_ptr<Task> m_inline[MP_TASK_GROUP_INLINE];
    std::unique_ptr<std::unique_ptr<Task>[]> m_heap;
    size_t m_heapCapacity = 0;
    size_t m_length = 0;
};

// Every thread has groups of its own (the group numbers of the header are per calling thread):
// routines called on several threads at once (a worker job's chain beside the GUI thread's
// views, the batch's load threads) never append to or wait for one another's groups, and the
// introspection reads the calling thread's group. Made when a thread first starts a task.
TaskGroup& Group(int group) {
    thread_local std::unique_ptr<TaskGroup[]> groups;
    if (!groups) groups = std::make_unique<TaskGroup[]>(MP_TASK_GROUPS);
    return groups[size_t(std::clamp(group, 0, MP_TASK_GROUPS - 1))];
}

}  // namespace

void MP_MT_StartGroupTask(MP_TaskFunc worker, const TaskFuncParams& task, int group) {
    if (MP_UI_GetAbort()) return;
    TaskGroup& owner = Group(group);
    auto t = std::make_unique<Task>();
    t->owner = &owner;
    t->fn = worker;
    t->params = task;
    Task* raw = t.get();
    owner.Append(std::move(t));
    ThePool().Push(raw);
}

void MP_MT_StartTask(MP_TaskFunc worker, const TaskFuncParams& task) {
    MP_MT_StartGroupTask(worker, task, 0);
}

void MP_MT_WaitForGroupTasks(int group) { Group(group).WaitAndClear(); }
void MP_MT_WaitForTasks() { MP_MT_WaitForGroupTasks(0); }

size_t MP_MT_GroupLength(int group) { return Group(group).Length(); }
size_t MP_MT_GroupCapacity(int group) { return Group(group).Capacity(); }

int MP_MT_PoolThreadCount() { return ThePool().Size(); }

std::vector<std::pair<int32_t, int32_t>> MP_MT_Stripes(int64_t rows, int64_t stripes) {
    std::vector<std::pair<int32_t, int32_t>> out;
    if (rows <= 0 || stripes <= 0) return out;
    int64_t start = 0;
    for (int64_t i = 1; i <= stripes; ++i) {
        int64_t end = std::min<int64_t>(i * rows / stripes, rows);
        if (end > start) {
            out.emplace_back(static_cast<int32_t>(start), static_cast<int32_t>(end));
            start = end;
        }
    }
    return out;
}

void MP_MT_RunStripes(MP_TaskFunc worker, TaskFuncParams task, int64_t rows, int64_t stripes,
                      int group) {
    int index = 0;
    for (auto [y0, y1] : MP_MT_Stripes(rows, stripes)) {
        task.y0 = y0;
        task.y1 = y1;
        task.index = index++;
        MP_MT_StartGroupTask(worker, task, group);
    }
    MP_MT_WaitForGroupTasks(group);
}

void MP_MT_RunAllStripes(MP_TaskFunc worker, TaskFuncParams task, int64_t rows, int64_t stripes,
                         int group) {
    int64_t start = 0;
    for (int64_t i = 0; i < stripes; ++i) {
        const int64_t end = std::max(start, std::min<int64_t>((i + 1) * rows / stripes, rows));
        task.y0 = static_cast<int32_t>(start);
        task.y1 = static_cast<int32_t>(end);
        task.index = static_cast<int32_t>(i);
        MP_MT_StartGroupTask(worker, task, group);
        start = end;
    }
    MP_MT_WaitForGroupTasks(group);
}

void MP_MT_RunRowStripes(MP_TaskFunc worker, const TaskFuncParams& task, int64_t rows) {
    MP_MT_RunStripes(worker, task, rows,
                     int64_t(MP_GetStripeMultiplier()) * MP_UI_GetThreadCount());
}

void MP_MT_RunTableStripes(MP_TaskFunc worker, const TaskFuncParams& task) {
    MP_MT_RunStripes(worker, task, 65536, MP_UI_GetThreadCount());
}

void MP_MT_RunWorkers(MP_TaskFunc worker, TaskFuncParams task, int count, int group) {
    task.count = count;
    for (int i = 0; i < count; ++i) {
        task.index = i;
        MP_MT_StartGroupTask(worker, task, group);
    }
    MP_MT_WaitForGroupTasks(group);
}
