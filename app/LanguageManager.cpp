/*
 * Picks the interface language and keeps it in language.ini in the per-user folder. LoadLanguage
 * reads the stored choice or else maps the system locale, and falls back to en_GB for unsupported
 * names. It checks that the translation file really translates a probe text and searches the
 * supported list when it does not. It then loads Qt's own translation for the language and stores
 * the result through SetLocale. The instance is created on first use and lives until
 * destroyInstance.
 */
#include "app/LanguageManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <iostream>

#include "engine/core/EngineState.h"

namespace {

CLanguageManager* g_languageManager = nullptr;

// A translation file is usable when it translates this probe text of the context "Program".
constexpr const char* kProbeContext = "Program";
constexpr const char* kProbeText = "VERSION_NAME QUIETRA";

struct SRegionalRow {
    const char* const* names;
    int count;
    const char* target;
};
constexpr const char* kGerman[] = {"de_AT", "de_CH", "de_LU", "de_LI"};
constexpr const char* kEnglish[] = {"en_AU", "en_BZ", "en_CA", "en_CB", "en_IN", "en_IE",
                                    "en_JM", "en_NZ", "en_PH", "en_ZA", "en_TT"};
constexpr const char* kFrench[] = {"fr_BE", "fr_CA", "fr_LU", "fr_CH"};
constexpr SRegionalRow kRegional[] = {
    {kGerman, int(std::size(kGerman)), "de_DE"},
    {kEnglish, int(std::size(kEnglish)), "en_GB"},
    {kFrench, int(std::size(kFrench)), "fr_FR"},
};

}  // namespace

CLanguageManager::CLanguageManager()
    : m_homeFolder(QDir::homePath() + "/Quietra/"),
      m_translationsFolder(QDir::currentPath() + "/translations") {}

CLanguageManager* CLanguageManager::instance() {
    if (!g_languageManager) g_languageManager = new CLanguageManager();
    return g_languageManager;
}

void CLanguageManager::destroyInstance() {
    delete g_languageManager;
    g_languageManager = nullptr;
}

const QStringList& CLanguageManager::SupportedLocales() {
    static const QStringList kLocales = {"de_DE", "en_GB", "en_US", "fr_FR",
                                         "it_IT", "es_ES", "jp_JP", "ru_RU"};
    return kLocales;
}

bool CLanguageManager::IsSupportedLocale(const QString& locale) {
    return SupportedLocales().contains(locale, Qt::CaseSensitive);
}

QString CLanguageManager::MapRegionalLocale(QString locale) {
    // Replacement works on substrings: "en_CA" becomes "en_GB" and "DE_at" becomes "de_DE". A name
    // without a row, such as "pt_BR", passes through unchanged and later fails the supported
    // check.
    for (const SRegionalRow& row : kRegional)
        for (int i = 0; i < row.count; ++i)
            locale.replace(QLatin1String(row.names[i]), QLatin1String(row.target),
                           Qt::CaseInsensitive);
    return locale;
}

void CLanguageManager::SetFolders(const QString& homeFolder, const QString& translationsFolder) {
    m_homeFolder = homeFolder;
    m_translationsFolder = translationsFolder;
}

bool CLanguageManager::Usable(const QTranslator& translator) {
    // A file that loads but lacks this one entry counts as unusable, so a wrong or partial file is
    // not taken for a translation.
    return !translator.isEmpty() && !translator.translate(kProbeContext, kProbeText).isEmpty();
}

bool CLanguageManager::LoadTranslator(QTranslator& translator, const QString& locale) const {
    return translator.load(QStringLiteral("zyrvantix_") + locale, m_translationsFolder);
}

bool CLanguageManager::HasTranslation(const QString& locale) const {
    QTranslator probe;
    LoadTranslator(probe, locale);
    return Usable(probe);
}

void CLanguageManager::LoadLanguage() { LoadLanguage(QLocale::system().name()); }

void CLanguageManager::LoadLanguage(const QString& systemLocale) {
    // Preview mode follows the engine's batch mode each time the language is loaded, and real-time
    // mode is switched back on.
    m_bPreviewMode = MP_UI_GetBatchMode() != 0;
    m_bRealTimeMode = true;

    QString locale;
    // A stored choice is used as written, without regional mapping.
    if (QFileInfo::exists(LanguageFile())) {
        QSettings settings(LanguageFile(), QSettings::IniFormat);
        locale = settings.value("locale").toString();
    } else {
        locale = MapRegionalLocale(systemLocale);
    }
    if (!IsSupportedLocale(locale)) locale = QStringLiteral("en_GB");

    LoadTranslator(m_Translator, locale);
    if (m_Translator.translate(kProbeContext, kProbeText).isEmpty()) {
        // The first supported locale with a usable file wins, in list order; when none has one,
        // the chosen locale is kept.
        for (const QString& candidate : SupportedLocales()) {
            if (HasTranslation(candidate)) {
                locale = candidate;
                LoadTranslator(m_Translator, locale);
                break;
            }
        }
    }
    std::cout << "Selected Locale: " << locale.toStdString() << std::endl;
    // Qt's translation is chosen by the language part only, so "fr_FR" loads qtbase_fr.
    if (!m_QtTranslator.load(QStringLiteral("qtbase_") + locale.left(2),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        std::cout << "No Qt translation for " << locale.toStdString() << std::endl;
    SetLocale(locale);
}

void CLanguageManager::SetLocale(const QString& locale) {
    // Unsupported names are ignored, so both language.ini and m_strLocale keep their values.
    if (!IsSupportedLocale(locale)) return;
    QDir().mkpath(m_homeFolder);
    QSettings settings(LanguageFile(), QSettings::IniFormat);
    settings.setValue("locale", locale);
    settings.sync();
    m_strLocale = locale;
}
