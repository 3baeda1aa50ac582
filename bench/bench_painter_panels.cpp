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

// The static argc and argv stay alive as long as the QApplication that keeps them, and the
// offscreen platform is set before it is built so no display is needed.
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

// Both images are built inside the loop, for a square label of range(0) pixels.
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
    // The grating wheel is built once, outside the loop, so only the marker search is timed.
    const QImage grating = SePa_WheelImage(QSize(int(state.range(0)), int(state.range(0))), true);
    const QColor colour(255, 153, 0);
    for (auto _ : state) benchmark::DoNotOptimize(SePa_WheelMarker(grating, colour, true));
}
BENCHMARK(BM_WheelMarker)->Arg(300)->Arg(700)->Arg(1000)->Unit(benchmark::kMillisecond);

// Reports every slot file as present, so the selector treats all slots as filled; the creating,
// loading and saving calls return -8 and the file choosers return empty strings.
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

// Each user texture slot is filled with a 512 x 512 x 3 byte pattern before the selector is built,
// and freed after timing.
void BM_SelectorThumbnails(benchmark::State& state) {
    App();
    for (int id = SEPA_USER_TEXTURE_FIRST; id < SEPA_USER_TEXTURE_FIRST + SEPA_USER_TEXTURES; ++id) {
        MP_UI_AllocTexture(id, 512, 512, 3, 1);
        auto* p = reinterpret_cast<uint8_t*>(MP_GetTextureData(id));
        // Adding id shifts the pattern, so no two slots hold the same bytes.
        for (int i = 0; i < 512 * 512 * 3; ++i) p[i] = uint8_t((i * 7 + id) & 255);
    }
    AllFiles files;
    CSePa_Selector selector(nullptr, &files);
    // The size is set before the loop, so UpdateThumbnails is timed at 89 x 89.
    for (int i = 0; i < selector.ThumbnailCount(); ++i) selector.Thumbnail(i)->SetThumbnailSize(QSize(89, 89));
    for (auto _ : state) selector.UpdateThumbnails();
    for (int id = SEPA_USER_TEXTURE_FIRST; id < SEPA_USER_TEXTURE_FIRST + SEPA_USER_TEXTURES; ++id) MP_UI_FreeTexture(id);
}
BENCHMARK(BM_SelectorThumbnails)->Unit(benchmark::kMillisecond);

// The composite page's 202 x 151 picture icon (CSePa_Thumbnail, icon 192 x 141) drawn from a
// 24 MP RGB48 picture, beside Qt's smooth scaling of the same picture held as a QImage.
struct S24Mp {
    // The same pixels twice: interleaved 16-bit RGB for CSePa_Thumbnail and a QImage for Qt's
    // scaler.
    static constexpr int kW = 6000, kH = 4000;
    std::vector<uint16_t> rgb48;
    QImage image;
    S24Mp() : rgb48(size_t(kW) * kH * 3), image(kW, kH, QImage::Format_RGBX64) {
        for (int y = 0; y < kH; ++y) {
            auto* line = reinterpret_cast<QRgba64*>(image.scanLine(y));
            for (int x = 0; x < kW; ++x) {
                // r reaches 59990 and g 63984 without wrapping; b wraps modulo 65536 once x ^ y
                // reaches 1024, which gives repeating bands.
                const uint16_t r = uint16_t(x * 10), g = uint16_t(y * 16), b = uint16_t((x ^ y) * 64);
                uint16_t* p = rgb48.data() + (size_t(y) * kW + x) * 3;
                p[0] = r, p[1] = g, p[2] = b;
                // Alpha is 65535, fully opaque.
                line[x] = QRgba64::fromRgba64(r, g, b, 65535);
            }
        }
    }
};
// Shared by both icon benchmarks and built on first use, so filling 24 MP is not timed.
const S24Mp& Picture24Mp() {
    static const S24Mp picture;
    return picture;
}

void BM_CompositeIcon24Mp(benchmark::State& state) {
    App();
    const S24Mp& p = Picture24Mp();
    CSePa_Thumbnail thumbnail(false, nullptr);
    thumbnail.SetThumbnailSize(QSize(202, 151));
    SSePa_ThumbnailData data;
    data.pImage = p.rgb48.data();
    data.iWidth = S24Mp::kW;
    data.iHeight = S24Mp::kH;
    for (auto _ : state) {
        // Cleared before each SetImage, so every iteration draws the icon from an empty thumbnail.
        thumbnail.ClearContent();
        thumbnail.SetImage(data);  // draws the icon
    }
}
BENCHMARK(BM_CompositeIcon24Mp)->Unit(benchmark::kMillisecond);

void BM_QImageScaledSmooth24Mp(benchmark::State& state) {
    App();
    const S24Mp& p = Picture24Mp();
    for (auto _ : state) {
        // KeepAspectRatio fits 6000 x 4000 into 192 x 141 as 192 x 128 (192 / 1.5).
        QImage icon = p.image.scaled(QSize(192, 141), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(icon.constBits());
    }
}
BENCHMARK(BM_QImageScaledSmooth24Mp)->Unit(benchmark::kMillisecond);

}  // namespace
