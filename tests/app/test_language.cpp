// Language choice: regional mapping, the stored choice, the search for a usable translation
// file, and the two processing flags.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "app/LanguageManager.h"
#include "engine/core/EngineState.h"

namespace {

// A home folder and a translations folder holding copies of the built files of the locales.
struct SLanguageFixture {
    // Owns the temporary tree; both folders vanish with the fixture, so each table case starts
    // without language.ini.
    QTemporaryDir dir;
    QString home;
    QString translations;

    explicit SLanguageFixture(const QStringList& locales) {
        // home keeps a trailing slash because Stored and the test cases append file names to it
        // directly.
        home = Slash(dir) + "home/";
        translations = Slash(dir) + "translations";
        QDir().mkpath(home);
        QDir().mkpath(translations);
        // Only the listed locales get a zyrvantix_<locale>.qm copied from the build, so the
        // manager's search sees exactly these files.
        for (const QString& locale : locales)
            QFile::copy(AppDir() + "/translations/zyrvantix_" + locale + ".qm",
                        translations + "/zyrvantix_" + locale + ".qm");
    }

    CLanguageManager* Manager() {
        // The manager is a singleton: destroying it first gives each case a fresh instance, and
        // SetFolders must come before LoadLanguage so it reads and writes only inside the fixture.
        CLanguageManager::destroyInstance();
        CLanguageManager* manager = CLanguageManager::instance();
        manager->SetFolders(home, translations);
        return manager;
    }

    // Reads back what LoadLanguage or SetLocale wrote; an absent file or key gives an empty
    // string.
    QString Stored() const {
        return QSettings(home + "language.ini", QSettings::IniFormat).value("locale").toString();
    }
};

// One row: the system locale passed to LoadLanguage, an optional stored choice written before the
// manager starts, the translation files present, and the locale expected both in memory and in
// language.ini.
struct SLocaleCase {
    const char* systemLocale;
    const char* languageIni;  // nullptr: no file
    QStringList files;
    const char* expected;
};

}  // namespace

TEST(Language, LocaleTable) {
    TestApp();
    const QStringList all = {"de_DE", "en_GB", "en_US", "fr_FR"};
    // pt_BR passes MapRegionalLocale unchanged (see RegionalMappingIgnoresCase), so its fall to
    // en_GB happens inside LoadLanguage.
    const SLocaleCase cases[] = {
        {"de_AT", nullptr, all, "de_DE"},
        {"de_CH", nullptr, all, "de_DE"},
        {"fr_CA", nullptr, all, "fr_FR"},
        {"en_IE", nullptr, all, "en_GB"},
        {"en_US", nullptr, all, "en_US"},
        {"pt_BR", nullptr, all, "en_GB"},
        {"ja_JP", nullptr, all, "en_GB"},
        // The stored choice rules over the system locale.
        {"de_AT", "fr_FR", all, "fr_FR"},
        // A stored name that is not supported falls back to en_GB.
        {"de_DE", "klingon", all, "en_GB"},
        {"de_DE", "fr_fr", all, "en_GB"},  // case-sensitive
        // Only the French file is usable: the search settles on it.
        {"en_GB", nullptr, {"fr_FR"}, "fr_FR"},
        // No file at all: the chosen name stays.
        {"en_US", nullptr, {}, "en_US"},
    };
    // Each case builds its own fixture, so the files and ini of the previous case are gone.
    for (const SLocaleCase& c : cases) {
        SLanguageFixture fixture(c.files);
        if (c.languageIni) {
            QSettings ini(fixture.home + "language.ini", QSettings::IniFormat);
            ini.setValue("locale", c.languageIni);
        }
        CLanguageManager* manager = fixture.Manager();
        manager->LoadLanguage(c.systemLocale);
        // Member and file must agree: LoadLanguage writes its final choice back to language.ini
        // even when it came from the system locale.
        EXPECT_EQ(manager->m_strLocale.toStdString(), c.expected) << c.systemLocale;
        EXPECT_EQ(fixture.Stored().toStdString(), c.expected) << c.systemLocale;
    }
    // Destroyed at the end so a manager pointing at deleted folders does not reach later tests.
    CLanguageManager::destroyInstance();
}

TEST(Language, TranslatorTranslatesAfterLoad) {
    SLanguageFixture fixture({"fr_FR", "en_GB"});
    CLanguageManager* manager = fixture.Manager();
    // fr_BE maps to fr_FR, whose file is present, so the French translator gets loaded.
    manager->LoadLanguage("fr_BE");
    // The source text is German; getting the French text back shows the file really was installed
    // in the translator.
    EXPECT_EQ(manager->m_Translator.translate("ZyrProgressWindow", "Fortfahren").toStdString(),
              "Continuer");
    // HasTranslation looks for a file in the translations folder: en_GB was copied, it_IT was not.
    EXPECT_TRUE(manager->HasTranslation("en_GB"));
    EXPECT_FALSE(manager->HasTranslation("it_IT"));
    CLanguageManager::destroyInstance();
}

TEST(Language, SetLocaleAcceptsOnlySupportedNames) {
    SLanguageFixture fixture({});
    CLanguageManager* manager = fixture.Manager();
    // An unsupported name changes nothing: no ini is created and the member stays empty.
    manager->SetLocale("xx_XX");
    EXPECT_FALSE(QFile::exists(fixture.home + "language.ini"));
    EXPECT_TRUE(manager->m_strLocale.isEmpty());
    // jp_JP, spelled this way, is in the accepted set and is stored as is, although no translation
    // file was copied.
    manager->SetLocale("jp_JP");
    EXPECT_EQ(fixture.Stored().toStdString(), "jp_JP");
    EXPECT_EQ(manager->m_strLocale.toStdString(), "jp_JP");
    CLanguageManager::destroyInstance();
}

TEST(Language, FlagsAfterConstructionAndLoad) {
    SLanguageFixture fixture({"en_GB"});
    CLanguageManager* manager = fixture.Manager();
    // A fresh manager starts with both flags set.
    EXPECT_TRUE(manager->m_bPreviewMode);
    EXPECT_TRUE(manager->m_bRealTimeMode);
    // Cleared by hand to show that LoadLanguage sets it again.
    manager->m_bRealTimeMode = false;
    manager->LoadLanguage("en_GB");
    // The preview flag follows the engine's batch mode at the moment LoadLanguage runs.
    EXPECT_FALSE(manager->m_bPreviewMode);  // batch mode 0
    EXPECT_TRUE(manager->m_bRealTimeMode);
    MP_UI_SetBatchMode(1);
    manager->LoadLanguage("en_GB");
    EXPECT_TRUE(manager->m_bPreviewMode);
    // Back to batch mode 0 so the engine global does not carry into other tests.
    MP_UI_SetBatchMode(0);
    CLanguageManager::destroyInstance();
    // instance() after destroyInstance builds a new manager rather than returning null.
    EXPECT_NE(CLanguageManager::instance(), nullptr);
    CLanguageManager::destroyInstance();
}

TEST(Language, RegionalMappingIgnoresCase) {
    // Input case is ignored and the canonical spelling returned; a locale without a mapping comes
    // back unchanged.
    EXPECT_EQ(CLanguageManager::MapRegionalLocale("DE_at").toStdString(), "de_DE");
    EXPECT_EQ(CLanguageManager::MapRegionalLocale("en_US").toStdString(), "en_US");
    EXPECT_EQ(CLanguageManager::MapRegionalLocale("pt_BR").toStdString(), "pt_BR");
}
