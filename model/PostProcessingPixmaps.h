// Display pixmaps of the post-processing work buffers: the result shown in the central preview
// (or a preset tile's thumbnail) and the histogram of the preview buffer. Built on the
// interface thread from the buffers a finished chain run left.
#pragma once

#include <QPixmap>

// The selected buffer (thumbnail flag) as a pixmap of its own size; a null pixmap when the buffer
// is empty. With `ambient` the colour around the picture is taken from the border bands of the
// picture just drawn, otherwise it becomes 0x2E, 0x2E, 0x2E (IExposure::s_AmbientColor).
QPixmap CreatePostProcessingPixmap(bool ambient, bool thumbnail);

// The histogram of the preview buffer drawn at width x height with the five channel switches;
// a null pixmap when the preview buffer is empty.
QPixmap CreatePostProcessingHistogramPixmap(int width, int height, bool s1, bool s2, bool s3,
                                            bool s4, bool s5);
