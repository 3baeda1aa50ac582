/*
 * Holds one loaded picture as 16-bit RGB full-size and preview buffers and renders pixmaps from
 * them. IExposure owns the picture buffers and a scratch ARGB32 buffer shared by every instance.
 * The scratch grows on demand and is freed when the last instance is destroyed, and each pixmap is
 * drawn into it first. CExposure adds full-weight maps and signed adjustment maps at both sizes,
 * the size check, cropping and the mirror and rotation transforms; CExposureBatch keeps only the
 * maps of the current preview or full mode. CheckImage sets the sizes that AllocateBuffers then
 * uses, and each derived AllocateBuffers allocates its maps before calling the base one.
 */
#include "model/Exposure.h"
#include "model/ExposureImage.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"
#include "engine/merge/MergeBuffers.h"
#include "model/ImageImport.h"
#include "model/ModelServices.h"
#include "model/ThreadSafePixmap.h"

// ---------------------------------------------------------------------------------------------
// Free helpers
// ---------------------------------------------------------------------------------------------

bool Helper::FitIntoBox(int& w, int& h, int W, int H) {
    // Tells whether any side was requested; GetPixmap and GetWeightMapPixmap read the border
    // colour only when none was.
    const bool given = w > 0 || h > 0;
    // Fitting happens only for a box with both sides positive and no larger than the image; any
    // other request becomes the full image size.
    if (w > 0 && w <= W && h > 0 && h <= H) {
        const float boxAspect = float(w) / float(h);
        const float imageAspect = float(W) / float(H);
        // The limiting side is kept and the other follows the image aspect. Example: a 400 x 400
        // box on a 4000 x 3000 image has imageAspect 1.33 > 1, so w stays 400 and h = 3000 x 0.1 =
        // 300.
        if (imageAspect <= boxAspect)
            w = int(float(W) * (float(h) / float(H)));
        else
            h = int(float(H) * (float(w) / float(W)));
    } else {
        w = W;
        h = H;
    }
    return given;
}

void Helper::ShrinkToThumbnail(int w, int h, int& outWidth, int& outHeight) {
    float cw = float(w), ch = float(h);
    // Only pictures wider than 160 shrink; they lose 0.1 % per step until the width reaches 160 or
    // the height 120, with a cap of a million steps.
    if (cw > 160.0f) {
        int steps = 0;
        while (ch > 120.0f && steps < 1000000) {
            cw *= 0.999f;
            ch *= 0.999f;
            ++steps;
            if (cw <= 160.0f) break;
        }
        // The last step is undone, so the result sits just above the limit that ended the loop
        // rather than below it.
        if (steps > 0) {
            cw /= 0.999f;
            ch /= 0.999f;
        }
    }
    outWidth = int(cw);
    outHeight = int(ch);
}

QString ExtractFileName(const QString& path) {
    const int bs = path.lastIndexOf('\\');
    const int fs = path.lastIndexOf('/');
    const QString afterBackslash = bs < 0 ? path : path.mid(bs + 1);
    const QString afterSlash = fs < 0 ? path : path.mid(fs + 1);
    // The name is the shorter of the parts after the last backslash and after the last slash, so
    // mixed separators work: for "a\b/c.tif" the candidates are "b/c.tif" and "c.tif", giving
    // "c.tif".
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

// ---------------------------------------------------------------------------------------------
// IExposure
// ---------------------------------------------------------------------------------------------

int IExposure::s_iInstanceCount = 0;
// ARGB32 buffer shared by all instances at 4 bytes per pixel; each pixmap is rendered into it, so
// its contents hold only until the next render.
uint32_t* IExposure::s_pScratch = nullptr;
// Capacity of the shared scratch buffer, counted in pixels, not bytes.
size_t IExposure::s_iScratchPixels = 0;
// Border colour of the last full-size render; GetPixmap and GetWeightMapPixmap fill it, and
// histograms set it to a fixed value.
uint8_t IExposure::s_AmbientColor[3] = {0, 0, 0};

IExposure::IExposure() { ++s_iInstanceCount; }

IExposure::~IExposure() {
    FreeImages();
    // The last instance to be destroyed releases the shared scratch buffer.
    if (--s_iInstanceCount == 0) {
        std::free(s_pScratch);
        s_pScratch = nullptr;
        s_iScratchPixels = 0;
    }
}

void IExposure::FreeImages() {
    std::free(m_pImage);
    m_pImage = nullptr;
    std::free(m_pPreviewImage);
    m_pPreviewImage = nullptr;
}

static void PostOutOfMemory() {
    Model::Progress().SendText(
        0, Model::Tr("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

// Bytes of w x h x bpp, 0 for a size that is not positive or too large.
static size_t BufferBytes(int w, int h, int bpp) {
    if (w <= 0 || h <= 0) return 0;
    return size_t(w) * size_t(h) * size_t(bpp);
}

// A new weight map starts at full weight: no fusion runs on a loaded picture, and the maps
// are read as they are by the exposure dock, the sequence player and the significance check.
static void FillFullWeight(uint16_t* map, size_t bytes) {
    if (map) std::fill_n(map, bytes / 2, uint16_t(65535));
}

bool IExposure::AllocateBuffers() {
    // Six bytes per pixel: three 16-bit samples.
    const size_t full = BufferBytes(m_iWidth, m_iHeight, 6);
    const size_t preview = BufferBytes(m_iPreviewWidth, m_iPreviewHeight, 6);
    if (full == 0 || preview == 0) {
        PostOutOfMemory();
        return false;
    }
    // The full-size picture in huge-page-friendly memory: its first write (the import) then
    // faults once per 2 MB instead of once per 4 KB.
    m_pImage = static_cast<uint16_t*>(MP_AllocateLarge(full));
    if (!m_pImage) {
        PostOutOfMemory();
        return false;
    }
    m_pPreviewImage = static_cast<uint16_t*>(std::malloc(preview));
    if (!m_pPreviewImage) {
        PostOutOfMemory();
        return false;
    }
    // The scratch is allocated here only if none exists yet; later renders grow it through
    // EnsureScratch.
    if (!s_pScratch && !EnsureScratch(size_t(m_iWidth) * size_t(m_iHeight))) {
        PostOutOfMemory();
        return false;
    }
    ClearMaps();
    return true;
}

bool IExposure::EnsureScratch(size_t pixels) {
    // A zero request still allocates one pixel, so a non-null scratch exists after every success.
    if (pixels == 0) pixels = 1;
    if (s_pScratch && s_iScratchPixels >= pixels) return true;
    // Growing replaces the buffer without keeping its contents; if the allocation fails, the old
    // buffer stays in place.
    auto* grown = static_cast<uint32_t*>(std::malloc(pixels * 4));
    if (!grown) return false;
    std::free(s_pScratch);
    s_pScratch = grown;
    s_iScratchPixels = pixels;
    return true;
}

bool IExposure::ResizeScratch(int width, int height) {
    // The shared buffer is dropped first so that the new one has exactly width x height pixels
    // even when the old one was larger; BufferBytes with 1 byte per pixel gives the pixel count.
    std::free(s_pScratch);
    s_pScratch = nullptr;
    s_iScratchPixels = 0;
    return EnsureScratch(BufferBytes(width, height, 1));
}

QPixmap IExposure::ScratchToPixmap(int tw, int th) {
    // The QImage only points at the scratch rows, tw x 4 bytes apart; the pixmap is taken from the
    // SThreadSafePixmap built from it.
    QImage image(reinterpret_cast<const uchar*>(s_pScratch), tw, th, tw * 4, QImage::Format_ARGB32);
    SThreadSafePixmap record(&image);
    return record.m_Pixmap;
}

QPixmap IExposure::CreatePixmap(const uint16_t* source, int sw, int sh, int tw, int th) {
    if (!source || sw <= 0 || sh <= 0) return QPixmap();
    // The engine may shrink the requested size, so the limit runs before the scratch is sized.
    MP_UI_LimitImageSize(tw, th, &tw, &th);
    if (tw <= 0 || th <= 0) return QPixmap();
    if (!EnsureScratch(size_t(tw) * size_t(th))) return QPixmap();
    const int gamma = ExposureUsesDisplayGamma() ? 1 : 0;
    MP_UI_CalcExposureView(float(tw), float(th), float(tw), float(sw), float(sh), 0.0f, 0.0f,
                           float(sw), float(sh), source, s_pScratch, gamma);
    return ScratchToPixmap(tw, th);
}

bool ExposureUsesDisplayGamma() {
    return Model::Settings().Options().displayGamma && MP_UI_GetExposureEditMode() != 0;
}

QImage CreateExposureImage(const uint16_t* source, int sw, int sh, int tw, int th, bool gamma) {
    if (!source || sw <= 0 || sh <= 0) return QImage();
    // The size limit of MP_UI_LimitImageSize, without its divisor (engine state the GUI thread
    // owns): halved while a side is above 32767 or the area above 2^29 - 1.
    while (tw > 32767 || th > 32767 || double(tw) * double(th) > 536870911.0) {
        tw /= 2;
        th /= 2;
    }
    if (tw <= 0 || th <= 0) return QImage();
    // Rendering goes straight into the QImage's own bits instead of the shared scratch.
    QImage image(tw, th, QImage::Format_ARGB32);  // 32-bit rows: tw pixels apart
    if (image.isNull()) return QImage();
    MP_UI_CalcExposureView(float(tw), float(th), float(tw), float(sw), float(sh), 0.0f, 0.0f, float(sw),
                           float(sh), source, reinterpret_cast<uint32_t*>(image.bits()), gamma ? 1 : 0);
    return image;
}

QPixmap IExposure::CreateHistogramPixmap(const uint16_t* source, int sw, int sh, int tw, int th,
                                         bool s1, bool s2, bool s3, bool s4, bool s5) {
    if (!source || sw <= 0 || sh <= 0) return QPixmap();
    // A histogram is never drawn larger than its source picture.
    tw = std::min(tw, sw);
    th = std::min(th, sh);
    MP_UI_LimitImageSize(tw, th, &tw, &th);
    if (tw <= 0 || th <= 0) return QPixmap();
    if (!EnsureScratch(size_t(tw) * size_t(th))) return QPixmap();
    MP_StartTimer();
    MP_UI_DrawHistogram(source, s_pScratch, tw, sw, sh, tw, th, s1, s2, s3, s4, s5, 1);
    // Histograms set the fixed border colour instead of reading it from the render.
    s_AmbientColor[0] = s_AmbientColor[1] = s_AmbientColor[2] = 0x2E;
    return ScratchToPixmap(tw, th);
}

// ---------------------------------------------------------------------------------------------
// CExposure: buffers
// ---------------------------------------------------------------------------------------------

CExposure::CExposure() = default;

CExposure::~CExposure() {
    FreeWeightMaps();
    std::free(m_pWeightAdjustMap);
    std::free(m_pWeightAdjustMapPreview);
}

void CExposure::TakeBuffers(std::vector<void*>& blocks) {
    // Hands the six blocks to the caller and nulls each pointer, so neither destructor frees them
    // again; null blocks are skipped.
    for (void** block : {reinterpret_cast<void**>(&m_pImage), reinterpret_cast<void**>(&m_pPreviewImage),
                         reinterpret_cast<void**>(&m_pWeightMap), reinterpret_cast<void**>(&m_pWeightMapPreview),
                         reinterpret_cast<void**>(&m_pWeightAdjustMap),
                         reinterpret_cast<void**>(&m_pWeightAdjustMapPreview)}) {
        if (*block) blocks.push_back(*block);
        *block = nullptr;
    }
    // Zero byte counts make the next AllocateBuffers allocate fresh adjustment maps.
    m_iAdjustMapBytes = m_iAdjustPreviewBytes = 0;
    m_pSimilaritySource = nullptr;
}

void CExposure::FreeWeightMaps() {
    std::free(m_pWeightMap);
    m_pWeightMap = nullptr;
    std::free(m_pWeightMapPreview);
    m_pWeightMapPreview = nullptr;
}

bool CExposure::PreviewMode() const { return Model::Settings().Options().previewMode; }

void CExposure::SetFilePath(const QString& path) {
    m_sFilePath = path;
    m_sFileName = ExtractFileName(path);
}

bool CExposure::AllocateBuffers() {
    // Two bytes per pixel: one 16-bit weight.
    const size_t full = BufferBytes(m_iWidth, m_iHeight, 2);
    const size_t preview = BufferBytes(m_iPreviewWidth, m_iPreviewHeight, 2);
    if (full == 0 || preview == 0) {
        PostOutOfMemory();
        return false;
    }
    // The weight maps are always replaced and refilled with full weight; only the adjustment maps
    // may be reused.
    std::free(m_pWeightMap);
    // The full-size maps in huge-page-friendly memory, as the picture: they are filled at
    // once, and at 24 MP their first touch cost more than the fill.
    m_pWeightMap = static_cast<uint16_t*>(MP_AllocateLarge(full));
    if (!m_pWeightMap) {
        PostOutOfMemory();
        return false;
    }
    FillFullWeight(m_pWeightMap, full);
    // The adjustment maps keep their contents across reloads of the same size; a picture that
    // became larger (another file checked into this exposure) gets new, cleared maps instead
    // of maps too small for it.
    if (m_pWeightAdjustMap && m_iAdjustMapBytes < full) {
        std::free(m_pWeightAdjustMap);
        m_pWeightAdjustMap = nullptr;
        // A replaced map is not yet cleared, so the flag is reset and ClearMaps will zero it.
        m_bWeightAdjustMapsCleared = false;
    }
    if (!m_pWeightAdjustMap) {
        m_pWeightAdjustMap = static_cast<int16_t*>(MP_AllocateLarge(full));
        m_iAdjustMapBytes = m_pWeightAdjustMap ? full : 0;
        if (!m_pWeightAdjustMap) {
            PostOutOfMemory();
            return false;
        }
    }
    std::free(m_pWeightMapPreview);
    m_pWeightMapPreview = static_cast<uint16_t*>(std::malloc(preview));
    if (!m_pWeightMapPreview) {
        PostOutOfMemory();
        return false;
    }
    FillFullWeight(m_pWeightMapPreview, preview);
    if (m_pWeightAdjustMapPreview && m_iAdjustPreviewBytes < preview) {
        std::free(m_pWeightAdjustMapPreview);
        m_pWeightAdjustMapPreview = nullptr;
        m_bWeightAdjustMapsCleared = false;
    }
    if (!m_pWeightAdjustMapPreview) {
        m_pWeightAdjustMapPreview = static_cast<int16_t*>(std::malloc(preview));
        m_iAdjustPreviewBytes = m_pWeightAdjustMapPreview ? preview : 0;
        if (!m_pWeightAdjustMapPreview) {
            PostOutOfMemory();
            return false;
        }
    }
    // The picture buffers and the scratch come last, in the base class.
    return IExposure::AllocateBuffers();
}

void CExposure::ClearMaps() {
    // Maps that were cleared once are skipped, so reused adjustment maps keep their contents
    // across reloads.
    if (m_bWeightAdjustMapsCleared) return;
    if (m_pWeightAdjustMap) std::memset(m_pWeightAdjustMap, 0, BufferBytes(m_iWidth, m_iHeight, 2));
    if (m_pWeightAdjustMapPreview)
        std::memset(m_pWeightAdjustMapPreview, 0, BufferBytes(m_iPreviewWidth, m_iPreviewHeight, 2));
    m_bWeightAdjustMapsCleared = true;
}

void CExposure::PostError(int step, const QString& text) const {
    // Level 2 matches the out-of-memory message; PostText sends the same line with level 0.
    Model::Progress().SendText(step, m_sFileName + ": " + text, 2);
}

void CExposure::PostText(int step, const QString& text) const {
    Model::Progress().SendText(step, m_sFileName + ": " + text, 0);
}

// ---------------------------------------------------------------------------------------------
// CExposure: size check
// ---------------------------------------------------------------------------------------------

static void PreviewSize(int w, int h, float megapixels, int32_t& pw, int32_t& ph) {
    float fw = 0, fh = 0, scale = 0;
    MP_FitToMegapixels(float(w), float(h), megapixels, &fw, &fh, &scale);
    // Each preview side is at least 1 pixel, even for a very small fit.
    pw = std::max(1, int(fw));
    ph = std::max(1, int(fh));
}

bool CExposure::CheckImage(const QString& path, FIBITMAP* bitmap) {
    if (!bitmap) {
        Model::Progress().SendText(
            1, ExtractFileName(path) + ": " + Model::Tr("IExposure", "Datei konnte nicht geladen werden."), 2);
        return false;
    }
    // The path is set before the size check so that PostError can prefix the file name.
    SetFilePath(path);
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    const double limit = MaxLoadMegapixels();
    // Example message: a limit of 99.97 megapixels is shown as 99.9, rounded down to one decimal.
    if (double(w) * double(h) / 1000000.0 > limit || w <= 0 || h <= 0) {
        PostError(1, Model::Tr("IExposure", "Bilddatei übersteigt die Maximalgröße von %1 Megapixel.")
                         .arg(std::floor(limit * 10.0) / 10.0, 0, 'f', 1));
        return false;
    }
    m_iWidth = w;
    m_iHeight = h;
    PreviewSize(w, h, MP_UI_GetPreviewMegapixels(), m_iPreviewWidth, m_iPreviewHeight);
    return true;
}

// ---------------------------------------------------------------------------------------------
// CExposure: pixmaps
// ---------------------------------------------------------------------------------------------

bool CExposure::FitIntoImage(int& w, int& h) const {
    return Helper::FitIntoBox(w, h, CurrentWidth(), CurrentHeight());
}

QPixmap CExposure::GetPixmap(int w, int h) {
    const bool given = FitIntoImage(w, h);
    QPixmap pixmap;
    // A render below 500 on either side comes from the preview picture; anything larger comes from
    // the current full image.
    if (w < 500 || h < 500)
        pixmap = CreatePixmap(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, w, h);
    else
        pixmap = CreatePixmap(CurrentImage(), CurrentWidth(), CurrentHeight(), w, h);
    // The border colour is read from the scratch only when no size was requested, that is, for a
    // full-image render.
    if (!given && s_pScratch && !pixmap.isNull())
        MP_GetBorderColorARGB32(pixmap.width(), pixmap.height(), s_pScratch, &s_AmbientColor[0],
                                &s_AmbientColor[1], &s_AmbientColor[2]);
    return pixmap;
}

QPixmap CExposure::GetWeightMapPixmap(int w, int h) {
    const bool given = FitIntoImage(w, h);
    MP_UI_LimitImageSize(w, h, &w, &h);
    // Both maps are taken at the size of the current mode; if either is missing, the result is an
    // empty pixmap.
    const uint16_t* weights = PreviewMode() ? m_pWeightMapPreview : m_pWeightMap;
    const int16_t* adjust = PreviewMode() ? m_pWeightAdjustMapPreview : m_pWeightAdjustMap;
    if (!weights || !adjust || w <= 0 || h <= 0) return QPixmap();
    if (!EnsureScratch(size_t(w) * size_t(h))) return QPixmap();
    MP_UI_CalcGreyMapView(float(w), float(h), float(w), float(CurrentWidth()), float(CurrentHeight()),
                          0.0f, 0.0f, float(CurrentWidth()), float(CurrentHeight()), weights, adjust,
                          s_pScratch);
    if (!given)
        MP_GetBorderColorARGB32(w, h, s_pScratch, &s_AmbientColor[0], &s_AmbientColor[1],
                                &s_AmbientColor[2]);
    return ScratchToPixmap(w, h);
}

QPixmap CExposure::GetHistogramPixmap(int w, int h, bool s1, bool s2, bool s3, bool s4, bool s5) {
    // The full image size is used only when both sides are negative, and that size usually selects
    // the full picture below.
    if (w < 0 && h < 0) FitIntoImage(w, h);
    if (w < 500 || h < 500)
        return CreateHistogramPixmap(m_pPreviewImage, m_iPreviewWidth, m_iPreviewHeight, w, h, s1,
                                     s2, s3, s4, s5);
    return CreateHistogramPixmap(CurrentImage(), CurrentWidth(), CurrentHeight(), w, h, s1, s2, s3,
                                 s4, s5);
}

// ---------------------------------------------------------------------------------------------
// CExposure: transforms
// ---------------------------------------------------------------------------------------------

bool CExposure::Crop(int left, int top, int right, int bottom, bool rebuildPreview) {
    // An invalid or empty rectangle, or a missing picture, returns false and changes nothing.
    if (!m_pImage || left < 0 || top < 0 || right > m_iWidth || bottom > m_iHeight ||
        right <= left || bottom <= top)
        return false;
    const int nw = right - left, nh = bottom - top;
    // Rows move in place from the top down: each destination row begins no later than its source,
    // so no source row is overwritten before it is read. Only the full picture and the full
    // adjustment map are cropped here.
    for (int y = 0; y < nh; ++y) {
        std::memmove(m_pImage + size_t(y) * nw * 3,
                     m_pImage + (size_t(top + y) * m_iWidth + left) * 3, size_t(nw) * 6);
        if (m_pWeightAdjustMap)
            std::memmove(m_pWeightAdjustMap + size_t(y) * nw,
                         m_pWeightAdjustMap + size_t(top + y) * m_iWidth + left, size_t(nw) * 2);
    }
    const int64_t oldPreview = int64_t(m_iPreviewWidth) * m_iPreviewHeight;
    m_iWidth = nw;
    m_iHeight = nh;
    PreviewSize(nw, nh, MP_UI_GetPreviewMegapixels(), m_iPreviewWidth, m_iPreviewHeight);
    // The preview buffers are reallocated only when the new preview has more pixels; a smaller
    // preview reuses the old blocks.
    if (int64_t(m_iPreviewWidth) * m_iPreviewHeight > oldPreview) {
        const size_t p = BufferBytes(m_iPreviewWidth, m_iPreviewHeight, 1);
        std::free(m_pPreviewImage);
        m_pPreviewImage = static_cast<uint16_t*>(std::malloc(p * 6));
        std::free(m_pWeightMapPreview);
        m_pWeightMapPreview = static_cast<uint16_t*>(std::malloc(p * 2));
        FillFullWeight(m_pWeightMapPreview, p * 2);
        std::free(m_pWeightAdjustMapPreview);
        m_pWeightAdjustMapPreview = static_cast<int16_t*>(std::malloc(p * 2));
        m_iAdjustPreviewBytes = m_pWeightAdjustMapPreview ? p * 2 : 0;
        if (!m_pPreviewImage || !m_pWeightMapPreview || !m_pWeightAdjustMapPreview) PostOutOfMemory();
    }
    // The preview adjustment map is always zeroed, and it is rebuilt from the cropped full map
    // only when rebuildPreview is set.
    if (m_pWeightAdjustMapPreview)
        std::memset(m_pWeightAdjustMapPreview, 0, BufferBytes(m_iPreviewWidth, m_iPreviewHeight, 2));
    if (rebuildPreview) {
        if (m_pImage && m_pPreviewImage)
            MP_RescaleRegion(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                             float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth),
                             float(m_iHeight), m_pImage, m_pPreviewImage);
        if (m_pWeightAdjustMap && m_pWeightAdjustMapPreview)
            MP_UI_BoxDownscaleMono16(float(m_iPreviewWidth), float(m_iPreviewHeight),
                                     float(m_iPreviewWidth), float(m_iWidth), float(m_iHeight), 0.0f,
                                     0.0f, float(m_iWidth), float(m_iHeight), m_pWeightAdjustMap,
                                     m_pWeightAdjustMapPreview);
    }
    return true;
}

namespace {
enum class Transform { Mirror, Flip, Left, Right };

// One RGB pixel as a single unit, so the same template moves three-sample pixels and single
// samples.
struct Px3 {
    uint16_t c[3];
};

// Rewrites one W x H buffer of pixels P through the temporary (a copy of the buffer).
template <typename P>
void TransformTyped(P* buffer, int W, int H, Transform t, P* temp) {
    const size_t n = size_t(W) * size_t(H);
    // The buffer is copied out first because each transform reads the old layout while writing the
    // new one.
    std::memcpy(temp, buffer, n * sizeof(P));
    switch (t) {
        case Transform::Mirror:
            for (int y = 0; y < H; ++y) {
                P* d = buffer + size_t(y) * W;
                const P* s = temp + size_t(y) * W;
                for (int x = 0; x < W; ++x) d[x] = s[W - 1 - x];
            }
            break;
        case Transform::Flip:
            for (int y = 0; y < H; ++y)
                std::memcpy(buffer + size_t(y) * W, temp + size_t(H - 1 - y) * W, size_t(W) * sizeof(P));
            break;
        // Example: for W = 3 and H = 2, the new image is 2 wide and 3 high, and new row 0 is old
        // column 2 read from top to bottom.
        case Transform::Left:  // new buffer H wide, W high: new (x, y) = old (W-1-y, x)
            for (int y = 0; y < W; ++y) {
                P* d = buffer + size_t(y) * H;
                const P* s = temp + (W - 1 - y);
                for (int x = 0; x < H; ++x) d[x] = s[size_t(x) * W];
            }
            break;
        case Transform::Right:  // new (x, y) = old (y, H-1-x)
            for (int y = 0; y < W; ++y) {
                P* d = buffer + size_t(y) * H;
                const P* s = temp + y;
                for (int x = 0; x < H; ++x) d[x] = s[size_t(H - 1 - x) * W];
            }
            break;
    }
}

void TransformBuffer(uint16_t* buffer, int W, int H, int samples, Transform t, uint16_t* temp) {
    if (!buffer || W <= 0 || H <= 0) return;
    if (samples == 3)
        TransformTyped(reinterpret_cast<Px3*>(buffer), W, H, t, reinterpret_cast<Px3*>(temp));
    else
        TransformTyped(buffer, W, H, t, temp);
}

bool ApplyTransform(CExposure& e, Transform t) {
    const size_t bytes = BufferBytes(e.m_iWidth, e.m_iHeight, 6);
    const size_t previewBytes = BufferBytes(e.m_iPreviewWidth, e.m_iPreviewHeight, 6);
    // One temporary, sized for the largest buffer (the 6-byte full picture), serves all four
    // buffers.
    const size_t tempBytes = std::max(bytes, previewBytes);
    if (tempBytes == 0) return false;
    auto* temp = static_cast<uint16_t*>(std::malloc(tempBytes));
    if (!temp) return false;
    TransformBuffer(e.m_pImage, e.m_iWidth, e.m_iHeight, 3, t, temp);
    // The signed adjustment maps are moved as raw 16-bit values, which leaves their bits
    // unchanged.
    TransformBuffer(reinterpret_cast<uint16_t*>(e.m_pWeightAdjustMap), e.m_iWidth, e.m_iHeight, 1, t, temp);
    TransformBuffer(e.m_pPreviewImage, e.m_iPreviewWidth, e.m_iPreviewHeight, 3, t, temp);
    TransformBuffer(reinterpret_cast<uint16_t*>(e.m_pWeightAdjustMapPreview), e.m_iPreviewWidth,
                    e.m_iPreviewHeight, 1, t, temp);
    std::free(temp);
    // Quarter turns swap the width and height of both sizes after the pixel data has been
    // rearranged.
    if (t == Transform::Left || t == Transform::Right) {
        std::swap(e.m_iWidth, e.m_iHeight);
        std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
    }
    return true;
}
}  // namespace

bool CExposure::Mirror() { return ApplyTransform(*this, Transform::Mirror); }
bool CExposure::Flip() { return ApplyTransform(*this, Transform::Flip); }
bool CExposure::RotateLeft() { return ApplyTransform(*this, Transform::Left); }
bool CExposure::RotateRight() { return ApplyTransform(*this, Transform::Right); }

// ---------------------------------------------------------------------------------------------
// CExposureBatch
// ---------------------------------------------------------------------------------------------

bool CExposureBatch::AllocateBuffers() {
    const bool preview = PreviewMode();
    // Only the buffers of the current mode get maps; the other mode's maps are left as they are.
    const int w = preview ? m_iPreviewWidth : m_iWidth, h = preview ? m_iPreviewHeight : m_iHeight;
    const size_t bytes = BufferBytes(w, h, 2);
    if (bytes == 0) {
        PostOutOfMemory();
        return false;
    }
    uint16_t*& weights = preview ? m_pWeightMapPreview : m_pWeightMap;
    int16_t*& adjust = preview ? m_pWeightAdjustMapPreview : m_pWeightAdjustMap;
    size_t& adjustBytes = preview ? m_iAdjustPreviewBytes : m_iAdjustMapBytes;
    std::free(weights);
    weights = static_cast<uint16_t*>(std::malloc(bytes));
    // An adjustment map too small for the new size is replaced; a large enough one is reused.
    if (adjust && adjustBytes < bytes) {
        std::free(adjust);
        adjust = nullptr;
    }
    if (!adjust) {
        adjust = static_cast<int16_t*>(std::malloc(bytes));
        adjustBytes = adjust ? bytes : 0;
    }
    if (!weights || !adjust) {
        PostOutOfMemory();
        return false;
    }
    return IExposure::AllocateBuffers();
}

void CExposureBatch::ClearMaps() {
    const bool preview = PreviewMode();
    const size_t bytes = preview ? BufferBytes(m_iPreviewWidth, m_iPreviewHeight, 2)
                                 : BufferBytes(m_iWidth, m_iHeight, 2);
    uint16_t* weights = preview ? m_pWeightMapPreview : m_pWeightMap;
    int16_t* adjust = preview ? m_pWeightAdjustMapPreview : m_pWeightAdjustMap;
    // Unlike CExposure, the batch clears both maps to zero rather than filling the weights with
    // full weight.
    if (weights) std::memset(weights, 0, bytes);
    if (adjust) std::memset(adjust, 0, bytes);
}

bool CExposureBatch::CheckImage(const QString& path, FIBITMAP* bitmap) {
    if (!bitmap) return false;
    SetFilePath(path);
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    if (double(w) * double(h) / 1000000.0 > MaxLoadMegapixels() || w <= 0 || h <= 0) return false;
    m_iWidth = w;
    m_iHeight = h;
    // The batch's preview is fitted to 0.05 megapixels.
    PreviewSize(w, h, 0.05f, m_iPreviewWidth, m_iPreviewHeight);
    return true;
}

void CExposureBatch::ReleaseFullImage() {
    // The full picture is dropped only in preview mode.
    if (!PreviewMode()) return;
    std::free(m_pImage);
    m_pImage = nullptr;
}
