/*
 * Keeps a layer list whose records and indices are set from outside: a non-empty note fills the
 * area as a centred label, and a picked colour only ends picking and requests an update.
 */
#include "colormodule/StaticLayerList.h"

#include <QLabel>

namespace ColorModule {

CStaticLayerList::CStaticLayerList(QWidget* parent, const QString& note) : CColorLayerList(parent) {
    if (!note.isEmpty()) {
        auto* label = new QLabel(note, this);
        label->setAlignment(Qt::AlignCenter);
        setWidget(label);
        setWidgetResizable(true);
    }
    setMinimumWidth(360);
}

void CStaticLayerList::OnSetSrcColor(QColor, QPointF) {
    StopAllPicking();
    emit SigUpdate(kUpdateResultWheelMask);
}

void CStaticLayerList::OnSetDstColor(QColor, QPointF) {
    StopAllPicking();
    emit SigUpdate(kUpdateResultWheelMask);
}

}  // namespace ColorModule
