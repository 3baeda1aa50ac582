/*
 * Plans, maps and sizes the variant galleries. Plan and StartRequest turn a combo's texts into
 * tile rows, ChosenRow maps the browser's answer back to a combo row, and TileStep with TilePixels
 * thin a full picture into 8-bit tiles that fit a byte budget.
 */
#include "docks/postprocessing/ExpertGallery.h"

#include <QComboBox>
#include <algorithm>
#include <new>

namespace ExpertGallery {

SGalleryPlan Plan(const QStringList& rowTexts, int currentRow) {
    SGalleryPlan plan;
    // Half size depends on the full row count, separators included.
    plan.half = rowTexts.size() >= 30;
    for (int r = 0; r < rowTexts.size() && int(plan.rows.size()) < kMaxTiles; ++r) {
        if (rowTexts[r].isEmpty()) continue;
        // The reference is a tile index, not a row: with texts "A", "", "B" and row 2 current, the
        // reference is tile 1.
        if (r == currentRow) plan.reference = int(plan.rows.size());
        plan.rows.push_back(r);
        plan.names << rowTexts[r];
    }
    return plan;
}

int ChosenRow(const SGalleryPlan& plan, int result, int rowBefore) {
    if (result == kClosedByReset) return kClosedByReset;
    if (result < 0 || result >= int(plan.rows.size())) return rowBefore;
    return plan.rows[size_t(result)];
}

bool StartRequest(const QComboBox& combo, const QString& title, SVariantGalleryRequest& request, int& rowBefore) {
    QStringList texts;
    for (int r = 0; r < combo.count(); ++r) texts << combo.itemText(r);
    rowBefore = combo.currentIndex();
    request.title = title;
    request.plan = Plan(texts, rowBefore);
    return !request.plan.rows.empty();
}

int TileStep(int count, int width, int height, bool half, int64_t budget) {
    int step = half ? 2 : 1;
    if (count <= 0 || width <= 0 || height <= 0) return step;
    // Example: 10 tiles of 6000 x 4000 with the 384 MiB budget. Step 1 needs 720,000,000 bytes,
    // which is too many; step 2 needs 180,000,000, which fits, so the answer is 2.
    while (step < std::max(width, height) &&
           int64_t(count) * (width / step) * (height / step) * 3 > budget)
        ++step;
    return step;
}

std::vector<uint8_t> TilePixels(const uint16_t* rgb48, int width, int height, int step, int* outWidth,
                                int* outHeight) {
    *outWidth = *outHeight = 0;
    if (!rgb48 || width <= 0 || height <= 0 || step < 1) return {};
    const int w = width / step, h = height / step;
    if (w <= 0 || h <= 0) return {};
    std::vector<uint8_t> out;
    try {
        out.resize(size_t(w) * size_t(h) * 3);
    } catch (const std::bad_alloc&) {
        return {};
    }
    for (int y = 0; y < h; ++y) {
        // Output row y reads source row y * step; shifting each sample right by 8 maps 0..65535
        // onto 0..255.
        const uint16_t* src = rgb48 + size_t(y) * size_t(step) * size_t(width) * 3;
        uint8_t* dst = out.data() + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) dst[x * 3 + c] = uint8_t(src[size_t(x) * size_t(step) * 3 + c] >> 8);
    }
    *outWidth = w;
    *outHeight = h;
    return out;
}

}  // namespace ExpertGallery
