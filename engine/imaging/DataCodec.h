// The data-buffer codec: rearranges an RGB48 image in place so that a general-purpose
// compressor packs it well, and undoes the rearrangement after reading. This is the stored
// form of the project's per-exposure data files, so layouts and word values are fixed.
//
// Flags (one step per bit), applied by the encoder in the order 2, 1, 4, 8 and undone by the
// decoder in the order 8, 4, 1, 2:
//   2  horizontal difference prediction per channel and row (the lowest bit is lost)
//   1  byte-plane split (lossless)
//   4  channel planes, 8x8 block DCT in place (lossy)
//   8  channel planes, 8x8 block DCT, coefficients regrouped by frequency in zigzag order
// Projects write mode 8; modes 3 and 4 must still decode.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/MP_Params.h"

constexpr int MP_DATABUFFER_PREDICT = 2;
constexpr int MP_DATABUFFER_BYTEPLANES = 1;
constexpr int MP_DATABUFFER_DCT = 4;
constexpr int MP_DATABUFFER_DCT_ZIGZAG = 8;

// Results: MP_SUCCESS; MP_ZEROPOINTER for a missing buffer; MP_NORESOLUTION for a negative
// size or a buffer shorter than width x height x 6 bytes; MP_OUTOFMEMORY when the working
// buffer cannot be allocated. On every failure the buffer is left unchanged, so a failed
// encode never yields data that cannot be decoded. `bufferBytes` is the size in bytes of the
// buffer as it is held (for the decoder: the number of bytes actually read from the stored
// file). It is required, so that no caller can skip the check against a short buffer.
// A width or height of 0 changes nothing.
int MP_EncodeDataBuffer(uint16_t* buffer, int width, int height, int flags, size_t bufferBytes);
int MP_DecodeDataBuffer(uint16_t* buffer, int width, int height, int flags, size_t bufferBytes);

// Coefficient words of every whole 8x8 block of a 16-bit plane (row length `width`):
// coefficient (u, v) of the block at (bx, by) goes to row 8 by + v, column 8 bx + u. Other
// positions are not written.
void MP_ForwardDCT8x8(const uint16_t* src, uint16_t* dst, int width, int height);
// Samples of every whole block from its coefficient words; other positions are not written.
void MP_InverseDCT8x8(const uint16_t* src, uint16_t* dst, int width, int height);
