// FreeImage's TIFF writer drops a bitmap's EXIF tags and cuts its IPTC block short (it passes
// the block's length in 32-bit words where libtiff takes bytes). Saved TIFFs therefore get their
// EXIF (main, EXIF and GPS tags) and IPTC from the bitmap through exiv2, on the encoded file
// before it replaces the target (MP_PictureFinishFile).
#pragma once

#include <FreeImage.h>

#include <string>

namespace Output {

// Writes the bitmap's EXIF and IPTC tags into the TIFF file; true on success.
bool WriteTiffMetadata(const std::string& file, FIBITMAP* bitmap);

// Adds the EXIF that exiv2 reads from source (a camera RAW whose embedded preview FreeImage gave
// without it): the camera, date, author and copyright tags of the first directory and all EXIF
// and GPS tags; the source's picture layout and RAW tags stay out. True on success (also when the
// source has no EXIF).
bool CopyExifFromFile(const std::string& file, const std::string& source);

// For any saved result: TIFFs get WriteTiffMetadata, other formats keep what their encoder wrote
// (true).
bool FinishResultFile(const std::string& file, FIBITMAP* bitmap);

}  // namespace Output
