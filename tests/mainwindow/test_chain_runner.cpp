#include <gtest/gtest.h>

#include <memory>

#include "MainWindowTestSupport.h"
#include "mainwindow/BuiltInChain.h"
#include "pipeline/chain/KernelRunner.h"
#include "tests/opencl/OpenClTestUtil.h"

namespace {

std::shared_ptr<SRgb48Image> NoisyImage(int w, int h, unsigned seed) {
    const opencl_test::Image noise = opencl_test::RandomImage(w, h, seed, 0, 6000);
    auto image = std::make_shared<SRgb48Image>();
    image->width = w;
    image->height = h;
    image->pixels.resize(noise.size());
    // A ramp with a bright square, plus noise of up to 6000 samples.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                int v = 9000 + 300 * x + 100 * y * (c + 1) + noise[i];
                if (x > w / 3 && x < w / 2 && y > h / 4 && y < h / 2) v += 20000;
                image->pixels[i] = uint16_t(std::min(v, 65535));
            }
    return image;
}

}  // namespace

// The window's runner follows start-up's OpenCL result: flag 0 (a device was set up) gives the
// OpenCL runner, every other flag the CPU runner.
TEST(MainWindowChainRunner, RunnerFollowsTheOpenClFlag) {
    EXPECT_NE(dynamic_cast<COpenClKernelRunner*>(MakeChainRunner(true).get()), nullptr);
    EXPECT_NE(dynamic_cast<CCpuKernelRunner*>(MakeChainRunner(false).get()), nullptr);

    SWindowFixture f;
    ZyrMainWindow& cpu = f.Make();  // the fixture starts with flag -1
    EXPECT_NE(dynamic_cast<const CCpuKernelRunner*>(&cpu.KernelRunner()), nullptr);
    SWindowFixture g;
    ZyrMainWindow gpu(0, QString(), QStringLiteral("Test OS"), g.Options());
    EXPECT_NE(dynamic_cast<const COpenClKernelRunner*>(&gpu.KernelRunner()), nullptr);
}

// The built-in chain through the OpenCL runner on the machine's OpenCL CPU device gives the
// CPU chain's result within the device twins' tolerance of 2 samples, at full size and in the
// preview box, and the chain really changed the picture.
TEST(MainWindowChainRunner, OpenClChainMatchesCpuChain) {
    TestApplication();
    REQUIRE_DEVICE();
    struct SCase {
        int w, h;
        bool fullSize;
        float strength;
    } const cases[] = {{96, 64, true, 0.6f}, {150, 90, false, 1.0f}, {31, 17, true, 0.2f}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " full " << c.fullSize);
        const auto image = NoisyImage(c.w, c.h, unsigned(c.w));
        SBuiltInChainSettings s = BuiltInChainSettingsFor(c.strength);
        s.previewBoxWidth = 80;
        s.previewBoxHeight = 60;
        CCpuKernelRunner cpuRunner;
        COpenClKernelRunner clRunner;
        QString e1, e2;
        const RgbImagePtr cpu = RunBuiltInChain(*image, s, c.fullSize, cpuRunner, &e1);
        const RgbImagePtr cl = RunBuiltInChain(*image, s, c.fullSize, clRunner, &e2);
        ASSERT_TRUE(cpu) << e1.toStdString();
        ASSERT_TRUE(cl) << e2.toStdString();
        ASSERT_EQ(cl->width, cpu->width);
        ASSERT_EQ(cl->height, cpu->height);
        EXPECT_LE(opencl_test::MaxDiff(cl->pixels, cpu->pixels), 2);
        if (c.fullSize) EXPECT_GT(opencl_test::MaxDiff(cpu->pixels, image->pixels), 100);
    }
}
