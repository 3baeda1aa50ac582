/*
 * Builds the painter dialog's widgets and wires their signals to the model, the view, the radar
 * and the recalculation queue, then drives a session: Show runs Init, the modal dialog and
 * ReleaseSession in that order. Whole-picture recalculations go through m_jobs, which the painter
 * reaches via its recalc handler. Every step that reopens, closes, clears or reshapes the model
 * first waits on that queue, so no job writes the result meanwhile. OnUpdate is the common refresh
 * that most panels' signals reach. The injected services supply pictures, errors, file choice,
 * runners and the radar's stored state, each with a local fallback.
 */
#include "SelectivePainter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/Collapsible.h"
#include "app/Shortcuts.h"
#include "engine/core/Helper.h"
#include "engine/core/MP_Params.h"
#include "painter/engine/PainterMasks.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/CentralControls.h"
#include "painter/panels/ColorWheel.h"
#include "painter/panels/CompositePage.h"
#include "painter/panels/TextureSelector.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/MaskDisplayControls.h"
#include "painter/panels/PaintControls.h"
#include "painter/panels/Radar.h"

namespace {

// Slider range: the view's relative zoom from 0 to 1 maps to 0..1000, so 0.25 shows as 250.
constexpr int kZoomSteps = 1000;

// Tooltip markup: the text as a heading-sized paragraph followed by an empty paragraph.
QString Wrapped(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

// Carries the translated out-of-memory text so ShowError can present it as a std::exception; the
// text lives in a member, so what() points into storage that lasts as long as the object.
class COutOfMemory : public std::exception {
public:
    COutOfMemory()
        : m_text(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.").toUtf8()) {}
    const char* what() const noexcept override { return m_text.constData(); }

private:
    QByteArray m_text;
};

}  // namespace

QSize SePa_WindowSize(const QSize& screen) {
    // The factor is 0.9 as a float, used in double precision: 1920 x 1080 gives 1727 x 971.
    const double f = double(0.9f);
    return QSize(int(screen.width() * f), int(screen.height() * f));
}

CSelectivePainter::CSelectivePainter(QWidget* parent, SSePa_WindowServices services)
    : GUI::CDialog(parent), m_services(std::move(services)), m_model(this) {
    setObjectName("m_pSelectivePainter");
    QSize screen = m_services.screenSize;
    // An injected screen size takes precedence; the primary screen is asked only when that size is
    // empty and a primary screen exists, otherwise the empty size goes on to SePa_WindowSize.
    if (screen.isEmpty() && QGuiApplication::primaryScreen()) screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize size = SePa_WindowSize(screen);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(size);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Window"));
    // Registered by name so the mask description can travel through queued signal connections.
    qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    layout->addLayout(left);
    layout->addLayout(right);

    // m_paint and m_maskControls are built before m_central, so this lambda relies on CentralPage
    // returning 0 while m_central is still null.
    const auto page = [this] { return CentralPage(); };
    m_paint = new CSePa_PaintControls(m_model, size.width(), this, page);
    m_view = new CSePa_Image(m_model, this);
    m_central = new CSePa_CentralControls(this, m_view, m_services.userTextures.get());
    left->addWidget(m_paint);
    left->addWidget(m_central, 1);

    // Main controls: the overview, zoom slider and the 1:1 button.
    m_mainControls = new QFrame(this);
    m_mainControls->setObjectName("CSePa_MainControls");
    m_mainControls->setFixedWidth(300);
    auto* mainColumn = new QVBoxLayout(m_mainControls);
    mainColumn->setContentsMargins(0, 0, 0, 0);
    // The overview in a collapsible area whose state the main window keeps.
    m_radarArea = new ZyrCollapsible(m_mainControls);
    m_radarArea->SetTitle(QCoreApplication::translate("CSePa_MainControls", "Selective Painter Window Radar Collapsible Title"));
    m_radarArea->setStyleSheet("padding-top: 0px; ");
    m_radarArea->setToolTip(Wrapped(QCoreApplication::translate("CSePa_MainControls", "tooltip Selective Painter Window Radar Collapsible")));
    mainColumn->addWidget(m_radarArea);
    m_radarArea->AddSpacer(6, true, false);
    m_radar = new CSePa_Radar(m_radarArea);
    m_radar->setFixedSize(270, 202);
    auto* radarRow = new QHBoxLayout();
    radarRow->setContentsMargins(0, 0, 0, 0);
    radarRow->addWidget(m_radar, 0, Qt::AlignHCenter);
    m_radarArea->AddLayout(radarRow, false);
    m_radarArea->RegisterWidget(m_radar);
    m_radarArea->AddSpacer(6, true, false);
    // Stores the new open state each time the area collapses or expands; Init sets the state under
    // a signal blocker, so loading it stores nothing.
    connect(m_radarArea, &ZyrCollapsible::collapse, this, [this] {
        if (m_services.saveCollapsible) m_services.saveCollapsible(QStringLiteral("SelectivePainter/Radar"), m_radarArea->IsOpened());
    });
    auto* mainLayout = new QHBoxLayout();
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addSpacing(2);
    m_radarArea->AddLayout(mainLayout, false);
    m_zoomOne = new QPushButton(QStringLiteral("1:1"), m_mainControls);
    m_zoomOne->setToolTip(Wrapped(QCoreApplication::translate("CSePa_MainControls", "tooltip Selective Painter Window Zoom 1:1")));
    m_zoomSlider = new QSlider(Qt::Horizontal, m_mainControls);
    m_zoomSlider->setRange(0, kZoomSteps);
    m_zoomSlider->setToolTip(Wrapped(QCoreApplication::translate("CSePa_MainControls", "tooltip Selective Painter Window Zoom")));
    mainLayout->addWidget(m_zoomOne);
    mainLayout->addWidget(m_zoomSlider, 1);
    mainLayout->addSpacing(2);
    right->addWidget(m_mainControls);

    m_display = new CSePa_MaskDisplayControls(this, [this] { m_model.Masks().RefreshOverlay(); });
    right->addWidget(m_display);
    m_maskControls = new CSePa_MaskControls(m_model, this, [this] { Recalculate(); }, page);
    m_maskControls->setFixedWidth(300);
    // The mask column scrolls when its type page does not fit under the other panels.
    auto* maskScroll = m_maskScroll = new CSePa_ScrollArea(this);
    maskScroll->setWidget(m_maskControls);
    maskScroll->setWidgetResizable(true);
    maskScroll->setFrameShape(QFrame::NoFrame);
    maskScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    maskScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The column is the controls' 300 pixels plus the scroll bar, which is always shown, so the
    // mask controls keep their full width beside it.
    maskScroll->setFixedWidth(300 + maskScroll->verticalScrollBar()->sizeHint().width());
    right->addWidget(maskScroll, 1);

    // Page controls: the close button.
    m_pageControls = new QFrame(this);
    m_pageControls->setObjectName("CSePa_PageControls");
    m_pageControls->setFixedWidth(300);
    m_pageControls->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* pageLayout = new QVBoxLayout(m_pageControls);
    m_close = new QPushButton(QCoreApplication::translate("CSePa_PageControls", "Schließen"), m_pageControls);
    m_close->setFixedSize(280, 34);
    m_close->setToolTip(Wrapped(QCoreApplication::translate("CSePa_PageControls", "tooltip Selective Painter Window Close")));
    pageLayout->addWidget(m_close, 0, Qt::AlignHCenter);
    right->addWidget(m_pageControls);

    // Whole-picture recalculations as jobs; painting input waits while one runs.
    ISePa_JobRunner* runner = m_services.jobRunner ? m_services.jobRunner : m_services.ownedRunner.get();
    m_jobs = new CSePa_RecalcQueue(m_model.Painter(), runner ? runner : &m_threadRunner, this);
    m_maskControls->CompositePage()->SetJobRunner(runner ? runner : &m_threadRunner);
    // The painter hands its recalculation requests to the queue, and the view asks the queue
    // whether to hold back painting input.
    m_model.Painter().SetRecalcHandler([this](const QRect& area) { m_jobs->Request(area); });
    m_view->SetBusy([this] { return m_jobs->IsBusy(); });
    connect(m_jobs, &CSePa_RecalcQueue::SigDone, this, &CSelectivePainter::OnRecalcDone);

    connect(&m_model.Masks(), &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&m_model.Masks(), &CSePa_MaskContainer::SigUpdate, this, [this](quint32 flags) {
        if (flags == 17) Prefault();  // a slot chosen: its mask
    });
    connect(m_paint, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(&m_model.Painter(), &CSePa_Painter::SigRestoreEditFocus, m_paint, &CSePa_PaintControls::OnRestoreEditFocus);
    connect(m_view, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_maskControls, &CSePa_MaskControls::SigStopPainting, m_paint, &CSePa_PaintControls::OnStopPainting);
    connect(m_maskControls, &CSePa_MaskControls::SigSelected, &m_model.Masks(), &CSePa_MaskContainer::OnSelectMask);
    connect(m_maskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_display, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_view, &CSePa_Image::SigImageEntered, m_maskControls, &CSePa_MaskControls::OnImageEntered);
    // Slider positions become the view's relative zoom: 500 gives 0.5.
    connect(m_zoomSlider, &QSlider::valueChanged, this, [this](int v) { m_view->SetZoomRel(float(v) / kZoomSteps); });
    connect(m_zoomOne, &QPushButton::clicked, m_view, &CSePa_Image::OnZoom1To1);
    connect(m_view, &CSePa_Image::SigSetZoomAera, m_radar, &CSePa_Radar::OnSetZoomAera);
    connect(m_radar, &CSePa_Radar::SigSetZoomCenter, m_view, &CSePa_Image::OnSetZoomCenter);
    connect(m_radar, &CSePa_Radar::SigWheel, m_view, &CSePa_Image::OnWheel);
    connect(m_close, &QPushButton::clicked, this, &CSelectivePainter::OnClose);

    // The central pages: texture selector and colour wheel.
    connect(m_maskControls, &CSePa_MaskControls::SigSelectTexture, m_central, &CSePa_CentralControls::OnOpenSelector);
    connect(m_maskControls, &CSePa_MaskControls::SigOpenColorWheel, m_central, &CSePa_CentralControls::OnOpenColorWheel);
    connect(m_central->Selector(), &CSePa_Selector::SigTextureSelect, m_maskControls, &CSePa_MaskControls::TXT_OnSelect);
    connect(m_central->ColorWheel(), &CSePa_ColorWheel::SigColorSelect, m_maskControls, &CSePa_MaskControls::OnColorSelected);
    connect(m_central, &CSePa_CentralControls::SigStopPainting, m_paint, &CSePa_PaintControls::OnStopPainting);
    connect(m_central, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(this, &CSelectivePainter::SigResetSelector, m_central, &CSePa_CentralControls::OnResetSelector);

    // Clear uses m_jobs, m_display, m_view and m_paint, so it runs only after all of them exist.
    Clear();
}

// Signals are blocked first so no SigDone reaches OnRecalcDone during teardown; the handler is
// removed before the model is cleared, so the model cannot request another job from the queue
// afterwards.
CSelectivePainter::~CSelectivePainter() {
    m_jobs->blockSignals(true);
    m_jobs->Wait();
    m_model.Painter().SetRecalcHandler({});
    m_model.SetHost(nullptr);
    m_model.Clear();
}

int CSelectivePainter::CentralPage() const { return m_central ? m_central->Page() : 0; }

SSePa_HostImage CSelectivePainter::GetResultImage() {
    return m_services.resultImage ? m_services.resultImage() : SSePa_HostImage();
}

SSePa_HostImage CSelectivePainter::GetSeriesImage() {
    if (m_services.seriesImage) {
        const SSePa_HostImage s = m_services.seriesImage();
        if (s.IsValid()) return s;
    }
    return GetResultImage();
}

void CSelectivePainter::ShowError(const std::exception& error) {
    if (m_services.showError) m_services.showError(error);
    else ISePa_Host::ShowError(error);
}

// ReleaseSession runs whether or not Init succeeded, so the view is emptied and the model closed
// after every call.
bool CSelectivePainter::Show(int typeFlags) {
    bool result = false;
    if (Init(typeFlags)) result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    ReleaseSession();
    qInfo("CSelectivePainter::Show() -> Return value: %d", result ? 1 : 0);
    return result;
}

bool CSelectivePainter::Init(int typeFlags) {
    QElapsedTimer timer;
    timer.start();
    // A job from an earlier session must end before the model is reopened underneath it.
    m_jobs->Wait();
    bool ok = m_model.Open(typeFlags);  // shows its own failure and clears the model
    if (ok) {
        try {
            {
                // The central controls' signals are blocked while their pages close, so nothing
                // they emit reaches the other panels in the middle of initialisation.
                const QSignalBlocker block(m_central);
                m_central->OnCloseCentralControls();
            }
            m_view->ClearImage();
            m_view->Init();
            m_radar->Reset();
            {
                // Open unless the stored state says closed (no state: open); opening stores nothing.
                bool known = false;
                const bool open = m_services.loadCollapsible
                                      ? m_services.loadCollapsible(QStringLiteral("SelectivePainter/Radar"), &known) || !known
                                      : true;
                const QSignalBlocker block(m_radarArea);
                m_radarArea->SetOpened(open);
            }
            m_maskControls->Init(typeFlags);
            m_paint->Init();
            m_view->UpdateImage();
            // The first stroke's memory and the brush's work buffers faulted in meanwhile, off
            // the GUI thread.
            Prefault();
            // Nothing waits for this: done is empty, and Init returns while the brush preparation
            // may still run.
            m_threadRunner.Run([] { MP_UI_PrepareBrushWork(); }, [] {});
        } catch (const std::exception& e) {
            Clear();
            ShowError(e);
            ok = false;
        }
    }
    qInfo("CSelectivePainter::Init() -> Time: %d ms", int(timer.elapsed()));
    return ok;
}

void CSelectivePainter::ReleaseSession() {
    m_jobs->Wait();  // no job writes the result any more
    m_view->ClearImage();
    m_model.Close();
}

void CSelectivePainter::Clear() {
    qInfo("CSelectivePainter::Clear()");
    // Waits before the reset so no job writes into buffers that the model is about to clear.
    if (m_jobs) m_jobs->Wait();
    m_display->Reset();
    // The display controls are reset first, and their reset opacity is then copied to the view so
    // the overlay matches them.
    m_view->SetOverlayOpacity(m_display->Opacity());
    m_paint->ResetParams();
    m_model.Clear();
}

// An empty area asks for the whole picture; while a job runs, this turns the pending request into
// a whole-picture one.
void CSelectivePainter::Recalculate() { m_jobs->Request(); }

void CSelectivePainter::Prefault() {
    // Runs only when the mask container returns work; done is empty, and the caller does not wait.
    if (std::function<void()> work = m_model.Masks().PrefaultWork()) m_threadRunner.Run(std::move(work), [] {});
}

void CSelectivePainter::OnRecalcDone(int code) {
    if (code == MP_OUTOFMEMORY) {
        // The last display stays.
        ShowError(COutOfMemory());
        return;
    }
    // Bit 1 is set, but OnUpdate rebuilds the radar only if the queue did not start a pending job
    // just before this signal.
    OnUpdate(1);
    Prefault();  // the next stroke's undo store
}

void CSelectivePainter::reject() {
    // Escape and the title-bar button close the window only from the painting view.
    if (CentralPage() == 0) GUI::CDialog::reject();
}

void CSelectivePainter::showEvent(QShowEvent* e) {
    // Refreshes before the dialog appears (bit 1 included, so the radar too) and resets the
    // texture selector.
    OnUpdate(3);
    emit SigResetSelector();
    GUI::CDialog::showEvent(e);
}

void CSelectivePainter::UpdateRadarPixmap() {
    const QImage& shown = m_view->DisplayImage();
    // The radar's frame on both edges, taken off its width and height.
    const int side = 2 * SSePa_RadarGeometry::kFrame;
    if (shown.isNull()) {
        m_radar->setPixmap(QPixmap());
    } else {
        // A smooth scaling of the whole picture reads every pixel: first the nearest pixels
        // down to four times the radar's size, then smoothly.
        const QSize size(m_radar->width() - side, m_radar->height() - side);
        // With an inner size of 250 x 182, a 4000 x 3000 picture (wider than 2000 and taller than
        // 1456) first drops to 970 x 728 by nearest pixels, then smoothly to 242 x 182; smaller
        // pictures are scaled smoothly in one step.
        const QImage near = !size.isEmpty() && shown.width() > 8 * size.width() && shown.height() > 8 * size.height()
                                ? shown.scaled(size * 4, Qt::KeepAspectRatio, Qt::FastTransformation)
                                : shown;
        m_radar->setPixmap(QPixmap::fromImage(near.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

QString CSelectivePainter::SelectImageFile() {
    if (m_services.selectImageFile) return m_services.selectImageFile();
    // Without an injected chooser, a file dialog limited to the listed image extensions; a
    // cancelled dialog yields an empty string.
    return QFileDialog::getOpenFileName(this, QCoreApplication::translate("CSePa_MaskControls", "Bild einladen"), QString(),
                                        QStringLiteral("Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp)"));
}

// Falls back to SePa_MaskColor(3) only while m_display does not exist yet.
QColor CSelectivePainter::MaskColour() { return m_display ? m_display->Colour() : SePa_MaskColor(3); }

void CSelectivePainter::OnUpdate(quint32 flags) {
    m_view->SetOverlayOpacity(m_display->Opacity());
    m_display->UpdateControls();
    m_view->UpdateView(flags);
    // While a job writes the result the display, and so the radar, keeps the last picture.
    if ((flags & 1) && !m_jobs->IsBusy()) UpdateRadarPixmap();
    m_radar->update();
    // Painting controls are enabled only on the painting page and while the painter's mode is not
    // 7.
    const bool painting = m_model.Painter().Mode() != 7 && CentralPage() == 0;
    {
        // Blocked so that setting the slider from the view does not call SetZoomRel back through
        // valueChanged.
        const QSignalBlocker block(m_zoomSlider);
        m_zoomSlider->setValue(qRound(m_view->ZoomRel() * kZoomSteps));
    }
    // The 1:1 button is enabled only when the current zoom differs from the 1:1 zoom.
    m_zoomOne->setEnabled(!Helper::IsEqual(m_view->Zoom(), m_view->Zoom1To1()));
    m_mainControls->setEnabled(painting);
    m_paint->UpdateControls();
    m_maskControls->Update(flags);
    m_pageControls->setEnabled(painting);
    m_maskScroll->setEnabled(CentralPage() == 0);
}

void CSelectivePainter::AfterGeometry(bool ok) {
    // Only a geometry change that the model reports as done re-prepares the painter's data.
    if (ok) m_model.Painter().PrepareData(false);
}

// Each geometry change waits for the running and any pending job first, since the model's pictures
// change shape.
void CSelectivePainter::Mirror() { m_jobs->Wait(), AfterGeometry(m_model.Mirror()); }
void CSelectivePainter::Flip() { m_jobs->Wait(), AfterGeometry(m_model.Flip()); }
void CSelectivePainter::RotateLeft() { m_jobs->Wait(), AfterGeometry(m_model.RotateLeft()); }
void CSelectivePainter::RotateRight() { m_jobs->Wait(), AfterGeometry(m_model.RotateRight()); }
void CSelectivePainter::Crop(int left, int top, int right, int bottom) {
    m_jobs->Wait();
    AfterGeometry(m_model.Crop(left, top, right, bottom));
}

void CSelectivePainter::RegisterShortcuts(CShortcutRegistry* registry) {
    if (!registry) return;
    registry->SetGroup("SelectivePainter");
    // Each view shortcut is created in the SelectivePainter group; when CreateShortcut returns
    // null, that name is skipped and not connected.
    const std::pair<const char*, void (CSePa_Image::*)()> view[] = {
        {"zoomIn", &CSePa_Image::OnZoomIn}, {"zoomOut", &CSePa_Image::OnZoomOut}, {"zoom1To1", &CSePa_Image::OnZoom1To1}};
    for (const auto& [name, slot] : view)
        if (QShortcut* sc = registry->CreateShortcut(m_view, name, CShortcutRegistry::eAsWritten))
            connect(sc, &QShortcut::activated, m_view, slot);
    m_paint->RegisterShortcuts(*registry);
    m_maskControls->RegisterShortcuts(*registry);
    m_display->RegisterShortcuts(*registry);
}
