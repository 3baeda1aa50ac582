#include "mainwindow/Document.h"

std::vector<std::pair<const char*, bool>> ActionStates(const SDocument& d) {
    // While a worker job runs, the commands that start work of their own wait for it.
    const bool picture = d.pictureShown && !d.busy;
    const bool series = d.seriesLoaded && !d.busy;
    return {
        // Commands that need a shown picture.
        {"rawModuleAct", picture},
        {"colorModuleAct", picture},
        {"saveResultImageAct", picture},
        {"sendResultImageToVantixAct", picture},
        {"printResultImageAct", picture},
        {"clipboardResultImageAct", picture},
        {"sendResultImageToAct", picture},
        {"createExposureSeriesAct", picture},
        {"postProcessingAct", picture},
        {"showExifAct", picture},
        {"showHistogramAct", picture},
        {"showHistogramMenuAct", picture},
        {"showFullscreenAct", picture},
        {"sequencePlayerAct", picture},
        {"panoramaAct", picture},
        // Commands that need a loaded series.
        {"showInfoAct", series},
        {"saveProjectAsAct", series},
        {"frameColorAct", series},
        {"setUndoAct", series},
        {"timelineWindowAct", series},
        // Project and undo state.
        {"saveProjectAct", series && d.changeCount > 0},
        {"getUndoAct", d.undoLevel >= 0 && !d.busy},
        // Loading commands wait for a running job.
        {"loadImageAct", !d.busy},
        {"loadAndStackImagesAct", !d.busy},
        {"newProjectAct", !d.busy},
        {"openProjectAct", !d.busy},
    };
}
