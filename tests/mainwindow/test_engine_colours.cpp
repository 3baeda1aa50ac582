// What the interface hands to the engine: the style's display colours (all eight engine settings
// from the colour table of the style, bright and dark) and the value of the last painted radius
// control.
#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "app/Style.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"

// A base colour with a channel mean of 128 or more is bright. The four settings that do not
// follow the base colour: text 0xFFFFFF and shade 0.09 always; second frame grey 0x7F7F7F
// bright, 0x9F9F9F dark; dark frame grey 0x4F4F4F bright, 0x2F2F2F dark. Base 200,180,160 (mean
// 180, bright): style colour 0xC8B4A0, background x0.8 = 0xA09080. Base 40,60,80 (mean 60,
// dark): style colour x0.8 = 32,48,64 = 0x203040, background x0.4 = 16,24,32 = 0x101820.
TEST(EngineColours, StyleHandsAllEightColoursToTheEngine) {
    const struct {
        int r, g, b;
        int style, background, pen, penAlt, penDark;
    } cases[] = {
        {200, 180, 160, 0xC8B4A0, 0xA09080, 0x5F5F5F, 0x7F7F7F, 0x4F4F4F},
        {40, 60, 80, 0x203040, 0x101820, 0xAFAFAF, 0x9F9F9F, 0x2F2F2F},
    };
    for (const auto& c : cases) {
        MP_UI_SetTextColor(0x123456);
        MP_UI_SetStyleShadeFactor(0.5f);
        MP_UI_SetPenColorAlt(0);
        MP_UI_SetPenColorDark(0);
        CStyle::ApplyStyleColors("x", c.r, c.g, c.b, false, CStyle::eEngineColors);
        EXPECT_EQ(MP_UI_GetStyleColor(), c.style) << c.r;
        EXPECT_EQ(MP_UI_GetBackgroundColor(), c.background) << c.r;
        EXPECT_EQ(MP_UI_GetPenColor(1), c.pen) << c.r;
        EXPECT_EQ(MP_UI_GetTextColor(), 0xFFFFFF) << c.r;
        EXPECT_FLOAT_EQ(MP_UI_GetStyleShadeFactor(), 0.09f) << c.r;
        EXPECT_EQ(MP_UI_GetPenColorAlt(), c.penAlt) << c.r;
        EXPECT_EQ(MP_UI_GetPenColorDark(), c.penDark) << c.r;
    }
    // Without the engine bit nothing reaches the engine.
    MP_UI_SetPenColorAlt(0x010203);
    CStyle::ApplyStyleColors("x", 200, 180, 160, false, CStyle::eBackground);
    EXPECT_EQ(MP_UI_GetPenColorAlt(), 0x010203);
    // Values that are not finite are not taken.
    MP_UI_SetStyleShadeFactor(NAN);
    EXPECT_FLOAT_EQ(MP_UI_GetStyleShadeFactor(), 0.09f);
}

// A radius control 0..200 at multiplier 0.5 holding 50 paints 0 + 0.25 x 200 = 50 into the
// engine; at multiplier 0.75 the range is 0..300 and the same position paints 75. A control
// that is no radius control hands nothing over.
TEST(EngineColours, PaintedRadiusControlSetsTheEngineSliderValue) {
    ASSERT_NE(TestApplication(), nullptr);
    const float saved = MP_UI_GetUnitKernelMultiplier();
    const struct {
        float multiplier;
        bool radius;
        float expected;
    } cases[] = {{0.5f, true, 50.0f}, {0.75f, true, 75.0f}, {0.5f, false, -7.0f}};
    for (const auto& c : cases) {
        MP_UI_SetSliderValue(-7.0f);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* slider = new ZyrSlider(&window, "Radius", "klein", "groß", "px", 0, 200, 5, 1, false,
                                     QString(), false);
        row->addWidget(slider);
        MP_UI_SetUnitKernelMultiplier(0.5f);
        slider->setIsRadius(c.radius);
        slider->setValueSilent(50);
        MP_UI_SetUnitKernelMultiplier(c.multiplier);
        ZyrSlider::KernelMultiplierChanged();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        slider->repaint();
        EXPECT_FLOAT_EQ(MP_UI_GetSliderValue(), c.expected) << c.multiplier << c.radius;
    }
    MP_UI_SetUnitKernelMultiplier(saved);
    ZyrSlider::KernelMultiplierChanged();
}
