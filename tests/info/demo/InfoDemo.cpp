// Shows the statistics report (sample counters) or the RAW camera list (Canon chosen) on a
// screen, and the shortcut list and welcome window, for screenshots:
// info_demo report|raw|shortcuts|welcome <folder> [milliseconds].
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>

#include "app/Shortcuts.h"
#include "info/InfoWindows.h"
#include "info/Statistic.h"

// Fills a statistic kept in the given folder (the system temporary path when none is named; a
// slash is appended) with sample counters, builds all four information windows on it, and shows
// only the one named by the first argument. Any other name, or none, shows the report; the loop
// quits after the third argument's milliseconds, or 4000.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString which = argc > 1 ? argv[1] : "report";
    const QString folder = (argc > 2 ? QString(argv[2]) : QDir::tempPath()) + "/";
    ZyrStatistic statistic(folder);
    statistic.AddValue("m_iProgramStarted", 2);
    statistic.AddValue("m_iSingleImagesLoaded", 1);
    statistic.AddValue("m_iLargestImageLoaded", 2400000);
    statistic.AddValue("m_iHighestPPCalcTime", 1234);
    ZyrStatisticWindow report(nullptr, &statistic);
    ZyrRawformatWindow raw(nullptr, folder);
    ZyrShortcutWindow shortcuts(nullptr, folder);
    ZyrWelcomeWindow welcome("<h2>Willkommen bei Quietra</h2><p>Fotos entrauschen: "
                             "<a href=\"https://example.org\">Anleitung</a></p>",
                             folder, nullptr);
    if (which == "shortcuts") {
        // The default file is looked for in the app folder two levels above the executable's
        // folder; only five actions in two groups are read, as written there, so the list stays
        // short.
        CShortcutRegistry registry(CShortcutRegistry::DefaultFile(QCoreApplication::applicationDirPath() + "/../../app"));
        registry.SetGroup("Menu");
        for (const char* action : {"saveProjectAsAct", "loadImageAct", "exitAct"})
            registry.ReadShortcut(action, CShortcutRegistry::eAsWritten);
        registry.SetGroup("Other");
        registry.ReadShortcut("zoomIn", CShortcutRegistry::eAsWritten);
        registry.ReadShortcut("magnifierLock", CShortcutRegistry::eAsWritten);
        shortcuts.BuildShortcutList(&registry);
        shortcuts.show();
    } else if (which == "welcome") {
        welcome.show();
    } else if (which == "raw") {
        // Choosing the maker by its shown text filters the camera list to Canon before the window
        // appears.
        raw.ProducerComboBox()->setCurrentIndex(raw.ProducerComboBox()->findText("Canon"));
        raw.show();
    } else {
        report.show();
    }
    // The timer ends the event loop, so exec returns and the demo exits without input.
    QTimer::singleShot(argc > 3 ? atoi(argv[3]) : 4000, &app, &QApplication::quit);
    return app.exec();
}
