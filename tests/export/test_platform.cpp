// The family programs' list, the detached program start without a shell, the private export
// folder and its clean-up.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include "mainwindow/export/Platform.h"

namespace {

// The script only exits with status 0; the flag lets a test make a file that exists but has no
// owner execute bit.
void WriteProgram(const QString& path, bool executable = true) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                : QFile::ReadOwner | QFile::WriteOwner);
}

// Writes one INI entry like those read by ListFamilyPrograms; when no application is given, it
// defaults to Path joined with the display name.
void Register(const QString& folder, const QString& file, const QString& path, const QString& name, int family,
              int version, const QString& application = QString()) {
    QSettings ini(folder + "/" + file, QSettings::IniFormat);
    ini.setValue("Path", path);
    ini.setValue("Display_Name", name);
    ini.setValue("Application", application.isEmpty() ? path + "/" + name : application);
    ini.setValue("Version_Family", family);
    ini.setValue("Version_Version", version);
    ini.sync();
}

QStringList Names(const std::vector<Export::SFamilyProgram>& list) {
    QStringList names;
    for (const auto& p : list) names << p.name;
    return names;
}

}  // namespace

// The expected list puts Zeta first because of its lower family 2. Beta (version 4) comes before
// Alpha (version 2) within family 5. Quietra is left out as this program, Five for its version 5,
// Mismatch because no file of that name exists in Path, NoExec because it lacks the execute bit,
// and ../Plain because its name leads out of Path.
TEST(FamilyPrograms, NewerVersionsFirstLowerFamiliesFirstOwnAndUncheckedLeftOut) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Vantix Series";
    const QString bin = dir.path() + "/bin";
    QDir().mkpath(folder);
    for (const char* name : {"Alpha", "Beta", "Quietra", "Zeta", "Five", "Plain"}) WriteProgram(bin + "/" + name);
    WriteProgram(bin + "/NoExec", false);
    Register(folder, "a.ini", bin, "Alpha", 5, 2);
    Register(folder, "b.ini", bin, "Beta", 5, 4);
    Register(folder, "own.ini", bin, "Quietra", 5, 3);     // this program itself
    Register(folder, "z.ini", bin, "Zeta", 2, 0);          // a lower family, a later file name
    Register(folder, "v.ini", bin, "Five", 5, 5);          // a version outside 0..4
    Register(folder, "m.ini", bin, "Mismatch", 5, 4, bin + "/Alpha");  // names no program of its own
    Register(folder, "n.ini", bin, "NoExec", 5, 1);
    Register(folder, "up.ini", bin + "/sub", "../Plain", 5, 1);  // a name that leaves the folder
    const auto list = Export::ListFamilyPrograms(folder);
    EXPECT_EQ(Names(list), QStringList({"Zeta", "Beta", "Alpha"}));
    ASSERT_EQ(list.size(), 3u);
    // What gets started is the checked file inside Path, not the file's "Application" value.
    Register(folder, "b.ini", bin, "Beta", 5, 4, "/bin/false");
    const auto again = Export::ListFamilyPrograms(folder);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1].program, bin + "/Beta");
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(Export::ListFamilyPrograms(dir.path() + "/missing").empty());
}

TEST(PlatformStart, DetachedWithOneArgumentAndNoShell) {
    int argc = 0;
    // An application is created only when none exists yet, so app stays null otherwise and
    // deleting it at the end does nothing.
    QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, nullptr);
    QTemporaryDir dir;
    const QString script = dir.path() + "/record.sh";
    const QString out = dir.path() + "/args.txt";
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes the number of its arguments, then each argument on a line of its own,
        // into args.txt.
        f.write(QString("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\n").arg(out).toUtf8());
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The argument holds a space and a semicolon; if a shell parsed it, the touch command would
    // create the file "pwned".
    const QString argument = dir.path() + "/a b; touch " + dir.path() + "/pwned";
    Export::CSystemLauncher launcher;
    ASSERT_TRUE(launcher.StartDetached(script, {argument}));
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo(out).size() && timer.elapsed() < 5000) QThread::msleep(10);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A count of 1 followed by the whole argument shows that the argument arrived as one unchanged
    // string.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "1\n" + argument + "\n");
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/pwned"));
    // An empty program path or a file that does not exist makes StartDetached return false.
    EXPECT_FALSE(launcher.StartDetached(QString(), {argument}));
    EXPECT_FALSE(launcher.StartDetached(dir.path() + "/missing", {}));
    delete app;
}

TEST(PrivateExportFolder, MadeOwnerOnlyNarrowedAndLinksRefused) {
    QTemporaryDir dir;
    QString error;
    // The folder is named QuietraExport inside the given base and is returned with a trailing
    // slash, so callers can append file names directly.
    const QString folder = Export::PrivateExportFolder(dir.path(), &error);
    EXPECT_EQ(folder, dir.path() + "/QuietraExport/");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // An existing folder open to others is narrowed.
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(Export::PrivateExportFolder(dir.path(), &error), folder);
    ::stat(QFile::encodeName(folder).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A link in its place (another user's trap) or a plain file: refused, nothing changed.
    QTemporaryDir other, plain;
    const QString target = other.path() + "/elsewhere";
    QDir().mkpath(target);
    ::chmod(QFile::encodeName(target).constData(), 0755);
    // A symbolic link named like the export folder points at a folder with mode 0755; the call
    // must return an empty path, set an error, and leave the target's mode as it was.
    ASSERT_TRUE(QFile::link(target, other.path() + "/QuietraExport"));
    error.clear();
    EXPECT_EQ(Export::PrivateExportFolder(other.path(), &error), QString());
    EXPECT_FALSE(error.isEmpty());
    ::stat(QFile::encodeName(target).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // A plain file with the folder's name is refused in the same way.
    QFile file(plain.path() + "/QuietraExport");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(Export::PrivateExportFolder(plain.path(), &error), QString());
}

TEST(PrivateExportFolder, ClearingRemovesOnlyOldExportFiles) {
    QTemporaryDir dir, outside;
    const QString folder = Export::PrivateExportFolder(dir.path(), nullptr);
    for (const char* name : {"a.tif", "b.jpg", "c.TIFF", "d.png", "e.txt"}) {
        // Each file is created empty and closed when its QFile goes out of scope at the end of the
        // iteration.
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(folder + "sub.tiff");
    QFile keep(outside.path() + "/keep.tif");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    ASSERT_TRUE(QFile::link(outside.path() + "/keep.tif", folder + "link.tif"));
    const QStringList removed = Export::ClearOldExports(folder);
    // Only regular files ending in .tif, .tiff or .jpg are removed, without regard to case, so
    // c.TIFF goes too; the paths come back in the order shown.
    EXPECT_EQ(removed, QStringList({folder + "a.tif", folder + "b.jpg", folder + "c.TIFF"}));
    // Other endings, folders and links stay, and so does the file a link points at.
    for (const char* name : {"d.png", "e.txt", "sub.tiff", "link.tif"})
        EXPECT_TRUE(QFileInfo::exists(folder + name) || QFileInfo(folder + name).isSymLink()) << name;
    EXPECT_TRUE(QFileInfo::exists(outside.path() + "/keep.tif"));
}
