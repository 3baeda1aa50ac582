// The interface's image buffers (grow-only element storage with a clear policy) and the three
// exceptions that interface code throws. The buffers write their lines to standard output
// always, whatever the engine's log output switch says.
#pragma once

#include <QSize>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace Helper {

class CExceptionInvalidParameter : public std::exception {
public:
    const char* what() const noexcept override { return "Invalid parameter detected"; }
};

class CExceptionInvalidImageMetric : public std::exception {
public:
    const char* what() const noexcept override { return "Invalid image metric detected"; }
};

class CExceptionIOFailure : public std::exception {
public:
    const char* what() const noexcept override { return "Failure during IO process detected"; }
};

class CGrowingBufferBase {};

enum EClearPolicy {
    eCP_NO_CLEAR = 0,      // storage left as allocated
    eCP_ON_CREATE = 1,     // storage zeroed when it is allocated (the default)
    eCP_ON_FIRST_USE = 2,  // storage zeroed on the first data access
};

// Grow-only storage of T elements: a request for fewer elements keeps the larger storage.
template <typename T>
class CGrowingBuffer : public CGrowingBufferBase {
public:
    CGrowingBuffer() = default;
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;
    virtual ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }

    virtual void Destroy();

    // Makes the storage hold at least count elements; true when new storage was allocated.
    // A count whose byte size cannot be represented throws std::bad_alloc.
    bool tCreate(size_t count, EClearPolicy policy);

    // The elements (after the first-use clear), or null when there is no storage.
    T* GetData();
    void HandleClearPolicy();

    size_t GetElementCount() const { return m_count; }
    EClearPolicy GetClearPolicy() const { return m_policy; }
    bool IsCleared() const { return m_cleared; }

private:
    EClearPolicy m_policy = eCP_ON_CREATE;
    bool m_cleared = false;
    size_t m_count = 0;
    T* m_data = nullptr;
};

extern template class CGrowingBuffer<uint16_t>;
extern template class CGrowingBuffer<uint32_t>;

// An image of width x height pixels of Channels elements each.
template <typename T, int Channels>
class CImageBuffer : public CGrowingBuffer<T> {
public:
    ~CImageBuffer() override { CImageBuffer::Destroy(); }

    void Destroy() override {
        m_width = 0;
        m_height = 0;
        CGrowingBuffer<T>::Destroy();
    }

    // Storage for width x height pixels; throws CExceptionInvalidParameter for a width or
    // height of 0 or less (the buffer unchanged). Width and height are stored also when the
    // storage was kept. True when new storage was allocated.
    bool Create(const QSize& size, EClearPolicy policy = eCP_ON_CREATE) {
        if (size.width() <= 0 || size.height() <= 0) throw CExceptionInvalidParameter();
        const bool created =
            this->tCreate(size_t(size.width()) * size_t(size.height()) * size_t(Channels), policy);
        m_width = size.width();
        m_height = size.height();
        return created;
    }

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    QSize GetSize() const { return QSize(m_width, m_height); }

private:
    int m_width = 0;
    int m_height = 0;
};

// An RGB48 image: three 16-bit elements per pixel.
class CRGB48Buffer : public CImageBuffer<uint16_t, 3> {
public:
    // Fills the image with a grey checkerboard of 24 squares along the longer side
    // (background 0x585858, squares 0xA8A8A8); false without an image.
    bool SetCheckerboard();
};

// A grey16 map (masks, luminance).
class CMono16Buffer : public CImageBuffer<uint16_t, 1> {
public:
    struct SPixel {
        uint16_t value = 0;
    };
};

// A display image: one 0xAARRGGBB word per pixel.
class CARGB32Buffer : public CImageBuffer<uint32_t, 1> {};

}  // namespace Helper
