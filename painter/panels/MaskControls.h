// The slot choice of the selective painter window: the type buttons (only for types the window
// allows and the program offers), the slot list of the chosen type, and the selected slot's
// switch, intensity and layer effect. The panel holds no data of its own: every value is the
// selected slot's record in the mask container, written straight back, followed by a
// recalculation of the painted result and SigUpdate(1).
#pragma once

#include <QColor>
#include <QFrame>
#include <array>
#include <functional>

#include "painter/engine/PainterRecords.h"

class CSePa_PainterModel;
class CShortcutRegistry;
class CSePa_CompositePage;
class CSePa_TexturePage;
class QVBoxLayout;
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
    QPushButton* RemoveButton() const { return m_remove; }
    QPushButton* UndoButton() const { return m_undo; }
    QPushButton* RedoButton() const { return m_redo; }
    QPushButton* InvertButton() const { return m_invert; }
    QPushButton* ClearButton() const { return m_clear; }
    // 0..5: erode light, erode strong, dilate light, dilate strong, smooth light, smooth strong.
    QPushButton* OperationButton(int id) const { return m_operations[size_t(id)]; }
    QPushButton* CopyButton() const { return m_copy; }
    // 0 plain, 1 maximum, 2 minimum, 3 maximum minus minimum.
    QPushButton* PasteButton(int mode) const { return m_paste[size_t(mode)]; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* LoadButton() const { return m_load; }
    CSePa_CompositePage* CompositePage() const { return m_composite; }
    CSePa_TexturePage* TexturePage() const { return m_texture; }
    // The colour filter's and colourize slots' colour button (opens the colour wheel).
    QPushButton* ColorButton() const { return m_colorButton; }
    // The "undo" and "redo" actions click the undo and redo buttons.
    void RegisterShortcuts(CShortcutRegistry& registry);

signals:
    void SigSelected(const CSePa_MaskDescription& d);
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    // The texture button: opens the texture selector on that texture (-1 none).
    void SigSelectTexture(int textureId);
    // The colour button: opens the colour wheel with the slot index as id.
    void SigOpenColorWheel(int colorId, QColor current);

public slots:
    void OnTypeSelected(int type, bool force = false);
    void OnSubTypeSelected(int row);
    void OnActivate();
    void OnIntensity();
    void OnLayerFXSelected(int row);
    void OnImageEntered() {}
    void OnRemove();
    void OnUndo();
    void OnRedo();
    void OnOperation(int id);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int mode);
    void OnSave();
    void OnLoad();
    void Common_OnDefaults();
    // A texture picked in the selector (800..863; others are ignored).
    void TXT_OnSelect(int textureId);
    void OnOpenColorWheel();
    // A colour picked on the wheel for the selected colour slot with that index.
    void OnColorSelected(int colorId, QColor colour);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FillSubTypeSelector();
    SSePa_MaskBufferParam& SelectedParam();
    void Recalculate();
    void CreateEditButtons(QVBoxLayout* layout);
    void UpdateEditButtons();
    // An edit of the selected mask kept for undo when it changed the mask; recalculates then.
    // The update signal: 1 when changed, else `unchanged` (none when negative).
    void EditWithUndo(const std::function<bool()>& edit, int unchanged);
    void UndoRedo(int mode);
    // A composite slot's picture back to the grey checkerboard.
    void RemoveImage();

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
    QPushButton* m_remove = nullptr;
    QPushButton *m_undo = nullptr, *m_redo = nullptr, *m_invert = nullptr, *m_clear = nullptr;
    std::array<QPushButton*, 6> m_operations{};
    QPushButton* m_copy = nullptr;
    std::array<QPushButton*, 4> m_paste{};
    QPushButton *m_save = nullptr, *m_load = nullptr;
    CSePa_CompositePage* m_composite = nullptr;
    CSePa_TexturePage* m_texture = nullptr;
    QFrame* m_colorPage = nullptr;
    QPushButton* m_colorButton = nullptr;
};
