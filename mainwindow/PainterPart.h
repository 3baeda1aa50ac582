// The selective painter as one of the main window's dialogs: the painter window over the main
// window's pictures (the chain's result and the series picture at preview size), with the
// program's pipette and fill cursors and the keys of the group "SelectivePainter".
#pragma once

#include "mainwindow/StandIns.h"

ISelectivePainter* CreateSelectivePainterWindow(QWidget* parent);
