// Polygon painting: a grid of points is jittered (fixed seed), every point is pulled onto the
// strongest edge of its window, the points are joined into triangles (or quadrilaterals of
// two triangles) and every cell is filled with the mean colour of the pixels it covers.
// Optional steps merge cells of similar colour, carry the input's luminance back, outline the
// cells and give the mosaic the wax relief; the result is blended with the input.
//
// The input is the source argument. Colour sums are exact 64-bit integers. A picture one
// pixel wide or high, or one so elongated that the grid has no cell, becomes one cell of its
// mean colour.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "PaintCommon.h"
#include "Painting.h"
#include "engine/core/KernelFootprint.h"

using namespace mp_paint;

namespace {

// Caps the number of grid points kept and the number of triangles built.
constexpr int32_t kMaxPoints = 44000;
constexpr int32_t kMaxTriangles = 87998;

// Indices of three points, each naming an x, y pair in the normalised point list.
struct Tri {
    int32_t a, b, c;
};

// Merge of cells of similar colour: cell j joins the first earlier cell i that is still its
// own representative and whose red, green and blue each differ from j's by less than thr.
// Processing j in increasing order gives exactly that rule (whether i represents itself is
// settled before j is reached); a hash of colour boxes of side thr finds the candidates.
void MergeCells(const std::vector<uint16_t>& colour, int32_t maxid, int32_t thr, std::vector<int32_t>& parent) {
    // parent gets maxid + 1 entries, and colour must hold that many RGB triples.
    parent.resize(size_t(maxid) + 1);
    std::unordered_map<uint64_t, std::vector<int32_t>> boxes;
    auto key = [](int32_t bx, int32_t by, int32_t bz) {
        // Packs three box coordinates into one key; a neighbour box coordinate can be -1, but
        // every candidate a key yields is still put through the exact per-channel test, so that
        // test alone decides whether cells join.
        return (uint64_t(uint32_t(bx)) << 42) ^ (uint64_t(uint32_t(by)) << 21) ^ uint64_t(uint32_t(bz));
    };
    for (int32_t j = 0; j <= maxid; ++j) {
        const int32_t r = colour[size_t(j) * 3], g = colour[size_t(j) * 3 + 1], b = colour[size_t(j) * 3 + 2];
        // thr is at least 1 here. With box side thr, any colour within thr of this one on every
        // channel lies in the same box or an adjacent one; with thr = 100, red 250 is in box 2 and
        // red 199 in box 1, 51 apart.
        const int32_t bx = r / thr, by = g / thr, bz = b / thr;
        int32_t best = -1;
        for (int32_t dx = -1; dx <= 1; ++dx)
            for (int32_t dy = -1; dy <= 1; ++dy)
                for (int32_t dz = -1; dz <= 1; ++dz) {
                    auto it = boxes.find(key(bx + dx, by + dy, bz + dz));
                    if (it == boxes.end()) continue;
                    // Lists are ascending because cells are appended in increasing j. Once i
                    // reaches a match already found in another box, no lower index can follow.
                    for (int32_t i : it->second) {  // ascending: the first close one is the box's best
                        if (best >= 0 && i >= best) break;
                        const uint16_t* c = &colour[size_t(i) * 3];
                        if (std::abs(int32_t(c[0]) - r) < thr && std::abs(int32_t(c[1]) - g) < thr &&
                            std::abs(int32_t(c[2]) - b) < thr) {
                            best = i;
                            break;
                        }
                    }
                }
        if (best >= 0) {
            // Only representatives are ever stored in the boxes, so every parent is itself a
            // representative; there are no chains, and one lookup maps a cell to its final id.
            parent[j] = best;
        } else {
            parent[j] = j;
            boxes[key(bx, by, bz)].push_back(j);
        }
    }
}

// Sums of the input's channels per cell (exact) and the truncated means.
void CellColours(const uint16_t* in, const int32_t* cells, size_t n, int32_t count, std::vector<int64_t>& sums,
                 std::vector<uint16_t>& colour) {
    // Only the first count entries are cleared; every id in cells must be below count.
    std::fill(sums.begin(), sums.begin() + size_t(count) * 4, 0);
    for (size_t i = 0; i < n; ++i) {
        int64_t* s = &sums[size_t(cells[i]) * 4];
        s[0] += in[i * 3];
        s[1] += in[i * 3 + 1];
        s[2] += in[i * 3 + 2];
        s[3] += 1;
    }
    for (int32_t t = 0; t < count; ++t) {
        const int64_t* s = &sums[size_t(t) * 4];
        // A cell that covers no pixel gets black; other means are truncated integer divisions of
        // the exact sums.
        for (int c = 0; c < 3; ++c) colour[size_t(t) * 3 + c] = s[3] > 0 ? uint16_t(s[c] / s[3]) : 0;
    }
}

}  // namespace

// Exposes the merge rule outside this file unchanged.
void MP_PolygonizeMergeCells(const std::vector<uint16_t>& colour, int32_t maxid, int32_t thr,
                             std::vector<int32_t>& parent) {
    MergeCells(colour, maxid, thr, parent);
}

// Rows: 0 edge reach (p x 50 x preview x unit multiplier, 1..500), 1 cell density
// (R = p^2 x 195 + 5 cells along the longer side), 2 relief strength, 3 shape (3 triangles,
// else quadrilaterals), 4 outline strength, 5 luminance transfer, 6 merge tolerance
// (p x 4096), 7 outline colour (columns 2..4), 8 layer row, 9 geometry row.
int32_t MP_calcPixelPolygonize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, MP_Params* params) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float psf = Factor(params->previewscalingfactor), ukm = Factor(params->unit_kernel_multiplier);
    const int32_t k = Reach(double(Slider(params->p[0][0]) * 50.0f * psf * ukm), 1);
    const float density = Slider(params->p[1][0]);
    // The cell count along the longer side runs from 5 to 200; a density of 0.5 gives trunc(0.25 x
    // 195 + 5) = 53.
    const int32_t R = TruncClamp(double(density * density * 195.0f + 5.0f), 5, 200);
    const float relief = Slider(params->p[2][0]);
    // slider + 3.01 reaches 4 only for a slider of about 0.99 or more, so quadrilaterals come only
    // near the slider's top.
    const int32_t shape = TruncClamp(double(Slider(params->p[3][0]) + 3.01f), 3, 4);
    const float sOut = Slider(params->p[4][0]) * PreviewScale(params);
    const float sLum = Slider(params->p[5][0]);
    // The merge tolerance is slider x 4096 on the 16-bit channel scale; 0 turns merging off.
    const int32_t thr = TruncClamp(double(Slider(params->p[6][0]) * 16.0f * 256.0f), 0, 4096);
    int32_t outline[3];
    for (int c = 0; c < 3; ++c) outline[c] = TruncClamp(double(Slider(params->p[7][2 + c]) * 65535.0f), 0, 65535);

    const size_t n = Pixels(width, height);
    Buffer<uint16_t> work = Allocate<uint16_t>(n * 3);
    Buffer<float> lum = Allocate<float>(n);
    Buffer<uint16_t> edges = Allocate<uint16_t>(n);
    Buffer<int32_t> cells = Allocate<int32_t>(n);
    std::vector<float> curve, ws, wa;
    std::vector<float> points;
    std::vector<Tri> tris;
    std::vector<int64_t> sums;
    std::vector<uint16_t> colour;
    if (!work || !lum || !edges || !cells || !TryAssign(curve, 65536, 0.0f) || !TryAssign(ws, 1001, 0.0f) ||
        !TryAssign(wa, 1001, 0.0f))
        return MP_OUTOFMEMORY;
    try {
        points.reserve(size_t(kMaxPoints) * 2);
        // The triangle loop checks the count before pushing a pair, so up to kMaxTriangles + 1
        // triangles can exist; hence the + 2 in these sizes.
        tris.reserve(size_t(kMaxTriangles) + 2);
        sums.assign(size_t(kMaxTriangles + 2) * 4, 0);
        colour.assign(size_t(kMaxTriangles + 2) * 3, 0);
    } catch (const std::bad_alloc&) {
        return MP_OUTOFMEMORY;
    }
    // The relief step gets its own copy of the parameter record, so its edits never reach the
    // caller's record.
    auto relief_record = std::make_unique<MP_Params>(*params);
    const uint16_t* in = src;

    // The grid follows the aspect ratio: a 1000 x 500 picture with R = 53 gets 53 columns and 26
    // rows of cells.
    const int32_t cols = int32_t(float(width) / float(MP_Max(width, height)) * float(R));
    const int32_t rowsN = int32_t(float(height) / float(MP_Max(width, height)) * float(R));
    int32_t maxid = -1;
    // Too thin a picture, or too few cells, gives one cell holding the mean colour of the whole
    // picture.
    if (width < 2 || height < 2 || cols < 1 || rowsN < 1) {
        // One cell: the mean colour of the whole picture.
        std::fill(cells.get(), cells.get() + n, 0);
        maxid = 0;
        CellColours(in, cells.get(), n, 1, sums, colour);
        MP_ReportProgress(0.4, 1.0);
    } else {
        // Square-root curve, luminance map, slope weights, edge map.
        float* T = curve.data();
        MP_ForTable([T](int32_t a, int32_t b) {
            for (int32_t i = a; i < b; ++i) T[i] = float(std::pow(double(float(i) * (1.0f / 65535.0f)), 0.5));
        });
        MP_ReliefJob rj;
        rj.width = width;
        rj.height = height;
        rj.reach = k;
        rj.src = in;
        rj.luminance = lum.get();
        rj.edges = edges.get();
        rj.curve = T;
        // The weight tables hold 1001 entries, and the job points at entry 500, so offsets from
        // -500 to 500 are valid; this matches the reach limit of 500.
        MP_FillReliefWeights(k, ws.data(), wa.data());
        rj.ws = ws.data() + 500;
        rj.wa = wa.data() + 500;
        TaskFuncParams task;
        task.params = params;
        task.data = &rj;
        MP_FrameStripePass(&MP_MT_FillFloatLuminanceMap, task, height);
        MP_FrameBlockPass(&MP_MT_FillEdgeStrengthMap, task, height, 0);
        MP_ReportProgress(0.25, 1.0);

        // Point grid.
        MP_SetRandomSeed(0x12345678u);
        // The jitter is up to 40% of the cell spacing: 1001 pixels over 50 columns gives trunc(20
        // x 0.4) = 8, so offsets 0..7 either way.
        const int32_t jx = MP_Max(1, int32_t(float(width - 1) / float(cols) * 0.4f));
        const int32_t jy = MP_Max(1, int32_t(float(height - 1) / float(rowsN) * 0.4f));
        const uint16_t* E = edges.get();
        for (int32_t r = 0; r <= rowsN; ++r)
            for (int32_t c = 0; c <= cols; ++c) {
                // The search window spans ±0.49 of a cell around the grid point, so neighbouring
                // windows do not overlap.
                int32_t x0 = int32_t(float(width - 1) * ((float(c) - 0.49f) / float(cols)));
                int32_t x1 = int32_t(float(width - 1) * ((float(c) + 0.49f) / float(cols)));
                int32_t y0 = int32_t((float(r) - 0.49f) / float(rowsN) * float(height - 1));
                int32_t y1 = int32_t(float(height - 1) * ((float(r) + 0.49f) / float(rowsN)));
                // Outer columns and rows get a window one pixel thick on the picture edge, so
                // their points stay on the border and the triangles cover the whole picture.
                if (c == 0) x0 = 0, x1 = 1;
                if (c == cols) x0 = width - 1, x1 = width;
                if (r == 0) y0 = 0, y1 = 1;
                if (r == rowsN) y0 = height - 1, y1 = height;
                x0 = MP_Clamp(x0, 0, width);
                x1 = MP_Clamp(x1, 0, width);
                y0 = MP_Clamp(y0, 0, height);
                y1 = MP_Clamp(y1, 0, height);
                const int32_t xc = MP_Clamp(int32_t(float(width - 1) * (float(c) / float(cols))), 0, width - 1);
                const int32_t yc = MP_Clamp(int32_t(float(height - 1) * (float(r) / float(rowsN))), 0, height - 1);
                // The jittered point is kept unless some window pixel has a strictly higher edge
                // strength than the unjittered grid point. Among equal maxima, the first one in
                // row order wins.
                int32_t best = E[size_t(yc) * width + xc];
                int32_t px = xc, py = yc;
                // Random draws are made only for inner columns and rows, so the sequence used
                // depends on the grid size.
                if (c > 0 && c < cols) {
                    const int32_t a = MP_Random(), b = MP_Random();
                    px = (a & 1) ? xc + b % jx : xc - b % jx;
                }
                if (r > 0 && r < rowsN) {
                    const int32_t a = MP_Random(), b = MP_Random();
                    py = (a & 1) ? yc + b % jy : yc - b % jy;
                }
                px = MP_Clamp(px, 0, width - 1);
                py = MP_Clamp(py, 0, height - 1);
                for (int32_t y = y0; y < y1; ++y)
                    for (int32_t x = x0; x < x1; ++x)
                        if (E[size_t(y) * width + x] > best) {
                            best = E[size_t(y) * width + x];
                            px = x;
                            py = y;
                        }
                // Points beyond the cap are dropped; the triangles that would use them are skipped
                // below.
                if (int32_t(points.size() / 2) < kMaxPoints) {
                    points.push_back(float(px) / float(width - 1));
                    points.push_back(float(py) / float(height - 1));
                }
            }
        MP_ReportProgress(0.3, 1.0);

        // Triangles.
        const int32_t npts = int32_t(points.size() / 2);
        for (int32_t r = 0; r < rowsN; ++r)
            for (int32_t c = 0; c < cols && int32_t(tris.size()) < kMaxTriangles; ++c) {
                // P is the top-left point of cell (r, c) in rows of cols + 1 points. The two
                // triangles are top-left, top-right, bottom-left and top-right, bottom-right,
                // bottom-left.
                const int32_t P = c + r * (cols + 1);
                if (P + cols + 2 >= npts) continue;
                tris.push_back({P, P + 1, P + cols + 1});
                tris.push_back({P + 1, P + cols + 2, P + cols + 1});
            }

        // Cells as horizontal spans; later triangles overwrite earlier ones.
        std::fill(cells.get(), cells.get() + n, 0);
        for (size_t t = 0; t < tris.size(); ++t) {
            const int32_t idx[3] = {tris[t].a, tris[t].b, tris[t].c};
            int32_t X[3], Y[3];
            for (int v = 0; v < 3; ++v) {
                // Coordinates are scaled by width and height, not by width - 1 and height - 1, so
                // a point at 1.0 lands one past the last pixel. That lets the exclusive span ends
                // reach the right and bottom edges.
                X[v] = int32_t(float(width) * points[size_t(idx[v]) * 2]);
                Y[v] = int32_t(float(height) * points[size_t(idx[v]) * 2 + 1]);
            }
            // With shape 4, both triangles of a grid cell share the id t / 2, which makes one
            // quadrilateral cell.
            const int32_t id = shape == 3 ? int32_t(t) : int32_t(t / 2);
            maxid = MP_Max(maxid, id);
            const int32_t ymin = MP_Clamp(std::min({Y[0], Y[1], Y[2]}), 0, height);
            const int32_t ymax = MP_Clamp(std::max({Y[0], Y[1], Y[2]}), 0, height);
            // Rows from ymin up to but excluding ymax are filled; a pixel left uncovered keeps id
            // 0.
            for (int32_t y = ymin; y < ymax; ++y) {
                int32_t left = 100000000, right = -100000000;
                for (int e = 0; e < 3; ++e) {
                    const int32_t a = e, b = (e + 1) % 3;
                    // A horizontal edge is skipped; the other two edges bound the row.
                    if (Y[a] == Y[b]) continue;
                    int32_t xs;
                    if (Y[a] <= y && y <= Y[b])
                        xs = int32_t(float(X[a]) + float(y - Y[a]) * float(X[b] - X[a]) / float(Y[b] - Y[a]));
                    else if (Y[b] <= y && y <= Y[a])
                        xs = int32_t(float(X[b]) + float(y - Y[b]) * float(X[a] - X[b]) / float(Y[a] - Y[b]));
                    else
                        continue;
                    left = std::min(left, xs);
                    right = std::max(right, xs);
                }
                left = std::max(left, 0);
                right = std::min(right, width);
                if (left < right) std::fill(cells.get() + size_t(y) * width + left, cells.get() + size_t(y) * width + right, id);
            }
        }
        if (maxid < 0) maxid = 0;
        MP_ReportProgress(0.35, 1.0);
        // The count covers both the triangle count and the highest id, so every id in the map has
        // a sum slot.
        CellColours(in, cells.get(), n, int32_t(std::max<size_t>(tris.size(), size_t(maxid) + 1)), sums, colour);
        MP_ReportProgress(0.4, 1.0);

        // Merging runs only for thr >= 1, which also keeps the box division by thr in MergeCells
        // away from zero.
        if (thr >= 1) {
            std::vector<int32_t> parent;
            try {
                MergeCells(colour, maxid, thr, parent);
            } catch (const std::bad_alloc&) {
                return MP_OUTOFMEMORY;
            }
            int32_t* C = cells.get();
            for (size_t i = 0; i < n; ++i) C[i] = parent[size_t(C[i])];
            // The colours are recomputed from the merged cells' exact sums; ids that merged away
            // end with zero counts and are no longer used by any pixel.
            CellColours(in, C, n, maxid + 1, sums, colour);
        }
    }

    // Fill, luminance transfer, outline.
    {
        uint16_t* W = work.get();
        const int32_t* C = cells.get();
        const uint16_t* col = colour.data();
        const int32_t w = width, h = height;
        MP_ForStripes(height, [=](int32_t y0, int32_t y1) {
            for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i)
                for (int c = 0; c < 3; ++c) W[i * 3 + c] = col[size_t(C[i]) * 3 + c];
        });
        MP_ReportProgress(0.43, 1.0);
        if (sLum > 0.0f) {
            const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
            MP_ForBlocks(height, 0, [=](int32_t y0, int32_t y1) {
                for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
                    uint16_t* p = W + i * 3;
                    const uint16_t* q = in + i * 3;
                    float m = lr * float(p[0]) + lg * float(p[1]) + lb * float(p[2]);
                    const float nn = lr * float(q[0]) + lg * float(q[1]) + lb * float(q[2]);
                    if (!(m > 0.0f)) m = 0.001f;
                    // The factor moves the cell's luminance toward the input's luminance at this
                    // pixel: with sLum = 1 the result has the input's luminance before clamping. A
                    // non-positive m becomes 0.001 to avoid dividing by zero.
                    const float f = (sLum * nn + (1.0f - sLum) * m) / m;
                    for (int c = 0; c < 3; ++c) p[c] = MP_ClampSample(MP_Minf(65535.0f, float(p[c]) * f));
                }
            });
            MP_ReportProgress(0.47, 1.0);
        }
        if (sOut > 0.0f) {
            // a weights the pixel and d the outline colour, both out of 16384; sOut = 1 gives a =
            // 0, a solid outline.
            const int32_t a = int32_t((1.0f - sOut) * 16384.0f), d = 16384 - a;
            const int32_t o0 = outline[0], o1 = outline[1], o2 = outline[2];
            MP_ForStripes(height, [=](int32_t y0, int32_t y1) {
                for (int32_t y = y0; y < y1; ++y)
                    for (int32_t x = 0; x < w; ++x) {
                        const int32_t id = C[size_t(y) * w + x];
                        // A pixel is on a border if any of its four neighbours has another id; at
                        // the picture edge, the missing neighbour is replaced by the pixel itself.
                        const bool border = C[size_t(y > 0 ? y - 1 : y) * w + x] != id ||
                                            C[size_t(y < h - 1 ? y + 1 : y) * w + x] != id ||
                                            C[size_t(y) * w + (x > 0 ? x - 1 : x)] != id ||
                                            C[size_t(y) * w + (x < w - 1 ? x + 1 : x)] != id;
                        if (!border) continue;
                        uint16_t* p = W + (size_t(y) * w + x) * 3;
                        p[0] = uint16_t((o0 * d + a * int32_t(p[0])) >> 14);
                        p[1] = uint16_t((o1 * d + a * int32_t(p[1])) >> 14);
                        p[2] = uint16_t((o2 * d + a * int32_t(p[2])) >> 14);
                    }
            });
            MP_ReportProgress(0.5, 1.0);
        }
    }
    // The maps are freed before the relief step, which lowers the peak memory use.
    lum.reset();
    edges.reset();
    cells.reset();

    if (relief > 0.0f) {
        MP_Params& rp = *relief_record;
        rp.p[0][0] = 0.25f;
        // The relief runs on the work image in place with fixed settings; only its strength comes
        // from row 2 of this operator.
        MP_calcKernelWidths(int32_t(psf * 12.5f * ukm), &rp);
        rp.p[1][0] = relief;
        rp.p[2][0] = rp.p[2][1] = 0.42f;
        rp.p[3][0] = 0.0f;
        rp.p[3][1] = 100.0f;
        std::fill(rp.p[4], rp.p[4] + MP_MAX_PARAMETERSETS, 0.0f);
        // A relief that fails (no memory for its luminance map) fails the operator before the
        // destination is written.
        const int32_t rr = MP_calcPixelWaxPaint(width, height, work.get(), work.get(), srcBpp, dstBpp, &rp);
        // An abort is passed through; any other failure becomes MP_OUTOFMEMORY, and dst stays
        // unwritten.
        if (rr != MP_SUCCESS) return rr == MP_ABORTED ? rr : MP_OUTOFMEMORY;
        MP_ReportProgress(0.85, 1.0);
    }
    // The finished work image is blended with the source into dst using layer row 8.
    const int32_t rc = BlendOutput(width, height, src, dst, params, 8, 0, work.get());
    if (rc == MP_SUCCESS) MP_ReportProgress(1.0, 1.0);
    return rc;
}
