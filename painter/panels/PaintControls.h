// The paint strip of the selective painter window: seven paint-mode buttons, the brush-mode and
// pick-mode buttons, and sliders for brush size, pick tolerance, opacity, edge detection and
// softness. Every slot keeps its own brush record (in the painter state); the strip shows the
// selected slot's record and writes changes straight into it.
#pragma once

#include <QFrame>
#include <array>
#include <functional>

#include "painter/panels/PaintRules.h"

class CSePa_PainterModel;
class CSePa_HideCapsule;
class CShortcutRegistry;
class QButtonGroup;
class QPushButton;
class QShortcut;
namespace GUI {
class CSlider;
}

class CSePa_PaintControls : public QFrame {
    Q_OBJECT
public:
    // page: the central page shown (0 the painting view; none given means 0).
    CSePa_PaintControls(CSePa_PainterModel& model, int windowWidth, QWidget* parent,
                        std::function<int()> page = {});

    // The window's opening: every record's size range fitted to the result picture.
    void Init();
    // Every brush record back to its defaults.
    void ResetParams();
    // The selected slot's record into the controls, silently; visibility after the mode.
    void UpdateControls();
    void UpdateControlVisibility();
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& d);
    CSePa_PaintParam& Selected();
    void RegisterShortcuts(CShortcutRegistry& registry);

    QPushButton* EditButton(int id) const { return m_edit[size_t(id)]; }
    QPushButton* BrushModeButton(int capsule) const { return m_brushMode[size_t(capsule)]; }
    QPushButton* PickModeButton(int capsule) const { return m_pickMode[size_t(capsule)]; }
    GUI::CSlider* SizeSlider() const { return m_size; }
    GUI::CSlider* ToleranceSlider() const { return m_tolerance; }
    GUI::CSlider* OpacitySlider() const { return m_opacity; }
    GUI::CSlider* EdgeSlider() const { return m_edge; }
    GUI::CSlider* SoftnessSlider() const { return m_softness; }
    QShortcut* EscapeShortcut() const { return m_escape; }
    SSePa_PaintVisibility Visibility() const { return m_visibility; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int id);
    void OnStopPainting();
    void OnBrushMode(int id);
    void OnPickMode(int id);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnRestoreEditFocus();

private:
    GUI::CSlider* MakeSlider(const QString& caption, int minimum, const QString& tooltip);
    void SetRel(float CSePa_PaintParam::*field, GUI::CSlider* slider, const char* trace);

    CSePa_PainterModel& m_model;
    std::function<int()> m_page;
    QButtonGroup* m_editGroup;
    std::array<QPushButton*, 7> m_edit{};
    std::array<QPushButton*, 2> m_brushMode{};
    std::array<QPushButton*, 2> m_pickMode{};
    std::array<CSePa_HideCapsule*, 2> m_modeCapsule{};
    CSePa_HideCapsule *m_sizeCapsule, *m_opacityCapsule, *m_edgeCapsule, *m_softnessCapsule;
    GUI::CSlider *m_size, *m_tolerance, *m_opacity, *m_edge, *m_softness;
    int m_sizeIndex = 0, m_toleranceIndex = 0;
    QShortcut* m_escape;
    SSePa_PaintVisibility m_visibility;
};
