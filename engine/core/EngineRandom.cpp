// The engine's pseudo-random generators and its stopwatch.
#include <chrono>

#include "EngineState.h"

namespace {
uint32_t g_seed = 0x7F3DCB49u;
uint32_t g_slotSeeds[MP_RANDOM_SLOTS] = {};

// One step of a linear congruential generator, taken modulo 2^32 through unsigned wraparound.
// Callers keep bits 16..30, so results lie in 0..32767.
inline uint32_t Step(uint32_t state) { return state * 214013u + 2531011u; }

// Stopwatch: the steady clock's tick count held as double, its frequency in ticks per second.
double g_timerStart = 0.0;
double g_timerLast = 0.0;
int64_t g_timerFrequency = 0;

double Counter() {
    return double(std::chrono::steady_clock::now().time_since_epoch().count());
}
constexpr int64_t kFrequency =
    std::chrono::steady_clock::period::den / std::chrono::steady_clock::period::num;
}  // namespace

void MP_SetRandomSeed(uint32_t seed) { g_seed = seed; }
uint32_t MP_GetRandomSeed() { return g_seed; }

int MP_Random() {
    g_seed = Step(g_seed);
    return int((g_seed >> 16) & 0x7FFF);
}

// Replaces the seed with a 15-bit value instead of the full next state, so afterwards the seed is
// at most 32767.
void MP_AdvanceRandomSeed() { g_seed = (Step(g_seed) >> 16) & 0x7FFF; }

void MP_SetSlotRandomSeed(int index, uint32_t seed) {
    if (index >= 0 && index < MP_RANDOM_SLOTS) g_slotSeeds[index] = seed;
}

// Each slot keeps its own state, which starts at 0 unless seeded, so the first call on an unseeded
// slot returns 38. An out-of-range index returns 0 and changes nothing.
int MP_SlotRandom(int index) {
    if (index < 0 || index >= MP_RANDOM_SLOTS) return 0;
    g_slotSeeds[index] = Step(g_slotSeeds[index]);
    return int((g_slotSeeds[index] >> 16) & 0x7FFF);
}

void MP_StartTimer() { g_timerStart = Counter(); }

// Milliseconds since MP_StartTimer, computed as elapsed ticks divided by ticks per second. Without
// a prior start, the reference is tick 0.
double MP_GetTimerMs() {
    g_timerLast = Counter();
    g_timerFrequency = kFrequency;
    return (g_timerLast - g_timerStart) / double(g_timerFrequency) * 1000.0;
}

double MP_GetTimeStamp() { return Counter(); }

double MP_GetElapsedMs(double stamp) { return (Counter() - stamp) / double(kFrequency) * 1000.0; }
