/*
 * Reads an add-on's INI description into an SAddonInformation and compares its version with the
 * program's. A key absent from the file leaves the record's default, so versions stay -1 and texts
 * stay empty. Each of the five file names goes through SafeFileName, and one shared flag records
 * any that were dropped. AddonFitsProgram needs an exact family match and a version number no
 * higher than the program's own, with both sides built the same way.
 */
#include "mainwindow/assets/AddonInformation.h"

#include <QDir>
#include <QSettings>

#include "app/Version.h"

namespace Assets {

namespace {

// A file name of the add-on's own folder, or "" when it could reach elsewhere.
QString SafeFileName(const QString& name) {
    // Any "..", even inside a name such as "a..b", drops the whole name.
    if (name.contains('/') || name.contains('\\') || name.contains("..") || QDir::isAbsolutePath(name)) return QString();
    return name;
}

void ReadText(const QSettings& s, const char* key, QString& member) {
    if (s.contains(key)) member = s.value(key).toString();
}
void ReadFileName(const QSettings& s, const char* key, QString& member, bool& dropped) {
    if (!s.contains(key)) return;
    const QString text = s.value(key).toString();
    member = SafeFileName(text);
    // An empty entry is not counted as dropped; the flag is only raised here and never lowered.
    if (member.isEmpty() && !text.isEmpty()) dropped = true;
}
void ReadBool(const QSettings& s, const char* key, bool& member) {
    if (s.contains(key)) member = s.value(key).toBool();
}
void ReadInt(const QSettings& s, const char* key, int32_t& member) {
    // QVariant::toInt gives 0 for text that is no number, so "hash=abc" reads as 0 and does not
    // keep the default.
    if (s.contains(key)) member = s.value(key).toInt();
}

}  // namespace

SAddonInformation ReadAddonInformation(const QString& path) {
    SAddonInformation info;
    // A missing or unreadable file has no keys, so every Read helper keeps the default.
    const QSettings s(path, QSettings::IniFormat);
    ReadText(s, "Addon/name", info.name);
    ReadBool(s, "Addon/textures_2d", info.textures2d);
    ReadBool(s, "Addon/textures_3d", info.textures3d);
    ReadBool(s, "Addon/textures_an", info.texturesAn);
    ReadBool(s, "Addon/textures_li", info.texturesLi);
    ReadBool(s, "Addon/textures_nat", info.texturesNat);
    ReadBool(s, "Addon/textures_cd0", info.texturesCd0);
    ReadBool(s, "Addon/textures_cd2", info.texturesCd2);
    ReadFileName(s, "Addon/ppxml", info.ppXml, info.droppedName);
    ReadFileName(s, "Addon/settings", info.settings, info.droppedName);
    ReadFileName(s, "Addon/textures", info.textures, info.droppedName);
    ReadFileName(s, "Addon/xml", info.xml, info.droppedName);
    ReadFileName(s, "Addon/presets", info.presets, info.droppedName);
    ReadInt(s, "Addon/hash", info.checkValue);
    ReadInt(s, "Addon/addonversion", info.addonVersion);
    ReadInt(s, "Addon/family", info.family);
    ReadInt(s, "Addon/majorversion", info.majorVersion);
    ReadInt(s, "Addon/minorversion", info.minorVersion);
    ReadInt(s, "Addon/buildversion", info.buildVersion);
    return info;
}

int64_t AddonVersionNumber(const SAddonInformation& addon) {
    // 3.32.03498 gives 3 × 10,000,000 + 32 × 100,000 + 3,498 = 33,203,498.
    return int64_t(addon.majorVersion) * 10000000 + int64_t(addon.minorVersion) * 100000 + int64_t(addon.buildVersion);
}

bool AddonFitsProgram(const SAddonInformation& addon) {
    const int64_t own = int64_t(Quietra::kVersionMajor) * 10000000 + int64_t(Quietra::kVersionMinor) * 100000 +
                        Quietra::kVersionBuild;
    // With no version keys the number is -10,100,001, so only the family check can turn the add-on
    // away.
    return addon.family == Quietra::kFamilyVersion && AddonVersionNumber(addon) <= own;
}

}  // namespace Assets
