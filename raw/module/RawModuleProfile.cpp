/*
 * Places and checks the RAW module's profile files: folder paths under a home directory that can
 * be overridden, a profile key and an MD5 digest tied to a file name, and the reading, writing and
 * validation of a profile's header and values through QSettings in INI format. A loaded profile
 * counts as valid only when Validate finds its name, type, digest and major version as expected.
 * CRawModuleProfile keeps its file name without the extension and stores its data there.
 */
#include "raw/module/RawModuleProfile.h"

#include <QCryptographicHash>
#include <QDir>

#include "app/widgets/Common.h"
#include "raw/module/RawModuleContent.h"

namespace {
// Mixed into every digest after the file name: ties a profile to this program.
constexpr char kHashText[] = "Qu1etRaw";
static_assert(sizeof(kHashText) == 9, "the digest text has 8 characters");

// Empty until SetHomePath is called; while it is empty, HomePath falls back to the user's home
// directory.
QString& HomeOverride() {
    static QString path;
    return path;
}
// Registered at static initialisation, so SDesc values can travel through QVariant and queued
// signals.
const int kSDescType = qRegisterMetaType<CRawModuleProfile::SDesc>("CRawModuleProfile::SDesc");
}  // namespace

namespace RawModuleProfiles {
void SetHomePath(const QString& path) { HomeOverride() = path; }
QString HomePath() { return HomeOverride().isEmpty() ? QDir::homePath() : HomeOverride(); }
}  // namespace RawModuleProfiles

QString GetVantixSeriesFolder() { return RawModuleProfiles::HomePath() + QStringLiteral("/Vantix Series"); }
QString GetCameraProfileFolder() { return GetVantixSeriesFolder() + QStringLiteral("/Camera Profiles"); }
QString GetUserProfileFolder() { return GetVantixSeriesFolder() + QStringLiteral("/User Camera Profiles"); }
// For example, k = 3 gives UserProfile3.prf.
QString GetUserProfileFileName(int k) { return QStringLiteral("UserProfile%1.prf").arg(k); }

// Spaces become underscores; for example, "My Camera" gives "My_Camera".
QString ToProfileKeyName(const QString& name) {
    QString key = name;
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    return key;
}

// Appends the fixed text to the file name, hashes the UTF-8 bytes with MD5 and returns 32
// lowercase hex characters; Validate compares a profile's stored strHash against such a value.
QString CalcProfileHash(const QString& fileName) {
    const QByteArray bytes = (fileName + QLatin1String(kHashText)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

namespace RawModuleProfileFile {
void Store(const SRawModuleData& data, QSettings& settings) {
    settings.setValue(QStringLiteral("Header/iVersionMajor"), int(data.iVersionMajor));
    settings.setValue(QStringLiteral("Header/iVersionMinor"), int(data.iVersionMinor));
    settings.setValue(QStringLiteral("Header/strName"), data.strName);
    settings.setValue(QStringLiteral("Header/strHash"), data.strHash);
    settings.setValue(QStringLiteral("Header/iType"), int(data.iType));
    GUI::Trace(QStringLiteral("SRawModuleData::Store() -> File: ") + settings.fileName());
    for (int e = 0; e < SRawModuleData::eFLOAT_COUNT; ++e) RawModuleSettings::WriteFloat(data, e, settings);
    for (int e = 0; e < SRawModuleData::eBOOL_COUNT; ++e) RawModuleSettings::WriteBool(data, e, settings);
}

void Load(SRawModuleData& data, QSettings& settings, const SRawModuleData& defaults) {
    // Reset comes first, so nothing of the earlier data survives. Header entries missing from the
    // file read as 0 or empty, which Validate then rejects.
    data.Reset();
    data.iVersionMajor = settings.value(QStringLiteral("Header/iVersionMajor"), 0).toInt();
    data.iVersionMinor = settings.value(QStringLiteral("Header/iVersionMinor"), 0).toInt();
    data.strName = settings.value(QStringLiteral("Header/strName"), QString()).toString();
    data.strHash = settings.value(QStringLiteral("Header/strHash"), QString()).toString();
    data.iType = settings.value(QStringLiteral("Header/iType"), 0).toInt();
    for (int e = 0; e < SRawModuleData::eFLOAT_COUNT; ++e) RawModuleSettings::ReadFloat(data, e, settings, defaults);
    for (int e = 0; e < SRawModuleData::eBOOL_COUNT; ++e) RawModuleSettings::ReadBool(data, e, settings, defaults);
}

// Checks in this order and traces the first failure: an empty name or digest, a different type, a
// different digest, then a major version below 1.
bool Validate(const SRawModuleData& data, const QString& expectedHash, int expectedType) {
    if (data.strName.isEmpty() || data.strHash.isEmpty()) {
        GUI::Trace(QStringLiteral("strName isn't valid: ") + data.strName);
        return false;
    }
    if (data.iType != expectedType) {
        GUI::Trace(QStringLiteral("iType isn't valid: %1 - Expected: %2").arg(data.iType).arg(expectedType));
        return false;
    }
    if (data.strHash != expectedHash) {
        GUI::Trace(QStringLiteral("strHash isn't valid: ") + data.strHash);
        return false;
    }
    if (data.iVersionMajor < 1) {
        GUI::Trace(QStringLiteral("iVersionMajor isn't valid: %1").arg(data.iVersionMajor));
        return false;
    }
    return true;
}
}  // namespace RawModuleProfileFile

void CRawModuleProfile::SetFile(const QString& fileName) {
    m_strFile.clear();
    if (fileName.isEmpty()) return;
    QString rest = fileName;
    // For example, "UserProfile3.prf" keeps "UserProfile3". Because dot must be above 0, a name
    // whose only dot is its first character, such as ".prf", stays whole, as does a name without a
    // dot.
    const int dot = int(rest.lastIndexOf(QLatin1Char('.')));
    // Four characters go whatever the extension is (".prf" is what is written).
    if (dot > 0) rest.remove(dot, 4);
    if (!rest.isEmpty()) m_strFile = rest;
}

bool CRawModuleProfile::Store() const {
    if (m_strFile.isEmpty()) return false;
    // A missing folder is made first; otherwise the camera profile would be made anew at every
    // showing without ever reaching the disk.
    if (!QDir().mkpath(GetFolder())) {
        GUI::Trace(QStringLiteral("CRawModuleProfile::Store() -> Folder not made: ") + GetFolder());
        return false;
    }
    QSettings settings(GetPath(), QSettings::IniFormat);
    RawModuleProfileFile::Store(m_Data, settings);
    // sync writes the file now, so status reflects whether the write succeeded.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        GUI::Trace(QStringLiteral("CRawModuleProfile::Store() -> Not written: ") + GetPath());
        return false;
    }
    return true;
}
