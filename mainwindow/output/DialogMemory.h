// What the file dialogs and the family-application combo box remember between runs:
// "lastsaveformat.ini" (the last chosen folder and save formats) and "selectedexternal.ini"
// (the chosen family application), both in the per-user program folder given as homePath
// (ending in "/"). GUI thread.
#pragma once

#include <QString>

class QComboBox;

namespace Output {

// Stores value under key in lastsaveformat.ini: backslashes become "/", and with folderOnly the
// value is cut before its last "/" (a value without "/" stays whole). Also an empty value is
// stored. A folder that cannot be written leaves the value unsaved.
void SetLastSaveFormatValue(const QString& homePath, QString value, const QString& key, bool folderOnly);

// The stored value, or "" when the file or the key is missing; never creates the file.
QString GetLastSaveFormatValue(const QString& homePath, const QString& key);

// Restores the family-application choice from selectedexternal.ini "Selected": every item whose
// text equals the stored name becomes current in turn (so the last such item wins); a name that
// matches no item, a missing file or a null combo box changes nothing. Writes nothing: call it
// before the combo box's index signal is connected to StoreSelectedExternal.
void LoadSelectedExternal(const QString& homePath, QComboBox* combo);

// Writes the display name of the chosen family application to selectedexternal.ini "Selected".
void StoreSelectedExternal(const QString& homePath, const QString& name);

}  // namespace Output
