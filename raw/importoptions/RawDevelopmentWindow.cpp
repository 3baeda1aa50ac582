/*
 * Builds the RAW import options dialog and keeps its controls in step with SImportOptionsState:
 * State reads every control into the state, ApplyState writes it back, and the RawImport functions
 * turn it into rawdev.ini and the loaders' record. Construction builds the controls, applies
 * defaults, then reads rawdev.ini over them. Every close passes through done, which queues the
 * file write, pushes the MTB size and hands on the de-ghost values. Several groups are built
 * hidden yet still join State, ApplyState and the file. Preset list, spin box and strip all end in
 * UpdateWhiteBalanceStrip, which sets the temperature.
 */
#include "raw/importoptions/RawDevelopmentWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "app/MainWindowServices.h"
#include "app/SettingsWriter.h"
#include "app/Style.h"
#include "app/WidgetIcons.h"
#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/imaging/View.h"
#include "raw/importoptions/ImportOptionsIcons.h"
#include "raw/importoptions/WhiteBalancePicker.h"

using RawImport::SImportOptionsState;

namespace {

// The most recently constructed window; only that window's destructor clears it, so Instance
// returns null once it is gone.
ZyrRAWDevelopmentWindow* g_pRawDevelopmentWindow = nullptr;

// The strip spans 1000 K to 16500 K and is rendered at 100 x 30 pixels, then stretched into the
// 260 x 30 label by setScaledContents.
constexpr float kStripStart = 1000.0f;
constexpr float kStripEnd = 16500.0f;
constexpr int kStripWidth = 100;
constexpr int kStripHeight = 30;

// One row of the white balance list; a kelvin of -1 marks the automatic row.
struct SPreset {
    const char* text;
    int kelvin;
};
// Marked for translation only; tr translates each text when the list is built. Row order follows
// this table, with the automatic row as row 0, so 14 presets plus the hidden row give 15 rows.
constexpr SPreset kPresets[] = {
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "automatisch"), -1},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Kerzenschein"), 1500},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Glühbirne 60 Watt"), 2680},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Glühbirne 100 Watt"), 2800},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Glühbirne 200 Watt"), 3000},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Halogenlampe"), 3200},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Leuchtstofflampe"), 4000},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Morgen-/Abendsonne"), 5000},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Vor-/Nachmittagssonne"), 5500},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Mittagssonne"), 5700},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "bedeckter Himmel"), 7000},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Nebel"), 8000},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Blauer Himmel (Schatten)"), 9000},
    {QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "nördliches Himmelslicht"), 15000},
};

// The 24 entries match the stored colour space index, which the reader limits to 0..23.
const char* const kColorspaces[24] = {
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace sRGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Adobe RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace ProPhoto RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Apple RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Best RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Wide Gamut RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Colormatch RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace NTSC RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Beta RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Bruce RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace CIE RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Don RGB 4"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace ECI RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Ekta Space PS5"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace SMPTE-C RGB"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace sRGB-D65"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Adobe RGB-D65"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Apple RGB-D65"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace Bruce RGB-D65"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace PAL/SECAM RGB-D65"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace SMPTE-C RGB-D65"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace NTSC RGB-C"),
    QT_TRANSLATE_NOOP("ZyrRAWDevelopmentWindow", "Colorspace CIE RGB-E"),
};

// %1 is the text colour; the #STYLE_ placeholders are filled by the active style before use. The
// zero-sized up and down buttons hide the arrows.
const char* const kSpinStyle =
    "QSpinBox { color: %1; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); }";

}  // namespace

ZyrRAWDevelopmentWindow* ZyrRAWDevelopmentWindow::Instance() { return g_pRawDevelopmentWindow; }

ZyrRAWDevelopmentWindow::ZyrRAWDevelopmentWindow(QWidget* parent, const QString& perUserFolder)
    : ZyrInfoDialog(parent), m_strFolder(perUserFolder.isEmpty() ? QDir::homePath() + "/Quietra/" : perUserFolder) {
    setWindowIcon(ImportOptionsIcon("rawdevelopment"));
    setWindowTitle(tr("RAW-Entwicklung quietra"));
    // The window takes its layout's size, so hidden groups take no room.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
    BuildControls();
    // Defaults come first, so any key rawdev.ini lacks keeps its default once ReadSettings runs;
    // this also selects the automatic white balance row and draws the strip.
    defaultClicked();
    adjustSize();
    // Set only after the controls exist, so Instance never hands out a window without them.
    g_pRawDevelopmentWindow = this;
    m_pConfirmButton->setFocus();
    CreateInfoButton();
    ReadSettings("rawdev");
}

// Another window may have replaced the pointer since; only the current one clears it.
ZyrRAWDevelopmentWindow::~ZyrRAWDevelopmentWindow() {
    if (g_pRawDevelopmentWindow == this) g_pRawDevelopmentWindow = nullptr;
}

QString ZyrRAWDevelopmentWindow::Tip(const char* key) const {
    // The key is translated first, so the tooltip shows the translation wrapped in a heading.
    return "<H4><p>" + tr(key) + "</p></H4><p></p>";
}

void ZyrRAWDevelopmentWindow::BuildControls() {
    // A width of 0 or less leaves the box's width free.
    auto group = [this](const char* title, const char* tip, bool checkable, int width) {
        auto* box = new QGroupBox(tr(title));
        box->setToolTip(Tip(tip));
        box->setCheckable(checkable);
        if (width > 0) box->setFixedWidth(width);
        return box;
    };
    auto check = [this](const char* text, const char* tip) {
        auto* box = new QCheckBox(tr(text));
        box->setToolTip(Tip(tip));
        return box;
    };
    // Checkable, so the type and quality buttons keep a checked state that their slots make
    // exclusive by hand; a height of 0 or less leaves the height free.
    auto toggleButton = [this](const QString& text, const char* tip, int height) {
        auto* button = new QPushButton(text);
        button->setCheckable(true);
        button->setToolTip(Tip(tip));
        if (height > 0) button->setFixedHeight(height);
        return button;
    };
    // Items are translated as they are added; the index of an item, not its text, is what the
    // state stores.
    auto combo = [this](std::initializer_list<const char*> items, const char* tip) {
        auto* box = new GUI::CComboBox();
        for (const char* item : items) box->addItem(tr(item));
        box->setToolTip(Tip(tip));
        return box;
    };
    // A slider over lo..hi whose caption, end labels and tooltip are translated; unit is passed as
    // it is.
    auto slider = [this](const char* caption, const char* left, const char* right, const char* unit, int lo, int hi,
                         const char* tip) {
        auto* s = new ZyrSlider(nullptr, tr(caption), tr(left), tr(right), unit, lo, hi, 1, 1, true,
                                "stop:0 #2f2f2f, stop:1 #dfdfdf", false);
        s->setToolTip(Tip(tip));
        return s;
    };

    auto* content = new QVBoxLayout();
    // Index 0 puts the content first in the main layout.
    m_pMainLayout->insertLayout(0, content);

    // Image type (kept, not shown).
    m_pImageTypeGroupBox = group("ImageType", "Tooltip Groupbox ImageType", false, 606);
    auto* typeLayout = new QHBoxLayout(m_pImageTypeGroupBox);
    static const char* const kTypeIcons[9] = {"ImageType_01_Landschaft", "ImageType_02_Architektur",
                                              "ImageType_03_Nachtaufnahme", "ImageType_04_Portrait",
                                              "ImageType_05_Gewoelbe", "ImageType_06_Innenraum",
                                              "ImageType_07_Botanik", "ImageType_08_Gewaesser",
                                              "ImageType_09_Makroaufnahme"};
    static const char* const kTypeTips[9] = {
        "Tooltip ImageType Landschaft", "Tooltip ImageType Architektur", "Tooltip ImageType Nachtaufnahme",
        "Tooltip ImageType Portrait",   "Tooltip ImageType alteGewölbe", "Tooltip ImageType Innenaufnahmen",
        "Tooltip ImageType Botanik",    "Tooltip ImageType Gewaesser",   "Tooltip ImageType Makroaufnahme"};
    for (int i = 0; i < 9; ++i) {
        // No text; each button shows an icon instead.
        m_pTypButton[i] = toggleButton(QString(), kTypeTips[i], 0);
        // The object names follow the stored keys Typ1Button..Typ9Button.
        m_pTypButton[i]->setObjectName(QString("Typ%1Button").arg(i + 1));
        m_pTypButton[i]->setIcon(ThemeIcon(kTypeIcons[i]));
        m_pTypButton[i]->setFixedSize(60, 34);
        typeLayout->addWidget(m_pTypButton[i]);
        // All nine share one slot, which unchecks every button but the sender.
        connect(m_pTypButton[i], &QPushButton::clicked, this, &ZyrRAWDevelopmentWindow::imageTypeClicked);
    }
    auto* top = new QHBoxLayout();
    top->addWidget(m_pImageTypeGroupBox, 0, Qt::AlignLeft);
    content->addLayout(top);

    // Scaling (kept, not shown).
    m_pScaleGroupBox = group("Skalierung", "RAW Skalierung Groupbox", false, 300);
    auto* scaleLayout = new QHBoxLayout(m_pScaleGroupBox);
    m_pScaleSpinBox = new QDoubleSpinBox();
    m_pScaleSpinBox->setFixedSize(80, 24);
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Range and whole-number steps match the reader, which clamps the stored scale to 10..900.
    m_pScaleSpinBox->setRange(10, 900);
    m_pScaleSpinBox->setSingleStep(10);
    m_pScaleSpinBox->setDecimals(0);
    m_pScaleSpinBox->setSuffix(" %");
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setToolTip(Tip("RAW Skalierung Spinbox"));
    // Six methods, so the stored scale method index is limited to 0..5.
    m_pScaleComboBox = combo({"1st order BSpline", "bilinear", "cubic bspline", "cubic", "O-Spline", "sinc filter"},
                             "RAW Skalierung Methode");
    m_pScaleComboBox->setFixedSize(175, 24);
    m_pScaleComboBox->setMaxVisibleItems(6);
    scaleLayout->addWidget(m_pScaleSpinBox);
    scaleLayout->addWidget(m_pScaleComboBox);

    // White balance: presets, temperature, strip.
    m_pWhiteBalanceGroupBox = group("Weißabgleich", "RAW WhiteBalance Groupbox", true, 300);
    auto* wbLayout = new QVBoxLayout(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget = new QListWidget();
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(Tip("RAW WhiteBalance Listbox"));
    // Each row keeps its temperature under Qt::UserRole. Preset rows are tinted with that
    // temperature's colour, its 0..1 components scaled to 0..255 at alpha 64; the automatic row
    // (-1) stays plain.
    auto createItem = [this](const QString& text, int kelvin) {
        auto* item = new QListWidgetItem(text, m_pWhiteBalanceListWidget);
        item->setData(Qt::UserRole, kelvin);
        if (kelvin >= 0) {
            float r = 0, g = 0, b = 0;
            MP_ColorTemperatureToRGB(float(kelvin), &r, &g, &b);
            item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
        }
        return item;
    };
    for (const SPreset& preset : kPresets) createItem(tr(preset.text), preset.kelvin);
    // A hidden last row stands for a custom temperature from the spin box or the strip: selecting
    // it clears the preset highlight, and whiteBalanceSelected(int) ignores it.
    createItem("###invisible###", 0)->setHidden(true);
    wbLayout->addWidget(m_pWhiteBalanceListWidget);
    auto* stripArea = new QWidget();
    stripArea->setStyleSheet("background-color: transparent;");
    stripArea->setFixedHeight(75);
    auto* grid = new QGridLayout(stripArea);
    auto* lowLabel = new QLabel(QString("%1K").arg(1000));
    auto* highLabel = new QLabel(QString("%1K").arg(16500));
    auto* tempLabel = new QLabel(tr("Farbtemperatur"));
    tempLabel->setMinimumWidth(100);
    m_pWhiteBalanceSpinBox = new ZyrWhiteBalanceSpinBox();
    m_pWhiteBalanceSpinBox->setFixedWidth(40);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Same range as the strip, so a typed value always maps onto it.
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pWhiteBalanceSpinBox->setToolTip(Tip("RAW WhiteBalance Temperatur Slider"));
    m_pWhiteBalanceLabel = new ZyrWhiteBalanceLabel();
    m_pWhiteBalanceLabel->setScaledContents(true);
    m_pWhiteBalanceLabel->setFixedSize(260, 30);
    m_pWhiteBalanceLabel->setStyleSheet("QLabel { border-style: solid; border-width: 2px; border-color: black; }");
    grid->addWidget(lowLabel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(tempLabel, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2);
    grid->addWidget(highLabel, 0, 3, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
    wbLayout->addWidget(stripArea);
    // qOverload picks the row overload; the strip below connects the float one.
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&ZyrRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &ZyrRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &ZyrWhiteBalanceLabel::valueSelected, this,
            qOverload<float>(&ZyrRAWDevelopmentWindow::whiteBalanceSelected));
    // Focusing or changing the spin box turns its text black, which makes a transparent automatic
    // value visible.
    connect(m_pWhiteBalanceSpinBox, &ZyrWhiteBalanceSpinBox::gotFocus, this,
            &ZyrRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &ZyrRAWDevelopmentWindow::whiteBalanceSpinboxChanged);

    // Colour space.
    m_pColorspaceGroupBox = group("Farbraum", "RAW Farbraum Groupbox", true, 300);
    auto* csLayout = new QVBoxLayout(m_pColorspaceGroupBox);
    m_pColorspaceComboBox = new GUI::CComboBox();
    // Filled from the 24-entry table; 24 visible items show the whole list without scrolling.
    for (const char* item : kColorspaces) m_pColorspaceComboBox->addItem(tr(item));
    m_pColorspaceComboBox->setFixedWidth(280);
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    m_pColorspaceComboBox->setToolTip(Tip("RAW Farbraum"));
    csLayout->addWidget(m_pColorspaceComboBox);

    // RAW options.
    m_pRAWOptionsGroupBox = group("RAW-Optionen", "RAW Optionen Groupbox", false, 300);
    auto* rawLayout = new QVBoxLayout(m_pRAWOptionsGroupBox);
    rawLayout->setSpacing(4);
    m_pRAWNormalizeCheckBox = check("automatische Farb-Normalisierung", "tooltip RAW auto-Normalize ");
    m_pRAWjpgprvlumCheckBox = check("Kameradislay Anpassung", "tooltip RAW ajpgprvlum");
    m_pRAWOptimizeCheckBox = check("automatische Optimieren", "tooltip RAW auto-Optimize ");
    m_pOrientationCheckBox = check("automatische Drehung", "RAW Exif Orientation Automatic Rotate");
    for (QCheckBox* box : {m_pRAWNormalizeCheckBox, m_pRAWjpgprvlumCheckBox, m_pRAWOptimizeCheckBox,
                           m_pOrientationCheckBox})
        rawLayout->addWidget(box);

    // Noise reduction (kept, not shown); its quality buttons belong to no layout.
    m_pDenoiseGroupBox = group("Entrauschen", "RAW DeNoise Groupbox", true, 300);
    auto* dnLayout = new QVBoxLayout(m_pDenoiseGroupBox);
    static const char* const kDenoiseTexts[3] = {"Qualität normal", "Qualität hoch", "Qualität ultra"};
    static const char* const kDenoiseTips[3] = {"Tooltip DeNoise Quality normal", "Tooltip DeNoise Quality hoch",
                                                "Tooltip DeNoise Quality ultra"};
    for (int i = 0; i < 3; ++i) {
        m_pDenoiseQualityButton[i] = toggleButton(tr(kDenoiseTexts[i]), kDenoiseTips[i], 22);
        // Parented to the group box so they are destroyed with it, though they sit in no layout.
        m_pDenoiseQualityButton[i]->setParent(m_pDenoiseGroupBox);
        connect(m_pDenoiseQualityButton[i], &QPushButton::clicked, this,
                &ZyrRAWDevelopmentWindow::denoiseQualityClicked);
    }
    m_pDenoiseSlider = slider("Schärfe", "weich", "scharf", "%", 1, 100, "RAW DeNoise Slider Schärfe");
    // The same 25 as the state's default; defaultClicked resets the slider to it.
    m_pDenoiseSlider->setDefaultValue(25);
    m_pDenoiseDarkCheckBox = check("dunkle Bilder stärker entrauschen", "RAW DeNoise dunklere Bilder");
    m_pDenoiseHotPixelCheckBox = check("Hotpixel korrigieren", "RAW DeNoise HotPixel");
    dnLayout->addWidget(m_pDenoiseSlider);
    dnLayout->addWidget(m_pDenoiseDarkCheckBox);
    dnLayout->addWidget(m_pDenoiseHotPixelCheckBox);

    // Exposure optimisation (kept, not shown).
    m_pOptimizeGroupBox = group("Optimierung der Belichtung", "RAW Optimize Groupbox", true, 300);
    auto* opLayout = new QVBoxLayout(m_pOptimizeGroupBox);
    m_pOptimizeExposureCheckBox = check("Belichtung optimieren", "RAW Optimize Belichtung optimieren");
    m_pOptimizeDarkGreyCheckBox = check("dunkle Bereiche farblich optimieren", "RAW Optimize Darkgrey");
    m_pOptimizeLightsCheckBox = check("Details in Lichtern extrahieren", "RAW Optimize Lights");
    m_pOptimizeUseSensorDataCheckBox = check("original Sensordaten verwenden (RAW)", "RAW Optimize SensorData");
    for (QCheckBox* box : {m_pOptimizeExposureCheckBox, m_pOptimizeDarkGreyCheckBox, m_pOptimizeLightsCheckBox,
                           m_pOptimizeUseSensorDataCheckBox})
        opLayout->addWidget(box);

    // Alignment.
    m_pAlignmentGroupBox = group("Ausrichtung", "RAW Alignment Groupbox", true, 300);
    auto* alLayout = new QVBoxLayout(m_pAlignmentGroupBox);
    static const char* const kAlignTexts[5] = {"Qualität schnell", "Qualität normal", "Qualität hoch",
                                               "Qualität ultra", "Qualität ultra PLUS"};
    static const char* const kAlignTips[5] = {"Tooltip Align Quality low", "Tooltip Align Quality normal",
                                              "Tooltip Align Quality high", "Tooltip Align Quality Ultra",
                                              "Tooltip Align Quality Ultra plus"};
    auto* qualityRow = new QHBoxLayout();
    for (int i = 0; i < 5; ++i) {
        m_pAlignmentQualityButton[i] = toggleButton(tr(kAlignTexts[i]), kAlignTips[i], 22);
        qualityRow->addWidget(m_pAlignmentQualityButton[i]);
        connect(m_pAlignmentQualityButton[i], &QPushButton::clicked, this,
                &ZyrRAWDevelopmentWindow::alignQualityClicked);
    }
    alLayout->addLayout(qualityRow);
    auto* mtbRow = new QHBoxLayout();
    // Three entries, index 0..2, for MTB sizes 2, 4 and 6.
    m_pAlignmentMTBsizeComboBox = combo({"MTB Size 2", "MTB Size 4", "MTB Size 6"}, "RAW tooltip Ausrichtung MTBsize");
    mtbRow->addWidget(new QLabel(tr("Detail-Typ:")));
    mtbRow->addWidget(m_pAlignmentMTBsizeComboBox, 1);
    alLayout->addLayout(mtbRow);
    alLayout->addSpacing(8);
    m_pAlignmentAutoCropCheckBox = check("automatischer Beschnitt ausgerichteter Bilder", "RAW automatischer Beschnitt");
    alLayout->addWidget(m_pAlignmentAutoCropCheckBox);
    auto* interpolationRow = new QHBoxLayout();
    // Seven entries, index 0..6; the state's default 6 is the last.
    m_pAlignmentReduceArtifactsComboBox =
        combo({"Interpolation keine", "Interpolation linear", "Interpolation quadratisch", "Interpolation kubisch",
               "Interpolation S-Kurve", "Interpolation S-Kurve quadratisch", "Interpolation S-Kurve kubisch"},
              "RAW tooltip Ausrichtungsartefakte reduzieren");
    interpolationRow->addWidget(new QLabel(tr("Interpolation:")));
    interpolationRow->addWidget(m_pAlignmentReduceArtifactsComboBox, 1);
    alLayout->addLayout(interpolationRow);
    alLayout->addSpacing(5);
    // This order matches the correction fields in State and ApplyState: displacement, rotation,
    // zoom, detail, micro details.
    m_pCorrection = {check("Verschiebung korrigieren", "RAW Align Verschiebung"),
                     check("Kamerarotation korrigieren", "RAW Align Rotate"),
                     check("Kamerazoom korrigieren", "RAW Align Zoom"),
                     check("Bewegung/ Scherung/ Drehung korrigieren", "RAW Align Ghosting/Details"),
                     check("Mikrodetails korrigieren", "RAW Align Mikrodetails")};
    for (QCheckBox* box : m_pCorrection) {
        alLayout->addWidget(box);
        // toggled fires on setChecked too, so ApplyState also keeps the genetic checkbox's enabled
        // state in step.
        connect(box, &QCheckBox::toggled, this, &ZyrRAWDevelopmentWindow::alignmentAlgorithmSelected);
    }
    m_pAlignmentAccuracySlider =
        slider("Genauigkeit", "gering", "hoch", "%", 1, 100, "RAW Align Genauigkeit Slider");
    m_pAlignmentSearchRadiusSlider =
        slider("Suchradius", "gering", "hoch", "px", 0, 100, "RAW Align Suchradius Slider");
    m_pAlignmentAccuracySlider->setDefaultValueRel(0.5f);
    m_pAlignmentSearchRadiusSlider->setDefaultValueRel(0.5f);
    alLayout->addWidget(m_pAlignmentAccuracySlider);
    alLayout->addWidget(m_pAlignmentSearchRadiusSlider);
    alLayout->addSpacing(5);
    m_pAlignmentAlignGeneticCheckBox = check("genetischen Algorithmus verwenden", "RAW genetischer Algorithmus");
    alLayout->addWidget(m_pAlignmentAlignGeneticCheckBox);

    // De-ghosting (kept, not shown).
    m_pDeGhostGroupBox = group("Geisterbildkorrektur", "RAW DeGhost Groupbox", true, 300);
    auto* dgLayout = new QVBoxLayout(m_pDeGhostGroupBox);
    auto* localRow = new QHBoxLayout();
    m_pDeGhostLocalCheckBox = check("use local MTB", "tooltip use local MTB");
    m_pDeGhostLocalComboBox = combo({"Landschaft/Himmel", "Straßen/Gebäude", "Menschen/Tiere", "Sportwagen/Feuer"},
                                    "LocalMTB Method");
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    localRow->addWidget(m_pDeGhostLocalComboBox);
    dgLayout->addLayout(localRow);
    // Blend covers 0..200 and sharpness 1..100; both are stored as relative positions in 0..1.
    m_pDeGhostBlendSlider = slider("Intensität", "schwach", "stark", "%", 0, 200, "RAW DeGhost Slider Intensität");
    m_pDeGhostSlider = slider("Schärfe", "weich", "scharf", "%", 1, 100, "RAW DeGhost Slider Schärfe");
    m_pDeGhostBlendSlider->setDefaultValueRel(0.5f);
    m_pDeGhostSlider->setDefaultValueRel(0.5f);
    m_pDeGhostPanoramaCheckBox = check("panorama checkbox", "tooltip panorama checkbox");
    dgLayout->addWidget(m_pDeGhostBlendSlider);
    dgLayout->addWidget(m_pDeGhostSlider);
    dgLayout->addWidget(m_pDeGhostPanoramaCheckBox);
    // clicked fires only on user action; ApplyState and UpdateDeGhostFromOperatorDock apply the
    // local-method rule themselves.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &ZyrRAWDevelopmentWindow::deGhostLocalClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &ZyrRAWDevelopmentWindow::deGhostLocalClicked);

    // Middle row: scaling and white balance left, the other groups right.
    auto* middle = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    left->addWidget(m_pScaleGroupBox);
    left->addWidget(m_pWhiteBalanceGroupBox);
    left->addStretch(1);
    auto* right = new QVBoxLayout();
    for (QGroupBox* box : {m_pColorspaceGroupBox, m_pRAWOptionsGroupBox, m_pDenoiseGroupBox, m_pOptimizeGroupBox,
                           m_pAlignmentGroupBox, m_pDeGhostGroupBox})
        right->addWidget(box);
    right->addStretch(1);
    middle->addStretch(1);
    middle->addLayout(left);
    middle->addLayout(right);
    middle->addStretch(1);
    content->addLayout(middle);

    // Bottom row.
    auto* bottom = new QHBoxLayout();
    m_pDefaultButton = new QPushButton(ThemeIcon("SetDefault"), QString());
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(Tip("RAW auf Standardwerte zurücksetzen"));
    m_pShowAgainCheckBox = check("Fenster immer anzeigen", "Tooltip Fenster immer anzeigen");
    // The confirm icon is drawn in code when the icon set lacks "Continue".
    m_pConfirmButton = new QPushButton(ImportOptionsIcon("Continue"), QString());
    m_pConfirmButton->setIconSize(QSize(22, 22));
    m_pConfirmButton->setFixedSize(34, 34);
    m_pConfirmButton->setToolTip(Tip("RAW Bestätigen"));
    ActiveStyle().SetGreenButtonStyle(m_pConfirmButton);
    bottom->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addStretch(1);
    bottom->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignCenter);
    bottom->addStretch(1);
    bottom->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    content->addLayout(bottom);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &ZyrRAWDevelopmentWindow::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &ZyrRAWDevelopmentWindow::confirmClicked);

    // Kept and read, never shown.
    m_pImageTypeGroupBox->hide();
    m_pScaleGroupBox->hide();
    m_pDenoiseGroupBox->hide();
    m_pOptimizeGroupBox->hide();
    m_pDeGhostGroupBox->hide();
    m_pAlignmentQualityButton[4]->hide();
    for (QCheckBox* box : m_pCorrection) box->hide();
    m_pAlignmentAutoCropCheckBox->hide();
    m_pAlignmentAccuracySlider->hide();
    m_pAlignmentSearchRadiusSlider->hide();
    m_pAlignmentAlignGeneticCheckBox->hide();
}

// ---- State ----------------------------------------------------------------------------------

SImportOptionsState ZyrRAWDevelopmentWindow::State() const {
    // Starts from defaults, but every stored field and the three unstored ones are then read from
    // the controls.
    SImportOptionsState s;
    for (int i = 0; i < 9; ++i) s.imageType[i] = m_pTypButton[i]->isChecked();
    s.colorspaceGroup = m_pColorspaceGroupBox->isChecked();
    s.colorspaceIndex = m_pColorspaceComboBox->currentIndex();
    s.orientation = m_pOrientationCheckBox->isChecked();
    s.cameraDisplay = m_pRAWjpgprvlumCheckBox->isChecked();
    s.rawOptimize = m_pRAWOptimizeCheckBox->isChecked();
    s.rawNormalize = m_pRAWNormalizeCheckBox->isChecked();
    s.scalePercent = m_pScaleSpinBox->value();
    s.scaleMethod = m_pScaleComboBox->currentIndex();
    s.whiteBalanceGroup = m_pWhiteBalanceGroupBox->isChecked();
    s.denoiseGroup = m_pDenoiseGroupBox->isChecked();
    for (int i = 0; i < 3; ++i) s.denoiseQuality[i] = m_pDenoiseQualityButton[i]->isChecked();
    // Sliders are read as relative positions in 0..1, the form rawdev.ini stores and the reader
    // clamps to.
    s.denoiseSlider = m_pDenoiseSlider->valueRel();
    s.denoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    s.denoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    s.optimizeGroup = m_pOptimizeGroupBox->isChecked();
    s.optimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    s.optimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    s.optimizeLights = m_pOptimizeLightsCheckBox->isChecked();
    s.optimizeUseSensorData = m_pOptimizeUseSensorDataCheckBox->isChecked();
    s.alignmentGroup = m_pAlignmentGroupBox->isChecked();
    for (int i = 0; i < 5; ++i) s.alignQuality[i] = m_pAlignmentQualityButton[i]->isChecked();
    s.mtbIndex = m_pAlignmentMTBsizeComboBox->currentIndex();
    s.alignAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    s.alignInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    s.alignDisplacement = m_pCorrection[0]->isChecked();
    s.alignRotate = m_pCorrection[1]->isChecked();
    s.alignZoom = m_pCorrection[2]->isChecked();
    s.alignDetail = m_pCorrection[3]->isChecked();
    s.alignMicroDetails = m_pCorrection[4]->isChecked();
    s.alignGenetic = m_pAlignmentAlignGeneticCheckBox->isChecked();
    s.deGhost.groupChecked = m_pDeGhostGroupBox->isChecked();
    s.deGhost.localMtb = m_pDeGhostLocalCheckBox->isChecked();
    s.deGhost.localMethod = m_pDeGhostLocalComboBox->currentIndex();
    s.deGhost.blend = m_pDeGhostBlendSlider->valueRel();
    s.deGhost.strength = m_pDeGhostSlider->valueRel();
    s.deGhost.panorama = m_pDeGhostPanoramaCheckBox->isChecked();
    s.showAgain = m_pShowAgainCheckBox->isChecked();
    s.alignAccuracy = m_pAlignmentAccuracySlider->valueRel();
    s.alignSearchRadius = m_pAlignmentSearchRadiusSlider->valueRel();
    // The temperature is the value the strip drawing last returned, not the spin box's number.
    s.whiteBalanceKelvin = m_fWhiteBalance;
    return s;
}

// Writes every stored field and the two unstored slider positions to the controls; the white
// balance list, spin box and temperature stay as they are.
void ZyrRAWDevelopmentWindow::ApplyState(const SImportOptionsState& s) {
    for (int i = 0; i < 9; ++i) m_pTypButton[i]->setChecked(s.imageType[i]);
    m_pColorspaceGroupBox->setChecked(s.colorspaceGroup);
    m_pColorspaceComboBox->setCurrentIndex(s.colorspaceIndex);
    m_pOrientationCheckBox->setChecked(s.orientation);
    m_pRAWjpgprvlumCheckBox->setChecked(s.cameraDisplay);
    m_pRAWOptimizeCheckBox->setChecked(s.rawOptimize);
    m_pRAWNormalizeCheckBox->setChecked(s.rawNormalize);
    // The spin box's own range keeps the value within 10..900 as well.
    m_pScaleSpinBox->setValue(s.scalePercent);
    m_pScaleComboBox->setCurrentIndex(s.scaleMethod);
    m_pWhiteBalanceGroupBox->setChecked(s.whiteBalanceGroup);
    m_pDenoiseGroupBox->setChecked(s.denoiseGroup);
    for (int i = 0; i < 3; ++i) m_pDenoiseQualityButton[i]->setChecked(s.denoiseQuality[i]);
    m_pDenoiseSlider->setValueRel(s.denoiseSlider);
    m_pDenoiseDarkCheckBox->setChecked(s.denoiseDark);
    m_pDenoiseHotPixelCheckBox->setChecked(s.denoiseHotPixel);
    m_pOptimizeGroupBox->setChecked(s.optimizeGroup);
    m_pOptimizeExposureCheckBox->setChecked(s.optimizeExposure);
    m_pOptimizeDarkGreyCheckBox->setChecked(s.optimizeDarkGrey);
    m_pOptimizeLightsCheckBox->setChecked(s.optimizeLights);
    m_pOptimizeUseSensorDataCheckBox->setChecked(s.optimizeUseSensorData);
    m_pAlignmentGroupBox->setChecked(s.alignmentGroup);
    for (int i = 0; i < 5; ++i) m_pAlignmentQualityButton[i]->setChecked(s.alignQuality[i]);
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(s.mtbIndex);
    m_pAlignmentAutoCropCheckBox->setChecked(s.alignAutoCrop);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(s.alignInterpolation);
    const bool boxes[5] = {s.alignDisplacement, s.alignRotate, s.alignZoom, s.alignDetail, s.alignMicroDetails};
    // setChecked emits toggled, so alignmentAlgorithmSelected updates the genetic checkbox here.
    for (int i = 0; i < 5; ++i) m_pCorrection[i]->setChecked(boxes[i]);
    m_pAlignmentAlignGeneticCheckBox->setChecked(s.alignGenetic);
    m_pDeGhostGroupBox->setChecked(s.deGhost.groupChecked);
    m_pDeGhostLocalCheckBox->setChecked(s.deGhost.localMtb);
    m_pDeGhostLocalComboBox->setCurrentIndex(s.deGhost.localMethod);
    m_pDeGhostBlendSlider->setValueRel(s.deGhost.blend);
    m_pDeGhostSlider->setValueRel(s.deGhost.strength);
    m_pDeGhostPanoramaCheckBox->setChecked(s.deGhost.panorama);
    m_pShowAgainCheckBox->setChecked(s.showAgain);
    m_pAlignmentAccuracySlider->setValueRel(s.alignAccuracy);
    m_pAlignmentSearchRadiusSlider->setValueRel(s.alignSearchRadius);
    // setChecked does not emit clicked, so the local-method rule is applied by hand.
    ApplyLocalMethodRule();
}

// Built from the controls on each call, with the current temperature.
SRawImportOptions ZyrRAWDevelopmentWindow::ImportOptions() { return RawImport::ToRawImportOptions(State()); }

bool ZyrRAWDevelopmentWindow::IsShowAlwaysChecked() const { return m_pShowAgainCheckBox->isChecked(); }

void ZyrRAWDevelopmentWindow::SaveGroupStates() {
    // Seven slots for six groups: slot 2 always holds false and RestoreGroupStates does not read
    // it.
    m_groupStates = {m_pColorspaceGroupBox->isChecked(), m_pWhiteBalanceGroupBox->isChecked(), false,
                     m_pDenoiseGroupBox->isChecked(),    m_pOptimizeGroupBox->isChecked(),
                     m_pAlignmentGroupBox->isChecked(),  m_pDeGhostGroupBox->isChecked()};
}

// Unchecks all six checkable groups; RestoreGroupStates puts back what SaveGroupStates last took.
void ZyrRAWDevelopmentWindow::SwitchOffGroups() {
    for (QGroupBox* box : {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pDenoiseGroupBox, m_pOptimizeGroupBox,
                           m_pAlignmentGroupBox, m_pDeGhostGroupBox})
        box->setChecked(false);
}

void ZyrRAWDevelopmentWindow::RestoreGroupStates() {
    m_pColorspaceGroupBox->setChecked(m_groupStates[0]);
    m_pWhiteBalanceGroupBox->setChecked(m_groupStates[1]);
    m_pDenoiseGroupBox->setChecked(m_groupStates[3]);
    m_pOptimizeGroupBox->setChecked(m_groupStates[4]);
    m_pAlignmentGroupBox->setChecked(m_groupStates[5]);
    m_pDeGhostGroupBox->setChecked(m_groupStates[6]);
}

void ZyrRAWDevelopmentWindow::UpdateDeGhostFromOperatorDock(const RawImport::TDeghostValues& v) {
    m_pDeGhostGroupBox->setChecked(v.groupChecked);
    m_pDeGhostLocalCheckBox->setChecked(v.localMtb);
    // An index outside the list keeps the current method.
    if (v.localMethod >= 0 && v.localMethod < m_pDeGhostLocalComboBox->count())
        m_pDeGhostLocalComboBox->setCurrentIndex(v.localMethod);
    // Applied after both checks are set, so the list's enabled state follows the new values.
    ApplyLocalMethodRule();
    m_pDeGhostBlendSlider->setValueRel(v.blend);
    m_pDeGhostSlider->setValueRel(v.strength);
    m_pDeGhostPanoramaCheckBox->setChecked(v.panorama);
}

void ZyrRAWDevelopmentWindow::ApplyLocalMethodRule() {
    // The local-method list is usable only with both the de-ghost group and its local checkbox
    // checked.
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

// ---- rawdev.ini -----------------------------------------------------------------------------

QString ZyrRAWDevelopmentWindow::SettingsFile(const QString& baseName) const {
    return RawImport::SettingsPath(m_strFolder, baseName);
}

void ZyrRAWDevelopmentWindow::WriteSettings(const QString& baseName) {
    const SImportOptionsState s = State();
    // Written in the settings' writing thread (the sync to disk would stall this one); a failed
    // write keeps the controls and is reported there.
    const QString path = SettingsFile(baseName);
    // The lambda captures path and state by value, so later changes to the controls do not touch
    // the queued write.
    CSettingsWriter::Queue(path, [path, s] { return RawImport::WriteSettingsFile(path, s); });
    // The MTB size goes to the engine at once, not through the queue.
    RawImport::PushMtbSize(s);
}

void ZyrRAWDevelopmentWindow::ReadSettings(const QString& baseName) {
    // Starts from the controls, so keys absent from the file keep their current values.
    SImportOptionsState s = State();
    if (RawImport::ReadSettingsFile(SettingsFile(baseName), s)) ApplyState(s);
    // Pushed from the controls even when the file is missing, so the engine always matches the
    // list.
    RawImport::PushMtbSize(State());
    ApplyLocalMethodRule();
}

// Restores the defaults, queues them to rawdev.ini and hands the de-ghost values to the callback
// when one is set.
void ZyrRAWDevelopmentWindow::ResetToDefaults() {
    defaultClicked();
    WriteSettings("rawdev");
    if (takeDeGhostSettings) takeDeGhostSettings(DeghostValues());
}

// ---- Slots ----------------------------------------------------------------------------------

void ZyrRAWDevelopmentWindow::defaultClicked() {
    // The panorama flag is mirrored from the engine on show and pushed on confirm, so a reset
    // keeps it.
    SImportOptionsState defaults;
    defaults.deGhost.panorama = m_pDeGhostPanoramaCheckBox->isChecked();  // not a default
    ApplyState(defaults);
    // The sliders then go to their own defaults set in BuildControls, replacing the relative
    // values ApplyState just set.
    m_pDenoiseSlider->resetToDefault();
    m_pDeGhostBlendSlider->resetToDefault();
    m_pDeGhostSlider->resetToDefault();
    m_pAlignmentAccuracySlider->resetToDefault();
    m_pAlignmentSearchRadiusSlider->resetToDefault();
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // setCurrentRow emits nothing when row 0 is already current, so the strip and spin box are
    // updated by a direct call.
    whiteBalanceSelected(0);
    ApplyLocalMethodRule();
}

void ZyrRAWDevelopmentWindow::imageTypeClicked() {
    for (QPushButton* button : m_pTypButton)
        if (button != sender()) button->setChecked(false);
}

void ZyrRAWDevelopmentWindow::denoiseQualityClicked() {
    auto* clicked = qobject_cast<QPushButton*>(sender());
    for (QPushButton* button : m_pDenoiseQualityButton) button->setChecked(false);
    // Re-checking the clicked button keeps exactly one checked, even when the user clicks the one
    // already checked.
    if (clicked) clicked->setChecked(true);
}

void ZyrRAWDevelopmentWindow::alignQualityClicked() {
    auto* clicked = qobject_cast<QPushButton*>(sender());
    // A checkable button has already toggled when clicked fires, so isChecked means the fifth
    // button was just turned on.
    if (clicked && clicked == m_pAlignmentQualityButton[4] && clicked->isChecked()) {
        const QString title = tr("Achtung: Lange Berechnungszeit");
        const QString text = tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.");
        // The warn callback, when set, replaces the message box.
        if (warn) {
            warn(title, text);
        } else {
            ZyrMessageBox box(this, QMessageBox::Warning, title, text, QString(), tr("Ok"));
            box.setStyleSheet("QPushButton{min-width:80px; min-height: 20px}");
            box.exec();
        }
    }
    for (QPushButton* button : m_pAlignmentQualityButton) button->setChecked(false);
    // As with denoise, exactly one button stays checked.
    if (clicked) clicked->setChecked(true);
}

void ZyrRAWDevelopmentWindow::alignmentAlgorithmSelected() {
    // Genetic alignment is offered only while at least one correction is checked.
    const bool any = std::any_of(m_pCorrection.begin(), m_pCorrection.end(),
                                 [](QCheckBox* box) { return box->isChecked(); });
    m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

void ZyrRAWDevelopmentWindow::deGhostLocalClicked() { ApplyLocalMethodRule(); }

void ZyrRAWDevelopmentWindow::confirmClicked() {
    // The panorama flag goes to the engine here; showEvent reads it back on the next show.
    MP_UI_SetDeGhostPanorama(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    m_bConfirmed = true;
    if (takeDeGhostSettings) takeDeGhostSettings(DeghostValues());
    // Closing a visible dialog passes through done, which queues rawdev.ini and calls the de-ghost
    // callback once more.
    close();
}

void ZyrRAWDevelopmentWindow::showEvent(QShowEvent* event) {
    IMainWindowServices* services = MainWindowServices();
    // The main window's info text is saved here and restored in done.
    m_strSavedInfoText = services ? services->InfoText() : QString();
    // Reset on each show; only confirmClicked sets it.
    m_bConfirmed = false;
    if (services)
        services->SetInfoText(tr("ZyrRAWDevelopmentWindow quietra Topic") + tr("ZyrRAWDevelopmentWindow quietra") +
                              tr("ZyrRAWDevelopmentWindow Exif-Orientation"));
    // The checkbox mirrors the engine's value, 1 meaning on.
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetDeGhostPanorama() == 1);
    ZyrInfoDialog::showEvent(event);
}

// Every way of closing ends here: the info text is restored, then the settings are queued, the MTB
// size pushed, the de-ghost values handed on and closed emitted.
void ZyrRAWDevelopmentWindow::done(int r) {
    if (IMainWindowServices* services = MainWindowServices()) services->SetInfoText(m_strSavedInfoText);
    ZyrInfoDialog::done(r);
    WriteSettings("rawdev");
    // The callback gets the de-ghost values on every close, confirmed or not.
    if (takeDeGhostSettings) takeDeGhostSettings(DeghostValues());
    // Emitted last, after the write has been queued.
    emit closed();
}

// ---- White balance --------------------------------------------------------------------------

void ZyrRAWDevelopmentWindow::UpdateWhiteBalanceStrip(float kelvin) {
    // The position on 0..1: 5500 K gives 4500 / 15500, about 0.29; the automatic -1 gives a
    // negative position.
    const float position = (kelvin - kStripStart) / (kStripEnd - kStripStart);
    std::vector<uint32_t> pixels(size_t(kStripWidth) * kStripHeight, 0);
    // The drawing call's return value becomes the temperature State reports.
    m_fWhiteBalance = MP_UI_DrawTemperatureScale(pixels.data(), kStripWidth, kStripHeight, kStripWidth, kStripStart,
                                                 kStripEnd, position);
    // The copy detaches the image from the vector, which is freed on return.
    m_strip = QImage(reinterpret_cast<const uchar*>(pixels.data()), kStripWidth, kStripHeight, kStripWidth * 4,
                     QImage::Format_ARGB32)
                  .copy();
    m_pWhiteBalanceLabel->setPixmap(QPixmap::fromImage(m_strip));
}

void ZyrRAWDevelopmentWindow::whiteBalanceSelected(int row) {
    // Ignores -1 (no current row) and the hidden last row: with 15 rows, rows 0..13 pass and 14
    // does not.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1) return;
    UpdateWhiteBalanceStrip(float(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toInt()));
    // The spin box range clamps the shown number to 1000..16500.
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalance));
    // Set after setValue, whose valueChanged may have turned the text black; row 0, automatic,
    // gets transparent text, so no number shows.
    m_pWhiteBalanceSpinBox->setStyleSheet(ActiveStyle().ReplaceStylePlaceholders(
        QString(kSpinStyle).arg(row == 0 ? "transparent" : "#STYLE_TEXTCOLOR")));
}

void ZyrRAWDevelopmentWindow::whiteBalanceSelected(float fValue) {
    // Strip positions outside 1000..16500 are clamped.
    UpdateWhiteBalanceStrip(std::clamp(fValue, kStripStart, kStripEnd));
    // Selecting the hidden row clears the preset highlight; its currentRowChanged reaches the int
    // overload, which ignores that row.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    // valueChanged turns the text black, so the number shows.
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalance));
}

void ZyrRAWDevelopmentWindow::whiteBalanceSpinboxUpdated() {
    // The spin box range already keeps the value within 1000..16500.
    UpdateWhiteBalanceStrip(float(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void ZyrRAWDevelopmentWindow::whiteBalanceSpinboxChanged() {
    // Plain black text, with neither the style's colour nor its tooltip background, replacing the
    // sheet whiteBalanceSelected(int) set.
    m_pWhiteBalanceSpinBox->setStyleSheet(
        "QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } "
        "QSpinBox::down-button { width: 0px; height: 0px; }");
}
