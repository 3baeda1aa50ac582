/*
 * Runs one batch job on the calling thread. The pictures are taken from the job or loaded from its
 * files: camera RAW files go through FreeImage, others through MP_LoadPicture. They are then
 * either fused into a 32-bit float picture that is saved, or merged by weight maps and denoised in
 * the engine's preview work buffer. Run holds the engine lock from after loading until it returns.
 * It copies the preview buffer's content before the denoise and puts it back afterwards, so the
 * main window's shown result survives. RunBatchJob wraps Run and turns an out-of-memory exception
 * into a failed result.
 */
#include "batch/run/BatchJob.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>

#include "app/Progress.h"
#include "batch/run/BatchRunRules.h"
#include "batch/window/BatchRules.h"
#include "docks/postprocessing/IsoSteps.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/denoising/NoiseEstimate.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/PictureFile.h"
#include "engine/merge/Fusion.h"
#include "mainwindow/output/ResultSavers.h"
#include "model/FreeImageIO.h"
#include "model/ImageImport.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/WorkBuffers.h"

namespace {

QString TileTr(const char* text) { return QCoreApplication::translate("CBatchSeriesTile", text); }
QString RunTr(const char* text) { return QCoreApplication::translate("CBatchProcessThread", text); }

// Sends job texts to the batch step of the progress window and hands save reports to the shared
// progress save report.
class CProgressBatchReport : public IBatchReport {
public:
    void Text(const QString& text, int level) override { ZyrProgressThread::SendText(BatchRun::kBatchStep, text, level); }
    Output::ISaveReport& SaveReport() override { return Output::ProgressSaveReport(); }
};

class CNoiseObserver : public IChainRunObserver {
public:
    void SetResultNoise(float value, const QString&, bool) override { noise = value; }
    // NaN until the chain reports a result noise, so a chain that never reports leaves the result
    // noise NaN.
    float noise = std::nanf("");
};

// The pictures of the job at the size of the work: the handed-over ones, or the files loaded at
// full size (pictures of another size than the first are left out).
}  // namespace

bool LoadRawForJob(const QString& path, const SRawImportOptions& raw, SBatchPicture* out) {
    FIBITMAP* bitmap = ReadBitmapFile(FIF_RAW, path, 0);
    if (!bitmap) return false;
    // The rotation may hand back another bitmap or none; the width and height below read 0 then,
    // and no picture is built.
    if (raw.autoRotate) bitmap = RotateByExifOrientation(bitmap);
    const int w = bitmap ? int(FreeImage_GetWidth(bitmap)) : 0, h = bitmap ? int(FreeImage_GetHeight(bitmap)) : 0;
    if (w > 0 && h > 0) {
        float nw = float(w), nh = float(h);
        // RescaleOnLoadSize writes the wanted size into nw and nh from the import percentage and
        // the megapixel cap.
        RescaleOnLoadSize(w, h, raw.scalePercent, 0, 0, &nw, &nh, MaxLoadMegapixels());
        // Rescales only when either side changes by a whole pixel or more; a wanted size of 5999.6
        // by 4000 for a 6000x4000 bitmap keeps it as it is. A failed rescale keeps the unscaled
        // bitmap.
        if ((std::fabs(float(w) - nw) >= 1.0f || std::fabs(float(h) - nh) >= 1.0f) && int(nw) > 0 && int(nh) > 0)
            if (FIBITMAP* scaled = FreeImage_Rescale(bitmap, int(nw), int(nh), RescaleFilter(raw.scaleMethod))) {
                FreeImage_Unload(bitmap);
                bitmap = scaled;
            }
    }
    bool ok = false;
    if (bitmap) {
        SBatchPicture p{int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)), {}};
        // Three 16-bit samples per pixel, zeroed before the conversion fills them; out is written
        // only on success.
        p.pixels.assign(size_t(p.width) * size_t(p.height) * 3, 0);
        ok = p.width > 0 && p.height > 0 && ConvertFiBitmapToRGB48(bitmap, p.pixels.data(), true) == MP_IMPORT_OK;
        if (ok) *out = std::move(p);
        FreeImage_Unload(bitmap);
    }
    return ok;
}

namespace {

std::vector<SBatchPicture> LoadPictures(const SBatchJob& job, QStringList* usedFiles) {
    // Handed-over preview pictures are returned as they are, and usedFiles stays empty then.
    if (!job.pictures.empty()) return job.pictures;
    std::vector<SBatchPicture> pictures;
    for (const QString& file : job.files) {
        // Camera RAW files by name (a DNG reads as a TIFF by its content) or by content.
        if (BatchRules::PathPasses(file, BatchRules::Extensions(8), QString()) || FiReadableFormat(file) == FIF_RAW) {
            SBatchPicture p;
            if (!LoadRawForJob(file, job.raw, &p)) continue;
            // Every picture must match the first kept one: for 6000x4000, 6000x4000 and 4000x6000
            // files the third is dropped and not listed in usedFiles.
            if (!pictures.empty() && (p.width != pictures.front().width || p.height != pictures.front().height)) continue;
            pictures.push_back(std::move(p));
            usedFiles->append(file);
            continue;
        }
        MP_Picture p;
        if (!MP_LoadPicture(file.toLocal8Bit().toStdString(), p).ok()) continue;
        if (!pictures.empty() && (p.width != pictures.front().width || p.height != pictures.front().height)) continue;
        pictures.push_back({p.width, p.height, std::move(p.pixels)});
        usedFiles->append(file);
    }
    return pictures;
}

// Weight maps of the pictures: the job's fusion kernel, or the exposure curve where there is
// none or it fails.
std::vector<std::vector<uint16_t>> WeightMaps(const SBatchJob& job, std::vector<SBatchPicture>& pictures) {
    std::vector<std::vector<uint16_t>> maps;
    for (SBatchPicture& p : pictures) {
        const size_t n = size_t(p.width) * size_t(p.height);
        // Starts at weight 1 per pixel; the kernel or the exposure curve overwrites it.
        std::vector<uint16_t> map(n, 1);
        bool done = false;
        if (!job.kernel.isEmpty() && job.parameters) {
            // A local, modifiable copy, since the job holds its parameter record as const.
            MP_Params params = *job.parameters;
            done = MP_calcPixelByName(job.kernel.toLatin1().constData(), p.width, p.height, p.pixels.data(), map.data(), 6,
                                      2, &params, -1, 0, 1) == MP_SUCCESS;
        }
        // Without a kernel, without parameters, or when the kernel does not report success, each
        // pixel's weight comes from the exposure curve of its channels scaled to 0..1.
        if (!done)
            for (size_t i = 0; i < n; ++i) {
                const uint16_t* px = &p.pixels[i * 3];
                map[i] = MP_WeightToSample(MP_CalcExposureCurveWeight(0, px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f));
            }
        maps.push_back(std::move(map));
    }
    return maps;
}

// Owns the weight and adjustment buffers the SWeightMapSet points into, so the set stays valid
// only while this record and the pictures live.
struct SWeightSet {
    SWeightMapSet set;
    std::vector<std::vector<uint16_t>> maps;
    std::vector<int16_t> adjustment;
};

void FillSet(SWeightSet& s, const SBatchJob& job, std::vector<SBatchPicture>& pictures) {
    // Zeroes the set so unfilled image, weight-map and result slots are null.
    std::memset(&s.set, 0, sizeof s.set);
    s.maps = WeightMaps(job, pictures);
    const SBatchPicture& first = pictures.front();
    s.adjustment.assign(size_t(first.width) * size_t(first.height), 0);
    s.set.width = first.width;
    s.set.height = first.height;
    std::vector<float> luminances;
    // Only the first three pictures enter the set, though weight maps are computed for every
    // picture.
    const int count = std::min<int>(int(pictures.size()), 3);
    for (int k = 0; k < count; ++k) {
        s.set.images[k] = pictures[size_t(k)].pixels.data();
        s.set.weightMaps[k] = s.maps[size_t(k)].data();
        // All adjustment slots share the one zeroed map.
        s.set.adjustmentMaps[k] = s.adjustment.data();
        luminances.push_back(MP_GetMeanLuminance(float(first.width), float(first.height), s.set.images[k]));
    }
    // A master index beyond the set's pictures is passed as none; luminances 0.2, 0.45 and 0.7
    // without a master pick index 1, the last one below 0.5.
    const int ref = BatchRun::FusionReferenceIndex(luminances, job.masterIndex < count ? job.masterIndex : -1);
    // An empty luminance list would give -1, which falls back to the first image.
    s.set.referenceImage = s.set.images[std::max(ref, 0)];
    s.set.dynamics = 0.5f;
}

// The series' result at the work size: the one picture, or the pictures blended by their weights.
SBatchPicture MergedPicture(const SBatchJob& job, std::vector<SBatchPicture>& pictures) {
    // A single picture is moved out unblended, leaving the vector's entry empty.
    if (pictures.size() == 1) return std::move(pictures.front());
    SWeightSet s;
    FillSet(s, job, pictures);
    SBatchPicture out{s.set.width, s.set.height, std::vector<uint16_t>(size_t(s.set.width) * size_t(s.set.height) * 3)};
    s.set.result = out.pixels.data();
    // Weights are normalized over all rows before the blend writes the result buffer the set
    // points at.
    MP_UI_NormalizeWeightMaps(&s.set, 0, s.set.height);
    MP_WeightedBlend(&s.set, 0, s.set.height);
    return out;
}

// One chain over the picture in the preview work buffer; false with the message on failure.
bool RunChainOver(const SBatchPicture& in, CPostProcessing chain, const SBatchJob& job, SBatchPicture* out,
                  float* noise, QString* error) {
    // One runner shared by every call; calls coming through Run are made under the engine lock.
    static CCpuKernelRunner runner;
    SChainRunSettings settings;
    settings.dockExists = true;
    settings.hasOptionLuminanceWeights = true;
    settings.optionLumR = job.luminanceWeights[0];
    settings.optionLumG = job.luminanceWeights[1];
    settings.optionLumB = job.luminanceWeights[2];
    CNoiseObserver observer;
    SChainRunContext context;
    context.settings = &settings;
    context.runner = &runner;
    context.observer = &observer;
    // Loads the picture at its own size into the preview work buffer; the chain works on that
    // buffer, not on the picture.
    if (ScaleToPostProcessingBuffer(in.pixels.data(), in.width, in.height, in.width, in.height, false) != 0) {
        *error = ChainOutOfMemoryMessage();
        return false;
    }
    const SChainRunResult result = chain.Process(in.width, in.height, false, context);
    if (!result.ok) {
        *error = result.message;
        return false;
    }
    int32_t w = 0, h = 0;
    // The buffer must still have the input's size, else the result is reported with the
    // out-of-memory message.
    const uint16_t* buffer = GetPostProcessingBuffer(false, &w, &h);
    if (!buffer || w != in.width || h != in.height) {
        *error = ChainOutOfMemoryMessage();
        return false;
    }
    out->width = w;
    out->height = h;
    out->pixels.assign(buffer, buffer + size_t(w) * size_t(h) * 3);
    *noise = observer.noise;
    return true;
}

// The first preset of category 2 with exactly that ISO; the pointer points into the job's shared
// list.
const SIsoPreset* DenoisePreset(const SBatchJob& job, int iso) {
    if (!job.isoPresets) return nullptr;
    for (const SIsoPreset& p : *job.isoPresets)
        if (p.category == 2 && p.iso == iso) return &p;
    return nullptr;
}

// The denoise of the merged picture: the preset once, or the ISO preset search.
bool Denoise(const SBatchJob& job, const SBatchPicture& merged, SBatchJobResult& r, SBatchPicture* out) {
    // The noise grid is computed before the estimate reads the merged picture's noise.
    MP_UI_CalcNoiseGrid(merged.width, merged.height, merged.pixels.data());
    r.sourceNoise = MP_UI_EstimateDeNoiseAll(merged.width, merged.height, merged.pixels.data(), 1);
    r.resultNoise = r.sourceNoise;
    *out = merged;
    QString error;
    // Manual mode: without a preset the merged picture is the result with its source noise; a
    // preset runs once.
    if (!job.automatic) {
        if (!job.preset) return true;
        ++r.chainRuns;
        if (!RunChainOver(merged, *job.preset, job, out, &r.resultNoise, &error)) {
            r.error = error;
            return false;
        }
        return true;
    }
    // The source noise is mapped to an ISO step; without a step the ISO is NaN, which the search
    // treats as an unknown source ISO.
    const int step = DeNoiseIso::StepOfNoise(r.sourceNoise);
    const float sourceIso = step >= 0 ? float(DeNoiseIso::IsoOfStep(step)) : std::nanf("");
    bool failed = false;
    BatchRun::SearchIsoPreset(sourceIso, job.strength, [&](int iso) -> std::optional<float> {
        // After one failed chain every further step answers nothing, so no other chain runs.
        const SIsoPreset* preset = failed ? nullptr : DenoisePreset(job, iso);
        if (!preset) return std::nullopt;
        ++r.chainRuns;
        float noise = 0.0f;
        // Each run overwrites out, so the picture left is that of the last run, which the search
        // makes the best step's.
        if (!RunChainOver(merged, MakeIsoPresetChain(*preset, DeNoiseIso::PresetTitle("Prozentual", iso)), job, out,
                          &noise, &error)) {
            failed = true;
            return std::nullopt;
        }
        r.resultNoise = noise;
        return noise;
    });
    // A missing preset for an ISO is no failure; only a failed chain run fails the denoise.
    if (failed) r.error = error;
    return !failed;
}

SBatchJobResult Run(const SBatchJob& job, IBatchReport& report) {
    SBatchJobResult r;
    if (job.save) report.Text(TileTr("Bildvorbereitung") + ": " + job.title, 0);
    QStringList used;
    std::vector<SBatchPicture> pictures = LoadPictures(job, &used);
    // Nothing loaded, or a first picture without size, fails the job with the load message.
    if (pictures.empty() || pictures.front().width < 1 || pictures.front().height < 1) {
        r.error = TileTr("Belichtungsreihe konnte nicht geladen werden.");
        return r;
    }
    // The master file is the used file at masterIndex clamped into range (-1 with three files
    // gives the first); the writer gets it along with the result.
    const QString master = used.isEmpty() ? QString()
                                          : used[std::clamp(job.masterIndex, 0, int(used.size()) - 1)];
    const int width = pictures.front().width, height = pictures.front().height;
    // Recursive and held until return, so nested engine calls from this thread do not block.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    if (job.fusion) {
        SWeightSet s;
        FillSet(s, job, pictures);
        // Allocated before the weights are computed, since the set's float image is what gets
        // saved.
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, width, height);
        if (!bitmap) {
            r.error = RunTr("Zu wenig Arbeitsspeicher");
            return r;
        }
        s.set.floatImage = bitmap;
        MP_UI_CalcExposureWeightMaps(&s.set, 0, height, 4);
        // A fusion preview reports success without a picture, so its display image turns out null.
        if (!job.save) {
            FreeImage_Unload(bitmap);
            r.ok = true;
            return r;
        }
        // The name is chosen just before the save, so a file written by an earlier tile is already
        // seen as taken.
        r.path = BatchRun::UniqueResultPath(job.folder, job.title, job.extension);
        report.Text(RunTr("Speichere") + ' ' + QFileInfo(r.path).fileName(), 0);
        Export::CErrorKeepingReport save(report.SaveReport());
        Output::SaveFloatImageToFile(r.path, width, height, bitmap, save);
        FreeImage_Unload(bitmap);
        r.error = save.error;
        r.ok = save.error.isEmpty();
        return r;
    }
    const SBatchPicture merged = MergedPicture(job, pictures);
    if (job.save) report.Text(TileTr("Entrauschen") + ": " + job.title, 0);
    // The preview work buffer holds the main window's shown result: it is put back afterwards.
    std::vector<uint16_t> shown;
    int32_t shownW = 0, shownH = 0;
    // Copies what the preview buffer held before the denoise overwrites it.
    if (const uint16_t* b = GetPostProcessingBuffer(false, &shownW, &shownH))
        shown.assign(b, b + size_t(shownW) * size_t(shownH) * 3);
    SBatchPicture result;
    const bool denoised = Denoise(job, merged, r, &result);
    // Whatever the denoise's outcome, the shown content is scaled back into the buffer at its own
    // size and copied in.
    if (!shown.empty() && ScaleToPostProcessingBuffer(shown.data(), shownW, shownH, shownW, shownH, false) == 0) {
        int32_t w = 0, h = 0;
        uint16_t* back = GetPostProcessingBuffer(false, &w, &h);
        if (back && w == shownW && h == shownH) std::copy(shown.begin(), shown.end(), back);
    } else if (shown.empty()) {
        // Nothing was shown, so the buffers the denoise filled are released instead.
        ReleasePostProcessingBuffers();
    }
    if (!denoised) return r;
    if (!job.save) {
        r.picture = std::move(result);
        r.ok = true;
        return r;
    }
    r.path = BatchRun::UniqueResultPath(job.folder, job.title, job.extension);
    report.Text(RunTr("Speichere") + ' ' + QFileInfo(r.path).fileName(), 0);
    Export::CErrorKeepingReport save(report.SaveReport());
    const Export::EWriteStatus status = Export::SaveImageToFile(
        r.path, {result.pixels.data(), result.width, result.height, nullptr}, {}, job.writer, nullptr, master, save);
    // The writer's status decides success; a failure without a reported message gets a generic
    // one.
    r.ok = status == Export::EWriteStatus::Ok;
    r.error = save.error;
    if (!r.ok && r.error.isEmpty()) r.error = RunTr("Speichern fehlgeschlagen");
    return r;
}

}  // namespace

IBatchReport& ProgressBatchReport() {
    // One report instance for the whole process.
    static CProgressBatchReport report;
    return report;
}

SBatchJobResult RunBatchJob(const SBatchJob& job, IBatchReport& report) {
    // Only std::bad_alloc is caught and turned into the memory message; other exceptions reach the
    // caller.
    try {
        return Run(job, report);
    } catch (const std::bad_alloc&) {
        SBatchJobResult r;
        r.error = RunTr("Zu wenig Arbeitsspeicher");
        return r;
    }
}
