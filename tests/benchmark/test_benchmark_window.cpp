// The benchmark window: which phase a frame belongs to, the pan, the figures of the report,
// the star table and the needle, and whole runs of the window with a recording kernel runner
// and a clock the test moves (no real 26-second runs).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <string>
#include <vector>

#include "batch/benchmark/BenchmarkWindow.h"
#include "engine/core/EngineState.h"
#include "pipeline/chain/KernelRunner.h"

using namespace Benchmark;

namespace {

// Records every kernel with the values the tests look at and moves the clock on by kernelMs.
class CRecordingRunner : public IKernelRunner {
public:
    struct SCall {
        std::string name;
        MP_Params params;
        float exponent;
        int optionBits;
    };
    explicit CRecordingRunner(double* clock, double kernelMs = 0.0) : kernelMs(kernelMs), m_clock(clock) {}
    int32_t RunKernel(const char* name, int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                      MP_Params* params, int32_t, float, float, bool, bool) override {
        EXPECT_EQ(w, 768);
        EXPECT_EQ(h, 768);
        EXPECT_EQ(src, dst);
        calls.push_back({name, *params, MP_UI_GetKernelExponent(), MP_UI_GetOptionBits()});
        *m_clock += kernelMs;
        return 0;
    }
    bool IsAvailable(const char*) const override { return true; }
    std::vector<std::string> Names(size_t from = 0) const {
        std::vector<std::string> names;
        for (size_t i = from; i < calls.size(); ++i) names.push_back(calls[i].name);
        return names;
    }
    std::vector<SCall> calls;
    double kernelMs;

private:
    double* m_clock;
};

QApplication& App() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    return *qobject_cast<QApplication*>(QApplication::instance());
}

}  // namespace

TEST(BenchmarkRules, PhasesByTimeAndTheirPanTargets) {
    struct Case {
        double t;
        int phase;
        int reportPhase;
    } cases[] = {{0, 0, 1},      {0.5, 1, 1},     {4999, 1, 1},    {5000, 0, 2},    {5001, 2, 2},
                 {10000, 0, 3},  {12000, 3, 3},   {15000, 0, 4},   {19999.9, 4, 4}, {20000, 0, 5},
                 {24999, 5, 5},  {25000, 0, 0},   {25001, 6, 0},   {90000, 6, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PhaseAt(c.t), c.phase) << c.t;
        EXPECT_EQ(CurrentReportPhase(c.t), c.reportPhase) << c.t;
    }
    const float targets[] = {0, 768, 1536, 2304, 3072};
    for (int phase = 1; phase <= 5; ++phase) EXPECT_EQ(PanTarget(phase), targets[phase - 1]);
    EXPECT_NEAR(FreeRunPan(25000), 3071.0f, 1e-3f);
    // A quarter period (about 27.6 s after 25 s) brings the swing to the middle.
    EXPECT_NEAR(FreeRunPan(25000 + M_PI / 2 / 0.000057), 1535.5f, 1.0f);
}

TEST(BenchmarkRules, PanEasesAndHoldsTheTarget) {
    struct Case {
        float pan, target, frameMs, expected;
    } cases[] = {
        {0, 768, 10, 38.4f},        // (768 - 0) x 0.005 x 10
        {760, 768, 1, 761},         // 0.04 raised to one column
        {767.5f, 768, 1, 768},      // below one column left: reached, not passed
        {700, 768, 1000, 768},      // a slow frame would overshoot: held at the target
        {1536, 768, 10, 1497.6f},   // from the right: (768 - 1536) x 0.05
        {768.4f, 768, 1, 768},      // from the right, held from below
        {768, 768, 50, 768},        // at the target nothing moves
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(StepPan(c.pan, c.target, c.frameMs), c.expected) << c.pan << " -> " << c.target;
}

TEST(BenchmarkRules, MegapixelsScoreAndStars) {
    // 10 frames in 100 ms: 0.589824 MP per 10 ms = 58.9824 MP/s.
    EXPECT_NEAR(MegapixelsPerSecond({10, 100}), 58.9824, 1e-6);
    EXPECT_EQ(MegapixelsPerSecond({0, 0}), 0.0);
    // Five phases of 10 ms frames: 5 x 2560 / 10.001 x 0.589824 x 9.80665 = 7403.03.
    PhaseStats five;
    five.fill({10, 100});
    EXPECT_NEAR(Score(five), 7403.03, 0.01);
    PhaseStats two{};
    two[0] = {4, 40};
    two[3] = {2, 20};
    EXPECT_NEAR(Score(two), 7403.03 * 2 / 5, 0.01);  // phases without frames add nothing

    struct Row {
        double from;
        int full, partial;
        const char* text;
    } rows[] = {{0, 1, 0, " (1/5)"},          {1000, 1, 25, " (1.25/5)"}, {1300, 1, 50, " (1.5/5)"},
                {1700, 1, 75, " (1.75/5)"},   {2200, 2, 0, " (2/5)"},     {2800, 2, 25, " (2.25/5)"},
                {3500, 2, 50, " (2.5/5)"},    {4300, 2, 75, " (2.75/5)"}, {5200, 3, 0, " (3/5)"},
                {6200, 3, 25, " (3.25/5)"},   {7300, 3, 50, " (3.5/5)"},  {8500, 3, 75, " (3.75/5)"},
                {9800, 4, 0, " (4/5)"},       {11200, 4, 25, " (4.25/5)"}, {12700, 4, 50, " (4.5/5)"},
                {14300, 4, 75, " (4.75/5)"},  {16000, 5, 0, " (5/5)"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        for (double score : {rows[i].from, i + 1 < std::size(rows) ? rows[i + 1].from - 0.01 : 1e6}) {
            const SStars stars = StarsFor(score);
            EXPECT_EQ(stars.full, rows[i].full) << score;
            EXPECT_EQ(stars.partial, rows[i].partial) << score;
            EXPECT_EQ(stars.text.toStdString(), rows[i].text) << score;
        }
    }
    const QString row = StarRowHtml(6300);  // 3 full, one quarter, one empty
    EXPECT_EQ(row.count("Star100.png"), 3);
    EXPECT_EQ(row.count("Star025.png"), 1);
    EXPECT_EQ(row.count("Star000.png"), 1);
    EXPECT_TRUE(row.endsWith(" (3.25/5)"));
    EXPECT_EQ(StarRowHtml(0).count("Star000.png"), 4);
}

TEST(BenchmarkRules, NeedleAnglesAndColours) {
    // log base 1.35 of (1000 / ms + 1) x 10 - 120.
    EXPECT_NEAR(NeedleTarget(1), 110.21f, 0.02f);
    EXPECT_NEAR(NeedleTarget(10), 33.78f, 0.02f);
    EXPECT_NEAR(NeedleTarget(100), -40.10f, 0.02f);
    EXPECT_NEAR(NeedleTarget(1000), -96.90f, 0.02f);
    EXPECT_FLOAT_EQ(EaseNeedle(-120, 80), -105);  // 7.5 % of the way
    EXPECT_EQ(NeedleColour(-120), QColor(255, 0, 0));
    EXPECT_EQ(NeedleColour(0), QColor(255, 255, 0));
    EXPECT_EQ(NeedleColour(-60), QColor(255, 127, 0));
    EXPECT_EQ(NeedleColour(400), QColor(0, 255, 0));  // clamped just below 2: green
}

TEST(BenchmarkRules, BuiltInPicturesHaveTheirSizes) {
    const QImage picture = TestPicture();
    EXPECT_EQ(picture.size(), QSize(3840, 768));
    EXPECT_NE(picture.pixel(100, 100), picture.pixel(101, 100));  // the noise panel is not flat
    EXPECT_EQ(DialPicture().size(), QSize(63, 63));
    EXPECT_EQ(StarPicture(50).size(), QSize(24, 24));
}

// The operators of every phase with their values, on a window the test drives frame by frame:
// each frame's kernels run with the benchmark's engine settings, which are back afterwards.
TEST(BenchmarkWindow, FramesRunThePhasesOperatorsAndTheReportFollows) {
    App();
    double now = 1000.0;
    auto runner = std::make_shared<CRecordingRunner>(&now, 4.0);  // every kernel takes 4 ms
    ZyrBenchmarkWindow::SHooks hooks;
    hooks.runner = runner;
    hooks.clockMs = [&now] { return now; };
    hooks.systemText = "TestOS";
    ZyrBenchmarkWindow window(nullptr, hooks);
    const float exponentBefore = MP_UI_GetKernelExponent();
    MP_UI_SetOptionBits(5);
    window.show();  // a frame at t = 0: a boundary, no operator
    EXPECT_TRUE(runner->calls.empty());
    EXPECT_TRUE(window.IsRunning());

    struct Frame {
        double t;
        std::vector<std::string> kernels;
    } frames[] = {
        {100, {"MP_calcPixelDeNoiseLumHD"}},
        {4999, {"MP_calcPixelDeNoiseLumHD"}},
        {5000, {}},
        {6000, {"MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseBanding"}},
        {12000, {"MP_calcPixelColorClouds"}},
        {16000, {"MP_calcPixelDeNoiseMedian"}},
        {21000, {"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseFlatten",
                 "MP_calcPixelmanualbwpoint"}},
        {25001, {"MP_calcPixelRotate", "MP_calcPixelWarp"}},
    };
    for (const Frame& f : frames) {
        const size_t from = runner->calls.size();
        now = 1000.0 + f.t;
        window.calcView();
        EXPECT_EQ(runner->Names(from), f.kernels) << "t = " << f.t;
        for (size_t i = from; i < runner->calls.size(); ++i) {
            EXPECT_FLOAT_EQ(runner->calls[i].exponent, 3.5f);
            EXPECT_EQ(runner->calls[i].optionBits, 0);
        }
        EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), exponentBefore);
        EXPECT_EQ(MP_UI_GetOptionBits(), 5);
        EXPECT_FLOAT_EQ(window.Speedometer()->FrameMs(), 4.0f * f.kernels.size());
    }
    MP_UI_SetOptionBits(0);

    // Values of the records: phase 1 (t = 100: Y = sin(0.15) x 0.45 + 0.5 = 0.56723).
    const MP_Params& lum = runner->calls[0].params;
    EXPECT_FLOAT_EQ(lum.p[0][0], 0.9f);
    EXPECT_FLOAT_EQ(lum.p[1][0], 0.334f);
    EXPECT_FLOAT_EQ(lum.p[2][2], 0.2f);
    EXPECT_FLOAT_EQ(lum.p[3][1], 100.0f);
    EXPECT_FLOAT_EQ(lum.p[4][1], 0.75f);
    EXPECT_NEAR(lum.p[4][7], 0.56723f, 1e-4f);
    EXPECT_FLOAT_EQ(lum.lummin, 0.1f);
    EXPECT_FLOAT_EQ(lum.kernel_exponent, 3.5f);
    // The grey-point run of phase 5 keeps block 2's spline behind its two values and block 4's
    // geometry of the runs before; the median of phase 4 takes its blocks one lower.
    const MP_Params& grey = runner->calls[9].params;
    ASSERT_EQ(runner->calls[9].name, "MP_calcPixelmanualbwpoint");
    EXPECT_FLOAT_EQ(grey.p[2][1], 100.0f);
    EXPECT_FLOAT_EQ(grey.p[2][2], 0.2f);
    EXPECT_FLOAT_EQ(grey.p[3][0], 1.0f);
    EXPECT_FLOAT_EQ(grey.p[3][1], 0.75f);
    EXPECT_FLOAT_EQ(grey.p[4][2], 0.25f);
    const MP_Params& median = runner->calls[5].params;
    EXPECT_FLOAT_EQ(median.p[1][2], 0.2f);
    EXPECT_FLOAT_EQ(median.p[3][1], 0.25f);

    // Counted frames: phase 1 two frames of 4 ms, phase 2 one of 8 ms, 5 one of 16 ms.
    EXPECT_FLOAT_EQ(window.Phases()[0].frames, 2);
    EXPECT_FLOAT_EQ(window.Phases()[0].ms, 8);
    EXPECT_FLOAT_EQ(window.Phases()[1].ms, 8);
    EXPECT_FLOAT_EQ(window.Phases()[4].ms, 16);
    const QString report = window.Report();
    for (const char* name : {"Entrauschen", "Banding entfernen", "Farbwolkung entfernen", "Hotpixel entfernen",
                             "Entrauschen &amp; Optimieren", "Ihr Ergebnis", "TestOS"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(name))) << name;
    // 147.46 MP/s at 4 ms a frame; score: (3 x 2560/4.001 + 2560/8.001 + 2560/16.001) x 0.589824
    // x 9.80665 = 13879.0, four and a half stars.
    EXPECT_TRUE(report.contains("147.46 Megapixel/Sekunde"));
    EXPECT_TRUE(report.contains(" 13879 ")) << report.toStdString();
    EXPECT_TRUE(report.contains(" (4.5/5)"));
    // The star images are drawn for the report (a null resource would show a broken image).
    auto* browser = window.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QVariant star = browser->document()->resource(QTextDocument::ImageResource, QUrl("qrc:/images/Star050.png"));
    EXPECT_EQ(star.value<QImage>().size(), QSize(24, 24));
    // The free run sets the pan to its swing (3071 at 25 s).
    EXPECT_NEAR(window.PanX(), 3071.0f, 1.0f);

    // Escape closes the window and stops the frames; the needle stays where it was.
    window.Speedometer()->grab();  // one paint: the needle eases towards the last frame's angle
    const float needle = window.Speedometer()->NeedleAngle();
    EXPECT_GT(needle, -120.0f);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.IsRunning());
    EXPECT_FLOAT_EQ(window.Speedometer()->NeedleAngle(), needle);
}

TEST(BenchmarkWindow, PanMovesTowardsEachPanelAndExitResetsTheNeedle) {
    App();
    double now = 0.0;
    auto runner = std::make_shared<CRecordingRunner>(&now, 10.0);
    ZyrBenchmarkWindow::SHooks hooks;
    hooks.runner = runner;
    hooks.clockMs = [&now] { return now; };
    ZyrBenchmarkWindow window(nullptr, hooks);
    window.show();
    now = 6000;  // phase 2: one kernel pair of 20 ms, step (768 - 0) x 0.005 x 20 = 76.8
    window.calcView();
    EXPECT_FLOAT_EQ(window.PanTarget(), 768.0f);
    EXPECT_FLOAT_EQ(window.PanX(), 76.8f);
    // A slow frame (2 x 150 ms: a step of 1.5 times the rest) stops on the panel, not past it;
    // further frames keep it there.
    runner->kernelMs = 150.0;
    for (double t : {6100.0, 6200.0}) {
        now = t;
        window.calcView();
        EXPECT_FLOAT_EQ(window.PanX(), 768.0f) << t;
    }
    // No result before 25 s; a machine so slow that its next frame starts at 30 s (past the
    // report's quarter second) still gets the result then, and only then the report stops.
    EXPECT_FALSE(window.Report().contains("Ihr Ergebnis"));
    now = 30000;
    window.calcView();
    EXPECT_TRUE(window.Report().contains("Ihr Ergebnis"));
    const QString final = window.Report();
    now = 31000;
    window.calcView();
    EXPECT_EQ(window.Report(), final);
    window.exitClicked();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FLOAT_EQ(window.Speedometer()->NeedleAngle(), -120.0f);
}
