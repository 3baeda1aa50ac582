// The magnifier against a recorded split-view drawer: the arguments it draws with, the point
// rules, the lock, the layout click and the reset.
#include <gtest/gtest.h>

#include <vector>

#include "docks/postprocessing/Magnifier.h"

namespace {

class CRecordingDrawer : public ISplitViewDrawer {
public:
    void Draw(uint32_t* dst, const SSplitViewCall& c) override {
        calls.push_back(c);
        buffers.push_back(dst);
        dst[0] = 0xFF112233u;
    }
    void Fill(uint32_t* dst, int w, int h, int stride) override {
        ++fills;
        dst[0] = 0xFF000000u;
        EXPECT_EQ(w, 230);
        EXPECT_EQ(h, 172);
        EXPECT_EQ(stride, 230);
    }
    std::vector<SSplitViewCall> calls;
    std::vector<uint32_t*> buffers;
    int fills = 0;
};

struct SPictures {
    std::vector<uint16_t> source = std::vector<uint16_t>(97 * 61 * 3, 1000);
    std::vector<uint16_t> result = std::vector<uint16_t>(97 * 61 * 3, 2000);
    SComparePictures Both() const { return {source.data(), 97, 61, result.data(), 97, 61}; }
};

TEST(Magnifier, DrawsTheSplitViewAtThePoint) {
    CRecordingDrawer drawer;
    CMagnifier m(&drawer);
    SPictures p;
    ASSERT_TRUE(m.Update(0.25f, 0.75f, p.Both()));
    ASSERT_EQ(drawer.calls.size(), 1u);
    const SSplitViewCall& c = drawer.calls[0];
    EXPECT_EQ(c.width, 230);
    EXPECT_EQ(c.height, 172);
    EXPECT_EQ(c.stride, 230);
    EXPECT_FLOAT_EQ(c.centreX, 0.25f);
    EXPECT_FLOAT_EQ(c.centreY, 0.75f);
    EXPECT_EQ(c.imageWidth, 97);
    EXPECT_EQ(c.imageHeight, 61);
    EXPECT_EQ(c.source, p.source.data());
    EXPECT_EQ(c.result, p.result.data());
    EXPECT_EQ(c.mode, 0);
    EXPECT_FALSE(c.locked);
    EXPECT_EQ(m.View().pixel(0, 0), 0xFF112233u);
    // positions past the middle stay where they are (no divisor), clamped to 0..1
    m.Update(0.8f, 1.7f, p.Both());
    EXPECT_FLOAT_EQ(drawer.calls.back().centreX, 0.8f);
    EXPECT_FLOAT_EQ(drawer.calls.back().centreY, 1.0f);
    EXPECT_EQ(drawer.buffers[0], drawer.buffers[1]);  // the buffer is reused
}

TEST(Magnifier, PointRulesLockClickAndReset) {
    CRecordingDrawer drawer;
    CMagnifier m(&drawer);
    SPictures p;
    m.Update(0.3f, 0.4f, p.Both());
    m.Update(0.6f, 0.0f, p.Both());  // y = 0 keeps the point
    EXPECT_FLOAT_EQ(m.State().actualX, 0.3f);
    EXPECT_FLOAT_EQ(m.State().actualY, 0.4f);
    EXPECT_FLOAT_EQ(m.State().lastX, 0.6f);
    EXPECT_FLOAT_EQ(m.State().lastY, 0.0f);

    m.Update(0.7f, 0.2f, p.Both());
    m.Lock(p.Both());  // frozen where the mouse is
    EXPECT_TRUE(drawer.calls.back().locked);
    EXPECT_FLOAT_EQ(drawer.calls.back().centreX, 0.7f);
    m.Update(0.1f, 0.9f, p.Both());  // moves while locked redraw at the frozen point
    EXPECT_FLOAT_EQ(drawer.calls.back().centreX, 0.7f);
    EXPECT_FLOAT_EQ(m.State().lastX, 0.1f);
    m.Lock(p.Both());  // unlocking jumps to the last mouse position
    EXPECT_FALSE(m.State().locked);
    EXPECT_FLOAT_EQ(m.State().actualX, 0.1f);
    EXPECT_FLOAT_EQ(m.State().actualY, 0.9f);

    const size_t before = drawer.calls.size();
    m.Click(p.Both());  // other layout at the same point, last (-1, -1)
    EXPECT_EQ(drawer.calls.size(), before + 1);
    EXPECT_EQ(drawer.calls.back().mode, 1);
    EXPECT_FLOAT_EQ(drawer.calls.back().centreX, 0.1f);
    EXPECT_FLOAT_EQ(m.State().lastX, -1.0f);
    EXPECT_FLOAT_EQ(m.State().lastY, -1.0f);
    m.Lock(p.Both());
    m.Lock(p.Both());  // unlocking after the click does not move the point
    EXPECT_FLOAT_EQ(m.State().actualX, 0.1f);

    m.Reset();
    EXPECT_EQ(m.State().mode, 0);
    EXPECT_FALSE(m.State().locked);
    EXPECT_FLOAT_EQ(m.State().actualX, 0.5f);
    EXPECT_FLOAT_EQ(m.State().lastY, 0.5f);
    m.Clear();
    EXPECT_EQ(drawer.fills, 1);
    EXPECT_EQ(m.View().pixel(0, 0), 0xFF000000u);
}

TEST(Magnifier, MissingOrDifferingPicturesKeepTheView) {
    CRecordingDrawer drawer;
    CMagnifier m(&drawer);
    SPictures p;
    m.Update(0.3f, 0.3f, p.Both());
    SComparePictures other = p.Both();
    other.resultWidth = 96;
    EXPECT_FALSE(m.Update(0.6f, 0.6f, other));
    EXPECT_FALSE(m.Update(0.6f, 0.6f, SComparePictures{}));
    EXPECT_EQ(drawer.calls.size(), 1u);
    EXPECT_FLOAT_EQ(m.State().actualX, 0.6f);  // the point still moves
    EXPECT_EQ(m.View().pixel(0, 0), 0xFF112233u);
}

}  // namespace
