/*
 * Keeps the per-user "Addons/" folder in step with add-on packages, and the package's file list
 * ("Addons/" + NAME + ".ini") is the state every function here shares. The import checks a
 * package, plans every copy, checks all source and destination paths canonically before copying
 * anything, installs each file through a temporary copy and a rename, and only then writes the
 * file list. The start check reads each description, tests it against the program and compares the
 * sizes that list recorded. The start-up clean-up deletes texture and settings files that no list
 * names, and removal deletes the files a list marks with "remove%d". A package therefore has to be
 * imported before a start check can accept it.
 */
#include "mainwindow/assets/AddonStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "app/Version.h"

namespace Assets {

namespace {

// homePath is joined as it stands, so it must end with a separator: "/home/u/" gives
// "/home/u/Addons/".
QString AddonsFolder(const QString& homePath) { return homePath + "Addons/"; }

// The file list of a description: "Addons/" + the name up to its last "." + ".ini".
QString FileListOf(const QString& folder, const QString& descriptionName) {
    // The last dot cuts the name: "pack.vxaddon" gives folder + "pack.ini", "a.b.vxaddon" gives
    // "a.b.ini", and a name with no dot gets ".ini" appended whole.
    const int dot = descriptionName.lastIndexOf('.');
    return folder + (dot < 0 ? descriptionName : descriptionName.left(dot)) + ".ini";
}

// This is a lexical test on cleaned paths and follows no links; a relative path never counts as
// inside. The "/" after the folder keeps "Addons2/x" out of "Addons", and "Addons/../x" cleans to
// a path outside.
bool InsideFolder(const QString& path, const QString& folder) {
    const QString clean = QDir::cleanPath(path);
    return QFileInfo(clean).isAbsolute() && clean.startsWith(QDir::cleanPath(folder) + "/");
}

// A file that cannot be opened counts as 0 bytes.
int32_t FileSize(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? int32_t(f.size()) : 0;
}

// Replaces destination by a copy of source through a temporary file and a rename.
bool Install(const QString& source, const QString& destination) {
    // A leftover ".part" is deleted first because QFile::copy does not overwrite an existing file.
    // The destination is deleted before the rename because QFile::rename fails when the target
    // exists.
    const QString part = destination + ".part";
    QFile::remove(part);
    if (!QFile::copy(source, part)) return false;
    QFile::remove(destination);
    if (QFile::rename(part, destination)) return true;
    QFile::remove(part);
    return false;
}

}  // namespace

std::vector<SAddonInformation> LoadAllAddonInformation(const QString& homePath, const TraceFn& trace) {
    auto say = [&trace](const QString& line) {
        if (trace) trace(line);
    };
    say("Loading Addons...");
    // The table always has kMaxAddons default records; slots past the number of descriptions found
    // keep their defaults.
    std::vector<SAddonInformation> table(kMaxAddons);
    const QString folder = AddonsFolder(homePath);
    // Sorting by name fixes which slot each description gets, and descriptions past the 128th are
    // never read.
    const QStringList names = QDir(folder).entryList({QString("*") + kAddonExtension}, QDir::Files, QDir::Name);
    for (int i = 0; i < names.size() && i < kMaxAddons; ++i) {
        SAddonInformation& a = table[size_t(i)];
        a = ReadAddonInformation(folder + names[i]);
        // A record that does not fit the program is marked incompatible, and its file list is not
        // read.
        if (!AddonFitsProgram(a)) {
            a.rejected = eAS_INCOMPATIBLE;
        } else {
            // A missing list reads "Amount" as 0, so the record is not set active here and not
            // marked rejected either.
            const QSettings list(FileListOf(folder, names[i]), QSettings::IniFormat);
            const int amount = list.value("Amount", 0).toInt();
            if (amount > 0) {
                a.active = true;
                for (int j = 0; j < amount; ++j) {
                    // Only entries flagged with checksize are compared; the import writes false
                    // for settings files, so those may change without rejecting the add-on.
                    if (!list.value(QString("checksize%1").arg(j), false).toBool()) continue;
                    const QString path = list.value(QString("name%1").arg(j)).toString();
                    const int32_t recorded = list.value(QString("size%1").arg(j), 0).toInt();
                    // A listed path outside "Addons/" gets -1, which does not match any
                    // non-negative recorded size. For example, recorded 300 against an actual 298
                    // rejects the add-on, logs "300/298" and stops at the first mismatch.
                    const int32_t actual = InsideFolder(path, folder) ? FileSize(path) : -1;
                    if (actual != recorded) {
                        a.active = false;
                        a.rejected = eAS_CHANGED_FILES;
                        say(" Addon File " + path + " -> wrong size: " + QString::number(recorded) + "/" +
                            QString::number(actual));
                        break;
                    }
                }
            }
        }
        say(" Addon '" + a.name + (a.active ? "' accepted" : "' rejected"));
    }
    // The trace ends with a separator line of 61 underscores.
    say(QString(61, '_'));
    return table;
}

SAddonImport ImportAddon(const QString& homePath, const QString& descriptionPath) {
    SAddonImport r;
    // An empty path leaves the outcome at eNothing with nothing read.
    if (descriptionPath.isEmpty()) return r;
    // Backslashes become slashes so that lastIndexOf('/') below also finds the folder in
    // Windows-style paths.
    const QString path = QString(descriptionPath).replace('\\', '/');
    r.addon = ReadAddonInformation(path);
    // Family and identity are tested before program fit, so a foreign package reports
    // eIncompatible and not eNeedsNewerProgram.
    if (r.addon.family != Quietra::kFamilyVersion || r.addon.checkValue != kAddonIdentity) {
        r.outcome = SAddonImport::eIncompatible;
        return r;
    }
    if (!AddonFitsProgram(r.addon)) {
        r.outcome = SAddonImport::eNeedsNewerProgram;
        return r;
    }
    // For "C:/dl/pack.vxaddon" the package folder is "C:/dl/" and fileName is "pack.vxaddon". With
    // no slash, slash is -1, the package folder is "" and fileName is the whole path.
    const int slash = path.lastIndexOf('/');
    const QString package = path.left(slash + 1);
    r.fileName = path.mid(slash + 1);
    const QString folder = AddonsFolder(homePath);
    // Returns a copy of r carrying the outcome and the file that caused it.
    auto refuse = [&r](SAddonImport::EOutcome outcome, const QString& file) {
        r.outcome = outcome;
        r.failedFile = file;
        return r;
    };
    if (r.addon.droppedName) return refuse(SAddonImport::eUnsafePath, path);

    // The plan: every source with its destination, in file-list order, checked before a copy.
    struct SCopy {
        QString source, destination;
    };
    // The description itself comes first, going straight into "Addons/".
    std::vector<SCopy> plan{{path, folder + r.fileName}};
    // The operator file is taken from the package's xml subfolder, or from beside the description
    // when xml is empty, and always goes into "Addons/xml/". With xml "xml" and ppXml
    // "operators.xml" the source is package + "xml/operators.xml".
    if (!r.addon.ppXml.isEmpty())
        plan.push_back({package + r.addon.xml + (r.addon.xml.isEmpty() ? "" : "/") + r.addon.ppXml,
                        folder + "xml/" + r.addon.ppXml});
    // Every file of a package subfolder matching pattern, into "Addons/" + target.
    auto planAll = [&](const QString& subfolder, const QString& pattern, const QString& target) {
        // An empty subfolder name plans nothing; the files found are added sorted by name.
        if (subfolder.isEmpty()) return;
        const QString from = package + subfolder + "/";
        for (const QString& name : QDir(from).entryList({pattern}, QDir::Files, QDir::Name))
            plan.push_back({from + name, folder + target + "/" + name});
    };
    // settingsStart and settingsEnd bound the settings entries for the list flags below. With the
    // description, the operator file and 3 ini files, the settings span indexes 2 to 4,
    // settingsEnd is 5, and the textures start at 5.
    const int settingsStart = int(plan.size());
    planAll(r.addon.settings, "*.ini", "settings");
    const int settingsEnd = int(plan.size());
    planAll(r.addon.textures, "*.dat", "textures");

    // canonicalFilePath resolves links and is empty for a path that does not exist, so a missing
    // package folder refuses the first source.
    const QString packageCanonical = QFileInfo(package).canonicalFilePath();
    for (const SCopy& c : plan) {
        const QString source = QFileInfo(c.source).canonicalFilePath();
        if (source.isEmpty()) return refuse(SAddonImport::eFailed, c.source);
        // Comparing canonical paths catches a source that is a link leading out of the package
        // folder.
        if (packageCanonical.isEmpty() || !source.startsWith(packageCanonical + "/"))
            return refuse(SAddonImport::eUnsafePath, c.source);
    }
    // The folders are created before the destination checks because a missing parent has an empty
    // canonical path; mkpath also succeeds when the folder already exists.
    for (const QString sub : {QString(), QString("xml"), QString("settings"), QString("textures")})
        if (!QDir().mkpath(folder + sub)) return refuse(SAddonImport::eFailed, folder + sub);
    const QString addonsCanonical = QFileInfo(folder).canonicalFilePath();
    for (const SCopy& c : plan) {
        const QFileInfo destination(c.destination);
        const QString parent = QFileInfo(destination.path()).canonicalFilePath();
        // The destination's parent must resolve to "Addons/" or a folder below it, and an existing
        // destination must resolve inside it and must not be a link itself.
        const bool parentInside = parent == addonsCanonical || parent.startsWith(addonsCanonical + "/");
        const bool fileInside = !destination.exists() || destination.canonicalFilePath().startsWith(addonsCanonical + "/");
        if (!parentInside || !fileInside || destination.isSymLink()) return refuse(SAddonImport::eUnsafePath, c.destination);
    }

    for (const SCopy& c : plan) {
        // A nonexistent destination has an empty canonical path, so only a source that already is
        // its destination (importing from "Addons/" itself) skips the copy; it is still listed. A
        // failed copy returns at once, which leaves the files copied before it in place and writes
        // no list.
        const bool same = QFileInfo(c.source).canonicalFilePath() == QFileInfo(c.destination).canonicalFilePath();
        if (!same && !Install(c.source, c.destination)) return refuse(SAddonImport::eFailed, c.destination);
        r.installed << c.destination;
    }
    // The entries with index below settingsStart (the description and the operator file) get
    // remove true, and only the settings entries get checksize false. For the example above,
    // remove0 and remove1 are true and checksize2 to checksize4 are false.
    QSettings list(FileListOf(folder, r.fileName), QSettings::IniFormat);
    list.setValue("Amount", int(r.installed.size()));
    for (int i = 0; i < r.installed.size(); ++i) {
        list.setValue(QString("name%1").arg(i), r.installed[i]);
        list.setValue(QString("size%1").arg(i), FileSize(r.installed[i]));
        list.setValue(QString("remove%1").arg(i), i < settingsStart);  // the description and definitions
        list.setValue(QString("checksize%1").arg(i), !(settingsStart <= i && i < settingsEnd));
    }
    // sync() writes the file now so that status() can report a failed write before the import
    // counts as done.
    list.sync();
    if (list.status() != QSettings::NoError) return refuse(SAddonImport::eFailed, list.fileName());
    r.outcome = SAddonImport::eImported;
    return r;
}

void RemoveUnusedAddonFiles(const QString& homePath, const TraceFn& trace) {
    auto say = [&trace](const QString& line) {
        if (trace) trace(line);
    };
    const QString folder = AddonsFolder(homePath);
    QStringList candidates;
    // A linked subfolder is skipped and linked files are not listed; "*.*" matches only names that
    // contain a dot.
    for (const QString sub : {QString("textures/"), QString("settings/")}) {
        if (QFileInfo(folder + sub).isSymLink()) continue;
        for (const QString& name : QDir(folder + sub).entryList({"*.*"}, QDir::Files | QDir::NoSymLinks, QDir::Name))
            candidates << folder + sub + name;
    }
    say("Removing unused Addon files...");
    for (const QString& listName : QDir(folder).entryList({"*.ini"}, QDir::Files, QDir::Name)) {
        const QSettings list(folder + listName, QSettings::IniFormat);
        // Any other ini files in "Addons/" without "Amount" are ignored.
        if (!list.contains("Amount")) continue;
        const int amount = list.value("Amount").toInt();
        for (int i = 0; i < amount; ++i) {
            QString name = list.value(QString("name%1").arg(i)).toString();
            if (name.isEmpty()) continue;
            // removeAll compares exact strings, and the import stores names in the same folder +
            // sub + name form, so a name matches only when homePath is spelled the same way. A
            // listed "x.dat" also spares "x.jpg" and then "x.tif".
            candidates.removeAll(name);
            name.replace(".dat", ".jpg");
            candidates.removeAll(name);
            name.replace(".jpg", ".tif");
            candidates.removeAll(name);
        }
    }
    for (const QString& path : candidates) {
        say(" Removing: " + path);
        QFile::remove(path);
    }
    say("Removing unused Addon directories...");
    // The subfolders are tried before "Addons/" itself. rmdir fails on a folder that still holds
    // subfolders, so "Addons/" can go only after all of them are gone.
    for (const QString sub : {QString("textures/"), QString("settings/"), QString("xml/"), QString()}) {
        const QString dir = folder + sub;
        if (!QFileInfo(dir).isDir() || QFileInfo(dir).isSymLink()) continue;
        if (!QDir(dir).entryList({"*.*"}, QDir::Files | QDir::Hidden | QDir::System).isEmpty()) continue;
        if (QDir().rmdir(dir)) say(dir);
    }
    say(QString(61, '_'));
}

// Default records, inactive and not rejected, are not counted.
int CountInstalledAddons(const std::vector<SAddonInformation>& table) {
    int n = 0;
    for (const SAddonInformation& a : table)
        if (a.active || a.rejected != eAS_OK) ++n;
    return n;
}

SAddonRemoval RemoveAddon(const QString& homePath, const QString& fileName) {
    SAddonRemoval r;
    const QString folder = AddonsFolder(homePath);
    // Only the last path part counts: "C:\dl\pack.vxaddon" becomes "pack.vxaddon", whose list is
    // "Addons/pack.ini".
    const QString name = QString(fileName).replace('\\', '/').section('/', -1);
    if (name.isEmpty()) return r;
    const QString listPath = FileListOf(folder, name);
    const QSettings list(listPath, QSettings::IniFormat);
    const int amount = list.value("Amount", 0).toInt();
    // With no list, or "Amount" of 0 or below, listFound stays false and nothing is deleted.
    if (amount <= 0) return r;
    r.listFound = true;
    // When "Addons/" does not exist this is empty, and the test below then skips every listed
    // file.
    const QString addonsCanonical = QFileInfo(folder).canonicalFilePath();
    for (int i = 0; i < amount; ++i) {
        if (!list.value(QString("remove%1").arg(i), false).toBool()) continue;
        const QString path = list.value(QString("name%1").arg(i)).toString();
        if (path.isEmpty()) continue;
        // Only a regular file that really lies under "Addons/": no link, nothing outside.
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile() || addonsCanonical.isEmpty() ||
            !info.canonicalFilePath().startsWith(addonsCanonical + "/"))
            continue;
        if (QFile::remove(path)) r.deleted << path;
    }
    // The list is removed even when some of its files could not be deleted.
    if (QFile::remove(listPath)) r.deleted << listPath;
    return r;
}

QString AddonInformationHtml(const std::vector<SAddonInformation>& table, const QStringList& imported,
                             const QStringList& removed, const QString& productName) {
    auto tr = [](const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); };
    // With no installed record and nothing imported or removed in this run, only the translated
    // "none found" text is returned.
    if (CountInstalledAddons(table) == 0 && imported.isEmpty() && removed.isEmpty())
        return tr("Es konnten keine importierten Addons gefunden werden.");
    const QString green = "<font color=\"#5fbf5f\">", red = "<font color=\"#bf5f5f\">", end = "</font><br/><br/>";
    QString html;
    for (const SAddonInformation& a : table) {
        if (!a.active && a.rejected == eAS_OK) continue;
        // Only an active record that is also not rejected is green; every other record that gets
        // here is red.
        html += (a.active && a.rejected == eAS_OK) ? green : red;
        html += tr("Addon") + " -> " + a.name.toHtmlEscaped() + " - ";
        if (a.rejected == eAS_INCOMPATIBLE)
            html += " " + tr("deaktiviert") + " - " + tr("erfordert") + " " + productName.toHtmlEscaped() + " " +
                    Quietra::kVersionTag;
        else if (a.rejected == eAS_CHANGED_FILES)
            html += " " + tr("deaktiviert") + " - " + tr("veränderte Dateien wurden festgestellt.");
        else
            html += " " + tr("aktiv");
        html += end;
    }
    // The restart notice and the imported and removed names appear only when this run imported or
    // removed something.
    if (!imported.isEmpty() || !removed.isEmpty()) {
        html += "<br/><font color=\"#bfbf5f\">" + tr("NEUSTART erforderlich") + end;
        for (const QString& name : imported) html += green + name.toHtmlEscaped() + " - " + tr("Aktivierung") + end;
        for (const QString& name : removed) html += red + name.toHtmlEscaped() + " - " + tr("Deaktivierung") + end;
    }
    return html;
}

}  // namespace Assets
