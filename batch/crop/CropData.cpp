/*
 * Holds the crop record's aspect presets and turns its relative crop rectangle into pixels. A
 * preset number selects a pair from kRows, or the free, picture or user pair, and SetValues clamps
 * each value into 1 to 999.99. CalcCropRect truncates the relative rectangle to pixels, fits it to
 * fAspectRatio about its centre and shifts or clamps it back into the picture.
 */
#include "batch/crop/CropData.h"

#include <algorithm>
#include <cmath>

namespace {

// Truncates toward zero, so -0.5 gives 0 and 2.9 gives 2.
int Trunc(float v) { return int(std::trunc(v)); }

struct SRow {
    float a, b;
};
// Rows 3..71 of the preset table (rows 0..2 are free, picture pair and user 1 : 1).
constexpr SRow kRows[] = {
    {10, 7}, {7, 10}, {13, 9}, {9, 13}, {13, 10}, {10, 13}, {15, 10}, {10, 15}, {18, 13}, {13, 18},
    {19, 13}, {13, 19}, {24, 18}, {18, 24}, {30, 20}, {20, 30}, {4, 3}, {3, 4}, {6, 6}, {7, 6},
    {6, 7}, {9, 6}, {6, 9}, {17, 13}, {13, 17}, {28, 28}, {24, 24}, {11, 8}, {8, 11}, {2, 1},
    {1, 2}, {3, 2}, {2, 3}, {4, 3}, {3, 4}, {29.7f, 21}, {21, 29.7f}, {35.3f, 25}, {25, 35.3f},
    {32.4f, 22.9f}, {22.9f, 32.4f}, {27.2f, 19.2f}, {19.2f, 27.2f}, {16.18f, 10}, {10, 16.18f},
    {14.8f, 10}, {10, 14.8f}, {23.5f, 12.5f}, {12.5f, 23.5f}, {15.24f, 10.16f}, {10.16f, 15.24f},
    {17.78f, 12.7f}, {12.7f, 17.78f}, {3, 2}, {2, 3}, {4, 3}, {3, 4}, {5, 3}, {3, 5}, {5, 4},
    {4, 5}, {16, 9}, {9, 16}, {16, 10}, {10, 16}, {17, 10}, {10, 17}, {25, 16}, {16, 25},
};
// Rows 3 to 71 make 69 entries, which keeps kRows[number - 3] in range for every number that
// RowValues accepts.
static_assert(sizeof(kRows) / sizeof(kRows[0]) == 69);

constexpr float kMinValue = 1.0f;
constexpr float kMaxValue = 999.99f;

}  // namespace

void CAspectRatio::SetValues(float a, float b, ERatios number) {
    // A value of -1, as used for the free preset, is clamped to 1.
    m_fA = Helper::Clamp(kMinValue, a, kMaxValue);
    m_fB = Helper::Clamp(kMinValue, b, kMaxValue);
    m_eRatio = number;
}

bool CAspectRatio::RowValues(int number, float* a, float* b) const {
    if (number < 0 || number >= eCount) return false;
    if (number == eFree) {
        *a = -1.0f;
        *b = -1.0f;
    } else if (number == ePicture) {
        *a = m_fPictureA;
        *b = m_fPictureB;
    } else if (number == eUser) {
        *a = 1.0f;
        *b = 1.0f;
    } else {
        *a = kRows[number - 3].a;
        *b = kRows[number - 3].b;
    }
    return true;
}

void CAspectRatio::SetRatio(ERatios number) {
    m_fA = -1.0f;
    m_fB = -1.0f;
    float a = 0.0f, b = 0.0f;
    // An out-of-range number leaves -1 : -1 and the old preset number. Preset 0 becomes 1 : 1
    // under the clamp, but EffectiveRatio still reports free for it.
    if (RowValues(number, &a, &b)) SetValues(a, b, number);
}

float CAspectRatio::EffectiveRatio() const {
    // A 16 : 9 pair gives about 1.778; the free preset or a non-positive value gives -1.
    if (m_eRatio != eFree && m_fA > 0.0f && m_fB > 0.0f) return m_fA / m_fB;
    return -1.0f;
}

void SCropData::Reset() {
    bCropUsed = false;
    CropRect.SetRect(0.0f, 0.0f, 1.0f, 1.0f);
    fAspectRatio = -1.0f;
    fHelperRatio = -1.0f;
    bCenterMarking = false;
    bCenterCrop = false;
    bHelperFlipX = false;
    bHelperFlipY = false;
    iHelperLines = 0;
    // SetValues leaves m_fPictureA and m_fPictureB untouched, so the picture pair survives the
    // reset.
    AspectRatio.SetValues(-1.0f, -1.0f, CAspectRatio::eFree);
    bSubtitleBottom = true;
    bSubtitleBackground = false;
    bScaleUsed = false;
    fScaleFactor = 1.0f;
    iScalePreset = -1;
    iSourceWidth = -1;
    iSourceHeight = -1;
    iTargetWidth = -1;
    iTargetHeight = -1;
    iLastTargetWidth = -1;
    iLastTargetHeight = -1;
    iSubtitleSize = 1;
    strText.clear();
    strFontFamily = QStringLiteral("Arial");
}

SCropPixels CalcCropRect(const SCropData& crop, int w, int h) {
    SCropPixels r;
    if (w <= 0 || h <= 0) return r;
    const Helper::SRangedRectF& c = crop.CropRect;
    // Left and top fall in 0 to size - 1 and right and bottom in 1 to size, so a single-pixel crop
    // is the smallest case before fitting.
    r.x1 = std::clamp(Trunc(float(w) * c.Left()), 0, w - 1);
    r.x2 = std::clamp(Trunc(float(w) * c.Right()), 1, w);
    r.y1 = std::clamp(Trunc(float(h) * c.Top()), 0, h - 1);
    r.y2 = std::clamp(Trunc(float(h) * c.Bottom()), 1, h);
    const float ratio = crop.fAspectRatio;
    if (ratio > 0.0f && std::isfinite(ratio)) {
        const float cw = float(r.x2 - r.x1), ch = float(r.y2 - r.y1);
        const float cx = float(r.x1 + r.x2) * 0.5f, cy = float(r.y1 + r.y2) * 0.5f;
        // A ratio within 0.001 of 1 cuts the longer side down to the shorter one about the centre.
        if (std::fabs(ratio - 1.0f) < 0.001f) {
            if (cw > ch) {
                r.x1 = Trunc(cx - ch * 0.5f);
                r.x2 = Trunc(ch * 0.5f + cx);
            } else if (cw < ch) {
                r.y1 = Trunc(cy - cw * 0.5f);
                r.y2 = Trunc(cw * 0.5f + cy);
            }
        } else if (ch > 0.0f && ratio < cw / ch) {  // too wide
            // For a full 1000 × 500 picture with ratio 1.5, cw / ch is 2, so the rectangle is too
            // wide. x1 becomes trunc(500 - 375) = 125 and x2 becomes 875, leaving 750 columns,
            // which is 1.5 × 500.
            r.x1 = Trunc(cx - ratio * ch * 0.5f);
            r.x2 = Trunc(ratio * ch * 0.5f + cx);
        } else if (ch > 0.0f && ratio > cw / ch) {  // too tall
            r.y1 = Trunc(cy - cw * 0.5f / ratio);
            r.y2 = Trunc(cw * 0.5f / ratio + cy);
        }
        // Back into the picture, keeping the size where possible.
        if (r.x1 < 0) { r.x2 -= r.x1; r.x1 = 0; }
        if (r.x2 > w) { r.x1 += w - r.x2; r.x2 = w; }
        if (r.y1 < 0) { r.y2 -= r.y1; r.y1 = 0; }
        if (r.y2 > h) { r.y1 += h - r.y2; r.y2 = h; }
        // A final clamp covers a rectangle larger than the picture, which the shifts alone cannot
        // bring inside.
        r.x1 = std::clamp(r.x1, 0, w);
        r.x2 = std::clamp(r.x2, 0, w);
        r.y1 = std::clamp(r.y1, 0, h);
        r.y2 = std::clamp(r.y2, 0, h);
    }
    return r;
}

