// The geometry of the compare window's picture area without widgets: where the canvas lies and
// how it pans, the radar and its viewport, the magnifier box and the windows of the pictures the
// renderer shows. Canvas coordinates count processed-picture pixels (twice the width side by
// side); label coordinates count the picture area's pixels. Rectangles have inclusive corners.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Redraw requests between the window's parts, one bit per drawing step.
enum ECompareUpdate : quint32 {
    eCU_REPAINT = 1,
    eCU_PLACE_CANVAS = 2,
    eCU_INITIAL_CENTRE = 4,
    eCU_CHECKERBOARDS = 8,
    eCU_MAIN_VIEW = 16,
    eCU_RADAR = 32,
    eCU_HIDE_MAGNIFIER = 64,
    eCU_MAGNIFIER = 128,
};
// What showing the window lays out: everything but repaint, hide-magnifier and magnifier.
constexpr quint32 kCompareShowFlags = 62;

// The top controls' choices the geometry reads.
struct SCompareViewChoices {
    int displayMode = 1;  // 0, 1 split at the middle; 2, 3 side by side
    bool radarEnabled = true;
    bool magnifierEnabled = false;
    int placement = 0;  // magnifier 0 centred on the mouse, 1 beside it
    bool SideBySide() const { return displayMode == 2 || displayMode == 3; }
};

// A part of the canvas or of one picture as fractions.
struct SRelativeWindow {
    double left = 0, top = 0, width = 0, height = 0;
};

struct SCompareWindowGeometry {
    static constexpr int kBorder = 6;
    static QRect Cleared() { return QRect(QPoint(0, 0), QPoint(-1, -1)); }

    QSize picture;  // the processed picture's size
    SCompareViewChoices choices;

    QRect labelRect = Cleared(), viewRect = Cleared();
    QRect canvas = Cleared(), placedCanvas = Cleared(), visibleSize = Cleared(), visiblePart = Cleared();
    QRect radarFrameRect = Cleared(), radarRect = Cleared(), radarViewport = Cleared();
    QRect magnifierFrame = Cleared(), magnifierSize = Cleared(), magnifiedRect = Cleared();
    SRelativeWindow mainWindow, zoomWindow;
    QPoint panAnchor, panOffset;
    int sideH = 1, sideV = 1;
    QPoint lastMouse{-1, -1};
    double centreX = 0.5, centreY = 0.5;
    int dragMode = 0;  // 0 none, 1 panning, 2 on the radar
    bool radarUseful = false;
    bool magnifierShown = false;
    int zoomSplit = 0;   // the magnifier's split column
    int mainSplit = 0;   // the main view's split column

    void Reset();
    void ResetCanvas();
    void HideMagnifier();

    // Label, view and magnifier sizes for a label of this size.
    void Layout(int width, int height);
    // The canvas around the centre (relative to one picture).
    void SetupCanvas(double x, double y);
    void SetCentre(double x, double y);
    void PanLimits(QPoint& minimum, QPoint& maximum) const;
    void SetPan(const QPoint& pan);
    QPoint CanvasOffset() const;
    // The visible part of a placed canvas as fractions of the canvas (full false: both sizes
    // reduced by one).
    SRelativeWindow RelativeWindow(const QRect& placed, bool full) const;
    // Radar box in the corner away from the original picture's side.
    void LayoutRadar();
    // Placed canvas and visible part from the pan; whether the radar helps at all.
    void PlaceCanvas();
    // The main view's split column, window and the radar viewport.
    void UpdateMainView();
    // Places the magnifier at the mouse; true when it was placed, or when a shown one was hidden.
    bool UpdateZoomWindow(const QPoint& mouse);

    bool RadarActive() const { return radarUseful && choices.radarEnabled; }
    // Mouse handling; each answers the update flags to lay out with.
    quint32 MousePress(const QPoint& point);
    quint32 MouseMove(const QPoint& point);
    quint32 MouseRelease(const QPoint& point);
    quint32 DoubleClick(const QPoint& point);
    quint32 Leave();

private:
    void PanByMouse(const QPoint& point);
    void CentreOnRadar(const QPoint& point);
};
