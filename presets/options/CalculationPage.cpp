/*
 * Builds the options window's calculation page from four groups: quality with a kernel-shape
 * preview and sample-rate buttons, smoothing mode with the exposure curve, tone-mapping
 * iterations, and luminance conversion. Each group is added to the page hidden. Each slider change
 * reaches a slot that draws a preview into a zero-filled 32-bit pixel buffer through an engine
 * drawing call, then hands it to a label through ShowBuffer. The luminance sliders and the preset
 * box hold no state of their own: they write into the shared Options::LuminanceWeights store, and
 * ShowLuminanceWeights copies the store back into the widgets before the grey disc is redrawn. The
 * constructor ends by running the redraw paths once, so every preview shows its defaults.
 */
#include "presets/options/CalculationPage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Style.h"
#include "app/WidgetIcons.h"
#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"
#include "presets/options/LuminanceWeights.h"

namespace Options {

// The factor a runs from 0.4 at quality 0 to 0.95 at quality 1. For example, a 101x101 label at
// quality 0.5 gives a = 0.675 and 101 x 0.675 = 68.175, truncated to 68x68. The lower bound 5
// keeps the buffer from becoming empty. The max(5, side) keeps clamp's bounds in order when the
// label itself is smaller than 5.
QSize KernelShapeSize(QSize label, float qualityRel) {
    const float a = 0.55f * std::clamp(qualityRel, 0.0f, 1.0f) + 0.4f;
    return {std::clamp(int(float(label.width()) * a), 5, std::max(5, label.width())),
            std::clamp(int(float(label.height()) * a), 5, std::max(5, label.height()))};
}

// Example: a relative value of 0.5 gives 0.5 x 3.75 + 0.25 = 2.125, between the two ends.
float ExposureCurvePower(float optimizeRel) { return (1.0f - std::clamp(optimizeRel, 0.0f, 1.0f)) * 3.75f + 0.25f; }

// Example: a relative value of 0.5 gives an exponent of 3.5.
float KernelShapeExponent(float superquadricRel) { return (1.0f - std::clamp(superquadricRel, 0.0f, 1.0f)) * 7.0f; }

}  // namespace Options

namespace {

// Looks strings up in the options window's translation context, so this page shares that window's
// translations.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrOptionsWindow", text); }
// The key goes through Tr, so a key with no translation is shown as the key text itself, wrapped
// in a heading paragraph and an empty one.
QString Tip(const char* key) { return "<H4><p>" + Tr(key) + "</p></H4><p></p>"; }

QLabel* FixedLabel(const QString& text, int width) {
    auto* label = new QLabel(text);
    label->setFixedWidth(width);
    return label;
}

}  // namespace

// The fixed-size constraint makes the page take its layout's size hint, and the page cannot be
// resized.
CCalculationPage::CCalculationPage() {
    setObjectName("properties_calc");
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(1, 1, 1, 1);
    page->setSizeConstraint(QLayout::SetFixedSize);

    // "Qualität"
    auto* quality = new QWidget;
    auto* qualityRow = new QHBoxLayout(quality);
    auto* qualityColumn = new QVBoxLayout;
    qualityColumn->addWidget(new QLabel(Tr("Warnung CalcOptions")), 0, Qt::AlignLeft);
    auto* blank = new QLabel(" ");
    blank->setFixedSize(10, 6);
    qualityColumn->addWidget(blank);
    auto* controls = new QHBoxLayout;
    auto* sliders = new QVBoxLayout;
    const char* grey = "stop:0 #3f3f3f, stop:1 #bfbfbf";
    // The quality slider runs 1..200 and the superquadric slider 1..100. Both feed qualityChanged
    // through their relative values.
    m_pQualitySlider = MakeSlider("Berechnungsqualität", "minimal", "maximal", "%", 1, 200, grey, 100, "m_pQualitySlider");
    m_pSuperquadricSlider = MakeSlider("Superquadrik", "klein", "groß", "%", 1, 100, grey, 50, "m_pSuperquadricSlider");
    sliders->addWidget(m_pQualitySlider);
    sliders->addWidget(m_pSuperquadricSlider);
    controls->addLayout(sliders);
    controls->addSpacing(10);
    m_pQualityLabel = PreviewLabel(QSize(101, 101), "m_pQualityLabel");
    controls->addWidget(m_pQualityLabel);
    controls->addSpacing(10);
    auto* rates = new QVBoxLayout;
    auto* rateCaption = FixedLabel(Tr("Abtastrate"), 160);
    rateCaption->setFixedHeight(18);
    rateCaption->setAlignment(Qt::AlignTop);
    rates->addWidget(rateCaption);
    rates->addSpacing(1);
    // One name per button: the loop runs over all six entries of m_pSampleRateButton, so this list
    // must have at least six names.
    const char* const rateNames[] = {"niedrig", "normal", "hoch", "ultra", "extrem", "ultimativ"};
    for (size_t i = 0; i < m_pSampleRateButton.size(); ++i) {
        auto* button = new QPushButton(Tr(rateNames[i]));
        button->setCheckable(true);
        button->setFixedSize(160, 18);
        // All six buttons share one tool-tip key.
        button->setToolTip(Tip("Tooltip Abtastrate low"));
        // Buttons 4 and 5 are flat and hidden, but they stay in the array, so sampleRateClicked
        // still unchecks them.
        if (i >= 4) {
            button->setFlat(true);
            button->hide();
        }
        // The buttons are not in a button group. Exclusivity comes only from sampleRateClicked.
        connect(button, &QPushButton::clicked, this, &CCalculationPage::sampleRateClicked);
        rates->addWidget(button);
        m_pSampleRateButton[i] = button;
    }
    controls->addLayout(rates);
    qualityColumn->addLayout(controls);
    qualityRow->addLayout(qualityColumn);
    qualityRow->addSpacing(56);
    quality->hide();
    page->addWidget(quality);

    // "Zyr Optionen"
    auto* zyr = new QWidget;
    auto* zyrColumn = new QVBoxLayout(zyr);
    auto* blurRow = new QHBoxLayout;
    blurRow->addWidget(FixedLabel(Tr("Glättungsmodus"), 160));
    m_pBlurModeComboBox = new GUI::CComboBox;
    m_pBlurModeComboBox->setFixedWidth(150);
    const char* const blurNames[] = {"Linear", "Bilinear", "Trilinear", "Quadlinear"};
    // Each item's data is its own index 0..3.
    for (int i = 0; i < 4; ++i) m_pBlurModeComboBox->addItem(Tr(blurNames[i]), i);
    m_pBlurModeComboBox->setToolTip(Tip("m_pBlurModeComboBox"));
    blurRow->addWidget(m_pBlurModeComboBox);
    zyrColumn->addLayout(blurRow);
    zyrColumn->addSpacing(5);
    auto* line = new QLabel;
    line->setFixedHeight(1);
    // A 1-pixel-high label whose border, coloured by the active style, serves as a separator line.
    line->setStyleSheet(ActiveStyle().ReplaceStylePlaceholders("border: 1px solid #STYLE_BORDERCOLOR+3;"));
    zyrColumn->addWidget(line);
    zyrColumn->addSpacing(5);
    auto* curveRow = new QHBoxLayout;
    // The exposure slider runs -100..100 and starts at 0. optimizeChanged reads its relative
    // value.
    m_pOptimizeSlider = MakeSlider("Belichtungskurve", "dunkel", "hell", "%", -100, 100, "stop:0 #0f0f0f, stop:1 #efefef",
                                   0, "m_pOptimizeSlider");
    curveRow->addWidget(m_pOptimizeSlider);
    curveRow->addSpacing(10);
    m_pOptimizeLabel = PreviewLabel(QSize(101, 51), "m_pOptimizeLabel");
    curveRow->addWidget(m_pOptimizeLabel);
    zyrColumn->addLayout(curveRow);
    zyr->hide();
    page->addWidget(zyr);

    // "Tonemapping Optionen"
    m_pTM3dRSlider = MakeSlider("Iterationen", "keine", "maximal", " ", 0, 20, "stop:0 #1f1f1f, stop:1 #dfdfdf", 0,
                                "Tooltip Options m_pTM3dRSlider");
    m_pTM3dRSlider->hide();
    page->addWidget(m_pTM3dRSlider);

    // "Luminanzkonvertierung"
    auto* luminance = new QWidget;
    auto* luminanceColumn = new QVBoxLayout(luminance);
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(FixedLabel(Tr("Voreinstellungen"), 160));
    m_pLuminancePresetsComboBox = new GUI::CComboBox;
    m_pLuminancePresetsComboBox->setFixedWidth(150);
    const char* const presetNames[] = {"Benutzer", "Linear", "SDTV", "HDTV"};
    for (int i = 0; i < 4; ++i)
        m_pLuminancePresetsComboBox->addItem(Tr(presetNames[i]), Options::LuminancePresetNumber(i));
    m_pLuminancePresetsComboBox->setToolTip(Tip("m_pLuminancePresetsComboBox"));
    presetRow->addWidget(m_pLuminancePresetsComboBox);
    luminanceColumn->addLayout(presetRow);
    auto* discRow = new QHBoxLayout;
    auto* channelColumn = new QVBoxLayout;
    const char* const channelNames[] = {"Rot", "Grün", "Blau"};
    const char* const grooves[] = {"stop:0 #080000, stop:1 #f80000", "stop:0 #000800, stop:1 #00f800",
                                   "stop:0 #000008, stop:1 #0000f8"};
    const char* const channelTips[] = {"m_pLuminanceRSlider", "m_pLuminanceGSlider", "m_pLuminanceBSlider"};
    for (size_t i = 0; i < 3; ++i) {
        m_pLuminanceSlider[i] = MakeSlider(channelNames[i], "", "", "%", 0, 100, grooves[i], 50, channelTips[i]);
        // All three sliders share one slot. luminanceSliderUpdated tells them apart by sender().
        connect(m_pLuminanceSlider[i], &ZyrSlider::valueUpdated, this, &CCalculationPage::luminanceSliderUpdated);
        channelColumn->addWidget(m_pLuminanceSlider[i]);
    }
    discRow->addLayout(channelColumn);
    discRow->addSpacing(10);
    m_pLuminanceColorLabel = PreviewLabel(QSize(101, 101), "m_pLuminanceColorLabel");
    discRow->addWidget(m_pLuminanceColorLabel);
    discRow->addSpacing(10);
    auto* arrow = new QLabel;
    arrow->setFixedSize(34, 101);
    arrow->setPixmap(ThemeIcon("PfeilRechts").pixmap(32, 16));
    discRow->addWidget(arrow);
    discRow->addSpacing(10);
    // setFixedSize has already resized the colour label, so both discs are the same size.
    // luminanceUpdated relies on this, using one pixel count for both buffers.
    m_pLuminanceGrayLabel = PreviewLabel(m_pLuminanceColorLabel->size(), "m_pLuminanceGrayLabel");
    discRow->addWidget(m_pLuminanceGrayLabel);
    luminanceColumn->addLayout(discRow);
    luminance->hide();
    page->addWidget(luminance);

    // These connections come after the widgets are filled. Adding the first combo item, which
    // makes it current, therefore does not reach luminancePresetSelected.
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this, &CCalculationPage::luminancePresetSelected);
    connect(m_pQualitySlider, &ZyrSlider::valueUpdated, this, &CCalculationPage::qualityChanged);
    connect(m_pSuperquadricSlider, &ZyrSlider::valueUpdated, this, &CCalculationPage::qualityChanged);
    connect(m_pOptimizeSlider, &ZyrSlider::valueUpdated, this, &CCalculationPage::optimizeChanged);
    connect(m_pTM3dRSlider, &ZyrSlider::valueUpdated, this, &CCalculationPage::TM3dChanged);

    // Only the visual state: "normal" starts checked, and no slot runs for it.
    m_pSampleRateButton[1]->setChecked(true);
    // Draws the initial previews. ShowLuminanceWeights loads the store, which starts at HDTV on
    // first use, and draws both discs.
    qualityChanged();
    optimizeChanged();
    ShowLuminanceWeights();
}

CCalculationPage::~CCalculationPage() = default;

// Fixed size, centred and unscaled, so a pixmap smaller than the label (the kernel shape) sits in
// the middle on the grey 46 background inside an inset border.
QLabel* CCalculationPage::PreviewLabel(QSize size, const char* tip) {
    auto* label = new QLabel;
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    label->setToolTip(Tip(tip));
    label->setStyleSheet(ActiveStyle().ReplaceStylePlaceholders(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(46)));
    return label;
}

ZyrSlider* CCalculationPage::MakeSlider(const char* caption, const char* left, const char* right, const QString& unit,
                                        int minimum, int maximum, const char* groove, int defaultValue,
                                        const char* tip) {
    // Empty end captions stay empty instead of going through translation. The third size argument
    // is about a twentieth of the range, at least 1: 1..200 gives 9, 0..20 gives 1, -100..100
    // gives 10.
    auto* slider = new ZyrSlider(nullptr, Tr(caption), *left ? Tr(left) : QString(), *right ? Tr(right) : QString(),
                                 unit, minimum, maximum, std::max(1, (maximum - minimum) / 20), 1, true,
                                 QString::fromLatin1(groove), false);
    // The default is set first, then the current position is set to the same value without a
    // change notification. This is why the constructor calls the redraw slots itself.
    slider->setDefaultValue(defaultValue);
    slider->setValueSilent(defaultValue);
    slider->setFixedWidth(320);
    slider->setToolTip(Tip(tip));
    return slider;
}

// Precondition: pixels holds at least width x height values, laid out row by row with a stride of
// width x 4 bytes.
void CCalculationPage::ShowBuffer(QLabel* label, const std::vector<uint32_t>& pixels, QSize size) {
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size.width(), size.height(), size.width() * 4,
                       QImage::Format_ARGB32);
    // The QImage only wraps the vector's memory. copy() gives the pixmap its own pixels before the
    // caller's vector goes away.
    label->setPixmap(QPixmap::fromImage(image.copy()));
}

void CCalculationPage::qualityChanged() {
    const QSize size = Options::KernelShapeSize(m_pQualityLabel->size(), m_pQualitySlider->valueRel());
    // Zero-filled, which is fully transparent in ARGB32. The label background shows through
    // wherever the drawing leaves it untouched.
    std::vector<uint32_t> pixels(size_t(size.width()) * size_t(size.height()), 0u);
    // The row stride is given in pixels and equals the width, matching ShowBuffer's layout.
    MP_UI_DrawKernelShape(pixels.data(), size.width(), size.height(), size.width(),
                          Options::KernelShapeExponent(m_pSuperquadricSlider->valueRel()));
    ShowBuffer(m_pQualityLabel, pixels, size);
}

void CCalculationPage::optimizeChanged() {
    const QSize size = m_pOptimizeLabel->size();
    std::vector<uint32_t> pixels(size_t(size.width()) * size_t(size.height()), 0u);
    MP_UI_DrawPowerCurve(pixels.data(), size.width(), size.height(), size.width(),
                         Options::ExposureCurvePower(m_pOptimizeSlider->valueRel()));
    ShowBuffer(m_pOptimizeLabel, pixels, size);
}

// Truncates: a relative value of 0.5 gives 10 iterations, and 0.99 gives 19.
void CCalculationPage::TM3dChanged() { MP_UI_SetTM3d(int(20.0f * m_pTM3dRSlider->valueRel())); }

void CCalculationPage::sampleRateClicked() {
    // Checks only the clicked button and unchecks the other five. Clicking the already checked
    // button toggles it off first, then this loop turns it back on.
    for (QPushButton* button : m_pSampleRateButton) button->setChecked(button == sender());
}

void CCalculationPage::luminancePresetSelected() {
    // Choice 0 (user) leaves the store unchanged. ShowLuminanceWeights then resets the box to the
    // store's choice.
    Options::LuminanceWeights().SelectPreset(m_pLuminancePresetsComboBox->currentIndex());
    ShowLuminanceWeights();
}

void CCalculationPage::luminanceSliderUpdated() {
    for (size_t i = 0; i < 3; ++i)
        if (sender() == m_pLuminanceSlider[i]) Options::LuminanceWeights().MoveSlider(int(i), m_pLuminanceSlider[i]->value());
    ShowLuminanceWeights();
}

void CCalculationPage::ShowLuminanceWeights() {
    const Options::CLuminanceWeights& store = Options::LuminanceWeights();
    const std::array<int, 3> values = store.Sliders();
    for (size_t i = 0; i < 3; ++i) m_pLuminanceSlider[i]->setValueSilent(values[i]);
    // Item index equals the choice, because the items were added in choice order 0..3.
    m_pLuminancePresetsComboBox->SetCurrentIndex(store.Choice(), true);
    luminanceUpdated();
}

void CCalculationPage::luminanceUpdated() {
    const QSize size = m_pLuminanceColorLabel->size();
    const size_t n = size_t(size.width()) * size_t(size.height());
    // The colour disc does not depend on the weights, so it is drawn into the member buffer on the
    // first call only. Only the grey disc is redrawn after that.
    if (m_pColorDiscBuffer.empty()) {
        m_pColorDiscBuffer.assign(n, 0u);
        MP_UI_DrawColorWheel(m_pColorDiscBuffer.data(), size.width(), size.height(), size.width());
        ShowBuffer(m_pLuminanceColorLabel, m_pColorDiscBuffer, size);
    }
    float r = 0, g = 0, b = 0;
    Options::LuminanceWeights().Weights(&r, &g, &b);
    std::vector<uint32_t> pixels(n, 0u);
    MP_UI_DrawColorWheelLuminance(pixels.data(), size.width(), size.height(), size.width(), r, g, b);
    ShowBuffer(m_pLuminanceGrayLabel, pixels, size);
}
