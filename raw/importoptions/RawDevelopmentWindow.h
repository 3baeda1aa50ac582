// The import options dialog ("RAW-Entwicklung"): how pictures, exposure series and RAW files
// are brought in. A thin layer over SImportOptionsState: the controls show and edit the state,
// rawdev.ini keeps it between runs, and the GUI thread copies it into the record the loaders
// read (ImportOptions) before every job; no worker touches a control.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "app/DialogBases.h"
#include "mainwindow/StandIns.h"
#include "raw/importoptions/ImportOptionsState.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ZyrSlider;
class ZyrWhiteBalanceLabel;
class ZyrWhiteBalanceSpinBox;
namespace GUI {
class CComboBox;
}

class ZyrRAWDevelopmentWindow : public ZyrInfoDialog, public IRawDevelopmentWindow {
    Q_OBJECT
public:
    // `perUserFolder` holds rawdev.ini (default: HOME/Quietra/).
    explicit ZyrRAWDevelopmentWindow(QWidget* parent, const QString& perUserFolder = QString());
    ~ZyrRAWDevelopmentWindow() override;

    // The one dialog of the program (null before it is made).
    static ZyrRAWDevelopmentWindow* Instance();

    // IRawDevelopmentWindow
    QWidget* Widget() override { return this; }
    void Open() override { exec(); }
    SRawImportOptions ImportOptions() override;
    int GetImageType() override { return State().ImageType(); }
    void ResetCalculationSettings() override { ResetToDefaults(); }
    bool IsConfirmed() const override { return m_bConfirmed; }
    bool IsShowAlwaysChecked() const override;
    void SaveGroupStates() override;
    void SwitchOffGroups() override;
    void RestoreGroupStates() override;

    // The controls as plain state, and the controls set from a state (signals run).
    RawImport::SImportOptionsState State() const;
    void ApplyState(const RawImport::SImportOptionsState& state);
    int GetDenoiseQuality() const { return State().DenoiseQuality(); }
    int GetAlignmentQuality() const { return State().AlignmentQuality(); }
    float WhiteBalance() const { return m_fWhiteBalance; }
    // The de-ghost values shared with the fusion-operator dock.
    RawImport::TDeghostValues DeghostValues() const { return State().deGhost; }
    void UpdateDeGhostFromOperatorDock(const RawImport::TDeghostValues& values) override;
    std::optional<SDeghostValues> SharedDeghostValues() const override { return DeghostValues(); }
    void SetDeghostListener(std::function<void(const SDeghostValues&)> listener) override {
        takeDeGhostSettings = std::move(listener);
    }
    // Defaults in force and stored at once.
    void ResetToDefaults();
    // <per-user folder>/<baseName>.ini; both hand the MTB size to the engine.
    void WriteSettings(const QString& baseName);
    void ReadSettings(const QString& baseName);

    // The long-calculation warning (tests replace it; the default shows the message box).
    std::function<void(const QString& title, const QString& text)> warn;
    // Called with the dialog's state when it closes, to copy the de-ghost values into the
    // fusion-operator dock (set by whoever owns the dock).
    std::function<void(const RawImport::TDeghostValues&)> takeDeGhostSettings;

    // The controls, for the tests.
    QGroupBox* WhiteBalanceGroup() const { return m_pWhiteBalanceGroupBox; }
    QListWidget* WhiteBalanceList() const { return m_pWhiteBalanceListWidget; }
    ZyrWhiteBalanceSpinBox* WhiteBalanceSpinBox() const { return m_pWhiteBalanceSpinBox; }
    ZyrWhiteBalanceLabel* WhiteBalanceLabel() const { return m_pWhiteBalanceLabel; }
    const QImage& WhiteBalanceStrip() const { return m_strip; }
    QPushButton* AlignmentQualityButton(int i) const { return m_pAlignmentQualityButton[i]; }
    QPushButton* ConfirmButton() const { return m_pConfirmButton; }
    QPushButton* DefaultButton() const { return m_pDefaultButton; }
    GUI::CComboBox* DeGhostLocalComboBox() const { return m_pDeGhostLocalComboBox; }
    QCheckBox* AlignGeneticCheckBox() const { return m_pAlignmentAlignGeneticCheckBox; }
    QCheckBox* CorrectionBox(int i) const { return m_pCorrection[i]; }

    // Hidden row after the presets: current whenever the temperature came from the spin box or
    // the strip.
    static constexpr int kPresetRows = 14;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(float fValue);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void UpdateWhiteBalanceStrip(float kelvin);
    void ApplyLocalMethodRule();
    QString Tip(const char* key) const;
    QString SettingsFile(const QString& baseName) const;

    QString m_strFolder;
    QString m_strSavedInfoText;
    bool m_bConfirmed = false;
    float m_fWhiteBalance = -1.0f;
    QImage m_strip;
    std::array<bool, 7> m_groupStates{};

    std::array<QPushButton*, 9> m_pTypButton{};
    QGroupBox* m_pImageTypeGroupBox = nullptr;
    QGroupBox* m_pScaleGroupBox = nullptr;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    std::array<QPushButton*, 3> m_pDenoiseQualityButton{};
    ZyrSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;
    std::array<QPushButton*, 5> m_pAlignmentQualityButton{};
    GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    // Displacement, rotation, zoom, detail, micro details.
    std::array<QCheckBox*, 5> m_pCorrection{};
    ZyrSlider* m_pAlignmentAccuracySlider = nullptr;
    ZyrSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    ZyrSlider* m_pDeGhostBlendSlider = nullptr;
    ZyrSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    ZyrWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    ZyrWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
};
