// Interface style: placeholder colours worked out by hand from the base colours and factors
// (channel x single-precision factor, truncated, limited to 0..255), the settings file and the
// resolution helper.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "AppTestSupport.h"
#include "app/Style.h"
#include "engine/core/EngineState.h"

namespace {

CStyle Code(int code, int color = 0x3F3F3F, bool border = false, int fontSize = 2) {
    SStyleSettings s;
    s.code = code;
    s.color = color;
    s.border = border;
    s.fontSize = fontSize;
    return CStyle(s);
}

struct SPlaceholderCase {
    int code;
    int color;
    const char* placeholder;
    const char* expected;
};

}  // namespace

TEST(Style, PlaceholdersResolveToWorkedColours) {
    const SPlaceholderCase cases[] = {
        // Code 2: base 101,101,101, mean 101, dark.
        {2, 0, "STYLE_BACKGROUND", "282828"},       // 101 x 0.4 = 40.4
        {2, 0, "STYLE_BACKGROUND+3", "373737"},     // 101 x 0.55 = 55.55
        {2, 0, "STYLE_BORDERCOLOR", "191919"},      // 101 x 0.25 = 25.25
        {2, 0, "STYLE_BOXCOLOR", "323232"},         // 101 x 0.5 = 50.5
        {2, 0, "STYLE_MAINCOLOR", "505050"},        // 101 x 0.8 = 80.8
        {2, 0, "STYLE_MAINCOLOR+5", "5d5d5d"},      // 101 x 0.93 = 93.93
        {2, 0, "STYLE_TEXTCOLOR", "cacaca"},        // 101 x 2.0 = 202
        {2, 0, "STYLE_TEXTCOLOR+1", "cfcfcf"},      // 101 x 2.05 = 207.05
        {2, 0, "STYLE_TEXTRGBCOLOR", "202,202,202"},
        {2, 0, "STYLE_BORDERRADIUS-3", "0px"},
        {2, 0, "STYLE_PROBARTEXTCOL", "f1e7df"},
        {2, 0, "STYLE_SELECTCOLOR", "57af57"},
        // Code 0: base 88,85,101, mean 91.
        {0, 0, "STYLE_BACKGROUND", "232228"},
        {0, 0, "STYLE_MAINCOLOR", "464450"},
        {0, 0, "STYLE_TEXTCOLOR", "b6b6b6"},
        // Code 3: base 191 grey, bright.
        {3, 0, "STYLE_BACKGROUND", "989898"},   // 191 x 0.8 = 152.8
        {3, 0, "STYLE_BORDERCOLOR", "858585"},  // 191 x 0.7 = 133.7
        {3, 0, "STYLE_BOXCOLOR", "ababab"},     // 191 x 0.9 = 171.9
        {3, 0, "STYLE_MAINCOLOR+5", "dbdbdb"},  // 191 x 1.15 = 219.65
        {3, 0, "STYLE_TEXTCOLOR", "4c4c4c"},    // 191 x 0.4 = 76.4
        {3, 0, "STYLE_PROBARTEXTCOL", "212121"},
        {3, 0, "STYLE_SELECTCOLOR", "7fff7f"},
        // Custom 200 grey: 200 x 0.9f = 179.99999... truncates to 179 (b3), not 180.
        {99, 0xC8C8C8, "STYLE_BOXCOLOR", "b3b3b3"},
        // Custom 240,0,0: mean 80 is dark although the red channel is bright.
        {99, 0xF00000, "STYLE_TEXTCOLOR", "a0a0a0"},
        {99, 0xF00000, "STYLE_BACKGROUND+9", "f00000"},
        // White: 255 x 1.15 is limited to 255.
        {99, 0xFFFFFF, "STYLE_MAINCOLOR+5", "ffffff"},
        // A code outside 0..6 and 99 draws like code 2.
        {42, 0, "STYLE_BACKGROUND", "282828"},
        {-1, 0, "STYLE_TEXTCOLOR", "cacaca"},
    };
    for (const SPlaceholderCase& c : cases) {
        EXPECT_EQ(Code(c.code, c.color).ReplaceStylePlaceholders(c.placeholder).toStdString(),
                  c.expected)
            << "code " << c.code << " " << c.placeholder;
    }
}

TEST(Style, SuffixedFormsBeforeBareNameAndUnknownSuffixStays) {
    const CStyle style = Code(2);
    EXPECT_EQ(style.ReplaceStylePlaceholders("#STYLE_BACKGROUND+9 #STYLE_BACKGROUND").toStdString(),
              "#656565 #282828");  // dark +9 factor 1.0
    EXPECT_EQ(style.ReplaceStylePlaceholders("STYLE_BACKGROUND+7").toStdString(), "282828+7");
}

TEST(Style, RadiiFontSizesAndFamily) {
    EXPECT_EQ(Code(99, 0x676767, true).ReplaceStylePlaceholders("STYLE_BORDERRADIUS-3").toStdString(),
              "4px");
    EXPECT_EQ(Code(2, 0, true).ReplaceStylePlaceholders("STYLE_BORDERRADIUS-3").toStdString(),
              "0px");  // predefined codes are always square
    EXPECT_EQ(Code(2, 0, false, 3)
                  .ReplaceStylePlaceholders("STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP "
                                            "STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX")
                  .toStdString(),
              "20px 16px 15px 13px");
    EXPECT_EQ(Code(2, 0, false, 7).ReplaceStylePlaceholders("STYLE_FONTSIZEMENU").toStdString(),
              "STYLE_FONTSIZEMENU");  // a step outside 0..4 leaves them
    SStyleSettings s;
    s.fontFamily = "DejaVu Sans";
    EXPECT_EQ(CStyle(s).ReplaceStylePlaceholders("\"STYLE_FONTFAMILY\"").toStdString(),
              "\"DejaVu Sans\"");
    // A family that could close the declaration is ignored.
    for (const char* bad : {"x\"; } QWidget { color: red", "a;b", "a{", "a}"}) {
        s.fontFamily = bad;
        EXPECT_EQ(CStyle(s).ReplaceStylePlaceholders("STYLE_FONTFAMILY").toStdString(), "") << bad;
    }
}

TEST(Style, SubstitutionSetsEngineDisplayColours) {
    Code(2).ReplaceStylePlaceholders("x");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x282828);  // base x 0.4
    EXPECT_EQ(MP_UI_GetStyleColor(), 0x505050);       // base x 0.8
    EXPECT_EQ(MP_UI_GetStyleDarkColor(), 0x373737);   // base x 0.55
    Code(3).ReplaceStylePlaceholders("x");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
    EXPECT_EQ(MP_UI_GetStyleColor(), 0xBFBFBF);
    EXPECT_EQ(MP_UI_GetStyleDarkColor(), 0x9E9E9E);  // 191 x 0.83 = 158.53
}

TEST(Style, SettingsFileMissingVersusMissingKey) {
    QTemporaryDir dir;
    const QString home = Slash(dir);
    // No file: the defaults.
    SStyleSettings s = CStyle::ReadFolderSettings(home);
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.color, 0x3F3F3F);
    EXPECT_FALSE(s.border);
    EXPECT_EQ(s.fontSize, 2);
    EXPECT_TRUE(s.fontFamily.isEmpty());
    // A file with one key: the others read as 0 / false / empty.
    {
        QSettings file(home + "stylecode.ini", QSettings::IniFormat);
        file.setValue("styleborder", true);
    }
    s = CStyle::ReadFolderSettings(home);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.color, 0);
    EXPECT_TRUE(s.border);
    EXPECT_EQ(s.fontSize, 0);
    // A hand-edited code outside the known ones reads as 2.
    {
        QSettings file(home + "stylecode.ini", QSettings::IniFormat);
        file.setValue("stylecode", 17);
    }
    EXPECT_EQ(CStyle::StyleCodeFromFolderSettings(home), 2);
    // Saving writes all five keys and keeps them.
    CStyle style;
    SStyleSettings saved;
    saved.code = 99;
    saved.color = 0x123456;
    saved.border = true;
    saved.fontSize = 4;
    saved.fontFamily = "Noto Sans";
    ASSERT_TRUE(style.SaveStyleSettings(home, saved));
    const SStyleSettings back = CStyle::ReadFolderSettings(home);
    EXPECT_EQ(back.code, 99);
    EXPECT_EQ(back.color, 0x123456);
    EXPECT_TRUE(back.border);
    EXPECT_EQ(back.fontSize, 4);
    EXPECT_EQ(back.fontFamily, "Noto Sans");
    EXPECT_EQ(style.Settings().code, 99);
}

TEST(Style, ApplicationStyleSheetResolvesCompletely) {
    TestApp();
    const QString sheet = Code(2).ResolvedApplicationStyleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_FALSE(sheet.contains("STYLE_")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("QWidget { background-color: #282828;"));
}

TEST(Style, PredefinedEntriesSeedColourButDrawSquareFromTheCode) {
    SStyleSettings current;
    current.fontSize = 3;
    current.fontFamily = "Noto Sans";
    const SStyleSettings chosen = CStyle::SettingsForEntry(current, 2);  // "StyleSheet 3"
    EXPECT_EQ(chosen.code, 2);
    EXPECT_EQ(chosen.color, 0x676767);
    EXPECT_TRUE(chosen.border);
    EXPECT_EQ(chosen.fontSize, 3);
    EXPECT_EQ(chosen.fontFamily, "Noto Sans");
    // Drawn from base 101 grey with square corners, whatever the stored colour and flag.
    EXPECT_EQ(CStyle(chosen).ReplaceStylePlaceholders("STYLE_BACKGROUND STYLE_BORDERRADIUS").toStdString(),
              "282828 1px");
    EXPECT_EQ(CStyle::SettingsForEntry(current, 3).color, 0xBFBFBF);
    EXPECT_FALSE(CStyle::SettingsForEntry(current, 3).border);
    EXPECT_EQ(CStyle::SettingsForEntry(current, 99).code, current.code);  // not a predefined entry
}

TEST(Style, ColorHelpers) {
    EXPECT_EQ(CStyle::ColorToHex(1, 2, 3, 1.0f).toStdString(), "010203");
    EXPECT_EQ(CStyle::ColorToHex(100, 100, 100, -1.0f).toStdString(), "000000");
    EXPECT_EQ(CStyle::ColorToDecimalTriple(100, 50, 300, 1.0f).toStdString(), "100,50,255");
}

TEST(Style, BitmapDpiInDotsPerMetre) {
    FIBITMAP* bitmap = FreeImage_Allocate(2, 2, 24);
    ASSERT_NE(bitmap, nullptr);
    CStyle::SetBitmapDPI(bitmap, 300);  // 300 / 0.0254 = 11811.02
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(bitmap), 11811u);
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(bitmap), 11811u);
    CStyle::SetBitmapDPI(bitmap, 72);  // 2834.6
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(bitmap), 2834u);
    FreeImage_Unload(bitmap);
    CStyle::SetBitmapDPI(nullptr, 300);  // nothing happens
}
