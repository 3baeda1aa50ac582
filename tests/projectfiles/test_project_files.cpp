// Project files and undo points without widgets: the folder routines (links never followed),
// the writer's keys, undo copies and kept-old-project failures, the reader's refusals, and the
// undo points' thumbnail, preview and clean-up.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "mainwindow/project/ProjectFile.h"
#include "mainwindow/project/ProjectFolders.h"
#include "mainwindow/project/UndoPoints.h"
#include "pipeline/chain/Project.h"

using namespace Project;

namespace {

void WriteText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The names in a folder, sorted bytewise and joined with blanks.
std::string Entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end());
    return names.join(' ').toStdString();
}

void Link(const QString& target, const QString& link) {
    std::filesystem::create_directory_symlink(target.toStdString(), link.toStdString());
}

// A participant writing one key and one data file; it can be told to fail.
class Participant : public IProject {
public:
    explicit Participant(QString name, std::vector<QString>* calls)
        : m_name(std::move(name)), m_calls(calls) {}
    void SaveProject(QSettings& s, const QString& folder) override {
        m_calls->push_back(m_name);
        s.setValue(m_name + "/Value", m_value);
        QFile f(folder + "/" + m_name + ".dat");
        if (m_fail || !f.open(QIODevice::WriteOnly)) {
            IProject::ReportSaveFailure();
            return;
        }
        f.write(m_value.toUtf8());
    }
    void LoadProject(QSettings& s, const QString& folder) override {
        m_calls->push_back(m_name);
        m_value = s.value(m_name + "/Value").toString();
        m_loadedFile = ReadText(folder + "/" + m_name + ".dat");
    }
    QString m_name, m_value = "v1";
    QByteArray m_loadedFile;
    bool m_fail = false;
    std::vector<QString>* m_calls;
};

}  // namespace

// ---- folder routines ----------------------------------------------------------------------

TEST(ProjectFolders, CopyRemoveAndMissingFolders) {
    QTemporaryDir tmp;
    const QString src = tmp.filePath("src"), dst = tmp.filePath("dst");
    WriteText(src + "/a.txt", "A");
    WriteText(src + "/.hidden", "H");
    WriteText(src + "/sub/deeper/b.txt", "B");
    EXPECT_TRUE(CopyDir(src, dst, false));
    EXPECT_EQ(ReadText(dst + "/a.txt"), "A");
    EXPECT_EQ(ReadText(dst + "/.hidden"), "H");
    EXPECT_EQ(ReadText(dst + "/sub/deeper/b.txt"), "B");

    // An existing target fails without overwrite (the other files still go), and is replaced
    // with it.
    WriteText(src + "/a.txt", "A2");
    EXPECT_FALSE(CopyDir(src, dst, false));
    EXPECT_EQ(ReadText(dst + "/a.txt"), "A");
    EXPECT_TRUE(CopyDir(src, dst, true));
    EXPECT_EQ(ReadText(dst + "/a.txt"), "A2");

    EXPECT_FALSE(CopyDir(tmp.filePath("missing"), tmp.filePath("made"), true));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("made")));
    EXPECT_TRUE(RemoveDir(tmp.filePath("missing")));

    // Files directly inside go, subfolders stay.
    EXPECT_TRUE(RemoveAllFilesInDir(dst));
    EXPECT_FALSE(QFileInfo::exists(dst + "/a.txt"));
    EXPECT_FALSE(QFileInfo::exists(dst + "/.hidden"));
    EXPECT_EQ(ReadText(dst + "/sub/deeper/b.txt"), "B");
    EXPECT_TRUE(RemoveAllFilesInDir(tmp.filePath("missing")));

    EXPECT_TRUE(RemoveDir(dst));
    EXPECT_FALSE(QFileInfo::exists(dst));
}

TEST(ProjectFolders, LinksOutwardAndLoopsStayInside) {
    QTemporaryDir tmp;
    const QString outside = tmp.filePath("outside"), tree = tmp.filePath("tree");
    WriteText(outside + "/precious.txt", "P");
    WriteText(tree + "/own.txt", "O");
    Link(outside, tree + "/out");   // points out of the tree
    Link(tree, tree + "/loop");     // points back to the tree itself
    QFile::link(outside + "/precious.txt", tree + "/file-link");

    const QString copy = tmp.filePath("copy");
    EXPECT_TRUE(CopyDir(tree, copy, true));
    EXPECT_EQ(ReadText(copy + "/own.txt"), "O");
    EXPECT_FALSE(QFileInfo::exists(copy + "/out"));
    EXPECT_FALSE(QFileInfo::exists(copy + "/loop"));
    EXPECT_FALSE(QFileInfo::exists(copy + "/file-link"));

    EXPECT_TRUE(RemoveAllFilesInDir(tree));  // removes the file link, not its target
    EXPECT_EQ(ReadText(outside + "/precious.txt"), "P");

    EXPECT_TRUE(RemoveDir(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_EQ(ReadText(outside + "/precious.txt"), "P");

    // A link handed over as the folder itself is removed as a link.
    Link(outside, tmp.filePath("alias"));
    EXPECT_TRUE(RemoveDir(tmp.filePath("alias")));
    EXPECT_EQ(ReadText(outside + "/precious.txt"), "P");
}

// ---- writing ------------------------------------------------------------------------------

TEST(ProjectWrite, KeysParticipantsUndoCopiesAndStaleSweep) {
    QTemporaryDir tmp;
    const QString home = tmp.filePath("home/");
    for (int i = 0; i <= 2; ++i) WriteText(home + QString("temp%1/mark").arg(i), "new" + QByteArray::number(i));
    const QString path = tmp.filePath("proj/My.quietraProject");
    const SPaths paths = PathsOf(path);
    EXPECT_EQ(paths.dataFolder, tmp.filePath("proj/My.quietradata"));
    EXPECT_EQ(paths.baseName, "My");
    // An earlier save with six undo copies and an old data file.
    WriteText(path, "[General]\nVersion=300\n");
    for (int i = 0; i <= 5; ++i) WriteText(paths.dataFolder + QString("/temp%1/mark").arg(i), "old");
    WriteText(paths.dataFolder + "/stale.dat", "old");

    std::vector<QString> calls;
    {
        Participant dock("Dock", &calls), painter("Painter", &calls);
        SWriteRequest r;
        r.projectPath = path;
        r.postProcessing = true;
        r.undoLevel = 2;
        r.homePath = home;
        std::vector<float> fractions;
        r.progress = [&](float f) { fractions.push_back(f); };
        const SWriteResult result = WriteProject(r);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(calls, (std::vector<QString>{"Dock", "Painter"}));
        ASSERT_FALSE(fractions.empty());
        EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
    }
    QSettings s(path, QSettings::IniFormat);
    EXPECT_EQ(s.value("Version").toInt(), 300);
    EXPECT_EQ(s.value("PostProcessing").toBool(), true);
    EXPECT_EQ(s.value("SaveMode").toInt(), 8);
    EXPECT_EQ(s.value("IsActualProjectUndo").toString(), "false");
    EXPECT_EQ(s.value("Dock/Value").toString(), "v1");
    EXPECT_EQ(ReadText(paths.dataFolder + "/Painter.dat"), "v1");
    EXPECT_FALSE(QFileInfo::exists(paths.dataFolder + "/stale.dat"));
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(ReadText(paths.dataFolder + QString("/temp%1/mark").arg(i)), "new" + QByteArray::number(i));
    for (int i = 3; i <= 5; ++i) EXPECT_FALSE(QFileInfo::exists(paths.dataFolder + QString("/temp%1").arg(i)));
    EXPECT_EQ(QSettings(paths.dataFolder + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 2);
    // No temporary names are left behind.
    EXPECT_EQ(Entries(tmp.filePath("proj")), "My.quietraProject My.quietradata");
}

TEST(ProjectWrite, UndoSaveOffKeepsEarlierUndoCopies) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("P.quietraProject");
    const SPaths paths = PathsOf(path);
    WriteText(path, "[General]\nVersion=300\n");
    WriteText(paths.dataFolder + "/temp0/mark", "kept");
    WriteText(paths.dataFolder + "/timeline.ini", "[General]\nundolevel=0\n");
    SWriteRequest r;
    r.projectPath = path;
    r.undoSave = false;
    r.undoLevel = 7;  // ignored while the switch is off
    r.saveParticipants = [](QSettings&, const QString&) { return true; };
    ASSERT_TRUE(WriteProject(r).ok);
    EXPECT_EQ(ReadText(paths.dataFolder + "/temp0/mark"), "kept");
    EXPECT_EQ(QSettings(paths.dataFolder + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 0);
}

// Each failure keeps the old project file and data files as they were.
TEST(ProjectWrite, FailuresKeepTheOldProject) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("Old.quietraProject");
    const SPaths paths = PathsOf(path);
    WriteText(path, "[General]\nVersion=300\nmarker=old\n");
    WriteText(paths.dataFolder + "/series.dat", "old data");

    SWriteRequest r;
    r.projectPath = path;
    r.homePath = tmp.filePath("home/");
    // A participant whose data file cannot be written.
    r.saveParticipants = [](QSettings& s, const QString& folder) {
        s.setValue("X/Y", 1);
        WriteText(folder + "/series.dat", "half");
        return false;
    };
    SWriteResult result = WriteProject(r);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("marker").toString(), "old");
    EXPECT_EQ(ReadText(paths.dataFolder + "/series.dat"), "old data");
    EXPECT_EQ(Entries(tmp.path()), "Old.quietraProject Old.quietradata");

    // An undo folder that cannot be copied (missing in the per-user folder).
    r.saveParticipants = [](QSettings&, const QString&) { return true; };
    r.undoLevel = 0;
    EXPECT_FALSE(WriteProject(r).ok);
    EXPECT_EQ(ReadText(paths.dataFolder + "/series.dat"), "old data");

    // A project folder that is not a folder (a file stands there).
    WriteText(tmp.filePath("blocker"), "x");
    r.projectPath = tmp.filePath("blocker/New.quietraProject");
    r.undoLevel = -1;
    EXPECT_FALSE(WriteProject(r).ok);
    EXPECT_EQ(ReadText(tmp.filePath("blocker")), "x");
}

TEST(ProjectWrite, ForeignDataFolderIsNotReplacedUnasked) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("Holiday.quietraProject");
    WriteText(tmp.filePath("Holiday.quietradata/photo.jpg"), "mine");
    SWriteRequest r;
    r.projectPath = path;
    r.saveParticipants = [](QSettings&, const QString&) { return true; };
    EXPECT_FALSE(WriteProject(r).ok);
    EXPECT_EQ(ReadText(tmp.filePath("Holiday.quietradata/photo.jpg")), "mine");
    EXPECT_FALSE(QFileInfo::exists(path));
    int asked = 0;
    r.confirmForeignDataFolder = [&] { ++asked; return true; };
    EXPECT_TRUE(WriteProject(r).ok);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFileInfo::exists(path));
}

// The two halves of a save: the keys at once, the participants' data files as collected work
// that runs afterwards on another thread; the old project stays until the swap, and a failed
// data file keeps it.
TEST(ProjectWrite, DataFilesAsWorkAfterTheKeys) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("Two.quietraProject");
    const SPaths paths = PathsOf(path);
    WriteText(path, "[General]\nVersion=300\nmarker=old\n");
    WriteText(paths.dataFolder + "/series.dat", "old data");
    bool dataFails = false;
    bool collected = false;
    SWriteRequest r;
    r.projectPath = path;
    r.undoSave = false;
    r.saveParticipants = [&](QSettings& s, const QString& folder) {
        s.setValue("Series/Size", 1);
        collected = IProject::CollectsDataWork();
        IProject::AddDataWork([folder, &dataFails] {
            if (dataFails) return false;
            WriteText(folder + "/series.dat", "new data");
            return true;
        });
        return true;
    };
    for (bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "data file fails" : "data file written");
        dataFails = fails;
        SPendingWrite pending;
        ASSERT_TRUE(BeginWrite(r, pending).ok);
        EXPECT_TRUE(collected);
        EXPECT_FALSE(IProject::CollectsDataWork());  // only during the broadcast
        ASSERT_EQ(pending.dataWork.size(), 1u);
        // Nothing of the new project under the real names yet.
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("marker").toString(), "old");
        EXPECT_EQ(ReadText(paths.dataFolder + "/series.dat"), "old data");
        SWriteResult result;
        std::thread worker([&] { result = FinishWrite(r, pending); });
        worker.join();
        EXPECT_EQ(result.ok, !fails);
        EXPECT_EQ(ReadText(paths.dataFolder + "/series.dat"), fails ? "old data" : "new data");
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("Series/Size").toInt(), fails ? 0 : 1);
        EXPECT_EQ(Entries(tmp.path()), "Two.quietraProject Two.quietradata");
    }
}

// The key file is written by the second half too, on its thread; when it cannot be written the
// save fails there and the old project stays.
TEST(ProjectWrite, KeyFileWrittenByTheSecondHalf) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("Keys.quietraProject");
    const SPaths paths = PathsOf(path);
    WriteText(path, "[General]\nVersion=300\nmarker=old\n");
    WriteText(paths.dataFolder + "/series.dat", "old data");
    SWriteRequest r;
    r.projectPath = path;
    r.undoSave = false;
    r.saveParticipants = [](QSettings& s, const QString&) {
        s.setValue("Series/Size", 3);
        return true;
    };
    for (bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "temporary key file blocked" : "key file written");
        // A folder in the temporary key file's place makes its write fail.
        if (blocked) ASSERT_TRUE(QDir().mkpath(path + ".saving"));
        SPendingWrite pending;
        ASSERT_TRUE(BeginWrite(r, pending).ok);
        SWriteResult result;
        std::thread worker([&] { result = FinishWrite(r, pending); });
        worker.join();
        EXPECT_EQ(result.ok, !blocked);
        EXPECT_EQ(result.error.isEmpty(), !blocked);
        const QSettings keys(path, QSettings::IniFormat);
        EXPECT_EQ(keys.value("marker").toString(), blocked ? "old" : "");
        EXPECT_EQ(keys.value("Series/Size").toInt(), blocked ? 0 : 3);
        EXPECT_EQ(keys.value("Version").toInt(), 300);
        // The old data folder stays on failure; a save without data files replaces it.
        EXPECT_EQ(QFileInfo::exists(paths.dataFolder + "/series.dat"), blocked);
        if (blocked) ASSERT_TRUE(QDir(path + ".saving").removeRecursively());
    }
}

// ---- reading ------------------------------------------------------------------------------

TEST(ProjectRead, HeaderTable) {
    struct Case {
        const char* keys;
        EReadStatus status;
        int mode;
    };
    const Case cases[] = {
        {"Version=300\nSaveMode=8\n", EReadStatus::eOk, 8},
        {"Version=300\n", EReadStatus::eOk, 3},          // older files: mode 3
        {"Version=300\nSaveMode=15\n", EReadStatus::eOk, 15},
        {"Version=301\nSaveMode=8\n", EReadStatus::eIncompatible, 0},
        {"Version=300\nSaveMode=16\n", EReadStatus::eIncompatible, 0},  // unknown flags
        {"Version=300\nSaveMode=-1\n", EReadStatus::eIncompatible, 0},
        {"Version=300\nSaveMode=eight\n", EReadStatus::eIncompatible, 0},
        {"Version=three\n", EReadStatus::eIncompatible, 0},
    };
    QTemporaryDir tmp;
    const QString path = tmp.filePath("R.quietraProject");
    QDir().mkpath(PathsOf(path).dataFolder);
    for (const Case& c : cases) {
        WriteText(path, QByteArray("[General]\n") + c.keys);
        const SProjectHeader h = ReadProjectHeader(path);
        EXPECT_EQ(h.status, c.status) << c.keys;
        if (c.status == EReadStatus::eOk) EXPECT_EQ(h.saveMode, c.mode) << c.keys;
    }
    // File or data folder missing.
    EXPECT_EQ(ReadProjectHeader(tmp.filePath("none.quietraProject")).status, EReadStatus::eIncomplete);
    QDir(PathsOf(path).dataFolder).removeRecursively();
    EXPECT_EQ(ReadProjectHeader(path).status, EReadStatus::eIncomplete);
}

TEST(ProjectRead, RoundTripThroughParticipants) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("RT.quietraProject");
    std::vector<QString> calls;
    Participant a("A", &calls);
    a.m_value = "hello";
    SWriteRequest r;
    r.projectPath = path;
    ASSERT_TRUE(WriteProject(r).ok);
    a.m_value.clear();
    calls.clear();
    const SProjectHeader h = ReadProject(path);
    EXPECT_EQ(h.status, EReadStatus::eOk);
    EXPECT_EQ(h.saveMode, 8);
    EXPECT_EQ(a.m_value, "hello");
    EXPECT_EQ(a.m_loadedFile, "hello");

    // A refused file reaches no participant.
    WriteText(path, "[General]\nVersion=301\n");
    calls.clear();
    EXPECT_EQ(ReadProject(path).status, EReadStatus::eIncompatible);
    EXPECT_TRUE(calls.empty());
}

// Opening in three steps: the keys at once, the data files read on another thread into storage
// nothing uses yet, the swap afterwards in the order handed over. A failed read stops the reads
// after it and every swap is told so (nothing is taken).
TEST(ProjectRead, DataFilesReadOnAnotherThreadThenSwappedIn) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("L.quietraProject");
    WriteText(path, "[General]\nVersion=300\nSaveMode=8\nSeries/Size=2\n");
    WriteText(PathsOf(path).dataFolder + "/a.dat", "first");
    for (bool firstFails : {false, true}) {
        SCOPED_TRACE(firstFails ? "first read fails" : "both reads succeed");
        QString shown;        // what the participant holds in use
        std::vector<QString> log;
        bool collected = false;
        int size = 0;
        auto staged = std::make_shared<QString>();
        SPendingRead pending;
        const SProjectHeader h = BeginRead(path, pending, [&](QSettings& s, const QString& folder) {
            size = s.value("Series/Size").toInt();
            collected = IProject::CollectsLoadWork();
            const QString file = folder + (firstFails ? "/missing.dat" : "/a.dat");
            IProject::AddLoadWork(
                [file, staged, &log] {
                    log.push_back("read 1");
                    if (!QFileInfo::exists(file)) return false;
                    *staged = ReadText(file);
                    return true;
                },
                [staged, &shown, &log](bool ok) {
                    log.push_back(QString("swap 1 %1").arg(ok));
                    if (ok) shown = *staged;
                });
            IProject::AddLoadWork([&log] { log.push_back("read 2"); return true; },
                                  [&log](bool ok) { log.push_back(QString("swap 2 %1").arg(ok)); });
        });
        ASSERT_EQ(h.status, EReadStatus::eOk);
        EXPECT_EQ(size, 2);
        EXPECT_TRUE(collected);
        EXPECT_FALSE(IProject::CollectsLoadWork());  // only during the broadcast
        ASSERT_EQ(pending.loadWork.size(), 2u);
        EXPECT_TRUE(log.empty());  // no data file read on this thread
        std::thread worker([&] { FinishRead(pending); });
        worker.join();
        EXPECT_TRUE(shown.isEmpty());  // nothing in use changed before the swap
        EXPECT_EQ(SwapInRead(pending), !firstFails);
        if (firstFails)
            EXPECT_EQ(log, (std::vector<QString>{"read 1", "swap 1 0", "swap 2 0"}));
        else
            EXPECT_EQ(log, (std::vector<QString>{"read 1", "read 2", "swap 1 1", "swap 2 1"}));
        EXPECT_EQ(shown, firstFails ? "" : "first");
        EXPECT_TRUE(pending.loadWork.empty());
    }
}

// ---- undo points --------------------------------------------------------------------------

TEST(UndoPoints, PreviewFitTable) {
    struct Case {
        int w, h, expectW, expectH;
    };
    // Canvas 160 x 120 (screen width 800): scale min(160/w, 120/h, 1).
    const Case cases[] = {
        {97, 61, 97, 61},      // fits: not scaled
        {160, 120, 160, 120},  // exactly the canvas
        {400, 200, 160, 80},   // width limits: 0.4
        {100, 600, 20, 120},   // height limits: 0.2
        {1000, 3, 160, 1},     // never below one pixel (0.48 rounds to 0)
    };
    EXPECT_EQ(PreviewCanvasSize(800), QSize(160, 120));
    EXPECT_EQ(PreviewCanvasSize(1920), QSize(384, 288));
    for (const Case& c : cases)
        EXPECT_EQ(FitPreview(c.w, c.h, QSize(160, 120)), QSize(c.expectW, c.expectH)) << c.w << "x" << c.h;
    EXPECT_TRUE(FitPreview(0, 10, QSize(160, 120)).isEmpty());
    EXPECT_TRUE(FitPreview(10, 10, PreviewCanvasSize(0)).isEmpty());
}

TEST(UndoPoints, ExtrasCentreThePictureAndWriteLittleEndianThumbnail) {
    QTemporaryDir tmp;
    const int w = 97, h = 61;
    std::vector<uint16_t> image(size_t(w) * h * 3);
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t(0x0102 + (i % 3) * 0x1111);
    // Screen 800: canvas 160 x 120 = the thumbnail's size, so the thumbnail is the canvas.
    const std::vector<uint16_t> thumb =
        WriteUndoExtras(tmp.path(), image.data(), w, h, 800, 0x102030, "14.12.2026 - 10:00");
    ASSERT_EQ(thumb.size(), size_t(kThumbBytes / 2));
    // Borders: top (120 - 61) / 2 = 29, left (160 - 97) / 2 = 31.
    auto at = [&](int x, int y, int c) { return thumb[(size_t(y) * 160 + x) * 3 + c]; };
    EXPECT_EQ(at(0, 0, 0), 0x1000);
    EXPECT_EQ(at(0, 0, 1), 0x2000);
    EXPECT_EQ(at(0, 0, 2), 0x3000);
    EXPECT_EQ(at(30, 29, 0), 0x1000);
    EXPECT_EQ(at(31, 28, 0), 0x1000);
    EXPECT_EQ(at(31, 29, 0), 0x0102);
    EXPECT_EQ(at(31, 29, 1), 0x1213);
    EXPECT_EQ(at(127, 89, 2), 0x2324);  // last picture pixel: 31 + 96, 29 + 60
    EXPECT_EQ(at(128, 89, 2), 0x3000);

    const QByteArray bytes = ReadText(tmp.filePath("undo.dat"));
    ASSERT_EQ(bytes.size(), 115200);
    EXPECT_EQ(uint8_t(bytes[0]), 0x00);  // R 0x1000, low byte first
    EXPECT_EQ(uint8_t(bytes[1]), 0x10);
    EXPECT_EQ(uint8_t(bytes[4]), 0x00);
    EXPECT_EQ(uint8_t(bytes[5]), 0x30);
    EXPECT_TRUE(QFileInfo(tmp.filePath("undo.png")).size() > 0);
    EXPECT_EQ(QSettings(tmp.filePath("datetime.ini"), QSettings::IniFormat).value("datetime").toString(),
              "14.12.2026 - 10:00");

    // No picture or no screen: no extras at all.
    QTemporaryDir empty;
    EXPECT_TRUE(WriteUndoExtras(empty.path(), nullptr, w, h, 800, 0, "x").empty());
    EXPECT_TRUE(WriteUndoExtras(empty.path(), image.data(), w, h, 0, 0, "x").empty());
    EXPECT_TRUE(QDir(empty.path()).isEmpty());
}

TEST(UndoPoints, ShortOrMissingThumbnailFiles) {
    QTemporaryDir tmp;
    WriteText(tmp.filePath("short.dat"), QByteArray("\x34\x12\x78", 3));
    std::vector<uint16_t> buffer(5, 7);
    EXPECT_FALSE(ReadThumbnail(tmp.filePath("missing.dat"), buffer));
    EXPECT_EQ(buffer, std::vector<uint16_t>(5, 7));
    ASSERT_TRUE(ReadThumbnail(tmp.filePath("short.dat"), buffer));
    ASSERT_EQ(buffer.size(), size_t(57600));
    EXPECT_EQ(buffer[0], 0x1234);
    EXPECT_EQ(buffer[1], 0);  // the odd last byte makes no sample
    EXPECT_EQ(buffer.back(), 0);
}

TEST(UndoPoints, LevelClampedToContiguousFoldersAndRestored) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath("P.quietradata"), home = tmp.filePath("home/");
    WriteText(data + "/temp0/undo.quietraProject", "zero");
    WriteText(data + "/temp1/undo.quietraProject", "one");
    WriteText(data + "/temp3/undo.quietraProject", "after a gap");
    QSettings(data + "/temp1/datetime.ini", QSettings::IniFormat).setValue("datetime", "caption 1");
    std::vector<uint16_t> thumb(57600, 0x0A0B);
    ASSERT_TRUE(WriteThumbnail(data + "/temp0/undo.dat", thumb));
    WriteText(home + "temp1/old.txt", "replaced");

    EXPECT_EQ(ClampUndoLevel(-1, data), -1);
    EXPECT_EQ(ClampUndoLevel(-7, data), -1);
    EXPECT_EQ(ClampUndoLevel(0, data), 0);
    EXPECT_EQ(ClampUndoLevel(1000000000, data), 1);

    WriteText(data + "/timeline.ini", "[General]\nundolevel=1000000000\n");
    std::vector<SUndoEntry> entries;
    EXPECT_EQ(RestoreUndoPoints(data, home, entries), 1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(ReadText(home + "temp0/undo.quietraProject"), "zero");
    EXPECT_EQ(ReadText(home + "temp1/undo.quietraProject"), "one");
    EXPECT_FALSE(QFileInfo::exists(home + "temp1/old.txt"));
    EXPECT_FALSE(QFileInfo::exists(home + "temp3"));
    EXPECT_EQ(entries[0].thumbnail, thumb);
    EXPECT_EQ(entries[1].thumbnail, thumb);  // no undo.dat in temp1: the previous one stays
    EXPECT_EQ(entries[0].caption, "");
    EXPECT_EQ(entries[1].caption, "caption 1");

    WriteText(data + "/timeline.ini", "[General]\nundolevel=-1\n");
    EXPECT_EQ(RestoreUndoPoints(data, home, entries), -1);
    EXPECT_TRUE(entries.empty());
}

TEST(UndoPoints, ClearUndoRemovesOnlyNumberedTempFolders) {
    QTemporaryDir tmp;
    const QString home = tmp.filePath("home/");
    for (const char* name : {"temp0/a", "temp12/b", "mytemplates/keep", "temp/keep", "tempx/keep",
                             "Recover.quietradata/keep"})
        WriteText(home + name, "x");
    WriteText(home + "temp3", "a file, not an undo folder");
    float last = 0;
    EXPECT_TRUE(ClearUndo(home, [&](float f) { last = f; }));
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_EQ(Entries(home), "Recover.quietradata mytemplates temp temp3 tempx");
}
