/*
 * Writes an add-on package into a folder: a description INI named stem plus kAddonExtension,
 * holding name, family, hash and optional version keys, and one small file in each named
 * subfolder. WriteFile creates missing folders and writes through QSaveFile, so each target gets
 * its whole content or keeps its old one.
 */
#include "mainwindow/assets/AddonPackage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Assets {

namespace {

bool WriteFile(const QString& path, const QByteArray& data) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QSaveFile f(path);
    // A short write fails before commit, and QSaveFile then discards its temporary file.
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit();
}

}  // namespace

QString WriteAddonPackage(const QString& folder, const QString& stem, const SAddonPackage& p) {
    const QString base = QDir(folder).absolutePath() + "/";
    QByteArray d = "[Addon]\nname=" + p.name.toUtf8() + "\nfamily=" + QByteArray::number(p.family) +
                   "\nhash=" + QByteArray::number(p.hash) + "\naddonversion=1\n";
    // Without versionKeys the three keys are left out, and ReadAddonInformation keeps -1 for them.
    if (p.versionKeys)
        d += "majorversion=" + QByteArray::number(p.major) + "\nminorversion=" + QByteArray::number(p.minor) +
             "\nbuildversion=" + QByteArray::number(p.build) + "\n";
    d += "xml=" + p.xml.toUtf8() + "\nppxml=" + p.ppxml.toUtf8() + "\nsettings=" + p.settings.toUtf8() +
         "\ntextures=" + p.textures.toUtf8() + "\npresets=" + p.settings.toUtf8() + "\ntextures_2d=true\n";
    const QString description = base + stem + kAddonExtension;
    bool ok = WriteFile(description, d);
    if (!p.ppxml.isEmpty() && !p.ppxml.contains(".."))
        ok = ok && WriteFile(base + p.xml + "/" + p.ppxml,
                             "<?xml version=\"1.0\"?>\n<operators addon=\"" + stem.toUtf8() + "\"/>\n");
    if (!p.settings.isEmpty())
        ok = ok && WriteFile(base + p.settings + "/" + stem + ".ini", "[Preset]\nname=" + p.name.toUtf8() + "\n");
    if (!p.textures.isEmpty())
        ok = ok && WriteFile(base + p.textures + "/" + stem + "_0.dat", QByteArray(p.textureBytes, char(0x5a)));
    // A failed write gives an empty string, but files written before it stay on disk.
    return ok ? description : QString();
}

}  // namespace Assets
