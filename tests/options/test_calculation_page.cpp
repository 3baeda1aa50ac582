// The options window's hidden calculation page: the previews' sizes and values, and its
// luminance sliders over the program's one store of the weights.
#include <gtest/gtest.h>

#include "OptionsTestSupport.h"

#include <QLabel>
#include <QPixmap>
#include <QSlider>

#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "presets/options/CalculationPage.h"
#include "presets/options/LuminanceWeights.h"

using namespace Options;

namespace {
// As the user moves a slider: through the slider inside.
void Move(ZyrSlider* slider, int value) {
    QSlider* inner = slider->findChild<QSlider*>();
    ASSERT_NE(inner, nullptr);
    inner->setValue(value);
}
}  // namespace

// a = 0.55 x quality + 0.4 of each label side, truncated, within 5..the side.
TEST(CalculationPage, PreviewSizesAndPowers) {
    struct SCase {
        QSize label;
        float quality;
        QSize expected;
    };
    const SCase cases[] = {
        {{101, 101}, 0.0f, {40, 40}},          // 40.4
        {{101, 101}, 1.0f, {95, 95}},          // 95.95
        {{101, 101}, 99.0f / 199.0f, {68, 68}},  // the default 100 of 1..200: 68.04
        {{101, 51}, 1.0f, {95, 48}},           // 48.45
        {{8, 8}, 0.0f, {5, 5}},                // 3.2 -> at least 5
        {{4, 4}, 1.0f, {5, 5}},                // a label below 5 still gets 5
        {{101, 101}, 7.0f, {95, 95}},          // out of range: as 1
    };
    for (const SCase& c : cases)
        EXPECT_EQ(KernelShapeSize(c.label, c.quality), c.expected) << c.label.width() << " " << c.quality;
    EXPECT_FLOAT_EQ(ExposureCurvePower(0.0f), 4.0f);
    EXPECT_FLOAT_EQ(ExposureCurvePower(1.0f), 0.25f);
    EXPECT_FLOAT_EQ(ExposureCurvePower(0.5f), 2.125f);
    EXPECT_FLOAT_EQ(KernelShapeExponent(0.0f), 7.0f);
    EXPECT_FLOAT_EQ(KernelShapeExponent(1.0f), 0.0f);
}

TEST(CalculationPage, PreviewsAndLuminanceSliders) {
    App();
    LuminanceWeights().SelectPreset(kLuminanceChoiceHdtv);
    CCalculationPage page;
    EXPECT_EQ(page.objectName(), "properties_calc");
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(page.QualityLabel()->pixmap().size(), QSize(68, 68));
    EXPECT_EQ(page.OptimizeLabel()->pixmap().size(), QSize(101, 51));
    EXPECT_EQ(page.LuminanceColorLabel()->pixmap().size(), QSize(101, 101));
    const QImage hdtv = page.LuminanceGrayLabel()->pixmap().toImage();
    ASSERT_EQ(hdtv.size(), QSize(101, 101));
    EXPECT_EQ(page.LuminancePresets()->currentIndex(), kLuminanceChoiceHdtv);
    EXPECT_EQ(page.LuminanceSlider(0)->value(), 21);
    EXPECT_EQ(page.LuminanceSlider(1)->value(), 72);
    EXPECT_EQ(page.LuminanceSlider(2)->value(), 7);

    // The quality slider at its top: the kernel picture grows to 95 x 95.
    Move(page.QualitySlider(), 200);
    EXPECT_EQ(page.QualityLabel()->pixmap().size(), QSize(95, 95));

    // Red to 100 as the user moves it: the store has 100/0/0, the preset "Benutzer", and the
    // luminance disc is drawn again with the new weights.
    Move(page.LuminanceSlider(0), 100);
    EXPECT_EQ(LuminanceWeights().Sliders(), (std::array<int, 3>{100, 0, 0}));
    EXPECT_EQ(page.LuminanceSlider(1)->value(), 0);
    EXPECT_EQ(page.LuminancePresets()->currentIndex(), 0);
    EXPECT_NE(page.LuminanceGrayLabel()->pixmap().toImage(), hdtv);

    // SDTV from the list: 30/59/11 shown.
    page.LuminancePresets()->setCurrentIndex(2);
    EXPECT_EQ(page.LuminanceSlider(0)->value(), 30);
    EXPECT_EQ(page.LuminanceSlider(1)->value(), 59);
    EXPECT_EQ(page.LuminanceSlider(2)->value(), 11);
    LuminanceWeights().SelectPreset(kLuminanceChoiceHdtv);
}
