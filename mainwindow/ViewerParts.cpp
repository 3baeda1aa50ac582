/*
 * Hosts the animated viewer dialogs on the main window. CViewerWindowHost implements every host
 * interface the viewers need by forwarding to the window, its series and its settings; most of its
 * window calls check for a null window first. The history command runs through
 * Viewers::HistoryShow. That function refuses in filter mode, counts the opening and pauses the
 * preset previews. It then runs the dialog and loads the chosen entry while CHistoryPause holds
 * history writing off. Each part class inherits the host privately and passes itself to its views/
 * dialog base.
 */
#include "mainwindow/ViewerParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>

#include "app/Progress.h"
#include "app/Style.h"
#include "engine/core/EngineState.h"
#include "mainwindow/ActionIcons.h"
#include "mainwindow/Cursors.h"
#include "mainwindow/HistoryPart.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/Prompts.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "views/HistoryStore.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrHistoryView", text); }

// Sets the history-ready flag and puts it back on when the scope ends, however it ends.
class CHistoryPause {
public:
    // Construction clears the flag and destruction sets it again, so an exception during the load
    // still restores it.
    CHistoryPause() { MP_UI_SetHistoryReady(0); }
    ~CHistoryPause() { MP_UI_SetHistoryReady(1); }
    // Copying is disabled, so the flag is set back exactly once per pause.
    CHistoryPause(const CHistoryPause&) = delete;
    CHistoryPause& operator=(const CHistoryPause&) = delete;
};

CExposureSeries* SeriesOf(ZyrMainWindow* window) {
    ISeriesAccess* access = window ? window->Series() : nullptr;
    return access ? access->ExposureSeries() : nullptr;
}

}  // namespace

namespace Viewers {

void LoadHistoryEntry(IHistoryShowWindow& window, const QString& entry) {
    const CHistoryPause pause;  // the load writes no history entry of its own
    // The entry is an INI file whose IsProject key decides between reopening a project and
    // reloading pictures; a missing key means pictures.
    if (QSettings(entry, QSettings::IniFormat).value(QStringLiteral("IsProject"), false).toBool()) {
        const QString project = CHistoryStore::GetHistoryEntryProjectPath(entry);
        if (!project.isEmpty()) window.OpenProject(project);  // an empty path would ask for a file
        return;
    }
    // An entry without pictures loads nothing (an empty list would ask for files instead).
    const QStringList pictures = CHistoryStore::GetHistoryEntryImagePaths(entry);
    if (!pictures.isEmpty()) window.LoadPictures(pictures);
}

void HistoryShow(IHistoryShowWindow& window, const std::function<QString()>& run) {
    // In filter mode nothing is counted and the previews are left alone.
    if (window.IsFilterMode()) {
        window.RefuseInFilterMode();
        return;
    }
    window.CountHistoryOpened();
    // Previews are stopped before the dialog runs, so they do not compete with it.
    if (window.PresetPreviewsShown()) window.StopPresetPreviews();
    const QString chosen = run();
    // A chosen entry is loaded and the function returns without restarting the previews. Only an
    // empty choice reaches the recalculation below.
    if (!chosen.isEmpty()) {
        LoadHistoryEntry(window, chosen);
        return;
    }
    // The check runs again because the view may have changed while the dialog was open.
    if (window.PresetPreviewsShown()) window.RecalculatePresetPreviews();
}

}  // namespace Viewers

// qobject_cast leaves m_window null for any parent other than the main window.
CViewerWindowHost::CViewerWindowHost(QWidget* parent) : m_window(qobject_cast<ZyrMainWindow*>(parent)) {}

QIcon CViewerWindowHost::Icon(const QString& name) const { return ActionIcon(name); }
QCursor CViewerWindowHost::OpenHandCursor() const { return AppCursor(ECursor::OpenHand); }
QCursor CViewerWindowHost::DragDirectionCursor() const { return AppCursor(ECursor::DragDirection); }

// An empty result means the style has no replacement, which shows as the replaced text still
// equalling the placeholder after trimming.
QString CViewerWindowHost::StyleColour(const QString& placeholder) const {
    const QString value = ActiveStyle().ReplaceStylePlaceholders(placeholder).trimmed();
    return value == placeholder ? QString() : value;
}

bool CViewerWindowHost::IsFilterMode() const { return m_window && m_window->IsFilterMode(); }
void CViewerWindowHost::RefuseInFilterMode() {
    if (m_window) m_window->ShowFilterPluginModeInfo(3);
}
void CViewerWindowHost::CountHistoryOpened() {
    // Increments the usage counter by 1.
    if (m_window) m_window->AddStatistic(QStringLiteral("m_iHistoryBrowserOpened"), 1);
}
bool CViewerWindowHost::PresetPreviewsShown() const {
    // Previews count as shown only when the presets dock exists and the post-processing view
    // action is checked.
    if (!m_window || !m_window->Parts().presetsDock) return false;
    const QAction* view = m_window->Action(QStringLiteral("postProcessingAct"));
    return view && view->isChecked();
}
// There is no null check here; callers test PresetPreviewsShown first, which also confirms the
// window and the dock exist.
void CViewerWindowHost::StopPresetPreviews() { m_window->Parts().presetsDock->StopPreviewCreation(); }
void CViewerWindowHost::RecalculatePresetPreviews() { m_window->Parts().presetsDock->RecalculatePreviews(true); }
void CViewerWindowHost::OpenProject(const QString& path) {
    if (m_window) m_window->m_pProjectPart->OpenProject(path);
}
void CViewerWindowHost::LoadPictures(const QStringList& paths) {
    if (m_window) m_window->loadExposureLatitude(paths, true);
}

QString CViewerWindowHost::HistoryFolder() const { return m_window ? History::Folder(*m_window) : QString(); }

void CViewerWindowHost::CreateHistoryLists(QStringList* projects, QStringList* images) {
    if (!m_window) return;
    // The writer is declared before the temporary store, so it outlives the store's use in this
    // call.
    CPngThumbnailWriter writer;
    CHistoryStore(HistoryFolder(), writer).CreateHistoryLists(projects, images, true, true);
}

bool CViewerWindowHost::ConfirmClear(QWidget*) {
    const IProgressOptions* options = ProgressOptions();
    // With security queries off, clearing goes ahead without asking; without any options, the
    // question is asked.
    if (options && !options->SecurityQueriesShown()) return true;
    // Without a window, nothing can be asked, so clearing is refused.
    if (!m_window) return false;
    return m_window->m_prompts->Ask(IPrompts::eQuestion, Tr("History löschen?"),
                                    Tr("Wollen Sie alle History Einträge endgültig löschen?"), {Tr("Ja"), Tr("Nein")},
                                    0) == 0;
}

void CViewerWindowHost::ClearHistory() {
    if (!m_window) return;
    CPngThumbnailWriter writer;
    CHistoryStore(HistoryFolder(), writer).ClearHistory();
}

const uint16_t* CViewerWindowHost::CurrentImage(int* width, int* height) {
    if (!m_window) return nullptr;
    // Both sizes are written only when the window exists; otherwise they keep their incoming
    // values.
    const SImageRef image = m_window->GetCurrentImage();
    *width = image.width;
    *height = image.height;
    return image.pixels;
}

QString CViewerWindowHost::ProgramFolder() const { return m_window ? m_window->GetProgramHomePath() : QString(); }

int CViewerWindowHost::ExposureCount() const {
    const CExposureSeries* series = SeriesOf(m_window);
    // Zero without an exposure series.
    return series ? series->Count() : 0;
}
int CViewerWindowHost::Width() const {
    const CExposureSeries* series = SeriesOf(m_window);
    // The first exposure's current size stands for the whole series; zero when there is none.
    const CExposure* first = series ? series->Exposure(0) : nullptr;
    return first ? first->CurrentWidth() : 0;
}
int CViewerWindowHost::Height() const {
    const CExposureSeries* series = SeriesOf(m_window);
    const CExposure* first = series ? series->Exposure(0) : nullptr;
    return first ? first->CurrentHeight() : 0;
}
const uint16_t* CViewerWindowHost::Image(int index) const {
    const CExposureSeries* series = SeriesOf(m_window);
    return series ? series->GetExposureImage(index) : nullptr;
}
const uint16_t* CViewerWindowHost::Map(int index) const {
    const CExposureSeries* series = SeriesOf(m_window);
    return series ? series->GetWeightMap(index) : nullptr;
}
const int16_t* CViewerWindowHost::DetailMap(int index) const {
    const CExposureSeries* series = SeriesOf(m_window);
    return series ? series->GetAdjustmentMap(index) : nullptr;
}
QString CViewerWindowHost::FileName(int index) const {
    const CExposureSeries* series = SeriesOf(m_window);
    return series ? series->GetExposureFileName(index) : QString();
}

// The host base is built first, so m_window is set before the view stores the host reference.
CHistoryViewPart::CHistoryViewPart(QWidget* parent)
    : CViewerWindowHost(parent), ZyrHistoryView(static_cast<IHistoryViewHost&>(*this), parent) {}

void CHistoryViewPart::Open() {
    // The lambda shows the dialog modally and then answers the entry chosen in it.
    Viewers::HistoryShow(*this, [this] {
        exec();
        return GetChosenEntry();
    });
}

CPanoramaViewPart::CPanoramaViewPart(QWidget* parent)
    : CViewerWindowHost(parent), ZyrPanoramaView(static_cast<IPanoramaHost&>(*this), parent) {}

void CPanoramaViewPart::Open() {
    // Same preview pause as for the history, but nothing is loaded afterwards.
    if (PresetPreviewsShown()) StopPresetPreviews();
    exec();
    if (PresetPreviewsShown()) RecalculatePresetPreviews();
}

CAlgorithmBrowserPart::CAlgorithmBrowserPart(QWidget* parent)
    : CViewerWindowHost(parent), ZyrAlgorithmBrowser(static_cast<IViewerLook&>(static_cast<IPanoramaHost&>(*this)), parent) {}

CSequencePlayerPart::CSequencePlayerPart(QWidget* parent)
    : CViewerWindowHost(parent), CSequencePlayer(static_cast<ISequenceSource&>(*this), parent) {}
