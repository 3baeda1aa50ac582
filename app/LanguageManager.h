// The process-wide language choice (locale and translator) and the two interface-side
// processing switches: preview mode and real-time mode. Both flags are written only on the GUI
// thread; worker jobs only read them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class CLanguageManager {
public:
    static CLanguageManager* instance();
    static void destroyInstance();

    // The eight locale names the program knows, German (the source language) first.
    static const QStringList& SupportedLocales();
    static bool IsSupportedLocale(const QString& locale);
    // Maps regional names onto supported ones ("de_AT" -> "de_DE", ...), ignoring case.
    static QString MapRegionalLocale(QString locale);

    // Chooses the locale (language.ini, else the system locale), loads its translator (with a
    // search for any usable translation file) and stores the choice in language.ini.
    void LoadLanguage();
    // The same with a given system locale name (tests; the start uses QLocale::system()).
    void LoadLanguage(const QString& systemLocale);
    void SetLocale(const QString& locale);
    bool HasTranslation(const QString& locale) const;

    // Where language.ini lives (the per-user folder, trailing "/") and where the translation
    // files are; by default HOME/Quietra/ and the current directory's "translations".
    void SetFolders(const QString& homeFolder, const QString& translationsFolder);
    QString LanguageFile() const { return m_homeFolder + "language.ini"; }

    bool m_bPreviewMode = true;
    bool m_bRealTimeMode = true;
    QString m_strLocale;
    QTranslator m_Translator;
    // Qt's own texts (file dialogs, standard buttons) in the same language: Qt's "qtbase"
    // translation of the locale's language, from Qt's translations folder.
    QTranslator m_QtTranslator;

private:
    CLanguageManager();
    CLanguageManager(const CLanguageManager&) = delete;
    CLanguageManager& operator=(const CLanguageManager&) = delete;

    bool LoadTranslator(QTranslator& translator, const QString& locale) const;
    static bool Usable(const QTranslator& translator);

    QString m_homeFolder;
    QString m_translationsFolder;
};
