/*
 * Shows the current picture as a panorama driven by an SPanoramaState. Each timer tick runs
 * calcView. It steps the state by the pacer's interval and, when a picture is readable, projects
 * it into the pacer's frame image with MP_UI_CalcPanoramaView. The result is shown as the label's
 * pixmap. Wheel, drag and the buttons change the state, and any mouse input unchecks the automatic
 * button to match the state. The two invert flags are kept in panorama.ini, read on every show and
 * written on each toggle. The timer is created in showEvent and deleted in done.
 */
#include "views/PanoramaView.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/imaging/View.h"
#include "views/ViewerHosts.h"
#include "views/ViewerWidgets.h"

ZyrPanoramaView::ZyrPanoramaView(IPanoramaHost& host, QWidget* parent, QSize screen)
    : ZyrInfoDialog(parent), m_host(host) {
    setWindowTitle(tr("Panorama Viewer"));
    const QSize view = viewer::ViewSize(viewer::ScreenSize(screen).width(), viewer::ScreenSize(screen).height(), true);
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pScrollArea = new panoviewQScrollArea(this);
    m_pLabel = new panoviewQLabel;
    // The label does not track the mouse: movements reach the area only while a button is held.
    SetupViewerArea(m_pScrollArea, m_pLabel, view, m_host.DragDirectionCursor(), false);
    column->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &ZyrPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &ZyrPanoramaView::cursorDrag);

    auto makeButton = [&](const QString& text, int width, const char* tipKey) {
        auto* b = new QPushButton(text, this);
        FitViewerButton(b, width);
        b->setToolTip(ViewerTooltip(tr(tipKey)));
        return b;
    };
    m_pResetButton = makeButton(tr("Panorama Reset"), 76, "tooltip Panoramaview reset");
    m_pVertInvertButton = makeButton(QString(), 34, "tooltip Panoramaview MouseVertikalInvert");
    m_pVertInvertButton->setIcon(m_host.Icon("MouseInvertVertikal"));
    m_pVertInvertButton->setCheckable(true);
    m_pHorzInvertButton = makeButton(QString(), 34, "tooltip Panoramaview MouseHorizontalInvert");
    m_pHorzInvertButton->setIcon(m_host.Icon("MouseInvertHorizontal"));
    m_pHorzInvertButton->setCheckable(true);
    m_pAutoButton = makeButton(tr("Panorama Automatic"), 76, "tooltip Panoramaview automatic");
    m_pAutoButton->setCheckable(true);
    m_pExitButton = makeButton(tr("Panorama Exit"), 76, "tooltip Panoramaview verlassen");
    auto* row = new QHBoxLayout;
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pVertInvertButton, 0, Qt::AlignRight | Qt::AlignBottom);
    row->addWidget(m_pHorzInvertButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pAutoButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);
    MainLayout()->addLayout(column);
    connect(m_pResetButton, &QPushButton::clicked, this, &ZyrPanoramaView::resetClicked);
    connect(m_pVertInvertButton, &QPushButton::clicked, this, &ZyrPanoramaView::mouseVertikalInvertClicked);
    connect(m_pHorzInvertButton, &QPushButton::clicked, this, &ZyrPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &ZyrPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &ZyrPanoramaView::exitClicked);
    // Sets the start view; the invert flags are left for LoadPanoramaSettings to fill on show.
    m_state.Reset();
}

// The folder is joined without a separator, so ProgramFolder must end in one for the file to land
// inside it.
QString ZyrPanoramaView::SettingsFile() const { return m_host.ProgramFolder() + QStringLiteral("panorama.ini"); }

void ZyrPanoramaView::LoadPanoramaSettings() {
    // Without the file, the flags and the button checks keep their current values.
    if (!QFile::exists(SettingsFile())) return;
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    m_state.invertVertical = settings.value("mousevertikalinvert", false).toBool();
    m_state.invertHorizontal = settings.value("mousehorizontalinvert", false).toBool();
    m_pVertInvertButton->setChecked(m_state.invertVertical);
    m_pHorzInvertButton->setChecked(m_state.invertHorizontal);
}

void ZyrPanoramaView::SavePanoramaSettings() {
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue("mousevertikalinvert", m_state.invertVertical);
    settings.setValue("mousehorizontalinvert", m_state.invertHorizontal);
    settings.sync();  // a failed write is ignored: the flags stay for this run
}

void ZyrPanoramaView::calcView() {
    // The stamp is taken before stepping, so frameTimeMs covers stepping and projection. A skipped
    // frame returns early and leaves frameTimeMs unchanged.
    const double stamp = m_pacer.Clock().Now();
    if (!m_state.Step(m_pacer.Interval())) return;
    int w = 0, h = 0;
    // With no readable picture the state still advances, but nothing is drawn and m_framesDrawn
    // stays.
    const uint16_t* picture = viewer::PictureReadable() ? m_host.CurrentImage(&w, &h) : nullptr;
    QImage& frame = m_pacer.FrameImage(m_iViewWidth, m_iViewHeight);
    if (picture && w > 0 && h > 0 && !frame.isNull()) {
        // The row stride is passed in pixels, bytesPerLine / 4, because the frame is written as
        // 32-bit pixels.
        MP_UI_CalcPanoramaView(m_state.yaw, m_state.pitch, m_state.zoom, m_iViewWidth, m_iViewHeight,
                               int32_t(frame.bytesPerLine() / 4), w, h, picture,
                               reinterpret_cast<uint32_t*>(frame.bits()));
        m_pLabel->setPixmap(QPixmap::fromImage(frame));
        ++m_framesDrawn;
    }
    m_pLabel->frameTimeMs = float(m_pacer.Clock().ElapsedMs(stamp));
}

void ZyrPanoramaView::resetClicked() {
    m_state.Reset();
    // Reset turns automatic off, so the button is unchecked to match.
    m_pAutoButton->setChecked(false);
}

void ZyrPanoramaView::mouseVertikalInvertClicked() {
    m_state.invertVertical = m_pVertInvertButton->isChecked();
    // Each toggle writes both flags at once.
    SavePanoramaSettings();
}

void ZyrPanoramaView::mouseHorizontalInvertClicked() {
    m_state.invertHorizontal = m_pHorzInvertButton->isChecked();
    SavePanoramaSettings();
}

void ZyrPanoramaView::autoClicked() { m_state.SetAutomatic(m_pAutoButton->isChecked()); }

void ZyrPanoramaView::exitClicked() { close(); }

void ZyrPanoramaView::wheelZoom(qint32 iDelta) {
    m_state.Wheel(iDelta);
    // Wheel and Drag switch automatic off inside the state; unchecking the button keeps it in
    // step.
    m_pAutoButton->setChecked(false);
}

void ZyrPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY) {
    m_state.Drag(iDeltaX, iDeltaY);
    m_pAutoButton->setChecked(false);
}

void ZyrPanoramaView::showEvent(QShowEvent* event) {
    // Settings are read on every show, so flags changed on disk take effect the next time the
    // viewer opens.
    LoadPanoramaSettings();
    // Calibration frames must not move the view: they draw the same state again.
    const SPanoramaState kept = m_state;
    // Each calibration frame restores the saved state and forces a redraw, so timing the frames
    // does not turn or zoom the view.
    m_pacer.Calibrate([this, kept] {
        m_state = kept;
        m_state.redraw = true;
        calcView();
    });
    // The same restore for the first visible frame after calibration.
    m_state = kept;
    m_state.redraw = true;
    calcView();
    // A timer left from an earlier show without done is deleted before a new one starts, so only
    // one timer drives calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &ZyrPanoramaView::calcView);
    // The tick period is the interval the pacer settled on, and Step uses that same interval as
    // dt.
    m_pTimer->start(int(m_pacer.Interval()));
    ZyrInfoDialog::showEvent(event);
}

void ZyrPanoramaView::done(int r) {
    // Deleting the timer stops frames before the dialog closes; the pointer is cleared so a later
    // show or done does not delete it twice.
    delete m_pTimer;
    m_pTimer = nullptr;
    ZyrInfoDialog::done(r);
}
