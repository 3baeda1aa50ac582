/*
 * Keeps a process-wide store of the outputs of leading chain entries, with two places. Begin
 * compares the run-wide key and the whole input picture to pick a place, or reuses the least
 * recently begun one, and makes it current. Take, Keep, DropFrom and KeptEntries then act only on
 * that current place, so each run must call Begin before them. Take copies out the last output of
 * the matching prefix, Keep writes at the end of the kept prefix or replaces an entry there, and
 * DropFrom trims after a failure. m_clock counts Begin calls and gives each place its age.
 */
#include "pipeline/chain/KeptOutputs.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <typeinfo>

#include "pipeline/chain/KernelRunner.h"

// The CPU identity is the address of one static object, so every CPU runner gives the same value.
// The typeid test is exact: a class derived from CCpuKernelRunner counts only if it implements
// IKeptRoutines.
const void* KeptRoutinesOf(const IKernelRunner& runner) {
    static const char kCpuRoutines = 0;
    if (typeid(runner) == typeid(CCpuKernelRunner)) return &kCpuRoutines;
    if (const auto* kept = dynamic_cast<const IKeptRoutines*>(&runner)) return kept->RoutinesIdentity();
    return nullptr;
}

CKeptChainOutputs& CKeptChainOutputs::Instance() {
    static CKeptChainOutputs store;
    return store;
}

// A match needs an equal key, an equal length and equal bytes. The clock advances on every Begin,
// including a match.
void CKeptChainOutputs::Begin(const QByteArray& context, const uint16_t* input, size_t count) {
    ++m_clock;
    for (int i = 0; i < kPlaces; ++i) {
        SPlace& p = m_places[i];
        if (p.context == context && p.input.size() == count &&
            std::memcmp(p.input.data(), input, count * sizeof(uint16_t)) == 0) {
            p.used = m_clock;
            m_current = i;
            return;
        }
    }
    // The place with the smallest `used` is taken, with ties going to the lower index. A place
    // never used has `used` 0, so it is filled before any used place is evicted.
    int oldest = 0;
    for (int i = 1; i < kPlaces; ++i)
        if (m_places[i].used < m_places[oldest].used) oldest = i;
    SPlace& p = m_places[oldest];
    p.entries.clear();  // nothing of the former picture may be taken
    try {
        p.context = context;
        p.input.assign(input, input + count);
    } catch (const std::bad_alloc&) {
        p = SPlace();  // keeping is only a saving: without memory the run keeps nothing
    }
    p.used = m_clock;
    m_current = oldest;
}

int CKeptChainOutputs::Take(const std::vector<QByteArray>& entryKeys, uint16_t* buffer,
                            size_t count) const {
    const std::vector<SEntry>& kept = Current().entries;
    size_t n = 0;
    // Walks the common prefix and stops at the first key or size mismatch. For example, kept keys
    // A,B,C with requested A,B,X give n = 2, and B's pixels are copied out.
    while (n < entryKeys.size() && n < kept.size() && kept[n].key == entryKeys[n] &&
           kept[n].pixels.size() == count)
        ++n;
    if (n > 0) std::memcpy(buffer, kept[n - 1].pixels.data(), count * sizeof(uint16_t));
    return static_cast<int>(n);
}

void CKeptChainOutputs::Keep(int index, const QByteArray& entryKey, const uint16_t* buffer,
                             size_t count) {
    std::vector<SEntry>& kept = Current().entries;
    // `index` may equal the kept count, which appends, but may not pass it, so kept entries never
    // have gaps.
    if (index < 0 || static_cast<size_t>(index) > kept.size()) return;
    // At kMaxEntries (4) or more, nothing new is stored and entries from `index` on are dropped.
    if (index >= kMaxEntries) {
        kept.resize(static_cast<size_t>(index));
        return;
    }
    // The entry's former pixels are overwritten in place (no fresh pages for each release).
    try {
        // Resizing to index+1 also drops every entry after `index`.
        kept.resize(static_cast<size_t>(index) + 1);
        SEntry& e = kept[static_cast<size_t>(index)];
        e.key = entryKey;
        e.pixels.assign(buffer, buffer + count);
    } catch (const std::bad_alloc&) {
        // When memory runs out, entry `index` and all later ones are dropped, and the prefix
        // before it stays usable.
        kept.resize(static_cast<size_t>(index));
    }
}

void CKeptChainOutputs::DropFrom(int index) {
    std::vector<SEntry>& kept = Current().entries;
    if (index >= 0 && static_cast<size_t>(index) < kept.size()) kept.resize(static_cast<size_t>(index));
}

void CKeptChainOutputs::Clear() {
    for (SPlace& p : m_places) p = SPlace();
    m_current = 0;
    m_clock = 0;
    m_lastTaken = 0;
}
