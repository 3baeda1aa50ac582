/*
 * Lists the preset files the dock loads from three folders, then turns a user-preset number into a
 * file name and wraps the file work behind copying, renaming and removing a preset. ListPresets
 * reads the system folder first, then each usable add-on prefix in the add-on folder, then the
 * user folder, and each of these listings goes through ListFiles. NextUserPresetPath and
 * UserPresetName share the same prefix and suffix constants, so a name it proposes is one the user
 * listing matches.
 */
#include "presets/catalogue/PresetCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "pipeline/chain/PostProcessing.h"

namespace PresetCatalogue {

namespace {
const QString kUserPrefix = QStringLiteral("quietrapp_vu_");
const QString kIniSuffix = QStringLiteral(".ini");

QString WithSlash(const QString& folder) {
    // An empty folder stays empty instead of becoming "/", so ListFiles still sees an empty folder
    // and returns nothing.
    if (folder.isEmpty() || folder.endsWith('/')) return folder;
    return folder + '/';
}

QString UserPresetName(qint64 number) {
    // Six digits at the least, zero-padded: 42 gives "quietrapp_vu_000042.ini", while 1234567
    // keeps all seven digits.
    return kUserPrefix + QString::asprintf("%06lld", static_cast<long long>(number)) + kIniSuffix;
}
}  // namespace

QString SystemNameFilter() { return QStringLiteral("quietrapp_v%1_*.ini").arg(3); }

QString SystemFolder(const QString& programDir) { return WithSlash(programDir) + "settings/"; }

QString AddonFolder(const QString& userFolder) { return WithSlash(userFolder) + "Addons/settings/"; }

QStringList ListFiles(const QString& folder, const QString& nameFilter) {
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) return {};
    const QStringList names =
        dir.entryList({nameFilter}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names) paths.append(dir.filePath(name));
    return paths;
}

std::vector<SPresetSource> ListPresets(const QString& systemFolder, const QString& userFolder,
                                       const IAddonRecords* addons, int* systemCount) {
    std::vector<SPresetSource> out;
    const QStringList system = ListFiles(systemFolder, SystemNameFilter());
    if (systemCount) *systemCount = static_cast<int>(system.size());
    for (const QString& p : system) out.push_back({p, ESource::System});

    if (addons) {
        QSet<QString> taken;
        // At most kMaxAddonRecords records are read, even when Count() reports more.
        const int n = std::min(addons->Count(), kMaxAddonRecords);
        for (int i = 0; i < n; ++i) {
            const SAddonRecord r = addons->Record(i);
            // A prefix is a file-name start, never a path: one with a folder part or a wildcard
            // of its own could reach files outside the add-on folder or every file in it.
            if (!r.active || r.presets.isEmpty() || r.presets.contains('/') ||
                r.presets.contains('\\') || r.presets.contains(QLatin1String("..")))
                continue;
            // The same file can match two prefixes, for example "ab" and "abc" both match
            // "abc1.ini"; taken keeps only the first listing.
            for (const QString& p : ListFiles(AddonFolder(userFolder), r.presets + "*.ini")) {
                if (taken.contains(p)) continue;
                taken.insert(p);
                out.push_back({p, ESource::Addon});
            }
        }
    }
    for (const QString& p : ListFiles(userFolder, kUserPrefix + "*.ini"))
        out.push_back({p, ESource::User});
    return out;
}

// The test looks at the whole path, so a folder name containing "_vu_" also makes a file count as
// a user preset.
bool IsUserPresetPath(const QString& path) { return path.contains(QLatin1String("_vu_")); }

QString NextUserPresetPath(const QString& userFolder) {
    const QString folder = WithSlash(userFolder);
    qint64 highest = -1;
    for (const QString& p : ListFiles(folder, kUserPrefix + "*.ini")) {
        // The prefix and ".ini" are cut from the file name: "quietrapp_vu_000041.ini" leaves
        // "000041", which reads as 41.
        QString rest = QFileInfo(p).fileName();
        rest.remove(0, kUserPrefix.size());
        rest.chop(kIniSuffix.size());
        bool ok = false;
        const qint64 n = rest.toLongLong(&ok);
        // Names without a number (placed by hand) and absurd numbers do not count.
        if (ok && n >= 0 && n < 1000000000000LL) highest = std::max(highest, n);
    }
    // With no numbered user preset, highest stays -1, so the first number is 0.
    qint64 next = highest + 1;
    while (QFileInfo::exists(folder + UserPresetName(next))) ++next;
    return folder + UserPresetName(next);
}

bool SaveCopy(const CPostProcessing& source, const QString& newPath, const QString& displayName) {
    CPostProcessing copy(source);
    copy.SetFileName(newPath);
    copy.SetTimeStamp(CPostProcessing::CurrentUtcTimeStamp());
    copy.SetDisplayName(displayName);
    copy.SetCategory(QStringLiteral("user"));
    return copy.Save(false);
}

bool Rename(CPostProcessing& chain, const QString& displayName) {
    const QString old = chain.DisplayName();
    chain.SetDisplayName(displayName);
    // Only a failed write rolls the name back, so the chain in memory keeps the same name as its
    // file.
    if (chain.Save(false)) return true;
    chain.SetDisplayName(old);
    return false;
}

bool RemovePresetFile(const QString& path) {
    // A file that is already gone counts as removed.
    if (!QFileInfo::exists(path)) return true;
    return QFile::remove(path);
}

}  // namespace PresetCatalogue
