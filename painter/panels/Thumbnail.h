// Thumbnails of the selective painter: a push button that shows an RGB48 picture, a texture
// slot or a grey checkerboard placeholder as its icon (drawn again only when what it shows
// changes), and the texture selector's thumbnail with five small overlay buttons drawn on it
// (open, close, load, save, delete). Where the overlay buttons sit and how large they are is
// plain code (SePa_OverlayLayout); the buttons' delays run on CSePa_Timer.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

#include "app/widgets/Buttons.h"

class CSePa_Timer;
class QPainter;

// What a thumbnail shows: a texture slot (with a selection frame when marked) or a picture.
struct SSePa_ThumbnailData {
    bool bMarked = false;
    bool bSecond = false;  // carried along (the selector: a user texture file exists)
    int iTextureIdx = -1;
    const uint16_t* pImage = nullptr;  // RGB48
    int iWidth = 0, iHeight = 0;

    bool IsCleared() const { return !bMarked && !bSecond && iTextureIdx == -1 && !pImage && iWidth == 0 && iHeight == 0; }
    bool HasValidImage() const { return pImage && iWidth > 0 && iHeight > 0; }
    static SSePa_ThumbnailData Texture(int index, bool marked, bool second) {
        SSePa_ThumbnailData d;
        d.iTextureIdx = index, d.bMarked = marked, d.bSecond = second;
        return d;
    }
};

// Content modes of a thumbnail's icon.
enum ESePa_ThumbnailMode { eTM_Invalid = 0, eTM_None = 1, eTM_Placeholder = 2, eTM_Image = 3, eTM_Texture = 4 };

class CSePa_Thumbnail : public GUI::COpacityPushButton {
    Q_OBJECT
public:
    CSePa_Thumbnail(bool placeholder, QWidget* parent);
    ~CSePa_Thumbnail() override;

    // Fixed size at least 20 x 20 (icon 10 smaller each way); a changed size draws the icon again.
    void SetThumbnailSize(const QSize& size);
    void SetImage(const SSePa_ThumbnailData& data);
    void SetTexture(const SSePa_ThumbnailData& data);
    void ClearContent();
    void UpdateIcon();
    // The grey checkerboard of the icon size as the icon; returns the icon height.
    int SetCheckerboardIcon();

    const SSePa_ThumbnailData& Content() const { return m_data; }
    int ShownMode() const { return m_shown; }
    int WantedMode() const { return m_wanted; }
    bool HasPlaceholder() const { return m_placeholder; }
    // How often an icon was drawn (any mode), for tests.
    int Drawings() const { return m_drawings; }

private:
    void RenderImageIcon();
    void RenderTextureIcon();

    SSePa_ThumbnailData m_data;
    bool m_placeholder;
    int m_shown = eTM_Invalid;
    int m_wanted = eTM_Invalid;
    int m_drawings = 0;
};

// ---- overlay buttons ----

struct SSePa_OverlayLayout {
    int side = 0;   // d: the buttons' side
    int inset = 0;  // the icon's inset inside a button
    std::array<QPoint, 5> topLeft{};  // open, close, load, save, delete
};
// For an icon of that size drawn at (5, 5): c = min(w, h) / 3 kept within 10..24, the side c
// rounded down to even; open and close 5 px inside the top right corner, load top left, save
// bottom left, delete bottom right.
SSePa_OverlayLayout SePa_OverlayLayout(const QSize& iconSize);
// max(0, (side - 20) / 2).
int SePa_OverlayInset(int side);

class CSePa_ThumbnailButton : public QObject {
    Q_OBJECT
public:
    enum { eNormal = 0, eHovered = 1, ePressed = 2 };
    CSePa_ThumbnailButton(QWidget* owner, bool delayed);

    void SetIcon(const QIcon& icon) { m_icon = icon; }
    void SetToolTip(const QString& text) { m_tooltip = text; }
    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    bool IsShown() const { return m_shown; }
    bool IsDelayed() const { return m_delayed; }
    int State() const { return m_state; }
    QRect Rect() const { return m_rect; }
    QRect IconRect() const { return m_iconRect; }
    int Inset() const { return m_inset; }
    CSePa_Timer* ShowTimer() const { return m_timer; }

    void SetSize(int side);
    void MoveTo(const QPoint& topLeft);
    // Shown at once (undelayed) or after the delay; hidden at once with the timer stopped.
    void Show(bool show);
    void UpdateHover(const QPoint& p);
    void MouseMove(const QPoint& p);
    // A press inside a hovered, shown, active button: pressed; true when it took the press.
    bool MousePress(const QPoint& p);
    void MouseRelease(const QPoint& p);
    // Leaving the owner: tooltip hidden, back to normal.
    void Leave();
    void Paint(QPainter& painter) const;

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    void Repaint();
    void HideTip();

    QWidget* m_owner;
    bool m_delayed;
    bool m_active = false;
    bool m_shown = false;
    bool m_tipShown = false;
    int m_inset = 0;
    QIcon m_icon;
    QString m_tooltip;
    QRect m_rect, m_iconRect;
    int m_state = eNormal;
    CSePa_Timer* m_timer;
};

class CSePa_TextureThumbnail : public CSePa_Thumbnail {
    Q_OBJECT
public:
    enum { eOpen, eClose, eLoad, eSave, eDelete, eButtons };
    CSePa_TextureThumbnail(bool placeholder, QWidget* parent);

    CSePa_ThumbnailButton* Button(int i) const { return m_buttons[size_t(i)]; }
    void LayoutButtons();
    void ShowButtons(bool show);
    // The extra buttons (close, load, save, delete) are closed: close neither shown nor waiting.
    bool ExtrasClosed() const;
    int TextureId() const { return m_textureId; }
    void SetTextureId(int id) { m_textureId = id; }

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void UpdateActive();
    std::array<CSePa_ThumbnailButton*, eButtons> m_buttons{};
    int m_textureId = -1;
};
