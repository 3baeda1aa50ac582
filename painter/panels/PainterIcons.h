// The selective painter's button and row icons, drawn in code by their theme names
// ("SP_paint_add", "SP_fill_mask", "SP_mode_raycast", "SP_ModeEffects", "SP_MaskActive", ...);
// a name ending "_disabled" gives the greyed drawing.
// Unknown names fall back to the program's theme icons.
#pragma once

#include <QIcon>
#include <QString>

QIcon SePa_Icon(const QString& name);
// The 5 x 5 row marks of the slot list: transparent for an inactive slot, green for an active one.
QIcon SePa_RowIcon(bool active);
// A tooltip in the window's form: the text as a small heading.
QString SePa_Tip(const QString& text);
