// The selective painter's texture masks and colour wheel on a photograph, with every mask slot
// offered (the developer switch): a user texture file made from a picture is put into the
// per-user textures folder and loaded into its slot, texture slot 1 is chosen, the texture
// picked in the selector, scale and specularity raised and a band painted; then a colour is
// picked on the grating wheel for a colour filter slot and the wheel reopened on it.
// Screenshots of each step go to the folder given (PNG). Run under xvfb-run with a HOME of its own.
// With "24mp" as fourth argument the picture is scaled to 6000 x 4000 and the time from a texture
// slider change to the updated display is printed for the texture qualities 0 and 2.
//   painter_texture_demo PICTURE TEXTURE_PICTURE SHOTDIR [24mp]
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "app/widgets/Sliders.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/Helper.h"
#include "mainwindow/assets/TextureSlots.h"
#include "mainwindow/assets/UserTextures.h"
#include "painter/model/PainterModel.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/CentralControls.h"
#include "painter/panels/ColorWheel.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/PaintControls.h"
#include "painter/panels/TexturePage.h"
#include "painter/panels/TextureSelector.h"
#include "painter/window/SelectivePainter.h"
#include "../PainterScript.h"

namespace {

// The per-user texture files only (no dialogs, no databases).
struct SFolderTextures : ISePa_UserTextures {
    Assets::TextureFolders folders;
    bool TextureSlotFileExists(int id) override { return Assets::TextureSlotFileExists(folders.user, id); }
    QString SelectImageFile() override { return QString(); }
    int CreateTextureFromImage(const QString&, int, Done) override { return -8; }
    int DeleteUserTexture(int id) override {
        const int r = Assets::DeleteUserTextureFile(folders.user, id);
        if (r == 0) Assets::ReloadUserTextures(folders);
        return r;
    }
    void ResetUserTextures() override {}
    void SaveTextureAsImage(int) override {}
    QString SelectTextureDatabaseFile() override { return QString(); }
    int LoadTextureDatabase(const QString&, Done) override { return -8; }
    QString AskTextureDatabaseSavePath() override { return QString(); }
    int SaveTextureDatabase(const QString&, Done) override { return -8; }
};

// A picture stretched to 1024 x 1024 as a user texture file (RGB48, no header).
bool WriteTextureFile(const QString& picture, const QString& path) {
    QImage image(picture);
    if (image.isNull()) return false;
    image = image.scaled(1024, 1024, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGBX64);
    QByteArray bytes(int(Assets::kUserTextureBytes), 0);
    auto* out = reinterpret_cast<uint16_t*>(bytes.data());
    for (int y = 0; y < 1024; ++y) {
        const quint16* line = reinterpret_cast<const quint16*>(image.constScanLine(y));
        for (int x = 0; x < 1024; ++x)
            for (int c = 0; c < 3; ++c) out[(size_t(y) * 1024 + x) * 3 + c] = line[x * 4 + c];
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

void Stroke(CSePa_Image* view, QPoint from, QPoint to, int steps) {
    SePaSend(view, QEvent::MouseMove, Qt::NoButton, from, Qt::NoButton);
    SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i) {
        SePaSend(view, QEvent::MouseMove, Qt::NoButton, from + (to - from) * i / steps, Qt::LeftButton);
        QApplication::processEvents();
    }
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, to, Qt::NoButton);
    QApplication::processEvents();
}

QPoint At(CSePa_Image* view, double rx, double ry) {
    const QRect r = view->Geometry().rectImage;
    return QPoint(r.left() + int(rx * r.width()), r.top() + int(ry * r.height()));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QUIETRA_PAINTER_ALL_SLOTS", "1");
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: painter_texture_demo PICTURE TEXTURE_PICTURE SHOTDIR\n");
        return 2;
    }
    MP_UI_InitEngine(nullptr, 8);
    MP_UI_SetLogOutput(0);
    const bool timing = argc > 4 && QByteArray(argv[4]) == "24mp";
    SSePaDemoPicture picture;
    if (!picture.Load(QString::fromLocal8Bit(argv[1]), timing ? QSize(6000, 4000) : QSize())) return 1;
    const QString shots = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(shots);

    auto textures = std::make_shared<SFolderTextures>();
    textures->folders = Assets::MakeTextureFolders(Helper::GetAppDataFolder() + "/", QApplication::applicationDirPath());
    QDir().mkpath(textures->folders.user);
    if (!WriteTextureFile(QString::fromLocal8Bit(argv[2]), Assets::UserTextureFilePath(textures->folders.user, 801))) return 1;
    Assets::LoadUserTextures(textures->folders);
    std::printf("texture 801 file: %d\n", textures->TextureSlotFileExists(801) ? 1 : 0);

    SSePa_WindowServices services = picture.Services();
    services.userTextures = textures;
    CSelectivePainter w(nullptr, services);
    int result = 0;
    auto shot = [&](const char* name) {
        while (w.Jobs()->IsBusy()) QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
        w.grab().save(shots + "/" + name + ".png");
    };
    QTimer::singleShot(200, &w, [&] {
        CSePa_Image* view = w.View();
        CSePa_MaskControls* masks = w.MaskControls();
        masks->TypeButton(eMK_Texture)->click();
        masks->SubTypeSelector()->setCurrentIndex(0);  // texture slot 1
        masks->ActivateButton()->click();
        shot("01_texture_slot");
        CSePa_TexturePage* page = masks->TexturePage();
        page->TextureButton()->click();
        shot("02_selector");
        // The user texture: thumbnail 1 (id 801).
        w.CentralControls()->Selector()->OnTextureSelect(1);
        page->Slider(CSePa_TexturePage::eScale)->SetValue(30, false);
        page->Slider(CSePa_TexturePage::eSpecularity)->SetValue(60, false);
        shot("03_texture_chosen");
        w.PaintControls()->EditButton(0)->click();
        w.PaintControls()->SizeSlider()->SetValue(60, false);
        const std::vector<uint16_t> before = w.Model()->Painter().Result();
        for (double y = 0.45; y < 0.62; y += 0.06) Stroke(view, At(view, 0.05, y), At(view, 0.95, y), 40);
        shot("04_texture_painted");
        // Relief inside the band, nothing far from it: mean absolute change of the painted result.
        const std::vector<uint16_t>& after = w.Model()->Painter().Result();
        const int rw = w.Model()->Painter().ResultWidth(), rh = w.Model()->Painter().ResultHeight();
        auto change = [&](double y0, double y1) {
            double sum = 0;
            long n = 0;
            for (int y = int(y0 * rh); y < int(y1 * rh); ++y)
                for (int x = int(0.1 * rw); x < int(0.9 * rw); ++x)
                    for (int c = 0; c < 3; ++c, ++n) {
                        const size_t i = (size_t(y) * rw + x) * 3 + c;
                        sum += std::abs(int(after[i]) - int(before[i]));
                    }
            return n ? sum / n : -1.0;
        };
        if (before.size() == after.size() && !after.empty()) {
            const double band = change(0.47, 0.58), far = change(0.02, 0.2);
            std::printf("mean change in the band %.1f, far above it %.1f (of 65535)\n", band, far);
            if (!(band > 500.0 && far < 1.0)) result = 1;
        } else {
            std::printf("no result to compare\n");
            result = 1;
        }
        if (timing) {
            // Slider change to the updated display, three changes per quality.
            CSePa_MaskContainer& m = w.Model()->Masks();
            for (int quality : {0, 2}) {
                m.GetParam(m.Selected()).iTextureQuality = quality;
                w.Model()->State().Republish();
                for (int v : {40, 50, 60}) {
                    QElapsedTimer t;
                    t.start();
                    page->Slider(CSePa_TexturePage::eOffsetH)->SetValue(v, false);
                    while (w.Jobs()->IsBusy()) QApplication::processEvents(QEventLoop::AllEvents, 1);
                    QApplication::processEvents();
                    std::printf("quality %d: slider to display %.0f ms\n", quality, t.nsecsElapsed() / 1e6);
                }
            }
            m.GetParam(m.Selected()).iTextureQuality = 0;
        }
        masks->TypeButton(eMK_Colorfilter)->click();
        masks->SubTypeSelector()->setCurrentIndex(2);
        masks->ActivateButton()->click();
        masks->ColorButton()->click();
        CSePa_ColorWheel* wheel = w.CentralControls()->ColorWheel();
        wheel->GratingButton()->click();
        shot("05_wheel_grating");
        CSePa_ColorWheelLabel* label = wheel->Label();
        const QPoint on(label->width() / 2 + label->width() / 6, label->height() / 3);
        SePaSend(label, QEvent::MouseMove, Qt::NoButton, on, Qt::NoButton);
        SePaSend(label, QEvent::MouseButtonPress, Qt::LeftButton, on, Qt::LeftButton);
        SePaSend(label, QEvent::MouseButtonRelease, Qt::LeftButton, on, Qt::NoButton);
        shot("06_colour_picked");
        masks->ColorButton()->click();
        shot("07_wheel_reopened");
        std::printf("picked at %d,%d marker at %d,%d colour %s\n", on.x(), on.y(), label->Marker().x(), label->Marker().y(),
                    qPrintable(wheel->CurrentColor().name()));
        wheel->CloseButton()->click();
        w.CloseButton()->click();
    });
    const bool shown = w.Show(63);
    std::printf("Show: %d\n", shown ? 1 : 0);
    return shown && result == 0 ? 0 : 1;
}
