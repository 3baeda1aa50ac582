// The operator dock of exposure series ("Zyr Algorithmen"): the fusion presets, and hidden until
// needed the operator list with its parameter pages, the smoothing choice, the fusion method and
// sum buttons, de-ghosting, the depth map and the dynamic-range compression, plus the export
// buttons of a host hand-over. A thin layer over COperatorState: every control writes into the
// state and the controls are refreshed from it. What the dock needs from the rest of the program
// (questions, the RAW window's de-ghost controls, recalculations) comes through SHooks, so
// tests drive it with fakes.
#pragma once

#include <QListWidget>
#include <array>
#include <functional>
#include <optional>

#include "app/DialogBases.h"
#include "mainwindow/StandIns.h"
#include "pipeline/chain/Project.h"
#include "presets/operators/OperatorState.h"
#include "presets/operators/SigmoidOptimizer.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class ZyrSlider;
namespace GUI {
class CComboBox;
}

// The operator list: a context menu with "zurücksetzen" over an item.
class _QListWidgetWithContextMenu : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent);
    QAction* ResetAction() const { return m_pResetAction; }
    // What the context menu event does: remembers the item at pos; true when a menu would open.
    bool PrepareContextMenu(const QPoint& pos);

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* m_pResetAction = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};

class ZyrOperatorDockWidget : public ZyrDockWidget, public IOperatorDock, public IProject {
    Q_OBJECT
public:
    struct SHooks {
        std::function<bool()> confirmationsOn;  // "Sicherheitsabfragen immer anzeigen"
        std::function<bool(const QString& title, const QString& text)> ask;  // true on "Ja"
        std::function<bool()> seriesExists;
        std::function<void(bool update)> recalculateDeGhosting;
        std::function<void(bool update)> clearDeGhosting;
        std::function<void(const SDeghostValues&)> deghostToRawWindow;
        std::function<std::optional<SDeghostValues>()> deghostFromRawWindow;
        std::function<float()> meanLuminance;  // of the current result, 0..1
        // The same measurement handed to a worker (the window's jobs: a 24 MP result takes a
        // tenth of a second); deliver follows on the GUI thread. Used instead of meanLuminance
        // when set.
        std::function<void(std::function<void(float)> deliver)> measureLuminance;
        std::function<void()> exportToHost;
        std::function<void()> exitWithoutSaving;
        std::function<void()> saveDepthMap;
        std::function<void(const char* counter)> countUsage;
    };

    ZyrOperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = {},
                          OperatorDefs::SDefinitions defs = OperatorDefs::LoadEmbedded());
    ~ZyrOperatorDockWidget() override;

    SHooks hooks;

    // IDockPart / IOperatorDock
    QWidget* Widget() override { return this; }
    void Show() override { show(); }
    void CopyFusionSettings(CExposureSeries& series) override;

    QString GetDockInfoText() override;
    QString GetCurrentKernel() const { return m_state.CurrentKernel(); }
    void GetCurrentParameters(float blocks[OperatorDefs::kSlots][OperatorDefs::kBlockFloats]) const {
        m_state.GetCurrentParameters(blocks);
    }
    float GetSigmoidValue() const { return m_state.sigmoid.Rel(); }
    void ShowExportButtons(const QString& host, const QString& pluginType);
    void ApplyExportButtonStyles();
    void ResetPreset();
    void ResetOperators();
    void TakeDeGhostSettings() override;
    void UpdateDynamicRangeText(bool seriesExists, bool previewOnly, double ratio);
    // Starts the automatic compression; each finished recalculation steps it (OnRecalculated).
    void OptimizeSigmoid(float power);
    // The main window calls it when a recalculation of the result has finished.
    void OnRecalculated();
    bool OptimizeRunning() const { return m_optimizer.Running(); }

    void SaveProject(QSettings& settings, const QString& folder) override;
    void LoadProject(QSettings& settings, const QString& folder) override;

    // For tests and the main window's checks.
    COperatorState& State() { return m_state; }
    GUI::CComboBox* PresetList() const { return m_pPresetList; }
    GUI::CComboBox* SmoothingList() const { return m_pSmoothingList; }
    _QListWidgetWithContextMenu* OperatorList() const { return m_pOperatorList; }
    ZyrSlider* ParameterSlider(int row, int slot) const;
    ZyrSlider* SigmoidSlider() const { return m_pSigmoidSlider; }
    QPushButton* ExportButton(int i) const { return m_exportButtons[size_t(i)]; }  // LR, PS, PSE, cancel
    QGroupBox* DeGhostGroup() const { return m_pDeGhostGroupBox; }
    QCheckBox* DeGhostLocalCheckBox() const { return m_pDeGhostLocalCheckBox; }
    GUI::CComboBox* DeGhostLocalComboBox() const { return m_pDeGhostLocalComboBox; }
    ZyrSlider* DeGhostBlendSlider() const { return m_pDeGhostBlendSlider; }
    QLabel* CurveLabel() const { return m_pCurveLabel; }
    QLabel* DynamicTextLabel() const { return m_pDynamicText; }
    QPushButton* DynamicButton(int i) const { return m_dynamicButtons[size_t(i)]; }  // dark, optimal, bright

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void comboBoxIndexChanged(int index);
    void smoothingSelected(int index);
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void zyrFusionButtonClicked();
    void zyrFusionSumButtonClicked();
    void exportLRButtonClicked();
    void exportCancelButtonClicked();
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void depthmapChanged();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();

private:
    void BuildExportButtons();
    void BuildMethodGroups();
    void BuildOperatorPages();
    void BuildDeGhostGroup();
    void BuildDepthGroup();
    void BuildDynamicGroup();
    void RefreshControls();
    void RefreshDeGhostControls();
    void ReadDeGhostControls();
    void UpdateSigmoidCurve();
    void SyncFusionButtons();
    void StepOptimizer();
    void ApplyOptimizerStep(float meanLuminance);

    COperatorState m_state;
    CSigmoidOptimizer m_optimizer;
    bool m_bRefreshing = false;
    std::array<QPushButton*, 4> m_exportButtons{};
    QGroupBox* m_pMethodGroup = nullptr;
    std::array<QPushButton*, 2> m_methodButtons{};
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pMetricList = nullptr;
    GUI::CComboBox* m_pFusionList = nullptr;
    QGroupBox* m_pSumsGroup = nullptr;
    std::array<QPushButton*, 4> m_sumButtons{};
    QGroupBox* m_pPresetGroup = nullptr;
    GUI::CComboBox* m_pPresetList = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
    QGroupBox* m_pSmoothingGroup = nullptr;
    GUI::CComboBox* m_pSmoothingList = nullptr;
    QGroupBox* m_pParameterGroup = nullptr;
    QStackedWidget* m_pPages = nullptr;
    std::vector<std::array<ZyrSlider*, OperatorDefs::kSlots>> m_sliders;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    ZyrSlider* m_pDeGhostBlendSlider = nullptr;
    ZyrSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QGroupBox* m_pDepthGroup = nullptr;
    QPushButton* m_pDepthInvertButton = nullptr;
    ZyrSlider* m_pDepthSmoothSlider = nullptr;
    ZyrSlider* m_pDepthErodeSlider = nullptr;
    QGroupBox* m_pDynamicGroup = nullptr;
    ZyrSlider* m_pSigmoidSlider = nullptr;
    std::array<QPushButton*, 3> m_dynamicButtons{};
    QLabel* m_pCurveLabel = nullptr;
    QLabel* m_pDynamicText = nullptr;
};
