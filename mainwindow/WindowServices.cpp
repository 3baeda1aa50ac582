/*
 * Maps undo levels to icon names and option entries to undo limits, keeps the grain engine's
 * active mode in an INI file, and derives the help path and the undo preview size.
 */
#include "mainwindow/WindowServices.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "engine/core/EngineState.h"

namespace WindowServices {

QString UndoIconName(int level) {
    if (level < 0) return QStringLiteral("UndoLaden");
    if (level > 9) return QStringLiteral("UndoLaden10p");
    // Shifted by one and zero-padded to two digits: level 0 gives "UndoLaden01" and level 9 gives
    // "UndoLaden10".
    return QStringLiteral("UndoLaden%1").arg(level + 1, 2, 10, QLatin1Char('0'));
}

int MaxUndoCount(const QString& entry) {
    bool ok = false;
    const int n = entry.toInt(&ok);
    // A non-number or a count outside this list, such as "7", falls through to kUnlimitedUndo.
    for (int allowed : {1, 5, 10, 20, 50})
        if (ok && n == allowed) return n;
    return kUnlimitedUndo;
}

int LoadGrainDefaultMode(const QString& file) {
    const QSettings s(file, QSettings::IniFormat);
    bool ok = false;
    int mode = s.value("graindefault").toInt(&ok);
    // Anything but a grain mode (a damaged or hand-edited file) reads as the default.
    if (!ok || (mode != 0 && mode != 1)) mode = 1;
    MP_UI_SetGrainEngineActiveMode(mode);
    return mode;
}

bool SaveGrainDefaultMode(const QString& file) {
    QSettings s(file, QSettings::IniFormat);
    s.setValue("graindefault", MP_UI_GetGrainEngineActiveMode());
    // sync writes the file now, so status reports a failed write before this returns.
    s.sync();
    return s.status() == QSettings::NoError;
}

void DeleteGrainDefaultModeFile(const QString& file) { QFile::remove(file); }

void SetDefaultGrainEngineMode(const QString& file) {
    // An existing file is left alone, even one holding a bad value; Load later reads that value as
    // 1.
    if (QFileInfo::exists(file)) return;
    MP_UI_SetGrainEngineActiveMode(1);
    SaveGrainDefaultMode(file);
    // Loading after saving sets the engine's mode from what was just written.
    LoadGrainDefaultMode(file);
}

QString HelpFilePath(const QString& programFolder, const QString& locale) {
    return programFolder + "/help/" + "quietra" + QStringLiteral("help%1_").arg(3) + locale + ".pdf";
}

// Integer division: a 1920-pixel screen gives 384 × 288.
void UndoThumbnailSize(int screenWidth, int* width, int* height) {
    *width = screenWidth / 5;
    *height = *width * 3 / 4;
}

}  // namespace WindowServices
