// The series document: list operations, master / dark / flat choice, change state, texts,
// match score and the memory reserve.
#include "model/Series.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/core/Dispatcher.h"
#include "engine/denoising/NoiseEstimate.h"
#include "engine/merge/Align.h"
#include "engine/merge/Fusion.h"
#include "model/ModelServices.h"
#include "model/SeriesSimilarity.h"

CExposureSeries* g_pExposureSeries = nullptr;

// ---------------------------------------------------------------------------------------------
// Services
// ---------------------------------------------------------------------------------------------

float CDefaultSeriesMergeEngine::EstimateGamma(int width, int height, const uint16_t* image) {
    // A null image gives 0 without reaching the engine; UpdateMaster only asks for pictures that
    // hold an image.
    return image ? MP_UI_EstimateGamma(width, height, image) : 0.0f;
}
float CDefaultSeriesMergeEngine::EstimateContrast(int width, int height, const uint16_t* image,
                                                  float megapixels) {
    return image ? MP_UI_EstimateContrast(width, height, image, megapixels) : 0.0f;
}
// A missing image or frame, or a non-positive size, returns MP_NOTAVAILABLE before the engine is
// called.
int CDefaultSeriesMergeEngine::CalibrateDarkFrame(int passes, uint16_t* image, const uint16_t* dark,
                                                  int width, int height, int radius, int sigma) {
    if (!image || !dark || width <= 0 || height <= 0) return MP_NOTAVAILABLE;
    return MP_UI_CalibrateDarkFrame(passes, image, dark, width, height, radius, sigma);
}
int CDefaultSeriesMergeEngine::CalibrateFlatFrame(uint16_t* image, const uint16_t* flat, int width,
                                                  int height, float strength) {
    if (!image || !flat || width <= 0 || height <= 0) return MP_NOTAVAILABLE;
    // NaN or infinity becomes 0, and the clamp below keeps the strength in 0..1. For example, 1.7
    // reaches the engine as 1.0 and NaN reaches it as 0.
    if (!std::isfinite(strength)) strength = 0.0f;
    return MP_UI_CalibrateFlatFrame(image, flat, width, height, std::clamp(strength, 0.0f, 1.0f));
}

namespace {
// MergeEngine() falls back to this instance whenever no engine has been set, so callers always get
// a usable engine.
CDefaultSeriesMergeEngine g_defaultMergeEngine;
// The window and docks stay null until set. Their users check for null: UpdateMaster checks the
// dock and GetCombinedFileName checks the window.
ISeriesMainWindow* g_mainWindow = nullptr;
ISeriesPostProcessingDock* g_postDock = nullptr;
ISeriesExposureDock* g_exposureDock = nullptr;
ISeriesMergeEngine* g_mergeEngine = nullptr;

QString TrSeries(const char* text) { return Model::Tr("CExposureSeries", text); }
QString OutOfMemoryText() {
    return Model::Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
}
}  // namespace

namespace SeriesServices {
void SetMainWindow(ISeriesMainWindow* window) { g_mainWindow = window; }
void SetPostProcessingDock(ISeriesPostProcessingDock* dock) { g_postDock = dock; }
void SetExposureDock(ISeriesExposureDock* dock) { g_exposureDock = dock; }
void SetMergeEngine(ISeriesMergeEngine* engine) { g_mergeEngine = engine; }
ISeriesMainWindow* MainWindow() { return g_mainWindow; }
ISeriesPostProcessingDock* PostProcessingDock() { return g_postDock; }
ISeriesExposureDock* ExposureDock() { return g_exposureDock; }
// Never null: a null engine (or none set) means the default engine.
ISeriesMergeEngine& MergeEngine() { return g_mergeEngine ? *g_mergeEngine : g_defaultMergeEngine; }
}  // namespace SeriesServices

// True when the area ratio lies in 0.5..2 and the aspect ratios differ by less than 0.25. Example:
// 4000x3000 against 3000x2000 gives q = 12e6 / 6e6 = 2.0, which is still accepted, and aspects
// 1.333 against 1.5 differ by 0.167, so the result is true. Any non-positive side gives false.
bool SeriesCommonSizeTarget(int cw, int ch, int w, int h) {
    if (cw <= 0 || ch <= 0 || w <= 0 || h <= 0) return false;
    const double q = (double(cw) * double(ch)) / (double(w) * double(h));
    const double fixedAspect = double(cw) / double(std::max(1, ch));
    const double actualAspect = double(w) / double(std::max(1, h));
    return q >= 0.5 && q <= 2.0 && std::fabs(fixedAspect - actualAspect) < 0.25;
}

// The index is zero-padded to four digits, so 7 gives CMap0007.dat; indices above 9999 simply get
// more digits.
QString SeriesImageFileName(int index) { return QString::asprintf("CMap%04i.dat", index); }
QString SeriesMapFileName(int index) { return QString::asprintf("MWMap%04i.dat", index); }

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------

CExposureSeries::CExposureSeries() : IProject(IProject::eAfterOthers) {
    // Capacity for the maximum count, so push_back up to kMaxExposures never moves the pointer
    // array.
    m_Exposures.reserve(kMaxExposures);
    // The newest series becomes the global one; the destructor clears the global only while it
    // still names this series.
    g_pExposureSeries = this;
}

// The pictures go first, then the depth map and the reserve. Both of those are null after
// TakeBuffers, and freeing null does nothing.
CExposureSeries::~CExposureSeries() {
    DeleteAll();
    std::free(m_pDepthMap);
    m_pDepthMap = nullptr;
    std::free(m_pReserve);
    m_pReserve = nullptr;
    if (g_pExposureSeries == this) g_pExposureSeries = nullptr;
}

// Ownership of every block passes to the caller: each picture's buffers first, then the series'
// four non-null blocks. The pointers are nulled so this series never frees them again.
std::vector<void*> CExposureSeries::TakeBuffers() {
    std::vector<void*> blocks;
    for (CExposure* e : m_Exposures) e->TakeBuffers(blocks);
    for (void* block : {static_cast<void*>(m_pImage), static_cast<void*>(m_pPreviewImage),
                        static_cast<void*>(m_pDepthMap), m_pReserve})
        if (block) blocks.push_back(block);
    m_pImage = m_pPreviewImage = m_pDepthMap = nullptr;
    m_pReserve = nullptr;
    return blocks;
}

// The master is one of the deleted pictures, so its pointer is dropped as well to keep it from
// dangling.
void CExposureSeries::DeleteAll() {
    for (CExposure* e : m_Exposures) delete e;
    m_Exposures.clear();
    m_pMaster = nullptr;
}

// Six bytes per pixel, held as 16-bit words; a 4000x3000 series needs 72,000,000 bytes at full
// size. Both new buffers, and the shared scratch if it is still missing, are obtained before
// FreeImages, so a failure leaves the current images untouched.
bool CExposureSeries::AllocateBuffers() {
    if (m_iWidth <= 0 || m_iHeight <= 0 || m_iPreviewWidth <= 0 || m_iPreviewHeight <= 0)
        return false;
    const size_t full = size_t(m_iWidth) * size_t(m_iHeight) * 6;
    const size_t preview = size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight) * 6;
    // The full-size result in huge-page-friendly memory (its first write is a whole copy).
    auto* image = static_cast<uint16_t*>(MP_AllocateLarge(full));
    auto* previewImage = static_cast<uint16_t*>(std::malloc(preview));
    if (!image || !previewImage ||
        (!s_pScratch && !EnsureScratch(size_t(m_iWidth) * size_t(m_iHeight)))) {
        std::free(image);
        std::free(previewImage);
        return false;
    }
    FreeImages();
    m_pImage = image;
    m_pPreviewImage = previewImage;
    return true;
}

uint16_t* CExposureSeries::ResultImage() const {
    // The mode is read at call time, so the same call can return the preview buffer now and the
    // full buffer after the option changes.
    return Model::Settings().Options().previewMode ? m_pPreviewImage : m_pImage;
}

// ---------------------------------------------------------------------------------------------
// List operations
// ---------------------------------------------------------------------------------------------

CExposure* CExposureSeries::Exposure(int index) const {
    // Out-of-range indices give null, unlike the clamping getters further down.
    return index >= 0 && index < Count() ? m_Exposures[size_t(index)] : nullptr;
}

int CExposureSeries::IndexOf(const CExposure* exposure) const {
    for (int i = 0; i < Count(); ++i)
        if (m_Exposures[size_t(i)] == exposure) return i;
    return -1;
}

// Returns whether the series is full after the attempt, whichever path was taken. The bitmap is
// taken from the item at once, so every early exit below unloads it or hands it to Prepare.
bool CExposureSeries::AddExposure(SLoadItem& item) {
    IModelProgress& progress = Model::Progress();
    FIBITMAP* bitmap = item.bitmap;
    item.bitmap = nullptr;  // from here on the series releases it
    // A full series refuses the picture but still returns true.
    if (Count() >= kMaxExposures) {
        progress.SendText(0, TrSeries("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        if (bitmap) FreeImage_Unload(bitmap);
        return true;
    }
    auto* e = new CExposure();
    // A picture the check refuses (unreadable, too large) is reported by the check alone.
    if (!e->CheckImage(item.path, bitmap)) {
        if (bitmap) FreeImage_Unload(bitmap);
        delete e;
        return Count() >= kMaxExposures;
    }
    // The first accepted picture fixes the series' full and preview sizes, and it must reach
    // kMinSide on both sides.
    if (Count() == 0) {
        if (e->m_iWidth >= kMinSide && e->m_iHeight >= kMinSide) {
            m_iWidth = e->m_iWidth;
            m_iHeight = e->m_iHeight;
            m_iPreviewWidth = e->m_iPreviewWidth;
            m_iPreviewHeight = e->m_iPreviewHeight;
        } else {
            progress.SendText(1, e->m_sFileName + ": " +
                                     TrSeries("Die geladene Bilddatei hat eine zu geringe Auflösung."),
                              2);
            FreeImage_Unload(bitmap);
            delete e;
            return Count() >= kMaxExposures;
        }
    } else {
        if (MP_UI_GetLogOutput())
            std::printf("  Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight,
                        e->m_iWidth, e->m_iHeight);
        // Later pictures must match the series size exactly; near-equal sizes are refused.
        if (e->m_iWidth != m_iWidth || e->m_iHeight != m_iHeight) {
            progress.SendText(1, e->m_sFileName + ": " +
                                     TrSeries("Die geladene Bilddatei hat nicht die passene Auflösung."),
                              2);
            FreeImage_Unload(bitmap);
            delete e;
            return Count() >= kMaxExposures;
        }
    }
    // A failed Prepare is reported as lack of memory, and the picture is dropped without joining
    // the list.
    if (e->Prepare(bitmap, item.previewLuminance)) {
        m_Exposures.push_back(e);
    } else {
        progress.SendText(2, OutOfMemoryText(), 2);
        delete e;
    }
    return Count() >= kMaxExposures;
}

// Refuses null, a full series and a pointer already in the list. A refused pointer stays with the
// caller. An accepted one is sorted by luminance, so it does not stay at the end.
bool CExposureSeries::InsertExposure(CExposure* exposure) {
    if (!exposure || Count() >= kMaxExposures || IndexOf(exposure) >= 0) return false;
    if (Count() == 0) {
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    } else if (exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight ||
               exposure->m_iPreviewWidth != m_iPreviewWidth ||
               exposure->m_iPreviewHeight != m_iPreviewHeight) {
        // Every picture of a series has the series' size: the result calculation and the
        // threshold bitmaps read them at that size.
        return false;
    }
    m_Exposures.push_back(exposure);
    SortByLuminance();
    return true;
}

// Bubble sort by ascending average luminance over n passes. It swaps only on strictly greater, so
// pictures of equal luminance keep their order.
void CExposureSeries::SortByLuminance() {
    const int n = Count();
    if (n < 2) return;
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j)
            if (m_Exposures[size_t(j)]->m_fAverageLuminance >
                m_Exposures[size_t(j + 1)]->m_fAverageLuminance)
                std::swap(m_Exposures[size_t(j)], m_Exposures[size_t(j + 1)]);
}

void CExposureSeries::SwapExposures(int i, int j) {
    // Invalid or equal indices leave the list unchanged.
    if (i < 0 || j < 0 || i >= Count() || j >= Count() || i == j) return;
    std::swap(m_Exposures[size_t(i)], m_Exposures[size_t(j)]);
}

// The master can be removed only with force. A pointer that is not in the list returns false and
// is never deleted, even with deleteIt set.
bool CExposureSeries::RemoveFromList(CExposure* exposure, bool deleteIt, bool force) {
    if (!exposure || (!force && exposure == m_pMaster)) return false;
    const int index = IndexOf(exposure);
    if (index < 0) return false;
    m_Exposures.erase(m_Exposures.begin() + index);
    // After a forced removal of the master the series has no master until UpdateMaster chooses
    // one.
    if (exposure == m_pMaster) m_pMaster = nullptr;
    if (deleteIt) delete exposure;
    return true;
}

void CExposureSeries::RemoveExposure(CExposure* exposure, bool deleteIt, bool force,
                                     const SCorrectionFrameSettings* frames) {
    // Nothing else happens when the removal was refused.
    if (!RemoveFromList(exposure, deleteIt, force)) return;
    // The master is chosen again and the merge recalculated, but only while pictures remain.
    if (Count() > 0) {
        UpdateMaster();
        CalcMerge(false, frames);
    }
}

// Unlike RemoveExposure, there is no merge. The master is chosen again only on a forced detach,
// the only case in which the master itself can have been taken out.
void CExposureSeries::DetachExposure(CExposure* exposure, bool deleteIt, bool force) {
    if (!RemoveFromList(exposure, deleteIt, force)) return;
    if (Count() > 0 && force) UpdateMaster();
}

// Each removal runs UpdateMaster, which may flag another picture: the walk repeats over a fresh
// copy of the list until no flagged picture (other than the master) is left.
void CExposureSeries::RemoveFlagged(bool dark) {
    // At most kMaxExposures + 1 rounds, so the walk ends even if UpdateMaster keeps flagging
    // pictures.
    for (int round = 0; round <= kMaxExposures; ++round) {
        bool removed = false;
        const std::vector<CExposure*> snapshot = m_Exposures;
        for (CExposure* e : snapshot) {
            // Only entries still in the list are read.
            if (IndexOf(e) < 0) continue;
            const bool flagged = dark ? e->m_bDark : e->m_bFlat;
            // The current master is kept; RemoveExposure without force would refuse it in any
            // case.
            if (flagged && !e->m_bMaster) {
                RemoveExposure(e, true, false);
                removed = true;
            }
        }
        if (!removed) break;
    }
}

void CExposureSeries::RemoveFlatExposures() { RemoveFlagged(false); }
void CExposureSeries::RemoveDarkExposures() { RemoveFlagged(true); }

// With a picture: the master, or a pointer not in the list, changes nothing. A synthetic picture
// is rebuilt on its own; a real one is turned into a synthetic from the master. If the build
// fails, the picture is removed and deleted. Without a picture, a new synthetic is made from the
// master. Returns whether the series is full.
bool CExposureSeries::AddSyntheticExposure(CExposure* exposure, float value, bool append,
                                           bool recalculate, const SCorrectionFrameSettings* frames) {
    bool changed = false;
    if (exposure) {
        if (exposure == m_pMaster || IndexOf(exposure) < 0) return Count() >= kMaxExposures;
        if (exposure->m_bSynthetic) {
            if (exposure->CreateSynthetic(nullptr, -1.0f)) {
                UpdateMaster();
                SortByLuminance();
                changed = true;
            } else {
                RemoveExposure(exposure, true, false, frames);
            }
        } else {
            if (m_pMaster && exposure->CreateSynthetic(m_pMaster, -1.0f))
                changed = true;
            else
                RemoveExposure(exposure, true, false, frames);
        }
    } else {
        if (Count() >= kMaxExposures) return true;
        // AcquireReserve counts up even when its allocation fails, so the release here keeps the
        // count balanced.
        if (!AcquireReserve()) {
            Model::Progress().SendText(2, OutOfMemoryText(), 2);
            ReleaseReserve();
            return false;
        }
        auto* e = new CExposure();
        // Without a master nothing is made. A negative value means 0.5.
        const bool made = m_pMaster && e->CreateSynthetic(m_pMaster, value < 0 ? 0.5f : value);
        ReleaseReserve();
        if (made) {
            // The new synthetic goes at the end or at the front; the list is not sorted again
            // here.
            if (append)
                m_Exposures.push_back(e);
            else
                m_Exposures.insert(m_Exposures.begin(), e);
            changed = true;
        } else {
            delete e;
        }
    }
    // The merge runs only when asked for and while the realtime preview is on.
    if (changed && recalculate && MP_UI_GetRealtimePreview()) CalcMerge(false, frames);
    return Count() >= kMaxExposures;
}

// Each synthetic picture is rebuilt from the current master at its own stored exposure value; the
// master itself is never rebuilt from itself.
void CExposureSeries::UpdateSyntheticExposures() {
    if (!m_pMaster) return;
    for (CExposure* e : m_Exposures)
        if (e->m_bSynthetic && e != m_pMaster) e->CreateSynthetic(m_pMaster, e->m_fExposureValue);
}

// When several pictures carry the flag, the last one in list order wins.
CExposure* CExposureSeries::GetFlatExposure() const {
    CExposure* found = nullptr;
    for (CExposure* e : m_Exposures)
        if (e->m_bFlat) found = e;
    return found;
}

CExposure* CExposureSeries::GetDarkExposure() const {
    CExposure* found = nullptr;
    for (CExposure* e : m_Exposures)
        if (e->m_bDark) found = e;
    return found;
}

int CExposureSeries::GetActiveExposureCount() const {
    int n = 0;
    for (CExposure* e : m_Exposures)
        if (e->m_bActive) ++n;
    return n;
}

// Keeps the index inside the list: with 3 pictures, 9 gives 2 and -1 gives 0. The callers below
// check for an empty list first.
static int ClampIndex(int index, int count) { return std::clamp(index, 0, std::max(0, count - 1)); }

// Out-of-range indices read the nearest picture instead of giving null, and the preview option
// chooses which buffer is returned.
uint16_t* CExposureSeries::GetExposureImage(int index) const {
    if (Count() == 0) return nullptr;
    const CExposure* e = m_Exposures[size_t(ClampIndex(index, Count()))];
    return Model::Settings().Options().previewMode ? e->m_pPreviewImage : e->m_pImage;
}

uint16_t* CExposureSeries::GetWeightMap(int index) const {
    if (Count() == 0) return nullptr;
    const CExposure* e = m_Exposures[size_t(ClampIndex(index, Count()))];
    return Model::Settings().Options().previewMode ? e->m_pWeightMapPreview : e->m_pWeightMap;
}

int16_t* CExposureSeries::GetAdjustmentMap(int index) const {
    if (Count() == 0) return nullptr;
    const CExposure* e = m_Exposures[size_t(ClampIndex(index, Count()))];
    return Model::Settings().Options().previewMode ? e->m_pWeightAdjustMapPreview
                                                   : e->m_pWeightAdjustMap;
}

QString CExposureSeries::GetExposureFileName(int index) const {
    if (Count() == 0) return QString();
    return m_Exposures[size_t(ClampIndex(index, Count()))]->m_sFileName;
}

// ---------------------------------------------------------------------------------------------
// Master, dark and flat
// ---------------------------------------------------------------------------------------------

void CExposureSeries::SetMaster(CExposure* exposure) {
    // The change is measured before the pointer is replaced. The old master loses its flag only on
    // a real change, and a null pointer simply leaves the series without a master.
    const bool changed = exposure != m_pMaster;
    if (m_pMaster && changed) m_pMaster->m_bMaster = false;
    m_pMaster = exposure;
    if (!exposure) return;
    exposure->m_bMaster = true;
    // The master is the picture that is processed: it is never its own correction frame.
    exposure->m_bDark = false;
    exposure->m_bFlat = false;
    // Synthetic pictures are rebuilt and metadata read only when the master actually changed.
    if (changed) {
        UpdateSyntheticExposures();
        exposure->GetMetadata();
    }
}

// Only real pictures are candidates, and their master flags are cleared first. Dark and flat flags
// already set on other pictures are left as they are. The candidates are sorted by ascending
// luminance, so the last flat index found below is the brightest eligible picture.
void CExposureSeries::UpdateMaster() {
    std::vector<CExposure*> c;
    for (CExposure* e : m_Exposures)
        if (!e->m_bSynthetic) {
            e->m_bMaster = false;
            c.push_back(e);
        }
    if (c.empty()) return;
    const int n = int(c.size());
    for (int pass = 0; pass < n; ++pass)
        for (int j = 0; j + 1 < n; ++j)
            if (c[size_t(j)]->m_fAverageLuminance > c[size_t(j + 1)]->m_fAverageLuminance)
                std::swap(c[size_t(j)], c[size_t(j + 1)]);

    // If no luminance lies within 1.0 of the target, the middle candidate is kept.
    int m = n / 2;
    float minLum = 1.0f, maxLum = 0.0f;
    for (CExposure* e : c) {
        const float l = e->m_fAverageLuminance;
        if (l >= 0.07f && l <= 0.9f) {
            minLum = std::min(minLum, l);
            maxLum = std::max(maxLum, l);
        }
    }
    // Target luminance from the pictures between 0.07 and 0.9; when there are none, 0.25 is used.
    // Example: luminances 0.1, 0.4 and 0.8 give 0.3 * 0.8 + 0.7 * 0.1 = 0.31. The nearest is 0.4
    // (distance 0.09), so m = 1.
    const float base = maxLum >= minLum ? 0.3f * maxLum + 0.7f * minLum : 0.25f;
    float best = 1.0f;
    for (int i = 0; i < n; ++i) {
        const float d = std::fabs(c[size_t(i)]->m_fAverageLuminance - base);
        if (d < best) {
            best = d;
            m = i;
        }
    }
    int dark = -1, flat = -1;
    if (n == 1) {
        m = 0;
    } else {
        ISeriesMergeEngine& engine = SeriesServices::MergeEngine();
        // A dark frame needs an estimated gamma below 0.05, and the lowest such picture is taken.
        float lowest = 0.05f;
        for (int i = 0; i < n; ++i) {
            const CExposure* e = c[size_t(i)];
            if (!e->m_pImage) continue;
            const float g = engine.EstimateGamma(e->m_iWidth, e->m_iHeight, e->m_pImage);
            if (g < lowest) {
                lowest = g;
                dark = i;
            }
        }
        float bestContrast = 0.0f;
        int contrastIndex = -1;
        for (int i = 0; i < n; ++i) {
            const CExposure* e = c[size_t(i)];
            if (!e->m_pImage || i == dark) continue;
            // Contrast is estimated at 0.4 megapixels, skipping the dark candidate; the highest
            // positive contrast wins.
            const float k = engine.EstimateContrast(e->m_iWidth, e->m_iHeight, e->m_pImage, 0.4f);
            if (k > bestContrast) {
                bestContrast = k;
                contrastIndex = i;
            }
        }
        // A contrast winner replaces the luminance choice, which therefore counts only when no
        // picture shows positive contrast.
        if (contrastIndex >= 0) m = contrastIndex;
        // A dark frame that is the only candidate with an image is never the master.
        if (m == dark)
            for (int i = 0; i < n; ++i)
                if (i != dark) {
                    m = i;
                    break;
                }
        // The flat frame is the last picture with an image that is neither master nor dark.
        for (int i = 0; i < n; ++i)
            if (c[size_t(i)]->m_pImage && i != m && i != dark) flat = i;
        if (dark >= 0) c[size_t(dark)]->m_bDark = true;
        if (flat >= 0) c[size_t(flat)]->m_bFlat = true;
    }
    if (MP_UI_GetLogOutput())
        std::printf("Master: %d - Dark: %d - Flat: %d\n", m, dark, flat);
    // The dock's buttons are refreshed before SetMaster, which then clears the dark and flat flags
    // on the chosen master.
    if (ISeriesPostProcessingDock* dock = SeriesServices::PostProcessingDock()) {
        dock->UpdateDarkFlatButtons();
        dock->UpdateDarkFlatLoadButton();
    }
    SetMaster(c[size_t(m)]);
}

// ---------------------------------------------------------------------------------------------
// Change state
// ---------------------------------------------------------------------------------------------

void CExposureSeries::ClearSnapshot() { m_Snapshot = SChangeState(); }

// The snapshot keeps, for each picture, its pointer, luminance, weight, active, master and
// synthetic flags and exposure value, together with the fusion kernel and the whole parameter
// table.
void CExposureSeries::StoreChangeState() {
    ClearSnapshot();
    const int n = std::min(Count(), int(kMaxExposures));
    m_Snapshot.count = n;
    for (int i = 0; i < n; ++i) {
        const CExposure* e = m_Exposures[size_t(i)];
        m_Snapshot.exposure[i] = m_Exposures[size_t(i)];
        m_Snapshot.luminance[i] = e->m_fAverageLuminance;
        m_Snapshot.weight[i] = e->m_fGlobalWeight;
        m_Snapshot.active[i] = e->m_bActive;
        m_Snapshot.master[i] = e->m_bMaster;
        m_Snapshot.synthetic[i] = e->m_bSynthetic;
        m_Snapshot.exposureValue[i] = e->m_fExposureValue;
    }
    m_Snapshot.kernel = m_sFusionKernel;
    std::memcpy(m_Snapshot.params, m_Params, sizeof(m_Params));
}

// Floats are compared exactly, so any change at all counts as a change.
bool CExposureSeries::SameAsSnapshot() const {
    // The count is part of the state: a series that lost a picture has changed even when the
    // remaining entries agree.
    if (m_Snapshot.count != Count()) return false;
    for (int i = 0; i < std::min(Count(), int(kMaxExposures)); ++i) {
        const CExposure* e = m_Exposures[size_t(i)];
        if (m_Snapshot.exposure[i] != e || m_Snapshot.luminance[i] != e->m_fAverageLuminance ||
            m_Snapshot.weight[i] != e->m_fGlobalWeight || m_Snapshot.active[i] != e->m_bActive ||
            m_Snapshot.master[i] != e->m_bMaster || m_Snapshot.synthetic[i] != e->m_bSynthetic ||
            m_Snapshot.exposureValue[i] != e->m_fExposureValue)
            return false;
    }
    if (m_Snapshot.kernel != m_sFusionKernel) return false;
    // Every one of the 11 x 256 parameters takes part.
    for (int r = 0; r < 11; ++r)
        for (int k = 0; k < 256; ++k)
            if (m_Snapshot.params[r][k] != m_Params[r][k]) return false;
    return true;
}

// With forget set the snapshot is cleared after the comparison. A later call then finds count 0,
// so any non-empty series counts as changed until StoreChangeState runs again.
bool CExposureSeries::HasChanged(bool forget) {
    const bool changed = !SameAsSnapshot();
    if (forget) ClearSnapshot();
    return changed;
}

// ---------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------

static const char* const kMakers[30] = {
    "Canon",   "Fujifilm", "Leica",           "Nikon",   "Olympus",        "Panasonic",
    "Pentax",  "Ricoh",    "Samsung",         "Sigma",   "Sony",           "Apple",
    "Asus",    "BenQ",     "Casio",           "Epson",   "Hewlett Packard", "HTC",
    "JVC",     "Kodak",    "Konica",          "Kyocera", "LG Electronics", "Maxell",
    "Medion",  "Minolta",  "Motorola",        "Sanyo",   "Sony Ericsson",  "Toshiba"};

// Only the master contributes. A make containing a listed maker takes that maker's spelling and is
// dropped if the model already names a maker. Example: make "NIKON CORPORATION" becomes "Nikon".
// It is then cleared because the model "NIKON D850" contains Nikon. The text "NIKON D850 - ISO 64"
// is finally rewritten to "Nikon D850 - ISO 64".
QString CExposureSeries::GetCameraName(bool sanitise) const {
    QString text;
    for (const CExposure* e : m_Exposures) {
        if (!e->m_bMaster) continue;
        QString make = e->m_sMake.trimmed();
        QString model = e->m_sModel.trimmed();
        for (const char* name : kMakers)
            if (make.contains(QLatin1String(name), Qt::CaseInsensitive)) make = QLatin1String(name);
        for (const char* name : kMakers)
            if (model.contains(QLatin1String(name), Qt::CaseInsensitive)) make.clear();
        // Model and make are cut to 25 and 20 characters; parts of a single character are left
        // out.
        model = model.left(25);
        make = make.left(20);
        if (make.size() > 1) text += make + " ";
        if (model.size() > 1) {
            text += model;
            if (e->m_iIso > 0) text += " - ISO " + QString::number(e->m_iIso);
        }
        for (const char* name : kMakers)
            text.replace(QString(QLatin1String(name)).toUpper(), QLatin1String(name),
                         Qt::CaseSensitive);
    }
    if (text.isEmpty()) text = "Unknown";
    // Characters outside the allowed set become underscores before trimming, so the text can serve
    // in a file name.
    if (sanitise) {
        static const QString allowed =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ";
        for (QChar& ch : text)
            if (!allowed.contains(ch)) ch = '_';
        text = text.trimmed();
    }
    return text;
}

// Extensions are cut off from real pictures' names, which are then sorted case-insensitively
// (descending when the source is Lightroom). The common prefix is stripped from all but the first
// name. Example: IMG_1001, IMG_1002 and IMG_1003 share "IMG_100" and give IMG_1001_2_3.
QString CExposureSeries::GetCombinedFileName(int maximumLength) const {
    std::vector<QString> names;
    for (const CExposure* e : m_Exposures) {
        if (e->m_bSynthetic) continue;
        const int dot = e->m_sFileName.lastIndexOf('.');
        names.push_back(dot < 0 ? e->m_sFileName : e->m_sFileName.left(dot));
    }
    if (names.empty()) return QString();
    const ISeriesMainWindow* window = SeriesServices::MainWindow();
    const bool descending = window && window->SourceApplication() == "Lightroom";
    std::stable_sort(names.begin(), names.end(), [descending](const QString& a, const QString& b) {
        return descending ? a.toLower() > b.toLower() : a.toLower() < b.toLower();
    });
    int k = int(names[0].size());
    for (const QString& n : names) k = std::min(k, int(n.size()));
    int prefix = 0;
    for (int i = 1; i <= k; ++i) {
        bool same = true;
        for (const QString& n : names)
            if (n.left(i) != names[0].left(i)) same = false;
        if (!same) break;
        prefix = i;
    }
    for (size_t i = 1; i < names.size(); ++i) names[i] = names[i].mid(prefix);
    QString result = names[0];
    for (size_t i = 1; i < names.size(); ++i) result += "_" + names[i];
    // Too long: the first, the second and then the last name after three underscores. With a limit
    // of 10 the example gives IMG_1001_2___3, which can still exceed the limit.
    if (result.size() > maximumLength) {
        result = names[0];
        if (names.size() >= 2) result += "_" + names[1];
        if (names.size() >= 3) result += "___" + names.back();
    }
    return result;
}

namespace {

constexpr int kBoundBlock = 16;
constexpr size_t kBoundBins = 4;

// The block counts kept after the bitmap's own bytes: per block of 16 x 16 bytes (row by row)
// the number of bytes of each level, as 16-bit numbers.
size_t BoundCountBytes(int width, int height) {
    // Example: a 300x200 preview has 19 x 13 blocks, times 4 levels times 2 bytes, giving 1976
    // bytes.
    return size_t((width + kBoundBlock - 1) / kBoundBlock) * size_t((height + kBoundBlock - 1) / kBoundBlock) *
           kBoundBins * sizeof(uint16_t);
}

// The preview's threshold bitmap at bitmap size 4, blurred with radius 2: what the similarity
// compares, followed by its block counts (SimilarityBound). Made once per picture and kept with
// it (a batch compares each picture with many series); null when it cannot be allocated.
const uint8_t* SimilarityBitmap(CExposure* e, int width, int height) {
    const size_t bytes = size_t(width) * size_t(height);
    const size_t total = bytes + BoundCountBytes(width, height);
    // The cached bitmap stays valid while the preview pointer and the total size are unchanged; a
    // new preview buffer or preview size rebuilds it.
    if (e->m_pSimilaritySource == e->m_pPreviewImage && e->m_similarityBitmap.size() == total)
        return e->m_similarityBitmap.data();
    std::vector<uint8_t> bitmap, scratch;
    // A failed allocation gives null instead of throwing; callers treat null as failure.
    try {
        bitmap.resize(total);
        scratch.resize(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    {
        // At bitmap size 4 whatever the engine's setting, which is given back at once; under the
        // engine lock, as the load threads make these beside the GUI thread.
        const std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        const int savedSize = MP_UI_GetAlignMTBSize();
        MP_UI_SetAlignMTBSize(4);
        MP_UI_CreateMTB(-1, e->m_pPreviewImage, bitmap.data(), width, height, nullptr, nullptr, nullptr);
        MP_UI_BlurMTB(-1, 2, width, height, bitmap.data(), scratch.data());
        MP_UI_SetAlignMTBSize(savedSize);
    }
    // Row y falls in block row y/16 and column x in block column x/16. Example: a byte 2 at (35,
    // 20) counts in block row 1, column 2, level 2. A block holds at most 256 bytes, so each count
    // fits 16 bits.
    std::vector<uint16_t> counts(BoundCountBytes(width, height) / sizeof(uint16_t), 0);
    const int bx = (width + kBoundBlock - 1) / kBoundBlock;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = bitmap.data() + size_t(y) * size_t(width);
        uint16_t* c = counts.data() + size_t(y / kBoundBlock) * size_t(bx) * kBoundBins;
        for (int x = 0; x < width; ++x) ++c[size_t(x / kBoundBlock) * kBoundBins + (row[x] & 3u)];
    }
    std::memcpy(bitmap.data() + bytes, counts.data(), counts.size() * sizeof(uint16_t));
    // The source pointer is recorded only after the bitmap is complete, so an early return never
    // leaves a half-built cache.
    e->m_similarityBitmap = std::move(bitmap);
    e->m_pSimilaritySource = e->m_pPreviewImage;
    return e->m_similarityBitmap.data();
}

// Equal bytes of two bitmaps have the same two low bits (the four-level bitmaps hold 0..3, so
// these are the levels themselves) inside the same block, so their count is at most the sum
// over blocks and levels of the smaller of the two counts.
int64_t EqualBytesBound(const uint8_t* a, const uint8_t* b, int width, int height) {
    // The counts start right after width*height bytes, which may be odd, so they are read through
    // memcpy rather than as aligned 16-bit words.
    const size_t bytes = size_t(width) * size_t(height), n = BoundCountBytes(width, height) / sizeof(uint16_t);
    int64_t bound = 0;
    for (size_t i = 0; i < n; ++i) {
        uint16_t ca, cb;
        std::memcpy(&ca, a + bytes + i * sizeof(uint16_t), sizeof ca);
        std::memcpy(&cb, b + bytes + i * sizeof(uint16_t), sizeof cb);
        bound += std::min(ca, cb);
    }
    return bound;
}

}  // namespace

// Builds a picture's cached bitmap in advance; false without a preview or when memory runs out.
bool MakeSimilarityBitmap(CExposure* exposure) {
    if (!exposure || !exposure->m_pPreviewImage || exposure->m_iPreviewWidth <= 0 || exposure->m_iPreviewHeight <= 0)
        return false;
    return SimilarityBitmap(exposure, exposure->m_iPreviewWidth, exposure->m_iPreviewHeight) != nullptr;
}

float SimilarityBound(const CExposureSeries& series, CExposure* candidate) {
    if (!candidate || series.Count() == 0) return 0.0f;
    if (candidate->m_iWidth != series.m_iWidth || candidate->m_iHeight != series.m_iHeight) return 0.0f;
    auto extension = [](const QString& name) {
        const int dot = name.lastIndexOf('.');
        return dot < 0 ? QString() : name.mid(dot + 1);
    };
    // The extension must match the first picture's exactly, case included.
    if (extension(candidate->m_sFileName) != extension(series.Exposures()[0]->m_sFileName)) return 0.0f;
    const int pw = series.m_iPreviewWidth, ph = series.m_iPreviewHeight;
    if (pw <= 0 || ph <= 0 || !candidate->m_pPreviewImage ||
        candidate->m_iPreviewWidth != pw || candidate->m_iPreviewHeight != ph)
        return 0.0f;
    // The same members, order and arithmetic as MatchScore with each equality replaced by its
    // bound: every step only keeps or raises the value, so the score never exceeds it.
    const uint8_t* a = SimilarityBitmap(candidate, pw, ph);
    const int n = series.Count();
    // Every step-th picture is compared, with step = floor(sqrt(n)); for 10 pictures that is
    // indices 0, 3, 6 and 9.
    const int step = std::max(1, int(std::sqrt(double(n))));
    const double pixels = double(pw) * double(ph);
    double sum = 0.0;
    int counted = 0;
    bool failed = a == nullptr;
    for (int i = 0; i < n && !failed; i += step) {
        CExposure* e = series.Exposures()[size_t(i)];
        // Pictures without a preview are skipped and do not count toward the average.
        if (!e->m_pPreviewImage) continue;
        const uint8_t* b = SimilarityBitmap(e, pw, ph);
        failed = b == nullptr;
        if (failed) break;
        sum += float(double(EqualBytesBound(a, b, pw, ph)) / pixels);
        ++counted;
    }
    if (failed) return 1.0f;  // no bound without the bitmaps
    // When nothing was counted the sum stays 0 and the divisor is 1, so the result is 0.
    return float(sum / double(std::max(1, counted)));
}

// Gives 0 for any rejected candidate or failed bitmap, so a failure never scores as a match;
// SimilarityBound gives 1 in that case.
float CExposureSeries::MatchScore(CExposure* candidate) const {
    if (!candidate || Count() == 0) return 0.0f;
    if (candidate->m_iWidth != m_iWidth || candidate->m_iHeight != m_iHeight) return 0.0f;
    auto extension = [](const QString& name) {
        const int dot = name.lastIndexOf('.');
        return dot < 0 ? QString() : name.mid(dot + 1);
    };
    if (extension(candidate->m_sFileName) != extension(m_Exposures[0]->m_sFileName)) return 0.0f;
    const int pw = m_iPreviewWidth, ph = m_iPreviewHeight;
    if (pw <= 0 || ph <= 0 || !candidate->m_pPreviewImage ||
        candidate->m_iPreviewWidth != pw || candidate->m_iPreviewHeight != ph)
        return 0.0f;
    // Both sides' bitmaps are built as MP_UI_CalcMTBEquality builds them (size 4, blurred),
    // once per picture instead of once per comparison; the equality is the same full count.
    const uint8_t* a = SimilarityBitmap(candidate, pw, ph);
    const int n = Count();
    const int step = std::max(1, int(std::sqrt(double(n))));
    double sum = 0.0;
    int counted = 0;
    bool failed = a == nullptr;
    for (int i = 0; i < n && !failed; i += step) {
        CExposure* e = m_Exposures[size_t(i)];
        if (!e->m_pPreviewImage) continue;
        const uint8_t* b = SimilarityBitmap(e, pw, ph);
        failed = b == nullptr;
        if (failed) break;
        sum += MP_CalcMTBEqualityFull(a, b, pw, ph);
        ++counted;
    }
    if (failed) return 0.0f;
    return float(sum / double(std::max(1, counted)));
}

// Goes through InsertExposure, so all its checks and the luminance sort apply; its result is
// dropped.
void CExposureSeries::AppendExposure(CExposure* exposure) { InsertExposure(exposure); }

// With more than two pictures and a dated candidate, the score is scaled by the root of a time
// factor. That factor falls linearly with the distance outside the series' time span and reaches 0
// at 1200. Example: 300 outside gives 0.75, and its root is 0.866, so a score of 0.8 becomes
// 0.693. A candidate inside the span keeps its score.
float CExposureSeries::CalcSimilarity(CExposure* candidate) const {
    const float score = MatchScore(candidate);
    if (score <= 0.0f) return 0.0f;
    float timeFactor = 1.0f;
    if (Count() > 2 && candidate->m_iDateTime >= 0) {
        int64_t first = -1, last = -1;
        for (const CExposure* e : m_Exposures) {
            if (e->m_iDateTime < 0) continue;
            // Negative times are ignored. If no picture has a time, first stays negative and the
            // factor stays 1.
            first = first < 0 ? e->m_iDateTime : std::min<int64_t>(first, e->m_iDateTime);
            last = std::max<int64_t>(last, e->m_iDateTime);
        }
        if (first >= 0) {
            const int64_t d = candidate->m_iDateTime;
            const int64_t outside = d < first ? first - d : (d > last ? d - last : 0);
            timeFactor = std::max(0.0f, 1.0f - float(outside) / 1200.0f);
        }
    }
    return std::clamp(score * std::sqrt(timeFactor), 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Memory reserve
// ---------------------------------------------------------------------------------------------

bool CExposureSeries::AcquireReserve() {
    // A single block is shared by nested users and allocated on the first acquire. The count rises
    // even when the allocation fails, so every acquire needs one ReleaseReserve.
    if (!m_pReserve) m_pReserve = std::malloc(kReserveBytes);
    ++m_iReserveCount;
    return m_pReserve != nullptr;
}

void CExposureSeries::ReleaseReserve() {
    // A release without a matching acquire does nothing; the block is freed when the last user
    // releases it.
    if (m_iReserveCount == 0) return;
    if (--m_iReserveCount == 0) {
        std::free(m_pReserve);
        m_pReserve = nullptr;
    }
}
