/*
 * Adapts ZyrMainWindow to the processing commands' interfaces. CWindowProcessingView turns the
 * commands' view requests into calls on the window's dock parts, preview, actions and prompts, and
 * in most methods does nothing when the part it needs is absent. CSeriesDocument forwards document
 * requests to the exposure series behind the shared series access and, where no exposure series
 * exists, falls back to the series' master picture. PrepareAfterChange does the slow work of a
 * change and AfterChange hands its results over, so the two must be called in that order for each
 * change. CBuiltInChainRun hands out the post-processing preview buffer as the chain's work
 * buffer.
 */
#include "mainwindow/MainWindowProcessing.h"
#include "app/DialogBases.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QSignalBlocker>

#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/ViewParts.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "engine/core/HelperBuffers.h"
#include "painter/model/PainterGeometry.h"
#include "painter/model/PainterModel.h"
#include "pipeline/chain/WorkBuffers.h"
#include "views/PreviewWidget.h"

#include <memory>

using Processing::EDock;
using Processing::EGeometry;

namespace {
// Same translation context as the main window, so the texts share its translations.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// View

QWidget* CWindowProcessingView::Dock(EDock dock) const {
    // Each dock kind maps onto one window part; an absent part, or a kind not listed in the
    // switch, yields nullptr.
    const ZyrMainWindow::SWindowParts& p = m_window.Parts();
    IDockPart* part = nullptr;
    switch (dock) {
        case EDock::Exposure: part = p.exposureDock; break;
        case EDock::Operator: part = p.operatorDock; break;
        case EDock::Presets: part = p.presetsDock; break;
        case EDock::PostProcessing: part = p.postProcessingDock; break;
    }
    return part ? part->Widget() : nullptr;
}

void CWindowProcessingView::RecalculatePresetPreviews() {
    // Without a presets dock there are no thumbnails to refresh.
    if (IPresetsDock* presets = m_window.Parts().presetsDock) presets->RefreshThumbnails();
}

void CWindowProcessingView::SetPresetTimerRunning(bool running) {
    if (IPresetsDock* presets = m_window.Parts().presetsDock) presets->SetThumbnailTimerRunning(running);
}

void CWindowProcessingView::TransformPainterMasks(EGeometry op) {
    ISelectivePainter* painter = m_window.Parts().selectivePainter;
    if (!painter) return;
    switch (op) {
        case EGeometry::Mirror: painter->Mirror(); break;
        case EGeometry::Flip: painter->Flip(); break;
        case EGeometry::RotateLeft: painter->RotateLeft(); break;
        case EGeometry::RotateRight: painter->RotateRight(); break;
    }
}

SCropResult CWindowProcessingView::ShowSourceCrop() {
    ICropWindow* crop = m_window.Parts().cropWindow;
    // Without a crop window the default-constructed result is returned.
    return crop ? crop->ShowCrop(1) : SCropResult();
}

void CWindowProcessingView::WarnCropWidened() {
    QString text = Tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
    // The translated text may or may not carry a %1; arg runs only when it does, since
    // QString::arg on a text without a placeholder warns and returns it unchanged.
    if (text.contains(QLatin1String("%1"))) text = text.arg(Processing::kMinCropSide);
    m_window.m_prompts->Tell(IPrompts::eWarning, Tr("Warnung"), text);
}

// The masks and pictures the painter holds must take the whole rectangle (right and bottom
// exclusive); a painter without them takes any.
bool CWindowProcessingView::PainterMasksFit(const SCropPixels& r) const {
    ISelectivePainter* painter = m_window.Parts().selectivePainter;
    CSePa_PainterModel* model = painter ? painter->Model() : nullptr;
    if (!model) return true;
    // QRect takes inclusive corners, so the exclusive x2 and y2 become x2-1 and y2-1: the crop
    // (0,0)-(100,50) gives the rect 0..99 by 0..49, which is 100 by 50 pixels.
    const QRect rect(QPoint(r.x1, r.y1), QPoint(r.x2 - 1, r.y2 - 1));
    // Masks and images count only once they are created; whichever of them exists must contain the
    // whole rectangle.
    return (!model->Masks().IsCreated() || SePa_CropInside(rect, model->Masks().Size())) &&
           (!model->Images().IsCreated() || SePa_CropInside(rect, model->Images().Size()));
}

void CWindowProcessingView::CropPainterMasks(const SCropPixels& r) {
    // The painter gets the corners as they are, with right and bottom exclusive.
    if (ISelectivePainter* painter = m_window.Parts().selectivePainter) painter->Crop(r.x1, r.y1, r.x2, r.y2);
}

void CWindowProcessingView::ShowCropRefused() {
    // The program's system-error text for a rectangle the pictures or masks cannot take.
    m_window.m_prompts->Tell(IPrompts::eCritical, QStringLiteral("Critical Error"),
                             QStringLiteral("A system error has occurred: %1.")
                                 .arg(QString::fromUtf8(Helper::CExceptionInvalidParameter().what())));
}

void CWindowProcessingView::HidePreviewModeButton() {
    if (ZyrImagePreview* preview = m_window.Preview()) preview->HidePreviewModeButton(true);
}

bool CWindowProcessingView::DocksExist() const {
    // False as soon as any of the four docks is missing.
    for (EDock d : {EDock::Exposure, EDock::Operator, EDock::Presets, EDock::PostProcessing})
        if (!Dock(d)) return false;
    return true;
}

// Whether the dock is meant to be on screen (also before the window itself is shown).
bool CWindowProcessingView::IsDockVisible(EDock dock) const {
    const QWidget* w = Dock(dock);
    // isHidden reads the widget's own hidden flag, while isVisible stays false for every child
    // until the whole window is shown.
    return w && !w->isHidden();
}

void CWindowProcessingView::SetDockVisible(EDock dock, bool visible) {
    if (QWidget* w = Dock(dock)) {
        // Blocks the dock's signals during setVisible, so listeners of the dock's own signals are
        // not told about a change the commands made.
        const QSignalBlocker block(w);
        w->setVisible(visible);
    }
}

void CWindowProcessingView::RaiseDock(EDock dock) {
    if (QWidget* w = Dock(dock)) w->raise();
}

// Only a ZyrDockWidget that is the presets dock takes the mark; any other dock kind is left
// unmarked.
void CWindowProcessingView::SetDockMarked(EDock dock, bool marked) {
    // The stand-ins record the mark; the finished docks mark their titles.
    if (auto* log = dynamic_cast<CCallLog*>(Dock(dock)))
        log->Record(marked ? "SetHighlighted(true)" : "SetHighlighted(false)");
    else if (auto* presets = dynamic_cast<ZyrDockWidget*>(Dock(dock)); presets && dock == EDock::Presets)
        presets->SetHighlighted(marked);
}

void CWindowProcessingView::SetPostProcessingChecked(bool checked) {
    if (QAction* action = m_window.Action("postProcessingAct")) {
        // Blocking the action's signals keeps setChecked from running the slots connected to it.
        const QSignalBlocker block(action);
        action->setChecked(checked);
    }
}

void CWindowProcessingView::SetRefreshNeeded(bool needed) {
    if (ZyrImagePreview* preview = m_window.Preview()) preview->SetRefreshNeeded(needed);
    // The title is renewed even when there is no preview.
    m_window.UpdateWindowTitle();
}

void CWindowProcessingView::SetSkipRefreshUpdate(bool skip) {
    if (ZyrImagePreview* preview = m_window.Preview()) preview->SetSkipRefreshUpdate(skip);
}

bool CWindowProcessingView::IsPreviewEnabled() const {
    const ZyrImagePreview* preview = m_window.Preview();
    return preview && preview->isEnabled();
}

void CWindowProcessingView::ActualSize() {
    if (ZyrImagePreview* preview = m_window.Preview()) preview->actualSizeClicked();
}

void CWindowProcessingView::ShowSeriesResult() {
    ISeriesAccess* series = m_window.Series();
    const RgbImagePtr master = series ? series->Master() : nullptr;
    // No series access or no master picture: the preview host is cleared instead.
    if (!master) {
        m_window.m_pPreviewHost->Clear();
        return;
    }
    // The series result without the chain: the unprocessed picture on both sides. The display
    // conversion takes seconds for a large picture: it runs as a job (no progress window), in
    // preview mode on the picture fitted into the chain's preview box.
    const bool preview = m_window.Commands().PreviewMode();
    // Mode and preview box are read now, on the calling thread; the work lambda gets copies of
    // them.
    const SBuiltInChainSettings box = m_window.ChainSettings();
    // The image sits in a shared_ptr captured by both lambdas, so the work fills and the finish
    // reads the same object independent of this call's lifetime.
    auto image = std::make_shared<QImage>();
    // The finish step reaches the window through this pointer to read the series again when it
    // runs.
    ZyrMainWindow* window = &m_window;
    m_window.Jobs().Start(
        QString(), 0, 0,
        [master, preview, box, image] {
            QString error;
            const RgbImagePtr shown =
                preview ? ScaleIntoBox(*master, box.previewBoxWidth, box.previewBoxHeight, &error) : master;
            if (shown) *image = DisplayImageOf(*shown);
        },
        [window, master, image] {
            // Only while the series still shows this picture.
            const ISeriesAccess* now = window->Series();
            // Comparing the master pointers drops the result when another picture became the
            // master while the job ran.
            if (image->isNull() || !now || now->Master() != master) return;
            // The same picture goes in as image and as pixmap, so both sides show the unprocessed
            // picture.
            window->m_pPreviewHost->ShowPictures(*image, QPixmap::fromImage(*image), false);
        });
}

void CWindowProcessingView::ShowExposure(int index, bool colour) {
    CExposureSeries* series = m_window.Series() ? m_window.Series()->ExposureSeries() : nullptr;
    CExposure* exposure = series ? series->Exposure(index) : nullptr;
    if (!exposure) return;
    // colour picks the exposure's own picture, otherwise its weight map.
    const QPixmap pixmap = colour ? exposure->GetPixmap(-1, -1) : exposure->GetWeightMapPixmap(-1, -1);
    if (ZyrImagePreview* preview = m_window.Preview()) preview->SetPreviewPixmap(pixmap);
}

void CWindowProcessingView::RefreshExposureDock(bool) {
    // The argument is not used; the widgets are refreshed in every case.
    m_window.Parts().exposureDock->RefreshExposureWidgets();
}

void CWindowProcessingView::ResetWeightPreset() { m_window.Parts().exposureDock->ResetPreset(0); }

void CWindowProcessingView::RefreshCompareDock() {
    const ZyrMainWindow::SWindowParts& p = m_window.Parts();
    // The compare dock is refreshed only while the operator or post-processing dock is meant to be
    // on screen and the compare dock itself is not hidden.
    const bool working = IsDockVisible(EDock::Operator) || IsDockVisible(EDock::PostProcessing);
    if (working && p.compareDock && !p.compareDock->Widget()->isHidden()) p.compareDock->Refresh();
}

// Each call counts the statistic up by one.
void CWindowProcessingView::CountStatistic(const QString& name) { m_window.CountStatistic(name, 1); }

void CWindowProcessingView::ShowRefusal(int code) {
    // The code is turned into text by Processing::RefusalText and shown as an information prompt.
    m_window.m_prompts->Tell(IPrompts::eInformation, Tr("Info"), Processing::RefusalText(code));
}

void CWindowProcessingView::UpdateWindowTitle() { m_window.UpdateWindowTitle(); }

// ---------------------------------------------------------------------------------------------
// Document

CExposure* CSeriesDocument::Exposure(int index) const {
    // Null without an exposure series; otherwise whatever the series returns for the index.
    CExposureSeries* series = m_series->ExposureSeries();
    return series ? series->Exposure(index) : nullptr;
}

QSize CSeriesDocument::Size(bool preview) const {
    if (const CExposureSeries* series = m_series->ExposureSeries()) {
        const QSize full(series->m_iWidth, series->m_iHeight);
        const QSize small(series->m_iPreviewWidth, series->m_iPreviewHeight);
        // Order of choice: the preview size if asked for and both sides are positive, then the
        // full size, then the master's size. Example: preview asked, preview 0x0, full 4000x3000
        // gives 4000x3000; nothing known gives an empty QSize.
        if (preview && small.width() > 0 && small.height() > 0) return small;
        if (full.width() > 0 && full.height() > 0) return full;
    }
    const RgbImagePtr master = m_series->Master();
    return master ? QSize(master->width, master->height) : QSize();
}

QString CSeriesDocument::MasterPath() const {
    const CExposureSeries* series = m_series->ExposureSeries();
    // The master exposure's file path, else the first picture's path, else an empty string for an
    // empty series.
    if (series && series->Master()) return series->Master()->GetFilePath();
    return m_series->Count() > 0 ? m_series->PicturePath(0) : QString();
}

void CSeriesDocument::StoreChangeState() {
    if (CExposureSeries* series = m_series->ExposureSeries()) series->StoreChangeState();
}

bool CSeriesDocument::HasChanged(bool forget) {
    CExposureSeries* series = m_series->ExposureSeries();
    // Without an exposure series the answer is true, so the document counts as changed.
    return series ? series->HasChanged(forget) : true;
}

void CSeriesDocument::TakeOperatorSettings() {
    if (CExposureSeries* series = m_series->ExposureSeries())
        m_window.Parts().operatorDock->CopyFusionSettings(*series);
}

float CSeriesDocument::GlobalWeight(int index) const {
    const CExposure* e = Exposure(index);
    // A missing exposure reads as weight 0.
    return e ? e->m_fGlobalWeight : 0.0f;
}

void CSeriesDocument::SetGlobalWeight(int index, float weight) {
    if (CExposure* e = Exposure(index)) e->m_fGlobalWeight = weight;
}

void CSeriesDocument::SetActive(int index, bool active) {
    if (CExposure* e = Exposure(index)) e->m_bActive = active;
}

const uint16_t* CSeriesDocument::ResultBuffer(bool preview) const {
    if (const CExposureSeries* series = m_series->ExposureSeries()) {
        // Same order as Size: preview buffer if asked for and present, then the full image, then
        // the master picture's pixels, and null when none exists.
        if (preview && series->m_pPreviewImage) return series->m_pPreviewImage;
        if (series->m_pImage) return series->m_pImage;
    }
    const RgbImagePtr master = m_series->Master();
    return master ? master->pixels.data() : nullptr;
}

const uint16_t* CSeriesDocument::MasterBuffer(bool preview) const {
    const CExposureSeries* series = m_series->ExposureSeries();
    if (series && series->Master()) {
        const CExposure* m = series->Master();
        // The master's preview buffer only when asked for and present; otherwise its full image.
        return preview && m->m_pPreviewImage ? m->m_pPreviewImage : m->m_pImage;
    }
    const RgbImagePtr master = m_series->Master();
    return master ? master->pixels.data() : nullptr;
}

void CSeriesDocument::PrepareAfterChange() {
    // The estimate runs over the whole master picture: seconds for a large one.
    if (const CExposureSeries* series = m_series->ExposureSeries()) m_figures = series->CalcNoiseFigures();
    // The master is built here as well, so AfterChange only has to take it over.
    m_master = m_series->MasterFromSeries();
}

void CSeriesDocument::AfterChange() {
    // The noise figures are shown only when they were worked out and the post-processing dock
    // exists.
    if (m_figures)
        if (ISeriesPostProcessingDock* dock = SeriesServices::PostProcessingDock()) dock->ShowNoiseFigures(*m_figures);
    // Takes the prepared master; if PrepareAfterChange did not run or gave null, the master is
    // built from the series here instead.
    m_series->SetMaster(m_master ? std::move(m_master) : m_series->MasterFromSeries());
    // Both are cleared so that each prepared result is handed over at most once.
    m_master = nullptr;
    m_figures.reset();
}

SCorrectionFrameSettings CSeriesDocument::CorrectionFrames() const {
    const ISeriesPostProcessingDock* dock = SeriesServices::PostProcessingDock();
    return dock ? dock->CorrectionFrames() : SCorrectionFrameSettings();
}

// The preview argument is not used; without an exposure series the merge counts as done and true
// is returned.
bool CSeriesDocument::CalcMerge(bool force, bool, const SCorrectionFrameSettings& frames) {
    CExposureSeries* series = m_series->ExposureSeries();
    return series ? series->CalcMerge(force, &frames) : true;
}

void CSeriesDocument::Transform(EGeometry op) {
    CExposureSeries* series = m_series->ExposureSeries();
    if (!series) return;
    switch (op) {
        case EGeometry::Mirror: series->Mirror(); break;
        case EGeometry::Flip: series->Flip(); break;
        case EGeometry::RotateLeft: series->RotateLeft(); break;
        case EGeometry::RotateRight: series->RotateRight(); break;
    }
}

void CSeriesDocument::CalcRAWAdjust(const SRawModuleData& values) {
    if (CExposureSeries* series = m_series->ExposureSeries()) series->CalcRAWAdjust(values);
}

bool CSeriesDocument::Crop(const SCropPixels& r) {
    CExposureSeries* series = m_series->ExposureSeries();
    // A missing series or a failed resize returns false before the synthetic exposures are
    // touched.
    if (!series || !series->Resize(r.x1, r.y1, r.x2, r.y2, true)) return false;
    // The synthetic exposures are renewed only after a successful resize.
    series->UpdateSyntheticExposures();
    return true;
}

void CSeriesDocument::RemoveExposure(int index, const SCorrectionFrameSettings& frames) {
    // Exposure returns non-null only through an existing exposure series, so that series is looked
    // up again here for the removal.
    if (CExposure* e = Exposure(index)) m_series->ExposureSeries()->RemoveExposure(e, true, false, &frames);
}

void CSeriesDocument::AddSyntheticExposure(int index, const SCorrectionFrameSettings& frames) {
    if (CExposureSeries* series = m_series->ExposureSeries())
        series->AddSyntheticExposure(index < 0 ? nullptr : Exposure(index), -1.0f, true, true, &frames);
}

void CSeriesDocument::ClearWeightMaps() {
    if (CExposureSeries* series = m_series->ExposureSeries()) series->ClearWeightMaps();
}

void CSeriesDocument::AutoDeGhost(float strength) {
    if (CExposureSeries* series = m_series->ExposureSeries()) series->AutoDeGhost(strength);
}

// ---------------------------------------------------------------------------------------------
// Chain

SImageRef CBuiltInChainRun::WorkBuffer() const {
    // Both sizes start at 0, so if the call leaves them unset the reference has no size.
    int32_t w = 0, h = 0;
    GetPostProcessingPreviewSize(&w, &h);
    return {GetPostProcessingPreviewBuffer(), w, h};
}
