#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QDockWidget>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "mainwindow/ActionTable.h"

namespace {

// The window's texts a user reads, each under a key that is the same in every language: menu
// titles and entries (the installed font names left out), tool-bar entries, dock titles and
// the stand-in docks' text, and the messages of a few commands that are not built yet.
QList<QPair<QString, QString>> WindowTexts(ZyrMainWindow& w, CScriptedPrompts& prompts) {
    QList<QPair<QString, QString>> out;
    std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& key) {
        out << qMakePair(key, menu->title());
        int i = 0;
        for (QAction* a : menu->actions()) {
            const QString k = key + "/" + QString::number(i++);
            if (a->isSeparator() || !a->isVisible()) continue;
            if (menu->objectName() == "fontFamilyMenu" && i > 1) continue;  // font names
            if (a->menu()) walk(a->menu(), k);
            else out << qMakePair(k, a->text());
        }
    };
    for (QAction* a : w.menuBar()->actions())
        if (a->menu()) walk(a->menu(), a->menu()->objectName());
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
        out << qMakePair("bar:" + bar->objectName(), bar->windowTitle());
        int i = 0;
        for (QAction* a : bar->actions())
            out << qMakePair(QStringLiteral("bar:%1/%2").arg(bar->objectName()).arg(i++), a->text());
    }
    for (QDockWidget* dock : w.findChildren<QDockWidget*>()) {
        if (!dock->windowTitle().isEmpty())
            out << qMakePair("dock:" + dock->objectName(), dock->windowTitle());
    }
    // Messages: a command not built, and a stand-in dialog.
    for (const char* member : {"printResultImageAct", "aboutAct"}) {
        w.Action(member)->setEnabled(true);
        w.Action(member)->trigger();
        out << qMakePair(QStringLiteral("tell:%1").arg(member), prompts.log.back().text);
        out << qMakePair(QStringLiteral("tellTitle:%1").arg(member), prompts.log.back().title);
    }
    return out;
}

struct SLanguage {
    QString locale;
    std::unique_ptr<QTranslator> program, qt;
};

// Builds the window in one language (the program's and Qt's translations installed).
QList<QPair<QString, QString>> TextsIn(const QString& locale, QString* qtSample) {
    SWindowFixture f;
    QTranslator program, qt;
    const bool german = locale == "de_DE";
    if (!german) {
        EXPECT_TRUE(program.load("zyrvantix_" + locale, QStringLiteral(QUIETRA_APP_DIR "/translations")));
        QCoreApplication::installTranslator(&program);
    }
    EXPECT_TRUE(qt.load("qtbase_" + locale.left(2), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "Qt's translations (qt6-translations-l10n) for " << locale.toStdString();
    QCoreApplication::installTranslator(&qt);
    ZyrMainWindow& w = f.Make();
    QList<QPair<QString, QString>> texts = WindowTexts(w, f.prompts);
    // The send menu shows the editor names the options file keeps: the user's names, not texts
    // of the program.
    QSet<QString> editorNames;
    for (const QString& name : w.Parts().optionsWindow->ExternalEditors().names) editorNames << name;
    for (auto& t : texts)
        if (editorNames.contains(t.second)) t.second.clear();
    // A text of Qt's own file dialog.
    if (qtSample) *qtSample = QCoreApplication::translate("QFileDialog", "&Open");
    f.window.reset();
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&program);
    return texts;
}

}  // namespace

// One language at a time: the window in German, English and French. In English no text is the
// German one, in French none is the German or the English one, and in German no text is the
// English one unless the program's own source text is English. Texts that are the same word
// in these languages are listed. Qt's own dialogs speak the language as well.
TEST(MainWindowLanguages, EveryTextInTheChosenLanguage) {
    QString qtDe, qtEn, qtFr;
    const auto de = TextsIn("de_DE", &qtDe);
    const auto en = TextsIn("en_GB", &qtEn);
    const auto fr = TextsIn("fr_FR", &qtFr);
    ASSERT_EQ(de.size(), en.size());
    ASSERT_EQ(de.size(), fr.size());
    EXPECT_EQ(qtDe, "&Öffnen");
    EXPECT_EQ(qtEn, "&Open");
    EXPECT_EQ(qtFr, "&Ouvrir");

    // The same word in two of the languages, or names.
    const QSet<QString> same = {"Exif", "Benchmark", "Information", "Interface", "Timeline",
                                "Quietra Homepage", "Extras", "Histogramm", "Compare Window",
                                "Hinweis", "Note", "Styles..."};
    // The program's own English source texts, shown as they stand in German.
    QSet<QString> englishSources;
    for (const SActionDescriptor& row : ActionDescriptors()) englishSources << QString::fromUtf8(row.text);
    for (const SMenuDescriptor& m : MenuLayout()) englishSources << QString::fromUtf8(m.title);
    englishSources << "Timeline Window";

    QStringList untranslated;
    for (int i = 0; i < de.size(); ++i) {
        ASSERT_EQ(de[i].first, en[i].first);
        ASSERT_EQ(de[i].first, fr[i].first);
        const QString &tde = de[i].second, &ten = en[i].second, &tfr = fr[i].second;
        if (tde.isEmpty()) continue;
        if (ten == tde && !same.contains(tde) && !englishSources.contains(tde))
            untranslated << "en " + de[i].first + ": " + ten;
        if ((tfr == tde || tfr == ten) && !same.contains(tfr))
            untranslated << "fr " + de[i].first + ": " + tfr;
        if (tde == ten && !englishSources.contains(tde) && !same.contains(tde))
            untranslated << "de " + de[i].first + ": " + tde;
    }
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join('\n').toStdString();
}

namespace {

struct SSourceText {
    QString context, text, file;
};

// Every text the main window, the image model and the chain pass to the translator, read from their
// sources: the file's own Tr helpers (with their context), Model::Tr and translate calls;
// adjacent string literals are joined as the compiler joins them.
QList<SSourceText> TranslatedSourceTexts() {
    QList<SSourceText> out;
    const QRegularExpression helper(
        R"re(QString (Tr\w*)\(const char\* text\)\s*\{\s*return (?:Model::Tr|QCoreApplication::translate)\("(\w+)")re");
    const QRegularExpression literal(R"re("((?:[^"\\]|\\.)*)")re");
    const QString literals = R"re(((?:"(?:[^"\\]|\\.)*"\s*)+))re";
    auto join = [&](const QString& group) {
        QString text;
        for (auto it = literal.globalMatch(group); it.hasNext();) text += it.next().captured(1);
        return text.replace("\\\"", "\"");
    };
    for (const char* folder : {"mainwindow", "model", "pipeline/chain"}) {
        QDir dir(QStringLiteral(QUIETRA_SOURCE_DIR "/") + folder);
        for (const QString& name : dir.entryList({"*.cpp"})) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString src = QString::fromUtf8(file.readAll());
            QHash<QString, QString> local;
            for (auto it = helper.globalMatch(src); it.hasNext();) {
                const auto m = it.next();
                local.insert(m.captured(1), m.captured(2));
            }
            for (auto it = local.constBegin(); it != local.constEnd(); ++it) {
                const QRegularExpression call("(?<![\\w:])" + it.key() + "\\(\\s*" + literals + "\\)");
                for (auto c = call.globalMatch(src); c.hasNext();)
                    out << SSourceText{it.value(), join(c.next().captured(1)), name};
            }
            const QRegularExpression direct(
                R"re((?:Model::Tr|QCoreApplication::translate)\(\s*"(\w+)",\s*)re" + literals + "\\)");
            for (auto c = direct.globalMatch(src); c.hasNext();) {
                const auto m = c.next();
                out << SSourceText{m.captured(1), join(m.captured(2)), name};
            }
        }
    }
    return out;
}

}  // namespace

// The catalogue side of the same rule: every text the window and the image model translate
// (messages, progress texts and titles included) has an English and a French translation that
// is not the German text, and a French one that is not the English one.
TEST(MainWindowLanguages, EveryTranslatedTextHasItsTranslations) {
    TestApplication();
    const QList<SSourceText> texts = TranslatedSourceTexts();
    ASSERT_GT(texts.size(), 60);
    QSet<QString> englishSources;
    for (const SActionDescriptor& row : ActionDescriptors()) englishSources << QString::fromUtf8(row.text);
    const QSet<QString> same = {"Exif", "Benchmark", "Information", "Interface", "Timeline",
                                "Extras", "Ok", "OK", "Styles...", "Histogramm",
                                "64-Bit", "Info", "Quietra 3.32"};
    QTranslator en, fr;
    ASSERT_TRUE(en.load("zyrvantix_en_GB", QStringLiteral(QUIETRA_APP_DIR "/translations")));
    ASSERT_TRUE(fr.load("zyrvantix_fr_FR", QStringLiteral(QUIETRA_APP_DIR "/translations")));
    QStringList missing;
    for (const SSourceText& t : texts) {
        // The start page's key: without an HTML translation the page shows the start picture.
        if (t.text == "Quietra Start") continue;
        const QByteArray context = t.context.toUtf8(), source = t.text.toUtf8();
        const QString ten = en.translate(context.constData(), source.constData());
        const QString tfr = fr.translate(context.constData(), source.constData());
        const bool englishSource = englishSources.contains(t.text);
        if (ten.isEmpty() || (ten == t.text && !englishSource && !same.contains(t.text)))
            missing << "en " + t.file + " " + t.context + ": " + t.text;
        if (tfr.isEmpty() || ((tfr == t.text || tfr == ten) && !same.contains(tfr)))
            missing << "fr " + t.file + " " + t.context + ": " + t.text;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
}
