// Small main-window services as plain functions: the undo-load icon of an undo level, the
// number of undo points an options entry allows, the grain default file
// ("graindefaultmode.ini"), the help file's path and the size of the timeline's hover preview.
#pragma once

#include <QString>

namespace WindowServices {

// The icon of "Undopunkt holen" for an undo level: "UndoLaden" for none (below 0),
// "UndoLaden01" .. "UndoLaden10" for levels 0..9, "UndoLaden10p" above.
QString UndoIconName(int level);

// The "maximale Undo-Stufen" entries "1", "5", "10", "20", "50" and the last one ("beliebig",
// any number) as a count; an unknown entry reads as the last one.
int MaxUndoCount(const QString& entry);
constexpr int kUnlimitedUndo = 0x7FFFFFF;  // 134,217,727

// "graindefaultmode.ini", key "graindefault": the grain engine mode (0 off, 1 on).
// Load sets the engine's mode from the file; a missing file or key and a value that is no
// grain mode set 1. Answers the mode set.
int LoadGrainDefaultMode(const QString& file);
// Writes the engine's current mode; false when the file cannot be written.
bool SaveGrainDefaultMode(const QString& file);
void DeleteGrainDefaultModeFile(const QString& file);
// When the file is missing: mode 1, saved and loaded.
void SetDefaultGrainEngineMode(const QString& file);

// The help file beside the program: programFolder + "/help/quietrahelp3_" + locale + ".pdf".
QString HelpFilePath(const QString& programFolder, const QString& locale);

// The timeline's hover preview: a fifth of the screen width, 3 : 4 high.
void UndoThumbnailSize(int screenWidth, int* width, int* height);

}  // namespace WindowServices
