// The chain record: defaults, names as shown, blend summary, effectiveness.
#include <gtest/gtest.h>

#include <cmath>

#include "PipelineTestUtil.h"
#include "pipeline/chain/PostProcessing.h"

using namespace pipeline_test;

// A default operator, parameter block and chain must start inactive apart from bActive, and with
// nothing in them.
TEST(Chain, Defaults) {
    const SPPOperator op;
    EXPECT_TRUE(op.bActive);
    EXPECT_FALSE(op.bReadBWPoint);
    EXPECT_FALSE(op.bCalcBW);
    EXPECT_FALSE(op.bCalcGradation);
    EXPECT_FALSE(op.panorama);
    EXPECT_FALSE(op.panoramaFlag);
    EXPECT_EQ(op.iprecalcSmooth, 0);
    EXPECT_EQ(op.eType, 0);
    EXPECT_TRUE(op.parameters.empty());
    const SPPParameter block;
    // ASSERT stops at the first nonzero value, so one report covers the whole array.
    for (float v : block.pfValues) ASSERT_EQ(v, 0.0f);
    const CPostProcessing chain;
    EXPECT_EQ(chain.FilmType(), 0);
    EXPECT_FALSE(chain.m_bResultOutdated);
    EXPECT_EQ(chain.TimeStamp(), 0u);
}

TEST(Chain, TranslatedNames) {
    CPostProcessing chain;
    chain.SetDisplayName("Soft Night");
    // With no category set, only the display name is returned; once a category is set it comes
    // first, followed by a space.
    EXPECT_EQ(chain.GetTranslatedCategoryAndName(), "Soft Night");
    chain.SetCategory("user");
    EXPECT_EQ(chain.GetTranslatedName(), "Soft Night");
    EXPECT_EQ(chain.GetTranslatedCategoryAndName(), "user Soft Night");
    chain.SetCategory("Portrait");
    EXPECT_EQ(chain.GetTranslatedCategoryAndName(), "Portrait Soft Night");
}

TEST(Chain, OperatorBlendInfo) {
    CPostProcessing chain;
    SPPOperator none;
    none.kernel = "MP_calcPixelDeNoiseHD";
    SPPOperator sliders = SliderEntry("MP_calcPixelDeNoiseHD", 0.5f);
    sliders.parameters.pop_back();  // no geometry block
    struct Case {
        const char* name;
        std::vector<SPPParameter> blocks;
        uint32_t info;
    };
    SPPParameter geoActive = Block(eGEO);
    // The value at index 40 (set 5 when counted in eights, as set 31 is at 8 * 31) marks the
    // geometry as active, which adds 0x80 to the info.
    geoActive.pfValues[8 * 5] = 1.0f;
    SPPParameter geoSubtract = Block(eGEO);
    geoSubtract.pfValues[8 * 31] = 2.0f;
    // 0xFFFF means no combo block; when there are several combo blocks, the last one decides, and
    // a NaN mode gives 0.
    const std::vector<Case> cases = {
        {"no blocks", {}, 0xFFFF},
        {"sliders only", {Block(eSLIDER, {0.5f}), Block(eSPLINE, {0.1f})}, 0xFFFF},
        {"inactive geometry", {Block(eGEO)}, 0xFFFF},
        {"mode 0", {Block(eCOMBO, {0, 100})}, 0},
        {"mode 37", {Block(eCOMBO, {37, 100})}, 2},
        {"mode 38 and geometry", {Block(eCOMBO, {38, 50}), geoActive}, 3 | 0x80},
        {"mode 39.7", {Block(eCOMBO, {39.7f, 50})}, 4},
        {"mode 12, later 0", {Block(eCOMBO, {12, 100}), Block(eCOMBO, {0, 100})}, 0},
        {"mode 12", {Block(eCOMBO, {12, 100})}, 1},
        {"geometry in set 31 only", {Block(eCOMBO, {0, 100}), geoSubtract}, 0x80},
        {"mode NaN", {Block(eCOMBO, {std::nanf(""), 100})}, 0},
    };
    for (const Case& c : cases) {
        SPPOperator op;
        op.kernel = "MP_calcPixelDeNoiseHD";
        op.parameters = c.blocks;
        // The whole list is replaced for each case, so index 0 is always the case's operator.
        chain.Operators() = {op};
        EXPECT_EQ(chain.GetOperatorBlendInfo(0), c.info) << c.name;
    }
    // On a chain with one entry, -1 and 1 are both out of range.
    EXPECT_EQ(chain.GetOperatorBlendInfo(-1), 0xFFFFu);
    EXPECT_EQ(chain.GetOperatorBlendInfo(1), 0xFFFFu);
}

TEST(Chain, OperatorEffectiveness) {
    // The average operator is neutral with strength and layer mode at 0 (its blocks feed rows 0
    // and 2); an operator without neutral settings always counts.
    EXPECT_FALSE(CPostProcessing::IsOperatorEffective(SliderEntry("MP_calcPixelDeNoiseAverage", 0.001f, 0.7f, 0.0f)));
    EXPECT_TRUE(CPostProcessing::IsOperatorEffective(SliderEntry("MP_calcPixelDeNoiseAverage", 0.002f)));
    EXPECT_TRUE(CPostProcessing::IsOperatorEffective(SliderEntry("MP_calcPixelDeNoiseAverage", 0.0f, 0.0f, 3.0f)));
    // The non-local-means operator has no neutral settings, so it counts even with strength and
    // quality at 0.
    EXPECT_TRUE(CPostProcessing::IsOperatorEffective(NlmEntry("MP_calcPixelDeNoiseLumHD", 0.0f, 0.0f)));
    SPPOperator twelve = SliderEntry("MP_calcPixelDeNoiseAverage", 0.0f);
    // The four blocks grow to twelve, with the new ones at 1.0; the operator stays neutral because
    // only rows 0 and 2 decide.
    twelve.parameters.resize(12, Block(eSLIDER, {1.0f}));  // blocks past row 10 have no row
    EXPECT_FALSE(CPostProcessing::IsOperatorEffective(twelve));
}
