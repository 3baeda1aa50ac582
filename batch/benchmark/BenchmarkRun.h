// The plain rules of the benchmark window: which timed phase a frame belongs to, the operators
// and parameter values each phase runs on the 768 x 768 window, the pan over the test picture,
// the statistics, score and stars of the report, and the speedometer's needle. No widgets here:
// the window and the tests drive these with their own clock and kernel runner.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "engine/core/MP_Params.h"

class IKernelRunner;

namespace Benchmark {

constexpr int kView = 768;              // the processed window, square
constexpr int kPictureWidth = 3840;     // the test picture: five panels of 768 columns
constexpr int kPhases = 5;
constexpr double kPhaseMs = 5000.0;
constexpr double kFreeRunMs = 25000.0;  // after this the score is shown and the free run starts
constexpr double kReportUntilMs = 25250.0;

// The phase of a frame that starts t ms after the window was shown: 1..5 inside the open
// intervals (0, 5000) .. (20000, 25000), 6 for the free run (t > 25000), 0 on a boundary.
int PhaseAt(double t);
// The phase whose half-open interval [start, end) holds t (the report's highlight), else 0.
int CurrentReportPhase(double t);
// The column the window eases towards in phases 1..5 (0, 768, .. 3072).
float PanTarget(int phase);
// The free run's pan: a slow swing over the whole picture, 3071 at t = 25000.
float FreeRunPan(double t);
// One easing step of the pan towards target after a frame of frameMs: at least one column,
// never past the target.
float StepPan(float pan, float target, float frameMs);

// Sets up the record the way every frame does (cleared, luminance weights, limits, kernel
// exponent and loop step of the engine) and runs the operators of phase 1..6 in place on the
// 768 x 768 RGB48 image through the runner. Phase 0 runs nothing.
void RunPhase(int phase, double t, IKernelRunner& runner, uint16_t* image);

// The engine's settings a frame changes (kernel multipliers, exponent, option bits, console
// output) are held while it lives and put back when it goes.
class CEngineSettingsScope {
public:
    CEngineSettingsScope();
    ~CEngineSettingsScope();
    CEngineSettingsScope(const CEngineSettingsScope&) = delete;
    CEngineSettingsScope& operator=(const CEngineSettingsScope&) = delete;

private:
    float m_unit, m_loopstep, m_exponent;
    int m_bits, m_log;
};

struct SPhaseStats {
    float frames = 0.0f;
    float ms = 0.0f;
};
using PhaseStats = std::array<SPhaseStats, kPhases>;

// Megapixels per second the report shows: the 768 x 768 window over the mean frame time.
double MegapixelsPerSecond(const SPhaseStats& phase);
// The score: each phase's 2560 / (mean ms + 0.001) x 0.589824, summed, x 9.80665 (phases
// without frames add 0).
double Score(const PhaseStats& phases);

struct SStars {
    int full = 1;
    int partial = 0;  // 0, 25, 50 or 75 (percent of the next star)
    QString text;     // " (1/5)" .. " (5/5)"
};
SStars StarsFor(double score);
// Five star images (":/images/Star100.png" full, one partial 075, 050 or 025, "Star000"
// empty) and the rating text.
QString StarRowHtml(double score);

// The speedometer: the angle a frame of ms aims at (1 ms about 110 degrees, 1000 ms about -97),
// one easing step of the needle, and its colour (red at -120, yellow at 0, green at +120).
float NeedleTarget(float frameMs);
float EaseNeedle(float needle, float target);
QColor NeedleColour(float angle);

struct SReport {
    int textSize = 1;          // 0..3
    double t = 0.0;            // the last frame's start
    PhaseStats phases{};
    QString title;             // product, edition and version
    QString systemLine;        // the system and the OpenCL device or the cores
    QString dateLine;          // date and time
};
// The report's HTML: title, system, one section per phase with frames, and after 25 s the
// result with score and stars.
QString BuildReport(const SReport& report);

// The built-in pictures, drawn by code: the 3840 x 768 test picture (panels of noise, banding,
// colour clouds, hot pixels and all of them together), the 63 x 63 dial and a star filled to
// percent (0, 25, 50, 75, 100).
QImage TestPicture();
QImage DialPicture();
QImage StarPicture(int percent);

}  // namespace Benchmark
