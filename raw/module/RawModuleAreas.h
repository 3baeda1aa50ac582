// The two areas beside the RAW preview: the histogram of the shown picture with the colour under
// the mouse, and the options (zoom and display brightness). Neither changes development values.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <vector>

#include "app/Collapsible.h"
#include "raw/module/RawModuleLabel.h"

namespace GUI {
class CColorElement;
class CSlider;
}  // namespace GUI
class CRawModuleImage;

class CRawModuleHistogramm : public QLabel {
    Q_OBJECT
public:
    CRawModuleHistogramm(const QSize& size, QWidget* parent);
    // The empty background with its outer grid lines.
    void Clear();
    // The histogram of the picture (luminance, red, green, blue); invalid pictures and failed
    // drawing keep the previous one.
    void SetImage(const SRawModuleImageRef& image);
    int m_iWidth = -1;
    int m_iHeight = -1;

private:
    void ShowBuffer();
    std::vector<uint32_t> m_Buffer;
};

class CRawModuleHistogrammAera : public ZyrCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleHistogrammAera(QWidget* dialog);
    CRawModuleHistogramm* m_pHistogramm;
    GUI::CColorElement* m_pRGB;
    GUI::CColorElement* m_pHSL;
    QLabel* m_pSwatch;
    QPixmap m_Swatch;
    QColor m_Color = QColor(Qt::black);

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);
};

class CRawModuleOptionsAera : public ZyrCollapsible {
    Q_OBJECT
public:
    CRawModuleOptionsAera(QWidget* dialog, CRawModuleImage* image);
    // Takes the preview's zoom and brightness without signals.
    void Update();
    GUI::CSlider* m_pZoom;
    GUI::CSlider* m_pBrightness;

signals:
    void SigUpdate(quint32 uiFlags);
    void SigResetZoom();

public slots:
    void OnZoom();
    void OnBrightness();

private:
    CRawModuleImage* m_pImage;
};
