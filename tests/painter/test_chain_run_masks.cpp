// A luminance-mask-plus-Negative preset through the chain's command-line entry on a photograph:
// the darkest pixels keep their values, the brightest are inverted.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "pipeline/PipelineTestUtil.h"
#include "pipeline/chain/PictureFile.h"
#include "pipeline/chain/PostProcessing.h"

using namespace pipeline_test;

namespace {

TEST(ChainRunMasks, MaskPresetOnAPhotograph) {
    // The test is skipped when the chain_run executable is missing at its configured path.
    if (!QFileInfo(QStringLiteral(QUIETRA_CHAIN_RUN)).isExecutable()) GTEST_SKIP() << "chain_run is not built";
    QTemporaryDir dir;
    QString photo = QStringLiteral(QUIETRA_TEST_PHOTO);
    if (photo.isEmpty() || !QFileInfo(photo).isFile()) {
        const int w = 64, h = 40;
        std::vector<uint16_t> img(size_t(w) * h * 3);
        // Without a test photo, the value is column * 1000 + channel * 500. For example, column 10
        // in channel 2 is 11000, and the largest value is 63 * 1000 + 1000 = 64000.
        for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t((i / 3 % w) * 1000 + (i % 3) * 500);
        photo = dir.filePath("synthetic.png");
        ASSERT_TRUE(SavePictureRGB48(photo, img, w, h));
    }
    SPPOperator mask;
    mask.kernel = "MP_calcPixelMaskLuminance";
    mask.displayName = mask.kernel;
    for (float v : {0.5f, 0.0f, 0.5f, 0.0f, 0.0f}) mask.parameters.push_back(Block(eSLIDER, {v}));
    SPPOperator negative;
    negative.kernel = "MP_calcPixelNegative";
    negative.displayName = negative.kernel;
    negative.parameters.push_back(Block(eCOMBO, {0, 100}));
    negative.parameters.push_back(Block(eGEO));
    CPostProcessing chain;
    chain.SetDisplayName("Masked negative");
    chain.Operators() = {mask, negative};
    const QString preset = dir.filePath("masked.ini");
    // The chain is saved as a preset file in the temporary directory and passed to the process by
    // path.
    ASSERT_TRUE(chain.SaveAs(preset, false));
    const QString out = dir.filePath("out.png");

    QProcess p;
    p.start(QStringLiteral(QUIETRA_CHAIN_RUN), {"--preset", preset, "--threads=3", photo, out});
    // A run that takes longer than 120 seconds counts as a failure.
    ASSERT_TRUE(p.waitForFinished(120000));
    // The process's error output is shown when it exits with a nonzero code.
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    std::vector<uint16_t> src, got;
    int32_t w = 0, h = 0, gw = 0, gh = 0;
    ASSERT_TRUE(LoadPictureRGB48(photo, src, w, h));
    ASSERT_TRUE(LoadPictureRGB48(out, got, gw, gh));
    // The output must keep the source size, or the pixel indexes below would not match.
    ASSERT_EQ(gw, w);
    ASSERT_EQ(gh, h);
    // Darkest and brightest pixel by channel sum: the first is kept, the second inverted (up to
    // the 14-bit weighting and its mask being 65532).
    size_t dark = 0, bright = 0;
    auto sum = [&](size_t i) { return int(src[3 * i]) + src[3 * i + 1] + src[3 * i + 2]; };
    // Pixel 0 starts as both candidates, and the strict comparisons keep the earliest pixel on
    // ties.
    for (size_t i = 1; i < size_t(w) * h; ++i) {
        if (sum(i) < sum(dark)) dark = i;
        if (sum(i) > sum(bright)) bright = i;
    }
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(got[3 * dark + c], src[3 * dark + c], 2);
        // The inverted pixel gets a wide tolerance because of the blend weighting, while the kept
        // pixel must stay within 2.
        EXPECT_NEAR(got[3 * bright + c], 65535 - src[3 * bright + c], 300);
    }
}

}  // namespace
