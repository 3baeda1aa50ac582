#include "model/PostProcessingPixmaps.h"

#include "engine/imaging/ImageStatistics.h"
#include "model/Exposure.h"
#include "pipeline/chain/WorkBuffers.h"

QPixmap CreatePostProcessingPixmap(bool ambient, bool thumbnail) {
    int32_t w = 0, h = 0;
    const uint16_t* buffer = GetPostProcessingBuffer(thumbnail, &w, &h);
    if (!buffer || w <= 0 || h <= 0) return QPixmap();
    QPixmap pixmap = IExposure::CreatePixmap(buffer, w, h, w, h);
    if (ambient && !pixmap.isNull()) {
        // The drawn picture is still in the scratch at the pixmap's size.
        MP_GetBorderColorARGB32(pixmap.width(), pixmap.height(), IExposure::s_pScratch,
                                &IExposure::s_AmbientColor[0], &IExposure::s_AmbientColor[1],
                                &IExposure::s_AmbientColor[2]);
    } else {
        IExposure::s_AmbientColor[0] = IExposure::s_AmbientColor[1] = IExposure::s_AmbientColor[2] = 0x2E;
    }
    return pixmap;
}

QPixmap CreatePostProcessingHistogramPixmap(int width, int height, bool s1, bool s2, bool s3,
                                            bool s4, bool s5) {
    int32_t w = 0, h = 0;
    GetPostProcessingPreviewSize(&w, &h);
    const uint16_t* buffer = GetPostProcessingPreviewBuffer();
    if (!buffer || w <= 0 || h <= 0) return QPixmap();
    return IExposure::CreateHistogramPixmap(buffer, w, h, width, height, s1, s2, s3, s4, s5);
}
