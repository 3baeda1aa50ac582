// The batch window's front half at scale: the image-data browser on a folder of 12-megapixel
// JPEGs (one photograph, astronaut.png of python3-skimage scaled to 4000 x 3000, copied under
// N names), offscreen, from setting the folder to the end of loading: pictures per second,
// the process's peak resident memory and the longest gap between two ticks of a 1 ms timer on
// the GUI thread (the longest stall while loading, the slot that ends it included; with
// QUIETRA_STALL_TRACE=MS the GUI thread's stack of every gap above MS goes to stderr). Beside
// it the automatic grouping of 100 and 1000 prepared pictures (600 x 500, eight scenes at three
// brightnesses each, in turn) by the window's rule: the similarity to every tile holding fewer
// than three, the threshold by brightness, the best tile above it.
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>
#include <memory>

#include "batch/window/BatchRules.h"
#include "batch/window/BatchWindow.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/ImageStatistics.h"
#include "engine/merge/Align.h"
#include "model/Exposure.h"
#include "model/ModelServices.h"
#include "model/Series.h"
#include "model/SeriesSimilarity.h"
#include "tests/common/StallTrace.h"

namespace {

const char* kPhoto = "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_batch_load";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        MP_UI_InitEngine("", 0);
        return a;
    }();
    return *app;
}

void BM_BrowserLoadsTwelveMegapixelJpegs(benchmark::State& state) {
    App();
    QTemporaryDir dir, home;
    const QImage source(kPhoto);
    if (source.isNull()) {
        state.SkipWithError("no photograph");
        return;
    }
    const QString first = dir.path() + "/photo_0000.jpg";
    if (!source.scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(first, "JPEG", 90)) {
        state.SkipWithError("no JPEG");
        return;
    }
    const int n = int(state.range(0));
    for (int i = 1; i < n; ++i) QFile::copy(first, dir.path() + QString("/photo_%1.jpg").arg(i, 4, 10, QChar('0')));
    SBatchWindowHost host;
    host.programFolder = home.path() + "/Quietra/";
    double seconds = 0.0, longestStall = 0.0, stallEnd = 0.0;
    for (auto _ : state) {
        CBatchWindow w(nullptr, host);
        w.SetBrowserMode(true);
        w.show();
        // The loop ends at the first tick after the last picture is placed, so the whole slot
        // that ends loading (and starts the previews) counts as a stall too.
        QEventLoop loop;
        bool finished = false;
        QObject::connect(&w, &CBatchWindow::loadingFinished, [&] { finished = true; });
        QElapsedTimer clock;
        std::atomic<qint64> last{0};
        QTimer timer;
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double gap = double(now - last.load()) / 1e6;
            if (gap > longestStall) longestStall = gap, stallEnd = double(now) / 1e9;
            last = now;
            if (finished) loop.quit();
        });
        clock.start();
        timer.start();
        const quietra_demo::CStallTrace trace(clock, last);  // QUIETRA_STALL_TRACE=MS: where a stall goes
        w.SourceEdit()->setText(dir.path());
        loop.exec();
        seconds = clock.nsecsElapsed() / 1e9;
        timer.stop();
        w.close();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pictures_per_s"] = double(n) / seconds;
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["longest_stall_ms"] = longestStall;
    state.counters["longest_stall_ended_at_s"] = stallEnd;  // after setting the folder
}
BENCHMARK(BM_BrowserLoadsTwelveMegapixelJpegs)->Arg(40)->Arg(200)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Prepared batch pictures: eight scenes (crops of the photograph) at gains 0.5, 1 and 1.5.
// distinct: every picture another crop at gain 1 instead (pictures that mostly never join).
std::vector<std::unique_ptr<CExposure>> Pictures(int n, bool distinct = false) {
    const QImage photo = QImage(kPhoto).convertToFormat(QImage::Format_RGB888);
    std::vector<std::unique_ptr<CExposure>> out;
    for (int i = 0; i < n; ++i) {
        const int scene = (i / 3) % 8;
        const float gain = distinct ? 1.0f : 0.5f + 0.5f * float(i % 3);
        const QPoint at = distinct ? QPoint((i * 37) % 212, (i * 53) % 262) : QPoint((scene % 4) * 64, (scene / 4) * 96);
        QImage crop = photo.copy(at.x(), at.y(), 300, 250)
                          .scaled(600, 500, Qt::IgnoreAspectRatio, Qt::FastTransformation);

        for (int y = 0; y < crop.height(); ++y) {
            uchar* row = crop.scanLine(y);
            for (int x = 0; x < crop.width() * 3; ++x) row[x] = uchar(std::min(255.0f, row[x] * gain));
        }
        FIBITMAP* bitmap = FreeImage_Allocate(600, 500, 24);
        for (int y = 0; y < 500; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, 499 - y);
            const uchar* px = crop.constScanLine(y);
            for (int x = 0; x < 600; ++x) {
                line[x * 3 + FI_RGBA_RED] = px[x * 3];
                line[x * 3 + FI_RGBA_GREEN] = px[x * 3 + 1];
                line[x * 3 + FI_RGBA_BLUE] = px[x * 3 + 2];
            }
        }
        auto e = std::make_unique<CExposureBatch>();
        const QString name = QString("/tmp/scene_%1.jpg").arg(i);
        if (e->CheckImage(name, bitmap) && e->Prepare(bitmap, -1.0f)) out.push_back(std::move(e));
        FreeImage_Unload(bitmap);
    }
    return out;
}

// The similarity as every comparison made it before the bitmaps were kept: both threshold
// bitmaps built anew per call (MP_UI_CalcMTBEquality), the same sampling and time factor rule
// (the time factor never applies here: the pictures have no dates).
float DirectSimilarity(const CExposureSeries& s, CExposure* c) {
    if (s.Count() == 0 || c->m_iWidth != s.m_iWidth || c->m_iHeight != s.m_iHeight) return 0.0f;
    const int pw = s.m_iPreviewWidth, ph = s.m_iPreviewHeight;
    if (c->m_iPreviewWidth != pw || c->m_iPreviewHeight != ph) return 0.0f;
    std::vector<uint8_t> a(size_t(pw) * ph), b(a.size()), t(a.size());
    const int saved = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(4);
    MP_UI_CreateMTB(-1, c->m_pPreviewImage, a.data(), pw, ph, nullptr, nullptr, nullptr);
    MP_UI_BlurMTB(-1, 2, pw, ph, a.data(), t.data());
    const int step = std::max(1, int(std::sqrt(double(s.Count()))));
    double sum = 0.0;
    int counted = 0;
    for (int i = 0; i < s.Count(); i += step) {
        sum += MP_UI_CalcMTBEquality(-1, a.data(), t.data(), b.data(), s.Exposure(i)->m_pPreviewImage, pw, ph);
        ++counted;
    }
    MP_UI_SetAlignMTBSize(saved);
    return std::clamp(float(sum / double(std::max(1, counted))), 0.0f, 1.0f);
}

// The window's rule over the pictures in order; answers each picture's tile. Mode 0: the
// window's way (similarities asked from the last tile only while they can matter, each tile's
// bound first); 1: every open tile's similarity from the kept bitmaps; 2: every open tile's
// similarity built anew per comparison. comparisons: the full similarities asked.
std::vector<int> Group(std::vector<std::unique_ptr<CExposure>>& pictures,
                       std::vector<std::unique_ptr<CExposureSeries>>& series, int mode, int64_t* comparisons = nullptr) {
    std::vector<int> tileOf;
    int64_t asked = 0;
    for (auto& picture : pictures) {
        CExposure* e = picture.release();
        const float b = MP_GetMeanLuminance(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), e->m_pPreviewImage);
        int chosen = -1;
        if (BatchRules::JoinsSeries(b)) {
            const float threshold = BatchRules::GroupThreshold(b, MP_UI_GetAlignMTBSize());
            if (mode == 0) {
                std::vector<int> counts(series.size());
                for (size_t i = 0; i < series.size(); ++i) counts[i] = series[i]->Count();
                chosen = BatchRules::ChooseTile(
                    counts, threshold,
                    [&](int i) {
                        ++asked;
                        return series[size_t(i)]->CalcSimilarity(e);
                    },
                    [&](int i) { return SimilarityBound(*series[size_t(i)], e); });
            } else {
                std::vector<BatchRules::STileCandidate> candidates(series.size());
                for (size_t i = 0; i < series.size(); ++i) {
                    candidates[i].count = series[i]->Count();
                    if (series[i]->Count() >= 3) continue;
                    ++asked;
                    candidates[i].similarity =
                        mode == 2 ? DirectSimilarity(*series[i], e) : series[i]->CalcSimilarity(e);
                }
                chosen = BatchRules::ChooseTile(candidates, threshold);
            }
        }
        const int before = chosen >= 0 ? series[size_t(chosen)]->Count() : 0;
        if (chosen >= 0) series[size_t(chosen)]->AppendExposure(e);
        if (chosen < 0 || series[size_t(chosen)]->Count() == before) {
            series.push_back(std::make_unique<CExposureSeries>());
            series.back()->AppendExposure(e);
            tileOf.push_back(int(series.size()) - 1);
        } else {
            tileOf.push_back(chosen);
        }
    }
    if (comparisons) *comparisons = asked;
    return tileOf;
}

void BM_AutomaticGrouping(benchmark::State& state) {
    App();
    // The batch window works in preview mode: the pictures are prepared into their previews.
    const bool savedPreview = Model::Settings().Options().previewMode;
    Model::Settings().SetPreviewMode(true);
    const int n = int(state.range(0));
    const bool distinct = state.range(1) != 0;
    double tiles = 0, joined = 0;
    int64_t comparisons = 0;
    std::vector<int> groups;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<CExposure>> pictures = Pictures(n, distinct);
        std::vector<std::unique_ptr<CExposureSeries>> series;
        state.ResumeTiming();
        groups = Group(pictures, series, 0, &comparisons);
        tiles = double(series.size());
        joined = double(n) - tiles;
    }
    state.counters["tiles"] = tiles;
    state.counters["joined"] = joined;
    state.counters["comparisons"] = double(comparisons);
    // The groups checked against every open tile compared from the kept bitmaps, and (up to 100
    // pictures) against the per-comparison similarity (the way before the bitmaps were kept),
    // timed alike.
    for (int mode : {1, 2}) {
        if (mode == 2 && n > 100) continue;
        std::vector<std::unique_ptr<CExposure>> pictures = Pictures(n, distinct);
        std::vector<std::unique_ptr<CExposureSeries>> series;
        QElapsedTimer clock;
        clock.start();
        int64_t all = 0;
        const std::vector<int> other = Group(pictures, series, mode, &all);
        const char* name = mode == 1 ? "all_pairs" : "direct";
        state.counters[std::string(name) + "_ms"] = double(clock.nsecsElapsed()) / 1e6;
        state.counters[std::string(name) + "_comparisons"] = double(all);
        state.counters[std::string("same_groups_as_") + name] = other == groups ? 1 : 0;
    }
    Model::Settings().SetPreviewMode(savedPreview);
}
// Second argument 1: pictures that mostly never join (every one another crop).
BENCHMARK(BM_AutomaticGrouping)->Args({100, 0})->Args({1000, 0})->Args({100, 1})->Args({1000, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
