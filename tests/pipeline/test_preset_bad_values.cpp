// One rule for slider values that are no usable position, whichever way they reach an operator:
// a NaN becomes the slider's neutral position, an infinity, a negative or a huge value the
// nearest end of 0..1. A preset file and a direct call through the dispatcher give every
// operator the same record and so the same picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/KernelRun.h"
#include "common/TestTextures.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelActivity.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelTable.h"
#include "engine/core/ParamSanitize.h"
#include "engine/smooth/MaskRunSetup.h"
#include "pipeline/chain/PostProcessing.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A bad value as the file spells it (uiValue = value x 1000) and as a record holds it.
struct Bad {
    const char* text;
    float value;
};
const Bad kBad[] = {{"nan", kNaN}, {"inf", kInf}, {"-inf", -kInf}, {"-1000", -1.0f}, {"1e30", 1e27f}};

// The documented result for slider `row` of `kernel` holding v.
float Documented(const char* kernel, int row, float v) {
    if (std::isnan(v)) return MP_GetKernelNeutralValue(kernel, row);
    return v < 0.0f ? 0.0f : 1.0f;  // every bad value of the table lies outside 0..1
}

// Kernels a preset can hold: those with a layer and geometry row (the merging and sub-step kernels
// without one take raw values from their callers, never from a preset).
std::vector<const char*> PresetKernels() {
    std::vector<const char*> names;
    for (const MP_KernelEntry& e : MP_GetKernelTable())
        if (MP_GetKernelGeometryIndex(e.name) >= 1) names.push_back(e.name);
    return names;
}

// The spline row as the neutral curve: x = i/5, y = x for gradation curves, 1 for masking curves.
float SplineValue(const char* kernel, int i) {
    const float x = float(i / 2) / 5.0f;
    return i % 2 == 0 || MP_IsKernelNeutralCurveIdentity(kernel) ? x : 1.0f;
}

// Every kernel's operator group: the slider rows hold the bad value, the spline row its neutral
// curve, the layer row mode 0 at full opacity, the geometry row no shape.
QString PresetText(const std::vector<const char*>& kernels, const char* bad) {
    QString text;
    for (size_t i = 0; i < kernels.size(); ++i) {
        const char* k = kernels[i];
        const int g = MP_GetKernelGeometryIndex(k), sp = MP_GetKernelSplineIndex(k);
        text += QString::asprintf("[Operator_%06d]\nKernel=%s\nbActive=true\n", int(i), k);
        for (int row = 0; row <= g; ++row) {
            const QString b = QString::asprintf("Parameter_%d\\", row);
            if (row == g) {
                text += b + "eType=6\n" + b + "pfValues\\size=0\n";
            } else if (row == g - 1) {
                text += b + "eType=5\n" + b + "pfValues\\size=2\n" + b + "pfValues\\1\\uiValue=0\n" + b +
                        "pfValues\\2\\uiValue=100000\n";
            } else if (row == sp) {
                text += b + "eType=2\n" + b + "pfValues\\size=12\n";
                for (int j = 0; j < 12; ++j)
                    text += b + QString::asprintf("pfValues\\%d\\uiValue=%d\n", j + 1,
                                                  int(std::lround(SplineValue(k, j) * 1000.0f)));
            } else {
                text += b + "eType=0\n" + b + "pfValues\\size=1\n" + b + "pfValues\\1\\uiValue=" + bad + "\n";
            }
        }
        text += "\n";
    }
    return text;
}

// The record a direct call hands the dispatcher: the same rows with the raw bad value.
std::unique_ptr<MP_Params> RawRecord(const char* k, float bad, int w, int h) {
    auto p = std::make_unique<MP_Params>(quietra_test::KernelRecord(quietra_test::kEqualThirds, 11.375f, 4.0f));
    p->width = w;
    p->height = h;
    const int g = MP_GetKernelGeometryIndex(k), sp = MP_GetKernelSplineIndex(k);
    for (int row = 0; row < g - 1; ++row) {
        if (row == sp)
            for (int j = 0; j < 12; ++j) p->p[row][j] = float(std::lround(SplineValue(k, j) * 1000.0f)) * 0.001f;
        else
            p->p[row][0] = bad;
    }
    p->p[g - 1][1] = 100.0f;
    return p;
}

int32_t RunByName(const char* name, int w, int h, const std::vector<uint16_t>& src, MP_Params* p, std::vector<uint16_t>& out) {
    const SMaskRunState mask = MP_MaskRunBegin(name, w, h, src.data());
    const int32_t rc =
        MP_calcPixelByName(name, w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p, -1, 0, 1);
    MP_MaskRunEnd(mask, out.data(), w, h, false);
    return rc;
}

TEST(BadSliderValues, PresetAndDispatcherGiveTheDocumentedRecordAndTheSamePicture) {
    const int w = 24, h = 16;
    MP_UI_InitEngine("", MP_UI_GetThreadCount());
    MP_UI_SetLogOutput(0);
    quietra_test::FillSystemTextures();
    std::mt19937 rng(11);
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (auto& s : src) s = uint16_t(8000 + rng() % 48000);

    const std::vector<const char*> kernels = PresetKernels();
    ASSERT_GT(kernels.size(), 250u);
    QTemporaryDir dir;
    for (const Bad& bad : kBad) {
        SCOPED_TRACE(std::string("value ") + bad.text);
        const QString path = dir.filePath(QString("bad_%1.ini").arg(bad.text));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(PresetText(kernels, bad.text).toUtf8());
        }
        CPostProcessing chain;
        chain.SetFileName(path);
        ASSERT_TRUE(chain.Load());
        ASSERT_EQ(chain.Operators().size(), kernels.size());
        for (size_t i = 0; i < kernels.size(); ++i) {
            const char* k = kernels[i];
            SCOPED_TRACE(k);
            const SPPOperator& op = chain.Operators()[i];
            const int g = MP_GetKernelGeometryIndex(k), sp = MP_GetKernelSplineIndex(k);
            ASSERT_EQ(int(op.parameters.size()), g + 1);
            auto loaded = RawRecord(k, 0.0f, w, h);
            for (int row = 0; row < g - 1; ++row) {
                if (row == sp) continue;
                const float v = op.parameters[size_t(row)].pfValues[0];
                EXPECT_EQ(v, Documented(k, row, bad.value)) << "row " << row;
                loaded->p[row][0] = v;
            }
            // The record the dispatcher makes of the raw values is the preset's record (which it
            // hands on unchanged); the picture of the neutral positions is run both ways once.
            auto raw = RawRecord(k, bad.value, w, h);
            EXPECT_EQ(MP_CountUnsafeParams(k, loaded.get()), 0);
            MP_SanitizeParams(k, raw.get());
            EXPECT_EQ(std::memcmp(raw.get(), loaded.get(), sizeof(MP_Params)), 0);
            if (!std::isnan(bad.value)) continue;
            raw = RawRecord(k, bad.value, w, h);
            std::vector<uint16_t> fromPreset(src), direct(src);
            ASSERT_EQ(RunByName(k, w, h, src, loaded.get(), fromPreset), MP_SUCCESS);
            ASSERT_EQ(RunByName(k, w, h, src, raw.get(), direct), MP_SUCCESS);
            EXPECT_EQ(fromPreset, direct);
        }
    }
}

// Worked values of the rule for sliders whose neutral position is not 0.
TEST(BadSliderValues, NeutralPositionsOfKnownSliders) {
    EXPECT_EQ(Documented("MP_calcPixelLightShadow", 0, kNaN), 1.0f);     // upper clip
    EXPECT_EQ(Documented("MP_calcPixelLightShadow", 2, kNaN), 0.5f);     // midtones
    EXPECT_EQ(Documented("MP_calcPixelHSL", 1, kNaN), 0.5f);             // saturation in the middle
    EXPECT_EQ(Documented("MP_calcPixelSharpen", 0, kNaN), 0.0f);         // strength off
    EXPECT_EQ(Documented("MP_calcPixelColorTemperature", 0, kNaN), 0.35385185f);
}


// A chain holding a NaN writes the neutral position, so the file reads back the same way.
TEST(BadSliderValues, SavedChainStoresTheNeutralPosition) {
    QTemporaryDir dir;
    CPostProcessing chain;
    SPPOperator op;
    op.kernel = "MP_calcPixelLightShadow";  // sliders 0..3, layer row 4, geometry row 5
    for (int row = 0; row < 6; ++row) {
        SPPParameter b;
        b.eType = row == 5 ? eGEO : (row == 4 ? eCOMBO : eSLIDER);
        b.pfValues[0] = row < 4 ? kNaN : 0.0f;
        if (row == 4) b.pfValues[1] = kNaN;
        op.parameters.push_back(b);
    }
    chain.Operators().push_back(op);
    const QString path = dir.filePath("saved.ini");
    ASSERT_TRUE(chain.SaveAs(path, false));
    CPostProcessing back;
    back.SetFileName(path);
    ASSERT_TRUE(back.Load());
    ASSERT_EQ(back.Operators().size(), 1u);
    const auto& p = back.Operators()[0].parameters;
    ASSERT_EQ(p.size(), 6u);
    const float expected[] = {1.0f, 0.0f, 0.5f, 0.5f};  // upper clip 1, shadows off, midtones 0.5
    for (int row = 0; row < 4; ++row) EXPECT_EQ(p[size_t(row)].pfValues[0], expected[row]) << row;
    EXPECT_EQ(p[4].pfValues[0], 0.0f);    // layer mode 0
    EXPECT_EQ(p[4].pfValues[1], 100.0f);  // full opacity
}

}  // namespace
