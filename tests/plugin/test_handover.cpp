// The whole start selector against stand-in programs: what each outcome gives the host, and that
// no file, descriptor or child remains.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

#include "HandOver.h"
#include "PluginFixture.h"

using quietra_host::CFilterHost;
using quietra_host::SHostOptions;
using plugin_test::CountEntries;
using plugin_test::ReadFile;
using plugin_test::RunFilter;

namespace {

// An asymmetric picture: every sample differs, so a flip or a shift shows.
void Fill(CFilterHost& host, double scale, double offset = 0) {
    // Each sample is offset + scale * ((y*7 + x*3 + p) % 97); for x=1, y=0, p=2 the base is 5, and
    // for x=0, y=2, p=1 it is 15.
    for (int y = 0; y < host.Height(); ++y)
        for (int x = 0; x < host.Width(); ++x)
            for (int p = 0; p < host.Planes(); ++p) host.SetSample(x, y, p, offset + scale * ((y * 7 + x * 3 + p) % 97));
}

// Copies each Quietra.ppm or Quietra.pfm in folder $d to Quietra_Processed with the same
// extension, which ${f##*.} cuts from the name, so any change to the picture comes from the
// conversions.
const char* kCopy = "for f in \"$d\"/Quietra.p?m; do cp \"$f\" \"$d/Quietra_Processed.${f##*.}\"; done";

}  // namespace

using PluginHandOver = plugin_test::CPluginRun;

TEST_F(PluginHandOver, EightBitCopyComesBackUnchangedWithTopRowFirst) {
    // The exchange image and the list are copied to $KEEP before the result is made, so they can
    // still be read after the run.
    Program(std::string("cp \"$d/Quietra.ppm\" \"$d/Data.lif\" \"$KEEP/\"\n") + kCopy);
    CFilterHost host(5, 3, kFilterModeRGB, 3, 8, /*rowPadding=*/7);
    Fill(host, 2);
    EXPECT_EQ(RunFilter(host), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (int p = 0; p < 3; ++p) ASSERT_EQ(host.Sample(x, y, p), 2.0 * ((y * 7 + x * 3 + p) % 97));
    // The exchange image: header, then the top row first, big-endian v x 257.
    const std::string image = ReadFile(m_keep + "/Quietra.ppm");
    const std::string header = "P6\n5\n3\n65535\n";
    // The 7 padding bytes of each host row are not written: 5 x 3 pixels x 3 channels x 2 bytes
    // give 90 data bytes after the header.
    ASSERT_EQ(image.size(), header.size() + 5 * 3 * 6);
    EXPECT_EQ(image.substr(0, header.size()), header);
    const auto sample = [&](int x, int y, int p) {
        const size_t at = header.size() + size_t((y * 5 + x) * 3 + p) * 2;
        return uint8_t(image[at]) << 8 | uint8_t(image[at + 1]);
    };
    EXPECT_EQ(sample(0, 0, 0), 0);
    // Pixel (1,0) channel 2 has base 5, times scale 2 is 10, times 257 is 2570.
    EXPECT_EQ(sample(1, 0, 2), 2 * 5 * 257);
    // Row 2 lies at the end of the data because rows are written top first; its base 15 gives 2 x
    // 15 x 257 = 7710.
    EXPECT_EQ(sample(0, 2, 1), 2 * 15 * 257);
    // The list names the two files in the run's folder.
    const std::string list = ReadFile(m_keep + "/Data.lif");
    // rfind from position 0 returns 0 only when the list starts with this text; lines end in CR
    // LF.
    EXPECT_EQ(list.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<General>\r\n", 0), 0u);
    EXPECT_NE(list.find("<PluginType>FILTER</PluginType>\r\n"), std::string::npos);
    EXPECT_NE(list.find("<ImportPath>" + m_tmp + "/quietrafilter-"), std::string::npos);
    EXPECT_NE(list.find("<Image0000>Quietra.ppm</Image0000>\r\n"), std::string::npos);
    EXPECT_NE(list.find("<ExportImage>Quietra_Processed.ppm</ExportImage>\r\n</General>\r\n"), std::string::npos);
}

TEST_F(PluginHandOver, SixteenBitAndFloatRoundTrips) {
    Program(kCopy);
    // 16-bit: 32768 -> 65535 -> 32768, 16384 -> 32767 -> 16383, 1 -> 1 -> 0.
    CFilterHost rgb16(3, 2, kFilterModeRGB48, 3, 16);
    rgb16.SetSample(0, 0, 0, 32768);
    rgb16.SetSample(2, 1, 2, 16384);
    rgb16.SetSample(1, 0, 1, 1);
    EXPECT_EQ(RunFilter(rgb16), 0);
    EXPECT_EQ(rgb16.Sample(0, 0, 0), 32768);
    EXPECT_EQ(rgb16.Sample(2, 1, 2), 16383);
    EXPECT_EQ(rgb16.Sample(1, 0, 1), 0);
    // Float RGB: samples outside 0..1 pass unchanged; the file is a PFM with rows top first.
    CFilterHost rgb32(4, 3, kFilterModeRGB96, 3, 32);
    // A scale of 0.03125 is a power of two, so every value from -0.5 to 2.5 is exact in a float
    // and ASSERT_EQ can compare it.
    Fill(rgb32, 0.03125, -0.5);
    EXPECT_EQ(RunFilter(rgb32), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int p = 0; p < 3; ++p) ASSERT_EQ(rgb32.Sample(x, y, p), -0.5 + 0.03125 * ((y * 7 + x * 3 + p) % 97));
    // Grey 16-bit: replicated out, the mean of three equal channels back.
    CFilterHost grey(3, 2, kFilterModeGray16, 1, 16);
    grey.SetSample(1, 1, 0, 32768);
    grey.SetSample(2, 0, 0, 20000);  // 39998 in the file, 19999 back
    EXPECT_EQ(RunFilter(grey), 0);
    EXPECT_EQ(grey.Sample(1, 1, 0), 32768);
    EXPECT_EQ(grey.Sample(2, 0, 0), 19999);
}

TEST_F(PluginHandOver, WideRowsMoveInChunksOfAThousandPixels) {
    Program(kCopy);
    CFilterHost host(2500, 2, kFilterModeGrayScale, 1, 8);
    Fill(host, 1);
    EXPECT_EQ(RunFilter(host), 0);
    // The 2500 pixels of each of the two rows split into 1000, 1000 and 500.
    const std::vector<int64_t> rows = {1000, 1000, 500, 1000, 1000, 500};
    std::vector<int64_t> expected = rows;
    expected.insert(expected.end(), rows.begin(), rows.end());  // written, then read back
    EXPECT_EQ(host.ChunkWidths(), expected);
    // The last pixel of the last row: (1*7 + 2499*3) % 97 with scale 1.
    EXPECT_EQ(host.Sample(2499, 1, 0), (7 + 2499 * 3) % 97);
}

TEST_F(PluginHandOver, EachOutcomeGivesItsCode) {
    struct SCase {
        const char* name;
        std::string program;
        int16_t result;
    };
    // tail -c +14 copies the input file from its 14th byte on, skipping its 13-byte header
    // "P6\n4\n3\n65535\n", so each case's own header is followed by the input's pixel data.
    const std::string data = "tail -c +14 \"$d/Quietra.ppm\" >> \"$d/Quietra_Processed.ppm\"";
    // Only a header matching the written picture is taken: same width and height, maximum 65535,
    // one whitespace character between tokens, no comment line. An over-long token gives a
    // parameter error, and a run that leaves no result counts as a cancel.
    const SCase cases[] = {
        {"no result", "exit 0", kFilterUserCanceled},
        {"exit 3", "exit 3", kFilterCannotRun},
        {"crash", "kill -SEGV $$", kFilterCannotRun},
        {"wrong size", "printf 'P6\\n5\\n3\\n65535\\n' > \"$d/Quietra_Processed.ppm\"\n" + data, kFilterReadError},
        {"maximum 255", "printf 'P6\\n4\\n3\\n255\\n' > \"$d/Quietra_Processed.ppm\"\n" + data, kFilterReadError},
        {"two blanks", "printf 'P6  4\\n3\\n65535\\n' > \"$d/Quietra_Processed.ppm\"\n" + data, kFilterReadError},
        {"comment", "printf '# x\\nP6\\n4\\n3\\n65535\\n' > \"$d/Quietra_Processed.ppm\"\n" + data, kFilterReadError},
        {"long token", "printf 'P6\\n0000000000000000000000000000000000004\\n' > \"$d/Quietra_Processed.ppm\"",
         kFilterParamError},
        {"short data", "printf 'P6\\n4\\n3\\n65535\\n' > \"$d/Quietra_Processed.ppm\"", kFilterReadError},
        {"symlinked result", "ln -s \"$KEEP/secret\" \"$d/Quietra_Processed.ppm\"", kFilterReadError},
        {"blank separators", "printf 'P6 4 3 65535 ' > \"$d/Quietra_Processed.ppm\"\n" + data, 0},
    };
    // A file outside the run's folder that the symlinked result points at; it must stay unchanged.
    plugin_test::WriteFile(m_keep + "/secret", "keep me");
    for (const SCase& c : cases) {
        Program(c.program);
        CFilterHost host(4, 3, kFilterModeRGB, 3, 8);
        Fill(host, 1);
        // Fill gives this sample 25, so 200 shows whether a failed run wrote into the host's
        // picture.
        host.SetSample(3, 2, 2, 200);
        EXPECT_EQ(RunFilter(host), c.result) << c.name;
        if (c.result) { EXPECT_EQ(host.Sample(3, 2, 2), 200) << c.name; }
        // Whatever the outcome, the run's folder and everything in it are gone from m_tmp.
        EXPECT_EQ(CountEntries(m_tmp), 0) << c.name;
    }
    EXPECT_EQ(ReadFile(m_keep + "/secret"), "keep me");
}

TEST_F(PluginHandOver, MissingProgramOrSettingsCannotRun) {
    CFilterHost host(4, 3, kFilterModeRGB, 3, 8);
    EXPECT_EQ(RunFilter(host), kFilterCannotRun);  // no program file
    Program(kCopy);
    for (const std::string& ini : {std::string(""), std::string("[Other]\nApplicationPath=") + m_bin + "\n",
                                  std::string("[General]\nApplicationPath=relative/bin\n")}) {
        // Each of these settings lacks a usable path: empty text, the key outside [General], or a
        // relative path.
        plugin_test::WriteFile(m_home + "/Quietra/plugin.ini", ini);
        EXPECT_EQ(RunFilter(host), kFilterCannotRun) << ini;
    }
}

TEST_F(PluginHandOver, CancelStopsAHangingProgram) {
    // exec replaces the shell with sleep, so the child that gets stopped is the sleeping process
    // itself.
    Program("exec sleep 600");
    SHostOptions options;
    // 12 transfer chunks (write) pass, then a few 100 ms waits, then the cancel.
    options.cancelAfterAborts = 15;
    CFilterHost host(4, 3, kFilterModeRGB, 3, 8, 0, options);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(RunFilter(host), kFilterUserCanceled);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
}

TEST_F(PluginHandOver, TimeLimitStopsAProgramThatIgnoresTerm) {
    // trap '' TERM makes the shell ignore SIGTERM, so a TERM alone does not end it.
    Program("trap '' TERM\nwhile :; do sleep 1; done");
    quietra_plugin::SetProgramTimeLimit(300);
    CFilterHost host(4, 3, kFilterModeRGB, 3, 8);
    EXPECT_EQ(RunFilter(host), kFilterCannotRun);
}

TEST_F(PluginHandOver, ShortOutputRowsAreRefused) {
    Program(kCopy);
    SHostOptions options;
    options.shortenOutRows = 12 + 1;  // rows of 12 bytes plus 0 padding: one byte short of a row
    CFilterHost host(2, 3, kFilterModeRGB, 3, 16, 0, options);
    // Output rows shorter than the picture needs give a parameter error.
    EXPECT_EQ(RunFilter(host), kFilterParamError);
}

TEST_F(PluginHandOver, TwoRunsAtOnceUseTheirOwnFolders) {
    // The sleep keeps the two runs overlapping, so shared file names would collide.
    Program(std::string("sleep 0.3\n") + kCopy);
    pid_t children[2];
    for (pid_t& child : children) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CFilterHost host(6, 4, kFilterModeRGB, 3, 8);
            Fill(host, 1);
            const int16_t result = RunFilter(host);
            // _exit skips the exit handlers copied from the parent; pixel (5,3) channel 2 has base
            // 21 + 15 + 2 = 38.
            _exit(result == 0 && host.Sample(5, 3, 2) == (21 + 15 + 2) % 97 ? 0 : 1);
        }
    }
    for (const pid_t child : children) {
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

TEST(PluginSettings, ApplicationPathOnlyFromGeneral) {
    using quietra_plugin::ParsePluginIni;
    struct SCase { std::string text; std::optional<std::string> path; };
    const SCase cases[] = {
        {"[General]\nApplicationPath=/opt/q\n", "/opt/q"},
        {"[General]\r\nApplicationPath = /opt/q \r\n", "/opt/q"},
        {"[General]\nApplicationPath=/opt/q", "/opt/q"},                      // unterminated last line
        {"[General]\nApplicationPath=\"/opt/a b;c\"\n", "/opt/a b;c"},         // quoted by the settings file
        {"[General]\nApplicationPath=\"C:\\\\x\"\n", "C:\\x"},
        {"[General]\nApplicationPath=/opt/[x]\n", "/opt/[x]"},                 // brackets in a value
        {"[General]\nMaxImages=3\n[Other]\nApplicationPath=/opt/q\n", std::nullopt},
        {"ApplicationPath=/opt/q\n", std::nullopt},
        {"", std::nullopt},
    };
    // Only ApplicationPath under [General] counts; blanks and CR around the value are trimmed,
    // enclosing quotes removed with a doubled backslash read as one, and a bracket inside a value
    // starts no section.
    for (const SCase& c : cases) EXPECT_EQ(ParsePluginIni(c.text), c.path) << c.text;
    // Any size up to 64 KiB: the key after a long comment block.
    EXPECT_EQ(ParsePluginIni("[General]\n" + std::string(60000, ';') + "\nApplicationPath=/x\n"), "/x");
}

TEST(PluginImageList, TextsAreEscaped) {
    const std::string list = quietra_plugin::MakeImageList("/tmp/a&b<c>", "Quietra.pfm", "Quietra_Processed.pfm", 1);
    // The characters &, < and > in the folder become &amp;, &lt; and &gt; in both paths.
    EXPECT_NE(list.find("<ImportPath>/tmp/a&amp;b&lt;c&gt;</ImportPath>\r\n"), std::string::npos);
    EXPECT_NE(list.find("<ExportPath>/tmp/a&amp;b&lt;c&gt;</ExportPath>\r\n"), std::string::npos);
    // Space, slash and each of the two UTF-8 bytes of ä become an underscore, giving three in a
    // row after "tra"; plus sign, brackets and digits stay.
    EXPECT_EQ(quietra_plugin::SanitizeFileName("Quie tra/ä+(1)"), "Quie_tra___+(1)");
}
