// The selective painter's plain state (masks, composite images and the records of every slot)
// and its project files: the folder "SelectivePainter" inside the project's data folder with
// "SelectivePainter.ini" and one data file per occupied mask or composite image.
#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "PainterEffects.h"
#include "PainterRecords.h"

// Largest mask or composite image a project may hold, in pixels.
constexpr int64_t SEPA_MAX_BUFFER_PIXELS = int64_t(1) << 28;

// Buffers that come zeroed from calloc and are not written when they grow from empty: 49 masks
// of a large size cost address space only until they are painted or loaded, so a project file
// that names a large size but whose data files are missing or short never touches the memory.
// Buffers of 4 MB and more come straight from the system (zero pages); on Linux they are marked
// for huge pages, so memory touched for the first time (a 24 MP mask's first stroke, an undo
// store's first copy) is faulted in 2 MB at a time instead of 4 KB.
constexpr size_t SEPA_SYSTEM_BUFFER_BYTES = size_t(4) << 20;
template <class T>
struct SePa_ZeroAllocator {
    using value_type = T;
    SePa_ZeroAllocator() = default;
    template <class U>
    SePa_ZeroAllocator(const SePa_ZeroAllocator<U>&) {}
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
#if defined(__linux__)
        if (n * sizeof(T) >= SEPA_SYSTEM_BUFFER_BYTES) {
            void* p = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED) throw std::bad_alloc();
            madvise(p, n * sizeof(T), MADV_HUGEPAGE);
            return static_cast<T*>(p);
        }
#endif
        void* p = std::calloc(n, sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) {
#if defined(__linux__)
        if (n * sizeof(T) >= SEPA_SYSTEM_BUFFER_BYTES) {
            munmap(p, n * sizeof(T));
            return;
        }
#endif
        std::free(p);
    }
    // Value-initialising insertion into fresh calloc memory: already zero.
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <class U>
    bool operator==(const SePa_ZeroAllocator<U>&) const { return true; }
};
using SePa_Buffer16 = std::vector<uint16_t, SePa_ZeroAllocator<uint16_t>>;
using SePa_Buffer32 = std::vector<uint32_t, SePa_ZeroAllocator<uint32_t>>;

// Faults the whole pages inside [p, p + bytes) in for writing without changing a byte (the
// kernel does it; no thread reads or writes the memory here), so that the first write of a
// fresh buffer later costs no page faults. Any thread, even while another thread uses the
// buffer; a range no longer mapped is left alone. Nothing where the kernel cannot do it.
void SePa_Prefault(void* p, size_t bytes);

// The effect record that the chain run applies (MP_SP_SetPainterData), owned by one state. A
// copy of the state does not publish; the owner's destructor withdraws the record.
struct SSePa_Publication {
    SSePa_EffectData record{};
    bool active = false;
    SSePa_Publication() = default;
    SSePa_Publication(const SSePa_Publication&) {}
    SSePa_Publication& operator=(const SSePa_Publication&) { return *this; }
    ~SSePa_Publication();
};

struct SSePa_PainterState {
    // Per slot (49, standard first: CSePa_MaskDescription::sSlotNumber).
    std::array<bool, SEPA_MASK_SLOTS> enabled;       // slots the product offers (sIsSlotEnabled)
    std::array<SePa_Buffer16, SEPA_MASK_SLOTS> masks;  // grey16, maskSize; empty: none
    std::array<SSePa_MaskBufferParam, SEPA_MASK_SLOTS> maskParams;
    std::array<SSePa_TypeParam, SEPA_MASK_SLOTS> typeParams;
    std::vector<CSePa_PaintParam> paintParams;  // 50: the 49 slots, then the fallback
    QSize maskSize;                             // 0 x 0 without masks
    // Composite images (RGB48, imageSize) and their occupied flags (group "Image_Composite_%02d").
    std::array<SePa_Buffer16, SEPA_COM_SLOTS> images;
    std::array<SSePa_BufferParam, SEPA_COM_SLOTS> imageParams;
    QSize imageSize;
    std::vector<uint16_t> fallbackImage;  // used for a composite slot without an image, if set

    SSePa_PainterState();
    // Masks and images released, every record back to its reset state, the offered slots enabled.
    void Clear();
    // Every mask (zeroed) at the size; false (nothing changed) for a size outside
    // 1..SEPA_MAX_BUFFER_PIXELS or when memory cannot be had.
    bool CreateMasks(const QSize& size);
    bool CreateImages(const QSize& size);
    bool HasMasks() const { return maskSize.width() > 0 && maskSize.height() > 0; }
    bool HasImages() const { return imageSize.width() > 0 && imageSize.height() > 0; }
    uint16_t* Mask(int kind, int index);
    // Fills the published record for external use and registers it for the chain run. While
    // published, every change of the buffers (Clear, CreateMasks, CreateImages) refills the
    // record under the engine lock, so the chain never composites from a freed buffer; after
    // changing records or flags the owner publishes again.
    void Publish();
    void Withdraw();
    const SSePa_EffectData* Published() const { return publication.active ? &publication.record : nullptr; }
    // Refills the published record (nothing when not published).
    void Republish();
    // The checkerboard a composite slot without a picture composites over: only while the
    // pictures exist. Made on demand (Publish, Republish, the window's own compositing) at the
    // masks' size when an active composite slot has no fitting picture, or (always) at the
    // pictures' size; kept while its size fits. No memory: left empty.
    bool NeedsBackground() const;
    void EnsureBackground(bool always = false);

private:
    SSePa_Publication publication;
};

// The grey checkerboard (24 squares along the longer side) as RGB48: the helper's ARGB board
// (Helper::DrawCheckerboard, 0xFF585858 and 0xFFA8A8A8) converted to RGB48.
std::vector<uint16_t> SePa_Checkerboard(const QSize& size);

// The effect record for external use: reset, then mask size, the standard, composite and
// texture slots from the state (a slot's pointers only while its mask is active). A composite
// image is passed only when it has the masks' size (the compositor reads it at mask size).
void SePa_FillEffectData(const SSePa_PainterState& state, SSePa_EffectData* record);

// What a save writes, taken from the state on the thread that owns it: the records and slot
// flags by value, the buffers as pointers (with their sample counts). The buffers must stay as
// they are until the record is written, as a project participant's data do while its save's
// job runs; the records may change meanwhile.
struct SSePa_SaveRecord {
    struct SBuffer {
        const uint16_t* data = nullptr;  // null: none
        size_t samples = 0;
    };
    std::array<bool, SEPA_MASK_SLOTS> enabled{};
    std::array<SSePa_MaskBufferParam, SEPA_MASK_SLOTS> maskParams;
    std::array<SSePa_TypeParam, SEPA_MASK_SLOTS> typeParams;
    std::vector<CSePa_PaintParam> paintParams;
    std::array<SBuffer, SEPA_MASK_SLOTS> masks;
    QSize maskSize;
    std::array<SSePa_BufferParam, SEPA_COM_SLOTS> imageParams;
    std::array<SBuffer, SEPA_COM_SLOTS> images;
    QSize imageSize;
};
SSePa_SaveRecord SePa_SaveRecord(const SSePa_PainterState& state);

// Writes a record into dataFolder/"SelectivePainter" (any thread; touches no state). The new
// folder is written beside the old one, its settings file synced, and swapped in by renames
// only when complete; a failed save keeps the old folder and returns false (error text in
// *error when given).
bool SePa_WriteProject(const SSePa_SaveRecord& record, const QString& dataFolder,
                       QString* error = nullptr);

// Writes the state into dataFolder/"SelectivePainter" at once, as SePa_WriteProject. The new folder is written beside the old
// one and swapped in by renames only when complete; a failed save keeps the old folder and
// returns false (error text in *error when given).
bool SePa_SaveProject(const SSePa_PainterState& state, const QString& dataFolder,
                      QString* error = nullptr);

// Clears the state, then reads dataFolder/"SelectivePainter". No folder or settings file: true,
// state cleared. A major version other than 1 or 2, a size outside 1..2^28 pixels, a data
// file of the wrong length or any failed read: false, state cleared, the error shown through
// Helper::ShowSystemError when show is set.
bool SePa_LoadProject(SSePa_PainterState& state, const QString& dataFolder,
                      QString* error = nullptr, bool show = true);
