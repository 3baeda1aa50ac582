// The options window's calculation page: quality, sample rate, smoothing mode, exposure curve,
// tone-mapping iterations and the luminance conversion. It is built but never shown; its values
// start at their defaults at every start and are never stored. Its luminance sliders show and
// edit the program's luminance weights (Options::LuminanceWeights), and it draws the engine's
// previews of the kernel shape, the exposure curve and the colour and luminance discs.
#pragma once

#include <QSize>
#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QPushButton;
class ZyrSlider;
namespace GUI {
class CComboBox;
}

namespace Options {
// The kernel-shape picture for a label of `label` size: each side the label's times
// 0.55 x quality + 0.4 (quality relative 0..1), truncated and kept within 5..the label's side.
QSize KernelShapeSize(QSize label, float qualityRel);
// The exposure curve's power: 4.0 at the slider's left end, 0.25 at its right end.
float ExposureCurvePower(float optimizeRel);
// The kernel shape's superquadric exponent: (1 - relative value) x 7.
float KernelShapeExponent(float superquadricRel);
}  // namespace Options

class CCalculationPage : public QWidget {
    Q_OBJECT
public:
    CCalculationPage();
    ~CCalculationPage() override;

    // The sliders take the store's values (no signals); the luminance disc follows.
    void ShowLuminanceWeights();

    ZyrSlider* QualitySlider() const { return m_pQualitySlider; }
    ZyrSlider* SuperquadricSlider() const { return m_pSuperquadricSlider; }
    ZyrSlider* OptimizeSlider() const { return m_pOptimizeSlider; }
    ZyrSlider* LuminanceSlider(int i) const { return m_pLuminanceSlider[size_t(i)]; }
    GUI::CComboBox* LuminancePresets() const { return m_pLuminancePresetsComboBox; }
    QLabel* QualityLabel() const { return m_pQualityLabel; }
    QLabel* OptimizeLabel() const { return m_pOptimizeLabel; }
    QLabel* LuminanceColorLabel() const { return m_pLuminanceColorLabel; }
    QLabel* LuminanceGrayLabel() const { return m_pLuminanceGrayLabel; }

public slots:
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void sampleRateClicked();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();

private:
    QLabel* PreviewLabel(QSize size, const char* tip);
    ZyrSlider* MakeSlider(const char* caption, const char* left, const char* right, const QString& unit, int minimum,
                          int maximum, const char* groove, int defaultValue, const char* tip);
    void ShowBuffer(QLabel* label, const std::vector<uint32_t>& pixels, QSize size);

    ZyrSlider* m_pQualitySlider = nullptr;
    ZyrSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    std::array<QPushButton*, 6> m_pSampleRateButton{};
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    ZyrSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    ZyrSlider* m_pTM3dRSlider = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    std::array<ZyrSlider*, 3> m_pLuminanceSlider{};
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;
    std::vector<uint32_t> m_pColorDiscBuffer;  // drawn once
};
