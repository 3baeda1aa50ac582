#include "PictureHeader.h"

#include <FreeImage.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Check = MP_PictureHeaderCheck;
using Verdict = MP_PictureHeaderCheck::Verdict;

// Reads a file from its start without ever asking for more than the file holds.
class HeaderReader {
public:
    explicit HeaderReader(const std::string& path) : m_file(path, std::ios::binary) {
        if (!m_file) return;
        m_file.seekg(0, std::ios::end);
        const std::streamoff end = m_file.tellg();
        m_file.seekg(0, std::ios::beg);
        m_size = end > 0 ? int64_t(end) : 0;
        m_open = bool(m_file);
    }
    bool open() const { return m_open; }
    int64_t size() const { return m_size; }
    int64_t position() const { return m_pos; }
    int64_t remaining() const { return m_size - m_pos; }

    bool Read(void* dst, int64_t n) {
        if (n < 0 || n > remaining()) return false;
        m_file.read(static_cast<char*>(dst), std::streamsize(n));
        if (m_file.gcount() != std::streamsize(n)) return false;
        m_pos += n;
        return true;
    }
    bool Skip(int64_t n) {
        if (n < 0 || n > remaining()) return false;
        m_file.seekg(std::streamoff(n), std::ios::cur);
        if (!m_file) return false;
        m_pos += n;
        return true;
    }
    // One byte, or -1 at the end.
    int Byte() {
        unsigned char c = 0;
        return Read(&c, 1) ? c : -1;
    }
    bool U32(uint32_t& v) {
        unsigned char b[4];
        if (!Read(b, 4)) return false;
        v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u = 0;
        if (!U32(u)) return false;
        std::memcpy(&v, &u, 4);
        return true;
    }
    bool U16(uint16_t& v) {
        unsigned char b[2];
        if (!Read(b, 2)) return false;
        v = uint16_t(b[0] | b[1] << 8);
        return true;
    }

private:
    std::ifstream m_file;
    int64_t m_size = 0;
    int64_t m_pos = 0;
    bool m_open = false;
};

Check Broken(std::string problem, int64_t w = 0, int64_t h = 0) {
    Check c;
    c.verdict = Verdict::Broken;
    c.problem = std::move(problem);
    c.width = w;
    c.height = h;
    return c;
}

Check Sized(int64_t w, int64_t h) {
    Check c;
    c.verdict = Verdict::Sound;
    c.width = w;
    c.height = h;
    c.rowsPresent = h;
    return c;
}

// Sound, or CutShort when fewer than `rows` rows of `rowBytes` follow `dataStart`.
Check RowsPresent(int64_t w, int64_t h, int64_t rowBytes, int64_t dataStart, int64_t fileSize) {
    Check c = Sized(w, h);
    const int64_t available = fileSize > dataStart ? fileSize - dataStart : 0;
    const int64_t rows = rowBytes > 0 ? available / rowBytes : h;
    if (rows < h) {
        c.verdict = Verdict::CutShort;
        c.rowsPresent = rows;
        c.problem = "the file ends after " + std::to_string(rows) + " of " + std::to_string(h) + " rows";
    }
    return c;
}

std::string SizeText(int64_t w, int64_t h) { return std::to_string(w) + " x " + std::to_string(h); }

// ---------------------------------------------------------------------------------------------
// OpenEXR: magic, version word, then attributes (name\0 type\0 int32 size, value) up to an empty
// name; a multi-part file has one such header per part and an empty header after the last.

constexpr uint32_t kExrTiled = 0x200, kExrLongNames = 0x400, kExrDeep = 0x800, kExrMultiPart = 0x1000;

// A zero-terminated name of at most maxLength characters; false when the file ends or the name
// is longer.
bool ExrName(HeaderReader& in, std::string& name, size_t maxLength) {
    name.clear();
    for (;;) {
        const int c = in.Byte();
        if (c < 0) return false;
        if (c == 0) return true;
        if (name.size() >= maxLength) return false;
        name.push_back(char(c));
    }
}

int ExrLinesPerChunk(int compression) {
    switch (compression) {
        case 0: case 1: case 2: return 1;      // none, RLE, ZIPS
        case 3: case 5: return 16;             // ZIP, PXR24
        case 4: case 6: case 7: case 8: return 32;  // PIZ, B44, B44A, DWAA
        case 9: return 256;                    // DWAB
        default: return 0;
    }
}

Check CheckExr(HeaderReader& in) {
    unsigned char magic[4];
    uint32_t version = 0;
    if (!in.Read(magic, 4) || std::memcmp(magic, "\x76\x2f\x31\x01", 4) != 0 || !in.U32(version))
        return Broken("the EXR header is cut short");
    if ((version & 0xFF) != 2) return Broken("unknown EXR version " + std::to_string(version & 0xFF));
    const size_t maxName = (version & kExrLongNames) ? 255 : 31;
    const bool multiPart = version & kExrMultiPart;

    bool haveWindow = false, tiled = version & kExrTiled;
    int64_t w = 0, h = 0;
    int compression = -1;
    for (int part = 0;; ++part) {
        std::string name, type;
        int attributes = 0;
        for (;; ++attributes) {
            if (!ExrName(in, name, maxName))
                return Broken("the EXR header ends or is damaged at byte " + std::to_string(in.position()));
            if (name.empty()) break;
            int32_t size = 0;
            if (!ExrName(in, type, maxName) || !in.I32(size))
                return Broken("the EXR attribute '" + name + "' is cut short");
            if (size < 0 || size > in.remaining())
                return Broken("the EXR attribute '" + name + "' declares " + std::to_string(size) +
                              " bytes, more than the file holds");
            if (part == 0 && name == "dataWindow" && type == "box2i" && size == 16) {
                int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                in.I32(x0), in.I32(y0), in.I32(x1), in.I32(y1);
                w = int64_t(x1) - x0 + 1;
                h = int64_t(y1) - y0 + 1;
                haveWindow = true;
            } else if (part == 0 && name == "compression" && size == 1) {
                compression = in.Byte();
            } else {
                if (part == 0 && name == "tiles") tiled = true;
                if (!in.Skip(size)) return Broken("the EXR attribute '" + name + "' is cut short");
            }
        }
        // A single-part file has one header; a multi-part file ends its list with an empty one.
        if (!multiPart || attributes == 0) break;
    }
    if (!haveWindow) return Broken("the EXR header has no data window");
    if (w <= 0 || h <= 0) return Broken("the EXR data window is " + SizeText(w, h) + " pixels", w, h);
    if (multiPart || tiled || (version & kExrDeep)) return Sized(w, h);

    // A scan-line picture: one 8-byte offset per chunk follows the header.
    const int lines = ExrLinesPerChunk(compression);
    if (lines == 0) return Broken("unknown EXR compression " + std::to_string(compression), w, h);
    const int64_t chunks = (h + lines - 1) / lines;
    Check c = Sized(w, h);
    if (in.remaining() < chunks * 8) {
        c.verdict = Verdict::CutShort;
        c.rowsPresent = 0;
        c.problem = "the file ends inside the table of its " + std::to_string(chunks) + " pixel blocks";
    }
    return c;
}

// ---------------------------------------------------------------------------------------------
// BMP: file header (14 bytes) and an info header of 12 (OS/2) or 40 and more bytes.

Check CheckBmp(HeaderReader& in) {
    unsigned char fileHeader[14];
    uint32_t infoSize = 0;
    if (!in.Read(fileHeader, 14) || fileHeader[0] != 'B' || fileHeader[1] != 'M' || !in.U32(infoSize))
        return Broken("the BMP header is cut short");
    const int64_t dataStart = int64_t(fileHeader[10]) | int64_t(fileHeader[11]) << 8 |
                              int64_t(fileHeader[12]) << 16 | int64_t(fileHeader[13]) << 24;
    int64_t w = 0, h = 0;
    uint16_t planes = 0, bpp = 0;
    uint32_t compression = 0;
    if (infoSize == 12) {
        uint16_t w16 = 0, h16 = 0;
        if (!in.U16(w16) || !in.U16(h16) || !in.U16(planes) || !in.U16(bpp))
            return Broken("the BMP header is cut short");
        w = w16;
        h = h16;
    } else if (infoSize >= 40) {
        int32_t w32 = 0, h32 = 0;
        if (!in.I32(w32) || !in.I32(h32) || !in.U16(planes) || !in.U16(bpp) || !in.U32(compression))
            return Broken("the BMP header is cut short");
        w = w32;
        h = h32;
    } else {
        return Broken("the BMP info header has an unknown length of " + std::to_string(infoSize) + " bytes");
    }
    // A negative height is a picture stored top row first.
    const int64_t rows = h < 0 ? -h : h;
    if (w <= 0 || rows == 0) return Broken("the BMP header declares " + SizeText(w, h) + " pixels", w, rows);
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    const bool knownDepth = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    if (!uncompressed || !knownDepth) {
        Check c = Sized(w, rows);
        c.verdict = Verdict::NotChecked;  // compressed rows: left to the decoder
        return c;
    }
    const int64_t rowBytes = (w * bpp + 31) / 32 * 4;
    return RowsPresent(w, rows, rowBytes, dataStart, in.size());
}

// ---------------------------------------------------------------------------------------------
// TGA: an 18-byte header, an image id and a colour map of lengths it declares, then the pixels.
// Only the uncompressed kinds (1 colour-mapped, 2 true colour, 3 grey) have rows of a fixed size.

Check CheckTga(HeaderReader& in) {
    unsigned char h[18];
    if (!in.Read(h, 18)) return Broken("the TGA header is cut short");
    const int idLength = h[0], mapType = h[1], kind = h[2];
    const int64_t mapEntries = int64_t(h[5]) | int64_t(h[6]) << 8;
    const int mapBits = h[7];
    const int64_t w = int64_t(h[12]) | int64_t(h[13]) << 8, rows = int64_t(h[14]) | int64_t(h[15]) << 8;
    const int bpp = h[16];
    if (w <= 0 || rows <= 0) return Broken("the TGA header declares " + SizeText(w, rows) + " pixels", w, rows);
    if ((kind != 1 && kind != 2 && kind != 3) || bpp == 0 || bpp % 8 != 0) {
        Check c = Sized(w, rows);
        c.verdict = Verdict::NotChecked;  // compressed rows: left to the decoder
        return c;
    }
    const int64_t dataStart = 18 + idLength + (mapType == 1 ? mapEntries * ((mapBits + 7) / 8) : 0);
    return RowsPresent(w, rows, w * (bpp / 8), dataStart, in.size());
}

// ---------------------------------------------------------------------------------------------
// PSD and PSB: a 26-byte header (big-endian), three sections of declared lengths, then the
// compression word and the pixel planes, one after the other. Raw planes have rows of a fixed
// size; RLE planes start with a table of their rows' lengths.

bool BigEndian(HeaderReader& in, int bytes, int64_t& v) {
    unsigned char b[8];
    if (!in.Read(b, bytes)) return false;
    v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | b[i];
    return true;
}

Check CheckPsd(HeaderReader& in) {
    char sig[4];
    int64_t version = 0, channels = 0, h = 0, w = 0, depth = 0, mode = 0, skip = 0;
    if (!in.Read(sig, 4) || std::memcmp(sig, "8BPS", 4) != 0 || !BigEndian(in, 2, version) || !in.Skip(6) ||
        !BigEndian(in, 2, channels) || !BigEndian(in, 4, h) || !BigEndian(in, 4, w) || !BigEndian(in, 2, depth) ||
        !BigEndian(in, 2, mode))
        return Broken("the PSD header is cut short");
    if (w <= 0 || h <= 0) return Broken("the PSD header declares " + SizeText(w, h) + " pixels", w, h);
    if ((version != 1 && version != 2) || channels < 1 || channels > 56 ||
        (depth != 1 && depth != 8 && depth != 16 && depth != 32))
        return Broken("the PSD header declares version " + std::to_string(version) + ", " + std::to_string(channels) +
                      " channels of " + std::to_string(depth) + " bits", w, h);
    // Colour-mode data, image resources, layers and masks (8 length bytes in a PSB).
    for (int section = 0; section < 3; ++section) {
        if (!BigEndian(in, section == 2 && version == 2 ? 8 : 4, skip) || !in.Skip(skip))
            return Broken("a PSD section declares more bytes than the file holds", w, h);
    }
    int64_t compression = 0;
    if (!BigEndian(in, 2, compression)) return RowsPresent(w, h, 1, in.size(), in.size());
    const int64_t planeRows = channels * h, rowBytes = (w * depth + 7) / 8;
    int64_t expected = 0;
    if (compression == 0) {
        expected = planeRows * rowBytes;
    } else if (compression == 1) {
        // The table of row lengths (2 bytes each, 4 in a PSB), then the rows.
        const int entry = version == 2 ? 4 : 2;
        if (in.remaining() < planeRows * entry) {
            Check c = Sized(w, h);
            c.verdict = Verdict::CutShort;
            c.rowsPresent = 0;
            c.problem = "the file ends inside the table of its compressed rows";
            return c;
        }
        for (int64_t r = 0; r < planeRows; ++r) {
            int64_t length = 0;
            BigEndian(in, entry, length);
            expected += length;
        }
    } else {
        Check c = Sized(w, h);
        c.verdict = Verdict::NotChecked;
        return c;
    }
    Check c = Sized(w, h);
    if (in.remaining() < expected) {
        c.verdict = Verdict::CutShort;
        c.rowsPresent = 0;
        c.problem = "the file ends after " + std::to_string(in.remaining()) + " of its " + std::to_string(expected) +
                    " bytes of pixels";
    }
    return c;
}

// ---------------------------------------------------------------------------------------------
// PNM (P1..P6) and PFM: a magic, then numbers in text separated by white space ('#' starts a
// comment in PNM), one white-space character, then the pixel data.

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The next token; `last` receives the character that ended it (-1 at the end of the file).
bool Token(HeaderReader& in, std::string& token, int& last, bool comments) {
    token.clear();
    int c = in.Byte();
    for (;;) {
        while (c >= 0 && IsSpace(c)) c = in.Byte();
        if (comments && c == '#') {
            while (c >= 0 && c != '\n' && c != '\r') c = in.Byte();
            continue;
        }
        break;
    }
    while (c >= 0 && !IsSpace(c) && token.size() < 64) {
        token.push_back(char(c));
        c = in.Byte();
    }
    last = c;
    return !token.empty();
}

// A whole number of decimal digits; -1 when the token is something else (a sign, a point, text)
// and a value above `cap` is given as cap + 1.
int64_t WholeNumber(const std::string& token, int64_t cap) {
    if (token.empty()) return -1;
    int64_t v = 0;
    for (char ch : token) {
        if (ch < '0' || ch > '9') return -1;
        v = std::min<int64_t>(v * 10 + (ch - '0'), cap + 1);
    }
    return v;
}

constexpr int64_t kSizeCap = int64_t(1) << 40;  // beyond every limit, still safe to multiply

Check CheckPnm(HeaderReader& in) {
    char magic[2];
    if (!in.Read(magic, 2) || magic[0] != 'P') return Broken("the header is cut short");
    const char kind = magic[1];
    const bool pfm = kind == 'F' || kind == 'f';
    if (!pfm && (kind < '1' || kind > '6')) return Broken(std::string("unknown picture kind P") + kind);
    const bool bitmap = kind == '1' || kind == '4';
    std::string token;
    int last = 0;
    const char* names[] = {"width", "height"};
    int64_t size[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        if (!Token(in, token, last, !pfm)) return Broken("the header ends before the picture's " + std::string(names[i]));
        size[i] = WholeNumber(token, kSizeCap);
        if (size[i] <= 0)
            return Broken("the header declares a " + std::string(names[i]) + " of '" + token +
                          "'; it must be a whole number above 0");
    }
    const int64_t w = size[0], h = size[1];
    int64_t sampleBytes = 1;
    if (pfm) {
        if (!Token(in, token, last, false)) return Broken("the header ends before the scale");
        char* end = nullptr;
        const double scale = std::strtod(token.c_str(), &end);
        if (!end || *end != '\0' || !std::isfinite(scale) || scale == 0.0)
            return Broken("the header declares a scale of '" + token + "'");
        sampleBytes = 4;
    } else if (!bitmap) {
        if (!Token(in, token, last, true)) return Broken("the header ends before the maximum value");
        const int64_t maxValue = WholeNumber(token, 65535);
        if (maxValue <= 0 || maxValue > 65535)
            return Broken("the header declares a maximum value of '" + token + "'; it must be 1 to 65535");
        sampleBytes = maxValue > 255 ? 2 : 1;
    }
    if (last < 0 || !IsSpace(last)) {
        Check c = RowsPresent(w, h, 1, in.size(), in.size());
        c.problem = "the file ends after its header: " + c.problem;
        return c;
    }
    const bool text = kind == '1' || kind == '2' || kind == '3';
    if (text) return Sized(w, h);  // rows in text: left to the decoder
    int64_t rowBytes = 0;
    switch (kind) {
        case '4': rowBytes = (w + 7) / 8; break;
        case '5': rowBytes = w * sampleBytes; break;
        case '6': rowBytes = w * 3 * sampleBytes; break;
        case 'F': rowBytes = w * 3 * 4; break;
        default: rowBytes = w * 4; break;  // 'f': one float per pixel
    }
    return RowsPresent(w, h, rowBytes, in.position(), in.size());
}

}  // namespace

MP_PictureHeaderCheck MP_CheckPictureHeader(const std::string& path, int format) {
    const FREE_IMAGE_FORMAT fif = FREE_IMAGE_FORMAT(format);
    const bool pnm = fif == FIF_PBM || fif == FIF_PBMRAW || fif == FIF_PGM || fif == FIF_PGMRAW ||
                     fif == FIF_PPM || fif == FIF_PPMRAW || fif == FIF_PFM;
    if (fif != FIF_EXR && fif != FIF_BMP && fif != FIF_TARGA && fif != FIF_PSD && !pnm) return {};
    HeaderReader in(path);
    if (!in.open()) return {};
    if (fif == FIF_EXR) return CheckExr(in);
    if (fif == FIF_BMP) return CheckBmp(in);
    if (fif == FIF_TARGA) return CheckTga(in);
    if (fif == FIF_PSD) return CheckPsd(in);
    return CheckPnm(in);
}
