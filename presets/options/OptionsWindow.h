// The options window ("Einstellungen"): four tabs of controls over the options record. The
// window shows the applied record, the controls edit a copy, Apply writes options.ini and
// pushes the engine values through COptionsState, Cancel reads the file back.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "app/DialogBases.h"
#include "mainwindow/StandIns.h"
#include "presets/options/OptionsState.h"

class CCalculationPage;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ZyrSlider;
namespace GUI {
class CComboBox;
class CLineEdit;
}  // namespace GUI

class ZyrOptionsWindow : public ZyrInfoDialog, public IOptionsWindow {
    Q_OBJECT
public:
    // Builds the window over `environment` (default: the per-user options.ini, this program,
    // the drive of the per-user folder, OpenCL usable when no calculation mode is forced) and
    // runs the start-up sequence; registers the applied options for the progress code.
    explicit ZyrOptionsWindow(QWidget* parent,
                              const Options::COptionsState::SEnvironment* environment = nullptr,
                              Options::IEngineOptions* engine = nullptr);
    ~ZyrOptionsWindow() override;

    static Options::COptionsState::SEnvironment DefaultEnvironment();

    // IOptionsWindow
    QWidget* Widget() override { return this; }
    void Open() override { exec(); }

    Options::COptionsState& State() { return *m_state; }
    // The record as the controls show it now (edited, not yet applied).
    Options::SProgramOptions Edited() const;
    bool WasApplied() const { return m_bApplied; }
    int SelectedExternal() const { return m_iSelectedExternal; }
    void SelectExternalEditor(int slot) override;
    SExternalEditorSettings ExternalEditors() const override;
    QString SelectedExternalEditorPath() const override { return GetExternalEditorPath(m_iSelectedExternal); }
    QString ChooseExternalEditor() override;
    // The slot's program when it is an existing executable file, else empty.
    QString GetExternalEditorPath(int slot) const;
    QString GetDefaultPath(int index) const override;
    // Resets the controls of the chosen groups without writing the file.
    void SetDefaults(bool program, bool external, bool calculation, bool fileFormat, bool automatics);

    // Hooks (tests replace them): the warning box, the rename prompt (false: cancelled) and the
    // main window's refresh of its send-to command texts.
    std::function<void(const QString&)> warn;
    std::function<bool(const QString& current, QString* name)> askName;
    std::function<void()> updateSendToTexts;
    // The program chooser's file dialog (title, start path; empty answer: cancelled).
    std::function<QString(const QString&, const QString&)> chooseProgram;

    // Controls the tests drive.
    QTabWidget* Tabs() const { return m_pTabWidget; }
    QPushButton* ApplyButton() const { return m_pApplyButton; }
    CCalculationPage* CalculationPage() const { return m_pCalcPage.get(); }
    GUI::CLineEdit* OnlineServerEdit() const { return m_pOnlineServerLineEdit; }
    QCheckBox* UsageStatisticsCheckBox() const { return m_pUsageStatisticsCheckBox; }
    GUI::CLineEdit* PrefixEdit() const { return m_pExportPrefixLineEdit; }
    GUI::CLineEdit* FolderEdit(int index) const { return m_pPathLineEdit[index]; }
    QLabel* ExampleLabel() const { return m_pExportExampleLabel; }
    QCheckBox* ExternalCheckBox(int slot) const { return m_pExternalCheckBox[slot]; }
    QPushButton* RenameButton(int slot) const { return m_pExternalRenameButton[slot]; }
    GUI::CLineEdit* ExternalPathEdit(int slot) const { return m_pExternalPathLineEdit[slot]; }
    GUI::CComboBox* LanguageComboBox() const { return m_pLanguageComboBox; }
    QCheckBox* SafeBoxCheckBox() const { return m_pAutoSafeBoxCheckBox; }
    ZyrSlider* JpegQualitySlider() const { return m_pFFjpgQualitySlider; }
    QCheckBox* OpenClCheckBox() const { return m_pUseOpenCLBox; }

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void tabChanged(int index);
    void anythingChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildProgramPage(QWidget* page);
    void BuildExportPage(QWidget* page);
    void BuildFileFormatPage(QWidget* page);
    void BuildAutomaticsPage(QWidget* page);
    void ShowOptions(const Options::SProgramOptions& options);
    void SelectCurrentLanguage();
    // The model's copy of its switches (gamma in the display, multithreaded compression).
    void PushModelOptions();

    std::unique_ptr<Options::IEngineOptions> m_ownEngine;
    std::unique_ptr<Options::COptionsState> m_state;
    std::unique_ptr<CCalculationPage> m_pCalcPage;  // built, never shown
    bool m_bApplied = false;
    bool m_bLoading = false;
    int m_iSelectedExternal = 0;
    std::array<QString, Options::kEditorSlots> m_sExternalName;

    QTabWidget* m_pTabWidget = nullptr;
    std::array<GUI::CLineEdit*, Options::kDefaultFolders> m_pPathLineEdit{};
    std::array<QPushButton*, Options::kDefaultFolders> m_pPathButton{};
    QDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QGroupBox* m_pOpenClGroup = nullptr;
    QCheckBox* m_pUseOpenCLBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    GUI::CComboBox* m_pProgressBarComboBox = nullptr;
    ZyrSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;
    QDoubleSpinBox* m_pUndoSafetySpinBox = nullptr;

    GUI::CComboBox* m_pExportFormatComboBox = nullptr;
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
    QWidget* m_pNamingRow = nullptr;
    GUI::CLineEdit* m_pExportPrefixLineEdit = nullptr;
    GUI::CLineEdit* m_pExportSuffixLineEdit = nullptr;
    QLabel* m_pExportExampleLabel = nullptr;
    std::array<QCheckBox*, Options::kEditorSlots> m_pExternalCheckBox{};
    std::array<QPushButton*, Options::kEditorSlots> m_pExternalRenameButton{};
    std::array<GUI::CLineEdit*, Options::kEditorSlots> m_pExternalPathLineEdit{};
    std::array<QPushButton*, Options::kEditorSlots> m_pExternalSelectButton{};

    ZyrSlider* m_pFFjpgQualitySlider = nullptr;
    QCheckBox* m_pFFjpgOptimizeCheckBox = nullptr;
    QCheckBox* m_pFFjpgProgressiveCheckBox = nullptr;
    GUI::CComboBox* m_pFFtifCompressionComboBox = nullptr;
    GUI::CComboBox* m_pFFpngCompressionComboBox = nullptr;
    QCheckBox* m_pFFpngInterlaceCheckBox = nullptr;

    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
    // The sixteen switches in the file's order (see OptionsRecord.cpp).
    QCheckBox* m_pResetGrainEngineCheckBox = nullptr;
    QCheckBox* m_pAutoDenoiseCheckBox = nullptr;
    QCheckBox* m_pDenoiseQualityResetCheckBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoZyrpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoColorModuleCheckBox = nullptr;
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox* m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox* m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox* m_pBatchAutoLoadCheckBox = nullptr;
    QCheckBox* m_pBatchAutoAddExtensionCheckBox = nullptr;
    GUI::CLineEdit* m_pOnlineServerLineEdit = nullptr;
    QCheckBox* m_pUsageStatisticsCheckBox = nullptr;

    QPushButton* m_pApplyButton = nullptr;
};
