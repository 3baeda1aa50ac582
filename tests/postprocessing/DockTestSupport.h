// The application object of the dock tests (offscreen unless a platform is named) and a host
// that records what the dock asks of the windows around it, with ISO presets whose result
// noise comes from a table.
#pragma once

#include <QApplication>
#include <algorithm>
#include <array>
#include <QMap>
#include <QStringList>
#include <vector>

#include <QTemporaryDir>
#include <memory>

#include "docks/postprocessing/DockHost.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "pipeline/chain/PostProcessing.h"
#include "mainwindow/StandIns.h"

QApplication* DockApplication();
// Starts the engine once per test program.
void StartEngine();

class CRecordingHost : public IPostProcessingDockHost {
public:
    unsigned background = 0x000000;
    bool safety = true;
    bool autoDenoise = true;
    bool answer = true;
    int asked = 0;
    int updates = 0;
    int seriesRecalcs = 0;
    std::vector<std::array<float, 3>> weights;
    QMap<QString, float> presets;  // title -> result noise of its chain
    QStringList selections;        // titles whose chain was applied
    QString current;               // title of the chain shown
    float result = 0.0f;
    bool infoBox = false;
    bool category2Checked = false;
    QStringList calls;             // presets-dock calls of the user mode, messages shown

    void UpdateCurrentPostProcessing() override { ++updates; }
    void RecalculateSeries(bool) override { ++seriesRecalcs; }
    unsigned BackgroundColor() const override { return background; }
    bool SafetyQuestions() const override { return safety; }
    bool AutoDenoiseOption() const override { return autoDenoise; }
    bool AutoInfoBoxOption() const override { return infoBox; }
    bool IsCategoryChecked(int index) const override { return index == 2 && category2Checked; }
    void ReapplyLastPreset() override { calls << "ReapplyLastPreset"; }
    void ClickCategory(int index) override { calls << QStringLiteral("ClickCategory(%1)").arg(index); }
    void ScrollToSelectedPreset() override { calls << "ScrollToSelectedPreset"; }
    void SetLuminanceWeights(float r, float g, float b) override { weights.push_back({r, g, b}); }
    bool SelectPresetByTitle(const QString& title, int) override {
        if (!presets.contains(title)) return false;
        if (title != current) selections << title;
        current = title;
        result = presets.value(title);
        return true;
    }
    float ResultNoise() const override { return result; }
    bool Ask(const QString&, const QString&) override {
        ++asked;
        return answer;
    }
    void Inform(const QString& title, const QString& text) override { calls << title + ": " + text; }
};

// A stencil painter stand-in keeping the painter's 200 circle slots.
class CStencilCircles : public IStencilPainter {
public:
    QWidget* Widget() override { return nullptr; }
    void Open() override {}
    void Reset() override {
        ++resets;
        count = 0;
    }
    int GetStencilCount() const override { return count; }
    SStencilCircleData GetStencil(int index) const override { return circles.at(size_t(index)); }
    void SetStencil(int index, const SStencilCircleData& data) override {
        circles.at(size_t(index)) = data;
        count = std::max(count, index + 1);
    }
    std::array<SStencilCircleData, 200> circles{};
    int count = 0;
    int resets = 0;
};

// A dock over a host of type THost in its own per-user folder, with a chain and the natural
// grain on (grain mode 1).
template <class THost>
struct TDockFixture {
    TDockFixture() {
        DockApplication();
        StartEngine();
        MP_UI_SetGrainEngineActiveMode(1);
        dock = std::make_unique<ZyrPostProcessingDockWidget>("Expertenmodus", nullptr, &host, home.path() + "/");
        dock->SetPostProcessing(&chain);
    }
    QTemporaryDir home;
    THost host;
    CPostProcessing chain;
    std::unique_ptr<ZyrPostProcessingDockWidget> dock;
};
