/*
 * Builds the central preview panel: a drag-scrolled picture above a status line, plus mode, zoom
 * and geometry controls placed in the given tool bar. Mode, refresh, crop and geometry buttons go
 * to the host as EPreviewCommand values through Command. Zoom controls instead change the slider
 * value and call resizeLabel, which sizes the label from the stored pixmap size and zoom and sets
 * the scroll ranges itself. m_iPixmapWidth and m_iPixmapHeight are shared by the zoom and fit
 * paths; -1 marks that no picture is shown. Pointer moves over the label fill the status line and
 * move the radar.
 */
#include "views/PreviewWidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSizePolicy>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/LanguageManager.h"
#include "app/Style.h"
#include "app/widgets/Common.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "views/PreviewLabel.h"
#include "views/ViewMath.h"

namespace {
// Set by the constructor and cleared by the destructor only while it still points to that object,
// so Instance returns the most recently constructed preview, or null.
ZyrImagePreview* g_pImagePreview = nullptr;

// Used at both ends of the tool bar; the two expanding spacers share the free width, so the
// controls between them are centred.
QWidget* TransparentSpacer(QWidget* parent) {
    auto* spacer = new QWidget(parent);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return spacer;
}
// A style sheet is parsed and the widget polished again on every setStyleSheet, even with the
// same text: the status line, written on every mouse move, sets its sheets only when they change.
void SetStyleSheetOnChange(QWidget* widget, const QString& sheet) {
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}
}  // namespace

// Null before the first preview is built and after it is destroyed.
ZyrImagePreview* ZyrImagePreview::Instance() { return g_pImagePreview; }

// The tooltip arrives as untranslated source text and is translated here with tr. The QT_TR_NOOP
// marks at the call sites only register the strings for extraction.
QPushButton* ZyrImagePreview::MakeButton(const QString& icon, const char* tooltip, bool checkable) {
    auto* button = new QPushButton(this);
    button->setFixedSize(40, 40);
    button->setIconSize(QSize(32, 32));
    button->setIcon(Icon(icon));
    button->setCheckable(checkable);
    button->setToolTip(GUI::ToolTipHtml(tr(tooltip)));
    return button;
}

// host may be null: Command, Icon, MoveRadar, updateStatusBar and OnSwapImage all check it.
// toolBar may also be null: the buttons are still made and connected, but they sit in no tool bar,
// and the stored tool bar actions stay null.
ZyrImagePreview::ZyrImagePreview(IPreviewHost* host, QToolBar* toolBar, QWidget* parent)
    : QWidget(parent), m_pHost(host) {
    g_pImagePreview = this;

    // The picture above the status line.
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new _QScrollArea(this);
    row->addWidget(m_pScrollArea);
    // Stretch factor 1 gives the scroll area all spare height; the status line keeps its natural
    // height.
    layout->addLayout(row, 1);
    auto* status = new QWidget(this);
    layout->addWidget(status);

    // The tool bar's controls, in their order.
    m_pPreviewModeButton = MakeButton(QStringLiteral("PreviewMode"), QT_TR_NOOP("Vorschaumodus an/aus"), true);
    m_pRealTimeButton = MakeButton(QStringLiteral("RealtimeMode"), QT_TR_NOOP("Echtzeitberechnung an/aus"), true);
    m_pRefreshButton = MakeButton(QStringLiteral("RealtimeModeRefresh"), QT_TR_NOOP("neu berechnen"), false);
    m_pActualSizeButton = MakeButton(QStringLiteral("Zoom1to1"), QT_TR_NOOP("Originalgröße"), false);
    m_pZoomSlider = new ZyrSlider(this, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"),
                                  ViewMath::kZoomMin, ViewMath::kZoomMax, 1, 1, true, QString(), false);
    m_pZoomSlider->setFixedWidth(220);
    m_pZoomSlider->setDoublePressReset(false);
    m_pZoomSlider->setDefaultValue(ViewMath::kZoomDefault);
    m_pZoomSlider->setValueSilent(ViewMath::kZoomDefault);
    m_pFitButton = MakeButton(QStringLiteral("ZoomFit2Screen"), QT_TR_NOOP("passende Größe"), true);
    m_pAdditionalButton = MakeButton(QStringLiteral("Geometrie"), QT_TR_NOOP("Zusatzfunktionen ein-/ausblenden"), true);
    // Shown in the tool bar only while the geometry buttons are hidden, filling part of the space
    // they leave; additionalButtonToggled switches it.
    m_pGeometrySpacer = new QWidget(this);
    m_pGeometrySpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pGeometrySpacer->setFixedWidth(200);
    QPushButton* crop = MakeButton(QStringLiteral("ImageCrop"), QT_TR_NOOP("Belichtungsreihe zuschneiden"), false);
    m_pMirrorButton = MakeButton(QStringLiteral("Mirror"), QT_TR_NOOP("horizontal spiegeln COLOR SILVER"), false);
    m_pFlipButton = MakeButton(QStringLiteral("Flip"), QT_TR_NOOP("vertikal spiegeln COLOR SILVER"), false);
    m_pRotateLeftButton = MakeButton(QStringLiteral("RotateLeft"), QT_TR_NOOP("90 Grad nach links drehen COLOR SILVER"), false);
    m_pRotateRightButton = MakeButton(QStringLiteral("RotateRight"), QT_TR_NOOP("90 Grad nach rechts drehen COLOR SILVER"), false);

    // Collects the actions of crop and the four mirror/rotate buttons. Each is bound to the
    // additional button's toggled signal. The separator between them is not collected, so it stays
    // visible.
    QList<QAction*> geometryActions;
    if (toolBar) {
        toolBar->addWidget(TransparentSpacer(toolBar));
        // The action is kept because a widget in a tool bar is shown and hidden through its
        // action; HidePreviewModeButton and ResetModeButtons use it.
        m_pPreviewModeAction = toolBar->addWidget(m_pPreviewModeButton);
        toolBar->addWidget(m_pRealTimeButton);
        toolBar->addWidget(m_pRefreshButton);
        toolBar->addSeparator();
        toolBar->addSeparator();
        toolBar->addWidget(m_pActualSizeButton);
        toolBar->addWidget(m_pZoomSlider);
        toolBar->addWidget(m_pFitButton);
        toolBar->addSeparator();
        toolBar->addWidget(m_pAdditionalButton);
        m_pGeometrySpacerAction = toolBar->addWidget(m_pGeometrySpacer);
        geometryActions << toolBar->addWidget(crop);
        toolBar->addSeparator();
        for (QPushButton* b : {m_pMirrorButton, m_pFlipButton, m_pRotateLeftButton, m_pRotateRightButton})
            geometryActions << toolBar->addWidget(b);
        toolBar->addWidget(TransparentSpacer(toolBar));
    }

    // Initial checked states come from the manager's mode flags. Each setChecked runs before its
    // button's toggled connection exists, so the starting states send no commands to the host.
    CLanguageManager* modes = CLanguageManager::instance();
    m_pPreviewModeButton->setChecked(modes->m_bPreviewMode);
    // The host gets the command first. previewModeToggled may then check the real-time button,
    // whose own toggled handler sends eRealTime and disables refresh.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, [this](bool on) {
        Command(EPreviewCommand::ePreviewMode, on);
        previewModeToggled(on);
    });
    m_pRealTimeButton->setChecked(modes->m_bRealTimeMode);
    connect(m_pRealTimeButton, &QPushButton::toggled, this, [this](bool on) {
        Command(EPreviewCommand::eRealTime, on);
        realTimeModeToggled(on);
    });
    // Manual refresh is offered only when results are not recalculated in real time.
    m_pRefreshButton->setEnabled(!modes->m_bRealTimeMode);
    connect(m_pRefreshButton, &QPushButton::clicked, this, [this] { Command(EPreviewCommand::eRefresh); });
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &ZyrImagePreview::actualSizeClicked);
    connect(m_pZoomSlider, &ZyrSlider::valueUpdated, this, &ZyrImagePreview::sliderValueUpdated);
    connect(m_pFitButton, &QPushButton::clicked, this, &ZyrImagePreview::fitToScreenClicked);
    // Checked before its connections exist, so that the unchecking at the end of the constructor
    // is a real change. That change emits toggled and hides the geometry actions.
    m_pAdditionalButton->setChecked(true);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &ZyrImagePreview::additionalButtonToggled);
    for (QAction* action : geometryActions)
        connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);
    connect(crop, &QPushButton::clicked, this, [this] { Command(EPreviewCommand::eCrop); });
    connect(m_pMirrorButton, &QPushButton::clicked, this, &ZyrImagePreview::updateMirror);
    connect(m_pFlipButton, &QPushButton::clicked, this, &ZyrImagePreview::updateFlip);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &ZyrImagePreview::updateRotateLeft);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &ZyrImagePreview::updateRotateRight);

    // The scroll area shows no scroll bars: the view moves by dragging.
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    // The hand cursor hints that the view is moved by dragging, since no scroll bars are shown.
    m_pScrollArea->setCursor(Qt::OpenHandCursor);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &ZyrImagePreview::cursorDrag);
    // Every resize of the area arrives here, but fitToScreenResize refits only while the fit
    // button is checked.
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &ZyrImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &ZyrImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::drawQuit, this, [this] { Command(EPreviewCommand::eDrawQuit); });
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &ZyrImagePreview::OnSwapImage);

    // setWidget reparents the label to the area's viewport. Scaled contents make the pixmap
    // stretch to whatever size resizeLabel gives the label; that size is how zooming works.
    m_pLabel = new _QPreviewLabel(m_pScrollArea);
    m_pLabel->setScaledContents(true);
    m_pScrollArea->setWidget(m_pLabel);
    connect(m_pLabel, &_QPreviewLabel::wheelZoom, this, &ZyrImagePreview::wheelZoom);
    connect(m_pLabel, &_QPreviewLabel::moveSignal, this, &ZyrImagePreview::updateStatusBar);
    connect(m_pLabel, &_QPreviewLabel::leaveSignal, this, &ZyrImagePreview::clearStatusBar);

    // The status line: file and camera at the left, position and colour at the right.
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QHBoxLayout();
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* gap = new QLabel(status);
    gap->setFixedWidth(4);
    m_pInfoLabel = new QLabel(status);
    m_pCameraLabel = new QLabel(status);
    left->addWidget(gap);
    for (QLabel* l : {m_pInfoLabel, m_pCameraLabel}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setMinimumWidth(20);
        left->addWidget(l);
    }
    auto* right = new QHBoxLayout();
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setContentsMargins(0, 0, 0, 0);
    m_pPositionCaption = new QLabel(status);
    m_pPositionLabel = new QLabel(status);
    m_pPositionCaption->setMinimumWidth(20);
    m_pPositionLabel->setMinimumWidth(70);
    for (QLabel* l : {m_pPositionCaption, m_pPositionLabel}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->addWidget(l);
    }
    m_pRedLabel = new QLabel(status);
    m_pGreenLabel = new QLabel(status);
    m_pBlueLabel = new QLabel(status);
    m_pSwatch = new QLabel(status);
    // 20 x 20 each; a colour label is widened to hold "255" in the font in use.
    const int digits = std::max(20, m_pRedLabel->fontMetrics().horizontalAdvance(QStringLiteral("255")) + 4);
    for (QLabel* l : {m_pRedLabel, m_pGreenLabel, m_pBlueLabel, m_pSwatch}) {
        l->setFixedSize(l == m_pSwatch ? 20 : digits, 20);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->addWidget(l);
    }
    statusLayout->addLayout(left);
    statusLayout->addLayout(right);

    // This change runs through the connected slots: the geometry actions are hidden and the spacer
    // is shown, so the panel starts with the additional functions collapsed.
    m_pAdditionalButton->setChecked(false);
    // Sets the on/off icons for the starting states; later changes update them in the toggled
    // handlers.
    UpdateModeIcons();
}

ZyrImagePreview::~ZyrImagePreview() {
    // The check keeps the destruction of an older preview from unregistering a newer one.
    if (g_pImagePreview == this) g_pImagePreview = nullptr;
}

void ZyrImagePreview::Command(EPreviewCommand command, bool on) {
    // Without a host the command is dropped.
    if (m_pHost) m_pHost->PreviewCommand(command, on);
}

int ZyrImagePreview::Zoom() const { return m_pZoomSlider->value(); }
bool ZyrImagePreview::IsFitChecked() const { return m_pFitButton->isChecked(); }
bool ZyrImagePreview::IsRefreshEnabled() const { return m_pRefreshButton->isEnabled(); }

// Every zoom change made in code passes through here and is clamped to the slider's range by
// ViewMath::ClampZoom.
void ZyrImagePreview::SetZoomSilent(int zoom) { m_pZoomSlider->setValueSilent(ViewMath::ClampZoom(zoom)); }

// The label size and scroll values are taken before the new pixmap is set. resizeLabel(false)
// centres the view, and a same-size result then gets its old scroll values back. OnSwapImage also
// uses this path, so swapping before/after keeps the view.
void ZyrImagePreview::SetPreviewPixmap(const QPixmap& pixmap) {
    const QSize oldSize = m_pLabel->size();
    const int oldX = m_pScrollArea->horizontalScrollBar()->value();
    const int oldY = m_pScrollArea->verticalScrollBar()->value();
    m_iPixmapWidth = pixmap.width();
    m_iPixmapHeight = pixmap.height();
    m_pLabel->setPixmap(pixmap);
    // Three components are copied each time. They are used only while the frame is in ambient
    // mode, which updateFrameColor re-applies with its previous setting.
    std::copy(IExposure::s_AmbientColor, IExposure::s_AmbientColor + 3, m_ambient);
    updateFrameColor(m_bAmbientFrame);
    resizeLabel(false);
    // A recalculated result of the same size keeps the view where it was.
    if (m_pLabel->size() == oldSize) {
        m_pScrollArea->horizontalScrollBar()->setValue(oldX);
        m_pScrollArea->verticalScrollBar()->setValue(oldY);
    }
    // Resetting the flag lets the next FitToScreenOnce(true) fit the new picture.
    m_bFitOnce = false;
}

// The host hears that the result is out of date only when needed is true. m_bSkipRefreshUpdate
// suppresses one button update and is always cleared afterwards.
void ZyrImagePreview::SetRefreshNeeded(bool needed) {
    if (needed && m_pHost) m_pHost->ResultOutOfDate();
    if (!m_bSkipRefreshUpdate) m_pRefreshButton->setEnabled(needed);
    m_bSkipRefreshUpdate = false;
}

// Hides both the button and its tool bar action; ResetModeButtons shows them again.
void ZyrImagePreview::HidePreviewModeButton(bool) {
    m_pPreviewModeButton->hide();
    if (m_pPreviewModeAction) m_pPreviewModeAction->setVisible(false);
}

// Since the toggled handlers are connected, a setChecked that changes a state also sends the
// matching command to the host.
void ZyrImagePreview::ResetModeButtons() {
    m_pPreviewModeButton->show();
    if (m_pPreviewModeAction) m_pPreviewModeAction->setVisible(true);
    const CLanguageManager* modes = CLanguageManager::instance();
    m_pPreviewModeButton->setChecked(modes->m_bPreviewMode);
    m_pRealTimeButton->setChecked(modes->m_bRealTimeMode);
    m_pRefreshButton->setEnabled(!modes->m_bRealTimeMode);
    m_pFitButton->setChecked(false);
}

// Width and height -1 mark that no picture is shown: resizeLabel then returns early, and
// fitToScreenClicked gets no positive zoom.
void ZyrImagePreview::ClearPreview() {
    m_pLabel->clear();
    m_pLabel->adjustSize();
    m_iPixmapWidth = m_iPixmapHeight = -1;
    m_pZoomSlider->resetToDefault();
    m_pFitButton->setChecked(false);
    clearStatusBar();
}

// Zoom is saved relative to the slider (valueRel); the scroll values are saved in pixels.
void ZyrImagePreview::SaveZoomAndScroll() {
    m_fSavedZoom = m_pZoomSlider->valueRel();
    m_fSavedScrollX = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fSavedScrollY = float(m_pScrollArea->verticalScrollBar()->value());
}

// resizeLabel sets the ranges for the restored zoom first. The saved pixel values are then
// applied, and QScrollBar clamps them to those ranges.
void ZyrImagePreview::RestoreZoomAndScroll() {
    m_pZoomSlider->setValueRel(m_fSavedZoom);
    m_pFitButton->setChecked(false);
    resizeLabel(true);
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fSavedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fSavedScrollY));
}

// fitToScreenClicked leaves the button alone; checking it here makes later area resizes refit too.
// setChecked emits no clicked, so no second fit runs.
void ZyrImagePreview::FitToScreen() {
    fitToScreenClicked();
    m_pFitButton->setChecked(true);
}

// A fit runs whenever the flag changes, in either direction. Example: two calls with true fit
// once; after SetPreviewPixmap resets the flag, the next true call fits again.
void ZyrImagePreview::FitToScreenOnce(bool b) {
    if (b != m_bFitOnce) fitToScreenClicked();
    m_bFitOnce = b;
}

// Each explicit zoom unchecks fit, so a later resize cannot undo it. resizeLabel(true) keeps the
// relative scroll position.
void ZyrImagePreview::zoomOutClicked() {
    SetZoomSilent(ViewMath::ZoomOutStep(Zoom()));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void ZyrImagePreview::zoomInClicked() {
    SetZoomSilent(ViewMath::ZoomInStep(Zoom()));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void ZyrImagePreview::actualSizeClicked() {
    SetZoomSilent(ViewMath::kZoomDefault);
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

// Called both on the fit button's clicked signal and from code. A user click first toggles the
// checkable button and then fits even when unchecking it; unchecking only stops the refits on
// resize. A zoom of 0 or less means there is no picture to fit.
void ZyrImagePreview::fitToScreenClicked() {
    const int zoom = ViewMath::FitZoom(m_pScrollArea->width(), m_pScrollArea->height(),
                                       m_iPixmapWidth, m_iPixmapHeight);
    if (zoom <= 0) return;  // no picture to fit
    SetZoomSilent(zoom);
    resizeLabel(false);
}

void ZyrImagePreview::fitToScreenResize() {
    if (m_pFitButton->isChecked()) fitToScreenClicked();
}

// Same step as the buttons, but the radar also follows the position the label reports with the
// wheel event.
void ZyrImagePreview::wheelZoom(qint32 iDelta, QPoint iPos) {
    SetZoomSilent(ViewMath::WheelZoomStep(Zoom(), iDelta));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
    MoveRadar(iPos);
}

// The start values are the scroll positions recorded by the area at the press. QScrollBar clamps
// the sums, so dragging past an edge stops at the edge, and a negative sum ends at 0.
void ZyrImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX,
                                 quint32 uiScrollStartY) {
    m_pScrollArea->horizontalScrollBar()->setValue(int(uiScrollStartX) + iDeltaX);
    m_pScrollArea->verticalScrollBar()->setValue(int(uiScrollStartY) + iDeltaY);
}

// click() runs the same slots as a user press: from fit it goes to 1:1, which unchecks fit;
// otherwise it checks fit and fits.
void ZyrImagePreview::doubleClick() {
    if (m_pFitButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitButton->click();
}

// Switching preview mode on forces real time on as well; switching it off leaves real time as it
// is.
void ZyrImagePreview::previewModeToggled(bool bEnabled) {
    if (bEnabled) m_pRealTimeButton->setChecked(true);
    UpdateModeIcons();
}

void ZyrImagePreview::realTimeModeClicked() { m_pRealTimeButton->click(); }

// Refresh is disabled on either toggle; SetRefreshNeeded enables it again when a result goes out
// of date.
void ZyrImagePreview::realTimeModeToggled(bool) {
    m_pRefreshButton->setEnabled(false);
    UpdateModeIcons();
}

void ZyrImagePreview::sliderValueUpdated() {
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

// Slot-friendly form that keeps the relative scroll position.
void ZyrImagePreview::resizeLabel() { resizeLabel(true); }

// The relative positions are read before the label changes size. A bar with no range keeps 0.5, so
// a picture that only now becomes scrollable opens at the middle. They are read even when no
// picture exists, but then nothing is resized.
void ZyrImagePreview::resizeLabel(bool bKeepScrollBarPos) {
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    float rx = 0.5f, ry = 0.5f;
    if (bKeepScrollBarPos) {
        if (h->maximum() > 0) rx = ViewMath::RelativeScroll(h->value(), h->maximum());
        if (v->maximum() > 0) ry = ViewMath::RelativeScroll(v->value(), v->maximum());
    }
    if (m_iPixmapWidth <= 0 || m_iPixmapHeight <= 0) return;
    m_pLabel->resize(ViewMath::ZoomedSize(m_iPixmapWidth, m_iPixmapHeight, Zoom()));
    // The area sets its ranges when the label's resize reaches it; a hidden area hears of it
    // only once shown, so the ranges are set here as the area would set them.
    const QSize view = m_pScrollArea->viewport()->size();
    // Example: a 3000 px wide label in a 1000 px viewport gives the range 0 to 2000. A label
    // narrower than the viewport gets range 0, and AlignCenter centres it.
    h->setRange(0, std::max(0, m_pLabel->width() - view.width()));
    v->setRange(0, std::max(0, m_pLabel->height() - view.height()));
    h->setValue(ViewMath::ScrollValue(h->maximum(), rx));
    v->setValue(ViewMath::ScrollValue(v->maximum(), ry));
}

// The #STYLE_ placeholders are filled from the active style. The chosen mode is recorded so that
// SetPreviewPixmap re-applies it with the new ambient colour.
void ZyrImagePreview::updateFrameColor(bool bAmbient) {
    const QString text =
        bAmbient ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; "
                                  "background-color: rgb(%1, %2, %3); }")
                       .arg(m_ambient[0])
                       .arg(m_ambient[1])
                       .arg(m_ambient[2])
                 : QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; "
                                  "background-color: #STYLE_BACKGROUND; }");
    SetStyleSheetOnChange(m_pScrollArea, ActiveStyle().ReplaceStylePlaceholders(text));
    m_bAmbientFrame = bAmbient;
}

void ZyrImagePreview::updateMirror() { Command(EPreviewCommand::eMirror); }
void ZyrImagePreview::updateFlip() { Command(EPreviewCommand::eFlip); }
void ZyrImagePreview::updateRotateLeft() { Command(EPreviewCommand::eRotateLeft); }
void ZyrImagePreview::updateRotateRight() { Command(EPreviewCommand::eRotateRight); }

// Needs a radar, a host and a current series; the pixmap position is scaled against the series'
// current preview size.
void ZyrImagePreview::MoveRadar(QPoint pixmapPos) {
    if (!m_pRadar || !m_pHost) return;
    const std::optional<SPreviewSeries> series = m_pHost->CurrentSeries();
    if (!series) return;
    const QPointF r = ViewMath::RadarPosition(pixmapPos, QSize(series->currentWidth, series->currentHeight));
    m_pRadar->UpdateRadar(float(r.x()), float(r.y()));
}

// With no host or series, the labels keep their previous text. FilePosition maps the preview
// position to full-file coordinates using both sizes and MP_UI_GetImageSizeDivisor. The three
// colour sheets never change, so they are parsed only once; the swatch sheet changes with the
// colour.
void ZyrImagePreview::updateStatusBar(QPoint pos, QRgb rgb) {
    const std::optional<SPreviewSeries> series = m_pHost ? m_pHost->CurrentSeries() : std::nullopt;
    if (!series) return;
    m_pInfoLabel->setText(ViewMath::InfoLabelText(series->masterPath, series->fullWidth,
                                                  series->fullHeight, tr("Pixel"),
                                                  tr("Abkürzung Megapixel")));
    m_pCameraLabel->setText(series->cameraModel.isEmpty() ? QString()
                                                          : QStringLiteral(" - ") + series->cameraModel);
    m_pPositionCaption->setText(tr("Position"));
    const QPoint file = ViewMath::FilePosition(pos, QSize(series->fullWidth, series->fullHeight),
                                               QSize(series->currentWidth, series->currentHeight),
                                               MP_UI_GetImageSizeDivisor());
    m_pPositionLabel->setText(ViewMath::PositionText(file));
    m_pRedLabel->setText(QString::number(qRed(rgb)));
    m_pGreenLabel->setText(QString::number(qGreen(rgb)));
    m_pBlueLabel->setText(QString::number(qBlue(rgb)));
    SetStyleSheetOnChange(m_pRedLabel, QStringLiteral("QLabel { color: #ff3f3f; }"));
    SetStyleSheetOnChange(m_pGreenLabel, QStringLiteral("QLabel { color: #3fff3f; }"));
    SetStyleSheetOnChange(m_pBlueLabel, QStringLiteral("QLabel { color: #4f4fff; }"));
    SetStyleSheetOnChange(m_pSwatch, QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; "
                                                    "border-color: #6f6f7f; }")
                                         .arg(qRed(rgb))
                                         .arg(qGreen(rgb))
                                         .arg(qBlue(rgb)));
    MoveRadar(pos);
}

// Emptying the swatch sheet also removes its border. The colour labels keep their fixed colour
// sheets.
void ZyrImagePreview::clearStatusBar() {
    for (QLabel* l : {m_pInfoLabel, m_pCameraLabel, m_pPositionCaption, m_pPositionLabel,
                      m_pRedLabel, m_pGreenLabel, m_pBlueLabel})
        l->setText(QString());
    SetStyleSheetOnChange(m_pSwatch, QString());
}

// The spacer is shown exactly when the geometry buttons are hidden. The action is null when the
// preview was built without a tool bar.
void ZyrImagePreview::additionalButtonToggled(bool bChecked) {
    if (m_pGeometrySpacerAction) m_pGeometrySpacerAction->setVisible(!bChecked);
}

// Called by the area's right-button swap. A null pixmap from the host is ignored, leaving the
// current picture.
void ZyrImagePreview::OnSwapImage(bool bSource) {
    if (!m_pHost) return;
    const QPixmap pixmap = bSource ? m_pHost->CreateSourcePixmap() : m_pHost->CreateResultPixmap();
    if (!pixmap.isNull()) SetPreviewPixmap(pixmap);
}

// Without a host, icons come from the desktop theme.
QIcon ZyrImagePreview::Icon(const QString& name) const {
    return m_pHost ? m_pHost->Icon(name) : QIcon::fromTheme(name);
}

// Unchecked buttons show the "_off" variant of their icon.
void ZyrImagePreview::UpdateModeIcons() {
    m_pPreviewModeButton->setIcon(Icon(m_pPreviewModeButton->isChecked() ? QStringLiteral("PreviewMode")
                                                                         : QStringLiteral("PreviewMode_off")));
    m_pRealTimeButton->setIcon(Icon(m_pRealTimeButton->isChecked() ? QStringLiteral("RealtimeMode")
                                                                   : QStringLiteral("RealtimeMode_off")));
}
