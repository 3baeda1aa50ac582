// The main window's layout as plain functions over its docks, tool bars and view actions: the
// stored layout ("window.ini"), the default layout, the full-screen interface and its return,
// and the two small per-user files of the open dialogs' filter ("lastfilefilter.ini") and the
// collapsible sections ("collapsibles.ini"). Every file is opened when a value is needed;
// nothing is cached. Null members of SLayoutParts are skipped everywhere.
#pragma once

#include <QRect>
#include <QString>
#include <array>
#include <functional>

class QAbstractButton;
class QAction;
class QDockWidget;
class QMainWindow;
class QToolBar;

namespace Layout {

struct SLayoutParts {
    QMainWindow* window = nullptr;
    QToolBar* toolBar = nullptr;       // "toolBar"
    QToolBar* toolBarImage = nullptr;  // "toolBarImage"
    QDockWidget* operatorDock = nullptr;
    QDockWidget* exposureDock = nullptr;
    QDockWidget* presetsDock = nullptr;
    QDockWidget* postProcessingDock = nullptr;
    QDockWidget* exifDock = nullptr;
    QDockWidget* histogramDock = nullptr;
    QDockWidget* infoDock = nullptr;
    QDockWidget* startDock = nullptr;
    QDockWidget* compareDock = nullptr;
    QDockWidget* timelineDock = nullptr;
    QAction* infoAct = nullptr;
    QAction* exifAct = nullptr;
    QAction* histogramMenuAct = nullptr;
    QAction* histogramToolAct = nullptr;
    QAction* frameColorAct = nullptr;
    QAction* compareAct = nullptr;
    QAction* timelineAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* resetWindowAct = nullptr;  // "Fenster zurücksetzen"
    QAbstractButton* additionalButton = nullptr;  // the preview's "Zusatzfunktionen ein-/ausblenden"
    QAbstractButton* fitButton = nullptr;         // the preview's fit-to-screen button
    QAbstractButton* actualSizeButton = nullptr;  // the preview's actual-size button
    // How many undo points the timeline holds (none: the timeline action is left alone).
    std::function<int()> undoPointCount;
};

// "window.ini": writes the layout (save) or reads every stored key over the current one.
// Reading ends with the info docks following the info action and SyncTimelineAction.
void WriteWindowState(const QString& file, const SLayoutParts& parts);
void ReadWindowState(const QString& file, const SLayoutParts& parts);
// Triggers the timeline action when its check state differs from "undo points exist".
void SyncTimelineAction(const SLayoutParts& parts);

// The default layout on a screen (its full and its available geometry).
void RestoreDefaultLayout(const SLayoutParts& parts, const QRect& screen, const QRect& available);

// The full-screen interface: what the window looked like before it hid its docks.
struct SFullScreenMemory {
    QRect normalGeometry;
    bool maximised = false;
    // exposure, operator, presets, post-processing, histogram, EXIF, info, main tool bar, timeline
    std::array<bool, 9> visible{};
};
void EnterFullScreen(const SLayoutParts& parts, SFullScreenMemory& memory);
void LeaveFullScreen(const SLayoutParts& parts, const SFullScreenMemory& memory);

// "collapsibles.ini": one bool per section key, true = open.
void SaveCollapsibleState(const QString& file, const QString& key, bool open);
bool LoadCollapsibleState(const QString& file, const QString& key);
bool HasCollapsibleState(const QString& file, const QString& key);

// "lastfilefilter.ini", key "FileFilter".
void SaveLastFileFilter(const QString& file, const QString& filter);
QString LoadLastFileFilter(const QString& file);

}  // namespace Layout
