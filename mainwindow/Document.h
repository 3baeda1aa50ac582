// The main window's document: the plain values that decide which commands can run. The window
// keeps one record, changes it where its work changes it, and derives every action's enabled
// state from it in one place (ActionStates), so no slot enables or disables actions by hand.
#pragma once

#include <QString>
#include <utility>
#include <vector>

struct SDocument {
    QString projectPath;      // current project file; empty for a project without a file
    int saveMode = 8;         // project data-file transform flags
    int changeCount = 0;      // changes since the last save, reset or undo point
    int undoLevel = -1;       // newest undo point, -1 none
    bool actualProjectUndo = false;
    bool seriesLoaded = false;  // a current series with at least one picture exists
    bool pictureShown = false;  // the preview shows a picture of the series
    bool busy = false;          // a load or a chain run works on a worker thread
    bool fitPending = true;     // the next shown result is fitted to the preview once
    // Hand-over state of the editor plug-in ("FILTER" puts the program into filter mode).
    QString pluginType, importApplication, sourcePath, exportImage, importPath, exportPath;

    bool IsFilterMode() const { return pluginType == QLatin1String("FILTER"); }
};

// Enabled states of every action whose state follows the document, by action member name, in
// a fixed order. Actions not listed keep the state they were created with.
std::vector<std::pair<const char*, bool>> ActionStates(const SDocument& document);
