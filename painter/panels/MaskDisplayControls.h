// How the selected mask is shown over the painting view: the overlay's opacity (a slider, and
// the "toggleMaskOpacity" shortcuts that force it to 0 or 1 for a moment) and its colour (eight
// colour buttons). The window reads Opacity() and Colour() after every update.
#pragma once

#include <QFrame>
#include <array>

#include "painter/panels/MaskRules.h"

class CShortcutRegistry;
class QButtonGroup;
class QPushButton;
class QShortcut;
namespace GUI {
class CSlider;
}

class CSePa_MaskDisplayControls : public QFrame {
    Q_OBJECT
public:
    // refresh: redraws the mask overlay in the new colour.
    CSePa_MaskDisplayControls(QWidget* parent, std::function<void()> refresh = {});

    float Opacity() const { return m_opacity.Value(); }
    QColor Colour() const { return SePa_MaskColor(m_colour); }
    int ColourIndex() const { return m_colour; }
    bool IsOverwriteActive() const { return m_opacity.overwriteActive; }
    // Groove in the mask colour; the slider is off while a shortcut forces the opacity.
    void UpdateControls();
    // The first sequence of "toggleMaskOpacity" forces 0, a second one (if written) 1.
    void RegisterShortcuts(CShortcutRegistry& registry);
    // Back to opacity 0.5 and yellow.
    void Reset();

    GUI::CSlider* OpacitySlider() const { return m_slider; }
    QPushButton* ColourButton(int index) const { return m_buttons[size_t(index)]; }
    QShortcut* MinimumShortcut() const { return m_minShortcut; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int buttonId);

private:
    std::function<void()> m_refresh;
    GUI::CSlider* m_slider;
    QButtonGroup* m_group;
    std::array<QPushButton*, 8> m_buttons{};
    QShortcut* m_minShortcut = nullptr;
    SSePa_MaskOpacity m_opacity;
    int m_colour = 3;
};
