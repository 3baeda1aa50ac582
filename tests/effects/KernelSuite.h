// The checks every table of effect kernels runs alike: by name the picture changes, in place
// equals two buffers, 1, 3 and 8 threads give the same bytes, and pixels outside the geometry
// keep their exact samples. A test file supplies its kernel table, its pictures and how it
// makes a typical record.
#pragma once

#include <gtest/gtest.h>

#include <memory>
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

}  // namespace fx
