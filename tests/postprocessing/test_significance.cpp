#include <gtest/gtest.h>

#include <vector>

#include "docks/postprocessing/Significance.h"

using namespace Significance;

TEST(Significance, ThresholdForOneTwoThreePictures) {
    EXPECT_NEAR(Threshold(0), 655.35, 1e-9);
    EXPECT_NEAR(Threshold(1), 655.35, 1e-9);
    EXPECT_NEAR(Threshold(2), 463.40, 0.005);
    EXPECT_NEAR(Threshold(3), 378.37, 0.005);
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
