// The selective painter's compositor, its standard effects and its composite and texture
// layers, against values worked out from the rules (integer effects exactly, float effects
// within 1 or 2 sample steps as stated) on small fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "common/ThreadCompare.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sampler.h"
#include "engine/imaging/Blur.h"
#include "painter/engine/PainterEffects.h"
#include "painter/engine/PainterEffectsInternal.h"

namespace {

using Image = std::vector<uint16_t>;

// Starts the engine once per process through a function-local static, so every Scene and every
// texture test can call it as often as it likes; the compositor and MP_UI_SetTexture are only used
// after it has run.
void EnsureEngine() {
    static bool done = [] {
        MP_UI_InitEngine(nullptr, 8);
        MP_UI_SetLogOutput(0);
        return true;
    }();
    (void)done;
}

// Fills n samples uniformly from lo to hi inclusive with a generator seeded by seed, so one seed
// always gives the same image; this is what lets two Scenes built with seed 61 start from
// identical pixels and masks.
Image Random(size_t n, unsigned seed, int lo = 0, int hi = 65535) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    Image v(n);
    for (auto& x : v) x = uint16_t(d(rng));
    return v;
}

// An image, its source, an output and one mask per slot, all of one size unless set otherwise.
struct Scene {
    // w and h size the RGB pictures; mw and mh size every mask and the composite picture, falling
    // back to the picture size when the constructor gets 0.
    int w, h, mw, mh;
    Image source, input, output;
    // One mask per record slot, indexed as the helpers below use them: j for standard slots, 15 +
    // k for composite slots and 19 + t for texture slots, 35 in all.
    std::vector<Image> masks;
    // A single RGB picture at mask size, shared by every composite slot the scene activates.
    Image composite;
    // The record handed to MP_UI_CalcSPEffects; its pointers refer to this Scene's vectors, so a
    // test that replaces a vector points the record at it again before running.
    SSePa_EffectData r;

    // Source, input and composite get seeds seed, seed + 1 and seed + 2 so they differ from one
    // another, while output starts at zero and every mask at zero weight.
    Scene(int width, int height, unsigned seed, int maskW = 0, int maskH = 0)
        : w(width), h(height), mw(maskW ? maskW : width), mh(maskH ? maskH : height) {
        EnsureEngine();
        source = Random(size_t(w) * h * 3, seed);
        input = Random(size_t(w) * h * 3, seed + 1);
        output.assign(input.size(), 0);
        masks.assign(35, Image(size_t(mw) * mh, 0));
        composite = Random(size_t(mw) * mh * 3, seed + 2);
        // The reset gives the defaults the first compositor test checks (no brush, texture index
        // -1, every standard slot off); the lines after it only add sizes, buffers and per-slot
        // values.
        SePa_ResetEffectData(&r);
        r.iWidth = w;
        r.iHeight = h;
        r.iMaskWidth = mw;
        r.iMaskHeight = mh;
        r.pSource = source.data();
        r.pInput = input.data();
        r.pOutput = output.data();
        // Composite parameters at values under which a layer passes its picture's colours: zoom,
        // luminance and aspect 1, contrast and saturation 0.5, as NeutralSettingsPassTheColours
        // relies on.
        for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
            r.afComZoom[k] = 1.0f;
            r.afComLuminance[k] = 1.0f;
            r.afComContrast[k] = 0.5f;
            r.afComSaturation[k] = 0.5f;
            r.afComAspect[k] = 1.0f;
        }
        // Texture defaults; LayerMatchesTheReference overrides almost all of these for its one
        // slot, and the colour source check changes only colour source and structure.
        for (int t = 0; t < SEPA_TXT_SLOTS; ++t) {
            r.afTxtScale[t] = 1.0f;
            r.afTxtLuminance[t] = 1.0f;
            r.afTxtGammaR[t] = r.afTxtGammaG[t] = r.afTxtGammaB[t] = 0.5f;
            r.afTxtColorSource[t] = 0.5f;
            r.afTxtSpecularity[t] = 1.0f;
            r.afTxtImageStructure[t] = 0.4f;
        }
    }
    // The mask is copied into the scene before the record points at it, so callers may pass a
    // temporary such as Full(...) or Random(...).
    void Standard(int j, float intensity, const Image& mask) {
        masks[j] = mask;
        r.apStdMask[j] = masks[j].data();
        r.abStdActive[j] = 1;
        r.afStdIntensity[j] = intensity;
    }
    // Composite slot k reads its mask from masks[15 + k] and its picture from the shared composite
    // buffer.
    void Composite(int k, float intensity, const Image& mask) {
        masks[15 + k] = mask;
        r.apComMask[k] = masks[15 + k].data();
        r.apComImage[k] = composite.data();
        r.abComActive[k] = 1;
        r.afComIntensity[k] = intensity;
    }
    // index is a slot of the engine's texture table filled by MP_UI_SetTexture; -1, an index
    // outside the table, or an empty or 6-byte slot makes the layer take no part.
    void Texture(int t, float intensity, const Image& mask, int index) {
        masks[19 + t] = mask;
        r.apTxtMask[t] = masks[19 + t].data();
        r.abTxtActive[t] = 1;
        r.afTxtIntensity[t] = intensity;
        r.aiTxtTextureIdx[t] = index;
    }
    // SEPA_FLAGS_ALL lets every kind of slot run; smaller flag sets are passed to check that slots
    // outside them are left out.
    int Run(int flags = SEPA_FLAGS_ALL) { return MP_UI_CalcSPEffects(&r, flags); }
    // A uniform mask at mask size; 65535 is full weight and 0 no weight.
    Image Full(uint16_t v) const { return Image(size_t(mw) * mh, v); }
};

// ---- Compositor ----

TEST(PainterCompositor, ResetRecordAppliesNothingAndCopiesTheImage) {
    // Every mask is full but nothing is active, so the run may only copy input to output.
    Scene s(9, 7, 1);
    for (int k = 0; k < 35; ++k) s.masks[k] = s.Full(65535);
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    EXPECT_EQ(s.output, s.input);
    EXPECT_EQ(s.r.iBrushX, -1);
    EXPECT_EQ(s.r.aiTxtTextureIdx[15], -1);
    EXPECT_EQ(s.r.abStdActive[3], 0);
}

// A slot takes part exactly when it is active with a mask (and a picture or a texture where its
// kind needs one) and a positive intensity under the flags; a run with none only copies the
// input, which is what lets the painter show the chain's result itself until then.
TEST(PainterCompositor, SlotsTakePartExactlyWhenARunChangesThePicture) {
    // Each case holds a name for messages, the setup applied to a fresh scene, the flags passed
    // both to SePa_HasEffects and to the run, and whether the slot should change the picture.
    struct Case {
        const char* name;
        std::function<void(Scene&)> set;
        int flags;
        bool takesPart;
    };
    const Case cases[] = {
        {"nothing active", [](Scene&) {}, SEPA_FLAGS_ALL, false},
        {"contrast at full weight", [](Scene& s) { s.Standard(eSE_ContrastNeg, 1.0f, s.Full(65535)); }, SEPA_FLAGS_ALL, true},
        {"contrast at zero intensity", [](Scene& s) { s.Standard(eSE_ContrastNeg, 0.0f, s.Full(65535)); }, SEPA_FLAGS_ALL, false},
        {"contrast at NaN intensity", [](Scene& s) { s.Standard(eSE_ContrastNeg, std::nanf(""), s.Full(65535)); }, SEPA_FLAGS_ALL, false},
        {"contrast without the standard flag", [](Scene& s) { s.Standard(eSE_ContrastNeg, 1.0f, s.Full(65535)); }, SEPA_FLAG_COMPOSITE, false},
        {"contrast inactive", [](Scene& s) { s.Standard(eSE_ContrastNeg, 1.0f, s.Full(65535)); s.r.abStdActive[eSE_ContrastNeg] = 0; }, SEPA_FLAGS_ALL, false},
        {"composite with its picture", [](Scene& s) { s.Composite(1, 1.0f, s.Full(65535)); }, SEPA_FLAGS_ALL, true},
        {"composite without a picture", [](Scene& s) { s.Composite(1, 1.0f, s.Full(65535)); s.r.apComImage[1] = nullptr; }, SEPA_FLAGS_ALL, false},
        {"texture index -1", [](Scene& s) { s.Texture(2, 1.0f, s.Full(65535), -1); }, SEPA_FLAGS_ALL, false},
        {"texture index past the table", [](Scene& s) { s.Texture(2, 1.0f, s.Full(65535), MP_TEXTURE_SLOTS); }, SEPA_FLAGS_ALL, false},
    };
    // Each case gets its own scene with seed 90, so settings from one case never reach the next.
    for (const Case& c : cases) {
        Scene s(13, 9, 90);
        c.set(s);
        // SePa_HasEffects must predict exactly whether the run changes any byte; a mismatch in
        // either direction fails.
        EXPECT_EQ(SePa_HasEffects(s.r, c.flags), c.takesPart) << c.name;
        ASSERT_EQ(s.Run(c.flags), MP_SUCCESS) << c.name;
        EXPECT_EQ(s.output != s.input, c.takesPart) << c.name;
    }
}

TEST(PainterCompositor, BrushBoxBoundsTheWork) {
    Scene s(20, 10, 2);
    s.Standard(eSE_ContrastNeg, 1.0f, s.Full(65535));
    // Every byte that the run does not write keeps the value 7, which shows the box's edges
    // exactly.
    const Image sentinel(s.output.size(), 7);
    // flags 0 copies only the box: mask column 10 +- (int)(0.003 x 707) = 2 -> columns 8..11.
    s.output = sentinel;
    s.r.pOutput = s.output.data();
    s.r.iBrushX = 10;
    s.r.iBrushY = 5;
    s.r.fBrushRadius = 0.003f;
    // With flags 0 no slot takes part, so inside the box the output must equal the input: the box
    // is copied and nothing else happens.
    ASSERT_EQ(s.Run(0), MP_SUCCESS);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * s.w + x) * 3 + c;
                // Rows follow the same rule around brush row 5, giving rows 3 to 6; upper bounds
                // are exclusive, so the box is 4 by 4 pixels.
                const bool inBox = x >= 8 && x < 12 && y >= 3 && y < 7;
                ASSERT_EQ(s.output[i], inBox ? s.input[i] : 7) << x << "," << y;
            }
    // Radius 0 at (0, 0): an empty box, nothing copied or changed.
    s.output = sentinel;
    s.r.iBrushX = 0;
    s.r.iBrushY = 0;
    s.r.fBrushRadius = 0.0f;
    // All flags are on and Contrast_Neg is active, yet the empty box leaves every sentinel byte in
    // place.
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    EXPECT_EQ(s.output, sentinel);
    // X >= 0 with Y < 0: the whole image (Contrast_Neg at full weight flattens towards 32767).
    s.r.iBrushX = 4;
    s.r.iBrushY = -1;
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    // Worked value: intensity 1 and mask 65535 give w = (16384 x 65535) >> 16 = 16383, so the
    // factor is 16384 - 16383 = 1; input 0 gives (-32767 >> 14) + 32767 = -2 + 32767 = 32765, and
    // input 65535 gives 2 + 32767 = 32769.
    for (size_t i = 0; i < s.output.size(); ++i)
        ASSERT_EQ(s.output[i], std::clamp(((int(s.input[i]) - 32767) * 1 >> 14) + 32767, 0, 65535));
}

// Runs the scene over the whole image, then over each rectangle into an output of 7s: inside
// the rectangle the bytes of the whole run, outside nothing written. An empty rectangle is the
// whole image.
void ExpectRectanglesEqualTheWholeRun(Scene& s) {
    // Corners of each rectangle; x1 and y1 are exclusive, as the check below reads them.
    struct Area {
        int x0, y0, x1, y1;
    };
    // The areas cover an inner block, the top-left corner, the bottom-right corner, one column,
    // one row and the whole picture, all written for 251 by 67, which is why the size is asserted
    // first.
    const Area areas[] = {{40, 12, 120, 50}, {0, 0, 17, 9},   {230, 55, 251, 67},
                          {100, 0, 101, 67}, {0, 30, 251, 31}, {0, 0, 251, 67}};
    ASSERT_EQ(s.w, 251);
    ASSERT_EQ(s.h, 67);
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    const Image whole = s.output;
    // The whole run must change the picture; otherwise a rectangle run that merely copied the
    // input would also pass.
    ASSERT_NE(whole, s.input);
    for (const Area& a : areas) {
        SCOPED_TRACE(testing::Message() << "area " << a.x0 << "," << a.y0 << "-" << a.x1 << "," << a.y1);
        // A fresh field of 7s for each area, and the record is pointed at it again, so any byte
        // written outside the area shows up.
        s.output.assign(s.input.size(), 7);
        s.r.pOutput = s.output.data();
        s.r.iAreaX0 = a.x0;
        s.r.iAreaY0 = a.y0;
        s.r.iAreaX1 = a.x1;
        s.r.iAreaY1 = a.y1;
        ASSERT_EQ(s.Run(), MP_SUCCESS);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                const bool in = x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1;
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * s.w + x) * 3 + c;
                    ASSERT_EQ(s.output[i], in ? whole[i] : 7) << x << "," << y;
                }
            }
    }
    // X0 equals X1 while Y0 and Y1 keep the last area's 0 and 67, so only the horizontal span
    // collapses to zero width; the output must still be the whole run.
    s.r.iAreaX0 = s.r.iAreaX1 = 20;
    s.output.assign(s.input.size(), 7);
    s.r.pOutput = s.output.data();
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    EXPECT_EQ(s.output, whole);
}

// An update rectangle (a stroke's bounding box) gives, inside it, the bytes of the whole-image
// run, also for the slots whose maps are blurred (Details and Beauty over the rectangle and
// their margin, Blur over the input) or read from what earlier slots wrote (Sharpen, Details
// after Expose), with the rectangle at the borders, one pixel thin, or covering everything.
// The picture (251 x 67) makes the Details kernel 5 and the Blur kernel 25.
TEST(PainterCompositor, UpdateRectangleEqualsTheWholeRunInsideIt) {
    struct SlotSet {
        int a, b, c;
    };
    // The first set has Expose run before Details, so Details reads a map from already changed
    // pixels; the second pairs Sharpen with Details_Neg and Beauty.
    const SlotSet sets[] = {{eSE_Expose, eSE_Details, eSE_Blur}, {eSE_Sharpen, eSE_DetailsNeg, eSE_Beauty}};
    for (const SlotSet& set : sets) {
        SCOPED_TRACE(testing::Message() << "slots " << set.a << "/" << set.b << "/" << set.c);
        Scene s(251, 67, 11);
        // Masks of varied weight, one slot at full strength.
        s.Standard(set.a, 0.7f, Random(size_t(s.mw) * s.mh, 21));
        s.Standard(set.b, 1.0f, Random(size_t(s.mw) * s.mh, 22));
        s.Standard(set.c, 0.5f, Random(size_t(s.mw) * s.mh, 23));
        ExpectRectanglesEqualTheWholeRun(s);
    }
}

TEST(PainterCompositor, RefusesMissingPointersAndSizes) {
    Scene s(4, 4, 3);
    // Kept to show that the refused calls write nothing.
    const Image before = s.output;
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, 63), MP_ZEROPOINTER);
    // Each refused case breaks one field of a copy of the scene's record, so every other field
    // stays valid and the result code comes from that field's check alone.
    SSePa_EffectData r = s.r;
    r.pSource = nullptr;
    EXPECT_EQ(MP_UI_CalcSPEffects(&r, 63), MP_ZEROPOINTER);
    r = s.r;
    r.pOutput = nullptr;
    EXPECT_EQ(MP_UI_CalcSPEffects(&r, 63), MP_ZEROPOINTER);
    r = s.r;
    // Zero or negative sizes give MP_NORESOLUTION rather than MP_ZEROPOINTER, even though all
    // buffers are present.
    r.iMaskWidth = 0;
    EXPECT_EQ(MP_UI_CalcSPEffects(&r, 63), MP_NORESOLUTION);
    r = s.r;
    r.iHeight = -3;
    EXPECT_EQ(MP_UI_CalcSPEffects(&r, 63), MP_NORESOLUTION);
    // The copies with a size error still point at s.output, so this shows they returned before
    // writing.
    EXPECT_EQ(s.output, before);
}

// EffectBlend (slot 14) runs before Contrast (slot 10) although its number is larger: with
// mask 0 everywhere it brings back the source, which Contrast then raises.
TEST(PainterCompositor, SlotsRunInTheFixedOrder) {
    Scene s(5, 4, 4);
    // Mask 0 at full intensity: in the blend rule w = 0, so (source x 16384) >> 14 restores the
    // source exactly.
    s.Standard(eSE_EffectBlend, 1.0f, s.Full(0));
    s.Standard(eSE_Contrast, 1.0f, s.Full(65535));
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    // (16384 x 65535) >> 16 = 16383, so g = 32767, about twice 16384: Contrast at full weight
    // roughly doubles the distance from 32767, e.g. source 40000 gives ((7233 x 32767) >> 14) +
    // 32767 = 14465 + 32767 = 47232.
    const int g = (16384 * 65535 >> 16) + 16384;
    // Expected values come from the source, not the input: had Contrast run first, EffectBlend at
    // mask 0 would have replaced its result with the untouched source.
    for (size_t i = 0; i < s.output.size(); ++i)
        ASSERT_EQ(s.output[i], std::clamp(((int(s.source[i]) - 32767) * g >> 14) + 32767, 0, 65535));
}

TEST(PainterCompositor, MaskMapsPickTheNearestMaskPixel) {
    // Image 6 x 4, mask 3 x 2: image column x reads mask column (int)(3x / 6).
    Scene s(6, 4, 5, 3, 2);
    // The two mask rows hold opposite patterns, so vertically neighbouring image pixels can land
    // on mask pixels of different weight.
    Image mask = {0, 65535, 0, 65535, 0, 65535};
    s.Standard(eSE_ContrastNeg, 1.0f, mask);
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // Image row y reads mask row (int)(2y / 4): rows 0 and 1 read mask row 0, rows 2 and 3
            // mask row 1; so pixel (2, 0) reads mask (1, 0) = 65535 and changes, while pixel (2,
            // 2) reads mask (1, 1) = 0 and keeps its value.
            const bool on = mask[size_t(y * 2 / 4) * 3 + x * 3 / 6] != 0;
            // Only the red channel of each pixel is compared.
            const size_t i = (size_t(y) * 6 + x) * 3;
            const int expect = on ? std::clamp(((int(s.input[i]) - 32767) * 1 >> 14) + 32767, 0, 65535)
                                  : s.input[i];
            EXPECT_EQ(s.output[i], expect) << x << "," << y;
        }
}

// ---- Standard effects without pre-pass: a table over random pixels, masks and intensities ----

// The rules written out once more, in double precision where they use fractions.
int Q4(double c) { return int(65535.0 * std::pow(int(65535.0 * (0.001 + 0.999 * c)) / 65535.0, 0.25)); }

std::array<double, 3> Reference(int j, const uint16_t* o, const uint16_t* s, int m, float I) {
    const int64_t Ii = int64_t(I * 16384.0f);
    // h is the intensity-weighted mask; w = h >> 16 is the weight on a scale of 16384. At I = 1
    // and m = 65535, h = 1073725440 and w = 16383.
    const int64_t h = Ii * m, w = h >> 16;
    std::array<double, 3> r{double(o[0]), double(o[1]), double(o[2])};
    // EffectBlend acts even where the mask is 0: below full weight it mixes the source back in, so
    // m = 0 gives w = 0 and the source itself; at I = 1 and m = 65535, h exceeds 16383 x 65536 =
    // 1073676288 and the pixel is kept.
    if (j == eSE_EffectBlend) {
        if (h < int64_t(16383) * 65536)
            for (int c = 0; c < 3; ++c) r[c] = double((s[c] * (16384 - w) + w * o[c]) >> 14);
        return r;
    }
    // Every other rule leaves a pixel whose mask is 0 untouched.
    if (m == 0) return r;
    // Integer mean of the three channels, which ColorIntensity pushes each channel away from and
    // ColorIntensityNeg pulls it towards.
    const int64_t a = (int64_t(o[0]) + o[1] + o[2]) / 3;
    for (int c = 0; c < 3; ++c) {
        const int64_t v = o[c];
        const double n = v / 65535.0;
        switch (j) {
        case eSE_Contrast: r[c] = std::clamp<int64_t>(((v - 32767) * (w + 16384) >> 14) + 32767, 0, 65535); break;
        case eSE_ContrastNeg: r[c] = std::clamp<int64_t>(((v - 32767) * (16384 - w) >> 14) + 32767, 0, 65535); break;
        case eSE_ColorIntensity: r[c] = std::clamp<int64_t>(v + ((v - a) * w >> 14) * 2, 0, 65535); break;
        case eSE_ColorIntensityNeg: r[c] = double((a * w + v * (16384 - w)) >> 14); break;
        case eSE_OriginalBlend: if (h > 65535) r[c] = double((w * s[c] + (16384 - w) * v) >> 14); break;
        case eSE_ExposeNeg: {
            // h >> 14 equals Ii x m / 16384, so at full intensity f is simply m / 65535.
            const double f = double(h >> 14) / 65535.0;
            r[c] = std::floor((f * std::pow(0.999 * n, 4) + n * (1 - f)) * 65535.0);
            break;
        }
        case eSE_Expose: {
            const double f = double(h >> 14) / 65535.0;
            r[c] = std::floor(f * Q4(n) + v * (1 - f));
            break;
        }
        case eSE_ColorShift: {
            const double ss = double(s[0]) + s[1] + s[2];
            // No change at zero weight, or over a black source whose channel sum would be a zero
            // divisor.
            if (h < 65536 || ss == 0) break;
            // At full weight w x 4 = 65532, so f stays just below 1.
            const double f = double(w * 4) / 65535.0;
            const double vv = f * (0.001 + double(o[0]) + o[1] + o[2]) / (0.001 + ss);
            r[c] = std::floor(std::min(65535.0, v * (1 - f) + s[c] * vv));
            break;
        }
        // Only red changes. t compares red with half of green plus blue; above 0.5 red is pulled
        // towards half that sum. Example r = 0.8, g = b = 0.2: sg = 0.4, t = 4, u = min(1, 3.5 x
        // 0.75) = 1, so red becomes 0.2 before the mix with weight w.
        case eSE_Redeyes: {
            if (c > 0) break;
            const double rr = n, sg = o[1] / 65535.0 + o[2] / 65535.0;
            double oo = 0.5 * sg;
            if (oo <= 0) oo = 0.001;
            double rp = rr;
            const double t = rr / oo;
            if (t > 0.5000001) {
                const double u = std::min(1.0, (t - 0.5000001) * 0.75);
                rp = rr * (1 - u) + sg * u * 0.5;
            }
            rp = std::clamp(rp, 0.0, 1.0);
            r[0] = double((w * int64_t(rp * 65535.0) + (16384 - w) * v) >> 14);
            break;
        }
        }
    }
    return r;
}

TEST(PainterStandardEffects, PerPixelRulesMatchTheReference) {
    struct Case {
        int slot;
        double tolerance;
    };
    // Tolerance 0 for the integer rules, and 1 or 2 sample steps for those the reference computes
    // in double precision.
    const Case cases[] = {{eSE_OriginalBlend, 0},     {eSE_ExposeNeg, 1},    {eSE_Expose, 2},
                          {eSE_ColorIntensity, 0},    {eSE_ColorIntensityNeg, 0},
                          {eSE_ColorShift, 2},        {eSE_Contrast, 0},     {eSE_ContrastNeg, 0},
                          {eSE_Redeyes, 1},           {eSE_EffectBlend, 0}};
    for (const Case& cs : cases) {
        // Full intensity and a fraction, so both the full-weight and the partial paths of each
        // rule are reached.
        for (float I : {1.0f, 0.37f}) {
            SCOPED_TRACE(testing::Message() << sepa::StandardEffectName(cs.slot) << " I=" << I);
            Scene s(13, 9, 10 + cs.slot);
            Image mask = Random(size_t(13) * 9, 99);
            // The first three pixels get mask 0, full weight and the smallest non-zero weight, so
            // those edges are always covered whatever the random mask holds.
            mask[0] = 0;
            mask[1] = 65535;
            mask[2] = 1;
            // Pixel 3's black source reaches the ColorShift branch that keeps the pixel when the
            // source sum is 0.
            s.source[3 * 3] = s.source[3 * 3 + 1] = s.source[3 * 3 + 2] = 0;  // black source pixel
            s.Standard(cs.slot, I, mask);
            ASSERT_EQ(s.Run(), MP_SUCCESS);
            for (size_t p = 0; p < mask.size(); ++p) {
                const auto e = Reference(cs.slot, &s.input[p * 3], &s.source[p * 3], mask[p], I);
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(s.output[p * 3 + c], e[c], cs.tolerance) << "pixel " << p << " c " << c;
            }
            // A mask of 0 keeps the pixel, except EffectBlend which restores the source.
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(s.output[c], cs.slot == eSE_EffectBlend ? s.source[c] : s.input[c]);
        }
    }
}

TEST(PainterStandardEffects, FullWeightIs16383) {
    Scene s(2, 1, 20);
    s.input = {0, 65535, 30000, 0, 65535, 30000};
    s.source = {65535, 0, 10000, 65535, 0, 10000};
    s.Standard(eSE_OriginalBlend, 1.0f, s.Full(65535));
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    // (16383 x src + 1 x out) >> 14: 1/16384 of the processed value stays.
    EXPECT_EQ(s.output[0], 16383 * 65535 >> 14);
    // Second channel: processed 65535 over source 0 keeps 65535 >> 14 = 3.
    EXPECT_EQ(s.output[1], 65535 >> 14);
    EXPECT_EQ(s.output[2], (16383 * 10000 + 30000) >> 14);
    // EffectBlend at full weight leaves the processed pixel as it is.
    Scene e(2, 1, 21);
    e.Standard(eSE_EffectBlend, 1.0f, e.Full(65535));
    ASSERT_EQ(e.Run(), MP_SUCCESS);
    EXPECT_EQ(e.output, e.input);
}

TEST(PainterStandardEffects, ColorShiftOverABlackSourceKeepsThePixel) {
    Scene s(3, 1, 22);
    // The source sum is 0 everywhere, so ColorShift must leave every pixel as it is.
    std::fill(s.source.begin(), s.source.end(), 0);
    s.Standard(eSE_ColorShift, 1.0f, s.Full(65535));
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    EXPECT_EQ(s.output, s.input);
}

// ---- Effects with a pre-pass ----

Image LuminanceOf(const Image& img, int w, int h) {
    // Channel sum times 5461, shifted right by 14, lands at or just under the mean: 3000, 3000,
    // 3000 gives 49149000 >> 14 = 2999.
    Image l(size_t(w) * h);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = uint16_t((uint32_t(img[3 * i]) + img[3 * i + 1] + img[3 * i + 2]) * 5461u >> 14);
    return l;
}

TEST(PainterStandardEffects, SharpenFlatIsUnchangedAndEdgesFollowTheRule) {
    Scene flat(8, 6, 30);
    // Every pixel has the same colour, so each 3 x 3 luminance window is flat (lo equals hi) and
    // the rule is skipped.
    for (size_t i = 0; i < flat.input.size(); ++i) flat.input[i] = uint16_t(20000 + (i % 3) * 1000);
    flat.Standard(eSE_Sharpen, 1.0f, flat.Full(65535));
    ASSERT_EQ(flat.Run(), MP_SUCCESS);
    EXPECT_EQ(flat.output, flat.input);

    Scene s(8, 6, 31);
    s.Standard(eSE_Sharpen, 0.8f, Random(48, 5));
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    const Image L = LuminanceOf(s.input, 8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const size_t p = size_t(y) * 8 + x;
            const int m = s.masks[eSE_Sharpen][p];
            int lo = 65535, hi = 0;
            // The 3 x 3 window clamps its coordinates, so border pixels repeat their edge
            // neighbours.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int v = L[size_t(std::clamp(y + dy, 0, 5)) * 8 + std::clamp(x + dx, 0, 7)];
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            const int l = L[p];
            for (int c = 0; c < 3; ++c) {
                double e = s.input[p * 3 + c];
                // The rule applies only with a mask, a window that is not flat, and non-zero
                // luminance, which q divides by.
                if (m != 0 && lo < hi && l != 0) {
                    const double a = double((int64_t(0.8f * 16384.0f) * m) >> 14) / 65535.0;
                    // J grows with the window's spread, 30 times its fraction of full scale,
                    // capped at 1.5.
                    const double J = std::min(1.5, (hi - lo) * 30.0 / 65535.0);
                    const double q = (l - (lo >> 1)) / (((hi >> 1) - (lo >> 1) + 32768) * (l / 65535.0));
                    const double K = (J * q + (1 - J)) * a + (1 - a);
                    const double n = e / 65535.0;
                    const double c1 = K * n;
                    // The result overshoots the scaled value by half the change, then is clamped
                    // to 0..1 before converting back to samples.
                    e = std::floor(std::clamp(c1 + (c1 - n) * 0.5, 0.0, 1.0) * 65535.0);
                }
                ASSERT_NEAR(s.output[p * 3 + c], e, 2) << x << "," << y;
            }
        }
}

TEST(PainterStandardEffects, BlurMixesTheBlurredInput) {
    Scene s(30, 20, 32);
    s.Standard(eSE_Blur, 0.6f, Random(600, 6));
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    Image b(s.input.size());
    // The blurred input the rule mixes in, made with the same engine blur and the picture width
    // divided by 10 as its first argument, so the check can be exact.
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(30 / 10, 2, 30, 20, s.input.data(), b.data(), 6, 6), MP_SUCCESS);
    const int64_t Ii = int64_t(0.6f * 16384.0f);
    for (size_t p = 0; p < 600; ++p) {
        // w is the slot weight on the 16384 scale; a mask of 0 keeps the input byte for byte.
        const int64_t m = s.masks[eSE_Blur][p], w = Ii * m >> 16;
        for (int c = 0; c < 3; ++c) {
            const int64_t o = s.input[p * 3 + c];
            ASSERT_EQ(s.output[p * 3 + c], m == 0 ? o : (o * (16384 - w) + w * b[p * 3 + c]) >> 14);
        }
    }
}

// Details, Details_Neg and Beauty against the luminance blurred by the engine's blur (kernel
// max(3, 0.02 x longer side), 3 passes) and the rules in double precision; within 2 steps.
TEST(PainterStandardEffects, DetailRulesMatchTheReference) {
    for (int j : {eSE_Details, eSE_DetailsNeg, eSE_Beauty}) {
        SCOPED_TRACE(sepa::StandardEffectName(j));
        Scene s(24, 16, 40 + j);
        s.Standard(j, 0.9f, Random(24 * 16, 7));
        ASSERT_EQ(s.Run(), MP_SUCCESS);
        Image S = LuminanceOf(s.input, 24, 16);
        // Blurred in place with the engine's blur; on this 24 by 16 picture 0.02 x 24 is below 3,
        // so the kernel is 3.
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(3, 3, 24, 16, S.data(), S.data(), 2, 2), MP_SUCCESS);
        for (size_t p = 0; p < S.size(); ++p) {
            const int64_t m = s.masks[j][p];
            // Each channel is floored at one sample step so that no channel is 0 in the products
            // below.
            double r = std::max(s.input[p * 3] / 65535.0, 1 / 65535.0);
            double g = std::max(s.input[p * 3 + 1] / 65535.0, 1 / 65535.0);
            double b = std::max(s.input[p * 3 + 2] / 65535.0, 1 / 65535.0);
            double k;
            if (j == eSE_Details) {
                const double L = 0.33333 * (r + g + b), C = double((int64_t(0.9f * 16384.0f) * m) >> 14) / 65535.0;
                // D is the inverse of the blurred luminance, offset by 0.001 so a black
                // neighbourhood does not divide by zero.
                const double D = 1 / (0.001 + S[p] / 65535.0);
                double E = 1 - C + C * L * D;
                E = E * (1 - C + C * D * L * E);
                const double F = std::min(1.0, L * E), G = 1 - 4 * (0.5 - L) * (0.5 - L), H = 1 - std::fabs(L - F);
                const double Gp = 1 - G + G * (1 - H + H * E);
                k = 0.33333 * (std::min(1.0, r * Gp) + std::min(1.0, g * Gp) + std::min(1.0, b * Gp)) / (L + 0.001);
            } else {
                // Beauty runs the Details_Neg rule at half the intensity, Details_Neg at three
                // quarters.
                const double kf = j == eSE_Beauty ? 0.5 : 0.75;
                const double L = 0.333333 * (r + g + b), E = 1 - 2 * std::fabs(0.5 - L);
                const double F = double((int64_t(0.9f * float(kf) * 16384.0f) * m) >> 14) / 65535.0;
                const double G = 1 / (0.001 + S[p] / 65535.0), H = 1 + F - F * G * L;
                const double Ep = 1 - E + E * H * (1 + F - F * G * L * H);
                k = 0.33333 * (std::clamp(r * Ep, 0.0, 1.0) + std::clamp(g * Ep, 0.0, 1.0) + std::clamp(b * Ep, 0.0, 1.0)) / (L + 0.001);
            }
            const double rgb[3] = {r, g, b};
            for (int c = 0; c < 3; ++c) {
                // Mask 0 keeps the input exactly; otherwise the three channels share the factor k.
                const double e = m == 0 ? s.input[p * 3 + c] : std::floor(std::clamp(rgb[c] * k, 0.0, 1.0) * 65535.0);
                ASSERT_NEAR(s.output[p * 3 + c], e, 2) << p;
            }
        }
    }
}

// ---- Composite layers ----

TEST(PainterComposite, NeutralSettingsPassTheColours) {
    Scene s(16, 12, 50);
    s.Composite(0, 1.0f, s.Full(65535));
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    // Pixel (x, y) samples the composite at u = x, v = y; neutral contrast, saturation and
    // luminance leave it, and the weight 16383 keeps 1/16384 of the old value.
    for (size_t p = 0; p < 16 * 12; ++p)
        for (int c = 0; c < 3; ++c) {
            // Weight 16383 on the composite and 1 on the input; e.g. composite 20000 over input
            // 60000 gives (327660000 + 60000) >> 14 = 20002.
            const int64_t e = (16383 * int64_t(s.composite[p * 3 + c]) + 1 * s.input[p * 3 + c]) >> 14;
            ASSERT_NEAR(s.output[p * 3 + c], e, 1) << p;
        }
}

TEST(PainterComposite, TilingRepeatsWhatScrollingMovesOut) {
    for (bool tiling : {false, true}) {
        Scene s(16, 8, 51);
        s.Composite(1, 1.0f, s.Full(65535));
        s.r.afComScrollH[1] = 1.0f;  // u = (x / 16 - 0.5) x 16 = x - 8
        s.r.abComTiling[1] = tiling ? 1 : 0;
        ASSERT_EQ(s.Run(), MP_SUCCESS);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                const size_t p = size_t(y) * 16 + x;
                // For x = 10, u = 2, the composite column (10 + 8) % 16 = 2; with tiling, x = 0
                // reads u = -8, wrapped to column 8.
                const size_t from = size_t(y) * 16 + (x + 8) % 16;
                for (int c = 0; c < 3; ++c) {
                    // Without tiling, u is negative for x below 8, outside the picture, and the
                    // input stays.
                    if (x < 8 && !tiling) {
                        ASSERT_EQ(s.output[p * 3 + c], s.input[p * 3 + c]) << x;
                    } else {
                        const int64_t e = (16383 * int64_t(s.composite[from * 3 + c]) + s.input[p * 3 + c]) >> 14;
                        ASSERT_NEAR(s.output[p * 3 + c], e, 1) << x << "," << y << " tiling " << tiling;
                    }
                }
            }
    }
}

TEST(PainterComposite, LuminanceContrastAndSaturationTables) {
    // Luminance 1.9: b = 0.1, p = (0.1 - 1) x 0.75 + 1 = 0.325; contrast 0 gives cf 204.
    Scene s(4, 4, 52);
    // A flat composite makes every output sample follow one worked value.
    for (auto& v : s.composite) v = 20000;
    s.Composite(2, 1.0f, s.Full(65535));
    s.r.afComLuminance[2] = 1.9f;
    s.r.afComContrast[2] = 0.0f;
    ASSERT_EQ(s.Run(), MP_SUCCESS);
    // t = min(20000, 45536) >> 5 = 625; then c1 = (625 x (((204 x -12768) >> 10) + 32768) + 399 x
    // 20000) >> 10 = (625 x 30224 + 7980000) >> 10 = 26240, the arithmetic shift rounding -2543.6
    // down to -2544.
    const int64_t t = std::min<int64_t>(20000, 65536 - 20000) >> 5;
    const int64_t c1 = (t * (((204 * (20000 - 32768)) >> 10) + 32768) + (1024 - t) * 20000) >> 10;
    // T raises c1 as a fraction of 65535 to the power 0.325 that luminance 1.9 gives; the weight
    // 16383 then keeps 1/16384 of the input.
    const int64_t T = int64_t(std::pow(double(c1) / 65535.0, 0.325) * 65535.0);
    for (size_t i = 0; i < s.output.size(); ++i) ASSERT_NEAR(s.output[i], (16383 * T + s.input[i]) >> 14, 2);
}

// ---- Texture layers ----

struct TextureSlot {
    // Fills a texture table slot with seeded random bytes for the lifetime of the object and frees
    // the slot when it goes out of scope; bytes is the count of bytes per pixel.
    int slot;
    explicit TextureSlot(int s, int w, int h, unsigned seed, int bytes = 3) : slot(s) {
        auto* data = static_cast<uint8_t*>(std::malloc(size_t(w) * h * bytes));
        std::mt19937 rng(seed);
        for (size_t i = 0; i < size_t(w) * h * bytes; ++i) data[i] = uint8_t(rng());
        // The buffer is not freed here; the slot is released only through MP_UI_FreeTexture in the
        // destructor.
        MP_UI_SetTexture(slot, w, h, reinterpret_cast<uint16_t*>(data), bytes);
    }
    ~TextureSlot() { MP_UI_FreeTexture(slot); }
};

TEST(PainterTexture, IndexOutsideTheTableOrEmptySlotChangesNothing) {
    EnsureEngine();
    // Frees slot 1200 first so it is empty for this test.
    MP_UI_FreeTexture(1200);
    TextureSlot wide(1201, 8, 8, 1, 6);  // not 8-bit RGB
    // -1 and 1280 lie outside the table, 1200 is empty and 1201 holds a texture of 6 bytes per
    // pixel; each must leave the picture as it was.
    for (int index : {-1, 1280, 1200, 1201}) {
        Scene s(10, 8, 60);
        s.Texture(3, 1.0f, s.Full(65535), index);
        ASSERT_EQ(s.Run(), MP_SUCCESS);
        EXPECT_EQ(s.output, s.input) << index;
    }
}

TEST(PainterTexture, PerspectiveAloneChangesNothingAndColourSourceZeroKeepsHue) {
    EnsureEngine();
    TextureSlot tex(1202, 32, 24, 2);
    // Both scenes use seed 61, so their pictures and masks are identical and only the perspective
    // settings differ.
    Scene a(20, 14, 61);
    a.Texture(0, 1.0f, a.Full(65535), 1202);
    a.r.aiTxtQuality[0] = 2;
    Scene b(20, 14, 61);
    b.Texture(0, 1.0f, b.Full(65535), 1202);
    b.r.aiTxtQuality[0] = 2;
    b.r.afTxtPerspectiveH[0] = 0.7f;
    b.r.afTxtPerspectiveV[0] = -0.4f;
    ASSERT_EQ(a.Run(), MP_SUCCESS);
    ASSERT_EQ(b.Run(), MP_SUCCESS);
    EXPECT_EQ(a.output, b.output);
    // Guards against the equality above holding only because both runs were plain copies.
    EXPECT_NE(a.output, a.input);

    // Colour source 0, structure 0, specularity 1: a_w = 0, the shade is the mask weight (1),
    // so each pixel is the picture's colour times one factor: channel ratios are kept.
    Scene c(20, 14, 62);
    c.Texture(5, 1.0f, c.Full(65535), 1202);
    c.r.afTxtColorSource[5] = 0.0f;
    c.r.afTxtImageStructure[5] = 0.0f;
    ASSERT_EQ(c.Run(), MP_SUCCESS);
    for (size_t p = 0; p < 20 * 14; ++p) {
        const double r0 = c.input[p * 3], g0 = c.input[p * 3 + 1];
        const double r1 = c.output[p * 3], g1 = c.output[p * 3 + 1];
        // Pixels with a clipped output or small input channels are skipped, since there rounding
        // would dominate the ratio.
        if (r1 >= 65535 || g1 >= 65535 || r0 < 2000 || g0 < 2000) continue;  // capped or tiny
        ASSERT_NEAR(r1 / g1, r0 / g0, 0.01 * r0 / g0 + 2.0 / g1) << p;
    }
}

// Relief bytes of a texture with one bright column, for widths below 500 (7 x 7 window, shift
// 4) and from 500 on (9 x 9, shift 5), with wrap-around.
TEST(PainterTexture, ReliefWindowDependsOnTheTextureWidth) {
    EnsureEngine();
    for (int tw : {12, 500}) {
        const int th = 10;
        // Zeroed so that only column 0 carries brightness.
        auto* data = static_cast<uint8_t*>(std::calloc(size_t(tw) * th * 3, 1));
        for (int y = 0; y < th; ++y)
            for (int c = 0; c < 3; ++c) data[(size_t(y) * tw + 0) * 3 + c] = 200;  // column 0
        MP_UI_SetTexture(1203, tw, th, reinterpret_cast<uint16_t*>(data), 3);
        SSePa_EffectData r;
        SePa_ResetEffectData(&r);
        r.aiTxtTextureIdx[0] = 1203;
        const uint8_t* map;
        {
            // The internal relief call is made under the engine's lock.
            std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
            map = sepa::TextureReliefMap(r, 0);
        }
        ASSERT_NE(map, nullptr);
        // n is half the window width and shift the right shift applied to the window sum.
        const int n = tw < 500 ? 3 : 4, shift = tw < 500 ? 4 : 5;
        const int rows = 2 * n + 1;
        // Column 0 lies to the right of columns tw-n..tw-1 (wrapped) and to the left of 1..n.
        for (int x = 0; x < tw; ++x) {
            const int right = (x >= tw - n) ? 1 : 0, left = (x >= 1 && x <= n) ? 1 : 0;
            // Worked values at width 12: x = 11 has column 0 wrapped on its right, h = 7 x 200 =
            // 1400, 1400 >> 4 = 87, byte 215; x = 1 has it on its left, -1400 >> 4 = -88, byte 40.
            // At width 500, x = 499 gives 9 x 200 >> 5 = 56, byte 184.
            const int h = rows * 200 * (right - left);
            const int e = std::clamp(h >> shift, -127, 127) + 128;
            ASSERT_EQ(map[(size_t(5) * tw + x) * 3 + 0], e) << "width " << tw << " x " << x;
            // Every row of column 0 is equally bright, so the vertical channel sums to 0 and stays
            // at 128.
            ASSERT_EQ(map[(size_t(5) * tw + x) * 3 + 2], 128);
            // The green byte holds the mean of the texture's three channels: 200 in column 0, 0
            // elsewhere.
            ASSERT_EQ(map[(size_t(5) * tw + x) * 3 + 1], x == 0 ? 200 : 0);
        }
        // Freed after each width so the next width fills slot 1203 afresh.
        MP_UI_FreeTexture(1203);
    }
}

// The same with a composite layer, a texture layer (its structure map read from the output the
// composite layer wrote) and Details: the rectangle's bytes are those of the whole run.
TEST(PainterTexture, UpdateRectangleEqualsTheWholeRunInsideIt) {
    EnsureEngine();
    const TextureSlot texture(1204, 40, 30, 5);
    Scene s(251, 67, 31);
    // Random masks with partial intensities on all three layers, so each layer changes bytes
    // inside and around every rectangle.
    s.Composite(0, 0.8f, Random(size_t(s.mw) * s.mh, 32));
    s.Texture(0, 0.9f, Random(size_t(s.mw) * s.mh, 33), 1204);
    s.Standard(eSE_Details, 0.6f, Random(size_t(s.mw) * s.mh, 34));
    ExpectRectanglesEqualTheWholeRun(s);
}

TEST(PainterTexture, GradientMapWrapsAtTheEdges) {
    EnsureEngine();
    const int W = 6, H = 4;
    // The first W x H samples are the luminance plane the gradients read; the gradient pairs
    // follow from offset W x H, two per pixel.
    Image scratch(size_t(W) * H * 3, 0);
    // Only luminance pixel (0, 1) is bright; every other sample is 0.
    scratch[size_t(1) * W + 0] = 1600;  // S(0, 1)
    SSePa_EffectData r;
    SePa_ResetEffectData(&r);
    r.iWidth = W;
    r.iHeight = H;
    sepa::Job job;
    job.record = &r;
    job.scratch = scratch.data();
    // The job covers the whole picture, so every gradient pixel is written.
    job.x1 = W;
    job.y1 = H;
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        sepa::GradientMap(job, 1, 1.0f);
    }
    // Gradients are stored offset by 32768; one bright neighbour of 1600 gives 1600 >> 4 = 100.
    auto gx = [&](int x, int y) { return int(scratch[size_t(W) * H + (size_t(y) * W + x) * 2]) - 32768; };
    auto gy = [&](int x, int y) { return int(scratch[size_t(W) * H + (size_t(y) * W + x) * 2 + 1]) - 32768; };
    EXPECT_EQ(gx(W - 1, 1), 1600 >> 4);   // its right neighbour is column 0
    EXPECT_EQ(gx(1, 1), -(1600 >> 4));
    EXPECT_EQ(gx(W - 1, 0), 1600 >> 4);   // diagonal
    EXPECT_EQ(gy(0, 0), 1600 >> 4);       // below it
    EXPECT_EQ(gy(W - 1, 2), -(1600 >> 4)); // above it, wrapped column
    // Column 3 has no bright neighbour, even with wrapping, so its gradient is 0.
    EXPECT_EQ(gx(3, 1), 0);
}

// One texture layer against the rules in double precision: structure map (no blur on a picture
// this small), wrapped gradients, relief map, Phong and gamma curves, supersampling and the mix;
// within 3 sample steps (float against double arithmetic).
TEST(PainterTexture, LayerMatchesTheReference) {
    EnsureEngine();
    const int tw = 9, th = 7;
    TextureSlot tex(1206, tw, th, 8);
    // The raw 8-bit RGB bytes of the slot, which the reference samples with the same bilinear
    // accumulator the engine exposes.
    const uint8_t* T = reinterpret_cast<const uint8_t*>(MP_GetTextureData(1206));
    // Quality 0 takes one sample per pixel, 2 a 3 by 3 grid and 3 a diamond of 13; see rowsHalf
    // below.
    for (int quality : {0, 2, 3}) {
        SCOPED_TRACE(quality);
        const int W = 11, H = 8;
        Scene s(W, H, 100);
        s.Texture(2, 0.8f, Random(size_t(W) * H, 9), 1206);
        SSePa_EffectData& r = s.r;
        r.aiTxtQuality[2] = quality;
        r.afTxtScale[2] = 3.0f;
        r.afTxtScaleH[2] = 0.3f;
        r.afTxtScaleV[2] = -0.4f;
        r.afTxtOffsetH[2] = 0.2f;
        r.afTxtOffsetV[2] = -0.1f;
        r.afTxtLuminance[2] = 1.3f;
        r.afTxtContrast[2] = 0.3f;
        r.afTxtGammaR[2] = 0.3f;
        r.afTxtGammaG[2] = 0.5f;
        r.afTxtGammaB[2] = 0.7f;
        r.afTxtColorSource[2] = 0.3f;
        r.afTxtSpecularity[2] = 20.0f;
        r.afTxtImageStructure[2] = 0.6f;
        r.afTxtDistortH[2] = 0.5f;
        r.afTxtDistortV[2] = -0.2f;
        ASSERT_EQ(s.Run(), MP_SUCCESS);

        const Image S = LuminanceOf(s.input, W, H);  // k = (int)(11 x 0.02) = 0: no blur
        // Luminance with both coordinates wrapped, as the gradient map wraps at the edges.
        auto Sat = [&](int x, int y) { return double(S[size_t((y + H) % H) * W + (x + W) % W]); };
        // Relief map.
        std::vector<uint8_t> relief(size_t(tw) * th * 3, 0);
        // The relief map's green byte holds the texture's grey value; red and blue are filled
        // below from the greys around it.
        for (int i = 0; i < tw * th; ++i) relief[i * 3 + 1] = uint8_t((T[i * 3] + T[i * 3 + 1] + T[i * 3 + 2]) / 3);
        // With tw = 9, below 500, the window is 7 by 7 and the shift 4; adding 3 x tw and 3 x th
        // keeps the wrapped indices non-negative.
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                int h = 0, v = 0;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        const int g = relief[(size_t((y + dy + 3 * th) % th) * tw + (x + dx + 3 * tw) % tw) * 3 + 1];
                        h += dx > 0 ? g : (dx < 0 ? -g : 0);
                        v += dy > 0 ? g : (dy < 0 ? -g : 0);
                    }
                relief[(size_t(y) * tw + x) * 3] = uint8_t(std::clamp(h >> 4, -127, 127) + 128);
                relief[(size_t(y) * tw + x) * 3 + 2] = uint8_t(std::clamp(v >> 4, -127, 127) + 128);
            }
        // Constants fixed for the whole picture, derived from the slot's settings above: gamma
        // powers per channel, the Phong exponent and weights, the sampling scale and the
        // distortion steps.
        const double e = std::pow(19.0 / 255.0, 1.5);
        const double gR = 0.7 * 1.99 + 0.005, gG = 0.5 * 1.99 + 0.005, gB = 0.3 * 1.99 + 0.005;
        const double pR = std::clamp(gR - (std::fabs(1 - gG) + std::fabs(1 - gB)) * 0.5, 0.0, 4.0);
        const double pG = std::clamp(gG - (std::fabs(1 - gB) + std::fabs(1 - gR)) * 0.5, 0.0, 4.0);
        const double pB = std::clamp(gB - (std::fabs(1 - gG) + std::fabs(1 - gR)) * 0.5, 0.0, 4.0);
        const double pP = (e * 255 + 1) * (double(H * W) / double(H * W + 1)) * 0.2 + 1;
        const double aw = std::max(std::sqrt(19.0 / 255.0), std::sqrt(0.3));
        const double ls = 20.0 / 2048, ks = 0.6 * 1000 / 65535, lf = 2 * std::pow(0.65, 1.5), ck = 0.6;
        auto stretch = [](double v) { const double h = 1 + v; return h < 1 ? 0.9 * h + 0.1 : (2 * h - 1) * (2 * h - 1); };
        const double sc = std::pow(3.0, 1.1);
        const double kx = sc * (double(tw) / W) * stretch(0.3), ky = sc * (double(th) / W) * stretch(-0.4);
        const double d = 3 * 0.25 + 1, dx = d * 0.5 * tw / 65535, dy = d * -0.2 * th / 65535;
        // Row j takes 2n + 1 samples, so quality 0 takes 1, quality 2 three rows of 3 and quality
        // 3 rows of 1, 3, 5, 3 and 1, spaced delta apart.
        const int rowsHalf[4][5] = {{0}, {0, 1, 0}, {1, 1, 1}, {0, 1, 2, 1, 0}};
        const int R = quality == 0 ? 0 : (quality < 3 ? 1 : 2);
        const double delta = quality == 0 ? 0.0 : (quality < 3 ? 1.0 / 3.0 : 0.2);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t p = size_t(y) * W + x;
                const int64_t m = s.masks[19 + 2][p];
                // Pixels with mask 0 are not checked.
                if (m == 0) continue;
                const double L = S[p];
                // Horizontal and vertical differences of the wrapped luminance over a 3 by 3
                // neighbourhood, shifted right by 4 and offset by 32768, as the gradient map
                // stores them.
                const double gx = (int(1.0f * float(Sat(x + 1, y - 1) + Sat(x + 1, y) + Sat(x + 1, y + 1) - Sat(x - 1, y - 1) - Sat(x - 1, y) - Sat(x - 1, y + 1))) >> 4) + 32768;
                const double gy = (int(1.0f * float(Sat(x - 1, y + 1) + Sat(x, y + 1) + Sat(x + 1, y + 1) - Sat(x - 1, y - 1) - Sat(x, y - 1) - Sat(x + 1, y - 1))) >> 4) + 32768;
                const double bw = double((int64_t(0.8f * 16384.0f) * m) >> 14) / 65535;
                const double rr = s.input[p * 3] / 65535.0, gg = s.input[p * 3 + 1] / 65535.0, bb = s.input[p * 3 + 2] / 65535.0;
                int32_t sum[5] = {0, 0, 0, 0, 0};
                int count = 0;
                // Bilinear samples of texture and relief accumulate into sum; count keeps how many
                // were taken for the averages.
                for (int j = -R; j <= R; ++j) {
                    const int n = rowsHalf[quality][j + R];
                    for (int i = -n; i <= n; ++i, ++count) {
                        const float u = float((x + i * delta - W / 2.0) * kx - (L * dx + tw * 0.2));
                        const float v = float((y + j * delta - H / 2.0) * ky - (L * dy + th * -0.1));
                        MP_tex2D8intBilinearSeemlessAccumulate(u, v, tw, th, T, relief.data(), &sum[0], &sum[1], &sum[2], &sum[3], &sum[4]);
                    }
                }
                double t[3];
                // Averaged texture colour with contrast ck applied around 0.5, clamped to 0..1.
                for (int c = 0; c < 3; ++c) t[c] = std::clamp(sum[c] / (count * 65535.0) * (1 + ck) - 0.5 * ck, 0.0, 1.0);
                const double hx = sum[3] / (count * 65535.0), hy = sum[4] / (count * 65535.0);
                const double B = (std::max({rr, gg, bb}) + L / 65535 * 1.5 + ls) * lf;
                auto table = [](double v, double p) { return std::pow(std::floor(65535 * v) / 65535, p); };  // 65536 entries
                const double TR = table(t[0], pR) * B, TG = table(t[1], pG) * B, TB = table(t[2], pB) * B;
                const double q = (TR + TG + TB) / (rr + gg + bb > 0 ? rr + gg + bb : 0.001) * 0.7;
                const double c3[3] = {rr * q + TR * 0.3, gg * q + TG * 0.3, bb * q + TB * 0.3};
                const double nx = (gx - 32768) * ks - (2 * hx - 1), ny = (gy - 32768) * ks - (2 * hy - 1);
                // The light term falls as the normal built from image gradient and relief tilts;
                // 65535 / (1 + nx² + ny²) is truncated before the power, as a table lookup would
                // be.
                const double phi = std::pow(double(int(65535 / (1 + nx * nx + ny * ny))) / 65535, pP) + 0.5;
                const double shade = (phi * aw + (1 - aw)) * bw;
                const double own[3] = {rr, gg, bb};
                for (int c = 0; c < 3; ++c) {
                    // Shaded, texture-tinted colour plus the pixel's own colour at weight 1 - bw,
                    // capped at full scale.
                    const double want = std::floor(std::min(1.0, shade * c3[c] + own[c] * (1 - bw)) * 65535);
                    ASSERT_NEAR(s.output[p * 3 + c], want, 3) << x << "," << y << " c" << c;
                }
            }
    }
}

// ---- Everything at once: 1, 3 and 8 threads; hostile values ----

void FillAll(Scene& s, unsigned seed, int texture) {
    // Every standard slot, with intensities from 0.30 rising by 0.04 per slot and its own random
    // mask.
    for (int j = 0; j < SEPA_STD_SLOTS; ++j) s.Standard(j, 0.3f + 0.04f * j, Random(s.masks[0].size(), seed + j));
    for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
        s.Composite(k, 0.5f, Random(s.masks[0].size(), seed + 20 + k));
        s.r.aiComLayerFX[k] = k;  // plain and blending workers
        s.r.abComTiling[k] = k % 2;
        s.r.afComZoom[k] = 0.8f + 0.1f * k;
        // Only slot 3 uses auto aspect, with the original size given as 300 by 200.
        s.r.abComAutoAspect[k] = k == 3;
        s.r.aiComOriginalWidth[k] = 300;
        s.r.aiComOriginalHeight[k] = 200;
    }
    // Every fifth texture slot is activated, all with the same texture, quality t % 5 and layer
    // mode t % 3.
    for (int t = 0; t < SEPA_TXT_SLOTS; t += 5) {
        s.Texture(t, 0.7f, Random(s.masks[0].size(), seed + 40 + t), texture);
        s.r.aiTxtQuality[t] = t % 5;
        s.r.aiTxtLayerFX[t] = t % 3;
        s.r.afTxtSpecularity[t] = 40.0f;
        s.r.afTxtDistortH[t] = 0.3f;
    }
    s.r.aiTxtQuality[15] = 9;  // above 4 acts as 4
}

TEST(PainterCompositor, SameBytesAtOneThreeAndEightThreads) {
    EnsureEngine();
    TextureSlot tex(1204, 40, 30, 3);
    // The lambda builds a fresh scene on each call, so each thread count starts from the same
    // bytes.
    quietra_test::ExpectSameBytesAtThreadCounts([&] {
        // Masks of 23 by 17 under a 47 by 31 picture, so the nearest-pixel mask mapping is
        // exercised too.
        Scene s(47, 31, 70, 23, 17);
        FillAll(s, 70, 1204);
        EXPECT_EQ(s.Run(), MP_SUCCESS);
        return s.output;
    });
    // The brush box in place.
    quietra_test::ExpectSameBytesAtThreadCounts([&] {
        Scene s(47, 31, 71);
        FillAll(s, 71, 1204);
        // Input and output are one buffer here, so the brush box runs in place.
        s.output = s.input;
        s.r.pOutput = s.output.data();
        s.r.pInput = s.output.data();
        s.r.iBrushX = 20;
        s.r.iBrushY = 12;
        s.r.fBrushRadius = 0.01f;
        EXPECT_EQ(s.Run(), MP_SUCCESS);
        return s.output;
    });
}

TEST(PainterCompositor, HostileRecordValuesRunClean) {
    EnsureEngine();
    TextureSlot tex(1205, 16, 16, 4);
    const float nan = std::nanf("");
    // Each value in turn goes into every float setting, including 0, negatives, NaN and huge
    // magnitudes; the run must still succeed.
    for (float bad : {0.0f, 1.0f, 10.0f, -1.0f, nan, 1e30f, -1e30f}) {
        SCOPED_TRACE(bad);
        Scene s(19, 13, 80);
        FillAll(s, 80, 1205);
        float* floats[] = {s.r.afStdIntensity, s.r.afComIntensity, s.r.afComZoom, s.r.afComScrollH,
                           s.r.afComScrollV, s.r.afComLuminance, s.r.afComContrast, s.r.afComSaturation,
                           s.r.afComAspect, s.r.afTxtIntensity, s.r.afTxtScale, s.r.afTxtScaleH,
                           s.r.afTxtScaleV, s.r.afTxtOffsetH, s.r.afTxtOffsetV, s.r.afTxtLuminance,
                           s.r.afTxtContrast, s.r.afTxtGammaR, s.r.afTxtGammaG, s.r.afTxtGammaB,
                           s.r.afTxtColorSource, s.r.afTxtSpecularity, s.r.afTxtImageStructure,
                           s.r.afTxtDistortH, s.r.afTxtDistortV};
        // Only the first four entries of each array are overwritten.
        for (float* a : floats)
            for (int i = 0; i < 4; ++i) a[i] = bad;
        for (int k = 0; k < 4; ++k) {
            // Layer modes of -5 and 1000, and a negative original width on slot 1.
            s.r.aiComLayerFX[k] = k == 0 ? -5 : 1000;
            s.r.aiComOriginalWidth[k] = k == 1 ? -7 : 0;
        }
        // Qualities far above 4 and negative ones alternate over all texture slots.
        for (int t = 0; t < SEPA_TXT_SLOTS; ++t) s.r.aiTxtQuality[t] = t % 2 ? -3 : 1 << 30;
        // The brush radius takes the bad value too, with the brush inside the picture for the
        // first run and at the largest int coordinates for the second.
        s.r.fBrushRadius = bad;
        s.r.iBrushX = 5;
        s.r.iBrushY = 5;
        EXPECT_EQ(s.Run(), MP_SUCCESS);
        s.r.iBrushX = 2147483647;
        s.r.iBrushY = 2147483647;
        EXPECT_EQ(s.Run(), MP_SUCCESS);
    }
}

TEST(PainterCompositor, ChainStepSkipsASeriesImageOfAnotherSize) {
    Scene s(8, 6, 90);
    s.Standard(eSE_ContrastNeg, 1.0f, s.Full(65535));
    Image image = s.input;
    // A series image of 8 by 5 against a picture of 8 by 6 gives MP_NORESOLUTION and leaves the
    // picture as it was.
    EXPECT_EQ(MP_SP_ApplyToChainImage(s.r, image.data(), 8, 6, s.source.data(), 8, 5), MP_NORESOLUTION);
    EXPECT_EQ(image, s.input);
    // The painter's own brush position does not limit the chain step.
    s.r.iBrushX = 1;
    s.r.iBrushY = 1;
    // Radius 0 at (1, 1) would be an empty box for the compositor, yet the chain step below
    // changes the whole picture.
    s.r.fBrushRadius = 0.0f;
    ASSERT_EQ(MP_SP_ApplyToChainImage(s.r, image.data(), 8, 6, s.source.data(), 8, 6), MP_SUCCESS);
    // Same rule as in the brush test: at full weight the factor is 1, pulling every sample to
    // within a few steps of 32767.
    for (size_t i = 0; i < image.size(); ++i)
        ASSERT_EQ(image[i], std::clamp(((int(s.input[i]) - 32767) * 1 >> 14) + 32767, 0, 65535));
}

}  // namespace
