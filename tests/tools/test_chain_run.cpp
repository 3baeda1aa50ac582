// chain_run with bad input, run as a process (no shell): an output that is the input picture
// (by any path), files that are not presets, damaged presets, a preset over the operator limit
// and pictures cut short. Nothing is written and the exit code says so. The sanitizer build runs
// these too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ToolRun.h"
#include "engine/imaging/PictureFile.h"
#include "imaging/ImagingTestUtil.h"

namespace fs = std::filesystem;
using imaging_test::ReadAll;
using imaging_test::WriteAll;

namespace {

#ifdef CHAIN_RUN_PATH
constexpr const char* kChainRun = CHAIN_RUN_PATH;
#else
constexpr const char* kChainRun = nullptr;  // a build without the pipeline has no chain_run
#endif

// One operator group as the program saves it: a slider block and a geometry block.
std::string Group(int index, const char* slider = "500") {
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "[Operator_%06d]\nKernel=MP_calcPixelDeNoiseHD\nbActive=true\nParameter_0\\eType=0\n"
                  "Parameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=%s\n"
                  "Parameter_1\\eType=6\nParameter_1\\pfValues\\size=0\n\n",
                  index, slider);
    return buf;
}

const std::string kHeader = "[General]\nDisplayName=Night\nCategory=user\n\n";

class ChainRunBadInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kChainRun) GTEST_SKIP() << "chain_run is not built";
        std::string tmpl = (fs::temp_directory_path() / "chain_run_test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        // A small picture of 24 x 16 pixels (16 bits per channel) and a sound preset.
        std::vector<uint16_t> img(24 * 16 * 3);
        for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t(i * 523u);
        for (const char* name : {"in.png", "in.ppm"})
            ASSERT_TRUE(MP_SavePicture((dir_ / name).string(), img.data(), 24, 16).ok());
        WriteAll(dir_ / "good.ini", kHeader + Group(0));
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    tools_test::RunResult Run(const std::vector<std::string>& args) {
        return tools_test::RunProgram(kChainRun, args, dir_);
    }
    std::string P(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

}  // namespace

// The picture is never written over by its own result: the same name, a path through "./", a
// symbolic link and a hard link are all refused before the run; the picture keeps its bytes.
TEST_F(ChainRunBadInput, OutputOverItsOwnInputIsRefused) {
    const std::string in = P("in.png");
    const std::string before = ReadAll(in);
    ASSERT_EQ(::symlink(in.c_str(), P("link.png").c_str()), 0);
    ASSERT_EQ(::link(in.c_str(), P("hard.png").c_str()), 0);
    fs::create_directory(dir_ / "sub");
    for (const std::string& out : {in, (dir_ / "./sub/../in.png").string(), P("link.png"), P("hard.png")}) {
        SCOPED_TRACE(out);
        const tools_test::RunResult r = Run({"--preset", P("good.ini"), in, out});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("is the source picture"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("entries"), std::string::npos) << "the run started: " << r.out;
        EXPECT_EQ(ReadAll(in), before);
    }
    // A different file is written.
    const tools_test::RunResult ok = Run({"--preset", P("good.ini"), in, P("out.png")});
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_TRUE(fs::exists(dir_ / "out.png"));
}

// Files that are not presets and damaged presets fail with their line named; nothing is written.
TEST_F(ChainRunBadInput, NonPresetsAndDamagedPresetsFailWithTheLineNamed) {
    std::mt19937 rng(51);
    std::string random(2048, '\0');
    for (char& c : random) c = char(rng());
    std::string utf16 = "\xFF\xFE";
    for (char c : kHeader + Group(0)) utf16 += std::string{c, '\0'};
    std::string over = kHeader;
    for (int i = 0; i <= 10000; ++i) over += "[Operator_" + std::to_string(1000000 + i).substr(1) + "]\nKernel=MP_calcPixelDeNoiseHD\n";
    std::string junk = kHeader + Group(0);
    for (int i = 0; i < 2000; ++i) junk += "[junk" + std::to_string(i) + "]\nx=1\n";
    struct Case {
        const char* name;
        std::string bytes;
        int exitCode;
        const char* named;  // in standard output
    } cases[] = {
        {"empty.ini", "", 1, "no preset keys and no operator groups"},
        {"passwd.ini", "root:x:0:0:root:/root:/bin/bash\n", 1, "line 1 "},
        {"random.ini", random, 1, "line 1 "},
        {"utf16.ini", utf16, 1, "line 1 "},
        {"garbage.ini", kHeader + Group(0) + "\x01\x02 garbage\n" + Group(1), 1, "line 14 "},
        {"value.ini", kHeader + Group(0, "abc"), 1, "line 10: the value 'abc'"},
        {"over.ini", over, 1, "10001 operators: a chain holds at most 10000"},
        {"twice.ini", kHeader + Group(0) + "[Operator_000000]\nKernel=MP_calcPixelDeNoiseUHD\n", 0,
         "key Kernel given again (first on line 6)"},
        {"junk.ini", junk, 0, "chain_run:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(dir_ / c.name, c.bytes);
        fs::remove(dir_ / "out.png");
        const tools_test::RunResult r = Run({"--preset", P(c.name), P("in.png"), P("out.png")});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        EXPECT_NE(r.out.find(c.named), std::string::npos) << r.out;
        EXPECT_EQ(fs::exists(dir_ / "out.png"), c.exitCode == 0);
    }
}

// A 16-bit PPM without its last rows and a PPM of size -5 x -5 are refused as damaged.
TEST_F(ChainRunBadInput, DamagedPicturesAreRefused) {
    const std::string whole = ReadAll(P("in.ppm"));
    WriteAll(dir_ / "cut.ppm", whole.substr(0, whole.size() - 3 * 24 * 6));
    WriteAll(dir_ / "negative.ppm", "P6\n-5 -5\n255\n" + std::string(75, '\x40'));
    const struct {
        const char* name;
        const char* named;
    } cases[] = {{"cut.ppm", "ends after 13 of 16 rows"}, {"negative.ppm", "width of '-5'"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tools_test::RunResult r = Run({"--preset", P("good.ini"), P(c.name), P("out.png")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "out.png"));
    }
}
