// Display pictures of an exposure's pixels that any thread may make: each in a buffer of its own,
// unlike the pixmap builders of IExposure, which share the class-wide scratch and so belong to
// the GUI thread.
#pragma once

#include <QImage>

#include <cstdint>

// The same pixels as IExposure::CreatePixmap(source, sw, sh, tw, th) with the display gamma as
// given (0xAARRGGBB). Touches no scratch, static record or engine state (the size limit is
// applied without the engine's divisor); its row stripes wait only for the calling thread's own
// task group. gamma: what ExposureUsesDisplayGamma() answered on the GUI thread; with it on, the
// engine's display gamma value is read. Null for an empty source or when memory is short.
QImage CreateExposureImage(const uint16_t* source, int sw, int sh, int tw, int th, bool gamma);

// Whether the display pixmaps apply the display gamma now (options and edit mode): GUI thread.
bool ExposureUsesDisplayGamma();
