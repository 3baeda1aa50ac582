// The compare window: an original picture and its processed version at real pixel size, split
// at the view's middle or side by side, with a radar of the whole picture and a magnifier at three
// times the size. The caller hands both pictures over in one record for one modal showing; after
// closing the window keeps no pointer to them and no display buffer.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "app/widgets/BaseLabel.h"
#include "app/widgets/Buttons.h"
#include "app/widgets/Dialog.h"
#include "views/CompareWindowGeometry.h"

class QButtonGroup;
class CShortcutRegistry;
class CSRCompareWindow;

// What the caller gives (pictures RGB48, not owned; texts null for the defaults).
struct SCompareWindowData {
    const char16_t* title = nullptr;
    const char16_t* originalCaption = nullptr;
    const char16_t* processedCaption = nullptr;
    const uint16_t* originalImage = nullptr;
    int originalWidth = 0, originalHeight = 0;
    const uint16_t* processedImage = nullptr;  // its size defines the canvas
    int processedWidth = 0, processedHeight = 0;
    float initialCentreX = 0.5f, initialCentreY = 0.5f;
    // Both pictures present with sides above 0.
    bool IsComplete() const;
};

// The picture area.
class CSuRe_Image : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CSuRe_Image(CSRCompareWindow& window);
    void Reset();
    void ClearImages();
    void Relayout(quint32 flags);
    const SCompareWindowGeometry& Geometry() const { return m_geometry; }
    // Bytes held by the five display buffers.
    size_t BufferBytes() const;
    bool HasAnyImage() const;
    const QImage& MainImage() const { return m_images[eMain]; }
    const QImage& MagnifierImage() const { return m_images[eMagnifier]; }
    int RepaintCount() const { return m_repaints; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum { eMainBackground, eMain, eRadar, eMagnifier, eMagnifierBackground, eCount };
    void DrawChecker(const QRect& rect, int shade, int index);
    bool RenderMainView();
    bool RenderRadar();
    bool RenderZoom();
    bool Render(int index, const QSize& size, int split, const SRelativeWindow& window, int scale);
    void DrawSplitLine(QPainter& painter, const QRect& rect) const;
    static void DrawTwoToneFrame(QPainter& painter, const QRect& rect);

    CSRCompareWindow& m_window;
    SCompareWindowGeometry m_geometry;
    std::vector<uint32_t> m_buffers[eCount];
    QImage m_images[eCount];
    int m_repaints = 0;
};

// Display mode, radar, magnifier and its placement.
class CSuRe_TopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSuRe_TopControls(CSRCompareWindow& window);
    void Reset();
    void SyncButtons();
    void RegisterShortcuts(CShortcutRegistry& registry);
    const SCompareViewChoices& Choices() const { return m_choices; }
    int Sampling() const { return m_sampling; }
    QPushButton* DisplayButton(int mode) const { return m_pDisplay[mode]; }
    QPushButton* RadarToggle() const { return m_pRadar; }
    QPushButton* MagnifierToggle() const { return m_pZoom; }
    QPushButton* PlacementButton(int id) const { return m_pPlacement[id]; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnRadarEnabled(bool bState);
    void OnZoomEnabled(bool bState);
    void OnZoomModeChanged(int iZoomMode);

private:
    CSRCompareWindow& m_window;
    SCompareViewChoices m_choices;
    int m_sampling = 0;
    QButtonGroup* m_pDisplayGroup = nullptr;
    QButtonGroup* m_pPlacementGroup = nullptr;
    QPushButton* m_pDisplay[4] = {};
    QPushButton* m_pRadar = nullptr;
    QPushButton* m_pZoom = nullptr;
    QPushButton* m_pPlacement[2] = {};
};

// Which picture is on which side.
class CSuRe_InfoAera : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow& window);
    QString GetOriginalCaption() const;
    QString GetProcessedCaption() const;
    QString LeftText() const { return m_pLeft->text(); }
    QString RightText() const { return m_pRight->text(); }

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CSRCompareWindow& m_window;
    QLabel* m_pLeft = nullptr;
    QLabel* m_pRight = nullptr;
};

class CSuRe_PageControls : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow& window);
    QPushButton* AcceptButton() const { return m_pAccept; }

private:
    QPushButton* m_pDiscard = nullptr;
    QPushButton* m_pAccept = nullptr;
};

class CSRCompareWindow : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent = nullptr);

    // Runs the window modally on the record's pictures; a record without both pictures is
    // refused unopened (eCONTROLLED_CLOSED).
    EReturnValue Show(const SCompareWindowData* data);
    // The record copied and every part reset, as Show does before opening (tests show the
    // window without a modal loop after it).
    void SetParameters(const SCompareWindowData& data);
    void Prepare(const SCompareWindowData& data);
    // After closing: the display buffers freed and the caller's pictures forgotten.
    void Release();
    void RegisterShortcuts(CShortcutRegistry& registry);

    const SCompareWindowData& Data() const { return m_data; }
    CSuRe_TopControls* TopControls() const { return m_pTop; }
    CSuRe_InfoAera* InfoArea() const { return m_pInfo; }
    CSuRe_PageControls* PageControls() const { return m_pPage; }
    CSuRe_Image* ImageView() const { return m_pImage; }

public slots:
    void OnAccept();
    void OnDiscard();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    SCompareWindowData m_data;
    CSuRe_TopControls* m_pTop = nullptr;
    CSuRe_InfoAera* m_pInfo = nullptr;
    CSuRe_PageControls* m_pPage = nullptr;
    CSuRe_Image* m_pImage = nullptr;
};
