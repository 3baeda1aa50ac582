// The composite page of the mask column: the picture a composite slot lays into the photograph
// (a picture button that asks for a file), its placement (tiling, automatic aspect, mirror,
// flip, aspect, zoom, shifts) and its tone (luminance, contrast, saturation), and the defaults
// button. Values are the selected slot's relative settings, written straight back; a picture
// is read and scaled to the painter's size as a worker job and stored on the GUI thread after.
#pragma once

#include <QFrame>
#include <QImage>
#include <array>
#include <functional>
#include <vector>

class CSePa_PainterModel;
class ISePa_JobRunner;
class QPushButton;
namespace GUI {
class CSlider;
}

// A picture file read and scaled to width x height as RGB48 (smooth); its own size in
// *fileSize. Empty on a file that cannot be read or no memory. progress (if given) hears 0.7
// once read, 0.9 once converted, 0.99 once scaled and 1 at the end.
std::vector<uint16_t> SePa_ReadCompositeImage(const QString& path, int width, int height, QSize* fileSize,
                                              const std::function<void(float)>& progress = {});
// The progress window's title of that read ("Bild einladen", translated).
QString SePa_ReadCompositeImageTitle();

class CSePa_CompositePage : public QFrame {
    Q_OBJECT
public:
    // recalc: recomputes the painted result; defaults: the panel's defaults question.
    CSePa_CompositePage(CSePa_PainterModel& model, QWidget* parent, std::function<void()> recalc,
                        std::function<void()> defaults);
    // Where pictures are read (none: at once on the GUI thread).
    void SetJobRunner(ISePa_JobRunner* runner) { m_runner = runner; }
    // mainActive: the slot's settings apply (M).
    void UpdateControls(bool mainActive);
    // The picture button's icon from the selected slot's picture (or none).
    void UpdateThumbnail();
    bool IsLoading() const { return m_loading; }

    enum { eAspect, eZoom, eScrollH, eScrollV, eLuminance, eContrast, eSaturation, eSliders };
    GUI::CSlider* Slider(int id) const { return m_sliders[size_t(id)]; }
    QPushButton* ImageButton() const { return m_image; }
    QPushButton* TilingButton() const { return m_tiling; }
    QPushButton* AutoAspectButton() const { return m_autoAspect; }
    QPushButton* FlipXButton() const { return m_flipX; }
    QPushButton* FlipYButton() const { return m_flipY; }
    QPushButton* DefaultsButton() const { return m_defaults; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void COM_OnImageClicked();
    void COM_OnImageFlipX() { FlipImage(true); }
    void COM_OnImageFlipY() { FlipImage(false); }
    void COM_OnTiling();
    void COM_OnAutoAspect();

private:
    void OnSlider(int id);
    void FlipImage(bool mirror);
    void Stored();  // settings changed: publish, recalculate, update 1

    CSePa_PainterModel& m_model;
    std::function<void()> m_recalc, m_defaultsQuestion;
    ISePa_JobRunner* m_runner = nullptr;
    bool m_loading = false;
    QPushButton *m_image, *m_tiling, *m_autoAspect, *m_flipX, *m_flipY, *m_defaults;
    std::array<GUI::CSlider*, eSliders> m_sliders{};
};
