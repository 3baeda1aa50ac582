// User textures on a screen: user texture 1 made from a photograph with "Symmetrie" and
// "Helligkeit angleichen" as the window's texture commands do it (worker job), its thumbnail in
// the texture selector, a 2 x 2 tiling of the texture file, then the set saved, reset and loaded
// back from the database. Usage under xvfb-run: texture_demo PHOTO SHOTDIR [CATALOGUE.qm]
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <deque>
#include <iostream>
#include <vector>

#include "mainwindow/TexturePart.h"
#include "mainwindow/WorkerJobs.h"
#include "mainwindow/assets/UserTextures.h"
#include "pipeline/chain/KernelRunner.h"
#include "presets/pickers/TextureSelector.h"
#include "tests/common/DemoSupport.h"

namespace {

// The answers of the three questions, in order; the dialogs hand out the demo's files.
class CScriptPrompts : public quietra_demo::CDemoPrompts {
public:
    std::deque<int> answers;
    int Ask(EIcon, const QString& title, const QString&, const QStringList& buttons, int) override {
        const int a = answers.empty() ? -1 : answers.front();
        if (!answers.empty()) answers.pop_front();
        std::cout << "question " << title.toStdString() << ": "
                  << (a >= 0 && a < buttons.size() ? buttons[a].toStdString() : "-") << std::endl;
        return a;
    }
};

void Wait(CWorkerJobs& jobs) { jobs.WaitIdle(); }

// The selector over the first user slots, shown for a shot, then closed.
void ShowSelector(const QString& shot) {
    CTextureSelector selector(nullptr);
    selector.setWindowTitle("Benutzertexturen");
    QTimer::singleShot(800, &selector, [&] {
        quietra_demo::Shot(shot);
        selector.reject();
    });
    selector.SelectTexture(800, 809, 801);
}

// The texture file repeated 2 x 2 as an 8-bit picture; the mean jump across the tile borders
// against the mean jump between neighbouring columns inside the tile.
void SaveTiling(const QString& file, const QString& png) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    const auto* s = reinterpret_cast<const uint16_t*>(bytes.constData());
    constexpr int n = 1024;
    QImage image(2 * n, 2 * n, QImage::Format_RGB888);
    for (int y = 0; y < 2 * n; ++y)
        for (int x = 0; x < 2 * n; ++x) {
            const uint16_t* p = s + (size_t(y % n) * n + x % n) * 3;
            image.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
        }
    image.save(png);
    double border = 0, inside = 0;
    for (int y = 0; y < n; ++y)
        for (int c = 0; c < 3; ++c) {
            border += std::abs(int(s[(size_t(y) * n + n - 1) * 3 + c]) - int(s[(size_t(y) * n) * 3 + c]));
            inside += std::abs(int(s[(size_t(y) * n + 511) * 3 + c]) - int(s[(size_t(y) * n + 512) * 3 + c]));
        }
    std::cout << "mean jump across the tile border " << border / (3.0 * n) << ", between columns 511 and 512 "
              << inside / (3.0 * n) << " (16-bit units)" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: texture_demo PHOTO SHOTDIR [CATALOGUE.qm]" << std::endl;
        return 2;
    }
    QTranslator catalogue;
    if (argc > 3 && catalogue.load(QString::fromLocal8Bit(argv[3]))) app.installTranslator(&catalogue);
    const QString photo = argv[1], shots = argv[2];
    QDir().mkpath(shots);
    quietra_demo::CDemoEngine engine;
    QTemporaryDir home;
    QWidget window;
    window.resize(400, 200);
    CWorkerJobs jobs(&window);
    CScriptPrompts prompts;
    CTexturePart part({home.path() + "/", home.path() + "/program", &prompts, &jobs,
                       std::make_shared<CCpuKernelRunner>(), "Bilder (*.png *.jpg *.tif)", {}, {}, {}});
    Assets::LoadUserTextures(part.Folders());

    // The first question as the window shows it, shot and cancelled (-11, nothing made).
    CWidgetPrompts boxes(&window);
    CTexturePart asking({home.path() + "/", home.path() + "/program", &boxes, &jobs,
                         std::make_shared<CCpuKernelRunner>(), QString(), {}, {}, {}});
    QTimer::singleShot(800, &window, [&] {
        quietra_demo::Shot(shots + "/0-edge-question.png");
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    std::cout << "question cancelled: " << asking.CreateTextureFromImage(photo, 801, {}) << std::endl;

    prompts.answers = {2, 0};  // "Symmetrie", "Helligkeit angleichen"
    int result = 99;
    std::cout << "create: " << part.CreateTextureFromImage(photo, 801, [&](int r) { result = r; }) << std::endl;
    Wait(jobs);
    std::cout << "created: " << result << std::endl;
    ShowSelector(shots + "/1-user-texture-1.png");
    SaveTiling(part.Folders().user + Assets::UserTextureFileName(1), shots + "/2-tiling-2x2.png");

    // For comparison: no edge matching, and the stencil copy with coarse structures.
    prompts.answers = {3, 1};  // "Kein Kantenangleich", "nicht angleichen"
    part.CreateTextureFromImage(photo, 803, {});
    Wait(jobs);
    SaveTiling(part.Folders().user + Assets::UserTextureFileName(3), shots + "/2-tiling-2x2-none.png");
    prompts.answers = {0, 2, 1};  // "StencilCopy", "grobe Strukturen", "nicht angleichen"
    part.CreateTextureFromImage(photo, 802, {});
    Wait(jobs);
    SaveTiling(part.Folders().user + Assets::UserTextureFileName(2), shots + "/2-tiling-2x2-stencil.png");

    const QString set = home.path() + "/Meine Texturen";
    std::cout << "save: " << part.SaveTextureDatabase(set, [&](int r) { result = r; }) << std::endl;
    Wait(jobs);
    std::cout << "saved: " << result << ", " << QFileInfo(set + ".tdb").size() << " bytes" << std::endl;
    part.ResetUserTextures();
    ShowSelector(shots + "/3-after-reset.png");
    std::cout << "load: " << part.LoadTextureDatabase(set + ".tdb", [&](int r) { result = r; }) << std::endl;
    Wait(jobs);
    std::cout << "loaded: " << result << ", file back: " << part.TextureSlotFileExists(801) << std::endl;
    ShowSelector(shots + "/4-after-load.png");
    return 0;
}
