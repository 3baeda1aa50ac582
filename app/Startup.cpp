/*
 * Runs the whole program: start-up, the event loop and shut-down. RunQuietra first writes
 * registration and plugin files, handles the installer step and passes a second start's arguments
 * to the running instance. The first instance then loads languages, shows a splash screen, starts
 * the engine and chooses a calculation mode. It creates the main window and starts a thread that
 * fills texture slots. After the event loop returns, it joins that thread and releases engine,
 * language, OpenCL, global state and window in a fixed order, flushing queued settings writes
 * before the style is cleared.
 */
#include "app/Startup.h"
#include "app/SettingsWriter.h"

#include <FreeImage.h>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <csignal>
#include <iostream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "app/AppIcons.h"
#include "app/Application.h"
#include "app/FileType.h"
#include "app/GlobalState.h"
#include "app/LanguageManager.h"
#include "app/MainWindowFactory.h"
#include "app/OpenClChoice.h"
#include "app/Progress.h"
#include "app/StartupFiles.h"
#include "app/Style.h"
#include "app/Version.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/Progress.h"
#include "engine/imaging/PictureFile.h"

namespace {

constexpr int kGpuGateTimeoutMs = 20000;
constexpr int kShowDelayMs = 2500;

// Prints a line of 61 underscores to separate sections of the trace.
void TraceSeparator() { std::cout << std::string(61, '_') << std::endl; }

// SIGTERM and SIGINT end the event loop like closing the window, so the shut-down runs. The
// handler only writes one byte into a socket pair; the GUI thread reads it.
int g_signalSockets[2] = {-1, -1};

void OnTerminationSignal(int) {
    // Only write(2) is called, which may be used inside a signal handler; a failed write is
    // ignored.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalSockets[0], &byte, 1);
}

void InstallTerminationHandler(QObject* owner) {
    // If the pair cannot be created, no handler is installed and both signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSockets) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(g_signalSockets[1], &byte, 1);
        // The notifier is disabled after the first byte, so further signals do not call quit
        // again.
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal resume instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

QString OperatingSystemText() {
    return QSysInfo::prettyProductName() + " (" + QSysInfo::currentCpuArchitecture() + " Client)";
}

}  // namespace

int RunQuietra(int argc, char** argv, IMainWindowFactory& factory, IOpenClSetup& openCl) {
    const double startStamp = MP_GetTimeStamp();
    const QString key = QString::fromLatin1(Quietra::kInstanceKeyPattern).arg(3).arg(3);
    ZyrApplication app(argc, argv, key);
    const QStringList arguments = app.arguments().mid(1);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString home = Startup::ProgramHomePath();

    Startup::WriteFamilyRegistration(programFolder, Startup::FamilyFolder());
    // With "-InitializeAndExit" as the first argument, the plugin files are written and an
    // optional second argument becomes the language switch. The program then exits with 0, before
    // the start-up log, the single-instance check or any window.
    const bool installerStep =
        !arguments.isEmpty() && arguments.first() == QLatin1String("-InitializeAndExit");
    // A start without arguments refreshes the plugin files as well.
    if (arguments.isEmpty() || installerStep) {
        Startup::WritePluginIni(home, programFolder);
        Startup::CopyEditorPlugin(
            programFolder, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    if (installerStep) {
        if (arguments.size() > 1) Startup::WriteLanguageSwitch(home, arguments.at(1));
        return 0;
    }

    Startup::StartupLog log(home);
    std::cout << "Programm-ID: " << key.toStdString() << std::endl;
    std::cout << "Programm-Version: " << Quietra::kVersionMajor << "." << Quietra::kVersionMinor
              << "." << Quietra::kVersionBuild << std::endl;

    const QString joined = arguments.join(' ');
    // A second start exits with 0 when the running instance acknowledged the arguments, else with
    // 1, before creating the home folder or starting the engine.
    if (app.isRunning()) {
        std::cout << "Application already running: terminating" << std::endl;
        std::cout << "SendMessage: " << joined.toStdString() << std::endl;
        const bool sent = app.sendMessage(arguments);
        if (!sent) std::cout << "SendMessage failed" << std::endl;
        return sent ? 0 : 1;
    }

    QDir().mkpath(home);
    // The texture path below is built from the current folder, so this call must come first.
    QDir::setCurrent(programFolder);

    const QString page = Startup::BrowserPageToOpen(programFolder, home);
    if (!page.isEmpty()) QDesktopServices::openUrl(QUrl(page));

    CLanguageManager* language = CLanguageManager::instance();
    language->LoadLanguage();
    // Both translators are installed before the splash text is translated.
    app.installTranslator(&language->m_Translator);
    app.installTranslator(&language->m_QtTranslator);
    std::cout << std::endl;

    auto splash = std::make_unique<QSplashScreen>(SplashPixmap(programFolder));
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + "\r\n",
                        Qt::AlignBottom | Qt::AlignHCenter, QColor(210, 210, 210, 255));
    // Lets the splash screen paint before engine start-up blocks the GUI thread.
    QCoreApplication::processEvents();

    const QString operatingSystem = OperatingSystemText();
    std::cout << operatingSystem.toStdString() << std::endl;
    std::cout << "QSysInfo::kernelVersion: " << QSysInfo::kernelVersion().toStdString()
              << std::endl;

    const QByteArray textures = (QDir::currentPath() + "/textures/").toLocal8Bit();
    MP_UI_InitEngine(textures.constData(), QThread::idealThreadCount());
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetThreadCount() << std::endl;
    MP_SetProgressSink(EngineProgressSink());

    TraceSeparator();
    std::cout << "Checking availability of calculation methods" << std::endl;
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // 1073741824 bytes is 2^30, the allocation limit set for CPU mode.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::cout << "CPU -> possible maximum picture size: "
              << MP_UI_GetMaxPictureMegapixels(MP_CALCMODE_CPU) << " Megapixel" << std::endl;
    const bool allowCpuDevice = qEnvironmentVariable("QUIETRA_OPENCL_ALLOW_CPU") == "1";
    const int openClFlag =
        ChooseCalculationMode(programFolder, openCl, kGpuGateTimeoutMs, allowCpuDevice);

    // The picture loader keeps FreeImage's message callback (it needs the messages to notice
    // damaged files) and hands on the rest to the trace.
    MP_SetPictureMessageTrace(&Startup::FreeImageMessagePrinter);

    // Only when the chosen flag is 0: kernel timings are measured and saved when none can be
    // loaded, and reused otherwise.
    if (openClFlag == 0) {
        if (!openCl.LoadKernelSettings()) {
            openCl.CompareKernelSpeeds();
            openCl.SaveKernelSettings();
        }
        openCl.ComputePixelPerKernelPack();
    }

    // Plus one for the program name, which was dropped from arguments.
    std::cout << "Argc: " << (arguments.size() + 1) << " Argv: " << joined.toStdString()
              << std::endl;

    CFileTypeRegistration fileType;
    const CFileTypeRegistration::SResult registered = fileType.RegisterFileType(
        "Quietra.Project",
        QCoreApplication::translate("WindowsRegistryHelper", "Quietra Projektdatei"),
        ".quietraProject", 1);
    // A failed registration shows a warning, but start-up continues.
    if (!registered.ok)
        QMessageBox::warning(nullptr, "Error in setting Registry values", registered.error);

    // The main window owns the interface style; until it takes over, start-up holds it.
    CStyle style(CStyle::ReadFolderSettings(home));
    // style lives in this stack frame, so the active style is reset to null before the function
    // returns.
    SetActiveStyle(&style);

    std::unique_ptr<IMainWindow> mainWindow = factory.Create(openClFlag, arguments, operatingSystem);
    // The texture slots, on a thread of their own: texture files where the window finds them
    // (its add-ons are known and its operator lists have marked the slots they need), the
    // program's own textures in every other slot. Slots are written under the engine lock, so a
    // calculation that starts meanwhile waits for whole slots.
    std::thread textureFill([fill = mainWindow->TextureSlotFiller()] {
        // The thread calls the filler captured in the lambda, not the main window.
        const int filled = fill();
        std::cout << "Texture slots filled: " << filled << std::endl;
    });
    app.SetMainWindow(mainWindow.get());
    ZyrProgressWindow::SetMainWindow(mainWindow->Widget());
    QObject::connect(&app, &ZyrApplication::messageAvailable, &app,
                     [window = mainWindow.get()](const QStringList& received) {
                         std::cout << "Message received: " << received.join(' ').toStdString()
                                   << std::endl;
                         window->ReceiveMessage(received);
                     });
    // Splash close and window show both fire after 2.5 s; each timer is cancelled if its widget
    // has been deleted.
    QTimer::singleShot(kShowDelayMs, splash.get(), &QWidget::close);
    QTimer::singleShot(kShowDelayMs, mainWindow->Widget(), &QWidget::show);
    // Installed last, so SIGTERM or SIGINT before this point still has its default effect.
    InstallTerminationHandler(&app);

    TraceSeparator();
    std::cout << "Starting..." << std::endl;
    log.Restore();
    std::cout << "Startup-Time: " << int(MP_GetElapsedMs(startStamp)) << " ms" << std::endl;

    const int result = app.exec();

    // Joined before the engine is released, since the filler writes slots under the engine lock; a
    // std::thread destroyed while still joinable ends the program.
    textureFill.join();
    MP_SetProgressSink(nullptr);
    MP_UI_ReleaseEngine();
    CLanguageManager::destroyInstance();
    openCl.Release();
    CGlobalState::Release();
    ZyrProgressWindow::SetMainWindow(nullptr);
    app.SetMainWindow(nullptr);
    // The window is destroyed only after the application and the progress window no longer point
    // to it.
    mainWindow.reset();
    // Waits for writes queued so far, including any queued while the window was destroyed, before
    // the style is cleared and the splash is deleted.
    CSettingsWriter::Flush();  // settings files still being written
    SetActiveStyle(nullptr);
    splash.reset();
    return result;
}
