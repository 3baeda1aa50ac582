// The icons of the colour layers ("CM_OpenLayer", "CM_PickFromImage", "CM_ShowMask" and the
// other "CM_" names of the layer widget), drawn in code and found by name; other names go to
// the program's icon lookup (ThemeIcon).
#pragma once

#include <QIcon>
#include <QString>

namespace ColorModule {

QIcon LayerIcon(const QString& name);

}  // namespace ColorModule
