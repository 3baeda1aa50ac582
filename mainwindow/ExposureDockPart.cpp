/*
 * Connects the exposure-series dock to the main window: the host answers the dock's reads from the
 * window's series and passes its edits on to the processing commands. The dock part registers
 * itself with the series services and keeps its weight preset in project files. Without a series,
 * reads give zero counts, default views and empty pixmaps. While a worker job is busy, pixmaps,
 * exposure-value edits and swaps are skipped, and the dock rebuilds its group boxes once the jobs
 * fall idle.
 */
#include "mainwindow/ExposureDockPart.h"

#include <QSettings>

#include "mainwindow/MainWindow.h"
#include "mainwindow/ProcessingCommands.h"
#include "mainwindow/WorkerJobs.h"
#include "model/Exposure.h"

CExposureSeries* CWindowExposureHost::Series() const {
    // A null window and a window without series access both end in a null series, so every caller
    // has only one "no series" case to handle.
    ISeriesAccess* access = m_window ? m_window->Series() : nullptr;
    return access ? access->ExposureSeries() : nullptr;
}

// No job may run: the pixmap makers use the task pool and the series' buffers.
bool CWindowExposureHost::SeriesIdle() const { return m_window && !m_window->Jobs().IsBusy(); }

int CWindowExposureHost::PictureCount() const {
    const CExposureSeries* series = Series();
    return series ? series->Count() : 0;
}

int CWindowExposureHost::ActiveCount() const {
    const CExposureSeries* series = Series();
    return series ? series->GetActiveExposureCount() : 0;
}

SExposureBoxView CWindowExposureHost::Picture(int index) const {
    SExposureBoxView view;
    const CExposureSeries* series = Series();
    // When Exposure returns null for the index, the caller gets the default-constructed view, not
    // an error.
    if (const CExposure* e = series ? series->Exposure(index) : nullptr) {
        view.fileName = e->GetFileName();
        view.active = e->m_bActive;
        view.master = e->m_bMaster;
        view.synthetic = e->m_bSynthetic;
        view.globalWeight = e->m_fGlobalWeight;
        view.exposureValue = e->m_fExposureValue;
    }
    return view;
}

QPixmap CWindowExposureHost::PicturePixmap(int index, QSize size) {
    CExposureSeries* series = Series();
    // While a job is busy this returns an empty pixmap; the rebuild connected in the constructor
    // asks again once the jobs are idle.
    CExposure* e = series && SeriesIdle() ? series->Exposure(index) : nullptr;
    return e ? e->GetPixmap(size.width(), size.height()) : QPixmap();
}

QPixmap CWindowExposureHost::WeightMapPixmap(int index, QSize size) {
    CExposureSeries* series = Series();
    CExposure* e = series && SeriesIdle() ? series->Exposure(index) : nullptr;
    return e ? e->GetWeightMapPixmap(size.width(), size.height()) : QPixmap();
}

void CWindowExposureHost::ActivateExposure(int index, bool active) { m_window->Commands().activateExposure(index, active); }
void CWindowExposureHost::DeleteExposure(int index) { m_window->Commands().deleteExposure(index); }
void CWindowExposureHost::SyntheticExposure(int index) { m_window->Commands().syntheticExposure(index); }

void CWindowExposureHost::DisplayExposure(int index, bool colour) {
    if (colour) m_window->Commands().displayExposureColour(index);
    else m_window->Commands().displayExposureWeightmap(index);
}

void CWindowExposureHost::GlobalWeightChanged(int index, float weight, bool fromPreset) {
    m_window->Commands().globalWeightChanged(index, weight, fromPreset);
}

void CWindowExposureHost::ExposureValueChanged(int index, float value) {
    CExposureSeries* series = Series();
    CExposure* e = series && SeriesIdle() ? series->Exposure(index) : nullptr;
    // An unchanged value returns early, so no recalculation starts: setting 1.0 on an exposure
    // already at 1.0 does nothing.
    if (!e || e->m_fExposureValue == value) return;
    e->m_fExposureValue = value;
    RecalculateSeries();
}

void CWindowExposureHost::ApplyWeightPreset(int) {
    // The merge reads the dock's index (WeightingIndex) and computes the weights on its worker.
    RecalculateSeries();
}

void CWindowExposureHost::SwapExposures(int i, int j) {
    if (CExposureSeries* series = Series(); series && SeriesIdle()) series->SwapExposures(i, j);
}

void CWindowExposureHost::ActivateAll() {
    // The count and each picture's state are read again on every pass, and the command is sent
    // only for pictures that are still inactive.
    for (int i = 0; i < PictureCount(); ++i)
        if (!Picture(i).active) m_window->Commands().activateExposure(i, true);
}

void CWindowExposureHost::RecalculateSeries() { m_window->Commands().RecalculateSeries(); }

void CWindowExposureHost::CountStatistic(const QString& name) { m_window->AddStatistic(name, 1); }

void CWindowExposureHost::RemoveUnused() { m_window->CheckSeriesSignificance(); }

void CWindowExposureHost::AnalyseSeries() { m_window->AnalyseExposureSeries(); }

void CWindowExposureHost::ShowDeleteRefused(QWidget* parent) {
    ZyrMessageBox box(parent, QMessageBox::Information, ZyrExposureGroupBox::tr("Löschen nicht möglich"),
                      ZyrExposureGroupBox::tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig "
                                              "aktive Bild ist."),
                      QString(), ZyrExposureGroupBox::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

// The parent may not be a main window; then m_window is null, and no busy-state connection is
// made.
CExposureDockPart::CExposureDockPart(const QString& title, QWidget* parent)
    : CWindowExposureHost(qobject_cast<ZyrMainWindow*>(parent)),
      ZyrExposureDockWidget(static_cast<CWindowExposureHost&>(*this), title, parent) {
    SeriesServices::SetExposureDock(this);
    // Pictures skipped while a job ran are made once the jobs are done.
    if (m_window)
        connect(&m_window->Jobs(), &CWorkerJobs::busyChanged, this, [this](bool busy) {
            if (!busy) UpdateGroupBoxes(true);
        });
}

CExposureDockPart::~CExposureDockPart() {
    // The registration is cleared only while it still points at this dock, so a dock registered
    // later keeps its entry.
    if (SeriesServices::ExposureDock() == this) SeriesServices::SetExposureDock(nullptr);
}

void CExposureDockPart::SaveProject(QSettings& settings, const QString&) {
    // The preset index is kept under one fixed key per project file.
    settings.setValue(QStringLiteral("ExposureDock/Preset"), SavePreset());
}

void CExposureDockPart::LoadProject(QSettings& settings, const QString&) {
    // A project saved without the key loads preset index 0.
    LoadPreset(settings.value(QStringLiteral("ExposureDock/Preset"), 0).toInt());
}
