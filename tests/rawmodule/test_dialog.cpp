// The dialog: its size from the screen, Show without a series, the apply button against the
// defaults, the update flags, and what accepting and closing hand onward.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "RawModuleTestSupport.h"

using V = SRawModuleData;

TEST(RawModuleDialog, SizeIsNineTenthsOfTheScreen) {
    struct SCase {
        QRect screen;
        QSize expected;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), QSize(1727, 971)},  // 1727.99..., 971.99... truncated
        {QRect(1920, 0, 2560, 1440), QSize(2303, 1295)},
        {QRect(0, 0, 800, 600), QSize(719, 539)},
    };
    for (const SCase& c : cases) EXPECT_EQ(CRawModule::DialogSize(c.screen), c.expected);
    SRawModuleFixture f;
    const QSize expected = CRawModule::DialogSize(QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(f.dialog->size(), expected);
    EXPECT_EQ(f.dialog->minimumSize(), expected);
    EXPECT_EQ(f.dialog->maximumSize(), expected);
    EXPECT_EQ(f.dialog->windowTitle(), "Raw Adjust Window");
    EXPECT_EQ(RawModuleInstance(), f.dialog.get());
}

TEST(RawModuleDialog, ShowWithoutSeriesReturnsAtOnce) {
    for (const std::optional<SRawModuleSeriesFacts>& series :
         {std::optional<SRawModuleSeriesFacts>(), std::optional(SRawModuleSeriesFacts{0, QSize(97, 61)})}) {
        SRawModuleFixture f;
        f.series = series;
        const V before = f.Current();
        QSignalSpy spy(f.dialog.get(), &CRawModule::SigApply);
        bool shown = false;
        QTimer watch;  // closes a dialog that should not have opened
        QObject::connect(&watch, &QTimer::timeout, f.dialog.get(), [&] {
            if (f.dialog->isVisible()) shown = true, f.dialog->reject();
        });
        watch.start(0);
        f.dialog->Show();
        EXPECT_FALSE(shown);
        EXPECT_EQ(spy.size(), 0);
        EXPECT_TRUE(f.Current().IsEqual(before));
    }
}

// Enabled exactly when the values differ from the defaults; OnUpdate(0) recalculates nothing.
TEST(RawModuleDialog, ApplyButtonAndUpdateFlags) {
    SRawModuleFixture f;
    f.Open();
    QPushButton* apply = f.dialog->m_pLowerControls->m_pApplyButton;
    EXPECT_FALSE(apply->isEnabled());
    const int previews = f.dialog->m_iPreviewRequests, thumbs = f.dialog->m_iThumbnailRequests;
    f.Control<CRawModuleSlider>(88)->SetValue(30, false);  // Gauss blur
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_EQ(f.dialog->m_iPreviewRequests, previews + 1);
    EXPECT_EQ(f.dialog->m_iThumbnailRequests, thumbs + 1);
    f.Current().Set(V::eFX_GAUSS_BLUR, 0.0f);
    f.Controls().m_bDataChangedByControl = true;
    f.dialog->OnUpdate(0);
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_FALSE(f.Controls().m_bDataChangedByControl);
    EXPECT_EQ(f.dialog->m_iPreviewRequests, previews + 1);
    EXPECT_EQ(f.dialog->m_iThumbnailRequests, thumbs + 1);
    EXPECT_EQ(f.Control<CRawModuleSlider>(88)->GetValue(), 30);  // no refresh without bit 2
    // A check box away from its default counts as well; so does the reset to defaults.
    f.Control<CRawModuleCheckBox>(97)->setChecked(true);
    EXPECT_TRUE(f.Current().Flag(V::ePANORAMA_MODE));
    EXPECT_TRUE(apply->isEnabled());
    f.answers = {false};
    f.dialog->OnResetToDefaults();
    EXPECT_TRUE(apply->isEnabled());
    f.Current().strName = "Profil";
    f.dialog->OnResetToDefaults();
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_FALSE(f.Control<CRawModuleCheckBox>(97)->isChecked());
    EXPECT_EQ(f.Current().strName, "Profil");  // the header stays
}

// "Anwenden" hands one copy of the values onward after the dialog closed; "Schließen" and
// Escape hand nothing; the values survive to the next showing.
TEST(RawModuleDialog, AcceptHandsTheValuesOnwardRejectNothing) {
    SRawModuleFixture f;
    std::vector<V> received;
    QObject::connect(f.dialog.get(), &CRawModule::SigApply, [&](const V& values) { received.push_back(values); });
    const auto during = [&](std::function<void()> action) {
        QTimer::singleShot(0, f.dialog.get(), [&, action] {
            if (f.dialog->isVisible()) action();
            else f.dialog->reject();
        });
        f.dialog->Show();
    };
    during([&] {
        f.Control<CRawModuleSlider>(24)->SetValue(1, false);  // EV +1
        QTest::mouseClick(f.dialog->m_pLowerControls->m_pApplyButton, Qt::LeftButton);
    });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FLOAT_EQ(received[0].Value(V::eEXPOSE_EV), 0.55f);
    V expected = f.dialog->m_DefaultData;
    expected.Set(V::eEXPOSE_EV, 0.55f);
    EXPECT_TRUE(received[0].IsEqual(expected));
    EXPECT_EQ(received[0].m_fLead2, 0.05f);

    during([&] {
        EXPECT_EQ(f.Control<CRawModuleSlider>(24)->GetValue(), 1);  // kept
        EXPECT_TRUE(f.dialog->m_pSelector->m_Buttons[4]->styleSheet().contains("border"));  // group 3 framed
        f.Control<CRawModuleSlider>(24)->SetValue(2, false);
        QTest::mouseClick(f.dialog->m_pLowerControls->m_pCloseButton, Qt::LeftButton);
    });
    during([&] { QTest::keyClick(f.dialog.get(), Qt::Key_Escape); });
    f.dialog->m_bBusy = true;
    during([&] {
        f.dialog->reject();  // refused while busy
        EXPECT_TRUE(f.dialog->isVisible());
        f.dialog->m_bBusy = false;
        f.dialog->reject();
    });
    EXPECT_EQ(received.size(), 1u);
}
