// The stencil painter's button icons, drawn in code by their theme names.
#pragma once

#include <QIcon>
#include <QString>

// "StencilShowVariation", "StencilActive", "StencilShowSources", "StencilNew",
// "StencilRecalcAll", "StencilDeleteAll", "StencilBestMatch", "StencilDelete"; the disabled
// form is the same drawing in grey. Unknown names give an empty icon.
QIcon StencilIcon(const QString& name);
