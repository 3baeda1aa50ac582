// The slot choice of the selective painter window: the type buttons (only for types the window
// allows and the program offers), the slot list of the chosen type, and the selected slot's
// switch, intensity and layer effect. The panel holds no data of its own: every value is the
// selected slot's record in the mask container, written straight back, followed by a
// recalculation of the painted result and SigUpdate(1).
#pragma once

#include <QFrame>
#include <array>
#include <functional>

#include "painter/engine/PainterRecords.h"

class CSePa_PainterModel;
class QButtonGroup;
class QComboBox;
class QPushButton;
namespace GUI {
class CSlider;
}

class CSePa_MaskControls : public QFrame {
    Q_OBJECT
public:
    // recalc: recomputes the painted result (whole picture); page: the central page shown.
    CSePa_MaskControls(CSePa_PainterModel& model, QWidget* parent, std::function<void()> recalc = {},
                       std::function<int()> page = {});

    // The window's opening: the types the flags allow (Standard 1, Colorfilter 2, Composite 4,
    // Texture 8, Colorize 16, 3D 32). Throws Helper::CExceptionInvalidParameter when none is
    // offered.
    void Init(int typeFlags);
    // Selects the first shown type and its first row (also run on every show).
    void InitTypeSelector();
    void Update(quint32 flags);
    void UpdateControls();
    int CurrentType() const { return m_type; }
    int ShownTypes() const { return m_shownCount; }

    QPushButton* TypeButton(int type) const { return m_typeButtons[size_t(type)]; }
    QComboBox* SubTypeSelector() const { return m_subType; }
    QPushButton* ActivateButton() const { return m_activate; }
    GUI::CSlider* IntensitySlider() const { return m_intensity; }
    QComboBox* LayerFXSelector() const { return m_layerFX; }

signals:
    void SigSelected(const CSePa_MaskDescription& d);
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    void OnTypeSelected(int type, bool force = false);
    void OnSubTypeSelected(int row);
    void OnActivate();
    void OnIntensity();
    void OnLayerFXSelected(int row);
    void OnImageEntered() {}

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FillSubTypeSelector();
    SSePa_MaskBufferParam& SelectedParam();
    void Recalculate();

    CSePa_PainterModel& m_model;
    std::function<void()> m_recalc;
    std::function<int()> m_page;
    int m_type = -1;
    int m_shownCount = 0;
    int m_firstShown = -1;
    QButtonGroup* m_typeGroup;
    std::array<QPushButton*, 6> m_typeButtons{};
    QComboBox* m_subType;
    QPushButton* m_activate;
    GUI::CSlider* m_intensity;
    QComboBox* m_layerFX;
};
