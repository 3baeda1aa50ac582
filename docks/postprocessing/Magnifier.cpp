/*
 * Draws a fixed-size split comparison of the source and result pictures, centred on a relative
 * point, into a pixel buffer owned by CMagnifier through an ISplitViewDrawer. Update moves the
 * centre unless locked, then redraws. Click and Lock toggle the mode or the lock and redraw, and
 * View copies the buffer into a QImage once something has been drawn.
 */
#include "docks/postprocessing/Magnifier.h"

#include <algorithm>

#include "engine/imaging/View.h"

namespace {
class CEngineDrawer : public ISplitViewDrawer {
public:
    void Draw(uint32_t* dst, const SSplitViewCall& c) override {
        MP_UI_CalcSplitPreview(dst, c.width, c.height, c.stride, c.centreX, c.centreY, c.imageWidth, c.imageHeight,
                               c.source, c.result, c.mode, c.locked ? 1 : 0);
    }
    void Fill(uint32_t* dst, int width, int height, int stride) override {
        MP_UI_FillSplitBackground(dst, width, height, stride);
    }
};
}  // namespace

ISplitViewDrawer& EngineSplitViewDrawer() {
    // A function-local static, so every caller shares one drawer created on first use.
    static CEngineDrawer drawer;
    return drawer;
}

uint32_t* CMagnifier::Buffer() {
    // The buffer is created zeroed at kWidth×kHeight the first time and reused afterwards.
    if (m_buffer.size() != static_cast<size_t>(kWidth) * kHeight) m_buffer.assign(static_cast<size_t>(kWidth) * kHeight, 0u);
    return m_buffer.data();
}

bool CMagnifier::Update(float x, float y, const SComparePictures& p) {
    // A negative x or a non-positive y keeps the centre, so Click's (-1, -1) redraws at the same
    // place.
    if (!m_state.locked && x >= 0.0f && y > 0.0f) {
        m_state.actualX = std::clamp(x, 0.0f, 1.0f);
        m_state.actualY = std::clamp(y, 0.0f, 1.0f);
    }
    // The raw position is kept even while locked, so that Lock can replay it.
    m_state.lastX = x;
    m_state.lastY = y;
    // Missing pictures or differing sizes return false without drawing, though the centre and last
    // position have already been updated.
    if (!p.source || !p.result || p.sourceWidth <= 0 || p.sourceHeight <= 0 || p.sourceWidth != p.resultWidth ||
        p.sourceHeight != p.resultHeight)
        return false;
    SSplitViewCall call;
    call.width = kWidth;
    call.height = kHeight;
    call.stride = kWidth;
    call.centreX = m_state.actualX;
    call.centreY = m_state.actualY;
    call.imageWidth = p.sourceWidth;
    call.imageHeight = p.sourceHeight;
    call.source = p.source;
    call.result = p.result;
    call.mode = m_state.mode;
    call.locked = m_state.locked;
    m_drawer->Draw(Buffer(), call);
    m_drawn = true;
    return true;
}

bool CMagnifier::Click(const SComparePictures& p) {
    // Assuming mode holds 0 or 1, this flips it between the two.
    m_state.mode = 1 - m_state.mode;
    return Update(-1.0f, -1.0f, p);
}

bool CMagnifier::Lock(const SComparePictures& p) {
    m_state.locked = !m_state.locked;
    // On unlocking, the replayed position moves the centre to where the pointer last was.
    return Update(m_state.lastX, m_state.lastY, p);
}

void CMagnifier::Reset() {
    const bool open = m_state.open;
    // Everything but the open flag returns to defaults, and the buffer and m_drawn are left as
    // they are.
    m_state = SMagnifierState{};
    m_state.open = open;
}

void CMagnifier::Clear() {
    m_drawer->Fill(Buffer(), kWidth, kHeight, kWidth);
    m_drawn = true;
}

QImage CMagnifier::View() const {
    if (!m_drawn) return QImage();
    // The rows are packed at 4 bytes per pixel. copy() gives the image its own pixels, so later
    // redraws of m_buffer do not change it.
    return QImage(reinterpret_cast<const uchar*>(m_buffer.data()), kWidth, kHeight, kWidth * 4, QImage::Format_ARGB32)
        .copy();
}
