// The program's main window on a screen with a photograph: the fitted preview, three wheel
// notches over a point of the picture, a drag with the navigator, double clicks between 1:1 and
// fit, the right button's unprocessed picture, and the EXIF and histogram docks. Each step is
// a screenshot of the whole screen (run under xvfb-run; `import` takes the shots).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <exiv2/exiv2.hpp>
#include <iostream>

#include "app/Style.h"
#include "engine/core/EngineStartup.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "views/PreviewLabel.h"
#include "views/PreviewWidget.h"

namespace {

class CDemoPrompts : public IPrompts {
public:
    int Ask(EIcon, const QString&, const QString& text, const QStringList&, int) override {
        std::cout << "box: " << text.toStdString() << std::endl;
        return 1;
    }
    void Tell(EIcon, const QString&, const QString& text) override {
        std::cout << "box: " << text.toStdString() << std::endl;
    }
    QString OpenFile(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QStringList OpenFiles(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return {}; }
};

void Shot(const QString& file, const ZyrImagePreview* preview) {
    QApplication::processEvents();
    QTest::qWait(300);
    QProcess::execute("import", {"-window", "root", file});
    std::cout << "screenshot " << file.toStdString() << "  zoom " << preview->Zoom()
              << " %  fit " << preview->IsFitChecked() << std::endl;
}

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    QApplication::processEvents();
}

}  // namespace

// Camera and GPS entries for a picture that has none (the demo's own copy of a photograph).
void WriteDemoExif(const QString& path) {
    auto file = Exiv2::ImageFactory::open(path.toStdString());
    file->readMetadata();
    Exiv2::ExifData exif = file->exifData();
    exif["Exif.Image.Make"] = std::string("Quietra");
    exif["Exif.Image.Model"] = std::string("Demo Camera 24");
    exif["Exif.Photo.ExposureTime"] = std::string("1/125");
    exif["Exif.Photo.FNumber"] = std::string("56/10");
    exif["Exif.Photo.ISOSpeedRatings"] = std::string("800");
    exif["Exif.GPSInfo.GPSLatitudeRef"] = std::string("N");
    exif["Exif.GPSInfo.GPSLatitude"] = std::string("48/1 51/1 2900/100");
    exif["Exif.GPSInfo.GPSLongitudeRef"] = std::string("E");
    exif["Exif.GPSInfo.GPSLongitude"] = std::string("2/1 17/1 4000/100");
    file->setExifData(exif);
    file->writeMetadata();
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: preview_demo PICTURE SHOTDIR [--exif]" << std::endl;
        return 2;
    }
    if (argc > 3 && QByteArray(argv[3]) == "--exif") WriteDemoExif(QString::fromLocal8Bit(argv[1]));
    QApplication app(argc, argv);
    MP_UI_InitEngine("", 0);
    CStyle style;
    SetActiveStyle(&style);
    CDemoPrompts prompts;
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(shots);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-preview-demo-home/";
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    QElapsedTimer opened;
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        std::cout << "open to fitted preview: " << opened.elapsed() << " ms" << std::endl;
        QTimer::singleShot(500, [&] {
            ZyrImagePreview* preview = window->Preview();
            QWidget* view = preview->ScrollArea()->viewport();
            _QPreviewLabel* label = preview->Label();
            // The docks beside the picture.
            window->Action("showExifAct")->trigger();
            window->Action("showHistogramMenuAct")->trigger();
            // Floating docks open at the same place without a window manager: side by side.
            QWidget* exif = window->StandIn("m_pExifDock")->Widget();
            exif->resize(620, 560);
            exif->move(0, 0);
            window->StandIn("m_pHistogramDock")->Widget()->move(0, 600);
            // The pointer over the picture fills the status line.
            const QPoint inLabel(label->width() * 2 / 3, label->height() / 3);
            QMouseEvent move(QEvent::MouseMove, QPointF(inLabel), QPointF(label->mapToGlobal(inLabel)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
            Shot(shots + "/01_fitted.png", preview);
            // Three wheel notches over the right third of the picture.
            for (int i = 0; i < 3; ++i) {
                QWheelEvent wheel(QPointF(inLabel), QPointF(label->mapToGlobal(inLabel)), QPoint(),
                                  QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(label, &wheel);
            }
            Shot(shots + "/02_wheel_zoom.png", preview);
            // A drag to the left and up, the button still held: the navigator shows.
            const QPoint c = view->rect().center();
            Mouse(view, QEvent::MouseButtonPress, c, Qt::LeftButton, Qt::LeftButton);
            Mouse(view, QEvent::MouseMove, c + QPoint(-120, -60), Qt::NoButton, Qt::LeftButton);
            Shot(shots + "/03_drag_navigator.png", preview);
            Mouse(view, QEvent::MouseButtonRelease, c + QPoint(-120, -60), Qt::LeftButton, Qt::NoButton);
            // Double clicks: fit, then 1:1.
            Mouse(view, QEvent::MouseButtonDblClick, c, Qt::LeftButton, Qt::LeftButton);
            Shot(shots + "/04_double_click_fit.png", preview);
            Mouse(view, QEvent::MouseButtonDblClick, c, Qt::LeftButton, Qt::LeftButton);
            Shot(shots + "/05_double_click_1to1.png", preview);
            // The right button held: the unprocessed picture.
            Mouse(view, QEvent::MouseButtonPress, c, Qt::RightButton, Qt::RightButton);
            Shot(shots + "/06_right_button_source.png", preview);
            Mouse(view, QEvent::MouseButtonRelease, c, Qt::RightButton, Qt::NoButton);
            Shot(shots + "/07_released_result.png", preview);
            QApplication::quit();
        });
    });
    QTimer::singleShot(500, [&] {
        opened.start();
        window->loadImage(picture, true);
    });
    const int rc = app.exec();
    delete window;
    return rc;
}
