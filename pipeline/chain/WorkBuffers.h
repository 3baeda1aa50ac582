// The two post-processing work buffers (preview: thumbnail flag false; thumbnail: true). A chain
// run never touches the series' images: it works on one of these RGB48 buffers in place. They
// are process-wide and not locked: the interface thread and the batch thread never run chains
// at the same time.
#pragma once

#include <cstdint>

// The box fitted to the image's aspect ratio: when both box sides are positive and not larger
// than the image, one side is reduced (rounded) so the box keeps the image's proportions;
// otherwise the box becomes the image size. True when the box was fitted.
bool FitIntoBox(int32_t& boxWidth, int32_t& boxHeight, int32_t imageWidth, int32_t imageHeight);

// Scales the whole source into the selected buffer at the box fitted to the source. A buffer
// of exactly the target size is reused; otherwise a new one is allocated and then the old one
// released. MP_SUCCESS; MP_ZEROPOINTER for a null source or a source size below 1;
// MP_OUTOFMEMORY when the new buffer cannot be had (the old buffer and its size are kept).
int32_t ScaleToPostProcessingBuffer(const uint16_t* source, int32_t sourceWidth,
                                    int32_t sourceHeight, int32_t boxWidth, int32_t boxHeight,
                                    bool thumbnail);

void ReleasePostProcessingBuffers();
// Only the selected buffer (a full-size or thumbnail run gives back its own buffer and leaves
// the preview the window shows in place).
void ReleasePostProcessingBuffer(bool thumbnail);

uint16_t* GetPostProcessingPreviewBuffer();
void GetPostProcessingPreviewSize(int32_t* width, int32_t* height);
// Either buffer (the run selects by its thumbnail flag).
uint16_t* GetPostProcessingBuffer(bool thumbnail, int32_t* width, int32_t* height);
