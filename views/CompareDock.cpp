/*
 * Builds the compare dock: a split view that renders the before and after pictures into one
 * letterboxed ARGB image with a draggable dividing line, and a luminance strip whose two handles
 * set the thresholds that view marks. Both labels turn mouse input into changes of their own
 * handle or split-line state and emit SigUpdate, which the dock routes to UpdateView. UpdateView
 * draws the strip, then the split view, which reads the strip's handle values and fetches the
 * pictures from the host on every call without keeping them. SetUpdateLocked suppresses every
 * redraw until unlocked, and Reset restores the default orientation, flip and luminance settings.
 */
#include "views/CompareDock.h"
#include "views/CompareIcons.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/widgets/Common.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"

namespace {

// Indices 0, 1 and 2 are used below; hover states take the next index up, so the highlighted look
// is one step along the same palette.
QColor PenColor(int kind) { return QColor(QRgb(MP_UI_GetPenColor(kind))); }

// Every mouse and paint handler checks this first, so neither label reacts to input or paints
// anything before its first successful redraw.
bool HasValidPixmap(const QLabel& label) {
    const QPixmap pixmap = label.pixmap();
    return Helper::IsValidPixmap(&pixmap);
}

// The key is translated in the CCompareDockWidget context, so it doubles as the source text when
// no translation exists.
QString DockTip(const char* key) {
    return GUI::ToolTipHtml(QCoreApplication::translate("CCompareDockWidget", key));
}

// The docked dock is fixed to this square; a floating one may grow from it (see
// UpdateSizeConstraints).
constexpr int kDockSide = 282;
constexpr int kButtonSide = 26;

}  // namespace

// ---- Luminance strip ----

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent) {
    // Tracking delivers moves with no button held, which the handles need for their hover
    // highlight.
    setMouseTracking(true);
    ResetHandles();
}

bool CLuminanceLabel::HasPixmap() const { return HasValidPixmap(*this); }

void CLuminanceLabel::UpdateScale(int mode) {
    // The scale leaves 4 pixels on each side and 7 at the bottom for the handle markers, matching
    // the rectangle paintEvent draws into; a 200x25 label gives a 192x18 scale.
    const int w = width() - 8, h = height() - 7;
    // A label too small for any scale keeps its previous pixmap.
    if (w < 1 || h < 1) return;
    m_buffer.tCreate(size_t(w) * size_t(h), Helper::eCP_ON_CREATE);
    uint32_t* data = m_buffer.GetData();
    // When marking fails the previous pixmap stays shown.
    if (!MP_UI_MarkLuminanceBands(w, h, data, m_handles.level[0].Value(), m_handles.level[1].Value(), mode, 2))
        return;
    // The QImage only wraps the buffer; QPixmap::fromImage makes the copy, so the buffer may be
    // refilled on the next call.
    const QImage image(reinterpret_cast<const uchar*>(data), w, h, 4 * w, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(image));
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        // Handles get the x position and the full label width, the same width LevelToX uses in
        // paintEvent, so hit tests and drawing agree.
        m_handles.MousePress(event->position().toPoint().x(), width(), event->button() == Qt::LeftButton);
        emit SigUpdate();
    }
    QLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        m_handles.MouseMove(event->position().toPoint().x(), width(), event->buttons() != Qt::NoButton);
        emit SigUpdate();
    }
    QLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        m_handles.MouseRelease(event->position().toPoint().x(), width(), event->button() == Qt::LeftButton);
        emit SigUpdate();
    }
    QLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click redraws only when the handles report that it changed something.
    if (HasPixmap() && m_handles.DoubleClick()) emit SigUpdate();
    QWidget::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent* event) {
    if (HasPixmap()) {
        m_handles.Leave();
        emit SigUpdate();
    }
    QWidget::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent*) {
    if (!HasPixmap()) return;
    const int w = width(), h = height();
    QPainter painter(this);
    // Source mode writes the scale's pixels, alpha included, instead of blending them over the
    // background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect scale(4, 0, w - 8, h - 7);
    painter.drawPixmap(scale, pixmap());
    const bool enabled = isEnabled();
    if (enabled) {
        // Thin purple and orange lines mark where the two default levels lie, drawn under the
        // handles.
        const int x0 = SLuminanceHandles::LevelToX(w, SLuminanceHandles::DefaultLevel(0));
        const int x1 = SLuminanceHandles::LevelToX(w, SLuminanceHandles::DefaultLevel(1));
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        painter.drawLine(x0, 0, x0, h - 8);
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        painter.drawLine(x1, 0, x1, h - 8);
    }
    // darker(255) divides the brightness by 2.55, leaving the frame of a disabled strip at about
    // 40 percent.
    painter.setPen(QPen(enabled ? PenColor(1) : PenColor(1).darker(255), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(scale.adjusted(0, 0, -1, -1));
    // A disabled strip shows only the scale and its frame, no handles.
    if (!enabled) return;
    for (int i = 0; i < 2; ++i) {
        const int x = SLuminanceHandles::LevelToX(w, m_handles.level[i].Value());
        const bool hover = m_handles.hover[i];
        // The handle line stays crisp at one pixel; only the marker triangle is antialiased.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(hover ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
        painter.drawLine(x, 0, x, h - 8);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(PenColor(hover ? 1 : 0), 1));
        painter.setBrush(PenColor(hover ? 2 : 1));
        // The triangle's apex touches the line's end and its 8-pixel base sits on the label's
        // bottom edge, filling the 7-pixel margin.
        const QPoint marker[3] = {QPoint(x, h - 8), QPoint(x - 4, h), QPoint(x + 4, h)};
        painter.drawPolygon(marker, 3);
    }
}

// ---- Split view ----

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent) {
    setMinimumSize(100, 100);
    setMouseTracking(true);
    // The picture rectangle starts empty; UpdateView sets it once a pair of pictures was rendered.
    m_split.Reset();
    m_split.imageRect.Set(0, 0, 0, 0);
}

bool CCompareLabel::HasPixmap() const { return HasValidPixmap(*this); }

void CCompareLabel::UpdateView(const SCompareDockPictures& p, int luminanceMode, bool flip, bool grey,
                               const CLuminanceLabel& luminance) {
    // Pictures of different sizes (a series still loading) leave the last view as it is.
    if (!p.before || !p.after || p.beforeWidth != p.afterWidth || p.beforeHeight != p.afterHeight) return;
    // Empty pictures likewise leave the last view untouched.
    if (p.beforeWidth <= 0 || p.beforeHeight <= 0) return;
    const QRect contents = contentsRect();
    const int w = contents.width(), h = contents.height();
    if (w <= 0 || h <= 0) return;

    float left = 0, top = 0, right = 0, bottom = 0;
    // The letterbox edges are handled as fractions 0..1 of the contents area and mapped onto its
    // pixels, giving the picture's place inside the label.
    MP_UI_CalcLetterbox(w, h, p.beforeWidth, p.beforeHeight, &left, &top, &right, &bottom);
    Helper::SRangedRectF relative(0, 1, 0, 1);
    relative.SetRect(left, top, right, bottom);
    Helper::SRangedRect outer(0, w, 0, h);
    outer.SetToFullRange();
    Helper::SRangedRect picture;
    picture.FromRelative(outer, relative);
    // The split line keeps the picture rectangle in widget pixels for its mouse handling and
    // Segment, while the renderer below gets the line's end points relative to the picture.
    m_split.SetImageRect(picture);

    // The rendered image covers the whole contents area, letterbox bars included, one 32-bit pixel
    // each.
    m_buffer.tCreate(size_t(w) * size_t(h), Helper::eCP_ON_CREATE);
    uint32_t* data = m_buffer.GetData();
    Helper::SRangedPointF first, second;
    m_split.RelativeEndPoints(first, second);
    MP_UI_CalcCompareView(w, h, data, p.beforeWidth, p.beforeHeight, p.before, p.after, p.gammaBefore,
                          p.gammaAfter, first.X().Value(), first.Y().Value(), second.X().Value(),
                          second.Y().Value(), flip, luminance.GetHandleValue(0).Value(),
                          luminance.GetHandleValue(1).Value(), luminanceMode, grey ? 0 : 1);
    const QImage image(reinterpret_cast<const uchar*>(data), w, h, 4 * w, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(image));
}

void CCompareLabel::mousePressEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        // The split line decides from point and button whether the press grabs or moves the
        // divider.
        m_split.MousePress(event->position().toPoint(), event->button() == Qt::LeftButton);
        emit SigUpdate();
    }
    QLabel::mousePressEvent(event);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        m_split.MouseMove(event->position().toPoint(), event->buttons() != Qt::NoButton);
        emit SigUpdate();
    }
    QLabel::mouseMoveEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        m_split.MouseRelease(event->position().toPoint(), event->button() == Qt::LeftButton);
        emit SigUpdate();
    }
    QLabel::mouseReleaseEvent(event);
}

void CCompareLabel::leaveEvent(QEvent* event) {
    if (HasPixmap()) {
        m_split.Leave();
        emit SigUpdate();
    }
    QWidget::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent*) {
    if (!HasPixmap()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    painter.drawPixmap(0, 0, shown);
    if (!m_split.HasImageRect()) return;

    const QRect picture = m_split.imageRect.ToQRect();
    // Clipping keeps the divider from running into the letterbox bars.
    painter.setClipRect(picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QLine segment = m_split.Segment();
    // The divider is stroked twice, 3 pixels wide in one pen colour and 1 pixel in the next index,
    // giving an outlined line; hovering shifts both colours up by one.
    const int outerPen = m_split.hover ? 1 : 0;
    painter.setPen(QPen(PenColor(outerPen), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(segment);
    painter.setPen(QPen(PenColor(outerPen + 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(segment);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(PenColor(0), 1));
    // Two nested frames: the inner one inset by a pixel in colour 0, the outer one in colour 1;
    // the -1 adjustments keep the outline inside the picture rectangle.
    painter.drawRect(picture.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(PenColor(1), 1));
    painter.drawRect(picture.adjusted(0, 0, -1, -1));
}

// ---- Dock ----

CCompareDockWidget::CCompareDockWidget(ICompareDockHost& host, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags), m_host(host) {
    // Kept so UpdateView can set the title again on every redraw.
    m_title = QCoreApplication::translate("CCompareDockWidget", "Compare Window");
    setWindowTitle(m_title);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    // Fixed while docked; UpdateSizeConstraints relaxes this once the dock floats.
    setFixedSize(kDockSide, kDockSide);

    auto* inner = new QWidget(this);
    auto* layout = new QVBoxLayout(inner);
    setWidget(inner);

    // Every button is a 26-pixel square with a 20-pixel icon.
    auto makeButton = [inner](const char* tip, bool checkable) {
        auto* b = new QPushButton(inner);
        b->setFixedSize(kButtonSide, kButtonSide);
        b->setIconSize(QSize(kButtonSide - 6, kButtonSide - 6));
        b->setCheckable(checkable);
        b->setToolTip(DockTip(tip));
        return b;
    };

    auto* top = new QHBoxLayout;
    top->addStretch();
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    const char* tips[4] = {"tooltip Compare Window Vertikal", "tooltip Compare Window Horizontal",
                           "tooltip Compare Window Diagonal1", "tooltip Compare Window Diagonal2"};
    // Group ids 0..3 are the ids OnOrientationChanged receives; the split line stores them plus
    // one.
    for (int i = 0; i < 4; ++i) {
        m_pOrientation[i] = makeButton(tips[i], true);
        m_pOrientationGroup->addButton(m_pOrientation[i], i);
        top->addWidget(m_pOrientation[i]);
    }
    // idPressed fires on press and only for user input, not for setChecked, which is why Reset
    // sets the orientation by hand.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    top->addSpacing(10);
    m_pFlip = makeButton("tooltip Compare Window Buffer Flip", true);
    // toggled also fires from setChecked, so resetting a flipped dock runs OnFlipSide and redraws.
    connect(m_pFlip, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    top->addWidget(m_pFlip);
    top->addStretch();
    layout->addLayout(top);

    m_pSplitLabel = new CCompareLabel(inner);
    connect(m_pSplitLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    layout->addWidget(m_pSplitLabel);

    auto* bottom = new QHBoxLayout;
    m_pLuminanceToggle = makeButton("tooltip Compare Window Luminance Toggle", true);
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    bottom->addWidget(m_pLuminanceToggle);
    m_pLuminanceMode = makeButton("tooltip Compare Window Luminance Mode", false);
    // The mode cycles on press, before the button is released.
    connect(m_pLuminanceMode, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    bottom->addWidget(m_pLuminanceMode);
    m_pLuminanceLabel = new CLuminanceLabel(inner);
    // 25 pixels leave an 18-pixel scale above the 7-pixel marker margin.
    m_pLuminanceLabel->setFixedHeight(25);
    m_pLuminanceLabel->setMinimumWidth(26);
    m_pLuminanceLabel->setMaximumWidth(520);
    m_pLuminanceLabel->setToolTip(DockTip("tooltip Compare Window Luminance Thresholds"));
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    bottom->addWidget(m_pLuminanceLabel, 1);
    layout->addLayout(bottom);

    // Reset also sets the first icons; no picture is drawn until the dock is shown.
    Reset();
}

void CCompareDockWidget::SetUpdateLocked(bool locked, bool update) {
    // An unchanged state returns at once, so repeated calls neither redraw nor trace.
    if (locked == m_bUpdateLocked) return;
    m_bUpdateLocked = locked;
    // Only an unlock asking for an update redraws, and only while visible; a hidden dock redraws
    // in showEvent.
    if (!locked && update && isVisible()) UpdateView();
    GUI::Trace(QStringLiteral("CCompareDockWidget::SetUpdateLocked(): %1").arg(locked ? 1 : 0));
}

bool CCompareDockWidget::UpdateIfVisible() {
    if (!isVisible()) return false;
    UpdateView();
    return true;
}

void CCompareDockWidget::Reset() {
    SCompareSplitLine& split = m_pSplitLabel->SplitLine();
    split.Reset();
    m_pLuminanceLabel->ResetHandles();
    // setChecked does not emit idPressed, so the matching orientation (id 0 plus one) and a
    // centred line are set directly below.
    m_pOrientation[0]->setChecked(true);
    split.orientation = 1;
    split.position.SetValue(0.5f);
    m_pFlip->setChecked(false);
    m_pLuminanceToggle->setChecked(false);
    // Flags are cleared after the setChecked calls, whose handlers may have set them; this also
    // lifts the update lock without the redraw SetUpdateLocked would do.
    m_bFlip = m_bLuminance = m_bGrey = m_bUpdateLocked = false;
    m_iLuminanceMode = 0;
    UpdateOrientationIcons();
    UpdateLuminanceModeIcon();
}

void CCompareDockWidget::UpdateSizeConstraints(bool adjust) {
    // Docked: a fixed square. Floating: at least that square with no upper bound, optionally
    // shrunk to its size hint.
    if (!isFloating()) {
        setFixedSize(kDockSide, kDockSide);
        return;
    }
    setMinimumSize(kDockSide, kDockSide);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (adjust) adjustSize();
}

void CCompareDockWidget::UpdateView() {
    // Locked calls change nothing, not even the redraw count.
    if (m_bUpdateLocked) return;
    ++m_redraws;
    const int mode = LuminanceMode();
    setWindowTitle(m_title);
    // The strip and the split view take the same mode value, so the marked bands agree with the
    // scale.
    m_pLuminanceLabel->UpdateScale(mode);
    m_pSplitLabel->UpdateView(m_host.ComparePictures(), mode, m_bFlip, m_bGrey, *m_pLuminanceLabel);
    // Runs after the split view because the orientation and flip buttons depend on whether it
    // found a picture rectangle.
    UpdateEnabledStates();
    // repaint paints at once instead of queueing an update.
    repaint();
}

void CCompareDockWidget::OnOrientationChanged(int iOrientationId) {
    // Ids outside 0..3 leave the orientation alone but still redraw; a valid change recentres the
    // line at 0.5.
    if (iOrientationId >= 0 && iOrientationId <= 3) {
        SCompareSplitLine& split = m_pSplitLabel->SplitLine();
        split.orientation = iOrientationId + 1;
        split.position.SetValue(0.5f);
    }
    UpdateView();
}

void CCompareDockWidget::OnFlipSide(bool bChecked) {
    m_bFlip = bChecked;
    UpdateOrientationIcons();
    UpdateView();
}

void CCompareDockWidget::OnGreyEnable(bool bChecked) {
    m_bGrey = bChecked;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked) {
    m_bLuminance = bChecked;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceMode() {
    // Cycles 0, 1, 2, 0; LuminanceMode turns these into modes 1..3 while marking is on, matching
    // icons CompareLuminanceSelect1..3.
    m_iLuminanceMode = (m_iLuminanceMode + 1) % 3;
    UpdateLuminanceModeIcon();
    UpdateView();
}

void CCompareDockWidget::UpdateOrientationIcons() {
    const char* names[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"};
    for (int i = 0; i < 4; ++i) {
        // With flip on, each name gains the suffix, for which CompareIcon swaps the two shades.
        const QString name = QString::fromLatin1(names[i]) + (m_bFlip ? QStringLiteral("Flipped") : QString());
        m_pOrientation[i]->setIcon(CompareIcon(name));
        m_pOrientation[i]->setProperty("iconName", name);
    }
    m_pFlip->setIcon(CompareIcon(QStringLiteral("CompareBufferFlip")));
    m_pLuminanceToggle->setIcon(CompareIcon(QStringLiteral("CompareLuminanceSelectOnOff")));
}

void CCompareDockWidget::UpdateLuminanceModeIcon() {
    const QString name = QStringLiteral("CompareLuminanceSelect%1").arg(m_iLuminanceMode + 1);
    m_pLuminanceMode->setIcon(CompareIcon(name));
    m_pLuminanceMode->setProperty("iconName", name);
}

void CCompareDockWidget::UpdateEnabledStates() {
    // Orientation and flip need a rendered picture; the mode button and strip follow only the
    // luminance toggle.
    const bool picture = m_pSplitLabel->SplitLine().HasImageRect();
    for (QPushButton* b : m_pOrientation) b->setEnabled(picture);
    m_pFlip->setEnabled(picture);
    m_pLuminanceMode->setEnabled(m_bLuminance);
    m_pLuminanceLabel->setEnabled(m_bLuminance);
}

void CCompareDockWidget::showEvent(QShowEvent* event) {
    // The dock may have become floating while hidden, so its limits are set again before the first
    // redraw.
    UpdateSizeConstraints(false);
    UpdateView();
    QDockWidget::showEvent(event);
}

void CCompareDockWidget::resizeEvent(QResizeEvent* event) {
    // The rendered image is sized to the contents area, so every resize redraws it.
    UpdateView();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent* event) {
    // The host is told before the base class handles the close.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}
