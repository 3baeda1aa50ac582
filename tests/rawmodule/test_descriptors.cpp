// The descriptor tables and the group data: counts, one descriptor per value, unique item
// numbers, the invalid descriptor, defaults worked out from the ranges, the relative-value
// rules, the spin-box style, the 159 group entries and the group names.
#include <gtest/gtest.h>

#include <QSet>

#include "raw/module/RawModuleDescriptors.h"
#include "raw/module/RawModuleGroupData.h"
#include "RawModuleTestSupport.h"

using V = SRawModuleData;

// Checks the tables: 98 sliders, 3 spin boxes and 2 check boxes. Every float value must be named
// by exactly one slider or spin box. Item numbers must be unique across all kinds, including the
// three custom controls.
TEST(RawModuleDescriptors, CountsValuesOnceAndUniqueIds) {
    TestApplication();
    CRawModuleValueContainer c;
    ASSERT_EQ(c.m_SliderDescs.Count(), 98);
    ASSERT_EQ(c.m_SpinBoxDescs.Count(), 3);
    ASSERT_EQ(c.m_CheckBoxDescs.Count(), 2);
    // A counter per float value; each must end at exactly 1.
    int floatSeen[V::eFLOAT_COUNT] = {};
    QSet<int> ids = {4, 68, 72};  // the three custom controls
    for (int i = 0; i < 98; ++i) {
        const auto& d = c.m_SliderDescs.At(i);
        ASSERT_TRUE(d.eValue >= 0 && d.eValue < V::eFLOAT_COUNT);
        ++floatSeen[d.eValue];
        EXPECT_FALSE(ids.contains(d.iId)) << d.iId;
        ids.insert(d.iId);
        EXPECT_LT(d.iMin, d.iMax) << d.strCaption.toStdString();
        EXPECT_TRUE(d.iDefault >= d.iMin && d.iDefault <= d.iMax);
    }
    for (int i = 0; i < 3; ++i) {
        const auto& d = c.m_SpinBoxDescs.At(i);
        ++floatSeen[d.eValue];
        // The spin boxes hold items 1, 2 and 3 in table order.
        EXPECT_EQ(d.iId, i + 1);
        ids.insert(d.iId);
    }
    for (int e = 0; e < V::eFLOAT_COUNT; ++e) EXPECT_EQ(floatSeen[e], 1) << V::GetValueName(e).toStdString();
    EXPECT_EQ(c.m_CheckBoxDescs.At(0).iId, 83);
    EXPECT_EQ(c.m_CheckBoxDescs.At(0).eValue, V::eDISTORTION_AUTOFIT);
    EXPECT_EQ(c.m_CheckBoxDescs.At(1).iId, 97);
    EXPECT_EQ(c.m_CheckBoxDescs.At(1).eValue, V::ePANORAMA_MODE);
    ids.insert(83);
    ids.insert(97);
    // 3 custom + 98 sliders + 3 spin boxes + 2 check boxes = 106.
    EXPECT_EQ(ids.size(), 106);  // items 0..105, every one once
    EXPECT_EQ(*std::max_element(ids.begin(), ids.end()), 105);
}

// An index outside 0..Count - 1 gives a descriptor with id and value -1, range 0..0 and empty
// texts.
TEST(RawModuleDescriptors, OutsideIndexesGiveTheInvalidDescriptor) {
    TestApplication();
    CRawModuleValueContainer c;
    for (int index : {-1, c.m_SliderDescs.Count()}) {
        const SRawModuleSliderDesc& d = c.m_SliderDescs.At(index);
        EXPECT_EQ(d.iId, -1);
        EXPECT_EQ(d.eValue, -1);
        EXPECT_EQ(d.iMin, 0);
        EXPECT_EQ(d.iMax, 0);
        EXPECT_TRUE(d.strCaption.isEmpty() && d.strToolTip.isEmpty() && d.strGradient.isEmpty());
    }
    EXPECT_EQ(c.m_SpinBoxDescs.At(3).iId, -1);
    EXPECT_EQ(c.m_CheckBoxDescs.At(-1).eValue, -1);
    // Find looks up by item number, and item 1 belongs to a spin box.
    EXPECT_EQ(c.m_SliderDescs.Find(1), nullptr);  // a spin box's item is no slider
}

// (default - minimum) / (maximum - minimum) for every value named by a descriptor.
TEST(RawModuleDescriptors, DefaultValuesFromTheRanges) {
    TestApplication();
    const V d = CRawModuleValueContainer().DefaultData();
    struct SCase {
        int e;
        float expected;  // worked out by hand from the tables
    } cases[] = {
        {V::eWHITEBALANCE_TEMPERATURE, 4700.0f / 13500.0f},  // 0.348148
        {V::eDENOISE_QUALITY, 2.0f / 9.0f},                   // 0.222222
        {V::eWHITEBALANCE_RED, 1.0f},      {V::eWHITEBALANCE_GREEN, 1.0f},
        {V::eWHITEBALANCE_BLUE, 1.0f},     {V::eEXPOSE_WHITEPOINT, 1.0f},
        {V::eDETAIL_CLARITY_SHADOWS, 0.5f}, {V::eDETAIL_CLARITY, 0.25f},
        {V::eCOLOR_INTENSITY, 0.5f},       {V::eDISTORTION_ZOOM, 0.5f},
        {V::eCOLORBALANCE_CR, 0.5f},       {V::eEXPOSE_EV, 0.5f},
        {V::eCOLOR_HUE, 0.5f},             {V::eDISTORTION_ROTATE, 0.5f},
        {V::eDENOISE_NOISE, 0.0f},         {V::eFX_GRAIN, 0.0f},
        {V::eCOLORFILTER_PURPLE, 0.0f},    {V::eEXPOSE_BLACKPOINT, 0.0f},
    };
    for (const SCase& c : cases) EXPECT_NEAR(d.Value(c.e), c.expected, 1e-6f) << V::GetValueName(c.e).toStdString();
    // The same two fractions checked again as decimals.
    EXPECT_NEAR(d.Value(V::eWHITEBALANCE_TEMPERATURE), 0.348148f, 1e-6f);
    EXPECT_NEAR(d.Value(V::eDENOISE_QUALITY), 0.222222f, 1e-6f);
    // Auto-fit defaults to on and panorama mode to off.
    EXPECT_TRUE(d.Flag(V::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(d.Flag(V::ePANORAMA_MODE));
}

// ToStored maps a control value to (value - min) / (max - min), clamped to 0..1. For example,
// (5700 - 1000) / 13500 = 0.348148. An empty or inverted range gives 0. On -100..100, -300 gives
// -1, clamped to 0, and 250 gives 1.75, clamped to 1.
TEST(RawModuleDescriptors, RelativeValueRules) {
    using namespace RawModuleRelative;
    struct SCase {
        int minimum, maximum, value;
        float stored;
    } toStored[] = {{-100, 100, 0, 0.5f}, {1000, 14500, 5700, 4700.0f / 13500.0f}, {-100, 100, -300, 0.0f},
                    {-100, 100, 250, 1.0f}, {5, 5, 5, 0.0f}, {5, 5, 9, 0.0f}, {10, 0, 5, 0.0f}};
    for (const SCase& c : toStored) EXPECT_FLOAT_EQ(ToStored(c.minimum, c.maximum, c.value), c.stored);
    struct SBack {
        int minimum, maximum;
        float stored;
        int value;
    } toControl[] = {{-100, 100, 0.5f, 0},     {-100, 100, 0.5000001f, 0}, {-10, 10, 0.525f, 1},  // 0.5 rounds away
                     {-10, 10, 0.475f, -1},    {-100, 100, -0.5f, -100},  {-100, 100, 3.0f, 100},
                     {7, 7, 0.8f, 7},          {1000, 14500, 4700.0f / 13500.0f, 5700}};
    for (const SBack& c : toControl)
        EXPECT_EQ(ToControl(c.minimum, c.maximum, c.stored), c.value) << c.minimum << ".." << c.maximum << " " << c.stored;
}

TEST(RawModuleDescriptors, TextsAndStyles) {
    TestApplication();
    CRawModuleValueContainer c;
    const SRawModuleSliderDesc* quality = c.m_SliderDescs.Find(5);
    ASSERT_TRUE(quality);
    EXPECT_EQ(quality->strCaption, QString("Qualität"));
    EXPECT_EQ(quality->strRight, "hoch ");  // the trailing blank stays
    EXPECT_EQ(quality->iMinImageSize, 10);
    EXPECT_EQ(c.m_SliderDescs.Find(81)->strRight, "rechts ");
    EXPECT_EQ(c.m_SliderDescs.Find(0)->strToolTip, QString("tooltip Raw Adjust Window Weißabgleich Temperatur"));
    EXPECT_EQ(c.m_SliderDescs.Find(71)->strUnit, "'");
    EXPECT_EQ(c.m_SliderDescs.Find(0)->strUnit, "K");
    EXPECT_EQ(c.m_SliderDescs.Find(6)->strUnit, QString("‰"));
    EXPECT_EQ(c.m_SpinBoxDescs.At(2).strStyleSheet,
              "QSpinBox { border-style: solid; border-width: 2px; border-color: #3f3fdf; }");
    EXPECT_EQ(c.m_SpinBoxDescs.At(0).strStyleSheet,
              "QSpinBox { border-style: solid; border-width: 2px; border-color: #bf2f2f; }");
    EXPECT_EQ(c.m_CheckBoxDescs.At(1).strCaption, "360-Grad Panorama-Modus");
    // Minimum picture sizes by table: 500 for banding, soft contrast, the four clarity sliders.
    for (int item : {9, 32, 37, 38, 39, 40, 45, 86, 87}) EXPECT_EQ(c.m_SliderDescs.Find(item)->iMinImageSize, 500) << item;
    EXPECT_EQ(c.m_SliderDescs.Find(49)->iMinImageSize, 30);
    EXPECT_EQ(c.m_SliderDescs.Find(84)->iMinImageSize, 250);
}

// Checks the group layout tables: entry counts by kind, which items appear, sample positions,
// empty entries, group names and the preset helpers.
TEST(RawModuleGroupData, EntriesNamesAndPresets) {
    TestApplication();
    CRawModuleGroupData groups;
    // 159 entries = 102 controls + 32 separators + 25 headlines.
    EXPECT_EQ(groups.EntryCount(), 159);
    int controls = 0, separators = 0, headlines = 0;
    QSet<int> items;
    for (int g = 0; g < 11; ++g)
        for (const SRawModuleGroupEntry& e : groups.Entries(g)) {
            // Item 107 marks a separator and 108 a headline, whose text must be set.
            if (e.iId == 107) ++separators;
            else if (e.iId == 108) {
                ++headlines;
                EXPECT_FALSE(e.strText.isEmpty());
            } else {
                ++controls;
                items.insert(e.iId);
            }
        }
    EXPECT_EQ(controls, 102);
    EXPECT_EQ(separators, 32);
    EXPECT_EQ(headlines, 25);
    // Every item but the spin boxes 1..3 and the rotation slider 71, each in one place.
    EXPECT_EQ(items.size(), 102);
    for (int absent : {1, 2, 3, 71}) EXPECT_FALSE(items.contains(absent));
    // Layout order is not item order; the separators' heights and lines.
    EXPECT_EQ(groups.Entries(3)[10].iId, 32);
    EXPECT_EQ(groups.Entries(8)[4].iId, 70);
    // The second to last entry of group 8 is a separator 30 high with no line.
    const SRawModuleGroupEntry gap = groups.Entries(8)[groups.Entries(8).size() - 2];
    EXPECT_EQ(gap.iId, 107);
    EXPECT_EQ(gap.iNumber, 30);
    EXPECT_FALSE(gap.bFlag);
    // Group 10 holds a single entry.
    EXPECT_EQ(groups.Entries(10).size(), 1);
    // An index past a group's end gives an entry with id and number -1, no flag and no text.
    const SRawModuleGroupEntry empty = groups.Entry(7, 20);
    EXPECT_EQ(empty.iId, -1);
    EXPECT_EQ(empty.iNumber, -1);
    EXPECT_FALSE(empty.bFlag);
    EXPECT_TRUE(empty.strText.isEmpty());

    EXPECT_EQ(CRawModuleGroupData::GetGroupName(11), "___UNKNOWN___");
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(-1), "___UNKNOWN___");
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(3), "Belichtung");
    EXPECT_EQ(CRawModuleGroupData::GetGroupName(10), "Allgemein");
    EXPECT_EQ(CRawModuleGroupData::GetDefaultsText(), "Defaults");
    EXPECT_EQ(CRawModuleGroupData::GetUserText(), "User");
    // Adding to group 11 is ignored, so the count stays 159.
    groups.AddEntry(11, SRawModuleGroupEntry(5, QString()));
    EXPECT_EQ(groups.EntryCount(), 159);
    EXPECT_TRUE(groups.Presets(-1).isEmpty());
    for (int g = 0; g < 11; ++g) EXPECT_TRUE(groups.Presets(g).isEmpty());
    EXPECT_EQ(groups.PresetIds().size(), 16);
    // A plain int 17 does not read as a preset and gives 0, while a variant holding eUSER gives
    // 17.
    EXPECT_EQ(CRawModuleGroupData::PresetFromVariant(QVariant(17)), 0);
    EXPECT_EQ(CRawModuleGroupData::PresetFromVariant(QVariant::fromValue(CRawModuleGroupData::eUSER)), 17);
    EXPECT_EQ(SRawModuleGroupPreset().strName, "Unnamed");
}
