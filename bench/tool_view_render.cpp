// view_render: renders the display image of a picture as a window would show it.
//
//   view_render in.jpg out.png [--width=1600] [--height=1200] [--mode=fit|crop|histogram]
//               [--x=0.5] [--y=0.5] [--gamma]
//
// fit: the whole picture letterboxed into the view; crop: a 100 % window centred at (x, y);
// histogram: the histogram view of the picture. The display pixels are written as a PNG.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"
#include "engine/imaging/View.h"

namespace {

// Every command-line error ends here, so a bad argument prints the usage line and exits with 2.
int Usage() {
    std::fprintf(stderr,
                 "usage: view_render in out.png [--width=N] [--height=N] [--mode=fit|crop|histogram] "
                 "[--x=F] [--y=F] [--gamma]\n");
    return 2;
}

// Accepts only a whole decimal string in [lo, hi]: an empty string, trailing characters such as
// "12px" or an out-of-range value fail and leave out unchanged, so "--width=0" fails because lo is
// 1.
bool ParseInt(const char* s, int lo, int hi, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (!*s || *end || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

// Accepts only a number from 0 to 1; the negated comparison also rejects NaN, since every
// comparison with NaN is false: "0.5" passes, "1.5" and "nan" fail.
bool ParseFloat(const char* s, float& out) {
    char* end = nullptr;
    const float v = std::strtof(s, &end);
    if (!*s || *end || !(v >= 0.0f && v <= 1.0f)) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string in = argv[1], out = argv[2];
    int W = 1600, H = 1200;
    std::string mode = "fit";
    float cx = 0.5f, cy = 0.5f;
    bool gamma = false;
    // Options start after the two file names; the --mode branch assigns first and then checks the
    // name, and any unknown argument is an error.
    for (int i = 3; i < argc; ++i) {
        const char* a = argv[i];
        bool ok = true;
        if (!std::strncmp(a, "--width=", 8)) ok = ParseInt(a + 8, 1, 16384, W);
        else if (!std::strncmp(a, "--height=", 9)) ok = ParseInt(a + 9, 1, 16384, H);
        else if (!std::strncmp(a, "--mode=", 7)) mode = a + 7, ok = mode == "fit" || mode == "crop" || mode == "histogram";
        else if (!std::strncmp(a, "--x=", 4)) ok = ParseFloat(a + 4, cx);
        else if (!std::strncmp(a, "--y=", 4)) ok = ParseFloat(a + 4, cy);
        else if (!std::strcmp(a, "--gamma")) gamma = true;
        else ok = false;
        if (!ok) {
            std::fprintf(stderr, "view_render: bad argument '%s'\n", a);
            return Usage();
        }
    }
    // The output target is checked with the same save options as the final save, before the engine
    // starts or the picture loads, so a bad output fails early with exit 1.
    MP_PictureResult check = MP_CheckPictureTarget(out, MP_PictureSaveOptions{in, false});
    if (!check.ok()) {
        std::fprintf(stderr, "view_render: %s\n", check.message.c_str());
        return 1;
    }
    MP_UI_InitEngine("", int(std::thread::hardware_concurrency()));
    MP_Picture pic;
    MP_PictureResult r = MP_LoadPicture(in, pic);
    if (!r.ok()) {
        std::fprintf(stderr, "view_render: %s\n", r.message.c_str());
        MP_UI_ReleaseEngine();
        return 1;
    }
    // Every pixel starts as the background colour with its top byte set to 0xFF, so parts that no
    // view draws, such as letterbox borders, keep it.
    std::vector<uint32_t> view(size_t(W) * size_t(H), 0xFF000000u | uint32_t(MP_UI_GetBackgroundColor()));
    if (mode == "fit") {
        // The picture letterboxed: its rectangle drawn by the region view, the border left in the
        // background colour.
        const MP_LetterboxRect box = MP_CalcLetterboxRect(W, H, pic.width, pic.height);
        // The destination starts at the box's top-left pixel with row stride W, so the region view
        // writes only inside the box; an empty box draws nothing.
        if (!box.Empty())
            MP_UI_CalcExposureView(float(box.right - box.left), float(box.bottom - box.top), float(W), float(pic.width),
                                   float(pic.height), 0, 0, float(pic.width), float(pic.height), pic.pixels.data(),
                                   view.data() + size_t(box.top) * size_t(W) + size_t(box.left), gamma ? 1 : 0);
    } else if (mode == "crop") {
        // The window's top-left in picture pixels: for width 4000, x 0.5 and W 1600, x0 = 2000 -
        // 800 = 1200, so columns 1200 to 2800 are shown, source and view of equal size giving 1:1.
        const float x0 = cx * float(pic.width) - float(W) / 2, y0 = cy * float(pic.height) - float(H) / 2;
        MP_UI_CalcExposureView(float(W), float(H), float(W), float(pic.width), float(pic.height), x0, y0, x0 + float(W),
                               y0 + float(H), pic.pixels.data(), view.data(), gamma ? 1 : 0);
    } else {
        MP_UI_DrawHistogram(pic.pixels.data(), view.data(), W, pic.width, pic.height, W, H, 1, 1, 1, 1, 0, 1);
    }
    std::vector<uint16_t> rgb(size_t(W) * size_t(H) * 3);
    for (size_t i = 0; i < view.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            // c = 0, 1, 2 take red from bits 16-23, green from 8-15 and blue from 0-7; repeating
            // the byte scales it to 16 bits, so 255 becomes 65535 and 0x80 becomes 0x8080.
            const uint16_t v = uint16_t((view[i] >> (16 - 8 * c)) & 255);
            rgb[i * 3 + size_t(c)] = uint16_t(v << 8 | v);
        }
    MP_UI_ReleaseEngine();
    MP_PictureResult s = MP_SavePicture(out, rgb.data(), W, H, MP_PictureSaveOptions{in, false});
    if (!s.ok()) {
        std::fprintf(stderr, "view_render: %s\n", s.message.c_str());
        return 1;
    }
    std::printf("%s: %dx%d %s view of %dx%d written\n", out.c_str(), W, H, mode.c_str(), pic.width, pic.height);
    return 0;
}
