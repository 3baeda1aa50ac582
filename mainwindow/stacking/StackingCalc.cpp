/*
 * Stacks a series of pictures into one. Each file is loaded as an RGB48 frame (optionally
 * enlarged). Light frames are calibrated with the bias, dark and flat masters, matched in
 * brightness to the first stacked frame and aligned onto it. Every frame is added into a 32-bit
 * sum per sample. With an outlier method each frame is also written in row stripes to a private
 * temporary folder; these are read back stripe by stripe and combined by the engine's rejection
 * into the sum instead. Helpers estimate size, memory and disk needs, judge and correct flat
 * frames, calibrate masters, and propose names and formats.
 */
#include "mainwindow/stacking/StackingCalc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <new>

#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/PictureFile.h"
#include "engine/imaging/Rescale.h"
#include "engine/merge/Align.h"
#include "engine/merge/Fusion.h"
#include "model/FreeImageIO.h"
#include "model/ImageImport.h"
#include "model/WorkerThreads.h"

namespace stacking {

// Same order as kExtensions, so one format index selects both the filter and the extension.
const char* const kStackFormatFilters[10] = {
    "TIF 8-Bit (*.tif)",           "Jpeg 8-Bit (*.jpg)",
    "TIFF 16-Bit (*.tiff)",        "Radiance RGBE (*.hdr)",
    "Open EXR (*.exr)",            "TIFF 32-Bit (*.tif32 *.tif)",
    "Portable Floatmap 32-Bit (*.pfm)", "PNG 16-Bit (*.png)",
    "Jpeg 16-Bit (*.jp2)",         "PPM 16-Bit (*.ppm)"};

namespace {

const char* const kExtensions[10] = {".tif", ".jpg", ".tiff", ".hdr", ".exr",
                                     ".tif32", ".pfm", ".png", ".jp2", ".ppm"};

QString TrMain(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

// Re-exposes from brightness from to brightness to through the engine parameters; below it is also
// called in place, with src equal to dst.
void ReExpose(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, float from, float to) {
    MP_Params p{};
    p.p[0][0] = from;
    p.p[1][0] = to;
    MP_ReExposeRGB48(w, h, src, dst, 6, 6, &p);
}

// Sets the engine values the run needs and puts them back when it goes out of scope, each time
// under the engine lock.
class CEngineSettings {
public:
    // The current luminance weights and log output are read before being overridden: equal thirds
    // per channel.
    explicit CEngineSettings(const SStackingChoices& c) : m_quality(c.alignQuality) {
        // A recursive mutex lets a thread that already holds the engine lock take it again.
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        MP_UI_GetLuminanceWeights(&m_r, &m_g, &m_b);
        m_log = MP_UI_GetLogOutput();
        MP_UI_SetLuminanceWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
        MP_UI_SetLogOutput(1);
        MP_UI_SetAlignQuality(c.alignQuality);
        MP_UI_CalcZoomTable(c.interpolation);
    }
    ~CEngineSettings() {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        MP_UI_SetAlignQuality(m_quality);
        MP_UI_SetLuminanceWeights(m_r, m_g, m_b);
        MP_UI_SetLogOutput(m_log);
    }

private:
    float m_r = 0, m_g = 0, m_b = 0;
    int m_log = 0;
    int m_quality = 1;
};

// Values below 0.5 of the alignment sliders map onto 0.2..0.5.
float AlignControl(float v) { return v < 0.5f ? 0.6f * v + 0.2f : v; }

// Example: picture 3, first row 256 gives temp_00003_00256.dat, one file per picture and stripe.
QString StripeName(const QString& folder, int picture, int firstRow) {
    return folder + QString::asprintf("/temp_%05d_%05d.dat", picture, firstRow);
}

}  // namespace

// Catmull-Rom for MTB sizes 4 and 6, bilinear for every other size.
int RescaleFilterFor(int mtbSize) { return mtbSize == 4 || mtbSize == 6 ? kFilterCatmullRom : kFilterBilinear; }

// The bitmap is enlarged only for factors above 1 and only when the new size stays within the
// engine's side and pixel limits. A failed rescale keeps the original size. Example: 4000 x 3000
// at factor 1.5 becomes 6000 x 4500.
bool LoadStackFrame(const QString& path, float factor, int filter, SFrame& out, float* previewLuminance) {
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, previewLuminance);
    if (!bitmap) return false;
    bitmap = RotateByExifOrientation(bitmap);
    if (factor > 1.0f) {
        const int64_t w = int64_t(float(FreeImage_GetWidth(bitmap)) * factor);
        const int64_t h = int64_t(float(FreeImage_GetHeight(bitmap)) * factor);
        if (w > 0 && h > 0 && w <= MP_PICTURE_MAX_SIDE && h <= MP_PICTURE_MAX_SIDE && w * h <= MP_PICTURE_MAX_PIXELS) {
            if (FIBITMAP* big = FreeImage_Rescale(bitmap, int(w), int(h), FREE_IMAGE_FILTER(filter))) {
                FreeImage_CloneMetadata(big, bitmap);
                FreeImage_Unload(bitmap);
                bitmap = big;
            }
        }
    }
    const int32_t w = int32_t(FreeImage_GetWidth(bitmap)), h = int32_t(FreeImage_GetHeight(bitmap));
    bool ok = w > 0 && h > 0;
    if (ok) {
        try {
            // Out of memory is caught here and turns into a false return.
            out.pixels.assign(size_t(w) * size_t(h) * 3, 0);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    if (ok) ok = ConvertFiBitmapToRGB48(bitmap, out.pixels.data(), true) == MP_IMPORT_OK;
    FreeImage_Unload(bitmap);
    if (!ok) {
        // On any failure out is reset, so a half-filled frame never reaches the caller.
        out = SFrame{};
        return false;
    }
    out.width = w;
    out.height = h;
    return true;
}

// Pushes 0.5 up or down by the signed 0.175th power of the gap. Example: preview 0.6 and picture
// 0.4 give a gap of 0.2, 0.2^0.175 ≈ 0.754, and a target ≈ 0.877. Equal values give 0.5. The
// result is clamped to 0.01..1 and used as ReExpose's target from 0.5.
float CameraDisplayTarget(float preview, float picture) {
    const float d = preview - picture;
    const float sign = d > 0.0f ? 1.0f : d < 0.0f ? -1.0f : 0.0f;
    return std::clamp(sign * 0.5f * std::pow(std::fabs(d), 0.175f) + 0.5f, 0.01f, 1.0f);
}

SStackingBudget EngineBudget(const QString& tempFolder) {
    SStackingBudget b;
    float total = 0, available = 0;
    MP_UI_GetMemoryLimitsMB(&total, &available);
    b.availableMB = available;
    double t = -1, f = -1;
    MP_UI_GetDiskSpace(tempFolder.toUtf8().constData(), &t, &f);
    // -1 marks disk space as unknown whenever either reading is not positive; EstimateStacking
    // then never reports a shortage.
    b.freeDiskGB = (t > 0 && f > 0) ? f : -1.0;
    return b;
}

// Everything is derived from the first file's size times factor, at 6 bytes per pixel. Example:
// 6000 x 4000 gives 144 MB, fitPictures is available / 288, and 20 files need 144 x 20 / 1024 + 2
// ≈ 4.8 GB of disk.
SStackingEstimate EstimateStacking(const SStackingChoices& c, const SStackingBudget& budget) {
    SStackingEstimate e;
    if (c.files.isEmpty()) return e;
    int32_t w = 0, h = 0;
    // With no file or an unreadable size, known stays false.
    if (!MP_ReadPictureSize(c.files.front().toStdString(), &w, &h).ok()) return e;
    const size_t n = std::min<size_t>(size_t(c.files.size()), kMaxFiles);
    e.known = true;
    e.width = int32_t(float(w) * c.factor);
    e.height = int32_t(float(h) * c.factor);
    e.megabytes = double(e.width) * double(e.height) * 6.0 / 1e6;
    e.neededRamMB = double(std::min<size_t>(1, n)) * e.megabytes * 2.0;
    e.fitPictures = e.megabytes > 0 ? int(budget.availableMB / (2.0 * e.megabytes)) : 0;
    e.neededDiskGB = e.megabytes * double(n) / 1024.0 + 2.0;
    // Only the outlier methods write stripe files, so only they can run short of disk.
    e.diskShort = c.outlierMethod != 0 && budget.freeDiskGB > 0 && e.neededDiskGB > budget.freeDiskGB;
    return e;
}

// Fits one stripe of every picture into the available memory. Example: 20 pictures 6000 wide need
// 720000 bytes per row; 1000 MB allows about 1456 rows, which is then clamped to 1..kStripeRows.
int StripeRowsFor(size_t pictures, int32_t width, double availableMB) {
    if (pictures == 0 || width <= 0) return kStripeRows;
    const double perRow = double(pictures) * double(width) * 6.0;
    const double rows = availableMB * 1024.0 * 1024.0 / perRow;
    return int(std::clamp(rows, 1.0, double(kStripeRows)));
}

// read is clamped to 1..10000, so the log term is never negative. Example: read 10 gives l 0.666,
// so method 2 gives 1.666 and method 3 gives 1.166.
float StackingKappa(int method, int read) {
    const float l = 0.666f * std::log10(float(std::clamp(read, 1, 10000)));
    switch (method) {
        case 1: return 1.0f;
        case 2: return l + 1.0f;
        case 3: return l + 0.5f;
        default: return 0.0f;
    }
}

SFlatMeasure MeasureFlat(const SFrame& f) {
    SFlatMeasure m;
    if (f.Empty()) return m;
    // Channel means come from the engine; black and white count pixels with any channel below 256
    // or at or above 65280.
    MP_MT_GetChannelMeans(float(f.width), float(f.height), f.pixels.data(), &m.L, &m.R, &m.G, &m.B);
    const size_t n = size_t(f.width) * size_t(f.height);
    size_t black = 0, white = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t* p = &f.pixels[i * 3];
        if (p[0] < 256 || p[1] < 256 || p[2] < 256) ++black;
        if (p[0] >= 65280 || p[1] >= 65280 || p[2] >= 65280) ++white;
    }
    m.black = float(double(black) / double(n));
    m.white = float(double(white) / double(n));
    return m;
}

SFlatVerdict FlatVerdict(const SFlatMeasure& m) {
    // A colour cast means the spread of the channel means is at least 20% of L. Example: L 0.5
    // with R 0.6 and B 0.45 gives a spread of 0.15, which is at least 0.1, so it is a cast.
    const float s = std::max({m.R, m.G, m.B}) - std::min({m.R, m.G, m.B});
    const bool cast = s >= 0.2f * m.L;
    SFlatVerdict v;
    // Below 0.4 counts as low and above 0.6 as high; an adjustment is suggested only outside
    // 0.4..0.6.
    if (m.L < 0.4f) {
        v.verdict = cast ? "Helligkeit niedrig, Farbe schief" : "Helligkeit niedrig, Farbe neutral";
        v.suggestAdjust = true;
    } else if (m.L <= 0.6f) {
        v.verdict = cast ? "Helligkeit neutral, Farbe schief" : "Helligkeit neutral, Farbe neutral";
    } else {
        v.verdict = cast ? "Helligkeit hoch, Farbe schief" : "Helligkeit hoch, Farbe neutral";
        v.suggestAdjust = true;
    }
    // More than 1% clipped black or white pixels adds the note.
    if (m.black > 0.01f || m.white > 0.01f) v.note = "Schwarze oder weiße Pixel enthalten";
    v.text = QString::fromUtf8(v.verdict) + QString::fromUtf8(v.note);
    return v;
}

void CorrectFlatBrightness(SFrame& f, const SFlatMeasure& m) {
    // Each sample is the average of an offset towards 0.5 per channel and a scaling by 0.5 / L.
    // The result is then blended back towards the original by k, the square root of the larger
    // clipped fraction. Example: L = R = 0.25 and x = 16384 give 32768; 4% clipping gives k 0.2,
    // keeping 80% of the change.
    const float scale = 0.5f / std::max(0.001f, m.L);
    const float offset[3] = {(0.5f - m.R) * 65535.0f, (0.5f - m.G) * 65535.0f, (0.5f - m.B) * 65535.0f};
    const float k = std::sqrt(std::max(m.black, m.white));
    for (size_t i = 0; i < f.pixels.size(); ++i) {
        const float x = f.pixels[i];
        // i % 3 picks the channel, since samples are interleaved RGB.
        const float v = std::clamp(0.5f * (x + offset[i % 3]) + 0.5f * x * scale, 0.0f, 65535.0f);
        f.pixels[i] = uint16_t(std::clamp(v * (1.0f - k) + x * k, 0.0f, 65535.0f));
    }
}

void PrepareMasters(SStackingChoices& c) {
    // Bias comes out of dark and flat first, so the flat is then calibrated with an already
    // bias-free dark.
    if (!c.bias.Empty()) {
        for (SFrame* f : {&c.dark, &c.flat})
            if (f->Fits(c.bias.width, c.bias.height))
                MP_UI_CalibrateBiasFrame(f->pixels.data(), c.bias.pixels.data(), f->width, f->height);
    }
    if (!c.dark.Empty() && c.flat.Fits(c.dark.width, c.dark.height))
        MP_UI_CalibrateDarkFrame(6, c.flat.pixels.data(), c.dark.pixels.data(), c.flat.width, c.flat.height, 2,
                                 c.darkThreshold);
}

QString ProposedStackName(const QString& referencePath, int stacked, int kind,
                          const std::function<QString(const char*)>& tr) {
    // Example: C:\pics\IMG_1.CR2 with 5 stacked and kind 2 gives IMG_1_plus_4_ plus the translated
    // Masterdark.
    QString name = referencePath;
    const int dot = name.lastIndexOf('.');
    if (dot >= 0) name.truncate(dot);
    name += QString::asprintf("_plus_%d", stacked - 1);
    // Backslashes are turned into slashes before cutting, so Windows paths lose their folder too.
    name.replace('\\', '/');
    name = name.mid(name.lastIndexOf('/') + 1);
    if (name.isEmpty()) name = tr("MyImage");
    static const char* const kParts[6] = {nullptr, "Masterbias", "Masterdark", "Masterflat", "Masterlight",
                                          nullptr};
    // Only kinds 1..4 get a suffix; kind 5 and others keep the plain name.
    if (kind >= 1 && kind <= 5 && kParts[kind]) name += "_" + tr(kParts[kind]);
    return name;
}

int StackFormatFromName(const QString& fileName) {
    // Matching is case-blind. Example: Out.PNG matches .png and gives 7; a name with no listed
    // extension gives -1.
    const QString lower = fileName.toLower();
    // The longest extension first, so ".tiff" and ".tif32" are not read as ".tif".
    int best = -1;
    for (int i = 0; i < 10; ++i)
        if (lower.endsWith(QLatin1String(kExtensions[i])) &&
            (best < 0 || qstrlen(kExtensions[i]) > qstrlen(kExtensions[best])))
            best = i;
    return best;
}

// Out-of-range stored values fall back to 2, TIFF 16-bit.
int ValidStackFormat(int stored) { return stored >= 0 && stored <= 9 ? stored : 2; }

// ---------------------------------------------------------------------------------------------

StackingJob::StackingJob(SStackingChoices choices, SStackingBudget budget)
    : m_c(std::move(choices)), m_budget(budget) {}

QString StackingJob::TitleFor(int i, int n) {
    return QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln") +
           QString::asprintf(" - %d/%d", i, n);
}

SStackingResult StackingJob::Run(IStackingProgress* progress) {
    SStackingResult res;
    auto title = [&](const QString& t) { if (progress) progress->Title(t); };
    auto value = [&](float v) { if (progress) progress->Value(v); };
    auto error = [&](const QString& t) { if (progress) progress->Error(t); };

    // Files are sorted, then cut to kMaxFiles. Frames that fail to load, or that differ in size
    // from the first loaded frame, are skipped.
    QStringList files = m_c.files;
    std::sort(files.begin(), files.end());  // character codes, ascending
    if (size_t(files.size()) > kMaxFiles) files = files.mid(0, int(kMaxFiles));
    const int n = int(files.size());
    const bool light = IsLightKind(m_c.kind);
    int method = m_c.outlierMethod;
    // P is the progress share for loading and Q the share for rejection; without a method loading
    // fills the whole bar.
    const float P = method ? 0.9f : 1.0f, Q = method ? 0.1f : 0.0f;

    // Engine values are restored on every return from Run.
    CEngineSettings settings(m_c);
    const float radius = AlignControl(m_c.searchRadius), precision = AlignControl(m_c.precision);

    // Stripe files live in a private folder (made exclusively with owner-only rights) that goes
    // away with this object on every path.
    std::unique_ptr<QTemporaryDir> stripes;
    if (method) {
        const QString base = m_c.tempFolder.isEmpty() ? QDir::tempPath() : m_c.tempFolder;
        QDir().mkpath(base);
        // The XXXXXX part is replaced to make a unique folder.
        stripes = std::make_unique<QTemporaryDir>(base + "/stack-XXXXXX");
        if (!stripes->isValid()) {
            res.message = TrMain("Der temporäre Ordner für das Stacking kann nicht angelegt werden.");
            error(res.message);
            return res;
        }
    }

    int32_t W = 0, H = 0;
    std::vector<uint32_t> sum;
    bool haveSum = false;
    float lref = -1.0f;
    // A is the first frame's bitmap for the turn test, R is the bitmap of its brightened copy used
    // as the alignment reference, C is each later frame's bitmap, and T is BlurMTB's work buffer.
    std::vector<uint8_t> A, R, C, T;
    std::vector<uint16_t> scratch, small;
    int N = 0;
    std::vector<int> stripeFrames;  // picture indexes with stripe files
    int rows = kStripeRows;  // set from the memory budget once W is known

    for (int i = 0; i < n; ++i) {
        title(TitleFor(i, n));
        value(float(i) / float(n) * P);
        SFrame f;
        float preview = -1.0f;
        if (!LoadStackFrame(files[i], m_c.factor, m_c.rescaleFilter, f, light ? &preview : nullptr)) continue;
        // The first loaded frame fixes W, H and the reference path. If the sum cannot be
        // allocated, haveSum stays false, every frame is skipped, and Run ends with the memory
        // message.
        if (W == 0) {
            W = f.width;
            H = f.height;
            res.referencePath = files[i];
            try {
                sum.assign(size_t(W) * size_t(H) * 3, 0u);
                haveSum = true;
            } catch (const std::bad_alloc&) {
                error(TrMain("Nicht genug Speicher für das Stacking-Ergebnisbild"));
            }
            // Sized for all n files, including any that later fail to load.
            if (method) rows = StripeRowsFor(size_t(n), W, m_budget.availableMB);
        }
        if (!haveSum || f.width != W || f.height != H) continue;
        uint16_t* px = f.pixels.data();
        if (light) {
            // Each master is applied only when it matches the frame size.
            if (m_c.bias.Fits(W, H)) MP_UI_CalibrateBiasFrame(px, m_c.bias.pixels.data(), W, H);
            if (m_c.dark.Fits(W, H))
                MP_UI_CalibrateDarkFrame(6, px, m_c.dark.pixels.data(), W, H, 2, m_c.darkThreshold);
            if (m_c.flat.Fits(W, H)) MP_UI_CalibrateFlatFrame(px, m_c.flat.pixels.data(), W, H, 1.0f);
            value((0.5f / float(n) + float(i) / float(n)) * P);
            // Camera-display adaptation: the picture brought towards the brightness its camera
            // showed (the RAW file's embedded preview).
            if (m_c.cameraDisplayMatch && preview >= 0.0f)
                ReExpose(W, H, px, px, 0.5f, CameraDisplayTarget(preview, MP_UI_GetAverageLuminance(float(W), float(H), px)));
            try {
                // The first light frame sets lref and the references. It is neither
                // brightness-matched nor aligned itself.
                if (lref < 0.0f) {
                    lref = MP_GetMeanLuminance(float(W), float(H), px);
                    const size_t bytes = size_t(W) * size_t(H);
                    A.assign(bytes, 0);
                    R.assign(bytes, 0);
                    C.assign(bytes, 0);
                    T.assign(bytes, 0);
                    MP_UI_CreateMTB(0, px, A.data(), W, H, nullptr, nullptr, nullptr);
                    MP_UI_BlurMTB(0, 2, W, H, A.data(), T.data());
                    // The alignment reference at mid brightness, from a brightened copy.
                    const float l = MP_UI_GetAverageLuminance(float(W), float(H), px);
                    std::vector<uint16_t> bright(f.pixels.size());
                    // Example: a mean of 0.2 re-exposes from 0.5 to 0.8.
                    ReExpose(W, H, px, bright.data(), 0.5f, 1.0f - l);
                    MP_UI_CreateMTB(0, bright.data(), R.data(), W, H, nullptr, nullptr, nullptr);
                    MP_UI_BlurMTB(0, 2, W, H, R.data(), T.data());
                } else {
                    // Brightness matching: bisection on a quarter-size copy, then the whole picture.
                    const int32_t sw = std::max(32, W / 4), sh = std::max(32, H / 4);
                    small.resize(size_t(sw) * size_t(sh) * 3);
                    scratch.resize(small.size());
                    MP_MT_RescaleRegion(float(sw), float(sh), float(sw), float(W), float(H), 0, 0, float(W),
                                        float(H), px, small.data());
                    // Bisection on the target s with the step halving each round (0.25, 0.125,
                    // ...). Ten rounds narrow s to about 0.0005. The loop stops early within 0.001
                    // of lref, and a copy that is too bright lowers s.
                    float s = 0.5f, step = 0.25f;
                    for (int round = 0; round < 10; ++round) {
                        ReExpose(sw, sh, small.data(), scratch.data(), 0.5f, s);
                        const float l = MP_MT_GetMeanLuminance(float(sw), float(sh), scratch.data());
                        if (std::fabs(l - lref) < 0.001f) break;
                        s = l > lref ? s - step : s + step;
                        step *= 0.5f;
                    }
                    ReExpose(W, H, px, px, 0.5f, s);
                    // The 180-degree test, then the alignment searches onto the reference; without
                    // the bitmaps (no memory for them) the frame is stacked unaligned.
                    if (A.empty() || R.empty() || C.empty() || T.empty()) throw std::bad_alloc();
                    MP_UI_CreateMTB(0, px, C.data(), W, H, nullptr, nullptr, nullptr);
                    MP_UI_BlurMTB(0, 2, W, H, C.data(), T.data());
                    float straight = 0, turned = 0;
                    MP_UI_CompareMTBTurned(A.data(), C.data(), W, H, &straight, &turned);
                    // A better match when turned means the frame is rotated by 180 degrees,
                    // mirrored on both axes.
                    if (turned > straight) {
                        MP_MT_MirrorHorizontal(px, W, H);
                        MP_MT_MirrorVertical(px, W, H);
                        ++res.flipped;
                    }
                    // A one-job pool with source equal to target, so the frame is aligned in
                    // place.
                    CAlignmentThreadPool pool(1);
                    CAlignmentThread* job = pool.AddJob(m_c.alignMode == 2 ? 31 : 30);
                    job->m_pSource = px;
                    job->m_pTarget = px;
                    job->m_iWidth = W;
                    job->m_iHeight = H;
                    job->m_fPrecision = precision;
                    job->m_fSearchRadius = radius;
                    job->m_fFactor = 0.9f;
                    job->m_iInterpolation = m_c.interpolation;
                    job->m_pReferenceBitmap = R.data();
                    job->m_iIteration = 1;
                    job->m_iTaskSlot = 0;
                    pool.Run();
                }
            } catch (const std::bad_alloc&) {
                error(TrMain("Nicht genug Speicher für die Bildverrechnung"));
            }
        }
        // Counts every summed frame, including those whose matching or alignment ran out of
        // memory.
        ++N;
        // The plain sum is always kept: it is the result without rejection, and the mean when
        // fewer than three pictures make rejection meaningless.
        MP_UI_AddFrameToSum(W, H, sum.data(), px);
        if (method) {
            // Example: H 1000 and 256 rows give stripes at 0, 256, 512 and 768, the last 232 rows
            // high. NewOnly refuses a file that already exists.
            for (int r0 = 0; r0 < H; r0 += rows) {
                const int r1 = std::min(r0 + rows, H);
                QFile file(StripeName(stripes->path(), i, r0));
                const qint64 bytes = qint64(W) * (r1 - r0) * 6;
                if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
                    file.write(reinterpret_cast<const char*>(px + size_t(r0) * W * 3), bytes) != bytes ||
                    !file.flush()) {
                    res.message = TrMain("Eine temporäre Stacking-Datei kann nicht geschrieben werden.");
                    error(res.message);
                    // Ending here removes the stripe folder together with the QTemporaryDir.
                    return res;
                }
            }
            stripeFrames.push_back(i);
        }
        title(TitleFor(i + 1, n));
        value(float(i + 1) / float(n) * P);
    }

    if (!haveSum) {
        res.message = TrMain("Nicht genug Speicher für das Stacking-Ergebnisbild");
        return res;
    }
    if (N == 0) {
        res.message = TrMain("Es wurde kein Bild gestapelt.");
        error(res.message);
        return res;
    }
    // D divides the sum for a plain mean.
    uint32_t D = uint32_t(N);
    // Rejection needs at least three frames; with fewer, the plain mean stands even when a method
    // is chosen.
    if (method && N >= 3 && H > 0) {
        title(QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln") + " - " +
              TrMain("Störungen entfernen"));
        value(P);
        // The plain sum is cleared because the rejection writes the result into it anew.
        std::fill(sum.begin(), sum.end(), 0u);
        const size_t m = stripeFrames.size();
        // One full-stripe buffer per frame, the size StripeRowsFor kept within the memory budget.
        std::vector<std::vector<uint16_t>> buffers(m, std::vector<uint16_t>(size_t(W) * size_t(rows) * 3));
        std::vector<const uint16_t*> frames(m);
        for (int r0 = 0; r0 < H; r0 += rows) {
            const int r1 = std::min(r0 + rows, H);
            value(float(r0) / float(H) * Q + P);
            const qint64 bytes = qint64(W) * (r1 - r0) * 6;
            for (size_t j = 0; j < m; ++j) {
                QFile file(StripeName(stripes->path(), stripeFrames[j], r0));
                // The size check catches a short or damaged stripe file.
                if (!file.open(QIODevice::ReadOnly) || file.size() != bytes ||
                    file.read(reinterpret_cast<char*>(buffers[j].data()), bytes) != bytes) {
                    res.message = TrMain("Eine temporäre Stacking-Datei kann nicht gelesen werden.");
                    error(res.message);
                    return res;
                }
                frames[j] = buffers[j].data();
            }
            const float kappa = StackingKappa(method, int(m));
            MP_UI_StackFrames(method, int(m), r0, r1, W, frames.data(), reinterpret_cast<int32_t*>(sum.data()),
                              &res.rejected[0], &res.rejected[1], &res.rejected[2], kappa, kappa);
        }
        // The rejected stack is used as it stands, so D becomes 1.
        D = 1;
        value(P + Q);
    }

    const size_t samples = sum.size();
    try {
        res.rgb48.resize(samples);
        res.floats.resize(samples);
    } catch (const std::bad_alloc&) {
        res.rgb48.clear();
        res.floats.clear();
        res.message = TrMain("Nicht genug Speicher für das Stacking-Ergebnisbild");
        error(res.message);
        return res;
    }
    for (size_t k = 0; k < samples; ++k) {
        // Example: a sum of 100000 over N 2 gives 50000; values above 65535 are clamped, while
        // floats keep the unclamped value / 65535.
        res.rgb48[k] = uint16_t(std::min<uint32_t>(sum[k] / D, 65535u));
        res.floats[k] = float(double(sum[k]) / 65535.0 / double(D));
    }
    res.ok = true;
    res.width = W;
    res.height = H;
    res.stacked = N;
    return res;
}

}  // namespace stacking
