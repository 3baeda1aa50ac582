// The controls area against the module's values: a released control writes and asks for one
// update, a refresh writes nothing; group selection, changed marks, default buttons, group
// resets, the exact group comparison and the group preset selectors.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "RawModuleTestSupport.h"
#include "raw/module/RawModuleContent.h"
#include "raw/module/RawModuleCustomControls.h"

using V = SRawModuleData;
using CM = CRawModuleContentManagement;
using G = CRawModuleGroupData;

namespace {
CRawModuleGroupButton* SelectorButton(SRawModuleFixture& f, int group) {
    for (CRawModuleGroupButton* b : f.dialog->m_pSelector->m_Buttons)
        if (b->m_iGroup == group) return b;
    return nullptr;
}
GUI::CComboBox* PresetBox(SRawModuleFixture& f, int group) {
    for (GUI::CComboBox* b : f.Controls().m_GroupPresetBoxes)
        if (b->Tag() == group) return b;
    return nullptr;
}
}  // namespace

// "EV" (-10..10): moving to 1 and releasing stores (1 + 10) / 20 = 0.55 and asks for 7 once.
TEST(RawModuleControls, ReleasedSliderWritesOnceRefreshWritesNothing) {
    SRawModuleFixture f;
    f.Open();
    QSignalSpy spy(&f.Controls(), &CRawModuleControls::SigUpdate);
    auto* ev = f.Control<CRawModuleSlider>(24);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->GetValue(), 0);  // the refresh on showing took the default 0.5
    ev->SetValue(1, false);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toUInt(), 7u);
    EXPECT_FLOAT_EQ(f.Current().Value(V::eEXPOSE_EV), 0.55f);
    // Every other value kept its default.
    V expected = f.dialog->m_DefaultData;
    expected.Set(V::eEXPOSE_EV, 0.55f);
    EXPECT_TRUE(f.Current().IsEqual(expected));
    EXPECT_FALSE(f.Controls().m_bDataChangedByControl);  // cleared by the refresh that followed
    f.dialog->OnUpdate(7);
    f.Controls().OnControlUpdated();
    EXPECT_EQ(spy.size(), 1);
}

// On -100..100 a stored 0.5000001 shows as 0 and is not written back as 0.5.
TEST(RawModuleControls, NearlyEqualStoredValueStaysUnwritten) {
    SRawModuleFixture f;
    f.Open();
    f.Current().Set(V::eCOLORBALANCE_CR, 0.5000001f);
    f.Controls().UpdateControls(true);
    EXPECT_EQ(f.Control<CRawModuleSlider>(13)->GetValue(), 0);
    QSignalSpy spy(&f.Controls(), &CRawModuleControls::SigUpdate);
    f.Controls().OnControlUpdated();
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(f.Current().Value(V::eCOLORBALANCE_CR), 0.5000001f);
    // A refresh before showing changes no control.
    SRawModuleFixture hidden;
    hidden.Current().Set(V::eEXPOSE_EV, 1.0f);
    hidden.Controls().UpdateControls(true);
    EXPECT_EQ(hidden.Control<CRawModuleSlider>(24)->GetValue(), -10);
}

TEST(RawModuleControls, GroupSelection) {
    SRawModuleFixture f;
    f.Open();
    f.Controls().OnGroupSelected(3);
    for (int g = 0; g < 11; ++g) {
        EXPECT_EQ(f.Controls().m_pGroups[g]->isVisible(), g == 3) << g;
        EXPECT_FALSE(f.Controls().m_pGroupSpacers[g]->isVisible()) << g;
        EXPECT_FALSE(f.Controls().m_pGroups[g]->IsCollapsible()) << g;
    }
    EXPECT_TRUE(f.Controls().m_pGroups[3]->IsOpened());
    EXPECT_TRUE(f.Control(24)->ControlWidget()->isVisible());
    // Back to all groups: active groups shown and collapsible, exactly the changed ones open.
    f.Current().Set(V::eFX_SEPIA, 0.4f);
    f.Controls().OnGroupSelected(-2);
    for (int g = 0; g < 11; ++g) {
        const bool active = CM::m_ActiveGroups.Contains(g);
        EXPECT_EQ(f.Controls().m_pGroups[g]->isVisible(), active) << g;
        EXPECT_EQ(f.Controls().m_pGroups[g]->IsCollapsible(), active) << g;
        if (active) {
            EXPECT_EQ(f.Controls().m_pGroups[g]->IsOpened(), g == 9) << g;
        }
    }
}

// Marks, default buttons and selector frames follow the values; the group defaults button asks
// and, on yes, brings the group back; group 0 brings the temperature back to 5700 K.
TEST(RawModuleControls, MarksDefaultButtonsAndGroupResets) {
    SRawModuleFixture f;
    f.Open();
    for (GUI::CPushButton* b : f.Controls().m_GroupDefaultButtons) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(f.Controls().m_GroupDefaultButtons.size(), 10);  // groups 0..9, not 10
    EXPECT_EQ(f.Controls().m_GroupPresetBoxes.size(), 10);
    auto* palette = f.Control<CRawModuleSlider>(60);
    palette->SetValue(40, false);  // ePALETTE_RED, group 7
    EXPECT_TRUE(f.Controls().m_pGroups[7]->IsChanged());
    EXPECT_EQ(f.Controls().m_pGroups[7]->ArrowName().endsWith("_Changed"), true);
    EXPECT_FALSE(f.Controls().m_pGroups[6]->IsChanged());
    EXPECT_TRUE(f.Controls().m_GroupDefaultButtons[7]->isEnabled());
    EXPECT_FALSE(f.Controls().m_GroupDefaultButtons[6]->isEnabled());
    EXPECT_TRUE(SelectorButton(f, 7)->styleSheet().contains("border: 2px solid"));
    EXPECT_TRUE(SelectorButton(f, 6)->styleSheet().isEmpty());
    EXPECT_TRUE(SelectorButton(f, -1)->styleSheet().isEmpty());

    // "Nein" keeps the value; "Ja" resets the group.
    f.answers = {false};
    QTest::mouseClick(f.Controls().m_GroupDefaultButtons[7], Qt::LeftButton);
    EXPECT_FLOAT_EQ(f.Current().Value(V::ePALETTE_RED), 0.7f);  // (40 + 100) / 200
    ASSERT_EQ(f.questions.size(), 1);
    EXPECT_EQ(f.questions[0], QString("Bereich zurücksetzen"));
    QTest::mouseClick(f.Controls().m_GroupDefaultButtons[7], Qt::LeftButton);
    EXPECT_FLOAT_EQ(f.Current().Value(V::ePALETTE_RED), 0.5f);
    EXPECT_EQ(palette->GetValue(), 0);
    EXPECT_FALSE(f.Controls().m_pGroups[7]->IsChanged());
    EXPECT_TRUE(SelectorButton(f, 7)->styleSheet().isEmpty());
    EXPECT_FALSE(f.Controls().m_GroupDefaultButtons[7]->isEnabled());

    auto* temperature = f.Control<CRawModuleSlider>(0);
    temperature->SetValue(9000, false);
    EXPECT_TRUE(f.Controls().m_pGroups[0]->IsChanged());
    EXPECT_TRUE(f.Controls().SetGroupDefaults(0));
    f.dialog->OnUpdate(7);
    EXPECT_EQ(temperature->GetValue(), 5700);
    EXPECT_NEAR(f.Current().Value(V::eWHITEBALANCE_TEMPERATURE), 0.348148f, 1e-6f);
    // Equal sets: nothing copied, false.
    EXPECT_FALSE(f.Controls().SetGroupDefaults(0));
    EXPECT_FALSE(f.Controls().SetGroupData(11, f.Current(), f.dialog->m_DefaultData, false));
}

// The group comparison is exact, unlike the comparison of whole sets.
TEST(RawModuleControls, IsGroupEqualIsExact) {
    SRawModuleFixture f;
    V other = f.Current();
    other.Set(V::eEXPOSE_GAMMA, other.Value(V::eEXPOSE_GAMMA) + 1e-7f);
    EXPECT_TRUE(f.Current().IsEqual(other));
    EXPECT_FALSE(f.Controls().IsGroupEqual(3, other));
    EXPECT_TRUE(f.Controls().IsGroupEqual(2, other));
    other = f.Current();
    other.Set(V::eEXPOSE_GAMMA, 1.7f);
    f.Current().Set(V::eEXPOSE_GAMMA, 1.0f);
    EXPECT_TRUE(f.Controls().IsGroupEqual(3, other));  // both clamp to 1
    other.SetFlag(V::eDISTORTION_AUTOFIT, !other.Flag(V::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(f.Controls().IsGroupEqual(8, other));
    EXPECT_FALSE(f.Controls().IsGroupEqual(-1, f.Current()));
    EXPECT_FALSE(f.Controls().IsGroupEqual(11, f.Current()));
}

TEST(RawModuleControls, PresetSelectorsShowDefaultsOrUser) {
    SRawModuleFixture f;
    f.Open();
    for (int g = 0; g < 10; ++g) {
        GUI::CComboBox* box = PresetBox(f, g);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->count(), 2);
        EXPECT_EQ(box->currentText(), "Defaults") << g;
        EXPECT_TRUE(box->toolTip().contains("tooltip Raw Adjust Window No Presets Available"));
    }
    EXPECT_EQ(PresetBox(f, 10), nullptr);
    f.Control<CRawModuleSlider>(93)->SetValue(20, false);  // eFX_ND_TOP, group 9
    EXPECT_EQ(PresetBox(f, 9)->currentText(), "User");
    EXPECT_EQ(f.Controls().m_iGroupPresets[9], G::eUSER);
    EXPECT_EQ(PresetBox(f, 8)->currentText(), "Defaults");
}

// Injected presets: the first matching preset wins; picking a preset over own values asks,
// and "Nein" keeps the values.
TEST(RawModuleControls, InjectedPresets) {
    SRawModuleFixture f;
    QVector<SRawModuleGroupPreset>& presets = *f.dialog->m_pGroupData->MutablePresets(3);
    SRawModuleGroupPreset bright, same, dark;
    bright.strName = "Hell";
    bright.Data = f.dialog->m_DefaultData;
    bright.Data.Set(V::eEXPOSE_EV, 0.6f);  // EV +2
    same = bright;
    same.strName = "Auch hell";
    dark.strName = "Dunkel";
    dark.Data = f.dialog->m_DefaultData;
    dark.Data.Set(V::eEXPOSE_EV, 0.4f);
    presets = {bright, same, dark};
    // A fresh controls area takes the presets into its selectors.
    SRawModuleContext context;
    context.values = f.dialog->m_pValueContainer;
    context.groups = f.dialog->m_pGroupData;
    context.current = &f.Current();
    context.defaults = &f.dialog->m_DefaultData;
    context.seriesSize = [] { return std::optional<QSize>(QSize(97, 61)); };
    QStringList asked;
    std::deque<bool> answers;
    context.ask = [&](QWidget*, const QString& title, const QString&) {
        asked << title;
        const bool a = answers.empty() || answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    };
    CRawModuleControls controls(nullptr, context);
    QObject::connect(&controls, &CRawModuleControls::SigUpdate, &controls,
                     [&](quint32 flags) { controls.UpdateControls(flags & 4); });
    controls.show();
    GUI::CComboBox* box = nullptr;
    for (GUI::CComboBox* b : controls.m_GroupPresetBoxes)
        if (b->Tag() == 3) box = b;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->count(), 6);  // Defaults, User, separator, three presets
    EXPECT_TRUE(box->toolTip().contains("tooltip Raw Adjust Window List Of Section Presets"));

    f.Current().Set(V::eEXPOSE_EV, 0.6f);
    controls.UpdateControls(true);
    EXPECT_EQ(box->currentText(), "Hell");  // not "Auch hell"
    EXPECT_EQ(controls.m_iGroupPresets[3], 0);

    // Own values, then "Dunkel" picked from the list: asked, "Nein" keeps EV +1.
    f.Current().Set(V::eEXPOSE_EV, 0.55f);
    controls.UpdateControls(true);
    EXPECT_EQ(box->currentText(), "User");
    answers = {false};
    box->setCurrentIndex(5);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QString("Bereich Eigene Einstellungen überschreiben"));
    EXPECT_FLOAT_EQ(f.Current().Value(V::eEXPOSE_EV), 0.55f);
    EXPECT_EQ(box->currentText(), "User");
    // "Ja" takes the preset's values of the group.
    box->setCurrentIndex(5);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_FLOAT_EQ(f.Current().Value(V::eEXPOSE_EV), 0.4f);
    EXPECT_EQ(box->currentText(), "Dunkel");
}

// Widgets built from their descriptors: separator heights (a line adds 7), consecutive control
// numbers, tooltips, the default mark at the descriptor default and the double-click value
// from the values.
TEST(RawModuleControls, WidgetsFromDescriptors) {
    SRawModuleFixture f;
    f.Open();
    CRawModuleControls& c = f.Controls();
    ASSERT_EQ(c.m_Seperators.size(), 32);
    ASSERT_EQ(c.m_Headlines.size(), 25);
    EXPECT_EQ(c.m_Sliders.size(), 98);  // the rotation slider inside its picker too
    EXPECT_EQ(c.m_CheckBoxes.size(), 2);
    for (auto* s : c.m_Seperators)
        EXPECT_EQ(s->height(), s->m_Desc.iHeight + (s->m_Desc.bDividingLine ? 7 : 0));
    const CRawModuleLayoutControlSeperator* gap = nullptr;  // group 8's last: the gap before auto-fit
    for (auto* s : c.m_Seperators)
        if (s->m_iGroup == 8) gap = s;
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->m_Desc.iHeight, 30);
    EXPECT_FALSE(gap->m_Desc.bDividingLine);
    EXPECT_EQ(gap->height(), 30);
    // Control numbers run on across kinds in construction order.
    for (int i = 1; i < c.m_Sliders.size(); ++i)
        EXPECT_GT(c.m_Sliders[i]->m_iControlId, c.m_Sliders[i - 1]->m_iControlId);
    EXPECT_EQ(c.GetControlById(c.m_Sliders[0]->m_iControlId), c.m_Sliders[0]);
    EXPECT_NE(dynamic_cast<CRawModuleColorPicker*>(c.GetControl(4)), nullptr);
    auto* temperature = f.Control<CRawModuleSlider>(0);
    EXPECT_EQ(temperature->toolTip(), QString("<H4><p>tooltip Raw Adjust Window Weißabgleich Temperatur</p></H4><p></p>"));
    EXPECT_TRUE(temperature->IsAtReference());
    temperature->SetValue(5800, true);
    EXPECT_FALSE(temperature->IsAtReference());
    EXPECT_EQ(temperature->Slider()->DefaultValue(), 5700);  // double-click value from the values
    auto* autofit = f.Control<CRawModuleCheckBox>(83);
    EXPECT_EQ(autofit->text(), "Automatisch einpassen");
    EXPECT_TRUE(autofit->isChecked());
    EXPECT_TRUE(autofit->IsAtReference());
}
