// Screen demo of the image-data browser (built, never run by the tests): a folder of a
// three-shot bracket of one photograph and two other photographs, grouped automatically;
// shots of the window, of the hover popup, and the series a double click hands back.
// Usage: batch_demo PHOTOFOLDER SHOTDIR (under xvfb-run).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "batch/window/BatchTile.h"
#include "batch/window/BatchWindow.h"
#include "../BracketPhotos.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString photos = argv[1], shots = argv[2];
    QDir().mkpath(shots);
    QTemporaryDir dir;
    const float gains[] = {0.5f, 1.0f, 1.5f};
    for (int i = 0; i < 3; ++i) BracketPhoto(photos + "/coffee.png", gains[i]).save(dir.path() + QString("/bracket_%1.jpg").arg(i), "JPEG", 95);
    BracketPhoto(photos + "/chelsea.png", 1.0f).save(dir.path() + "/cat.jpg", "JPEG", 95);
    BracketPhoto(photos + "/astronaut.png", 1.0f).save(dir.path() + "/astronaut.jpg", "JPEG", 95);

    SBatchWindowHost host;
    host.programFolder = dir.path() + "/home/";
    CBatchWindow w(nullptr, host);
    w.SetBrowserMode(true);
    w.show();
    w.GroupingCombo()->setCurrentIndex(w.GroupingCombo()->findData(0));
    QSignalSpy done(&w, &CBatchWindow::loadingFinished);
    w.SourceEdit()->setText(dir.path());
    if (done.isEmpty() && !done.wait(60000)) return 3;
    QTest::qWait(300);
    w.grab().save(shots + "/browser.png");
    CBatchSeriesTile* bracket = nullptr;
    for (CBatchSeriesTile* t : w.Tiles())
        if (t && t->Count() == 3) bracket = t;
    if (!bracket) return 4;
    QTest::mouseMove(bracket->Thumbnail(1));
    emit bracket->Thumbnail(1)->entered();
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/hover.png");
    QTest::mouseDClick(bracket->PreviewLabel(), Qt::LeftButton);
    QTest::qWaitFor([&] { return !w.isVisible(); }, 5000);
    std::printf("tiles %zu, opened: %s\n", w.Tiles().size(), qPrintable(w.SeriesFiles().join(", ")));
    return 0;
}
