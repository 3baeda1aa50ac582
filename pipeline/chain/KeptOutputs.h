// Outputs of the leading chain entries kept from the last preview run, so that a change to a
// later entry (a slider released on the third operator) runs only from that entry onward.
//
// Keeping is exact: a run takes kept outputs only when the picture entering the entry loop is
// byte for byte the kept one, every value the entries read outside their own rows is the same
// (the run-wide key: sizes, prime factor, area, mask display, luminance weights, kernel exponent,
// loop step, panorama mode, option bits, the denoise path, depth-map size, the runner's
// routines), and each leading entry is unchanged (kernel, flags, every block value). Only
// entry kinds whose reads are all in that key are kept: the non-local-means families without a
// pre-pass or black and white point; any other kind ends the kept part of the chain. A run with
// mask buffers present keeps nothing.
//
// One store for the process. A run uses it only while it holds `Busy()` (taken with a try: a
// second chain run on another thread meanwhile keeps and takes nothing, and never waits, so the
// store adds no lock order to the engine lock that callers may hold around a run).
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

class IKernelRunner;

// A runner that wraps or stands for kernel routines tells which: the same non-null value for
// runners whose kernels give the same bytes for the same input; null when that is not known.
class IKeptRoutines {
public:
    virtual ~IKeptRoutines() = default;
    virtual const void* RoutinesIdentity() const = 0;
};

// The routines behind a runner: the CPU runner's own, an `IKeptRoutines`' answer, else null (a
// device runner, whose outputs may change with the device: nothing is kept).
const void* KeptRoutinesOf(const IKernelRunner& runner);

class CKeptChainOutputs {
public:
    static CKeptChainOutputs& Instance();

    // Starts a run: `context` is the run-wide key, `input` the picture entering the entry loop
    // (`count` 16-bit values). Picks the kept run with the same key and picture; without one,
    // the run least recently begun is forgotten and its place starts empty. (Two places: the
    // window's preview and the dock's figure run take turns on a dock change.)
    void Begin(const QByteArray& context, const uint16_t* input, size_t count);
    // The number of leading entries whose outputs are kept for these entry keys (in the order
    // of the active entries); copies the last of them into `buffer` when it is not 0.
    int Take(const std::vector<QByteArray>& entryKeys, uint16_t* buffer, size_t count) const;
    // Keeps the output of active entry `index` (the entries before it are kept already) and
    // forgets what was kept after it.
    void Keep(int index, const QByteArray& entryKey, const uint16_t* buffer, size_t count);
    // Forgets entry `index` and what follows (a run that failed in entry `index`).
    void DropFrom(int index);
    void Clear();
    // Held by the run that uses the store (see above).
    std::mutex& Busy() { return m_busy; }
    // Leading entries the last run took from kept outputs.
    int LastTaken() const { return m_lastTaken; }
    void SetLastTaken(int n) { m_lastTaken = n; }
    // Entries kept for the run begun last.
    int KeptEntries() const { return static_cast<int>(Current().entries.size()); }

    static constexpr int kPlaces = 2;
    static constexpr int kMaxEntries = 4;  // per place

private:
    struct SEntry {
        QByteArray key;
        std::vector<uint16_t> pixels;
    };
    struct SPlace {
        QByteArray context;
        std::vector<uint16_t> input;
        std::vector<SEntry> entries;
        uint64_t used = 0;
    };
    const SPlace& Current() const { return m_places[static_cast<size_t>(m_current)]; }
    SPlace& Current() { return m_places[static_cast<size_t>(m_current)]; }

    std::mutex m_busy;
    SPlace m_places[kPlaces];
    int m_current = 0;
    uint64_t m_clock = 0;
    int m_lastTaken = 0;
};
