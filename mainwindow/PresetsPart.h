// The main window's side of the presets dock: the dock made with the program's folders and the
// add-on records, its questions, messages and usage counts through the window's prompts, and
// what happens when the program has no shipped preset.
#pragma once

#include <QString>
#include <functional>

class IPresetCombineWindow;
class IPresetsDock;
class QUrl;
class ZyrAlgorithmBrowser;
class IPrompts;
class QWidget;
class ZyrMainWindow;
class ZyrStatistic;

namespace PresetsPart {

// The program (main) switches this on: without a shipped preset start-up shows the critical
// message and ends the process with exit code -1. Off (tests), the dock stays empty.
void SetEndStartUpWithoutPresets(bool on);

// The dock; programDir: the folder whose "settings/" holds the shipped presets (empty: the
// program's own folder).
IPresetsDock* CreatePresetsDock(const QString& title, QWidget* parent, const QString& homePath,
                                ZyrStatistic* statistic, const QString& programDir = QString());

// The dock's questions and messages through the window's prompts; safetyQuestions:
// "Sicherheitsabfragen immer anzeigen".
void WirePresetsDock(ZyrMainWindow* window, IPresetsDock* dock, IPrompts* prompts,
                     std::function<bool()> safetyQuestions);

// The window's current chain is about to run again: when the expert dock edited it, the preset
// tile holding it gets the unsaved mark and a new thumbnail.
void NoteCurrentChainEdited(ZyrMainWindow* window);

// The combination window over the window's presets dock (none: an empty window).
IPresetCombineWindow* CreatePresetCombineWindow(QWidget* parent);

// The gallery's folder dialog and the desktop's opening of its page (tests and demos answer
// them; unset: the folder dialog and QDesktopServices).
void SetGalleryFolderChooser(std::function<QString(QWidget* parent, const QString& start)> choose);
void SetPageOpener(std::function<void(const QUrl& page)> open);
// The browser as the window runs it; the demos pick a tile while it is shown (unset: exec).
void SetBrowserRunner(std::function<int(ZyrAlgorithmBrowser& browser)> run);

}  // namespace PresetsPart
