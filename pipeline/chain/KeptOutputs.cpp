#include "pipeline/chain/KeptOutputs.h"

#include <algorithm>
#include <cstring>

CKeptChainOutputs& CKeptChainOutputs::Instance() {
    static CKeptChainOutputs store;
    return store;
}

void CKeptChainOutputs::Begin(const QByteArray& context, const uint16_t* input, size_t count) {
    const bool same = context == m_context && m_input.size() == count &&
                      std::memcmp(m_input.data(), input, count * sizeof(uint16_t)) == 0;
    if (same) return;
    Clear();
    m_context = context;
    m_input.assign(input, input + count);
}

int CKeptChainOutputs::Take(const std::vector<QByteArray>& entryKeys, uint16_t* buffer,
                            size_t count) const {
    size_t n = 0;
    while (n < entryKeys.size() && n < m_entries.size() && m_entries[n].key == entryKeys[n] &&
           m_entries[n].pixels.size() == count)
        ++n;
    if (n > 0) std::memcpy(buffer, m_entries[n - 1].pixels.data(), count * sizeof(uint16_t));
    return static_cast<int>(n);
}

void CKeptChainOutputs::Keep(int index, const QByteArray& entryKey, const uint16_t* buffer,
                             size_t count) {
    if (index < 0 || static_cast<size_t>(index) > m_entries.size()) return;
    m_entries.resize(static_cast<size_t>(index));
    SEntry e;
    e.key = entryKey;
    e.pixels.assign(buffer, buffer + count);
    m_entries.push_back(std::move(e));
}

void CKeptChainOutputs::DropFrom(int index) {
    if (index >= 0 && static_cast<size_t>(index) < m_entries.size())
        m_entries.resize(static_cast<size_t>(index));
}

void CKeptChainOutputs::Clear() {
    m_context.clear();
    m_input.clear();
    m_entries.clear();
}
