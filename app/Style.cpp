/*
 * Turns a base colour and the font settings into concrete style-sheet text and engine colours, and
 * loads and saves those settings in stylecode.ini. BaseColor picks the base from the style code.
 * ApplyStyleColors multiplies it by per-placeholder factors, choosing the bright or dark factor
 * from the base's mean grey. ReplaceStylePlaceholders then adds corner radii, font sizes and the
 * font family. The button helpers build template sheets and pass them through the same
 * replacement. A process-wide atomic pointer decides which CStyle ActiveStyle answers; the pointee
 * is not owned here and must outlive its use.
 */
#include "app/Style.h"

#include <FreeImage.h>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <atomic>
#include <iostream>

#include "engine/core/EngineState.h"

namespace {

// Holds one placeholder and its multiplier on a bright base (mean of 128 or more) and on a dark
// base.
struct SFactor {
    const char* name;
    float bright;
    float dark;
};

// Suffixed names come before the bare name, which is a prefix of them.
constexpr SFactor kBackground[] = {
    {"STYLE_BACKGROUND+9", 0.89f, 1.0f}, {"STYLE_BACKGROUND+6", 0.86f, 0.8f},
    {"STYLE_BACKGROUND+5", 0.85f, 0.65f}, {"STYLE_BACKGROUND+4", 0.84f, 0.6f},
    {"STYLE_BACKGROUND+3", 0.83f, 0.55f}, {"STYLE_BACKGROUND+2", 0.82f, 0.5f},
    {"STYLE_BACKGROUND+1", 0.81f, 0.45f}, {"STYLE_BACKGROUND", 0.8f, 0.4f},
};
// The same longest-first order applies here. Replacing "STYLE_BORDERCOLOR" first would turn
// "STYLE_BORDERCOLOR+1" into a hex value followed by a stray "+1".
constexpr SFactor kBorder[] = {
    {"STYLE_BORDERCOLOR+3", 0.73f, 0.38f}, {"STYLE_BORDERCOLOR+2", 0.72f, 0.37f},
    {"STYLE_BORDERCOLOR+1", 0.71f, 0.36f}, {"STYLE_BORDERCOLOR", 0.7f, 0.25f},
};
// "+1" and "-1" must come before the bare name. Neither suffixed name is a prefix of the other, so
// their order between themselves is free.
constexpr SFactor kBox[] = {
    {"STYLE_BOXCOLOR+1", 0.91f, 0.51f}, {"STYLE_BOXCOLOR-1", 0.89f, 0.49f},
    {"STYLE_BOXCOLOR", 0.9f, 0.5f},
};
// Applied to the grey of the mean.
constexpr SFactor kText[] = {
    {"STYLE_TEXTCOLOR-9", 0.31f, 1.55f}, {"STYLE_TEXTCOLOR-8", 0.32f, 1.6f},
    {"STYLE_TEXTCOLOR-4", 0.36f, 1.8f}, {"STYLE_TEXTCOLOR-1", 0.39f, 1.95f},
    {"STYLE_TEXTCOLOR+1", 0.41f, 2.05f}, {"STYLE_TEXTCOLOR+2", 0.42f, 2.1f},
    {"STYLE_TEXTCOLOR", 0.4f, 2.0f},
};
// Example: the code-1 base 100,97,75 has mean 90, which is dark, so STYLE_MAINCOLOR uses 0.8f.
// That gives 80,77,60, which prints as "504d3c".
constexpr SFactor kMain[] = {
    {"STYLE_MAINCOLOR-2", 0.98f, 0.78f}, {"STYLE_MAINCOLOR-1", 0.99f, 0.79f},
    {"STYLE_MAINCOLOR+1", 1.01f, 0.81f}, {"STYLE_MAINCOLOR+2", 1.02f, 0.82f},
    {"STYLE_MAINCOLOR+3", 1.03f, 0.83f}, {"STYLE_MAINCOLOR+5", 1.15f, 0.93f},
    {"STYLE_MAINCOLOR", 1.0f, 0.8f},
};

// Holds the corner-radius text for one placeholder with rounded corners on and with them off.
struct SRadius {
    const char* name;
    const char* rounded;
    const char* square;
};
constexpr SRadius kRadii[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Font sizes per step: menu, tool tip, headline, spin box.
constexpr const char* kFontSizes[5][4] = {
    {"11px", "10px", "10px", "11px"}, {"14px", "11px", "12px", "12px"},
    {"17px", "12px", "14px", "13px"}, {"20px", "16px", "15px", "13px"},
    {"24px", "18px", "16px", "14px"},
};
// The order of these names matches the columns of kFontSizes.
constexpr const char* kFontSizeNames[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP",
                                           "STYLE_FONTSIZEHEADLINE", "STYLE_FONTSIZESPINBOX"};

// Each channel is clamped to 0..255 before shifting, so an overflow cannot spill into the
// neighbouring channel of the 0xRRGGBB value.
int Pack(int red, int green, int blue, float factor) {
    return (CStyle::ScaleChannel(red, factor) << 16) | (CStyle::ScaleChannel(green, factor) << 8) |
           CStyle::ScaleChannel(blue, factor);
}

// These are the codes accepted from the settings file: the seven predefined styles 0..6 and the
// custom code 99.
bool KnownCode(int code) { return (code >= 0 && code <= 6) || code == 99; }

// A family name goes into a style sheet between quotes: characters that could end the
// declaration or the rule would let a settings file inject rules of its own.
bool SafeFontFamily(const QString& family) {
    return !family.contains(QLatin1Char(';')) && !family.contains(QLatin1Char('{')) &&
           !family.contains(QLatin1Char('}')) && !family.contains(QLatin1Char('"'));
}

// Read by ActiveStyle and written by SetActiveStyle. The atomic makes each pointer swap visible
// whole across threads, but it does nothing for the lifetime of the style it points to.
std::atomic<const CStyle*> g_activeStyle{nullptr};

}  // namespace

// The negated test sends both negatives and NaN to 0. For example, 200 * 1.55f = 310 clamps to
// 255, and 101 * 0.83f ≈ 83.83 truncates to 83.
int CStyle::ScaleChannel(int channel, float factor) {
    const double product = double(channel) * double(factor);
    if (!(product > 0.0)) return 0;
    if (product >= 255.0) return 255;
    return int(product);
}

QString CStyle::ColorToHex(int red, int green, int blue, float factor) {
    // The value is zero-padded to six digits, so 0x0a0b0c prints as "0a0b0c" rather than "a0b0c".
    // Templates supply the leading '#' themselves.
    return QStringLiteral("%1").arg(Pack(red, green, blue, factor), 6, 16, QLatin1Char('0'));
}

QString CStyle::ColorToDecimalTriple(int red, int green, int blue, float factor) {
    return QStringLiteral("%1,%2,%3")
        .arg(ScaleChannel(red, factor))
        .arg(ScaleChannel(green, factor))
        .arg(ScaleChannel(blue, factor));
}

void CStyle::BaseColor(int& red, int& green, int& blue) const {
    static constexpr int kBase[7][3] = {{88, 85, 101},  {100, 97, 75}, {101, 101, 101},
                                        {191, 191, 191}, {79, 79, 100}, {100, 69, 69},
                                        {100, 84, 70}};
    const int code = m_settings.code;
    // The custom code takes its channels from the stored colour. Any other unknown code falls back
    // to row 2, so the table is never indexed out of range.
    if (code == 99) {
        red = (m_settings.color >> 16) & 0xFF;
        green = (m_settings.color >> 8) & 0xFF;
        blue = m_settings.color & 0xFF;
        return;
    }
    const int index = (code >= 0 && code <= 6) ? code : 2;
    red = kBase[index][0];
    green = kBase[index][1];
    blue = kBase[index][2];
}

bool CStyle::Rounded() const { return m_settings.code == 99 && m_settings.border; }

QString CStyle::ApplyStyleColors(QString text, int red, int green, int blue, bool rounded,
                                 unsigned families) {
    // The integer mean decides bright or dark for every family. For example, 191,191,191 is
    // bright, while 101,101,101 (mean 101) is dark.
    const int mean = (red + green + blue) / 3;
    const bool bright = mean >= 128;
    auto replaceAll = [&](const SFactor* table, size_t count, int r, int g, int b) {
        for (size_t i = 0; i < count; ++i) {
            const float factor = bright ? table[i].bright : table[i].dark;
            // Tables are walked in order, so each longer suffixed name is replaced before the bare
            // name that prefixes it.
            text.replace(QLatin1String(table[i].name), ColorToHex(r, g, b, factor));
        }
    };
    if (families & eBackground) replaceAll(kBackground, std::size(kBackground), red, green, blue);
    if (families & eBorder) replaceAll(kBorder, std::size(kBorder), red, green, blue);
    // These engine colours are set as a side effect whenever this bit is present, including on
    // every ReplaceStylePlaceholders call, since that passes eAll. Their factors match
    // STYLE_BACKGROUND+3, STYLE_MAINCOLOR and STYLE_BACKGROUND.
    if (families & eEngineColors) {
        MP_UI_SetStyleDarkColor(Pack(red, green, blue, bright ? 0.83f : 0.55f));
        MP_UI_SetStyleColor(Pack(red, green, blue, bright ? 1.0f : 0.8f));
        MP_UI_SetBackgroundColor(Pack(red, green, blue, bright ? 0.8f : 0.4f));
        MP_UI_SetTextColor(0xFFFFFF);
        MP_UI_SetStyleShadeFactor(0.09f);
        MP_UI_SetPenColor(bright ? 0x5F5F5F : 0xAFAFAF);
        MP_UI_SetPenColorAlt(bright ? 0x7F7F7F : 0x9F9F9F);
        MP_UI_SetPenColorDark(bright ? 0x4F4F4F : 0x2F2F2F);
    }
    if (families & eBox) replaceAll(kBox, std::size(kBox), red, green, blue);
    if (families & eProgressText)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"),
                     QLatin1String(bright ? "212121" : "f1e7df"));
    if (families & eText) {
        // Text colours are grey, built from the mean alone. For example, mean 90 (dark) gives
        // STYLE_TEXTCOLOR as 90 * 2.0 = 180, printed "b4b4b4".
        replaceAll(kText, std::size(kText), mean, mean, mean);
        // The same grey is written as "r,g,b" decimals for templates that use it inside rgb(...).
        text.replace(QLatin1String("STYLE_TEXTRGBCOLOR"),
                     ColorToDecimalTriple(mean, mean, mean, bright ? 0.4f : 2.0f));
        // Labels on the bars: near black on the bright styles, near white on the dark ones,
        // so they stay readable on the bar and on its hover and checked colours.
        text.replace(QLatin1String("STYLE_BARTEXTCOLOR"), QLatin1String(bright ? "1c1c1c" : "f0f0f0"));
    }
    if (families & eSelect)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"),
                     QLatin1String(bright ? "7fff7f" : "57af57"));
    if (families & eMain) replaceAll(kMain, std::size(kMain), red, green, blue);
    // The radius follows the rounded flag passed in, not the code; ReplaceStylePlaceholders passes
    // Rounded(), which holds only for the custom code.
    if (families & eRadii)
        for (const SRadius& radius : kRadii)
            text.replace(QLatin1String(radius.name),
                         QLatin1String(rounded ? radius.rounded : radius.square));
    return text;
}

QString CStyle::ReplaceStylePlaceholders(const QString& source) const {
    int red = 0, green = 0, blue = 0;
    BaseColor(red, green, blue);
    QString text = ApplyStyleColors(source, red, green, blue, Rounded(), eAll);
    const int step = m_settings.fontSize;
    // A font-size step outside 0..4 leaves the STYLE_FONTSIZE* placeholders in the text
    // unreplaced.
    if (step >= 0 && step <= 4)
        for (int i = 0; i < 4; ++i)
            text.replace(QLatin1String(kFontSizeNames[i]), QLatin1String(kFontSizes[step][i]));
    text.replace(QLatin1String("STYLE_FONTFAMILY"),
                 SafeFontFamily(m_settings.fontFamily) ? m_settings.fontFamily : QString());
    return text;
}

QString CStyle::SettingsFile(const QString& homeFolder) { return homeFolder + "stylecode.ini"; }

namespace {
// Reads one key: the first value when the file does not exist, the second when only the key
// is missing.
QVariant ReadStyleKey(const QString& homeFolder, const char* key, const QVariant& noFile,
                      const QVariant& noKey) {
    const QString path = CStyle::SettingsFile(homeFolder);
    if (!QFileInfo::exists(path)) return noFile;
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(QLatin1String(key), noKey);
}
}  // namespace

int CStyle::StyleCodeFromFolderSettings(const QString& homeFolder) {
    bool ok = false;
    // A missing file gives 2 and a missing key gives 0. A non-number or unknown code becomes 2, so
    // "stylecode=7" reads as 2, while a file without the key reads as code 0.
    int code = ReadStyleKey(homeFolder, "stylecode", 2, 0).toInt(&ok);
    if (!ok || !KnownCode(code)) code = 2;
    std::cout << "StyleCodeFromFolderSettings: " << code << std::endl;
    return code;
}

int CStyle::StyleColorFromFolderSettings(const QString& homeFolder) {
    // The mask keeps only the 24 colour bits. A missing file gives 0x3F3F3F, and a missing key
    // gives 0, which is black.
    const int color = ReadStyleKey(homeFolder, "stylecolor", 0x3F3F3F, 0).toInt() & 0xFFFFFF;
    // std::dec is restored so that later std::cout numbers do not print in hex.
    std::cout << "StyleColorFromFolderSettings: " << std::hex << color << std::dec << std::endl;
    return color;
}

bool CStyle::StyleBorderFromFolderSettings(const QString& homeFolder) {
    const bool border = ReadStyleKey(homeFolder, "styleborder", false, false).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << (border ? 1 : 0) << std::endl;
    return border;
}

int CStyle::StyleFontSizeFromFolderSettings(const QString& homeFolder) {
    // The step is not range-checked here; ReplaceStylePlaceholders skips steps outside 0..4.
    const int step = ReadStyleKey(homeFolder, "stylefontsize", 2, 0).toInt();
    std::cout << "StyleFontSizeFromFolderSettings: " << step << std::endl;
    return step;
}

QString CStyle::StyleFontFamilyFromFolderSettings(const QString& homeFolder) {
    QString family = ReadStyleKey(homeFolder, "stylefontfamily", QString(), QString()).toString();
    if (!SafeFontFamily(family)) family.clear();
    std::cout << "StyleFontFamilyFromFolderSettings: " << family.toStdString() << std::endl;
    return family;
}

SStyleSettings CStyle::ReadFolderSettings(const QString& homeFolder) {
    SStyleSettings s;
    // Each reader opens the settings file on its own, so one call checks and opens it five times.
    s.code = StyleCodeFromFolderSettings(homeFolder);
    s.color = StyleColorFromFolderSettings(homeFolder);
    s.border = StyleBorderFromFolderSettings(homeFolder);
    s.fontSize = StyleFontSizeFromFolderSettings(homeFolder);
    s.fontFamily = StyleFontFamilyFromFolderSettings(homeFolder);
    return s;
}

bool CStyle::SaveStyleSettings(const QString& homeFolder, const SStyleSettings& values) {
    // QSettings writes a temporary file and renames it over the old one.
    QSettings settings(SettingsFile(homeFolder), QSettings::IniFormat);
    settings.setValue("stylecode", values.code);
    settings.setValue("stylecolor", values.color);
    settings.setValue("styleborder", values.border);
    settings.setValue("stylefontsize", values.fontSize);
    settings.setValue("stylefontfamily", values.fontFamily);
    settings.sync();
    // m_settings is updated even when the write fails. The in-memory style follows the request,
    // and the return value reports only the file.
    m_settings = values;
    return settings.status() == QSettings::NoError;
}

// The resources live in the static library: the program has to register them once.
static void InitAppResources() {
    // The static local is initialised once, so Q_INIT_RESOURCE runs at most once however often the
    // style sheet is loaded.
    static const bool done = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    (void)done;
}

QString CStyle::ResolvedApplicationStyleSheet() const {
    InitAppResources();
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    // A missing or unreadable resource yields an empty sheet rather than an unresolved template.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    return ReplaceStylePlaceholders(QString::fromUtf8(file.readAll()));
}

SStyleSettings CStyle::SettingsForEntry(SStyleSettings current, int code) {
    static constexpr struct {
        int color;
        bool rounded;
    } kEntries[7] = {{0x635F67, true},  {0x67675F, false}, {0x676767, true}, {0xBFBFBF, false},
                     {0x5F5F67, true},  {0x6F5F5F, false}, {0x6F675F, true}};
    // Any code outside 0..6, including 99, leaves the settings unchanged.
    if (code < 0 || code > 6) return current;
    current.code = code;
    current.color = kEntries[code].color;
    current.border = kEntries[code].rounded;
    return current;
}

namespace {
// These state rules are appended after the base rule of each signal button. The STYLE_
// placeholders stay in the text until the caller resolves them.
QString CommonButtonStates() {
    return QStringLiteral(
        "QPushButton:disabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
        "#STYLE_BACKGROUND+4, stop:1 #STYLE_BACKGROUND+5); border: 1px solid qlineargradient(x1:0, "
        "y1:0, x2:0, y2:1, stop:0 #STYLE_BORDERCOLOR+1, stop:1 #STYLE_BORDERCOLOR+3); color: "
        "#STYLE_TEXTCOLOR-4; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
        "#STYLE_MAINCOLOR, stop:1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; }"
        "QPushButton:hover:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
        "#STYLE_MAINCOLOR+1, stop:1 #STYLE_MAINCOLOR+3); }"
        "QPushButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
        "#STYLE_MAINCOLOR, stop:1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; }"
        "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
        "#STYLE_MAINCOLOR-2, stop:1 #STYLE_MAINCOLOR-1); border: 1px solid qlineargradient(x1:0, "
        "y1:0, x2:0, y2:1, stop:0 #STYLE_BORDERCOLOR+1, stop:1 #STYLE_BORDERCOLOR+3); }");
}

// %1 and %2 are the top and bottom gradient stops. The result still holds placeholders, so it must
// pass through ReplaceStylePlaceholders before use.
QString SignalButton(const char* top, const char* bottom) {
    return QStringLiteral(
               "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
               "stop:1 %2); border: 1px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
               "#1f1f1f, stop:1 #3f3f3f); border-radius: STYLE_BORDERRADIUS-1; color: "
               "#STYLE_TEXTCOLOR+1; }")
               .arg(QLatin1String(top), QLatin1String(bottom)) +
           CommonButtonStates();
}
}  // namespace

void CStyle::SetGreenButtonStyle(QPushButton* button) const {
    if (button) button->setStyleSheet(ReplaceStylePlaceholders(SignalButton("#6f8f6f", "#5f7f5f")));
}

void CStyle::SetRedButtonStyle(QPushButton* button) const {
    if (button) button->setStyleSheet(ReplaceStylePlaceholders(SignalButton("#8f6f6f", "#7f5f5f")));
}

void CStyle::SetColouredButtonStyle(QPushButton* button, int cr, int cg, int cb, int hr, int hg,
                                    int hb, int hcr, int hcg, int hcb, int nr, int ng,
                                    int nb) const {
    if (!button) return;
    auto rgb = [](int r, int g, int b) {
        return QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b);
    };
    // The arg order fills %1..%4 with normal, hover, hover-checked and checked. This differs from
    // the parameter order, which starts with checked.
    const QString sheet =
        QStringLiteral(
            "QPushButton { background: %1; border: 1px solid qlineargradient(x1:0, y1:0, x2:0, "
            "y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+3); border-radius: "
            "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }"
            "QPushButton:hover { background: %2; border: 1px solid #STYLE_MAINCOLOR+1; }"
            "QPushButton:hover:checked { background: %3; border: 1px solid #STYLE_MAINCOLOR+1; }"
            "QPushButton:checked { background: %4; border: 1px solid #STYLE_MAINCOLOR; }"
            "QPushButton:disabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
            "#STYLE_BACKGROUND+4, stop:1 #STYLE_BACKGROUND+5); border: 1px solid "
            "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+4, stop:1 "
            "#STYLE_BACKGROUND+5); color: #STYLE_TEXTCOLOR-4; }"
            "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
            "#STYLE_MAINCOLOR-2, stop:1 #STYLE_MAINCOLOR-1); border: 1px solid "
            "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR-2, stop:1 "
            "#STYLE_MAINCOLOR-1); }")
            .arg(rgb(nr, ng, nb), rgb(hr, hg, hb), rgb(hcr, hcg, hcb), rgb(cr, cg, cb));
    button->setStyleSheet(ReplaceStylePlaceholders(sheet));
}

unsigned CStyle::DotsPerMeter(int dotsPerInch) {
    // 0.0254f is widened from single precision, so the divisor is slightly below 0.0254. For
    // example, 300 dpi gives about 11811.02, truncated to 11811. Values of zero or less give 0,
    // and very large values are clamped to the unsigned maximum.
    const double value = double(dotsPerInch) / double(0.0254f);
    if (!(value > 0.0)) return 0;
    if (value >= 4294967295.0) return 4294967295u;
    return unsigned(value);
}

void CStyle::SetBitmapDPI(FIBITMAP* bitmap, int dotsPerInch) {
    if (!bitmap) return;
    const unsigned dpm = DotsPerMeter(dotsPerInch);
    FreeImage_SetDotsPerMeterX(bitmap, dpm);
    FreeImage_SetDotsPerMeterY(bitmap, dpm);
}

const CStyle& ActiveStyle() {
    // A default-constructed style (code 2) answers until a pointer is set, and again after
    // SetActiveStyle(nullptr).
    static const CStyle kDefault;
    const CStyle* style = g_activeStyle.load();
    return style ? *style : kDefault;
}

void SetActiveStyle(const CStyle* style) { g_activeStyle.store(style); }
