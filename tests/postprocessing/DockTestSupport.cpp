#include "DockTestSupport.h"

QApplication* DockApplication() {
    static QApplication* app = nullptr;
    if (!app) {
        static int argc = 1;
        static char name[] = "test_postprocessing";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
    }
    return app;
}
