// The save command on a screen: a photograph (a PNG is first made a JPEG with camera EXIF) is
// opened, "Ergebnisbild speichern..." chosen from
// the "Datei" menu and answered with OUT; then the command is chosen again and Qt's own save
// dialog shows which format it preselects. Screenshots go to SHOTDIR.
//   xvfb-run -a -s "-screen 0 1920x1080x24" export_demo PHOTO OUT SHOTDIR
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <exiv2/exiv2.hpp>
#include <iostream>

#include "engine/imaging/PictureFile.h"

#include "../../common/DemoSupport.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "batch/crop/window/CropWindow.h"

using quietra_demo::CDemoPrompts;
using quietra_demo::Shot;

namespace {

// The scripted answer first, Qt's own dialog once `widgets` is set.
class CSaveDemoPrompts : public CDemoPrompts {
public:
    // The preview-mode question (a photograph wider than the preview) on the real box: a shot,
    // then "Ja".
    CWidgetPrompts* boxes = nullptr;
    QString shots;
    int Ask(EIcon icon, const QString& title, const QString& text, const QStringList& buttons, int d) override {
        if (!boxes || !text.startsWith("Preview-Modus")) return CDemoPrompts::Ask(icon, title, text, buttons, d);
        QTimer::singleShot(700, [this] {
            Shot(shots + "/02b_preview_question.png");
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == "Ja") b->click();
        });
        return boxes->Ask(icon, title, text, buttons, d);
    }
    QString SaveFile(const QString& title, const QString& folder, const QString& filter, QString* selected) override {
        return widgets ? widgets->SaveFile(title, folder, filter, selected) : save;
    }
};

// A JPEG of the picture with camera EXIF, as a camera writes its photographs.
QString JpegWithExif(const QString& png) {
    MP_Picture picture;
    if (!MP_LoadPicture(png.toStdString(), picture).ok()) return {};
    const QString jpeg = QDir::tempPath() + "/quietra-export-demo-photo.jpg";
    if (!MP_SavePicture(jpeg.toStdString(), picture.pixels.data(), picture.width, picture.height).ok()) return {};
    auto image = Exiv2::ImageFactory::open(jpeg.toStdString());
    image->readMetadata();
    image->exifData()["Exif.Image.Make"] = "Kamerawerk";
    image->exifData()["Exif.Image.Model"] = "KW-100";
    image->exifData()["Exif.Photo.DateTimeOriginal"] = "2026:12:14 09:30:00";
    image->exifData()["Exif.Photo.ISOSpeedRatings"] = uint16_t(3200);
    image->writeMetadata();
    return jpeg;
}

void PrintExif(const QString& file) {
    auto image = Exiv2::ImageFactory::open(file.toStdString());
    image->readMetadata();
    std::cout << file.toStdString() << ": " << image->pixelWidth() << " x " << image->pixelHeight() << std::endl;
    for (const auto& d : image->exifData())
        if (d.groupName() == "Image" || d.groupName() == "Photo")
            std::cout << "  " << d.key() << " = " << d.toString() << std::endl;
}

}  // namespace

// The crop window the save command shows first: a shot of it, then accepted unchanged.
class CAcceptCropWindow : public QObject {
public:
    explicit CAcceptCropWindow(QString shot) : m_shot(std::move(shot)) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (auto* crop = event->type() == QEvent::Show ? qobject_cast<CCropWindow*>(object) : nullptr)
            QTimer::singleShot(300, crop, [crop, shot = m_shot] {
                if (!shot.isEmpty()) crop->grab().save(shot);
                crop->OnAccept();
            });
        return false;
    }

private:
    QString m_shot;
};

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: export_demo PHOTO OUT SHOTDIR\n";
        return 2;
    }
    QApplication app(argc, argv);
    app.installEventFilter(new CAcceptCropWindow(argc > 3 ? QString::fromLocal8Bit(argv[3]) + "/crop_window_on_save.png" : QString()));
    quietra_demo::CDemoEngine engine;
    CSaveDemoPrompts prompts;
    prompts.open = QString::fromLocal8Bit(argv[1]);
    if (prompts.open.endsWith(".png")) prompts.open = JpegWithExif(prompts.open);
    PrintExif(prompts.open);
    prompts.save = QString::fromLocal8Bit(argv[2]);
    const QString shots = QString::fromLocal8Bit(argv[3]);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-export-demo-home/";
    QDir(options.homePath).removeRecursively();
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    CWidgetPrompts widgetPrompts(window);
    prompts.boxes = &widgetPrompts;
    prompts.shots = QString::fromLocal8Bit(argv[3]);
    window->show();
    int rc = 1;
    auto chooseSave = [&] {
        window->Menu("fileMenu")->popup(window->menuBar()->mapToGlobal(QPoint(0, window->menuBar()->height())));
        QTimer::singleShot(600, [&] {
            Shot(shots + "/02_file_menu.png");
            window->Menu("fileMenu")->close();
            window->Action("saveResultImageAct")->trigger();
        });
    };
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] { QTimer::singleShot(1000, chooseSave); });
    QObject::connect(window, &ZyrMainWindow::resultSaved, [&](const QString& path, bool ok) {
        std::cout << (ok ? "saved " : "failed ") << path.toStdString() << std::endl;
        rc = ok ? 0 : 1;
        if (ok) PrintExif(path);
        window->statusBar()->showMessage((ok ? "Gespeichert: " : "Fehler: ") + path);
        QTimer::singleShot(800, [&] {
            Shot(shots + "/03_saved.png");
            // Again, now with Qt's own dialog: it opens on the format saved last.
            prompts.widgets = &widgetPrompts;
            QTimer::singleShot(1500, [&] {
                Shot(shots + "/04_next_dialog.png");
                if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
                QTimer::singleShot(300, [&] { app.quit(); });
            });
            window->Action("saveResultImageAct")->trigger();
        });
    });
    QTimer::singleShot(1500, [&] {
        Shot(shots + "/01_start.png");
        window->Action("loadImageAct")->trigger();
    });
    app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
