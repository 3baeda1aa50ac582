// The geometry painter: a modal dialog in which the user places up to 32 soft shapes that limit
// one operator. CGeometryLabel shows the current picture letterboxed with the shapes' mask and
// routes the mouse to the 32 sets (GeometryModel.h); the two bars hold the sliders of the
// selected set and the commands. Every finished change is written into the picker at once and
// announced, so the chain recalculates while the dialog is open.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <array>
#include <vector>

#include "app/widgets/Buttons.h"
#include "app/widgets/Dialog.h"
#include "views/GeometryModel.h"

class QButtonGroup;
class QMenu;
class QPushButton;
class QShortcut;
class QTimer;
class ZyrSlider;
class CShortcutRegistry;
class CGeometryPainter;

// The main window's current picture (RGB48) as the label reads it. While the chain runs on its
// worker the source answers busy and the label keeps its last view.
struct SGeometryPicture {
    const uint16_t* data = nullptr;
    int width = 0, height = 0;
    bool busy = false;
};
class IGeometryImageSource {
public:
    virtual ~IGeometryImageSource() = default;
    virtual SGeometryPicture CurrentPicture() const = 0;
};

class CGeometryLabel : public QLabel {
    Q_OBJECT
public:
    explicit CGeometryLabel(CGeometryPainter* dialog);

    CGeometrySlots& Sets() { return m_sets; }
    const CGeometrySlots& Sets() const { return m_sets; }
    void SetStoredImageSize(int w, int h) {
        m_storedWidth = w;
        m_storedHeight = h;
    }
    void AdvancePhase(float elapsedMs);
    void UpdateView();
    // The overlay floats handed to the engine at the last view (0 or 256).
    int OverlayFloatCount() const { return m_overlayCount; }
    const float* Overlay() const { return m_overlay.data(); }
    const QPixmap& ViewPixmap() const { return m_pixmap; }

signals:
    void SigUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool HasPixmap() const { return !m_pixmap.isNull(); }
    CGeometryPainter* m_dialog;
    int m_storedWidth = 0, m_storedHeight = 0;
    std::vector<uint32_t> m_pixels;
    CGeometrySlots m_sets;
    std::array<float, kGeometryFloats> m_overlay{};
    int m_overlayCount = 0;
    QPixmap m_pixmap;
};

class CGePaTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    CGePaTopControls(CGeometryPainter* dialog, int dialogWidth);
    ZyrSlider* Shape() const { return m_shape; }
    ZyrSlider* Sharpness() const { return m_sharpness; }
    ZyrSlider* Strength() const { return m_strength; }
    int Spacing() const { return m_spacing; }
    void RefreshEnabled();
    // Spacing between the sliders for a dialog of the given width.
    static int SliderSpacing(int dialogWidth);

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    void WriteSliders();
    CGeometryPainter* m_dialog;
    ZyrSlider* m_shape;
    ZyrSlider* m_sharpness;
    ZyrSlider* m_strength;
    int m_spacing = 20;
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    enum EButton { eReset, eAddPos, eAddNeg, eInvert, eDuplicate, eDelete, eInvertAll, eShowNone, eShowSingle,
                   eShowAll, eNext, ePrevious, eFinish, eButtonCount };
    explicit CGePaBottomControls(CGeometryPainter* dialog);
    QPushButton* Button(EButton b) const { return m_buttons[size_t(b)]; }
    float DisplayStrength() const { return m_displayStrength; }
    int DisplayMode() const { return m_displayMode; }
    void SetDisplayNone();
    void RefreshEnabled();
    void CreateShortcuts(CShortcutRegistry& registry);
    void SetShortcutsBlocked(bool blocked);
    QMenu* StrengthMenu() const { return m_strengthMenu; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int iButtonId);
    void OnContextmenu(int iId, QPoint rPos);

private:
    CGeometryPainter* m_dialog;
    bool m_shortcutsPresent = false;
    float m_displayStrength = 0.5f;
    int m_displayMode = 0;
    std::array<QPushButton*, eButtonCount> m_buttons{};
    QButtonGroup* m_group = nullptr;
    QMenu* m_strengthMenu = nullptr;
    std::vector<QShortcut*> m_shortcuts;
};

class CGeometryPainter : public GUI::CDialog {
    Q_OBJECT
public:
    // size: the fixed size; empty takes 0.8 of the primary screen.
    CGeometryPainter(IGeometryImageSource* images, QWidget* parent = nullptr, QSize size = {});

    bool Show(IGeometryPicker* picker, const QString& caption);
    bool RefreshAfterProcessing();
    void CreateShortcuts(CShortcutRegistry& registry);

    CGeometryLabel* Label() const { return m_label; }
    CGePaTopControls* Top() const { return m_top; }
    CGePaBottomControls* Bottom() const { return m_bottom; }
    QLabel* TitleLabel() const { return m_title; }
    IGeometryImageSource* Images() const { return m_images; }
    IGeometryPicker* Picker() const { return m_picker; }
    bool PointerInside() const { return m_pointerInside; }
    // What entering and leaving the dialog do: the flag, the shortcuts' blocking, a new view.
    void SetPointerInside(bool inside);
    QShortcut* MoveShortcut(int i) const { return m_moveShortcuts[size_t(i)]; }

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int iIdx);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    IGeometryImageSource* m_images;
    double m_lastStamp = 0.0;
    bool m_shortcutsPresent = false;
    bool m_pointerInside = false;
    IGeometryPicker* m_picker = nullptr;
    CGeometryLabel* m_label = nullptr;
    QLabel* m_title = nullptr;
    CGePaTopControls* m_top = nullptr;
    CGePaBottomControls* m_bottom = nullptr;
    std::array<QShortcut*, 12> m_moveShortcuts{};
    QTimer* m_timer = nullptr;
};
