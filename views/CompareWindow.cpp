/*
 * Shows a modal compare dialog built from four parts: top controls, caption labels, the picture
 * label and accept/discard buttons. Show first checks the data record. Prepare then copies it and
 * resets choices and geometry, the dialog runs, and Release frees the pixel buffers and clears the
 * record. Top-control changes emit SigUpdate flags that OnUpdate passes to the picture label's
 * Relayout, followed by SyncButtons. Relayout copies the choices into the geometry, lays it out,
 * renders the main view, magnifier and radar into uint32 buffers wrapped as QImages, and repaints.
 * Mouse events go to the geometry, which answers with the flags for Relayout.
 */
#include "views/CompareWindow.h"
#include "views/CompareIcons.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/Shortcuts.h"
#include "app/widgets/Common.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"

namespace {

// The text the caption labels start with, and the text they show when the display mode picks no
// captions.
const char* const kEmpty = "___EMPTY___";

QString Tip(const char* context, const char* key) {
    return GUI::ToolTipHtml(QCoreApplication::translate(context, key));
}

// QColor built from a QRgb keeps only the red, green and blue parts and is fully opaque.
QColor Rgb(int rgb) { return QColor(QRgb(rgb)); }

// The background of the window's drawing: the interface background, darker.
QColor Background() { return Rgb(MP_UI_GetBackgroundColor()).darker(300); }

// QImage built this way shares the vector's memory and does not copy it. The buffer must therefore
// stay unchanged while the image is used, and each caller wraps the buffer again after it refills
// it.
QImage ImageOver(std::vector<uint32_t>& buffer, const QSize& size) {
    return QImage(reinterpret_cast<uchar*>(buffer.data()), size.width(), size.height(), 4 * size.width(),
                  QImage::Format_ARGB32);
}

}  // namespace

// Both picture pointers are set and all four sizes are positive; rendering depends on this.
bool SCompareWindowData::IsComplete() const {
    return originalImage && processedImage && originalWidth > 0 && originalHeight > 0 && processedWidth > 0 &&
           processedHeight > 0;
}

// ---- Picture area ----

CSuRe_Image::CSuRe_Image(CSRCompareWindow& window) : GUI::CBaseLabel(&window), m_window(window) {
    // Tracking sends moves without a pressed button to mouseMoveEvent as well, which the
    // geometry's hover and magnifier handling need.
    setMouseTracking(true);
    Reset();
}

void CSuRe_Image::Reset() { m_geometry.Reset(); }

void CSuRe_Image::ClearImages() {
    for (int i = 0; i < eCount; ++i) {
        m_images[i] = QImage();
        // Swapping with an empty vector releases the capacity, which BufferBytes counts; clear()
        // alone would keep it. Each image is reset before its buffer is freed.
        std::vector<uint32_t>().swap(m_buffers[i]);
    }
}

size_t CSuRe_Image::BufferBytes() const {
    size_t bytes = 0;
    for (const auto& b : m_buffers) bytes += b.capacity() * sizeof(uint32_t);
    return bytes;
}

bool CSuRe_Image::HasAnyImage() const {
    for (const QImage& image : m_images)
        if (!image.isNull()) return true;
    return false;
}

// Draws a checkerboard of 10-pixel squares in two shades 10 apart. The pixel (15, 3) gives 1 + 0,
// which is odd, so it is light.
void CSuRe_Image::DrawChecker(const QRect& rect, int shade, int index) {
    if (!rect.isValid()) return;
    const int w = rect.width(), h = rect.height();
    m_buffers[index].assign(size_t(w) * size_t(h), 0u);
    const uint32_t dark = 0xFF000000u | uint32_t(MP_UI_GetBackgroundShade(shade - 10));
    const uint32_t light = 0xFF000000u | uint32_t(MP_UI_GetBackgroundShade(shade));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m_buffers[index][size_t(y) * w + x] = ((x / 10 + y / 10) & 1) ? light : dark;
    m_images[index] = ImageOver(m_buffers[index], rect.size());
}

bool CSuRe_Image::Render(int index, const QSize& size, int split, const SRelativeWindow& window, int scale) {
    const SCompareWindowData& data = m_window.Data();
    // A chain run on a worker may be writing the pictures: the last image stays.
    if (!data.IsComplete() || size.isEmpty() || MP_UI_GetCalculationRunning()) return false;
    std::vector<uint32_t>& buffer = m_buffers[index];
    // The buffer is sized before its data pointer is taken for p.dst, because assign may
    // reallocate it.
    buffer.assign(size_t(size.width()) * size_t(size.height()), 0u);
    SCompareViewParams p;
    p.imageA = data.originalImage;
    p.widthA = data.originalWidth;
    p.heightA = data.originalHeight;
    p.imageB = data.processedImage;
    p.widthB = data.processedWidth;
    p.heightB = data.processedHeight;
    p.dst = buffer.data();
    p.dstWidth = size.width();
    p.dstHeight = size.height();
    p.split = split;
    p.y0 = float(window.top);
    // Horizontal source coordinates are multiplied by scale. Side-by-side mode passes 2, so the
    // window covers twice the picture's width.
    p.x0 = float(window.left * scale);
    p.y1 = float(window.top + window.height);
    p.x1 = float((window.left + window.width) * scale);
    p.mode = m_geometry.choices.displayMode;
    p.bilinear = m_window.TopControls()->Sampling() == 1 ? 1 : 0;
    // A non-zero result means the engine did not render, and the call reports failure so that no
    // repaint is counted for it.
    if (MP_UI_CalcCompareWindowView(p) != 0) return false;
    m_images[index] = ImageOver(buffer, size);
    return true;
}

bool CSuRe_Image::RenderMainView() {
    const SCompareWindowGeometry& g = m_geometry;
    if (!g.visibleSize.isValid() || !g.visiblePart.isValid() || !g.canvas.isValid()) return false;
    m_geometry.UpdateMainView();
    // UpdateMainView runs before Render so that mainSplit and mainWindow match the current canvas.
    return Render(eMain, g.visiblePart.size(), g.mainSplit, g.mainWindow, g.choices.SideBySide() ? 2 : 1);
}

bool CSuRe_Image::RenderZoom() {
    const SCompareWindowGeometry& g = m_geometry;
    if (!g.magnifierSize.isValid() || !g.magnifiedRect.isValid()) return false;
    return Render(eMagnifier, g.magnifiedRect.size(), g.zoomSplit, g.zoomWindow, 1);
}

bool CSuRe_Image::RenderRadar() {
    const SCompareWindowData& data = m_window.Data();
    const QRect r = m_geometry.radarRect;
    if (!r.isValid() || !data.IsComplete() || MP_UI_GetCalculationRunning()) return false;
    const int w = r.width(), h = r.height();
    // Three 16-bit channels per pixel, which the scaled picture fills before the conversion to
    // 32-bit ARGB.
    std::vector<uint16_t> scaled(size_t(w) * size_t(h) * 3);
    MP_MT_RescaleRegion(float(w), float(h), float(w), float(data.processedWidth), float(data.processedHeight), 0, 0,
                        float(data.processedWidth), float(data.processedHeight), data.processedImage, scaled.data());
    m_buffers[eRadar].assign(size_t(w) * size_t(h), 0u);
    MP_MT_ConvertRGB48ToARGB32(w, h, scaled.data(), m_buffers[eRadar].data());
    m_images[eRadar] = ImageOver(m_buffers[eRadar], r.size());
    return true;
}

void CSuRe_Image::Relayout(quint32 flags) {
    SCompareWindowGeometry& g = m_geometry;
    const SCompareWindowData& data = m_window.Data();
    // The choices are copied first because Layout and the renders read them from the geometry.
    g.choices = m_window.TopControls()->Choices();
    g.picture = QSize(data.processedWidth, data.processedHeight);
    g.Layout(width(), height());
    // The checkerboards are drawn after Layout because they take the fresh viewRect and
    // magnifierSize.
    if (flags & eCU_CHECKERBOARDS) {
        DrawChecker(g.viewRect, 60, eMainBackground);
        DrawChecker(g.magnifierSize, 45, eMagnifierBackground);
    }
    // The canvas is placed before the radar and main view, which depend on it. An initial
    // placement centres on the record's point, and any other placement keeps the current centre.
    if (flags & eCU_PLACE_CANVAS) {
        if (flags & eCU_INITIAL_CENTRE) g.SetupCanvas(data.initialCentreX, data.initialCentreY);
        else g.SetupCanvas(g.centreX, g.centreY);
    }
    if (flags & eCU_HIDE_MAGNIFIER) g.HideMagnifier();
    bool repaintNow = flags & eCU_REPAINT;
    if (g.viewRect.isValid()) {
        g.LayoutRadar();
        if ((flags & eCU_RADAR) && RenderRadar()) repaintNow = true;
    }
    if (g.canvas.isValid() && g.visibleSize.isValid()) {
        g.PlaceCanvas();
        if ((flags & eCU_MAIN_VIEW) && RenderMainView()) repaintNow = true;
    }
    if (flags & eCU_MAGNIFIER) {
        const bool changed = g.UpdateZoomWindow(g.lastMouse);
        // The magnifier counts as changed only if its window moved. It repaints when it is hidden,
        // with nothing to render, or when its render succeeded.
        if (changed && (!g.magnifierShown || RenderZoom())) repaintNow = true;
    }
    // repaint() paints at once, not at the next event loop pass; m_repaints counts these paints.
    if (repaintNow) {
        ++m_repaints;
        repaint();
    }
}

void CSuRe_Image::DrawTwoToneFrame(QPainter& painter, const QRect& r) {
    painter.setPen(QPen(Qt::darkGray, 1));
    // Right and bottom edges are dark and top and left are light, which gives a raised look.
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
}

void CSuRe_Image::DrawSplitLine(QPainter& painter, const QRect& r) const {
    // The split sits at the rectangle's horizontal middle. A 3-pixel line in pen colour 1 is drawn
    // first, then a 1-pixel line in pen colour 2 over it; bottom + 1 reaches past QRect's
    // inclusive bottom.
    const int x = r.left() + r.width() / 2;
    painter.setPen(QPen(Rgb(MP_UI_GetPenColor(1)), 3));
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
    painter.setPen(QPen(Rgb(MP_UI_GetPenColor(2)), 1));
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
}

void CSuRe_Image::paintEvent(QPaintEvent*) {
    const SCompareWindowGeometry& g = m_geometry;
    QPainter painter(this);
    // Source mode replaces pixels instead of blending, so every layer painted later covers what
    // lies beneath it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor background = Background();
    painter.fillRect(rect(), background);
    if (!m_images[eMainBackground].isNull()) painter.drawImage(g.viewRect.topLeft(), m_images[eMainBackground]);

    if (g.visiblePart.isValid() && g.labelRect.isValid() && !m_images[eMain].isNull()) {
        // visiblePart is stored relative to the canvas, and CanvasOffset moves it into label
        // coordinates.
        painter.drawImage(g.visiblePart.translated(g.CanvasOffset()).topLeft(), m_images[eMain]);
        DrawSplitLine(painter, g.labelRect);
        DrawTwoToneFrame(painter, g.labelRect);
    }
    if (g.radarRect.isValid() && g.radarViewport.isValid() && !m_images[eRadar].isNull() && g.RadarActive()) {
        painter.fillRect(g.radarFrameRect, background);
        painter.drawImage(g.radarRect.topLeft(), m_images[eRadar]);
        // Everything outside the viewport at half brightness (black at half opacity over it: the
        // same as multiplying by 128 / 255, on any backing store).
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setClipRegion(QRegion(g.radarFrameRect).subtracted(QRegion(g.radarViewport)));
        painter.fillRect(g.radarFrameRect, QColor(0, 0, 0, 127));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipping(false);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(g.radarViewport.adjusted(0, 0, -1, -1));
        DrawTwoToneFrame(painter, g.radarFrameRect);
    }
    if (g.magnifierFrame.isValid() && g.magnifiedRect.isValid() && !m_images[eMagnifier].isNull() &&
        g.choices.magnifierEnabled && g.magnifierShown && g.dragMode == 0) {
        // The clip keeps a magnifier near the edge from painting outside the view area.
        painter.setClipRect(g.viewRect);
        painter.fillRect(g.magnifierFrame, background);
        if (!m_images[eMagnifierBackground].isNull())
            painter.drawImage(g.magnifierFrame.adjusted(6, 6, -6, -6).topLeft(), m_images[eMagnifierBackground]);
        painter.drawImage(g.magnifiedRect.translated(6, 6).topLeft(), m_images[eMagnifier]);
        DrawSplitLine(painter, g.magnifierFrame);
        DrawTwoToneFrame(painter, g.magnifierFrame);
    }
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event) {
    // The geometry returns a set of update flags; zero means the press changed nothing that needs
    // layout or paint.
    const quint32 flags = m_geometry.MousePress(event->position().toPoint());
    if (flags) Relayout(flags);
    QLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* event) {
    const quint32 flags = m_geometry.MouseMove(event->position().toPoint());
    if (flags) Relayout(flags);
    QLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event) {
    // Release always runs Relayout, even with zero flags, so the layout is computed again after
    // every release.
    Relayout(m_geometry.MouseRelease(event->position().toPoint()));
    QLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event) {
    const quint32 flags = m_geometry.DoubleClick(event->position().toPoint());
    if (flags) Relayout(flags);
    QWidget::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent* event) {
    GUI::Trace("CSuRe_Image::leaveEvent()");
    const quint32 flags = m_geometry.Leave();
    if (flags) Relayout(flags);
    QWidget::leaveEvent(event);
}

// ---- Top controls ----

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow& window) : GUI::CGlobalSectionFrame(&window), m_window(window) {
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    // Side 50 gives a 50x34 button, 24 gives 24x24 and any other value 34x34. The icon is 6 pixels
    // smaller than the height.
    auto makeButton = [this](const QString& icon, const char* tip, int side, bool checkable) {
        auto* b = new QPushButton(this);
        b->setFixedSize(side == 24 ? 24 : (side == 50 ? 50 : 34), side == 50 ? 34 : side);
        b->setIconSize(QSize(b->height() - 6, b->height() - 6));
        b->setCheckable(checkable);
        b->setIcon(CompareIcon(icon));
        b->setToolTip(Tip("CSuRe_TopControls", tip));
        return b;
    };
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    // The display buttons are laid out in the order 1, 0, 3, 2, while their group ids and tooltips
    // keep the mode numbers. The spacing at i == 2 separates the pair {1, 0} from {3, 2}.
    const int order[4] = {1, 0, 3, 2};
    const char* tips[4] = {"tooltip Super Resolution Compare Window Display Mode0",
                           "tooltip Super Resolution Compare Window Display Mode1",
                           "tooltip Super Resolution Compare Window Display Mode2",
                           "tooltip Super Resolution Compare Window Display Mode3"};
    for (int i = 0; i < 4; ++i) {
        const int id = order[i];
        if (i == 2) layout->addSpacing(10);
        m_pDisplay[id] = makeButton(QStringLiteral("SRCompare_DisplayType_%1").arg(id), tips[id], 50, true);
        m_pDisplayGroup->addButton(m_pDisplay[id], id);
        layout->addWidget(m_pDisplay[id]);
    }
    // idPressed reports the mode of the pressed button.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    layout->addSpacing(50);
    layout->addSpacing(10);
    m_pRadar = makeButton("SRCompare_Radar", "tooltip Super Resolution Compare Window Radar", 34, true);
    connect(m_pRadar, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    layout->addWidget(m_pRadar);
    layout->addSpacing(10);
    m_pZoom = makeButton("SRCompare_Zoom", "tooltip Super Resolution Compare Window Zoom", 34, true);
    connect(m_pZoom, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    layout->addWidget(m_pZoom);
    m_pPlacementGroup = new QButtonGroup(this);
    m_pPlacementGroup->setExclusive(true);
    m_pPlacement[0] = makeButton("SRCompare_ZoomMode1", "tooltip Super Resolution Compare Window Zoom Mode0", 24, true);
    m_pPlacement[1] = makeButton("SRCompare_ZoomMode2", "tooltip Super Resolution Compare Window Zoom Mode1", 24, true);
    for (int i = 0; i < 2; ++i) {
        m_pPlacementGroup->addButton(m_pPlacement[i], i);
        layout->addWidget(m_pPlacement[i]);
    }
    connect(m_pPlacementGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
    layout->addStretch();
    Reset();
}

void CSuRe_TopControls::Reset() {
    m_choices = SCompareViewChoices();
    // The window opens in display mode 1 with the radar on, the magnifier off and placement 0.
    m_choices.displayMode = 1;
    m_choices.placement = 0;
    m_choices.radarEnabled = true;
    m_choices.magnifierEnabled = false;
    m_sampling = 0;
}

void CSuRe_TopControls::SyncButtons() {
    const bool radarUseful = m_window.ImageView()->Geometry().radarUseful;
    for (int i = 0; i < 4; ++i) {
        // The blockers stop setChecked from firing toggled. Otherwise OnRadarEnabled and
        // OnZoomEnabled would emit SigUpdate again from inside OnUpdate.
        QSignalBlocker block(m_pDisplay[i]);
        m_pDisplay[i]->setChecked(i == m_choices.displayMode);
    }
    {
        QSignalBlocker block(m_pRadar);
        // The radar button is usable only when the freshly laid-out geometry marks the radar as
        // useful.
        m_pRadar->setEnabled(radarUseful);
        m_pRadar->setChecked(m_choices.radarEnabled);
    }
    {
        QSignalBlocker block(m_pZoom);
        m_pZoom->setEnabled(true);
        m_pZoom->show();
        m_pZoom->setChecked(m_choices.magnifierEnabled);
    }
    for (int i = 0; i < 2; ++i) {
        QSignalBlocker block(m_pPlacement[i]);
        m_pPlacement[i]->setEnabled(m_choices.magnifierEnabled);
        m_pPlacement[i]->show();
        m_pPlacement[i]->setChecked(i == m_choices.placement);
    }
}

void CSuRe_TopControls::RegisterShortcuts(CShortcutRegistry& registry) {
    if (QShortcut* s = registry.CreateShortcut(&m_window, "toggleZoom", CShortcutRegistry::eAsWritten)) {
        s->setContext(Qt::WindowShortcut);
        // The shortcut clicks the zoom button, so it runs the same toggled path as a mouse click.
        connect(s, &QShortcut::activated, m_pZoom, &QPushButton::click);
    }
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode) {
    GUI::Trace(QStringLiteral("CSuRe_TopControls::OnDisplayModeChanged() -> %1").arg(iDisplayMode));
    // A switch into or out of side-by-side changes the canvas scale, so the canvas is placed
    // again. Any other mode change only renders the main view.
    const bool wasSide = m_choices.SideBySide();
    m_choices.displayMode = iDisplayMode;
    emit SigDisplayModeChanged();
    emit SigUpdate(wasSide != m_choices.SideBySide() ? eCU_PLACE_CANVAS | eCU_MAIN_VIEW : eCU_MAIN_VIEW);
}

void CSuRe_TopControls::OnRadarEnabled(bool bState) {
    GUI::Trace(QStringLiteral("CSuRe_TopControls::OnRadarEnabled() -> %1").arg(bState ? 1 : 0));
    m_choices.radarEnabled = bState;
    emit SigUpdate(eCU_MAIN_VIEW);
}

void CSuRe_TopControls::OnZoomEnabled(bool bState) {
    GUI::Trace(QStringLiteral("CSuRe_TopControls::OnZoomEnabled() -> %1").arg(bState ? 1 : 0));
    m_choices.magnifierEnabled = bState;
    // Turning the magnifier on hides it and recomputes its window. Turning it off only repaints,
    // because paintEvent already checks magnifierEnabled.
    emit SigUpdate(bState ? eCU_HIDE_MAGNIFIER | eCU_MAGNIFIER : eCU_REPAINT);
}

void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode) {
    GUI::Trace(QStringLiteral("CSuRe_TopControls::OnZoomModeChanged() -> %1").arg(iZoomMode));
    // No SigUpdate is emitted here; the new placement reaches the geometry at the next Relayout
    // through Choices().
    if (iZoomMode == 0 || iZoomMode == 1) m_choices.placement = iZoomMode;
}

// ---- Info area ----

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow& window) : QWidget(&window), m_window(window) {
    auto* layout = new QHBoxLayout(this);
    // One loop builds both labels by pointing at each member in turn.
    for (QLabel** label : {&m_pLeft, &m_pRight}) {
        *label = new QLabel(QString::fromLatin1(kEmpty), this);
        (*label)->setFont(QFont("Arial", 20));
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        layout->addWidget(*label);
    }
}

QString CSuRe_InfoAera::GetOriginalCaption() const {
    const char16_t* text = m_window.Data().originalCaption;
    return text ? QString::fromUtf16(text)
                : QCoreApplication::translate("CSuRe_InfoAera", "Compare Window Original Image FAMILY_QUIETRA");
}

QString CSuRe_InfoAera::GetProcessedCaption() const {
    const char16_t* text = m_window.Data().processedCaption;
    return text ? QString::fromUtf16(text)
                : QCoreApplication::translate("CSuRe_InfoAera", "Compare Window Processed Image FAMILY_QUIETRA");
}

void CSuRe_InfoAera::OnSetInfo() {
    const int mode = m_window.TopControls()->Choices().displayMode;
    // Modes 1 and 3 show the original on the left, while modes 0 and 2 swap the sides.
    if (mode == 1 || mode == 3) {
        m_pLeft->setText(GetOriginalCaption());
        m_pRight->setText(GetProcessedCaption());
    } else if (mode == 0 || mode == 2) {
        m_pLeft->setText(GetProcessedCaption());
        m_pRight->setText(GetOriginalCaption());
    } else {
        m_pLeft->setText(QString::fromLatin1(kEmpty));
        m_pRight->setText(QString::fromLatin1(kEmpty));
    }
}

void CSuRe_InfoAera::showEvent(QShowEvent* event) {
    // The bottom margin is dropped on every show, so the captions sit directly above the picture.
    QMargins m = layout()->contentsMargins();
    m.setBottom(0);
    layout()->setContentsMargins(m);
    // The captions are refreshed on show because Prepare may have reset the display mode since the
    // last time.
    OnSetInfo();
    QWidget::showEvent(event);
}

// ---- Page controls ----

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow& window) : QWidget(&window) {
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    m_pDiscard = new QPushButton(QCoreApplication::translate("CSuRe_PageControls", "Compare Window Discard"), this);
    m_pDiscard->setMinimumWidth(152);  // wider when its text needs it
    m_pDiscard->setFixedHeight(34);
    m_pDiscard->setToolTip(Tip("CSuRe_PageControls", "tooltip Compare Window Discard"));
    // The discard button is created hidden but stays connected, so showing it is enough to make it
    // work.
    m_pDiscard->hide();
    connect(m_pDiscard, &QPushButton::clicked, &window, &CSRCompareWindow::OnDiscard);
    layout->addWidget(m_pDiscard);
    m_pAccept = new QPushButton(QCoreApplication::translate("CSuRe_PageControls", "Compare Window Accept"), this);
    m_pAccept->setMinimumWidth(152);  // wider when its text needs it
    m_pAccept->setFixedHeight(34);
    m_pAccept->setToolTip(Tip("CSuRe_PageControls", "tooltip Compare Window Accept"));
    connect(m_pAccept, &QPushButton::clicked, &window, &CSRCompareWindow::OnAccept);
    layout->addWidget(m_pAccept);
}

// ---- Window ----

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent) {
    // The dialog is fixed at 85% of the primary screen: 1920x1080 gives 1632x918. Without a
    // primary screen, no size is set.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize s = screen->size();
        setFixedSize(int(s.width() * 0.85), int(s.height() * 0.85));
    }
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    // The dialog is window-modal, so it blocks its parent window and leaves other windows usable.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    m_pTop = new CSuRe_TopControls(*this);
    m_pInfo = new CSuRe_InfoAera(*this);
    m_pImage = new CSuRe_Image(*this);
    m_pPage = new CSuRe_PageControls(*this);
    connect(m_pTop, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTop, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfo, &CSuRe_InfoAera::OnSetInfo);
    layout->addWidget(m_pTop);
    layout->addWidget(m_pInfo);
    // Stretch 1 gives all spare height to the picture label.
    layout->addWidget(m_pImage, 1);
    layout->addWidget(m_pPage);
}

void CSRCompareWindow::SetParameters(const SCompareWindowData& data) {
    // A null title falls back to a fixed string.
    setWindowTitle(data.title ? QString::fromUtf16(data.title) : QStringLiteral("Compare view"));
    m_data = data;
}

void CSRCompareWindow::Prepare(const SCompareWindowData& data) {
    // The record is stored before the resets, which start from fresh choices and empty geometry.
    SetParameters(data);
    m_pTop->Reset();
    m_pImage->Reset();
}

void CSRCompareWindow::Release() {
    m_pImage->ClearImages();
    m_data = SCompareWindowData();
}

GUI::CDialog::EReturnValue CSRCompareWindow::Show(const SCompareWindowData* data) {
    // Rendering from a record without both pictures would read through null or empty memory.
    if (!data || !data->IsComplete()) return eCONTROLLED_CLOSED;
    Prepare(*data);
    GUI::Trace(QStringLiteral("CSRCompareWindow::Show()-> Original: %1 / %2    Zoomed: %3 / %4")
                   .arg(data->originalWidth)
                   .arg(data->originalHeight)
                   .arg(data->processedWidth)
                   .arg(data->processedHeight));
    const EReturnValue result = GUI::CDialog::Show();
    // Release runs once CDialog::Show has returned, so the pixel buffers are freed and the record
    // is cleared after each showing.
    Release();
    return result;
}

void CSRCompareWindow::RegisterShortcuts(CShortcutRegistry& registry) {
    registry.SetGroup("SRCompareWindow");
    m_pTop->RegisterShortcuts(registry);
}

void CSRCompareWindow::OnAccept() {
    GUI::Trace("CSRCompareWindow::OnAccept()");
    accept();
}

void CSRCompareWindow::OnDiscard() {
    GUI::Trace("CSRCompareWindow::OnDiscard()");
    reject();
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags) {
    // The image is laid out again before the buttons sync, so SyncButtons reads an up-to-date
    // radarUseful.
    m_pImage->Relayout(uiUpdateFlags);
    m_pTop->SyncButtons();
}

void CSRCompareWindow::showEvent(QShowEvent* event) {
    // adjustSize settles the widget sizes first, so the first Relayout uses the label's real width
    // and height.
    adjustSize();
    m_pImage->Relayout(kCompareShowFlags);
    m_pTop->SyncButtons();
    GUI::CDialog::showEvent(event);
}
