// The stacking wizard driven by a scripted asker: which questions each kind gets, cancels,
// the flat question's suggestion, the disk warning, the proposed names and the remembered
// output format.
#include <FreeImage.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <gtest/gtest.h>

#include "engine/core/EngineState.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/stacking/StackingWizard.h"
#include "stacking/StackingTestFrames.h"

using namespace stacking;
using namespace stacking_test;

namespace {

struct SAsked {
    QString kind, title, text;
    QStringList buttons;
    int suggested = -1;
    QString folder, filter;
};

class CScript : public IPrompts {
public:
    std::deque<int> answers;          // Ask answers; none left: -1
    std::deque<QStringList> files;    // OpenFiles answers
    std::deque<QString> file;         // OpenFile answers
    QString savePath;
    std::vector<SAsked> log;
    int Ask(EIcon, const QString& title, const QString& text, const QStringList& buttons, int suggested) override {
        log.push_back({"ask", title, text, buttons, suggested, {}, {}});
        if (answers.empty()) return -1;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void Tell(EIcon, const QString& title, const QString& text) override { log.push_back({"tell", title, text}); }
    // The looks asked for, one per styled question (answered as Ask, whose log entry it adds).
    std::vector<SBoxStyle> styles;
    int AskStyled(EIcon icon, const QString& title, const QString& text, const QStringList& buttons, int suggested,
                  const SBoxStyle& style) override {
        styles.push_back(style);
        return Ask(icon, title, text, buttons, suggested);
    }
    QString OpenFile(const QString& title, const QString& folder, const QString& filter, QString*) override {
        log.push_back({"open", title, {}, {}, -1, folder, filter});
        if (file.empty()) return {};
        const QString f = file.front();
        file.pop_front();
        return f;
    }
    QStringList OpenFiles(const QString& title, const QString& folder, const QString& filter, QString*) override {
        log.push_back({"opens", title, {}, {}, -1, folder, filter});
        if (files.empty()) return {};
        const QStringList f = files.front();
        files.pop_front();
        return f;
    }
    QString SaveFile(const QString& title, const QString& folder, const QString&, QString* selected) override {
        log.push_back({"save", title, {}, {}, -1, folder, selected ? *selected : QString()});
        return savePath;
    }
    QStringList Titles() const {
        QStringList t;
        for (const SAsked& a : log) t << a.title;
        return t;
    }
};

// Runs each job at once on the calling thread (work, then done), jobs queued meanwhile after it.
class CInlineJobs : public IJobRunner {
public:
    void Start(const QString& title, int, int, std::function<void()> work, std::function<void()> done) override {
        titles << title;
        queue.push_back({std::move(work), std::move(done)});
        if (running) return;
        running = true;
        while (!queue.empty()) {
            auto job = std::move(queue.front());
            queue.pop_front();
            if (job.first) job.first();
            if (job.second) job.second();
        }
        running = false;
    }
    bool IsBusy() const override { return running; }
    QStringList titles;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> queue;
    bool running = false;
};

struct SWizardFixture {
    QTemporaryDir home;
    SFrames frames;
    CScript script;
    CInlineJobs jobs;
    SWizardEnvironment env;
    int finished = 0;
    SWizardFixture() {
        env.homePath = home.path() + "/";
        env.tempFolder = home.path() + "/VantixStacking/";
        env.openFilter = "Bilder (*.png)";
        env.budget = SStackingBudget{1400.0, 1000.0};
    }
    QStringList Frames(int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) out << frames.Write(kW, kH, Noisy(20000, 500, 40 + unsigned(i)));
        return out;
    }
    void Run() { RunStackingWizard(script, jobs, env, [this] { ++finished; }); }
    QString Stored(const char* key) const {
        return QSettings(env.homePath + "lastsaveformat.ini", QSettings::IniFormat).value(key).toString();
    }
};

}  // namespace

// Bias frames: no alignment, motif or resolution question; the outlier question with three
// files; the result proposed as ..._plus_2_Masterbias and written; the format remembered.
TEST(StackingWizard, CalibrationKindRunsAndSaves) {
    SWizardFixture f;
    const QStringList files = f.Frames(3);
    f.script.answers = {0, 2};  // Biasframes, Sigma-Clipping
    f.script.files = {files};
    f.script.savePath = f.home.path() + "/out.tiff";
    f.Run();
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(f.script.Titles(), (QStringList{"Bildsequenz stapeln", "BIASframes auswählen", "Störungen entfernen",
                                              "gestapeltes Bild speichern", "Stacking abgeschlossen"}));
    EXPECT_EQ(f.script.log[0].buttons.size(), 6);
    EXPECT_EQ(f.script.log[0].buttons.back(), "Abbrechen");
    EXPECT_EQ(f.script.log[3].folder, f.frames.dir.path() + "/frame_000_plus_2_Masterbias");
    EXPECT_EQ(f.script.log[3].filter, "TIFF 16-Bit (*.tiff)");  // nothing stored yet: index 2
    MP_Picture out;
    ASSERT_TRUE(MP_LoadPicture((f.home.path() + "/out.tiff").toStdString(), out).ok());
    EXPECT_EQ(out.width, kW);
    EXPECT_NEAR(out.pixels[100], 20000, 1500);
    EXPECT_EQ(f.Stored("lastSavedStackFormat"), "2");
    EXPECT_EQ(f.Stored("lastDialogPath"), f.home.path());  // the save folder, after the frames' folder
    EXPECT_EQ(f.jobs.titles, (QStringList{"Bildsequenz Stapeln", "Gestapeltes Bild wird gespeichert..."}));
}

// Light frames, one file: alignment and motif questions, no resolution and no outlier question;
// the motif sets the engine's threshold-bitmap size. ".TIF32" is remembered as 5.
TEST(StackingWizard, SingleLightFrame) {
    SWizardFixture f;
    f.script.answers = {3, 1, 0};  // Lightframes, Verschiebung, Sternenhimmel
    f.script.files = {f.Frames(1)};
    f.script.savePath = f.home.path() + "/out.TIF32";
    f.Run();
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    SetAlignSizeLocked(4);
    EXPECT_EQ(f.script.Titles(), (QStringList{"Bildsequenz stapeln", "Bildausrichtungs-Modus",
                                              "Bildausrichtungs-Motivauswahl", "LIGHTframes auswählen",
                                              "gestapeltes Bild speichern", "Stacking abgeschlossen"}));
    EXPECT_TRUE(f.script.log[4].folder.endsWith("frame_000_plus_0_Masterlight"));
    EXPECT_EQ(f.Stored("lastSavedStackFormat"), "5");
    // The result writer writes ".tif32" as ".tif": the float result (1.0 full scale) raised to
    // the engine's gamma, as every float result file of the program.
    FIBITMAP* saved = FreeImage_Load(FIF_TIFF, (f.home.path() + "/out.tif").toUtf8().constData(), 0);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(saved), FIT_RGBF);
    const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(saved, 10));
    const double gamma = MP_UI_GetGamma();
    // One frame of level 20000, noise 500: within 2000 of it.
    EXPECT_NEAR(row[30], std::pow(20000.0 / 65535.0, gamma),
                std::pow(22000.0 / 65535.0, gamma) - std::pow(20000.0 / 65535.0, gamma));
    FreeImage_Unload(saved);
    EXPECT_EQ(f.script.log[1].suggested, 0);  // "Drehung"
    EXPECT_EQ(f.script.log[2].suggested, 1);  // "Landschaften/Personen"
}

// Every question's cancel ends the wizard without a calculation, a save or a completion box.
TEST(StackingWizard, EveryCancelEnds) {
    const std::vector<std::deque<int>> scripts = {
        {-1}, {5}, {3, 2}, {3, 0, 3}, {3, 0, 1, 2}, {0, 4}};  // Q1, Q1 "Abbrechen", Q2, Q3, Q4, Q7
    for (const auto& answers : scripts) {
        SWizardFixture f;
        f.script.answers = answers;
        f.script.files = {f.Frames(3)};
        f.Run();
        EXPECT_EQ(f.finished, 1);
        EXPECT_TRUE(f.jobs.titles.isEmpty()) << answers.size();
        EXPECT_NE(f.script.log.back().kind, "tell");
    }
    SWizardFixture none;  // no pictures chosen
    none.script.answers = {0};
    none.Run();
    EXPECT_EQ(none.finished, 1);
    EXPECT_TRUE(none.jobs.titles.isEmpty());
    SetAlignSizeLocked(4);
}

// Kind 5: the masters are asked for by name; the dark brings the sensitivity question; a flat at
// a quarter brightness suggests "Helligkeit anpassen"; with every master cancelled the proposed
// name has no kind part.
TEST(StackingWizard, MastersAndFlatQuestion) {
    SWizardFixture f;
    const QString dark = f.frames.Write(kW, kH, [](int, int, int) { return uint16_t(50); });
    const QString flat = f.frames.Write(kW, kH, [](int, int, int) { return uint16_t(16384); });
    f.script.answers = {4, 0, 1, 2, 1};  // kind 5, Drehung, Landschaften, stabil, Ohne Anpassung
    f.script.files = {f.Frames(1)};
    f.script.file = {QString(), dark, flat};
    SStackingChoices c;
    ASSERT_TRUE(AskStackingQuestions(f.script, f.env, c));
    EXPECT_TRUE(c.bias.Empty());
    EXPECT_FALSE(c.dark.Empty());
    EXPECT_EQ(c.darkThreshold, 3072);
    EXPECT_EQ(c.flat.pixels[0], 16384);  // kept as it was
    const SAsked& q6 = f.script.log.back();
    EXPECT_EQ(q6.title, "Flatframe Helligkeitskorrektur");
    EXPECT_EQ(q6.suggested, 0);
    EXPECT_EQ(q6.text, "Wollen Sie eine Helligkeitskorrektur auf dem Flatframe durchführen lassen?");
    EXPECT_TRUE(f.script.log[4].folder.endsWith("/Masterbias"));
    SetAlignSizeLocked(4);

    SWizardFixture g;
    g.script.answers = {4, 0, 1};
    g.script.files = {g.Frames(1)};
    g.script.savePath = g.home.path() + "/out.tif";
    g.Run();
    ASSERT_EQ(g.script.log.size(), 9u);
    EXPECT_TRUE(g.script.log[7].folder.endsWith("frame_000_plus_0"));
    EXPECT_EQ(g.Stored("lastSavedStackFormat"), "0");
    SetAlignSizeLocked(4);
}

// Not enough disk for the stripe files: "Weiter" turns rejection off, a cancel ends. A stored
// format outside 0..9 preselects the 16-bit TIFF.
TEST(StackingWizard, DiskWarningAndStoredFormat) {
    SWizardFixture f;
    f.env.budget = SStackingBudget{1400.0, 0.5};
    f.script.answers = {0, 2, 0};  // Biasframes, Sigma-Clipping, "Weiter"
    f.script.files = {f.Frames(3)};
    SStackingChoices c;
    ASSERT_TRUE(AskStackingQuestions(f.script, f.env, c));
    EXPECT_EQ(c.outlierMethod, 0);
    EXPECT_EQ(f.script.log.back().title, "Warnung");
    EXPECT_EQ(f.script.log.back().buttons, (QStringList{"Weiter", "Abbrechen"}));
    f.script.answers = {0, 2, 1};
    f.script.files = {f.Frames(3)};
    EXPECT_FALSE(AskStackingQuestions(f.script, f.env, c));

    QSettings(f.env.homePath + "lastsaveformat.ini", QSettings::IniFormat).setValue("lastSavedStackFormat", 12);
    SStackingResult r;
    r.referencePath = "/x/a.png";
    r.stacked = 2;
    f.script.savePath.clear();
    const SStackOutput out = ChooseStackOutput(f.script, f.env, r, eDark);
    EXPECT_TRUE(out.path.isEmpty());
    EXPECT_EQ(f.script.log.back().filter, "TIFF 16-Bit (*.tiff)");
    EXPECT_TRUE(f.script.log.back().folder.endsWith("/a_plus_1_Masterdark"));
}

// No picture could be stacked: a warning instead of the save dialog and the completion box.
TEST(StackingWizard, NothingStackedIsNoSuccess) {
    SWizardFixture f;
    f.script.answers = {1};  // Darkframes
    f.script.files = {QStringList{f.home.path() + "/missing.png"}};
    f.Run();
    EXPECT_EQ(f.finished, 1);
    ASSERT_EQ(f.script.log.back().kind, "tell");
    EXPECT_EQ(f.script.log.back().title, "Warnung");
    EXPECT_EQ(f.script.Titles().count("gestapeltes Bild speichern"), 0);
    EXPECT_EQ(f.script.Titles().count("Stacking abgeschlossen"), 0);
}

// Every question in its own look: no parent, the headline as the box's text, "Abbrechen" last in
// the reject role, the suggested answer green, the box's button width in its style sheet with
// the style's placeholders filled in; the five kinds' buttons with their own widths.
TEST(StackingWizard, QuestionBoxesHaveTheirOwnLook) {
    SWizardFixture f;
    f.env.budget = SStackingBudget{1400.0, 0.5};  // too little disk: the warning comes last
    const QString dark = f.frames.Write(kW, kH, [](int, int, int) { return uint16_t(50); });
    const QString flat = f.frames.Write(kW, kH, [](int, int, int) { return uint16_t(16384); });
    // kind 5, Drehung, Landschaften, Originalaufloesung, normal, Ohne Anpassung, Sigma, Weiter
    f.script.answers = {4, 0, 1, 0, 1, 1, 2, 0};
    f.script.files = {f.Frames(3)};
    f.script.file = {QString(), dark, flat};
    SStackingChoices c;
    ASSERT_TRUE(AskStackingQuestions(f.script, f.env, c));
    struct SBox {
        const char* headline;
        int width, green, cancel;
    } boxes[] = {{"Bildsequenz stapeln", 120, -1, 5},
                 {"Bildausrichtungs-Modus", 180, 0, 2},
                 {"Bildausrichtungs-Motivauswahl", 180, 1, 3},
                 {"Auflösung erhöhen", 150, 0, 2},
                 {"Darkframe Verrechnung", 150, 1, 3},
                 {"Flatframe Helligkeitskorrektur", 220, 0, 2},  // a flat at 0.25: adjust suggested
                 {"Störungen entfernen", 150, -1, 4},
                 {"Warnung", 280, -1, 1}};
    ASSERT_EQ(f.script.styles.size(), std::size(boxes));
    QStringList asked;
    for (const SAsked& a : f.script.log)
        if (a.kind == "ask") asked << a.title;
    for (size_t i = 0; i < std::size(boxes); ++i) {
        const SBox& b = boxes[i];
        const IPrompts::SBoxStyle& st = f.script.styles[i];
        SCOPED_TRACE(b.headline);
        EXPECT_EQ(asked[int(i)], QString::fromUtf8(b.headline));
        EXPECT_TRUE(st.withoutParent);
        EXPECT_TRUE(st.headlineAsText);
        EXPECT_EQ(st.greenButton, b.green);
        EXPECT_EQ(st.cancelButton, b.cancel);
        EXPECT_TRUE(st.styleSheet.contains(QString("QPushButton { min-width:%1px; min-height: 30px;").arg(b.width)));
        EXPECT_FALSE(st.styleSheet.contains("STYLE_")) << st.styleSheet.toStdString();
        EXPECT_EQ(st.buttonStyleSheets.isEmpty(), i != 0);
    }
    EXPECT_EQ(f.script.styles[0].buttonStyleSheets,
              (QStringList{"QPushButton { min-width:120px; }", "QPushButton { min-width:120px; }",
                           "QPushButton { min-width:120px; }", "QPushButton { min-width:150px; }",
                           "QPushButton { min-width:200px; }"}));
    SetAlignSizeLocked(4);
}

// The real boxes: "Lightframes" in the first, "Abbrechen" in the second ends the wizard. The
// second box shows its headline as text and the question below it, has no parent, "Drehung"
// green and "Abbrechen" red in the reject role; no button is narrower than its box says.
TEST(StackingWizard, QuestionBoxAsShown) {
    SWizardFixture f;
    CWidgetPrompts prompts(nullptr);
    struct SSeen {
        QString text, informative, lightSheet, greenSheet, redSheet;
        int narrowest = 0;  // the smallest minimum width of the box's buttons
        bool parentless = false;
        int rejectButtons = 0;
    };
    std::vector<SSeen> seen;
    QStringList clicks = {"Lightframes", "Abbrechen"};
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible() || clicks.isEmpty()) continue;
            SSeen s;
            s.text = box->text();
            s.informative = box->informativeText();
            s.parentless = box->parentWidget() == nullptr;
            QAbstractButton* click = nullptr;
            s.narrowest = 100000;
            for (QAbstractButton* b : box->buttons()) {
                s.narrowest = std::min(s.narrowest, b->minimumWidth());
                if (box->buttonRole(b) == QMessageBox::RejectRole) {
                    ++s.rejectButtons;
                    s.redSheet = b->styleSheet();
                }
                if (b->text() == "Lightframes") s.lightSheet = b->styleSheet();
                if (b->text() == "Drehung") s.greenSheet = b->styleSheet();
                if (b->text() == clicks.front()) click = b;
            }
            seen.push_back(s);
            clicks.removeFirst();
            if (click) click->click();
            return;
        }
    });
    timer.start();
    SStackingChoices c;
    EXPECT_FALSE(AskStackingQuestions(prompts, f.env, c));
    timer.stop();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Bildsequenz stapeln");
    EXPECT_EQ(seen[0].lightSheet, "QPushButton { min-width:150px; }");
    EXPECT_GE(seen[0].narrowest, 120);  // the box's and the kinds' own widths, not the texts'
    EXPECT_EQ(seen[1].text, "Bildausrichtungs-Modus");
    EXPECT_GE(seen[1].narrowest, 180);
    EXPECT_EQ(seen[1].informative, "Welchen Ausrichtungs-Typ möchten Sie verwenden?");
    EXPECT_TRUE(seen[1].parentless);
    EXPECT_EQ(seen[1].rejectButtons, 1);
    EXPECT_TRUE(seen[1].greenSheet.contains("#6f8f6f")) << seen[1].greenSheet.toStdString();
    EXPECT_TRUE(seen[1].redSheet.contains("#8f6f6f")) << seen[1].redSheet.toStdString();
    SetAlignSizeLocked(4);
}
