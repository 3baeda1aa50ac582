// Worker pools and the image loader (waves, limits, progress), the data files (parts, round
// trips, damaged and missing parts, a full disk) and the save/load jobs of one exposure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "ModelTestUtil.h"
#include "engine/core/EngineState.h"
#include "model/DataFile.h"
#include "model/Exposure.h"
#include "model/WorkerThreads.h"

// With parallel file IO on, a limit of 40 is capped at 32 and forty jobs run with at most 32 at
// once. A limit of 0 puts every job in the first wave, and an empty pool still reports all jobs
// finished. With parallel file IO off, the limit is 1 whatever was asked. The setting is global,
// so it is restored to 1 at the end.
TEST(ThreadPool, LimitsAndWaves) {
    MP_UI_SetParallelFileIO(1);
    {
        CAlignmentThreadPool pool(40);
        EXPECT_EQ(pool.m_iLimit, 32);
        for (int i = 0; i < 40; ++i) pool.AddJob(0);
        pool.Run();
        EXPECT_EQ(pool.m_iLargestWave, 32);
        EXPECT_TRUE(pool.AllFinished());
    }
    {
        CAlignmentThreadPool pool(0);  // no limit: everything in the first wave
        for (int i = 0; i < 5; ++i) pool.AddJob(0);
        pool.Run();
        EXPECT_EQ(pool.m_iLargestWave, 5);
    }
    {
        CAlignmentThreadPool empty(4);
        empty.Run();
        EXPECT_TRUE(empty.AllFinished());
    }
    MP_UI_SetParallelFileIO(0);
    {
        CAlignmentThreadPool pool(40);
        EXPECT_EQ(pool.m_iLimit, 1);
        for (int i = 0; i < 3; ++i) pool.AddJob(0);
        pool.Run();
        EXPECT_EQ(pool.m_iLargestWave, 1);
    }
    MP_UI_SetParallelFileIO(1);
}

namespace {
// Writes a w×h 16-bit RGB PNG whose samples are i*977 + y*31, wrapping at 16 bits, and returns its
// path; a failed save fails the test.
QString WritePng(const QString& dir, const char* name, int w, int h) {
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto* p = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(b, y));
        for (int i = 0; i < w * 3; ++i) p[i] = uint16_t(i * 977 + y * 31);
    }
    const QString path = dir + "/" + name;
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, b, path.toUtf8().constData(), 0));
    FreeImage_Unload(b);
    return path;
}
}  // namespace

TEST(ImageLoader, TwoAtATimeWithProgressAndErrors) {
    ModelFakes fakes;
    QTemporaryDir dir;
    const QString a = WritePng(dir.path(), "a.png", 8, 6);
    const QString b = WritePng(dir.path(), "b.png", 8, 6);
    const QString text = dir.path() + "/notes.txt";
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some words, no picture at all\n");
    }
    CImageLoader loader;
    // The second argument decides whether pixels are read: b, added with false, is only checked
    // and gets no bitmap, while the text file fails both ways.
    loader.AddFile(a, true);
    loader.AddFile(b, false);
    loader.AddFile(text, true);
    loader.Run();
    // Three files with at most two running at once. Progress advances by one third per file, and
    // each file's outcome has its own message.
    EXPECT_EQ(loader.m_iLargestWave, 2);
    ASSERT_EQ(loader.m_Bitmaps.size(), 3u);
    ASSERT_NE(loader.m_Bitmaps[0], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.m_Bitmaps[0]), 8u);
    EXPECT_EQ(loader.m_Bitmaps[1], nullptr);  // only checked: no pixels read
    EXPECT_TRUE(loader.m_Checked[1]);
    EXPECT_EQ(loader.m_Bitmaps[2], nullptr);
    EXPECT_FALSE(loader.m_Checked[2]);
    EXPECT_EQ(loader.m_PreviewLuminances, (std::vector<float>{-1.0f, -1.0f, -1.0f}));
    const auto fractions = fakes.progress.Fractions();
    ASSERT_EQ(fractions.size(), 3u);
    EXPECT_NEAR(fractions[0], 1.0f / 3, 1e-6);
    EXPECT_NEAR(fractions[1], 2.0f / 3, 1e-6);
    EXPECT_NEAR(fractions[2], 1.0f, 1e-6);
    const auto texts = fakes.progress.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("notes.txt: Datei ist kein Bild")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8("Prüfe Datei: b.png")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString("Lade Bild: a.png")), texts.end());
    // The loader leaves loaded bitmaps to the caller, so the test unloads the one it got.
    FreeImage_Unload(loader.m_Bitmaps[0]);
}

// ---------------------------------------------------------------------------------------------

namespace {
std::vector<uint8_t> Pattern(size_t n, uint32_t seed) {
    std::vector<uint8_t> v(n);
    // Mostly smooth data with some hashed noise, so compression has something to do.
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t((i / 7) + ((uint32_t(i + seed) * 2654435761u) >> 30));
    return v;
}

// Sets multithreaded compression, global data compression and the thread count for a scope. The
// destructor restores compression 1 and eight threads for the tests that follow, but leaves the
// multithread option as set.
struct DataFileSettings {
    DataFileSettings(ModelFakes& fakes, bool parallel, bool compressed, int threads) {
        SModelOptions o;
        o.multithreadCompression = parallel;
        fakes.SetOptions(o);
        MP_UI_SetDataCompression(compressed ? 1 : 0);
        MP_SetThreadCount(threads);
    }
    ~DataFileSettings() {
        MP_UI_SetDataCompression(1);
        MP_SetThreadCount(8);
    }
};
}  // namespace

TEST(DataFile, EightPartsOfAThreeByTwoThousandImage) {
    // Parallel writing splits n bytes into parts of n divided by the thread count, rounded up:
    // 36,000,000 / 8 = 4,500,000, and 7 over 3 gives 3 (parts of 3, 3 and 1). One byte gives a
    // part of 1. Serial writing gives 0x6FFFFFFF, which exceeds n here, so the data stays in one
    // part.
    EXPECT_EQ(DataFilePartSize(36000000, true, 8), 4500000);
    EXPECT_EQ(DataFilePartSize(36000000, false, 8), 0x6FFFFFFF);
    EXPECT_EQ(DataFilePartSize(7, true, 3), 3);
    EXPECT_EQ(DataFilePartSize(1, true, 8), 1);

    ModelFakes fakes;
    // 36 MB twice: in memory when the machine has a tmpfs, so the flush to disk costs nothing.
    QTemporaryDir dir(QDir("/dev/shm").exists() ? "/dev/shm/test_model-XXXXXX"
                                                : QDir::tempPath() + "/test_model-XXXXXX");
    const QString path = dir.path() + "/CMap0000.dat";
    std::vector<uint8_t> image = Pattern(36000000, 1);
    {
        DataFileSettings s(fakes, true, false, 8);
        // WriteDataFile and ReadDataFile return false on success and true on failure.
        ASSERT_FALSE(WriteDataFile(image.data(), image.size(), path));
        for (int k = 0; k < 8; ++k) {
            const QString part = DataFilePartPath(path, k);
            EXPECT_EQ(QFileInfo(part).size(), 4500000) << part.toStdString();
        }
        // Eight parts end at the suffix "7"; part 0 is the plain path, as the serial case below
        // shows.
        EXPECT_FALSE(QFile::exists(path + "8"));
        EXPECT_TRUE(QFile::exists(path + "7"));
        std::vector<uint8_t> back(image.size(), 0);
        ASSERT_FALSE(ReadDataFile(back.data(), back.size(), path));
        // The buffer was zeroed beforehand, so equality shows the read filled all 36,000,000
        // bytes.
        EXPECT_TRUE(back == image);
    }
    {
        // Serial writing: one part; the stale parts of the parallel write are removed and the
        // reader gets the same bytes.
        DataFileSettings s(fakes, false, false, 8);
        ASSERT_FALSE(WriteDataFile(image.data(), image.size(), path));
        EXPECT_EQ(QFileInfo(path).size(), 36000000);
        EXPECT_FALSE(QFile::exists(path + "1"));
        std::vector<uint8_t> back(image.size(), 0);
        ASSERT_FALSE(ReadDataFile(back.data(), back.size(), path));
        EXPECT_TRUE(back == image);
    }
}

TEST(DataFile, CompressedRoundTripsAtEveryLevelAndThreadCount) {
    ModelFakes fakes;
    QTemporaryDir dir;
    // 100,003 bytes do not divide evenly by three or eight threads, so the last part is shorter.
    // Each combination writes to its own file, and the compression level is a global setting
    // restored to 1 at the end.
    const std::vector<uint8_t> data = Pattern(100003, 2);
    for (int level : {0, 1, 5})
        for (int threads : {1, 3, 8})
            for (bool parallel : {false, true}) {
                DataFileSettings s(fakes, parallel, true, threads);
                MP_UI_SetCompressionLevel(level);
                const QString path = dir.path() + QString("/d%1_%2_%3.dat").arg(level).arg(threads).arg(parallel);
                ASSERT_FALSE(WriteDataFile(data.data(), data.size(), path));
                std::vector<uint8_t> back(data.size(), 0);
                ASSERT_FALSE(ReadDataFile(back.data(), back.size(), path)) << level << threads;
                EXPECT_TRUE(back == data) << level << " " << threads << " " << parallel;
            }
    MP_UI_SetCompressionLevel(1);
}

TEST(DataFile, DamagedMissingShortAndOversizedPartsFail) {
    ModelFakes fakes;
    QTemporaryDir dir;
    const std::vector<uint8_t> data = Pattern(9000, 3);
    for (bool compressed : {false, true}) {
        DataFileSettings s(fakes, true, compressed, 3);
        const QString path = dir.path() + (compressed ? "/c.dat" : "/r.dat");
        // Reads are asked for data.size() bytes into a buffer 16 bytes longer, filled with 0xEE,
        // so any write past n is detectable.
        std::vector<uint8_t> back(data.size() + 16, 0xEE);  // guard bytes after n
        auto read = [&] { return ReadDataFile(back.data(), data.size(), path); };
        // With three threads, 9000 bytes are written as parts of 3000 at the path and at the path
        // plus "1" and "2".
        auto rewrite = [&] { ASSERT_FALSE(WriteDataFile(data.data(), data.size(), path)); };

        rewrite();
        EXPECT_FALSE(read());
        // Missing part.
        QFile::remove(path + "1");
        EXPECT_TRUE(read());
        // Short part.
        rewrite();
        {
            QFile f(path + "2");
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.resize(f.size() - 10);
        }
        EXPECT_TRUE(read());
        // Oversized: a further part beyond n bytes, and a part longer than what remains.
        rewrite();
        {
            // A part with suffix "3" lies beyond the three parts the 9000 bytes need.
            QFile f(path + "3");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("extra");
        }
        EXPECT_TRUE(read());
        QFile::remove(path + "3");
        {
            QFile f(path + "2");
            ASSERT_TRUE(f.open(QIODevice::Append));
            // Part 2 becomes longer than the bytes left for it to fill.
            f.write(QByteArray(20000, 'x'));
        }
        EXPECT_TRUE(read());
        // Corrupted bytes in a compressed part; an empty part.
        rewrite();
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(8);
            f.write("\xFF\xFF\xFF\xFF\xFF\xFF");
        }
        // Overwriting bytes from offset 8 only has to fail when compressed; raw data would read
        // back as different bytes without any error.
        if (compressed) EXPECT_TRUE(read());
        {
            QFile f(path);
            // Opening with Truncate leaves part 0 empty, which must fail in both modes.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        EXPECT_TRUE(read());
        // None of the failed reads above may have written past the first n bytes.
        for (size_t i = data.size(); i < back.size(); ++i) ASSERT_EQ(back[i], 0xEE);  // never past n
        // A nonsense declared size in a compressed header is refused before uncompressing.
        if (compressed) {
            rewrite();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write("\x7F\xFF\xFF\xFF");
            f.close();
            EXPECT_TRUE(read());
        }
    }
}

TEST(DataFile, FullDiskAndUnwritableFolderFail) {
    ModelFakes fakes;
    const std::vector<uint8_t> data = Pattern(1000, 4);
    {
        // One part only (serial writing): the device itself is written, never replaced.
        DataFileSettings s(fakes, false, false, 1);
        // /dev/full accepts the open and then fails on writing, so the write must report failure,
        // and the device must not have been replaced by a regular file.
        EXPECT_TRUE(WriteDataFile(data.data(), data.size(), "/dev/full"));
        EXPECT_FALSE(QFileInfo("/dev/full").isFile());
    }
    for (bool parallel : {false, true}) {
        DataFileSettings s(fakes, parallel, false, 3);
        // A path in a folder that does not exist fails with serial and parallel writing alike.
        EXPECT_TRUE(WriteDataFile(data.data(), data.size(), "/nonexistent-folder/x.dat"));
    }
    QTemporaryDir dir;
    const QString path = dir.path() + "/keep.dat";
    {
        DataFileSettings s(fakes, false, false, 1);
        ASSERT_FALSE(WriteDataFile(data.data(), data.size(), path));
    }
    // A failed part write leaves the existing part as it was (temporary file + rename).
    QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        DataFileSettings s(fakes, false, false, 1);
        const std::vector<uint8_t> other = Pattern(1000, 5);
        const bool failed = WriteDataFile(other.data(), other.size(), path);
        std::vector<uint8_t> back(1000);
        EXPECT_FALSE(ReadDataFile(back.data(), back.size(), path));
        // When the write did fail, the reader must still find the first pattern.
        if (failed) EXPECT_TRUE(back == data);  // (root can write anyway: then nothing to see)
    }
    QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(DataFile, ExposureSaveAndLoadJobsRoundTrip) {
    ModelFakes fakes;
    QTemporaryDir dir;
    DataFileSettings s(fakes, true, true, 3);
    // A 31×17 picture with a preview of the same size, with image and weight-map samples that
    // depend on the seed.
    auto make = [](CExposure& e, uint16_t seed) {
        e.m_iWidth = 31;
        e.m_iHeight = 17;
        e.m_iPreviewWidth = 31;
        e.m_iPreviewHeight = 17;
        ASSERT_TRUE(e.AllocateBuffers());
        for (int i = 0; i < 31 * 17 * 3; ++i) e.m_pImage[i] = uint16_t(i * 37 + seed);
        for (int i = 0; i < 31 * 17; ++i) e.m_pWeightAdjustMap[i] = int16_t(i - 200 + seed);
    };
    CExposure a, syn;
    make(a, 1);
    make(syn, 2);
    syn.m_bSynthetic = true;
    const std::vector<uint16_t> image(a.m_pImage, a.m_pImage + 31 * 17 * 3);
    const std::vector<int16_t> map(a.m_pWeightAdjustMap, a.m_pWeightAdjustMap + 31 * 17);
    {
        CAlignmentThreadPool pool(2);
        // Job 16 writes an exposure's image to m_sPath and its weight map to m_sMapPath; for the
        // synthetic one only the map file is written.
        for (CExposure* e : {&a, &syn}) {
            CAlignmentThread* job = pool.AddJob(16);
            job->m_pExposure = e;
            const int i = e == &a ? 0 : 1;
            job->m_sPath = dir.path() + QString::asprintf("/CMap%04i.dat", i);
            job->m_sMapPath = dir.path() + QString::asprintf("/MWMap%04i.dat", i);
        }
        pool.Run();
        for (auto* job : pool.Jobs()) EXPECT_EQ(job->m_iResult, 0);
    }
    // The in-place encoding is undone after the save.
    EXPECT_TRUE(std::equal(image.begin(), image.end(), a.m_pImage));
    EXPECT_TRUE(QFile::exists(dir.path() + "/CMap0000.dat"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/CMap0001.dat"));  // synthetic: map only
    EXPECT_TRUE(QFile::exists(dir.path() + "/MWMap0001.dat"));

    // Both buffers are zeroed, so only a successful load job can restore them.
    std::memset(a.m_pImage, 0, 31 * 17 * 6);
    std::memset(a.m_pWeightAdjustMap, 0, 31 * 17 * 2);
    {
        CAlignmentThreadPool pool(2);
        CAlignmentThread* job = pool.AddJob(17);
        job->m_pExposure = &a;
        job->m_sPath = dir.path() + "/CMap0000.dat";
        job->m_sMapPath = dir.path() + "/MWMap0000.dat";
        // This job has no image path, and its map path names a file that was never written.
        CAlignmentThread* missing = pool.AddJob(17);
        missing->m_pExposure = &syn;
        missing->m_sMapPath = dir.path() + "/MWMap0009.dat";
        pool.Run();
        EXPECT_EQ(job->m_iResult, 0);
        EXPECT_NE(missing->m_iResult, 0);  // a missing data file is a failed load
    }
    EXPECT_TRUE(std::equal(image.begin(), image.end(), a.m_pImage));
    EXPECT_TRUE(std::equal(map.begin(), map.end(), a.m_pWeightAdjustMap));
}

TEST(DataFile, BufferJobsAndTransformJobs) {
    ModelFakes fakes;
    QTemporaryDir dir;
    // Serial and uncompressed, so buf.dat is written as one raw part.
    DataFileSettings s(fakes, false, false, 2);
    std::vector<uint16_t> buf(5 * 4 * 3);
    std::iota(buf.begin(), buf.end(), 100);
    std::vector<uint16_t> back(buf.size(), 0);
    CAlignmentThreadPool pool(4);
    CAlignmentThread* w = pool.AddJob(32);
    // Job 32 writes width × height × bytes-per-pixel bytes from m_pData to m_sFile: 5 × 4 × 6 =
    // 120 bytes, three 16-bit samples per pixel.
    w->m_pData = reinterpret_cast<uint8_t*>(buf.data());
    w->m_iWidth = 5;
    w->m_iHeight = 4;
    w->m_iBytesPerPixel = 6;
    w->m_sFile = dir.path() + "/buf.dat";
    pool.Run();
    EXPECT_EQ(w->m_iResult, 0);
    CAlignmentThreadPool pool2(4);
    // The read job 33 is in a second pool run after the first one has finished, so the file it
    // reads is complete.
    CAlignmentThread* r = pool2.AddJob(33);
    r->m_pData = reinterpret_cast<uint8_t*>(back.data());
    r->m_iWidth = 5;
    r->m_iHeight = 4;
    r->m_iBytesPerPixel = 6;
    r->m_sFile = w->m_sFile;
    // Transform jobs on two exposures run side by side.
    CExposure e1, e2;
    for (CExposure* e : {&e1, &e2}) {
        e->m_iWidth = 4;
        e->m_iHeight = 2;
        e->m_iPreviewWidth = 4;
        e->m_iPreviewHeight = 2;
        ASSERT_TRUE(e->AllocateBuffers());
        for (int i = 0; i < 24; ++i) e->m_pImage[i] = uint16_t(i);
        std::memset(e->m_pPreviewImage, 0, 48);
    }
    // Job 20 on the 4×2 e1 swaps its width and height, giving 2×4. Job 4 crops e2 to columns 1 to
    // 3 and rows 0 to 2, giving a width of 2.
    pool2.AddJob(20)->m_pExposure = &e1;
    CAlignmentThread* crop = pool2.AddJob(4);
    crop->m_pExposure = &e2;
    crop->m_iLeft = 1, crop->m_iTop = 0, crop->m_iRight = 3, crop->m_iBottom = 2;
    pool2.Run();
    EXPECT_EQ(back, buf);
    EXPECT_EQ(e1.m_iWidth, 2);
    EXPECT_EQ(e1.m_iHeight, 4);
    EXPECT_EQ(e2.m_iWidth, 2);
    // Before the crop, sample i held the value i, so pixel (1, 0) of the 4-wide picture starts at
    // sample 3.
    EXPECT_EQ(e2.m_pImage[0], 3);  // pixel (1, 0)
}
