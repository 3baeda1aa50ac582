// The stencil painter window, its view and its overview.
#include "StencilPainter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <new>

#include "app/Progress.h"
#include "app/Shortcuts.h"
#include "app/widgets/Buttons.h"
#include "app/widgets/Common.h"
#include "app/widgets/Editors.h"
#include "app/widgets/HelperDraw.h"
#include "app/widgets/OpacityLabel.h"
#include "app/widgets/Sliders.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"
#include "painter/engine/StencilRect.h"
#include "painter/stencil/StencilIcons.h"

namespace {

// Frame width used both for the drawn border and for the inset in InnerRect; the two must agree so
// the picture and the circles stay inside the border.
constexpr int kFrame = 3;
// The same step number goes to AddStep, SendMessage and SendProgress, so all three address one
// progress entry.
constexpr int kRecalcStep = 19;  // the progress step of "Neuberechnung"
// Groove gradient shared by the CSlider and ZyrSlider instances, so both slider kinds look the
// same.
const char* const kGradient = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// Takes an untranslated key, translates it in the CStencilPainter context, then wraps the text as
// tooltip HTML.
QString Tip(const char* key) { return GUI::ToolTipHtml(CStencilPainter::tr(key)); }

// Every icon button has a 26x26 icon whatever its own size w x h, and takes no keyboard focus, so
// clicking it leaves focus on the dialog.
GUI::COpacityPushButton* IconButton(QWidget* parent, const QString& icon, int w, int h, const char* tip,
                                    bool checkable) {
    auto* b = new GUI::COpacityPushButton(parent);
    b->setObjectName(icon);
    b->setIcon(StencilIcon(icon));
    b->setIconSize(QSize(26, 26));
    b->setFixedSize(w, h);
    b->setCheckable(checkable);
    b->setToolTip(Tip(tip));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

GUI::CSlider* Slider(QWidget* parent, const QString& caption, int width, const char* tip) {
    auto* s = new GUI::CSlider(parent, caption, QStringLiteral("-"), QStringLiteral("+"));
    s->setFixedWidth(width);
    s->SetGrooveGradient(QString::fromLatin1(kGradient));
    s->setToolTip(Tip(tip));
    return s;
}

// The event types the busy filter swallows for this window. Close is handled on its own in
// eventFilter, and paint or timer events are not listed, so the window keeps repainting while a
// search runs.
bool IsInput(QEvent::Type t) {
    switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
    }
}

}  // namespace

// =================================================================================================
// View

CStencilLabel::CStencilLabel(CStencilPainter* window, CStencilModel* model, QWidget* parent)
    : GUI::CBaseLabel(parent), m_window(window), m_model(model) {
    // Must match kFrame in InnerRect.
    SetFrameWidth(kFrame);
    // Mouse tracking delivers MouseMove with no button held, which the model needs for hover
    // highlighting and for the new-circle preview.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(64, 64);
}

// The widget rectangle shrunk by kFrame on each side: a 400x300 view gives (3, 3, 394, 294). The
// model takes this as its geometry before zooming or refreshing.
QRectF CStencilLabel::InnerRect() const {
    return QRectF(rect()).adjusted(kFrame, kFrame, -kFrame, -kFrame);
}

void CStencilLabel::OnSetZoomCenter(QPointF rel) { m_model->SetZoomCentre(rel); }

// Geometry is refreshed before the wheel step, so a resize since the last refresh is taken into
// account when zooming around pos.
void CStencilLabel::OnWheel(int delta, QPoint pos) {
    m_model->UpdateGeometry(InnerRect());
    m_model->Wheel(delta, QPointF(pos));
}

// The global cursor position is mapped into view pixels, so keyboard zoom uses the mouse position
// the way the wheel does; that point may lie outside the view.
void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }
void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::mousePressEvent(QMouseEvent* e) {
    // Only the left button is reported as such; any other button reaches the model as left ==
    // false.
    m_model->MousePress(e->position(), e->button() == Qt::LeftButton);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent*) { m_model->MouseRelease(); }

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent*) { m_model->DoubleClick(); }

void CStencilLabel::mouseMoveEvent(QMouseEvent* e) {
    // A move event's button() is NoButton, so the held state comes from buttons().
    m_model->MouseMove(e->position(), (e->buttons() & Qt::LeftButton) != 0);
}

void CStencilLabel::wheelEvent(QWheelEvent* e) {
    // The vertical wheel delta is passed unchanged; accepting the event keeps it from reaching the
    // parent.
    OnWheel(e->angleDelta().y(), e->position().toPoint());
    e->accept();
}

void CStencilLabel::enterEvent(QEnterEvent*) { m_model->Enter(); }
void CStencilLabel::leaveEvent(QEvent*) { m_model->Leave(); }

// Grey by default; when editable, white for a selected circle and yellow for a hovered one. When
// the zoom is too small to edit, only crosses are drawn.
void CStencilLabel::DrawCircle(QPainter& p, const SStencilCircle& c) const {
    const bool editable = m_model->Editable();
    QColor colour(0xA0A0A0);
    if (editable) {
        if (c.Selected()) colour = QColor(0xFFFFFF);
        else if (c.Hovered()) colour = QColor(0xE0E064);
    }
    const QPen pen(colour, 1);
    const QPen shadow(QColor(0x2E2E2E), 2);
    // Each shape is drawn twice: first with a 2 px dark pen shifted by (1, 1), then in place with
    // the colour pen, so the outline reads on both light and dark pictures. The translation is
    // undone between the two draws, so the painter's transform stays unchanged.
    auto withShadow = [&](auto draw) {
        p.setPen(shadow);
        p.translate(1, 1);
        draw();
        p.translate(-1, -1);
        p.setPen(pen);
        draw();
    };
    const SStencilCircleData& d = c.data;
    const QPointF t = m_model->ToViewPoint(d.dstx, d.dsty);
    const QPointF s = m_model->ToViewPoint(d.srcx, d.srcy);
    const double r = m_model->ToViewRadius(d.radius);
    // The source and the connecting line show when sources are switched on globally, or for the
    // hovered or selected circle.
    const bool showSource = m_model->showSources || c.Hovered() || c.Selected();
    if (showSource) {
        QPointF a = s, b = t;
        if (editable) {
            // The line is trimmed to run from rim to rim. For s = (0, 0), t = (100, 0) and r = 20
            // it goes from (20, 0) to (80, 0).
            const double len = std::hypot(t.x() - s.x(), t.y() - s.y());
            if (len > 2.0 * r) {
                const QPointF u = (t - s) / len;
                a = s + u * r;
                b = t - u * r;
            } else {
                // When the centres are closer than 2r the rims overlap, and the line collapses to
                // a single point at the midpoint.
                a = b = (s + t) / 2.0;
            }
        }
        withShadow([&] { p.drawLine(a, b); });
    }
    // Below the editable zoom, circles would be too small to read, so the target (and, when shown,
    // the source) is marked by a 6 px cross.
    if (!editable) {
        p.setPen(pen);
        Helper::DrawCrossWithShadow(p, t, 6, 2);
        if (showSource) Helper::DrawCrossWithShadow(p, s, 6, 2);
        return;
    }
    // The radius is truncated once, so the target ellipse and the source box use the same integer
    // size.
    const int ri = int(r);
    withShadow([&] { p.drawEllipse(t, double(ri), double(ri)); });
    if (!showSource) return;
    // The source is a dashed circle of eight 22 degree arcs spaced 45 degrees apart, starting at
    // -11 degrees so each arc is centred on a multiple of 45. Qt takes these angles in sixteenths
    // of a degree.
    withShadow([&] {
        const QRectF box(s.x() - ri, s.y() - ri, 2.0 * ri, 2.0 * ri);
        for (int k = 0; k < 8; ++k) p.drawArc(box, int((-11 + 45 * k) * 16), 22 * 16);
    });
    // Drawn only when findbestmatch is 0, which is the same case in which UpdateControls enables
    // the best-match button.
    if (d.findbestmatch == 0) {
        withShadow([&] {
            // Each tick runs from a corner of the bounding square (about 1.41 r from the centre)
            // halfway in (about 0.71 r), so it crosses the dashed circle on a diagonal.
            for (QPointF q : {QPointF(ri, ri), QPointF(ri, -ri), QPointF(-ri, ri), QPointF(-ri, -ri)})
                p.drawLine(s + q, s + q / 2.0);
        });
    }
}

// GetPixmap(0) may rebuild the corrected picture here, fully or only where circles changed.
void CStencilLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), GetBackgroundColor());
    DrawBorder(p);
    const QPixmap* pix = m_window->GetPixmap(0);
    // With no picture, only the background and border are painted.
    if (!pix || pix->isNull()) return;
    const QRectF C = InnerRect();
    p.setClipRect(C);
    p.drawPixmap(m_model->PictureRect(), *pix, QRectF(pix->rect()));
    // Circles are drawn only while the mouse is over the dialog or over the view.
    if (!m_window->MouseInside() && !m_model->MouseInside()) return;
    // The clip shrinks to the part of the picture on screen, so outlines near the picture edge do
    // not spill onto the background.
    p.setClipRect(C.intersected(m_model->PictureRect()));
    p.setRenderHint(QPainter::Antialiasing, true);
    // Three passes draw plain circles first, then hovered ones, then the selected one, so the
    // selected outline lies on top.
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < STENCIL_MAX_CIRCLES; ++i) {
            const SStencilCircle& c = m_model->Slot(i);
            if (!c.active) continue;
            const int kind = c.Selected() ? 2 : c.Hovered() ? 1 : 0;
            if (kind == pass) DrawCircle(p, c);
        }
    const QPointF img = m_model->MouseImage();
    // The new-circle preview shows only while the mouse is over the picture, that is with both
    // image-relative coordinates in [0, 1).
    if (m_model->newCircleMode && m_model->MouseInside() && img.x() >= 0 && img.x() < 1 && img.y() >= 0 &&
        img.y() < 1) {
        p.setPen(QPen(Qt::white, 1));
        Helper::DrawCircleWithShadow(p, m_model->Mouse().toPoint(),
                                     int(m_model->ToViewRadius(m_model->newTemplate.radius)), 2);
    }
}

// =================================================================================================
// Overview

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* window, CStencilModel* model,
                                                     QWidget* parent)
    : GUI::CBaseLabel(parent), m_window(window), m_model(model) {
    // Tracking lets moves arrive without a button; mouseMoveEvent acts on them only while
    // m_tracking is set.
    setMouseTracking(true);
}

// The picture scaled to fit the widget less a 3 px margin, aspect kept, and centred. For a 248x155
// widget and a 4000x2000 picture: scale = min(242/4000, 149/2000) = 0.0605, size 242x121, x = 123
// + 0.5 - 121 = 2.5, y = 77 + 0.5 - 60.5 = 17.
QRectF CStencilPainterRadarLabel::FittedRect() const {
    const QRectF c = QRectF(rect()).adjusted(3, 3, -3, -3);
    const int w = m_model->PictureWidth(), h = m_model->PictureHeight();
    // An empty rectangle means no picture size or no room; callers treat it as nothing to draw or
    // map.
    if (w < 1 || h < 1 || c.isEmpty()) return QRectF();
    const double s = std::min(c.width() / w, c.height() / h);
    const QSizeF f(w * s, h * s);
    return QRectF(rect().center().x() + 0.5 - f.width() / 2.0, rect().center().y() + 0.5 - f.height() / 2.0,
                  f.width(), f.height());
}

// The position is clamped to the widget, not to the fitted rectangle, so a click in the margin
// gives values slightly outside 0..1. For example x = 0 with f.x = 2.5 and width 242 gives about
// -0.01.
QPointF CStencilPainterRadarLabel::Relative(QPointF pos) const {
    const QRectF f = FittedRect();
    if (f.isEmpty()) return QPointF(0.5, 0.5);
    const double x = std::clamp(pos.x(), 0.0, double(width())), y = std::clamp(pos.y(), 0.0, double(height()));
    return QPointF((x - f.x()) / f.width(), (y - f.y()) / f.height());
}

// A press starts the drag and re-centres at once; each later move re-centres until the release.
void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* e) {
    m_tracking = true;
    emit SigSetZoomCenter(Relative(e->position()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent*) { m_tracking = false; }

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* e) {
    if (m_tracking) emit SigSetZoomCenter(Relative(e->position()));
}

// The wheel is forwarded with the radar's own coordinates to the view's OnWheel.
void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* e) {
    emit SigWheel(e->angleDelta().y(), e->position().toPoint());
    e->accept();
}

// Shows pixmap 1, the picture without corrections, scaled smoothly since it is shrunk.
void CStencilPainterRadarLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), GetBackgroundColor());
    const QPixmap* pix = m_window->GetPixmap(1);
    const QRectF f = FittedRect();
    if (!pix || pix->isNull() || f.isEmpty()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawPixmap(f, *pix, QRectF(pix->rect()));
    const QRectF v = m_model->VisiblePart();
    if (v.isEmpty()) return;
    // Maps the view's visible part from image-relative units into the fitted rectangle.
    QRectF r(f.x() + v.x() * f.width(), f.y() + v.y() * f.height(), v.width() * f.width(), v.height() * f.height());
    // Shrinking by one pixel keeps the right and bottom edges of the 1 px pen inside the mapped
    // area.
    r.adjust(0, 0, -1, -1);
    p.setPen(QPen(Qt::white, 1));
    // Below 5 px the frame would be unreadable, so a cross marks its centre instead.
    if (r.width() >= 5 && r.height() >= 5) p.drawRect(r);
    else Helper::DrawCross(p, r.center(), 6);
}

// =================================================================================================
// Window

CStencilPainter::CStencilPainter(QWidget* parent, IStencilJobRunner* jobs, QSize screen)
    : GUI::CDialog(parent), m_model(this) {
    // Without a supplied runner the window creates and owns a thread-based one, so m_jobs is never
    // null after construction.
    if (!jobs) {
        m_ownJobs = std::make_unique<CThreadStencilJobs>(this);
        jobs = m_ownJobs.get();
    }
    m_jobs = jobs;
    // The delete slots ask through m_ask and act only when it returns true.
    m_ask = [this](const QString& title, const QString& text) {
        return GUI::SecurityQuery(this, title, text, tr("Ja"), tr("Nein"), true, false);
    };
    // The screen size comes from the argument, else the primary screen, else 1280x800. A 1920x1080
    // screen gives a 1632x918 dialog.
    if (screen.isEmpty() && QGuiApplication::primaryScreen())
        screen = QGuiApplication::primaryScreen()->size();
    if (screen.isEmpty()) screen = QSize(1280, 800);
    m_dialogSize = QSize(int(screen.width() * 0.85), int(screen.height() * 0.85));
    setObjectName(QStringLiteral("m_pStencilPainter"));
    // Build comes first because Reset sets the check state of buttons that Build creates.
    Build();
    Reset();
}

CStencilPainter::~CStencilPainter() {
    // A search still running reads the picture copy: it ends before the buffers go.
    m_jobs->Abandon();
    // The filter is installed on the application object, not on this window, so it must be removed
    // here if a search was still marked busy.
    if (m_busy) qApp->removeEventFilter(this);
    ReleaseBuffers();
}

void CStencilPainter::Build() {
    setWindowTitle(tr("Stencil Painter"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(m_dialogSize);

    auto* top = new QHBoxLayout(this);
    top->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    top->setContentsMargins(6, 6, 6, 6);
    top->setSpacing(0);
    m_pView = new CStencilLabel(this, &m_model, this);
    top->addWidget(m_pView, 1);
    top->addSpacing(3);
    auto* column = new QVBoxLayout();
    column->setSpacing(4);
    top->addLayout(column);

    // General elements.
    auto* general = new QGroupBox(tr("Allgemeine Elemente"), this);
    general->setFixedWidth(268);
    auto* gl = new QVBoxLayout(general);
    m_pRadar = new CStencilPainterRadarLabel(this, &m_model, general);
    // The radar keeps the dialog's aspect ratio: 248 * 918 / 1632 = 139 px high. The std::max
    // calls keep the height at least 1 and avoid a division by zero.
    m_pRadar->setFixedSize(248, std::max(1, 248 * m_dialogSize.height() / std::max(1, m_dialogSize.width())));
    gl->addWidget(m_pRadar);
    m_pZoomSlider = Slider(general, tr("Zoom"), 248, "tooltip Stencil Window Zoom");
    gl->addWidget(m_pZoomSlider);
    gl->addSpacing(20);
    auto* vrow = new QHBoxLayout();
    m_pVariationButton = IconButton(general, QStringLiteral("StencilShowVariation"), 34, 34,
                                    "tooltip Stencil Window Show Variation", true);
    // The variation intensity: the compact parameter slider of the docks (no caption).
    m_pVariationSlider = new ZyrSlider(general, QStringLiteral("-"), QStringLiteral("+"));
    m_pVariationSlider->setObjectName(QStringLiteral("StencilVariationIntensity"));
    m_pVariationSlider->setFixedWidth(180);
    m_pVariationSlider->setGradient(QString::fromLatin1(kGradient));
    m_pVariationSlider->setToolTip(Tip("tooltip Stencil Window Variation Intensity"));
    // The default of 0.5 matches the intensity that Reset sets.
    m_pVariationSlider->setDefaultValueRel(0.5f);
    vrow->addWidget(m_pVariationButton);
    vrow->addWidget(m_pVariationSlider);
    gl->addLayout(vrow);
    gl->addSpacing(4);
    auto* arow = new QHBoxLayout();
    m_pActiveButton = IconButton(general, QStringLiteral("StencilActive"), 76, 34, "tooltip Stencil Window Stencil Active", true);
    m_pShowSourcesButton = IconButton(general, QStringLiteral("StencilShowSources"), 76, 34,
                                      "tooltip Stencil Window Show Sources", true);
    arow->addWidget(m_pActiveButton);
    arow->addWidget(m_pShowSourcesButton);
    arow->addStretch(1);
    gl->addLayout(arow);
    column->addWidget(general);

    // Search parameters.
    m_pParamGroup = new GUI::COpacityGroupBox(this);
    m_pParamGroup->setObjectName(QStringLiteral("StencilParameterGroup"));
    m_pParamGroup->setTitle(tr("Stencil Parameter"));
    m_pParamGroup->setFixedWidth(268);
    auto* pl = new QVBoxLayout(m_pParamGroup);
    m_pQualityCombo = new GUI::CComboBox(m_pParamGroup);
    // Each item stores the combo's count before it is added, that is its own index 0..4;
    // OnQualitySelected uses that index directly as the quality.
    for (const char* key : {"StencilQualityFast", "StencilQualityGood", "StencilQualityExcellent",
                            "StencilQualityWiderange", "StencilQualityUltrawiderange"})
        m_pQualityCombo->addItem(tr(key), QVariant::fromValue(m_pQualityCombo->count()));
    m_pQualityCombo->setMaxVisibleItems(5);
    m_pQualityCombo->setToolTip(Tip("tooltip Stencil Window Qualities"));
    pl->addWidget(m_pQualityCombo);
    column->addWidget(m_pParamGroup);

    // Correction units.
    m_pUnitGroup = new GUI::COpacityGroupBox(this);
    m_pUnitGroup->setObjectName(QStringLiteral("StencilUnitGroup"));
    // UpdateControls replaces this title with the unit count.
    m_pUnitGroup->setTitle(QStringLiteral("Placeholder"));
    m_pUnitGroup->setFixedWidth(268);
    auto* ul = new QVBoxLayout(m_pUnitGroup);
    auto* nrow = new QHBoxLayout();
    m_pNewButton = IconButton(m_pUnitGroup, QStringLiteral("StencilNew"), 34, 34, "tooltip Stencil Window New Stencil", true);
    m_pNewSizeSlider = Slider(m_pUnitGroup, tr("Größe"), 180, "tooltip Stencil Window New Stencil Size");
    nrow->addWidget(m_pNewButton);
    nrow->addWidget(m_pNewSizeSlider);
    ul->addLayout(nrow);
    auto* rrow = new QHBoxLayout();
    m_pRecalcAllButton = IconButton(m_pUnitGroup, QStringLiteral("StencilRecalcAll"), 76, 34,
                                    "tooltip Stencil Window Recalc All", false);
    m_pDeleteAllButton = IconButton(m_pUnitGroup, QStringLiteral("StencilDeleteAll"), 76, 34,
                                    "tooltip Stencil Window Delete All", false);
    rrow->addWidget(m_pRecalcAllButton);
    rrow->addWidget(m_pDeleteAllButton);
    rrow->addStretch(1);
    ul->addLayout(rrow);
    column->addWidget(m_pUnitGroup);

    // The selected circle.
    m_pSelectedGroup = new GUI::COpacityGroupBox(this);
    m_pSelectedGroup->setObjectName(QStringLiteral("StencilSelectedGroup"));
    m_pSelectedGroup->setTitle(tr("Selektierter Bereich"));
    m_pSelectedGroup->setFixedWidth(268);
    auto* sl = new QVBoxLayout(m_pSelectedGroup);
    m_pSizeSlider = Slider(m_pSelectedGroup, tr("Größe"), 248, "tooltip Stencil Window Stencil Size");
    sl->addWidget(m_pSizeSlider);
    auto* brow = new QHBoxLayout();
    m_pBestMatchButton = IconButton(m_pSelectedGroup, QStringLiteral("StencilBestMatch"), 76, 34,
                                    "tooltip Stencil Window Best Match", false);
    m_pDeleteButton = IconButton(m_pSelectedGroup, QStringLiteral("StencilDelete"), 76, 34,
                                 "tooltip Stencil Window Delete", false);
    brow->addWidget(m_pBestMatchButton);
    brow->addWidget(m_pDeleteButton);
    brow->addStretch(1);
    sl->addLayout(brow);
    column->addWidget(m_pSelectedGroup);

    // The expanding spacer pushes the Finish frame to the bottom of the column.
    column->addSpacerItem(new QSpacerItem(248, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    auto* frame = new GUI::CGlobalSectionFrame(this);
    frame->setFixedWidth(268);
    auto* fl = new QVBoxLayout(frame);
    m_pFinishButton = new GUI::COpacityPushButton(frame);
    m_pFinishButton->setText(tr("Beenden"));
    m_pFinishButton->setFixedSize(248, 34);
    m_pFinishButton->setToolTip(Tip("tooltip Stencil Window Finish"));
    fl->addWidget(m_pFinishButton);
    column->addWidget(frame);

    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    connect(m_pVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    connect(m_pVariationSlider, &ZyrSlider::valueUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    connect(m_pActiveButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    connect(m_pQualityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CStencilPainter::OnQualitySelected);
    connect(m_pNewButton, &QPushButton::toggled, this, &CStencilPainter::OnNewStencil);
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    // The radar talks to the view directly; the view hands the centre or wheel step to the model.
    connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pView, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pView, &CStencilLabel::OnWheel);
}

// Linear map from slider value to radius: 0 gives 0.009, 0.5 gives 0.0295, 1 gives 0.05, then
// clamped to the stencil radius range. NaN counts as 0.
float CStencilPainter::SizeToRadius(float v) {
    if (std::isnan(v)) v = 0.0f;
    return std::clamp(0.041f * std::clamp(v, 0.0f, 1.0f) + 0.009f, STENCIL_RADIUS_MIN, STENCIL_RADIUS_MAX);
}

// Inverse of SizeToRadius: 0.0295 gives 0.5. NaN is read as 0.025, which gives about 0.39.
float CStencilPainter::RadiusToSize(float r) {
    if (std::isnan(r)) r = 0.025f;
    return std::clamp((std::clamp(r, STENCIL_RADIUS_MIN, STENCIL_RADIUS_MAX) - 0.009f) / 0.041f, 0.0f, 1.0f);
}

void CStencilPainter::Open() {
    // The window works on the picture the post-processing dock hands to Show.
    Show(nullptr, 0, 0);
}

// Old buffers go first, so a failed call leaves none. Three buffers are kept: the picture copy and
// the work buffer with 3 uint16 per pixel, and one 32-bit ARGB value per pixel for display. A
// 4000x3000 picture takes 72 MB for each of the first two.
bool CStencilPainter::Prepare(const uint16_t* image, int32_t width, int32_t height) {
    ReleaseBuffers();
    if (!image || width < 1 || height < 1) return false;
    try {
        // The product is formed in size_t, so large widths times heights do not overflow int.
        const size_t n = size_t(width) * size_t(height);
        m_picture.assign(image, image + n * 3);
        m_work.assign(n * 3, 0);
        m_display.assign(n, 0);
    } catch (const std::bad_alloc&) {
        ReleaseBuffers();
        return false;
    } catch (const std::length_error&) {
        ReleaseBuffers();
        return false;
    }
    m_model.SetPictureSize(width, height);
    m_bBuffers = true;
    // Forces the first GetPixmap to build the corrected pixmap.
    m_bRebuild = true;
    return true;
}

// Swapping with empty vectors frees the memory itself, not just the contents. Null pixmaps and
// m_bCirclesShown = false make the next GetPixmap rebuild both pixmaps from scratch instead of
// patching a pixmap of another picture.
void CStencilPainter::ReleaseBuffers() {
    m_pixmaps[0] = m_pixmaps[1] = QPixmap();
    std::vector<uint16_t>().swap(m_picture);
    std::vector<uint16_t>().swap(m_work);
    std::vector<uint32_t>().swap(m_display);
    m_bBuffers = false;
    m_bCirclesShown = false;
}

bool CStencilPainter::Show(const uint16_t* image, int32_t width, int32_t height) {
    bool result = false;
    if (Prepare(image, width, height)) {
        // The dialog runs here; the result is true unless it ended as eCONTROLLED_CLOSED.
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
        // A search the dialog's end overtook still reads the picture: its answer lands first.
        while (m_busy) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ReleaseBuffers();
        // A zero size leaves the model without a picture until the next Prepare.
        m_model.SetPictureSize(0, 0);
    }
    qDebug().noquote() << "CStencilPainter::Show() -> Return value: " << result;
    return result;
}

// Puts every flag and toggle back to its start: stencils on, variation and sources off, intensity
// 0.5, new-circle mode off, no circles.
void CStencilPainter::Reset() {
    m_model.ResetCircles();
    m_fVariationIntensity = 0.5f;
    m_model.newTemplate = SStencilCircleData{};
    m_bVariation = false;
    m_bStencils = true;
    m_model.showSources = false;
    GUI::SetCheckedSilent(m_pVariationButton, false, true);
    GUI::SetCheckedSilent(m_pActiveButton, true, true);
    GUI::SetCheckedSilent(m_pShowSourcesButton, false, true);
    m_model.Init();
    m_bRebuild = true;
    m_model.newCircleMode = false;
    GUI::SetCheckedSilent(m_pNewButton, false, true);
}

void CStencilPainter::SetStencil(int index, const SStencilCircleData& data) {
    // Indices outside 0..STENCIL_MAX_CIRCLES-1 are ignored.
    if (index < 0 || index >= STENCIL_MAX_CIRCLES) return;
    m_model.SetCircleData(index, data);
    m_bRebuild = true;
}

const QPixmap* CStencilPainter::GetPixmap(int index) {
    // Null for an index other than 0 or 1, or when no buffers are prepared; callers then paint no
    // picture.
    if (index < 0 || index > 1 || !m_bBuffers || m_picture.empty()) return nullptr;
    const int w = m_model.PictureWidth(), h = m_model.PictureHeight();
    for (int i = 0; i < 2; ++i) {
        // The picture without corrections (1) changes only with the picture, which leaves both
        // pixmaps null: a changed circle redraws only the corrected one, and only where circles
        // changed while the view shows the circles alone.
        if ((i == 1 || !m_bRebuild) && !m_pixmaps[i].isNull()) continue;
        // The patch path needs stencils on, variation off, circles already baked into the pixmap,
        // and an existing pixmap; variation or a toggle change rebuilds the whole pixmap.
        if (i == 0 && m_bStencils && !m_bVariation && m_bCirclesShown && !m_pixmaps[0].isNull()) {
            RedrawChangedCircles();
            continue;
        }
        const uint16_t* shown = m_picture.data();
        // Cleared first; only a pass that applies circles without variation sets it again.
        if (i == 0) m_bCirclesShown = false;
        if (i == 0 && (m_bStencils || m_bVariation)) {
            // The work buffer starts as a fresh copy of the picture, so corrections never pile up
            // across rebuilds.
            std::copy(m_picture.begin(), m_picture.end(), m_work.begin());
            if (m_bStencils) {
                const SStencilCircleArrays a = m_model.BuildCircleArrays();
                // The circle arrays used are remembered in m_shownCircles; RedrawChangedCircles
                // compares against them.
                MP_StencilApplyCircles(a.count, a.dstx.data(), a.dsty.data(), a.radius.data(), a.srcx.data(),
                                       a.srcy.data(), w, h, m_work.data(), m_picture.data());
                m_shownCircles = a;
                m_bCirclesShown = !m_bVariation;
            }
            // Variation works in place on the work buffer, after the circles have been applied.
            if (m_bVariation) MP_StencilVariation(m_fVariationIntensity, w, h, m_work.data(), m_work.data());
            shown = m_work.data();
        }
        MP_MT_ConvertRGB48ToARGB32(w, h, shown, m_display.data());
        // The QImage only wraps m_display; QPixmap::fromImage makes its own copy, so m_display can
        // be reused for the next pixmap.
        const QImage img(reinterpret_cast<const uchar*>(m_display.data()), w, h, w * 4, QImage::Format_ARGB32);
        m_pixmaps[i] = QPixmap::fromImage(img);
    }
    // Cleared only after both pixmaps have been checked, so a single call serves both indices.
    m_bRebuild = false;
    return &m_pixmaps[index];
}

void CStencilPainter::RedrawChangedCircles() {
    const int w = m_model.PictureWidth(), h = m_model.PictureHeight();
    const SStencilCircleArrays a = m_model.BuildCircleArrays();
    const SStencilCircleArrays& old = m_shownCircles;
    // A slot whose circle changed, came or went dirties its old and its new target square; every
    // circle reaching into a dirty square is applied there again, in table order.
    std::vector<SStencilRect> dirty;
    // Slots are compared position by position in the packed arrays. A moved or resized circle
    // dirties both its old and its new square; a circle added at the end dirties only its new
    // square, and a removed one only its old square.
    for (int k = 0; k < std::max(a.count, old.count); ++k) {
        const bool inNew = k < a.count, inOld = k < old.count;
        if (inNew && inOld && a.dstx[k] == old.dstx[k] && a.dsty[k] == old.dsty[k] && a.radius[k] == old.radius[k] &&
            a.srcx[k] == old.srcx[k] && a.srcy[k] == old.srcy[k])
            continue;
        for (const SStencilRect& r : {inOld ? MP_StencilTargetRect(old.dstx[k], old.dsty[k], old.radius[k], w, h)
                                            : SStencilRect{},
                                      inNew ? MP_StencilTargetRect(a.dstx[k], a.dsty[k], a.radius[k], w, h)
                                            : SStencilRect{}})
            if (!r.Empty()) dirty.push_back(r);
    }
    // Updated before any drawing, so a later failure does not make the next call redo the same
    // comparison.
    m_shownCircles = a;
    if (dirty.empty()) return;
    // One row holds w pixels of 3 uint16. With w = 1000, pixel (10, 5) starts at 5 * 3000 + 30 =
    // 15030.
    const size_t row = size_t(w) * 3;
    QPainter p(&m_pixmaps[0]);
    // Source mode replaces the pixels, alpha included, instead of blending them over the old ones.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    std::vector<uint16_t> part;
    std::vector<uint32_t> shown;
    try {
        for (const SStencilRect& r : dirty) {
            const size_t rw = size_t(r.x1 - r.x0), rh = size_t(r.y1 - r.y0);
            for (int y = r.y0; y < r.y1; ++y) {
                const size_t off = size_t(y) * row + size_t(r.x0) * 3;
                // The square is reset to the original picture before every circle is applied
                // again, so the old correction does not remain underneath.
                std::copy(m_picture.begin() + off, m_picture.begin() + off + rw * 3, m_work.begin() + off);
            }
            MP_StencilApplyCirclesInRect(a.count, a.dstx.data(), a.dsty.data(), a.radius.data(), a.srcx.data(),
                                         a.srcy.data(), w, h, r, m_work.data(), m_picture.data());
            // The square alone is converted (one call) and drawn over the pixmap.
            part.resize(rw * rh * 3);
            shown.resize(rw * rh);
            for (size_t y = 0; y < rh; ++y) {
                const size_t off = (size_t(r.y0) + y) * row + size_t(r.x0) * 3;
                std::copy(m_work.begin() + off, m_work.begin() + off + rw * 3, part.begin() + y * rw * 3);
            }
            MP_MT_ConvertRGB48ToARGB32(int32_t(rw), int32_t(rh), part.data(), shown.data());
            p.drawImage(QPoint(r.x0, r.y0),
                        QImage(reinterpret_cast<const uchar*>(shown.data()), int(rw), int(rh), int(rw * 4),
                               QImage::Format_ARGB32));
        }
    } catch (const std::bad_alloc&) {
        // After a failed allocation the pixmap may be half patched, so the flag forces a full
        // rebuild on the next change.
        m_bCirclesShown = false;  // the next change rebuilds the whole pixmap
    }
}

void CStencilPainter::Refresh() {
    // Geometry comes from the current view size first, so the circle clamping and the controls
    // that follow work with the current zoom.
    m_model.UpdateGeometry(m_pView->InnerRect());
    m_model.ClampCircles();
    m_pView->update();
    m_pRadar->update();
    UpdateControls();
}

void CStencilPainter::UpdateControls() {
    const bool editable = m_model.Editable();
    const int count = m_model.GetActiveCount();
    const bool any = count > 0;
    const int sel = m_model.GetSelectedIndex();
    bool newEnabled = false, newSize = false, size = false, del = false, best = false;
    if (editable) {
        // The new button stays enabled while fewer than STENCIL_MAX_CIRCLES circles exist.
        newEnabled = count < STENCIL_MAX_CIRCLES;
        if (m_model.newCircleMode) {
            // In new-circle mode only the new-size slider applies; nothing selected is edited.
            newSize = true;
        } else if (sel < STENCIL_MAX_CIRCLES) {
            const SStencilCircleData d = m_model.GetCircleData(sel);
            // Shows the selected circle's radius on the size slider.
            m_pSizeSlider->SetValueRel(RadiusToSize(d.radius), true);
            size = del = true;
            best = d.findbestmatch == 0;
        }
    }
    m_pNewButton->setEnabled(newEnabled);
    m_pNewSizeSlider->SetEnabled(newSize);
    m_pSizeSlider->SetEnabled(size);
    m_pDeleteButton->setEnabled(del);
    m_pBestMatchButton->setEnabled(best);
    // When the zoom is too small to edit, the editing groups and buttons fade to 0.25 opacity.
    const float opacity = editable ? 1.0f : 0.25f;
    for (GUI::COpacityGroupBox* g : {m_pParamGroup, m_pSelectedGroup, m_pUnitGroup}) g->SetOpacity(opacity);
    for (GUI::COpacityPushButton* b : {m_pNewButton, m_pBestMatchButton, m_pDeleteButton, m_pRecalcAllButton,
                                       m_pDeleteAllButton})
        b->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pZoomSlider->SetValueRel(m_model.ZoomSliderValue(), true);
    m_pVariationSlider->setEnabledSilent(m_bVariation);
    m_pVariationSlider->initValueRel(m_fVariationIntensity);
    // The title shows the count, for example "( 3/200 )".
    m_pUnitGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                           QString::asprintf("( %i/%i )", count, STENCIL_MAX_CIRCLES));
    m_pNewSizeSlider->SetValueRel(RadiusToSize(m_model.newTemplate.radius), true);
    m_pRecalcAllButton->setEnabled(any);
    m_pDeleteAllButton->setEnabled(any);
    m_pQualityCombo->SetCurrentIndex(m_iQuality, true);
    UpdateShortcuts();
}

void CStencilPainter::CreateShortcuts(CShortcutRegistry& registry) {
    registry.SetGroup(QStringLiteral("StencilPainter"));
    // When the registry returns no shortcut, the entry is still recorded with a null pointer, so
    // Shortcut() gives null for it. Created shortcuts start disabled; UpdateShortcuts turns them
    // on.
    auto add = [&](const QString& action, int index, auto slot) {
        QShortcut* s = registry.CreateShortcut(this, action, index);
        if (s) {
            s->setEnabled(false);
            connect(s, &QShortcut::activated, this, slot);
        }
        m_shortcuts.push_back({action, index, s});
        return s;
    };
    add(QStringLiteral("zoomIn"), 0, [this] { m_pView->OnZoomIn(); });
    add(QStringLiteral("zoomOut"), 0, [this] { m_pView->OnZoomOut(); });
    add(QStringLiteral("enableStencils"), 0, [this] { m_pActiveButton->click(); });
    add(QStringLiteral("newStencil"), 0, [this] { m_pNewButton->click(); });
    add(QStringLiteral("deleteSelected"), 0, [this] { m_pDeleteButton->click(); });
    add(QStringLiteral("sizePlus"), 0, [this] { OnSizePlus(); });
    add(QStringLiteral("sizeMinus"), 0, [this] { OnSizeMinus(); });
    add(QStringLiteral("selectPrevious"), 0, [this] { OnSelectOther(0); });
    add(QStringLiteral("selectNext"), 0, [this] { OnSelectOther(1); });
    const QString moves[4] = {QStringLiteral("moveLeft"), QStringLiteral("moveRight"), QStringLiteral("moveUp"),
                              QStringLiteral("moveDown")};
    // Three step sizes times four directions give twelve move shortcuts, numbered 4 * k + dir. For
    // example k = 1 with dir = 2 (up) gives 6, which OnMoveStencil turns into 5 pixels up.
    for (int k = 0; k < 3; ++k)
        for (int dir = 0; dir < 4; ++dir) {
            QShortcut* s = add(moves[dir], k, [this, k, dir] { OnMoveStencil(4 * k + dir); });
            // Auto repeat is off, so holding the key moves the circle only once.
            if (s) s->setAutoRepeat(false);
        }
    m_bShortcutsCreated = true;
    UpdateShortcuts();
}

// Linear search on both the action name and the index.
QShortcut* CStencilPainter::Shortcut(const QString& action, int index) const {
    for (const SShortcut& s : m_shortcuts)
        if (s.action == action && s.index == index) return s.shortcut;
    return nullptr;
}

void CStencilPainter::UpdateShortcuts() {
    // Does nothing until CreateShortcuts has run.
    if (!m_bShortcutsCreated) return;
    const bool editable = m_model.Editable();
    for (const SShortcut& s : m_shortcuts) {
        if (!s.shortcut) continue;
        // Zoom shortcuts are always on, the stencil toggle needs the mouse over the window, and
        // all others need that and an editable zoom.
        bool on = m_bMouseInside && editable;
        if (s.action == QLatin1String("zoomIn") || s.action == QLatin1String("zoomOut")) on = true;
        else if (s.action == QLatin1String("enableStencils")) on = m_bMouseInside;
        s.shortcut->setEnabled(on);
    }
}

// ---- Searches ----------------------------------------------------------------------------------

void CStencilPainter::SetBusy(bool busy) {
    // Repeated calls with the same value do nothing, so the filter is installed at most once.
    if (busy == m_busy) return;
    m_busy = busy;
    if (busy) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

bool CStencilPainter::eventFilter(QObject* watched, QEvent* event) {
    // Closing waits for the search too: it reads the picture copy that closing releases.
    if (m_busy && event->type() == QEvent::Close && watched == this) {
        event->ignore();
        return true;
    }
    if (m_busy && IsInput(event->type())) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Input is swallowed only for widgets inside this dialog; other windows keep receiving
        // events.
        if (widget && widget->window() == this) return true;
    }
    return GUI::CDialog::eventFilter(watched, event);
}

void CStencilPainter::RunSearches(bool progress) {
    // Queued slot indices and the sort flag are taken, which empties both queues in the model.
    std::vector<int> indices = m_model.TakeSearchRequests();
    const bool sort = m_model.TakeSortRequest();
    // With nothing to search, or no picture, only a requested sort runs, at once.
    if (indices.empty() || m_picture.empty()) {
        if (sort) m_model.SortByRadius();
        return;
    }
    struct SAnswer {
        int index;
        int32_t code;
        float x, y;
    };
    auto answers = std::make_shared<std::vector<SAnswer>>();
    // The circle arrays are a copy, so model changes during the search do not reach it. The
    // picture pointer stays valid because the buffers are freed only once m_busy has cleared or
    // the jobs were abandoned.
    const SStencilCircleArrays arrays = m_model.BuildCircleArrays();
    const int quality = m_iQuality, w = m_model.PictureWidth(), h = m_model.PictureHeight();
    const uint16_t* picture = m_picture.data();
    const QString text = tr("Neuberechnung");
    SetBusy(true);
    // The work lambda holds only copies and the picture pointer, while done holds the model and
    // widget access. The answer list is shared through a shared_ptr, so it outlives this call.
    auto work = [answers, arrays, quality, w, h, picture, indices, progress, text]() {
        if (progress) {
            ZyrProgressThread::AddStep(kRecalcStep, false);
            ZyrProgressThread::SendMessage(kRecalcStep, text, 0, 0.0f);
        }
        MP_UI_SetStencilQuality(quality);
        for (int i : indices) {
            // Answers start as failures (code -1, position -1); only MP_SUCCESS counts as a found
            // source.
            SAnswer a{i, -1, -1.0f, -1.0f};
            a.code = MP_StencilFindBestMatch(1.0f, arrays.count, i, arrays.dstx.data(), arrays.dsty.data(),
                                             arrays.radius.data(), w, h, picture, &a.x, &a.y);
            answers->push_back(a);
            // Progress is the fraction done: after 3 of 4 circles it is 0.75.
            if (progress) ZyrProgressThread::SendProgress(kRecalcStep, float(answers->size()) / float(indices.size()));
        }
    };
    auto done = [this, answers, sort]() {
        // Answers are applied first, then sorted, so each answer reaches the slot that was
        // searched.
        for (const SAnswer& a : *answers) m_model.ApplySearchResult(a.index, a.code == MP_SUCCESS, a.x, a.y);
        if (sort) m_model.SortByRadius();
        SetBusy(false);
        m_bRebuild = true;
        Refresh();
    };
    m_jobs->Start(QCoreApplication::translate("ProgressWindowTitle", "Stencil Painter"), progress ? 1 : 0,
                  std::move(work), std::move(done));
}

// ---- Slots -------------------------------------------------------------------------------------

void CStencilPainter::OnUpdate() {
    // Searches wait while a mouse button is held, so dragging does not start one per move; the
    // update after the release runs them.
    if (!m_model.ButtonDown()) RunSearches();
    Refresh();
}

void CStencilPainter::OnSetNewStencil(bool on) {
    // The model ended new-circle mode itself; only the button's check state is brought in line.
    m_model.newCircleMode = on;
    GUI::SetCheckedSilent(m_pNewButton, on, true);
}

void CStencilPainter::OnToggleBestMatch() {
    // The model asked for the selected circle's matching to be toggled.
    SetBestMatchOfSelected(true);
    Refresh();
}

void CStencilPainter::OnZoomUpdated() {
    // The view size is needed to turn the slider value into a zoom.
    m_model.UpdateGeometry(m_pView->InnerRect());
    m_model.SetZoomFromSlider(m_pZoomSlider->GetValueRel());
    Refresh();
}

void CStencilPainter::OnEnableVariation(bool on) {
    m_bVariation = on;
    m_bRebuild = true;
    Refresh();
}

void CStencilPainter::OnVariationIntensityUpdated() {
    m_fVariationIntensity = m_pVariationSlider->valueRel();
    m_bRebuild = true;
    Refresh();
}

void CStencilPainter::OnEnableStencils(bool on) {
    m_bStencils = on;
    m_bRebuild = true;
    Refresh();
}

void CStencilPainter::OnShowSources(bool on) {
    m_model.showSources = on;
    m_bRebuild = true;
    Refresh();
}

void CStencilPainter::OnRecalcAll() {
    if (m_model.GetActiveCount() > 0) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < STENCIL_MAX_CIRCLES; ++i)
            if (m_model.Slot(i).active) m_model.FindBestMatch(i);
        RunSearches(true);
        qDebug().noquote() << "OnRecalcAll: " << t.elapsed() << " ms";
    }
    Refresh();
}

void CStencilPainter::OnDeleteAll() {
    // Nothing changes unless the question is answered with yes.
    if (m_ask(tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"))) {
        m_model.ResetCircles();
        m_bRebuild = true;
    }
    Refresh();
}

void CStencilPainter::OnNewStencil(bool on) {
    // Entering new-circle mode clears the selection, so the size slider and delete buttons no
    // longer act on an old circle.
    if (on) m_model.DeselectAll();
    m_model.newCircleMode = on;
    Refresh();
}

void CStencilPainter::OnNewSizeUpdated() {
    m_model.newTemplate.radius = SizeToRadius(m_pNewSizeSlider->GetValueRel());
    Refresh();
}

void CStencilPainter::ApplySizeToSelected(bool finished) {
    // The model receives the finished flag; the searches run regardless and do whatever the model
    // queued.
    m_model.SetSelectedRadius(SizeToRadius(m_pSizeSlider->GetValueRel()), finished);
    m_bRebuild = true;
    RunSearches();
}

void CStencilPainter::OnSizeUpdated() {
    ApplySizeToSelected(false);
    Refresh();
}

void CStencilPainter::OnSizeUpdateFinished() {
    ApplySizeToSelected(true);
    Refresh();
}

void CStencilPainter::SetBestMatchOfSelected(bool toggle) {
    // True toggles the setting (the model's request); false comes from the best-match button.
    m_model.ToggleBestMatchOfSelected(toggle);
    m_bRebuild = true;
    RunSearches();
}

void CStencilPainter::OnBestMatch() {
    SetBestMatchOfSelected(false);
    Refresh();
}

void CStencilPainter::OnDeleteSelected() {
    if (m_ask(tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?")))
        m_model.DeleteSelected();
    Refresh();
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int mode) {
    // The index is 200 or more when nothing is selected; the modulo maps 200 to 0, so the walk
    // then starts at slot 0. Mode 1 walks forward.
    m_model.SelectOther(m_model.GetSelectedIndex() % STENCIL_MAX_CIRCLES, mode == 1);
    Refresh();
}

void CStencilPainter::OnMoveStencil(int index) {
    // Only the twelve indices that CreateShortcuts builds are accepted.
    if (index < 0 || index > 11) return;
    static const int dirs[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static const int steps[3] = {1, 5, 10};
    const int w = std::max(1, m_model.PictureWidth()), h = std::max(1, m_model.PictureHeight());
    const int k = steps[index / 4];
    // A pixel step becomes an image-relative offset: index 9 means 10 px to the right, and with w
    // = 2000 that is dx = 0.005. Width and height are kept at least 1 to avoid a division by zero.
    m_model.MoveSelected(double(dirs[index % 4][0] * k) / w, double(dirs[index % 4][1] * k) / h);
    m_bRebuild = true;
    RunSearches();
    Refresh();
}

void CStencilPainter::OnSizePlus() {
    // Both sliders step; the one in use changes a radius through its value-changed slot.
    m_pNewSizeSlider->SingleStepPlus();
    m_pSizeSlider->SingleStepPlus();
}

void CStencilPainter::OnSizeMinus() {
    m_pNewSizeSlider->SingleStepMinus();
    m_pSizeSlider->SingleStepMinus();
}

void CStencilPainter::OnQualitySelected(int index) {
    qDebug().noquote() << "CStencilPainter::OnQualitySelected(): " << index;
    // Out-of-range indices, such as -1 from a cleared combo, are ignored. The quality takes effect
    // at the next search.
    if (index >= 0 && index < m_pQualityCombo->count()) m_iQuality = index;
}

// ---- Events ------------------------------------------------------------------------------------

void CStencilPainter::enterEvent(QEnterEvent* e) {
    GUI::CDialog::enterEvent(e);
    // The shortcuts depend on m_bMouseInside, and Refresh re-enables them through UpdateControls.
    m_bMouseInside = true;
    Refresh();
}

void CStencilPainter::leaveEvent(QEvent* e) {
    GUI::CDialog::leaveEvent(e);
    // The leave counts only when the cursor is really outside the window frame, title bar
    // included.
    if (!frameGeometry().contains(QCursor::pos())) {
        m_bMouseInside = false;
        Refresh();
    }
}

void CStencilPainter::showEvent(QShowEvent* e) {
    GUI::CDialog::showEvent(e);
    // Each showing restarts the view values, ends new-circle mode and forces a full rebuild of
    // pixmap 0.
    m_model.Init();
    m_bRebuild = true;
    m_model.newCircleMode = false;
    GUI::SetCheckedSilent(m_pNewButton, false, true);
    m_model.UpdateGeometry(m_pView->InnerRect());
    // Geometry must be current before the start zoom is chosen; the zoom slider is then synced to
    // it.
    m_model.SetStartZoom();
    m_pZoomSlider->SetValueRel(m_model.ZoomSliderValue(), true);
    Refresh();
    // Keyboard focus goes to the dialog, so its shortcuts receive the keys.
    setFocus();
}
