// Frame stacking: many frames of one scene become one picture (a master bias, dark or flat
// frame, or a stacked light frame). Everything here works on plain records, so the job runs
// the same from the wizard, a test or the command line. The per-pixel work is the engine's
// (engine/merge FrameStack, Align, BrightnessMatch); pictures are read through the one picture
// load (engine/imaging/PictureFile.h).
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace stacking {

// Frame kinds: the number is the kind code used throughout.
enum EKind { eBias = 1, eDark = 2, eFlat = 3, eLight = 4, eLightCalibrated = 5 };
inline bool IsLightKind(int kind) { return kind == eLight || kind == eLightCalibrated; }

constexpr size_t kMaxFiles = 30000;  // keeps every 32-bit sum of 16-bit samples from overflowing
constexpr int kStripeRows = 512;     // stripe height of the outlier rejection at most

// An RGB48 frame (rows top to bottom); empty when missing.
struct SFrame {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> pixels;
    bool Empty() const { return pixels.empty(); }
    bool Fits(int32_t w, int32_t h) const { return !Empty() && width == w && height == h; }
};

// Rescale filters for the resolution increase (FreeImage's codes): Catmull-Rom for landscapes,
// people and bokeh motifs (threshold-bitmap size 4 or 6), bilinear for a starry sky.
constexpr int kFilterBilinear = 2;
constexpr int kFilterCatmullRom = 4;
int RescaleFilterFor(int mtbSize);

// Loads a picture as RGB48 the way the program opens pictures (LoadImageToFiBitmap), turned
// upright by its EXIF orientation, then enlarged by the factor with the filter when the factor is
// above 1 (a failed enlargement keeps the picture's own size). previewLuminance (may be null)
// receives the mean luminance of a RAW file's embedded preview, -1 when none was measured.
// False when it does not load.
bool LoadStackFrame(const QString& path, float factor, int filter, SFrame& out,
                    float* previewLuminance = nullptr);

// The camera-display adaptation's target exposure for a picture of mean luminance `picture`
// whose camera preview had `preview`: 0.5 leaves it unchanged.
float CameraDisplayTarget(float preview, float picture);

// What the wizard collected; lives for one run.
struct SStackingChoices {
    int kind = eLight;
    int alignMode = 1;           // 1 rotation, 2 shift
    int mtbSize = 4;             // 2 starry sky, 4 landscapes and people, 6 bokeh
    float factor = 1.0f;         // resolution factor 1 or 2
    int rescaleFilter = kFilterBilinear;  // filter of the factor (RescaleFilterFor)
    QStringList files;           // picture paths
    SFrame bias, dark, flat;     // masters (kind 5), each optional
    int darkThreshold = 1024;    // 1024, 1433 or 3072
    int outlierMethod = 0;       // 0 none, 1 median, 2 sigma clipping, 3 non-linear adjustment
    // Alignment controls of the RAW import options (relative slider values 0..1, interpolation
    // kind 0..6, quality preset 0..4).
    float searchRadius = 0.5f;
    float precision = 0.5f;
    int interpolation = 2;
    int alignQuality = 1;
    bool cameraDisplayMatch = false;  // "Kameradislay Anpassung" of the RAW import options
    QString tempFolder;          // where the private stripe folder is made
};

// The memory and disk figures the estimate works with (the engine's, or injected by tests).
struct SStackingBudget {
    double availableMB = 1400.0;
    double freeDiskGB = -1.0;    // below 0: unknown, no disk check
};
SStackingBudget EngineBudget(const QString& tempFolder);

struct SStackingEstimate {
    bool known = false;          // the first file's header was read
    int32_t width = 0, height = 0;  // scaled by the factor
    double megabytes = 0.0;      // one RGB48 picture
    double neededRamMB = 0.0;
    double neededDiskGB = 0.0;   // M * n / 1024 + 2
    int fitPictures = 0;
    bool diskShort = false;      // outlier rejection wanted and not enough free space
};
SStackingEstimate EstimateStacking(const SStackingChoices& choices, const SStackingBudget& budget);

// Rows per stripe file: as many as the budget holds for n stripe buffers, 1..512.
int StripeRowsFor(size_t pictures, int32_t width, double availableMB);

// Outlier rejection's kappa for `read` stripe files.
float StackingKappa(int method, int read);

// Flat measure and the brightness question's verdict.
struct SFlatMeasure {
    float L = 0, R = 0, G = 0, B = 0;  // 0..1
    float black = 0, white = 0;        // shares of pixels with a channel < 256 / >= 65280
};
SFlatMeasure MeasureFlat(const SFrame& flat);
struct SFlatVerdict {
    QString text;          // German source text: the verdict, then the clipping note when clipped
    const char* verdict = "";  // the verdict alone and the note, each a key of the main window's context
    const char* note = "";
    bool suggestAdjust = false;
};
SFlatVerdict FlatVerdict(const SFlatMeasure& m);
void CorrectFlatBrightness(SFrame& flat, const SFlatMeasure& m);

// Master preparation: bias off the dark and the flat, then the dark off the flat.
void PrepareMasters(SStackingChoices& choices);

// Output naming and formats.
QString ProposedStackName(const QString& referencePath, int stacked, int kind,
                          const std::function<QString(const char*)>& tr);
int StackFormatFromName(const QString& fileName);  // 0..9, -1 when none matches
int ValidStackFormat(int stored);                  // outside 0..9: 2
extern const char* const kStackFormatFilters[10];

// The progress window as the job sees it (any thread).
class IStackingProgress {
public:
    virtual ~IStackingProgress() = default;
    virtual void Title(const QString& text) = 0;
    virtual void Value(float fraction) = 0;
    virtual void Error(const QString& text) = 0;
};

struct SStackingResult {
    bool ok = false;
    QString message;             // why there is no result
    int32_t width = 0, height = 0;
    int stacked = 0;             // N
    QString referencePath;
    std::vector<uint16_t> rgb48;
    std::vector<float> floats;   // 1.0 is full scale
    int64_t rejected[3] = {0, 0, 0};
    int flipped = 0;             // pictures turned by 180 degrees
};

// The calculation. Engine settings it changes (luminance weights, log switch, alignment
// quality and interpolation table) are set under the engine lock and restored on every path.
class StackingJob {
public:
    StackingJob(SStackingChoices choices, SStackingBudget budget = SStackingBudget{});
    SStackingResult Run(IStackingProgress* progress = nullptr);
    // Title text with the translated base (context "ProgressWindowTitle").
    static QString TitleFor(int i, int n);

private:
    SStackingChoices m_c;
    SStackingBudget m_budget;
};

}  // namespace stacking
