// The exposure series: the document of the program. It holds at most three pictures of one
// size (CExposure), chooses the master, the dark frame and the flat frame among them, keeps a
// result image at full and at preview size on which the processing chain runs, and stores
// itself in a project (settings keys and data files in the project's data folder).
//
// Entry points for the main window and the batch window:
//   - create one `CExposureSeries` per load or opened project (it becomes g_pExposureSeries);
//     set its fusion kernel name and parameter block from the operator dock;
//   - `LoadExposures` (a list of load items) or, through the project registry, `LoadProject`;
//   - `CalcMerge(force)` before every chain run; `ResultImage()` gives the result of the
//     current preview mode;
//   - the picture commands (`RemoveExposure`, `AddSyntheticExposure`, `SwapExposures`,
//     `RemoveDarkExposures`, `RemoveFlatExposures`, `CalcGlobalZyrWeights`,
//     `SetDenoiseSourceValue`) and the texts (`GetCameraName`, `GetCombinedFileName`).
//
// The windows the series reports to are reached through the small interfaces below, installed
// with `SeriesServices::Set...` on the GUI thread (null: that window does not exist). Values of
// controls are copied into plain records before a calculation starts. Everything runs on the
// thread that calls it (the GUI thread); worker jobs touch only their own picture or file.
#pragma once

#include <FreeImage.h>

#include <QString>

#include <cstdint>
#include <vector>

#include "model/Exposure.h"
#include "pipeline/chain/Project.h"

class QSettings;
struct SRawModuleData;
struct SSePa_EffectData;

// ---- plain records handed over by the docks ----

// The correction-frame controls of the post-processing dock: toggles and the relative slider
// values 0..1 (values outside are clamped, NaN counts as 0).
struct SCorrectionFrameSettings {
    bool darkActive = false;   // dark-frame toggle
    bool flatActive = false;   // flat-frame toggle
    float iteration = 0.0f;    // DeNoiseDarkFlatIterationSlider: 1..40 passes
    float matrix = 0.0f;       // DeNoiseDarkFlatMatrixSlider: radius 1..3
    float sigma = 0.0f;        // DeNoiseDarkFlatSigmaSlider: threshold 1024..5120
    float cloud = 0.0f;        // DeNoiseDarkFlatCloudSlider: colour clouds (skipped below 0.01)
    float intensity = 0.0f;    // DeNoiseDarkFlatIntensitySlider: flat-frame strength
};

// The figures that SetDenoiseSourceValue shows in the post-processing dock.
struct SNoiseFigures {
    float source = 0.0f;        // the master's noise estimate (0 without a master)
    QString sourceText;         // "%5.2f%" of clamp(source x 100 x 0.666, 0, 99.9)
    bool colorKnown = false;    // a colour-noise estimate was made (master with an image, not batch)
    float color = 0.0f;         // 0..1
    QString colorText;          // "%5.1f%" of clamp(color x 100, 0, 99.9); empty when unknown
    int iso = -1;               // the master's ISO, -1 unknown
};

// The dark and flat correction frames and the picture estimates the series asks of the engine.
// The default implementation measures with the engine's estimates and calibrates with the
// engine's frame routines.
class ISeriesMergeEngine {
public:
    virtual ~ISeriesMergeEngine() = default;
    // Mean level 0..1 (a value below 0.05 marks a dark frame).
    virtual float EstimateGamma(int width, int height, const uint16_t* image) = 0;
    // Contrast measure on a copy reduced to at most `megapixels`.
    virtual float EstimateContrast(int width, int height, const uint16_t* image, float megapixels) = 0;
    // Replaces hot pixels marked by the dark frame, in place; an MP_ result code.
    virtual int CalibrateDarkFrame(int passes, uint16_t* image, const uint16_t* dark, int width,
                                   int height, int radius, int sigma) = 0;
    // Divides by the flat frame's normalised brightness scaled by strength, in place.
    virtual int CalibrateFlatFrame(uint16_t* image, const uint16_t* flat, int width, int height,
                                   float strength) = 0;
};

class CDefaultSeriesMergeEngine : public ISeriesMergeEngine {
public:
    float EstimateGamma(int width, int height, const uint16_t* image) override;
    float EstimateContrast(int width, int height, const uint16_t* image, float megapixels) override;
    int CalibrateDarkFrame(int passes, uint16_t* image, const uint16_t* dark, int width, int height,
                           int radius, int sigma) override;
    int CalibrateFlatFrame(uint16_t* image, const uint16_t* flat, int width, int height,
                           float strength) override;
};

// The post-processing dock.
class ISeriesPostProcessingDock {
public:
    virtual ~ISeriesPostProcessingDock() = default;
    // Read on the GUI thread: a merge on a worker takes the record of the job that asked for it.
    virtual SCorrectionFrameSettings CorrectionFrames() const = 0;
    virtual bool IsVisible() const = 0;  // any thread
    virtual void UpdateDarkFlatButtons() = 0;
    virtual void UpdateDarkFlatLoadButton() = 0;
    virtual void ShowNoiseFigures(const SNoiseFigures& figures) = 0;
};

// The exposure dock: the index 0..8 of its weighting combo box.
class ISeriesExposureDock {
public:
    virtual ~ISeriesExposureDock() = default;
    virtual int WeightingIndex() const = 0;
};

// The main window and the windows it owns (options, RAW development, statistics).
class ISeriesMainWindow {
public:
    virtual ~ISeriesMainWindow() = default;
    // A calculation starts: enable the save-project action, count the calculation (from the
    // third on the undo timeline clears its highlights), update the title, fit the preview once
    // when that is pending.
    virtual void OnCalculationStarted() = 0;
    // The compare dock is refreshed (called when the post-processing dock is not visible).
    virtual void RefreshCompareDock() = 0;
    // The options window pushes its luminance weights into the engine.
    virtual void ApplyLuminanceWeights() = 0;
    // The source application named by the hand-over ("Lightroom" sorts names descending).
    virtual QString SourceApplication() const = 0;
    // The main window's current save mode (project key "SaveMode"), data-buffer flags.
    virtual int SaveMode() const = 0;
    // A usage counter (keeps its maximum for "m_iLargestImageLoaded").
    virtual void AddStatistic(const QString& name, double value) = 0;
    // The critical message box (title, text; one OK button). The program runs on.
    virtual void ShowCriticalMessage(const QString& title, const QString& text) = 0;
};

namespace SeriesServices {
void SetMainWindow(ISeriesMainWindow* window);
void SetPostProcessingDock(ISeriesPostProcessingDock* dock);
void SetExposureDock(ISeriesExposureDock* dock);
void SetMergeEngine(ISeriesMergeEngine* engine);  // null restores the default
ISeriesMainWindow* MainWindow();
ISeriesPostProcessingDock* PostProcessingDock();
ISeriesExposureDock* ExposureDock();
ISeriesMergeEngine& MergeEngine();
}  // namespace SeriesServices

// One file to load: the caller fills the path; the load fills bitmap and preview luminance.
struct SLoadItem {
    QString path;
    FIBITMAP* bitmap = nullptr;
    float previewLuminance = -1.0f;
};

// The common-size rule of a load: the target size for a picture of w x h once the first picture
// fixed commonWidth x commonHeight. true (target = the common size) when the area quotient lies
// in 0.5..2.0 and the aspects differ by less than 0.25.
bool SeriesCommonSizeTarget(int commonWidth, int commonHeight, int width, int height);

// The project data-file names of slot i: "CMap%04i.dat" and "MWMap%04i.dat".
QString SeriesImageFileName(int index);
QString SeriesMapFileName(int index);

class CExposureSeries : public IExposure, public IProject {
public:
    static constexpr int kMaxExposures = 3;
    static constexpr int kMinSide = 500;
    static constexpr size_t kReserveBytes = 120000000;

    CExposureSeries();
    ~CExposureSeries() override;

    // ---- IExposure ----
    // The full-size and preview-size result images of the current sizes; false when memory
    // is short (nothing posted, nothing kept).
    bool AllocateBuffers() override;
    void ClearMaps() override {}

    // ---- IProject ----
    void SaveProject(QSettings& settings, const QString& folder) override;
    void LoadProject(QSettings& settings, const QString& folder) override;

    // ---- the list ----
    int Count() const { return int(m_Exposures.size()); }
    CExposure* Exposure(int index) const;  // null outside 0..Count()-1
    const std::vector<CExposure*>& Exposures() const { return m_Exposures; }
    CExposure* Master() const { return m_pMaster; }

    // Creates, checks and prepares a picture from the item (the bitmap then belongs to the
    // series); true when the series now holds 3 pictures.
    bool AddExposure(SLoadItem& item);
    // Appends a prepared picture while fewer than 3 are held (the caller keeps a refused one).
    // true when the picture was taken.
    bool InsertExposure(CExposure* exposure);
    void SortByLuminance();
    void SwapExposures(int i, int j);
    // frames: the correction-frame record of the job that asked for the change, for the merge
    // that follows it (none: the post-processing dock's values, read on the GUI thread).
    void RemoveExposure(CExposure* exposure, bool deleteIt, bool force,
                        const SCorrectionFrameSettings* frames = nullptr);
    void DetachExposure(CExposure* exposure, bool deleteIt, bool force);
    void RemoveFlatExposures();
    void RemoveDarkExposures();
    bool AddSyntheticExposure(CExposure* exposure, float value, bool append, bool recalculate,
                              const SCorrectionFrameSettings* frames = nullptr);
    void UpdateSyntheticExposures();
    CExposure* GetFlatExposure() const;
    CExposure* GetDarkExposure() const;
    int GetActiveExposureCount() const;

    // Index getters (index clamped to the list; null / empty text for an empty series).
    uint16_t* GetExposureImage(int index) const;
    uint16_t* GetWeightMap(int index) const;
    int16_t* GetAdjustmentMap(int index) const;
    QString GetExposureFileName(int index) const;

    void UpdateMaster();

    // ---- change state ----
    void StoreChangeState();
    bool HasChanged(bool forget);

    // ---- texts ----
    QString GetCameraName(bool sanitise) const;
    QString GetCombinedFileName(int maximumLength) const;
    float MatchScore(CExposure* candidate) const;
    // The batch's grouping. AppendExposure takes a prepared picture while fewer than 3 are held
    // (the first sets the series' sizes; a picture of another size is refused, as in
    // InsertExposure) and keeps the list sorted by rising luminance; the caller tells success by
    // the grown count and keeps a refused picture.
    void AppendExposure(CExposure* exposure);
    // 0..1: MatchScore (same full size and file extension, threshold bitmaps of the previews at
    // bitmap size 4) times the square root of a time factor. The factor is 1 unless the series
    // holds more than two pictures and the candidate and the series have dates; then it falls
    // by 1/1200 for every second the candidate lies outside the series' date range, not below 0.
    float CalcSimilarity(CExposure* candidate) const;

    // ---- memory reserve ----
    // Acquire: allocates the block when none is held and counts; true when the block exists.
    bool AcquireReserve();
    void ReleaseReserve();
    bool HasReserve() const { return m_pReserve != nullptr; }

    // Takes every malloc'd block of picture memory out of the series and its pictures (images,
    // previews, maps, the depth map, the reserve), leaving null pointers: the series and its
    // pictures are then cheap to delete. Whoever takes the blocks std::free's them, on any thread.
    std::vector<void*> TakeBuffers();

    // ---- loading ----
    // frames: the load job's correction-frame record for the merge that ends the load.
    void LoadExposures(std::vector<SLoadItem>& items, const SCorrectionFrameSettings* frames = nullptr);
    void ProcessAfterLoad(CExposure* exposure);
    // Rebuilds the preview image and preview adjustment map of every picture from its full-size
    // image (job 5 per picture).
    void RebuildPreviews();

    // ---- alignment ----
    // How an alignment run ended. Only eAlignDone has rebuilt the previews; after the others the
    // pictures are left as they are and the caller builds their previews.
    enum EAlignOutcome { eAlignDone = 0, eAlignNoMaster, eAlignNoMemory, eAlignCancelled };
    // Brings every exposure that takes part into register with the master (see SeriesAlign.cpp).
    // A run stopped by the progress window's cancel request still brings re-exposed pictures
    // back and rebuilds the previews, then answers eAlignCancelled.
    EAlignOutcome AlignExposures(int firstDetailPass, bool translate, bool rotate, bool zoom, bool detail,
                        bool microDetail, float searchRadius, float precision, bool autoCrop,
                        int interpolation, bool multiPass, CExposure* onlyExposure);
    // Plain crop of every exposure and of the series to left <= x < right, top <= y < bottom.
    // false (nothing changes) for a rectangle outside the series; when new result images cannot
    // be had, both are left absent.
    bool Resize(int left, int top, int right, int bottom, bool rebuildPreview);

    // ---- series adjustments ----
    // Spreads the mid-tone luminances of three or more pictures evenly between the darkest and
    // the brightest along a curve of the engine's latitude exponent.
    void OptimizeLatitude();
    // The blur radius of the de-ghost maps for a picture of width x height at strength 0..1.
    static float DeGhostBlurRadius(int width, int height, float strength);
    // Marks moving objects in the adjustment maps of every picture other than the master and
    // blurs the marked maps (strength 0..1; out-of-range and NaN values are clamped).
    void AutoDeGhost(float strength);
    void ClearWeightMaps();
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();

    // ---- RAW development (RawAdjust.cpp) ----
    // Develops every picture that is neither synthetic nor a dark or flat frame (progress step
    // 22, registered by the caller) and puts the painter's masks through the same geometry.
    void CalcRAWAdjust(SRawModuleData values);
    // Develops one RGB48 image: copies source into destination when they differ, then runs the
    // development calls on destination in place. progressStep -1 posts nothing to the window.
    void CalcRAWAdjustOnBuffer(SRawModuleData values, int width, int height,
                               const uint16_t* source, uint16_t* destination, int progressStep,
                               float progressBase, float progressScale, float progressDivisor);
    // The values change the picture geometry (lens, rotation, perspective, zoom, aspect, shift).
    static bool IsRAWGeometryActive(const SRawModuleData& values);
    // The geometry operator on one picture: mode 1 a grey16 map carried through the RGB48 work
    // buffer of the same size, any other mode an RGB48 image in place (map == buffer).
    void ApplyRAWGeometryToMap(const SRawModuleData& values, int width, int height, uint16_t* map,
                               uint16_t* buffer, int mode);
    // The painter's 15 standard masks and 4 composite masks and images through the geometry.
    void CalcRAWAdjustSelectivePainterMasks(const SRawModuleData& values);

    // ---- result ----
    // frames: the correction-frame values of the job's own record, taken on the GUI thread when
    // the job was asked for; null: the post-processing dock's answer.
    bool CalcMerge(bool force, const SCorrectionFrameSettings* frames = nullptr);
    void CalcGlobalZyrWeights(int method);
    void SetDenoiseSourceValue();
    // The figures SetDenoiseSourceValue shows, without showing them (reads the series only: a
    // job may compute them while the GUI thread leaves the series alone).
    SNoiseFigures CalcNoiseFigures() const;
    // The colour noise of an RGB48 image, 0..1 (0 for a null image or when memory is short).
    static float EstimateColorNoise(const uint16_t* image, int width, int height);
    // The colour-noise curve: m (mean largest channel change, 0..1) -> 0..1.
    static float ColorNoiseFromDeviation(double m);
    // The result image of the current preview mode (null before the first CalcMerge).
    uint16_t* ResultImage() const;
    // The series fused anew into a FreeImage float bitmap (FIT_RGBF) for a 32-bit save: the
    // pictures, weight maps and adjustment maps at the bitmap's size (full or preview), the
    // active pictures in list order, the master picture as reference (else the last active one
    // below 0.5, else the middle one), `dynamics` the fusion operator dock's compression (0..1).
    // false, bitmap untouched, when the size is neither or no picture has its weight map.
    bool FuseToFloat(FIBITMAP* bitmap, float dynamics) const;
    // The master picture's resolution in dpi, read with its metadata when it became the master
    // (300 unless the metadata said another); 0 without a master.
    int MasterDpi() const;

    // ---- document values ----
    QString m_sFusionKernel;
    float m_Params[11][256] = {};
    float m_fDynamicRange = 1.0f;
    int32_t m_iDepthWidth = 0;
    int32_t m_iDepthHeight = 0;
    uint16_t* m_pDepthMap = nullptr;  // malloc'd; freed by the destructor

private:
    struct SChangeState {
        int count = 0;
        CExposure* exposure[kMaxExposures] = {};
        float luminance[kMaxExposures] = {};
        float weight[kMaxExposures] = {};
        uint8_t active[kMaxExposures] = {};
        uint8_t master[kMaxExposures] = {};
        uint8_t synthetic[kMaxExposures] = {};
        float exposureValue[kMaxExposures] = {};
        QString kernel;
        float params[11][256] = {};
    };
    bool SameAsSnapshot() const;
    void ClearSnapshot();
    void SetMaster(CExposure* exposure);
    int IndexOf(const CExposure* exposure) const;
    bool RemoveFromList(CExposure* exposure, bool deleteIt, bool force);
    void RemoveFlagged(bool dark);
    bool MergePass(int pass, bool previewSaved, const SCorrectionFrameSettings& frames);
    // Every picture's weight map of the pass's size from the fusion kernel (none: left as is).
    void CalcWeightMaps(bool preview);
    uint16_t* ReferenceImage(bool preview) const;
    void DeleteAll();
    void TransformAll(int job, const char* timing);
    void PainterMaskPass(const SRawModuleData& values, const SSePa_EffectData& painter,
                         uint16_t* buffer);

    std::vector<CExposure*> m_Exposures;
    CExposure* m_pMaster = nullptr;
    void* m_pReserve = nullptr;
    unsigned m_iReserveCount = 0;
    SChangeState m_Snapshot;
};

// The current series (set by the constructor, cleared by the destructor).
extern CExposureSeries* g_pExposureSeries;
