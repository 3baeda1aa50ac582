// The processing commands as a plain controller over recording fakes: which series and chain
// calls each command makes, at which size, on which thread, and what the view shows after.
// The jobs run on the real job runner (worker thread, done on the GUI thread); the tests wait
// for it to become idle, never for fixed times.
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

#include "MainWindowTestSupport.h"
#include "app/Progress.h"
#include "mainwindow/ProcessingCommands.h"

using Processing::EDock;
using Processing::EGeometry;

namespace {

bool OnGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// Records every call; asserts that each arrives on the GUI thread.
class CFakeView : public IProcessingView {
public:
    QStringList log;
    std::map<EDock, bool> visible{{EDock::Exposure, true}, {EDock::Operator, true},
                                  {EDock::Presets, false}, {EDock::PostProcessing, false}};
    std::map<EDock, bool> marked;
    bool docksExist = true;
    bool postProcessingChecked = false;
    bool refreshNeeded = false;
    bool timerRunning = true;
    bool previewEnabled = true;

    void Call(const QString& call) {
        EXPECT_TRUE(OnGuiThread()) << call.toStdString();
        log << call;
    }
    int CountOf(const QString& call) const { return int(log.count(call)); }
    static QString Name(EDock d) {
        switch (d) {
            case EDock::Exposure: return "exposure";
            case EDock::Operator: return "operator";
            case EDock::Presets: return "presets";
            case EDock::PostProcessing: return "postprocessing";
        }
        return {};
    }

    bool DocksExist() const override { return docksExist; }
    bool IsDockVisible(EDock d) const override { return visible.at(d); }
    void SetDockVisible(EDock d, bool v) override { visible[d] = v; }
    void RaiseDock(EDock d) override { Call("raise " + Name(d)); }
    void SetDockMarked(EDock d, bool m) override { marked[d] = m; }
    void SetPostProcessingChecked(bool c) override { postProcessingChecked = c; }
    void UpdateDynamicRangeText() override { Call("DynamicRangeText"); }
    void SetRefreshNeeded(bool n) override {
        refreshNeeded = n;
        Call(n ? "RefreshNeeded" : "Current");
    }
    void SetSkipRefreshUpdate(bool) override { Call("SkipRefreshUpdate"); }
    bool IsPreviewEnabled() const override { return previewEnabled; }
    void ActualSize() override { Call("ActualSize"); }
    void ShowSeriesResult() override { Call("ShowSeriesResult"); }
    void ShowExposure(int i, bool colour) override {
        Call(QString("ShowExposure %1 %2").arg(i).arg(colour ? "colour" : "weights"));
    }
    void ShowChainResult() override { Call("ShowChainResult"); }
    void ShowTileThumbnail(IProcessingChain*) override { Call("ShowTileThumbnail"); }
    void RefreshExposureDock(bool) override { Call("RefreshExposureDock"); }
    void ClearExposureHighlights() override { Call("ClearHighlights"); }
    void RefreshCompareDock() override { Call("RefreshCompareDock"); }
    void UpdateRadar() override { Call("UpdateRadar"); }
    void RecalculatePresetPreviews() override { Call("RecalculatePresetPreviews"); }
    void SetPresetTimerRunning(bool r) override {
        EXPECT_TRUE(OnGuiThread());
        timerRunning = r;
    }
    void ResetWeightPreset() override { Call("ResetWeightPreset"); }
    void ResetCrop() override { Call("ResetCrop"); }
    void TransformPainterMasks(EGeometry op) override { Call(QString("PainterMasks %1").arg(int(op))); }
    // The crop window's answer and whether the painter's masks take a rectangle.
    SCropResult cropAnswer;
    bool masksFit = true;
    static QString Rect(const SCropPixels& r) { return QString("%1 %2 %3 %4").arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2); }
    SCropResult ShowSourceCrop() override {
        Call("ShowSourceCrop");
        EXPECT_FALSE(timerRunning);  // the tiles' previews wait while the window is open
        return cropAnswer;
    }
    void WarnCropWidened() override { Call("WarnCropWidened"); }
    bool PainterMasksFit(const SCropPixels&) const override { return masksFit; }
    void CropPainterMasks(const SCropPixels& r) override { Call("CropPainterMasks " + Rect(r)); }
    void ShowCropRefused() override { Call("CropRefused"); }
    void HidePreviewModeButton() override { Call("HidePreviewModeButton"); }
    void CountStatistic(const QString& name) override { Call("Count " + name); }
    void ShowRefusal(int code) override { Call(QString("Refusal %1").arg(code)); }
    void UpdateWindowTitle() override { Call("Title"); }
};

// A series of 2000 x 1000 pictures (preview 800 x 400) that records its calls. Calculations
// must arrive on a worker thread, everything else on the GUI thread.
class CRecordingDocument : public IProcessingDocument {
public:
    int count = 2;
    QSize full{2000, 1000}, preview{800, 400};
    bool changed = true;  // what HasChanged(false) reports
    bool mergeOk = true;
    std::vector<float> weights = std::vector<float>(3, 1.0f);
    std::vector<uint16_t> result = std::vector<uint16_t>(12), master = std::vector<uint16_t>(12);
    QStringList calls;         // GUI-thread calls
    QStringList workerCalls;   // calculations
    mutable std::mutex mutex;

    void Gui(const QString& call) {
        EXPECT_TRUE(OnGuiThread()) << call.toStdString();
        calls << call;
    }
    void Worker(const QString& call) {
        EXPECT_FALSE(OnGuiThread()) << call.toStdString();
        const std::lock_guard<std::mutex> lock(mutex);
        workerCalls << call;
    }
    QStringList Work() const {
        const std::lock_guard<std::mutex> lock(mutex);
        return workerCalls;
    }

    int Count() const override { return count; }
    QSize Size(bool p) const override { return p ? preview : full; }
    QString MasterPath() const override { return "/p/a.png"; }
    void StoreChangeState() override { Gui("StoreChangeState"); }
    bool HasChanged(bool forget) override {
        Gui(forget ? "HasChanged(true)" : "HasChanged(false)");
        return changed;
    }
    void TakeOperatorSettings() override { Gui("TakeOperatorSettings"); }
    float GlobalWeight(int i) const override { return weights[size_t(i)]; }
    void SetGlobalWeight(int i, float w) override {
        Gui(QString("SetGlobalWeight %1 %2").arg(i).arg(w));
        weights[size_t(i)] = w;
    }
    void SetActive(int i, bool a) override { Gui(QString("SetActive %1 %2").arg(i).arg(a)); }
    const uint16_t* ResultBuffer(bool) const override { return result.data(); }
    const uint16_t* MasterBuffer(bool) const override { return master.data(); }
    void PrepareAfterChange() override {
        EXPECT_FALSE(OnGuiThread());
        ++prepared;
    }
    void AfterChange() override {
        Gui("AfterChange");
        EXPECT_EQ(prepared.load(), ++handedOver);  // every hand-over follows its own job
    }
    std::atomic<int> prepared{0};
    int handedOver = 0;
    QSemaphore* mergeGate = nullptr;  // acquired once by the next merge
    SCorrectionFrameSettings CorrectionFrames() const override {
        EXPECT_TRUE(OnGuiThread());
        return frames;
    }
    bool CalcMerge(bool force, bool p, const SCorrectionFrameSettings& f) override {
        if (QSemaphore* g = std::exchange(mergeGate, nullptr)) g->acquire();
        Worker(QString("CalcMerge(%1) %2").arg(force ? "true" : "false").arg(p ? "preview" : "full"));
        mergedFrames.push_back(f);
        return mergeOk;
    }
    SCorrectionFrameSettings frames;  // the dock's values now
    std::vector<SCorrectionFrameSettings> mergedFrames;  // what each merge received
    void Transform(EGeometry op) override {
        Worker(QString("Transform %1").arg(int(op)));
        stepAtWork = RegisteredStep({25, 26});
    }
    bool cropOk = true;
    bool Crop(const SCropPixels& r) override {
        Worker(QString("Crop %1 %2 %3 %4").arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2));
        stepAtWork = RegisteredStep({24});
        return cropOk;
    }
    void CalcRAWAdjust(const SRawModuleData& v) override {
        Worker(QString("CalcRAWAdjust %1").arg(v.Value(SRawModuleData::eEXPOSE_EV)));
        stepAtWork = RegisteredStep({22});
    }
    // Which of the steps the running job's progress window has registered (-1: none).
    static int RegisteredStep(std::initializer_list<int> ids) {
        const ZyrProgressThread* progress = ZyrProgressThread::Global();
        for (int id : ids)
            if (progress && progress->HasStep(id)) return id;
        return -1;
    }
    std::atomic<int> stepAtWork{-1};
    void RemoveExposure(int i, const SCorrectionFrameSettings& f) override {
        Worker(QString("RemoveExposure %1").arg(i));
        mergedFrames.push_back(f);  // the merge that follows the removal
        --count;
    }
    void AddSyntheticExposure(int i, const SCorrectionFrameSettings& f) override {
        Worker(QString("AddSyntheticExposure %1").arg(i));
        mergedFrames.push_back(f);
        if (i < 0) ++count;
    }
    void ClearWeightMaps() override { Worker("ClearWeightMaps"); }
    void AutoDeGhost(float s) override { Worker(QString("AutoDeGhost %1").arg(s)); }
};

// A chain whose one setting ("value") is copied when a run is prepared; the runs record the
// copied value. A gate can hold the first run until the test releases it.
class CRecordingChain : public IProcessingChain {
public:
    int value = 0;
    std::vector<uint16_t> work = std::vector<uint16_t>(40 * 30 * 3);
    QSemaphore* gate = nullptr;  // acquired once by the next run
    std::mutex mutex;
    QStringList runs;  // "mode value size"
    std::atomic<int> active{0}, maxActive{0};

    std::function<bool()> PrepareRun(int mode, bool preview) override {
        EXPECT_TRUE(OnGuiThread());
        const int copied = value;
        QSemaphore* g = std::exchange(gate, nullptr);
        return [this, mode, preview, copied, g] {
            EXPECT_FALSE(OnGuiThread());
            const int now = ++active;
            int seen = maxActive.load();
            while (now > seen && !maxActive.compare_exchange_weak(seen, now)) {}
            if (g) g->acquire();
            {
                const std::lock_guard<std::mutex> lock(mutex);
                runs << QString("%1 %2 %3").arg(mode).arg(copied).arg(preview ? "preview" : "full");
            }
            --active;
            return true;
        };
    }
    SImageRef WorkBuffer() const override { return {work.data(), 40, 30}; }
    QStringList Runs() {
        const std::lock_guard<std::mutex> lock(mutex);
        return runs;
    }
};

class ProcessingCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        window = std::make_unique<QWidget>();
        jobs = new CWorkerJobs(window.get());
        commands = std::make_unique<CProcessingCommands>(view, *jobs);
    }
    void TearDown() override {
        jobs->WaitIdle();
        // The preset-preview pause is balanced on every path.
        EXPECT_EQ(commands->PresetPauseCount(), 0);
        EXPECT_TRUE(view.timerRunning);
        commands.reset();
        window.reset();
    }
    void Idle() { jobs->WaitIdle(); }
    // Finishing with the chain current.
    void Finishing() {
        commands->SetDocument(&document);
        commands->SetDockMode(4);
        commands->SetCurrentChain(&chain);
    }
    void RealTime(bool on) {
        // Switching real time on refreshes; the refresh's work is not what these tests check.
        commands->realTimeModeToggled(on);
        Idle();
        view.log.clear();
        document.calls.clear();
        document.workerCalls.clear();
        chain.runs.clear();
    }

    CFakeView view;
    CRecordingDocument document;
    CRecordingChain chain;
    std::unique_ptr<QWidget> window;
    CWorkerJobs* jobs = nullptr;
    std::unique_ptr<CProcessingCommands> commands;
};

// ---------------------------------------------------------------------------------------------

TEST_F(ProcessingCommandsTest, ProgressDelayFollowsTheWorkingSizeAndTheBudget) {
    EXPECT_EQ(commands->GetProgressDelay(), 0);  // no series
    commands->SetDocument(&document);
    // preview 800 x 400 = 0.32 MP <= 1.0: 500 ms; full 2000 x 1000 = 2 MP: at once.
    EXPECT_EQ(commands->GetProgressDelay(), 500);
    commands->previewModeToggled(false);
    Idle();
    EXPECT_EQ(commands->GetProgressDelay(), 0);
    struct { QSize size; float budget; int delay; } rows[] = {
        {{1000, 1000}, 1.0f, 500},   // exactly at the budget is not above it
        {{1000, 1001}, 1.0f, 0},
        {{97, 61}, 0.001f, 0},
        {{97, 61}, 1.0f, 500},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Processing::ProgressDelay(true, r.size, r.budget), r.delay) << r.size.width();
    EXPECT_EQ(Processing::ProgressDelay(false, {97, 61}, 1.0f), 0);
}

TEST_F(ProcessingCommandsTest, DockModesShowRaiseMarkAndCheck) {
    struct Row {
        int mode;
        bool seriesDocks, finishingDocks;
        QString raised;
        bool presetsMarked, chainMarked, checked;
    } rows[] = {
        {1, true, false, "", false, false, false},
        {2, true, false, "raise operator", false, false, false},
        {3, false, true, "raise presets", true, false, true},
        {4, false, true, "raise postprocessing", false, true, true},
    };
    for (const Row& r : rows) {
        view.log.clear();
        commands->SetDockMode(r.mode);
        EXPECT_EQ(view.visible[EDock::Exposure], r.seriesDocks) << r.mode;
        EXPECT_EQ(view.visible[EDock::Operator], r.seriesDocks) << r.mode;
        EXPECT_EQ(view.visible[EDock::Presets], r.finishingDocks) << r.mode;
        EXPECT_EQ(view.visible[EDock::PostProcessing], r.finishingDocks) << r.mode;
        EXPECT_EQ(view.marked[EDock::Presets], r.presetsMarked) << r.mode;
        EXPECT_EQ(view.marked[EDock::PostProcessing], r.chainMarked) << r.mode;
        EXPECT_EQ(view.postProcessingChecked, r.checked) << r.mode;
        const QStringList raised = view.log.filter("raise");
        EXPECT_EQ(raised.join(','), r.raised) << r.mode;
        EXPECT_EQ(view.CountOf("DynamicRangeText"), 1) << r.mode;
    }
    // Without all four docks nothing happens.
    view.docksExist = false;
    view.log.clear();
    commands->SetDockMode(1);
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_FALSE(view.visible[EDock::Exposure]);
    // A dock that becomes visible chooses its mode; hiding chooses none.
    view.docksExist = true;
    commands->dockVisibilityChanged(EDock::Operator, false);
    EXPECT_FALSE(view.visible[EDock::Exposure]);
    commands->dockVisibilityChanged(EDock::Operator, true);
    EXPECT_TRUE(view.visible[EDock::Exposure]);
    EXPECT_FALSE(view.postProcessingChecked);
}

TEST_F(ProcessingCommandsTest, AccessorsChooseBufferAndSizeByWorkspaceAndPreviewFlag) {
    // No series: null and 0 x 0 from every accessor.
    for (SImageRef r : {commands->GetSeriesImage(), commands->GetCurrentImage(),
                        commands->GetResultImage(), commands->GetFirstExposureImage()}) {
        EXPECT_EQ(r.pixels, nullptr);
        EXPECT_EQ(r.width, 0);
        EXPECT_EQ(r.height, 0);
    }
    commands->SetDocument(&document);
    // Series work, preview flag set: the result at 800 x 400; no post-processing result.
    SImageRef current = commands->GetCurrentImage();
    EXPECT_EQ(current.pixels, document.result.data());
    EXPECT_EQ(QSize(current.width, current.height), QSize(800, 400));
    EXPECT_EQ(commands->GetFirstExposureImage().pixels, document.master.data());
    EXPECT_EQ(commands->GetResultImage().pixels, nullptr);
    // Finishing without a current chain: still no post-processing result.
    commands->SetDockMode(3);
    EXPECT_EQ(commands->GetResultImage().pixels, nullptr);
    EXPECT_EQ(commands->GetResultImage().width, 0);
    // Finishing with a chain: the work buffer at its own 40 x 30 from both (never at the
    // series' 800 x 400, which would read past the end of the smaller buffer).
    commands->SetCurrentChain(&chain);
    current = commands->GetCurrentImage();
    EXPECT_EQ(current.pixels, chain.work.data());
    EXPECT_EQ(QSize(current.width, current.height), QSize(40, 30));
    const SImageRef result = commands->GetResultImage();
    EXPECT_EQ(result.pixels, chain.work.data());
    EXPECT_EQ(QSize(result.width, result.height), QSize(40, 30));
    // While a job writes the series, nothing is handed out.
    QSemaphore gate;
    chain.gate = &gate;
    chain.changed = true;
    commands->updateCurrentPostProcessing();
    EXPECT_TRUE(commands->HasWritingJob());
    EXPECT_EQ(commands->GetCurrentImage().pixels, nullptr);
    EXPECT_EQ(commands->GetResultImage().pixels, nullptr);
    gate.release();
    Idle();
    EXPECT_EQ(commands->GetResultImage().pixels, chain.work.data());
}

TEST_F(ProcessingCommandsTest, PreviewModeToggleRecalculatesAtTheNewSize) {
    // No series: only the flag.
    commands->previewModeToggled(false);
    Idle();
    EXPECT_FALSE(commands->PreviewMode());
    EXPECT_TRUE(view.log.isEmpty());
    // Series work: the series merges at full size, the result is shown and marked current.
    commands->SetDocument(&document);
    commands->previewModeToggled(false);
    Idle();
    EXPECT_EQ(document.Work(), QStringList({"CalcMerge(false) full"}));
    EXPECT_TRUE(document.calls.contains("HasChanged(true)"));
    EXPECT_EQ(view.CountOf("ShowSeriesResult"), 1);
    EXPECT_EQ(view.CountOf("ShowChainResult"), 0);
    EXPECT_EQ(view.CountOf("ActualSize"), 1);
    EXPECT_FALSE(view.refreshNeeded);
    // Finishing: the series and then the chain, both at preview size now.
    Finishing();
    document.workerCalls.clear();
    view.log.clear();
    commands->previewModeToggled(true);
    Idle();
    EXPECT_EQ(document.Work(), QStringList({"CalcMerge(false) preview"}));
    EXPECT_EQ(chain.Runs(), QStringList({"0 0 preview"}));
    EXPECT_EQ(view.CountOf("ShowChainResult"), 1);
    EXPECT_EQ(view.CountOf("ShowSeriesResult"), 0);
    // A failed merge leaves the display as it was.
    document.mergeOk = false;
    view.log.clear();
    commands->previewModeToggled(false);
    Idle();
    EXPECT_EQ(view.CountOf("ShowChainResult"), 0);
    EXPECT_EQ(chain.Runs().size(), 1);
}

TEST_F(ProcessingCommandsTest, CommandTable) {
    struct Row {
        const char* name;
        bool realTime, finishing, changed;
        std::function<void(CProcessingCommands&, IProcessingChain*)> command;
        QStringList work;        // series calculations
        QStringList runs;        // chain runs
        QStringList shown;       // view calls that must appear
        QStringList notShown;    // view calls that must not appear
        int dockMode;            // dock mode afterwards (0: not checked)
    };
    const Row rows[] = {
        {"refresh in series work", false, false, true,
         [](auto& c, auto*) { c.refreshClicked(); },
         {"CalcMerge(false) preview"}, {}, {"ShowSeriesResult", "Current"}, {}, 0},
        {"refresh in finishing runs the chain out of real time", false, true, true,
         [](auto& c, auto*) { c.refreshClicked(); },
         {}, {"0 0 preview"}, {"ShowChainResult", "Current"}, {"ShowSeriesResult"}, 4},
        {"operatorUpdated without a change", true, false, false,
         [](auto& c, auto*) { c.operatorUpdated(); }, {}, {}, {}, {"RefreshNeeded"}, 2},
        {"operatorUpdatedForced without a change", true, false, false,
         [](auto& c, auto*) { c.operatorUpdatedForced(); },
         {"CalcMerge(true) preview"}, {}, {"ShowSeriesResult"}, {}, 2},
        {"operatorUpdated out of real time", false, false, true,
         [](auto& c, auto*) { c.operatorUpdated(); }, {}, {}, {"RefreshNeeded"}, {}, 2},
        {"updateCurrentPostProcessing out of real time", false, true, true,
         [](auto& c, auto*) { c.updateCurrentPostProcessing(); },
         {}, {}, {"RefreshNeeded"}, {"ShowChainResult"}, 4},
        {"updateCurrentPostProcessing without a change", true, true, false,
         [](auto& c, auto*) { c.updateCurrentPostProcessing(); },
         {}, {}, {"RefreshCompareDock"}, {"ShowChainResult"}, 4},
        {"thumbnail-only update", true, true, false,
         [](auto& c, auto* other) { c.updatePostProcessing(other, true); },
         {}, {"1 0 preview"}, {"ShowTileThumbnail"}, {"ShowChainResult"}, 0},
        {"a chosen tile becomes current and runs", true, true, false,
         [](auto& c, auto* other) { c.updatePostProcessing(other); },
         {}, {"0 0 preview"}, {"ShowChainResult"}, {"ShowTileThumbnail"}, 3},
        {"activateExposure out of real time", false, false, true,
         [](auto& c, auto*) { c.activateExposure(1, false); }, {}, {}, {"RefreshNeeded"}, {}, 1},
        {"activateExposure in real time", true, false, true,
         [](auto& c, auto*) { c.activateExposure(1, false); },
         {"CalcMerge(false) preview"}, {}, {"ShowSeriesResult"}, {}, 1},
        {"activateExposure without a picture", true, false, true,
         [](auto& c, auto*) { c.activateExposure(-1, false); }, {}, {}, {}, {"RefreshNeeded"}, 1},
        {"deleteExposure marks current out of real time", false, false, true,
         [](auto& c, auto*) { c.deleteExposure(0); },
         {"RemoveExposure 0"}, {}, {"Current", "ShowSeriesResult"}, {"RefreshNeeded"}, 1},
        {"synthetic picture added out of real time", false, false, true,
         [](auto& c, auto*) { c.syntheticExposure(-1); },
         {"AddSyntheticExposure -1"}, {}, {"RefreshNeeded"}, {}, 1},
        {"picture made its own again: same count", false, false, true,
         [](auto& c, auto*) { c.syntheticExposure(1); },
         {"AddSyntheticExposure 1"}, {}, {}, {"RefreshNeeded"}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CFakeView v;
        CRecordingDocument d;
        CRecordingChain current, other;
        CProcessingCommands c(v, *jobs);
        c.SetDocument(&d);
        if (!r.realTime) c.realTimeModeToggled(false);
        if (r.finishing) {
            c.SetDockMode(4);
            c.SetCurrentChain(&current);
        }
        d.changed = r.changed;
        current.changed = r.changed;
        v.log.clear();
        r.command(c, &other);
        jobs->WaitIdle();
        QStringList runs = current.Runs() + other.Runs();
        EXPECT_EQ(d.Work(), r.work);
        EXPECT_EQ(runs, r.runs);
        for (const QString& s : r.shown) EXPECT_TRUE(v.log.contains(s)) << s.toStdString();
        for (const QString& s : r.notShown) EXPECT_FALSE(v.log.contains(s)) << s.toStdString();
        if (r.dockMode) {
            EXPECT_EQ(v.visible[EDock::Exposure], r.dockMode <= 2);
            EXPECT_EQ(v.marked[EDock::PostProcessing], r.dockMode == 4);
            EXPECT_EQ(v.marked[EDock::Presets], r.dockMode == 3);
        }
        EXPECT_EQ(c.PresetPauseCount(), 0);
        EXPECT_TRUE(v.timerRunning);
        EXPECT_FALSE(current.forced);
        // The refresh in finishing leaves the real-time flag as it was.
        EXPECT_EQ(c.RealTimeMode(), r.realTime);
    }
}

TEST_F(ProcessingCommandsTest, ThumbnailOnlyUpdateLeavesTheCurrentChainAlone) {
    Finishing();
    CRecordingChain tile;
    commands->updatePostProcessing(&tile, true);
    Idle();
    EXPECT_EQ(commands->CurrentChain(), &chain);
    EXPECT_TRUE(chain.Runs().isEmpty());
    // A forced tile also becomes the current chain and runs in the thumbnail buffer.
    tile.forced = true;
    commands->updatePostProcessing(&tile, true);
    Idle();
    EXPECT_EQ(commands->CurrentChain(), &tile);
    EXPECT_FALSE(tile.forced);
    EXPECT_EQ(tile.Runs().size(), 3);  // two thumbnails and one preview run
}

TEST_F(ProcessingCommandsTest, CheckedPostProcessingActionStaysChecked) {
    commands->SetDocument(&document);
    commands->postProcessing(true);
    EXPECT_TRUE(view.postProcessingChecked);
    EXPECT_TRUE(view.marked[EDock::Presets]);
    EXPECT_FALSE(view.visible[EDock::Exposure]);
    EXPECT_TRUE(document.Work().isEmpty());
    // Switching to finishing out of real time brings the series result up to date first.
    commands->SetDockMode(1);
    RealTime(false);
    commands->postProcessing(false);
    Idle();
    EXPECT_EQ(document.Work(), QStringList({"CalcMerge(false) preview"}));
    EXPECT_TRUE(view.log.contains("RecalculatePresetPreviews"));
    EXPECT_TRUE(view.postProcessingChecked);
}

TEST_F(ProcessingCommandsTest, GlobalWeightAndDisplayedPicture) {
    commands->SetDocument(&document);
    // From the weight preset: the preset stays selected.
    commands->globalWeightChanged(0, 0.5f, true);
    Idle();
    EXPECT_EQ(view.CountOf("ResetWeightPreset"), 0);
    EXPECT_EQ(document.Work(), QStringList({"CalcMerge(false) preview"}));
    // By hand: the preset returns to its first entry; no change reported: no merge, no mark.
    document.changed = false;
    document.workerCalls.clear();
    commands->globalWeightChanged(0, 0.5f, false);
    Idle();
    EXPECT_EQ(view.CountOf("ResetWeightPreset"), 1);
    EXPECT_TRUE(document.Work().isEmpty());
    EXPECT_FALSE(view.log.contains("RefreshNeeded"));

    // The show buttons: a second click on the same button returns to the series result.
    view.log.clear();
    commands->displayExposureColour(1);
    EXPECT_EQ(commands->DisplayedExposure(), 1);
    commands->displayExposureWeightmap(1);
    EXPECT_EQ(commands->DisplayedExposure(), 1);
    EXPECT_FALSE(commands->DisplayedShowsColour());
    commands->displayExposureWeightmap(1);
    EXPECT_EQ(commands->DisplayedExposure(), -1);
    EXPECT_EQ(view.log.filter("Show").join(','),
              "ShowExposure 1 colour,ShowExposure 1 weights,ShowSeriesResult");
    // A merge's display keeps a shown picture when asked to use it.
    commands->displayExposureColour(0);
    commands->UpdateResultDisplay(true, true, false);
    EXPECT_EQ(view.log.last(), "RefreshExposureDock");
    EXPECT_EQ(view.log.filter("Show").last(), "ShowExposure 0 colour");
    commands->UpdateResultDisplay(false, true, false);
    EXPECT_EQ(commands->DisplayedExposure(), -1);
}

TEST_F(ProcessingCommandsTest, GeometryCommandsTurnPicturesAndMasksAndRefuseRotationsInFilterMode) {
    Finishing();
    commands->SetFilterMode(true);
    for (auto rotate : {&CProcessingCommands::RotateLeft, &CProcessingCommands::RotateRight}) {
        view.log.clear();
        (commands.get()->*rotate)();
        Idle();
        EXPECT_EQ(view.log, QStringList({"Refusal 0"}));
    }
    EXPECT_TRUE(document.Work().isEmpty());
    // Mirroring is allowed there: pictures on the worker, masks on the GUI thread, then the
    // series merges at full force, and in finishing the chain reruns and the tiles redraw.
    view.log.clear();
    commands->Mirror();
    Idle();
    EXPECT_EQ(document.Work(), QStringList({"Transform 0", "CalcMerge(true) preview"}));
    EXPECT_EQ(view.log.filter("PainterMasks"), QStringList({"PainterMasks 0"}));
    EXPECT_TRUE(view.log.contains("Count m_iHMirrorClicked"));
    EXPECT_TRUE(view.log.contains("ResetCrop"));
    EXPECT_EQ(chain.Runs(), QStringList({"0 0 preview"}));
    EXPECT_TRUE(view.log.contains("ShowChainResult"));
    EXPECT_TRUE(view.log.contains("RecalculatePresetPreviews"));
    EXPECT_TRUE(document.calls.contains("AfterChange"));
    EXPECT_FALSE(chain.forced);

    // Out of filter mode every command runs with its own counter and transform.
    commands->SetFilterMode(false);
    struct { void (CProcessingCommands::*command)(); int op; const char* counter; } rows[] = {
        {&CProcessingCommands::Flip, 1, "Count m_iVMirrorClicked"},
        {&CProcessingCommands::RotateLeft, 2, "Count m_iRotateLeftClicked"},
        {&CProcessingCommands::RotateRight, 3, "Count m_iRotateRightClicked"},
    };
    for (const auto& r : rows) {
        document.workerCalls.clear();
        view.log.clear();
        (commands.get()->*r.command)();
        Idle();
        EXPECT_EQ(document.Work().first(), QString("Transform %1").arg(r.op));
        EXPECT_EQ(document.stepAtWork.load(), r.op >= 2 ? 25 : 26);  // rotations 25, mirrors 26
        EXPECT_TRUE(view.log.contains(r.counter));
        EXPECT_TRUE(view.log.contains(QString("PainterMasks %1").arg(r.op)));
    }
    // An empty series: the pictures are skipped, the masks still turn.
    document.count = 0;
    document.workerCalls.clear();
    view.log.clear();
    commands->Flip();
    Idle();
    EXPECT_FALSE(document.Work().contains("Transform 1"));
    EXPECT_TRUE(view.log.contains("PainterMasks 1"));
}

TEST_F(ProcessingCommandsTest, RawDevelopmentRunsOnACopyOfTheValues) {
    SRawModuleData values;
    values.Set(SRawModuleData::eEXPOSE_EV, 0.25f);
    commands->StartRawDevelopment(values);  // no series: nothing
    Idle();
    EXPECT_TRUE(document.Work().isEmpty());

    commands->SetDocument(&document);
    // A running job holds the development back; the values change meanwhile.
    QSemaphore gate;
    Finishing();
    chain.gate = &gate;
    chain.changed = true;
    commands->updateCurrentPostProcessing();
    commands->StartRawDevelopment(values);
    values.Set(SRawModuleData::eEXPOSE_EV, 0.75f);
    EXPECT_TRUE(document.Work().isEmpty());  // waits for the running job
    gate.release();
    Idle();
    ASSERT_GE(document.Work().size(), 2);
    EXPECT_EQ(document.Work()[0], "CalcRAWAdjust 0.25");
    EXPECT_EQ(document.stepAtWork.load(), 22);  // the RAW development's progress step
    EXPECT_EQ(document.Work()[1], "CalcMerge(true) preview");
}

TEST_F(ProcessingCommandsTest, DeGhostingClearsMapsThenRunsWithTheStrength) {
    commands->SetDocument(&document);
    commands->RecalculateDeGhosting(0.5f, true);
    Idle();
    EXPECT_EQ(document.Work(), QStringList({"ClearWeightMaps", "AutoDeGhost 0.5",
                                            "CalcMerge(true) preview"}));
}

TEST_F(ProcessingCommandsTest, QuickSliderChangesRunAtMostTwoChainsAndShowTheLastValues) {
    Finishing();
    QSemaphore gate;
    chain.gate = &gate;  // the first run waits until all changes have arrived
    for (int i = 1; i <= 20; ++i) {
        chain.value = i;
        chain.changed = true;
        commands->updateCurrentPostProcessing();
        QCoreApplication::processEvents();
    }
    gate.release();
    Idle();
    const QStringList runs = chain.Runs();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0], "0 1 preview");
    EXPECT_EQ(runs[1], "0 20 preview");
    // Only the newest result reaches the preview; never two runs at once.
    EXPECT_EQ(view.CountOf("ShowChainResult"), 1);
    EXPECT_EQ(chain.maxActive.load(), 1);
}

TEST_F(ProcessingCommandsTest, SeriesChangesWaitForTheRunningMergeThenMergeOnce) {
    commands->SetDocument(&document);
    QSemaphore gate;
    document.mergeGate = &gate;
    commands->operatorUpdatedForced();  // a merge that holds the series
    commands->globalWeightChanged(0, 0.25f, false);
    commands->globalWeightChanged(1, 0.75f, false);
    commands->activateExposure(1, false);
    // Nothing touched the series while the merge works on it.
    EXPECT_TRUE(document.calls.filter(QRegularExpression("^Set")).isEmpty());
    gate.release();
    Idle();
    EXPECT_EQ(document.calls.filter(QRegularExpression("^Set")),
              QStringList({"SetGlobalWeight 0 0.25", "SetGlobalWeight 1 0.75", "SetActive 1 0"}));
    EXPECT_EQ(document.Work(), QStringList({"CalcMerge(true) preview", "CalcMerge(false) preview"}));
    EXPECT_TRUE(view.visible[EDock::Exposure]);
}

// A merge job carries the dock's correction-frame values from when it was asked for: a change
// of the dock while the first merge works reaches only the merge asked for after it.
TEST_F(ProcessingCommandsTest, MergeJobsCarryTheCorrectionFramesOfTheirRequest) {
    commands->SetDocument(&document);
    QSemaphore gate;
    document.mergeGate = &gate;
    document.frames.darkActive = true;
    document.frames.iteration = 0.25f;
    commands->operatorUpdatedForced();  // a merge that holds the series
    document.frames.darkActive = false;
    document.frames.flatActive = true;
    document.frames.iteration = 0.75f;
    commands->globalWeightChanged(0, 0.25f, false);
    gate.release();
    Idle();
    ASSERT_EQ(document.mergedFrames.size(), 2u);
    EXPECT_TRUE(document.mergedFrames[0].darkActive);
    EXPECT_FALSE(document.mergedFrames[0].flatActive);
    EXPECT_EQ(document.mergedFrames[0].iteration, 0.25f);
    EXPECT_FALSE(document.mergedFrames[1].darkActive);
    EXPECT_TRUE(document.mergedFrames[1].flatActive);
    EXPECT_EQ(document.mergedFrames[1].iteration, 0.75f);
}

// Removing a picture and adding a synthetic one carry the values of their own request too:
// the dock changes while an earlier merge holds the series, and each job gets what the dock
// said when it was asked for.
TEST_F(ProcessingCommandsTest, RemoveAndSyntheticJobsCarryTheCorrectionFramesOfTheirRequest) {
    commands->SetDocument(&document);
    QSemaphore gate;
    document.mergeGate = &gate;
    document.frames.iteration = 0.1f;
    commands->operatorUpdatedForced();  // a merge that holds the series
    document.frames.darkActive = true;
    document.frames.iteration = 0.25f;
    commands->deleteExposure(1);
    document.frames.darkActive = false;
    document.frames.flatActive = true;
    document.frames.iteration = 0.75f;
    commands->syntheticExposure(-1);
    document.frames.flatActive = false;
    document.frames.iteration = 1.0f;
    gate.release();
    Idle();
    ASSERT_EQ(document.mergedFrames.size(), 3u);
    EXPECT_EQ(document.mergedFrames[0].iteration, 0.1f);
    EXPECT_TRUE(document.mergedFrames[1].darkActive);
    EXPECT_FALSE(document.mergedFrames[1].flatActive);
    EXPECT_EQ(document.mergedFrames[1].iteration, 0.25f);
    EXPECT_FALSE(document.mergedFrames[2].darkActive);
    EXPECT_TRUE(document.mergedFrames[2].flatActive);
    EXPECT_EQ(document.mergedFrames[2].iteration, 0.75f);
}

TEST_F(ProcessingCommandsTest, RunnerStaysBusyUntilTheDoneFunctionHasRun) {
    // The progress window's close runs the event loop: a caller polling IsBusy there must not
    // see an idle runner while the job's result has not reached the window yet.
    bool busyInDone = false;
    jobs->Start("t", 1, 0, [] {}, [&] { busyInDone = jobs->IsBusy(); });
    Idle();
    EXPECT_TRUE(busyInDone);
    EXPECT_FALSE(jobs->IsBusy());
}

// ---------------------------------------------------------------------------------------------
// Crop arithmetic

SCropData Crop(float left, float top, float right, float bottom, float ratio = 0.0f) {
    SCropData c;
    c.CropRect.SetRect(left, top, right, bottom);
    c.fAspectRatio = ratio;
    return c;
}

TEST(CropRect, PixelBoundsWithAspectRatio) {
    struct { SCropData crop; int w, h; SCropPixels expected; const char* what; } rows[] = {
        {Crop(0, 0, 1, 1), 640, 480, {0, 640, 0, 480}, "full"},
        {Crop(0, 0, 1, 1, 1.0f), 1000, 500, {250, 750, 0, 500}, "square on wide"},
        {Crop(0, 0, 1, 1, 1.0f), 400, 1000, {0, 400, 300, 700}, "square on tall"},
        {Crop(0, 0, 1, 1, 1.0005f), 400, 1000, {0, 400, 300, 700}, "within 0.001 of square"},
        {Crop(0, 0, 1, 1, 2.0f), 1000, 300, {200, 800, 0, 300}, "too wide for 2:1"},
        {Crop(0, 0, 1, 1, 2.0f), 400, 400, {0, 400, 100, 300}, "too tall for 2:1"},
        {Crop(0, 0, 0.25f, 1, 1.0f), 1000, 500, {0, 250, 125, 375}, "square at the left edge"},
        {Crop(0.5f, 0.5f, 0.5f, 0.5f), 97, 61, {48, 48, 30, 30}, "empty: no width, no height"},
        {Crop(1, 1, 1, 1), 97, 61, {96, 97, 60, 61}, "at the far corner"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Processing::CalcCropRect(r.crop, r.w, r.h), r.expected) << r.what;
}

TEST(CropRect, StaysInsideThePictureForEveryRatio) {
    // Any crop and ratio gives 0 <= x1 <= x2 <= w and 0 <= y1 <= y2 <= h; a ratio crop of a
    // non-empty rectangle keeps the ratio within one pixel.
    const float edges[] = {0.0f, 0.1f, 0.33f, 0.5f, 0.77f, 1.0f};
    const float ratios[] = {0.0f, 0.25f, 0.8f, 1.0f, 1.5f, 4.0f};
    for (float l : edges)
        for (float r : edges)
            for (float t : edges)
                for (float b : edges)
                    for (float q : ratios) {
                        if (r <= l || b <= t) continue;
                        const SCropPixels p = Processing::CalcCropRect(Crop(l, t, r, b, q), 997, 613);
                        ASSERT_TRUE(p.x1 >= 0 && p.x1 <= p.x2 && p.x2 <= 997) << l << r << t << b << q;
                        ASSERT_TRUE(p.y1 >= 0 && p.y1 <= p.y2 && p.y2 <= 613) << l << r << t << b << q;
                        if (q > 0.0f && p.Height() > 0)
                            EXPECT_NEAR(float(p.Width()), q * float(p.Height()), 1.0f + q)
                                << l << r << t << b << q;
                    }
}

TEST(CropRect, CoordinatesWidenToTheMinimumSize) {
    SCropPixels p;
    // No crop data or no series: 0, 500, 0, 500 and -2.
    EXPECT_EQ(Processing::CalcCropRectCoords(nullptr, true, 2048, 1024, &p), -2);
    EXPECT_EQ(p, (SCropPixels{0, 500, 0, 500}));
    const SCropData full = Crop(0, 0, 1, 1);
    EXPECT_EQ(Processing::CalcCropRectCoords(&full, false, 2048, 1024, &p), -2);
    EXPECT_EQ(p, (SCropPixels{0, 500, 0, 500}));
    struct { SCropData crop; int w, h, status; SCropPixels expected; const char* what; } rows[] = {
        // 512..812 x 128..928: 300 x 800 widens by 100 each side to 412..912.
        {Crop(0.25f, 0.125f, 812.0f / 2048.0f, 0.90625f), 2048, 1024, -9, {412, 912, 128, 928}, "300 x 800"},
        // At the left edge the right side takes all 200 pixels.
        {Crop(0, 0, 300.0f / 2048.0f, 1), 2048, 1024, -9, {0, 500, 0, 1024}, "at the left edge"},
        {Crop(0, 0, 1, 1), 2048, 1024, 0, {0, 2048, 0, 1024}, "full"},
        // A picture under the minimum: the widening stops at its full sides.
        {Crop(0.25f, 0.25f, 0.75f, 0.75f), 300, 400, -9, {0, 300, 0, 400}, "picture under 500"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Processing::CalcCropRectCoords(&r.crop, true, r.w, r.h, &p), r.status) << r.what;
        EXPECT_EQ(p, r.expected) << r.what;
    }
    // The out pointer may be null.
    EXPECT_EQ(Processing::CalcCropRectCoords(&full, true, 2048, 1024, nullptr), 0);
}

// ---------------------------------------------------------------------------------------------
// Refusals and title

TEST_F(ProcessingCommandsTest, RefusalBoxesCarryTheirTexts) {
    const char* texts[] = {
        "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.",
        "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.",
        "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.",
        "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.",
        "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. "
        "Bitte schließen Sie den Stand-Alone-Modus.",
        "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin "
        "versandt werden.",
    };
    for (int code = 0; code <= 5; ++code) {
        EXPECT_EQ(Processing::RefusalText(code), QString::fromUtf8(texts[code])) << code;
        view.log.clear();
        EXPECT_EQ(commands->ShowFilterPluginModeInfo(code), code);
        EXPECT_EQ(view.log, QStringList({QString("Refusal %1").arg(code)}));
    }
    for (int code : {6, -1}) {
        view.log.clear();
        EXPECT_EQ(commands->ShowFilterPluginModeInfo(code), code);
        EXPECT_TRUE(view.log.isEmpty());
        EXPECT_TRUE(Processing::RefusalText(code).isEmpty());
    }
}

TEST(WindowTitle, PartsAndDocument) {
    STitleParts base;
    base.versionName = "Quietra";
    base.editionName = "Studio";
    base.bits = "64-Bit";
    base.version = "V3.32.03498";
    const QString head = "Quietra Studio (64-Bit) - V3.32.03498";
    struct { std::function<void(STitleParts&)> change; QString title; const char* what; } rows[] = {
        {[](STitleParts&) {}, head, "nothing loaded"},
        {[](STitleParts& p) { p.haveSeries = true; p.masterPath = "/p/a.png"; p.pictureCount = 3; },
         head + " - /p/a.png (+2)", "three pictures"},
        {[](STitleParts& p) { p.haveSeries = true; p.masterPath = "/p/a.png"; p.pictureCount = 1; },
         head + " - /p/a.png", "one picture"},
        {[](STitleParts& p) { p.haveSeries = true; p.pictureCount = 2; }, head + " (+1)", "no master"},
        {[](STitleParts& p) { p.projectPath = "/p/x.qp"; p.projectUnsaved = true; p.haveSeries = true;
                              p.masterPath = "/p/a.png"; p.pictureCount = 3; },
         head + " - */p/x.qp", "unsaved project"},
        {[](STitleParts& p) { p.projectPath = "/p/x.qp"; }, head + " - /p/x.qp", "saved project"},
        {[](STitleParts& p) { p.filterMode = true; p.captionSuffix = " - Lightroom"; p.haveSeries = true;
                              p.masterPath = "/p/a.png"; p.pictureCount = 3; p.projectPath = "/p/x.qp"; },
         head + " - Lightroom", "filter mode ends at the suffix"},
        {[](STitleParts& p) { p.haveSeries = true; p.masterPath = "/p/100%1 %2.png"; p.pictureCount = 1; },
         head + " - /p/100%1 %2.png", "a % in the path"},
        {[](STitleParts& p) { p.editionName.clear(); }, "Quietra (64-Bit) - V3.32.03498", "no edition"},
    };
    for (const auto& r : rows) {
        STitleParts p = base;
        r.change(p);
        EXPECT_EQ(Processing::BuildWindowTitle(p), r.title) << r.what;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cutting the source pictures

TEST_F(ProcessingCommandsTest, SourceCropCutsPicturesThenMasksWithOneRectangle) {
    Finishing();
    view.log.clear();
    // Filter mode refuses before the window opens.
    commands->SetFilterMode(true);
    commands->OnImageCrop();
    Idle();
    EXPECT_EQ(view.log, QStringList({"Refusal 0"}));
    commands->SetFilterMode(false);

    // Cancelled in finishing: nothing cut, the tiles' previews redrawn.
    view.log.clear();
    commands->OnImageCrop();
    Idle();
    EXPECT_EQ(view.log, QStringList({"Count m_iOriginalImageCropOpened", "ShowSourceCrop", "RecalculatePresetPreviews"}));
    EXPECT_TRUE(document.Work().isEmpty());

    // Accepted on the 2000 x 1000 series. 0.5..0.75 x 0.25..0.75 is 1000..1500 x 250..750, 500
    // a side; 0.5..0.625 x 0..1 is 250 wide and widens by 125 a side to 875..1375 (warned).
    struct { SCropData crop; const char* rect; bool warned; } rows[] = {
        {Crop(0.5f, 0.25f, 0.75f, 0.75f), "1000 250 1500 750", false},
        {Crop(0.5f, 0, 0.625f, 1), "875 0 1375 1000", true},
    };
    for (const auto& r : rows) {
        view.log.clear();
        document.workerCalls.clear();
        view.cropAnswer.m_bRejected = false;
        view.cropAnswer.m_Data = r.crop;
        commands->OnImageCrop();
        Idle();
        EXPECT_EQ(document.Work(), QStringList({QString("Crop ") + r.rect, "CalcMerge(true) preview"})) << r.rect;
        EXPECT_EQ(document.stepAtWork.load(), 24);
        EXPECT_EQ(view.log.contains("WarnCropWidened"), r.warned) << r.rect;
        // Masks after the pictures, with the same rectangle; then the crop window is reset and
        // the chain reruns on the cut series.
        const int masks = int(view.log.indexOf(QString("CropPainterMasks ") + r.rect));
        EXPECT_GE(masks, 0) << r.rect;
        EXPECT_LT(masks, int(view.log.indexOf("ResetCrop")));
        EXPECT_TRUE(view.log.contains("HidePreviewModeButton"));
        EXPECT_TRUE(view.log.contains("ShowChainResult"));
    }

    // Masks that cannot take the rectangle: neither is cut, the refusal shows.
    view.log.clear();
    document.workerCalls.clear();
    view.masksFit = false;
    commands->OnImageCrop();
    Idle();
    EXPECT_TRUE(document.Work().isEmpty());
    EXPECT_TRUE(view.log.contains("CropRefused"));
    EXPECT_TRUE(view.log.filter("CropPainterMasks").isEmpty());
    // Pictures that refuse it: the masks stay, nothing is recalculated.
    view.masksFit = true;
    document.cropOk = false;
    view.log.clear();
    document.workerCalls.clear();
    commands->OnImageCrop();
    Idle();
    EXPECT_EQ(document.Work(), QStringList({"Crop 875 0 1375 1000"}));
    EXPECT_TRUE(view.log.contains("CropRefused"));
    EXPECT_TRUE(view.log.filter("CropPainterMasks").isEmpty());
    EXPECT_FALSE(view.log.contains("ResetCrop"));
    // No series: the window opens, nothing is cut.
    commands->SetDocument(nullptr);
    view.log.clear();
    commands->OnImageCrop();
    Idle();
    EXPECT_TRUE(view.log.filter("CropPainterMasks").isEmpty());
    EXPECT_FALSE(view.log.contains("CropRefused"));
}
