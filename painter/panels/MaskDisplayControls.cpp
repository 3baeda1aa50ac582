/*
 * Builds the overlay display panel: an opacity slider and eight exclusive colour buttons that feed
 * the SSePa_MaskOpacity record and the colour index behind Opacity() and Colour(). A slider move
 * stores its relative value in m_opacity.opacity. The optional shortcuts toggle a forced 0 or 1
 * through Toggle, and Value() prefers that forced value while it holds. Every change emits
 * SigUpdate(0), and a colour change runs the refresh callback first. The slider's enabled state
 * and groove colour change only when UpdateControls is called.
 */
#include "MaskDisplayControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/Shortcuts.h"
#include "app/widgets/Sliders.h"
#include "painter/panels/PainterIcons.h"

namespace {

// A colour button's face: a filled disc in the mask colour.
QIcon ColourIcon(const QColor& c) {
    // A 16 x 16 transparent pixmap with a 12 x 12 disc inset by 2 pixels, so the 1-pixel dark
    // outline stays inside the button face.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(c);
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return QIcon(pixmap);
}

}  // namespace

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(QWidget* parent, std::function<void()> refresh)
    : QFrame(parent), m_refresh(std::move(refresh)) {
    setObjectName("CSePa_MaskDisplayControls");
    setFixedWidth(300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    m_slider = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_slider->setFixedWidth(276);
    m_slider->setToolTip(SePa_Tip(tr("tooltip Selective Painter Window Mask Opacity")));
    m_slider->SetDefaultValueRel(0.5f);
    m_slider->SetValueRel(0.5f, true);
    m_slider->SetTracking(true);
    layout->addWidget(m_slider, 0, Qt::AlignHCenter);
    // Tracking is on, so this fires while the slider is dragged, not only on release.
    connect(m_slider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);

    layout->addSpacing(4);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    row->addStretch();
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // Button ids 0..7 are the colour indices: the id from idPressed is stored directly as m_colour
    // and passed to SePa_MaskColor.
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(this);
        b->setFixedSize(16, 16);
        b->setIcon(ColourIcon(SePa_MaskColor(i)));
        b->setAccessibleName(SePa_MaskColorIcon(i));
        b->setCheckable(true);
        b->setToolTip(SePa_Tip(tr("tooltip Selective Painter Window Mask Color")));
        m_group->addButton(b, i);
        row->addWidget(b, 0, Qt::AlignHCenter);
        m_buttons[size_t(i)] = b;
    }
    row->addStretch();
    // idPressed also fires for the button that is already checked; OnMaskColorChanged filters that
    // case out.
    connect(m_group, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    // Must come last: Reset uses both m_slider and m_buttons[3], which exist only from here on.
    Reset();
}

void CSePa_MaskDisplayControls::Reset() {
    // A fresh record means opacity 0.5 and no shortcut override.
    m_opacity = SSePa_MaskOpacity();
    m_slider->SetValueRel(m_opacity.opacity, true);
    m_colour = 3;
    // setChecked does not emit idPressed, so a reset neither calls the refresh callback nor emits
    // SigUpdate.
    m_buttons[3]->setChecked(true);
    UpdateControls();
}

void CSePa_MaskDisplayControls::UpdateControls() {
    m_slider->SetGrooveGradient(SePa_OpacityGradient(Colour()));
    m_slider->SetEnabled(!m_opacity.overwriteActive);
}

void CSePa_MaskDisplayControls::RegisterShortcuts(CShortcutRegistry& registry) {
    const QKeySequence sequence = registry.ReadShortcut("toggleMaskOpacity", CShortcutRegistry::eAsWritten);
    // Only the first two keys of the written sequence are used: the first forces 0, the second
    // forces 1. Only the first shortcut is kept as a member.
    if (sequence.count() >= 1) {
        m_minShortcut = new QShortcut(QKeySequence(sequence[0]), this, nullptr, nullptr, Qt::WindowShortcut);
        connect(m_minShortcut, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    }
    if (sequence.count() >= 2) {
        auto* max = new QShortcut(QKeySequence(sequence[1]), this, nullptr, nullptr, Qt::WindowShortcut);
        connect(max, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
    }
}

void CSePa_MaskDisplayControls::OnMaskOpacity() {
    // While an override holds, this value is stored but Value() keeps returning the forced value
    // until the override is toggled off.
    m_opacity.opacity = m_slider->GetValueRel();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin() {
    qInfo("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): ");
    // Pressing the minimum shortcut twice switches the override off again. Pressing minimum and
    // then maximum switches straight to a forced 1.
    m_opacity.Toggle(0.0f);
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax() {
    qInfo("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): ");
    m_opacity.Toggle(1.0f);
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int buttonId) {
    // Pressing the colour that is already chosen changes nothing and signals nothing.
    if (buttonId == m_colour) return;
    m_colour = buttonId;
    if (m_refresh) m_refresh();
    emit SigUpdate(0);
}
