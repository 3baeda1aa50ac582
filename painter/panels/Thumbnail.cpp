/*
 * Turns thumbnail content into a push button's icon and runs the overlay buttons of the texture
 * thumbnail. The setters store an SSePa_ThumbnailData, mark the shown mode invalid and set the
 * wanted mode. UpdateIcon then renders only when the wanted and shown modes differ, so calling it
 * again without a change draws nothing. Picture and texture rendering work in two function-local
 * scratch vectors that grow to the largest icon seen and are emptied when any thumbnail is
 * destroyed. CSePa_TextureThumbnail owns five CSePa_ThumbnailButton objects: it lays them out from
 * its icon size, passes mouse events to them and paints them after the base button has painted
 * itself.
 */
#include "Thumbnail.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "app/widgets/Common.h"
#include "engine/core/EngineState.h"
#include "engine/core/Helper.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"
#include "painter/panels/PainterIcons.h"
#include "painter/panels/PanelTimer.h"

namespace {

// Scratch buffers shared by every thumbnail (GUI thread only); released when any thumbnail goes.
std::vector<uint16_t>& Scratch48() {
    // Only ever grows. RenderImageIcon keeps three 16-bit channels per pixel here, so a 30 x 20
    // fit needs 1800 entries.
    static std::vector<uint16_t> buffer;
    return buffer;
}
// Holds one ARGB32 word per pixel and is used by both the picture and the texture path; each path
// copies the pixels into its own QImage before a later render can overwrite them.
std::vector<uint32_t>& Scratch32() {
    static std::vector<uint32_t> buffer;
    return buffer;
}

QIcon IconOf(const QImage& image) { return QIcon(QPixmap::fromImage(image)); }

}  // namespace

// ---- CSePa_Thumbnail ----

CSePa_Thumbnail::CSePa_Thumbnail(bool placeholder, QWidget* parent)
    : GUI::COpacityPushButton(parent), m_placeholder(placeholder) {
    // Going through the setter applies the 20 x 20 minimum and the icon size from the start. Both
    // modes are still eTM_Invalid here, so its UpdateIcon draws nothing; the first icon appears
    // with SetImage, SetTexture or ClearContent.
    SetThumbnailSize(QSize(20, 20));
}

// Swapping with an empty vector releases the capacity, not just the size. The buffers are shared,
// so destroying one thumbnail frees them for all, and the next render allocates again.
CSePa_Thumbnail::~CSePa_Thumbnail() {
    std::vector<uint16_t>().swap(Scratch48());
    std::vector<uint32_t>().swap(Scratch32());
}

void CSePa_Thumbnail::SetThumbnailSize(const QSize& wanted) {
    // Non-positive sizes are ignored rather than raised to the minimum; a 15 x 30 request becomes
    // 20 x 30.
    if (wanted.width() <= 0 || wanted.height() <= 0) return;
    const QSize size(std::max(20, wanted.width()), std::max(20, wanted.height()));
    // The fixed size decides (the layout applies it to the geometry later).
    if (minimumSize() == size && maximumSize() == size) return;
    setFixedSize(size);
    // The icon is 10 px smaller each way, so the smallest 20 x 20 button gives a 10 x 10 icon,
    // which still passes the renderers' greater-than-9 check.
    setIconSize(size - QSize(10, 10));
    // Makes UpdateIcon redraw the wanted mode at the new icon size even though the mode itself has
    // not changed.
    m_shown = eTM_Invalid;
    UpdateIcon();
}

void CSePa_Thumbnail::SetImage(const SSePa_ThumbnailData& data) {
    // A picture needs a pointer and positive sizes; anything else clears the thumbnail instead of
    // keeping the old content.
    if (data.HasValidImage()) {
        m_data = data;
        m_shown = eTM_Invalid;
        m_wanted = eTM_Image;
        UpdateIcon();
    } else {
        ClearContent();
    }
}

void CSePa_Thumbnail::SetTexture(const SSePa_ThumbnailData& data) {
    // Only the index is checked here; a negative index clears the thumbnail.
    if (data.iTextureIdx >= 0) {
        m_data = data;
        m_shown = eTM_Invalid;
        m_wanted = eTM_Texture;
        UpdateIcon();
    } else {
        ClearContent();
    }
}

void CSePa_Thumbnail::ClearContent() {
    m_data = SSePa_ThumbnailData();
    // Placeholder thumbnails fall back to the checkerboard, the others to no icon. m_shown is not
    // reset, so clearing a thumbnail that is already cleared draws nothing.
    m_wanted = m_placeholder ? eTM_Placeholder : eTM_None;
    UpdateIcon();
}

void CSePa_Thumbnail::UpdateIcon() {
    if (m_wanted == m_shown) return;
    // Every drawing case adds one to m_drawings even when the renderer returned early without
    // setting an icon, so the counter counts attempts. The mode is recorded as shown either way.
    switch (m_wanted) {
        case eTM_None:
            if (!icon().isNull()) setIcon(QIcon());
            ++m_drawings;
            break;
        case eTM_Placeholder:
            SetCheckerboardIcon();
            ++m_drawings;
            break;
        case eTM_Image:
            RenderImageIcon();
            ++m_drawings;
            break;
        case eTM_Texture:
            RenderTextureIcon();
            ++m_drawings;
            break;
        // A wanted eTM_Invalid draws nothing but is still copied to m_shown, after which the guard
        // above returns at once.
        default: break;
    }
    m_shown = m_wanted;
}

int CSePa_Thumbnail::SetCheckerboardIcon() {
    const QSize s = iconSize();
    // Icons of 9 px or less on a side get no checkerboard; the height is returned either way.
    if (s.width() <= 9 || s.height() <= 9) return s.height();
    QImage image(s, QImage::Format_ARGB32);
    // Writes 8 px squares in two opaque greys straight into the image's 32-bit pixels.
    Helper::DrawCheckerboard(reinterpret_cast<uint32_t*>(image.bits()), s.width(), s.height(), 8, 0xFF585858u,
                             0xFFA8A8A8u);
    setIcon(IconOf(image));
    return s.height();
}

void CSePa_Thumbnail::RenderImageIcon() {
    const QSize s = iconSize();
    if (s.width() <= 9 || s.height() <= 9 || !m_data.HasValidImage()) return;
    const QSize fit = Helper::FitSize(s, QSize(m_data.iWidth, m_data.iHeight));
    // A picture so elongated that one side rounds to nothing leaves the icon empty.
    if (fit.width() < 1 || fit.height() < 1) {
        setIcon(QIcon());
        return;
    }
    std::vector<uint16_t>& rgb = Scratch48();
    std::vector<uint32_t>& argb = Scratch32();
    // n is the pixel count of the fitted size. The 48-bit buffer needs three entries per pixel and
    // the 32-bit buffer one; a 40 x 20 fit needs 2400 and 800 entries.
    const size_t n = size_t(fit.width()) * fit.height();
    if (rgb.size() < n * 3) rgb.resize(n * 3);
    if (argb.size() < n) argb.resize(n);
    // Rescales m_data.pImage to the fitted size in the 48-bit scratch buffer, then converts the
    // result into the ARGB32 buffer.
    MP_MT_RescaleRegion(float(fit.width()), float(fit.height()), float(fit.width()), float(m_data.iWidth),
                        float(m_data.iHeight), 0.0f, 0.0f, float(m_data.iWidth), float(m_data.iHeight), m_data.pImage,
                        rgb.data());
    MP_MT_ConvertRGB48ToARGB32(fit.width(), fit.height(), rgb.data(), argb.data());
    // The QImage only wraps the scratch memory, with a row stride of 4 bytes per pixel. copy()
    // gives the icon its own pixels, so later reuse or release of the buffers does not affect it.
    const QImage image(reinterpret_cast<const uchar*>(argb.data()), fit.width(), fit.height(), 4 * fit.width(),
                       QImage::Format_ARGB32);
    setIcon(IconOf(image.copy()));
}

void CSePa_Thumbnail::RenderTextureIcon() {
    const QSize s = iconSize();
    // Texture icons fill the whole icon size, while pictures are fitted first.
    if (s.width() <= 9 || s.height() <= 9 || m_data.iTextureIdx < 0) return;
    std::vector<uint32_t>& argb = Scratch32();
    const size_t n = size_t(s.width()) * s.height();
    if (argb.size() < n) argb.resize(n);
    // An empty texture slot keeps the icon that is there.
    if (MP_UI_CalcTextureSlotView(s.width(), s.height(), argb.data(), m_data.iTextureIdx) != 1) return;
    QImage image = QImage(reinterpret_cast<const uchar*>(argb.data()), s.width(), s.height(), 4 * s.width(),
                          QImage::Format_ARGB32)
                       .copy();
    // A marked slot gets a three-pixel frame: two outer rings in the style's select colour and an
    // inner dark ring. If the style colour is not found, the icon stays unframed.
    if (m_data.bMarked) {
        bool ok = false;
        const QColor select = GUI::StyleColor("STYLE_SELECTCOLOR", &ok);
        if (ok && select.isValid()) {
            QPainter p(&image);
            const QRect r(0, 0, s.width(), s.height());
            Helper::DrawFrame(&p, r, select);
            Helper::DrawFrame(&p, r.adjusted(1, 1, -1, -1), select);
            Helper::DrawFrame(&p, r.adjusted(2, 2, -2, -2), QColor(0x2E, 0x2E, 0x2E));
        }
    }
    setIcon(IconOf(image));
}

// ---- overlay buttons ----

int SePa_OverlayInset(int side) { return std::max(0, (side - 20) / 2); }

SSePa_OverlayLayout SePa_OverlayLayout(const QSize& icon) {
    SSePa_OverlayLayout l;
    // c is a third of the shorter icon side, kept within 10..24, then made even by clearing bit 0.
    // A 70 x 50 icon gives 50 / 3 = 16, so side 16; a 30 x 30 icon gives 10; a 100 x 100 icon
    // gives 33, clamped to 24.
    const int c = std::clamp(std::min(icon.width(), icon.height()) / 3, 10, 24);
    l.side = c & ~1;
    // Sides up to 21 get no inset; side 24 gives (24 - 20) / 2 = 2.
    l.inset = SePa_OverlayInset(l.side);
    // The icon area starts at (5, 5), half of the 10 px margin that SetThumbnailSize leaves around
    // the icon.
    const QRect area(QPoint(5, 5), icon);
    const int d = l.side;
    // Open and close share the top right spot. QRect::right() is left + width - 1, so a 40-wide
    // icon with side 12 puts x at 5 + 39 - 12 - 4 = 28.
    l.topLeft[0] = l.topLeft[1] = QPoint(area.right() - d - 4, area.top() + 5);
    l.topLeft[2] = QPoint(area.left() + 5, area.top() + 5);
    l.topLeft[3] = QPoint(area.left() + 5, area.bottom() - d - 4);
    l.topLeft[4] = QPoint(area.right() - d - 4, area.bottom() - d - 4);
    return l;
}

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget* owner, bool delayed)
    : QObject(owner), m_owner(owner), m_delayed(delayed), m_timer(new CSePa_Timer(500, this)) {
    connect(m_timer, &CSePa_Timer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::SetSize(int n) {
    // Keeps the top left corner. The icon rect is the square shrunk by the inset on every side, so
    // side 24 gives a 20 x 20 icon rect.
    const QPoint at = m_rect.topLeft();
    m_rect = QRect(at, QSize(n, n));
    m_inset = SePa_OverlayInset(n);
    m_iconRect = m_rect.adjusted(m_inset, m_inset, -m_inset, -m_inset);
}

void CSePa_ThumbnailButton::MoveTo(const QPoint& topLeft) {
    // Reuses the inset from the last SetSize, so SetSize has to come first, as it does in
    // LayoutButtons.
    m_rect.moveTopLeft(topLeft);
    m_iconRect = m_rect.adjusted(m_inset, m_inset, -m_inset, -m_inset);
}

void CSePa_ThumbnailButton::Repaint() {
    // Only the button's own square is repainted; without an owner nothing happens.
    if (m_owner) m_owner->update(m_rect);
}

void CSePa_ThumbnailButton::HideTip() {
    if (!m_tipShown) return;
    QToolTip::hideText();
    m_tipShown = false;
}

void CSePa_ThumbnailButton::Show(bool show) {
    if (show) {
        if (m_shown) return;
        // A delayed button only starts its timer and stays unshown until OnShowTimer. A timer that
        // is already running is not restarted, so repeated Show(true) during mouse moves does not
        // push the delay back.
        if (m_delayed) {
            if (!m_timer->IsActive()) m_timer->Start();
        } else {
            m_shown = true;
            Repaint();
        }
        return;
    }
    // Hiding always stops a pending delay, so a later timeout cannot show a button that has been
    // hidden.
    m_timer->Stop();
    if (m_shown) {
        m_shown = false;
        Repaint();
    }
}

void CSePa_ThumbnailButton::OnShowTimer() {
    // An inactive button ignores the timeout and stays hidden. Otherwise hover is checked at the
    // current cursor, so a cursor already over the button highlights it and shows its tooltip at
    // once.
    if (!m_active) return;
    m_shown = true;
    if (m_owner) UpdateHover(m_owner->mapFromGlobal(QCursor::pos()));
    Repaint();
}

void CSePa_ThumbnailButton::UpdateHover(const QPoint& p) {
    // contains(p, true) counts only interior points, so the one-pixel edge that Paint draws is not
    // a hit.
    const bool inside = m_rect.contains(p, true);
    // Only changes between normal and hovered happen here; a pressed button keeps its state until
    // MouseRelease.
    if (m_state == eNormal && inside) {
        m_state = eHovered;
        if (!m_tipShown && m_owner && !m_tooltip.isEmpty()) {
            QToolTip::showText(QCursor::pos(), m_tooltip, m_owner);
            m_tipShown = true;
        }
    } else if (m_state == eHovered && !inside) {
        m_state = eNormal;
        HideTip();
    }
}

void CSePa_ThumbnailButton::MouseMove(const QPoint& p) {
    if (!m_active || !m_shown) return;
    // Repaints only when the state changed, so plain movement costs nothing.
    const int before = m_state;
    UpdateHover(p);
    if (m_state != before) Repaint();
}

bool CSePa_ThumbnailButton::MousePress(const QPoint& p) {
    // A press is taken only after hover has been seen. The caller stops at the first button that
    // returns true.
    if (!m_active || !m_shown || m_state != eHovered || !m_rect.contains(p, true)) return false;
    m_state = ePressed;
    Repaint();
    return true;
}

void CSePa_ThumbnailButton::MouseRelease(const QPoint& p) {
    if (!m_active || !m_shown) return;
    const int before = m_state;
    const bool inside = m_rect.contains(p, true);
    // Dropping to normal and then rerunning hover returns the button to hovered when the release
    // is inside. SigPressed fires only for a release inside the square, so releasing outside
    // cancels the press.
    if (m_state == ePressed) {
        m_state = eNormal;
        MouseMove(p);
        if (inside) emit SigPressed();
    }
    if (m_state != before) Repaint();
}

void CSePa_ThumbnailButton::Leave() {
    m_timer->Stop();
    if (m_shown) {
        m_shown = false;
        Repaint();
    }
    // Tooltip and state are reset only for active buttons.
    if (m_active) {
        HideTip();
        if (m_state != eNormal) {
            m_state = eNormal;
            Repaint();
        }
    }
}

void CSePa_ThumbnailButton::Paint(QPainter& p) const {
    if (!m_active || !m_shown) return;
    // Normal uses the style's dark colour; hovered and pressed use the brighter style colour.
    const QColor background(QRgb(m_state == eNormal ? MP_UI_GetStyleDarkColor() : MP_UI_GetStyleColor()));
    p.fillRect(m_rect, background);
    const QColor d(Qt::darkGray), dd = QColor(Qt::darkGray).darker(200);
    // Swapping the light and dark edges when pressed makes the square look sunken instead of
    // raised.
    const QColor topLeft = m_state == ePressed ? dd : d, bottomRight = m_state == ePressed ? d : dd;
    p.setPen(topLeft);
    p.drawLine(m_rect.topLeft(), m_rect.topRight());
    p.drawLine(m_rect.topLeft(), m_rect.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(m_rect.bottomLeft(), m_rect.bottomRight());
    p.drawLine(m_rect.topRight(), m_rect.bottomRight());
    if (!m_icon.isNull()) {
        // Hovered draws the icon's Active form and pressed its Selected form.
        const QIcon::Mode mode = m_state == eNormal ? QIcon::Normal : (m_state == eHovered ? QIcon::Active : QIcon::Selected);
        p.drawPixmap(m_iconRect.topLeft(), m_icon.pixmap(m_iconRect.size(), mode));
    }
}

// ---- CSePa_TextureThumbnail ----

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool placeholder, QWidget* parent) : CSePa_Thumbnail(placeholder, parent) {
    // Mouse tracking delivers moves without a pressed button, which hover, tooltips and the
    // delayed open button depend on.
    setMouseTracking(true);
    struct SInfo {
        const char* icon;
        const char* tooltip;
        bool delayed;
        void (CSePa_TextureThumbnail::*slot)();
    };
    // The order must match eOpen..eDelete, which indexes both m_buttons and the layout's topLeft
    // array. Open and close wait for the timer; load, save and delete appear at once when shown.
    const SInfo info[eButtons] = {
        {"SP_texture_additional", QT_TR_NOOP("tooltip Selective Painter Window Texture Open Additional"), true,
         &CSePa_TextureThumbnail::OnOpenPresssed},
        {"SP_texture_hide", QT_TR_NOOP("tooltip Selective Painter Window Texture Close Additional"), true,
         &CSePa_TextureThumbnail::OnClosePresssed},
        {"SP_texture_Load", QT_TR_NOOP("tooltip Selective Painter Window Texture Load"), false,
         &CSePa_TextureThumbnail::OnLoadPresssed},
        {"SP_texture_Save", QT_TR_NOOP("tooltip Selective Painter Window Texture Save"), false,
         &CSePa_TextureThumbnail::OnSavePressed},
        {"SP_texture_Delete", QT_TR_NOOP("tooltip Selective Painter Window Texture Delete"), false,
         &CSePa_TextureThumbnail::OnDeletePresssed},
    };
    for (int i = 0; i < eButtons; ++i) {
        auto* b = new CSePa_ThumbnailButton(this, info[i].delayed);
        b->SetIcon(SePa_Icon(info[i].icon));
        b->SetToolTip(SePa_Tip(tr(info[i].tooltip)));
        m_buttons[size_t(i)] = b;
        connect(b, &CSePa_ThumbnailButton::SigPressed, this, info[i].slot);
    }
    // Sets activity first, then positions from the current icon size; showEvent and resizeEvent
    // lay the buttons out again later.
    UpdateActive();
    LayoutButtons();
}

void CSePa_TextureThumbnail::UpdateActive() {
    // All buttons except delete are always active; delete is active only while the content's
    // bSecond is set. It is checked again before moves, presses and paints because the content can
    // change in between.
    for (int i = 0; i < eDelete; ++i) m_buttons[size_t(i)]->SetActive(true);
    m_buttons[eDelete]->SetActive(Content().bSecond);
}

void CSePa_TextureThumbnail::LayoutButtons() {
    const SSePa_OverlayLayout l = SePa_OverlayLayout(iconSize());
    for (int i = 0; i < eButtons; ++i) {
        m_buttons[size_t(i)]->SetSize(l.side);
        m_buttons[size_t(i)]->MoveTo(l.topLeft[size_t(i)]);
    }
}

void CSePa_TextureThumbnail::ShowButtons(bool show) {
    for (CSePa_ThumbnailButton* b : m_buttons) b->Show(show);
}

bool CSePa_TextureThumbnail::ExtrasClosed() const {
    // True while close is neither shown nor waiting on its timer, that is, while the extra group
    // is collapsed.
    return !m_buttons[eClose]->IsShown() && !m_buttons[eClose]->ShowTimer()->IsActive();
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* e) {
    UpdateActive();
    // While the group is collapsed, moving over the thumbnail brings up the open button after its
    // delay and keeps close hidden.
    if (ExtrasClosed()) {
        m_buttons[eOpen]->Show(true);
        m_buttons[eClose]->Show(false);
    }
    for (CSePa_ThumbnailButton* b : m_buttons)
        if (b->IsActive() && b->IsShown()) b->MouseMove(e->position().toPoint());
    CSePa_Thumbnail::mouseMoveEvent(e);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* e) {
    // Leaving while the extra buttons are open leaves them as they are. Only a collapsed group
    // resets, which hides the open button and stops its timer.
    if (ExtrasClosed())
        for (CSePa_ThumbnailButton* b : m_buttons) b->Leave();
    CSePa_Thumbnail::leaveEvent(e);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* e) {
    UpdateActive();
    const QPoint p = e->position().toPoint();
    // The first button that takes the press consumes the event, so the base button's own press
    // handling does not run.
    for (CSePa_ThumbnailButton* b : m_buttons)
        if (b->MousePress(p)) {
            e->accept();
            return;  // the thumbnail itself is not clicked
        }
    CSePa_Thumbnail::mousePressEvent(e);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Every button sees the release, and so does the base class, so a press that started on the
    // thumbnail itself completes normally.
    for (CSePa_ThumbnailButton* b : m_buttons) b->MouseRelease(p);
    CSePa_Thumbnail::mouseReleaseEvent(e);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* e) {
    // The overlays are painted after the base button so that they sit over the icon.
    CSePa_Thumbnail::paintEvent(e);
    UpdateActive();
    QPainter p(this);
    for (CSePa_ThumbnailButton* b : m_buttons) b->Paint(p);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* e) {
    CSePa_Thumbnail::resizeEvent(e);
    LayoutButtons();
}

void CSePa_TextureThumbnail::showEvent(QShowEvent* e) {
    CSePa_Thumbnail::showEvent(e);
    LayoutButtons();
}

void CSePa_TextureThumbnail::OnOpenPresssed() {
    qInfo("CSePa_TextureThumbnail::OnOpenPresssed()");
    m_buttons[eOpen]->Show(false);
    // Open hides itself and shows the other four. Close is delayed, so it appears after its timer,
    // while load, save and delete appear at once; an inactive delete counts as shown but Paint
    // skips it.
    for (int i = eClose; i < eButtons; ++i) m_buttons[size_t(i)]->Show(true);
}

void CSePa_TextureThumbnail::OnClosePresssed() {
    qInfo("CSePa_TextureThumbnail::OnClosePresssed()");
    m_buttons[eOpen]->Show(true);
    for (int i = eClose; i < eButtons; ++i) m_buttons[size_t(i)]->Show(false);
}

void CSePa_TextureThumbnail::OnLoadPresssed() {
    qInfo("CSePa_TextureThumbnail::OnLoadPresssed()");
    // Load, save and delete only pass the press on as a signal.
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed() {
    qInfo("CSePa_TextureThumbnail::OnSavePressed()");
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed() {
    qInfo("CSePa_TextureThumbnail::OnDeletePresssed()");
    emit SigDelete();
}
