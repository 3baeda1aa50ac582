// window_viewers_demo PHOTO1 PHOTO2 PHOTO3 SHOTDIR: the viewers in the program's window (xvfb-run).
// The three photographs, brought to one size in a temporary folder, are loaded as a series and
// saved as a project, then the first alone; the history browser is opened from its command,
// searched for the second photograph and its series entry double-clicked, which loads it
// again; then the panorama viewer is turned, the variants browser picks a tile and the sequence
// player plays the series. Screenshots of each, and the longest pause of the GUI thread's event
// loop while each viewer runs (a 5 ms timer's largest gap).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewerParts.h"
#include "views/ViewerWidgets.h"
#include "../../common/DemoSupport.h"

namespace {

// The longest gap between ticks of a 5 ms timer while it runs.
class CLateness {
public:
    CLateness() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_max = std::max(m_max, m_clock.restart());
        });
    }
    void Start() {
        m_max = 0;
        m_clock.start();
        m_timer.start(5);
    }
    // A screenshot blocks the event loop: its time is left out.
    void Shot(const QString& file) {
        m_timer.stop();
        quietra_demo::Shot(file);
        m_clock.restart();
        m_timer.start(5);
    }
    qint64 Stop() {
        m_timer.stop();
        return m_max;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_max = 0;
};

CLateness* g_lateness = nullptr;
void Shot(const QString& file) { g_lateness->Shot(file); }

// Runs the steps 0.6 s apart inside the modal dialog that is about to open, then closes it.
void Script(std::vector<std::function<void()>> steps) {
    auto shared = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
    for (size_t i = 0; i < shared->size(); ++i) QTimer::singleShot(int(600 * (i + 1)), [shared, i] { (*shared)[i](); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: window_viewers_demo PHOTO1 PHOTO2 PHOTO3 SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    quietra_demo::CDemoPrompts prompts;
    const QString shots = QString::fromLocal8Bit(argv[4]);
    const QString home = QDir::tempPath() + "/quietra-viewers-demo-home/";
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    QFile grain(home + "graindefaultmode.ini");
    if (grain.open(QIODevice::WriteOnly)) grain.write("[General]\ngraindefault=1\n");
    grain.close();
    // One size for the series: the photographs scaled to 600 x 400 in a temporary folder.
    const QString pictures = QDir::tempPath() + "/quietra-viewers-demo-pictures/";
    QDir(pictures).removeRecursively();
    QDir().mkpath(pictures);
    QStringList series;
    for (int k = 1; k <= 3; ++k) {
        const QString source = QString::fromLocal8Bit(argv[k]);
        const QString target = pictures + QFileInfo(source).completeBaseName() + ".png";
        QImage(source).scaled(600, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(target);
        series << target;
    }
    prompts.save = QDir::tempPath() + "/quietra-viewers-demo.quietraProject";
    QFile::remove(prompts.save);
    QDir(QDir::tempPath() + "/quietra-viewers-demo.quietradata").removeRecursively();
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = home;
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    CLateness lateness;
    g_lateness = &lateness;
    auto* history = dynamic_cast<CHistoryViewPart*>(window->Parts().historyView);
    auto* panorama = dynamic_cast<CPanoramaViewPart*>(window->Parts().panoramaView);
    auto* browser = dynamic_cast<CAlgorithmBrowserPart*>(window->Parts().algorithmBrowser);
    auto* player = dynamic_cast<CSequencePlayerPart*>(window->Parts().sequencePlayer);
    if (!history || !panorama || !browser || !player) return 3;

    int step = 0;
    QTimer pace;
    pace.setInterval(2000);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        pace.stop();  // a modal viewer runs its own loop: the pace waits for it
        switch (step++) {
        case 0: window->loadExposureLatitudeFromAction(series, true); break;
        case 1: window->Action("saveProjectAsAct")->trigger(); break;
        case 2: window->loadExposureLatitudeFromAction({series[0]}, true); break;
        case 3: {
            const QPoint centre(history->ViewSize().width() / 2, int(history->ViewSize().height() * 0.55));
            Script({[&] { history->SearchField()->setText(QFileInfo(series[1]).completeBaseName().toUpper()); },
                    [&] { history->imageButtonClicked(); },
                    [=] { QTest::mouseMove(history->Area()->viewport(), centre); },
                    [=] {
                        Shot(shots + "/window_history.png");
                        QTest::mouseDClick(history->Area()->viewport(), Qt::LeftButton, {}, centre);
                    }});
            lateness.Start();
            window->Action("historyShowAct")->trigger();  // runs modally, loads the chosen entry
            std::cout << "history: chose " << history->GetChosenEntry().toStdString() << ", longest GUI pause "
                      << lateness.Stop() << " ms" << std::endl;
            break;
        }
        case 4:
            quietra_demo::Shot(shots + "/window_reloaded.png");
            std::cout << "series after the reload: " << window->Series()->Count() << " pictures" << std::endl;
            break;
        case 5: {
            QWidget* vp = panorama->Area()->viewport();
            Script({[=] { QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(800, 400)); },
                    [=] { QTest::mouseMove(vp, QPoint(500, 300)); },
                    [=] { QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(500, 300)); },
                    [=] { Shot(shots + "/window_panorama.png"); },
                    [=] { panorama->exitClicked(); }});
            lateness.Start();
            panorama->Open();
            std::cout << "panorama: interval " << panorama->Pacer().Interval() << " ms, longest GUI pause "
                      << lateness.Stop() << " ms" << std::endl;
            break;
        }
        case 6: {
            std::vector<std::vector<uint8_t>> tiles;
            const char* films[] = {"Kodak-artig", "Fuji-artig", "Ilford-artig", "Agfa-artig", "Polaroid-artig", "Lomo-artig"};
            QStringList names;
            for (int t = 0; t < 6; ++t) {
                const QImage tile = QImage(series[t % 3]).scaled(300, 200).convertToFormat(QImage::Format_RGB888);
                std::vector<uint8_t> rgb(size_t(300) * 200 * 3);
                for (int y = 0; y < 200; ++y)
                    for (int x = 0; x < 900; ++x)
                        rgb[size_t(y) * 900 + x] = uint8_t(std::min(255, tile.constScanLine(y)[x] * (8 + (t + x % 3) % 4) / 10));
                tiles.push_back(std::move(rgb));
                browser->SetTileImage(tiles.back().data(), t, 300, 200);
                names << films[t];
            }
            browser->SetTileCount(6);
            browser->SetTileNames(names);
            const QPoint tile4(browser->ViewSize().width() / 6, browser->ViewSize().height() * 3 / 4);  // 3 x 2 grid
            Script({[=] { QTest::mouseMove(browser->Area()->viewport(), tile4); },
                    [=] { Shot(shots + "/window_variants.png"); },
                    [=] { QTest::mouseDClick(browser->Area()->viewport(), Qt::LeftButton, {}, tile4); }});
            lateness.Start();
            browser->Open();
            std::cout << "variants: chose " << browser->ChosenTile() << " (" << names.value(browser->ChosenTile()).toStdString()
                      << "), longest GUI pause " << lateness.Stop() << " ms" << std::endl;
            break;
        }
        case 7:
            Script({[=] { player->PlayButton()->click(); },
                    [] {},
                    [=] { Shot(shots + "/window_sequence.png"); },
                    [=] { player->OnFinish(); }});
            lateness.Start();
            player->Open();
            std::cout << "sequence: position " << player->Model().state.m_fPosition << ", longest GUI pause "
                      << lateness.Stop() << " ms" << std::endl;
            break;
        default: app.quit(); return;
        }
        pace.start();
    });
    pace.start();
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
