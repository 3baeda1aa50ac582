/*
 * Takes a stacking run through its questions, the calculation, and saving the result.
 * AskStackingQuestions resets an SStackingChoices and fills it from a chain of question boxes and
 * file dialogs. It returns false at the first cancel, and RunStackingWizard then only calls
 * finished. Otherwise the choices and the result live in shared objects held by the worker job's
 * lambdas. When the job succeeds, ChooseStackOutput asks for a path and WriteStackOutput writes
 * the picture in a second job. The dialog folder and the last stack format are kept in the
 * settings under the home path between runs.
 */
#include "mainwindow/stacking/StackingWizard.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <mutex>

#include "app/Progress.h"
#include "app/Style.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/output/DialogMemory.h"
#include "mainwindow/export/SaveCommand.h"
#include "mainwindow/output/ResultSavers.h"

namespace stacking {

namespace {

// Progress step numbers: each job adds its own step before reporting, 1 for the stack and 4 for
// the save.
constexpr int kStackStep = 1;
constexpr int kSaveStep = 4;

// Each helper translates under a fixed context, so a source text must be looked up in the context
// of the helper that shows it.
QString TrMain(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }
QString TrBox(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The source texts carry no placeholders; translations place the arguments with %1, %2, ...
QString WithArgs(QString text, const QStringList& args) {
    // An argument is inserted only where its "%i" marker exists, so an untranslated text stays as
    // it is. Example: "a %1 b %2" with {"7","x"} becomes "a 7 b %2" and then "a 7 b x", because
    // arg fills the lowest marker left.
    for (int i = 0; i < args.size(); ++i)
        if (text.contains(QString("%%1").arg(i + 1))) text = text.arg(args[i]);
    return text;
}

// The question boxes' look: the program's colours, buttons at least minWidth wide.
QString QuestionStyleSheet(int minWidth) {
    const QString sheet = QString::fromLatin1(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
        "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
        "border: 1px solid #STYLE_MAINCOLOR+3; }");
    // Only %1 (the button width) is filled here; the #STYLE_ tokens are then replaced with the
    // active style's values.
    return ActiveStyle().ReplaceStylePlaceholders(sheet.arg(minWidth));
}

// A question box without parent: the headline as its text, the informative text below, answers
// in order and "Abbrechen" last (reject role, red), the suggested answer green. The answer's
// index, -1 for a cancel.
int AskText(IPrompts& prompts, const QString& headline, const QString& informative, const QStringList& answers,
            int suggested, int minWidth, const QStringList& buttonSheets = {}) {
    QStringList buttons;
    for (const QString& a : answers) buttons << a;
    buttons << TrBox("Abbrechen");
    IPrompts::SBoxStyle style;
    style.styleSheet = QuestionStyleSheet(minWidth);
    // "Abbrechen" is appended after the answers, so its index equals answers.size().
    style.cancelButton = int(answers.size());
    style.greenButton = suggested;
    style.buttonStyleSheets = buttonSheets;
    style.withoutParent = true;
    style.headlineAsText = true;
    const int a = prompts.AskStyled(IPrompts::eQuestion, headline, informative, buttons, suggested, style);
    // The cancel button and any index outside the answers both map to -1, so callers test only for
    // a negative value.
    return a >= 0 && a < answers.size() ? a : -1;
}

int Ask(IPrompts& prompts, const char* headline, const QString& informative, const QStringList& answers,
        int suggested, int minWidth, const QStringList& buttonSheets = {}) {
    return AskText(prompts, TrBox(headline), informative, answers, suggested, minWidth, buttonSheets);
}

QStringList TrList(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << TrBox(t);
    return out;
}

// The first non-empty one wins: the single-image folder, then the last dialog path, then the
// system pictures folder.
QString StartFolder(const SWizardEnvironment& env) {
    if (!env.singleImageFolder.isEmpty()) return env.singleImageFolder;
    const QString last = Output::GetLastSaveFormatValue(env.homePath, "lastDialogPath");
    if (!last.isEmpty()) return last;
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

// The progress window as the job reports to it (any thread).
class CProgressReport : public IStackingProgress {
public:
    void Title(const QString& text) override { ZyrProgressThread::SetTitle(text); }
    void Value(float fraction) override { ZyrProgressThread::SendProgress(kStackStep, fraction); }
    // Errors go to the stacking step with level 2.
    void Error(const QString& text) override { ZyrProgressThread::SendText(kStackStep, text, 2); }
};

}  // namespace

QString StackingTempFolder() { return QDir::tempPath() + "/" + "VantixStacking/"; }

void SetAlignSizeLocked(int size) {
    // The align size is engine state shared with other threads, so it is changed only under the
    // engine lock.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    MP_UI_SetAlignMTBSize(size);
}

bool AskStackingQuestions(IPrompts& prompts, const SWizardEnvironment& env, SStackingChoices& c) {
    // The reset keeps an earlier run from leaving files or masters behind; the temp folder is
    // created before any stripe file is needed.
    c = SStackingChoices{};
    c.tempFolder = env.tempFolder.isEmpty() ? StackingTempFolder() : env.tempFolder;
    QDir().mkpath(c.tempFolder);

    const int kind = Ask(prompts, "Bildsequenz stapeln", TrBox("Welche Art von Bildern wollen Sie stapeln?"),
                         TrList({"Biasframes", "Darkframes", "Flatframes", "Lightframes", "Lightframes+ Dark/Flat"}),
                         -1, 120,
                         {"QPushButton { min-width:120px; }", "QPushButton { min-width:120px; }",
                          "QPushButton { min-width:120px; }", "QPushButton { min-width:150px; }",
                          "QPushButton { min-width:200px; }"});
    if (kind < 0) return false;
    // Button index 0..4 plus one gives the kind codes, e.g. "Lightframes" at index 3 becomes
    // eLight (4).
    c.kind = kind + 1;
    const bool light = IsLightKind(c.kind);
    if (light) {
        const int mode = Ask(prompts, "Bildausrichtungs-Modus",
                             TrBox("Welchen Ausrichtungs-Typ möchten Sie verwenden?"),
                             TrList({"Drehung", "Verschiebung"}), 0, 180);
        if (mode < 0) return false;
        c.alignMode = mode + 1;
        const int motif = Ask(prompts, "Bildausrichtungs-Motivauswahl",
                              TrBox("Welche Motivart soll für die Ausrichtung verwenndet werden?"),
                              TrList({"Sternenhimmel", "Landschaften/Personen", "Bokehaufnahmen"}), 1, 180);
        if (motif < 0) return false;
        // Motif index 0, 1, 2 gives threshold-bitmap size 2, 4, 6, with landscapes (4) suggested.
        c.mtbSize = 2 + 2 * motif;
        SetAlignSizeLocked(c.mtbSize);
    }
    c.alignQuality = env.alignQuality;
    c.searchRadius = env.searchRadius;
    c.precision = env.precision;
    c.interpolation = env.interpolation;
    c.cameraDisplayMatch = env.cameraDisplayMatch;

    // Indexed by kind code 1..5, so slot 0 is never used.
    static const char* const kTitles[6] = {nullptr, "BIASframes auswählen", "DARKframes auswählen",
                                           "FLATframes auswählen", "LIGHTframes auswählen",
                                           "LIGHTframes auswählen"};
    QString selected;
    c.files = prompts.OpenFiles(TrMain(kTitles[c.kind]), StartFolder(env), env.openFilter, &selected);
    if (c.files.isEmpty()) return false;
    // The last dialog path is remembered only when no series folder is set.
    if (env.seriesFolder.isEmpty())
        Output::SetLastSaveFormatValue(env.homePath, QFileInfo(c.files.front()).absoluteFilePath(), "lastDialogPath",
                                       true);

    c.factor = 1.0f;
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        // The filter follows the engine's current size, which for non-light kinds is whatever was
        // set before this run.
        c.rescaleFilter = RescaleFilterFor(MP_UI_GetAlignMTBSize());
    }
    // The resolution question is asked only for light kinds with at least two files; answer 1
    // means factor 2.
    if (c.files.size() >= 2 && light) {
        const int f = Ask(prompts, "Auflösung erhöhen",
                          TrBox("Wollen Sie die Auflösung des gestackten Bildes erhöhen? (max 200)"),
                          TrList({"Originalauflösung", "Faktor 2"}), 0, 150);
        if (f < 0) return false;
        c.factor = f == 1 ? 2.0f : 1.0f;
    }

    if (c.kind == eLightCalibrated) {
        const QString folder = StartFolder(env);
        // Each master is optional. It is loaded with the lights' factor and filter, and a
        // cancelled dialog or failed load leaves it empty.
        const struct { const char* title; const char* name; SFrame* frame; } masters[3] = {
            {"BIASframe auswählen", "Masterbias", &c.bias},
            {"DARKframe auswählen", "Masterdark", &c.dark},
            {"FLATframe auswählen", "Masterflat", &c.flat}};
        for (const auto& m : masters) {
            QString filter;
            const QString path = prompts.OpenFile(TrMain(m.title), folder + "/" + TrMain(m.name), env.openFilter, &filter);
            if (path.isEmpty() || !LoadStackFrame(path, c.factor, c.rescaleFilter, *m.frame)) {
                *m.frame = SFrame{};
                continue;
            }
            if (m.frame == &c.dark) {
                const int s = Ask(prompts, "Darkframe Verrechnung",
                                  TrBox("Wie empfindlich soll die Darkframe-Verrechnung durchgeführt werden?"),
                                  TrList({"empfindlich", "normal", "stabil"}), 1, 150);
                if (s < 0) return false;
                // Sensitivity to threshold: sensitive 1024, normal 1433, stable 3072.
                c.darkThreshold = s == 0 ? 1024 : s == 1 ? 1433 : 3072;
            }
        }
        // The flat is measured only after the bias and the dark have been taken off it, so the
        // numbers describe the corrected flat.
        PrepareMasters(c);
        if (!c.flat.Empty()) {
            const SFlatMeasure m = MeasureFlat(c.flat);
            const SFlatVerdict v = FlatVerdict(m);
            // The shares are truncated to whole percent, e.g. L = 0.537 shows 53. The fifth
            // argument is the verdict, followed by the clipping note when there is one.
            const QString text =
                WithArgs(TrMain("Wollen Sie eine Helligkeitskorrektur auf dem Flatframe durchführen lassen?"),
                         {QString("%1").arg(int(m.L * 100), 0, 10, QChar(' ')),
                          QString("%1").arg(int(m.R * 100), 0, 10, QChar(' ')),
                          QString("%1").arg(int(m.G * 100), 0, 10, QChar(' ')),
                          QString("%1").arg(int(m.B * 100), 0, 10, QChar(' ')), TrMain(v.verdict) + (*v.note ? TrMain(v.note) : QString())});
            const int a = Ask(prompts, "Flatframe Helligkeitskorrektur", text,
                              TrList({"Helligkeit anpassen", "Ohne Anpassung weiter"}), v.suggestAdjust ? 0 : 1, 220);
            if (a < 0) return false;
            if (a == 0) CorrectFlatBrightness(c.flat, m);
        }
    }

    // Outlier rejection needs at least three files; otherwise outlierMethod stays 0.
    if (c.files.size() >= 3) {
        const int o = Ask(prompts, "Störungen entfernen",
                          TrBox("Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?"),
                          TrList({"Keins", "Median", "Sigma-Clipping", "Nicht lineare Anpassung"}), -1, 150);
        if (o < 0) return false;
        c.outlierMethod = o;
    }

    // A budget passed in the environment replaces the engine's memory and disk figures.
    const SStackingEstimate e = EstimateStacking(c, env.budget ? *env.budget : EngineBudget(c.tempFolder));
    if (e.diskShort) {
        const QString text = WithArgs(TrMain("Zu wenig Festplattenplatz für temporäre Dateien."),
                                      {QString::number(int(e.neededDiskGB)), c.tempFolder});
        // The warning has only "Weiter". Going on turns outlier rejection off, so no stripe files
        // are written; cancelling ends the wizard.
        if (AskText(prompts, TrMain("Warnung"), text, {TrBox("Weiter")}, -1, 280) != 0) return false;
        c.outlierMethod = 0;
    }
    return true;
}

SStackOutput ChooseStackOutput(IPrompts& prompts, const SWizardEnvironment& env, const SStackingResult& r, int kind) {
    SStackOutput out;
    const QString name = ProposedStackName(r.referencePath, r.stacked, kind, TrMain);
    const QString folder = !env.resultFolder.isEmpty()
                               ? env.resultFolder
                               : Output::GetLastSaveFormatValue(env.homePath, "lastDialogPath");
    bool okNumber = false;
    const int stored = Output::GetLastSaveFormatValue(env.homePath, "lastSavedStackFormat").toInt(&okNumber);
    // A stored value that is not a number falls back to format 2, and ValidStackFormat maps any
    // value outside 0..9 to 2.
    QString filter = kStackFormatFilters[ValidStackFormat(okNumber ? stored : 2)];
    out.path = prompts.SaveFile(TrMain("gestapeltes Bild speichern"), folder + "/" + name, env.saveFilter, &filter);
    // An empty path means the user cancelled, and the caller then skips the save.
    if (out.path.isEmpty()) return out;
    if (env.resultFolder.isEmpty())
        Output::SetLastSaveFormatValue(env.homePath, QFileInfo(out.path).absoluteFilePath(), "lastDialogPath", true);
    // The format index comes from the chosen name and is -1 when no format matches; writerPath is
    // the path adjusted to the chosen filter.
    out.format = StackFormatFromName(out.path);
    out.writerPath = Export::ResultPathForFilter(out.path, filter);
    return out;
}

QString WriteStackOutput(const SStackOutput& out, const SStackingResult& r, const Export::SWriterOptions& options) {
    // Quietly: the save's own progress window shows its progress; the caller shows the failure.
    struct SReport : Output::ISaveReport {
        QString error;
        void Message(int, const QString& text, int level, float) override {
            // Only the first message of level 2 or higher is kept; later ones are ignored.
            if (level >= 2 && error.isEmpty()) error = text;
        }
        void Text(int, const QString& text, int level) override {
            if (level >= 2 && error.isEmpty()) error = text;
        }
        void Progress(int step, float progress) override { ZyrProgressThread::SendProgress(step, progress); }
    } report;
    Export::SResultPicture picture;
    picture.pixels = r.rgb48.data();
    picture.width = r.width;
    picture.height = r.height;
    // Float data is passed only when it has one value per 16-bit sample.
    if (r.floats.size() == r.rgb48.size()) picture.floatImage = r.floats.data();
    const QString path = out.writerPath.isEmpty() ? out.path : out.writerPath;
    const Export::EWriteStatus status =
        Export::SaveImageToFile(path, picture, 100, options, nullptr, r.referencePath, report);
    if (status == Export::EWriteStatus::Ok) return QString();
    // With no message from the writer, a general failure text is returned; an empty string means
    // success.
    return report.error.isEmpty() ? TrMain("Das Bild konnte nicht gespeichert werden.") : report.error;
}

void RunStackingWizard(IPrompts& prompts, IJobRunner& jobs, const SWizardEnvironment& env,
                       std::function<void()> finished) {
    // The choices and the result are shared pointers so both job lambdas keep them alive after
    // this function returns.
    auto choices = std::make_shared<SStackingChoices>();
    if (!AskStackingQuestions(prompts, env, *choices)) {
        if (finished) finished();
        return;
    }
    auto result = std::make_shared<SStackingResult>();
    const SStackingBudget budget = env.budget ? *env.budget : EngineBudget(choices->tempFolder);
    // The prompts and the job runner are captured by pointer and reference, so both must outlive
    // the two jobs.
    IPrompts* asker = &prompts;
    jobs.Start(
        TrTitle("Bildsequenz Stapeln"), 1, env.delayMs,
        [choices, result, budget] {
            ZyrProgressThread::AddStep(kStackStep, false);
            CProgressReport progress;
            *result = StackingJob(std::move(*choices), budget).Run(&progress);
        },
        [asker, &jobs, env, result, choices, finished] {
            if (!result->ok) {
                // The message is HTML-escaped before the warning box shows it.
                asker->Tell(IPrompts::eWarning, TrMain("Warnung"), result->message.toHtmlEscaped());
                if (finished) finished();
                return;
            }
            const SStackOutput out = ChooseStackOutput(*asker, env, *result, choices->kind);
            // The completion box and finished run both after a save and when no path was chosen.
            auto done = [asker, finished] {
                asker->Tell(IPrompts::eInformation, TrMain("Stacking abgeschlossen"),
                            TrMain("Der Stacking Vorgang ist abgeschlossen."));
                if (finished) finished();
            };
            if (out.path.isEmpty()) {
                done();
                return;
            }
            // The save job writes the error text, and its finish lambda reads it on completion.
            auto error = std::make_shared<QString>();
            jobs.Start(
                TrTitle("Gestapeltes Bild wird gespeichert..."), 1, 0,
                [out, result, error, env] {
                    ZyrProgressThread::AddStep(kSaveStep, false);
                    *error = WriteStackOutput(out, *result, env.writerOptions);
                    // The save step is set to full after the write, whether or not it succeeded.
                    ZyrProgressThread::SendProgress(kSaveStep, 1.0f);
                },
                [asker, env, out, error, done] {
                    if (!error->isEmpty()) {
                        asker->Tell(IPrompts::eWarning, TrMain("Warnung"), error->toHtmlEscaped());
                    } else if (out.format >= 0) {
                        Output::SetLastSaveFormatValue(env.homePath, QString::number(out.format),
                                                       "lastSavedStackFormat", false);
                    }
                    done();
                });
        });
}

}  // namespace stacking
