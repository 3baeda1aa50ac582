// Fixtures of the effects tests: an initialised engine with its generated textures, records
// with the usual chain fields, small pictures and a kernel runner.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/KernelRun.h"
#include "common/TestTextures.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/MP_Params.h"
#include "engine/blocks/Sample.h"
#include "engine/textures/TextureGenerator.h"

namespace fx {

// The engine as the program starts it, with its generated textures (once per test program).
inline void EnsureEngine() {
    static bool done = [] {
        MP_UI_InitEngine(nullptr, 8);
        quietra_test::FillSystemTextures();
        return true;
    }();
    (void)done;
}

using quietra_test::CentreHole;
using quietra_test::Image;
using quietra_test::Noise;
using quietra_test::Run;
using quietra_test::RunInPlace;
using quietra_test::Uniform;
using ThreadCount = quietra_test::ThreadCountScope;

// A record as a chain fills it: every row 0, the engine's luminance weights, preview factor 1,
// and the layer row at full opacity; the kernel exponent of the engine's defaults.
inline std::unique_ptr<MP_Params> Record(int layerRow) {
    auto p = quietra_test::ChainRecord(layerRow);
    p->kernel_exponent = 4.0f;
    return p;
}

// The rows of a turn: horizon (angle, zoom, centre x/y; layer row 3) or rotate (angle, twist, zoom,
// centre x/y; layer row 4).
inline std::unique_ptr<MP_Params> TurnRecord(bool horizon, float angle, float twist, float zoom, float cx, float cy) {
    auto p = Record(horizon ? 3 : 4);
    const int r = horizon ? 1 : 2;  // the zoom's row; the centre follows it
    p->p[0][0] = angle;
    if (!horizon) p->p[1][0] = twist;
    p->p[r][0] = zoom;
    p->p[r + 1][0] = cx;
    p->p[r + 1][1] = cy;
    return p;
}

// A six-point curve row of constant value v (x at 0, 0.2 ... 1).
inline void FlatCurve(MP_Params& p, int row, float v) {
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = v;
    }
}

// A smooth picture: red rises along x, green along y, blue is a soft bump; bilinear samples of
// it are close to the function itself.
inline uint16_t RampR(double x, int w) { return uint16_t(std::lround(2000.0 + 60000.0 * x / (w - 1))); }
inline uint16_t RampG(double y, int h) { return uint16_t(std::lround(3000.0 + 58000.0 * y / (h - 1))); }
inline Image Ramp(int w, int h) {
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* d = &img[(size_t(y) * w + x) * 3];
            d[0] = RampR(x, w);
            d[1] = RampG(y, h);
            d[2] = uint16_t(30000 + (x * 7 + y * 13) % 97);
        }
    return img;
}

inline const uint16_t* Px(const Image& img, int w, int x, int y) { return &img[(size_t(y) * w + x) * 3]; }

// One operator of an add-on definition file (pipeline/resources/operators/<file>): its kernel,
// the element text and its parameter blocks in the dock's order, one letter each (S slider,
// P position, L line, C curve, K colour, M layer row, G geometry): the rows its driver reads.
struct AddonDefinition {
    std::string kernel, body, blocks;
};

inline std::vector<AddonDefinition> ReadAddonDefinitions(const char* file) {
    std::ifstream f(std::string(QUIETRA_SOURCE_DIR "/pipeline/resources/operators/") + file);
    EXPECT_TRUE(f.good()) << file;
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string text = ss.str();
    const std::regex op(R"re(<operator [^>]*kernel="([A-Za-z_0-9]+)"[^>]*>([\s\S]*?)</operator>)re");
    const std::pair<const char*, char> order[] = {{"slider", 'S'}, {"position", 'P'}, {"line", 'L'}, {"spline", 'C'},
                                                  {"color", 'K'},  {"combo", 'M'},    {"geometry", 'G'}};
    std::vector<AddonDefinition> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), op); it != std::sregex_iterator(); ++it) {
        AddonDefinition d{(*it)[1], (*it)[2], {}};
        for (auto [element, letter] : order) {
            const std::regex e("<" + std::string(element) + " ");
            d.blocks.append(
                size_t(std::distance(std::sregex_iterator(d.body.begin(), d.body.end(), e), std::sregex_iterator())),
                letter);
        }
        out.push_back(d);
    }
    return out;
}

}  // namespace fx
