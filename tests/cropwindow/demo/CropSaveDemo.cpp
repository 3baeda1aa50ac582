// The crop window end to end in the main window, for screenshots under xvfb-run: a photograph
// (enlarged three times, so a crop stays above the 500-pixel minimum) is opened, then
// "Ergebnisbild speichern...": in the crop window 3:2, the right edge dragged, thirds, a caption,
// "Skalieren und Speichern" at 50 %, "Speichern", saved as JPEG OUT. The JPEG is checked (half
// the crop's size, 3:2, bright caption pixels in the bottom band). Then the preview's crop button
// cuts the source pictures to 3:2 and the preview shows the cut series.
//   xvfb-run -a -s "-screen 0 1920x1080x24" crop_save_demo PHOTO OUT.jpg SHOTDIR
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "../../common/DemoSupport.h"
#include "batch/crop/window/CropWindow.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SeriesAccess.h"

using quietra_demo::CDemoPrompts;
using quietra_demo::Shot;

namespace {

QString g_shots;
QSize g_cropSize;       // the crop's size as the window's status line shows it
bool g_sourceStep = false;
bool g_sourceAccepted = false;

void ChoosePreset(CCropWindow* window, int preset) {
    QComboBox* box = window->TopControls()->PresetBox();
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toInt() == preset) box->setCurrentIndex(i);
}

void DragHandle(CCropWindow* window, int handle, int dx) {
    CCropLabel* label = window->Label();
    const CCropHandle& h = label->Frame().Handle(handle);
    const QPoint from(h.x, h.y), to(h.x + dx, h.y);
    auto move = [&](QPoint p, Qt::MouseButtons held) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), label->mapToGlobal(QPointF(p)), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(label, &e);
    };
    move(from, Qt::NoButton);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, from);
    move(to, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, to);
}

// Drives the crop window each time it shows: the save's steps first, then the source crop's.
class CCropDriver : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* crop = event->type() == QEvent::Show ? qobject_cast<CCropWindow*>(object) : nullptr;
        if (!crop) return false;
        QTimer::singleShot(800, crop, [crop] { g_sourceStep ? SourceStep(crop) : SaveStep(crop); });
        return false;
    }

private:
    static void SaveStep(CCropWindow* crop) {
        ChoosePreset(crop, 34);  // 3:2
        QApplication::processEvents();
        DragHandle(crop, CCropFrame::eRightH, -200);
        QTest::mouseClick(crop->TopControls()->HelperButton(2), Qt::LeftButton);  // thirds
        crop->CaptionControls()->CaptionField()->setText(QStringLiteral("Kaffee am Morgen"));
        QApplication::processEvents();
        Shot(g_shots + "/01_crop_window_on_save.png");
        QTimer::singleShot(600, crop->ScaleWindow(), [crop] {
            CScaleAndSaveWindow* s = crop->ScaleWindow();
            s->PercentBox()->setValue(50);
            emit s->PercentBox()->editingFinished();
            QApplication::processEvents();
            Shot(g_shots + "/02_scale_and_save.png");
            const QStringList status = crop->StatusLabel()->text().split(' ', Qt::SkipEmptyParts);
            if (status.size() >= 3) g_cropSize = QSize(status[0].toInt(), status[2].toInt());
            QTest::mouseClick(s->SaveButton(), Qt::LeftButton);
        });
        QTest::mouseClick(crop->BottomControls()->ScaleAndSaveButton(), Qt::LeftButton);
    }
    static void SourceStep(CCropWindow* crop) {
        ChoosePreset(crop, 34);  // 3:2 on the 3:2 picture, then the left edge in
        QApplication::processEvents();
        DragHandle(crop, CCropFrame::eLeftH, 240);
        QApplication::processEvents();
        Shot(g_shots + "/04_crop_window_source.png");
        g_sourceAccepted = true;
        crop->OnAccept();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: crop_save_demo PHOTO OUT.jpg SHOTDIR\n";
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoCatalogue catalogue;
    g_shots = QString::fromLocal8Bit(argv[3]);
    const QImage photo(QString::fromLocal8Bit(argv[1]));
    if (photo.isNull()) return 3;
    const QString big = QDir::tempPath() + "/quietra-crop-demo-photo.png";
    photo.scaled(photo.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(big);
    app.installEventFilter(new CCropDriver);
    CDemoPrompts prompts;
    prompts.open = big;
    prompts.save = QString::fromLocal8Bit(argv[2]);
    QFile::remove(prompts.save);
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-crop-demo-home/";
    QDir(options.homePath).removeRecursively();
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    int rc = 1;
    auto masterSize = [window] {
        ISeriesAccess* series = window->Series();
        const RgbImagePtr master = series && series->Count() > 0 ? series->Master() : nullptr;
        return master ? QSize(master->width, master->height) : QSize();
    };
    int shown = 0;
    QSize loaded;
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        ++shown;
        if (shown == 1) {
            loaded = masterSize();
            std::cout << "loaded " << loaded.width() << " x " << loaded.height() << std::endl;
            const SImageRef current = window->GetCurrentImage(), work = window->GetResultImage();
            std::cout << "current image " << current.width << " x " << current.height << ", chain work buffer "
                      << work.width << " x " << work.height << std::endl;
            // Once the window is idle (the presets' previews run after the first result).
            auto* poll = new QTimer(window);
            QObject::connect(poll, &QTimer::timeout, [window, poll] {
                QAction* save = window->Action("saveResultImageAct");
                if (window->IsBusy() || !save->isEnabled()) return;
                poll->deleteLater();
                poll->stop();
                save->trigger();
            });
            poll->start(500);
        } else if (g_sourceAccepted) {
            g_sourceAccepted = false;
            QTimer::singleShot(1500, [&] {
                const QSize cut = masterSize();
                std::cout << "source cut to " << cut.width() << " x " << cut.height() << std::endl;
                // A first-start question of the finishing docks may stand over the preview.
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top != window && top->isVisible()) top->close();
                QApplication::processEvents();
                Shot(g_shots + "/05_source_cut.png");
                if (cut.width() >= loaded.width() || std::abs(cut.width() * 2 - cut.height() * 3) > 3) rc = 1;
                app.quit();
            });
        }
    });
    QObject::connect(window, &ZyrMainWindow::resultSaved, [&](const QString& path, bool ok) {
        std::cout << (ok ? "saved " : "failed ") << path.toStdString() << std::endl;
        const QImage jpeg(path);
        std::cout << "crop " << g_cropSize.width() << " x " << g_cropSize.height() << ", JPEG " << jpeg.width()
                  << " x " << jpeg.height() << std::endl;
        // Light, nearly grey pixels (the caption's white) in the middle third of the bottom
        // eighth, against the band of the same height right above it.
        auto light = [&](int y0, int y1) {
            int n = 0;
            for (int y = std::max(y0, 0); y < y1; ++y)
                for (int x = jpeg.width() / 3; x < 2 * jpeg.width() / 3; ++x) {
                    const QRgb c = jpeg.pixel(x, y);
                    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)}), hi = std::max({qRed(c), qGreen(c), qBlue(c)});
                    n += lo > 180 && hi - lo < 40;
                }
            return n;
        };
        const int band = jpeg.height() / 8;
        const int bottom = jpeg.isNull() ? 0 : light(jpeg.height() - band, jpeg.height());
        const int above = jpeg.isNull() ? 0 : light(jpeg.height() - 2 * band, jpeg.height() - band);
        std::cout << "light pixels: bottom band " << bottom << ", band above " << above << std::endl;
        const bool half = std::abs(jpeg.width() - (g_cropSize.width() + 1) / 2) <= 1 &&
                          std::abs(jpeg.height() - (g_cropSize.height() + 1) / 2) <= 1;
        const bool threeTwo = std::abs(jpeg.width() * 2 - jpeg.height() * 3) <= 3;
        std::cout << "half: " << half << ", 3:2: " << threeTwo << ", caption: " << (bottom > above + 30) << std::endl;
        rc = ok && half && threeTwo && bottom > above + 30 ? 0 : 1;
        QTimer::singleShot(800, [&] {
            Shot(g_shots + "/03_saved.png");
            g_sourceStep = true;
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->toolTip().contains(QStringLiteral("Zusatzfunktionen"))) b->click();
            QApplication::processEvents();
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->toolTip().contains(QStringLiteral("Belichtungsreihe zuschneiden"))) {
                    b->click();
                    break;
                }
        });
    });
    QTimer::singleShot(1500, [&] { window->Action("loadImageAct")->trigger(); });
    QTimer::singleShot(180000, [&] {
        std::cout << "timed out" << std::endl;
        app.quit();
    });
    app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
