// The project reset on the main window: the fixed sequence of mainwindow/project/ProjectReset.h
// over the window's docks, dialogs and document.
#pragma once

class ZyrMainWindow;

// false when the user cancelled at the save question.
bool RunProjectReset(ZyrMainWindow& window);
