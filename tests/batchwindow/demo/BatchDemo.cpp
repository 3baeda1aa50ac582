// Screen demo of the image-data browser (built, never run by the tests): a folder of a
// three-shot bracket of one photograph and two other photographs, grouped automatically;
// shots of the window, of the hover popup, and the series a double click hands back. Then the
// batch window on the same folder plus a camera DNG (its tile picture read through LibRaw): a
// tile's context menu over a thumbnail, a picture moved into a series of its own, and the
// fusion batch's controls.
// Usage: batch_demo PHOTOFOLDER SHOTDIR (under xvfb-run).
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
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
#include "../../common/TestDng.h"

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

    // A camera DNG made from a photograph (RGGB mosaic): its tile picture comes from LibRaw.
    const QImage cat = BracketPhoto(photos + "/rocket.jpg", 1.0f);
    WriteMosaicDng((dir.path() + "/IMG_0042.dng").toStdString(), 1200, 1000, "Kamerawerk", "Testkamera",
                   [&cat](int x, int y) {
                       const QRgb px = cat.pixel(x / 2, y / 2);
                       const int c = (y % 2 == 0) ? (x % 2 == 0 ? qRed(px) : qGreen(px)) : (x % 2 == 0 ? qGreen(px) : qBlue(px));
                       return uint16_t(c * 257);
                   });
    host.operatorTexts = [] { return QStringList{"Quietra Fusion", "Quietra Natürlich", "Quietra Kontrast"}; };
    host.currentOperator = [] { return QString("Quietra Natürlich"); };
    CBatchWindow b(nullptr, host);
    b.SetBrowserMode(false);
    b.SetFusionMode(false);
    b.show();
    b.GroupingCombo()->setCurrentIndex(b.GroupingCombo()->findData(0));
    QSignalSpy loaded(&b, &CBatchWindow::previewsFinished);
    b.SourceEdit()->setText(dir.path());
    if (loaded.isEmpty() && !loaded.wait(120000)) return 5;
    QTest::qWait(300);
    b.grab().save(shots + "/batch_raw_tile.png");
    bracket = nullptr;
    for (CBatchSeriesTile* t : b.Tiles())
        if (t && t->Count() == 3) bracket = t;
    if (!bracket) return 6;
    // The context menu over the bracket's second thumbnail, shot while it is open.
    QTimer::singleShot(500, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/tile_menu.png");
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    CBatchThumbnail* second = bracket->Thumbnail(1);
    const QPoint at = second->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, second->mapTo(bracket, at), second->mapToGlobal(at));
    QApplication::sendEvent(bracket, &menu);
    // "Bild in neue Reihe verschieben" on that picture.
    bracket->PrepareMenu(second);
    bracket->Action(3)->trigger();
    QTest::qWait(1500);
    b.grab().save(shots + "/new_series.png");
    std::printf("batch tiles %zu, bracket now %d pictures, new tile %d\n", b.Tiles().size(), bracket->Count(),
                b.Tiles().back()->Count());
    b.close();

    CBatchWindow f(nullptr, host);
    f.SetBrowserMode(false);
    f.SetFusionMode(true);
    f.show();
    QTest::qWait(300);
    f.grab().save(shots + "/fusion_controls.png");
    std::printf("fusion operator %s, panorama box %d\n", qPrintable(f.FusionCombo()->currentText()),
                int(f.PanoramaCheck()->isVisible()));
    f.close();
    return 0;
}
