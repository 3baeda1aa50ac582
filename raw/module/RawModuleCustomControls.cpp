/*
 * Builds three custom rows for the RAW controls area: a colour row with pick and reset buttons,
 * three channel spin boxes and a swatch; a rotation row with a horizon pick button, one slider and
 * an angle-circle toggle; and a grid row with an enable button and size and opacity sliders. The
 * spin boxes and the rotation slider come from CreateSpinBox and CreateSlider and are then
 * reparented into the row, and they are read back later by item id through GetControl. Picked
 * colours and angles go into those controls and are reported with SigControlUpdate. The grid and
 * angle-circle state live in the row's own fields and are reported with SigUpdate(4), while
 * UpdateControl pushes those fields back to the widgets.
 */
#include "raw/module/RawModuleCustomControls.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/widgets/Common.h"
#include "raw/module/RawModuleControls.h"
#include "raw/module/RawModuleIcons.h"

namespace {
// Translates at run time; the QT_TRANSLATE_NOOP wrapping at the call sites only marks the strings
// for extraction.
QString Tr(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

// The layout is installed directly on parent with zero margins and spacing, so only the Gap
// widgets set the distances between items.
QHBoxLayout* Row(QWidget* parent) {
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Every button starts unchecked. Only the toggles (pick mode, grid, angle circle) are made
// checkable, so plain buttons such as reset just emit clicked.
GUI::CPushButton* Button(QWidget* parent, QSize size, const char* icon, bool checkable, const QString& tip) {
    auto* b = new GUI::CPushButton(parent);
    b->setFlat(true);
    b->setFixedSize(size);
    b->setIcon(RawModuleIcon(QString::fromLatin1(icon)));
    b->setCheckable(checkable);
    b->setChecked(false);
    b->setToolTip(GUI::ToolTipHtml(tip));
    return b;
}

// A zero-height spacer of fixed width. For example, Gap(this, 22) leaves the width of one 22-pixel
// button.
QWidget* Gap(QWidget* parent, int width) {
    auto* w = new QWidget(parent);
    w->setFixedSize(width, 0);
    return w;
}

// The pick buttons follow the pick mode: moved silently when told, and only a click of the
// button itself starts or ends the mode.
bool FollowPick(QObject* sender, GUI::CPushButton* button, bool state) {
    // The button is changed only when it differs, and under a blocker, so following the mode from
    // outside does not emit toggled and re-enter the slot.
    if (button->isChecked() != state) {
        const QSignalBlocker block(button);
        button->setChecked(state);
    }
    // True only when the button's own toggle called. When the controls area calls the slot, the
    // button just follows and no pick signal is sent back, which avoids a loop.
    return sender == button;
}
}  // namespace

// ---- colour ----

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* controls, int group,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls->widget(), group, desc), m_pControls(controls) {
    const char* ctx = "CRawModuleColorPicker";
    QHBoxLayout* layout = Row(this);
    auto* caption = new QLabel(QCoreApplication::translate("CRawModuleColorPicker", "Farbe"), this);
    layout->addWidget(caption, 1, Qt::AlignLeft);
    m_pPickButton = Button(this, QSize(22, 22), "Pipette", true,
                           Tr(ctx, QT_TRANSLATE_NOOP("CRawModuleColorPicker", "tooltip Raw Adjust Window Weißabgleich Farbe Pipette")));
    layout->addWidget(m_pPickButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    layout->addWidget(Gap(this, 22), 0, Qt::AlignRight);
    m_pResetButton = Button(this, QSize(22, 22), "Reset", false,
                            Tr(ctx, QT_TRANSLATE_NOOP("CRawModuleColorPicker", "tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen")));
    layout->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    layout->addWidget(Gap(this, 10), 0, Qt::AlignRight);
    // Items 1 to 3 become channel[0..2] in UpdateControl, in red, green, blue order. If
    // CreateSpinBox returns null, that channel is skipped and reads as 0 later.
    for (int item = 1; item <= 3; ++item) {
        if (CRawModuleSpinBox* s = controls->CreateSpinBox(item, group)) {
            s->setParent(this);
            layout->addWidget(s, 0, Qt::AlignRight);
            connect(s, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
        }
    }
    layout->addWidget(Gap(this, 5), 0, Qt::AlignRight);
    m_pColorLabel = new QLabel(this);
    m_pColorLabel->setFixedSize(20, 20);
    m_pColorLabel->setScaledContents(true);
    m_pColorLabel->setStyleSheet(QStringLiteral("border: 2px solid; border-color: %1;")
                                     .arg(GUI::StyleColor(QStringLiteral("STYLE_BACKGROUND+1")).name()));
    layout->addWidget(m_pColorLabel);
    // A 4x4 pixmap is enough because the label scales its contents to the 20x20 swatch.
    m_pColorPixmap = new QPixmap(4, 4);
    // The swatch shows black until the first UpdateControl reads the spin boxes.
    ShowColor(QColor(0, 0, 0, 255));
    // This puts the reset button before the pick button in the focus chain.
    setTabOrder(m_pResetButton, m_pPickButton);
}

void CRawModuleColorPicker::ShowColor(const QColor& color) {
    m_pColorPixmap->fill(color);
    m_pColorLabel->setPixmap(*m_pColorPixmap);
    m_Color = color;
}

void CRawModuleColorPicker::UpdateControl() {
    // A missing spin box leaves its channel at 0 and never counts as away from its default.
    int channel[3] = {};
    bool offReset = false;
    for (int i = 0; i < 3; ++i) {
        if (auto* s = dynamic_cast<GUI::CSpinBoxExt*>(m_pControls->GetControl(i + 1))) {
            channel[i] = s->value();
            offReset = offReset || !s->IsAtDefault();
        }
    }
    const QColor color(channel[0], channel[1], channel[2], 255);
    // The swatch is repainted only when the colour actually changed.
    if (color != m_Color) ShowColor(color);
    // Reset is enabled when at least one channel is off its default. For example, if only blue was
    // edited, the button is enabled.
    m_pResetButton->setEnabled(offReset);
}

void CRawModuleColorPicker::OnPickColor(bool bState) {
    if (FollowPick(sender(), m_pPickButton, bState)) emit SigPickColor(bState);
}

void CRawModuleColorPicker::OnSetColor(QColor Color) {
    // Each channel is clamped to 0..255 and written into its spin box. A single SigControlUpdate
    // then covers all three channels instead of one per channel.
    const int channel[3] = {Color.red(), Color.green(), Color.blue()};
    for (int i = 0; i < 3; ++i)
        if (auto* s = dynamic_cast<GUI::CSpinBoxExt*>(m_pControls->GetControl(i + 1)))
            s->SetValue(std::clamp(channel[i], 0, 255), true);
    emit SigControlUpdate();
}

// All three channels go back to their defaults, followed by one update for the whole colour.
void CRawModuleColorPicker::OnResetColor() {
    for (int i = 0; i < 3; ++i)
        if (auto* s = dynamic_cast<GUI::CSpinBoxExt*>(m_pControls->GetControl(i + 1))) s->ResetToDefault(true);
    emit SigControlUpdate();
}

// ---- rotation ----

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* controls, int group,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls->widget(), group, desc), m_pControls(controls) {
    const char* ctx = "CRawModuleRotatePicker";
    QHBoxLayout* layout = Row(this);
    m_pPickButton = Button(this, QSize(22, 22), "RAWhorizon", true,
                           Tr(ctx, QT_TRANSLATE_NOOP("CRawModuleRotatePicker", "tooltip Raw Adjust Window Verzeichnung Drehung Picker")));
    layout->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    layout->addWidget(Gap(this, 15), 0, Qt::AlignLeft);
    // The slider is registered under kSliderItem, and OnSetRotate finds it again through
    // GetControl with the same id.
    if (CRawModuleSlider* s = controls->CreateSlider(kSliderItem, group)) {
        s->setParent(this);
        layout->addWidget(s);
        connect(s, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    layout->addWidget(Gap(this, 15), 0, Qt::AlignRight);
    m_pAngleCircleButton =
        Button(this, QSize(22, 22), "RAWShowAngle", true,
               Tr(ctx, QT_TRANSLATE_NOOP("CRawModuleRotatePicker", "tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle")));
    layout->addWidget(m_pAngleCircleButton, 0, Qt::AlignRight);
    connect(m_pAngleCircleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

// The angle circle is on after a reset. The line width comes from the primary screen size and
// falls back to 1 when there is no primary screen.
void CRawModuleRotatePicker::ResetControl() {
    m_bShowAngleCircle = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    m_iLineWidth = screen ? LineWidthFor(screen->geometry().size()) : 1;
}

// The button is set under a blocker, so a refresh does not call OnRotateCircle and send another
// SigUpdate(4).
void CRawModuleRotatePicker::UpdateControl() {
    if (m_pAngleCircleButton->isChecked() != m_bShowAngleCircle) {
        const QSignalBlocker block(m_pAngleCircleButton);
        m_pAngleCircleButton->setChecked(m_bShowAngleCircle);
    }
}

void CRawModuleRotatePicker::OnPickRotate(bool bState) {
    if (FollowPick(sender(), m_pPickButton, bState)) emit SigPickRotate(bState);
}

// The picked angle is written into the slider, and SigControlUpdate then carries it on like any
// other control change.
void CRawModuleRotatePicker::OnSetRotate(int iRotate) {
    if (auto* s = dynamic_cast<GUI::CSlider*>(m_pControls->GetControl(kSliderItem))) s->SetValue(iRotate, true);
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool bState) {
    GUI::Trace(QStringLiteral("CRawModuleRotatePicker::OnRotateCircle: %1").arg(bState ? 1 : 0));
    m_bShowAngleCircle = bState;
    // Flag 4 is emitted for every angle-circle and grid change here. None of these change the
    // module values; they only change this row's fields.
    emit SigUpdate(4);
}

// ---- grid ----

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls* controls, int group,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(controls->widget(), group, desc) {
    const char* ctx = "CRawModuleGridControl";
    QHBoxLayout* layout = Row(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // Both columns get zero margins and spacing, so the 52-pixel-high button lines up against the
    // two stacked slider rows.
    for (QBoxLayout* l : {static_cast<QBoxLayout*>(left), static_cast<QBoxLayout*>(right)}) {
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    }
    layout->addLayout(left);
    layout->addLayout(right);
    m_pGridButton = Button(this, QSize(26, 52), "RAWadjust_grid", true,
                           Tr(ctx, QT_TRANSLATE_NOOP("CRawModuleGridControl", "tooltip Raw Adjust Window Grid")));
    left->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
    // Each slider starts at and defaults to the midpoint 0.5. Tracking is on, so its slot fires
    // while dragging, and the slot reads the relative value back.
    const auto slider = [&](const QString& caption, const QString& tip, void (CRawModuleGridControl::*slot)()) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(Gap(this, 12), 0, Qt::AlignLeft);
        auto* s = new GUI::CSlider(this, caption, QCoreApplication::translate("CRawModuleGridControl", "-"), QCoreApplication::translate("CRawModuleGridControl", "+"));
        s->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        s->SetDefaultValueRel(0.5f);
        s->SetValueRel(0.5f, true);
        s->SetTracking(true);
        s->setToolTip(GUI::ToolTipHtml(tip));
        connect(s, &GUI::CSlider::SigValueChanged, this, slot);
        row->addWidget(s);
        right->addLayout(row);
        return s;
    };
    m_pSizeSlider = slider(QCoreApplication::translate("CRawModuleGridControl", "Größe"), Tr(ctx, QT_TRANSLATE_NOOP("CRawModuleGridControl", "tooltip Raw Adjust Window Grid Size")),
                           &CRawModuleGridControl::OnGridSize);
    m_pOpacitySlider =
        slider(QCoreApplication::translate("CRawModuleGridControl", "Sichtbarkeit"), Tr(ctx, QT_TRANSLATE_NOOP("CRawModuleGridControl", "tooltip Raw Adjust Window Grid Visibility")),
               &CRawModuleGridControl::OnGridOpacity);
}

// These defaults match the 0.5 midpoint the sliders get in the constructor, so a reset followed by
// UpdateControl leaves them where they started.
void CRawModuleGridControl::ResetControl() {
    m_bGridEnabled = false;
    m_fGridSize = 0.5f;
    m_fGridOpacity = 0.5f;
}

void CRawModuleGridControl::UpdateControl() {
    // The button is set silently, so a refresh does not re-enter OnGridEnable.
    if (m_pGridButton->isChecked() != m_bGridEnabled) {
        const QSignalBlocker block(m_pGridButton);
        m_pGridButton->setChecked(m_bGridEnabled);
    }
    // While the grid is off, the sliders are disabled but still show the stored size and opacity.
    m_pSizeSlider->SetEnabled(m_bGridEnabled);
    m_pOpacitySlider->SetEnabled(m_bGridEnabled);
    m_pSizeSlider->SetValueRel(m_fGridSize, true);
    m_pOpacitySlider->SetValueRel(m_fGridOpacity, true);
}

void CRawModuleGridControl::OnGridEnable(bool bState) {
    m_bGridEnabled = bState;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize() {
    // Only the relative position 0..1 is stored, for example 0.5 at the centre.
    m_fGridSize = m_pSizeSlider->GetValueRel();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity() {
    m_fGridOpacity = m_pOpacitySlider->GetValueRel();
    emit SigUpdate(4);
}
