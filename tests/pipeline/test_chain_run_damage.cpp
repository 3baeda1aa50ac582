// The command-line chain run with bad input: an output that is the input picture (by any path),
// files that are not presets, pictures cut short. Nothing is written and the exit code says so.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "PipelineTestUtil.h"
#include "pipeline/chain/PictureFile.h"

using namespace pipeline_test;

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A small picture of 24 x 16 pixels (16 bits per channel).
QString SmallPicture(const QTemporaryDir& dir, const char* name) {
    std::vector<uint16_t> img(24 * 16 * 3);
    for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t(i * 523u);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(SavePictureRGB48(path, img, 24, 16));
    return path;
}

QString GoodPreset(const QTemporaryDir& dir) {
    CPostProcessing chain;
    chain.Operators() = {SliderEntry("MP_calcPixelDeNoiseHD", 0.5f)};
    const QString path = dir.filePath("good.ini");
    EXPECT_TRUE(chain.SaveAs(path, false));
    return path;
}

}  // namespace

// The picture is never written over by its own result: the same name, a path through "./", a
// symbolic link and a hard link are all refused before the run; the picture keeps its bytes.
TEST(ChainRunDamage, OutputOverItsOwnInputIsRefused) {
    if (!ToolBuilt()) GTEST_SKIP() << "chain_run is not built";
    QTemporaryDir dir;
    const QString in = SmallPicture(dir, "in.png");
    const QString preset = GoodPreset(dir);
    const QByteArray before = ReadBytes(in);
    ASSERT_EQ(::symlink(in.toLocal8Bit().constData(), dir.filePath("link.png").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::link(in.toLocal8Bit().constData(), dir.filePath("hard.png").toLocal8Bit().constData()), 0);
    const QString dotted = QDir(dir.path()).absolutePath() + "/./sub/../in.png";
    QDir(dir.path()).mkdir("sub");
    for (const QString& out : {in, dotted, dir.filePath("link.png"), dir.filePath("hard.png")}) {
        SCOPED_TRACE(out.toStdString());
        const ToolResult r = RunTool({"--preset", preset, in, out});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains("is the source picture")) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("entries")) << "the run started: " << r.out.toStdString();
        EXPECT_EQ(ReadBytes(in), before);
    }
    // A different file is written.
    const ToolResult ok = RunTool({"--preset", preset, in, dir.filePath("out.png")});
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("out.png")));
}

// Files that are not presets fail with their line named; a picture cut short fails as damaged.
TEST(ChainRunDamage, NonPresetsAndCutPicturesFail) {
    if (!ToolBuilt()) GTEST_SKIP() << "chain_run is not built";
    QTemporaryDir dir;
    const QString in = SmallPicture(dir, "in.ppm");
    const QString out = dir.filePath("out.png");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* named;
    } cases[] = {
        {"empty.ini", QByteArray(), "no preset keys and no operator groups"},
        {"passwd.ini", "root:x:0:0:root:/root:/bin/bash\n", "line 1 "},
        {"binary.ini", QByteArray("\x00\x01\x02\xff\xfe", 5), "line 1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.filePath(c.name), c.bytes);
        const ToolResult r = RunTool({"--preset", dir.filePath(c.name), in, out});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.contains(c.named)) << r.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // The 16-bit PPM without its last rows.
    const QByteArray whole = ReadBytes(in);
    WriteBytes(dir.filePath("cut.ppm"), whole.left(whole.size() - 3 * 24 * 6));
    const ToolResult r = RunTool({"--preset", GoodPreset(dir), dir.filePath("cut.ppm"), out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("ends after 13 of 16 rows")) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}
