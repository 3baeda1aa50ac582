#include "mainwindow/HistoryPart.h"

#include <algorithm>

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

}  // namespace

namespace History {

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
    // once made, so no running job can touch them).
    RgbImagePtr image = access->Result();
    if (!image || image->pixels.empty()) image = access->Master();
    if (image && !image->pixels.empty()) {
        series.image = image->pixels.data();
        series.width = image->width;
        series.height = image->height;
    }
    store.AddHistoryEntry(project, projectPath, &series);
    if (IHistoryView* view = window.Parts().historyView) view->NotifyEntryAdded(project);
}

}  // namespace History
