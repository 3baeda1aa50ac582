// The value set: the 106-word block in its hand-over order (read and written from both sides),
// the comparison of two sets, and single values in and out of a settings file as the active
// lists allow.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>

#include "raw/module/RawModuleContent.h"

using V = SRawModuleData;
using CM = CRawModuleContentManagement;

namespace {
// The word of the block that holds float value e: 3 leading words, values 0..66, the colour
// filters 93..100, the distortion values 67..79, the auto-fit switch, effects 80..83, then 86,
// 87, 88, then 84, 85, then 89..92, the panorama switch last.
int WordOf(int e) {
    if (e <= 66) return 3 + e;
    if (e >= 93) return 70 + (e - 93);
    if (e <= 79) return 78 + (e - 67);
    if (e <= 83) return 92 + (e - 80);
    if (e >= 86 && e <= 88) return 96 + (e - 86);
    if (e == 84 || e == 85) return 99 + (e - 84);
    return 101 + (e - 89);
}

uint32_t Word(const SRawModuleValueBlock& block, int index) {
    uint32_t w;
    std::memcpy(&w, reinterpret_cast<const char*>(&block) + 4 * index, 4);
    return w;
}
}  // namespace

TEST(RawModuleBlock, WordOrderFromBothSides) {
    static_assert(sizeof(SRawModuleValueBlock) == 424);
    // Each value written by its number lands in its word, and every word read by number.
    bool seen[106] = {};
    for (int e = 0; e < V::eFLOAT_COUNT; ++e) {
        V data;
        data.Set(e, 0.75f);
        const int w = WordOf(e);
        float f;
        const uint32_t bits = Word(data.Block(), w);
        std::memcpy(&f, &bits, 4);
        EXPECT_EQ(f, 0.75f) << "value " << e << " word " << w;
        ASSERT_FALSE(seen[w]);
        seen[w] = true;
        // The other way: a word written into the block reads back under the value's number.
        SRawModuleValueBlock block;
        const float put = 0.125f + e / 1024.0f;
        std::memcpy(reinterpret_cast<char*>(&block) + 4 * w, &put, 4);
        V back;
        back.SetBlock(block);
        EXPECT_EQ(back.Value(e), put) << "value " << e;
    }
    V flags;
    flags.SetFlag(V::eDISTORTION_AUTOFIT, true);
    EXPECT_EQ(Word(flags.Block(), 91), 1u);
    EXPECT_EQ(Word(flags.Block(), 105), 0u);
    flags.SetFlag(V::ePANORAMA_MODE, true);
    EXPECT_EQ(Word(flags.Block(), 105), 1u);
    seen[91] = seen[105] = true;
    // The leading words: 0, 0 and 0.05.
    EXPECT_EQ(Word(flags.Block(), 0), 0u);
    EXPECT_EQ(Word(flags.Block(), 1), 0u);
    float lead;
    const uint32_t bits = Word(flags.Block(), 2);
    std::memcpy(&lead, &bits, 4);
    EXPECT_EQ(lead, 0.05f);
    for (int w = 3; w < 106; ++w) EXPECT_TRUE(seen[w]) << w;
    EXPECT_EQ(V::GetValueName(101), "___UNKNOWN___");
    EXPECT_EQ(V::GetFlagName(2), "___UNKNOWN___");
    EXPECT_EQ(V().GetValuePtr(101), nullptr);
    EXPECT_EQ(V().GetFlagPtr(2), nullptr);
}

// Values compare clamped to 0..1 within 1.1920929e-6; the header and leading words not at all.
TEST(RawModuleBlock, IsEqualCases) {
    struct SCase {
        const char* what;
        float a, b;
        bool equal;
    } cases[] = {
        {"1e-7 apart", 0.3f, 0.3f + 1e-7f, true},
        {"1.5 clamps to 1", 1.5f, 1.0f, true},
        {"-2 clamps to 0", -2.0f, 0.0f, true},
        {"2e-6 apart", 0.3f, 0.300002f, false},
    };
    for (const SCase& c : cases) {
        V a, b;
        a.Set(V::eFX_AURA, c.a);
        b.Set(V::eFX_AURA, c.b);
        EXPECT_EQ(a.IsEqual(b), c.equal) << c.what;
    }
    V a, b;
    b.strName = "x";
    b.strHash = "0123";
    b.iType = 1;
    b.iVersionMajor = 7;
    b.m_iLead0 = 5;
    b.m_fLead2 = 0.5f;
    EXPECT_TRUE(a.IsEqual(b));
    b.SetFlag(V::ePANORAMA_MODE, true);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(RawModuleSettings, WriteAndReadFollowTheActiveLists) {
    QTemporaryDir dir;
    QSettings ini(dir.path() + "/p.ini", QSettings::IniFormat);
    CM::ClearAll();
    V defaults;
    defaults.Set(V::eEXPOSE_EV, 0.5f);
    defaults.SetFlag(V::eDISTORTION_AUTOFIT, true);
    V data;
    data.Set(V::eEXPOSE_EV, 0.8f);
    data.Set(V::eDENOISE_BANDING, 0.9f);

    // Nothing active: nothing written, and a key in the file is not read.
    RawModuleSettings::WriteFloat(data, V::eEXPOSE_EV, ini);
    RawModuleSettings::WriteBool(data, V::eDISTORTION_AUTOFIT, ini);
    EXPECT_TRUE(ini.allKeys().isEmpty());
    ini.setValue("Param/eEXPOSE_EV", 0.25f);
    V read;
    RawModuleSettings::ReadFloat(read, V::eEXPOSE_EV, ini, defaults);
    RawModuleSettings::ReadBool(read, V::eDISTORTION_AUTOFIT, ini, defaults);
    EXPECT_EQ(read.Value(V::eEXPOSE_EV), 0.5f);
    EXPECT_TRUE(read.Flag(V::eDISTORTION_AUTOFIT));

    CM::m_ActiveFloatValues.Append(V::eEXPOSE_EV);
    CM::m_ActiveBoolValues.Append(V::ePANORAMA_MODE);
    RawModuleSettings::WriteFloat(data, V::eEXPOSE_EV, ini);
    RawModuleSettings::WriteFloat(data, V::eDENOISE_BANDING, ini);  // not active
    data.SetFlag(V::ePANORAMA_MODE, true);
    RawModuleSettings::WriteBool(data, V::ePANORAMA_MODE, ini);
    ini.sync();
    EXPECT_EQ(ini.allKeys(), (QStringList{"Param/eEXPOSE_EV", "Param/ePANORAMA_MODE"}));
    EXPECT_EQ(ini.value("Param/eEXPOSE_EV").toFloat(), 0.8f);

    // A file value of -3 reads as 0, 7 as 1, a missing key, text and NaN as the default's.
    struct SCase {
        const char* what;
        QVariant file;
        float expected;
    } cases[] = {{"-3", -3, 0.0f},
                 {"7", 7, 1.0f},
                 {"0.3", 0.3, 0.3f},
                 {"missing", QVariant(), 0.5f},
                 {"text", "abc", 0.5f},
                 {"NaN", "nan", 0.5f},
                 {"inf", std::numeric_limits<double>::infinity(), 0.5f}};
    for (const SCase& c : cases) {
        if (c.file.isValid()) ini.setValue("Param/eEXPOSE_EV", c.file);
        else ini.remove("Param/eEXPOSE_EV");
        V r;
        RawModuleSettings::ReadFloat(r, V::eEXPOSE_EV, ini, defaults);
        EXPECT_FLOAT_EQ(r.Value(V::eEXPOSE_EV), c.expected) << c.what;
    }
    V r;
    RawModuleSettings::ReadBool(r, V::ePANORAMA_MODE, ini, defaults);
    EXPECT_TRUE(r.Flag(V::ePANORAMA_MODE));
    CM::ClearAll();
}
