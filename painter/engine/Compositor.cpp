// The selective painter's compositor: update box, mask maps, scratch image and the order of
// the composite, texture and standard stages.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include <QtGlobal>

#include "PainterEffectsInternal.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/Blur.h"

namespace sepa {
namespace {

float Clamp(float v, float lo, float hi, float neutral) {
    if (std::isnan(v)) return neutral;
    return v < lo ? lo : (v > hi ? hi : v);
}

template <size_t N>
void ClampAll(float (&a)[N], float lo, float hi, float neutral) {
    for (auto& v : a) v = Clamp(v, lo, hi, neutral);
}

// What the scratch image holds. The key names how it was built, so that no effect reuses a
// map built with other parameters (the texture stage's structure map is not Beauty's).
enum ScratchState { kNone = 0, kSharpen, kBlurred, kDetails, kDetailsNeg, kBeauty, kStructure };

void Log(const char* format, double ms) {
    if (MP_UI_GetLogOutput() != 0) std::printf(format, ms);
}

// Which slots take part in a run (of a sanitized record).
bool StdTakesPart(const SSePa_EffectData& r, int j) {
    return r.apStdMask[j] && r.abStdActive[j] == 1 && r.afStdIntensity[j] > 0.0f;
}
bool ComTakesPart(const SSePa_EffectData& r, int k) {
    return r.apComMask[k] && r.apComImage[k] && r.abComActive[k] == 1 && r.afComIntensity[k] > 0.0f;
}
bool TxtTakesPart(const SSePa_EffectData& r, int t) {
    return r.apTxtMask[t] && r.abTxtActive[t] == 1 && r.afTxtIntensity[t] > 0.0f && r.aiTxtTextureIdx[t] >= 0 &&
           r.aiTxtTextureIdx[t] < MP_TEXTURE_SLOTS;
}

}  // namespace

SSePa_EffectData SanitizedRecord(const SSePa_EffectData& in) {
    SSePa_EffectData r = in;
    r.fBrushRadius = Clamp(r.fBrushRadius, 0.0f, 1.0e6f, 0.0f);
    ClampAll(r.afStdIntensity, 0.0f, 1.0f, 0.0f);
    ClampAll(r.afComIntensity, 0.0f, 1.0f, 0.0f);
    ClampAll(r.afComZoom, 0.5f, 1.5f, 1.0f);
    ClampAll(r.afComScrollH, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afComScrollV, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afComLuminance, 0.1f, 1.9f, 1.0f);
    ClampAll(r.afComContrast, 0.0f, 1.0f, 0.5f);
    ClampAll(r.afComSaturation, 0.0f, 1.0f, 0.5f);
    ClampAll(r.afComAspect, 0.1f, 1.9f, 1.0f);
    ClampAll(r.afTxtIntensity, 0.0f, 1.0f, 0.0f);
    ClampAll(r.afTxtScale, 1.0f, 20.0f, 1.0f);
    ClampAll(r.afTxtScaleH, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afTxtScaleV, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afTxtPerspectiveH, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afTxtPerspectiveV, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afTxtOffsetH, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afTxtOffsetV, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afTxtLuminance, 0.0f, 2.0f, 1.0f);
    ClampAll(r.afTxtContrast, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afTxtGammaR, 0.0f, 1.0f, 0.5f);
    ClampAll(r.afTxtGammaG, 0.0f, 1.0f, 0.5f);
    ClampAll(r.afTxtGammaB, 0.0f, 1.0f, 0.5f);
    ClampAll(r.afTxtColorSource, 0.0f, 1.0f, 0.5f);
    ClampAll(r.afTxtSpecularity, 1.0f, 256.0f, 1.0f);
    ClampAll(r.afTxtImageStructure, 0.0f, 2.0f, 0.4f);
    ClampAll(r.afTxtDistortH, -1.0f, 1.0f, 0.0f);
    ClampAll(r.afTxtDistortV, -1.0f, 1.0f, 0.0f);
    for (int& q : r.aiTxtQuality) q = std::clamp(q, 0, 4);
    return r;
}

void LuminanceMap(const Job& job, int margin) {
    const SSePa_EffectData& r = *job.record;
    const int w = r.iWidth;
    const int xa = std::max(0, job.x0 - margin), xb = std::min(w, job.x1 + margin);
    const int ya = std::max(0, job.y0 - margin), yb = std::min(r.iHeight, job.y1 + margin);
    if (xb <= xa) return;
    ForRowStripes(ya, yb, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const uint16_t* p = r.pOutput + (size_t(y) * w + xa) * 3;
            uint16_t* l = job.scratch + size_t(y) * w + xa;
            for (int x = xa; x < xb; ++x, p += 3)
                *l++ = uint16_t((uint32_t(p[0]) + p[1] + p[2]) * 5461u >> 14);
        }
    });
}

}  // namespace sepa

void SePa_ResetEffectData(SSePa_EffectData* record) {
    if (!record) return;
    std::memset(static_cast<void*>(record), 0, sizeof(*record));
    record->iBrushX = -1;
    record->iBrushY = -1;
    for (int& t : record->aiTxtTextureIdx) t = -1;
}

bool SePa_HasEffects(const SSePa_EffectData& record, int flags) {
    using namespace sepa;
    const SSePa_EffectData r = SanitizedRecord(record);
    for (int j = 0; (flags & SEPA_FLAG_STANDARD) && j < SEPA_STD_SLOTS; ++j)
        if (StdTakesPart(r, j)) return true;
    for (int k = 0; (flags & SEPA_FLAG_COMPOSITE) && k < SEPA_COM_SLOTS; ++k)
        if (ComTakesPart(r, k)) return true;
    for (int t = 0; (flags & SEPA_FLAG_TEXTURE) && t < SEPA_TXT_SLOTS; ++t)
        if (TxtTakesPart(r, t)) return true;
    return false;
}

int MP_UI_CalcSPEffects(const SSePa_EffectData* input, int flags) {
    using namespace sepa;
    const double stamp = MP_GetTimeStamp();
    if (!input || !input->pSource || !input->pInput || !input->pOutput) return MP_ZEROPOINTER;
    if (input->iWidth < 1 || input->iHeight < 1 || input->iMaskWidth < 1 || input->iMaskHeight < 1)
        return MP_NORESOLUTION;
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    SSePa_EffectData r = SanitizedRecord(*input);
    const int W = r.iWidth, H = r.iHeight, MW = r.iMaskWidth, MH = r.iMaskHeight;
    const size_t pixels = size_t(W) * size_t(H);

    // Which stages will run, so that every buffer is had before the first pixel changes.
    bool anyTexture = false, needBlurWork = false;
    if (flags & SEPA_FLAG_TEXTURE)
        for (int t = 0; t < SEPA_TXT_SLOTS; ++t)
            if (TxtTakesPart(r, t)) anyTexture = true;
    needBlurWork = anyTexture;
    bool needScratch = anyTexture;
    if (flags & SEPA_FLAG_STANDARD)
        for (int j : {eSE_Sharpen, eSE_Blur, eSE_Details, eSE_DetailsNeg, eSE_Beauty})
            if (StdTakesPart(r, j)) {
                needScratch = true;
                if (j != eSE_Sharpen) needBlurWork = true;
            }

    std::unique_ptr<int[]> columnMap(new (std::nothrow) int[size_t(W)]);
    std::unique_ptr<int[]> rowMap(new (std::nothrow) int[size_t(H)]);
    std::unique_ptr<uint16_t, decltype(&std::free)> scratch(
        needScratch && pixels <= SIZE_MAX / 6 ? static_cast<uint16_t*>(MP_AllocateLarge(pixels * 6))
                                              : nullptr,
        &std::free);
    std::unique_ptr<uint16_t, decltype(&std::free)> work(
        needBlurWork && pixels <= SIZE_MAX / 6 ? static_cast<uint16_t*>(std::malloc(pixels * 6))
                                               : nullptr,
        &std::free);
    if (!columnMap || !rowMap || (needScratch && !scratch) || (needBlurWork && !work))
        return MP_OUTOFMEMORY;
    for (int x = 0; x < W; ++x)
        columnMap[x] = std::clamp(int(double(MW) * double(x) / double(W)), 0, MW - 1);
    for (int y = 0; y < H; ++y)
        rowMap[y] = std::clamp(int(double(MH) * double(y) / double(H)), 0, MH - 1);

    // Update box in mask coordinates, then in image coordinates.
    int64_t mx0 = 0, mx1 = MW, my0 = 0, my1 = MH;
    if (r.iBrushX >= 0 && r.iBrushY >= 0) {
        const int64_t rad = int64_t(r.fBrushRadius * 707.0f);
        mx0 = std::clamp<int64_t>(int64_t(r.iBrushX) - rad, 0, MW);
        mx1 = std::clamp<int64_t>(int64_t(r.iBrushX) + rad, 0, MW);
        my0 = std::clamp<int64_t>(int64_t(r.iBrushY) - rad, 0, MH);
        my1 = std::clamp<int64_t>(int64_t(r.iBrushY) + rad, 0, MH);
    } else if (r.iAreaX1 > r.iAreaX0 && r.iAreaY1 > r.iAreaY0) {
        mx0 = std::clamp<int64_t>(r.iAreaX0, 0, MW);
        mx1 = std::clamp<int64_t>(r.iAreaX1, 0, MW);
        my0 = std::clamp<int64_t>(r.iAreaY0, 0, MH);
        my1 = std::clamp<int64_t>(r.iAreaY1, 0, MH);
    }
    Job job;
    job.record = &r;
    job.columnMap = columnMap.get();
    job.rowMap = rowMap.get();
    job.scratch = scratch.get();
    job.x0 = std::clamp(int(double(mx0) / double(MW) * double(W)), 0, W);
    job.x1 = std::clamp(int(double(W) * (double(mx1) / double(MW))), 0, W);
    job.y0 = std::clamp(int(double(my0) / double(MH) * double(H)), 0, H);
    job.y1 = std::clamp(int(double(H) * (double(my1) / double(MH))), 0, H);
    if (job.x1 <= job.x0 || job.y1 <= job.y0) return MP_SUCCESS;
    // Maps built from the output (Sharpen, Details, Details_Neg, Beauty, the texture stage's
    // structure) read it as the earlier stages left it, around the box by their margins. A run
    // over a box therefore works over the box widened by the margins of all such maps, in an
    // output of its own (fresh zero pages, touched only there), and delivers the box alone:
    // its pixels are those of a whole-image run.
    int widen = 0;
    if (flags & SEPA_FLAG_STANDARD) {
        if (StdTakesPart(r, eSE_Sharpen)) widen += 1;
        for (int j : {eSE_Details, eSE_DetailsNeg, eSE_Beauty})
            if (StdTakesPart(r, j)) widen += std::max(3, int(float(std::max(W, H)) * 0.02f));
    }
    if (anyTexture) widen += int(float(std::max(W, H)) * 0.02f) + 1;
    const int bx0 = job.x0, bx1 = job.x1, by0 = job.y0, by1 = job.y1;
    uint16_t* const delivered = r.pOutput;
    std::unique_ptr<uint16_t, decltype(&std::free)> ownOutput(nullptr, &std::free);
    if (widen > 0 && !(bx0 == 0 && by0 == 0 && bx1 == W && by1 == H)) {
        ownOutput.reset(pixels <= SIZE_MAX / 6 ? static_cast<uint16_t*>(std::calloc(pixels, 6)) : nullptr);
        if (!ownOutput) return MP_OUTOFMEMORY;
        r.pOutput = ownOutput.get();
        job.x0 = std::max(0, bx0 - widen);
        job.x1 = std::min(W, bx1 + widen);
        job.y0 = std::max(0, by0 - widen);
        job.y1 = std::min(H, by1 + widen);
        // The texture stage's gradients wrap around at the picture's borders: a widened box
        // that meets one needs the far side too, so it takes the whole picture.
        if (anyTexture && (job.x0 == 0 || job.y0 == 0 || job.x1 == W || job.y1 == H)) {
            job.x0 = job.y0 = 0;
            job.x1 = W;
            job.y1 = H;
        }
    }
    // The texture stage's map, built only around a box, is blurred as a whole: the rest must
    // hold defined values (they never reach a box pixel, whose blur window lies inside the
    // map's margin). The standard effects' maps are blurred over the box and margin alone.
    const bool wholeImage = job.x0 == 0 && job.y0 == 0 && job.x1 == W && job.y1 == H;
    if (scratch && !wholeImage && anyTexture) std::memset(scratch.get(), 0, pixels * 6);

    if (r.pOutput != r.pInput) {
        const size_t n = size_t(job.x1 - job.x0) * 6;
        for (int y = job.y0; y < job.y1; ++y) {
            const size_t o = (size_t(y) * W + job.x0) * 3;
            std::memmove(r.pOutput + o, r.pInput + o, n);
        }
    }

    if (flags & SEPA_FLAG_COMPOSITE) {
        for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
            if (!ComTakesPart(r, k)) continue;
            double t = MP_GetTimeStamp();
            CompositeTable(r, k);
            Log("%6.2f ms - Composite create table \r\n", MP_GetElapsedMs(t));
            t = MP_GetTimeStamp();
            Job layer = job;
            layer.slot = k;
            CompositeLayer(layer);
            if (MP_UI_GetLogOutput() != 0)
                std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                            MP_GetElapsedMs(t), k, r.abComActive[k], double(r.afComZoom[k]),
                            double(r.afComScrollH[k]), double(r.afComScrollV[k]));
        }
    }

    int state = kNone;
    // The luminance map blurred with a total radius of kernel = margin. Around a box only the
    // box widened by the margin is blurred, as a picture of its own: every window of a box
    // pixel, over all passes, stays inside it, and where it meets the picture's border both
    // clamp alike; each pass radius (at most kernel) is below the region's sides unless the
    // region spans the whole side. So the box gets the bytes of the whole-image blur.
    auto blurredLuminance = [&](int kernel, int passes, int margin) {
        LuminanceMap(job, margin);
        if (wholeImage)
            return MP_MT_BlurUnsignedShortBufferKernelSizeWork(kernel, passes, W, H, job.scratch,
                                                               job.scratch, 2, 2, work.get());
        const int xa = std::max(0, job.x0 - margin), xb = std::min(W, job.x1 + margin);
        const int ya = std::max(0, job.y0 - margin), yb = std::min(H, job.y1 + margin);
        const int rw = xb - xa, rh = yb - ya;
        // The region and the blur's work plane in the work buffer (three planes of the image).
        uint16_t* region = work.get();
        uint16_t* regionWork = region + size_t(rw) * size_t(rh);
        for (int y = ya; y < yb; ++y)
            std::memcpy(region + size_t(y - ya) * rw, job.scratch + size_t(y) * W + xa, size_t(rw) * 2);
        const int rc = MP_MT_BlurUnsignedShortBufferKernelSizeWork(kernel, passes, rw, rh, region,
                                                                   region, 2, 2, regionWork);
        if (rc != MP_SUCCESS) return rc;
        for (int y = job.y0; y < job.y1; ++y)
            std::memcpy(job.scratch + size_t(y) * W + job.x0,
                        region + size_t(y - ya) * rw + (job.x0 - xa), size_t(job.x1 - job.x0) * 2);
        return rc;
    };

    // The input blurred with a total radius of kernel into the scratch image; around a box, as
    // above, only the box widened by the kernel, blurred in place at the start of the scratch
    // image and then moved to its place row by row from the last (a row's place never lies
    // below where the rows before it are kept).
    auto blurredInput = [&](int kernel, int passes) {
        if (wholeImage)
            return MP_MT_BlurRGB48BufferKernelSizeWork(kernel, passes, W, H, r.pInput, job.scratch,
                                                       6, 6, work.get());
        const int m = std::max(0, kernel);
        const int xa = std::max(0, job.x0 - m), xb = std::min(W, job.x1 + m);
        const int ya = std::max(0, job.y0 - m), yb = std::min(H, job.y1 + m);
        const int rw = xb - xa, rh = yb - ya;
        uint16_t* region = job.scratch;
        for (int y = ya; y < yb; ++y)
            std::memcpy(region + size_t(y - ya) * rw * 3, r.pInput + (size_t(y) * W + xa) * 3,
                        size_t(rw) * 6);
        const int rc = MP_MT_BlurRGB48BufferKernelSizeWork(kernel, passes, rw, rh, region, region,
                                                           6, 6, work.get());
        if (rc != MP_SUCCESS) return rc;
        for (int y = yb - 1; y >= ya; --y)
            std::memmove(job.scratch + (size_t(y) * W + xa) * 3, region + size_t(y - ya) * rw * 3,
                         size_t(rw) * 6);
        return rc;
    };

    if (anyTexture) {
        for (int t = 0; t < SEPA_TXT_SLOTS; ++t) {
            if (!TxtTakesPart(r, t)) continue;
            if (state != kStructure) {
                const int k = int(float(std::max(W, H)) * 0.02f);
                double ts = MP_GetTimeStamp();
                LuminanceMap(job, k);
                Log("%6.2f ms - MP_CalcSPLuminanceMap \r\n", MP_GetElapsedMs(ts));
                ts = MP_GetTimeStamp();
                if (MP_MT_BlurUnsignedShortBufferKernelSizeWork(k, 2, W, H, job.scratch, job.scratch,
                                                                2, 2, work.get()) != MP_SUCCESS)
                    return MP_OUTOFMEMORY;
                Log("%6.2f ms - MP_MT_BlurUnsignedShortBufferKernelSize \r\n", MP_GetElapsedMs(ts));
                ts = MP_GetTimeStamp();
                const float s = std::clamp(
                    std::pow(float(std::max(W, H)) / float(std::max(MW, MH)), 0.9f), 0.001f, 1.0f);
                GradientMap(job, 1, s);
                Log("%6.2f ms - MP_CalcGradientFromLuminanceMap \r\n", MP_GetElapsedMs(ts));
                state = kStructure;
            }
            double ts = MP_GetTimeStamp();
            PhongTable(r, t);
            Log("%6.2f ms - Phongtable \r\n", MP_GetElapsedMs(ts));
            ts = MP_GetTimeStamp();
            const uint8_t* relief = TextureReliefMap(r, t);
            Log("%6.2f ms - Create UV-Map \r\n", MP_GetElapsedMs(ts));
            if (!relief) continue;
            ts = MP_GetTimeStamp();
            Job layer = job;
            layer.slot = t;
            layer.relief = relief;
            TextureLayer(layer);
            if (MP_UI_GetLogOutput() != 0)
                std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n",
                            MP_GetElapsedMs(ts), t, r.aiTxtTextureIdx[t], double(r.afTxtScale[t]),
                            double(r.afTxtSpecularity[t]));
        }
    }

    if (flags & SEPA_FLAG_STANDARD) {
        static const int kOrder[SEPA_STD_SLOTS] = {7, 14, 0, 12, 13, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6};
        for (int j : kOrder) {
            if (!StdTakesPart(r, j)) continue;
            int rc = MP_SUCCESS;
            if (j == eSE_Sharpen && state != kSharpen) {
                LuminanceMap(job, 1);
                state = kSharpen;
            } else if (j == eSE_Blur && state != kBlurred) {
                rc = blurredInput(std::max(W, H) / 10, 2);
                state = kBlurred;
            } else if ((j == eSE_Details && state != kDetails) ||
                       (j == eSE_DetailsNeg && state != kDetailsNeg) ||
                       (j == eSE_Beauty && state != kBeauty)) {
                const int k = std::max(3, int(float(std::max(W, H)) * 0.02f));
                rc = blurredLuminance(k, 3, k);
                state = j == eSE_Details ? kDetails : (j == eSE_DetailsNeg ? kDetailsNeg : kBeauty);
            }
            if (rc != MP_SUCCESS) return MP_OUTOFMEMORY;
            const double ts = MP_GetTimeStamp();
            Job effect = job;
            effect.slot = j;
            StandardEffect(effect);
            if (MP_UI_GetLogOutput() != 0)
                std::printf("%6.2f ms - %s \r\n", MP_GetElapsedMs(ts), StandardEffectName(j));
        }
    }
    if (ownOutput)
        for (int y = by0; y < by1; ++y) {
            const size_t o = (size_t(y) * W + bx0) * 3;
            std::memcpy(delivered + o, r.pOutput + o, size_t(bx1 - bx0) * 6);
        }
    Log("%6.2f ms - MP_UI_CalcSPEffects Full \r\n", MP_GetElapsedMs(stamp));
    return MP_SUCCESS;
}

// ---- The chain run's painter step ----

namespace {
std::mutex g_registeredLock;
const SSePa_EffectData* g_registered = nullptr;
}  // namespace

int MP_SP_ApplyToChainImage(const SSePa_EffectData& record, uint16_t* image, int width,
                            int height, const uint16_t* seriesImage, int seriesWidth,
                            int seriesHeight) {
    if (!image || !seriesImage) return MP_ZEROPOINTER;
    if (seriesWidth != width || seriesHeight != height) {
        qInfo("SelectivePainter() -> series image %dx%d differs from the result %dx%d: skipped",
              seriesWidth, seriesHeight, width, height);
        return MP_NORESOLUTION;
    }
    SSePa_EffectData copy = record;
    copy.iBrushX = -1;
    copy.iBrushY = -1;
    copy.iAreaX0 = copy.iAreaY0 = copy.iAreaX1 = copy.iAreaY1 = 0;
    copy.iWidth = width;
    copy.iHeight = height;
    copy.pSource = seriesImage;
    copy.pInput = image;
    copy.pOutput = image;
    return MP_UI_CalcSPEffects(&copy, SEPA_FLAGS_ALL);
}

void MP_SP_SetPainterData(const SSePa_EffectData* record) {
    std::lock_guard<std::recursive_mutex> engine(MP_EngineLock());
    std::lock_guard<std::mutex> lock(g_registeredLock);
    g_registered = record;
}

const SSePa_EffectData* MP_SP_GetPainterData() {
    std::lock_guard<std::mutex> lock(g_registeredLock);
    return g_registered;
}

int MP_SP_ApplyRegisteredPainter(uint16_t* image, int width, int height,
                                 const uint16_t* seriesImage, int seriesWidth, int seriesHeight) {
    // The engine lock keeps the owner from changing or freeing the buffers while we composite.
    std::lock_guard<std::recursive_mutex> engine(MP_EngineLock());
    const SSePa_EffectData* record = MP_SP_GetPainterData();
    if (!record) return MP_SUCCESS;
    return MP_SP_ApplyToChainImage(*record, image, width, height, seriesImage, seriesWidth,
                                   seriesHeight);
}
