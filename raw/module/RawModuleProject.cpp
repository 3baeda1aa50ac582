// The RAW dialog's part of a project: "RawModule/RawModule.ini" in the project's data folder
// with a data version and whether the options and histogram areas are open. No values.
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/widgets/Common.h"
#include "engine/core/Helper.h"
#include "raw/module/RawModule.h"

namespace {
// Sub-folder of the project's data folder that holds this module's file.
const QString kFolder = QStringLiteral("RawModule");
// The same key name is used in both groups, and each group stores one area's open state.
const QString kKey = QStringLiteral("ZyrCollapsible::IsOpened()");
}  // namespace

// Takes the module's own folder, not the data folder: callers append kFolder first.
QString CRawModule::GetIniFileName(const QString& folder) { return folder + QStringLiteral("/RawModule.ini"); }

namespace {
bool WriteRawModuleFile(const QString& folder, bool optionsOpen, bool histogramOpen, QString* error);
}  // namespace

bool CRawModule::WriteProjectFile(const QString& folder, QString* error) {
    return WriteRawModuleFile(folder, m_pOptionsAera->IsOpened(), m_pHistogrammAera->IsOpened(), error);
}

namespace {
bool WriteRawModuleFile(const QString& folder, bool optionsOpen, bool histogramOpen, QString* error) {
    // Fills *error only when a pointer was given, and always returns false.
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    GUI::Trace(QStringLiteral("CRawModule::SaveProject() -> ") + folder);
    // Only a real data folder: a relative or empty one would write beside the program.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return fail(QStringLiteral("no absolute data folder"));
    const QString dir = folder + QLatin1Char('/') + kFolder;
    if (!QDir().mkpath(dir)) return fail(QStringLiteral("cannot create ") + dir);
    const QString target = CRawModule::GetIniFileName(dir);
    // The file is written under a temporary name and then renamed, so a failed write leaves the
    // previous file in place. A leftover temporary file is removed first, because QSettings would
    // otherwise read its old keys and keep them.
    const QString temporary = target + QStringLiteral(".tmp");
    QFile::remove(temporary);
    {
        QSettings ini(temporary, QSettings::IniFormat);
        ini.setValue(QStringLiteral("VersionMajor"), 1);
        ini.setValue(QStringLiteral("VersionMinor"), 0);
        GUI::Trace(QStringLiteral("CRawModule::SaveProject() -> Saving data version  V1.0"));
        ini.beginGroup(QStringLiteral("OptionesAera"));
        ini.setValue(kKey, optionsOpen);
        ini.endGroup();
        ini.beginGroup(QStringLiteral("HistogrammAera"));
        ini.setValue(kKey, histogramOpen);
        ini.endGroup();
        // sync and status are checked while the QSettings object still exists, so a write error is
        // seen before the rename.
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            QFile::remove(temporary);
            return fail(QStringLiteral("cannot write ") + temporary);
        }
    }
    std::error_code ec;
    // std::filesystem::rename replaces an existing target file.
    std::filesystem::rename(temporary.toStdString(), target.toStdString(), ec);
    if (ec) {
        QFile::remove(temporary);
        return fail(QStringLiteral("cannot replace ") + target + QStringLiteral(": ") + QString::fromStdString(ec.message()));
    }
    // Files of an older save go only once the new file is in place; sub-folders stay.
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files)
        if (file.fileName() != QStringLiteral("RawModule.ini")) QFile::remove(file.absoluteFilePath());
    return true;
}

}  // namespace

void CRawModule::ReadProjectFile(const QString& folder) {
    GUI::Trace(QStringLiteral("CRawModule::LoadProject() -> ") + folder);
    // Clear runs first, so a missing folder, a missing file or an unknown version leaves the
    // cleared state.
    Clear();
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return;
    const QString file = GetIniFileName(folder + QLatin1Char('/') + kFolder);
    if (!QFileInfo(file).isFile()) return;
    QSettings ini(file, QSettings::IniFormat);
    bool okMajor = false, okMinor = false;
    const int major = ini.value(QStringLiteral("VersionMajor"), -1).toInt(&okMajor);
    const int minor = ini.value(QStringLiteral("VersionMinor"), -1).toInt(&okMinor);
    GUI::Trace(QStringLiteral("CRawModule::LoadProject() -> Found data version  V%1.%2")
                   .arg(okMajor ? major : -1)
                   .arg(okMinor ? minor : -1));
    // Only major version 1 is read; a missing key gives -1 and is rejected. The minor version is
    // only traced. When keys are missing, the options area opens and the histogram area stays
    // closed.
    if (!okMajor || major != 1) return;
    ini.beginGroup(QStringLiteral("OptionesAera"));
    m_pOptionsAera->SetOpened(ini.value(kKey, true).toBool());
    ini.endGroup();
    ini.beginGroup(QStringLiteral("HistogrammAera"));
    m_pHistogrammAera->SetOpened(ini.value(kKey, false).toBool());
    ini.endGroup();
}

void CRawModule::SaveProject(QSettings&, const QString& folder) {
    if (IProject::CollectsDataWork()) {
        // Written with the project's other data files, off the GUI thread; a failure fails the
        // save, which says so.
        const bool optionsOpen = m_pOptionsAera->IsOpened(), histogramOpen = m_pHistogrammAera->IsOpened();
        IProject::AddDataWork([folder, optionsOpen, histogramOpen] {
            QString error;
            if (WriteRawModuleFile(folder, optionsOpen, histogramOpen, &error)) return true;
            GUI::Trace(QStringLiteral("CRawModule::SaveProject() -> failed: ") + error);
            return false;
        });
        return;
    }
    QString error;
    if (!WriteProjectFile(folder, &error)) {
        GUI::Trace(QStringLiteral("CRawModule::SaveProject() -> failed: ") + error);
        // On the direct path the failure is reported to the project and shown to the user here.
        IProject::ReportSaveFailure();
        Helper::ShowSystemError(std::runtime_error(error.toStdString()));
    }
}

void CRawModule::LoadProject(QSettings&, const QString& folder) { ReadProjectFile(folder); }
