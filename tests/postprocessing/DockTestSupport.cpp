/*
 * Gives the dock tests one shared QApplication, made on first use with the offscreen platform
 * unless QT_QPA_PLATFORM is set, and starts the engine at most once per process.
 */
#include "DockTestSupport.h"

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"

QApplication* DockApplication() {
    static QApplication* app = nullptr;
    if (!app) {
        // Static, since QApplication keeps using argc and argv after construction.
        static int argc = 1;
        static char name[] = "test_postprocessing";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
    }
    return app;
}

void StartEngine() {
    static bool started = false;
    if (!started) {
        MP_UI_InitEngine("", MP_UI_GetThreadCount());
        started = true;
    }
}
