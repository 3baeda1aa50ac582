// The stencil painter window: a zoomable view of the picture with its correction circles, an
// overview with the visible part, and the controls. The circles and the view's geometry live in
// CStencilModel; the widgets here forward input to it and show what it holds. Searches run as
// jobs (IStencilJobRunner) on copied arrays and are applied on the GUI thread.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "app/widgets/BaseLabel.h"
#include "app/widgets/Dialog.h"
#include "mainwindow/StandIns.h"
#include "painter/stencil/StencilJobs.h"
#include "painter/stencil/StencilModel.h"

class CShortcutRegistry;
class CStencilPainter;
class QShortcut;
class QGroupBox;
class ZyrSlider;

namespace GUI {
class CComboBox;
class COpacityGroupBox;
class COpacityPushButton;
class CSlider;
}  // namespace GUI

// The image view.
class CStencilLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CStencilLabel(CStencilPainter* window, CStencilModel* model, QWidget* parent);
    QRectF InnerRect() const;

public slots:
    void OnSetZoomCenter(QPointF rel);
    void OnWheel(int delta, QPoint pos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void DrawCircle(QPainter& p, const SStencilCircle& c) const;
    CStencilPainter* m_window;
    CStencilModel* m_model;
};

// The overview: the whole unchanged picture with the view's visible part framed.
class CStencilPainterRadarLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CStencilPainterRadarLabel(CStencilPainter* window, CStencilModel* model, QWidget* parent);
    QRectF FittedRect() const;

signals:
    void SigSetZoomCenter(QPointF rel);
    void SigWheel(int delta, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPointF Relative(QPointF pos) const;
    CStencilPainter* m_window;
    CStencilModel* m_model;
    bool m_tracking = false;
};

class CStencilPainter : public GUI::CDialog, public IStencilPainter, public IStencilModelHost {
    Q_OBJECT
public:
    enum EQualities {
        eQualityFast = 0,
        eQualityGood = 1,
        eQualityExcellent = 2,
        eQualityWiderange = 3,
        eQualityUltrawiderange = 4,
    };

    // jobs: null runs searches on worker threads; screen: the screen size the dialog takes
    // 85 % of (empty: the primary screen).
    explicit CStencilPainter(QWidget* parent, IStencilJobRunner* jobs = nullptr, QSize screen = QSize());
    ~CStencilPainter() override;

    // ---- IStencilPainter ----
    QWidget* Widget() override { return this; }
    void Open() override;
    bool Show(const uint16_t* image, int32_t width, int32_t height) override;
    void Reset() override;
    int GetStencilCount() const override { return m_model.GetActiveCount(); }
    SStencilCircleData GetStencil(int index) const override { return m_model.GetCircleData(index); }
    void SetStencil(int index, const SStencilCircleData& data) override;
    SStencilCircleArrays GetStencilArrays() override { return m_model.BuildCircleArrays(); }

    // Copies the picture and makes the buffers (Show does this before it runs the dialog);
    // false for an empty picture or when memory cannot be had.
    bool Prepare(const uint16_t* image, int32_t width, int32_t height);
    void ReleaseBuffers();
    const QPixmap* GetPixmap(int index);
    void CreateShortcuts(CShortcutRegistry& registry) override;
    void Refresh();
    // The delete questions; tests answer them without a box.
    void SetQuestion(std::function<bool(const QString& title, const QString& text)> ask) { m_ask = std::move(ask); }
    bool IsBusy() const { return m_busy; }

    CStencilModel& Model() { return m_model; }
    CStencilLabel* View() const { return m_pView; }
    CStencilPainterRadarLabel* Radar() const { return m_pRadar; }
    bool MouseInside() const { return m_bMouseInside; }
    bool NewCircleMode() const { return m_model.newCircleMode; }
    int Quality() const { return m_iQuality; }
    QShortcut* Shortcut(const QString& action, int index = 0) const;
    static float SizeToRadius(float v);
    static float RadiusToSize(float r);

    // IStencilModelHost
    void OnSetNewStencil(bool on) override;
    void OnToggleBestMatch() override;
    void OnCreatePixmap() override { m_bRebuild = true; }
    // Searches start once the button is up again (a press that creates a circle is followed by
    // its release, which searches anyway).
    void OnUpdate() override;

public slots:
    void OnZoomUpdated();
    void OnEnableVariation(bool on);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool on);
    void OnShowSources(bool on);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool on);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int mode);
    void OnMoveStencil(int index);
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int index);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void UpdateControls();
    void UpdateShortcuts();
    // Runs the searches the model has queued as one job, then sorts when asked; progress: under
    // a progress window.
    void RunSearches(bool progress = false);
    void ApplySizeToSelected(bool finished);
    void SetBestMatchOfSelected(bool toggle);
    void SetBusy(bool busy);
    // Brings the corrected pixmap from m_shownCircles to the model's circles by redrawing only
    // the target squares of the slots that changed.
    void RedrawChangedCircles();

    CStencilModel m_model;
    std::unique_ptr<IStencilJobRunner> m_ownJobs;
    IStencilJobRunner* m_jobs = nullptr;
    std::function<bool(const QString&, const QString&)> m_ask;
    QSize m_dialogSize;
    float m_fVariationIntensity = 0.5f;
    bool m_bShortcutsCreated = false;
    bool m_bRebuild = true;
    bool m_bMouseInside = false;
    bool m_bVariation = false;
    bool m_bStencils = true;
    int m_iQuality = 1;
    bool m_busy = false;

    std::vector<uint16_t> m_picture;  // the copy Show takes
    std::vector<uint16_t> m_work;
    std::vector<uint32_t> m_display;
    QPixmap m_pixmaps[2];
    bool m_bBuffers = false;
    // m_work and the corrected pixmap hold the picture with exactly m_shownCircles applied.
    SStencilCircleArrays m_shownCircles;
    bool m_bCirclesShown = false;

    CStencilLabel* m_pView = nullptr;
    CStencilPainterRadarLabel* m_pRadar = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    GUI::COpacityPushButton* m_pVariationButton = nullptr;
    ZyrSlider* m_pVariationSlider = nullptr;
    GUI::COpacityPushButton* m_pActiveButton = nullptr;
    GUI::COpacityPushButton* m_pShowSourcesButton = nullptr;
    GUI::COpacityGroupBox* m_pParamGroup = nullptr;
    GUI::CComboBox* m_pQualityCombo = nullptr;
    GUI::COpacityGroupBox* m_pUnitGroup = nullptr;
    GUI::COpacityPushButton* m_pNewButton = nullptr;
    GUI::CSlider* m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox* m_pSelectedGroup = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteButton = nullptr;
    GUI::COpacityPushButton* m_pFinishButton = nullptr;
    struct SShortcut {
        QString action;
        int index;
        QShortcut* shortcut;
    };
    std::vector<SShortcut> m_shortcuts;
};
