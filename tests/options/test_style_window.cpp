// The custom style window: only "Übernehmen" commits; the bright variant follows the handed-in
// colour's channel sum; the spectrum reports clamped fractions of its size.
#include <gtest/gtest.h>

#include "OptionsTestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/imaging/View.h"
#include "presets/pickers/StyleSelectWindow.h"

namespace {

// Runs the window modally for one colour and flag; `act` runs once its event loop is up.
void RunModal(ZyrStyleSelectWindow& w, int color, bool rounded, const std::function<void()>& act) {
    w.SetStyle(color, rounded);
    QTimer::singleShot(0, &w, act);
    w.exec();
}

int SwatchColor(const ZyrStyleSelectWindow& w) {
    return int(w.Swatch()->pixmap().toImage().pixel(75, 75) & 0xFFFFFFu);
}

int ChannelDistance(int a, int b) {
    int d = 0;
    for (int shift : {16, 8, 0}) d += std::abs(((a >> shift) & 255) - ((b >> shift) & 255));
    return d;
}

}  // namespace

TEST(StyleWindow, BrightVariantStartsAtChannelSum384) {
    App();
    ZyrStyleSelectWindow w(nullptr);
    EXPECT_EQ(w.windowTitle(), "Interface Stil anpassen");
    EXPECT_EQ(w.Spectrum()->size(), QSize(350, 150));
    const struct {
        int color;
        bool bright;
    } cases[] = {{0x7F7F81, false},   // 127 + 127 + 129 = 383
                 {0x808080, true},    // 384
                 {0x000000, false},
                 {0xFFFFFF, true},
                 {0xFF8000, false}};  // 255 + 128 = 383
    for (const auto& c : cases) {
        RunModal(w, c.color, false, [&] { w.DiscardButton()->click(); });
        EXPECT_EQ(w.BrightBox()->isChecked(), c.bright) << std::hex << c.color;
        EXPECT_EQ(w.StyleColor(), c.color);
    }
}

// Untouched, apply commits the spectrum colour nearest to the one handed in (close, not equal
// in general); the swatch shows that colour, opaque.
TEST(StyleWindow, UntouchedApplyCommitsTheNearestSpectrumColour) {
    App();
    ZyrStyleSelectWindow w(nullptr);
    for (int color : {0x3F3F3F, 0x676767, 0xBFBFBF, 0x635F67}) {
        RunModal(w, color, true, [&] { w.ApplyButton()->click(); });
        // The colour under the marker the 400 x 100 search put on the spectrum.
        const bool bright = color == 0xBFBFBF;
        float x = 0, y = 0;
        MP_UI_FindStyleSpectrumPosition(400, 100, color, bright, &x, &y);
        std::vector<uint32_t> spectrum(350 * 150);
        EXPECT_EQ(w.StyleColor(), MP_UI_DrawStyleSpectrum(spectrum.data(), 350, 150, 350, x, y, bright)) << std::hex << color;
        EXPECT_FLOAT_EQ(w.MarkerX(), x);
        EXPECT_EQ(w.StyleColor(), w.WorkingColor());
        EXPECT_EQ(SwatchColor(w), w.StyleColor());
        EXPECT_EQ(w.Swatch()->pixmap().toImage().pixel(10, 10) >> 24, 255u);
        // Near the colour handed in; the spectrum holds no dark grey, so 0x3F3F3F moves further.
        EXPECT_LE(ChannelDistance(w.StyleColor(), color), color == 0x3F3F3F ? 48 : 24)
            << std::hex << color << " -> " << w.StyleColor();
        EXPECT_TRUE(w.RoundDesign());
    }
}

TEST(StyleWindow, DiscardKeepsCommittedValuesAndBrightKeepsTheMarker) {
    App();
    ZyrStyleSelectWindow w(nullptr);
    RunModal(w, 0x5F5F67, true, [&] {
        w.styleColorSelected(0.2f, 0.3f);
        const int dark = w.WorkingColor();
        w.BrightBox()->click();  // on
        EXPECT_FLOAT_EQ(w.MarkerX(), 0.2f);
        EXPECT_FLOAT_EQ(w.MarkerY(), 0.3f);
        EXPECT_NE(w.WorkingColor(), dark);
        EXPECT_EQ(SwatchColor(w), w.WorkingColor());
        w.RoundedBox()->click();  // off
        w.DiscardButton()->click();
    });
    EXPECT_EQ(w.StyleColor(), 0x5F5F67);
    EXPECT_TRUE(w.RoundDesign());

    // The same changes applied do commit.
    RunModal(w, 0x5F5F67, true, [&] {
        w.styleColorSelected(0.7f, 0.1f);
        w.RoundedBox()->click();
        w.ApplyButton()->click();
    });
    EXPECT_NE(w.StyleColor(), 0x5F5F67);
    EXPECT_FALSE(w.RoundDesign());
}

// Presses and drags report fractions of the label's size, never 0 or 1; the swatch follows.
TEST(StyleWindow, SpectrumReportsClampedFractions) {
    App();
    ZyrStyleSelectWindow w(nullptr);
    w.SetStyle(0x3F3F3F, false);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QSignalSpy spy(w.Spectrum(), &ZyrStyleColorLabel::valueSelected);
    QTest::mousePress(w.Spectrum(), Qt::LeftButton, {}, QPoint(-5, -3));  // left of and above
    QTest::mouseMove(w.Spectrum(), QPoint(175, 75));
    QTest::mouseMove(w.Spectrum(), QPoint(349, 149));
    QTest::mouseMove(w.Spectrum(), QPoint(400, 300));
    QTest::mouseRelease(w.Spectrum(), Qt::LeftButton, {}, QPoint(400, 300));
    ASSERT_GE(spy.size(), 1);
    EXPECT_FLOAT_EQ(spy[0][0].toFloat(), 0.001f);
    EXPECT_FLOAT_EQ(spy[0][1].toFloat(), 0.001f);
    for (const QList<QVariant>& s : spy) {
        EXPECT_GE(s[0].toFloat(), 0.001f);
        EXPECT_LE(s[0].toFloat(), 0.999f);
        EXPECT_GE(s[1].toFloat(), 0.001f);
        EXPECT_LE(s[1].toFloat(), 0.999f);
    }
    EXPECT_FLOAT_EQ(w.MarkerX(), spy.last()[0].toFloat());
    EXPECT_EQ(SwatchColor(w), w.WorkingColor());
    w.close();
}
