// The selective painter window: the modal dialog in which the user chooses a slot and paints
// its mask with brush, pick or fill over the zoomable result picture. It owns the painter model
// (masks, composite pictures, brush records), answers the model's questions about the main
// window's pictures (ISePa_Host), and is the main window's selective painter: geometry changes
// and the project reset reach the masks through it; closing it publishes the masks for every
// chain run.
#pragma once

#include <QSize>
#include <functional>
#include <memory>

#include "app/widgets/Dialog.h"
#include "mainwindow/StandIns.h"
#include "painter/model/PainterModel.h"
#include "painter/window/RecalcJobs.h"

class CSePa_CentralControls;
class CSePa_Image;
class CSePa_ScrollArea;
class ISePa_UserTextures;
class CSePa_MaskControls;
class CSePa_MaskDisplayControls;
class CSePa_Radar;
class CSePa_PaintControls;
class CShortcutRegistry;
class ZyrCollapsible;
class QPushButton;
class QSlider;
class QStackedWidget;

// What the window needs of the main window: its two pictures at preview size (the chain's result
// and the unprocessed series picture) and, for tests, the screen to size itself by.
struct SSePa_WindowServices {
    std::function<SSePa_HostImage()> resultImage;
    std::function<SSePa_HostImage()> seriesImage;  // none: the result stands in
    QSize screenSize;                              // empty: the primary screen
    // Errors shown to the user (none: the program's system error box).
    std::function<void(const std::exception&)> showError;
    // The picture file for a composite slot (none: a file dialog "Bild einladen").
    std::function<QString()> selectImageFile;
    // Where whole-picture recalculations run (none: the thread pool; not owned unless also
    // held by ownedRunner).
    ISePa_JobRunner* jobRunner = nullptr;
    std::shared_ptr<ISePa_JobRunner> ownedRunner;
    // The main window's user textures for the texture selector (none: no user textures).
    std::shared_ptr<ISePa_UserTextures> userTextures;
    // The overview's collapsible area: its stored state under "SelectivePainter/Radar" (none:
    // always open, nothing stored).
    std::function<bool(const QString& key, bool* known)> loadCollapsible;
    std::function<void(const QString& key, bool open)> saveCollapsible;
};

// The fixed window size for a screen: 0.9 (in single precision) of each side, truncated.
QSize SePa_WindowSize(const QSize& screen);

class CSelectivePainter : public GUI::CDialog, public ISelectivePainter, public ISePa_Host {
    Q_OBJECT
public:
    explicit CSelectivePainter(QWidget* parent, SSePa_WindowServices services = {});
    ~CSelectivePainter() override;

    // Opens the window modally for the allowed mask types (63 all). false, after one error and
    // with the model cleared, when it cannot be prepared (no result picture); otherwise true
    // unless the window was closed under control. The masks are kept either way.
    bool Show(int typeFlags);
    bool Init(int typeFlags);
    void RegisterShortcuts(CShortcutRegistry* registry);

    // ISelectivePainter
    QWidget* Widget() override { return this; }
    void Open() override { Show(63); }
    void Mirror() override;
    void Flip() override;
    void RotateLeft() override;
    void RotateRight() override;
    void Crop(int left, int top, int right, int bottom) override;
    void Clear() override;
    CSePa_PainterModel* Model() override { return &m_model; }

    // ISePa_Host
    SSePa_HostImage GetSeriesImage() override;
    SSePa_HostImage GetResultImage() override;
    QColor MaskColour() override;
    void ShowError(const std::exception& error) override;
    QString SelectImageFile() override;

    // Recomputes the painted result of the whole picture as a worker job. When it runs out of
    // memory the last display stays and the user is told.
    void Recalculate();
    // Faults in, on a worker, the memory the next stroke writes.
    void Prefault();
    CSePa_RecalcQueue* Jobs() const { return m_jobs; }
    int CentralPage() const;

    CSePa_Image* View() const { return m_view; }
    CSePa_PaintControls* PaintControls() const { return m_paint; }
    CSePa_MaskControls* MaskControls() const { return m_maskControls; }
    CSePa_MaskDisplayControls* MaskDisplay() const { return m_display; }
    QPushButton* CloseButton() const { return m_close; }
    QSlider* ZoomSlider() const { return m_zoomSlider; }
    QPushButton* ZoomOneButton() const { return m_zoomOne; }
    CSePa_Radar* Radar() const { return m_radar; }
    ZyrCollapsible* RadarArea() const { return m_radarArea; }
    CSePa_CentralControls* CentralControls() const { return m_central; }
    CSePa_ScrollArea* MaskScrollArea() const { return m_maskScroll; }

signals:
    void SigResetSelector();

public slots:
    void reject() override;
    void OnClose() { accept(); }
    void OnUpdate(quint32 flags);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ReleaseSession();
    void OnRecalcDone(int code);
    void AfterGeometry(bool ok);
    void UpdateRadarPixmap();

    SSePa_WindowServices m_services;
    CSePa_PainterModel m_model;
    CSePa_ThreadJobRunner m_threadRunner;
    CSePa_RecalcQueue* m_jobs = nullptr;
    CSePa_CentralControls* m_central = nullptr;
    CSePa_ScrollArea* m_maskScroll = nullptr;
    CSePa_Image* m_view = nullptr;
    CSePa_PaintControls* m_paint = nullptr;
    CSePa_MaskControls* m_maskControls = nullptr;
    CSePa_MaskDisplayControls* m_display = nullptr;
    QWidget* m_mainControls = nullptr;
    QSlider* m_zoomSlider = nullptr;
    CSePa_Radar* m_radar = nullptr;
    ZyrCollapsible* m_radarArea = nullptr;
    QPushButton* m_zoomOne = nullptr;
    QWidget* m_pageControls = nullptr;
    QPushButton* m_close = nullptr;
};
