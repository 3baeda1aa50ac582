/*
 * Hosts a read-only HTML browser in a dock widget and sizes it for two uses. The size limits come
 * from ViewMath::InfoDockLimits for where the dock sits: floating, top or bottom of a QMainWindow,
 * or otherwise the side. They are applied on show and when the constraint is switched on. In start
 * mode every resize centres and hides the scroll bars. Closing emits closeClicked before the base
 * class handles the close.
 */
#include "views/InfoDock.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "views/ViewMath.h"

ZyrInfoDockWidget::ZyrInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : ZyrDockWidget(title, parent, flags) {
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pBrowser = new _QTextBrowser(m_pContentWidget);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setOpenExternalLinks(true);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout->addWidget(m_pBrowser);
}

void ZyrInfoDockWidget::SetInfoText(const QString& text) {
    m_pBrowser->setHtml(text);
}

QString ZyrInfoDockWidget::GetInfoText() const { return m_pBrowser->toHtml(); }

void ZyrInfoDockWidget::SetSizeConstrained(bool on) {
    m_bSizeConstrained = on;
    if (on) {
        ApplySizeRules();
        return;
    }
    // Switching off widens the limits to 1 x 1 up to QWIDGETSIZE_MAX, so limits set earlier by
    // ApplySizeRules do not stay in force.
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ZyrInfoDockWidget::CentreAndHideScrollBars() {
    for (QScrollBar* bar : {m_pBrowser->horizontalScrollBar(), m_pBrowser->verticalScrollBar()})
        bar->setValue(bar->maximum() / 2);
    m_pBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ZyrInfoDockWidget::ApplySizeRules() {
    if (m_bStartMode) CentreAndHideScrollBars();
    // Limits are set only while visible; a hidden dock gets them from showEvent, which calls this
    // again.
    if (!m_bSizeConstrained || !isVisible()) return;
    // eSide is the default for a dock docked left or right, and also for a parent that is not a
    // QMainWindow.
    ViewMath::EDockPlace place = ViewMath::EDockPlace::eSide;
    if (isFloating()) {
        place = ViewMath::EDockPlace::eFloating;
    } else if (auto* window = qobject_cast<QMainWindow*>(parentWidget())) {
        const Qt::DockWidgetArea area = window->dockWidgetArea(this);
        if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
            place = ViewMath::EDockPlace::eTopOrBottom;
    }
    const ViewMath::SSizeLimits limits = ViewMath::InfoDockLimits(place);
    setMinimumSize(limits.minWidth, limits.minHeight);
    setMaximumSize(limits.maxWidth, limits.maxHeight);
}

void ZyrInfoDockWidget::resizeEvent(QResizeEvent* event) {
    const int W = event->size().width(), H = event->size().height();
    if (m_bStartMode) {
        // Start mode leaves a 10 pixel border on each axis, and std::max keeps sizes from going
        // negative (W = 6 gives 0). The browser is made 2 pixels taller than its container.
        m_pContentWidget->setFixedSize(std::max(W - 10, 0), std::max(H - 10, 0));
        m_pBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
        CentreAndHideScrollBars();
    } else {
        // Normal mode leaves 30 pixels of height (10 of width) outside the content widget and
        // makes the browser 10 pixels narrower than it.
        m_pContentWidget->setFixedSize(std::max(W - 10, 0), std::max(H - 30, 0));
        m_pBrowser->setFixedSize(std::max(m_pContentWidget->width() - 10, 0), m_pContentWidget->height());
    }
    ZyrDockWidget::resizeEvent(event);
}

void ZyrInfoDockWidget::showEvent(QShowEvent* event) {
    ApplySizeRules();
    ZyrDockWidget::showEvent(event);
}

void ZyrInfoDockWidget::closeEvent(QCloseEvent* event) {
    emit closeClicked();
    ZyrDockWidget::closeEvent(event);
}
