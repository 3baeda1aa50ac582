// rawdev.ini: the 52 typed keys, what reading restores, and how bad stored values are kept out.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "engine/core/EngineState.h"
#include "raw/importoptions/ImportOptionsState.h"

using namespace RawImport;

namespace {

// A state with every stored value away from its default.
SImportOptionsState Changed() {
    // Starts from the defaults so that each assignment below is a deliberate change, and a field
    // that reads back at its default would fail the round trip.
    SImportOptionsState s;
    // A single checked slot, index 3, which RecordCarriesEveryConsumerValue expects to reach the
    // record as imageType 4.
    s.imageType[3] = true;
    s.colorspaceGroup = true;
    s.colorspaceIndex = 17;
    s.orientation = false;
    s.cameraDisplay = false;
    s.rawOptimize = true;
    s.rawNormalize = true;
    s.scalePercent = 250.0;
    s.scaleMethod = 2;
    s.whiteBalanceGroup = true;
    s.denoiseGroup = true;
    // Only the third entry is checked, so the record gets qualityUltra and Quality() 2.
    s.denoiseQuality = {false, false, true};
    s.denoiseSlider = 0.75f;
    s.denoiseDark = false;
    s.denoiseHotPixel = true;
    s.optimizeGroup = true;
    s.optimizeExposure = false;
    s.optimizeDarkGrey = true;
    s.optimizeLights = true;
    s.optimizeUseSensorData = false;
    s.alignmentGroup = false;
    // Only index 3 is checked, which becomes the record's alignQuality of 3.
    s.alignQuality = {false, false, false, true, false};
    s.mtbIndex = 2;
    s.alignAutoCrop = true;
    s.alignInterpolation = 3;
    s.alignDisplacement = s.alignRotate = s.alignZoom = s.alignDetail = s.alignMicroDetails = true;
    s.alignGenetic = true;
    // Aggregate order is groupChecked, localMtb, localMethod, blend, strength, panorama, as the
    // record test reads back deGhost on, local off, method 0, blend 0.25, strength 0.8 and
    // panorama on.
    s.deGhost = {true, false, 0, 0.25f, 0.8f, true};
    s.showAgain = true;
    return s;
}

// Compares only the fields that go into the file. whiteBalanceKelvin, alignAccuracy and
// alignSearchRadius are left out because they are not written. Floats use the ULP-tolerant macros
// since they make a round trip through the ini file.
void ExpectSameStored(const SImportOptionsState& a, const SImportOptionsState& b) {
    EXPECT_EQ(a.imageType, b.imageType);
    EXPECT_EQ(a.colorspaceGroup, b.colorspaceGroup);
    EXPECT_EQ(a.colorspaceIndex, b.colorspaceIndex);
    EXPECT_EQ(a.orientation, b.orientation);
    EXPECT_EQ(a.cameraDisplay, b.cameraDisplay);
    EXPECT_EQ(a.rawOptimize, b.rawOptimize);
    EXPECT_EQ(a.rawNormalize, b.rawNormalize);
    EXPECT_DOUBLE_EQ(a.scalePercent, b.scalePercent);
    EXPECT_EQ(a.scaleMethod, b.scaleMethod);
    EXPECT_EQ(a.whiteBalanceGroup, b.whiteBalanceGroup);
    EXPECT_EQ(a.denoiseGroup, b.denoiseGroup);
    EXPECT_EQ(a.denoiseQuality, b.denoiseQuality);
    EXPECT_FLOAT_EQ(a.denoiseSlider, b.denoiseSlider);
    EXPECT_EQ(a.denoiseDark, b.denoiseDark);
    EXPECT_EQ(a.denoiseHotPixel, b.denoiseHotPixel);
    EXPECT_EQ(a.optimizeGroup, b.optimizeGroup);
    EXPECT_EQ(a.optimizeExposure, b.optimizeExposure);
    EXPECT_EQ(a.optimizeDarkGrey, b.optimizeDarkGrey);
    EXPECT_EQ(a.optimizeLights, b.optimizeLights);
    EXPECT_EQ(a.optimizeUseSensorData, b.optimizeUseSensorData);
    EXPECT_EQ(a.alignmentGroup, b.alignmentGroup);
    EXPECT_EQ(a.alignQuality, b.alignQuality);
    EXPECT_EQ(a.mtbIndex, b.mtbIndex);
    EXPECT_EQ(a.alignAutoCrop, b.alignAutoCrop);
    EXPECT_EQ(a.alignInterpolation, b.alignInterpolation);
    EXPECT_EQ(a.alignDisplacement, b.alignDisplacement);
    EXPECT_EQ(a.alignRotate, b.alignRotate);
    EXPECT_EQ(a.alignZoom, b.alignZoom);
    EXPECT_EQ(a.alignDetail, b.alignDetail);
    EXPECT_EQ(a.alignMicroDetails, b.alignMicroDetails);
    EXPECT_EQ(a.alignGenetic, b.alignGenetic);
    EXPECT_EQ(a.deGhost.groupChecked, b.deGhost.groupChecked);
    EXPECT_EQ(a.deGhost.localMtb, b.deGhost.localMtb);
    EXPECT_EQ(a.deGhost.localMethod, b.deGhost.localMethod);
    EXPECT_FLOAT_EQ(a.deGhost.blend, b.deGhost.blend);
    EXPECT_FLOAT_EQ(a.deGhost.strength, b.deGhost.strength);
    EXPECT_EQ(a.deGhost.panorama, b.deGhost.panorama);
    EXPECT_EQ(a.showAgain, b.showAgain);
}

class ImportOptionsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The Quietra folder is not created here. WriteSettingsFile must succeed without it, while the
    // tests that fill the ini through QSettings directly call mkpath first.
    QString Path() const { return SettingsPath(dir.path() + "/Quietra", "rawdev"); }
};

}  // namespace

// A default-built state: alignment on, alignment quality 1, MTB size 2 from index 0, no image type
// (0), denoise quality 0 and a negative white balance temperature.
TEST(ImportOptionsState, DefaultsAndAccessors) {
    const SImportOptionsState s;
    EXPECT_TRUE(s.alignmentGroup);
    EXPECT_EQ(s.AlignmentQuality(), 1);
    EXPECT_EQ(s.alignInterpolation, 6);
    EXPECT_EQ(s.MtbSize(), 2);
    EXPECT_FALSE(s.LocalMethodEnabled());
    EXPECT_LT(s.whiteBalanceKelvin, 0.0f);
    EXPECT_EQ(s.ImageType(), 0);
    EXPECT_EQ(s.DenoiseQuality(), 0);
    // Slider defaults as relative positions: 25 of 1..100, 50 of 1..100, 100 of 0..200.
    EXPECT_FLOAT_EQ(s.denoiseSlider, 24.0f / 99.0f);
    // The same relative scheme: 50 on 1..100 is (50-1)/(100-1), and 100 on 0..200 is 100/200, or
    // 0.5.
    EXPECT_FLOAT_EQ(s.deGhost.strength, 49.0f / 99.0f);
    EXPECT_FLOAT_EQ(s.deGhost.blend, 0.5f);

    // None, one, several checked: first image type, highest quality, none gives 1.
    struct Case {
        std::array<bool, 5> align;
        int quality;
    };
    // The highest checked index wins, so {on, off, on, off, off} gives 2. All unchecked falls back
    // to 1, not 0.
    for (const Case& c : {Case{{false, false, false, false, false}, 1}, Case{{true, false, false, false, false}, 0},
                          Case{{false, false, false, false, true}, 4}, Case{{true, false, true, false, false}, 2},
                          Case{{true, true, true, true, true}, 4}}) {
        SImportOptionsState t;
        t.alignQuality = c.align;
        EXPECT_EQ(t.AlignmentQuality(), c.quality);
    }
    SImportOptionsState t;
    // With none checked, DenoiseQuality falls back to 1. With slots 0 and 1 checked, the higher
    // one, 1, is taken.
    t.denoiseQuality = {false, false, false};
    EXPECT_EQ(t.DenoiseQuality(), 1);
    t.denoiseQuality = {true, true, false};
    EXPECT_EQ(t.DenoiseQuality(), 1);
    // Image type takes the lowest checked slot plus one, so slots 2 and 6 give 3.
    t.imageType[6] = t.imageType[2] = true;
    EXPECT_EQ(t.ImageType(), 3);
}

TEST(ImportOptionsState, MtbIndexGivesEngineSize) {
    // Index 0, 1 and 2 give sizes 2, 4 and 6.
    for (auto [index, size] : {std::pair{0, 2}, std::pair{1, 4}, std::pair{2, 6}}) {
        SImportOptionsState s;
        s.mtbIndex = index;
        EXPECT_EQ(s.MtbSize(), size);
        // Puts the engine on a different size first, 2 when 6 is expected and 6 otherwise, so that
        // a PushMtbSize that changes nothing cannot pass.
        MP_UI_SetAlignMTBSize(size == 6 ? 2 : 6);
        PushMtbSize(s);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), size) << index;
    }
}

// The file must hold exactly the 52 StoredKeys entries, in the order that the front, [15] and back
// checks pin down. No ".tmp" file may be left next to it after a successful write.
TEST_F(ImportOptionsFile, WritesExactlyTheTypedKeysAndReadsThemBack) {
    ASSERT_TRUE(WriteSettingsFile(Path(), Changed()));
    QSettings ini(Path(), QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    EXPECT_EQ(keys.size(), 52);
    for (const char* key : StoredKeys()) EXPECT_TRUE(keys.contains(key)) << key;
    EXPECT_EQ(QString(StoredKeys().front()), "Typ1Button");
    EXPECT_EQ(QString(StoredKeys()[15]), "m_pScaleSpinBox");
    EXPECT_EQ(QString(StoredKeys().back()), "m_pShowAgainCheckBox");
    // Not stored: the temperature and the two alignment sliders.
    EXPECT_FALSE(ini.contains("m_fWhiteBalance"));
    EXPECT_FALSE(ini.contains("m_pAlignmentAccuracySlider"));
    EXPECT_FALSE(QFile::exists(Path() + ".tmp"));

    SImportOptionsState back;
    ASSERT_TRUE(ReadSettingsFile(Path(), back));
    ExpectSameStored(back, Changed());
}

// A missing file returns false and leaves even a changed state untouched. A file holding only two
// keys returns true and leaves every other field at the reader's prior values.
TEST_F(ImportOptionsFile, MissingFileAndMissingKeysKeepTheState) {
    SImportOptionsState s = Changed();
    EXPECT_FALSE(ReadSettingsFile(Path(), s));
    ExpectSameStored(s, Changed());

    {
        QDir().mkpath(dir.path() + "/Quietra");
        QSettings ini(Path(), QSettings::IniFormat);
        ini.setValue("m_pColorspaceComboBox", 5);
        // Typ9Button lands in imageType[8], one below the key's number, just as Typ1Button is the
        // first stored key.
        ini.setValue("Typ9Button", true);
    }
    SImportOptionsState partial;
    ASSERT_TRUE(ReadSettingsFile(Path(), partial));
    SImportOptionsState expected;
    expected.colorspaceIndex = 5;
    expected.imageType[8] = true;
    ExpectSameStored(partial, expected);
}

// Invalid integers, a non-number and NaN leave the default in place. Finite floats outside their
// range are clamped instead: sliders to 0..1 and the scale to 900.
TEST_F(ImportOptionsFile, BadStoredValuesKeepDefaultsOrAreLimited) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        QDir().mkpath(dir.path() + "/Quietra");
        QSettings ini(Path(), QSettings::IniFormat);
        ini.setValue("m_pColorspaceComboBox", 24);           // one past the list
        ini.setValue("m_pScaleComboBox", -1);
        ini.setValue("m_pAlignmentMTBsizeComboBox", 3);
        ini.setValue("m_pAlignmentReduceArtifactsComboBox", "seven");
        ini.setValue("m_pDeGhostLocalComboBox", 99);
        ini.setValue("m_pDenoiseSlider", nan);
        ini.setValue("m_pDeGhostSlider", 1.5);                 // limited to the slider's end
        ini.setValue("m_pDeGhostBlendSlider", -0.25);
        ini.setValue("m_pScaleSpinBox", 5000.0);               // limited to 900 %
    }
    SImportOptionsState s;
    ASSERT_TRUE(ReadSettingsFile(Path(), s));
    // 24 is rejected, so the colorspace list has indices 0..23 and the default of 1 stays.
    EXPECT_EQ(s.colorspaceIndex, 1);
    EXPECT_EQ(s.scaleMethod, 4);
    // 3 is past the three MTB entries, 0..2, so index 0 stays.
    EXPECT_EQ(s.mtbIndex, 0);
    EXPECT_EQ(s.alignInterpolation, 6);
    EXPECT_EQ(s.deGhost.localMethod, 2);
    EXPECT_FLOAT_EQ(s.denoiseSlider, 24.0f / 99.0f);
    EXPECT_FLOAT_EQ(s.deGhost.strength, 1.0f);
    EXPECT_FLOAT_EQ(s.deGhost.blend, 0.0f);
    EXPECT_DOUBLE_EQ(s.scalePercent, 900.0);
}

TEST_F(ImportOptionsFile, UnwritableFolderFails) {
    // A plain file with the folder's name makes the folder impossible to create, so the write must
    // report failure.
    QFile blocker(dir.path() + "/Quietra");  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(WriteSettingsFile(Path(), SImportOptionsState{}));
}

TEST(ImportOptionsState, RecordCarriesEveryConsumerValue) {
    // The temperature and both alignment sliders are set here because Changed cannot carry them
    // through the file, yet the record must still receive them.
    SImportOptionsState s = Changed();
    s.whiteBalanceKelvin = 1500.0f;
    s.alignAccuracy = 0.1f;
    s.alignSearchRadius = 0.9f;
    const SRawImportOptions o = ToRawImportOptions(s);
    EXPECT_FALSE(o.cameraDisplayMatch);
    // orientation false becomes autoRotate false, and rawOptimize and rawNormalize map to optimize
    // and normalizeColors.
    EXPECT_TRUE(o.normalizeColors && o.optimize && !o.autoRotate);
    EXPECT_TRUE(o.denoise && o.qualityUltra && !o.qualityNormal);
    EXPECT_EQ(o.Quality(), 2);
    EXPECT_FLOAT_EQ(o.denoiseStrength, 0.75f);
    EXPECT_TRUE(o.hotPixels && !o.denoiseDark);
    // The checkbox value arrives as optimizeExposureCheck, false here, while o.optimizeExposure is
    // true.
    EXPECT_TRUE(o.optimizeExposure && !o.optimizeExposureCheck && o.optimizeDarkAreas);
    EXPECT_TRUE(o.optimizeLights && !o.optimizeUseSensorData);
    EXPECT_TRUE(o.whiteBalance);
    EXPECT_FLOAT_EQ(o.temperature, 1500.0f);
    EXPECT_TRUE(o.colorSpace);
    EXPECT_EQ(o.colorSpaceIndex, 17);
    // alignment follows alignmentGroup, which Changed turned off, yet the other alignment values
    // are still passed on.
    EXPECT_FALSE(o.alignment);
    EXPECT_EQ(o.alignQuality, 3);
    EXPECT_EQ(o.alignMtbIndex, 2);
    EXPECT_EQ(o.alignInterpolation, 3);
    EXPECT_TRUE(o.alignAutoCrop && o.alignMultiPass && o.alignMicroDetails);
    EXPECT_FLOAT_EQ(o.alignPrecision, 0.1f);
    EXPECT_FLOAT_EQ(o.alignSearchRadius, 0.9f);
    EXPECT_EQ(o.imageType, 4);
    EXPECT_TRUE(o.deGhost && !o.deGhostLocal && o.deGhostPanorama);
    EXPECT_EQ(o.deGhostLocalMethod, 0);
    EXPECT_FLOAT_EQ(o.deGhostBlend, 0.25f);
    EXPECT_FLOAT_EQ(o.deGhostStrength, 0.8f);
    // scalePercent 250.0 arrives in the record as 250.
    EXPECT_EQ(o.scalePercent, 250);
    EXPECT_EQ(o.scaleMethod, 2);
}
