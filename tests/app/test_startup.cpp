// Start-up: the installer step and a normal start of the real program, and the files that
// start-up writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "AppTestSupport.h"
#include "app/FileType.h"
#include "app/OpenClChoice.h"
#include "app/StartupFiles.h"

namespace {

// The program with HOME in a temporary folder. USER is made unique so the program's
// single-instance domain meets no other program run.
QProcessEnvironment ProgramEnvironment(const QString& home) {
    // Starts from the full system environment so the paths the program needs stay in place.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("USER", QStringLiteral("quietra-test-%1").arg(::getpid()));
    // The offscreen platform lets the GUI program run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // XDG folders inside the temporary home, so the desktop and settings files written at start
    // land there.
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.remove("XDG_RUNTIME_DIR");
    return env;
}

// Returns the exit code, -100 when the program is killed after 30 s, or -200 when it does not end
// normally.
int RunProgram(const QString& home, const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(home));
    program.start(AppDir() + "/Quietra", arguments);
    if (!program.waitForFinished(30000)) {
        program.kill();
        return -100;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -200;
}

// A missing file or key gives an empty string, so comparing with "" checks for absence.
QString Ini(const QString& file, const char* key) {
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

}  // namespace

TEST(Startup, InstallerStepWritesSettingsAndEnds) {
    QTemporaryDir dir;
    const QString home = dir.path();
    // The installer step writes its files and exits with 0.
    ASSERT_EQ(RunProgram(home, {"-InitializeAndExit", "-Lang_FR"}), 0);
    // The family registration goes into a "Vantix Series" folder under HOME.
    const QString family = home + "/Vantix Series/Quietra.ini";
    ASSERT_TRUE(QFile::exists(family));
    EXPECT_EQ(Ini(family, "Path"), AppDir());
    EXPECT_EQ(Ini(family, "Application"), AppDir() + "/Quietra");
    EXPECT_EQ(Ini(family, "Display_Name"), "Quietra");
    EXPECT_EQ(Ini(family, "Version_Minor"), "32");
    EXPECT_EQ(Ini(home + "/Quietra/plugin.ini", "ApplicationPath"), AppDir());
    EXPECT_EQ(Ini(home + "/Quietra/plugin.ini", "MaxImages"), "3");
    EXPECT_EQ(Ini(home + "/Quietra/language.ini", "locale"), "fr_FR");
    // Unlike a normal start, the installer step writes no start-up log.
    EXPECT_FALSE(QFile::exists(home + "/Quietra/startup.log"));

    // The switch is exact: another letter case writes no language.
    QTemporaryDir other;
    ASSERT_EQ(RunProgram(other.path(), {"-InitializeAndExit", "-lang_fr"}), 0);
    // plugin.ini is still written; only the language file is missing.
    EXPECT_TRUE(QFile::exists(other.path() + "/Quietra/plugin.ini"));
    EXPECT_FALSE(QFile::exists(other.path() + "/Quietra/language.ini"));
}

TEST(Startup, NormalStartLogsAndEndsOnTerminate) {
    QTemporaryDir dir;
    const QString home = dir.path();
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(home));
    program.start(AppDir() + "/Quietra", {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString logFile = home + "/Quietra/startup.log";
    QString log;
    // Polls the log until the start message appears, for up to 30 s; the file may not exist yet,
    // so a failed open just tries again.
    QTest::qWaitFor(
        [&] {
            QFile file(logFile);
            if (file.open(QIODevice::ReadOnly)) log = QString::fromUtf8(file.readAll());
            return log.contains("Starting...");
        },
        30000);
    ASSERT_TRUE(log.contains("Starting...")) << log.toStdString();
    // The log opens with the program id and then the version, in this fixed order.
    EXPECT_TRUE(log.startsWith("Programm-ID: QUIETRA_3_3_EEA559B7\nProgramm-Version: 3.32.3498\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Selected Locale: "));
    EXPECT_TRUE(log.contains("siErrorFlag: "));
    // No arguments: Argc is 1, the program name alone, and nothing follows "Argv: ".
    EXPECT_TRUE(log.contains("Argc: 1 Argv: \n"));
    EXPECT_TRUE(QFile::exists(home + "/Quietra/plugin.ini"));  // start without arguments

    // A second start hands its paths over and ends at once.
    QProcess second;
    // The same environment gives the same USER and HOME, and so the same single-instance domain as
    // the running program.
    second.setProcessEnvironment(ProgramEnvironment(home));
    second.start(AppDir() + "/Quietra", {"/tmp/two words.jpg"});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0);
    QFile file(logFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The second start writes to the same startup.log, so the handover shows there.
    const QString secondLog = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(secondLog.contains("Application already running: terminating\n"
                                   "SendMessage: /tmp/two words.jpg"))
        << secondLog.toStdString();

    // The program reads the terminate request once its start-up work (drawing the textures) has
    // ended: on a loaded two-core machine that may take half a minute.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString terminal = QString::fromUtf8(program.readAllStandardOutput());
    // The first instance prints each received message to standard output.
    EXPECT_TRUE(terminal.contains("Message received: /tmp/two words.jpg"));
    // The engine's own start trace (written with printf) goes into the log, not the terminal.
    EXPECT_TRUE(log.contains("MP_align_mtb_size")) << log.toStdString();
    EXPECT_FALSE(terminal.contains("MP_align")) << terminal.toStdString();
    EXPECT_FALSE(terminal.contains("Programm-ID")) << terminal.toStdString();
}

TEST(Startup, FamilyRegistrationNamesTheProgramFile) {
    QTemporaryDir program, family;
    // Makes an empty file, executable for the owner if asked, to build a program folder holding
    // several executables.
    auto touch = [&](const QString& name, bool executable) {
        QFile file(program.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        if (executable)
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    touch("Quietra", true);
    touch("GpuGate", true);
    touch("unins000", true);
    touch("OpenCLTest", true);
    touch("readme.txt", false);
    // Among several executables, the registration must name Quietra as the Application.
    ASSERT_TRUE(Startup::WriteFamilyRegistration(program.path(), family.path()));
    const QString file = family.path() + "/Quietra.ini";
    EXPECT_EQ(Ini(file, "Display_Name"), "Quietra");
    EXPECT_EQ(Ini(file, "Application"), program.path() + "/Quietra");
    // Version_Build matches the build in the start log's version line.
    EXPECT_EQ(Ini(file, "Version_Family"), "5");
    EXPECT_EQ(Ini(file, "Version_Build"), "3498");
}

TEST(Startup, BrowserPageCountsStartsAndOpensOnlyWebPages) {
    QTemporaryDir program, home;
    QDir().mkpath(program.path() + "/settings");
    const QString link = program.path() + "/settings/link_quietra.ini";
    const QString homeFolder = Slash(home);
    // Without the link file there is nothing to open.
    EXPECT_TRUE(Startup::BrowserPageToOpen(program.path(), homeFolder).isEmpty());  // no file
    QSettings(link, QSettings::IniFormat).setValue("openbrowserpage", "https://example.org/hello");
    // The page is returned on the first two calls and not on the third; oem.ini in the home folder
    // counts the calls and holds 3 afterwards.
    EXPECT_EQ(Startup::BrowserPageToOpen(program.path(), homeFolder), "https://example.org/hello");
    EXPECT_EQ(Startup::BrowserPageToOpen(program.path(), homeFolder), "https://example.org/hello");
    EXPECT_TRUE(Startup::BrowserPageToOpen(program.path(), homeFolder).isEmpty());
    EXPECT_EQ(Ini(homeFolder + "oem.ini", "loaded"), "3");
    // Anything but a web page is never handed to the desktop's opener.
    for (const char* page : {"file:///bin/sh", "/usr/bin/xterm", "javascript:alert(1)"}) {
        // Removing oem.ini resets the count, so each page below is refused for what it is and not
        // because the count ran out.
        QFile::remove(homeFolder + "oem.ini");
        {
            // Scoped so the value is written when the object goes out of scope, before the next
            // read.
            QSettings settings(link, QSettings::IniFormat);
            settings.setValue("openbrowserpage", page);
        }
        EXPECT_TRUE(Startup::BrowserPageToOpen(program.path(), homeFolder).isEmpty()) << page;
    }
}

TEST(Startup, LanguageSwitchIsExact) {
    QTemporaryDir home;
    const struct {
        const char* argument;
        const char* locale;
    } cases[] = {{"-Lang_DE", "de_DE"}, {"-Lang_EN", "en_GB"}, {"-Lang_FR", "fr_FR"},
                 {"-LANG_FR", nullptr}, {"-Lang_IT", nullptr}};
    for (const auto& c : cases) {
        QFile::remove(Slash(home) + "language.ini");
        // The return value says whether a locale was written; an unknown or miscased switch writes
        // no file, so Ini gives "".
        EXPECT_EQ(Startup::WriteLanguageSwitch(Slash(home), c.argument), c.locale != nullptr);
        EXPECT_EQ(Ini(Slash(home) + "language.ini", "locale").toStdString(),
                  c.locale ? c.locale : "")
            << c.argument;
    }
}

TEST(Startup, EditorPluginCopiedOnlyWhenTheEditorFolderExists) {
    QTemporaryDir program, config;
    QDir().mkpath(program.path() + "/LightroomPlugin/quietra.lrplugin");
    QFile file(program.path() + "/LightroomPlugin/quietra.lrplugin/Info.lua");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("return {}");
    file.close();
    // Without the editor's config folder nothing is copied and no Adobe folder is created.
    EXPECT_FALSE(Startup::CopyEditorPlugin(program.path(), config.path()));
    EXPECT_FALSE(QFileInfo::exists(config.path() + "/Adobe"));
    QDir().mkpath(config.path() + "/Adobe/Lightroom");
    // Once the editor folder exists, the plugin folder with its files is copied under Modules.
    EXPECT_TRUE(Startup::CopyEditorPlugin(program.path(), config.path()));
    EXPECT_TRUE(QFileInfo::exists(config.path() +
                                  "/Adobe/Lightroom/Modules/quietra.lrplugin/Info.lua"));
}

TEST(Startup, GpuGateRunsByAbsolutePathWithTimeOut) {
    // A program that cannot start gives -1, the same as a time-out.
    EXPECT_EQ(RunGpuGate("/nonexistent/GpuGate", {}, 2000), -1);
    // The real probe's exit code lies between 0 and 5 on any machine.
    const int code = RunGpuGate(AppDir() + "/GpuGate", {}, 20000);
    EXPECT_GE(code, 0);  // whatever the machine offers, the probe answers
    EXPECT_LE(code, 5);
    // A probe that hangs is killed at the time-out.
    EXPECT_EQ(RunGpuGate("/bin/sleep", {"10"}, 200), -1);
}

TEST(FileType, ExecLineQuotesThePath) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/Quietra/Quietra", "\"/opt/Quietra/Quietra\" %f"},
        {"/home/a b/Quietra", "\"/home/a b/Quietra\" %f"},
        // " ` $ \ get a backslash inside the quotes; the string escape then doubles each
        // backslash; % becomes %%.
        {"/x\"y/Q", "\"/x\\\\\"y/Q\" %f"},
        {"/x$y`z/Q", "\"/x\\\\$y\\\\`z/Q\" %f"},
        {"/x\\y/Q", "\"/x\\\\\\\\y/Q\" %f"},
        {"/100%/Q", "\"/100%%/Q\" %f"},
        {"/bad\nline/Q", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileTypeRegistration::ExecLine(c.path).toStdString(), c.exec) << c.path;
}

TEST(FileType, RegistersOnceAndLeavesAForeignGlobAlone) {
    TestApp();
    QTemporaryDir data;
    // All files go under the temporary data folder; the program path contains a space to test the
    // quoting.
    CFileTypeRegistration registration(data.path(), "/opt/my apps/Quietra");
    // No database tools run, so only the files are written.
    registration.SetRunDatabaseTools(false);
    // The lookup reports no owner for the glob, so the package may claim it.
    registration.SetOwnerLookup([](const QString&) { return QString(); });
    auto result = registration.RegisterFileType("Quietra.Project", "Quietra Projektdatei",
                                                ".quietraProject", 1);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.claimedGlob);
    QFile desktop(registration.DesktopFile());
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    // The Exec line quotes the path just as ExecLine does.
    EXPECT_TRUE(entry.contains("Exec=\"/opt/my apps/Quietra\" %f\n"));
    EXPECT_TRUE(entry.contains("MimeType=application/x-quietra-project;\n"));
    QFile package(registration.MimePackageFile());
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    EXPECT_TRUE(package.readAll().contains("<glob pattern=\"*.quietraProject\"/>"));

    // Another type owns the glob: the desktop entry is written, the package is not.
    QTemporaryDir foreign;
    CFileTypeRegistration other(foreign.path(), "/opt/Quietra");
    other.SetRunDatabaseTools(false);
    // The lookup now reports another MIME type owning the glob.
    other.SetOwnerLookup([](const QString&) { return QStringLiteral("application/x-other"); });
    result = other.RegisterFileType("Quietra.Project", "Quietra Projektdatei", ".quietraProject", 1);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.foreignOwner);
    EXPECT_FALSE(result.claimedGlob);
    EXPECT_TRUE(QFile::exists(other.DesktopFile()));
    // No package is written, so the foreign type keeps the glob.
    EXPECT_FALSE(QFile::exists(other.MimePackageFile()));
}
