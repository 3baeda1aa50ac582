// The variant galleries of the post-processing dock's expert areas (film types, optimisation
// types, layer modes): which combo rows become tiles, how large the tiles are, and which row the
// browser's answer selects. One request type carries a gallery to the window that renders it:
// every tile is its own chain run over a copy of the settings, made as a worker job, and the
// tiles go to the variants browser. Plain values; no widget is touched by a rendering.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "pipeline/chain/RunSettings.h"

class CPostProcessing;
class QComboBox;

struct SGalleryPlan {
    std::vector<int> rows;  // the combo row each tile stands for
    QStringList names;      // the tiles' captions
    int reference = -1;     // the tile of the row chosen when the gallery started (-1: none)
    bool half = false;      // 30 rows or more: tiles of half width and height
};

// What the window renders: per tile the run settings and the chain as they are now, changed by
// vary (called on the worker; it must capture plain values only).
struct SVariantGalleryRequest {
    QString title;  // the progress window's title
    SGalleryPlan plan;
    std::function<void(int tile, SChainRunSettings& settings, CPostProcessing& chain)> vary;
};

namespace ExpertGallery {
inline constexpr int kMaxTiles = 512;
// Bytes all tiles of one gallery may take together; larger tiles are thinned further.
inline constexpr int64_t kTileBudget = int64_t(384) << 20;
// Result of a browser closed by a project reset; closed without a choice.
inline constexpr int kClosedByReset = -2;
inline constexpr int kNoChoice = -1;

// Rows with an empty text (separators) get no tile; at most 512 tiles.
SGalleryPlan Plan(const QStringList& rowTexts, int currentRow);
// The row the browser's result selects: -2 leaves everything (answers -2), -1 or a tile out of
// range gives the row chosen before, a tile its row.
int ChosenRow(const SGalleryPlan& plan, int result, int rowBefore);
// The start of a gallery over a combo's rows: the request with the title and the plan of the
// combo's texts, and the combo's current row in rowBefore. False when no row gets a tile (the
// browser then does not open).
bool StartRequest(const QComboBox& combo, const QString& title, SVariantGalleryRequest& request, int& rowBefore);
// The pixel step of the tiles: 1, 2 when half, larger while count tiles of width x height at that
// step would exceed the budget.
int TileStep(int count, int width, int height, bool half, int64_t budget = kTileBudget);
// A tile of an RGB48 picture: every step-th pixel of every step-th row (size width / step x
// height / step, rounded down), each byte the sample's high byte. Empty when the picture is
// empty or no memory is left.
std::vector<uint8_t> TilePixels(const uint16_t* rgb48, int width, int height, int step, int* outWidth,
                                int* outHeight);
}  // namespace ExpertGallery
