// The analysis command on a series made from a photograph: a dark and a blurred picture are
// found, reported and switched off; closing the report changes nothing.
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>

#include "mainwindow/Prompts.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/stacking/SeriesAnalysisRun.h"
#include "stacking/StackingTestFrames.h"

using namespace stacking;

namespace {

class CAnswer : public IPrompts {
public:
    int answer = -1;
    QString title, text;
    QStringList buttons;
    int Ask(EIcon, const QString& t, const QString& x, const QStringList& b, int) override {
        title = t, text = x, buttons = b;
        return answer;
    }
    void Tell(EIcon, const QString&, const QString&) override {}
    QString OpenFile(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QStringList OpenFiles(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return {}; }
};

class CInline : public IJobRunner {
public:
    void Start(const QString&, int, int, std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
    bool IsBusy() const override { return false; }
};

// 3 x 3 box blur, twice.
std::vector<uint16_t> Blurred(const std::vector<uint16_t>& src, int w, int h) {
    std::vector<uint16_t> a = src, b = src;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    int s = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            s += a[(size_t(std::clamp(y + dy, 0, h - 1)) * w + std::clamp(x + dx, 0, w - 1)) * 3 + c];
                    b[(size_t(y) * w + x) * 3 + c] = uint16_t(s / 9);
                }
        a = b;
    }
    return a;
}

}  // namespace

TEST(SeriesAnalysisRun, DarkAndBlurredPicturesSwitchedOff) {
    const int w = 160, h = 106;
    const std::vector<uint16_t> sharp = stacking_test::SmallPhoto("coffee.png", w, h);
    if (sharp.empty()) GTEST_SKIP() << "python3-skimage is not installed";
    const std::vector<uint16_t> blurred = Blurred(sharp, w, h);
    std::vector<uint16_t> dark = sharp;
    for (auto& v : dark) v = uint16_t(v / 100);
    const std::vector<const std::vector<uint16_t>*> images = {&sharp, &sharp, &blurred, &dark, &sharp};
    std::vector<SAnalysisPicture> pictures;
    for (size_t i = 0; i < images.size(); ++i)
        pictures.push_back({images[i]->data(), w, h, i == 1, true, false, QString("b<%1>.png").arg(i)});

    const SAnalysisRun run = MeasureSeries(pictures, SAnalysisThresholds{});
    ASSERT_TRUE(run.measured);
    ASSERT_EQ(run.list.size(), 5u);
    EXPECT_GT(run.list[0].S, 1.2 * run.list[2].S);
    EXPECT_EQ(run.list[2].sharpness, 2);
    EXPECT_EQ(run.list[3].brightness, -2);
    EXPECT_EQ(run.list[0].brightness, 0);
    EXPECT_EQ(run.list[0].sharpness, 0);

    CAnswer asker;
    CInline jobs;
    std::vector<bool> active;
    int finished = 0;
    asker.answer = 2;  // "Alle entfernen": sharpness, brightness, all, close
    RunSeriesAnalysis(asker, jobs, pictures, [&](const std::vector<bool>& a) { active = a; }, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(asker.title, "Belichtungsreihenanalyse: Window Caption");
    ASSERT_EQ(asker.buttons.size(), 4);
    EXPECT_EQ(asker.buttons.back(), "Belichtungsreihenanalyse: Schließen");
    EXPECT_TRUE(asker.text.contains("b&lt;2&gt;.png"));
    EXPECT_EQ(active, (std::vector<bool>{true, true, false, false, true}));

    active.clear();
    asker.answer = 3;  // "Schließen"
    RunSeriesAnalysis(asker, jobs, pictures, [&](const std::vector<bool>& a) { active = a; }, [&] { ++finished; });
    EXPECT_TRUE(active.empty());
    EXPECT_EQ(finished, 2);
}

// The pictures other than the master are measured from the planes of the window's rows only;
// their sharpness is the one the whole planes give (the same float), with the window away from
// the picture's top and bottom as well as at the picture's edges. A picture too small to reach
// the window has no samples there: 0.
TEST(SeriesAnalysisRun, WindowRowsGiveTheWholePlanesSharpness) {
    const int w = 160, h = 106;
    const std::vector<uint16_t> sharp = stacking_test::SmallPhoto("coffee.png", w, h);
    if (sharp.empty()) GTEST_SKIP() << "python3-skimage is not installed";
    const std::vector<uint16_t> blurred = Blurred(sharp, w, h);
    std::vector<uint16_t> brighter = sharp;
    for (auto& v : brighter) v = uint16_t(std::min(65535, v * 5 / 4));
    // A detailed band across the lower middle rows of an otherwise smooth picture, so that the
    // window lies inside the picture; and the photograph itself, whose window is where it is.
    std::vector<uint16_t> banded(size_t(w) * h * 3, 30000);
    for (int y = 60; y < 72; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) banded[(size_t(y) * w + x) * 3 + c] = uint16_t(((x * 7 + y * 13 + c) % 17) * 3000);
    const std::vector<uint16_t> small(size_t(20) * 10 * 3, 30000);
    const std::vector<uint16_t>* masters[] = {&sharp, &banded};
    for (const std::vector<uint16_t>* master : masters) {
        std::vector<SAnalysisPicture> pictures = {{blurred.data(), w, h, false, true, false, "a"},
                                                  {master->data(), w, h, true, true, false, "m"},
                                                  {brighter.data(), w, h, false, true, false, "b"},
                                                  {banded.data(), w, h, false, true, false, "c"},
                                                  {small.data(), 20, 10, false, true, false, "s"}};
        const SAnalysisRun run = MeasureSeries(pictures, SAnalysisThresholds{});
        ASSERT_TRUE(run.measured);
        ASSERT_EQ(run.list.size(), 5u);
        const SRect r = run.rect;
        if (master == &banded) {
            EXPECT_GT(r.y0, 10);  // below the small picture's last row
            EXPECT_LT(r.y1, h - 1);
            EXPECT_EQ(run.list[4].S, 0.0);
        }
        for (size_t i = 0; i < 4; ++i) {
            std::vector<uint16_t> lum, detail;
            ASSERT_TRUE(MakeAnalysisPlanes(pictures[i].image, w, h, lum, detail));
            EXPECT_EQ(float(run.list[i].S), CalcRegionSharpness(pictures[i].image, detail.data(), w, h, r.x0, r.x1,
                                                                r.y0, r.y1))
                << i;
        }
    }
}

// The master's window is found from its detail plane made a band of rows at a time: every band
// height (one row, bands that end next to the picture's last row, one band for the whole
// picture) picks the window MostDetailedRect picks on the whole plane, and the run reports it.
TEST(SeriesAnalysisRun, BandedDetailFindsTheWholePlanesWindow) {
    const int w = 97, h = 61;
    const std::vector<uint16_t> photo = stacking_test::SmallPhoto("coffee.png", w, h);
    if (photo.empty()) GTEST_SKIP() << "python3-skimage is not installed";
    // A smooth picture with a textured block at rows 40..47, columns 60..74 (its detail one pixel
    // wider): windows of rows k * 61 / 8 -+ 3 and columns j * 97 / 8 -+ 6; row band 5 (35..47)
    // and column band 5 (54..77) hold the most of it.
    std::vector<uint16_t> block(size_t(w) * h * 3, 30000);
    for (int y = 40; y < 48; ++y)
        for (int x = 60; x < 75; ++x)
            for (int c = 0; c < 3; ++c) block[(size_t(y) * w + x) * 3 + c] = uint16_t(((x * 5 + y * 11 + c) % 13) * 4000);
    const std::vector<uint16_t>* pictureList[] = {&photo, &block};
    for (const std::vector<uint16_t>* picture : pictureList) {
        std::vector<uint16_t> lum, detail;
        ASSERT_TRUE(MakeAnalysisPlanes(picture->data(), w, h, lum, detail));
        const SRect whole = MostDetailedRect(detail.data(), w, h);
        if (picture == &block) {
            EXPECT_EQ(whole, (SRect{54, 35, 78, 48}));
        }
        for (int bandRows : {1, 2, 7, 30, 60, 61, 1000}) {
            SAnalysisPlanes work;
            const std::optional<SRect> banded = MostDetailedRectOf(picture->data(), w, h, work, bandRows);
            ASSERT_TRUE(banded.has_value());
            EXPECT_EQ(*banded, whole) << bandRows;
        }
        const std::vector<SAnalysisPicture> pictures = {{picture->data(), w, h, true, true, false, "m"}};
        EXPECT_EQ(MeasureSeries(pictures, SAnalysisThresholds{}).rect, whole);
    }
}
