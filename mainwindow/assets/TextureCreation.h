// A user texture made from any picture: three questions (edge matching, structure size for the
// stencil method, brightness), the picture stretched to a 1024 x 1024 tile, the tile's opposite
// edges made to fit so that it repeats without seams, written as the user texture file of the
// slot and loaded into the user slots again.
//
// The questions run on the GUI thread before anything is read (AskTextureCreation); the work
// (MakeUserTextureFile) touches no widget and may run on a worker; the slots are reloaded in
// the job's done function (ReloadUserTextures). CreateTextureFromImage runs all three in a row.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "TextureSlots.h"

class IKernelRunner;

namespace Assets {

// Result codes beside the picture loader's (0, -1 unreadable, -2 no work images, -8 no path,
// -10 id outside 800..863): the user cancelled a question, the texture file could not be written.
constexpr int kTextureCreationCancelled = -11;
constexpr int kTextureFileNotWritten = -3;

enum TextureEdgeMethod { kEdgeNone = 0, kEdgeMirror = 1, kEdgeRadial = 2, kEdgeStencil = 3 };

struct TextureCreationChoices {
    int method = kEdgeNone;
    float structure = 0.06f;  // stencil circle radius as a fraction of the tile's side
    bool evenBrightness = false;
};

// The three questions; each answer may be a cancel.
class ITextureCreationQuestions {
public:
    virtual ~ITextureCreationQuestions() = default;
    // TextureEdgeMethod, or -1 when cancelled.
    virtual int AskEdgeMethod() = 0;
    // 0.03, 0.06 or 0.1; 0 when cancelled. Asked for the stencil method only.
    virtual float AskStructureSize() = 0;
    // 1 even out, 0 leave, -1 cancelled.
    virtual int AskEvenBrightness() = 0;
};

// -10 for an id outside 800..863 (nothing asked), -11 when a question was cancelled, else 0 and
// the choices filled.
int AskTextureCreation(int id, ITextureCreationQuestions& questions, TextureCreationChoices& choices);

// --- The tile operations (side 1024, RGB48, rows top to bottom) ---

// The 14-bit blend weight of w in 0..1: trunc(w x 16384).
uint32_t BlendWeight14(double w);
// (a x f + (16384 - a) x g) >> 14.
inline uint16_t Blend14(uint32_t a, uint16_t f, uint16_t g) {
    return uint16_t((a * f + (16384u - a) * g) >> 14);
}
// Moves rows and/or columns by half the side: (x, y) -> ((x + 512) mod 1024, (y + 512) mod 1024).
// src and dst must differ.
void HalfPeriodShift(const uint16_t* src, uint16_t* dst, bool rows, bool columns);
// The mirror blend's weight of index i: 0.5 at both ends, 1 in the middle.
double MirrorWeight(int i);
// Rows into work (each pixel blended with its mirror across the vertical middle), then columns
// back into tile (with its mirror across the horizontal middle).
void MirrorBlend(uint16_t* tile, uint16_t* work);
// The middle keeps the picture; towards the borders it fades into the half-period shifted copy
// (farther along the axes than along the diagonals). work is overwritten.
void RadialBlend(uint16_t* tile, uint16_t* work);

// The stencil circles along the vertical and the horizontal seam of the shifted tile:
// 2 x min(100, trunc(0.75 / s)) circles of radius s, zigzagging across the seams.
struct SeamCircles {
    std::vector<float> x, y, radius;
};
SeamCircles MakeSeamCircles(float structure);

// Soft contrast five times over the tile with the panorama mode on (neighbourhoods wrap round
// the tile's borders). Returns the first failing engine code, else 0.
int EvenOutTileBrightness(uint16_t* tile, IKernelRunner& runner);
// The source search of circle `index` of `count` on a 1024 x 1024 picture: the engine's
// MP_StencilFindBestMatch at full size with the search preset 100 unless a test gives another.
using StencilSearch = std::function<void(int count, int index, const float* x, const float* y, const float* radius,
                                         const uint16_t* image, float* sourceX, float* sourceY)>;
// The stencil copy: seam circles searched and copied on the shifted tile, then one circle on the
// middle of the top/bottom and one on the middle of the left/right edges. `searched` (may be
// empty) hears the number of each search as it ends (1 .. circles + 2).
void StencilCopyTile(uint16_t* tile, uint16_t* work, float structure,
                     const std::function<void(int searched, int total)>& searched = {},
                     const StencilSearch& search = {});

// Reads the picture stretched to 1024 x 1024, matches brightness and edges as chosen, and
// replaces the user texture file of id (temporary file + rename; the old file stays when the
// write fails). Progress 0..0.8 as the steps end. 0, -1 unreadable picture, -2 no work images,
// -3 file not written, -8 empty path, -10 id out of range. Holds no widget; may run on a worker.
int MakeUserTextureFile(const QString& userFolder, const QString& path, int id, const TextureCreationChoices& choices,
                        IKernelRunner& runner, const std::function<void(double)>& progress = {});

// Everything on the calling thread: the id check, the picture through selectPath when path is
// empty (-8 when still empty), the questions, the file, then the user slots reloaded.
int CreateTextureFromImage(const TextureFolders& folders, QString path, int id, ITextureCreationQuestions& questions,
                           const std::function<QString()>& selectPath, IKernelRunner& runner,
                           const std::function<void(double)>& progress = {});

}  // namespace Assets
