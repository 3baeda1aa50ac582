// The page of one operator on the dock's parameter stack: a thin group box over a CParameterPage
// (ParameterPage.h). Its layer rows, geometry buttons, sliders, texture buttons and pickers show
// the page's state; a change by the user is copied into the state and reported with the control
// it came from. Interface thread only.
#pragma once

#include <QGroupBox>

#include <vector>

#include "pipeline/widgets/ParameterPage.h"

class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class ZyrPositionPicker;
class ZyrSlider;

enum EGeometryButton { eGeoEdit, eGeoCopy, eGeoPaste, eGeoPreset, eGeoDelete };

class CParameterPageWidget : public QGroupBox {
    Q_OBJECT
public:
    CParameterPageWidget(CParameterPage& page, QWidget* parent);

    CParameterPage& Page() const { return m_page; }
    // The widgets show the page's state (signals blocked).
    void ShowState();
    // Every picker's spin boxes in pixels of a full-size picture of this size.
    void AdaptToImage(int fullWidth, int fullHeight);
    void SetPasteEnabled(bool on);

    // The controls of a kind, k-th in the page's order (null where a kind has no widget of that
    // form, e.g. the texture button of a plain slider).
    ZyrSlider* Slider(int k) const { return k < int(m_sliders.size()) ? m_sliders[size_t(k)] : nullptr; }
    QPushButton* TextureButton(int k) const { return k < int(m_textureButtons.size()) ? m_textureButtons[size_t(k)] : nullptr; }
    ZyrPositionPicker* Picker(EPPParamType kind, int k) const;
    QComboBox* LayerCombo(int k) const { return m_combos[size_t(k)]; }
    QDoubleSpinBox* OpacityBox(int k) const { return m_opacity[size_t(k)]; }
    // The layer-mode browser button of layer row k (hidden; null for a row not shown).
    QPushButton* LayerModeButton(int k) const { return m_layerModeButtons[size_t(k)]; }
    QPushButton* GeometryButton(int g, EGeometryButton b) const { return m_geoButtons[size_t(g)][b]; }
    bool ShowsNotice() const { return m_notice != nullptr; }

signals:
    void controlChanged(int kind, int k);
    void geometryButtonPressed(int button, int g);
    void textureButtonPressed(int k);
    // A layer row's browser button: the variants of the layer modes.
    void layerModeBrowserPressed();

private:
    void OnSlider(int k);
    void OnCombo(int k);
    void OnOpacity(int k);
    void OnPicker(EPPParamType kind, int k);
    CParameterPage& m_page;
    std::vector<ZyrSlider*> m_sliders;
    std::vector<QPushButton*> m_textureButtons;  // one per slider, null without texture
    std::vector<QComboBox*> m_combos;
    std::vector<QDoubleSpinBox*> m_opacity;
    std::vector<QPushButton*> m_layerModeButtons;
    std::vector<std::pair<EPPParamType, ZyrPositionPicker*>> m_pickers;  // block order
    std::vector<std::array<QPushButton*, 5>> m_geoButtons;
    QWidget* m_notice = nullptr;
};
