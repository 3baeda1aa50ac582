#include "batch/window/BatchLoadJob.h"

#include "model/SeriesSimilarity.h"

// FreeImage and LibRaw both name their 64-bit integers INT64 and UINT64, differently.
#define INT64 LibRawInt64
#define UINT64 LibRawUInt64
#include <libraw/libraw.h>
#undef INT64
#undef UINT64

#include <cstdio>
#include <cstring>

#include "batch/window/BatchRules.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "model/ExposureImage.h"
#include "model/FreeImageIO.h"
#include "model/ImageImport.h"
#include "model/SeriesSimilarity.h"

namespace {

// A picture LibRaw made (8 or 16 bits, 1 or 3 colours) as a FreeImage bitmap (rows bottom-up).
FIBITMAP* BitmapOfProcessed(const libraw_processed_image_t* image) {
    if (!image || image->type != LIBRAW_IMAGE_BITMAP || image->width < 1 || image->height < 1 ||
        (image->colors != 1 && image->colors != 3) || (image->bits != 8 && image->bits != 16))
        return nullptr;
    const int w = image->width, h = image->height, c = image->colors;
    if (size_t(image->data_size) < size_t(w) * size_t(h) * size_t(c) * size_t(image->bits / 8)) return nullptr;
    FIBITMAP* bitmap = image->bits == 8 ? FreeImage_Allocate(w, h, 24) : FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!bitmap) return nullptr;
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const size_t at = (size_t(y) * size_t(w) + size_t(x)) * size_t(c);
            if (image->bits == 8) {
                const unsigned char* px = image->data + at;
                line[x * 3 + FI_RGBA_RED] = px[0];
                line[x * 3 + FI_RGBA_GREEN] = px[c == 3 ? 1 : 0];
                line[x * 3 + FI_RGBA_BLUE] = px[c == 3 ? 2 : 0];
            } else {
                uint16_t px[3];
                std::memcpy(px, image->data + at * 2, size_t(c) * 2);
                if (c == 1) px[1] = px[2] = px[0];
                FIRGB16* out = reinterpret_cast<FIRGB16*>(line) + x;
                out->red = px[0];
                out->green = px[1];
                out->blue = px[2];
            }
        }
    }
    return bitmap;
}

// LibRaw's flip (0 none, 3 half a turn, 5 a quarter turn counter-clockwise, 6 clockwise) applied
// to a thumbnail, which LibRaw hands on as stored.
FIBITMAP* TurnByFlip(FIBITMAP* bitmap, int flip) {
    const double angle = flip == 3 ? 180.0 : flip == 5 ? 90.0 : flip == 6 ? -90.0 : 0.0;
    if (!bitmap || angle == 0.0) return bitmap;
    FIBITMAP* turned = FreeImage_Rotate(bitmap, angle);
    if (!turned) return bitmap;
    FreeImage_Unload(bitmap);
    return turned;
}

}  // namespace

FIBITMAP* LoadRawPreviewBitmap(const QString& path) {
    libraw_data_t* raw = libraw_init(0);
    if (!raw) return nullptr;
    FIBITMAP* bitmap = nullptr;
    if (libraw_open_file(raw, path.toUtf8().constData()) == LIBRAW_SUCCESS) {
        // The sensor's size against the picture limits before anything is decoded.
        const double megapixels = double(raw->sizes.raw_width) * double(raw->sizes.raw_height) / 1e6;
        if (raw->sizes.raw_width > 0 && raw->sizes.raw_height > 0 && megapixels <= MaxLoadMegapixels()) {
            int error = 0;
            if (libraw_unpack_thumb(raw) == LIBRAW_SUCCESS) {
                if (libraw_processed_image_t* thumb = libraw_dcraw_make_mem_thumb(raw, &error)) {
                    if (thumb->type == LIBRAW_IMAGE_JPEG) {
                        FIMEMORY* memory = FreeImage_OpenMemory(thumb->data, thumb->data_size);
                        if (memory) {
                            bitmap = FreeImage_LoadFromMemory(FIF_JPEG, memory, JPEG_FAST);
                            FreeImage_CloseMemory(memory);
                        }
                    } else {
                        bitmap = BitmapOfProcessed(thumb);
                    }
                    libraw_dcraw_clear_mem(thumb);
                    bitmap = TurnByFlip(bitmap, raw->sizes.flip);
                }
            }
            // No usable embedded picture: the sensor data at half size (one pixel per 2 x 2 block).
            if (!bitmap) {
                raw->params.half_size = 1;
                if (libraw_unpack(raw) == LIBRAW_SUCCESS && libraw_dcraw_process(raw) == LIBRAW_SUCCESS)
                    if (libraw_processed_image_t* image = libraw_dcraw_make_mem_image(raw, &error)) {
                        bitmap = BitmapOfProcessed(image);
                        libraw_dcraw_clear_mem(image);
                    }
            }
        }
    }
    libraw_close(raw);
    return bitmap;
}

FIBITMAP* LoadBatchBitmap(const QString& path, bool logOutput) {
    // Camera RAW files by name (a DNG reads as a TIFF by its content): their embedded preview.
    if (BatchRules::PathPasses(path, BatchRules::Extensions(8), QString())) {
        FIBITMAP* preview = LoadRawPreviewBitmap(path);
        return preview ? ShrinkForBatch(preview, logOutput) : nullptr;
    }

    FREE_IMAGE_FORMAT format = FiGetFileType(path);
    if (format == FIF_UNKNOWN) format = FiGetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return nullptr;
    if (format == FIF_RAW) {
        FIBITMAP* preview = LoadRawPreviewBitmap(path);
        return preview ? ShrinkForBatch(preview, logOutput) : nullptr;
    }
    // JPEG_FAST for JPEGs.
    FIBITMAP* bitmap = ReadBitmapFile(format, path, format == FIF_JPEG ? JPEG_FAST : 0);
    if (!bitmap) return nullptr;
    bitmap = RotateByExifOrientation(bitmap);
    return bitmap ? ShrinkForBatch(bitmap, logOutput) : nullptr;
}

FIBITMAP* ShrinkForBatch(FIBITMAP* bitmap, bool logOutput) {
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    const QSize target = BatchRules::ShrinkSize(width, height);
    if (target == QSize(width, height)) return bitmap;
    if (logOutput)
        std::printf("32-Bit Scale to: %d/%d\n", target.width(), target.height());
    FIBITMAP* scaled = target.width() > 0 && target.height() > 0
                           ? FreeImage_Rescale(bitmap, target.width(), target.height(), FILTER_BICUBIC)
                           : nullptr;
    if (!scaled) return bitmap;  // the unscaled picture stays; the exposure check refuses it
    FreeImage_CloneMetadata(scaled, bitmap);
    FreeImage_Unload(bitmap);
    return scaled;
}

CBatchLoadThread::~CBatchLoadThread() {
    wait();
    if (m_pBitmap) FreeImage_Unload(m_pBitmap);
}

FIBITMAP* CBatchLoadThread::TakeBitmap() {
    FIBITMAP* bitmap = m_pBitmap;
    m_pBitmap = nullptr;
    return bitmap;
}

std::unique_ptr<CExposure> CBatchLoadThread::TakeExposure() { return std::move(m_pExposure); }

void CBatchLoadThread::run() {
    m_pBitmap = LoadBatchBitmap(m_FilePath, m_bLogOutput);
    if (!m_bPrepare || !m_pBitmap) return;
    auto exposure = std::make_unique<CExposureBatch>();
    {
        // One preparation at a time beside the engine's other users; the decode above runs
        // in parallel with the other load threads.
        const std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        if (exposure->CheckImage(m_FilePath, m_pBitmap) && exposure->Prepare(m_pBitmap, m_fPrepareScale)) {
            if (m_bReadDate) exposure->ReadDateTime(m_pBitmap);
            // The grouping's threshold bitmap here too: the GUI thread then only compares.
            MakeSimilarityBitmap(exposure.get());
            m_pExposure = std::move(exposure);
        }
    }
    FreeImage_Unload(m_pBitmap);
    m_pBitmap = nullptr;
    // The thumbnail outside the engine lock: it is drawn into a picture of its own from this
    // thread's preview, touching no scratch, static record or shared table of the engine.
    if (m_bDrawThumbnail && m_pExposure) {
        m_Thumbnail = CreateExposureImage(m_pExposure->m_pPreviewImage, m_pExposure->m_iPreviewWidth,
                                          m_pExposure->m_iPreviewHeight, m_pExposure->m_iPreviewWidth,
                                          m_pExposure->m_iPreviewHeight, false);
        // Every pixel is opaque: as RGB32 the GUI thread's pixmap takes the pixels unconverted.
        m_Thumbnail.reinterpretAsFormat(QImage::Format_RGB32);
    }
}
