// The icons of the compare dock and compare window, drawn in code when the icon theme has none
// of that name.
#pragma once

#include <QIcon>
#include <QString>

QIcon CompareIcon(const QString& name);
