// The icons of the exposure series dock and the undo timeline (delete, load, note, analyse,
// remove unused), drawn in code when the icon theme has none of that name.
#pragma once

#include <QIcon>
#include <QString>

// "ExposureDelete", "TimelineLoad", "TimelineEdit", "TimelineDelete",
// "ExposureSeriesAnalyse", "ExposureSeriesRemoveUnused"; a null icon for other names that the
// theme does not have.
QIcon SeriesIcon(const QString& name);
