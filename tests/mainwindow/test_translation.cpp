/*
 * Checks that the main window's menu bar titles and two command texts show in English and French
 * once that locale's translation file is installed, and that the four-picture warning is
 * translated but keeps its number. Each locale gets a fresh fixture, with the translator installed
 * before the window is made and removed only after the window is destroyed.
 */
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"

// The German source texts reach the user through the program's translations.
TEST(MainWindowTranslation, MenusAndCommandsInEnglishAndFrench) {
    struct Case { const char* locale; QStringList bar; const char* load; const char* save; };
    const Case cases[] = {
        {"en_GB", {"File", "Edit", "View", "Extras", "Add-ons", "Information"},
         "Load single picture...", "Save result picture..."},
        {"fr_FR", {"Fichier", "Édition", "Affichage", "Outils", "Modules", "Information"},
         "Charger une image...", "Enregistrer l'image résultat..."},
    };
    for (const Case& c : cases) {
        SWindowFixture f;
        QTranslator translator;
        // The locale goes into the file name, e.g. "zyrvantix_en_GB"; the translator has to be in
        // place before Make() so the texts are translated as the window is built.
        ASSERT_TRUE(translator.load(QStringLiteral("zyrvantix_%1").arg(c.locale),
                                    QStringLiteral(QUIETRA_APP_DIR "/translations")))
            << c.locale;
        QCoreApplication::installTranslator(&translator);
        ZyrMainWindow& w = f.Make();
        QStringList bar;
        for (const QAction* a : w.menuBar()->actions()) bar << a->text();
        EXPECT_EQ(bar, c.bar) << c.locale;
        EXPECT_EQ(w.Action("loadImageAct")->text(), QString::fromUtf8(c.load));
        EXPECT_EQ(w.Action("saveResultImageAct")->text(), QString::fromUtf8(c.save));
        // The four-picture warning, translated, with its number.
        f.prompts.answers = {0};
        // Four paths, one more than the three the message names, bring up the warning.
        w.loadExposureLatitude({"/nonexistent/1.png", "/nonexistent/2.png", "/nonexistent/3.png",
                                "/nonexistent/4.png"},
                               true);
        WaitIdle(w);
        ASSERT_GE(f.prompts.log.size(), 1u);
        EXPECT_TRUE(f.prompts.log[0].text.contains('3')) << f.prompts.log[0].text.toStdString();
        // A text that differs from the German source text shows that the translation was used.
        EXPECT_NE(f.prompts.log[0].text, "Es können maximal 3 Bilder geladen werden.");
        // The window goes first, while the translator is still installed and before it leaves
        // scope.
        f.window.reset();
        QCoreApplication::removeTranslator(&translator);
    }
}
