/*
 * Chooses where curve file dialogs open and runs them through optional callbacks, so that any
 * callback left unset disables its step. Ask returns an empty path when no chooser is set, and it
 * remembers the chosen path only when no presets folder is in use.
 */
#include "pipeline/widgets/CurveFileDialogs.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

}  // namespace

// A presets folder, when given, takes precedence over the last path, and the last path over home;
// for example, an empty presets folder with last path "/curves" gives "/curves".
QString CurveDialogStartFolder(const QString& lastDialogPath, const QString& presetsFolder, const QString& home) {
    if (!presetsFolder.isEmpty()) return presetsFolder;
    if (!lastDialogPath.isEmpty()) return lastDialogPath;
    return home;
}

QString CCurveFileDialogs::Ask(QWidget* parent, bool save) {
    if (!choose) return {};
    const QString presets = presetsFolder ? presetsFolder() : QString();
    const QString start = CurveDialogStartFolder(lastDialogPath ? lastDialogPath() : QString(), presets, home);
    const QString filter = Tr("Kuvendatei") + QStringLiteral(" (*.ini)");
    // Saving proposes a default file name inside the start folder; loading opens the folder
    // itself.
    const QString path = save ? choose(parent, true, Tr("Kurvendatei speichern"), start + QStringLiteral("/") + Tr("My Curve"), filter)
                              : choose(parent, false, Tr("Kurvendatei einladen"), start, filter);
    // Skipped when a presets folder is set, so the remembered last path is not overwritten by
    // preset locations.
    if (!path.isEmpty() && presets.isEmpty() && remember) remember(path);
    return path;
}

void CCurveFileDialogs::CurveNotWritten(QWidget* parent, const QString& path) {
    // Does nothing when no tell callback is set; the path is shown with the platform's separators.
    if (tell)
        tell(parent, Tr("Kurvendatei speichern"),
             Tr("Die Kurvendatei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path)));
}
