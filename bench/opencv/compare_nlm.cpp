// Reference timing: OpenCV's colour non-local means (search window 21, template 7) against
// the engine's MP_calcPixelDeNoiseLumHD on the same picture and thread count. Built only when
// OpenCV is installed; never part of the program.
//
//   compare_nlm picture.png [quality 0..1] [threads]
#include <FreeImage.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/photo.hpp>

#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/core/TaskPool.h"
#include "engine/denoising/NlmDenoise.h"

namespace {
// Wall seconds since t0 on the monotonic clock, which is unaffected by changes to the system time.
double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: compare_nlm picture.png [quality] [threads]\n");
        return 2;
    }
    // atof and atoi return 0 on text that is not a number, so a bad argument turns into 0 instead
    // of an error.
    const float quality = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 0.5f;
    const int threads = argc > 3 ? std::atoi(argv[3]) : MP_MT_PoolThreadCount();

    FreeImage_Initialise(FALSE);
    FIBITMAP* src = FreeImage_Load(FreeImage_GetFileType(argv[1], 0), argv[1], 0);
    // A failed load leaves src null, and this line then leaves rgb16 null, so one message covers
    // both failures.
    FIBITMAP* rgb16 = src ? FreeImage_ConvertToRGB16(src) : nullptr;
    if (!rgb16) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int w = static_cast<int>(FreeImage_GetWidth(rgb16));
    const int h = static_cast<int>(FreeImage_GetHeight(rgb16));
    std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3), out(img.size());
    cv::Mat bgr8(h, w, CV_8UC3);
    for (int y = 0; y < h; ++y) {
        // FreeImage stores scanlines bottom-up, so row h - 1 - y is picture row y.
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, h - 1 - y));
        auto* m = bgr8.ptr<uint8_t>(y);
        for (int x = 0; x < w; ++x) {
            uint16_t* d = img.data() + (static_cast<size_t>(y) * w + x) * 3;
            d[0] = row[x].red;
            d[1] = row[x].green;
            d[2] = row[x].blue;
            // OpenCV gets the high byte of each sample in BGR order (51000 >> 8 = 199), while the
            // engine keeps all 16 bits.
            m[3 * x] = static_cast<uint8_t>(row[x].blue >> 8);
            m[3 * x + 1] = static_cast<uint8_t>(row[x].green >> 8);
            m[3 * x + 2] = static_cast<uint8_t>(row[x].red >> 8);
        }
    }
    const double mp = static_cast<double>(w) * h / 1e6;

    // Both libraries get the same thread count before their timed call.
    cv::setNumThreads(threads);
    cv::Mat dst;
    auto t0 = std::chrono::steady_clock::now();
    cv::fastNlMeansDenoisingColored(bgr8, dst, 10.0f, 10.0f, 7, 21);
    const double tcv = Seconds(t0);
    std::printf("OpenCV fastNlMeansDenoisingColored (7, 21), %d threads: %.3f s, %.2f MP/s\n",
                threads, tcv, mp / tcv);

    MP_SetThreadCount(threads);
    // calloc zeroes the whole record, so every field not set below is 0.
    auto* p = static_cast<MP_Params*>(std::calloc(1, sizeof(MP_Params)));
    // The weights add up to exactly 1.0.
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = quality;
    // Six (x, y) pairs in row 2: x = 0, 0.2, ..., 1 at the even columns and y = 1 at the odd ones;
    // k = 3 sets p[2][6] = 0.6 and p[2][7] = 1.
    for (int k = 0; k < 6; ++k) {
        p->p[2][2 * k] = 0.2f * k;
        p->p[2][2 * k + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    t0 = std::chrono::steady_clock::now();
    // The two 6s match three 16-bit channels per pixel in img and out.
    const int rc = MP_calcPixelDeNoiseLumHD(w, h, img.data(), out.data(), 6, 6, p);
    const double tq = Seconds(t0);
    std::printf("MP_calcPixelDeNoiseLumHD quality %.2f, %d threads: %.3f s, %.2f MP/s (rc %d)\n",
                quality, threads, tq, mp / tq, rc);
    // A ratio above 1 means the engine was faster: 2.0 s against 0.5 s prints 4.00x.
    std::printf("speed-up over OpenCV: %.2fx\n", tcv / tq);
    std::free(p);
    FreeImage_Unload(rgb16);
    FreeImage_Unload(src);
    FreeImage_DeInitialise();
    return 0;
}
