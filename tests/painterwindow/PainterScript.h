// Shared by the painter window's tests and demos: mouse events sent straight to a widget (event
// positions, no global cursor) and a picture file as the window's two RGB48 pictures.
#pragma once

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QString>
#include <vector>

#include "painter/window/SelectivePainter.h"

inline void SePaSend(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint pos,
                     Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent e(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A picture (scaled to `size` when given) as the chain's result; the series picture equals it.
struct SSePaDemoPicture {
    int width = 0, height = 0;
    std::vector<uint16_t> result, series;

    bool Load(const QString& path, QSize size = QSize()) {
        QImage picture(path);
        if (picture.isNull()) return false;
        if (size.isValid()) picture = picture.scaled(size);
        picture = picture.convertToFormat(QImage::Format_RGBX64);
        width = picture.width(), height = picture.height();
        result.resize(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y) {
            const quint16* line = reinterpret_cast<const quint16*>(picture.constScanLine(y));
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) result[(size_t(y) * width + x) * 3 + c] = line[x * 4 + c];
        }
        series = result;
        return true;
    }
    SSePa_WindowServices Services() {
        SSePa_WindowServices s;
        s.resultImage = [this] { return SSePa_HostImage{result.data(), width, height}; };
        s.seriesImage = [this] { return SSePa_HostImage{series.data(), width, height}; };
        return s;
    }
};
