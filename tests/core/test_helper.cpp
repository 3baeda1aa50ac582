/*
 * Checks the Helper utilities. These cover growing image buffers that keep their largest storage
 * and log each allocation and release to stdout, checkerboard fills, and numeric helpers for
 * wrapping, rounding, interpolation and geometry. They also cover ranged value records that clamp
 * each edge to its own bounds, text and pixel conversion helpers, and CopyPath for files and
 * folder trees. Buffer tests capture stdout around Create and Destroy so the log lines can be
 * compared or, when not of interest, swallowed. The CopyPath tests run inside a fresh temporary
 * folder per test, whose paths come from the fixture's P.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <cmath>
#include <new>
#include <string>

#include "engine/core/Helper.h"
#include "engine/core/HelperBuffers.h"

namespace {

using namespace Helper;

// --- Buffers ---------------------------------------------------------------------------------

TEST(HelperBuffers, CreateKeepsLargerStorageAndStoresTheNewSize) {
    // Three 16-bit channels per pixel: 100 x 100 gives 30000 elements, logged as 60000 bytes, and
    // the ON_CREATE policy zeroes them.
    CRGB48Buffer b;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(b.Create(QSize(100, 100), eCP_ON_CREATE));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::tCreate() -> Size: 60000 - Clear policy: eCP_ON_CREATE\n");
    uint16_t* data = b.GetData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[0], 0);
    EXPECT_EQ(data[29999], 0);
    data[5] = 77;

    testing::internal::CaptureStdout();
    // A smaller size reuses the storage: Create returns false, logs nothing, keeps the data and
    // element count, and updates only width and height.
    EXPECT_FALSE(b.Create(QSize(50, 50), eCP_NO_CLEAR));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(b.GetElementCount(), 30000u);
    EXPECT_EQ(b.GetWidth(), 50);
    EXPECT_EQ(b.GetHeight(), 50);
    EXPECT_EQ(b.GetData(), data);
    EXPECT_EQ(data[5], 77);  // not cleared
    EXPECT_EQ(b.GetClearPolicy(), eCP_ON_CREATE);  // the policy argument is ignored

    testing::internal::CaptureStdout();
    // Growing frees the old block first, logged with its old byte size, then allocates 200 x 100 x
    // 3 elements; here the new policy is taken, so the buffer is not cleared.
    EXPECT_TRUE(b.Create(QSize(200, 100), eCP_NO_CLEAR));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::Destroy() -> Size: 60000\n"
              "CGrowingBuffer::tCreate() -> Size: 120000 - Clear policy: eCP_NO_CLEAR\n");
    EXPECT_EQ(b.GetElementCount(), 60000u);
    EXPECT_FALSE(b.IsCleared());
    // Swallows Destroy's log line so it does not reach the test output.
    testing::internal::CaptureStdout();
    b.Destroy();
    testing::internal::GetCapturedStdout();
}

// The element count is the pixel count for both classes, while the logged byte size shows 2 bytes
// per element for CMono16Buffer and 4 for CARGB32Buffer.
TEST(HelperBuffers, ElementCountsPerClass) {
    testing::internal::CaptureStdout();
    CMono16Buffer m;
    CARGB32Buffer a;
    m.Create(QSize(7, 3));
    a.Create(QSize(7, 3));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.GetElementCount(), 21u);
    EXPECT_EQ(a.GetElementCount(), 21u);
    EXPECT_EQ(out,
              "CGrowingBuffer::tCreate() -> Size: 42 - Clear policy: eCP_ON_CREATE\n"
              "CGrowingBuffer::tCreate() -> Size: 84 - Clear policy: eCP_ON_CREATE\n");
    testing::internal::CaptureStdout();
    m.Destroy();
    a.Destroy();
    testing::internal::GetCapturedStdout();
}

TEST(HelperBuffers, CreateRejectsEmptySizes) {
    testing::internal::CaptureStdout();
    CRGB48Buffer b;
    b.Create(QSize(4, 4));
    // Each zero or negative dimension throws and leaves the previous 4 x 4 buffer (48 elements) in
    // place.
    for (QSize size : {QSize(0, 10), QSize(10, 0), QSize(-3, 5), QSize(5, -1)}) {
        EXPECT_THROW(b.Create(size, eCP_NO_CLEAR), CExceptionInvalidParameter)
            << size.width() << "x" << size.height();
        EXPECT_EQ(b.GetWidth(), 4);
        EXPECT_EQ(b.GetElementCount(), 48u);
    }
    b.Destroy();
    testing::internal::GetCapturedStdout();
}

TEST(HelperBuffers, ImpossibleCountThrowsAllocationFailure) {
    testing::internal::CaptureStdout();
    CGrowingBuffer<uint32_t> g;
    // SIZE_MAX / 2 elements of 4 bytes cannot be allocated; std::bad_alloc escapes and the buffer
    // stays empty.
    EXPECT_THROW(g.tCreate(SIZE_MAX / 2, eCP_ON_CREATE), std::bad_alloc);
    EXPECT_EQ(g.GetData(), nullptr);
    EXPECT_EQ(g.GetElementCount(), 0u);
    testing::internal::GetCapturedStdout();
}

TEST(HelperBuffers, FirstUseClear) {
    CMono16Buffer b;
    testing::internal::CaptureStdout();
    // ON_FIRST_USE defers zeroing to the first GetData call.
    b.Create(QSize(10, 10), eCP_ON_FIRST_USE);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(b.IsCleared());
    testing::internal::CaptureStdout();
    uint16_t* d = b.GetData();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(b.IsCleared());
    for (int i = 0; i < 100; ++i) ASSERT_EQ(d[i], 0);
    d[3] = 9;
    // Later calls neither clear again nor log, so the written 9 survives.
    testing::internal::CaptureStdout();
    EXPECT_EQ(b.GetData(), d);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(d[3], 9);
    testing::internal::CaptureStdout();
    b.Destroy();
    testing::internal::GetCapturedStdout();
}

TEST(HelperBuffers, DestroyLogsOnlyWithStorage) {
    CRGB48Buffer b;
    testing::internal::CaptureStdout();
    // Destroy on a buffer without storage is silent.
    b.Destroy();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(b.GetData(), nullptr);

    testing::internal::CaptureStdout();
    b.Create(QSize(10, 1), eCP_NO_CLEAR);
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    b.Destroy();
    // 10 x 1 pixels x 3 channels x 2 bytes = 60 bytes.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CGrowingBuffer::Destroy() -> Size: 60\n");
    EXPECT_EQ(b.GetWidth(), 0);
    EXPECT_EQ(b.GetHeight(), 0);
    EXPECT_EQ(b.GetElementCount(), 0u);
    // Destroy also returns the clear policy to its default.
    EXPECT_EQ(b.GetClearPolicy(), eCP_ON_CREATE);
}

TEST(HelperBuffers, ExceptionTexts) {
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "Invalid parameter detected");
    EXPECT_STREQ(CExceptionInvalidImageMetric().what(), "Invalid image metric detected");
    EXPECT_STREQ(CExceptionIOFailure().what(), "Failure during IO process detected");
    // The last check reads what() through a std::exception reference rather than the derived type.
    const std::exception& e = CExceptionIOFailure();
    EXPECT_STREQ(e.what(), "Failure during IO process detected");
}

TEST(HelperBuffers, Checkerboard) {
    CRGB48Buffer b;
    testing::internal::CaptureStdout();
    // Without storage there is nothing to draw, so SetCheckerboard returns false.
    EXPECT_FALSE(b.SetCheckerboard());  // no image
    b.Create(QSize(100, 40));
    EXPECT_TRUE(b.SetCheckerboard());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CRGB48Buffer::SetCheckerboard()\n"), std::string::npos);
    const uint16_t* d = b.GetData();
    // Reads the first channel of pixel (x, y) in a 100-pixel-wide RGB48 image.
    auto at = [&](int x, int y) { return d[size_t(y * 100 + x) * 3]; };
    // Squares of 16 pixels (100 / 24 is below 16); odd squares in even rows, even in odd rows.
    struct Case { int x, y; uint16_t v; };
    for (Case c : {Case{0, 0, 0x5858}, {15, 15, 0x5858}, {16, 0, 0xA8A8}, {31, 15, 0xA8A8},
                   {32, 0, 0x5858}, {0, 16, 0xA8A8}, {16, 16, 0x5858}, {95, 39, 0xA8A8},
                   {99, 39, 0x5858}})
        EXPECT_EQ(at(c.x, c.y), c.v) << c.x << "," << c.y;
    EXPECT_EQ(d[(16 * 3) + 1], 0xA8A8);  // green and blue alike
    EXPECT_EQ(d[(16 * 3) + 2], 0xA8A8);
    testing::internal::CaptureStdout();
    b.Destroy();
    testing::internal::GetCapturedStdout();

    uint32_t px[4];
    // A zero fourth argument or a null pixel pointer makes DrawCheckerboard return false.
    EXPECT_FALSE(DrawCheckerboard(px, 2, 2, 0, 1, 2));
    EXPECT_FALSE(DrawCheckerboard(nullptr, 2, 2, 4, 1, 2));
}

// --- Numbers ---------------------------------------------------------------------------------

TEST(HelperNumbers, Wrap) {
    // With the flag set the range is half-open, so 360 and 720 map to 0; with it cleared, the
    // upper bound 360 is kept. An empty range 10..10 returns 10.
    struct Case { float v, lo, hi; bool flag; float result; };
    for (Case c : {Case{370, 0, 360, true, 10}, {360, 0, 360, true, 0}, {360, 0, 360, false, 360},
                   {-30, 0, 360, true, 330}, {720, 0, 360, true, 0}, {-720, 0, 360, true, 0},
                   {5, 10, 10, true, 10}, {0.25f, 0, 1, true, 0.25f}})
        EXPECT_FLOAT_EQ(Wrap(c.v, c.lo, c.hi, c.flag), c.result) << c.v << " " << c.lo << ".." << c.hi;
    // NormalizeAngle wraps into 0..360, with 360 itself becoming 0.
    EXPECT_FLOAT_EQ(NormalizeAngle(-90), 270);
    EXPECT_FLOAT_EQ(NormalizeAngle(360), 0);
}

TEST(HelperNumbers, WrapInt) {
    // Both bounds are inclusive, giving a period of 10 for 1..10: 12 becomes 2, 0 becomes 10, -15
    // becomes 5. A reversed range returns the value unchanged, and the full int range must not
    // overflow.
    struct Case { int v, lo, hi, result; };
    for (Case c : {Case{12, 1, 10, 2}, {0, 1, 10, 10}, {-15, 1, 10, 5}, {10, 1, 10, 10},
                   {25, 1, 10, 5}, {5, 10, 1, 5}, {INT_MAX, INT_MIN, INT_MAX, INT_MAX}})
        EXPECT_EQ(WrapInt(c.v, c.lo, c.hi), c.result) << c.v << " " << c.lo << ".." << c.hi;
}

TEST(HelperNumbers, Rounding) {
    // Halves round away from zero: -1.25 to one decimal is -1.3, and ±2.5 to none is ±3. Nine
    // decimals returns the float unchanged.
    EXPECT_FLOAT_EQ(RoundToDecimals(1.2345f, 2), 1.23f);
    EXPECT_FLOAT_EQ(RoundToDecimals(-1.25f, 1), -1.3f);
    EXPECT_EQ(RoundToDecimals(1.23456789f, 9), 1.23456789f);
    EXPECT_EQ(RoundToDecimals(2.5f, 0), 3.0f);
    EXPECT_EQ(RoundToDecimals(-2.5f, 0), -3.0f);
    struct Case { float x; int r; };
    // RoundToInt saturates at INT_MAX and INT_MIN and maps NaN to 0.
    for (Case c : {Case{2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {0.0f, 0}, {1e20f, INT_MAX},
                   {-1e20f, INT_MIN}, {NAN, 0}})
        EXPECT_EQ(RoundToInt(c.x), c.r) << c.x;
    // true rounds each coordinate half away from zero; false truncates toward zero, so -2.5
    // becomes -2.
    EXPECT_EQ(ToPoint(QPointF(1.5, -2.5), true), QPoint(2, -3));
    EXPECT_EQ(ToPoint(QPointF(1.5, -2.5), false), QPoint(1, -2));
    EXPECT_EQ(ToPoint(QSizeF(3.5, 2.4), true), QSize(4, 2));
}

TEST(HelperNumbers, Interpolation) {
    struct Case { int a, b; float t; int result; };
    // t is clamped to 0..1 and the result rounded: 10 + 10 x 0.25 = 12.5 gives 13, and 20 - 2.5 =
    // 17.5 gives 18.
    for (Case c : {Case{10, 20, 0.25f, 13}, {20, 10, 0.25f, 18}, {0, 100, 2.0f, 100},
                   {0, 100, -1.0f, 0}, {100, 0, 2.0f, 0}})
        EXPECT_EQ(InterpolateInt(c.a, c.b, c.t), c.result) << c.a << " " << c.b << " " << c.t;
    // Ping-pong runs from a at 0 to b at 0.5 and back to a at 1, so 0.25 and 0.75 both give 50; t
    // outside 0..1 yields a.
    for (Case c : {Case{0, 100, 0.75f, 50}, {0, 100, 0.25f, 50}, {0, 100, 0.5f, 100},
                   {0, 100, 1.5f, 0}, {0, 100, -1.0f, 0}})
        EXPECT_EQ(InterpolatePingPong(c.a, c.b, c.t), c.result) << c.t;
    // The midpoint of 0..65535 is 32767.5, rounded to 32768; t = 2 is clamped to the end value.
    EXPECT_EQ(InterpolateUShort(0, 65535, 0.5f), 32768);
    EXPECT_EQ(InterpolateUShort(65535, 0, 2.0f), 0);
}

TEST(HelperNumbers, SmallFunctions) {
    // Phase 1 of 4 is 0.25; adding 0.9 gives 1.15, of which only the fraction 0.15 remains. 8 of 4
    // gives 1, not a wrapped 0.
    EXPECT_FLOAT_EQ(CyclePhase(1, 4, 0), 0.25f);
    EXPECT_NEAR(CyclePhase(1, 4, 0.9f), 0.15f, 1e-6);
    EXPECT_EQ(CyclePhase(0, 4, 0.5f), 0.0f);
    EXPECT_EQ(CyclePhase(8, 4, 0), 1.0f);
    EXPECT_FLOAT_EQ(LogBase(2, 8), 3.0f);
    // Base 1 returns 0, and 0.5 in base 10 returns 0 instead of a negative logarithm.
    EXPECT_EQ(LogBase(1, 8), 0.0f);
    EXPECT_EQ(LogBase(10, 0.5f), 0.0f);
    EXPECT_EQ(Clamp(0, 5, 1), 1.0f);
    EXPECT_EQ(Clamp(1, 0.5f, 0), 0.5f);  // inverted range: the median
    EXPECT_EQ(Max(2.0f, 3.0f), 3.0f);
    EXPECT_EQ(Abs(-2.0f), 2.0f);
    // The tolerance lies between 1e-6 and 2e-6 at magnitude 1.
    EXPECT_TRUE(IsEqual(1.0f, 1.000001f));
    EXPECT_FALSE(IsEqual(1.0f, 1.000002f));
    // IsValidIndex(i, n) accepts 0 <= i < n, so a count of 0 accepts nothing; IsInRange with a
    // reversed range is false.
    EXPECT_FALSE(IsValidIndex(0, 0));
    EXPECT_TRUE(IsValidIndex(0, 1));
    EXPECT_FALSE(IsValidIndex(-1, 5));
    EXPECT_TRUE(IsInRange(5, 1, 10));
    EXPECT_FALSE(IsInRange(5, 10, 1));
    // Size bounds are exclusive: x = 10 is outside a width of 10.
    EXPECT_TRUE(IsPointInSize(QPoint(9, 4), QSize(10, 5)));
    EXPECT_FALSE(IsPointInSize(QPoint(10, 4), QSize(10, 5)));
    EXPECT_TRUE(RectHoldsSize(QRect(0, 0, 10, 5), QSize(10, 5)));
    EXPECT_FALSE(RectHoldsSize(QRect(0, 0, 10, 5), QSize(11, 5)));
    EXPECT_FLOAT_EQ(Distance(QPointF(0, 0), QPointF(3, 4)), 5.0f);
    EXPECT_FLOAT_EQ(SquaredDistance(QPointF(1, 1), QPointF(4, 5)), 25.0f);
    EXPECT_EQ(MinPoint(QPoint(1, 8), QPoint(3, 2)), QPoint(1, 2));
    // MaxPoint with a QRect uses the rectangle's top-left: max(1, 3) and max(8, 2).
    EXPECT_EQ(MaxPoint(QPoint(1, 8), QRect(3, 2, 10, 10)), QPoint(3, 8));
    EXPECT_EQ(BoundPoint(QPoint(-4, 50), QPoint(0, 0), QPoint(9, 9)), QPoint(0, 9));
    // BoundRect clips to the QRect's inclusive right and bottom, which is 39 for a 40-wide
    // rectangle.
    EXPECT_EQ(BoundRect(QRect(QPoint(-5, 2), QPoint(50, 60)), QRect(0, 0, 40, 40)),
              QRect(QPoint(0, 2), QPoint(39, 39)));
}

TEST(HelperNumbers, AnglesAndSizes) {
    struct Case { QPointF q; float degrees; };
    // Y grows downward, so (0, 1) is 270 degrees and (0, -1) is 90; a zero vector gives 0.
    for (Case c : {Case{QPointF(1, 0), 0}, {QPointF(0, 1), 270}, {QPointF(0, -1), 90},
                   {QPointF(-1, 0), 180}, {QPointF(0, 0), 0}, {QPointF(1, -1), 45}})
        EXPECT_FLOAT_EQ(Angle(QPointF(0, 0), c.q), c.degrees) << c.q.x() << "," << c.q.y();
    // FitSizeF returns the largest size of the given aspect that fits inside the first size, and
    // returns the size unchanged for a zero aspect.
    EXPECT_EQ(FitSizeF(QSizeF(400, 300), QSizeF(1, 1)), QSizeF(300, 300));
    EXPECT_EQ(FitSizeF(QSizeF(300, 400), QSizeF(1, 1)), QSizeF(300, 300));
    EXPECT_EQ(FitSizeF(QSizeF(300, 400), QSizeF(0, 1)), QSizeF(300, 400));
    EXPECT_EQ(FitSize(QSize(100, 100), QSize(16, 9)), QSize(100, 56));  // 56.25 rounded
}

TEST(HelperRecords, RangedValues) {
    // The default range is 0..1 with value 0; both the constructor and SetValue clamp, and
    // SetValue returns the clamped value.
    SRangedFloat f;
    EXPECT_EQ(f.Value(), 0.0f);
    EXPECT_EQ(f.Minimum(), 0.0f);
    EXPECT_EQ(f.Maximum(), 1.0f);
    EXPECT_EQ(SRangedFloat(1.5f).Value(), 1.0f);
    EXPECT_EQ(f.SetValue(-2.0f), 0.0f);
    EXPECT_EQ(f.SetValue(0.5f), 0.5f);

    // A default rect has all bounds 0, so any SetRect lands on 0.
    SRangedRectF empty;
    empty.SetRect(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(empty.Left() + empty.Top() + empty.Right() + empty.Bottom(), 0.0f);

    SRangedRectF r(0, 1, 0, 1);
    // Each edge is clamped on its own; bottom may end above top since nothing orders the edges.
    r.SetRect(-1, 0.5f, 2, 0.25f);
    EXPECT_EQ(r.Left(), 0.0f);
    EXPECT_EQ(r.Top(), 0.5f);
    EXPECT_EQ(r.Right(), 1.0f);
    EXPECT_EQ(r.Bottom(), 0.25f);
    r.SetHorizontalRange(0.2f, 0.8f);
    EXPECT_EQ(r.Left(), 0.2f);
    EXPECT_EQ(r.Right(), 0.8f);

    // Horizontal bounds come first, then vertical: -5 and 200 clamp to 0 and 100.
    SRangedRect ri(0, 100, 0, 50);
    ri.SetRect(-5, 10, 200, 40);
    EXPECT_EQ(ri.ToQRect(), QRect(QPoint(0, 10), QPoint(100, 40)));
    // Point coordinates are clamped into the default 0..1.
    SRangedPointF p(2.0f, -1.0f);
    EXPECT_EQ(p.X().Value(), 1.0f);
    EXPECT_EQ(p.Y().Value(), 0.0f);

    uint16_t sample = 0;
    SImageData img;
    EXPECT_FALSE(img.IsValid());
    img.Set(&sample, QSize(1, 1));
    EXPECT_TRUE(img.IsValid());
    img.Clear();
    EXPECT_FALSE(img.IsValid());
}

TEST(HelperTexts, TranslateAndFolders) {
    EXPECT_EQ(Translate("ctx", "Hello"), QString("Hello"));  // no translator installed
    // An empty context yields an empty string rather than the source text.
    EXPECT_EQ(Translate("", "Hello"), QString());
    // Empty pieces are kept, so "a,,b" joins to "a++b"; an empty separator gives an empty result.
    EXPECT_EQ(TranslateList("ctx", "a,,b", ",", "+"), QString("a++b"));
    EXPECT_EQ(TranslateList("ctx", "a,,b", ",", ""), QString("ab"));
    EXPECT_EQ(TranslateList("ctx", "a,b", "", "+"), QString());
    EXPECT_EQ(GetAppDataFolder(), QDir::homePath() + "/Quietra");

    // Alpha is dropped and each 8-bit channel c widens to c x 257 (0x10 becomes 0x1010); the
    // transparent white pixel still gives 0xFFFF.
    const uint32_t px[2] = {0xFF102030u, 0x00FFFFFFu};
    uint16_t out[6] = {};
    CopyARGB32ToRGB48(QSize(2, 1), out, px);
    EXPECT_EQ(out[0], 0x1010);
    EXPECT_EQ(out[1], 0x2020);
    EXPECT_EQ(out[2], 0x3030);
    EXPECT_EQ(out[5], 0xFFFF);
    uint16_t untouched[3] = {1, 2, 3};
    // A zero-height size copies nothing.
    CopyARGB32ToRGB48(QSize(1, 0), untouched, px);
    EXPECT_EQ(untouched[0], 1);
}

// --- CopyPath --------------------------------------------------------------------------------

void WriteFile(const QString& path, const QByteArray& content) {
    // ASSERT_TRUE returns only from this helper, so a failed open still lets the calling test run
    // on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    // A missing file reads as a marker text, so content comparisons fail instead of matching an
    // empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Each test gets a fresh temporary folder that QTemporaryDir deletes afterward; P joins a name
// onto its path.
class CopyPathTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString P(const QString& name) const { return dir.path() + "/" + name; }
};

TEST_F(CopyPathTest, RefusesEmptyOrMissingSource) {
    EXPECT_FALSE(CopyPath("", P("x"), true, true));
    EXPECT_FALSE(CopyPath(P("missing"), P("x"), true, true));
    WriteFile(P("a.txt"), "A");
    EXPECT_FALSE(CopyPath(P("a.txt"), "", true, true));
}

// The third argument allows overwriting and the fourth allows creating missing parent folders.
TEST_F(CopyPathTest, FileCopyAndOverwriteRules) {
    WriteFile(P("a.txt"), "new content");
    ASSERT_TRUE(CopyPath(P("a.txt"), P("b.txt"), false, false));
    EXPECT_EQ(ReadFile(P("b.txt")), "new content");

    WriteFile(P("c.txt"), "old");
    EXPECT_TRUE(CopyPath(P("a.txt"), P("c.txt"), false, false));  // kept, still true
    EXPECT_EQ(ReadFile(P("c.txt")), "old");
    EXPECT_TRUE(CopyPath(P("a.txt"), P("c.txt"), true, false));
    EXPECT_EQ(ReadFile(P("c.txt")), "new content");
    // No temporary files are left beside the destination.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // A folder in the way of an overwrite is not replaced and the copy fails.
    QDir(dir.path()).mkdir("folder");
    EXPECT_FALSE(CopyPath(P("a.txt"), P("folder"), true, false));
    EXPECT_TRUE(QFileInfo(P("folder")).isDir());
    // A destination folder that does not exist fails without leaving anything.
    EXPECT_FALSE(CopyPath(P("a.txt"), P("nowhere/b.txt"), true, false));
    EXPECT_FALSE(QFileInfo::exists(P("nowhere")));
}

TEST_F(CopyPathTest, FolderTreeWithHiddenEntries) {
    QDir(dir.path()).mkpath("src/sub/deeper");
    WriteFile(P("src/one.txt"), "1");
    WriteFile(P("src/.hidden"), "h");
    WriteFile(P("src/sub/deeper/two.txt"), "2");
    QDir(dir.path()).mkpath("src/empty");
    // Hidden files, nested folders and empty folders all reach the copy.
    ASSERT_TRUE(CopyPath(P("src"), P("dst"), false, false));
    EXPECT_EQ(ReadFile(P("dst/one.txt")), "1");
    EXPECT_EQ(ReadFile(P("dst/.hidden")), "h");
    EXPECT_EQ(ReadFile(P("dst/sub/deeper/two.txt")), "2");
    EXPECT_TRUE(QFileInfo(P("dst/empty")).isDir());
}

TEST_F(CopyPathTest, CreateParentsFlag) {
    QDir(dir.path()).mkpath("src");
    WriteFile(P("src/f"), "f");
    // Without the parent flag the copy fails and leaves no partial folder behind.
    EXPECT_FALSE(CopyPath(P("src"), P("a/b/c"), false, false));
    EXPECT_FALSE(QFileInfo::exists(P("a")));
    EXPECT_TRUE(CopyPath(P("src"), P("a/b/c"), false, true));
    EXPECT_EQ(ReadFile(P("a/b/c/f")), "f");
}

TEST_F(CopyPathTest, NeverCopiesAFolderIntoItself) {
    QDir(dir.path()).mkpath("src/sub");
    WriteFile(P("src/f"), "f");
    // A destination inside the source, or the source itself, is refused.
    EXPECT_FALSE(CopyPath(P("src"), P("src/sub/copy"), true, true));
    EXPECT_FALSE(QFileInfo::exists(P("src/sub/copy")));
    EXPECT_FALSE(CopyPath(P("src"), P("src"), true, true));
    // Also when the destination reaches the source through a link.
    ASSERT_TRUE(QFile::link(P("src"), P("alias")));
    EXPECT_FALSE(CopyPath(P("src"), P("alias/sub/copy"), true, true));
    EXPECT_FALSE(QFileInfo::exists(P("src/sub/copy")));
}

TEST_F(CopyPathTest, SymbolicLinkLoopIsNotFollowed) {
    QDir(dir.path()).mkpath("src/sub");
    WriteFile(P("src/sub/f"), "f");
    // src/sub/loop points back at src; the copy must finish without recursing through it.
    ASSERT_TRUE(QFile::link(P("src"), P("src/sub/loop")));
    ASSERT_TRUE(CopyPath(P("src"), P("dst"), false, false));
    EXPECT_EQ(ReadFile(P("dst/sub/f")), "f");
    EXPECT_FALSE(QFileInfo::exists(P("dst/sub/loop/sub")));
}

}  // namespace

// Integer points and rectangles whose every edge keeps its own unordered pair of bounds.
TEST(HelperRecords, BoundedEdgesClampToTheirOwnBounds) {
    struct Case {
        int first, second, requested, expected;
    };
    const Case cases[] = {{10, 20, 5, 10},  {10, 20, 15, 15}, {10, 20, 25, 20}, {20, 10, 5, 10},
                          {20, 10, 15, 15}, {20, 10, 25, 20}, {7, 7, -3, 7},    {7, 7, 100, 7}};
    for (const Case& c : cases) {
        SRangedPoint p;
        // Bounds are given per axis as an unordered pair; y gets them reversed to show that their
        // order does not matter.
        p.SetRanges(c.first, c.second, c.second, c.first);
        p.Set(c.requested, c.requested);
        EXPECT_EQ(p.ToQPoint(), QPoint(c.expected, c.expected)) << c.first << ".." << c.second << " " << c.requested;
        SRangedRect r;
        r.SetRanges(c.first, c.second, c.first, c.second);
        r.Set(c.requested, c.requested, c.requested, c.requested);
        EXPECT_EQ(r.ToQRect(), QRect(QPoint(c.expected, c.expected), QPoint(c.expected, c.expected)));
    }

    SRangedPoint p;
    p.SetRanges(-5, 5, -5, 5);
    p.Set(3, 4);
    p.Reset();
    // Reset zeroes every bound and the value, so the OR of all of them is 0.
    EXPECT_EQ(p.X().Minimum() | p.X().Maximum() | p.Y().Minimum() | p.Y().Maximum() | p.X().Value(), 0);
}

TEST(HelperRecords, BoundedRectRangesAndFullRange) {
    SRangedRect r;
    r.SetRanges(0, 400, 0, 400);
    r.Set(150, 20, 300, 40);
    r.SetHorizontalRange(0, 99);  // both horizontal edges pulled back, vertical ones stay
    EXPECT_EQ(r.ToQRect(), QRect(QPoint(99, 20), QPoint(99, 40)));

    r.SetHorizontalRange(0, 400);
    r.Set(10, 20, 90, 40);
    // The current edges become the bounds: left and right are held to 10..90, and top and bottom
    // to 20..40.
    r.SetRangesToEdges();
    r.SetLeft(0);
    r.SetRight(200);
    r.SetTop(100);  // top's bounds are (20, 40)
    EXPECT_EQ(r.ToQRect(), QRect(QPoint(10, 40), QPoint(90, 40)));

    r.SetHorizontalRange(0, 99);
    r.SetVerticalRange(0, 49);
    // Full range puts left and top on their minimums and right and bottom on their maximums.
    r.SetToFullRange();
    EXPECT_EQ(r.ToQRect(), QRect(QPoint(0, 0), QPoint(99, 49)));

    r.Reset();
    EXPECT_EQ(r.ToQRect(), QRect(QPoint(0, 0), QPoint(0, 0)));
    r.Set(5, 5, 5, 5);  // all bounds 0 after the reset
    EXPECT_EQ(r.ToQRect(), QRect(QPoint(0, 0), QPoint(0, 0)));
}

TEST(HelperRecords, BoundedRectFromRelative) {
    SRangedRect outer;
    // Horizontal bounds are 100..300 and vertical bounds 50..250.
    outer.SetRanges(100, 300, 50, 250);
    outer.SetToFullRange();  // 100, 50, 300, 250
    SRangedRectF rel(0, 1, 0, 1);
    rel.SetRect(0.25f, 0.5f, 0.75f, 1.0f);
    SRangedRect r;
    // FromRelative returns the object it was called on, so calls can be chained.
    EXPECT_EQ(&r.FromRelative(outer, rel), &r);
    // 100 + 200 x 0.25, 50 + 200 x 0.5, 100 + 200 x 0.75, 50 + 200 x 1
    EXPECT_EQ(r.ToQRect(), QRect(QPoint(150, 150), QPoint(250, 250)));
    // The result also takes over outer's bounds as its own.
    EXPECT_EQ(r.TopLeft().X().Minimum(), 100);
    EXPECT_EQ(r.BottomRight().Y().Maximum(), 250);

    // Extent 5 x 0.5 = 2.5 rounds away from zero: 3.
    SRangedRect small;
    small.SetRanges(0, 5, 0, 5);
    small.SetToFullRange();
    rel.SetRect(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(SRangedRect().FromRelative(small, rel).ToQRect(), QRect(QPoint(3, 3), QPoint(3, 3)));

    // A reversed outer rectangle has extent 0: left and right both at outer's left.
    SRangedRect reversed;
    reversed.SetRanges(0, 400, 0, 400);
    reversed.Set(300, 10, 100, 200);
    rel.SetRect(0.25f, 0.0f, 1.0f, 1.0f);
    // Vertically the extent is 190, so relative 0 and 1 give 10 and 200.
    const QRect placed = SRangedRect().FromRelative(reversed, rel).ToQRect();
    EXPECT_EQ(placed.left(), 300);
    EXPECT_EQ(placed.right(), 300);
    EXPECT_EQ(placed.bottom(), 200);
}
