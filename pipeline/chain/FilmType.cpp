// The film-type step: a film type of the dock's table, blended with neutral values by the
// chain's film-type intensity G, becomes a fixed sequence of up to twelve operator runs over the
// work buffer. Neutral values (G = 0) run nothing but the black/white point of the film type
// and its grain. A value "differs" from another when they are 0.001 or more apart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "pipeline/chain/ChainInternal.h"

namespace {

// A difference of exactly 0.001 already counts as differing.
bool Differs(float a, float b) { return std::fabs(a - b) >= 0.001f; }

// Sign returns 0 at zero, so a palette value of exactly 0.5 stays 0.5 after shaping.
float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

// Each operator fills the same record, which fresh() prepares first. Operators run in a fixed
// order on the work buffer, and the first failed run ends the step.
void ChainRunner::FilmTypeStep() {
    // After an earlier failure in this runner, nothing runs.
    if (!m_result.ok) return;
    const int32_t index = m_chain.FilmType();
    const std::vector<SFilmTypeRow>& table = m_settings.filmTypes;
    // Index 0 means no film type; an index outside the table means no film type as well.
    if (index < 1 || static_cast<size_t>(index) >= table.size()) return;
    const SFilmTypeRow& T = table[static_cast<size_t>(index)];
    // A single non-finite table value stops the whole step before any operator runs. This step
    // does not change the result.
    for (float v : T)
        if (!std::isfinite(v)) {
            std::printf("CPostProcessing::ProcessFilmType() -> film type %d has a value that is no number\n", index);
            std::fflush(stdout);
            return;
        }
    const float intensity = m_chain.FilmTypeIntensity();
    // `intensity == intensity` is false only for NaN, so NaN becomes 0. The value is then clamped,
    // so 1.4 becomes 1.
    const float G = std::clamp(intensity == intensity ? intensity : 0.0f, 0.0f, 1.0f);
    // Grain is not scaled by G and not clamped. Only NaN is replaced, by 0.
    const float grain = m_chain.FilmGrain() == m_chain.FilmGrain() ? m_chain.FilmGrain() : 0.0f;

    // Blends toward a neutral 0.5. For example, G = 0.5 and t = 0.9 give 0.25 + 0.45 = 0.7.
    auto blendHalf = [&](float t) { return 0.5f * (1.0f - G) + G * t; };
    const float V0 = G * T[0];
    const float V1 = blendHalf(T[1]), V2 = blendHalf(T[2]), V4 = blendHalf(T[4]);
    const float V3 = G * T[3];
    const float V5 = 0.36f * (1.0f - G) + G * T[5];
    float V8[8];
    for (int i = 0; i < 8; ++i) {
        const float v = blendHalf(T[8 + i]);
        // Pushes each value away from 0.5. For example, v = 0.75 gives 0.5 + 0.25^0.75 ≈ 0.854,
        // and v = 0.25 gives about 0.146.
        V8[i] = 0.5f + Sign(v - 0.5f) * std::pow(std::fabs(v - 0.5f), 0.75f);
    }
    const float V16 = G * T[16], V17 = G * T[17], V21 = G * T[21], V22 = G * T[22];

    auto record = std::make_unique<MP_Params>();
    MP_Params& r = *record;
    auto fresh = [&]() {
        ChainFillCommon(r, m_fullWidth, m_fullHeight, m_w, m_h);
        return &r;
    };
    auto run = [&](const char* name) { return Run(name, m_buffer, r, -1, 0.0f, 0.0f, true, true); };

    // This threshold is 0.005, not the 0.001 of Differs. For example, V16 = 0.6 gives y = 0.2 and
    // rows {0.2, 0.44, 0.8, 0.26, 0.2, 0.2}.
    if (V16 > 0.005f) {
        fresh();
        const float y = (1.0f - V16) / 2.0f;
        const float v[6] = {y, y + 0.4f * V16, y + V16, y + 0.1f * V16, y, y};
        for (int i = 0; i < 6; ++i) r.p[i][0] = v[i];
        // The layer row always goes in the row just after the operator's own parameter rows.
        ChainSetLayerRow(r.p[6]);
        if (!run("MP_calcPixelHueExpose")) return;
    }
    bool palette = false;
    for (float v : V8) palette = palette || Differs(v, 0.5f);
    if (palette) {
        fresh();
        for (int i = 0; i < 8; ++i) r.p[i][0] = V8[i];
        ChainSetLayerRow(r.p[8]);
        if (!run("MP_calcPixelColorPalette")) return;
    }
    if (Differs(V17, 0.0f)) {
        fresh();
        r.p[0][0] = V17;
        // T[18] to T[20] are raw table values. Only V17 is scaled by G.
        r.p[1][2] = T[18];
        r.p[1][3] = T[19];
        r.p[1][4] = T[20];
        ChainSetLayerRow(r.p[2]);
        if (!run("MP_calcPixelColorMix")) return;
    }
    if (Differs(V22, 0.0f)) {
        fresh();
        // For example, V22 = 0.4 gives 0.7.
        r.p[0][0] = 0.5f + 0.5f * V22;
        r.p[1][0] = 0.1f;
        r.p[2][0] = 1.0f;
        r.p[3][0] = 0.5f;
        r.p[3][1] = 0.5f;
        r.p[4][2] = r.p[4][3] = r.p[4][4] = 1.0f;
        ChainSetLayerRow(r.p[5]);
        if (!run("MP_calcPixelVignette")) return;
    }
    if (Differs(V0, 0.0f)) {
        fresh();
        // For example, V0 = 0.1 gives {0, 0.1, 0.35, 0.65, 0.9, 1}. The ends stay at 0 and 1 while
        // the inner points move away from the middle.
        const float y[6] = {0.0f, 0.2f - V0, 0.4f - 0.5f * V0, 0.6f + 0.5f * V0, 0.8f + V0, 1.0f};
        ChainSetSpline(r.p[0], kSplineX, y);
        ChainSetLayerRow(r.p[1]);
        if (!run("MP_calcPixelGradationLagrange")) return;
    }
    if (Differs(V1, 0.5f) || Differs(V2, 0.5f)) {
        fresh();
        r.p[0][0] = V1;
        r.p[1][0] = V2;
        r.p[2][0] = 0.5f;
        ChainSetFlatSpline(r.p[3]);
        ChainSetLayerRow(r.p[4]);
        if (!run("MP_calcPixelBasicTools")) return;
    }
    if (Differs(V3, 0.0f)) {
        fresh();
        r.p[0][0] = std::fabs(V3);
        ChainSetFlatSpline(r.p[1]);
        ChainSetLayerRow(r.p[2]);
        // The sign of V3 picks the operator and its magnitude is the strength. For example, V3 =
        // -0.3 runs DeNoiseAverage at 0.3.
        if (!run(V3 < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen")) return;
    }
    if (Differs(V4, 0.5f)) {
        fresh();
        r.p[0][0] = V4;
        ChainSetFlatSpline(r.p[1]);
        ChainSetLayerRow(r.p[2]);
        if (!run("MP_calcPixelColorIntensity")) return;
    }
    if (Differs(V5, 0.36f)) {
        fresh();
        r.p[0][0] = V5;
        ChainSetFlatSpline(r.p[1]);
        ChainSetLayerRow(r.p[2]);
        if (!run("MP_calcPixelColorTemperature")) return;
    }
    // Grain comes from the chain and T[7], so it can run even when G is 0.
    if (Differs(grain, 0.0f)) {
        fresh();
        r.p[0][0] = grain;
        r.p[1][0] = T[7];
        const float y[6] = {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f};
        ChainSetSpline(r.p[2], kSplineX, y);
        ChainSetLayerRow(r.p[3]);
        if (!run("MP_calcPixelAddGrain")) return;
    }
    if (Differs(V21, 0.0f)) {
        fresh();
        r.p[0][0] = 0.2f;
        r.p[1][0] = V21;
        // For example, V21 = 0.8 gives 0.2.
        r.p[2][0] = 0.25f * V21;
        ChainSetLayerRow(r.p[3]);
        if (!run("MP_calcPixelGaussAura")) return;
    }
    // T[23] and T[24] are not blended by G. Their neutral values are 0 and 1.
    if (Differs(T[23], 0.0f) || Differs(T[24], 1.0f)) {
        fresh();
        r.p[0][0] = T[23];
        r.p[1][0] = T[24];
        ChainSetLayerRow(r.p[2]);
        // This is the last operator, so its result needs no check.
        run("MP_calcPixelmanualbwpoint");
    }
}

SChainRunResult CPostProcessing::ProcessFilmType(int32_t fullWidth, int32_t fullHeight,
                                                 bool thumbnail, uint16_t* buffer, int32_t width,
                                                 int32_t height, const SChainRunContext& context) {
    // The step refuses to run with code -2 before any runner is built.
    if (!buffer || width < 1 || height < 1) {
        SChainRunResult r;
        r.ok = false;
        r.code = -2;
        r.message = QStringLiteral("No work buffer");
        return r;
    }
    // The runner runs only the film-type step on the given buffer.
    ChainRunner run(*this, context, thumbnail, buffer, width, height, fullWidth, fullHeight);
    run.FilmTypeStep();
    return run.Result();
}
