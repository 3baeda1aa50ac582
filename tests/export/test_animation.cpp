// The comparison animation: split columns and frame sizes, the composed frames as written
// JPEG files, the page "Web.html" against files written by hand, and the movie read back with
// FFmpeg's own demuxer.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "export/ExportTestSupport.h"
#include "mainwindow/export/Animation.h"
#include "mainwindow/export/MovieWriter.h"
#include "mainwindow/export/WebPage.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 8-bit sample c (0 red, 1 green, 2 blue) of pixel (x, y) of a 24-bit file, rows from the top.
int Pixel8(FIBITMAP* b, int x, int y, int c) {
    const BYTE* p = FreeImage_GetScanLine(b, int(FreeImage_GetHeight(b)) - 1 - y) + x * 3;
    return c == 0 ? p[FI_RGBA_RED] : c == 1 ? p[FI_RGBA_GREEN] : p[FI_RGBA_BLUE];
}

// A flat picture of one colour (RGB48).
std::vector<uint16_t> Flat(int w, int h, uint16_t r, uint16_t g, uint16_t b) {
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) p[i] = r, p[i + 1] = g, p[i + 2] = b;
    return p;
}

}  // namespace

TEST(AnimationFrames, SplitColumnsOfAllFourteenFrames) {
    // k x W / 5 with k = 1..4 for frames 1..4 and 10..13, 0 elsewhere (W = 97: 19.4, 38.8, ...).
    const int w4000[14] = {0, 800, 1600, 2400, 3200, 0, 0, 0, 0, 0, 800, 1600, 2400, 3200};
    const int w97[14] = {0, 19, 38, 58, 77, 0, 0, 0, 0, 0, 19, 38, 58, 77};
    for (int i = 0; i < Export::kAnimationFrames; ++i) {
        EXPECT_EQ(Export::AnimationSplit(i, 4000), w4000[i]) << "frame " << i;
        EXPECT_EQ(Export::AnimationSplit(i, 97), w97[i]) << "frame " << i;
    }
}

TEST(AnimationFrames, ComposedRowsTakeTheSidesInTurn) {
    // 5 x 2 pictures: processed samples 1000 + c, unprocessed 2000 + c. Split 2 for frames 2
    // and 11: first the processed part grows from the left, later the unprocessed one.
    std::vector<uint16_t> processed(30), unprocessed(30), out(30);
    for (int i = 0; i < 30; ++i) processed[i] = uint16_t(1000 + i % 3), unprocessed[i] = uint16_t(2000 + i % 3);
    struct Case {
        int frame;
        int base[5];  // expected 1000 or 2000 per column, both rows
    } cases[] = {{0, {2000, 2000, 2000, 2000, 2000}}, {2, {1000, 1000, 2000, 2000, 2000}},
                 {7, {1000, 1000, 1000, 1000, 1000}}, {11, {2000, 2000, 1000, 1000, 1000}}};
    for (const Case& c : cases) {
        Export::ComposeAnimationFrame(c.frame, processed.data(), unprocessed.data(), 5, 2, out.data());
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 5; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_EQ(out[size_t(y * 5 + x) * 3 + ch], c.base[x] + ch) << "frame " << c.frame << " x " << x;
    }
}

TEST(AnimationFrames, MovieAndPageFrameSizes) {
    struct Case {
        int w, h;
        QSize movie;
        QPoint offset;
        QSize web;
    } cases[] = {
        {4000, 3000, {800, 600}, {0, 0}, {1280, 960}},
        {3000, 4000, {450, 600}, {175, 0}, {768, 1024}},  // 800 x 4000 / 3000 = 1066; 480000 / 1066 = 450
        {640, 480, {800, 600}, {0, 0}, {640, 480}},       // enlarged for the movie, kept for the page
        {1000, 1000, {600, 600}, {100, 0}, {1000, 1000}},
        {2000, 2000, {600, 600}, {100, 0}, {1280, 1280}},  // square: the landscape rule
        {97, 61, {800, 503}, {0, 48}, {97, 61}},
        {5000, 1, {800, 1}, {0, 299}, {1280, 1}},         // 800 x 1 / 5000 = 0 raised to 1
    };
    for (const Case& c : cases) {
        const QSize movie = Export::MovieFrameSize(c.w, c.h);
        EXPECT_EQ(movie, c.movie) << c.w << " x " << c.h;
        EXPECT_EQ(Export::MovieFrameOffset(movie), c.offset) << c.w << " x " << c.h;
        EXPECT_EQ(Export::WebFrameSize(c.w, c.h), c.web) << c.w << " x " << c.h;
    }
}

TEST(AnimationFrames, MovieNameCaptionAndFolderName) {
    EXPECT_EQ(Export::MovieFilePath("/a/clip.MOV"), "/a/clip.MOV");
    EXPECT_EQ(Export::MovieFilePath("/a/clip"), "/a/clip.mov");
    EXPECT_EQ(Export::MovieFilePath("/a/clip.mov.txt"), "/a/clip.mov.txt.mov");
    EXPECT_EQ(Export::AnimationCaption("Sea", ""), "Sea");
    EXPECT_EQ(Export::AnimationCaption("", "Ann"), "Ann");
    EXPECT_EQ(Export::AnimationCaption("Sea", "Ann"), "Sea - Ann");
    EXPECT_EQ(Export::AnimationCaption("", ""), "");
    const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 4));
    EXPECT_EQ(Export::AnimationName("Quietra", "_html_", at), "Quietra_html_20260307_090504");
}

TEST(AnimationPage, MatchesTheHandWrittenPages) {
    Export::SWebPageTexts texts;
    texts.pageTitle = Export::WebPageTitle("Quietra", "Pro");
    texts.dateText = "Tue Dec 15 2026";
    texts.timeText = "10:05:04";
    texts.createdWith = "Erstellt mit";
    struct Case {
        const char* golden;
        QString title, author, homepage;
    } cases[] = {
        {"web_none.html", "", "", ""},
        {"web_title.html", QString::fromUtf8("Café <script>alert(1)</script>"), "", "example.org/?a=1&b=2"},
        {"web_both.html", QString::fromUtf8("Café <script>alert(1)</script>"), "Ann & \"Bo\"",
         "http://example.org/?a=1&b=2"},
    };
    for (const Case& c : cases) {
        texts.heading = Export::AnimationCaption(c.title, c.author);
        texts.homepage = c.homepage;
        const QByteArray expected = ReadAll(QStringLiteral(QUIETRA_SOURCE_DIR "/tests/export/golden/") + c.golden);
        ASSERT_FALSE(expected.isEmpty()) << c.golden;
        EXPECT_EQ(Export::WebPageText(texts).toStdString(), expected.toStdString()) << c.golden;
    }
}

TEST(AnimationPage, WrittenBesideTheFramesOrRefused) {
    QTemporaryDir dir;
    Export::SWebPageTexts texts;
    texts.pageTitle = "T";
    QString error;
    ASSERT_TRUE(Export::WriteWebPage(dir.path(), texts, &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(dir.filePath("Web.html")), Export::WebPageText(texts));
    EXPECT_FALSE(Export::WriteWebPage(dir.filePath("missing/folder"), texts, &error));
    EXPECT_TRUE(error.contains("Web.html"));
}

// Frames written for the movie and the page: the split shows in the right place, the movie
// frames are baseline JPEGs on the black 800 x 600 canvas, and the movie holds them unchanged.
TEST(AnimationMovie, FramesAndMovieReadBackWithFfmpeg) {
    QTemporaryDir dir;
    Export::SAnimationJob job;
    job.width = 97, job.height = 61;
    job.processed = Flat(97, 61, 60000, 0, 0);    // red
    job.unprocessed = Flat(97, 61, 0, 0, 40000);  // blue
    job.jpegQuality = 90;
    job.options.jpgProgressive = true;            // the movie's frames stay baseline anyway
    job.movie = true;
    job.folder = dir.filePath("movie");
    QDir().mkpath(job.folder);
    int progressCalls = 0;
    float lastProgress = 0.0f;
    QString error;
    const QStringList frames = Export::WriteAnimationFrames(job, [&](float p) { ++progressCalls, lastProgress = p; }, &error);
    ASSERT_EQ(frames.size(), 14) << error.toStdString();
    EXPECT_EQ(progressCalls, 14);
    EXPECT_NEAR(lastProgress, 0.995f, 1e-6f);
    EXPECT_TRUE(frames[13].endsWith("/0013.jpg"));
    {
        // Frame 2: 38 of 97 columns processed. The canvas holds 800 x 503 from row 48; the
        // movie cuts 3 % per edge, so canvas column 100 shows source column 14 (red) and 700
        // column 83 (blue). Row 20 is black border. JPEG tolerance 12.
        FIBITMAP* b = LoadWritten(frames[2]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), 800u);
        EXPECT_EQ(FreeImage_GetHeight(b), 600u);
        const int expected[][5] = {{100, 300, 234, 0, 0}, {700, 300, 0, 0, 156}, {400, 20, 0, 0, 0}};
        for (const auto& e : expected)
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(Pixel8(b, e[0], e[1], c), e[2 + c], 12) << e[0] << "," << e[1];
        FreeImage_Unload(b);
    }
    for (const QString& f : frames) {
        const QByteArray bytes = ReadAll(f);
        EXPECT_TRUE(bytes.contains(QByteArray("\xFF\xC0", 2))) << f.toStdString();  // baseline frame header
        EXPECT_FALSE(bytes.contains(QByteArray("\xFF\xC2", 2))) << f.toStdString();  // no progressive one
    }

    const QString movie = dir.filePath("clip.mov");
    QFile old(movie);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older movie");
    old.close();
    QFile::setPermissions(movie, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(Export::WriteJpegMovie(frames, movie, 800, 600, 1000, &error)) << error.toStdString();
    // The replaced movie keeps its access (the temporary file was private).
    EXPECT_TRUE(QFile::permissions(movie) & QFileDevice::ReadGroup);
    EXPECT_FALSE(QFile::permissions(movie) & QFileDevice::ReadOther);

    AVFormatContext* in = nullptr;
    ASSERT_EQ(avformat_open_input(&in, QFile::encodeName(movie).constData(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(in, nullptr), 0);
    ASSERT_EQ(in->nb_streams, 1u);
    const AVStream* stream = in->streams[0];
    EXPECT_EQ(stream->codecpar->codec_id, AV_CODEC_ID_MJPEG);
    EXPECT_EQ(stream->codecpar->codec_tag, MKTAG('j', 'p', 'e', 'g'));
    EXPECT_EQ(stream->codecpar->width, 800);
    EXPECT_EQ(stream->codecpar->height, 600);
    EXPECT_NEAR(double(stream->duration) * av_q2d(stream->time_base), 14.0, 1e-6);
    AVPacket* packet = av_packet_alloc();
    int count = 0;
    while (av_read_frame(in, packet) >= 0) {
        if (count < frames.size()) {
            const QByteArray expected = ReadAll(frames[count]);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(packet->data), packet->size), expected) << "frame " << count;
            EXPECT_NEAR(double(packet->pts) * av_q2d(stream->time_base), double(count), 1e-6);
        }
        ++count;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&in);
    EXPECT_EQ(count, 14);

    // A missing frame stops the movie; the movie written before stays as it was.
    const QByteArray before = ReadAll(movie);
    QFile::remove(frames[5]);
    EXPECT_FALSE(Export::WriteJpegMovie(frames, movie, 800, 600, 1000, &error));
    EXPECT_TRUE(error.contains("0005.jpg"));
    EXPECT_EQ(ReadAll(movie), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);  // no temporary left
}

TEST(AnimationPage, PageFramesKeepTheirSizeAndShowTheSplit) {
    QTemporaryDir dir;
    Export::SAnimationJob job;
    job.width = 97, job.height = 61;
    job.processed = Flat(97, 61, 60000, 0, 0);
    job.unprocessed = Flat(97, 61, 0, 0, 40000);
    job.folder = dir.path();
    QString error;
    const QStringList frames = Export::WriteAnimationFrames(job, {}, &error);
    ASSERT_EQ(frames.size(), 14) << error.toStdString();
    // Frame 11: the first 38 columns unprocessed (blue), the rest processed (red).
    FIBITMAP* b = LoadWritten(frames[11]);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 97u);
    EXPECT_EQ(FreeImage_GetHeight(b), 61u);
    EXPECT_NEAR(Pixel8(b, 10, 30, 2), 156, 12);
    EXPECT_NEAR(Pixel8(b, 10, 30, 0), 0, 12);
    EXPECT_NEAR(Pixel8(b, 80, 30, 0), 234, 12);
    FreeImage_Unload(b);
    // Pictures of different sizes are refused before anything is written.
    job.unprocessed.resize(30);
    EXPECT_TRUE(Export::WriteAnimationFrames(job, {}, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}
