// The geometry painter as one of the main window's dialogs: it edits an operator's geometry
// parameter through the chain editor's picker, reads the window's current picture (not while a
// worker job writes it) and redraws after every shown result.
#pragma once

#include "mainwindow/StandIns.h"

IGeometryPainter* CreateGeometryPainterPart(QWidget* parent);

#include <QPointer>

class CPickerModel;
class ZyrMainWindow;
class ZyrPostProcessingDockWidget;

// The chain editor's geometry button: opens the window's painter on the picker of the current
// page; every finished change is written into the chosen operator and the chain runs again.
bool EditGeometry(const QPointer<ZyrMainWindow>& window, ZyrPostProcessingDockWidget* dock, CPickerModel& picker,
                  const QString& caption);
