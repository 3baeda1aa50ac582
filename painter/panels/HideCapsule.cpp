/*
 * Keeps a stacked layout whose page 0 is an empty widget and whose page i+1 is the i-th added
 * widget. A stacked layout sizes itself for its largest page, so the slot keeps its size whichever
 * page shows.
 */
#include "HideCapsule.h"

#include <QStackedLayout>
#include <QtDebug>

CSePa_HideCapsule::CSePa_HideCapsule(QWidget* parent) : QWidget(parent), m_layout(new QStackedLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(new QWidget(this));  // the empty page
}

int CSePa_HideCapsule::Add(QWidget* widget) {
    widget->setParent(this);
    m_layout->addWidget(widget);
    m_widgets.push_back(widget);
    return int(m_widgets.size()) - 1;
}

QWidget* CSePa_HideCapsule::GetObject(int index) const {
    if (index >= 0 && index < int(m_widgets.size())) return m_widgets[size_t(index)];
    qInfo("GUI::CHideCapsuleBase::GetObject() -> Index out of range!");
    return nullptr;
}

void CSePa_HideCapsule::ShowWidget(int index) {
    m_shown = index >= 0 && index < int(m_widgets.size()) ? index : -1;
    // Offset by one for the empty page: index 2 shows page 3, and -1 or any out-of-range index
    // shows page 0.
    m_layout->setCurrentIndex(m_shown + 1);
}
