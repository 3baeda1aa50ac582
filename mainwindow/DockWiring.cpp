#include "mainwindow/DockWiring.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "app/LanguageManager.h"
#include "engine/imaging/ImageStatistics.h"
#include "docks/postprocessing/Magnifier.h"
#include "docks/postprocessing/ExpertCopyToOriginal.h"
#include "mainwindow/ExpertGalleryPart.h"
#include "mainwindow/AnimationPart.h"
#include "mainwindow/SeriesAccess.h"
#include "mainwindow/GeometryPart.h"
#include "presets/catalogue/PresetTile.h"
#include "presets/catalogue/PresetsDock.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WorkerJobs.h"
#include "painter/window/SelectivePainter.h"
#include "presets/options/OptionsWindow.h"
#include "views/PreviewWidget.h"
#include "mainwindow/ProcessingCommands.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/StandIns.h"
#include "mainwindow/output/DialogMemory.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "presets/pickers/PictureButtonPicker.h"
#include "pipeline/widgets/CurveFileDialogs.h"

bool CWindowDockHost::SelectPresetByTitleLater(const QString& title, int category, std::function<void(bool)> figure) {
    const QString before = CurrentTitle();
    const bool found = CPresetRunHost::SelectPresetByTitleLater(title, category, std::move(figure));
    if (found && CurrentTitle() != before) Notify(true);
    return found;
}

bool CWindowDockHost::AutoDenoiseOption() const {
    if (!m_window) return true;
    const QSettings options(m_window->GetProgramHomePath() + "options.ini", QSettings::IniFormat);
    return options.value("automatics/m_pAutoDenoiseCheckBox", true).toBool();
}

void CWindowDockHost::UpdateCurrentPostProcessing() {
    // A setting changed while no preset run is under way (no search walking): the window's
    // chain job is asked for first and the preset's figure run, which lets the window's jobs go
    // first, follows it, so the new preview does not wait for the figure.
    if (!m_quiet && m_chainChanged && !m_pending && !IsRunning()) {
        m_chainChanged();
        CPresetRunHost::UpdateCurrentPostProcessing();
        return;
    }
    CPresetRunHost::UpdateCurrentPostProcessing();
    Notify(false);
}

void CWindowDockHost::Notify(bool selection) {
    // A search selects many presets in a row: the window runs the chain once, for the last.
    // While a preset run is under way (a search's next step follows each figure), the window
    // hears of it when the last has ended.
    if (m_quiet || !m_chainChanged) return;
    if (!selection) m_settingChanged = true;
    if (m_pending) return;
    m_pending = true;
    if (IsRunning()) return;
    QTimer::singleShot(0, QCoreApplication::instance(), [this] { OnIdle(); });
}

void CWindowDockHost::OnIdle() {
    if (!m_pending || IsRunning()) return;
    const bool settingChanged = m_settingChanged;
    m_pending = m_settingChanged = false;
    if (m_quiet) return;
    if (settingChanged || !m_presetApplied)
        m_chainChanged();
    else
        m_presetApplied();
}

SComparePictures PicturesOf(const SImageRef& source, const SImageRef& result) {
    SComparePictures p;
    p.source = source.pixels;
    p.sourceWidth = source.width;
    p.sourceHeight = source.height;
    p.result = result.pixels;
    p.resultWidth = result.width;
    p.resultHeight = result.height;
    return p;
}

namespace {

bool PreviewMode() { return CLanguageManager::instance()->m_bPreviewMode; }

}  // namespace

// The preview-mode button of the image preview switches the mode and recomputes the result.
void TogglePreviewMode(ZyrMainWindow& window) {
    ZyrImagePreview* preview = window.Preview();
    if (preview && preview->PreviewModeButton())
        preview->PreviewModeButton()->toggle();
    else
        window.previewModeToggled(!PreviewMode());
}

SChainImageRef ChainSeriesImage(const ZyrMainWindow& window) {
    const SImageRef series = window.GetSeriesImage();
    return {series.pixels, series.width, series.height};
}

SComparePictures CWindowDockHost::MagnifierPictures() const {
    if (!m_window) return {};
    return PicturesOf(m_window->GetFirstExposureImage(), m_window->GetResultImage());
}

SComparePictures CWindowDockHost::ComparePictures() const {
    if (!m_window) return {};
    return PicturesOf(m_window->GetSeriesImage(), m_window->GetResultImage());
}

ICompareWindow* CWindowDockHost::CompareWindow() {
    return m_window ? dynamic_cast<ICompareWindow*>(m_window->Parts().srCompareWindow) : nullptr;
}

bool CWindowDockHost::MouseOverPreview() const {
    return m_window && m_window->Preview() && m_window->Preview()->underMouse();
}

namespace {

// The preview's view of the magnifier: positions relative to the picture.
class CDockRadarView : public QObject, public IRadarView {
public:
    CDockRadarView(QObject* parent, ZyrPostProcessingDockWidget* dock) : QObject(parent), m_dock(dock) {}
    void UpdateRadar(float x, float y) override {
        if (m_dock) m_dock->UpdateRadar(x, y);
    }

private:
    QPointer<ZyrPostProcessingDockWidget> m_dock;
};

}  // namespace

void WireMagnifier(ZyrMainWindow* window) {
    if (!window || !window->PostDock() || !window->Preview()) return;
    window->Preview()->SetRadarView(new CDockRadarView(window, window->PostDock()));
}

namespace {

// The presets dock when it is shown (its previews are only made then).
IPresetsDock* VisiblePresetsDock(ZyrMainWindow& window) {
    IPresetsDock* presets = window.Parts().presetsDock;
    return presets && presets->Widget() && presets->Widget()->isVisible() ? presets : nullptr;
}

}  // namespace

bool CWindowDockHost::PrepareLocalWindow(ELocalWindow which) {
    const bool before = PreviewMode();
    ZyrMainWindow* window = m_window.data();
    if (!window) return before;
    const bool painter = which == ELocalWindow::eSelectivePainter;
    if (auto* options = dynamic_cast<ZyrOptionsWindow*>(window->Parts().optionsWindow)) {
        const Options::SProgramOptions o = options->State().Current();
        QAction* undo = window->Action(QStringLiteral("setUndoAct"));
        if ((painter ? o.autoUndoSelectivePaint : o.autoUndoStencil) && undo && undo->isEnabled()) undo->trigger();
    }
    window->AddStatistic(painter ? QStringLiteral("m_iSelectivePaintWindowOpened") : QStringLiteral("m_iStencilWindowOpened"), 1);
    if (window->Preview()) window->Preview()->SaveZoomAndScroll();
    // The stencil painter works on the preview-size result, the selective painter on the
    // full-size one; either way the result is recalculated without the window's corrections.
    if (before == painter)
        TogglePreviewMode(*window);
    else
        window->updateCurrentPostProcessing();
    QCoreApplication::processEvents();
    // The window reads the result buffer: the run for it has to be finished first.
    window->Jobs().WaitIdle();
    // The preset tiles make no previews while the window is open (stopped once the run for it
    // has landed, which would start them again).
    if (IPresetsDock* presets = VisiblePresetsDock(*window)) presets->StopPreviewCreation();
    return before;
}

int CWindowDockHost::RunLocalWindow(ELocalWindow which) {
    ZyrMainWindow* window = m_window.data();
    if (!window) return 0;
    if (which == ELocalWindow::eSelectivePainter) {
        auto* painter = dynamic_cast<CSelectivePainter*>(window->Parts().selectivePainter);
        return painter && painter->Show(63) ? 1 : 0;
    }
    IStencilPainter* stencil = window->Parts().stencilPainter;
    if (!stencil) return 0;
    const SImageRef result = window->GetResultImage();
    return stencil->Show(result.pixels, result.width, result.height) ? 1 : 0;
}

void CWindowDockHost::FinishLocalWindow(ELocalWindow, bool previewModeBefore, bool accepted) {
    ZyrMainWindow* window = m_window.data();
    if (!window) return;
    // Accepted: back to the mode the user had. Either way the result is recalculated, since the
    // switch is on again and the shown result was made without the corrections.
    if (accepted && PreviewMode() != previewModeBefore)
        TogglePreviewMode(*window);
    else
        window->updateCurrentPostProcessing();
    if (window->Preview()) window->Preview()->RestoreZoomAndScroll();
    if (IPresetsDock* presets = VisiblePresetsDock(*window)) presets->RecalculatePreviews(true);
}

void CWindowDockHost::OpenRawModule() {
    if (ZyrMainWindow* window = m_window.data())
        if (QAction* raw = window->Action(QStringLiteral("rawModuleAct")); raw && raw->isEnabled()) raw->trigger();
}

void CWindowDockHost::RunVariantGallery(const SVariantGalleryRequest& request, std::function<void(int)> done) {
    ExpertGalleryPart::Run(m_window.data(), request, std::move(done));
}

namespace {

ZyrPresetsDockWidget* PresetsDockOf(ZyrMainWindow* window) {
    return window ? dynamic_cast<ZyrPresetsDockWidget*>(window->Parts().presetsDock) : nullptr;
}

void ForEachPresetChain(ZyrMainWindow* window, const std::function<void(CPostProcessing&)>& apply) {
    ZyrPresetsDockWidget* dock = PresetsDockOf(window);
    if (!dock) return;
    for (int i = 0; i < dock->PresetCount(); ++i)
        if (ZyrPresetGroupBox* tile = dock->GetPresetAt(i)) apply(tile->Chain());
}

}  // namespace

void CWindowDockHost::SetFilmTypOnAllPresets(int id) {
    ForEachPresetChain(m_window.data(), [id](CPostProcessing& chain) { chain.SetFilmType(id); });
}

void CWindowDockHost::SetGreyScaleOnAllPresets(float hue, float intensity) {
    ForEachPresetChain(m_window.data(), [hue, intensity](CPostProcessing& chain) {
        chain.SetGreyScaleColor(hue);
        chain.SetGreyScaleIntensity(intensity);
    });
}

void CWindowDockHost::SetStructureDetectionOnAllPresets(int type, float smoothing, const std::array<float, 4>& v,
                                                        bool show, const std::array<uint32_t, 4>& c) {
    ForEachPresetChain(m_window.data(), [&](CPostProcessing& chain) {
        chain.SetStructureDetection(type, smoothing, v[0], v[1], v[2], v[3], show ? 1 : 0, c[0], c[1], c[2], c[3]);
    });
}

void CWindowDockHost::StopPreviewCreation() {
    if (ZyrPresetsDockWidget* dock = PresetsDockOf(m_window.data())) dock->StopPreviewCreation();
}

void CWindowDockHost::RecalculatePreviews(bool deferRest) {
    ZyrPresetsDockWidget* dock = PresetsDockOf(m_window.data());
    if (dock && dock->isVisible()) dock->RecalculatePreviews(deferRest);
}

void CWindowDockHost::SaveWebAnimation(const SWebAnimationRequest& request) {
    if (m_window) CAnimationPart::Of(*m_window).Save(request);
}

SCopyToOriginal CWindowDockHost::CopyToOriginal() {
    SCopyToOriginal copy;
    ZyrMainWindow* window = m_window.data();
    if (!window || window->Jobs().IsBusy()) return copy;
    if (QAction* undo = window->Action(QStringLiteral("setUndoAct")); undo && undo->isEnabled()) undo->trigger();
    copy.previewModeBefore = PreviewMode();
    if (window->Preview()) window->Preview()->SaveZoomAndScroll();
    StopPreviewCreation();
    // The copy needs the result at the pictures' size.
    if (copy.previewModeBefore) TogglePreviewMode(*window);
    QPushButton* realTime = window->Preview() ? window->Preview()->RealTimeButton() : nullptr;
    copy.realTimeBefore = realTime && realTime->isChecked();
    if (copy.realTimeBefore) realTime->toggle();
    QCoreApplication::processEvents();
    window->Jobs().WaitIdle();
    const SImageRef image = window->GetCurrentImage();
    CExposureSeries* series = window->Series() ? window->Series()->ExposureSeries() : nullptr;
    copy.outcome = SCopyToOriginal::eNothingToCopy;
    if (image.pixels && series) {
        const int copied = CopyToOriginal::CopyIntoExposures(*series, image.pixels, image.width, image.height);
        copy.outcome = copied < 0 ? SCopyToOriginal::eRefused : SCopyToOriginal::eCopied;
        if (copied < 0)
            Inform(QCoreApplication::translate("ZyrPostProcessingDockWidget", "copy2original"),
                   QCoreApplication::translate("ZyrPostProcessingDockWidget",
                                               "Das Ergebnis hat nicht die Größe der Bilder und wurde nicht übernommen."));
    }
    return copy;
}

bool CWindowDockHost::Ask(const QString& title, const QString& text) {
    if (!m_prompts) return false;
    auto tr = [](const char* t) { return QCoreApplication::translate("ZyrPostProcessingDockWidget", t); };
    IPrompts::SBoxStyle style;
    style.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    return m_prompts->AskStyled(IPrompts::eQuestion, title, text, {tr("Ja"), tr("Nein")}, 0, style) == 0;
}

void CWindowDockHost::Inform(const QString& title, const QString& text) {
    if (m_prompts) m_prompts->Tell(IPrompts::eInformation, title, text);
}

void CWindowDockHost::FinishCopyToOriginal(const SCopyToOriginal& copy) {
    ZyrMainWindow* window = m_window.data();
    if (!window) return;
    if (copy.clearSelectivePainter && window->Parts().selectivePainter) window->Parts().selectivePainter->Clear();
    if (copy.resetStencilPainter && window->Parts().stencilPainter) window->Parts().stencilPainter->Reset();
    if (copy.outcome != SCopyToOriginal::eRefused) {
        // The merge reads the new pictures; the chain then runs over the new result.
        window->Commands().RecalculateSeries();
    }
    QPushButton* realTime = window->Preview() ? window->Preview()->RealTimeButton() : nullptr;
    if (realTime && realTime->isChecked() != copy.realTimeBefore) realTime->toggle();
    if (PreviewMode() != copy.previewModeBefore)
        TogglePreviewMode(*window);
    else
        window->updateCurrentPostProcessing();
    if (window->Preview()) window->Preview()->RestoreZoomAndScroll();
    RecalculatePreviews(true);
}

void ApplySelectedPreset(ZyrMainWindow& window) {
    CProcessingCommands& commands = window.Commands();
    IProcessingChain* chain = commands.CurrentChain();
    if (!chain) {
        window.updateCurrentPostProcessing();
        return;
    }
    // Handed over as a chain that is not the current one, it runs at once and leaves the docks'
    // marks as they are.
    chain->changed = chain->pending = true;
    commands.SetCurrentChain(nullptr);
    commands.updatePostProcessing(chain, false);
}

CSeriesDockService::CSeriesDockService(ZyrPostProcessingDockWidget* dock) : m_dock(dock) {
    if (!dock) return;
    m_visible = dock->isVisible();
    m_visibility = QObject::connect(dock, &QDockWidget::visibilityChanged, dock, [this, dock] { m_visible = dock->isVisible(); });
}

CSeriesDockService::~CSeriesDockService() { QObject::disconnect(m_visibility); }

SCorrectionFrameSettings CSeriesDockService::CorrectionFrames() const {
    ZyrPostProcessingDockWidget* dock = m_dock.data();
    if (dock && QThread::currentThread() == dock->thread()) return dock->CorrectionFrames();
    return SCorrectionFrameSettings();
}

void CSeriesDockService::OnGuiThread(std::function<void(ZyrPostProcessingDockWidget&)> call) {
    ZyrPostProcessingDockWidget* dock = m_dock.data();
    if (!dock) return;
    if (QThread::currentThread() == dock->thread()) {
        call(*dock);
        return;
    }
    QPointer<ZyrPostProcessingDockWidget> guard(dock);
    QMetaObject::invokeMethod(dock, [guard, call] {
        if (guard) call(*guard);
    }, Qt::QueuedConnection);
}

void CSeriesDockService::UpdateDarkFlatButtons() {
    OnGuiThread([](ZyrPostProcessingDockWidget& d) { d.UpdateDarkFlatButtons(); });
}

void CSeriesDockService::UpdateDarkFlatLoadButton() {
    OnGuiThread([](ZyrPostProcessingDockWidget& d) { d.UpdateDarkFlatLoadButton(); });
}

void CSeriesDockService::ShowNoiseFigures(const SNoiseFigures& figures) {
    OnGuiThread([figures](ZyrPostProcessingDockWidget& d) { d.ShowNoiseFigures(figures); });
}

SStencilCircles CWindowChainState::StencilCircles() const {
    return m_painter ? m_painter->GetStencilArrays() : SStencilCircles();
}

void WireChainEditing(ZyrMainWindow* window, ZyrPostProcessingDockWidget* dock, const QString& home, IPrompts* prompts) {
    if (dock && dock->m_pChainEditor)
        QObject::connect(window, &ZyrMainWindow::resultShown, dock->m_pChainEditor, &CChainEditorPanel::previewShown);
    if (dock && dock->ChainEditorHost()) {
        // The gradient preset window the window's factory made: its clicked button, -1 for none.
        QPointer<ZyrMainWindow> guard(window);
        dock->ChainEditorHost()->chooseGradientPreset = [guard] {
            auto* gradients = guard ? guard->findChild<ZyrGradientWindow*>() : nullptr;
            if (!gradients) return -1;
            gradients->exec();
            return gradients->SelectedIndex();
        };
        // The texture selector over a slider's textures (its value back when cancelled).
        dock->ChainEditorHost()->selectTexture = [guard](int minimum, int maximum, int value) {
            ITextureSelector* selector = guard ? guard->Parts().textureSelector : nullptr;
            return selector ? selector->SelectTexture(minimum, maximum, value) : -1;
        };
        // The real-time sweep: outside the preview mode the user is asked first (always); then
        // the usage counter and the project's change mark.
        dock->ChainEditorHost()->beginSweep = [guard, prompts] {
            if (!guard) return false;
            if (!CLanguageManager::instance()->m_bPreviewMode) {
                auto tr = [](const char* text) { return QCoreApplication::translate("ZyrPostProcessingDockWidget", text); };
                IPrompts::SBoxStyle style;
                style.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
                if (!prompts || prompts->AskStyled(IPrompts::eQuestion, tr("Titel Echtzeit-Wiedergabe"),
                                                   tr("Message Echtzeit-Wiedergabe nur im Preview Mode"),
                                                   {tr("Ja"), tr("Nein")}, 0, style) != 0)
                    return false;
                TogglePreviewMode(*guard);
            }
            guard->AddStatistic(QStringLiteral("m_iAnimModeUsed"), 1);
            guard->OnCalculationStarted();
            return true;
        };
        // Each recalculated step's caption goes to the preview.
        dock->ChainEditorHost()->sweepCaption = [guard](const QString& caption) {
            if (ZyrImagePreview* preview = guard ? guard->Preview() : nullptr) preview->SetPlaybackText(caption);
        };
        if (prompts) {
            auto tell = [prompts](const QString& command) {
                prompts->Tell(IPrompts::eInformation, command,
                              QCoreApplication::translate("ZyrMainWindow", "Dieser Befehl ist noch nicht verfügbar."));
            };
            dock->ChainEditorHost()->notBuilt = tell;
            dock->ChainEditorHost()->editGeometry = [guard, dock](CPickerModel& picker, const QString& caption) {
                return EditGeometry(guard, dock, picker, caption);
            };
        }
    }
    auto dialogs = std::make_shared<CCurveFileDialogs>();
    dialogs->home = home;
    dialogs->lastDialogPath = [home] { return Output::GetLastSaveFormatValue(home, "lastDialogPath"); };
    dialogs->remember = [home](const QString& path) {
        Output::SetLastSaveFormatValue(home, QFileInfo(path).absoluteFilePath(), "lastDialogPath", true);
    };
    if (prompts) {
        dialogs->choose = [prompts](QWidget*, bool save, const QString& title, const QString& start, const QString& filter) {
            return save ? prompts->SaveFile(title, start, filter, nullptr) : prompts->OpenFile(title, start, filter, nullptr);
        };
        dialogs->tell = [prompts](QWidget*, const QString& title, const QString& text) {
            prompts->Tell(IPrompts::eCritical, title, text);
        };
    }
    // The options' presets folder (path 4) once they name one.
    QPointer<ZyrMainWindow> owner(window);
    dialogs->presetsFolder = [owner] {
        const IOptionsWindow* options = owner ? owner->Parts().optionsWindow : nullptr;
        return options ? options->GetDefaultPath(4) : QString();
    };
    // The pickers draw the series' preview-size picture; their spin boxes count pixels of the
    // full-size one, taken again whenever a shown result comes with another picture.
    ZyrPositionPicker::SetPictureSource([owner]() -> SPickerPicture {
        if (!owner || !owner->GetSeriesImage().pixels) return {};  // none, or being rewritten
        const IProcessingDocument* document = owner->Commands().Document();
        if (!document) return {};
        const QSize size = document->Size(true);
        return {document->ResultBuffer(true), size.width(), size.height()};
    });
    if (dock && dock->m_pChainEditor) {
        QPointer<CChainEditorPanel> panel(dock->m_pChainEditor);
        auto shown = std::make_shared<std::pair<const uint16_t*, QSize>>();
        QObject::connect(window, &ZyrMainWindow::resultShown, panel, [owner, panel, shown] {
            const IProcessingDocument* document = owner ? owner->Commands().Document() : nullptr;
            if (!document || !panel) return;
            const std::pair<const uint16_t*, QSize> now(document->ResultBuffer(true), document->Size(false));
            if (now == *shown) return;
            *shown = now;
            panel->AdaptToImage(now.second.width(), now.second.height());
        });
    }
    ZyrPositionPicker::SetCurveFolder(home);
    ZyrPositionPicker::SetCurveFileDialogs(dialogs.get());
    // The dialogs live as long as the window.
    auto* guard = new QObject(window);
    QObject::connect(guard, &QObject::destroyed, [dialogs] {
        ZyrPositionPicker::SetCurveFileDialogs(nullptr);
        ZyrPositionPicker::SetPictureSource({});
    });
}

void WireOperatorDock(ZyrMainWindow* window, ZyrOperatorDockWidget* dock, IPrompts* prompts,
                      std::function<bool()> safetyQuestions) {
    auto tr = [](const char* text) { return QCoreApplication::translate("ZyrOperatorDockWidget", text); };
    dock->hooks.confirmationsOn = std::move(safetyQuestions);
    dock->hooks.ask = [prompts, tr](const QString& title, const QString& text) {
        return prompts && prompts->Ask(IPrompts::eQuestion, title, text, {tr("Ja"), tr("Nein")}, 0) == 0;
    };
    dock->hooks.seriesExists = [window] { return window->Series() != nullptr; };
    dock->hooks.recalculateDeGhosting = [window, dock](bool update) {
        window->Commands().RecalculateDeGhosting(dock->State().deghost.strength, update);
    };
    dock->hooks.clearDeGhosting = [window](bool update) { window->Commands().ClearDeGhosting(update); };
    // The automatic compression measures the shown series image (0 without one).
    dock->hooks.meanLuminance = [window] {
        const SImageRef image = window->GetSeriesImage();
        return image.pixels ? MP_GetMeanLuminance(float(image.width), float(image.height), image.pixels) : 0.0f;
    };
    // The same as a job without a progress window: the shown image is taken here, the pixels
    // are read on the worker (no other job writes them meanwhile), the value reaches the dock
    // on the GUI thread.
    dock->hooks.measureLuminance = [window](std::function<void(float)> deliver) {
        const SImageRef image = window->GetSeriesImage();
        auto value = std::make_shared<float>(0.0f);
        window->Jobs().Start(
            QString(), 0, 0,
            [image, value] {
                if (image.pixels) *value = MP_GetMeanLuminance(float(image.width), float(image.height), image.pixels);
            },
            [value, deliver = std::move(deliver)] { deliver(*value); });
    };
    // Each compression step asked for a recalculation: the next step measures once the window's
    // jobs are done (on the next turn of the event loop when the change started none).
    QObject::connect(dock, &ZyrOperatorDockWidget::operatorUpdatedForced, window, [window, dock] {
        if (!dock->OptimizeRunning()) return;
        const QPointer<ZyrOperatorDockWidget> guard(dock);
        if (!window->IsBusy()) {
            QTimer::singleShot(0, dock, [dock] { dock->OnRecalculated(); });
            return;
        }
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&window->Jobs(), &CWorkerJobs::busyChanged, dock, [connection, guard](bool busy) {
            if (busy) return;
            QObject::disconnect(*connection);
            if (guard) guard->OnRecalculated();
        });
    });
}

void WireDeghostSharing(IOperatorDock* dockPart, IRawDevelopmentWindow* importOptions) {
    auto* dock = dynamic_cast<ZyrOperatorDockWidget*>(dockPart);
    if (!dock || !importOptions) return;
    const QPointer<QWidget> options = importOptions->Widget();
    dock->hooks.deghostToRawWindow = [options, importOptions](const SDeghostValues& values) {
        if (options) importOptions->UpdateDeGhostFromOperatorDock(values);
    };
    dock->hooks.deghostFromRawWindow = [options, importOptions]() -> std::optional<SDeghostValues> {
        return options ? importOptions->SharedDeghostValues() : std::nullopt;
    };
    importOptions->SetDeghostListener([guard = QPointer<ZyrOperatorDockWidget>(dock)](const SDeghostValues&) {
        if (guard) guard->TakeDeGhostSettings();
    });
}
