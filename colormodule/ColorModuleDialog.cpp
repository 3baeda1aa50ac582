/*
 * Builds the colour module dialog and runs its update cycle. The constructor makes the layer list
 * through a maker, the side sections and the worker, and connects every section's SigUpdate to
 * OnUpdate. OnUpdate lets each section add its engine steps to one SCycleJob, which PostCycleJob
 * stamps with the session and the current buffers before the worker runs it. The result returns
 * through ApplyCycleResult, on the GUI thread unless the job ran inline, and is dropped when a
 * later Prepare has started a new session. Prepare also resets the first-cycle flag, so showEvent
 * queues one full cycle per opening.
 */
#include "colormodule/ColorModuleDialog.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cstring>

#include "app/widgets/Common.h"
#include "colormodule/ImageView.h"
#include "colormodule/Sections.h"
#include "colormodule/StaticLayerList.h"

using namespace ColorModule;

namespace {

constexpr unsigned kFirstCycle = 0xFF;  // every part built once when the dialog opens

// Used when the constructor gets no maker: with QUIETRA_COLOR_LAYERS defined the real list is
// made, otherwise a static list showing a placeholder text.
LayerListMaker DefaultLayerListMaker() {
    return [](IColorModuleHost& host, bool disableWhilePicking, QWidget* parent) -> CColorLayerList* {
#ifdef QUIETRA_COLOR_LAYERS
        return CreateColorControls(host, disableWhilePicking, parent);
#else
        return new CStaticLayerList(parent, QObject::tr("Noch keine Farbebenen"));
#endif
    };
}

}  // namespace

CColorModule::CColorModule(IColorModuleServices* services, QWidget* parent, LayerListMaker maker)
    : GUI::CDialog(parent), m_services(services) {
    setWindowTitle(tr("Farbmodul"));
    setObjectName(QStringLiteral("color_module_window"));
    setModal(true);
    // The worker calls this for each job; with inlineRun the result is applied at once on the
    // calling thread, otherwise ApplyCycleResult is queued to the dialog's thread, and the
    // lambda's copy of the shared result keeps it alive until then.
    m_worker = std::make_unique<CCycleWorker>([this](SCycleJob& job, bool inlineRun) {
        auto result = std::make_shared<SCycleResult>();
        try {
            *result = RunCycleJob(m_data, job, m_calcEffects);
        } catch (const std::exception& e) {
            // Out of memory for a picture of the cycle: this cycle is abandoned, the shown
            // pictures stay.
            GUI::Trace(QStringLiteral("CColorModule cycle -> %1").arg(QLatin1String(e.what())));
            // A fresh result replaces the partial one; session and flags are copied so
            // ApplyCycleResult still accepts it, and calcOk false marks the calculation as failed.
            result = std::make_shared<SCycleResult>();
            result->session = job.session;
            result->flags = job.flags;
            result->calcOk = false;
        }
        if (inlineRun)
            ApplyCycleResult(*result);
        else
            QMetaObject::invokeMethod(this, [this, result] { ApplyCycleResult(*result); }, Qt::QueuedConnection);
    });

    // A maker that returns null still leaves a static list, so m_pLayers is never null for the
    // connects and calls below.
    if (!maker) maker = DefaultLayerListMaker();
    m_pLayers = maker(*this, true, this);
    if (!m_pLayers) m_pLayers = new CStaticLayerList(this);
    m_pImageControls = new CImageControls(this, this);
    m_pImage = m_pImageControls->Image();
    m_pRadar = new CRadarControls(this, true, this);
    m_pDisplay = new CDisplayControls(this, true, this);
    m_pHistogram = new CHistogrammControls(this, true, this);
    m_pPage = new CPageControls(this, true, this);
    // RunCycleJob is handed m_data, so the layer list and the display section are reachable from
    // the worker's step through these pointers.
    m_data.layerList = m_pLayers;
    m_data.displayControls = m_pDisplay;

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pLayers);
    layout->addWidget(m_pImageControls, 1);
    auto* right = new QVBoxLayout();
    right->addWidget(m_pRadar);
    right->addWidget(m_pDisplay);
    right->addWidget(m_pHistogram);
    right->addStretch(1);
    right->addWidget(m_pPage);
    layout->addLayout(right);
    resize(1280, 800);

    // The pick shortcut ends a pick; enabled only while a layer picks.
    m_pPickShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Window context makes Escape act anywhere in the dialog; it stays off until
    // SetPickShortcutEnabled turns it on for a pick.
    m_pPickShortcut->setContext(Qt::WindowShortcut);
    m_pPickShortcut->setEnabled(false);
    connect(m_pPickShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);

    connect(m_pImage, &CImage::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pImageControls, &CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pLayers, &CColorLayerList::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pDisplay, &CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadar, &CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPage, &CPageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pHistogram, &CHistogrammControls::SigUpdate, this, &CColorModule::OnUpdate);
    // The radar and the image view are wired both ways: the view reports its zoom area, and the
    // radar moves the view's centre and passes wheel turns on.
    connect(m_pImage, &CImage::SigSetZoomArea, m_pRadar->Radar(), &CRadarImage::OnSetZoomArea);
    connect(m_pRadar->Radar(), &CRadarImage::SigSetZoomCenter, m_pImage, &CImage::OnSetZoomCenter);
    connect(m_pRadar->Radar(), &CRadarImage::SigWheel, m_pImage, &CImage::OnWheel);
    connect(m_pRadar->OneToOneButton(), &QAbstractButton::clicked, m_pImage, &CImage::OnZoom1To1);
    connect(m_pImage, &CImage::SigSetSrcColor, m_pLayers, &CColorLayerList::OnSetSrcColor);
    connect(m_pImage, &CImage::SigSetDstColor, m_pLayers, &CColorLayerList::OnSetDstColor);
    connect(m_pImage, &CImage::SigMouseColor, m_pHistogram, &CHistogrammControls::OnSetMouseColor);
    connect(m_pLayers, &CColorLayerList::SigSaveModifiedMask, m_pImage, &CImage::OnSaveModifiedMask);
}

CColorModule::~CColorModule() {
    // The worker ends before the data it works on.
    m_worker.reset();
}

bool CColorModule::Prepare() {
    // Without services the default image is invalid, so Prepare returns false and changes nothing.
    const Helper::SImageData picture = m_services ? m_services->GetResultImage() : Helper::SImageData();
    if (!picture.IsValid()) return false;
    const QSize size(picture.width, picture.height);
    BufferRGB48 base, result, intermediate;
    // All three buffers are built in locals first, so on bad_alloc the previous buffers,
    // generation and session stay as they were.
    try {
        base = std::make_shared<Helper::CRGB48Buffer>();
        base->Create(size, Helper::eCP_NO_CLEAR);
        // Six bytes per pixel, three 16-bit channels: a 4000x3000 picture copies 72,000,000 bytes.
        std::memcpy(base->GetData(), picture.data, size_t(size.width()) * size_t(size.height()) * 6u);
        result = std::make_shared<Helper::CRGB48Buffer>();
        result->Create(size, Helper::eCP_ON_CREATE);
        intermediate = std::make_shared<Helper::CRGB48Buffer>();
        intermediate->Create(size, Helper::eCP_ON_CREATE);
    } catch (const std::bad_alloc&) {
        GUI::Information(this, tr("Farbmodul"), tr("Nicht genügend Speicher für das Farbmodul."), tr("OK"));
        return false;
    }
    // A job of the last opening keeps its own buffers; its results are dropped by the session.
    ++m_session;
    m_data.base = std::move(base);
    // Bumped with every new base; CalcImage and each posted job carry it along with the base
    // buffer.
    ++m_data.baseGeneration;
    m_data.result = std::move(result);
    m_data.intermediate = std::move(intermediate);
    m_bFirstCycleDone = false;
    return true;
}

bool CColorModule::Open() {
    if (!Prepare()) return false;
    Show();
    return true;
}

void CColorModule::showEvent(QShowEvent* event) {
    GUI::CDialog::showEvent(event);
    // Only the first show after each Prepare starts a full cycle; later shows of the same opening
    // do not.
    if (!m_bFirstCycleDone) {
        m_bFirstCycleDone = true;
        // After the layout has given the views their sizes.
        QMetaObject::invokeMethod(this, [this] { OnUpdate(kFirstCycle); }, Qt::QueuedConnection);
    }
}

bool CColorModule::CalcImage(const SBaseData* record) {
    if (!record) return false;
    return CalcImageCached(m_data, *record, m_data.baseGeneration, m_calcEffects);
}

bool CColorModule::IsPicking() const { return m_pLayers && m_pLayers->IsPicking(); }

void CColorModule::SetPickShortcutEnabled(bool on) { m_pPickShortcut->setEnabled(on); }

void CColorModule::SetViewPicksDestination(bool on) { m_pImage->SetPicksDestination(on); }

bool CColorModule::IsRealtime() const { return m_pDisplay->IsRealtime(); }

// The job holds shared copies of the buffers, so a job still running keeps its own even after
// Prepare replaces m_data's.
void CColorModule::PostCycleJob(SCycleJob job) {
    job.session = m_session;
    job.base = m_data.base;
    job.result = m_data.result;
    job.intermediate = m_data.intermediate;
    job.baseGeneration = m_data.baseGeneration;
    m_worker->Post(std::move(job));
}

// The sections run in a fixed order, and the image view and histogram add their steps to job; if
// any section throws, nothing is posted.
void CColorModule::OnUpdate(unsigned int flags) {
    SCycleJob job;
    try {
        m_pRadar->Update(flags);
        m_pDisplay->Refresh();
        // The display section is disabled only while both its setting asks for it and a layer
        // picks.
        m_pDisplay->setEnabled(!(m_pDisplay->DisablesWhilePicking() && IsPicking()));
        m_pLayers->Update(flags);
        m_pImage->Update(flags, job);
        m_pHistogram->Update(flags, job);
        m_pPage->setEnabled(!(m_pPage->DisablesWhilePicking() && IsPicking()));
    } catch (const std::exception& e) {
        // A picture and a buffer of different sizes: nothing is calculated, the pictures stay.
        GUI::Trace(QStringLiteral("CColorModule::OnUpdate() -> %1").arg(QLatin1String(e.what())));
        return;
    }
    job.flags = flags;
    // A job is posted only when some section asked for engine work; flags that changed only
    // widgets, with none of calc, image, mask or histogram set, post nothing.
    if (job.calc || job.image || job.mask != SCycleJob::eMASK_NONE || job.histogram) PostCycleJob(std::move(job));
}

void CColorModule::ApplyCycleResult(const SCycleResult& result) {
    // Results from an earlier opening are dropped: a job of session 3 that finishes after Prepare
    // moved to session 4 changes nothing.
    if (result.session != m_session) return;
    m_pImage->ApplyCycleResult(result);
    m_pHistogram->ApplyCycleResult(result);
    // The mask goes to the program only when the job asked for a save, produced a mask and
    // services exist.
    if (result.saveMask && result.savedMask && m_services)
        m_services->SaveMask(result.savedMask->GetWidth(), result.savedMask->GetHeight(),
                             result.savedMask->GetData());
    // The radar's button and slider follow the zoom the new picture may have restored.
    m_pRadar->Update(0);
    emit SigCycleApplied();
}

void CColorModule::OnAbort() {
    GUI::Trace(QStringLiteral("CColorModule;:OnAbort()"));
    if (IsPicking()) m_pLayers->StopAllPicking();
}

void CColorModule::OnClose() { accept(); }

void CColorModule::reject() {
    // During a pick, Escape or closing the window only ends the pick and the dialog stays open.
    if (IsPicking()) {
        OnAbort();
        return;
    }
    GUI::CDialog::reject();
}
