// Helper::SDataBufferList::Save and Load: the buffers of one owner written to and read from
// their files in one operation. The stored form is that of the data-file writer: the raw bytes,
// or qCompress of them at the engine's compression level while data compression is on.
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <limits>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <zlib.h>

#include "EngineState.h"
#include "Helper.h"
#include "HelperBuffers.h"

namespace Helper {

namespace {

constexpr int kMaxWorkers = 32;

// The byte size of every entry (0 for an entry with a null buffer, which is skipped). Throws
// for arrays of different lengths, an empty list, a missing file name or an unusable size.
std::vector<size_t> EntrySizes(const SDataBufferList& list) {
    const qsizetype n = list.fileNames.size();
    if (n == 0 || list.buffers.size() != n || list.widths.size() != n ||
        list.heights.size() != n || list.bytesPerPixel.size() != n)
        throw CExceptionIOFailure();
    std::vector<size_t> sizes(size_t(n), 0);
    for (qsizetype i = 0; i < n; ++i) {
        if (!list.buffers[i]) continue;
        const int w = list.widths[i], h = list.heights[i], b = list.bytesPerPixel[i];
        size_t bytes;
        if (list.fileNames[i].isEmpty() || w <= 0 || h <= 0 || b <= 0 ||
            __builtin_mul_overflow(size_t(w), size_t(h), &bytes) ||
            __builtin_mul_overflow(bytes, size_t(b), &bytes) ||
            bytes > size_t(std::numeric_limits<qsizetype>::max()))
            throw CExceptionIOFailure();
        sizes[size_t(i)] = bytes;
    }
    return sizes;
}

// Runs job(i) for every entry i on up to 32 threads (one while parallel file work is off) and
// returns true when every job returned true.
template <class Job>
bool RunJobs(size_t count, Job job) {
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    size_t workers = MP_UI_GetParallelFileIO() ? std::min<size_t>({count, kMaxWorkers, hardware}) : 1;
    workers = std::max<size_t>(workers, 1);
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto run = [&] {
        for (size_t i = next++; i < count; i = next++) {
            bool done = false;
            try {
                done = job(i);
            } catch (...) {  // an allocation failure, say: the entry failed
                done = false;
            }
            if (!done) ok = false;
        }
    };
    std::vector<std::thread> threads;
    try {
        for (size_t t = 1; t < workers; ++t) threads.emplace_back(run);
    } catch (...) {
        // Fewer threads than wanted: the calling thread does the rest.
    }
    run();
    for (std::thread& t : threads) t.join();
    return ok;
}

bool Compressing() { return MP_UI_GetDataCompression() != 0; }

}  // namespace

void SDataBufferList::Save() const {
    const std::vector<size_t> sizes = EntrySizes(*this);
    const size_t n = sizes.size();
    const bool compress = Compressing();

    // Compression is the costly part: it runs in parallel.
    std::vector<QByteArray> packed(n);
    if (compress &&
        !RunJobs(n, [&](size_t i) {
            if (sizes[i] == 0) return true;
            packed[i] = qCompress(reinterpret_cast<const uchar*>(buffers[qsizetype(i)]),
                                  qsizetype(sizes[i]), MP_UI_GetCompressionLevel());
            return !packed[i].isEmpty();
        }))
        throw CExceptionIOFailure();

    // Every file goes to a temporary file beside it first; only when all are written are they
    // renamed over the old files, so a failed save keeps every old file.
    std::vector<std::unique_ptr<QSaveFile>> files(n);
    for (size_t i = 0; i < n; ++i) {
        if (sizes[i] == 0) continue;
        auto file = std::make_unique<QSaveFile>(fileNames[qsizetype(i)]);
        file->setDirectWriteFallback(false);
        if (!file->open(QIODevice::WriteOnly)) throw CExceptionIOFailure();
        const char* data = compress ? packed[i].constData()
                                    : reinterpret_cast<const char*>(buffers[qsizetype(i)]);
        const qint64 bytes = compress ? packed[i].size() : qint64(sizes[i]);
        if (file->write(data, bytes) != bytes) throw CExceptionIOFailure();
        packed[i] = QByteArray();
        files[i] = std::move(file);
    }
    bool ok = true;
    for (auto& file : files)
        if (file && !file->commit()) ok = false;
    if (!ok) throw CExceptionIOFailure();
}

void SDataBufferList::Load() {
    const std::vector<size_t> sizes = EntrySizes(*this);
    const size_t n = sizes.size();
    const bool compressed = Compressing();

    std::vector<QByteArray> data(n);
    const bool ok = RunJobs(n, [&](size_t i) {
        if (sizes[i] == 0) return true;
        QFile file(fileNames[qsizetype(i)]);
        if (!file.open(QIODevice::ReadOnly)) return false;
        if (!compressed) {
            // The file must hold exactly the buffer's bytes: a truncated or longer file is
            // refused before anything is read.
            if (file.size() != qint64(sizes[i])) return false;
            data[i] = file.read(qint64(sizes[i]));
            return data[i].size() == qsizetype(sizes[i]) && file.atEnd();
        }
        // qCompress data start with the uncompressed size (4 bytes, big-endian): it must be
        // the buffer's size, so that a corrupt header cannot make the reader allocate more.
        if (sizes[i] > 0xFFFFFFFFu || file.size() < 4) return false;
        const QByteArray packed = file.readAll();
        if (packed.size() != file.size()) return false;
        if (qFromBigEndian<quint32>(packed.constData()) != quint32(sizes[i])) return false;
        // The zlib stream must fill the buffer exactly and end exactly at the end of the file.
        data[i] = QByteArray(qsizetype(sizes[i]), Qt::Uninitialized);
        uLongf produced = uLongf(sizes[i]);
        uLong consumed = uLong(packed.size() - 4);
        const int rc = uncompress2(reinterpret_cast<Bytef*>(data[i].data()), &produced,
                                   reinterpret_cast<const Bytef*>(packed.constData() + 4),
                                   &consumed);
        return rc == Z_OK && produced == uLongf(sizes[i]) &&
               consumed == uLong(packed.size() - 4);
    });
    if (!ok) throw CExceptionIOFailure();
    for (size_t i = 0; i < n; ++i)
        if (sizes[i] != 0) std::memcpy(buffers[qsizetype(i)], data[i].constData(), sizes[i]);
}

}  // namespace Helper
