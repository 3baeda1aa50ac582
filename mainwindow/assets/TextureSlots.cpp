/*
 * Loads system and user textures from files into the engine's texture slots. Each slot load skips
 * slots not marked as required, looks for a file in the addon, user and program folders, reads it
 * into a private block outside the engine lock, optionally halves it and converts it to 8-bit RGB,
 * and only then allocates the slot and copies it in under MP_EngineLock. A slot with no usable
 * file is filled by the engine's generator or, failing that, with zeros in the expected form.
 * CTextureTable walks the run table for the selected groups and always loads the grain run; user
 * textures occupy a fixed block of slots that can be reloaded on their own.
 */
#include "TextureSlots.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>

#include "ImageFiles.h"
#include "UserTextures.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"
#include "engine/textures/TextureGenerator.h"

namespace Assets {
namespace {

// A group value outside the selectable groups; runs with it are loaded in every LoadAllTextures
// call, whatever the selection.
constexpr int kGrain = -1;

// The system texture list in load order. Two pairs of runs share slots (papers 18..24, light
// leaks 680..689): when both groups are selected, the later one stays.
const std::vector<SystemTextureRun> kRuns = {
    {kTextures2d, 2, 1, "2d_structure", 0, 993, 993, 0, true, false},
    {kTextures2d, 3, 1, "2d_cubes", 0, 512, 512, 0, false, false},
    {kTextures2d, 4, 7, "2d_Fabric", 2, 512, 512, 0, true, true},
    {kTextures2d, 11, 7, "2d_crack", 2, 512, 512, 0, true, true},
    {kTextures2d, 18, 7, "2d_paper", 2, 512, 512, 0, true, true},
    {kTextures2d, 25, 7, "2d_metal", 2, 512, 512, 0, true, true},
    {kTextures2d, 33, 1, "2d_puzzle1", 0, 1024, 768, 0, true, true},
    {kTextures2d, 34, 1, "2d_puzzle2", 0, 768, 1024, 0, true, true},
    {kTextures2d, 35, 1, "2d_puzzle3", 0, 512, 512, 0, true, true},
    {kTextures2d, 36, 1, "2d_puzzle4", 0, 1024, 1024, 0, true, true},
    {kTextures2d, 37, 1, "2d_puzzle5", 0, 1024, 768, 0, true, true},
    {kTextures2d, 38, 1, "2d_puzzle6", 0, 768, 1024, 0, true, true},
    {kTextures2d, 39, 1, "2d_puzzle7", 0, 512, 512, 0, true, true},
    {kTextures2d, 40, 6, "2d_bubble", 1, 128, 128, 0, false, false},
    {kTextures2d, 46, 7, "2d_linen", 2, 512, 512, 0, true, true},
    {kTextures2d, 400, 4, "2d_wave", 2, 1024, 1024, 0, true, true},
    {kTextures2d, 440, 32, "2d_pbrush", 2, 64, 64, 0, false, false},
    {kTextures2d, 510, 4, "2d_chalk", 2, 512, 512, 1, true, true},
    {kTextures2d, 540, 4, "2d_theme", 2, 384, 384, 1, true, false},
    {kTextures2d, 770, 16, "2d_Aquarell", 2, 128, 128, 0, false, false},
    {kTextures2d, 950, 30, "2d_harmonic", 2, 50, 50, 1, false, false},
    {kTexturesCd0, 360, 32, "cd0_flag", 2, 1024, 768, 1, true, true},
    {kTexturesCd0, 420, 10, "cd0_motiv_", 2, 1024, 768, 1, true, true},
    {kTexturesCd2, 480, 18, "cd2_hwmotiv", 2, 1024, 1024, 1, true, true},
    {kTexturesAn, 18, 7, "an_paper", 2, 512, 512, 0, true, true},
    {kTexturesAn, 680, 10, "an_lierr", 2, 1024, 1024, 1, true, true},
    {kTexturesAn, 200, 28, "an_stone", 2, 512, 512, 0, true, true},
    {kTexturesAn, 61, 7, "an_Staub", 2, 512, 512, 0, false, false},
    {kTexturesAn, 68, 32, "an_Bokeh", 2, 64, 64, 0, false, false},
    {kTexturesAn, 110, 30, "an_light", 2, 512, 512, 1, true, false},
    {kTexturesAn, 140, 32, "an_tone", 2, 128, 128, 1, false, false},
    {kTexturesAn, 240, 21, "an_vignette", 2, 320, 320, 1, true, true},
    {kTexturesAn, 280, 12, "an_double", 2, 768, 768, 2, true, true},
    {kTexturesAn, 300, 30, "an_frame", 2, 1024, 1024, 1, true, true},
    {kTexturesAn, 340, 6, "an_obscura", 2, 1024, 1024, 3, false, true},
    {kTexturesNat, 32, 1, "nat_snow", 0, 576, 640, 1, false, false},
    {kTexturesNat, 1, 1, "nat_moon", 0, 1000, 1000, 0, true, true},
    {kTexturesNat, 520, 8, "nat_fog", 2, 512, 512, 1, true, true},
    {kTexturesLi, 600, 24, "li_glow", 2, 1000, 1000, 1, true, true},
    {kTexturesLi, 630, 24, "li_border", 2, 1000, 1000, 1, true, true},
    {kTexturesLi, 660, 18, "li_bokeh", 2, 64, 64, 0, false, false},
    {kTexturesLi, 680, 10, "li_lierr", 2, 1024, 1024, 1, true, true},
    {kTexturesLi, 720, 18, "li_firework", 2, 512, 512, 1, true, true},
    {kTexturesLi, 740, 24, "li_spot", 2, 600, 600, 1, false, true},
    {kTexturesLi, 790, 10, "li_window", 2, 1000, 1000, 1, true, true},
    {kTexturesLi, 930, 12, "li_laser", 2, 1000, 1000, 1, true, true},
    {kGrain, 900, 18, "gr_grain", 2, 64, 64, 0, false, false},
};

// Fraction of required slots that hold data across all engine slots, not just those of the current
// call: 30 held of 40 required gives 0.75; with none required it divides by 1.
void Report(const TextureProgress& progress) {
    if (!progress) return;
    int needed = 0, held = 0;
    for (int s = 0; s < MP_TEXTURE_SLOTS; ++s) {
        needed += MP_UI_GetTextureRequired(s) ? 1 : 0;
        held += MP_GetTextureData(s) ? 1 : 0;
    }
    progress(double(held) / double(needed > 0 ? needed : 1));
}

// The product is formed in 64 bits and refused above half of SIZE_MAX; 1024 × 1024 × 6 gives
// 6,291,456 bytes.
bool CheckedBytes(int width, int height, int bytesPerPixel, size_t* bytes) {
    if (width < 1 || height < 1 || bytesPerPixel < 1) return false;
    const uint64_t n = uint64_t(width) * uint64_t(height) * uint64_t(bytesPerPixel);
    if (n > uint64_t(SIZE_MAX) / 2) return false;
    *bytes = size_t(n);
    return true;
}

// Reads the file into block (bytes long, zeroed); a shorter file fills what it holds.
bool ReadDatFile(const QString& path, char* block, size_t bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    size_t done = 0;
    while (done < bytes) {
        const qint64 got = file.read(block + done, qint64(bytes - done));
        // A read error fails; end of file stops early, leaving the rest of the block zeroed; a
        // longer file is read only up to bytes.
        if (got < 0) return false;
        if (got == 0) break;
        done += size_t(got);
    }
    return true;
}

// The texture as the slot holds it: private block, its size and form.
struct Texels {
    // Owned through malloc/calloc and released with free; Take frees the previous block, so each
    // step's output replaces its input without leaking.
    void* block = nullptr;
    int width = 0, height = 0, bytesPerPixel = 0;
    ~Texels() { std::free(block); }
    void Take(void* b, int w, int h, int bpp) {
        std::free(block);
        block = b;
        width = w;
        height = h;
        bytesPerPixel = bpp;
    }
};

// Reads the file and brings it into the slot's form; false when no file fills the texture.
bool ReadTexture(const QString& path, int width, int height, int bytesPerPixel, bool halve, bool eightBit,
                 Texels* out) {
    size_t bytes = 0;
    if (!CheckedBytes(width, height, bytesPerPixel, &bytes)) return false;
    // calloc zeroes the block, which is why a short .dat leaves zeros; handing it to out first
    // frees it on every early return.
    void* block = std::calloc(bytes, 1);
    if (!block) return false;
    out->Take(block, width, height, bytesPerPixel);
    // Any name not ending in .dat (the tif or jpg forms FindTextureFile tries) is decoded as a
    // picture, which is accepted only for 6-byte RGB48 forms.
    const bool picture = !path.endsWith(QLatin1String(".dat"));
    if (picture) {
        if (bytesPerPixel != 6 ||
            LoadImageToRGB48(path, width, height, static_cast<uint16_t*>(block)) != kImageSuccess)
            return false;
    } else if (!ReadDatFile(path, static_cast<char*>(block), bytes)) {
        return false;
    }
    // Halving and the 8-bit form work on RGB48; a failed allocation keeps the step's input.
    const int hw = width / 2, hh = height / 2;
    // Integer halves, for example 993 becomes 496; a side of 1 gives 0 and skips halving.
    if (halve && bytesPerPixel == 6 && hw > 0 && hh > 0) {
        if (void* half = std::malloc(size_t(hw) * size_t(hh) * 6)) {
            MP_MT_RescaleRegion(float(hw), float(hh), float(hw), float(width), float(height), 0.0f, 0.0f,
                                float(width), float(height), static_cast<const uint16_t*>(out->block),
                                static_cast<uint16_t*>(half));
            out->Take(half, hw, hh, 6);
        }
    }
    // Tests the form after halving, so the 8-bit conversion works on the halved block.
    if (eightBit && out->bytesPerPixel == 6) {
        if (void* rgb = std::malloc(size_t(out->width) * size_t(out->height) * 3)) {
            MP_MT_ConvertRGB48ToRGB24(out->width, out->height, static_cast<const uint16_t*>(out->block),
                                      static_cast<uint8_t*>(rgb));
            out->Take(rgb, out->width, out->height, 3);
        }
    }
    return true;
}

}  // namespace

// programHome is concatenated directly and must end in a separator; programFolder gets one added.
TextureFolders MakeTextureFolders(const QString& programHome, const QString& programFolder) {
    return {programHome + QStringLiteral("Addons/textures/"), programHome + QStringLiteral("textures/"),
            programFolder + QStringLiteral("/textures/")};
}

// A group is selected when any active addon sets its flag to exactly 1; inactive addons are
// ignored.
TextureGroupSelection SelectTextureGroups(const std::vector<AddonTextureFlags>& addons) {
    TextureGroupSelection s;
    for (const AddonTextureFlags& a : addons) {
        if (!a.active) continue;
        s.group[kTextures2d] |= a.textures2d == 1;
        s.group[kTexturesCd0] |= a.texturesCd0 == 1;
        s.group[kTexturesCd2] |= a.texturesCd2 == 1;
        s.group[kTexturesAn] |= a.texturesAn == 1;
        s.group[kTexturesNat] |= a.texturesNat == 1;
        s.group[kTexturesLi] |= a.texturesLi == 1;
    }
    return s;
}

// Returns the static table itself; callers see the same load order LoadAllTextures uses.
const std::vector<SystemTextureRun>& SystemTextureRuns() { return kRuns; }

// Example: stem "2d_Fabric" with 2 digits and index 0 gives "2d_Fabric01.dat"; 0 digits gives the
// stem plus ".dat" for every index.
QString SystemTextureFileName(const SystemTextureRun& run, int index) {
    if (run.digits <= 0) return QString::fromLatin1(run.stem) + QStringLiteral(".dat");
    return QString::fromLatin1(run.stem) + QStringLiteral("%1.dat").arg(index + 1, run.digits, 10, QLatin1Char('0'));
}

// The addon folder is searched first, then user, then program; in each, the .tif form, then .jpg,
// then the name as given, so "2d_paper03.dat" first tries "2d_paper03.tif" in the addon folder. An
// empty string means nothing was found.
QString FindTextureFile(const TextureFolders& folders, const QString& name) {
    const QString base = name.endsWith(QLatin1String(".dat")) ? name.chopped(4) : name;
    const QString forms[] = {base + QStringLiteral(".tif"), base + QStringLiteral(".jpg"), name};
    for (const QString* folder : {&folders.addon, &folders.user, &folders.program}) {
        if (folder->isEmpty()) continue;
        for (const QString& form : forms)
            if (QFile::exists(*folder + form)) return *folder + form;
    }
    return {};
}

void LoadTextureFile(const TextureFolders& folders, const QString& name, int slot, int width, int height,
                     int bytesPerPixel, int kind, bool halve, bool eightBit, const TextureProgress& progress) {
    // Unrequired slots return at once and report no progress.
    if (!MP_UI_GetTextureRequired(slot)) return;
    Texels texels;
    const QString path = FindTextureFile(folders, name);
    // File reading and conversion happen before the lock is taken, so disk access does not hold
    // the engine lock.
    const bool filled = !path.isEmpty() && ReadTexture(path, width, height, bytesPerPixel, halve, eightBit, &texels);
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        if (filled) {
            // The slot is allocated in the form the texels ended in, which may be halved or 8-bit
            // compared with the requested form.
            MP_UI_AllocTexture(slot, texels.width, texels.height, texels.bytesPerPixel, kind);
            // If allocation left the slot without data, the copy is skipped.
            if (void* data = MP_GetTextureData(slot))
                std::memcpy(data, texels.block,
                            size_t(texels.width) * size_t(texels.height) * size_t(texels.bytesPerPixel));
        } else if (!MP_FillSystemTexture(slot)) {
            // No file and no generated texture: zeros in the form the file would have had.
            const bool halved = halve && bytesPerPixel == 6 && width / 2 > 0 && height / 2 > 0;
            // Repeats ReadTexture's halving test, so a missing 1024 × 1024 RGB48 texture with
            // halve and eightBit becomes zeros of 512 × 512 × 3.
            const int w = halved ? width / 2 : width, h = halved ? height / 2 : height;
            const int bpp = eightBit && bytesPerPixel == 6 ? 3 : bytesPerPixel;
            MP_UI_AllocTexture(slot, w, h, bpp, kind);
            if (void* data = MP_GetTextureData(slot)) std::memset(data, 0, size_t(w) * size_t(h) * size_t(bpp));
        }
    }
    // Reported after the lock is released.
    Report(progress);
}

void LoadUserTextures(const TextureFolders& folders, const TextureProgress& progress) {
    for (int n = 0; n < kUserTextureCount; ++n) {
        // Marked required first, because LoadTextureFile skips unrequired slots; each 1024-side
        // user texture ends as 512 × 512 at 3 bytes.
        MP_UI_SetTextureRequired(kUserTextureFirstSlot + n, 1);
        LoadTextureFile(folders, UserTextureFileName(n), kUserTextureFirstSlot + n, kUserTextureSide,
                        kUserTextureSide, 6, 1, true, true, progress);
    }
}

void ReloadUserTextures(const TextureFolders& folders) {
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        // Freed under the lock so the following load allocates every user slot afresh; no progress
        // is reported for the reload.
        for (int n = 0; n < kUserTextureCount; ++n) MP_UI_FreeTexture(kUserTextureFirstSlot + n);
    }
    LoadUserTextures(folders);
}

void CTextureTable::LoadAllTextures(const TextureGroupSelection& groups, const TextureProgress& progress) {
    const double start = MP_GetTimeStamp();
    if (progress) progress(0.0);
    for (int g = 0; g < kTextureGroupCount; ++g) {
        if (!groups.group[g]) continue;
        // Only these listed slots, and the grain run's, are marked required here; the other runs
        // load only into slots already marked required elsewhere.
        if (g == kTextures2d)
            for (int s : {2, 3, 40, 41, 42, 43, 44, 45}) MP_UI_SetTextureRequired(s, 1);
        if (g == kTexturesNat)
            for (int s : {32, 1}) MP_UI_SetTextureRequired(s, 1);
        // Runs are loaded in table order, so where two selected runs share slots the later one
        // overwrites the earlier.
        for (const SystemTextureRun& run : kRuns)
            if (run.group == g)
                for (int i = 0; i < run.count; ++i)
                    LoadTextureFile(m_folders, SystemTextureFileName(run, i), run.firstSlot + i, run.width,
                                    run.height, 6, run.kind, run.halve, run.eightBit, progress);
    }
    // The grain run is marked required and loaded regardless of the selected groups.
    for (const SystemTextureRun& run : kRuns) {
        if (run.group != kGrain) continue;
        for (int i = 0; i < run.count; ++i) {
            MP_UI_SetTextureRequired(run.firstSlot + i, 1);
            LoadTextureFile(m_folders, SystemTextureFileName(run, i), run.firstSlot + i, run.width, run.height, 6,
                            run.kind, run.halve, run.eightBit, progress);
        }
    }
    // Timing and memory are logged only when log output is on.
    if (MP_UI_GetLogOutput())
        std::cout << int(MP_GetElapsedMs(start)) << " ms - LoadAllTextures - Texture Memory: "
                  << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
    // Set even when some slots received generated or zeroed textures instead of files.
    m_loaded = true;
    if (progress) progress(1.0);
}

void CTextureTable::FreeAllTextures() {
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        // Frees every slot, the user texture slots included; the memory line below is printed
        // unconditionally.
        MP_UI_FreeAllTextures();
    }
    m_loaded = false;
    std::cout << "FreeAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
}

}  // namespace Assets
