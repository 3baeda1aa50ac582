// The exposure-series analysis: its picture measures on made pictures with worked values, the
// most detailed window, the verdicts at the single-precision thresholds, the report and the
// switching off.
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>

#include "engine/core/EngineState.h"
#include "mainwindow/stacking/SeriesAnalysis.h"

using namespace stacking;

namespace {

// A checkerboard of grey 8000 and 12000 (each channel).
std::vector<uint16_t> Checkerboard(int w, int h) {
    std::vector<uint16_t> px(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) px[(size_t(y) * w + x) * 3 + c] = (x + y) % 2 ? 12000 : 8000;
    return px;
}

std::vector<SMeasuredPicture> Entries(std::initializer_list<double> S, double L = 0.5) {
    std::vector<SMeasuredPicture> list;
    int i = 0;
    for (double s : S) list.push_back(SMeasuredPicture{i, s, L, true, QString("p%1.tif").arg(i), 0, 0}), ++i;
    return list;
}

QString Same(const char* key) { return QString::fromUtf8(key); }

}  // namespace

TEST(SeriesMeasures, SampleStepTable) {
    const struct { int64_t pixels; int step; } cases[] = {{999999, 1},  {1000000, 2},  {4999999, 2}, {5000000, 3},
                                                          {9999999, 3}, {10000000, 4}, {20000000, 5}};
    for (const auto& c : cases) EXPECT_EQ(SampleStep(c.pixels), c.step) << c.pixels;
}

// Inside a checkerboard every pixel differs from its four edge neighbours by 3 x 4000:
// D = 48000. Dark pixels (c = 24000): P/Q = 48000 / 24000 x 0.33333 x 0.125 = 0.0833325;
// bright ones (c = 36000): 0.0555550; the 8 x 8 interior of a 10 x 10 board has 32 of each.
TEST(SeriesMeasures, RegionSharpnessAndEdgeMeasure) {
    const int w = 10, h = 10;
    const std::vector<uint16_t> board = Checkerboard(w, h);
    const std::vector<uint16_t> full(size_t(w) * h, 65535);
    EXPECT_NEAR(CalcRegionSharpness(board.data(), full.data(), w, h, 1, w - 1, 1, h - 1),
                (0.0833325 + 0.0555550) / 2, 1e-5);
    const std::vector<uint16_t> flat(size_t(w) * h * 3, 20000);
    EXPECT_EQ(CalcRegionSharpness(flat.data(), full.data(), w, h, 0, w, 0, h), 0.0f);
    // Outside 0.05 < Q < 0.95 nothing counts: black and near-white pictures give 0.
    const std::vector<uint16_t> black(size_t(w) * h * 3, 0);
    EXPECT_EQ(CalcRegionSharpness(black.data(), full.data(), w, h, 0, w, 0, h), 0.0f);

    // Edge measure: with clamping, border pixels (not corners) see five opposite neighbours
    // (D = 60000 = Dmax), all others four (0.8 of it): (32 x 1 + 68 x 0.8^(1/8)) / 100 x 65535.
    const double expected = (32.0 + 68.0 * std::pow(0.8, 0.125)) / 100.0 * 65535.0;
    EXPECT_NEAR(CalcWeightedEdgeMeasure(board.data(), full.data(), w, h), expected, 1.0);
    EXPECT_EQ(CalcWeightedEdgeMeasure(flat.data(), full.data(), w, h), 0.0f);

    std::vector<uint16_t> map(size_t(97) * 61, 65535);
    map[0] = 0;
    EXPECT_NEAR(CalcMono16Mean(map.data(), 97, 61), 65535.0 * (97 * 61 - 1) / (97 * 61), 0.01);
}

// 80 x 80: bands of 10 with 5 of overlap; a detailed block at rows 30..39, columns 50..59 lies
// wholly inside only the window of row band 3 and column band 5: (45, 25)-(65, 45).
TEST(SeriesMeasures, MostDetailedWindow) {
    const int w = 80, h = 80;
    std::vector<uint16_t> detail(size_t(w) * h, 0);
    EXPECT_EQ(MostDetailedRect(detail.data(), w, h), (SRect{0, 0, w, h}));
    for (int y = 30; y < 40; ++y)
        for (int x = 50; x < 60; ++x) detail[size_t(y) * w + x] = 65535;
    EXPECT_EQ(MostDetailedRect(detail.data(), w, h), (SRect{45, 25, 65, 45}));

    // The same block of texture in a made picture, through the engine's detail plane.
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> noise(10000, 50000);
    std::vector<uint16_t> picture(size_t(w) * h * 3, 30000);
    for (int y = 30; y < 40; ++y)
        for (int x = 50; x < 60; ++x)
            for (int c = 0; c < 3; ++c) picture[(size_t(y) * w + x) * 3 + c] = uint16_t(noise(gen));
    std::vector<uint16_t> lum, det;
    ASSERT_TRUE(MakeAnalysisPlanes(picture.data(), w, h, lum, det));
    EXPECT_EQ(MostDetailedRect(det.data(), w, h), (SRect{45, 25, 65, 45}));

    // The integral image gives the sums a direct count gives, on an uneven size.
    const int W = 97, H = 61;
    std::vector<uint16_t> random(size_t(W) * H);
    for (auto& v : random) v = uint16_t(noise(gen));
    SRect naive{0, 0, W, H};
    double best = 0;
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 8; ++j) {
            const int r0 = std::max(0, k * H / 8 - H / 16), r1 = std::min(H, (k + 1) * H / 8 + H / 16);
            const int c0 = std::max(0, j * W / 8 - W / 16), c1 = std::min(W, (j + 1) * W / 8 + W / 16);
            double s = 0;
            for (int y = r0; y < r1; ++y)
                for (int x = c0; x < c1; ++x) s += random[size_t(y) * W + x];
            const double mean = s / 65535.0 / double((r1 - r0) * (c1 - c0));
            if (mean > best) best = mean, naive = SRect{c0, r0, c1, r1};
        }
    EXPECT_EQ(MostDetailedRect(random.data(), W, H), naive);
}

// With single-precision levels: 0.01 is dark (not very dark), 0.02 has no verdict, 0.9 already
// counts as bright and 0.95 as very bright.
TEST(SeriesVerdicts, BrightnessAtThresholds) {
    const struct { double L; int verdict; } cases[] = {{0.005, -2}, {0.01, -1}, {0.0199, -1}, {0.02, 0}, {0.5, 0},
                                                        {0.8999, 0}, {0.9, 1},  {0.95, 2},    {1.0, 2}};
    for (const auto& c : cases) {
        std::vector<SMeasuredPicture> list = Entries({-1.0}, c.L);
        const SAnalysisCounts n = GiveVerdicts(list);
        EXPECT_EQ(list[0].brightness, c.verdict) << c.L;
        EXPECT_EQ(n.lc, c.verdict != 0 ? 1 : 0) << c.L;
    }
}

TEST(SeriesVerdicts, SharpnessAgainstNeighbours) {
    // 1.0 > 1.25 x 0.8 fails, 1.0 > 1.125 x 0.8 and 1.0 > 1.0625 x 0.8 hold: slightly blurred.
    std::vector<SMeasuredPicture> three = Entries({1.0, 0.8, 1.0});
    EXPECT_EQ(GiveVerdicts(three).sc, 1);
    EXPECT_EQ(three[1].sharpness, 1);
    // The first picture has only a next neighbour: 1.0 > 1.1875 x 0.5, blurred.
    std::vector<SMeasuredPicture> two = Entries({0.5, 1.0});
    GiveVerdicts(two);
    EXPECT_EQ(two[0].sharpness, 2);
    EXPECT_EQ(two[1].sharpness, 0);
    // Neighbours at 0.001 or below are no neighbours; a lone picture gets no verdict.
    std::vector<SMeasuredPicture> lone = Entries({0.0, 0.5, 0.001});
    EXPECT_EQ(GiveVerdicts(lone).sc, 0);
    // An inactive picture gets no verdict but still serves as a neighbour.
    std::vector<SMeasuredPicture> inactive = Entries({1.0, 0.5});
    inactive[0].active = false;
    inactive[0].L = 0.001;
    const SAnalysisCounts n = GiveVerdicts(inactive);
    EXPECT_EQ(inactive[0].brightness, 0);
    EXPECT_EQ(inactive[1].sharpness, 2);
    EXPECT_EQ(n.active, 1);
    EXPECT_EQ(n.flagged, 1);
}

// Twelve flagged pictures: the first five and the last five get a block, the two between one
// ellipsis; file names are escaped.
TEST(SeriesReport, BlocksEllipsisAndEscaping) {
    std::vector<SMeasuredPicture> list = Entries({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0.001);
    list[0].fileName = "<b>&x.tif";
    const SAnalysisCounts n = GiveVerdicts(list);
    ASSERT_EQ(n.flagged, 12);
    const QString r = AnalysisReport(list, n, Same);
    EXPECT_EQ(r.count("<b>Belichtungsreihenanalyse: BildNr"), 10);
    EXPECT_EQ(r.count("<br/>.<br/>.<br/>"), 1);
    EXPECT_TRUE(r.contains(": 1 - &lt;b&gt;&amp;x.tif</b>"));
    EXPECT_FALSE(r.contains(": 6 - ")) << "block 6 lies in the middle";
    EXPECT_TRUE(r.contains(": 8 - p7.tif</b><br/>-> Belichtungsreihenanalyse: Lum -2<br/>"));
    EXPECT_TRUE(r.endsWith("<hr><br/>Belichtungsreihenanalyse: mind. 1 Bild aktiv<br/>"));

    std::vector<SMeasuredPicture> both = Entries({0.5, 1.0}, 0.95);
    const QString b = AnalysisReport(both, GiveVerdicts(both), Same);
    EXPECT_TRUE(b.contains("-> Belichtungsreihenanalyse: Lum 2, Belichtungsreihenanalyse: Sharp 2<br/>"));

    std::vector<SMeasuredPicture> fine = Entries({1.0, 1.0});
    EXPECT_TRUE(AnalysisReport(fine, GiveVerdicts(fine), Same).contains("keine Auffälligkeiten"));
    std::vector<SMeasuredPicture> one = Entries({1.0, 0.5});
    one[0].active = false;
    EXPECT_TRUE(AnalysisReport(one, GiveVerdicts(one), Same).contains("Nur 1 Bild aktiv"));
}

TEST(SeriesReport, SwitchingOffKeepsOnePicture) {
    // Every picture faulty: "remove all" switches all off, then the one nearest the master on.
    for (int master : {0, 2, 4}) {
        std::vector<SMeasuredPicture> list = Entries({-1, -1, -1, -1, -1}, 0.001);
        GiveVerdicts(list);
        const std::vector<int> off = SwitchOffFaulty(list, 3, master);
        EXPECT_EQ(off.size(), 4u);
        for (const auto& e : list) EXPECT_EQ(e.active, e.index == master) << master;
    }
    // Only the brightness faults for action 1, only the sharpness faults for action 2.
    std::vector<SMeasuredPicture> mixed = Entries({1.0, 0.5, 1.0, 1.0});
    mixed[3].L = 0.001;
    GiveVerdicts(mixed);
    std::vector<SMeasuredPicture> a = mixed, b = mixed;
    EXPECT_EQ(SwitchOffFaulty(a, 1, 2), std::vector<int>{3});
    EXPECT_EQ(SwitchOffFaulty(b, 2, 2), std::vector<int>{1});
    // A tie for the nearest keeps the first.
    std::vector<SMeasuredPicture> tie = Entries({-1, -1}, 0.001);
    tie[0].index = 1;
    tie[1].index = 3;
    GiveVerdicts(tie);
    SwitchOffFaulty(tie, 3, 2);
    EXPECT_TRUE(tie[0].active);
    EXPECT_FALSE(tie[1].active);
}

// Above 1,000,000 pixels every second row and column is sampled (g = 2): the detail made only
// for the sampled rows' blocks gives the value the whole detail plane gives, for windows inside
// the picture, at its four edges and wholly outside it, with the panorama's wrap at the left and
// right edge on and off.
TEST(SeriesMeasures, WindowSharpnessEqualsTheWholePlanes) {
    const int w = 1001, h = 1000;
    ASSERT_EQ(SampleStep(int64_t(w) * h), 2);
    std::vector<uint16_t> picture(size_t(w) * h * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = uint16_t(12000 + ((i / 21 + i / 15015) % 3) * 9000 + ((i * 2654435761u) >> 20) % 9000);
    // Top-left and bottom-right corners (odd sizes: the last sample is not the last column),
    // the middle, and a window right of the picture.
    const SRect windows[] = {{0, 0, 121, 90}, {w - 120, h - 91, w, h}, {333, 250, 667, 451}, {w + 5, 0, w + 50, h}};
    const int before = MP_UI_GetPanoramaMode();
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        std::vector<uint16_t> lum, detail;
        ASSERT_TRUE(MakeAnalysisPlanes(picture.data(), w, h, lum, detail));
        for (const SRect& r : windows) {
            SAnalysisPlanes work;
            const std::optional<float> s = WindowSharpness(picture.data(), w, h, r, work);
            ASSERT_TRUE(s.has_value());
            EXPECT_EQ(*s, CalcRegionSharpness(picture.data(), detail.data(), w, h, r.x0, r.x1, r.y0, r.y1))
                << panorama << " " << r.x0 << "," << r.y0 << "-" << r.x1 << "," << r.y1;
        }
    }
    MP_UI_SetPanoramaMode(before);
}
