// Display pixmaps of the post-processing work buffers: the result shown in the central preview
// (or a preset tile's thumbnail) and the histogram of the preview buffer. Built on the
// interface thread from the buffers a finished chain run left.
#pragma once

#include <QImage>
#include <QPixmap>
#include <cstdint>

// The selected buffer (thumbnail flag) as a pixmap of its own size; a null pixmap when the buffer
// is empty. With `ambient` the colour around the picture is taken from the border bands of the
// picture just drawn, otherwise it becomes 0x2E, 0x2E, 0x2E (IExposure::s_AmbientColor).
QPixmap CreatePostProcessingPixmap(bool ambient, bool thumbnail);

// The histogram of the preview buffer drawn at width x height with the five channel switches;
// a null pixmap when the preview buffer is empty.
QPixmap CreatePostProcessingHistogramPixmap(int width, int height, bool s1, bool s2, bool s3,
                                            bool s4, bool s5);

// The shown result as plain values: the picture drawn as CreatePostProcessingPixmap draws it, in
// an image of its own (not the shared scratch), and the colour around it taken from its border
// bands. Made on a worker right after the chain run that filled the buffer; the GUI thread only
// turns it into a pixmap. displayGamma: the options' display gamma in the exposure edit mode,
// read on the GUI thread before the job. A null image when the buffer is empty.
struct SResultDisplay {
    QImage image;
    uint8_t ambient[3] = {0x2E, 0x2E, 0x2E};
};
SResultDisplay CreatePostProcessingDisplay(bool thumbnail, bool displayGamma);
// The display gamma flag CreatePostProcessingPixmap uses (GUI thread: options and edit mode).
bool ResultDisplayGamma();
// Shows the display's colour as the ambient colour and answers its pixmap (GUI thread).
QPixmap TakeResultDisplay(const SResultDisplay& display);
