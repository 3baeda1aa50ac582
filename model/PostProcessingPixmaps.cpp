#include "model/PostProcessingPixmaps.h"

#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/View.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "model/ModelServices.h"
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

SResultDisplay CreatePostProcessingDisplay(bool thumbnail, bool displayGamma) {
    SResultDisplay out;
    int32_t w = 0, h = 0;
    const uint16_t* buffer = GetPostProcessingBuffer(thumbnail, &w, &h);
    if (!buffer || w <= 0 || h <= 0) return out;
    int tw = w, th = h;
    MP_UI_LimitImageSize(tw, th, &tw, &th);
    if (tw <= 0 || th <= 0) return out;
    // The view writes opaque pixels; in the screen's own format the GUI thread's
    // QPixmap::fromImage shares the image instead of scanning and copying it (96 MB at 24 MP).
    QImage image(tw, th, QImage::Format_RGB32);
    if (image.isNull()) return out;  // no memory: nothing shown, as with the pixmap
    // QImage rows of RGB32 are 4-byte aligned, so the stride is the width.
    auto* bits = reinterpret_cast<uint32_t*>(image.bits());
    MP_UI_CalcExposureView(float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                           buffer, bits, displayGamma ? 1 : 0);
    MP_GetBorderColorARGB32(tw, th, bits, &out.ambient[0], &out.ambient[1], &out.ambient[2]);
    out.image = std::move(image);
    return out;
}

QPixmap TakeResultDisplay(const SResultDisplay& display) {
    if (display.image.isNull()) return QPixmap();
    for (int c = 0; c < 3; ++c) IExposure::s_AmbientColor[c] = display.ambient[c];
    return QPixmap::fromImage(display.image);
}

bool ResultDisplayGamma() {
    return Model::Settings().Options().displayGamma && MP_UI_GetExposureEditMode() != 0;
}
