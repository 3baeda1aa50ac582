// One series tile's work in a batch run or preview, as a plain record the GUI thread fills
// before the work starts: the worker reads nothing else (no widget, no static, no global preview
// flag; the size of the work is the size of the pictures it is given or loads).
//
// The work: the series' pictures (loaded at full size from their files, or the preview-size
// pictures handed over), merged when there are several; then either the fusion to a 32-bit
// float picture (fusion mode) or the denoise: the chosen preset once, or the ISO preset search
// towards the strength's noise target. A run saves the result into the target folder under a
// name no file has yet; a preview hands the picture back.
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "docks/postprocessing/IsoPresets.h"
#include "engine/core/MP_Params.h"
#include "mainwindow/export/ResultWriter.h"
#include "model/ModelServices.h"
#include "pipeline/chain/PostProcessing.h"

// An RGB48 picture, rows top to bottom.
struct SBatchPicture {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;
};

struct SBatchJob {
    int tileIndex = -1;
    QString title;
    QStringList files;                    // the series' files in series order (a run loads them)
    std::vector<SBatchPicture> pictures;  // a preview's pictures (preview size); files unread then
    int masterIndex = -1;                 // the picture flagged as master (-1: none)
    // Target: folder (ends with "/") and extension of the output-format combo.
    QString folder;
    QString extension;
    bool save = true;  // false: a preview, the picture is handed back
    bool fusion = false;
    // Fusion weights: the operator dock's kernel and its parameter record (no kernel: the
    // exposure curve weights).
    QString kernel;
    std::shared_ptr<const MP_Params> parameters;
    // Denoise: the search with the strength, or the preset chain once.
    bool automatic = true;
    int strength = 2;
    std::shared_ptr<const CPostProcessing> preset;
    std::shared_ptr<const std::vector<SIsoPreset>> isoPresets;  // the denoise presets by ISO
    float luminanceWeights[3] = {0.3f, 0.5f, 0.2f};
    // The RAW development window's options as they stood at the start: a camera RAW file is
    // developed at full size, turned upright when "automatische Drehung" is on and scaled by the
    // import size and method, like a RAW file opened in the main window.
    SRawImportOptions raw;
    Export::SWriterOptions writer;
};

// Where a job reports: progress texts (level 0 information, 1 warning, 2 error); the writers
// report on their own.
class IBatchReport {
public:
    virtual ~IBatchReport() = default;
    virtual void Text(const QString& text, int level) = 0;
    virtual Output::ISaveReport& SaveReport() = 0;
};
// Texts to step 11 of the progress window, saves to step 4.
IBatchReport& ProgressBatchReport();

struct SBatchJobResult {
    bool ok = false;        // a run: a file was written; a preview: the picture was made
    QString path;           // the file a run wrote
    QString error;          // why not
    SBatchPicture picture;  // a preview's result
    float sourceNoise = 0.0f;
    float resultNoise = 0.0f;
    int chainRuns = 0;
};

// A camera RAW file of a run at the job's RAW options (developed at full size, turned upright
// when asked, scaled by the import size); false when it cannot be read.
bool LoadRawForJob(const QString& path, const SRawImportOptions& raw, SBatchPicture* out);

// Runs the job on the calling thread (the engine's work buffers are held meanwhile).
SBatchJobResult RunBatchJob(const SBatchJob& job, IBatchReport& report = ProgressBatchReport());
