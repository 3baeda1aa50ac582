// presets_exchange_demo PICTURE SHOTDIR: presets in and out in the main window on a screen
// (xvfb-run): the picture opened, two preset files imported (one of them already installed) and
// the report shown, two presets combined and kept (the new tile applied), a tile picked in the
// preset browser, and a gallery written whose page is then shown. Screenshots at each step.
// Built with the tests, never run by them.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <iostream>

#include "mainwindow/MainWindow.h"
#include "mainwindow/PresetsPart.h"
#include "mainwindow/Prompts.h"
#include "presets/catalogue/PresetCombineWindow.h"
#include "presets/catalogue/PresetsDock.h"
#include "views/AlgorithmBrowser.h"
#include "views/ExposureLabel.h"
#include "../../common/DemoSupport.h"

namespace {

// Polls every 10 ms through QTest::qWait, so timers and queued job ends keep running while it
// waits. It checks done() once more after the deadline, so a condition met during the last wait
// still counts. No caller here reads the result, so a timeout just lets the script move on to the
// next step.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(10);
    return done();
}

// Boxes shown for real (so they can be photographed) and closed after the shot; questions
// answered with the first button; the import's files handed out.
class CShotPrompts : public quietra_demo::CDemoPrompts {
public:
    QString shots;
    QStringList importFiles;
    int shotNumber = 0;
    // Path for the screenshot of the next box Tell shows; empty means the box is closed without a
    // shot.
    QString nextShot;
    // Every question gets index 0, the first button, and is only logged; the buttons and default
    // index are ignored.
    int Ask(EIcon, const QString& title, const QString& text, const QStringList&, int) override {
        std::cout << "question: " << title.toStdString() << " - " << text.toStdString() << std::endl;
        return 0;
    }
    void Tell(EIcon icon, const QString& title, const QString& text) override {
        std::cout << "box: " << text.toStdString() << std::endl;
        // Without widget prompts the box is only printed.
        if (!widgets) return;
        // Copied now, so a later change of nextShot does not reach this box's pending timer.
        const QString shot = nextShot;
        // Armed before the box is shown, so it fires from inside the box's own event loop: 700 ms
        // later it takes the shot and closes the active modal widget, which lets the Tell call
        // return.
        QTimer::singleShot(700, [shot] {
            if (!shot.isEmpty()) quietra_demo::Shot(shot);
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        widgets->Tell(icon, title, text);
    }
    // Every file dialog gets importFiles, whatever its caption, folder or filter.
    QStringList OpenFiles(const QString&, const QString&, const QString&, QString*) override { return importFiles; }
};

}  // namespace

int main(int argc, char** argv) {
    // Checked before QApplication is built, so the usage line prints even without a display. The
    // exit codes are 2 for usage and 3 when the window has no presets dock.
    if (argc < 3) {
        std::cerr << "usage: presets_exchange_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    CShotPrompts prompts;
    prompts.open = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(shots);
    SMainWindowOptions options;
    options.prompts = &prompts;
    // Wiped and recreated on each run, so presets imported or combined earlier do not change the
    // tile counts.
    options.homePath = QDir::tempPath() + "/quietra-exchange-demo-home/";
    QDir(options.homePath).removeRecursively();
    QDir().mkpath(options.homePath);
    // Written before the window is constructed, so the window finds it when it starts.
    QSettings(options.homePath + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    CWidgetPrompts widgetPrompts(window);
    prompts.widgets = &widgetPrompts;
    window->resize(1600, 1000);
    window->show();
    auto* dock = dynamic_cast<ZyrPresetsDockWidget*>(window->Parts().presetsDock);
    if (!dock) return 3;
    dock->show();
    dock->raise();
    // Answers any text question with "Kombi Demo" and accepts, so naming the combined preset needs
    // no typing.
    dock->Hooks().askText = [](QWidget*, const QString&, const QString&, QString& text) {
        text = "Kombi Demo";
        return true;
    };

    int shown = 0;
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] { ++shown; });
    window->Action("loadImageAct")->trigger();
    // Waits for a shown result and an idle window, since a shown result alone may leave the window
    // still working.
    WaitFor([&] { return shown > 0 && !window->IsBusy(); }, 60000);
    QTest::qWait(3000);
    quietra_demo::Shot(shots + "/01_opened.png");

    // Import: an unchanged copy of a shipped preset (already present) and a new one.
    const QString in = QDir::tempPath() + "/quietra-exchange-demo-in/";
    QDir(in).removeRecursively();
    QDir().mkpath(in);
    const QString shipped = QCoreApplication::applicationDirPath() + "/settings/quietrapp_v3_web.ini";
    QFile::copy(shipped, in + "web_kopie.ini");
    // Both start as copies of the shipped web preset. web_kopie.ini stays unchanged, while neu.ini
    // gets its own name, category and time stamp so the import treats it as a different preset.
    QFile::copy(shipped, in + "neu.ini");
    {
        QSettings neu(in + "neu.ini", QSettings::IniFormat);
        neu.setValue("TimeStamp", 1765000000);
        neu.setValue("DisplayName", "Importiert");
        neu.setValue("Category", "user");
    }
    prompts.importFiles = {in + "neu.ini", in + "web_kopie.ini"};
    prompts.nextShot = shots + "/02_import_report.png";
    const int before = dock->PresetCount();
    dock->ImportButton()->click();
    std::cout << "tiles " << before << " -> " << dock->PresetCount() << std::endl;
    WaitFor([&] { return !window->IsBusy(); }, 60000);
    QTest::qWait(1500);
    quietra_demo::Shot(shots + "/03_imported_tile.png");

    // Combine the selected preset with the first, keep it, apply the new tile.
    dock->resetLabelHighlights();
    dock->GetPresetAt(2)->SetHighlighted(true);
    // Armed before the menu action, since the action may not return until the combine window
    // closes; after 1.5 s it photographs the window and confirms.
    QTimer::singleShot(1500, [&] {
        quietra_demo::Shot(shots + "/04_combine_window.png");
        auto* combine = dynamic_cast<ZyrPresetCombineWindow*>(window->Parts().presetCombineWindow);
        if (combine) combine->ConfirmButton()->click();
    });
    dock->MoreButton()->menu()->actions()[0]->trigger();
    // The kept combination is taken to be the last tile.
    ZyrPresetGroupBox* kept = dock->GetPresetAt(dock->PresetCount() - 1);
    std::cout << "combined: " << kept->Chain().DisplayName().toStdString() << ", "
              << kept->Chain().Operators().size() << " steps" << std::endl;
    WaitFor([&] { return !window->IsBusy(); }, 60000);
    // Remembered so the next wait needs a result shown after the click, not the earlier one.
    const int shownBefore = shown;
    QTest::mouseClick(kept->ThumbnailLabel(), Qt::LeftButton);
    WaitFor([&] { return shown > shownBefore && !window->IsBusy(); }, 60000);
    QTest::qWait(2000);
    quietra_demo::Shot(shots + "/05_combined_applied.png");

    // The browser: tile 3 picked after a look.
    PresetsPart::SetBrowserRunner([&](ZyrAlgorithmBrowser& browser) {
        // Set before exec so it fires inside the browser's loop: shot, then tile 3 hovered and
        // double-clicked, which picks it and ends exec.
        QTimer::singleShot(2500, [&] {
            quietra_demo::Shot(shots + "/06_browser.png");
            browser.State().hovered = 3;
            browser.doubleClick();
        });
        browser.exec();
        return browser.ChosenTile();
    });
    dock->ClickCategory(0);
    WaitFor([&] { return !window->IsBusy(); }, 60000);
    QElapsedTimer browserClock;
    browserClock.start();
    dock->MoreButton()->menu()->actions()[1]->trigger();
    // The second wait catches work that starts only after the browser has closed.
    WaitFor([&] { return !window->IsBusy() && !QApplication::activeModalWidget(); }, 120000);
    WaitFor([&] { return !window->IsBusy(); }, 60000);
    QTest::qWait(2000);
    // selected ends as the last highlighted index, or -1 if none is highlighted.
    int selected = -1, shownCount = 0;
    for (int i = 0; i < dock->PresetCount(); ++i) {
        if (dock->GetPresetAt(i)->IsHighlighted()) selected = i;
        shownCount += dock->GetPresetAt(i)->m_bShown;
    }
    std::cout << "browser: selected tile " << selected << " of " << shownCount << " shown" << std::endl;
    quietra_demo::Shot(shots + "/07_browser_picked.png");

    // The gallery into a temporary folder; the page shown in a text browser.
    const QString out = QDir::tempPath() + "/quietra-exchange-demo-gallery/";
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    // Both hooks are replaced, so the gallery is written into the temporary folder and its page
    // URL is only captured; the wait ends once the URL arrives, at most after five minutes.
    PresetsPart::SetGalleryFolderChooser([&](QWidget*, const QString&) { return out; });
    QUrl page;
    PresetsPart::SetPageOpener([&](const QUrl& url) { page = url; });
    QElapsedTimer galleryClock;
    galleryClock.start();
    dock->MoreButton()->menu()->actions()[2]->trigger();
    WaitFor([&] { return !page.isEmpty(); }, 300000);
    std::cout << "gallery: " << page.toLocalFile().toStdString() << " in " << galleryClock.elapsed() << " ms"
              << std::endl;
    if (!page.isEmpty()) {
        QTextBrowser view;
        // Relative image paths in the page resolve against its own folder; the widths are cut to
        // 300 so more of the page fits in the view.
        view.setSearchPaths({QFileInfo(page.toLocalFile()).absolutePath()});
        QFile f(page.toLocalFile());
        f.open(QIODevice::ReadOnly);
        QString html = QString::fromUtf8(f.readAll());
        html.replace("width=\"400\"", "width=\"300\"");
        view.setHtml(html);
        view.resize(1400, 950);
        view.move(0, 0);
        view.show();
        QTest::qWait(1500);
        quietra_demo::Shot(shots + "/08_gallery_page.png");
    }
    delete window;
    return 0;
}
