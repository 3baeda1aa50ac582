// The composite pictures of the selective painter: one RGB48 picture per composite slot in the
// painter state (no second copy) and the grey checkerboard background that stands in for a
// composite slot without a picture (the state's fallback image). GUI thread; buffers change
// under MP_EngineLock().
#pragma once

#include <QObject>
#include <QRect>

#include "painter/engine/PainterProject.h"

class CSePa_ImageContainer : public QObject {
    Q_OBJECT
public:
    explicit CSePa_ImageContainer(SSePa_PainterState& state, QObject* parent = nullptr);

    // Pictures at the size: kept when they exist at that size, else made anew (zero) with the
    // background. A size below 1 throws Helper::CExceptionInvalidParameter; no memory
    // std::bad_alloc.
    void tCreateImages(const QSize& size);
    void DestroyImages();
    bool IsCreated() const { return m_state.HasImages(); }
    QSize Size() const { return m_state.imageSize; }
    // Throws CSePa_ExceptionImagesNotAvailable without pictures.
    void Activate();
    void Release() { m_ready = false; }
    bool IsReady() const { return m_ready; }

    // The picture of composite slot 0..3 (null without one) and its record.
    uint16_t* GetImage(int slot);
    SSePa_BufferParam* GetParam(int slot);
    // The grey checkerboard at the pictures' size, made on first use (empty without pictures or
    // memory).
    const std::vector<uint16_t>& Background();

    // Geometry: slot -1 every picture, 0..3 that one (mirror and flip only; the turns and the
    // crop always take every picture, as the container's size changes). The background is
    // drawn anew at the result size. Exceptions as for the masks; nothing changed on a throw.
    void PerformTask(int task, int slot = -1, const QRect& rect = QRect());

private:
    void FillBackground(const QSize& size);

    SSePa_PainterState& m_state;
    bool m_ready = false;
};
