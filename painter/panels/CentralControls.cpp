/*
 * Builds the centre's stacked pages and switches between them. Opening the selector or the wheel
 * enables the Escape shortcut, shows the page, and emits SigStopPainting, then SigUpdate(0).
 * Closing, whether by Escape or by either page's SigClose, disables the shortcut, returns to page
 * 0 and emits SigUpdate(0). The scroll area keeps its vertical position across a disable and the
 * following enable.
 */
#include "CentralControls.h"

#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "painter/panels/ColorWheel.h"
#include "painter/panels/TextureSelector.h"

CSePa_CentralControls::CSePa_CentralControls(QWidget* parent, QWidget* view, ISePa_UserTextures* textures)
    : GUI::CLocalSectionFrame(parent) {
    setObjectName("CSePa_CentralControls");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack);

    auto* page0 = new QWidget(m_stack);
    page0->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* page0Layout = new QVBoxLayout(page0);
    page0Layout->setContentsMargins(0, 0, 0, 0);
    if (view) {
        // Reparenting puts the view under page 0, so the stack owns it. Without a view, page 0
        // stays empty.
        view->setParent(page0);
        page0Layout->addWidget(view);
    }
    m_stack->addWidget(page0);

    m_selector = new CSePa_Selector(m_stack, textures);
    m_stack->addWidget(m_selector);
    connect(m_selector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);

    m_wheel = new CSePa_ColorWheel(m_stack);
    m_stack->addWidget(m_wheel);
    connect(m_wheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);

    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_escape->setContext(Qt::WindowShortcut);
    // Escape is enabled only while a page other than painting is open, so during painting it is
    // not taken by this shortcut.
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

int CSePa_CentralControls::Page() const { return m_stack->currentIndex(); }

void CSePa_CentralControls::OpenPage(int page) {
    m_escape->setEnabled(true);
    m_stack->setCurrentIndex(page);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnOpenSelector(int textureId) {
    qInfo("CSePa_CentralControls::OnOpenSelector() -> %d", textureId);
    m_selector->SetSelectedTexture(textureId);
    m_selector->UpdateThumbnails();
    // The selection and thumbnails are prepared before the page is shown and painting stops.
    OpenPage(eSelector);
}

void CSePa_CentralControls::OnOpenColorWheel(int colorId, QColor current) {
    qInfo("CSePa_CentralControls::OnOpenColorWheel() -> %d", colorId);
    m_wheel->SetColor(colorId, current);
    OpenPage(eColorWheel);
}

void CSePa_CentralControls::OnCloseCentralControls() {
    m_escape->setEnabled(false);
    m_stack->setCurrentIndex(ePainting);
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector() {
    qInfo("CSePa_CentralControls::OnResetSelector()");
    m_selector->HideThumbnailButtons();
}

// ---- scroll area ----

void CSePa_ScrollArea::setEnabled(bool enabled) {
    // A repeated call with the same state returns here, so a second disable cannot overwrite the
    // remembered position.
    if (isEnabled() == enabled) return;
    qInfo("CSePa_ScrollArea::setEnabled(): %d", enabled ? 1 : 0);
    // Only a disable records the position; an enable puts back the last recorded one.
    if (!enabled) m_position = verticalScrollBar()->value();
    QScrollArea::setEnabled(enabled);
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::RestoreVisibleRegion() {
    QScrollBar* bar = verticalScrollBar();
    // Only a position inside the bar's current range and different from its value is applied. If
    // the content shrank below it, the bar stays where it is.
    if (m_position >= bar->minimum() && m_position <= bar->maximum() && m_position != bar->value()) bar->setValue(m_position);
}
