// Geometry copies of the painter's planes (grey16 masks, RGB48 pictures): crop, mirror, flip
// and the two quarter turns, each from a source plane into a destination of the result size.
// The copies run in stripes of destination rows on the engine's task pool.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

#include "painter/engine/PainterProject.h"

enum ESePa_GeometryTask : int {
    eGT_Crop = 0,
    eGT_Mirror = 1,
    eGT_Flip = 2,
    eGT_RotateLeft = 3,
    eGT_RotateRight = 4,
};

// The size after the task: the rectangle's size for a crop, swapped for the turns.
QSize SePa_GeometryResultSize(int task, const QSize& size, const QRect& crop);

// Whether the crop rectangle (inclusive corners) is non-empty and lies inside the size.
bool SePa_CropInside(const QRect& crop, const QSize& size);

// Destination pixel (x, y) comes from source pixel
//   crop (left + x, top + y), mirror (w - 1 - x, y), flip (x, h - 1 - y),
//   turn left (w - 1 - y, x), turn right (y, h - 1 - x).
// channels is 1 (grey16) or 3 (RGB48). false, nothing written, for a null plane, an empty size,
// another channel count, an unknown task or a crop rectangle not inside the source.
bool SePa_GeometryCopy(int task, const uint16_t* src, const QSize& size, int channels,
                       const QRect& crop, uint16_t* dst);

// The same changes within the plane's own storage, for the tasks that need no second plane:
// crop (rows moved to the front; the plane then holds the rectangle's size), mirror and flip.
// false, nothing changed, as above and for the turns.
bool SePa_GeometryInPlace(int task, uint16_t* plane, const QSize& size, int channels,
                          const QRect& crop);

// One plane of a container for a geometry change: occupied planes are changed, every other
// plane with storage becomes a zero plane of the result size (its content is not kept).
struct SSePa_PlaneRef {
    SePa_Buffer16* plane;
    bool occupied;
};

// Changes every plane of the list (all of size x channels). All memory the change needs (one
// plane for the turns, the zero planes) is had first, so std::bad_alloc leaves every plane as it
// was; the caller holds MP_EngineLock() while the planes are published.
void SePa_TransformPlanes(int task, const std::vector<SSePa_PlaneRef>& planes, const QSize& size,
                          int channels, const QRect& crop);
