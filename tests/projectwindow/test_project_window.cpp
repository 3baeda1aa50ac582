// Projects and undo points in the main window, offscreen: the save question on reset, open and
// close; save, reopen and undo points on a real photograph; the start's recovery question.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <thread>

#include "MainWindowTestSupport.h"
#include "common/SamplePhotos.h"
#include "engine/core/EngineState.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/SeriesAccess.h"
#include "model/Series.h"
#include "presets/options/OptionsWindow.h"
#include "views/ExifDock.h"
#include "views/InfoDock.h"

namespace {

bool Enabled(ZyrMainWindow& w, const char* action) { return w.Action(action)->isEnabled(); }

// Loads a picture and waits until its result is shown (the project then counts as changed).
void LoadAndShow(ZyrMainWindow& w, const QString& picture) {
    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_TRUE(w.Document().seriesLoaded);
    ASSERT_TRUE(w.Document().pictureShown);
}

QStringList Sorted(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The question before unsaved work goes, on "Neues Projekt": what each answer does.
TEST(ProjectWindow, AskToSaveTable) {
    struct Case {
        const char* name;
        std::vector<int> answers;    // Ja 0, Nein 1, Abbrechen 2
        bool chooseFile;             // the save-as dialog answers a file
        bool safetyQuestions;        // option "automatics/m_pAutoSafeBoxCheckBox"
        int asks, saveDialogs;
        bool reset, written;
    };
    const Case cases[] = {
        {"Nein", {1}, false, true, 1, 0, true, false},
        {"Abbrechen", {2}, false, true, 1, 0, false, false},
        {"Ja without a path", {0}, true, true, 1, 1, true, true},
        {"Ja, save-as cancelled", {0}, false, true, 1, 1, false, false},
        {"safety questions off", {}, false, false, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SWindowFixture f;
        f.NoDenoiseSearch();  // loads here need no search of the denoise preset
        if (!c.safetyQuestions)
            QSettings(f.HomePath() + "options.ini", QSettings::IniFormat)
                .setValue("automatics/m_pAutoSafeBoxCheckBox", false);
        ZyrMainWindow& w = f.Make();
        LoadAndShow(w, WriteNoisyPicture(f.home.path(), "p.png", 97, 61, 800.0, 3));
        ASSERT_TRUE(Enabled(w, "saveProjectAct"));
        const QString target = f.home.path() + "/saved/One.quietraProject";
        QDir().mkpath(f.home.path() + "/saved");
        f.prompts.answers = {c.answers.begin(), c.answers.end()};
        if (c.chooseFile) f.prompts.saveFiles = {f.home.path() + "/saved/One"};  // extension added
        w.Action("newProjectAct")->trigger();
        EXPECT_EQ(f.prompts.Count("ask"), c.asks);
        EXPECT_EQ(f.prompts.Count("save"), c.saveDialogs);
        EXPECT_EQ(!w.Document().seriesLoaded, c.reset);
        EXPECT_EQ(QFileInfo::exists(target), c.written);
        if (c.reset) {
            // The no-project state.
            EXPECT_TRUE(w.Document().projectPath.isEmpty());
            EXPECT_EQ(w.Document().undoLevel, -1);
            for (const char* a : {"saveProjectAct", "saveProjectAsAct", "setUndoAct", "getUndoAct"})
                EXPECT_FALSE(Enabled(w, a)) << a;
        }
    }
}

// The close asks by the same rule; "Abbrechen" keeps the window open, and the undo storage
// goes with the close while other folders of the per-user folder stay.
TEST(ProjectWindow, CloseAsksAndClearsUndoStorage) {
    SWindowFixture f;
    f.NoDenoiseSearch();  // loads here need no search of the denoise preset
    ZyrMainWindow& w = f.Make();
    LoadAndShow(w, WriteNoisyPicture(f.home.path(), "p.png", 97, 61, 800.0, 4));
    w.findChild<CProjectPart*>()->SetUndo();
    ASSERT_TRUE(QFileInfo(f.HomePath() + "temp0").isDir());
    QDir().mkpath(f.HomePath() + "mytemplates");
    f.prompts.answers = {2};
    QCloseEvent refused;
    QCoreApplication::sendEvent(&w, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_TRUE(QFileInfo(f.HomePath() + "temp0").isDir());
    f.prompts.answers = {1};
    QCloseEvent accepted;
    QCoreApplication::sendEvent(&w, &accepted);
    EXPECT_TRUE(accepted.isAccepted());
    EXPECT_FALSE(QFileInfo::exists(f.HomePath() + "temp0"));
    EXPECT_TRUE(QFileInfo(f.HomePath() + "mytemplates").isDir());
    EXPECT_EQ(f.prompts.Count("ask"), 2);
}

// A real photograph: two undo points, save, new project, reopen; the picture, both undo points
// and the saved state come back; taking the newest point back removes it.
TEST(ProjectWindow, SaveReopenWithUndoPoints) {
    SWindowFixture f;
    f.NoDenoiseSearch();  // loads here need no search of the denoise preset
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    auto* part = w.findChild<CProjectPart*>();
    ASSERT_NE(part, nullptr);
    // Every undo point kept: no clean-up after setting one.
    auto* options = dynamic_cast<ZyrOptionsWindow*>(w.Parts().optionsWindow);
    ASSERT_NE(options, nullptr);
    Options::SProgramOptions record = options->State().Current();
    record.undoAmountIndex = 5;
    record.undoSafetyGB = 1.0;
    ASSERT_TRUE(options->State().Apply(record));
    LoadAndShow(w, QString::fromStdString(quietra_test::SamplePhoto("astronaut.png")));
    const RgbImagePtr before = w.Series() ? w.Series()->Master() : nullptr;
    const bool unsaved = Enabled(w, "saveProjectAct");
    part->SetUndo();
    part->SetUndo();
    part->SetUndo();
    EXPECT_EQ(w.Document().undoLevel, 2);
    EXPECT_EQ(Enabled(w, "saveProjectAct"), unsaved);  // an undo point is no save
    EXPECT_TRUE(Enabled(w, "getUndoAct"));
    for (int i = 0; i <= 2; ++i) {
        const QString folder = f.HomePath() + QString("temp%1").arg(i);
        EXPECT_EQ(Sorted(folder), (QStringList{"datetime.ini", "undo.dat", "undo.png",
                                               "undo.quietraProject", "undo.quietradata"}));
        EXPECT_EQ(QFileInfo(folder + "/undo.dat").size(), 115200);
        EXPECT_EQ(QSettings(folder + "/undo.quietraProject", QSettings::IniFormat)
                      .value("IsActualProjectUndo").toBool(), true);
    }
    EXPECT_EQ(part->TimelineEntries().size(), 3u);
    // Taking the newest back: folder 2 goes, level 1.
    part->GetUndo();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(w.Document().undoLevel, 1);
    EXPECT_FALSE(QFileInfo::exists(f.HomePath() + "temp2"));
    EXPECT_TRUE(w.Document().seriesLoaded);
    EXPECT_TRUE(w.Document().projectPath.isEmpty());  // the undo folder's path never stays
    EXPECT_EQ(part->TimelineEntries().size(), 2u);

    const QString path = f.home.path() + "/Astro.quietraProject";
    f.prompts.saveFiles = {path};
    w.Action("saveProjectAct")->trigger();
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(Enabled(w, "saveProjectAct"));
    const QString data = f.home.path() + "/Astro.quietradata";
    EXPECT_TRUE(QFileInfo(data + "/temp0").isDir());
    EXPECT_TRUE(QFileInfo(data + "/temp1").isDir());
    EXPECT_FALSE(QFileInfo::exists(data + "/temp2"));
    EXPECT_EQ(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 1);
    {
        QSettings s(path, QSettings::IniFormat);
        EXPECT_EQ(s.value("Version").toInt(), 300);
        EXPECT_EQ(s.value("SaveMode").toInt(), 8);
        EXPECT_EQ(s.value("IsActualProjectUndo").toBool(), false);
        EXPECT_EQ(s.value("ExposureSeries/Size").toInt(), 1);
    }

    // The series' own reference to its master, with a deleter that notes where it runs: the
    // reset frees the old pictures off the GUI thread.
    std::atomic<bool> freed{false};
    std::thread::id freedOn;
    w.Series()->SetMaster(RgbImagePtr(new SRgb48Image(*before), [&](const SRgb48Image* p) {
        freedOn = std::this_thread::get_id();
        delete p;
        freed = true;
    }));
    auto* exif = dynamic_cast<ZyrExifDockwidget*>(w.Parts().exifDock->Widget());
    ASSERT_NE(exif, nullptr);

    // Saved: a new project asks nothing; the per-user undo folders stay until the close.
    w.Action("newProjectAct")->trigger();
    EXPECT_EQ(f.prompts.Count("ask"), 0);
    ASSERT_FALSE(w.Document().seriesLoaded);
    QDir(f.HomePath() + "temp0").removeRecursively();  // the project brings its own copies

    f.prompts.openFiles = {path};
    w.Action("openProjectAct")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_TRUE(w.Document().seriesLoaded);
    EXPECT_TRUE(w.Document().pictureShown);
    EXPECT_EQ(w.Document().projectPath, path);
    EXPECT_EQ(w.Document().undoLevel, 1);
    EXPECT_EQ(part->TimelineEntries().size(), 2u);
    EXPECT_TRUE(QFileInfo(f.HomePath() + "temp0/undo.quietraProject").exists());
    EXPECT_FALSE(Enabled(w, "saveProjectAct"));  // no unsaved mark
    const RgbImagePtr after = w.Series() ? w.Series()->Master() : nullptr;
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->width, before->width);
    EXPECT_EQ(after->height, before->height);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(freed);
    EXPECT_NE(freedOn, std::this_thread::get_id());
    // The opened series is whole: its picture with pixels, the master, the program's current
    // series; the EXIF dock names it once its worker read is in, and the master took that read.
    CExposureSeries* series = w.Series()->ExposureSeries();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->Count(), 1);
    const CExposure* picture = series->Exposure(0);
    EXPECT_NE(picture->m_pImage, nullptr);
    EXPECT_NE(picture->m_pPreviewImage, nullptr);
    EXPECT_EQ(picture->m_iWidth, 512);
    EXPECT_EQ(series->Master(), picture);
    EXPECT_EQ(g_pExposureSeries, series);
    for (int i = 0; i < 400 && exif->ReadPending(); ++i) QTest::qWait(5);
    EXPECT_FALSE(exif->ReadPending());
    EXPECT_TRUE(picture->m_bMetadataLoaded);
    EXPECT_EQ(exif->windowTitle(), "Exif-Informationen: astronaut.png");
}

// The recovery save of the crash handler and the start's question.
TEST(ProjectWindow, RecoveryQuestion) {
    SWindowFixture f;
    f.NoDenoiseSearch();  // loads here need no search of the denoise preset
    const QString recover = f.HomePath() + "Recover.quietraProject";
    {
        ZyrMainWindow& w = f.Make(QString(), f.Options(true));
        EXPECT_FALSE(w.SaveRecoveryProject(recover));  // nothing loaded: nothing written
        EXPECT_FALSE(QFileInfo::exists(recover));
        LoadAndShow(w, QString::fromStdString(quietra_test::SamplePhoto("astronaut.png")));
        EXPECT_TRUE(w.SaveRecoveryProject(recover));
        EXPECT_TRUE(w.Document().projectPath.isEmpty());  // the path stays the user's
        EXPECT_EQ(f.prompts.log.size(), 0u);               // silent
        f.window.reset();
    }
    ASSERT_TRUE(QFileInfo::exists(recover));
    // "Ja": loaded without a path, saving enabled, the files gone.
    f.prompts.answers = {0};
    {
        ZyrMainWindow& w = f.Make(QString(), f.Options(true));
        ASSERT_TRUE(WaitIdle(w, 60000));
        EXPECT_TRUE(w.Document().seriesLoaded);
        EXPECT_TRUE(w.Document().projectPath.isEmpty());
        EXPECT_TRUE(Enabled(w, "saveProjectAct"));
        EXPECT_FALSE(QFileInfo::exists(recover));
        EXPECT_TRUE(w.SaveRecoveryProject(recover));
        f.window.reset();
    }
    // "Nein": moved to a dated backup beside.
    f.prompts.answers = {1};
    {
        ZyrMainWindow& w = f.Make(QString(), f.Options(true));
        EXPECT_FALSE(w.Document().seriesLoaded);
        EXPECT_FALSE(QFileInfo::exists(recover));
        const QStringList backups = QDir(f.HomePath()).entryList({"Recover-*.quietraProject"});
        EXPECT_EQ(backups.size(), 1);
        f.window.reset();
    }
    // A broken recovery project stays after "Ja".
    QFile broken(recover);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("[General]\nVersion=301\n");
    broken.close();
    QDir().mkpath(f.HomePath() + "Recover.quietradata");
    f.prompts.answers = {0};
    {
        ZyrMainWindow& w = f.Make(QString(), f.Options(true));
        EXPECT_FALSE(w.Document().seriesLoaded);
        EXPECT_TRUE(QFileInfo::exists(recover));
        f.window.reset();
    }
}

// An example project opens from the program's folder and cannot be overwritten: the refusal
// shows and nothing is written; saving it under a new name is the user's own project.
TEST(ProjectWindow, ExampleProjectIsNotOverwritten) {
    SWindowFixture f;
    f.NoDenoiseSearch();  // loads here need no search of the denoise preset
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    auto* part = w.findChild<CProjectPart*>();
    LoadAndShow(w, QString::fromStdString(quietra_test::SamplePhoto("astronaut.png")));
    const QString example = part->ExamplePath(2);
    ASSERT_EQ(example, f.program.path() + "/examples/quietra/2.quietraProject");
    QDir().mkpath(f.program.path() + "/examples/quietra");
    f.prompts.saveFiles = {example};
    ASSERT_TRUE(part->SaveProjectAs());
    const QDateTime written = QFileInfo(example).lastModified();
    const QByteArray before = [&] { QFile q(example); q.open(QIODevice::ReadOnly); return q.readAll(); }();

    w.Action("exampleProjectActs[1]")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_TRUE(w.Document().seriesLoaded);
    EXPECT_TRUE(part->IsExample());
    const size_t tells = size_t(f.prompts.Count("tell"));
    EXPECT_FALSE(part->SaveProject());
    ASSERT_EQ(size_t(f.prompts.Count("tell")), tells + 1);
    EXPECT_EQ(f.prompts.log.back().text, "Beispielprojekte können nicht überschrieben werden.");
    EXPECT_EQ(QFileInfo(example).lastModified(), written);
    QFile q(example);
    ASSERT_TRUE(q.open(QIODevice::ReadOnly));
    EXPECT_EQ(q.readAll(), before);
    // Changed, yet a new project asks nothing for an example.
    w.refreshClicked();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_TRUE(Enabled(w, "saveProjectAct"));
    const int asks = f.prompts.Count("ask");
    w.Action("newProjectAct")->trigger();
    EXPECT_EQ(f.prompts.Count("ask"), asks);
    EXPECT_FALSE(w.Document().seriesLoaded);
    EXPECT_FALSE(part->IsExample());
    w.Action("exampleProjectActs[1]")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_TRUE(part->IsExample());

    const QString own = f.home.path() + "/Mine.quietraProject";
    f.prompts.saveFiles = {own};
    EXPECT_TRUE(part->SaveProjectAs());
    EXPECT_FALSE(part->IsExample());
    EXPECT_TRUE(QFileInfo::exists(own));
}

// A save that cannot be written: the error shows, the project stays unsaved and keeps its
// path, and no history entry is added.
TEST(ProjectWindow, FailedSaveKeepsTheProjectUnsaved) {
    SWindowFixture f;
    f.NoDenoiseSearch();  // loads here need no search of the denoise preset
    ZyrMainWindow& w = f.Make();
    LoadAndShow(w, WriteNoisyPicture(f.home.path(), "p.png", 97, 61, 800.0, 5));
    QFile blocker(f.home.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList history = w.History();
    f.prompts.saveFiles = {f.home.path() + "/blocker/P.quietraProject"};
    w.Action("saveProjectAct")->trigger();
    ASSERT_EQ(f.prompts.Count("tell"), 1);
    EXPECT_TRUE(f.prompts.log.back().text.startsWith("Dateifehler:"));
    EXPECT_TRUE(Enabled(w, "saveProjectAct"));
    EXPECT_TRUE(w.Document().projectPath.isEmpty());
    EXPECT_EQ(w.History(), history);
}

// An example that does not exist yet is made at its first use from the program's own picture,
// beside the program; it opens as an example (saved state, refused overwrite). A program
// folder that cannot take it sends it to the per-user folder.
TEST(ProjectWindow, ExampleMadeAtFirstUse) {
    SWindowFixture f;
    f.NoDenoiseSearch();  // loads here need no search of the denoise preset
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    auto* part = w.findChild<CProjectPart*>();
    part->SetExamplePictureSize(QSize(520, 500));  // the real series takes 500 a side at least
    const QString example = f.program.path() + "/examples/quietra/1.quietraProject";
    ASSERT_FALSE(QFileInfo::exists(example));
    w.Action("exampleProjectActs[0]")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_TRUE(QFileInfo::exists(example));
    EXPECT_TRUE(QFileInfo(f.program.path() + "/examples/quietra/1.quietradata").isDir());
    EXPECT_TRUE(QFileInfo::exists(f.program.path() + "/examples/quietra/1.png"));
    ASSERT_TRUE(w.Document().seriesLoaded);
    EXPECT_EQ(w.Series()->Master()->width, 520);
    EXPECT_EQ(w.Document().projectPath, example);
    EXPECT_TRUE(part->IsExample());
    EXPECT_FALSE(Enabled(w, "saveProjectAct"));
    EXPECT_EQ(f.prompts.Count("ask"), 0);  // made and opened without any question
    const QByteArray before = [&] { QFile q(example); q.open(QIODevice::ReadOnly); return q.readAll(); }();
    EXPECT_FALSE(part->SaveProject());
    ASSERT_EQ(f.prompts.Count("tell"), 1);
    EXPECT_EQ(f.prompts.log.back().text, "Beispielprojekte können nicht überschrieben werden.");
    QFile q(example);
    ASSERT_TRUE(q.open(QIODevice::ReadOnly));
    EXPECT_EQ(q.readAll(), before);

    f.window.reset();  // one window at a time (the project participants are global)

    // A file named "examples" in the program folder: the example goes to the per-user folder.
    SWindowFixture g;
    g.NoDenoiseSearch();  // loads here need no search of the denoise preset
    QFile blocker(g.program.path() + "/examples");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ZyrMainWindow& v = g.Make(QString(), g.Options(true));
    auto* other = v.findChild<CProjectPart*>();
    other->SetExamplePictureSize(QSize(500, 520));
    v.Action("exampleProjectActs[2]")->trigger();
    ASSERT_TRUE(WaitIdle(v, 60000));
    EXPECT_EQ(v.Document().projectPath, g.HomePath() + "examples/quietra/3.quietraProject");
    EXPECT_TRUE(v.Document().seriesLoaded);
    EXPECT_TRUE(other->IsExample());
}

// Setting an undo point offers to clean up the undo storage: with at most one point kept the
// oldest go after the question ("Ja"), "Nein" keeps them, and without safety questions they go
// unasked.
TEST(ProjectWindow, UndoCleanupAfterSettingAPoint) {
    SWindowFixture f;
    f.NoDenoiseSearch();  // loads here need no search of the denoise preset
    ZyrMainWindow& w = f.Make();
    auto* part = w.findChild<CProjectPart*>();
    auto* options = dynamic_cast<ZyrOptionsWindow*>(w.Parts().optionsWindow);
    ASSERT_NE(options, nullptr);
    Options::SProgramOptions record = options->State().Current();
    record.undoAmountIndex = 0;  // one undo point at most
    record.undoSafetyGB = 1.0;
    record.securityQueries = true;
    ASSERT_TRUE(options->State().Apply(record));
    LoadAndShow(w, WriteNoisyPicture(f.home.path(), "p.png", 97, 61, 800.0, 6));
    part->SetUndo();
    EXPECT_EQ(f.prompts.Count("ask"), 0);  // one point: within the limit
    f.prompts.answers = {1};               // "Nein"
    part->SetUndo();
    ASSERT_EQ(f.prompts.Count("ask"), 1);
    EXPECT_EQ(f.prompts.log.back().title, "Undo-Speicherplatz");
    EXPECT_EQ(w.Document().undoLevel, 1);
    EXPECT_EQ(part->TimelineEntries().size(), 2u);
    f.prompts.answers = {0};  // "Ja": the two oldest go, the newest becomes point 0
    part->SetUndo();
    ASSERT_EQ(f.prompts.Count("ask"), 2);
    EXPECT_EQ(w.Document().undoLevel, 0);
    EXPECT_EQ(part->TimelineEntries().size(), 1u);
    EXPECT_TRUE(QFileInfo(f.HomePath() + "temp0/undo.quietraProject").exists());
    EXPECT_FALSE(QFileInfo::exists(f.HomePath() + "temp1"));
    record.securityQueries = false;
    ASSERT_TRUE(options->State().Apply(record));
    part->SetUndo();
    EXPECT_EQ(f.prompts.Count("ask"), 2);
    EXPECT_EQ(w.Document().undoLevel, 0);
    EXPECT_FALSE(QFileInfo::exists(f.HomePath() + "temp1"));
    ASSERT_TRUE(options->State().Apply(Options::DefaultOptions(0)));  // the stored options back
}

// The reset on the window: with the log on its timing lines come in their order; a filter
// hand-over ends; the no-project state follows.
TEST(ProjectWindow, ResetTimingLinesAndHandOver) {
    SWindowFixture f;
    f.NoDenoiseSearch();  // loads here need no search of the denoise preset
    ZyrMainWindow& w = f.Make();
    LoadAndShow(w, WriteNoisyPicture(f.home.path(), "p.png", 97, 61, 800.0, 7));
    auto& d = const_cast<SDocument&>(w.Document());
    d.sourcePath = "/tmp/source.tif";
    d.importPath = "/tmp/in";
    d.exportPath = "/tmp/out";
    d.exportImage = "/tmp/out.tif";
    const int log = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(1);
    f.trace.str("");
    f.prompts.answers = {1};
    const bool reset = w.resetProject();
    MP_UI_SetLogOutput(log);
    ASSERT_TRUE(reset);
    const std::string trace = f.trace.str();
    size_t at = trace.find("----------------- newProject() -------------------");
    ASSERT_NE(at, std::string::npos);
    for (const char* name : {" ms - CloseControlled() \n", " ms - Reset Areas \n",
                             " ms - SAFE_DELETE(m_pExposureSeries) \n", " ms - Reset SubWindows \n",
                             " ms - updateDockWidgets(eNONE) \n"}) {
        const size_t next = trace.find(name, at);
        ASSERT_NE(next, std::string::npos) << name;
        at = next;
    }
    EXPECT_NE(trace.find("Set ImportApplication: none"), std::string::npos);
    EXPECT_EQ(w.Document().importApplication, "none");
    EXPECT_TRUE(w.Document().sourcePath.isEmpty());
    EXPECT_TRUE(w.Document().exportPath.isEmpty());
    EXPECT_FALSE(w.Document().seriesLoaded);
    EXPECT_EQ(w.Document().changeCount, 0);
    EXPECT_TRUE(w.StartDock()->isVisibleTo(&w));
    for (const char* a : {"saveProjectAct", "saveProjectAsAct", "setUndoAct", "getUndoAct",
                          "frameColorAct", "showInfoAct"})
        EXPECT_FALSE(Enabled(w, a)) << a;
}

// A save works off the GUI thread: the event loop keeps running while it writes.
TEST(ProjectWindow, SaveKeepsTheEventLoopRunning) {
    SWindowFixture f;
    f.NoDenoiseSearch();  // loads here need no search of the denoise preset
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    LoadAndShow(w, QString::fromStdString(quietra_test::SamplePhoto("astronaut.png")));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    f.prompts.saveFiles = {f.home.path() + "/Ticks.quietraProject"};
    const bool saved = w.findChild<CProjectPart*>()->SaveProjectAs();
    timer.stop();
    ASSERT_TRUE(saved);
    EXPECT_GT(ticks, 0);
    EXPECT_FALSE(QDir(f.home.path() + "/Ticks.quietradata").isEmpty());  // the data files
    EXPECT_FALSE(Enabled(w, "saveProjectAct"));

    // An undo point and the reopening with it: the window turns while their jobs run, and what
    // the jobs made reaches it (the point's 160 x 120 RGB48 thumbnail, 115,200 bytes; the merged
    // master the chain runs on; the copied point with its timeline entry).
    auto* part = w.findChild<CProjectPart*>();
    ticks = 0;
    timer.start(0);
    part->SetUndo();
    timer.stop();
    EXPECT_GT(ticks, 0);
    ASSERT_EQ(part->TimelineEntries().size(), 1u);
    EXPECT_EQ(part->TimelineEntries()[0].thumbnail.size() * sizeof(uint16_t), 115200u);
    ASSERT_TRUE(part->SaveProject());
    w.newProject();
    ASSERT_TRUE(WaitIdle(w, 60000));
    ticks = 0;
    timer.start(0);
    part->OpenProject(f.home.path() + "/Ticks.quietraProject");
    const bool idle = WaitIdle(w, 60000);
    timer.stop();
    ASSERT_TRUE(idle);
    EXPECT_GT(ticks, 0);
    ASSERT_NE(w.Series(), nullptr);
    ASSERT_NE(w.Series()->Master(), nullptr);
    EXPECT_EQ(w.Series()->Master()->width, 512);
    EXPECT_EQ(w.Document().undoLevel, 0);
    EXPECT_EQ(part->TimelineEntries().size(), 1u);
}
