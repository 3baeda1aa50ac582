// The crop window behind the main window's crop interface: the picture it shows is the window's
// current image (none while a job writes it; the chain's work buffer at its own size), its
// status size that of the series' master.
#pragma once

#include "batch/crop/window/CropWindow.h"
#include "mainwindow/StandIns.h"

class CCropWindowPart : public CCropWindow, public ICropWindow {
public:
    explicit CCropWindowPart(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override { ShowCrop(0); }
    SCropResult ShowCrop(int mode) override { return Show(mode); }
};
