// The position picker's state: move rules, spin boxes, built-in curves, mirrors, the drag
// protocol and the curve files.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "pipeline/widgets/PickerModel.h"

namespace {

CPickerModel LinearCurve() {
    CPickerModel p(ePickCurve, 0);
    p.SetCurvePreset(0, 1);
    return p;
}

TEST(PickerModel, ConstrainPointTable) {
    CPickerModel line(ePickLine);
    line.SetPoint(0.2f, 0.2f, 0);
    line.SetPoint(0.8f, 0.8f, 1);
    CPickerModel tri(ePickTriangle);
    tri.SetPoint(0.1f, 0.1f, 0);
    tri.SetPoint(0.5f, 0.9f, 1);
    tri.SetPoint(0.9f, 0.1f, 2);
    const CPickerModel curve = LinearCurve();
    const CPickerModel colour(ePickColor);
    const CPickerModel point(ePickPoint);
    const float rim = 0.5f + 0.5f * 0.5f / std::sqrt(0.5f);  // (1, 1) onto the rim: 0.853553
    const struct {
        const CPickerModel* p;
        int i;
        float x, y, wantX, wantY;
    } rows[] = {
        {&colour, 0, 1.0f, 0.5f, 1.0f, 0.5f},      // on the rim: stays
        {&colour, 0, 1.5f, 0.5f, 1.0f, 0.5f},      // outside: onto the rim, same direction
        {&colour, 0, 1.0f, 1.0f, rim, rim},
        {&line, 0, 0.78f, 0.8f, 0.2f, 0.2f},       // within 0.05 of the other end: refused
        {&line, 0, 0.5f, 0.5f, 0.5f, 0.5f},
        {&line, 1, 0.23f, 0.23f, 0.8f, 0.8f},
        {&tri, 0, 0.52f, 0.88f, 0.1f, 0.1f},       // near point 1
        {&tri, 0, 0.3f, 0.3f, 0.3f, 0.3f},
        {&curve, 2, 0.21f, 0.9f, 0.4f, 0.9f},      // left of x1 + 0.02: x kept, y taken
        {&curve, 2, 0.59f, 0.1f, 0.4f, 0.1f},      // right of x3 - 0.02
        {&curve, 2, 0.5f, 0.5f, 0.5f, 0.5f},
        {&curve, 0, 0.3f, 0.3f, 0.0f, 0.3f},       // first x always 0
        {&curve, 5, 0.9f, 0.3f, 1.0f, 0.3f},       // last x always 1
        {&point, 0, 1.7f, -0.2f, 1.7f, -0.2f},     // no rule
    };
    for (const auto& r : rows) {
        float x = r.x, y = r.y;
        r.p->ConstrainPoint(x, y, r.i);
        EXPECT_NEAR(x, r.wantX, 1e-5) << "mode " << r.p->Mode() << " point " << r.i << " at " << r.x << "," << r.y;
        EXPECT_NEAR(y, r.wantY, 1e-5) << "mode " << r.p->Mode() << " point " << r.i << " at " << r.x << "," << r.y;
    }
}

TEST(PickerModel, SpinBoxesInPixelsOfTheFullPicture) {
    CPickerModel p(ePickPoint);
    p.AdaptToImage(4000, 3000);
    p.MovePoint(0.5f, 0.5f, 0);
    EXPECT_EQ(p.SpinX(), 2000);  // (int)(4001 x 0.5)
    EXPECT_EQ(p.SpinY(), 1500);
    p.TypeSpinX(1000);
    EXPECT_FLOAT_EQ(p.X(0), 0.25f);
    EXPECT_FLOAT_EQ(p.Y(0), 0.5f);
    p.TypeSpinY(9999);  // beyond the range: the spin box holds 3000
    EXPECT_FLOAT_EQ(p.Y(0), 1.0f);
}

TEST(PickerModel, PresetComboFollowsTheCurve) {
    CPickerModel p = LinearCurve();
    EXPECT_EQ(p.ComboIndex(), 1);
    EXPECT_EQ(p.SyncPresetCombo(), 1);
    // Within 0.05 still linear; 0.06 away no preset matches.
    p.SetPoint(0.4f, 0.44f, 2);
    EXPECT_EQ(p.SyncPresetCombo(), 1);
    p.SetPoint(0.4f, 0.46f, 2);
    EXPECT_EQ(p.SyncPresetCombo(), 0);
    // Choosing a preset loads it and asks for the signal; the custom entry loads nothing, and the
    // entry already chosen changes nothing.
    EXPECT_TRUE(p.ChooseComboIndex(11));
    EXPECT_FLOAT_EQ(p.Y(0), 1.0f);
    EXPECT_FLOAT_EQ(p.Y(5), 0.0f);
    EXPECT_FALSE(p.ChooseComboIndex(11));
    EXPECT_FALSE(p.ChooseComboIndex(0));
    EXPECT_FLOAT_EQ(p.Y(0), 1.0f);
    EXPECT_EQ(p.SyncPresetCombo(), 11);
    // Effect kind: "eSplEffect flat" is entry 1 of the effect presets.
    CPickerModel e(ePickCurve, 1);
    e.SetCurvePreset(1, 1);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(e.Defaults()[size_t(2 * i + 1)], 1.0f);
    EXPECT_EQ(e.SyncPresetCombo(), 1);
}

TEST(PickerModel, MirrorsTwiceRestoreTheCurve) {
    CPickerModel p(ePickCurve, 0);
    p.SetCurvePreset(0, 10);  // "eSplGradation Artwork": uneven x
    const PickerValues before = p.Values();
    p.MirrorHorizontal();
    EXPECT_NEAR(p.X(2), 1.0f - 0.73f, 1e-6);  // new point 2 from old point 3
    EXPECT_NEAR(p.Y(2), 0.67f, 1e-6);
    EXPECT_EQ(p.ComboIndex(), 0);
    p.MirrorHorizontal();
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(p.Values()[size_t(k)], before[size_t(k)], 1e-6) << k;
    p.MirrorVertical();
    EXPECT_NEAR(p.Y(1), 1.0f - 0.16f, 1e-6);
    p.MirrorVertical();
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(p.Values()[size_t(k)], before[size_t(k)], 1e-6) << k;
}

TEST(PickerModel, DragAndRelease) {
    CPickerModel p = LinearCurve();
    const float t = 0.02f;
    // The view shows a curve point at 1 - y: point 3 (0.6, 0.6) sits at (0.6, 0.4).
    p.Hover(0.6f, 0.4f, t, t);
    EXPECT_EQ(p.HoverIndex(), 3);
    p.Drag(0.62f, 0.2f);
    EXPECT_FLOAT_EQ(p.X(3), 0.62f);
    EXPECT_FLOAT_EQ(p.Y(3), 0.8f);
    EXPECT_EQ(p.ComboIndex(), 0);
    EXPECT_TRUE(p.Release());
    p.Hover(0.3f, 0.9f, t, t);
    EXPECT_EQ(p.HoverIndex(), -1);
    EXPECT_FALSE(p.Release());
    // A press in colour mode moves the point and holds it, whatever the hover test found.
    CPickerModel c(ePickColor);
    c.Press(0.5f, 0.5f, t, t);
    EXPECT_EQ(c.HoverIndex(), 0);
}

TEST(PickerModel, GeometryGroups) {
    CPickerModel g(ePickGeometry);
    const float set[8] = {1, 0.5f, 0.4f, 0.1f, 0.8f, 1, 0.3f, 0.7f};
    g.SetGroup(31, set);
    g.SetGroup(32, set);  // past the 128 points: nothing
    float out[8];
    g.GetGroup(31, out);
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(out[k], set[k]);
    EXPECT_FLOAT_EQ(g.Values()[248], 1.0f);
    for (int k = 0; k < 248; ++k) ASSERT_EQ(g.Values()[size_t(k)], 0.0f);
}

class CurveFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void Write(const char* name, const QByteArray& text) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir dir;
};

TEST_F(CurveFileTest, RoundTripKeepsOtherKeys) {
    Write("spline.ini", "other=7\n");
    CPickerModel a = LinearCurve();
    a.SetPoint(0.35f, 0.123456f, 2);
    ASSERT_TRUE(SaveCurveFile(Path("spline.ini"), a));
    QFile f(Path("spline.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("x3=0.35")) << text.constData();  // plain numbers
    EXPECT_TRUE(text.contains("other=7"));
    CPickerModel b(ePickCurve, 0);
    b.SetCurvePreset(0, 11);
    EXPECT_EQ(LoadCurveFile(Path("spline.ini"), b), 6);
    for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(b.Values()[size_t(k)], a.Values()[size_t(k)]) << k;
    EXPECT_EQ(b.ComboIndex(), 0);
}

TEST_F(CurveFileTest, PairsAreCheckedOneByOne) {
    const struct {
        const char* text;
        int taken;
        float x2, y2;  // point 2 afterwards (linear before: 0.4, 0.4)
    } rows[] = {
        {"x3=0.45\ny3=0.9\n", 1, 0.45f, 0.9f},
        {"x3=0.45\n", 0, 0.4f, 0.4f},               // half a pair
        {"x3=nan\ny3=0.5\n", 0, 0.4f, 0.4f},        // NaN refused
        {"x3=0.5\ny3=1.7\n", 1, 0.5f, 1.0f},        // clamped
        {"x3=0.59\ny3=0.5\n", 0, 0.4f, 0.4f},       // within 0.02 of x4 = 0.6
        {"x3=abc\ny3=0.5\n", 0, 0.4f, 0.4f},
    };
    // One file per case: the settings library keeps a file it read while its size and time stay.
    int n = 0;
    for (const auto& r : rows) {
        const QByteArray name = "c" + QByteArray::number(n++) + ".ini";
        Write(name.constData(), r.text);
        CPickerModel p = LinearCurve();
        EXPECT_EQ(LoadCurveFile(Path(name.constData()), p), r.taken) << r.text;
        EXPECT_NEAR(p.X(2), r.x2, 1e-6) << r.text;
        EXPECT_NEAR(p.Y(2), r.y2, 1e-6) << r.text;
        for (int i : {0, 1, 3, 4, 5}) EXPECT_NEAR(p.Y(i), 0.2f * float(i), 1e-6) << r.text;
        EXPECT_EQ(p.ComboIndex(), 0) << r.text;
    }
    // A whole new curve whose points pass each other's old places is taken as a whole.
    Write("whole.ini", "x1=0\ny1=0\nx2=0.5\ny2=0.1\nx3=0.7\ny3=0.2\nx4=0.8\ny4=0.3\nx5=0.9\ny5=0.4\nx6=1\ny6=1\n");
    CPickerModel p = LinearCurve();
    EXPECT_EQ(LoadCurveFile(Path("whole.ini"), p), 6);
    EXPECT_FLOAT_EQ(p.X(1), 0.5f);
    // Older files hold the numbers as the settings library's float values.
    {
        QSettings old(Path("old.ini"), QSettings::IniFormat);
        old.setValue("x3", QVariant(0.5f));
        old.setValue("y3", QVariant(0.25f));
    }
    CPickerModel o = LinearCurve();
    EXPECT_EQ(LoadCurveFile(Path("old.ini"), o), 1);
    EXPECT_FLOAT_EQ(o.X(2), 0.5f);
    EXPECT_FLOAT_EQ(o.Y(2), 0.25f);
    // A missing file changes nothing.
    CPickerModel q = LinearCurve();
    EXPECT_EQ(LoadCurveFile(Path("none.ini"), q), 0);
    EXPECT_FLOAT_EQ(q.X(2), 0.4f);
}

TEST_F(CurveFileTest, FailedWriteIsReported) {
    Write("blocker", "x");
    EXPECT_FALSE(SaveCurveFile(Path("blocker") + "/spline.ini", LinearCurve()));
    EXPECT_FALSE(SaveCurveFile(QString(), LinearCurve()));
}

}  // namespace

namespace {

TEST(PickSession, RightClickEndsThePickAndLeftReleaseIsSwallowed) {
    CPickSession s;
    const struct { bool press, left, onPreview; CPickSession::EAnswer want; } rows[] = {
        {true, true, true, CPickSession::eSwallow},       // the pick
        {false, false, false, CPickSession::eSwallow},    // its release
        {false, false, false, CPickSession::eEndAndPass}, // a release without a pick press
        {true, false, true, CPickSession::eEndAndPass},   // right click on the preview
        {true, true, false, CPickSession::eEndAndPass},   // left click elsewhere (the pick button)
    };
    for (const auto& r : rows) EXPECT_EQ(r.press ? s.Press(r.left, r.onPreview) : s.Release(), r.want);
}

TEST(PickSession, PipetteAveragesOnlySamplesInsideThePicture) {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    img.setPixel(0, 0, qRgb(90, 180, 9));
    int r = -1, g = -1, b = -1;
    // At the corner 3 x 3 of the 25 samples are inside: one bright, eight black.
    ASSERT_TRUE(PipetteAverage(img, 0, 0, r, g, b));
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(PipetteAverage(img, 10, 10, r, g, b));
    img.fill(qRgb(30, 60, 90));
    ASSERT_TRUE(PipetteAverage(img, 2, 2, r, g, b));
    EXPECT_EQ(r, 30);
    EXPECT_EQ(b, 90);
}

}  // namespace
