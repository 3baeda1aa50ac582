// The crop rectangle's geometry inside the crop view: the picture's rectangle, the starting
// rectangle of the aspect preset, the crop rectangle and its nine drag handles. Plain integer
// label pixels, no widgets; the crop label feeds it mouse positions and keys and paints what it
// holds.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QColor>
#include <QRect>

#include "engine/core/Helper.h"

class QPainter;
struct SCropData;

// A rectangle with inclusive integer edges; each edge is kept inside the range of its axis.
struct SBoundedRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int hMin = 0, hMax = 0, vMin = 0, vMax = 0;

    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool SameEdges(const SBoundedRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Every edge back into its range.
    void Clamp();
    // A rectangle with ranges x0..x1 and y0..y1 whose edges are start + extent x fraction.
    static SBoundedRect FromRelative(int x0, int x1, int y0, int y1, const Helper::SRangedRectF& f);
};

// The values the frame reads from its crop window.
struct SCropFrameSettings {
    int unit = 1;               // size unit of the window (4 on a 1920-pixel screen)
    float ratio = -1.0f;        // the kept aspect ratio, not above 0 for a free crop
    bool centerCrop = false;    // edges move in mirrored pairs about the centre
    bool picturePreset = false; // preset 1: the starting rect counts as unchanged
};

class CCropFrame;

class CCropHandle {
public:
    enum EEdge : int32_t { eLeft = 1, eTop = 2, eRight = 4, eBottom = 8, eMove = 16 };
    bool visible = false, hovered = false, dragging = false;
    int32_t edges = 0;
    int32_t x = 0, y = 0;
    int32_t grabX = 0, grabY = 0;

    void ClearFlags() {
        hovered = dragging = false;
        grabX = grabY = 0;
    }
};

class CCropFrame {
public:
    enum EHandle { eTopLeft, eTopRight, eBottomRight, eBottomLeft, eTop, eBottom, eLeftH, eRightH, eMoveH, eHandleCount };

    CCropFrame();

    SCropFrameSettings settings;

    // Handle side and minimum crop side: 12 unit + 4.
    int HandleSize() const { return 12 * settings.unit + 4; }
    // Everything empty; the next SetImageRect sets up again.
    void Reset();
    // Only while the picture rect is empty: picture rect = area less one pixel right and bottom,
    // crop = starting rect of the current ratio, aspect limits from the area.
    void SetImageRect(const SBoundedRect& area);
    // Places the handles and decides which are shown.
    void UpdateHandles();

    bool IsCropChanged() const;
    Helper::SRangedRectF GetRelativeCropRect() const;
    void SetRelativeCropRect(const Helper::SRangedRectF& relative);

    // Mouse; buttons held as a mask (1 left). Each returns after the frame took the event.
    void MousePress(int mx, int my, bool leftButton);
    void MouseMove(int mx, int my, bool anyButtonHeld);
    void MouseRelease(int mx, int my, bool leftButton);
    void MouseLeave();
    // True when the click lay in a changed crop and the frame was reset.
    bool MouseDoubleClick(int mx, int my);

    // Moves the crop keeping its size, stopped at the picture border.
    void MoveBy(int dx, int dy);
    // Keyboard move ids: 0..3 left, right, up, down by 1 pixel; 4..7 by 5; 8..11 by 10.
    void MoveSelection(int id);

    // Outline, helper lines, spiral, centre marking and handles; outline in the given colour.
    void Paint(QPainter& painter, const SCropData& data, const QColor& outline);

    // One quarter arc of the golden spiral: the arc's kind 0..3 and the piece it lies in.
    struct SSpiralArc {
        int kind;
        QRect piece;
    };
    // The spiral's arcs for the crop rect (the orientation kept with hysteresis), and the
    // rectangle lines it draws: x positions of vertical and y positions of horizontal lines.
    std::vector<SSpiralArc> GoldenSpiral(const SCropData& data, std::vector<QRect>* rects = nullptr);

    const SBoundedRect& PictureRect() const { return m_picture; }
    const SBoundedRect& StartRect() const { return m_start; }
    const SBoundedRect& CropRect() const { return m_crop; }
    const CCropHandle& Handle(int i) const { return m_handles[size_t(i)]; }
    float MinAspect() const { return m_minAspect; }
    float MaxAspect() const { return m_maxAspect; }
    bool usable = false;
    int32_t spiralOrientation = -1;
    std::vector<int32_t> drawnX, drawnY;

private:
    struct SRange {
        int lo = 0, hi = 0;
    };
    struct SEdgeRanges {
        SRange left, top, right, bottom;
    };
    bool HandleHit(const CCropHandle& h, int mx, int my) const;
    void UpdateHover(CCropHandle& h, int mx, int my, bool anyButtonHeld);
    SBoundedRect CalcStartRect() const;
    SEdgeRanges CalcEdgeRanges() const;
    void MoveEdge(SBoundedRect& r, int edge, int px, int py, const SEdgeRanges& ranges) const;
    void KeepAspect(SBoundedRect& r, int edge) const;

    void SpiralStep(const SCropData& data, int kind, QRect r, int depth,
                    std::vector<SSpiralArc>& arcs, std::vector<QRect>* rects);
    void PaintCentreMarking(QPainter& painter, const SCropData& data) const;
    void PaintHelperLines(QPainter& painter, const SCropData& data) const;
    void PaintSpiral(QPainter& painter, const SCropData& data);
    void PaintHandle(QPainter& painter, const CCropHandle& h) const;

    SBoundedRect m_picture, m_start, m_crop;
    std::array<CCropHandle, eHandleCount> m_handles;
    float m_minAspect = 1.0f, m_maxAspect = 1.0f;
};
