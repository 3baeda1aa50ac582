// Every text of the information windows has its German, English and French translation: the
// pages and windows built under each translation show no translation key, and the English and
// French ones no German label.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

#include "InfoTestSupport.h"
#include "app/Shortcuts.h"
#include "info/InfoWindows.h"
#include "info/Statistic.h"

#ifdef QUIETRA_APP_DIR
namespace {

// A registry holding one sequence for every listed action, so every label is on the page.
void FillRegistry(CShortcutRegistry& registry) {
    for (const Info::SShortcutCategory& c : Info::ShortcutCategories()) {
        registry.SetGroup(c.group);
        for (const QString& action : c.actions)
            registry.RegisterSequence(action, QKeySequence("Ctrl+Shift+Alt+PgUp"));
    }
    registry.SetGroup("Menu");
    registry.RegisterSequence("helpAct", QKeySequence("PgDown"));
    registry.RegisterSequence("exitAct", QKeySequence("Up"));
    registry.RegisterSequence("undo", QKeySequence("Down"));
    registry.SetGroup("Other");
    for (const char* key : {"Left", "Right", "Del", "Space", "Enter", "Home", "End"})
        registry.RegisterSequence("zoomIn", QKeySequence(key));
}

// The untranslated keys among the texts: key words, label and category keys, window keys.
QStringList Untranslated(const QString& text) {
    static const QRegularExpression key(
        "KEY_\\w+|Category \\[\\w+\\]|\\[\\w+\\]\\w+|Rawformat \\w+|Shortcut \\w+|Statistic \\w+|"
        "[Tt]ooltip [^<]*|\\w+ verlassen|VERSION_NAME|EDITION_NAME");
    QStringList found;
    auto it = key.globalMatch(text);
    while (it.hasNext()) found << it.next().captured();
    return found;
}

}  // namespace

TEST(InfoTranslation, NoKeyLeftInAnyLanguage) {
    TestApplication();
    STempHome home;
    CShortcutRegistry registry(QStringLiteral("/nonexistent/shortcuts.ini"));
    FillRegistry(registry);
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(QUIETRA_APP_DIR) + "/translations/zyrvantix_" + locale + ".qm"));
        QCoreApplication::installTranslator(&translator);
        ZyrStatistic statistic(home.Path());
        ZyrStatisticWindow report(nullptr, &statistic);
        ZyrRawformatWindow raw(nullptr, home.Path());
        raw.UpdateHtml();
        ZyrShortcutWindow shortcuts(nullptr, home.Path());
        shortcuts.BuildShortcutList(&registry);
        ZyrWelcomeWindow welcome(QString(), home.Path(), nullptr);
        QString texts = statistic.GetStatisticHtml() + raw.Html() + shortcuts.Html();
        for (QWidget* w : QList<QWidget*>{&report, &raw, &shortcuts, &welcome}) {
            texts += "\n" + w->windowTitle();
            for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
                texts += "\n" + b->text() + "\n" + b->toolTip();
            for (const QLabel* l : w->findChildren<QLabel*>()) texts += "\n" + l->text();
        }
        QCoreApplication::removeTranslator(&translator);
        EXPECT_EQ(Untranslated(texts), QStringList());
        if (QString(locale) != "de_DE") {
            for (const char* german : {"Programmstarts", "Laden &amp; Speichern", "Schließen", "Hersteller"})
                EXPECT_FALSE(texts.contains(german)) << german;
        }
    }
}
#endif
