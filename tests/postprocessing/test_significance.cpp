#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "DockTestSupport.h"
#include "docks/postprocessing/Significance.h"

using namespace Significance;

TEST(Significance, ThresholdForOneTwoThreePictures) {
    EXPECT_NEAR(Threshold(0), 655.35, 1e-9);
    EXPECT_NEAR(Threshold(1), 655.35, 1e-9);
    EXPECT_NEAR(Threshold(2), 463.40, 0.005);
    EXPECT_NEAR(Threshold(3), 378.37, 0.005);
}

// 13 values of 655 and 7 of 656: mean 13107 / 20 = 655.35, exactly the threshold of one picture,
// which keeps it (the test is strict).
TEST(Significance, WeightMeasureIsTheMeanAndEqualToThresholdIsKept) {
    StartEngine();
    std::vector<uint16_t> map(20, 655);
    for (int i = 0; i < 7; ++i) map[size_t(i * 3)] = 656;
    for (int stripes : {1, 3, 5}) EXPECT_EQ(WeightMeasure(map.data(), 5, 4, stripes), 655.35);
    EXPECT_FALSE(Threshold(1) > WeightMeasure(map.data(), 5, 4));
    std::vector<uint16_t> zero(20, 0);
    EXPECT_EQ(WeightMeasure(zero.data(), 4, 5), 0.0);
}

// A 3 x 3 picture with a bright centre (R+G+B 3000): the centre's g is 8 x 3000, every other
// pixel's g is 3000 (clamped neighbours). Full weights give 65535 x (1 + 8 x (1/8)^(1/8)) / 9.
TEST(Significance, ContentMeasureOfABrightCentre) {
    StartEngine();
    std::vector<uint16_t> rgb(27, 0), weight(9, 65535);
    rgb[12] = rgb[13] = rgb[14] = 1000;
    const double expected = 65535.0 * (1.0 + 8.0 * std::pow(0.125, 0.125)) / 9.0;  // 52201.5
    const std::optional<double> m = ContentMeasure(rgb.data(), weight.data(), 3, 3, 1);
    ASSERT_TRUE(m);
    EXPECT_NEAR(*m, expected, 0.01);
    // Only the centre weighted: its ratio is 1.
    std::vector<uint16_t> centre(9, 0);
    centre[4] = 9000;
    EXPECT_NEAR(*ContentMeasure(rgb.data(), centre.data(), 3, 3, 1), 1000.0, 1e-6);
}

// A flat picture has no content however heavy its weights; a textured one keeps them.
TEST(Significance, FlatAgainstTexturedAndStripeCounts) {
    StartEngine();
    const int w = 97, h = 61;
    std::vector<uint16_t> flat(size_t(w) * h * 3, 30000), weight(size_t(w) * h, 40000);
    EXPECT_EQ(*ContentMeasure(flat.data(), weight.data(), w, h), 0.0);
    std::vector<uint16_t> noisy(flat.size());
    std::mt19937 random(7);
    for (uint16_t& v : noisy) v = uint16_t(random() % 65536);
    const double one = *ContentMeasure(noisy.data(), weight.data(), w, h, 1);
    EXPECT_GT(one, Threshold(1));
    EXPECT_LE(one, 40000.0);
    for (int stripes : {2, 7, 61}) EXPECT_EQ(*ContentMeasure(noisy.data(), weight.data(), w, h, stripes), one);
    EXPECT_EQ(SampleStep(999999), 1);
    EXPECT_EQ(SampleStep(1000000), 2);
    EXPECT_EQ(SampleStep(24000000), 5);
}

namespace {

// A series of scripted pictures and answers that records what the check did.
class CScriptedHost : public IHost {
public:
    std::vector<SPicture> pictures;
    std::vector<std::optional<double>> measures;
    std::vector<int> answers;  // per question, in order
    QStringList asked, informatives, told, calls;
    QStringList reloaded;

    std::vector<SPicture> Pictures() const override { return pictures; }
    std::optional<double> Measure(int index, EMethod) override { return measures[size_t(index)]; }
    int Ask(const QString&, const QString& text, const QString& informative, const QStringList&) override {
        asked << text;
        informatives << informative;
        const int a = answers.empty() ? -1 : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return a;
    }
    void Tell(const QString& title, const QString&) override { told << title; }
    void TellOutOfMemory() override { told << "memory"; }
    void Trace(const QString&) override {}
    void Progress(int, double) override {}
    void SetUndoPoint() override { calls << "undo"; }
    void Detach(int index) override { calls << QString("detach %1").arg(index); }
    void Recalculate() override { calls << "recalculate"; }
    void Reload(const QStringList& paths) override { reloaded = paths; }
};

CScriptedHost Three(double second) {
    CScriptedHost host;
    for (int i = 1; i <= 3; ++i) host.pictures.push_back({true, QString("p%1.tif").arg(i), QString("/s/p%1.tif").arg(i)});
    host.measures = {5000.0, second, 4000.0};
    return host;
}

}  // namespace

// Three counted pictures, the second below T = 378.37: one removal (singular texts), an undo
// point first, and the reload list from the last kept picture to the first.
TEST(SignificanceCheck, RemovesTheUnusedPictureAndReloadsTheRest) {
    CScriptedHost host = Three(100.0);
    host.answers = {0, 0, 0};
    const SResult r = RunCheck(host);
    EXPECT_EQ(r.unused, std::vector<int>{1});
    EXPECT_EQ(host.asked.at(1), "Ungenutztes Bild entfernen?");
    EXPECT_EQ(host.informatives.at(1), "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?");
    EXPECT_EQ(host.calls, (QStringList{"undo", "detach 1", "recalculate"}));
    EXPECT_EQ(host.reloaded, (QStringList{"/s/p3.tif", "/s/p1.tif"}));
}

TEST(SignificanceCheck, PluralTextsNoneFoundCancelAndSkippedPictures) {
    // Two unused: plural texts; declining the reload keeps the reduced series.
    CScriptedHost two = Three(100.0);
    two.measures[2] = 0.0;
    two.answers = {1, 0, 1};
    SResult r = RunCheck(two);
    EXPECT_EQ(r.method, eContent);
    EXPECT_EQ(two.asked.at(1), "Ungenutzte Bilder entfernen?");
    EXPECT_EQ(two.informatives.at(1), "Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?");
    EXPECT_EQ(two.calls, (QStringList{"undo", "detach 2", "detach 1", "recalculate"}));
    EXPECT_FALSE(r.reloaded);
    EXPECT_TRUE(two.reloaded.isEmpty());

    // None unused: the information box, nothing removed.
    CScriptedHost none = Three(2000.0);
    none.answers = {0};
    r = RunCheck(none);
    EXPECT_EQ(none.told, QStringList{"Keine ungenutzten Bilder gefunden"});
    EXPECT_TRUE(none.calls.isEmpty());

    // Cancel at the method question and at the removal question change nothing.
    for (const std::vector<int>& answers : {std::vector<int>{2}, std::vector<int>{-1}, std::vector<int>{0, 1}}) {
        CScriptedHost host = Three(100.0);
        host.answers = answers;
        RunCheck(host);
        EXPECT_TRUE(host.calls.isEmpty());
    }

    // A synthetic or inactive picture is neither counted, measured nor kept: n = 2, T = 463.40.
    CScriptedHost skipped = Three(400.0);
    skipped.pictures[0].counted = false;
    skipped.measures[0] = std::nullopt;  // would stop the check if it were measured
    skipped.answers = {0, 0, 0};
    r = RunCheck(skipped);
    EXPECT_EQ(r.counted, 2);
    EXPECT_EQ(r.unused, std::vector<int>{1});
    EXPECT_EQ(skipped.reloaded, QStringList{"/s/p3.tif"});
}

// A measure without its buffer stops the check with the memory message before any removal.
TEST(SignificanceCheck, MissingBufferStopsTheCheck) {
    CScriptedHost host = Three(100.0);
    host.measures[2] = std::nullopt;
    host.answers = {1, 0, 0};
    const SResult r = RunCheck(host);
    EXPECT_TRUE(r.outOfMemory);
    EXPECT_EQ(host.told, QStringList{"memory"});
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(host.asked.size(), 1);
}
