// The presets dock on a screen, for screenshots under xvfb-run:
//   presetsdock_demo PICTURE OUTDIR
// Uses the presets shipped in app/settings and a temporary per-user folder. The thumbnails are
// the picture scaled into the tile (the chains are not run here). Writes docked.png ("Alle",
// the second tile chosen), web.png ("Web" checked, one favourite), search.png (typed "nacht")
// and floating.png (the dock floating, 600 pixels wide).
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/widgets/Editors.h"
#include "presets/catalogue/PresetsDock.h"
#include "views/ExposureLabel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    const QPixmap picture(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    QTemporaryDir home;

    ZyrPresetsDockWidget::SSetup setup;
    setup.systemFolder = QStringLiteral(QUIETRA_SOURCE_DIR) + "/app/settings/";
    setup.userFolder = home.path() + "/";
    ZyrPresetsDockWidget::SHooks hooks;
    hooks.renderThumbnail = [&picture](const CPostProcessing&, QSize size) -> std::optional<QPixmap> {
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    hooks.shopPage = QStringLiteral("https://example.org/presets");

    QMainWindow window;
    auto* central = new QLabel(&window);
    central->setPixmap(picture.scaled(700, 560, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    window.setCentralWidget(central);
    auto* dock = new ZyrPresetsDockWidget(QStringLiteral("Voreinstellungen"), &window, setup, hooks);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resize(1000, 800);
    window.show();
    QTest::qWaitForWindowExposed(&window);
    dock->RelayoutPresetTiles();
    dock->RecalculatePreviews(false);
    QTest::mouseClick(dock->GetPresetAt(1)->ThumbnailLabel(), Qt::LeftButton);
    app.processEvents();
    window.grab().save(out + "/docked.png");

    dock->ClickCategory(7);
    dock->GetPresetAt(dock->PresetCount() - 1)->FavouriteButton()->click();
    app.processEvents();
    window.grab().save(out + "/web.png");

    dock->ClickCategory(0);
    QTest::keyClicks(dock->SearchField(), "nacht");
    app.processEvents();
    window.grab().save(out + "/search.png");

    dock->SearchField()->clear();
    dock->setFloating(true);
    dock->resize(600, 700);
    app.processEvents();
    dock->RelayoutPresetTiles();
    app.processEvents();
    dock->grab().save(out + "/floating.png");
    return 0;
}
