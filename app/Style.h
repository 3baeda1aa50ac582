// Interface style: one base colour from which every style-sheet colour is derived, plus corner
// radii, font sizes and the font family. Style-sheet templates carry STYLE_ placeholders that
// ReplaceStylePlaceholders turns into the current style's values.
#pragma once

#include <QString>

class QPushButton;
struct FIBITMAP;

struct SStyleSettings {
    int code = 2;          // 0..6 predefined, 99 custom
    int color = 0x3F3F3F;  // custom base colour 0xRRGGBB (code 99 only)
    bool border = false;   // rounded corners (code 99 only)
    int fontSize = 2;      // font-size step 0..4
    QString fontFamily;    // empty = default font
};

class CStyle {
public:
    // Family bits of ApplyStyleColors.
    enum : unsigned {
        eBackground = 0x1,
        eBorder = 0x2,
        eBox = 0x4,
        eRadii = 0x8,
        eText = 0x10,
        eMain = 0x20,
        eProgressText = 0x40,
        eSelect = 0x80,
        eEngineColors = 0x8000000,
        eAll = 0x7FFFFFFF,
    };

    CStyle() = default;
    explicit CStyle(const SStyleSettings& settings) : m_settings(settings) {}

    const SStyleSettings& Settings() const { return m_settings; }
    void SetSettings(const SStyleSettings& settings) { m_settings = settings; }

    // Base colour of the current code; codes outside 0..6 and 99 use the base of code 2.
    void BaseColor(int& red, int& green, int& blue) const;
    bool Rounded() const;

    QString ReplaceStylePlaceholders(const QString& text) const;
    static QString ApplyStyleColors(QString text, int red, int green, int blue, bool rounded,
                                    unsigned families);

    // Six lower-case hex digits of the three channels times the single-precision factor,
    // each truncated and limited to 0..255.
    static QString ColorToHex(int red, int green, int blue, float factor);
    static QString ColorToDecimalTriple(int red, int green, int blue, float factor);
    static int ScaleChannel(int channel, float factor);

    // stylecode.ini in the per-user folder (the folder path ends with "/").
    static QString SettingsFile(const QString& homeFolder);
    static int StyleCodeFromFolderSettings(const QString& homeFolder);
    static int StyleColorFromFolderSettings(const QString& homeFolder);
    static bool StyleBorderFromFolderSettings(const QString& homeFolder);
    static int StyleFontSizeFromFolderSettings(const QString& homeFolder);
    static QString StyleFontFamilyFromFolderSettings(const QString& homeFolder);
    static SStyleSettings ReadFolderSettings(const QString& homeFolder);
    // Writes the five keys (temporary file renamed over the old one) and keeps the values.
    bool SaveStyleSettings(const QString& homeFolder, const SStyleSettings& settings);

    // What choosing the predefined entry "StyleSheet 1".."StyleSheet 7" (code 0..6) stores: the
    // code, the entry's colour and rounded flag (they only seed the custom-style dialog; the
    // predefined styles draw from the code's base colour with square corners). Font values
    // stay; any other code returns the settings unchanged.
    static SStyleSettings SettingsForEntry(SStyleSettings current, int code);

    // The embedded application style sheet, resolved; empty when the resource is missing.
    QString ResolvedApplicationStyleSheet() const;

    void SetGreenButtonStyle(QPushButton* button) const;
    void SetRedButtonStyle(QPushButton* button) const;
    void SetColouredButtonStyle(QPushButton* button, int checkedR, int checkedG, int checkedB,
                                int hoverR, int hoverG, int hoverB, int hoverCheckedR,
                                int hoverCheckedG, int hoverCheckedB, int normalR, int normalG,
                                int normalB) const;

    // Resolution in dots per metre: dpi / 0.0254f, truncated toward zero.
    static void SetBitmapDPI(FIBITMAP* bitmap, int dotsPerInch);
    static unsigned DotsPerMeter(int dotsPerInch);

private:
    SStyleSettings m_settings;
};

// The style every window resolves its templates with. The main window owns the instance; until
// one is set a default style (code 2) answers.
const CStyle& ActiveStyle();
void SetActiveStyle(const CStyle* style);
