// The dialog's icons, drawn in code where the program's icon set has none: "Continue" (a white
// tick for the green confirm button) and "rawdevelopment" (a sensor grid under a lens ring).
#pragma once

#include <QIcon>
#include <QString>

// The program's icon of that name, or the drawn one.
QIcon ImportOptionsIcon(const QString& name);
