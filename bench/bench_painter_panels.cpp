// The selective painter's texture selector and colour wheel: both wheel images (smooth and
// grating) and the marker search for labels of 300, 700 and 1000 pixels, and the refresh of the
// selector's 64 texture thumbnails (cells of 1920 x 1080 minus the window's columns: 89 px),
// each slot holding a 512 x 512 8-bit texture as the user textures are kept.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "painter/panels/ColorWheel.h"
#include "painter/panels/TextureSelector.h"
#include "painter/panels/Thumbnail.h"

namespace {

QApplication* App() {
    static int argc = 1;
    static char name[] = "bench_painter_panels";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        MP_UI_InitEngine(nullptr, MP_MT_PoolThreadCount());
        MP_UI_SetLogOutput(0);
        return a;
    }();
    return app;
}

void BM_WheelImages(benchmark::State& state) {
    const QSize label(int(state.range(0)), int(state.range(0)));
    for (auto _ : state) {
        QImage smooth = SePa_WheelImage(label, false), grating = SePa_WheelImage(label, true);
        benchmark::DoNotOptimize(smooth.constBits());
        benchmark::DoNotOptimize(grating.constBits());
    }
}
BENCHMARK(BM_WheelImages)->Arg(300)->Arg(700)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_WheelMarker(benchmark::State& state) {
    const QImage grating = SePa_WheelImage(QSize(int(state.range(0)), int(state.range(0))), true);
    const QColor colour(255, 153, 0);
    for (auto _ : state) benchmark::DoNotOptimize(SePa_WheelMarker(grating, colour, true));
}
BENCHMARK(BM_WheelMarker)->Arg(300)->Arg(700)->Arg(1000)->Unit(benchmark::kMillisecond);

struct AllFiles : ISePa_UserTextures {
    bool TextureSlotFileExists(int) override { return true; }
    QString SelectImageFile() override { return {}; }
    int CreateTextureFromImage(const QString&, int, Done) override { return -8; }
    int DeleteUserTexture(int) override { return -8; }
    void ResetUserTextures() override {}
    void SaveTextureAsImage(int) override {}
    QString SelectTextureDatabaseFile() override { return {}; }
    int LoadTextureDatabase(const QString&, Done) override { return -8; }
    QString AskTextureDatabaseSavePath() override { return {}; }
    int SaveTextureDatabase(const QString&, Done) override { return -8; }
};

void BM_SelectorThumbnails(benchmark::State& state) {
    App();
    for (int id = SEPA_USER_TEXTURE_FIRST; id < SEPA_USER_TEXTURE_FIRST + SEPA_USER_TEXTURES; ++id) {
        MP_UI_AllocTexture(id, 512, 512, 3, 1);
        auto* p = reinterpret_cast<uint8_t*>(MP_GetTextureData(id));
        for (int i = 0; i < 512 * 512 * 3; ++i) p[i] = uint8_t((i * 7 + id) & 255);
    }
    AllFiles files;
    CSePa_Selector selector(nullptr, &files);
    for (int i = 0; i < selector.ThumbnailCount(); ++i) selector.Thumbnail(i)->SetThumbnailSize(QSize(89, 89));
    for (auto _ : state) selector.UpdateThumbnails();
    for (int id = SEPA_USER_TEXTURE_FIRST; id < SEPA_USER_TEXTURE_FIRST + SEPA_USER_TEXTURES; ++id) MP_UI_FreeTexture(id);
}
BENCHMARK(BM_SelectorThumbnails)->Unit(benchmark::kMillisecond);

}  // namespace
