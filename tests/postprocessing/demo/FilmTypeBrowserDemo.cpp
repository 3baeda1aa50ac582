// film_type_browser_demo PICTURE SHOTDIR: the main window on a screen (xvfb-run) with a
// photograph; the film-type browser renders one tile per shipped film type as the window's job,
// the variants browser shows them, a tile is picked by a double click and the window shows the
// result with that film type. Prints the tiles' sizes and whether the tiles and the result
// differ. Screenshots with ImageMagick's import. Built with the tests, never run by them.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <iostream>
#include <set>

#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/ExpertGalleryPart.h"
#include "mainwindow/MainWindow.h"
#include "views/AlgorithmBrowser.h"
#include "../../common/DemoSupport.h"

namespace {

quint64 Sum(const uint8_t* p, size_t n) {
    quint64 sum = 1469598103934665603ull;
    for (size_t i = 0; i < n; i += 5) sum = (sum ^ p[i]) * 1099511628211ull;
    return sum;
}

quint64 ResultSum(const ZyrMainWindow& window) {
    const SImageRef image = window.GetCurrentImage();
    if (!image.pixels) return 0;
    return Sum(reinterpret_cast<const uint8_t*>(image.pixels), size_t(image.width) * size_t(image.height) * 6);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: film_type_browser_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    QTranslator program;
    if (program.load("zyrvantix_de_DE", QStringLiteral(QUIETRA_APP_DIR "/translations"))) app.installTranslator(&program);
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    quietra_demo::CDemoPrompts prompts;
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.programFolder = QStringLiteral(QUIETRA_APP_DIR);
    options.homePath = QDir::tempPath() + "/quietra-filmtype-demo-home/";
    QDir().mkpath(options.homePath);
    QSettings(options.homePath + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->move(0, 0);
    window->resize(1600, 1000);
    window->show();
    auto* dock = window->findChild<ZyrPostProcessingDockWidget*>();
    if (!dock) {
        std::cerr << "no post-processing dock" << std::endl;
        return 1;
    }
    std::cout << "film types: " << dock->m_pFilmTypComboBox->count() << " rows, " << dock->FilmTypeTable().size()
              << " entries" << std::endl;
    int failures = 0;
    bool started = false, picked = false;
    const int pickRow = 9;  // "Schwarzweiß klassisch" in the shipped file
    ExpertGalleryPart::SetBrowserRunner([&](ZyrAlgorithmBrowser& browser) {
        const CVariantBrowserState& s = browser.State();
        std::set<quint64> distinct;
        for (int k = 0; k < s.tileCount; ++k) {
            const QImage& t = s.tiles[size_t(k)].image;
            distinct.insert(Sum(t.constBits(), size_t(t.sizeInBytes())));
            if (k == 0) std::cout << "tile size " << t.width() << " x " << t.height() << std::endl;
        }
        std::cout << "tiles: " << s.tileCount << ", distinct renderings: " << distinct.size() << std::endl;
        if (int(distinct.size()) != s.tileCount) ++failures;
        QTimer::singleShot(2500, [&browser, &shots, pickRow, &dock] {
            quietra_demo::Shot(shots + "/filmtype_browser.png");
            // The tile of the wanted row: the rows without a separator before it count.
            int tile = 0;
            for (int r = 0; r < pickRow; ++r)
                if (!dock->m_pFilmTypComboBox->itemText(r).isEmpty()) ++tile;
            browser.State().hovered = tile;
            browser.doubleClick();
        });
        browser.exec();
        picked = true;
        return browser.ChosenTile();
    });
    quint64 before = 0;
    QElapsedTimer clock;
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        if (!started) {
            started = true;
            before = ResultSum(*window);
            // Once the window's jobs (the preview's run, the dock's preset run) are done.
            auto* poll = new QTimer(window);
            QObject::connect(poll, &QTimer::timeout, [&, poll] {
                if (window->Jobs().IsBusy()) return;
                poll->stop();
                quietra_demo::Shot(shots + "/filmtype_0_before.png");
                clock.start();
                std::cout << "browser asked for" << std::endl;
                dock->filmTypeTypBrowserButtonClicked();
            });
            poll->start(300);
            return;
        }
        if (!picked) return;
        std::cout << "combo row " << dock->m_pFilmTypComboBox->currentIndex() << " ("
                  << dock->m_pFilmTypComboBox->currentText().toStdString() << "), id " << dock->GetFilmTypeId()
                  << ", " << clock.elapsed() << " ms after the browser was asked for" << std::endl;
        if (dock->m_pFilmTypComboBox->currentIndex() != pickRow) ++failures;
        const bool changed = ResultSum(*window) != before;
        std::cout << "result with the film type: " << (changed ? "changed" : "UNCHANGED") << std::endl;
        if (!changed) ++failures;
        QTimer::singleShot(600, [&] {
            quietra_demo::Shot(shots + "/filmtype_1_picked.png");
            app.exit(failures);
        });
    });
    QTimer::singleShot(1000, [&] { window->loadImageFromAction(picture); });
    QTimer::singleShot(240000, [&] {
        std::cerr << "timed out" << std::endl;
        app.exit(3);
    });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
