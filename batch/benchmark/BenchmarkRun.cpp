/*
 * Holds the benchmark's rules as free functions, so a window or a test can drive them with its own
 * clock and kernel runner. Each frame, PhaseAt turns the time since start into a phase, and
 * RunPhase fills a fresh parameter record and runs that phase's operators in place on the image.
 * CEngineSettingsScope holds the engine settings those runs need and puts the old ones back when
 * it goes. The caller sums frames and milliseconds per phase into PhaseStats, which BuildReport,
 * Score and StarsFor turn into HTML. The pan, needle and picture functions keep no state between
 * calls.
 */
#include "batch/benchmark/BenchmarkRun.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/blocks/Scalar.h"
#include "engine/core/DefaultRunParams.h"
#include "engine/core/EngineState.h"
#include "pipeline/chain/KernelRunner.h"

namespace Benchmark {

namespace {

// Uses the same "Benchmark" context that QT_TRANSLATE_NOOP marks in BuildReport, so kNames lookups
// find their translations.
QString TrBenchmark(const char* text) { return QCoreApplication::translate("Benchmark", text); }

// A flat six-point spline, the 0..100 range, and one additive geometry set.
void Spline(MP_Params& p, int k) {
    // Six (x, 1.0) pairs with x from 0 to 1 in steps of 0.2; only entries 0..11 of the row are
    // written, and the rest keep earlier values.
    const float s[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    for (int j = 0; j < 12; ++j) p.p[k][j] = s[j];
}
void Range(MP_Params& p, int k) {
    p.p[k][0] = 0.0f;
    p.p[k][1] = 100.0f;
}
void Geometry(MP_Params& p, int k, float w, float h, float x, float y) {
    // Clears the whole row before writing entries 0..7: w and h go to 1 and 2, x and y to 6 and 7.
    std::memset(p.p[k], 0, sizeof(p.p[k]));
    const float g[8] = {1.0f, w, h, 1.0f, 1.0f, 1.0f, x, y};
    for (int j = 0; j < 8; ++j) p.p[k][j] = g[j];
}
void Clear(MP_Params& p, int k) { std::memset(p.p[k], 0, sizeof(p.p[k])); }

void Run(IKernelRunner& runner, const char* name, uint16_t* image, MP_Params& p) {
    // Source and destination are the same buffer, so each operator works on the previous
    // operator's output.
    runner.RunKernel(name, kView, kView, image, image, 6, 6, &p, -1, 0.0f, 0.0f, true, true);
}

// A small, fixed random sequence: the same test picture on every machine.
struct SRandom {
    uint32_t state;
    uint32_t Next() {
        // Unsigned arithmetic wraps modulo 2^32; Next drops the low 8 bits, and Unit then keeps 16
        // bits, giving 0..1 inclusive.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    float Unit() { return float(Next() & 0xFFFF) / 65535.0f; }  // 0..1
};

// Noise of about -1.5..1.5 (a sum of three uniform values), looked up by one random number.
struct SNoise {
    SRandom random{777u};
    // The table is filled once from its own seed, apart from the seed-777 stream that picks
    // entries, so the lookup order and the values stay independent.
    std::vector<float> table = [] {
        SRandom r{4242u};
        std::vector<float> t(65536);
        for (float& v : t) v = r.Unit() + r.Unit() + r.Unit() - 1.5f;
        return t;
    }();
    float Next() { return table[random.Next() & 0xFFFF]; }
};

}  // namespace

// Both ends are strict, so t = 5000 or t = 25000 gives 0; t = 7500 gives 2, and t = 25000.5 gives
// 6.
int PhaseAt(double t) {
    if (t > kFreeRunMs) return 6;
    for (int phase = 1; phase <= kPhases; ++phase)
        if (t > (phase - 1) * kPhaseMs && t < phase * kPhaseMs) return phase;
    return 0;
}

// Unlike PhaseAt, a boundary belongs to the next phase (t = 5000 gives 2), and any t at or past
// 25000 gives 0, so the free run has no highlight.
int CurrentReportPhase(double t) {
    for (int phase = 1; phase <= kPhases; ++phase)
        if (t >= (phase - 1) * kPhaseMs && t < phase * kPhaseMs) return phase;
    return 0;
}

// Phase 3 gives 1536; any other phase, including the free run, gives 0.
float PanTarget(int phase) { return phase >= 1 && phase <= kPhases ? float((phase - 1) * kView) : 0.0f; }

float FreeRunPan(double t) {
    // Runs from 0 to 3071, so the 768-column window never passes column 3839; a full swing takes
    // about 110 s.
    return (std::cos(float(t - kFreeRunMs) * 0.000057f) * 0.5f + 0.5f) * float(kPictureWidth - kView - 1);
}

float StepPan(float pan, float target, float frameMs) {
    // The step grows with distance and frame time: pan 0, target 768, 20 ms gives 76.8 columns.
    // Near the target it is raised to one column, and min/max stop it from overshooting.
    float step = (target - pan) * 0.005f * frameMs;
    if (step > 0.0f) {
        pan = std::min(pan + std::max(step, 1.0f), target);
    } else if (step < 0.0f) {
        pan = std::max(pan + std::min(step, -1.0f), target);
    }
    return pan;
}

void RunPhase(int phase, double t, IKernelRunner& runner, uint16_t* image) {
    // Each call starts from the default record, so no value set by one frame carries into the
    // next.
    if (phase < 1 || phase > 6) return;
    MP_Params p = MP_DefaultRunParams();
    const float tf = float(t);
    // Moves between 0.05 and 0.95 as time passes; it moves the tall area sideways and the wide
    // area up and down.
    const float y = std::sin(tf * 0.0015f) * 0.45f + 0.5f;
    auto common = [&](float a, float b, bool tall) {
        p.p[0][0] = a;
        p.p[1][0] = b;
        Spline(p, 2);
        Range(p, 3);
        if (tall)
            Geometry(p, 4, 0.25f, 0.75f, y, 0.5f);
        else
            Geometry(p, 4, 0.75f, 0.25f, 0.5f, y);
    };
    switch (phase) {
    case 1:
        common(0.9f, 0.334f, false);
        Run(runner, "MP_calcPixelDeNoiseLumHD", image, p);
        break;
    case 2:
        common(1.0f, 1.0f, true);
        Run(runner, "MP_calcPixelDeNoiseFlatten", image, p);
        common(1.0f, 1.0f, true);
        Run(runner, "MP_calcPixelDeNoiseBanding", image, p);
        break;
    case 3:
        common(0.5f, 1.0f, false);
        Run(runner, "MP_calcPixelColorClouds", image, p);
        break;
    case 4:
        // Phase 4 puts its blocks one row lower than common does: spline in 1, range in 2,
        // geometry in 3.
        p.p[0][0] = 1.0f;
        Spline(p, 1);
        Range(p, 2);
        Geometry(p, 3, 0.25f, 0.75f, y, 0.5f);
        Run(runner, "MP_calcPixelDeNoiseMedian", image, p);
        break;
    case 5:
        common(1.0f, 0.5f, false);
        Run(runner, "MP_calcPixelDeNoiseColor", image, p);
        common(0.232f, 0.334f, false);
        Run(runner, "MP_calcPixelDeNoiseLumHD", image, p);
        common(1.0f, 0.25f, false);
        Run(runner, "MP_calcPixelDeNoiseFlatten", image, p);
        // Only these values change: block 2 keeps the rest of its spline, block 4 its geometry.
        p.p[0][0] = 0.2f;
        p.p[1][0] = 0.8f;
        p.p[2][0] = 0.0f;
        p.p[2][1] = 100.0f;
        // This also clears row 3, removing the 0..100 range that common wrote there.
        Geometry(p, 3, 0.75f, 0.25f, 0.5f, y);
        Run(runner, "MP_calcPixelmanualbwpoint", image, p);
        break;
    case 6:
        p.p[0][0] = 0.5f;
        // Block 1 sways between 0.45 and 0.55, and block 2 between 0.2 and 0.4.
        p.p[1][0] = std::sin(tf * 0.00031f) * 0.05f + 0.5f;
        p.p[2][0] = std::sin(tf * 0.00043f) * 0.1f + 0.3f;
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        p.p[4][0] = 0.0f;
        p.p[4][1] = 100.0f;
        // Zeroes row 5, whatever the default record held there.
        Clear(p, 5);
        Run(runner, "MP_calcPixelRotate", image, p);
        p.p[0][0] = 0.4f;
        p.p[1][0] = 0.9f;
        // Both coordinates wander between 0.15 and 0.85 at different rates, so the path does not
        // repeat quickly.
        p.p[2][0] = std::sin(tf * 0.00051f) * 0.35f + 0.5f;
        p.p[2][1] = std::cos(tf * 0.00063f) * 0.35f + 0.5f;
        Spline(p, 3);
        p.p[4][0] = 0.0f;
        p.p[4][1] = 100.0f;
        Clear(p, 5);
        Run(runner, "MP_calcPixelWarp", image, p);
        break;
    }
}

// The current values are read in the initializer list, before the body overrides them; the
// destructor writes them back.
CEngineSettingsScope::CEngineSettingsScope()
    : m_unit(MP_UI_GetUnitKernelMultiplier()), m_loopstep(MP_UI_GetLoopstepMultiplier()),
      m_exponent(MP_UI_GetKernelExponent()), m_bits(MP_UI_GetOptionBits()), m_log(MP_UI_GetLogOutput()) {
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetLoopstepMultiplier(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetLogOutput(0);
    MP_UI_SetOptionBits(0);
}

CEngineSettingsScope::~CEngineSettingsScope() {
    MP_UI_SetLogOutput(m_log);
    MP_UI_SetLoopstepMultiplier(m_loopstep);
    MP_UI_SetKernelExponent(m_exponent);
    MP_UI_SetUnitKernelMultiplier(m_unit);
    MP_UI_SetOptionBits(m_bits);
}

double MegapixelsPerSecond(const SPhaseStats& phase) {
    // Returns 0 when a phase has no frames, so the report never divides by zero.
    if (phase.frames <= 0.0f) return 0.0;
    const double meanMs = double(phase.ms) / double(phase.frames);
    // 100 frames in 2000 ms gives a mean of 20 ms, and 0.589824 MP / 0.02 s gives about 29.5 MP/s.
    // A mean below 0.001 ms is raised to it.
    return double(kView) * kView / 1e6 / (std::max(meanMs, 0.001) / 1000.0);
}

double Score(const PhaseStats& phases) {
    double sum = 0.0;
    for (const SPhaseStats& phase : phases)
        if (phase.frames > 0.0f)
            sum += 2560.0 / (double(phase.ms) / double(phase.frames) + 0.001) * kView * kView / 1000000.0;
    return sum * 9.80665;
}

SStars StarsFor(double score) {
    static const double kSteps[] = {1000, 1300, 1700, 2200, 2800, 3500, 4300, 5200,
                                    6200, 7300, 8500, 9800, 11200, 12700, 14300, 16000};
    int k = 0;
    // k counts the thresholds reached, from 0 to 16; a score of 3702 reaches six, so full = 2,
    // partial = 50 and the text is " (2.5/5)".
    for (double step : kSteps) k += score >= step ? 1 : 0;
    SStars stars;
    stars.full = 1 + k / 4;
    stars.partial = (k % 4) * 25;
    stars.text = QStringLiteral(" (%1/5)").arg(QString::number(1.0 + k * 0.25));
    return stars;
}

QString StarRowHtml(double score) {
    const SStars stars = StarsFor(score);
    QString html;
    for (int i = 0; i < stars.full; ++i) html += QStringLiteral("<img src=\":/images/Star100.png\">");
    int shown = stars.full;
    if (stars.partial > 0) {
        // Pads the percent to three digits, so 50 names "Star050.png".
        html += QStringLiteral("<img src=\":/images/Star%1.png\">").arg(stars.partial, 3, 10, QLatin1Char('0'));
        ++shown;
    }
    // Adds empty stars until five images are shown.
    for (; shown < 5; ++shown) html += QStringLiteral("<img src=\":/images/Star000.png\">");
    return html + stars.text;
}

// The frame rate plus one, in base-1.35 logs, times 10, minus 120: 1 ms gives log(1001) about
// 23.0, so about 110 degrees. It is not clamped.
float NeedleTarget(float frameMs) { return MP_LogBasef(1000.0f / frameMs + 1.0f, 1.35f) * 10.0f - 120.0f; }

// Each call closes 7.5% of the remaining gap, so the needle slows near the target and never passes
// it.
float EaseNeedle(float needle, float target) { return needle + (target - needle) * 0.075f; }

QColor NeedleColour(float angle) {
    // Maps -120..120 to 0..2, capped below 2 so that i is 0 or 1 and i + 1 stays in the tables.
    // Angle 0 gives i = 1, u = 0, so pure yellow.
    const float f = std::clamp((angle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
    const int i = int(f);
    const float u = f - float(i);
    const int red[3] = {255, 255, 0}, green[3] = {0, 255, 255};
    return QColor(int(red[i] + (red[i + 1] - red[i]) * u), int(green[i] + (green[i + 1] - green[i]) * u), 0, 255);
}

QString BuildReport(const SReport& r) {
    // The default 1 gives sizes body 4, heading 6, result 5 and spacer 3.
    const int a = std::clamp(r.textSize, 0, 3);
    const QString body = QString::number(a + 3), heading = QString::number(a + 5), result = QString::number(a + 4),
                  spacer = QString::number(a + 2);
    auto font = [](const QString& size) { return QStringLiteral("<font size=\"%1\">").arg(size); };
    static const char* const kNames[kPhases] = {QT_TRANSLATE_NOOP("Benchmark", "Entrauschen"),
                                                QT_TRANSLATE_NOOP("Benchmark", "Banding entfernen"),
                                                QT_TRANSLATE_NOOP("Benchmark", "Farbwolkung entfernen"),
                                                QT_TRANSLATE_NOOP("Benchmark", "Hotpixel entfernen"),
                                                QT_TRANSLATE_NOOP("Benchmark", "Entrauschen & Optimieren")};
    QString html = QStringLiteral("<center>");
    // Caller-supplied texts are HTML-escaped; fixed markup is not.
    html += font(body) + "<u>" + r.title.toHtmlEscaped() + "</u><br/><br/></font>";
    html += font(heading) + TrBenchmark("Benchmark") + "<br/></font>";
    html += font(body) + r.systemLine.toHtmlEscaped() + "<br/>" + r.dateLine.toHtmlEscaped() + "<br/><br/></font>";
    const int current = CurrentReportPhase(r.t);
    for (int i = 0; i < kPhases; ++i) {
        // Phases without frames get no section, so the report grows as the run goes on.
        if (r.phases[size_t(i)].frames <= 0.0f) continue;
        html += font(body) + "<b>" + TrBenchmark(kNames[i]).toHtmlEscaped() + "</b><br/>";
        // Only the number line of the phase being measured now is coloured.
        if (current == i + 1) html += QStringLiteral("<font color=\"#4f0f0f\">");
        html += QString::asprintf("%6.2f ", MegapixelsPerSecond(r.phases[size_t(i)])) +
                QCoreApplication::translate("Statistic", "Megapixel/Sekunde") + "<br/>";
        if (current == i + 1) html += QStringLiteral("</font>");
        html += QStringLiteral("</font>") + font(spacer) + "<br/></font>";
    }
    // Score and stars appear only once the free run has started.
    if (r.t > kFreeRunMs) {
        const double score = Score(r.phases);
        html += "<br/>" + font(result) + "<b>" + TrBenchmark("Ihr Ergebnis") + "</b><br/>";
        html += QString::asprintf("%6.0f ", score) + " " + QCoreApplication::translate("Program", "VERSION_NAME QUIETRA") +
                "-" + TrBenchmark("Marks") + "<br/>" + StarRowHtml(score) + "<br/>";
    }
    html += QStringLiteral("</font></center>");
    return html;
}

// ---------------------------------------------------------------------------------------------
// The built-in pictures

QImage TestPicture() {
    QImage image(kPictureWidth, kView, QImage::Format_RGB32);
    SRandom random{12345u};
    SNoise noise;
    // Per column: the hills' horizon and the bars; the colour clouds on a 4 x 4 grid.
    std::vector<float> horizon(kPictureWidth);
    std::vector<char> bar(kPictureWidth);
    for (int x = 0; x < kPictureWidth; ++x) {
        // u is the position inside a panel; x / kView shifts the sine per panel, so each panel has
        // different hills.
        const float u = float(x % kView) / kView;
        horizon[size_t(x)] = 0.62f + 0.08f * std::sin(u * 9.0f + float(x / kView));
        // Twelve bars per panel, each 8% of its period, about five columns wide.
        bar[size_t(x)] = std::fmod(u * 12.0f, 1.0f) < 0.08f;
    }
    // One value per 4 x 4 block, so the chroma blotches stay coarse and slow.
    std::vector<float> clouds(size_t(kView / 4) * (kView / 4));
    for (int by = 0; by < kView / 4; ++by)
        for (int bx = 0; bx < kView / 4; ++bx) {
            const float u = bx * 4.0f / kView, v = by * 4.0f / kView;
            clouds[size_t(by) * (kView / 4) + bx] =
                std::sin(u * 23.0f + std::sin(v * 17.0f)) * std::cos(v * 19.0f - u * 7.0f) * 22.0f;
        }
    for (int y = 0; y < kView; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float v = float(y) / kView;
        // Rows alternate +/-7 every three rows, plus -4, 0 or +4 every eleven rows.
        const float band = ((y / 3) % 2 ? 7.0f : -7.0f) + ((y / 11) % 3 - 1) * 4.0f;
        for (int x = 0; x < kPictureWidth; ++x) {
            const int panel = x / kView;
            const float u = float(x % kView) / kView;
            // The scene: a sky gradient, a sun, hills and a few bars with sharp edges.
            float r = 60 + 120 * v, g = 110 + 80 * v, b = 200 - 90 * v;
            const float sun = (u - 0.7f) * (u - 0.7f) + (v - 0.25f) * (v - 0.25f);
            if (sun < 0.012f) r = 250, g = 220, b = 120;
            if (v > horizon[size_t(x)]) r = 70 + 40 * u, g = 120 + 30 * v, b = 60;
            if (bar[size_t(x)] && v > 0.45f && v < 0.9f) r = g = b = 235;
            // Panel 4 gets all four defects stacked in one picture.
            const bool mixed = panel == 4;
            if (panel == 0 || mixed) {  // grain: luminance and some colour noise
                // Noise and random values are drawn in pixel order, so changing which pixels draw
                // them changes the whole picture after that point.
                const float n = noise.Next() * 16.0f;
                r += n + noise.Next() * 6.0f, g += n, b += n + noise.Next() * 6.0f;
            }
            if (panel == 1 || mixed) {  // banding: rows of different offset
                const float n = noise.Next() * 5.0f;
                r += band + n, g += band + n, b += band + n;
            }
            if (panel == 2 || mixed) {  // colour clouds: slow chroma blotches
                const float c = clouds[size_t(y / 4) * (kView / 4) + size_t(x % kView) / 4];
                r += c, b -= c, g -= c * 0.3f;
            }
            // About one pixel in 400 becomes a single bright channel; half of those become white.
            if ((panel == 3 || mixed) && random.Next() % 400 == 0) {  // hot pixels: single bright dots
                const int which = int(random.Next() % 3);
                (which == 0 ? r : which == 1 ? g : b) = 255;
                if (random.Next() % 2) r = g = b = 255;
            }
            auto clip = [](float c) { return int(std::clamp(c, 0.0f, 255.0f)); };
            row[x] = qRgb(clip(r), clip(g), clip(b));
        }
    }
    return image;
}

QImage DialPicture() {
    QImage dial(63, 63, QImage::Format_ARGB32_Premultiplied);
    // A transparent background leaves only the ring and ticks to be drawn over the window.
    dial.fill(Qt::transparent);
    QPainter painter(&dial);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 200, 200), 2));
    painter.setBrush(QColor(20, 20, 20, 190));
    painter.drawEllipse(QRectF(1.5, 1.5, 60, 60));
    // Ticks every 30 degrees from -120 to +120, coloured like the needle.
    painter.translate(31.5, 31.5);
    // Ticks every 15 degrees; those on multiples of 30 are thicker and longer.
    for (int angle = -120; angle <= 120; angle += 15) {
        painter.save();
        painter.rotate(angle);
        painter.setPen(QPen(NeedleColour(float(angle)), angle % 30 == 0 ? 2.0 : 1.0));
        painter.drawLine(QPointF(0, -27), QPointF(0, angle % 30 == 0 ? -21 : -24));
        painter.restore();
    }
    return dial;
}

QImage StarPicture(int percent) {
    QImage star(24, 24, QImage::Format_ARGB32_Premultiplied);
    star.fill(Qt::transparent);
    QPainterPath path;
    // Ten corners alternate between radius 11 and 4.6, 36 degrees apart, starting at the top.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? 4.6 : 11.0;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(12 + radius * std::cos(angle), 12.5 + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    QPainter painter(&star);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, QColor(90, 90, 90));
    // The gold fill is clipped to 1 + 22 x percent / 100 columns from the left: 50 gives 12, and 0
    // gives a one-pixel sliver.
    painter.setClipRect(QRectF(0, 0, 1 + 22.0 * percent / 100.0, 24));
    painter.fillPath(path, QColor(255, 200, 40));
    painter.setClipping(false);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    // The outline is drawn last, over both fills.
    painter.drawPath(path);
    return star;
}

}  // namespace Benchmark
