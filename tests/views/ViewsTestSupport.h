// Shared pieces of the preview and dock tests: the application object (offscreen, style and
// engine ready), a fake main window for the preview, a fake magnifier view and pick mode.
#pragma once

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <vector>

#include "views/ViewHosts.h"

QApplication* ViewsApplication();

class CFakePreviewHost : public IPreviewHost {
public:
    std::optional<SPreviewSeries> series;
    QPixmap source, result;
    int outOfDate = 0;
    QStringList commands;  // "name(on)" in order

    std::optional<SPreviewSeries> CurrentSeries() const override { return series; }
    QPixmap CreateSourcePixmap() override { return source; }
    QPixmap CreateResultPixmap() override { return result; }
    void ResultOutOfDate() override { ++outOfDate; }
    void PreviewCommand(EPreviewCommand command, bool on) override;
};

class CFakeRadar : public IRadarView {
public:
    std::vector<QPointF> calls;
    void UpdateRadar(float x, float y) override { calls.emplace_back(x, y); }
};

class CFakePickMode : public IPickMode {
public:
    int mode = -1;
    int PickMode() const override { return mode; }
};

// A pixmap whose every pixel tells its position: red = x, green = y, blue = 7.
QPixmap PositionPixmap(int width, int height);
