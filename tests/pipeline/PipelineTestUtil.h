// Fakes and builders shared by the pipeline tests.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineState.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/chain/RunSettings.h"

namespace pipeline_test {

// One kernel call as the run made it.
struct Call {
    // Kernel name as passed, copied so the record outlives the caller's string.
    std::string name;
    bool upload = false;
    bool download = false;
    int stepId = 0;
    float start = 0.0f;
    float span = 0.0f;
    // True when the run passed the same pointer as source and destination, so the kernel worked in
    // place.
    bool srcIsBuffer = true;
    // First source sample when the call was made, or 0 when src is null; with stamp set, it shows
    // which earlier call wrote the source, since call n writes n + 1.
    uint16_t firstSourceSample = 0;
    // These four fields are the engine UI values read at the moment of the call, so a test can
    // check what state the run set up around each kernel.
    int forceMode = 0;
    int previewProcessing = 0;
    int calculationRunning = 0;
    bool maskBuffers = false;
    // Byte copy of *params taken during the call, so later changes the run makes to the same
    // struct do not alter the record; params must not be null.
    MP_Params record;
};

// Records every call; kernels do nothing to the pixels unless `stamp` is set (then each call
// writes its call number + 1 into the first sample of the destination).
class RecordingRunner : public IKernelRunner {
public:
    // One entry per RunKernel call, in call order.
    std::vector<Call> calls;
    // IsAvailable answers false for any name in this set.
    std::set<std::string> unavailable;
    std::set<std::string> failing;  // these return MP_OUTOFMEMORY
    bool stamp = false;

    // The call is recorded before the failure check, so a failing kernel still shows up in calls
    // and its stamp is skipped.
    int32_t RunKernel(const char* name, int32_t, int32_t, uint16_t* src, uint16_t* dst, int32_t,
                      int32_t, MP_Params* params, int32_t stepId, float start, float span,
                      bool upload, bool download) override {
        Call c;
        c.name = name;
        c.upload = upload;
        c.download = download;
        c.stepId = stepId;
        c.start = start;
        c.span = span;
        c.srcIsBuffer = src == dst;
        c.firstSourceSample = src ? src[0] : 0;
        c.forceMode = MP_UI_GetCalcForceMode();
        c.previewProcessing = MP_UI_GetPreviewProcessing();
        c.calculationRunning = MP_UI_GetCalculationRunning();
        c.maskBuffers = MP_UI_GetMaskSourceBuffer() != nullptr;
        std::memcpy(&c.record, params, sizeof(MP_Params));
        calls.push_back(c);
        if (failing.count(name)) return -1;
        // calls.size() already counts this call, so the first call writes 2 and the third writes
        // 4; dst must not be null when stamp is set.
        if (stamp) dst[0] = static_cast<uint16_t>(calls.size() + 1);
        return 0;
    }
    bool IsAvailable(const char* name) const override { return unavailable.count(name) == 0; }

    // Kernel names in call order; repeated calls to one kernel appear once per call.
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const Call& c : calls) n.push_back(c.name);
        return n;
    }
};

// One SendMessage call; the third argument is dropped.
struct Message {
    int step;
    QString text;
    float fraction;
};

// Each callback only appends or counts, so tests read order and values from the vectors
// afterwards.
class RecordingObserver : public IChainRunObserver {
public:
    int resultChanging = 0;
    std::vector<Message> messages;
    std::vector<float> progress;
    std::vector<float> noiseValues;
    std::vector<QString> noiseTexts;
    std::vector<bool> noiseIso;
    std::vector<std::pair<QString, int64_t>> statistics;

    void OnResultChanging() override { ++resultChanging; }
    void SendMessage(int32_t step, const QString& text, int32_t, float fraction) override {
        messages.push_back({step, text, fraction});
    }
    // Only the fraction is kept; the step argument is dropped.
    void SendProgress(int32_t, float fraction) override { progress.push_back(fraction); }
    // The three noise vectors are filled together, so one index gives the value, text and flag of
    // the same call.
    void SetResultNoise(float value, const QString& text, bool iso) override {
        noiseValues.push_back(value);
        noiseTexts.push_back(text);
        noiseIso.push_back(iso);
    }
    void AddStatistic(const QString& name, int64_t amount) override {
        statistics.push_back({name, amount});
    }
};

// Each service appends its name to calls and does nothing to the pixels.
class RecordingServices : public IChainServices {
public:
    std::vector<std::string> calls;
    std::vector<int> calibrateArgs;  // iterations, radius, sigma
    void BlendThroughMask(int32_t, int32_t, const uint16_t*, uint16_t*, const uint16_t*) override {
        calls.push_back("BlendThroughMask");
    }
    void CalibrateDarkFrame(int32_t iterations, uint16_t*, const uint16_t*, int32_t, int32_t,
                            int32_t radius, int32_t sigma) override {
        calls.push_back("CalibrateDarkFrame");
        // Overwritten by every call, so it holds the arguments of the last calibration only.
        calibrateArgs = {iterations, radius, sigma};
    }
    void ApplySelectivePainter(uint16_t*, int32_t, int32_t, const SChainImageRef&) override {
        calls.push_back("SelectivePainter");
    }
    void ApplyStencilCircles(const SStencilCircles&, int32_t, int32_t, uint16_t*) override {
        calls.push_back("StencilCircles");
    }
    void ShowChannel(int32_t view, uint16_t*, int32_t, int32_t, const uint16_t*, float) override {
        // The view number is part of the name, e.g. view 2 is recorded as "ShowChannel2".
        calls.push_back("ShowChannel" + std::to_string(view));
    }
    void DrawAreaOutline(int32_t, int32_t, uint16_t*, const MP_Params&) override {
        calls.push_back("AreaOutline");
    }
};

// Blocks for an entry: rows given as (kind, first values...).
inline SPPParameter Block(int32_t kind, std::initializer_list<float> values = {}) {
    // Values fill pfValues from index 0 in order; the rest keep their default of zero.
    SPPParameter b;
    b.eType = kind;
    int i = 0;
    for (float v : values) b.pfValues[static_cast<size_t>(i++)] = v;
    return b;
}

// A non-local-means style entry: strength, quality, spline row, layer row, geometry row.
inline SPPOperator NlmEntry(const char* kernel, float strength, float quality,
                            float layerMode = 0.0f) {
    // Five blocks in this order: strength slider, quality slider, spline, combo of layer mode and
    // 100, and an empty geometry block.
    SPPOperator op;
    op.kernel = QString::fromLatin1(kernel);
    op.displayName = op.kernel;
    op.parameters.push_back(Block(eSLIDER, {strength}));
    op.parameters.push_back(Block(eSLIDER, {quality}));
    // Six (x, y) points from x = 0 to 1 in steps of 0.2, all at y = 1.
    op.parameters.push_back(Block(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}));
    op.parameters.push_back(Block(eCOMBO, {layerMode, 100}));
    op.parameters.push_back(Block(eGEO));
    return op;
}

// An entry of three sliders (average/median style: strength, spline slot, layer mode).
inline SPPOperator SliderEntry(const char* kernel, float s0, float s1 = 0.0f, float s2 = 0.0f) {
    // Three slider blocks, then an empty geometry block, which leaves four blocks.
    SPPOperator op;
    op.kernel = QString::fromLatin1(kernel);
    op.displayName = op.kernel;
    op.parameters.push_back(Block(eSLIDER, {s0}));
    op.parameters.push_back(Block(eSLIDER, {s1}));
    op.parameters.push_back(Block(eSLIDER, {s2}));
    op.parameters.push_back(Block(eGEO));
    return op;
}

// Puts the engine values a run reads back to their start values when it ends.
struct EngineScope {
    EngineScope() { MP_ResetEngineValues(); }
    // The destructor also runs when an ASSERT ends a test early, so the mask buffers are freed and
    // the engine values are reset for the next test.
    ~EngineScope() {
        MP_UI_FreeMaskBuffers();
        MP_ResetEngineValues();
    }
};

// One run of the command-line chain run (built beside the tests).
struct ToolResult {
    // Stays -1 when the tool times out or does not exit normally.
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the tool at the path given by QUIETRA_CHAIN_RUN and waits up to 120000 ms (two minutes).
inline ToolResult RunTool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(QUIETRA_CHAIN_RUN), args);
    ToolResult r;
    // On timeout the process is killed and reaped, and the default result is returned, with -1 and
    // empty output.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A crash gives -1 rather than an exit code that means nothing.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Tests that need the tool skip themselves when this is false.
inline bool ToolBuilt() { return QFileInfo(QStringLiteral(QUIETRA_CHAIN_RUN)).isExecutable(); }

}  // namespace pipeline_test
