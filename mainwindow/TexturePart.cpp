/*
 * Implements the texture commands behind the window's texture selector. The file dialogs start in
 * a folder chosen from the window's folders and the remembered dialog folder, and they store the
 * folder of the chosen path. Creating a texture asks its questions through styled prompt boxes
 * before a worker job writes the file. Saving and loading databases share one job helper that
 * reloads the slots, reports failure and hands the result on. Freeing runs now or on a pool
 * thread; a shared future makes the next load job wait for that free to finish.
 */
#include "TexturePart.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QThreadPool>
#include <future>
#include <iostream>
#include <mutex>

#include "app/Progress.h"
#include "app/Style.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/assets/DialogFolders.h"
#include "mainwindow/assets/ImageFiles.h"
#include "mainwindow/assets/StartupTextures.h"
#include "mainwindow/assets/TextureCreation.h"
#include "mainwindow/assets/TextureDatabase.h"
#include "mainwindow/assets/UserTextures.h"
#include "mainwindow/output/DialogMemory.h"
#include "pipeline/chain/KernelRunner.h"

namespace {

// Progress step ids, each registered with AddStep in its job and fed by StepProgress; creating a
// texture and loading all textures both use step 1.
constexpr int kCreateStep = 1;
constexpr int kSaveDatabaseStep = 29;
constexpr int kLoadDatabaseStep = 30;
constexpr int kLoadTexturesStep = 1;

// The look of the three texture questions.
const char* const kTextureQuestionStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:190px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
    "border: 1px solid #STYLE_MAINCOLOR+3; }";

// Each helper translates under its own context: window texts, the exposure-series texts used by
// the questions, and progress window titles.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }
QString TrSeries(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }
QString TrTitle(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The three questions of the texture creation as boxes of the window's prompts.
class CPromptQuestions : public Assets::ITextureCreationQuestions {
public:
    explicit CPromptQuestions(IPrompts& prompts) : m_prompts(prompts) {}
    // Maps the pressed button to an edge method. For example, answer 1 gives kEdgeRadial. Answer 4
    // is "Abbrechen", and it and any other out-of-range value give -1.
    int AskEdgeMethod() override {
        const int answer = Ask("Automatischer Kantenangleich",
                               {"Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?",
                                "Kantenngleich StencilCopy", "Kantenngleich Radial", "Kantenngleich Symmetrie",
                                "Kantenngleich Kein"},
                               {"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich"});
        // Must keep the order of the four buttons above, since the answer indexes this array.
        const int methods[] = {Assets::kEdgeStencil, Assets::kEdgeRadial, Assets::kEdgeMirror, Assets::kEdgeNone};
        return answer >= 0 && answer < 4 ? methods[answer] : -1;
    }
    // Answer 2 gives 0.1f. "Abbrechen" (index 3) or any other value gives 0.0f.
    float AskStructureSize() override {
        const int answer = Ask("Strukturgröße",
                               {"Welche Art von Strukturen wollen Sie angleichen?", "Infotext sehr feine Strukturen",
                                "Infotext feine Strukturen", "Infotext grobe Strukturen"},
                               {"sehr feine Strukturen", "feine Strukturen", "grobe Strukturen"});
        const float sizes[] = {0.03f, 0.06f, 0.1f};
        return answer >= 0 && answer < 3 ? sizes[answer] : 0.0f;
    }
    int AskEvenBrightness() override {
        const int answer = Ask("Helligkeitsangleich",
                               {"Soll ein automatischer Helligkeitsangleich durchgeführt werden?",
                                "Infotext automatischer Helligkeitsangleich"},
                               {"Helligkeit angleichen", "nicht angleichen"});
        // The first button (0) gives 1, meaning match the brightness. The second (1) gives 0.
        // "Abbrechen" (2) or anything else gives -1.
        return answer == 0 ? 1 : (answer == 1 ? 0 : -1);
    }

private:
    // The question as the title and the box's first line, its explanations below; "Abbrechen" last.
    int Ask(const char* title, std::initializer_list<const char*> lines, std::initializer_list<const char*> buttons) {
        // The box text is the title, then each line, joined with blank lines, so the question
        // repeats the title as its first paragraph.
        QStringList text{TrSeries(title)}, answers;
        for (const char* l : lines) text << TrSeries(l);
        for (const char* b : buttons) answers << TrSeries(b);
        answers << TrSeries("Abbrechen");
        // Their own look: no parent, wide buttons, "Abbrechen" (the reject role) red.
        IPrompts::SBoxStyle style;
        style.styleSheet = ActiveStyle().ReplaceStylePlaceholders(QString::fromLatin1(kTextureQuestionStyle));
        // "Abbrechen" is always the last answer. With four method buttons there are 5 answers, so
        // the cancel index is 4; that is why AskEdgeMethod treats 4 as cancelled.
        style.cancelButton = int(answers.size()) - 1;
        style.withoutParent = true;
        // Button 0 is the default; the returned value is the index of the pressed answer.
        return m_prompts.AskStyled(IPrompts::eQuestion, TrSeries(title), text.join("\n\n"), answers, 0, style);
    }
    IPrompts& m_prompts;
};

// Progress of one job step from any thread.
std::function<void(double)> StepProgress(int step) {
    // Narrows the value to float and sends it under the captured step id.
    return [step](double value) { ZyrProgressThread::SendProgress(step, float(value)); };
}

}  // namespace

// The texture folders are worked out once here from the home and program folders; every command
// uses them afterwards.
CTexturePart::CTexturePart(SContext context)
    : m_context(std::move(context)),
      m_folders(Assets::MakeTextureFolders(m_context.homePath, m_context.programFolder)) {}

bool CTexturePart::TextureSlotFileExists(int id) const { return Assets::TextureSlotFileExists(m_folders.user, id); }

int CTexturePart::DeleteUserTexture(int id) {
    const int result = Assets::DeleteUserTextureFile(m_folders.user, id);
    // Only a result of 0 reloads the slots; failure codes are passed back with the slots
    // untouched.
    if (result == 0) Assets::ReloadUserTextures(m_folders);
    return result;
}

void CTexturePart::ResetUserTextures() {
    Assets::DeleteAllUserTextureFiles(m_folders.user);
    Assets::ReloadUserTextures(m_folders);
}

// The remembered folder is kept as the "lastDialogPath" save-format value in the home path.
QString CTexturePart::RememberedFolder() const { return Output::GetLastSaveFormatValue(m_context.homePath, "lastDialogPath"); }

void CTexturePart::Remember(const QString& chosen) {
    const QString single = m_context.singleImageFolder ? m_context.singleImageFolder() : QString();
    // A cancelled dialog passes an empty path; nothing is stored unless FolderToRemember returns a
    // non-empty folder.
    const QString folder = Assets::FolderToRemember(chosen, single);
    if (!folder.isEmpty()) Output::SetLastSaveFormatValue(m_context.homePath, folder, "lastDialogPath", false);
}

QString CTexturePart::SelectImageFile() {
    // Each optional folder function that is unset counts as an empty candidate;
    // ImageDialogStartFolder picks among them, with the Pictures location as the last candidate.
    const QString start = Assets::ImageDialogStartFolder(
        m_context.sourcePath ? m_context.sourcePath() : QString(),
        m_context.singleImageFolder ? m_context.singleImageFolder() : QString(), RememberedFolder(),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    const QString path = m_context.prompts->OpenFile(Tr("Bild einladen"), start, m_context.openImageFilter, nullptr);
    Remember(path);
    return path;
}

QString CTexturePart::AskTextureDatabaseSavePath() {
    const QString start = Assets::TextureDatabaseStartFolder(
        m_context.singleImageFolder ? m_context.singleImageFolder() : QString(), RememberedFolder(),
        m_context.presetsFolder ? m_context.presetsFolder() : QString());
    // The suggested file is "My Texturdatabase" inside the start folder.
    const QString path = m_context.prompts->SaveFile(Tr("Texturdatenbank speichern"),
                                                     start + "/" + Tr("My Texturdatabase"),
                                                     Tr("Texture Database (*.tdb)"), nullptr);
    Remember(path);
    return path;
}

QString CTexturePart::AskTextureDatabaseOpenPath() {
    const QString start = Assets::TextureDatabaseStartFolder(
        m_context.singleImageFolder ? m_context.singleImageFolder() : QString(), RememberedFolder(),
        m_context.presetsFolder ? m_context.presetsFolder() : QString());
    const QString path = m_context.prompts->OpenFile(Tr("Texturdatenbank einladen"), start,
                                                     Tr("Texture Database (*.tdb)"), nullptr);
    Remember(path);
    return path;
}

int CTexturePart::CreateTextureFromImage(const QString& givenPath, int id, Done done) {
    // An id without a slot file path is refused before any dialog or question.
    if (Assets::UserTextureFilePath(m_folders.user, id).isEmpty()) return Assets::kTextureIdOutOfRange;
    const QString path = givenPath.isEmpty() ? SelectImageFile() : givenPath;
    if (path.isEmpty()) return Assets::kImageNoPath;
    CPromptQuestions questions(*m_context.prompts);
    Assets::TextureCreationChoices choices;
    // A non-zero answer from the questions, such as a cancel, is returned at once and no job
    // starts.
    const int asked = Assets::AskTextureCreation(id, questions, choices);
    if (asked != 0) return asked;
    // The result is shared: the worker writes it and the done function reads it, and both closures
    // keep it alive.
    auto result = std::make_shared<int>(0);
    m_context.jobs->Start(
        TrTitle("Textur erzeugen"), 1, 0,
        [result, folder = m_folders.user, path, id, choices, runner = m_context.runner] {
            ZyrProgressThread::AddStep(kCreateStep, false);
            *result = Assets::MakeUserTextureFile(folder, path, id, choices, *runner, StepProgress(kCreateStep));
        },
        [this, result, done = std::move(done)] {
            // Reloads only after a successful file write, then hands the code on.
            if (*result == 0) Assets::ReloadUserTextures(m_folders);
            if (done) done(*result);
        });
    // 0 here means only that the job was queued; the real result arrives through done.
    return 0;
}

void CTexturePart::TellFailure(const QString& title, const QString& error) {
    m_context.prompts->Tell(IPrompts::eWarning, title, error);
}

// A database job: `work` on the worker with its step registered; in the done function `after`
// (may be empty), a failure told under the title, then the result to the caller.
void CTexturePart::StartDatabaseJob(const char* title, int step,
                                    std::function<int(QString*, const std::function<void(double)>&)> work,
                                    std::function<void()> after, Done done) {
    struct SOutcome {
        int result = 0;
        QString error;
    };
    // The outcome is shared like the creation's result, carrying the error text from the worker to
    // the done function.
    auto outcome = std::make_shared<SOutcome>();
    m_context.jobs->Start(
        TrTitle(title), 1, 0,
        [outcome, step, work = std::move(work)] {
            ZyrProgressThread::AddStep(step, false);
            outcome->result = work(&outcome->error, StepProgress(step));
        },
        [this, title, outcome, after = std::move(after), done = std::move(done)] {
            // The after step runs before the warning and before done, so the slots are already
            // reloaded when the caller hears the result.
            if (after) after();
            if (outcome->result != 0) TellFailure(Tr(title), outcome->error);
            if (done) done(outcome->result);
        });
}

int CTexturePart::SaveTextureDatabase(const QString& givenPath, Done done) {
    const QString path = givenPath.isEmpty() ? AskTextureDatabaseSavePath() : givenPath;
    if (path.isEmpty()) return Assets::kTextureDatabaseNoPath;
    StartDatabaseJob(
        "Texturdatenbank speichern", kSaveDatabaseStep,
        [path, folder = m_folders.user](QString* error, const std::function<void(double)>& progress) {
            return Assets::SaveTextureDatabase(path, folder, error, progress);
        },
        {}, std::move(done));
    return 0;
}

int CTexturePart::LoadTextureDatabase(const QString& givenPath, Done done) {
    const QString path = givenPath.isEmpty() ? AskTextureDatabaseOpenPath() : givenPath;
    if (path.isEmpty()) return Assets::kTextureDatabaseNoPath;
    StartDatabaseJob(
        "Texturdatenbank einladen", kLoadDatabaseStep,
        [path, folder = m_folders.user](QString* error, const std::function<void(double)>& progress) {
            return Assets::ReadTextureDatabase(path, folder, error, progress);
        },
        // The slots follow the files, also when the database was refused and the old set stayed.
        [this] { Assets::ReloadUserTextures(m_folders); }, std::move(done));
    return 0;
}

bool CTexturePart::LoadAllTextures(const std::vector<SAddonInformation>& addons) {
    // Returns false if the textures are already loaded, a load is running, or there is no job
    // runner. m_loading stops a second start until the done function runs.
    if (m_loaded || m_loading || !m_context.jobs) return false;
    m_loading = true;
    m_context.jobs->Start(
        TrTitle("Systemtexturen werden geladen..."), 1, 0,
        [folders = m_folders, groups = Assets::SelectTextureGroups(Assets::TextureFlagsOf(addons)),
         freeing = m_freeing] {
            if (freeing.valid()) freeing.wait();  // the reset's free of the slots is done first
            ZyrProgressThread::AddStep(kLoadTexturesStep, false);
            Assets::CTextureTable table(folders);
            table.LoadAllTextures(groups, [](double value) {
                ZyrProgressThread::SendProgress(kLoadTexturesStep, float(value));
            });
            // The user textures too, so a project's texture slots are not left empty.
            Assets::LoadUserTextures(folders);
        },
        [this] {
            // Both flags change only here, in the done function on the GUI thread.
            m_loading = false;
            m_loaded = true;
        });
    return true;
}

namespace {
void FreeTextureSlots() {
    {
        // The engine lock is held only while the slots are freed; the memory print happens after
        // it is released.
        const std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        MP_UI_FreeAllTextures();
    }
    // Dividing by 1048576 (1024 × 1024) turns bytes into megabytes.
    std::cout << "FreeAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
}
}  // namespace

void CTexturePart::FreeAllTextures() {
    // Waits for a pool-thread free first, so two frees never overlap.
    if (m_freeing.valid()) m_freeing.wait();  // a free on its way ends first
    FreeTextureSlots();
    m_loaded = false;
}

void CTexturePart::FreeAllTexturesLater() {
    // The flag drops at once, so a LoadAllTextures call right after this starts a job. That job
    // waits on m_freeing.
    m_loaded = false;
    // On a pool thread, so the GUI thread goes on (the window does not turn busy for it); the
    // next texture job waits for it before it fills the slots.
    auto freed = std::make_shared<std::promise<void>>();
    // Shared so that each load job can hold its own copy and wait on it.
    m_freeing = freed->get_future().share();
    QThreadPool::globalInstance()->start([freed] {
        FreeTextureSlots();
        // Signals the free only after the slots are released. The promise lives in a shared
        // pointer owned by the pool task.
        freed->set_value();
    });
}

// ---------------------------------------------------------------------------------------------
// The window's filling of the texture slots at start (runs on start-up's texture thread; the
// cycle counts as loaded from here on).

std::function<int()> ZyrMainWindow::TextureSlotFiller() {
    // The cycle counts as loaded before the start-up thread fills the slots, so a LoadAllTextures
    // call in the meantime returns false and does not load twice.
    m_pTextures->MarkTexturesLoaded();
    // The closure copies the folders and add-ons, so it can run on the start-up thread without
    // touching the window.
    return [folders = m_pTextures->Folders(), addons = m_addons] {
        const Assets::StartTextureCount count = Assets::FillTexturesAtStart(folders, addons);
        // Returns the number of slots filled, counting those read from files and those generated.
        return count.loaded + count.generated;
    };
}
