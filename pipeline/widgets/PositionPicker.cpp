/*
 * Builds and drives the picker widget. The constructor lays out a caption, a stacked row of pick
 * buttons and spin boxes or a preset combo, a 233-pixel view label and, for curves, six file and
 * mirror buttons, choosing which exist from the model's mode. Mouse input on the view arrives as
 * clamped 0..1 fractions from ZyrPositionPickerLabel and goes to the CPickerModel. Model changes
 * come back through SyncWidgets and UpdateView, which redraws the view with the engine's picker
 * drawing. Pipette and position picks on the main preview run through CGlobalState. The curve
 * folder, file dialogs, picture source and pick cursor state are file-level globals shared by
 * every picker.
 */
#include "pipeline/widgets/PositionPicker.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "pipeline/widgets/ChainEditorIcons.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"

namespace {

// Every picker string is looked up in the one translation context "ZyrPositionPicker", so
// translations must be filed under that context.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrPositionPicker", text); }
// Wraps the translated tip in the same heading markup used for every picker button, followed by an
// empty paragraph.
QString Tooltip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

QString g_curveFolder;
ICurveFileDialogs* g_curveDialogs = nullptr;
std::function<SPickerPicture()> g_pictureSource;
// Set to a value of 0 or more while a pick has pushed an override cursor, and -1 otherwise.
// OnGlobalStateDeactivated uses it to pop the cursor exactly once, even across pickers.
int g_pickMode = -1;

// Shrinks both step buttons to nothing; it is appended to the point and colour spin box style
// sheets, which otherwise replace the default look.
constexpr char kNoArrows[] = "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

}  // namespace

// Mouse tracking lets mouseMoveEvent fire without a pressed button, which the hover handling
// needs.
ZyrPositionPickerLabel::ZyrPositionPickerLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

QPointF ZyrPositionPickerLabel::Fraction(const QPointF& p) const {
    const double w = std::max(1, width()), h = std::max(1, height());
    return {std::clamp(p.x() / w, 0.0, 1.0), std::clamp(p.y() / h, 0.0, 1.0)};
}

void ZyrPositionPickerLabel::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    const QPointF f = Fraction(e->position());
    emit mousePress(f32(f.x()), f32(f.y()));
}

void ZyrPositionPickerLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    const QPointF f = Fraction(e->position());
    emit mouseRelease(f32(f.x()), f32(f.y()));
}

// A move with the left button held is reported as a drag; any other move is reported as a hover
// move, so the picker never receives both for one event.
void ZyrPositionPickerLabel::mouseMoveEvent(QMouseEvent* e) {
    QLabel::mouseMoveEvent(e);
    const QPointF f = Fraction(e->position());
    if (e->buttons() & Qt::LeftButton) emit mouseDrag(f32(f.x()), f32(f.y()));
    else emit mouseMove(f32(f.x()), f32(f.y()));
}

void ZyrPositionPicker::SetCurveFolder(const QString& home) { g_curveFolder = home; }
void ZyrPositionPicker::SetCurveFileDialogs(ICurveFileDialogs* dialogs) { g_curveDialogs = dialogs; }
void ZyrPositionPicker::SetPictureSource(std::function<SPickerPicture()> source) { g_pictureSource = std::move(source); }

// The model must outlive the picker. Its Mode() fixes at construction which widgets exist, so
// members for absent parts stay null and later code checks them.
ZyrPositionPicker::ZyrPositionPicker(CPickerModel* model, const QString& caption, QWidget* parent)
    : QWidget(parent), m_model(model) {
    const int mode = model->Mode();
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A fixed-size constraint makes the picker take exactly its layout's size hint, so hidden
    // parts shrink it.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* first = new QHBoxLayout;
    first->setSpacing(0);
    first->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(first);
    if (mode != ePickGeometry) {
        m_caption = new QLabel(caption, this);
        m_caption->setStyleSheet(QStringLiteral("font-size: 11px;"));
        first->addWidget(m_caption, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_stack = new QStackedWidget(this);
    m_stack->setMaximumWidth(120);
    first->addWidget(m_stack, 2);
    // Page 0 of the stack holds the pick buttons and spin boxes. The curve preset combo, when
    // present, is a second page chosen in the mode switch below.
    auto* page0 = new QWidget(m_stack);
    auto* row = new QHBoxLayout(page0);
    row->setSpacing(0);
    row->setContentsMargins(2, 2, 2, 2);
    row->setAlignment(Qt::AlignRight);
    m_stack->addWidget(page0);
    if (mode != ePickCurve && mode != ePickGeometry) {
        // The pick buttons are created hidden and checkable; the mode switch shows only the one
        // its mode uses. Their checked state is what OnGlobalStateActivated reads to decide which
        // pick is running.
        auto button = [&](const char* icon, const char* tip) {
            auto* b = new QPushButton(page0);
            b->setIcon(ChainEditorIcon(QString::fromLatin1(icon)));
            b->setToolTip(Tooltip(Tr(tip)));
            b->setCheckable(true);
            b->setFixedSize(22, 22);
            b->hide();
            row->addWidget(b);
            return b;
        };
        m_pipette = button("Pipette", "Pipette");
        m_position = button("PositionPicker", "tooltip Position Picker Position Pick Button");
        connect(m_pipette, &QPushButton::clicked, this, &ZyrPositionPicker::pipetteButtonClicked);
        connect(m_position, &QPushButton::clicked, this, &ZyrPositionPicker::OnPositionButtonClicked);
    }
    if (mode == ePickPoint || mode == ePickColor) {
        for (int i = 0; i < 3; ++i) {
            m_spinLabel[i] = new QLabel(QStringLiteral("#:"), page0);
            m_spinLabel[i]->setFixedWidth(20);
            m_spinLabel[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_spinLabel[i]->setStyleSheet(QStringLiteral("font-size: 11px;"));
            m_spin[i] = new QSpinBox(page0);
            m_spin[i]->setFixedWidth(40);
            m_spin[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            m_spin[i]->setRange(0, 255);
            m_spin[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // With keyboard tracking off, typing does not emit valueChanged on every keystroke, so
            // the model is written once per committed number.
            m_spin[i]->setKeyboardTracking(false);
            row->addWidget(m_spinLabel[i]);
            row->addWidget(m_spin[i]);
            connect(m_spin[i], &QSpinBox::valueChanged, this, &ZyrPositionPicker::spinboxEditingFinished);
        }
    }
    // The combo exists only for curves whose model offers presets; it starts at the model's
    // current preset index.
    if (mode == ePickCurve && m_model->HasPresetCombo()) {
        m_combo = new QComboBox(m_stack);
        const SCurvePreset* presets = CurvePresets(m_model->PresetKind());
        for (int n = 0; n < kCurvePresetCount; ++n) m_combo->addItem(Tr(presets[n].key));
        m_combo->setMaxVisibleItems(12);
        m_combo->setCurrentIndex(m_model->ComboIndex());
        m_stack->addWidget(m_combo);
        connect(m_combo, &QComboBox::currentIndexChanged, this, &ZyrPositionPicker::comboBoxIndexChanged);
    }
    if (mode != ePickGeometry) {
        m_view = new ZyrPositionPickerLabel(this);
        m_view->setFixedSize(233, 233);
        m_view->setScaledContents(false);
        outer->addWidget(m_view);
        connect(m_view, &ZyrPositionPickerLabel::mouseMove, this, &ZyrPositionPicker::mouseMove);
        connect(m_view, &ZyrPositionPickerLabel::mouseDrag, this, &ZyrPositionPicker::mouseDrag);
        connect(m_view, &ZyrPositionPickerLabel::mousePress, this, &ZyrPositionPicker::mousePress);
        connect(m_view, &ZyrPositionPickerLabel::mouseRelease, this, &ZyrPositionPicker::mouseRelease);
    }
    if (mode == ePickCurve) {
        auto* buttons = new QHBoxLayout;
        const char* const icons[6] = {"Spline_toClipboard", "Spline_fromClipboard", "Spline_MirrorHir",
                                      "Spline_MirrorVer",   "Spline_save",          "Spline_load"};
        const char* const tips[6] = {"tooltip SplineToClipboard", "tooltip SplineFromClipboard", "tooltip HorMirror Button",
                                     "tooltip VerMirror Button",  "tooltip SaveSpline",          "tooltip LoadSpline"};
        // The icons, tips and handlers arrays are parallel: index k in each describes the same
        // button.
        void (ZyrPositionPicker::*handlers[6])() = {
            &ZyrPositionPicker::toClipboardButtonClicked, &ZyrPositionPicker::fromClipboardButtonClicked,
            &ZyrPositionPicker::horMirrorButtonClicked,   &ZyrPositionPicker::verMirrorButtonClicked,
            &ZyrPositionPicker::saveButtonClicked,        &ZyrPositionPicker::loadButtonClicked};
        const Qt::Alignment align[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        // The six curve buttons form three pairs aligned left, centre and right. For example, g =
        // 1 builds k = 2 and 3, the two mirror buttons, in the centred group.
        for (int g = 0; g < 3; ++g) {
            auto* group = new QHBoxLayout;
            group->setSpacing(2);
            for (int k = 2 * g; k < 2 * g + 2; ++k) {
                m_curveButtons[k] = new QPushButton(this);
                m_curveButtons[k]->setIcon(ChainEditorIcon(QString::fromLatin1(icons[k])));
                m_curveButtons[k]->setToolTip(Tooltip(Tr(tips[k])));
                m_curveButtons[k]->setFixedSize(30, 24);
                connect(m_curveButtons[k], &QPushButton::clicked, this, handlers[k]);
                group->addWidget(m_curveButtons[k]);
            }
            buttons->addLayout(group);
            buttons->setAlignment(group, align[g] | Qt::AlignVCenter);
        }
        outer->addLayout(buttons);
    }
    // The parts of each mode.
    switch (mode) {
    case ePickPoint:
        for (int i = 0; i < 3; ++i) m_spin[i]->setStyleSheet(QString::fromLatin1(kNoArrows));
        m_spinLabel[0]->setText(QStringLiteral(" X:"));
        m_spinLabel[1]->setText(QStringLiteral(" Y:"));
        m_spinLabel[2]->hide();
        m_spin[2]->hide();
        m_position->show();
        m_stack->setCurrentIndex(0);
        break;
    case ePickColor: {
        m_stack->setCurrentIndex(0);
        m_stack->setMinimumWidth(180);
        m_pipette->show();
        m_spinLabel[0]->setText(QStringLiteral(" "));
        m_spinLabel[1]->hide();
        m_spinLabel[2]->hide();
        const char* const colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_spin[i]->setStyleSheet(QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                                         .arg(QString::fromLatin1(colours[i])) + QString::fromLatin1(kNoArrows));
        break;
    }
    case ePickCurve:
        if (m_combo) m_stack->setCurrentWidget(m_combo);
        else m_stack->hide();
        break;
    default:
        m_stack->hide();
        break;
    }
    // Fills the spin boxes and combo from the model; the view itself is not drawn until
    // UpdateView.
    SyncWidgets();
}

// If this picker's pipette or position pick still holds the global capture, it is released so no
// pick outlives the widget that started it.
ZyrPositionPicker::~ZyrPositionPicker() {
    if (CGlobalState::IsCapturing() && ((m_pipette && m_pipette->isChecked()) || (m_position && m_position->isChecked())))
        CGlobalState::Release();
}

// Signal blockers keep these programmatic updates from re-entering spinboxEditingFinished or
// comboBoxIndexChanged and writing back to the model. The point maxima are set before the values
// so a value larger than the old maximum is not clamped.
void ZyrPositionPicker::SyncWidgets() {
    if (m_model->Mode() == ePickPoint) {
        QSignalBlocker bx(m_spin[0]), by(m_spin[1]);
        m_spin[0]->setMaximum(m_model->SpinMaxX());
        m_spin[1]->setMaximum(m_model->SpinMaxY());
        m_spin[0]->setValue(m_model->SpinX());
        m_spin[1]->setValue(m_model->SpinY());
    } else if (m_model->Mode() == ePickColor) {
        const int rgb[3] = {m_model->Red(), m_model->Green(), m_model->Blue()};
        for (int i = 0; i < 3; ++i) {
            QSignalBlocker b(m_spin[i]);
            m_spin[i]->setValue(rgb[i]);
        }
    }
    if (m_combo && m_combo->currentIndex() != m_model->ComboIndex()) {
        QSignalBlocker b(m_combo);
        m_combo->setCurrentIndex(m_model->ComboIndex());
    }
}

// Redraws the view into a fresh ARGB buffer the size of the label. It returns early when there is
// no view or the label has no area yet.
void ZyrPositionPicker::UpdateView() {
    SyncWidgets();
    if (!m_view) return;
    const int w = m_view->width(), h = m_view->height();
    if (w <= 0 || h <= 0) return;
    const int mode = m_model->Mode();
    // The point, line, triangle and curve views lie over the series' picture when there is one.
    SPickerPicture picture;
    // The picture is fetched only for modes ordered at or before ePickCurve. An incomplete picture
    // is reset to empty, and the fill flag then selects the flat background.
    if (mode <= ePickCurve && g_pictureSource) picture = g_pictureSource();
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) picture = {};
    MP_PickerFlags flags;
    flags.fill = !picture.pixels;
    flags.picture = picture.pixels != nullptr;
    flags.position = mode == ePickPoint;
    flags.line = mode == ePickLine;
    flags.triangle = mode == ePickTriangle;
    flags.curve = mode == ePickCurve;
    flags.colour = mode == ePickColor;
    flags.diagonal = m_model->PresetKind() == 0;
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    MP_UI_CalcPositionPickerView(picture.width, picture.height, picture.pixels, w, h, pixels.data(), m_model->Values().data(), 11776, 11776, 11776, flags);
    // This QImage only wraps the vector's memory, so copy() makes a deep copy before the vector is
    // destroyed at the end of the function.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), w, h, 4 * w, QImage::Format_ARGB32);
    m_view->setPixmap(QPixmap::fromImage(image.copy()));
}

// The model adapts its point ranges to the full image size; the view is then made taller and
// redrawn at its new size.
void ZyrPositionPicker::AdaptToImage(int fullWidth, int fullHeight) {
    m_model->AdaptToImage(fullWidth, fullHeight);
    if (m_view) m_view->setFixedHeight(349);
    UpdateView();
}

// The hit tolerance is 2 pixels times the screen size level, expressed as a fraction of the view.
// For example, level 1 on a 233-wide view gives 2/233 ≈ 0.0086. Without a view the tolerance is
// 1.0 (the whole view).
void ZyrPositionPicker::Tolerance(float& tx, float& ty) const {
    const float t = 2.0f * float(std::max(1, MP_UI_GetScreenSizeLevel()));
    tx = m_view && m_view->width() > 0 ? t / float(m_view->width()) : 1.0f;
    ty = m_view && m_view->height() > 0 ? t / float(m_view->height()) : 1.0f;
}

// sender() tells which box changed. A point writes only its own coordinate. A colour writes all
// three boxes at once, because SetColorRGB takes the full triple.
void ZyrPositionPicker::spinboxEditingFinished() {
    const int mode = m_model->Mode();
    QObject* s = sender();
    if (mode == ePickPoint) {
        if (s == m_spin[0]) m_model->TypeSpinX(m_spin[0]->value());
        if (s == m_spin[1]) m_model->TypeSpinY(m_spin[1]->value());
        UpdateView();
        emit valueUpdated();
    } else if (mode == ePickColor) {
        if (s == m_spin[0] || s == m_spin[1] || s == m_spin[2]) {
            m_model->SetColorRGB(m_spin[0]->value(), m_spin[1]->value(), m_spin[2]->value());
            UpdateView();
        }
        emit valueUpdated();
    }
}

// A change from the combo redraws and notifies only if the model accepts the index. A call from
// any other sender always redraws and notifies.
void ZyrPositionPicker::comboBoxIndexChanged(int index) {
    if (m_model->Mode() != ePickCurve) return;
    if (sender() == m_combo) {
        if (m_model->ChooseComboIndex(index)) {
            UpdateView();
            emit valueUpdated();
        }
        return;
    }
    UpdateView();
    emit valueUpdated();
}

// Hover only updates the model's hovered handle; nothing is redrawn. Over a handle the view's own
// cursor is cleared.
void ZyrPositionPicker::mouseMove(f32 fx, f32 fy) {
    float tx, ty;
    Tolerance(tx, ty);
    m_model->Hover(fx, fy, tx, ty);
    if (m_model->HoverIndex() >= 0 && m_view) m_view->unsetCursor();
}

// Drags with no hovered handle are ignored, so a drag that starts on empty space moves nothing.
void ZyrPositionPicker::mouseDrag(f32 fx, f32 fy) {
    if (m_model->HoverIndex() < 0) return;
    m_model->Drag(fx, fy);
    UpdateView();
}

// Clicks on the view act only in point and colour modes; other modes edit only by dragging
// handles.
void ZyrPositionPicker::mousePress(f32 fx, f32 fy) {
    if (m_model->Mode() != ePickPoint && m_model->Mode() != ePickColor) return;
    float tx, ty;
    Tolerance(tx, ty);
    m_model->Press(fx, fy, tx, ty);
    UpdateView();
}

// valueUpdated is emitted only when the model reports that the press or drag changed something.
void ZyrPositionPicker::mouseRelease(f32, f32) {
    if (m_model->Release()) emit valueUpdated();
}

// OnGlobalStateDeactivated sets underPointer when a running pick ended while the pointer was on
// this button. The click on the button then arrives here and only unchecks it. Otherwise, a
// checked button hands the global capture to this picker.
void ZyrPositionPicker::PickButtonClicked(QPushButton* button, bool& underPointer) {
    // The click that ended a running pick on this button starts no new one.
    if (underPointer) {
        underPointer = false;
        button->setChecked(false);
        return;
    }
    if (button->isChecked()) CGlobalState::Activate(this);
}

void ZyrPositionPicker::pipetteButtonClicked() { PickButtonClicked(m_pipette, m_pipetteUnderPointer); }

void ZyrPositionPicker::OnPositionButtonClicked() { PickButtonClicked(m_position, m_positionUnderPointer); }

// Called when this picker gets the capture. The pick session starts afresh, and the cross cursor
// is pushed for whichever pick button is checked.
void ZyrPositionPicker::OnGlobalStateActivated() {
    m_pick.Reset();
    if (m_pipette && m_pipette->isChecked()) {
        QApplication::setOverrideCursor(Qt::CrossCursor);
        g_pickMode = 4;
    } else if (m_position && m_position->isChecked()) {
        QApplication::setOverrideCursor(Qt::CrossCursor);
        g_pickMode = 0;
    }
}

void ZyrPositionPicker::OnGlobalStateDeactivated() {
    // Each pick button records whether the pointer is on it before being unchecked, so its pending
    // click is absorbed by PickButtonClicked.
    for (QPushButton* b : {m_pipette, m_position}) {
        if (!b) continue;
        (b == m_pipette ? m_pipetteUnderPointer : m_positionUnderPointer) = b->underMouse();
        b->setChecked(false);
    }
    // The cursor is restored only if an activation pushed one, which keeps Qt's override cursor
    // stack balanced.
    if (g_pickMode >= 0) QApplication::restoreOverrideCursor();
    g_pickMode = -1;
}

// Receives events during a pick. A press first goes to the pick session, and the method returns
// true when the session answers eEndAndPass. Any other event type also returns true.
bool ZyrPositionPicker::HandleGlobalStateEvent(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        const bool onPreview = label && watched->inherits("_QPreviewLabel");
        if (m_pick.Press(me->button() == Qt::LeftButton, onPreview) == CPickSession::eEndAndPass) return true;
        if (m_model->Mode() == ePickColor) {
            const QPixmap pm = label->pixmap();
            if (pm.isNull() || label->width() <= 0) return false;
            // Scales the click from label coordinates to pixmap pixels. For example, a 1200-wide
            // pixmap on a 600-wide label gives s = 2, so x = 100 reads pixel 200. The model
            // changes only if PipetteAverage succeeds.
            const double s = double(pm.width()) / double(label->width());
            int r = 0, g = 0, b = 0;
            if (PipetteAverage(pm.toImage(), int(me->position().x() * s), int(me->position().y() * s), r, g, b)) {
                m_model->SetColorRGB(r, g, b);
                UpdateView();
                emit valueUpdated();
            }
        } else if (m_model->Mode() == ePickPoint) {
            const int w = label->width(), h = label->height();
            if (w <= 0 || h <= 0) return false;
            // The clicked point becomes a 0..1 fraction of the label, clamped, and moves point 0
            // of the model.
            m_model->MovePoint(float(std::clamp(me->position().x() / w, 0.0, 1.0)),
                               float(std::clamp(me->position().y() / h, 0.0, 1.0)), 0);
            UpdateView();
            emit valueUpdated();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        return m_pick.Release() == CPickSession::eEndAndPass;
    default:
        return true;
    }
}

void ZyrPositionPicker::toClipboardButtonClicked() {
    // The curve clipboard is the file spline.ini in the curve folder, so the folder string must
    // end with a separator. A failed write is reported only when dialogs are set.
    const QString path = g_curveFolder + QStringLiteral("spline.ini");
    if (!SaveCurveFile(path, *m_model) && g_curveDialogs) g_curveDialogs->CurveNotWritten(this, path);
}

void ZyrPositionPicker::fromClipboardButtonClicked() {
    // The view is redrawn and valueUpdated emitted whatever LoadCurveFile does.
    LoadCurveFile(g_curveFolder + QStringLiteral("spline.ini"), *m_model);
    UpdateView();
    emit valueUpdated();
}

void ZyrPositionPicker::horMirrorButtonClicked() {
    m_model->MirrorHorizontal();
    UpdateView();
    emit valueUpdated();
}

void ZyrPositionPicker::verMirrorButtonClicked() {
    m_model->MirrorVertical();
    UpdateView();
    emit valueUpdated();
}

void ZyrPositionPicker::saveButtonClicked() {
    // An empty path means the dialog was cancelled or there are no dialogs. A non-empty path
    // implies g_curveDialogs is set, so the failure report can use it.
    const QString path = g_curveDialogs ? g_curveDialogs->AskCurveFileToSave(this) : QString();
    if (!path.isEmpty() && !SaveCurveFile(path, *m_model)) g_curveDialogs->CurveNotWritten(this, path);
}

// Cancelling or having no dialogs leaves the model untouched and emits nothing.
void ZyrPositionPicker::loadButtonClicked() {
    const QString path = g_curveDialogs ? g_curveDialogs->AskCurveFileToLoad(this) : QString();
    if (path.isEmpty()) return;
    LoadCurveFile(path, *m_model);
    UpdateView();
    emit valueUpdated();
}
