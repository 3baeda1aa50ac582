// A minimal camera DNG for tests: a 16-bit RGGB mosaic written with libtiff, so that LibRaw
// takes its real demosaic path. `value(x, y)` gives each photosite.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <string>
#include <vector>

// Writes an uncompressed, single-strip, 16-bit one-sample-per-pixel TIFF tagged as a camera DNG,
// with a 2 x 2 colour filter pattern, an identity colour matrix, a neutral as-shot white and a
// white level of 65535. Each row is filled from `value(x, y)` and written as one scanline. Returns
// false when the file cannot be opened or a scanline fails to write.
template <class Value>
bool WriteMosaicDng(const std::string& path, int width, int height, const char* make,
                    const char* model, Value value) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif) return false;
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, 0);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, 32803);  // colour filter array
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(height));
    TIFFSetField(tif, TIFFTAG_MAKE, make);
    TIFFSetField(tif, TIFFTAG_MODEL, model);
    const uint16_t dim[2] = {2, 2};
    TIFFSetField(tif, TIFFTAG_CFAREPEATPATTERNDIM, dim);
    // DNG colour codes 0, 1, 2 are red, green, blue, so this reads red and green on even rows and
    // green and blue on odd rows.
    const uint8_t pattern[4] = {0, 1, 1, 2};
    TIFFSetField(tif, TIFFTAG_CFAPATTERN, 4, pattern);
    const uint8_t version[4] = {1, 4, 0, 0};
    TIFFSetField(tif, TIFFTAG_DNGVERSION, version);
    TIFFSetField(tif, TIFFTAG_DNGBACKWARDVERSION, version);
    const std::string unique = std::string(make) + " " + model;
    TIFFSetField(tif, TIFFTAG_UNIQUECAMERAMODEL, unique.c_str());
    const float matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    TIFFSetField(tif, TIFFTAG_COLORMATRIX1, 9, matrix);
    TIFFSetField(tif, TIFFTAG_CALIBRATIONILLUMINANT1, 21);
    const float neutral[3] = {1, 1, 1};
    TIFFSetField(tif, TIFFTAG_ASSHOTNEUTRAL, 3, neutral);
    const uint32_t white = 65535;
    TIFFSetField(tif, TIFFTAG_WHITELEVEL, 1, &white);
    std::vector<uint16_t> row(static_cast<size_t>(width), 0);
    bool ok = true;
    // The `ok` test ends the loop at the first failed scanline, so later rows are not attempted.
    for (int y = 0; y < height && ok; ++y) {
        for (int x = 0; x < width; ++x) row[size_t(x)] = value(x, y);
        ok = TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) >= 0;
    }
    // Reached on success and on failure, so the handle is released either way.
    TIFFClose(tif);
    return ok;
}
