// The texture page of the mask column: the texture button (the chosen user texture as a
// thumbnail, a checkerboard before one is chosen) that opens the texture selector, fifteen
// sliders for the texture's scale, stretch, offset, tone, colour source, specularity, image
// structure and distortion, and the defaults button. Values are the selected slot's relative
// settings, written straight back, followed by a recalculation.
#pragma once

#include <QFrame>
#include <array>
#include <functional>

#include "painter/panels/Thumbnail.h"

class CSePa_PainterModel;
class QPushButton;
struct SSePa_TypeParam;
namespace GUI {
class CSlider;
}

class CSePa_TexturePage : public QFrame {
    Q_OBJECT
public:
    enum {
        eScale, eScaleH, eScaleV, eOffsetH, eOffsetV, eLuminance, eContrast, eGammaR, eGammaG, eGammaB,
        eColorSource, eSpecularity, eImageStructure, eDistortH, eDistortV, eSliders
    };
    CSePa_TexturePage(CSePa_PainterModel& model, QWidget* parent, std::function<void()> recalc,
                      std::function<void()> defaults);

    // On every panel update with flag 16: the button's content from the selected slot.
    void UpdateTextureParam();
    // mainActive: the slot's settings apply (M).
    void UpdateControls(bool mainActive);
    // Resets the button after a type change.
    void ClearThumbnail() { m_thumbnail->ClearContent(); }

    GUI::CSlider* Slider(int id) const { return m_sliders[size_t(id)]; }
    CSePa_Thumbnail* TextureButton() const { return m_thumbnail; }
    QPushButton* DefaultsButton() const { return m_defaults; }
    // The field of a slider in the slot's record.
    using FloatField = float SSePa_TypeParam::*;
    static FloatField Field(int id);

signals:
    void SigUpdate(quint32 flags);
    void SigSelectTexture(int textureId);

public slots:
    void TXT_OnTextureClicked();
    // A user texture (800..863) for the selected slot; any other id is ignored.
    void TXT_OnSelect(int textureId);

private:
    void OnSlider(int id);
    void Stored(quint32 flags);

    CSePa_PainterModel& m_model;
    std::function<void()> m_recalc, m_defaultsQuestion;
    CSePa_Thumbnail* m_thumbnail;
    SSePa_ThumbnailData m_data;
    bool m_upToDate = false;
    std::array<GUI::CSlider*, eSliders> m_sliders{};
    QPushButton* m_defaults;
};
