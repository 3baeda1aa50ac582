// options_e2e_demo first|second SHOTDIR [PHOTO OUT.jpg]: the options through the main window on a
// screen (xvfb-run), in the per-user folder under HOME (give a fresh HOME for "first").
//   first:  the first start's grain question answered "on"; "Einstellungen..." from the menu,
//           JPEG quality 60, "Sicherheitsabfragen immer anzeigen" off (its warning shown), Apply,
//           OK; the window closed (options.ini and window.ini written).
//   second: a second start over the same HOME: no grain question; the options show the stored
//           values; "Fenster zurücksetzen" runs without asking; PHOTO is opened and saved as OUT
//           (its JPEG quantisation tells the quality it was written with).
// Built with the tests, never run by them.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <iostream>

#include "app/StartupFiles.h"
#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "batch/crop/window/CropWindow.h"
#include "mainwindow/ActionIcons.h"
#include "mainwindow/MainWindow.h"
#include "presets/options/OptionsRecord.h"
#include "presets/options/OptionsWindow.h"
#include "presets/pickers/PictureButtonPicker.h"
#include "../../common/DemoSupport.h"
#include "DemoSteps.h"

namespace {

using quietra_demo::CDemoPrompts;
using quietra_demo::Shot;
using quietra_demo::Steps;

// Counts the questions the window asks.
class CCountingPrompts : public CDemoPrompts {
public:
    // Counts every question put through Ask; the second run compares it before and after the
    // window reset to show that no confirmation was asked.
    int asked = 0;
    // The count goes up before the call, and the answer comes unchanged from the base prompts.
    int Ask(EIcon icon, const QString& title, const QString& text, const QStringList& buttons, int def) override {
        ++asked;
        return CDemoPrompts::Ask(icon, title, text, buttons, def);
    }
};

// The crop window the save command shows first: accepted unchanged.
class CAcceptCropWindow : public QObject {
protected:
    // Installed on the whole application, so it sees the Show event of every object. A shown crop
    // window is accepted 300 ms later. The crop is the timer's context, so the timer is dropped if
    // the window is deleted first. Returning false lets the Show event go on as usual.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (auto* crop = event->type() == QEvent::Show ? qobject_cast<CCropWindow*>(object) : nullptr)
            QTimer::singleShot(300, crop, [crop] { crop->OnAccept(); });
        return false;
    }
};

// Prints the options file's key count, then only the keys whose names mention JPEG or the
// confirmations. That is enough to see the quality and the safety setting that Apply stored.
void PrintOptionsFile() {
    const QString path = Options::OptionsFilePath();
    QSettings s(path, QSettings::IniFormat);
    std::cout << path.toStdString() << ": " << s.allKeys().size() << " keys";
    // allKeys is called twice. Both calls read the same file, so the printed count matches the
    // loop.
    for (const QString& key : s.allKeys())
        if (key.contains("jpg", Qt::CaseInsensitive) || key.contains("jpeg", Qt::CaseInsensitive) ||
            key.contains("safe", Qt::CaseInsensitive) || key.contains("secur", Qt::CaseInsensitive))
            std::cout << ", " << key.toStdString() << "=" << s.value(key).toString().toStdString();
    std::cout << std::endl;
}

// The first quantisation value of the picture's luminance table (its DC step): the last table 0
// of the file, since an embedded thumbnail comes first with tables of its own.
int FirstQuantStep(const QString& path) {
    // Returns -1 when the file cannot be opened, and also when no table 0 is found.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray b = f.readAll();
    int step = -1;
    // Each 0xFF 0xDB marker starts a quantisation segment. The two length bytes follow it, then
    // the precision/table-id byte at +4, then the table's first value at +5. The search restarts
    // two bytes on, past the marker. The at + 5 < size check keeps b[at + 5] in range.
    for (qsizetype at = b.indexOf("\xFF\xDB"); at >= 0 && at + 5 < b.size(); at = b.indexOf("\xFF\xDB", at + 2))
        if ((uint8_t(b[at + 4]) & 0x0F) == 0) step = int(uint8_t(b[at + 5]));
    return step;
}

// Null when the active modal widget is missing or is not the options window.
ZyrOptionsWindow* OpenOptions() { return qobject_cast<ZyrOptionsWindow*>(QApplication::activeModalWidget()); }

// Selects the tab whose page contains the control. If no page contains it, the current tab stays.
void ShowPageOf(ZyrOptionsWindow* options, QWidget* control) {
    for (int i = 0; i < options->Tabs()->count(); ++i)
        if (options->Tabs()->widget(i)->isAncestorOf(control)) options->Tabs()->setCurrentIndex(i);
}

// The view and information menus with their new entries, the panorama viewer and the sequence
// player over the loaded picture, and a sheet of the undo icons; then `done`.
void ShowMenusAndViewers(ZyrMainWindow* window, const QString& shots, std::function<void()> done) {
    // Twelve 40-pixel cells in one row, 480 x 40. Each 32-pixel icon sits 4 pixels into its cell.
    QPixmap sheet(12 * 40, 40);
    sheet.fill(Qt::white);
    {
        // The painter is scoped so that it has finished before the sheet is scaled and saved.
        QPainter p(&sheet);
        const QStringList names = {"UndoLaden",   "UndoLaden01", "UndoLaden02", "UndoLaden03",
                                   "UndoLaden04", "UndoLaden05", "UndoLaden06", "UndoLaden07",
                                   "UndoLaden08", "UndoLaden09", "UndoLaden10", "UndoLaden10p"};
        for (int i = 0; i < names.size(); ++i) p.drawPixmap(i * 40 + 4, 4, ActionIcon(names[i]).pixmap(32, 32));
    }
    // Doubled to 960 x 80 so the icons can be told apart.
    sheet.scaled(sheet.size() * 2).save(shots + "/undo_icons.png");
    // x is an offset along the menu bar. y is the bar's lower edge, so the menu opens just below
    // it.
    auto popup = [window](const char* menu, int x) {
        window->Menu(menu)->popup(window->menuBar()->mapToGlobal(QPoint(x, window->menuBar()->height())));
    };
    Steps({
        {0, [=] { popup("viewMenu", 120); }},
        {600, [=] {
             Shot(shots + "/menu_view.png");
             window->Menu("viewMenu")->close();
             popup("informationMenu", 330);
         }},
        {600, [=] {
             Shot(shots + "/menu_information.png");
             window->Menu("informationMenu")->close();
         }},
        {300, [=] {
             // The timer is armed before the trigger. If the viewer runs modally, the trigger does
             // not return, but the timer still fires inside the viewer's event loop and closes it.
             QTimer::singleShot(1500, [shots] {
                 Shot(shots + "/panorama_viewer.png");
                 if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
             });
             window->Action("panoramaAct")->trigger();
         }},
        {300, [=] {
             QTimer::singleShot(1500, [shots] {
                 Shot(shots + "/sequence_player.png");
                 if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
             });
             window->Action("sequencePlayerAct")->trigger();
         }},
        {300, done},
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: options_e2e_demo first|second SHOTDIR [PHOTO OUT.jpg]" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    // Must be installed before any save, so that the crop window shown by the save command is
    // caught.
    app.installEventFilter(new CAcceptCropWindow);
    quietra_demo::CDemoEngine engine;
    CCountingPrompts prompts;
    // Any word other than "first" runs the second start.
    const bool first = QString::fromLocal8Bit(argv[1]) == "first";
    const QString shots = QString::fromLocal8Bit(argv[2]);
    // PHOTO and OUT are only used when both are given. With one extra argument, open stays empty
    // and the second run ends after the reset.
    if (argc > 4) {
        prompts.open = QString::fromLocal8Bit(argv[3]);
        prompts.save = QString::fromLocal8Bit(argv[4]);
    }
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = Startup::ProgramHomePath();
    // Tells whether this run starts from a fresh HOME.
    std::cout << "options.ini before the start: " << (QFile::exists(Options::OptionsFilePath()) ? "yes" : "no")
              << std::endl;
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->showMaximized();
    const QString tag = first ? "first" : "second";
    int rc = 0;

    // Captures by value, so it can run later from Steps. The extras menu is only photographed and
    // closed; the options window is opened by the properties action instead.
    auto openOptionsMenu = [window, shots, tag] {
        window->Menu("extrasMenu")->popup(window->menuBar()->mapToGlobal(QPoint(200, window->menuBar()->height())));
        QTimer::singleShot(500, [window, shots, tag] {
            Shot(shots + "/options_" + tag + "_1_menu.png");
            window->Menu("extrasMenu")->close();
        });
    };

    if (first) {
        Steps({
            {1600, [&] {
                 auto* grain = qobject_cast<ZyrPictureButtonPicker*>(QApplication::activeModalWidget());
                 std::cout << "grain question: " << (grain ? "shown" : "none") << std::endl;
                 // Button 1 answers the first start's grain question with "on". It is only clicked
                 // if the question actually came up.
                 if (grain) grain->Button(1)->click();  // film grain on
             }},
            {600, openOptionsMenu},
            {1200, [&] {
                 // Armed before the properties trigger because the options window is modal. The
                 // trigger blocks until confirmClicked ends that window, then the main window
                 // closes and the app quits.
                 QTimer::singleShot(800, [&] {
                     ZyrOptionsWindow* o = OpenOptions();
                     if (!o) {
                         std::cout << "options window not up" << std::endl;
                         // Without the options window the run fails. The trigger, close and quit
                         // below still run.
                         rc = 1;
                         return;
                     }
                     ShowPageOf(o, o->JpegQualitySlider());
                     o->JpegQualitySlider()->setValue(60);
                     QTimer::singleShot(400, [&, o] {
                         Shot(shots + "/options_first_2_jpeg60.png");
                         ShowPageOf(o, o->SafeBoxCheckBox());
                         // The warning box comes up inside the click.
                         QTimer::singleShot(700, [&] {
                             Shot(shots + "/options_first_3_warning.png");
                             if (QWidget* box = QApplication::activeModalWidget()) box->close();
                         });
                         o->SafeBoxCheckBox()->click();
                         // Armed only after the click has returned, that is, once the warning is
                         // gone.
                         QTimer::singleShot(400, [&, o] {
                             o->ApplyButton()->click();
                             // Read right after Apply, so the printed values are the ones Apply
                             // wrote.
                             PrintOptionsFile();
                             Shot(shots + "/options_first_4_applied.png");
                             // Ends the options window's modal loop, which lets the trigger at the
                             // properties action return.
                             o->confirmClicked();
                         });
                     });
                 });
                 window->Action("propertiesAct")->trigger();
                 // Back from the modal options window.
                 window->close();
                 app.quit();
             }},
        });
    } else {
        int askedBefore = 0;
        Steps({
            {1600, [&] {
                 std::cout << "grain question: " << (QApplication::activeModalWidget() ? "shown" : "none") << std::endl;
                 Shot(shots + "/options_second_1_start.png");
             }},
            {0, [&] {
                 QTimer::singleShot(800, [&] {
                     ZyrOptionsWindow* o = OpenOptions();
                     // Here a missing options window only skips the readout; rc stays 0.
                     if (!o) return;
                     std::cout << "shown: JPEG " << o->JpegQualitySlider()->value() << ", confirmations "
                               << (o->SafeBoxCheckBox()->isChecked() ? "on" : "off") << std::endl;
                     ShowPageOf(o, o->JpegQualitySlider());
                     QTimer::singleShot(400, [&, o] {
                         Shot(shots + "/options_second_2_jpeg.png");
                         ShowPageOf(o, o->SafeBoxCheckBox());
                         QTimer::singleShot(400, [&, o] {
                             Shot(shots + "/options_second_3_confirmations.png");
                             // Rejected, so the stored values are left as they were.
                             o->reject();
                         });
                     });
                 });
                 window->Action("propertiesAct")->trigger();
             }},
            {300, [&] {
                 // With confirmations switched off in the first run, the difference printed below
                 // should be 0.
                 askedBefore = prompts.asked;
                 window->Action("restoreDefaultWindowStateAct")->trigger();
                 std::cout << "questions for \"Fenster zurücksetzen\": " << prompts.asked - askedBefore << std::endl;
             }},
            {800, [&] {
                 Shot(shots + "/options_second_4_reset_without_question.png");
                 if (prompts.open.isEmpty()) {
                     app.quit();
                     return;
                 }
                 // The save once the picture is shown and no job runs.
                 auto* poll = new QTimer(window);
                 // Checks once a second until no job runs and saving is enabled. The window is
                 // both parent and context, so the poll goes away with the window.
                 QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
                     if (window->IsBusy() || !window->Action("saveResultImageAct")->isEnabled()) return;
                     poll->stop();
                     std::cout << "saving" << std::endl;
                     window->Action("saveResultImageAct")->trigger();
                 });
                 poll->start(1000);
                 // Connected before the load starts, so the save's result is never missed. The
                 // by-reference captures stay valid because main's locals live until exec returns.
                 QObject::connect(window, &ZyrMainWindow::resultSaved, window, [&](const QString& path, bool ok) {
                     std::cout << (ok ? "saved " : "failed ") << path.toStdString()
                               << ", first JPEG quantisation step " << FirstQuantStep(path) << std::endl;
                     rc = ok ? 0 : 1;
                     QTimer::singleShot(600, [&] {
                         Shot(shots + "/options_second_5_saved.png");
                         ShowMenusAndViewers(window, shots, [&] { app.quit(); });
                     });
                 });
                 window->loadImage(prompts.open, true);
             }},
        });
    }
    // exec's own result is not used; rc is set by the steps.
    app.exec();
    return rc;
}
