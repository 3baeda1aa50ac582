/*
 * Shared set-up for the colour-module window tests: one lazily built QApplication with the app
 * style and HSV table, a four-band test picture, a layer preset, and a dialog fixture. The fixture
 * builds CColorModule on fake services with a fake layer list. It routes every engine call through
 * a recorder that copies the record before running MP_UI_CalcCMEffects. Show must come after
 * construction, and LastRecord then returns what the engine got last.
 */
#include "ColorModuleTestSupport.h"

#include <QTest>

#include "app/Style.h"
#include "colormodule/ImageView.h"
#include "engine/blocks/Tables.h"

QApplication* ColorModuleApplication() {
    // Static argc and argv because QApplication keeps references to them for its whole life.
    static QApplication* app = nullptr;
    static int argc = 1;
    static char name[] = "test_colormodule_window";
    static char* argv[] = {name, nullptr};
    if (!app) {
        // Offscreen only when no platform was chosen in the environment.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        static CStyle style;
        SetActiveStyle(&style);
        MP_InitRGBtoHSVTable();
    }
    return app;
}

void FillBands(CFakeServices& s, int width, int height) {
    s.width = width;
    s.height = height;
    s.picture.assign(size_t(width) * size_t(height) * 3, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = &s.picture[(size_t(y) * size_t(width) + size_t(x)) * 3];
            // Four equal vertical bands: with width 100, x 0..24 is red, 25..49 green, 50..74 blue
            // and 75..99 grey at 30000.
            const int band = x * 4 / width;
            if (band == 0) {
                p[0] = 60000, p[1] = 3000, p[2] = 3000;
            } else if (band == 1) {
                p[0] = 3000, p[1] = 60000, p[2] = 3000;
            } else if (band == 2) {
                p[0] = 3000, p[1] = 3000, p[2] = 60000;
            } else {
                p[0] = p[1] = p[2] = 30000;
            }
        }
}

ColorModule::SLayerData RedLayer(float dstHue) {
    ColorModule::SLayerData d;
    d.active = true;
    d.srcNotSet = d.dstNotSet = false;
    d.satMin = 0.5f;
    d.UpdateCenters();
    d.dstHue = dstHue;
    return d;
}

SDialogFixture::SDialogFixture(int width, int height, bool inlineJobs) {
    ColorModuleApplication();
    FillBands(services, width, height);
    dialog = std::make_unique<CColorModule>(
        &services, nullptr,
        [this](ColorModule::IColorModuleHost&, bool, QWidget* parent) {
            list = new CFakeLayerList(parent);
            return list;
        });
    dialog->Worker().SetInline(inlineJobs);
    // The mutex guards records because engine calls may come from the worker thread when jobs are
    // not inline.
    dialog->SetCalcEffects([this](SBaseData* record) {
        ++engineRuns;
        {
            std::lock_guard<std::mutex> lock(recordsMutex);
            records.push_back(*record);
        }
        return MP_UI_CalcCMEffects(record);
    });
    dialog->resize(1000, 700);
}

void SDialogFixture::Show() {
    dialog->Prepare();
    dialog->show();
    // The first cycle is queued by the show.
    QCoreApplication::processEvents();
    // 0xFF requests every update kind; with a threaded worker, WaitIdle lets the results arrive
    // before the final event pass.
    dialog->OnUpdate(0xFF);
    if (!dialog->Worker().IsInline()) dialog->Worker().WaitIdle();
    QCoreApplication::processEvents();
}

SBaseData SDialogFixture::LastRecord() {
    std::lock_guard<std::mutex> lock(recordsMutex);
    // An empty record list gives a default-constructed SBaseData.
    return records.empty() ? SBaseData() : records.back();
}
