// The comparison animation from the post-processing dock's buttons in the main window: the
// folder and crop window answered by the test, the movie's name asked through the prompts, a
// recording desktop opener, and what lands on the disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/AnimationPart.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowTestSupport.h"

namespace {

class COpenRecorder : public Export::ILauncher {
public:
    bool StartDetached(const QString&, const QStringList&) override { return false; }
    bool OpenWithDesktop(const QString& path) override {
        opened << path;
        return true;
    }
    QStringList opened;
};

struct SAnimationFixture {
    SWindowFixture f;
    ZyrMainWindow* w = nullptr;
    std::shared_ptr<COpenRecorder> opener = std::make_shared<COpenRecorder>();
    QString out;
    int foldersAsked = 0;
    SCropResult crop;

    explicit SAnimationFixture(bool load) {
        out = f.home.path() + "/out";
        QDir().mkpath(out);
        w = &f.Make();
        CAnimationPart::SHooks& hooks = CAnimationPart::Of(*w).Hooks();
        hooks.launcher = opener;
        hooks.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 15, 2)); };
        hooks.askFolder = [this](const QString&, const QString&) {
            ++foldersAsked;
            return out;
        };
        hooks.cropWindow = [this] { return crop; };
        crop.m_bRejected = false;
        if (!load) return;
        QDir().mkpath(f.home.path() + "/p");
        w->loadImage(WriteNoisyPicture(f.home.path() + "/p", "IMG_1.png", 97, 61, 900.0, 5), true);
        EXPECT_TRUE(WaitIdle(*w));
    }
    ZyrPostProcessingDockWidget& Dock() { return *dynamic_cast<ZyrPostProcessingDockWidget*>(w->Parts().postProcessingDock); }
};

}  // namespace

TEST(AnimationCommands, DockButtonsWriteThePageAndTheMovieAndOpenThem) {
    SAnimationFixture x(true);
    // Cancelled first: the crop window rejected, the movie's file dialog without an answer.
    x.crop.m_bRejected = true;
    x.Dock().webAnimSaveButtonClicked();
    x.Dock().webAnimVideoSaveButtonClicked();
    ASSERT_TRUE(WaitIdle(*x.w));
    EXPECT_EQ(x.foldersAsked, 1);
    EXPECT_TRUE(QDir(x.out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(x.opener->opened.isEmpty());

    // The web page: a folder named after the program and the clock, 14 frames of the picture's
    // own size (below 1280 x 1024), the page beside them, opened once written.
    x.crop.m_bRejected = false;
    x.crop.m_Data.strText = "Caption";
    x.Dock().webAnimSaveButtonClicked();
    ASSERT_TRUE(WaitIdle(*x.w));
    EXPECT_EQ(x.foldersAsked, 2);
    const QStringList made = QDir(x.out).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].endsWith("_html_20240305_141502")) << made[0].toStdString();
    const QString animation = x.out + "/" + made[0];
    const QStringList frames = QDir(animation + "/ImageSequence").entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(frames.size(), 14);
    EXPECT_EQ(frames.first(), "0000.jpg");
    EXPECT_EQ(frames.last(), "0013.jpg");
    EXPECT_EQ(QImage(animation + "/ImageSequence/0007.jpg").size(), QSize(97, 61));
    ASSERT_TRUE(QFileInfo::exists(animation + "/Web.html"));
    EXPECT_EQ(x.opener->opened, QStringList{animation + "/Web.html"});

    // The movie: the name asked gets ".mov", the frames go with the job, the movie is opened.
    x.f.prompts.saveFiles.push_back(x.out + "/clip");
    x.Dock().webAnimVideoSaveButtonClicked();
    ASSERT_TRUE(WaitIdle(*x.w));
    ASSERT_EQ(x.f.prompts.Count("save"), 2);
    EXPECT_EQ(x.f.prompts.log.back().filter, "Quicktime (*.mov)");
    QFile movie(x.out + "/clip.mov");
    ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
    EXPECT_EQ(movie.read(8).mid(4), "ftyp");
    EXPECT_EQ(x.opener->opened.size(), 2);
    EXPECT_EQ(x.opener->opened.last(), x.out + "/clip.mov");
    EXPECT_EQ(x.f.prompts.Count("tell"), 0);
}

TEST(AnimationCommands, NothingWithoutAPicture) {
    SAnimationFixture empty(false);
    empty.Dock().webAnimSaveButtonClicked();
    empty.Dock().webAnimVideoSaveButtonClicked();
    EXPECT_EQ(empty.f.prompts.Count("tell"), 2);  // told why, before any dialog
    EXPECT_EQ(empty.foldersAsked, 0);
    EXPECT_EQ(empty.f.prompts.Count("save"), 0);
    EXPECT_TRUE(empty.opener->opened.isEmpty());
}
