// The program-wide options: one plain record, its defaults and the options.ini file that
// persists it. The options window edits a copy of the record; every other part reads the
// options through the readers in OptionsReaders.h, never from the file.
#pragma once

#include <QString>
#include <array>

namespace Options {

constexpr int kEditorSlots = 12;
constexpr int kDefaultFolders = 5;  // 0 projects, 1 series, 2 single images, 3 results, 4 presets

struct SProgramOptions {
    // "paths"
    std::array<QString, kDefaultFolders> folders;
    // "external"
    bool useOriginalPath = true;
    int saveFormat = 2;  // 0 ".tif", 1 ".jpg", 2 ".tiff"
    std::array<QString, kEditorSlots> editorPaths;
    std::array<QString, kEditorSlots> editorNames;
    int editorIndex = 0;  // 0..11
    QString exportPrefix;
    QString exportSuffix = QStringLiteral("QUIETRA");
    // "gamma"
    double gamma = 2.2;  // 0.1..9.9
    bool gammaView = false;
    // "OpenCL": the user's choice; it only takes effect while an OpenCL device is usable.
    bool openClActivated = true;
    // "compression"
    int compressionLevel = 1;  // slider 0..5
    bool multithreadCompression = true;
    bool undoSave = true;
    int undoAmountIndex = 5;  // 0..5
    double undoSafetyGB = 1.0;
    // "ToolTips", "ProgressBar"
    bool toolTips = true;
    int progressIndex = 3;  // 0 never, 1 after 1/2 s, 2 after 1 s, 3 always
    // "fileformat"
    int jpegQuality = 95;  // slider 10..100
    bool jpegProgressive = false;
    bool jpegOptimize = false;
    int tifCompression = 0;  // 0..3
    int pngCompression = 2;  // 0..3
    bool pngInterlace = false;
    // "automatics", in the file's order
    int autoFirstImage = 1;  // 0..1
    bool resetGrainEngine = true;
    bool autoDenoise = true;
    bool denoiseQualityReset = true;
    bool securityQueries = true;
    bool infoBoxes = true;
    bool autoUndoRaw = false;
    bool autoUndoZyrpaint = false;
    bool autoUndoStencil = false;
    bool autoUndoSelectivePaint = false;
    bool autoUndoColorModule = false;
    bool rawDevOnImport = true;
    bool cropWindowOnSave = true;
    bool batchRecursive = false;
    bool batchAutoLoad = false;
    bool batchAutoAddExtension = true;
    // "online": the server asked for versions, news and usage (empty: no request at all) and
    // the user's consent to the usage request. Written only when set, so a fresh file keeps its
    // 66 keys.
    QString onlineServer;
    bool usageStatistics = false;

    bool operator==(const SProgramOptions&) const = default;
};

// The size of the drive that holds the per-user folder in whole gigabytes (0 when unknown).
int DriveSizeGB(const QString& folder);

// The defaults; the minimum free space is a tenth of the drive size when the size is positive,
// else 1. Editor names are the translated defaults.
SProgramOptions DefaultOptions(int driveSizeGB);

// The default names of the twelve editor slots (translated).
QString DefaultEditorName(int slot);
// Slots 1, 2 and 3 keep their names.
bool EditorRenamable(int slot);
// Maximum number of undo points for an index 0..5 (5: unlimited, 134217727).
int UndoAmount(int index);
// ".tif", ".jpg" or ".tiff".
QString ExportExtension(int saveFormat);

// The per-user file: $HOME/Quietra/options.ini.
QString OptionsFilePath();

// Reads the file over `options` (the current state): keys missing from the file keep the
// current value except where the rules say otherwise (slot 0's path, the folders, the gamma
// view, the progress index and three automatic switches). Values out of range and NaN read
// as the default. False when the file does not exist or cannot be read (options unchanged).
bool ReadOptionsFile(const QString& path, SProgramOptions& options, int driveSizeGB);

// Rewrites the whole file with exactly the 66 keys (through a temporary file and a rename).
// False when the file cannot be written; the old file is then left as it was.
bool WriteOptionsFile(const QString& path, const SProgramOptions& options);

// Every character of an export prefix or suffix outside A-Z, a-z, 0-9 and "-+()_ #" becomes "_".
QString CleanExportName(const QString& text);
// "-> <b>" + prefix_ + Dateiname + _suffix + extension + "</b>".
QString ExportExample(const SProgramOptions& options);
// True when `path` names the running program itself (canonical paths equal).
bool IsProgramItself(const QString& path, const QString& programPath);
// Cleans prefix and suffix and empties editor paths that name the program itself; true when
// a path was emptied (the caller warns once).
bool SanitizeOptions(SProgramOptions& options, const QString& programPath);

// The engine values pushed at apply: gamma, calculation force mode, compression level,
// undo saving. The default sink calls the engine.
class IEngineOptions {
public:
    virtual ~IEngineOptions() = default;
    virtual void SetGamma(float gamma) = 0;
    virtual void SetCalcForceMode(int mode) = 0;
    virtual void SetCompressionLevel(int level) = 0;
    virtual void SetUndoSave(int on) = 0;
};
class CEngineOptions : public IEngineOptions {
public:
    void SetGamma(float gamma) override;
    void SetCalcForceMode(int mode) override;
    void SetCompressionLevel(int level) override;
    void SetUndoSave(int on) override;
};
// OpenCL is used exactly when a device is usable and the user has not switched it off;
// otherwise CPU-only calculation is forced.
void PushEngineOptions(const SProgramOptions& options, bool openClUsable, IEngineOptions& engine);

}  // namespace Options
