/*
 * Keeps small per-user choices in two INI files below homePath: values by key in
 * lastsaveformat.ini, and the family application's display name in selectedexternal.ini. Each call
 * opens its own QSettings on the file, so nothing is held between calls.
 */
#include "mainwindow/output/DialogMemory.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSettings>

namespace Output {

namespace {
QString LastSaveFormatFile(const QString& homePath) { return homePath + "lastsaveformat.ini"; }
QString SelectedExternalFile(const QString& homePath) { return homePath + "selectedexternal.ini"; }
}  // namespace

void SetLastSaveFormatValue(const QString& homePath, QString value, const QString& key, bool folderOnly) {
    // Unified before the cut so Windows paths split at the right place: "C:\pics\a.tif" becomes
    // "C:/pics/a.tif", and with folderOnly "C:/pics".
    value.replace('\\', '/');
    if (folderOnly) {
        const qsizetype slash = value.lastIndexOf('/');
        if (slash >= 0) value.truncate(slash);
    }
    QSettings settings(LastSaveFormatFile(homePath), QSettings::IniFormat);
    settings.setValue(key, value);
}

QString GetLastSaveFormatValue(const QString& homePath, const QString& key) {
    const QString file = LastSaveFormatFile(homePath);
    // Returns before QSettings is opened when the file is absent.
    if (!QFileInfo::exists(file)) return QString();
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

void LoadSelectedExternal(const QString& homePath, QComboBox* combo) {
    if (!combo) return;
    const QString file = SelectedExternalFile(homePath);
    if (!QFileInfo::exists(file)) return;
    const QSettings settings(file, QSettings::IniFormat);
    // A missing key leaves the current index as it was.
    if (!settings.contains("Selected")) return;
    const QString name = settings.value("Selected").toString();
    // No break: with duplicate texts each match is set in turn and the last stays current.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == name) combo->setCurrentIndex(i);
}

void StoreSelectedExternal(const QString& homePath, const QString& name) {
    QSettings settings(SelectedExternalFile(homePath), QSettings::IniFormat);
    settings.setValue("Selected", name);
}

}  // namespace Output
