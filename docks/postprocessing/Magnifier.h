// The magnifier ("Lupe") of the post-processing dock without widgets: the point it shows, its
// layout and lock, and the 230 x 172 split view of source and result drawn through an
// ISplitViewDrawer (the engine's by default) into a buffer kept between updates.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "docks/postprocessing/FinishingState.h"

// The arguments of one split-view drawing.
struct SSplitViewCall {
    int width = 0, height = 0, stride = 0;
    float centreX = 0.0f, centreY = 0.0f;
    int imageWidth = 0, imageHeight = 0;
    const uint16_t* source = nullptr;
    const uint16_t* result = nullptr;
    int mode = 0;
    bool locked = false;
};

class ISplitViewDrawer {
public:
    virtual ~ISplitViewDrawer() = default;
    virtual void Draw(uint32_t* dst, const SSplitViewCall& call) = 0;
    // An empty split view (background and divider).
    virtual void Fill(uint32_t* dst, int width, int height, int stride) = 0;
};
// The engine's drawing (MP_UI_CalcSplitPreview, MP_UI_FillSplitBackground).
ISplitViewDrawer& EngineSplitViewDrawer();

// The two pictures compared: 16-bit RGB, width x height each.
struct SComparePictures {
    const uint16_t* source = nullptr;
    int sourceWidth = 0, sourceHeight = 0;
    const uint16_t* result = nullptr;
    int resultWidth = 0, resultHeight = 0;
};

class CMagnifier {
public:
    static constexpr int kWidth = 230, kHeight = 172;

    explicit CMagnifier(ISplitViewDrawer* drawer = nullptr) : m_drawer(drawer ? drawer : &EngineSplitViewDrawer()) {}

    // Moves the point to (x, y) unless locked or y is 0 or x or y negative (redraw only); the
    // point is the relative position clamped to 0..1. Redraws when both pictures exist and
    // have the same size; answers whether it drew.
    bool Update(float x, float y, const SComparePictures& pictures);
    // A click on the view: the other layout, redrawn at the same point.
    bool Click(const SComparePictures& pictures);
    // The lock shortcut (only while the dock is shown and the mouse is over the preview).
    bool Lock(const SComparePictures& pictures);
    void Reset();
    void Clear();

    const SMagnifierState& State() const { return m_state; }
    SMagnifierState& State() { return m_state; }
    // The view as last drawn (null before the first drawing).
    QImage View() const;

private:
    uint32_t* Buffer();
    ISplitViewDrawer* m_drawer;
    SMagnifierState m_state;
    std::vector<uint32_t> m_buffer;
    bool m_drawn = false;
};
