/*
 * Adapts the exposure series to the window. It loads pictures into the series, copies the series'
 * merged or master plane into an RGB48 image of its own, reports the count and paths of the
 * pictures, and turns picture-reader results into translated messages. Load hands the paths to the
 * series and frees any bitmaps left in the items. It then refreshes the master copy, which
 * MasterFromSeries builds with CopyPlane.
 */
#include "mainwindow/SeriesAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>

#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"
#include "model/FreeImageIO.h"
#include "model/Series.h"

namespace {

// A copy of an RGB48 plane of the series (null for a missing plane or when memory is short).
RgbImagePtr CopyPlane(const uint16_t* pixels, int width, int height, const QString& source) {
    // A null plane or a zero or negative size yields null, so callers can try another plane.
    if (!pixels || width <= 0 || height <= 0) return nullptr;
    auto image = std::make_shared<SRgb48Image>();
    try {
        // The buffer is reserved first so its whole range can go to MP_AdviseHugePages before
        // resize fills it. For 1200×800 that is 2,880,000 values, or 5,760,000 bytes.
        image->pixels.reserve(size_t(width) * size_t(height) * 3);
        MP_AdviseHugePages(image->pixels.data(), image->pixels.capacity() * sizeof(uint16_t));
        image->pixels.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // The source must hold at least width × height × 3 values, since exactly that many are copied.
    std::memcpy(image->pixels.data(), pixels, image->pixels.size() * sizeof(uint16_t));
    image->width = width;
    image->height = height;
    image->sourcePath = source;
    return image;
}

QString TrAccess(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

}  // namespace

// Ok gives an empty text. A status outside the listed cases falls through to the reader's own
// message.
QString PictureProblemText(const MP_PictureResult& result, const QString& path) {
    const QString name = QDir::toNativeSeparators(path);
    switch (result.status) {
        case MP_PictureStatus::Ok: return QString();
        case MP_PictureStatus::NotFound: return TrAccess("„%1“ wurde nicht gefunden.").arg(name);
        case MP_PictureStatus::UnknownFormat: return TrAccess("„%1“ ist keine Bilddatei.").arg(name);
        case MP_PictureStatus::TooLarge: return TrAccess("„%1“ ist zu groß.").arg(name);
        case MP_PictureStatus::Damaged: return TrAccess("Die Bilddatei „%1“ ist beschädigt.").arg(name);
        case MP_PictureStatus::DecodeFailed:
        case MP_PictureStatus::UnsupportedPixels:
            return TrAccess("„%1“ kann nicht gelesen werden.").arg(name);
        case MP_PictureStatus::OutOfMemory:
            return TrAccess("Es steht nicht genug Arbeitsspeicher zur Verfügung.");
        case MP_PictureStatus::UnsupportedFormat:
            return TrAccess("In diesem Dateiformat kann „%1“ nicht gespeichert werden.").arg(name);
        case MP_PictureStatus::SameAsSource:
            return TrAccess("„%1“ ist eines der geladenen Bilder und wird nicht überschrieben.").arg(name);
        case MP_PictureStatus::WriteFailed: return TrAccess("„%1“ konnte nicht geschrieben werden.").arg(name);
        case MP_PictureStatus::InvalidImage: return TrAccess("Es gibt kein Bild zum Speichern.");
        case MP_PictureStatus::Stopped: return TrAccess("Das Laden von „%1“ wurde abgebrochen.").arg(name);
    }
    return QString::fromStdString(result.message);
}

CExposureSeriesAccess::CExposureSeriesAccess() : m_series(std::make_unique<CExposureSeries>()) {}

CExposureSeriesAccess::~CExposureSeriesAccess() = default;

bool CExposureSeriesAccess::CheckPicture(const QString& path, QString* why) const {
    // A format the reader recognises passes at once, and why is left untouched.
    if (FiReadableFormat(path) != FIF_UNKNOWN) return true;
    if (why) {
        // The picture reader's own words say what is wrong with the file.
        int32_t w = 0, h = 0;
        // The size is read only to learn the reader's status. If that read succeeds anyway, why
        // receives just the file name. The problem text names the file rather than its full path.
        const MP_PictureResult r = MP_ReadPictureSize(path.toLocal8Bit().toStdString(), &w, &h);
        *why = r.ok() ? QFileInfo(path).fileName() : PictureProblemText(r, QFileInfo(path).fileName());
    }
    return false;
}

QStringList CExposureSeriesAccess::LoadPictures(const QStringList& paths) { return Load(paths, nullptr); }

QStringList CExposureSeriesAccess::LoadPictures(const QStringList& paths, const SCorrectionFrameSettings& frames) {
    return Load(paths, &frames);
}

// Each item carries only its path; the series fills in the rest.
QStringList CExposureSeriesAccess::Load(const QStringList& paths, const SCorrectionFrameSettings* frames) {
    std::vector<SLoadItem> items;
    items.reserve(size_t(paths.size()));
    for (const QString& path : paths) {
        SLoadItem item;
        item.path = path;
        items.push_back(item);
    }
    // The series reads, checks, prepares and merges; it reports every refused picture itself.
    m_series->LoadExposures(items, frames);
    // A bitmap still attached after loading is unloaded and its pointer cleared, so no item keeps
    // a freed handle.
    for (SLoadItem& item : items)
        if (item.bitmap) {  // nothing should be left, but nothing may leak either
            FreeImage_Unload(item.bitmap);
            item.bitmap = nullptr;
        }
    RefreshMaster();
    // The answer is always an empty list, because the series reports refused pictures itself.
    return {};
}

RgbImagePtr CExposureSeriesAccess::MasterFromSeries() const {
    CExposure* master = m_series->Master();
    const QString source = master ? master->GetFilePath() : QString();
    // The merged result carries the dark- and flat-frame corrections; before the first merge
    // the master picture itself is the input.
    RgbImagePtr copy = CopyPlane(m_series->m_pImage, m_series->m_iWidth, m_series->m_iHeight, source);
    // The master picture is used when the merged plane is missing or its copy failed; when both
    // fail the result is null.
    if (!copy && master) copy = CopyPlane(master->m_pImage, master->m_iWidth, master->m_iHeight, source);
    return copy;
}

int CExposureSeriesAccess::Count() const { return m_series->Count(); }

QString CExposureSeriesAccess::PicturePath(int index) const {
    // A null exposure gives an empty path.
    const CExposure* e = m_series->Exposure(index);
    return e ? e->GetFilePath() : QString();
}
