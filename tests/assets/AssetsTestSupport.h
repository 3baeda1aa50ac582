// Shared pieces of the asset tests: a temporary per-user folder and user texture files.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/assets/UserTextures.h"

namespace AssetsTest {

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
