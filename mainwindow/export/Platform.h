// The program's doors to the desktop it runs on: the other programs of the product family
// installed for this user, starting a program detached with an argument list (no shell), opening
// a file with the desktop's own program, and the private folder that send-to exports go through.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace Export {

// One family program the send command may start: the shown name and the checked program file.
struct SFamilyProgram {
    QString name;
    QString program;
};

// The registration files ("*.ini", by name) of the family folder, in the order the tool bar lists
// them: families from 0 upwards, within a family versions 4 down to 0, then file names. An entry
// is listed only when Path + "/" + Display_Name is an executable file, and that file is what gets
// started (the file's own "Application" value is never trusted). The program's own registration
// (ownFamily, ownVersion) is left out. A missing folder gives an empty list.
std::vector<SFamilyProgram> ListFamilyPrograms(const QString& familyFolder, int ownFamily = 5, int ownVersion = 3);

// An existing, executable regular file (the rule for editors and family programs alike).
bool IsStartableProgram(const QString& path);

// Starts programs and opens files; tests put a recording fake in its place.
class ILauncher {
public:
    virtual ~ILauncher() = default;
    // Starts the program detached with exactly these arguments, without a shell; true when the
    // process started.
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
    // Opens a file with the desktop's program for its type; true when the desktop took it.
    virtual bool OpenWithDesktop(const QString& path) = 0;
};

class CSystemLauncher : public ILauncher {
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override;
    bool OpenWithDesktop(const QString& path) override;
};

// The folder send-to writes into when the original folder is not used: tempRoot +
// "/QuietraExport/", made with owner-only access (0700). Refused (empty, *error set) when the
// name is taken by a link or by anything but a folder of this user, or its access cannot be
// narrowed to the owner.
QString PrivateExportFolder(const QString& tempRoot, QString* error);

// Removes the earlier exports of the private folder: regular files (never links or folders)
// whose names match "*.ti*" or "*.jp*". Answers the removed paths.
QStringList ClearOldExports(const QString& folder);

}  // namespace Export
