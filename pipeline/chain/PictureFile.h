// Reading and writing a picture as an RGB48 buffer for the command-line chain run, through the
// engine's one picture load and save.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Any picture the engine's load takes (8 bits per channel become 16). False when the file cannot
// be read, is damaged or exceeds the picture size limits; `why` then receives the reason.
bool LoadPictureRGB48(const QString& path, std::vector<uint16_t>& pixels, int32_t& width,
                      int32_t& height, QString* why = nullptr);

// 16 bits per channel for PNG and TIFF, 8 bits (high bytes) for other formats. The file is
// written under a temporary name and renamed over the target; false (target untouched) when
// anything fails, or when path is the file sourcePath names (if given).
bool SavePictureRGB48(const QString& path, const std::vector<uint16_t>& pixels, int32_t width,
                      int32_t height, const QString& sourcePath = QString());
