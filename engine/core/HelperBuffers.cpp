/*
 * Grow-only element storage: tCreate allocates only when more elements are asked for than are
 * held, first calling the virtual Destroy so that a derived image also resets its size. It then
 * zeroes the storage at once, or leaves that to the first GetData, according to the clear policy.
 * Each step is logged to standard output. The RGB48 image fills itself by drawing an ARGB32 board
 * in a temporary vector and converting it into its own elements.
 */
#include "HelperBuffers.h"

#include <cstring>
#include <iostream>
#include <limits>
#include <new>
#include <vector>

#include "Helper.h"

namespace Helper {

namespace {
const char* PolicyName(EClearPolicy policy) {
    switch (policy) {
        case eCP_NO_CLEAR: return "eCP_NO_CLEAR";
        case eCP_ON_CREATE: return "eCP_ON_CREATE";
        case eCP_ON_FIRST_USE: return "eCP_ON_FIRST_USE";
    }
    return "";
}
}  // namespace

template <typename T>
void CGrowingBuffer<T>::Destroy() {
    // With nothing allocated and nothing counted, it returns without logging.
    if (!m_data && m_count == 0) return;
    std::cout << "CGrowingBuffer::Destroy() -> Size: " << m_count * sizeof(T) << std::endl;
    m_policy = eCP_ON_CREATE;
    m_cleared = false;
    m_count = 0;
    delete[] m_data;
    m_data = nullptr;
}

template <typename T>
bool CGrowingBuffer<T>::tCreate(size_t count, EClearPolicy policy) {
    // The existing storage, its contents, its policy and its cleared flag are all kept; for
    // example, while 300 elements are held, a request for 120 returns false and leaves all 300.
    if (m_data && m_count >= count) return false;
    Destroy();  // virtual: an image buffer also forgets its size
    if (count > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_alloc();
    m_data = count ? new T[count] : nullptr;
    m_count = count;
    m_cleared = false;
    m_policy = policy;
    if (policy == eCP_ON_CREATE && m_data && count != 0) {
        std::memset(m_data, 0, count * sizeof(T));
        m_cleared = true;
    }
    std::cout << "CGrowingBuffer::tCreate() -> Size: " << count * sizeof(T)
              << " - Clear policy: " << PolicyName(policy) << std::endl;
    return true;
}

template <typename T>
void CGrowingBuffer<T>::HandleClearPolicy() {
    // With no storage nothing is zeroed and the flag stays false, so a later call tries again.
    if (m_cleared || m_policy != eCP_ON_FIRST_USE) return;
    std::cout << "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing..." << std::endl;
    if (m_data && m_count != 0) {
        std::memset(m_data, 0, m_count * sizeof(T));
        m_cleared = true;
    }
}

template <typename T>
T* CGrowingBuffer<T>::GetData() {
    HandleClearPolicy();
    return (m_data && m_count != 0) ? m_data : nullptr;
}

template class CGrowingBuffer<uint16_t>;
template class CGrowingBuffer<uint32_t>;

bool CRGB48Buffer::SetCheckerboard() {
    std::cout << "CRGB48Buffer::SetCheckerboard()" << std::endl;
    const int w = GetWidth(), h = GetHeight();
    if (w <= 0 || h <= 0) return false;
    std::vector<uint32_t> board;
    try {
        // A failed allocation of the temporary board is reported as false rather than thrown.
        board.resize(size_t(w) * size_t(h));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!DrawCheckerboard(board.data(), w, h, 24, 0xFF585858u, 0xFFA8A8A8u)) return false;
    uint16_t* out = GetData();
    if (!out) return false;
    CopyARGB32ToRGB48(QSize(w, h), out, board.data());
    return true;
}

}  // namespace Helper
