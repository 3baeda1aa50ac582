/*
 * Builds and drives the panel of one colour layer: a header row (open, number, active, pickers,
 * the two colour swatches, remove, move), a tool row, and a parameter area holding the wheel, the
 * source sliders, softness, the destination sliders, two contrast sliders and a reset button. Each
 * slot edits the layer's record m_Data or its open and picking flags, then emits SigUpdate with
 * flags saying what must be redone. UpdateFromData goes the other way, writing the record into the
 * widgets mostly with signals blocked or silent setters, so a refresh does not re-enter the slots.
 * Opening a layer first closes the other layers of the list, and starting a pick first stops all
 * picking. The free helpers above the class move the source colour while keeping the hue and
 * saturation range around it.
 */
#include "colormodule/layers/ColorLayer.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Style.h"
#include "app/widgets/Common.h"
#include "app/widgets/Dialog.h"
#include "app/widgets/Editors.h"
#include "app/widgets/Sliders.h"
#include "colormodule/UpdateFlags.h"
#include "colormodule/layers/ColorControls.h"
#include "colormodule/layers/ColorImage.h"
#include "colormodule/layers/LayerIcons.h"
#include "engine/core/Helper.h"

namespace ColorModule {

namespace {

// Clamp01 limits to 0..1 (Helper::Clamp takes minimum, value, maximum in that order). Wrap01 is
// used instead for hue because hue is circular.
float Clamp01(float x) { return Helper::Clamp(0.0f, x, 1.0f); }
float Wrap01(float x) { return Helper::Wrap(x, 0.0f, 1.0f, true); }

// The current offsets of the range around its centre: hue below and above, saturation below
// and above.
struct SOffsets {
    // Each offset is a distance from the centre and is never negative, since it comes from Wrap01
    // or Clamp01.
    float lowerHue, upperHue, lowerSat, upperSat;
};

// A hue range may cross 0, so a value lying before the start is lifted by one turn first. Example:
// hueStart 0.9, srcHue 0.05, hueEnd 0.2 gives lowerHue 1.05 - 0.9 = 0.15 and upperHue 0.2 - 0.05 =
// 0.15; satMin 0.3, srcSat 0.5, satMax 0.8 gives 0.2 and 0.3. A centre outside the saturation
// range gives a lower or upper offset of 0.
SOffsets Offsets(const SLayerData& d) {
    SOffsets o;
    o.lowerHue = Wrap01((d.srcHue < d.hueStart ? d.srcHue + 1.0f : d.srcHue) - d.hueStart);
    o.upperHue = Wrap01((d.hueEnd < d.srcHue ? d.hueEnd + 1.0f : d.hueEnd) - d.srcHue);
    o.lowerSat = Clamp01(d.srcSat - d.satMin);
    o.upperSat = Clamp01(d.satMax - d.srcSat);
    return o;
}

// The effective part of a record (invert and the 19 floats) taken from another.
void CopyEffective(SLayerData& to, const SLayerData& from) {
    // active, showModifiedMask, srcSectionOpen and dstNotSet are not copied, so a reset from a
    // default record keeps the layer's on/off state, mask view, open section and destination
    // status.
    to.invert = from.invert;
    to.srcHue = from.srcHue;
    to.hueStart = from.hueStart;
    to.hueEnd = from.hueEnd;
    to.srcHueReset = from.srcHueReset;
    to.srcSat = from.srcSat;
    to.satMin = from.satMin;
    to.satMax = from.satMax;
    to.srcSatReset = from.srcSatReset;
    to.srcVal = from.srcVal;
    to.srcValReset = from.srcValReset;
    to.softness = from.softness;
    to.dstHue = from.dstHue;
    to.dstHueReset = from.dstHueReset;
    to.dstSat = from.dstSat;
    to.dstSatReset = from.dstSatReset;
    to.dstVal = from.dstVal;
    to.dstValReset = from.dstValReset;
    to.satGain = from.satGain;
    to.contrast = from.contrast;
}

// The icon is inset by 4 px on each side (side 26 gives 18 px). With an empty icon name the button
// gets none here; the open and show-mask buttons receive theirs in UpdateFromData. Every button
// starts unchecked.
GUI::CPushButton* Button(QWidget* parent, int side, const QString& icon, const QString& tip,
                         bool checkable) {
    auto* b = new GUI::CPushButton(parent);
    b->setFixedSize(side, side);
    if (!icon.isEmpty()) {
        b->setIcon(LayerIcon(icon));
        b->setIconSize(QSize(side - 8, side - 8));
    }
    b->setToolTip(ToolTipHtml(tip));
    b->setCheckable(checkable);
    b->setChecked(false);
    return b;
}

// Resolves the #STYLE_BACKGROUND+n placeholders against the active style; callers do this in
// showEvent, so a changed style is taken on the next show.
QString StyleSheet(const QString& text) { return ActiveStyle().ReplaceStylePlaceholders(text); }

// A slider's value as a fraction of its maximum.
float OfMaximum(const GUI::CSlider* slider) {
    // A maximum of 0 gives 0 instead of dividing by zero. Example: value 55 of maximum 100 gives
    // 0.55; the source saturation slider cannot go below 10, so it never reports less than 0.1.
    return slider->Maximum() > 0 ? float(slider->GetValue()) / float(slider->Maximum()) : 0.0f;
}

void SetSliders(CColorBaseControls* sliders, float hue, float hueReset, float sat, float satReset,
                float val, float valReset) {
    GUI::CSlider* h = sliders->Hue();
    GUI::CSlider* s = sliders->Sat();
    GUI::CSlider* v = sliders->Val();
    const QSignalBlocker bh(h), bs(s), bv(v);
    h->SetValueRel(HueToSliderRel(hue), true);
    h->SetDefaultValueRel(HueToSliderRel(hueReset));
    s->SetValue(int(float(s->Maximum()) * sat), true);
    s->SetDefaultValue(int(float(s->Maximum()) * satReset));
    v->SetValue(int(float(v->Maximum()) * val), true);
    v->SetDefaultValue(int(float(v->Maximum()) * valReset));
}

// key carries %1, %2 and %3, filled with the 0..255 red, green and blue components;
// white-space:pre stops the lines from wrapping.
QString ColourToolTip(const QString& key, const QColor& colour) {
    return "<H4><p>" + QString("<p style='white-space:pre'>") +
           key.arg(colour.red()).arg(colour.green()).arg(colour.blue()) + "</p></H4><p></p>";
}

}  // namespace

QString ToolTipHtml(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

// The clamped hue is stretched by 360/359: 0.5 becomes about 0.5014.
float HueToSliderRel(float hue) { return Clamp01(hue) * (360.0f / 359.0f); }
float SliderRelToHue(float relative) { return relative / kHueSliderFactor; }

// The lower offsets are passed as negative and the upper as positive values, so SetSrcHsv receives
// the range's current extent around the new centre; saturation and value stay as they are.
void MoveSrcHue(SLayerData& d, float hue) {
    const SOffsets o = Offsets(d);
    d.SetSrcHsv(hue, d.srcSat, d.srcVal, -o.lowerHue, o.upperHue, -o.lowerSat, o.upperSat);
}

void MoveSrcSat(SLayerData& d, float saturation) {
    const SOffsets o = Offsets(d);
    const float w = Clamp01(d.satMax - d.satMin) / 2.0f;
    const float s = Helper::Clamp(w + 0.1f, saturation, 1.0f - w);
    d.SetSrcHsv(d.srcHue, s, d.srcVal, -o.lowerHue, o.upperHue, -w, w);
}

// Only the value changes; both hue and saturation offsets are passed unchanged.
void MoveSrcVal(SLayerData& d, float value) {
    const SOffsets o = Offsets(d);
    d.SetSrcHsv(d.srcHue, d.srcSat, value, -o.lowerHue, o.upperHue, -o.lowerSat, o.upperSat);
}

// --- CColorBaseControls ------------------------------------------------------------------------

CColorBaseControls::CColorBaseControls(int mode, QWidget* parent) : QWidget(parent), m_iMode(mode) {
    // Three sliders, hue, saturation and value, each 322 px wide like the wheel. In source mode
    // the saturation and value sliders start at 10 instead of 0. Each slider's finish signal goes
    // to OnHue, OnSat or OnVal.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(0, m.top(), 0, m.bottom());
    const bool src = mode == eSOURCE;
    const int low = src ? 10 : 0;
    auto make = [&](const QString& title, const QString& unit, int minimum, int maximum,
                    const QString& gradient, const QString& tip, float defaultRel) {
        auto* s = new GUI::CSlider(this, title, QString(), QString(), unit, minimum, maximum, 0);
        s->setFixedWidth(322);
        s->SetTracking(false);
        s->SetGrooveGradient(gradient);
        s->setToolTip(ToolTipHtml(tip));
        s->SetDefaultValueRel(defaultRel);
        return s;
    };
    // Hue runs 0..359 degrees with default 0; saturation and value below get default 1.0, the
    // slider maximum.
    m_pHue = make(src ? tr("Quell Farbton") : tr("Ziel Farbton"), QString::fromUtf8("°"), 0, 359,
                  "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                  "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000",
                  src ? tr("tooltip Color Adjust Window Quell Farbton")
                      : tr("tooltip Color Adjust Window Ziel Farbton"),
                  0.0f);
    m_pHue->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pSat = make(src ? tr("Quell Sättigung") : tr("Ziel Sättigung"), "%", low, 100,
                  "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, "
                  "stop:0.375 #7faf7f, stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, "
                  "stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef",
                  src ? tr("tooltip Color Adjust Window Quell Sättigung")
                      : tr("tooltip Color Adjust Window Ziel Sättigung"),
                  1.0f);
    m_pVal = make(src ? tr("Quell Belichtung") : tr("Ziel Belichtung"), "%", low, 100,
                  "stop:0 #0f0f0f, stop:1 #efefef",
                  src ? tr("tooltip Color Adjust Window Quell Belichtung")
                      : tr("tooltip Color Adjust Window Ziel Belichtung"),
                  1.0f);
    // Only the hue slider gets a stretch factor, so spare height goes to it.
    layout->addWidget(m_pHue, 1, Qt::AlignHCenter);
    layout->addWidget(m_pSat, 0, Qt::AlignHCenter);
    layout->addWidget(m_pVal, 0, Qt::AlignHCenter);
    connect(m_pHue, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnHue);
    connect(m_pSat, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnSat);
    connect(m_pVal, &GUI::CSlider::SigControlFinished, this, &CColorBaseControls::OnVal);
}

// --- CHeadlineButton ---------------------------------------------------------------------------

CHeadlineButton::CHeadlineButton(const QString& text, QWidget* parent) : GUI::CPushButton(text, parent) {
    // The Ignored horizontal policy lets the column decide the width instead of the button's text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFlat(true);
}

void CHeadlineButton::showEvent(QShowEvent* event) {
    // Disabled, enabled and hover states use background steps +3, +4 and +5; it is set on every
    // show so the current style applies.
    setStyleSheet(StyleSheet(
        "QPushButton:disabled { background-color: #STYLE_BACKGROUND+3; border: none; } "
        "QPushButton:enabled { background-color: #STYLE_BACKGROUND+4; border: none; } "
        "QPushButton:hover { background-color: #STYLE_BACKGROUND+5; border: none; } "));
    GUI::CPushButton::showEvent(event);
}

// --- CNestedAreaBaseWidget ---------------------------------------------------------------------

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget* parent) : QWidget(parent) {
    // The object name is the selector of the stylesheet below; WA_StyledBackground makes a plain
    // QWidget paint its stylesheet background.
    setObjectName("AreaBaseWidget");
    setAttribute(Qt::WA_StyledBackground, true);
}

void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent* event) {
    setStyleSheet(StyleSheet("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }"));
    QWidget::showEvent(event);
}

// --- CColorLayer -------------------------------------------------------------------------------

CColorLayer::CColorLayer(CColorControls* list) : QWidget(list), m_pList(list) {
    // Defaults come before the build because BuildParameters reads m_Data.satGain and
    // m_Data.contrast; ResetState needs the swatches that BuildHeader creates, so it runs last.
    m_Data.SetDefaults();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildHeader(layout);
    BuildToolRow(layout);
    BuildParameters(layout);
    ResetState();
}

CColorLayer::~CColorLayer() {
    // The wheel goes first: its destructor reaches the shared pictures, not this widget.
    delete m_W.wheel;
    m_W.wheel = nullptr;
}

// The fixed 348 px width matches the other two areas, so all three line up.
void CColorLayer::BuildHeader(QVBoxLayout* layout) {
    auto* area = new CNestedAreaBaseWidget(this);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    area->setFixedWidth(348);
    auto* row = new QHBoxLayout(area);
    row->setSpacing(0);

    // The open button is built without an icon; UpdateFromData sets CM_OpenLayer or CM_CloseLayer
    // from m_bOpen.
    m_W.open = Button(area, 26, QString(), tr("tooltip Color Adjust Window Open Layer"), true);
    connect(m_W.open, &QAbstractButton::toggled, this, &CColorLayer::OnOpen);
    row->addWidget(m_W.open);
    row->addSpacing(10);

    m_W.number = new QLabel(area);
    QFont font("Arial");
    font.setPointSize(10);
    m_W.number->setFont(font);
    // The width fits "100.", so numbers up to three digits stay aligned to the right.
    m_W.number->setFixedWidth(QFontMetrics(font).horizontalAdvance("100."));
    m_W.number->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_W.number->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    row->addWidget(m_W.number);
    row->addSpacing(10);

    m_W.active = new GUI::CCheckBox(area);
    m_W.active->setToolTip(ToolTipHtml(tr("tooltip Color Adjust Window Layer Active")));
    connect(m_W.active, &QAbstractButton::toggled, this, &CColorLayer::OnLayerActive);
    row->addWidget(m_W.active);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));

    // The two pick buttons are checkable and their toggled signal drives OnPickSrcColor and
    // OnPickDstColor; UpdateFromData sets their state silently.
    m_W.pickSrc = Button(area, 26, "CM_PickFromImage",
                         tr("tooltip Color Adjust Window Pick Source Color"), true);
    connect(m_W.pickSrc, &QAbstractButton::toggled, this, &CColorLayer::OnPickSrcColor);
    row->addWidget(m_W.pickSrc);
    row->addSpacing(2);
    m_W.srcColor = new GUI::CColorElement(2, QSize(39, 26), area);
    row->addWidget(m_W.srcColor);
    row->addSpacing(2);
    auto* arrow = new QLabel(area);
    arrow->setFixedSize(16, 16);
    arrow->setScaledContents(true);
    arrow->setPixmap(LayerIcon("CM_Arrow").pixmap(16, 16));
    row->addWidget(arrow);
    row->addSpacing(2);
    m_W.dstColor = new GUI::CColorElement(2, QSize(39, 26), area);
    row->addWidget(m_W.dstColor);
    row->addSpacing(2);
    m_W.pickDst = Button(area, 26, "CM_PickColor",
                         tr("tooltip Color Adjust Window Pick Destination Color"), true);
    connect(m_W.pickDst, &QAbstractButton::toggled, this, &CColorLayer::OnPickDstColor);
    row->addWidget(m_W.pickDst);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));

    m_W.remove = Button(area, 26, "CM_DeleteLayer", tr("tooltip Color Adjust Window Remove Layer"), false);
    connect(m_W.remove, &QAbstractButton::clicked, this, &CColorLayer::OnRemove);
    row->addWidget(m_W.remove);
    row->addSpacing(8);

    // Expanding spacers above and below centre the two 14 px move buttons vertically next to the
    // remove button.
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    column->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    m_W.moveUp = Button(area, 14, "CM_LayerMoveUp", tr("tooltip Color Adjust Window Move Layer Up"), false);
    // 12 px replaces the 6 px icon that Button would give a 14 px side.
    m_W.moveUp->setIconSize(QSize(12, 12));
    column->addWidget(m_W.moveUp, 0, Qt::AlignTop);
    m_W.moveDown =
        Button(area, 14, "CM_LayerMoveDown", tr("tooltip Color Adjust Window Move Layer Down"), false);
    m_W.moveDown->setIconSize(QSize(12, 12));
    column->addWidget(m_W.moveDown, 0, Qt::AlignBottom);
    column->addSpacerItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    connect(m_W.moveUp, &QAbstractButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_W.moveDown, &QAbstractButton::clicked, this, &CColorLayer::OnMoveDown);
    row->addLayout(column);

    layout->addWidget(area, 0, Qt::AlignLeft);
}

// Top and bottom margins are zeroed so the row sits tight under the header. The area is kept in
// m_W.toolRow so UpdateFromData can hide it while the layer is closed.
void CColorLayer::BuildToolRow(QVBoxLayout* layout) {
    auto* area = new CNestedAreaBaseWidget(this);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    area->setFixedWidth(348);
    auto* row = new QHBoxLayout(area);
    const QMargins m = row->contentsMargins();
    row->setContentsMargins(m.left(), 0, m.right(), 0);
    m_W.invert = Button(area, 34, "CM_Invert", tr("tooltip Color Adjust Window Invert Source Color"), true);
    connect(m_W.invert, &QAbstractButton::toggled, this, &CColorLayer::OnInvert);
    row->addWidget(m_W.invert, 0, Qt::AlignLeft);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_W.copy = Button(area, 34, "CM_Copy", tr("tooltip Color Adjust Window Copy Layer Data"), false);
    // Copy, paste and save react to pressed, that is on mouse down rather than on release.
    connect(m_W.copy, &QAbstractButton::pressed, this, &CColorLayer::OnCopy);
    row->addWidget(m_W.copy, 0, Qt::AlignRight);
    m_W.paste = Button(area, 34, "CM_Paste", tr("tooltip Color Adjust Window Paste Layer Data"), false);
    connect(m_W.paste, &QAbstractButton::pressed, this, &CColorLayer::OnPaste);
    row->addWidget(m_W.paste, 0, Qt::AlignRight);
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    // No icon here: UpdateFromData chooses CM_ShowMask or CM_ShowMask_disabled from the record.
    m_W.showMask = Button(area, 34, QString(), tr("tooltip Color Adjust Window Show Modified Mask"), true);
    connect(m_W.showMask, &QAbstractButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    row->addWidget(m_W.showMask, 0, Qt::AlignRight);
    m_W.saveMask = Button(area, 34, "CM_SaveMask", tr("tooltip Color Adjust Window Save Modified Mask"), false);
    connect(m_W.saveMask, &QAbstractButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
    row->addWidget(m_W.saveMask, 0, Qt::AlignRight);
    m_W.toolRow = area;
    layout->addWidget(area, 0, Qt::AlignLeft);
}

void CColorLayer::BuildParameters(QVBoxLayout* layout) {
    auto* area = new CNestedAreaBaseWidget(this);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    area->setFixedWidth(348);
    auto* column = new QVBoxLayout(area);
    QFont font("Arial");
    font.setPointSize(10);

    column->addSpacing(10);
    auto* title = new QLabel(tr("Parameterbereich"), area);
    title->setToolTip(ToolTipHtml(tr("tooltip Color Adjust Window Parameters Area")));
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(font);
    column->addWidget(title);
    column->addSpacing(2);

    // The wheel is created with this layer and then reparented into the area; this layer's
    // destructor deletes it before Qt deletes the children. Its SigUpdate is passed on unchanged
    // through OnUpdate.
    m_W.wheel = new CColorImage(this);
    m_W.wheel->setParent(area);
    // 322 px square, the same width as every slider of the area.
    m_W.wheel->setFixedSize(322, 322);
    connect(m_W.wheel, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    column->addWidget(m_W.wheel, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    m_W.srcHeadline = new CHeadlineButton(tr("Quell Parameter"), area);
    m_W.srcHeadline->setToolTip(ToolTipHtml(tr("tooltip Color Adjust Window Show Source Base Parameters")));
    // The headline toggles the source sliders' visibility through srcSectionOpen.
    connect(m_W.srcHeadline, &QAbstractButton::pressed, this, &CColorLayer::OnSrcHeadline);
    column->addWidget(m_W.srcHeadline);
    m_W.srcSliders = new CColorBaseControls(CColorBaseControls::eSOURCE, area);
    connect(m_W.srcSliders, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_W.srcSliders, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_W.srcSliders, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    column->addWidget(m_W.srcSliders, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    // Softness runs 0..100 with a relative default of 0.5; OnSrcSoftness stores its clamped
    // relative value.
    m_W.softness = new GUI::CSlider(area, tr("Quell Weichheit"), tr("niedrig"), tr("hoch"), "%", 0, 100, 0);
    m_W.softness->SetGrooveGradient(
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
        "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
        "stop:1 #3f3f3f");
    m_W.softness->setFixedWidth(322);
    m_W.softness->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_W.softness->setToolTip(ToolTipHtml(tr("tooltip Color Adjust Window Source Softness")));
    m_W.softness->SetDefaultValueRel(0.5f);
    m_W.softness->SetTracking(false);
    connect(m_W.softness, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
    column->addWidget(m_W.softness, 0, Qt::AlignHCenter);
    column->addSpacing(15);

    m_W.dstHeadline = new CHeadlineButton(tr("Ziel Parameter"), area);
    m_W.dstHeadline->setIcon(LayerIcon("CM_DestParamCopy"));
    m_W.dstHeadline->setToolTip(
        ToolTipHtml(tr("tooltip Color Adjust Window Copy Source Parameters To Destination")));
    connect(m_W.dstHeadline, &QAbstractButton::pressed, this, &CColorLayer::OnDstHeadline);
    column->addWidget(m_W.dstHeadline);
    m_W.dstSliders = new CColorBaseControls(CColorBaseControls::eDESTINATION, area);
    connect(m_W.dstSliders, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_W.dstSliders, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_W.dstSliders, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    column->addWidget(m_W.dstSliders, 0, Qt::AlignHCenter);
    column->addSpacing(15);

    // Both contrast sliders span -100..100 with a relative default of 0.5; the record keeps their
    // relative value, clamped to 0..1, in satGain and contrast.
    auto contrast = [&](const QString& title, const QString& gradient, const QString& tip) {
        auto* s = new GUI::CSlider(area, title, QString(), QString(), "%", -100, 100, 0);
        s->SetGrooveGradient(gradient);
        s->setFixedWidth(322);
        s->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
        s->setToolTip(ToolTipHtml(tip));
        s->SetDefaultValueRel(0.5f);
        s->SetTracking(false);
        column->addWidget(s, 0, Qt::AlignHCenter);
        return s;
    };
    m_W.satContrast = contrast(
        tr("Ziel Sättigungs Kontrast"),
        "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, stop:0.500 #7fbf7f, "
        "stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, stop:1.000 #7f7fff",
        tr("tooltip Color Adjust Window Destination Saturation Contrast"));
    m_W.valContrast = contrast(
        tr("Ziel Belichtungs Kontrast"),
        "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, "
        "stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
        tr("tooltip Color Adjust Window Destination Value Contrast"));
    // Their value is set with signals (UpdateFromData): a changed value is stored back.
    m_W.satContrast->SetValueRel(m_Data.satGain, true);
    m_W.valContrast->SetValueRel(m_Data.contrast, true);
    connect(m_W.satContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    connect(m_W.valContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);
    column->addSpacing(10);

    // The area is kept in m_W.parameters so UpdateFromData can hide or disable it as a whole.
    m_W.reset = Button(area, 34, "CM_Reset", tr("tooltip Color Adjust Window Reset Color Settings"), false);
    connect(m_W.reset, &QAbstractButton::pressed, this, &CColorLayer::OnReset);
    column->addWidget(m_W.reset, 0, Qt::AlignLeft);
    m_W.parameters = area;
    layout->addWidget(area, 0, Qt::AlignLeft);
}

// Picking shortcuts belong to the host, so each layer turns them on and off there.
void CColorLayer::SetPickShortcutEnabled(bool on) { m_pList->Host().SetPickShortcutEnabled(on); }

// Does nothing when already open. The list closes every layer before this one is marked open; the
// update includes the mask when the record shows the modified mask, and adjustSize refits the
// widget to its areas.
void CColorLayer::Open() {
    if (m_bOpen) return;
    m_pList->CloseAllLayers();
    m_bOpen = true;
    emit SigUpdate(m_Data.showModifiedMask ? kUpdateResultWheelMask : kUpdateResultWheel);
    adjustSize();
}

// Each pick mode that is on turns the host shortcut off and emits its own update, so two updates
// go out when both were on. Destination picking also takes the view out of destination mode.
void CColorLayer::StopPicking() {
    if (m_bPickingSrc) {
        SetPickShortcutEnabled(false);
        m_bPickingSrc = false;
        emit SigUpdate(kUpdateResultMask);
    }
    if (m_bPickingDst) {
        SetPickShortcutEnabled(false);
        m_bPickingDst = false;
        m_pList->Host().SetViewPicksDestination(false);
        emit SigUpdate(kUpdateResultMask);
    }
}

// Clears the open and picking flags and blacks out both swatches without asking the host, then
// gives the record its defaults.
void CColorLayer::ResetState() {
    m_bOpen = false;
    m_bPickingSrc = false;
    m_bPickingDst = false;
    m_W.srcColor->SetColor(QColor(0, 0, 0));
    m_W.dstColor->SetColor(QColor(0, 0, 0));
    m_Data.SetDefaults();
}

void CColorLayer::SetSrcResetValues() {
    m_Data.TakeSrcResetValues();
    GUI::Trace("ColorModule::CColorLayer::SetSrcResetValues()");
}

void CColorLayer::SetDstResetValues() {
    m_Data.TakeDstResetValues();
    GUI::Trace("ColorModule::CColorLayer::SetDstResetValues()");
}

// Writes the record and the open, picking and index state into the widgets in numbered steps.
// Checked buttons are set silently and sliders with signals blocked, so no slot runs. When closed
// it stops after hiding the tool row and parameters.
void CColorLayer::UpdateFromData() {
    const SLayerData& d = m_Data;
    const bool active = d.active;
    // 1. The two colours.
    const QColor src = QColor::fromHsvF(Clamp01(d.srcHue), Clamp01(d.srcSat), Clamp01(d.srcVal));
    const QColor dst = QColor::fromHsvF(Clamp01(d.dstHue), Clamp01(d.dstSat), Clamp01(d.dstVal));
    m_W.srcColor->SetColor(src);
    m_W.dstColor->SetColor(dst);
    m_W.srcColor->setEnabled(active);
    m_W.dstColor->setEnabled(active);
    m_W.srcColor->setToolTip(ColourToolTip(tr("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3"), src));
    m_W.dstColor->setToolTip(
        ColourToolTip(tr("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3"), dst));
    // 2.-5. The header row.
    GUI::SetCheckedSilent(m_W.open, m_bOpen, true);
    m_W.open->setIcon(LayerIcon(m_bOpen ? "CM_CloseLayer" : "CM_OpenLayer"));
    // Index 0 shows "1."; a negative index shows nothing.
    m_W.number->setText(m_iIndex >= 0 ? QString("%1.").arg(m_iIndex + 1) : QString());
    m_W.active->SetValue(active, true);
    GUI::SetCheckedSilent(m_W.pickSrc, m_bPickingSrc, true);
    // Destination picking can only start on an active layer; the source pick button stays enabled.
    m_W.pickDst->setEnabled(active);
    GUI::SetCheckedSilent(m_W.pickDst, m_bPickingDst, true);
    const int count = m_pList->GetLayerCount();
    m_W.moveUp->setEnabled(m_iIndex > 0);
    // Example: with 3 layers index 2 cannot move down; with 0 layers max gives 0, so index 0
    // cannot move down either.
    m_W.moveDown->setEnabled(m_iIndex < std::max(count - 1, 0));
    // 6. Tool row and parameters only while open.
    m_W.toolRow->setVisible(m_bOpen);
    m_W.parameters->setVisible(m_bOpen);
    m_W.parameters->setEnabled(active);
    if (!m_bOpen) return;
    // 7. Tool row.
    m_W.invert->setEnabled(active);
    GUI::SetCheckedSilent(m_W.invert, d.invert, true);
    m_W.paste->setEnabled(m_pList->IsClipboardValid());
    m_W.showMask->setEnabled(active);
    GUI::SetCheckedSilent(m_W.showMask, d.showModifiedMask, true);
    m_W.showMask->setIcon(LayerIcon(d.showModifiedMask ? "CM_ShowMask" : "CM_ShowMask_disabled"));
    m_W.saveMask->setEnabled(active);
    // 8.-9. Source sliders.
    m_W.srcHeadline->setIcon(
        LayerIcon(d.srcSectionOpen ? "CM_SourceShowValues_on" : "CM_SourceShowValues_off"));
    m_W.srcSliders->setVisible(d.srcSectionOpen);
    SetSliders(m_W.srcSliders, d.srcHue, d.srcHueReset, d.srcSat, d.srcSatReset, d.srcVal, d.srcValReset);
    {
        const QSignalBlocker block(m_W.softness);
        m_W.softness->SetValueRel(d.softness, true);
    }
    // 10.-11. Destination: the copy headline only when the sliders would show a difference.
    const CColorBaseControls* s = m_W.srcSliders;
    const CColorBaseControls* t = m_W.dstSliders;
    SetSliders(m_W.dstSliders, d.dstHue, d.dstHueReset, d.dstSat, d.dstSatReset, d.dstVal, d.dstValReset);
    const bool differs =
        SliderRelToHue(s->Hue()->GetValueRel()) != SliderRelToHue(t->Hue()->GetValueRel()) ||
        OfMaximum(s->Sat()) != OfMaximum(t->Sat()) || OfMaximum(s->Val()) != OfMaximum(t->Val());
    m_W.dstHeadline->setEnabled(differs);
    // 12. The contrast sliders report a changed value, which is stored back.
    m_W.satContrast->SetValueRel(d.satGain, false);
    m_W.valContrast->SetValueRel(d.contrast, false);
    // 13.
    m_W.reset->setEnabled(!m_Data.IsEffectiveEqual(SLayerData()));
}

// Opening calls OnOpen(false) on every layer of the list; for this layer it returns at once, since
// m_bOpen is still false. Closing asks for a plain result update, opening for the wheel and, if
// the record shows it, the mask.
void CColorLayer::OnOpen(bool bOpen) {
    if (bOpen == m_bOpen) return;
    if (bOpen)
        for (int i = 0; i < m_pList->GetLayerCount(); ++i)
            if (CColorLayer* layer = m_pList->Layer(i)) layer->OnOpen(false);
    m_bOpen = bOpen;
    unsigned flags = bOpen ? kUpdateResultWheel : kUpdateResult;
    if (bOpen && m_Data.showModifiedMask) flags |= eUF_MASK;
    emit SigUpdate(flags);
    adjustSize();
}

// StopAllPicking runs before m_bPickingSrc is set, so if it reaches this layer's StopPicking it
// cannot clear the new pick. Only one pick mode is on across the list.
void CColorLayer::OnPickSrcColor(bool bPick) {
    if (bPick == m_bPickingSrc) return;
    if (bPick) m_pList->StopAllPicking();
    SetPickShortcutEnabled(bPick);
    m_bPickingSrc = bPick;
    emit SigUpdate(kUpdateResultMask);
}

// Like source picking, and the host view is also switched to pick the destination colour.
void CColorLayer::OnPickDstColor(bool bPick) {
    if (bPick == m_bPickingDst) return;
    if (bPick) m_pList->StopAllPicking();
    SetPickShortcutEnabled(bPick);
    m_bPickingDst = bPick;
    m_pList->Host().SetViewPicksDestination(bPick);
    emit SigUpdate(kUpdateResultMask);
}

// Inverting changes which colours are selected, so both the wheel and the mask are redone.
void CColorLayer::OnInvert(bool bInvert) {
    m_Data.invert = bInvert;
    emit SigUpdate(kUpdateResultWheelMask);
}

void CColorLayer::OnMoveUp() { emit SigMoveUp(m_iIndex); }
void CColorLayer::OnMoveDown() { emit SigMoveDown(m_iIndex); }

// The whole record goes to the list's clipboard; the update without flags lets the list refresh,
// where UpdateFromData enables paste from IsClipboardValid.
void CColorLayer::OnCopy() {
    m_pList->SetClipboard(m_Data);
    emit SigUpdate(0);
}

// Needs a valid clipboard and a confirmed dialog. The whole record is replaced, including active
// and showModifiedMask, unlike OnReset. The wheel's grey picture is marked stale because its
// record changed beneath it.
void CColorLayer::OnPaste() {
    if (!m_pList->IsClipboardValid()) return;
    if (!GUI::SecurityQuery(this, tr("Layer kopieren"),
                            tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_Data = m_pList->GetClipboard();
    m_W.wheel->InvalidateGreyPicture();
    emit SigUpdate(kUpdateResultWheelMask);
}

// Showing the mask needs it computed; hiding it only needs a repaint.
void CColorLayer::OnShowModifiedMask(bool bShow) {
    m_Data.showModifiedMask = bShow;
    emit SigUpdate(bShow ? unsigned(eUF_MASK) : unsigned(eUF_REPAINT));
}

void CColorLayer::OnSaveModifiedMask() { emit SigSaveModifiedMask(); }

// After confirmation only the effective part is reset (see CopyEffective), so the layer stays
// active or inactive as it was.
void CColorLayer::OnReset() {
    if (!GUI::SecurityQuery(this, tr("Farbeinstellungen zurücksetzen"),
                            tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    CopyEffective(m_Data, SLayerData());
    emit SigUpdate(kUpdateResultWheelMask);
}

void CColorLayer::OnRemove() { emit SigRemoveLayer(m_iIndex); }

// Does nothing when the state is unchanged. Deactivating while picking the source also ends that
// pick, turning off the host shortcut and sending an extra update.
void CColorLayer::OnLayerActive(bool bActive) {
    if (bActive == m_Data.active) return;
    m_Data.active = bActive;
    if (!bActive && m_bPickingSrc) {
        SetPickShortcutEnabled(false);
        m_bPickingSrc = false;
        emit SigUpdate(kUpdateResultMask);
    }
    emit SigUpdate(kUpdateResultMask);
}

void CColorLayer::OnUpdate(unsigned int uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

// Flips the section flag; adjustSize runs both before and after the update so the widget is
// refitted around the slider visibility that the update sets.
void CColorLayer::OnSrcHeadline() {
    m_Data.srcSectionOpen = !m_Data.srcSectionOpen;
    adjustSize();
    emit SigUpdate(0);
    adjustSize();
}

// The slider position becomes the new source hue while the range keeps its extent around it; the
// wheel and mask are redone.
void CColorLayer::OnSrcHue() {
    MoveSrcHue(m_Data, SliderRelToHue(m_W.srcSliders->Hue()->GetValueRel()));
    emit SigUpdate(kUpdateResultWheelMask);
}

// MoveSrcSat may move the centre less than asked, to keep the symmetric range inside 0..1.
void CColorLayer::OnSrcSat() {
    MoveSrcSat(m_Data, OfMaximum(m_W.srcSliders->Sat()));
    emit SigUpdate(kUpdateResultWheelMask);
}

void CColorLayer::OnSrcVal() {
    MoveSrcVal(m_Data, OfMaximum(m_W.srcSliders->Val()));
    emit SigUpdate(kUpdateResultWheelMask);
}

void CColorLayer::OnSrcSoftness() {
    m_Data.softness = Clamp01(m_W.softness->GetValueRel());
    emit SigUpdate(kUpdateResultWheelMask);
}

// The first time (dstNotSet) the colour is copied before the reset values are taken, so reset
// returns to the copied colour. Afterwards the reset values are taken first, so they hold the
// previous destination. Example: an earlier destination at hue 0.3, source hue 0.6: the
// destination becomes 0.6 and its reset hue 0.3.
void CColorLayer::CopySrcToDst() {
    auto copy = [this] {
        m_Data.dstHue = Clamp01(m_Data.srcHue);
        m_Data.dstSat = Clamp01(m_Data.srcSat);
        m_Data.dstVal = Clamp01(m_Data.srcVal);
    };
    if (m_Data.dstNotSet) {
        copy();
        SetDstResetValues();
        m_Data.dstNotSet = false;
    } else {
        SetDstResetValues();
        copy();
    }
}

// After confirmation the source colour becomes the destination; the source range is untouched, so
// no wheel or mask flag is sent.
void CColorLayer::OnDstHeadline() {
    if (!GUI::SecurityQuery(this, tr("Quell Farbe kopieren"),
                            tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    CopySrcToDst();
    emit SigUpdate(kUpdateResult);
}

// Destination edits change only the result and mask, never the wheel, which shows the source
// selection.
void CColorLayer::OnDstHue() {
    m_Data.dstHue = Clamp01(SliderRelToHue(m_W.dstSliders->Hue()->GetValueRel()));
    emit SigUpdate(kUpdateResultMask);
}

void CColorLayer::OnDstSat() {
    m_Data.dstSat = Clamp01(OfMaximum(m_W.dstSliders->Sat()));
    emit SigUpdate(kUpdateResultMask);
}

void CColorLayer::OnDstVal() {
    m_Data.dstVal = Clamp01(OfMaximum(m_W.dstSliders->Val()));
    emit SigUpdate(kUpdateResultMask);
}

// The relative position of the -100..100 slider is clamped to 0..1 before it is stored.
void CColorLayer::OnDstSatContrast() {
    m_Data.satGain = Clamp01(m_W.satContrast->GetValueRel());
    emit SigUpdate(kUpdateResultMask);
}

void CColorLayer::OnDstValContrast() {
    m_Data.contrast = Clamp01(m_W.valContrast->GetValueRel());
    emit SigUpdate(kUpdateResultMask);
}

}  // namespace ColorModule
