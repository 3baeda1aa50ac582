// The window side of the viewers: the history command (filter-mode refusal, usage counter,
// preset previews stopped and restarted, the chosen entry loaded) and the load of an entry that
// writes no history entry of its own and puts the history-ready flag back on every path.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <stdexcept>

#include "engine/core/EngineState.h"
#include "mainwindow/ViewerParts.h"

namespace {

// Records every window call as a string in calls, in order, so a test can compare the whole
// sequence at once. The two load methods also note the history-ready flag they saw, and throw when
// throwOnLoad is set.
class CFakeWindow : public IHistoryShowWindow {
public:
    bool filterMode = false, previews = false, throwOnLoad = false;
    QStringList calls;
    // Stays -1 until a load runs; after that it holds the flag from the most recent OpenProject or
    // LoadPictures call.
    int readyDuringLoad = -1;
    bool IsFilterMode() const override { return filterMode; }
    void RefuseInFilterMode() override { calls << "refuse"; }
    void CountHistoryOpened() override { calls << "count"; }
    bool PresetPreviewsShown() const override { return previews; }
    void StopPresetPreviews() override { calls << "stop"; }
    void RecalculatePresetPreviews() override { calls << "recalculate"; }
    void OpenProject(const QString& path) override {
        // Read before recording or throwing, so the flag is captured even on the failing path.
        readyDuringLoad = MP_UI_GetHistoryReady();
        calls << "project " + path;
        if (throwOnLoad) throw std::runtime_error("load failed");
    }
    void LoadPictures(const QStringList& paths) override {
        readyDuringLoad = MP_UI_GetHistoryReady();
        calls << "pictures " + paths.join(",");
        if (throwOnLoad) throw std::runtime_error("load failed");
    }
};

struct ViewerPartsFixture : ::testing::Test {
    QTemporaryDir dir;
    // IsProject is written only for projects and ProjectPath only when non-empty; the images go
    // under zero-padded keys, e.g. ImagePath_00000 and ImagePath_00001 for two. sync flushes the
    // file before the code under test reads it.
    QString Entry(const QString& name, bool project, const QString& projectPath, const QStringList& images) {
        const QString path = dir.path() + "/" + name;
        QSettings s(path, QSettings::IniFormat);
        if (project) s.setValue("IsProject", true);
        if (!projectPath.isEmpty()) s.setValue("ProjectPath", projectPath);
        s.setValue("Images", int(images.size()));
        for (int k = 0; k < images.size(); ++k) s.setValue(QString::asprintf("ImagePath_%05d", k), images[k]);
        s.sync();
        return path;
    }
};

TEST_F(ViewerPartsFixture, HistoryCommandRunsBetweenThePresetPreviewsAndLoadsTheChoice) {
    const QString pictures = Entry("hist_000000001.ini", false, "", {"/p/a.png", "/p/b.png"});
    struct Case {
        bool filterMode, previews;
        QString chosen;
        QStringList calls;
        bool ran;
    } cases[] = {
        {true, true, pictures, {"refuse"}, false},
        {false, false, "", {"count"}, true},
        {false, true, "", {"count", "stop", "recalculate"}, true},
        {false, true, pictures, {"count", "stop", "pictures /p/a.png,/p/b.png"}, true},
    };
    // A fresh fake for each case keeps one case's calls out of the next.
    for (const Case& c : cases) {
        CFakeWindow window;
        window.filterMode = c.filterMode;
        window.previews = c.previews;
        bool ran = false;
        // Stands in for the chooser; an empty string means nothing was chosen, which leads to a
        // recalculation of the previews instead of a load.
        Viewers::HistoryShow(window, [&] {
            ran = true;
            return c.chosen;
        });
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(window.calls, c.calls);
    }
}

TEST_F(ViewerPartsFixture, LoadOfAnEntryPausesTheHistoryOnEveryPath) {
    const QString project = Entry("hist_000000002.ini", true, "/q/trip.qtp", {"/p/a.png"});
    const QString pictures = Entry("hist_000000003.ini", false, "", {"/p/c.png"});
    const QString empty = Entry("hist_000000004.ini", false, "", {});
    // Starting at 1 lets the test see the flag drop to 0 during each load and come back
    // afterwards.
    MP_UI_SetHistoryReady(1);
    CFakeWindow window;
    Viewers::LoadHistoryEntry(window, project);
    Viewers::LoadHistoryEntry(window, pictures);
    Viewers::LoadHistoryEntry(window, empty);  // nothing to load: no file question either
    EXPECT_EQ(window.calls, QStringList({"project /q/trip.qtp", "pictures /p/c.png"}));
    // The empty entry makes no call, so this value comes from the pictures load.
    EXPECT_EQ(window.readyDuringLoad, 0);
    EXPECT_EQ(MP_UI_GetHistoryReady(), 1);
    window.throwOnLoad = true;
    // The exception reaches the caller, yet the flag is still put back.
    EXPECT_THROW(Viewers::LoadHistoryEntry(window, pictures), std::runtime_error);
    EXPECT_EQ(MP_UI_GetHistoryReady(), 1);
}

}  // namespace
