// The sequence player: the pictures of the loaded exposure series animated along a position
// from 0 to 1, each position a mixture of the two neighbouring pictures; a timeline strip of
// thumbnails with a position line that can be dragged; play modes, speed and blend controls.
// Window-modal; a 10 ms timer runs while it is shown; the picture is rebuilt at most every
// 50 ms.
#pragma once

#include <QImage>
#include <QRectF>

#include "app/widgets/BaseLabel.h"
#include "app/widgets/Buttons.h"
#include "app/widgets/Dialog.h"
#include "views/SequenceState.h"

class CSequencePlayer;
class ISequenceSource;
class QButtonGroup;
class QPushButton;
class QTimer;
class ZyrSlider;
namespace GUI {
class CSlider;
}

// Draws the current mix of the pair fitted and centred in its frame, plus the hovered file name.
class CSequenceImageLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CSequenceImageLabel(CSequencePlayer* player);
    void UpdateImage();
    QRectF PictureRect() const { return m_rect; }
    bool ShowsFileName() const { return m_bShowFileName; }
    int Builds() const { return m_builds; }

public slots:
    void OnShowFileName(bool bState);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The owning player, through which the label reaches the source and the state.
    CSequencePlayer* m_player;
    // Where the picture is drawn; empty when the last build stopped early.
    QRectF m_rect;
    // Reused pixel storage that only grows; the picture uses its first rows packed.
    QImage m_buffer;
    bool m_bShowFileName = false;
    int m_builds = 0;
};

// Strip of the whole series with a line at the current position; pressing and dragging emits
// relative positions from 0 to 1.
class CSequenceTimelineLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CSequenceTimelineLabel(CSequencePlayer* player);
    void UpdateTimeline();
    bool Dragging() const { return m_bDragging; }
    QRectF StripRect() const { return m_rect; }

signals:
    void SigShowFileName(bool bState);
    void SigSequencePosRel(float fPosRel);

public slots:
    void OnUpdateTimeline();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    float RelativeX(double x) const;
    CSequencePlayer* m_player;
    // The frame's inner rect, set on each UpdateTimeline; empty while there is no room.
    QRectF m_rect;
    QImage m_buffer;
    // Set by OnUpdateTimeline, cleared by the next UpdateTimeline.
    bool m_bRebuild = false;
    // True between a press inside the strip and the release.
    bool m_bDragging = false;
};

// Blend toggle and weight slider; both write the state directly and then emit SigUpdate.
class CSePlTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePlTopControls(CSequencePlayer* player);
    QPushButton* BlendButton() const { return m_pBlend; }
    GUI::CSlider* WeightSlider() const { return m_pWeight; }

signals:
    // Connected to CSequencePlayer::OnUpdate; true also updates the controls.
    void SigUpdate(bool bUpdateControls);
    // Connected to the timeline's OnUpdateTimeline.
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();

private:
    CSequencePlayer* m_player;
    QPushButton* m_pBlend = nullptr;
    GUI::CSlider* m_pWeight = nullptr;
};

// Defaults and close buttons, wired straight to the player's OnDefault and OnFinish.
class CSePlBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CSePlBottomControls(CSequencePlayer* player);
    QPushButton* DefaultButton() const { return m_pDefault; }
    QPushButton* CloseButton() const { return m_pClose; }

private:
    QPushButton* m_pDefault = nullptr;
    QPushButton* m_pClose = nullptr;
};

class CSequencePlayer : public GUI::CDialog {
    Q_OBJECT
public:
    explicit CSequencePlayer(ISequenceSource& source, QWidget* parent = nullptr, QSize screen = QSize());

    void ResetState();
    ISequenceSource& Source() const { return m_source; }
    // The state shared with all the labels and bars; they change it without going through the
    // player.
    CSequenceState& Model() { return m_model; }
    CSequenceImageLabel* ImageLabel() const { return m_pImage; }
    CSequenceTimelineLabel* TimelineLabel() const { return m_pTimeline; }
    CSePlTopControls* TopControls() const { return m_pTop; }
    CSePlBottomControls* BottomControls() const { return m_pBottom; }
    QPushButton* PlayButton() const { return m_pPlay; }
    // mode must be 0, 1 or 2; there is no range check.
    QPushButton* ModeButton(int mode) const { return m_pModes[mode]; }
    ZyrSlider* SpeedSlider() const { return m_pSpeed; }
    QTimer* Timer() const { return m_pTimer; }

public slots:
    void OnUpdate(bool bUpdateControls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PrepareSequence();
    void Refresh();
    void UpdateControls();

    // Held by reference, so the source must live as long as the player.
    ISequenceSource& m_source;
    CSequenceState m_model;
    // Time stamp of the last timer tick or play start, used for the next tick's dt.
    double m_dLastStamp = 0.0;
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImage = nullptr;
    CSequenceTimelineLabel* m_pTimeline = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pPlay = nullptr;
    // Indexed by mode id, in the order given in the constructor.
    QPushButton* m_pModes[3] = {};
    ZyrSlider* m_pSpeed = nullptr;
    CSePlTopControls* m_pTop = nullptr;
    CSePlBottomControls* m_pBottom = nullptr;
};
