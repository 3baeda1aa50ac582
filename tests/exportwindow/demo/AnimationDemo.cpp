// The comparison animation and the benchmark window on a screen: a photograph is opened, the
// post-processing dock's web animation is exported (the crop window gets a caption typed and
// is accepted; the folder is OUT), then the dock's movie into OUT/clip.mov; then "Benchmark"
// runs for 27 s, is photographed and closed with Escape. Screenshots go to SHOTDIR.
//   Xvfb :91 & DISPLAY=:91 animation_demo PHOTO OUT SHOTDIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <iostream>

#include "../../common/DemoSupport.h"
#include "batch/benchmark/BenchmarkWindow.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/AnimationPart.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WorkerJobs.h"

using quietra_demo::Shot;

namespace {

void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs f once on the modal dialog with this object name, after a pause.
void OnModal(const QString& name, int pauseMs, std::function<void(QDialog*)> f) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name, pauseMs, f] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name) return;
        timer->stop();
        timer->deleteLater();
        QTimer::singleShot(pauseMs, dialog, [dialog, f] { f(dialog); });
    });
    timer->start(100);
}

class CPrintingLauncher : public Export::ILauncher {
public:
    bool StartDetached(const QString&, const QStringList&) override { return false; }
    bool OpenWithDesktop(const QString& path) override {
        std::cout << "opened with the desktop: " << path.toStdString() << std::endl;
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::cerr << "usage: animation_demo PHOTO OUT SHOTDIR" << std::endl;
        return 2;
    }
    const QString photo = QString::fromLocal8Bit(argv[1]);
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QString shots = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(out);
    QDir().mkpath(shots);
    quietra_demo::CDemoEngine engine;

    // The first start's own questions are closed while the photograph loads.
    QTimer others;
    QObject::connect(&others, &QTimer::timeout, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || qobject_cast<QFileDialog*>(dialog)) return;
        std::cout << "closed: " << dialog->windowTitle().toStdString() << std::endl;
        dialog->reject();
    });
    others.start(300);
    SMainWindowOptions options;
    options.homePath = out + "/home/";
    ZyrMainWindow w(1, QStringList(), "Linux", options);
    w.resize(1600, 1000);
    w.show();
    w.loadImage(photo, true);
    w.Jobs().WaitIdle();
    Settle(2000);
    others.stop();
    Shot(shots + "/1_photo.png");

    CAnimationPart::SHooks& hooks = CAnimationPart::Of(w).Hooks();
    hooks.launcher = std::make_shared<CPrintingLauncher>();
    hooks.askFolder = [out](const QString&, const QString&) { return out; };
    QObject::connect(&CAnimationPart::Of(w), &CAnimationPart::animationWritten, [](const QString& path, bool ok) {
        std::cout << (ok ? "written: " : "failed: ") << path.toStdString() << std::endl;
    });
    auto* dock = dynamic_cast<ZyrPostProcessingDockWidget*>(w.Parts().postProcessingDock);
    if (!dock) return 1;
    // The crop window: a caption typed, photographed, accepted.
    OnModal("crop_window", 1200, [shots](QDialog* crop) {
        for (QLineEdit* edit : crop->findChildren<QLineEdit*>())
            if (edit->maxLength() == 1000) edit->setText(QString::fromUtf8("Coffee – before and after"));
        QTimer::singleShot(800, crop, [crop, shots] {
            Shot(shots + "/2_crop_window.png");
            crop->accept();
        });
    });
    dock->webAnimSaveButtonClicked();
    w.Jobs().WaitIdle();
    Settle(1000);

    // The movie; its name typed into the file dialog.
    auto* name = new QTimer;
    QObject::connect(name, &QTimer::timeout, [name, out] {
        if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            name->stop();
            files->selectFile(out + "/clip");
            QTimer::singleShot(500, files, [files] { QMetaObject::invokeMethod(files, "accept"); });
        }
    });
    name->start(200);
    dock->webAnimVideoSaveButtonClicked();
    w.Jobs().WaitIdle();
    Settle(1000);

    // The benchmark: a shot at 12 s and at 27 s, then Escape.
    QTimer::singleShot(12000, [shots] { Shot(shots + "/3_benchmark_12s.png"); });
    QTimer::singleShot(27000, [shots] {
        Shot(shots + "/4_benchmark_27s.png");
        if (QWidget* modal = QApplication::activeModalWidget()) {
            std::cout << "Escape to: " << modal->objectName().toStdString() << std::endl;
            QApplication::postEvent(modal, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QApplication::postEvent(modal, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
        }
    });
    w.Action("benchmarkAct")->setEnabled(true);
    w.Action("benchmarkAct")->trigger();
    std::cout << "benchmark closed" << std::endl;
    Settle(800);
    Shot(shots + "/5_after_escape.png");
    w.close();
    return 0;
}
