// The denoise group box's icons, drawn in code: the ISO step badges and the button pictures
// looked up by their theme names. Interface thread only (QPixmap).
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Badge of ISO step 0..50 at 64 x 20 ("ISO 400", "ISO 2M"); a null pixmap for any other step.
QPixmap IsoStepPixmap(int step);
// The picture of a denoise button by its theme name (for example "DeNoiseRGB_rot",
// "DenoiseAutoLevel3", "DeNoise_Area04"); an empty icon for a name not drawn here.
QIcon DeNoiseIcon(const QString& name);
