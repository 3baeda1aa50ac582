// Parameter pages without widgets: the controls of a definition, the block layout of an entry,
// and the rules that move values between blocks and controls.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/ParameterPage.h"

namespace {

// Every kind once or twice, listed out of block order, some hidden.
const char* kFixture = R"(<operators>
<operator visible="1" version="1" name="Alles" kernel="MP_calcPixelFixture" type="enhance" pano="1">
  <color visible="1" version="1" name="Farbe" r="1" g="0" b="0"/>
  <geometry visible="1" version="1" name="Geometrie"/>
  <slider visible="1" version="1" name="A" min="0" max="100" default="0.333" grating="0" hastexture="0"/>
  <combo visible="1" version="1"/>
  <position visible="1" version="1" name="P0" x="0.3" y="0.7" type="1"/>
  <line visible="1" version="1" name="L" x1="0.1" y1="0.2" x2="0.9" y2="0.8"/>
  <slider visible="0" version="1" name="B" min="900" max="917" default="0" grating="0" hastexture="1"/>
  <spline visible="1" version="1" name="Kurve" category="0" default="1" color="0"/>
  <position visible="1" version="4" name="P1" x="0.5" y="0.5" type="0"/>
</operator>
<operator visible="1" version="1" name="Nur verborgen" kernel="MP_calcPixelHiddenOnly" type="mask" pano="1">
  <combo visible="0" version="1"/>
  <geometry visible="0" version="1" name="Geometrie"/>
</operator>
<operator visible="1" version="1" name="Verborgener Regler" kernel="MP_calcPixelHiddenSlider" type="mask" pano="1">
  <slider visible="0" version="1" name="C" min="0" max="10" default="0.5" grating="0" hastexture="0"/>
</operator>
<operator visible="1" version="1" name="Feiner Regler" kernel="MP_calcPixelFine" type="enhance" pano="1">
  <slider visible="1" version="1" name="F" min="0" max="10000" default="0.5" grating="0" hastexture="0"/>
  <combo visible="1" version="1"/>
</operator>
</operators>)";

class ParameterPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QString::fromUtf8(kFixture)));
        reg.AddDocument(doc);
        ASSERT_EQ(reg.Definitions().size(), 4u);
    }
    CParameterPage Page(int i) const { return CParameterPage(reg.Definitions()[size_t(i)], BlendModeCodes()); }
    COperatorRegister reg;
};

TEST_F(ParameterPageTest, ControlsPerKindAndBlockLayout) {
    const CParameterPage page = Page(0);
    // S=2, P=2, L=1, C=1, K=1, M=1, G=1, whatever the file's order.
    const struct { EPPParamType kind; int count; int firstBlock; } rows[] = {
        {eSLIDER, 2, 0}, {ePOS, 2, 2}, {eLINE, 1, 4}, {eSPLINE, 1, 5}, {eCOLOR, 1, 6}, {eCOMBO, 1, 7}, {eGEO, 1, 8}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(page.Count(r.kind), r.count);
        EXPECT_EQ(page.BlockIndex(r.kind, 0), r.firstBlock);
        EXPECT_EQ(page.BlockIndex(r.kind, r.count), -1);
    }
    EXPECT_EQ(page.BlockIndex(ePOS, 1), 3);
    // Shown: slider A, P0, line, curve, colour, combo, geometry; hidden: texture slider B and the
    // position of version 4.
    EXPECT_EQ(page.ShownCount(), 7);
    EXPECT_FALSE(page.Control(ePOS, 1)->shown);
    EXPECT_TRUE(page.Control(eSLIDER, 1)->hasTexture);
    EXPECT_FALSE(page.ShowsNotice());
    // The notice only where nothing counts; a hidden slider counts.
    EXPECT_TRUE(Page(1).ShowsNotice());
    EXPECT_EQ(Page(1).ShownCount(), 0);
    EXPECT_FALSE(Page(2).ShowsNotice());
    EXPECT_EQ(Page(2).ShownCount(), 0);
    // A shown layer row has every blend mode, a hidden one none.
    EXPECT_EQ(page.Control(eCOMBO, 0)->comboCodes.size(), BlendModeEntries().size());
    EXPECT_TRUE(Page(1).Control(eCOMBO, 0)->comboCodes.empty());
}

TEST_F(ParameterPageTest, NewBlocksHoldTheDefaults) {
    const std::vector<SPPParameter> b = Page(0).NewBlocks();
    ASSERT_EQ(b.size(), 9u);
    const EPPParamType kinds[9] = {eSLIDER, eSLIDER, ePOS, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(b[size_t(i)].eType, kinds[i]) << i;
    // 0.333 of 0..100 is position 33 (truncated), so the relative default is 0.33.
    EXPECT_NEAR(b[0].pfValues[0], 0.33f, 1e-6);
    EXPECT_FLOAT_EQ(b[2].pfValues[0], 0.3f);
    EXPECT_FLOAT_EQ(b[2].pfValues[1], 0.7f);
    const float line[4] = {0.1f, 0.2f, 0.9f, 0.8f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(b[4].pfValues[size_t(i)], line[i]);
    // Curve: the linear gradation preset.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(b[5].pfValues[size_t(2 * i)], 0.2f * float(i), 1e-6);
        EXPECT_NEAR(b[5].pfValues[size_t(2 * i + 1)], 0.2f * float(i), 1e-6);
    }
    EXPECT_FLOAT_EQ(b[6].pfValues[2], 1.0f);
    EXPECT_FLOAT_EQ(b[6].pfValues[3], 0.0f);
    EXPECT_FLOAT_EQ(b[6].pfValues[4], 0.0f);
    EXPECT_FLOAT_EQ(b[7].pfValues[0], 0.0f);
    EXPECT_FLOAT_EQ(b[7].pfValues[1], 100.0f);
    for (float v : b[8].pfValues) ASSERT_EQ(v, 0.0f);
    // A page of hidden controls still gives its entry a layer row and a geometry block.
    const std::vector<SPPParameter> hidden = Page(1).NewBlocks();
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(hidden[0].eType, eCOMBO);
    EXPECT_EQ(hidden[1].eType, eGEO);
}

TEST_F(ParameterPageTest, WhatCountsAsAChange) {
    CParameterPage page = Page(3);
    SPPOperator e;
    e.parameters = page.NewBlocks();
    SPageControl& s = *page.Control(eSLIDER, 0);
    SPageControl& m = *page.Control(eCOMBO, 0);
    // Slider 0..10000: one step is 0.0001 of the range, three steps 0.0003. The new value is
    // written either way.
    s.slider.value = 5001;
    EXPECT_FALSE(page.WriteBack(eSLIDER, 0, e));
    EXPECT_NEAR(e.parameters[0].pfValues[0], 0.5001f, 1e-6);
    s.slider.value = 5004;
    EXPECT_TRUE(page.WriteBack(eSLIDER, 0, e));
    // Layer row: the same code is no change, another code is; opacity by 0.0005 no, by 1 yes.
    EXPECT_FALSE(page.WriteBack(eCOMBO, 0, e));
    m.comboIndex = 1;  // "Blendmode Aufhellen", code 1
    EXPECT_TRUE(page.WriteBack(eCOMBO, 0, e));
    EXPECT_FLOAT_EQ(e.parameters[1].pfValues[0], 1.0f);
    m.opacity = 100.0005;
    EXPECT_FALSE(page.WriteBack(eCOMBO, 0, e));
    m.opacity = 99.0;
    EXPECT_TRUE(page.WriteBack(eCOMBO, 0, e));
    EXPECT_FLOAT_EQ(e.parameters[1].pfValues[1], 99.0f);
    // Pickers compare exactly: any difference in the kind's values counts.
    CParameterPage full = Page(0);
    SPPOperator f;
    f.parameters = full.NewBlocks();
    EXPECT_FALSE(full.WriteBack(eSPLINE, 0, f));
    full.Control(eSPLINE, 0)->picker.SetPoint(0.4f, 0.40001f, 2);
    EXPECT_TRUE(full.WriteBack(eSPLINE, 0, f));
    EXPECT_FLOAT_EQ(f.parameters[5].pfValues[5], 0.40001f);
}

TEST_F(ParameterPageTest, ShowAndResetBlocks) {
    CParameterPage page = Page(0);
    SPPOperator e;
    e.parameters = page.NewBlocks();
    e.parameters[0].pfValues[0] = 0.75f;
    e.parameters[3].pfValues[0] = 0.9f;  // second position
    e.parameters[6].pfValues[2] = 0.0f;  // colour to blue
    e.parameters[6].pfValues[4] = 1.0f;
    e.parameters[7].pfValues[0] = 99.0f;  // a code no entry has: the last entry
    e.parameters[7].pfValues[1] = 40.0f;
    page.ShowEntry(e);
    EXPECT_EQ(page.Control(eSLIDER, 0)->slider.value, 75);
    EXPECT_FLOAT_EQ(page.Control(ePOS, 1)->picker.X(0), 0.9f);
    EXPECT_EQ(page.Control(eCOLOR, 0)->picker.Blue(), 255);
    EXPECT_EQ(page.Control(eCOLOR, 0)->picker.Red(), 0);
    const SPageControl& m = *page.Control(eCOMBO, 0);
    EXPECT_EQ(m.comboIndex, int(m.comboCodes.size()) - 1);
    EXPECT_DOUBLE_EQ(m.opacity, 40.0);
    // A curve shown gets its combo entry: the linear curve is entry 1.
    EXPECT_EQ(page.Control(eSPLINE, 0)->picker.ComboIndex(), 1);

    page.ResetEntry(e);
    const std::vector<SPPParameter> fresh = page.NewBlocks();
    for (size_t i = 0; i < fresh.size(); ++i)
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(e.parameters[i].pfValues[size_t(k)], fresh[i].pfValues[size_t(k)]) << i;
    EXPECT_EQ(page.Control(eSLIDER, 0)->slider.value, 33);
    EXPECT_EQ(page.Control(eCOMBO, 0)->comboIndex, 0);
    EXPECT_EQ(page.Control(eCOLOR, 0)->picker.Red(), 255);

    // A hidden layer row has no entries: writing it stores code 0.
    CParameterPage hidden = Page(1);
    SPPOperator h;
    h.parameters = hidden.NewBlocks();
    h.parameters[0].pfValues[0] = 37.0f;
    hidden.ShowEntry(h);
    hidden.WriteBack(eCOMBO, 0, h);
    EXPECT_FLOAT_EQ(h.parameters[0].pfValues[0], 0.0f);
}

TEST_F(ParameterPageTest, MismatchedBlocksAreMatchedByKind) {
    CParameterPage page = Page(0);
    // An entry from a preset: the colour and geometry blocks missing, one slider too many, the
    // position blocks before the sliders and a block of no known kind.
    SPPOperator e;
    e.kernel = "MP_calcPixelFixture";
    const std::vector<SPPParameter> fresh = page.NewBlocks();
    auto block = [](int32_t kind, float v0) {
        SPPParameter b;
        b.eType = kind;
        b.pfValues[0] = v0;
        return b;
    };
    e.parameters = {block(ePOS, 0.11f), block(ePOS, 0.12f), block(eSLIDER, 0.5f), block(eSLIDER, 0.6f),
                    block(eSLIDER, 0.7f), block(eLINE, 0.2f), block(eSPLINE, 0.0f), block(eCOMBO, 3.0f), block(42, 1.0f)};
    // Showing and writing before the entry is brought to the page never reach past it.
    page.ShowEntry(e);
    EXPECT_EQ(page.Control(eSLIDER, 0)->slider.value, 50);
    EXPECT_FALSE(page.WriteBack(eCOLOR, 0, e));
    EXPECT_FALSE(page.WriteBack(eSLIDER, 5, e));

    EXPECT_EQ(page.Conform(e), 2);
    ASSERT_EQ(e.parameters.size(), 11u);
    const int32_t kinds[11] = {eSLIDER, eSLIDER, ePOS, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO, eSLIDER, 42};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(e.parameters[size_t(i)].eType, kinds[i]) << i;
    EXPECT_FLOAT_EQ(e.parameters[0].pfValues[0], 0.5f);
    EXPECT_FLOAT_EQ(e.parameters[2].pfValues[0], 0.11f);
    EXPECT_FLOAT_EQ(e.parameters[6].pfValues[2], fresh[6].pfValues[2]);  // added colour: default
    EXPECT_FLOAT_EQ(e.parameters[9].pfValues[0], 0.7f);                  // surplus slider kept
    EXPECT_FLOAT_EQ(e.parameters[10].pfValues[0], 1.0f);
    // A well-formed entry is left as it is.
    SPPOperator good;
    good.parameters = fresh;
    EXPECT_EQ(page.Conform(good), 0);
    ASSERT_EQ(good.parameters.size(), fresh.size());
}

TEST(ParameterPageEmbedded, EveryOperatorGetsAPageThatFitsItsNewEntry) {
    COperatorRegister reg;
    reg.AddDocument(EmbeddedOperatorDocument());
    ASSERT_GT(reg.Definitions().size(), 200u);
    const std::vector<int> codes = BlendModeCodes();
    int removeMask = -1, grain = -1;
    for (size_t i = 0; i < reg.Definitions().size(); ++i) {
        const SOperatorDefinition& d = reg.Definitions()[i];
        const CParameterPage page(d, codes);
        SPPOperator e;
        e.parameters = page.NewBlocks();
        ASSERT_EQ(e.parameters.size(), d.parameters.size()) << d.kernel.toStdString();
        ASSERT_EQ(page.Conform(e), 0) << d.kernel.toStdString();
        if (d.kernel == "MP_calcPixelMaskRemove") removeMask = int(i);
        if (d.kernel == "MP_calcPixelAnalogGrain") grain = int(i);
    }
    ASSERT_GE(removeMask, 0);
    ASSERT_GE(grain, 0);
    const CParameterPage mask(reg.Definitions()[size_t(removeMask)], codes);
    EXPECT_TRUE(mask.ShowsNotice());
    EXPECT_EQ(mask.Count(eCOMBO), 1);
    EXPECT_EQ(mask.Count(eGEO), 1);
    const CParameterPage g(reg.Definitions()[size_t(grain)], codes);
    EXPECT_TRUE(g.Control(eSLIDER, 0)->hasTexture);
    EXPECT_EQ(g.Control(eSLIDER, 0)->slider.min, 900);
    EXPECT_EQ(g.Control(eSLIDER, 0)->slider.max, 917);
}

}  // namespace
