/*
 * A modal crop dialog, built from five parts that all edit the window's single SCropData through
 * Data(). The label draws the picture's view layers, the crop frame and the caption, and passes
 * mouse and shortcut input to CCropFrame. The top row sets the aspect preset or free values, the
 * helper lines and the display flags. The caption row sets the text, and the bottom row holds the
 * mode's accept and cancel buttons. Each change emits SigUpdate with flags that
 * CCropWindow::OnUpdate reads: bit 1 refreshes the controls, bit 2 also moves focus off the ratio
 * fields. Show then records the crop and returns a filtered copy of the data, and the
 * scale-and-save dialog can accept on the window's behalf.
 */
#include "batch/crop/window/CropWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Shortcuts.h"
#include "app/Style.h"
#include "batch/crop/RatioPresets.h"
#include "batch/crop/CaptionPainter.h"
#include "batch/crop/window/CropIcons.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"

namespace {

// Stored in fHelperRatio by OnHelperChanged and compared exactly in SetFromData, so both sides
// must use these same constants.
constexpr float kGoldenRatio = 0.38196602f;
constexpr float kThirds = 0.33333334f;

// Wraps a tooltip as rich text, a heading paragraph followed by an empty one.
QString Tip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

QPushButton* IconButton(QWidget* parent, const QString& icon, const QString& tip, int w, int h, bool checkable) {
    auto* b = new QPushButton(parent);
    b->setIcon(CropIcon(icon));
    b->setToolTip(Tip(tip));
    b->setFixedSize(w, h);
    b->setCheckable(checkable);
    return b;
}

QPushButton* WideButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* b = new QPushButton(text, parent);
    // 152 x 34, wider where the font would cut the text ("Skalieren und Speichern").
    b->setFixedSize(std::max(152, b->sizeHint().width()), 34);
    b->setToolTip(Tip(tip));
    return b;
}

// Blocks signals so that setting a button from the data does not run its toggled handler, which
// would write back and emit an update. The old blocking state is restored, so an outer block stays
// in force.
void SetCheckedSilently(QAbstractButton* b, bool on) {
    const bool old = b->blockSignals(true);
    b->setChecked(on);
    b->blockSignals(old);
}

// A one-pixel line across a layout.
QWidget* AddSeparatorLine(QWidget* parent, QBoxLayout* layout) {
    auto* line = new QWidget(parent);
    line->setMinimumSize(0, 1);
    line->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    line->setStyleSheet(CStyle().ReplaceStylePlaceholders(QStringLiteral("background-color: #STYLE_BORDERCOLOR;")));
    layout->addWidget(line);
    return line;
}

}  // namespace

// --- Label ------------------------------------------------------------------------------------

CCropLabel::CCropLabel(CCropWindow* window) : QLabel(window), m_pWindow(window) {
    m_frame.settings.unit = window->Unit();
    // Mouse tracking is needed so move events arrive without a pressed button, letting the frame
    // react to hovering.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(1, 1);
}

// The top controls write the data directly, so the frame's settings are refreshed from it before
// each frame operation.
void CCropLabel::SyncSettings() {
    const SCropData& d = m_pWindow->Data();
    m_frame.settings.unit = m_pWindow->Unit();
    m_frame.settings.ratio = d.fAspectRatio;
    m_frame.settings.centerCrop = d.bCenterCrop;
    m_frame.settings.picturePreset = d.AspectRatio.m_eRatio == CAspectRatio::ePicture;
}

void CCropLabel::SetImageArea(const Helper::SRangedRectF& letterbox) {
    SyncSettings();
    // A margin of 2 units on each side, matching the paint offset and the 4-unit reduction of the
    // view size in OnUpdate.
    const int m = 2 * m_pWindow->Unit();
    m_area = SBoundedRect::FromRelative(m, width() - m, m, height() - m, letterbox);
    // A crop stored before the first view update is applied only when the picture rect is set for
    // the first time, never on later resizes.
    const bool fresh = m_frame.PictureRect().IsEmpty();
    m_frame.SetImageRect(m_area);
    if (fresh && m_bPending) m_frame.SetRelativeCropRect(m_pending);
    m_bPending = false;
}

void CCropLabel::SetRelativeCropRect(const Helper::SRangedRectF& relative) {
    // Before the first view update the picture rect is not known yet: kept until then.
    if (m_frame.PictureRect().IsEmpty()) {
        m_pending = relative;
        m_bPending = true;
    } else {
        m_frame.SetRelativeCropRect(relative);
    }
}

// Also drops a pending crop, so a crop stored earlier is not applied after a reset.
void CCropLabel::ResetGeometry() {
    m_frame.Reset();
    m_area = SBoundedRect();
    m_bPending = false;
}

bool CCropLabel::HasPixmap() const { return !pixmap().isNull(); }

void CCropLabel::SetUpShortcuts(CShortcutRegistry* registry) {
    if (!registry) return;
    registry->SetGroup(QStringLiteral("CropWindow"));
    static const char* kActions[] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    // Three variants of four directions give ids 0..11, id = 4 * variant + direction, e.g. variant
    // 2 moveUp gives 10. Auto-repeat is off, so holding a key moves once.
    for (int variant = 0; variant < 3; ++variant)
        for (int a = 0; a < 4; ++a) {
            QShortcut* s = registry->CreateShortcut(this, QString::fromLatin1(kActions[a]), variant);
            if (!s) continue;
            s->setAutoRepeat(false);
            const int id = 4 * variant + a;
            connect(s, &QShortcut::activated, this, [this, id] { OnMoveSelection(id); });
        }
}

void CCropLabel::OnMoveSelection(int id) {
    if (!HasPixmap()) return;
    SyncSettings();
    m_frame.MoveSelection(id);
    // Flags 0: only the view and status follow a keyboard move; the controls are not refreshed.
    emit SigUpdate(0);
}

void CCropLabel::mousePressEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        SyncSettings();
        const QPoint p = event->position().toPoint();
        // Press and release emit 3, which refreshes the controls and takes focus from the ratio
        // fields.
        m_frame.MousePress(p.x(), p.y(), event->button() == Qt::LeftButton);
        emit SigUpdate(3);
    }
    QLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        SyncSettings();
        const QPoint p = event->position().toPoint();
        m_frame.MouseRelease(p.x(), p.y(), event->button() == Qt::LeftButton);
        emit SigUpdate(3);
    }
    QLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        SyncSettings();
        const QPoint p = event->position().toPoint();
        // When the frame reports a change, the image area is cleared, and paintEvent draws no
        // caption until SetImageArea sets it again.
        if (m_frame.MouseDoubleClick(p.x(), p.y())) {
            m_area = SBoundedRect();
            emit SigUpdate(3);
        }
    }
    QLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event) {
    if (HasPixmap()) {
        SyncSettings();
        const QPoint p = event->position().toPoint();
        // Any held button counts as dragging; moves emit 0, so the controls are not rebuilt at
        // every step.
        m_frame.MouseMove(p.x(), p.y(), event->buttons() != Qt::NoButton);
        emit SigUpdate(0);
    }
    QLabel::mouseMoveEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event) {
    if (HasPixmap()) {
        m_frame.MouseLeave();
        emit SigUpdate(3);
    }
    QLabel::leaveEvent(event);
}

// The view layers are drawn at the same margin as the image area, with the colour part limited to
// m_inside.
void CCropLabel::paintEvent(QPaintEvent*) {
    if (!HasPixmap()) return;
    QPainter painter(this);
    const int m = 2 * m_pWindow->Unit();
    // Opaque: drawn over, whatever the style painted.
    m_pWindow->ViewLayers().Paint(painter, QPoint(m, m), m_inside);
    const SCropData& d = m_pWindow->Data();
    // The caption is drawn only in mode 0, into the crop rectangle mapped from relative values to
    // widget pixels.
    if (m_pWindow->Mode() == 0 && !m_area.IsEmpty()) {
        const SBoundedRect r = SBoundedRect::FromRelative(m_area.left, m_area.right, m_area.top, m_area.bottom,
                                                          m_frame.GetRelativeCropRect());
        PaintSubtitle(painter, QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)), d, true);
    }
    // The pen colour is forced fully opaque by setting its alpha byte.
    m_frame.Paint(painter, d, QColor::fromRgb(QRgb(0xFF000000u | uint32_t(MP_UI_GetPenColor(1)))));
}

// --- Top controls -----------------------------------------------------------------------------

CCropTopControls::CCropTopControls(CCropWindow* window) : GUI::CGlobalSectionFrame(window), m_pWindow(window) {
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->addStretch(1);
    m_pReset = IconButton(this, "CropFormatReset", tr("tooltip Crop Window Reset Aspect Ratio"), 22, 22, false);
    connect(m_pReset, &QPushButton::clicked, this, &CCropTopControls::OnAspectReset);
    row->addWidget(m_pReset);
    m_pPresetBox = new QComboBox(this);
    m_pPresetBox->setToolTip(Tip(tr("tooltip Crop Window Aspect Ratio")));
    m_pPresetBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pPresetBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pPresetBox->setMaxVisibleItems(30);
    connect(m_pPresetBox, &QComboBox::currentIndexChanged, this, &CCropTopControls::OnAspectSelected);
    row->addWidget(m_pPresetBox);
    const QString tips[2] = {tr("tooltip Crop Window Aspect Ratio Value A"), tr("tooltip Crop Window Aspect Ratio Value B")};
    for (int i = 0; i < 2; ++i) {
        auto* f = new QDoubleSpinBox(this);
        f->setFixedHeight(22);
        f->setDecimals(2);
        // The minimum 1.0 doubles as the "----" special value that UpdateControls shows for
        // presets without editable values.
        f->setRange(1.0, 999.99);
        // Keyboard tracking makes valueChanged fire on each keystroke, so CorrectValues runs while
        // the user types.
        f->setKeyboardTracking(true);
        f->setContextMenuPolicy(Qt::NoContextMenu);
        f->setStyleSheet("QDoubleSpinBox::up-button { width: 0px; height: 0px; } QDoubleSpinBox::down-button { width: 0px; height: 0px; }");
        f->setToolTip(Tip(tips[i]));
        connect(f, &QDoubleSpinBox::valueChanged, this, [this, i] { OnAspectValueChanged(i); });
        m_pValue[i] = f;
        row->addWidget(f);
        if (i == 0) {
            m_pColon = new QLabel(QStringLiteral(":"), this);
            row->addWidget(m_pColon);
        }
    }
    row->addSpacing(20);
    m_pCentreCrop = IconButton(this, "CropMode_Center", tr("tooltip Crop Window Center Crop"), 26, 26, true);
    connect(m_pCentreCrop, &QPushButton::toggled, this, [this](bool on) {
        m_pWindow->Data().bCenterCrop = on;
        emit SigUpdate(3);
    });
    row->addWidget(m_pCentreCrop);
    row->addSpacing(75);
    m_pHelperGroup = new QButtonGroup(this);
    m_pHelperGroup->setExclusive(true);
    const char* icons[4] = {"CropHelplines_None", "CropHelplines_GoldenerSchnitt", "CropHelplines_Drittel", "CropHelplines_GoldenSpiral"};
    const QString helperTips[4] = {tr("tooltip Crop Window Helplines None"), tr("tooltip Crop Window Helplines GoldenerSchnitt"),
                                   tr("tooltip Crop Window Helplines Drittel"), tr("tooltip Crop Window Helplines GoldenSpiral")};
    for (int i = 0; i < 4; ++i) {
        m_pHelper[i] = IconButton(this, icons[i], helperTips[i], 35, 26, true);
        m_pHelperGroup->addButton(m_pHelper[i], i);
        row->addWidget(m_pHelper[i]);
    }
    connect(m_pHelperGroup, &QButtonGroup::idPressed, this, &CCropTopControls::OnHelperChanged);
    row->addSpacing(20);
    // One handler serves the three flag buttons through a pointer to the bool member it writes.
    auto flag = [this, row](const char* icon, const QString& tip, bool SCropData::*field) {
        QPushButton* b = IconButton(this, icon, tip, 26, 26, true);
        connect(b, &QPushButton::toggled, this, [this, field](bool on) {
            m_pWindow->Data().*field = on;
            emit SigUpdate(3);
        });
        row->addWidget(b);
        return b;
    };
    m_pCentreMarking = flag("CropHelpLines_Center", tr("tooltip Crop Window Center Marking"), &SCropData::bCenterMarking);
    m_pFlipX = flag("CropHelplines_flipX", tr("tooltip Crop Window Helplines GoldenSpiral FlipX"), &SCropData::bHelperFlipX);
    m_pFlipY = flag("CropHelplines_flipY", tr("tooltip Crop Window Helplines GoldenSpiral FlipY"), &SCropData::bHelperFlipY);
    row->addStretch(1);
}

// setChecked does not emit idPressed, so the helper data is left as it is. The list is marked
// unbuilt so the next SetUpAspectRatios rebuilds it.
void CCropTopControls::ResetButtons() {
    m_pHelper[0]->setChecked(true);
    m_bListBuilt = false;
    for (QPushButton* b : {m_pCentreMarking, m_pCentreCrop, m_pFlipX, m_pFlipY}) SetCheckedSilently(b, false);
}

void CCropTopControls::SetUpAspectRatios() {
    // A list built for a usable picture is kept. A list for an unusable one (only the free entry)
    // is rebuilt on every call until the picture becomes usable.
    if (m_bListBuilt) return;
    const bool usable = m_pWindow->Label()->Frame().usable;
    m_pPresetBox->blockSignals(true);
    m_pPresetBox->clear();
    // Parallel vectors: a preset number and its combo row, where rows count separator lines too.
    m_presetNumbers.clear();
    m_listIndices.clear();
    for (const RatioPresets::SItem& item : RatioPresets::BuildList(usable)) {
        if (item.separator) {
            m_pPresetBox->insertSeparator(m_pPresetBox->count());
            continue;
        }
        m_presetNumbers.push_back(item.preset);
        m_listIndices.push_back(m_pPresetBox->count());
        m_pPresetBox->addItem(QIcon(), item.label, item.preset);
    }
    // Moving to -1 with signals blocked and then setting the row with signals on makes
    // OnAspectSelected, and with it SetAspect, run even when the row was already current.
    m_pPresetBox->setCurrentIndex(-1);
    m_pPresetBox->blockSignals(false);
    m_pPresetBox->setCurrentIndex(usable ? 1 : 0);
    m_bListBuilt = usable;
}

void CCropTopControls::SetFromData(const SCropData& d) {
    // Selects the stored preset's row silently; a preset missing from the list leaves the row
    // unchanged.
    if (!m_presetNumbers.empty() && m_presetNumbers.size() == m_listIndices.size()) {
        for (size_t i = 0; i < m_presetNumbers.size(); ++i)
            if (m_presetNumbers[i] == d.AspectRatio.m_eRatio) {
                if (m_listIndices[i] < m_pPresetBox->count()) {
                    const bool old = m_pPresetBox->blockSignals(true);
                    m_pPresetBox->setCurrentIndex(m_listIndices[i]);
                    m_pPresetBox->blockSignals(old);
                }
                break;
            }
    }
    int helper = 0;
    // Exact float comparison against the constants OnHelperChanged stores. Any other combination
    // shows "none".
    if (d.iHelperLines == 1 && d.fHelperRatio == kGoldenRatio) helper = 1;
    else if (d.iHelperLines == 1 && d.fHelperRatio == kThirds) helper = 2;
    else if (d.iHelperLines == 2) helper = 3;
    SetCheckedSilently(m_pHelper[helper], true);
    SetCheckedSilently(m_pCentreMarking, d.bCenterMarking);
    SetCheckedSilently(m_pCentreCrop, d.bCenterCrop);
    SetCheckedSilently(m_pFlipX, d.bHelperFlipX);
    SetCheckedSilently(m_pFlipY, d.bHelperFlipY);
    // Ends with a geometry reset and a full update, so the frame restarts from the restored
    // aspect.
    OnAspectReset();
}

void CCropTopControls::UpdateControls(bool moveFocus) {
    CCropLabel* label = m_pWindow->Label();
    const bool usable = label->Frame().usable;
    m_pPresetBox->setEnabled(usable);
    // Reset is offered only when the crop differs from its start rectangle.
    m_pReset->setEnabled(usable && !label->Frame().CropRect().SameEdges(label->Frame().StartRect()));
    const CAspectRatio& ar = m_pWindow->Data().AspectRatio;
    // Free and picture presets have no values to type; their fields show "----" because 1.0 is the
    // special-value minimum.
    const bool editable = ar.m_eRatio != CAspectRatio::eFree && ar.m_eRatio != CAspectRatio::ePicture;
    for (int i = 0; i < 2; ++i) {
        QDoubleSpinBox* f = m_pValue[i];
        const bool old = f->blockSignals(true);
        f->setAlignment(editable ? Qt::AlignLeft : Qt::AlignCenter);
        f->setSpecialValueText(editable ? QString() : QStringLiteral("----"));
        f->setValue(editable ? (i == 0 ? ar.m_fA : ar.m_fB) : 1.0);
        f->setEnabled(editable);
        f->blockSignals(old);
    }
    m_pColon->setEnabled(editable);
    const bool spiral = m_pWindow->Data().iHelperLines == 2;
    m_pFlipX->setEnabled(spiral);
    m_pFlipY->setEnabled(spiral);
    // Moves focus only if it sits in a ratio field, so typing there is not interrupted by flag 1
    // updates.
    if (moveFocus && usable && (m_pValue[0]->hasFocus() || m_pValue[1]->hasFocus())) m_pPresetBox->setFocus();
}

void CCropTopControls::OnAspectSelected(int index) {
    if (index < 0 || index >= m_pPresetBox->count()) return;
    const QVariant v = m_pPresetBox->itemData(index);
    // Item data that is not an int, as on a separator row, counts as 0.
    const int n = v.typeId() == QMetaType::Int ? v.toInt() : 0;
    if (n < 0 || n >= CAspectRatio::eCount) return;
    m_pWindow->SetAspect(n);
}

void CCropTopControls::OnAspectValueChanged(int field) {
    const CCropFrame& frame = m_pWindow->Label()->Frame();
    float a = float(m_pValue[0]->value()), b = float(m_pValue[1]->value());
    // CorrectValues moves the other value so a / b stays within the frame's limits, and it fails
    // without changing anything for a bad limit.
    if (!RatioPresets::CorrectValues(field, frame.MinAspect(), frame.MaxAspect(), &a, &b)) return;
    // The combo row is switched silently, so OnAspectSelected does not overwrite the typed values
    // with a preset.
    if (m_pPresetBox->currentIndex() != CAspectRatio::eUser) {
        const bool old = m_pPresetBox->blockSignals(true);
        m_pPresetBox->setCurrentIndex(CAspectRatio::eUser);
        m_pPresetBox->blockSignals(old);
    }
    // SetAspect updates with flag 1 only, which writes the corrected values back to the fields
    // without moving focus.
    m_pWindow->SetAspect(a, b);
}

void CCropTopControls::OnAspectReset() {
    m_pWindow->Label()->ResetGeometry();
    emit SigUpdate(3);
}

void CCropTopControls::OnHelperChanged(int id) {
    SCropData& d = m_pWindow->Data();
    switch (id) {
    case 1: d.iHelperLines = 1; d.fHelperRatio = kGoldenRatio; break;
    case 2: d.iHelperLines = 1; d.fHelperRatio = kThirds; break;
    case 3: d.iHelperLines = 2; d.fHelperRatio = kGoldenRatio; break;
    // Id 0 (none) and any other id turn the helper lines off.
    default: d.iHelperLines = 0; d.fHelperRatio = -1.0f; break;
    }
    emit SigUpdate(3);
}

// --- Caption row ------------------------------------------------------------------------------

CCropSubtitleControls::CCropSubtitleControls(CCropWindow* window) : QWidget(window), m_pWindow(window) {
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    auto* title = new QLabel(tr("Texteingabe"), this);
    title->setFixedWidth(90);
    row->addWidget(title, 0, Qt::AlignLeft);
    m_pText = new QLineEdit(this);
    m_pText->setClearButtonEnabled(true);
    // Half the window's width at construction, but at least 100 pixels.
    m_pText->setFixedSize(std::max(100, window->width() / 2), 26);
    m_pText->setMaxLength(1000);
    m_pText->setToolTip(Tip(tr("tooltip Crop Window SubTitle")));
    // Each keystroke is written to the data and redrawn at once.
    connect(m_pText, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_pWindow->Data().strText = text;
        emit SigUpdate(3);
    });
    row->addWidget(m_pText);
    row->addStretch(1);
    m_pBackground = IconButton(this, "CropTextBackground", tr("tooltip Crop Window Background"), 26, 26, true);
    connect(m_pBackground, &QPushButton::toggled, this, [this](bool on) {
        m_pWindow->Data().bSubtitleBackground = on;
        emit SigUpdate(3);
    });
    row->addWidget(m_pBackground, 0, Qt::AlignRight);
    row->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum));
    auto* sizes = new QButtonGroup(this);
    const char* sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    const QString sizeTips[3] = {tr("tooltip Crop Window Font Small"), tr("tooltip Crop Window Font Normal"), tr("tooltip Crop Window Font Large")};
    for (int i = 0; i < 3; ++i) {
        m_pSize[i] = IconButton(this, sizeIcons[i], sizeTips[i], 26, 26, true);
        sizes->addButton(m_pSize[i], i);
        row->addWidget(m_pSize[i]);
    }
    connect(sizes, &QButtonGroup::idPressed, this, [this](int id) {
        // Ids outside 0..2 leave the size as it was but still update.
        if (id >= 0 && id <= 2) m_pWindow->Data().iSubtitleSize = id;
        emit SigUpdate(3);
    });
    row->addSpacerItem(new QSpacerItem(50, 1, QSizePolicy::Maximum));
    auto* positions = new QButtonGroup(this);
    m_pPosition[0] = IconButton(this, "CropTextBottom", tr("tooltip Crop Window Position Bottom"), 26, 26, true);
    m_pPosition[1] = IconButton(this, "CropTextTop", tr("tooltip Crop Window Position Top"), 26, 26, true);
    for (int i = 0; i < 2; ++i) {
        positions->addButton(m_pPosition[i], i);
        row->addWidget(m_pPosition[i]);
    }
    connect(positions, &QButtonGroup::idPressed, this, [this](int id) {
        // Id 0 is bottom and 1 is top.
        if (id == 0 || id == 1) m_pWindow->Data().bSubtitleBottom = id == 0;
        emit SigUpdate(3);
    });
}

// Runs after the caller reset the data, so SetFromData restores the reset caption settings.
void CCropSubtitleControls::Reset() {
    const bool old = m_pText->blockSignals(true);
    m_pText->clear();
    m_pText->blockSignals(old);
    SetFromData(m_pWindow->Data());
}

void CCropSubtitleControls::SetFromData(const SCropData& d) {
    const bool old = m_pText->blockSignals(true);
    m_pText->setText(d.strText);
    m_pText->blockSignals(old);
    SetCheckedSilently(m_pBackground, d.bSubtitleBackground);
    SetCheckedSilently(m_pPosition[d.bSubtitleBottom ? 0 : 1], true);
    // A size outside 0..2 leaves the size buttons as they were.
    if (d.iSubtitleSize >= 0 && d.iSubtitleSize <= 2) SetCheckedSilently(m_pSize[d.iSubtitleSize], true);
}

// --- Bottom row -------------------------------------------------------------------------------

CCropBottomControls::CCropBottomControls(CCropWindow* window) : GUI::CGlobalSectionFrame(window) {
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    const CStyle style;
    auto* row = new QHBoxLayout(this);
    row->addSpacing(6);
    m_pReset = WideButton(this, tr("Reset"), tr("tooltip Crop Window Reset"));
    connect(m_pReset, &QPushButton::clicked, window, &CCropWindow::OnResetClicked);
    row->addWidget(m_pReset, 1, Qt::AlignLeft);
    m_pScaleAndSave = WideButton(this, tr("Skalieren und Speichern"), tr("tooltip Crop Window Skalieren und Speichern"));
    style.SetGreenButtonStyle(m_pScaleAndSave);
    // Hidden until UpdateControls shows it for mode 0.
    m_pScaleAndSave->hide();
    connect(m_pScaleAndSave, &QPushButton::clicked, window, &CCropWindow::OnScaleAndSave);
    row->addWidget(m_pScaleAndSave, 0, Qt::AlignRight);
    row->addSpacing(76);
    // Each capsule holds two buttons, one per mode: 0 save or cancel, 1 take or cancel for the
    // exposure series. ShowModeButtons picks which one is visible.
    m_pAccept = new GUI::CPushButtonHideCapsule(this);
    m_pCancel = new GUI::CPushButtonHideCapsule(this);
    QPushButton* save = WideButton(this, tr("Speichern"), tr("tooltip Crop Window Speichern"));
    QPushButton* take = WideButton(this, tr("Übernehmen"), tr("tooltip Crop Window Exposure Series Übernehmen"));
    QPushButton* cancel0 = WideButton(this, tr("Abbrechen"), tr("tooltip Crop Window Abbrechen"));
    QPushButton* cancel1 = WideButton(this, tr("Abbrechen"), tr("tooltip Crop Window Exposure Series Abbrechen"));
    for (QPushButton* b : {save, take}) {
        style.SetGreenButtonStyle(b);
        m_pAccept->AddWidget(b);
        connect(b, &QPushButton::clicked, window, &CCropWindow::OnAccept);
    }
    for (QPushButton* b : {cancel0, cancel1}) {
        style.SetRedButtonStyle(b);
        m_pCancel->AddWidget(b);
        connect(b, &QPushButton::clicked, window, &CCropWindow::OnReject);
    }
    row->addWidget(m_pAccept, 0, Qt::AlignRight);
    row->addWidget(m_pCancel, 0, Qt::AlignRight);
    row->addSpacing(6);
}

void CCropBottomControls::ShowModeButtons(int mode) {
    // Only modes 0 and 1 have buttons; other modes keep the current ones.
    if (mode != 0 && mode != 1) return;
    m_pAccept->ShowWidget(mode);
    m_pCancel->ShowWidget(mode);
}

void CCropBottomControls::UpdateControls(int mode, bool cropChanged) {
    if (mode == 0) {
        m_pAccept->Widget(0)->setEnabled(true);
        m_pScaleAndSave->show();
    } else if (mode == 1) {
        // In mode 1, take is possible only after the crop changed.
        m_pAccept->Widget(1)->setEnabled(cropChanged);
        m_pScaleAndSave->hide();
    }
}

// --- Scale-and-save dialog --------------------------------------------------------------------

CScaleAndSaveWindow::CScaleAndSaveWindow(CCropWindow* window)
    : GUI::CDialog(window->parentWidget()), m_pWindow(window), m_model(&window->Data()) {
    setObjectName(QStringLiteral("scale_save_window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Skalieren und Speichern"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addSpacing(5);
    const QString headStyle = QStringLiteral("font-size: 12px; font-weight: bold");
    auto* head1 = new QLabel(tr("Crop Window Scale Parameter Headline"), this);
    head1->setStyleSheet(headStyle);
    column->addWidget(head1, 1, Qt::AlignLeft);
    m_pPresetBox = new QComboBox(this);
    m_pPresetBox->setToolTip(Tip(tr("tooltip Crop Window Scale Presets")));
    m_pPresetBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pPresetBox->setMaxVisibleItems(30);
    m_pPresetBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    column->addWidget(m_pPresetBox);
    column->addSpacing(15);
    auto* head2 = new QLabel(tr("Crop Window Scale User Parameter Headline"), this);
    head2->setStyleSheet(headStyle);
    column->addWidget(head2, 1, Qt::AlignLeft);
    auto* row = new QHBoxLayout;
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setSpacing(2);
    row->addWidget(new QLabel(tr("Skalierung:"), this), 1, Qt::AlignLeft);
    row->addSpacing(15);
    auto box = [this](int lo, const QString& tip) {
        auto* s = new QSpinBox(this);
        // A low bound of 1 makes the percent box (1..100); the side boxes get 32..999999.
        s->setRange(lo, lo == 1 ? 100 : 999999);
        s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        s->setToolTip(Tip(tip));
        return s;
    };
    m_pPercent = box(1, tr("tooltip Crop Window Scale Percent Value"));
    row->addWidget(m_pPercent, 0, Qt::AlignLeft);
    row->addWidget(new QLabel(QStringLiteral("%"), this), 0, Qt::AlignLeft);
    row->addSpacing(50);
    row->addWidget(new QLabel(tr("Auflösung:"), this), 0, Qt::AlignRight);
    row->addSpacing(10);
    m_pWidth = box(32, tr("tooltip Crop Window Scale Width Value"));
    m_pHeight = box(32, tr("tooltip Crop Window Scale Height Value"));
    row->addWidget(m_pWidth, 0, Qt::AlignRight);
    row->addWidget(new QLabel(QStringLiteral("x"), this), 0, Qt::AlignRight);
    row->addWidget(m_pHeight, 0, Qt::AlignRight);
    column->addLayout(row);
    column->addSpacing(15);
    AddSeparatorLine(this, column);
    column->addSpacing(5);
    auto* buttons = new QHBoxLayout;
    m_pSave = WideButton(this, tr("Speichern"), tr("tooltip Crop Window Scale Speichern"));
    m_pBack = WideButton(this, tr("Zurück"), tr("tooltip Crop Window Scale Abbrechen"));
    CStyle().SetGreenButtonStyle(m_pSave);
    CStyle().SetRedButtonStyle(m_pBack);
    buttons->addWidget(m_pSave, 1, Qt::AlignLeft);
    buttons->addWidget(m_pBack, 1, Qt::AlignRight);
    column->addLayout(buttons);
    connect(m_pSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pBack, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pPresetBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= m_pPresetBox->count()) return;
        // The model counts entries without the separator lines.
        int entry = -1;
        for (int i = 0; i <= index; ++i)
            if (!m_pPresetBox->itemData(i).isNull()) ++entry;
        if (m_pPresetBox->itemData(index).isNull()) return;
        m_model.SelectIndex(entry);
        SCropData& d = m_pWindow->Data();
        if (d.iScalePreset == entry) d.iScalePreset = index;
        UpdateControls();
    });
    // Typed values apply only when editing finishes; focus then moves to Save.
    connect(m_pPercent, &QSpinBox::editingFinished, this, [this] {
        m_model.TypePercent(m_pPercent->value());
        UpdateControls();
        FocusSaveButton();
    });
    connect(m_pWidth, &QSpinBox::editingFinished, this, [this] {
        m_model.TypeWidth(m_pWidth->value());
        UpdateControls();
        FocusSaveButton();
    });
    connect(m_pHeight, &QSpinBox::editingFinished, this, [this] {
        m_model.TypeHeight(m_pHeight->value());
        UpdateControls();
        FocusSaveButton();
    });
}

void CScaleAndSaveWindow::SetSourceSize(int width, int height) {
    // The box is refilled only when the model rebuilt its list, so an unchanged size keeps the
    // selected row.
    if (m_model.SetSourceSize(width, height)) FillPresetBox();
}

void CScaleAndSaveWindow::FillPresetBox() {
    // Signals are blocked so that filling the box does not select entries in the model.
    const bool old = m_pPresetBox->blockSignals(true);
    m_pPresetBox->clear();
    for (const CScaleModel::SEntry& e : m_model.List()) {
        if (e.separatorBefore) m_pPresetBox->insertSeparator(m_pPresetBox->count());
        const char* key = "";
        for (const auto& p : CScaleModel::Presets())
            if (p.value == e.value) key = p.key;
        // The label is the translated key found by value; a value without a key would give an
        // empty key.
        m_pPresetBox->addItem(tr(key), e.value);
    }
    m_pPresetBox->blockSignals(old);
}

void CScaleAndSaveWindow::UpdateControls() {
    const SCropData& d = m_pWindow->Data();
    for (QSpinBox* s : {m_pPercent, m_pWidth, m_pHeight}) s->blockSignals(true);
    // Percent is the factor rounded, e.g. 0.289 shows as 29.
    m_pPercent->setValue(Helper::RoundToInt(d.fScaleFactor * 100.0f));
    m_pWidth->setValue(d.iTargetWidth);
    m_pHeight->setValue(d.iTargetHeight);
    for (QSpinBox* s : {m_pPercent, m_pWidth, m_pHeight}) s->blockSignals(false);
    // A negative preset (None chosen) leaves the row as it is. Typed values store 1, and row 1 is
    // always the User entry because no separator can stand before it.
    if (d.iScalePreset >= 0) {
        const bool old = m_pPresetBox->blockSignals(true);
        m_pPresetBox->setCurrentIndex(d.iScalePreset);
        m_pPresetBox->blockSignals(old);
    }
}

// Moving focus ends editing in a spin box, whose editingFinished would run the typed-value handler
// again; signals are blocked around the move to prevent that.
void CScaleAndSaveWindow::FocusSaveButton() {
    for (QWidget* w : std::initializer_list<QWidget*>{m_pPercent, m_pWidth, m_pHeight, m_pPresetBox}) w->blockSignals(true);
    m_pSave->setFocus(Qt::OtherFocusReason);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pPercent, m_pWidth, m_pHeight, m_pPresetBox}) w->blockSignals(false);
}

void CScaleAndSaveWindow::showEvent(QShowEvent* event) {
    UpdateControls();
    FocusSaveButton();
    GUI::CDialog::showEvent(event);
}

// --- Window -----------------------------------------------------------------------------------

int CCropWindow::UnitForScreenWidth(int width) {
    // 3 pixels per 1440 screen pixels, at least 3: 1920 gives 4 and 2560 gives 5.
    return std::max(3, Helper::RoundToInt(float(width) / 1440.0f * 3.0f));
}

CCropWindow::CCropWindow(QWidget* parent, const QSize& screen, FPicture picture)
    : GUI::CDialog(parent), m_picture(std::move(picture)) {
    setObjectName(QStringLiteral("crop_window"));
    m_iUnit = UnitForScreenWidth(screen.width());
    // The window takes 80 percent of the screen on each side.
    setFixedSize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLabel = new CCropLabel(this);
    m_pTop = new CCropTopControls(this);
    column->addWidget(m_pTop);
    auto* inner = new QVBoxLayout;
    inner->setSpacing(2);
    inner->addWidget(m_pLabel, 1);
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(0, 0, 0, 8);
    m_pStatus = new QLabel(QStringLiteral("___EMPTY___"), this);
    m_pStatus->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatus->setToolTip(Tip(tr("tooltip Crop Window Image Crop Size")));
    m_pStatus->setStyleSheet(CStyle().ReplaceStylePlaceholders(
        "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; padding: 2px; border-color: #STYLE_BORDERCOLOR; }"));
    m_pStatus->setFixedWidth(300);
    m_pStatus->setAlignment(Qt::AlignCenter);
    statusRow->addStretch(1);
    statusRow->addWidget(m_pStatus);
    statusRow->addStretch(1);
    inner->addLayout(statusRow);
    m_pSeparator = AddSeparatorLine(this, inner);
    column->addLayout(inner, 1);
    m_pCaption = new CCropSubtitleControls(this);
    column->addWidget(m_pCaption);
    m_pBottom = new CCropBottomControls(this);
    column->addWidget(m_pBottom);
    m_pScale = new CScaleAndSaveWindow(this);
    connect(m_pTop, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
    connect(m_pLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    connect(m_pCaption, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    // Runs last because it uses the label, rows and scale dialog. Creation mode skips querying the
    // picture.
    Reset(true, true);
}

CCropWindow::~CCropWindow() {
    qApp->removeEventFilter(this);
    // The scale dialog is deleted here only when it has no parent to delete it, which happens when
    // the crop window itself had none.
    if (m_pScale && !m_pScale->parent()) delete m_pScale;
}

SCropResult CCropWindow::Show(int mode) {
    SCropResult result;
    m_iMode = mode;
    setWindowTitle(mode == 0 ? tr("Crop Window Title")
                   : mode == 1 ? tr("Crop Window Exposure Series Title")
                               : QStringLiteral("___UNKNOWN___"));
    m_pBottom->ShowModeButtons(mode);
    m_pCaption->setVisible(mode == 0);
    m_pSeparator->setVisible(mode == 0);
    // The application-wide filter swallows Return and Enter only while the dialog runs.
    qApp->installEventFilter(this);
    const EReturnValue r = GUI::CDialog::Show();
    if (!m_pLabel->ImageArea().IsEmpty()) {
        // The crop as it was left, kept for the next show. An unchanged crop (the whole
        // picture, or a double click back to it) is no crop.
        m_data.bCropUsed = m_pLabel->IsCropChanged();
        m_data.CropRect = m_pLabel->Frame().GetRelativeCropRect();
    }
    if (r == eACCEPTED) {
        result.m_bRejected = false;
        result.m_Data = GetResultData(m_data);
    }
    qApp->removeEventFilter(this);
    return result;
}

// resetData clears the record and every part. Outside creation, the method also reads the picture,
// sets its aspect and usability, and builds the preset list.
void CCropWindow::Reset(bool resetData, bool creation) {
    if (resetData) {
        m_data.Reset();
        m_pLabel->ResetGeometry();
        m_pCaption->Reset();
        m_pTop->ResetButtons();
        m_pScale->Reset();
    }
    if (!creation) {
        const SCropPicture pic = m_picture ? m_picture() : SCropPicture();
        const int w = pic.pixels ? pic.width : 0, h = pic.pixels ? pic.height : 0;
        CAspectRatio& ar = m_data.AspectRatio;
        if (w <= 0 || h <= 0) {
            ar.m_fPictureA = ar.m_fPictureB = 1.0f;
        } else if (float(w) / float(h) >= 1.0f) {
            ar.m_fPictureA = float(w) / float(h);
            ar.m_fPictureB = 1.0f;
        } else {
            ar.m_fPictureA = 1.0f;
            ar.m_fPictureB = float(h) / float(w);
        }
        // Both sides must reach 24 units plus 8 pixels, e.g. 104 pixels with unit 4.
        const int least = 24 * m_iUnit + 8;
        m_pLabel->Frame().usable = w >= least && h >= least;
        m_pTop->SetUpAspectRatios();
    }
}

void CCropWindow::SetAspect(int preset) {
    m_data.AspectRatio.SetRatio(CAspectRatio::ERatios(preset));
    // Preset 0 stores -1, meaning no fixed ratio.
    m_data.fAspectRatio = preset != 0 ? m_data.AspectRatio.EffectiveRatio() : -1.0f;
    m_pLabel->ResetGeometry();
    OnUpdate(3);
}

void CCropWindow::SetAspect(float a, float b) {
    // Typed values make the preset the user-defined one, so the next show keeps A : B.
    m_data.AspectRatio.SetValues(a, b, CAspectRatio::eUser);
    m_data.fAspectRatio = m_data.AspectRatio.EffectiveRatio();
    m_pLabel->ResetGeometry();
    OnUpdate(1);
}

// Crop and helper fields are always copied. Caption and scale fields are copied only in mode 0, so
// a mode 1 result keeps their defaults.
SCropData CCropWindow::GetResultData(const SCropData& s) const {
    SCropData d;
    d.bCropUsed = s.bCropUsed;
    d.CropRect = s.CropRect;
    d.fAspectRatio = s.fAspectRatio;
    d.fHelperRatio = s.fHelperRatio;
    d.bCenterMarking = s.bCenterMarking;
    d.bCenterCrop = s.bCenterCrop;
    d.bHelperFlipX = s.bHelperFlipX;
    d.bHelperFlipY = s.bHelperFlipY;
    d.iHelperLines = s.iHelperLines;
    d.AspectRatio = s.AspectRatio;
    if (m_iMode == 0) {
        d.bSubtitleBottom = s.bSubtitleBottom;
        d.bSubtitleBackground = s.bSubtitleBackground;
        d.bScaleUsed = s.bScaleUsed;
        d.iSourceWidth = s.iSourceWidth;
        d.iSourceHeight = s.iSourceHeight;
        d.iTargetWidth = s.iTargetWidth;
        d.iTargetHeight = s.iTargetHeight;
        d.iSubtitleSize = s.iSubtitleSize;
        d.strText = s.strText;
        d.strFontFamily = s.strFontFamily;
    }
    return d;
}

void CCropWindow::SetUpShortcuts(CShortcutRegistry* registry) {
    if (m_pLabel) m_pLabel->SetUpShortcuts(registry);
}

void CCropWindow::CloseWindows() {
    if (m_pScale) m_pScale->CloseControlled();
    CloseControlled();
}

void CCropWindow::OnUpdate(quint32 flags) {
    if (isVisible()) {
        const SCropPicture pic = m_picture ? m_picture() : SCropPicture();
        // The view gets the label size minus the 2-unit margin on each side.
        const int vw = m_pLabel->width() - 4 * m_iUnit, vh = m_pLabel->height() - 4 * m_iUnit;
        // The picture's view is drawn once per picture and view size; a drag step only moves the
        // line between its colour and grey layers and repaints the label.
        const bool hadView = !m_layers.IsEmpty();
        const qint64 before = m_layers.Colour().cacheKey();
        // Layer update returning true means there is something new to lay out. The letterbox,
        // handles and inside rectangle are recomputed only then.
        if (pic.pixels && vw > 0 && vh > 0 && m_layers.Update(pic.pixels, pic.width, pic.height, vw, vh)) {
            float l = 0, t = 0, r = 0, b = 0;
            MP_UI_CalcLetterbox(vw, vh, pic.width, pic.height, &l, &t, &r, &b);
            Helper::SRangedRectF letterbox(0, 1, 0, 1);
            letterbox.SetRect(l, t, r, b);
            m_pLabel->SetImageArea(letterbox);
            m_pLabel->Frame().UpdateHandles();
            const Helper::SRangedRectF c = m_pLabel->Frame().GetRelativeCropRect();
            m_pLabel->SetInside(m_layers.Inside(c.Left(), c.Top(), c.Right(), c.Bottom()));
            // A new pixmap is set only for the first view or when the colour image changed,
            // detected by its cache key.
            if (!hadView || m_layers.Colour().cacheKey() != before) m_pLabel->setPixmap(QPixmap::fromImage(m_layers.Colour()));
            m_pLabel->update();
        }
    }
    // Bit 1 refreshes both control rows; bit 2 also lets the top row move focus. The status is
    // updated for every flag.
    if (flags & 1) {
        m_pTop->UpdateControls((flags & 2) != 0);
        m_pBottom->UpdateControls(m_iMode, m_pLabel->IsCropChanged());
    }
    UpdateStatus();
}

void CCropWindow::UpdateStatus() {
    const CCropFrame& frame = m_pLabel->Frame();
    if (m_pLabel->ImageArea().IsEmpty()) return;
    // A crop that left its start rectangle but does not count as changed leaves the previous
    // status as it is.
    if (!frame.CropRect().SameEdges(frame.StartRect()) && !m_pLabel->IsCropChanged()) return;
    SCropData copy = GetResultData(m_data);
    copy.bCropUsed = true;
    copy.CropRect = frame.GetRelativeCropRect();
    const SCropPicture pic = m_picture ? m_picture() : SCropPicture();
    // The full picture size is preferred, so the status and scale source are in original pixels
    // rather than preview pixels.
    const int fw = pic.fullWidth > 0 ? pic.fullWidth : pic.width;
    const int fh = pic.fullHeight > 0 ? pic.fullHeight : pic.height;
    const SCropPixels px = CalcCropRect(copy, fw, fh);
    m_pStatus->setText(tr("%1 x %2  Pixel").arg(px.Width()).arg(px.Height()));
    // The crop's pixel size becomes the scale source; an unchanged size keeps the scale choice.
    m_pScale->SetSourceSize(px.Width(), px.Height());
}

void CCropWindow::OnResetClicked() {
    Reset(true, false);
    OnUpdate(3);
}

void CCropWindow::OnScaleAndSave() {
    // The crop window is disabled while the scale dialog runs. Accepting the scale dialog also
    // accepts the crop window, so Show returns the scale fields.
    setEnabled(false);
    const EReturnValue r = m_pScale->Show();
    setEnabled(true);
    if (r == eACCEPTED) accept();
}

bool CCropWindow::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true consumes Return and Enter everywhere in the application, so they cannot
        // close the dialog through a default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return GUI::CDialog::eventFilter(object, event);
}

void CCropWindow::showEvent(QShowEvent* event) {
    setFocus();
    // The order matters: picture aspect and usability first, then the stored controls, the pending
    // crop and the caption. The view update runs after the base showEvent, because OnUpdate draws
    // nothing while the window is hidden.
    Reset(false, false);
    m_pTop->SetFromData(m_data);
    if (m_data.bCropUsed) m_pLabel->SetRelativeCropRect(m_data.CropRect);
    if (m_iMode == 0) m_pCaption->SetFromData(m_data);
    m_pTop->SetUpAspectRatios();
    GUI::CDialog::showEvent(event);
    OnUpdate(3);
}

void CCropWindow::hideEvent(QHideEvent* event) {
    // The view pixmap and layers are released while hidden. OnUpdate rebuilds them on the next
    // show, since hadView is then false.
    m_pLabel->setPixmap(QPixmap());
    m_layers.Clear();
    GUI::CDialog::hideEvent(event);
}
