// The application object and a main window's two pictures for the painter window's tests.
#pragma once

#include <QApplication>
#include <QStringList>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "painter/window/SelectivePainter.h"

inline QApplication* PainterApp() {
    static QApplication* app = nullptr;
    static int argc = 1;
    static char name[] = "test_painterwindow";
    static char* argv[] = {name, nullptr};
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        MP_UI_InitEngine(nullptr, 8);
        MP_UI_SetLogOutput(0);
    }
    return app;
}

// A grey gradient picture standing in for the chain's result; the series picture a little darker.
struct SPainterPictures {
    int width = 0, height = 0;
    std::vector<uint16_t> result, series;
    QStringList errors;

    void Set(int w, int h) {
        width = w, height = h;
        result.resize(size_t(w) * h * 3);
        series.resize(result.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    result[i] = uint16_t(12000 + 200 * x + 100 * y + 1000 * c);
                    series[i] = uint16_t(result[i] - 2000);
                }
    }
    SSePa_WindowServices Services(QSize screen = QSize(1920, 1080)) {
        SSePa_WindowServices s;
        s.resultImage = [this] { return SSePa_HostImage{result.empty() ? nullptr : result.data(), width, height}; };
        s.seriesImage = [this] { return SSePa_HostImage{series.empty() ? nullptr : series.data(), width, height}; };
        s.screenSize = screen;
        s.showError = [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); };
        s.selectImageFile = [] { return QString(); };  // never a file dialog in a test
        // Recalculations at once unless a test asks for worker threads.
        static CSePa_InlineJobRunner inlineRunner;
        s.jobRunner = &inlineRunner;
        return s;
    }
};
