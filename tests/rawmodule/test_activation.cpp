// Activation for the picture being developed: controls with a minimum picture size are active
// only from that size on (shorter side, equality included), inactive ones stay hidden and are
// skipped in settings files, headlines without active controls hide, groups without active
// controls lose their selector button.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "RawModuleTestSupport.h"
#include "raw/module/RawModuleContent.h"

using V = SRawModuleData;
using CM = CRawModuleContentManagement;

namespace {
// Items built by the controls area: all 106, the 98 sliders, the 3 colour spin boxes, the two
// check boxes and the three custom controls.
constexpr int kBuiltItems = 106;

int CountSlidersWithMinimum(CRawModuleControls& c, int lowest) {
    int n = 0;
    for (CRawModuleSlider* s : c.m_Sliders) n += s->m_Desc.iMinImageSize >= lowest ? 1 : 0;
    return n;
}
}  // namespace

TEST(RawModuleActivation, PictureSizesDecideTheActiveControls) {
    struct SCase {
        const char* what;
        std::optional<QSize> size;
        bool banding;       // minimum 500
        bool fog;           // minimum 250
        bool aberration;    // minimum 30
        bool groupDetailHeadline;  // "Details": clarity sliders, all 500
    } cases[] = {
        {"400 x 300", QSize(400, 300), false, true, true, false},
        {"300 x 400 (shorter side)", QSize(300, 400), false, true, true, false},
        {"500 x 500", QSize(500, 500), true, true, true, true},
        {"97 x 61", QSize(97, 61), false, false, true, false},
        {"no series", std::nullopt, false, false, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SRawModuleFixture f(QSize(97, 61));
        f.series = c.size ? std::optional(SRawModuleSeriesFacts{1, *c.size}) : std::nullopt;
        f.Controls().ActivateContent();
        EXPECT_EQ(CM::m_AvailableItems.Count(), kBuiltItems);
        EXPECT_EQ(CM::m_ActiveFloatValues.Contains(V::eDENOISE_BANDING), c.banding);
        EXPECT_EQ(CM::m_ActiveFloatValues.Contains(V::eEXPOSE_SOFTCONTRAST), c.banding);
        EXPECT_EQ(CM::m_ActiveFloatValues.Contains(V::eDETAIL_CLARITY), c.banding);
        EXPECT_EQ(CM::m_ActiveFloatValues.Contains(V::eFX_FOG), c.fog);
        EXPECT_EQ(CM::m_ActiveFloatValues.Contains(V::eCOLOR_ABERRATION), c.aberration);
        EXPECT_TRUE(CM::m_ActiveFloatValues.Contains(V::eEXPOSE_EV));  // no minimum
        EXPECT_TRUE(CM::m_ActiveBoolValues.Contains(V::ePANORAMA_MODE));
        EXPECT_EQ(f.Control(37)->m_bActive, c.banding);
        // The headline "Details" stands above the four clarity sliders only.
        CRawModuleLayoutControlHeadline* details = f.Controls().m_Headlines[0];
        for (auto* h : f.Controls().m_Headlines)
            if (h->m_Desc.strText == "Details") details = h;
        EXPECT_EQ(details->m_bActive, c.groupDetailHeadline);
        if (!c.size) {
            // Without a series exactly the controls without a positive minimum are active.
            const int positive = CountSlidersWithMinimum(f.Controls(), 1);
            EXPECT_EQ(CM::m_ActiveItems.Count(), kBuiltItems - positive);
        }
    }
}

TEST(RawModuleActivation, TwiceAddsNoDuplicates) {
    SRawModuleFixture f(QSize(400, 300));
    f.Controls().ActivateContent();
    const QVector<int> items = CM::m_ActiveItems.Values(), floats = CM::m_ActiveFloatValues.Values(),
                       groups = CM::m_ActiveGroups.Values();
    f.Controls().UpdateContent();
    f.Controls().UpdateContent();
    EXPECT_EQ(CM::m_ActiveItems.Values(), items);
    EXPECT_EQ(CM::m_ActiveFloatValues.Values(), floats);
    EXPECT_EQ(CM::m_ActiveGroups.Values(), groups);
    EXPECT_EQ(QSet<int>(items.begin(), items.end()).size(), items.size());
    EXPECT_EQ(CM::m_AvailableGroups.Count(), 11);
}

// Inactive values are skipped when written: a profile written for 400 x 300 holds no banding.
TEST(RawModuleActivation, InactiveValuesAreNotWritten) {
    SRawModuleFixture f(QSize(400, 300));
    f.Controls().ActivateContent();
    QTemporaryDir dir;
    QSettings ini(dir.path() + "/profile.ini", QSettings::IniFormat);
    for (int e = 0; e < V::eFLOAT_COUNT; ++e) RawModuleSettings::WriteFloat(f.Current(), e, ini);
    ini.sync();
    EXPECT_FALSE(ini.contains("Param/eDENOISE_BANDING"));
    EXPECT_FALSE(ini.contains("Param/eDETAIL_CLARITY"));
    EXPECT_TRUE(ini.contains("Param/eFX_FOG"));
    EXPECT_EQ(ini.allKeys().size(), CM::m_ActiveFloatValues.Count());
    // Read back for the same picture: the banding value is the default's even though the file
    // is changed by hand to hold one.
    ini.setValue("Param/eDENOISE_BANDING", 0.9f);
    V read;
    RawModuleSettings::ReadFloat(read, V::eDENOISE_BANDING, ini, f.dialog->m_DefaultData);
    EXPECT_EQ(read.Value(V::eDENOISE_BANDING), 0.0f);
}

// Shown on a small picture: inactive controls and their headline stay hidden in an open group,
// groups without active controls have hidden selector buttons and are not shown.
TEST(RawModuleActivation, HiddenControlsStayHidden) {
    SRawModuleFixture f(QSize(400, 300));
    f.Open();
    CRawModuleGroup* detail = f.Controls().m_pGroups[4];
    detail->SetOpened(true);
    EXPECT_FALSE(f.Control(37)->ControlWidget()->isVisible());   // clarity, 500
    EXPECT_TRUE(f.Control(41)->ControlWidget()->isVisible());    // micro detail, 50
    // "Details" and "Weiche Details" stand above sliders of minimum 500 only.
    for (auto* h : f.Controls().m_Headlines) {
        if (h->m_iGroup == 4) {
            EXPECT_EQ(h->isVisible(), h->m_Desc.strText == "Mikrodetails") << h->m_Desc.strText.toStdString();
        }
    }
    // A control becoming active shows at the next request.
    f.Control(37)->m_bActive = true;
    detail->SetOpened(false);
    detail->SetOpened(true);
    EXPECT_TRUE(f.Control(37)->ControlWidget()->isVisible());

    SRawModuleFixture none(QSize(10, 10));  // only minimums up to 10 and none
    none.Open();
    const auto button = [&](int group) {
        for (CRawModuleGroupButton* b : none.dialog->m_pSelector->m_Buttons)
            if (b->m_iGroup == group) return b;
        return static_cast<CRawModuleGroupButton*>(nullptr);
    };
    // Group 4 (Detail) has minimums 50 and 500 only: no active control, its button hides.
    EXPECT_FALSE(CM::m_ActiveGroups.Contains(4));
    EXPECT_FALSE(button(4)->isVisible());
    EXPECT_FALSE(none.Controls().m_pGroups[4]->isVisible());
    EXPECT_TRUE(button(3)->isVisible());
    EXPECT_TRUE(button(-1)->isVisible());
    EXPECT_EQ(none.dialog->m_pSelector->m_Buttons.size(), 12);
}
