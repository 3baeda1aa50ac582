// The compare dock: before and after of the current picture in one letterboxed view, divided by a
// line the user drags (vertical, horizontal or along either diagonal), with optional hatching of
// luminance bands chosen on the strip under it. The pictures come from the main window at every
// redraw through ICompareDockHost; the dock keeps none of them.
#pragma once

#include <QDockWidget>
#include <QPushButton>

#include "app/widgets/BaseLabel.h"
#include "engine/core/HelperBuffers.h"
#include "views/CompareSplitLine.h"

class QButtonGroup;

// The two pictures the dock compares (RGB48, owned by the main window, valid until the next
// event; null while none is there or a job writes them).
struct SCompareDockPictures {
    const uint16_t* before = nullptr;
    int beforeWidth = 0, beforeHeight = 0;
    const uint16_t* after = nullptr;
    int afterWidth = 0, afterHeight = 0;
    bool gammaBefore = false;  // the view-gamma option
    bool gammaAfter = false;   // the view-gamma option outside the post-processing mode
};

class ICompareDockHost {
public:
    virtual ~ICompareDockHost() = default;
    virtual SCompareDockPictures ComparePictures() const = 0;
};

// The strip of luminance levels with the two threshold handles.
class CLuminanceLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CLuminanceLabel(QWidget* parent = nullptr);
    void ResetHandles() { m_handles.Reset(); }
    void UpdateScale(int mode);
    Helper::SRangedFloat GetHandleValue(int index) const { return m_handles.Value(index); }
    void SetHandleValue(int index, float level) { m_handles.SetValue(index, level); }
    const SLuminanceHandles& Handles() const { return m_handles; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;
    SLuminanceHandles m_handles;
    Helper::CGrowingBuffer<uint32_t> m_buffer;
};

// The split view.
class CCompareLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* parent = nullptr);
    void UpdateView(const SCompareDockPictures& pictures, int luminanceMode, bool flip, bool grey,
                    const CLuminanceLabel& luminance);
    SCompareSplitLine& SplitLine() { return m_split; }
    const SCompareSplitLine& SplitLine() const { return m_split; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;
    SCompareSplitLine m_split;
    Helper::CGrowingBuffer<uint32_t> m_buffer;
};

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    CCompareDockWidget(ICompareDockHost& host, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetUpdateLocked(bool locked, bool update);
    bool UpdateIfVisible();
    void Reset();
    void UpdateSizeConstraints(bool adjust);
    void UpdateView();

    bool IsUpdateLocked() const { return m_bUpdateLocked; }
    int LuminanceModeIndex() const { return m_iLuminanceMode; }
    // The mode the labels draw: index + 1 while marking is on, else 0.
    int LuminanceMode() const { return m_bLuminance ? m_iLuminanceMode + 1 : 0; }
    bool IsFlipped() const { return m_bFlip; }
    // How many times the view was drawn (each UpdateView that was not locked).
    int RedrawCount() const { return m_redraws; }
    CCompareLabel* SplitLabel() const { return m_pSplitLabel; }
    CLuminanceLabel* LuminanceLabel() const { return m_pLuminanceLabel; }
    QPushButton* OrientationButton(int id) const { return m_pOrientation[id]; }
    QPushButton* FlipButton() const { return m_pFlip; }
    QPushButton* LuminanceToggle() const { return m_pLuminanceToggle; }
    QPushButton* LuminanceModeButton() const { return m_pLuminanceMode; }

signals:
    void SigClosed();

public slots:
    void OnUpdate() { UpdateView(); }
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnGreyEnable(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateOrientationIcons();
    void UpdateLuminanceModeIcon();
    void UpdateEnabledStates();

    ICompareDockHost& m_host;
    bool m_bFlip = false;
    bool m_bLuminance = false;
    bool m_bGrey = false;
    bool m_bUpdateLocked = false;
    int m_iLuminanceMode = 0;
    int m_redraws = 0;
    QString m_title;
    CCompareLabel* m_pSplitLabel = nullptr;
    QPushButton* m_pOrientation[4] = {};
    QPushButton* m_pFlip = nullptr;
    QPushButton* m_pLuminanceToggle = nullptr;
    QPushButton* m_pLuminanceMode = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;
};
