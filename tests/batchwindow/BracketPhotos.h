// A photograph at 600 x 500 (the batch refuses sides below 500) with its channels times gain:
// three gains make a bracketed series of one scene.
#pragma once

#include <QImage>
#include <QString>

#include <algorithm>

inline QImage BracketPhoto(const QString& path, float gain) {
    QImage image = QImage(path).scaled(600, 500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width() * 3; ++x) row[x] = uchar(std::min(255.0f, float(row[x]) * gain));
    }
    return image;
}
