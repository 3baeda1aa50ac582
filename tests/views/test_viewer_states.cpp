// The animated viewers' plain state: view sizes and frame pacing, the history browser's filter,
// navigation and thumbnail cache, the panorama's frame step, the variants grid and tiles, and
// the sequence player's frame pairs and play modes. Expected values are worked out by hand
// from the rules in the headers; float tolerances are stated where used.
#include <gtest/gtest.h>

#include <QMap>
#include <cmath>
#include <vector>

#include "views/HistoryBrowserState.h"
#include "views/PanoramaState.h"
#include "views/SequenceState.h"
#include "views/VariantBrowserState.h"
#include "views/ViewerFrame.h"

namespace {

// Each case gives a screen size, the by32 flag and the expected view size. In the rows without
// by32 the height is half the width rounded down, as in 1727 / 2 = 863 and 959 / 2 = 479.
TEST(ViewerFrame, ViewSizesKeepTheSinglePrecisionFactor) {
    struct Case {
        int sw, sh;
        bool by32;
        int w, h;
    } cases[] = {
        {1920, 1080, false, 1727, 863},  // 0.9f is just below 0.9: not 1728 x 864
        {1920, 1080, true, 1696, 832},   // the panorama's multiples of 32
        {1280, 500, false, 959, 479},    // three reductions to 0.75
        {1000, 1000, false, 899, 449},
        {100, 1, false, 9, 4},  // the factor stops above 0.05 even when the height stays too big
    };
    for (const Case& c : cases) {
        const QSize size = viewer::ViewSize(c.sw, c.sh, c.by32);
        EXPECT_EQ(size, QSize(c.w, c.h)) << c.sw << "x" << c.sh << " by32 " << c.by32;
    }
}

TEST(ViewerFrame, IntervalStepsAndCalibrationOnAnInjectedClock) {
    // Measured milliseconds and expected interval on both sides of each bound: 15.9 still gives
    // 16.66 but 16.0 already gives 33.33, and anything from 65 up, even 1e6, gives 100.
    const std::pair<float, float> steps[] = {{0.0f, 16.66f},  {15.9f, 16.66f}, {16.0f, 33.33f},
                                             {31.9f, 33.33f}, {32.0f, 50.0f},  {48.9f, 50.0f},
                                             {49.0f, 66.66f}, {64.9f, 66.66f}, {65.0f, 100.0f},
                                             {1e6f, 100.0f}};
    for (const auto& [measured, interval] : steps) EXPECT_FLOAT_EQ(viewer::StepInterval(measured), interval) << measured;

    // Time moves only when the render callback adds a duration, so each frame measures exactly its
    // entry in durations and no real waiting is needed.
    struct CFakeClock : viewer::IFrameClock {
        double now = 0;
        double Now() override { return now; }
        double ElapsedMs(double stamp) override { return now - stamp; }
    } clock;
    viewer::CFramePacer pacer(&clock);
    // Until Calibrate has run, the interval reads 1.
    EXPECT_FLOAT_EQ(pacer.Interval(), 1.0f);
    // Frames of 10, 20, 30, 40, 50 ms after a first frame of 1000 ms that is not measured:
    // mean 30, x 1.5 = 45 -> 50 ms.
    std::vector<double> durations = {1000, 10, 20, 30, 40, 50};
    // frame both counts the callback's calls and indexes durations, so the check below also shows
    // that Calibrate renders exactly six frames.
    size_t frame = 0;
    const float measured = pacer.Calibrate([&] { clock.now += durations[frame++]; });
    EXPECT_EQ(frame, 6u);
    // Calibrate returns the measured value before stepping; StepInterval then turns 45 into 50
    // because 32 <= 45 < 49.
    EXPECT_FLOAT_EQ(measured, 45.0f);
    EXPECT_FLOAT_EQ(pacer.Interval(), 50.0f);
    // The motion scale is the interval over 30 ms, so at 50 ms each frame moves 5/3 as far as at
    // 30 ms.
    EXPECT_FLOAT_EQ(viewer::MotionScale(pacer.Interval()), 50.0f / 30.0f);

    // FrameImage hands out a reference to the pacer's own image: the same size gives the same
    // pixel buffer, and a new size gives an image of that size.
    QImage& image = pacer.FrameImage(97, 61);
    ASSERT_FALSE(image.isNull());
    const uchar* bits = image.constBits();
    EXPECT_EQ(pacer.FrameImage(97, 61).constBits(), bits);  // kept while the size stays
    EXPECT_EQ(pacer.FrameImage(61, 97).size(), QSize(61, 97));
}

// ---- history browser ----

class CFakeEntries : public IHistoryEntryReader {
public:
    // One fake entry: the day number the reader reports and the picture paths it lists.
    struct Entry {
        int day;
        QStringList images;
    };
    // Looked up by entry name; QMap::value gives a value-initialized Entry (day 0, no pictures)
    // for a name not in the map.
    QMap<QString, Entry> entries;
    int DayNumber(const QString& e) const override { return entries.value(e).day; }
    QStringList ImagePaths(const QString& e) const override { return entries.value(e).images; }
};

// The day number every Filter call here treats as today; an entry's age is kToday minus its day.
constexpr int kToday = 2460000;
// The day given to entry D, which the filter cases list as having no day: it passes even at
// daysBack 0.
constexpr int kNoDay = 134217727;

// Fills both kinds' full lists and returns the reader for them. The ages are 0 days (A, E, P1), 5
// (B), 40 (C) and 200 (P2). The caller must pass this same object to Filter.
CFakeEntries FilterEntries(CHistoryBrowserState& state) {
    CFakeEntries f;
    f.entries["A"] = {kToday, {"/photos/Beach.JPG"}};
    f.entries["B"] = {kToday - 5, {"/x/Mountain.png", "/x/mountain2.png"}};
    f.entries["C"] = {kToday - 40, {"/x/beach2.tif"}};
    f.entries["D"] = {kNoDay, {"/old/BEACH.png"}};
    f.entries["E"] = {kToday, {}};  // without pictures: never shown
    f.entries["P1"] = {kToday, {"/x/forest.png"}};  // its project file is /proj/beach.qtp
    f.entries["P2"] = {kToday - 200, {"/x/Beach3.png"}};
    state.Kind(CHistoryBrowserState::ePictures).all = {"A", "B", "C", "D", "E"};
    state.Kind(CHistoryBrowserState::eProjects).all = {"P1", "P2"};
    return f;
}

// Each case filters again on the same state, and the age bounds show in the columns: B at 5 days
// appears from daysBack 1, C at 40 from 3 and P2 at 200 from 4. A, D and P1 pass whenever there is
// no search.
TEST(HistoryBrowserState, FilterByDaysBackAndSearchInAnyCase) {
    CHistoryBrowserState state;
    const CFakeEntries entries = FilterEntries(state);
    struct Case {
        QString search;
        int daysBack;
        QStringList pictures, projects;
    } cases[] = {
        {"", 0, {"A", "D"}, {"P1"}},  // "heute": today's entries and those without a day
        {"", 1, {"A", "B", "D"}, {"P1"}},
        {"", 2, {"A", "B", "D"}, {"P1"}},
        {"", 3, {"A", "B", "C", "D"}, {"P1"}},
        {"", 4, {"A", "B", "C", "D"}, {"P1", "P2"}},
        {"", 5, {"A", "B", "C", "D"}, {"P1", "P2"}},
        {"bEaCh", 5, {"A", "C", "D"}, {"P2"}},  // projects by their pictures, not their own path
        {"mountain2", 5, {"B"}, {}},            // any of the entry's pictures
        {"nowhere", 5, {}, {}},
    };
    for (const Case& c : cases) {
        state.Filter(c.search, c.daysBack, kToday, entries);
        EXPECT_EQ(state.Kind(CHistoryBrowserState::ePictures).filtered, c.pictures) << c.search.toStdString() << c.daysBack;
        EXPECT_EQ(state.Kind(CHistoryBrowserState::eProjects).filtered, c.projects) << c.search.toStdString() << c.daysBack;
        // last is the index of the last filtered picture, so it is -1 for the empty result of
        // "nowhere" and 3 for four pictures.
        EXPECT_FLOAT_EQ(state.Kind(CHistoryBrowserState::ePictures).last, float(c.pictures.size() - 1));
    }
    // daysBack 6 sets no age limit at all.
    EXPECT_EQ(CHistoryBrowserState::MaxAge(6), CHistoryBrowserState::kAllDays);
}

// Ten pictures named 0 to 9, all from today, and three projects, filtered with no search. Every
// entry passes, so the picture positions run from 0 to 9.
struct HistoryNav : ::testing::Test {
    CHistoryBrowserState state;
    CFakeEntries entries;
    void SetUp() override {
        QStringList all;
        for (int i = 0; i < 10; ++i) {
            const QString name = QString::number(i);
            entries.entries[name] = {kToday, {"/p/" + name + ".png"}};
            all << name;
        }
        state.Kind(CHistoryBrowserState::ePictures).all = all;
        state.Kind(CHistoryBrowserState::eProjects).all = {"0", "1", "2"};
        state.Filter("", 5, kToday, entries);
    }
    // Target of whichever kind is shown; that is the pictures unless a test switches.
    float Target() const { return state.Shown().target; }
};

// After the filter the view targets the newest entry, 9, but shows 8.75 so the first frames glide
// in. Forward steps truncate the target plus the step; backward steps truncate the target plus
// 0.49 minus the step. Every result is clamped to 0 to 9, and a page is 3 entries.
TEST_F(HistoryNav, StartsAtTheNewestWithAGlideAndStepsPagesAndEnds) {
    EXPECT_FLOAT_EQ(state.Shown().shown, 8.75f);
    EXPECT_FLOAT_EQ(Target(), 9.0f);
    struct Step {
        // A pointer to a state command without arguments, called on state for each step.
        void (CHistoryBrowserState::*command)();
        float target;
    } steps[] = {
        {&CHistoryBrowserState::ToStart, 0}, {&CHistoryBrowserState::NextPage, 3},  // trunc(0 + 3)
        {&CHistoryBrowserState::ToNext, 4},  {&CHistoryBrowserState::PreviousPage, 1},  // trunc(1.49)
        {&CHistoryBrowserState::ToPrev, 0},  // trunc(0.49)
        {&CHistoryBrowserState::ToPrev, 0},  // trunc(-0.51) clamped
        {&CHistoryBrowserState::ToEnd, 9},   {&CHistoryBrowserState::NextPage, 9},  // 12 clamped
    };
    for (const Step& s : steps) {
        (state.*s.command)();
        EXPECT_FLOAT_EQ(Target(), s.target);
    }
    // One glide at 30 ms moves a tenth of the way: 8.75 - (8.75 - 9) * 0.1.
    state.Glide(30.0f);
    EXPECT_FLOAT_EQ(state.Shown().shown, 8.775f);
}

// 350 pixels of drag move the target by 1.25 entries. From 1.25, -700 pixels would reach -1.25 and
// is clamped to 0, and 700 then gives 2.5. Each kind keeps its own target: projects still stand at
// their newest, 2, and ToStart on them leaves the pictures at 2.5.
TEST_F(HistoryNav, DragMovesOnePointTwoFiveEntriesPer350PixelsAndKindsKeepTheirPositions) {
    state.ToStart();
    state.Drag(350);
    EXPECT_FLOAT_EQ(Target(), 1.25f);
    state.Drag(-700);
    EXPECT_FLOAT_EQ(Target(), 0.0f);  // clamped
    state.Drag(700);
    state.SetShownKind(CHistoryBrowserState::eProjects);
    EXPECT_FLOAT_EQ(Target(), 2.0f);
    state.ToStart();
    state.SetShownKind(CHistoryBrowserState::ePictures);
    EXPECT_FLOAT_EQ(Target(), 2.5f);
}

// ResetPressBand removes the band, so every press misses until SetPressBand gives the frame size.
// The band then spans y 818 to 873 inclusive, and the press x maps linearly from 0..width onto
// 0..last, clamped at both ends.
TEST_F(HistoryNav, PressJumpsOnlyInsideTheBandUnderTheBar) {
    state.ResetPressBand();
    EXPECT_FALSE(state.Press(863, 830));  // no band before the first frame
    state.SetPressBand(1727, 863);       // y0 = trunc(0.96 * 863) - 10 = 818, y1 = 873
    EXPECT_FALSE(state.Press(863, 817));
    EXPECT_FALSE(state.Press(863, 874));
    ASSERT_TRUE(state.Press(863, 818));
    // 863 of 1727 pixels is just under half of the 9 entries, about 4.4975.
    EXPECT_NEAR(Target(), 863.0 / 1727.0 * 9.0, 1e-5);
    ASSERT_TRUE(state.Press(-40, 873));
    EXPECT_FLOAT_EQ(Target(), 0.0f);
    ASSERT_TRUE(state.Press(5000, 873));
    EXPECT_FLOAT_EQ(Target(), 9.0f);
}

// AutoStep sets the target to (cos(2 pi phase) + 1) / 2 times the last index, so phase 0 is the
// newest entry and 0.5 the oldest. A 30 ms step advances the phase by 0.007 over the last index,
// here 9.
TEST_F(HistoryNav, AutomaticSweepsFromTheNewestEntry) {
    state.phase = 0.01f;
    state.AutoStep(30.0f);
    EXPECT_NEAR(Target(), (std::cos(2.0 * M_PI * 0.01) + 1.0) * 0.5 * 9.0, 1e-4);
    EXPECT_NEAR(state.phase, 0.01 + 0.007 / 9.0, 1e-7);
    state.phase = 0.5f;
    state.AutoStep(30.0f);
    EXPECT_NEAR(Target(), 0.0, 1e-5);  // the oldest at half a phase
    state.phase = 0.99999f;
    // From 0.99999 a 100 ms step crosses 1, and the phase starts again just above 0.
    state.AutoStep(100.0f);
    EXPECT_LT(state.phase, 0.01f);  // wrapped
}

// With no entries, last is -1 and shown is 0, and paging or pressing leaves the target at 0.
// HistoryBarCircleX gives -1 for zero or one entry; with ten entries, 4.5 of 9 lands halfway along
// 1716 pixels, plus one.
TEST(HistoryBrowserState, EmptyListsStayAtZeroAndHaveNoCircle) {
    CHistoryBrowserState state;
    CFakeEntries none;
    state.Filter("", 5, kToday, none);
    EXPECT_FLOAT_EQ(state.Shown().last, -1.0f);
    EXPECT_FLOAT_EQ(state.Shown().shown, 0.0f);
    state.NextPage();
    state.SetPressBand(1727, 863);
    state.Press(1000, 850);
    EXPECT_FLOAT_EQ(state.Shown().target, 0.0f);
    EXPECT_EQ(HistoryBarCircleX(1727, 0.0f, 0), -1);
    EXPECT_EQ(HistoryBarCircleX(1727, 0.0f, 1), -1);
    EXPECT_EQ(HistoryBarCircleX(1727, 4.5f, 10), 859);  // trunc(1716 * 4.5 / 9) + 1
}

// A repeated Filter keeps the position set by ToStart. After NotifyEntryAdded, the next Filter
// moves to the newest of A to D, index 3, and shows 2.75 so it glides in as at the start.
TEST(HistoryBrowserState, NewEntryMakesTheNextFilterJumpToTheNewest) {
    CHistoryBrowserState state;
    CFakeEntries entries = FilterEntries(state);
    state.Filter("", 5, kToday, entries);
    state.ToStart();
    state.Filter("", 5, kToday, entries);
    EXPECT_FLOAT_EQ(state.Shown().target, 0.0f);  // kept
    state.NotifyEntryAdded(false);
    state.Filter("", 5, kToday, entries);
    EXPECT_FLOAT_EQ(state.Shown().target, 3.0f);
    EXPECT_FLOAT_EQ(state.Shown().shown, 2.75f);
}

// The loader records each path it is asked for and fails for names starting with "bad". A repeated
// path, even a failed one, returns its slot without loading, so four Load calls cost two loads.
// Once all kSlots are taken, later loads reuse slots from 0 on and the old names are gone. Clear
// also forgets failures.
TEST(ThumbnailCache, ReusesSlotsAndNeverRetriesAFailedFile) {
    std::vector<QString> loads;
    CThumbnailCache cache([&](const QString& path) {
        loads.push_back(path);
        return path.startsWith("bad") ? QImage() : QImage(4, 3, QImage::Format_RGB32);
    });
    EXPECT_EQ(cache.Load("a"), 0);
    EXPECT_EQ(cache.Load("bad"), 1);
    EXPECT_EQ(cache.Load("a"), 0);
    EXPECT_EQ(cache.Load("bad"), 1);
    EXPECT_TRUE(cache.Image(1).isNull());
    EXPECT_EQ(loads.size(), 2u);
    // Fills slots 2 to kSlots - 1, so the cache is full.
    for (int i = 2; i < CThumbnailCache::kSlots; ++i) EXPECT_EQ(cache.Load(QString::number(i)), i);
    EXPECT_EQ(cache.Load("x"), 0);  // full: the next slot to reuse, from 0 on
    EXPECT_EQ(cache.Load("y"), 1);
    EXPECT_EQ(cache.Find("a"), -1);
    EXPECT_EQ(cache.Find("y"), 1);
    cache.Clear();
    EXPECT_EQ(cache.Find("y"), -1);
    const size_t before = loads.size();
    EXPECT_EQ(cache.Load("bad"), 0);
    EXPECT_EQ(loads.size(), before + 1);  // cleared: tried again
}

TEST(HistoryBrowserState, RowGeometryInTheCentreAndAtTheEdges) {
    // Centre slot, 240 x 180 thumbnail (4:3, aspect factor 1): a = 1, x = 863.5,
    // y = 431.5 + 0.15 * 863 = 560.95, scale = 2.59 * 1727 / 3000 = 1.490977.
    const SHistorySlot c = HistorySlot(1727, 863, 3.0f, 0, 240, 180);
    EXPECT_DOUBLE_EQ(c.a, 1.0);
    // sw and sh are the thumbnail size times the scale, truncated: 240 x 1.490977 = 357.8 and 180
    // x 1.490977 = 268.4.
    EXPECT_EQ(c.sw, 357);
    EXPECT_EQ(c.sh, 268);
    EXPECT_EQ(c.left, 685);  // trunc(863.5 - 178.5)
    EXPECT_EQ(c.top, 292);   // trunc(560.95 - 268)
    EXPECT_EQ(c.mirrorTop, 600);  // trunc(40 + 560.95)
    EXPECT_FLOAT_EQ(c.opacity, 0.75f);
    // Left and top are inside and the right edge, 685 + 357 = 1042, is outside; the bottom edge is
    // at 560, so y 559 is inside and 560 is not.
    EXPECT_TRUE(c.Contains(685, 292));
    EXPECT_TRUE(c.Contains(1041, 559));
    EXPECT_FALSE(c.Contains(684, 300));
    EXPECT_FALSE(c.Contains(1042, 300));
    EXPECT_FALSE(c.Contains(900, 560));
    // Three slot widths out the weight reaches 0: nothing drawn, nothing hit.
    const SHistorySlot edge = HistorySlot(1727, 863, 3.0f, 3, 240, 180);
    EXPECT_NEAR(edge.a, 0.0, 1e-9);
    EXPECT_EQ(edge.sw, 0);
    EXPECT_FALSE(edge.Contains(int(edge.x), int(edge.y) - 1));
    // Halfway between two entries both neighbours are the same size.
    const SHistorySlot l = HistorySlot(1727, 863, 3.5f, 0, 240, 180), r = HistorySlot(1727, 863, 3.5f, 1, 240, 180);
    EXPECT_EQ(l.sw, r.sw);
    // The two slots mirror each other about the centre x, 863.5, so their x values add up to the
    // width.
    EXPECT_NEAR(l.x + r.x, 1727.0, 1e-9);
}

// Without a project path the line is the first picture plus the count of the others; with one,
// only that path. 123 characters fit as they are, while a 130-character path keeps 59 at each end
// around " ... ".
TEST(HistoryBrowserState, PathLineShortenedInTheMiddle) {
    EXPECT_EQ(HistoryPathLine("", {"/a.png", "/b.png", "/c.png"}, 1727), "/a.png (+2)");
    EXPECT_EQ(HistoryPathLine("/p.qtp", {"/a.png", "/b.png"}, 1727), "/p.qtp");
    // 1727 / 14 = 123 characters at most; longer keeps 1727 / 28 - 2 = 59 at each end.
    const QString longPath = QString(60, 'a') + QString(10, 'm') + QString(60, 'z');
    EXPECT_EQ(HistoryPathLine(longPath, {}, 1727), QString(59, 'a') + " ... " + QString(59, 'z'));
    EXPECT_EQ(HistoryPathLine(QString(123, 'q'), {}, 1727), QString(123, 'q'));
}

// ---- panorama ----

TEST(PanoramaState, AfterResetItDriftsSettlesThenSkipsFrames) {
    // Reset leaves yaw at -1.57 with a drift of 0.003 per 30 ms. After one step the yaw has moved
    // by 0.003, the speed has decayed by 0.95 to 0.00285 and the zoom stands at 1.27. Step returns
    // false once the motion has settled, and a skipped frame changes nothing.
    SPanoramaState s;
    s.Reset();
    ASSERT_TRUE(s.Step(30.0f));
    EXPECT_FLOAT_EQ(s.yaw, -1.567f);
    EXPECT_FLOAT_EQ(s.yawSpeed, 0.00285f);
    EXPECT_FLOAT_EQ(s.zoom, 1.27f);
    // The speed falls below 0.0001 after 67 frames (0.003 * 0.95^67 = 0.000096) and the zoom
    // is within 0.01 long before: the 68th frame is skipped.
    int frames = 1;
    while (s.Step(30.0f) && frames < 1000) ++frames;
    EXPECT_EQ(frames, 67);
    // The yaw has taken the sum of 67 decaying steps, 0.003 x (1 - 0.95^67) / 0.05, about 0.058.
    EXPECT_NEAR(s.yaw, -1.57 + 0.003 * (1.0 - std::pow(0.95, 67)) / 0.05, 1e-4);
    const float yaw = s.yaw;
    EXPECT_FALSE(s.Step(30.0f));
    EXPECT_EQ(s.yaw, yaw);
    // Motion per frame follows the interval: at 60 ms a frame moves twice as far.
    s.Reset();
    s.Step(60.0f);
    // -1.57 + 2 x 0.003.
    EXPECT_FLOAT_EQ(s.yaw, -1.564f);
}

TEST(PanoramaState, VerticalStopsAtHalfPiAndInvertFlipsTheDrag) {
    // Drag turns automatic off, and 150 horizontal pixels give a yaw speed of 0.01 at zoom 1. The
    // large upward drag would carry the pitch past pi/2 in one step, so the pitch stops there and
    // its speed drops to 0. With both inversions the same drag gives the opposite yaw speed and
    // ends at -pi/2.
    SPanoramaState s;
    s.zoom = s.zoomTarget = 1.0f;
    s.automatic = true;
    s.Drag(150, -75000);  // 10 radians per 30 ms upwards
    EXPECT_FALSE(s.automatic);
    EXPECT_FLOAT_EQ(s.yawSpeed, 0.01f);
    s.Step(30.0f);
    EXPECT_FLOAT_EQ(s.pitch, SPanoramaState::kHalfPi);
    EXPECT_EQ(s.pitchSpeed, 0.0f);
    s.invertVertical = s.invertHorizontal = true;
    s.Drag(150, -75000);
    EXPECT_FLOAT_EQ(s.yawSpeed, -0.01f);
    s.Step(30.0f);
    EXPECT_FLOAT_EQ(s.pitch, -SPanoramaState::kHalfPi);
    s.zoom = 4.0f;  // speeds fall with the square root of the zoom
    s.invertHorizontal = false;
    s.Drag(150, 0);
    EXPECT_FLOAT_EQ(s.yawSpeed, 0.005f);
}

TEST(PanoramaState, WheelTargetStaysWithinHalfToFive) {
    // One notch of 120 moves the zoom target 0.48 from the current zoom, and every result is
    // clamped to 0.5 to 5, so 0.5 - 0.48 stays at 0.5. Each wheel also turns automatic off.
    const std::tuple<float, int, float> cases[] = {
        {1.0f, 120, 1.48f}, {1.0f, -120, 0.52f}, {2.0f, 120000, 5.0f}, {2.0f, -120000, 0.5f}, {0.5f, -120, 0.5f}};
    for (const auto& [zoom, delta, target] : cases) {
        SPanoramaState s;
        s.zoom = zoom;
        s.automatic = true;
        s.Wheel(delta);
        EXPECT_FLOAT_EQ(s.zoomTarget, target) << zoom << " " << delta;
        EXPECT_FALSE(s.automatic);
    }
}

TEST(PanoramaState, AutomaticStopsTheDriftAndFollowsItsFigure) {
    // SetAutomatic(true) zeroes the yaw speed and sets the zoom target back to 1, even from 3. One
    // 30 ms step then puts yaw and pitch on sums of sines and cosines, and Step keeps reporting
    // motion.
    SPanoramaState s;
    s.zoomTarget = 3.0f;
    s.SetAutomatic(true);
    EXPECT_EQ(s.yawSpeed, 0.0f);
    EXPECT_EQ(s.zoomTarget, 1.0f);
    s.Step(30.0f);
    const double g = 2 * 1.3, m = 2 * 1.2, pi = 3.14159265;
    EXPECT_NEAR(s.yaw, std::cos(g * 0.000179) * pi * 0.7721 + std::sin(g * 0.000473) * pi, 1e-5);
    EXPECT_NEAR(s.pitch, std::sin(m * 0.0017) * 0.12 + std::cos(m * 0.0037) * 0.12, 1e-6);
    for (int i = 0; i < 500; ++i) EXPECT_TRUE(s.Step(30.0f));  // never settles
}

// ---- variants browser ----

TEST(VariantBrowserState, GridForCountAndOrientation) {
    // Each case gives the count, the orientation and the expected columns and rows. 171 fills 19 x
    // 9 exactly, 172 takes 20 x 9 = 180 cells, and a count of 0 still gets a 1 x 1 grid.
    struct Case {
        int n;
        bool portrait;
        int columns, rows;
    } cases[] = {{172, false, 20, 9}, {171, false, 19, 9}, {181, false, 21, 10}, {3, false, 2, 2},
                 {3, true, 3, 1},     {2, true, 2, 1},     {1, false, 1, 1},    {0, false, 1, 1},
                 {450, false, 30, 15}, {451, false, 32, 16}, {512, false, 32, 16}, {481, true, 42, 13},
                 {5, true, 4, 2},     {4, true, 4, 1},     {13, false, 5, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(CVariantBrowserState::Grid(c.n, c.portrait), QSize(c.columns, c.rows)) << c.n << " " << c.portrait;
    // Every count up to 512 gets enough cells.
    for (bool portrait : {false, true})
        for (int n = 1; n <= 512; ++n) {
            const QSize g = CVariantBrowserState::Grid(n, portrait);
            EXPECT_GE(g.width() * g.height(), n) << n << " " << portrait;
        }
}

TEST(VariantBrowserState, TilesAreCopiedCountedAndClearedBetweenUses) {
    // SetTileCount clamps 600 to 512, and the calls with index 512 and with a null buffer leave
    // tile 0 without a picture.
    CVariantBrowserState s;
    s.SetTileCount(600);
    EXPECT_EQ(s.tileCount, 512);
    std::vector<uint8_t> rgb(5 * 3 * 3, 7);
    s.SetTileImage(rgb.data(), 512, 5, 3);
    s.SetTileImage(nullptr, 0, 5, 3);
    EXPECT_TRUE(s.tiles[0].image.isNull());
    // The image is copied from the 5 x 3 RGB bytes, so it keeps the grey 7 after the buffer is
    // overwritten and freed; a new picture starts at growth 0.05.
    s.SetTileImage(rgb.data(), 0, 5, 3);
    rgb.assign(rgb.size(), 200);  // the caller's buffer changes or goes away
    rgb.clear();
    rgb.shrink_to_fit();
    ASSERT_EQ(s.tiles[0].image.size(), QSize(5, 3));
    EXPECT_EQ(s.tiles[0].image.pixel(4, 2), qRgb(7, 7, 7));
    EXPECT_FLOAT_EQ(s.tiles[0].growth, 0.05f);
    s.ClearTiles();
    EXPECT_TRUE(s.tiles[0].image.isNull());
    // Tiles past the count sit at level 0.5, which calcView needs exceeded before it draws a tile.
    s.SetTileCount(3);
    EXPECT_EQ(s.UsedTiles(), 3);
    EXPECT_FLOAT_EQ(s.tiles[3].level, 0.5f);
    EXPECT_FALSE(s.Portrait());  // no tile with data: landscape
    // Tile 1 is 2 wide and 4 high, so the set now counts as portrait.
    std::vector<uint8_t> tall(2 * 4 * 3, 1);
    s.SetTileImage(tall.data(), 1, 2, 4);
    EXPECT_TRUE(s.Portrait());
}

TEST(VariantBrowserState, ZoomPanAndMarksStayInTheirLimits) {
    CVariantBrowserState s;
    // In a 2 x 2 grid the centre keeps half a cell, 0.25, from each edge.
    s.SetTileCount(4);
    s.ChooseGrid();  // 2 x 2: half cells 0.25
    s.Wheel(120, 16.66f);
    // The wheel adds interval x delta x 0.0001 to the zoom target, here 16.66 x 120 x 0.0001 =
    // 0.19992. Larger sums are clamped to 1 to 2.2.
    EXPECT_FLOAT_EQ(s.zoomTarget, 1.0f + 16.66f * 120 * 0.0001f);
    s.Wheel(100000, 16.66f);
    EXPECT_FLOAT_EQ(s.zoomTarget, 2.2f);
    s.Wheel(-100000, 16.66f);
    EXPECT_FLOAT_EQ(s.zoomTarget, 1.0f);
    s.ZoomIn();  // (2.2 - 1) x 0.5
    EXPECT_FLOAT_EQ(s.zoomTarget, 1.6f);
    // A huge drag reaches only the clamped centre, 0.25 and 0.75, and MoveX moves by one cell,
    // 0.5, within the same bounds.
    s.Drag(100000, -100000, 1727, 863);
    EXPECT_FLOAT_EQ(s.centreTargetX, 0.25f);
    EXPECT_FLOAT_EQ(s.centreTargetY, 0.75f);
    s.MoveX(-1);
    EXPECT_FLOAT_EQ(s.centreTargetX, 0.25f);
    s.MoveX(1);
    EXPECT_FLOAT_EQ(s.centreTargetX, 0.75f);
    s.ToStart();
    EXPECT_FLOAT_EQ(s.zoomTarget, 1.0f);
    EXPECT_FLOAT_EQ(s.centreTargetX, 0.5f);

    // Marks: the last opaque tile cannot be marked.
    s.SetTileCount(2);
    // ToggleMark on a full tile drops its level to 99.999. Tile 1 is then the last tile at 100 and
    // refuses, and toggling tile 0 again restores 100.
    s.hovered = 0;
    s.ToggleMark();
    EXPECT_FLOAT_EQ(s.tiles[0].level, 99.999f);
    s.hovered = 1;
    s.ToggleMark();
    EXPECT_FLOAT_EQ(s.tiles[1].level, 100.0f);
    s.hovered = 0;
    s.ToggleMark();
    EXPECT_FLOAT_EQ(s.tiles[0].level, 100.0f);
    // RelaxLevel maps 99.999 to about 92.4991 and 20 to 18.
    EXPECT_NEAR(CVariantBrowserState::RelaxLevel(99.999f), 92.4991, 1e-4);
    EXPECT_FLOAT_EQ(CVariantBrowserState::RelaxLevel(20.0f), 18.0f);

    // Clicks, drags and the choice.
    EXPECT_TRUE(CVariantBrowserState::IsClick(100, 100, 104, 96));
    EXPECT_FALSE(CVariantBrowserState::IsClick(100, 100, 105, 100));
    // With nothing hovered, Select fails and ReferenceClick keeps reference 0. With tile 1
    // hovered, both act on tile 1, and Select records it as chosen.
    s.hovered = -1;
    EXPECT_FALSE(s.Select());  // a double click on the background
    s.ReferenceClick();
    EXPECT_EQ(s.reference, 0);
    s.hovered = 1;
    s.ReferenceClick();
    EXPECT_EQ(s.reference, 1);
    EXPECT_TRUE(s.Select());
    EXPECT_EQ(s.chosen, 1);
}

TEST(VariantBrowserState, TilePlacementGrowthAndMaximumZoom) {
    // Four 200 x 100 tiles in a 2 x 2 grid on a 1727 x 863 view. The first cell's centre lies at a
    // quarter of each side, 431.75 and 215.75, and maxZoom comes to 1 / 4.31 / 0.95, about 0.2442.
    CVariantBrowserState s;
    std::vector<uint8_t> rgb(200 * 100 * 3, 50);
    for (int i = 0; i < 4; ++i) s.SetTileImage(rgb.data(), i, 200, 100);
    s.SetTileCount(4);
    s.ResetView();
    s.ChooseGrid();
    // Cells of 863 x 431 pixels: s = min(863 / 200, 431 / 100) = 4.31; never above pixel size.
    SVariantTileRect r = s.PlaceTile(0, 0, 1727, 863, 16.66f);
    EXPECT_DOUBLE_EQ(r.X, 431.75);
    EXPECT_DOUBLE_EQ(r.Y, 215.75);
    EXPECT_NEAR(s.maxZoom, 1.0 / 4.31 / 0.95, 1e-6);
    // A new tile starts at 0.05 and one 16.66 ms frame adds 16.66 x 0.002, so growth is 0.08332
    // and the drawn width int(200 x growth) is 16.
    EXPECT_NEAR(r.growth, 0.05 + 16.66 * 0.002, 1e-6);
    EXPECT_EQ(r.dw, int(200 * r.growth));
    // The first tile is full size after 475 ms of frames.
    for (int f = 0; f < 30; ++f) r = s.PlaceTile(0, 0, 1727, 863, 16.66f);
    // Thirty more frames would pass 1, so growth is clamped there: left = trunc(431.75 - 100) =
    // 331, and Right is exclusive at 531.
    EXPECT_FLOAT_EQ(r.growth, 1.0f);
    EXPECT_EQ(r.dw, 200);
    EXPECT_EQ(r.left, 331);
    EXPECT_EQ(r.Right(), 531);
    EXPECT_TRUE(r.Contains(331, 215));
    EXPECT_FALSE(r.Contains(531, 215));
    // The last tile grows slower: ((4 - 3) / 4)^0.2 of the first one's speed.
    const SVariantTileRect last = s.PlaceTile(3, 3, 1727, 863, 16.66f);
    EXPECT_NEAR(last.growth, 0.05 + std::pow(0.25, 0.2) * 16.66 * 0.002, 1e-6);
}

// ---- sequence player ----

TEST(SequenceState, SpeedRangesForTwoAndThreePictures) {
    // The range and default grow with the count: 0.2 to 5 at two pictures, 0.24 to 6 at three and
    // 1 to 200 at a hundred. SpeedToRel and RelToSpeed convert linearly and undo each other.
    struct Case {
        int count;
        float lo, hi, def;
    } cases[] = {{2, 0.2f, 5.0f, 0.8f}, {3, 0.24f, 6.0f, 1.2f}, {100, 1.0f, 200.0f, 40.0f}};
    for (const Case& c : cases) {
        CSequenceState s;
        s.Prepare(c.count);
        EXPECT_FLOAT_EQ(s.state.m_fSpeedMin, c.lo);
        EXPECT_FLOAT_EQ(s.state.m_fSpeedMax, c.hi);
        EXPECT_FLOAT_EQ(s.state.m_fSpeedDefault, c.def);
        EXPECT_FLOAT_EQ(s.state.m_fSpeed, c.def);  // speed 0 takes the default
        EXPECT_NEAR(s.RelToSpeed(s.SpeedToRel(c.def)), c.def, 1e-5);
    }
    CSequenceState s;
    s.Prepare(2);
    // (0.8 - 0.2) / (5 - 0.2); values outside the range clamp to 0 and 1.
    EXPECT_FLOAT_EQ(s.SpeedToRel(0.8f), 0.125f);  // 0.6 / 4.8
    EXPECT_FLOAT_EQ(s.SpeedToRel(99.0f), 1.0f);
    EXPECT_FLOAT_EQ(s.RelToSpeed(-1.0f), 0.2f);
}

TEST(SequenceState, FramePairsAlongTheSeries) {
    // The position is spread over steps of 1/256 of a pair, 511 steps for three pictures. Index
    // 509 gives factor 254/256 in the second pair, 510 the end of that pair at 1, and 255 its
    // start.
    struct Case {
        int count;
        float position;
        int first, second;
        float factor;
    } cases[] = {
        {2, 0.0f, 0, 1, 0.0f},   {2, 0.5f, 0, 1, 128.0f / 256},  {2, 1.0f, 0, 1, 1.0f},
        {3, 510.5f / 511, 1, 2, 1.0f},  // index 510: already the last pair at factor 1
        {3, 509.5f / 511, 1, 2, 254.0f / 256}, {3, 0.5f, 1, 2, 0.0f},  // index 255: the second pair starts
    };
    for (const Case& c : cases) {
        CSequenceState s;
        s.Prepare(c.count);
        s.state.m_fPosition = c.position;
        s.UpdateFramePair();
        EXPECT_EQ(s.pair.m_iFirst, c.first) << c.count << " " << c.position;
        EXPECT_EQ(s.pair.m_iSecond, c.second) << c.count << " " << c.position;
        EXPECT_FLOAT_EQ(s.pair.m_fFactor, c.factor) << c.count << " " << c.position;
    }
    CSequenceState s;
    s.Prepare(3);
    EXPECT_EQ(s.pair.m_uSteps, 511u);
    // The rate is one over the count times 0.001, here a third of 0.001.
    EXPECT_FLOAT_EQ(s.pair.m_fRate, 1.0f / 3 * 0.001f);
}

TEST(SequenceState, WrapPingPongAndRebuildEvery50Ms) {
    // Each case plays 10 ms at speed 5 on two pictures, whose rate is 0.0005. Mode 1 wraps past
    // the end to 0, mode 2 wraps past the start to 1, and mode 0 clamps at either end and turns
    // the direction.
    struct Case {
        int mode;
        float start, direction;
        float position, directionAfter;
    } cases[] = {
        {1, 0.99f, 1, 0.0f, 1},   // forward wraps to the start
        {2, 0.01f, -1, 1.0f, -1},  // backward wraps to the end
        {0, 0.99f, 1, 1.0f, -1},  // ping-pong turns at the end, clamped
        {0, 0.01f, -1, 0.0f, 1},
        {0, 0.5f, 1, 0.525f, 1},  // 0.5 + 0.0005 x 5 x 10
    };
    for (const Case& c : cases) {
        CSequenceState s;
        s.Prepare(2);
        s.state.m_fSpeed = 5.0f;
        s.state.m_fDirection = c.direction;
        s.SetMode(c.mode);
        s.state.m_fPosition = c.start;
        s.playing = true;
        s.Tick(10.0f, false);
        EXPECT_FLOAT_EQ(s.state.m_fPosition, c.position) << c.mode << " " << c.start;
        EXPECT_FLOAT_EQ(s.state.m_fDirection, c.directionAfter) << c.mode << " " << c.start;
    }
    // Tick returns whether a rebuild is due, once per 50 ms of accumulated time; during a drag the
    // position stays still.
    CSequenceState s;
    s.Prepare(2);
    s.playing = true;
    s.state.m_fPosition = 0.3f;
    int rebuilds = 0;
    for (int i = 0; i < 10; ++i) rebuilds += s.Tick(10.0f, true);
    EXPECT_EQ(rebuilds, 2);                       // at 50 and 100 ms
    EXPECT_FLOAT_EQ(s.state.m_fPosition, 0.3f);  // a drag holds the position
    // After 100 ms the counter is back at 0, so 120 ms is due at once and leaves 70 ms counted.
    EXPECT_TRUE(s.Tick(120.0f, false));
    EXPECT_FLOAT_EQ(s.refreshMs, 70.0f);
}

TEST(SequenceState, DefaultsAndOnePicture) {
    // Default makes IsDefault true again but keeps the direction at -1. IsDefault allows about
    // 0.01 off the weight 0.75 and 1 % of the speed range, here 0.048.
    CSequenceState s;
    s.Prepare(2);
    s.SetMode(2);
    s.state.m_fWeight = 0.3f;
    EXPECT_FALSE(s.IsDefault());
    s.Default();
    EXPECT_TRUE(s.IsDefault());
    EXPECT_FLOAT_EQ(s.state.m_fDirection, -1.0f);  // keeps its sign
    s.state.m_fWeight = 0.7599f;
    EXPECT_TRUE(s.IsDefault());
    s.state.m_fWeight = 0.762f;
    EXPECT_FALSE(s.IsDefault());
    s.state.m_fWeight = 0.75f;
    s.state.m_fSpeed = 0.8f + 0.04f;  // within 1 % of the range 4.8
    EXPECT_TRUE(s.IsDefault());
    s.state.m_fSpeed = 0.8f + 0.06f;
    EXPECT_FALSE(s.IsDefault());

    // With one picture there is no valid pair, SetPositionRel leaves the position at 0, and
    // ResetState gives a speed maximum of 500.
    CSequenceState one;
    one.Prepare(1);
    EXPECT_FALSE(one.PairValid());
    one.SetPositionRel(0.7f);
    EXPECT_EQ(one.state.m_fPosition, 0.0f);
    one.ResetState();
    EXPECT_FLOAT_EQ(one.state.m_fSpeedMax, 500.0f);
}

}  // namespace
