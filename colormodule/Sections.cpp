/*
 * Builds the widgets of the colour module dialog's side sections and the icons they show. Icons
 * with the four built-in names are drawn in code and cached by name; any other name comes from the
 * theme. The radar scales the whole base picture into its label on the GUI thread, marks the zoom
 * area given as fractions of the picture, and sends clicks, drags and wheel turns back as signals.
 * The display section keeps the realtime, marker and pickable-mask state and signals eUF_MASK only
 * when a colour really changes. The histogram section never draws in Update: it adds a request to
 * the cycle job and later shows the pixels the job hands back.
 */
#include "colormodule/Sections.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

#include "app/WidgetIcons.h"
#include "app/widgets/Editors.h"
#include "app/widgets/Sliders.h"
#include "colormodule/ColorModuleDialog.h"
#include "colormodule/ImageView.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"

namespace ColorModule {

namespace {

// Wraps the text in a heading paragraph followed by an empty paragraph, so every tooltip of the
// sections has the same look.
QString Tip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// All drawing callbacks work in a 32 by 32 pixel grid on a transparent background.
QPixmap IconPixmap(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}

// A square colour swatch for the marker and mask buttons.
QIcon SwatchIcon(const QColor& colour) {
    // A 20 pixel square at offset 6 leaves 6 pixels on each side, so the swatch is centred in the
    // 32 pixel grid.
    return QIcon(IconPixmap([&](QPainter& p) {
        p.setPen(QPen(QColor(30, 30, 30), 1.5));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(6, 6, 20, 20), 3, 3);
    }));
}

// True only when the section was built to be disabled while picking, the dialog exists and it is
// picking; a null dialog gives false.
bool PickingDisables(CColorModule* dialog, bool disableWhilePicking) {
    return disableWhilePicking && dialog && dialog->IsPicking();
}

}  // namespace

namespace {

QIcon DrawSectionIcon(const QString& name) {
    if (name == QLatin1String("CM_Realtime_on") || name == QLatin1String("CM_Realtime_off")) {
        // Both realtime names share one drawing; the suffix alone picks the filled or hollow look.
        const bool on = name.endsWith(QLatin1String("_on"));
        return QIcon(IconPixmap([on](QPainter& p) {
            // A lightning bolt: bright when the picture follows every move, hollow otherwise.
            QPolygonF bolt;
            // The seven points trace the bolt inside the 32 pixel grid, from the top edge down to
            // its tip near the bottom.
            bolt << QPointF(18, 3) << QPointF(8, 18) << QPointF(15, 18) << QPointF(12, 29)
                 << QPointF(24, 12) << QPointF(17, 12) << QPointF(21, 3);
            p.setPen(QPen(on ? QColor(120, 90, 0) : QColor(150, 150, 150), 1.5));
            p.setBrush(on ? QColor(255, 205, 40) : Qt::NoBrush);
            p.drawPolygon(bolt);
        }));
    }
    if (name == QLatin1String("CM_Zoom1To1")) {
        return QIcon(IconPixmap([](QPainter& p) {
            QFont font = p.font();
            font.setPixelSize(14);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(220, 220, 220));
            p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("1:1"));
        }));
    }
    if (name == QLatin1String("CM_PickableMask")) {
        return QIcon(IconPixmap([](QPainter& p) {
            // Half black, half white: which colour covers what cannot be picked.
            p.setPen(QPen(QColor(30, 30, 30), 1.5));
            p.setBrush(Qt::black);
            p.drawRect(QRectF(6, 6, 10, 20));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(16, 6, 10, 20));
        }));
    }
    // Any name other than the four handled above falls through to the program's icon theme.
    return ThemeIcon(name);
}

}  // namespace

// The function-local cache means each name is drawn only on its first request; later calls,
// including repeated ones with the same name, return the stored icon.
QIcon SectionIcon(const QString& name) {
    // Drawn once per name (the display section asks on every update).
    static QHash<QString, QIcon> drawn;
    auto it = drawn.find(name);
    if (it == drawn.end()) it = drawn.insert(name, DrawSectionIcon(name));
    return *it;
}

// ---------------------------------------------------------------------------------------------

CImageControls::CImageControls(CColorModule* dialog, QWidget* parent) : GUI::CLocalSectionFrame(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_pImage = new CImage(dialog, this);
    layout->addWidget(m_pImage);
}

// ---------------------------------------------------------------------------------------------
// Radar

CRadarImage::CRadarImage(CColorModule* dialog, QWidget* parent) : GUI::CBaseLabel(parent), m_pDialog(dialog) {
    setMinimumSize(220, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetFrameWidth(1.0f);
    setToolTip(Tip(tr("tooltip Color Module Radar")));
}

// Returns false, leaving the last image in place, when there is no base picture or the fitted size
// is empty. Otherwise it rescales to the fitted size, converts to 32-bit pixels and works out the
// centred rectangle the paint event draws into.
bool CRadarImage::UpdateImage() {
    const Helper::SImageData b = m_pDialog->Data().GetBaseImage();
    if (!b.IsValid()) return false;
    const QRectF contents = GetContentsRectF();
    const QSize fitted = Helper::FitSize(contents.size().toSize(), QSize(b.width, b.height));
    if (fitted.width() <= 0 || fitted.height() <= 0) return false;
    Helper::CRGB48Buffer scaled;
    // Created without clearing because the rescale right after fills it.
    scaled.Create(fitted, Helper::eCP_NO_CLEAR);
    // On this thread without the engine lock: a chain run on a worker never holds the view up.
    MP_RescaleRegion(float(fitted.width()), float(fitted.height()), float(fitted.width()), float(b.width),
                     float(b.height), 0.0f, 0.0f, float(b.width), float(b.height), b.data, scaled.GetData());
    // The pixels are kept in a member because the QImage below only wraps this memory without
    // copying it; they must live as long as m_image does.
    m_pixels.Create(fitted, Helper::eCP_ON_CREATE);
    MP_MT_ConvertRGB48ToARGB32(fitted.width(), fitted.height(), scaled.GetData(), m_pixels.GetData());
    m_image = QImage(reinterpret_cast<const uchar*>(m_pixels.GetData()), fitted.width(), fitted.height(),
                     fitted.width() * 4, QImage::Format_RGB32);
    const QRectF f = GetFrameInnerRectF();
    const QSizeF d = Helper::FitSizeF(f.size(), QSizeF(m_image.size()));
    // Centres the drawn size in the frame. Example: an inner rectangle at x 1 and 218 wide with a
    // drawn width of 200 gives x = 1 + (218 - 200) / 2 = 10.
    m_drawRect = QRectF(f.x() + (f.width() - d.width()) / 2.0, f.y() + (f.height() - d.height()) / 2.0,
                        d.width(), d.height());
    update();
    return true;
}

void CRadarImage::OnSetZoomArea(QRectF area) {
    // The area is in fractions of the picture (0 to 1), so it stays valid when the label is
    // resized.
    m_zoomArea = area;
    update();
}

void CRadarImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), GetBackgroundColor());
    if (!m_image.isNull() && !m_drawRect.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(m_drawRect, m_image);
        if (!m_zoomArea.isEmpty()) {
            // Maps the fractional area onto the drawn picture. Example: draw rect x 10 and width
            // 200, area x 0.25 and width 0.5, gives a left edge of 60 and a width of 100.
            const QRectF r(m_drawRect.x() + m_zoomArea.x() * m_drawRect.width(),
                           m_drawRect.y() + m_zoomArea.y() * m_drawRect.height(),
                           m_zoomArea.width() * m_drawRect.width(), m_zoomArea.height() * m_drawRect.height());
            painter.setBrush(Qt::NoBrush);
            // A wide dark pen first and a thin white one on top keep the frame visible on both
            // light and dark pictures; the half-pixel inset keeps the lines on pixel centres.
            painter.setPen(QPen(QColor(0, 0, 0, 160), 3.0));
            painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
            painter.setPen(QPen(QColor(255, 255, 255), 1.0));
            painter.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    DrawBorder(painter);
}

void CRadarImage::CentreAt(const QPointF& p) {
    if (m_drawRect.isEmpty()) return;
    // Inverse of the mapping in paintEvent: widget coordinates become fractions of the drawn
    // picture. Points outside the picture give values below 0 or above 1, which are not clamped
    // here.
    emit SigSetZoomCenter(QPointF((p.x() - m_drawRect.x()) / m_drawRect.width(),
                                  (p.y() - m_drawRect.y()) / m_drawRect.height()));
}

void CRadarImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) CentreAt(event->position());
}

void CRadarImage::mouseMoveEvent(QMouseEvent* event) {
    // Following the pointer only while the left button is held lets the user drag the visible part
    // around.
    if (event->buttons() & Qt::LeftButton) CentreAt(event->position());
}

void CRadarImage::wheelEvent(QWheelEvent* event) {
    // Only vertical turns are forwarded, but the event is always accepted so it does not reach the
    // parent widgets.
    if (event->angleDelta().y() != 0) emit SigWheel(event->angleDelta().y());
    event->accept();
}

void CRadarImage::resizeEvent(QResizeEvent* event) {
    GUI::CBaseLabel::resizeEvent(event);
    // The fitted size depends on the label size, so the picture is rebuilt on every resize.
    UpdateImage();
}

CRadarControls::CRadarControls(CColorModule* dialog, bool disableWhilePicking, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pDialog(dialog), m_bDisableWhilePicking(disableWhilePicking) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pRadar = new CRadarImage(dialog, this);
    layout->addWidget(m_pRadar);
    auto* row = new QHBoxLayout();
    m_pSlider = new GUI::CSlider(this, tr("Zoom"), QString(), QString());
    // With tracking on, the zoom follows the slider while it is dragged.
    m_pSlider->SetTracking(true);
    m_pSlider->setToolTip(Tip(tr("tooltip Color Module Zoom")));
    row->addWidget(m_pSlider, 1);
    m_pOneToOne = new GUI::CPushButton(this);
    m_pOneToOne->setFixedSize(34, 34);
    m_pOneToOne->setIcon(SectionIcon(QStringLiteral("CM_Zoom1To1")));
    m_pOneToOne->setIconSize(QSize(28, 28));
    m_pOneToOne->setToolTip(Tip(tr("tooltip Color Module Zoom 1:1")));
    row->addWidget(m_pOneToOne);
    layout->addLayout(row);
    connect(m_pRadar, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);
    connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
}

void CRadarControls::Update(unsigned flags) {
    CImage* image = m_pDialog->ImageView();
    // The overview picture is rebuilt only when eUF_RADAR is set; the 1:1 button and the slider
    // follow the view on every update.
    if (flags & eUF_RADAR) m_pRadar->UpdateImage();
    // The 1:1 button is useless, and disabled, while the view already shows the picture at scale
    // 1.
    m_pOneToOne->setEnabled(!Helper::IsEqual(image->Zoom(), image->ZoomForScale(1.0f)));
    m_pSlider->SetValueRel(image->GetZoomRel(), true);
    setEnabled(!PickingDisables(m_pDialog, m_bDisableWhilePicking));
}

// The slider's relative position is handed to the view as its relative zoom.
void CRadarControls::OnZoom() { m_pDialog->ImageView()->SetZoomRel(m_pSlider->GetValueRel()); }

// ---------------------------------------------------------------------------------------------
// Display

CDisplayControls::CDisplayControls(CColorModule* dialog, bool disableWhilePicking, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_bDisableWhilePicking(disableWhilePicking) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(2);
    m_pRealtime = new GUI::CPushButton(this);
    m_pRealtime->setCheckable(true);
    m_pRealtime->setFixedSize(30, 30);
    m_pRealtime->setIconSize(QSize(24, 24));
    m_pRealtime->setToolTip(Tip(tr("tooltip Color Module Realtime Update")));
    layout->addWidget(m_pRealtime);
    m_pPickableMask = new GUI::CPushButton(this);
    m_pPickableMask->setCheckable(true);
    m_pPickableMask->setFixedSize(30, 30);
    m_pPickableMask->setIconSize(QSize(24, 24));
    m_pPickableMask->setIcon(SectionIcon(QStringLiteral("CM_PickableMask")));
    m_pPickableMask->setToolTip(Tip(tr("tooltip Color Module Pickable Mask Color")));
    layout->addWidget(m_pPickableMask);
    layout->addSpacing(8);
    m_pMarkers = new QButtonGroup(this);
    m_pMarkers->setExclusive(true);
    // Button ids 0 to 7 are the marker colour ids used by MarkerColor; the exclusive group keeps
    // exactly one checked.
    for (int id = 0; id < 8; ++id) {
        auto* button = new GUI::CPushButton(this);
        button->setCheckable(true);
        button->setFixedSize(24, 30);
        button->setIconSize(QSize(20, 20));
        button->setIcon(SwatchIcon(MarkerColor(id)));
        button->setToolTip(Tip(tr("tooltip Color Module Marker Color")));
        m_pMarkers->addButton(button, id);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    connect(m_pRealtime, &QAbstractButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
    connect(m_pPickableMask, &QAbstractButton::toggled, this, &CDisplayControls::OnPMColorChanged);
    // idClicked is emitted only on user clicks, so the setChecked in Refresh does not trigger an
    // update.
    connect(m_pMarkers, &QButtonGroup::idClicked, this, &CDisplayControls::OnMMColorChanged);
    // Sets the buttons from the defaults: realtime off, marker 1 and pickable-mask colour 0.
    Refresh();
}

QAbstractButton* CDisplayControls::MarkerButton(int id) const { return m_pMarkers->button(id); }

QColor CDisplayControls::MarkerColor(int id) {
    static const QColor colours[8] = {{255, 255, 255}, {255, 32, 32},  {255, 165, 32}, {224, 224, 32},
                                      {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
    // Ids outside 0 to 7 fall back to white instead of reading past the table.
    return id >= 0 && id < 8 ? colours[id] : QColor(255, 255, 255);
}

// Only id 1 is white; 0 and any other id give black.
QColor CDisplayControls::PickableMaskColor(int id) { return id == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0); }

void CDisplayControls::OnRealtimeUpdate(bool bState) {
    m_bRealtime = bState;
    // Emits no update flags; the new state is read through IsRealtime.
    emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int id) {
    // Clicking the marker that is already chosen requests no update.
    if (id == m_iMarkerColor) return;
    m_iMarkerColor = id;
    emit SigUpdate(eUF_MASK);
}

void CDisplayControls::OnPMColorChanged(bool bState) {
    // The button state becomes the colour id: checked 1 (white), unchecked 0 (black).
    const int v = bState ? 1 : 0;
    if (v == m_iPickableMaskColor) return;
    m_iPickableMaskColor = v;
    emit SigUpdate(eUF_MASK);
}

void CDisplayControls::Refresh() {
    GUI::SetCheckedSilent(m_pRealtime, m_bRealtime, true);
    m_pRealtime->setIcon(SectionIcon(m_bRealtime ? QStringLiteral("CM_Realtime_on") : QStringLiteral("CM_Realtime_off")));
    // Only an id in range can be checked, because the group holds buttons 0 to 7 only.
    if (m_iMarkerColor >= 0 && m_iMarkerColor < 8) m_pMarkers->button(m_iMarkerColor)->setChecked(true);
    if (m_iPickableMaskColor == 1) GUI::SetCheckedSilent(m_pPickableMask, true, true);
}

// ---------------------------------------------------------------------------------------------
// Histogram

CHistogrammImage::CHistogrammImage(QWidget* parent) : GUI::CBaseLabel(parent) {
    setFixedHeight(120);
    setMinimumWidth(220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CHistogrammImage::SetPixels(std::shared_ptr<Helper::CARGB32Buffer> pixels) {
    m_pixels = std::move(pixels);
    // A null buffer or one without data clears the image and skips the repaint.
    if (!m_pixels || !m_pixels->GetData()) {
        m_image = QImage();
        return;
    }
    const int w = m_pixels->GetWidth(), h = m_pixels->GetHeight();
    // m_pixels holds the buffer alive because the QImage wraps its memory without copying it.
    m_image = QImage(reinterpret_cast<const uchar*>(m_pixels->GetData()), w, h, w * 4, QImage::Format_RGB32);
    repaint();
}

void CHistogrammImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), GetBackgroundColor());
    // Drawn unscaled at the top-left of the contents, since the job drew it at HistogramSize.
    if (!m_image.isNull()) painter.drawImage(contentsRect().topLeft(), m_image);
}

CHistogrammControls::CHistogrammControls(CColorModule* dialog, bool disableWhilePicking, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pDialog(dialog), m_bDisableWhilePicking(disableWhilePicking) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CHistogrammImage(this);
    layout->addWidget(m_pImage);
    auto* row = new QHBoxLayout();
    m_pFields[0] = new GUI::CColorElement(0, false, this);  // red, green, blue
    m_pFields[1] = new GUI::CColorElement(1, false, this);  // hue, saturation, lightness
    m_pFields[2] = new GUI::CColorElement(2, QSize(40, 22), this);
    for (GUI::CColorElement* field : m_pFields) {
        field->SetReadOnly(true);
        field->setToolTip(Tip(tr("tooltip Color Module Color Under Mouse")));
        row->addWidget(field);
    }
    row->addStretch(1);
    layout->addLayout(row);
    // Starts with the colour fields disabled and black until the pointer is over the picture.
    OnSetMouseColor(false, QColor(0, 0, 0));
}

// Only writes the request into the job; the worker draws the histogram at the size the label has
// now.
void CHistogrammControls::Update(unsigned flags, SCycleJob& job) {
    if (flags & eUF_HISTOGRAM) {
        job.histogram = true;
        job.histogramSize = m_pImage->HistogramSize();
    }
    setEnabled(!PickingDisables(m_pDialog, m_bDisableWhilePicking));
}

void CHistogrammControls::ApplyCycleResult(const SCycleResult& result) {
    // A result without a histogram keeps the one shown before.
    if (result.histogram) m_pImage->SetPixels(result.histogramPixels);
}

void CHistogrammControls::OnSetMouseColor(bool bVisible, QColor Color) {
    // When the pointer colour is not visible, the fields are disabled and show black.
    const QColor colour = bVisible ? Color : QColor(0, 0, 0);
    for (GUI::CColorElement* field : m_pFields) {
        field->setEnabled(bVisible);
        field->SetColor(colour);
    }
}

// ---------------------------------------------------------------------------------------------
// Page

CPageControls::CPageControls(CColorModule* dialog, bool disableWhilePicking, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_bDisableWhilePicking(disableWhilePicking) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addStretch(1);
    m_pClose = new GUI::CPushButton(tr("Schließen"), this);
    m_pClose->setMinimumWidth(110);
    layout->addWidget(m_pClose);
    // The close button calls the dialog's OnClose slot directly.
    connect(m_pClose, &QAbstractButton::clicked, dialog, &CColorModule::OnClose);
}

}  // namespace ColorModule
