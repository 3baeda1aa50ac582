// The stacking calculation on small synthetic frames: plain means, noise reduction, outlier
// rejection, calibration masters, the 180-degree turn, skipped sizes, the estimate and the
// engine settings the run must leave as it found them.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/core/EngineState.h"
#include "engine/imaging/Rescale.h"
#include "mainwindow/stacking/StackingCalc.h"
#include "common/SamplePhotos.h"
#include "stacking/StackingTestFrames.h"

using namespace stacking;
using namespace stacking_test;

namespace {

QString Identity(const char* text) { return QString::fromUtf8(text); }

SStackingResult RunKind(int kind, const QStringList& files, int method = 0,
                        SStackingBudget budget = SStackingBudget{}, const QString& temp = QString()) {
    SStackingChoices c;
    c.kind = kind;
    c.files = files;
    c.outlierMethod = method;
    c.tempFolder = temp;
    return StackingJob(c, budget).Run();
}

uint16_t At(const SStackingResult& r, int x, int y, int c) { return r.rgb48[(size_t(y) * r.width + x) * 3 + c]; }

}  // namespace

TEST(StackingNames, ProposedNamesAndFormats) {
    EXPECT_EQ(ProposedStackName("/pics/IMG_1.tif", 1, eLight, Identity), "IMG_1_plus_0_Masterlight");
    EXPECT_EQ(ProposedStackName("/pics/IMG_1.tif", 1, eLightCalibrated, Identity), "IMG_1_plus_0");
    EXPECT_EQ(ProposedStackName("C:\\pics\\bias.7.png", 12, eBias, Identity), "bias.7_plus_11_Masterbias");
    EXPECT_EQ(ProposedStackName("C:\\pics\\dark", 3, eDark, Identity), "dark_plus_2_Masterdark");
    EXPECT_EQ(ProposedStackName("flat.png", 2, eFlat, Identity), "flat_plus_1_Masterflat");

    const struct { const char* name; int index; } formats[] = {
        {"out.TIF32", 5}, {"out.tif", 0}, {"out.tiff", 2}, {"a.JPG", 1}, {"a.hdr", 3}, {"a.exr", 4},
        {"a.pfm", 6},     {"a.png", 7},   {"a.jp2", 8},    {"a.ppm", 9}, {"a.txt", -1}, {"tif", -1}};
    for (const auto& f : formats) EXPECT_EQ(StackFormatFromName(f.name), f.index) << f.name;
    for (int stored : {-1, 10, 1000}) EXPECT_EQ(ValidStackFormat(stored), 2);
    for (int stored : {0, 5, 9}) EXPECT_EQ(ValidStackFormat(stored), stored);
}

// Verdict table with values whose products are exact in single precision (0.2 * L rounds to
// 0.0625 and 0.125 below), so "s exactly 0.2 L counts as a colour cast" is tested as such.
TEST(StackingFlat, VerdictTable) {
    const struct { float L, R, G, B, black, white; const char* text; bool adjust; } cases[] = {
        {0.4f, 0.4f, 0.4f, 0.4f, 0, 0, "Helligkeit neutral, Farbe neutral", false},
        {0.6f, 0.6f, 0.6f, 0.6f, 0, 0, "Helligkeit neutral, Farbe neutral", false},
        {0.3125f, 0.375f, 0.3125f, 0.3125f, 0, 0, "Helligkeit niedrig, Farbe schief", true},
        {0.3125f, 0.37f, 0.3125f, 0.3125f, 0, 0, "Helligkeit niedrig, Farbe neutral", true},
        {0.625f, 0.75f, 0.625f, 0.625f, 0, 0, "Helligkeit hoch, Farbe schief", true},
        {0.7f, 0.7f, 0.7f, 0.7f, 0, 0, "Helligkeit hoch, Farbe neutral", true},
        {0.5f, 0.5f, 0.5f, 0.5f, 0.02f, 0, "Helligkeit neutral, Farbe neutralSchwarze oder weiße Pixel enthalten", false},
        {0.5f, 0.5f, 0.5f, 0.5f, 0, 0.01f, "Helligkeit neutral, Farbe neutral", false},
    };
    for (const auto& c : cases) {
        SFlatMeasure m{c.L, c.R, c.G, c.B, c.black, c.white};
        const SFlatVerdict v = FlatVerdict(m);
        EXPECT_EQ(v.text, QString::fromUtf8(c.text)) << c.L << " " << c.R;
        EXPECT_EQ(v.suggestAdjust, c.adjust) << c.L;
    }
}

// A flat at mid-grey with equal channels stays as it is; a flat at a quarter is lifted to about
// 0.5: m = 0.5 / 0.25 = 2, o = 0.25 * 65535, x' = 0.5 (16384 + 16383.75) + 0.5 * 16384 * 2 = 32768.
TEST(StackingFlat, BrightnessCorrection) {
    SFrame mid{kW, kH, std::vector<uint16_t>(size_t(kW) * kH * 3)};
    SFrame quarter = mid;
    for (size_t i = 0; i < mid.pixels.size(); ++i) {
        mid.pixels[i] = uint16_t((i / 3) % 2 ? 32768 : 32767);
        quarter.pixels[i] = 16384;
    }
    mid.pixels.back() = 32767;  // the pixel count is odd: one more low value keeps the mean at 0.5
    const SFrame before = mid;
    SFlatMeasure m{0.5f, 0.5f, 0.5f, 0.5f, 0, 0};
    CorrectFlatBrightness(mid, m);
    EXPECT_EQ(mid.pixels, before.pixels);

    const SFlatMeasure q = MeasureFlat(quarter);
    EXPECT_NEAR(q.L, 16384.0 / 65535.0, 1e-4);
    EXPECT_EQ(q.black, 0.0f);
    CorrectFlatBrightness(quarter, q);
    EXPECT_NEAR(quarter.pixels[0], 32768, 2);
    EXPECT_NEAR(quarter.pixels[quarter.pixels.size() - 1], 32768, 2);
}

TEST(StackingEstimate, KappaStripesAndDisk) {
    EXPECT_FLOAT_EQ(StackingKappa(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(StackingKappa(2, 1), 1.0f);
    EXPECT_FLOAT_EQ(StackingKappa(3, 1), 0.5f);
    EXPECT_NEAR(StackingKappa(2, 10000), 0.666f * 4 + 1.0f, 1e-5);
    EXPECT_NEAR(StackingKappa(3, 50000), 0.666f * 4 + 0.5f, 1e-5);
    EXPECT_NEAR(StackingKappa(2, 10), 1.666f, 1e-5);

    // 1000 frames 6000 px wide would need 18 GB in 512-row stripes; 1400 MB hold 40 rows.
    EXPECT_EQ(StripeRowsFor(1000, 6000, 1400.0), 40);
    EXPECT_EQ(StripeRowsFor(3, kW, 1400.0), 512);
    EXPECT_EQ(StripeRowsFor(30000, 65535, 1.0), 1);

    SFrames f;
    const QString file = f.Write(kW, kH, [](int, int, int) { return uint16_t(1000); });
    SStackingChoices c;
    c.files = {file, file, file, file, file};
    c.factor = 2.0f;
    c.outlierMethod = 2;
    // W' = 194, H' = 122, M = 194 * 122 * 6 / 10^6 = 0.142008 MB; disk M * 5 / 1024 + 2 GB.
    SStackingEstimate e = EstimateStacking(c, SStackingBudget{1.0, 2.0});
    ASSERT_TRUE(e.known);
    EXPECT_EQ(e.width, 194);
    EXPECT_EQ(e.height, 122);
    EXPECT_NEAR(e.megabytes, 0.142008, 1e-6);
    EXPECT_NEAR(e.neededDiskGB, 0.142008 * 5 / 1024 + 2, 1e-9);
    EXPECT_EQ(e.fitPictures, 3);  // int(1 / (2 * 0.142008))
    EXPECT_TRUE(e.diskShort);
    EXPECT_FALSE(EstimateStacking(c, SStackingBudget{1.0, 3.0}).diskShort);
    EXPECT_FALSE(EstimateStacking(c, SStackingBudget{1.0, -1.0}).diskShort);  // unknown space
    c.outlierMethod = 0;
    EXPECT_FALSE(EstimateStacking(c, SStackingBudget{1.0, 2.0}).diskShort);
    c.files = {f.dir.path() + "/missing.png"};
    EXPECT_FALSE(EstimateStacking(c, SStackingBudget{}).known);
}

// The integer output is the truncated mean, the float output keeps the fraction; a frame of
// another size is left out; the engine values come back as they were.
TEST(StackingRun, PlainMeanSkipsOtherSizesAndRestoresEngine) {
    SFrames f;
    QStringList files;
    for (int v : {1000, 1001, 1003}) files << f.Write(kW, kH, [v](int, int, int) { return uint16_t(v); });
    files << f.Write(50, 40, [](int, int, int) { return uint16_t(60000); });
    MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    const int log = MP_UI_GetLogOutput();
    const SStackingResult r = RunKind(eBias, files);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.stacked, 3);
    EXPECT_EQ(r.width, kW);
    EXPECT_EQ(r.referencePath, files[0]);
    EXPECT_EQ(At(r, 5, 7, 1), 1001);  // 3004 / 3 = 1001.33
    EXPECT_NEAR(r.floats[0], 3004.0 / 65535.0 / 3.0, 1e-7);
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    EXPECT_EQ(wr, 0.25f);
    EXPECT_EQ(wg, 0.5f);
    EXPECT_EQ(MP_UI_GetLogOutput(), log);
    MP_UI_SetLuminanceWeights(0.299f, 0.587f, 0.114f);
}

// Sixteen frames with sigma 1000: the mean's noise is about 1000 / 4.
TEST(StackingRun, MeanReducesNoiseBySquareRoot) {
    SFrames f;
    QStringList files;
    for (unsigned i = 0; i < 16; ++i) files << f.Write(kW, kH, Noisy(20000, 1000, 100 + i));
    const SStackingResult r = RunKind(eDark, files);
    ASSERT_TRUE(r.ok);
    const double sigma = ChannelSigma(r.rgb48, 0);
    EXPECT_GT(sigma, 1000 / 4.0 * 0.8);
    EXPECT_LT(sigma, 1000 / 4.0 * 1.2);
}

// A hot pixel in one of five frames: the mean keeps a fifth of it, the three rejection methods
// remove it; small stripes (a tiny memory budget) give the same bytes; the private stripe folder
// is gone afterwards.
TEST(StackingRun, RejectionRemovesHotPixel) {
    SFrames f;
    QStringList files;
    for (unsigned i = 0; i < 5; ++i) {
        auto noisy = Noisy(5000, 50, 7 + i);
        files << f.Write(kW, kH, [=](int x, int y, int c) { return i == 2 && x == 10 && y == 20 ? 65535 : noisy(x, y, c); });
    }
    QTemporaryDir temp;
    const SStackingResult mean = RunKind(eBias, files);
    ASSERT_TRUE(mean.ok);
    EXPECT_NEAR(At(mean, 10, 20, 0), 5000 + 60535 / 5, 150);
    for (int method : {1, 2, 3}) {
        const SStackingResult r = RunKind(eBias, files, method, SStackingBudget{}, temp.path());
        ASSERT_TRUE(r.ok) << method << " " << r.message.toStdString();
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(At(r, 10, 20, c), 5000, 200) << method;
        EXPECT_NEAR(At(r, 50, 30, 1), 5000, 200) << method;
        const SStackingResult thin = RunKind(eBias, files, method, SStackingBudget{0.0001, -1}, temp.path());
        ASSERT_TRUE(thin.ok);
        EXPECT_EQ(thin.rgb48, r.rgb48) << method;
    }
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Rejection asked for but fewer than three pictures: their plain mean. No picture at all: a
// message and no result, never a division by zero.
TEST(StackingRun, FewOrNoPictures) {
    SFrames f;
    QStringList files;
    for (int v : {2000, 2002}) files << f.Write(kW, kH, [v](int, int, int) { return uint16_t(v); });
    const SStackingResult two = RunKind(eFlat, files, 2);
    ASSERT_TRUE(two.ok);
    EXPECT_EQ(At(two, 3, 3, 2), 2001);
    const SStackingResult none = RunKind(eFlat, {f.dir.path() + "/nothing.png"});
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.message.isEmpty());
    EXPECT_TRUE(none.rgb48.empty());
}

// Masters: the bias comes off the dark and the flat, the dark's hot pixel is repaired in the flat;
// a single light frame minus the bias is the result.
TEST(StackingRun, CalibrationMasters) {
    const size_t n = size_t(kW) * kH * 3;
    SStackingChoices c;
    c.kind = eLightCalibrated;
    c.bias = SFrame{kW, kH, std::vector<uint16_t>(n, 100)};
    c.dark = SFrame{kW, kH, std::vector<uint16_t>(n, 100)};
    c.flat = SFrame{kW, kH, std::vector<uint16_t>(n, 30100)};
    const size_t hot = (size_t(20) * kW + 30) * 3;
    for (int k = 0; k < 3; ++k) {
        c.dark.pixels[hot + k] = 30100;
        c.flat.pixels[hot + k] = 60100;
    }
    PrepareMasters(c);
    EXPECT_EQ(c.dark.pixels[0], 0);
    EXPECT_EQ(c.flat.pixels[0], 30000);
    EXPECT_LT(c.flat.pixels[hot], 40000);  // 60000 before: repaired towards its neighbours' 30000

    SFrames f;
    c.flat = SFrame{};
    c.dark = SFrame{};
    c.files = {f.Write(kW, kH, [](int x, int y, int ch) { return uint16_t(3000 + 40 * x + 10 * y + ch); })};
    const SStackingResult r = StackingJob(c).Run();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(At(r, 0, 0, 0), 2900);
    EXPECT_EQ(At(r, 96, 60, 2), 3000 + 40 * 96 + 600 + 2 - 100);
}

// A light frame lying upside down is turned back before it is added.
TEST(StackingRun, UpsideDownFrameIsTurnedBack) {
    const int w = 160, h = 106;
    const std::vector<uint16_t> small = SmallPhoto("coffee.png", w, h);
    if (small.empty()) GTEST_SKIP() << "python3-skimage is not installed";
    std::vector<uint16_t> turned = small;
    MP_MT_MirrorHorizontal(turned.data(), w, h);
    MP_MT_MirrorVertical(turned.data(), w, h);
    SFrames f;
    const QStringList files = {f.WritePixels(w, h, small), f.WritePixels(w, h, turned)};
    const SStackingResult r = RunKind(eLight, files);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.flipped, 1);
    double diff = 0;
    for (size_t i = 0; i < small.size(); ++i) diff += std::abs(int(r.rgb48[i]) - int(small[i]));
    EXPECT_LT(diff / double(small.size()), 300.0);  // a turned mean would differ by thousands
}

// The progress window's title counts the frames; during rejection it names the step; the
// values rise to 1.
TEST(StackingRun, ProgressTitlesCountFrames) {
    struct SRecord : IStackingProgress {
        QStringList titles;
        std::vector<float> values;
        void Title(const QString& t) override { if (titles.isEmpty() || titles.back() != t) titles << t; }
        void Value(float v) override { values.push_back(v); }
        void Error(const QString&) override {}
    } record;
    SFrames f;
    QStringList files;
    for (unsigned i = 0; i < 3; ++i) files << f.Write(kW, kH, Noisy(9000, 100, 70 + i));
    SStackingChoices c;
    c.kind = eDark;
    c.files = files;
    c.outlierMethod = 1;
    ASSERT_TRUE(StackingJob(c).Run(&record).ok);
    const QString base = "Bildsequenz Stapeln";
    EXPECT_EQ(record.titles, (QStringList{base + " - 0/3", base + " - 1/3", base + " - 2/3", base + " - 3/3",
                                          base + " - Störungen entfernen"}));
    EXPECT_TRUE(std::is_sorted(record.values.begin(), record.values.end()));
    EXPECT_FLOAT_EQ(record.values.back(), 1.0f);
}
