#include "mainwindow/SeriesAccess.h"

#include <QFileInfo>

#include <cstring>

#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"
#include "model/FreeImageIO.h"
#include "model/Series.h"

namespace {

// A copy of an RGB48 plane of the series (null for a missing plane or when memory is short).
RgbImagePtr CopyPlane(const uint16_t* pixels, int width, int height, const QString& source) {
    if (!pixels || width <= 0 || height <= 0) return nullptr;
    auto image = std::make_shared<SRgb48Image>();
    try {
        image->pixels.reserve(size_t(width) * size_t(height) * 3);
        MP_AdviseHugePages(image->pixels.data(), image->pixels.capacity() * sizeof(uint16_t));
        image->pixels.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    std::memcpy(image->pixels.data(), pixels, image->pixels.size() * sizeof(uint16_t));
    image->width = width;
    image->height = height;
    image->sourcePath = source;
    return image;
}

}  // namespace

CExposureSeriesAccess::CExposureSeriesAccess() : m_series(std::make_unique<CExposureSeries>()) {}

CExposureSeriesAccess::~CExposureSeriesAccess() = default;

bool CExposureSeriesAccess::CheckPicture(const QString& path, QString* why) const {
    if (FiReadableFormat(path) != FIF_UNKNOWN) return true;
    if (why) {
        // The picture reader's own words say what is wrong with the file.
        int32_t w = 0, h = 0;
        const MP_PictureResult r = MP_ReadPictureSize(path.toLocal8Bit().toStdString(), &w, &h);
        *why = r.ok() || r.message.empty() ? QFileInfo(path).fileName()
                                           : QString::fromStdString(r.message);
    }
    return false;
}

QStringList CExposureSeriesAccess::LoadPictures(const QStringList& paths) {
    std::vector<SLoadItem> items;
    items.reserve(size_t(paths.size()));
    for (const QString& path : paths) {
        SLoadItem item;
        item.path = path;
        items.push_back(item);
    }
    // The series reads, checks, prepares and merges; it reports every refused picture itself.
    m_series->LoadExposures(items);
    for (SLoadItem& item : items)
        if (item.bitmap) {  // nothing should be left, but nothing may leak either
            FreeImage_Unload(item.bitmap);
            item.bitmap = nullptr;
        }
    RefreshMaster();
    return {};
}

void CExposureSeriesAccess::RefreshMaster() {
    CExposure* master = m_series->Master();
    const QString source = master ? master->GetFilePath() : QString();
    // The merged result carries the dark- and flat-frame corrections; before the first merge
    // the master picture itself is the input.
    m_master = CopyPlane(m_series->m_pImage, m_series->m_iWidth, m_series->m_iHeight, source);
    if (!m_master && master)
        m_master = CopyPlane(master->m_pImage, master->m_iWidth, master->m_iHeight, source);
}

int CExposureSeriesAccess::Count() const { return m_series->Count(); }

QString CExposureSeriesAccess::PicturePath(int index) const {
    const CExposure* e = m_series->Exposure(index);
    return e ? e->GetFilePath() : QString();
}
