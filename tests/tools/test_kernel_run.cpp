// kernel_run as a user meets it: run as a process (no shell), with its exit code, its messages,
// the files it leaves and the memory and time it takes.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/imaging/PictureFile.h"
#include "ToolRun.h"
#include "imaging/ImagingTestUtil.h"

#ifndef KERNEL_RUN_PATH
#error "KERNEL_RUN_PATH must name the kernel_run binary (tests/tools/CMakeLists.txt)"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kKernel = "MP_calcPixelDeNoiseLumHD";

// A refused picture costs the process start and the header: well under a second and far below
// the gigabytes its pixels would take. The time is the process's processor time (user + system),
// which a machine shared with other jobs does not stretch as it does the wall time. Under the
// sanitizers every instruction of the engine's start-up is checked (seconds per process), so the
// time is checked in the plain build only; their shadow memory gets room in the memory bound.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kCheckRefuseTime = false;
constexpr long kRefuseKb = 400 * 1024;
#else
constexpr bool kCheckRefuseTime = true;
constexpr long kRefuseKb = 100 * 1024;
#endif
constexpr double kRefuseSeconds = 0.9;

using tools_test::RunResult;

using imaging_test::ReadAll;
using imaging_test::WriteAll;

class KernelRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kernel_run_test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        input_ = dir_ / "in.png";
        image_ = Noise(48, 32, 7);
        ASSERT_TRUE(MP_SavePicture(input_.string(), image_.data(), 48, 32).ok());
    }
    void TearDown() override {
        std::error_code ec;
        for (auto& e : fs::recursive_directory_iterator(dir_, ec)) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    static std::vector<uint16_t> Noise(int w, int h, uint32_t seed) {
        std::mt19937 rng(seed);
        std::vector<uint16_t> v(size_t(w) * h * 3);
        for (auto& s : v) s = uint16_t(16000 + rng() % 32000);
        return v;
    }

    // Runs kernel_run with args (fork and exec, no shell); stdout and stderr go to files.
    RunResult Run(const std::vector<std::string>& args) { return tools_test::RunProgram(KERNEL_RUN_PATH, args, dir_); }

    std::vector<std::string> Args(const fs::path& in, const fs::path& out, std::vector<std::string> extra = {}) {
        std::vector<std::string> a = {in.string(), out.string(), kKernel, "0.0=0.5", "1.0=0.2"};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }

    // A folder no file can be created in. An administrator may write anywhere the permission
    // bits forbid, so then /proc stands in (no files can be made there).
    fs::path ReadOnlyFolder() {
        if (::geteuid() == 0) return "/proc";
        const fs::path ro = dir_ / "readonly";
        fs::create_directory(ro);
        fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        return ro;
    }

    // A small JPEG of noise, its bytes.
    std::string Jpeg(int w, int h) {
        const fs::path p = dir_ / "tmp.jpg";
        auto px = Noise(w, h, 11);
        EXPECT_TRUE(MP_SavePicture(p.string(), px.data(), w, h).ok());
        std::string bytes = ReadAll(p);
        fs::remove(p);
        return bytes;
    }

    fs::path dir_;
    fs::path input_;
    std::vector<uint16_t> image_;
};

// Minimal PNG: signature, IHDR declaring 40000 x 30000 RGB pixels, a few zlib bytes, IEND.
const unsigned char kHugePng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x9c, 0x40, 0x00, 0x00, 0x75, 0x30, 0x08, 0x02, 0x00, 0x00, 0x00, 0x43, 0x74, 0x77,
    0x57, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0xa0, 0x0c, 0x00,
    0x00, 0x00, 0x40, 0x00, 0x01, 0x89, 0xc9, 0xaf, 0x43, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e,
    0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(KernelRunTest, RunsAKernelAndWritesTheResult) {
    const fs::path out = dir_ / "out.png";
    RunResult r = Run(Args(input_, out, {"--threads=3"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(kKernel), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3 threads"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("MP_UI_"), std::string::npos) << "engine start-up lines leaked: " << r.out;
    MP_Picture result;
    ASSERT_TRUE(MP_LoadPicture(out.string(), result).ok());
    EXPECT_EQ(result.width, 48);
    EXPECT_EQ(result.height, 32);
    // Naming only the sliders gives the full effect (spline at 1, opacity 100 %): the noise is
    // lower than in the input.
    auto stdev = [](const std::vector<uint16_t>& v) {
        double m = 0, q = 0;
        for (uint16_t s : v) m += s;
        m /= double(v.size());
        for (uint16_t s : v) q += (s - m) * (s - m);
        return std::sqrt(q / double(v.size()));
    };
    EXPECT_LT(stdev(result.pixels), 0.8 * stdev(image_));
    // Only the temporary file's rename made the result: nothing else is left in the folder.
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"in.png", "out.png", "stderr.txt", "stdout.txt"}));
}

TEST_F(KernelRunTest, ThreadCountDoesNotChangeTheResult) {
    std::vector<uint16_t> reference;
    for (const char* t : {"--threads=1", "--threads=3", "--threads=8"}) {
        SCOPED_TRACE(t);
        fs::remove(dir_ / "out.png");
        RunResult r = Run(Args(input_, dir_ / "out.png", {t}));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        MP_Picture result;
        ASSERT_TRUE(MP_LoadPicture((dir_ / "out.png").string(), result).ok());
        if (reference.empty())
            reference = result.pixels;
        else
            EXPECT_EQ(result.pixels, reference);
    }
}

TEST_F(KernelRunTest, OutputFailuresGiveMessageAndExitCode4AndKeepOldFiles) {
    fs::create_symlink("/dev/full", dir_ / "full.png");
    WriteAll(dir_ / "old.xyz", "old bytes");
    WriteAll(dir_ / "old.gif", "old gif bytes");
    fs::create_directory(dir_ / "folder.png");
    struct Case {
        const char* what;
        fs::path target;
        const char* message;
    } cases[] = {
        {"a full disk (a name for /dev/full)", dir_ / "full.png", "No space left on device"},
        {"/dev/full itself, no picture extension", "/dev/full", "extension"},
        {"a read-only folder", ReadOnlyFolder() / "out.png", "cannot create a file"},
        {"a folder that does not exist", dir_ / "missing" / "out.png", "does not exist"},
        {"an unknown extension", dir_ / "old.xyz", "'.xyz' is not a picture format that can be written"},
        {"a format that cannot take RGB", dir_ / "old.gif", "'.gif' is not a picture format that can be written"},
        {"the input file", input_, "is the source picture"},
        {"a folder", dir_ / "folder.png", "is a folder"},
    };
    const std::string inputBytes = ReadAll(input_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = Run(Args(input_, c.target));
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadAll(dir_ / "old.xyz"), "old bytes");
    EXPECT_EQ(ReadAll(dir_ / "old.gif"), "old gif bytes");
    EXPECT_EQ(ReadAll(input_), inputBytes);
    EXPECT_TRUE(fs::is_symlink(dir_ / "full.png"));
    for (auto& e : fs::directory_iterator(dir_))
        EXPECT_NE(e.path().filename().string()[0], '.') << "temporary file left: " << e.path();
}

TEST_F(KernelRunTest, WritingOverTheInputOnlyWhenAskedFor) {
    const std::string before = ReadAll(input_);
    RunResult refused = Run(Args(input_, input_));
    EXPECT_EQ(refused.exitCode, 4);
    EXPECT_EQ(ReadAll(input_), before);
    // The same file under another name is still the input.
    fs::create_symlink(input_, dir_ / "alias.png");
    EXPECT_EQ(Run(Args(input_, dir_ / "alias.png")).exitCode, 4);
    RunResult allowed = Run(Args(input_, input_, {"--overwrite-input"}));
    EXPECT_EQ(allowed.exitCode, 0) << allowed.err;
    EXPECT_NE(ReadAll(input_), before);
}

TEST_F(KernelRunTest, InputFailuresGiveMessageAndExitCode3) {
    WriteAll(dir_ / "huge.png", std::string(reinterpret_cast<const char*>(kHugePng), sizeof kHugePng));

    // A JPEG whose frame header declares 65000 x 65000 pixels (4 KB of file).
    std::string jpeg = Jpeg(16, 16);
    const size_t sof = jpeg.find("\xFF\xC0", 2);
    ASSERT_NE(sof, std::string::npos);
    jpeg[sof + 5] = char(0xFD), jpeg[sof + 6] = char(0xE8);  // height 65000
    jpeg[sof + 7] = char(0xFD), jpeg[sof + 8] = char(0xE8);  // width 65000
    WriteAll(dir_ / "bomb.jpg", jpeg);

    // A JPEG cut in the middle of its pixel data.
    std::string whole = Jpeg(96, 64);
    WriteAll(dir_ / "cut.jpg", whole.substr(0, whole.size() / 2));

    WriteAll(dir_ / "text.png", "this is not a picture");

    struct Case {
        const char* what;
        fs::path input;
        const char* message;
    } cases[] = {
        {"a PNG declaring 40000 x 30000", dir_ / "huge.png", "declares 40000 x 30000 pixels"},
        {"a JPEG declaring 65000 x 65000", dir_ / "bomb.jpg", "declares 65000 x 65000 pixels"},
        {"a truncated JPEG", dir_ / "cut.jpg", "is damaged"},
        {"a missing file", dir_ / "missing.png", "No such file"},
        {"a file that is no picture", dir_ / "text.png", "not a picture format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult r = Run(Args(c.input, dir_ / "out.png"));
        EXPECT_EQ(r.exitCode, 3);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        if (kCheckRefuseTime) {
            EXPECT_LT(r.cpuSeconds, kRefuseSeconds);
        }
        EXPECT_LT(r.maxRssKb, kRefuseKb);
        EXPECT_FALSE(fs::exists(dir_ / "out.png"));
    }
}

TEST_F(KernelRunTest, FloatTiffGoesThroughTheEngineFloatImport) {
    // Samples 0..4 (a range wider than 1): the import stretches and compresses them itself.
    const int w = 16, h = 8;
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, w, h);
    ASSERT_NE(bmp, nullptr);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bmp, y));
        for (int x = 0; x < w; ++x) row[x] = FIRGBF{x * 0.25f, y * 0.5f, 2.0f};
    }
    const fs::path tif = dir_ / "float.tif";
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, bmp, tif.c_str(), TIFF_DEFAULT));
    FreeImage_Unload(bmp);
    RunResult r = Run(Args(tif, dir_ / "out.png"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    MP_Picture result;
    ASSERT_TRUE(MP_LoadPicture((dir_ / "out.png").string(), result).ok());
    EXPECT_EQ(result.width, w);
    EXPECT_EQ(result.height, h);
}

TEST_F(KernelRunTest, BadCommandLinesGiveMessageAndExitCode2) {
    const std::string in = input_.string(), out = (dir_ / "out.png").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{in, out, kKernel, "--threads=0"}, "--threads must be a whole number from 1 to 1024"},
        {{in, out, kKernel, "--threads=1025"}, "--threads must be"},
        {{in, out, kKernel, "--threads=-2"}, "--threads must be"},
        {{in, out, kKernel, "--threads=2x"}, "--threads must be"},
        {{in, out, kKernel, "--threads=0.5"}, "--threads must be"},
        {{in, out, kKernel, "--threads=99999999999999999999"}, "--threads must be"},
        {{in, out, kKernel, "--threads="}, "--threads must be"},
        {{in, out, kKernel, "--threads"}, "unknown option"},
        {{in, out, kKernel, "--fast"}, "unknown option"},
        {{in, out, kKernel, "0.0=0.5x"}, "bad parameter '0.0=0.5x'"},
        {{in, out, kKernel, "0.0="}, "bad parameter"},
        {{in, out, kKernel, "0.0=1e39"}, "bad parameter"},
        {{in, out, kKernel, "0.0=--1"}, "bad parameter"},
        {{in, out, kKernel, "11.0=1"}, "the row must be a whole number from 0 to 10"},
        {{in, out, kKernel, "0.256=1"}, "the column must be a whole number from 0 to 255"},
        {{in, out, kKernel, "a.0=1"}, "the row must be"},
        {{in, out, kKernel, "0.-1=1"}, "the column must be"},
        {{in, out, kKernel, "+1.0=1"}, "the row must be"},
        {{in, out, kKernel, "99999999999.0=1"}, "the row must be"},
        {{in, out, kKernel, "0.0.0=1"}, "the column must be"},
        {{in, out, kKernel, "0=1"}, "expected row.column=value"},
        {{in, out, kKernel, "0.0"}, "expected row.column=value"},
        {{in, out, "MP_calcPixelDeNoiseLumH"}, "unknown kernel"},
        {{in, out}, "expected an input file, an output file and a kernel name"},
        {{}, "expected an input file"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        RunResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
        EXPECT_FALSE(fs::exists(dir_ / "out.png"));
    }
    RunResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("exit codes"), std::string::npos);
}

// A NaN, an infinity, a negative or a huge value in any row gives a defined picture with
// success: never a black one. The grey noise input has a mean near 32000. (Every value in every
// row of every kernel is run in-process by the ParamSanitize tests; here the whole command line.)
TEST_F(KernelRunTest, UnusableParameterValuesStillGiveADefinedPicture) {
    const char* values[] = {"nan", "inf", "-inf", "-1", "1e30", "-nan"};
    double inputMean = 0;
    for (uint16_t v : image_) inputMean += v;
    inputMean /= double(image_.size());
    std::vector<std::vector<std::string>> runs;
    for (int row = 0; row < 11; ++row) {
        const char* v = values[row % 6];
        runs.push_back({std::to_string(row) + ".0=" + v, std::to_string(row) + ".1=" + v});
    }
    for (const char* v : {"nan", "inf"}) {
        std::vector<std::string> all;
        for (int row = 0; row < 11; ++row) all.push_back(std::to_string(row) + ".0=" + v);
        runs.push_back(all);
    }
    for (const auto& extra : runs) {
        SCOPED_TRACE(extra.front() + " ...");
        fs::remove(dir_ / "out.png");
        std::vector<std::string> args = {input_.string(), (dir_ / "out.png").string(), kKernel, "--threads=2"};
        args.insert(args.end(), extra.begin(), extra.end());
        RunResult r = Run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        MP_Picture result;
        ASSERT_TRUE(MP_LoadPicture((dir_ / "out.png").string(), result).ok());
        double mean = 0;
        for (uint16_t s : result.pixels) mean += s;
        mean /= double(result.pixels.size());
        EXPECT_NEAR(mean, inputMean, 0.1 * inputMean);
    }
}

}  // namespace
