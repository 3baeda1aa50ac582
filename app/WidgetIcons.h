// Icons of the dialog bases and the widget library, looked up by theme name: the arrows of the
// collapsible sections, the help and about icons and the clear button of the line edit. They
// are drawn in code; names the program does not draw fall back to the start-up icons and then
// to the desktop's icon theme.
#pragma once

#include <QIcon>
#include <QString>

QIcon ThemeIcon(const QString& name);
