// The dialogs that choose a curve file for the position picker's save and load buttons: where
// they start, their titles and filter, which folder they remember, and the message when a curve
// file could not be written. The file chooser and the remembered folder are injected, so tests
// run without a dialog. Interface thread only.
#pragma once

#include <QString>

#include <functional>

#include "pipeline/widgets/PositionPicker.h"

// The start folder: the options' presets folder when set, else the remembered folder, else the
// per-user program folder.
QString CurveDialogStartFolder(const QString& lastDialogPath, const QString& presetsFolder, const QString& home);

class CCurveFileDialogs : public ICurveFileDialogs {
public:
    QString home;                                    // the per-user program folder
    std::function<QString()> lastDialogPath;         // the remembered folder
    std::function<QString()> presetsFolder;          // the options' presets folder (empty: none)
    std::function<void(const QString&)> remember;    // remembers the chosen file's folder
    // The file dialog: (parent, save, title, start folder or proposed file, filter) -> path.
    std::function<QString(QWidget*, bool, const QString&, const QString&, const QString&)> choose;
    // A message box (parent, title, text).
    std::function<void(QWidget*, const QString&, const QString&)> tell;

    QString AskCurveFileToLoad(QWidget* parent) override { return Ask(parent, false); }
    QString AskCurveFileToSave(QWidget* parent) override { return Ask(parent, true); }
    void CurveNotWritten(QWidget* parent, const QString& path) override;

private:
    QString Ask(QWidget* parent, bool save);
};
