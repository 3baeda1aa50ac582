// The panorama viewer: the current picture projected for a horizontal and vertical angle and a
// zoom, turning on its own, under the mouse or along an automatic figure. Modal; a timer draws
// the frames into the viewer's own frame image while it is shown.
#pragma once

#include <QSize>

#include "app/DialogBases.h"
#include "views/PanoramaState.h"
#include "views/ViewerFrame.h"

class IPanoramaHost;
class QPushButton;
class QTimer;
class panoviewQLabel;
class panoviewQScrollArea;

class ZyrPanoramaView : public ZyrInfoDialog {
    Q_OBJECT
public:
    // screen: the screen size the view is made for (the primary screen's when empty).
    explicit ZyrPanoramaView(IPanoramaHost& host, QWidget* parent = nullptr, QSize screen = QSize());

    void LoadPanoramaSettings();
    void SavePanoramaSettings();
    QString SettingsFile() const;

    QSize ViewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    SPanoramaState& State() { return m_state; }
    viewer::CFramePacer& Pacer() { return m_pacer; }
    QTimer* FrameTimer() const { return m_pTimer; }
    panoviewQLabel* Label() const { return m_pLabel; }
    panoviewQScrollArea* Area() const { return m_pScrollArea; }
    QPushButton* AutoButton() const { return m_pAutoButton; }
    QPushButton* VerticalInvertButton() const { return m_pVertInvertButton; }
    QPushButton* HorizontalInvertButton() const { return m_pHorzInvertButton; }
    int FramesDrawn() const { return m_framesDrawn; }

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    IPanoramaHost& m_host;
    panoviewQScrollArea* m_pScrollArea = nullptr;
    panoviewQLabel* m_pLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pVertInvertButton = nullptr;
    QPushButton* m_pHorzInvertButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0, m_iViewHeight = 0;
    SPanoramaState m_state;
    viewer::CFramePacer m_pacer;
    int m_framesDrawn = 0;
};
