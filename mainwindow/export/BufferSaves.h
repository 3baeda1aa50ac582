// Saving an image buffer that is not the result picture: a grey mask, the series' depth map
// and a user texture of the engine's texture table. Each asks for a file (the same dialog
// shape: four filters, the remembered folder or the results folder), widens its buffer to RGB48
// and writes it through the result writer, so the chosen ending decides format and depth.
// GUI thread; the writer runs on it.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "mainwindow/export/ResultWriter.h"

namespace Export {

struct SBufferSaveContext {
    QString homePath;       // the per-user program folder of lastsaveformat.ini
    QString resultsFolder;  // the options' results folder; empty: the remembered folder
    QString baseName;       // the series' combined file name (or the translated "MyImage")
    QString sourcePath;     // the plug-in hand-over folder (masks start there when set)
    // The save dialog: caption, preset path, filter list, preselected filter; empty: cancelled.
    std::function<QString(const QString&, const QString&, const QString&, const QString&)> askFile;
    SWriterOptions options;
};

// The dialog's filter list, common to the three saves.
QString BufferSaveFilter();

// Mask (grey16, width x height values): "Maske speichern", default name base + "_mask". No
// master file. Returns the writer's status (Ok also when cancelled: nothing to report).
EWriteStatus SaveMask(const SBufferSaveContext& context, int width, int height, const uint16_t* values,
                      Output::ISaveReport& report = Output::ProgressSaveReport());
// Depth map: "Tiefenkarte speichern", base + "_depthmap"; a missing depth map is told on the
// report ("Keine Tiefenkarte vorhanden.") and writes nothing.
EWriteStatus SaveDepthMap(const SBufferSaveContext& context, int width, int height, const uint16_t* values,
                          Output::ISaveReport& report = Output::ProgressSaveReport());
// Texture slot textureId (800..863, 8-bit RGB): 0, -8 (no file chosen) or -10 (id outside the
// user slots). A non-empty path skips the dialog. Write failures go to the report.
int SaveTextureAsImage(const SBufferSaveContext& context, const QString& path, int textureId,
                       Output::ISaveReport& report);

}  // namespace Export
