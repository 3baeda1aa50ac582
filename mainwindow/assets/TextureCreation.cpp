/*
 * Makes a user texture tile from a picture. The edge method, structure size and brightness option
 * are asked through the questions interface, and the picture is loaded stretched to a square of
 * kSide. Brightness can optionally be evened with five kernel passes, then the edges are made to
 * tile by mirroring, radial blending or stencil copying. The raw tile is written with QSaveFile
 * and the user textures are reloaded. The helpers rely on a half-period shift that moves the
 * tile's edges into its middle, so seams can be worked on as interior.
 */
#include "TextureCreation.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

#include "ImageFiles.h"
#include "UserTextures.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "painter/engine/Stencil.h"
#include "painter/engine/StencilRadius.h"
#include "pipeline/chain/KernelRunner.h"

namespace Assets {
namespace {

constexpr int kSide = kUserTextureSide;
constexpr int kHalf = kSide / 2;
// Three 16-bit samples per pixel of the square tile.
constexpr size_t kSamples = size_t(kSide) * kSide * 3;

void Report(const std::function<void(double)>& progress, double value) {
    if (progress) progress(value);
}

// Holds the engine's panorama mode for the scope.
struct PanoramaOn {
    // The previous mode is saved and restored on every exit from the scope, including the early
    // return of a failed kernel run.
    int saved = MP_UI_GetPanoramaMode();
    PanoramaOn() { MP_UI_SetPanoramaMode(1); }
    ~PanoramaOn() { MP_UI_SetPanoramaMode(saved); }
};

// The seam circles keep the structure size they were made with (up to 0.1 for coarse
// structures), above the painter's own limit.
constexpr float kSeamRadiusCap = STENCIL_RADIUS_LIMIT;

// The engine's search at full size with the search preset 100.
void EngineSearch(int count, int index, const float* x, const float* y, const float* r, const uint16_t* image,
                  float* sx, float* sy) {
    MP_UI_SetStencilQuality(100);
    MP_StencilFindBestMatchUpTo(kSeamRadiusCap, 1.0f, count, index, x, y, r, kSide, kSide, image, sx, sy);
}

}  // namespace

int AskTextureCreation(int id, ITextureCreationQuestions& questions, TextureCreationChoices& choices) {
    // Checked in order: slot range, edge method, then a structure size only for the stencil
    // method, then brightness. The !(s > 0) test also refuses NaN, and choices is assigned only
    // when every answer is valid.
    if (id < kUserTextureFirstSlot || id >= kUserTextureFirstSlot + kUserTextureCount) return kTextureIdOutOfRange;
    const int method = questions.AskEdgeMethod();
    if (method < kEdgeNone || method > kEdgeStencil) return kTextureCreationCancelled;
    TextureCreationChoices chosen;
    chosen.method = method;
    if (method == kEdgeStencil) {
        const float s = questions.AskStructureSize();
        if (!(s > 0.0f)) return kTextureCreationCancelled;
        chosen.structure = s;
    }
    const int brightness = questions.AskEvenBrightness();
    if (brightness < 0) return kTextureCreationCancelled;
    chosen.evenBrightness = brightness == 1;
    choices = chosen;
    return 0;
}

// Maps a weight to 14-bit fixed point: 0.5 gives 8192, anything at or above 1 gives 16384, and
// zero, negatives and NaN give 0.
uint32_t BlendWeight14(double w) {
    if (!(w > 0.0)) return 0;
    if (w >= 1.0) return 16384;
    return uint32_t(w * 16384.0);
}

// With rows set, row y moves to (y + kHalf) % kSide; with columns set, the two halves of each row
// swap. The byte counts are doubled because each sample is 2 bytes. src and dst must be different
// buffers, since memcpy does not allow overlap.
void HalfPeriodShift(const uint16_t* src, uint16_t* dst, bool rows, bool columns) {
    const size_t rowSamples = size_t(kSide) * 3;
    const size_t halfRow = size_t(kHalf) * 3;
    for (int y = 0; y < kSide; ++y) {
        const int ty = rows ? (y + kHalf) % kSide : y;
        const uint16_t* s = src + size_t(y) * rowSamples;
        uint16_t* d = dst + size_t(ty) * rowSamples;
        if (columns) {
            std::memcpy(d + halfRow, s, halfRow * 2);
            std::memcpy(d, s + halfRow, halfRow * 2);
        } else {
            std::memcpy(d, s, rowSamples * 2);
        }
    }
}

// The weight is 0.5 at the tile edge and rises by a square root to 1.0 at i = kHalf, then falls
// back toward 0.5; at i = kHalf / 4 it is 0.5 + 0.5 × 0.5 = 0.75.
double MirrorWeight(int i) {
    if (i < kHalf) return 0.5 + 0.5 * std::sqrt(double(i) / kHalf);
    return 0.5 + 0.5 * std::sqrt(1.0 - double(i - kHalf) / kHalf);
}

// First every column is blended with its mirror column into work, then every row of work with its
// mirror row back into tile. The weights are 8192 at the outer columns and rows and 16384 in the
// middle.
void MirrorBlend(uint16_t* tile, uint16_t* work) {
    uint32_t a[kSide];
    for (int i = 0; i < kSide; ++i) a[i] = BlendWeight14(MirrorWeight(i));
    const size_t row = size_t(kSide) * 3;
    for (int y = 0; y < kSide; ++y) {
        const uint16_t* s = tile + y * row;
        uint16_t* d = work + y * row;
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c) d[3 * x + c] = Blend14(a[x], s[3 * x + c], s[3 * (kSide - 1 - x) + c]);
    }
    for (int y = 0; y < kSide; ++y) {
        const uint16_t* f = work + y * row;
        const uint16_t* g = work + (kSide - 1 - y) * row;
        uint16_t* d = tile + y * row;
        for (size_t i = 0; i < row; ++i) d[i] = Blend14(a[y], f[i], g[i]);
    }
}

// work holds the copy shifted by half a period both ways.
void RadialBlend(uint16_t* tile, uint16_t* work) {
    HalfPeriodShift(tile, work, true, true);
    constexpr double kQuarterPi = 0.78539816339744830962;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double dx = kHalf - x, dy = kHalf - y;
            // r is the distance from the centre in units of kHalf. theta is folded into 0 to π/2,
            // so q is 0 on the diagonals and 1 on the axes.
            const double r = std::sqrt(dx * dx + dy * dy) / kHalf;
            double theta = std::atan2(std::fabs(dy), dx);
            if (theta > 2.0 * kQuarterPi) theta = 4.0 * kQuarterPi - theta;
            const double q = std::fabs(kQuarterPi - theta) / kQuarterPi;
            // u is 1 inside r < 0.5, falls linearly to 0 at r = 1, and is 0 beyond it. The
            // exponent runs from 1.5 on the diagonals down to 0.15 on the axes. At r = 0.75, u =
            // 0.5 gives about 0.90 on an axis and about 0.35 on a diagonal.
            const double u = r < 0.5 ? 1.0 : (r <= 1.0 ? 2.0 * (1.0 - r) : 0.0);
            const uint32_t a = BlendWeight14(std::pow(u, 1.5 - 1.35 * q));
            const size_t i = (size_t(y) * kSide + x) * 3;
            for (int c = 0; c < 3; ++c) tile[i + c] = Blend14(a, tile[i + c], work[i + c]);
        }
    }
}

SeamCircles MakeSeamCircles(float s) {
    SeamCircles circles;
    if (!(s > 0.0f)) return circles;
    // At most 100 steps, and fewer than 2 give no circles. For s = 0.1, m = 7 and c = 3.5.
    const int m = int(std::min(100.0f, std::trunc(0.75f / s)));
    if (m < 2) return circles;
    const float c = float(m) / 2.0f;
    for (int k = 0; k < m; ++k) {
        const float t = 1.0f - std::fabs(c - float(k)) / c;
        const float sign = (k % 2 == 0) ? -1.0f : 1.0f;
        const float d = 0.15f * s * t * sign;
        // Positions run evenly from 0.8·s to 1 − 0.8·s (0.08 to 0.92 for s = 0.1). Each step adds
        // one circle near the vertical line x = 0.5 and one near the horizontal line y = 0.5. The
        // offset d alternates sign and is 0 at k = 0, so the circles zig-zag along both seam
        // lines; 2·m circles of radius s in all.
        const float pos = 0.8f * s + (1.0f - 1.6f * s) * float(k) / float(m - 1);
        circles.x.push_back(0.5f + d);
        circles.y.push_back(pos);
        circles.x.push_back(pos);
        circles.y.push_back(0.5f - d);
        circles.radius.push_back(s);
        circles.radius.push_back(s);
    }
    return circles;
}

// Runs the soft-contrast kernel five times in place with panorama mode on. The first parameter
// falls 1.0, 0.8, 0.6, 0.4, 0.2, and the first failing run returns its code.
int EvenOutTileBrightness(uint16_t* tile, IKernelRunner& runner) {
    PanoramaOn panorama;
    auto params = std::make_unique<MP_Params>();
    // The parameter block is zeroed whole, then only the fields the kernel needs are set from the
    // engine's current UI values.
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
    for (int j = 0; j < 5; ++j) {
        MP_Params& p = *params;
        std::memset(p.p, 0, sizeof(p.p));
        p.p[0][0] = 1.0f - float(j) / 5.0f;
        p.p[1][0] = 0.46f;
        for (int k = 0; k < 6; ++k) {  // a flat masking curve at 1
            p.p[2][2 * k] = 0.2f * float(k);
            p.p[2][2 * k + 1] = 1.0f;
        }
        p.p[3][0] = 0.0f;
        p.p[3][1] = 100.0f;
        const int32_t rc = runner.RunKernel("MP_calcPixelSoftContrast", kSide, kSide, tile, tile, 6, 6, &p, -1,
                                            0.0f, 0.0f, true, true);
        if (rc != MP_SUCCESS) return rc;
    }
    return 0;
}

void StencilCopyTile(uint16_t* tile, uint16_t* work, float structure, const std::function<void(int, int)>& searched,
                     const StencilSearch& givenSearch) {
    // Without a given search, the engine's search is used.
    const StencilSearch search = givenSearch ? givenSearch : StencilSearch(&EngineSearch);
    SeamCircles seam = MakeSeamCircles(structure);
    const int n = int(seam.x.size());
    const int total = n + 2;
    // After the both-ways shift the tile's corners meet in the middle. The source positions start
    // at -1 for the search to fill.
    HalfPeriodShift(tile, work, true, true);
    std::vector<float> sx(size_t(n), -1.0f), sy(size_t(n), -1.0f);
    // Every search looks at the same unchanged shifted tile; the copies follow together.
    for (int k = 0; k < n; ++k) {
        search(n, k, seam.x.data(), seam.y.data(), seam.radius.data(), work, &sx[size_t(k)], &sy[size_t(k)]);
        if (searched) searched(k + 1, total);
    }
    // All circles are applied in one call from the positions found, then the tile is shifted back.
    // With no circles (a large structure), only the two edge passes below run.
    MP_StencilApplyCirclesUpTo(kSeamRadiusCap, n, seam.x.data(), seam.y.data(), seam.radius.data(), sx.data(),
                               sy.data(), kSide, kSide, work, work);
    HalfPeriodShift(work, tile, true, true);
    // The middles of the top/bottom and of the left/right edges, each on its own shifted copy.
    const float x = 0.5f, y = 0.5f, r = structure;
    // Pass 0 shifts rows only, so the middle of the shifted copy is where the top and bottom edges
    // meet; pass 1 shifts columns only, for the left and right edges. Progress counts n + 2 steps
    // in all.
    for (int pass = 0; pass < 2; ++pass) {
        const bool rows = pass == 0;
        HalfPeriodShift(tile, work, rows, !rows);
        float fx = -1.0f, fy = -1.0f;
        search(1, 0, &x, &y, &r, work, &fx, &fy);
        if (searched) searched(n + 1 + pass, total);
        MP_StencilApplyCirclesUpTo(kSeamRadiusCap, 1, &x, &y, &r, &fx, &fy, kSide, kSide, work, work);
        HalfPeriodShift(work, tile, rows, !rows);
    }
}

int MakeUserTextureFile(const QString& userFolder, const QString& path, int id, const TextureCreationChoices& choices,
                        IKernelRunner& runner, const std::function<void(double)>& progress) {
    // An empty target means the id is outside the user slots. A failed buffer allocation below
    // returns -2.
    const QString target = UserTextureFilePath(userFolder, id);
    if (target.isEmpty()) return kTextureIdOutOfRange;
    if (path.isEmpty()) return kImageNoPath;
    std::vector<uint16_t> tile, work;
    try {
        tile.resize(kSamples);
        work.resize(kSamples);
    } catch (const std::bad_alloc&) {
        return kImageZeroPointer;
    }
    Report(progress, 0.0);
    // A picture that cannot be read or stretched changes nothing.
    if (LoadImageToRGB48(path, kSide, kSide, tile.data()) != kImageSuccess) {
        Report(progress, 1.0);
        return kImageUnreadable;
    }
    Report(progress, 0.4);
    // Progress here goes 0, 0.4 and 0.45. A failure code from the brightness passes is not
    // returned; the tile is written as it stands.
    if (choices.evenBrightness) EvenOutTileBrightness(tile.data(), runner);
    Report(progress, 0.45);
    if (MP_UI_GetLogOutput()) std::cout << "TextureCreate Mode:" << choices.method << std::endl;
    switch (choices.method) {
    case kEdgeStencil:
        Report(progress, 0.5);
        StencilCopyTile(tile.data(), work.data(), choices.structure,
                        [&](int k, int total) { Report(progress, 0.5 + k * 0.3 / total); });
        break;
    case kEdgeMirror:
        MirrorBlend(tile.data(), work.data());
        break;
    case kEdgeRadial:
        RadialBlend(tile.data(), work.data());
        break;
    default:
        break;
    }
    // The old file is replaced whole by a rename, or stays when the new one cannot be written.
    QDir().mkpath(userFolder);
    QSaveFile file(target);
    const qint64 bytes = qint64(kUserTextureBytes);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(reinterpret_cast<const char*>(tile.data()), bytes) == bytes && file.commit();
    Report(progress, 0.8);
    return written ? 0 : kTextureFileNotWritten;
}

int CreateTextureFromImage(const TextureFolders& folders, QString path, int id, ITextureCreationQuestions& questions,
                           const std::function<QString()>& selectPath, IKernelRunner& runner,
                           const std::function<void(double)>& progress) {
    // The id is checked before any file dialog opens. selectPath is asked only when no path was
    // given, and an empty answer gives -8.
    if (id < kUserTextureFirstSlot || id >= kUserTextureFirstSlot + kUserTextureCount) return kTextureIdOutOfRange;
    if (path.isEmpty() && selectPath) path = selectPath();
    if (path.isEmpty()) return kImageNoPath;
    TextureCreationChoices choices;
    const int asked = AskTextureCreation(id, questions, choices);
    if (asked != 0) return asked;
    const int made = MakeUserTextureFile(folders.user, path, id, choices, runner, progress);
    if (made != 0) return made;
    // The user textures are reloaded only after a successful write, and only then does progress
    // reach 1.0 here.
    ReloadUserTextures(folders);
    Report(progress, 1.0);
    return 0;
}

}  // namespace Assets
