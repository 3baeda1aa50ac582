/*
 * Lets the user edit the soft shapes of an operator's geometry parameter over a rendered picture.
 * CGeometryLabel owns the CGeometrySlots, hands them mouse events, renders the picture through
 * MP_UI_CalcGeometryView and paints each active set's outline, guides, centre and handles on top.
 * The top bar edits the selected set's shape, sharpness and strength, and the bottom bar runs the
 * collection commands and picks the display mode and strength. Two update paths exist: SigUpdate
 * reaches OnUpdate, which re-renders and refreshes which controls are enabled, while
 * SigUpdateGeometry reaches OnUpdateGeometry, which also writes every set back to the picker. Show
 * loads the sets from the picker and clears the picker pointer once the dialog returns; showEvent
 * and hideEvent store the picture size and start or stop the 100 ms animation timer.
 */
#include "views/GeometryPainter.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "app/Shortcuts.h"
#include "app/WidgetIcons.h"
#include "app/widgets/Common.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"

namespace {

// QPointF::toPoint rounds the position to whole label pixels, so the model only ever sees integer
// coordinates.
SGeometryMouse ToMouse(const QMouseEvent* e) { return {e->position().toPoint(), e->button(), e->buttons()}; }

// The theme's icon, or one drawn here when the theme has none: shapes in the sets' colours.
QIcon GeometryIcon(const QString& name) {
    // A themed icon wins; the pixmap below is drawn only when the theme has none under this name.
    const QIcon themed = ThemeIcon(name);
    if (!themed.isNull()) return themed;
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Green marks additive shapes and red marks subtractive ones in these fallback icons.
    const QColor plus(128, 255, 128), minus(255, 128, 128), ink(40, 40, 40);
    auto disc = [&](QPointF c, double r, const QColor& fill) {
        p.setPen(QPen(ink, 1.2));
        p.setBrush(fill);
        p.drawEllipse(c, r, r);
    };
    auto line = [&](QPointF a, QPointF b) {
        p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    if (name == QLatin1String("GeometryAddPositive")) {
        disc({12, 12}, 9, plus);
        line({7, 12}, {17, 12});
        line({12, 7}, {12, 17});
    } else if (name == QLatin1String("GeometryAddNegative")) {
        disc({12, 12}, 9, minus);
        line({7, 12}, {17, 12});
    } else if (name == QLatin1String("GeometryInvert")) {
        p.setPen(QPen(ink, 1.2));
        p.setBrush(plus);
        // Angles are in sixteenths of a degree: starting at 90 degrees with a span of 180 fills
        // the left half green, and starting at -90 fills the right half red.
        p.drawPie(QRectF(3, 3, 18, 18), 90 * 16, 180 * 16);
        p.setBrush(minus);
        p.drawPie(QRectF(3, 3, 18, 18), -90 * 16, 180 * 16);
    } else if (name == QLatin1String("GeometryInvertAll")) {
        for (int i = 0; i < 2; ++i) {
            p.setPen(QPen(ink, 1.2));
            p.setBrush(plus);
            // Two 12-pixel discs at x = 1 and x = 11, so they overlap by two pixels.
            p.drawPie(QRectF(1 + 10 * i, 6, 12, 12), 90 * 16, 180 * 16);
            p.setBrush(minus);
            p.drawPie(QRectF(1 + 10 * i, 6, 12, 12), -90 * 16, 180 * 16);
        }
    } else if (name == QLatin1String("GeometryDuplicate")) {
        disc({9, 9}, 6, plus);
        disc({15, 15}, 6, plus);
    } else if (name == QLatin1String("GeometrySingleDelete")) {
        disc({12, 12}, 9, QColor(200, 200, 200));
        line({8, 8}, {16, 16});
        line({16, 8}, {8, 16});
    } else if (name == QLatin1String("GeometryShowNone")) {
        p.setPen(QPen(ink, 1.2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 8, 8);
    } else if (name == QLatin1String("GeometryShowSingle")) {
        disc({12, 12}, 8, plus);
    } else if (name == QLatin1String("GeometryShowAll")) {
        disc({8, 9}, 5, plus);
        disc({16, 9}, 5, minus);
        disc({12, 16}, 5, plus);
    } else if (name == QLatin1String("GeometrySelectNext")) {
        line({9, 6}, {15, 12});
        line({15, 12}, {9, 18});
    } else if (name == QLatin1String("GeometrySelectPrevious")) {
        line({15, 6}, {9, 12});
        line({9, 12}, {15, 18});
    }
    // The painter must end before the pixmap is copied into the icon; any name not listed above
    // yields a fully transparent icon.
    p.end();
    return QIcon(pm);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Label

CGeometryLabel::CGeometryLabel(CGeometryPainter* dialog) : QLabel(dialog), m_dialog(dialog) {
    // Every slot's signals go straight to the dialog, so mouse edits and selection changes inside
    // the model reach OnUpdateGeometry and OnSelectionChanged.
    for (int i = 0; i < kGeometrySlots; ++i) {
        connect(&m_sets.Slot(i), &CGeometry::SigUpdateGeometry, dialog, &CGeometryPainter::OnUpdateGeometry);
        connect(&m_sets.Slot(i), &CGeometry::SigSelectionChanged, dialog, &CGeometryPainter::OnSelectionChanged);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse tracking delivers moves with no button held, which the sets need for hovering.
    setMouseTracking(true);
}

void CGeometryLabel::AdvancePhase(float elapsedMs) {
    if (HasPixmap()) m_sets.AdvancePhase(elapsedMs);
}

void CGeometryLabel::UpdateView() {
    // A stored size of zero, set by hideEvent, or a missing image source stops rendering entirely.
    if (m_storedWidth <= 0 || m_storedHeight <= 0 || !m_dialog->Images()) return;
    const SGeometryPicture picture = m_dialog->Images()->CurrentPicture();
    // Only a finished picture of the size stored at showEvent is drawn; otherwise the last pixmap
    // stays on screen.
    if (picture.busy || !picture.data || picture.width != m_storedWidth || picture.height != m_storedHeight) return;
    const QRect contents = contentsRect();
    // w and h are one less than the contents width and height, as Layout expects.
    const int w = contents.right() - contents.left(), h = contents.bottom() - contents.top();
    if (!m_sets.Layout(w, h, picture.width, picture.height)) return;
    // The view is 11 pixels smaller than w and h: contents of 500 x 400 give w = 499, h = 399 and
    // a view of 488 x 388, drawn at offset (6, 6).
    const int vw = w - 11, vh = h - 11;
    const int mode = m_dialog->Bottom() ? m_dialog->Bottom()->DisplayMode() : 0;
    m_overlayCount = 0;
    // The overlay of all 256 floats is filled only while the pointer is inside and the display
    // mode is not none; otherwise a null overlay with count 0 is passed.
    if (m_dialog->PointerInside() && mode != 0) {
        m_sets.WriteOverlay(m_overlay.data(), mode);
        m_overlayCount = kGeometryFloats;
    }
    // The buffer only grows, so a smaller view reuses the larger allocation.
    const size_t need = size_t(vw) * size_t(vh);
    try {
        if (m_pixels.size() < need) m_pixels.resize(need, 0u);
    } catch (const std::bad_alloc&) {
        return;  // no memory for the view: the last one stays
    }
    const float strength = m_dialog->Bottom() ? m_dialog->Bottom()->DisplayStrength() : 0.5f;
    // Any result other than 1 leaves the previous pixmap in place.
    if (MP_UI_CalcGeometryView(vw, vh, m_pixels.data(), picture.width, picture.height, picture.data,
                               m_overlayCount ? m_overlay.data() : nullptr, m_overlayCount, strength) != 1)
        return;
    // The QImage wraps m_pixels with a stride of 4 bytes per pixel; QPixmap::fromImage makes its
    // own copy, so the buffer can be overwritten on the next call.
    const QImage image(reinterpret_cast<const uchar*>(m_pixels.data()), vw, vh, 4 * vw, QImage::Format_ARGB32);
    m_pixmap = QPixmap::fromImage(image);
    update();
}

void CGeometryLabel::paintEvent(QPaintEvent*) {
    if (!HasPixmap()) return;
    QPainter p(this);
    // Source mode copies the view including its alpha over the background; overlays then blend
    // normally.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(6, 6, m_pixmap);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Shapes and handles are drawn only while the pointer is inside the dialog.
    if (!m_dialog->PointerInside()) return;
    for (int i = 0; i < kGeometrySlots; ++i) {
        const CGeometry& g = m_sets.Slot(i);
        if (!g.IsActive()) continue;
        // save and restore keep one set's pen and brush from leaking into the next.
        p.save();
        g.PaintOutline(p);
        g.PaintGuides(p);
        g.PaintCenter(p);
        g.PaintHandles(p);
        p.restore();
    }
}

void CGeometryLabel::mousePressEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        // Every mouse event is followed by SigUpdate, so the view is rendered again after each
        // press, move and release.
        m_sets.MousePress(ToMouse(event));
        emit SigUpdate();
    }
    QLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        m_sets.MouseMove(ToMouse(event));
        emit SigUpdate();
    }
    QLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        m_sets.MouseRelease(ToMouse(event));
        emit SigUpdate();
    }
    QLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent* event) {
    if (HasPixmap()) {
        // Leaving the label clears handle hover so no highlighted handle is left behind.
        m_sets.ClearHandleHover();
        emit SigUpdate();
    }
    QLabel::leaveEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Top bar: the selected set's shape, sharpness and strength

int CGePaTopControls::SliderSpacing(int dialogWidth) {
    // 2.6 % of the dialog width, at least 20 pixels: 1536 gives 39.9, rounded to 40, and 600 gives
    // 15.6, raised to 20.
    return std::max(20, Helper::RoundToInt(0.026f * float(dialogWidth)));
}

CGePaTopControls::CGePaTopControls(CGeometryPainter* dialog, int dialogWidth)
    : GUI::CGlobalSectionFrame(dialog), m_dialog(dialog), m_spacing(SliderSpacing(dialogWidth)) {
    auto make = [this](const QString& caption, const QString& low, const QString& high, const QString& tip) {
        // Sliders run from 0 to 100 %, and valueRel maps them to 0..1 as the set values use.
        auto* s = new ZyrSlider(this, caption, low, high, QStringLiteral("%"), 0, 100, 1, 1, true,
                                QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"), true);
        s->setFixedWidth(200);
        // 28 pixels, or what the largest value "100" needs beside the box's frame and margins.
        s->setSpinBoxWidth(std::max(28, s->SpinBox()->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 12));
        s->setDefaultValueRel(0.5f);
        s->setToolTip(GUI::ToolTipHtml(tip));
        // Dragging only re-renders through SigUpdate; finishing also writes to the picker through
        // SigUpdateGeometry.
        connect(s, &ZyrSlider::controlUpdated, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(s, &ZyrSlider::controlFinished, this, &CGePaTopControls::OnSliderControlFinished);
        return s;
    };
    m_shape = make(tr("Rundung"), tr("Raute"), tr("Rechteck"), tr("tooltip Geometry Window Exponent"));
    m_sharpness = make(tr("Schärfe"), tr("Weich"), tr("Scharf"), tr("tooltip Geometry Window Sharpness"));
    m_strength = make(tr("Stärke"), tr("Gering"), tr("Hoch"), tr("tooltip Geometry Window Intensity"));
    auto* row = new QHBoxLayout(this);
    row->addStretch(1);
    row->addWidget(m_shape, 0, Qt::AlignHCenter);
    row->addSpacing(m_spacing);
    row->addWidget(m_sharpness, 0, Qt::AlignHCenter);
    row->addSpacing(m_spacing);
    row->addWidget(m_strength, 0, Qt::AlignHCenter);
    row->addStretch(1);
}

void CGePaTopControls::WriteSliders() {
    // Without a selection the index is negative and the slider values are not written anywhere.
    const int i = m_dialog->Label()->Sets().GetSelectedIndex();
    if (i < 0) return;
    SGeometrySet& v = m_dialog->Label()->Sets().Slot(i).Values();
    v.shape.SetValue(m_shape->valueRel());
    v.sharpness.SetValue(m_sharpness->valueRel());
    v.strength.SetValue(m_strength->valueRel());
}

void CGePaTopControls::OnSliderControlUpdated() {
    WriteSliders();
    emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished() {
    WriteSliders();
    emit SigUpdateGeometry();
}

void CGePaTopControls::RefreshEnabled() {
    const bool selected = m_dialog->Label()->Sets().GetSelectedIndex() >= 0;
    for (ZyrSlider* s : {m_shape, m_sharpness, m_strength}) s->setEnabledSilent(selected);
}

// ---------------------------------------------------------------------------------------------
// Bottom bar: commands, display mode and selection

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* dialog) : GUI::CGlobalSectionFrame(dialog), m_dialog(dialog) {
    auto* row = new QHBoxLayout(this);
    auto* centre = new QHBoxLayout();
    // Creates a plain button, or decorates a given one such as the checkable display buttons, and
    // records it under its EButton so Button() can find it.
    auto icon = [this](EButton b, const char* name, const QString& tip, QPushButton* button = nullptr) {
        if (!button) button = new QPushButton(this);
        button->setFixedSize(34, 34);
        button->setIcon(GeometryIcon(QLatin1String(name)));
        button->setToolTip(GUI::ToolTipHtml(tip));
        m_buttons[size_t(b)] = button;
        return button;
    };
    auto text = [this](EButton b, const QString& label, const QString& tip) {
        auto* button = new QPushButton(label, this);
        button->setFixedSize(152, 34);
        button->setToolTip(GUI::ToolTipHtml(tip));
        m_buttons[size_t(b)] = button;
        return button;
    };
    row->addSpacing(4);
    row->addWidget(text(eReset, tr("Reset"), tr("tooltip Geometry Window Reset")), 1, Qt::AlignLeft);
    centre->addWidget(icon(eAddPos, "GeometryAddPositive", tr("tooltip Geometry Window Add Positive")), 0, Qt::AlignCenter);
    centre->addWidget(icon(eAddNeg, "GeometryAddNegative", tr("tooltip Geometry Window Add Negative")), 0, Qt::AlignCenter);
    centre->addSpacing(10);
    centre->addWidget(icon(eInvert, "GeometryInvert", tr("tooltip Geometry Window Invert Selected")), 0, Qt::AlignCenter);
    centre->addWidget(icon(eDuplicate, "GeometryDuplicate", tr("tooltip Geometry Window Duplicate Selected")), 0,
                      Qt::AlignCenter);
    centre->addWidget(icon(eDelete, "GeometrySingleDelete", tr("tooltip Geometry Window Delete Selected")), 0,
                      Qt::AlignCenter);
    centre->addSpacing(10);
    centre->addWidget(icon(eInvertAll, "GeometryInvertAll", tr("tooltip Geometry Window Invert All")), 0, Qt::AlignCenter);
    centre->addSpacing(50);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // The last field is the context-menu index: -1 for none, 0 for the strength menu, which both
    // the single and the all button open.
    const std::tuple<EButton, const char*, QString, int> display[] = {
        {eShowNone, "GeometryShowNone", tr("tooltip Geometry Window Display Geometries None"), -1},
        {eShowSingle, "GeometryShowSingle", tr("tooltip Geometry Window Display Geometries Single"), 0},
        {eShowAll, "GeometryShowAll", tr("tooltip Geometry Window Display Geometries All"), 0}};
    int id = 0;
    for (const auto& [b, name, tip, menu] : display) {
        auto* button = new GUI::CContextMenuPushButton(this);
        button->setCheckable(true);
        if (menu >= 0) {
            button->SetIndex(menu);
            button->SetOnlyWhenChecked(true);
            connect(button, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
        }
        icon(b, name, tip, button);
        // Ids 0, 1 and 2 follow the order none, single, all, and OnDisplayGeometriesChanged turns
        // the id into the display mode.
        m_group->addButton(button, id++);
        centre->addWidget(button, 0, Qt::AlignCenter);
    }
    connect(m_group, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    centre->addSpacing(50);
    centre->addWidget(icon(eNext, "GeometrySelectNext", tr("tooltip Geometry Window Select Next Geometry")), 0,
                      Qt::AlignCenter);
    centre->addWidget(icon(ePrevious, "GeometrySelectPrevious", tr("tooltip Geometry Window Select Previous Geometry")),
                      0, Qt::AlignCenter);
    row->addLayout(centre);
    row->addWidget(text(eFinish, tr("Beenden"), tr("tooltip Geometry Window Beenden")), 1, Qt::AlignRight);
    row->addSpacing(4);

    connect(Button(eReset), &QPushButton::clicked, dialog, &CGeometryPainter::OnReset);
    connect(Button(eAddPos), &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(Button(eAddNeg), &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(Button(eInvert), &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(Button(eDuplicate), &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(Button(eDelete), &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(Button(eInvertAll), &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);
    // Next passes 1 and previous passes 0, which SelectOther receives as true and false.
    connect(Button(eNext), &QPushButton::clicked, this, [this] { OnSelectOther(1); });
    connect(Button(ePrevious), &QPushButton::clicked, this, [this] { OnSelectOther(0); });
    connect(Button(eFinish), &QPushButton::clicked, dialog, &CGeometryPainter::OnFinish);

    m_strengthMenu = new QMenu(this);
    // OnContextmenu finds each action's value by its position, so this order of 0.7, 0.5 and 0.3
    // must be kept.
    const std::pair<QString, float> strengths[] = {
        {tr("Darstellung stark"), 0.7f}, {tr("Darstellung normal"), 0.5f}, {tr("Darstellung schwach"), 0.3f}};
    for (const auto& [label, value] : strengths) {
        QAction* a = m_strengthMenu->addAction(label);
        a->setCheckable(true);
        const float v = value;
        // Choosing a strength only re-renders; the check marks are set again each time the menu
        // opens.
        connect(a, &QAction::triggered, this, [this, v] {
            m_displayStrength = v;
            emit SigUpdate();
        });
    }
}

void CGePaBottomControls::SetDisplayNone() {
    m_displayMode = 0;
    // setChecked emits no idPressed, so the mode is set directly here.
    Button(eShowNone)->setChecked(true);
}

void CGePaBottomControls::RefreshEnabled() {
    const CGeometrySlots& sets = m_dialog->Label()->Sets();
    const int active = sets.CountActive();
    const bool selected = sets.GetSelectedIndex() >= 0, empty = sets.HasEmptySlot();
    // Reset and invert-all need an active set, adding needs a free slot, duplicating needs both a
    // selection and a free slot, and stepping through sets needs at least two active ones.
    Button(eReset)->setEnabled(active > 0);
    Button(eInvertAll)->setEnabled(active > 0);
    Button(eAddPos)->setEnabled(empty);
    Button(eAddNeg)->setEnabled(empty);
    Button(eInvert)->setEnabled(selected);
    Button(eDelete)->setEnabled(selected);
    Button(eDuplicate)->setEnabled(selected && empty);
    Button(eNext)->setEnabled(active > 1);
    Button(ePrevious)->setEnabled(active > 1);
    for (EButton b : {eShowNone, eShowSingle, eShowAll, eFinish}) Button(b)->setEnabled(true);
}

void CGePaBottomControls::OnAddPos() {
    m_dialog->Label()->Sets().AddGeometry(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg() {
    m_dialog->Label()->Sets().AddGeometry(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int iMode) {
    m_dialog->Label()->Sets().SelectOther(iMode != 0);
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected() {
    CGeometrySlots& sets = m_dialog->Label()->Sets();
    sets.InvertGeometry(sets.GetSelectedIndex());
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected() {
    m_dialog->Label()->Sets().DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected() {
    m_dialog->Label()->Sets().DeleteSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll() {
    m_dialog->Label()->Sets().InvertAll();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int iButtonId) {
    // Ids 1 and 2 become modes 1 and 2; id 0 and any other value become mode 0, which UpdateView
    // draws without overlay.
    m_displayMode = (iButtonId == 1 || iButtonId == 2) ? iButtonId : 0;
    emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int iId, QPoint rPos) {
    // Only the strength menu has index 0; any other index does nothing.
    if (iId != 0) return;
    for (QAction* a : m_strengthMenu->actions()) {
        // The first action stands for 0.7, the second for 0.5 and the rest for 0.3; with a
        // strength of 0.5 only the second is checked, because 0.7 differs from it by 0.2.
        const float value = a == m_strengthMenu->actions()[0] ? 0.7f : (a == m_strengthMenu->actions()[1] ? 0.5f : 0.3f);
        a->setChecked(std::fabs(value - m_displayStrength) < 0.1f);
    }
    const QSize size = m_strengthMenu->sizeHint();
    // The menu opens above the given point, moved up by its own height.
    m_strengthMenu->popup(QPoint(rPos.x(), rPos.y() - size.height()));
}

void CGePaBottomControls::CreateShortcuts(CShortcutRegistry& registry) {
    registry.SetGroup(QStringLiteral("GeometryPainter"));
    auto add = [&](const char* action, auto slot) {
        // A null shortcut from the registry is simply not added.
        if (QShortcut* s = registry.CreateShortcut(m_dialog, QLatin1String(action), CShortcutRegistry::eAsWritten)) {
            connect(s, &QShortcut::activated, this, slot);
            // Shortcuts start blocked and only fire once SetShortcutsBlocked(false) runs when the
            // pointer enters.
            s->blockSignals(true);
            m_shortcuts.push_back(s);
        }
    };
    // Going through click() respects the button's enabled state, because a disabled button ignores
    // click.
    add("deleteSelected", [this] { Button(eDelete)->click(); });
    // Selection steps call the handler directly, without going through the next and previous
    // buttons.
    add("selectPrevious", [this] { OnSelectOther(0); });
    add("selectNext", [this] { OnSelectOther(1); });
    add("displayNone", [this] { Button(eShowNone)->click(); });
    add("displaySelected", [this] { Button(eShowSingle)->click(); });
    add("displayAll", [this] { Button(eShowAll)->click(); });
    m_shortcutsPresent = true;
}

void CGePaBottomControls::SetShortcutsBlocked(bool blocked) {
    if (!m_shortcutsPresent) return;
    for (QShortcut* s : m_shortcuts) s->blockSignals(blocked);
}

// ---------------------------------------------------------------------------------------------
// Dialog

CGeometryPainter::CGeometryPainter(IGeometryImageSource* images, QWidget* parent, QSize size)
    : GUI::CDialog(parent), m_images(images) {
    // An empty size means 80 % of the primary screen, for example 1536 x 864 on 1920 x 1080, or of
    // 1280 x 720 when there is no screen.
    if (size.isEmpty()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize s = screen ? screen->size() : QSize(1280, 720);
        size = QSize(int(0.8 * s.width()), int(0.8 * s.height()));
    }
    setFixedSize(size);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
    m_title = new QLabel(this);
    QFont font = m_title->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_title->setFont(font);
    m_title->setAlignment(Qt::AlignCenter);
    auto* titleRow = new QHBoxLayout();
    titleRow->addWidget(m_title);
    column->addLayout(titleRow);
    column->addSpacing(10);
    // The top bar receives the width so it can space its sliders.
    m_top = new CGePaTopControls(this, size.width());
    column->addWidget(m_top);
    m_label = new CGeometryLabel(this);
    m_label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_label, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    auto* labelRow = new QHBoxLayout();
    labelRow->addWidget(m_label);
    column->addLayout(labelRow, 1);
    m_bottom = new CGePaBottomControls(this);
    column->addWidget(m_bottom);
    // Both bars are connected by signal name, so their SigUpdate and SigUpdateGeometry signals
    // share the dialog's handlers.
    for (QObject* bar : {static_cast<QObject*>(m_top), static_cast<QObject*>(m_bottom)}) {
        connect(bar, SIGNAL(SigUpdate()), this, SLOT(OnUpdate()));
        connect(bar, SIGNAL(SigUpdateGeometry()), this, SLOT(OnUpdateGeometry()));
    }
    // Sliders start in the middle, display mode none, and the enabled state matches the still
    // empty sets.
    for (ZyrSlider* s : {m_top->Shape(), m_top->Sharpness(), m_top->Strength()}) s->setValueRel(0.5f);
    m_bottom->SetDisplayNone();
    m_top->RefreshEnabled();
    m_bottom->RefreshEnabled();
}

bool CGeometryPainter::Show(IGeometryPicker* picker, const QString& caption) {
    bool result = false;
    if (picker) {
        m_title->setText(caption);
        m_picker = picker;
        m_label->Sets().LoadAllFromPicker(picker);
        // Any close other than eCONTROLLED_CLOSED counts as success.
        result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
        m_picker = nullptr;  // the picker belongs to the caller, which may drop it now
    }
    std::printf("CGeometryPainter::Show() -> Return value: %d\n", result ? 1 : 0);
    std::fflush(stdout);
    return result;
}

bool CGeometryPainter::RefreshAfterProcessing() {
    // A hidden dialog reports false and does nothing.
    if (!isVisible()) return false;
    OnUpdate();
    return true;
}

void CGeometryPainter::CreateShortcuts(CShortcutRegistry& registry) {
    registry.SetGroup(QStringLiteral("GeometryPainter"));
    const char* actions[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    // Three variants of four directions: the index is variant * 4 + direction, matching the steps
    // table in OnMoveGeometry, so variant 1 with moveUp is index 6, a step of (0, -5).
    for (int variant = 0; variant < 3; ++variant) {
        for (int a = 0; a < 4; ++a) {
            const int index = variant * 4 + a;
            QShortcut* s = registry.CreateShortcut(this, QLatin1String(actions[a]), variant);
            // A missing shortcut leaves a null entry here, which SetPointerInside skips.
            m_moveShortcuts[size_t(index)] = s;
            if (!s) continue;
            // Without auto-repeat, holding a key moves the set only once.
            s->setAutoRepeat(false);
            // Blocked until the pointer enters the dialog.
            s->blockSignals(true);
            connect(s, &QShortcut::activated, this, [this, index] { OnMoveGeometry(index); });
        }
    }
    m_shortcutsPresent = true;
    m_bottom->CreateShortcuts(registry);
}

void CGeometryPainter::SetPointerInside(bool inside) {
    // Move and bottom-bar shortcuts fire only while the pointer is inside, and the re-render adds
    // or drops the overlay to match.
    m_pointerInside = inside;
    if (m_shortcutsPresent) {
        for (QShortcut* s : m_moveShortcuts)
            if (s) s->blockSignals(!inside);
    }
    m_bottom->SetShortcutsBlocked(!inside);
    OnUpdate();
}

void CGeometryPainter::OnUpdate() {
    // The view is rendered before the bars read the selection and the counts.
    m_label->UpdateView();
    m_top->RefreshEnabled();
    m_bottom->RefreshEnabled();
    update();
}

void CGeometryPainter::OnUpdateGeometry() {
    std::printf("CGeometryPainter::OnUpdateGeometry\n");
    std::fflush(stdout);
    // The view and both bars follow the change at once, not only after the chain ran again.
    OnUpdate();
    // Outside Show there is no picker, so only the view is refreshed.
    if (!m_picker) return;
    m_label->Sets().WriteAllToPicker(m_picker);
    m_picker->EmitValueUpdated();
}

void CGeometryPainter::OnReset() {
    // Reset needs a picker and a confirmed query before anything changes.
    if (!m_picker) return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The picker goes back to its zero values, the sets reload from it, and OnUpdateGeometry
    // writes them back and notifies.
    m_picker->SetPointsFromValues();
    m_label->Sets().LoadAllFromPicker(m_picker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnMoveGeometry(int iIdx) {
    static const int steps[12][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-5, 0}, {5, 0},
                                     {0, -5}, {0, 5}, {-10, 0}, {10, 0}, {0, -10}, {0, 10}};
    // An index outside 0..11 moves by (0, 0), yet still writes to the picker.
    const int dx = iIdx >= 0 && iIdx < 12 ? steps[iIdx][0] : 0, dy = iIdx >= 0 && iIdx < 12 ? steps[iIdx][1] : 0;
    m_label->Sets().MoveSelected(dx, dy);
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::OnTimer() {
    // Ticks are ignored without a picker or while hidden.
    if (!m_picker || !isVisible()) return;
    // The time since the last tick drives the phase; the first tick measures from the stamp taken
    // in showEvent.
    const double elapsed = MP_GetElapsedMs(m_lastStamp);
    m_lastStamp = MP_GetTimeStamp();
    m_label->AdvancePhase(float(elapsed));
    // repaint draws immediately instead of waiting for the next event loop pass.
    repaint();
}

void CGeometryPainter::OnSelectionChanged() {
    const CGeometrySlots& sets = m_label->Sets();
    // With no selection the sliders keep their values.
    if (sets.GetSelectedIndex() < 0) return;
    const SGeometrySet v = sets.GetSelectedSet();
    m_top->Shape()->setValueRel(v.shape.Value());
    m_top->Sharpness()->setValueRel(v.sharpness.Value());
    m_top->Strength()->setValueRel(v.strength.Value());
}

void CGeometryPainter::showEvent(QShowEvent* event) {
    const SGeometryPicture picture = m_images ? m_images->CurrentPicture() : SGeometryPicture();
    // UpdateView draws only pictures of this stored size.
    m_label->SetStoredImageSize(picture.width, picture.height);
    m_lastStamp = MP_GetTimeStamp();
    // A 100 ms timer drives the animation phase.
    m_timer->start(100);
    OnUpdate();
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent* event) {
    // A stored size of zero stops UpdateView until the next show.
    m_label->SetStoredImageSize(0, 0);
    m_timer->stop();
    QWidget::hideEvent(event);
}

void CGeometryPainter::enterEvent(QEnterEvent* event) {
    SetPointerInside(true);
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent* event) {
    // The pointer counts as outside only when the cursor's global position lies outside the
    // dialog's geometry.
    if (!geometry().contains(QCursor::pos())) SetPointerInside(false);
    GUI::CDialog::leaveEvent(event);
}
