// The series export's files (names, depth, alpha, order, failures left out) and the synthetic
// series: gamma table and steps, the exposure operator's slider values, the files written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#include "ExportTestSupport.h"
#include "engine/core/Dispatcher.h"
#include "mainwindow/export/SeriesExport.h"
#include "output/OutputTestSupport.h"

namespace {

// The width and height differ, so a swapped row and column would give a different red value on
// read-back.
constexpr int kW = 7, kH = 5;

// Owns the buffers of one series picture: interleaved RGB, one weight per pixel and one signed
// adjustment per pixel. SSeriesPicture holds raw pointers into them, so an SPicture must outlive
// the export that reads it.
struct SPicture {
    std::vector<uint16_t> rgb = std::vector<uint16_t>(size_t(kW) * kH * 3);
    std::vector<uint16_t> weight = std::vector<uint16_t>(size_t(kW) * kH);
    std::vector<int16_t> adjust = std::vector<int16_t>(size_t(kW) * kH);
};

// Picture i: red = 1000 i + 10 x + y, green 20000, blue 40000; weight w, adjustment a everywhere.
SPicture MakePicture(int i, uint16_t w, int16_t a) {
    SPicture p;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const size_t k = size_t(y) * kW + x;
            // Red encodes the picture, column and row, so a pixel read back tells which file and
            // position it came from; the largest value here is 2000 + 60 + 4 = 2064.
            p.rgb[k * 3] = uint16_t(1000 * i + 10 * x + y);
            p.rgb[k * 3 + 1] = 20000;
            p.rgb[k * 3 + 2] = 40000;
            p.weight[k] = w;
            p.adjust[k] = a;
        }
    return p;
}

// The pixel at (x, y) of a written RGBA file, top-down.
FIRGBA16 Pixel16(const QString& file, int x, int y) {
    Bitmap b(LoadWritten(file));
    EXPECT_NE(b.bmp, nullptr) << file.toStdString();
    // On a failed load a zeroed pixel is returned, so the caller's checks fail instead of the test
    // crashing.
    if (!b.bmp) return {};
    EXPECT_EQ(FreeImage_GetImageType(b.bmp), FIT_RGBA16);
    // FreeImage rows are bottom-up, hence the flip from the top-down y.
    return reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(b.bmp, int(FreeImage_GetHeight(b.bmp)) - 1 - y))[x];
}

}  // namespace

// ExportSeriesPictures writes one numbered RGBA file per picture. The first is fully opaque
// whatever its weight; each later one takes weight plus adjustment as alpha, held within 0 to
// 65535.
TEST(SeriesExport, NumberedSixteenBitFilesFirstOpaqueThenWeightsInOrder) {
    EnsureTestApp();
    QTemporaryDir dir;
    const SPicture a = MakePicture(0, 1234, 0), b = MakePicture(1, 40000, -1000), c = MakePicture(2, 65000, 1000);
    std::vector<Export::SSeriesPicture> pictures = {{a.rgb.data(), a.weight.data(), a.adjust.data()},
                                                    {b.rgb.data(), b.weight.data(), b.adjust.data()},
                                                    {c.rgb.data(), c.weight.data(), c.adjust.data()}};
    CRecordingReport report;
    std::vector<float> progress;
    // The progress callback gets the fraction done after each picture: thirds for three pictures.
    const QStringList files = Export::ExportSeriesPictures(dir.path() + "/Set.tiff", pictures, kW, kH, QString(), 0, report,
                                                           [&](float p) { progress.push_back(p); });
    // Returned paths use the platform's native separators.
    const QString base = QDir::toNativeSeparators(dir.path() + "/Set_0");
    EXPECT_EQ(files, QStringList({base + "1.tiff", base + "2.tiff", base + "3.tiff"}));
    EXPECT_EQ(progress, std::vector<float>({1.0f / 3, 2.0f / 3, 1.0f}));
    EXPECT_TRUE(report.entries.empty());
    // (x, y) = (3, 2): red 1000 i + 32; alpha opaque, 40000 - 1000, 65000 + 1000 clamped.
    const unsigned alpha[] = {65535, 39000, 65535};
    for (int i = 0; i < 3; ++i) {
        const FIRGBA16 px = Pixel16(files[i], 3, 2);
        EXPECT_EQ(px.red, 1000 * i + 32) << i;
        EXPECT_EQ(px.green, 20000);
        EXPECT_EQ(px.alpha, alpha[i]) << i;
    }
    // ".tif": 8 bits a channel, the alpha's high byte (39000 >> 8 = 152).
    const QStringList eight = Export::ExportSeriesPictures(dir.path() + "/Low.tif", pictures, kW, kH, QString(), 0, report);
    ASSERT_EQ(eight.size(), 3);
    Bitmap low(LoadWritten(eight[1]));
    ASSERT_NE(low.bmp, nullptr);
    EXPECT_EQ(FreeImage_GetBPP(low.bmp), 32u);
    // Every pixel has the same alpha, so the bottom scanline 0 serves as well as any.
    EXPECT_EQ(FreeImage_GetScanLine(low.bmp, 0)[FI_RGBA_ALPHA], 152);
}

TEST(SeriesExport, OnlyWrittenFilesAreHandedOn) {
    EnsureTestApp();
    QTemporaryDir dir;
    // The first picture has weight 0, but as the first of the series it is still written opaque.
    const SPicture a = MakePicture(0, 0, 0), c = MakePicture(2, 30000, 0);
    // The second picture has no pixels: it is reported, left out, and the third still follows.
    std::vector<Export::SSeriesPicture> pictures = {{a.rgb.data(), a.weight.data(), nullptr},
                                                    {nullptr, nullptr, nullptr},
                                                    {c.rgb.data(), c.weight.data(), nullptr}};
    CRecordingReport report;
    const QStringList files = Export::ExportSeriesPictures(dir.path() + "/S.tiff", pictures, kW, kH, QString(), 0, report);
    // Numbers follow the list position, so the failed second picture leaves a gap at _02 instead
    // of renumbering the third.
    EXPECT_EQ(files, QStringList({QDir::toNativeSeparators(dir.path() + "/S_01.tiff"),
                                  QDir::toNativeSeparators(dir.path() + "/S_03.tiff")}));
    ASSERT_EQ(report.entries.size(), 1u);
    // The one report entry, at level 2, is for the picture without pixels.
    EXPECT_EQ(report.entries[0].level, 2);
    // With no adjustment buffer the alpha is the weight alone.
    EXPECT_EQ(Pixel16(files[1], 0, 0).alpha, 30000);
    // A folder that does not exist: nothing is written, nothing handed on.
    CRecordingReport missing;
    // With the folder missing, every write fails: the list is empty and the report is not.
    EXPECT_TRUE(Export::ExportSeriesPictures(dir.path() + "/none/S.tiff", pictures, kW, kH, QString(), 0, missing).isEmpty());
    EXPECT_FALSE(missing.entries.empty());
}

TEST(SyntheticSeries, GammaStepsAndTable) {
    const Export::SSyntheticRange& first = Export::SyntheticRanges()[0];
    // 3 files: 2.0, (1 - sqrt 0.5) 2 + sqrt 0.5 x 0.5 = 0.93934, 0.5; 5 files add 1.25 and 0.70096.
    const float three[] = {2.0f, 0.93934f, 0.5f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Export::SyntheticGamma(i, 3, first), three[i], 1e-5) << i;
    const float five[] = {2.0f, 1.25f, 0.93934f, 0.70096f, 0.5f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Export::SyntheticGamma(i, 5, first), five[i], 1e-5) << i;
    // GammaTable maps each 16-bit value v to (v / 65535)^g × 65535, dropping the fraction: 16384.5
    // gives 16384 and 32767.75 gives 32767.
    const std::vector<uint16_t> table = Export::GammaTable(2.0f);
    ASSERT_EQ(table.size(), 65536u);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[32768], 16384);  // (32768 / 65535)^2 x 65535 = 16384.5
    EXPECT_EQ(table[65535], 65535);
    EXPECT_EQ(Export::GammaTable(0.5f)[16384], 32767);  // sqrt(16384 / 65535) x 65535 = 32767.75
}

// SyntheticExposureParameter puts file i of n on a slider centred at 0.5, 0.05 a stop, running
// from 0.5 - 0.05 × EV to 0.5 + 0.05 × EV. For 6 EV that is 0.2 to 0.8.
TEST(SyntheticSeries, ExposureSliderValuesOverTheRange) {
    // +-2 EV in 5 files: 0.4 .. 0.6 in steps of 0.05 (0.05 a stop); +-1 EV and +-6 EV ends.
    const float two[] = {0.4f, 0.45f, 0.5f, 0.55f, 0.6f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Export::SyntheticExposureParameter(i, 5, 2), two[i], 1e-6) << i;
    EXPECT_NEAR(Export::SyntheticExposureParameter(0, 3, 1), 0.45f, 1e-6);
    EXPECT_NEAR(Export::SyntheticExposureParameter(2, 3, 1), 0.55f, 1e-6);
    EXPECT_NEAR(Export::SyntheticExposureParameter(0, 11, 6), 0.2f, 1e-6);
    EXPECT_NEAR(Export::SyntheticExposureParameter(10, 11, 6), 0.8f, 1e-6);
    // The slider value fills the first parameter; the other fields checked here are fixed whatever
    // the value.
    const MP_Params p = Export::SyntheticExposureParams(0.45f);
    EXPECT_FLOAT_EQ(p.p[0][0], 0.45f);
    EXPECT_FLOAT_EQ(p.p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(p.p[2][0], 0.0f);
    EXPECT_FLOAT_EQ(p.p[2][1], 100.0f);
    EXPECT_FLOAT_EQ(p.p[3][0], 0.0f);
}

// WriteSyntheticSeries makes count numbered files from one source picture, either through
// GammaTable or through the kernel call it is given.
TEST(SyntheticSeries, FilesByGammaAndByTheExposureKernel) {
    EnsureTestApp();
    QTemporaryDir dir;
    const int w = 9, h = 4;
    // Every channel is 32768, so any pixel shows the curve applied.
    const std::vector<uint16_t> source(size_t(w) * h * 3, 32768);
    // The callback passes the name, size, buffers and parameters on to MP_calcPixelByName; the
    // other arguments stay fixed for the test.
    const Export::KernelCall kernel = [](const char* name, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                         MP_Params* params) {
        return MP_calcPixelByName(name, width, height, src, dst, 6, 6, params, -1, 0.0f, 0.0f);
    };
    CRecordingReport report;
    const QStringList gamma = Export::WriteSyntheticSeries(source.data(), w, h, dir.path() + "/g.tiff", 3,
                                                           Export::ESyntheticMethod::eGamma, Export::SyntheticRanges()[0],
                                                           kernel, {}, report);
    ASSERT_EQ(gamma.size(), 3);
    EXPECT_EQ(gamma[2], QDir::toNativeSeparators(dir.path() + "/g_03.tiff"));
    // g = 2: 16384; g = 0.5: sqrt(32768 / 65535) x 65535 = 46340.6.
    Bitmap first(LoadWritten(gamma[0])), last(LoadWritten(gamma[2]));
    ASSERT_NE(first.bmp, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(first.bmp), FIT_RGB16);
    EXPECT_EQ(reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(first.bmp, 0))[4].red, 16384);
    EXPECT_EQ(reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(last.bmp, 0))[4].green, 46340);
    // The exposure method: darker, unchanged (0 EV) and brighter.
    const QStringList ev = Export::WriteSyntheticSeries(source.data(), w, h, dir.path() + "/e.tiff", 3,
                                                        Export::ESyntheticMethod::eExposure, Export::SyntheticRanges()[1],
                                                        kernel, {}, report);
    ASSERT_EQ(ev.size(), 3);
    int values[3];
    for (int i = 0; i < 3; ++i) {
        Bitmap b(LoadWritten(ev[i]));
        ASSERT_NE(b.bmp, nullptr);
        values[i] = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b.bmp, 1))[3].red;
    }
    // At 0 EV the middle file stays within 1 of the source, while the ends move more than 1000
    // levels down and up.
    EXPECT_LT(values[0], 32768 - 1000);
    EXPECT_NEAR(values[1], 32768, 1);
    EXPECT_GT(values[2], 32768 + 1000);
    // Both runs read the source without changing it.
    EXPECT_EQ(source[0], 32768);  // the picture itself is left as it was
}
