/*
 * Holds the variants browser's state without widgets: tile pictures and levels, the grid, and a
 * zoom and centre that glide towards targets. ClearTiles, SetTileCount and SetTileImage fill the
 * tiles. ChooseGrid then sets columns, rows and the half-cell pan limits. Each frame calls Smooth
 * and then PlaceTile for each tile in use, which also fades levels, grows tiles and updates
 * maxZoom. The mouse and shortcut commands only move the targets or the hovered, chosen and
 * reference indices, so their effect shows over the following frames.
 */
#include "views/VariantBrowserState.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

struct SGridRow {
    int limit, columns, rows;
};

// Top row first; the top row also serves every count above its limit.
constexpr SGridRow kLandscape[] = {
    {512, 32, 16}, {450, 30, 15}, {392, 28, 14}, {378, 27, 14}, {351, 27, 13}, {338, 26, 13},
    {312, 26, 12}, {300, 25, 12}, {253, 23, 11}, {242, 22, 11}, {220, 22, 10}, {210, 21, 10},
    {180, 20, 9},  {171, 19, 9},  {162, 18, 9},  {144, 18, 8},  {136, 17, 8},  {128, 16, 8},
    {120, 15, 8},  {105, 15, 7},  {98, 14, 7},   {84, 12, 7},   {72, 12, 6},   {66, 11, 6},
    {60, 10, 6},   {54, 9, 6},    {48, 8, 6},    {45, 9, 5},    {40, 8, 5},    {35, 7, 5},
    {30, 6, 5},    {24, 6, 4},    {20, 5, 4},    {18, 6, 3},    {15, 5, 3},    {12, 4, 3},
    {8, 4, 2},     {6, 3, 2},     {4, 2, 2}};
constexpr SGridRow kPortrait[] = {
    {546, 42, 13}, {480, 40, 12}, {440, 40, 11}, {400, 40, 10}, {350, 35, 10}, {315, 35, 9},
    {270, 30, 9},  {200, 25, 8},  {175, 25, 7},  {120, 20, 6},  {90, 18, 5},   {80, 16, 5},
    {75, 15, 5},   {60, 15, 4},   {56, 14, 4},   {48, 12, 4},   {40, 10, 4},   {30, 10, 3},
    {27, 9, 3},    {24, 8, 3},    {21, 7, 3},    {14, 7, 2},    {12, 6, 2},    {10, 5, 2},
    {8, 4, 2},     {4, 4, 1},     {3, 3, 1}};

// Scans from the bottom row (smallest limit) upwards and takes the first row whose limit holds n.
// For example, landscape n = 100 passes 98 and stops at {105, 15, 7}, giving 15 x 7. Row 0 is
// never tested and is returned for every larger n.
template <size_t N>
QSize Pick(const SGridRow (&table)[N], int n) {
    for (size_t i = N; i-- > 1;)
        if (table[i].limit >= n) return QSize(table[i].columns, table[i].rows);
    return QSize(table[0].columns, table[0].rows);
}

}  // namespace

QSize CVariantBrowserState::Grid(int n, bool portrait) {
    // Zero, negative and single counts share one cell. Two tiles sit side by side whatever the
    // orientation, since neither table has a row for them.
    if (n <= 1) return QSize(1, 1);
    if (n <= 2) return QSize(2, 1);
    return portrait ? Pick(kPortrait, n) : Pick(kLandscape, n);
}

float CVariantBrowserState::RelaxLevel(float level) {
    // A level of 100 stays opaque. Between 25 and 100 the level closes 10% of its gap to 25 per
    // frame (99.999 becomes about 92.5). Below 25 it loses 10% of itself per frame (0.5 becomes
    // 0.45).
    if (level >= 100.0f) return level;
    if (level >= 25.0f) return level + (25.0f - level) * 0.1f;
    return level - level * 0.1f;
}

int SVariantTileRect::Right() const { return int(X + dw * 0.5); }
int SVariantTileRect::Bottom() const { return int(Y + dh * 0.5); }

void CVariantBrowserState::SetTileImage(const uint8_t* rgb, int index, int width, int height) {
    if (!rgb || index < 0 || index >= kMaxTiles || width <= 0 || height <= 0) return;
    SVariantTile& tile = tiles[size_t(index)];
    // Drops the previous picture before allocating, so a failed allocation leaves the tile without
    // a picture rather than with the old one.
    tile.image = QImage();
    QImage copy(width, height, QImage::Format_RGB888);
    if (copy.isNull()) return;  // no memory: the tile is drawn as a placeholder
    const size_t row = size_t(width) * 3;
    // Copies row by row because the source rows are packed at width x 3 bytes, while QImage scan
    // lines may be padded.
    for (int y = 0; y < height; ++y) std::memcpy(copy.scanLine(y), rgb + row * size_t(y), row);
    tile.image = std::move(copy);
    // Restarts growth at 0.05, the lower bound PlaceTile clamps to.
    tile.growth = 0.05f;
}

void CVariantBrowserState::SetTileCount(int n) {
    tileCount = std::clamp(n, 0, kMaxTiles);
    // Tiles inside the count start opaque. All others sit at 0.5, which UsedTiles does not count.
    for (int i = 0; i < kMaxTiles; ++i) tiles[size_t(i)].level = i < tileCount ? 100.0f : 0.5f;
}

void CVariantBrowserState::ClearTiles() {
    for (SVariantTile& tile : tiles) tile = SVariantTile();
    tileCount = 0;
    captions.clear();
}

void CVariantBrowserState::ResetView() {
    hovered = chosen = -1;
    maxZoom = 2.2f;
    zoomTarget = zoom = 1.0f;
    centreTargetX = centreTargetY = centreX = centreY = 0.5f;
}

void CVariantBrowserState::Smooth(float T) {
    zoom += (zoomTarget - zoom) * T * 0.005f;
    centreX += (centreTargetX - centreX) * T * 0.008f;
    centreY += (centreTargetY - centreY) * T * 0.008f;
}

int CVariantBrowserState::UsedTiles() const {
    int n = 0;
    // Only levels above 0.5 count, so tiles reset by SetTileCount or ClearTiles do not enter the
    // grid.
    for (int i = 0; i < tileCount; ++i) n += tiles[size_t(i)].level > 0.5f;
    return n;
}

bool CVariantBrowserState::Portrait() const {
    for (int i = 0; i < tileCount; ++i) {
        const QImage& image = tiles[size_t(i)].image;
        // The first tile that has a picture decides the orientation. With no pictures the grid is
        // landscape.
        if (!image.isNull()) return image.width() < image.height();
    }
    return false;
}

void CVariantBrowserState::ChooseGrid() {
    const QSize grid = Grid(UsedTiles(), Portrait());
    columns = grid.width();
    rows = grid.height();
    // Half a cell in view units, used as the pan limits. For example, 4 columns give 0.125,
    // keeping centreTargetX in 0.125..0.875.
    halfCellW = 0.5f / float(std::max(1, columns));
    halfCellH = 0.5f / float(std::max(1, rows));
}

// Expects ChooseGrid to have run and tileCount to be above zero.
SVariantTileRect CVariantBrowserState::PlaceTile(int i, int k, int W, int H, float T) {
    SVariantTile& tile = tiles[size_t(i)];
    tile.level = RelaxLevel(tile.level);
    SVariantTileRect r;
    const int column = k % columns, row = k / columns;
    // At zoom 1 with centre 0.5 this reduces to W x (column + 0.5) / columns, the cell centre.
    // Zoom scales the offset about the middle of the view.
    r.X = W * (0.5 + ((column + 0.5) / columns - (1.0 - centreX)) * zoom);
    r.Y = H * (0.5 + ((row + 0.5) / rows - (1.0 - centreY)) * zoom);
    // Without a picture only the centre is set; dw and dh stay 0.
    if (tile.image.isNull()) return r;
    const int iw = tile.image.width(), ih = tile.image.height();
    r.scale = std::min(double(W / columns) / iw, double(H / rows) / ih);
    // At this zoom, u below reaches exactly 1, so the tile is shown at its own pixel size. The
    // last tile placed with a picture sets the value.
    if (r.scale > 0) maxZoom = float(1.0 / r.scale / 0.95);
    // Clamped to 1 so a tile is never drawn larger than its picture.
    const double u = std::clamp(r.scale * 0.95 * zoom, 0.0, 1.0);
    const double share = double(tileCount - i) / tileCount;
    // Lower indices grow faster. For example, with 4 tiles and T = 30, tile 0 gains 0.06 per frame
    // and tile 3 gains about 0.045 (0.25^0.2 is about 0.76).
    tile.growth = std::clamp(float(tile.growth + std::pow(share, 0.2) * T * 0.002), 0.05f, 1.0f);
    r.growth = tile.growth;
    r.dw = int(iw * u * tile.growth);
    r.dh = int(ih * u * tile.growth);
    r.left = int(r.X - r.dw * 0.5);
    r.top = int(r.Y - r.dh * 0.5);
    return r;
}

void CVariantBrowserState::Wheel(int delta, float T) {
    // A notch of 120 at T = 30 raises the target by 0.36. The upper bound is at least 1, so the
    // clamp range stays valid when maxZoom is below 1.
    zoomTarget = std::clamp(zoomTarget + T * float(delta) * 0.0001f, 1.0f, std::max(1.0f, maxZoom));
}

void CVariantBrowserState::Drag(int dx, int dy, int W, int H) {
    if (W <= 0 || H <= 0) return;
    // Divided by zoom so the content follows the pointer by the same on-screen distance at any
    // zoom. The minus sign moves the content with the drag.
    centreTargetX = std::clamp(centreTargetX - float(dx) / float(W) / zoom, halfCellW, 1.0f - halfCellW);
    centreTargetY = std::clamp(centreTargetY - float(dy) / float(H) / zoom, halfCellH, 1.0f - halfCellH);
}

void CVariantBrowserState::ZoomBy(int sign) {
    // With maxZoom 2.2 and at most 150 tiles the step is 0.6, so two presses go from 1 to the
    // maximum.
    const float step = (maxZoom - 1.0f) * (tileCount <= 150 ? 0.5f : 0.25f);
    zoomTarget = std::clamp(zoomTarget + float(sign) * step, 1.0f, std::max(1.0f, maxZoom));
}

void CVariantBrowserState::MoveX(int direction) {
    // One press moves the target by one cell width.
    centreTargetX = std::clamp(centreTargetX + float(direction) / float(std::max(1, columns)), halfCellW,
                               1.0f - halfCellW);
}

void CVariantBrowserState::MoveY(int direction) {
    centreTargetY = std::clamp(centreTargetY + float(direction) / float(std::max(1, rows)), halfCellH,
                               1.0f - halfCellH);
}

void CVariantBrowserState::ToStart() {
    zoomTarget = 1.0f;
    ToCenter();
}

void CVariantBrowserState::ToCenter() { centreTargetX = centreTargetY = 0.5f; }

void CVariantBrowserState::ToggleMark() {
    if (hovered < 0 || hovered >= tileCount) return;
    float& level = tiles[size_t(hovered)].level;
    int full = 0;
    for (int i = 0; i < tileCount; ++i) full += tiles[size_t(i)].level >= 100.0f;
    // Counts opaque tiles first, so the last one cannot be unmarked.
    if (level >= 100.0f && full <= 1) return;  // the last opaque tile stays
    // 99.999 is just below opaque; PlaceTile's RelaxLevel then fades it frame by frame. Any level
    // other than exactly 100, including a fading one, goes back to 100.
    level = level == 100.0f ? 99.999f : 100.0f;
}

void CVariantBrowserState::ReferenceClick() {
    // Without a hovered tile the reference stays as it was.
    if (hovered >= 0) reference = hovered;
}

bool CVariantBrowserState::Select() {
    // Nothing hovered stores -1 in chosen and returns false.
    chosen = hovered;
    return chosen >= 0;
}
