// The local tone mappers of the frame: the four local-mean mappers, Fattal, and the gradient,
// intensity and sigmoid mappers. Each gives its strength rule, its weight factor, its table
// pass and its operator step (the effect colour from the tone-compressed colour c0b and the
// window statistics); the rest is the frame's (ToneMapFrame.h).
#include <cmath>
#include <string>

#include "ToneMap.h"
#include "ToneMapFrame.h"
#include "engine/blocks/Tables.h"

using namespace mp_tm;

namespace {

constexpr float kInv = MP_INV65535;

inline MP_Color Scale(MP_Color c, float q) { return MP_Color{c.r * q, c.g * q, c.b * q}; }
inline float PowF(float b, float e) { return float(std::pow(double(b), double(e))); }
// The 0.001 keeps the norm at least about 0.0316, so a division by it is bounded near 31.6 even
// for black.
inline float Norm(MP_Color c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + 0.001f); }

// Defaults for the compile-time switches. Each operator overrides only the ones it needs.
struct OpBase {
    static constexpr bool kColourCentre = false;
    static constexpr bool kSignedSum = false;
    static constexpr bool kRootSum = false;
    static constexpr bool kColourSums = false;
    static constexpr bool kMaskFromL0 = false;
};

// Gain ((L0 + v) x 0.75 / m)^(1.5 v), v = 0.999 s: darker than 0.75 of the local mean darkens,
// brighter brightens.
struct OpMeanExp : OpBase {
    MP_Color Step(const Run& r, const Stats& st, MP_Color c0b, MP_Color, float L0, int32_t, Worker) const {
        const float v = r.s * 0.999f;
        // A zero or negative local mean gives gain 1. With v = 0.5, L0 = 0.3 and m = 0.5 the gain
        // is 1.2^0.75 ≈ 1.147.
        const float q = st.m <= 0.0f ? 1.0f : PowF((L0 + v) * 0.75f / st.m, 1.5f * v);
        return Scale(c0b, q);
    }
};

// Gain (log2(1 + v) / log2(1 + m))^v from the log-ratio table at the local mean.
struct OpMeanLog : OpBase {
    MP_Color Step(const Run&, const Stats& st, MP_Color c0b, MP_Color, float, int32_t, Worker kind) const {
        // The masked worker and empty windows use the mean st.m. Other workers use the weighted
        // window sum lsum / wsum unscaled.
        const int32_t i = kind == Worker::Masked ? Index16(st.m * 65535.0f)
                                                 : (st.empty ? Index16(st.m * 65535.0f)
                                                             : Index16(st.lsum * (1.0f / st.wsum)));
        // The gain comes from the table that MP_calcPixelTMmeanlog fills. It is 1 at the entry for
        // v and changes as the log table moves away from that entry.
        return Scale(c0b, LogRatioTable()[i]);
    }
};

// Linear ratio on the normalised colour with a signed root detail term.
struct OpMeanLin : OpBase {
    static constexpr bool kRootSum = true;
    MP_Color Step(const Run& r, const Stats& st, MP_Color c0b, MP_Color, float L0, int32_t, Worker) const {
        // The mean minus the scaled detail term, clamped to [0, 1] so u + 1 stays in [1, 2].
        float u = st.m - st.det * st.inv;
        u = u < 0.0f ? 0.0f : (u > 1.0f ? 1.0f : u);
        const float n = Norm(c0b);
        // Ratio of luminance to colour norm, weighted by s and mixed with (1 − s) of the unchanged
        // colour.
        const float f = r.s * (L0 + 1.0f) / (n * (u + 1.0f)) + (1.0f - r.s);
        return Scale(c0b, f);
    }
};

// The edge-preserving local mean colour, scaled by the luminance ratio.
struct OpMeanDiff : OpBase {
    static constexpr bool kColourSums = true;
    MP_Color Step(const Run& r, const Stats& st, MP_Color c0b, MP_Color c0, float L0, int32_t, Worker) const {
        // An empty window falls back to the unblurred colour c0. Otherwise the colour sums are
        // averaged with inv and scaled to 0..1.
        MP_Color ca = st.empty ? c0
                               : MP_Color{st.csum[0] * st.inv * kInv, st.csum[1] * st.inv * kInv,
                                          st.csum[2] * st.inv * kInv};
        // k = (r·g·b + 0.001)^(−1/4). A black mean colour gives the largest factor, 0.001^(−1/4) ≈
        // 5.62.
        const float k = 1.0f / std::sqrt(std::sqrt(ca.r * ca.g * ca.b + 0.001f));
        // Local luminance over local mean. The 0.001 terms keep both finite at black.
        const float gain = r.s * (L0 + 0.001f) / (st.m + 0.001f);
        const float t = 1.0f - r.s;
        return MP_Color{gain * (ca.r * k) + t * c0b.r, gain * (ca.g * k) + t * c0b.g, gain * (ca.b * k) + t * c0b.b};
    }
};

// Fattal: v = (s / m) (m / s)^(dist + 0.05), gain s v + (1 - s).
struct OpFattal : OpBase {
    static constexpr bool kColourCentre = true;
    MP_Color Step(const Run& r, const Stats& st, MP_Color c0b, MP_Color, float, int32_t, Worker) const {
        float v = 0.0f;
        // v stays 0 for a zero mean, which leaves the gain at 1 − s.
        if (st.m > 0.0f) v = (r.s / st.m) * PowF(st.m * (1.0f / r.s), st.dist + 0.05f);
        return Scale(c0b, r.s * v + (1.0f - r.s));
    }
};

struct OpIntense : OpBase {
    MP_Color Step(const Run& r, const Stats&, MP_Color c0b, MP_Color, float L0, int32_t, Worker) const {
        // A non-positive L0 gives q = 0. Because e = 1.5 − L0 is then at least 1.5, the result is
        // black. L0 = 0.5 with s = 0.5 gives q = 0.9 and e = 1, a plain scale by 0.9.
        const float q = L0 > 0.0f ? 1.5f * (0.4f * r.s + 0.1f) / L0 : 0.0f;
        const float e = 1.5f - L0;
        return MP_Color{PowF(c0b.r * q, e), PowF(c0b.g * q, e), PowF(c0b.b * q, e)};
    }
};

struct OpGradLum : OpBase {
    static constexpr bool kMaskFromL0 = true;
    MP_Color Step(const Run& r, const Stats& st, MP_Color c0b, MP_Color, float L0, int32_t, Worker) const {
        // The mask switch kMaskFromL0 is set for this operator only.
        const float t = 0.99f * r.s;
        const float g = 1.0f / (L0 + 0.01f);
        const float v = st.m * g * st.dist;
        // v blends between a compressed gain on the colour and the colour normalised by its
        // length.
        const float f = (1.0f - t + 0.75f * g * t) * (1.0f - v) + v / Norm(c0b);
        return Scale(c0b, f);
    }
};

struct OpConstGradLum : OpBase {
    MP_Color Step(const Run& r, const Stats& st, MP_Color c0b, MP_Color, float, int32_t, Worker) const {
        // The fourth root of the window's dist statistic. dist = 1 gives a gain of exactly 1. dist
        // = 0 gives (1 − s) + 0.75s / (m + 0.01).
        const float rr = std::sqrt(std::sqrt(st.dist));
        return Scale(c0b, (1.0f - r.s) + r.s * (rr + 0.75f * (1.0f - rr) / (st.m + 0.01f)));
    }
};

struct OpSigmoid : OpBase {
    static constexpr bool kSignedSum = true;
    MP_Color Step(const Run& r, const Stats& st, MP_Color c0b, MP_Color, float L0, int32_t Lc, Worker) const {
        const float* LG = MP_GetLogTable();
        // Lc is masked to 16 bits before indexing the log table. z grows with the signed sum b and
        // shrinks as the pixel's log value rises.
        const float z = float(std::exp(double(16.0f * st.b - (8.0f * LG[Lc & 0xFFFF] - 4.0f))));
        const float f = (1.0f - r.s) + 0.5f * r.s * (1.0f + 1.0f / Norm(c0b)) * L0 * (1.0f + z);
        return Scale(c0b, f);
    }
};

struct OpLumMeanGrad : OpBase {
    static constexpr bool kSignedSum = true;
    MP_Color Step(const Run& r, const Stats& st, MP_Color c0b, MP_Color, float, int32_t, Worker) const {
        float g = 1.0f / (st.m + 0.01f);
        // The sign of b picks whether the power-table term is subtracted or added. The table is
        // indexed by the magnitude of b.
        if (st.b < 0.0f)
            g -= PowerTable()[Index16(-st.b * 65535.0f)];
        else
            g += PowerTable()[Index16(st.b * 65535.0f)];
        return Scale(c0b, (1.0f - r.s) + r.s * g);
    }
};

// Runs an operator with the common table pass alone.
template <class Op>
int32_t RunRQS(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t bpp, MP_Params* p, Setup setup) {
    return RunFrame(w, h, src, dst, bpp, p, setup, Op{},
                    [](int32_t first, int32_t end, const MP_Params* q) { TablesRQS(first, end, q); });
}

Setup Plus(const MP_Params* p, bool gauss) {
    Setup s;
    // The strength is p[1][0] + 0.001. A null pointer gives 0, but every caller rejects null
    // first.
    s.s = p ? p->p[1][0] + 0.001f : 0.0f;
    s.gaussWeights = gauss;
    return s;
}

}  // namespace

// Evaluates one operator for a single pixel from given statistics, with wsum and inv set to 1 and
// zero colour sums. Both colour arguments receive c0b.
MP_Color mp_tm::OperatorStep(const char* kernel, float s, MP_Color c0b, float L0, float m, float dist, float b) {
    Run r;
    r.s = s;
    Stats st;
    st.m = m;
    st.dist = dist;
    st.b = b;
    st.wsum = 1.0f;
    st.inv = 1.0f;
    st.csum[0] = st.csum[1] = st.csum[2] = 0.0f;
    const int32_t Lc = Index16(L0 * 65535.0f);
    // A null name becomes empty and, like any name not listed, returns c0b unchanged.
    const std::string k = kernel ? kernel : "";
    const Worker g = Worker::General;
    if (k == "MP_calcPixelTMmeanexp") return OpMeanExp{}.Step(r, st, c0b, c0b, L0, Lc, g);
    if (k == "MP_calcPixelTMfattal") return OpFattal{}.Step(r, st, c0b, c0b, L0, Lc, g);
    if (k == "MP_calcPixelTMintense") return OpIntense{}.Step(r, st, c0b, c0b, L0, Lc, g);
    if (k == "MP_calcPixelTMgradlum") return OpGradLum{}.Step(r, st, c0b, c0b, L0, Lc, g);
    if (k == "MP_calcPixelTMconstgradlum") return OpConstGradLum{}.Step(r, st, c0b, c0b, L0, Lc, g);
    if (k == "MP_calcPixelTMsigmoid") return OpSigmoid{}.Step(r, st, c0b, c0b, L0, Lc, g);
    return c0b;
}

// The common signature of the exported mappers.
#define MP_TM_ARGS                                                                                      \
    int32_t width, int32_t height, uint16_t *src, uint16_t *dst, int32_t srcBytesPerPixel,               \
        int32_t dstBytesPerPixel, MP_Params *params

int32_t MP_calcPixelTMmeanexp(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    return RunRQS<OpMeanExp>(width, height, src, dst, dstBytesPerPixel, params, Plus(params, true));
}

int32_t MP_calcPixelTMmeanlog(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    const Setup setup = Plus(params, true);
    // v is fixed before the table pass so each entry's ratio uses the same reference.
    const float v = setup.s * 0.999f;
    return RunFrame(width, height, src, dst, dstBytesPerPixel, params, setup, OpMeanLog{},
                    [v](int32_t first, int32_t end, const MP_Params* q) {
                        TablesRQS(first, end, q);
                        const float* LG = MP_GetLogTable();
                        // The reference value, the log table at v's entry raised to v. Each entry
                        // of the ratio table divides it by its own log value raised to v.
                        const float b = PowF(LG[Index16(v * 65535.0f)], v);
                        float* LQ = LogRatioTable();
                        for (int32_t i = first; i < end; ++i) LQ[i] = b / PowF(LG[i], v);
                    });
}

int32_t MP_calcPixelTMmeanlin(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    return RunRQS<OpMeanLin>(width, height, src, dst, dstBytesPerPixel, params, Plus(params, true));
}

int32_t MP_calcPixelTMmeandiff(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    Setup setup;
    // Strength mapped into [0.01, 1].
    setup.s = params->p[1][0] * 0.99f + 0.01f;
    // The workers read neighbouring source colours: the result is built in an output block and
    // copied at the end (so src may equal dst, and an aborted run copies nothing).
    setup.outputBlock = true;
    return RunFrame(width, height, src, dst, dstBytesPerPixel, params, setup, OpMeanDiff{},
                    [](int32_t first, int32_t end, const MP_Params* q) {
                        // This mapper fills its tables with TablesR and TablesS, not TablesRQS.
                        TablesR(first, end);
                        TablesS(first, end, q);
                    });
}

int32_t MP_calcPixelTMfattal(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    return RunRQS<OpFattal>(width, height, src, dst, dstBytesPerPixel, params, Plus(params, false));
}

int32_t MP_calcPixelTMintense(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    return RunRQS<OpIntense>(width, height, src, dst, dstBytesPerPixel, params, Plus(params, false));
}

int32_t MP_calcPixelTMgradlum(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    return RunRQS<OpGradLum>(width, height, src, dst, dstBytesPerPixel, params, Plus(params, false));
}

int32_t MP_calcPixelTMconstgradlum(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    return RunRQS<OpConstGradLum>(width, height, src, dst, dstBytesPerPixel, params, Plus(params, false));
}

int32_t MP_calcPixelTMsigmoid(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    return RunRQS<OpSigmoid>(width, height, src, dst, dstBytesPerPixel, params, Plus(params, false));
}

int32_t MP_calcPixelTMlummeangrad(MP_TM_ARGS) {
    (void)srcBytesPerPixel;
    if (!params) return MP_ZEROPOINTER;
    const Setup setup = Plus(params, false);
    // The exponent runs from about 0.9995 down to about 0.4995 as s rises.
    const float e = 1.0f - 0.5f * setup.s;
    return RunFrame(width, height, src, dst, dstBytesPerPixel, params, setup, OpLumMeanGrad{},
                    [e](int32_t first, int32_t end, const MP_Params* q) {
                        TablesRQS(first, end, q);
                        float* PW = PowerTable();
                        // Entry 0 is set directly to 0. Other entries hold (i / 65535)^e.
                        for (int32_t i = first; i < end; ++i) PW[i] = i == 0 ? 0.0f : PowF(float(i) * kInv, e);
                    });
}
