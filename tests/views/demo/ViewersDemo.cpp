// viewers_demo PHOTO1 PHOTO2 PHOTO3 SHOTDIR: the animated viewers on a screen (xvfb-run) with
// real photographs: the history browser over a history folder of the three pictures, searched
// and double-clicked; the panorama viewer over the three side by side, turned by a drag; the
// variants browser with twelve tinted renderings, one picked; the sequence player playing the
// three. Writes a screenshot of each and the frame rate each viewer settled on.
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <iostream>
#include <vector>

#include "app/Style.h"
#include "engine/core/EngineState.h"
#include "views/AlgorithmBrowser.h"
#include "views/HistoryStore.h"
#include "views/HistoryView.h"
#include "views/PanoramaView.h"
#include "views/SequencePlayer.h"
#include "views/ViewerHosts.h"
#include "views/ViewerWidgets.h"

namespace {

// Every picture is scaled to this size. The panorama is three of them side by side, kW * 3 = 1440
// pixels wide.
constexpr int kW = 480, kH = 320;

// Scales without keeping the aspect ratio and converts to 8-bit RGB. It then widens each byte by
// 257 into interleaved 16-bit samples, w * h * 3 of them.
std::vector<uint16_t> Rgb48(const QImage& source, int w, int h) {
    const QImage img = source.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    std::vector<uint16_t> out(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const uchar* line = img.constScanLine(y);
        for (int x = 0; x < w * 3; ++x) out[size_t(y) * w * 3 + x] = uint16_t(line[x] * 257);
    }
    return out;
}

// Captures the whole root window with ImageMagick's import. QProcess::execute waits until the shot
// is written.
void Shot(const QString& file) {
    QProcess::execute("import", {"-window", "root", file});
    std::cout << "screenshot " << file.toStdString() << std::endl;
}

// One object serves the history view, the panorama and the sequence player. The pointers it
// returns point into its vectors, so main fills these before any viewer is built and never resizes
// them afterwards.
class CHost : public IHistoryViewHost, public IPanoramaHost, public ISequenceSource {
public:
    CHistoryStore* store = nullptr;
    std::vector<std::vector<uint16_t>> pictures, maps;
    std::vector<std::vector<int16_t>> details;
    std::vector<uint16_t> panorama;
    QStringList names;
    QString folder;
    // An empty string means the style left the placeholder unchanged.
    QString StyleColour(const QString& placeholder) const override {
        const QString v = ActiveStyle().ReplaceStylePlaceholders(placeholder);
        return v == placeholder ? QString() : v;
    }
    QString HistoryFolder() const override { return store->GetHistoryFolder(); }
    void CreateHistoryLists(QStringList* p, QStringList* i) override { store->CreateHistoryLists(p, i, true, true); }
    // The demo never clears its history: the confirmation is always refused and the clear does
    // nothing.
    bool ConfirmClear(QWidget*) override { return false; }
    void ClearHistory() override {}
    // Reports the whole panorama: 1440 x 320 pixels, matching the buffer sized in main.
    const uint16_t* CurrentImage(int* w, int* h) override {
        *w = kW * 3, *h = kH;
        return panorama.data();
    }
    QString ProgramFolder() const override { return folder; }
    int ExposureCount() const override { return int(pictures.size()); }
    int Width() const override { return kW; }
    int Height() const override { return kH; }
    // i is not checked. Callers stay below ExposureCount(), which is 3 here.
    const uint16_t* Image(int i) const override { return pictures[size_t(i)].data(); }
    const uint16_t* Map(int i) const override { return maps[size_t(i)].data(); }
    const int16_t* DetailMap(int i) const override { return details[size_t(i)].data(); }
    QString FileName(int i) const override { return names[i]; }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 5) {
        std::cerr << "viewers_demo PHOTO1 PHOTO2 PHOTO3 SHOTDIR\n";
        return 2;
    }
    static CStyle style;
    SetActiveStyle(&style);
    MP_UI_SetBatchMode(0);
    MP_UI_SetHistoryReady(1);
    const QString shots = QString::fromLocal8Bit(argv[4]);
    // The history folder and the program folder live in this directory, which is removed when main
    // returns.
    QTemporaryDir dir;
    CPngThumbnailWriter writer;
    CHistoryStore store(dir.path() + "/History/", writer);
    CHost host;
    host.store = &store;
    host.folder = dir.path() + "/";
    // 1440 pixels wide, 320 rows, 3 samples each: 1,382,400 samples.
    host.panorama.resize(size_t(kW) * 3 * kH * 3);
    for (int k = 0; k < 3; ++k) {
        const QString path = QString::fromLocal8Bit(argv[1 + k]);
        const QImage photo(path);
        if (photo.isNull()) {
            std::cerr << "cannot read " << path.toStdString() << "\n";
            return 1;
        }
        host.names << path;
        host.pictures.push_back(Rgb48(photo, kW, kH));
        // Every picture gets a flat map of 40000 and a detail map of zeros, one value per pixel.
        host.maps.emplace_back(size_t(kW) * kH, 40000);
        host.details.emplace_back(size_t(kW) * kH, 0);
        // Row y of picture k goes to panorama pixel y * 1440 + k * 480. For example, k = 1 and y =
        // 0 start at sample (0 + 480) * 3 = 1440.
        for (int y = 0; y < kH; ++y)
            std::copy_n(host.pictures.back().data() + size_t(y) * kW * 3, kW * 3,
                        host.panorama.data() + (size_t(y) * kW * 3 + size_t(k) * kW) * 3);
        SHistorySeries s;
        s.pictures.push_back({path, false});
        s.hasMaster = true;
        s.cameraData = "Demo Camera";
        s.masterWidth = uint32_t(photo.width()), s.masterHeight = uint32_t(photo.height());
        // full lives only for this iteration while s.image points into it, so the entry is added
        // before it goes out of scope.
        const std::vector<uint16_t> full = Rgb48(photo, photo.width(), photo.height());
        s.image = full.data(), s.width = photo.width(), s.height = photo.height();
        store.AddHistoryEntry(false, QString(), &s);
    }

    // History: search, then the newest entry under the mouse, then a double click.
    {
        // Each viewer has its own block, so it is destroyed before the next one is built.
        ZyrHistoryView view(host);
        view.show();
        QTest::qWait(300);
        std::cout << "history frame interval " << view.Pacer().Interval() << " ms" << std::endl;
        view.SearchField()->setText("e");
        view.toEnd();
        QTest::qWait(800);
        const QSize size = view.ViewSize();
        // The pointer goes to the horizontal middle, 55 % of the way down. The double click below
        // uses the same point.
        QTest::mouseMove(view.Area()->viewport(), QPoint(size.width() / 2, int(size.height() * 0.55)));
        QTest::qWait(800);
        Shot(shots + "/history.png");
        QTest::mouseDClick(view.Area()->viewport(), Qt::LeftButton, {}, QPoint(size.width() / 2, int(size.height() * 0.55)));
        std::cout << "history chose " << view.GetChosenEntry().toStdString() << std::endl;
    }
    // Panorama: settles, then a drag to the right turns it.
    {
        ZyrPanoramaView view(host);
        view.show();
        QTest::qWait(600);
        QWidget* vp = view.Area()->viewport();
        // The drag moves the pointer 200 px left and 20 px up, and the button stays down for 700
        // ms before release.
        QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(800, 400));
        QTest::mouseMove(vp, QPoint(600, 380));
        QTest::qWait(700);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(600, 380));
        std::cout << "panorama frame interval " << view.Pacer().Interval() << " ms, frames " << view.FramesDrawn()
                  << ", yaw " << view.State().yaw << std::endl;
        Shot(shots + "/panorama.png");
        view.done(0);
    }
    // Variants: twelve tinted renderings of the second picture, one hovered and picked.
    {
        ZyrAlgorithmBrowser browser(host);
        std::vector<std::vector<uint8_t>> tiles;
        QStringList captions;
        // Each tile row is 320 * 3 = 960 bytes, the stride used in the loop below.
        const QImage photo = QImage(host.names[1]).scaled(320, 213).convertToFormat(QImage::Format_RGB888);
        for (int t = 0; t < 12; ++t) {
            std::vector<uint8_t> rgb(size_t(320) * 213 * 3);
            for (int y = 0; y < 213; ++y)
                for (int x = 0; x < 320 * 3; ++x) {
                    const int c = x % 3;
                    // The gain depends on the tile and the channel, from 0.7 to 1.25 in steps of
                    // 0.05. Tile 0 gets 0.7, 0.9 and 1.1 for red, green and blue; tile 11 gets
                    // 1.25, 0.85 and 1.05. Results are clamped to 255.
                    const double gain = 0.7 + 0.05 * ((t + c * 4) % 12);
                    rgb[size_t(y) * 960 + x] = uint8_t(std::min(255.0, photo.constScanLine(y)[x] * gain));
                }
            // tiles keeps every buffer alive until the block ends. Growing the outer vector moves
            // its elements, so each inner buffer stays where it was.
            tiles.push_back(std::move(rgb));
            browser.SetTileImage(tiles.back().data(), t, 320, 213);
            captions << QString("Filmtyp %1").arg(t + 1);
        }
        browser.SetTileCount(12);
        browser.SetTileNames(captions);
        browser.show();
        QTest::qWait(900);
        const QSize v = browser.ViewSize();
        // In a 4 x 3 grid, tile 5 is row 1, column 1, so its centre is at 1.5 / 4 of the width and
        // 1.5 / 3 of the height.
        const QPoint tile5(int(v.width() * (1.5 / 4)), int(v.height() * (1.5 / 3)));  // 4 x 3 grid, tile 5
        QTest::mouseMove(browser.Area()->viewport(), tile5);
        QTest::qWait(400);
        std::cout << "variants frame interval " << browser.Pacer().Interval() << " ms, hovered "
                  << browser.State().hovered << std::endl;
        Shot(shots + "/variants.png");
        QTest::mouseDClick(browser.Area()->viewport(), Qt::LeftButton, {}, tile5);
        std::cout << "variants chose " << browser.ChosenTile() << std::endl;
    }
    // Sequence: playing the three pictures.
    {
        CSequencePlayer player(host);
        player.show();
        QTest::qWait(200);
        player.PlayButton()->click();
        // The player runs for 1.7 s before its position and the count of built pictures are
        // printed.
        QTest::qWait(1700);
        std::cout << "sequence position " << player.Model().state.m_fPosition << ", pictures built "
                  << player.ImageLabel()->Builds() << std::endl;
        QTest::mouseMove(player.TimelineLabel(), QPoint(20, 10));
        QTest::qWait(100);
        Shot(shots + "/sequence.png");
        player.OnFinish();
    }
    return 0;
}
