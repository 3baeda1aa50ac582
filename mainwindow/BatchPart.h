// The batch window inside the main window: the finished window behind IBatchWindow, and the
// procedure of the three batch slots (batch processing, its 32-bit fusion variant and the
// image-data browser): refuse in filter mode, run the window modally and load the series it
// hands back as a new project (the load asks about saving the loaded one).
#pragma once

#include "batch/window/BatchWindow.h"
#include "mainwindow/StandIns.h"

class QListWidget;
class ZyrMainWindow;

class CBatchWindowPart : public CBatchWindow, public IBatchWindow {
public:
    CBatchWindowPart(QWidget* parent, const QString& homePath);
    QWidget* Widget() override { return this; }
    void Open() override { RunModal(false, false, QString()); }
    QStringList RunModal(bool browserMode, bool fusionMode, const QString& folder) override;
};

class CBatchPart {
public:
    // browserMode: "Bilddaten-Browser..."; fusionMode: the 32-bit fusion batch; folder: a folder
    // dropped on the main window (the browser opens on it).
    static void Run(ZyrMainWindow& w, bool browserMode, bool fusionMode, const QString& folder = QString());
    // What a batch run takes from the window, read on the GUI thread: the presets dock's presets
    // in list order (chains copied), and the luminance weights and writer options for a job.
    static std::vector<SBatchWindowHost::SPreset> Presets(ZyrMainWindow& w);
    static void FillJob(ZyrMainWindow& w, SBatchJob& job);
    // The operator dock's operator list (null without the dock) and the RAW development window.
    static QListWidget* OperatorList(ZyrMainWindow& w);
    static void OpenRawDevelopment(ZyrMainWindow& w);
};
