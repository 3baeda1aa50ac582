// expert_mode_demo PICTURE SHOTDIR: the main window on a screen (xvfb-run) with a photograph
// loaded and the "Expertenmodus" dock in front: the operator lists as they sit there, a
// pointer resting on an operator (its description), the list's context menu, the list with the
// masks hidden through that menu and shown again. Screenshots with ImageMagick's import.
// QUIETRA_DEMO_LOCALE=en_GB (or fr_FR) shows the window in that language, German otherwise. Built with the
// tests, never run by them.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDockWidget>
#include <QHelpEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <iostream>

#include "app/Style.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/OperatorListsPanel.h"
#include "../../common/DemoSupport.h"

namespace {

using quietra_demo::CDemoPrompts;
using quietra_demo::Shot;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: expert_mode_demo PICTURE SHOTDIR" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    QTranslator program, qt;
    // German unless QUIETRA_DEMO_LOCALE names another language: the program's own texts are keys
    // whose German wording comes from the German translation, as at the program's start.
    QString locale = qEnvironmentVariable("QUIETRA_DEMO_LOCALE");
    if (locale.isEmpty()) locale = QStringLiteral("de_DE");
    {
        if (program.load("zyrvantix_" + locale, QStringLiteral(QUIETRA_TRANSLATIONS))) app.installTranslator(&program);
        if (qt.load("qtbase_" + locale.left(2), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(&qt);
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString shots = QString::fromLocal8Bit(argv[2]);
    const QString tag = locale.left(2);
    CDemoPrompts prompts;
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-expert-demo-home/";
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();

    auto* panel = window->findChild<COperatorListsPanel*>();
    if (!panel) {
        std::cerr << "no operator lists in the window" << std::endl;
        return 1;
    }
    ZyrPostProcessListWidget* list = panel->PostProcessList();
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        // The expert dock in front, wide enough for the operator names.
        for (QWidget* w = panel; w; w = w->parentWidget()) {
            if (auto* dock = qobject_cast<QDockWidget*>(w)) {
                dock->show();
                dock->raise();
                window->resizeDocks({dock}, {320}, Qt::Horizontal);
                break;
            }
        }
        QTimer::singleShot(1500, [&] {
            Shot(shots + "/expert_" + tag + ".png");
            // The pointer rests on an operator: the list describes it in its tooltip.
            QListWidgetItem* item = list->item(5);
            const QPoint local = list->visualItemRect(item).center();
            const QPoint global = list->viewport()->mapToGlobal(local);
            QCursor::setPos(global);
            QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &move);
            QHelpEvent help(QEvent::ToolTip, local, global);
            QApplication::sendEvent(list->viewport(), &help);
            QTimer::singleShot(1200, [&, local, global] {
              // The tooltip that Qt's wake-up timer would show once the pointer rests (the timer
              // does not run for synthetic events); the list's tooltip is the entered item's.
              if (!QToolTip::isVisible()) QToolTip::showText(global + QPoint(8, 8), list->toolTip(), list->viewport());
              QTimer::singleShot(400, [&, local, global] {
                std::cout << "tooltip shown: " << QToolTip::isVisible() << std::endl;
                Shot(shots + "/expert_" + tag + "_hover.png");
                // The context menu, then its mask entry: the masks leave the list and come back.
                QMenu* menu = list->BuildContextMenu(local);
                menu->popup(global);
                QTimer::singleShot(800, [&, menu] {
                    Shot(shots + "/expert_" + tag + "_menu.png");
                    QAction* masks = nullptr;
                    for (QAction* a : menu->actions())
                        if (a->text() == QCoreApplication::translate("ZyrPostProcessListWidget", "m_pFilterMaskAct")) masks = a;
                    menu->close();
                    if (masks) masks->trigger();
                    QTimer::singleShot(800, [&, masks] {
                        Shot(shots + "/expert_" + tag + "_masks_toggled.png");
                        if (masks) masks->trigger();
                        QTimer::singleShot(800, [&] {
                            Shot(shots + "/expert_" + tag + "_masks_back.png");
                            app.quit();
                        });
                    });
                });
              });
            });
        });
    });
    QTimer::singleShot(1000, [&] { window->loadImageFromAction(picture); });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
