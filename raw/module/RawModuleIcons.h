// The RAW module's own icons, drawn in code: the group selector's category icons
// ("Raw_Cat00_All" .. "Raw_Cat11_Colorfilter") and the group-defaults icon "RAWToDefault".
// Other names fall back to the program's theme icons.
#pragma once

#include <QIcon>
#include <QString>

QIcon RawModuleIcon(const QString& name);
