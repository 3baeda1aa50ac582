// The operator lists in a small window, for looking at them on a screen (xvfb-run): the program's
// translation for the language given, the lists as the dock's expert mode shows them, then with a
// search text, and the post-processing list's context menu. Built with the tests, never run by
// them.  operator_lists_demo <de|en|fr> <output prefix>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

#include "pipeline/widgets/OperatorListsPanel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString lang = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("de");
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("operator_lists");
    QTranslator translator;
    const QString locale = lang == "en" ? "en_GB" : lang == "fr" ? "fr_FR" : "de_DE";
    if (translator.load(QStringLiteral(QUIETRA_TRANSLATIONS "/zyrvantix_%1.qm").arg(locale))) app.installTranslator(&translator);

    QMainWindow window;
    auto* panel = new COperatorListsPanel(QStringLiteral("/nonexistent/"), {}, &window);
    window.setCentralWidget(panel);
    window.setWindowTitle(QCoreApplication::translate("ZyrMainWindow", "Expertenmodus"));
    window.resize(300, 900);
    window.show();

    QTimer::singleShot(500, [&] {
        window.grab().save(prefix + "_" + lang + ".png");
        // Hovering an item describes it.
        QListWidgetItem* item = panel->PostProcessList()->item(3);
        emit panel->PostProcessList()->itemEntered(item);
        const QString tip = panel->PostProcessList()->toolTip();
        auto* tipLabel = new QLabel(tip);
        tipLabel->setWindowFlags(Qt::ToolTip);
        tipLabel->move(window.mapToGlobal(QPoint(40, 400)));
        tipLabel->show();
        panel->SearchEdit()->setText(QStringLiteral("ma"));
        panel->CategoryButton(eOP_EXPOSURE)->click();
        QTimer::singleShot(300, [&, tipLabel] {
            window.grab().save(prefix + "_" + lang + "_filtered.png");
            tipLabel->grab().save(prefix + "_" + lang + "_tooltip.png");
            std::unique_ptr<QMenu> menu(panel->PostProcessList()->BuildContextMenu(
                panel->PostProcessList()->visualItemRect(panel->PostProcessList()->item(0)).center()));
            menu->popup(window.mapToGlobal(QPoint(60, 300)));
            QTimer::singleShot(300, [&, m = menu.release()] {
                m->grab().save(prefix + "_" + lang + "_menu.png");
                app.quit();
            });
        });
    });
    return app.exec();
}
