/*
 * Gives a page the slice of the box gradient that lies behind it within a reference widget, so
 * stacked pages read as one continuous gradient. The filter is a child of the page and recomputes
 * on each resize or show of the page. Update returns without a change when there is no reference,
 * the reference has zero height, or a style colour is invalid.
 */
#include "painter/panels/PageBackground.h"

#include <QEvent>
#include <QWidget>

#include "app/Style.h"
#include "painter/panels/MaskRules.h"

namespace {

QColor StyleColour(const char* name) {
    return QColor(QLatin1Char('#') + ActiveStyle().ReplaceStylePlaceholders(QLatin1String(name)));
}

}  // namespace

CSePa_PageBackground::CSePa_PageBackground(QWidget* page, QWidget* reference)
    : QObject(page), m_page(page), m_reference(reference) {
    page->installEventFilter(this);
}

QColor CSePa_PageBackground::TopColour() { return StyleColour("STYLE_BOXCOLOR+1"); }
QColor CSePa_PageBackground::BottomColour() { return StyleColour("STYLE_BOXCOLOR"); }

void CSePa_PageBackground::Update() {
    if (!m_reference) return;
    const int height = m_reference->height();
    if (height < 1) return;
    const QColor c1 = TopColour(), c2 = BottomColour();
    if (!c1.isValid() || !c2.isValid()) return;
    // The page's top edge in reference coordinates picks where its slice of the gradient begins.
    const int top = m_page->mapTo(m_reference.data(), QPoint(0, 0)).y();
    const QString style = SePa_PageStyle(SePa_PageGradient(c1, c2, top, m_page->height(), height));
    // Only a changed sheet is set: setting one re-polishes the page.
    if (m_page->styleSheet() != style) m_page->setStyleSheet(style);
}

bool CSePa_PageBackground::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_page && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Update();
    // Events are only observed; each one is passed on unchanged.
    return QObject::eventFilter(watched, event);
}
