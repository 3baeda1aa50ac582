// The checks every table of effect kernels runs alike: by name the picture changes, in place
// equals two buffers, 1, 3 and 8 threads give the same bytes, and pixels outside the geometry
// keep their exact samples. A test file supplies its kernel table, its pictures and how it
// makes a typical record.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "EffectsTestUtil.h"

namespace fx {

struct KernelCase {
    const char* name;
    int layerRow;
    void (*set)(MP_Params&);  // typical, non-neutral settings
};

struct KernelSuite {
    std::vector<KernelCase> cases;
    Image (*changePicture)(int w, int h);               // the picture the kernels must change
    Image (*picture)(int w, int h, uint32_t seed);      // the picture of the other checks
    std::unique_ptr<MP_Params> (*typical)(const KernelCase&, bool blend, int w, int h);
};

inline void ExpectRunByNameAndChange(const KernelSuite& s) {
    const int w = 61, h = 47;
    const Image src = s.changePicture(w, h);
    for (const KernelCase& k : s.cases) {
        auto p = s.typical(k, false, w, h);
        Image dst(src.size(), 7);
        ASSERT_EQ(Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name;
        EXPECT_NE(dst, src) << k.name;
    }
}

inline void ExpectInPlaceEqualsSeparateBuffers(const KernelSuite& s) {
    const int w = 53, h = 41;
    const Image src = s.picture(w, h, 3);
    for (const KernelCase& k : s.cases)
        for (bool blend : {false, true}) {
            auto p = s.typical(k, blend, w, h);
            Image two(src.size(), 0);
            ASSERT_EQ(Run(k.name, w, h, src, two, *p), MP_SUCCESS) << k.name;
            Image one = src;
            ASSERT_EQ(RunInPlace(k.name, w, h, one, *p), MP_SUCCESS) << k.name;
            EXPECT_EQ(one, two) << k.name << (blend ? " blending" : " plain");
        }
}

inline void ExpectSameBytesForOneThreeAndEightThreads(const KernelSuite& s) {
    // Tall enough for several blocks with one thread (height / (W x 64)).
    const int w = 37, h = 200;
    const Image src = s.picture(w, h, 5);
    for (const KernelCase& k : s.cases)
        for (bool blend : {false, true}) {
            auto p = s.typical(k, blend, w, h);
            Image ref(src.size());
            {
                ThreadCount t(1);
                ASSERT_EQ(Run(k.name, w, h, src, ref, *p), MP_SUCCESS) << k.name;
            }
            for (int threads : {3, 8}) {
                ThreadCount t(threads);
                Image out(src.size());
                ASSERT_EQ(Run(k.name, w, h, src, out, *p), MP_SUCCESS) << k.name;
                EXPECT_EQ(out, ref) << k.name << " with " << threads << " threads" << (blend ? ", blending" : "");
            }
        }
}

inline void ExpectMaskedOutPixelsKeepTheirExactSamples(const KernelSuite& s) {
    const int w = 48, h = 40;
    const Image src = s.picture(w, h, 13);
    for (const KernelCase& k : s.cases) {
        auto p = s.typical(k, true, w, h);
        Image dst(src.size(), 0);
        ASSERT_EQ(Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name;
        // Pixels well inside the hole of radius 6 about (24, 20).
        for (int y = 18; y <= 22; ++y)
            for (int x = 22; x <= 26; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(Px(dst, w, x, y)[c], Px(src, w, x, y)[c]) << k.name << " at " << x << "," << y;
    }
}

// The typical record of the effect tables: the case's settings; for blending a lighten layer at
// 60 % and a hole of radius 6 about the centre in the geometry row after the layer row.
inline std::unique_ptr<MP_Params> TypicalRecord(const KernelCase& k, bool blend, int w, int h) {
    auto p = Record(k.layerRow);
    k.set(*p);
    if (blend) {
        p->p[k.layerRow][0] = 1.0f;   // lighten
        p->p[k.layerRow][1] = 60.0f;  // 60 %
        CentreHole(*p, k.layerRow + 1, w, h, 6.0f);
    }
    return p;
}

// Every row holding 0, 1, 10, -1 or NaN in its first 16 values (sliders, positions, colours,
// curves, layer and geometry rows): the kernels must neither crash nor read out of bounds (the
// sanitizer build checks that). `alsoSet` puts the same value into the record's other fields a
// table reads (or fills what the chain fills before a run); it may be null.
inline void ExpectAnyValueInEveryRowIsHandled(const KernelSuite& s, const Image& src, int w, int h,
                                              void (*alsoSet)(const KernelCase&, MP_Params&, float)) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const KernelCase& k : s.cases)
        for (float v : {0.0f, 1.0f, 10.0f, -1.0f, nan}) {
            auto p = Record(-1);
            for (auto& row : p->p)
                for (int i = 0; i < 16; ++i) row[i] = v;
            if (alsoSet) alsoSet(k, *p, v);
            Image dst(src.size(), 0);
            EXPECT_EQ(Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name << " value " << v;
        }
}

// The typical record with odd preview factors (0, NaN, negative, tiny and the `factors` given):
// `alsoSet` puts the factor into further fields; it may be null.
inline void ExpectOddFactorsAreHandled(const KernelSuite& s, const Image& src, int w, int h,
                                       std::initializer_list<float> factors, void (*alsoSet)(MP_Params&, float)) {
    for (const KernelCase& k : s.cases)
        for (float f : factors) {
            auto p = s.typical(k, false, w, h);
            p->previewscalingfactor = f;
            if (alsoSet) alsoSet(*p, f);
            Image dst(src.size(), 0);
            EXPECT_EQ(Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name << " factor " << f;
        }
}

// Pictures of a pixel or a few, plain and blending (hole about the centre): every kernel runs.
inline void ExpectTinyPicturesAreHandled(const KernelSuite& s, std::initializer_list<std::pair<int, int>> sizes) {
    for (auto [w, h] : sizes) {
        const Image src = Noise(w, h, 11);
        for (const KernelCase& k : s.cases)
            for (bool blend : {false, true}) {
                auto p = s.typical(k, blend, w, h);
                Image dst(src.size(), 0);
                EXPECT_EQ(Run(k.name, w, h, src, dst, *p), MP_SUCCESS) << k.name << " " << w << "x" << h;
            }
    }
}

// With the abort flag set, a run with two buffers and one in place both fail and leave their
// destination as it was. `exactCode` asks for MP_ABORTED itself rather than any failure.
inline void ExpectStoppedRunLeavesTheDestinationAlone(const KernelSuite& s, const Image& src, int w, int h,
                                                      bool exactCode) {
    for (const KernelCase& k : s.cases)
        for (bool blend : {false, true}) {
            auto p = s.typical(k, blend, w, h);
            Image dst(src.size(), 4242);
            MP_UI_SetAbort(1);
            const int32_t rc = Run(k.name, w, h, src, dst, *p);
            Image same = src;
            const int32_t rcInPlace = RunInPlace(k.name, w, h, same, *p);
            MP_UI_SetAbort(0);
            if (exactCode) {
                EXPECT_EQ(rc, MP_ABORTED) << k.name;
                EXPECT_EQ(rcInPlace, MP_ABORTED) << k.name;
            } else {
                EXPECT_NE(rc, MP_SUCCESS) << k.name;
                EXPECT_NE(rcInPlace, MP_SUCCESS) << k.name;
            }
            EXPECT_EQ(dst, Image(src.size(), 4242)) << k.name;
            EXPECT_EQ(same, src) << k.name;
        }
}

// A suite of the table `cases` whose pictures are Ramp (to change) and Noise (the other checks)
// and whose typical record is TypicalRecord.
template <size_t N>
KernelSuite RampNoiseSuite(const KernelCase (&cases)[N]) {
    return KernelSuite{{std::begin(cases), std::end(cases)}, Ramp,
                       [](int w, int h, uint32_t seed) { return Noise(w, h, seed); }, TypicalRecord};
}

}  // namespace fx
