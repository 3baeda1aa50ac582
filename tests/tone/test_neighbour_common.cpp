// What the neighbourhood, grain, geometry and look operators share: reached by name, thread
// count independent, in place equal to separate buffers, clean for any slider value, and a
// failed or stopped run leaves the destination.
#include <string>

#include "NeighbourTestUtil.h"

using namespace tone_test;
using namespace nb_test;

namespace {

struct KernelCase {
    const char* name;
    int layerRow;     // -1: none
    int geometryRow;  // -1: none
    int splineRow;    // -1: none
    bool inPlace;     // reads the destination (source not read)
};

// All of the tests below walk this whole table except the memory and texture tests, which list
// their own operators. ActiveParams passes each entry's row numbers unchanged to SetTypicalRows.
const KernelCase kKernels[] = {
    {"MP_calcPixelColorTemperature", 2, 3, 1, false},
    {"MP_calcPixelGreyscale", 6, 7, -1, false},
    {"MP_calcPixelLocalWhitebalance", 2, 3, -1, false},
    {"MP_calcPixelAddGrain", 3, 4, 2, false},
    {"MP_calcPixelFractalGrain", 4, 5, 3, false},
    {"MP_calcPixelAnalogGrain", 6, 7, 4, false},
    {"MP_calcPixelColorTint", 2, 3, 1, false},
    {"MP_calcPixelRedEyes", 1, 2, -1, false},
    {"MP_calcPixelColorHarmonic", 7, 8, -1, false},
    {"MP_calcPixelChromaticAberration", 2, 3, -1, false},
    {"MP_calcPixelRAWGeometry", -1, -1, -1, false},
    {"MP_calcPixelEnhance", 4, 5, 3, false},
    {"MP_calcPixelColorEnhance", 4, 5, -1, false},
    {"MP_calcPixelArtworkEnhance", 2, 3, -1, false},
    {"MP_calcPixelErode", 3, 4, 2, false},
    {"MP_calcPixelDilate", 3, 4, 2, false},
    {"MP_calcPixelDoppler", 3, 4, 2, false},
    {"MP_calcPixelRemoveArtifacts", 3, 4, -1, true},
    {"MP_calcPixelDitherFS", 1, 2, -1, true},
    {"MP_calcPixelBleachBypass", 3, 4, 2, false},
    {"MP_calcPixelSinCity", 2, 3, 0, false},
    {"MP_calcPixelInvSinCity", 2, 3, 0, false},
};

MP_Params ActiveParams(const KernelCase& k, bool geometry) {
    MP_Params p = WindowParams(6);
    for (int r = 0; r < MP_MAX_PARAMETER; ++r) {
        p.p[r][0] = 0.3f + 0.06f * float(r);
        p.p[r][1] = 0.65f;
        p.p[r][2] = 0.9f;
        p.p[r][3] = 0.4f;
        p.p[r][4] = 0.2f;
    }
    const std::string name = k.name;
    // RAW geometry reads rows 4, 7, 8 and 9 on its own terms, as the RawGeometry tests show, and
    // these values replace the generic ones for that operator alone. Row 8 at 1 turns on the fit.
    if (name == "MP_calcPixelRAWGeometry") {
        p.p[4][0] = 0.0f;
        p.p[7][0] = p.p[7][1] = 0.5f;
        p.p[8][0] = 1.0f;
        p.p[9][0] = p.p[9][1] = p.p[9][2] = p.p[9][3] = 0.45f;
    }
    // Both operators take a slider from the row just before their layer row: row 0 for dithering
    // and row 2 for artefact removal. It is lifted to 0.9, where dithering keeps only a few
    // levels, as the Dither test shows at 1.
    if (name == "MP_calcPixelDitherFS" || name == "MP_calcPixelRemoveArtifacts") p.p[k.layerRow - 1][0] = 0.9f;
    // Called last, so whatever it writes into the spline, layer and geometry rows overrides the
    // generic values from the loop above.
    SetTypicalRows(p, k.splineRow, k.layerRow, k.geometryRow, geometry);
    return p;
}

class NeighbourKernels : public ::testing::Test {
protected:
    void SetUp() override { MakeTextures(); }
};

}  // namespace

// Each operator gets a random picture with every slider away from neutral, so this checks that
// RunKernel finds the name and that the active parameters change at least one byte.
TEST_F(NeighbourKernels, EveryKernelRunsByNameAndChangesThePicture) {
    for (const auto& k : kKernels) {
        // At least 16 x 16: fractal grain skips every octave on smaller pictures.
        Image src = RandomImage(24, 18, 61), dst = src;
        EXPECT_EQ(RunKernel(k.name, 24, 18, src, dst, ActiveParams(k, false)), MP_SUCCESS) << k.name;
        EXPECT_NE(dst, src) << k.name;
    }
}

// Each operator is run at 1, 3 and 8 threads, with and without its geometry set and with panorama
// off and on. The 29 rows divide evenly among neither 3 nor 8 threads, so a split that changes
// even one byte at a band boundary fails the comparison.
TEST_F(NeighbourKernels, OneThreeAndEightThreadsGiveTheSameBytes) {
    const int w = 37, h = 29;
    const Image src = RandomImage(w, h, 62);
    for (const auto& k : kKernels)
        for (bool geometry : {false, true}) {
            // An operator whose table row has no geometry row has nothing to switch on, so its
            // geometry pass is skipped.
            if (geometry && k.geometryRow < 0) continue;
            for (int panorama : {0, 1}) {
                // The panorama scope is opened outside the thread loop, so all three thread counts
                // are compared within one panorama mode.
                PanoramaScope pano(panorama);
                Image ref;
                for (int threads : {1, 3, 8}) {
                    ThreadScope scope(threads);
                    Image s = src, d = src;
                    ASSERT_EQ(RunKernel(k.name, w, h, s, d, ActiveParams(k, geometry)), MP_SUCCESS) << k.name;
                    // ref starts empty, so the one-thread output becomes the reference and the 3-
                    // and 8-thread outputs are compared with it.
                    if (ref.empty())
                        ref = d;
                    else
                        EXPECT_EQ(d, ref) << k.name << " threads " << threads << " geometry " << geometry;
                }
            }
        }
}

// For operators that read the source, d starts as a field of 7s, so a pixel the separate-buffer
// run fails to write shows as a mismatch against the in-place result.
TEST_F(NeighbourKernels, InPlaceEqualsSeparateBuffers) {
    const int w = 23, h = 17;
    const Image src = RandomImage(w, h, 63);
    for (const auto& k : kKernels) {
        for (bool geometry : {false, true}) {
            // Operators that work on the destination get the picture there.
            Image s = src, d = k.inPlace ? src : Image(src.size(), 7), inplace = src;
            ASSERT_EQ(RunKernel(k.name, w, h, s, d, ActiveParams(k, geometry)), MP_SUCCESS);
            ASSERT_EQ(RunKernel(k.name, w, h, inplace, inplace, ActiveParams(k, geometry)), MP_SUCCESS);
            EXPECT_EQ(inplace, d) << k.name << " geometry " << geometry;
            EXPECT_EQ(s, src) << k.name;  // the source is not written
        }
    }
}

// Every cell of every row is set to one value: 0, 1, 10, -1 or NaN. Each value runs on a 1 x 1 and
// a 17 x 17 picture. Success and an out-of-memory refusal are the only accepted codes; any other
// code fails, and so does a crash.
TEST_F(NeighbourKernels, AnyValueInEveryRowIsSafe) {
    for (const auto& k : kKernels)
        for (float v : {0.0f, 1.0f, 10.0f, -1.0f, NAN}) {
            for (int size : {1, 17}) {
                MP_Params p = WindowParams(3);
                for (auto& row : p.p)
                    for (float& x : row) x = v;
                Image src = RandomImage(size, size, 64), dst(src.size());
                const int32_t rc = RunKernel(k.name, size, size, src, dst, p);
                EXPECT_TRUE(rc == MP_SUCCESS || rc == MP_OUTOFMEMORY) << k.name << " " << v << " " << rc;
            }
        }
}

// A zero width and a negative height must both be refused. img serves as source and destination at
// once and must still equal its copy afterwards.
TEST_F(NeighbourKernels, NoResolutionIsRefused) {
    Image img = RandomImage(4, 4, 65), copy = img;
    for (const auto& k : kKernels) {
        EXPECT_EQ(RunKernel(k.name, 0, 4, img, img, ActiveParams(k, false)), MP_NORESOLUTION) << k.name;
        EXPECT_EQ(RunKernel(k.name, 4, -1, img, img, ActiveParams(k, false)), MP_NORESOLUTION) << k.name;
    }
    EXPECT_EQ(img, copy);
}

// The abort flag is raised before the run, so each operator must return MP_ABORTED with the
// destination untouched. The flag is lowered straight after the run because it would otherwise
// stop every later run.
TEST_F(NeighbourKernels, AStoppedRunLeavesTheDestination) {
    const int w = 15, h = 10;
    for (const auto& k : kKernels) {
        Image src = RandomImage(w, h, 66), dst = RandomImage(w, h, 67), before = dst;
        MP_UI_SetAbort(1);
        const int32_t rc = RunKernel(k.name, w, h, src, dst, ActiveParams(k, false));
        MP_UI_SetAbort(0);
        EXPECT_EQ(rc, MP_ABORTED) << k.name;
        EXPECT_EQ(dst, before) << k.name;
    }
}

TEST_F(NeighbourKernels, WorkBuffersThatCannotBeHadLeaveTheDestination) {
    // 2^40 pixels: no plane, work image or output block of that size can be had.
    const int w = 1 << 30, h = 1 << 10;
    for (const char* name :
         {"MP_calcPixelLocalWhitebalance", "MP_calcPixelAddGrain", "MP_calcPixelFractalGrain", "MP_calcPixelAnalogGrain",
          "MP_calcPixelColorHarmonic", "MP_calcPixelChromaticAberration", "MP_calcPixelRAWGeometry",
          "MP_calcPixelEnhance", "MP_calcPixelColorEnhance", "MP_calcPixelArtworkEnhance", "MP_calcPixelErode",
          "MP_calcPixelDilate", "MP_calcPixelDoppler", "MP_calcPixelRemoveArtifacts", "MP_calcPixelDitherFS"}) {
        // The buffers hold only 2 x 2 pixels, so each operator must fail on its own allocation for
        // the stated size before it reads or writes the pictures.
        Image src = RandomImage(2, 2, 68), dst = RandomImage(2, 2, 69), before = dst;
        MP_Params p = WindowParams(3);
        p.p[1][0] = 0.8f;
        EXPECT_EQ(RunKernel(name, w, h, src, dst, p), MP_OUTOFMEMORY) << name;
        EXPECT_EQ(dst, before) << name;
    }
}

// Slots 900 and 950 are emptied so analog grain and harmony find no texture; each must refuse with
// MP_OUTOFMEMORY. MP_FillSystemTexture refills the slot at the end of each pass, so following runs
// start from a filled slot.
TEST_F(NeighbourKernels, AnEmptyTextureSlotLeavesTheDestination) {
    for (const auto& c : {std::pair<const char*, int>{"MP_calcPixelAnalogGrain", 900},
                          std::pair<const char*, int>{"MP_calcPixelColorHarmonic", 950}}) {
        MP_UI_FreeTexture(c.second);
        Image src = RandomImage(8, 8, 70), dst = RandomImage(8, 8, 71), before = dst;
        MP_Params p = WindowParams(3);
        EXPECT_EQ(RunKernel(c.first, 8, 8, src, dst, p), MP_OUTOFMEMORY) << c.first;
        EXPECT_EQ(dst, before) << c.first;
        MP_FillSystemTexture(c.second);
    }
}
