// Shared pieces of the asset tests: a temporary per-user folder and user texture files.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "mainwindow/assets/UserTextures.h"

namespace AssetsTest {

// The engine once per process (the texture loader rescales on the task pool).
inline void StartEngineOnce() {
    static const bool started = [] {
        MP_UI_InitEngine(nullptr, 4);
        return true;
    }();
    (void)started;
}

// A user texture of one value per channel.
inline std::vector<uint16_t> FlatTexture(uint16_t r, uint16_t g, uint16_t b) {
    std::vector<uint16_t> s(size_t(Assets::kUserTextureBytes / 2));
    for (size_t i = 0; i < s.size(); i += 3) {
        s[i] = r;
        s[i + 1] = g;
        s[i + 2] = b;
    }
    return s;
}

inline bool WriteBytes(const QString& path, const void* data, qint64 bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(static_cast<const char*>(data), bytes) == bytes;
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteUserTexture(const QString& folder, int n, const std::vector<uint16_t>& samples) {
    QDir().mkpath(folder);
    return WriteBytes(folder + Assets::UserTextureFileName(n), samples.data(), qint64(samples.size() * 2));
}

}  // namespace AssetsTest

#include <FreeImage.h>

namespace AssetsTest {

// A picture of one colour written by FreeImage: 16 bits per channel for TIFF and PNG, 8 bits
// (the high bytes) for JPEG.
inline bool WriteFlatPicture(const QString& path, int width, int height, uint16_t r, uint16_t g, uint16_t b) {
    const bool jpeg = path.endsWith(".jpg", Qt::CaseInsensitive) || path.endsWith(".jpeg", Qt::CaseInsensitive);
    FIBITMAP* bm = jpeg ? FreeImage_Allocate(width, height, 24) : FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bm) return false;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bm, y);
        for (int x = 0; x < width; ++x) {
            if (jpeg) {
                line[3 * x + FI_RGBA_RED] = BYTE(r >> 8);
                line[3 * x + FI_RGBA_GREEN] = BYTE(g >> 8);
                line[3 * x + FI_RGBA_BLUE] = BYTE(b >> 8);
            } else {
                FIRGB16* p = reinterpret_cast<FIRGB16*>(line) + x;
                p->red = r;
                p->green = g;
                p->blue = b;
            }
        }
    }
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFIFFromFilename(path.toUtf8().constData());
    const bool ok = FreeImage_Save(fif, bm, path.toUtf8().constData(), jpeg ? 100 : 0);
    FreeImage_Unload(bm);
    return ok;
}

// A ".dat" texture file of one colour (RGB48, machine byte order).
inline bool WriteFlatDat(const QString& path, int width, int height, uint16_t r, uint16_t g, uint16_t b) {
    std::vector<uint16_t> s(size_t(width) * height * 3);
    for (size_t i = 0; i < s.size(); i += 3) {
        s[i] = r;
        s[i + 1] = g;
        s[i + 2] = b;
    }
    return WriteBytes(path, s.data(), qint64(s.size() * 2));
}

}  // namespace AssetsTest
