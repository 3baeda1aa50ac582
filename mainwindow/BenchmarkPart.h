// The main window's benchmark window: frames run through the window's kernel runner as its
// worker jobs (no progress window), run modally from the "benchmark" command.
#pragma once

#include "batch/benchmark/BenchmarkWindow.h"
#include "mainwindow/StandIns.h"

class ZyrMainWindow;

class CBenchmarkPart : public ZyrBenchmarkWindow, public IBenchmarkWindow, public CCallLog {
    Q_OBJECT
public:
    // window: the main window whose runner and jobs serve the frames (null: the CPU runner,
    // frames on the GUI thread).
    CBenchmarkPart(QWidget* parent, ZyrMainWindow* window);
    QWidget* Widget() override { return this; }
    // Recorded as "exec"; the device text is read now: the calculation mode may have changed
    // since the start.
    void Open() override;
};
