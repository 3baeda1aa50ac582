// The selective painter's records (names, resets, brush values) and its project files (round
// trip, version 1 conversion, limits, hostile files, failed saves).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "painter/engine/PainterProject.h"
#include "painter/engine/PainterRecords.h"

namespace {

// ---- Records ----

TEST(PainterRecords, GroupNamesAndSlotCounts) {
    // The names are pinned per group id. Index -1 drops the numeric suffix, a shown index is
    // padded to two digits, and ids 0 and 20 give an empty name.
    EXPECT_EQ(SePa_GroupName(19, 2), "Image_Composite_02");
    EXPECT_EQ(SePa_GroupName(4, -1), "Type_3D");
    EXPECT_EQ(SePa_GroupName(15, 3), "Mask_Texture_03");
    EXPECT_EQ(SePa_GroupName(12, 11), "PaintParam_Colorize_11");
    EXPECT_EQ(SePa_GroupName(7, 0), "PaintParam_Standard_00");
    EXPECT_TRUE(SePa_GroupName(0, 1).isEmpty());
    EXPECT_TRUE(SePa_GroupName(20, 1).isEmpty());
    // The slot counts of kinds 0..5 add up to 15 + 4 + 16 + 1 + 8 + 5 = 49 mask slots. Kinds 6, 7
    // and -1 have none.
    const int counts[] = {15, 4, 16, 1, 8, 5, 0, 0};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(CSePa_MaskDescription::sGetSlotCount(k), counts[k]);
    EXPECT_EQ(CSePa_MaskDescription::sGetSlotCount(-1), 0);
    // Slots are numbered kind after kind, using the counts above. Kind 2 starts after 15 + 4 = 19
    // slots, so its index 3 is slot 22. Kind 1 has only indices 0..3, so index 4 gives -1. Slot 48
    // is 48 - 44 = 4 into kind 5.
    EXPECT_EQ(CSePa_MaskDescription::sSlotNumber(2, 3), 22);
    EXPECT_EQ(CSePa_MaskDescription::sSlotNumber(1, 4), -1);
    EXPECT_EQ(CSePa_MaskDescription::sFromSlotNumber(48).kind, 5);
    EXPECT_EQ(CSePa_MaskDescription::sFromSlotNumber(48).index, 4);
}

TEST(PainterRecords, ResetGivesTheEngineNeutralValues) {
    SSePa_PainterState st;
    // A 4 x 3 mask size sets iMaskWidth to 4 in the filled record. No slot is active yet, so every
    // mask pointer stays null.
    ASSERT_TRUE(st.CreateMasks(QSize(4, 3)));
    SSePa_EffectData r;
    SePa_FillEffectData(st, &r);
    EXPECT_EQ(r.iBrushX, -1);
    EXPECT_EQ(r.iMaskWidth, 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(r.afComZoom[k], 1.0f);
        EXPECT_FLOAT_EQ(r.afComScrollH[k], 0.0f);
        EXPECT_FLOAT_EQ(r.afComScrollV[k], 0.0f);
        EXPECT_FLOAT_EQ(r.afComLuminance[k], 1.0f);
        EXPECT_FLOAT_EQ(r.afComContrast[k], 0.5f);
        EXPECT_FLOAT_EQ(r.afComSaturation[k], 0.5f);
        EXPECT_FLOAT_EQ(r.afComAspect[k], 1.0f);
        EXPECT_EQ(r.apComMask[k], nullptr);
    }
    for (int t = 0; t < 16; ++t) {
        EXPECT_FLOAT_EQ(r.afTxtScale[t], 1.0f);
        EXPECT_FLOAT_EQ(r.afTxtSpecularity[t], 1.0f);
        EXPECT_FLOAT_EQ(r.afTxtLuminance[t], 1.0f);
        EXPECT_FLOAT_EQ(r.afTxtContrast[t], 0.0f);
        EXPECT_FLOAT_EQ(r.afTxtGammaR[t], 0.5f);
        EXPECT_FLOAT_EQ(r.afTxtGammaB[t], 0.5f);
        // Compared with a tolerance rather than as an exact float.
        EXPECT_NEAR(r.afTxtImageStructure[t], 0.4f, 1e-6);
        EXPECT_FLOAT_EQ(r.afTxtColorSource[t], 0.5f);
        EXPECT_EQ(r.aiTxtTextureIdx[t], -1);
        EXPECT_EQ(r.abTxtActive[t], 0);
    }
    for (int j = 0; j < 15; ++j) EXPECT_FLOAT_EQ(r.afStdIntensity[j], 1.0f);
    // An active slot passes its mask; a changed type record differs; clear resets flags too.
    st.maskParams[3].bActive = true;
    SePa_FillEffectData(st, &r);
    // Once slot 3 is active, the record points straight at that slot's buffer, not at a copy.
    EXPECT_EQ(r.apStdMask[3], st.masks[3].data());
    EXPECT_EQ(r.abStdActive[3], 1);
    // Two fresh records for the same group and index compare equal. The != operator ignores
    // iTextureIdx but sees fTxtDistortVRel.
    SSePa_TypeParam a(3, 0), b(3, 0);
    EXPECT_FALSE(a != b);
    b.iTextureIdx = 5;  // not compared
    EXPECT_FALSE(a != b);
    b.fTxtDistortVRel = 0.25f;
    EXPECT_TRUE(a != b);
    b.bTiling = true;
    // Clear also resets bTiling and iTextureIdx, which brings b back to equal with a.
    b.Clear();
    EXPECT_FALSE(b.bTiling);
    EXPECT_EQ(b.iTextureIdx, -1);
    EXPECT_FALSE(a != b);
}

TEST(PainterRecords, BrushDataAndRanges) {
    CSePa_PaintParam p(7, 0, SSePa_PaintPreset::Default());
    // Until ranges.Init runs, the brush size reports the lower bound of 2 pixels.
    EXPECT_FALSE(p.ranges.bValid);
    EXPECT_EQ(p.GetBrushData().iSizePx, 2);
    p.ranges.Init(1.0f);
    const SSePa_BrushData d = p.GetBrushData();
    EXPECT_EQ(d.iSizePx, 701);  // round(2 + 1412 x 0.4950505)
    // The relative size in the brush data is the rounded pixel size over 1414, not the stored
    // fSizeRel.
    EXPECT_NEAR(d.fSizeRel, 701.0f / 1414.0f, 1e-6);
    EXPECT_EQ(d.iPickMode, 1);
    EXPECT_EQ(d.iBrushMode, 2);
    EXPECT_FLOAT_EQ(d.fOpacity, 0.5f);

    SSePa_PaintRanges r;
    // Whatever the factor, iMaxSizePx stays between 2 and 1414. Factor (0, 0) gives half the top,
    // 707, and NaN falls to the lower bound 2.
    r.Init(SePa_BrushRangeFactor(100, 100));
    EXPECT_EQ(r.iMaxSizePx, 29);
    r.Init(SePa_BrushRangeFactor(0, 0));
    EXPECT_EQ(r.iMaxSizePx, 707);
    r.Init(SePa_BrushRangeFactor(10000, 10000));
    EXPECT_EQ(r.iMaxSizePx, 1414);
    r.Init(SePa_BrushRangeFactor(1, 1));
    EXPECT_EQ(r.iMaxSizePx, 2);
    r.Init(std::nanf(""));
    EXPECT_EQ(r.iMaxSizePx, 2);

    // SetBrushSizeRel clamps to 0..1, and NaN becomes 0.
    for (auto [in, out] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}, {std::nanf(""), 0.0f}}) {
        p.SetBrushSizeRel(in);
        EXPECT_FLOAT_EQ(p.fSizeRel, out);
    }
    // Composite preset: size 1.000101 kept as 1; reset returns to the preset.
    const auto all = SePa_MakePaintParams();
    // The list has 50 records. The last one has iType 0 and iIndex -1.
    ASSERT_EQ(all.size(), 50u);
    EXPECT_FLOAT_EQ(all[15].fSizeRel, 1.0f);
    EXPECT_EQ(all[15].iType, 8);
    EXPECT_FLOAT_EQ(all[12].fSizeRel, 0.14151515f);
    EXPECT_FLOAT_EQ(all[13].fSoftnessRel, 1.0f);
    EXPECT_EQ(all[49].iType, 0);
    EXPECT_EQ(all[49].iIndex, -1);
    p.fOpacityRel = 0.9f;
    // Reset restores the preset's opacity of 0.5 and marks the ranges unknown again.
    p.Reset();
    EXPECT_FALSE(p.ranges.bValid);
    EXPECT_FLOAT_EQ(p.fOpacityRel, 0.5f);

    SSePa_BrushArea area;
    // A default area is invalid. A negative coordinate in the first point also makes Set produce
    // an invalid area.
    EXPECT_FALSE(area.IsValid());
    area.Set(QPoint(3, 4), QPoint(5, 6), 10, 0.1f, std::vector<uint32_t>(4, 0));
    EXPECT_TRUE(area.IsValid());
    area.Set(QPoint(-1, 4), QPoint(5, 6), 10, 0.1f, std::vector<uint32_t>(4, 0));
    EXPECT_FALSE(area.IsValid());
}

// ---- Project files ----

SSePa_PainterState SampleState() {
    SSePa_PainterState st;
    // Every slot written, so each kind's file names show; a load reads the offered slots only.
    st.enabled.fill(true);
    EXPECT_TRUE(st.CreateMasks(QSize(7, 5)));
    EXPECT_TRUE(st.CreateImages(QSize(7, 5)));
    std::mt19937 rng(3);
    // Slots 1, 3, 16, 22, 35 and 48 fall in kinds 0, 0, 1, 2, 3 and 5 by the slot counts. Slot 16
    // is the one left inactive. The fixed seed 3 makes the mask contents repeatable.
    for (int s : {1, 3, 16, 22, 35, 48}) {
        for (auto& v : st.masks[s]) v = uint16_t(rng());
        st.maskParams[s].bOccupied = true;
        st.maskParams[s].bActive = s != 16;
        // Every slot gets a distinct intensity, for example 0.47 for slot 22.
        st.maskParams[s].fIntensityRel = 0.25f + s * 0.01f;
        st.maskParams[s].iLayerFX = s % 7;
    }
    for (auto& v : st.images[1]) v = uint16_t(rng());
    st.imageParams[1].bOccupied = true;
    st.typeParams[16].strImagePath = "pictures/over.png";
    st.typeParams[16].bTiling = true;
    st.typeParams[16].iOriginalWidth = 640;
    st.typeParams[16].fZoomRel = 0.8f;
    st.typeParams[22].iTextureIdx = 812;
    st.typeParams[22].iTextureQuality = 2;
    st.typeParams[22].fTxtGammaGRel = 0.125f;
    // Only paint record 5 gets valid ranges. Whether the ranges are known decides whether its
    // opacity is written.
    st.paintParams[5].ranges.Init(1.0f);
    st.paintParams[5].fOpacityRel = 0.3f;
    st.paintParams[5].bRaycast = true;
    return st;
}

// b was loaded: its offered slots hold a's values, the others their reset state.
void ExpectSame(const SSePa_PainterState& a, const SSePa_PainterState& b) {
    EXPECT_EQ(a.maskSize, b.maskSize);
    EXPECT_EQ(a.imageSize, b.imageSize);
    for (int s = 0; s < SEPA_MASK_SLOTS; ++s) {
        SCOPED_TRACE(s);
        // Slots that b does not offer must be in their reset state, whatever a holds.
        if (!b.enabled[s]) {
            EXPECT_FALSE(b.maskParams[s].bOccupied);
            EXPECT_EQ(b.typeParams[s].iTextureIdx, -1);
            continue;
        }
        EXPECT_EQ(a.maskParams[s].bOccupied, b.maskParams[s].bOccupied);
        EXPECT_EQ(a.maskParams[s].bActive, b.maskParams[s].bActive);
        EXPECT_FLOAT_EQ(a.maskParams[s].fIntensityRel, b.maskParams[s].fIntensityRel);
        EXPECT_EQ(a.maskParams[s].iLayerFX, b.maskParams[s].iLayerFX);
        EXPECT_FALSE(a.typeParams[s] != b.typeParams[s]);
        EXPECT_EQ(a.typeParams[s].strImagePath, b.typeParams[s].strImagePath);
        EXPECT_EQ(a.typeParams[s].bTiling, b.typeParams[s].bTiling);
        EXPECT_EQ(a.typeParams[s].iOriginalWidth, b.typeParams[s].iOriginalWidth);
        EXPECT_EQ(a.typeParams[s].iTextureIdx, b.typeParams[s].iTextureIdx);
        // Mask samples are compared only for occupied slots, since the others are not written.
        if (a.maskParams[s].bOccupied) EXPECT_EQ(a.masks[s], b.masks[s]);
        EXPECT_EQ(a.paintParams[s].bRaycast, b.paintParams[s].bRaycast);
        EXPECT_FLOAT_EQ(a.paintParams[s].fOpacityRel, b.paintParams[s].fOpacityRel);
    }
    EXPECT_EQ(a.images[1], b.images[1]);
    EXPECT_EQ(a.imageParams[1].bOccupied, b.imageParams[1].bOccupied);
}

TEST(PainterProject, RoundTripAndSecondSaveReplacesTheFirst) {
    QTemporaryDir dir;
    const SSePa_PainterState st = SampleState();
    // The save writes into a SelectivePainter folder inside the given directory.
    ASSERT_TRUE(SePa_SaveProject(st, dir.path()));
    const QString folder = dir.filePath("SelectivePainter");
    EXPECT_TRUE(QFile::exists(folder + "/StandardMask03.dat"));
    EXPECT_TRUE(QFile::exists(folder + "/TextureMask03.dat"));
    EXPECT_TRUE(QFile::exists(folder + "/ColorizeMask04.dat"));
    EXPECT_TRUE(QFile::exists(folder + "/3DMask00.dat"));
    EXPECT_TRUE(QFile::exists(folder + "/CompositeImage01.dat"));
    EXPECT_TRUE(QFile::exists(folder + "/StandardMask01.dat"));
    // Slot 2 is not occupied, so it gets no data file.
    EXPECT_FALSE(QFile::exists(folder + "/StandardMask02.dat"));
    {
        QSettings ini(folder + "/SelectivePainter.ini", QSettings::IniFormat);
        EXPECT_EQ(ini.value("VersionMajor").toInt(), 2);
        EXPECT_EQ(ini.value("MaskResolution").toSize(), QSize(7, 5));
        EXPECT_TRUE(ini.contains("PaintParam_Standard_05/m_fOpacityRel"));
        EXPECT_FALSE(ini.contains("PaintParam_Standard_04/m_fOpacityRel"));  // ranges not known
        EXPECT_EQ(ini.value("Type_Texture_03/iTXT_TextureIdx").toInt(), 812);
    }
    SSePa_PainterState back;
    ASSERT_TRUE(SePa_LoadProject(back, dir.path(), nullptr, false));
    ExpectSame(st, back);

    // A second save of a state without masks leaves only what it wrote.
    SSePa_PainterState empty;
    // A state without masks still saves successfully, and it replaces the whole earlier project.
    ASSERT_TRUE(SePa_SaveProject(empty, dir.path()));
    EXPECT_FALSE(QFile::exists(folder + "/StandardMask03.dat"));
    QSettings ini(folder + "/SelectivePainter.ini", QSettings::IniFormat);
    EXPECT_FALSE(ini.contains("MaskResolution"));
    // The project directory holds exactly one entry, the SelectivePainter folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
    SSePa_PainterState again = SampleState();
    // Loading into a filled state clears whatever the files do not provide.
    ASSERT_TRUE(SePa_LoadProject(again, dir.path(), nullptr, false));
    EXPECT_FALSE(again.HasMasks());
    EXPECT_FALSE(again.maskParams[3].bOccupied);
}

TEST(PainterProject, FailedSaveKeepsTheOldData) {
    QTemporaryDir dir;
    const SSePa_PainterState st = SampleState();
    ASSERT_TRUE(SePa_SaveProject(st, dir.path()));
    SSePa_PainterState broken = SampleState();
    broken.masks[3].resize(4);  // does not match the mask size: refused, nothing written
    QString error;
    // The refused save reports a message through the error pointer.
    EXPECT_FALSE(SePa_SaveProject(broken, dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    SSePa_PainterState back;
    ASSERT_TRUE(SePa_LoadProject(back, dir.path(), nullptr, false));
    ExpectSame(st, back);
    // Besides keeping the old data, the refused save leaves no extra entry next to the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
}

// Data files written by hand hold raw samples: compression off while a test runs.
struct RawDataFiles {
    // The global compression setting is captured at construction and restored in the destructor,
    // so later tests see it unchanged.
    int saved = MP_UI_GetDataCompression();
    RawDataFiles() { MP_UI_SetDataCompression(0); }
    ~RawDataFiles() { MP_UI_SetDataCompression(saved); }
};

// Writes a settings file by hand (and optionally mask files) into dir/SelectivePainter.
QString Fixture(const QTemporaryDir& dir, const QString& text) {
    // The settings file is closed when f is destroyed on return, before the caller loads it.
    const QString folder = dir.filePath("SelectivePainter");
    QDir().mkpath(folder);
    QFile f(folder + "/SelectivePainter.ini");
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    return folder;
}

TEST(PainterProject, VersionOneConvertsAndLimitsApply) {
    RawDataFiles raw;
    QTemporaryDir dir;
    // This is a version 1 file with a 3 x 2 mask size. The hand-written StandardMask03 file must
    // therefore hold 6 raw 16-bit samples, 12 bytes.
    const QString folder = Fixture(dir,
        "[General]\nVersionMajor=1\nVersionMinor=3\nMaskResolution=@Size(3 2)\n"
        "[Type_Standard_03]\nbActive=true\nfIntensityRel=0.4\niLayerFX=5\n"
        "[Mask_Standard_03]\nbOccupied=true\nbActive=false\nfIntensityRel=0.9\n"
        "[Type_Texture_01]\niTXT_TextureQuality=4\niTXT_TextureIdx=812\nfTXT_ScaleRel=nan\n"
        "fTXT_ContrastRel=7\n"
        "[Mask_Colorfilter_02]\nbActive=true\n"
        "[Type_Colorfilter_02]\nbActive=false\n"
        "[Type_Texture_02]\niTXT_TextureQuality=-3\niTXT_TextureIdx=99999\n");
    QFile m(folder + "/StandardMask03.dat");
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    const uint16_t px[6] = {1, 2, 3, 4, 5, 65535};
    m.write(reinterpret_cast<const char*>(px), sizeof(px));
    m.close();
    SSePa_PainterState st;
    ASSERT_TRUE(SePa_LoadProject(st, dir.path(), nullptr, false));
    EXPECT_TRUE(st.maskParams[3].bActive);  // from the Type group in version 1
    EXPECT_FLOAT_EQ(st.maskParams[3].fIntensityRel, 0.4f);
    EXPECT_EQ(st.maskParams[3].iLayerFX, 5);
    EXPECT_EQ(std::vector<uint16_t>(st.masks[3].begin(), st.masks[3].end()),
              (std::vector<uint16_t>{1, 2, 3, 4, 5, 65535}));
    // Texture and colour-filter slots are not offered: the load leaves them alone.
    const int t1 = CSePa_MaskDescription::sSlotNumber(eMK_Texture, 1);
    EXPECT_EQ(st.typeParams[t1].iTextureIdx, -1);
    EXPECT_FALSE(st.maskParams[CSePa_MaskDescription::sSlotNumber(eMK_Colorfilter, 2)].bActive);
    EXPECT_FALSE(st.HasImages());
    // Their records read as the rules say.
    QSettings ini(folder + "/SelectivePainter.ini", QSettings::IniFormat);
    // Records built for these groups and loaded straight from the ini pick up the Type_Texture_01
    // and Type_Texture_02 values.
    SSePa_TypeParam tex1(3, 1), tex2(3, 2);
    tex1.Load(ini);
    tex2.Load(ini);
    EXPECT_EQ(tex1.iTextureQuality, 2);  // 4 loads as 2
    EXPECT_EQ(tex1.iTextureIdx, 812);
    EXPECT_FLOAT_EQ(tex1.fTxtScaleRel, 0.0f);  // not a number: default kept
    // A stored contrast of 7 comes back as 1. Out of range, the quality -3 reads as 0 and the
    // index 99999 reads as -1.
    EXPECT_FLOAT_EQ(tex1.fTxtContrastRel, 1.0f);
    EXPECT_FLOAT_EQ(tex1.fTxtGammaRRel, 0.5f);  // missing: default
    EXPECT_EQ(tex2.iTextureQuality, 0);
    EXPECT_EQ(tex2.iTextureIdx, -1);
    // Colour-filter slots read their Mask group in both versions.
    SSePa_MaskBufferParam filter(17, 2);
    filter.Reset();
    // Passing 1 as the version shows that version 1 also reads this slot's Mask group.
    filter.LoadData(ini, 1, nullptr);
    EXPECT_TRUE(filter.bActive);
}

TEST(PainterProject, HostileFilesLoadNothing) {
    // ok is the expected load result and masks the expected HasMasks afterwards. file and bytes
    // describe an optional data file written as repeated 0x11 bytes.
    struct Case {
        const char* ini;
        const char* file;   // mask file StandardMask01.dat content size in bytes (-1: none)
        int bytes;
        bool ok;
        bool masks;
    };
    // A 4 x 4 mask needs 16 samples, 32 bytes. 31 and 33 bytes are refused, as is an occupied slot
    // without its file. An unknown major version, a non-numeric version and oversized or
    // overflowing sizes fail. A negative size loads without masks.
    const Case cases[] = {
        {"VersionMajor=3\nMaskResolution=@Size(2 2)\n", nullptr, -1, false, false},
        {"VersionMajor=abc\n", nullptr, -1, false, false},
        {"VersionMajor=2\nMaskResolution=@Size(100000 100000)\n", nullptr, -1, false, false},
        {"VersionMajor=2\nMaskResolution=@Size(-5 4)\n", nullptr, -1, true, false},
        {"VersionMajor=2\nMaskResolution=@Size(2147483647 2147483647)\n", nullptr, -1, false, false},
        {"VersionMajor=2\nCompositeImageResolution=@Size(70000 70000)\n", nullptr, -1, false, false},
        // A large size with its data file missing: refused before any mask is
        // written (the 49 masks stay untouched address space).
        {"VersionMajor=2\nMaskResolution=@Size(4096 2048)\n[Mask_Standard_01]\nbOccupied=true\n", nullptr, -1, false, false},
        {"VersionMajor=2\nMaskResolution=@Size(4 4)\n[Mask_Standard_01]\nbOccupied=true\n", "StandardMask01.dat", 31, false, false},
        {"VersionMajor=2\nMaskResolution=@Size(4 4)\n[Mask_Standard_01]\nbOccupied=true\n", "StandardMask01.dat", 33, false, false},
        {"VersionMajor=2\nMaskResolution=@Size(4 4)\n[Mask_Standard_01]\nbOccupied=true\n", nullptr, -1, false, false},
        {"VersionMajor=2\nMaskResolution=@Size(4 4)\n[Mask_Standard_01]\nbOccupied=true\n", "StandardMask01.dat", 32, true, true},
        {"VersionMajor=2\nMaskResolution=@Size(4 4)\n[Mask_Standard_01]\nbOccupied=true\nfIntensityRel=nan\niLayerFX=-99999999999\n", "StandardMask01.dat", 32, true, true},
        // A blend id the catalogue does not know reads 0.
        {"VersionMajor=2\nMaskResolution=@Size(4 4)\n[Mask_Standard_01]\nbOccupied=true\niLayerFX=500\n", "StandardMask01.dat", 32, true, true},
    };
    RawDataFiles raw;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        QTemporaryDir dir;
        const QString folder = Fixture(dir, QString("[General]\n") + c.ini);
        if (c.file) {
            QFile f(folder + "/" + c.file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(c.bytes, '\x11'));
        }
        // The load starts from the filled sample state, so a refusal must leave slots 1 and 3
        // unoccupied, not half loaded.
        SSePa_PainterState st = SampleState();
        QString error;
        EXPECT_EQ(SePa_LoadProject(st, dir.path(), &error, false), c.ok) << error.toStdString();
        EXPECT_EQ(st.HasMasks(), c.masks);
        if (!c.ok) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_FALSE(st.maskParams[1].bOccupied);
            EXPECT_FALSE(st.maskParams[3].bOccupied);
        }
        // In every case slot 1 ends with intensity 1 and blend 0. NaN, an overflowing integer and
        // an unknown blend id all fall back to these values.
        EXPECT_FLOAT_EQ(st.maskParams[1].fIntensityRel, 1.0f);
        EXPECT_EQ(st.maskParams[1].iLayerFX, 0);
    }
    // No folder at all: cleared, no error.
    QTemporaryDir none;
    SSePa_PainterState st = SampleState();
    // A missing folder is not an error: the load succeeds and clears the state.
    EXPECT_TRUE(SePa_LoadProject(st, none.path(), nullptr, false));
    EXPECT_FALSE(st.HasMasks());
}

TEST(PainterProject, CompositeImageOfAnotherSizeIsNotPassed) {
    SSePa_PainterState st;
    ASSERT_TRUE(st.CreateMasks(QSize(4, 4)));
    // The images are 8 x 8 while the masks are 4 x 4. The mask is still passed, but the composite
    // image is withheld until the sizes match.
    ASSERT_TRUE(st.CreateImages(QSize(8, 8)));
    const int s = CSePa_MaskDescription::sSlotNumber(eMK_Composite, 0);
    st.maskParams[s].bActive = true;
    st.imageParams[0].bOccupied = true;
    SSePa_EffectData r;
    SePa_FillEffectData(st, &r);
    EXPECT_NE(r.apComMask[0], nullptr);
    EXPECT_EQ(r.apComImage[0], nullptr);
    ASSERT_TRUE(st.CreateImages(QSize(4, 4)));
    SePa_FillEffectData(st, &r);
    EXPECT_EQ(r.apComImage[0], st.images[0].data());
}

}  // namespace

namespace {

// The record the chain run applies follows every change of the buffers and is withdrawn with
// its state, so the run never reads a freed mask.
TEST(PainterProject, PublishedRecordFollowsTheBuffers) {
    {
        SSePa_PainterState st;
        ASSERT_TRUE(st.CreateMasks(QSize(4, 4)));
        st.maskParams[0].bActive = true;
        st.Publish();
        // Publish makes the global pointer read through MP_SP_GetPainterData the same as the
        // state's own record.
        ASSERT_EQ(MP_SP_GetPainterData(), st.Published());
        EXPECT_EQ(st.Published()->apStdMask[0], st.masks[0].data());
        // Reallocating the masks updates the published record at once, so it never points at the
        // freed buffer.
        ASSERT_TRUE(st.CreateMasks(QSize(8, 6)));
        EXPECT_EQ(st.Published()->apStdMask[0], st.masks[0].data());
        EXPECT_EQ(st.Published()->iMaskWidth, 8);
        SSePa_PainterState copy = st;  // a copy does not publish
        EXPECT_EQ(copy.Published(), nullptr);
        // After Clear the record stays published but holds null masks and a zero width.
        st.Clear();
        EXPECT_EQ(st.Published()->apStdMask[0], nullptr);
        EXPECT_EQ(st.Published()->iMaskWidth, 0);
        EXPECT_EQ(MP_SP_GetPainterData(), st.Published());
    }
    // Destroying the state withdraws the record, and the global pointer returns to null.
    EXPECT_EQ(MP_SP_GetPainterData(), nullptr);
}

}  // namespace
