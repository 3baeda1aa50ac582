// The exposure series dock as the main window's part: the dock of views/ over the window's
// series and processing commands. It keeps the weight-preset index in project files and hands
// it to the series, which computes the preset's weights while it merges on a worker.
#pragma once

#include "mainwindow/StandIns.h"
#include "model/Series.h"
#include "pipeline/chain/Project.h"
#include "views/ExposureDock.h"

class ZyrMainWindow;

// What the dock asks of the window (built before the dock, so the dock can keep a reference).
class CWindowExposureHost : public IExposureDockHost {
public:
    explicit CWindowExposureHost(ZyrMainWindow* window) : m_window(window) {}
    bool HaveSeries() const override { return Series() != nullptr; }
    int PictureCount() const override;
    int ActiveCount() const override;
    SExposureBoxView Picture(int index) const override;
    QPixmap PicturePixmap(int index, QSize size) override;
    QPixmap WeightMapPixmap(int index, QSize size) override;
    void ActivateExposure(int index, bool active) override;
    void DeleteExposure(int index) override;
    void DisplayExposure(int index, bool colour) override;
    void GlobalWeightChanged(int index, float weight, bool fromPreset) override;
    void ExposureValueChanged(int index, float value) override;
    void SyntheticExposure(int index) override;
    void ResetDisplayStates() override {}
    void ApplyWeightPreset(int index) override;
    void SwapExposures(int i, int j) override;
    void ActivateAll() override;
    void RecalculateSeries() override;
    void AnalyseSeries() override;
    void RemoveUnused() override;
    void CountStatistic(const QString& name) override;
    void ShowDeleteRefused(QWidget* parent) override;

private:
    CExposureSeries* Series() const;
    // Commands that change the series on the GUI thread wait while a job writes it.
    bool SeriesIdle() const;

protected:
    ZyrMainWindow* m_window;
};

class CExposureDockPart : private CWindowExposureHost,
                          public ZyrExposureDockWidget,
                          public IExposureDock,
                          public IProject,
                          public ISeriesExposureDock {
public:
    CExposureDockPart(const QString& title, QWidget* parent);
    ~CExposureDockPart() override;
    QWidget* Widget() override { return this; }
    void Show() override { show(); }
    void RefreshExposureWidgets() override { UpdateGroupBoxes(false); }
    void ResetPreset(int index) override { ResetPresetToIndex(index); }
    void SaveProject(QSettings& settings, const QString& folder) override;
    void LoadProject(QSettings& settings, const QString& folder) override;
    int WeightingIndex() const override { return PresetIndex(); }
};
