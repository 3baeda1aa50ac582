// The automatic denoise search with figures that come later: each preset run is a job, the
// search goes on when its figure arrives and the event loop runs meanwhile. The search must
// settle exactly where the waiting search settled; a new picture or a newer run drops late
// figures.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "DockTestSupport.h"
#include "common/SamplePhotos.h"
#include "docks/postprocessing/IsoPresets.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/core/EngineState.h"
#include "engine/denoising/NoiseEstimate.h"

namespace {

// The recording host whose figures arrive when the test hands them out (at once for the preset
// already shown, which needs no run).
class CDeferringHost : public CRecordingHost {
public:
    bool SelectPresetByTitleLater(const QString& title, int category, std::function<void(bool)> figure) override {
        const bool shown = title == current;
        if (!SelectPresetByTitle(title, category)) return false;
        if (shown)
            figure(true);
        else
            pending.push_back(std::move(figure));
        return true;
    }
    // Hands out the oldest figure; false when none waits.
    bool AnswerOne(bool measured = true) {
        if (pending.empty()) return false;
        auto figure = std::move(pending.front());
        pending.pop_front();
        figure(measured);
        return true;
    }
    std::deque<std::function<void(bool)>> pending;
};

void FillModel(CRecordingHost& host, std::map<int, float> given) {
    const QString cap = host.CategoryText(2);
    for (int step = 0; step < DeNoiseIso::kStepCount; ++step)
        host.presets[DeNoiseIso::PresetTitle(cap, DeNoiseIso::IsoOfStep(step))] = 0.05f;
    for (const auto& [iso, noise] : given) host.presets[DeNoiseIso::PresetTitle(cap, iso)] = noise;
}

void ShowSourceIso400(ZyrPostProcessingDockWidget& dock) {
    SNoiseFigures figures;
    figures.source = 0.039f;  // v = 3.9: ISO 400
    figures.sourceText = " 2.60%";
    figures.iso = 400;
    dock.ShowNoiseFigures(figures);
}

void ExpectSameSearch(const SIsoSearchOutcome& a, const SIsoSearchOutcome& b) {
    EXPECT_EQ(a.ran, b.ran);
    EXPECT_EQ(a.sourceIso, b.sourceIso);
    EXPECT_EQ(a.passes, b.passes);
    EXPECT_EQ(a.best, b.best);
    EXPECT_EQ(a.bestDeviation, b.bestDeviation);
    EXPECT_EQ(a.measured, b.measured);
    for (int i = 0; i < DeNoiseIso::kStepCount; ++i)
        if (a.measured[size_t(i)]) {
            EXPECT_EQ(a.noise[size_t(i)], b.noise[size_t(i)]) << "step " << i;
        }
}

struct SDock {
    explicit SDock(IPostProcessingDockHost* host) {
        DockApplication();
        StartEngine();
        MP_UI_SetGrainEngineActiveMode(0);
        dock = std::make_unique<ZyrPostProcessingDockWidget>("Expertenmodus", nullptr, host, home.path() + "/");
    }
    QTemporaryDir home;
    std::unique_ptr<ZyrPostProcessingDockWidget> dock;
};

}  // namespace

// Target 0.011 (level 2): 400 -> 0.016 (too noisy), 500 -> 0.014, 640 -> 0.0085 turns the walk;
// 640 deviates least. Handed out one figure at a time, the search asks for the same presets in
// the same order, shows its progress while it waits and ends as the waiting search ends.
TEST(IsoSearchJobs, FiguresArrivingLaterGiveTheWaitingSearchsResult) {
    const std::map<int, float> model{{400, 0.016f}, {500, 0.014f}, {640, 0.0085f}};
    CRecordingHost waitingHost;
    FillModel(waitingHost, model);
    SDock waiting(&waitingHost);
    ShowSourceIso400(*waiting.dock);
    waiting.dock->ClickDeNoiseAutoButton();

    CDeferringHost host;
    FillModel(host, model);
    SDock later(&host);
    ShowSourceIso400(*later.dock);
    later.dock->ClickDeNoiseAutoButton();
    int answers = 0;
    while (!host.pending.empty()) {
        EXPECT_TRUE(later.dock->IsoSearchRunning());
        EXPECT_GT(MP_UI_GetDeNoiseAutoProgress(), 0);
        EXPECT_TRUE(later.dock->IsDeNoiseAutoSearch());  // cleared only when the search ends
        host.AnswerOne();
        ++answers;
    }
    EXPECT_EQ(answers, 3);  // 400, 500, 640; the final selection of 640 needs no run
    EXPECT_FALSE(later.dock->IsoSearchRunning());
    EXPECT_EQ(host.selections, waitingHost.selections);
    const QString cap = host.CategoryText(2);
    EXPECT_EQ(host.selections, (QStringList{cap + " ISO 400", cap + " ISO 500", cap + " ISO 640"}));
    ExpectSameSearch(later.dock->LastSearch(), waiting.dock->LastSearch());
    EXPECT_EQ(later.dock->SourceIso(), 640.0f);
    EXPECT_FLOAT_EQ(later.dock->ResultNoiseValue(), 0.0085f);
    EXPECT_FALSE(later.dock->IsDeNoiseAutoSearch());
    EXPECT_EQ(MP_UI_GetDeNoiseAutoProgress(), 0);
}

// A dropped figure (new picture, newer request) ends the search without a result: the counter
// goes back to 0 and the mode stays armed, so the next automatic run searches. A newer run of
// the mode takes over: the older run's late figure changes nothing.
TEST(IsoSearchJobs, DroppedAndLateFiguresChangeNothing) {
    CDeferringHost host;
    FillModel(host, {{400, 0.016f}, {500, 0.014f}, {640, 0.0085f}});
    SDock d(&host);
    ShowSourceIso400(*d.dock);
    d.dock->ClickDeNoiseAutoButton();
    ASSERT_TRUE(host.AnswerOne());
    ASSERT_TRUE(host.AnswerOne(false));  // 500's run dropped
    EXPECT_FALSE(d.dock->IsoSearchRunning());
    EXPECT_EQ(MP_UI_GetDeNoiseAutoProgress(), 0);
    EXPECT_FALSE(d.dock->LastSearch().ran);
    EXPECT_TRUE(d.dock->IsDeNoiseAutoSearch());
    EXPECT_TRUE(host.pending.empty());

    // Two runs of the mode: the first one's figure arrives after the second started.
    d.dock->ClickDeNoiseAutoButton();
    d.dock->ClickDeNoiseAutoButton();
    ASSERT_EQ(host.pending.size(), 2u);
    host.AnswerOne();  // the first run's: ignored
    EXPECT_EQ(host.pending.size(), 1u);
    while (host.AnswerOne()) {
    }
    EXPECT_FALSE(d.dock->IsoSearchRunning());
    EXPECT_TRUE(d.dock->LastSearch().ran);
    EXPECT_EQ(d.dock->SourceIso(), 640.0f);
    EXPECT_EQ(d.dock->LastSearch().passes, 3);
}

namespace {

// Jobs on a thread each, their ends queued to the interface thread, as the main window's
// worker jobs run them. Before each job the engine's noise grid is measured on another
// picture, as the window's own noise measurement may do between two preset runs.
struct SThreadJobs {
    explicit SThreadJobs(const SPicture48* other) : other(other) {}
    CPresetRunHost::JobStarter Starter() {
        return [this](std::function<void()> work, std::function<void()> done) {
            ++started;
            QThread* thread = QThread::create([this, work = std::move(work)] {
                if (other) MP_UI_CalcNoiseGrid(other->width, other->height, other->pixels.data());
                work();
            });
            QObject::connect(thread, &QThread::finished, qApp, [thread, done = std::move(done)] {
                thread->deleteLater();
                done();
            });
            thread->start();
        };
    }
    const SPicture48* other;
    int started = 0;
};

SPicture48 Noisy(const char* name, double sigma) {
    const std::string path = quietra_test::SamplePhoto(name);
    if (path.empty()) return {};
    SPicture48 p = PictureFromImage(QImage(QString::fromStdString(path)).scaled(150, 100));
    AddGaussianNoise(p, sigma, 7);
    return p;
}

}  // namespace

// The system presets over a small noisy photograph: the search with each run as a job (and
// another picture measured between the jobs) settles on the same preset with bit-identical
// figures as the search that waits for each run; the event loop runs while it searches. A new
// picture while a run is under way drops the search.
TEST(IsoSearchJobs, RealPresetRunsAsJobsSettleWhereTheWaitingSearchSettles) {
    DockApplication();
    StartEngine();
    const SPicture48 photo = Noisy("coffee.png", 2500.0);
    const SPicture48 other = Noisy("astronaut.png", 300.0);
    if (photo.pixels.empty() || other.pixels.empty()) GTEST_SKIP() << "sample photographs are not installed";

    CPresetRunHost waitingHost(SystemIsoPresets());
    SDock waiting(&waitingHost);
    waitingHost.SetDock(waiting.dock.get());
    waitingHost.SetPicture(photo, 200, 200);
    waiting.dock->ClickDeNoiseAutoButton();
    ASSERT_TRUE(waiting.dock->LastSearch().ran);
    const int waitingRuns = waitingHost.Runs();

    SThreadJobs jobs(&other);
    CPresetRunHost host(SystemIsoPresets());
    host.SetJobStarter(jobs.Starter());
    SDock later(&host);
    host.SetDock(later.dock.get());
    host.SetPicture(photo, 200, 200);
    later.dock->ClickDeNoiseAutoButton();
    // The click has returned with the first run under way.
    EXPECT_TRUE(later.dock->IsoSearchRunning());
    EXPECT_TRUE(host.IsRunning());
    int loops = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        ++loops;
        return !later.dock->IsoSearchRunning() && !host.IsRunning();
    }, 60000));
    EXPECT_GT(loops, 1);
    ExpectSameSearch(later.dock->LastSearch(), waiting.dock->LastSearch());
    EXPECT_EQ(host.CurrentTitle(), waitingHost.CurrentTitle());
    EXPECT_EQ(host.ResultNoise(), waitingHost.ResultNoise());
    EXPECT_EQ(host.Result().pixels, waitingHost.Result().pixels);
    EXPECT_EQ(later.dock->SourceIso(), waiting.dock->SourceIso());
    EXPECT_EQ(host.Runs(), waitingRuns);
    EXPECT_EQ(jobs.started, waitingRuns);

    // A new picture while the search's run is under way: the run's figure is dropped.
    later.dock->m_pDeNoiseAutoLevelButton[0]->click();
    ASSERT_TRUE(later.dock->IsoSearchRunning());
    const int runs = host.Runs();
    host.SetPicture(photo, 200, 200);
    EXPECT_FALSE(later.dock->IsoSearchRunning());
    EXPECT_EQ(MP_UI_GetDeNoiseAutoProgress(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.IsRunning(); }, 60000));
    EXPECT_EQ(host.Runs(), runs);  // the dropped run counts nothing
    EXPECT_TRUE(later.dock->IsDeNoiseAutoSearch());
}

// A picture handed over by pointer is scaled and measured as a job on another thread: until its
// end the host shows no preview and a preset run asked for meanwhile waits; afterwards preview,
// source figure, run result and noise are bit for bit those of the picture measured while the
// caller waits. A picture replaced before its job ended is dropped: its measured call never
// comes and its preview never shows.
TEST(IsoSearchJobs, PictureMeasuredAsJobEqualsTheWaitedOneAndANewerPictureDropsIt) {
    DockApplication();
    StartEngine();
    // Small pictures keep the two preset runs short.
    auto small = [](const char* name, double sigma) {
        const std::string path = quietra_test::SamplePhoto(name);
        if (path.empty()) return SPicture48();
        SPicture48 p = PictureFromImage(QImage(QString::fromStdString(path)).scaled(97, 61));
        AddGaussianNoise(p, sigma, 7);
        return p;
    };
    const SPicture48 photo = small("coffee.png", 2500.0);
    const SPicture48 other = small("astronaut.png", 300.0);
    if (photo.pixels.empty() || other.pixels.empty()) GTEST_SKIP() << "sample photographs are not installed";

    CPresetRunHost waitingHost(SystemIsoPresets());
    waitingHost.SetPicture(photo, 200, 200);
    const float waitedSource = waitingHost.ResultNoise();
    // Until a run ends the result is the measured preview; the run leaves the preview as it was.
    ASSERT_FALSE(waitingHost.Preview().pixels.empty());
    EXPECT_EQ(waitingHost.Result().pixels, waitingHost.Preview().pixels);
    const std::vector<uint16_t> measuredPreview = waitingHost.Preview().pixels;
    const QString title = DeNoiseIso::PresetTitle(waitingHost.CategoryText(2), 800);
    ASSERT_TRUE(waitingHost.SelectPresetByTitle(title, 2));
    ASSERT_FALSE(waitingHost.Result().pixels.empty());
    EXPECT_EQ(waitingHost.Preview().pixels, measuredPreview);
    EXPECT_NE(waitingHost.Result().pixels, measuredPreview);

    std::mutex mutex;
    std::vector<Qt::HANDLE> measuredOn;
    CPresetRunHost::SetMeasureHook([&] {
        const std::lock_guard<std::mutex> lock(mutex);
        measuredOn.push_back(QThread::currentThreadId());
    });
    SThreadJobs jobs(nullptr);
    CPresetRunHost host(SystemIsoPresets());
    host.SetJobStarter(jobs.Starter());
    auto first = std::make_shared<const SPicture48>(other);
    auto second = std::make_shared<const SPicture48>(photo);
    int firstMeasured = 0, secondMeasured = 0, figures = 0;
    host.SetPictureShared(first, first->pixels.data(), first->width, first->height, 200, 200, -1,
                          [&] { ++firstMeasured; });
    float source = -1.0f;
    host.SetPictureShared(second, second->pixels.data(), second->width, second->height, 200, 200, -1, [&] {
        ++secondMeasured;
        source = host.ResultNoise();
    });
    EXPECT_TRUE(host.IsRunning());
    EXPECT_TRUE(host.Preview().pixels.empty());
    ASSERT_TRUE(host.SelectPresetByTitleLater(title, 2, [&](bool measured) { figures += measured ? 1 : 100; }));
    EXPECT_EQ(jobs.started, 2);  // the run waits for the picture's job
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.IsRunning(); }, 60000));
    CPresetRunHost::SetMeasureHook({});

    EXPECT_EQ(firstMeasured, 0);
    EXPECT_EQ(secondMeasured, 1);
    EXPECT_EQ(figures, 1);
    EXPECT_EQ(jobs.started, 3);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ASSERT_FALSE(measuredOn.empty());
        for (Qt::HANDLE id : measuredOn) EXPECT_NE(id, QThread::currentThreadId());
    }
    EXPECT_EQ(host.Preview().width, waitingHost.Preview().width);
    EXPECT_EQ(host.Preview().height, waitingHost.Preview().height);
    EXPECT_EQ(host.Preview().pixels, waitingHost.Preview().pixels);
    EXPECT_EQ(source, waitedSource);
    EXPECT_EQ(host.Result().pixels, waitingHost.Result().pixels);
    EXPECT_EQ(host.ResultNoise(), waitingHost.ResultNoise());
    EXPECT_EQ(host.Runs(), 1);
}
