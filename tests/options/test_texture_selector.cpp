// The texture selector: the grid fitted to 70 % of the screen, one button per texture number
// (empty slots disabled in place), the current texture framed, a press returns its number.
#include <gtest/gtest.h>

#include "OptionsTestSupport.h"

#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/widgets/Common.h"
#include "engine/core/EngineState.h"
#include "presets/pickers/TextureSelector.h"

namespace {

constexpr int kFirst = 700;  // slots the tests fill and free

// Slots first..last hold small textures, except those listed as empty.
struct STextures {
    int first, last;
    STextures(int f, int l, std::initializer_list<int> empty = {}) : first(f), last(l) {
        for (int slot = first; slot <= last; ++slot) {
            if (std::find(empty.begin(), empty.end(), slot) != empty.end()) continue;
            MP_UI_AllocTexture(slot, 8, 8, 6, 2);
            uint16_t* p = MP_GetTextureData(slot);
            for (int i = 0; i < 8 * 8 * 3; ++i) p[i] = uint16_t(0x1000 + 0x100 * (slot - first));
        }
    }
    ~STextures() {
        for (int slot = first; slot <= last; ++slot) MP_UI_FreeTexture(slot);
    }
};

// Runs SelectTexture; `act` runs once the dialog's event loop is up (never, when it is not shown).
int Select(CTextureSelector& selector, int minimum, int maximum, int value, const std::function<void()>& act) {
    QTimer::singleShot(0, &selector, act);
    return selector.SelectTexture(minimum, maximum, value);
}

uint32_t IconPixel(const QPushButton* button, int s, int x, int y) {
    return button->icon().pixmap(QSize(s, s)).toImage().pixel(x, y) & 0xFFFFFFu;
}

}  // namespace

TEST(TextureSelector, GridsOnAFullHdScreen) {
    const auto layouts = CTextureSelector::CalculateLayouts(1343, 755);
    EXPECT_EQ(layouts[16].size, 124);  // min(1343 / 10 - 10, 755 / 5 - 10) = min(124, 141)
    EXPECT_EQ(layouts[0].size, 437);   // min(447 - 10, 755 - 10)
    EXPECT_EQ(layouts[4].columns, 5);
    EXPECT_EQ(layouts[4].rows, 2);
    EXPECT_EQ(layouts[4].margin, 5);
    const struct {
        int count, index;
    } cases[] = {{1, 0}, {3, 0}, {4, 1}, {10, 4}, {11, 5}, {13, 6}, {46, 16}, {50, 16}, {51, 16}, {500, 16}};
    for (const auto& c : cases) EXPECT_EQ(CTextureSelector::ChooseLayout(layouts, c.count), c.index) << c.count;

    // A screen too small for 10 x 5: that grid has no rows, yet stays the fallback.
    const auto tiny = CTextureSelector::CalculateLayouts(69, 69);
    EXPECT_EQ(tiny[16].rows, 0);
    EXPECT_EQ(tiny[0].size, 13);  // min(69 / 3 - 10, 69 - 10)
    EXPECT_EQ(CTextureSelector::ChooseLayout(tiny, 4), 1);  // 4 x 1: min(69 / 4 - 10, 59) = 7
    EXPECT_EQ(CTextureSelector::ChooseLayout(tiny, 50), 16);
}

// Ten textures, slot 703 empty, 705 current: the 5 x 2 grid, buttons of s + 10 pixels.
TEST(TextureSelector, ButtonsFramesAndThePress) {
    App();
    STextures textures(kFirst, kFirst + 9, {kFirst + 3});
    CTextureSelector selector(nullptr);
    selector.SetScreenSize(QSize(1920, 1080));
    const int chosen = Select(selector, kFirst, kFirst + 9, kFirst + 5, [&] {
        EXPECT_EQ(selector.MaximumSize(), QSize(1343, 755));
        ASSERT_EQ(selector.LayoutIndex(), 4);
        const int s = selector.Layout().size;
        EXPECT_EQ(s, 258);  // min(1343 / 5 - 10, 755 / 2 - 10) = min(258, 367)
        EXPECT_EQ(selector.Button(0, 0)->size(), QSize(s + 10, s + 10));
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 5; ++k) {
                const int t = kFirst + 5 * j + k;
                QPushButton* b = selector.Button(j, k);
                EXPECT_TRUE(b->isVisible()) << t;
                EXPECT_EQ(b->isEnabled(), t != kFirst + 3) << t;
                EXPECT_EQ(selector.TextureOf(j, k), t == kFirst + 3 ? -1 : t);
            }
        EXPECT_FALSE(selector.Button(2, 0)->isVisible());
        EXPECT_FALSE(selector.Button(0, 5)->isVisible());
        bool ok = false;
        const QColor select = GUI::StyleColor("STYLE_SELECTCOLOR", &ok);
        const uint32_t frame = (ok ? select : QColor(Qt::red)).rgb() & 0xFFFFFFu;
        QPushButton* current = selector.Button(1, 0);
        EXPECT_EQ(IconPixel(current, s, 0, 0), frame);
        EXPECT_EQ(IconPixel(current, s, 1, s - 3), frame);
        EXPECT_EQ(IconPixel(current, s, 2, 2), 0x2E2E2Eu);
        EXPECT_NE(IconPixel(current, s, s / 2, s / 2), frame);
        EXPECT_NE(IconPixel(selector.Button(0, 4), s, 0, 0), frame);
        selector.Button(0, 2)->click();
    });
    EXPECT_EQ(chosen, kFirst + 2);
    EXPECT_EQ(selector.SelectedIndex(), kFirst + 2);
}

// 51 numbers: the 10 x 5 grid with the first 50; closing without a press gives the value back.
TEST(TextureSelector, FirstFiftyAndCloseReturnsTheValue) {
    App();
    STextures textures(kFirst, kFirst + 50);
    CTextureSelector selector(nullptr);
    selector.SetScreenSize(QSize(1920, 1080));
    const int chosen = Select(selector, kFirst, kFirst + 50, kFirst + 50, [&] {
        EXPECT_EQ(selector.LayoutIndex(), 16);
        EXPECT_EQ(selector.Button(0, 0)->size(), QSize(134, 134));
        EXPECT_EQ(selector.TextureOf(0, 0), kFirst);
        EXPECT_EQ(selector.TextureOf(4, 9), kFirst + 49);
        // The current texture is not shown: nothing framed (the textures are plain colours).
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 10; ++c)
                EXPECT_EQ(IconPixel(selector.Button(r, c), 124, 0, 0), IconPixel(selector.Button(r, c), 124, 60, 60));
        selector.reject();
    });
    EXPECT_EQ(chosen, kFirst + 50);
}

// Negative bounds or value, or an empty range: no dialog, the value comes back.
TEST(TextureSelector, UnusableRangesShowNothing) {
    App();
    CTextureSelector selector(nullptr);
    selector.SetScreenSize(QSize(1920, 1080));
    const struct {
        int minimum, maximum, value;
    } cases[] = {{-1, 5, 2}, {0, -1, 3}, {0, 5, -1}, {5, 4, 5}};
    for (const auto& c : cases) {
        bool shown = false;
        EXPECT_EQ(Select(selector, c.minimum, c.maximum, c.value, [&] { shown = selector.isVisible(); }), c.value);
        QCoreApplication::processEvents();
        EXPECT_FALSE(shown);
    }
}

// A screen too small for any grid: no buttons; closing returns the value.
TEST(TextureSelector, TinyScreenShowsNoButtons) {
    App();
    STextures textures(kFirst, kFirst + 59);
    CTextureSelector selector(nullptr);
    selector.SetScreenSize(QSize(100, 100));
    const int chosen = Select(selector, kFirst, kFirst + 59, kFirst + 1, [&] {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 10; ++c) EXPECT_FALSE(selector.Button(r, c)->isVisible());
        selector.reject();
    });
    EXPECT_EQ(chosen, kFirst + 1);
}
