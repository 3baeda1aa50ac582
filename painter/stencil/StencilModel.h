// The plain state behind the stencil painter's view: the table of 200 correction circles, the
// zoom and pan geometry, and what a mouse press, move, release, double click or wheel step does
// to them. The view widget only forwards its events and paints what this state says; tests
// drive it with scripted mouse sequences. Positions given to the handlers are view pixels.
#pragma once

#include <QPointF>
#include <QRectF>
#include <array>
#include <vector>

#include "painter/engine/Stencil.h"

// What the state tells its window (the view's signals).
class IStencilModelHost {
public:
    virtual ~IStencilModelHost() = default;
    virtual void OnSetNewStencil(bool on) = 0;
    virtual void OnToggleBestMatch() = 0;
    virtual void OnCreatePixmap() = 0;
    virtual void OnUpdate() = 0;
};

struct SStencilHandle {
    int type = 1;  // 1 target, 2 source
    bool hovered = false;
    bool selected = false;
    QPointF grab;  // image-relative: mouse minus handle position when selected
};

struct SStencilCircle {
    bool active = false;
    SStencilCircleData data;
    SStencilHandle target{1, false, false, QPointF()};
    SStencilHandle source{2, false, false, QPointF()};
    bool Hovered() const { return target.hovered || source.hovered; }
    bool Selected() const { return target.selected || source.selected; }
};

class CStencilModel {
public:
    explicit CStencilModel(IStencilModelHost* host = nullptr) : m_host(host) {}

    // ---- What the window sets ----
    void SetPictureSize(int w, int h) { m_w = w; m_h = h; }
    int PictureWidth() const { return m_w; }
    int PictureHeight() const { return m_h; }
    bool showSources = false;
    bool newCircleMode = false;
    SStencilCircleData newTemplate;

    // ---- Circle table ----
    void Init();  // view values back to their start; the arrays cleared
    void ResetCircles();
    int GetActiveCount() const;
    SStencilCircleData GetCircleData(int index) const;
    void SetCircleData(int index, const SStencilCircleData& data);  // clamped, active
    const SStencilCircle& Slot(int index) const { return m_circles[size_t(index)]; }
    int GetSelectedIndex() const;  // 200 or more when none
    int GetHoveredIndex() const;
    SStencilCircleArrays BuildCircleArrays() const;
    int CreateCircle(QPointF imagePos);  // the new slot, or 200 when full
    void DeleteSelected();
    void SelectOther(int from, bool forward);
    void DeselectAll() { ClearSelection(); }
    void SortByRadius();
    void ClampCircles();
    bool Overlap(int a, int b) const;
    // Searches the circle again (when active and matching) and the circles overlapping it: the
    // slots are queued; the window runs them and hands the answers back.
    void FindBestMatch(int index);
    void RematchOverlapping(int index);
    std::vector<int> TakeSearchRequests();
    bool TakeSortRequest();
    // A search answer for slot `index`: the found source, or a failure (source kept, matching off).
    void ApplySearchResult(int index, bool ok, float x, float y);
    void MoveSelected(double dx, double dy);
    void SetSelectedRadius(float radius, bool finished);
    void ToggleBestMatchOfSelected(bool toggle);

    // ---- Geometry ----
    void UpdateGeometry(const QRectF& inner);
    QRectF Inner() const { return m_inner; }
    QRectF PictureRect() const { return m_picture; }
    float Zoom() const { return m_zoom; }
    void SetZoom(float zoom);
    float MaxZoom() const;
    void SetStartZoom();
    float ZoomSliderValue() const;  // 0..1
    void SetZoomFromSlider(float v);
    QPointF ZoomCentre() const { return m_centre; }
    void SetZoomCentre(QPointF c);
    double ToViewRadius(double r) const;
    QPointF ToViewPoint(double x, double y) const;
    QPointF ToImage(QPointF mouse) const;  // image-relative, (-1, -1) without a picture rectangle
    bool Editable() const { return ToViewRadius(STENCIL_RADIUS_MIN) >= 6.0; }
    bool Panning() const { return m_panning; }
    bool ButtonDown() const { return m_buttonDown; }
    bool MouseInside() const { return m_mouseInside; }
    QPointF Mouse() const { return m_mouse; }
    QPointF MouseImage() const { return m_mouseImage; }
    // The view's visible part in image-relative units (for the overview).
    QRectF VisiblePart() const;

    // ---- Input ----
    void MousePress(QPointF mouse, bool left);
    void MouseMove(QPointF mouse, bool left);
    void MouseRelease();
    void DoubleClick();
    void Wheel(int delta, QPointF mouse);
    void ZoomIn() { Wheel(1, m_mouse); }
    void ZoomOut() { Wheel(-1, m_mouse); }
    void Enter() { m_mouseInside = true; Emit(&IStencilModelHost::OnUpdate); }
    void Leave() { m_mouseInside = false; Emit(&IStencilModelHost::OnUpdate); }

private:
    void UpdateHover(bool left);
    void TrackHandle(SStencilCircle& c, SStencilHandle& h, bool left);
    void VisitHandles(SStencilCircle& c, bool left);
    void ClearSelection();
    void Emit(void (IStencilModelHost::*fn)()) {
        if (m_host) (m_host->*fn)();
    }
    QPointF HandlePos(const SStencilCircle& c, const SStencilHandle& h) const;
    void Request(int index);

    IStencilModelHost* m_host;
    std::array<SStencilCircle, STENCIL_MAX_CIRCLES> m_circles{};
    int m_w = 0, m_h = 0;
    float m_zoom = 1.0f;
    bool m_panning = false;
    bool m_buttonDown = false;
    bool m_mouseInside = false;
    QPointF m_centre{0.5, 0.5};
    QPointF m_fitRatio{1.0, 1.0};
    QPointF m_mouse, m_anchor, m_mouseImage{-1, -1};
    QRectF m_inner, m_picture;
    QSizeF m_fitted;
    std::vector<int> m_requests;
    bool m_sortRequest = false;
};
