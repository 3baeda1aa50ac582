/*
 * Exercises the geometry opacity stage. Each shape set is eight floats at offset 8 k of row kRow
 * in an MP_Params record. MP_PrepareGeometry rewrites those fields in place into pixel-space
 * values and fills the geometry_* counters, and MP_calcGeometryMethodOpacity then answers one
 * pixel at a time from the prepared record. Direction 1 adds and direction 2 subtracts, and the
 * result is the strongest added opacity minus the strongest subtracted one. Falloff tables are
 * cached per slot between preparations, and two tests change process-wide settings (panorama mode,
 * thread count) and put them back before they finish.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/EngineState.h"
#include "engine/blocks/Geometry.h"

namespace {

// Every test places its sets in this row, and slot k covers the floats 8 k to 8 k + 7.
constexpr int kRow = 7;

// A zeroed record has direction 0 in every slot, which the first test shows counts as no set at
// all.
MP_Params Empty() {
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    return p;
}

// A set as the interface stores it; the radius is given in pixels of a size-`size` image.
void SetShape(MP_Params& p, int k, float direction, float radiusX, int width, float radiusY, int height,
              float hardness, float shape, float opacity, float cx, float cy) {
    // Inverts the preparer's radius mapping: the stored field f is chosen so that MP_EPSILON +
    // 0.999 f equals radius / size, e.g. 10 px on a width of 100 gives a fraction of 0.1. Fields 6
    // and 7 are the centre as fractions of width and height.
    float* s = &p.p[kRow][8 * k];
    s[0] = direction;
    s[1] = (radiusX / float(width) - MP_EPSILON) / 0.999f;
    s[2] = (radiusY / float(height) - MP_EPSILON) / 0.999f;
    s[3] = hardness;
    s[4] = shape;
    s[5] = opacity;
    s[6] = cx;
    s[7] = cy;
}

// Queries must use the image size the record was prepared for, since the prepared centres and
// radii are in pixels of that size.
float Query(const MP_Params& p, int x, int y, int w, int h) {
    return MP_calcGeometryMethodOpacity(x, y, w, h, kRow, &p);
}

TEST(Geometry, NoSetsMeansNoGeometryAndFullOpacity) {
    MP_Params p = Empty();
    // A stale non-zero count must be reset to 0 when no slot holds a set.
    p.geometry_needed = 3;  // as the runner may have set it
    ASSERT_EQ(MP_PrepareGeometry(50, 40, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(p.geometry_needed, 0);
    // With no sets, every pixel, corners included, keeps full opacity 1.
    EXPECT_EQ(Query(p, 0, 0, 50, 40), 1.0f);
    EXPECT_EQ(Query(p, 49, 39, 50, 40), 1.0f);
}

TEST(Geometry, PreparedFieldsOfASet) {
    MP_Params p = Empty();
    // Slot 1 (offset 8), so the single additive entry in geometry_addidx is index 1.
    float* s = &p.p[kRow][8];
    const float in[8] = {1, 0.25f, 0.5f, 0.75f, 0.2f, 0.6f, 0.5f, 0.25f};
    std::memcpy(s, in, sizeof in);
    ASSERT_EQ(MP_PrepareGeometry(200, 100, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(p.geometry_needed, 1);
    EXPECT_EQ(p.geometry_addam, 1);
    EXPECT_EQ(p.geometry_addidx[0], 1);
    EXPECT_EQ(s[0], 1.0f);
    // Field 1 becomes the reciprocal of the radius in pixels: (0.001 + 0.999 x 0.25) x 200 = 50.15
    // px.
    EXPECT_FLOAT_EQ(s[1], 1.0f / ((0.001f + 0.999f * 0.25f) * 200.0f));
    EXPECT_FLOAT_EQ(s[2], 1.0f / ((0.001f + 0.999f * 0.5f) * 100.0f));
    // Hardness maps 0..1 onto 0.001..2.0, here 0.50075; direction and opacity pass through
    // unchanged.
    EXPECT_FLOAT_EQ(s[3], 0.001f + 0.25f * 1.999f);
    EXPECT_FLOAT_EQ(s[4], 2.0f * (0.001f + 0.999f * 0.2f) + 1.0f);  // s < 0.5: 2s + 1
    EXPECT_EQ(s[5], 0.6f);
    // The centre becomes pixels: 0.5 x 200 = 100 and 0.25 x 100 = 25.
    EXPECT_EQ(s[6], 100.0f);
    EXPECT_EQ(s[7], 25.0f);
}

// With only subtractive sets the base is full opacity and a set cuts a hole; with only additive
// sets the base is 0 and only the inside of a set shows.
TEST(Geometry, SubtractOnlyHoleAndAdditiveOutside) {
    const int w = 100, h = 80;
    MP_Params p = Empty();
    SetShape(p, 0, 2, 10, w, 10, h, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(p.geometry_needed, 1);
    EXPECT_EQ(Query(p, 50, 40, w, h), 0.0f);  // 1 - 1 at the centre
    EXPECT_EQ(Query(p, 5, 5, w, h), 1.0f);    // outside the hole
    EXPECT_EQ(Query(p, 50, 75, w, h), 1.0f);

    p = Empty();
    // Slot 4 with direction 1: the same circle, now additive.
    SetShape(p, 4, 1, 10, w, 10, h, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(Query(p, 50, 40, w, h), 1.0f);
    EXPECT_EQ(Query(p, 5, 5, w, h), 0.0f);  // outside every additive set
}

// Two additive sets overlap at the centre with opacities 0.9 and 0.3. Only the larger counts, so
// the centre is 0.9 - 0.5 rather than 0.9 + 0.3 - 0.5.
TEST(Geometry, StrongestAddedMinusStrongestSubtracted) {
    const int w = 100, h = 100;
    MP_Params p = Empty();
    SetShape(p, 2, 1, 20, w, 20, h, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f);
    SetShape(p, 5, 1, 20, w, 20, h, 0.5f, 0.5f, 0.3f, 0.5f, 0.5f);
    SetShape(p, 9, 2, 20, w, 20, h, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
    // All three sets count in geometry_needed, additive and subtractive alike.
    EXPECT_EQ(p.geometry_needed, 3);
    EXPECT_EQ(p.geometry_subam, 1);
    EXPECT_FLOAT_EQ(Query(p, 50, 50, w, h), 0.9f - 0.5f);
}

TEST(Geometry, FalloffFollowsTheTable) {
    // Radius 20 px, hardness 0 (h = 2), shape 0.5 (m = 2.000016), opacity 0.8. At d = 0.5 the
    // index is trunc(0.5^m x 16384) = 4095 and the opacity (1 - (4095/16383)^(1/(0.08m+0.92)))^2 x 0.8.
    const int w = 100, h = 100;
    MP_Params p = Empty();
    SetShape(p, 0, 1, 20, w, 20, h, 0.0f, 0.5f, 0.8f, 0.5f, 0.5f);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
    EXPECT_NEAR(Query(p, 60, 50, w, h), 0.418195f, 2e-4f);
    EXPECT_NEAR(Query(p, 50, 40, w, h), 0.418195f, 2e-4f);
    EXPECT_NEAR(Query(p, 56, 58, w, h), 0.418195f, 2e-4f);  // 0.3^m + 0.4^m = 0.25
    // At the centre d = 0, so the query reads the table's first entry, which equals the set's
    // opacity.
    EXPECT_FLOAT_EQ(Query(p, 50, 50, w, h), 0.8f);
    // 21 px from the centre lies beyond the 20 px radius, so nothing is added.
    EXPECT_EQ(Query(p, 71, 50, w, h), 0.0f);
    // Slot 0's table, built by the preparation above; its last entry falls to zero.
    const float* table = MP_GeometryFalloffTable(0);
    EXPECT_FLOAT_EQ(table[0], 0.8f);
    EXPECT_NEAR(table[16383], 0.0f, 1e-6f);
}

TEST(Geometry, PixelOnTheRadiusIsOutside) {
    // Width field 1 gives a horizontal radius of exactly W = 64; centre at x = -32.
    const int w = 64, h = 10;
    MP_Params p = Empty();
    float* s = &p.p[kRow][0];
    // Fields: additive, width and height fields 1, hardness 1, shape 0.5, opacity 1, centre (-0.5,
    // 0.5) of the image, which puts x at -32 px.
    const float in[8] = {1, 1.0f, 1.0f, 1.0f, 0.5f, 1.0f, -0.5f, 0.5f};
    std::memcpy(s, in, sizeof in);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(Query(p, 32, 5, w, h), 0.0f);  // d = 64/64
    EXPECT_GT(Query(p, 31, 5, w, h), 0.9f);  // d = 63/64
}

// A centre opacity of 0.002 is cut to zero while 0.0025 passes unchanged, so the cut-off lies
// between the two.
TEST(Geometry, LowClipping) {
    const int w = 20, h = 20;
    MP_Params p = Empty();
    SetShape(p, 0, 1, 5, w, 5, h, 1.0f, 0.5f, 0.002f, 0.5f, 0.5f);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(Query(p, 10, 10, w, h), 0.0f);
    p = Empty();
    SetShape(p, 0, 1, 5, w, 5, h, 1.0f, 0.5f, 0.0025f, 0.5f, 0.5f);
    ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(Query(p, 10, 10, w, h), 0.0025f);
}

TEST(Geometry, PanoramaModeWrapsAcrossTheLeftAndRightEdges) {
    const int w = 200, h = 50;
    // The same set is prepared with panorama mode off and on; the mode is process-wide, so it is
    // reset to 0 after the loop.
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        MP_Params p = Empty();
        // Centre x = 5 px with a 20 px horizontal radius reaches to x = -15, which with wrapping
        // is x = 185; pixels 186..199 fall inside only in panorama mode.
        SetShape(p, 0, 1, 20, w, 50, h, 1.0f, 0.5f, 1.0f, 5.0f / w, 0.5f);
        ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
        for (int x = w - 14; x < w; ++x) {
            if (panorama)
                EXPECT_GT(Query(p, x, 25, w, h), 0.0f) << x;
            else
                EXPECT_EQ(Query(p, x, 25, w, h), 0.0f) << x;
        }
        // x = 184 is 21 px away even after wrapping, and x = 26 is 21 px to the right, so both
        // stay outside in either mode.
        EXPECT_EQ(Query(p, w - 16, 25, w, h), 0.0f);
        EXPECT_GT(Query(p, 24, 25, w, h), 0.0f);
        EXPECT_EQ(Query(p, 26, 25, w, h), 0.0f);
    }
    MP_UI_SetPanoramaMode(0);
}

TEST(Geometry, UnknownDirectionCountsButChangesNothing) {
    MP_Params p = Empty();
    // Direction 3 is neither additive nor subtractive: it raises geometry_needed but enters
    // neither list, leaving full opacity everywhere.
    SetShape(p, 1, 3, 5, 30, 5, 30, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_PrepareGeometry(30, 30, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(p.geometry_needed, 1);
    EXPECT_EQ(p.geometry_addam + p.geometry_subam, 0);
    EXPECT_EQ(Query(p, 15, 15, 30, 30), 1.0f);
    EXPECT_EQ(Query(p, 0, 0, 30, 30), 1.0f);
}

// Slot 11's table is built by the first preparation and counted by MP_GeometryFalloffBuildCount;
// preparing identical or merely moved inputs must reuse it.
TEST(Geometry, FalloffTableRebuiltOnlyWhenItsInputsChange) {
    const int slot = 11;
    MP_Params base = Empty();
    SetShape(base, slot, 1, 8, 60, 8, 60, 0.3f, 0.6f, 0.7f, 0.5f, 0.5f);
    MP_Params p = base;
    ASSERT_EQ(MP_PrepareGeometry(60, 60, kRow, &p), MP_SUCCESS);
    const uint64_t builds = MP_GeometryFalloffBuildCount(slot);
    ASSERT_GE(builds, 1u);

    p = base;  // same record again
    ASSERT_EQ(MP_PrepareGeometry(60, 60, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(MP_GeometryFalloffBuildCount(slot), builds);

    // The centre x, the width field and the image width all change, yet the falloff table is kept.
    p = base;  // moved and resized: no rebuild
    p.p[kRow][8 * slot + 6] = 0.2f;
    p.p[kRow][8 * slot + 1] = 0.4f;
    ASSERT_EQ(MP_PrepareGeometry(90, 60, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(MP_GeometryFalloffBuildCount(slot), builds);

    p = base;  // hardness changed: rebuilt
    p.p[kRow][8 * slot + 3] = 0.9f;
    ASSERT_EQ(MP_PrepareGeometry(60, 60, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(MP_GeometryFalloffBuildCount(slot), builds + 1);

    // Restoring hardness 0.3 already differs from the 0.9 table, and the opacity change is folded
    // into the same single rebuild; the new table starts at 0.4.
    p = base;  // back to the first hardness, and the opacity changed too: rebuilt once
    p.p[kRow][8 * slot + 5] = 0.4f;
    ASSERT_EQ(MP_PrepareGeometry(60, 60, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(MP_GeometryFalloffBuildCount(slot), builds + 2);
    EXPECT_FLOAT_EQ(MP_GeometryFalloffTable(slot)[0], 0.4f);
}

// The thread count only matters during MP_PrepareGeometry, so it is restored right after; the full
// opacity grids from both runs must match exactly.
TEST(Geometry, OneThreadAndEightThreadsGiveTheSameOpacities) {
    const int w = 123, h = 77;
    MP_Params base = Empty();
    SetShape(base, 0, 1, 40, w, 30, h, 0.2f, 0.8f, 0.9f, 0.4f, 0.5f);
    SetShape(base, 1, 2, 15, w, 15, h, 0.6f, 0.1f, 0.7f, 0.45f, 0.5f);
    std::vector<float> one, eight;
    for (int threads : {1, 8}) {
        int saved = MP_UI_GetThreadCount();
        MP_SetThreadCount(threads);
        MP_Params p = base;
        ASSERT_EQ(MP_PrepareGeometry(w, h, kRow, &p), MP_SUCCESS);
        MP_SetThreadCount(saved);
        auto& out = threads == 1 ? one : eight;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.push_back(Query(p, x, y, w, h));
    }
    EXPECT_EQ(one, eight);
}

TEST(Geometry, ReleasedTablesAreGrownAgain) {
    // Releasing first forces MP_PrepareGeometry to grow the tables again before it can cut the
    // hole at the centre.
    MP_ReleaseGeometryTables();
    MP_Params p = Empty();
    SetShape(p, 0, 2, 5, 30, 5, 30, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_PrepareGeometry(30, 30, kRow, &p), MP_SUCCESS);
    EXPECT_EQ(Query(p, 15, 15, 30, 30), 0.0f);
    EXPECT_EQ(MP_AllocGeometryTables(4000, 10), MP_SUCCESS);
}

}  // namespace
