#include "batch/window/BatchLoadJob.h"

#include <cstdio>

#include "batch/window/BatchRules.h"
#include "model/FreeImageIO.h"

FIBITMAP* LoadBatchBitmap(const QString& path, bool logOutput) {
    FREE_IMAGE_FORMAT format = FiGetFileType(path);
    if (format == FIF_UNKNOWN) format = FiGetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return nullptr;
    // JPEG_FAST for JPEGs, RAW_PREVIEW for camera RAW files (both are flag 1).
    const int flags = format == FIF_JPEG || format == FIF_RAW ? 1 : 0;
    FIBITMAP* bitmap = ReadBitmapFile(format, path, flags);
    if (!bitmap) return nullptr;
    bitmap = RotateByExifOrientation(bitmap);
    if (!bitmap) return nullptr;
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

void CBatchLoadThread::run() { m_pBitmap = LoadBatchBitmap(m_FilePath, m_bLogOutput); }
