/*
 * Finishes the RAW module's controls from their descriptors and builds the separator and headline
 * frames. Each value control gets a change marker in the accent colour whose reference is the
 * descriptor default, and a tooltip wrapped by RawModuleToolTip. The shared show check lets an
 * inactive control be hidden but never shown. Separators and headlines size or style themselves
 * from their descriptors and the current style.
 */
#include "raw/module/RawModuleControlWidgets.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "app/widgets/Common.h"
#include "engine/core/EngineState.h"

// Each control base takes the next number at construction, so control ids are unique among the
// controls built in the process and follow construction order.
int CRawModuleControlBase::s_iControlCount = 0;

namespace {
// Separators and headlines: as wide as the group, fixed height, one tight column.
QVBoxLayout* LayoutControlFrame(QWidget* widget) {
    // The width expands and the height is fixed, with no margins or spacing, so the frame is
    // exactly as tall as its owner sets.
    widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    widget->setMinimumWidth(10);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}
}  // namespace

bool CRawModuleControlBase::RefuseShow(bool visible) const {
    // Refuses only a show request on an inactive control; hiding always passes, and the template's
    // setVisible turns a refused show into a hide.
    if (!visible || m_bActive) return false;
    GUI::Trace(QStringLiteral("CRawModuleControl::setVisible() -> Hide control %1 since it's not active.")
                   .arg(m_iControlId));
    return true;
}

QColor RawModuleAccentColor() { return QColor::fromRgb(QRgb(MP_UI_GetAccentColor())); }

QString RawModuleToolTip(const QString& text) {
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

CRawModuleSlider::CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& d)
    : CRawModuleControl(parent, group, d, d.strCaption, d.strLeft, d.strRight, d.strUnit, d.iMin, d.iMax, 40) {}

void CRawModuleSlider::SetUp(const QColor& accent) {
    SetGrooveGradient(m_Desc.strGradient);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The slider starts at relative 0 with a reset value of 0; the reference marker, which decides
    // whether its group counts as changed, sits at the descriptor default converted to the stored
    // 0..1 scale.
    SetValueRel(0.0f, true);
    SetDefaultValueRel(0.0f);
    SetMarkerEnabled(true);
    SetReferenceValueRel(RawModuleRelative::ToStored(m_Desc.iMin, m_Desc.iMax, m_Desc.iDefault));
    SetMarkerColor(accent);
    setToolTip(RawModuleToolTip(m_Desc.strToolTip));
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& d)
    : CRawModuleControl(parent, group, d, d.iMin, d.iMax) {}

void CRawModuleSpinBox::SetUp(const QColor& accent) {
    setFixedWidth(34);
    SetMarkerEnabled(true);
    SetReferenceValue(m_Desc.iDefault);
    SetMarkerColor(accent);
    SetValue(m_Desc.iMin, true);
    // The descriptor's own style comes first; the appended rules shrink both arrow buttons to zero
    // size so neither is drawn.
    SetBaseStyle(m_Desc.strStyleSheet +
                 QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                "QSpinBox::down-button { width: 0px; height: 0px; }"));
    setToolTip(RawModuleToolTip(m_Desc.strToolTip));
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& d)
    : CRawModuleControl(parent, group, d) {
    setText(d.strCaption);
}

void CRawModuleCheckBox::SetUp(const QColor& accent) {
    SetMarkerEnabled(true);
    SetReferenceState(m_Desc.bDefault);
    SetMarkerColor(accent);
    RefreshStyle();
    setToolTip(RawModuleToolTip(m_Desc.strToolTip));
}

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(CRawModuleControls* controls, QWidget* parent,
                                                                   int group, const SRawModuleSeperatorDesc& desc)
    : CRawModuleLayoutControlBase(controls, parent, group, desc) {
    QVBoxLayout* layout = LayoutControlFrame(this);
    // A dividing line adds 7 pixels for the line and the 4-pixel gap below it, so a height of 10
    // becomes 17.
    int h = desc.iHeight;
    if (desc.bDividingLine) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setObjectName(QStringLiteral("DividingLine"));
        layout->addWidget(line, 1, Qt::AlignBottom);
        layout->addSpacing(4);
        h += 7;
    }
    setFixedHeight(h);
}

void CRawModuleLayoutControlSeperator::showEvent(QShowEvent* event) {
    // The colours are read from the current style at each show, so the line takes the style active
    // when it appears.
    const QColor box = GUI::StyleColor(QStringLiteral("STYLE_BOXCOLOR"));
    const QColor border = GUI::StyleColor(QStringLiteral("STYLE_BORDERCOLOR"));
    setStyleSheet(QStringLiteral("#DividingLine { background-color:%1; color:%2; }")
                      .arg(box.name(), border.name()));
    QWidget::showEvent(event);
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(CRawModuleControls* controls, QWidget* parent,
                                                                 int group, const SRawModuleHeadlineDesc& desc)
    : CRawModuleLayoutControlBase(controls, parent, group, desc) {
    QVBoxLayout* layout = LayoutControlFrame(this);
    auto* label = new QLabel(this);
    QFont font = label->font();
    // The headline is 12-pixel bold text, centred, with 8 pixels of space below it.
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setText(desc.strText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1, Qt::AlignVCenter);
    layout->addSpacing(8);
}
