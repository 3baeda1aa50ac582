// The add-on definitions of the streak effects and style looks: every kernel once, its blocks on
// the rows its driver reads (a hidden slider keeps a row the kernel does not read), sliders with
// defaults inside 0..1, and the defaults giving a real picture by kernel name.
#include <map>
#include <regex>
#include <set>
#include <string>

#include "EffectsTestUtil.h"
#include "engine/core/KernelCatalogue.h"

namespace {

struct Expected {
    const char* rows;
    int hiddenRow;  // -1: every slider shown
};

const std::map<std::string, Expected> kStyles = {
    {"MP_calcPixelKirlian", {"SSSSSSSKMG", -1}},
    {"MP_calcPixelFire", {"SSSSSSSKMG", 6}},  // row 6 is not read
    {"MP_calcPixelSmoke", {"SSSSSSSKMG", 1}},  // row 1 is not read
    {"MP_calcPixelSoftKirlian", {"SSSMG", -1}},
    {"MP_calcPixelFluidKirlian", {"SSSMG", -1}},
    {"MP_calcPixelAging", {"SSKMG", -1}},
    {"MP_calcPixelStyleButtercream", {"SSSKMG", -1}},
    {"MP_calcPixelStyleHolga", {"SSSPMG", -1}},
    {"MP_calcPixelStyleOrton", {"SSSMG", -1}},
    {"MP_calcPixelStyleLomo", {"SSSPMG", -1}},
    {"MP_calcPixelStyleDragan", {"SSSSMG", -1}},
    {"MP_calcPixelStyleLithPrint", {"SSSKMG", -1}},
    {"MP_calcPixelStyleInfrared", {"SSSMG", -1}},
    {"MP_calcPixelStyleHighKey", {"SSSSSMG", -1}},
    {"MP_calcPixelStyleLowKey", {"SSSSMG", -1}},
    {"MP_calcPixelStyleCross", {"SSSSSSMG", -1}},
    {"MP_calcPixelStyleIndianSummer", {"SSSSSMG", -1}},
};

TEST(StyleDefinitions, EveryKernelOnceWithTheRowsItsDriverReads) {
    fx::EnsureEngine();
    const std::regex slider(R"re(<slider visible="([01])"[^>]*min="(-?[0-9]+)" max="(-?[0-9]+)"[^>]*default="([0-9.]+)")re");
    std::set<std::string> seen;
    for (const fx::AddonDefinition& d : fx::ReadAddonDefinitions("AddonStyles.xml")) {
        EXPECT_TRUE(seen.insert(d.kernel).second) << d.kernel << " defined twice";
        ASSERT_TRUE(kStyles.count(d.kernel)) << d.kernel;
        const Expected& e = kStyles.at(d.kernel);
        EXPECT_EQ(d.blocks, e.rows) << d.kernel;
        EXPECT_EQ(MP_GetKernelGeometryIndex(d.kernel.c_str()), int(d.blocks.find('G'))) << d.kernel;
        EXPECT_EQ(MP_GetKernelSplineIndex(d.kernel.c_str()), -1) << d.kernel;
        int row = 0;
        for (auto it = std::sregex_iterator(d.body.begin(), d.body.end(), slider); it != std::sregex_iterator();
             ++it, ++row) {
            EXPECT_EQ((*it)[1] == "0", row == e.hiddenRow) << d.kernel << " row " << row;
            EXPECT_LT(std::stoi((*it)[2]), std::stoi((*it)[3])) << d.kernel << " row " << row;
            const float def = std::stof((*it)[4]);
            EXPECT_TRUE(def >= 0.0f && def <= 1.0f) << d.kernel << " row " << row;
        }
        EXPECT_EQ(row, int(std::string(e.rows).find_first_not_of('S'))) << d.kernel;
    }
    EXPECT_EQ(seen.size(), kStyles.size());
}

// The tone colour of the looks that tint (Aging, Buttercream, LithPrint) must not be black: a
// colour of 0 turns their sepia or mix step into a plain desaturation.
TEST(StyleDefinitions, TintingLooksHaveAToneColour) {
    const std::regex colour(R"re(<color [^>]*r="([0-9.]+)" g="([0-9.]+)" b="([0-9.]+)")re");
    int tinting = 0;
    for (const fx::AddonDefinition& d : fx::ReadAddonDefinitions("AddonStyles.xml")) {
        std::smatch m;
        if (!std::regex_search(d.body, m, colour)) continue;
        ++tinting;
        EXPECT_GT(std::stof(m[1]) + std::stof(m[2]) + std::stof(m[3]), 0.5f) << d.kernel;
    }
    EXPECT_EQ(tinting, 6);  // Kirlian, Fire, Smoke, Aging, Buttercream, LithPrint
}

// A chain entry built from the defaults: sliders in p[row][0], the position in p[row][0..1], the
// colour in p[row][2..4], the layer row at mode 0, opacity 100; run by name on a small picture.
TEST(StyleDefinitions, DefaultsGiveAPictureByKernelName) {
    fx::EnsureEngine();
    const std::regex slider(R"re(<slider [^>]*default="([0-9.]+)")re");
    const std::regex position(R"re(<position [^>]*x="([0-9.]+)" y="([0-9.]+)")re");
    const std::regex colour(R"re(<color [^>]*r="([0-9.]+)" g="([0-9.]+)" b="([0-9.]+)")re");
    const int w = 40, h = 28;
    const fx::Image src = fx::Noise(w, h, 9);
    for (const fx::AddonDefinition& d : fx::ReadAddonDefinitions("AddonStyles.xml")) {
        const size_t layer = d.blocks.find('M');
        auto p = fx::Record(int(layer));
        int row = 0;
        for (auto it = std::sregex_iterator(d.body.begin(), d.body.end(), slider); it != std::sregex_iterator(); ++it)
            p->p[row++][0] = std::stof((*it)[1]);
        std::smatch m;
        if (std::regex_search(d.body, m, position)) {
            p->p[row][0] = std::stof(m[1]);
            p->p[row++][1] = std::stof(m[2]);
        }
        if (std::regex_search(d.body, m, colour)) {
            for (int c = 0; c < 3; ++c) p->p[row][2 + c] = std::stof(m[1 + c]);
            ++row;
        }
        ASSERT_EQ(size_t(row), layer) << d.kernel;
        fx::Image dst(src.size(), 0);
        ASSERT_EQ(fx::Run(d.kernel.c_str(), w, h, src, dst, *p), MP_SUCCESS) << d.kernel;
        EXPECT_NE(dst, src) << d.kernel << " left the picture as it was";
    }
}

}  // namespace
