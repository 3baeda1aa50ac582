#include "mainwindow/SeriesAccess.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/imaging/PictureFile.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

std::string LocalPath(const QString& path) { return path.toLocal8Bit().toStdString(); }

}  // namespace

bool CPictureSeries::CheckPicture(const QString& path, QString* why) const {
    int32_t w = 0, h = 0;
    const MP_PictureResult r = MP_ReadPictureSize(LocalPath(path), &w, &h);
    if (!r.ok() && why) *why = QString::fromStdString(r.message);
    return r.ok();
}

SReadPicture CPictureSeries::ReadPicture(const QString& path) const {
    SReadPicture out;
    out.path = path;
    MP_Picture picture;
    const MP_PictureResult r = MP_LoadPicture(LocalPath(path), picture);
    if (!r.ok()) {
        out.error = QString::fromStdString(r.message);
        return out;
    }
    auto image = std::make_shared<SRgb48Image>();
    image->width = picture.width;
    image->height = picture.height;
    image->pixels = std::move(picture.pixels);
    image->sourcePath = path;
    out.image = std::move(image);
    return out;
}

QStringList CPictureSeries::AddPictures(const std::vector<SReadPicture>& pictures) {
    QStringList refused;
    for (const SReadPicture& p : pictures) {
        const QString name = QFileInfo(p.path).fileName();
        if (!p.image) {
            refused << name + ": " + p.error;
        } else if (int(m_pictures.size()) >= kMaxPictures) {
            refused << name + ": " +
                           Tr("Es können maximal %1 Bilder geladen werden.").arg(kMaxPictures);
        } else if (!m_pictures.empty() && (p.image->width != m_pictures.front().image->width ||
                                           p.image->height != m_pictures.front().image->height)) {
            refused << name + ": " + Tr("Die Bildgröße passt nicht zum ersten Bild.");
        } else {
            m_pictures.push_back(p);
        }
    }
    return refused;
}

QString CPictureSeries::PicturePath(int index) const {
    return index >= 0 && index < int(m_pictures.size()) ? m_pictures[index].path : QString();
}

RgbImagePtr CPictureSeries::Master() const {
    return m_pictures.empty() ? nullptr : m_pictures.front().image;
}
