// The operator dock's button pictures, drawn in code in a mid grey that reads on light and dark
// styles, looked up by their theme names ("PluginSendTo", "PluginCancel", "ZyrMode1", "ZyrMode2",
// "FusionSum", "FusionSum2", "FusionSum3", "FusionSharp", "ExposureSeriesInvertOrder", "TiefenkarteSpeichern",
// "KontextMenuToDefault"). An installed icon theme wins; an unknown name gives an empty icon.
// Interface thread only.
#pragma once

#include <QIcon>
#include <QString>

QIcon OperatorDockIcon(const QString& name);
