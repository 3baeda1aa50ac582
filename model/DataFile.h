// Data files: a buffer written as numbered part files ("path", "path1", "path2", ...),
// optionally in parallel parts and optionally compressed (qCompress at the engine's level).
//
// Each part is written to a temporary file beside it, flushed and closed, then renamed over
// the part; a failed open, write, flush, close or rename is a failure. The reader takes at most
// n bytes and fails on a missing, unreadable, short, oversized or corrupt part.
#pragma once

#include <QString>

#include <cstdint>

// The file name of part k (k = 0: the path itself).
QString DataFilePartPath(const QString& path, int part);
// The part sizes the writer uses for n bytes: with parallel parts ceil(n / threads) each, else
// one part; every part at most 0x6FFFFFFF bytes.
int64_t DataFilePartSize(uint64_t n, bool parallel, int threads);

// Writes data[offset, offset + count) to path (compressed when data compression is on).
// true on failure.
bool WriteDataFilePart(const uint8_t* data, int64_t offset, int64_t count, const QString& path);
// Writes n bytes of buffer; parallel parts when "multithreaded compression" is on. true on
// failure.
bool WriteDataFile(const void* buffer, uint64_t n, const QString& path);
// Fills buffer with exactly n bytes from the parts. true on failure (the buffer may then hold
// part of the data; never more than n bytes are written into it).
// compressed: 1 packed, 0 plain, -1 as the engine's compression switch says.
bool ReadDataFile(void* buffer, uint64_t n, const QString& path, int compressed = -1);
