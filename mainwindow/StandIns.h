// The docks and dialogs the main window talks to: each behind its own small interface of the
// calls the window makes on it, all made by one factory (CWindowFactory). Until a window is
// built (today the about and benchmark windows), the factory gives a
// stand-in dialog with the parent the finished window will have; a stand-in records every call,
// in order, so the window's wiring can be checked before the window exists. A finished window replaces one factory product without
// touching the main window.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <QDockWidget>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include "batch/crop/CropData.h"
#include "model/DeghostValues.h"
#include "model/ModelServices.h"
#include "painter/engine/Stencil.h"
#include "mainwindow/project/UndoPoints.h"

class CExposureSeries;
class CShortcutRegistry;
class QTextBrowser;
class ZyrStatistic;

// What every dock and dialog gives the main window: its widget (placement, visibility).
class IWindowPart {
public:
    virtual ~IWindowPart() = default;
    virtual QWidget* Widget() = 0;
    // False for a stand-in of a window that is not built yet.
    virtual bool IsBuilt() const { return true; }
};

// A dock: the window shows it (its action or a command asks for it).
class IDockPart : public IWindowPart {
public:
    virtual void Show() = 0;
};

// A dialog: the window opens it (modally in the finished program).
class IDialogPart : public IWindowPart {
public:
    virtual void Open() = 0;
};
// The exposure dock: the series' pictures and their weights.
class IExposureDock : public IDockPart {
public:
    virtual void RefreshExposureWidgets() = 0;
    // The weight preset set without applying it (0 after a hand move, 1 for a new project).
    virtual void ResetPreset(int index) {}
};

// The fusion-operator dock: its kernel name and parameters go into every new series.
class IOperatorDock : public IDockPart {
public:
    virtual void CopyFusionSettings(CExposureSeries& series) = 0;
    virtual void ResetPreset() {}  // a project reset: the preset list back to its start entry
    // The de-ghost controls take the import options' values (before a new series).
    virtual void TakeDeGhostSettings() {}
};

// The EXIF dock.
class IExifDock : public IDockPart {
public:
    virtual void RefreshExif() = 0;
    // A project reset: the sections back to their start states.
    virtual void Reset() {}
};

// The histogram dock.
class IHistogramDock : public IDockPart {
public:
    virtual void UpdateHistogram() = 0;
    // Shows a histogram pixmap in the dock's label.
    virtual void SetHistogramPixmap(const QPixmap& pixmap) = 0;
    virtual QSize HistogramLabelSize() const { return QSize(270, 160); }
    // The five channel check boxes "Luminanz", "R", "G", "B", "kumulativ".
    virtual bool IsLuminanceChecked() const = 0;
    virtual bool IsRedChecked() const = 0;
    virtual bool IsGreenChecked() const = 0;
    virtual bool IsBlueChecked() const = 0;
    virtual bool IsCumulativeChecked() const = 0;
};

// The post-processing dock.
class IPostProcessingDock : public IDockPart {
public:
    virtual void SetupAfterLoad(bool newProject) = 0;
    virtual void ClickDeNoiseAutoButton() = 0;
    virtual void OnRadarLock() = 0;
};

// The presets dock.
class IPresetsDock : public IDockPart {
public:
    virtual void StopPreviewCreation() {}
    virtual void RecalculatePreviews(bool) {}
    // The picture or a global setting changed: every thumbnail is due again.
    virtual void RefreshThumbnails() {}
    // The window holds the thumbnails while its own processing runs.
    virtual void SetThumbnailTimerRunning(bool running) {}
};

// The compare dock.
class ICompareDock : public IDockPart {
public:
    virtual void SetUpdateLocked(bool locked, bool refresh) = 0;
    virtual void Refresh() = 0;
    // A project reset: the split line vertical at the middle, flip and marking off.
    virtual void ResetView() {}
};

// The timeline dock of undo points.
class ITimelineDock : public IDockPart {
public:
    virtual void ClearHighlights() = 0;
    // How many undo points it holds.
    virtual int UndoPointCount() const { return 0; }
    // How many of the oldest undo points exceed the count limit or the free-space limit (GB).
    virtual int CountSurplusPoints(int maxCount, double minFreeGB) { return 0; }
    // Removes that many of the oldest undo points.
    virtual void RemoveSurplusPoints(int maxCount, double minFreeGB, int number) {}
    // The undo points' thumbnails and captions (one per point, point i first at i).
    virtual void ShowEntries(const std::vector<Project::SUndoEntry>& entries) {}
};

// The external editors and send-to settings as the options window holds them (GUI thread).
struct SExternalEditorSettings {
    std::array<QString, 12> paths, names;
    int selected = 0;          // 0..11
    int saveFormat = 2;        // 0 ".tif", 1 ".jpg", 2 ".tiff"
    bool useOriginalPath = true;
    QString prefix, suffix;
    QString resultsFolder;     // empty: none set
};

// The options window ("Einstellungen...").
class IOptionsWindow : public IDialogPart {
public:
    // The default folder of index 0 project files, 1 series, 2 single images, 3 results,
    // 4 presets: empty while the options name none, the current folder when the named one does
    // not exist.
    virtual QString GetDefaultPath(int index) const { return {}; }
    virtual SExternalEditorSettings ExternalEditors() const { return {}; }
    // The selected slot's program when it is an executable file, else empty.
    virtual QString SelectedExternalEditorPath() const { return {}; }
    // Makes slot 0..11 the selected one (stored with the options when they are next applied).
    virtual void SelectExternalEditor(int slot) { (void)slot; }
    // The program chooser for the selected slot, then the options applied (stored); answers
    // SelectedExternalEditorPath() afterwards.
    virtual QString ChooseExternalEditor() { return {}; }
};

// The welcome window: "Fenster immer anzeigen" and its reset.
class IWelcomeWindow : public IDialogPart {
public:
    virtual bool IsShowAlwaysChecked() const = 0;
    virtual void ResetShowAlways() = 0;
};

// The import options (RAW development) window: its controls, copied into a plain record.
class IRawDevelopmentWindow : public IDialogPart {
public:
    virtual SRawImportOptions ImportOptions() = 0;
    // The chosen image type: 0 none, 1..9 the nine image-type buttons (first checked wins).
    virtual int GetImageType() = 0;
    // The calculation settings back to their defaults.
    virtual void ResetCalculationSettings() {}
    // Confirmed when last closed; "Fenster immer anzeigen"; the groups' on states kept, switched
    // off for a load and given back.
    virtual bool IsConfirmed() const { return false; }
    virtual bool IsShowAlwaysChecked() const { return false; }
    virtual void SaveGroupStates() {}
    virtual void SwitchOffGroups() {}
    virtual void RestoreGroupStates() {}
    // The six de-ghost values it shares with the operator dock (none from a stand-in), the
    // dock's values taken over, and who hears when the dialog hands its values on.
    virtual std::optional<SDeghostValues> SharedDeghostValues() const { return std::nullopt; }
    virtual void UpdateDeGhostFromOperatorDock(const SDeghostValues& values) { (void)values; }
    virtual void SetDeghostListener(std::function<void(const SDeghostValues&)> listener) { (void)listener; }
};

// The about window.
class IAboutWindow : public IDialogPart {
public:
};

// The shortcut window: its page is built once from the registry of the start.
class IShortcutWindow : public IDialogPart {
public:
    virtual void BuildShortcutList(const CShortcutRegistry* registry) = 0;
};

// The RAW format window.
class IRawformatWindow : public IDialogPart {
public:
};

// The tone-mapping style window.
class ITMStyleWindow : public IDialogPart {
public:
};

// The grain-default window (asked once on a first start): Open runs it modally, then the
// chosen mode (0 off, 1 on) or -1 when it was closed without a choice.
class IGrainDefaultWindow : public IDialogPart {
public:
    virtual int ChosenMode() const = 0;
};

// The gradient window.
class IGradientWindow : public IDialogPart {
public:
};

// The style selection window: handed the current custom colour (0xRRGGBB) and rounded flag, run,
// then read back; the values change only when the user applied them.
class IStyleSelectWindow : public IDialogPart {
public:
    virtual void SetStyle(int color, bool rounded) { m_color = color, m_rounded = rounded; }
    virtual int StyleColor() const { return m_color; }
    virtual bool RoundDesign() const { return m_rounded; }

private:
    int m_color = 0;
    bool m_rounded = false;
};

// The panorama window.
class IPanoramaView : public IDialogPart {
public:
    virtual void Reset() {}  // the start view (project reset)
};

// The history window.
class IHistoryView : public IDialogPart {
public:
    virtual void NotifyEntryAdded(bool project) {}
    virtual void CreateShortcuts(CShortcutRegistry& registry) {}
};

// The algorithm browser.
class IAlgorithmBrowser : public IDialogPart {
public:
    virtual void CloseForReset() {}  // closed by a project reset while shown: its result -2
    virtual void CreateShortcuts(CShortcutRegistry& registry) {}
};

// The geometry painter.
class CPickerModel;
class IGeometryPainter : public IDialogPart {
public:
    // Edits a geometry parameter's sets; changed() runs after every finished change.
    virtual bool Edit(CPickerModel& picker, const QString& caption, std::function<void()> changed) { return false; }
    virtual bool RefreshAfterProcessing() { return false; }
    virtual void CreateShortcuts(CShortcutRegistry& registry) {}
    virtual void CloseForReset() {}  // closed by a project reset while shown: Edit answers false
};

// The stencil painter.
class IStencilPainter : public IDialogPart {
public:
    virtual bool Show(const uint16_t* image, int32_t width, int32_t height) { return false; }
    virtual void Reset() {}
    virtual int GetStencilCount() const { return 0; }
    virtual SStencilCircleData GetStencil(int index) const { return {}; }
    virtual void SetStencil(int index, const SStencilCircleData& data) {}
    virtual SStencilCircleArrays GetStencilArrays() { return {}; }
    virtual void CreateShortcuts(CShortcutRegistry& registry) {}
};

// The sequence player.
class ISequencePlayer : public IDialogPart {
public:
    virtual void Reset() {}  // the play state's defaults (project reset)
};

// The RAW adjust window.
class IRawModule : public IDialogPart {
public:
};

// The selective painter: the picture's geometry changes and the project reset reach its masks.
class CSePa_PainterModel;
class ISelectivePainter : public IDialogPart {
public:
    virtual void Mirror() {}
    virtual void Flip() {}
    virtual void RotateLeft() {}
    virtual void RotateRight() {}
    virtual void Crop(int left, int top, int right, int bottom) {}  // right, bottom exclusive
    virtual void Clear() {}
    virtual CSePa_PainterModel* Model() { return nullptr; }
};

// The super-resolution compare window.
class ISRCompareWindow : public IDialogPart {
public:
};

// The texture selector: for a texture slider's range and value, the texture number the user
// clicked, or the value when none was clicked (or the range cannot be shown).
class ITextureSelector : public IDialogPart {
public:
    virtual int SelectTexture(int minimum, int maximum, int value) { return value; }
};

// The usage statistics window.
class IStatisticWindow : public IDialogPart {
public:
};

// The benchmark window.
class IBenchmarkWindow : public IDialogPart {
public:
};

// The crop window.
class ICropWindow : public IDialogPart {
public:
    // Mode 0 the result, 1 the source series; rejected (nothing to cut) until the window is built.
    virtual SCropResult ShowCrop(int mode) { (void)mode; return {}; }
};

// The batch processing window.
class IBatchWindow : public IDialogPart {
public:
    // Runs the window modally in its modes; a folder opens first in the browser. The files of
    // the series chosen to open as a project (empty: none).
    virtual QStringList RunModal(bool browserMode, bool fusionMode, const QString& folder) {
        (void)browserMode, (void)fusionMode, (void)folder;
        return {};
    }
};

// The preset combination window.
class IPresetCombineWindow : public IDialogPart {
public:
};

// The calls a stand-in received, in order ("show" and "exec" for Show and Open).
class CCallLog {
public:
    virtual ~CCallLog() = default;
    void Record(const QString& call) { m_calls << call; }
    const QStringList& Calls() const { return m_calls; }

private:
    QStringList m_calls;
};

class CStandInDialogBase : public QDialog, public CCallLog {
    Q_OBJECT
public:
    explicit CStandInDialogBase(QWidget* parent) : QDialog(parent) {}
};

// The stand-in records the call and shows nothing.
template <class Interface>
class TStandInDialog : public CStandInDialogBase, public Interface {
public:
    explicit TStandInDialog(QWidget* parent) : CStandInDialogBase(parent) {}
    QWidget* Widget() override { return this; }
    bool IsBuilt() const override { return false; }
    void Open() override { Record(QStringLiteral("exec")); }
};

// Makes every dock (translated title, the main window as parent) and dialog (the main window
// as parent). The main window sets object names and hides them.
class CWindowFactory {
public:
    virtual ~CWindowFactory() = default;
    // What the information windows need: the per-user folder ("/" at the end) and the usage
    // counters; set before the windows are made.
    void SetInfoContext(const QString& homePath, ZyrStatistic* statistic) {
        m_strHomePath = homePath;
        m_pStatistic = statistic;
    }
    virtual IExposureDock* CreateExposureDock(const QString& title, QWidget* parent);
    virtual IOperatorDock* CreateOperatorDock(const QString& title, QWidget* parent);
    virtual IExifDock* CreateExifDock(const QString& title, QWidget* parent);
    virtual IHistogramDock* CreateHistogramDock(const QString& title, QWidget* parent);
    virtual IPostProcessingDock* CreatePostProcessingDock(const QString& title, QWidget* parent);
    virtual IPresetsDock* CreatePresetsDock(const QString& title, QWidget* parent);
    virtual ICompareDock* CreateCompareDock(const QString& title, QWidget* parent);
    virtual ITimelineDock* CreateTimelineDock(const QString& title, QWidget* parent);
    virtual IOptionsWindow* CreateOptionsWindow(QWidget* parent);
    virtual IWelcomeWindow* CreateWelcomeWindow(QWidget* parent);
    virtual IRawDevelopmentWindow* CreateRawDevelopmentWindow(QWidget* parent);
    virtual IAboutWindow* CreateAboutWindow(QWidget* parent);
    virtual IShortcutWindow* CreateShortcutWindow(QWidget* parent);
    virtual IRawformatWindow* CreateRawformatWindow(QWidget* parent);
    virtual ITMStyleWindow* CreateTMStyleWindow(QWidget* parent);
    virtual IGrainDefaultWindow* CreateGrainDefaultWindow(QWidget* parent);
    virtual IGradientWindow* CreateGradientWindow(QWidget* parent);
    virtual IStyleSelectWindow* CreateStyleSelectWindow(QWidget* parent);
    virtual IPanoramaView* CreatePanoramaView(QWidget* parent);
    virtual IHistoryView* CreateHistoryView(QWidget* parent);
    virtual IAlgorithmBrowser* CreateAlgorithmBrowser(QWidget* parent);
    virtual IGeometryPainter* CreateGeometryPainter(QWidget* parent);
    virtual IStencilPainter* CreateStencilPainter(QWidget* parent);
    virtual ISequencePlayer* CreateSequencePlayer(QWidget* parent);
    virtual IRawModule* CreateRawModule(QWidget* parent);
    virtual ISelectivePainter* CreateSelectivePainter(QWidget* parent);
    virtual ISRCompareWindow* CreateSRCompareWindow(QWidget* parent);
    virtual ITextureSelector* CreateTextureSelector(QWidget* parent);
    virtual IStatisticWindow* CreateStatisticWindow(QWidget* parent);
    virtual IBenchmarkWindow* CreateBenchmarkWindow(QWidget* parent);
    virtual ICropWindow* CreateCropWindow(QWidget* parent);
    virtual IBatchWindow* CreateBatchWindow(QWidget* parent);
    virtual IPresetCombineWindow* CreatePresetCombineWindow(QWidget* parent);
    virtual IDialogPart* CreateColorModule(QWidget* parent);  // mainwindow/ColorModulePart.cpp

protected:
    QString m_strHomePath;
    ZyrStatistic* m_pStatistic = nullptr;
};
