// Selector dispatch, the plug-in data in the host's handle, prepare, about and the descriptor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FilterHost.h"
#include "PluginFixture.h"
#include "PluginState.h"

using quietra_host::CFilterHost;
using quietra_host::SHostOptions;

// Each call leaves out the record, the data or the result pointer. The result keeps 77, the data
// stays 0 and bufferSpace keeps the 12345 it starts with.
TEST(PluginDispatch, NullPointersChangeNothing) {
    CFilterHost host(4, 3, kFilterModeRGB, 3, 8);
    int16_t result = 77;
    intptr_t data = 0;
    PluginMain(kFilterSelectorPrepare, nullptr, &data, &result);
    PluginMain(kFilterSelectorPrepare, &host.Record(), nullptr, &result);
    EXPECT_EQ(result, 77);
    EXPECT_EQ(data, 0);
    PluginMain(kFilterSelectorPrepare, &host.Record(), &data, nullptr);
    EXPECT_EQ(data, 0);
    EXPECT_EQ(host.Record().bufferSpace, 12345);
}

TEST(PluginDispatch, ParametersOnlyAllocateTheStateAndLocksAreBalanced) {
    // Runs with and without the host's handle procedures. In both cases the state is allocated
    // into the data slot, bufferSpace is left alone and every lock is released.
    for (const bool handleProcs : {true, false}) {
        SHostOptions options;
        options.handleProcs = handleProcs;
        CFilterHost host(4, 3, kFilterModeRGB, 3, 8, 0, options);
        EXPECT_EQ(host.Call(&PluginMain, kFilterSelectorParameters), 0);
        ASSERT_NE(host.Data(), 0);
        EXPECT_EQ(host.Record().bufferSpace, 12345);
        EXPECT_EQ(host.LockedHandles(), 0);
        // The same block serves the next call: its state survives.
        const intptr_t first = host.Data();
        // Prepare reuses the block from the parameters call instead of allocating a new one.
        EXPECT_EQ(host.Call(&PluginMain, kFilterSelectorPrepare), 0);
        EXPECT_EQ(host.Data(), first);
        EXPECT_EQ(host.LockedHandles(), 0);
        // With handle procedures the state sits 16 bytes past the data value; without them it sits
        // at the data value itself. A fresh state has kind 1, input file -1 and no converter.
        const auto* state = reinterpret_cast<const quietra_plugin::CPluginData*>(
            handleProcs ? reinterpret_cast<const char*>(first) + 16 : reinterpret_cast<const char*>(first));
        EXPECT_EQ(state->m_iPluginKind, 1);
        EXPECT_EQ(state->m_iInputFile, -1);
        EXPECT_EQ(state->m_pConverter, nullptr);
    }
}

// Prepare accepts what PixelKind accepts. On success bufferSpace becomes 0 and big documents get
// 32-bit coordinates. On kFilterBadMode, neither changes.
TEST(PluginDispatch, PrepareAcceptsGreyAndRgbOnly) {
    struct SCase { int mode, planes, depth; int16_t result; };
    const SCase cases[] = {
        {kFilterModeRGB, 3, 8, 0}, {kFilterModeRGB48, 3, 16, 0}, {kFilterModeRGB96, 4, 32, 0},
        {kFilterModeGrayScale, 1, 8, 0}, {kFilterModeGray32, 1, 32, 0},
        {kFilterModeRGB, 2, 8, kFilterBadMode}, {9, 3, 8, kFilterBadMode}, {4, 4, 8, kFilterBadMode},
        {kFilterModeRGB, 3, 12, kFilterBadMode},
    };
    for (const SCase& c : cases) {
        for (const bool big : {true, false}) {
            SHostOptions options;
            options.bigDocument = big;
            // The depth-12 case builds a 16-bit host and then overwrites the record's depth, so
            // only the depth check can refuse it.
            CFilterHost host(4, 3, c.mode, c.planes, c.depth == 12 ? 16 : c.depth, 0, options);
            host.Record().depth = int16_t(c.depth);
            EXPECT_EQ(host.Call(&PluginMain, kFilterSelectorPrepare), c.result) << c.mode << " " << c.depth;
            EXPECT_EQ(host.Record().bufferSpace, c.result ? 12345 : 0);
            if (big) { EXPECT_EQ(host.Record().bigDocumentData->PluginUsing32BitCoordinates, c.result ? 0 : 1); }
        }
    }
}

TEST(PluginDispatch, FinishEmptiesTheRectangles) {
    CFilterHost host(4, 3, kFilterModeRGB, 3, 8, 0, SHostOptions{true, true, false});
    // Finish must zero the in, out and mask rectangles whatever they held before.
    host.Record().inRect = host.Record().outRect = host.Record().maskRect = {1, 2, 3, 4};
    EXPECT_EQ(host.Call(&PluginMain, kFilterSelectorFinish), 0);
    EXPECT_EQ(host.Record().inRect.bottom, 0);
    EXPECT_EQ(host.Record().outRect.right, 0);
    EXPECT_EQ(host.Record().maskRect.top, 0);
}

TEST(PluginDispatch, AboutTextGoesToTheHost) {
    CFilterHost host(4, 3, kFilterModeRGB, 3, 8);
    EXPECT_EQ(host.Call(&PluginMain, kFilterSelectorAbout), 0);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(host.Messages()[0].find("Quietra"), std::string::npos);
    // Without platform data: refused.
    FilterAboutRecord about{nullptr, nullptr};
    intptr_t data = 0;
    int16_t result = 0;
    PluginMain(kFilterSelectorAbout, &about, &data, &result);
    EXPECT_EQ(result, kFilterParamError);
}

using PluginRunErrors = plugin_test::CPluginRun;

// Without advance-state support the run fails with one warning before the program script starts,
// so nothing appears in KEEP.
TEST_F(PluginRunErrors, MissingAdvanceStateWarnsAndStartsNothing) {
    Program("touch \"$KEEP/started\"");
    SHostOptions options;
    options.advanceState = false;
    CFilterHost host(4, 3, kFilterModeRGB, 3, 8, 0, options);
    EXPECT_EQ(plugin_test::RunFilter(host), kFilterParamError);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0], "This plug-in requires Adobe Photoshop\xC2\xAE 3.0 or later functionality.");
    EXPECT_EQ(plugin_test::CountEntries(m_keep), 0);
}

// The first failure decides the code. The cancel on the second advance stops the run, the sample
// set to 9 is not written back, the program never starts and inRect32 is emptied.
TEST_F(PluginRunErrors, CancelWhileWritingGivesTheFirstCodeOnly) {
    Program("touch \"$KEEP/started\"");
    SHostOptions options;
    options.cancelAfterAborts = 1;  // the second chunk is cancelled
    CFilterHost host(2500, 3, kFilterModeRGB, 3, 8, 0, options);
    host.SetSample(0, 0, 0, 9);
    // The cancel is the first failure; the steps after it are not run and add no code.
    EXPECT_EQ(plugin_test::RunFilter(host), kFilterUserCanceled);
    EXPECT_EQ(host.AdvanceCalls(), 2);
    EXPECT_EQ(plugin_test::CountEntries(m_keep), 0);
    EXPECT_EQ(host.Sample(0, 0, 0), 9);
    EXPECT_EQ(host.Record().bigDocumentData->inRect32.bottom, 0);
}

namespace {

// Reads a little-endian 32-bit value. The cast on the top byte keeps the 24-bit shift out of
// signed int.
uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
// Reads four bytes in reverse, so the stored "MIB8" reads as "8BIM".
std::string Code(const unsigned char* p) { return {char(p[3]), char(p[2]), char(p[1]), char(p[0])}; }

}  // namespace

// After a 16-bit 1, a 32-bit 0 and a count of 10, each property has a 16-byte head and then a
// value padded to a multiple of 4. The head holds a signature, a key, a zero word and the length.
// The walk steps 16 + length and must end exactly at size.
TEST(PluginDescriptor, ListsTheTenPropertiesInOrder) {
    uint32_t size = 0;
    const unsigned char* bytes = PluginDescriptor(&size);
    ASSERT_NE(bytes, nullptr);
    ASSERT_GE(size, 10u);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 1);
    EXPECT_EQ(U32(bytes + 2), 0u);
    EXPECT_EQ(U32(bytes + 6), 10u);
    // Codes are stored reversed: "8BIM" appears as "MIB8".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 10), 4), "MIB8");
    const char* keys[] = {"kind", "name", "catg", "vers", "8664", "mode", "enbl", "ms32", "flly", "fici"};
    size_t at = 10;
    for (const char* key : keys) {
        ASSERT_LE(at + 16, size);
        EXPECT_EQ(Code(bytes + at), "8BIM");
        EXPECT_EQ(Code(bytes + at + 4), key);
        EXPECT_EQ(U32(bytes + at + 8), 0u);
        const uint32_t length = U32(bytes + at + 12);
        EXPECT_EQ(length % 4, 0u) << key;
        const unsigned char* value = bytes + at + 16;
        const std::string k = key;
        if (k == "kind") { EXPECT_EQ(Code(value), "8BFM"); }
        // The name and category values are length-prefixed: the first byte counts the characters
        // that follow.
        if (k == "name") { EXPECT_EQ(std::string(reinterpret_cast<const char*>(value + 1), value[0]), "Quietra..."); }
        if (k == "catg") { EXPECT_EQ(std::string(reinterpret_cast<const char*>(value + 1), value[0]), "Korvell"); }
        if (k == "vers") { EXPECT_EQ(U32(value), 0x40000u); }
        // The entry-point and enable values are NUL-terminated strings.
        if (k == "8664") { EXPECT_STREQ(reinterpret_cast<const char*>(value), "PluginMain"); }
        if (k == "mode") { EXPECT_EQ(value[0], 0x50); }  // greyscale (bit 1) and RGB (bit 3)
        if (k == "enbl") {
            EXPECT_STREQ(reinterpret_cast<const char*>(value),
                         "in (PSHOP_ImageMode,GrayScaleMode,Gray16Mode,Gray32Mode,RGBMode,RGB48Mode,RGB96Mode)");
        }
        if (k == "ms32") {
            // ms32 holds two 32-bit limits, both 2000000.
            EXPECT_EQ(U32(value), 2000000u);
            EXPECT_EQ(U32(value + 4), 2000000u);
        }
        if (k == "flly") { EXPECT_EQ(value[0], 0x80); }
        if (k == "fici") {
            // fici is seven 4-byte entries, each made of 4, 4, the flag byte from the table and 0.
            ASSERT_EQ(length, 28u);
            const unsigned char flags[] = {0x06, 0x0E, 0x0E, 0x06, 0x0E, 0x06, 0x0E};
            for (int c = 0; c < 7; ++c) {
                EXPECT_EQ(value[4 * c], 4);
                EXPECT_EQ(value[4 * c + 1], 4);
                EXPECT_EQ(value[4 * c + 2], flags[c]) << c;
                EXPECT_EQ(value[4 * c + 3], 0);
            }
        }
        at += 16 + length;
    }
    EXPECT_EQ(at, size);
}
