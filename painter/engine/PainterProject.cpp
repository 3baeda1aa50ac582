// The selective painter's state and its project files.
#include "PainterProject.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <new>
#include <stdexcept>

#include "engine/core/EngineState.h"
#include "engine/core/Helper.h"
#include "engine/core/HelperBuffers.h"

namespace {

// Name of the painter folder inside the project's data folder; SePa_WriteProject also builds its
// hidden .new and .old sibling names from it.
const char* const kFolder = "SelectivePainter";
const char* const kSettingsFile = "SelectivePainter.ini";
// Indexed by a mask kind (d.kind), these give each data file's name start, so save and load map
// the same slot to the same file.
const char* const kMaskPrefixes[SEPA_MASK_KINDS] = {"StandardMask",    "CompositeMask",
                                                    "TextureMask",     "3DMask",
                                                    "ColorfilterMask", "ColorizeMask"};
// Kind names used only in the save log, for slots skipped as unoccupied.
const char* const kLogNames[SEPA_MASK_KINDS] = {"Standard", "Composit", "Texture",
                                                "3D",       "Colorfilter", "Colorize"};

// Squares along the longer side. Since a square is at least 16 pixels, a small picture shows fewer
// of them: a width of 200 gets s = 16, so only columns 0 to 12 start inside it.
constexpr int kSquares = 24;
// Opaque ARGB32 colours of the dark and light squares, turned into RGB48 by
// Helper::CopyARGB32ToRGB48.
constexpr uint32_t kDark = 0xFF585858u, kLight = 0xFFA8A8A8u;

// The samples of the checkerboard in memory order, each written once straight into the
// picture's storage (no zeroed storage first, no ARGB copy): every row of the board is one of
// few rows (all dark, or light squares starting at the first or the second column of
// squares), drawn once as the helper draws them.
class CBoardSamples {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = uint16_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const uint16_t*;
    using reference = uint16_t;

    CBoardSamples() = default;
    // at is an absolute sample index, and the row and the position within the row are derived from
    // it. With width 2 a row holds 6 samples, so at 13 is row 2, sample 1. The end iterator (at =
    // w * h * 3) lands on row h, sample 0, and is never dereferenced.
    CBoardSamples(const std::vector<const uint16_t*>* rows, int width, size_t at)
        : m_rows(rows), m_rowSamples(size_t(width) * 3), m_at(at) {
        // Zero samples a row (default-constructed, or width 0) skips the division by zero.
        if (m_rowSamples) {
            m_row = m_at / m_rowSamples;
            m_in = m_at % m_rowSamples;
        }
    }
    // Reads through the row's pointer, so every row of one kind reads the same memory.
    uint16_t operator*() const { return (*m_rows)[m_row][m_in]; }
    CBoardSamples& operator++() {
        // m_at advances together with the row position, because comparisons and distances use m_at
        // alone.
        ++m_at;
        if (++m_in == m_rowSamples) {
            m_in = 0;
            ++m_row;
        }
        return *this;
    }
    CBoardSamples operator++(int) {
        CBoardSamples old = *this;
        ++*this;
        return old;
    }
    // The distance in samples lets the vector range constructor size its storage once before
    // copying.
    difference_type operator-(const CBoardSamples& o) const { return difference_type(m_at) - difference_type(o.m_at); }
    bool operator==(const CBoardSamples& o) const { return m_at == o.m_at; }
    bool operator!=(const CBoardSamples& o) const { return m_at != o.m_at; }

private:
    const std::vector<const uint16_t*>* m_rows = nullptr;
    size_t m_rowSamples = 0, m_at = 0, m_row = 0, m_in = 0;
};

}  // namespace

// Builds four sample rows of w * 3 samples each, picks one of them for every y, then copies them
// in memory order through CBoardSamples. A size with a side below 1 gives an empty vector.
std::vector<uint16_t> SePa_Checkerboard(const QSize& size) {
    const int w = size.width(), h = size.height();
    if (w < 1 || h < 1) return {};
    // The three kinds of row: one row of the helper's board for each, at the size's square side.
    const float s = std::max(float(std::max(w, h)) / float(kSquares), 16.0f);
    // firstPixel gives the first pixel whose centre (x + 0.5) lies at or past an edge: edge 16.0
    // gives 16, edge 26.7 gives 27. A square covers [firstPixel(start), firstPixel(end)). The side
    // s is the longer side over 24 but at least 16, so 1920 x 1080 gives 80.
    auto firstPixel = [](float edge) { return int(std::ceil(edge - 0.5f)); };
    // Kind bits: 1 the light squares of even square rows (from the second column of squares), 2
    // those of odd ones (from the first); a row two square rows share (a rounded edge) has both.
    std::vector<uint16_t> kinds[4];
    // k is the row kind. 0 stays all dark, 1 and 2 each set one parity of light squares, 3 sets
    // both.
    for (int k = 0; k < 4; ++k) {
        // A full ARGB row starts dark, and the light squares are painted over it.
        std::vector<uint32_t> row(size_t(w), kDark);
        for (int start : {1, 0}) {
            // start 1 (the second column) belongs to bit 1, start 0 to bit 2.
            if (!(k & (start == 1 ? 1 : 2))) continue;
            for (int j = start; j < kSquares; j += 2) {
                const float x0 = float(j) * s;
                // A column starting past the width ends the loop, since every later column starts
                // further right.
                if (x0 >= float(w)) break;
                // The last square is one pixel wider, so its end lies past the longer side
                // whatever the float rounding of j * s. The clamp to w then cuts it at the edge.
                const float sw = j == kSquares - 1 ? s + 1.0f : s;
                for (int x = std::max(0, firstPixel(x0)); x < std::min(w, firstPixel(x0 + sw)); ++x) row[size_t(x)] = kLight;
            }
        }
        // The row gets w * 3 samples, and the helper converts the one-pixel-high ARGB row into
        // them.
        kinds[k].resize(size_t(w) * 3);
        Helper::CopyARGB32ToRGB48(QSize(w, 1), kinds[k].data(), row.data());
    }
    // Rows that no square row reaches keep kind 0, all dark.
    std::vector<uint8_t> kindOfRow(size_t(h), 0);
    for (int i = 0; i < kSquares; ++i) {
        const float y0 = float(i) * s;
        if (y0 >= float(h)) break;
        const float sh = i == kSquares - 1 ? s + 1.0f : s;
        // Even square rows add bit 1 and odd ones bit 2, matching the column starts above.
        for (int y = std::max(0, firstPixel(y0)); y < std::min(h, firstPixel(y0 + sh)); ++y)
            kindOfRow[size_t(y)] |= i % 2 == 0 ? 1 : 2;
    }
    std::vector<const uint16_t*> rows(static_cast<size_t>(h));
    // Each y only points at one of the four kinds' data, and the kinds live until the copy below
    // is done.
    for (int y = 0; y < h; ++y) rows[size_t(y)] = kinds[kindOfRow[size_t(y)]].data();
    // w * h * 3 samples: 1920 x 1080 gives 6 220 800 uint16 values.
    const size_t samples = size_t(w) * size_t(h) * 3;
    // The two sample iterators fill the returned vector straight from the shared rows in one pass,
    // with no whole ARGB picture in between.
    return std::vector<uint16_t>(CBoardSamples(&rows, w, 0), CBoardSamples(&rows, w, samples));
}
namespace {

// Builds a data file path from the folder, the prefix and a two-digit index, e.g.
// folder/CompositeImage03.dat for index 3. Save and load both build their names here.
QString BufferFile(const QString& folder, const char* prefix, int index) {
    return QStringLiteral("%1/%2%3.dat")
        .arg(folder, QString::fromLatin1(prefix))
        .arg(index, 2, 10, QLatin1Char('0'));
}

// The product is taken in 64 bits so large sides cannot overflow int: 16384 x 16384 is exactly
// 2^28 and allowed, 16385 x 16384 is not.
bool SizeAllowed(const QSize& size) {
    return size.width() >= 1 && size.height() >= 1 &&
           int64_t(size.width()) * size.height() <= SEPA_MAX_BUFFER_PIXELS;
}

// A failed step of a save or a load, with the text that is shown.
struct SaveFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// sync forces the ini onto disk, and the status then reports a failed write. The throw makes the
// save fail instead of swapping in a folder without its settings.
void CheckSettings(QSettings& settings) {
    settings.sync();
    if (settings.status() != QSettings::NoError) throw Helper::CExceptionIOFailure();
}

// A missing folder counts as removed, so cleaning up a path that was never created succeeds.
bool RemoveFolder(const QString& path) {
    QDir dir(path);
    return !dir.exists() || dir.removeRecursively();
}

}  // namespace

// ---- State ----

SSePa_Publication::~SSePa_Publication() {
    // Unregisters only when the registered record is this one, so another state's record stays in
    // place. A copy never unregisters, because copying leaves active false.
    if (active && MP_SP_GetPainterData() == &record) MP_SP_SetPainterData(nullptr);
}

bool SSePa_PainterState::NeedsBackground() const {
    if (!HasMasks() || !HasImages()) return false;
    const bool imagesFit = imageSize == maskSize;
    // A slot needs the board when it is active and has a mask but no picture of its own at mask
    // size. This is the same test that SePa_FillEffectData uses to pick a slot's image.
    for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
        const int s = CSePa_MaskDescription::sSlotNumber(eMK_Composite, k);
        if (maskParams[s].bActive && !masks[s].empty() &&
            !(imagesFit && imageParams[k].bOccupied && !images[k].empty()))
            return true;
    }
    return false;
}

void SSePa_PainterState::EnsureBackground(bool always) {
    // Unless always is set, nothing is made while no slot would use the board.
    if (!HasImages() || (!always && !NeedsBackground())) return;
    // The size follows the board's user: the compositor reads at mask size, while always (or
    // having no masks) sizes the board to the pictures.
    const QSize size = always || !HasMasks() ? imageSize : maskSize;
    // A board with the right sample count is kept, so publishing again does not redraw it.
    if (fallbackImage.size() == size_t(size.width()) * size_t(size.height()) * 3) return;
    try {
        // The board is drawn before the lock is taken, so the chain run waits only for the swap.
        // The old board, now in board, is freed after the lock is released.
        std::vector<uint16_t> board = SePa_Checkerboard(size);
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        fallbackImage.swap(board);
    } catch (const std::bad_alloc&) {
        // Without memory the slot composites without a background, as without pictures.
    }
}

void SSePa_PainterState::Publish() {
    // The lock is recursive because EnsureBackground takes it again on this thread.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    EnsureBackground();
    // The record is filled before it is registered, so the registered pointer always points at
    // filled data.
    SePa_FillEffectData(*this, &publication.record);
    publication.active = true;
    MP_SP_SetPainterData(&publication.record);
}

void SSePa_PainterState::Withdraw() {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    // Unregisters only if the registered record is still this one. active is cleared either way,
    // so Republish stops refilling the record.
    if (publication.active && MP_SP_GetPainterData() == &publication.record) MP_SP_SetPainterData(nullptr);
    publication.active = false;
}

void SSePa_PainterState::Republish() {
    // Takes no lock of its own: the callers that change buffers hold the engine lock around both
    // the change and this refill.
    if (!publication.active) return;
    EnsureBackground();
    SePa_FillEffectData(*this, &publication.record);
}

// Clear sets every field. publication starts inactive, so the Republish inside Clear does nothing
// here.
SSePa_PainterState::SSePa_PainterState() { Clear(); }

void SSePa_PainterState::Clear() {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());  // no run composites meanwhile
    // Each slot's records are rebuilt from the kind and index of its slot number, then reset.
    // enabled comes from sIsSlotEnabled.
    for (int s = 0; s < SEPA_MASK_SLOTS; ++s) {
        const CSePa_MaskDescription d = CSePa_MaskDescription::sFromSlotNumber(s);
        enabled[s] = CSePa_MaskDescription::sIsSlotEnabled(s);
        masks[s] = SePa_Buffer16();
        maskParams[s] = SSePa_MaskBufferParam(13 + d.kind, d.index);
        maskParams[s].Reset();
        typeParams[s] = SSePa_TypeParam(1 + d.kind, d.index);
    }
    paintParams = SePa_MakePaintParams();
    maskSize = QSize(0, 0);
    for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
        images[k] = SePa_Buffer16();
        imageParams[k] = SSePa_BufferParam(19, k);
        imageParams[k].Reset();
    }
    imageSize = QSize(0, 0);
    // Assigning a new vector releases the board's memory, which clear() would keep.
    fallbackImage = std::vector<uint16_t>();
    // While the record is published it is refilled before the lock drops, so the chain run never
    // reads the buffers just released.
    Republish();
}

bool SSePa_PainterState::CreateMasks(const QSize& size) {
    if (!SizeAllowed(size)) return false;
    // One grey16 sample per pixel: 6000 x 4000 gives 24 000 000 samples, 48 MB of address space
    // per slot.
    const size_t n = size_t(size.width()) * size_t(size.height());
    std::array<SePa_Buffer16, SEPA_MASK_SLOTS> fresh;
    // Every buffer is allocated outside the lock and before anything changes, so a bad_alloc
    // returns false with the old masks untouched.
    try {
        for (auto& m : fresh) m.resize(n);  // zero from calloc, not written
    } catch (const std::bad_alloc&) {
        return false;
    }
    // lock is declared after fresh, so it is released first. The old buffers, swapped into fresh,
    // are then freed outside the lock, after Republish has already repointed the record.
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    masks.swap(fresh);
    maskSize = size;
    Republish();
    return true;
}

bool SSePa_PainterState::CreateImages(const QSize& size) {
    if (!SizeAllowed(size)) return false;
    // Three samples (RGB48) per pixel; otherwise this works as CreateMasks does.
    const size_t n = size_t(size.width()) * size_t(size.height()) * 3;
    std::array<SePa_Buffer16, SEPA_COM_SLOTS> fresh;
    try {
        for (auto& m : fresh) m.resize(n);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
    images.swap(fresh);
    imageSize = size;
    Republish();
    return true;
}

uint16_t* SSePa_PainterState::Mask(int kind, int index) {
    const int s = CSePa_MaskDescription::sSlotNumber(kind, index);
    // s is negative for a kind or index outside the slots, and an empty buffer means the masks
    // were not created.
    if (s < 0 || masks[s].empty()) return nullptr;
    return masks[s].data();
}

// ---- Effect record ----

void SePa_FillEffectData(const SSePa_PainterState& st, SSePa_EffectData* r) {
    using namespace sepa_range;
    SePa_ResetEffectData(r);
    if (!r) return;
    r->iMaskWidth = st.maskSize.width();
    r->iMaskHeight = st.maskSize.height();
    // maskOf hands out a buffer only when the slot is active and its mask exists. active makes the
    // same test and returns 1 or 0 for the record's flags.
    auto maskOf = [&](int kind, int i) -> const uint16_t* {
        const int s = CSePa_MaskDescription::sSlotNumber(kind, i);
        if (!st.maskParams[s].bActive || st.masks[s].empty()) return nullptr;
        return st.masks[s].data();
    };
    auto active = [&](int kind, int i) {
        const int s = CSePa_MaskDescription::sSlotNumber(kind, i);
        return st.maskParams[s].bActive && !st.masks[s].empty() ? 1 : 0;
    };
    // The relative intensity is mapped onto 0..1.
    auto intensity = [&](int kind, int i) {
        return SePa_AbsoluteValue(0.0f, 1.0f,
                                  st.maskParams[CSePa_MaskDescription::sSlotNumber(kind, i)].fIntensityRel);
    };
    for (int j = 0; j < SEPA_STD_SLOTS; ++j) {
        r->apStdMask[j] = maskOf(eMK_Standard, j);
        r->abStdActive[j] = active(eMK_Standard, j);
        r->afStdIntensity[j] = intensity(eMK_Standard, j);
    }
    // A slot's own picture counts only at mask size, because the compositor reads it at mask size.
    const bool imagesFit = st.HasImages() && st.imageSize == st.maskSize;
    // max(0, ...) turns the negative sides of an invalid size into 0, so the product stays 0.
    const size_t fallbackSize = size_t(std::max(0, st.maskSize.width())) *
                                size_t(std::max(0, st.maskSize.height())) * 3;
    for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
        const int s = CSePa_MaskDescription::sSlotNumber(eMK_Composite, k);
        const SSePa_TypeParam& p = st.typeParams[s];
        r->apComMask[k] = maskOf(eMK_Composite, k);
        // A picture is passed only together with a mask that was handed out. A slot with neither
        // keeps whatever SePa_ResetEffectData set.
        if (r->apComMask[k]) {
            if (imagesFit && st.imageParams[k].bOccupied && !st.images[k].empty())
                r->apComImage[k] = st.images[k].data();
            else if (!st.fallbackImage.empty() && st.fallbackImage.size() == fallbackSize)
                r->apComImage[k] = st.fallbackImage.data();
        }
        r->abComActive[k] = active(eMK_Composite, k);
        r->afComIntensity[k] = intensity(eMK_Composite, k);
        r->aiComLayerFX[k] = st.maskParams[s].iLayerFX;
        // Each relative setting becomes an absolute value through the minimum and maximum of its
        // sepa_range range.
        r->afComZoom[k] = SePa_AbsoluteValue(Zoom.minimum, Zoom.maximum, p.fZoomRel);
        r->afComScrollH[k] = SePa_AbsoluteValue(Scroll.minimum, Scroll.maximum, p.fScrollHRel);
        r->afComScrollV[k] = SePa_AbsoluteValue(Scroll.minimum, Scroll.maximum, p.fScrollVRel);
        r->abComTiling[k] = p.bTiling ? 1 : 0;
        r->afComLuminance[k] = SePa_AbsoluteValue(Luminance.minimum, Luminance.maximum, p.fLuminanceRel);
        r->afComContrast[k] = SePa_AbsoluteValue(Unit.minimum, Unit.maximum, p.fContrastRel);
        r->afComSaturation[k] = SePa_AbsoluteValue(Unit.minimum, Unit.maximum, p.fSaturationRel);
        r->abComAutoAspect[k] = p.bAutoAspect ? 1 : 0;
        r->afComAspect[k] = SePa_AbsoluteValue(Aspect.minimum, Aspect.maximum, p.fAspectRel);
        r->aiComOriginalWidth[k] = p.iOriginalWidth;
        r->aiComOriginalHeight[k] = p.iOriginalHeight;
    }
    // Texture slots carry no picture; only their mask and their type settings are passed.
    for (int t = 0; t < SEPA_TXT_SLOTS; ++t) {
        const int s = CSePa_MaskDescription::sSlotNumber(eMK_Texture, t);
        const SSePa_TypeParam& p = st.typeParams[s];
        r->apTxtMask[t] = maskOf(eMK_Texture, t);
        r->abTxtActive[t] = active(eMK_Texture, t);
        r->afTxtIntensity[t] = intensity(eMK_Texture, t);
        r->aiTxtLayerFX[t] = st.maskParams[s].iLayerFX;
        r->aiTxtTextureIdx[t] = p.iTextureIdx;
        r->aiTxtQuality[t] = p.iTextureQuality;
        r->afTxtScale[t] = SePa_AbsoluteValue(TxtScale.minimum, TxtScale.maximum, p.fTxtScaleRel);
        r->afTxtScaleH[t] = SePa_AbsoluteValue(Signed.minimum, Signed.maximum, p.fTxtScaleHRel);
        r->afTxtScaleV[t] = SePa_AbsoluteValue(Signed.minimum, Signed.maximum, p.fTxtScaleVRel);
        r->afTxtPerspectiveH[t] = SePa_AbsoluteValue(Signed.minimum, Signed.maximum, p.fTxtPerspectiveHRel);
        r->afTxtPerspectiveV[t] = SePa_AbsoluteValue(Signed.minimum, Signed.maximum, p.fTxtPerspectiveVRel);
        r->afTxtOffsetH[t] = SePa_AbsoluteValue(Signed.minimum, Signed.maximum, p.fTxtOffsetHRel);
        r->afTxtOffsetV[t] = SePa_AbsoluteValue(Signed.minimum, Signed.maximum, p.fTxtOffsetVRel);
        r->afTxtLuminance[t] = SePa_AbsoluteValue(TxtLuminance.minimum, TxtLuminance.maximum, p.fTxtLuminanceRel);
        r->afTxtContrast[t] = SePa_AbsoluteValue(Signed.minimum, Signed.maximum, p.fTxtContrastRel);
        r->afTxtGammaR[t] = SePa_AbsoluteValue(Unit.minimum, Unit.maximum, p.fTxtGammaRRel);
        r->afTxtGammaG[t] = SePa_AbsoluteValue(Unit.minimum, Unit.maximum, p.fTxtGammaGRel);
        r->afTxtGammaB[t] = SePa_AbsoluteValue(Unit.minimum, Unit.maximum, p.fTxtGammaBRel);
        r->afTxtColorSource[t] = SePa_AbsoluteValue(Unit.minimum, Unit.maximum, p.fTxtColorSourceRel);
        r->afTxtSpecularity[t] = SePa_AbsoluteValue(Specularity.minimum, Specularity.maximum, p.fTxtSpecularityRel);
        r->afTxtImageStructure[t] = SePa_AbsoluteValue(Structure.minimum, Structure.maximum, p.fTxtImageStructureRel);
        r->afTxtDistortH[t] = SePa_AbsoluteValue(Signed.minimum, Signed.maximum, p.fTxtDistortHRel);
        r->afTxtDistortV[t] = SePa_AbsoluteValue(Signed.minimum, Signed.maximum, p.fTxtDistortVRel);
    }
}

// ---- Save ----

namespace {

// Writes into the given new folder. Every failure is thrown, and SePa_WriteProject turns it into
// false.
void WriteFolder(const SSePa_SaveRecord& st, const QString& folder) {
    QSettings settings(folder + "/" + kSettingsFile, QSettings::IniFormat);
    // Starts the ini empty so that no stale key survives.
    settings.clear();
    // This writes version 2.0; the loader accepts major versions 1 and 2.
    settings.setValue("VersionMajor", 2);
    settings.setValue("VersionMinor", 0);
    qInfo("CSelectivePainter::SaveProject() -> Saving data version  V2.0");

    // Masks: resolution, then per enabled slot its Type and Mask groups and its buffer file.
    const bool hasMasks = st.maskSize.width() > 0 && st.maskSize.height() > 0;
    // Without masks no MaskResolution is written, which the loader reads as 0 x 0 and skips.
    if (!hasMasks) {
        qInfo("CSePa_MaskContainer::Save() -> There is nothing to save...");
    } else {
        settings.setValue("MaskResolution", st.maskSize);
        Helper::SDataBufferList list;
        for (int s = 0; s < SEPA_MASK_SLOTS; ++s) {
            if (!st.enabled[s]) continue;
            const CSePa_MaskDescription d = CSePa_MaskDescription::sFromSlotNumber(s);
            // Type settings are saved for every enabled slot, whether it is occupied or not.
            st.typeParams[s].Save(settings);
            const QString group = SePa_GroupName(st.maskParams[s].iGroupKind, st.maskParams[s].iIndex);
            // A slot whose kind and index give no group name writes no mask settings.
            if (!group.isEmpty()) {
                settings.beginGroup(group);
                st.maskParams[s].Save(settings);
                settings.endGroup();
            }
            if (st.maskParams[s].bOccupied && st.masks[s].data && st.masks[s].samples > 0) {
                // A buffer that does not hold the stored size would be written past its end.
                if (st.masks[s].samples != size_t(st.maskSize.width()) * size_t(st.maskSize.height()))
                    throw Helper::CExceptionIOFailure();
                // Grey16 masks are written at 2 bytes a pixel. One list collects every file, so
                // list.Save writes them all in one call.
                list.fileNames.append(BufferFile(folder, kMaskPrefixes[d.kind], d.index));
                list.buffers.append(const_cast<uint16_t*>(st.masks[s].data));
                list.widths.append(st.maskSize.width());
                list.heights.append(st.maskSize.height());
                list.bytesPerPixel.append(2);
            } else {
                qInfo("CSePa_MaskContainer::tSave() -> %s Mask %d isn't occupied -> Skipping save "
                      "of buffer data.", kLogNames[d.kind], d.index);
            }
        }
        // When nothing is occupied, no data files are written, only the settings.
        if (!list.fileNames.isEmpty()) list.Save();
    }

    const bool hasImages = st.imageSize.width() > 0 && st.imageSize.height() > 0;
    if (!hasImages) {
        qInfo("CSePa_ImageContainer::Save() -> There is nothing to save...");
    } else {
        settings.setValue("CompositeImageResolution", st.imageSize);
        Helper::SDataBufferList list;
        for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
            if (!st.enabled[CSePa_MaskDescription::sSlotNumber(eMK_Composite, k)]) continue;
            // This is the same group kind the image records are built with in Clear, so the loader
            // finds them under it.
            settings.beginGroup(SePa_GroupName(19, k));
            st.imageParams[k].Save(settings);
            settings.endGroup();
            if (st.imageParams[k].bOccupied && st.images[k].data && st.images[k].samples > 0) {
                if (st.images[k].samples !=
                    size_t(st.imageSize.width()) * size_t(st.imageSize.height()) * 3)
                    throw Helper::CExceptionIOFailure();
                list.fileNames.append(BufferFile(folder, "CompositeImage", k));
                list.buffers.append(const_cast<uint16_t*>(st.images[k].data));
                list.widths.append(st.imageSize.width());
                list.heights.append(st.imageSize.height());
                // RGB48 takes 6 bytes a pixel.
                list.bytesPerPixel.append(6);
            }
        }
        if (!list.fileNames.isEmpty()) list.Save();
    }

    // Brush settings of every enabled slot whose ranges are known.
    for (size_t i = 0; i < st.paintParams.size() && i < size_t(SEPA_MASK_SLOTS); ++i)
        if (st.enabled[i] && st.paintParams[i].ranges.bValid) st.paintParams[i].Save(settings);
    // The settings are synced last, after every value, so a failed settings write fails the whole
    // save.
    CheckSettings(settings);
}

}  // namespace

// Records and flags are copied, but the buffers only by pointer and sample count. A size left at
// its default (invalid, -1 x -1) when absent reads in WriteFolder as nothing to save.
SSePa_SaveRecord SePa_SaveRecord(const SSePa_PainterState& st) {
    SSePa_SaveRecord r;
    r.enabled = st.enabled;
    r.maskParams = st.maskParams;
    r.typeParams = st.typeParams;
    r.paintParams = st.paintParams;
    r.imageParams = st.imageParams;
    if (st.HasMasks()) {
        r.maskSize = st.maskSize;
        for (size_t s = 0; s < st.masks.size(); ++s)
            if (!st.masks[s].empty()) r.masks[s] = {st.masks[s].data(), st.masks[s].size()};
    }
    if (st.HasImages()) {
        r.imageSize = st.imageSize;
        for (size_t k = 0; k < st.images.size(); ++k)
            if (!st.images[k].empty()) r.images[k] = {st.images[k].data(), st.images[k].size()};
    }
    return r;
}

bool SePa_WriteProject(const SSePa_SaveRecord& record, const QString& dataFolder, QString* error) {
    qInfo("CSelectivePainter::SaveProject() -> %s", qUtf8Printable(dataFolder));
    const QString target = dataFolder + "/" + kFolder;
    // Twelve characters of a fresh UUID make the hidden sibling names differ from any hidden
    // folder left by an earlier attempt.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString fresh = dataFolder + "/." + kFolder + ".new-" + tag;
    const QString old = dataFolder + "/." + kFolder + ".old-" + tag;
    // Every failure removes the partial new folder and leaves the target as it was.
    auto fail = [&](const QString& text) {
        RemoveFolder(fresh);
        if (error) *error = text;
        return false;
    };
    // mkpath also creates dataFolder when it is missing.
    if (!QDir().mkpath(fresh)) return fail(QStringLiteral("Cannot create the painter folder"));
    try {
        WriteFolder(record, fresh);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    // Swap the complete folder in: the old one moves aside first and is removed last.
    const bool hadOld = QFileInfo(target).exists();
    // The first rename moves the old folder aside. If it fails, nothing has changed apart from
    // dropping the new folder.
    if (hadOld && !QDir().rename(target, old))
        return fail(QStringLiteral("Cannot replace the painter folder"));
    if (!QDir().rename(fresh, target)) {
        // The new folder could not move in, so the old one is put back before failing.
        if (hadOld) QDir().rename(old, target);
        return fail(QStringLiteral("Cannot replace the painter folder"));
    }
    // The old folder is removed only after the new one is in place, and the result of that removal
    // does not change the outcome.
    if (hadOld) RemoveFolder(old);
    return true;
}

bool SePa_SaveProject(const SSePa_PainterState& st, const QString& dataFolder, QString* error) {
    std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());  // buffers stay as they are
    // The lock stays held through the whole write, so buffer changes and composites wait for the
    // file writes.
    return SePa_WriteProject(SePa_SaveRecord(st), dataFolder, error);
}

// ---- Load ----

namespace {

// An exception text carried out of the engine lock to be shown.
class TextException : public std::exception {
public:
    explicit TextException(QByteArray text) : m_text(std::move(text)) {}
    // what() points into m_text and stays valid while the exception lives.
    const char* what() const noexcept override { return m_text.constData(); }

private:
    QByteArray m_text;
};

// false with *error set; *show tells whether the error is one to show.
bool LoadLocked(SSePa_PainterState& st, const QString& dataFolder, QString* error, bool* show) {
    // Clearing first means every return below starts from, or falls back to, a cleared state.
    st.Clear();
    const QString folder = dataFolder + "/" + kFolder;
    const QString file = folder + "/" + kSettingsFile;
    // A missing folder or ini is an empty project, not an error.
    if (!QFileInfo(folder).isDir() || !QFileInfo(file).isFile()) return true;

    auto failWith = [&](const std::exception& e) {
        // Clearing again drops anything partly loaded, and the error is marked to be shown.
        st.Clear();
        *error = QString::fromUtf8(e.what());
        *show = true;
        return false;
    };
    try {
        QSettings settings(file, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError) throw Helper::CExceptionIOFailure();
        bool ok = false;
        // A missing key reads as -1, which converts fine, so ok is false only for a non-numeric
        // value. Both cases end in the version error.
        const int major = settings.value("VersionMajor", -1).toInt(&ok);
        const int minor = settings.value("VersionMinor", -1).toInt();
        qInfo("CSelectivePainter::LoadProject() -> Found data version  V%d.%d", ok ? major : -1, minor);
        // This path sets no show flag, so the version error is returned but never shown. The state
        // is already cleared.
        if (!ok || (major != 1 && major != 2)) {
            *error = QStringLiteral("Unknown painter data version");
            return false;
        }

        // Masks.
        const QSize maskSize = settings.value("MaskResolution", QSize(0, 0)).toSize();
        if (maskSize.width() < 1 || maskSize.height() < 1) {
            qInfo("CSePa_MaskContainer::tLoad() -> There is nothing to load...");
        } else {
            // A size outside 1..2^28 pixels, or memory that cannot be had, becomes a shown error.
            if (!st.CreateMasks(maskSize)) throw CSePa_ExceptionMasksNotAvailable();
            Helper::SDataBufferList list;
            for (int s = 0; s < SEPA_MASK_SLOTS; ++s) {
                if (!st.enabled[s]) continue;
                const CSePa_MaskDescription d = CSePa_MaskDescription::sFromSlotNumber(s);
                // Type settings load first, because the mask settings' loader gets the version
                // and, for kinds up to eMK_Texture, the type group's name.
                st.typeParams[s].Load(settings);
                const QString typeGroup =
                    SePa_GroupName(st.typeParams[s].iGroupKind, st.typeParams[s].iIndex);
                const bool converts = d.kind <= eMK_Texture;
                st.maskParams[s].LoadData(settings, major, converts ? &typeGroup : nullptr);
                // Unoccupied slots keep their zeroed masks and get no file read.
                if (st.maskParams[s].bOccupied) {
                    list.fileNames.append(BufferFile(folder, kMaskPrefixes[d.kind], d.index));
                    list.buffers.append(st.masks[s].data());
                    list.widths.append(maskSize.width());
                    list.heights.append(maskSize.height());
                    list.bytesPerPixel.append(2);
                }
            }
            // One call reads every listed file into the new buffers. A failed or short file throws
            // to failWith.
            if (!list.fileNames.isEmpty()) list.Load();
        }

        // Composite images.
        const QSize imageSize = settings.value("CompositeImageResolution", QSize(0, 0)).toSize();
        if (imageSize.width() < 1 || imageSize.height() < 1) {
            qInfo("CSePa_ImageContainer::tLoad() -> There is nothing to load...");
        } else {
            if (!st.CreateImages(imageSize)) throw CSePa_ExceptionImagesNotAvailable();
            Helper::SDataBufferList list;
            for (int k = 0; k < SEPA_COM_SLOTS; ++k) {
                if (!st.enabled[CSePa_MaskDescription::sSlotNumber(eMK_Composite, k)]) continue;
                // Reset first, so keys missing from the file keep their reset values.
                st.imageParams[k].Reset();
                settings.beginGroup(SePa_GroupName(19, k));
                st.imageParams[k].Load(settings);
                settings.endGroup();
                if (st.imageParams[k].bOccupied) {
                    list.fileNames.append(BufferFile(folder, "CompositeImage", k));
                    list.buffers.append(st.images[k].data());
                    list.widths.append(imageSize.width());
                    list.heights.append(imageSize.height());
                    list.bytesPerPixel.append(6);
                }
            }
            if (!list.fileNames.isEmpty()) list.Load();
        }

        // Brush settings.
        for (size_t i = 0; i < st.paintParams.size() && i < size_t(SEPA_MASK_SLOTS); ++i)
            if (st.enabled[i]) st.paintParams[i].Load(settings);
    } catch (const std::exception& e) {
        return failWith(e);
    }
    // The loaded painting applies at once to the next chain run.
    st.Republish();
    return true;
}

}  // namespace

bool SePa_LoadProject(SSePa_PainterState& st, const QString& dataFolder, QString* error,
                      bool show) {
    qInfo("CSelectivePainter::LoadProject() -> %s", qUtf8Printable(dataFolder));
    QString failure;
    bool showIt = false, ok;
    {
        // The chain run does not composite while the buffers are filled.
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        // The whole load runs under the lock, Republish included.
        ok = LoadLocked(st, dataFolder, &failure, &showIt);
    }
    if (ok) return true;
    if (error) *error = failure;
    // The error is shown after the lock's scope has ended, so the engine lock is not held while it
    // is shown. Both the caller's show and the loader's flag must be set.
    if (show && showIt) Helper::ShowSystemError(TextException(failure.toUtf8()));
    return false;
}

void SePa_Prefault(void* p, size_t bytes) {
#if defined(__linux__)
    // The page size is taken as 4096. begin rounds up and end rounds down, so only whole pages
    // inside the range are touched: p = 0x1010 with 0x3000 bytes covers 0x2000..0x4000.
    const uintptr_t page = 4096;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(page - 1);
    // A null pointer, or a range that holds no whole page, does nothing.
    if (!p || end <= begin) return;
#ifndef MADV_POPULATE_WRITE
// Defined here when the system headers lack it. A kernel without it fails the call, whose result
// is ignored, and the pages then fault on first write.
#define MADV_POPULATE_WRITE 23
#endif
    (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}
