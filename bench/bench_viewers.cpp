// One frame of each animated viewer at 1727 x 863 (a 1920 x 1080 screen), offscreen, all
// threads: the history browser with 11 thumbnails in the row, the panorama of a 24 MP picture,
// the variants browser with 512 tiles, the sequence player's picture and strip from three 2 MP
// previews. A frame must stay under 16 ms to keep the fastest interval.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <vector>

#include "app/Style.h"
#include "engine/core/EngineState.h"
#include "views/AlgorithmBrowser.h"
#include "views/HistoryStore.h"
#include "views/HistoryView.h"
#include "views/PanoramaView.h"
#include "views/SequencePlayer.h"
#include "views/ViewerHosts.h"

namespace {

// The screen size given to every viewer constructor below.
const QSize kScreen(1920, 1080);

// The application, its argc and argv, and the style are function-local statics, so they are built
// on the first call only; QApplication keeps a reference to argc, which must outlive it. The
// platform variable has to be set before the QApplication is constructed. SetActiveStyle and the
// log call run again on every call.
QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_viewers";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    static CStyle style;
    SetActiveStyle(&style);
    MP_UI_SetLogOutput(0);
    return app;
}

// Interleaved three-channel 16-bit samples, w * h * 3 of them, from a hash of each index and not a
// random generator, so every call gives the same picture; i = 1 gives 2654435761 >> 16 = 40503.
std::vector<uint16_t> Picture(int w, int h) {
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (size_t i = 0; i < p.size(); ++i) p[i] = uint16_t((i * 2654435761u) >> 16);
    return p;
}

// One object serves all three host interfaces from its plain fields; each benchmark fills only the
// fields its viewer reads. The history methods dereference store, and nothing is ever cleared,
// because ConfirmClear answers false.
class CHost : public IHistoryViewHost, public IPanoramaHost, public ISequenceSource {
public:
    CHistoryStore* store = nullptr;
    std::vector<uint16_t> pano;
    int panoW = 0, panoH = 0;
    // One entry per exposure in each vector: ExposureCount counts only previews, and Image, Map
    // and DetailMap index without a check, so all three must grow together.
    std::vector<std::vector<uint16_t>> previews, maps;
    std::vector<std::vector<int16_t>> details;
    // 1732 x 1155 = 2,000,460 pixels, the 2 MP preview size; the sequence benchmark sizes every
    // vector from these.
    int seqW = 1732, seqH = 1155;
    QString folder;
    QString HistoryFolder() const override { return store->GetHistoryFolder(); }
    void CreateHistoryLists(QStringList* p, QStringList* i) override { store->CreateHistoryLists(p, i, true, true); }
    bool ConfirmClear(QWidget*) override { return false; }
    void ClearHistory() override {}
    // Hands out pano's own buffer; pano must hold panoW * panoH * 3 samples.
    const uint16_t* CurrentImage(int* w, int* h) override {
        *w = panoW, *h = panoH;
        return pano.data();
    }
    QString ProgramFolder() const override { return folder; }
    int ExposureCount() const override { return int(previews.size()); }
    int Width() const override { return seqW; }
    int Height() const override { return seqH; }
    const uint16_t* Image(int i) const override { return previews[size_t(i)].data(); }
    const uint16_t* Map(int i) const override { return maps[size_t(i)].data(); }
    const int16_t* DetailMap(int i) const override { return details[size_t(i)].data(); }
    QString FileName(int i) const override { return QString("picture%1.png").arg(i); }
};

void BM_HistoryFrame11Thumbnails(benchmark::State& state) {
    App();
    MP_UI_SetBatchMode(0);
    MP_UI_SetHistoryReady(1);
    // The folder and everything written to it are removed when the function returns, after the
    // view is finished.
    QTemporaryDir dir;
    CPngThumbnailWriter writer;
    CHistoryStore store(dir.path() + "/History/", writer);
    // All 11 entries point at this one buffer, which lives until the end of the function.
    const std::vector<uint16_t> image = Picture(400, 267);
    for (int n = 0; n < 11; ++n) {
        QFile f(dir.path() + QString("/p%1.png").arg(n));
        f.open(QIODevice::WriteOnly);
        f.write("x");
        SHistorySeries s;
        s.pictures.push_back({f.fileName(), false});
        s.hasMaster = true, s.masterWidth = 400, s.masterHeight = 267;
        s.image = image.data(), s.width = 400, s.height = 267;
        store.AddHistoryEntry(false, QString(), &s);
    }
    CHost host;
    host.store = &store;
    ZyrHistoryView view(host, nullptr, kScreen);
    view.show();
    view.toStart();
    for (int i = 0; i < 5; ++i) view.toNext();  // entry 5 in the centre: all 11 slots in range
    // These warm-up frames fall outside the timed loop, so only the later, steady frames are
    // measured.
    for (int i = 0; i < 60; ++i) view.calcView();
    for (auto _ : state) view.calcView();
    view.done(0);
}
// Wall time rather than the CPU time of the calling thread, because a frame's work runs on all
// threads.
BENCHMARK(BM_HistoryFrame11Thumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PanoramaFrame24MP(benchmark::State& state) {
    App();
    CHost host;
    QTemporaryDir dir;
    host.folder = dir.path() + "/";
    host.panoW = 6000, host.panoH = 4000;
    // 6000 x 4000 x 3 = 72,000,000 samples, 144 MB.
    host.pano = Picture(6000, 4000);
    ZyrPanoramaView view(host, nullptr, kScreen);
    view.Pacer().SetInterval(16.66f);
    for (auto _ : state) {
        // The flag is set again before each call, so every timed frame is asked to redraw.
        view.State().redraw = true;
        view.calcView();
    }
}
BENCHMARK(BM_PanoramaFrame24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VariantsFrame512Tiles(benchmark::State& state) {
    App();
    CHost host;
    ZyrAlgorithmBrowser browser(host, nullptr, kScreen);
    std::vector<uint8_t> tile(size_t(160) * 107 * 3);
    // i * 7 wraps modulo 256; one 160 x 107 tile (51,360 bytes) is reused for all 512 slots.
    for (size_t i = 0; i < tile.size(); ++i) tile[i] = uint8_t(i * 7);
    for (int i = 0; i < 512; ++i) browser.SetTileImage(tile.data(), i, 160, 107);
    browser.SetTileCount(512);
    QStringList names;
    for (int i = 0; i < 512; ++i) names << QString("Variante %1").arg(i);
    browser.SetTileNames(names);
    browser.Pacer().SetInterval(16.66f);
    for (int i = 0; i < 60; ++i) browser.calcView();  // grown to full size
    for (auto _ : state) browser.calcView();
}
BENCHMARK(BM_VariantsFrame512Tiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// part 0: picture and strip, 1: the picture alone (every 50 ms while playing), 2: the strip
// alone (after a blend switch).
void BM_SequenceFrameAndStrip2MP(benchmark::State& state) {
    App();
    CHost host;
    for (int i = 0; i < 3; ++i) {
        host.previews.push_back(Picture(host.seqW, host.seqH));
        // Every map value is 40000 and every detail value is 0.
        host.maps.emplace_back(size_t(host.seqW) * host.seqH, 40000);
        host.details.emplace_back(size_t(host.seqW) * host.seqH, 0);
    }
    CSequencePlayer player(host, nullptr, kScreen);
    player.show();
    // The position and a first update are set before timing, so the loop measures repeated frames
    // at 0.4.
    player.OnSequencePosRel(0.4f);
    player.OnUpdate(false);
    // 0 runs OnUpdateTimeline and then OnUpdate, 1 runs OnUpdate only, 2 runs OnUpdateTimeline and
    // then UpdateTimeline.
    const int part = int(state.range(0));
    for (auto _ : state) {
        if (part != 1) player.TimelineLabel()->OnUpdateTimeline();
        if (part == 2)
            player.TimelineLabel()->UpdateTimeline();
        else
            player.OnUpdate(false);
    }
    player.hide();
}
BENCHMARK(BM_SequenceFrameAndStrip2MP)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
