// The command-line chain run: a saved preset and a photograph give the picture that running the
// preset's kernels one after the other by name gives.
#include <gtest/gtest.h>

#include "engine/core/KernelTable.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <random>
#include <vector>

#include "PipelineTestUtil.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Sample.h"
#include "pipeline/chain/PictureFile.h"
#include "pipeline/chain/PostProcessing.h"

using namespace pipeline_test;

namespace {

// The photograph of this machine, or a synthetic noisy picture written as a 16-bit PNG.
QString Photograph(const QTemporaryDir& dir) {
    const QString photo = QStringLiteral(QUIETRA_TEST_PHOTO);
    if (!photo.isEmpty() && QFileInfo(photo).isFile()) return photo;
    const int w = 320, h = 200;
    std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
    std::mt19937 rng(3);
    std::normal_distribution<double> noise(0.0, 2500.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(static_cast<size_t>(y) * w + x) * 3 + c] =
                    MP_ClampSample(15000.0 + 25000.0 * ((x / 40 + y / 40) & 1) + 3000.0 * c + noise(rng));
    const QString path = dir.filePath("synthetic.png");
    EXPECT_TRUE(SavePictureRGB48(path, img, w, h));
    return path;
}

}  // namespace

TEST(ChainRunTool, ThreeDenoiseEntriesEqualTheKernelsRunByName) {
    if (!ToolBuilt()) GTEST_SKIP() << "chain_run is not built";
    QTemporaryDir dir;
    const QString photo = Photograph(dir);

    CPostProcessing chain;
    chain.SetDisplayName("Three denoise steps");
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.6f, 0.3f),
                         NlmEntry("MP_calcPixelDeNoiseHD", 0.4f, 0.2f, 12.0f),
                         NlmEntry("MP_calcPixelDeNoiseLumUHD", 0.3f, 0.0f)};
    const QString preset = dir.filePath("three.ini");
    ASSERT_TRUE(chain.SaveAs(preset, false));
    const QString out = dir.filePath("out.png");

    const ToolResult r = RunTool({"--preset", preset, "--threads=3", photo, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("[1] MP_calcPixelDeNoiseLumHD done"));
    EXPECT_TRUE(r.out.contains("[2] MP_calcPixelDeNoiseHD done"));
    EXPECT_TRUE(r.out.contains("[3] MP_calcPixelDeNoiseLumUHD done"));

    // The reference: the preset as read back, each entry's blocks in rows 0..10 of a record that
    // is otherwise 0 except the scale (1: full size), the engine's start luminance weights,
    // kernel exponent and loop step, and a 1 x 1 depth map; kernels run in place by name.
    CPostProcessing loaded;
    loaded.SetFileName(preset);
    ASSERT_TRUE(loaded.Load());
    ASSERT_EQ(loaded.Operators().size(), 3u);
    std::vector<uint16_t> expected;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(LoadPictureRGB48(photo, expected, w, h));
    EngineScope engine;
    const std::vector<uint16_t> input = expected;
    for (const SPPOperator& op : loaded.Operators()) {
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.previewscalingfactor = 1.0f;
        p.lumr = 0.3333f;
        p.lumg = 0.3334f;
        p.lumb = 0.3333f;
        p.kernel_exponent = 4.0f;
        p.loopstep = 1;
        p.depthmapwidth = p.depthmapheight = 1;
        for (size_t b = 0; b < op.parameters.size() && b < MP_MAX_PARAMETER; ++b)
            std::memcpy(p.p[b], op.parameters[b].pfValues.data(), sizeof p.p[b]);
        const QByteArray name = op.kernel.toLatin1();
        ASSERT_EQ(MP_calcPixelByName(name.constData(), w, h, expected.data(), expected.data(), 6, 6,
                                     &p, -1, 0.0f, 0.0f),
                  MP_SUCCESS);
    }
    ASSERT_NE(expected, input) << "the chain changed nothing: the comparison would prove nothing";

    std::vector<uint16_t> got;
    int32_t gw = 0, gh = 0;
    ASSERT_TRUE(LoadPictureRGB48(out, got, gw, gh));
    ASSERT_EQ(gw, w);
    ASSERT_EQ(gh, h);
    size_t differing = 0;
    for (size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
    EXPECT_EQ(differing, 0u);
}

TEST(ChainRunTool, RefusesWhatItCannotRun) {
    if (!ToolBuilt()) GTEST_SKIP() << "chain_run is not built";
    QTemporaryDir dir;
    const QString photo = Photograph(dir);
    const QString out = dir.filePath("out.png");

    // An entry whose operator is not built (the first such entry of the kernel table, while
    // there is one): a clear message naming it, nothing written.
    const char* unbuilt = nullptr;
    for (const MP_KernelEntry& e : MP_GetKernelTable())
        if (!e.routine) {
            unbuilt = e.name;
            break;
        }
    CPostProcessing chain;
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.6f, 0.3f),
                         SliderEntry(unbuilt ? unbuilt : "MP_calcPixelDeNoiseLumHD", 0.5f)};
    const QString preset = dir.filePath("unbuilt.ini");
    ASSERT_TRUE(chain.SaveAs(preset, false));
    ToolResult r;
    if (unbuilt) {
        r = RunTool({"--preset", preset, photo, out});
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_TRUE(r.err.contains(unbuilt)) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }

    // A kernel name the program does not know: the preset is refused.
    QFile f(dir.filePath("unknown.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Operator_000000]\nKernel=MP_calcPixelNoSuchThing\nbActive=true\n");
    f.close();
    r = RunTool({"--preset", dir.filePath("unknown.ini"), photo, out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains("Missing Effect: MP_calcPixelNoSuchThing"));
    EXPECT_FALSE(QFileInfo::exists(out));

    // No preset file, no picture, bad usage.
    EXPECT_EQ(RunTool({"--preset", dir.filePath("none.ini"), photo, out}).exitCode, 1);
    CPostProcessing good;
    good.Operators() = {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.6f, 0.3f)};
    const QString goodPreset = dir.filePath("good.ini");
    ASSERT_TRUE(good.SaveAs(goodPreset, false));
    EXPECT_EQ(RunTool({"--preset", goodPreset, dir.filePath("none.png"), out}).exitCode, 1);
    EXPECT_EQ(RunTool({photo, out}).exitCode, 2);
    EXPECT_EQ(RunTool({"--preset", preset, "--threads=0", photo, out}).exitCode, 2);
    EXPECT_FALSE(QFileInfo::exists(out));
}

// The preview run of the tool: noise-reduction passes and the result noise on the terminal.
TEST(ChainRunTool, PreviewRunShowsPassesAndResultNoise) {
    if (!ToolBuilt()) GTEST_SKIP() << "chain_run is not built";
    QTemporaryDir dir;
    const QString photo = Photograph(dir);
    CPostProcessing chain;
    chain.Operators() = {NlmEntry("MP_calcPixelDeNoiseLumHD", 0.6f, 0.3f)};
    const QString preset = dir.filePath("one.ini");
    ASSERT_TRUE(chain.SaveAs(preset, false));
    const QString out = dir.filePath("preview.png");
    const ToolResult r = RunTool({"--preset", preset, "--preview", photo, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("[1] MP_calcPixelDeNoiseLumHD done"));
    EXPECT_TRUE(r.out.contains("[2] MP_calcPixelDeNoiseLumHD done"));  // the second, weaker pass
    EXPECT_TRUE(r.out.contains("result noise "));
    EXPECT_TRUE(QFileInfo::exists(out));
}
