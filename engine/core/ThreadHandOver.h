// Hand-overs between threads that happen inside the system's Qt, made visible to the thread
// sanitizer. Qt's mutexes, wait conditions and event queue are not instrumented there, so what a
// worker wrote before QThread::wait() returned or before an event was posted looks unordered
// against what the receiving thread does afterwards. Where our code hands memory over through
// Qt, it also says so here: a release by the handing thread, an acquire by the receiving one, on
// the same address (the posted event, for example). Outside a thread-sanitizer build the calls
// are empty.
#pragma once

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace HandOver {

// Everything this thread wrote so far belongs to whoever calls Acquire(key) after this.
inline void Release(const void* key) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(key));
#else
    (void)key;
#endif
}

// Takes over what a Release(key) handed over (the caller knows, through Qt, that it came).
inline void Acquire(const void* key) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(key));
#else
    (void)key;
#endif
}

}  // namespace HandOver
