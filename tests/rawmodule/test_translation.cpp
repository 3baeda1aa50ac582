// The dialog under the English translation: group names, headlines, captions, end texts and
// buttons are English, no German source text and no tooltip key is left on the visible labels.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTranslator>

#include "RawModuleTestSupport.h"

#ifdef QUIETRA_APP_DIR
TEST(RawModuleTranslation, EnglishTexts) {
    TestApplication();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString(QUIETRA_APP_DIR) + "/translations/zyrvantix_en_GB.qm"));
    QCoreApplication::installTranslator(&translator);
    {
        SRawModuleFixture f;
        EXPECT_EQ(f.dialog->windowTitle(), "Raw Adjust Window");
        EXPECT_EQ(f.dialog->m_pLowerControls->m_pApplyButton->text(), "Apply");
        EXPECT_EQ(f.dialog->m_pLowerControls->m_pCloseButton->text(), "Close");
        EXPECT_EQ(CRawModuleGroupData::GetGroupName(3), "Exposure");
        EXPECT_EQ(CRawModuleGroupData::GetGroupName(1), "Denoise / Sharpen");
        auto* temperature = f.Control<CRawModuleSlider>(0);
        EXPECT_EQ(temperature->m_Desc.strCaption, "Temperature");
        EXPECT_EQ(temperature->m_Desc.strLeft, "cold");
        EXPECT_EQ(f.Control<CRawModuleSlider>(5)->m_Desc.strRight, "high");
        EXPECT_EQ(f.Control<CRawModuleCheckBox>(83)->text(), "Fit automatically");
        // Every label of the controls area: no German umlaut words of the tables remain.
        for (QLabel* label : f.Controls().findChildren<QLabel*>()) {
            const QString text = label->text();
            EXPECT_FALSE(text.contains("tooltip")) << text.toStdString();
            for (const char* german : {"Schatten", "Lichter", "Qualität", "Weiß", "gering", "stark", "Verlauf"})
                EXPECT_FALSE(text.contains(QString::fromUtf8(german))) << text.toStdString();
        }
    }
    QCoreApplication::removeTranslator(&translator);
}
#endif
