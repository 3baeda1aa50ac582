// Shows the statistics report (sample counters) or the RAW camera list (Canon chosen) on a
// screen, for screenshots: info_demo report|raw <folder>.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>

#include "info/InfoWindows.h"
#include "info/Statistic.h"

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
    if (which == "raw") {
        raw.ProducerComboBox()->setCurrentIndex(raw.ProducerComboBox()->findText("Canon"));
        raw.show();
    } else {
        report.show();
    }
    QTimer::singleShot(argc > 3 ? atoi(argv[3]) : 4000, &app, &QApplication::quit);
    return app.exec();
}
