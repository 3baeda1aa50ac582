// RAW profiles: one value set kept in a ".prf" INI file. Camera profiles (one per camera and
// ISO, made by the module itself) live in "Camera Profiles", user profiles ("UserProfile0" to
// "UserProfile249") in "User Camera Profiles", both inside the family folder under the home
// directory. The header carries a digest of the file name and a fixed text, so a file copied
// or moved to another name is not offered.
#pragma once

#include <QMetaType>
#include <QSettings>
#include <QString>

#include "model/RawAdjust.h"

namespace RawModuleProfiles {
// The home directory the folders hang from; empty restores the user's own (tests point it at
// a folder of their own).
void SetHomePath(const QString& path);
QString HomePath();
}  // namespace RawModuleProfiles

QString GetVantixSeriesFolder();
QString GetCameraProfileFolder();
QString GetUserProfileFolder();
QString GetUserProfileFileName(int k);
QString ToProfileKeyName(const QString& name);
QString CalcProfileHash(const QString& fileName);

// Header and values of a profile file. Store writes only the values whose controls are active.
namespace RawModuleProfileFile {
void Store(const SRawModuleData& data, QSettings& settings);
void Load(SRawModuleData& data, QSettings& settings, const SRawModuleData& defaults);
// The first failing test decides, with its trace line: name or digest empty, type, digest,
// major version below 1. The minor version is not tested.
bool Validate(const SRawModuleData& data, const QString& expectedHash, int expectedType);
}  // namespace RawModuleProfileFile

class CRawModuleProfile {
public:
    struct SDesc {
        SDesc() = default;
        SDesc(const QString& name, int type) : strName(name), iType(type) {}
        bool operator==(const SDesc& o) const { return strName == o.strName && iType == o.iType; }
        QString strName;
        int32_t iType = 0;
    };

    QString GetName() const { return m_Data.strName; }
    QString GetFileName() const { return m_strFile + QStringLiteral(".prf"); }
    QString GetKeyName() const { return ToProfileKeyName(m_strFile); }
    SDesc GetDesc() const { return SDesc(GetKeyName(), m_Data.iType); }
    QString GetFolder() const { return m_Data.iType == 1 ? GetUserProfileFolder() : GetCameraProfileFolder(); }
    QString GetPath() const { return GetFolder() + QLatin1Char('/') + GetFileName(); }
    void SetFile(const QString& fileName);
    // Writes GetPath() (the folder made first); nothing for an empty file name. False when the
    // file could not be written (traced).
    bool Store() const;

    QString m_strFile;
    SRawModuleData m_Data;
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)
