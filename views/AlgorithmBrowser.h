// The variants browser: many renderings of the current picture side by side, one per variant
// of a setting; the user zooms into the grid, pans it and picks one. The callers hand it the
// tiles (copied here), run it modally and read the chosen tile; a timer draws the frames into
// the browser's own frame image while it is shown.
#pragma once

#include <QSize>

#include "app/DialogBases.h"
#include "views/VariantBrowserState.h"
#include "views/ViewerFrame.h"

class CShortcutRegistry;
class IViewerLook;
class QPushButton;
class QTimer;
class algorithmviewQLabel;
class algorithmviewQScrollArea;

class ZyrAlgorithmBrowser : public ZyrInfoDialog {
    Q_OBJECT
public:
    explicit ZyrAlgorithmBrowser(IViewerLook& look, QWidget* parent = nullptr, QSize screen = QSize());

    void SetTileImage(const uint8_t* rgb, int index, int width, int height) { m_state.SetTileImage(rgb, index, width, height); }
    void SetTileCount(int n) { m_state.SetTileCount(n); }
    void SetTileNames(const QStringList& names) { m_state.SetTileNames(names); }
    void SetReferenceTile(int index) { m_state.reference = index; }
    int ReferenceTile() const { return m_state.reference; }
    int ChosenTile() const { return m_state.chosen; }
    void CreateShortcuts(CShortcutRegistry* registry);
    // The main window's project reset while the browser is shown.
    void CloseForReset();

    QSize ViewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    CVariantBrowserState& State() { return m_state; }
    viewer::CFramePacer& Pacer() { return m_pacer; }
    QTimer* FrameTimer() const { return m_pTimer; }
    algorithmviewQScrollArea* Area() const { return m_pScrollArea; }
    algorithmviewQLabel* Label() const { return m_pLabel; }
    const QImage& Frame() { return m_pacer.FrameImage(m_iViewWidth, m_iViewHeight); }

public slots:
    void calcView();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    IViewerLook& m_look;
    algorithmviewQScrollArea* m_pScrollArea = nullptr;
    algorithmviewQLabel* m_pLabel = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0, m_iViewHeight = 0;
    CVariantBrowserState m_state;
    viewer::CFramePacer m_pacer;
};

// A style colour "RRGGBB" as an RGB value, or the fallback when it cannot be read.
QRgb ViewerStyleColour(const IViewerLook& look, const QString& placeholder, QRgb fallback);
