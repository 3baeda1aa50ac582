/*
 * Keeps one composite picture per composite slot inside the shared painter state and hands out
 * each slot's pixels and record. tCreateImages must run first, since Activate, GetImage and
 * PerformTask need pictures to do anything. Changes to shared buffers are made under
 * MP_EngineLock(), followed by Republish.
 */
#include "ImageContainer.h"

#include <mutex>
#include <new>

#include "PainterGeometry.h"
#include "engine/core/EngineState.h"
#include "engine/core/Helper.h"
#include "engine/core/HelperBuffers.h"

namespace {
using Lock = std::lock_guard<std::recursive_mutex>;

}  // namespace

CSePa_ImageContainer::CSePa_ImageContainer(SSePa_PainterState& state, QObject* parent)
    : QObject(parent), m_state(state) {}

void CSePa_ImageContainer::tCreateImages(const QSize& size) {
    if (size.width() < 1 || size.height() < 1) throw Helper::CExceptionInvalidParameter();
    if (IsCreated() && m_state.imageSize == size) return;  // the pictures stay
    // Pictures of another size are dropped before the new set is asked for, so when bad_alloc is
    // thrown the old pictures are already gone.
    if (IsCreated()) DestroyImages();
    // The background is made when a composite slot first needs it (the state's Publish).
    if (!m_state.CreateImages(size)) throw std::bad_alloc();
}

const std::vector<uint16_t>& CSePa_ImageContainer::Background() {
    Lock lock(MP_EngineLock());
    // The state builds the background only when it is missing. The reference is to the state's
    // member, so its content changes when DestroyImages or PerformTask replaces it.
    m_state.EnsureBackground(true);
    return m_state.fallbackImage;
}

void CSePa_ImageContainer::DestroyImages() {
    Lock lock(MP_EngineLock());
    for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
        m_state.images[k] = SePa_Buffer16();
        m_state.imageParams[k].Reset();
    }
    m_state.imageSize = QSize(0, 0);
    m_state.fallbackImage = std::vector<uint16_t>();
    m_state.Republish();
}

void CSePa_ImageContainer::Activate() {
    m_ready = false;
    if (!IsCreated()) throw CSePa_ExceptionImagesNotAvailable();
    m_ready = true;
}

uint16_t* CSePa_ImageContainer::GetImage(int slot) {
    if (slot < 0 || slot >= SEPA_COM_SLOTS || m_state.images[slot].empty()) return nullptr;
    return m_state.images[slot].data();
}

SSePa_BufferParam* CSePa_ImageContainer::GetParam(int slot) {
    return slot >= 0 && slot < SEPA_COM_SLOTS ? &m_state.imageParams[slot] : nullptr;
}

void CSePa_ImageContainer::PerformTask(int task, int slot, const QRect& rect) {
    if (!IsCreated() || task < 0 || task > 4) return;
    const QSize size = m_state.imageSize;
    if (task == eGT_Crop && !SePa_CropInside(rect, size)) throw Helper::CExceptionInvalidParameter();
    static const char* const kNames[5] = {"tPerformCrop", "tPerformMirror", "tPerformFlip",
                                          "tPerformRotateLeft", "tPerformRotateRight"};
    qInfo("CSePa_ImageContainer::%s()", kNames[task]);
    // Only mirror and flip honour a single slot. Every other task is forced to all slots, because
    // a crop or turn changes the one shared size.
    if (task != eGT_Mirror && task != eGT_Flip) slot = -1;
    const QSize out = SePa_GeometryResultSize(task, size, rect);
    std::vector<SSePa_PlaneRef> planes;
    for (int k = 0; k < SEPA_COM_SLOTS; ++k)
        if ((slot < 0 || slot == k) &&
            m_state.enabled[CSePa_MaskDescription::sSlotNumber(eMK_Composite, k)])
            planes.push_back({&m_state.images[k], m_state.imageParams[k].bOccupied});
    Lock lock(MP_EngineLock());
    SePa_TransformPlanes(task, planes, size, 3, rect);
    // Example: a 200×100 result keeps a background only of 200·100·3 = 60000 samples; any other
    // length is emptied below.
    m_state.imageSize = out;
    // A background of the old size goes; the next publication draws one at the new size if a
    // composite slot needs it.
    if (m_state.fallbackImage.size() != size_t(out.width()) * size_t(out.height()) * 3)
        m_state.fallbackImage = std::vector<uint16_t>();
    m_state.Republish();
}
