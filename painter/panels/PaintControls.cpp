/*
 * Builds the paint strip and keeps it in step with the painter model. Seven checkable edit buttons
 * sit in one group; two capsules each hold a brush-mode and a pick-mode button; four capsules hold
 * five sliders, with size and tolerance sharing one. Each slot writes only into the record that
 * Selected() returns for the current mask selection, then emits SigUpdate with flags for what
 * changed. UpdateControls does the reverse and copies that record into the controls.
 * UpdateControlVisibility gets its result from SePa_PaintVisibility and shows one widget or none
 * (-1) in each capsule.
 */
#include "PaintControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

#include "app/Shortcuts.h"
#include "app/widgets/Sliders.h"
#include "painter/model/PainterModel.h"
#include "painter/panels/HideCapsule.h"
#include "painter/panels/PainterIcons.h"

namespace {

// icon is a theme name for SePa_Icon, tooltip an untranslated key (QT_TRANSLATE_NOOP in the
// CSePa_PaintControls context, so tr() finds it later), shortcut a name for the shortcut registry.
struct SEditButton {
    const char* icon;
    const char* tooltip;
    const char* shortcut;
};
// The index is the button id in m_editGroup and in SePa_EditMode/SePa_EditFlags, so the order must
// match those tables: add, add clip, subtract, subtract clip, smooth, pick, fill.
const SEditButton kEdit[7] = {
    {"SP_paint_add", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"), "paintModeAdd"},
    {"SP_paint_add_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"), "paintModeAddClip"},
    {"SP_paint_sub", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"), "paintModeSubtract"},
    {"SP_paint_sub_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"), "paintModeSubtractClip"},
    {"SP_paint_smooth", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"), "paintModeSmooth"},
    {"SP_create_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"), "paintModePick"},
    {"SP_fill_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"), "paintModeFill"},
};

// A 26 x 26 checkable button with a 20 x 20 icon that never takes keyboard focus.
QPushButton* SquareButton(QWidget* parent, const QString& icon, const QString& tooltip) {
    auto* b = new QPushButton(parent);
    b->setCheckable(true);
    b->setFixedSize(26, 26);
    b->setIcon(SePa_Icon(icon));
    b->setIconSize(QSize(20, 20));
    b->setToolTip(SePa_Tip(tooltip));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

CSePa_PaintControls::CSePa_PaintControls(CSePa_PainterModel& model, int windowWidth, QWidget* parent,
                                         std::function<int()> page)
    : QFrame(parent), m_model(model), m_page(std::move(page)) {
    setObjectName("CSePa_PaintControls");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    // The shortcut starts disabled; OnEdit enables it for a valid button id and OnStopPainting
    // turns it off again.
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
    // Gap between sections: 10 pixels for windows under 1500 pixels wide, otherwise 30.
    const int s = windowWidth < 1500 ? 10 : 30;

    layout->addStretch();
    // Paint-mode buttons: checkable, at most one checked (none = no mode).
    m_editGroup = new QButtonGroup(this);
    // Non-exclusive, because an exclusive group will not uncheck its checked button;
    // OnStopPainting and OnRestoreEditFocus need to uncheck them all, and OnEdit keeps at most one
    // checked by hand.
    m_editGroup->setExclusive(false);
    for (int i = 0; i < 7; ++i) {
        m_edit[size_t(i)] = SquareButton(this, kEdit[i].icon, tr(kEdit[i].tooltip));
        m_editGroup->addButton(m_edit[size_t(i)], i);
        layout->addWidget(m_edit[size_t(i)]);
    }
    connect(m_editGroup, &QButtonGroup::idClicked, this, &CSePa_PaintControls::OnEdit);
    layout->addSpacing(s);

    // Brush-mode and pick-mode buttons in two capsules.
    auto* modes = new QHBoxLayout();
    modes->setContentsMargins(0, 0, 0, 0);
    // Stretch factor 1, so the mode capsules share spare width with the slider row.
    layout->addLayout(modes, 1);
    // These two groups keep Qt's default exclusivity, so one button is checked in each.
    auto* brushGroup = new QButtonGroup(this);
    auto* pickGroup = new QButtonGroup(this);
    // Connected on idPressed: UpdateControls checks these buttons with setChecked, which emits no
    // press, so loading a record never writes back into it.
    connect(brushGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(pickGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    const QString brushTips[2] = {tr("tooltip Selective Painter Window Brush Mode Fill"),
                                  tr("tooltip Selective Painter Window Brush Mode Raycast")};
    const QString pickTips[2] = {tr("tooltip Selective Painter Window Pick Mode Color"),
                                 tr("tooltip Selective Painter Window Pick Mode Luminanz")};
    // Capsule i gets brush button i and then pick button i; UpdateControlVisibility passes
    // modeButtons - 1 to every capsule, so 0 shows the brush buttons, 1 the pick buttons and -1
    // neither.
    for (int i = 0; i < 2; ++i) {
        m_modeCapsule[size_t(i)] = new CSePa_HideCapsule(this);
        m_brushMode[size_t(i)] = SquareButton(this, i == 0 ? "SP_mode_fill" : "SP_mode_raycast", brushTips[i]);
        m_pickMode[size_t(i)] = SquareButton(this, i == 0 ? "SP_create_fromcolor" : "SP_create_fromluminance", pickTips[i]);
        brushGroup->addButton(m_brushMode[size_t(i)], i);
        pickGroup->addButton(m_pickMode[size_t(i)], i);
        m_modeCapsule[size_t(i)]->Add(m_brushMode[size_t(i)]);
        m_modeCapsule[size_t(i)]->Add(m_pickMode[size_t(i)]);
        modes->addWidget(m_modeCapsule[size_t(i)], 0, Qt::AlignVCenter);
    }
    layout->addSpacing(s);

    // Sliders.
    auto* sliders = new QHBoxLayout();
    sliders->setContentsMargins(0, 0, 0, 0);
    // Same width rule as s: 10 pixels between sliders below 1500, otherwise 20.
    sliders->setSpacing(windowWidth < 1500 ? 10 : 20);
    layout->addLayout(sliders, 1);
    m_sizeCapsule = new CSePa_HideCapsule(this);
    m_opacityCapsule = new CSePa_HideCapsule(this);
    m_edgeCapsule = new CSePa_HideCapsule(this);
    m_softnessCapsule = new CSePa_HideCapsule(this);
    // Size starts at 1 and the others at 0.
    m_size = MakeSlider(tr("Size"), 1, tr("tooltip Selective Painter Window Brush Size"));
    m_size->SetQuantiseFromMinimum(true);
    m_tolerance = MakeSlider(tr("Toleranz"), 0, tr("tooltip Selective Painter Window Pick Tolerance"));
    m_opacity = MakeSlider(tr("Opacity"), 0, tr("tooltip Selective Painter Window Brush Opacity"));
    m_edge = MakeSlider(tr("Edgedetect"), 0, tr("tooltip Selective Painter Window Brush Edgedetect"));
    m_softness = MakeSlider(tr("Softness"), 0, tr("tooltip Selective Painter Window Brush Softness"));
    // The indices that Add returns let UpdateControlVisibility show size or tolerance in the
    // shared capsule.
    m_sizeIndex = m_sizeCapsule->Add(m_size);
    m_toleranceIndex = m_sizeCapsule->Add(m_tolerance);
    m_opacityCapsule->Add(m_opacity);
    m_edgeCapsule->Add(m_edge);
    m_softnessCapsule->Add(m_softness);
    connect(m_size, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnBrushSize);
    connect(m_tolerance, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnTolerance);
    connect(m_opacity, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnOpacity);
    connect(m_edge, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnEdgeDetect);
    connect(m_softness, &GUI::CSlider::SigValueChanged, this, &CSePa_PaintControls::OnSoftness);
    for (CSePa_HideCapsule* c : {m_sizeCapsule, m_opacityCapsule, m_edgeCapsule, m_softnessCapsule}) {
        // The capsules grow with their sliders (110 to 220 pixels).
        c->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
        // The same 220-pixel cap as each slider in MakeSlider, so a capsule never grows wider than
        // its slider.
        c->setMaximumWidth(220);
        sliders->addWidget(c, 1, Qt::AlignVCenter);
    }
    layout->addStretch();

    // Puts every record at its defaults. The sliders keep their construction values until
    // UpdateControls runs (Init calls it).
    ResetParams();
    UpdateControlVisibility();
}

GUI::CSlider* CSePa_PaintControls::MakeSlider(const QString& caption, int minimum, const QString& tooltip) {
    // Every slider gets the grey groove, a width from 110 to 220 pixels and a default of 0;
    // UpdateControls later sets the real value and default from the record.
    auto* s = new GUI::CSlider(this, caption, "-", "+", "%", minimum, 100, 0);
    s->SetGrooveGradient("stop:0 #3f3f3f, stop:1 #bfbfbf");
    s->setSizePolicy(QSizePolicy::MinimumExpanding, s->sizePolicy().verticalPolicy());
    s->setMinimumWidth(110);
    s->setMaximumWidth(220);
    s->SetDefaultValue(0);
    s->setToolTip(SePa_Tip(tooltip));
    return s;
}

void CSePa_PaintControls::Init() {
    // With no host, or with an invalid result image, the factor comes from
    // SePa_BrushRangeFactor(0, 0).
    const SSePa_HostImage r = m_model.Host() ? m_model.Host()->GetResultImage() : SSePa_HostImage();
    const float factor = r.IsValid() ? SePa_BrushRangeFactor(r.width, r.height) : SePa_BrushRangeFactor(0, 0);
    // Fits the ranges of every record, not only the selected one, so switching slots needs no
    // refit.
    for (CSePa_PaintParam& p : m_model.State().paintParams) p.ranges.Init(factor);
    UpdateControls();
}

void CSePa_PaintControls::ResetParams() {
    for (CSePa_PaintParam& p : m_model.State().paintParams) p.Reset();
}

// SePa_PaintParamFor resets and returns the fallback record when a description maps to no slot, so
// edits made then do not last past the next lookup.
CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& d) {
    return SePa_PaintParamFor(m_model.State().paintParams, d);
}

CSePa_PaintParam& CSePa_PaintControls::Selected() { return GetPaintParam(m_model.Masks().Selected()); }

void CSePa_PaintControls::UpdateControls() {
    const CSePa_PaintParam& r = Selected();
    // Each slider paired with the record's current value and its default value.
    const std::pair<GUI::CSlider*, std::pair<float, float>> values[] = {
        {m_size, {r.fSizeRel, r.defaults.fSizeRel}},
        {m_tolerance, {r.fToleranceRel, r.defaults.fToleranceRel}},
        {m_opacity, {r.fOpacityRel, r.defaults.fOpacityRel}},
        {m_edge, {r.fEdgeDetectRel, r.defaults.fEdgeDetectRel}},
        {m_softness, {r.fSoftnessRel, r.defaults.fSoftnessRel}},
    };
    for (const auto& [slider, v] : values) {
        slider->SetValueRel(v.first, true);
        slider->SetDefaultValueRel(v.second);
    }
    // Index 1 when the flag is set, otherwise 0; checking one button of an exclusive group
    // releases the other.
    m_brushMode[r.bRaycast ? 1 : 0]->setChecked(true);
    m_pickMode[r.bLuminance ? 1 : 0]->setChecked(true);
    UpdateControlVisibility();
}

void CSePa_PaintControls::UpdateControlVisibility() {
    // With no page callback the page counts as 0, the painting view.
    const int page = m_page ? m_page() : 0;
    m_visibility = SePa_PaintVisibility(page, m_model.Painter().Mode(), m_model.Masks().HasValidSelection());
    // The edit buttons are enabled only on page 0 with a valid selection.
    for (QPushButton* b : m_edit) b->setEnabled(m_visibility.editEnabled);
    for (CSePa_HideCapsule* c : m_modeCapsule) c->ShowWidget(m_visibility.modeButtons - 1);
    // sizeCapsule 1 shows the size slider, 2 the tolerance slider, anything else hides both.
    m_sizeCapsule->ShowWidget(m_visibility.sizeCapsule == 1 ? m_sizeIndex
                              : m_visibility.sizeCapsule == 2 ? m_toleranceIndex : -1);
    m_opacityCapsule->ShowWidget(m_visibility.opacity ? 0 : -1);
    m_edgeCapsule->ShowWidget(m_visibility.edgeDetect ? 0 : -1);
    m_softnessCapsule->ShowWidget(m_visibility.softness ? 0 : -1);
}

void CSePa_PaintControls::OnEdit(int id) {
    // One button at most: the pressed one stays checked, the others are released.
    for (int i = 0; i < 7; ++i) m_edit[size_t(i)]->setChecked(i == id);
    // id 2 gives painter mode 3 and flags 4; the pick button (id 5) gives mode 6 and flags 8, the
    // fill button (id 6) mode 8 and flags 0.
    m_model.Painter().SetActive(SePa_EditMode(id));
    // The group only sends ids 0 to 6, but out-of-range ids turn the escape shortcut off to match
    // mode 0.
    m_escape->setEnabled(id >= 0 && id < 7);
    UpdateControlVisibility();
    // Flags come after the visibility update, so receivers see the controls for the new mode.
    emit SigUpdate(SePa_EditFlags(id));
}

// Used by Escape: unchecks every edit button and puts the painter in eNone, the same state OnEdit
// reaches for an unknown id, but with flags 4.
void CSePa_PaintControls::OnStopPainting() {
    for (QPushButton* b : m_edit) b->setChecked(false);
    m_model.Painter().SetActive(CSePa_Painter::eNone);
    m_escape->setEnabled(false);
    UpdateControlVisibility();
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnRestoreEditFocus() {
    const int mode = m_model.Painter().Mode();
    // Checks the button whose mode equals the painter's current mode. Mode 0 checks nothing, and
    // so does any mode with no button, such as 7. Example: mode 6 checks button 5 (pick).
    for (int i = 0; i < 7; ++i) m_edit[size_t(i)]->setChecked(SePa_EditMode(i) == mode && mode != 0);
}

void CSePa_PaintControls::OnBrushMode(int id) {
    qInfo("CSePa_PaintControls::OnBrushMode()");
    // Only the selected slot's record changes; id 1 is raycast, 0 is fill.
    Selected().bRaycast = id == 1;
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int id) {
    qInfo("CSePa_PaintControls::OnPickMode()");
    Selected().bLuminance = id == 1;
    // Flags 0, unlike the brush-mode slot's 4.
    emit SigUpdate(0);
}

void CSePa_PaintControls::OnBrushSize() {
    qInfo("CSePa_PaintControls::OnBrushSize()");
    // Unlike SetRel, the value goes through SetBrushSizeRel rather than being clamped here.
    Selected().SetBrushSizeRel(m_size->GetValueRel());
    emit SigUpdate(36);
}

// A pointer to a member lets the four float sliders share one writer. NaN becomes 0, and anything
// else is clamped to [0, 1]; for example 1.2 is stored as 1.0 and -0.3 as 0.0.
void CSePa_PaintControls::SetRel(float CSePa_PaintParam::*field, GUI::CSlider* slider, const char* trace) {
    qInfo("%s", trace);
    const float v = slider->GetValueRel();
    Selected().*field = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnTolerance() { SetRel(&CSePa_PaintParam::fToleranceRel, m_tolerance, "CSePa_PaintControls::OnTolerance()"); }
void CSePa_PaintControls::OnOpacity() { SetRel(&CSePa_PaintParam::fOpacityRel, m_opacity, "CSePa_PaintControls::OnOpacity()"); }
void CSePa_PaintControls::OnEdgeDetect() { SetRel(&CSePa_PaintParam::fEdgeDetectRel, m_edge, "CSePa_PaintControls::OnEdgeDetect()"); }
void CSePa_PaintControls::OnSoftness() { SetRel(&CSePa_PaintParam::fSoftnessRel, m_softness, "CSePa_PaintControls::OnSoftness()"); }

void CSePa_PaintControls::RegisterShortcuts(CShortcutRegistry& registry) {
    // When the registry returns no shortcut for a name, nothing is connected and the action has no
    // key.
    auto connectTo = [&](const QString& name, auto target) {
        if (QShortcut* sc = registry.CreateShortcut(this, name, CShortcutRegistry::eAsWritten))
            connect(sc, &QShortcut::activated, this, target);
    };
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = m_edit[size_t(i)];
        // The shortcut clicks the button, so the check toggles and idClicked reaches OnEdit just
        // as a mouse click would.
        connectTo(kEdit[i].shortcut, [b] { b->click(); });
    }
    QPushButton* fill = m_brushMode[0];
    QPushButton* ray = m_brushMode[1];
    // click() also emits pressed, so the exclusive group's idPressed runs OnBrushMode.
    connectTo("brushModeFill", [fill] { fill->click(); });
    connectTo("brushModeRaycast", [ray] { ray->click(); });
    // Size has two shortcut names in each direction; tolerance has none.
    const std::pair<const char*, std::pair<GUI::CSlider*, bool>> steps[] = {
        {"brushSizePlusA", {m_size, true}},       {"brushSizePlusB", {m_size, true}},
        {"brushSizeMinusA", {m_size, false}},     {"brushSizeMinusB", {m_size, false}},
        {"brushOpacityPlus", {m_opacity, true}},  {"brushOpacityMinus", {m_opacity, false}},
        {"brushEdgeDetectPlus", {m_edge, true}},  {"brushEdgeDetectMinus", {m_edge, false}},
        {"brushSoftnessPlus", {m_softness, true}}, {"brushSoftnessMinus", {m_softness, false}},
    };
    for (const auto& [name, target] : steps) {
        GUI::CSlider* slider = target.first;
        const bool plus = target.second;
        connectTo(name, [slider, plus] {
            // Moves the slider by one single step up or down.
            slider->TriggerAction(plus ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
        });
    }
}
