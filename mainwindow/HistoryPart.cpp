#include "mainwindow/HistoryPart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <memory>

#include "mainwindow/MainWindow.h"
#include "mainwindow/export/ResultWriter.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "engine/core/EngineState.h"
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
    // Not kept during batch work or before the history is ready: decided when the entry is asked
    // for, not when the thread gets to it.
    if (MP_UI_GetBatchMode() != 0 || MP_UI_GetHistoryReady() != 1) return;
    ISeriesAccess* access = window.Series();
    auto series = std::make_shared<SHistorySeries>();
    RgbImagePtr image;
    if (access) {
        const CExposureSeries* model = access->ExposureSeries();
        for (int i = 0; i < access->Count(); ++i) {
            const CExposure* e = model ? model->Exposure(i) : nullptr;
            series->pictures.push_back({access->PicturePath(i), e && e->m_bSynthetic});
        }
        if (const CExposure* master = model ? model->Master() : nullptr) {
            series->hasMaster = true;
            series->cameraData = model->GetCameraName(false);
            series->masterWidth = uint32_t(std::max(0, master->m_iWidth));
            series->masterHeight = uint32_t(std::max(0, master->m_iHeight));
        }
        // The image processing works on: the series' result, else its master (both never change
        // once made, so the history's thread reads them while the window goes on).
        image = access->Result();
        if (!image || image->pixels.empty()) image = access->Master();
        if (image && (image->pixels.empty() || image->width < 1 || image->height < 1)) image.reset();
    }
    // The entry's files (index, entry, the picture's rescale and PNG) are written one entry after
    // the other on the history's thread; the view learns of the entry once its files are there
    // and keeps showing the entries it has until then.
    ++g_pendingThumbnails;
    const QString folder = Folder(window);
    const bool withSeries = access != nullptr;
    QPointer<ZyrMainWindow> guard(&window);
    ThumbnailPool().start([image, series, withSeries, folder, projectPath, guard, project] {
        CResultThumbnailWriter writer;
        CHistoryStore store(folder, writer);
        QString entry, thumbnail;
        bool notify = true;
        if (!image) {
            store.AddHistoryEntry(project, projectPath, withSeries ? series.get() : nullptr);
        } else {
            const int n = store.AddHistoryEntryWithoutThumbnail(project, projectPath, series.get());
            notify = n > 0;
            if (n > 0) {
                entry = store.EntryPath(n);
                thumbnail = store.ThumbnailPath(n);
                CHistoryStore::WriteHistoryThumbnail(folder, n, image->pixels.data(), image->width, image->height,
                                                     writer);
            }
        }
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) {
            --g_pendingThumbnails;
            return;
        }
        QMetaObject::invokeMethod(app, [entry, thumbnail, guard, project, notify] {
            --g_pendingThumbnails;
            // A later entry repeating this one may have removed it meanwhile.
            if (!entry.isEmpty() && !QFileInfo::exists(entry)) QFile::remove(thumbnail);
            if (notify && guard)
                if (IHistoryView* view = guard->Parts().historyView) view->NotifyEntryAdded(project);
        }, Qt::QueuedConnection);
    });
}

}  // namespace History
