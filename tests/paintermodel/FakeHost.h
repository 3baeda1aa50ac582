// A main window for the painter model's tests: two pictures of one size and recorded errors.
#pragma once

#include <QStringList>
#include <cstdint>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "painter/model/PainterHost.h"

class CFakePainterHost : public ISePa_Host {
public:
    // Each construction calls SetSize, while the static local's initializer runs only for the
    // first host in the process.
    CFakePainterHost(int w, int h) {
        // The engine's tables (the compositor's curves) once per process.
        static const bool engine = [] {
            MP_UI_InitEngine(nullptr, 8);
            MP_UI_SetLogOutput(0);
            return true;
        }();
        (void)engine;
        SetSize(w, h);
    }
    void SetSize(int w, int h) {
        width = w;
        height = h;
        // Both pictures hold three 16-bit values per pixel, and the size_t cast keeps w * h from
        // overflowing int.
        series.assign(size_t(w) * h * 3, 0);
        result.assign(size_t(w) * h * 3, 0);
        for (size_t i = 0; i < series.size(); ++i) {
            // The two patterns differ. At i = 1 the series gets 8037 and the result 10053. Series
            // values stay in 8000..37999 and result values in 10000..29999.
            series[i] = uint16_t(8000 + (i * 37) % 30000);
            result[i] = uint16_t(10000 + (i * 53) % 20000);
        }
    }
    SSePa_HostImage GetSeriesImage() override { return {series.data(), width, height}; }
    SSePa_HostImage GetResultImage() override { return {result.data(), resultWidth(), height}; }
    // A positive override makes the result report a width unlike the series without resizing its
    // buffer.
    int resultWidth() const { return resultWidthOverride > 0 ? resultWidthOverride : width; }
    QString SelectImageFile() override { return pickFile; }
    QString SelectMaskSaveFile() override { return saveFile; }
    // Errors are collected rather than shown, so a test can read them from the errors list.
    void ShowError(const std::exception& e) override { errors << QString::fromUtf8(e.what()); }

    int width = 0, height = 0, resultWidthOverride = 0;
    std::vector<uint16_t> series, result;
    QString pickFile, saveFile;
    QStringList errors;
};
