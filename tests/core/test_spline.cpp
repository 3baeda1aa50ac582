/*
 * Tests the six-point cubic spline in three forms: direct evaluation, a coefficient record
 * evaluated by MP_cubicSplineFromCoefficients, and a 65536-entry table. The threaded gradation
 * fill is checked against the plain table. ReferenceSpline solves the same natural spline on its
 * own in double precision to check the direct form. The tests show that the outer knots become
 * -0.01 and 1.01 and that the curve is flat beyond 1.01. They also show that table entries stay
 * within 0..1 while the direct form can return values outside it. The gradation test changes the
 * engine's thread count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/blocks/Spline.h"

namespace {

// Knot abscissae and values; x[0] and x[5] are replaced by -0.01 and 1.01 in the reference and, as
// the coefficient test shows, in the engine.
struct Points {
    float x[6];
    float y[6];
};

// Independent natural cubic spline in double precision (second-derivative form).
double ReferenceSpline(const Points& p, double x) {
    // The outer knots are fixed whatever p.x[0] and p.x[5] hold, matching the layout of params.xp
    // checked below.
    double X[6] = {-0.01, p.x[1], p.x[2], p.x[3], p.x[4], 1.01};
    double Y[6];
    for (int i = 0; i < 6; ++i) Y[i] = p.y[i];
    double m[6] = {0, 0, 0, 0, 0, 0};  // second derivatives, natural ends
    double a[6], b[6], c[6], r[6];
    // Rows 1..4 of the tridiagonal system for the inner second derivatives: a below, b on and c
    // above the diagonal, r the right-hand side from the slope differences.
    for (int i = 1; i < 5; ++i) {
        a[i] = X[i] - X[i - 1];
        b[i] = 2 * (X[i + 1] - X[i - 1]);
        c[i] = X[i + 1] - X[i];
        r[i] = 6 * ((Y[i + 1] - Y[i]) / c[i] - (Y[i] - Y[i - 1]) / a[i]);
    }
    // Forward sweep: row i loses its a[i] term using row i - 1; row 1 needs none because m[0] is
    // 0.
    for (int i = 2; i < 5; ++i) {  // Thomas elimination
        double f = a[i] / b[i - 1];
        b[i] -= f * c[i - 1];
        r[i] -= f * r[i - 1];
    }
    // Back substitution from row 4, where m[5] = 0 adds nothing.
    for (int i = 4; i >= 1; --i) m[i] = (r[i] - (i < 4 ? c[i] * m[i + 1] : 0)) / b[i];
    // At or beyond the last knot the curve is held at Y[5].
    if (x >= X[5]) return Y[5];
    // k is the last knot at or left of x; below X[1], including x under -0.01, the first segment
    // is extended.
    int k = 0;
    for (int i = 1; i < 5; ++i)
        if (x >= X[i]) k = i;
    double h = X[k + 1] - X[k];
    double t0 = X[k + 1] - x, t1 = x - X[k];
    // Second-derivative form of the cubic on [X[k], X[k+1]]; it gives Y[k] and Y[k+1] at the two
    // ends.
    return m[k] * t0 * t0 * t0 / (6 * h) + m[k + 1] * t1 * t1 * t1 / (6 * h) +
           (Y[k] / h - m[k] * h / 6) * t0 + (Y[k + 1] / h - m[k + 1] * h / 6) * t1;
}

// Forwards a Points record to the direct evaluator, with clamp passed unchanged.
float Direct(const Points& p, float x, int clamp) {
    return MP_cubicSpline(x, p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1],
                          p.y[2], p.y[3], p.y[4], p.y[5], clamp);
}

// Fills t[first..end); by default all 65536 entries, entry i standing for x = i / 65535.
void Table(const Points& p, float* t, int first = 0, int end = 65536) {
    MP_cubicSplineTable(first, end, t, p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0],
                        p.y[1], p.y[2], p.y[3], p.y[4], p.y[5]);
}

// The identity ramp with uneven spacing near 1; kWave swings up and down to exercise the
// curvature.
const Points kRamp{{0.0f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}, {0.0f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}};
const Points kWave{{0.0f, 0.1f, 0.3f, 0.6f, 0.8f, 1.0f}, {0.2f, 0.9f, 0.1f, 0.7f, 0.3f, 0.5f}};

TEST(Spline, MatchesAnIndependentNaturalSplineAndPassesThroughItsPoints) {
    for (const Points& p : {kRamp, kWave}) {
        // x runs from -0.02 to 1.04 in steps of 0.001, covering both extended ends.
        for (int i = -20; i <= 1040; ++i) {
            const float x = i / 1000.0f;
            EXPECT_NEAR(Direct(p, x, 0), ReferenceSpline(p, x), 2e-5) << x;
        }
        // Knot values, also exactly on inner knots (the segment that starts there, t = 0).
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(Direct(p, p.x[k], 0), p.y[k]);
        EXPECT_EQ(Direct(p, 1.01f, 0), p.y[5]);
        EXPECT_EQ(Direct(p, 5.0f, 0), p.y[5]);  // constant from 1.01 on
    }
}

TEST(Spline, LinearPointsGiveTheLine) {
    // y = 0.5 + 0.4 x at the knots -0.01, 0.2, 0.4, 0.6, 0.8, 1.01: a natural spline is the line.
    const float xs[6] = {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
    Points p{};
    for (int i = 0; i < 6; ++i) {
        p.x[i] = xs[i];
        p.y[i] = 0.5f + 0.4f * xs[i];
    }
    // Collinear knots with natural ends give zero second derivatives everywhere, so any error
    // would show as a bend.
    for (float x : {0.0f, 0.1f, 0.33f, 0.5f, 0.77f, 1.0f}) EXPECT_NEAR(Direct(p, x, 1), 0.5f + 0.4f * x, 1e-6);
}

TEST(Spline, TableEntryZeroIsTheCurveAtZeroNotTheFirstValue) {
    std::vector<float> t(65536);
    Table(kRamp, t.data());
    // Entry 0 lies at x = 0, past the first knot -0.01, so on the ramp it reads about 0.01 instead
    // of y[0] = 0.
    EXPECT_NEAR(t[0], 0.01f, 0.001f);
    EXPECT_NEAR(t[0], ReferenceSpline(kRamp, 0.0), 2e-5);
    EXPECT_NEAR(t[65535], ReferenceSpline(kRamp, 1.0), 2e-5);  // below y6: the last knot is 1.01
}

TEST(Spline, EqualValuesReturnedUnclampedByTheDirectFormOnly) {
    const Points p{{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f}};
    // All values equal: the direct form gives 1.5 even with clamp 1, while the table entries are
    // limited to 1.
    EXPECT_EQ(Direct(p, 0.3f, 1), 1.5f);
    std::vector<float> t(65536);
    Table(p, t.data());
    EXPECT_EQ(t[0], 1.0f);
    EXPECT_EQ(t[40000], 1.0f);
}

TEST(Spline, DirectCoefficientAndTableFormsAgree) {
    for (const Points& p : {kRamp, kWave}) {
        MP_Params params{};
        // The record has an extra knot xp[0] = -0.02 ahead of the six; a[1..6] are the values, and
        // the segment past 1.01 has zero b, c and d, so it is constant.
        MP_cubicSplineCoefficients(p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1],
                                   p.y[2], p.y[3], p.y[4], p.y[5], &params);
        EXPECT_EQ(params.xp[0], -0.02f);
        EXPECT_EQ(params.xp[1], -0.01f);
        EXPECT_EQ(params.xp[6], 1.01f);
        for (int k = 2; k <= 5; ++k) EXPECT_EQ(params.xp[k], p.x[k - 1]);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(params.a[k], p.y[k - 1]);
        EXPECT_EQ(params.a[0], 0.0f);
        EXPECT_EQ(params.b[6], 0.0f);
        EXPECT_EQ(params.c[6], 0.0f);
        EXPECT_EQ(params.d[6], 0.0f);
        EXPECT_EQ(params.c[1], 0.0f);  // zero curvature at the first knot

        std::vector<float> t(65536);
        Table(p, t.data());
        // Every 97th entry; the three forms must agree bit for bit, not just approximately.
        for (int i = 0; i < 65536; i += 97) {
            // The same x the table uses for entry i.
            const float x = static_cast<float>(i) * (1.0f / 65535.0f);
            const float direct = Direct(p, x, 1);
            EXPECT_EQ(t[size_t(i)], direct) << i;
            EXPECT_EQ(MP_cubicSplineFromCoefficients(x, &params), direct) << i;
        }
    }
}

// first and end form a half-open range: 100..199 are written, 99 and 200 keep the sentinel.
TEST(Spline, TableWritesOnlyItsRange) {
    std::vector<float> t(65536, -7.0f);
    Table(kWave, t.data(), 100, 200);
    EXPECT_EQ(t[99], -7.0f);
    EXPECT_NE(t[100], -7.0f);
    EXPECT_NE(t[199], -7.0f);
    EXPECT_EQ(t[200], -7.0f);
}

// Knots that coincide, lie outside 0..1, run backwards or are NaN must still give table entries
// within 0..1 and finite direct values from -0.05 to 1.05.
TEST(Spline, CoincidingOrDisorderedKnotsStayFinite) {
    const float nan = std::nanf("");
    const Points cases[] = {
        {{0, 0.5f, 0.5f, 0.5f, 0.9f, 1}, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
        {{0, -0.01f, 0.3f, 0.6f, 1.01f, 1}, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
        {{0, 0.8f, 0.6f, 0.4f, 0.2f, 1}, {1, 0.2f, 0.9f, 0.1f, 0.8f, 0}},
        {{0, nan, 0.3f, 0.6f, 0.9f, 1}, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
    };
    std::vector<float> t(65536);
    for (const Points& p : cases) {
        Table(p, t.data());
        // ASSERT stops at the first bad entry instead of reporting thousands.
        for (int i = 0; i < 65536; ++i) ASSERT_TRUE(t[size_t(i)] >= 0.0f && t[size_t(i)] <= 1.0f) << i;
        for (int i = -5; i <= 105; ++i) ASSERT_TRUE(std::isfinite(Direct(p, i / 100.0f, 0)));
    }
}

// Row 4 of params.p holds six interleaved (x, y) pairs; the fill must give the same table with one
// thread and with eight, and equal the plain table built from those pairs.
TEST(Spline, GradationFillSameWithOneAndEightThreads) {
    MP_Params params{};
    const float row[12] = {0, 0.2f, 0.1f, 0.9f, 0.3f, 0.1f, 0.6f, 0.7f, 0.8f, 0.3f, 1, 0.5f};
    for (int i = 0; i < 12; ++i) params.p[4][i] = row[i];
    std::vector<float> one(65536), eight(65536), ref(65536);
    // The thread count is engine state that later tests also see.
    MP_SetThreadCount(1);
    ASSERT_EQ(MP_MT_FillGradationTable(one.data(), &params, 4), MP_SUCCESS);
    MP_SetThreadCount(8);
    ASSERT_EQ(MP_MT_FillGradationTable(eight.data(), &params, 4), MP_SUCCESS);
    MP_cubicSplineTable(0, 65536, ref.data(), 0, 0.1f, 0.3f, 0.6f, 0.8f, 1, 0.2f, 0.9f, 0.1f, 0.7f, 0.3f, 0.5f);
    EXPECT_EQ(one, eight);
    EXPECT_EQ(one, ref);
    // A parameter row at MP_MAX_PARAMETER and a null table are both reported as MP_ZEROPOINTER.
    EXPECT_EQ(MP_MT_FillGradationTable(one.data(), &params, MP_MAX_PARAMETER), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_FillGradationTable(nullptr, &params, 4), MP_ZEROPOINTER);
}

}  // namespace
