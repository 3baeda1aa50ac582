// Preparing a loaded picture: import, the RAW import corrections, preview and luminance; the
// re-exposure, synthetic exposures and reloading.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/EngineState.h"
#include "engine/blocks/Scalar.h"
#include "engine/denoising/NoiseEstimate.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/Rescale.h"
#include "model/Exposure.h"
#include "model/ImageImport.h"
#include "model/ModelServices.h"
#include "model/WorkerThreads.h"

// Twenty-five 3x3 matrices, each stored row by row as nine floats. LoadPixels always copies row 0
// into p[3] and row 24 into p[4] of the pre-pass record. It replaces p[3] with row colorSpaceIndex
// only for indices 1 to 23, so row 24 is reached only through its fixed copy into p[4].
const float g_ColorSpaceMatrices[25][9] = {
    {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f, 0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f},
    {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f, 0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f},
    {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f, 0.0000857f, 0.0000000f, 0.0000000f, 0.8252100f},
    {0.4755678f, 0.3396722f, 0.1489800f, 0.2551812f, 0.6725693f, 0.0722496f, 0.0184697f, 0.1133771f, 0.6933632f},
    {0.6326696f, 0.2045558f, 0.1269946f, 0.2284569f, 0.7373523f, 0.0341908f, 0.0000000f, 0.0095142f, 0.8156958f},
    {0.6712537f, 0.1745834f, 0.1183829f, 0.3032726f, 0.6637861f, 0.0329413f, 0.0000000f, 0.0407010f, 0.7845090f},
    {0.4941816f, 0.3204834f, 0.1495550f, 0.2521531f, 0.6844869f, 0.0633600f, 0.0157886f, 0.0629304f, 0.7464909f},
    {0.4868870f, 0.3062984f, 0.1710347f, 0.1746583f, 0.8247541f, 0.0005877f, -0.0012563f, 0.0169832f, 0.8094831f},
    {0.5093439f, 0.3209071f, 0.1339691f, 0.2748840f, 0.6581315f, 0.0669845f, 0.0242545f, 0.1087821f, 0.6921735f},
    {0.6457711f, 0.1933511f, 0.1250978f, 0.2783496f, 0.6879702f, 0.0336802f, 0.0037113f, 0.0179861f, 0.8035125f},
    {0.6502043f, 0.1780774f, 0.1359384f, 0.3202499f, 0.6020711f, 0.0776791f, 0.0000000f, 0.0678390f, 0.7573710f},
    {0.5938914f, 0.2729801f, 0.0973485f, 0.2606286f, 0.7349465f, 0.0044249f, 0.0000000f, 0.0419969f, 0.7832131f},
    {0.6343706f, 0.1852204f, 0.1446290f, 0.3109496f, 0.5915984f, 0.0974520f, -0.0011817f, 0.0555518f, 0.7708399f},
    {0.4552773f, 0.3675500f, 0.1413926f, 0.2323025f, 0.7077956f, 0.0599019f, 0.0145457f, 0.1049154f, 0.7057489f},
    {0.4163290f, 0.3931464f, 0.1547446f, 0.2216999f, 0.7032549f, 0.0750452f, 0.0136576f, 0.0913604f, 0.7201920f},
    {0.7161046f, 0.1009296f, 0.1471858f, 0.2581874f, 0.7249378f, 0.0168748f, 0.0000000f, 0.0517813f, 0.7734287f},
    {0.4124564f, 0.3575761f, 0.1804375f, 0.2126729f, 0.7151522f, 0.0721750f, 0.0193339f, 0.1191920f, 0.9503041f},
    {0.5767309f, 0.1855540f, 0.1881852f, 0.2973769f, 0.6273491f, 0.0752741f, 0.0270343f, 0.0706872f, 0.9911085f},
    {0.4497288f, 0.3162486f, 0.1844926f, 0.2446525f, 0.6720283f, 0.0833192f, 0.0251848f, 0.1411824f, 0.9224628f},
    {0.4674162f, 0.2944512f, 0.1886026f, 0.2410115f, 0.6835475f, 0.0754410f, 0.0219101f, 0.0736128f, 0.9933071f},
    {0.4306190f, 0.3415419f, 0.1783091f, 0.2220379f, 0.7066384f, 0.0713236f, 0.0201853f, 0.1295504f, 0.9390944f},
    {0.3935891f, 0.3652497f, 0.1916313f, 0.2124132f, 0.7010437f, 0.0865432f, 0.0187423f, 0.1119313f, 0.9581563f},
    {0.6068909f, 0.1735011f, 0.2003480f, 0.2989164f, 0.5865990f, 0.1144845f, 0.0000000f, 0.0660957f, 1.1162243f},
    {0.4887180f, 0.3106803f, 0.2006017f, 0.1762044f, 0.8129847f, 0.0108109f, 0.0000000f, 0.0102048f, 0.9897952f},
    {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f, 0.0334540f, 0.0719453f, -0.2289914f, 1.4052427f},
};

namespace {

// A record as the import passes use it: loopstep 1, the engine's kernel exponent and luminance
// weights, preview scaling factor 1.
MP_Params ImportRecord() {
    // Value-initialised, so every p[][] slot and every other field starts at zero; each caller
    // fills only the slots its kernel reads.
    MP_Params p{};
    p.loopstep = 1;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    return p;
}

// Writes twelve floats, alternating 0, 0.2, 0.4, 0.6, 0.8 and 1.0 with 1, so the row must hold at
// least twelve floats.
void SetStrengthCurve(float* row) {
    static const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1.0f, 1};
    std::memcpy(row, curve, sizeof curve);
}

// An engine switch set for one call and restored on every path, under the engine lock.
class ScopedEngineSwitch {
public:
    // Members are initialised in declaration order, so m_lock is taken before get() reads the old
    // value. The read, the set and the later restore therefore all run under the engine lock, and
    // reordering the members would read the value unlocked.
    ScopedEngineSwitch(int (*get)(), void (*set)(int), int value)
        : m_lock(MP_EngineLock()), m_set(set), m_old(get()) {
        set(value);
    }
    // The restore runs in the destructor body, before m_lock is destroyed, so the lock is still
    // held. The mutex is recursive because AdjustRawLuminance keeps two of these alive on the same
    // thread, and a second lock of a plain mutex would block.
    ~ScopedEngineSwitch() { m_set(m_old); }
    // A copy would restore the old value twice and release the lock twice.
    ScopedEngineSwitch(const ScopedEngineSwitch&) = delete;
    ScopedEngineSwitch& operator=(const ScopedEngineSwitch&) = delete;

private:
    std::lock_guard<std::recursive_mutex> m_lock;
    void (*m_set)(int);
    int m_old;
};

// Example: ClampF(1.5, 0, 1) gives 1, and ClampF(-2, 0, 1) gives 0.
float ClampF(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;  // NaN too
    return v > hi ? hi : v;
}

}  // namespace

float DenoiseSigma(float s, float N, bool dark, float L) {
    // Without dark-area denoising the exponent is 0.1. With it, the exponent runs from 0.08 at L =
    // 0 to 0.12 at L = 1, for example 0.10 at L = 0.5.
    const float exponent = dark ? 0.12f - (1.0f - L) * 0.04f : 0.1f;
    // A noise estimate that is zero, negative, NaN or infinite counts as 0, which makes sigma 0.
    const float n = (N > 0.0f && std::isfinite(N)) ? N : 0.0f;
    // The noise term is N^0.75, for example 0.16^0.75 ≈ 0.253. It is scaled by the strength term
    // and the result is clamped to 0 to 1.
    const float sigma = MP_Powf(ClampF(s, 0.0f, 1.0f), exponent) * float(std::pow(double(n), 0.75));
    return ClampF(sigma, 0.0f, 1.0f);
}

// White balance: the slider temperature T mapped through the neutral point P of the scale.
float WhiteBalanceTemperature(float T) {
    // D maps the slider range 1000 to 16500 onto 0 to 1; Q is 1 − P.
    const float D = (T - 1000.0f) / 15500.0f;
    const float P = 0.35385185f, Q = 0.64614815f;
    // The piecewise-linear mapping reverses the scale around P. D = 0 gives G = 1, D = P stays P,
    // and D = 1 gives 0. So T = 1000 maps to 16500, T = 16500 maps to 1000, and T ≈ 6484.7 maps to
    // itself.
    const float G = D < P ? P + (P - D) / P * Q : P - (D - P) / Q * P;
    return G * 15500.0f + 1000.0f;
}

// The bitmap is unloaded inside LoadPixels on every path, success or failure, so the caller must
// not use its pointer after this call.
bool CExposure::Prepare(FIBITMAP* bitmap, float previewLuminance) {
    const double start = MP_GetTimeStamp();
    // LoadPixels frees and allocates the buffers itself: allocating them here as well made and
    // filled every full-size buffer twice (about a second of a 24 MP load).
    if (!LoadPixels(bitmap, previewLuminance)) return false;
    // Measured on the full image after all import passes, so the value reflects the corrected
    // pixels.
    m_fAverageLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_GetElapsedMs(start));
    return true;
}

// Frees and reallocates the buffers and converts the bitmap into m_pImage. It then applies the RAW
// luminance match and runs the enabled import passes in place, in the order high-quality denoise,
// hot pixels, then combined pre-pass. Finally it scales the result into the preview.
bool CExposure::LoadPixels(FIBITMAP*& bitmap, float previewLuminance) {
    FreeImages();
    FreeWeightMaps();
    // Even when allocation fails, the bitmap is unloaded and nulled, so ownership always ends
    // here.
    if (!AllocateBuffers()) {
        if (bitmap) FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    // The bitmap must have this exposure's size: a smaller one would leave pixels unset and a
    // larger one cannot be written into the buffers.
    const bool sized = bitmap && int(FreeImage_GetWidth(bitmap)) == m_iWidth &&
                       int(FreeImage_GetHeight(bitmap)) == m_iHeight;
    // A missing or mis-sized bitmap takes the same error path as a failed conversion.
    const int status = sized ? ConvertFiBitmapToRGB48(bitmap, m_pImage, true) : MP_IMPORT_NOPIXELS;
    if (bitmap) FreeImage_Unload(bitmap);
    bitmap = nullptr;
    if (status != MP_IMPORT_OK) {
        PostError(1, Model::Tr("IExposure", "Datei konnte nicht geladen werden."));
        return false;
    }
    // Runs before the noise estimate, so N and L below are measured on the luminance-adjusted
    // pixels.
    AdjustRawLuminance(previewLuminance);

    const SRawImportOptions o = Model::Settings().RawImport();
    const int q = o.Quality();
    // An out-of-range or NaN strength becomes 0 to 1 (NaN becomes 0).
    const float s = ClampF(o.denoiseStrength, 0.0f, 1.0f);

    // Noise reduction of quality high and ultra.
    if (o.denoise && q >= 1) {
        // The noise estimate is taken on the current full image each time it is loaded.
        MP_Params a = ImportRecord();
        const float N = MP_UI_EstimateDeNoise(m_iWidth, m_iHeight, m_pImage, 2);
        // L stays 0 without dark-area denoising; DenoiseSigma then ignores it, because the
        // exponent is fixed at 0.1.
        const float L = o.denoiseDark
                            ? MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage)
                            : 0.0f;
        a.p[0][0] = DenoiseSigma(s, N, o.denoiseDark, L);
        if (MP_UI_GetLogOutput()) std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", N, a.p[0][0]);
        // Quality 1 gives 0.112, and any higher quality gives 0.445.
        a.p[1][0] = q == 1 ? 0.112f : 0.445f;
        SetStrengthCurve(a.p[2]);
        a.p[3][0] = 0;
        a.p[3][1] = 100;
        Model::RunKernel("MP_calcPixelDeNoiseLumHD", m_iWidth, m_iHeight, m_pImage, m_pImage, &a);
    }

    // b is shared by the hot-pixel pass and the combined pre-pass. The later steps overwrite only
    // p[0][0], p[1][0] and p[2][0..2], so other slots keep what the hot-pixel pass wrote. Any new
    // pre-pass slot must be set explicitly.
    MP_Params b = ImportRecord();
    if (o.denoise && o.hotPixels) {
        PostText(2, Model::Tr("IExposure", "Hotpixel werden entfernt"));
        b.p[0][0] = 1;
        SetStrengthCurve(b.p[1]);
        b.p[2][0] = 0;
        b.p[2][1] = 100;
        // Panorama mode is 1 only while the median kernel runs and is restored when the block
        // ends.
        ScopedEngineSwitch panorama(MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode, 1);
        Model::RunKernel("MP_calcPixelDeNoiseMedian", m_iWidth, m_iHeight, m_pImage, m_pImage, &b);
    }

    // m collects the chosen steps as bits: 1 dark areas, 2 white balance, 4 fast denoise (quality
    // 0), 8 colour space. Example: white balance plus colour space gives m = 10 and the combined
    // pre-pass; colour space alone gives m = 8 and the single conversion kernel.
    int m = 0;
    b.p[1][0] = 0;
    if (o.optimizeExposure && o.optimizeDarkAreas) {
        PostText(2, Model::Tr("IExposure", "dunkle Bereiche werden optimiert"));
        m = 1;
        b.p[1][0] = 1;
    }
    // Neutral multipliers of 1, 1, 1 stay in place when white balance is off.
    b.p[2][0] = b.p[2][1] = b.p[2][2] = 1.0f;
    if (o.whiteBalance) {
        PostText(2, Model::Tr("IExposure", "Weißabgleich wird berechnet"));
        m += 2;
        const double start = MP_GetTimeStamp();
        // MP_GetWhiteValue writes its three results straight into p[2][0..2].
        MP_GetWhiteValue(WhiteBalanceTemperature(o.temperature), m_iWidth, m_iHeight, m_pImage,
                         &b.p[2][0], &b.p[2][1], &b.p[2][2]);
        std::printf("%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f\n", MP_GetElapsedMs(start),
                    b.p[2][0], b.p[2][1], b.p[2][2]);
    }
    // −1 is left in p[0][0] unless the quality-0 denoise below sets a strength.
    b.p[0][0] = -1;
    if (o.denoise && q == 0) {
        PostText(2, Model::Tr("IExposure", "Entrauschen wird berechnet"));
        m += 4;
        // Example: s = 0.25 gives 0.5. With dark-area denoising and L = 0.2, the next step raises
        // it to 0.5 + 0.5 × 0.8 = 0.9, while L = 1 leaves it at 0.5.
        b.p[0][0] = MP_Powf(s, 0.5f);
        if (o.denoiseDark) {
            const double start = MP_GetTimeStamp();
            const float L = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
            b.p[0][0] = b.p[0][0] + (1.0f - b.p[0][0]) * (1.0f - L);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n",
                        MP_GetElapsedMs(start), L, b.p[0][0]);
        }
    }
    std::memcpy(b.p[3], g_ColorSpaceMatrices[0], 9 * sizeof(float));
    std::memcpy(b.p[4], g_ColorSpaceMatrices[24], 9 * sizeof(float));
    // Indices 0 and 24 or above keep row 0 in p[3] and leave bit 8 unset.
    if (o.colorSpace && o.colorSpaceIndex > 0 && o.colorSpaceIndex < 24) {
        m += 8;
        std::memcpy(b.p[3], g_ColorSpaceMatrices[o.colorSpaceIndex], 9 * sizeof(float));
    }
    // Colour space alone uses its own kernel; any other combination goes through the combined
    // pre-pass under panorama mode.
    if (m == 8) {
        Model::RunKernel("MP_calcPixelColorSpaceConversion", m_iWidth, m_iHeight, m_pImage, m_pImage, &b);
    } else if (m > 0) {
        ScopedEngineSwitch panorama(MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode, 1);
        Model::RunKernel("MP_calcPixelCombinedPrePass", m_iWidth, m_iHeight, m_pImage, m_pImage, &b);
    }

    // With an alignment option on, the preview is not filled here.
    if (o.AnyAlignment()) return true;
    // The preview is scaled from the whole corrected full image, multithreaded.
    MP_MT_RescaleRegion(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                        float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth),
                        float(m_iHeight), m_pImage, m_pPreviewImage);
    return true;
}

// Calc force mode 1 and log output 0 hold for the whole method and are restored in reverse order
// on return. A previewLuminance below 0, such as the −1 for an unmeasured preview, skips the
// display match.
void CExposure::AdjustRawLuminance(float previewLuminance) {
    ScopedEngineSwitch force(MP_UI_GetCalcForceMode, MP_UI_SetCalcForceMode, 1);
    ScopedEngineSwitch log(MP_UI_GetLogOutput, MP_UI_SetLogOutput, 0);
    const SRawImportOptions o = Model::Settings().RawImport();
    if (o.cameraDisplayMatch && previewLuminance >= 0.0f) {
        // Setting 0.5 first makes ReExpose map from 0.5 to e. Resetting it afterwards makes the
        // adjusted pixels count as the neutral exposure 0.5.
        m_fExposureValue = 0.5f;
        const float M = MP_GetMeanLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
        const float d = previewLuminance - M;
        const float sign = d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f);
        // Example: preview 0.6 and mean 0.4 give d = 0.2, 0.2^0.175 ≈ 0.755, and e ≈ 0.877.
        // Reversing them gives e ≈ 0.123. d = 0 gives 0.5, and the clamp keeps e within 0.01 to 1.
        const float e = ClampF(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
        ReExpose(e);
        m_fExposureValue = 0.5f;
        std::printf("RAWlum (%f): %f -> %f (%f)\r\n", previewLuminance, M, m_fAverageLuminance, e);
        // After a display match, colour normalisation uses 0.4; without one (the else branch), it
        // uses 0.25.
        if (o.normalizeColors) BalanceShadowLight(0.4f);
        if (o.optimize) {
            // Built like the record in BalanceShadowLight, but p[0][0] is 0 and the loopstep comes
            // from the engine, not 1 as in ImportRecord.
            MP_Params p{};
            p.previewscalingfactor =
                MP_CalcPreviewScalingFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
            MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
            p.kernel_exponent = MP_UI_GetKernelExponent();
            p.loopstep = MP_UI_GetLoopstep();
            p.p[0][0] = 0;
            p.p[1][0] = 0;
            p.p[1][1] = 100;
            Model::RunKernel("MP_calcPixelWeighedBW", m_iWidth, m_iHeight, m_pImage, m_pImage, &p);
        }
    } else if (o.normalizeColors) {
        BalanceShadowLight(0.25f);
    }
}

// v goes into both p[0][0] and p[1][0], with the engine's current preview scaling, weights and
// loopstep.
void CExposure::BalanceShadowLight(float v) {
    MP_Params p{};
    p.previewscalingfactor =
        MP_CalcPreviewScalingFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();
    p.p[0][0] = v;
    p.p[1][0] = v;
    p.p[2][0] = 0;
    p.p[2][1] = 100;
    Model::RunKernel("MP_calcPixelBalanceShadowLight", m_iWidth, m_iHeight, m_pImage, m_pImage, &p);
}

// The kernel maps from the stored exposure value in p[0][0] to x in p[1][0]. It runs on whichever
// of the preview and full image exist. Storing x afterwards makes the next call start from x. The
// average luminance is refreshed only when a full image exists.
void CExposure::ReExpose(float x) {
    MP_Params p{};
    p.p[0][0] = m_fExposureValue;
    p.p[1][0] = x;
    if (m_pPreviewImage)
        Model::RunKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight,
                         m_pPreviewImage, m_pPreviewImage, &p);
    if (m_pImage)
        Model::RunKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pImage, m_pImage, &p);
    m_fExposureValue = x;
    if (m_pImage)
        m_fAverageLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
}

// A null source turns a synthetic exposure back into its file through Reload; with an empty path
// it returns false without changing any state.
bool CExposure::CreateSynthetic(CExposure* source, float x) {
    if (!source) {
        if (m_sFilePath.isEmpty()) return false;
        m_bSynthetic = false;
        return Reload();
    }
    // Sizes are taken from the source only when no full image exists yet; otherwise the existing
    // sizes are kept and checked below.
    if (!m_pImage) {
        m_iWidth = source->m_iWidth;
        m_iHeight = source->m_iHeight;
        m_iPreviewWidth = source->m_iPreviewWidth;
        m_iPreviewHeight = source->m_iPreviewHeight;
        FreeImages();
        if (!AllocateBuffers()) return false;
    }
    m_bSynthetic = true;
    // A negative x means the neutral 0.5. These fields are set before the size check, so a false
    // return at the check leaves them changed.
    m_fExposureValue = x < 0 ? 0.5f : x;
    m_bMadeInPreviewMode = PreviewMode();
    MP_Params p{};
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    // The source is always treated as exposure 0.5, whatever its own m_fExposureValue is.
    p.p[0][0] = 0.5f;
    p.p[1][0] = m_fExposureValue;
    uint16_t* src = source->CurrentImage();
    uint16_t* dst = CurrentImage();
    // Both exposures must have the same size: a source of another size cannot be re-exposed
    // into this image.
    if (!src || !dst || source->CurrentWidth() != CurrentWidth() ||
        source->CurrentHeight() != CurrentHeight())
        return false;
    // Reads from the source's current image and writes into this exposure's current image, so the
    // source pixels are left as they were.
    Model::RunKernel("MP_calcPixelReExposePicture", CurrentWidth(), CurrentHeight(), src, dst, &p);
    m_fAverageLuminance = MP_UI_GetAverageLuminance(float(CurrentWidth()), float(CurrentHeight()), dst);
    return true;
}

// Reads the file again with one CImageLoader, taking its first bitmap and first preview luminance
// (−1 when none). It rescales the bitmap as on a normal load and requires exactly the stored size
// before handing it to LoadPixels.
bool CExposure::Reload() {
    Model::Progress().AddStep(1, false);
    Model::Progress().SetTitle(Model::Tr("ProgressWindowTitle", "Ladevorgang"));
    CImageLoader loader;
    loader.AddFile(m_sFilePath, true);
    loader.Run();
    FIBITMAP* bitmap = loader.m_Bitmaps.empty() ? nullptr : loader.m_Bitmaps.front();
    const float lum = loader.m_PreviewLuminances.empty() ? -1.0f : loader.m_PreviewLuminances.front();
    // Targets 0, 0 let the settings' percentage and the megapixel limit decide the size, which
    // must then match the stored size.
    bitmap = RescaleOnLoad(bitmap, 0, 0);
    // Cleared before the checks, so it is also cleared when the reload fails.
    m_bMetadataLoaded = false;
    if (!bitmap) {
        PostError(1, Model::Tr("IExposure", "Die Bilddatei konnte nicht neu geladen werden"));
        return false;
    }
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        PostError(1, Model::Tr("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung"));
        // The mismatched bitmap is unloaded here; on the success path, LoadPixels takes it over.
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!LoadPixels(bitmap, lum)) return false;
    const double start = MP_GetTimeStamp();
    m_fAverageLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_GetElapsedMs(start));
    // Freshly loaded pixels count as the neutral exposure again.
    m_fExposureValue = 0.5f;
    return true;
}

// ---------------------------------------------------------------------------------------------

bool CExposureBatch::LoadPixels(FIBITMAP*& bitmap, float previewLuminance) {
    // Unlike the single-exposure version, this never unloads the bitmap, so the caller keeps
    // ownership on every path. In preview mode only the preview survives.
    FreeImages();
    FreeWeightMaps();
    // Each side must be at least 500 pixels; a 499-pixel-wide bitmap is refused even if it matches
    // the stored size.
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < 500 ||
        FreeImage_GetHeight(bitmap) < 500)
        return false;
    if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight)
        return false;
    if (!AllocateBuffers()) return false;
    if (ConvertFiBitmapToRGB48(bitmap, m_pImage, true) != MP_IMPORT_OK) return false;
    AdjustRawLuminance(previewLuminance);
    if (PreviewMode()) {
        MP_RescaleRegion(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                         float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth),
                         float(m_iHeight), m_pImage, m_pPreviewImage);
        // From here on only the preview holds the picture; ReExpose and Prepare then use the
        // preview.
        std::free(m_pImage);
        m_pImage = nullptr;
    }
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float previewLuminance) {
    // The average is measured on whichever buffer LoadPixels left holding the picture.
    if (!LoadPixels(bitmap, previewLuminance)) return false;
    // Outside preview mode the preview image holds no picture: measure the full image then.
    if (PreviewMode())
        m_fAverageLuminance =
            MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewImage);
    else
        m_fAverageLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pImage);
    return true;
}
