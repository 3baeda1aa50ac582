// The crop record: where the result picture is cut, the caption painted into it and the size it
// is scaled to, with the aspect preset part. Plain values; the crop window owns one record and
// hands out copies, the result writer applies a copy's crop, caption and target size.
#pragma once

#include <QString>

#include "engine/core/Helper.h"

// The aspect preset and its A : B values (A the width part, B the height part).
class CAspectRatio {
public:
    // The 72 presets: 0 free, 1 the picture's own pair, 2 user defined, 3..71 fixed pairs.
    enum ERatios : int32_t { eFree = 0, ePicture = 1, eUser = 2, eCount = 72 };

    // A and B clamped into 1..999.99, and the preset number.
    void SetValues(float a, float b, ERatios number);
    // A and B become -1 first; a number in 0..71 then takes its row's pair (row 0: -1, -1,
    // which the clamp makes 1 : 1; row 1: the picture pair). Other numbers leave -1 : -1 and
    // the preset number unchanged.
    void SetRatio(ERatios number);
    // The ratio the crop keeps: A / B for a preset other than 0 with both values positive, else
    // -1 (free).
    float EffectiveRatio() const;
    // The pair of a preset row (0 and 1 give -1 : -1 and the picture pair); false outside 0..71.
    bool RowValues(int number, float* a, float* b) const;

    ERatios m_eRatio = eFree;
    float m_fPictureA = 1.0f;
    float m_fPictureB = 1.0f;
    float m_fA = 1.0f;
    float m_fB = 1.0f;
};

struct SCropData {
    SCropData() { Reset(); }
    // Every field to its default; the picture aspect pair stays.
    void Reset();

    bool bCropUsed = false;
    Helper::SRangedRectF CropRect{0.0f, 1.0f, 0.0f, 1.0f};
    float fAspectRatio = -1.0f;
    float fHelperRatio = -1.0f;
    bool bCenterMarking = false;
    bool bCenterCrop = false;
    bool bHelperFlipX = false;
    bool bHelperFlipY = false;
    int32_t iHelperLines = 0;
    CAspectRatio AspectRatio;
    bool bSubtitleBottom = true;
    bool bSubtitleBackground = false;
    bool bScaleUsed = false;
    float fScaleFactor = 1.0f;
    int32_t iScalePreset = -1;
    int32_t iSourceWidth = -1;
    int32_t iSourceHeight = -1;
    int32_t iTargetWidth = -1;
    int32_t iTargetHeight = -1;
    int32_t iLastTargetWidth = -1;
    int32_t iLastTargetHeight = -1;
    int32_t iSubtitleSize = 1;
    QString strText;
    QString strFontFamily = QStringLiteral("Arial");
};

// What the crop window's dialog hands back: rejected unless accepted, and a copy of its record.
struct SCropResult {
    bool m_bRejected = true;
    SCropData m_Data;
};

// A pixel rectangle: columns x1 .. x2 - 1, rows y1 .. y2 - 1.
struct SCropPixels {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
    bool operator==(const SCropPixels&) const = default;
};

// The record's crop rectangle in pixels of a w x h picture, fitted to its aspect ratio about the
// rectangle's centre and kept inside the picture.
SCropPixels CalcCropRect(const SCropData& crop, int w, int h);
