#include "mainwindow/HistoryPart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

#include "mainwindow/MainWindow.h"
#include "mainwindow/export/ResultWriter.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "views/HistoryStore.h"

namespace {

// Thumbnails go through the result writer (".pn8": an 8-bit PNG under ".png"), silently.
class CResultThumbnailWriter : public IHistoryThumbnailWriter {
public:
    bool WriteThumbnail(const QString& pn8Path, const uint16_t* rgb48, int width, int height) override {
        class CSilent : public Output::ISaveReport {
        public:
            void Message(int, const QString&, int, float) override {}
            void Text(int, const QString&, int) override {}
        } silent;
        Export::SResultPicture picture;
        picture.pixels = rgb48;
        picture.width = width;
        picture.height = height;
        return Export::SaveImageToFile(pn8Path, picture, 100, Export::SWriterOptions(), nullptr, QString(), silent) ==
               Export::EWriteStatus::Ok;
    }
};

// Thumbnails are made one after the other on a thread of their own; the count of those whose
// hand-over to the GUI thread is still due.
QThreadPool& ThumbnailPool() {
    static QThreadPool pool;
    static const bool once = (pool.setMaxThreadCount(1), true);
    (void)once;
    return pool;
}
std::atomic<int> g_pendingThumbnails{0};

}  // namespace

namespace History {

bool ThumbnailsPending() { return g_pendingThumbnails.load() > 0; }

void WaitForThumbnails() {
    ThumbnailPool().waitForDone();
    QCoreApplication::sendPostedEvents(QCoreApplication::instance());
}

QString Folder(const ZyrMainWindow& window) { return window.GetProgramHomePath() + QStringLiteral("History/"); }

void AddEntry(ZyrMainWindow& window, bool project, const QString& projectPath) {
    CResultThumbnailWriter writer;
    CHistoryStore store(Folder(window), writer);
    ISeriesAccess* access = window.Series();
    if (!access) {
        store.AddHistoryEntry(project, projectPath, nullptr);
        if (IHistoryView* view = window.Parts().historyView) view->NotifyEntryAdded(project);
        return;
    }
    SHistorySeries series;
    const CExposureSeries* model = access->ExposureSeries();
    for (int i = 0; i < access->Count(); ++i) {
        const CExposure* e = model ? model->Exposure(i) : nullptr;
        series.pictures.push_back({access->PicturePath(i), e && e->m_bSynthetic});
    }
    if (const CExposure* master = model ? model->Master() : nullptr) {
        series.hasMaster = true;
        series.cameraData = model->GetCameraName(false);
        series.masterWidth = uint32_t(std::max(0, master->m_iWidth));
        series.masterHeight = uint32_t(std::max(0, master->m_iHeight));
    }
    // The image processing works on: the series' result, else its master (both never change
    // once made, so the thumbnail's thread reads them while the window goes on).
    RgbImagePtr image = access->Result();
    if (!image || image->pixels.empty()) image = access->Master();
    if (!image || image->pixels.empty() || image->width < 1 || image->height < 1) {
        store.AddHistoryEntry(project, projectPath, &series);
        if (IHistoryView* view = window.Parts().historyView) view->NotifyEntryAdded(project);
        return;
    }
    const int n = store.AddHistoryEntryWithoutThumbnail(project, projectPath, &series);
    if (n <= 0) return;
    // The rescale of the picture and the PNG go to the thumbnail thread; the view learns of the
    // entry once its thumbnail is there and keeps showing the entries it has until then.
    ++g_pendingThumbnails;
    const QString folder = Folder(window);
    const QString entry = store.EntryPath(n), thumbnail = store.ThumbnailPath(n);
    QPointer<ZyrMainWindow> guard(&window);
    ThumbnailPool().start([image, folder, n, entry, thumbnail, guard, project] {
        CResultThumbnailWriter writer;
        CHistoryStore::WriteHistoryThumbnail(folder, n, image->pixels.data(), image->width, image->height, writer);
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) {
            --g_pendingThumbnails;
            return;
        }
        QMetaObject::invokeMethod(app, [entry, thumbnail, guard, project] {
            --g_pendingThumbnails;
            // A later entry repeating this one may have removed it meanwhile.
            if (!QFileInfo::exists(entry)) QFile::remove(thumbnail);
            if (guard)
                if (IHistoryView* view = guard->Parts().historyView) view->NotifyEntryAdded(project);
        }, Qt::QueuedConnection);
    });
}

}  // namespace History
