// The series in a project: its size and, per picture, file, flags and values as settings keys,
// and the pixel data that cannot be read again from the picture files (the full-size image of
// every real picture, the adjustment map of every picture) as data files in the data folder.
//
// A project records whether its data files are compressed and the save mode of their encoding,
// so that it loads whatever the settings are when it is opened (projects without these keys are
// read with the current settings). Every size is checked before anything is allocated; a data
// file that is missing, short, too long or damaged refuses the project.
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/EngineState.h"
#include "engine/imaging/DataCodec.h"
#include "engine/merge/MergeBuffers.h"
#include "model/DataFile.h"
#include "model/ModelServices.h"
#include "model/Series.h"
#include "model/WorkerThreads.h"

namespace {

QString TrSeries(const char* text) { return Model::Tr("CExposureSeries", text); }

QString GroupName(int i) { return QString::asprintf("Exposure%04i", i); }

QString DataPath(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + "/" + name;
}

// Removes a data file with all its part files.
void RemoveDataFile(const QString& path) {
    for (int k = 0; k < 4096; ++k) {
        const QString part = DataFilePartPath(path, k);
        if (!QFile::exists(part)) break;
        QFile::remove(part);
    }
}

int CurrentSaveMode() {
    const ISeriesMainWindow* window = SeriesServices::MainWindow();
    return window ? window->SaveMode() : MP_DATABUFFER_DCT_ZIGZAG;
}

// Reads an integer key; false when present but not a whole number.
bool ReadInt(QSettings& s, const QString& key, long long& out) {
    out = 0;
    if (!s.contains(key)) return true;
    bool ok = false;
    out = s.value(key).toLongLong(&ok);
    return ok;
}

float ReadFloat(QSettings& s, const QString& key, float fallback) {
    if (!s.contains(key)) return fallback;
    bool ok = false;
    const float v = s.value(key).toFloat(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}

}  // namespace

void CExposureSeries::SaveProject(QSettings& s, const QString& folder) {
    IModelProgress& progress = Model::Progress();
    progress.SendText(9, TrSeries("Speichere Projektdatei."), 0);
    const bool compress = MP_UI_GetDataCompression() != 0;
    const int saveMode = CurrentSaveMode();
    const int count = Count();
    s.setValue("ExposureSeries/Size", unsigned(count));
    s.setValue("ExposureSeries/Width", unsigned(std::max(0, m_iWidth)));
    s.setValue("ExposureSeries/Height", unsigned(std::max(0, m_iHeight)));
    s.setValue("ExposureSeries/WidthPrev", unsigned(std::max(0, m_iPreviewWidth)));
    s.setValue("ExposureSeries/HeightPrev", unsigned(std::max(0, m_iPreviewHeight)));
    s.setValue("ExposureSeries/ScalingFactor", MP_UI_GetPreviewScalingFactor());
    s.setValue("ExposureSeries/DataCompression", compress);
    s.setValue("ExposureSeries/SaveMode", saveMode);
    MP_FreeScratchBuffer();

    // The keys now; the data files as one piece of work that reads the pictures as they are
    // (the writer may run it later on a worker thread while the series stays unchanged).
    struct SDataFile {
        const uint8_t* data;
        int bytesPerPixel;
        bool encode;  // a picture encoded with the save mode on a copy
        QString path;
        int owner;
    };
    std::vector<SDataFile> files;
    auto failed = std::make_shared<std::vector<bool>>(size_t(std::max(count, 0)), false);
    for (int i = 0; i < kMaxExposures; ++i) {
        const QString imagePath = DataPath(folder, SeriesImageFileName(i));
        const QString mapPath = DataPath(folder, SeriesMapFileName(i));
        if (i >= count) {
            // Slots the series no longer uses: files and keys go, so nothing stale is read later.
            RemoveDataFile(imagePath);
            RemoveDataFile(mapPath);
            s.remove(GroupName(i));
            continue;
        }
        CExposure* e = m_Exposures[size_t(i)];
        s.beginGroup(GroupName(i));
        s.setValue("FileName", e->m_sFileName);
        s.setValue("FilePath", e->m_sFilePath);
        s.setValue("Active", e->m_bActive);
        s.setValue("Master", e->m_bMaster);
        s.setValue("Dark", e->m_bDark);
        s.setValue("Flat", e->m_bFlat);
        s.setValue("Synthetic", e->m_bSynthetic);
        s.setValue("GlobalWeight", e->m_fGlobalWeight);
        s.setValue("ExposureValue", e->m_fExposureValue);
        s.setValue("AvgLuminance", e->m_fAverageLuminance);
        s.endGroup();

        if (e->m_bSynthetic)
            RemoveDataFile(imagePath);
        else if (!e->m_pImage)
            (*failed)[size_t(i)] = true;
        else
            files.push_back({reinterpret_cast<const uint8_t*>(e->m_pImage), 6, compress, imagePath, i});
        if (e->m_pWeightAdjustMap)
            files.push_back({reinterpret_cast<const uint8_t*>(e->m_pWeightAdjustMap), 2, false, mapPath, i});
        else
            (*failed)[size_t(i)] = true;
    }

    const int w = m_iWidth, h = m_iHeight;
    auto write = [files = std::move(files), failed, w, h, saveMode, count]() -> bool {
        IModelProgress& progress = Model::Progress();
        const double start = MP_GetTimeStamp();
        CAlignmentThreadPool pool(MP_UI_CountFreeImageBuffers(std::max(1, w), std::max(1, h), 14));
        std::vector<uint16_t*> copies;
        std::vector<int> owner;  // picture index of each job
        int done = 0;
        for (const SDataFile& f : files) {
            uint8_t* data = const_cast<uint8_t*>(f.data);
            if (f.encode) {
                // The picture stays as it is: the encoding works on a copy, so nothing that
                // reads the picture meanwhile sees encoded samples.
                const size_t bytes = size_t(w) * size_t(h) * 6;
                auto* copy = static_cast<uint16_t*>(std::malloc(bytes));
                data = nullptr;
                if (copy) {
                    std::memcpy(copy, f.data, bytes);
                    copies.push_back(copy);
                    if (MP_EncodeDataBuffer(copy, w, h, saveMode, bytes) == MP_SUCCESS)
                        data = reinterpret_cast<uint8_t*>(copy);
                }
            }
            if (!data) {
                (*failed)[size_t(f.owner)] = true;
                continue;
            }
            CAlignmentThread* job = pool.AddJob(32);
            job->m_pData = data;
            job->m_iWidth = w;
            job->m_iHeight = h;
            job->m_iBytesPerPixel = f.bytesPerPixel;
            job->m_sFile = f.path;
            owner.push_back(f.owner);
            if (f.bytesPerPixel == 6) {
                ++done;
                progress.SendText(9, TrSeries("Belichtungsreihenbild wird komprimiert") +
                                         QString::asprintf(" ... %d/%d", done, count), 0);
                progress.SendProgress(9, float(done) * 0.75f / float(std::max(count, 1)));
            }
        }
        progress.SendText(9, TrSeries("Bitte Geduld"), 1);
        pool.Run();
        const std::vector<CAlignmentThread*> jobs = pool.Jobs();
        for (size_t j = 0; j < jobs.size(); ++j)
            if (jobs[j]->m_iResult != 0) (*failed)[size_t(owner[j])] = true;
        for (uint16_t* c : copies) std::free(c);
        bool anyFailed = false;
        for (bool f : *failed)
            if (f) {
                anyFailed = true;
                progress.SendText(9, TrSeries("Dateifehler:") + " " +
                                         TrSeries("Eine Datei konnte nicht geschrieben werden"), 2);
            }
        if (!anyFailed) progress.SendText(9, TrSeries("Projekt gespeichert"), 0);
        if (MP_UI_GetLogOutput()) std::printf("%11.4f ms Save Project time\n", MP_GetElapsedMs(start));
        return !anyFailed;
    };
    if (IProject::CollectsDataWork())
        IProject::AddDataWork(std::move(write));
    else if (!write())
        IProject::ReportSaveFailure();
}

void CExposureSeries::LoadProject(QSettings& s, const QString& folder) {
    IModelProgress& progress = Model::Progress();
    progress.SendText(10, TrSeries("Lade Projektdatei."), 0);
    const QString refused = TrSeries("Projekt could not be loaded");

    long long count = 0, w = 0, h = 0, pw = 0, ph = 0;
    bool ok = ReadInt(s, "ExposureSeries/Size", count) && ReadInt(s, "ExposureSeries/Width", w) &&
              ReadInt(s, "ExposureSeries/Height", h) && ReadInt(s, "ExposureSeries/WidthPrev", pw) &&
              ReadInt(s, "ExposureSeries/HeightPrev", ph);
    ok = ok && count >= 0;
    if (ok && count > 0) {
        // Sizes the engine can hold: positive, previews no larger than the pictures, at most
        // 32767 a side and 536,870,911 pixels (so that every byte count fits its types).
        ok = w > 0 && h > 0 && pw > 0 && ph > 0 && pw <= w && ph <= h && w <= 32767 &&
             h <= 32767 && w * h <= 536870911LL;
    }
    long long compression = MP_UI_GetDataCompression(), saveMode = CurrentSaveMode();
    if (ok && s.contains("ExposureSeries/DataCompression"))
        compression = s.value("ExposureSeries/DataCompression").toBool() ? 1 : 0;
    if (ok && s.contains("ExposureSeries/SaveMode"))
        ok = ReadInt(s, "ExposureSeries/SaveMode", saveMode) && saveMode >= 0 && saveMode <= 15;
    if (!ok || Count() != 0) {  // a project loads into an empty series only
        progress.SendText(10, refused, 2);
        return;
    }
    if (count == 0) {
        progress.SendText(10, TrSeries("Projekt geladen"), 0);
        return;
    }
    const float scaling = ReadFloat(s, "ExposureSeries/ScalingFactor", 0.0f);
    MP_UI_SetPreviewScalingFactor(scaling);

    // The keys now, into pictures of their own that the series does not hold yet; their data
    // files, previews and synthetic pictures as one piece of work (the reader may run it later
    // on a worker thread), then the swap into the series.
    struct SLoaded {
        std::vector<CExposure*> exposures;
        CExposure* master = nullptr;
        ~SLoaded() {
            for (CExposure* e : exposures) delete e;
        }
    };
    auto loaded = std::make_shared<SLoaded>();
    const int n = int(std::min<long long>(count, kMaxExposures));
    for (int i = 0; i < n; ++i) {
        auto* e = new CExposure();
        loaded->exposures.push_back(e);
        s.beginGroup(GroupName(i));
        // The name is a file name only, never a path.
        e->m_sFileName = ExtractFileName(s.value("FileName").toString());
        e->m_sFilePath = s.value("FilePath").toString();
        e->m_bActive = s.contains("Active") ? s.value("Active").toBool() : true;
        const bool master = s.value("Master").toBool();
        e->m_bDark = s.contains("Dark") && s.value("Dark").toBool();
        e->m_bFlat = s.contains("Flat") && s.value("Flat").toBool();
        e->m_bSynthetic = s.value("Synthetic").toBool();
        e->m_fGlobalWeight = ReadFloat(s, "GlobalWeight", 0.0f);
        e->m_fExposureValue = ReadFloat(s, "ExposureValue", 0.0f);
        e->m_fAverageLuminance = std::clamp(ReadFloat(s, "AvgLuminance", 0.0f), 0.0f, 1.0f);
        s.endGroup();
        e->m_iWidth = int(w);
        e->m_iHeight = int(h);
        e->m_iPreviewWidth = int(pw);
        e->m_iPreviewHeight = int(ph);
        if (master) {
            if (loaded->master) loaded->master->m_bMaster = false;
            loaded->master = e;
        }
        e->m_bMaster = master && loaded->master == e;
    }

    auto read = [loaded, folder, w, h, pw, ph, compression, saveMode]() -> bool {
        IModelProgress& progress = Model::Progress();
        const double start = MP_GetTimeStamp();
        MP_FreeScratchBuffer();
        const int n = int(loaded->exposures.size());
        for (CExposure* e : loaded->exposures) {
            if (!e->AllocateBuffers()) return false;
            e->ClearMaps();
            if (e->m_bSynthetic) {
                // Recomputed from the master below; cleared so that a series without a master
                // never shows undefined memory.
                std::memset(e->m_pImage, 0, size_t(w) * size_t(h) * 6);
                std::memset(e->m_pPreviewImage, 0, size_t(pw) * size_t(ph) * 6);
            }
        }
        {
            CAlignmentThreadPool pool(MP_UI_CountFreeImageBuffers(int(w), int(h), 14));
            for (int i = 0; i < n; ++i) {
                CAlignmentThread* job = pool.AddJob(17);
                job->m_pExposure = loaded->exposures[size_t(i)];
                job->m_sPath = DataPath(folder, SeriesImageFileName(i));
                job->m_sMapPath = DataPath(folder, SeriesMapFileName(i));
                job->m_iSaveMode = int(saveMode);
                job->m_iDecode = compression != 0 ? 1 : 0;
                progress.SendText(10, TrSeries("Belichtungsreihenbild wird dekomprimiert") +
                                          QString::asprintf(" ... %d/%d", i + 1, n), 0);
                progress.SendProgress(10, float(i + 1) * 0.8f / float(n));
            }
            progress.SendText(10, TrSeries("Bitte Geduld"), 1);
            pool.Run();
            for (CAlignmentThread* job : pool.Jobs())
                if (job->m_iResult != 0) return false;
        }
        progress.SendText(10, TrSeries("Erzeuge Previewbilder"), 0);
        progress.SendProgress(10, 0.8f);
        if (MP_UI_GetLogOutput()) std::printf("%11.4f ms time for Load\n", MP_GetElapsedMs(start));
        {
            CAlignmentThreadPool pool(MP_UI_CountFreeImageBuffers(int(w), int(h), 1));
            for (CExposure* e : loaded->exposures) pool.AddJob(19)->m_pExposure = e;
            pool.Run();
        }
        progress.SendText(10, TrSeries("Erzeuge synthetische Bilder"), 0);
        progress.SendProgress(10, 0.92f);
        if (CExposure* master = loaded->master)
            for (CExposure* e : loaded->exposures)
                if (e->m_bSynthetic && e != master) e->CreateSynthetic(master, e->m_fExposureValue);
        return true;
    };

    auto swapIn = [this, loaded, w, h, pw, ph](bool ok) {
        IModelProgress& progress = Model::Progress();
        if (!ok || Count() != 0) {
            progress.SendText(10, TrSeries("Projekt could not be loaded"), 2);
            return;  // the pictures go with the last holder of the loaded record
        }
        m_iWidth = int(w);
        m_iHeight = int(h);
        m_iPreviewWidth = int(pw);
        m_iPreviewHeight = int(ph);
        m_Exposures = std::move(loaded->exposures);
        loaded->exposures.clear();
        m_pMaster = loaded->master;
        progress.SendText(10, TrSeries("Projekt geladen"), 0);
        progress.SendProgress(10, 1.0f);
        if (ISeriesPostProcessingDock* dock = SeriesServices::PostProcessingDock()) dock->UpdateDarkFlatButtons();
    };
    if (IProject::CollectsLoadWork()) {
        IProject::AddLoadWork(std::move(read), std::move(swapIn));
    } else {
        const bool ok = read();
        swapIn(ok);
    }
}
