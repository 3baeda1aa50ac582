// The RAW adjustment dialog: 101 development values and two switches in 11 groups of controls.
// It edits its current value set against a default set built from the control descriptors;
// accepting hands a copy of the values onward (SigApply) and returns at once, so whoever
// develops the series does it without the GUI thread waiting. The preview, exposure strip,
// histogram, options and profile bar are empty frames here; they join later.
#pragma once

#include <QSize>
#include <functional>
#include <memory>
#include <optional>

#include "app/Collapsible.h"
#include "app/widgets/Dialog.h"
#include "pipeline/chain/Project.h"
#include "raw/module/RawModuleBars.h"
#include "raw/module/RawModuleControls.h"
#include "raw/module/RawModuleAreas.h"
#include "raw/module/RawModuleExposureSeries.h"
#include "raw/module/RawModuleImage.h"
#include "raw/module/RawModuleLabel.h"
#include "raw/module/RawModuleProfileControls.h"

class QScreen;
class CShortcutRegistry;

// The series as the dialog sees it: how many pictures it holds and their full size.
struct SRawModuleSeriesFacts {
    int exposures = 0;
    QSize fullSize;
};

class CRawModule : public GUI::CDialog, public IRawModuleBusy, public IProject {
    Q_OBJECT
public:
    using SeriesFacts = std::function<std::optional<SRawModuleSeriesFacts>()>;

    // parent: the main window; series: the current series (none without one); screen: the
    // screen whose size fixes the dialog's size (null: the parent's screen, else the primary).
    CRawModule(QWidget* parent, SeriesFacts series, QScreen* screen = nullptr);
    ~CRawModule() override;

    // Prepares the parts for the current series and runs the dialog modally; when the user
    // applies, SigApply carries the values. Without a series (or an empty one) returns at once.
    void Show();
    // Nine tenths of the screen's width and height (the factor in single precision),
    // truncated: 1727 x 971 on a 1920 x 1080 screen.
    static QSize DialogSize(const QRect& screenGeometry);
    // The preparation steps of Show alone (tests show the dialog themselves); false without
    // a usable series.
    bool Prepare();
    // The closing steps of Show: waits for a running calculation, drops the preview's images
    // and the strip's boxes.
    void FinishRun();

    // Reset to defaults, asked first (the profile bar's button reaches it).
    void OnResetToDefaults();
    void SetQuestion(std::function<bool(QWidget*, const QString&, const QString&)> ask) { m_Ask = std::move(ask); }
    // A yes/no question (title, text) through the question set above; yes without one.
    bool Ask(QWidget* parent, const QString& title, const QString& text) { return !m_Ask || m_Ask(parent, title, text); }
    // The camera text of the series in its file-safe form ("Unknown" without camera data).
    QString CameraText() const;

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bBusy = false;
    bool m_bRunning = false;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleLowerControls* m_pLowerControls = nullptr;
    CRawModuleOptionsAera* m_pOptionsAera = nullptr;
    CRawModuleHistogrammAera* m_pHistogrammAera = nullptr;
    CRawModuleExposureSeries* m_pExposureSeries = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    SRawModuleData m_DefaultData;
    SRawModuleData m_CurrentData;
    // Requests the preview and the exposure strip would carry out (bits 0 and 1 of OnUpdate).
    int m_iPreviewRequests = 0;
    int m_iThumbnailRequests = 0;

    void SetUpDefaultData();
    void Clear();

    // The project file "RawModule/RawModule.ini" under the project's data folder (an absolute
    // one only): written to a temporary file and renamed, older files of the folder removed
    // after it; false with the reason when that fails. Reading clears first and takes the areas'
    // open states from a file of data version 1 only.
    static QString GetIniFileName(const QString& folder);
    bool WriteProjectFile(const QString& folder, QString* error);
    void ReadProjectFile(const QString& folder);
    void SaveProject(QSettings& settings, const QString& folder) override;
    // The preview's "zoomIn" and "zoomOut" keys from the registry's group "RawModule" (nothing
    // without a registry).
    void RegisterShortcuts(CShortcutRegistry* registry);
    void LoadProject(QSettings& settings, const QString& folder) override;

    // Busy while a preview calculation or a pick mode runs: input is swallowed application-wide
    // (the abort target alone gets mouse presses, releases and moves), the cursor is forbidden
    // and reject() is ignored. False when already busy.
    bool BeginBusy(QObject* abortTarget) override;
    // The series the preview and the thumbnails develop (none until set).
    void SetPipeline(std::unique_ptr<IRawModulePipeline> pipeline) { m_Pipeline.m_pTarget = std::move(pipeline); }
    void EndBusy() override;
    QObject* m_pAbortTarget = nullptr;
    bool m_bClosing = false;  // the run is ending: no calculation starts
    // From the start of Show() until its calculations have stopped and it returns: the series
    // must stay as it is meanwhile.
    bool IsRunning() const { return m_bRunning; }
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The accepted values, a copy: the RAW development of the series takes them.
    void SigApply(SRawModuleData values);
    // Reaches the abort target's OnAbort() while it keeps the dialog busy.
    void SigAbort();
    // Show() has ended: no calculation reads the series any more.
    void SigRunEnded();

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    // A profile's record becomes the current values.
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void OnFinish() { accept(); }
    void OnClose() { reject(); }
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Forwards to the pipeline set later; without one there is no series.
    struct SPipelineSlot : IRawModulePipeline {
        std::unique_ptr<IRawModulePipeline> m_pTarget;
        CExposureSeries* Series() const override { return m_pTarget ? m_pTarget->Series() : nullptr; }
        bool HasSeries() const override { return m_pTarget && m_pTarget->HasSeries(); }
        int ExposureCount() const override { return m_pTarget ? m_pTarget->ExposureCount() : 0; }
        std::optional<SRawModuleExposureInfo> Exposure(int i) const override {
            return m_pTarget ? m_pTarget->Exposure(i) : std::nullopt;
        }
        bool Develop(const SRawModuleCalcRequest& r) override { return m_pTarget && m_pTarget->Develop(r); }
    };
    SPipelineSlot m_Pipeline;
    SeriesFacts m_Series;
    std::function<bool(QWidget*, const QString&, const QString&)> m_Ask;
};

// The one dialog of the program (null before it is made and after it is gone).
CRawModule* RawModuleInstance();
