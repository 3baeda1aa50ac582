// Header checks that run before a picture file reaches its decoder (used by PictureFile.cpp).
//
// Some decoders trust what a damaged header says: the EXR reader asks for the memory an attribute
// declares before it looks at the file's length, and the BMP and PNM readers fill the rows a file
// is missing with black and report success (they also read a PNM size of "-5" as 5). For these
// formats the header is read here first, with every declared length checked against the file:
//   - EXR: every attribute must fit in the file, the data window must exist and be a size of at
//     least 1 x 1, and the chunk offset table of a scan-line picture must fit in the file;
//   - BMP (uncompressed): width above 0, height not 0, and the pixel rows must all be present;
//   - TGA (uncompressed): width and height above 0, and the pixel rows must all be present;
//   - PSD/PSB: width and height above 0, known channel count and depth, sections that fit the
//     file, and all pixel bytes present (raw, or RLE by its table of row lengths);
//   - PNM (P1..P6) and PFM: width and height whole numbers above 0, a valid maximum value, and
//     for the binary kinds all rows present.
// A file the check cannot judge (another format, a compressed BMP, text PNM rows) is left to the
// decoder.
#pragma once

#include <cstdint>
#include <string>

struct MP_PictureHeaderCheck {
    enum class Verdict {
        NotChecked,  // the format or variant is not one this check reads
        Sound,       // the header is sound and the file holds every row it declares
        Broken,      // the header cannot be used (missing fields, impossible values, lengths
                     // beyond the file): an error, whatever the caller accepts
        CutShort,    // the header is sound but rows are missing: damage, with `rowsPresent`
    };
    Verdict verdict = Verdict::NotChecked;
    int64_t width = 0;   // declared size, set for Sound and CutShort (and Broken when known)
    int64_t height = 0;
    int64_t rowsPresent = 0;
    std::string problem;  // what is wrong, for Broken and CutShort ("ends after 3 of 48 rows")
};

// Reads the header of `path` when `format` is a FreeImage format this check knows (FIF_EXR,
// FIF_BMP, FIF_TARGA, FIF_PSD, FIF_PBM/PGM/PPM and their raw kinds, FIF_PFM); reads at most the header and the
// file's length, never the pixel data.
MP_PictureHeaderCheck MP_CheckPictureHeader(const std::string& path, int format);
