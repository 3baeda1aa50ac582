// The variants browser without widgets: up to 512 tiles (each a copy of the caller's 24-bit
// picture), the grid chosen for their number and orientation, zoom and pan that glide towards
// their targets, tile fading and growth, and the commands of mouse and shortcuts.
#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>
#include <array>
#include <cstdint>

struct SVariantTile {
    QImage image;        // own copy (RGB888); null when the tile has no picture
    float level = 0.5f;  // above 0.5: takes part in the grid; 100: drawn opaque
    float growth = 0.0f;
};

// Where a tile lands in one frame.
struct SVariantTileRect {
    double X = 0, Y = 0;  // cell centre in the view
    double scale = 0;     // the fit into one cell
    float growth = 0;
    int dw = 0, dh = 0, left = 0, top = 0;
    int Right() const;   // exclusive ends of the hover rectangle
    int Bottom() const;
    bool Contains(int x, int y) const { return x >= left && x < Right() && y >= top && y < Bottom(); }
    bool Visible(int W, int H) const { return Right() >= 0 && left <= W && Bottom() >= 0 && top <= H; }
};

class CVariantBrowserState {
public:
    static constexpr int kMaxTiles = 512;

    // Columns x rows for n tiles of the orientation.
    static QSize Grid(int n, bool portrait);
    // A left release closer than 5 pixels to the press in both directions is a click, not a drag.
    static bool IsClick(int pressX, int pressY, int x, int y) {
        return (x > pressX ? x - pressX : pressX - x) < 5 && (y > pressY ? y - pressY : pressY - y) < 5;
    }
    // One frame's relaxation of a level below 100.
    static float RelaxLevel(float level);

    // Copies the picture (3 bytes per pixel, rows packed); ignored without data, with an index
    // outside 0..511 or a size that is not positive.
    void SetTileImage(const uint8_t* rgb, int index, int width, int height);
    void SetTileCount(int n);
    void SetTileNames(const QStringList& names) { captions = names; }
    // The end of a use: every tile record back to empty.
    void ClearTiles();

    // The view state at each showing.
    void ResetView();
    // One frame's glide of zoom and centre (T: frame interval).
    void Smooth(float T);
    // The grid for the tiles in use; sets columns, rows and the half cells.
    void ChooseGrid();
    // Tile index i (k-th tile in use) in a W x H view; also grows the tile and raises the
    // maximum zoom from its fit.
    SVariantTileRect PlaceTile(int i, int k, int W, int H, float T);

    void Wheel(int delta, float T);
    void Drag(int dx, int dy, int W, int H);
    void ZoomIn() { ZoomBy(+1); }
    void ZoomOut() { ZoomBy(-1); }
    void MoveX(int direction);  // +1 left, -1 right
    void MoveY(int direction);  // +1 up, -1 down
    void ToStart();
    void ToCenter();
    // The hovered tile's mark; refused for the last tile at full level.
    void ToggleMark();
    // A click without a drag: the reference tile becomes the hovered one.
    void ReferenceClick();
    // A double click or the select shortcut: true when the dialog is to close.
    bool Select();

    int UsedTiles() const;
    bool Portrait() const;

    int tileCount = 0;
    std::array<SVariantTile, kMaxTiles> tiles;
    QStringList captions;
    int columns = 1, rows = 1;
    int hovered = -1, chosen = -1, reference = 0;
    float zoomTarget = 1, centreTargetX = 0.5f, centreTargetY = 0.5f;
    float zoom = 1, centreX = 0.5f, centreY = 0.5f;
    float maxZoom = 2.2f;
    float halfCellW = 0.1f, halfCellH = 0.1f;

private:
    void ZoomBy(int sign);
};
