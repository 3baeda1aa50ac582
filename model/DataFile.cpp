/*
 * Writes a byte buffer as numbered part files and reads it back. WriteDataFile cuts the buffer
 * into slices of DataFilePartSize bytes and writes each through WriteDataFilePart, either in a
 * loop or as jobs of an alignment thread pool. It then deletes higher-numbered parts that an
 * earlier write left behind. ReadDataFile walks the parts from 0 in order and checks each size,
 * and the declared length of a compressed part, against the bytes still missing. It fails if one
 * more part exists after n bytes. Every write and read returns true on failure.
 */
#include "model/DataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

#include "engine/core/EngineState.h"
#include "model/ModelServices.h"
#include "model/WorkerThreads.h"

// Upper bound on one part's size; without parallel parts every slice has this size, so only
// buffers above it are split into more than one file.
static constexpr int64_t kMaxPart = 0x6FFFFFFF;

QString DataFilePartPath(const QString& path, int part) {
    return part == 0 ? path : path + QString::number(part);
}

// Example: n = 10 with 4 threads gives 13 / 4 = 3.25, truncated to 3, so the writer makes parts of
// 3, 3, 3 and 1 bytes.
int64_t DataFilePartSize(uint64_t n, bool parallel, int threads) {
    int64_t s = kMaxPart;
    if (parallel) {
        const uint64_t c = uint64_t(std::max(1, threads));
        s = int64_t(double(n + c - 1) / double(c));
        if (s < 1) s = 1;
    }
    return std::min<int64_t>(s, kMaxPart);
}

bool WriteDataFilePart(const uint8_t* data, int64_t offset, int64_t count, const QString& path) {
    // A null buffer or a negative range counts as a failure, as does an empty result from
    // qCompress below.
    if (!data || offset < 0 || count < 0) return true;
    const char* bytes = reinterpret_cast<const char*>(data + offset);
    QByteArray packed;
    if (MP_UI_GetDataCompression()) {
        packed = qCompress(reinterpret_cast<const uchar*>(bytes), qsizetype(count),
                           MP_UI_GetCompressionLevel());
        if (packed.isEmpty()) return true;
        bytes = packed.constData();
        count = packed.size();
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        // Not a regular file (a device, a pipe): never replaced by a rename; written directly
        // with every write and the flush checked.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return true;
        if (file.write(bytes, count) != count) return true;
        if (!file.flush()) return true;
        file.close();
        return file.error() != QFileDevice::NoError;
    }
    // QSaveFile writes beside the target and replaces it only at commit, so a failed or cancelled
    // write leaves the old part in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return true;
    if (file.write(bytes, count) != count) {
        file.cancelWriting();
        return true;
    }
    return !file.commit();
}

bool WriteDataFile(const void* buffer, uint64_t n, const QString& path) {
    if (!buffer) return true;
    const auto* data = static_cast<const uint8_t*>(buffer);
    const bool parallel = Model::Settings().Options().multithreadCompression;
    const int64_t s = DataFilePartSize(n, parallel, MP_UI_GetThreadCount());
    bool failed = false;
    int parts = 0;
    if (parallel) {
        int64_t count = 0;
        // The slices are counted first so that the pool gets one thread per part.
        for (uint64_t off = 0; off < n; off += uint64_t(s)) ++count;
        CAlignmentThreadPool pool(int(std::max<int64_t>(count, 1)));
        int k = 0;
        for (uint64_t off = 0; off < n; off += uint64_t(s), ++k) {
            CAlignmentThread* job = pool.AddJob(18);
            job->m_pData = const_cast<uint8_t*>(data);
            job->m_iOffset = int64_t(off);
            job->m_iLength = std::min<int64_t>(int64_t(n - off), s);
            job->m_sFile = DataFilePartPath(path, k);
        }
        parts = k;
        pool.Run();
        // Any job with a nonzero result marks the whole write as failed.
        for (CAlignmentThread* job : pool.Jobs()) failed |= job->m_iResult != 0;
    } else {
        int k = 0;
        for (uint64_t off = 0; off < n; off += uint64_t(s), ++k)
            failed |= WriteDataFilePart(data, int64_t(off), std::min<int64_t>(int64_t(n - off), s),
                                        DataFilePartPath(path, k));
        parts = k;
    }
    // An empty buffer makes no slices in either loop, so one empty part 0 is written to stand for
    // it.
    if (n == 0) {
        failed |= WriteDataFilePart(data, 0, 0, path);
        parts = 1;
    }
    // Parts left over from an earlier, more finely split write would be read as extra data.
    if (!failed)
        for (int k = parts; QFile::exists(DataFilePartPath(path, k)); ++k)
            QFile::remove(DataFilePartPath(path, k));
    return failed;
}

bool ReadDataFile(void* buffer, uint64_t n, const QString& path, int compressedFile) {
    if (!buffer && n > 0) return true;
    auto* out = static_cast<uint8_t*>(buffer);
    uint64_t offset = 0;
    // A negative compressedFile follows the engine's current switch; otherwise 0 reads plain parts
    // and any other value reads packed ones.
    const bool compressed = compressedFile < 0 ? MP_UI_GetDataCompression() != 0 : compressedFile != 0;
    int k = 0;
    for (; offset < n; ++k) {
        QFile file(DataFilePartPath(path, k));
        if (!file.open(QIODevice::ReadOnly)) return true;
        const qint64 size = file.size();
        // A raw part holds at most the remaining bytes; a compressed one cannot be larger than
        // the remaining bytes plus zlib's worst-case overhead.
        const uint64_t remaining = n - offset;
        // Example: with 1,000,000 bytes still missing, a compressed part may be at most 1,001,064
        // bytes on disk.
        const uint64_t limit = compressed ? remaining + remaining / 1000 + 64 : remaining;
        if (size <= 0 || uint64_t(size) > limit) return true;
        QByteArray bytes = file.read(size);
        if (bytes.size() != size) return true;
        if (compressed) {
            // qCompress puts the uncompressed size (big-endian) in front: check it first, so a
            // damaged part cannot make us allocate more than the buffer.
            if (bytes.size() < 4) return true;
            const auto* h = reinterpret_cast<const uint8_t*>(bytes.constData());
            const uint64_t declared = (uint64_t(h[0]) << 24) | (uint64_t(h[1]) << 16) |
                                      (uint64_t(h[2]) << 8) | uint64_t(h[3]);
            // A zero or too large length is rejected before qUncompress runs, and the unpacked
            // size must then equal it exactly.
            if (declared == 0 || declared > remaining) return true;
            bytes = qUncompress(bytes);
            if (bytes.isEmpty() || uint64_t(bytes.size()) != declared) return true;
        }
        // The copy never passes n bytes, because each part was held to the remaining count above.
        std::memcpy(out + offset, bytes.constData(), size_t(bytes.size()));
        offset += uint64_t(bytes.size());
    }
    // A further part means the file holds more than n bytes.
    return QFile::exists(DataFilePartPath(path, k));
}
