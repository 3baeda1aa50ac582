// The crop window's button icons, drawn in code: 24 x 24 pixels, light strokes on transparent.
#pragma once

#include <QIcon>
#include <QString>

QIcon CropIcon(const QString& name);
