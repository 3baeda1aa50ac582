// The mask column's rules: which operation buttons and composite controls are open, the
// defaults comparison, the display colours and opacity overrides, the type pages' gradient and
// the overview's mapping.
#include <gtest/gtest.h>

#include "painter/panels/MaskRules.h"

TEST(PainterMaskRules, OperationButtonsFollowTheSlotState) {
    // facts: {A, O, M, C, S, U, R}
    struct Case {
        const char* name;
        SSePa_MaskFacts f;
        SSePa_MaskEnable e;
    };
    auto enable = [](bool copy, bool paste, bool combine, bool undo, bool redo, bool ops, bool invert, bool clear,
                     bool save, bool remove, bool mainOn) {
        SSePa_MaskEnable e;
        e.copy = copy, e.paste = paste, e.pasteCombine = combine, e.undo = undo, e.redo = redo;
        e.operations = ops, e.invert = invert, e.clear = clear, e.save = save, e.load = true, e.remove = remove;
        e.intensity = e.layerFX = e.typePage = mainOn;
        return e;
    };
    const Case cases[] = {
        {"nothing", {}, enable(false, false, false, false, false, false, false, false, false, false, false)},
        {"active, empty", {true, false, true}, enable(false, false, false, false, false, false, true, false, false, true, true)},
        {"active, painted", {true, true, true}, enable(true, false, false, false, false, true, true, true, true, true, true)},
        {"copy of another slot", {true, true, true, true, false},
         enable(true, true, true, false, false, true, true, true, true, true, true)},
        {"copy of this slot", {true, true, true, true, true},
         enable(true, true, false, false, false, true, true, true, true, true, true)},
        {"copy into an empty slot", {true, false, true, true, false},
         enable(false, true, false, false, false, false, true, false, false, true, true)},
        // An inactive slot keeps its mask, but only plain paste and load stay open.
        {"inactive, painted, copy", {false, true, false, true, false, true, true},
         enable(false, true, false, false, false, false, false, false, false, false, false)},
        {"undo and redo", {true, true, true, false, false, true, true},
         enable(true, false, false, true, true, true, true, true, true, true, true)},
        {"undo only", {true, false, true, false, false, true, false},
         enable(false, false, false, true, false, false, true, false, false, true, true)},
        // A subordinate slot: its own state for the buttons, its main slot's for the settings.
        {"inactive under an active main", {false, true, true}, enable(false, false, false, false, false, false, false, false, false, false, true)},
    };
    for (const Case& c : cases) EXPECT_EQ(SePa_MaskEnable(c.f), c.e) << c.name;
}

TEST(PainterMaskRules, CompositeControlsNeedAPicture) {
    struct Case {
        bool main;
        const char* path;
        bool autoAspect, differs;
        SSePa_CompositeEnable e;  // selector, controls, aspect, defaults
    };
    const Case cases[] = {
        {false, "/p/a.jpg", false, true, {false, false, false, false}},
        {true, "", false, true, {true, false, false, false}},  // no picture: defaults off though values differ
        {true, "/p/a.jpg", false, false, {true, true, true, false}},
        {true, "/p/a.jpg", false, true, {true, true, true, true}},
        {true, "/p/a.jpg", true, true, {true, true, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SePa_CompositeEnable(c.main, QString::fromLatin1(c.path), c.autoAspect, c.differs), c.e)
            << c.main << " '" << c.path << "' " << c.autoAspect << c.differs;
}

TEST(PainterMaskRules, DefaultsDifferOnlyForRelativeValues) {
    SSePa_TypeParam p(2, 1);
    EXPECT_FALSE(SePa_DefaultsDiffer(p));
    p.strImagePath = "/p/a.jpg";
    p.bTiling = p.bAutoAspect = true;
    p.iOriginalWidth = 194;
    p.iOriginalHeight = 122;
    p.iTextureIdx = 4;
    EXPECT_FALSE(SePa_DefaultsDiffer(p)) << "picture, flags and sizes do not count";
    for (float SSePa_TypeParam::*field : {&SSePa_TypeParam::fZoomRel, &SSePa_TypeParam::fScrollHRel,
                                          &SSePa_TypeParam::fScrollVRel, &SSePa_TypeParam::fLuminanceRel,
                                          &SSePa_TypeParam::fContrastRel, &SSePa_TypeParam::fSaturationRel,
                                          &SSePa_TypeParam::fAspectRel, &SSePa_TypeParam::fTxtGammaBRel}) {
        SSePa_TypeParam q = p;
        q.*field += 0.01f;
        EXPECT_TRUE(SePa_DefaultsDiffer(q));
    }
    SSePa_TypeParam q = p;
    q.iTextureQuality = 1;
    EXPECT_TRUE(SePa_DefaultsDiffer(q));
}

TEST(PainterMaskRules, DisplayColoursAndGradient) {
    EXPECT_EQ(SePa_MaskColor(3), QColor(224, 224, 32));
    EXPECT_EQ(SePa_MaskColor(1), QColor(255, 32, 32));
    EXPECT_EQ(SePa_MaskColor(7), QColor(192, 32, 192));
    for (int i : {-1, 8, 9}) EXPECT_EQ(SePa_MaskColor(i), QColor(255, 255, 255)) << i;
    EXPECT_EQ(SePa_MaskColorIcon(3), "Farbfilter_gelb");
    // 224 x 0.75 = 168 = a8, 32 x 0.75 = 24 = 18; white 191.25 truncates to bf.
    EXPECT_EQ(SePa_OpacityGradient(SePa_MaskColor(3)), "stop:0 #3f3f3f, stop:1 #a8a818");
    EXPECT_EQ(SePa_OpacityGradient(SePa_MaskColor(9)), "stop:0 #3f3f3f, stop:1 #bfbfbf");
}

TEST(PainterMaskRules, OpacityShortcutsToggleAndSwitch) {
    SSePa_MaskOpacity o;
    o.opacity = 0.3f;
    o.Toggle(0.0f);
    EXPECT_FLOAT_EQ(o.Value(), 0.0f);
    o.Toggle(0.0f);
    EXPECT_FLOAT_EQ(o.Value(), 0.3f) << "minimum twice returns to the slider";
    o.Toggle(0.0f);
    o.Toggle(1.0f);
    EXPECT_FLOAT_EQ(o.Value(), 1.0f) << "minimum then maximum shows the mask opaque";
    o.Toggle(1.0f);
    EXPECT_FLOAT_EQ(o.Value(), 0.3f);
    EXPECT_FALSE(o.overwriteActive);
}

TEST(PainterMaskRules, PagesContinueOneGradient) {
    // Grey box colours 230 -> 30: at 0 230, at 0.25 180, at 0.5 130; darkened to 115 % the value
    // becomes v x 100 / 115 (200, 156, 113), within 1 for rounding.
    const QColor c1(230, 230, 230), c2(30, 30, 30);
    const auto first = SePa_PageGradient(c1, c2, 0, 250, 1000);
    const auto second = SePa_PageGradient(c1, c2, 250, 250, 1000);
    EXPECT_NEAR(first.first.red(), 200, 1);
    EXPECT_NEAR(first.second.red(), 156, 1);
    EXPECT_EQ(first.second, second.first) << "the next page starts where the first ends";
    EXPECT_NEAR(second.second.green(), 113, 1);
    EXPECT_EQ(first.first.red(), first.first.blue());
    EXPECT_FALSE(SePa_PageGradient(c1, c2, 0, 250, 0).first.isValid());
    EXPECT_EQ(SePa_PageStyle({QColor(0xc8, 0xc8, 0xc8), QColor(0x9c, 0x9c, 0x9c)}),
              "#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #c8c8c8, stop: 1 #9c9c9c); }");
}

TEST(PainterMaskRules, OverviewPlacesThePictureCentred) {
    SSePa_RadarGeometry g;
    g.contents = QRect(0, 0, 59, 56);  // inner 53 x 50 at (3, 3)
    g.pixmap = QSize(50, 50);
    g.Update();
    // Free width 3: round(1.5) = 2 on the left, 1 on the right.
    EXPECT_EQ(g.rectImage, QRect(5, 3, 50, 50));
    g.contents = QRect(0, 0, 100, 56);  // inner 94 x 50; 100 x 50 fits as 94 x 47, free height 3
    g.pixmap = QSize(100, 50);
    g.Update();
    EXPECT_EQ(g.rectImage, QRect(3, 5, 94, 47));
    g.pixmap = QSize();
    g.Update();
    EXPECT_FALSE(g.rectImage.isValid());
    EXPECT_EQ(g.MapFromRel(QPointF(0.5, 0.5)), QPoint(0, 0));
    EXPECT_EQ(g.MapToRel(QPoint(20, 20)), QPointF(-1, -1));
}

TEST(PainterMaskRules, OverviewZoomAreaAndMapping) {
    SSePa_RadarGeometry g;
    g.contents = QRect(0, 0, 59, 56);
    g.pixmap = QSize(50, 50);
    g.Update();  // picture at (5, 3), 50 x 50: relative 0..1 -> 0..49 pixels
    EXPECT_EQ(g.ZoomAreaRect(QRectF(0, 0, 1, 1)), QRect(QPoint(5, 3), QPoint(54, 52)));
    // 0.2 x 49 = 9.8 -> 10, 0.4 x 49 = 19.6 -> 20: 11 pixels, a frame.
    const QRect frame = g.ZoomAreaRect(QRectF(0.2, 0.2, 0.2, 0.2));
    EXPECT_EQ(frame, QRect(QPoint(15, 13), QPoint(25, 23)));
    EXPECT_FALSE(SSePa_RadarGeometry::DrawAsCross(frame));
    // 0.5 x 49 = 24.5 -> 25, 0.54 x 49 = 26.46 -> 26: 2 pixels, a cross.
    EXPECT_TRUE(SSePa_RadarGeometry::DrawAsCross(g.ZoomAreaRect(QRectF(0.5, 0.5, 0.04, 0.04))));
    EXPECT_TRUE(SSePa_RadarGeometry::DrawAsCross(g.ZoomAreaRect(QRectF(0.1, 0.1, 0.5, 0.05))));
    // Widget -> relative: x / 59 of the pixel range -5..53, over 50 pixels.
    struct Case {
        QPoint p;
        double rx, ry;
    };
    const Case cases[] = {
        {{0, 0}, -0.1, -0.06},     // the corner left of and above the picture
        {{-30, -30}, -0.1, -0.06}, // dragged out of the widget: still its edge
        {{300, 300}, 1.06, 1.04},  // past the right and bottom: 53 / 50 and 52 / 50
        {{30, 28}, 0.48, 0.5},     // 30 / 59 x 58 = 29.49 -> 29, minus 5; 28 / 56 x 55 = 27.5 -> 28, minus 3
    };
    for (const Case& c : cases) {
        const QPointF r = g.MapToRel(c.p);
        EXPECT_NEAR(r.x(), c.rx, 1e-6) << c.p.x();
        EXPECT_NEAR(r.y(), c.ry, 1e-6) << c.p.y();
    }
}
