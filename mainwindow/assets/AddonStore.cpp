#include "mainwindow/assets/AddonStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "app/Version.h"

namespace Assets {

namespace {

QString AddonsFolder(const QString& homePath) { return homePath + "Addons/"; }

// The file list of a description: "Addons/" + the name up to its last "." + ".ini".
QString FileListOf(const QString& folder, const QString& descriptionName) {
    const int dot = descriptionName.lastIndexOf('.');
    return folder + (dot < 0 ? descriptionName : descriptionName.left(dot)) + ".ini";
}

bool InsideFolder(const QString& path, const QString& folder) {
    const QString clean = QDir::cleanPath(path);
    return QFileInfo(clean).isAbsolute() && clean.startsWith(QDir::cleanPath(folder) + "/");
}

int32_t FileSize(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? int32_t(f.size()) : 0;
}

// Replaces destination by a copy of source through a temporary file and a rename.
bool Install(const QString& source, const QString& destination) {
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
    std::vector<SAddonInformation> table(kMaxAddons);
    const QString folder = AddonsFolder(homePath);
    const QStringList names = QDir(folder).entryList({"*.zedorer"}, QDir::Files, QDir::Name);
    for (int i = 0; i < names.size() && i < kMaxAddons; ++i) {
        SAddonInformation& a = table[size_t(i)];
        a = ReadAddonInformation(folder + names[i]);
        if (!AddonFitsProgram(a)) {
            a.rejected = eAS_INCOMPATIBLE;
        } else {
            const QSettings list(FileListOf(folder, names[i]), QSettings::IniFormat);
            const int amount = list.value("Amount", 0).toInt();
            if (amount > 0) {
                a.active = true;
                for (int j = 0; j < amount; ++j) {
                    if (!list.value(QString("checksize%1").arg(j), false).toBool()) continue;
                    const QString path = list.value(QString("name%1").arg(j)).toString();
                    const int32_t recorded = list.value(QString("size%1").arg(j), 0).toInt();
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
    say(QString(61, '_'));
    return table;
}

SAddonImport ImportAddon(const QString& homePath, const QString& descriptionPath) {
    SAddonImport r;
    if (descriptionPath.isEmpty()) return r;
    const QString path = QString(descriptionPath).replace('\\', '/');
    r.addon = ReadAddonInformation(path);
    if (r.addon.family != Quietra::kFamilyVersion || r.addon.checkValue != kAddonIdentity) {
        r.outcome = SAddonImport::eIncompatible;
        return r;
    }
    if (!AddonFitsProgram(r.addon)) {
        r.outcome = SAddonImport::eNeedsNewerProgram;
        return r;
    }
    const int slash = path.lastIndexOf('/');
    const QString package = path.left(slash + 1);
    r.fileName = path.mid(slash + 1);
    const QString folder = AddonsFolder(homePath);
    QDir().mkpath(folder + "xml");
    auto install = [&r](const QString& source, const QString& destination) {
        if (!Install(source, destination)) {
            r.outcome = SAddonImport::eFailed;
            r.failedFile = destination;
            return false;
        }
        r.installed << destination;
        return true;
    };
    if (!install(path, folder + r.fileName)) return r;
    if (!r.addon.ppXml.isEmpty() && !install(package + r.addon.xml + "/" + r.addon.ppXml, folder + "xml/" + r.addon.ppXml))
        return r;
    // Every file of a package subfolder matching pattern into "Addons/" + target; the reader
    // left the subfolder's name empty when it would leave the package's folder.
    auto installAll = [&](const QString& subfolder, const QString& pattern, const QString& target) {
        if (subfolder.isEmpty()) return true;
        QDir().mkpath(folder + target);
        const QString from = package + subfolder + "/";
        for (const QString& name : QDir(from).entryList({pattern}, QDir::Files, QDir::Name))
            if (!install(from + name, folder + target + "/" + name)) return false;
        return true;
    };
    const int settingsStart = int(r.installed.size());
    if (!installAll(r.addon.settings, "*.ini", "settings")) return r;
    const int settingsEnd = int(r.installed.size());
    if (!installAll(r.addon.textures, "*.dat", "textures")) return r;
    QSettings list(FileListOf(folder, r.fileName), QSettings::IniFormat);
    list.setValue("Amount", int(r.installed.size()));
    for (int i = 0; i < r.installed.size(); ++i) {
        list.setValue(QString("name%1").arg(i), r.installed[i]);
        list.setValue(QString("size%1").arg(i), FileSize(r.installed[i]));
        list.setValue(QString("remove%1").arg(i), i < settingsStart);  // the description and definitions
        list.setValue(QString("checksize%1").arg(i), !(settingsStart <= i && i < settingsEnd));
    }
    list.sync();
    if (list.status() != QSettings::NoError) {
        r.outcome = SAddonImport::eFailed;
        r.failedFile = list.fileName();
        return r;
    }
    r.outcome = SAddonImport::eImported;
    return r;
}

}  // namespace Assets
