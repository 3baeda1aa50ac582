#include <QAction>
#include <functional>
#include <memory>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTimer>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <algorithm>

#include "MainWindowTestSupport.h"
#include "mainwindow/ViewParts.h"
#include "views/PreviewWidget.h"
#include "views/PreviewLabel.h"

namespace {

// Every action a user can reach: the menus (submenus included) and the tool bars, each once.
QList<QAction*> ReachableActions(ZyrMainWindow& w) {
    QList<QAction*> out;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || out.contains(a)) continue;
            out << a;
            if (a->menu()) walk(a->menu());
        }
    };
    for (QAction* a : w.menuBar()->actions())
        if (a->menu()) walk(a->menu());
    for (QToolBar* bar : w.findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && !out.contains(a)) out << a;
    return out;
}

// What must survive a command: the series, its picture, the shown result and the project.
struct SState {
    ISeriesAccess* series;
    RgbImagePtr master;
    RgbImagePtr result;
    QString projectPath;
    int changeCount;
    bool seriesLoaded, pictureShown, previewVisible;
    int history;
    explicit SState(ZyrMainWindow& w)
        : series(w.Series()),
          master(w.Series() ? w.Series()->Master() : nullptr),
          result(w.Series() ? w.Series()->Result() : nullptr),
          projectPath(w.Document().projectPath),
          changeCount(w.Document().changeCount),
          seriesLoaded(w.Document().seriesLoaded),
          pictureShown(w.Document().pictureShown),
          previewVisible(w.Preview()->isVisible()),
          history(int(w.History().size())) {}
    bool operator==(const SState& o) const {
        return series == o.series && master == o.master && result == o.result &&
               projectPath == o.projectPath && changeCount == o.changeCount &&
               seriesLoaded == o.seriesLoaded && pictureShown == o.pictureShown &&
               previewVisible == o.previewVisible && history == o.history;
    }
};

// The dock commands show their dock (a stand-in dock itself says that it is not built); the
// frame colour switches the preview's frame between its two states.
const QStringList kDockActions = {"Tonemapping/Post-Processing", "Timeline", "Exif", "Histogramm",
                                   "Fenster zurücksetzen", "Interface ein/ausblenden"};
bool AnswersOnTheScreen(const QString& text) {
    // An undo point answers with its entry in the timeline, the copy on the clipboard, the home
    // page in the browser.
    return kDockActions.contains(text) || text.startsWith("Rahmenfarbe") || text == "Undopunkt setzen" ||
           text == "Ergebnisbild in die Zwischenablage..." || text == "Quietra Homepage";
}

}  // namespace

// With a picture loaded, every command of the menus and tool bars is run once; every dialog is
// answered as a user who changes their mind would (file dialogs and boxes cancelled). The
// picture, its result and the project are the same afterwards, and a command that is not built
// says so. "Startseite" (closes the picture on purpose) and "Beenden" are checked below.
TEST(MainWindowNoLostPicture, EveryCommandKeepsThePicture) {
    SWindowFixture f;
    const QString picture = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 800.0, 5);
    ZyrMainWindow& w = f.Make();
    w.show();
    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_TRUE(w.Document().pictureShown);
    SState before(w);
    ASSERT_NE(before.master, nullptr);

    int run = 0;
    for (QAction* a : ReachableActions(w)) {
        const QString text = a->text();
        if (text == "Startseite" || text == "Beenden") continue;
        if (!a->isVisible() || !a->isEnabled()) continue;  // out of the user's reach
        // Separators, and the preview's own controls (slider, zoom box) that sit in a tool bar
        // as widgets, are no commands.
        if (a->isSeparator() || qobject_cast<QWidgetAction*>(a)) continue;
        SCOPED_TRACE(text.toStdString());
        const size_t prompts = f.prompts.log.size();
        const bool checked = a->isChecked();
        // A finished window runs modally (the information windows): close it once it is up.
        auto windowShown = std::make_shared<bool>(false);
        QTimer::singleShot(0, [windowShown] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<QDialog*>(top) && top->isVisible()) {
                    *windowShown = true;
                    top->close();
                }
        });
        a->trigger();
        ASSERT_TRUE(WaitIdle(w));
        ++run;
        const SState now(w);
        if (text == "Natürliches Korn" && now.series == before.series && now.master == before.master) {
            // The grain reset reaches the dock's grain, and the result is made anew with it: a
            // new result of the same picture (the grain ran once its shapes were made on need).
            before.result = now.result;
            before.changeCount = now.changeCount;
        }
        EXPECT_TRUE(now == before);
        EXPECT_TRUE(w.isVisible());
        if (a->menu() && !a->isCheckable() && a->parent() != &w) continue;  // a submenu's title
        if (AnswersOnTheScreen(text)) continue;
        // The style, font and font-size entries answer with the window in the chosen style.
        const auto& families = w.FontFamilyNames();
        if (text.startsWith("StyleSheet ") || text.startsWith("Fontsize ") ||
            std::find(families.begin(), families.end(), text) != families.end() || text == "Defaultfont")
            continue;
        // Anything else answers the user: a file dialog, a box or its own window.
        if (*windowShown) continue;
        EXPECT_GT(f.prompts.log.size(), prompts);
        if (f.prompts.log.size() > prompts && f.prompts.log.back().kind == "tell" &&
            f.prompts.log.back().title != "Update-Information" &&
            text != "Addon entfernen" && text != "Addon Informationen" &&
            text != "Hilfe...") {  // their own answers (help names a guide it cannot find)
            EXPECT_TRUE(f.prompts.log.back().text.contains("noch nicht verfügbar"))
                << f.prompts.log.back().text.toStdString();
            // A command that is not built keeps even its check mark (the frame colour's mark is
            // the label of its two states).
            if (a->isCheckable() && !text.startsWith("Rahmenfarbe")) EXPECT_EQ(a->isChecked(), checked);
        }
    }
    EXPECT_GT(run, 40);
    // The picture is still on the screen.
    EXPECT_FALSE(w.PreviewHost().ResultPixmap().isNull());
    EXPECT_FALSE(w.Preview()->Label()->pixmap().isNull());
}

// The commands that once cleared the picture: the stacking wizard and a load
// whose file dialog is cancelled.
TEST(MainWindowNoLostPicture, StackingAndCancelledLoadsKeepThePicture) {
    SWindowFixture f;
    const QString picture = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 800.0, 6);
    ZyrMainWindow& w = f.Make();
    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w));
    const SState before(w);
    w.loadAndStackImages();
    w.loadImage(QString(), true);
    w.loadExposureLatitude({}, true);
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_TRUE(SState(w) == before);
    EXPECT_EQ(f.prompts.Count("tell"), 0);
    EXPECT_EQ(f.prompts.Count("open"), 1);
    EXPECT_EQ(f.prompts.Count("opens"), 1);
    // Only the stacking wizard's first question (cancelled); no project question.
    ASSERT_EQ(f.prompts.Count("ask"), 1);
    EXPECT_EQ(f.prompts.log[0].title, "Bildsequenz stapeln");
}

// With the option's safety questions off nothing offers to save: a new load replaces the
// picture and "Beenden" closes the window, both without a question.
TEST(MainWindowNoLostPicture, NoSaveQuestionWithSafetyQuestionsOff) {
    SWindowFixture f;
    QSettings(f.HomePath() + "options.ini", QSettings::IniFormat)
        .setValue("automatics/m_pAutoSafeBoxCheckBox", false);
    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 800.0, 7);
    const QString b = WriteNoisyPicture(f.home.path(), "b.png", 97, 61, 800.0, 8);
    ZyrMainWindow& w = f.Make();
    w.show();
    w.loadImage(a, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_TRUE(w.Action("saveProjectAct")->isEnabled());  // the project has changes
    w.loadImage(b, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.Series(), nullptr);
    EXPECT_EQ(w.Series()->PicturePath(0), b);
    w.Action("exitAct")->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(f.prompts.Count("ask"), 0);
}

// Where projects can be saved, "Beenden" asks the question a new load asks, by the same rule:
// "Abbrechen" keeps the window and the picture, "Ja" saves first, a failed save keeps both.
TEST(MainWindowNoLostPicture, QuitAsksAsLoadDoes) {
    SWindowFixture f;
    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 800.0, 9);
    const QString b = WriteNoisyPicture(f.home.path(), "b.png", 97, 61, 800.0, 10);
    int saves = 0;
    bool saveWorks = true;
    SMainWindowOptions o = f.Options();
    o.saveProject = [&] {
        ++saves;
        return saveWorks;
    };
    ZyrMainWindow& w = f.Make(QString(), o);
    w.show();
    w.loadImage(a, true);
    ASSERT_TRUE(WaitIdle(w));

    f.prompts.answers = {2};  // load: "Abbrechen"
    w.loadImage(b, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_EQ(f.prompts.Count("ask"), 1);
    const CScriptedPrompts::SPrompt loadQuestion = f.prompts.log.back();
    EXPECT_EQ(w.Series()->PicturePath(0), a);

    f.prompts.answers = {2};  // quit: "Abbrechen"
    const SState before(w);
    w.Action("exitAct")->trigger();
    ASSERT_EQ(f.prompts.Count("ask"), 2);
    const CScriptedPrompts::SPrompt quitQuestion = f.prompts.log.back();
    EXPECT_EQ(quitQuestion.title, loadQuestion.title);
    EXPECT_EQ(quitQuestion.text, loadQuestion.text);
    EXPECT_EQ(quitQuestion.buttons, loadQuestion.buttons);
    EXPECT_EQ(quitQuestion.buttons, (QStringList{"Ja", "Nein", "Abbrechen"}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(SState(w) == before);

    saveWorks = false;
    f.prompts.answers = {0};  // "Ja", but the save fails: nothing is closed
    w.Action("exitAct")->trigger();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(SState(w) == before);

    saveWorks = true;
    f.prompts.answers = {0};  // "Ja": saved, then closed
    w.Action("exitAct")->trigger();
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(f.prompts.Count("ask"), 4);
}
