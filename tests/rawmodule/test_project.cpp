// The dialog's project file: four keys, written by replacing the file, read only for data
// version 1; a missing file leaves the options open and the histogram closed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "RawModuleTestSupport.h"

namespace {
// Each area's open state is stored under this literal key inside a group named after the area.
// Reading matches these exact strings, spelling included.
const QString kKey = QStringLiteral("ZyrCollapsible::IsOpened()");

// Writes by hand the four keys that WriteProjectFile produces, so the read test can vary the major
// version. The destructor of the QSettings flushes the file.
void WriteIni(const QString& path, int major, bool options, bool histogram) {
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("VersionMajor", major);
    ini.setValue("VersionMinor", 0);
    ini.setValue("OptionesAera/" + kKey, options);
    ini.setValue("HistogrammAera/" + kKey, histogram);
}
}  // namespace

TEST(RawModuleProject, SavedStatesComeBackAndOlderFilesGo) {
    SRawModuleFixture f;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sub = dir.path() + "/RawModule";
    // A stale file and a subfolder are placed in advance. Writing must remove the file and leave
    // the folder, so RawModule.ini ends up as the only file.
    ASSERT_TRUE(QDir().mkpath(sub + "/keep"));
    QFile old(sub + "/old.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    f.dialog->m_pOptionsAera->SetOpened(false);
    f.dialog->m_pHistogrammAera->SetOpened(true);
    QString error;
    ASSERT_TRUE(f.dialog->WriteProjectFile(dir.path(), &error)) << error.toStdString();
    EXPECT_EQ(QDir(sub).entryList(QDir::Files), QStringList{"RawModule.ini"});
    EXPECT_TRUE(QDir(sub + "/keep").exists());
    {
        QSettings ini(sub + "/RawModule.ini", QSettings::IniFormat);
        EXPECT_EQ(ini.allKeys().size(), 4);
        EXPECT_EQ(ini.value("VersionMajor").toInt(), 1);
        EXPECT_EQ(ini.value("VersionMinor").toInt(), 0);
        EXPECT_FALSE(ini.value("OptionesAera/" + kKey).toBool());
        EXPECT_TRUE(ini.value("HistogrammAera/" + kKey).toBool());
    }
    // Clear sets the cleared states, options opened and histogram closed, so the states seen after
    // reading can only have come from the file.
    f.dialog->Clear();
    EXPECT_TRUE(f.dialog->m_pOptionsAera->IsOpened());
    f.dialog->ReadProjectFile(dir.path());
    EXPECT_FALSE(f.dialog->m_pOptionsAera->IsOpened());
    EXPECT_TRUE(f.dialog->m_pHistogrammAera->IsOpened());
}

TEST(RawModuleProject, OtherVersionsAndMissingFilesKeepTheClearedStates) {
    SRawModuleFixture f;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/RawModule"));
    struct Case { int major; bool file; };
    // Both areas are set opposite to the cleared states before each read. Major 2, major 0 and a
    // missing file all end with the cleared states, so reading resets the areas first and applies
    // the file only for major version 1.
    for (const Case c : {Case{2, true}, Case{0, true}, Case{1, false}}) {
        // Removing the file first keeps the no-file case from reading what the previous case
        // wrote.
        QFile::remove(dir.path() + "/RawModule/RawModule.ini");
        if (c.file) WriteIni(dir.path() + "/RawModule/RawModule.ini", c.major, false, true);
        f.dialog->m_pOptionsAera->SetOpened(false);
        f.dialog->m_pHistogrammAera->SetOpened(true);
        f.dialog->ReadProjectFile(dir.path());
        EXPECT_TRUE(f.dialog->m_pOptionsAera->IsOpened()) << c.major << c.file;
        EXPECT_FALSE(f.dialog->m_pHistogrammAera->IsOpened()) << c.major << c.file;
    }
}

TEST(RawModuleProject, UnusableDataFoldersAreReportedAndNothingIsWritten) {
    SRawModuleFixture f;
    QTemporaryDir dir;
    QFile blocker(dir.path() + "/RawModule");  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // An empty folder, a relative path and a folder where RawModule is a plain file must each fail
    // with an error text. The checks after the loop show that nothing was created or overwritten.
    for (const QString& folder : {QString(), QStringLiteral("relative_project_folder"), dir.path()}) {
        QString error;
        EXPECT_FALSE(f.dialog->WriteProjectFile(folder, &error)) << folder.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_FALSE(QDir("relative_project_folder").exists());
    EXPECT_TRUE(QFileInfo(dir.path() + "/RawModule").isFile());
}
