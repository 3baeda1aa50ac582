// progress_demo [LOCALE]: the placeholder main window with a progress window that ends in the
// error prompt, for looking at them on a screen. Continue is pressed by itself after 8 s.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include "app/LanguageManager.h"
#include "app/MainWindowFactory.h"
#include "app/Progress.h"
#include "app/Style.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The locale only picks which translation file is loaded below; with no argument it is en_GB.
    const QString locale = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("en_GB");
    CLanguageManager::instance()->SetFolders(QDir::tempPath() + "/quietra-demo/",
                                             QStringLiteral(QUIETRA_APP_DIR "/translations"));
    // The translator is loaded from the built translations folder and installed before any window
    // exists, so texts created later come out in the chosen locale.
    CLanguageManager::instance()->m_Translator.load("zyrvantix_" + locale,
                                                    QStringLiteral(QUIETRA_APP_DIR "/translations"));
    app.installTranslator(&CLanguageManager::instance()->m_Translator);
    CStyle style;
    // The style is a local object: the active pointer is cleared again after exec, before the
    // style goes out of scope.
    SetActiveStyle(&style);
    CPlaceholderWindowFactory factory;
    auto window = factory.Create(-1, {"/photos/IMG 0001.jpg"}, "Debian GNU/Linux 12 (x86_64 Client)");
    window->Widget()->move(40, 40);
    window->Widget()->show();
    // Handed over before the timer below creates any progress object.
    ZyrProgressWindow::SetMainWindow(window->Widget());
    // Waits 500 ms so the main window is on screen before the progress window appears.
    QTimer::singleShot(500, [&] {
        {
            // The progress object lives only in the inner block, so it is destroyed at the block's
            // closing brace, before the quit timer is started.
            ZyrProgressThread progress(2, 0);
            ZyrProgressThread::SetTitle("IMG 0001.jpg");
            ZyrProgressThread::AddStep(1, false);
            ZyrProgressThread::AddStep(4, false);
            ZyrProgressThread::SendText(1, "IMG 0001.jpg: loaded", 0);
            ZyrProgressThread::SendProgress(1, 1.0f);
            ZyrProgressThread::SendText(4, "IMG 0001.jpg: no colour profile, sRGB assumed", 1);
            ZyrProgressThread::SendProgress(4, 0.4f);
            ZyrProgressThread::SendText(4, "IMG 0001.jpg: the file could not be written", 2);
            // Window() may give null, so the automatic click on Continue is only set up when a
            // window exists.
            if (ZyrProgressWindow* w = progress.Window())
                QTimer::singleShot(8000, w->ContinueButton(), &QPushButton::click);
        }
        // The program quits 500 ms after the progress block has ended.
        QTimer::singleShot(500, &app, &QApplication::quit);
    });
    const int result = app.exec();
    CLanguageManager::destroyInstance();
    SetActiveStyle(nullptr);
    return result;
}
