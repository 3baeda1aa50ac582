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

// Under the German and French translations no widget of the window shows a tooltip key, and the
// exposure slider explains itself in the language.
TEST(RawModuleTranslation, TooltipsAreSentencesNotKeys) {
    TestApplication();
    const struct {
        const char* lang;
        const char* evTip;  // part of the "EV" slider's tooltip
        const char* apply;
    } cases[] = {{"de_DE", "Blendenstufen", "Anwenden"}, {"fr_FR", "diaphragmes", "Appliquer"}};
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(QUIETRA_APP_DIR) + "/translations/zyrvantix_" + c.lang + ".qm"));
        QCoreApplication::installTranslator(&translator);
        {
            SRawModuleFixture f;
            EXPECT_TRUE(f.Control<CRawModuleSlider>(24)->toolTip().contains(c.evTip)) << c.lang;
            EXPECT_EQ(f.dialog->m_pLowerControls->m_pApplyButton->text(), c.apply);
            int tips = 0;
            for (QWidget* w : f.dialog->findChildren<QWidget*>()) {
                if (w->toolTip().isEmpty()) continue;
                ++tips;
                EXPECT_FALSE(w->toolTip().contains("tooltip ")) << c.lang << ": " << w->toolTip().toStdString();
            }
            EXPECT_GT(tips, 100) << c.lang;  // 97 sliders, the check boxes and the bars
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
#endif

#ifdef QUIETRA_SOURCE_DIR
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

using SText = QPair<QString, QString>;  // context, source

// Every text the window's sources mark for translation: translate("CRawModule...", "...")
// and QT_TRANSLATE_NOOP("CRawModule...", "...").
QSet<SText> WindowSourceTexts() {
    QSet<SText> texts;
    static const QRegularExpression marked(
        R"re((?:QT_TRANSLATE_NOOP|translate)\(\s*"(CRawModule\w*)",\s*"((?:[^"\\]|\\.)*)")re");
    const QDir dir(QString(QUIETRA_SOURCE_DIR) + "/raw/module");
    for (const QString& name : dir.entryList({"*.cpp", "*.h"}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString code = QString::fromUtf8(file.readAll());
        for (auto it = marked.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            texts.insert({m.captured(1), m.captured(2).replace("\\\"", "\"")});
        }
    }
    return texts;
}

// The finished translations of one .ts file: unfinished, vanished or empty entries are left
// out, and so is a tooltip whose translation is still its key.
QMap<SText, QString> FinishedTranslations(const QString& path) {
    QMap<SText, QString> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") context = xml.readElementText();
            else if (xml.name() == u"message") { source.clear(); translation.clear(); finished = true; }
            else if (xml.name() == u"source") source = xml.readElementText();
            else if (xml.name() == u"translation") {
                finished = xml.attributes().value("type").isEmpty();
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (finished && !translation.isEmpty() && !translation.startsWith("tooltip "))
                out.insert({context, source}, translation);
        }
    }
    return out;
}

}  // namespace

// Each text of the window has a finished translation in the German, English and French files;
// the test names every one missing.
TEST(RawModuleTranslation, EveryTextTranslatedInAllLanguages) {
    const QSet<SText> texts = WindowSourceTexts();
    ASSERT_GT(texts.size(), 250);  // 98 sliders with caption, ends and tooltip, and the bars
    for (const char* lang : {"de_DE", "en_GB", "fr_FR"}) {
        const auto done = FinishedTranslations(QString(QUIETRA_SOURCE_DIR) + "/app/translations/zyrvantix_" +
                                               lang + ".ts");
        QStringList missing;
        for (const SText& t : texts)
            if (!done.contains(t)) missing << t.first + ": " + t.second;
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << lang << " lacks " << missing.size() << ":\n"
                                       << missing.join('\n').toStdString();
        // Worked examples: a tooltip is a sentence, and the French file speaks French.
        if (QString(lang) == "de_DE")
            EXPECT_TRUE(done.value({"CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung EV"})
                            .contains("Blendenstufen"));
        if (QString(lang) == "fr_FR")
            EXPECT_EQ(done.value({"CRawModuleLowerControls", "Anwenden"}), "Appliquer");
    }
}
#endif
